// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the programs' menu icons: a monitor showing a cyan name card and a
// yellow kind card (the pieces of the first game), with a green "right" mark
// for the games and a pencil for the content editor.
//
//   edusoft-icon <output dir>
// writes <output dir>/<size>/sk.edusoft.Edusoft.png and
// sk.edusoft.Edusoft.Editor.png for every size the installation puts into
// the hicolor theme. The output is the same on every run.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <cstdio>

namespace {

enum class Badge { RightMark, Pencil };
struct Icon {
    const char *name;
    Badge badge;
};
const Icon kIcons[] = {{"sk.edusoft.Edusoft", Badge::RightMark}, {"sk.edusoft.Edusoft.Editor", Badge::Pencil}};
const int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

const QColor kInk(0x26, 0x32, 0x38);

// Everything is drawn in a 256 x 256 design space and scaled down. Small
// sizes leave out the details that would only turn into grey mush.
void drawRightMark(QPainter &p, bool detailed, qreal line);
void drawPencil(QPainter &p, bool detailed, qreal line);

void drawIcon(QPainter &p, int size, Badge badge)
{
    const bool detailed = size >= 48;
    const qreal line = qMax<qreal>(256.0 / size, 4.0); // at least one device pixel
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);

    // Stand and foot under the monitor.
    QPainterPath neck;
    neck.moveTo(110, 180);
    neck.lineTo(146, 180);
    neck.lineTo(156, 222);
    neck.lineTo(100, 222);
    neck.closeSubpath();
    p.setPen(QPen(kInk, line));
    p.setBrush(QColor(0x78, 0x90, 0x9c));
    p.drawPath(neck);
    QLinearGradient foot(0, 214, 0, 240);
    foot.setColorAt(0, QColor(0x90, 0xa4, 0xae));
    foot.setColorAt(1, QColor(0x54, 0x6e, 0x7a));
    p.setBrush(foot);
    p.drawRoundedRect(QRectF(64, 214, 128, 26), 10, 10);

    // Bezel.
    QLinearGradient bezel(0, 16, 0, 190);
    bezel.setColorAt(0, QColor(0x54, 0x6e, 0x7a));
    bezel.setColorAt(1, QColor(0x37, 0x47, 0x4f));
    p.setBrush(bezel);
    p.drawRoundedRect(QRectF(10, 18, 236, 170), 20, 20);

    // Screen.
    const QRectF screen(26, 34, 204, 136);
    QLinearGradient sky(0, screen.top(), 0, screen.bottom());
    sky.setColorAt(0, QColor(0xe1, 0xf5, 0xfe));
    sky.setColorAt(1, QColor(0x81, 0xd4, 0xfa));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRoundedRect(screen, 6, 6);

    // The two cards, tilted a little as if just dropped; the stripes stand
    // for their text.
    auto card = [&](QPointF centre, qreal angle, const QColor &colour) {
        p.save();
        p.translate(centre);
        if (detailed)
            p.rotate(angle); // a tilted edge is only blur at a few pixels
        const QRectF r(-56, -19, 112, 38);
        p.setPen(QPen(kInk, line));
        p.setBrush(colour);
        p.drawRect(r);
        if (detailed) {
            p.setPen(QPen(kInk, 7, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(-40, -4), QPointF(30, -4));
            p.drawLine(QPointF(-40, 8), QPointF(8, 8));
        }
        p.restore();
    };
    card(QPointF(96, 74), -6, QColor(0x00, 0xff, 0xff));
    card(QPointF(112, 128), 4, QColor(0xff, 0xff, 0x00));

    if (badge == Badge::RightMark)
        drawRightMark(p, detailed, line);
    else
        drawPencil(p, detailed, line);
}

// The "right" mark, overlapping the screen's corner.
void drawRightMark(QPainter &p, bool detailed, qreal line)
{
    const QPointF centre(196, 150);
    const qreal radius = detailed ? 42 : 50;
    p.setPen(QPen(Qt::white, detailed ? 8 : qMax<qreal>(line, 8)));
    QLinearGradient green(0, centre.y() - radius, 0, centre.y() + radius);
    green.setColorAt(0, QColor(0x66, 0xbb, 0x6a));
    green.setColorAt(1, QColor(0x2e, 0x7d, 0x32));
    p.setBrush(green);
    p.drawEllipse(centre, radius, radius);
    QPainterPath tick;
    tick.moveTo(centre + QPointF(-radius * 0.48, radius * 0.02));
    tick.lineTo(centre + QPointF(-radius * 0.12, radius * 0.36));
    tick.lineTo(centre + QPointF(radius * 0.50, -radius * 0.34));
    p.setPen(QPen(Qt::white, radius * 0.24, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

// A pencil lying across the screen's corner, writing towards the cards.
void drawPencil(QPainter &p, bool detailed, qreal line)
{
    const qreal width = detailed ? 36 : 46;
    const qreal half = width / 2;
    p.save();
    // From the tip, along the pencil towards its eraser.
    p.translate(detailed ? 136 : 124, detailed ? 218 : 226);
    p.rotate(-45);
    p.setPen(QPen(kInk, line, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    const qreal tip = detailed ? 34 : 40;
    const qreal length = detailed ? 136 : 150;
    const qreal ferrule = detailed ? 14 : 16;
    const qreal eraser = detailed ? 22 : 24;
    const qreal body = length - tip - ferrule - eraser;

    p.setBrush(QColor(0xff, 0xe0, 0xb2));  // bare wood
    QPainterPath wood;
    wood.moveTo(0, 0);
    wood.lineTo(tip, -half);
    wood.lineTo(tip, half);
    wood.closeSubpath();
    p.drawPath(wood);

    QLinearGradient yellow(0, -half, 0, half);
    yellow.setColorAt(0, QColor(0xff, 0xd5, 0x4f));
    yellow.setColorAt(1, QColor(0xff, 0x8f, 0x00));
    p.setBrush(yellow);
    p.drawRect(QRectF(tip, -half, body, width));
    p.setBrush(QColor(0xb0, 0xbe, 0xc5));
    p.drawRect(QRectF(tip + body, -half, ferrule, width));
    p.setBrush(QColor(0xf4, 0x8f, 0xb1));
    p.drawRoundedRect(QRectF(tip + body + ferrule, -half, eraser, width), 6, 6);

    // The lead, and the edges of the pencil's faces.
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    QPainterPath lead;
    lead.moveTo(0, 0);
    lead.lineTo(tip * 0.36, -half * 0.36);
    lead.lineTo(tip * 0.36, half * 0.36);
    lead.closeSubpath();
    p.drawPath(lead);
    if (detailed) {
        p.setPen(QPen(QColor(0xe6, 0x7e, 0x00), 3));
        p.drawLine(QPointF(tip + 2, -half / 3), QPointF(tip + body - 2, -half / 3));
        p.drawLine(QPointF(tip + 2, half / 3), QPointF(tip + body - 2, half / 3));
    }
    p.restore();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output dir>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (const Icon &icon : kIcons) {
        for (int size : kSizes) {
            QImage image(size, size, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            {
                QPainter p(&image);
                drawIcon(p, size, icon.badge);
            }
            const QString dir = QString::number(size);
            const QString file = out.filePath(dir + "/" + icon.name + ".png");
            if (!out.mkpath(dir) || !image.save(file, "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return 1;
            }
            std::printf("%s\n", qPrintable(file));
        }
    }
    return 0;
}
