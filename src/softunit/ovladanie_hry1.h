// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "miesta_plochy.h"

#include <QColor>
#include <QPoint>
#include <QRect>

#include <cstddef>
#include <cstdint>
#include <string>

class TCanvas;
class THvstup;
class TKarticka;

// The keys game 1 listens to; the window tells them from the keyboard.
enum class EKlaves {
    Vlavo,   // Left
    Vpravo,  // Right
    Hore,    // Up
    Dole,    // Down
    Domov,   // Home
    Vyber,   // Enter or Space: pick up, put down, take off
    Spat,    // Esc: send the held card home, forget the selection
};

// The places the keyboard moves over, in three rows: the five places of the
// name-card row, the five pictures (each with the cards placed under it),
// and the palette cards that lie on the surface.
enum class ERiadok { Nazvy, Obrazky, Paleta };

struct TMiesto {
    ERiadok Riadok = ERiadok::Nazvy;
    std::size_t Stlpec = 0;
    bool operator==(const TMiesto&) const = default;
};

// Game 1 without dragging. Keys move a highlight over the places, pick a
// card up, put it on a picture and take cards off; a short click on a card
// selects it and a click on a picture then puts it there. Every move of a
// card goes through the game's own steps, so it follows the same rules as a
// mouse drop, and the mouse is passed on to the game unchanged.
class TOvladanieHry1 {
public:
    // A frame of this colour, which no card has, and this width shows the
    // highlighted place; it lies just outside the place, over the scene.
    static constexpr QRgb FarbaZvyraznenia = qRgb(0x80, 0x00, 0xC0);
    static constexpr int HrubkaZvyraznenia = 3;
    // A press and release no farther apart than this is a click.
    static constexpr int PosunKliku = 4;
    // Where a held card is shown: its corner this far into the picture,
    // which is also where it is dropped from.
    static constexpr QPoint NadObrazkom{1, 43};

    // For a started game; shows the highlight on the first name-card place.
    TOvladanieHry1(THvstup& hra, TCanvas& C);

    void Klaves(EKlaves klaves);

    // The mouse in surface pixels, for the game's own protocol.
    void MysDole(std::int32_t X, std::int32_t Y);
    void MysPohyb(std::int32_t X, std::int32_t Y);
    void MysHore(std::int32_t X, std::int32_t Y);

    TMiesto Zvyraznene() const { return zvyraznene_; }
    bool ZvyraznenieViditelne() const { return viditelne_; }
    // The card picked up with the keys (it is the game's held card).
    const TKarticka* Drzana() const;
    // The card selected by a click, waiting for a click on a picture.
    const TKarticka* Vybrana() const { return vybrana_; }
    // How many places the row has.
    std::size_t PocetMiest(ERiadok riadok) const;
    // The rectangle the frame surrounds.
    QRect Obdlznik(TMiesto miesto) const;

    // The places row by row, each named as a pupil hears it: the card on
    // it, a picture with its cards (and whether they are right while the
    // marks of "Potvrď" show) and the card held over it; and the
    // highlighted place while the highlight shows.
    TMiestaPlochy Miesta() const;

private:
    void Posun(EKlaves klaves);
    void ZmerajPosun(std::int32_t X, std::int32_t Y);
    void Vyber();
    void Zdvihni(TKarticka& karta);
    void UkazNadObrazkom();
    // The scene again with the frame; when nothing in the game changed,
    // the marks of "Potvrď" stay.
    void Prekresli(bool zmena);
    void NakresliRamcek();
    // The card whose home is the place (none for a picture), and the same
    // only while it lies there.
    TKarticka* KartaMiesta(TMiesto miesto) const;
    TKarticka* KartaNaMieste(TMiesto miesto) const;
    TMiesto MiestoKarty(const TKarticka& karta) const;
    std::size_t PrvyObrazokBez(const TKarticka& karta) const;
    // The picture (its 128 x 128 square) under the point, or PocetObrazkov.
    std::size_t ObrazokNa(std::int32_t X, std::int32_t Y) const;
    std::string MenoMiesta(TMiesto miesto) const;

    THvstup& hra_;
    TCanvas& G;
    TMiesto zvyraznene_;
    bool viditelne_ = true;
    bool drzi_ = false;         // a card picked up with the keys is held
    TMiesto odkial_;            // where the keys picked it up
    TKarticka* vybrana_ = nullptr;
    // The press in progress: where it was, the card it picked up, whether
    // the pointer has gone farther than a click allows.
    bool stlacene_ = false;
    QPoint stlacenie_;
    TKarticka* zdvihnutaStlacenim_ = nullptr;
    bool daleko_ = false;
};
