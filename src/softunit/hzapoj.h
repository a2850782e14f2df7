// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "hra.h"

class TEditPole;
class TPopis;
class TRadioSkupina;

// Game 2, "2.hra: Zapájanie zariadení": the computer with six numbered
// connectors and six different devices; the pupil types the connector of
// each device into the edit box under it and answers which number a named
// connector has.
class THzapoj final : public THra {
public:
    // Reads "pc.png", "hra2.txt", "hra3.txt" and the two marks; throws
    // EChyba on the first fault.
    explicit THzapoj(TCanvas& C);

    void KoniecHry() override;
    void SpustiHru() override;
    void Nakresli() override;
    void Zamiesaj() override;

    void PridajEdit(TEditPole& NovyEdit, bool Visible);
    void NastavOtazku(TPopis& Lab, TRadioSkupina& Rad);
    void NahradOpakujuce();
    bool HladajDalsiTyp(const std::string& Co, std::int32_t Typ) const;

    std::vector<TEditPole*> Edity;  // not owned; one per shown device, in order
    std::int32_t Odpoved = 0;       // the chosen radio item + 1, 0 for none
    std::int32_t Otazka = 0;        // index of the connector asked about
    TRadioSkupina* Radio = nullptr;

    static constexpr std::size_t PocetZobrazenych = 6;
};
