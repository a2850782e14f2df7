// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The four data files of the games and the records they hold.

#include "chyba.h"
#include "obsah_hry.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TTextovySubor;

// Names longer than this cannot be shown on a card and are refused.
inline constexpr std::size_t MaxDlzkaMena = 1000;

// "hra.txt" and "hra1.txt" may hold at most this many records (devices,
// kinds): every device loads its picture at each start of game 1 and every
// kind card is drawn at each redraw, so a file of millions of lines would
// stall the program or exhaust its memory.
inline constexpr std::size_t MaxPocetZaznamov = 1000;
// "hra3.txt" may hold more: only six of its devices are ever drawn, the rest
// are a pool to pick from, cheap to keep.
inline constexpr std::size_t MaxPocetZariadeni = 100000;

// A file of garbage has a fault on nearly every line. A loader stops reading
// a file after this many, and the content checker lists at most this many
// errors and this many warnings of one file.
inline constexpr std::size_t MaxChybVSubore = 50;

// Every record remembers its line, so later faults (a missing picture) and
// the checker's warnings can point at it.
struct TZaznamObrazka {
    std::int32_t Cislo = 0;  // picture number: its file is SuborObrazka(Cislo)
    std::int32_t Druh = 0;   // the right kind number
    std::string Nazov;       // the right device name
    int Riadok = 0;          // the line of the picture number
    int RiadokDruhu = 0;     // the line of the kind number and the name
};

struct TZaznamMena {  // a kind of "hra1.txt" or a connector of "hra2.txt"
    std::int32_t Cislo = 0;
    std::string Nazov;
    int Riadok = 0;
};

struct TZaznamZariadenia {  // a device of "hra3.txt"
    std::int32_t Konektor = 0;
    std::string Nazov;
    int Riadok = 0;
    // The line of its group's connector number; 0 when that number could
    // not be read.
    int RiadokKonektora = 0;
};

// What a loader read from its file: the records it could read and every
// fault it found. A faulty record is left out (reading resumes at the next
// line; the record still counts towards the number of records the file must
// hold), a wrong number of records is one fault of the whole file (line 0).
// A game stops at the first fault; the checker lists them all.
template <typename TZaznam>
struct TNacitane {
    std::vector<TZaznam> Zaznamy;  // in file order
    std::vector<EChyba> Chyby;     // in the order found, at most MaxChybVSubore
};

// The records, or the first fault thrown: what a game does with a file.
template <typename TZaznam>
std::vector<TZaznam> BezChyb(TNacitane<TZaznam> nacitane)
{
    if (!nacitane.Chyby.empty())
        throw nacitane.Chyby.front();
    return std::move(nacitane.Zaznamy);
}

// Each loader reads its file from the content folder `priecinok` (a file
// that cannot be opened is its only fault), or from a file already opened.

// "hra.txt": the device pictures, at least five.
TNacitane<TZaznamObrazka> CitajObrazky(TTextovySubor& subor);
TNacitane<TZaznamObrazka> CitajObrazky(const std::filesystem::path& priecinok);

// "hra1.txt": the kinds, in file order.
TNacitane<TZaznamMena> CitajDruhy(TTextovySubor& subor);
TNacitane<TZaznamMena> CitajDruhy(const std::filesystem::path& priecinok);

// "hra2.txt": exactly six connectors, in the order of their numbers.
TNacitane<TZaznamMena> CitajKonektory(TTextovySubor& subor);
TNacitane<TZaznamMena> CitajKonektory(const std::filesystem::path& priecinok);

// "hra3.txt": the devices with the connector of their group, holding at
// least six different names.
TNacitane<TZaznamZariadenia> CitajZariadenia(TTextovySubor& subor);
TNacitane<TZaznamZariadenia> CitajZariadenia(const std::filesystem::path& priecinok);

bool JePlatneUtf8(std::string_view text);
