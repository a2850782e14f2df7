// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "hra.h"

#include <QString>

#include <optional>

// "z" or "zo" before a number written in digits, as the number is read
// aloud: "zo" before a numeral that begins with s, š, z or ž (štyri, šesť,
// sedem, sto, štrnásť …), "z" before the rest ("z 10", "zo 7").
QString PredlozkaZ(long long cislo);

// The line under "Potvrď": "Správne: 8 z 10", or, when game 1 still has a
// picture without its cards, the request to place them.
QString VysledokSlovami(const std::optional<TVysledok>& vysledok);
