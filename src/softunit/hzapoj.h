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

struct TObsahHry2;

// What "Potvrď" finds in game 2.
struct THodnotenieHry2 {
    // The connector typed under each shown device card.
    std::array<bool, PocetZariadeni> Zariadenia{};
    // The number chosen for the connector the question names.
    bool Otazka = false;

    // Seven answers: the six devices and the question.
    TVysledok Vysledok() const;
    bool operator==(const THodnotenieHry2&) const = default;
};

// A round chosen beforehand, to try a content: the first six devices of the
// content, in its order, and the question about connector `Otazka` (its
// index, from 0), where a round would draw them at random.
struct TPevneKoloHry2 {
    std::int32_t Otazka = 0;
};

// Game 2, "2.hra: Zapájanie zariadení": the computer with six numbered
// connectors and six different devices; the pupil types the connector of
// each device into the box under it and answers which number a named
// connector has. The boxes and the question belong to the window: the game
// tells it where the boxes go and what the question says, and is handed
// the answers.
class THzapoj final : public THra {
public:
    // Made of the content as it is: throws EChyba, the first of the
    // content's faults (obsah.Chyby(), what the content checker tells as
    // this game's first error), when it has any.
    THzapoj(TCanvas& C, const TObsahHry2& obsah);

    // Redraws the scene, so that only the marks of these answers show, then
    // Ohodnot and NakresliZnacky: seven marks.
    std::optional<TVysledok> KoniecHry(const TOdpovede& odpovede) override;
    // The answers judged against the shown cards and the question, without
    // drawing anything.
    THodnotenieHry2 Ohodnot(const TOdpovede& odpovede) const;
    // A mark beside every shown device and beside the question, right or
    // wrong as `hodnotenie` says; the surface shows them until the next
    // redraw.
    void NakresliZnacky(const THodnotenieHry2& hodnotenie);
    // What the marks on the surface show, while they show.
    const THodnotenieHry2& Hodnotenie() const { return hodnotenie_; }
    void SpustiHru() override;
    void Nakresli() override;
    void Zamiesaj() override;

    void NahradOpakujuce();
    bool HladajDalsiTyp(const std::string& Co, std::int32_t Typ) const;

    // Picks the connector the question asks about.
    void NastavOtazku();
    std::string TextOtazky() const;
    // The question the game asks about the connector named `konektor`, as
    // its file gives the name (the blank after its number included).
    static std::string TextOtazky(const std::string& konektor);

    // Every round from now on is `kolo` (none: drawn at random again). A
    // question index past the connectors is drawn at random still; of two
    // devices of one name among the first six, the later is replaced as in
    // any round.
    void NastavPevneKolo(std::optional<TPevneKoloHry2> kolo) { pevneKolo_ = kolo; }

    std::string Popis() const override;

    // Where the i-th shown device card lies on the surface, and the answer
    // box under it (surface pixels).
    static QPoint MiestoKarty(std::size_t i);
    static QRect MiestoOdpovede(std::size_t i);

    const std::array<std::unique_ptr<TKarticka>, PocetKonektorov>& PoleKablov() const { return poleKablov_; }
    std::int32_t Otazka() const { return otazka_; }    // index of the connector asked about
    std::int32_t Odpoved() const { return odpoved_; }  // the chosen item + 1, 0 for none, after KoniecHry

    // What each connector of the computer looks like (by its number from
    // 1), in words for a pupil who cannot see the picture; it must not name
    // the connector. Empty while the content describes none.
    std::array<std::string, PocetKonektorov> PopisyKonektorov;

private:
    std::array<std::unique_ptr<TKarticka>, PocetKonektorov> poleKablov_;
    QImage pc_;
    std::int32_t otazka_ = 0;
    std::int32_t odpoved_ = 0;
    THodnotenieHry2 hodnotenie_;
    std::optional<TPevneKoloHry2> pevneKolo_;
};
