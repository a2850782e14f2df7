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

// The photo of the computer's back that "pc.png" was made from, without its
// numbered markers: the editor keeps it beside "pc.png" so that the markers
// can be moved later. Optional: no game reads it, and without it "pc.png" is
// simply edited as a picture. It belongs to the content all the same, so a
// shared content file carries it.
inline constexpr const char* ObrazokPcFoto = "pc-foto.png";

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

// Whether `meno` is the name SuborObrazka gives some picture number: "12.png",
// "-3.png"; not "012.png" or "+3.png", which no record names.
inline bool JeSuborObrazka(std::string_view meno)
{
    constexpr std::string_view pripona = ".png";
    if (meno.size() <= pripona.size() || meno.substr(meno.size() - pripona.size()) != pripona)
        return false;
    std::string_view cislo = meno.substr(0, meno.size() - pripona.size());
    const bool zaporne = cislo.front() == '-';
    if (zaporne)
        cislo.remove_prefix(1);
    if (cislo.empty() || cislo.size() > 10 || (cislo.front() == '0' && (cislo.size() > 1 || zaporne)))
        return false;
    long long hodnota = 0;
    for (const char c : cislo) {
        if (c < '0' || c > '9')
            return false;
        hodnota = hodnota * 10 + (c - '0');
    }
    return zaporne ? -hodnota >= INT32_MIN : hodnota <= INT32_MAX;
}

// Whether `meno` is a file of a content folder: one loaded by its own name,
// the descriptions, the photo of the computer or a device picture.
inline bool JeSuborObsahu(std::string_view meno)
{
    for (const char* subor : SuboryObsahu)
        if (meno == subor)
            return true;
    return meno == SuborPopisov || meno == ObrazokPcFoto || JeSuborObrazka(meno);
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
