// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A teacher's photo or picture made a picture of the content: every format
// she brings, turned upright, a large photo decoded small at once, a
// decompression bomb refused by its header, the crop offered first and the
// crop made 128 x 128.

#include "import_obrazka.h"

#include <QBuffer>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// Red on the left half, blue on the right: which way up it came out shows.
QImage DveFarby(QSize rozmer)
{
    QImage obrazok(rozmer, QImage::Format_RGB32);
    obrazok.fill(Qt::blue);
    for (int y = 0; y < rozmer.height(); ++y)
        for (int x = 0; x < rozmer.width() / 2; ++x)
            obrazok.setPixel(x, y, qRgb(255, 0, 0));
    return obrazok;
}

QByteArray Bajty(const QImage& obrazok, const char* format, int kvalita = -1)
{
    QByteArray bajty;
    QBuffer buffer(&bajty);
    buffer.open(QIODevice::WriteOnly);
    obrazok.save(&buffer, format, kvalita);
    return bajty;
}

// Qt writes no GIF: this one is written by hand, as an "uncompressed" GIF
// (each pixel its own code, the code table cleared before it would grow), in
// four colours, its pixels those of `obrazok` nearest red, blue, or else black.
QByteArray Gif(const QImage& obrazok)
{
    const auto dva = [](QByteArray& b, int n) {
        b += char(n & 0xFF);
        b += char((n >> 8) & 0xFF);
    };
    QByteArray gif("GIF89a");
    dva(gif, obrazok.width());
    dva(gif, obrazok.height());
    gif += char(0x81);  // a global palette of 4 colours
    gif += QByteArray("\x00\x00", 2);
    gif += QByteArray("\xFF\x00\x00\x00\x00\xFF\x00\x00\x00\xFF\xFF\xFF", 12);
    gif += ',';
    dva(gif, 0);
    dva(gif, 0);
    dva(gif, obrazok.width());
    dva(gif, obrazok.height());
    gif += char(0);
    gif += char(2);  // the smallest code size: codes of 3 bits
    QByteArray data;
    quint32 bity = 0;
    int pocet = 0;
    const auto kod = [&](int k) {
        bity |= quint32(k) << pocet;
        pocet += 3;
        while (pocet >= 8) {
            data += char(bity & 0xFF);
            bity >>= 8;
            pocet -= 8;
        }
    };
    int v = 0;
    for (int y = 0; y < obrazok.height(); ++y)
        for (int x = 0; x < obrazok.width(); ++x) {
            if (v++ % 2 == 0)
                kod(4);  // clear
            const QColor c = obrazok.pixelColor(x, y);
            kod(c.red() > 128 ? 0 : c.blue() > 128 ? 1 : 2);
        }
    kod(5);  // end
    if (pocet > 0)
        data += char(bity & 0xFF);
    for (qsizetype i = 0; i < data.size(); i += 255) {
        const QByteArray blok = data.mid(i, 255);
        gif += char(blok.size());
        gif += blok;
    }
    gif += char(0);
    gif += ';';
    return gif;
}

// A JPEG as a camera held on its side writes it: an Exif block whose
// orientation says how to turn it upright (6: a quarter turn clockwise).
QByteArray SOrientaciou(const QByteArray& jpeg, quint16 orientacia)
{
    QByteArray tiff("MM\x00\x2A\x00\x00\x00\x08", 8);
    tiff += QByteArray("\x00\x01", 2);                      // one entry
    tiff += QByteArray("\x01\x12\x00\x03\x00\x00\x00\x01", 8);  // Orientation, SHORT, 1
    QByteArray hodnota(4, '\0');
    qToBigEndian(orientacia, hodnota.data());
    tiff += hodnota;
    tiff += QByteArray(4, '\0');  // no next entry block
    const QByteArray exif = QByteArray("Exif\x00\x00", 6) + tiff;
    QByteArray dlzka(2, '\0');
    qToBigEndian(static_cast<quint16>(exif.size() + 2), dlzka.data());
    return jpeg.left(2) + QByteArray("\xFF\xE1", 2) + dlzka + exif + jpeg.mid(2);
}

// A PNG header claiming `sirka` x `vyska` and nothing after: a few bytes
// that would make a decoder allocate gigabytes.
QByteArray Bomba(quint32 sirka, quint32 vyska)
{
    QByteArray png = Bajty(QImage(1, 1, QImage::Format_RGB32), "png");
    qToBigEndian(sirka, png.data() + 16);
    qToBigEndian(vyska, png.data() + 20);
    // The header's checksum, so the decoder believes it.
    quint32 crc = 0xFFFFFFFF;
    for (int i = 12; i < 29; ++i) {
        crc ^= static_cast<unsigned char>(png[i]);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    qToBigEndian(~crc, png.data() + 29);
    return png;
}

}  // namespace

class TstImportObrazka : public QObject {
    Q_OBJECT
private slots:
    void readsEveryFormatUpright_data()
    {
        QTest::addColumn<QByteArray>("bajty");
        QTest::addColumn<QSize>("nacitany");  // the picture to crop from
        QTest::addColumn<QSize>("povodny");   // its size in the file, upright
        QTest::addColumn<bool>("cervenaHore");  // the red half on top (turned), else on the left

        const QImage maly = DveFarby({300, 200});
        QTest::newRow("PNG") << Bajty(maly, "png") << QSize(300, 200) << QSize(300, 200) << false;
        QTest::newRow("JPEG") << Bajty(maly, "jpeg") << QSize(300, 200) << QSize(300, 200) << false;
        QTest::newRow("GIF") << Gif(maly) << QSize(300, 200) << QSize(300, 200) << false;
        QTest::newRow("BMP") << Bajty(maly, "bmp") << QSize(300, 200) << QSize(300, 200) << false;
        // A camera held on its side: turned upright, sides swapped.
        QTest::newRow("JPEG on its side") << SOrientaciou(Bajty(maly, "jpeg"), 6) << QSize(200, 300)
                                          << QSize(200, 300) << true;
        // A 12-megapixel photo: decoded at a quarter, upright.
        const QImage fotka = DveFarby({4000, 3000});
        QTest::newRow("12-megapixel JPEG") << Bajty(fotka, "jpeg", 80) << QSize(1000, 750) << QSize(4000, 3000)
                                           << false;
        QTest::newRow("12-megapixel JPEG on its side")
            << SOrientaciou(Bajty(fotka, "jpeg", 80), 6) << QSize(750, 1000) << QSize(3000, 4000) << true;
        // A large PNG cannot be decoded small: decoded whole, then made small.
        QTest::newRow("large PNG") << Bajty(DveFarby({2400, 1200}), "png") << QSize(1200, 600) << QSize(2400, 1200)
                                   << false;
    }

    void readsEveryFormatUpright()
    {
        QFETCH(QByteArray, bajty);
        QFETCH(QSize, nacitany);
        QFETCH(QSize, povodny);
        QFETCH(bool, cervenaHore);
        const TNacitanaFotka f = NacitajFotku(bajty, QStringLiteral("fotka"));
        QVERIFY2(f.Fotka, f.Chyba ? qPrintable(f.Chyba->Text()) : "");
        QVERIFY(!f.Chyba);
        QCOMPARE(f.Fotka->Obrazok.size(), nacitany);
        QCOMPARE(f.Fotka->PovodnyRozmer, povodny);
        const QImage& o = f.Fotka->Obrazok;
        const QColor zaciatok = o.pixelColor(o.width() / 4, o.height() / 4);
        const QColor druhy = cervenaHore ? o.pixelColor(o.width() / 4, o.height() * 3 / 4)
                                         : o.pixelColor(o.width() * 3 / 4, o.height() / 4);
        QVERIFY2(zaciatok.red() > 200 && zaciatok.blue() < 60, qPrintable(zaciatok.name()));
        QVERIFY2(druhy.blue() > 200 && druhy.red() < 60, qPrintable(druhy.name()));
    }

    // The same from a file, named in a fault by its own name.
    void readsAFile()
    {
        QTemporaryDir dir;
        QVERIFY(DveFarby({64, 48}).save(dir.filePath("tlačiareň.jpg"), "JPEG"));
        const TNacitanaFotka f = NacitajFotku(dir.filePath("tlačiareň.jpg"));
        QVERIFY(f.Fotka);
        QCOMPARE(f.Fotka->Obrazok.size(), QSize(64, 48));
        QFile zly(dir.filePath("zly.png"));
        QVERIFY(zly.open(QIODevice::WriteOnly));
        zly.write("toto nie je obrázok");
        zly.close();
        const TNacitanaFotka chyba = NacitajFotku(dir.filePath("zly.png"));
        QVERIFY(chyba.Chyba);
        QVERIFY(chyba.Chyba->Text().contains("zly.png"));
        QVERIFY(NacitajFotku(dir.filePath("nie je.png")).Chyba);
    }

    void refusesWhatItCannotRead_data()
    {
        QTest::addColumn<QByteArray>("bajty");
        QTest::addColumn<int>("druh");
        QTest::newRow("text") << QByteArray("Klávesnica, myš") << int(EChybaEditora::ObrazokNeznamyFormat);
        QTest::newRow("nothing") << QByteArray() << int(EChybaEditora::ObrazokPrazdny);
        // Refused by what the header claims, before anything is decoded.
        QTest::newRow("decompression bomb") << Bomba(100000, 100000) << int(EChybaEditora::ObrazokPrilisVelky);
        QTest::newRow("bomb, one long side") << Bomba(1000000, 200) << int(EChybaEditora::ObrazokPrilisVelky);
        // A format decoded whole, too large for it.
        QTest::newRow("huge BMP") << Bajty(QImage(5000, 8, QImage::Format_RGB32), "bmp")
                                  << int(EChybaEditora::ObrazokPrilisVelky);
        const QByteArray png = Bajty(DveFarby({200, 200}), "png");
        QTest::newRow("PNG cut short") << png.left(png.size() / 2) << int(EChybaEditora::ObrazokNecitatelny);
        if (QImageWriter::supportedImageFormats().contains("tiff"))
            QTest::newRow("TIFF") << Bajty(DveFarby({20, 20}), "tiff") << int(EChybaEditora::ObrazokNeznamyFormat);
    }

    void refusesWhatItCannotRead()
    {
        QFETCH(QByteArray, bajty);
        QFETCH(int, druh);
        const TNacitanaFotka f = NacitajFotku(bajty, QStringLiteral("zo schránky"));
        QVERIFY(!f.Fotka);
        QVERIFY(f.Chyba);
        QCOMPARE(int(f.Chyba->Druh), druh);
        QVERIFY(!f.Chyba->Text().isEmpty());
        QVERIFY(!f.Chyba->PomozeInyPriecinok());
    }

    // A picture the clipboard gives as an image.
    void takesAnImage()
    {
        const TNacitanaFotka f = FotkaZObrazka(DveFarby({3000, 2000}));
        QVERIFY(f.Fotka);
        QCOMPARE(f.Fotka->PovodnyRozmer, QSize(3000, 2000));
        QVERIFY(std::min(f.Fotka->Obrazok.width(), f.Fotka->Obrazok.height()) >= NajkratsiaStranaFotky);
        QVERIFY(f.Fotka->Obrazok.width() < 3000);
        QCOMPARE(FotkaZObrazka(QImage()).Chyba->Druh, EChybaEditora::ObrazokPrazdny);
    }

    void offersTheLargestCentredCrop_data()
    {
        QTest::addColumn<QSize>("rozmer");
        QTest::addColumn<QSize>("tvar");
        QTest::addColumn<QRect>("vyrez");
        QTest::newRow("wide, square") << QSize(400, 300) << QSize(1, 1) << QRect(50, 0, 300, 300);
        QTest::newRow("tall, square") << QSize(300, 400) << QSize(1, 1) << QRect(0, 50, 300, 300);
        QTest::newRow("square already") << QSize(128, 128) << QSize(1, 1) << QRect(0, 0, 128, 128);
        QTest::newRow("title picture's shape") << QSize(1000, 1000) << QSize(800, 500) << QRect(0, 187, 1000, 625);
        QTest::newRow("nothing") << QSize(0, 10) << QSize(1, 1) << QRect();
    }

    void offersTheLargestCentredCrop()
    {
        QFETCH(QSize, rozmer);
        QFETCH(QSize, tvar);
        QFETCH(QRect, vyrez);
        QCOMPARE(NajvacsiVyrez(rozmer, tvar), vyrez);
    }

    // The crop becomes its place's size, from the part chosen; a crop partly
    // outside the picture is clipped to it.
    void cropsToItsPlace()
    {
        const TFotka fotka{DveFarby({400, 200}), QSize(400, 200)};
        const QImage prava = Vyrez(fotka, QRect(200, 0, 200, 200));
        QCOMPARE(prava.size(), QSize(128, 128));
        QCOMPARE(prava.pixelColor(5, 5), QColor(Qt::blue));
        QCOMPARE(prava.pixelColor(122, 122), QColor(Qt::blue));
        const QImage lava = Vyrez(fotka, QRect(-50, 0, 150, 200), QSize(36, 36));
        QCOMPARE(lava.size(), QSize(36, 36));
        QCOMPARE(lava.pixelColor(18, 18), QColor(Qt::red));
        QVERIFY(Vyrez(fotka, QRect(500, 0, 10, 10)).isNull());

        const QByteArray png = PngObrazka(prava);
        QVERIFY(png.startsWith("\x89PNG"));
        QCOMPARE(QImage::fromData(png).size(), QSize(128, 128));
    }
};

QTEST_GUILESS_MAIN(TstImportObrazka)
#include "tst_import_obrazka.moc"
