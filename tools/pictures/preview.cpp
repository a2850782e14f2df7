// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Preview images: the pictures of data/ put together roughly the way the
// program shows them, to check that nothing covers anything important.
// They are written next to the build, never into data/.
#include "paint.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QStringList>

#include <cstdio>

namespace pics {
namespace {

constexpr int kSurfaceW = 800;
constexpr int kSurfaceH = 500;

// Lines of a text file of data/; for a record "12 3 Name" with `numbers` = 2
// returns the part from the blank after the last number on (" Name").
QStringList names(const QString &path, int numbers)
{
    QFile file(path);
    QStringList out;
    if (!file.open(QIODevice::ReadOnly))
        return out;
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        int at = 0;
        for (int n = 0; n < numbers; ++n) {
            while (at < line.size() && line.at(at) == ' ')
                ++at;
            while (at < line.size() && line.at(at) != ' ')
                ++at;
        }
        out << line.mid(at);
    }
    return out;
}

QFont uiFont()
{
    QFont font(fontFamily());
    font.setPointSizeF(10);
    return font;
}

void card(QPainter &p, QRectF r, const QString &text, bool editBox)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0xff, 0xff, 0x80));
    p.drawRect(r);
    p.setFont(uiFont());
    p.drawText(r.adjusted(4, 0, 200, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    if (editBox) {
        p.setBrush(Qt::white);
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
        p.drawRect(QRectF(r.left(), r.bottom() + 4, r.width(), 22));
    }
}

void save(const QImage &image, const QString &path)
{
    if (image.save(path, "png"))
        std::printf("%s\n", qPrintable(path));
    else
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

} // namespace

void writePreviews(const QString &dataDir, const QString &dir)
{
    const QDir data(dataDir);
    QDir().mkpath(dir);
    const QImage tick(data.filePath("ok.png"));
    const QImage cross(data.filePath("zle.png"));

    // game 2: the computer with the six connector cards on the right
    {
        QImage surface = blankImage(kSurfaceW, kSurfaceH, Qt::white);
        QPainter p(&surface);
        smooth(p);
        p.drawImage(0, 0, QImage(data.filePath("pc.png")));
        const QStringList connectors = names(data.filePath("hra2.txt"), 1);
        for (int i = 0; i < 6; ++i) {
            const QRectF r(i % 2 ? 620 : 450, 40 + (i / 2) * 100, 138, 42);
            card(p, r, connectors.value(i), true);
            p.drawImage(QPointF(r.left() + 100, r.top()), i % 3 ? tick : cross);
        }
        p.setFont(uiFont());
        p.setPen(Qt::red);
        p.drawText(QPointF(440, 352), "\"" + connectors.value(0) + "\" má na obrázku číslo:");
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(464, 365, 40, 123));
        p.setPen(Qt::black);
        for (int i = 0; i < 6; ++i) {
            p.drawEllipse(QPointF(474, 378 + i * 19), 5, 5);
            p.drawText(QPointF(484, 383 + i * 19), QString::number(i + 1));
        }
        p.drawImage(QPointF(560, 380), tick);
        p.drawImage(QPointF(700, 380), cross);
        p.end();
        save(surface, QDir(dir).filePath("preview-game2.png"));
    }

    // game 1: five pictures, their name cards and the kind tiles
    {
        QImage surface = blankImage(kSurfaceW, kSurfaceH, Qt::white);
        QPainter p(&surface);
        smooth(p);
        const QStringList devicesNames = names(data.filePath("hra.txt"), 2);
        const QStringList kinds = names(data.filePath("hra1.txt"), 1);
        for (int i = 0; i < 5; ++i) {
            const qreal x = 10 + i * 158;
            p.drawImage(QPointF(x + 5, 10), QImage(data.filePath(QString::number(i + 1) + ".png")));
            const QRectF r(x, 150, 138, 42);
            card(p, r, devicesNames.value(i), false);
            p.drawImage(QPointF(r.left() + 50, r.top()), i % 2 ? tick : cross);
        }
        for (int i = 5; i < 12; ++i) {
            const qreal x = 10 + (i - 5) * 112;
            p.drawImage(QRectF(x, 220, 96, 96), QImage(data.filePath(QString::number(i + 1) + ".png")));
        }
        for (int i = 0; i < kinds.size(); ++i)
            card(p, QRectF(10 + i * 190, 400, 138, 42), kinds.at(i), false);
        p.end();
        save(surface, QDir(dir).filePath("preview-game1.png"));
    }
}

} // namespace pics
