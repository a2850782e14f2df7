// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nahodne.h"

#include <ctime>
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
    timespec cas{};
    clock_gettime(CLOCK_BOOTTIME, &cas);
    const auto ms = static_cast<std::uint64_t>(cas.tv_sec) * 1000u + static_cast<std::uint64_t>(cas.tv_nsec) / 1000000u;
    return static_cast<std::uint32_t>(ms);
}
