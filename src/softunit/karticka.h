// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "obsah_hry.h"

#include <QColor>
#include <QFont>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class TCanvas;
class TKarticka;

// The two sorts of card: a device's name, or a kind (in game 2 a connector).
// A picture has one place for each sort.
enum class EKarta { Nazov, Druh };

// A card's text is written this far in from its left and top edge, and
// keeps as far from its right edge: the room it has is this wide.
inline constexpr int OkrajTextuKarty = 5;
inline constexpr int SirkaTextuKarty = SirkaKarty + 10 - 2 * OkrajTextuKarty;

// A card's text as it is drawn. A text that fits the card's room is drawn
// as it is, in the cards' font. A wider one is set smaller, a pixel at a
// time, down to three quarters of that font (still legible); if it is still
// too wide, it is cut at the end with "…" in that smallest font.
struct TTextKarty {
    QFont Pismo;            // the font it is set in
    std::string Text;       // the text as drawn
    int Posun = 0;          // drawn this much lower, so that its baseline is the cards' font's
    bool Zmensene = false;  // set smaller than the cards' font
    bool Skratene = false;  // cut, ending in "…"
};

// How `text` (UTF-8) is drawn on a card whose font is `pismoKarty`. The
// content checker asks the same, to warn of a name that will not fit.
TTextKarty TextKarty(const std::string& text, const QFont& pismoKarty);

// What a press on a card gives the pupil to drag: the card itself, or a new
// card that whoever asked now owns (`Vlastnena` holds it, `Karta` points at it).
struct TTahanaKarta {
    TKarticka* Karta = nullptr;
    std::unique_ptr<TKarticka> Vlastnena;
};

// A coloured text tile the pupil works with. Positions are public: the games'
// layout code places cards directly.
class TKarticka {
public:
    TKarticka(std::string M, std::int32_t XX, std::int32_t YY, TCanvas& C, std::int32_t I);
    virtual ~TKarticka();
    TKarticka(const TKarticka&) = delete;
    TKarticka& operator=(const TKarticka&) = delete;

    void Premiestni(std::int32_t XX, std::int32_t YY);
    void Reset();
    // Inclusive on all four edges, and only SirkaKarty wide: the rightmost pixels
    // of the drawn tile do not count, the row just below it does.
    bool KliknuteVRozsahu(std::int32_t XX, std::int32_t YY) const;

    virtual void NakresliKart() const = 0;
    virtual TTahanaKarta DajTahatelnyObjekt() = 0;
    virtual EKarta Cosi() const = 0;

    TCanvas* G;
    std::string Meno;
    std::int32_t X;
    std::int32_t Y;
    std::int32_t Typ;  // kind or connector number; 0 for a name card in game 1
    std::int32_t PovX;
    std::int32_t PovY;

protected:
    void NakresliSFarbou(QColor farba) const;

    // Fitting a text to the card measures it: done once for the name it
    // has (a copy of a card takes the measure with the name).
    const TTextKarty& TextNaKarte() const;
    struct TNameranyText {
        std::string Meno;
        TTextKarty Text;
    };
    mutable std::optional<TNameranyText> text_;
};

// A device name, cyan; dragged itself.
class TKartickaNazov final : public TKarticka {
public:
    using TKarticka::TKarticka;
    void NakresliKart() const override;
    TTahanaKarta DajTahatelnyObjekt() override;
    EKarta Cosi() const override { return EKarta::Nazov; }
};

// A kind (or a connector), yellow; a palette card hands out a copy, so one
// kind can be given to many pictures.
class TKartickaDruh final : public TKarticka {
public:
    using TKarticka::TKarticka;
    void NakresliKart() const override;
    TTahanaKarta DajTahatelnyObjekt() override;
    EKarta Cosi() const override { return EKarta::Druh; }
};
