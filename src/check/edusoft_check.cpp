// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// edusoft-check [DIR]: checks a content folder of Edukačný softvér (the
// working directory when no folder is given) and lists every problem in it,
// file by file and one a line, then a summary, in the language of the
// system. Exit status: 0 when both games start (there may be warnings), 1
// when something would stop the program, 2 when the command itself is wrong.

#include "cesta.h"
#include "cesta_qt.h"
#include "jazyk.h"
#include "model_obsahu.h"
#include "pravidla_obsahu.h"
#include "vypis_kontroly.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#endif

namespace {

void Vypis(std::FILE* kam, const QString& text)
{
#ifdef Q_OS_WIN
    // A console shows the letters of UTF-16 text whatever its code page (852
    // on a Slovak Windows, which garbles UTF-8); a file or a pipe gets UTF-8.
    const auto konzola = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(kam)));
    DWORD rezim = 0;
    if (konzola != INVALID_HANDLE_VALUE && GetConsoleMode(konzola, &rezim)) {
        std::fflush(kam);
        WriteConsoleW(konzola, reinterpret_cast<const wchar_t*>(text.utf16()), static_cast<DWORD>(text.size()),
                      nullptr, nullptr);
        return;
    }
#endif
    const QByteArray utf8 = text.toUtf8();
    std::fwrite(utf8.constData(), 1, static_cast<std::size_t>(utf8.size()), kam);
}

// The checker measures the cards' texts in the font the game draws them in,
// which the platform chooses, so it starts the platform the game would. With
// no display (a terminal over ssh, a script on a server) it measures with
// the system's fonts on Qt's offscreen platform instead of failing, unless a
// platform is named.
void BezObrazovkyMimoObrazovky(int argc, char** argv)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return;
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "-platform" || std::string_view(argv[i]) == "--platform")
            return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
#endif
}

}  // namespace

int main(int argc, char** argv)
{
    // The decoder's complaints ("libpng error: ...") and the platform's
    // remarks as it starts are Qt's warnings; what the teacher needs is in
    // the list below. Only why the program cannot start at all is told.
    qInstallMessageHandler([](QtMsgType druh, const QMessageLogContext&, const QString& sprava) {
        if (druh == QtFatalMsg)
            Vypis(stderr, sprava + u'\n');
    });
    BezObrazovkyMimoObrazovky(argc, argv);
    QGuiApplication aplikacia(argc, argv);
    PouziJazyk(JazykSystemu());

    // On Windows argv holds the command line in the ANSI code page, which may
    // lack letters of a folder's name (C:\Users\Učiteľ\...); Qt reads it whole.
    std::vector<std::string> argumenty;
    for (const QString& argument : QCoreApplication::arguments())
        argumenty.push_back(argument.toStdString());
    const int pocetArgumentov = static_cast<int>(argumenty.size());

    std::string priecinok = ".";
    bool danyPriecinok = false;
    for (int i = 1; i < pocetArgumentov; ++i) {
        const std::string arg = argumenty[i];
        if (arg == "-h" || arg == "--help") {
            Vypis(stdout, TVypisKontroly::Pouzitie());
            return 0;
        }
        if (arg == "--" && i + 1 == pocetArgumentov - 1 && !danyPriecinok) {
            priecinok = argumenty[++i];
            danyPriecinok = true;
            continue;
        }
        if ((arg.size() > 1 && arg[0] == '-') || danyPriecinok) {
            Vypis(stderr, TVypisKontroly::NecakanyArgument(arg) + TVypisKontroly::Pouzitie());
            return 2;
        }
        priecinok = arg;
        danyPriecinok = true;
    }

    const QString cesta = QString::fromStdString(priecinok);
    if (!QFileInfo(cesta).isDir()) {
        Vypis(stderr, TVypisKontroly::NieJePriecinok(priecinok));
        return 2;
    }
    const std::filesystem::path obsah = CestaZTextu(cesta);
    if (!PriecinokPristupny(obsah)) {
        Vypis(stderr, TVypisKontroly::NedaSaVojst(priecinok));
        return 2;
    }

    // The cards' font is the application's, as the game's canvas takes it.
    const TVysledokKontroly vysledok = SkontrolujObsah(NacitajObsah(obsah));
    Vypis(stdout, TVypisKontroly::Vysledok(vysledok));
    return vysledok.PocetChyb() > 0 ? 1 : 0;
}
