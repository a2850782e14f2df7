// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A place of the drawing surface as a screen reader shows it: where it lies
// (surface pixels) and what a pupil hears of it.
struct TMiestoPlochy {
    QRect Obdlznik;
    std::string Meno;
    bool operator==(const TMiestoPlochy&) const = default;
};

// The places a game is played on, in the order the keys go over them, and
// the one the keys are on; none while no place is highlighted.
struct TMiestaPlochy {
    std::vector<TMiestoPlochy> Miesta;
    std::optional<std::size_t> Zvyraznene;
    bool operator==(const TMiestaPlochy&) const = default;
};
