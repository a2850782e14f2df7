// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The rules a content is held to, on its values in memory (no file is read,
// so content not yet saved is checked as well as content read from a
// folder): what stops the window or a game, as their starts report it, and
// what a pupil would find odd. The content checker prints what they find;
// faults that only the folder shows ("13.jpg" beside a missing "13.png") are
// found by the loaders and come here with the rest of the content's faults.

#include "chyba.h"
#include "model_obsahu.h"

#include <QFont>

#include <optional>
#include <string>
#include <vector>

enum class TZavaznost {
    Chyba,      // the program would stop there with its error box
    Varovanie,  // the content plays, but a pupil would meet something odd
};

// A description of "popisy.txt" longer than this many characters is warned
// of. A pupil hears a picture's description each time the highlight comes to
// the picture, before the cards on it; espeak-ng, the screen readers' voice
// for Slovak, at its usual rate of 175 words a minute says some 17 characters
// a second: 50 take it three seconds, about as long as a pupil waits before
// the next key.
inline constexpr int NajdlhsiPopis = 50;

// One problem: how grave, and what it is. A warning is typed as a fault is
// (its kind, file, line and values) and told by the same functions
// (text_chyby.h), in the language the program speaks; it has no reason.
struct TNalez {
    TZavaznost Zavaznost;
    EChyba Chyba;
};

struct TVysledokKontroly {
    // File by file as the program reads them (PoradieSuboru), by line within
    // a file, a file's whole-file problems first. A fault of the marks,
    // which both games show, is told once, with game 1.
    std::vector<TNalez> Nalezy;
    // Files with so many faults that reading them stopped (MaxChybVSubore).
    std::vector<std::string> Nedocitane;
    // The fault each start reports in its error box, the window's opening
    // with the title picture and each game's; none when it starts.
    std::optional<EChyba> ChybaLoga;
    std::optional<EChyba> ChybaHry1;
    std::optional<EChyba> ChybaHry2;

    bool LogoSaUkaze() const { return !ChybaLoga; }
    bool Hra1Zacne() const { return !ChybaHry1; }
    bool Hra2Zacne() const { return !ChybaHry2; }
    int PocetChyb() const;
    int PocetVarovani() const;
};

// Holds `obsah` to every rule. A text is measured for its card as the card
// draws it (TextKarty) in `pismoKariet`, the cards' font: the canvas's,
// which is the application's default font.
TVysledokKontroly SkontrolujObsah(const TObsah& obsah, const QFont& pismoKariet = QFont());
