// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The colours of the window and of the test content, so a test can tell by
// a pixel what lies where, and what tells a sharp picture from an enlarged one.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

namespace farby {

constexpr QRgb Biela = qRgb(0xFF, 0xFF, 0xFF);
constexpr QRgb Obloha = qRgb(0xA6, 0xCA, 0xF0);    // the window's background
constexpr QRgb Azurova = qRgb(0x00, 0xFF, 0xFF);   // a name card
constexpr QRgb Zlta = qRgb(0xFF, 0xFF, 0x00);      // a kind card
constexpr QRgb FarbaLoga = qRgb(0xFF, 0x00, 0xFF);
constexpr QRgb FarbaPc = qRgb(0xB0, 0xB0, 0xD0);
constexpr QRgb FarbaOk = qRgb(0x00, 0xC0, 0x00);
constexpr QRgb FarbaZle = qRgb(0xD0, 0x00, 0x00);
constexpr QRgb FarbaObrazkov = qRgb(0x80, 0x80, 0x80);  // content whose pictures all look alike

// Content whose every device picture has a colour of its own, so the
// picture lying at a place can be told from the pixels there.
inline QRgb FarbaObrazka(int cislo)
{
    return qRgb(40 + 13 * cislo, 90, 160 - 7 * cislo);
}

inline QString Hex(QRgb farba)
{
    return QString::number(farba & 0xFFFFFFu, 16).rightJustified(6, '0');
}

// Blocks of 2 x 2 pixels inside `r` whose pixels are not all alike; a
// picture blown up to twice its size has none.
inline int RozneStvorce(const QImage& obraz, QRect r)
{
    int roznych = 0;
    for (int y = r.top() & ~1; y + 1 <= r.bottom(); y += 2)
        for (int x = r.left() & ~1; x + 1 <= r.right(); x += 2) {
            const QRgb p = obraz.pixel(x, y);
            if (obraz.pixel(x + 1, y) != p || obraz.pixel(x, y + 1) != p || obraz.pixel(x + 1, y + 1) != p)
                ++roznych;
        }
    return roznych;
}

}  // namespace farby
