// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "karticka.h"

#include "platno.h"

#include <algorithm>
#include <climits>

TKarticka::TKarticka(std::string M, std::int32_t XX, std::int32_t YY, TCanvas& C, std::int32_t I)
    : G(&C), Meno(std::move(M)), X(XX), Y(YY), Typ(I), PovX(XX), PovY(YY)
{
}

TKarticka::~TKarticka() = default;

void TKarticka::Premiestni(std::int32_t XX, std::int32_t YY)
{
    X = XX;
    Y = YY;
}

void TKarticka::Reset()
{
    X = PovX;
    Y = PovY;
}

bool TKarticka::KliknuteVRozsahu(std::int32_t XX, std::int32_t YY) const
{
    const std::int64_t x = X;
    const std::int64_t y = Y;
    return x <= XX && XX <= x + SirkaKarty && y <= YY && YY <= y + VyskaKarty;
}

namespace {

// A card dragged far past the surface must not overflow its edges.
std::int32_t Posunute(std::int32_t a, std::int32_t o)
{
    const std::int64_t s = std::int64_t{a} + o;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(s, INT32_MIN, INT32_MAX));
}

}  // namespace

void TKarticka::NakresliSFarbou(QColor farba) const
{
    G->NastavFarbuStetca(farba);
    G->VyplnObdlznik(X, Y, Posunute(X, SirkaKarty + 10), Posunute(Y, VyskaKarty));
    G->NapisText(Posunute(X, 5), Posunute(Y, 5), Meno);
}

void TKartickaNazov::NakresliKart() const
{
    NakresliSFarbou(QColor(0x00, 0xFF, 0xFF));
}

TTahanaKarta TKartickaNazov::DajTahatelnyObjekt()
{
    return {this, nullptr};
}

void TKartickaDruh::NakresliKart() const
{
    NakresliSFarbou(QColor(0xFF, 0xFF, 0x00));
}

TTahanaKarta TKartickaDruh::DajTahatelnyObjekt()
{
    auto kopia = std::make_unique<TKartickaDruh>(Meno, X, Y, *G, Typ);
    TKarticka* karta = kopia.get();
    return {karta, std::move(kopia)};
}
