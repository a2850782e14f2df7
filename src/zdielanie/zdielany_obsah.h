// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Content shared with colleagues as one file: a zip archive of the content's
// files with a description (popis_zdielania.h), named with the program's own
// extension so that a double-click opens it (Windows chooses the program by
// the last extension alone, and ".zip" belongs to Explorer). A plain ".zip"
// of a content folder opens the same way when named.
//
// The content travels as files in memory, a name of a content folder (UTF-8:
// "hra.txt", "12.png") with its bytes: what the editor holds and saves, and
// what an archive is checked into before any of it is written.

#include "popis_zdielania.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <map>
#include <optional>
#include <string>

// The extension of a shared content file, and its type on Linux (a zip
// archive inside: packaging/sk.edusoft.Edusoft.mime.xml).
inline constexpr const char* PriponaZdielania = ".edusoft";
inline constexpr const char* TypZdielania = "application/x-edusoft-content";

using TSuboryObsahu = std::map<std::string, QByteArray>;

// What a shared content file holds, checked: what the teacher is shown
// before it is unpacked, and the files to unpack.
struct TZdielanyObsah {
    // None in a zip packed by hand.
    std::optional<TPopisZdielania> Popis;
    // The folder the files lie in within the archive (UTF-8); empty at the top.
    std::string Priecinok;
    // The content's files, the description aside.
    TSuboryObsahu Subory;
    // What they make: the records of "hra.txt" (devices of game 1), of
    // "hra2.txt" (connectors), the different device names of "hra3.txt"
    // (game 2), and the numbered device pictures.
    std::size_t ZariadeniaHry1 = 0;
    std::size_t Konektory = 0;
    std::size_t ZariadeniaHry2 = 0;
    std::size_t Obrazky = 0;
};
