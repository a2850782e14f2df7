// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Opening a shared content file: every check is made on the archive in
// memory, and nothing is written anywhere. Unpacking what passed is
// rozbalenie.h's job (or the editor's safe save).

#include "zdielany_obsah.h"

#include <QByteArray>
#include <QString>

#include <string>

// Checks the zip archive `zip` and reads the content from it. `archiv` names
// it in the faults (the file's name, as the teacher knows it). Throws EChyba,
// with the archive as its file:
//  - ZipNieJeZip, ZipPoskodeny: not a zip archive, or one whose list of
//    entries cannot be read;
//  - the faults of the list of entries (SkontrolujPolozky), before anything
//    is unpacked;
//  - ZipNesedi: an entry that unpacks to other data than its declared size
//    and checksum (it is never unpacked past its declared size);
//  - ZipObrazokNecitatelny, ZipObrazokPrilisVelky, ZipObrazkyPrilisVelke:
//    a picture that is not a readable PNG within the limits of the games
//    (MaxRozmerObrazka, MaxPametObrazkov), decoded here once;
//  - ZipPopisChybny, ZipNovsiFormat: its description.
TZdielanyObsah OtvorZdielanyObsah(const QByteArray& zip, const std::string& archiv);

// The same for the file at `cesta`, named in the faults by its file name; a
// file over MaxVelkostArchivu is refused (ZipPrilisVelky) before it is read,
// one that cannot be read at all with SuborChyba, SuborJePriecinok or
// SuborNecitatelny.
TZdielanyObsah OtvorZdielanySubor(const QString& cesta);
