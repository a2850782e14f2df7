// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Shared by the game tests: content folders for both games with pictures of
// known colours, and the mouse gestures a pupil makes.

#include "hra.h"
#include "obsah.h"
#include "platno.h"

#include <QColor>
#include <QTest>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace pomocnik {

constexpr QRgb Biela = 0xFFFFFFFF;
constexpr QRgb Azurova = 0xFF00FFFF;
constexpr QRgb Zlta = 0xFFFFFF00;
constexpr QRgb FarbaOk = 0xFF00C000;   // ok.png
constexpr QRgb FarbaZle = 0xFFD00000;  // zle.png
constexpr QRgb FarbaPc = 0xFFB0B0D0;   // pc.png
constexpr int RozmerZnacky = 20;

// Every device picture gets its own colour, so the picture lying at a place
// can be told from the pixels there.
inline QRgb FarbaObrazka(int cislo)
{
    return qRgb(40 + 13 * cislo, 90, 160 - 7 * cislo);
}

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

inline void Znacky(const TDocasnyObsah& obsah)
{
    obsah.Obrazok("ok.png", RozmerZnacky, RozmerZnacky, QColor::fromRgb(FarbaOk));
    obsah.Obrazok("zle.png", RozmerZnacky, RozmerZnacky, QColor::fromRgb(FarbaZle));
}

// Game 1: "hra.txt" with one line per device, a 128 x 128 picture of its own
// colour for each, "hra1.txt" as given, and the two marks.
inline void ObsahHry1(const TDocasnyObsah& obsah, const std::vector<TZariadenie>& zariadenia,
                      const std::string& druhy = "1 Vstupné\n2 Výstupné\n3 Vstupno-výstupné")
{
    obsah.Zapis("hra.txt", RiadkyHra(zariadenia));
    for (const auto& z : zariadenia)
        obsah.Obrazok(QString("%1.png").arg(z.Cislo), 128, 128, QColor::fromRgb(FarbaObrazka(z.Cislo)));
    obsah.Zapis("hra1.txt", druhy);
    Znacky(obsah);
}

inline std::vector<TZariadenie> SedemZariadeni()
{
    return {
        {1, 1, " Klávesnica"}, {2, 2, " Monitor"}, {3, 2, " Tlačiareň"}, {4, 1, " Myš"},
        {5, 3, " Dotykový displej"}, {6, 2, " Reproduktory"}, {7, 1, " Skener"},
    };
}

// Game 2: "pc.png" filling the surface, the connectors and devices as given.
inline void ObsahHry2(const TDocasnyObsah& obsah, const std::string& hra3,
                      const std::string& hra2 = "1 USB\n2 HDMI\n3   VGA\n4 RJ-45\n5 PS/2\n6 Audio")
{
    obsah.Obrazok("pc.png", 800, 500, QColor::fromRgb(FarbaPc));
    obsah.Zapis("hra2.txt", hra2);
    obsah.Zapis("hra3.txt", hra3);
    Znacky(obsah);
}

// floor(u * n / 2^32) from a generator of our own, to replay the shuffles.
inline std::int32_t Nahodne(std::mt19937& g, std::int32_t n)
{
    return static_cast<std::int32_t>((std::uint64_t{g()} * static_cast<std::uint64_t>(n)) >> 32);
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

inline QString Hex(QRgb p)
{
    return QString::number(p, 16).toUpper();
}

}  // namespace pomocnik
