// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QStaticText>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class QPainter;

// The drawing surface every game and card paints on: a retained 800 x 500
// raster, what is drawn stays until drawn over. It keeps what was drawn since
// the whole surface was last filled as a short list of steps: the raster is
// drawn from them when it is read, and a view can draw them again at any
// size, as sharp as its screen allows, without the raster at all. A picture
// only the canvas holds (the title picture) is not kept twice: once on the
// raster, its step reads it from there.
class TCanvas {
public:
    static constexpr int Sirka = 800;
    static constexpr int Vyska = 500;

    // Text is written in `pismo`; by default the application's font.
    explicit TCanvas(const QFont& pismo = QFont());
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    void NastavFarbuStetca(QColor farba);

    // Right and bottom are exclusive.
    void VyplnObdlznik(int vlavo, int hore, int vpravo, int dole);

    // UTF-8 text in black, the top-left of its first character cell at
    // (x, y), the character cells filled with the brush colour.
    void NapisText(int x, int y, const std::string& text);
    // The same in another font, e.g. a card's text set smaller to fit.
    void NapisText(int x, int y, const std::string& text, const QFont& pismo);
    // The font texts are written in.
    const QFont& Pismo() const { return pismo_; }

    // Unscaled, blended over what lies beneath, clipped by the surface.
    void NakresliObrazok(int x, int y, const QImage& obrazok);
    // Smoothly scaled to fill `miesto`; a picture of that size is drawn
    // unscaled. Drawn again at a larger scale it is scaled from the picture
    // itself, so a large picture stays as sharp as the screen allows.
    void NakresliObrazok(const QRect& miesto, const QImage& obrazok);

    // The surface as it is now.
    const QImage& Obraz() const;
    QRgb Pixel(int x, int y) const { return Obraz().pixel(x, y); }

    // Draws the surface with `maliar` in surface pixels, at whatever scale
    // the painter is set to: texts and card edges come out at the painter's
    // resolution and pictures smoothly scaled, not the raster blown up.
    void Prehraj(QPainter& maliar) const;

    // Called after every change, so a view can schedule a repaint.
    void PriZmene(std::function<void()> ohlas) { priZmene_ = std::move(ohlas); }

private:
    // A text's character cells drawn once, and the text laid out for drawing
    // at other scales.
    struct TBunka {
        QImage Obraz;
        QStaticText Text;
    };

    // One drawing operation.
    struct TKrok {
        enum class TDruh { Vypln, Text, Obrazok } Druh;
        QRect Miesto;  // the filled rectangle, the text's cells or the picture, in surface pixels
        QColor Farba;  // of the fill or of the text's cells
        QStaticText Text{};
        QImage Obrazok{};  // the picture, or the text's cells as the raster shows them
        std::optional<QFont> Pismo{};  // of a text not in the canvas's own font
        QImage Predloha{};  // a scaled picture as it was given, drawn again at other scales
        // An unscaled picture lies on the raster, drawn over by nothing
        // since, and is read from there; Obrazok is then empty.
        bool NaRastri = false;
    };

    void Zmenene();
    void Napis(int x, int y, const std::string& text, const QFont* pismo);
    const TBunka& TextovaBunka(const std::string& text, const QFont* pismo);
    void Zapamataj(TKrok krok);
    // `obrazok` smoothly scaled to `velkost`, kept for the next draws.
    const QImage& VoVelkosti(const QImage& obrazok, QSize velkost) const;
    // Pictures about to be drawn over on the raster take their pixels back
    // from it first.
    void VezmiZRastra() const;
    // Opaque unscaled pictures of the canvas's own that lie on the raster
    // untouched are read from there from now on.
    void NechajNaRastri() const;

    mutable QImage obraz_;
    mutable std::size_t naRastri_ = 0;  // the steps already drawn on the raster
    QFont pismo_;
    QColor stetec_{Qt::white};
    std::function<void()> priZmene_;

    // Shaping text is the dearest part of a redraw, and the cards show the
    // same few texts frame after frame: each text is drawn once into an
    // image of its character cells and copied from there.
    std::unordered_map<std::string, TBunka> bunky_;
    static constexpr std::size_t MaxBuniek = 256;

    // Pictures scaled to their places, for the raster and for other scales
    // (a scene is drawn again many times, its pictures always the same).
    struct TKlucObrazka {
        qint64 Obrazok;
        int Sirka;
        int Vyska;
        bool operator==(const TKlucObrazka&) const = default;
    };
    struct THashObrazka {
        std::size_t operator()(const TKlucObrazka& k) const noexcept
        {
            return std::hash<qint64>()(k.Obrazok) ^ (std::size_t(k.Sirka) << 20) ^ std::size_t(k.Vyska);
        }
    };
    mutable std::unordered_map<TKlucObrazka, QImage, THashObrazka> zmensene_;
    static constexpr std::size_t MaxZmensenych = 32;

    // What was drawn since the surface was last filled whole; a redraw of a
    // game starts with that fill, so this stays a few dozen steps long. Past
    // MaxKrokov (drawing that never clears the surface) the raster itself
    // stands for what came before. Reading the raster may move a picture's
    // pixels between a step and the raster, which draws the same.
    mutable std::vector<TKrok> kroky_;
    static constexpr std::size_t MaxKrokov = 1000;
};
