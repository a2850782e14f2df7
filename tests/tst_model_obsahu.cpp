// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Content as values: read from a folder that is not the working folder, each
// part alone, with its faults in the order the games read them; and the
// games played on content made in memory, with no file at all.

#include "model_obsahu.h"

#include "chyba.h"
#include "hra_pomocnik.h"
#include "hvstup.h"
#include "hzapoj.h"
#include "karticka.h"
#include "nahodne.h"
#include "platno.h"
#include "zapis_suborov.h"

#include <QDir>
#include <QTest>

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace pomocnik;

namespace {

// The second lines of the faults' messages: "hra.txt, line 3: ...".
QStringList Miesta(const std::vector<EChyba>& chyby)
{
    QStringList miesta;
    for (const EChyba& e : chyby)
        miesta << QString::fromStdString(e.Miesto());
    return miesta;
}

// Both games' content written in no file: five devices with a picture each,
// two kinds; six connectors and six devices, one per connector.
TObsahHry1 Hra1VPamati()
{
    TObsahHry1 obsah;
    const char* const mena[] = {"Myš", "Monitor", "Tlačiareň", "Klávesnica", "Reproduktory"};
    for (int i = 0; i < 5; ++i) {
        obsah.Zariadenia.Zaznamy.push_back({i + 1, i % 2 + 1, mena[i], i + 1, i + 1});
        obsah.Obrazky[i + 1] = Jednofarebny(StranaObrazka, FarbaObrazka(i + 1));
    }
    obsah.Druhy.Zaznamy = {{1, "Vstupné", 1}, {2, "Výstupné", 2}};
    obsah.Ok.Obrazok = Jednofarebny(RozmerZnacky, FarbaOk);
    obsah.Zle.Obrazok = Jednofarebny(RozmerZnacky, FarbaZle);
    return obsah;
}

TObsahHry2 Hra2VPamati()
{
    TObsahHry2 obsah;
    obsah.Pc.Obrazok = Jednofarebny(400, FarbaPc);
    const char* const konektory[] = {"USB", "HDMI", "VGA", "Sieť", "Zvuk", "Mikrofón"};
    const char* const zariadenia[] = {"Myš", "Monitor", "Projektor", "Router", "Reproduktory", "Mikrofón"};
    for (int i = 0; i < 6; ++i) {
        obsah.Konektory.Zaznamy.push_back({i + 1, konektory[i], i + 1});
        obsah.Zariadenia.Zaznamy.push_back({i + 1, zariadenia[i], 3 * i + 2, 3 * i + 1});
    }
    obsah.Ok.Obrazok = Jednofarebny(RozmerZnacky, FarbaOk);
    obsah.Zle.Obrazok = Jednofarebny(RozmerZnacky, FarbaZle);
    return obsah;
}

// The message a game start would show: the first line of its fault and the second.
QString Sprava(const std::function<void()>& start)
{
    try {
        start();
    } catch (const EChyba& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("the game started");
}

}  // namespace

class TstModelObsahu : public QObject {
    Q_OBJECT
private slots:
    // A teacher's folder named in Slovak, with blanks, somewhere else than
    // the working folder: all of it loads from there, and the working
    // folder stays as it was.
    void loadsTheFolderGivenWhereverItIs()
    {
        TDocasnyObsah obsah(QStringLiteral("Učiteľ – moje hry"));
        ZapisObsah(obsah, TObsahPriecinka{});
        TDocasnyObsah navnada;
        ZapisNavnadu(navnada);
        TPracovnyPriecinok pracovny(navnada.Cesta("."));
        const QString predtym = QDir::currentPath();

        const TObsah nacitany = NacitajObsah(obsah.Priecinok());
        QCOMPARE(QDir::currentPath(), predtym);
        QVERIFY(!nacitany.Logo.Chyba);
        QCOMPARE(nacitany.Logo.Obrazok.pixel(0, 0), FarbaLoga);
        QCOMPARE(Miesta(nacitany.Hra1.Chyby()), QStringList());
        QCOMPARE(Miesta(nacitany.Hra2.Chyby()), QStringList());
        QCOMPARE(nacitany.Hra1.Zariadenia.Zaznamy.size(), std::size_t{5});
        QCOMPARE(nacitany.Hra1.Obrazky.size(), std::size_t{5});
        QCOMPARE(nacitany.Hra1.Obrazky.at(3).pixel(5, 5), FarbaObrazka(3));
        QCOMPARE(nacitany.Hra1.Druhy.Zaznamy.size(), std::size_t{2});
        QCOMPARE(nacitany.Hra2.Konektory.Zaznamy.size(), std::size_t{6});
        QCOMPARE(nacitany.Hra2.Zariadenia.Zaznamy.front().Nazov, std::string("Myš"));
        QCOMPARE(nacitany.Hra2.Pc.Obrazok.pixel(5, 5), FarbaPc);
        // The marks are read once, for both games.
        QVERIFY(nacitany.Hra1.Ok.Obrazok.constBits() == nacitany.Hra2.Ok.Obrazok.constBits());
        QCOMPARE(nacitany.Hra2.Zle.Obrazok.pixel(5, 5), FarbaZle);

        // The games are built from what was read, and play.
        TCanvas c;
        THvstup hra1(c, nacitany.Hra1);
        hra1.SpustiHru();
        QCOMPARE(hra1.Obrazky().size(), std::size_t{5});
        THzapoj hra2(c, NacitajHru2(obsah.Priecinok()));
        hra2.SpustiHru();
        QCOMPARE(c.Pixel(5, 5), FarbaPc);
        QCOMPARE(QDir::currentPath(), predtym);
    }

    // Each part is read alone: a folder with one game's files gives that
    // game whole, whatever the other's files hold.
    void eachPartReadsItsOwnFiles()
    {
        TDocasnyObsah obsah;
        ZapisObsah(obsah, TObsahPriecinka{});
        for (const char* subor : {"hra2.txt", "hra3.txt", "pc.png"})
            obsah.Zapis(subor, "\x7F" "ELF");
        obsah.Zmaz("logo.png");
        QCOMPARE(Miesta(NacitajHru1(obsah.Priecinok()).Chyby()), QStringList());
        QVERIFY(NacitajLogo(obsah.Priecinok()).Chyba);

        ZapisObsah(obsah, TObsahPriecinka{});
        for (const char* subor : {"hra.txt", "hra1.txt", "1.png"})
            obsah.Zapis(subor, "\x7F" "ELF");
        QCOMPARE(Miesta(NacitajHru2(obsah.Priecinok()).Chyby()), QStringList());
        QVERIFY(!NacitajLogo(obsah.Priecinok()).Chyba);
    }

    // Every fault is found, in the order the game reads: game 1 reads
    // "hra.txt" with the picture of each record as it comes, so a picture's
    // fault takes the place of its record's line; a fault of the whole file
    // closes it; then "hra1.txt", "zle.png", "ok.png". A start reports the
    // first, the checker all.
    void faultsComeInTheOrderGame1Reads()
    {
        TDocasnyObsah obsah;
        ZapisObsah(obsah, TObsahPriecinka{});
        obsah.Zapis("hra.txt", "1 1 Myš\n2 1 Monitor\nx 1 Skener\n4 1 Tlačiareň\n");
        obsah.Zmaz("2.png");
        obsah.Zmaz("4.png");
        obsah.Zapis("hra1.txt", "1 Vstupné\ny Výstupné\n");
        obsah.Zmaz("ok.png");
        obsah.Zmaz("zle.png");
        obsah.Zapis("popisy.txt", "1 doska\n2x obrazovka\n;\nz otvor\n");

        const TObsahHry1 nacitany = NacitajHru1(obsah.Priecinok());
        const QStringList ocakavane{
            "hra.txt, line 2: the picture \"2.png\" named on this line is not in the content folder: add it, or "
            "correct the picture number",
            "hra.txt, line 3: \"x\" is not a number",
            "hra.txt, line 4: the picture \"4.png\" named on this line is not in the content folder: add it, or "
            "correct the picture number",
            "hra.txt: the game needs at least 5 devices, one per line, but the file holds 4",
            "hra1.txt, line 2: \"y\" is not a number",
            "zle.png: the picture is not in the content folder",
            "ok.png: the picture is not in the content folder",
            // The pictures' part only: the connectors' is game 2's.
            "popisy.txt, line 2: \"2x\" is not a number",
        };
        QCOMPARE(Miesta(nacitany.Chyby()), ocakavane);
        // What could be read is kept: the good records and their pictures.
        QCOMPARE(nacitany.Zariadenia.Zaznamy.size(), std::size_t{3});
        QCOMPARE(nacitany.Obrazky.size(), std::size_t{1});
        QCOMPARE(nacitany.Druhy.Zaznamy.size(), std::size_t{1});

        TCanvas c;
        QCOMPARE(Sprava([&] { THvstup hra(c, nacitany); }),
                 QString("Unable to open file \"2.png\"\n") + ocakavane.front());
    }

    void faultsComeInTheOrderGame2Reads()
    {
        TDocasnyObsah obsah;
        ZapisObsah(obsah, TObsahPriecinka{});
        obsah.Zmaz("pc.png");
        obsah.Zapis("hra2.txt", "1 USB\n2 HDMI\n");
        obsah.Zapis("hra3.txt", "x\nMyš\n");
        obsah.Zmaz("ok.png");
        obsah.Zapis("popisy.txt", "1 doska\n2x obrazovka\n;\nz otvor\n");

        const QStringList ocakavane{
            "pc.png: the picture is not in the content folder",
            "hra2.txt: the file must hold exactly 6 connectors, one per line, but it holds 2",
            "hra3.txt, line 1: \"x\" is not a number",
            "hra3.txt: the game needs at least 6 different device names, but the file holds 1",
            "ok.png: the picture is not in the content folder",
            "popisy.txt, line 4: \"z\" is not a number",
        };
        const TObsahHry2 nacitany = NacitajHru2(obsah.Priecinok());
        QCOMPARE(Miesta(nacitany.Chyby()), ocakavane);
        TCanvas c;
        QCOMPARE(Sprava([&] { THzapoj hra(c, nacitany); }),
                 QString("Unable to open file \"pc.png\"\n") + ocakavane.front());
    }

    // "popisy.txt" is read once for the whole folder and given to both
    // games, or with each game alone; a folder without it has none and no
    // fault, and one it cannot read stops both games.
    void descriptionsAreReadForBothGames()
    {
        TDocasnyObsah obsah;
        ZapisObsah(obsah, TObsahPriecinka{});
        TObsah nacitany = NacitajObsah(obsah.Priecinok());
        QVERIFY(nacitany.Hra1.Popisy.Zaznamy.empty() && nacitany.Hra2.Popisy.Zaznamy.empty());
        QCOMPARE(Miesta(nacitany.Hra1.Chyby()), QStringList());

        obsah.Zapis("popisy.txt", "1 oblé telo\n;\n1 dva otvory\n");
        nacitany = NacitajObsah(obsah.Priecinok());
        QVERIFY(RovnakyObsah(nacitany.Hra1.Popisy, nacitany.Hra2.Popisy));
        QVERIFY(RovnakyObsah(NacitajHru1(obsah.Priecinok()).Popisy, nacitany.Hra1.Popisy));
        QVERIFY(RovnakyObsah(NacitajHru2(obsah.Priecinok()).Popisy, nacitany.Hra1.Popisy));
        QCOMPARE(nacitany.Hra1.Popisy.Zaznamy.size(), std::size_t{2});
        const std::map<std::int32_t, std::string> obrazky{{1, "oblé telo"}};
        QCOMPARE(PopisyCasti(nacitany.Hra1.Popisy, TCastPopisov::Obrazky), obrazky);
        const std::map<std::int32_t, std::string> konektory{{1, "dva otvory"}};
        QCOMPARE(PopisyCasti(nacitany.Hra2.Popisy, TCastPopisov::Konektory), konektory);

        obsah.Zmaz("popisy.txt");
        QVERIFY(QDir().mkdir(obsah.Cesta("popisy.txt")));
        nacitany = NacitajObsah(obsah.Priecinok());
        QCOMPARE(Miesta(nacitany.Hra1.Chyby()), QStringList{"popisy.txt: the file cannot be read"});
        QCOMPARE(Miesta(nacitany.Hra2.Chyby()), QStringList{"popisy.txt: the file cannot be read"});
    }

    // Content that was never written to a file plays and is scored: game 1
    // with every card on its picture, game 2 with every answer right. The
    // working folder is empty meanwhile, so nothing can come from there.
    void gamesPlayContentMadeInMemory()
    {
        TDocasnyObsah prazdny;
        TPracovnyPriecinok pracovny(prazdny.Cesta("."));

        TCanvas c;
        THvstup hra1(c, Hra1VPamati());
        Randomize(3);
        hra1.SpustiHru();
        QCOMPARE(c.Pixel(51, 121), hra1.Obrazky()[0].Bmp.pixel(1, 1));
        for (std::size_t i = 0; i < PocetObrazkov; ++i) {
            const TPicture& obrazok = hra1.Obrazky()[i];
            for (const auto& nazov : hra1.PoleNazvov())
                if (nazov->Meno == obrazok.Nazov && hra1.JeVRade(*nazov)) {
                    hra1.Zdvihni(*nazov);
                    break;
                }
            hra1.PresunTahanu(obrazok.X + 1, obrazok.Y + 1);
            hra1.Poloz();
            hra1.Zdvihni(*hra1.PoleDruhov()[static_cast<std::size_t>(obrazok.Druh - 1)]);
            hra1.PresunTahanu(obrazok.X + 1, obrazok.Y + 1);
            hra1.Poloz();
        }
        QCOMPARE(hra1.KoniecHry({}), (std::optional<TVysledok>{{10, 10}}));
        QCOMPARE(StredZnacky(c, hra1.Obrazky()[2].KartickaDruh->X + 50, hra1.Obrazky()[2].KartickaDruh->Y), FarbaOk);

        THzapoj hra2(c, Hra2VPamati());
        Randomize(3);
        hra2.SpustiHru();
        hra2.NastavOtazku();
        QCOMPARE(c.Pixel(5, 5), FarbaPc);
        TOdpovede odpovede;
        for (std::size_t i = 0; i < PocetZariadeni; ++i)
            odpovede.Texty[i] = std::to_string(hra2.PoleNazvov()[i]->Typ);
        odpovede.VybranaPolozka = hra2.Otazka();
        QCOMPARE(hra2.KoniecHry(odpovede), (std::optional<TVysledok>{{7, 7}}));
        QVERIFY2(hra2.Popis().find("nesprávne") == std::string::npos, hra2.Popis().c_str());
        QVERIFY(QDir(prazdny.Cesta(".")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }

    // Content made in memory has not been through the loaders: what they
    // would refuse, the games refuse in the same words.
    void contentThatCannotBePlayedIsRefused_data()
    {
        QTest::addColumn<int>("pokazenie");
        QTest::addColumn<QString>("sprava");
        QTest::newRow("four devices") << 0
                                      << "Invalid input\nhra.txt: the game needs at least 5 devices, one per line, "
                                         "but the file holds 4";
        QTest::newRow("a device without its picture")
            << 1
            << "Unable to open file \"3.png\"\nhra.txt, line 3: the picture \"3.png\" named on this line is not in the "
               "content folder: add it, or correct the picture number";
        QTest::newRow("a fault the content carries") << 2 << "Invalid input\nhra1.txt, line 2: \"y\" is not a number";
        QTest::newRow("five connectors") << 3
                                         << "Invalid input\nhra2.txt: the file must hold exactly 6 connectors, one "
                                            "per line, but it holds 5";
        QTest::newRow("five different devices")
            << 4 << "Invalid input\nhra3.txt: the game needs at least 6 different device names, but the file holds 5";
    }

    void contentThatCannotBePlayedIsRefused()
    {
        QFETCH(int, pokazenie);
        QFETCH(QString, sprava);
        TObsahHry1 hra1 = Hra1VPamati();
        TObsahHry2 hra2 = Hra2VPamati();
        switch (pokazenie) {
        case 0:
            hra1.Zariadenia.Zaznamy.pop_back();
            break;
        case 1:
            hra1.Obrazky.erase(3);
            break;
        case 2:
            hra1.Druhy.Chyby.emplace_back(TDruhChyby::NieJeCislo, "hra1.txt", 2, std::vector<std::string>{"y"});
            break;
        case 3:
            hra2.Konektory.Zaznamy.pop_back();
            break;
        case 4:
            hra2.Zariadenia.Zaznamy.back().Nazov = "Myš";
            break;
        }
        TCanvas c;
        const QString text = pokazenie < 3 ? Sprava([&] { THvstup hra(c, hra1); })
                                           : Sprava([&] { THzapoj hra(c, hra2); });
        QCOMPARE(text, sprava);
    }
};

QTEST_MAIN(TstModelObsahu)
#include "tst_model_obsahu.moc"
