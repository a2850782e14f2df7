// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Shared by the game tests: content for both games with pictures of known
// colours, in a folder or made in memory, game 1 started on it, and the
// mouse gestures a pupil makes.

#include "datove_subory.h"
#include "farby.h"
#include "hra.h"
#include "hvstup.h"
#include "model_obsahu.h"
#include "nahodne.h"
#include "obsah.h"
#include "obsah_hry.h"
#include "platno.h"
#include "textovy_subor.h"

#include <QColor>
#include <QImage>
#include <QTest>

#include <cstdint>
#include <memory>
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

inline const std::string TriDruhy = "1 Vstupné\n2 Výstupné\n3 Vstupno-výstupné";

// Game 1: "hra.txt" with one line per device and "hra1.txt" as given; a
// picture of its own colour for each device; game 2's files as usual.
inline void ObsahHry1(const TDocasnyObsah& obsah, const std::vector<TZariadenie>& zariadenia,
                      const std::string& druhy = TriDruhy)
{
    TObsahPriecinka o;
    o.hra = RiadkyHra(zariadenia);
    o.hra1 = druhy;
    o.hra2 = "1 USB\n2 HDMI\n3 VGA\n4 RJ-45\n5 PS/2\n6 Audio";
    ZapisObsah(obsah, o);
}

// A picture of one colour, as the loader gives a picture with an alpha channel.
inline QImage Jednofarebny(int strana, QRgb farba)
{
    QImage obraz(strana, strana, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(QColor::fromRgb(farba));
    return obraz;
}

// The same content as ObsahHry1 writes, made in memory: no file is written
// or read. The texts go through the readers, as the files would; `popisy`
// is the text of "popisy.txt", none when empty.
inline TObsahHry1 ObsahHry1VPamati(const std::vector<TZariadenie>& zariadenia, const std::string& druhy = TriDruhy,
                                   const std::string& popisy = {})
{
    TObsahHry1 obsah;
    TTextovySubor hra = TTextovySubor::ZBajtov(SuborObrazkov, RiadkyHra(zariadenia));
    obsah.Zariadenia = CitajObrazky(hra);
    TTextovySubor hra1 = TTextovySubor::ZBajtov(SuborDruhov, druhy);
    obsah.Druhy = CitajDruhy(hra1);
    for (const TZariadenie& z : zariadenia)
        obsah.Obrazky[z.Cislo] = Jednofarebny(StranaObrazka, FarbaObrazka(z.Cislo));
    obsah.Ok.Obrazok = Jednofarebny(RozmerZnacky, FarbaOk);
    obsah.Zle.Obrazok = Jednofarebny(RozmerZnacky, FarbaZle);
    if (!popisy.empty()) {
        TTextovySubor subor = TTextovySubor::ZBajtov(SuborPopisov, popisy);
        obsah.Popisy = CitajPopisy(subor);
    }
    return obsah;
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

// Game 1 on content made in memory (SedemZariadeni and TriDruhy unless
// told otherwise, no descriptions), started as the window starts it, with
// `seed`.
struct THra1 {
    explicit THra1(std::uint32_t seed, const std::vector<TZariadenie>& zariadenia = SedemZariadeni(),
                   const std::string& druhy = TriDruhy, const std::string& popisy = {})
        : obsah(ObsahHry1VPamati(zariadenia, druhy, popisy)), hra(std::make_unique<THvstup>(c, obsah))
    {
        Randomize(seed);
        hra->SpustiHru();
    }

    TObsahHry1 obsah;
    TCanvas c;
    std::unique_ptr<THvstup> hra;
};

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
