// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

// How a label that sizes itself to its text shows a text that must stay in
// a room: game 2's question, which quotes a connector name of any length.
struct TTextVPriestore {
    QFont Pismo;
    QString Text;  // as shown: its lines joined by '\n'
    QRect Miesto;  // the label's place, as large as the text shown
    bool Zmenseny = false;  // set smaller than the label's font
    bool Zalomeny = false;  // set over more than one line
    bool Skrateny = false;  // shortened in its middle with "…"
};

// A text that fits in one line from the label's corner `roh` is shown as it
// is. Else, in steps of half a point: set smaller in one line from the
// corner, down to four fifths of the label's size; else, from that size
// down to `najmensiBodov`, at the largest size at which it fits broken at
// blanks (in a word only where a word alone is too long) over lines that
// fill the room `priestor` from its bottom up; else, at that smallest size,
// shortened in its middle with "…" until it fits so. A longer text is never
// set larger. `roh` lies in `priestor`.
TTextVPriestore TextVPriestore(const QString& text, const QFont& pismo, qreal najmensiBodov, QPoint roh,
                               const QRect& priestor);
