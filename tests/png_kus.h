// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Hand-made PNG files for the tests of broken pictures: a decoder must meet
// exactly the chunks a test describes, with correct checksums.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QtGlobal>

// A chunk of a PNG file: length, type, data and the CRC-32 of type and data.
inline QByteArray KusPng(const QByteArray& typ, const QByteArray& data)
{
    auto naStyriBajty = [](quint32 n) {
        QByteArray b(4, '\0');
        for (int i = 0; i < 4; ++i)
            b[i] = static_cast<char>((n >> (24 - 8 * i)) & 0xFF);
        return b;
    };
    const QByteArray telo = typ + data;
    quint32 crc = 0xFFFFFFFFu;
    for (char c : telo) {
        crc ^= static_cast<quint8>(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return naStyriBajty(static_cast<quint32>(data.size())) + telo + naStyriBajty(~crc);
}

// A PNG whose header declares the given size, then bytes that are not pixel
// data: what a decompression bomb looks like to a reader that trusts the
// header. Without `sDatami` the end chunk follows the header directly, and
// even the size cannot be read.
inline QByteArray HlavickaPng(quint32 sirka, quint32 vyska, bool sDatami = true)
{
    QByteArray ihdr;
    for (quint32 n : {sirka, vyska})
        for (int i = 0; i < 4; ++i)
            ihdr += static_cast<char>((n >> (24 - 8 * i)) & 0xFF);
    ihdr += QByteArray("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, no interlace
    QByteArray png = QByteArray("\x89PNG\r\n\x1A\n", 8) + KusPng("IHDR", ihdr);
    if (sDatami)
        png += KusPng("IDAT", "not a zlib stream");
    return png + KusPng("IEND", {});
}

// A whole PNG that does not compress to almost nothing, so cutting it short
// cuts into its pixel data.
inline QByteArray PestryPng()
{
    QImage obraz(64, 64, QImage::Format_ARGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            obraz.setPixel(x, y, qRgba((x * 37 + y * 11) & 0xFF, (x * y) & 0xFF, ((x ^ y) * 4) & 0xFF, 255));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    obraz.save(&buffer, "PNG");
    return png;
}

// A black square of `strana` pixels, 8-bit grey: its rows of zeros compress
// to almost nothing, so a picture at the size limit costs a test little to
// write and to decode.
inline QByteArray CiernyPng(quint32 strana)
{
    QByteArray ihdr;
    for (quint32 n : {strana, strana})
        for (int i = 0; i < 4; ++i)
            ihdr += static_cast<char>((n >> (24 - 8 * i)) & 0xFF);
    ihdr += QByteArray("\x08\x00\x00\x00\x00", 5);  // 8-bit grey, no interlace
    // Each row: filter type 0, then a zero byte per pixel. qCompress puts the
    // length in front of the zlib stream.
    const QByteArray riadky(static_cast<qsizetype>(strana) * (strana + 1), '\0');
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + KusPng("IHDR", ihdr) + KusPng("IDAT", qCompress(riadky, 9).mid(4)) +
           KusPng("IEND", {});
}
