// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cesta.h"
#include "chyba.h"
#include "datove_subory.h"
#include "obrazok.h"
#include "textovy_subor.h"

#include "obsah.h"
#include "png_kus.h"
#include "zapis_naspat.h"
#include "zaznam_riadkom.h"

#include <QBuffer>
#include <QDir>
#include <QTest>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

using namespace std::string_literals;

namespace {

// The size is passed explicitly because some test files hold NUL bytes, such as the zip row of
// descriptionsFromAFolder_data; a copy from constData() alone would stop at the first one.
std::string Bajty(const QByteArray& b)
{
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

// Copies the characters, so a view of a temporary std::string, such as one made from an error's
// accessor, may end with the calling expression. The length comes from the view, which need not
// end in NUL.
QByteArray Text(std::string_view s)
{
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// Records as lines (zaznam_riadkom.h), so a failed comparison shows the
// whole record.
template <typename Zoznam>
QByteArrayList Zapisy(const Zoznam& zaznamy)
{
    // The expected lines in the tables follow the record type: a picture is
    // "number|kind|name|line", a kind or connector "number|name|line", a device "group|name|line
    // of the name|line of the group number", and a description "picture" or "connector" and then
    // "number|text|line". Blanks inside a name are kept, so "1| Myš|1" has a name that begins with
    // a blank.
    QByteArrayList vysledok;
    for (const std::string& z : RiadkyZaznamov(zaznamy))
        vysledok << Text(z);
    return vysledok;
}

// Reads the bytes as if they were hra.txt, without a file on disk. BezChyb turns a fault found by
// the reader into a thrown EChyba, so the caller gets either the records of a faultless file or an
// exception that Chyba can catch.
QByteArrayList Obrazky(const QByteArray& obsah)
{
    TTextovySubor s = TTextovySubor::ZBajtov(SuborObrazkov, Bajty(obsah));
    return Zapisy(BezChyb(CitajObrazky(s)));
}

QByteArrayList Druhy(const QByteArray& obsah)
{
    TTextovySubor s = TTextovySubor::ZBajtov(SuborDruhov, Bajty(obsah));
    return Zapisy(BezChyb(CitajDruhy(s)));
}

QByteArrayList Konektory(const QByteArray& obsah)
{
    TTextovySubor s = TTextovySubor::ZBajtov(SuborKonektorov, Bajty(obsah));
    return Zapisy(BezChyb(CitajKonektory(s)));
}

// Same path as Obrazky, but for hra3.txt, whose records carry two line numbers: that of the name
// and that of the group number above it.
QByteArrayList Zariadenia(const QByteArray& obsah)
{
    TTextovySubor s = TTextovySubor::ZBajtov(SuborZariadeni, Bajty(obsah));
    return Zapisy(BezChyb(CitajZariadenia(s)));
}

// Leaves out BezChyb on purpose: the result keeps the records and the faults side by side, which
// the tests of reading past a fault need. Popisy adds BezChyb for content that must be faultless.
TNacitane<TZaznamPopisu> NacitanePopisy(const QByteArray& obsah)
{
    TTextovySubor s = TTextovySubor::ZBajtov(SuborPopisov, Bajty(obsah));
    return CitajPopisy(s);
}

QByteArrayList Popisy(const QByteArray& obsah)
{
    return Zapisy(BezChyb(NacitanePopisy(obsah)));
}

// The faults a part of "popisy.txt" meets, "line|what is wrong".
QByteArrayList ChybyCasti(const TNacitane<TZaznamPopisu>& popisy, TCastPopisov cast)
{
    QByteArrayList chyby;
    for (const EChyba& e : ChybyPopisov(popisy, cast))
        chyby << QByteArray::number(e.Riadok()) + '|' + Text(e.Podrobnost());
    return chyby;
}

// The same text with every LF replaced by another line end.
QByteArray SKoncomRiadku(QByteArray obsah, const QByteArray& koniec)
{
    // The argument is taken by value, so the replacement changes a copy and the shared constants
    // stay as they are. The text must use LF alone: a CRLF already in it would turn into CR CR LF
    // and the expected line numbers would no longer hold.
    return obsah.replace("\n", koniec);
}

// Runs a loader that must fail; returns its error.
EChyba Chyba(const std::function<void()>& citaj)
{
    // Catches EChyba alone; another exception passes through to the test framework instead of
    // being taken for the expected fault.
    try {
        citaj();
    } catch (const EChyba& e) {
        return e;
    }
    // Stands for "nothing was thrown". Its message differs from those the tests expect, so a
    // loader that wrongly succeeds fails the comparison that follows.
    return EChyba(TDruhChyby::SuborChyba, {}, 0, {}, -1, "no error");
}

// Four ordinary picture records, to be put after the record under test.
const QByteArray StyriObrazky = "1 1 Myš\n2 1 Klávesnica\n4 2 Monitor\n5 2 Reproduktory\n";

QByteArrayList StyriObrazkyOd(int riadok)
{
    return {"1|1| Myš|" + QByteArray::number(riadok), "2|1| Klávesnica|" + QByteArray::number(riadok + 1),
            "4|2| Monitor|" + QByteArray::number(riadok + 2), "5|2| Reproduktory|" + QByteArray::number(riadok + 3)};
}

// Five records are the fewest hra.txt accepts. There is no line break at the end, so a test can
// append the ending it wants to try.
const QByteArray PatObrazkov = "1 1 Myš\n2 1 Klávesnica\n3 2 Tlačiareň\n4 2 Monitor\n5 2 Reproduktory";
const QByteArrayList PatObrazkovZaznamy{"1|1| Myš|1", "2|1| Klávesnica|2", "3|2| Tlačiareň|3", "4|2| Monitor|4",
                                        "5|2| Reproduktory|5"};

// Exactly the six records hra2.txt must hold, again without a final line break; one record more or
// fewer is a fault.
const QByteArray SestKonektorov = "1 USB\n2 HDMI\n3 VGA\n4 Sieťový port\n5 Zvukový výstup\n6 Mikrofón";

// Six different devices in three groups.
const QByteArray Skupiny = "1\nMyš\nKlávesnica\n;\n2\nMonitor\nProjektor\n;\n3\nReproduktory\nSlúchadlá\n";
const QByteArrayList SkupinyZaznamy{"1|Myš|2|1",       "1|Klávesnica|3|1",   "2|Monitor|6|5",
                                    "2|Projektor|7|5", "3|Reproduktory|10|9", "3|Slúchadlá|11|9"};

}  // namespace

// Checks the readers of the data files and of the pictures. Qt Test runs the private slots; a slot
// whose name ends in _data fills a table, and the slot without that ending runs once for each row
// and fetches the columns by name. The class has no fields, so tests share just the constants
// above, and a test that needs files makes its own TDocasnyObsah. The first groups of tests feed
// bytes straight to the readers; the later ones go through a content folder.
class TstDatoveSubory : public QObject {
    Q_OBJECT
private slots:
    // ---- hra.txt -------------------------------------------------------------

    void pictureRecords_data()
    {
        // The columns must be declared before the rows, and the values of a row must match them in
        // order and type. Qt Test turns a bare string literal into a QString, so a literal meant
        // for a QByteArray column needs QByteArray written around it, unless it is joined to
        // another QByteArray.
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<QByteArrayList>("zaznamy");

        QTest::newRow("oneBlankBeforeName") << "3 2 Tlačiareň\n" + StyriObrazky
                                            << QByteArrayList{"3|2| Tlačiareň|1"} + StyriObrazkyOd(2);
        // The name is the whole rest of the line after the kind number. The separating blanks
        // belong to it and are neither removed nor merged.
        QTest::newRow("threeBlanksBeforeName") << "3 2   Tlačiareň\n" + StyriObrazky
                                               << QByteArrayList{"3|2|   Tlačiareň|1"} + StyriObrazkyOd(2);
        QTest::newRow("tabsBetween") << "3\t2\tTlačiareň\n" + StyriObrazky
                                     << QByteArrayList{"3|2|\tTlačiareň|1"} + StyriObrazkyOd(2);
        QTest::newRow("trailingBlanksKept") << "3 2 Tlačiareň  \n" + StyriObrazky
                                            << QByteArrayList{"3|2| Tlačiareň  |1"} + StyriObrazkyOd(2);
        // A line that ends right after the kind number is a record with an empty name, not a
        // fault; the next row shows that one blank there gives a name of one blank.
        QTest::newRow("nothingAfterNumbers") << "3 2\n" + StyriObrazky
                                             << QByteArrayList{"3|2||1"} + StyriObrazkyOd(2);
        QTest::newRow("oneBlankAfterNumbers") << "3 2 \n" + StyriObrazky
                                              << QByteArrayList{"3|2| |1"} + StyriObrazkyOd(2);
        QTest::newRow("emptyLinesBetweenRecords")
            << "\n\n3 2 Tlačiareň\n\n\r\n" + StyriObrazky << QByteArrayList{"3|2| Tlačiareň|3"} + StyriObrazkyOd(6);
        QTest::newRow("blankLinesBetweenRecords")
            << "  \n\t\n3 2 Tlačiareň\n \n" + StyriObrazky << QByteArrayList{"3|2| Tlačiareň|3"} + StyriObrazkyOd(5);
        // Numbers may be hexadecimal with either prefix: $C is read as 12 and 0x2 as 2. The record
        // holds the value, not the spelling.
        QTest::newRow("otherBases") << "$C 0x2 Tlačiareň\n" + StyriObrazky
                                    << QByteArrayList{"12|2| Tlačiareň|1"} + StyriObrazkyOd(2);
        // A minus sign is accepted and kept in the value, and a plus sign is accepted and leaves
        // 2. The reader takes negative picture numbers as they are.
        QTest::newRow("signs") << "-3 +2 Tlačiareň\n" + StyriObrazky
                               << QByteArrayList{"-3|2| Tlačiareň|1"} + StyriObrazkyOd(2);
        QTest::newRow("kindOnNextLine") << "3\n2 Tlačiareň\n" + StyriObrazky
                                        << QByteArrayList{"3|2| Tlačiareň|1"} + StyriObrazkyOd(3);
        QTest::newRow("manyRecords") << StyriObrazky + "6 1 Skener\n" + StyriObrazky
                                     << StyriObrazkyOd(1) + QByteArrayList{"6|1| Skener|5"} + StyriObrazkyOd(6);
        // The character 0x1A ends the text wherever it stands. The record before it is complete
        // although no line break ends it, and the record after it is not seen.
        QTest::newRow("ctrlZEndsReading") << StyriObrazky + "6 1 Skener\x1A\n7 1 Mikrofón\n"
                                          << StyriObrazkyOd(1) + QByteArrayList{"6|1| Skener|5"};
        // The separating blank counts towards the length: one blank and 999 letters make 1000
        // bytes, the longest name allowed. One letter more is the fault in
        // pictures_nameOf1001Bytes.
        QTest::newRow("nameOf1000Bytes") << "3 2 " + QByteArray(999, 'a') + "\n" + StyriObrazky
                                         << QByteArrayList{"3|2| " + QByteArray(999, 'a') + "|1"} + StyriObrazkyOd(2);
    }

    void pictureRecords()
    {
        QFETCH(QByteArray, obsah);
        QFETCH(QByteArrayList, zaznamy);
        QCOMPARE(Obrazky(obsah), zaznamy);
        OVER_ZAPIS_NASPAT(SuborObrazkov, obsah);
    }

    // " Tlačiareň": the blank is part of the name, ten characters in twelve bytes.
    void nameKeepsSeparatingBlankAsCharacter()
    {
        TTextovySubor s = TTextovySubor::ZBajtov(SuborObrazkov, Bajty("3 2 Tlačiareň\n" + StyriObrazky));
        const std::vector<TZaznamObrazka> zaznamy = BezChyb(CitajObrazky(s));
        // QCOMPARE leaves the test when it fails, so the check of the size also guards the
        // indexing below.
        QCOMPARE(zaznamy.size(), std::size_t{5});
        QCOMPARE(zaznamy[0].Cislo, 3);
        QCOMPARE(zaznamy[0].Druh, 2);
        // A std::string counts bytes, while the QString on the next line counts UTF-16 units. The
        // letters č and ň take two bytes each, which makes 12 against 10.
        QCOMPARE(zaznamy[0].Nazov.size(), std::size_t{12});
        QCOMPARE(QString::fromStdString(zaznamy[0].Nazov).size(), 10);
        QCOMPARE(QString::fromStdString(zaznamy[0].Nazov), QString::fromUtf16(u" Tlačiareň"));
    }

    // However the file ends and whatever its line ends, the records are the same.
    void pictureFileEndings_data()
    {
        QTest::addColumn<QByteArray>("obsah");

        const QList<std::pair<const char*, QByteArray>> konce{
            {"lf", "\n"}, {"cr", "\r"}, {"crLf", "\r\n"}};
        // The endings are written with LF and converted together with the records. The literal
        // after \x1A is split because a hexadecimal escape takes as many hex digits as follow:
        // joined, the 6 would become part of the escape.
        const QList<std::pair<const char*, QByteArray>> zavery{
            {"noFinalBreak", ""},
            {"oneFinalBreak", "\n"},
            {"threeFinalBreaks", "\n\n\n"},
            {"blanksAfterLastRecord", "\n \t\n  \n"},
            {"ctrlZAtEnd", "\n\x1A"},
            {"ctrlZThenMoreRecords", "\x1A" "6 1 Skener\n"},
        };
        // Crosses the three line ends with the six endings, which gives 18 rows with names such as
        // crLf_ctrlZAtEnd. The expected records are the same in all of them, line numbers
        // included, so the row needs no second column.
        for (const auto& [koniec, znaky] : konce)
            for (const auto& [zaver, text] : zavery)
                QTest::addRow("%s_%s", koniec, zaver) << SKoncomRiadku(PatObrazkov + text, znaky);
    }

    void pictureFileEndings()
    {
        QFETCH(QByteArray, obsah);
        QCOMPARE(Obrazky(obsah), PatObrazkovZaznamy);
        OVER_ZAPIS_NASPAT(SuborObrazkov, obsah);
    }


    // The whole message a teacher sees for a number glued to the name.
    void gluedNumberMessage()
    {
        // Compares the complete text of what(): the message, a line break, the file and line, then
        // the detail. The other error tests look for parts of it, so a change of layout shows here
        // first.
        const EChyba e = Chyba([] { Obrazky("1 1 Myš\n2 1 Klávesnica\n3Tlačiareň\n4 2 Monitor\n5 2 Reproduktory\n"); });
        QCOMPARE(Text(e.what()), QByteArray("Invalid input\nhra.txt, line 3: \"3Tlačiareň\" is not a number"));
    }

    // The records read come with the fault of the whole file, so the game
    // can load their pictures before it tells the fault.
    void recordsComeWithTheCountFault()
    {
        TTextovySubor s = TTextovySubor::ZBajtov(SuborObrazkov, Bajty(StyriObrazky));
        const auto nacitane = CitajObrazky(s);
        QCOMPARE(Zapisy(nacitane.Zaznamy), StyriObrazkyOd(1));
        QCOMPARE(nacitane.Chyby.size(), std::size_t{1});
        QCOMPARE(nacitane.Chyby.front().Riadok(), 0);
    }

    // The line of the kind number is kept apart from that of the picture
    // number: the checker warns when they differ.
    void kindNumberLineIsKept()
    {
        TTextovySubor s = TTextovySubor::ZBajtov(SuborObrazkov, Bajty("3\n2 Tlačiareň\n" + StyriObrazky));
        const auto zaznamy = BezChyb(CitajObrazky(s));
        QCOMPARE(zaznamy.front().Riadok, 1);
        QCOMPARE(zaznamy.front().RiadokDruhu, 2);
        QCOMPARE(zaznamy[1].Riadok, 3);
        QCOMPARE(zaznamy[1].RiadokDruhu, 3);
    }

    // ---- hra1.txt --------------------------------------------------------------

    void kindRecords_data()
    {
        // Two or three kinds load here without a fault of the count, so these rows need no filler
        // records like those of hra.txt.
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<QByteArrayList>("zaznamy");

        const QByteArrayList druhy{"1| Vstupné zariadenie|1", "2| Výstupné zariadenie|2"};
        const QByteArray subor = "1 Vstupné zariadenie\n2 Výstupné zariadenie";
        QTest::newRow("noFinalBreak") << subor << druhy;
        QTest::newRow("finalBreaks") << subor + "\n\n" << druhy;
        QTest::newRow("crLf") << SKoncomRiadku(subor + "\n", "\r\n") << druhy;
        QTest::newRow("cr") << SKoncomRiadku(subor + "\n", "\r") << druhy;
        QTest::newRow("ctrlZ") << subor + "\n\x1A" "3 Iné\n" << druhy;
        QTest::newRow("emptyLinesBetween") << QByteArray("\n1 Vstupné zariadenie\n\n\n2 Výstupné zariadenie\n")
                                           << QByteArrayList{"1| Vstupné zariadenie|2", "2| Výstupné zariadenie|5"};
        // A kind has one number, so a line with the number alone ends the record with an empty
        // name. The 3 on the next line begins a new record and is not taken as the name of kind 2.
        QTest::newRow("threeBlanksAndEmptyName") << QByteArray("1   Vstupné\n2\n3 \n")
                                                 << QByteArrayList{"1|   Vstupné|1", "2||2", "3| |3"};
        // The records come out as they stand in the file; the reader does not sort them by number.
        QTest::newRow("fileOrderKept") << QByteArray("3 C\n1 A\n2 B\n")
                                       << QByteArrayList{"3| C|1", "1| A|2", "2| B|3"};
    }

    void kindRecords()
    {
        QFETCH(QByteArray, obsah);
        QFETCH(QByteArrayList, zaznamy);
        QCOMPARE(Druhy(obsah), zaznamy);
        OVER_ZAPIS_NASPAT(SuborDruhov, obsah);
    }


    // ---- hra2.txt --------------------------------------------------------------

    void connectorRecords_data()
    {
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<QByteArrayList>("zaznamy");

        const QByteArrayList sest{"1| USB|1",          "2| HDMI|2",           "3| VGA|3",
                                  "4| Sieťový port|4", "5| Zvukový výstup|5", "6| Mikrofón|6"};
        QTest::newRow("noFinalBreak") << SestKonektorov << sest;
        QTest::newRow("finalBreak") << SestKonektorov + "\n" << sest;
        QTest::newRow("severalFinalBreaks") << SestKonektorov + "\n\n\n" << sest;
        QTest::newRow("crLf") << SKoncomRiadku(SestKonektorov + "\n", "\r\n") << sest;
        QTest::newRow("cr") << SKoncomRiadku(SestKonektorov + "\n", "\r") << sest;
        // The seventh record lies behind 0x1A, so it is not counted and the file still holds
        // exactly six.
        QTest::newRow("seventhAfterCtrlZ") << SestKonektorov + "\n\x1A" "7 PS/2\n" << sest;
        // The reader checks that a number can be read, not that it makes sense here: zero, a
        // repeated number, 9 and -1 all pass, and $10 becomes 16. Code that uses these records as
        // connectors 1 to 6 has to check the range itself.
        QTest::newRow("numbersKeptAsWritten") << QByteArray("0 A\n0 B\n9 C\n-1 D\n$10 E\n0 F\n")
                                              << QByteArrayList{"0| A|1", "0| B|2", "9| C|3",
                                                                "-1| D|4", "16| E|5", "0| F|6"};
        QTest::newRow("emptyLinesBetween") << QByteArray("1 A\n\n2 B\n3 C\n\n\n4 D\n5 E\n6 F\n")
                                           << QByteArrayList{"1| A|1", "2| B|3", "3| C|4", "4| D|7", "5| E|8", "6| F|9"};
    }

    void connectorRecords()
    {
        QFETCH(QByteArray, obsah);
        QFETCH(QByteArrayList, zaznamy);
        QCOMPARE(Konektory(obsah), zaznamy);
        OVER_ZAPIS_NASPAT(SuborKonektorov, obsah);
    }


    // ---- hra3.txt --------------------------------------------------------------

    void deviceRecords_data()
    {
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<QByteArrayList>("zaznamy");

        QTest::newRow("finalBreak") << Skupiny << SkupinyZaznamy;
        // Removes just the final line break. The last name ends at the end of the file, so the
        // records are the same with or without that break.
        QTest::newRow("noFinalBreak") << Skupiny.chopped(1) << SkupinyZaznamy;
        QTest::newRow("crLf") << SKoncomRiadku(Skupiny, "\r\n") << SkupinyZaznamy;
        QTest::newRow("cr") << SKoncomRiadku(Skupiny, "\r") << SkupinyZaznamy;
        QTest::newRow("twoFinalBreaksAddEmptyName") << Skupiny + "\n" << SkupinyZaznamy + QByteArrayList{"3||12|9"};
        QTest::newRow("twoFinalCrLfAddEmptyName")
            << SKoncomRiadku(Skupiny + "\n", "\r\n") << SkupinyZaznamy + QByteArrayList{"3||12|9"};
        QTest::newRow("ctrlZEndsReading") << Skupiny + "\x1A" "Skener\n;\n4\nTlačiareň\n" << SkupinyZaznamy;
        // The name is cut at 0x1A and what was read of it is kept as a record. The literal is
        // split because e is a hex digit and would otherwise join the escape.
        QTest::newRow("ctrlZMidLine") << Skupiny + "Sken\x1A" "er\n"
                                      << SkupinyZaznamy + QByteArrayList{"3|Sken|12|9"};
        // A separator with nothing after it opens no group, so no group number is asked for and no
        // empty record appears.
        QTest::newRow("separatorAtEnd") << Skupiny + ";\n" << SkupinyZaznamy;
        // A line separates groups if it is a semicolon and nothing else. With a blank before it,
        // or after it as in the next row, the line is an ordinary name of the current group.
        QTest::newRow("blankSemicolonIsAName")
            << Skupiny + " ;\n" << SkupinyZaznamy + QByteArrayList{"3| ;|12|9"};
        QTest::newRow("semicolonBlankIsAName")
            << Skupiny + "; \n" << SkupinyZaznamy + QByteArrayList{"3|; |12|9"};
        QTest::newRow("separatorWithCrLfStillSeparates")
            << Skupiny + ";\r\n4\r\nSkener\r\n" << SkupinyZaznamy + QByteArrayList{"4|Skener|14|13"};
        QTest::newRow("emptyLinesBeforeGroupNumber")
            << Skupiny + ";\n\n\r\n  \n4\nSkener\n" << SkupinyZaznamy + QByteArrayList{"4|Skener|17|16"};
        // Only the number counts on the line of a group number. The text after it is dropped, so
        // "PS/2 porty" does not become a device.
        QTest::newRow("restOfGroupLineSkipped")
            << Skupiny + ";\n4 PS/2 porty\nSkener\n" << SkupinyZaznamy + QByteArrayList{"4|Skener|14|13"};
        QTest::newRow("hexGroupNumber") << Skupiny + ";\n$A\nSkener\n" << SkupinyZaznamy + QByteArrayList{"10|Skener|14|13"};
        QTest::newRow("emptyLineInsideGroup")
            << Skupiny + "\nSkener\n" << SkupinyZaznamy + QByteArrayList{"3||12|9", "3|Skener|13|9"};
        QTest::newRow("namesKeepBlanks") << Skupiny + "  Web kamera \t\n"
                                         << SkupinyZaznamy + QByteArrayList{"3|  Web kamera \t|12|9"};
        QTest::newRow("emptyLinesBeforeFirstNumber")
            << "\n\r\n \n" + Skupiny
            << QByteArrayList{"1|Myš|5|4",       "1|Klávesnica|6|4",    "2|Monitor|9|8",
                              "2|Projektor|10|8", "3|Reproduktory|13|12", "3|Slúchadlá|14|12"};
        // All six names stand in one group, which shows that the minimum of six counts different
        // names and not groups.
        QTest::newRow("restOfFirstLineSkipped")
            << QByteArray("1 USB\nMyš\nKlávesnica\nMonitor\nProjektor\nReproduktory\nSlúchadlá")
            << QByteArrayList{"1|Myš|2|1",       "1|Klávesnica|3|1",   "1|Monitor|4|1",
                              "1|Projektor|5|1", "1|Reproduktory|6|1", "1|Slúchadlá|7|1"};
        // The same name in groups 3 and 1 gives two records; the reader does not merge them.
        QTest::newRow("sameNameInTwoGroups")
            << Skupiny + ";\n1\nSlúchadlá\n" << SkupinyZaznamy + QByteArrayList{"1|Slúchadlá|14|13"};
    }

    void deviceRecords()
    {
        QFETCH(QByteArray, obsah);
        QFETCH(QByteArrayList, zaznamy);
        QCOMPARE(Zariadenia(obsah), zaznamy);
        OVER_ZAPIS_NASPAT(SuborZariadeni, obsah);
    }


    // ---- popisy.txt -------------------------------------------------------------

    // The pictures' descriptions, then after the line ";" the connectors';
    // each read as a kind of hra1.txt is.
    void descriptionRecords_data()
    {
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<QByteArrayList>("zaznamy");

        const QByteArray obe = "3 plochá obrazovka\n1 doska s tlačidlami\n;\n1 dva úzke otvory\n6 ružový krúžok\n";
        const QByteArrayList obeZaznamy{"picture|3| plochá obrazovka|1", "picture|1| doska s tlačidlami|2",
                                        "connector|1| dva úzke otvory|4", "connector|6| ružový krúžok|5"};
        QTest::newRow("bothParts") << obe << obeZaznamy;
        QTest::newRow("bothPartsNoFinalBreak") << obe.chopped(1) << obeZaznamy;
        QTest::newRow("bothPartsCrLf") << SKoncomRiadku(obe, "\r\n") << obeZaznamy;
        QTest::newRow("bothPartsCr") << SKoncomRiadku(obe, "\r") << obeZaznamy;
        QTest::newRow("picturesOnly") << QByteArray("12 modrý ovládač\n2 oblé telo")
                                      << QByteArrayList{"picture|12| modrý ovládač|1", "picture|2| oblé telo|2"};
        QTest::newRow("connectorsOnly") << QByteArray(";\n5 zelený krúžok\n")
                                        << QByteArrayList{"connector|5| zelený krúžok|2"};
        // The part after the separator may be empty. This row and the next two end the line of the
        // separator in three ways: with a line break, with the end of the file and with 0x1A.
        QTest::newRow("separatorAtEnd") << QByteArray("1 A\n;\n") << QByteArrayList{"picture|1| A|1"};
        QTest::newRow("separatorAtEndNoBreak") << QByteArray("1 A\n;") << QByteArrayList{"picture|1| A|1"};
        QTest::newRow("separatorBeforeCtrlZ") << QByteArray("1 A\n;\x1A" "2 B\n") << QByteArrayList{"picture|1| A|1"};
        QTest::newRow("emptyLinesAroundSeparator")
            << QByteArray("\n1 A\n\n \t\n;\n\n\r\n2 B\n\n")
            << QByteArrayList{"picture|1| A|2", "connector|2| B|8"};
        // A number alone gives an empty description and a number with one blank a description of
        // one blank. The last record ends with the file and is still complete.
        QTest::newRow("numberAloneAndBlankDescription") << QByteArray("3\n4 \n;\n5")
                                                       << QByteArrayList{"picture|3||1", "picture|4| |2", "connector|5||4"};
        QTest::newRow("blanksAndTabsKept") << QByteArray("3\t\tplochá  \n;\n1   otvor\t\n")
                                           << QByteArrayList{"picture|3|\t\tplochá  |1", "connector|1|   otvor\t|3"};
        QTest::newRow("otherBasesAndSigns") << QByteArray("$C ovládač\n-1 x\n;\n0x7 mimo\n")
                                            << QByteArrayList{"picture|12| ovládač|1", "picture|-1| x|2",
                                                              "connector|7| mimo|4"};
        // A semicolon inside a description is plain text. Even "2 ;" does not separate, because
        // the number stands on the same line.
        QTest::newRow("semicolonsInDescriptions") << QByteArray("1 ; a ;\n;\n2 ;\n")
                                                  << QByteArrayList{"picture|1| ; a ;|1", "connector|2| ;|3"};
        QTest::newRow("ctrlZEndsReading") << QByteArray("1 A\n;\n2 B\x1A" "3 C\n")
                                          << QByteArrayList{"picture|1| A|1", "connector|2| B|3"};
        // An empty file, blank lines or a lone separator give no records and no fault: this file
        // has no minimum count, unlike hra.txt, hra2.txt and hra3.txt.
        QTest::newRow("empty") << QByteArray() << QByteArrayList();
        QTest::newRow("onlyBlankLines") << QByteArray("\n \r\n\t\n") << QByteArrayList();
        QTest::newRow("onlySeparator") << QByteArray(";\n") << QByteArrayList();
        QTest::newRow("descriptionOf1000Bytes") << "1 " + QByteArray(999, 'a') + "\n"
                                                << QByteArrayList{"picture|1| " + QByteArray(999, 'a') + "|1"};
        QTest::newRow("numberOnNextLineIsNoDescription")
            << QByteArray("1\n2 B\n") << QByteArrayList{"picture|1||1", "picture|2| B|2"};
    }

    void descriptionRecords()
    {
        QFETCH(QByteArray, obsah);
        QFETCH(QByteArrayList, zaznamy);
        QCOMPARE(Popisy(obsah), zaznamy);
        OVER_ZAPIS_NASPAT(SuborPopisov, obsah);
    }

    // Reading goes on past a fault; each part meets the faults of its own
    // lines. Only the first ";" parts the file, and only alone on its line.
    void descriptionFaults_data()
    {
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<QByteArrayList>("zaznamy");
        QTest::addColumn<QByteArrayList>("obrazky");    // the faults of the pictures' part
        QTest::addColumn<QByteArrayList>("konektory");  // and of the connectors'

        // Begins with the quotation mark that closes the word the message quotes, so a row writes
        // the line, the opening quotation mark and the word, and then adds this.
        const QByteArray neCislo = "\" is not a number";
        QTest::newRow("numberGluedToDescription")
            << QByteArray("1 A\n3plochá\n;\n1 B\n") << QByteArrayList{"picture|1| A|1", "connector|1| B|4"}
            << QByteArrayList{"2|\"3plochá" + neCislo} << QByteArrayList();
        // After the first separator a line ";" is read as a record whose number is missing. The
        // fault belongs to the connectors' part, and "2 C" after it is still a connector.
        QTest::newRow("secondSeparatorIsNoNumber")
            << QByteArray("1 A\n;\n1 B\n;\n2 C\n")
            << QByteArrayList{"picture|1| A|1", "connector|1| B|3", "connector|2| C|5"} << QByteArrayList()
            << QByteArrayList{"4|\";" + neCislo};
        // The blank is skipped before the number is read, so the message quotes ";" alone. As
        // nothing separated the file, "2 B" remains a picture's description.
        QTest::newRow("blankBeforeSeparator")
            << QByteArray("1 A\n ;\n2 B\n") << QByteArrayList{"picture|1| A|1", "picture|2| B|3"}
            << QByteArrayList{"2|\";" + neCislo} << QByteArrayList();
        QTest::newRow("blankAfterSeparator")
            << QByteArray("1 A\n; \n2 B\n") << QByteArrayList{"picture|1| A|1", "picture|2| B|3"}
            << QByteArrayList{"2|\";" + neCislo} << QByteArrayList();
        // The three bytes of the mark stick to the 1 and spoil that number, so the first record is
        // lost and the second is read. The message quotes the word with the mark in it and adds
        // what to do about it.
        QTest::newRow("byteOrderMark")
            << QByteArray("\xEF\xBB\xBF" "1 A\n2 B\n") << QByteArrayList{"picture|2| B|2"}
            << QByteArrayList{"1|\"\xEF\xBB\xBF" "1\" is not a number; the file begins with a byte-order mark: save it "
                              "as UTF-8 without BOM"}
            << QByteArrayList();
        QTest::newRow("windows1250")
            << QByteArray(";\n5 zelen\xE9 kr\xFA\x9Eok\n6 B\n") << QByteArrayList{"connector|6| B|3"}
            << QByteArrayList() << QByteArrayList{"2|the text is not UTF-8 (save the file in the UTF-8 encoding)"};
        // Here the blank and a thousand letters make 1001 bytes, one past the limit that
        // descriptionOf1000Bytes just reaches.
        QTest::newRow("descriptionOf1001Bytes")
            << "1 A\n;\n1 " + QByteArray(1000, 'a') + "\n" << QByteArrayList{"picture|1| A|1"} << QByteArrayList()
            << QByteArrayList{"3|the name is 1001 bytes long (at most 1000)"};
        // 2147483648 is one more than the largest 32-bit signed integer. It is reported as not a
        // number instead of wrapping round to a negative value.
        QTest::newRow("connectorNumberPastInt32")
            << QByteArray(";\n2147483648 A\n") << QByteArrayList() << QByteArrayList()
            << QByteArrayList{"2|\"2147483648" + neCislo};
    }

    void descriptionFaults()
    {
        QFETCH(QByteArray, obsah);
        QFETCH(QByteArrayList, zaznamy);
        QFETCH(QByteArrayList, obrazky);
        QFETCH(QByteArrayList, konektory);
        const auto popisy = NacitanePopisy(obsah);
        QCOMPARE(Zapisy(popisy.Zaznamy), zaznamy);
        QCOMPARE(ChybyCasti(popisy, TCastPopisov::Obrazky), obrazky);
        QCOMPARE(ChybyCasti(popisy, TCastPopisov::Konektory), konektory);
        // The faults of the two parts must add up to all faults of the file, so none is left out
        // and none is met by both parts. That holds in these rows because each fault has a line of
        // its own; a fault of the whole file would be met twice.
        QCOMPARE(popisy.Chyby.size(), std::size_t(obrazky.size() + konektory.size()));
        OVER_ZAPIS_NASPAT(SuborPopisov, obsah);
    }

    // Each part holds at most a thousand descriptions, counted apart.
    void eachPartHoldsAThousand()
    {
        // The same line repeated a thousand times: the reader accepts descriptions of the same
        // number more than once, so the count alone is tested.
        const QByteArray tisic = QByteArray("1 A\n").repeated(int(MaxPocetZaznamov));
        const auto plne = NacitanePopisy(tisic + ";\n" + tisic);
        QVERIFY(plne.Chyby.empty());
        QCOMPARE(plne.Zaznamy.size(), 2 * MaxPocetZaznamov);
        QCOMPARE(plne.Zaznamy.back().Cast, TCastPopisov::Konektory);

        const auto prilis = NacitanePopisy(tisic + "2 B\n3 C\n;\n" + tisic + "4 D\n");
        QCOMPARE(ChybyCasti(prilis, TCastPopisov::Obrazky),
                 QByteArrayList{"1001|one record too many: the file may hold at most 1000 records"});
        QCOMPARE(ChybyCasti(prilis, TCastPopisov::Konektory),
                 QByteArrayList{"2004|one record too many: the file may hold at most 1000 records"});
        QCOMPARE(prilis.Zaznamy.size(), 2 * MaxPocetZaznamov);
        OVER_ZAPIS_NASPAT(SuborPopisov, tisic + "2 B\n3 C\n;\n" + tisic + "4 D\n");
    }

    // The file is optional: a folder without it has no descriptions and no
    // fault. A file that is there and cannot be read, or the file the teacher
    // meant beside a missing one, is a fault of the whole file, which both
    // parts meet.
    void descriptionsFromAFolder_data()
    {
        QTest::addColumn<QString>("meno");    // the file written; empty: none
        QTest::addColumn<QByteArray>("bajty");  // its bytes; "/" a folder
        QTest::addColumn<QByteArrayList>("zaznamy");
        QTest::addColumn<QByteArray>("chyba");  // the fault of the whole file, as what() tells it

        // Both expected lists are empty: a folder without the file must not be told apart from one
        // whose file holds no descriptions.
        QTest::newRow("no file") << QString() << QByteArray() << QByteArrayList() << QByteArray();
        QTest::newRow("the file") << "popisy.txt" << QByteArray("3 plochá obrazovka\r\n;\r\n1 úzky otvor\r\n")
                                  << QByteArrayList{"picture|3| plochá obrazovka|1", "connector|1| úzky otvor|3"}
                                  << QByteArray();
#ifndef Q_OS_WIN
        // Left out on Windows, where file names ignore case and "Popisy.TXT" would simply open as
        // popisy.txt.
        QTest::newRow("in capitals") << "Popisy.TXT" << QByteArray("3 A\n") << QByteArrayList()
                                     << QByteArray("File not found\npopisy.txt: there is no such file in the content "
                                                   "folder, but there is \"Popisy.TXT\": the program tells capital "
                                                   "letters from small ones, rename it to \"popisy.txt\"");
#endif
        QTest::newRow("extension twice") << "popisy.txt.txt" << QByteArray("3 A\n") << QByteArrayList()
                                         << QByteArray("File not found\npopisy.txt: there is no such file in the "
                                                       "content folder, but there is \"popisy.txt.txt\", whose name "
                                                       "ends in the extension twice (Windows hides the last one): "
                                                       "rename it to \"popisy.txt\"");
        QTest::newRow("a folder") << "popisy.txt" << QByteArray("/") << QByteArrayList()
                                  << QByteArray("Is a directory\npopisy.txt: the file cannot be read");
        // Four opening bytes and 18 zeros. The length 4 is given to the constructor and the zeros
        // are made by count, so the NUL bytes reach the file.
        QTest::newRow("a zip") << "popisy.txt" << QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0')
                               << QByteArrayList()
                               << QByteArray("Invalid input\npopisy.txt: the file is a zip archive, not plain text: "
                                             "unpack it and put the files from it in the content folder");
    }

    void descriptionsFromAFolder()
    {
        QFETCH(QString, meno);
        QFETCH(QByteArray, bajty);
        QFETCH(QByteArrayList, zaznamy);
        QFETCH(QByteArray, chyba);
        TDocasnyObsah obsah;
        // A folder under the file's name exists but cannot be read as text, which tells "cannot be
        // read" apart from "is not there". An empty name writes nothing at all.
        if (bajty == "/")
            QVERIFY(QDir().mkdir(obsah.Cesta(meno)));
        else if (!meno.isEmpty())
            obsah.Zapis(meno, Bajty(bajty));
        // This overload takes the folder and finds the file itself, while NacitanePopisy hands
        // over bytes already read. The test therefore covers the search for the name and the
        // opening too.
        const auto popisy = CitajPopisy(obsah.Priecinok());
        QCOMPARE(Zapisy(popisy.Zaznamy), zaznamy);
        QByteArrayList chyby;
        for (const EChyba& e : popisy.Chyby)
            chyby << QByteArray(e.what());
        QCOMPARE(chyby, chyba.isEmpty() ? QByteArrayList() : QByteArrayList{chyba});
        // Each part must meet as many faults as the whole result holds. For a fault of the whole
        // file that means one in both parts; in the rows without a fault it compares zero with
        // zero.
        for (const TCastPopisov cast : {TCastPopisov::Obrazky, TCastPopisov::Konektory})
            QCOMPARE(ChybyPopisov(popisy, cast).size(), popisy.Chyby.size());
    }

    // ---- faults of each file ------------------------------------------------

    // A fault of the content stops a game: the first one is thrown, with the
    // file, the line (0: the whole file) and what is wrong.
    void fileErrors_data()
    {
        QTest::addColumn<QByteArray>("subor");
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<int>("riadok");
        QTest::addColumn<QByteArrayList>("casti");

        // Makes the file name a QByteArray, the type of the column; fileErrors later compares it
        // to choose the reader.
        const QByteArray obrazky = SuborObrazkov;
        QTest::newRow("pictures_numberGluedToWord")
            << obrazky << QByteArray("1 1 Myš\n2 1 Klávesnica\n3Tlačiareň\n4 2 Monitor\n5 2 Reproduktory\n") << 3
            << QByteArrayList{"\"3Tlačiareň\" is not a number"};
        QTest::newRow("pictures_kindGluedToWord") << obrazky << "3 2Tlačiareň\n" + StyriObrazky << 1
                                                  << QByteArrayList{"\"2Tlačiareň\" is not a number"};
        QTest::newRow("pictures_byteOrderMark") << obrazky << "\xEF\xBB\xBF" + PatObrazkov << 1
                                                << QByteArrayList{"is not a number"};
        QTest::newRow("pictures_badNumberAfterEmptyLines")
            << obrazky << "1 1 Myš\n\n\r\nq1 1 Klávesnica\n" + StyriObrazky << 4
            << QByteArrayList{"\"q1\" is not a number"};
        QTest::newRow("pictures_fourRecords") << obrazky << StyriObrazky << 0
                                              << QByteArrayList{"at least 5", "holds 4"};
        // Trailing line breaks add no records, so the file still holds four. The next row puts the
        // fifth record behind 0x1A, where it does not count either.
        QTest::newRow("pictures_fourRecordsAndTrailingBreaks")
            << obrazky << StyriObrazky + "\n\n\r\n" << 0 << QByteArrayList{"at least 5", "holds 4"};
        QTest::newRow("pictures_fourRecordsBeforeCtrlZ") << obrazky << StyriObrazky + "\x1A" "6 1 Skener\n" << 0
                                                         << QByteArrayList{"at least 5", "holds 4"};
        QTest::newRow("pictures_emptyFile") << obrazky << QByteArray() << 0
                                            << QByteArrayList{"at least 5", "holds 0"};
        QTest::newRow("pictures_onlyLineBreaks") << obrazky << QByteArray("\n\r\n\r") << 0
                                                 << QByteArrayList{"at least 5", "holds 0"};
        QTest::newRow("pictures_invalidUtf8Name")
            << obrazky << StyriObrazky.left(StyriObrazky.size() - 1) + "\n\n6 1 Tla\xC3\x28\n" << 6
            << QByteArrayList{"UTF-8"};
        QTest::newRow("pictures_windows1250Name") << obrazky << "3 2 Tla\xE8iare\xF2\n" + StyriObrazky << 1
                                                  << QByteArrayList{"UTF-8"};
        QTest::newRow("pictures_nameOf1001Bytes") << obrazky << StyriObrazky + "3 2 " + QByteArray(1000, 'a') + "\n"
                                                  << 5 << QByteArrayList{"1001 bytes"};

        const QByteArray druhy = SuborDruhov;
        QTest::newRow("kinds_numberGluedToWord") << druhy << QByteArray("1 Vstupné\n2Výstupné\n") << 2
                                                 << QByteArrayList{"\"2Výstupné\" is not a number"};
        QTest::newRow("kinds_byteOrderMark") << druhy << QByteArray("\xEF\xBB\xBF" "1 Vstupné\n") << 1
                                             << QByteArrayList{"is not a number"};
        QTest::newRow("kinds_invalidUtf8") << druhy << QByteArray("1 Vstupné\n\n2 V\xFDstupn\xE9\n") << 3
                                           << QByteArrayList{"UTF-8"};

        const QByteArray konektory = SuborKonektorov;
        QTest::newRow("connectors_fiveRecords") << konektory << QByteArray("1 A\n2 B\n3 C\n4 D\n5 E\n") << 0
                                                << QByteArrayList{"exactly 6", "holds 5"};
        QTest::newRow("connectors_fiveRecordsAndCtrlZ")
            << konektory << QByteArray("1 A\n2 B\n3 C\n4 D\n5 E\n\x1A" "6 F\n") << 0
            << QByteArrayList{"exactly 6", "holds 5"};
        QTest::newRow("connectors_emptyFile") << konektory << QByteArray() << 0
                                              << QByteArrayList{"exactly 6", "holds 0"};
        // One record too many is reported at its own line, because that line is the one to remove.
        // Too few records have no such line and are reported with 0.
        QTest::newRow("connectors_sevenRecords") << konektory << SestKonektorov + "\n7 PS/2\n" << 7
                                                 << QByteArrayList{"exactly 6"};
        QTest::newRow("connectors_seventhAfterEmptyLines")
            << konektory << SestKonektorov + "\r\n\r\n\r\n  7 PS/2\r\n" << 9 << QByteArrayList{"exactly 6"};
        QTest::newRow("connectors_numberMissing") << konektory << QByteArray("1 A\n2 B\nC\n4 D\n5 E\n6 F\n") << 3
                                                  << QByteArrayList{"\"C\" is not a number"};
        QTest::newRow("connectors_invalidUtf8") << konektory << QByteArray("1 A\n2 B\n3 C\n4 \xC0\xAF\n5 E\n6 F\n")
                                                << 4 << QByteArrayList{"UTF-8"};

        const QByteArray zariadenia = SuborZariadeni;
        // Eight entries but five different names: Myš, Klávesnica and Monitor each appear twice.
        // The minimum of six counts a name once, even when it stands in different groups.
        QTest::newRow("devices_fiveDifferentNames")
            << zariadenia
            << QByteArray("1\nMyš\nKlávesnica\nMyš\n;\n2\nMonitor\nProjektor\nKlávesnica\n;\n3\nReproduktory\nMonitor\n")
            << 0 << QByteArrayList{"at least 6", "holds 5"};
        QTest::newRow("devices_sixEntriesFiveNames") << zariadenia << QByteArray("1\nA\nB\nC\n;\n2\nD\nE\n;\n3\nA\n")
                                                     << 0 << QByteArrayList{"at least 6", "holds 5"};
        QTest::newRow("devices_sixthNameAfterCtrlZ") << zariadenia << QByteArray("1\nA\nB\nC\nD\nE\n\x1A" "F\n") << 0
                                                     << QByteArrayList{"at least 6", "holds 5"};
        QTest::newRow("devices_emptyFile") << zariadenia << QByteArray() << 0
                                           << QByteArrayList{"at least 6", "holds 0"};
        QTest::newRow("devices_badGroupNumber") << zariadenia << Skupiny + ";\nSkener\n" << 13
                                                << QByteArrayList{"\"Skener\" is not a number"};
        QTest::newRow("devices_badGroupNumberAfterEmptyLines") << zariadenia << Skupiny + ";\n\n\n4x\nSkener\n" << 15
                                                               << QByteArrayList{"\"4x\" is not a number"};
        QTest::newRow("devices_firstNumberGlued") << zariadenia << QByteArray("1USB\nMyš\n") << 1
                                                  << QByteArrayList{"\"1USB\" is not a number"};
        QTest::newRow("devices_byteOrderMark") << zariadenia << "\xEF\xBB\xBF" + Skupiny << 1
                                               << QByteArrayList{"is not a number"};
        QTest::newRow("devices_invalidUtf8Name") << zariadenia << Skupiny + "Sk\xE9ner\n" << 12
                                                 << QByteArrayList{"UTF-8"};
        QTest::newRow("devices_surrogateInName") << zariadenia << Skupiny + "\n\xED\xA0\x80\n" << 13
                                                 << QByteArrayList{"UTF-8"};
        // A device name is the whole line, with no separating blank, so 1001 letters are needed to
        // pass the limit where a picture name needs 1000.
        QTest::newRow("devices_nameOf1001Bytes") << zariadenia << Skupiny + QByteArray(1001, 'a') + "\n" << 12
                                                 << QByteArrayList{"1001 bytes"};
    }

    void fileErrors()
    {
        QFETCH(QByteArray, subor);
        QFETCH(QByteArray, obsah);
        QFETCH(int, riadok);
        QFETCH(QByteArrayList, casti);

        // Picks the reader by the file name in the row; names other than the first three go to the
        // devices. A row for a further file needs its own branch here.
        const EChyba e = Chyba([&] {
            if (subor == SuborObrazkov)
                Obrazky(obsah);
            else if (subor == SuborDruhov)
                Druhy(obsah);
            else if (subor == SuborKonektorov)
                Konektory(obsah);
            else
                Zariadenia(obsah);
        });
        QCOMPARE(QByteArray(e.Sprava().c_str()), QByteArray("Invalid input"));
        QCOMPARE(Text(e.Subor()), subor);
        QCOMPARE(e.Riadok(), riadok);
        const QByteArray text(e.what());
        const QByteArray miesto = riadok > 0 ? subor + ", line " + QByteArray::number(riadok) + ": " : subor + ": ";
        QVERIFY2(text.startsWith("Invalid input\n" + miesto), text.constData());
        // The rows list fragments and not the full message, so the wording between them may change
        // without breaking the test.
        for (const QByteArray& cast : casti)
            QVERIFY2(text.contains(cast), text.constData());
        OVER_ZAPIS_NASPAT(subor, obsah);
    }

    void deviceNameOf1000BytesIsAccepted()
    {
        const QByteArrayList zaznamy = Zariadenia(Skupiny + QByteArray(1000, 'a') + "\n");
        QCOMPARE(zaznamy.size(), 7);
        QCOMPARE(zaznamy.last(), "3|" + QByteArray(1000, 'a') + "|12|9");
    }

    // ---- UTF-8 ---------------------------------------------------------------

    void utf8Validation_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("platne");

        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("ascii") << QByteArray("Monitor 2") << true;
        QTest::newRow("slovak") << QByteArray("Tlačiareň, myš, ľ, ô") << true;
        // U+D7FF and, in the next row, U+E000 are the neighbours of the surrogate range. Both must
        // pass while \xED\xA0\x80, which is U+D800, must not.
        QTest::newRow("lastBeforeSurrogates") << QByteArray("\xED\x9F\xBF") << true;
        QTest::newRow("firstAfterSurrogates") << QByteArray("\xEE\x80\x80") << true;
        QTest::newRow("fourBytes") << QByteArray("\xF0\x9F\x96\xA8") << true;
        QTest::newRow("lastCodePoint") << QByteArray("\xF4\x8F\xBF\xBF") << true;
        // A NUL is a valid character, and the length 3 is needed to get the byte after it into the
        // array.
        QTest::newRow("nul") << QByteArray("a\0b", 3) << true;
        QTest::newRow("loneContinuation") << QByteArray("\x80") << false;
        QTest::newRow("truncatedAtEnd") << QByteArray("Tla\xC4") << false;
        QTest::newRow("truncatedBeforeAscii") << QByteArray("\xC4" "a") << false;
        // Encodes "/" in two bytes although one is enough. UTF-8 allows just the shortest form, so
        // this and the two longer examples below are refused even though their bits can be
        // decoded.
        QTest::newRow("overlongTwoBytes") << QByteArray("\xC0\xAF") << false;
        QTest::newRow("overlongThreeBytes") << QByteArray("\xE0\x80\xAF") << false;
        QTest::newRow("overlongFourBytes") << QByteArray("\xF0\x8F\xBF\xBF") << false;
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false;
        // U+110000, one past the last code point, U+10FFFF, which the row lastCodePoint accepts.
        // The two differ in the second byte, so the first byte alone cannot decide.
        QTest::newRow("pastLastCodePoint") << QByteArray("\xF4\x90\x80\x80") << false;
        QTest::newRow("fiveByteForm") << QByteArray("\xF8\x88\x80\x80\x80") << false;
        QTest::newRow("byteFF") << QByteArray("\xFF") << false;
        QTest::newRow("latin1") << QByteArray("Tla\xE8iare\xF2") << false;
    }

    void utf8Validation()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, platne);
        // The view is built from pointer and size; from the pointer alone the row with the NUL
        // would be cut to one byte.
        QCOMPARE(JePlatneUtf8(std::string_view(text.constData(), static_cast<std::size_t>(text.size()))), platne);
    }

    // ---- the files themselves ----------------------------------------------

    // Each loader reads its own file from the content folder it is given.
    void loadersReadTheirFiles()
    {
        TDocasnyObsah obsah;
        // The four files differ in content, so a loader that opened the wrong one would return
        // other records or a fault.
        obsah.Zapis("hra.txt", Bajty(PatObrazkov));
        obsah.Zapis("hra1.txt", "1 Vstupné\r\n2 Výstupné\r\n");
        obsah.Zapis("hra2.txt", Bajty(SestKonektorov));
        obsah.Zapis("hra3.txt", Bajty(Skupiny));

        QCOMPARE(Zapisy(BezChyb(CitajObrazky(obsah.Priecinok()))), PatObrazkovZaznamy);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(Zapisy(BezChyb(CitajDruhy(obsah.Priecinok()))), (QByteArrayList{"1| Vstupné|1", "2| Výstupné|2"}));
        QCOMPARE(Zapisy(BezChyb(CitajKonektory(obsah.Priecinok()))).size(), 6);
        QCOMPARE(Zapisy(BezChyb(CitajKonektory(obsah.Priecinok()))).first(), QByteArray("1| USB|1"));
        QCOMPARE(Zapisy(BezChyb(CitajZariadenia(obsah.Priecinok()))), SkupinyZaznamy);
    }

    // A file that cannot be opened is a loader's only fault.
    void missingDataFiles()
    {
        // Nothing is written into the folder, so each of the four loaders misses its file.
        TDocasnyObsah obsah;
        // The number of records read, and the faults.
        using TVysledok = std::pair<std::size_t, std::vector<EChyba>>;
        // The loaders return lists of different record types. This reduces them to a count and the
        // faults, so that one list of functions can hold all four.
        const auto vysledok = [](const auto& nacitane) { return TVysledok(nacitane.Zaznamy.size(), nacitane.Chyby); };
        const QList<std::pair<const char*, std::function<TVysledok()>>> citace{
            {"hra.txt", [&] { return vysledok(CitajObrazky(obsah.Priecinok())); }},
            {"hra1.txt", [&] { return vysledok(CitajDruhy(obsah.Priecinok())); }},
            {"hra2.txt", [&] { return vysledok(CitajKonektory(obsah.Priecinok())); }},
            {"hra3.txt", [&] { return vysledok(CitajZariadenia(obsah.Priecinok())); }},
        };
        for (const auto& [meno, citaj] : citace) {
            const auto [zaznamov, chyby] = citaj();
            QCOMPARE(zaznamov, std::size_t{0});
            // Exactly one fault: a missing hra.txt must not also be reported as holding fewer than
            // five records.
            QCOMPARE(chyby.size(), std::size_t{1});
            const EChyba& e = chyby.front();
            QCOMPARE(QByteArray(e.Sprava().c_str()), QByteArray("File not found"));
            QCOMPARE(QByteArray(e.Subor().c_str()), QByteArray(meno));
        }
    }

    // The example content shipped with the program loads whole, with every
    // picture its records name.
    void exampleContentLoads()
    {
        const std::filesystem::path data = CestaZUtf8(EDUSOFT_DATA_DIR);
        // The loaders and NacitajObrazok report by throwing. Catching around the whole body turns
        // a fault into a failed test that shows its message.
        try {
            const auto obrazky = BezChyb(CitajObrazky(data));
            // The number in the record gives the picture's file name. The line goes along so that
            // a picture that fails to load is reported with the record that asked for it.
            for (const auto& z : obrazky)
                QVERIFY2(NacitajObrazok(data, SuborObrazka(z.Cislo), SuborObrazkov, z.Riadok).size() == QSize(128, 128),
                         qPrintable(QString("%1.png is not 128 x 128").arg(z.Cislo)));
            const auto druhy = BezChyb(CitajDruhy(data));
            // The reader of hra.txt does not compare kinds with hra1.txt, so the link is checked
            // here. The set makes it a lookup: count is 1 if the kind exists and 0 if not.
            std::set<std::int32_t> cislaDruhov;
            for (const auto& d : druhy)
                cislaDruhov.insert(d.Cislo);
            for (const auto& o : obrazky)
                QVERIFY2(cislaDruhov.count(o.Druh) == 1,
                         qPrintable(QString("hra.txt line %1: kind %2 is not in hra1.txt").arg(o.Riadok).arg(o.Druh)));

            QCOMPARE(BezChyb(CitajKonektory(data)).size(), std::size_t{PocetKonektorov});
            // The group numbers of hra3.txt are connector numbers, but the reader accepts any
            // integer, so the range is checked here.
            for (const auto& z : BezChyb(CitajZariadenia(data)))
                QVERIFY2(z.Konektor >= 1 && z.Konektor <= static_cast<int>(PocetKonektorov),
                         qPrintable(QString("hra3.txt line %1: connector %2").arg(z.Riadok).arg(z.Konektor)));

            // Every picture and every connector described, each once.
            std::set<std::int32_t> popisaneObrazky;
            std::set<std::int32_t> popisaneKonektory;
            for (const TZaznamPopisu& p : BezChyb(CitajPopisy(data))) {
                // The description begins with the blank after the number, so a size of 1 would
                // mean that blank and nothing more.
                QVERIFY2(p.Popis.size() > 1, qPrintable(QString("popisy.txt line %1 is empty").arg(p.Riadok)));
                // The reference chooses the set of the record's part, as picture 1 and connector 1
                // are different things. insert reports false in second when the number is already
                // there, which catches a second description.
                auto& cisla = p.Cast == TCastPopisov::Obrazky ? popisaneObrazky : popisaneKonektory;
                QVERIFY2(cisla.insert(p.Cislo).second, qPrintable(QString("popisy.txt line %1 again").arg(p.Riadok)));
            }
            std::set<std::int32_t> cislaObrazkov;
            for (const auto& z : obrazky)
                cislaObrazkov.insert(z.Cislo);
            // Equality works both ways: it fails for a picture without a description and for a
            // description of a picture that hra.txt does not have.
            QCOMPARE(popisaneObrazky, cislaObrazkov);
            QCOMPARE(popisaneKonektory, (std::set<std::int32_t>{1, 2, 3, 4, 5, 6}));

            QVERIFY(!NacitajObrazok(data, "logo.png").isNull());
            const QImage pc = NacitajObrazok(data, "pc.png");
            QVERIFY(pc.width() <= 800 && pc.height() <= 500);
            QVERIFY(!NacitajObrazok(data, "ok.png").isNull());
            QVERIFY(!NacitajObrazok(data, "zle.png").isNull());
        } catch (const EChyba& e) {
            QFAIL(e.what());
        }
    }

    // ---- pictures ------------------------------------------------------------

    void pictureLoads()
    {
        TDocasnyObsah obsah;
        // Alpha 0x80 makes the colour half transparent, so an image that lost its alpha channel
        // would be noticed.
        obsah.Obrazok("3.png", 128, 128, QColor(0x20, 0x40, 0x80, 0x80));
        const QImage obraz = NacitajObrazok(obsah.Priecinok(), "3.png", "hra.txt", 3);
        QCOMPARE(obraz.size(), QSize(128, 128));
        QCOMPARE(obraz.format(), QImage::Format_ARGB32_Premultiplied);
        // The format stores colours already multiplied by alpha and pixel() returns them that way,
        // so they are divided back before the comparison. Rounding to eight bits on the way can
        // move a channel by one, hence the tolerance; alpha itself is not changed and must match
        // exactly.
        const QRgb p = qUnpremultiply(obraz.pixel(64, 64));
        QCOMPARE(qAlpha(p), 0x80);
        QVERIFY(qAbs(qRed(p) - 0x20) <= 1 && qAbs(qGreen(p) - 0x40) <= 1 && qAbs(qBlue(p) - 0x80) <= 1);
    }

    // A picture at the size limit is still a picture.
    void pictureAtSizeLimitLoads()
    {
        TDocasnyObsah obsah;
        // A height of 1 keeps the picture small while its width is exactly the limit. The rows
        // tooWide and tooHigh test one pixel more.
        obsah.Obrazok("velky.png", MaxRozmerObrazka, 1, Qt::red);
        QCOMPARE(NacitajObrazok(obsah.Priecinok(), "velky.png").size(), QSize(MaxRozmerObrazka, 1));
    }

    void pictureErrors_data()
    {
        QTest::addColumn<QByteArray>("druh");
        QTest::addColumn<bool>("sDovodom");  // named by a record of hra.txt
        QTest::addColumn<QByteArray>("sprava");  // empty: the decoder's own reason

        const QByteArray neotvorim = "Unable to open file \"x.png\"";
        // Each of the twelve kinds of bad file is tried twice, with and without a record that
        // names it, because the message then points to a different place. The word in the first
        // column chooses the branch of pictureErrors that makes the file.
        for (bool sDovodom : {false, true}) {
            const char* k = sDovodom ? "namedByRecord" : "alone";
            QTest::addRow("missing_%s", k) << QByteArray("missing") << sDovodom << neotvorim;
            QTest::addRow("folder_%s", k) << QByteArray("folder") << sDovodom << neotvorim;
            QTest::addRow("textFile_%s", k) << QByteArray("text") << sDovodom << QByteArray();
            QTest::addRow("emptyFile_%s", k) << QByteArray("empty") << sDovodom << QByteArray();
            QTest::addRow("bmpNamedPng_%s", k) << QByteArray("bmp") << sDovodom << QByteArray();
            QTest::addRow("first100Bytes_%s", k) << QByteArray("truncated") << sDovodom << QByteArray();
            QTest::addRow("first20Bytes_%s", k) << QByteArray("truncatedHeader") << sDovodom << QByteArray();
            QTest::addRow("brokenPixelData_%s", k) << QByteArray("brokenData") << sDovodom << QByteArray();
            QTest::addRow("noPixelData_%s", k) << QByteArray("noData") << sDovodom << QByteArray();
            QTest::addRow("hugeHeader_%s", k) << QByteArray("huge") << sDovodom << QByteArray("Image too large");
            QTest::addRow("oneTooWide_%s", k) << QByteArray("tooWide") << sDovodom << QByteArray("Image too large");
            QTest::addRow("oneTooHigh_%s", k) << QByteArray("tooHigh") << sDovodom << QByteArray("Image too large");
        }
    }

    void pictureErrors()
    {
        QFETCH(QByteArray, druh);
        QFETCH(bool, sDovodom);
        QFETCH(QByteArray, sprava);

        // The kind "missing" matches no branch below, so the folder stays empty.
        TDocasnyObsah obsah;
        if (druh == "folder") {
            QVERIFY(QDir().mkdir(obsah.Cesta("x.png")));
        } else if (druh == "text") {
            obsah.Zapis("x.png", "1 1 Myš\n");
        } else if (druh == "empty") {
            obsah.Zapis("x.png", "");
        } else if (druh == "bmp") {
            // A sound picture in another format under the name x.png: it must be refused for its
            // content, as the name looks right.
            QImage obraz(8, 8, QImage::Format_RGB32);
            obraz.fill(Qt::blue);
            QVERIFY(obraz.save(obsah.Cesta("x.png"), "BMP"));
        } else if (druh == "truncated") {
            // The check of the size makes sure that 100 bytes are a real cut and not nearly the
            // whole picture.
            const QByteArray png = PestryPng();
            QVERIFY(png.size() > 1000);
            obsah.Zapis("x.png", Bajty(png.left(100)));
        } else if (druh == "truncatedHeader") {
            // Twenty bytes hold the PNG signature, the start of the header chunk and the width,
            // but not the height, so the size of the picture cannot be known.
            obsah.Zapis("x.png", Bajty(PestryPng().left(20)));
        } else if (druh == "brokenData") {
            obsah.Zapis("x.png", Bajty(HlavickaPng(16, 16)));
        } else if (druh == "noData") {
            obsah.Zapis("x.png", Bajty(HlavickaPng(16, 16, false)));
        } else if (druh == "huge") {
            // Decoding this would need 40 GB; it must be refused from the header.
            obsah.Zapis("x.png", Bajty(HlavickaPng(100000, 100000)));
        } else if (druh == "tooWide") {
            // One side is over the limit by one and the other is 1, so the number of pixels is
            // small and only a check of each side can refuse it.
            obsah.Zapis("x.png", Bajty(HlavickaPng(MaxRozmerObrazka + 1, 1)));
        } else if (druh == "tooHigh") {
            obsah.Zapis("x.png", Bajty(HlavickaPng(1, MaxRozmerObrazka + 1)));
        }

        const EChyba e = Chyba([&] {
            if (sDovodom)
                NacitajObrazok(obsah.Priecinok(), "x.png", "hra.txt", 4);
            else
                NacitajObrazok(obsah.Priecinok(), "x.png");
        });
        const QByteArray text(e.what());
        // Chyba returns this message when nothing was thrown, so a picture that loaded by mistake
        // is told plainly before the other checks.
        QVERIFY2(e.Sprava() != "no error", "the picture loaded");
        // The decoder's wording is not fixed here. The reason must be there, and it must be
        // neither the size limit nor a failure to open, which shows that the file was opened and
        // its content refused.
        if (sprava.isEmpty()) {
            QVERIFY2(!e.Sprava().empty(), text.constData());
            QVERIFY2(Text(e.Sprava()) != "Image too large", text.constData());
            QVERIFY2(!Text(e.Sprava()).startsWith("Unable to open file"), text.constData());
        } else {
            QCOMPARE(Text(e.Sprava()), sprava);
        }
        QVERIFY2(text.startsWith(Text(e.Sprava()) + "\n"), text.constData());
        // Refused for the size the header declares, not for failing to read it.
        const QByteArray rozmer = druh == "huge"      ? "100000 x 100000"
                                  : druh == "tooWide" ? QByteArray::number(MaxRozmerObrazka + 1) + " x 1"
                                  : druh == "tooHigh" ? "1 x " + QByteArray::number(MaxRozmerObrazka + 1)
                                                      : QByteArray();
        // The blank before the size keeps a longer number that ends in the same digits from
        // matching. Kinds without an expected size leave the text empty and skip the check.
        if (!rozmer.isEmpty())
            QVERIFY2(text.contains(" " + rozmer + " pixels"), text.constData());

        // With a record, the error points to the line in hra.txt and names the picture in its
        // text; without one, the picture itself is the file of the error.
        if (sDovodom) {
            QCOMPARE(QByteArray(e.Subor().c_str()), QByteArray("hra.txt"));
            QCOMPARE(e.Riadok(), 4);
            QVERIFY2(text.contains("\nhra.txt, line 4: "), text.constData());
            QVERIFY2(text.contains("\"x.png\""), text.constData());
        } else {
            QCOMPARE(QByteArray(e.Subor().c_str()), QByteArray("x.png"));
            QVERIFY2(text.contains("\nx.png: "), text.constData());
        }
    }

    // The file name in the message is the one the program asked for.
    void missingPictureMessage()
    {
        TDocasnyObsah obsah;
        const EChyba e = Chyba([&] { NacitajObrazok(obsah.Priecinok(), "logo.png"); });
        // The quoted name has no folder in front of it; a message with the full path would fail
        // here.
        QVERIFY2(Text(e.what()).startsWith("Unable to open file \"logo.png\"\n"), e.what());
    }
};

// Runs the tests with QCoreApplication, which needs no display; loading a QImage does not require
// a GUI application. The moc file is included after the class because Q_OBJECT is used in a source
// file and the generated code needs the full definition.
QTEST_GUILESS_MAIN(TstDatoveSubory)
#include "tst_datove_subory.moc"
