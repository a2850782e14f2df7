// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Writing a shared content file: the content's files and a description
// packed into one zip archive, which OtvorZdielanyObsah opens again to the
// same files, byte for byte.

#include "zdielany_obsah.h"

#include <QByteArray>
#include <QString>

#include <filesystem>

// The archive of `subory` with the description `popis` (its format and
// program version are this program's, whatever `popis` says): the
// description first, then the data files, the pictures loaded by their own
// names and the device pictures by their numbers, all at the top of the
// archive. The text files are compressed, the pictures stored as they are
// (a PNG is compressed already). `archiv` names the archive in the faults.
// Throws EChyba for what the archive could not be opened with
// (SkontrolujPolozky: a file that is not the content's, one too large, too
// many), so a teacher learns it before she sends it, and
// std::invalid_argument for a description over MaxDlzkaPopisu.
QByteArray ZabalObsah(const TSuboryObsahu& subory, const TPopisZdielania& popis, const std::string& archiv);

// The same written to the file `cesta` through a temporary file renamed into
// place (QSaveFile): an old file of that name stays whole until the new one
// is. Throws EChyba ZipNedaSaZapisat when it cannot be written.
void UlozZdielanyObsah(const QString& cesta, const TSuboryObsahu& subory, const TPopisZdielania& popis);

// The content's files of the folder `priecinok` (JeSuborObsahu: the data
// files, the pictures, the photo of the computer); any other file stays
// out. Throws EChyba for a file that cannot be read or is larger than a
// shared content may hold (SuborPrilisVelky), and PriecinokNenajdeny for a
// folder that is not there.
TSuboryObsahu SuboryPriecinka(const std::filesystem::path& priecinok);
