// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "hra.h"

// Game 1, "1.hra: Vstup-Vystup": five device pictures in a row, their names
// shuffled above them and the palette of kinds below; the pupil drags a
// name and a kind onto every picture.
class THvstup final : public THra {
public:
    // Reads "hra.txt" (loading every record's picture), "hra1.txt" and the
    // two marks; throws EChyba on the first fault.
    explicit THvstup(TCanvas& C);

    void KoniecHry() override;
    void SpustiHru() override;
    void Nakresli() override;
    void Zamiesaj() override;
    void InitKariet();
};
