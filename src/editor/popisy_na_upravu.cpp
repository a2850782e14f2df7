// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "popisy_na_upravu.h"

#include <algorithm>

namespace {

std::size_t Cast(TCastPopisov cast)
{
    return static_cast<std::size_t>(cast);
}

// The record `i` written in canonical form from now on: its bytes kept as
// written go.
void BezSurovehoZaznamu(TNacitane<TZaznamPopisu>& popisy, std::size_t i)
{
    auto& kusy = popisy.Surove;
    kusy.erase(std::remove_if(kusy.begin(), kusy.end(),
                              [i](const TSurovyKus& k) { return k.JeZaznam && k.Pred == i; }),
               kusy.end());
}

}  // namespace

std::optional<std::size_t> NajdiPopis(const TNacitane<TZaznamPopisu>& popisy, TCastPopisov cast, std::int32_t cislo)
{
    for (std::size_t i = 0; i < popisy.Zaznamy.size(); ++i)
        if (popisy.Zaznamy[i].Cast == cast && popisy.Zaznamy[i].Cislo == cislo)
            return i;
    return std::nullopt;
}

TNacitane<TZaznamPopisu> SPopisom(TNacitane<TZaznamPopisu> popisy, TCastPopisov cast, std::int32_t cislo,
                                  const std::string& popisVSubore)
{
    auto& zaznamy = popisy.Zaznamy;
    auto& kusy = popisy.Surove;
    if (const auto i = NajdiPopis(popisy, cast, cislo)) {
        BezSurovehoZaznamu(popisy, *i);
        if (!popisVSubore.empty()) {
            zaznamy[*i].Popis = popisVSubore;
            return popisy;
        }
        zaznamy.erase(zaznamy.begin() + static_cast<std::ptrdiff_t>(*i));
        for (TSurovyKus& k : kusy)
            if (k.Pred > *i)
                --k.Pred;
        return popisy;
    }
    if (popisVSubore.empty())
        return popisy;
    // After the last record of its part; the pictures' part before every connector.
    std::size_t kam = cast == TCastPopisov::Obrazky ? 0 : zaznamy.size();
    for (std::size_t i = 0; i < zaznamy.size(); ++i)
        if (zaznamy[i].Cast == cast)
            kam = i + 1;
    // What stands before the records after it still does; what ends the
    // part before it stays before it.
    for (TSurovyKus& k : kusy)
        if (k.Pred > kam || (k.Pred == kam && (k.Skupina > Cast(cast) || k.JeZaznam)))
            ++k.Pred;
    TZaznamPopisu zaznam;
    zaznam.Cast = cast;
    zaznam.Cislo = cislo;
    zaznam.Popis = popisVSubore;
    zaznamy.insert(zaznamy.begin() + static_cast<std::ptrdiff_t>(kam), std::move(zaznam));
    return popisy;
}

TNacitane<TZaznamPopisu> SKusomAkoZaznamom(TNacitane<TZaznamPopisu> popisy, std::size_t index, TZaznamPopisu zaznam)
{
    auto& kusy = popisy.Surove;
    const std::size_t kam = kusy[index].Pred;
    zaznam.Cast = static_cast<TCastPopisov>(kusy[index].Skupina);
    kusy.erase(kusy.begin() + static_cast<std::ptrdiff_t>(index));
    // The pieces after it in the file come after the record now.
    for (std::size_t k = index; k < kusy.size(); ++k)
        if (kusy[k].Pred >= kam)
            ++kusy[k].Pred;
    popisy.Zaznamy.insert(popisy.Zaznamy.begin() + static_cast<std::ptrdiff_t>(kam), std::move(zaznam));
    return popisy;
}
