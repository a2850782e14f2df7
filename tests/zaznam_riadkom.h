// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A record of a data file as one line of text, so that a failed comparison
// shows the whole record: the readers' tests and the fuzz target write them
// so. No Qt: the fuzz target is built without it.
//   picture  "number|kind|name|line"
//   name     "number|name|line"             (a kind, a connector)
//   device   "connector|name|line|line of the connector"
//   description "picture|number|description|line" ("connector|..." after the ";")

#include "datove_subory.h"

#include <string>
#include <vector>

inline std::string RiadokZaznamu(const TZaznamObrazka& z)
{
    return std::to_string(z.Cislo) + '|' + std::to_string(z.Druh) + '|' + z.Nazov + '|' + std::to_string(z.Riadok);
}

inline std::string RiadokZaznamu(const TZaznamMena& z)
{
    return std::to_string(z.Cislo) + '|' + z.Nazov + '|' + std::to_string(z.Riadok);
}

inline std::string RiadokZaznamu(const TZaznamZariadenia& z)
{
    return std::to_string(z.Konektor) + '|' + z.Nazov + '|' + std::to_string(z.Riadok) + '|' +
           std::to_string(z.RiadokKonektora);
}

inline std::string RiadokZaznamu(const TZaznamPopisu& z)
{
    return std::string(z.Cast == TCastPopisov::Obrazky ? "picture|" : "connector|") + std::to_string(z.Cislo) + '|' +
           z.Popis + '|' + std::to_string(z.Riadok);
}

template <typename TZaznam>
std::vector<std::string> RiadkyZaznamov(const std::vector<TZaznam>& zaznamy)
{
    std::vector<std::string> riadky;
    riadky.reserve(zaznamy.size());
    for (const TZaznam& z : zaznamy)
        riadky.push_back(RiadokZaznamu(z));
    return riadky;
}
