// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where things lie, as the window, scaling and end-to-end tests expect
// them: the window's layout at 990 x 605 (window pixels), the places of
// game 1 and game 2 on the surface (surface pixels), and the layout scaled
// to another client area as the window scales it.

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QtGlobal>

#include <algorithm>
#include <cstring>

namespace rozlozenie {

// ----- the window at 990 x 605 -----

constexpr QSize Okno(990, 605);
constexpr QRect MiestoPlochy(16, 77, 800, 500);  // the drawing surface, Image1

struct TOvladac {
    const char* Meno;  // the control's object name
    QRect Miesto;
};

// The controls of fixed place and size; every one shows while game 2 runs.
inline constexpr TOvladac Navrh[] = {
    {"Image1", MiestoPlochy},
    {"Button1", {824, 352, 160, 56}},
    {"Button2", {824, 104, 160, 48}},
    {"Button3", {824, 160, 160, 49}},
    {"Edit1", {480, 168, 80, 23}},
    {"Edit2", {656, 168, 80, 23}},
    {"Edit3", {480, 272, 80, 23}},
    {"Edit4", {656, 272, 80, 23}},
    {"Edit5", {480, 376, 80, 23}},
    {"Edit6", {656, 376, 80, 23}},
    {"RadioGroup1", {480, 442, 40, 123}},
};

inline QRect Miesto(const char* meno)
{
    for (const TOvladac& o : Navrh)
        if (std::strcmp(o.Meno, meno) == 0)
            return o.Miesto;
    return {};
}

inline QRect Edit(int i)
{
    return Navrh[4 + i].Miesto;
}

const QRect Potvrd = Miesto("Button1");
const QRect TlacidloHry1 = Miesto("Button2");
const QRect TlacidloHry2 = Miesto("Button3");
const QRect RadioSkupina = Miesto("RadioGroup1");

// The labels that size themselves to their text start at these corners.
constexpr QPoint RohNadpisu(88, 16);  // Label2, the heading
constexpr QRect Nadpis(88, 16, 680, 55);  // the room the heading's text takes
constexpr QPoint RohPodpisu(840, 544);  // Label1, the credit line
constexpr QPoint RohOtazky(456, 416);   // Label3, game 2's question
// The result line of "Potvrď", Label4, under the button.
constexpr QRect Vysledok(824, 416, 160, 120);
// A question too long for one line from its corner may take this band:
// under the answer boxes, above the radio group, left of the surface's edge.
constexpr QRect PriestorOtazky(QPoint(456, 401), QPoint(815, 441));

// ----- game 1 on the surface -----

// The five places of the name-card row, the palette, the pictures and the
// places of the cards put on picture i.
inline QRect KartaVRade(int i)
{
    return {10 + 158 * i, 50, 138, 42};
}
inline QRect DruhVPalete(int k)
{
    return {150 + 158 * k, 400, 138, 42};
}
inline QRect Obrazok(int i)
{
    return {50 + 138 * i, 120, 128, 128};
}
inline QRect NazovNaObrazku(int i)
{
    return {50 + 138 * i, 248, 138, 42};
}
inline QRect DruhNaObrazku(int i)
{
    return {50 + 138 * i, 298, 138, 42};
}

// Where a pupil takes hold of a card, and lets it go over a picture.
inline QPoint NaKartuVRade(int i)
{
    return KartaVRade(i).topLeft() + QPoint(10, 10);
}
inline QPoint NaDruh(int k)
{
    return DruhVPalete(k).topLeft() + QPoint(10, 10);
}
inline QPoint NaObrazok(int i, int posun = 0)
{
    return Obrazok(i).topLeft() + QPoint(10, 10 + posun);
}

// ----- game 2 on the surface -----

inline QPoint KartaHry2(int i)
{
    return {i % 2 ? 620 : 450, 40 + 100 * (i / 2)};
}
constexpr QPoint ZnackaOtazky(650, 400);

// ----- scaled -----

// The window scales its layout by the smaller of the two ratios and centres
// it in the client area.
inline double Mierka(QSize klient)
{
    return std::min(double(klient.width()) / Okno.width(), double(klient.height()) / Okno.height());
}

inline QPoint Posun(QSize klient)
{
    const double m = Mierka(klient);
    return {(klient.width() - qRound(Okno.width() * m)) / 2, (klient.height() - qRound(Okno.height() * m)) / 2};
}

// A rectangle of the 990 x 605 layout in a client area of `klient`.
inline QRectF VOkne(const QRectF& navrh, QSize klient)
{
    const double m = Mierka(klient);
    return {QPointF(Posun(klient)) + navrh.topLeft() * m, navrh.size() * m};
}

inline QPoint VOkne(QPointF navrh, QSize klient)
{
    return Posun(klient) + (navrh * Mierka(klient)).toPoint();
}

}  // namespace rozlozenie
