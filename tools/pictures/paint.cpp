// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paint.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImageWriter>
#include <QStringList>

#include <cstdio>

namespace pics {

// Supplies the pens, gradients, canvases and font shared by the drawing code, and stores finished
// images as PNG. A picture starts with blankImage and smooth, is painted with these pens and
// gradients, and ends in savePng, which reports failure by its result so that the caller can go on
// with other files. loadFonts needs a running QGuiApplication and belongs before the first text is
// drawn.
QPen ink(qreal width, const QColor &colour)
{
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// y1 and y2 are painter coordinates, not fractions of the shape, so callers pass the shape's own
// top and bottom. Beyond them the end colours continue.
QLinearGradient vgrad(qreal y1, qreal y2, const QColor &top, const QColor &bottom)
{
    QLinearGradient g(0, y1, 0, y2);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

QLinearGradient grad(QPointF from, QPointF to, const QColor &a, const QColor &b)
{
    QLinearGradient g(from, to);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

QRadialGradient rgrad(QPointF centre, qreal radius, const QColor &inner, const QColor &outer,
                      QPointF focal)
{
    // The default focal point of -1e9 means "not given"; only x is tested, against a limit far
    // from any real coordinate.
    if (focal.x() < -1e8)
        focal = centre;
    QRadialGradient g(centre, radius, focal);
    g.setColorAt(0, inner);
    g.setColorAt(1, outer);
    return g;
}

QImage blankImage(int width, int height, const QColor &background)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(3780); // 96 dpi, so that point sizes mean the same everywhere
    image.setDotsPerMeterY(3780);
    // A new QImage has undefined pixels, so the fill is needed even for a transparent background.
    image.fill(background);
    return image;
}

void smooth(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

void loadFonts()
{
    const QStringList files = {
        QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
        QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"),
    };
    for (const QString &file : files) {
        if (QFile::exists(file))
            QFontDatabase::addApplicationFont(file);
    }
    QFont font(fontFamily());
    // QFontInfo tells which font was really matched, while QFont would just repeat the requested
    // name. A copy installed in the system therefore also passes, and a missing font only gives a
    // warning.
    if (QFontInfo(font).family() != fontFamily())
        std::fprintf(stderr, "warning: font \"%s\" not found, texts will look different\n",
                     qPrintable(fontFamily()));
}

QString fontFamily()
{
    return QStringLiteral("DejaVu Sans");
}

bool savePng(const QImage &image, const QString &path)
{
    QImageWriter writer(path, "png");
    // pictures without any transparent pixel are stored without alpha
    bool opaque = true;
    // Both loops stop at the first pixel with alpha below 255, so one such pixel is enough to keep
    // the alpha channel.
    for (int y = 0; y < image.height() && opaque; ++y)
        for (int x = 0; x < image.width() && opaque; ++x)
            opaque = qAlpha(image.pixel(x, y)) == 255;
    const QImage out = image.convertToFormat(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    if (!writer.write(out)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace pics
