// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where game 2's question and its answers stand in the game's window, and
// how the question is set there. The window lays them out by these; the
// content rules and the editor's preview of the questions measure a
// question the same way, so what they say of it is what a pupil sees.

#include "platno.h"
#include "text_v_priestore.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>

#include <functional>

// Where the drawing surface lies in the window at 990 x 605; game 2's
// answer boxes are placed from its corner.
inline constexpr QRect MiestoPlochy(16, 77, TCanvas::Sirka, TCanvas::Vyska);

// Game 2's question starts at this corner, over the surface. A question
// too long for one line there may take the band from just under the answer
// boxes down to the radio group, up to the surface's right edge (the result
// line lies right of it); never in a font smaller than the window's other
// texts.
inline constexpr QPoint RohOtazky(456, 416);
inline constexpr QRect PriestorOtazky(QPoint(456, 401), QPoint(MiestoPlochy.right(), 441));
// The answers to it, numbers 1 to 6 in a radio group, under the band.
inline constexpr QRect MiestoVolieb(480, 442, 40, 123);
// The question is set in red at this size.
inline constexpr int BodovOtazky = 15;
inline constexpr QRgb FarbaOtazky = qRgb(0xFF, 0x00, 0x00);
// The window's own colour, around the surface.
inline constexpr QRgb FarbaOkna = qRgb(0xA6, 0xCA, 0xF0);

// The question's font in the window whose font is `pismoOkna`, at 990 x 605.
QFont PismoOtazky(const QFont& pismoOkna);

// The question `otazka` set into its room as the window shows it: in the
// window's font `pismoOkna` (the application's default font), the layout
// scaled by `mierka`; `premietni` gives a place of the 990 x 605 layout in
// the window as it is laid out now (none: the layout at its own size).
TTextVPriestore OtazkaVPriestore(const QString& otazka, const QFont& pismoOkna, qreal mierka = 1,
                                 const std::function<QRect(const QRect&)>& premietni = {});

// Whether a pupil reads the whole question. Set smaller or over two lines
// it is still whole and never smaller than the window's other texts, and its
// room ends left of the result line: only a question shortened with "…"
// does not fit.
inline bool OtazkaSaZmesti(const TTextVPriestore& otazka)
{
    return !otazka.Skrateny;
}
