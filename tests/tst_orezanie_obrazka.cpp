// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The crop of a picture: the frame offered first, moved and resized by the
// mouse (a finger on a whiteboard comes as one) and by the keys, never off
// the picture, and the picture it makes.

#include "orezanie_obrazka.h"
#include "vyber_orezu.h"

#include <QCheckBox>
#include <QTest>

#include <optional>

namespace {

// A picture of 200 x 150 in a frame widget of 224 x 174 is shown at its own
// size, 12 pixels in (the room for the grips): a widget point is a
// picture point moved by (12, 12).
constexpr QSize Obrazok(200, 150);
constexpr QSize Widget(224, 174);
// Added to a picture point before it goes to Qt Test, so the mouse tables can be written in
// picture pixels. A point of (-12, -12) can't be used there: the sum is a null QPoint, which Qt
// Test takes as the widget's centre.
constexpr QPoint Okraj(12, 12);

QImage Farebny(QSize velkost)
{
    QImage obrazok(velkost, QImage::Format_RGB32);
    obrazok.fill(QColor(200, 40, 40));
    return obrazok;
}

// Builds the frame widget over a picture of the fixed size and shows it, so that a test can send
// it mouse and key events at once. The size is set before showing because the mouse tests count on
// a scale of one to one.
struct TVyber {
    explicit TVyber(std::optional<QSize> pomer) : v(Farebny(Obrazok), pomer)
    {
        v.resize(Widget);
        v.show();
        // QVERIFY would only return from the constructor and the test would go on with a hidden
        // widget; qFatal ends the run instead.
        if (!QTest::qWaitForWindowExposed(&v))
            qFatal("the frame widget was not shown");
    }
    TVyberOrezu v;
};

}  // namespace

// Lets the optional ratio be held in a QVariant, as a column of the data tables is. The macro has
// to stand at global scope, outside the namespace above.
Q_DECLARE_METATYPE(std::optional<QSize>)

class TstOrezanieObrazka : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this table with the test by the suffix _data, so both have to be renamed
    // together. An empty ratio means a frame of any shape.
    void firstFrameIsTheLargestCentredOfItsShape_data()
    {
        QTest::addColumn<QSize>("obrazok");
        QTest::addColumn<std::optional<QSize>>("pomer");
        QTest::addColumn<QRect>("orez");
        const std::optional<QSize> stvorec = QSize(1, 1);
        const std::optional<QSize> plocha = QSize(8, 5);
        QTest::newRow("landscape photo, square") << QSize(4000, 3000) << stvorec << QRect(500, 0, 3000, 3000);
        QTest::newRow("portrait, square") << QSize(300, 500) << stvorec << QRect(0, 100, 300, 300);
        QTest::newRow("already square") << QSize(128, 128) << stvorec << QRect(0, 0, 128, 128);
        // A side of 1 leaves 999 rows over; half of it is 499.5 and the frame starts at the lower
        // whole number.
        QTest::newRow("one pixel wide") << QSize(1, 1000) << stvorec << QRect(0, 499, 1, 1);
        // The width limits here: 1000 * 5 / 8 = 625 high, and (1000 - 625) / 2 = 187.5 gives 187.
        QTest::newRow("square, surface's shape") << QSize(1000, 1000) << plocha << QRect(0, 187, 1000, 625);
        // The height limits here: 100 * 8 / 5 = 160 wide, starting at (400 - 160) / 2 = 120.
        QTest::newRow("banner, surface's shape") << QSize(400, 100) << plocha << QRect(120, 0, 160, 100);
        QTest::newRow("any shape: the whole") << QSize(640, 480) << std::optional<QSize>() << QRect(0, 0, 640, 480);
    }
    void firstFrameIsTheLargestCentredOfItsShape()
    {
        QFETCH(QSize, obrazok);
        QFETCH(std::optional<QSize>, pomer);
        QFETCH(QRect, orez);
        QCOMPARE(TVyberOrezu::NajvacsiVStrede(obrazok, pomer), orez);
        // The widget is neither shown nor sized, so this also checks that a new frame is counted
        // in picture pixels, whatever the size on the screen.
        const TVyberOrezu v(Farebny(obrazok), pomer);
        QCOMPARE(v.Orez(), orez);
    }

    // The mouse tests rest on this: if the margin or the scale changes, this fails too and tells
    // why their presses miss.
    void theWidgetShowsThePictureWhereTheTestsExpectIt()
    {
        TVyber t(QSize(1, 1));
        QCOMPARE(t.v.MiestoObrazka(), QRectF(Okraj, Obrazok));
    }

    // Pressed inside the frame and dragged: the frame follows, stopping at
    // the picture's edges; pressed beside it, the frame comes there.
    void dragMovesTheFrameAndStopsAtTheEdges_data()
    {
        QTest::addColumn<QPoint>("odkial");
        QTest::addColumn<QPoint>("kam");
        QTest::addColumn<QRect>("orez");
        // The square frame starts at (25, 0, 150, 150).
        QTest::newRow("left") << QPoint(100, 75) << QPoint(90, 75) << QRect(15, 0, 150, 150);
        // The pointer also goes 5 down, but the frame is as high as the picture, so only x
        // changes.
        QTest::newRow("right") << QPoint(100, 75) << QPoint(120, 80) << QRect(45, 0, 150, 150);
        QTest::newRow("beyond the left edge") << QPoint(100, 75) << QPoint(-100, 75) << QRect(0, 0, 150, 150);
        // A pull of 200 would put the left edge at 225; the picture has room only up to 200 - 150
        // = 50.
        QTest::newRow("beyond the right edge") << QPoint(100, 75) << QPoint(300, 0) << QRect(50, 0, 150, 150);
        // Press and release are at one point, so the press itself has to bring the frame. The
        // point lies left of the frame's edge at 25.
        QTest::newRow("pressed beside it, at the left edge") << QPoint(5, 75) << QPoint(5, 75)
                                                              << QRect(0, 0, 150, 150);
    }
    void dragMovesTheFrameAndStopsAtTheEdges()
    {
        QFETCH(QPoint, odkial);
        QFETCH(QPoint, kam);
        QFETCH(QRect, orez);
        TVyber t(QSize(1, 1));
        QTest::mousePress(&t.v, Qt::LeftButton, {}, odkial + Okraj);
        QTest::mouseMove(&t.v, kam + Okraj);
        QTest::mouseRelease(&t.v, Qt::LeftButton, {}, kam + Okraj);
        QCOMPARE(t.v.Orez(), orez);
    }

    // A corner dragged: the opposite corner stays, the frame keeps its
    // ratio (the longer pull wins) and the picture's bounds.
    void dragOfACornerResizesTheFrame_data()
    {
        QTest::addColumn<std::optional<QSize>>("pomer");
        // A corner is given as a point on the frame's edge, 25 + 150 = 175, not as QRect::right(),
        // which is one less.
        QTest::addColumn<QPoint>("roh");
        QTest::addColumn<QPoint>("kam");
        QTest::addColumn<QRect>("orez");
        const std::optional<QSize> stvorec = QSize(1, 1);
        // The square frame starts at (25, 0, 150, 150); any frame at the whole picture.
        QTest::newRow("bottom right in") << stvorec << QPoint(175, 150) << QPoint(125, 100) << QRect(25, 0, 100, 100);
        // The pointer leaves 100 across and 60 down from the fixed corner (25, 0); the larger of
        // the two becomes the side.
        QTest::newRow("the longer pull wins") << stvorec << QPoint(175, 150) << QPoint(125, 60)
                                              << QRect(25, 0, 100, 100);
        // The pointer asks for 275 x 300, but below the fixed corner there are only 150 pixels,
        // and the square takes that as its side.
        QTest::newRow("out of the picture") << stvorec << QPoint(175, 150) << QPoint(300, 300)
                                            << QRect(25, 0, 150, 150);
        // The fixed corner is (175, 150). The pointer leaves 75 across and 70 up, so the side is
        // 75 and the top is 150 - 75 = 75, not the pointer's 80.
        QTest::newRow("top left") << stvorec << QPoint(25, 0) << QPoint(100, 80) << QRect(100, 75, 75, 75);
        QTest::newRow("top right") << stvorec << QPoint(175, 0) << QPoint(100, 100) << QRect(25, 75, 75, 75);
        // The fixed corner is the top right one, (175, 0): 175 - 120 = 55 beats the 40 down.
        QTest::newRow("bottom left") << stvorec << QPoint(25, 150) << QPoint(120, 40) << QRect(120, 0, 55, 55);
        QTest::newRow("past the opposite corner: the least frame")
            << stvorec << QPoint(175, 150) << QPoint(0, 0) << QRect(25, 0, 16, 16);
        QTest::newRow("any shape") << std::optional<QSize>() << QPoint(200, 150) << QPoint(120, 60)
                                   << QRect(0, 0, 120, 60);
        QTest::newRow("any shape, top left") << std::optional<QSize>() << QPoint(0, 0) << QPoint(50, 100)
                                             << QRect(50, 100, 150, 50);
    }
    void dragOfACornerResizesTheFrame()
    {
        QFETCH(std::optional<QSize>, pomer);
        QFETCH(QPoint, roh);
        QFETCH(QPoint, kam);
        QFETCH(QRect, orez);
        TVyber t(pomer);
        QTest::mousePress(&t.v, Qt::LeftButton, {}, roh + Okraj);
        QTest::mouseMove(&t.v, kam + Okraj);
        QTest::mouseRelease(&t.v, Qt::LeftButton, {}, kam + Okraj);
        QCOMPARE(t.v.Orez(), orez);
    }

    // The keys: an arrow moves by a step (a fiftieth of the shorter side,
    // here 3 pixels), with Shift by one pixel; + and - resize about the
    // centre; Home offers the first frame again.
    void keysMoveAndResizeTheFrame_data()
    {
        QTest::addColumn<QString>("klavesy");
        QTest::addColumn<QRect>("orez");
        QTest::newRow("left") << "L" << QRect(22, 0, 150, 150);
        QTest::newRow("right twice") << "R R" << QRect(31, 0, 150, 150);
        QTest::newRow("a pixel with Shift") << "sL" << QRect(24, 0, 150, 150);
        QTest::newRow("stops at the left edge") << QString("L ").repeated(20) << QRect(0, 0, 150, 150);
        QTest::newRow("stops at the right edge") << QString("R ").repeated(20) << QRect(50, 0, 150, 150);
        QTest::newRow("no room to move down") << "D" << QRect(25, 0, 150, 150);
        // One step of 3 comes off at each edge: 150 - 6 = 144, from (28, 3).
        QTest::newRow("smaller") << "-" << QRect(28, 3, 144, 144);
        QTest::newRow("smaller, then down") << "- D" << QRect(28, 6, 144, 144);
        QTest::newRow("smaller and larger again") << "- +" << QRect(25, 0, 150, 150);
        QTest::newRow("never larger than the picture") << "+ +" << QRect(25, 0, 150, 150);
        // After 22 presses the side is 150 - 22 * 6 = 18; the next would make 12, so it stops at
        // 16. About the centre (100, 75) that starts at (92, 67).
        QTest::newRow("never smaller than the least") << QString("- ").repeated(60) << QRect(92, 67, 16, 16);
        QTest::newRow("Home: the first frame") << "- - L L U Home" << QRect(25, 0, 150, 150);
    }
    // Plays a row's keys, written as words parted by spaces; a small s in front of a word means
    // Shift.
    void keysMoveAndResizeTheFrame()
    {
        QFETCH(QString, klavesy);
        QFETCH(QRect, orez);
        TVyber t(QSize(1, 1));
        // The repeated rows end with a space; without SkipEmptyParts the empty last word would
        // count as an unknown key and fail the row.
        for (const QString& k : klavesy.split(u' ', Qt::SkipEmptyParts)) {
            const Qt::KeyboardModifiers shift = k.startsWith(u's') ? Qt::ShiftModifier : Qt::NoModifier;
            const QString meno = shift ? k.mid(1) : k;
            const Qt::Key klaves = meno == u"L"      ? Qt::Key_Left
                                   : meno == u"R"    ? Qt::Key_Right
                                   : meno == u"U"    ? Qt::Key_Up
                                   : meno == u"D"    ? Qt::Key_Down
                                   : meno == u"+"    ? Qt::Key_Plus
                                   : meno == u"-"    ? Qt::Key_Minus
                                   : meno == u"Home" ? Qt::Key_Home
                                                     : Qt::Key_unknown;
            // A mistyped word fails the row here, rather than being sent as a key that leaves the
            // frame as it was.
            QVERIFY2(klaves != Qt::Key_unknown, qPrintable(k));
            QTest::keyClick(&t.v, klaves, shift);
        }
        QCOMPARE(t.v.Orez(), orez);
    }

    void keysResizeAFrameOfAnyShapeInItsOwnRatio()
    {
        TVyber t(std::nullopt);
        t.v.NastavOrez(QRect(40, 30, 100, 50));
        QTest::keyClick(&t.v, Qt::Key_Minus);
        // The width loses 6 and the height follows at 2 : 1, so 94 x 47. About the centre (90, 55)
        // the top would be 31.5, kept as 31.
        QCOMPARE(t.v.Orez(), QRect(43, 31, 94, 47));
        QTest::keyClick(&t.v, Qt::Key_Plus);
        // The half pixel dropped above must not add up: larger again has to give back exactly the
        // frame set.
        QCOMPARE(t.v.Orez(), QRect(40, 30, 100, 50));
    }

    void aFrameSetIsFittedToTheShapeAndThePicture_data()
    {
        QTest::addColumn<std::optional<QSize>>("pomer");
        QTest::addColumn<QRect>("dane");
        QTest::addColumn<QRect>("orez");
        const std::optional<QSize> stvorec = QSize(1, 1);
        QTest::newRow("square kept") << stvorec << QRect(10, 10, 50, 50) << QRect(10, 10, 50, 50);
        // The centre is (50, 30) and the shorter side, 40, is kept, so the left edge is 50 - 20 =
        // 30.
        QTest::newRow("made square about its centre") << stvorec << QRect(10, 10, 80, 40) << QRect(30, 10, 40, 40);
        QTest::newRow("moved into the picture") << stvorec << QRect(180, 140, 50, 50) << QRect(150, 100, 50, 50);
        // The side is cut to 150 first. About the centre (150, 150) the frame would start at (75,
        // 75), and it is then moved back to (50, 0), the furthest that fits.
        QTest::newRow("larger than the picture") << stvorec << QRect(-50, -50, 400, 400) << QRect(50, 0, 150, 150);
        QTest::newRow("any shape kept") << std::optional<QSize>() << QRect(10, 10, 80, 40) << QRect(10, 10, 80, 40);
    }
    void aFrameSetIsFittedToTheShapeAndThePicture()
    {
        QFETCH(std::optional<QSize>, pomer);
        QFETCH(QRect, dane);
        QFETCH(QRect, orez);
        TVyberOrezu v(Farebny(Obrazok), pomer);
        v.NastavOrez(dane);
        QCOMPARE(v.Orez(), orez);
    }

    void everyChangeIsToldAndDescribedForAScreenReader()
    {
        TVyber t(QSize(1, 1));
        int zmien = 0;
        // Connected after the widget is made, so the first frame is not counted.
        connect(&t.v, &TVyberOrezu::OrezZmeneny, &t.v, [&zmien] { ++zmien; });
        QVERIFY(!t.v.accessibleName().isEmpty());
        // The sign between the numbers is the multiplication sign, not the letter x.
        QVERIFY2(t.v.accessibleDescription().contains(u"150 × 150"), qPrintable(t.v.accessibleDescription()));
        QTest::keyClick(&t.v, Qt::Key_Minus);
        QCOMPARE(zmien, 1);
        QVERIFY2(t.v.accessibleDescription().contains(u"144 × 144"), qPrintable(t.v.accessibleDescription()));
        QTest::keyClick(&t.v, Qt::Key_Down);  // room below now: 3 pixels
        QTest::keyClick(&t.v, Qt::Key_Down);  // none left: no change
        // One for the smaller frame and one for the first Down; a key that cannot move the frame
        // must not send the signal.
        QCOMPARE(zmien, 2);
    }

    void theDialogOffersTheWholePictureWhereItMay()
    {
        TOrezanieObrazka stvorcovy(Farebny(QSize(300, 100)), {QSize(1, 1), QSize(128, 128), false});
        // The box is found by its object name, so that name has to stay the same in the dialog.
        // Here the last value is false and no box may exist.
        QVERIFY(!stvorcovy.findChild<QCheckBox*>(QStringLiteral("cely")));
        QCOMPARE(stvorcovy.Orez(), QRect(100, 0, 100, 100));

        TOrezanieObrazka logo(Farebny(QSize(300, 100)), {QSize(8, 5), QSize(800, 500), true});
        QCOMPARE(logo.Orez(), QRect(70, 0, 160, 100));
        auto* cely = logo.findChild<QCheckBox*>(QStringLiteral("cely"));
        QVERIFY(cely);
        cely->setChecked(true);
        QVERIFY(logo.CelyObrazok());
        QCOMPARE(logo.Orez(), QRect(0, 0, 300, 100));
        QVERIFY(!logo.Vyber().isEnabled());
        // Unticking has to bring back the frame there was before, so ticking must not overwrite
        // it.
        cely->setChecked(false);
        QCOMPARE(logo.Orez(), QRect(70, 0, 160, 100));
    }

    // The part chosen, fitted into the saved size: a square crop fills a
    // device picture, a wide whole picture sits in the title picture's
    // middle with clear stripes above and below.
    void theResultIsThePartFittedIntoItsSize()
    {
        // Three upright bands, blue, green and blue, each 100 wide, so a colour in the result
        // tells which part of the picture it came from.
        QImage obrazok(300, 100, QImage::Format_RGB32);
        obrazok.fill(Qt::blue);
        for (int y = 0; y < 100; ++y)
            for (int x = 100; x < 200; ++x)
                obrazok.setPixel(x, y, qRgb(0, 200, 0));

        const QImage stvorec = TOrezanieObrazka::Vysledok(obrazok, QRect(100, 0, 100, 100), QSize(128, 128));
        QCOMPARE(stvorec.size(), QSize(128, 128));
        // The corners would show blue if scaling mixed in pixels from beside the crop.
        for (const QPoint bod : {QPoint(0, 0), QPoint(127, 127), QPoint(64, 64), QPoint(0, 127)})
            QCOMPARE(stvorec.pixelColor(bod), QColor(0, 200, 0));

        const QImage logo = TOrezanieObrazka::Vysledok(obrazok, obrazok.rect(), QSize(800, 500));
        QCOMPARE(logo.size(), QSize(800, 500));
        // 300 x 100 fitted: 800 x 267, from y = 116.
        QCOMPARE(logo.pixelColor(400, 10).alpha(), 0);
        // The picture ends at 116 + 267 = 383, so this row is in the lower stripe.
        QCOMPARE(logo.pixelColor(400, 490).alpha(), 0);
        // One picture pixel covers 800 / 300 result pixels: x = 400 comes from 150, in the green
        // band, and x = 10 from about 4, in the blue one.
        QCOMPARE(logo.pixelColor(400, 250), QColor(0, 200, 0));
        QCOMPARE(logo.pixelColor(10, 250), QColor(Qt::blue));
    }
};

// With Qt Widgets in use this macro makes a QApplication before the tests run, without which no
// widget can be built.
QTEST_MAIN(TstOrezanieObrazka)
#include "tst_orezanie_obrazka.moc"
