// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "karticka.h"
#include "picture.h"

#include <QImage>

#include <array>
#include <memory>
#include <vector>

class TCanvas;

// What both games share: the things a game shows, and the mouse protocol of
// dragging cards onto pictures. The window drives the active game through
// these operations; the state is public so a game can be inspected as a
// board is.
class THra {
public:
    explicit THra(TCanvas& C);
    virtual ~THra();
    THra(const THra&) = delete;
    THra& operator=(const THra&) = delete;

    virtual void KoniecHry() = 0;  // evaluate and draw the marks
    virtual void SpustiHru() = 0;  // shuffle, lay out, draw
    virtual void Nakresli() = 0;   // redraw the whole scene
    virtual void Zamiesaj() = 0;   // shuffle and lay out

    void KlinutieMysi(std::int32_t X, std::int32_t Y);
    void TahanieMysi(std::int32_t X, std::int32_t Y);
    void PustiMys(std::int32_t X, std::int32_t Y);
    // Takes a placed card off its picture when (X, Y) lies strictly inside
    // it; true when a card was taken off.
    bool NajdiKliknutuUlozenuKartuAResetni(std::int32_t X, std::int32_t Y);

    TCanvas* G;
    std::vector<TPicture> Obrazky;
    std::vector<std::unique_ptr<TKarticka>> PoleNazvov;
    std::vector<std::unique_ptr<TKarticka>> PoleDruhov;
    std::array<std::unique_ptr<TKarticka>, 6> PoleKablov;
    TKarticka* KliknutaKarta = nullptr;
    QImage Zle;
    QImage Ok;
    QImage Pc;

    // The kind-card copies handed out by the palette: the one being dragged
    // and those lying on pictures. A copy that is refused or taken off is
    // released at once.
    const std::vector<std::unique_ptr<TKarticka>>& KopieDruhov() const { return kopieDruhov_; }

protected:
    // The mouse works with the first five pictures and name cards only.
    static constexpr std::size_t PocetVHre = 5;
    std::size_t PocetObrazkovVHre() const { return std::min(Obrazky.size(), PocetVHre); }
    std::size_t PocetNazvovVHre() const { return std::min(PoleNazvov.size(), PocetVHre); }

    void Kresli(std::int32_t X, std::int32_t Y, bool Spravnost);
    void ZahodKopie();

private:
    void UvolniKopiu(const TKarticka* karta);

    std::vector<std::unique_ptr<TKarticka>> kopieDruhov_;
};
