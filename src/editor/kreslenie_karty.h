// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "karticka.h"
#include "platno.h"

#include <QPoint>
#include <QSize>

#include <string>

class QPainter;

// Draws a name card (cyan) or a kind card (yellow) as the game draws it: by
// the game's own card on a canvas of its own, in the cards' font, a name too
// wide set smaller or cut with "…" (TextKarty), at the resolution of the
// painter's device. So the teacher sees a name as the pupils will.
class TKresliacKariet {
public:
    // The card as drawn: its text's room and its edges.
    static constexpr QSize Velkost{SirkaKarty + 10, VyskaKarty};

    // `text` as the data file holds it (with the blank after the number).
    void Nakresli(QPainter& maliar, QPoint kde, const std::string& text, EKarta druh);

private:
    TCanvas platno_;
};
