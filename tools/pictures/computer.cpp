// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// pc.png: the back of a tower computer with six numbered connectors for
// game 2. The numbers follow the order of data/hra2.txt:
//   1 USB, 2 HDMI, 3 VGA, 4 network (RJ-45), 5 sound output (green jack),
//   6 microphone input (pink jack).
// The picture is only 440 px wide: the program puts its cards, question and
// answers to the right of it.
#include "paint.h"

#include "znacky_konektorov.h"

#include <QFont>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace pics {
namespace {

// Paints the back of a computer onto a white image, back to front: case, power supply, case fan
// and vents, then the connector panel with its sockets, the slot covers, and last the six numbered
// markers. Each helper draws one part at the place it is given, through the one painter that they
// share, so later parts cover earlier ones. The helpers leave their own pen and brush set on that
// painter, so code after a call has to set what it needs. Positions are fixed pixels: moving a
// connector also means moving the end of its marker's line.
constexpr int kWidth = 440;
constexpr int kHeight = 500;

const QColor kSteel(0xd3, 0xd8, 0xde);
// The near black of an opening, shared by the sockets so that they all look equally deep.
const QColor kHole(0x12, 0x15, 0x18);

// The gradient's centre sits a third of the radius up and to the left, so the head looks lit from
// there. The cross reaches 0.6 of the radius and stays inside the rim at whatever size is asked
// for.
void screw(QPainter &p, QPointF c, qreal r = 4)
{
    p.setPen(ink(1, QColor(0x37, 0x47, 0x4f)));
    p.setBrush(rgrad(c + QPointF(-r / 3, -r / 3), r * 1.4, QColor(0xf5, 0xf7, 0xf8), QColor(0x78, 0x90, 0x9c)));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(0x37, 0x47, 0x4f), 1.2));
    p.drawLine(c + QPointF(-r * 0.6, 0), c + QPointF(r * 0.6, 0));
    p.drawLine(c + QPointF(0, -r * 0.6), c + QPointF(0, r * 0.6));
}

// A fan grille: rings and spokes over a dark opening.
void fanGrille(QPainter &p, QPointF c, qreal r)
{
    p.setPen(ink(1.5));
    p.setBrush(rgrad(c, r, QColor(0x37, 0x3d, 0x44), QColor(0x12, 0x15, 0x18)));
    p.drawEllipse(c, r, r);
    // fan blades seen through the grille
    p.save();
    // With the origin moved to the hub, each turn below carries the next blade round it. The turns
    // add up, so the save and restore around this part keep the wires, which are placed by `c`,
    // from being shifted and rotated.
    p.translate(c);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x45, 0x4c, 0x55));
    for (int i = 0; i < 7; ++i) {
        QPainterPath blade(QPointF(0, -r * 0.25));
        blade.cubicTo(r * 0.3, -r * 0.45, r * 0.5, -r * 0.8, r * 0.15, -r * 0.93);
        blade.cubicTo(0, -r * 0.7, -r * 0.1, -r * 0.45, 0, -r * 0.25);
        p.drawPath(blade);
        p.rotate(360.0 / 7);
    }
    // The hub's radius of 0.28 is just over the 0.25 at which the blades start, so it hides their
    // roots.
    p.setBrush(QColor(0x26, 0x2b, 0x31));
    p.drawEllipse(QPointF(0, 0), r * 0.28, r * 0.28);
    p.restore();
    // wires
    p.setPen(QPen(QColor(0xb0, 0xbe, 0xc5), 1.6));
    // The restore brought back the dark gradient brush. Without clearing it, each ring would be
    // filled and cover the blades.
    p.setBrush(Qt::NoBrush);
    // Five rings, at 0.3, 0.47, 0.64, 0.81 and 0.98 of the radius.
    for (qreal k = 0.3; k < 1.0; k += 0.17)
        p.drawEllipse(c, r * k, r * k);
    p.drawLine(c + QPointF(-r, 0), c + QPointF(r, 0));
    p.drawLine(c + QPointF(0, -r), c + QPointF(0, r));
    // The rim is drawn a second time because the spokes end on it and the last ring almost touches
    // it. The brush is still empty, so the blades stay visible.
    p.setPen(ink(1.5));
    p.drawEllipse(c, r, r);
}

// One USB port seen from the back of a tower: a standing slit.
void usbPort(QPainter &p, QRectF r, const QColor &tongue)
{
    p.setPen(ink(1.2, QColor(0x37, 0x47, 0x4f)));
    p.setBrush(grad(r.topLeft(), r.topRight(), QColor(0xf5, 0xf7, 0xf8), QColor(0x90, 0xa4, 0xae)));
    p.drawRect(r);
    // A port of 13 by 32 leaves a hole of 9 by 28, and the tongue then fills the left 4.05 of it,
    // 25 high.
    const QRectF hole = r.adjusted(2, 2, -2, -2);
    p.setPen(Qt::NoPen);
    p.setBrush(kHole);
    p.drawRect(hole);
    p.setBrush(tongue);
    p.drawRect(QRectF(hole.left(), hole.top() + 1.5, hole.width() * 0.45, hole.height() - 3));
}

// The second port starts 17 to the right of the first, which is 13 wide, so the gap is 4 and the
// pair takes up 30 by 32.
void usbPair(QPainter &p, QPointF topLeft, const QColor &tongue)
{
    usbPort(p, QRectF(topLeft, QSizeF(13, 32)), tongue);
    usbPort(p, QRectF(topLeft + QPointF(17, 0), QSizeF(13, 32)), tongue);
}

void hdmi(QPainter &p, QRectF r)
{
    // The left side keeps its full height and the two right corners are cut. The points are
    // fractions of the rectangle, so the same outline serves for the shell and for the smaller
    // hole in it. At 15 by 40 the cut starts 8.25 from the left and ends 5.6 below the top.
    auto shape = [](QRectF q) {
        const qreal w = q.width(), h = q.height();
        return QPolygonF({q.topLeft(), q.topLeft() + QPointF(w * 0.55, 0), q.topLeft() + QPointF(w, h * 0.14),
                          q.topLeft() + QPointF(w, h * 0.86), q.topLeft() + QPointF(w * 0.55, h),
                          q.topLeft() + QPointF(0, h)});
    };
    p.setPen(ink(1.2, QColor(0x37, 0x47, 0x4f)));
    p.setBrush(grad(r.topLeft(), r.topRight(), QColor(0xf5, 0xf7, 0xf8), QColor(0x90, 0xa4, 0xae)));
    p.drawPolygon(shape(r));
    p.setPen(Qt::NoPen);
    p.setBrush(kHole);
    p.drawPolygon(shape(r.adjusted(2.2, 2.2, -2.2, -2.2)));
    p.setBrush(QColor(0x3a, 0x40, 0x48));
    p.drawRect(QRectF(r.left() + 4, r.top() + 6, 3.5, r.height() - 12));
    p.setPen(QPen(QColor(0xff, 0xca, 0x28), 0.8));
    // For the 40 high socket at y 186 this gives 13 contacts, from 193.5 to 219.9, all on the
    // tongue, which ends at 220.
    for (qreal y = r.top() + 7.5; y < r.bottom() - 6; y += 2.2)
        p.drawLine(QPointF(r.left() + 4.2, y), QPointF(r.left() + 7.3, y));
}

void vga(QPainter &p, QPointF centre)
{
    // blue plastic block with two screw nuts
    const QRectF block(centre.x() - 15, centre.y() - 40, 30, 80);
    p.setPen(ink(1.2, QColor(0x0d, 0x1f, 0x4a)));
    p.setBrush(grad(block.topLeft(), block.topRight(), QColor(0x42, 0x7a, 0xe0), QColor(0x1a, 0x3c, 0x9a)));
    p.drawRoundedRect(block, 3, 3);
    // The nuts reach about 4.8 up and down from their centres, so at 32 from the middle they stay
    // clear of the shell, which ends at 24, and inside the block, which ends at 40.
    for (qreal dy : {-32.0, 32.0}) {
        const QPointF c = centre + QPointF(0, dy);
        QPolygonF hex;
        for (int i = 0; i < 6; ++i) {
            const double a = M_PI / 3 * i;
            hex << c + QPointF(5.5 * std::cos(a), 5.5 * std::sin(a));
        }
        p.setPen(ink(1, QColor(0x37, 0x47, 0x4f)));
        p.setBrush(rgrad(c + QPointF(-1.5, -1.5), 7, QColor(0xf5, 0xf7, 0xf8), QColor(0x90, 0xa4, 0xae)));
        p.drawPolygon(hex);
        p.setBrush(kHole);
        p.drawEllipse(c, 2, 2);
    }
    // the D-shaped metal shell
    auto dShape = [](QRectF q, qreal cut) {
        // A D with its long side on the left: the right side is shorter by `cut` at both ends. The
        // shell's sides are 48 and 40 high, those of the blue inset 43 and 36.
        QPainterPath path;
        path.moveTo(q.topLeft());
        path.lineTo(q.right(), q.top() + cut);
        path.lineTo(q.right(), q.bottom() - cut);
        path.lineTo(q.bottomLeft());
        path.closeSubpath();
        return path;
    };
    const QRectF shell(centre.x() - 11, centre.y() - 24, 22, 48);
    p.setPen(ink(1.2, QColor(0x37, 0x47, 0x4f)));
    p.setBrush(grad(shell.topLeft(), shell.topRight(), QColor(0xf5, 0xf7, 0xf8), QColor(0x90, 0xa4, 0xae)));
    QPainterPath outer = dShape(shell, 4);
    p.drawPath(outer);
    const QRectF inner = shell.adjusted(2.5, 2.5, -2.5, -2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1e, 0x4f, 0xc8));
    p.drawPath(dShape(inner, 3.5));
    // 15 holes in three columns
    p.setBrush(kHole);
    const qreal xs[3] = {centre.x() - 5, centre.x(), centre.x() + 5};
    for (int col = 0; col < 3; ++col) {
        // Relative to the centre, the left column runs from -16 to 16, the middle one from -14 to
        // 18 and the right one from -13.5 to 14.5. The right column needs the smaller pitch: with
        // 8 its last hole would be at 18.5 and cross the slanted edge of the inset.
        const qreal start = centre.y() - 16 + (col == 1 ? 2 : 0) + (col == 2 ? 2.5 : 0);
        const qreal pitch = col == 2 ? 7 : 8;
        const int count = 5;
        for (int i = 0; i < count; ++i)
            p.drawEllipse(QPointF(xs[col], start + i * pitch), 1.5, 1.5);
    }
}

void rj45(QPainter &p, QRectF r)
{
    p.setPen(ink(1.2, QColor(0x37, 0x47, 0x4f)));
    p.setBrush(grad(r.topLeft(), r.topRight(), QColor(0xf5, 0xf7, 0xf8), QColor(0x90, 0xa4, 0xae)));
    p.drawRect(r);
    // opening with the latch notch on the left
    QPainterPath hole;
    const QRectF h = r.adjusted(4, 5, -4, -5);
    hole.addRect(h);
    // The notch sticks out 2.5 into a rim 4 wide, so 1.5 of metal is left beside it.
    hole.addRect(QRectF(h.left() - 2.5, h.center().y() - 6, 3, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(kHole);
    p.drawPath(hole.simplified());
    // eight gold contacts on the right
    p.setPen(QPen(QColor(0xff, 0xc1, 0x07), 1));
    for (int i = 0; i < 8; ++i) {
        // Eight contacts have seven gaps, hence the 7: the first and the last lie 3 inside the
        // opening's ends.
        const qreal y = h.top() + 3 + i * (h.height() - 6) / 7;
        p.drawLine(QPointF(h.right() - 6, y), QPointF(h.right() - 1, y));
    }
    // two lights
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x76, 0xff, 0x03));
    p.drawRect(QRectF(r.left() + 3, r.top() + 1, 6, 3));
    p.setBrush(QColor(0xff, 0xb3, 0x00));
    p.drawRect(QRectF(r.left() + 3, r.bottom() - 4, 6, 3));
}

// The outline and the shading are both derived from `colour`, so a caller picks a jack's look with
// one value.
void jack(QPainter &p, QPointF c, const QColor &colour)
{
    p.setPen(ink(1.2, colour.darker(220)));
    p.setBrush(rgrad(c + QPointF(-3, -3), 12, colour.lighter(130), colour.darker(120)));
    p.drawEllipse(c, 9.5, 9.5);
    p.setPen(ink(1, QColor(0x90, 0xa4, 0xae)));
    p.setBrush(kHole);
    p.drawEllipse(c, 4.2, 4.2);
}

void ps2(QPainter &p, QPointF c)
{
    p.setPen(ink(1.2, QColor(0x37, 0x47, 0x4f)));
    p.setBrush(QColor(0x9c, 0xa5, 0xae));
    p.drawRect(QRectF(c.x() - 13, c.y() - 13, 26, 26));
    QPainterPath left;
    left.moveTo(c);
    // Qt counts arc angles anticlockwise from three o'clock: from 90 over 180 degrees goes from
    // the top through the left to the bottom. The other half starts at -90 and returns through the
    // right.
    left.arcTo(QRectF(c.x() - 10, c.y() - 10, 20, 20), 90, 180);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(c);
    right.arcTo(QRectF(c.x() - 10, c.y() - 10, 20, 20), -90, 180);
    right.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7e, 0x57, 0xc2));
    p.drawPath(left);
    p.setBrush(QColor(0x66, 0xbb, 0x6a));
    p.drawPath(right);
    p.setPen(ink(1, QColor(0x37, 0x47, 0x4f)));
    p.setBrush(kHole);
    p.drawEllipse(c, 6, 6);
    p.setBrush(QColor(0x54, 0x5b, 0x63));
    p.drawRect(QRectF(c.x() - 1.5, c.y() - 6, 3, 3));
}

void powerSocket(QPainter &p, QPointF c)
{
    // IEC mains inlet
    QPolygonF outer({c + QPointF(-16, -8), c + QPointF(-8, -14), c + QPointF(8, -14), c + QPointF(16, -8),
                     c + QPointF(16, 14), c + QPointF(-16, 14)});
    p.setPen(ink(1.5));
    p.setBrush(QColor(0x26, 0x2b, 0x31));
    p.drawPolygon(outer);
    QPolygonF inner({c + QPointF(-12, -6), c + QPointF(-6, -10), c + QPointF(6, -10), c + QPointF(12, -6),
                     c + QPointF(12, 10), c + QPointF(-12, 10)});
    // Only the brush changes here, so the inner outline gets the same pen as the outer one.
    p.setBrush(QColor(0x0b, 0x0e, 0x11));
    p.drawPolygon(inner);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xcf, 0xd8, 0xdc));
    p.drawRect(QRectF(c.x() - 8, c.y() + 1, 3, 6));
    p.drawRect(QRectF(c.x() + 5, c.y() + 1, 3, 6));
    p.drawRect(QRectF(c.x() - 1.5, c.y() - 8, 3, 6));
}

// A big orange number with a leader line to `target`, drawn as the editor
// draws a teacher's markers. `elbowX` > 0 bends the line: horizontal to
// elbowX, then vertical to the target.
void numberLabel(QPainter &p, int number, QPointF at, QPointF target, qreal elbowX = 0)
{
    NakresliZnacku(p, number, at, target, elbowX, fontFamily());
}

} // namespace

// Takes no input and returns the finished image; saving it is left to the caller.
QImage drawComputer()
{
    QImage image = blankImage(kWidth, kHeight, Qt::white);
    QPainter p(&image);
    smooth(p);

    // floor shadow and the case
    const QRectF caseRect(110, 6, 220, 486);
    p.setPen(ink(2.5));
    p.setBrush(grad(caseRect.topLeft(), caseRect.topRight(), QColor(0x5a, 0x62, 0x6c), QColor(0x2e, 0x33, 0x39)));
    p.drawRoundedRect(caseRect, 9, 9);
    const QRectF plate = caseRect.adjusted(7, 7, -7, -7);
    p.setPen(ink(1.2, QColor(0x1b, 0x20, 0x26)));
    p.setBrush(vgrad(plate.top(), plate.bottom(), QColor(0x6b, 0x74, 0x7e), QColor(0x4a, 0x52, 0x5b)));
    p.drawRoundedRect(plate, 5, 5);

    // power supply
    const QRectF psu(122, 16, 196, 92);
    p.setPen(ink(1.8));
    p.setBrush(vgrad(psu.top(), psu.bottom(), QColor(0xb8, 0xc0, 0xc8), QColor(0x84, 0x8d, 0x97)));
    p.drawRect(psu);
    fanGrille(p, QPointF(178, 62), 38);
    powerSocket(p, QPointF(272, 48));
    // power switch
    p.setPen(ink(1.5));
    p.setBrush(QColor(0x26, 0x2b, 0x31));
    p.drawRoundedRect(QRectF(262, 76, 20, 16), 2, 2);
    p.setBrush(vgrad(78, 90, QColor(0x54, 0x5b, 0x63), QColor(0x1b, 0x20, 0x26)));
    p.drawRect(QRectF(265, 79, 14, 10));
    // Each screw sits 6 in from a corner of the power supply.
    for (QPointF s : {QPointF(128, 22), QPointF(312, 22), QPointF(128, 102), QPointF(312, 102)})
        screw(p, s, 3.5);

    // case fan next to the connectors
    fanGrille(p, QPointF(286, 178), 30);
    for (QPointF s : {QPointF(258, 150), QPointF(314, 150), QPointF(258, 206), QPointF(314, 206)})
        screw(p, s, 3);
    // vent slots
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x22, 0x26, 0x2b));
    for (int i = 0; i < 17; ++i)
        p.drawRoundedRect(QRectF(262, 228 + i * 12, 48, 5), 2.5, 2.5);

    // connector panel
    const QRectF shield(130, 118, 112, 328);
    p.setPen(ink(1.8));
    p.setBrush(grad(shield.topLeft(), shield.topRight(), QColor(0xe4, 0xe8, 0xec), QColor(0xb6, 0xbe, 0xc6)));
    p.drawRect(shield);
    p.setPen(QPen(QColor(255, 255, 255, 160), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(shield.adjusted(3, 3, -3, -3));

    // 1: USB (the blue ones), more USB ports and a PS/2 port on the right
    usbPair(p, QPointF(144, 134), QColor(0x29, 0x62, 0xff));
    ps2(p, QPointF(214, 150));
    // 2: HDMI
    hdmi(p, QRectF(151, 186, 15, 40));
    usbPair(p, QPointF(199, 190), QColor(0x26, 0x2b, 0x31));
    // 3: VGA
    vga(p, QPointF(158, 276));
    usbPair(p, QPointF(199, 262), QColor(0x26, 0x2b, 0x31));
    // 4: network
    rj45(p, QRectF(141, 326, 34, 36));
    // 5: green sound output, 6: pink microphone input, blue line input
    jack(p, QPointF(152, 392), QColor(0x43, 0xa0, 0x47));
    jack(p, QPointF(180, 392), QColor(0xec, 0x40, 0x7a));
    jack(p, QPointF(208, 392), QColor(0x1e, 0x88, 0xe5));

    // expansion slot covers under the panel
    for (int i = 0; i < 3; ++i) {
        // `screw` at the end of each pass changes the pen and brush, so every cover sets its own
        // again.
        const QRectF cover(124, 452 + i * 12, 188, 10);
        p.setPen(ink(1, QColor(0x1b, 0x20, 0x26)));
        p.setBrush(vgrad(cover.top(), cover.bottom(), QColor(0xcf, 0xd8, 0xdc), QColor(0x90, 0xa4, 0xae)));
        p.drawRect(cover);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x54, 0x5b, 0x63));
        for (int k = 0; k < 8; ++k)
            p.drawRoundedRect(QRectF(150 + k * 18, cover.top() + 3, 12, 4), 2, 2);
        screw(p, QPointF(130, cover.center().y()), 3);
    }

    // numbers
    const qreal lx = 56;
    // The test of the markers draws number 1 alone on white between these same two points and
    // compares the disc with pc.png. Changing either point, or painting anything near the disc,
    // makes that comparison fail.
    numberLabel(p, 1, QPointF(lx, 150), QPointF(146, 150));
    numberLabel(p, 2, QPointF(lx, 206), QPointF(153, 206));
    numberLabel(p, 3, QPointF(lx, 276), QPointF(145, 276));
    numberLabel(p, 4, QPointF(lx, 344), QPointF(143, 344));
    // The left edge of the green jack: its centre at 152 less the radius of 9.5.
    numberLabel(p, 5, QPointF(lx, 392), QPointF(142.5, 392));
    // A straight line at the jacks' height would cross the green jack. This one runs along y 434,
    // below it, to x 180 and then up to the pink jack's lower edge, 392 plus 9.5.
    numberLabel(p, 6, QPointF(lx, 434), QPointF(180, 401.5), 180);

    // Painting is finished explicitly, so no painter is active on the image when it is returned.
    p.end();
    return image;
}

} // namespace pics
