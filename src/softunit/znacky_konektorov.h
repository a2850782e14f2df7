// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The numbered markers of game 2's computer: an orange disc with the
// connector's number, and a line from it to the connector, ending in a dot.
// The example's pc.png is drawn with them (tools/pictures), and the editor
// draws them the same way onto a teacher's photo of a computer's back.

#include "obsah_hry.h"

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QSize>
#include <QString>

#include <array>

// The family the numbers are written in: the picture tool's, with every
// Slovak letter; where it is missing, the system's own stands in.
inline constexpr const char* PismoZnaciek = "DejaVu Sans";

// The radius of the numbered disc.
inline constexpr qreal PolomerZnacky = 17;

// One marker: the number's disc at `kde`, its line to `konektor`. With
// `lakX` > 0 the line bends: across to lakX, then straight to the connector.
void NakresliZnacku(QPainter& p, int cislo, QPointF kde, QPointF konektor, qreal lakX = 0,
                    const QString& pismo = QString::fromLatin1(PismoZnaciek));

struct TZnackaKonektora {
    QPointF Konektor;  // where the connector is on the picture
    QPointF Cislo;     // the centre of its number's disc
};

// Where a connector's number goes by default on a picture of `rozmer`: to
// the left of it, or to the right when the left edge is too near, wholly on
// the picture.
QPointF MiestoCisla(QPointF konektor, QSize rozmer);

// "pc.png": the clean photo with the markers of connectors 1 to 6 on it, in
// their order. The photo itself is left as it is, so the markers can be
// drawn again elsewhere from it (ObrazokPcFoto keeps it in the content).
QImage NakresliZnacky(const QImage& foto, const std::array<TZnackaKonektora, PocetKonektorov>& znacky,
                      const QString& pismo = QString::fromLatin1(PismoZnaciek));
