// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Which content folder the program plays: the one named on the command line;
// without one the working folder when it holds content (a teacher who starts
// the program from a terminal in her folder), then the folder the editor
// last saved (nastavenie_obsahu.h, what the menu entry and the shortcuts
// play), otherwise the example content installed with the program. The menu
// entry and the shortcuts start the program in no content folder, so the
// setting is reached.

#include "chyba.h"

#include <QString>

#include <optional>

// Holds any of the files the program loads by their own name (a data file,
// the title picture, the computer, a mark). Numbered pictures alone do not
// count: a folder of photos or screenshots may hold a "1.png".
bool MaObsah(const QString& priecinok);

// The example content installed with the program that is in
// `priecinokProgramu`: ../share/edusoft/data beside its bin folder; on
// Windows its subfolder obsah\ (as the installer puts it), or the program's
// own folder when the content lies beside the .exe (the zip).
QString InstalovanyObsah(const QString& priecinokProgramu);

struct TVolbaObsahu {
    QString Priecinok;            // the folder to play; empty when there is none
    std::optional<EChyba> Chyba;  // why there is none: which folders were tried
};

// `argument`: the folder named on the command line, empty when none;
// `pracovny`: the working folder; `nastaveny`: the folder set to be played
// (NastavenyObsah()), empty when none, skipped when it holds no content any
// more; `instalovany`: InstalovanyObsah().
TVolbaObsahu VyberObsah(const QString& argument, const QString& pracovny, const QString& nastaveny,
                        const QString& instalovany);

// The folder the program plays, chosen with the working folder as it is
// now and the folder set to be played. The folder's name and what it holds are only ever read as content:
// nothing in it is run, and the working folder stays as it is. No folder,
// and the fault, when there is none to play or its files cannot be reached.
TVolbaObsahu ZvolObsah(const QString& argument, const QString& instalovany);
