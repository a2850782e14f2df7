// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "skupiny_hry2.h"

#include "obsah_hry.h"

#include <algorithm>

namespace {

bool JeKonektor(std::int32_t cislo)
{
    return cislo >= 1 && cislo <= static_cast<std::int32_t>(PocetKonektorov);
}

// A group the teacher cannot see is not written into: one whose number
// line could not be read.
std::optional<std::size_t> PoslednaSkupina(const TSkupinyHry2& s, int konektor)
{
    for (std::size_t i = s.Skupiny.size(); i-- > 0;)
        if (s.Skupiny[i].Konektor == konektor && !s.Skupiny[i].Chyba && s.Skupiny[i].Surovy.empty())
            return i;
    return std::nullopt;
}

bool PrazdnaSkupina(const TSkupinyHry2& s, std::size_t skupina)
{
    const TSkupinaZariadeni& g = s.Skupiny[skupina];
    if (!g.Surovy.empty() || !g.Poznamka.empty() || g.Chyba)
        return false;
    const auto vSkupine = [skupina](const auto& x) { return x.Skupina == skupina; };
    return std::none_of(s.Zaznamy.begin(), s.Zaznamy.end(), vSkupine) &&
           std::none_of(s.Surove.begin(), s.Surove.end(), vSkupine);
}

}  // namespace

int KonektorZariadenia(const TZaznamZariadenia& zaznam)
{
    return JeKonektor(zaznam.Konektor) ? zaznam.Konektor : 0;
}

std::vector<std::size_t> ZariadeniaKonektora(const TSkupinyHry2& skupiny, int konektor)
{
    std::vector<std::size_t> indexy;
    for (std::size_t i = 0; i < skupiny.Zaznamy.size(); ++i)
        // The devices past the most groups a file keeps are in its rest, not shown.
        if (skupiny.Zaznamy[i].Skupina < skupiny.Skupiny.size() && KonektorZariadenia(skupiny.Zaznamy[i]) == konektor)
            indexy.push_back(i);
    return indexy;
}

bool PridajZariadenia(TSkupinyHry2& s, int konektor, const std::vector<std::string>& mena)
{
    if (mena.empty())
        return true;
    std::optional<std::size_t> skupina = PoslednaSkupina(s, konektor);
    if (!skupina) {
        // A new group would stand before the rest of a file too long to keep.
        if (!s.Zvysok.empty() || s.Skupiny.size() >= MaxPocetZariadeni)
            return false;
        TSkupinaZariadeni nova;
        nova.Konektor = konektor;
        s.Skupiny.push_back(nova);
        skupina = s.Skupiny.size() - 1;
    }
    const std::size_t g = *skupina;
    // After the group's last device; in a group of none, before the next group's first.
    const auto za = std::find_if(s.Zaznamy.begin(), s.Zaznamy.end(),
                                 [g](const TZaznamZariadenia& z) { return z.Skupina > g; });
    const auto miesto = static_cast<std::size_t>(za - s.Zaznamy.begin());
    std::vector<TZaznamZariadenia> nove;
    for (const std::string& meno : mena) {
        TZaznamZariadenia z;
        z.Konektor = konektor;
        z.Nazov = meno;
        z.RiadokKonektora = s.Skupiny[g].Riadok;
        z.Skupina = g;
        nove.push_back(std::move(z));
    }
    s.Zaznamy.insert(s.Zaznamy.begin() + static_cast<std::ptrdiff_t>(miesto), nove.begin(), nove.end());
    // The lines kept as written at the group's end stay before the new ones.
    for (TSurovyKus& kus : s.Surove)
        if (kus.Skupina > g)
            kus.Pred += nove.size();
    return true;
}

void OdstranZariadenie(TSkupinyHry2& s, std::size_t index)
{
    if (index >= s.Zaznamy.size())
        return;
    const std::size_t g = s.Zaznamy[index].Skupina;
    s.Zaznamy.erase(s.Zaznamy.begin() + static_cast<std::ptrdiff_t>(index));
    for (TSurovyKus& kus : s.Surove)
        if (kus.Pred > index)
            --kus.Pred;
    if (g >= s.Skupiny.size() || !PrazdnaSkupina(s, g))
        return;
    s.Skupiny.erase(s.Skupiny.begin() + static_cast<std::ptrdiff_t>(g));
    for (TZaznamZariadenia& z : s.Zaznamy)
        if (z.Skupina > g)
            --z.Skupina;
    for (TSurovyKus& kus : s.Surove)
        if (kus.Skupina > g)
            --kus.Skupina;
}

void PremenujZariadenie(TSkupinyHry2& s, std::size_t index, const std::string& nazov)
{
    if (index < s.Zaznamy.size())
        s.Zaznamy[index].Nazov = nazov;
}

bool PresunZariadenie(TSkupinyHry2& s, std::size_t index, int konektor)
{
    if (index >= s.Zaznamy.size())
        return false;
    const std::string nazov = s.Zaznamy[index].Nazov;
    TSkupinyHry2 novy = s;
    OdstranZariadenie(novy, index);
    if (!PridajZariadenia(novy, konektor, {nazov}))
        return false;
    s = std::move(novy);
    return true;
}
