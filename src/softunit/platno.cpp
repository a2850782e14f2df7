// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platno.h"

#include <QFontMetrics>
#include <QPainter>

TCanvas::TCanvas(const QFont& pismo) : obraz_(Sirka, Vyska, QImage::Format_RGB32), pismo_(pismo)
{
    obraz_.fill(Qt::white);
}

TCanvas::~TCanvas() = default;

// One painter stays open across a whole redraw; reading the surface closes it.
QPainter& TCanvas::Maliar()
{
    if (!maliar_) {
        maliar_ = std::make_unique<QPainter>(&obraz_);
        maliar_->setFont(pismo_);
    }
    return *maliar_;
}

const QImage& TCanvas::Obraz() const
{
    maliar_.reset();
    return obraz_;
}

void TCanvas::Zmenene()
{
    if (priZmene_)
        priZmene_();
}

void TCanvas::NastavFarbuStetca(QColor farba)
{
    stetec_ = farba;
}

void TCanvas::VyplnObdlznik(int vlavo, int hore, int vpravo, int dole)
{
    if (vpravo <= vlavo || dole <= hore)
        return;
    Maliar().fillRect(QRect(QPoint(vlavo, hore), QPoint(vpravo - 1, dole - 1)), stetec_);
    Zmenene();
}

void TCanvas::NapisText(int x, int y, const std::string& text)
{
    const QImage& bunka = TextovaBunka(text);
    if (!bunka.isNull())
        Maliar().drawImage(x, y, bunka);
    Zmenene();
}

const QImage& TCanvas::TextovaBunka(const std::string& text)
{
    // The cell's colour is part of it: the key is the colour, then the text.
    const QRgb farba = stetec_.rgb();
    std::string kluc(reinterpret_cast<const char*>(&farba), sizeof farba);
    kluc += text;
    if (auto it = bunky_.find(kluc); it != bunky_.end())
        return it->second;
    if (bunky_.size() >= MaxBuniek)
        bunky_.clear();

    const QString t = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetrics miery(pismo_);
    QImage bunka;
    const int sirka = miery.horizontalAdvance(t);
    if (sirka > 0) {
        bunka = QImage(sirka, miery.height(), QImage::Format_RGB32);
        bunka.fill(stetec_);
        QPainter p(&bunka);
        p.setFont(pismo_);
        p.setPen(Qt::black);
        p.drawText(0, miery.ascent(), t);
    }
    return bunky_.emplace(std::move(kluc), std::move(bunka)).first->second;
}

void TCanvas::NakresliObrazok(int x, int y, const QImage& obrazok)
{
    Maliar().drawImage(x, y, obrazok);
    Zmenene();
}
