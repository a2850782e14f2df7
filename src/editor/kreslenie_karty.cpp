// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kreslenie_karty.h"

#include <QPainter>

#include <memory>

void TKresliacKariet::Nakresli(QPainter& maliar, QPoint kde, const std::string& text, EKarta druh)
{
    // A fill of the whole canvas starts its list of drawing steps afresh.
    platno_.NastavFarbuStetca(Qt::white);
    platno_.VyplnObdlznik(0, 0, TCanvas::Sirka, TCanvas::Vyska);
    std::unique_ptr<TKarticka> karta;
    if (druh == EKarta::Nazov)
        karta = std::make_unique<TKartickaNazov>(text, 0, 0, platno_, 0);
    else
        karta = std::make_unique<TKartickaDruh>(text, 0, 0, platno_, 0);
    karta->NakresliKart();
    maliar.save();
    maliar.translate(kde);
    maliar.setClipRect(QRect(QPoint(), Velkost), Qt::IntersectClip);
    platno_.Prehraj(maliar);
    maliar.restore();
}
