// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A content fault in the teacher's words, in the language the program speaks:
// the one way the window's error box and the content checker tell of a fault.

#include "chyba.h"

#include <QString>

#include <string>

// The short reason: "Invalid input", "Unable to open file "3.png"", or the
// system's or the decoder's own words.
QString DovodChyby(const EChyba& chyba);

// What is wrong: "\"3Tlačiareň\" is not a number".
QString PopisChyby(const EChyba& chyba);

// Where: "hra.txt, line 3", "hra.txt" for the whole file, empty for a fault
// of no file.
QString MiestoChyby(const std::string& subor, int riadok);

// The text of the error box: the reason, then the place and what is wrong.
QString TextChyby(const EChyba& chyba);

// A teacher's text made safe to show: bytes that are not UTF-8 are shown as
// \xNN, the characters Neviditelny tells of as <U+XXXX>. Every value of a
// fault is shown so.
std::string NaVypis(const std::string& text);

// A character that cannot be seen for what it is: a control character, an
// invisible formatting character (a byte-order mark, a zero-width space, a
// direction override), a line or paragraph separator, or a blank other than
// the plain one (a no-break space).
bool Neviditelny(char32_t znak);
