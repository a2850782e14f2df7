// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cesta_qt.h"
#include "hra_zo_zdielaneho.h"
#include "ikona.h"
#include "jazyk.h"
#include "priecinok_obsahu.h"
#include "prikazovy_riadok.h"
#include "unit1.h"

#include <QApplication>

#include <optional>

int main(int argc, char* argv[])
{
    // Desktops tie the window to its menu entry by these: the application name
    // is the class of the window (WM_CLASS), named by the entry's
    // StartupWMClass whatever path the program was started by, and Wayland
    // takes the entry's name itself.
    QCoreApplication::setApplicationName(QStringLiteral("edusoft"));
    QCoreApplication::setApplicationVersion(QStringLiteral(EDUSOFT_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("sk.edusoft.Edusoft"));
    {
        // --help and --version are answered before the window system is
        // asked for, so a terminal without a display gets them too.
        QCoreApplication terminal(argc, argv);
        PouziJazyk(JazykSystemu());
        OdpovedzNaTerminali();
    }

    QApplication aplikacia(argc, argv);
    PouziJazyk(JazykSystemu());
    QApplication::setWindowIcon(IkonaProgramu());
    const QString argument = PriecinokZPrikazovehoRiadku();
    // Static, so that its folder goes also when the program ends from the
    // error box (std::exit), which leaves the objects of main behind.
    static std::optional<THraZoZdielaneho> zdielany;
    TVolbaObsahu obsah;
    if (JeZdielanySubor(argument)) {
        // Before its folder is made: a program ended while the file is
        // checked and unpacked removes the folder too.
        KonciPriSignale();
        zdielany.emplace(argument);
        obsah = {zdielany->Priecinok(), zdielany->Chyba()};
    } else {
        obsah = ZvolObsah(argument, InstalovanyObsah(QCoreApplication::applicationDirPath()));
    }
    TForm1 Form1(CestaZTextu(obsah.Priecinok), StandardnyOznamChyby, UkonciProgram, obsah.Chyba);
    Form1.show();
    return aplikacia.exec();
}
