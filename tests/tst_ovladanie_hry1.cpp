// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Game 1 with the keys and with two clicks, on the game alone: no window.

#include "ovladanie_hry1.h"

#include "hra_pomocnik.h"
#include "hvstup.h"
#include "nahodne.h"
#include "platno.h"

#include <QRandomGenerator>
#include <QTest>

#include <map>
#include <memory>
#include <optional>
#include <vector>

using namespace pomocnik;

namespace {

constexpr QRgb Ramcek = TOvladanieHry1::FarbaZvyraznenia | 0xFF000000u;

int XObrazka(int i) { return 50 + 138 * i; }
int XNazvu(int i) { return 10 + 158 * i; }
int XPalety(int k) { return 150 + 158 * k; }

// Game 1 started on seven devices and the kinds given, with its controls.
struct THra1SOvladanim : THra1 {
    explicit THra1SOvladanim(std::uint32_t seed, const std::string& druhy = TriDruhy, const std::string& popisy = {})
        : THra1(seed, SedemZariadeni(), druhy, popisy), ovladanie(std::make_unique<TOvladanieHry1>(*hra, c))
    {
    }

    // Keys by letter: L, R, U, D left, right, up, down; H Home; E Enter or
    // Space; X Esc.
    void Stlac(const QString& klavesy)
    {
        for (const QChar k : klavesy)
            ovladanie->Klaves(k == 'L'   ? EKlaves::Vlavo
                              : k == 'R' ? EKlaves::Vpravo
                              : k == 'U' ? EKlaves::Hore
                              : k == 'D' ? EKlaves::Dole
                              : k == 'H' ? EKlaves::Domov
                              : k == 'E' ? EKlaves::Vyber
                                         : EKlaves::Spat);
    }

    void Klik(int x, int y, QPoint posun = {})
    {
        ovladanie->MysDole(x, y);
        if (!posun.isNull())
            ovladanie->MysPohyb(x + posun.x(), y + posun.y());
        ovladanie->MysHore(x + posun.x(), y + posun.y());
    }

    void Tahaj(int zX, int zY, int doX, int doY)
    {
        ovladanie->MysDole(zX, zY);
        ovladanie->MysPohyb((zX + doX) / 2, (zY + doY) / 2);
        ovladanie->MysPohyb(doX, doY);
        ovladanie->MysHore(doX, doY);
    }

    TKarticka* Nazov(int j) const { return hra->PoleNazvov()[static_cast<std::size_t>(j)].get(); }
    const TPicture& Obrazok(int i) const { return hra->Obrazky()[static_cast<std::size_t>(i)]; }

    std::unique_ptr<TOvladanieHry1> ovladanie;
};

TMiesto Miesto(char riadok, int stlpec)
{
    return {riadok == 'N' ? ERiadok::Nazvy : riadok == 'O' ? ERiadok::Obrazky : ERiadok::Paleta,
            static_cast<std::size_t>(stlpec)};
}

QString Text(TMiesto m)
{
    return QString("%1%2").arg(m.Riadok == ERiadok::Nazvy ? 'N' : m.Riadok == ERiadok::Obrazky ? 'O' : 'P').arg(m.Stlpec);
}

// Every pixel of the 3-pixel band round `okolo` has the frame's colour, and
// the pixels just inside and outside it do not.
void OverRamcek(const TCanvas& c, QRect okolo)
{
    const QRect vonkajsi = okolo.adjusted(-3, -3, 3, 3);
    for (int y = vonkajsi.top(); y <= vonkajsi.bottom(); ++y)
        for (int x = vonkajsi.left(); x <= vonkajsi.right(); ++x) {
            if (okolo.contains(x, y) || x < 0 || y < 0 || x >= TCanvas::Sirka || y >= TCanvas::Vyska)
                continue;
            if ((c.Pixel(x, y) | 0xFF000000u) != Ramcek)
                QFAIL(qPrintable(QString("%1,%2 is %3, not the frame").arg(x).arg(y).arg(Hex(c.Pixel(x, y)))));
        }
    QVERIFY(c.Pixel(okolo.left(), okolo.top()) != Ramcek);
    QVERIFY(c.Pixel(okolo.right(), okolo.bottom()) != Ramcek);
    if (vonkajsi.left() > 0)
        QVERIFY(c.Pixel(vonkajsi.left() - 1, okolo.center().y()) != Ramcek);
}

int PocetBodovRamceka(const TCanvas& c)
{
    int pocet = 0;
    const QImage& obraz = c.Obraz();
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            if ((obraz.pixel(x, y) | 0xFF000000u) == Ramcek)
                ++pocet;
    return pocet;
}

}  // namespace

class TstOvladanieHry1 : public QObject {
    Q_OBJECT
private slots:
    void frameColourIsNoCardsNorAMarks()
    {
        for (const QRgb farba : {Azurova, Zlta, Biela, FarbaOk, FarbaZle})
            QVERIFY(Ramcek != (farba | 0xFF000000u));
        QCOMPARE(TOvladanieHry1::HrubkaZvyraznenia, 3);
    }

    void highlightStartsOnTheFirstNamePlace()
    {
        THra1SOvladanim h(21);
        QCOMPARE(h.ovladanie->Zvyraznene(), Miesto('N', 0));
        QVERIFY(h.ovladanie->ZvyraznenieViditelne());
        QCOMPARE(h.ovladanie->Obdlznik(Miesto('N', 0)), QRect(10, 50, 138, 42));
        OverRamcek(h.c, QRect(10, 50, 138, 42));
        // The card itself is untouched.
        QCOMPARE(h.c.Pixel(10, 50), Azurova);
        QCOMPARE(h.c.Pixel(147, 91), Azurova);
    }

    // The frame lies round the whole place: a card of the row or the
    // palette, or a picture with the two cards placed under it.
    void frameSurroundsThePlace_data()
    {
        QTest::addColumn<QString>("klavesy");
        QTest::addColumn<QRect>("miesto");
        QTest::newRow("name place 3") << "RRR" << QRect(XNazvu(3), 50, 138, 42);
        QTest::newRow("picture 1") << "D" << QRect(XObrazka(0), 120, 138, 220);
        QTest::newRow("picture 5") << "RRRRD" << QRect(XObrazka(4), 120, 138, 220);
        QTest::newRow("palette card 2") << "DDR" << QRect(XPalety(1), 400, 138, 42);
    }

    void frameSurroundsThePlace()
    {
        QFETCH(QString, klavesy);
        QFETCH(QRect, miesto);
        THra1SOvladanim h(21);
        h.Stlac(klavesy);
        QCOMPARE(h.ovladanie->Obdlznik(h.ovladanie->Zvyraznene()), miesto);
        OverRamcek(h.c, miesto);
        // Only one frame: the one it left is gone.
        QCOMPARE(PocetBodovRamceka(h.c), 2 * 3 * (miesto.width() + 6) + 2 * 3 * miesto.height());
    }

    void arrowsMoveAlongRowsAndBetweenThem_data()
    {
        QTest::addColumn<QString>("druhy");
        QTest::addColumn<QString>("klavesy");
        QTest::addColumn<QString>("miesto");
        const QString tri = "1 Vstupné\n2 Výstupné\n3 Vstupno-výstupné";
        QTest::newRow("start") << tri << "" << "N0";
        QTest::newRow("left stops at the first place") << tri << "LL" << "N0";
        QTest::newRow("right stops at the last place") << tri << "RRRRRRR" << "N4";
        QTest::newRow("Home") << tri << "RRRH" << "N0";
        QTest::newRow("down to the pictures") << tri << "RRD" << "O2";
        QTest::newRow("down to a shorter palette: its last card") << tri << "RRRRDD" << "P2";
        QTest::newRow("down past the palette stays") << tri << "DDD" << "P0";
        QTest::newRow("up past the row stays") << tri << "RUU" << "N1";
        QTest::newRow("the column is kept where it fits") << tri << "RDDUU" << "N1";
        QTest::newRow("a shorter row changes the column") << tri << "RRRRDDUU" << "N2";
        QTest::newRow("along the palette") << tri << "DDRRRRR" << "P2";
        QTest::newRow("Home in the palette") << tri << "DDRRH" << "P0";
        QTest::newRow("Home in the pictures") << tri << "RRRDH" << "O0";
        QTest::newRow("empty places can be highlighted") << tri << "EEURRRL" << "N2";
        QTest::newRow("no palette: down stays on the pictures") << "" << "RDD" << "O1";
        // Six kinds: the sixth lies past the surface's edge, as for the mouse.
        QTest::newRow("the palette ends at the surface's edge")
            << "1 A\n2 B\n3 C\n4 D\n5 E\n6 F" << "DDRRRRRRR" << "P4";
    }

    void arrowsMoveAlongRowsAndBetweenThem()
    {
        QFETCH(QString, druhy);
        QFETCH(QString, klavesy);
        QFETCH(QString, miesto);
        THra1SOvladanim h(21, druhy.toStdString());
        h.Stlac(klavesy);
        QCOMPARE(Text(h.ovladanie->Zvyraznene()), miesto);
        QVERIFY(h.ovladanie->ZvyraznenieViditelne());
        QVERIFY(!h.hra->KliknutaKarta());
    }

    void enterPicksUpANameCardAndPutsItOnAPicture()
    {
        THra1SOvladanim h(21);
        TKarticka* nazov = h.Nazov(2);
        h.Stlac("RRE");
        QCOMPARE(h.ovladanie->Drzana(), nazov);
        QCOMPARE(h.hra->KliknutaKarta(), nazov);
        // Over the first picture lacking a name, drawn over it.
        QCOMPARE(h.ovladanie->Zvyraznene(), Miesto('O', 0));
        QCOMPARE(QPoint(nazov->X, nazov->Y), QPoint(XObrazka(0) + 1, 120 + 43));
        QCOMPARE(h.c.Pixel(XObrazka(0) + 2, 120 + 44), Azurova);
        QCOMPARE(h.c.Pixel(XNazvu(2) + 1, 51), Biela);
        OverRamcek(h.c, QRect(XObrazka(0), 120, 138, 220));

        h.Stlac("RR");
        QCOMPARE(h.ovladanie->Zvyraznene(), Miesto('O', 2));
        QCOMPARE(QPoint(nazov->X, nazov->Y), QPoint(XObrazka(2) + 1, 120 + 43));
        QCOMPARE(h.c.Pixel(XObrazka(0) + 2, 120 + 44), h.Obrazok(0).Bmp.pixel(0, 0));
        QCOMPARE(h.c.Pixel(XObrazka(2) + 2, 120 + 44), Azurova);
        h.Stlac("E");
        QVERIFY(!h.ovladanie->Drzana());
        QVERIFY(!h.hra->KliknutaKarta());
        QCOMPARE(h.Obrazok(2).KartickaNazov, nazov);
        QCOMPARE(QPoint(nazov->X, nazov->Y), QPoint(XObrazka(2), 248));
        QCOMPARE(h.c.Pixel(XObrazka(2) + 1, 249), Azurova);
        QCOMPARE(h.ovladanie->Zvyraznene(), Miesto('O', 2));

        // The next name goes to the first picture still without one.
        h.Stlac("ULE");
        QCOMPARE(h.ovladanie->Drzana(), h.Nazov(1));
        QCOMPARE(h.ovladanie->Zvyraznene(), Miesto('O', 0));
    }

    void spaceAndEnterAreOneKeyAndAPaletteCardGivesACopy()
    {
        THra1SOvladanim h(21);
        h.Stlac("DDR");
        const TKarticka* paleta = h.hra->PoleDruhov()[1].get();
        h.ovladanie->Klaves(EKlaves::Vyber);
        const TKarticka* kopia = h.ovladanie->Drzana();
        QVERIFY(kopia && kopia != paleta);
        QCOMPARE(kopia->Typ, paleta->Typ);
        QCOMPARE(QPoint(paleta->X, paleta->Y), QPoint(XPalety(1), 400));
        QCOMPARE(h.c.Pixel(XPalety(1) + 1, 401), Zlta);  // the palette card stays
        QCOMPARE(h.ovladanie->Zvyraznene(), Miesto('O', 0));
        h.Stlac("RE");
        QCOMPARE(h.Obrazok(1).KartickaDruh, kopia);
        QCOMPARE(h.c.Pixel(XObrazka(1) + 1, 299), Zlta);

        // The same kind again, onto the first picture still without a kind.
        h.Stlac("DE");
        QCOMPARE(h.ovladanie->Zvyraznene(), Miesto('O', 0));
        h.Stlac("E");
        QVERIFY(h.Obrazok(0).KartickaDruh);
        QCOMPARE(h.Obrazok(0).KartickaDruh->Typ, paleta->Typ);
    }

    // When every picture has a card of the sort held, the highlight goes to
    // picture 1.
    void heldCardGoesToPictureOneWhenAllHaveOne()
    {
        THra1SOvladanim h(21);
        for (int i = 0; i < 5; ++i)
            h.Stlac("DDHEEU");
        for (int i = 0; i < 5; ++i)
            QVERIFY(h.Obrazok(i).KartickaDruh);
        h.Stlac("RRRDDE");
        QVERIFY(h.ovladanie->Drzana());
        QCOMPARE(h.ovladanie->Zvyraznene(), Miesto('O', 0));
        // Its slot is taken: put there, the copy is refused and released.
        h.Stlac("RRE");
        QVERIFY(!h.hra->KliknutaKarta());
        QCOMPARE(h.Obrazok(2).KartickaDruh->Typ, h.hra->PoleDruhov()[0]->Typ);
    }

    // A taken name slot sends the new card home; the first stays.
    void takenSlotSendsTheCardHome()
    {
        THra1SOvladanim h(21);
        TKarticka* prvy = h.Nazov(0);
        TKarticka* druhy = h.Nazov(1);
        h.Stlac("EE");  // the first name onto picture 1
        QCOMPARE(h.Obrazok(0).KartickaNazov, prvy);
        h.Stlac("URE");  // the second goes to picture 2 ...
        QCOMPARE(h.ovladanie->Zvyraznene(), Miesto('O', 1));
        h.Stlac("LE");  // ... but is put on picture 1
        QCOMPARE(h.Obrazok(0).KartickaNazov, prvy);
        QVERIFY(!h.hra->KliknutaKarta());
        QCOMPARE(QPoint(druhy->X, druhy->Y), QPoint(XNazvu(1), 50));
        QVERIFY(h.hra->JeVRade(*druhy));
        QCOMPARE(h.c.Pixel(XNazvu(1) + 1, 51), Azurova);
    }

    void escapeSendsTheHeldCardHomeAndTheHighlightBack_data()
    {
        QTest::addColumn<QString>("klavesy");
        QTest::addColumn<QString>("odkial");
        QTest::newRow("a name card") << "RRRE" << "N3";
        QTest::newRow("a kind copy") << "DDRE" << "P1";
        QTest::newRow("after moving over the pictures") << "RERRR" << "N1";
    }

    void escapeSendsTheHeldCardHomeAndTheHighlightBack()
    {
        QFETCH(QString, klavesy);
        QFETCH(QString, odkial);
        THra1SOvladanim h(21);
        h.hra->Nakresli();
        const QImage scena = h.c.Obraz().copy();
        h.Stlac(klavesy);
        QVERIFY(h.ovladanie->Drzana());
        h.Stlac("X");
        QVERIFY(!h.ovladanie->Drzana());
        QVERIFY(!h.hra->KliknutaKarta());
        QCOMPARE(Text(h.ovladanie->Zvyraznene()), odkial);
        for (int i = 0; i < 5; ++i) {
            QVERIFY(!h.Obrazok(i).KartickaNazov && !h.Obrazok(i).KartickaDruh);
            QCOMPARE(QPoint(h.Nazov(i)->X, h.Nazov(i)->Y), QPoint(XNazvu(i), 50));
        }
        // The scene is as it was; only the frame has moved.
        OverRamcek(h.c, h.ovladanie->Obdlznik(h.ovladanie->Zvyraznene()));
        h.hra->Nakresli();
        QCOMPARE(h.c.Obraz(), scena);
    }

    // Up and Down do nothing while a card is held: it stays over the pictures.
    void upAndDownKeepTheHeldCardOverThePictures()
    {
        THra1SOvladanim h(21);
        h.Stlac("EUD");
        QVERIFY(h.ovladanie->Drzana());
        QCOMPARE(h.ovladanie->Zvyraznene(), Miesto('O', 0));
        h.Stlac("RRRRRRH");
        QCOMPARE(h.ovladanie->Zvyraznene(), Miesto('O', 0));
        h.Stlac("RRRRRR");
        QCOMPARE(h.ovladanie->Zvyraznene(), Miesto('O', 4));
    }

    void enterOnAPictureTakesOffTheKindCardThenTheName()
    {
        THra1SOvladanim h(21);
        TKarticka* nazov = h.Nazov(0);
        h.Stlac("EE");           // name onto picture 1
        h.Stlac("DDEE");         // a kind onto picture 1; the highlight is on it
        QVERIFY(h.Obrazok(0).KartickaDruh);
        QCOMPARE(h.ovladanie->Zvyraznene(), Miesto('O', 0));
        h.Stlac("E");
        QVERIFY(!h.Obrazok(0).KartickaDruh);
        QCOMPARE(h.Obrazok(0).KartickaNazov, nazov);
        QCOMPARE(h.c.Pixel(XObrazka(0) + 1, 299), Biela);
        h.Stlac("E");
        QVERIFY(!h.Obrazok(0).KartickaNazov);
        QCOMPARE(QPoint(nazov->X, nazov->Y), QPoint(XNazvu(0), 50));
        QCOMPARE(h.c.Pixel(XNazvu(0) + 1, 51), Azurova);
        h.Stlac("E");  // nothing left to take off
        QVERIFY(!h.hra->KliknutaKarta());
        QCOMPARE(h.ovladanie->Zvyraznene(), Miesto('O', 0));
    }

    void enterOnAnEmptyRowPlaceDoesNothing()
    {
        THra1SOvladanim h(21);
        h.Stlac("EEU");
        QCOMPARE(h.ovladanie->Zvyraznene(), Miesto('N', 0));
        h.Stlac("E");
        QVERIFY(!h.hra->KliknutaKarta());
        QCOMPARE(h.ovladanie->Zvyraznene(), Miesto('N', 0));
        OverRamcek(h.c, QRect(XNazvu(0), 50, 138, 42));
    }

    // The marks of "Potvrď" stay while the highlight only moves; anything
    // that changes the game redraws the scene without them.
    void movingTheHighlightKeepsTheMarks()
    {
        THra1SOvladanim h(21);
        for (int i = 0; i < 5; ++i)
            h.Stlac("EEUR");
        for (int i = 0; i < 5; ++i)
            h.Stlac("DDHEEU");
        QVERIFY(h.hra->KoniecHry({}));
        const QRgb znacka = StredZnacky(h.c, XObrazka(0) + 50, 248);
        QVERIFY(znacka == FarbaOk || znacka == FarbaZle);
        h.Stlac("LLDRUH");
        QCOMPARE(StredZnacky(h.c, XObrazka(0) + 50, 248), znacka);
        QVERIFY(h.hra->Ohodnotene());
        QCOMPARE(h.ovladanie->Zvyraznene(), Miesto('N', 0));
        h.Stlac("DE");  // takes the kind off picture 1
        QVERIFY(!h.hra->Ohodnotene());
        QCOMPARE(h.c.Pixel(XObrazka(1) + 50, 248), Azurova);
        QCOMPARE(h.c.Pixel(XObrazka(1) + 50, 298), Zlta);
    }

    // ----- two clicks -----

    void shortClickSelectsAndAClickOnAPicturePutsTheCardThere_data()
    {
        QTest::addColumn<bool>("paleta");
        QTest::addColumn<QPoint>("posun");  // pointer moved between press and release
        QTest::newRow("name card") << false << QPoint();
        QTest::newRow("name card, moved 4 pixels") << false << QPoint(4, 0);
        QTest::newRow("name card, moved 2 and 3") << false << QPoint(-2, 3);
        QTest::newRow("palette card") << true << QPoint();
        QTest::newRow("palette card, moved 4 pixels up") << true << QPoint(0, -4);
    }

    void shortClickSelectsAndAClickOnAPicturePutsTheCardThere()
    {
        QFETCH(bool, paleta);
        QFETCH(QPoint, posun);
        THra1SOvladanim h(21);
        TKarticka* karta = paleta ? h.hra->PoleDruhov()[2].get() : h.Nazov(3);
        const QPoint doma(karta->X, karta->Y);
        h.Klik(karta->X + 20, karta->Y + 20, posun);
        // Left where it is, as always, and selected.
        QCOMPARE(QPoint(karta->X, karta->Y), doma);
        QVERIFY(!h.hra->KliknutaKarta());
        QCOMPARE(h.ovladanie->Vybrana(), karta);
        QVERIFY(h.ovladanie->ZvyraznenieViditelne());
        OverRamcek(h.c, QRect(doma, QSize(138, 42)));

        h.Klik(XObrazka(3) + 64, 184);
        QVERIFY(!h.ovladanie->Vybrana());
        const TKarticka* polozena = paleta ? h.Obrazok(3).KartickaDruh : h.Obrazok(3).KartickaNazov;
        QVERIFY(polozena);
        if (paleta) {
            QVERIFY(polozena != karta);
            QCOMPARE(polozena->Typ, karta->Typ);
            QCOMPARE(QPoint(karta->X, karta->Y), doma);
        } else {
            QCOMPARE(polozena, karta);
        }
        QCOMPARE(h.ovladanie->Zvyraznene(), Miesto('O', 3));
        QCOMPARE(PocetBodovRamceka(h.c), 0);  // the mouse needs no highlight
        QCOMPARE(h.c.Pixel(XObrazka(3) + 1, paleta ? 299 : 249), paleta ? Zlta : Azurova);

        // The selection is used once.
        h.Klik(XObrazka(4) + 64, 184);
        QVERIFY(!h.Obrazok(4).KartickaNazov && !h.Obrazok(4).KartickaDruh);
    }

    void aClickElsewhereOrEscapeClearsTheSelection_data()
    {
        QTest::addColumn<QPoint>("klik");  // (-1, -1): Esc
        QTest::newRow("empty surface") << QPoint(795, 495);
        QTest::newRow("between pictures") << QPoint(XObrazka(1) - 5, 184);
        QTest::newRow("under a picture") << QPoint(XObrazka(1) + 5, 260);
        QTest::newRow("Esc") << QPoint(-1, -1);
    }

    void aClickElsewhereOrEscapeClearsTheSelection()
    {
        QFETCH(QPoint, klik);
        THra1SOvladanim h(21);
        h.Klik(XNazvu(1) + 10, 60);
        QCOMPARE(h.ovladanie->Vybrana(), h.Nazov(1));
        if (klik.x() < 0)
            h.Stlac("X");
        else
            h.Klik(klik.x(), klik.y());
        QVERIFY(!h.ovladanie->Vybrana());
        QVERIFY(!h.ovladanie->ZvyraznenieViditelne());
        QCOMPARE(PocetBodovRamceka(h.c), 0);
        h.Klik(XObrazka(1) + 64, 184);
        for (int i = 0; i < 5; ++i)
            QVERIFY(!h.Obrazok(i).KartickaNazov);
    }

    void aClickOnAnotherCardSelectsThatOne()
    {
        THra1SOvladanim h(21);
        h.Klik(XNazvu(1) + 10, 60);
        h.Klik(XPalety(0) + 10, 410);
        QCOMPARE(h.ovladanie->Vybrana(), h.hra->PoleDruhov()[0].get());
        QCOMPARE(h.ovladanie->Zvyraznene(), Miesto('P', 0));
        h.Klik(XObrazka(0) + 64, 184);
        QVERIFY(h.Obrazok(0).KartickaDruh);
        QVERIFY(!h.Obrazok(0).KartickaNazov);
    }

    // Farther than 4 pixels it is a drag, as always: nothing is selected.
    void aLongerMoveIsADragAndSelectsNothing_data()
    {
        QTest::addColumn<QPoint>("posun");
        QTest::newRow("5 to the right") << QPoint(5, 0);
        QTest::newRow("3 and 4") << QPoint(3, 4);
    }

    void aLongerMoveIsADragAndSelectsNothing()
    {
        QFETCH(QPoint, posun);
        THra1SOvladanim h(21);
        h.Klik(XNazvu(1) + 10, 60, posun);
        QVERIFY(!h.ovladanie->Vybrana());
        QCOMPARE(QPoint(h.Nazov(1)->X, h.Nazov(1)->Y), QPoint(XNazvu(1), 50));
        // Away and back again is a drag too.
        h.ovladanie->MysDole(XNazvu(2) + 10, 60);
        h.ovladanie->MysPohyb(XNazvu(2) + 30, 60);
        h.ovladanie->MysPohyb(XNazvu(2) + 10, 60);
        h.ovladanie->MysHore(XNazvu(2) + 10, 60);
        QVERIFY(!h.ovladanie->Vybrana());
    }

    void aSelectedCardOnATakenSlotGoesHome()
    {
        THra1SOvladanim h(21);
        h.Tahaj(XNazvu(0) + 5, 55, XObrazka(2) + 5, 125);
        QCOMPARE(h.Obrazok(2).KartickaNazov, h.Nazov(0));
        h.Klik(XNazvu(4) + 10, 60);
        h.Klik(XObrazka(2) + 64, 184);
        QCOMPARE(h.Obrazok(2).KartickaNazov, h.Nazov(0));
        QCOMPARE(QPoint(h.Nazov(4)->X, h.Nazov(4)->Y), QPoint(XNazvu(4), 50));
        QVERIFY(!h.hra->KliknutaKarta());
    }

    // The mouse plays exactly as without the controls: the same gestures
    // leave the same game and, with no frame shown, the same surface. The
    // one addition, a click on a picture with a card selected, is left out.
    void mouseAloneBehavesAsTheGameItself()
    {
        int vyberov = 0;
        int porovnanych = 0;
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            THra1SOvladanim h(7);
            TCanvas c;
            THvstup sam(c, h.obsah);
            Randomize(7);
            sam.SpustiHru();

            const std::vector<QPoint> body{{15, 55},    {200, 70},  {330, 60},  {480, 80},  {640, 55},  {155, 405},
                                           {320, 420},  {470, 430}, {60, 130},  {200, 150}, {340, 200}, {480, 240},
                                           {610, 130},  {60, 260},  {200, 300}, {340, 310}, {480, 255}, {610, 305},
                                           {795, 495},  {10, 50},   {138, 92},  {-40, 600}, {900, 100}, {51, 249}};
            QRandomGenerator nahoda(seed);
            const auto bod = [&] {
                const QPoint b = body[static_cast<std::size_t>(nahoda.bounded(static_cast<int>(body.size())))];
                return nahoda.bounded(3) == 0 ? b + QPoint(nahoda.bounded(-6, 7), nahoda.bounded(-6, 7)) : b;
            };
            for (int gesto = 0; gesto < 60; ++gesto) {
                const QPoint stlacenie = bod();
                std::vector<QPoint> pohyby;
                for (int k = nahoda.bounded(4); k > 0; --k)
                    pohyby.push_back(nahoda.bounded(2) ? bod() : stlacenie + QPoint(nahoda.bounded(-3, 4), 0));
                const QPoint pustenie = pohyby.empty() ? stlacenie : pohyby.back();
                const auto naObrazku = [&](QPoint p) {
                    return p.y() >= 120 && p.y() < 248 && (p.x() - 50) % 138 < 128 && p.x() >= 50 && p.x() < 740;
                };
                if (h.ovladanie->Vybrana() && naObrazku(pustenie))
                    continue;

                h.ovladanie->MysDole(stlacenie.x(), stlacenie.y());
                sam.KlinutieMysi(stlacenie.x(), stlacenie.y());
                for (const QPoint p : pohyby) {
                    h.ovladanie->MysPohyb(p.x(), p.y());
                    sam.TahanieMysi(p.x(), p.y());
                }
                const bool pusti = nahoda.bounded(8) != 0;  // sometimes the release is not seen
                if (pusti) {
                    h.ovladanie->MysHore(pustenie.x(), pustenie.y());
                    sam.PustiMys(pustenie.x(), pustenie.y());
                }

                const QString kde = QString("seed %1, gesture %2").arg(seed).arg(gesto);
                QVERIFY2((h.hra->KliknutaKarta() == nullptr) == (sam.KliknutaKarta() == nullptr), qPrintable(kde));
                for (int i = 0; i < 5; ++i) {
                    const TKarticka& a = *h.Nazov(i);
                    const TKarticka& b = *sam.PoleNazvov()[static_cast<std::size_t>(i)];
                    QVERIFY2(a.X == b.X && a.Y == b.Y, qPrintable(kde));
                    const TPicture& pa = h.Obrazok(i);
                    const TPicture& pb = sam.Obrazky()[static_cast<std::size_t>(i)];
                    QVERIFY2(!pa.KartickaNazov == !pb.KartickaNazov && !pa.KartickaDruh == !pb.KartickaDruh,
                             qPrintable(kde));
                    if (pa.KartickaDruh)
                        QVERIFY2(pa.KartickaDruh->Typ == pb.KartickaDruh->Typ, qPrintable(kde));
                }
                if (!h.ovladanie->ZvyraznenieViditelne()) {
                    QVERIFY2(h.c.Obraz() == c.Obraz(), qPrintable(kde));
                    ++porovnanych;
                }
                vyberov += h.ovladanie->Vybrana() ? 1 : 0;
            }
        }
        // The gestures did select cards by clicks, and most scenes were compared.
        QVERIFY2(vyberov > 20, qPrintable(QString::number(vyberov)));
        QVERIFY2(porovnanych > 600, qPrintable(QString::number(porovnanych)));
    }

    // ----- the keys and the mouse together -----

    // The mouse takes over: a card held with the keys goes home at a press,
    // and bare moves of the pointer leave it over its picture.
    void aPressSendsTheKeyboardsCardHome()
    {
        THra1SOvladanim h(21);
        TKarticka* nazov = h.Nazov(1);
        h.Stlac("RER");
        QCOMPARE(h.ovladanie->Drzana(), nazov);
        h.ovladanie->MysPohyb(400, 450);
        QCOMPARE(QPoint(nazov->X, nazov->Y), QPoint(XObrazka(1) + 1, 163));
        h.ovladanie->MysDole(795, 495);
        QVERIFY(!h.hra->KliknutaKarta());
        QVERIFY(!h.ovladanie->Drzana());
        QCOMPARE(QPoint(nazov->X, nazov->Y), QPoint(XNazvu(1), 50));
        h.ovladanie->MysHore(795, 495);
        QCOMPARE(h.ovladanie->Zvyraznene(), Miesto('N', 1));
        // A press on a card right after picks that card up, as always.
        h.Stlac("E");
        h.ovladanie->MysDole(XNazvu(3) + 5, 55);
        QCOMPARE(h.hra->KliknutaKarta(), h.Nazov(3));
        QCOMPARE(QPoint(nazov->X, nazov->Y), QPoint(XNazvu(1), 50));
    }

    // While a mouse button is down the keys wait: the mouse has the game.
    void keysWaitWhileAMouseButtonIsDown()
    {
        THra1SOvladanim h(21);
        h.ovladanie->MysDole(XNazvu(0) + 5, 55);
        h.ovladanie->MysPohyb(XObrazka(0) + 5, 125);
        h.Stlac("RDEX");
        QCOMPARE(h.hra->KliknutaKarta(), h.Nazov(0));
        QVERIFY(!h.ovladanie->Drzana());
        h.ovladanie->MysHore(XObrazka(0) + 5, 125);
        QCOMPARE(h.Obrazok(0).KartickaNazov, h.Nazov(0));
        QCOMPARE(h.ovladanie->Zvyraznene(), Miesto('N', 0));
        // A key after the mouse shows the highlight again.
        QVERIFY(!h.ovladanie->ZvyraznenieViditelne());
        h.Stlac("R");
        QVERIFY(h.ovladanie->ZvyraznenieViditelne());
        QCOMPARE(h.ovladanie->Zvyraznene(), Miesto('N', 1));
    }

    // A key ends a selection made by a click; Enter picks the selected card
    // up, since the highlight is on it.
    void aKeyAfterASelectionGoesOnFromTheSelectedCard()
    {
        THra1SOvladanim h(21);
        h.Klik(XPalety(1) + 10, 410);
        h.Stlac("E");
        QVERIFY(!h.ovladanie->Vybrana());
        QVERIFY(h.ovladanie->Drzana());
        QCOMPARE(h.ovladanie->Drzana()->Typ, h.hra->PoleDruhov()[1]->Typ);
        h.Stlac("X");
        QCOMPARE(h.ovladanie->Zvyraznene(), Miesto('P', 1));
    }

    // ----- for a screen reader -----

    // Every place the keys reach, row by row, where the frame goes round it.
    void placesAreTheRowsInOrder()
    {
        THra1SOvladanim h(21);
        const TMiestaPlochy miesta = h.ovladanie->Miesta();
        const std::size_t paleta = h.ovladanie->PocetMiest(ERiadok::Paleta);
        QCOMPARE(miesta.Miesta.size(), 5 + 5 + paleta);
        std::size_t index = 0;
        for (const ERiadok riadok : {ERiadok::Nazvy, ERiadok::Obrazky, ERiadok::Paleta})
            for (std::size_t i = 0; i < h.ovladanie->PocetMiest(riadok); ++i)
                QCOMPARE(miesta.Miesta[index++].Obdlznik, h.ovladanie->Obdlznik({riadok, i}));
        QCOMPARE(miesta.Zvyraznene, std::optional<std::size_t>(0));
    }

    // What a pupil hears of the place the keys are on, after each kind of
    // step: the card on it, the picture with its cards, the card held.
    void namesThePlaceTheKeysAreOn_data()
    {
        QTest::addColumn<QString>("klavesy");
        QTest::addColumn<int>("index");   // in the places: 0-4 names, 5-9 pictures, then the palette
        QTest::addColumn<QString>("meno");  // %1, %2: name cards 0 and 1
        QTest::newRow("a name card") << "" << 0 << "Názov %1.";
        QTest::newRow("a picture") << "RD" << 6 << "Obrázok 2: bez kartičiek.";
        QTest::newRow("a kind") << "DDR" << 11 << "Druh Výstupné.";
        QTest::newRow("an empty place") << "EEU" << 0 << "Prázdne miesto 1 v rade názvov.";
        QTest::newRow("a held card") << "RERR" << 7 << "Držíš kartičku %2. Obrázok 3: bez kartičiek.";
        QTest::newRow("a card put down") << "REE" << 5 << "Obrázok 1: názov %2, bez druhu.";
        QTest::newRow("a name and a kind") << "EEDEE" << 5 << "Obrázok 1: názov %1, druh Vstupné.";
        QTest::newRow("a held kind") << "DDRE" << 5 << "Držíš kartičku Výstupné. Obrázok 1: bez kartičiek.";
        QTest::newRow("a card sent home") << "REX" << 1 << "Názov %2.";
        QTest::newRow("a card taken off") << "REEE" << 5 << "Obrázok 1: bez kartičiek.";
    }

    void namesThePlaceTheKeysAreOn()
    {
        QFETCH(QString, klavesy);
        QFETCH(int, index);
        QFETCH(QString, meno);
        THra1SOvladanim h(21);
        h.Stlac(klavesy);
        const TMiestaPlochy miesta = h.ovladanie->Miesta();
        QCOMPARE(miesta.Zvyraznene, std::optional<std::size_t>(static_cast<std::size_t>(index)));
        const QString ocakavane = QString(meno)
                                      .replace("%1", QString::fromStdString(BezOkrajovychMedzier(h.Nazov(0)->Meno)))
                                      .replace("%2", QString::fromStdString(BezOkrajovychMedzier(h.Nazov(1)->Meno)));
        QCOMPARE(QString::fromStdString(miesta.Miesta[static_cast<std::size_t>(index)].Meno), ocakavane);
    }

    // With "popisy.txt" each picture is heard with what it shows, where its
    // number was heard alone: on its own, under a held card, with its cards.
    void namesAPictureWithItsDescription_data()
    {
        QTest::addColumn<QString>("klavesy");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("meno");  // %p: the description of the picture there; %2: name card 1
        QTest::newRow("a picture") << "RD" << 6 << "Obrázok 2, %p: bez kartičiek.";
        QTest::newRow("a held card over it") << "RERR" << 7 << "Držíš kartičku %2. Obrázok 3, %p: bez kartičiek.";
        QTest::newRow("a card put down") << "REE" << 5 << "Obrázok 1, %p: názov %2, bez druhu.";
    }

    void namesAPictureWithItsDescription()
    {
        QFETCH(QString, klavesy);
        QFETCH(int, index);
        QFETCH(QString, meno);
        // Every device described, its number's description told by its name.
        std::string popisy;
        std::map<std::string, std::string> podlaNazvu;
        for (const TZariadenie& z : SedemZariadeni()) {
            const std::string popis = "to, čo ukazuje obrázok " + std::to_string(z.Cislo);
            popisy += std::to_string(z.Cislo) + " " + popis + "\n";
            podlaNazvu[z.Nazov] = popis;
        }
        THra1SOvladanim h(21, TriDruhy, popisy);
        h.Stlac(klavesy);
        const std::size_t obrazok = static_cast<std::size_t>(index - 5);
        const QString ocakavane =
            QString(meno)
                .replace("%p", QString::fromStdString(podlaNazvu.at(h.Obrazok(int(obrazok)).Nazov)))
                .replace("%2", QString::fromStdString(BezOkrajovychMedzier(h.Nazov(1)->Meno)));
        QCOMPARE(QString::fromStdString(h.ovladanie->Miesta().Miesta[static_cast<std::size_t>(index)].Meno), ocakavane);
    }

    // What the game says of each picture in play: its number's first
    // description, without the blanks around it; nothing more for a picture
    // the file leaves out or gives only its number.
    void picturesInPlayAreDescribedAsTheFileSays()
    {
        const std::string popisy = "1   doska s tlačidlami  \n2\n3 skrinka s papierom\n1 iná doska\n9 nič\n"
                                   "4 oblé telo\t\n6 dve skrinky\n7 skrinka s vekom\n;\n2 úzky otvor\n";
        const std::map<std::string, std::string> ocakavane{
            {" Klávesnica", "doska s tlačidlami"}, {" Tlačiareň", "skrinka s papierom"}, {" Myš", "oblé telo"},
            {" Reproduktory", "dve skrinky"},      {" Skener", "skrinka s vekom"}};
        bool popisany = false;
        bool nepopisany = false;
        for (const std::uint32_t seed : {21u, 5u, 77u}) {
            THra1SOvladanim h(seed, TriDruhy, popisy);
            const TMiestaPlochy miesta = h.ovladanie->Miesta();
            for (int i = 0; i < 5; ++i) {
                const auto popis = ocakavane.find(h.Obrazok(i).Nazov);
                popisany = popisany || popis != ocakavane.end();
                nepopisany = nepopisany || popis == ocakavane.end();
                const std::string meno = "Obrázok " + std::to_string(i + 1) +
                                         (popis != ocakavane.end() ? ", " + popis->second : "") + ": bez kartičiek.";
                QCOMPARE(QString::fromStdString(miesta.Miesta[static_cast<std::size_t>(5 + i)].Meno),
                         QString::fromStdString(meno));
            }
        }
        // Both kinds of picture were in play.
        QVERIFY(popisany && nepopisany);
    }

    // A held card hangs over one picture only: the others read as they are.
    void onlyThePictureUnderTheHeldCardSaysSo()
    {
        THra1SOvladanim h(21);
        h.Stlac("ER");
        const TMiestaPlochy miesta = h.ovladanie->Miesta();
        for (std::size_t i = 5; i < 10; ++i)
            QCOMPARE(QString::fromStdString(miesta.Miesta[i].Meno).startsWith("Držíš"), i == 6);
    }

    // After "Potvrď" the pictures say whether their cards are right, while
    // the marks show; a card taken off takes the marks and the words away.
    void picturesSayWhetherTheyAreRight()
    {
        THra1SOvladanim h(21);
        for (int i = 0; i < 5; ++i)
            h.Stlac(i == 0 ? "EEU" : "REEU");
        h.Stlac("DDEEDEEDEEDEEDEE");
        QVERIFY(h.hra->KoniecHry({}));
        h.ovladanie->Klaves(EKlaves::Domov);  // a move keeps the marks
        const TMiestaPlochy miesta = h.ovladanie->Miesta();
        for (std::size_t i = 0; i < 5; ++i) {
            const QString meno = QString::fromStdString(miesta.Miesta[5 + i].Meno);
            QVERIFY2(meno.contains("správne)") && meno.count("(") == 2, qPrintable(meno));
        }
        h.Stlac("E");  // picture 1's kind taken off
        for (const TMiestoPlochy& miesto : h.ovladanie->Miesta().Miesta)
            QVERIFY2(!QString::fromStdString(miesto.Meno).contains("správne"), miesto.Meno.c_str());
    }

    // A card selected by a click says how to go on; while the mouse drags,
    // no place has the highlight.
    void namesASelectionAndNoPlaceDuringADrag()
    {
        THra1SOvladanim h(21);
        const QString meno = QString::fromStdString(BezOkrajovychMedzier(h.Nazov(2)->Meno));
        h.Klik(XNazvu(2) + 10, 60);
        TMiestaPlochy miesta = h.ovladanie->Miesta();
        QCOMPARE(miesta.Zvyraznene, std::optional<std::size_t>(2));
        QCOMPARE(QString::fromStdString(miesta.Miesta[2].Meno),
                 "Vybraná kartička " + meno + ": klikni na obrázok, kam ju položiť.");
        h.ovladanie->MysDole(XNazvu(2) + 10, 60);
        h.ovladanie->MysPohyb(XNazvu(2) + 60, 90);
        miesta = h.ovladanie->Miesta();
        QCOMPARE(miesta.Zvyraznene, std::nullopt);
        QCOMPARE(QString::fromStdString(miesta.Miesta[2].Meno), QString("Prázdne miesto 3 v rade názvov."));
    }
};

QTEST_MAIN(TstOvladanieHry1)
#include "tst_ovladanie_hry1.moc"
