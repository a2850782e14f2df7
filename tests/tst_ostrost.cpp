// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing surface on a high-resolution screen: drawn at the screen's
// resolution, not the 800 x 500 raster blown up. Runs on offscreen screens
// of device pixel ratio 1.25, 1.5 and 2.

#include "unit1.h"

#include "hvstup.h"
#include "image1.h"
#include "karticka.h"
#include "okno.h"
#include "platno.h"

#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>

using namespace farby;

namespace {

TObsahPriecinka Obsah()
{
    TObsahPriecinka o;
    o.hra = "1 1 Tlačiareň\n2 2 Monitor\n3 2 Skener\n4 1 Klávesnica\n5 2 Reproduktory";
    return o;
}

}  // namespace

class TstOstrost : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TOkno o(Obsah(), 1);
        TForm1& f = o.Otvor();
        pomer_ = f.devicePixelRatioF();
        QVERIFY2(pomer_ > 1, "the screen's device pixel ratio is 1");
    }

    // The surface control is painted in device pixels, as many as the
    // screen has for it.
    void surfaceIsPaintedInDevicePixels()
    {
        TOkno o(Obsah(), 1);
        TForm1& f = o.Otvor();
        QCOMPARE(f.Mierka(), 1.0);
        const QImage videne = Ov(f).Image1->grab().toImage();
        QCOMPARE(videne.size(), (QSizeF(800, 500) * pomer_).toSize());
    }

    // Card edges fall on device pixels: at the card's left and top edge the
    // pixels are the card's colour on one side and white on the other,
    // nothing blended.
    void cardEdgesAreExact()
    {
        TOkno o(Obsah(), 1);
        TForm1& f = o.Otvor();
        f.Button2Click();
        const TKarticka& karta = *f.Stav().Hra1->PoleNazvov()[2];  // the first has the keyboard highlight round it
        const QImage videne = Ov(f).Image1->grab().toImage();
        const int vlavo = qRound(karta.X * pomer_);
        const int hore = qRound(karta.Y * pomer_);
        for (int y = hore; y < hore + qRound(4 * pomer_); ++y) {
            QCOMPARE(videne.pixel(vlavo, y) | 0xFF000000u, Azurova);
            QCOMPARE(videne.pixel(vlavo - 1, y) | 0xFF000000u, Biela);
        }
        for (int x = vlavo; x < vlavo + qRound(4 * pomer_); ++x) {
            QCOMPARE(videne.pixel(x, hore) | 0xFF000000u, Azurova);
            QCOMPARE(videne.pixel(x, hore - 1) | 0xFF000000u, Biela);
        }
    }

    // A card's text is set at the screen's resolution: at twice the size its
    // edges fall between the raster's pixels, so blocks of 2 x 2 device
    // pixels differ, which a doubled 800 x 500 bitmap cannot show. At every
    // ratio the text differs from the raster blown up.
    void cardTextIsSharp()
    {
        TOkno o(Obsah(), 1);
        TForm1& f = o.Otvor();
        f.Button2Click();
        const TKarticka& karta = *f.Stav().Hra1->PoleNazvov()[2];  // the first has the keyboard highlight round it
        const QFontMetrics miery{QFont()};
        const QRect text(karta.X + 5, karta.Y + 5, miery.horizontalAdvance(QString::fromStdString(karta.Meno)),
                         miery.height());
        const QImage videne = Ov(f).Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect naObrazovke(QPoint(qRound(text.left() * pomer_), qRound(text.top() * pomer_)),
                                QPoint(qRound((text.right() + 1) * pomer_) - 1, qRound((text.bottom() + 1) * pomer_) - 1));

        // Blown up, smoothly or pixel by pixel, the raster shows other pixels.
        for (const Qt::TransformationMode sposob : {Qt::SmoothTransformation, Qt::FastTransformation}) {
            const QImage zvacseny = f.Stav().C.Obraz()
                                        .scaled(videne.size(), Qt::IgnoreAspectRatio, sposob)
                                        .convertToFormat(QImage::Format_RGB32);
            int inych = 0;
            for (int y = naObrazovke.top(); y <= naObrazovke.bottom(); ++y)
                for (int x = naObrazovke.left(); x <= naObrazovke.right(); ++x)
                    if (qAbs(qGray(videne.pixel(x, y)) - qGray(zvacseny.pixel(x, y))) > 40)
                        ++inych;
            QVERIFY2(inych > 50, qPrintable(QString("%1 pixels differ").arg(inych)));
        }

        if (pomer_ == 2.0) {
            const int rozne = RozneStvorce(videne, naObrazovke);
            QVERIFY2(rozne > 20, qPrintable(QString::number(rozne)));
            const QImage zdvojeny = f.Stav().C.Obraz().scaled(videne.size()).convertToFormat(QImage::Format_RGB32);
            QCOMPARE(RozneStvorce(zdvojeny, naObrazovke), 0);
        }
    }

    // A device picture larger than its place is drawn from itself at the
    // screen's resolution: a board of one-pixel squares, twice the place's
    // size, stays black and white where the raster can only show grey.
    void largeDevicePictureIsDrawnFromItself()
    {
        if (pomer_ != 2.0)
            QSKIP("only at 200 % has the screen a pixel for each of the picture's");
        TOkno o(Obsah(), 1);
        QImage sachovnica(256, 256, QImage::Format_RGB32);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                sachovnica.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        for (int n = 1; n <= 5; ++n)
            QVERIFY(sachovnica.save(o.obsah.Cesta(QString("%1.png").arg(n)), "PNG"));
        TForm1& f = o.Otvor();
        f.Button2Click();
        const QImage videne = Ov(f).Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Picture 1 at (188, 120), 128 x 128, away from the keyboard's frame.
        const QRect obrazok(qRound(198 * pomer_), qRound(130 * pomer_), qRound(100 * pomer_), qRound(100 * pomer_));
        int ciernobielych = 0;
        for (int y = obrazok.top(); y <= obrazok.bottom(); ++y)
            for (int x = obrazok.left(); x <= obrazok.right(); ++x)
                ciernobielych += qGray(videne.pixel(x, y)) < 40 || qGray(videne.pixel(x, y)) > 215 ? 1 : 0;
        const int vsetkych = obrazok.width() * obrazok.height();
        QCOMPARE(qGray(f.Stav().C.Pixel(250, 180)) / 40, 127 / 40);  // the raster's grey
        QVERIFY2(ciernobielych > vsetkych * 9 / 10, qPrintable(QString("%1 of %2").arg(ciernobielych).arg(vsetkych)));
    }

    // The pointer still lands on the surface pixel under it.
    void pressLandsOnTheSurfacePixelUnderIt()
    {
        TOkno o(Obsah(), 1);
        TForm1& f = o.Otvor();
        f.Button2Click();
        QSignalSpy stlacenia(Ov(f).Image1, &TImage1::MouseDown);
        QTest::mousePress(Ov(f).Image1, Qt::LeftButton, {}, QPoint(137, 42));
        QTest::mouseRelease(Ov(f).Image1, Qt::LeftButton, {}, QPoint(137, 42));
        QCOMPARE(stlacenia.size(), 1);
        QCOMPARE(QPoint(stlacenia[0][0].toInt(), stlacenia[0][1].toInt()), QPoint(137, 42));
    }

private:
    qreal pomer_ = 1;
};

QTEST_MAIN(TstOstrost)
#include "tst_ostrost.moc"
