// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "hra.h"
#include "obsah_hry.h"
#include "picture.h"
#include "platno.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// Game 1, "1.hra: Vstup-Vystup": five device pictures in a row, their names
// shuffled above them and the palette of kinds below; the pupil drags a
// name and a kind onto every picture.
class THvstup final : public THra {
public:
    // Reads "hra.txt" (loading the picture of every record), "hra1.txt"
    // and the two marks; throws EChyba on the first fault.
    explicit THvstup(TCanvas& C);

    void KoniecHry(const TOdpovede& odpovede) override;
    void SpustiHru() override;
    void Nakresli() override;
    void Zamiesaj() override;
    void InitKariet();

    // The mouse: press to pick up a card, move to drag it, release to drop
    // it onto a picture or send it home; a click takes a placed card off.
    bool HraSaMysou() const override { return true; }
    void KlinutieMysi(std::int32_t X, std::int32_t Y) override;
    void TahanieMysi(std::int32_t X, std::int32_t Y) override;
    void PustiMys(std::int32_t X, std::int32_t Y) override;
    // Takes a placed card off its picture when (X, Y) lies strictly inside
    // it; true when a card was taken off.
    bool NajdiKliknutuUlozenuKartuAResetni(std::int32_t X, std::int32_t Y);

    // The pictures (the first five are in play), the palette of kinds and
    // the card being dragged, if any.
    const std::vector<TPicture>& Obrazky() const { return obrazky_; }
    const std::vector<std::unique_ptr<TKarticka>>& PoleDruhov() const { return poleDruhov_; }
    const TKarticka* KliknutaKarta() const { return kliknutaKarta_; }

    // Where the rows lie on the surface.
    static constexpr std::int32_t RiadokNazvov = 50;
    static constexpr std::int32_t RiadokObrazkov = 120;
    static constexpr std::int32_t RiadokPalety = 400;
    static constexpr std::int32_t ZaciatokPalety = 150;
    static constexpr std::int32_t KrokKariet = SirkaKarty + 30;
    // Kind cards that lie wholly on the 800-pixel surface.
    static constexpr std::size_t DruhovNaPloche =
        static_cast<std::size_t>((TCanvas::Sirka - ZaciatokPalety - (SirkaKarty + 10)) / KrokKariet + 1);

private:
    void UvolniKopiu(const TKarticka* karta);

    std::vector<TPicture> obrazky_;
    std::vector<std::unique_ptr<TKarticka>> poleDruhov_;
    // The kind-card copies handed out by the palette: the one being dragged
    // and those lying on pictures. A copy that is refused or taken off is
    // released at once.
    std::vector<std::unique_ptr<TKarticka>> kopieDruhov_;
    TKarticka* kliknutaKarta_ = nullptr;
};
