// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chyba.h"

namespace {

std::string Miesto(const std::string& subor, int riadok, const std::string& podrobnost)
{
    if (subor.empty())
        return podrobnost;
    std::string text = subor;
    if (riadok > 0)
        text += ", line " + std::to_string(riadok);
    if (!podrobnost.empty())
        text += ": " + podrobnost;
    return text;
}

std::string CelyText(const std::string& sprava, const std::string& miesto)
{
    return miesto.empty() ? sprava : sprava + "\n" + miesto;
}

}  // namespace

EChyba::EChyba(std::string sprava, std::string subor, int riadok, std::string podrobnost)
    : std::runtime_error(CelyText(sprava, ::Miesto(subor, riadok, podrobnost))),
      sprava_(std::move(sprava)),
      subor_(std::move(subor)),
      riadok_(riadok),
      podrobnost_(std::move(podrobnost))
{
}

std::string EChyba::Miesto() const
{
    return ::Miesto(subor_, riadok_, podrobnost_);
}
