// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the games are made of: the files of a content folder and the sizes
// of the games. The games, the window and the content checker all take them
// from here.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The data files.
inline constexpr const char* SuborObrazkov = "hra.txt";     // game 1: device pictures
inline constexpr const char* SuborDruhov = "hra1.txt";      // game 1: kinds
inline constexpr const char* SuborKonektorov = "hra2.txt";  // game 2: connectors
inline constexpr const char* SuborZariadeni = "hra3.txt";   // game 2: devices by connector
// Optional: what the device pictures and the connectors of the computer look
// like, in words for a pupil who cannot see them. Game 1 reads the pictures'
// part, game 2 the connectors' part.
inline constexpr const char* SuborPopisov = "popisy.txt";

// The pictures loaded by their own names.
inline constexpr const char* ObrazokLogo = "logo.png";  // title picture of the window
inline constexpr const char* ObrazokPc = "pc.png";      // the computer of game 2
inline constexpr const char* ObrazokOk = "ok.png";      // mark of a right answer
inline constexpr const char* ObrazokZle = "zle.png";    // mark of a wrong answer

// Every file of a content folder that the program loads by its own name and
// that makes a folder one of content. "popisy.txt" is not among them: an
// optional file alone is no content to play.
inline constexpr const char* SuboryObsahu[] = {SuborObrazkov, SuborDruhov, SuborKonektorov, SuborZariadeni,
                                               ObrazokLogo,   ObrazokPc,   ObrazokOk,       ObrazokZle};

// The files each game reads as it starts, in the order it reads them (the
// device pictures with the records of "hra.txt" that name them): a start
// reports the first fault in this order.
inline constexpr const char* SuboryHry1[] = {SuborObrazkov, SuborDruhov, ObrazokZle, ObrazokOk, SuborPopisov};
inline constexpr const char* SuboryHry2[] = {ObrazokPc,  SuborKonektorov, SuborZariadeni,
                                             ObrazokZle, ObrazokOk,       SuborPopisov};

// Where `subor` stands among the files as the program reads them: the logo
// as the window opens, then game 1's files, then game 2's, each at its first
// reading. Files the program does not read by name come last.
inline int PoradieSuboru(std::string_view subor)
{
    if (subor == ObrazokLogo)
        return 0;
    int poradie = 1;
    for (const char* meno : SuboryHry1) {
        if (subor == meno)
            return poradie;
        ++poradie;
    }
    for (const char* meno : SuboryHry2) {
        if (subor == meno)
            return poradie;
        ++poradie;
    }
    return poradie;
}

// A device picture of game 1 is named by its number: 12 gives "12.png".
inline std::string SuborObrazka(std::int32_t cislo)
{
    return std::to_string(cislo) + ".png";
}

// Game 1 shows this many pictures, each with a name card and a kind card.
inline constexpr std::size_t PocetObrazkov = 5;
// Game 2 shows this many devices, and the computer has this many connectors.
inline constexpr std::size_t PocetZariadeni = 6;
inline constexpr std::size_t PocetKonektorov = 6;

// The card width used by hit tests and layout; cards are drawn
// SirkaKarty + 10 wide and SirkaKarty div 3 high.
inline constexpr int SirkaKarty = 128;
inline constexpr int VyskaKarty = SirkaKarty / 3;
// Every device picture counts as this many pixels square.
inline constexpr int StranaObrazka = 128;
