// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hvstup.h"

#include "datove_subory.h"
#include "nahodne.h"
#include "obrazok.h"
#include "platno.h"

#include <utility>

namespace {

constexpr std::int32_t RiadokNazvov = 50;
constexpr std::int32_t RiadokObrazkov = 120;
constexpr std::int32_t RiadokPalety = 400;

}  // namespace

THvstup::THvstup(TCanvas& C) : THra(C)
{
    CitajObrazky([this](const TZaznamObrazka& z) {
        Obrazky.emplace_back(z.Cislo, z.Nazov, z.Druh, SuborObrazkov, z.Riadok);
    });
    PoleNazvov.resize(PocetVHre);
    for (TZaznamMena& druh : CitajDruhy())
        PoleDruhov.push_back(std::make_unique<TKartickaDruh>(std::move(druh.Nazov), 0, RiadokPalety, *G, druh.Cislo));
    Zle = NacitajObrazok("zle.png");
    Ok = NacitajObrazok("ok.png");
}

void THvstup::SpustiHru()
{
    Zamiesaj();
    InitKariet();
    Nakresli();
}

// Deliberately not a uniform shuffle: swapping with the first element a fixed
// number of times is how the game has always dealt its cards.
void THvstup::Zamiesaj()
{
    ZahodKopie();

    const auto n = static_cast<std::int32_t>(Obrazky.size());
    for (int k = 0; k < 100; ++k)
        std::swap(Obrazky[static_cast<std::size_t>(Random(n))], Obrazky[0]);

    for (std::size_t i = 0; i < PocetVHre; ++i)
        PoleNazvov[i] = std::make_unique<TKartickaNazov>(Obrazky[i].Nazov, 0, RiadokNazvov, *G, 0);

    for (int k = 0; k < 50; ++k)
        std::swap(PoleNazvov[static_cast<std::size_t>(Random(static_cast<std::int32_t>(PocetVHre)))], PoleNazvov[0]);

    std::int32_t x = 10;
    for (std::size_t i = 0; i < PocetVHre; ++i) {
        PoleNazvov[i]->X = x;
        PoleNazvov[i]->PovX = x;
        x += Sirka + 30;
    }
    x = 150;
    for (auto& druh : PoleDruhov) {
        druh->X = x;
        druh->PovX = x;
        x += Sirka + 30;
    }
}

void THvstup::InitKariet()
{
    std::int32_t x = 50;
    for (std::size_t i = 0; i < PocetVHre; ++i) {
        Obrazky[i].NastavXY(x, RiadokObrazkov);
        x += TPicture::Strana + 10;
    }
}

void THvstup::Nakresli()
{
    G->NastavFarbuStetca(Qt::white);
    G->VyplnObdlznik(0, 0, TCanvas::Sirka, TCanvas::Vyska);
    for (std::size_t i = 0; i < PocetObrazkovVHre(); ++i) {
        const TPicture& obrazok = Obrazky[i];
        G->NakresliObrazok(obrazok.X, obrazok.Y, obrazok.Bmp);
        // The i-th card of the row, wherever it lies now.
        if (i < PoleNazvov.size() && PoleNazvov[i])
            PoleNazvov[i]->NakresliKart();
        if (obrazok.KartickaDruh)
            obrazok.KartickaDruh->NakresliKart();
    }
    for (const auto& druh : PoleDruhov)
        druh->NakresliKart();
    if (KliknutaKarta)
        KliknutaKarta->NakresliKart();
}

void THvstup::KoniecHry()
{
    if (Obrazky.size() < PocetVHre)
        return;
    for (std::size_t i = 0; i < PocetVHre; ++i)
        if (!Obrazky[i].KartickaNazov || !Obrazky[i].KartickaDruh)
            return;

    for (std::size_t i = 0; i < PocetVHre; ++i) {
        const TPicture& obrazok = Obrazky[i];
        const TKarticka& nazov = *obrazok.KartickaNazov;
        const TKarticka& druh = *obrazok.KartickaDruh;
        Kresli(nazov.X, nazov.Y, nazov.Meno == obrazok.Nazov);
        Kresli(druh.X, druh.Y, druh.Typ == obrazok.Druh);
    }
}
