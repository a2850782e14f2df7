// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nahodne.h"

#include <QTest>

#include <random>

class TstNahodne : public QObject {
    Q_OBJECT
private slots:
    // The first outputs of MT19937 for the reference seed are published
    // constants; the shuffles of both games depend on them.
    void knownOutputsOfTheReferenceSeed()
    {
        Randomize(5489);
        // floor(3499211612 * n / 2^32) and floor(581869302 * n / 2^32) ...
        QCOMPARE(Random(10), 8);           // u = 3499211612
        QCOMPARE(Random(100), 13);         // u = 581869302
        QCOMPARE(Random(1000), 905);       // u = 3890346734
        QCOMPARE(Random(2147483647), 1793167291);  // u = 3586334585
    }

    void tenThousandthOutput()
    {
        Randomize(5489);
        for (int i = 0; i < 9999; ++i)
            Random(1);
        // The 10000th output is 4123659995; n = 2^31 - 1 keeps almost all of it.
        QCOMPARE(Random(2147483647), static_cast<std::int32_t>((4123659995ull * 2147483647ull) >> 32));
    }

    void zeroAndNegativeGiveZeroButTakeAnOutput()
    {
        Randomize(1);
        QCOMPARE(Random(0), 0);
        QCOMPARE(Random(-5), 0);
        std::mt19937 referencny(1);
        referencny();
        referencny();
        QCOMPARE(Random(1000), static_cast<std::int32_t>((std::uint64_t{referencny()} * 1000u) >> 32));
    }

    void staysInRange()
    {
        Randomize(42);
        for (std::int32_t n : {1, 2, 5, 6, 7, 1000, 2147483647})
            for (int i = 0; i < 2000; ++i) {
                const std::int32_t r = Random(n);
                QVERIFY2(r >= 0 && r < n, qPrintable(QString("Random(%1) = %2").arg(n).arg(r)));
            }
    }

    void sameSeedSameSequence()
    {
        Randomize(777);
        std::vector<std::int32_t> prvy;
        for (int i = 0; i < 50; ++i)
            prvy.push_back(Random(6));
        Randomize(777);
        for (int i = 0; i < 50; ++i)
            QCOMPARE(Random(6), prvy[static_cast<std::size_t>(i)]);
    }
};

QTEST_APPLESS_MAIN(TstNahodne)
#include "tst_nahodne.moc"
