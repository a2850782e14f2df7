// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "hra.h"
#include "obsah_hry.h"
#include "picture.h"
#include "platno.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct TObsahHry1;

// What "Potvrď" finds on one picture in play.
struct THodnotenieObrazka {
    bool Nazov = false;  // the name card on it names its device
    bool Druh = false;   // the kind card on it is its device's kind
    bool operator==(const THodnotenieObrazka&) const = default;
};

// What "Potvrď" finds in game 1: each picture in play, left to right; none
// while a picture lacks a card.
struct THodnotenieHry1 {
    std::optional<std::array<THodnotenieObrazka, PocetObrazkov>> Obrazky;

    // Ten answers, two on each picture; none while a picture lacks a card.
    std::optional<TVysledok> Vysledok() const;
    bool operator==(const THodnotenieHry1&) const = default;
};

// Game 1, "1.hra: Vstup-Vystup": five device pictures in a row, their names
// shuffled above them and the palette of kinds below; the pupil drags a
// name and a kind onto every picture.
class THvstup final : public THra {
public:
    // Made of the content as it is: throws EChyba, the first of the
    // content's faults (obsah.Chyby(), what the content checker tells as
    // this game's first error), when it has any.
    THvstup(TCanvas& C, const TObsahHry1& obsah);

    // Ohodnot, then NakresliZnacky: ten marks (a name and a kind on each
    // picture); none, and nothing drawn, while a picture lacks a card.
    std::optional<TVysledok> KoniecHry(const TOdpovede& odpovede) override;
    // The cards on the pictures judged, without drawing anything.
    THodnotenieHry1 Ohodnot() const;
    // A mark beside every card on the pictures, right or wrong as
    // `hodnotenie` says; the surface shows them until the next redraw.
    void NakresliZnacky(const THodnotenieHry1& hodnotenie);
    // What the marks on the surface show, while they show.
    const THodnotenieHry1& Hodnotenie() const { return hodnotenie_; }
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

    // The steps of the mouse protocol on their own, so that the keyboard and
    // the two-click play move cards by the very same rules.
    // Picks up the card (a palette card hands out a copy) unless one is held.
    void Zdvihni(TKarticka& karta);
    // Moves the held card's corner to (X, Y); the scene is not redrawn.
    void PresunTahanu(std::int32_t X, std::int32_t Y);
    // Offers the held card to the pictures in order; refused, it goes home.
    void Poloz();
    // Sends the held card home; a copy is released.
    void VratDomov();
    // Takes the kind card off picture i, or its name card when it holds no
    // kind card; true when a card was taken off.
    bool ZvesKartu(std::size_t i);
    // The card of the row or the palette the held card came from.
    const TKarticka* Zdroj() const { return kliknutaKarta_ ? zdroj_ : nullptr; }

    std::string Popis() const override;
    // The cards on picture i in words ("názov Myš, bez druhu"), after
    // "Potvrď" each with whether it is right, while the marks show.
    std::string KartyObrazka(std::size_t i) const;

    // The pictures (the first five are in play), the palette of kinds and
    // the card being dragged, if any.
    const std::vector<TPicture>& Obrazky() const { return obrazky_; }
    const std::vector<std::unique_ptr<TKarticka>>& PoleDruhov() const { return poleDruhov_; }
    const TKarticka* KliknutaKarta() const { return kliknutaKarta_; }
    // Whether a name card lies in its place in the row (neither held nor
    // on a picture).
    bool JeVRade(const TKarticka& nazov) const;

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
    bool VsetkoPolozene() const;  // every picture in play holds a name and a kind
    void UvolniKopiu(const TKarticka* karta);
    void ZvesDruh(TPicture& obrazok);
    void ZvesNazov(TPicture& obrazok);

    std::vector<TPicture> obrazky_;
    std::vector<std::unique_ptr<TKarticka>> poleDruhov_;
    // The kind-card copies handed out by the palette: the one being dragged
    // and those lying on pictures. A copy that is refused or taken off is
    // released at once.
    std::vector<std::unique_ptr<TKarticka>> kopieDruhov_;
    TKarticka* kliknutaKarta_ = nullptr;
    TKarticka* zdroj_ = nullptr;
    // Forgotten as soon as a card is put on or taken off a picture: it
    // tells of the cards as they lay.
    THodnotenieHry1 hodnotenie_;
};
