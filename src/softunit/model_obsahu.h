// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A content folder as values: what each game is made of, with every fault
// found in it. The games are built from these values and read no file, so
// content made in memory (a test, an editor's preview) plays as well as
// content read from a folder; the content checker reads a folder through
// the same loaders.

#include "chyba.h"
#include "datove_subory.h"

#include <QImage>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A picture the program loads by its own name (logo.png, pc.png, ok.png,
// zle.png): the picture, or why there is none.
struct TObrazokObsahu {
    QImage Obrazok;  // null when it could not be loaded
    std::optional<EChyba> Chyba;
};

// Game 1: the devices of "hra.txt" with their pictures, the kinds of
// "hra1.txt", the two marks and the descriptions of "popisy.txt".
struct TObsahHry1 {
    TNacitane<TZaznamObrazka> Zariadenia;
    // The pictures the devices name, by number, each decoded once. One that
    // could not be loaded is not here; its fault is in ChybyObrazkov.
    std::map<std::int32_t, QImage> Obrazky;
    // At the first record naming each picture, in file order.
    std::vector<EChyba> ChybyObrazkov;
    TNacitane<TZaznamMena> Druhy;
    TObrazokObsahu Zle;
    TObrazokObsahu Ok;
    // The whole file; game 1 says what its pictures' part describes, and
    // meets the faults of that part and of the whole file. Empty when the
    // folder has no "popisy.txt".
    TNacitane<TZaznamPopisu> Popisy;

    // Every fault, in the order game 1 reads its files (SuboryHry1): the
    // first is the one a start of the game reports; none, and the game
    // starts. Content made in memory is held to what the loaders check (at
    // least five devices, a picture for every device) in their words.
    std::vector<EChyba> Chyby() const;
};

// Game 2: the computer, the connectors of "hra2.txt", the devices of
// "hra3.txt", the two marks and the descriptions of "popisy.txt".
struct TObsahHry2 {
    TObrazokObsahu Pc;
    TNacitane<TZaznamMena> Konektory;
    TNacitane<TZaznamZariadenia> Zariadenia;
    TObrazokObsahu Zle;
    TObrazokObsahu Ok;
    // The same file as game 1's (NacitajObsah reads it once; content made in
    // memory keeps the two the same); game 2 uses the connectors' part.
    TNacitane<TZaznamPopisu> Popisy;

    // Every fault, in the order game 2 reads its files (SuboryHry2); content
    // made in memory is held to six connectors and six different devices.
    std::vector<EChyba> Chyby() const;
};

// The descriptions a game says, by number (a picture number, or a
// connector's 1 to 6), without the blanks around them: of a number described
// twice, the first. An empty description describes nothing.
std::map<std::int32_t, std::string> PopisyCasti(const TNacitane<TZaznamPopisu>& popisy, TCastPopisov cast);

// A whole content folder: the title picture and both games.
struct TObsah {
    TObrazokObsahu Logo;
    TObsahHry1 Hra1;
    TObsahHry2 Hra2;
};

// The loaders read only the files of what they load, from the content folder
// `priecinok`, and go on past every fault. The faults name the files alone
// ("hra.txt, line 3"), as the teacher knows them.
TObrazokObsahu NacitajLogo(const std::filesystem::path& priecinok);
TObsahHry1 NacitajHru1(const std::filesystem::path& priecinok);
TObsahHry2 NacitajHru2(const std::filesystem::path& priecinok);
// All of it; the marks and the descriptions, which both games use, are read
// once.
TObsah NacitajObsah(const std::filesystem::path& priecinok);
