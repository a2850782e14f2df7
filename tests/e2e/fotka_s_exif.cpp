// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the photo the editor's end-to-end test imports: a JPEG stored as a
// camera held upright stores it, 600 x 400, red on the left and blue on the
// right, with the EXIF orientation 6 ("turn 90 degrees clockwise to show").
// Shown the right way up it is 400 x 600, red above blue; a program that
// ignores the orientation shows red beside blue.
//
//   fotka_s_exif FILE.jpg

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

// An APP1 segment holding a TIFF structure (big-endian) with one entry, the
// orientation.
QByteArray ExifSOrientaciou(quint16 orientacia)
{
    QByteArray tiff;
    tiff += QByteArray("MM\0\x2a", 4);               // big-endian TIFF
    tiff += QByteArray("\0\0\0\x08", 4);             // the first directory at offset 8
    tiff += QByteArray("\0\x01", 2);                 // one entry
    tiff += QByteArray("\x01\x12", 2);               // tag 0x0112: Orientation
    tiff += QByteArray("\0\x03", 2);                 // SHORT
    tiff += QByteArray("\0\0\0\x01", 4);             // one value
    tiff += char(orientacia >> 8);
    tiff += char(orientacia & 0xff);
    tiff += QByteArray("\0\0", 2);                   // the value's padding
    tiff += QByteArray("\0\0\0\0", 4);               // no next directory
    QByteArray telo = QByteArray("Exif\0\0", 6) + tiff;
    const int dlzka = telo.size() + 2;
    QByteArray segment("\xff\xe1", 2);
    segment += char(dlzka >> 8);
    segment += char(dlzka & 0xff);
    return segment + telo;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication aplikacia(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.jpg\n", argv[0]);
        return 2;
    }
    QImage obraz(600, 400, QImage::Format_RGB32);
    obraz.fill(QColor(0, 0, 230));
    {
        QPainter p(&obraz);
        p.fillRect(0, 0, 300, 400, QColor(230, 0, 0));
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!obraz.save(&buffer, "JPEG", 95)) {
        std::fprintf(stderr, "cannot encode a JPEG\n");
        return 1;
    }
    // The EXIF segment right after the start of the image, where a camera puts it.
    jpeg.insert(2, ExifSOrientaciou(6));
    QFile subor(QString::fromLocal8Bit(argv[1]));
    if (!subor.open(QIODevice::WriteOnly) || subor.write(jpeg) != jpeg.size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
