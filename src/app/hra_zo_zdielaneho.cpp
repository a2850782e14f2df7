// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hra_zo_zdielaneho.h"

#include "citanie_archivu.h"
#include "rozbalenie.h"
#include "zdielany_obsah.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#if defined(Q_OS_UNIX)
#include <QSocketNotifier>

#include <csignal>
#include <unistd.h>
#endif

// Tells shared files from content folders, unpacks a shared file into a temporary folder and turns
// Unix signals into an ordinary end of the event loop. The constructor of THraZoZdielaneho does
// all its work at once and keeps a thrown EChyba in chyba_, so a caller can ask Chyba() and
// Priecinok() straight afterwards. The folder lives as long as the object, because QTemporaryDir
// removes it when destroyed.
bool JeZdielanySubor(const QString& argument)
{
    if (argument.isEmpty())
        return false;
    const QFileInfo info(argument);
    if (info.exists())
        return !info.isDir();
    // Reached only when nothing exists under the name: a missing "Hra.ZIP" counts as a shared
    // file, a missing "hra" does not.
    return argument.endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive) ||
           argument.endsWith(QLatin1String(PriponaZdielania), Qt::CaseInsensitive);
}

THraZoZdielaneho::THraZoZdielaneho(const QString& subor)
    : priecinok_(std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/edusoft-XXXXXX")))
{
    try {
        if (!priecinok_->isValid())
            throw EChyba(TDruhChyby::ZipNedaSaZapisat, {}, 0,
                         {QDir::toNativeSeparators(QDir::tempPath()).toStdString(), "."}, -1,
                         priecinok_->errorString().toStdString());
        // The archive is opened and read in full before unpacking starts, so an EChyba thrown
        // there leaves the folder empty.
        RozbalDoPriecinka(OtvorZdielanySubor(subor).Subory, priecinok_->path());
    } catch (EChyba& chyba) {
        chyba_ = std::move(chyba);
    }
}

QString THraZoZdielaneho::Priecinok() const
{
    return priecinok_->isValid() ? priecinok_->path() : QString();
}

#if defined(Q_OS_UNIX)
namespace {

// Read end, then write end; -1 means no pipe yet. At file scope because a signal handler is given
// no pointer to data.
int signalovaRura[2] = {-1, -1};

void NaSignal(int)
{
    const char bajt = 1;
    [[maybe_unused]] const auto zapisane = ::write(signalovaRura[1], &bajt, 1);
}

}  // namespace

void KonciPriSignale()
{
    // A second call finds the pipe and does nothing; a failed pipe() returns before the handlers
    // are set, leaving the signals as they were.
    if (signalovaRura[0] >= 0 || ::pipe(signalovaRura) != 0)
        return;
    // The handler only writes a byte; the event loop reads it and ends.
    auto* oznam = new QSocketNotifier(signalovaRura[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(oznam, &QSocketNotifier::activated, QCoreApplication::instance(), [] {
        char bajt;
        [[maybe_unused]] const auto precitane = ::read(signalovaRura[0], &bajt, 1);
        // The windows closed end the event loop; an error box open before
        // it runs ends as its Cancel does, with the program.
        QApplication::closeAllWindows();
        QCoreApplication::quit();
    });
    struct sigaction akcia = {};
    akcia.sa_handler = NaSignal;
    sigemptyset(&akcia.sa_mask);
    // System calls interrupted by the signal are resumed where possible instead of failing with
    // EINTR.
    akcia.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &akcia, nullptr);
}
#else
void KonciPriSignale()
{
}
#endif
