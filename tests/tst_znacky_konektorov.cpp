// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The connectors' numbered markers: drawn as on the example's pc.png, onto a
// photo left as it was, in the order of the connectors; moved, they leave
// no trace where they were.

#include "znacky_konektorov.h"

#include <QDir>
#include <QImage>
#include <QTest>

#include <array>

namespace {

constexpr QRgb Fotka = 0xff4a525b;  // the grey of a computer's back

QImage Foto()
{
    QImage foto(800, 500, QImage::Format_RGB32);
    foto.fill(Fotka);
    return foto;
}

std::array<TZnackaKonektora, PocetKonektorov> Znacky(qreal posun = 0)
{
    std::array<TZnackaKonektora, PocetKonektorov> znacky;
    for (std::size_t i = 0; i < znacky.size(); ++i) {
        const QPointF konektor(300 + posun, 60 + 70 * static_cast<qreal>(i));
        znacky[i] = {konektor, MiestoCisla(konektor, {800, 500})};
    }
    return znacky;
}

// How many pixels of `a` and `b` differ within `kde`, but for those in `okrem`.
int Rozdiel(const QImage& a, const QImage& b, const QRect& kde, const QRect& okrem = {})
{
    int rozne = 0;
    for (int y = kde.top(); y <= kde.bottom(); ++y)
        for (int x = kde.left(); x <= kde.right(); ++x)
            rozne += !okrem.contains(x, y) && a.pixel(x, y) != b.pixel(x, y);
    return rozne;
}

bool Oranzova(QRgb farba)
{
    return qRed(farba) > 180 && qGreen(farba) < 150 && qBlue(farba) < 110;
}

}  // namespace

class TTestZnaciekKonektorov : public QObject {
    Q_OBJECT

private slots:
    // Marker 1 of the example stands on white: drawn alone on white, its
    // disc is the same, pixel for pixel, as the example's. The number in it
    // is the system's font engine's: the example's was set by FreeType on
    // Linux, and Windows sets the glyph's pixels otherwise, so there only
    // the disc around the number is held to the example.
    void markerIsTheExamplesMarker()
    {
        const QImage pc = QImage(QStringLiteral(EDUSOFT_DATA_DIR "/pc.png")).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!pc.isNull());
        QImage biely(pc.size(), QImage::Format_ARGB32_Premultiplied);
        biely.fill(Qt::white);
        QPainter p(&biely);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        NakresliZnacku(p, 1, QPointF(56, 150), QPointF(146, 150));
        p.end();
        const QImage nakreslena = biely.convertToFormat(QImage::Format_RGB32);
        const QRect disk(56 - 20, 150 - 20, 41, 41);
        const QRect cislo(56 - 8, 150 - 11, 17, 23);
        QCOMPARE(Rozdiel(nakreslena, pc, disk, cislo), 0);
#ifndef Q_OS_WIN
        QCOMPARE(Rozdiel(nakreslena, pc, disk), 0);
#endif
    }

    void markersGoOntoThePhotoInTheConnectorsOrder()
    {
        const auto znacky = Znacky();
        const QImage foto = Foto();
        const QImage pc = NakresliZnacky(foto, znacky);
        QCOMPARE(pc.size(), foto.size());
        QCOMPARE(foto.pixel(0, 0), Fotka);  // the photo itself is left as it was
        for (std::size_t i = 0; i < znacky.size(); ++i) {
            // The disc's ring, left of its number, and the dot on the connector.
            const QPointF cislo = znacky[i].Cislo;
            QVERIFY2(Oranzova(pc.pixel((cislo + QPointF(-12, 0)).toPoint())), qPrintable(QString::number(i)));
            QVERIFY(Oranzova(pc.pixel(znacky[i].Konektor.toPoint())));
        }
        // Far from every marker the photo shows through.
        QCOMPARE(pc.pixel(700, 450), Fotka);
        // The numbers are the connectors': the disc of marker 1 differs from that of 2 only by its digit.
        const QRect disk1(QPoint(0, 0), QSize(25, 25));
        const QImage d1 = pc.copy(disk1.translated((znacky[0].Cislo - QPointF(12, 12)).toPoint()));
        const QImage d2 = pc.copy(disk1.translated((znacky[1].Cislo - QPointF(12, 12)).toPoint()));
        QVERIFY(d1 != d2);
    }

    // The editor draws from the clean photo each time: moved markers leave
    // nothing where they were.
    void movedMarkersLeaveNoTrace()
    {
        const QImage foto = Foto();
        const QImage tam = NakresliZnacky(foto, Znacky(0));
        const QImage inde = NakresliZnacky(foto, Znacky(300));
        const QImage rovno = NakresliZnacky(foto, Znacky(300));
        QCOMPARE(inde, rovno);
        QVERIFY(Oranzova(tam.pixel(Znacky(0)[0].Konektor.toPoint())));
        QCOMPARE(inde.pixel(Znacky(0)[0].Konektor.toPoint()), Fotka);
    }

    void numberStaysOnThePicture_data()
    {
        QTest::addColumn<QPointF>("konektor");
        QTest::addColumn<QPointF>("cislo");
        const qreal okraj = PolomerZnacky + 4;
        const qreal odstup = 3 * PolomerZnacky + 10;
        QTest::newRow("room on the left") << QPointF(300, 200) << QPointF(300 - odstup, 200);
        QTest::newRow("at the left edge") << QPointF(10, 200) << QPointF(10 + odstup, 200);
        QTest::newRow("at the top") << QPointF(300, 2) << QPointF(300 - odstup, okraj);
        QTest::newRow("at the bottom") << QPointF(300, 499) << QPointF(300 - odstup, 500 - okraj);
    }

    void numberStaysOnThePicture()
    {
        QFETCH(QPointF, konektor);
        QFETCH(QPointF, cislo);
        QCOMPARE(MiestoCisla(konektor, {800, 500}), cislo);
    }
};

QTEST_MAIN(TTestZnaciekKonektorov)
#include "tst_znacky_konektorov.moc"
