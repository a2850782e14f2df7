// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The editor's model run as a program of its own, for the tests that kill
// it (tst_padnutie_editora): what it does is told on standard output line by
// line, so the test knows where it was when it was killed.
//
//   editor_pomocnik uklada FOLDER   edit and save over and over, slowly:
//                                   "ulozene K" after the K-th save
//                                   (pokus_ulozenia.h)
//   editor_pomocnik upravuje FOLDER rename the first device, let the model
//                                   write its recovery, then wait: "obnova"
//   editor_pomocnik drzi FOLDER     open the folder and wait: "otvorene"

#include "model_editora.h"
#include "obnova.h"
#include "pokus_ulozenia.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cstdio>

namespace {

void Povedz(const QByteArray& riadok)
{
    std::fputs(riadok.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication aplikacia(argc, argv);
    // Where the test looks for the backups, the recoveries and the locks.
    QCoreApplication::setApplicationName(QStringLiteral("tst_padnutie_editora"));
    QStandardPaths::setTestModeEnabled(true);
    const QStringList argumenty = QCoreApplication::arguments();
    if (argumenty.size() != 3)
        return 2;
    const QString& rezim = argumenty[1];
    TModelEditora model;
    const TVysledokOtvorenia o = model.Otvor(argumenty[2]);
    if (!o.Otvorene) {
        Povedz("neotvorene " + (o.Chyba ? o.Chyba->Text().toUtf8() : QByteArray()));
        return 1;
    }
    if (rezim == QStringLiteral("uklada")) {
        // Each write a few milliseconds apart, as on a slow USB stick: a
        // kill at a random moment lands between any two steps of a save,
        // not only between saves.
        model.NastavSledovanieUlozenia([](EKrokUlozenia, const QString&) {
            QThread::msleep(3);
            return true;
        });
        for (int k = 1;; ++k) {
            UpravaPokusu(model, k);
            const TVysledokUlozenia u = model.Uloz();
            if (!u.Ulozene) {
                Povedz("neulozene " + (u.Chyba ? u.Chyba->Text().toUtf8() : QByteArray()));
                return 1;
            }
            Povedz("ulozene " + QByteArray::number(k));
        }
    }
    if (rezim == QStringLiteral("upravuje")) {
        model.NastavIntervalObnovy(100);
        model.PremenujZariadenie(0, QStringLiteral("Obnovená klávesnica"));
        model.NastavObrazokZariadenia(1, FarbaPokusu(7, {128, 128}));
        QTimer kontrola;
        QObject::connect(&kontrola, &QTimer::timeout, [&] {
            if (NajdiObnovu(model.Priecinok())) {
                Povedz("obnova");
                kontrola.stop();
            }
        });
        kontrola.start(20);
        return QCoreApplication::exec();
    }
    if (rezim == QStringLiteral("drzi")) {
        Povedz("otvorene");
        return QCoreApplication::exec();
    }
    return 2;
}
