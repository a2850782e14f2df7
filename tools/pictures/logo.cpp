// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// logo.png: the title picture shown when the program starts (800 x 500).
#include "paint.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>

#include <cmath>

namespace pics {
namespace {

// Paints the title picture back to front, since later drawing covers earlier: sky gradient and
// bubbles, the desk, the devices, the stars and last the two lines of text. The helpers share one
// painter and leave their pen and brush set in it, so each sets its own before drawing. Positions
// are pixels of the 800 x 500 image with y growing downwards, and those of the devices are tied to
// the desk edge at y = 446.
constexpr int kWidth = 800;
constexpr int kHeight = 500;
constexpr qreal kDesk = 446; // top of the desk

// Puts device picture `number` with the middle of its 128 px box at x = cx
// and the box row `foot` (where the device touches the desk) at y = bottom.
// `flat` < 1 squeezes the picture upright, as if it lay on the desk.
void place(QPainter &p, int number, qreal cx, qreal bottom, qreal scale, qreal foot, qreal flat = 1)
{
    // Turns the foot point into the top left corner that drawDevice gets. The monitor (cx 400,
    // bottom 448, scale 1.75, foot 118) lands at x = 400 - 112 = 288, y = 448 - 206.5 = 241.5.
    // `flat` has to multiply the foot offset too, or a squeezed device would leave its line on the
    // desk.
    drawDevice(p, number, QPointF(cx - 64 * scale, bottom - foot * scale * flat), scale, scale * flat);
}

void bubbles(QPainter &p)
{
    struct Bubble { qreal x, y, r; QColor c; };
    // The fourth colour number is the alpha, so the sky shines through. Some circles cross the
    // border on purpose of layout and are clipped: x = 786 with r = 28 reaches 814.
    const Bubble list[] = {
        {60, 60, 46, QColor(0xff, 0xd5, 0x4f, 70)},   {742, 52, 58, QColor(0x81, 0xd4, 0xfa, 80)},
        {700, 230, 30, QColor(0xa5, 0xd6, 0xa7, 80)}, {96, 238, 26, QColor(0xf4, 0x8f, 0xb1, 70)},
        {260, 30, 18, QColor(0xb3, 0x9d, 0xdb, 80)},  {560, 24, 14, QColor(0xff, 0xab, 0x91, 90)},
        {430, 228, 12, QColor(0xff, 0xd5, 0x4f, 90)}, {18, 380, 34, QColor(0x81, 0xd4, 0xfa, 60)},
        {786, 380, 28, QColor(0xf4, 0x8f, 0xb1, 60)},
    };
    p.setPen(Qt::NoPen);
    for (const Bubble &b : list) {
        p.setBrush(b.c);
        p.drawEllipse(QPointF(b.x, b.y), b.r, b.r);
    }
}

void star(QPainter &p, QPointF c, qreal r, const QColor &colour)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, starting at -90 degrees, which is straight up because y
        // grows downwards. Even points lie on the outer radius and odd ones on the inner: r = 14
        // gives 14 and 6.3.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const qreal rr = (i % 2) ? r * 0.45 : r;
        const QPointF pt = c + QPointF(rr * std::cos(a), rr * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    p.setPen(ink(1.5, colour.darker(150)));
    p.setBrush(colour);
    p.drawPath(path);
}

// The title with every letter in its own colour and a gentle wave.
void title(QPainter &p, const QString &text, qreal centreX, qreal baseline)
{
    QFont font(fontFamily());
    font.setPixelSize(66);
    font.setBold(true);
    const QFontMetricsF fm(font);
    const qreal width = fm.horizontalAdvance(text);
    const qreal left = centreX - width / 2;
    const QColor colours[] = {
        QColor(0xe5, 0x39, 0x35), QColor(0xfb, 0x8c, 0x00), QColor(0xfd, 0xd8, 0x35), QColor(0x43, 0xa0, 0x47),
        QColor(0x1e, 0x88, 0xe5), QColor(0x8e, 0x24, 0xaa),
    };

    QPainterPath all;
    std::vector<std::pair<QPainterPath, QColor>> letters;
    int colourIndex = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).isSpace())
            continue;
        // Measures all the text before the letter, blanks included, so a skipped blank still
        // leaves its gap.
        const qreal x = left + fm.horizontalAdvance(text.left(i));
        const qreal y = baseline + 5 * std::sin(i * 0.9);
        QPainterPath letter;
        letter.addText(QPointF(x, y), font, QString(text.at(i)));
        // The index counts letters, not positions: the "s" after the blank is at i = 9 but is the
        // ninth letter, so it takes colour 8 % 6 = 2.
        letters.emplace_back(letter, colours[colourIndex++ % 6]);
        all.addPath(letter);
    }
    // shadow
    p.save();
    p.translate(3, 4);
    p.setPen(ink(10, QColor(0x0d, 0x47, 0xa1, 60)));
    p.setBrush(QColor(0x0d, 0x47, 0xa1, 60));
    p.drawPath(all);
    p.restore();
    // white rim, then the letters
    p.setPen(ink(9, QColor(255, 255, 255)));
    p.setBrush(Qt::white);
    p.drawPath(all);
    for (const auto &[letter, colour] : letters) {
        p.setPen(ink(2.2, colour.darker(170)));
        const QRectF b = letter.boundingRect();
        // The gradient follows the box of the single letter, so low and high letters on the wave
        // both run through the full colour range.
        p.setBrush(vgrad(b.top(), b.bottom(), colour.lighter(135), colour));
        p.drawPath(letter);
    }
}

void subtitle(QPainter &p, const QString &text, qreal centreX, qreal centreY)
{
    QFont font(fontFamily());
    font.setPixelSize(32);
    font.setBold(true);
    const QFontMetricsF fm(font);
    // 28 px of room on each side, just more than the corner radius of 27, which is half the height
    // and makes the ends semicircles.
    const qreal w = fm.horizontalAdvance(text) + 56;
    const QRectF pill(centreX - w / 2, centreY - 27, w, 54);
    p.setPen(ink(3, QColor(0x15, 0x65, 0xc0)));
    p.setBrush(vgrad(pill.top(), pill.bottom(), QColor(0xff, 0xff, 0xff), QColor(0xe3, 0xf2, 0xfd)));
    p.drawRoundedRect(pill, 27, 27);
    p.setFont(font);
    p.setPen(QColor(0x0d, 0x47, 0xa1));
    p.drawText(pill, Qt::AlignCenter, text);
}

} // namespace

QImage drawLogo()
{
    QImage image = blankImage(kWidth, kHeight, Qt::white);
    QPainter p(&image);
    smooth(p);

    p.fillRect(QRectF(0, 0, kWidth, kHeight), vgrad(0, kHeight, QColor(0xd6, 0xee, 0xff), QColor(0xff, 0xff, 0xff)));
    bubbles(p);

    // desk
    const QRectF desk(0, kDesk, kWidth, kHeight - kDesk);
    p.setPen(Qt::NoPen);
    p.setBrush(vgrad(desk.top(), desk.bottom(), QColor(0xff, 0xcc, 0x80), QColor(0xe0, 0x9a, 0x4a)));
    p.drawRect(desk);
    p.setBrush(QColor(0xc7, 0x80, 0x35));
    p.drawRect(QRectF(0, kDesk, kWidth, 4));

    // devices on the desk
    place(p, 4, 92, kDesk + 6, 1.2, 108);     // printer
    place(p, 5, 222, kDesk + 4, 0.95, 116);   // speakers
    place(p, 3, 400, kDesk + 2, 1.75, 118);   // monitor
    // The foot of the webcam sits 14 px below row 12 of the monitor's box: 448 - 185.5 + 14 =
    // 276.5. It must follow the monitor to appear in front of it.
    place(p, 8, 400, kDesk + 2 - 106 * 1.75 + 14, 0.6, 112); // webcam on the monitor
    place(p, 9, 588, kDesk + 2, 1.0, 114);    // headphones
    place(p, 6, 706, kDesk + 4, 0.95, 120);   // microphone
    // The front row stands 48 to 50 px below the desk edge and is drawn last, so it overlaps the
    // devices behind.
    place(p, 1, 400, kDesk + 50, 1.45, 98, 0.62);   // keyboard in front
    place(p, 2, 548, kDesk + 48, 0.6, 122, 0.62);   // mouse
    place(p, 12, 206, kDesk + 50, 0.72, 110, 0.75); // gamepad

    star(p, QPointF(96, 112), 14, QColor(0xff, 0xd5, 0x4f));
    star(p, QPointF(708, 110), 12, QColor(0xff, 0xd5, 0x4f));
    star(p, QPointF(640, 196), 8, QColor(0xff, 0xab, 0x91));
    star(p, QPointF(160, 190), 9, QColor(0x81, 0xd4, 0xfa));

    title(p, QStringLiteral("Edukačný softvér"), kWidth / 2.0, 96);
    subtitle(p, QStringLiteral("Hardvér počítača"), kWidth / 2.0, 160);

    // Painting has to finish before the image is handed out, as the return happens before the
    // painter is destroyed.
    p.end();
    return image;
}

} // namespace pics
