// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chyba.h"
#include "textovy_subor.h"

#include "obsah.h"

#include <QTest>

#include <chrono>
#include <future>
#include <string>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace std::string_literals;

namespace {

// Pointer and size are passed together so that a NUL byte inside a row survives. Built from the
// pointer alone, the string would end at the first NUL and the rows with one would test nothing.
std::string Bajty(const QByteArray& b)
{
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

// Gives a reader over bytes in memory, with no file on disk. The tests that check the name in an
// error call ZBajtov themselves with a name of their own.
TTextovySubor Subor(const QByteArray& obsah)
{
    return TTextovySubor::ZBajtov("test.txt", Bajty(obsah));
}

// The way back from Bajty, again by size so that NUL bytes stay. Results are compared as
// QByteArray, which lets QCOMPARE print both values when they differ.
QByteArray Text(const std::string& s)
{
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

// Qt Test runs a slot ending in _data first and then calls the slot of the same name once for each
// row. The names and types in QFETCH must match the addColumn calls, or the test aborts at run
// time.
class TstTextovySubor : public QObject {
    Q_OBJECT
private slots:
    // Two questions are asked of each input: whether the very next byte is the end, and whether
    // only bytes up to 32 come before the end. A Ctrl-Z counts as the end for both, so a row with
    // eof true has lenMedzery true as well.
    void eofAtStart_data()
    {
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<bool>("eof");
        QTest::addColumn<bool>("lenMedzery");

        QTest::newRow("empty") << QByteArray() << true << true;
        QTest::newRow("ctrlZ") << QByteArray("\x1A") << true << true;
        // The literal is cut in two because a hex escape takes every hex digit after it: written
        // in one piece, the escape would swallow the 5. Other rows are split for the same reason.
        QTest::newRow("ctrlZBeforeText") << QByteArray("\x1A" "5 A\n") << true << true;
        QTest::newRow("lineFeed") << QByteArray("\n") << false << true;
        QTest::newRow("carriageReturn") << QByteArray("\r") << false << true;
        QTest::newRow("blanksAndControlBytes") << QByteArray(" \t\x01\x1F\r\n") << false << true;
        // The next byte is a blank, so this is not Eof yet. The text "5 A" lies behind the Ctrl-Z
        // and does not count, so what remains is still only blanks.
        QTest::newRow("blanksThenCtrlZThenText") << QByteArray("  \n\x1A" "5 A") << false << true;
        // The length must be given: without it the array would be empty and this row would repeat
        // the first one.
        QTest::newRow("nulByte") << QByteArray("\0", 1) << false << true;
        QTest::newRow("textAfterBlanks") << QByteArray("\n\n  5") << false << false;
        // The exclamation mark is byte 33, the first value that is no longer skipped as a blank.
        QTest::newRow("byteAbove32") << QByteArray("!") << false << false;
        // Where char is signed this byte is negative, so comparing it with 32 without a cast to
        // unsigned would take it for a blank.
        QTest::newRow("highByte") << QByteArray("\xC3") << false << false;
    }

    void eofAtStart()
    {
        QFETCH(QByteArray, obsah);
        QFETCH(bool, eof);
        QFETCH(bool, lenMedzery);
        // The reader is const, so neither question can move it through its own members and their
        // order does not matter.
        const TTextovySubor s = Subor(obsah);
        QCOMPARE(s.Eof(), eof);
        QCOMPARE(s.LenMedzeryDoKonca(), lenMedzery);
    }

    // Eof looks only at the next byte: a line break left by a read is not
    // the end of the file.
    void eofSkipsNothing()
    {
        TTextovySubor s = Subor("5\n");
        QCOMPARE(s.CitajCislo(), 5);
        // The first read stopped at the line feed and left it, so one byte is still there although
        // no number is.
        QVERIFY(!s.Eof());
        QVERIFY(s.LenMedzeryDoKonca());
        // A read that finds no number gives 0, the same as a written 0. LenMedzeryDoKonca, asked
        // before the read, is what tells the two apart.
        QCOMPARE(s.CitajCislo(), 0);
        QVERIFY(s.Eof());

        TTextovySubor z = Subor("5\x1A\n6");
        QCOMPARE(z.CitajCislo(), 5);
        QVERIFY(z.Eof());
    }

    // Each row: the numbers read one after another, then what is left of
    // the line where the last read stopped.
    void citajCislo_data()
    {
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<QList<int>>("cisla");
        QTest::addColumn<QByteArray>("zvysok");
        QTest::addColumn<bool>("eofPotom");

        QTest::newRow("plain") << QByteArray("42") << QList<int>{42} << QByteArray() << true;
        // Eof is true here because it is asked after the rest of the line, " rest", has been taken
        // up to the end.
        QTest::newRow("byteAfterTokenStays") << QByteArray("42 rest") << QList<int>{42} << QByteArray(" rest") << true;
        // The read stops right before the line feed, so the rest of the line is empty. Taking that
        // rest does not pass the line feed either, which is why Eof is still false.
        QTest::newRow("lineEndAfterTokenStays") << QByteArray("42\nx") << QList<int>{42} << QByteArray() << false;
        QTest::newRow("skipsBlanksTabsLineEnds")
            << QByteArray(" \t\r\n\n\r 7 8\r\n\t-9") << QList<int>{7, 8, -9} << QByteArray() << true;
        QTest::newRow("skipsControlBytes") << QByteArray("\x01\x02\x1F 3") << QList<int>{3} << QByteArray() << true;
        // Five bytes counting the leading NUL: three low bytes, a blank and the digit. The
        // explicit length keeps the NUL from ending the array.
        QTest::newRow("skipsNulAndOtherLowBytes")
            << QByteArray("\0\x05\x19 3", 5) << QList<int>{3} << QByteArray() << true;
        QTest::newRow("zeroAtEnd") << QByteArray("5") << QList<int>{5, 0, 0} << QByteArray() << true;
        QTest::newRow("zeroForEmptyFile") << QByteArray() << QList<int>{0} << QByteArray() << true;
        QTest::newRow("zeroForBlanksOnly") << QByteArray("  \r\n\t ") << QList<int>{0} << QByteArray() << true;
        // Both reads give 0: the Ctrl-Z is not consumed by the first one, so the second cannot get
        // to the 5.
        QTest::newRow("stopsAtCtrlZ") << QByteArray("  \x1A 5") << QList<int>{0, 0} << QByteArray() << true;
        QTest::newRow("ctrlZEndsToken") << QByteArray("5\x1A" "6") << QList<int>{5, 0} << QByteArray() << true;
        QTest::newRow("tabEndsToken") << QByteArray("5\t6\n") << QList<int>{5} << QByteArray("\t6") << false;
        // The prefixes choose the base and a sign may stand before them: $1F is 31, -0x10 is -16,
        // +%11 is binary 3 and &17 is octal 15.
        QTest::newRow("hexAndSigns") << QByteArray("$1F -0x10 +%11 &17") << QList<int>{31, -16, 3, 15}
                                     << QByteArray() << true;
    }

    void citajCislo()
    {
        QFETCH(QByteArray, obsah);
        QFETCH(QList<int>, cisla);
        QFETCH(QByteArray, zvysok);
        QFETCH(bool, eofPotom);

        TTextovySubor s = Subor(obsah);
        for (int ocakavane : cisla)
            QCOMPARE(s.CitajCislo(), ocakavane);
        // The order matters: the rest of the line shows where the last number stopped, and Eof
        // afterwards shows whether a line end or the end of the data stopped the rest.
        QCOMPARE(Text(s.CitajZvysokRiadku()), zvysok);
        QCOMPARE(s.Eof(), eofPotom);
    }

    // A 0x7F byte is above 32: it is a token, and not a number.
    void deleteByteIsAToken()
    {
        TTextovySubor s = Subor("\x7F");
        // If this byte were skipped like the control bytes below 32, the read would meet the end
        // and return 0 with no exception.
        QVERIFY_THROWS_EXCEPTION(EChyba, s.CitajCislo());
    }

    // The token ends after 255 bytes; the rest of a longer run is the next token.
    void tokenIsAtMost255Bytes_data()
    {
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<QList<int>>("cisla");

        // 254 zeros and the 7 make exactly 255 bytes, so they are one token; the second read is at
        // the end and gives 0.
        QTest::newRow("255Bytes") << (QByteArray(254, '0') + "7") << QList<int>{7, 0};
        // One zero more: the first token is 255 zeros, value 0, and the 7 left over is read as a
        // number of its own.
        QTest::newRow("256Bytes") << (QByteArray(255, '0') + "7") << QList<int>{0, 7};
        QTest::newRow("510Bytes") << (QByteArray(254, '0') + "1" + QByteArray(254, '0') + "2") << QList<int>{1, 2};
        // 253 zeros leave room for two more digits, so "1234" is cut into 12 and 34 without an
        // error.
        QTest::newRow("splitMidNumber") << (QByteArray(253, '0') + "1234") << QList<int>{12, 34};
    }

    void tokenIsAtMost255Bytes()
    {
        QFETCH(QByteArray, obsah);
        QFETCH(QList<int>, cisla);
        TTextovySubor s = Subor(obsah);
        for (int ocakavane : cisla)
            QCOMPARE(s.CitajCislo(), ocakavane);
        QVERIFY(s.Eof());
    }

    void invalidInputNamesTokenAndLine_data()
    {
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<int>("riadok");
        QTest::addColumn<QByteArray>("token");

        QTest::newRow("firstLine") << QByteArray("abc") << 1 << QByteArray("abc");
        // The whole run up to the blank is the token, so the message shows "3Tlačiareň" and not
        // just the letters after the digit. The numbers 1 and 2 are read before it.
        QTest::newRow("gluedWord") << QByteArray("1\n2\n3Tlačiareň 4") << 3 << QByteArray("3Tlačiareň");
        QTest::newRow("afterBlankLinesLf") << QByteArray("\n\n  y5") << 3 << QByteArray("y5");
        QTest::newRow("afterCrLf") << QByteArray("\r\n\r\nabc") << 3 << QByteArray("abc");
        QTest::newRow("afterLoneCr") << QByteArray("\r\r\rabc") << 4 << QByteArray("abc");
        QTest::newRow("lfCrIsTwoBreaks") << QByteArray("\n\rabc") << 3 << QByteArray("abc");
        QTest::newRow("mixedBreaks") << QByteArray("1\r2\r\n3\n\r\n4\r\r\n5 q") << 7 << QByteArray("q");
        // The 255-byte limit of a token holds for the message too: of 300 letters it quotes the
        // first 255.
        QTest::newRow("tokenCutAt255") << QByteArray(300, 'a') << 1 << QByteArray(255, 'a');
        QTest::newRow("tokenStopsAtCtrlZ") << QByteArray("7\n1a\x1A" "bc") << 2 << QByteArray("1a");
    }

    // Every number before the bad token reads; the bad one throws.
    void invalidInputNamesTokenAndLine()
    {
        QFETCH(QByteArray, obsah);
        QFETCH(int, riadok);
        QFETCH(QByteArray, token);

        TTextovySubor s = TTextovySubor::ZBajtov("hra.txt", Bajty(obsah));
        try {
            // The number of reads is bounded because reading at the end gives 0 again and again.
            // If a bad token were accepted, an endless loop would hang here instead of reaching
            // the QFAIL.
            for (int i = 0; i < 100; ++i)
                s.CitajCislo();
            QFAIL("no error for a token that is not a number");
        } catch (const EChyba& e) {
            QCOMPARE(QByteArray(e.Sprava().c_str()), QByteArray("Invalid input"));
            QCOMPARE(QByteArray(e.Subor().c_str()), QByteArray("hra.txt"));
            QCOMPARE(e.Riadok(), riadok);
            QCOMPARE(Text(e.Podrobnost()), "\"" + token + "\" is not a number");
            QCOMPARE(Text(e.what()), "Invalid input\nhra.txt, line " + QByteArray::number(riadok) + ": \"" + token +
                                          "\" is not a number");
        }
    }

    // The mark does not show in an error box, which would then seem to
    // blame a plain "1": the message names it.
    void byteOrderMarkIsNamedInTheMessage_data()
    {
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<bool>("menovana");
        // The three bytes of the mark are all above 32, so they are not skipped and join the "1"
        // into one token that is not a number.
        QTest::newRow("atStart") << QByteArray("\xEF\xBB\xBF" "1 A") << true;
        // The same bytes on the second line are an ordinary bad token: the 1 before them reads,
        // and the advice about saving without BOM must not appear.
        QTest::newRow("laterInTheFile") << QByteArray("1\n\xEF\xBB\xBF" "2") << false;
    }

    void byteOrderMarkIsNamedInTheMessage()
    {
        QFETCH(QByteArray, obsah);
        QFETCH(bool, menovana);

        TTextovySubor s = TTextovySubor::ZBajtov("hra1.txt", Bajty(obsah));
        try {
            for (int i = 0; i < 10; ++i)
                s.CitajCislo();
            QFAIL("no error for a byte-order mark");
        } catch (const EChyba& e) {
            // In both rows the quoted token comes first in the detail, so the mark's bytes follow
            // the opening quote directly.
            QVERIFY(Text(e.Podrobnost()).startsWith("\"\xEF\xBB\xBF"));
            QCOMPARE(Text(e.Podrobnost()).contains("the file begins with a byte-order mark: save it as UTF-8 without BOM"),
                     menovana);
        }
    }

    // Only CR, LF, Ctrl-Z or the end of the data stop this read. Blanks, tabs, NUL and other
    // control bytes belong to the text, unlike in a number read, which skips them.
    void restOfLine_data()
    {
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<QByteArray>("text");

        QTest::newRow("keepsLeadingBlanks") << QByteArray("   Tlačiareň  \nx") << QByteArray("   Tlačiareň  ");
        QTest::newRow("keepsTabsAndControlBytes") << QByteArray("\ta\x01" "b\x1F\n") << QByteArray("\ta\x01" "b\x1F");
        QTest::newRow("stopsAtLoneCr") << QByteArray("abc\rdef") << QByteArray("abc");
        QTest::newRow("stopsAtCrLf") << QByteArray("abc\r\ndef") << QByteArray("abc");
        QTest::newRow("stopsAtCtrlZ") << QByteArray("abc\x1A" "def\n") << QByteArray("abc");
        QTest::newRow("untilEnd") << QByteArray(" abc") << QByteArray(" abc");
        QTest::newRow("emptyAtLineEnd") << QByteArray("\nabc") << QByteArray();
        QTest::newRow("emptyAtEnd") << QByteArray() << QByteArray();
        QTest::newRow("keepsNul") << QByteArray("a\0b\n", 4) << QByteArray("a\0b", 3);
        // The 255-byte limit is for number tokens only; the rest of a line comes back whole.
        QTest::newRow("noLengthLimit") << (QByteArray(100000, 'x') + "\n") << QByteArray(100000, 'x');
    }

    // The terminator stays: a second read at it gives the empty text.
    void restOfLine()
    {
        QFETCH(QByteArray, obsah);
        QFETCH(QByteArray, text);
        TTextovySubor s = Subor(obsah);
        QCOMPARE(Text(s.CitajZvysokRiadku()), text);
        // For "abc\rdef" a reader that consumed the CR would give "def" here. A loop over this
        // call alone would therefore never leave the line.
        QCOMPARE(Text(s.CitajZvysokRiadku()), QByteArray());
    }

    void restOfLineAfterNumberKeepsSeparatingBlanks()
    {
        TTextovySubor s = Subor("3 2   Tlačiareň\r\n4");
        QCOMPARE(s.CitajCislo(), 3);
        QCOMPARE(s.CitajCislo(), 2);
        // The text starts right behind the 2, so the three separating blanks are part of it and a
        // caller that wants the bare name has to trim them.
        QCOMPARE(Text(s.CitajZvysokRiadku()), QByteArray("   Tlačiareň"));
        // The CR LF was left by the read above; the number read skips it as blanks and finds the 4
        // on the next line.
        QCOMPARE(s.CitajCislo(), 4);
    }

    void readLnLines_data()
    {
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<QList<QByteArray>>("riadky");

        QTest::newRow("lf") << QByteArray("a\nb\n") << QList<QByteArray>{"a", "b"};
        QTest::newRow("cr") << QByteArray("a\rb\r") << QList<QByteArray>{"a", "b"};
        QTest::newRow("crLf") << QByteArray("a\r\nb\r\n") << QList<QByteArray>{"a", "b"};
        QTest::newRow("noFinalBreak") << QByteArray("a\r\nb") << QList<QByteArray>{"a", "b"};
        QTest::newRow("lfCrIsTwoBreaks") << QByteArray("a\n\rb") << QList<QByteArray>{"a", "", "b"};
        // The first CR is a break by itself because another CR follows it; the second pairs with
        // the LF. That gives one empty line in between, not two.
        QTest::newRow("crCrLf") << QByteArray("a\r\r\nb") << QList<QByteArray>{"a", "", "b"};
        QTest::newRow("mixed") << QByteArray(" a \nb\r c\r\n\nd") << QList<QByteArray>{" a ", "b", " c", "", "d"};
        // A break ends its line and does not open another: two breaks give "a" and one empty line,
        // with no third line after them.
        QTest::newRow("twoFinalBreaks") << QByteArray("a\n\n") << QList<QByteArray>{"a", ""};
        QTest::newRow("ctrlZMidLine") << QByteArray("a\nb\x1A" "c\nd") << QList<QByteArray>{"a", "b"};
        QTest::newRow("ctrlZAtLineStart") << QByteArray("a\n\x1A\nb") << QList<QByteArray>{"a"};
        // After a CR the reader has to look whether an LF follows. A Ctrl-Z found there must stay
        // unread, so that Eof is true at once and no empty line is added.
        QTest::newRow("ctrlZAfterCr") << QByteArray("a\r\x1A\nb") << QList<QByteArray>{"a"};
    }

    // Lines read whole until Eof, as the device list is read.
    void readLnLines()
    {
        QFETCH(QByteArray, obsah);
        QFETCH(QList<QByteArray>, riadky);
        TTextovySubor s = Subor(obsah);
        QList<QByteArray> precitane;
        // Eof is asked before each read, since a read at the end gives an empty text that would
        // look like one more line. The bound of 100 ends the loop if Eof never came true.
        while (!s.Eof() && precitane.size() < 100)
            precitane.push_back(Text(s.CitajRiadok()));
        QCOMPARE(precitane, riadky);
    }

    void readLnNumber_data()
    {
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<int>("cislo");
        QTest::addColumn<QByteArray>("dalsiRiadok");
        QTest::addColumn<bool>("eof");

        QTest::newRow("skipsRestThroughLf") << QByteArray("5 USB ports\nnext") << 5 << QByteArray("next") << false;
        QTest::newRow("skipsRestThroughCr") << QByteArray("5 x\rnext") << 5 << QByteArray("next") << false;
        QTest::newRow("skipsRestThroughCrLf") << QByteArray("5 x\r\nnext") << 5 << QByteArray("next") << false;
        // Only the line end of the number's own line is taken, so the next line read is the empty
        // one and "next" is still to come.
        QTest::newRow("onlyOneLineEnd") << QByteArray("5\n\nnext") << 5 << QByteArray() << false;
        QTest::newRow("leadingEmptyLinesSkipped") << QByteArray("\n\r\n  \n5\nnext") << 5 << QByteArray("next")
                                                  << false;
        // Skipping the rest of the line stops before the Ctrl-Z, not at the line feed behind it,
        // so "next" is out of reach.
        QTest::newRow("ctrlZStopsSkipping") << QByteArray("5 x\x1A\nnext") << 5 << QByteArray() << true;
        QTest::newRow("endStopsSkipping") << QByteArray("5 x") << 5 << QByteArray() << true;
        QTest::newRow("zeroAtEnd") << QByteArray("\n\n") << 0 << QByteArray() << true;
    }

    void readLnNumber()
    {
        QFETCH(QByteArray, obsah);
        QFETCH(int, cislo);
        QFETCH(QByteArray, dalsiRiadok);
        QFETCH(bool, eof);
        TTextovySubor s = Subor(obsah);
        QCOMPARE(s.CitajCisloRiadok(), cislo);
        // Eof has to be checked before the next line is taken: reading "next" goes up to the end
        // and would make it true in the rows that expect false.
        QCOMPARE(s.Eof(), eof);
        QCOMPARE(Text(s.CitajZvysokRiadku()), dalsiRiadok);
    }

    // Nothing reads past a Ctrl-Z, whichever operation reaches it.
    void ctrlZStaysTheEnd()
    {
        TTextovySubor s = Subor("1 A\x1A" "2 B\n");
        QCOMPARE(s.CitajCislo(), 1);
        QCOMPARE(Text(s.CitajZvysokRiadku()), QByteArray(" A"));
        QVERIFY(s.Eof());
        // At the Ctrl-Z all four reads return 0 or an empty text and do not throw, and none of
        // them moves on to "2 B".
        QCOMPARE(s.CitajCislo(), 0);
        QCOMPARE(s.CitajCisloRiadok(), 0);
        QCOMPARE(Text(s.CitajRiadok()), QByteArray());
        QCOMPARE(Text(s.CitajZvysokRiadku()), QByteArray());
        QVERIFY(s.Eof());
    }

    void lineNumberFollowsReads()
    {
        TTextovySubor s = Subor("a\r\nb\rc\n\nd\n\re");
        QCOMPARE(s.Riadok(), 1);
        // The lines are a, b, c, empty, d, empty and e. Each break passed adds one, with CR LF
        // counted once; e has no break after it, so the last read leaves the number at 7.
        const QList<int> poRiadku{2, 3, 4, 5, 6, 7, 7};
        for (int ocakavany : poRiadku) {
            s.CitajRiadok();
            QCOMPARE(s.Riadok(), ocakavany);
        }
        QVERIFY(s.Eof());
    }

    void missingFile()
    {
        TDocasnyObsah obsah;
        try {
            // This constructor takes a folder and a name and opens a real file. The error is
            // expected to carry the name as given, not the full path.
            TTextovySubor s(obsah.Priecinok(), "hra.txt");
            QFAIL("a missing file opened");
        } catch (const EChyba& e) {
            QCOMPARE(QByteArray(e.Sprava().c_str()), QByteArray("File not found"));
            QCOMPARE(QByteArray(e.Subor().c_str()), QByteArray("hra.txt"));
            QVERIFY(QByteArray(e.what()).startsWith("File not found\nhra.txt"));
        }
    }

    // A path through a file that is not a folder does not exist either.
    void pathThroughAFileIsNotFound()
    {
        TDocasnyObsah obsah;
        obsah.Zapis("hra.txt", "1 1 A\n");
        try {
            // POSIX systems report this case with an error code different from that of a missing
            // file, yet the user must get the same message.
            TTextovySubor s(obsah.Priecinok(), "hra.txt/hra1.txt");
            QFAIL("a path through a file opened");
        } catch (const EChyba& e) {
            QCOMPARE(QByteArray(e.Sprava().c_str()), QByteArray("File not found"));
        }
    }

    void folderIsRefused()
    {
        TDocasnyObsah obsah;
        QVERIFY(QDir().mkdir(obsah.Cesta("hra.txt")));
        try {
            // On Linux a folder can be opened for reading and only the read itself fails, so
            // success of the open does not prove that there is a data file.
            TTextovySubor s(obsah.Priecinok(), "hra.txt");
            QFAIL("a folder opened as a data file");
        } catch (const EChyba& e) {
            QCOMPARE(QByteArray(e.Sprava().c_str()), QByteArray("Is a directory"));
            QCOMPARE(QByteArray(e.Subor().c_str()), QByteArray("hra.txt"));
            QVERIFY(QByteArray(e.what()).startsWith("Is a directory\nhra.txt"));
        }
    }

#ifdef Q_OS_UNIX
    // A named pipe with no writer must be refused, not waited on. If the
    // open ever blocks, the guard plays the writer so the test ends and fails
    // instead of hanging the whole run.
    void fifoIsRefusedWithoutHanging()
    {
        TDocasnyObsah obsah;
        const QByteArray cesta = QFile::encodeName(obsah.Cesta("hra.txt"));
        QCOMPARE(::mkfifo(cesta.constData(), 0600), 0);

        // The open runs in its own thread so that this one can stop waiting. The result comes back
        // as a string because the test macros return from the function they stand in, here the
        // lambda. The folder is captured by value.
        auto vysledok = std::async(std::launch::async, [priecinok = obsah.Priecinok()]() -> std::string {
            try {
                TTextovySubor s(priecinok, "hra.txt");
                return "opened";
            } catch (const EChyba& e) {
                return e.what();
            }
        });
        if (vysledok.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
            // On Linux this open does not block and counts as a writer, which releases a reader
            // stuck in its open; closing it then gives that reader the end of the data. Without
            // this step the future's destructor would wait for the thread forever.
            const int pisar = ::open(cesta.constData(), O_RDWR | O_NONBLOCK);
            if (pisar >= 0)
                ::close(pisar);
            vysledok.wait();
            QFAIL("opening a named pipe blocked");
        }
        const std::string text = vysledok.get();
        QVERIFY2(text != "opened", "a named pipe was read as a data file");
        QVERIFY2(Text(text).contains("hra.txt"), text.c_str());
    }
#endif

    void fileOverLimitIsRefused()
    {
        TDocasnyObsah obsah;
        {
            // Resizing sets the length, one byte over the limit, without building that much data
            // in memory. The inner block closes the file before the reader opens it.
            QFile f(obsah.Cesta("hra.txt"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(static_cast<qint64>(TTextovySubor::MaxVelkost) + 1));
        }
        try {
            TTextovySubor s(obsah.Priecinok(), "hra.txt");
            QFAIL("a file over the limit was read");
        } catch (const EChyba& e) {
            QCOMPARE(QByteArray(e.Subor().c_str()), QByteArray("hra.txt"));
            QVERIFY2(Text(e.Podrobnost()).contains("too large"), e.what());
        }
    }

    // The limit itself is still a file: blank bytes up to it, then a number.
    void fileAtLimitIsRead()
    {
        TDocasnyObsah obsah;
        std::string bajty(TTextovySubor::MaxVelkost, ' ');
        // Three bytes replace three, so the size stays exactly at the limit. The number sits in
        // the last two bytes: a reader that dropped even one byte at the end would not give 42.
        bajty.replace(bajty.size() - 3, 3, "\n42");
        obsah.Zapis("hra.txt", bajty);
        TTextovySubor s(obsah.Priecinok(), "hra.txt");
        QCOMPARE(s.CitajCislo(), 42);
        QCOMPARE(s.Riadok(), 2);
        QVERIFY(s.Eof());
    }

    // A file is read byte for byte: no line-end translation, NUL and Ctrl-Z kept.
    void realFileKeepsEveryByte()
    {
        TDocasnyObsah obsah;
        // The s suffix makes a std::string by the literal's length. From a plain pointer the
        // content would end at the NUL.
        obsah.Zapis("hra1.txt", "1 a\0b\r\n2 c\rd\x1A" "3 e\n"s);
        TTextovySubor s(obsah.Priecinok(), "hra1.txt");
        QCOMPARE(QByteArray(s.Meno().c_str()), QByteArray("hra1.txt"));
        QCOMPARE(s.CitajCislo(), 1);
        QCOMPARE(Text(s.CitajRiadok()), QByteArray(" a\0b", 4));
        QCOMPARE(s.CitajCislo(), 2);
        QCOMPARE(Text(s.CitajRiadok()), QByteArray(" c"));
        QCOMPARE(Text(s.CitajRiadok()), QByteArray("d"));
        QVERIFY(s.Eof());
        QCOMPARE(s.Riadok(), 3);
    }

    // An empty file opens without an error, unlike a missing one, and behaves like empty bytes in
    // memory.
    void emptyRealFile()
    {
        TDocasnyObsah obsah;
        obsah.Zapis("hra.txt", "");
        TTextovySubor s(obsah.Priecinok(), "hra.txt");
        QVERIFY(s.Eof());
        QCOMPARE(s.CitajCislo(), 0);
    }
};

// The guiless main creates a QCoreApplication, so these tests run without a display; nothing here
// uses a widget or a font.
QTEST_GUILESS_MAIN(TstTextovySubor)
#include "tst_textovy_subor.moc"
