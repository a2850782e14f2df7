// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Devices pasted at once, as a teacher copies them from a spreadsheet or a
// word processor: one a line, the columns split by tabs (the name, then its
// kind, by the kind's name or number). What a spreadsheet or Word adds
// unseen is cleaned away, and the teacher sees, before anything is added,
// every device and what was cleaned in it.

#include "datove_subory.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// What was cleaned in a pasted line, or why it is not as it was written.
enum class TUprava {
    Medzery,              // blanks at its ends or several in a row (a tab within a name among them)
    ZvlastnaMedzera,      // a no-break space or another blank, made a plain one
    NeviditelneZnaky,     // zero-width characters, byte-order marks, control characters: removed
    NeznamyDruh,          // its kind column names no kind: it is added without a kind
    DlheMeno,             // longer than a name may be (MaxDlzkaMena bytes): cut there
};

struct TVlozeneZariadenie {
    QString Nazov;                      // cleaned
    std::optional<std::int32_t> Druh;   // the kind's number, when a column named a kind
    QString DruhAkoNapisany;            // the kind column as written (cleaned), empty when there was none
    int Riadok = 0;                     // its line in the pasted text, from 1
    std::vector<TUprava> Upravy;        // each kind of cleaning at most once, in the order above
};

enum class TStlpce {
    Nazov,       // only names (a connector's group): a tab is a blank within the name
    NazovADruh,  // the devices of game 1: the last column is the kind
};

struct TVlozenyText {
    std::vector<TVlozeneZariadenie> Zariadenia;
    int PrazdneRiadky = 0;  // skipped: nothing but blanks and unseen characters
};

// Reads `text` as pasted. Lines end in LF, CR LF or a lone CR (a Mac's
// spreadsheet); a line of nothing visible is skipped. With NazovADruh, the
// last of the columns (empty ones at the end left out, as a spreadsheet
// adds them) is the kind when there are two or more: a kind's name (capital
// letters and blanks aside) or its number among `druhy`; the columns before
// it make the name.
TVlozenyText PrecitajVlozenyText(const QString& text, TStlpce stlpce, const std::vector<TZaznamMena>& druhy = {});

// What was cleaned, for the preview, in the language the program speaks:
// "blanks at the ends or in a row removed".
QString PopisUpravy(TUprava uprava);
