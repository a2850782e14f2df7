// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The entries of a shared content file as its zip archive lists them, and
// the checks they must pass before a byte of them is unpacked. Only the
// list is looked at here (names, sizes, kinds), so the checks need nothing
// but the standard library and can be fuzzed on their own; reading the
// archive and unpacking it is citanie_archivu.h's job.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The name of the description inside a shared content file: its title, its
// author and the versions that wrote it, in JSON (popis_zdielania.h).
inline constexpr const char* SuborPopisu = "edusoft.json";

// Limits of a shared content file. A content's files are small (a data file
// of a few kilobytes, a device picture of 128 x 128): these keep a hostile
// archive from filling the memory or the disk of the computer it is opened on.
//
// Entries: every file a content may hold, a thousand device pictures (as
// many as "hra.txt" may name), the description and the folder they lie in.
inline constexpr std::size_t MaxPoloziekArchivu = 1000 + 8 + 1 + 1 + 1;
// A picture's file: a PNG of at most 4096 x 4096 pixels (MaxRozmerObrazka)
// is rarely larger, even a photo.
inline constexpr std::uint64_t MaxVelkostObrazkaArchivu = 64u * 1024u * 1024u;
inline constexpr std::uint64_t MaxVelkostPopisu = 64u * 1024u;
// All entries unpacked together, and the archive itself.
inline constexpr std::uint64_t MaxVelkostObsahuArchivu = 256u * 1024u * 1024u;
inline constexpr std::uint64_t MaxVelkostArchivu = MaxVelkostObsahuArchivu + 16u * 1024u * 1024u;
// An entry larger than MinVelkostNaPomer may unpack to at most MaxPomerKompresie
// times its packed size. Deflate can reach about 1000: a run of one byte, what
// a zip bomb is made of. A real content's data file does not come near a
// megabyte, and a PNG picture is packed already.
inline constexpr std::uint64_t MinVelkostNaPomer = 1024u * 1024u;
inline constexpr std::uint64_t MaxPomerKompresie = 200;

// One entry as the archive's central directory lists it.
struct TPolozkaArchivu {
    std::string Meno;  // its path in the archive, UTF-8, '/' between folders
    std::uint16_t Priznaky = 0;     // general purpose flags: bit 0 encrypted, bit 6 strong encryption
    std::uint16_t Metoda = 0;       // 0 stored, 8 deflated
    std::uint16_t VytvorenaNa = 0;  // "version made by": its high byte the system (3 Unix)
    std::uint32_t Atributy = 0;     // external attributes: a Unix mode in the high 16 bits, DOS bits in the low
    std::uint64_t Zbalena = 0;      // size packed
    std::uint64_t Rozbalena = 0;    // size unpacked, as declared
};

// What a shared content file holds, by the list of its entries.
struct TRozlozenieArchivu {
    // The folder all files lie in ("5.A/" gives "5.A"); empty when they lie at the top.
    std::string Priecinok;
    // Each file of the content: its index in the list and its name in a
    // content folder ("hra.txt", "12.png", SuborPopisu), in the list's order.
    struct TSubor {
        std::size_t Index;
        std::string Meno;
    };
    std::vector<TSubor> Subory;
};

// Checks the entries of the archive `archiv` (its name, for the faults) and
// tells where the content's files are. Throws EChyba, the archive its file,
// for the first entry that fails, in the order of the list: a fault of the
// archive as a whole (too many entries, ZipVelaPoloziek) comes first, none
// of the content's files last (ZipBezObsahu). An entry must not be encrypted;
// its path must be relative, without "..", "." or empty parts ('\' counts as
// a '/' here, as Windows reads it); it must be an ordinary file or a folder
// (no link); stored or deflated; at the top or in the one folder all lie
// in; no two named the same but for capital letters; a file of a content
// (JeSuborObsahu) or the description; within the size of its kind (a data file
// TTextovySubor::MaxVelkost, a picture MaxVelkostObrazkaArchivu, the
// description MaxVelkostPopisu), not growing more than MaxPomerKompresie
// times, and all together within MaxVelkostObsahuArchivu.
TRozlozenieArchivu SkontrolujPolozky(const std::vector<TPolozkaArchivu>& polozky, const std::string& archiv);

// The most bytes the content's file `meno` may hold.
std::uint64_t MaxVelkostSuboru(const std::string& meno);
