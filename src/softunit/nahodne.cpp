// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nahodne.h"

#include <chrono>
#include <random>

namespace {

std::mt19937& Generator()
{
    static std::mt19937 generator;
    return generator;
}

}  // namespace

void Randomize(std::uint32_t seed)
{
    Generator().seed(seed);
}

std::int32_t Random(std::int32_t n)
{
    // One output is taken whatever n is, so the sequence does not depend on it.
    const std::uint64_t u = static_cast<std::uint32_t>(Generator()());
    if (n <= 0)
        return 0;
    return static_cast<std::int32_t>((u * static_cast<std::uint64_t>(n)) >> 32);
}

std::uint32_t MilisekundOdStartuSystemu()
{
    // The steady clock counts from an arbitrary start on every system (on
    // most, the boot); only the low 32 bits of its milliseconds seed the game.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(ms.count());
}
