// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The writers of the data files, each the loader's counterpart: what a
// writer writes, its loader reads back to the same content (RovnakyObsah).
//
// A record is written in canonical form: numbers in decimal, one blank
// between them, the name as it is (in "hra.txt", "hra1.txt" and "hra2.txt" it
// keeps the blank that separates it from its number, as a description of
// "popisy.txt" does), one record a line,
// with the line end the file had. Every piece kept as written (TSurovyKus,
// a group's Surovy, Zvysok) goes back byte for byte at its place. The bytes
// are UTF-8 without a byte-order mark, as the names are.
//
// What no file can hold is refused with the EChyba of its kind, at the line
// it would be written on: a name with a line break or a Ctrl-Z, over
// MaxDlzkaMena bytes or not UTF-8; in "hra.txt", "hra1.txt", "hra2.txt" and
// "popisy.txt" a name or description that does not begin with a blank (the
// number before it would take it in); in "hra3.txt" a device named ";" (a line that ends a group) and an
// empty last name in a file that ends with no line end (that line would not
// be read); more records than the file may hold; and a piece kept as written
// that would now read otherwise, for instance a seventh connector once one
// of the six before it is gone (SurovyRiadokInde, ZvysokInde).
//
// A content whose parts do not fit together (a piece placed before a record
// that does not exist, a device of a group that is not there, or whose
// connector is not its group's, a description of a picture after one of a
// connector) is a fault of the program that built it: std::invalid_argument.

#include "chyba.h"
#include "datove_subory.h"

#include <optional>
#include <string>
#include <string_view>

// Whether a writer makes sure that the pieces kept as written read back as
// they were, reading what it wrote (only when there are such pieces). An
// editor whose change moved a piece into other surroundings can write it
// without (Nie) and read the file again: what the piece reads as there is
// then what the file holds.
enum class TKontrolaSurovych { Ano, Nie };

std::string ZapisObrazky(const TNacitane<TZaznamObrazka>& obsah,  // "hra.txt"
                         TKontrolaSurovych kontrola = TKontrolaSurovych::Ano);
std::string ZapisDruhy(const TNacitane<TZaznamMena>& obsah,  // "hra1.txt"
                       TKontrolaSurovych kontrola = TKontrolaSurovych::Ano);
std::string ZapisKonektory(const TNacitane<TZaznamMena>& obsah,  // "hra2.txt"
                           TKontrolaSurovych kontrola = TKontrolaSurovych::Ano);
std::string ZapisZariadenia(const TNacitane<TZaznamZariadenia>& obsah,  // "hra3.txt"
                            TKontrolaSurovych kontrola = TKontrolaSurovych::Ano);
// "popisy.txt": the pictures' descriptions, then, when there is anything of
// the connectors' part, the line ";" and theirs.
std::string ZapisPopisy(const TNacitane<TZaznamPopisu>& obsah, TKontrolaSurovych kontrola = TKontrolaSurovych::Ano);

// Why the data file `subor` (SuborObrazkov ... SuborZariadeni, SuborPopisov)
// cannot hold `nazov` as a name (in "popisy.txt" a description); nothing
// when it can. `riadok` goes into the fault.
std::optional<EChyba> ChybaMena(std::string_view subor, std::string_view nazov, int riadok = 0);

// The same content: the records, the pieces kept as written with their
// faults' kinds and values, the groups, the unread rest and the line ends.
// The lines things were read on and the list of faults found do not count,
// nor the kind of line end of a file that has none: one line, not ended.
bool RovnakyObsah(const TNacitane<TZaznamObrazka>& a, const TNacitane<TZaznamObrazka>& b);
bool RovnakyObsah(const TNacitane<TZaznamMena>& a, const TNacitane<TZaznamMena>& b);
bool RovnakyObsah(const TNacitane<TZaznamZariadenia>& a, const TNacitane<TZaznamZariadenia>& b);
bool RovnakyObsah(const TNacitane<TZaznamPopisu>& a, const TNacitane<TZaznamPopisu>& b);
