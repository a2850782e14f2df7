// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cesta_qt.h"
#include "jazyk.h"
#include "model_editora.h"
#include "okno_editora.h"
#include "priecinok_obsahu.h"
#include "prikazovy_riadok_editora.h"
#include "zaciatok_editora.h"

#include <QApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QIcon>

namespace {

// The editor's icon, built in from packaging/icons in every size drawn.
QIcon IkonaEditora()
{
    QIcon ikona;
    QDirIterator subory(QStringLiteral(":/ikona-editora"), {QStringLiteral("*.png")}, QDir::Files,
                        QDirIterator::Subdirectories);
    while (subory.hasNext())
        ikona.addFile(subory.next());
    return ikona;
}

}  // namespace

int main(int argc, char* argv[])
{
    // The class of the window (WM_CLASS) and the desktop entry the menu
    // ties the window to.
    QCoreApplication::setApplicationName(QStringLiteral("edusoft-editor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(EDUSOFT_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("sk.edusoft.Edusoft.Editor"));
    {
        QCoreApplication terminal(argc, argv);
        PouziJazyk(JazykSystemu());
        OdpovedzEditoraNaTerminali();
    }

    QApplication aplikacia(argc, argv);
    PouziJazyk(JazykSystemu());
    QApplication::setWindowIcon(IkonaEditora());
    const QString instalovany = InstalovanyObsah(QCoreApplication::applicationDirPath());
    TModelEditora::NastavInstalovanyObsah(instalovany);
    const QString argument = PriecinokEditoraZPrikazovehoRiadku();

    TOknoEditora okno;
    okno.show();
    ZacniEditor(okno, argument, instalovany);
    return aplikacia.exec();
}
