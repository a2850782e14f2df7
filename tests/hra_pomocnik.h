// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Shared by the game tests: content folders for both games with pictures of
// known colours, and the mouse gestures a pupil makes.

#include "hra.h"
#include "farby.h"
#include "obsah.h"
#include "platno.h"

#include <QColor>
#include <QTest>

#include <cstdint>
#include <string>
#include <vector>

namespace pomocnik {

using namespace farby;

constexpr int RozmerZnacky = 20;  // the marks of the test content

struct TZariadenie {
    int Cislo;
    int Druh;
    std::string Nazov;  // exactly as it follows the kind number, blanks included
};

inline std::string RiadkyHra(const std::vector<TZariadenie>& zariadenia)
{
    std::string text;
    for (const auto& z : zariadenia)
        text += (text.empty() ? "" : "\n") + std::to_string(z.Cislo) + " " + std::to_string(z.Druh) + z.Nazov;
    return text;
}

// Game 1: "hra.txt" with one line per device and "hra1.txt" as given; a
// picture of its own colour for each device; game 2's files as usual.
inline void ObsahHry1(const TDocasnyObsah& obsah, const std::vector<TZariadenie>& zariadenia,
                      const std::string& druhy = "1 Vstupné\n2 Výstupné\n3 Vstupno-výstupné")
{
    TObsahPriecinka o;
    o.hra = RiadkyHra(zariadenia);
    o.hra1 = druhy;
    o.hra2 = "1 USB\n2 HDMI\n3 VGA\n4 RJ-45\n5 PS/2\n6 Audio";
    ZapisObsah(obsah, o);
}

inline std::vector<TZariadenie> SedemZariadeni()
{
    return {
        {1, 1, " Klávesnica"}, {2, 2, " Monitor"}, {3, 2, " Tlačiareň"}, {4, 1, " Myš"},
        {5, 3, " Dotykový displej"}, {6, 2, " Reproduktory"}, {7, 1, " Skener"},
    };
}

// Game 2: "pc.png" filling the surface, the connectors and devices as given;
// game 1's files as usual.
inline void ObsahHry2(const TDocasnyObsah& obsah, const std::string& hra3,
                      const std::string& hra2 = "1 USB\n2 HDMI\n3   VGA\n4 RJ-45\n5 PS/2\n6 Audio")
{
    TObsahPriecinka o;
    o.hra1 = "1 Vstupné\n2 Výstupné";
    o.hra2 = hra2;
    o.hra3 = hra3;
    ZapisObsah(obsah, o);
}

// Press, move to `doX`, `doY` and release there.
inline void Potiahni(THra& hra, int zX, int zY, int doX, int doY)
{
    hra.KlinutieMysi(zX, zY);
    hra.TahanieMysi(doX, doY);
    hra.PustiMys(doX, doY);
}

inline void Klikni(THra& hra, int x, int y)
{
    hra.KlinutieMysi(x, y);
    hra.PustiMys(x, y);
}

// The mark is a solid square; its middle is clear of any edge blending.
inline QRgb StredZnacky(const TCanvas& c, int x, int y)
{
    return c.Pixel(x + RozmerZnacky / 2, y + RozmerZnacky / 2);
}

}  // namespace pomocnik
