// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Devices pasted at once from a spreadsheet or a word processor: the lines
// that come from them, each read to the device a teacher meant, with what
// was cleaned in it.

#include "hromadny_vstup.h"

#include <QTest>

// Checks how PrecitajVlozenyText turns pasted text into devices. Two tests are table-driven: Qt
// Test calls the slot with the _data suffix first, then runs its partner once for each row, which
// fetches the columns by name. One table covers the cleaning of a single line, the other the
// splitting into lines and their numbering; a third test covers the mode that takes names only.
// All of them pass the same list of kinds. The edits travel through the tables as a vector, and
// declaring that type to the meta-type system lets a column hold it.
Q_DECLARE_METATYPE(std::vector<TUprava>)

namespace {

// A line gives a kind by its name or by the first number here. The numbers leave gaps on purpose
// of the rows below: 7 is found, while 3, present only as the last value of the third entry, must
// count as unknown.
const std::vector<TZaznamMena> Druhy{{1, "Vstupné zariadenie", 1}, {2, "Výstupné zariadenie", 2}, {7, "Pamäť", 3}};

}  // namespace

class TTestHromadnehoVstupu : public QObject {
    Q_OBJECT

private slots:
    void trickyLine_data()
    {
        QTest::addColumn<QString>("vlozene");
        QTest::addColumn<QString>("nazov");
        QTest::addColumn<int>("druh");  // 0: none
        // Compared as a whole vector, so the order of the expected edits matters as well as their
        // presence.
        QTest::addColumn<std::vector<TUprava>>("upravy");
        using U = TUprava;
        QTest::newRow("a name alone") << "Myš" << "Myš" << 0 << std::vector<U>{};
        QTest::newRow("name and kind") << "Myš\tVstupné zariadenie" << "Myš" << 1 << std::vector<U>{};
        QTest::newRow("kind in other capitals") << "Monitor\tvýstupné ZARIADENIE" << "Monitor" << 2
                                                << std::vector<U>{};
        QTest::newRow("kind by its number") << "USB kľúč\t7" << "USB kľúč" << 7 << std::vector<U>{};
        QTest::newRow("a number no kind has") << "USB kľúč\t3" << "USB kľúč" << 0 << std::vector<U>{U::NeznamyDruh};
        QTest::newRow("an unknown kind") << "Myš\tZvuk" << "Myš" << 0 << std::vector<U>{U::NeznamyDruh};
        // Trailing empty cells are skipped before the kind is looked for, and dropping them is not
        // reported as an edit.
        QTest::newRow("empty columns a spreadsheet adds") << "Myš\tVstupné zariadenie\t\t" << "Myš" << 1
                                                          << std::vector<U>{};
        // The last filled cell is the kind; the cells before it are joined with a blank into the
        // name, which is reported as Medzery.
        QTest::newRow("the name over two cells") << "Myš\tbezdrôtová\tVstupné zariadenie" << "Myš bezdrôtová" << 1
                                                 << std::vector<U>{U::Medzery};
        QTest::newRow("Word's no-break space") << "Grafická\u00A0karta\t7" << "Grafická karta" << 7
                                               << std::vector<U>{U::ZvlastnaMedzera};
        QTest::newRow("a narrow no-break space") << "Pevný\u202Fdisk" << "Pevný disk" << 0
                                                 << std::vector<U>{U::ZvlastnaMedzera};
        QTest::newRow("a zero-width space") << "Klávesn\u200Bica\t1" << "Klávesnica" << 1
                                            << std::vector<U>{U::NeviditelneZnaky};
        // The mark is joined on as a QChar because a narrow literal would pass through
        // QString::fromUtf8, which drops a leading byte-order mark.
        QTest::newRow("a byte-order mark at the start") << QChar(0xFEFF) + QStringLiteral("Myš\t1") << "Myš" << 1
                                                        << std::vector<U>{U::NeviditelneZnaky};
        QTest::newRow("a direction mark") << "Myš\u200E" << "Myš" << 0 << std::vector<U>{U::NeviditelneZnaky};
        QTest::newRow("blanks around and within") << "  Pevný   disk \t 7 " << "Pevný disk" << 7
                                                  << std::vector<U>{U::Medzery};
        // The kind still matches after its blank is normalised, but the list stays empty: edits
        // are reported for the name, not for the kind.
        QTest::newRow("a kind with a no-break space") << "Myš\tVstupné\u00A0zariadenie" << "Myš" << 1
                                                      << std::vector<U>{};
        // The zero-width space vanishes and joins its word, the no-break space becomes a blank,
        // and the double blank this leaves shrinks to one.
        QTest::newRow("everything at once") << "\uFEFF Tla\u200Bčiareň\u00A0 laserová \t2\t"
                                            << "Tlačiareň laserová" << 2
                                            << std::vector<U>{U::Medzery, U::ZvlastnaMedzera, U::NeviditelneZnaky};
        QTest::newRow("a name over the limit") << QString(1200, u'a') << QString(1000, u'a') << 0
                                               << std::vector<U>{U::DlheMeno};
        // The limit counts UTF-8 bytes: 999 letters plus a two-byte ľ make 1001, over 1000, so the
        // whole ľ goes rather than half of it.
        QTest::newRow("cut at a whole letter") << QString(999, u'a') + "ľľ" << QString(999, u'a') << 0
                                               << std::vector<U>{U::DlheMeno};
    }

    void trickyLine()
    {
        QFETCH(QString, vlozene);
        QFETCH(QString, nazov);
        QFETCH(int, druh);
        QFETCH(std::vector<TUprava>, upravy);
        const TVlozenyText text = PrecitajVlozenyText(vlozene, TStlpce::NazovADruh, Druhy);
        // QCOMPARE returns from the test on failure, so front() is not reached with an empty list.
        QCOMPARE(text.Zariadenia.size(), std::size_t(1));
        const TVlozeneZariadenie& z = text.Zariadenia.front();
        QCOMPARE(z.Nazov, nazov);
        // 0 can stand for no kind because no entry of Druhy has that number.
        QCOMPARE(z.Druh.value_or(0), druh);
        QVERIFY2(z.Upravy == upravy, qPrintable(QString::number(z.Upravy.size())));
        QCOMPARE(z.Riadok, 1);
    }

    // A connector's group takes names only: a tab is a blank in the name.
    void namesOnlyTakeTheWholeLine()
    {
        const TVlozenyText text = PrecitajVlozenyText(QStringLiteral("Myš\tVstupné zariadenie\nHDMI kábel"),
                                                      TStlpce::Nazov, Druhy);
        QCOMPARE(text.Zariadenia.size(), std::size_t(2));
        QCOMPARE(text.Zariadenia[0].Nazov, QStringLiteral("Myš Vstupné zariadenie"));
        // The second cell is the exact name of a kind, yet in this mode it stays part of the name.
        QVERIFY(!text.Zariadenia[0].Druh);
        QVERIFY(text.Zariadenia[0].Upravy == std::vector<TUprava>{TUprava::Medzery});
        QCOMPARE(text.Zariadenia[1].Nazov, QStringLiteral("HDMI kábel"));
    }

    void linesOfEveryEnding_data()
    {
        QTest::addColumn<QString>("vlozene");
        QTest::addColumn<QStringList>("nazvy");
        QTest::addColumn<QList<int>>("riadky");
        QTest::addColumn<int>("prazdne");
        QTest::newRow("LF") << "Myš\nMonitor\n" << QStringList{"Myš", "Monitor"} << QList<int>{1, 2} << 0;
        QTest::newRow("CR LF, as from Windows") << "Myš\r\nMonitor\r\n" << QStringList{"Myš", "Monitor"}
                                                << QList<int>{1, 2} << 0;
        QTest::newRow("lone CR, as from a Mac") << "Myš\rMonitor" << QStringList{"Myš", "Monitor"} << QList<int>{1, 2}
                                                << 0;
        QTest::newRow("empty lines between") << "Myš\n\n \t \nMonitor" << QStringList{"Myš", "Monitor"}
                                             << QList<int>{1, 4} << 2;
        QTest::newRow("a line of only unseen characters") << "Myš\n\u200B\uFEFF\nMonitor"
                                                          << QStringList{"Myš", "Monitor"} << QList<int>{1, 3} << 1;
        QTest::newRow("nothing") << "" << QStringList{} << QList<int>{} << 0;
        QTest::newRow("only line ends") << "\n\n" << QStringList{} << QList<int>{} << 2;
    }

    void linesOfEveryEnding()
    {
        QFETCH(QString, vlozene);
        QFETCH(QStringList, nazvy);
        QFETCH(QList<int>, riadky);
        QFETCH(int, prazdne);
        const TVlozenyText text = PrecitajVlozenyText(vlozene, TStlpce::NazovADruh, Druhy);
        QStringList nazvyZ;
        QList<int> riadkyZ;
        for (const TVlozeneZariadenie& z : text.Zariadenia) {
            nazvyZ << z.Nazov;
            riadkyZ << z.Riadok;
        }
        QCOMPARE(nazvyZ, nazvy);
        QCOMPARE(riadkyZ, riadky);
        QCOMPARE(text.PrazdneRiadky, prazdne);
    }
};

QTEST_GUILESS_MAIN(TTestHromadnehoVstupu)
#include "tst_hromadny_vstup.moc"
