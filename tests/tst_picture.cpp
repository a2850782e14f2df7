// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture.h"

#include "chyba.h"
#include "karticka.h"
#include "obrazok.h"
#include "obsah_hry.h"
#include "obsah.h"
#include "platno.h"

#include <QTest>

namespace {

// The side of 128 matches the square that the drop and snap tests reckon with, so the image fills
// its picture's square exactly.
QImage Plocha(QColor farba)
{
    QImage obraz(128, 128, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so the fill is what gives the picture a defined
    // content.
    obraz.fill(farba);
    return obraz;
}

// A picture at (50, 120), as the first picture of game 1 lies.
TPicture PrvyObrazok()
{
    TPicture p(Plocha(Qt::blue), "Myš", 1);
    // The position is set after construction. The square then covers x from 50 to 178 and y from
    // 120 to 248, and the expected numbers in the tests below are derived from these edges.
    p.NastavXY(50, 120);
    return p;
}

}  // namespace

// Checks how a picture is loaded, takes cards and is fitted into its square. The class has no
// fields: each test builds its own pictures and cards, so the tests can run in any order. Where a
// slot has a partner ending in _data, Qt Test runs that first and then calls the slot once for
// each row.
class TstPicture : public QObject {
    Q_OBJECT
private slots:
    void loadsNumberedPictureAndStartsEmpty()
    {
        TDocasnyObsah obsah;
        obsah.Obrazok("12.png", 128, 128, QColor(0x12, 0x34, 0x56));
        // The name begins with a space on purpose: it must come back unchanged, not trimmed.
        TPicture p(NacitajObrazok(obsah.Priecinok(), SuborObrazka(12)), " Tlačiareň", 2);
        QCOMPARE(p.Bmp.size(), QSize(128, 128));
        // pixel() returns the alpha too, and qRgb() sets it to 255, so this also checks that the
        // loaded picture is opaque.
        QCOMPARE(p.Bmp.pixel(5, 5), qRgb(0x12, 0x34, 0x56));
        QCOMPARE(p.Nazov, std::string(" Tlačiareň"));
        QCOMPARE(p.Druh, 2);
        QCOMPARE(p.X, 0);
        QCOMPARE(p.Y, 0);
        QVERIFY(!p.KartickaNazov);
        QVERIFY(!p.KartickaDruh);
    }

    void negativeNumberNamesItsFileWithASign()
    {
        TDocasnyObsah obsah;
        // The file name is written out here rather than taken from SuborObrazka, so the naming and
        // the loading are both checked against a fixed string.
        obsah.Obrazok("-3.png", 10, 10, QColor(0x77, 0x00, 0x77));
        QCOMPARE(SuborObrazka(-3), std::string("-3.png"));
        QCOMPARE(NacitajObrazok(obsah.Priecinok(), SuborObrazka(-3)).pixel(0, 0), qRgb(0x77, 0x00, 0x77));
    }

    void missingPictureFileIsAnError()
    {
        TDocasnyObsah obsah;
        // Another numbered picture does exist, so the error must come from the missing number and
        // not from an empty folder.
        obsah.Obrazok("3.png", 10, 10, Qt::blue);
        try {
            NacitajObrazok(obsah.Priecinok(), SuborObrazka(4));
            // Reached only when nothing was thrown. An exception of another type than EChyba is
            // not caught here and fails the test as well.
            QFAIL("a missing 4.png was accepted");
        } catch (const EChyba& e) {
            QVERIFY2(std::string(e.what()).find("4.png") != std::string::npos, e.what());
        }
    }

    void nastavXYSetsThePosition()
    {
        TPicture p(Plocha(Qt::blue), "Myš", 1);
        // A negative coordinate is kept as given, not clamped to zero.
        p.NastavXY(188, -7);
        QCOMPARE(p.X, 188);
        QCOMPARE(p.Y, -7);
    }

    // The card's corner must lie strictly inside the 128 x 128 picture.
    void dropTestIsStrict_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("vnutri");
        // The rows step one pixel to each side of the limits: 50 < x < 178 and 120 < y < 248. So
        // 51 and 177 pass for x, while 50 and 178 do not.
        QTest::newRow("just inside top-left") << 51 << 121 << true;
        QTest::newRow("just inside bottom-right") << 177 << 247 << true;
        QTest::newRow("just inside top-right") << 177 << 121 << true;
        QTest::newRow("just inside bottom-left") << 51 << 247 << true;
        QTest::newRow("on left edge") << 50 << 130 << false;
        QTest::newRow("on right edge") << 178 << 130 << false;
        QTest::newRow("on top edge") << 100 << 120 << false;
        QTest::newRow("on bottom edge") << 100 << 248 << false;
        QTest::newRow("exact corner") << 50 << 120 << false;
        QTest::newRow("left of picture") << 10 << 130 << false;
        QTest::newRow("below picture") << 100 << 400 << false;
    }

    void dropTestIsStrict()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, vnutri);
        TCanvas c;
        for (bool nazov : {true, false}) {
            // A new picture for each kind of card, so that both slots start empty and the first
            // card cannot affect the second round.
            TPicture p = PrvyObrazok();
            std::unique_ptr<TKarticka> k;
            if (nazov)
                k = std::make_unique<TKartickaNazov>("Myš", 10, 50, c, 0);
            else
                k = std::make_unique<TKartickaDruh>("Vstupné", 150, 400, c, 1);
            // The card is moved away from its starting place first, because Vloz judges it by its
            // current corner.
            k->Premiestni(x, y);
            QCOMPARE(p.Vloz(*k), vnutri);
            TKarticka* slot = nazov ? p.KartickaNazov : p.KartickaDruh;
            TKarticka* iny = nazov ? p.KartickaDruh : p.KartickaNazov;
            QVERIFY(!iny);
            if (vnutri) {
                QCOMPARE(slot, k.get());
                QCOMPARE(k->X, 50);
                // A name card goes right under the picture, 120 + 128 = 248; a kind card goes 50
                // lower, at 298.
                QCOMPARE(k->Y, nazov ? 248 : 298);
            } else {
                QVERIFY(!slot);
                QCOMPARE(k->X, x);  // refused cards are not touched
                QCOMPARE(k->Y, y);
            }
        }
    }

    void secondNameCardIsRefusedAndFirstStays()
    {
        TCanvas c;
        TPicture p = PrvyObrazok();
        TKartickaNazov prva("Myš", 10, 50, c, 0);
        TKartickaNazov druha("Monitor", 168, 50, c, 0);
        prva.Premiestni(60, 130);
        QVERIFY(p.Vloz(prva));
        // This point is inside the picture too, so only the taken slot can be the reason for the
        // refusal.
        druha.Premiestni(70, 140);
        QVERIFY(!p.Vloz(druha));
        // The slot is a pointer to the base class; the cast gives both sides of the comparison the
        // same type.
        QCOMPARE(p.KartickaNazov, static_cast<TKarticka*>(&prva));
        QCOMPARE(prva.X, 50);
        QCOMPARE(prva.Y, 248);
        // The refused card is left where it was dropped; the game sends it home.
        QCOMPARE(druha.X, 70);
        QCOMPARE(druha.Y, 140);
        QVERIFY(!p.KartickaDruh);
    }

    void secondKindCardIsRefused()
    {
        TCanvas c;
        TPicture p = PrvyObrazok();
        TKartickaDruh prva("Vstupné", 150, 400, c, 1);
        // The second card differs in both text and number, and is still refused: the slot holds
        // one kind card, whichever it is.
        TKartickaDruh druha("Výstupné", 308, 400, c, 2);
        prva.Premiestni(60, 130);
        QVERIFY(p.Vloz(prva));
        druha.Premiestni(61, 131);
        QVERIFY(!p.Vloz(druha));
        QCOMPARE(p.KartickaDruh, static_cast<TKarticka*>(&prva));
        QCOMPARE(prva.X, 50);
        QCOMPARE(prva.Y, 298);
    }

    // The slot is chosen by the card's kind, not by its text.
    void slotIsChosenByKindNotText()
    {
        TCanvas c;
        TPicture p = PrvyObrazok();
        // The texts are swapped on purpose: each card carries the word for the other slot.
        TKartickaDruh druh("nazov", 150, 400, c, 1);
        TKartickaNazov nazov("druh", 10, 50, c, 0);
        druh.Premiestni(60, 130);
        nazov.Premiestni(60, 130);
        QVERIFY(p.Vloz(druh));
        QVERIFY(p.Vloz(nazov));
        QCOMPARE(p.KartickaDruh, static_cast<TKarticka*>(&druh));
        QCOMPARE(p.KartickaNazov, static_cast<TKarticka*>(&nazov));
    }

    void bothSlotsSnapUnderThePictureAndKeepHomes()
    {
        TCanvas c;
        TPicture p(Plocha(Qt::blue), "Myš", 1);
        p.NastavXY(326, 120);
        TKartickaNazov nazov("Myš", 10, 50, c, 0);
        TKartickaDruh druh("Vstupné", 150, 400, c, 1);
        // The kind card is dropped first here, so the slots need not be filled in the order in
        // which they are drawn.
        druh.Premiestni(400, 200);
        QVERIFY(p.Vloz(druh));
        nazov.Premiestni(327, 247);
        QVERIFY(p.Vloz(nazov));
        QCOMPARE(nazov.X, 326);
        QCOMPARE(nazov.Y, 248);
        QCOMPARE(druh.X, 326);
        QCOMPARE(druh.Y, 298);
        // Snapping changes X and Y only; PovX and PovY keep the place given to the constructor, so
        // the card can still be sent back there.
        QCOMPARE(nazov.PovX, 10);
        QCOMPARE(nazov.PovY, 50);
        QCOMPARE(druh.PovX, 150);
        QCOMPARE(druh.PovY, 400);
    }

    // A refusal still snaps what lies on the picture; a card outside the
    // picture changes nothing at all.
    void refusalSnapsPlacedCardsButMissDoesNot()
    {
        TCanvas c;
        TPicture p = PrvyObrazok();
        TKartickaNazov prva("Myš", 10, 50, c, 0);
        TKartickaNazov druha("Monitor", 168, 50, c, 0);
        prva.Premiestni(60, 130);
        QVERIFY(p.Vloz(prva));

        // Moving a placed card by hand does not empty its slot. It is put far off so that a snap,
        // or the lack of one, shows in its coordinates.
        prva.Premiestni(700, 5);
        druha.Premiestni(10, 10);  // outside the picture
        QVERIFY(!p.Vloz(druha));
        QCOMPARE(prva.X, 700);
        QCOMPARE(prva.Y, 5);

        druha.Premiestni(100, 200);  // inside, but the slot is taken
        QVERIFY(!p.Vloz(druha));
        QCOMPARE(prva.X, 50);
        QCOMPARE(prva.Y, 248);
    }

    void acceptingOneSlotSnapsTheOther()
    {
        TCanvas c;
        TPicture p = PrvyObrazok();
        TKartickaNazov nazov("Myš", 10, 50, c, 0);
        TKartickaDruh druh("Vstupné", 150, 400, c, 1);
        nazov.Premiestni(60, 130);
        QVERIFY(p.Vloz(nazov));
        // Displaced by hand, so that only the snap caused by accepting the other card can bring it
        // back.
        nazov.Premiestni(0, 0);
        druh.Premiestni(60, 130);
        QVERIFY(p.Vloz(druh));
        QCOMPARE(nazov.X, 50);
        QCOMPARE(nazov.Y, 248);
    }

    void ulozKartyFollowsThePicture()
    {
        TCanvas c;
        TPicture p = PrvyObrazok();
        TKartickaNazov nazov("Myš", 10, 50, c, 0);
        TKartickaDruh druh("Vstupné", 150, 400, c, 1);
        nazov.Premiestni(60, 130);
        druh.Premiestni(60, 130);
        QVERIFY(p.Vloz(nazov));
        QVERIFY(p.Vloz(druh));
        // The position is set before UlozKarty so that the cards are laid by the new one: -20 +
        // 128 = 108 for the name and -20 + 178 = 158 for the kind.
        p.NastavXY(464, -20);
        p.UlozKarty();
        QCOMPARE(nazov.X, 464);
        QCOMPARE(nazov.Y, 108);
        QCOMPARE(druh.X, 464);
        QCOMPARE(druh.Y, 158);
    }

    void ulozKartyOnEmptyPictureDoesNothing()
    {
        TPicture p = PrvyObrazok();
        // Both slots are null here, so the call has to cope with having no card to move.
        p.UlozKarty();
        QVERIFY(!p.KartickaNazov);
        QVERIFY(!p.KartickaDruh);
    }

    // A picture of any size is drawn fitted into its 128 x 128 square: as
    // large as fits, its sides' ratio kept, in the middle.
    void pictureIsFittedIntoItsSquare_data()
    {
        QTest::addColumn<QSize>("rozmer");
        QTest::addColumn<QRect>("miesto");  // for the picture at (50, 120)
        // The longer side becomes 128 and the other follows: 200 * 128 / 300 gives 85. The 43
        // pixels left over are split with the odd one below, so y is 120 + 21 = 141.
        QTest::newRow("300 x 200, a photo") << QSize(300, 200) << QRect(50, 141, 128, 85);
        QTest::newRow("200 x 300, upright") << QSize(200, 300) << QRect(71, 120, 85, 128);
        QTest::newRow("64 x 64, an icon, enlarged") << QSize(64, 64) << QRect(50, 120, 128, 128);
        QTest::newRow("128 x 128, as it should be") << QSize(128, 128) << QRect(50, 120, 128, 128);
        // The scaled width would be far below one pixel; it is held at 1 so that the line does not
        // vanish.
        QTest::newRow("1 x 4096, a line") << QSize(1, 4096) << QRect(113, 120, 1, 128);
        QTest::newRow("4096 x 1") << QSize(4096, 1) << QRect(50, 183, 128, 1);
        QTest::newRow("129 x 128") << QSize(129, 128) << QRect(50, 120, 128, 127);
        QTest::newRow("no picture") << QSize() << QRect();
    }

    void pictureIsFittedIntoItsSquare()
    {
        QFETCH(QSize, rozmer);
        QFETCH(QRect, miesto);
        // The pixels are left unset because only the size matters here. An invalid QSize gives a
        // null image.
        QImage obraz(rozmer, QImage::Format_RGB32);
        TPicture p(obraz, "Myš", 1);
        p.NastavXY(50, 120);
        QCOMPARE(p.MiestoBmp(), miesto);
        QCOMPARE(VpisanyObrazok(rozmer, QRect(50, 120, 128, 128)), miesto);
        // The row without a picture is left out because QRect::contains() returns false for a null
        // rectangle.
        if (!miesto.isEmpty())
            QVERIFY(QRect(50, 120, 128, 128).contains(miesto));
    }

    // The drop test ignores the image's own size.
    void smallImageStillCountsAs128()
    {
        TCanvas c;
        QImage male(20, 20, QImage::Format_ARGB32_Premultiplied);
        male.fill(Qt::blue);
        TPicture p(male, "Myš", 1);
        p.NastavXY(50, 120);
        TKartickaNazov k("Myš", 10, 50, c, 0);
        // Far outside the 20 x 20 image, which would end at (70, 140), but just inside the 128 x
        // 128 square.
        k.Premiestni(177, 247);
        QVERIFY(p.Vloz(k));
        QCOMPARE(k.Y, 248);
    }
};

// Supplies main() and runs the private slots. The .moc file has to be included after it because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstPicture)
#include "tst_picture.moc"
