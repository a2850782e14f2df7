// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ikona.h"
#include "unit1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication aplikacia(argc, argv);
    // Desktops tie the window to its menu entry by these: the application name
    // is the class of the window (WM_CLASS), named by the entry's
    // StartupWMClass whatever path the program was started by, and Wayland
    // takes the entry's name itself.
    QApplication::setApplicationName(QStringLiteral("edusoft"));
    QGuiApplication::setDesktopFileName(QStringLiteral("sk.edusoft.Edusoft"));
    QApplication::setWindowIcon(IkonaProgramu());
    TForm1 Form1;
    Form1.show();
    return aplikacia.exec();
}
