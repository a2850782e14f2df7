// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hvstup.h"

#include "chyba.h"
#include "hra_pomocnik.h"
#include "model_obsahu.h"
#include "nahodne.h"
#include "platno.h"

#include <QPainter>
#include <QTest>

#include <algorithm>
#include <bit>
#include <map>
#include <memory>
#include <set>

using namespace pomocnik;

namespace {

// This colour differs from the white background, the card colours and the picture colours the
// tests read. A pixel that still shows it after a call proves that nothing was redrawn there, and
// a pixel that has lost it proves a redraw.
constexpr QRgb Purpurova = 0xFFFF00FF;  // scribbled over the surface to see redraws

// Pictures are 128 wide at a step of 138, so they start at 50, 188, 326, 464 and 602 with a gap of
// 10 between neighbours. A placed card is drawn 138 wide and fills exactly one step.
int XObrazka(int i) { return 50 + 138 * i; }
constexpr int YObrazka = 120;
// Row cards start at 10, 168, 326, 484 and 642. Drawn 138 wide, they leave 20 white pixels before
// the next card, for instance 148 to 167 after the first one.
int XNazvu(int i) { return 10 + 158 * i; }
constexpr int YNazvu = 50;
// Palette cards use the same step of 158 as the row but begin at 150, which gives 150, 308 and 466
// for the three kinds.
int XPalety(int k) { return 150 + 158 * k; }
constexpr int YPalety = 400;
// A placed name card touches the lower edge of its picture: 120 + 128 = 248. The kind card lies 50
// lower, so a card 42 high leaves 8 rows between the two.
constexpr int YPolozenehoNazvu = 248;
constexpr int YPolozenehoDruhu = 298;

// Game 1 read from the folder of `obsah`, started with `seed`.
std::unique_ptr<THvstup> Spusti(TCanvas& c, const TDocasnyObsah& obsah, std::uint32_t seed)
{
    // Seeding comes after the content is loaded and the game is built, right before the deal. The
    // deal therefore depends on the seed alone, whatever happened earlier, and tests can rely on
    // the same pictures and cards for the same seed.
    auto hra = std::make_unique<THvstup>(c, NacitajHru1(obsah.Priecinok()));
    Randomize(seed);
    hra->SpustiHru();
    return hra;
}

// Covers the whole 800 x 500 surface by drawing on the canvas directly, so the game does not know
// about it. The next full redraw by the game wipes it out.
void Pocmaraj(TCanvas& c)
{
    c.NastavFarbuStetca(QColor::fromRgb(Purpurova));
    c.VyplnObdlznik(0, 0, 800, 500);
}

// Finds the first row card with exactly this text, leading blank included, and gives -1 when there
// is none. With two cards of the same name, a second call with the first result as `preskoc` finds
// the other one; the default -1 matches no index, so nothing is skipped.
int IndexMena(const THvstup& hra, const std::string& meno, int preskoc = -1)
{
    for (int j = 0; j < 5; ++j)
        if (j != preskoc && hra.PoleNazvov()[static_cast<std::size_t>(j)]->Meno == meno)
            return j;
    return -1;
}

// Searches by type rather than by position, because the palette order comes from the content file
// and need not follow the type numbers. Gives -1 when no palette card has that type, so callers
// check the result before using it as an index.
int IndexDruhu(const THvstup& hra, int typ)
{
    for (std::size_t k = 0; k < hra.PoleDruhov().size(); ++k)
        if (hra.PoleDruhov()[k]->Typ == typ)
            return static_cast<int>(k);
    return -1;
}

// Drags name card j from wherever it lies in the row onto picture i.
void PolozNazov(THvstup& hra, int j, int i)
{
    // The card is gripped one pixel inside its corner and dropped one pixel inside the picture's
    // corner, because a card whose corner lies on the picture's edge is not accepted. The start is
    // read from the card's present position; a card already on a picture cannot be picked up this
    // way.
    const TKarticka& k = *hra.PoleNazvov()[static_cast<std::size_t>(j)];
    Potiahni(hra, k.X + 1, k.Y + 1, XObrazka(i) + 1, YObrazka + 1);
}

// Drags from palette card k, so what lands on picture i is a copy and the palette card stays put.
// The same k can be used again for other pictures.
void PolozDruh(THvstup& hra, int k, int i)
{
    const TKarticka& karta = *hra.PoleDruhov()[static_cast<std::size_t>(k)];
    Potiahni(hra, karta.X + 1, karta.Y + 1, XObrazka(i) + 1, YObrazka + 1);
}

// True when each part occurs somewhere in the text; their order and overlaps are not checked, and
// an empty list is true. Both sides are compared as UTF-8 bytes, so accents and case must match
// exactly.
bool ObsahujeVsetko(const std::string& text, const QStringList& casti)
{
    for (const QString& cast : casti)
        if (text.find(cast.toStdString()) == std::string::npos)
            return false;
    return true;
}

}  // namespace

// Plays the card game through its mouse calls and its single steps, then checks the cards'
// positions, the slots of the pictures, the pixels on the canvas and the words of the description.
// Each test builds its own canvas and game, so no state passes from one to the next and a fixed
// seed gives a known deal. Qt Test runs the private slots; a slot ending in `_data` fills the
// table whose rows the slot of the same name fetches with QFETCH. A typical test seeds and starts
// a game, drags cards with PolozNazov and PolozDruh, and then compares.
class TstHra1 : public QObject {
    Q_OBJECT
private slots:
    void loadsRecordsAndPaletteInFileOrder()
    {
        // The game is built but not started here. Starting deals the pictures in a new order, so
        // the file order can be checked only before that.
        TDocasnyObsah obsah;
        ObsahHry1(obsah, SedemZariadeni());
        TCanvas c;
        THvstup hra(c, NacitajHru1(obsah.Priecinok()));
        QCOMPARE(hra.Obrazky().size(), std::size_t{7});
        QCOMPARE(hra.Obrazky()[2].Nazov, std::string(" Tlačiareň"));
        QCOMPARE(hra.Obrazky()[2].Druh, 2);
        // Index 2 holds the third record, whose picture is painted with the colour of number 3.
        // This ties the bitmap to the number in the record and not merely to the position in the
        // list.
        QCOMPARE(hra.Obrazky()[2].Bmp.pixel(0, 0), FarbaObrazka(3));
        QCOMPARE(hra.PoleDruhov().size(), std::size_t{3});
        // The blank after the number in the file stays part of the name. Code that compares or
        // shows names has to reckon with it.
        QCOMPARE(hra.PoleDruhov()[1]->Meno, std::string(" Výstupné"));
        QCOMPARE(hra.PoleDruhov()[1]->Typ, 2);
        QCOMPARE(hra.PoleDruhov()[1]->Cosi(), EKarta::Druh);
        QVERIFY(!hra.KliknutaKarta());
    }

    // Long names and kinds are fitted to their cards wherever the cards
    // lie: in the row, on the palette and on the pictures the white between
    // the cards stays white.
    void longNamesStayOnTheirCards()
    {
        // Exactly five devices are written, so all of them come into play and every long name is
        // drawn whatever the deal.
        TDocasnyObsah obsah;
        ObsahHry1(obsah,
                  {{1, 1, " Multifunkčné zariadenie (tlačiareň, skener)"}, {2, 2, " Grafický tablet s perom"},
                   {3, 1, " Najneobhospodarovávateľnejšievyzerajúce"}, {4, 2, " Monitor"},
                   {5, 1, " Bezdrôtová klávesnica s touchpadom"}},
                  "1 Vstupné zariadenie s dlhým názvom\n2 Výstupné zariadenie s ešte dlhším názvom");
        TCanvas c;
        auto hra = Spusti(c, obsah, 3);
        // Scans the strip between the right edge of each card and the start of the next one and
        // returns the first pixel that is not white as "x,y", or an empty string when the strips
        // are clean. For the row the first strip is x 148 to 167. The limit x < 800 keeps the
        // strip after the last card on the surface, here 780 to 799.
        const auto medzeryBiele = [&c](int prvaKarta, int krok, int y, int kariet) {
            for (int k = 0; k < kariet; ++k)
                for (int x = prvaKarta + krok * k + 138; x < prvaKarta + krok * (k + 1) && x < 800; ++x)
                    for (int r = y; r < y + 42; ++r)
                        if (c.Pixel(x, r) != Biela)
                            return QString("%1,%2").arg(x).arg(r);
            return QString();
        };
        QCOMPARE(medzeryBiele(XNazvu(0), 158, YNazvu, 5), QString());
        // The content names two kinds, so just two palette cards are scanned: the strips 288 to
        // 307 and 446 to 465.
        QCOMPARE(medzeryBiele(XPalety(0), 158, YPalety, 2), QString());
        for (int i = 0; i < 5; ++i) {
            PolozNazov(*hra, i, i);
            // With two kinds in the palette, i % 2 deals them out alternately. Whether a card is
            // right does not matter here, only that each slot is filled with a long text.
            PolozDruh(*hra, i % 2, i);
        }
        // On the pictures the cards lie 138 apart, edge to edge: no text of
        // one runs onto the next.
        for (int i = 0; i < 5; ++i)
            for (const int y : {YPolozenehoNazvu, YPolozenehoDruhu}) {
                const TPicture& p = hra->Obrazky()[static_cast<std::size_t>(i)];
                const QRgb farba = y == YPolozenehoNazvu ? Azurova : Zlta;
                QVERIFY(p.KartickaNazov && p.KartickaDruh);
                // The last column of each card is sampled at every third row. Pixel x + 137 is the
                // card's rightmost one, for picture 0 that is 187, and the next card starts at
                // 188, so text reaching the edge would show here instead of the plain card colour.
                for (int r = y; r < y + 42; r += 3)
                    QCOMPARE(c.Pixel(XObrazka(i) + 137, r), farba);
            }
    }

    // Device pictures of any size are drawn in their 128 x 128 squares,
    // scaled smoothly, centred, on the raster and drawn again at twice the
    // size; nothing of them lies over the neighbours or past the surface.
    void picturesOfAnySizeStayInTheirSquares()
    {
        TDocasnyObsah obsah;
        ObsahHry1(obsah, {{1, 1, " Fotoaparát"}, {2, 2, " Tlačiareň"}, {3, 1, " Myš"}, {4, 2, " Monitor"},
                          {5, 1, " Kábel"}});
        // One wide, one tall, one smaller than the square, one that fits exactly and one extremely
        // thin. All five sizes differ, so the size can later serve to recognise the file after the
        // pictures have been dealt.
        const QSize rozmery[] = {{300, 200}, {200, 300}, {64, 64}, {128, 128}, {1, 4096}};
        // The ordinary pictures are replaced under the same file names before the game loads them.
        // Each keeps the colour of its number, which the pixel checks below expect.
        for (int n = 1; n <= 5; ++n)
            obsah.Obrazok(QString("%1.png").arg(n), rozmery[n - 1].width(), rozmery[n - 1].height(),
                          QColor::fromRgb(FarbaObrazka(n)));
        TCanvas c;
        auto hra = Spusti(c, obsah, 5);
        // Twice 800 x 500. Replaying the canvas onto a painter scaled by two shows whether the
        // drawing is repeated with the scale applied and still ends up in the same places.
        QImage dvakrat(1600, 1000, QImage::Format_RGB32);
        QPainter maliar(&dvakrat);
        maliar.scale(2, 2);
        c.Prehraj(maliar);
        // The painter is closed before the pixels are read, so that everything replayed has
        // reached the image.
        maliar.end();

        for (int i = 0; i < 5; ++i) {
            const TPicture& p = hra->Obrazky()[static_cast<std::size_t>(i)];
            // The deal moves the pictures around, so the file number is recovered from the
            // bitmap's size: 64 x 64 is at index 2 of the table, hence 3.png. The loaded bitmap
            // keeps its own size; scaling happens when it is drawn.
            const int n = int(std::find(std::begin(rozmery), std::end(rozmery), p.Bmp.size()) - std::begin(rozmery)) + 1;
            const QRgb farba = FarbaObrazka(n);
            const QRect stvorec(XObrazka(i), YObrazka, 128, 128);
            const QRect miesto = p.MiestoBmp();
            // Once the place is known to lie within the square, the scan below needs no more than
            // two pixels round the square to notice anything that spills over.
            QVERIFY(stvorec.contains(miesto));
            // The picture fills its place; the rest of the square and all
            // round it is white.
            for (int y = stvorec.top() - 2; y <= stvorec.bottom() + 2; ++y)
                for (int x = stvorec.left() - 2; x <= stvorec.right() + 2; ++x) {
                    // MiestoBmp must match the drawing to the pixel: inside it the picture's plain
                    // colour, outside it white. Smooth scaling that blended the border with the
                    // background would fail at the edges.
                    const QRgb ocakavana = miesto.contains(x, y) ? farba : Biela;
                    if (c.Pixel(x, y) != ocakavana)
                        QFAIL(qPrintable(QString("picture %1 (%2.png): %3,%4 is %5").arg(i).arg(n).arg(x).arg(y).arg(
                            Hex(c.Pixel(x, y)))));
                }
            // Drawn again larger: where the scale puts the same place.
            const QRect vacsie(2 * miesto.left(), 2 * miesto.top(), 2 * miesto.width(), 2 * miesto.height());
            // Doubling turns a place with left 50 and width 128 into x 100 to 355. Both opposite
            // corners and the centre must carry the picture's colour, so the larger drawing fills
            // its place right up to the last pixel.
            for (const QPoint bod : {vacsie.topLeft(), vacsie.bottomRight(), vacsie.center()})
                QCOMPARE(dvakrat.pixel(bod), farba);
            // Two points lie one pixel diagonally outside the doubled place. The third is the
            // first doubled pixel to the right of the square: for picture 0 the square ends at
            // 177, and 2 * 177 + 2 = 356.
            for (const QPoint bod : {vacsie.topLeft() - QPoint(1, 1), vacsie.bottomRight() + QPoint(1, 1),
                                     QPoint(2 * stvorec.right() + 2, vacsie.center().y())})
                QCOMPARE(dvakrat.pixel(bod), Biela);
        }
        // A card is still dropped by the 128 x 128 square.
        PolozNazov(*hra, 0, 0);
        QVERIFY(hra->Obrazky()[0].KartickaNazov);
        QCOMPARE(hra->Obrazky()[0].KartickaNazov->Y, YPolozenehoNazvu);
    }

    void layoutAfterStart()
    {
        const auto zariadenia = SedemZariadeni();
        THra1 h(11, zariadenia);
        TCanvas& c = h.c;
        auto& hra = h.hra;

        // The deal changes which device lies at which place, so the number, and with it the
        // expected colour, is looked up by name.
        std::map<std::string, int> cisloPodlaMena;
        for (const auto& z : zariadenia)
            cisloPodlaMena[z.Nazov] = z.Cislo;

        QCOMPARE(hra->PoleNazvov().size(), std::size_t{5});
        for (int i = 0; i < 5; ++i) {
            const TPicture& p = hra->Obrazky()[static_cast<std::size_t>(i)];
            QCOMPARE(p.X, XObrazka(i));
            QCOMPARE(p.Y, YObrazka);
            // The centre and the last pixel of the square are both read: a picture drawn too small
            // or shifted to the upper left would miss the second one.
            QCOMPARE(c.Pixel(p.X + 64, p.Y + 64), FarbaObrazka(cisloPodlaMena.at(p.Nazov)));
            QCOMPARE(c.Pixel(p.X + 127, p.Y + 127), FarbaObrazka(cisloPodlaMena.at(p.Nazov)));

            const TKarticka& k = *hra->PoleNazvov()[static_cast<std::size_t>(i)];
            QCOMPARE(k.Cosi(), EKarta::Nazov);
            // Name cards carry type 0, while the kinds of this content count from 1, so a name
            // card cannot pass for a kind by its type.
            QCOMPARE(k.Typ, 0);
            QCOMPARE(k.X, XNazvu(i));
            QCOMPARE(k.Y, YNazvu);
            // The home position is stored on the card itself. It equals the present position right
            // after the deal, and it is where a rejected or removed card returns.
            QCOMPARE(k.PovX, XNazvu(i));
            QCOMPARE(k.PovY, YNazvu);
            QCOMPARE(c.Pixel(k.X, k.Y), Azurova);
            // Offsets 137 and 41 are the last pixel of the 138 x 42 drawn card. The area that
            // reacts to the mouse is narrower, 128 wide.
            QCOMPARE(c.Pixel(k.X + 137, k.Y + 41), Azurova);
        }
        for (int k = 0; k < 3; ++k) {
            const TKarticka& karta = *hra->PoleDruhov()[static_cast<std::size_t>(k)];
            QCOMPARE(karta.X, XPalety(k));
            QCOMPARE(karta.Y, YPalety);
            QCOMPARE(karta.PovX, XPalety(k));
            QCOMPARE(karta.PovY, YPalety);
            QCOMPARE(c.Pixel(karta.X, karta.Y), Zlta);
            QCOMPARE(c.Pixel(karta.X + 137, karta.Y + 41), Zlta);
        }
        // Pictures not in play are not drawn, the rest is white.
        QCOMPARE(c.Pixel(0, 0), Biela);
        QCOMPARE(c.Pixel(799, 499), Biela);
        // Pixel 730 is the first one right of the last picture, where the row of pictures must
        // end. Seven devices are loaded but five are shown.
        QCOMPARE(c.Pixel(XObrazka(4) + 128, YObrazka + 64), Biela);
        QCOMPARE(c.Pixel(25, 184), Biela);
    }

    // Fixed seeds deal fixed pictures and name cards: a change in the
    // swap-with-the-first dealing shows here.
    void fixedSeedsDealFixedCards_data()
    {
        // Each row lists the complete order of all seven picture numbers and then the five names
        // of the row from left to right. For seed 0 the pictures 2, 3, 1, 7 and 4 are in play,
        // while 6 and 5 are left over.
        QTest::addColumn<std::uint32_t>("seed");
        QTest::addColumn<QList<int>>("obrazky");  // picture numbers in the order dealt
        QTest::addColumn<QStringList>("nazvy");   // the row of name cards
        // These results depend on the generator as well as on the order and number of the draws
        // the deal makes. An added or moved draw changes them even if the deal stays just as
        // random.
        QTest::newRow("seed 0") << 0u << QList<int>{2, 3, 1, 7, 4, 6, 5}
                                << QStringList{" Klávesnica", " Skener", " Myš", " Monitor", " Tlačiareň"};
        QTest::newRow("seed 1") << 1u << QList<int>{3, 1, 7, 6, 2, 5, 4}
                                << QStringList{" Skener", " Reproduktory", " Klávesnica", " Tlačiareň", " Monitor"};
        QTest::newRow("seed 5489") << 5489u << QList<int>{1, 6, 4, 7, 2, 5, 3}
                                   << QStringList{" Monitor", " Myš", " Reproduktory", " Skener", " Klávesnica"};
        QTest::newRow("seed 123456789")
            << 123456789u << QList<int>{5, 7, 4, 1, 3, 6, 2}
            << QStringList{" Klávesnica", " Dotykový displej", " Skener", " Myš", " Tlačiareň"};
        QTest::newRow("seed 4294967295")
            << 4294967295u << QList<int>{2, 5, 7, 6, 1, 4, 3}
            << QStringList{" Klávesnica", " Skener", " Dotykový displej", " Reproduktory", " Monitor"};
    }

    void fixedSeedsDealFixedCards()
    {
        QFETCH(std::uint32_t, seed);
        QFETCH(QList<int>, obrazky);
        QFETCH(QStringList, nazvy);
        const auto zariadenia = SedemZariadeni();
        THra1 h(seed, zariadenia);
        TCanvas& c = h.c;
        auto& hra = h.hra;

        for (std::size_t i = 0; i < zariadenia.size(); ++i) {
            // Picture numbers count from 1 and the list from 0: for seed 0 the first number is 2,
            // so record 1 of the list is expected in place 0. The casts bridge the signed index of
            // QList and the unsigned one of the standard containers.
            const TZariadenie& z = zariadenia[static_cast<std::size_t>(obrazky[static_cast<qsizetype>(i)] - 1)];
            QCOMPARE(hra->Obrazky()[i].Nazov, z.Nazov);
            QCOMPARE(hra->Obrazky()[i].Druh, z.Druh);
            // Places 5 and 6 hold the pictures left over. They are checked as data above, but they
            // are not drawn, so there is no pixel to read.
            if (i < 5)
                QCOMPARE(c.Pixel(XObrazka(static_cast<int>(i)) + 64, YObrazka + 64), FarbaObrazka(z.Cislo));
        }
        QStringList rad;
        for (const auto& karta : hra->PoleNazvov())
            rad << QString::fromStdString(karta->Meno);
        QCOMPARE(rad, nazvy);
    }

    // Whatever the seed, every picture is dealt once, and the row holds the
    // names of exactly the five pictures in play.
    void everySeedDealsEachCardOnce()
    {
        const auto zariadenia = SedemZariadeni();
        QStringList vsetky;
        for (const TZariadenie& z : zariadenia)
            vsetky << QString::fromStdString(z.Nazov);
        // Collects the device dealt to the first place at each seed. Seven different names over a
        // hundred seeds show that the deal can bring any of them to the front, which a single seed
        // could not prove.
        std::set<QString> prve;
        for (std::uint32_t seed = 0; seed < 100; ++seed) {
            THra1 h(seed, zariadenia);
            auto& hra = h.hra;
            QStringList obrazky, vHre, rad;
            for (const TPicture& p : hra->Obrazky())
                obrazky << QString::fromStdString(p.Nazov);
            for (std::size_t i = 0; i < 5; ++i)
                vHre << QString::fromStdString(hra->Obrazky()[i].Nazov);
            for (const auto& karta : hra->PoleNazvov())
                rad << QString::fromStdString(karta->Meno);
            // Comparing as permutations catches both a picture lost and a picture dealt twice,
            // since either one changes the counts of names while the length may stay the same.
            QVERIFY(std::is_permutation(obrazky.begin(), obrazky.end(), vsetky.begin(), vsetky.end()));
            QVERIFY(std::is_permutation(rad.begin(), rad.end(), vHre.begin(), vHre.end()));
            prve.insert(obrazky.first());
        }
        // Every device comes first at some seed.
        QCOMPARE(prve.size(), zariadenia.size());
    }

    void pressPicksUpLastHitNameCard()
    {
        // Overlaps do not arise in normal play, so the tests move the cards by writing their X
        // directly. This isolates the order in which the list is searched.
        THra1 h(3);
        auto& hra = h.hra;
        // Card 3 laid over card 1: both are hit, the later one wins.
        hra->PoleNazvov()[3]->X = 200;
        // Card 1 spans x 168 to 296 and card 3 now spans 200 to 328, so x 250 lies in both.
        hra->KlinutieMysi(250, 60);
        QCOMPARE(hra->KliknutaKarta(), hra->PoleNazvov()[3].get());
        // The card was not moved onto a picture, so the release returns it to its home at 484.
        // That clears the spot for the second half of the test.
        hra->PustiMys(250, 60);

        // Card 0 laid over card 1: card 1 is later in the list.
        hra->PoleNazvov()[0]->X = 200;
        // Card 0 now lies over card 1 and is hit too, yet the later index wins. Where a card was
        // moved from does not influence the choice.
        hra->KlinutieMysi(250, 60);
        QCOMPARE(hra->KliknutaKarta(), hra->PoleNazvov()[1].get());
    }

    void pressPicksUpCopyOfLastHitPaletteCard()
    {
        THra1 h(3);
        auto& hra = h.hra;
        // Palette card 2 now spans 200 to 328. The press at x 250 hits it together with card 0,
        // which spans 150 to 278, but not card 1.
        hra->PoleDruhov()[2]->X = 200;  // over palette card 0 (150) and 1 (308)
        hra->KlinutieMysi(250, 410);
        QVERIFY(hra->KliknutaKarta());
        // A press on the palette hands out a copy, so the picked card cannot be compared by
        // address. Type and name tell which palette card it was made from.
        QCOMPARE(hra->KliknutaKarta()->Typ, hra->PoleDruhov()[2]->Typ);
        QCOMPARE(hra->KliknutaKarta()->Meno, hra->PoleDruhov()[2]->Meno);
    }

    void pressOnNothingPicksUpNothing_data()
    {
        // The rows mark the borders of the sensitive areas. The first name card is drawn from x 10
        // to 147 but reacts only up to 138, so 147 lies on the card and still picks up nothing.
        // The point on the picture has y 180, where the palette is searched and not the row. The
        // last row feeds in coordinates near the limits of int.
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("empty surface") << 795 << 5;
        QTest::newRow("gap between name cards") << 150 << 60;
        QTest::newRow("drawn rim of a name card") << 147 << 60;
        QTest::newRow("on a picture") << 100 << 180;
        QTest::newRow("right of the palette") << 700 << 410;
        QTest::newRow("far outside") << -2000000000 << 2000000000;
    }

    void pressOnNothingPicksUpNothing()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        THra1 h(3);
        auto& hra = h.hra;
        hra->KlinutieMysi(x, y);
        QVERIFY(!hra->KliknutaKarta());
    }

    // A card in the row or palette is hit on its very edge.
    void edgeOfRowAndPaletteCardPicksItUp()
    {
        THra1 h(3);
        auto& hra = h.hra;
        // The area of a card in the row is closed on all sides: both x 326 and the opposite corner
        // (454, 92) still hit it. Placed cards follow a stricter rule, where the edges do not
        // count.
        hra->KlinutieMysi(XNazvu(2), 60);
        QCOMPARE(hra->KliknutaKarta(), hra->PoleNazvov()[2].get());
        hra->PustiMys(XNazvu(2), 60);
        hra->KlinutieMysi(XNazvu(2) + 128, YNazvu + 42);
        QCOMPARE(hra->KliknutaKarta(), hra->PoleNazvov()[2].get());
        // The card is still at its home, above the pictures, so the release simply puts it back
        // there. The hand must be empty before the next press, because a press while holding a
        // card is ignored.
        hra->PustiMys(0, 0);
        hra->KlinutieMysi(XPalety(1), 410);
        QVERIFY(hra->KliknutaKarta());
        QCOMPARE(hra->KliknutaKarta()->Typ, hra->PoleDruhov()[1]->Typ);
    }

    // Above y = 120 only the row is searched, from 120 down only the palette,
    // wherever the cards happen to lie.
    void pressBandDecidesWhichListIsSearched_data()
    {
        // With the card at y 100 its area reaches from 100 to 142, so presses at 119 and at 120
        // both lie on it and differ only in the list searched. The rows with y 130 and y 0 place a
        // card wholly on the wrong side of the border, where a press on it must find nothing.
        QTest::addColumn<bool>("nazov");
        QTest::addColumn<int>("yKarty");
        QTest::addColumn<int>("yStlacenia");
        QTest::addColumn<bool>("zdvihnuta");
        QTest::newRow("name card, press at 119") << true << 100 << 119 << true;
        QTest::newRow("name card, press at 120") << true << 100 << 120 << false;
        QTest::newRow("name card below the band") << true << 130 << 140 << false;
        QTest::newRow("palette card, press at 119") << false << 100 << 119 << false;
        QTest::newRow("palette card, press at 120") << false << 100 << 120 << true;
        QTest::newRow("palette card in the band") << false << 0 << 10 << false;
    }

    void pressBandDecidesWhichListIsSearched()
    {
        QFETCH(bool, nazov);
        QFETCH(int, yKarty);
        QFETCH(int, yStlacenia);
        QFETCH(bool, zdvihnuta);
        THra1 h(3);
        auto& hra = h.hra;
        // x 300 lies between row cards 1 (168..296) and 2 (326..).
        TKarticka& karta = nazov ? *hra->PoleNazvov()[0] : *hra->PoleDruhov()[0];
        // At x 310 the press falls into the moved card's span of 300 to 428 and misses the other
        // row cards. The palette cards still at home lie far below, from y 400, so any hit comes
        // from the card under test.
        karta.X = 300;
        karta.Y = yKarty;
        hra->KlinutieMysi(310, yStlacenia);
        QCOMPARE(hra->KliknutaKarta() != nullptr, zdvihnuta);
        // Only a name card is picked up itself. For the palette it is enough that something was
        // picked up, since that is a copy with its own address.
        if (zdvihnuta && nazov)
            QCOMPARE(hra->KliknutaKarta(), &karta);
    }

    void pressWhileDraggingChangesNothing()
    {
        THra1 h(3);
        auto& hra = h.hra;
        // The first press takes card 0. Until it is released, neither another name card nor a
        // palette card may replace it, because the held card would then be left without a way
        // home.
        hra->KlinutieMysi(XNazvu(0) + 1, 51);
        const TKarticka* prva = hra->KliknutaKarta();
        QCOMPARE(prva, hra->PoleNazvov()[0].get());
        hra->KlinutieMysi(XNazvu(2) + 1, 51);
        QCOMPARE(hra->KliknutaKarta(), prva);
        hra->KlinutieMysi(XPalety(0) + 1, 401);
        QCOMPARE(hra->KliknutaKarta(), prva);

        // And a second press on the palette while a copy is dragged makes no
        // second copy.
        hra->PustiMys(0, 0);
        hra->KlinutieMysi(XPalety(0) + 1, 401);
        const TKarticka* kopia = hra->KliknutaKarta();
        hra->KlinutieMysi(XPalety(1) + 1, 401);
        QCOMPARE(hra->KliknutaKarta(), kopia);
    }

    void pressAndIdleMovesDoNotRedraw()
    {
        THra1 h(3);
        TCanvas& c = h.c;
        auto& hra = h.hra;
        // After the scribble, a move with an empty hand and then a press must leave both the
        // card's pixel and the corner purple. Drawing therefore begins with the first move of a
        // held card or with a release.
        Pocmaraj(c);
        hra->TahanieMysi(300, 300);
        QCOMPARE(c.Pixel(XNazvu(0) + 1, 51), Purpurova);
        hra->KlinutieMysi(XNazvu(0) + 1, 51);
        QCOMPARE(c.Pixel(XNazvu(0) + 1, 51), Purpurova);
        QCOMPARE(c.Pixel(0, 0), Purpurova);
    }

    void dragMovesCornerToPointerAndRedraws()
    {
        THra1 h(3);
        TCanvas& c = h.c;
        auto& hra = h.hra;
        TKarticka* karta = hra->PoleNazvov()[0].get();
        // Which picture lies first depends on the deal, so its colour is read beforehand, while
        // the surface is still intact, and compared after the redraw.
        const QRgb farbaObrazka0 = c.Pixel(XObrazka(0) + 64, 184);

        hra->KlinutieMysi(XNazvu(0) + 40, 70);  // 30 px right of the corner
        Pocmaraj(c);
        hra->TahanieMysi(400, 5);
        // The press was at (50, 70) and the card's corner at (10, 50). After the move to (400, 5)
        // the corner is exactly there, so the card jumps to the pointer instead of keeping its
        // distance from it.
        QCOMPARE(karta->X, 400);  // the offset of the press is not kept
        QCOMPARE(karta->Y, 5);
        // The home position stays untouched while the card is dragged; without it the card could
        // not be sent back.
        QCOMPARE(karta->PovX, XNazvu(0));
        QCOMPARE(karta->PovY, YNazvu);
        // The whole scene is drawn anew, the card at its new place only.
        QCOMPARE(c.Pixel(401, 6), Azurova);
        // The card's old place is white again, so the redraw clears the surface first and does not
        // merely add the card on top of the scribble.
        QCOMPARE(c.Pixel(XNazvu(0) + 1, 51), Biela);
        QCOMPARE(c.Pixel(0, 499), Biela);
        QCOMPARE(c.Pixel(XObrazka(0) + 64, 184), farbaObrazka0);
        QCOMPARE(c.Pixel(XNazvu(1) + 1, 51), Azurova);
        QCOMPARE(c.Pixel(XPalety(0) + 1, 401), Zlta);

        // The dragged card is drawn over everything, the palette included.
        hra->TahanieMysi(XPalety(0), YPalety);
        // The pixel belongs to both the palette card and the dragged name card. It shows the name
        // colour, so the held card is drawn last.
        QCOMPARE(c.Pixel(XPalety(0) + 1, 401), Azurova);
        QCOMPARE(c.Pixel(401, 6), Biela);
    }

    void draggedKindCopyIsDrawnOverPictures()
    {
        THra1 h(3);
        TCanvas& c = h.c;
        auto& hra = h.hra;
        hra->KlinutieMysi(XPalety(1) + 1, 401);
        // The corner moves to (474, 150), within picture 3. The pixel one step further in shows
        // the card's yellow and not the picture's colour.
        hra->TahanieMysi(XObrazka(3) + 10, 150);
        QCOMPARE(c.Pixel(XObrazka(3) + 11, 151), Zlta);
        // The palette card itself stays drawn where it is.
        QCOMPARE(c.Pixel(XPalety(1) + 1, 401), Zlta);
        QCOMPARE(hra->PoleDruhov()[1]->X, XPalety(1));
    }

    // The drop is decided by the corner where the last move left the card;
    // where the button is released does not matter.
    void dropUsesCornerOfLastMove_data()
    {
        // Each row gives the corner after the last move, the point of release and the picture
        // expected to take the card. Picture 4 covers x 602 to 730 and y 120 to 248, so (729, 247)
        // is the last point strictly inside. Picture 1 starts at (188, 120), and a corner with x
        // 188 or y 120 lies on its edge and is refused.
        QTest::addColumn<int>("kamX");
        QTest::addColumn<int>("kamY");
        QTest::addColumn<int>("pustX");
        QTest::addColumn<int>("pustY");
        QTest::addColumn<int>("obrazok");  // -1: sent home
        QTest::newRow("inside picture 2, released outside") << 327 << 121 << 700 << 480 << 2;
        QTest::newRow("outside, released inside picture 0") << 700 << 480 << 60 << 130 << -1;
        QTest::newRow("bottom-right inside picture 4") << 729 << 247 << 729 << 247 << 4;
        QTest::newRow("on left edge of picture 1") << 188 << 130 << 188 << 130 << -1;
        QTest::newRow("on top edge of picture 1") << 200 << 120 << 200 << 120 << -1;
        QTest::newRow("gap between pictures 0 and 1") << 180 << 130 << 180 << 130 << -1;
        QTest::newRow("past the surface") << -5000 << 130 << -5000 << 130 << -1;
    }

    void dropUsesCornerOfLastMove()
    {
        QFETCH(int, kamX);
        QFETCH(int, kamY);
        QFETCH(int, pustX);
        QFETCH(int, pustY);
        QFETCH(int, obrazok);
        // Names and kinds go through the same rule, so every row is played with both. Each pass
        // starts a new game, so that no slot is already taken.
        for (bool nazov : {true, false}) {
            THra1 h(3);
            TCanvas& c = h.c;
            auto& hra = h.hra;
            if (nazov)
                hra->KlinutieMysi(XNazvu(1) + 1, 51);
            else
                hra->KlinutieMysi(XPalety(1) + 1, 401);
            // The pointer is noted before the release, since KliknutaKarta is empty afterwards.
            const TKarticka* tahana = hra->KliknutaKarta();
            QVERIFY(tahana);
            hra->TahanieMysi(kamX, kamY);
            hra->PustiMys(pustX, pustY);
            QVERIFY(!hra->KliknutaKarta());

            for (int i = 0; i < 5; ++i) {
                const TPicture& p = hra->Obrazky()[static_cast<std::size_t>(i)];
                TKarticka* slot = nazov ? p.KartickaNazov : p.KartickaDruh;
                // All five slots are checked, not just the target: the card must lie in one
                // picture at most, and a refused card in none.
                QCOMPARE(slot, i == obrazok ? tahana : nullptr);
            }
            if (nazov) {
                const TKarticka& k = *hra->PoleNazvov()[1];
                QCOMPARE(k.X, obrazok < 0 ? XNazvu(1) : XObrazka(obrazok));
                // An accepted card does not stay where it was dropped. It snaps to the picture's
                // left edge and to the fixed height for its sort, 248 for names.
                QCOMPARE(k.Y, obrazok < 0 ? YNazvu : YPolozenehoNazvu);
                QCOMPARE(c.Pixel(k.X + 1, k.Y + 1), Azurova);
            } else {
                // The pointer to the copy is followed only when a picture took it. A refused copy
                // has no home in the row, so its address is no longer used after the release.
                if (obrazok >= 0) {
                    QCOMPARE(tahana->X, XObrazka(obrazok));
                    QCOMPARE(tahana->Y, YPolozenehoDruhu);
                    QCOMPARE(c.Pixel(XObrazka(obrazok) + 1, YPolozenehoDruhu + 1), Zlta);
                }
            }
            // The palette never moves.
            QCOMPARE(hra->PoleDruhov()[1]->X, XPalety(1));
            QCOMPARE(hra->PoleDruhov()[1]->Y, YPalety);
        }
    }

    void pressAndReleaseOnNameCardSendsItHome()
    {
        THra1 h(3);
        TCanvas& c = h.c;
        auto& hra = h.hra;
        Pocmaraj(c);
        // A press and release without a move leaves the corner at (484, 50), outside every
        // picture, so the card is treated as refused and returns to its home.
        Klikni(*hra, XNazvu(3) + 5, 55);
        QVERIFY(!hra->KliknutaKarta());
        QCOMPARE(hra->PoleNazvov()[3]->X, XNazvu(3));
        QCOMPARE(hra->PoleNazvov()[3]->Y, YNazvu);
        for (const TPicture& p : hra->Obrazky())
            QVERIFY(!p.KartickaNazov);
        // Redrawn after the release.
        QCOMPARE(c.Pixel(XNazvu(3) + 1, 51), Azurova);
        QCOMPARE(c.Pixel(0, 0), Biela);
    }

    void pressAndReleaseOnPaletteLeavesNoCopy()
    {
        THra1 h(3);
        TCanvas& c = h.c;
        auto& hra = h.hra;
        // The copy is made at the press already. Released over the palette it finds no picture, so
        // it must vanish without entering a slot or lengthening the palette.
        hra->KlinutieMysi(XPalety(2) + 1, 401);
        hra->PustiMys(XPalety(2) + 1, 401);
        QVERIFY(!hra->KliknutaKarta());
        for (const TPicture& p : hra->Obrazky())
            QVERIFY(!p.KartickaDruh);
        QCOMPARE(hra->PoleDruhov().size(), std::size_t{3});
        QCOMPARE(c.Pixel(XPalety(2) + 1, 401), Zlta);
    }

    void paletteHandsOutACopyThatCanBePlacedRepeatedly()
    {
        THra1 h(3);
        TCanvas& c = h.c;
        auto& hra = h.hra;
        TKarticka* paleta = hra->PoleDruhov()[1].get();

        hra->KlinutieMysi(XPalety(1) + 1, 401);
        const TKarticka* prva = hra->KliknutaKarta();
        QVERIFY(prva);
        // Handing out a copy is what keeps the supply of kinds endless: with three palette cards
        // and five pictures, at least one kind must be used more than once.
        QVERIFY(prva != paleta);
        QCOMPARE(prva->Meno, paleta->Meno);
        QCOMPARE(prva->Typ, paleta->Typ);
        QCOMPARE(prva->Cosi(), EKarta::Druh);
        // The copy takes over the home of its palette card along with the name and the type.
        QCOMPARE(prva->PovX, XPalety(1));
        QCOMPARE(prva->PovY, YPalety);
        // The corner lands at (465, 121), one pixel inside picture 3 on both axes, which is the
        // smallest offset that counts as inside.
        hra->TahanieMysi(XObrazka(3) + 1, 121);
        hra->PustiMys(XObrazka(3) + 1, 121);
        QCOMPARE(hra->Obrazky()[3].KartickaDruh, prva);
        QCOMPARE(prva->X, XObrazka(3));
        QCOMPARE(prva->Y, YPolozenehoDruhu);

        // A second drag from the same palette card must give a separate card. If both slots shared
        // one card, placing it on picture 4 would move the one on picture 3 as well.
        PolozDruh(*hra, 1, 4);
        TKarticka* druha = hra->Obrazky()[4].KartickaDruh;
        QVERIFY(druha);
        QVERIFY(druha != prva && druha != paleta);
        QCOMPARE(paleta->X, XPalety(1));
        QCOMPARE(paleta->Y, YPalety);
        QCOMPARE(hra->PoleDruhov().size(), std::size_t{3});
        QCOMPARE(c.Pixel(XObrazka(3) + 1, YPolozenehoDruhu + 1), Zlta);
        QCOMPARE(c.Pixel(XObrazka(4) + 1, YPolozenehoDruhu + 1), Zlta);
        QCOMPARE(c.Pixel(XPalety(1) + 1, 401), Zlta);
    }

    void takenNameSlotSendsTheNewCardHome()
    {
        THra1 h(3);
        TCanvas& c = h.c;
        auto& hra = h.hra;
        // The first card takes the slot of picture 1. The second is dropped at the same point and
        // must neither push the first one out nor lie over it.
        PolozNazov(*hra, 0, 1);
        PolozNazov(*hra, 2, 1);
        QCOMPARE(hra->Obrazky()[1].KartickaNazov, hra->PoleNazvov()[0].get());
        QCOMPARE(hra->PoleNazvov()[0]->X, XObrazka(1));
        QCOMPARE(hra->PoleNazvov()[0]->Y, YPolozenehoNazvu);
        // The refused card is back in its own place in the row, not in the place the first card
        // left empty.
        QCOMPARE(hra->PoleNazvov()[2]->X, XNazvu(2));
        QCOMPARE(hra->PoleNazvov()[2]->Y, YNazvu);
        QVERIFY(!hra->KliknutaKarta());
        QCOMPARE(c.Pixel(XNazvu(2) + 1, 51), Azurova);
        QCOMPARE(c.Pixel(XObrazka(1) + 1, YPolozenehoNazvu + 1), Azurova);
    }

    void takenKindSlotReleasesTheNewCopy()
    {
        THra1 h(3);
        auto& hra = h.hra;
        PolozDruh(*hra, 0, 1);
        TKarticka* prva = hra->Obrazky()[1].KartickaDruh;
        QVERIFY(prva);
        // A copy of another kind is chosen on purpose: if it had replaced the first or overwritten
        // its data, the address or the type below would differ.
        PolozDruh(*hra, 2, 1);
        QCOMPARE(hra->Obrazky()[1].KartickaDruh, prva);
        QCOMPARE(prva->Typ, hra->PoleDruhov()[0]->Typ);
        QCOMPARE(prva->Y, YPolozenehoDruhu);
    }

    // Placed cards are taken off by a click strictly inside them.
    void clickTakesPlacedCardOff_data()
    {
        // The offsets are measured from the corner of the placed card. Those from 1 to 127 across
        // and 1 to 41 down take it off, while 0, 128 and 42 lie on the edge and do nothing. The
        // card is drawn 138 wide, so its rightmost pixels do not react either.
        QTest::addColumn<bool>("nazov");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("zvesena");
        // Both sorts of card share the same rule, so one loop writes the nine rows for each. The
        // `%s` puts the sort into the row's name, which keeps the names distinct in the test
        // output.
        for (bool nazov : {true, false}) {
            const char* co = nazov ? "name" : "kind";
            QTest::addRow("%s: middle", co) << nazov << 60 << 20 << true;
            QTest::addRow("%s: on left edge", co) << nazov << 0 << 20 << false;
            QTest::addRow("%s: just inside left", co) << nazov << 1 << 20 << true;
            QTest::addRow("%s: just inside right", co) << nazov << 127 << 20 << true;
            QTest::addRow("%s: on right edge", co) << nazov << 128 << 20 << false;
            QTest::addRow("%s: on top edge", co) << nazov << 60 << 0 << false;
            QTest::addRow("%s: just inside top", co) << nazov << 60 << 1 << true;
            QTest::addRow("%s: just inside bottom", co) << nazov << 60 << 41 << true;
            QTest::addRow("%s: on bottom edge", co) << nazov << 60 << 42 << false;
        }
    }

    void clickTakesPlacedCardOff()
    {
        QFETCH(bool, nazov);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(bool, zvesena);
        THra1 h(3);
        TCanvas& c = h.c;
        auto& hra = h.hra;
        // Picture 2 gets both cards, so that taking one off also shows that the other one stays.
        PolozNazov(*hra, 0, 2);
        PolozDruh(*hra, 1, 2);
        const TPicture& p = hra->Obrazky()[2];
        // Both pointers are kept before the click, because the slot is emptied when a card comes
        // off. The name card can still be read afterwards, as it belongs to the row's list; the
        // kind copy is compared by address only.
        TKarticka* menova = p.KartickaNazov;
        TKarticka* druhova = p.KartickaDruh;
        QVERIFY(menova && druhova);

        const int y = (nazov ? YPolozenehoNazvu : YPolozenehoDruhu) + dy;
        // The press falls below y 120, where the palette is searched, and finds nothing there. The
        // hand stays empty, and so the release is free to take the placed card off.
        Klikni(*hra, XObrazka(2) + dx, y);
        QVERIFY(!hra->KliknutaKarta());
        if (nazov) {
            QCOMPARE(p.KartickaNazov, zvesena ? nullptr : menova);
            QCOMPARE(menova->X, zvesena ? XNazvu(0) : XObrazka(2));
            QCOMPARE(menova->Y, zvesena ? YNazvu : YPolozenehoNazvu);
            QCOMPARE(p.KartickaDruh, druhova);
        } else {
            QCOMPARE(p.KartickaDruh, zvesena ? nullptr : druhova);
            QCOMPARE(p.KartickaNazov, menova);
        }
        // Redrawn: what was taken off is no longer under the picture.
        const QRgb ocakavana = zvesena ? Biela : (nazov ? Azurova : Zlta);
        // A taken off card leaves white below the picture. After a click on the edge the same
        // pixel keeps the card's colour.
        QCOMPARE(c.Pixel(XObrazka(2) + 1, (nazov ? YPolozenehoNazvu : YPolozenehoDruhu) + 1), ocakavana);
    }

    void takeOffReportsWhetherACardWasTakenOff()
    {
        THra1 h(3);
        auto& hra = h.hra;
        PolozNazov(*hra, 4, 0);
        // At x 50 the point lies on the card's left edge, so the call reports false and changes
        // nothing. At 51 it reports true, empties the slot and sends the card home, and a repeat
        // at the same point finds an empty slot.
        QVERIFY(!hra->NajdiKliknutuUlozenuKartuAResetni(XObrazka(0), 260));
        QVERIFY(hra->Obrazky()[0].KartickaNazov);
        QVERIFY(hra->NajdiKliknutuUlozenuKartuAResetni(XObrazka(0) + 1, 260));
        QVERIFY(!hra->Obrazky()[0].KartickaNazov);
        QCOMPARE(hra->PoleNazvov()[4]->X, XNazvu(4));
        QVERIFY(!hra->NajdiKliknutuUlozenuKartuAResetni(XObrazka(0) + 1, 260));
    }

    // The press may be anywhere that picks nothing up; the release decides.
    void releaseAloneTakesPlacedCardOff()
    {
        THra1 h(3);
        auto& hra = h.hra;
        PolozNazov(*hra, 1, 3);
        // The press in the empty lower right corner picks nothing up. What comes off is decided by
        // the point of release, which lies on the placed card.
        hra->KlinutieMysi(790, 490);
        hra->PustiMys(XObrazka(3) + 10, YPolozenehoNazvu + 10);
        QVERIFY(!hra->Obrazky()[3].KartickaNazov);
        QCOMPARE(hra->PoleNazvov()[1]->X, XNazvu(1));
        QCOMPARE(hra->PoleNazvov()[1]->Y, YNazvu);
    }

    void placedCardsCannotBePickedUpByPressing()
    {
        THra1 h(3);
        auto& hra = h.hra;
        PolozNazov(*hra, 0, 0);
        PolozDruh(*hra, 0, 0);
        // The y here is 258, so the palette is searched and not the row, although the placed card
        // is still in the list of name cards. The kind card is missed for another reason: it is a
        // copy and not in the palette list.
        hra->KlinutieMysi(XObrazka(0) + 10, YPolozenehoNazvu + 10);
        QVERIFY(!hra->KliknutaKarta());
        hra->KlinutieMysi(XObrazka(0) + 10, YPolozenehoDruhu + 10);
        QVERIFY(!hra->KliknutaKarta());
        QCOMPARE(hra->PoleNazvov()[0]->Y, YPolozenehoNazvu);
    }

    void cardFollowsPointerFarOutsideAndGoesHome()
    {
        THra1 h(3);
        TCanvas& c = h.c;
        auto& hra = h.hra;
        hra->KlinutieMysi(XNazvu(2) + 1, 51);
        // The values are huge but leave room for sums within int: 2000000000 plus the card's size
        // is still below 2147483647. The card must take them over unchanged, with no clamping to
        // the surface.
        hra->TahanieMysi(-2000000000, 2000000000);
        QCOMPARE(hra->PoleNazvov()[2]->X, -2000000000);
        QCOMPARE(hra->PoleNazvov()[2]->Y, 2000000000);
        hra->TahanieMysi(2000000000, -2000000000);
        QCOMPARE(hra->PoleNazvov()[2]->X, 2000000000);
        hra->PustiMys(2000000000, -2000000000);
        QCOMPARE(hra->PoleNazvov()[2]->X, XNazvu(2));
        QCOMPARE(hra->PoleNazvov()[2]->Y, YNazvu);

        hra->KlinutieMysi(XPalety(0) + 1, 401);
        // The copy's corner was last moved far outside, so the release over picture 0 does not
        // place it there.
        hra->TahanieMysi(-100000, -100000);
        hra->PustiMys(XObrazka(0) + 1, 121);
        QVERIFY(!hra->Obrazky()[0].KartickaDruh);
        QCOMPARE(c.Pixel(XNazvu(2) + 1, 51), Azurova);
    }

    // Which cards go right or wrong, as bit masks over the five pictures.
    // A wrong name needs a partner, so name masks have no single bit set.
    void confirmMarksEveryPlacedCard_data()
    {
        // Bit i stands for picture i. In the mixed row 0b01011 makes the names of pictures 0, 1
        // and 3 wrong and 0b10100 the kinds of pictures 2 and 4, which is five mistakes and a
        // result of 5 out of 10.
        QTest::addColumn<int>("zleMena");
        QTest::addColumn<int>("zleDruhy");
        QTest::newRow("all right") << 0 << 0;
        QTest::newRow("all wrong") << 0b11111 << 0b11111;
        QTest::newRow("mixed") << 0b01011 << 0b10100;
        QTest::newRow("names right, kinds wrong") << 0 << 0b11111;
    }

    void confirmMarksEveryPlacedCard()
    {
        QFETCH(int, zleMena);
        QFETCH(int, zleDruhy);
        THra1 h(21);
        TCanvas& c = h.c;
        auto& hra = h.hra;

        // The wrong names are passed round in a ring among the chosen pictures: with {0, 1, 3},
        // picture 0 gets the name of 1, picture 1 that of 3 and picture 3 that of 0. A ring of one
        // would give the picture its own name back.
        std::vector<int> zle;
        for (int i = 0; i < 5; ++i)
            if (zleMena & (1 << i))
                zle.push_back(i);
        for (int i = 0; i < 5; ++i) {
            int odkial = i;  // whose name goes onto picture i
            const auto it = std::find(zle.begin(), zle.end(), i);
            if (it != zle.end())
                odkial = zle[static_cast<std::size_t>(it - zle.begin() + 1) % zle.size()];
            // The row is shuffled independently of the pictures, so the card is looked up by its
            // text. The device names differ, which makes the match unique.
            const int j = IndexMena(*hra, hra->Obrazky()[static_cast<std::size_t>(odkial)].Nazov);
            QVERIFY(j >= 0);
            PolozNazov(*hra, j, i);
            const int spravny = IndexDruhu(*hra, hra->Obrazky()[static_cast<std::size_t>(i)].Druh);
            QVERIFY(spravny >= 0);
            // Stepping to the next palette card, modulo 3, gives a card of a different type and
            // stays within the three kinds.
            PolozDruh(*hra, (zleDruhy & (1 << i)) ? (spravny + 1) % 3 : spravny, i);
        }
        for (const TPicture& p : hra->Obrazky())
            if (&p - hra->Obrazky().data() < 5)
                QVERIFY(p.KartickaNazov && p.KartickaDruh);

        // Every slot must be filled by now, because an unfinished game gives no result and draws
        // no marks.
        const auto vysledok = hra->KoniecHry({});
        QVERIFY(vysledok);
        // Each set bit is one mistake, so counting the bits of both masks gives what is missing
        // from the full 10. The casts are needed because std::popcount accepts unsigned types
        // only.
        const int zlych = std::popcount(static_cast<unsigned>(zleMena)) + std::popcount(static_cast<unsigned>(zleDruhy));
        QCOMPARE(*vysledok, (TVysledok{10 - zlych, 10}));
        for (int i = 0; i < 5; ++i) {
            // The mark begins 50 pixels from the left edge of the card and is 20 x 20 large.
            // Offsets 0 and 19 show its colour, while -1 and 20 already show the card beneath.
            const int x = XObrazka(i) + 50;
            const QRgb meno = (zleMena & (1 << i)) ? FarbaZle : FarbaOk;
            const QRgb druh = (zleDruhy & (1 << i)) ? FarbaZle : FarbaOk;
            QVERIFY2(StredZnacky(c, x, YPolozenehoNazvu) == meno, qPrintable(QString("name mark %1").arg(i)));
            QVERIFY2(StredZnacky(c, x, YPolozenehoDruhu) == druh, qPrintable(QString("kind mark %1").arg(i)));
            // The mark's corner is exactly at (card x + 50, card y).
            QCOMPARE(c.Pixel(x, YPolozenehoNazvu), meno);
            QCOMPARE(c.Pixel(x + 19, YPolozenehoNazvu + 19), meno);
            QCOMPARE(c.Pixel(x - 1, YPolozenehoNazvu), Azurova);
            QCOMPARE(c.Pixel(x + 20, YPolozenehoNazvu), Azurova);
            QCOMPARE(c.Pixel(x, YPolozenehoDruhu), druh);
            QCOMPARE(c.Pixel(x - 1, YPolozenehoDruhu), Zlta);
        }
    }

    // Evaluating judges each picture's cards and draws nothing; drawing the
    // marks of that evaluation gives the very surface "Potvrď" gives. Two
    // games dealt and played alike: one confirmed, one taken step by step.
    void evaluationDrawsNothingAndTheMarksAreDrawnApart()
    {
        THra1 potvrdena(21);
        THra1 poKrokoch(21);
        // The same seed and the same drags bring both games to the same state, so any later
        // difference comes from the way they are evaluated. The loop uses addresses in order to
        // play the two games themselves.
        for (THra1* h : {&potvrdena, &poKrokoch}) {
            THvstup& hra = *h->hra;
            // Pictures 0 and 1 get each other's names; picture 3 a wrong kind.
            for (int i = 0; i < 5; ++i) {
                // For pictures 0 and 1 the index 1 - i swaps the two names; the others get their
                // own. With the wrong kind on picture 3 there are three mistakes among ten cards.
                const int odkial = i < 2 ? 1 - i : i;
                PolozNazov(hra, IndexMena(hra, hra.Obrazky()[static_cast<std::size_t>(odkial)].Nazov), i);
                const int spravny = IndexDruhu(hra, hra.Obrazky()[static_cast<std::size_t>(i)].Druh);
                PolozDruh(hra, i == 3 ? (spravny + 1) % 3 : spravny, i);
            }
        }
        THvstup& hra = *poKrokoch.hra;
        // A deep copy is taken, so that drawing on the canvas later cannot change the image kept
        // for comparison.
        const QImage pred = poKrokoch.c.Obraz().copy();

        const THodnotenieHry1 hodnotenie = hra.Ohodnot();
        QCOMPARE(poKrokoch.c.Obraz(), pred);
        // Ohodnot only returns its findings. The game counts as evaluated after NakresliZnacky has
        // received them.
        QVERIFY(!hra.Ohodnotene());
        QVERIFY(hodnotenie.Obrazky);
        // In each pair the name comes first and the kind second. The swap shows as {false, true}
        // for pictures 0 and 1, the wrong kind as {true, false} for picture 3.
        const std::array<THodnotenieObrazka, 5> ocakavane{
            {{false, true}, {false, true}, {true, true}, {true, false}, {true, true}}};
        QVERIFY(*hodnotenie.Obrazky == ocakavane);
        QCOMPARE(hodnotenie.Vysledok(), (std::optional<TVysledok>{{7, 10}}));

        // KoniecHry on the first game must give the same result as the separate evaluation of the
        // second one. Only then are the marks drawn there, so that the two surfaces can be
        // compared whole.
        QCOMPARE(potvrdena.hra->KoniecHry({}), hodnotenie.Vysledok());
        hra.NakresliZnacky(hodnotenie);
        QVERIFY(hra.Ohodnotene());
        // Drawing the marks also stores the evaluation in the game, and the description reads it
        // from there: both games must therefore be described alike.
        QVERIFY(hra.Hodnotenie() == hodnotenie);
        QCOMPARE(poKrokoch.c.Obraz(), potvrdena.c.Obraz());
        QCOMPARE(hra.Popis(), potvrdena.hra->Popis());
        QCOMPARE(StredZnacky(poKrokoch.c, XObrazka(0) + 50, YPolozenehoNazvu), FarbaZle);
        QCOMPARE(StredZnacky(poKrokoch.c, XObrazka(3) + 50, YPolozenehoDruhu), FarbaZle);
        QCOMPARE(StredZnacky(poKrokoch.c, XObrazka(3) + 50, YPolozenehoNazvu), FarbaOk);

        // A card taken off: the evaluation of the cards as they lay is gone.
        QVERIFY(hra.ZvesKartu(4));
        // The game drops the stored evaluation as soon as a card leaves its slot, without waiting
        // for a redraw. Otherwise the marks and words would speak of cards that no longer lie
        // there.
        QVERIFY(!hra.Hodnotenie().Obrazky);
    }

    // While a picture lacks a card there is nothing to judge.
    void evaluationOfAnUnfinishedGameIsEmpty()
    {
        THra1 h(21);
        // One name on one picture is far from complete, so the evaluation holds no picture results
        // and no score. An empty value differs from 0 points, which would mean that everything was
        // judged wrong.
        PolozNazov(*h.hra, 0, 0);
        const QImage pred = h.c.Obraz().copy();
        const THodnotenieHry1 hodnotenie = h.hra->Ohodnot();
        QVERIFY(!hodnotenie.Obrazky);
        QCOMPARE(hodnotenie.Vysledok(), std::nullopt);
        h.hra->NakresliZnacky(hodnotenie);
        QCOMPARE(h.c.Obraz(), pred);
        // Passing on an empty evaluation draws nothing, yet the game still counts as evaluated.
        QVERIFY(h.hra->Ohodnotene());
    }

    void confirmDrawsNothingUnlessEverythingIsPlaced_data()
    {
        // The value -1 matches no picture, so that sort of card is then placed everywhere. Every
        // row leaves at least one slot empty, at the start, in the middle or at the end.
        QTest::addColumn<int>("bezNazvu");  // picture left without a name card, or -1
        QTest::addColumn<int>("bezDruhu");  // picture left without a kind card, or -1
        QTest::newRow("picture 4 lacks its kind") << -1 << 4;
        QTest::newRow("picture 0 lacks its kind") << -1 << 0;
        QTest::newRow("picture 2 lacks its name") << 2 << -1;
        QTest::newRow("picture 1 lacks both") << 1 << 1;
    }

    void confirmDrawsNothingUnlessEverythingIsPlaced()
    {
        QFETCH(int, bezNazvu);
        QFETCH(int, bezDruhu);
        THra1 h(21);
        TCanvas& c = h.c;
        auto& hra = h.hra;
        for (int i = 0; i < 5; ++i) {
            if (i != bezNazvu)
                PolozNazov(*hra, i, i);
            // The same kind is used for all pictures, right or wrong, because here it matters only
            // whether a slot is filled.
            if (i != bezDruhu)
                PolozDruh(*hra, 0, i);
        }
        // The whole surface is compared and not single pixels, so a mark drawn for even one of the
        // complete pictures would be noticed.
        const QImage pred = c.Obraz();
        QCOMPARE(hra->KoniecHry({}), std::nullopt);
        QCOMPARE(c.Obraz(), pred);
    }

    void confirmBeforeAnythingIsPlacedDrawsNothing()
    {
        THra1 h(21);
        TCanvas& c = h.c;
        auto& hra = h.hra;
        const QImage pred = c.Obraz();
        // The extreme case of an unfinished game: no slot is filled, and KoniecHry must cope with
        // five empty pictures without following a missing card.
        hra->KoniecHry({});
        QCOMPARE(c.Obraz(), pred);
    }

    // Names are compared as text: two pictures of the same device accept
    // either of its two cards.
    void sameNameIsRightOnEitherPicture_data()
    {
        QTest::addColumn<bool>("skrizene");
        QTest::newRow("in order") << false;
        QTest::newRow("crossed") << true;
    }

    void sameNameIsRightOnEitherPicture()
    {
        QFETCH(bool, skrizene);
        // Records 2 and 4 share the name but have different kinds, 1 and 3. With just five records
        // both are sure to be in play; the kind is still judged by each picture's own record.
        THra1 h(8, {{1, 1, " Klávesnica"}, {2, 1, " Myš"}, {3, 2, " Monitor"}, {4, 3, " Myš"},
                          {5, 2, " Tlačiareň"}});
        TCanvas& c = h.c;
        auto& hra = h.hra;
        std::vector<int> obrazkyMysi;
        for (int i = 0; i < 5; ++i)
            if (hra->Obrazky()[static_cast<std::size_t>(i)].Nazov == " Myš")
                obrazkyMysi.push_back(i);
        QCOMPARE(obrazkyMysi.size(), std::size_t{2});
        const int prva = IndexMena(*hra, " Myš");
        // The first mouse card is skipped, so this finds the second one. Without that both
        // searches would return the same card.
        const int druha = IndexMena(*hra, " Myš", prva);
        QVERIFY(prva >= 0 && druha >= 0);

        // The two mouse pictures are filled in first, in order or crossed. The -1 left in the
        // other places means that the card is still to be found by name, which is unique there.
        std::vector<int> karty(5, -1);  // name card for each picture
        karty[static_cast<std::size_t>(obrazkyMysi[0])] = skrizene ? druha : prva;
        karty[static_cast<std::size_t>(obrazkyMysi[1])] = skrizene ? prva : druha;
        for (int i = 0; i < 5; ++i) {
            const TPicture& p = hra->Obrazky()[static_cast<std::size_t>(i)];
            if (karty[static_cast<std::size_t>(i)] < 0)
                karty[static_cast<std::size_t>(i)] = IndexMena(*hra, p.Nazov);
            PolozNazov(*hra, karty[static_cast<std::size_t>(i)], i);
            PolozDruh(*hra, IndexDruhu(*hra, p.Druh), i);
        }
        // Makes sure the intended card really lies on the first mouse picture. Otherwise the
        // crossed row could pass without having crossed anything.
        QCOMPARE(hra->Obrazky()[static_cast<std::size_t>(obrazkyMysi[0])].KartickaNazov,
                 hra->PoleNazvov()[static_cast<std::size_t>(skrizene ? druha : prva)].get());
        hra->KoniecHry({});
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(StredZnacky(c, XObrazka(i) + 50, YPolozenehoNazvu), FarbaOk);
            QCOMPARE(StredZnacky(c, XObrazka(i) + 50, YPolozenehoDruhu), FarbaOk);
        }
    }

    void marksStayUntilTheNextRelease()
    {
        THra1 h(21);
        TCanvas& c = h.c;
        auto& hra = h.hra;
        for (int i = 0; i < 5; ++i) {
            PolozNazov(*hra, IndexMena(*hra, hra->Obrazky()[static_cast<std::size_t>(i)].Nazov), i);
            // Every picture gets the third kind, so some kind marks may be wrong. Complete slots
            // are all that the evaluation needs.
            PolozDruh(*hra, 2, i);
        }
        QVERIFY(!hra->Ohodnotene());
        hra->KoniecHry({});
        QVERIFY(hra->Ohodnotene());
        QCOMPARE(c.Pixel(XObrazka(0) + 50, YPolozenehoNazvu), FarbaOk);
        // A move with an empty hand does not redraw, and so both the marks and the evaluated state
        // survive it.
        hra->TahanieMysi(10, 10);  // no card dragged: nothing is redrawn
        QCOMPARE(c.Pixel(XObrazka(0) + 50, YPolozenehoNazvu), FarbaOk);
        QVERIFY(hra->Ohodnotene());
        // A click on the empty corner picks up nothing and takes off nothing, but its release
        // redraws the scene without the marks and ends the evaluated state. The cards themselves
        // stay in their slots.
        Klikni(*hra, 795, 495);
        QVERIFY(!hra->Ohodnotene());
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(c.Pixel(XObrazka(i) + 50, YPolozenehoNazvu), Azurova);
            QCOMPARE(c.Pixel(XObrazka(i) + 50, YPolozenehoDruhu), Zlta);
        }
        // Confirming again draws them again.
        hra->KoniecHry({});
        // The placed kind has type 3, so the mark for picture 4 is right only if the dealt device
        // is of that kind.
        QCOMPARE(c.Pixel(XObrazka(4) + 50, YPolozenehoDruhu), hra->Obrazky()[4].Druh == 3 ? FarbaOk : FarbaZle);
    }

    // "Potvrď" on an unfinished game draws nothing, but what it found (the
    // request to finish) stands until the scene is redrawn.
    void unfinishedConfirmStandsUntilTheNextRedraw()
    {
        THra1 h(21);
        auto& hra = h.hra;
        PolozNazov(*hra, 0, 0);
        // No value is returned because cards are missing, and yet Ohodnotene turns true. A caller
        // can thus tell a confirmed unfinished game from one that was not confirmed at all.
        QCOMPARE(hra->KoniecHry({}), std::nullopt);
        QVERIFY(hra->Ohodnotene());
        Klikni(*hra, 795, 495);
        QVERIFY(!hra->Ohodnotene());
    }

    void takingOffGivesBackTheKindCardThenTheName()
    {
        THra1 h(21);
        TCanvas& c = h.c;
        auto& hra = h.hra;
        const TKarticka* nazov = hra->PoleNazvov()[3].get();
        // Picture 1 gets both cards and picture 4 just a name, while picture 2 stays empty. This
        // covers each outcome of ZvesKartu: the kind first, then the name, then false.
        PolozNazov(*hra, 3, 1);
        PolozDruh(*hra, 2, 1);
        PolozNazov(*hra, 0, 4);
        QVERIFY(hra->Obrazky()[1].KartickaDruh);

        QVERIFY(hra->ZvesKartu(1));
        QVERIFY(!hra->Obrazky()[1].KartickaDruh);
        QCOMPARE(hra->Obrazky()[1].KartickaNazov, nazov);
        QVERIFY(hra->ZvesKartu(1));
        QVERIFY(!hra->Obrazky()[1].KartickaNazov);
        // The name card returns to its home and counts as part of the row again, which JeVRade
        // confirms.
        QCOMPARE(QPoint(nazov->X, nazov->Y), QPoint(XNazvu(3), YNazvu));
        QVERIFY(hra->JeVRade(*nazov));
        // With both slots empty there is nothing left to give back. The false result lets a caller
        // notice that without looking into the slots.
        QVERIFY(!hra->ZvesKartu(1));
        QVERIFY(!hra->ZvesKartu(2));
        // A picture with a name card only gives the name back.
        QVERIFY(hra->ZvesKartu(4));
        QVERIFY(!hra->Obrazky()[4].KartickaNazov);
        // Nothing is redrawn: the caller decides when.
        QCOMPARE(c.Pixel(XObrazka(1) + 1, YPolozenehoDruhu + 1), Zlta);
    }

    // The steps the keyboard and the clicks use are the mouse's own: a copy
    // from the palette, the pictures offered the card in order, a taken slot
    // sending the card home.
    void protocolStepsFollowTheMouseRules()
    {
        THra1 h(21);
        auto& hra = h.hra;
        TKarticka& paleta1 = *hra->PoleDruhov()[1];
        hra->Zdvihni(paleta1);
        const TKarticka* kopia = hra->KliknutaKarta();
        QVERIFY(kopia && kopia != &paleta1);
        // While a copy is held, Zdroj points to the palette card it came from. Poloz clears it
        // together with the held card.
        QCOMPARE(hra->Zdroj(), &paleta1);
        hra->Zdvihni(*hra->PoleDruhov()[0]);  // one card at a time
        QCOMPARE(hra->KliknutaKarta(), kopia);
        // PresunTahanu sets the card's corner, and any point strictly within the square will do.
        // The copy moves while the palette card stays at its home.
        hra->PresunTahanu(XObrazka(2) + 1, YObrazka + 43);
        QCOMPARE(QPoint(kopia->X, kopia->Y), QPoint(XObrazka(2) + 1, YObrazka + 43));
        QCOMPARE(QPoint(paleta1.X, paleta1.Y), QPoint(XPalety(1), YPalety));
        hra->Poloz();
        QVERIFY(!hra->KliknutaKarta());
        QVERIFY(!hra->Zdroj());
        QCOMPARE(hra->Obrazky()[2].KartickaDruh, kopia);
        QCOMPARE(QPoint(kopia->X, kopia->Y), QPoint(XObrazka(2), YPolozenehoDruhu));

        // The kind slot of picture 2 is taken: the second copy goes home.
        hra->Zdvihni(*hra->PoleDruhov()[0]);
        hra->PresunTahanu(XObrazka(2) + 1, YObrazka + 43);
        // The corner lies inside picture 2, but its kind slot is taken and no other picture
        // contains the point. The copy is given up and the first one stays.
        hra->Poloz();
        QVERIFY(!hra->KliknutaKarta());
        QCOMPARE(hra->Obrazky()[2].KartickaDruh, kopia);

        // A name card sent home, and one put nowhere.
        TKarticka& nazov = *hra->PoleNazvov()[4];
        hra->Zdvihni(nazov);
        QCOMPARE(hra->KliknutaKarta(), &nazov);
        // A held card belongs neither to the row nor to a picture, even before it has been moved
        // at all.
        QVERIFY(!hra->JeVRade(nazov));
        hra->PresunTahanu(XObrazka(0) + 1, YObrazka + 1);
        // The corner lies inside picture 0 and Poloz would place the card there. VratDomov ignores
        // that and sends it home.
        hra->VratDomov();
        QVERIFY(!hra->KliknutaKarta());
        QCOMPARE(QPoint(nazov.X, nazov.Y), QPoint(XNazvu(4), YNazvu));
        hra->Zdvihni(nazov);
        hra->PresunTahanu(XObrazka(0), YObrazka);  // on the edge: outside
        hra->Poloz();
        QCOMPARE(QPoint(nazov.X, nazov.Y), QPoint(XNazvu(4), YNazvu));
        QVERIFY(!hra->Obrazky()[0].KartickaNazov);
        QVERIFY(hra->JeVRade(nazov));
    }

    // What a screen reader reads: the cards left in the row, each picture by
    // its number with its cards, after "Potvrď" whether each is right, and
    // the palette. The pictures still without cards are told together, so
    // that the whole can be heard in a few seconds.
    void describesTheSceneInWords()
    {
        THra1 h(21);
        auto& hra = h.hra;
        // Names are kept with their leading blank but described without it, so the expected words
        // are built from the trimmed text.
        const auto meno = [&](int j) { return BezOkrajovychMedzier(hra->PoleNazvov()[static_cast<std::size_t>(j)]->Meno); };
        const std::string druhy = "\nDruhy: Vstupné, Výstupné, Vstupno-výstupné.";
        // With no card placed, the row comes first, then all five pictures in one sentence,
        // numbered from 1, and the palette last. The lines are separated by a line break, with
        // none at the end.
        QCOMPARE(hra->Popis(), "Rad názvov: " + meno(0) + ", " + meno(1) + ", " + meno(2) + ", " + meno(3) + ", " +
                                   meno(4) + ".\nBez kartičiek: obrázky 1, 2, 3, 4, 5." + druhy);

        // Every name on its own picture, the kinds right but on picture 1.
        std::vector<std::string> mena;
        // The loop remembers the name laid on each picture, because the shuffled row is empty
        // afterwards and the expected sentences need the names in picture order.
        for (std::size_t i = 0; i < 5; ++i) {
            const int j = IndexMena(*hra, hra->Obrazky()[i].Nazov);
            mena.push_back(meno(j));
            PolozNazov(*hra, j, static_cast<int>(i));
        }
        // Picture 0 gets a wrong kind on purpose, so that both words, for right and for wrong,
        // turn up after the evaluation.
        const int spravny = IndexDruhu(*hra, hra->Obrazky()[0].Druh);
        PolozDruh(*hra, (spravny + 1) % 3, 0);
        const std::string druh0 = BezOkrajovychMedzier(hra->PoleDruhov()[static_cast<std::size_t>((spravny + 1) % 3)]->Meno);
        std::string ocakavany = "Rad názvov je prázdny.\nObrázok 1: názov " + mena[0] + ", druh " + druh0 + ".";
        for (std::size_t i = 1; i < 5; ++i)
            ocakavany += "\nObrázok " + std::to_string(i + 1) + ": názov " + mena[i] + ", bez druhu.";
        QCOMPARE(hra->Popis(), ocakavany + druhy);

        // The remaining four kinds complete the game. Before that KoniecHry would find nothing to
        // judge, and the description would hold no verdicts.
        for (int i = 1; i < 5; ++i)
            PolozDruh(*hra, IndexDruhu(*hra, hra->Obrazky()[static_cast<std::size_t>(i)].Druh), i);
        hra->KoniecHry({});
        const std::string popis = hra->Popis();
        QVERIFY2(ObsahujeVsetko(popis, {QString::fromStdString("Obrázok 1: názov " + mena[0] + " (správne), druh " +
                                                               druh0 + " (nesprávne)."),
                                        QString::fromStdString("Obrázok 5: názov " + mena[4] + " (správne), druh ")}),
                 popis.c_str());
        // A redraw takes the marks away, and the words with them.
        Klikni(*hra, 795, 495);
        // The word for wrong contains the word for right, so this one search proves that both are
        // gone.
        QVERIFY2(hra->Popis().find("správne") == std::string::npos, hra->Popis().c_str());

        // A card taken off comes back to the row; a dragged card is in no place.
        Klikni(*hra, XObrazka(2) + 5, YPolozenehoNazvu + 5);
        // Picture 2 is empty of its name now, and the row consists of that single card. The check
        // covers the start of the text up to the line break, so no second name can follow.
        QVERIFY2(hra->Popis().starts_with("Rad názvov: " + mena[2] + ".\n"), hra->Popis().c_str());
        QVERIFY2(ObsahujeVsetko(hra->Popis(), {"Obrázok 3: bez názvu, druh "}), hra->Popis().c_str());
        QVERIFY2(hra->KartyObrazka(2).starts_with("bez názvu, druh "), hra->KartyObrazka(2).c_str());
        // One picture without cards is one picture.
        Klikni(*hra, XObrazka(2) + 5, YPolozenehoDruhu + 5);
        // After the kind is gone as well, the picture moves from a sentence of its own to the one
        // about pictures without cards, now in the singular.
        QVERIFY2(ObsahujeVsetko(hra->Popis(), {"\nBez kartičiek: obrázok 3.\nDruhy: "}), hra->Popis().c_str());
        QVERIFY2(!ObsahujeVsetko(hra->Popis(), {"Obrázok 3:"}), hra->Popis().c_str());
        QCOMPARE(hra->KartyObrazka(2), std::string("bez kartičiek"));
        const TKarticka& vRade = *hra->PoleNazvov()[static_cast<std::size_t>(IndexMena(*hra, hra->Obrazky()[2].Nazov))];
        QVERIFY(hra->JeVRade(vRade));
        hra->KlinutieMysi(vRade.X + 1, vRade.Y + 1);
        QCOMPARE(hra->KliknutaKarta(), &vRade);
        // The only card of the row is in the hand, so the row is described as empty although the
        // card has not moved yet.
        QVERIFY2(hra->Popis().starts_with("Rad názvov je prázdny."), hra->Popis().c_str());
    }

    // With "popisy.txt" each picture is told with what it shows: a picture
    // with cards as its place says it, the pictures without cards still
    // together, each with its description; one the file leaves out by its
    // number alone.
    void describesTheSceneWithDescriptions()
    {
        // Six of the seven devices get a line made of the number and a text. Number 3 is left out
        // to see how a picture without a description is told.
        std::string popisy;
        for (const TZariadenie& z : SedemZariadeni())
            if (z.Cislo != 3)  // Tlačiareň left out
                popisy += std::to_string(z.Cislo) + " obrázok číslo " + std::to_string(z.Cislo) + "\n";
        // Builds what should follow the picture's number: a comma and the text, or nothing for the
        // device left out. The device is found by name, because the deal does not keep the order
        // of the file.
        const auto popis = [](const TPicture& obrazok) {
            for (const TZariadenie& z : SedemZariadeni())
                if (z.Nazov == obrazok.Nazov && z.Cislo != 3)
                    return ", obrázok číslo " + std::to_string(z.Cislo);
            return std::string();
        };
        // Turns true as soon as the device without a description is among the five in play. It may
        // be missing from a single deal, which is why two seeds are played and the flag is checked
        // after the loop.
        bool nepopisany = false;
        for (const std::uint32_t seed : {21u, 5u}) {
            THra1 h(seed, SedemZariadeni(), TriDruhy, popisy);
            auto& hra = h.hra;
            std::string prazdne;
            for (std::size_t i = 0; i < 5; ++i) {
                // With descriptions, each picture in the shared sentence repeats its noun and is
                // set off by a semicolon, since the descriptions bring commas of their own.
                prazdne += (i ? "; obrázok " : "obrázok ") + std::to_string(i + 1) + popis(hra->Obrazky()[i]);
                nepopisany = nepopisany || popis(hra->Obrazky()[i]).empty();
            }
            QVERIFY2(ObsahujeVsetko(hra->Popis(), {QString::fromStdString("\nBez kartičiek: " + prazdne + ".\nDruhy: ")}),
                     hra->Popis().c_str());

            // A name laid on the second picture takes it out of the shared sentence, which must
            // then pass from picture 1 straight to picture 3. The description stays with the
            // picture in both forms.
            PolozNazov(*hra, 0, 1);
            const std::string meno = BezOkrajovychMedzier(hra->PoleNazvov()[0]->Meno);
            const std::string druhy = popis(hra->Obrazky()[1]);
            QVERIFY2(ObsahujeVsetko(hra->Popis(),
                                    {QString::fromStdString("\nObrázok 2" + druhy + ": názov " + meno + ", bez druhu.\n"),
                                     QString::fromStdString("\nBez kartičiek: obrázok 1" + popis(hra->Obrazky()[0]) +
                                                            "; obrázok 3")}),
                     hra->Popis().c_str());
        }
        // The picture left out was in play.
        QVERIFY(nepopisany);
    }

    // Nothing may crash before the game has been started.
    void operationsBeforeStartAreHarmless()
    {
        TCanvas c;
        // SpustiHru is deliberately not called, so no card has been dealt. The calls below go
        // through press, move, release, evaluation and drawing, and each must cope with that
        // state.
        THvstup hra(c, ObsahHry1VPamati(SedemZariadeni()));
        hra.KlinutieMysi(15, 55);
        hra.TahanieMysi(60, 130);
        hra.PustiMys(60, 130);
        hra.KlinutieMysi(5, 405);
        hra.TahanieMysi(60, 130);
        hra.PustiMys(60, 130);
        hra.KoniecHry({});
        hra.Nakresli();
        // The presses found nothing to pick up, so the hand is still empty at the end.
        QVERIFY(!hra.KliknutaKarta());
    }

    void startingAgainDropsPlacedCards()
    {
        THra1 h(21);
        auto& hra = h.hra;
        PolozNazov(*hra, 0, 0);
        PolozDruh(*hra, 0, 0);
        // A copy from the palette is still held when the game starts again. The new start must let
        // go of it as well as of the cards in the slots.
        hra->KlinutieMysi(XPalety(1) + 1, 401);
        hra->SpustiHru();
        QVERIFY(!hra->KliknutaKarta());
        for (const TPicture& p : hra->Obrazky())
            QVERIFY(!p.KartickaNazov && !p.KartickaDruh);
        // The name card that lay on a picture at y 248 must be back at the height of the row, with
        // the new deal in place.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(hra->PoleNazvov()[static_cast<std::size_t>(i)]->Y, YNazvu);
    }

    void faultyContentIsReported_data()
    {
        // The first column names a file to delete, the second gives a new text for hra.txt, and
        // the third lists parts the message must contain. Comparing parts leaves the exact wording
        // free. An empty string means that the step is left out.
        QTest::addColumn<QString>("zmaz");
        QTest::addColumn<QString>("hraTxt");  // replaces hra.txt when not empty
        QTest::addColumn<QStringList>("sprava");
        QTest::newRow("four records") << QString() << QString("1 1 A\n2 2 B\n3 1 C\n4 2 D")
                                      << QStringList{"hra.txt", "at least 5"};
        // At most five of the seven pictures are ever in play, but all of them are loaded, so a
        // missing file is reported before the game starts and not at some later deal.
        QTest::newRow("picture of the seventh record missing") << "7.png" << QString() << QStringList{"7.png"};
        QTest::newRow("picture of the first record missing") << "1.png" << QString() << QStringList{"1.png"};
        QTest::newRow("hra.txt missing") << "hra.txt" << QString() << QStringList{"File not found", "hra.txt"};
        QTest::newRow("hra1.txt missing") << "hra1.txt" << QString() << QStringList{"File not found", "hra1.txt"};
        QTest::newRow("ok.png missing") << "ok.png" << QString() << QStringList{"ok.png"};
        QTest::newRow("zle.png missing") << "zle.png" << QString() << QStringList{"zle.png"};
        // In the second record the name follows the kind number without a blank. It is refused and
        // not read as kind 2 with the name B.
        QTest::newRow("name glued to the number") << QString() << QString("1 1 A\n2 2B\n3 1 C\n4 2 D\n5 1 E")
                                                  << QStringList{"Invalid input", "hra.txt"};
        // Of two faults the teacher is told the one on the earlier line,
        // whether it is a picture or the text itself.
        QTest::newRow("missing picture before a bad number")
            << "2.png" << QString("1 1 A\n2 1 B\n3 1 C\nx 1 D\n4 1 E\n5 1 F")
            << QStringList{"Unable to open file \"2.png\"", "hra.txt, line 2"};
        QTest::newRow("bad number before a missing picture")
            << "4.png" << QString("1 1 A\nx 1 B\n3 1 C\n4 1 D\n5 1 E\n6 1 F")
            << QStringList{"Invalid input", "hra.txt, line 2"};
        QTest::newRow("missing picture before too few records") << "2.png" << QString("1 1 A\n2 1 B")
                                                                << QStringList{"2.png", "hra.txt, line 2"};
    }

    void faultyContentIsReported()
    {
        QFETCH(QString, zmaz);
        QFETCH(QString, hraTxt);
        QFETCH(QStringList, sprava);
        TDocasnyObsah obsah;
        // Complete and valid content is written first and then spoilt in one or two places, so the
        // reported fault can only come from the change made by the row.
        ObsahHry1(obsah, SedemZariadeni());
        if (!zmaz.isEmpty())
            obsah.Zmaz(zmaz);
        if (!hraTxt.isEmpty())
            obsah.Zapis("hra.txt", hraTxt.toStdString());
        TCanvas c;
        try {
            // Loading and building both stand inside the try, so the test does not depend on which
            // of the two finds the fault. An exception of a type other than EChyba is not caught
            // here and fails the test.
            THvstup hra(c, NacitajHru1(obsah.Priecinok()));
            QFAIL("the game was built");
        } catch (const EChyba& e) {
            QVERIFY2(ObsahujeVsetko(e.what(), sprava), e.what());
        }
    }
};

// Provides the main function that runs the slots of the class. The moc output is included after it
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TstHra1)
#include "tst_hra1.moc"
