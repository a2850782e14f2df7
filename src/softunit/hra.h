// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "karticka.h"
#include "obsah_hry.h"

#include <QImage>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TCanvas;

// What the pupil answered outside the drawing surface: the texts of the six
// edit boxes and the chosen item of the radio group (-1 for none). Game 2
// evaluates them; game 1 is answered on the surface alone.
struct TOdpovede {
    std::array<std::string, PocetZariadeni> Texty;
    int VybranaPolozka = -1;
};

// What "Potvrď" found: how many of the pupil's answers are right, out of
// how many were marked. The window puts it into words.
struct TVysledok {
    int Spravne = 0;
    int Celkom = 0;
    bool operator==(const TVysledok&) const = default;
};

// A text as it is read aloud: without the blanks and tabs around it (the
// data files keep the blank that separates a name from its number).
std::string BezOkrajovychMedzier(std::string_view text);

// What both games share, and the operations the window calls on the active
// game. A game draws on the canvas it was made for and never touches a
// control of the window.
class THra {
public:
    explicit THra(TCanvas& C);
    virtual ~THra();
    THra(const THra&) = delete;
    THra& operator=(const THra&) = delete;

    // "Potvrď": evaluates the answers, then draws their marks, each its own
    // step of the game (Ohodnot, NakresliZnacky). None when there is nothing
    // to evaluate yet (game 1 with a picture lacking a card draws nothing).
    virtual std::optional<TVysledok> KoniecHry(const TOdpovede& odpovede) = 0;
    virtual void SpustiHru() = 0;                            // shuffle, lay out, draw
    virtual void Nakresli() = 0;                             // redraw the whole scene
    virtual void Zamiesaj() = 0;                             // shuffle and lay out

    // Whether the pupil plays with the mouse on the surface; only then does
    // the window pass the mouse on.
    virtual bool HraSaMysou() const { return false; }
    virtual void KlinutieMysi(std::int32_t X, std::int32_t Y);
    virtual void TahanieMysi(std::int32_t X, std::int32_t Y);
    virtual void PustiMys(std::int32_t X, std::int32_t Y);

    // Whether the surface still shows what the last "Potvrď" found: no
    // redraw of the scene since has taken its marks away.
    bool Ohodnotene() const { return ohodnotene_; }

    // What lies where on the surface, in words, for a screen reader.
    virtual std::string Popis() const = 0;

    const std::vector<std::unique_ptr<TKarticka>>& PoleNazvov() const { return poleNazvov_; }

protected:
    // A right or wrong mark at (X + 50, Y).
    void Kresli(std::int32_t X, std::int32_t Y, bool Spravnost);

    TCanvas* G;
    std::vector<std::unique_ptr<TKarticka>> poleNazvov_;
    QImage Zle;
    QImage Ok;
    bool ohodnotene_ = false;
};
