// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The descriptions of popisy.txt changed one at a time, as the reader keeps
// the file: records of both parts in file order, the pieces kept as written
// before the record they precede (TSurovyKus::Pred) and in their part
// (TSurovyKus::Skupina). Each function gives the file changed and keeps every
// piece where it stood.

#include "datove_subory.h"

#include <cstdint>
#include <optional>
#include <string>

// The index of the first description of `cislo` in the part `cast`.
std::optional<std::size_t> NajdiPopis(const TNacitane<TZaznamPopisu>& popisy, TCastPopisov cast,
                                      std::int32_t cislo);

// The description of `cislo` set to `popisVSubore` (with its separating
// blank): its first record changed, or a record added at the end of its
// part; an empty `popisVSubore` removes that first record.
TNacitane<TZaznamPopisu> SPopisom(TNacitane<TZaznamPopisu> popisy, TCastPopisov cast, std::int32_t cislo,
                                  const std::string& popisVSubore);

// The piece `index` of Surove, read as one description of its part now,
// made that record in its place.
TNacitane<TZaznamPopisu> SKusomAkoZaznamom(TNacitane<TZaznamPopisu> popisy, std::size_t index,
                                           TZaznamPopisu zaznam);
