// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Device pictures for game 1. Each one is drawn into a 128 x 128 box and
// never contains the device's name (the pupil matches names to pictures).
// The numbers here are the picture numbers of data/hra.txt.
#include "paint.h"

#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace pics {
namespace {

// A soft shadow under a device standing on the desk.
void floorShadow(QPainter &p, QRectF r)
{
    // The gradient is round, with a radius of half the rectangle's width; the painter is then
    // squashed vertically so the circle becomes an ellipse that fills r. For the keyboard's 120 x
    // 12 rectangle the radius is 60 and the vertical scale 0.1, so the shadow reaches 6 above and
    // below its centre. The width must not be zero, because it is the divisor.
    QRadialGradient g(r.center(), r.width() / 2);
    g.setColorAt(0, QColor(0, 0, 0, 60));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // Moving the centre to the origin before scaling, and back afterwards, keeps the shadow in
    // place. Scaling alone would also shrink its distance from the top: a centre at y = 98 with
    // scale 0.1 would land at 9.8.
    p.translate(r.center());
    p.scale(1.0, r.height() / r.width());
    p.translate(-r.center());
    p.drawEllipse(r.center(), r.width() / 2, r.width() / 2);
    p.restore();
}

// A white shine over the upper-left part of a shape.
void shine(QPainter &p, const QPainterPath &shape, QPointF from, QPointF to, int alpha = 90)
{
    p.save();
    // IntersectClip narrows a clip the caller may have set instead of replacing it, and the
    // restore below brings the caller's clip, pen and brush back.
    p.setClipPath(shape, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(grad(from, to, QColor(255, 255, 255, alpha), QColor(255, 255, 255, 0)));
    p.drawPath(shape);
    p.restore();
}

// ---------------------------------------------------------------- keyboard
void keyboard(QPainter &p)
{
    // The shadow comes first in each picture because the painter simply stacks shapes. Here it
    // spans y 92 to 104 and the body ends at 98, so only the lower half stays visible.
    floorShadow(p, QRectF(4, 92, 120, 12));
    // cable
    p.setPen(ink(3.2, QColor(0x37, 0x47, 0x4f)));
    p.setBrush(Qt::NoBrush);
    // The cable starts at y = 34, just inside the body whose top is at 32. The body is painted
    // later and hides the loose end, so keep that order.
    QPainterPath cable(QPointF(64, 34));
    cable.cubicTo(64, 20, 86, 22, 88, 4);
    p.drawPath(cable);

    const QRectF body(4, 32, 120, 66);
    QPainterPath bodyPath;
    bodyPath.addRoundedRect(body, 7, 7);
    p.setPen(ink(2));
    p.setBrush(vgrad(body.top(), body.bottom(), QColor(0x55, 0x60, 0x6b), QColor(0x2b, 0x33, 0x3b)));
    p.drawPath(bodyPath);

    // rows of keys, widths in key units; every row is 15 units wide
    const std::vector<std::vector<double>> rows = {
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2},
        {1.5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1.5},
        {1.8, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2.2},
        {2.3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2.7},
        {1.5, 1.5, 1.5, 6, 1.5, 1.5, 1.5},
    };
    // Six rows of 9.4 starting at 37 end at 93.4, which leaves a strip above the body's lower edge
    // at 98 for the lights. Changing rowH or the number of rows uses up that strip.
    const qreal left = 9, right = 119, top = 37, rowH = 9.4, gap = 1.2;
    // One key unit is 110 / 15, about 7.33. The wide key of 6 units in the last row therefore
    // takes 44 and is drawn 42.8 wide once the gap is taken off. A row whose widths do not add up
    // to 15 would end short of the right margin or run past it.
    const qreal unit = (right - left) / 15.0;
    for (size_t r = 0; r < rows.size(); ++r) {
        qreal x = left;
        const qreal y = top + r * rowH;
        for (double w : rows[r]) {
            // Half the gap is left free on each side, so neighbouring keys stand 1.2 apart. The
            // first row is 1.5 lower in height (6.7 instead of 8.2), which sets it apart from the
            // row beneath.
            const QRectF key(x + gap / 2, y + gap / 2, w * unit - gap, rowH - gap - (r == 0 ? 1.5 : 0));
            p.setPen(QPen(QColor(0x1c, 0x22, 0x28), 0.8));
            p.setBrush(vgrad(key.top(), key.bottom(), QColor(0xfa, 0xfb, 0xfc), QColor(0xb8, 0xc2, 0xcc)));
            p.drawRoundedRect(key, 1.6, 1.6);
            // The step uses the full width including the gap, so the rounding of keys and their
            // gaps never shifts the following keys.
            x += w * unit;
        }
    }
    // Painted after the keys so the shine lies over them too, and before the lights so they keep
    // their full colour.
    shine(p, bodyPath, QPointF(20, 30), QPointF(50, 80), 50);
    // three small lights
    p.setPen(Qt::NoPen);
    // The lights sit at x = 98, 105 and 112, and only the first is lit. Their top edge is at 92.9,
    // just under the last key rectangles, which end at 92.8.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(i == 0 ? QColor(0x76, 0xff, 0x03) : QColor(0x55, 0x66, 0x55));
        p.drawEllipse(QPointF(98 + i * 7, 94.2), 1.3, 1.3);
    }
}

// ------------------------------------------------------------------- mouse
void mouse(QPainter &p)
{
    floorShadow(p, QRectF(30, 112, 72, 14));
    p.setPen(ink(3.2, QColor(0x37, 0x47, 0x4f)));
    p.setBrush(Qt::NoBrush);
    QPainterPath cable(QPointF(64, 24));
    cable.cubicTo(64, 8, 90, 18, 96, 2);
    p.drawPath(cable);

    // Four curves run clockwise from the top and end where they began, so the outline is closed
    // without an extra line. The control points next to the top share y = 22 and those next to the
    // bottom share y = 122, which keeps both ends round; move them in pairs or a corner appears.
    QPainterPath body(QPointF(64, 22));
    body.cubicTo(92, 22, 100, 56, 98, 82);
    body.cubicTo(96, 110, 82, 122, 64, 122);
    body.cubicTo(46, 122, 32, 110, 30, 82);
    body.cubicTo(28, 56, 36, 22, 64, 22);
    p.setPen(ink(2.2));
    p.setBrush(rgrad(QPointF(52, 60), 70, QColor(0x90, 0xca, 0xf9), QColor(0x15, 0x65, 0xc0)));
    p.drawPath(body);

    // buttons: the front part is lighter
    p.save();
    // The front shape is deliberately larger than the mouse (x from 20 to 108, while the body's
    // side points are at 30 and 98), so the clip is what gives it the body's outline.
    p.setClipPath(body);
    QPainterPath front(QPointF(20, 10));
    front.lineTo(108, 10);
    front.lineTo(108, 64);
    front.quadTo(64, 74, 20, 64);
    front.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(vgrad(20, 70, QColor(0xe3, 0xf2, 0xfd), QColor(0xbb, 0xde, 0xfb)));
    p.drawPath(front);
    p.setPen(ink(1.8));
    // This seam follows the lower edge of the front part half a unit further down: the edge is at
    // y = 69 in the middle and the seam at 69.5. The line between the buttons stops at 69 to meet
    // it.
    QPainterPath split(QPointF(30, 64.5));
    split.quadTo(64, 74.5, 98, 64.5);
    p.drawPath(split);
    p.drawLine(QPointF(64, 20), QPointF(64, 69));
    p.restore();
    // The front part was painted over the inner half of the outline, so the outline is drawn
    // again. It has no brush this time, otherwise the fill would cover the buttons.
    p.setPen(ink(2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);

    // scroll wheel
    const QRectF wheel(59, 32, 10, 22);
    p.setPen(ink(1.5));
    p.setBrush(grad(wheel.topLeft(), wheel.topRight(), QColor(0x54, 0x6e, 0x7a), QColor(0x26, 0x32, 0x38)));
    p.drawRoundedRect(wheel, 4, 4);
    p.setPen(QPen(QColor(0x90, 0xa4, 0xae), 1));
    // The grooves lie at y = 36, 40.5, 45 and 49.5, all inside the wheel, which spans 32 to 54.
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(61, 36 + i * 4.5), QPointF(67, 36 + i * 4.5));

    shine(p, body, QPointF(36, 40), QPointF(60, 100), 110);
}

// ----------------------------------------------------------------- monitor
void monitor(QPainter &p)
{
    floorShadow(p, QRectF(28, 110, 72, 12));
    // stand
    QPolygonF neck({QPointF(56, 88), QPointF(72, 88), QPointF(76, 112), QPointF(52, 112)});
    // The neck runs from y = 88 to 112, while the base starts at 108 and the frame ends at 92.
    // Both are painted later and cover its ends, so the parts look joined.
    p.setPen(ink(2));
    p.setBrush(grad(QPointF(52, 0), QPointF(76, 0), QColor(0x78, 0x90, 0x9c), QColor(0x37, 0x47, 0x4f)));
    p.drawPolygon(neck);
    const QRectF base(32, 108, 64, 10);
    p.setBrush(vgrad(base.top(), base.bottom(), QColor(0x90, 0xa4, 0xae), QColor(0x45, 0x5a, 0x64)));
    p.drawRoundedRect(base, 5, 5);

    // frame
    const QRectF frame(6, 12, 116, 80);
    p.setPen(ink(2.2));
    p.setBrush(vgrad(frame.top(), frame.bottom(), QColor(0x45, 0x4f, 0x5a), QColor(0x1b, 0x20, 0x26)));
    p.drawRoundedRect(frame, 6, 6);

    // screen with a small desktop
    const QRectF screen(12, 18, 104, 66);
    p.setPen(QPen(QColor(0x10, 0x14, 0x18), 1));
    p.setBrush(grad(screen.topLeft(), screen.bottomRight(), QColor(0x4f, 0xc3, 0xf7), QColor(0x15, 0x4a, 0xa0)));
    p.drawRect(screen);
    // The clip holds for the whole desktop, from the sun to the reflection, and must be undone
    // before anything is drawn on the frame.
    p.save();
    p.setClipRect(screen);
    // a green hill and a sun as a background picture
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xee, 0x58));
    p.drawEllipse(QPointF(96, 34), 7, 7);
    p.setBrush(vgrad(56, 84, QColor(0x9c, 0xcc, 0x65), QColor(0x33, 0x69, 0x1e)));
    // The path is left open on its left side. Filling closes it by itself with a straight edge,
    // and without a pen nothing shows that the line is missing.
    QPainterPath hill(QPointF(12, 70));
    hill.cubicTo(40, 48, 70, 54, 116, 66);
    hill.lineTo(116, 84);
    hill.lineTo(12, 84);
    p.drawPath(hill);
    // icons
    const QColor icons[] = {QColor(0xff, 0xca, 0x28), QColor(0xef, 0x53, 0x50), QColor(0xff, 0xff, 0xff)};
    // A step of 11 with icons 8 high leaves 3 between them, at y = 22, 33 and 44.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(icons[i]);
        p.drawRoundedRect(QRectF(17, 22 + i * 11, 8, 8), 1.5, 1.5);
    }
    // task bar
    p.setBrush(QColor(0x0d, 0x1b, 0x2a, 210));
    p.drawRect(QRectF(12, 78, 104, 6));
    p.setBrush(QColor(0x4f, 0xc3, 0xf7));
    p.drawRect(QRectF(14, 79.5, 6, 3));
    // glass reflection
    QPainterPath glare(QPointF(12, 18));
    glare.lineTo(70, 18);
    glare.lineTo(36, 84);
    glare.lineTo(12, 84);
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawPath(glare);
    p.restore();

    // power light
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x76, 0xff, 0x03));
    // The light is at y = 88, in the frame's border between the screen (ends at 84) and the
    // frame's edge (92). With the screen's clip still active it would not appear.
    p.drawEllipse(QPointF(113, 88), 1.6, 1.6);
}

// ----------------------------------------------------------------- printer
void printer(QPainter &p)
{
    floorShadow(p, QRectF(8, 108, 112, 14));
    // paper waiting at the back
    const QRectF input(32, 8, 64, 40);
    p.setPen(ink(1.6));
    p.setBrush(QColor(0xff, 0xff, 0xff));
    p.drawRect(input);
    p.setBrush(vgrad(30, 40, QColor(0x90, 0xa4, 0xae), QColor(0x60, 0x7d, 0x8b)));
    p.drawRoundedRect(QRectF(26, 30, 76, 12), 3, 3);

    // body
    const QRectF top(8, 38, 112, 50);
    QPainterPath bodyPath;
    bodyPath.addRoundedRect(top, 8, 8);
    p.setPen(ink(2.2));
    p.setBrush(vgrad(top.top(), top.bottom(), QColor(0xf5, 0xf7, 0xf8), QColor(0xb0, 0xbe, 0xc5)));
    p.drawPath(bodyPath);
    // lower part with the output slot
    const QRectF lower(14, 84, 100, 24);
    p.setBrush(vgrad(lower.top(), lower.bottom(), QColor(0x78, 0x90, 0x9c), QColor(0x45, 0x5a, 0x64)));
    p.drawRoundedRect(lower, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1b, 0x20, 0x26));
    p.drawRoundedRect(QRectF(24, 84, 80, 5), 2, 2);

    // printed page coming out
    QPolygonF page({QPointF(32, 86), QPointF(96, 86), QPointF(102, 122), QPointF(26, 122)});
    p.setPen(ink(1.6));
    p.setBrush(QColor(0xff, 0xff, 0xff));
    p.drawPolygon(page);
    p.setPen(QPen(QColor(0x90, 0xa4, 0xae), 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        const qreal y = 94 + i * 6.5;
        // The page edges move outwards by 6 over its height of 36, and the text lines grow at the
        // same rate, so each stays 6 away from the left edge. At y = 94 the value is 1.33 and the
        // line starts at 36.67. The last line is shorter, ending near 70.6, to leave room for the
        // red dot that starts at x = 81.
        const qreal inset = (y - 86) / 36 * 6;
        p.drawLine(QPointF(38 - inset, y), QPointF((i == 3 ? 66 : 90) + inset, y));
    }
    // a small coloured picture on the page
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xef, 0x53, 0x50));
    p.drawEllipse(QPointF(85, 114), 4, 4);

    // control panel
    p.setPen(ink(1.2));
    p.setBrush(grad(QPointF(84, 46), QPointF(112, 58), QColor(0x4d, 0xd0, 0xe1), QColor(0x00, 0x83, 0x8f)));
    p.drawRoundedRect(QRectF(84, 46, 26, 14), 2, 2);
    p.setBrush(QColor(0x76, 0xff, 0x03));
    p.drawEllipse(QPointF(89, 70), 3, 3);
    p.setBrush(QColor(0xec, 0xef, 0xf1));
    p.drawEllipse(QPointF(99, 70), 3, 3);
    p.drawEllipse(QPointF(108, 70), 3, 3);
    shine(p, bodyPath, QPointF(20, 36), QPointF(30, 70), 120);
}

// ---------------------------------------------------------------- speakers
void speakerBox(QPainter &p, QRectF box)
{
    // All parts are placed relative to the box. The box with its bottom at 116 gets a shadow
    // centred on that edge, so half of it is hidden behind the box.
    floorShadow(p, QRectF(box.left() - 2, box.bottom() - 5, box.width() + 4, 10));
    QPainterPath shape;
    shape.addRoundedRect(box, 6, 6);
    p.setPen(ink(2.2));
    p.setBrush(grad(box.topLeft(), box.topRight(), QColor(0x54, 0x6e, 0x7a), QColor(0x26, 0x32, 0x38)));
    p.drawPath(shape);

    const qreal cx = box.center().x();
    // tweeter
    const QPointF t(cx, box.top() + 20);
    p.setPen(ink(1.4, QColor(0x10, 0x14, 0x18)));
    p.setBrush(QColor(0x1b, 0x20, 0x26));
    p.drawEllipse(t, 10, 10);
    // The centre of the gradient is moved 2 up and to the left of the cone, which places its
    // highlight on the side where the shine falls.
    p.setBrush(rgrad(t + QPointF(-2, -2), 8, QColor(0xcf, 0xd8, 0xdc), QColor(0x60, 0x7d, 0x8b)));
    p.drawEllipse(t, 6, 6);
    // woofer
    const QPointF w(cx, box.bottom() - 28);
    p.setBrush(QColor(0x10, 0x14, 0x18));
    p.drawEllipse(w, 19, 19);
    p.setBrush(rgrad(w + QPointF(-4, -4), 20, QColor(0x90, 0xa4, 0xae), QColor(0x26, 0x32, 0x38)));
    p.drawEllipse(w, 16, 16);
    p.setPen(QPen(QColor(0x10, 0x14, 0x18, 120), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(w, 11, 11);
    p.setPen(ink(1, QColor(0x10, 0x14, 0x18)));
    p.setBrush(rgrad(w + QPointF(-2, -2), 7, QColor(0xec, 0xef, 0xf1), QColor(0x54, 0x6e, 0x7a)));
    p.drawEllipse(w, 5.5, 5.5);
    // The shine fades from left to right only, over 60 percent of the width: 30 units for a box 50
    // wide.
    shine(p, shape, box.topLeft(), box.topLeft() + QPointF(box.width() * 0.6, 0), 60);
}

// Both boxes have the same size and mirror each other around x = 64, the middle of the picture.
// The cable is drawn after them because its ends, at x = 56 and 72, lie on the boxes.
void speakers(QPainter &p)
{
    speakerBox(p, QRectF(8, 20, 50, 96));
    speakerBox(p, QRectF(70, 20, 50, 96));
    // a cable between the boxes
    p.setPen(ink(2.2, QColor(0x37, 0x47, 0x4f)));
    p.setBrush(Qt::NoBrush);
    QPainterPath cable(QPointF(56, 104));
    cable.cubicTo(62, 118, 66, 118, 72, 104);
    p.drawPath(cable);
}

// -------------------------------------------------------------- microphone
void microphone(QPainter &p)
{
    floorShadow(p, QRectF(28, 110, 72, 14));
    // base and stem
    const QRectF base(32, 106, 64, 14);
    p.setPen(ink(2));
    p.setBrush(vgrad(base.top(), base.bottom(), QColor(0x78, 0x90, 0x9c), QColor(0x26, 0x32, 0x38)));
    p.drawEllipse(base);
    p.setBrush(grad(QPointF(60, 0), QPointF(68, 0), QColor(0x90, 0xa4, 0xae), QColor(0x37, 0x47, 0x4f)));
    // The stem ends at y = 110 inside the base ellipse, and its top at 84 is covered by the
    // holder, whose lowest point is at 86.
    p.drawRect(QRectF(60, 84, 8, 26));

    // holder (a U around the capsule)
    QPainterPath holder(QPointF(36, 44));
    holder.lineTo(36, 58);
    // Qt measures arc angles counter-clockwise from the right, in degrees. Starting at 180 and
    // sweeping 180 goes from the left side through the bottom to the right side, from (36, 60) to
    // (92, 60). The short gap from y = 58 is filled by the line arcTo adds.
    holder.arcTo(QRectF(36, 34, 56, 52), 180, 180);
    holder.lineTo(92, 44);
    // The same path is stroked twice, wide in the outline colour and then narrower in grey. The
    // difference of 7 and 4 leaves a dark rim of 1.5 on each side. The headband and the headset's
    // arm are made the same way.
    p.setPen(ink(7, kInk));
    p.setBrush(Qt::NoBrush);
    p.drawPath(holder);
    p.setPen(ink(4, QColor(0x78, 0x90, 0x9c)));
    p.drawPath(holder);

    // capsule
    const QRectF capsule(44, 6, 40, 72);
    QPainterPath caps;
    caps.addRoundedRect(capsule, 20, 20);
    p.setPen(ink(2.2));
    p.setBrush(grad(capsule.topLeft(), capsule.topRight(), QColor(0x54, 0x6e, 0x7a), QColor(0x1b, 0x20, 0x26)));
    p.drawPath(caps);
    // grille: the upper part of the capsule
    QPainterPath grille;
    grille.addRoundedRect(QRectF(46, 8, 36, 42), 18, 18);
    grille.addRect(QRectF(46, 26, 36, 24));
    grille = grille.simplified();
    p.save();
    p.setClipPath(grille);
    p.setPen(Qt::NoPen);
    p.setBrush(rgrad(QPointF(56, 20), 34, QColor(0xf5, 0xf7, 0xf8), QColor(0x78, 0x90, 0x9c)));
    p.drawPath(grille);
    p.setPen(QPen(QColor(0x37, 0x47, 0x4f, 170), 1));
    // Two sets of slanted lines form the mesh, and the second mirrors the first around x = 64. The
    // first set runs from x = 10 (i = -6) to x = 135 (i = 11), far past the grille, so the lines
    // rely on the clip set above.
    for (int i = -6; i < 12; ++i) {
        p.drawLine(QPointF(40 + i * 5, 6), QPointF(80 + i * 5, 52));
        p.drawLine(QPointF(88 - i * 5, 6), QPointF(48 - i * 5, 52));
    }
    p.restore();
    p.setPen(ink(1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(grille);
    // ring between grille and body
    p.setBrush(vgrad(50, 56, QColor(0xcf, 0xd8, 0xdc), QColor(0x78, 0x90, 0x9c)));
    p.drawRect(QRectF(45, 50, 38, 5));
    // a small switch light
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0x52, 0x52));
    p.drawEllipse(QPointF(64, 66), 2.2, 2.2);
    shine(p, caps, QPointF(46, 0), QPointF(66, 0), 70);
}

// ----------------------------------------------------------------- scanner
void scanner(QPainter &p)
{
    floorShadow(p, QRectF(4, 104, 120, 14));
    // open lid, hinged at the back edge of the body
    QPolygonF lid({QPointF(22, 60), QPointF(120, 60), QPointF(112, 12), QPointF(14, 12)});
    // The lid's lower edge, from (22, 60) to (120, 60), is also the back edge of the body's top
    // face. Keep the two equal or the hinge comes apart.
    p.setPen(ink(2));
    p.setBrush(vgrad(12, 60, QColor(0x78, 0x90, 0x9c), QColor(0x45, 0x5a, 0x64)));
    p.drawPolygon(lid);
    QPolygonF pad({QPointF(27, 56), QPointF(115, 56), QPointF(109, 17), QPointF(19, 17)});
    p.setPen(ink(1, QColor(0x45, 0x5a, 0x64)));
    p.setBrush(vgrad(17, 56, QColor(0xff, 0xff, 0xff), QColor(0xe0, 0xe6, 0xea)));
    p.drawPolygon(pad);

    // body: top face, front face and right side
    QPolygonF topFace({QPointF(22, 60), QPointF(120, 60), QPointF(108, 88), QPointF(6, 88)});
    QPolygonF front({QPointF(6, 88), QPointF(108, 88), QPointF(108, 108), QPointF(6, 108)});
    QPolygonF side({QPointF(108, 88), QPointF(120, 60), QPointF(120, 80), QPointF(108, 108)});
    // The three faces share their corners, for example (108, 88) belongs to all of them. Moving
    // one corner means changing it in each polygon, or a gap opens between the faces.
    p.setPen(ink(2));
    p.setBrush(QColor(0xcf, 0xd8, 0xdc));
    p.drawPolygon(topFace);
    p.setBrush(vgrad(88, 108, QColor(0xb0, 0xbe, 0xc5), QColor(0x78, 0x90, 0x9c)));
    p.drawPolygon(front);
    p.setBrush(QColor(0x90, 0xa4, 0xae));
    p.drawPolygon(side);

    // glass with a photo on it and the scanning light
    QPolygonF glass({QPointF(27, 63), QPointF(113, 63), QPointF(103, 85), QPointF(15, 85)});
    p.setPen(ink(1.2, QColor(0x37, 0x47, 0x4f)));
    p.setBrush(grad(QPointF(20, 63), QPointF(100, 85), QColor(0x80, 0xde, 0xea), QColor(0x26, 0x82, 0x9a)));
    p.drawPolygon(glass);
    QPolygonF photo({QPointF(32, 65), QPointF(62, 65), QPointF(56, 79), QPointF(26, 79)});
    p.setPen(ink(1, QColor(0x37, 0x47, 0x4f)));
    p.setBrush(QColor(0xff, 0xf8, 0xe1));
    p.drawPolygon(photo);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0x70, 0x43));
    p.drawEllipse(QPointF(52, 69), 2.5, 2.5);
    p.setBrush(QColor(0x66, 0xbb, 0x6a));
    p.drawPolygon(QPolygonF({QPointF(29, 78), QPointF(39, 69), QPointF(48, 78)}));
    // light bar
    QLinearGradient light(QPointF(76, 0), QPointF(90, 0));
    light.setColorAt(0, QColor(0xb2, 0xff, 0x59, 0));
    light.setColorAt(0.5, QColor(0xee, 0xff, 0x41, 235));
    light.setColorAt(1, QColor(0xb2, 0xff, 0x59, 0));
    p.setBrush(light);
    p.drawPolygon(QPolygonF({QPointF(78, 63), QPointF(96, 63), QPointF(86, 85), QPointF(68, 85)}));

    // buttons on the front
    p.setPen(ink(1));
    p.setBrush(QColor(0x76, 0xff, 0x03));
    p.drawEllipse(QPointF(92, 98), 3, 3);
    p.setBrush(QColor(0xec, 0xef, 0xf1));
    p.drawEllipse(QPointF(82, 98), 3, 3);
}

// ------------------------------------------------------------------ webcam
void webcam(QPainter &p)
{
    floorShadow(p, QRectF(30, 112, 68, 10));
    // folding stand
    p.setPen(ink(2));
    p.setBrush(grad(QPointF(56, 0), QPointF(72, 0), QColor(0x78, 0x90, 0x9c), QColor(0x26, 0x32, 0x38)));
    // The stand's ends at y = 80 and 102 are hidden by the head (down to 84) and the foot (from
    // 100), which are both painted after it.
    p.drawRoundedRect(QRectF(57, 80, 14, 22), 3, 3);
    const QRectF foot(34, 100, 60, 14);
    p.setBrush(vgrad(foot.top(), foot.bottom(), QColor(0x54, 0x6e, 0x7a), QColor(0x1b, 0x20, 0x26)));
    p.drawRoundedRect(foot, 6, 6);

    // head
    const QRectF head(10, 30, 108, 54);
    QPainterPath headPath;
    // A radius of 27 is half the head's height of 54, which makes the ends full half circles. The
    // front plate is 6 smaller on every side and uses 21, half of its own height, so the rim has
    // an even width.
    headPath.addRoundedRect(head, 27, 27);
    p.setPen(ink(2.2));
    p.setBrush(vgrad(head.top(), head.bottom(), QColor(0x45, 0x4f, 0x5a), QColor(0x10, 0x14, 0x18)));
    p.drawPath(headPath);
    // front plate
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0b, 0x0e, 0x11));
    p.drawRoundedRect(QRectF(16, 36, 96, 42), 21, 21);

    // lens
    const QPointF c(64, 57);
    p.setPen(ink(1.5, QColor(0x05, 0x05, 0x05)));
    p.setBrush(rgrad(c, 20, QColor(0xec, 0xef, 0xf1), QColor(0x60, 0x7d, 0x8b)));
    p.drawEllipse(c, 19, 19);
    p.setBrush(QColor(0x10, 0x14, 0x18));
    p.drawEllipse(c, 14, 14);
    p.setBrush(rgrad(c + QPointF(-3, -3), 12, QColor(0x4f, 0x6f, 0xd6), QColor(0x0a, 0x10, 0x30)));
    p.drawEllipse(c, 10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(c + QPointF(-4, -4), 3, 3);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(c + QPointF(4, 4), 1.5, 1.5);

    // light and microphone holes
    p.setBrush(QColor(0x00, 0xe6, 0x76));
    p.drawEllipse(QPointF(96, 57), 3, 3);
    p.setBrush(QColor(0x78, 0x90, 0x9c));
    // Six holes in two columns (x = 28 and 33) and three rows (y = 51, 57 and 63), centred on the
    // height of the lens.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            p.drawEllipse(QPointF(28 + j * 5, 51 + i * 6), 1.2, 1.2);
    shine(p, headPath, QPointF(0, 30), QPointF(0, 56), 70);
}

// -------------------------------------------------------------- headphones
void earCup(QPainter &p, QRectF cup, const QColor &light, const QColor &dark, bool left)
{
    // yoke
    p.setPen(ink(2));
    p.setBrush(QColor(0x90, 0xa4, 0xae));
    const qreal yx = cup.center().x();
    p.drawRoundedRect(QRectF(yx - 3, cup.top() - 14, 6, 18), 3, 3);
    // cushion on the inner side
    const QRectF cushion = left ? QRectF(cup.right() - 10, cup.top() + 4, 14, cup.height() - 8)
                                : QRectF(cup.left() - 4, cup.top() + 4, 14, cup.height() - 8);
    // The flag only decides on which side the cushion sticks out, always by 4 units towards the
    // head. The left cup ends at x = 40 and its cushion at 44; the right cup starts at 88 and its
    // cushion at 84.
    p.setBrush(vgrad(cushion.top(), cushion.bottom(), QColor(0x54, 0x6e, 0x7a), QColor(0x1b, 0x20, 0x26)));
    p.drawRoundedRect(cushion, 7, 7);
    // shell
    QPainterPath shell;
    shell.addRoundedRect(cup, 14, 14);
    p.setBrush(grad(cup.topLeft(), cup.bottomRight(), light, dark));
    p.drawPath(shell);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(cup.center(), cup.width() * 0.28, cup.height() * 0.28);
    shine(p, shell, cup.topLeft(), cup.center(), 110);
}

// Call this before earCup: the band ends at (23, 66) and (105, 66), just below the top of the cups
// at y = 64, and the cups have to cover those ends.
void headphoneBand(QPainter &p, const QColor &pad)
{
    QPainterPath band(QPointF(23, 66));
    band.cubicTo(14, 0, 114, 0, 105, 66);
    p.setBrush(Qt::NoBrush);
    p.setPen(ink(11, kInk));
    p.drawPath(band);
    p.setPen(ink(7, QColor(0x54, 0x6e, 0x7a)));
    p.drawPath(band);
    // padding at the top
    QPainterPath top(QPointF(40, 24));
    // The padding's middle is at y = 17.25 and the band's at 16.5, so this shorter and thicker
    // stroke lies along the top of the band and wraps it.
    top.cubicTo(52, 15, 76, 15, 88, 24);
    p.setPen(ink(13, kInk));
    p.drawPath(top);
    p.setPen(ink(9, pad));
    p.drawPath(top);
}

// The cups mirror each other around x = 64 and hide the ends of the band, so they come after it.
void headphones(QPainter &p)
{
    floorShadow(p, QRectF(14, 114, 100, 10));
    headphoneBand(p, QColor(0xe5, 0x39, 0x35));
    earCup(p, QRectF(8, 64, 32, 50), QColor(0xff, 0x8a, 0x80), QColor(0xb7, 0x1c, 0x1c), true);
    earCup(p, QRectF(88, 64, 32, 50), QColor(0xff, 0x8a, 0x80), QColor(0xb7, 0x1c, 0x1c), false);
}

// headphones with a microphone on an arm
void headset(QPainter &p)
{
    floorShadow(p, QRectF(14, 114, 100, 10));
    headphoneBand(p, QColor(0x1e, 0x88, 0xe5));
    // The right cup is drawn here, but the left one has to wait until the arm is done, because it
    // hides the arm's start at (26, 100).
    earCup(p, QRectF(88, 64, 32, 50), QColor(0x90, 0xca, 0xf9), QColor(0x0d, 0x47, 0xa1), false);
    // microphone arm from the left cup towards the mouth
    QPainterPath arm(QPointF(26, 100));
    arm.cubicTo(30, 124, 56, 124, 68, 112);
    p.setPen(ink(6, kInk));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arm);
    p.setPen(ink(3, QColor(0x54, 0x6e, 0x7a)));
    p.drawPath(arm);
    earCup(p, QRectF(8, 64, 32, 50), QColor(0x90, 0xca, 0xf9), QColor(0x0d, 0x47, 0xa1), true);
    // microphone
    p.setPen(ink(1.8));
    p.setBrush(rgrad(QPointF(70, 108), 10, QColor(0x54, 0x6e, 0x7a), QColor(0x10, 0x14, 0x18)));
    // The microphone is painted last to cover the other end of the arm, at (68, 112).
    p.drawEllipse(QPointF(72, 110), 8, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawEllipse(QPointF(69, 107), 2.5, 2);
}

// --------------------------------------------------------------- projector
void projector(QPainter &p)
{
    floorShadow(p, QRectF(0, 96, 104, 14));
    // feet
    p.setPen(ink(1.5));
    p.setBrush(QColor(0x37, 0x47, 0x4f));
    // The feet start at y = 96 and the body, painted later, reaches down to 100, so only their
    // lower 4 units show.
    p.drawRoundedRect(QRectF(10, 96, 10, 8), 2, 2);
    p.drawRoundedRect(QRectF(56, 96, 10, 8), 2, 2);

    // body seen from the left: long side, top, and the front with the lens
    // facing right
    QPolygonF side({QPointF(4, 56), QPointF(68, 56), QPointF(68, 100), QPointF(4, 100)});
    QPolygonF topFace({QPointF(4, 56), QPointF(68, 56), QPointF(98, 40), QPointF(34, 40)});
    QPolygonF front({QPointF(68, 56), QPointF(98, 40), QPointF(98, 84), QPointF(68, 100)});
    // Depth is drawn as a shift of 30 to the right and 16 up: (68, 56) becomes (98, 40) and (4,
    // 56) becomes (34, 40). The lens below uses the same slope, so change them together.
    p.setPen(ink(2));
    p.setBrush(vgrad(56, 100, QColor(0xec, 0xef, 0xf1), QColor(0xa0, 0xae, 0xb6)));
    p.drawPolygon(side);
    p.setBrush(QColor(0xf5, 0xf7, 0xf8));
    p.drawPolygon(topFace);
    p.setBrush(vgrad(40, 100, QColor(0xcf, 0xd8, 0xdc), QColor(0x90, 0xa4, 0xae)));
    p.drawPolygon(front);

    // vents on the side
    p.setPen(ink(2, QColor(0x60, 0x7d, 0x8b)));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(12, 65 + i * 7), QPointF(40, 65 + i * 7));
    // buttons on top
    p.setPen(ink(1));
    p.setBrush(QColor(0x76, 0xff, 0x03));
    p.drawEllipse(QPointF(36, 49), 3, 1.8);
    p.setBrush(QColor(0xb0, 0xbe, 0xc5));
    p.drawEllipse(QPointF(47, 49), 3, 1.8);

    // lens, drawn in the plane of the front face
    p.save();
    // The matrix maps (x, y) to (x + 68, y - 16/30 x + 56), so upright ellipses get the slant of
    // the front face: (0, 0) lands on (68, 56) and (30, 0) on (98, 40). Passing true adds this to
    // the current transform; without it the position and scale set by drawDevice would be lost.
    p.setTransform(QTransform(1, -16.0 / 30.0, 0, 1, 68, 56), true);
    const QPointF c(15, 21);
    p.setPen(ink(2));
    p.setBrush(rgrad(c, 16, QColor(0x90, 0xa4, 0xae), QColor(0x26, 0x32, 0x38)));
    p.drawEllipse(c, 12.5, 15);
    p.setBrush(QColor(0x10, 0x14, 0x18));
    p.drawEllipse(c, 9, 11);
    p.setPen(Qt::NoPen);
    p.setBrush(rgrad(c, 8, QColor(0xff, 0xff, 0xe0), QColor(0x64, 0xb5, 0xf6)));
    p.drawEllipse(c, 6.5, 8);
    p.restore();

    // light beam out of the lens
    const QPointF lens(83, 69);
    QPainterPath beam(lens + QPointF(0, -6));
    beam.lineTo(128, 24);
    beam.lineTo(128, 108);
    beam.lineTo(lens + QPointF(0, 6));
    beam.closeSubpath();
    // The beam loses strength from the lens to the right edge of the picture at x = 128, with
    // alpha falling from 150 to 60, so the lens stays visible through it.
    QLinearGradient beamFill(lens, QPointF(128, 69));
    beamFill.setColorAt(0, QColor(0xff, 0xf5, 0x9d, 150));
    beamFill.setColorAt(1, QColor(0xff, 0xf9, 0xc4, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(beamFill);
    p.drawPath(beam);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(lens + QPointF(-1, -2), 2.5, 2.5);
}

// ----------------------------------------------------------------- gamepad
void gamepad(QPainter &p)
{
    floorShadow(p, QRectF(10, 108, 108, 12));
    QPainterPath body;
    body.addRoundedRect(QRectF(14, 34, 100, 46), 22, 22);
    QPainterPath grip;
    // The grip is built around the origin so that it turns about its own centre. In Qt the
    // transform called last is applied first, so each copy is rotated by 22 degrees and then moved
    // into place. The lower ends swing outwards, to about x = 19.5 and 108.5.
    grip.addEllipse(QPointF(0, 0), 17, 28);
    QTransform left;
    left.translate(30, 80);
    left.rotate(22);
    QTransform right;
    right.translate(98, 80);
    right.rotate(-22);
    // Joining the three shapes into one gives a single outline without lines where the grips meet
    // the middle, and lets one gradient and one shine cover the whole body.
    body = body.united(left.map(grip)).united(right.map(grip)).simplified();

    p.setPen(ink(2.4));
    p.setBrush(vgrad(30, 110, QColor(0x5c, 0x6b, 0xc0), QColor(0x1a, 0x23, 0x7e)));
    p.drawPath(body);
    shine(p, body, QPointF(0, 30), QPointF(0, 64), 90);

    // cross pad
    p.setPen(ink(1.2, QColor(0x05, 0x05, 0x05)));
    p.setBrush(QColor(0x26, 0x32, 0x38));
    QPainterPath cross;
    cross.addRoundedRect(QRectF(27, 52, 24, 8), 2, 2);
    cross.addRoundedRect(QRectF(35, 44, 8, 24), 2, 2);
    p.drawPath(cross.simplified());

    // four buttons
    struct Btn { QPointF at; QColor colour; };
    // The buttons lie 10 units from a common centre at (92, 56). Neighbours are about 14.1 apart,
    // which leaves roughly 4 between circles of radius 5.
    const Btn buttons[] = {
        {QPointF(92, 46), QColor(0xff, 0xd6, 0x00)},
        {QPointF(82, 56), QColor(0x29, 0x79, 0xff)},
        {QPointF(102, 56), QColor(0xff, 0x17, 0x44)},
        {QPointF(92, 66), QColor(0x00, 0xe6, 0x76)},
    };
    for (const Btn &b : buttons) {
        p.setPen(ink(1.2, QColor(0x05, 0x05, 0x05)));
        p.setBrush(rgrad(b.at + QPointF(-1.5, -1.5), 6, b.colour.lighter(150), b.colour));
        p.drawEllipse(b.at, 5, 5);
    }

    // sticks
    for (qreal x : {50.0, 78.0}) {
        const QPointF c(x, 80);
        p.setPen(ink(1.4, QColor(0x05, 0x05, 0x05)));
        p.setBrush(QColor(0x10, 0x14, 0x18));
        p.drawEllipse(c, 10, 10);
        p.setBrush(rgrad(c + QPointF(-2, -2), 8, QColor(0x78, 0x90, 0x9c), QColor(0x26, 0x32, 0x38)));
        p.drawEllipse(c, 7, 7);
    }
    // small middle buttons
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc5, 0xca, 0xe9));
    p.drawRoundedRect(QRectF(56, 52, 7, 4), 2, 2);
    p.drawRoundedRect(QRectF(66, 52, 7, 4), 2, 2);
}

} // namespace

const std::vector<Device> &devices()
{
    // The list is built on the first call and then kept, so the returned reference stays usable
    // while the program runs. A new device needs its drawing function above and an entry here with
    // a number not yet taken, because drawDevice stops at the first match.
    static const std::vector<Device> list = {
        {1, "keyboard", keyboard},
        {2, "mouse", mouse},
        {3, "monitor", monitor},
        {4, "printer", printer},
        {5, "speakers", speakers},
        {6, "microphone", microphone},
        {7, "scanner", scanner},
        {8, "webcam", webcam},
        {9, "headphones", headphones},
        {10, "projector", projector},
        {11, "headset", headset},
        {12, "gamepad", gamepad},
    };
    return list;
}

// The point is where the top-left corner of the 128 x 128 box lands. An unknown number draws
// nothing and gives no sign of it to the caller.
void drawDevice(QPainter &p, int number, QPointF at, qreal scaleX, qreal scaleY)
{
    for (const Device &d : devices()) {
        if (d.number == number) {
            // The drawing functions leave their own pen and brush set, so the state is saved
            // around them.
            p.save();
            // Moving before scaling keeps the position in the caller's units. With the point (200,
            // 100) and both scales at 2, the middle of the picture (64, 64) lands at (328, 228).
            p.translate(at);
            p.scale(scaleX, scaleY);
            d.draw(p);
            p.restore();
            return;
        }
    }
}

} // namespace pics
