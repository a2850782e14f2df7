// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "znacky_konektorov.h"

#include <QFont>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>

#include <algorithm>

namespace {

// Paints numbered connector markers onto a copy of a photo. NakresliZnacky makes the copy and
// calls NakresliZnacku for each array element in order, so a later marker covers an earlier one
// where they overlap. MiestoCisla only computes a disc position; the drawing code uses the
// positions it is given. NakresliZnacku leaves its pen, brush and font set on the painter.
QPen Ciara(qreal sirka, const QColor& farba)
{
    QPen pero(farba, sirka);
    pero.setJoinStyle(Qt::RoundJoin);
    pero.setCapStyle(Qt::RoundCap);
    return pero;
}

QRadialGradient Prechod(QPointF stred, qreal polomer, const QColor& vnutri, const QColor& von)
{
    QRadialGradient prechod(stred, polomer, stred);
    prechod.setColorAt(0, vnutri);
    prechod.setColorAt(1, von);
    return prechod;
}

}  // namespace

void NakresliZnacku(QPainter& p, int cislo, QPointF kde, QPointF konektor, qreal lakX, const QString& pismo)
{
    const qreal r = PolomerZnacky;
    const QColor biela(255, 255, 255);
    const QColor oranzova(0xbf, 0x36, 0x0c);

    // The line, white under orange so it shows on any photo.
    QPainterPath ciara(kde + QPointF(r, 0));
    if (lakX > 0) {
        ciara.lineTo(lakX, kde.y());
        ciara.lineTo(lakX, konektor.y());
    } else {
        ciara.lineTo(konektor);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(Ciara(6.5, biela));
    p.drawPath(ciara);
    p.setPen(Ciara(2.6, oranzova));
    p.drawPath(ciara);
    p.setPen(Ciara(1.5, biela));
    p.setBrush(oranzova);
    p.drawEllipse(konektor, 3.5, 3.5);

    // The disc comes after the line, so where the connector lies to the left, the line's start at
    // the right edge is hidden under it.
    p.setPen(Ciara(2.5, biela));
    p.setBrush(Prechod(kde + QPointF(-5, -6), r * 1.6, QColor(0xff, 0x8a, 0x65), QColor(0xd8, 0x43, 0x15)));
    p.drawEllipse(kde, r, r);
    p.setPen(Ciara(1.2, QColor(0x8d, 0x25, 0x08)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(kde, r + 1.6, r + 1.6);

    QFont font(pismo);
    font.setPixelSize(23);
    font.setBold(true);
    p.setFont(font);
    p.setPen(biela);
    p.drawText(QRectF(kde.x() - r, kde.y() - r + 0.5, 2 * r, 2 * r), Qt::AlignCenter, QString::number(cislo));
}

QPointF MiestoCisla(QPointF konektor, QSize rozmer)
{
    // A disc and its outer ring, and room for a line of some length.
    const qreal okraj = PolomerZnacky + 4;
    // With radius 17 this is 61 and okraj 21: a connector at x = 70 would put the disc at 9, so it
    // moves right to 131.
    const qreal odstup = 3 * PolomerZnacky + 10;
    qreal x = konektor.x() - odstup;
    if (x < okraj)
        x = konektor.x() + odstup;
    // std::clamp needs its upper bound not below the lower one; std::max ensures that for pictures
    // narrower than 42 pixels.
    x = std::clamp(x, okraj, std::max(okraj, rozmer.width() - okraj));
    const qreal y = std::clamp(konektor.y(), okraj, std::max(okraj, rozmer.height() - okraj));
    return {x, y};
}

QImage NakresliZnacky(const QImage& foto, const std::array<TZnackaKonektora, PocetKonektorov>& znacky,
                      const QString& pismo)
{
    QImage obrazok = foto.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&obrazok);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (std::size_t i = 0; i < znacky.size(); ++i)
        NakresliZnacku(p, static_cast<int>(i + 1), znacky[i].Cislo, znacky[i].Konektor, 0, pismo);
    // The return may move the image before the painter's destructor runs, so painting ends
    // explicitly first.
    p.end();
    return obrazok;
}
