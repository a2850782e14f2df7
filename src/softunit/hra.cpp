// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hra.h"

#include "platno.h"

// What the games share is kept here: the canvas is held by pointer, so it must outlive the game,
// and the mouse handlers do nothing unless a game overrides them.
THra::THra(TCanvas& C) : G(&C) {}

THra::~THra() = default;

void THra::KlinutieMysi(std::int32_t, std::int32_t) {}

void THra::TahanieMysi(std::int32_t, std::int32_t) {}

void THra::PustiMys(std::int32_t, std::int32_t) {}

void THra::Kresli(std::int32_t X, std::int32_t Y, bool Spravnost)
{
    G->NakresliObrazok(X + 50, Y, Spravnost ? Ok : Zle);
}

std::string BezOkrajovychMedzier(std::string_view text)
{
    const auto zaciatok = text.find_first_not_of(" \t");
    if (zaciatok == std::string_view::npos)
        return {};
    const auto koniec = text.find_last_not_of(" \t");
    // Both ends are inclusive, hence the + 1: " PC 2" with a tab after it keeps indexes 1 to 4,
    // four characters.
    return std::string(text.substr(zaciatok, koniec - zaciatok + 1));
}
