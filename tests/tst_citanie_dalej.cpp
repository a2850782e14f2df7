// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The loaders go on reading past each fault and return them all with the
// records: the content checker lists them, a game stops at the first.

#include "chyba.h"
#include "datove_subory.h"
#include "textovy_subor.h"

#include "zapis_naspat.h"
#include "zaznam_riadkom.h"

#include <QTest>

#include <string>

namespace {

// Copies by size, not up to a terminator, so bytes such as \xFF reach the loader exactly as the
// row wrote them.
std::string Bajty(const QByteArray& b)
{
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

QByteArray Text(std::string_view s)
{
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// Builds the long contents of the limit tests; with `krat` 0 the result is empty.
QByteArray Opakuj(const QByteArray& riadok, int krat)
{
    QByteArray b;
    for (int i = 0; i < krat; ++i)
        b += riadok;
    return b;
}

// The values index Mena, so both lists must keep the same order. Rows store them as int, and the
// tests cast them back.
enum TLoader { Obrazky, Druhy, Konektory, Zariadenia };

const char* const Mena[] = {SuborObrazkov, SuborDruhov, SuborKonektorov, SuborZariadeni};

// One reading flattened to text, so that records of different types can be compared as plain lists
// and a failed comparison shows readable lines.
struct TVysledok {
    QByteArrayList zaznamy;  // as zaznam_riadkom.h writes them
    QByteArrayList chyby;    // "line|what is wrong"
};

template <typename TZaznam>
QByteArrayList Chyby(const TNacitane<TZaznam>& nacitane, const char* subor)
{
    QByteArrayList chyby;
    for (const EChyba& e : nacitane.Chyby) {
        // A fault that names the wrong file adds an entry of its own, which no expected list
        // contains, so the comparison in the test fails and shows the wrong name.
        if (Text(e.Subor()) != subor)
            chyby << "fault of another file: " + Text(e.Subor());
        chyby << QByteArray::number(e.Riadok()) + "|" + Text(e.Podrobnost());
    }
    return chyby;
}

// Reads `obsah` with one loader, which goes on past every fault.
TVysledok Citaj(TLoader loader, const QByteArray& obsah)
{
    TTextovySubor subor = TTextovySubor::ZBajtov(Mena[loader], Bajty(obsah));
    TVysledok v;
    // The lambda is generic because each loader returns its own record type; the steps after the
    // reading are the same for all four.
    const auto vysledok = [&](const auto& nacitane) {
        for (const std::string& z : RiadkyZaznamov(nacitane.Zaznamy))
            v.zaznamy << Text(z);
        v.chyby = Chyby(nacitane, Mena[loader]);
    };
    switch (loader) {
    case Obrazky:
        vysledok(CitajObrazky(subor));
        break;
    case Druhy:
        vysledok(CitajDruhy(subor));
        break;
    case Konektory:
        vysledok(CitajKonektory(subor));
        break;
    case Zariadenia:
        vysledok(CitajZariadenia(subor));
        break;
    }
    return v;
}

// A good content of five records, the fewest that hra.txt may hold. Rows put it after a faulty
// line so that no fault about too few records joins the one under test.
const QByteArray PatObrazkov = "1 1 A\n2 1 B\n3 2 C\n4 2 D\n5 1 E\n";
// Exactly the six records that hra2.txt must hold, so any line added after them is one too many.
const QByteArray SestKonektorov = "1 USB\n2 HDMI\n3 VGA\n4 LAN\n5 Zvuk\n6 Mic\n";

}  // namespace

class TstCitanieDalej : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the records that must survive and the faults that must be told, both in file
    // order. A picture or kind record ends with the line where it was read; a device ends with its
    // own line and then that of its group's number.
    void readsPastFaults_data()
    {
        QTest::addColumn<int>("loader");
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<QByteArrayList>("zaznamy");
        QTest::addColumn<QByteArrayList>("chyby");

        // ---- hra.txt ----
        QTest::newRow("pictureFaultsEachTold")
            << int(Obrazky) << QByteArray("1 1 A\n2x 1 B\n3 2 C\n4 2 D\xFF\n\n5 1 E\n6 1 \xC3\n7 1 G\n")
            << QByteArrayList{"1|1| A|1", "3|2| C|3", "5|1| E|6", "7|1| G|8"}
            << QByteArrayList{"2|\"2x\" is not a number", "4|the text is not UTF-8 (save the file in the UTF-8 encoding)",
                              "7|the text is not UTF-8 (save the file in the UTF-8 encoding)"};
        // A bad kind on the line after the picture number: reading goes on
        // after that line, not after the first.
        QTest::newRow("pictureKindOnNextLine") << int(Obrazky) << "1\nB x\n" + PatObrazkov
                                               << QByteArrayList{"1|1| A|3", "2|1| B|4", "3|2| C|5", "4|2| D|6", "5|1| E|7"}
                                               << QByteArrayList{"2|\"B\" is not a number"};
        // The rest of a token too long to take whole is not a second fault.
        QTest::newRow("pictureLongToken") << int(Obrazky) << QByteArray(300, '7') + " 1 A\n" + PatObrazkov
                                          << QByteArrayList{"1|1| A|2", "2|1| B|3", "3|2| C|4", "4|2| D|5", "5|1| E|6"}
                                          << QByteArrayList{"1|\"" + QByteArray(255, '7') + "\" is not a number"};
        // The faulty records were meant as records: four good ones and a
        // faulty one are not "too few".
        QTest::newRow("faultyRecordsCount") << int(Obrazky) << QByteArray("1 1 A\n2 1 B\n3 x C\n4 1 D\n5 1 E\n")
                                            << QByteArrayList{"1|1| A|1", "2|1| B|2", "4|1| D|4", "5|1| E|5"}
                                            << QByteArrayList{"3|\"x\" is not a number"};
        QTest::newRow("tooFewToldAtEnd") << int(Obrazky) << QByteArray("1 1 A\n2 x B\n")
                                         << QByteArrayList{"1|1| A|1"}
                                         << QByteArrayList{"2|\"x\" is not a number",
                                                           "0|the game needs at least 5 devices, one per line, but the "
                                                           "file holds 2"};
        // ---- hra1.txt ----
        QTest::newRow("kindsFaultsEachTold") << int(Druhy) << QByteArray("1 A\nB\n3 C\xE8\n4 D\n")
                                             << QByteArrayList{"1| A|1", "4| D|4"}
                                             << QByteArrayList{"2|\"B\" is not a number",
                                                               "3|the text is not UTF-8 (save the file in the UTF-8 "
                                                               "encoding)"};

        // ---- hra2.txt ----
        QTest::newRow("connectorsTooManyToldOnce")
            << int(Konektory) << SestKonektorov + "7 PS/2\n8 COM\n9 x\xFF\n"
            << QByteArrayList{"1| USB|1", "2| HDMI|2", "3| VGA|3", "4| LAN|4", "5| Zvuk|5", "6| Mic|6"}
            << QByteArrayList{"7|one record too many: the file must hold exactly 6 records, one per line",
                              "9|the text is not UTF-8 (save the file in the UTF-8 encoding)"};
        // Five connectors are kept, but the faulty third line counts as the sixth, so no fault
        // about their number follows.
        QTest::newRow("connectorsFaultyCounted") << int(Konektory) << QByteArray("1 USB\n2 HDMI\nVGA\n4 LAN\n5 Zvuk\n6 Mic\n")
                                                 << QByteArrayList{"1| USB|1", "2| HDMI|2", "4| LAN|4", "5| Zvuk|5",
                                                                   "6| Mic|6"}
                                                 << QByteArrayList{"3|\"VGA\" is not a number"};
        QTest::newRow("connectorsTooFew") << int(Konektory) << QByteArray("1 USB\n2 HDMI\n")
                                          << QByteArrayList{"1| USB|1", "2| HDMI|2"}
                                          << QByteArrayList{"0|the file must hold exactly 6 connectors, one per line, "
                                                            "but it holds 2"};

        // ---- hra3.txt ----
        // Each device knows the line of its group's number; after a number
        // that cannot be read it is 0, and the next group reads as usual.
        QTest::newRow("devicesGroupNumberLines")
            << int(Zariadenia) << QByteArray("\n1\nA\nB\n;\n\nUSB\nC\nD\n;\n3 VGA\nE\nF\n")
            << QByteArrayList{"1|A|3|2", "1|B|4|2", "0|C|8|0", "0|D|9|0", "3|E|12|11", "3|F|13|11"}
            << QByteArrayList{"7|\"USB\" is not a number"};
        // A name refused for its bytes is still a different name: no second
        // fault about too few names.
        QTest::newRow("devicesRefusedNameCounts") << int(Zariadenia) << QByteArray("1\nA\nB\nC\nD\nE\nF\xC0\n")
                                                  << QByteArrayList{"1|A|2|1", "1|B|3|1", "1|C|4|1", "1|D|5|1",
                                                                    "1|E|6|1"}
                                                  << QByteArrayList{"7|the text is not UTF-8 (save the file in the "
                                                                    "UTF-8 encoding)"};
        QTest::newRow("devicesTooFewNames") << int(Zariadenia) << QByteArray("1\nA\nB\n;\nx\nA\n")
                                            << QByteArrayList{"1|A|2|1", "1|B|3|1", "0|A|6|0"}
                                            << QByteArrayList{"5|\"x\" is not a number",
                                                              "0|the game needs at least 6 different device names, but "
                                                              "the file holds 2"};
    }

    void readsPastFaults()
    {
        QFETCH(int, loader);
        QFETCH(QByteArray, obsah);
        QFETCH(QByteArrayList, zaznamy);
        QFETCH(QByteArrayList, chyby);

        const TVysledok v = Citaj(TLoader(loader), obsah);
        // Faults are compared before records: a failed QCOMPARE ends the test, and a wrong fault
        // usually explains the wrong records.
        QCOMPARE(v.chyby, chyby);
        QCOMPARE(v.zaznamy, zaznamy);
        OVER_ZAPIS_NASPAT(Mena[loader], obsah);
    }

    // Past the most records a file may hold, the fault is told once, at the
    // first record too many; nothing past it is kept, but it is still read.
    void tooManyRecordsToldOnceAndNotKept_data()
    {
        QTest::addColumn<int>("loader");
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<int>("riadok");
        QTest::addColumn<int>("zaznamov");

        const int n = int(MaxPocetZaznamov);
        const int z = int(MaxPocetZariadeni);
        // Records 1 to n fit, so the fault belongs to line n + 1. The four good lines after it
        // must add nothing, and the x on the last line must still be found, which makes two
        // faults.
        QTest::newRow("pictures") << int(Obrazky) << Opakuj("1 1 A\n", n + 5) + "2 x B\n" << n + 1 << n;
        QTest::newRow("kinds") << int(Druhy) << Opakuj("1 A\n", n + 5) + "x B\n" << n + 1 << n;
        QTest::newRow("devices") << int(Zariadenia) << "1\n" + Opakuj("A\nB\nC\nD\nE\nF\n", z / 6 + 1) + ";\nx\n"
                                 << z + 2 << z;
    }

    void tooManyRecordsToldOnceAndNotKept()
    {
        QFETCH(int, loader);
        QFETCH(QByteArray, obsah);
        QFETCH(int, riadok);
        QFETCH(int, zaznamov);

        const TVysledok v = Citaj(TLoader(loader), obsah);
        // Exactly the limit is kept: the record that raises the fault is dropped as well.
        QCOMPARE(v.zaznamy.size(), zaznamov);
        QCOMPARE(v.chyby.size(), 2);
        QCOMPARE(v.chyby[0], QByteArray::number(riadok) + "|one record too many: the file may hold at most " +
                                 QByteArray::number(zaznamov) + " records");
        // The fault after the limit was still found.
        QVERIFY2(v.chyby[1].endsWith("|\"x\" is not a number"), v.chyby[1].constData());
        OVER_ZAPIS_NASPAT(Mena[loader], obsah);
    }

    // A file of garbage has a fault on every line: reading stops at the cap,
    // and nothing after it is read.
    void readingStopsAtTheCapOfFaults_data()
    {
        QTest::addColumn<int>("loader");
        QTest::addColumn<QByteArray>("obsah");

        // Twenty faulty lines more than the cap, so a loader that did not stop would return too
        // many faults.
        const int n = int(MaxChybVSubore) + 20;
        QTest::newRow("pictures") << int(Obrazky) << Opakuj("x 1 A\n", n) + PatObrazkov;
        QTest::newRow("kinds") << int(Druhy) << Opakuj("x A\n", n) + "1 A\n";
        QTest::newRow("connectors") << int(Konektory) << Opakuj("x A\n", n) + SestKonektorov;
        QTest::newRow("devices") << int(Zariadenia) << "1\n" + Opakuj("\xFF\n", n) + "A\nB\nC\nD\nE\nF\n";
    }

    void readingStopsAtTheCapOfFaults()
    {
        QFETCH(int, loader);
        QFETCH(QByteArray, obsah);

        const TVysledok v = Citaj(TLoader(loader), obsah);
        QCOMPARE(v.chyby.size(), qsizetype(MaxChybVSubore));
        QVERIFY2(v.chyby.last().startsWith(QByteArray::number(int(MaxChybVSubore) + (loader == Zariadenia ? 1 : 0)) +
                                           "|"),
                 v.chyby.last().constData());
        // Good records follow the garbage in every row, so an empty list shows that reading really
        // stopped and did not merely stop collecting faults.
        QCOMPARE(v.zaznamy, QByteArrayList());
        OVER_ZAPIS_NASPAT(Mena[loader], obsah);
    }

    // A game takes the first fault, also when others follow.
    void gameGetsTheFirstFault_data()
    {
        QTest::addColumn<int>("loader");
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<int>("riadok");

        QTest::newRow("pictures") << int(Obrazky) << QByteArray("1 1 A\n2x 1 B\n3 2 C\n4 2 D\xFF\n") << 2;
        QTest::newRow("pastLimit") << int(Obrazky) << Opakuj("1 1 A\n", int(MaxPocetZaznamov) + 1)
                                   << int(MaxPocetZaznamov) + 1;
        QTest::newRow("connectors") << int(Konektory) << SestKonektorov + "7 A\n8 B\n" << 7;
        QTest::newRow("devices") << int(Zariadenia) << QByteArray("1\nA\n;\nx\nB\n;\ny\n") << 4;
    }

    void gameGetsTheFirstFault()
    {
        QFETCH(int, loader);
        QFETCH(QByteArray, obsah);
        QFETCH(int, riadok);

        // The name is arbitrary, since this test looks only at the line of the fault.
        TTextovySubor subor = TTextovySubor::ZBajtov("x.txt", Bajty(obsah));
        try {
            switch (TLoader(loader)) {
            case Obrazky:
                // The loader itself returns its faults in a list; BezChyb is what turns the first
                // of them into the exception caught below.
                BezChyb(CitajObrazky(subor));
                break;
            case Druhy:
                BezChyb(CitajDruhy(subor));
                break;
            case Konektory:
                BezChyb(CitajKonektory(subor));
                break;
            case Zariadenia:
                BezChyb(CitajZariadenia(subor));
                break;
            }
            // Reached only when BezChyb let the content through. QFAIL records the failure and
            // returns, so the handler below does not run.
            QFAIL("nothing was thrown");
        } catch (const EChyba& e) {
            QCOMPARE(e.Riadok(), riadok);
        }
    }
};

// This main creates a QCoreApplication without a GUI, so the test needs no display.
QTEST_GUILESS_MAIN(TstCitanieDalej)
#include "tst_citanie_dalej.moc"
