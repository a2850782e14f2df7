// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hzapoj.h"

#include "chyba.h"
#include "hra_pomocnik.h"
#include "model_obsahu.h"
#include "nahodne.h"
#include "platno.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <set>

using namespace pomocnik;

namespace {

// Nine different devices in six groups.
const std::string Zakladne = "1\nMyš\nKlávesnica\n;\n2\nMonitor\n;\n3\nTlačiareň\nSkener\n;\n4\nReproduktory\n;\n"
                             "5\nMikrofón\n;\n6\nWebkamera";

// Six different names among ten entries, most of them repeated.
const std::string SOpakovanim = "1\nMyš\nKlávesnica\nMyš\n;\n2\nTlačiareň\nMyš\nMonitor\n;\n3\nReproduktory\n"
                                "Klávesnica\nSkener\nMyš\n";

// The printer plugs into connectors 2 and 5.
const std::string DvaKonektory = "2\nTlačiareň\nMyš\n;\n5\nTlačiareň\nMonitor\n;\n1\nKlávesnica\n;\n3\nSkener\n;\n"
                                 "4\nReproduktory\nMikrofón";

// Exactly six devices, with group numbers chosen for the edit-box rules.
const std::string SestCisel = "7\nSedem\n;\n31\nTridsaťjeden\n;\n5\nPäť\n;\n0\nNula\n;\n1\nJeden\n;\n2\nDva";

// Entry i names the connector numbered i + 1. The leading blanks belong to the name, three of them
// before VGA, and are compared as they stand.
const std::array<std::string, 6> Konektory = {" USB", " HDMI", "   VGA", " RJ-45", " PS/2", " Audio"};

// One game with the surface it draws on and the answers given to it. The surface is declared
// before the game, so it is built first and destroyed last, and the game never outlives the canvas
// it was given. Only the folder's path is taken here. The files are read at the first start, so a
// test may still change them after the table is made.
struct TStol {
    explicit TStol(const TDocasnyObsah& obsah) : priecinok(obsah.Priecinok()) {}

    std::filesystem::path priecinok;
    TCanvas c;
    std::unique_ptr<THzapoj> hra;
    // These are not cleared by a new start. A test that deals several rounds on one table carries
    // its old texts and choice along until it overwrites them.
    TOdpovede odpovede;  // what the pupil typed and chose

    // As the window starts the game: start, then ask. The game is read from
    // its files once and dealt again at every start.
    void Spusti(std::uint32_t seed)
    {
        // A game already in place is kept, which lets a test build it itself and set it up before
        // the first start.
        if (!hra)
            hra = std::make_unique<THzapoj>(c, NacitajHru2(priecinok));
        // Seeding after the possible loading means the deal and the question below draw from the
        // start of this seed's sequence, whether or not the game was built in this call.
        Randomize(seed);
        hra->SpustiHru();
        // Cards first, question second: both draw from the same generator, so swapping the two
        // calls would shift the numbers and break the rounds expected of fixed seeds.
        hra->NastavOtazku();
    }

    // Drops the result of the round. A test that needs the score calls KoniecHry itself.
    void Potvrd() { hra->KoniecHry(odpovede); }

    // Searches only the six shown cards and returns the first match, or -1 when the device was
    // dealt past the sixth place. Callers must check for -1 before using the result as an index.
    int Pozicia(const std::string& meno) const
    {
        for (std::size_t i = 0; i < 6; ++i)
            if (hra->PoleNazvov()[i]->Meno == meno)
                return static_cast<int>(i);
        return -1;
    }

    // A device's mark has its corner 100 pixels right of the card's left edge and level with its
    // top, so the place is worked out from where the card lies now.
    QRgb ZnackaZariadenia(std::size_t i) const
    {
        const TKarticka& k = *hra->PoleNazvov()[i];
        return StredZnacky(c, k.X + 100, k.Y);
    }

    QRgb ZnackaOtazky() const { return StredZnacky(c, 650, 400); }
};

// Even indexes go to the left column and odd ones to the right, so cards 0, 2 and 4 start at x 450
// and cards 1, 3 and 5 at x 620.
int XMriezky(int i) { return i % 2 == 0 ? 450 : 620; }
// The integer division puts two neighbours in one row: cards 4 and 5 both give 40 + 100 * 2 = 240.
int YMriezky(int i) { return 40 + 100 * (i / 2); }

// Copies the cards' addresses in their present order. Comparing addresses tells apart two cards of
// the same name and number, which comparing their contents could not. The game still owns the
// cards, so the list must not be used after the game is gone.
std::vector<TKarticka*> Karty(const THzapoj& hra)
{
    std::vector<TKarticka*> karty;
    for (const auto& k : hra.PoleNazvov())
        karty.push_back(k.get());
    return karty;
}

// A set keeps one copy of each name, so any repeat among the first six leaves it smaller than 6.
// The list must hold at least six cards.
bool SestRoznych(const std::vector<TKarticka*>& karty)
{
    std::set<std::string> mena;
    for (std::size_t i = 0; i < 6; ++i)
        mena.insert(karty[i]->Meno);
    return mena.size() == 6;
}

}  // namespace

// Qt Test runs each private slot as a test of its own. A slot whose name ends in _data is not a
// test: it fills the table for the slot it is named after, which then runs once for each row and
// reads its columns with QFETCH. The column names in both must therefore match.
class TstHra2 : public QObject {
    Q_OBJECT
private slots:
    void loadsConnectorsAndDevices()
    {
        TDocasnyObsah obsah;
        ObsahHry2(obsah, DvaKonektory);
        TCanvas c;
        // The game is built but not started, so the cards are still in the order of the file.
        THzapoj hra(c, NacitajHru2(obsah.Priecinok()));
        for (std::size_t i = 0; i < 6; ++i) {
            // A failed check leaves the test at once, so the pointer is known to be set before the
            // next lines follow it.
            QVERIFY(hra.PoleKablov()[i]);
            QCOMPARE(hra.PoleKablov()[i]->Meno, Konektory[i]);
            QCOMPARE(hra.PoleKablov()[i]->Typ, static_cast<int>(i) + 1);
        }
        // One pair for each entry, not for each device: the printer appears twice, with 2 and with
        // 5. The groups stand in the order of the file, 2, 5, 1, 3, 4, and are not sorted by
        // number.
        const std::vector<std::pair<std::string, int>> ocakavane = {
            {"Tlačiareň", 2}, {"Myš", 2}, {"Tlačiareň", 5}, {"Monitor", 5},
            {"Klávesnica", 1}, {"Skener", 3}, {"Reproduktory", 4}, {"Mikrofón", 4}};
        // The sizes are compared first, so that the loop cannot run past the end of a shorter
        // list.
        QCOMPARE(hra.PoleNazvov().size(), ocakavane.size());
        for (std::size_t i = 0; i < ocakavane.size(); ++i) {
            QCOMPARE(hra.PoleNazvov()[i]->Meno, ocakavane[i].first);
            QCOMPARE(hra.PoleNazvov()[i]->Typ, ocakavane[i].second);
            QCOMPARE(hra.PoleNazvov()[i]->Cosi(), EKarta::Nazov);
        }
        // Before a round both are 0, but the two zeros differ: the question is an index from 0,
        // while the answer is the chosen item plus 1, so 0 there means nothing chosen.
        QCOMPARE(hra.Otazka(), 0);
        QCOMPARE(hra.Odpoved(), 0);
    }

    void gridLayoutAndDrawing()
    {
        TDocasnyObsah obsah;
        ObsahHry2(obsah, Zakladne);
        TStol s(obsah);
        s.Spusti(4);
        for (int i = 0; i < 6; ++i) {
            const TKarticka& k = *s.hra->PoleNazvov()[static_cast<std::size_t>(i)];
            QCOMPARE(k.X, XMriezky(i));
            QCOMPARE(k.Y, YMriezky(i));
            // The four pixels fix the card's size at 138 by 42. Offsets 137 and 41 are the last
            // ones inside it, and 138 and 42 already show the computer picture.
            QCOMPARE(s.c.Pixel(k.X, k.Y), Azurova);
            QCOMPARE(s.c.Pixel(k.X + 137, k.Y + 41), Azurova);
            QCOMPARE(s.c.Pixel(k.X + 138, k.Y), FarbaPc);
            QCOMPARE(s.c.Pixel(k.X, k.Y + 42), FarbaPc);
        }
        // Homes are never laid out; the cards past the sixth are not drawn.
        for (const auto& k : s.hra->PoleNazvov()) {
            QCOMPARE(k->PovX, 100);
            QCOMPARE(k->PovY, 100);
        }
        // The content has nine devices, so three cards lie past the sixth and must keep the
        // position 100, 100 that they have without a layout.
        for (std::size_t i = 6; i < s.hra->PoleNazvov().size(); ++i) {
            QCOMPARE(s.hra->PoleNazvov()[i]->X, 100);
            QCOMPARE(s.hra->PoleNazvov()[i]->Y, 100);
        }
        // A card drawn by mistake at its untouched position 100, 100 would cover this pixel.
        QCOMPARE(s.c.Pixel(101, 101), FarbaPc);
        QCOMPARE(s.c.Pixel(0, 0), FarbaPc);
        QCOMPARE(s.c.Pixel(799, 499), FarbaPc);
    }

    // A long device name is fitted to its card: between the two columns of
    // cards the computer picture shows.
    void longNamesStayOnTheirCards()
    {
        TDocasnyObsah obsah;
        // Exactly six devices, so every one of these names is on show whatever the deal, and each
        // has to fit whichever card it lands on.
        ObsahHry2(obsah, "1\nMultifunkčné zariadenie (tlačiareň, skener)\nGrafický tablet s perom\n;\n"
                         "2\nNajneobhospodarovávateľnejšievyzerajúce\n;\n3\nBezdrôtová klávesnica s touchpadom\n;\n"
                         "4\nReproduktory s dlhým názvom zariadenia\n;\n5\nMikrofón\n");
        TStol s(obsah);
        s.Spusti(4);
        // The gap between the columns runs from 450 + 138 = 588 to 619. Every pixel of it is
        // checked beside each left card, because overflowing text could leave a mark at any
        // height.
        for (int i = 0; i < 6; i += 2)
            for (int x = XMriezky(i) + 138; x < XMriezky(i + 1); ++x)
                for (int y = YMriezky(i); y < YMriezky(i) + 42; ++y)
                    QCOMPARE(s.c.Pixel(x, y), FarbaPc);
        // Right of the second column one line of pixels is enough, x = 620 + 138 = 758, as text
        // running over the edge would have to cross it.
        for (int i = 1; i < 6; i += 2)
            for (int y = YMriezky(i); y < YMriezky(i) + 42; ++y)
                QCOMPARE(s.c.Pixel(XMriezky(i) + 138, y), FarbaPc);
    }

    void smallComputerPictureLeavesTheRestWhite()
    {
        TDocasnyObsah obsah;
        ObsahHry2(obsah, Zakladne);
        // Replaces the full-sized picture with one of 300 by 200, and must come before the game
        // reads its files.
        obsah.Obrazok("pc.png", 300, 200, QColor::fromRgb(FarbaPc));
        TCanvas c;
        // The surface is blackened first, so that white found later can only have been painted by
        // the start of the game and not left from a new canvas.
        c.NastavFarbuStetca(Qt::black);
        c.VyplnObdlznik(0, 0, 800, 500);
        THzapoj hra(c, NacitajHru2(obsah.Priecinok()));
        Randomize(1);
        hra.SpustiHru();
        // Pixel 299, 199 is the last one of the small picture. The next check lies just right of
        // it, at x 300, and the last in the far corner of the surface.
        QCOMPARE(c.Pixel(299, 199), FarbaPc);
        QCOMPARE(c.Pixel(300, 100), Biela);
        QCOMPARE(c.Pixel(799, 499), Biela);
    }

    // Fixed seeds deal fixed cards and ask a fixed question: a change in the
    // dealing shows here. The list is full of repeats, so every one of these
    // seeds has repeats replaced after the swaps.
    void fixedSeedsDealFixedCards_data()
    {
        // A shown card is written as name and group number, since the name alone would not tell
        // which entry was dealt: the mouse is listed under 1, 2 and 3. The question is an index
        // from 0, so 5 means the connector numbered 6.
        QTest::addColumn<std::uint32_t>("seed");
        QTest::addColumn<QStringList>("zobrazene");
        QTest::addColumn<int>("otazka");
        QTest::newRow("seed 0") << 0u << QStringList{"Myš|1", "Reproduktory|3", "Skener|3", "Klávesnica|1", "Tlačiareň|2", "Monitor|2"} << 5;
        QTest::newRow("seed 2") << 2u << QStringList{"Myš|3", "Klávesnica|1", "Skener|3", "Reproduktory|3", "Tlačiareň|2", "Monitor|2"} << 4;
        QTest::newRow("seed 5489") << 5489u << QStringList{"Myš|2", "Klávesnica|1", "Reproduktory|3", "Skener|3", "Tlačiareň|2", "Monitor|2"} << 5;
        QTest::newRow("seed 987654321") << 987654321u << QStringList{"Myš|1", "Tlačiareň|2", "Reproduktory|3", "Klávesnica|1", "Skener|3", "Monitor|2"} << 4;
    }

    void fixedSeedsDealFixedCards()
    {
        QFETCH(std::uint32_t, seed);
        QFETCH(QStringList, zobrazene);
        QFETCH(int, otazka);
        TDocasnyObsah obsah;
        ObsahHry2(obsah, SOpakovanim);
        // A new table for each row: the expected cards are those of the first deal after loading,
        // and an earlier round would change the order the deal starts from.
        TStol s(obsah);
        s.Spusti(seed);
        QStringList mena;
        for (std::size_t i = 0; i < 6; ++i)
            mena << QString::fromStdString(s.hra->PoleNazvov()[i]->Meno) + "|" +
                        QString::number(s.hra->PoleNazvov()[i]->Typ);
        QCOMPARE(mena, zobrazene);
        QCOMPARE(s.hra->Otazka(), otazka);
    }

    // Many seeds over a list full of repeats, dealt again and again: the six
    // shown names are always different, and no card is lost or doubled.
    void shownNamesAreDistinctAndNoCardIsLost()
    {
        TDocasnyObsah obsah;
        ObsahHry2(obsah, SOpakovanim);
        TCanvas c;
        THzapoj hra(c, NacitajHru2(obsah.Priecinok()));
        // The addresses are taken once, before the first deal, and one game goes through all 201
        // rounds. A card lost or doubled in any round would still be missed in the later ones.
        const auto povodne = Karty(hra);
        for (std::uint32_t seed = 0; seed <= 200; ++seed) {
            Randomize(seed);
            hra.SpustiHru();
            const auto teraz = Karty(hra);
            QVERIFY2(SestRoznych(teraz), qPrintable(QString("seed %1").arg(seed)));
            // With both ends given for both lists, a difference in length fails too, not only a
            // difference in the cards.
            QVERIFY(std::is_permutation(teraz.begin(), teraz.end(), povodne.begin(), povodne.end()));
        }
    }

    // Of a repeated pair the later card goes: the first card always stays.
    void replacingRepeatsKeepsTheFirstCard()
    {
        TDocasnyObsah obsah;
        ObsahHry2(obsah, SOpakovanim);
        for (std::uint32_t seed = 0; seed <= 50; ++seed) {
            TCanvas c;
            // A new game for each seed, so that every pass starts from the order of the file and
            // only the replacing differs.
            THzapoj hra(c, NacitajHru2(obsah.Priecinok()));
            const auto povodne = Karty(hra);
            // Checks that there is something to replace. The file's first six are mouse, keyboard,
            // mouse, printer, mouse and monitor, only four different names.
            QVERIFY(!SestRoznych(povodne));
            Randomize(seed);
            // Called directly, without a start, so no swaps come before it and the effect of the
            // replacing is seen alone.
            hra.NahradOpakujuce();
            const auto teraz = Karty(hra);
            // Compares addresses. The third entry is also a mouse under 1, so comparing name and
            // number would not notice if the two had changed places.
            QCOMPARE(teraz[0], povodne[0]);
            QVERIFY2(SestRoznych(teraz), qPrintable(QString("seed %1").arg(seed)));
            QVERIFY(std::is_permutation(teraz.begin(), teraz.end(), povodne.begin(), povodne.end()));
        }
    }

    // Six different names first: nothing changes and no random number is drawn.
    void nahradOpakujuceLeavesDistinctSixAlone()
    {
        TDocasnyObsah obsah;
        // The repeated A and B come seventh and eighth. A repeat outside the first six is no
        // reason to replace anything.
        ObsahHry2(obsah, "1\nA\nB\nC\n;\n2\nD\nE\nF\nA\nB\n");
        TCanvas c;
        THzapoj hra(c, NacitajHru2(obsah.Priecinok()));
        const auto pred = Karty(hra);
        QVERIFY(SestRoznych(pred));
        Randomize(3);
        hra.NahradOpakujuce();
        QVERIFY(Karty(hra) == pred);
        // The next number after the call must equal the first one after the same seed. Had the
        // call drawn even once, this would be the second number of the sequence. The wide range
        // makes a chance match unlikely.
        const std::int32_t dalsie = Random(1000000);
        Randomize(3);
        QCOMPARE(dalsie, Random(1000000));
    }

    // The connector's name keeps the blanks that separated it from its number.
    void questionNamesAConnector()
    {
        TDocasnyObsah obsah;
        ObsahHry2(obsah, Zakladne);
        std::set<int> otazky;
        TStol s(obsah);
        for (std::uint32_t seed = 0; seed < 60; ++seed) {
            s.Spusti(seed);
            const int o = s.hra->Otazka();
            // The range is checked before the question is used as an index into the names below.
            QVERIFY(o >= 0 && o < 6);
            otazky.insert(o);
            QCOMPARE(s.hra->TextOtazky(), "\"" + Konektory[static_cast<std::size_t>(o)] + "\" má na obrázku číslo:");
        }
        // All six connectors must turn up within the 60 seeds, so a question that could never be
        // asked would fail here.
        QCOMPARE(otazky.size(), std::size_t{6});
    }

    // A round set beforehand shows the content's first six devices in its
    // order and asks the chosen question, whatever the seed; a repeated name
    // among the six is still replaced, and a question past the connectors is
    // drawn at random. Set back to none, rounds are random again.
    void fixedRoundShowsTheFirstSixAndTheChosenQuestion_data()
    {
        // The rows cover the valid ends 0 and 5 and the first values outside them, -1 and 6. The
        // expected cards are the same for every question on the same content, as the question must
        // not affect the deal.
        QTest::addColumn<QString>("hra3");
        QTest::addColumn<int>("otazka");
        QTest::addColumn<QStringList>("zobrazene");  // empty: six different, the first card first
        QTest::newRow("nine devices, question 3")
            << QString::fromStdString(Zakladne) << 3
            << QStringList{"Myš|1", "Klávesnica|1", "Monitor|2", "Tlačiareň|3", "Skener|3", "Reproduktory|4"};
        QTest::newRow("question 0") << QString::fromStdString(Zakladne) << 0
                                    << QStringList{"Myš|1", "Klávesnica|1", "Monitor|2", "Tlačiareň|3", "Skener|3",
                                                   "Reproduktory|4"};
        QTest::newRow("question 5, the last") << QString::fromStdString(Zakladne) << 5
                                              << QStringList{"Myš|1", "Klávesnica|1", "Monitor|2", "Tlačiareň|3",
                                                             "Skener|3", "Reproduktory|4"};
        // Here the first six hold repeats and the cards that replace them are not fixed, so the
        // empty list asks only for six different names with the first card in its place.
        QTest::newRow("repeats among the first six") << QString::fromStdString(SOpakovanim) << 2 << QStringList{};
        QTest::newRow("question past the connectors") << QString::fromStdString(Zakladne) << 6
                                                      << QStringList{"Myš|1", "Klávesnica|1", "Monitor|2",
                                                                     "Tlačiareň|3", "Skener|3", "Reproduktory|4"};
        QTest::newRow("negative question") << QString::fromStdString(Zakladne) << -1
                                           << QStringList{"Myš|1", "Klávesnica|1", "Monitor|2", "Tlačiareň|3",
                                                          "Skener|3", "Reproduktory|4"};
    }

    void fixedRoundShowsTheFirstSixAndTheChosenQuestion()
    {
        QFETCH(QString, hra3);
        QFETCH(int, otazka);
        QFETCH(QStringList, zobrazene);
        TDocasnyObsah obsah;
        ObsahHry2(obsah, hra3.toStdString());
        TStol s(obsah);
        // The game is built by hand because the fixed round has to be set before the first start.
        // Spusti finds the game in place and does not replace it.
        s.hra = std::make_unique<THzapoj>(s.c, NacitajHru2(obsah.Priecinok()));
        s.hra->NastavPevneKolo(TPevneKoloHry2{otazka});
        // The same limits as the connector indexes. They decide below whether the question must be
        // the chosen one or must vary.
        const bool platna = otazka >= 0 && otazka < 6;
        std::set<int> otazky;
        for (std::uint32_t seed = 0; seed < 40; ++seed) {
            s.Spusti(seed);
            QStringList mena;
            for (std::size_t i = 0; i < 6; ++i)
                mena << QString::fromStdString(s.hra->PoleNazvov()[i]->Meno) + "|" +
                            QString::number(s.hra->PoleNazvov()[i]->Typ);
            if (zobrazene.isEmpty()) {
                QVERIFY(SestRoznych(Karty(*s.hra)));
                QCOMPARE(mena.front(), QStringLiteral("Myš|1"));
            } else {
                QCOMPARE(mena, zobrazene);
            }
            // A fixed round has to lay out its cards on the same grid as a random one.
            for (std::size_t i = 0; i < 6; ++i) {
                QCOMPARE(s.hra->PoleNazvov()[i]->X, XMriezky(static_cast<int>(i)));
                QCOMPARE(s.hra->PoleNazvov()[i]->Y, YMriezky(static_cast<int>(i)));
            }
            if (platna)
                QCOMPARE(s.hra->Otazka(), otazka);
            otazky.insert(s.hra->Otazka());
        }
        // An unusable question must be drawn at random, so 40 seeds have to give more than one. A
        // game that fell back to one fixed connector would fail.
        if (!platna)
            QVERIFY(otazky.size() > 1);

        // The same game goes on, so this also shows that the rounds played before leave nothing
        // fixed behind: with other seeds the first card has to change again.
        s.hra->NastavPevneKolo(std::nullopt);
        std::set<std::string> prve;
        for (std::uint32_t seed = 0; seed < 40; ++seed) {
            s.Spusti(seed);
            prve.insert(s.hra->PoleNazvov()[0]->Meno);
        }
        QVERIFY(prve.size() > 1);
    }

    // The question about a connector is the same text the game asks.
    void questionTextOfAConnectorName()
    {
        TDocasnyObsah obsah;
        ObsahHry2(obsah, Zakladne);
        TStol s(obsah);
        for (std::uint32_t seed = 0; seed < 30; ++seed) {
            s.Spusti(seed);
            // The text made from a name alone, without a game, is compared with the one the
            // running game gives for its own question.
            QCOMPARE(THzapoj::TextOtazky(Konektory[static_cast<std::size_t>(s.hra->Otazka())]), s.hra->TextOtazky());
        }
    }

    void questionTextHasTheExactBytes()
    {
        TDocasnyObsah obsah;
        // All six connectors have the same name, so the expected text does not depend on which one
        // the seed asks about.
        ObsahHry2(obsah, Zakladne, "1 A\n2 A\n3 A\n4 A\n5 A\n6 A");
        TStol s(obsah);
        s.Spusti(1);
        // The accented letters are spelled as their UTF-8 bytes, for example C4 8D for č, so the
        // check does not depend on how this source is encoded.
        QCOMPARE(s.hra->TextOtazky(), std::string("\" A\" m\xC3\xA1 na obr\xC3\xA1zku \xC4\x8D\xC3\xADslo:"));
    }

    // A device listed under connectors 2 and 5 accepts both numbers,
    // whichever of its entries is among the six shown.
    void deviceUnderTwoConnectorsAcceptsEither_data()
    {
        // The text is the number typed for the printer. Under either of its connectors the same
        // four rows must give the same marks.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("spravne");
        QTest::newRow("2") << "2" << true;
        QTest::newRow("5") << "5" << true;
        QTest::newRow("3") << "3" << false;
        QTest::newRow("empty") << "" << false;
    }

    void deviceUnderTwoConnectorsAcceptsEither()
    {
        QFETCH(QString, text);
        QFETCH(bool, spravne);
        TDocasnyObsah obsah;
        ObsahHry2(obsah, DvaKonektory);
        std::set<int> zobrazene;
        TStol s(obsah);
        for (std::uint32_t seed = 0; seed < 120; ++seed) {
            s.Spusti(seed);
            const int p = s.Pozicia("Tlačiareň");
            // Eight entries are dealt and six shown, so in some rounds neither printer entry is
            // visible. Such a round has nothing to check and is passed over.
            if (p < 0)
                continue;
            const int typ = s.hra->PoleNazvov()[static_cast<std::size_t>(p)]->Typ;
            zobrazene.insert(typ);
            // Asks for the number of the printer's other entry: shown with 2 it looks for 5 and
            // the other way round. That entry lies past the sixth place, as the shown names never
            // repeat.
            QCOMPARE(s.hra->HladajDalsiTyp("Tlačiareň", typ == 2 ? 5 : 2), true);
            QCOMPARE(s.hra->HladajDalsiTyp("Tlačiareň", typ), false);  // the shown entry is not searched
            s.odpovede.Texty[static_cast<std::size_t>(p)] = text.toStdString();
            s.Potvrd();
            QVERIFY2(s.ZnackaZariadenia(static_cast<std::size_t>(p)) == (spravne ? FarbaOk : FarbaZle),
                     qPrintable(QString("seed %1, shown with %2").arg(seed).arg(typ)));
        }
        // Both entries must have been shown at some point, otherwise accepting either number would
        // have been tested from one side only.
        QCOMPARE(zobrazene, (std::set<int>{2, 5}));
    }

    // The number in an edit box: leading blanks and tabs skipped, then one
    // number with an optional base prefix; anything else counts as 0.
    void editTextIsReadAsANumber_data()
    {
        // A wrong mark alone does not tell what number was read. Several texts therefore come
        // twice: "5 " is wrong for the device in group 5 and right for the one in group 0, which
        // proves it was read as 0.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("typ");  // the group of the device it is typed for
        QTest::addColumn<bool>("spravne");
        QTest::newRow("plain") << "7" << 7 << true;
        QTest::newRow("leading zeros") << "007" << 7 << true;
        // Hexadecimal 1F is 1 * 16 + 15 = 31, the group of one of the devices.
        QTest::newRow("dollar hex") << "$1F" << 31 << true;
        QTest::newRow("0x hex") << "0x1F" << 31 << true;
        QTest::newRow("binary") << "%111" << 7 << true;
        QTest::newRow("octal") << "&7" << 7 << true;
        QTest::newRow("plus sign") << "+5" << 5 << true;
        QTest::newRow("minus sign") << "-5" << 5 << false;
        QTest::newRow("leading blank") << " 5" << 5 << true;
        QTest::newRow("leading tab") << "\t5" << 5 << true;
        QTest::newRow("trailing blank") << "5 " << 5 << false;
        QTest::newRow("trailing blank counts as 0") << "5 " << 0 << true;
        QTest::newRow("empty") << "" << 5 << false;
        QTest::newRow("empty counts as 0") << "" << 0 << true;
        QTest::newRow("blanks only count as 0") << "   " << 0 << true;
        QTest::newRow("letters") << "abc" << 5 << false;
        QTest::newRow("letters count as 0") << "abc" << 0 << true;
        QTest::newRow("digits then letters") << "5abc" << 5 << false;
        QTest::newRow("wrong number") << "6" << 5 << false;
        // This is 2 to the power of 31, one more than a signed 32-bit number can hold.
        QTest::newRow("out of range counts as 0") << "2147483648" << 0 << true;
        // The text is 301 bytes long. Leading blanks are otherwise skipped, so only its length can
        // turn this 7 into 0.
        QTest::newRow("over 255 bytes counts as 0") << QString(300, ' ') + "7" << 0 << true;
        QTest::newRow("over 255 bytes is not 7") << QString(300, ' ') + "7" << 7 << false;
    }

    void editTextIsReadAsANumber()
    {
        QFETCH(QString, text);
        QFETCH(int, typ);
        QFETCH(bool, spravne);
        TDocasnyObsah obsah;
        // Six devices in six different groups: all are shown in every deal, and each group number
        // in the rows belongs to exactly one card.
        ObsahHry2(obsah, SestCisel);
        TStol s(obsah);
        s.Spusti(9);
        int p = -1;
        for (std::size_t i = 0; i < 6; ++i) {
            // A filler that is no device's group. The marks of the other cards are not looked at.
            s.odpovede.Texty[i] = "999";
            if (s.hra->PoleNazvov()[i]->Typ == typ)
                p = static_cast<int>(i);
        }
        // Guards the index used below: a row with a group number missing from the content fails
        // here.
        QVERIFY(p >= 0);
        s.odpovede.Texty[static_cast<std::size_t>(p)] = text.toStdString();
        s.Potvrd();
        const QRgb znacka = spravne ? FarbaOk : FarbaZle;
        QCOMPARE(s.ZnackaZariadenia(static_cast<std::size_t>(p)), znacka);
        // The mark's corner is at (card x + 100, card y).
        const TKarticka& k = *s.hra->PoleNazvov()[static_cast<std::size_t>(p)];
        QCOMPARE(s.c.Pixel(k.X + 100, k.Y), znacka);
        // The pixels just left of the mark, 20 to its right and 20 below its corner still show the
        // card, so the mark is no larger than 20 by 20.
        QCOMPARE(s.c.Pixel(k.X + 99, k.Y), Azurova);
        QCOMPARE(s.c.Pixel(k.X + 120, k.Y), Azurova);
        QCOMPARE(s.c.Pixel(k.X + 100, k.Y + 20), Azurova);
    }

    void questionMarkFollowsTheRadio_data()
    {
        QTest::addColumn<int>("posun");  // item index - Otazka; 100 for no selection
        QTest::addColumn<bool>("spravne");
        QTest::newRow("matching item") << 0 << true;
        QTest::newRow("next item") << 1 << false;
        QTest::newRow("previous item") << -1 << false;
        QTest::newRow("no selection") << 100 << false;
    }

    void questionMarkFollowsTheRadio()
    {
        QFETCH(int, posun);
        QFETCH(bool, spravne);
        TDocasnyObsah obsah;
        ObsahHry2(obsah, Zakladne);
        TStol s(obsah);
        for (std::uint32_t seed = 0; seed < 30; ++seed) {
            s.Spusti(seed);
            const int o = s.hra->Otazka();
            // Adding 6 before the remainder keeps the index from going below 0: for question 0 the
            // previous item is (0 - 1 + 6) % 6 = 5. For question 5 the next item wraps round to 0.
            // No selection is passed on as -1.
            s.odpovede.VybranaPolozka = posun == 100 ? -1 : (o + posun + 6) % 6;
            s.Potvrd();
            // The stored answer is the item counted from 1, so the -1 of no selection becomes 0.
            QCOMPARE(s.hra->Odpoved(), s.odpovede.VybranaPolozka + 1);
            QVERIFY2(s.ZnackaOtazky() == (spravne ? FarbaOk : FarbaZle),
                     qPrintable(QString("seed %1, question %2, item %3").arg(seed).arg(o).arg(s.odpovede.VybranaPolozka)));
            QCOMPARE(s.c.Pixel(650, 400), spravne ? FarbaOk : FarbaZle);
            // One pixel to the left and one above still show the picture, which puts the mark's
            // corner exactly at 650, 400.
            QCOMPARE(s.c.Pixel(649, 400), FarbaPc);
            QCOMPARE(s.c.Pixel(650, 399), FarbaPc);
        }
    }

    // Each confirmation reads the boxes and the radio as they are now.
    void confirmingAgainUsesCurrentAnswers()
    {
        TDocasnyObsah obsah;
        ObsahHry2(obsah, Zakladne);
        TStol s(obsah);
        s.Spusti(17);
        // Nothing has been filled in yet. An empty box counts as 0 and the groups here run from 1
        // to 6, so no device can be right by chance.
        s.Potvrd();
        for (std::size_t i = 0; i < 6; ++i)
            QCOMPARE(s.ZnackaZariadenia(i), FarbaZle);
        QCOMPARE(s.ZnackaOtazky(), FarbaZle);

        for (std::size_t i = 0; i < 6; ++i)
            s.odpovede.Texty[i] = std::to_string(s.hra->PoleNazvov()[i]->Typ);
        s.odpovede.VybranaPolozka = s.hra->Otazka();
        s.Potvrd();
        for (std::size_t i = 0; i < 6; ++i)
            QCOMPARE(s.ZnackaZariadenia(i), FarbaOk);
        QCOMPARE(s.ZnackaOtazky(), FarbaOk);

        // Spoils one device and the question only. Card 2 is checked as well, to show that its
        // right answer still counts.
        s.odpovede.Texty[3] = "x";
        s.odpovede.VybranaPolozka = -1;
        s.Potvrd();
        QCOMPARE(s.ZnackaZariadenia(3), FarbaZle);
        QCOMPARE(s.ZnackaZariadenia(2), FarbaOk);
        QCOMPARE(s.ZnackaOtazky(), FarbaZle);
        QCOMPARE(s.hra->Odpoved(), 0);
    }

    // Each "Potvrď" redraws the scene first: a corrected answer shows only
    // its new mark, not the new one over the old. The right mark here is
    // smaller than the wrong one, so an old mark would show round it.
    void confirmShowsOnlyTheMarksOfTheCurrentAnswers()
    {
        TDocasnyObsah obsah;
        ObsahHry2(obsah, Zakladne);
        // Must be replaced before the table first starts, because the pictures are read along with
        // the game.
        obsah.Obrazok("ok.png", 10, 10, QColor::fromRgb(FarbaOk));
        TStol s(obsah);
        s.Spusti(17);
        s.Potvrd();
        for (std::size_t i = 0; i < 6; ++i)
            QCOMPARE(s.ZnackaZariadenia(i), FarbaZle);
        // Something drawn over the scene meanwhile goes too.
        s.c.NastavFarbuStetca(Qt::black);
        // Covers the pixel 5, 5, which is checked again after the second confirmation.
        s.c.VyplnObdlznik(0, 0, 40, 30);

        for (std::size_t i = 0; i < 6; ++i)
            s.odpovede.Texty[i] = std::to_string(s.hra->PoleNazvov()[i]->Typ);
        s.odpovede.VybranaPolozka = s.hra->Otazka();
        s.Potvrd();
        for (std::size_t i = 0; i < 6; ++i) {
            const TKarticka& k = *s.hra->PoleNazvov()[i];
            // Offset 5 lies inside the 10 by 10 right mark and offset 15 outside it, where a
            // larger wrong mark left from before would still be seen. The question's mark is
            // checked at the same two offsets from 650, 400.
            QCOMPARE(s.c.Pixel(k.X + 105, k.Y + 5), FarbaOk);
            QCOMPARE(s.c.Pixel(k.X + 115, k.Y + 15), Azurova);  // no wrong mark under it
        }
        QCOMPARE(s.c.Pixel(655, 405), FarbaOk);
        QCOMPARE(s.c.Pixel(665, 415), FarbaPc);
        QCOMPARE(s.c.Pixel(5, 5), FarbaPc);
        QVERIFY(s.hra->Ohodnotene());
    }

    // Six devices and the question: seven answers, each right or not.
    void confirmCountsTheRightAnswersOfSeven_data()
    {
        QTest::addColumn<int>("spravnychZariadeni");
        QTest::addColumn<bool>("otazka");
        QTest::newRow("none") << 0 << false;
        QTest::newRow("the question only") << 0 << true;
        QTest::newRow("two devices") << 2 << false;
        QTest::newRow("four devices and the question") << 4 << true;
        QTest::newRow("all") << 6 << true;
    }

    void confirmCountsTheRightAnswersOfSeven()
    {
        QFETCH(int, spravnychZariadeni);
        QFETCH(bool, otazka);
        TDocasnyObsah obsah;
        ObsahHry2(obsah, Zakladne);
        TStol s(obsah);
        s.Spusti(5);
        for (std::size_t i = 0; i < 6; ++i) {
            const int typ = s.hra->PoleNazvov()[i]->Typ;
            // The first few devices get their own number, the rest their number plus 10. That
            // gives 11 to 16, which are nobody's groups, so these answers are wrong for certain.
            s.odpovede.Texty[i] = std::to_string(static_cast<int>(i) < spravnychZariadeni ? typ : typ + 10);
        }
        // The item after the right one, wrapping from 5 to 0, so the wrong choice is still a real
        // item and not a missing one.
        s.odpovede.VybranaPolozka = otazka ? s.hra->Otazka() : (s.hra->Otazka() + 1) % 6;
        // Four right devices and the question give 5 of 7, for example. The total stays 7 however
        // many answers are right.
        QCOMPARE(s.hra->KoniecHry(s.odpovede), (TVysledok{spravnychZariadeni + (otazka ? 1 : 0), 7}));
    }

    // Evaluating judges each answer and draws nothing; drawing the marks of
    // that evaluation, after a redraw, gives the very surface "Potvrď"
    // gives. Two tables dealt alike: one confirmed, one taken step by step.
    void evaluationDrawsNothingAndTheMarksAreDrawnApart()
    {
        TDocasnyObsah obsah;
        ObsahHry2(obsah, Zakladne);
        TStol potvrdeny(obsah);
        TStol poKrokoch(obsah);
        // Each table has its own game but the same content, seed and answers, so any difference
        // found later comes from the way the round was evaluated.
        for (TStol* s : {&potvrdeny, &poKrokoch}) {
            s->Spusti(5);
            for (std::size_t i = 0; i < 6; ++i) {
                const int typ = s->hra->PoleNazvov()[i]->Typ;
                // Makes the cards with index 1 and 4 wrong and leaves the other four right.
                s->odpovede.Texty[i] = std::to_string(i % 3 == 1 ? typ + 10 : typ);
            }
            s->odpovede.VybranaPolozka = s->hra->Otazka();
        }
        // A deep copy, so that later painting on the surface cannot change the picture it is
        // compared with.
        const QImage pred = poKrokoch.c.Obraz().copy();

        const THodnotenieHry2 hodnotenie = poKrokoch.hra->Ohodnot(poKrokoch.odpovede);
        QCOMPARE(poKrokoch.c.Obraz(), pred);
        // Judging the answers does not mark the round as evaluated. That changes only once the
        // marks are drawn, as checked below.
        QVERIFY(!poKrokoch.hra->Ohodnotene());
        QCOMPARE(hodnotenie.Zariadenia, (std::array<bool, 6>{true, false, true, true, false, true}));
        QVERIFY(hodnotenie.Otazka);
        // Four right devices and the right question make 5 of 7.
        QCOMPARE(hodnotenie.Vysledok(), (TVysledok{5, 7}));

        const auto vysledok = potvrdeny.hra->KoniecHry(potvrdeny.odpovede);
        QCOMPARE(vysledok, hodnotenie.Vysledok());
        // The order matters: the scene covers the whole surface, so drawn after the marks it would
        // hide them.
        poKrokoch.hra->Nakresli();
        poKrokoch.hra->NakresliZnacky(hodnotenie);
        QVERIFY(poKrokoch.hra->Ohodnotene());
        QCOMPARE(poKrokoch.hra->Hodnotenie(), hodnotenie);
        QCOMPARE(potvrdeny.hra->Hodnotenie(), hodnotenie);
        QCOMPARE(poKrokoch.c.Obraz(), potvrdeny.c.Obraz());
        QCOMPARE(poKrokoch.hra->Popis(), potvrdeny.hra->Popis());
        QCOMPARE(poKrokoch.ZnackaZariadenia(1), FarbaZle);
        QCOMPARE(poKrokoch.ZnackaZariadenia(2), FarbaOk);
        QCOMPARE(poKrokoch.ZnackaOtazky(), FarbaOk);
    }

    // What a screen reader reads: the six devices in their order and the
    // question; after "Potvrď", whether each answer is right.
    void describesDevicesAndQuestionInWords()
    {
        TDocasnyObsah obsah;
        ObsahHry2(obsah, Zakladne);
        TStol s(obsah);
        s.Spusti(9);
        const std::string otazka = "\nOtázka: \"" + Konektory[static_cast<std::size_t>(s.hra->Otazka())] +
                                   "\" má na obrázku číslo:";
        std::string ocakavany = "Počítač s konektormi 1 až 6.";
        for (std::size_t i = 0; i < 6; ++i)
            ocakavany += "\nZariadenie " + std::to_string(i + 1) + ": " + s.hra->PoleNazvov()[i]->Meno + ".";
        // Before the evaluation no answer is called right or wrong. The devices are numbered from
        // 1 and the question comes last.
        QCOMPARE(s.hra->Popis(), ocakavany + otazka);

        // Only the second device and the question are answered. The other five boxes stay empty,
        // count as 0 and must be told as wrong.
        s.odpovede.Texty[1] = std::to_string(s.hra->PoleNazvov()[1]->Typ);
        s.odpovede.VybranaPolozka = s.hra->Otazka();
        s.Potvrd();
        // The text is built anew because the verdict goes inside each device's sentence, before
        // its full stop. After the question it stands at the very end, without one.
        ocakavany = "Počítač s konektormi 1 až 6.";
        for (std::size_t i = 0; i < 6; ++i)
            ocakavany += "\nZariadenie " + std::to_string(i + 1) + ": " + s.hra->PoleNazvov()[i]->Meno +
                         (i == 1 ? " (správne)." : " (nesprávne).");
        QCOMPARE(s.hra->Popis(), ocakavany + otazka + " (správne)");
        QVERIFY(s.hra->Hodnotenie().Zariadenia[1]);
        QVERIFY(!s.hra->Hodnotenie().Zariadenia[0]);
        QVERIFY(s.hra->Hodnotenie().Otazka);
    }

    // A connector the content describes is told by its number after the
    // computer; the others are not, so a partial description adds only
    // what it has.
    void describesTheConnectorsTheContentDescribes()
    {
        TDocasnyObsah obsah;
        ObsahHry2(obsah, Zakladne);
        TStol s(obsah);
        s.Spusti(9);
        // Index 2 is connector 3. The descriptions are set after the start and still appear, so
        // the text must be put together when it is asked for.
        s.hra->PopisyKonektorov[2] = "modrý lichobežník s pätnástimi dierkami";
        s.hra->PopisyKonektorov[5] = "malý okrúhly otvor";
        // Compares only the beginning, up to the first device, since the device's name depends on
        // the deal.
        QVERIFY2(s.hra->Popis().starts_with("Počítač s konektormi 1 až 6.\nKonektor 3: modrý lichobežník s pätnástimi "
                                            "dierkami.\nKonektor 6: malý okrúhly otvor.\nZariadenie 1: "),
                 s.hra->Popis().c_str());
    }

    // The connectors' part of "popisy.txt" read with the game: of each
    // connector 1 to 6 its first description, without the blanks around it;
    // the pictures' part, numbers past 6 and empty descriptions add nothing.
    void describesTheConnectorsOfPopisy_data()
    {
        QTest::addColumn<QByteArray>("popisy");  // empty: no file
        QTest::addColumn<QStringList>("ocakavane");
        QTest::newRow("no file") << QByteArray() << QStringList{"", "", "", "", "", ""};
        QTest::newRow("pictures only") << QByteArray("1 doska\n3 skrinka\n") << QStringList{"", "", "", "", "", ""};
        // The line before the semicolon belongs to the pictures. After it, connector 3 loses its
        // outer blanks, 0 and 7 are out of range, the second text for 6 is ignored and 2 has no
        // text, so only 3 and 6 remain.
        QTest::newRow("connectors")
            << QByteArray("1 doska\n;\n3  modrý diel \n0 nič\n7 mimo\n6 ružový krúžok\n6 druhý\n2\n")
            << QStringList{"", "", "modrý diel", "", "", "ružový krúžok"};
    }

    void describesTheConnectorsOfPopisy()
    {
        QFETCH(QByteArray, popisy);
        QFETCH(QStringList, ocakavane);
        TDocasnyObsah obsah;
        ObsahHry2(obsah, Zakladne);
        // An empty row writes no file at all, which is a different case from an empty file.
        // Writing has to come before the start, as that is when the game is read.
        if (!popisy.isEmpty())
            obsah.Zapis("popisy.txt", popisy.toStdString());
        TStol s(obsah);
        s.Spusti(9);
        QStringList popisyKonektorov;
        std::string vPopise;
        for (std::size_t k = 0; k < s.hra->PopisyKonektorov.size(); ++k) {
            popisyKonektorov << QString::fromStdString(s.hra->PopisyKonektorov[k]);
            // Only connectors with an expected text add a line, so the comparison below also fails
            // if an empty description were told.
            if (!ocakavane[int(k)].isEmpty())
                vPopise += "\nKonektor " + std::to_string(k + 1) + ": " + ocakavane[int(k)].toStdString() + ".";
        }
        QCOMPARE(popisyKonektorov, ocakavane);
        QVERIFY2(s.hra->Popis().starts_with("Počítač s konektormi 1 až 6." + vPopise + "\nZariadenie 1: "),
                 s.hra->Popis().c_str());
    }

    // With nothing typed and nothing chosen every answer is wrong.
    void confirmWithoutAnswersMarksWrong()
    {
        TDocasnyObsah obsah;
        ObsahHry2(obsah, Zakladne);
        TCanvas c;
        THzapoj hra(c, NacitajHru2(obsah.Priecinok()));
        Randomize(2);
        hra.SpustiHru();
        // Default answers: empty texts and no chosen item, which the 0 checked below confirms.
        hra.KoniecHry({});
        for (std::size_t i = 0; i < 6; ++i) {
            const TKarticka& k = *hra.PoleNazvov()[i];
            QCOMPARE(StredZnacky(c, k.X + 100, k.Y), FarbaZle);
        }
        QCOMPARE(StredZnacky(c, 650, 400), FarbaZle);
        QCOMPARE(hra.Odpoved(), 0);

        // Only three boxes filled: the other three count as empty.
        TOdpovede odpovede;
        for (std::size_t i = 0; i < 3; ++i)
            odpovede.Texty[i] = std::to_string(hra.PoleNazvov()[i]->Typ);
        hra.KoniecHry(odpovede);
        for (std::size_t i = 0; i < 6; ++i) {
            const TKarticka& k = *hra.PoleNazvov()[i];
            QCOMPARE(StredZnacky(c, k.X + 100, k.Y), i < 3 ? FarbaOk : FarbaZle);
        }
    }

    void faultyContentIsReported_data()
    {
        // Each row starts from complete content and spoils one thing: it deletes a file or
        // replaces one of the two lists. The last column holds the pieces the error message must
        // contain, so that it names the faulty file.
        QTest::addColumn<QString>("zmaz");
        QTest::addColumn<QString>("hra2");  // replaces the file when not empty
        QTest::addColumn<QString>("hra3");
        QTest::addColumn<QStringList>("sprava");
        // Nine entries but only five different names, one too few for a round. Counting the
        // entries alone would not notice it.
        QTest::newRow("five different devices") << QString() << QString()
                                                << QString("1\nMyš\nMonitor\nMyš\n;\n2\nSkener\nMonitor\nDisk\n;\n3\n"
                                                           "Tlačiareň\nMyš\nSkener")
                                                << QStringList{"hra3.txt"};
        QTest::newRow("five connectors") << QString() << QString("1 USB\n2 HDMI\n3 VGA\n4 RJ-45\n5 PS/2") << QString()
                                         << QStringList{"hra2.txt"};
        QTest::newRow("seven connectors") << QString()
                                          << QString("1 USB\n2 HDMI\n3 VGA\n4 RJ-45\n5 PS/2\n6 Audio\n7 DVI")
                                          << QString() << QStringList{"hra2.txt"};
        // Six lines, so the count is right, but the second has no blank between number and name
        // and must be refused as it is read.
        QTest::newRow("connector number glued to its name")
            << QString() << QString("1 USB\n2HDMI\n3 VGA\n4 RJ-45\n5 PS/2\n6 Audio") << QString()
            << QStringList{"Invalid input", "hra2.txt"};
        QTest::newRow("pc.png missing") << "pc.png" << QString() << QString() << QStringList{"pc.png"};
        QTest::newRow("hra2.txt missing") << "hra2.txt" << QString() << QString()
                                          << QStringList{"File not found", "hra2.txt"};
        QTest::newRow("hra3.txt missing") << "hra3.txt" << QString() << QString()
                                          << QStringList{"File not found", "hra3.txt"};
        QTest::newRow("ok.png missing") << "ok.png" << QString() << QString() << QStringList{"ok.png"};
        QTest::newRow("zle.png missing") << "zle.png" << QString() << QString() << QStringList{"zle.png"};
    }

    void faultyContentIsReported()
    {
        QFETCH(QString, zmaz);
        QFETCH(QString, hra2);
        QFETCH(QString, hra3);
        QFETCH(QStringList, sprava);
        TDocasnyObsah obsah;
        ObsahHry2(obsah, Zakladne);
        if (!zmaz.isEmpty())
            obsah.Zmaz(zmaz);
        if (!hra2.isEmpty())
            obsah.Zapis("hra2.txt", hra2.toStdString());
        if (!hra3.isEmpty())
            obsah.Zapis("hra3.txt", hra3.toStdString());
        TCanvas c;
        try {
            // Reading the files and building the game are both inside the try, so the error may
            // come from either step.
            THzapoj hra(c, NacitajHru2(obsah.Priecinok()));
            // Reached only when nothing was thrown. Without it, faulty content that loads quietly
            // would pass the test.
            QFAIL("the game was built");
        } catch (const EChyba& e) {
            // Every piece must appear somewhere in the message; their order and the words between
            // them are left open.
            for (const QString& cast : sprava)
                QVERIFY2(std::string(e.what()).find(cast.toStdString()) != std::string::npos, e.what());
        }
    }
};

// Supplies the main function, with the application object that drawing text needs, and runs the
// slots. The class is declared in a source file and not in a header, so the code moc generates for
// it has to be included after it.
QTEST_MAIN(TstHra2)
#include "tst_hra2.moc"
