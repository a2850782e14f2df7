// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QImage>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

class QPainter;

// The drawing surface every game and card paints on: a retained 800 x 500
// raster, what is drawn stays until drawn over.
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

    // Unscaled, blended over what lies beneath, clipped by the surface.
    void NakresliObrazok(int x, int y, const QImage& obrazok);

    // The surface as it is now (drawing is finished first).
    const QImage& Obraz() const;
    QRgb Pixel(int x, int y) const { return Obraz().pixel(x, y); }

    // Called after every change, so a view can schedule a repaint.
    void PriZmene(std::function<void()> ohlas) { priZmene_ = std::move(ohlas); }

private:
    QPainter& Maliar();
    void Zmenene();
    const QImage& TextovaBunka(const std::string& text);

    QImage obraz_;
    QFont pismo_;
    QColor stetec_{Qt::white};
    mutable std::unique_ptr<QPainter> maliar_;
    std::function<void()> priZmene_;

    // Shaping text is the dearest part of a redraw, and the cards show the
    // same few texts frame after frame: each text is drawn once into an
    // image of its character cells and copied from there.
    std::unordered_map<std::string, QImage> bunky_;
    static constexpr std::size_t MaxBuniek = 256;
};
