// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "karticka.h"
#include "platno.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

#include <memory>

namespace {

constexpr QRgb Biela = 0xFFFFFFFF;
constexpr QRgb Azurova = 0xFF00FFFF;
constexpr QRgb Zlta = 0xFFFFFF00;

enum class Druh { Nazov, Druh };

std::unique_ptr<TKarticka> NovaKarta(Druh druh, std::string meno, int x, int y, TCanvas& c, int typ = 0)
{
    if (druh == Druh::Nazov)
        return std::make_unique<TKartickaNazov>(std::move(meno), x, y, c, typ);
    return std::make_unique<TKartickaDruh>(std::move(meno), x, y, c, typ);
}

// Dark enough to be a glyph pixel rather than the tile or an edge blend.
bool JeTmavy(QRgb p)
{
    return qRed(p) < 80 && qGreen(p) < 80 && qBlue(p) < 80;
}

int Sirka(const std::string& text, const QFont& pismo)
{
    return QFontMetrics(pismo).horizontalAdvance(QString::fromStdString(text));
}

// A name exactly `pixelov` wide in the cards' font: a name made longer
// with letters of different widths until one ends exactly there; empty if
// none does.
std::string NazovSirky(int pixelov)
{
    const QFont pismo;
    const char* znaky[] = {"W", "m", "a", "r", "t", "i", "l", ".", "'"};
    for (std::string zaklad = " Tlačiareň"; Sirka(zaklad, pismo) < pixelov; zaklad += "a")
        for (const char* prvy : znaky)
            for (const char* druhy : znaky) {
                const std::string text = zaklad + prvy + druhy;
                if (Sirka(text, pismo) == pixelov)
                    return text;
            }
    return {};
}

}  // namespace

Q_DECLARE_METATYPE(Druh)
Q_DECLARE_METATYPE(EKarta)

class TstKarticka : public QObject {
    Q_OBJECT
private slots:
    void constructorSetsPositionHomeAndNumber()
    {
        TCanvas c;
        TKartickaDruh k("Vstupné", 150, 400, c, 3);
        QCOMPARE(k.Meno, std::string("Vstupné"));
        QCOMPARE(k.X, 150);
        QCOMPARE(k.Y, 400);
        QCOMPARE(k.PovX, 150);
        QCOMPARE(k.PovY, 400);
        QCOMPARE(k.Typ, 3);
        QCOMPARE(k.G, &c);
    }

    void hitTestIsInclusiveAndOnlySirkaWide_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("zasah");
        // Card at (10, 50): hit area x 10..138, y 50..92, all edges included.
        QTest::newRow("top-left corner") << 10 << 50 << true;
        QTest::newRow("bottom-right corner") << 138 << 92 << true;
        QTest::newRow("top-right corner") << 138 << 50 << true;
        QTest::newRow("bottom-left corner") << 10 << 92 << true;
        QTest::newRow("middle") << 60 << 70 << true;
        QTest::newRow("right of hit area") << 139 << 60 << false;
        QTest::newRow("below hit area") << 60 << 93 << false;
        QTest::newRow("left of card") << 9 << 60 << false;
        QTest::newRow("above card") << 60 << 49 << false;
        // The drawn tile reaches x = 147, the hit area does not.
        QTest::newRow("drawn but not hit") << 147 << 60 << false;
        // The tile ends at y = 91; the row just below it still counts.
        QTest::newRow("row below the tile") << 60 << 92 << true;
        QTest::newRow("diagonal outside") << 139 << 93 << false;
        QTest::newRow("far away") << -1000000 << 2000000 << false;
    }

    void hitTestIsInclusiveAndOnlySirkaWide()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, zasah);
        TCanvas c;
        for (Druh druh : {Druh::Nazov, Druh::Druh}) {
            auto k = NovaKarta(druh, "Myš", 10, 50, c);
            QCOMPARE(k->KliknuteVRozsahu(x, y), zasah);
        }
    }

    void hitTestFollowsTheCardWhenMoved()
    {
        TCanvas c;
        TKartickaNazov k("Myš", 10, 50, c, 0);
        k.Premiestni(-200, -100);
        QVERIFY(k.KliknuteVRozsahu(-200, -100));
        QVERIFY(k.KliknuteVRozsahu(-72, -58));
        QVERIFY(!k.KliknuteVRozsahu(10, 50));
        QVERIFY(!k.KliknuteVRozsahu(-71, -80));
    }

    void tileHasCardColourAndExclusiveEdges_data()
    {
        QTest::addColumn<Druh>("druh");
        QTest::addColumn<QRgb>("farba");
        QTest::newRow("name card cyan") << Druh::Nazov << Azurova;
        QTest::newRow("kind card yellow") << Druh::Druh << Zlta;
    }

    void tileHasCardColourAndExclusiveEdges()
    {
        QFETCH(Druh, druh);
        QFETCH(QRgb, farba);
        TCanvas c;
        auto k = NovaKarta(druh, "", 100, 200, c);
        k->NakresliKart();

        // Tile 138 x 42 from (100, 200): x 100..237, y 200..241.
        QCOMPARE(c.Pixel(100, 200), farba);
        QCOMPARE(c.Pixel(237, 200), farba);
        QCOMPARE(c.Pixel(100, 241), farba);
        QCOMPARE(c.Pixel(237, 241), farba);
        QCOMPARE(c.Pixel(238, 220), Biela);
        QCOMPARE(c.Pixel(150, 242), Biela);
        QCOMPARE(c.Pixel(99, 220), Biela);
        QCOMPARE(c.Pixel(150, 199), Biela);
        // An empty text leaves the whole tile in the card's colour.
        for (int y = 200; y < 242; ++y)
            for (int x = 100; x < 238; ++x)
                QCOMPARE(c.Pixel(x, y), farba);
    }

    // The text goes over the tile from (X + 5, Y + 5) in black on the card's
    // colour: the result must be exactly a tile with the text written there.
    void textIsWrittenFromFivePixelsIn_data()
    {
        QTest::addColumn<Druh>("druh");
        QTest::addColumn<QColor>("farba");
        QTest::newRow("name card") << Druh::Nazov << QColor(0x00, 0xFF, 0xFF);
        QTest::newRow("kind card") << Druh::Druh << QColor(0xFF, 0xFF, 0x00);
    }

    void textIsWrittenFromFivePixelsIn()
    {
        QFETCH(Druh, druh);
        QFETCH(QColor, farba);
        const std::string meno = "WMW Tlačiareň";
        TCanvas c;
        auto k = NovaKarta(druh, meno, 30, 60, c);
        k->NakresliKart();

        TCanvas vzor;
        vzor.NastavFarbuStetca(farba);
        vzor.VyplnObdlznik(30, 60, 168, 102);
        vzor.NapisText(35, 65, meno);
        QCOMPARE(c.Obraz(), vzor.Obraz());

        // And the glyphs are really there, not left of or above the offset.
        int tmavych = 0;
        for (int y = 60; y < 102; ++y)
            for (int x = 30; x < 168; ++x)
                if (JeTmavy(c.Pixel(x, y))) {
                    ++tmavych;
                    QVERIFY2(x >= 35 && y >= 65, qPrintable(QString("dark pixel at %1,%2").arg(x).arg(y)));
                }
        QVERIFY(tmavych > 10);
    }

    // A name wider than its card is set smaller, then cut: what is drawn
    // stays on the card, in its room of 128 pixels from 5 pixels in, both
    // sorts of card. (It used to run out of the card into the next one.)
    void textStaysOnTheCard_data()
    {
        QTest::addColumn<Druh>("druh");
        QTest::addColumn<QString>("meno");
        const QString siroke[] = {QString::fromStdString(NazovSirky(SirkaTextuKarty + 1)),
                                  " Grafický tablet s perom", " Multifunkčné zariadenie (tlačiareň, skener, kopírka)",
                                  " Najneobhospodarovávateľnejšievyzerajúce", QString(60, 'W')};
        for (const QString& meno : siroke) {
            QTest::addRow("name card, %s", qPrintable(meno.left(24))) << Druh::Nazov << meno;
            QTest::addRow("kind card, %s", qPrintable(meno.left(24))) << Druh::Druh << meno;
        }
    }

    void textStaysOnTheCard()
    {
        QFETCH(Druh, druh);
        QFETCH(QString, meno);
        QVERIFY2(!meno.isEmpty(), "no name of that width was found");
        const QRgb farba = druh == Druh::Nazov ? Azurova : Zlta;
        TCanvas c;
        auto k = NovaKarta(druh, meno.toStdString(), 100, 200, c);
        k->NakresliKart();
        for (int y = 195; y < 250; ++y)
            for (int x = 95; x < 400; ++x) {
                const QRgb p = c.Pixel(x, y);
                const bool naKarte = x >= 100 && x < 238 && y >= 200 && y < 242;
                if (!naKarte && p != Biela)
                    QFAIL(qPrintable(QString("%1,%2 off the card is %3").arg(x).arg(y).arg(p, 0, 16)));
                if (naKarte && JeTmavy(p) && (x < 105 || x >= 105 + SirkaTextuKarty))
                    QFAIL(qPrintable(QString("ink at %1,%2, outside the card's room").arg(x).arg(y)));
            }
        // The card is the card's colour at its right edge, not the text's cells.
        QCOMPARE(c.Pixel(237, 205), farba);

        // Exactly the text as fitted, in its font, from its place.
        const TTextKarty text = TextKarty(meno.toStdString(), c.Pismo());
        TCanvas vzor;
        vzor.NastavFarbuStetca(QColor::fromRgb(farba));
        vzor.VyplnObdlznik(100, 200, 238, 242);
        vzor.NapisText(105, 205 + text.Posun, text.Text, text.Pismo);
        QCOMPARE(c.Obraz(), vzor.Obraz());
    }

    // The one measure the cards and the content checker share.
    void textKartyFitsTheCardsRoom_data()
    {
        QTest::addColumn<QString>("meno");
        QTest::addColumn<bool>("zmensene");
        QTest::addColumn<bool>("skratene");
        QTest::newRow("short") << " Myš" << false << false;
        QTest::newRow("empty") << "" << false << false;
        QTest::newRow("the widest of the example content") << " Výstupné zariadenie" << false << false;
        QTest::newRow("exactly as wide as the room")
            << QString::fromStdString(NazovSirky(SirkaTextuKarty)) << false << false;
        QTest::newRow("one pixel too wide") << QString::fromStdString(NazovSirky(SirkaTextuKarty + 1)) << true << false;
        QTest::newRow("23 letters") << " Grafický tablet s perom" << true << false;
        QTest::newRow("very long") << " Multifunkčné zariadenie (tlačiareň, skener, kopírka)" << true << true;
        QTest::newRow("one long word") << " Najneobhospodarovávateľnejšievyzerajúce" << true << true;
        QTest::newRow("a thousand letters") << QString(1000, QChar(0x17E)) << true << true;
    }

    void textKartyFitsTheCardsRoom()
    {
        QFETCH(QString, meno);
        QFETCH(bool, zmensene);
        QFETCH(bool, skratene);
        QVERIFY2(meno.isEmpty() == (QTest::currentDataTag() == QByteArray("empty")), "no name of that width was found");
        const QFont pismoKariet;
        const std::string text = meno.toStdString();
        const TTextKarty t = TextKarty(text, pismoKariet);
        QCOMPARE(t.Zmensene, zmensene);
        QCOMPARE(t.Skratene, skratene);
        QVERIFY2(Sirka(t.Text, t.Pismo) <= SirkaTextuKarty, qPrintable(QString::number(Sirka(t.Text, t.Pismo))));
        const int velkost = QFontInfo(pismoKariet).pixelSize();
        const int pixelov = QFontInfo(t.Pismo).pixelSize();
        if (!zmensene) {
            // As it is, in the cards' own font.
            QCOMPARE(t.Text, text);
            QCOMPARE(t.Pismo, pismoKariet);
            QCOMPARE(t.Posun, 0);
            return;
        }
        QCOMPARE(t.Pismo.family(), pismoKariet.family());
        QVERIFY(pixelov < velkost);
        // Never below three quarters of the cards' font.
        QVERIFY2(4 * pixelov >= 3 * velkost, qPrintable(QString::number(pixelov)));
        // The baseline stays where the cards' font has it.
        QCOMPARE(t.Posun, QFontMetrics(pismoKariet).ascent() - QFontMetrics(t.Pismo).ascent());
        if (!skratene) {
            QCOMPARE(t.Text, text);
            // As large as fits: one pixel larger would not.
            QFont vacsie = t.Pismo;
            vacsie.setPixelSize(pixelov + 1);
            QVERIFY(Sirka(text, vacsie) > SirkaTextuKarty);
        } else {
            QCOMPARE(4 * pixelov, 3 * velkost);
            const QString nakreslene = QString::fromStdString(t.Text);
            QVERIFY2(nakreslene.endsWith(QChar(0x2026)), qPrintable(nakreslene));
            QVERIFY(meno.startsWith(nakreslene.chopped(1)));
            // As much of the name as the room takes.
            QVERIFY(nakreslene.size() > 8);
        }
    }

    // A copy handed out by a kind card is drawn as the card is.
    void copyOfAKindCardIsFittedAsTheCard()
    {
        TCanvas c;
        TKartickaDruh paleta(" Multifunkčné zariadenie (tlačiareň, skener, kopírka)", 150, 400, c, 1);
        paleta.NakresliKart();
        const QImage predtym = c.Obraz().copy(150, 400, 138, 42);
        TTahanaKarta t = paleta.DajTahatelnyObjekt();
        t.Karta->Premiestni(10, 10);
        t.Karta->NakresliKart();
        QCOMPARE(c.Obraz().copy(10, 10, 138, 42), predtym);
        // A name changed on the card is measured again.
        t.Karta->Meno = " Myš";
        t.Karta->NakresliKart();
        TCanvas vzor;
        vzor.NastavFarbuStetca(Qt::yellow);
        vzor.VyplnObdlznik(10, 10, 148, 52);
        vzor.NapisText(15, 15, " Myš");
        QCOMPARE(c.Obraz().copy(10, 10, 138, 42), vzor.Obraz().copy(10, 10, 138, 42));
    }

    void drawingDoesNotChangeThePosition()
    {
        TCanvas c;
        TKartickaDruh k("Výstupné", 5, 6, c, 2);
        k.NakresliKart();
        QCOMPARE(k.X, 5);
        QCOMPARE(k.Y, 6);
    }

    // A card dragged to the far ends of the coordinate range is drawn
    // (clipped away) without overflowing its edges.
    void cardAtExtremeCoordinatesDrawsNothingVisible()
    {
        TCanvas c;
        const std::int32_t kraje[][2] = {{INT32_MAX, INT32_MAX}, {INT32_MAX - 20, 10}, {10, INT32_MAX - 3},
                                         {INT32_MIN, INT32_MIN}, {INT32_MIN + 1, 10}};
        for (const auto& kraj : kraje) {
            TKartickaNazov k("Myš", kraj[0], kraj[1], c, 0);
            k.NakresliKart();
        }
        for (int x = 0; x < 800; x += 7)
            for (int y = 0; y < 500; y += 7)
                QCOMPARE(c.Pixel(x, y), Biela);
    }

    void premiestniMovesButKeepsHome()
    {
        TCanvas c;
        TKartickaNazov k("Myš", 10, 50, c, 0);
        k.Premiestni(300, 7);
        QCOMPARE(k.X, 300);
        QCOMPARE(k.Y, 7);
        QCOMPARE(k.PovX, 10);
        QCOMPARE(k.PovY, 50);
        k.Premiestni(-5, 999);
        QCOMPARE(k.X, -5);
        QCOMPARE(k.Y, 999);
        QCOMPARE(k.PovX, 10);
        QCOMPARE(k.PovY, 50);
    }

    void resetReturnsToHome()
    {
        TCanvas c;
        TKartickaNazov k("Myš", 10, 50, c, 0);
        k.Premiestni(300, 7);
        k.Reset();
        QCOMPARE(k.X, 10);
        QCOMPARE(k.Y, 50);
        // The games' layout moves the home directly.
        k.PovX = 168;
        k.Premiestni(1, 2);
        k.Reset();
        QCOMPARE(k.X, 168);
        QCOMPARE(k.Y, 50);
    }

    void kindCardHandsOutADistinctCopy()
    {
        TCanvas c;
        TKartickaDruh paleta("Vstupné", 150, 400, c, 3);
        TTahanaKarta t = paleta.DajTahatelnyObjekt();
        QVERIFY(t.Karta);
        QVERIFY(t.Vlastnena);
        QCOMPARE(t.Karta, t.Vlastnena.get());
        QVERIFY(t.Karta != &paleta);
        QVERIFY(dynamic_cast<TKartickaDruh*>(t.Karta));
        QCOMPARE(t.Karta->Cosi(), EKarta::Druh);
        QCOMPARE(t.Karta->Meno, paleta.Meno);
        QCOMPARE(t.Karta->Typ, 3);
        QCOMPARE(t.Karta->G, &c);
        QCOMPARE(t.Karta->X, 150);
        QCOMPARE(t.Karta->Y, 400);
        QCOMPARE(t.Karta->PovX, 150);
        QCOMPARE(t.Karta->PovY, 400);
    }

    // The copy starts where the palette card is now, not where its home is.
    void copyHomeIsThePaletteCardsCurrentPosition()
    {
        TCanvas c;
        TKartickaDruh paleta("Výstupné", 0, 400, c, 2);
        paleta.Premiestni(308, 410);
        TTahanaKarta t = paleta.DajTahatelnyObjekt();
        QCOMPARE(t.Karta->X, 308);
        QCOMPARE(t.Karta->Y, 410);
        QCOMPARE(t.Karta->PovX, 308);
        QCOMPARE(t.Karta->PovY, 410);
    }

    void movingTheCopyLeavesThePaletteCard()
    {
        TCanvas c;
        TKartickaDruh paleta("Vstupné", 150, 400, c, 1);
        TTahanaKarta t = paleta.DajTahatelnyObjekt();
        t.Karta->Premiestni(51, 121);
        QCOMPARE(paleta.X, 150);
        QCOMPARE(paleta.Y, 400);
        t.Karta->Reset();
        QCOMPARE(t.Karta->X, 150);
        QCOMPARE(t.Karta->Y, 400);
        QCOMPARE(paleta.X, 150);

        // Each press gives a new copy.
        TTahanaKarta druha = paleta.DajTahatelnyObjekt();
        QVERIFY(druha.Karta != t.Karta);
        QVERIFY(druha.Karta != &paleta);
    }

    void copyOfACopyIsAgainNew()
    {
        TCanvas c;
        TKartickaDruh paleta("Vstupné", 150, 400, c, 1);
        TTahanaKarta t = paleta.DajTahatelnyObjekt();
        t.Karta->Premiestni(20, 30);
        TTahanaKarta t2 = t.Karta->DajTahatelnyObjekt();
        QVERIFY(t2.Vlastnena);
        QVERIFY(t2.Karta != t.Karta);
        QCOMPARE(t2.Karta->PovX, 20);
        QCOMPARE(t2.Karta->PovY, 30);
    }

    void nameCardIsDraggedItself()
    {
        TCanvas c;
        TKartickaNazov k("Myš", 10, 50, c, 0);
        TTahanaKarta t = k.DajTahatelnyObjekt();
        QCOMPARE(t.Karta, static_cast<TKarticka*>(&k));
        QVERIFY(!t.Vlastnena);
    }

    void cosiTellsTheSortRegardlessOfText_data()
    {
        QTest::addColumn<Druh>("druh");
        QTest::addColumn<QString>("meno");
        QTest::addColumn<EKarta>("cosi");
        QTest::newRow("name card") << Druh::Nazov << "Myš" << EKarta::Nazov;
        QTest::newRow("name card named druh") << Druh::Nazov << "druh" << EKarta::Nazov;
        QTest::newRow("name card, empty text") << Druh::Nazov << "" << EKarta::Nazov;
        QTest::newRow("kind card") << Druh::Druh << "Vstupné" << EKarta::Druh;
        QTest::newRow("kind card named nazov") << Druh::Druh << "nazov" << EKarta::Druh;
        QTest::newRow("kind card, empty text") << Druh::Druh << "" << EKarta::Druh;
    }

    void cosiTellsTheSortRegardlessOfText()
    {
        QFETCH(Druh, druh);
        QFETCH(QString, meno);
        QFETCH(EKarta, cosi);
        TCanvas c;
        auto k = NovaKarta(druh, meno.toStdString(), 0, 0, c);
        QCOMPARE(k->Cosi(), cosi);
        // A copy handed out by a kind card is of its sort.
        if (TTahanaKarta t = k->DajTahatelnyObjekt(); t.Vlastnena)
            QCOMPARE(t.Karta->Cosi(), EKarta::Druh);
    }
};

QTEST_MAIN(TstKarticka)
#include "tst_karticka.moc"
