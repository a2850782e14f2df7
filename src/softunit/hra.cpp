// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hra.h"

#include "platno.h"

#include <algorithm>

namespace {

// Name cards are picked up in the band above the pictures.
constexpr std::int32_t HranicaPasaNazvov = 120;

}  // namespace

THra::THra(TCanvas& C) : G(&C) {}

THra::~THra() = default;

void THra::KlinutieMysi(std::int32_t X, std::int32_t Y)
{
    if (KliknutaKarta)
        return;

    // The last hit in list order wins when cards overlap.
    TKarticka* zasiahnuta = nullptr;
    if (Y < HranicaPasaNazvov) {
        for (std::size_t i = 0; i < PocetNazvovVHre(); ++i)
            if (PoleNazvov[i] && PoleNazvov[i]->KliknuteVRozsahu(X, Y))
                zasiahnuta = PoleNazvov[i].get();
    } else {
        for (const auto& druh : PoleDruhov)
            if (druh->KliknuteVRozsahu(X, Y))
                zasiahnuta = druh.get();
    }
    if (!zasiahnuta)
        return;

    TTahanaKarta tahana = zasiahnuta->DajTahatelnyObjekt();
    if (tahana.Vlastnena)
        kopieDruhov_.push_back(std::move(tahana.Vlastnena));
    KliknutaKarta = tahana.Karta;
}

void THra::TahanieMysi(std::int32_t X, std::int32_t Y)
{
    if (!KliknutaKarta)
        return;
    KliknutaKarta->Premiestni(X, Y);
    Nakresli();
}

void THra::PustiMys(std::int32_t X, std::int32_t Y)
{
    if (KliknutaKarta) {
        bool prijata = false;
        for (std::size_t i = 0; i < PocetObrazkovVHre() && !prijata; ++i)
            prijata = Obrazky[i].Vloz(*KliknutaKarta);
        if (!prijata) {
            KliknutaKarta->Reset();
            UvolniKopiu(KliknutaKarta);
        }
        KliknutaKarta = nullptr;
    } else {
        NajdiKliknutuUlozenuKartuAResetni(X, Y);
    }
    Nakresli();
}

bool THra::NajdiKliknutuUlozenuKartuAResetni(std::int32_t X, std::int32_t Y)
{
    // Strict on all edges, unlike a card in the row or palette.
    const auto vnutri = [X, Y](const TKarticka& k) {
        const std::int64_t x = k.X;
        const std::int64_t y = k.Y;
        return x < X && X < x + Sirka && y < Y && Y < y + VyskaKarty;
    };

    bool zvesena = false;
    for (std::size_t i = 0; i < PocetObrazkovVHre(); ++i) {
        TPicture& obrazok = Obrazky[i];
        if (obrazok.KartickaDruh && vnutri(*obrazok.KartickaDruh)) {
            TKarticka* karta = std::exchange(obrazok.KartickaDruh, nullptr);
            karta->Reset();
            UvolniKopiu(karta);
            zvesena = true;
        } else if (obrazok.KartickaNazov && vnutri(*obrazok.KartickaNazov)) {
            std::exchange(obrazok.KartickaNazov, nullptr)->Reset();
            zvesena = true;
        }
    }
    return zvesena;
}

void THra::Kresli(std::int32_t X, std::int32_t Y, bool Spravnost)
{
    G->NakresliObrazok(X + 50, Y, Spravnost ? Ok : Zle);
}

void THra::UvolniKopiu(const TKarticka* karta)
{
    std::erase_if(kopieDruhov_, [karta](const auto& kopia) { return kopia.get() == karta; });
}

void THra::ZahodKopie()
{
    KliknutaKarta = nullptr;
    for (TPicture& obrazok : Obrazky) {
        obrazok.KartickaNazov = nullptr;
        obrazok.KartickaDruh = nullptr;
    }
    kopieDruhov_.clear();
}
