// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "hra.h"
#include "obsah_hry.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// Game 2, "2.hra: Zapájanie zariadení": the computer with six numbered
// connectors and six different devices; the pupil types the connector of
// each device into the box under it and answers which number a named
// connector has. The boxes and the question belong to the window: the game
// tells it where the boxes go and what the question says, and is handed
// the answers.
class THzapoj final : public THra {
public:
    // Reads "pc.png", "hra2.txt", "hra3.txt" and the two marks; throws
    // EChyba on the first fault.
    explicit THzapoj(TCanvas& C);

    // Redraws the scene, so that only the marks of these answers show, and
    // marks the six devices and the question: seven marks.
    std::optional<TVysledok> KoniecHry(const TOdpovede& odpovede) override;
    void SpustiHru() override;
    void Nakresli() override;
    void Zamiesaj() override;

    void NahradOpakujuce();
    bool HladajDalsiTyp(const std::string& Co, std::int32_t Typ) const;

    // Picks the connector the question asks about.
    void NastavOtazku();
    std::string TextOtazky() const;

    std::string Popis() const override;

    // Where the i-th shown device card lies on the surface, and the answer
    // box under it (surface pixels).
    static QPoint MiestoKarty(std::size_t i);
    static QRect MiestoOdpovede(std::size_t i);

    const std::array<std::unique_ptr<TKarticka>, PocetKonektorov>& PoleKablov() const { return poleKablov_; }
    std::int32_t Otazka() const { return otazka_; }    // index of the connector asked about
    std::int32_t Odpoved() const { return odpoved_; }  // the chosen item + 1, 0 for none, after KoniecHry
    // What the last "Potvrď" found for each shown device and for the question.
    bool SpravneZariadenie(std::size_t i) const { return spravneZariadenia_.at(i); }
    bool SpravnaOtazka() const { return spravnaOtazka_; }

    // What each connector of the computer looks like (by its number from
    // 1), in words for a pupil who cannot see the picture; it must not name
    // the connector. Empty while the content describes none.
    std::array<std::string, PocetKonektorov> PopisyKonektorov;

private:
    std::array<std::unique_ptr<TKarticka>, PocetKonektorov> poleKablov_;
    QImage pc_;
    std::int32_t otazka_ = 0;
    std::int32_t odpoved_ = 0;
    // What the last "Potvrď" found, device by device, and the question.
    std::array<bool, PocetZariadeni> spravneZariadenia_{};
    bool spravnaOtazka_ = false;
};
