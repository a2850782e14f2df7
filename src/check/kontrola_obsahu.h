// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <filesystem>
#include <string>
#include <vector>

// Checks a content folder the way the games read it, but goes on past every
// fault, so a teacher sees all that is wrong at once.

enum class TZavaznost {
    Chyba,      // the program would stop there with its error box
    Varovanie,  // the content loads, but a pupil would meet something odd
};

// One problem, in the language the program speaks.
struct TNalez {
    TZavaznost Zavaznost;
    std::string Subor;  // the file to look at
    int Riadok = 0;     // its line, 0 for the whole file
    QString Popis;      // what is wrong (and what to do)
    QString Dovod;      // an error's short reason, as its error box gives it
};

struct TVysledokKontroly {
    std::vector<TNalez> Nalezy;  // file by file as the program reads them, by line within a file
    // Files with so many faults that reading them stopped (MaxChybVSubore).
    std::vector<std::string> Nedocitane;
    bool LogoSaUkaze = true;
    bool Hra1Zacne = true;
    bool Hra2Zacne = true;

    int PocetChyb() const;
    int PocetVarovani() const;
};

// Checks the content folder `priecinok` as the program loads it: the four
// data files, every picture they need and the pictures the window and the
// games load.
TVysledokKontroly SkontrolujObsah(const std::filesystem::path& priecinok);
