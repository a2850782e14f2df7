// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The program's one random generator (MT19937), seeded once at start.
void Randomize(std::uint32_t seed);

// An integer in 0 ... n-1 (0 when n is 0 or less), from one 32-bit output u
// as floor(u * n / 2^32).
std::int32_t Random(std::int32_t n);

// Milliseconds of a steady clock (since the system started on most
// systems), the seed at start-up.
std::uint32_t MilisekundOdStartuSystemu();
