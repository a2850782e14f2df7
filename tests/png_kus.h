#pragma once

// Hand-made PNG files for the tests of broken pictures: a decoder must meet
// exactly the chunks a test describes, with correct checksums.

#include <QByteArray>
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
