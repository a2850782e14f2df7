// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// ok.png and zle.png: marks for a right and a wrong answer. They are drawn
// over the yellow cards, so they have a transparent background and a white
// rim that keeps them readable on any colour.
#include "paint.h"

#include <QPainterPath>

namespace pics {
namespace {

constexpr int kSize = 36;

void strokeMark(QPainter &p, const QPainterPath &path, const QColor &light, const QColor &dark)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(ink(10.5, QColor(255, 255, 255)));
    p.drawPath(path);
    p.setPen(ink(8, dark));
    p.drawPath(path);
    p.setPen(ink(4.5, light));
    p.drawPath(path);
}

} // namespace

QImage drawTick()
{
    QImage image = blankImage(kSize, kSize, Qt::transparent);
    QPainter p(&image);
    smooth(p);
    QPainterPath tick(QPointF(7, 19));
    tick.lineTo(14.5, 27.5);
    tick.lineTo(29.5, 8);
    strokeMark(p, tick, QColor(0x66, 0xdd, 0x4a), QColor(0x1b, 0x7a, 0x1f));
    p.end();
    return image;
}

QImage drawCross()
{
    QImage image = blankImage(kSize, kSize, Qt::transparent);
    QPainter p(&image);
    smooth(p);
    QPainterPath cross(QPointF(9, 9));
    cross.lineTo(27, 27);
    cross.moveTo(27, 9);
    cross.lineTo(9, 27);
    strokeMark(p, cross, QColor(0xff, 0x5a, 0x4f), QColor(0xb7, 0x1c, 0x1c));
    p.end();
    return image;
}

} // namespace pics
