// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Shared helpers of the picture tool.
#pragma once

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QRadialGradient>
#include <QString>

#include <functional>
#include <vector>

namespace pics {

// Colour of all outlines.
inline const QColor kInk{0x26, 0x32, 0x38};

QPen ink(qreal width = 2.0, const QColor &colour = kInk);
QLinearGradient vgrad(qreal y1, qreal y2, const QColor &top, const QColor &bottom);
QLinearGradient grad(QPointF from, QPointF to, const QColor &a, const QColor &b);
QRadialGradient rgrad(QPointF centre, qreal radius, const QColor &inner, const QColor &outer,
                      QPointF focal = QPointF(-1e9, -1e9));

// A new image filled with `background`, and a painter set up for smooth drawing.
QImage blankImage(int width, int height, const QColor &background);
void smooth(QPainter &p);

// The family used for every text drawn by the tool (has all Slovak letters).
QString fontFamily();
void loadFonts();

bool savePng(const QImage &image, const QString &path);

// Device pictures, each drawn into a 128 x 128 box.
struct Device {
    int number;           // picture number: file <number>.png, first column of hra.txt
    const char *what;     // for the log only
    std::function<void(QPainter &)> draw;
};
const std::vector<Device> &devices();
void drawDevice(QPainter &p, int number, QPointF at, qreal scaleX, qreal scaleY);

QImage drawComputer();
QImage drawLogo();
QImage drawTick();
QImage drawCross();

// Preview images (not part of the content), written into `dir`.
void writePreviews(const QString &dataDir, const QString &dir);

} // namespace pics
