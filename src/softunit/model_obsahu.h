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
#include <vector>

// A picture the program loads by its own name (logo.png, pc.png, ok.png,
// zle.png): the picture, or why there is none.
struct TObrazokObsahu {
    QImage Obrazok;  // null when it could not be loaded
    std::optional<EChyba> Chyba;
};

// Game 1: the devices of "hra.txt" with their pictures, the kinds of
// "hra1.txt" and the two marks.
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

    // Every fault, in the order game 1 reads its files (SuboryHry1): the
    // first is the one a start of the game reports; none, and the game
    // starts. Content made in memory is held to what the loaders check (at
    // least five devices, a picture for every device) in their words.
    std::vector<EChyba> Chyby() const;
};

// Game 2: the computer, the connectors of "hra2.txt", the devices of
// "hra3.txt" and the two marks.
struct TObsahHry2 {
    TObrazokObsahu Pc;
    TNacitane<TZaznamMena> Konektory;
    TNacitane<TZaznamZariadenia> Zariadenia;
    TObrazokObsahu Zle;
    TObrazokObsahu Ok;

    // Every fault, in the order game 2 reads its files (SuboryHry2); content
    // made in memory is held to six connectors and six different devices.
    std::vector<EChyba> Chyby() const;
};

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
// All of it; the marks, which both games show, are read once.
TObsah NacitajObsah(const std::filesystem::path& priecinok);
