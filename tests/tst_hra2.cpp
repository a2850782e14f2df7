// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hzapoj.h"

#include "chyba.h"
#include "hra_pomocnik.h"
#include "nahodne.h"
#include "ovladace.h"
#include "platno.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <memory>
#include <set>

using namespace pomocnik;

namespace {

class TFalosnyEdit final : public TEditPole {
public:
    std::string Text() const override { return text; }
    void NastavViditelnost(bool v) override
    {
        viditelny = v;
        ++nastaveni;
    }
    std::string text;
    bool viditelny = false;
    int nastaveni = 0;
};

class TFalosnyPopis final : public TPopis {
public:
    void NastavText(const std::string& t) override { text = t; }
    void NastavFarbuPisma(QColor f) override { farba = f; }
    void NastavVelkostPisma(int b) override { bodov = b; }
    std::string text;
    QColor farba;
    int bodov = 0;
};

class TFalosneRadio final : public TRadioSkupina {
public:
    int ItemIndex() const override { return index; }
    int index = -1;
};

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

const std::array<std::string, 6> Konektory = {" USB", " HDMI", "   VGA", " RJ-45", " PS/2", " Audio"};

struct TStol {
    TCanvas c;
    std::unique_ptr<THzapoj> hra;
    std::array<TFalosnyEdit, 6> edity;
    TFalosnyPopis popis;
    TFalosneRadio radio;

    // As the window starts the game: start, hand over the boxes, ask.
    void Spusti(std::uint32_t seed)
    {
        hra = std::make_unique<THzapoj>(c);
        Randomize(seed);
        hra->SpustiHru();
        for (auto& e : edity)
            hra->PridajEdit(e, true);
        hra->NastavOtazku(popis, radio);
    }

    int Pozicia(const std::string& meno) const
    {
        for (std::size_t i = 0; i < 6; ++i)
            if (hra->PoleNazvov[i]->Meno == meno)
                return static_cast<int>(i);
        return -1;
    }

    QRgb ZnackaZariadenia(std::size_t i) const
    {
        const TKarticka& k = *hra->PoleNazvov[i];
        return StredZnacky(c, k.X + 100, k.Y);
    }

    QRgb ZnackaOtazky() const { return StredZnacky(c, 650, 400); }
};

int XMriezky(int i) { return i % 2 == 0 ? 450 : 620; }
int YMriezky(int i) { return 40 + 100 * (i / 2); }

// The 100 swaps with the first card, replayed on the cards as read.
std::vector<TKarticka*> PrehrajStoVymen(std::vector<TKarticka*> karty, std::mt19937& g)
{
    const auto n = static_cast<std::int32_t>(karty.size());
    for (int k = 0; k < 100; ++k)
        std::swap(karty[static_cast<std::size_t>(Nahodne(g, n))], karty[0]);
    return karty;
}

std::vector<TKarticka*> Karty(const THzapoj& hra)
{
    std::vector<TKarticka*> karty;
    for (const auto& k : hra.PoleNazvov)
        karty.push_back(k.get());
    return karty;
}

// Every pair among the six shown, i = 0 ... 4 against j = 1 ... 5, over the
// list as it changes; the card at j goes, one from position 6 on comes.
std::vector<TKarticka*> PrehrajNahradu(std::vector<TKarticka*> karty, std::mt19937& g)
{
    const auto n = static_cast<std::int32_t>(karty.size());
    bool hotovo;
    do {
        hotovo = true;
        for (std::size_t i = 0; i <= 4; ++i)
            for (std::size_t j = 1; j <= 5; ++j)
                if (i != j && karty[j]->Meno == karty[i]->Meno) {
                    std::swap(karty[j], karty[static_cast<std::size_t>(6 + Nahodne(g, n - 6))]);
                    hotovo = false;
                }
    } while (!hotovo);
    return karty;
}

bool SestRoznych(const std::vector<TKarticka*>& karty)
{
    std::set<std::string> mena;
    for (std::size_t i = 0; i < 6; ++i)
        mena.insert(karty[i]->Meno);
    return mena.size() == 6;
}

}  // namespace

class TstHra2 : public QObject {
    Q_OBJECT
private slots:
    void loadsConnectorsAndDevices()
    {
        TDocasnyObsah obsah;
        ObsahHry2(obsah, DvaKonektory);
        TCanvas c;
        THzapoj hra(c);
        for (std::size_t i = 0; i < 6; ++i) {
            QVERIFY(hra.PoleKablov[i]);
            QCOMPARE(hra.PoleKablov[i]->Meno, Konektory[i]);
            QCOMPARE(hra.PoleKablov[i]->Typ, static_cast<int>(i) + 1);
        }
        const std::vector<std::pair<std::string, int>> ocakavane = {
            {"Tlačiareň", 2}, {"Myš", 2}, {"Tlačiareň", 5}, {"Monitor", 5},
            {"Klávesnica", 1}, {"Skener", 3}, {"Reproduktory", 4}, {"Mikrofón", 4}};
        QCOMPARE(hra.PoleNazvov.size(), ocakavane.size());
        for (std::size_t i = 0; i < ocakavane.size(); ++i) {
            QCOMPARE(hra.PoleNazvov[i]->Meno, ocakavane[i].first);
            QCOMPARE(hra.PoleNazvov[i]->Typ, ocakavane[i].second);
            QCOMPARE(hra.PoleNazvov[i]->Cosi(), std::string_view("nazov"));
        }
        QVERIFY(hra.Obrazky.empty());
        QVERIFY(hra.PoleDruhov.empty());
        QVERIFY(hra.Edity.empty());
        QCOMPARE(hra.Otazka, 0);
        QCOMPARE(hra.Odpoved, 0);
    }

    void gridLayoutAndDrawing()
    {
        TDocasnyObsah obsah;
        ObsahHry2(obsah, Zakladne);
        TStol s;
        s.Spusti(4);
        for (int i = 0; i < 6; ++i) {
            const TKarticka& k = *s.hra->PoleNazvov[static_cast<std::size_t>(i)];
            QCOMPARE(k.X, XMriezky(i));
            QCOMPARE(k.Y, YMriezky(i));
            QCOMPARE(s.c.Pixel(k.X, k.Y), Azurova);
            QCOMPARE(s.c.Pixel(k.X + 137, k.Y + 41), Azurova);
            QCOMPARE(s.c.Pixel(k.X + 138, k.Y), FarbaPc);
            QCOMPARE(s.c.Pixel(k.X, k.Y + 42), FarbaPc);
        }
        // Homes are never laid out; the cards past the sixth are not drawn.
        for (const auto& k : s.hra->PoleNazvov) {
            QCOMPARE(k->PovX, 100);
            QCOMPARE(k->PovY, 100);
        }
        for (std::size_t i = 6; i < s.hra->PoleNazvov.size(); ++i) {
            QCOMPARE(s.hra->PoleNazvov[i]->X, 100);
            QCOMPARE(s.hra->PoleNazvov[i]->Y, 100);
        }
        QCOMPARE(s.c.Pixel(101, 101), FarbaPc);
        QCOMPARE(s.c.Pixel(0, 0), FarbaPc);
        QCOMPARE(s.c.Pixel(799, 499), FarbaPc);
    }

    void smallComputerPictureLeavesTheRestWhite()
    {
        TDocasnyObsah obsah;
        ObsahHry2(obsah, Zakladne);
        obsah.Obrazok("pc.png", 300, 200, QColor::fromRgb(FarbaPc));
        TCanvas c;
        c.NastavFarbuStetca(Qt::black);
        c.VyplnObdlznik(0, 0, 800, 500);
        THzapoj hra(c);
        Randomize(1);
        hra.SpustiHru();
        QCOMPARE(c.Pixel(299, 199), FarbaPc);
        QCOMPARE(c.Pixel(300, 100), Biela);
        QCOMPARE(c.Pixel(799, 499), Biela);
    }

    // With six different names among the first six after the swaps nothing
    // else draws a random number: the order is the replayed one, and the
    // question is the next output.
    void shuffleFollowsTheSwapWithFirstScheme_data()
    {
        QTest::addColumn<std::uint32_t>("seed");
        QTest::newRow("seed 0") << 0u;
        QTest::newRow("seed 2") << 2u;
        QTest::newRow("seed 5489") << 5489u;
        QTest::newRow("seed 987654321") << 987654321u;
    }

    void shuffleFollowsTheSwapWithFirstScheme()
    {
        QFETCH(std::uint32_t, seed);
        TDocasnyObsah obsah;
        ObsahHry2(obsah, Zakladne);
        TStol s;
        s.hra = std::make_unique<THzapoj>(s.c);
        const auto povodne = Karty(*s.hra);
        Randomize(seed);
        s.hra->SpustiHru();
        s.hra->NastavOtazku(s.popis, s.radio);

        std::mt19937 g(seed);
        const auto ocakavane = PrehrajStoVymen(povodne, g);
        QVERIFY(Karty(*s.hra) == ocakavane);
        QCOMPARE(s.hra->Otazka, Nahodne(g, 6));
    }

    // Many seeds over a list full of repeats: the six shown names are always
    // different, no card is lost or doubled, and the first card stays.
    void shownNamesAreDistinctAndFirstCardStays()
    {
        TDocasnyObsah obsah;
        ObsahHry2(obsah, SOpakovanim);
        int sOpakovanim = 0;
        for (std::uint32_t seed = 0; seed <= 200; ++seed) {
            TCanvas c;
            THzapoj hra(c);
            const auto povodne = Karty(hra);
            Randomize(seed);
            hra.SpustiHru();
            const auto teraz = Karty(hra);

            QVERIFY2(SestRoznych(teraz), qPrintable(QString("seed %1").arg(seed)));
            QVERIFY(std::is_permutation(teraz.begin(), teraz.end(), povodne.begin(), povodne.end()));

            std::mt19937 g(seed);
            const auto poVymenach = PrehrajStoVymen(povodne, g);
            QVERIFY2(teraz[0] == poVymenach[0], qPrintable(QString("seed %1").arg(seed)));
            if (SestRoznych(poVymenach))
                QVERIFY2(teraz == poVymenach, qPrintable(QString("seed %1").arg(seed)));
            else
                ++sOpakovanim;
        }
        QVERIFY2(sOpakovanim > 0, "no seed left a repeat among the first six");
    }

    // Which card of a repeated pair is replaced decides what the pupil sees;
    // the replacement follows the pair order exactly, seed for seed.
    void repeatsAreReplacedPairByPair()
    {
        TDocasnyObsah obsah;
        ObsahHry2(obsah, SOpakovanim);
        for (std::uint32_t seed = 0; seed <= 200; ++seed) {
            TCanvas c;
            THzapoj hra(c);
            const auto povodne = Karty(hra);
            Randomize(seed);
            hra.SpustiHru();
            TFalosnyPopis popis;
            TFalosneRadio radio;
            hra.NastavOtazku(popis, radio);

            std::mt19937 g(seed);
            const auto ocakavane = PrehrajNahradu(PrehrajStoVymen(povodne, g), g);
            QVERIFY2(Karty(hra) == ocakavane, qPrintable(QString("seed %1").arg(seed)));
            QCOMPARE(hra.Otazka, Nahodne(g, 6));
        }
    }

    void nahradOpakujuceLeavesDistinctSixAlone()
    {
        TDocasnyObsah obsah;
        ObsahHry2(obsah, SOpakovanim);
        TCanvas c;
        THzapoj hra(c);
        // Six different names first, the repeats behind them.
        std::vector<std::unique_ptr<TKarticka>> prve, ostatne;
        std::set<std::string> videne;
        for (auto& k : hra.PoleNazvov)
            (videne.insert(k->Meno).second ? prve : ostatne).push_back(std::move(k));
        hra.PoleNazvov = std::move(prve);
        for (auto& k : ostatne)
            hra.PoleNazvov.push_back(std::move(k));
        const auto pred = Karty(hra);
        QVERIFY(SestRoznych(pred));
        Randomize(3);
        hra.NahradOpakujuce();
        QVERIFY(Karty(hra) == pred);
    }

    void editBoxesAreKeptInOrderAndShown()
    {
        TDocasnyObsah obsah;
        ObsahHry2(obsah, Zakladne);
        TStol s;
        s.Spusti(5);
        QCOMPARE(s.hra->Edity.size(), std::size_t{6});
        for (std::size_t i = 0; i < 6; ++i) {
            QCOMPARE(s.hra->Edity[i], static_cast<TEditPole*>(&s.edity[i]));
            QVERIFY(s.edity[i].viditelny);
            QCOMPARE(s.edity[i].nastaveni, 1);
        }
        TFalosnyEdit skryty;
        skryty.viditelny = true;
        s.hra->PridajEdit(skryty, false);
        QVERIFY(!skryty.viditelny);
        QCOMPARE(s.hra->Edity.back(), static_cast<TEditPole*>(&skryty));
    }

    // The connector's name keeps the blanks that separated it from its number.
    void questionNamesAConnectorInRed()
    {
        TDocasnyObsah obsah;
        ObsahHry2(obsah, Zakladne);
        std::set<int> otazky;
        for (std::uint32_t seed = 0; seed < 60; ++seed) {
            TStol s;
            s.Spusti(seed);
            const int o = s.hra->Otazka;
            QVERIFY(o >= 0 && o < 6);
            otazky.insert(o);
            QCOMPARE(s.popis.text, "\"" + Konektory[static_cast<std::size_t>(o)] + "\" má na obrázku číslo:");
            QCOMPARE(s.popis.farba, QColor(0xFF, 0x00, 0x00));
            QCOMPARE(s.popis.bodov, 15);
            QCOMPARE(s.hra->Radio, static_cast<TRadioSkupina*>(&s.radio));
        }
        QCOMPARE(otazky.size(), std::size_t{6});
    }

    void questionTextHasTheExactBytes()
    {
        TDocasnyObsah obsah;
        ObsahHry2(obsah, Zakladne, "1 A\n2 A\n3 A\n4 A\n5 A\n6 A");
        TStol s;
        s.Spusti(1);
        QCOMPARE(s.popis.text, std::string("\" A\" m\xC3\xA1 na obr\xC3\xA1zku \xC4\x8D\xC3\xADslo:"));
    }

    // A device listed under connectors 2 and 5 accepts both numbers,
    // whichever of its entries is among the six shown.
    void deviceUnderTwoConnectorsAcceptsEither_data()
    {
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
        for (std::uint32_t seed = 0; seed < 120; ++seed) {
            TStol s;
            s.Spusti(seed);
            const int p = s.Pozicia("Tlačiareň");
            if (p < 0)
                continue;
            const int typ = s.hra->PoleNazvov[static_cast<std::size_t>(p)]->Typ;
            zobrazene.insert(typ);
            QCOMPARE(s.hra->HladajDalsiTyp("Tlačiareň", typ == 2 ? 5 : 2), true);
            QCOMPARE(s.hra->HladajDalsiTyp("Tlačiareň", typ), false);  // the shown entry is not searched
            s.edity[static_cast<std::size_t>(p)].text = text.toStdString();
            s.hra->KoniecHry();
            QVERIFY2(s.ZnackaZariadenia(static_cast<std::size_t>(p)) == (spravne ? FarbaOk : FarbaZle),
                     qPrintable(QString("seed %1, shown with %2").arg(seed).arg(typ)));
        }
        QCOMPARE(zobrazene, (std::set<int>{2, 5}));
    }

    // The number in an edit box: leading blanks and tabs skipped, then one
    // number with an optional base prefix; anything else counts as 0.
    void editTextIsReadAsANumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("typ");  // the group of the device it is typed for
        QTest::addColumn<bool>("spravne");
        QTest::newRow("plain") << "7" << 7 << true;
        QTest::newRow("leading zeros") << "007" << 7 << true;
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
        QTest::newRow("out of range counts as 0") << "2147483648" << 0 << true;
        QTest::newRow("over 255 bytes counts as 0") << QString(300, ' ') + "7" << 0 << true;
        QTest::newRow("over 255 bytes is not 7") << QString(300, ' ') + "7" << 7 << false;
    }

    void editTextIsReadAsANumber()
    {
        QFETCH(QString, text);
        QFETCH(int, typ);
        QFETCH(bool, spravne);
        TDocasnyObsah obsah;
        ObsahHry2(obsah, SestCisel);
        TStol s;
        s.Spusti(9);
        int p = -1;
        for (std::size_t i = 0; i < 6; ++i) {
            s.edity[i].text = "999";
            if (s.hra->PoleNazvov[i]->Typ == typ)
                p = static_cast<int>(i);
        }
        QVERIFY(p >= 0);
        s.edity[static_cast<std::size_t>(p)].text = text.toStdString();
        s.hra->KoniecHry();
        const QRgb znacka = spravne ? FarbaOk : FarbaZle;
        QCOMPARE(s.ZnackaZariadenia(static_cast<std::size_t>(p)), znacka);
        // The mark's corner is at (card x + 100, card y).
        const TKarticka& k = *s.hra->PoleNazvov[static_cast<std::size_t>(p)];
        QCOMPARE(s.c.Pixel(k.X + 100, k.Y), znacka);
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
        for (std::uint32_t seed = 0; seed < 30; ++seed) {
            TStol s;
            s.Spusti(seed);
            const int o = s.hra->Otazka;
            s.radio.index = posun == 100 ? -1 : (o + posun + 6) % 6;
            s.hra->KoniecHry();
            QCOMPARE(s.hra->Odpoved, s.radio.index + 1);
            QVERIFY2(s.ZnackaOtazky() == (spravne ? FarbaOk : FarbaZle),
                     qPrintable(QString("seed %1, question %2, item %3").arg(seed).arg(o).arg(s.radio.index)));
            QCOMPARE(s.c.Pixel(650, 400), spravne ? FarbaOk : FarbaZle);
            QCOMPARE(s.c.Pixel(649, 400), FarbaPc);
            QCOMPARE(s.c.Pixel(650, 399), FarbaPc);
        }
    }

    // Each confirmation reads the boxes and the radio as they are now.
    void confirmingAgainUsesCurrentAnswers()
    {
        TDocasnyObsah obsah;
        ObsahHry2(obsah, Zakladne);
        TStol s;
        s.Spusti(17);
        s.hra->KoniecHry();
        for (std::size_t i = 0; i < 6; ++i)
            QCOMPARE(s.ZnackaZariadenia(i), FarbaZle);
        QCOMPARE(s.ZnackaOtazky(), FarbaZle);

        for (std::size_t i = 0; i < 6; ++i)
            s.edity[i].text = std::to_string(s.hra->PoleNazvov[i]->Typ);
        s.radio.index = s.hra->Otazka;
        s.hra->KoniecHry();
        for (std::size_t i = 0; i < 6; ++i)
            QCOMPARE(s.ZnackaZariadenia(i), FarbaOk);
        QCOMPARE(s.ZnackaOtazky(), FarbaOk);

        s.edity[3].text = "x";
        s.radio.index = -1;
        s.hra->KoniecHry();
        QCOMPARE(s.ZnackaZariadenia(3), FarbaZle);
        QCOMPARE(s.ZnackaZariadenia(2), FarbaOk);
        QCOMPARE(s.ZnackaOtazky(), FarbaZle);
        QCOMPARE(s.hra->Odpoved, 0);
        // The game never writes into the boxes.
        QCOMPARE(s.edity[3].text, std::string("x"));
    }

    // Without boxes or a radio group every answer counts as missing.
    void confirmWithoutControlsMarksWrong()
    {
        TDocasnyObsah obsah;
        ObsahHry2(obsah, Zakladne);
        TCanvas c;
        THzapoj hra(c);
        Randomize(2);
        hra.SpustiHru();
        hra.KoniecHry();
        for (std::size_t i = 0; i < 6; ++i) {
            const TKarticka& k = *hra.PoleNazvov[i];
            QCOMPARE(StredZnacky(c, k.X + 100, k.Y), FarbaZle);
        }
        QCOMPARE(StredZnacky(c, 650, 400), FarbaZle);
        QCOMPARE(hra.Odpoved, 0);

        // Only three boxes handed over: the other three count as empty.
        TFalosnyEdit e[3];
        for (int i = 0; i < 3; ++i) {
            e[i].text = std::to_string(hra.PoleNazvov[static_cast<std::size_t>(i)]->Typ);
            hra.PridajEdit(e[i], true);
        }
        hra.KoniecHry();
        for (std::size_t i = 0; i < 6; ++i) {
            const TKarticka& k = *hra.PoleNazvov[i];
            QCOMPARE(StredZnacky(c, k.X + 100, k.Y), i < 3 ? FarbaOk : FarbaZle);
        }
    }

    void faultyContentIsReported_data()
    {
        QTest::addColumn<QString>("zmaz");
        QTest::addColumn<QString>("hra2");  // replaces the file when not empty
        QTest::addColumn<QString>("hra3");
        QTest::addColumn<QStringList>("sprava");
        QTest::newRow("five different devices") << QString() << QString()
                                                << QString("1\nMyš\nMonitor\nMyš\n;\n2\nSkener\nMonitor\nDisk\n;\n3\n"
                                                           "Tlačiareň\nMyš\nSkener")
                                                << QStringList{"hra3.txt"};
        QTest::newRow("five connectors") << QString() << QString("1 USB\n2 HDMI\n3 VGA\n4 RJ-45\n5 PS/2") << QString()
                                         << QStringList{"hra2.txt"};
        QTest::newRow("seven connectors") << QString()
                                          << QString("1 USB\n2 HDMI\n3 VGA\n4 RJ-45\n5 PS/2\n6 Audio\n7 DVI")
                                          << QString() << QStringList{"hra2.txt"};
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
            THzapoj hra(c);
            QFAIL("the game was built");
        } catch (const EChyba& e) {
            for (const QString& cast : sprava)
                QVERIFY2(std::string(e.what()).find(cast.toStdString()) != std::string::npos, e.what());
        }
    }
};

QTEST_MAIN(TstHra2)
#include "tst_hra2.moc"
