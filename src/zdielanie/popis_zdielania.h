// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The description a shared content file carries (SuborPopisu, "edusoft.json"):
// the title and the author the teacher typed, and which program wrote it.
//
//   {
//     "format": 1,
//     "program": "edusoft",
//     "version": "1.0.0",
//     "title": "Počítač a jeho časti, 5.A",
//     "author": "Mgr. Jana Nováková"
//   }
//
// "format" grows only when an older program could no longer play what a
// newer one writes; such a file is refused with what to do. A zip packed by
// hand has no description and opens all the same.

#include <QByteArray>
#include <QString>

#include <string>

inline constexpr int FormatZdielania = 1;
// The most characters of the title and of the author: one line each.
inline constexpr int MaxDlzkaPopisu = 200;

struct TPopisZdielania {
    int Format = FormatZdielania;
    QString VerziaProgramu;  // of the program that wrote it
    QString Nazov;
    QString Autor;
};

// The version of this program, which an export writes.
QString VerziaProgramu();

// The description as written: the title and the author each on one line
// (blanks and line breaks in a row become one blank, none at the ends).
// Throws std::invalid_argument for a title or an author over MaxDlzkaPopisu
// characters: the editor's fields take no more.
QByteArray ZapisPopis(const TPopisZdielania& popis);

// Reads the description `polozka` of the archive `archiv` (for the faults).
// Throws EChyba: ZipNovsiFormat for a format newer than FormatZdielania,
// ZipPopisChybny for anything else it cannot take (not JSON, a title too
// long ...).
TPopisZdielania CitajPopis(const QByteArray& json, const std::string& archiv, const std::string& polozka);
