// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The data files of the games and the records they hold: the four each game
// needs, and the optional descriptions.

#include "chyba.h"
#include "obsah_hry.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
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
    // Its group: the index in TNacitane::Skupiny; Skupiny.size() for a device
    // after the most groups a file keeps, whose lines are in Zvysok.
    std::size_t Skupina = 0;
};

// What a part of "popisy.txt" describes: the device pictures of game 1, or,
// after the line that is exactly ";", the connectors of game 2's computer.
enum class TCastPopisov { Obrazky, Konektory };

// A description of "popisy.txt": what a device picture or a connector looks
// like, for a pupil who cannot see it. Read as a kind of "hra1.txt" is: a
// number, then the rest of the line, the blank after the number included.
struct TZaznamPopisu {
    TCastPopisov Cast = TCastPopisov::Obrazky;
    std::int32_t Cislo = 0;  // the picture number of "hra.txt", or the connector's, 1 to 6
    std::string Popis;       // " plochá obrazovka na nožičke"
    int Riadok = 0;
};

// Bytes of a data file kept as they were written, so that a file opened and
// saved again loses no line: a record that could not be read, a record past
// the most the file may hold, or one whose canonical form would read
// otherwise. The text runs from the start of the record's first line to the
// end of its last, without that line end; it spans lines only where the
// record did (a picture number alone on its line, the kind and name on the
// next) or where records past the limit follow one another, which are kept as
// one piece.
struct TSurovyKus {
    std::string Text;
    int Riadok = 0;  // the line it begins on
    // Why it could not be read. None for a record past the limit that reads
    // well (the limit's fault went with the first one past it) and for a
    // record kept as written.
    std::optional<EChyba> Chyba;
    // Its place: the index in Zaznamy of the record it comes before
    // (Zaznamy.size(): after the last), and in "hra3.txt" its group, in
    // "popisy.txt" its part (TCastPopisov as a number). Pieces before the
    // same record are in file order.
    std::size_t Pred = 0;
    std::size_t Skupina = 0;
    // The bytes of the record Pred itself, written in its place: a number
    // token the reader cut at 255 bytes runs into the name, which the
    // canonical form ("3 2 Name") would read otherwise. It comes after the
    // other pieces before that record.
    bool JeZaznam = false;
};

// A group of "hra3.txt": its connector number line. The devices know their
// group (TZaznamZariadenia::Skupina, TSurovyKus::Skupina).
struct TSkupinaZariadeni {
    std::int32_t Konektor = 0;  // 0 when its line could not be read
    int Riadok = 0;             // the line of the number; 0 when it could not be read
    // The rest of the number's line, which the games skip (" PS/2 porty").
    std::string Poznamka;
    // The number's line as written, written back in its place: it could not
    // be read (Chyba tells why), or its number was cut at 255 bytes and runs
    // into the rest. Empty: written as Konektor and Poznamka.
    std::string Surovy;
    std::optional<EChyba> Chyba;
};

enum class TKoniecRiadku { Lf, CrLf };

// What a loader read from its file: the records it could read and every
// fault it found. A faulty record is left out (reading resumes at the next
// line; the record still counts towards the number of records the file must
// hold), a wrong number of records is one fault of the whole file (line 0).
// A game stops at the first fault; the checker lists them all.
//
// With the rest, the file can be written back (zapis_suborov.h) losing no
// line: the records in canonical form, every piece that could not be read as
// it was. Blank lines between records, blanks before a number and a ";" that
// ends "hra3.txt" are not kept: no reader makes anything of them; nor is
// the ";" of "popisy.txt" when no connector follows it.
template <typename TZaznam>
struct TNacitane {
    std::vector<TZaznam> Zaznamy;  // in file order
    std::vector<EChyba> Chyby;     // in the order found, at most MaxChybVSubore
    std::vector<TSurovyKus> Surove;  // in file order
    // "hra3.txt": its groups in file order, empty ones too, at most
    // MaxPocetZariadeni. A ";" line that ends the file, with no number after
    // it, makes no group.
    std::vector<TSkupinaZariadeni> Skupiny;
    // The end of the file kept as it was, not piece by piece: from a Ctrl-Z
    // on (not read); after MaxChybVSubore faults everything after the line
    // of the last one (not read); in "hra3.txt" with more than
    // MaxPocetZariadeni groups, everything from the ";" before the first
    // group not kept (read: its faults are in Chyby, its devices in Zaznamy).
    std::string Zvysok;
    // The line end between the lines of the file (the one after its first
    // line read; LF for a lone CR, and when nothing shows it: one line and
    // no line end after it), and whether a line end follows the last thing
    // read (in a file of nothing: whether it holds a line end). A new file:
    // LF, ended.
    TKoniecRiadku KoniecRiadku = TKoniecRiadku::Lf;
    bool KoniecRiadkuNaKonci = true;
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

// "popisy.txt", optional: the pictures' descriptions in file order, then
// those of the connectors. A part may hold at most MaxPocetZaznamov records.
// Whether each number is one the content has is the rule set's to tell.
TNacitane<TZaznamPopisu> CitajPopisy(TTextovySubor& subor);
// A folder without the file has no descriptions and no fault; a file the
// teacher meant beside it ("Popisy.txt", "popisy.txt.txt") is a fault.
TNacitane<TZaznamPopisu> CitajPopisy(const std::filesystem::path& priecinok);

// The faults of "popisy.txt" that the part `cast` meets: those of the whole
// file (it cannot be read), and those of its own lines, in file order. Each
// fault of a line stands with the piece kept of that line (TSurovyKus).
std::vector<EChyba> ChybyPopisov(const TNacitane<TZaznamPopisu>& popisy, TCastPopisov cast);

bool JePlatneUtf8(std::string_view text);
