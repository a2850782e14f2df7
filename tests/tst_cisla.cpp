// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cisla.h"

#include <QTest>

#include <string>

// A converted value, or the absence of one, as a QTest column: `platne`
// false means the token must be refused.
class TstCisla : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this slot before prevedCislo and then runs that test once per row. QFETCH finds
    // a column by its name, so the names and types added here must match the ones fetched there.
    void prevedCislo_data()
    {
        QTest::addColumn<QByteArray>("token");
        QTest::addColumn<bool>("platne");
        QTest::addColumn<int>("hodnota");

        // The value is cast to int because the column is declared as int, and a row's data must
        // have exactly the column's type.
        auto ok = [](const char* meno, const char* token, std::int32_t hodnota) {
            QTest::newRow(meno) << QByteArray(token) << true << static_cast<int>(hodnota);
        };
        // The 0 only fills the column: prevedCislo does not compare the value of a token that must
        // be refused.
        auto zle = [](const char* meno, const char* token) {
            QTest::newRow(meno) << QByteArray(token) << false << 0;
        };

        // Decimal, signs and leading zeros.
        ok("zero", "0", 0);
        ok("decimal", "42", 42);
        ok("plus", "+42", 42);
        ok("minus", "-42", -42);
        ok("minusZero", "-0", 0);
        ok("leadingZeros", "007", 7);
        ok("manyLeadingZerosBeforeMax", "000000000000000000002147483647", 2147483647);
        ok("negativeLeadingZeros", "-0012", -12);
        // Nine digits and fewer take a shorter way than ten and more.
        ok("nineDigits", "999999999", 999999999);
        // Nine decimal digits can never pass 2147483647, while ten can, so this row and the one
        // above stand on both sides of that length.
        ok("tenDigits", "1000000000", 1000000000);
        // In ASCII "/" comes just before "0" and ":" just after "9", so these two rows catch a
        // digit test whose bounds are off by one.
        zle("byteBeforeZero", "12/");
        zle("byteAfterNine", "1:2");

        // Base prefixes.
        ok("dollarHex", "$1F", 31);
        ok("dollarHexLowerCase", "$ff", 255);
        ok("zeroXHex", "0x1F", 31);
        ok("zeroCapitalXHex", "0X1f", 31);
        ok("xHex", "x10", 16);
        ok("capitalXHex", "X10", 16);
        ok("binary", "%101", 5);
        ok("octal", "&17", 15);
        ok("negativeHex", "-$10", -16);
        ok("negativeZeroXHex", "-0x10", -16);
        ok("positiveBinary", "+%11", 3);
        ok("negativeOctal", "-&7", -7);
        // Zeros after the prefix do not use up the 32 bits: the eight F digits alone set every
        // bit, which reads as -1.
        ok("hexLeadingZeros", "$000000000FFFFFFFF", -1);

        // Prefix or sign without digits.
        zle("empty", "");
        zle("plusAlone", "+");
        zle("minusAlone", "-");
        zle("dollarAlone", "$");
        zle("zeroXAlone", "0x");
        zle("zeroCapitalXAlone", "0X");
        zle("xAlone", "x");
        zle("capitalXAlone", "X");
        zle("percentAlone", "%");
        zle("ampersandAlone", "&");
        zle("minusDollarAlone", "-$");

        // Digits the base does not have, and what is not a number at all.
        zle("binaryTwo", "%102");
        zle("octalEight", "&18");
        zle("hexG", "$1G");
        // Without a prefix the base is ten, so F is no digit here, although "$1F" above gives 31.
        zle("decimalHexDigit", "1F");
        zle("lettersAfterDigits", "12abc");
        zle("numberGluedToWord", "3Tlačiareň");
        zle("word", "Tlačiareň");
        zle("twoSigns", "+-5");
        zle("signAfterPrefix", "$-5");
        zle("twoPrefixes", "$0x5");
        zle("innerBlank", "1 2");
        zle("decimalPoint", "1.5");
        // The literal is split in two because a hexadecimal escape takes every hex digit after it:
        // written together, "\xBF1" would be one escape, not the last mark byte and a "1".
        zle("byteOrderMarkBeforeNumber", "\xEF\xBB\xBF" "1");

        // The 32-bit limits.
        ok("maxDecimal", "2147483647", 2147483647);
        zle("maxDecimalPlusOne", "2147483648");
        // The minimum is written as a subtraction because 2147483648 does not fit a 32-bit int, so
        // the literal would have a wider type.
        ok("minDecimal", "-2147483648", -2147483647 - 1);
        zle("minDecimalMinusOne", "-2147483649");
        zle("farTooLargeDecimal", "99999999999999999999999");
        // A prefixed number may fill all 32 bits and is read as a signed pattern: $80000000 is
        // accepted as the minimum, while the same amount in decimal, 2147483648, is refused above.
        ok("allBitsHex", "$FFFFFFFF", -1);
        ok("signBitHex", "$80000000", -2147483647 - 1);
        // Negating the lone sign bit gives the same pattern back: 2^32 - 2^31 = 2^31, so the
        // result is again the minimum.
        ok("negativeSignBitHex", "-$80000000", -2147483647 - 1);
        // This is 2^32, whose low 32 bits are all zero; it must be refused and not wrap round to
        // 0.
        zle("thirtyThreeBitsHex", "$100000000");
        zle("thirtyThreeBitsZeroXHex", "0x100000000");
        ok("allBitsBinary", "%11111111111111111111111111111111", -1);
        zle("thirtyThreeBitsBinary", "%111111111111111111111111111111111");
        ok("allBitsOctal", "&37777777777", -1);
        // The first digit carries the overflow: 4 * 8^10 = 2^32, while 3 followed by ten sevens is
        // just 32 set bits.
        zle("thirtyThreeBitsOctal", "&40000000000");
    }

    void prevedCislo()
    {
        QFETCH(QByteArray, token);
        QFETCH(bool, platne);
        QFETCH(int, hodnota);

        const auto vysledok = PrevedCislo(std::string_view(token.constData(), static_cast<std::size_t>(token.size())));
        // A failed QCOMPARE returns from the test, so the value below is read only when the
        // optional really holds one.
        QCOMPARE(vysledok.has_value(), platne);
        if (platne)
            QCOMPARE(*vysledok, hodnota);
    }

    // HodnotaEditu gives a plain int, so text that is no number shows as 0 and cannot be told from
    // a typed zero.
    void hodnotaEditu_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("hodnota");

        QTest::newRow("leadingZeros") << QByteArray("007") << 7;
        QTest::newRow("hex") << QByteArray("$1F") << 31;
        QTest::newRow("zeroXHex") << QByteArray("0x1f") << 31;
        QTest::newRow("negative") << QByteArray("-3") << -3;
        QTest::newRow("leadingBlank") << QByteArray(" 5") << 5;
        QTest::newRow("leadingTab") << QByteArray("\t5") << 5;
        QTest::newRow("blanksAndTabsMixed") << QByteArray(" \t \t5") << 5;
        // Blanks are skipped only in front of the number; one behind it makes the whole text
        // invalid, hence 0 and not 5.
        QTest::newRow("trailingBlank") << QByteArray("5 ") << 0;
        QTest::newRow("trailingTab") << QByteArray("5\t") << 0;
        QTest::newRow("leadingLineBreakIsNotABlank") << QByteArray("\n5") << 0;
        QTest::newRow("blankBetweenSignAndDigits") << QByteArray("- 5") << 0;
        QTest::newRow("empty") << QByteArray("") << 0;
        QTest::newRow("blanksOnly") << QByteArray("   ") << 0;
        QTest::newRow("letters") << QByteArray("abc") << 0;
        QTest::newRow("digitsThenLetters") << QByteArray("5a") << 0;
        QTest::newRow("signAlone") << QByteArray("-") << 0;
        QTest::newRow("prefixAlone") << QByteArray("$") << 0;
        QTest::newRow("outOfRange") << QByteArray("2147483648") << 0;
        QTest::newRow("minimum") << QByteArray("-2147483648") << (-2147483647 - 1);
        QTest::newRow("allBitsHex") << QByteArray("$FFFFFFFF") << -1;

        // A pupil's text is taken only up to the longest token the readers
        // know, blanks before the number included.
        QTest::newRow("digits255Bytes") << (QByteArray(254, '0') + "7") << 7;
        QTest::newRow("digits256Bytes") << (QByteArray(255, '0') + "7") << 0;
        QTest::newRow("blanksAndDigits255Bytes") << (QByteArray(250, ' ') + "12345") << 12345;
        QTest::newRow("blanksAndDigits256Bytes") << (QByteArray(251, ' ') + "12345") << 0;
    }

    void hodnotaEditu()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, hodnota);
        QCOMPARE(HodnotaEditu(std::string_view(text.constData(), static_cast<std::size_t>(text.size()))), hodnota);
    }
};

QTEST_APPLESS_MAIN(TstCisla)
#include "tst_cisla.moc"
