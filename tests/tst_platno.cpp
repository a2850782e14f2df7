// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "farby.h"
#include "platno.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QtMath>
#include <QTest>

#include <climits>

namespace {

constexpr QRgb Biela = 0xFFFFFFFF;
constexpr QRgb Cervena = 0xFFFF0000;
constexpr QRgb Nenakreslene = 0xFFFF00FF;  // where the replay drew nothing

// The surface drawn again by the canvas at `mierka` times its size.
QImage Prehrane(const TCanvas& c, qreal mierka)
{
    QImage obraz(qRound(TCanvas::Sirka * mierka), qRound(TCanvas::Vyska * mierka), QImage::Format_RGB32);
    obraz.fill(Nenakreslene);
    QPainter p(&obraz);
    p.scale(mierka, mierka);
    c.Prehraj(p);
    return obraz;
}

// An opaque picture, as the pictures of the content are loaded, whose every
// pixel differs from its neighbours, so that a pixel taken from a wrong
// place shows.
QImage Vzor(QSize velkost)
{
    QImage obrazok(velkost, QImage::Format_RGB32);
    for (int y = 0; y < obrazok.height(); ++y)
        for (int x = 0; x < obrazok.width(); ++x)
            obrazok.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * 7 + y * 53) % 256, (x * x + 3 * y) % 256));
    return obrazok;
}

// The rightmost column of `r` holding a dark pixel, or -1.
int PoslednyTmavyStlpec(const QImage& obraz, QRect r)
{
    for (int x = r.right(); x >= r.left(); --x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (qGray(obraz.pixel(x, y)) < 80)
                return x;
    return -1;
}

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

    // A text in a font of its own: its cells are as large as that font
    // makes them, and the same text in the canvas's font is another cell.
    void textInAnotherFontHasItsCells()
    {
        TCanvas c;
        QFont mensie = c.Pismo();
        mensie.setPixelSize(9);
        const std::string text = "Náhlavná súprava";
        const QString t = QString::fromStdString(text);
        c.NastavFarbuStetca(Qt::yellow);
        c.NapisText(10, 10, text, mensie);
        c.NapisText(10, 40, text);
        const QFontMetrics male(mensie);
        const QFontMetrics velke(c.Pismo());
        QVERIFY(male.horizontalAdvance(t) < velke.horizontalAdvance(t));
        for (const auto& [y, miery] : {std::pair{10, &male}, std::pair{40, &velke}}) {
            const int sirka = miery->horizontalAdvance(t);
            QCOMPARE(c.Pixel(10 + sirka - 1, y), 0xFFFFFF00u);
            QCOMPARE(c.Pixel(10 + sirka, y), Biela);
            QCOMPARE(c.Pixel(10, y + miery->height() - 1), 0xFFFFFF00u);
            QCOMPARE(c.Pixel(10, y + miery->height()), Biela);
        }
        // The smaller cell is the text written in that font, nothing else.
        QImage vzor(male.horizontalAdvance(t), male.height(), QImage::Format_RGB32);
        vzor.fill(Qt::yellow);
        QPainter p(&vzor);
        p.setFont(mensie);
        p.drawText(0, male.ascent(), t);
        p.end();
        QCOMPARE(c.Obraz().copy(QRect(QPoint(10, 10), vzor.size())), vzor);
    }

    // A picture is fitted to its place: scaled to fill it exactly, smoothly,
    // nothing drawn outside; one of the place's size is drawn as it is.
    void pictureFillsItsPlace_data()
    {
        QTest::addColumn<QSize>("rozmer");
        QTest::addColumn<QRect>("miesto");
        QTest::newRow("larger") << QSize(300, 200) << QRect(50, 60, 128, 85);
        QTest::newRow("smaller") << QSize(64, 64) << QRect(50, 60, 128, 128);
        QTest::newRow("as large") << QSize(128, 128) << QRect(50, 60, 128, 128);
        QTest::newRow("very thin") << QSize(1, 4096) << QRect(113, 60, 1, 128);
        QTest::newRow("past the edge") << QSize(300, 300) << QRect(750, 450, 100, 100);
    }

    void pictureFillsItsPlace()
    {
        QFETCH(QSize, rozmer);
        QFETCH(QRect, miesto);
        QImage obr(rozmer, QImage::Format_RGB32);
        obr.fill(Qt::red);
        TCanvas c;
        c.NakresliObrazok(miesto, obr);
        const QRect naPloche = miesto.intersected(QRect(0, 0, 800, 500));
        for (int y = naPloche.top() - 1; y <= naPloche.bottom() + 1; ++y)
            for (int x = naPloche.left() - 1; x <= naPloche.right() + 1; ++x)
                if (QRect(0, 0, 800, 500).contains(x, y) && c.Pixel(x, y) != (naPloche.contains(x, y) ? Cervena : Biela))
                    QFAIL(qPrintable(QString("%1,%2 is %3").arg(x).arg(y).arg(c.Pixel(x, y), 0, 16)));
        // Drawn again at its own size, and at twice: the same place.
        QCOMPARE(Prehrane(c, 1), c.Obraz());
        const QImage dvakrat = Prehrane(c, 2);
        QCOMPARE(dvakrat.pixel(2 * naPloche.left(), 2 * naPloche.top()), Cervena);
        QCOMPARE(dvakrat.pixel(2 * naPloche.right() + 1, 2 * naPloche.bottom() + 1), Cervena);
        if (naPloche.right() < 799)
            QCOMPARE(dvakrat.pixel(2 * naPloche.right() + 2, 2 * naPloche.top()), Biela);

        // A picture of its place's size is drawn as the unscaled picture is.
        if (rozmer == miesto.size()) {
            TCanvas d;
            d.NakresliObrazok(miesto.x(), miesto.y(), obr);
            QCOMPARE(c.Obraz(), d.Obraz());
        }
    }

    // Drawn again at twice the size, a large picture is made smaller from
    // itself, not from its small version: the detail of a picture twice the
    // place's size is still there.
    void largePictureIsSharpWhenDrawnLarger()
    {
        QImage sachovnica(256, 256, QImage::Format_RGB32);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                sachovnica.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        TCanvas c;
        c.NakresliObrazok(QRect(100, 100, 128, 128), sachovnica);
        // On the raster every 2 x 2 square of the board is a grey pixel.
        const QRgb sedy = c.Pixel(160, 160);
        QVERIFY2(qGray(sedy) > 60 && qGray(sedy) < 190, qPrintable(QString::number(sedy, 16)));
        const QImage dvakrat = Prehrane(c, 2);
        int ciernych = 0;
        int bielych = 0;
        for (int y = 220; y < 420; ++y)
            for (int x = 220; x < 420; ++x) {
                ciernych += qGray(dvakrat.pixel(x, y)) < 40 ? 1 : 0;
                bielych += qGray(dvakrat.pixel(x, y)) > 215 ? 1 : 0;
            }
        QVERIFY2(ciernych > 10000 && bielych > 10000, qPrintable(QString("%1 black, %2 white").arg(ciernych).arg(bielych)));

        // The same on a screen at 200 %, where the painter itself is not scaled.
        QImage obrazovka(1600, 1000, QImage::Format_RGB32);
        obrazovka.setDevicePixelRatio(2);
        obrazovka.fill(Qt::white);
        QPainter p(&obrazovka);
        c.Prehraj(p);
        p.end();
        int ostrych = 0;
        for (int y = 220; y < 420; ++y)
            for (int x = 220; x < 420; ++x)
                ostrych += qGray(obrazovka.pixel(x, y)) < 40 || qGray(obrazovka.pixel(x, y)) > 215 ? 1 : 0;
        QVERIFY2(ostrych > 30000, qPrintable(QString::number(ostrych)));
    }

    // A huge picture, drawn into a small place many times and at many
    // scales, is made smaller once per size.
    void hugePictureIsDrawnAtEveryScale()
    {
        QImage velky(4096, 4096, QImage::Format_RGB32);
        velky.fill(Qt::red);
        TCanvas c;
        for (int i = 0; i < 50; ++i) {
            c.NastavFarbuStetca(Qt::white);
            c.VyplnObdlznik(0, 0, 800, 500);
            c.NakresliObrazok(QRect(10, 10, 128, 128), velky);
            QCOMPARE(c.Pixel(137, 137), Cervena);
        }
        for (const qreal mierka : {0.5, 1.25, 1.5, 2.0, 3.7})
            QCOMPARE(Prehrane(c, mierka).pixel(qRound(70 * mierka), qRound(70 * mierka)), Cervena);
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

    // ----- drawn again at another scale -----

    void replayOfAFreshSurfaceIsWhite()
    {
        TCanvas c;
        const QImage obraz = Prehrane(c, 1.5);
        for (int y = 0; y < obraz.height(); y += 7)
            for (int x = 0; x < obraz.width(); x += 7)
                QCOMPARE(obraz.pixel(x, y), Biela);
        QCOMPARE(obraz.pixel(obraz.width() - 1, obraz.height() - 1), Biela);
    }

    // At its own size the replay is the raster, pixel for pixel: fills,
    // clipped fills and pictures blended by their alpha.
    void replayAtItsOwnSizeIsTheRaster()
    {
        TCanvas c;
        c.NastavFarbuStetca(QColor(0x30, 0x60, 0x90));
        c.VyplnObdlznik(0, 0, TCanvas::Sirka, TCanvas::Vyska);
        c.NastavFarbuStetca(Qt::red);
        c.VyplnObdlznik(-20, 480, 40, 600);
        c.NastavFarbuStetca(Qt::yellow);
        c.VyplnObdlznik(100, 100, 238, 142);
        QImage obr(30, 20, QImage::Format_ARGB32);
        for (int y = 0; y < obr.height(); ++y)
            for (int x = 0; x < obr.width(); ++x)
                obr.setPixel(x, y, qRgba(8 * x, 12 * y, 200, 9 * (x + y)));
        c.NakresliObrazok(120, 110, obr);
        c.NakresliObrazok(790, -5, obr);
        QCOMPARE(Prehrane(c, 1), c.Obraz());
    }

    // Drawing that never fills the whole surface is still shown whole when
    // the list of steps has grown too long to keep.
    void longDrawingWithoutAClearIsKeptWhole()
    {
        TCanvas c;
        for (int i = 0; i < 3000; ++i) {
            c.NastavFarbuStetca(QColor(i % 256, (i / 7) % 256, (i / 3) % 256));
            c.VyplnObdlznik((i * 37) % 790, (i * 11) % 490, (i * 37) % 790 + 10, (i * 11) % 490 + 10);
        }
        QCOMPARE(Prehrane(c, 1), c.Obraz());
    }

    // Card edges stay exact: every pixel is the card's or the background's,
    // the edges where the scale puts them.
    void fillEdgesAreExactAtEveryScale_data()
    {
        QTest::addColumn<qreal>("mierka");
        QTest::newRow("1.25") << 1.25;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
        QTest::newRow("0.5") << 0.5;
    }

    void fillEdgesAreExactAtEveryScale()
    {
        QFETCH(qreal, mierka);
        TCanvas c;
        c.NastavFarbuStetca(Qt::red);
        c.VyplnObdlznik(40, 20, 80, 60);
        const QImage obraz = Prehrane(c, mierka);
        const QRect karta(QPoint(qRound(40 * mierka), qRound(20 * mierka)),
                          QPoint(qRound(80 * mierka) - 1, qRound(60 * mierka) - 1));
        for (int y = 0; y < qRound(100 * mierka); ++y)
            for (int x = 0; x < qRound(120 * mierka); ++x)
                if (obraz.pixel(x, y) != (karta.contains(x, y) ? Cervena : Biela))
                    QFAIL(qPrintable(QString("pixel %1,%2 is %3").arg(x).arg(y).arg(obraz.pixel(x, y), 0, 16)));
    }

    void picturesAreScaledSmoothly()
    {
        TCanvas c;
        QImage sachovnica(4, 4, QImage::Format_ARGB32);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                sachovnica.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        c.NakresliObrazok(10, 10, sachovnica);
        const QImage obraz = Prehrane(c, 4);
        int sedych = 0;
        for (int y = 44; y < 52; ++y)
            for (int x = 44; x < 52; ++x)
                if (const int g = qGray(obraz.pixel(x, y)); g > 20 && g < 235)
                    ++sedych;
        QVERIFY2(sedych > 8, qPrintable(QString::number(sedych)));

        // Transparency still lets the surface through.
        TCanvas d;
        d.NastavFarbuStetca(QColor(0, 0, 255));
        d.VyplnObdlznik(0, 0, 20, 20);
        QImage sklo(8, 8, QImage::Format_ARGB32);
        sklo.fill(qRgba(255, 0, 0, 0));
        d.NakresliObrazok(4, 4, sklo);
        QCOMPARE(Prehrane(d, 2).pixel(16, 16), qRgb(0, 0, 255));
    }

    // The text is set at the larger size, not the small one blown up: its
    // edges fall between the pixels of the small raster.
    void textIsSetAtTheScale()
    {
        TCanvas c;
        c.NastavFarbuStetca(QColor(0xFF, 0xFF, 0x00));
        const std::string text = "Tlačiareň";
        c.NapisText(100, 200, text);
        const QFontMetrics miery{QFont()};
        const QRect bunka(100, 200, miery.horizontalAdvance(QString::fromStdString(text)), miery.height());

        const QImage obraz = Prehrane(c, 2);
        const QRect vacsia(2 * bunka.x(), 2 * bunka.y(), 2 * bunka.width(), 2 * bunka.height());
        const int rozne = farby::RozneStvorce(obraz, vacsia);
        QVERIFY2(rozne > 20, qPrintable(QString::number(rozne)));
        // The cells are filled with the brush colour, at twice their size.
        QCOMPARE(obraz.pixel(vacsia.topLeft()), qRgb(0xFF, 0xFF, 0x00));
        QCOMPARE(obraz.pixel(vacsia.bottomRight()), qRgb(0xFF, 0xFF, 0x00));
        QCOMPARE(obraz.pixel(vacsia.topLeft() - QPoint(1, 0)), Biela);
        QCOMPARE(obraz.pixel(vacsia.bottomRight() + QPoint(0, 1)), Biela);
        // Black glyphs, as on the raster.
        int ciernych = 0;
        for (int y = vacsia.top(); y <= vacsia.bottom(); ++y)
            for (int x = vacsia.left(); x <= vacsia.right(); ++x)
                if (obraz.pixel(x, y) == 0xFF000000u)
                    ++ciernych;
        QVERIFY2(ciernych > 40, qPrintable(QString::number(ciernych)));
        // The raster blown up has no such detail: the measure tells them apart.
        const QImage zdvojeny = c.Obraz().scaled(1600, 1000);
        QCOMPARE(farby::RozneStvorce(zdvojeny, vacsia), 0);
    }

    // A text in a smaller font is set at the larger scale in that font: as
    // wide as the smaller font makes it there, and sharp.
    void textInAnotherFontIsSetAtTheScaleInThatFont()
    {
        TCanvas c;
        QFont mensie = c.Pismo();
        mensie.setPixelSize(9);
        c.NastavFarbuStetca(Qt::white);
        const std::string text = "Reproduktory Reproduktory";
        c.NapisText(20, 20, text, mensie);
        const QRect bunka(20, 20, QFontMetrics(mensie).horizontalAdvance(QString::fromStdString(text)),
                          QFontMetrics(mensie).height());
        const QImage obraz = Prehrane(c, 2);
        const QRect vacsia(40, 40, 2 * bunka.width(), 2 * bunka.height());
        const int naRastri = PoslednyTmavyStlpec(c.Obraz(), bunka.adjusted(0, 0, 200, 0));
        const int prehrane = PoslednyTmavyStlpec(obraz, vacsia.adjusted(0, 0, 400, 0));
        QVERIFY2(qAbs(prehrane - 2 * naRastri) <= 6, qPrintable(QString("%1 against %2").arg(prehrane).arg(2 * naRastri)));
        QVERIFY(farby::RozneStvorce(obraz, vacsia) > 20);
        // The next text is in the canvas's own font again.
        c.NapisText(20, 60, text);
        const int vlastne = PoslednyTmavyStlpec(Prehrane(c, 2), QRect(40, 120, 1500, 30));
        const int vlastneNaRastri = PoslednyTmavyStlpec(c.Obraz(), QRect(20, 60, 700, 15));
        QVERIFY(vlastneNaRastri > naRastri + 20);
        QVERIFY2(qAbs(vlastne - 2 * vlastneNaRastri) <= 6, qPrintable(QString::number(vlastne)));
    }

    // A name from the content folder is shown as written, also when it
    // looks like markup.
    void textThatLooksLikeMarkupIsShownAsWritten()
    {
        TCanvas c;
        c.NastavFarbuStetca(Qt::white);
        const std::string text = "<b>Myš</b> <img src=\"logo.png\">";
        c.NapisText(10, 10, text);
        const QFontMetrics miery{QFont()};
        const QRect bunka(10, 10, miery.horizontalAdvance(QString::fromStdString(text)), miery.height());
        const int naRastri = PoslednyTmavyStlpec(c.Obraz(), bunka);
        const int prehrane = PoslednyTmavyStlpec(Prehrane(c, 1), bunka);
        QVERIFY(naRastri > bunka.center().x());
        QVERIFY2(qAbs(prehrane - naRastri) <= 3, qPrintable(QString("%1 against %2").arg(prehrane).arg(naRastri)));
    }

    // Cards dragged to the ends of the coordinates leave nothing behind.
    void drawingFarOffTheSurfaceReplaysAsNothing()
    {
        TCanvas c;
        c.NastavFarbuStetca(Qt::red);
        c.VyplnObdlznik(INT_MIN, INT_MIN, INT_MIN + 138, INT_MIN + 42);
        c.VyplnObdlznik(INT_MAX - 138, 0, INT_MAX, 42);
        c.NapisText(INT_MAX - 2, INT_MAX - 2, "Myš");
        c.NapisText(INT_MIN, 10, "Myš");
        QImage obr(10, 10, QImage::Format_ARGB32);
        obr.fill(Qt::red);
        c.NakresliObrazok(INT_MIN, INT_MIN, obr);
        c.NakresliObrazok(INT_MAX - 5, 0, obr);
        const QImage obraz = Prehrane(c, 2);
        for (int y = 0; y < obraz.height(); y += 3)
            for (int x = 0; x < obraz.width(); x += 3)
                QCOMPARE(obraz.pixel(x, y), Biela);
    }

    // ----- a picture only the canvas holds -----

    // Once the raster has been read, a picture nobody else holds is drawn
    // from the raster, and what is drawn over it later must not change it.
    // The same steps on a second canvas whose picture the test holds too
    // (so it stays in its step) must come out the same, raster and replay
    // at every scale.
    void aPictureReadFromTheRasterLooksAsItself_data()
    {
        QTest::addColumn<QRect>("miesto");
        // Filled half transparent after the raster was read, so that it shows
        // twice if it got into the picture; empty for none.
        QTest::addColumn<QRect>("potom");
        QTest::newRow("the whole surface, as the title picture") << QRect(0, 0, 800, 500) << QRect();
        QTest::newRow("inside the surface") << QRect(30, 40, 100, 60) << QRect();
        QTest::newRow("in the corner") << QRect(700, 420, 100, 80) << QRect();
        QTest::newRow("drawn over in part later") << QRect(30, 40, 100, 60) << QRect(100, 70, 50, 50);
        QTest::newRow("the whole surface, drawn over in part") << QRect(0, 0, 800, 500) << QRect(0, 0, 1, 1);
        QTest::newRow("drawn over beside it") << QRect(30, 40, 100, 60) << QRect(130, 40, 20, 60);
    }

    void aPictureReadFromTheRasterLooksAsItself()
    {
        QFETCH(QRect, miesto);
        QFETCH(QRect, potom);
        const QImage drzany = Vzor(miesto.size());
        TCanvas sam;     // holds the picture alone
        TCanvas vzor;    // the test holds it too
        for (TCanvas* c : {&sam, &vzor}) {
            c->NastavFarbuStetca(Qt::white);
            c->VyplnObdlznik(0, 0, TCanvas::Sirka, TCanvas::Vyska);
            if (c == &sam)
                c->NakresliObrazok(miesto.x(), miesto.y(), Vzor(miesto.size()));
            else
                c->NakresliObrazok(miesto.x(), miesto.y(), drzany);
            (void)c->Obraz();  // the window shows it at its own size
            if (!potom.isEmpty()) {
                c->NastavFarbuStetca(QColor(255, 0, 0, 128));
                c->VyplnObdlznik(potom.left(), potom.top(), potom.right() + 1, potom.bottom() + 1);
            }
        }
        // The raster read again, as a view at its own size does, and then
        // drawn at other sizes.
        QCOMPARE(sam.Obraz(), vzor.Obraz());
        for (const qreal mierka : {1.0, 1.25, 1.5, 2.0, 3.0})
            QVERIFY2(Prehrane(sam, mierka) == Prehrane(vzor, mierka), qPrintable(QString::number(mierka)));
        if (!potom.contains(miesto.topLeft()))
            QCOMPARE(sam.Pixel(miesto.left(), miesto.top()), drzany.pixel(0, 0));
    }

    // The title picture is not kept twice: the canvas lets its own copy go
    // once the raster shows it, and not before (a view at another scale
    // never reads the raster and draws the picture itself).
    void aPictureOnlyTheCanvasHoldsIsLetGoOnceOnTheRaster()
    {
        QImage zdroj = Vzor(QSize(64, 48));
        bool pusteny = false;
        TCanvas c;
        {
            const QImage obrazok(zdroj.bits(), zdroj.width(), zdroj.height(), zdroj.bytesPerLine(), zdroj.format(),
                                 [](void* priznak) { *static_cast<bool*>(priznak) = true; }, &pusteny);
            c.NakresliObrazok(10, 20, obrazok);
        }
        (void)Prehrane(c, 2);
        QVERIFY(!pusteny);
        QCOMPARE(c.Pixel(10, 20), zdroj.pixel(0, 0));
        QVERIFY(pusteny);
        QCOMPARE(c.Pixel(73, 67), zdroj.pixel(63, 47));
    }

    // A scaled picture whose scaled copy only its step still holds (many
    // other pictures scaled since have pushed it out of the canvas's store)
    // stays in its step once the raster is read: at its own scale it is
    // drawn from that copy, at others from the picture as it was given.
    void aScaledPictureStaysItselfAfterTheRasterIsRead()
    {
        const QRect miesto(10, 20, 150, 100);
        TCanvas c;
        TCanvas vzor;
        for (TCanvas* p : {&c, &vzor})
            p->NakresliObrazok(miesto, Vzor(QSize(300, 200)));
        for (int i = 0; i < 40; ++i) {
            QImage iny(4, 4, QImage::Format_RGB32);
            iny.fill(QColor::fromHsv(i * 9, 200, 200));
            c.NakresliObrazok(QRect(400 + i * 8, 300, 8, 8), iny);
        }
        (void)c.Obraz();
        (void)vzor.Obraz();
        QCOMPARE(Prehrane(c, 1), c.Obraz());
        QCOMPARE(c.Obraz().copy(miesto), vzor.Obraz().copy(miesto));
        for (const qreal mierka : {1.5, 2.0}) {
            const QRect vacsie(QPoint(qCeil(miesto.left() * mierka), qCeil(miesto.top() * mierka)),
                               QPoint(qFloor(miesto.right() * mierka), qFloor(miesto.bottom() * mierka)));
            QVERIFY2(Prehrane(c, mierka).copy(vacsie) == Prehrane(vzor, mierka).copy(vacsie),
                     qPrintable(QString::number(mierka)));
        }
    }
};

QTEST_MAIN(TstPlatno)
#include "tst_platno.moc"
