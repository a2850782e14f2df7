// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platno.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>

namespace {

constexpr QRgb Biela = 0xFFFFFFFF;
constexpr QRgb Cervena = 0xFFFF0000;

}  // namespace

class TstPlatno : public QObject {
    Q_OBJECT
private slots:
    void startsWhiteAtItsSize()
    {
        TCanvas c;
        QCOMPARE(c.Obraz().size(), QSize(800, 500));
        QCOMPARE(c.Pixel(0, 0), Biela);
        QCOMPARE(c.Pixel(799, 499), Biela);
    }

    void fillExcludesRightAndBottom()
    {
        TCanvas c;
        c.NastavFarbuStetca(Qt::red);
        c.VyplnObdlznik(10, 20, 30, 40);
        QCOMPARE(c.Pixel(10, 20), Cervena);
        QCOMPARE(c.Pixel(29, 39), Cervena);
        QCOMPARE(c.Pixel(30, 39), Biela);
        QCOMPARE(c.Pixel(29, 40), Biela);
        QCOMPARE(c.Pixel(9, 20), Biela);
        QCOMPARE(c.Pixel(10, 19), Biela);
    }

    void emptyAndInvertedRectanglesDrawNothing()
    {
        TCanvas c;
        c.NastavFarbuStetca(Qt::red);
        c.VyplnObdlznik(10, 10, 10, 50);
        c.VyplnObdlznik(10, 10, 50, 10);
        c.VyplnObdlznik(50, 50, 10, 10);
        for (int x = 0; x < 60; ++x)
            QCOMPARE(c.Pixel(x, 30), Biela);
    }

    void fillIsClippedBySurface()
    {
        TCanvas c;
        c.NastavFarbuStetca(Qt::red);
        c.VyplnObdlznik(-100, -100, 100000, 3);
        QCOMPARE(c.Pixel(0, 0), Cervena);
        QCOMPARE(c.Pixel(799, 2), Cervena);
        QCOMPARE(c.Pixel(799, 3), Biela);
    }

    // The text's character cells are filled with the brush colour and the
    // glyphs are black, starting at the given corner.
    void textCellsAreOpaqueInBrushColour()
    {
        TCanvas c;
        c.NastavFarbuStetca(QColor(0xFF, 0xFF, 0x00));
        const std::string text = "Tlačiareň";
        c.NapisText(100, 200, text);

        const QFontMetrics miery{QFont()};
        const int sirka = miery.horizontalAdvance(QString::fromStdString(text));
        const int vyska = miery.height();
        QVERIFY(sirka > 20);
        int cierne = 0;
        int zlte = 0;
        for (int y = 200; y < 200 + vyska; ++y)
            for (int x = 100; x < 100 + sirka; ++x) {
                const QRgb p = c.Pixel(x, y);
                QVERIFY2(p != Biela, qPrintable(QString("white inside the text cell at %1,%2").arg(x).arg(y)));
                if (p == 0xFF000000)
                    ++cierne;
                if (p == 0xFFFFFF00)
                    ++zlte;
            }
        QVERIFY(cierne > 10);
        QVERIFY(zlte > cierne);
        // Nothing outside the cells.
        QCOMPARE(c.Pixel(99, 200), Biela);
        QCOMPARE(c.Pixel(100, 199), Biela);
        QCOMPARE(c.Pixel(100 + sirka, 200), Biela);
        QCOMPARE(c.Pixel(100, 200 + vyska), Biela);
    }

    void emptyTextDrawsNothing()
    {
        TCanvas c;
        c.NastavFarbuStetca(Qt::red);
        c.NapisText(10, 10, "");
        QCOMPARE(c.Pixel(10, 10), Biela);
    }

    void imageIsBlendedByAlpha()
    {
        TCanvas c;
        c.NastavFarbuStetca(QColor(0, 0, 255));
        c.VyplnObdlznik(0, 0, 20, 20);
        QImage obr(4, 1, QImage::Format_ARGB32);
        obr.setPixel(0, 0, qRgba(255, 0, 0, 255));  // opaque red
        obr.setPixel(1, 0, qRgba(255, 0, 0, 0));    // transparent
        obr.setPixel(2, 0, qRgba(255, 0, 0, 128));  // half red over blue
        obr.setPixel(3, 0, qRgba(0, 255, 0, 255));
        c.NakresliObrazok(5, 5, obr);
        QCOMPARE(c.Pixel(5, 5), Cervena);
        QCOMPARE(c.Pixel(6, 5), qRgb(0, 0, 255));
        const QRgb pol = c.Pixel(7, 5);
        QVERIFY2(qAbs(qRed(pol) - 128) <= 2 && qGreen(pol) == 0 && qAbs(qBlue(pol) - 127) <= 2,
                 qPrintable(QString::number(pol, 16)));
        QCOMPARE(c.Pixel(8, 5), qRgb(0, 255, 0));
        QCOMPARE(c.Pixel(9, 5), qRgb(0, 0, 255));
    }

    void imageIsDrawnUnscaledAndClipped()
    {
        TCanvas c;
        QImage obr(900, 600, QImage::Format_ARGB32);
        obr.fill(Qt::red);
        c.NakresliObrazok(0, 0, obr);
        QCOMPARE(c.Obraz().size(), QSize(800, 500));
        QCOMPARE(c.Pixel(799, 499), Cervena);

        TCanvas d;
        QImage male(10, 10, QImage::Format_ARGB32);
        male.fill(Qt::red);
        d.NakresliObrazok(795, -5, male);
        QCOMPARE(d.Pixel(799, 0), Cervena);
        QCOMPARE(d.Pixel(799, 4), Cervena);
        QCOMPARE(d.Pixel(799, 5), Biela);
        QCOMPARE(d.Pixel(794, 0), Biela);
    }

    void drawingKeepsWhatIsBeneath()
    {
        TCanvas c;
        c.NastavFarbuStetca(Qt::red);
        c.VyplnObdlznik(0, 0, 10, 10);
        (void)c.Obraz();  // a view reads the surface between two operations
        c.NastavFarbuStetca(Qt::green);
        c.VyplnObdlznik(5, 5, 15, 15);
        QCOMPARE(c.Pixel(2, 2), Cervena);
        QCOMPARE(c.Pixel(7, 7), qRgb(0, 255, 0));
    }

    void changesAreAnnounced()
    {
        TCanvas c;
        int zmien = 0;
        c.PriZmene([&] { ++zmien; });
        c.NastavFarbuStetca(Qt::red);
        c.VyplnObdlznik(0, 0, 5, 5);
        c.NapisText(0, 0, "a");
        c.NakresliObrazok(0, 0, QImage(2, 2, QImage::Format_ARGB32));
        QCOMPARE(zmien, 3);
    }
};

QTEST_MAIN(TstPlatno)
#include "tst_platno.moc"
