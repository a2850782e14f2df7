// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Devices added at once: a list pasted from a spreadsheet is one step, so
// one Undo takes all of it back.

#include "model_editora.h"

#include "prikazy_editora.h"
#include "stav_modelu.h"
#include "zapis_suborov.h"

#include <algorithm>
#include <memory>

std::variant<int, EChyba> TModelEditora::PridajZariadenia(int riadok, const std::vector<TNoveZariadenie>& zariadenia)
{
    if (auto chyba = ChybaUpravy(ESubor::Obrazky))
        return *chyba;
    riadok = std::clamp(riadok, 0, PocetZariadeni());
    if (zariadenia.empty())
        return riadok;
    if (static_cast<std::size_t>(PocetZariadeni()) + zariadenia.size() > MaxPocetZaznamov)
        return EChyba(TDruhChyby::PrilisVelaZaznamov, SuborObrazkov, 0, {}, static_cast<int>(MaxPocetZaznamov));
    const std::int32_t prvyDruh = PocetDruhov() > 0 ? Druh(0).Cislo : 1;
    // Every name is checked before anything is added: all or nothing.
    std::vector<TZariadenie> nove;
    nove.reserve(zariadenia.size());
    std::int32_t cislo = s_->obsah.DalsieCisloObrazka;
    for (const TNoveZariadenie& zariadenie : zariadenia) {
        TZariadenie z;
        z.Nazov = MenoDoSuboru(zariadenie.Meno.toStdString());
        if (auto chyba = ChybaMena(SuborObrazkov, z.Nazov))
            return *chyba;
        z.Druh = zariadenie.Druh.value_or(prvyDruh);
        z.Obrazok = cislo++;
        nove.push_back(std::move(z));
    }
    s_->obsah.DalsieCisloObrazka = cislo;
    const int pocet = static_cast<int>(nove.size());
    auto prikaz = std::make_unique<TPrikazSkupiny>(*this, tr("Add %n device(s)", nullptr, pocet));
    const std::size_t i = s_->Polozka(ESubor::Obrazky, riadok);
    for (std::size_t k = 0; k < nove.size(); ++k)
        new TPrikazPolozky<TZariadenie>(*this, QString(), ESubor::Obrazky, i + k, std::nullopt,
                                        TPolozka<TZariadenie>{std::move(nove[k]), {}}, std::nullopt, prikaz.get());
    s_->zasobnik.push(prikaz.release());
    return riadok;
}
