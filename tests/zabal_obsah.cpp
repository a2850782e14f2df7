// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// zabal-obsah FOLDER FILE [TITLE [AUTHOR]]: exports a content folder as a
// shared content file, as the editor's "Exportovať…" does. For the scripts
// that test the file on an installed system and under Wine.

#include "cesta_qt.h"
#include "text_chyby.h"
#include "zapis_archivu.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication aplikacia(argc, argv);
    const QStringList argumenty = QCoreApplication::arguments();
    if (argumenty.size() < 3 || argumenty.size() > 5) {
        std::fputs("usage: zabal-obsah FOLDER FILE [TITLE [AUTHOR]]\n", stderr);
        return 2;
    }
    TPopisZdielania popis;
    popis.Nazov = argumenty.value(3);
    popis.Autor = argumenty.value(4);
    try {
        UlozZdielanyObsah(argumenty[2], SuboryPriecinka(CestaZTextu(argumenty[1])), popis);
    } catch (const EChyba& chyba) {
        std::fputs(qPrintable(TextChyby(chyba) + u'\n'), stderr);
        return 1;
    }
    return 0;
}
