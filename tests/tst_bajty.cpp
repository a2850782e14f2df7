// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bajty.h"

#include <QTest>

#include <memory>
#include <random>
#include <string_view>

namespace {

// Bytes in a heap block of exactly their size, so the sanitizer sees any read
// past the end of the data (a string would have slack behind it).
class TPresneBajty {
public:
    explicit TPresneBajty(std::string_view bajty)
        : data_(std::make_unique<char[]>(bajty.size())), velkost_(bajty.size())
    {
        std::copy(bajty.begin(), bajty.end(), data_.get());
    }
    std::string_view Pohlad() const { return {data_.get(), velkost_}; }

private:
    std::unique_ptr<char[]> data_;
    std::size_t velkost_;
};

bool JeKoniecRiadku(char c)
{
    return c == '\r' || c == '\n' || c == '\x1A';
}

std::size_t KoniecRiadkuPomaly(std::string_view d, std::size_t od)
{
    for (std::size_t i = od; i < d.size(); ++i)
        if (JeKoniecRiadku(d[i]))
            return i;
    return d.size();
}

std::size_t VysokyBajtPomaly(std::string_view d, std::size_t od)
{
    for (std::size_t i = od; i < d.size(); ++i)
        if (static_cast<unsigned char>(d[i]) > 127)
            return i;
    return d.size();
}

// Random text with line ends, Ctrl-Z, UTF-8 and plain letters mixed in at
// the given odds (per thousand) of a special byte.
std::string NahodnyText(std::mt19937& g, std::size_t dlzka, int promile)
{
    static constexpr char specialne[] = {'\r', '\n', '\x1A', '\xC4', '\x8D', '\xFF', '\t', ' '};
    std::uniform_int_distribution<int> kocka(0, 999);
    std::uniform_int_distribution<int> ktory(0, static_cast<int>(sizeof specialne) - 1);
    std::uniform_int_distribution<int> pismeno('a', 'z');
    std::string text(dlzka, '\0');
    for (char& c : text)
        c = kocka(g) < promile ? specialne[ktory(g)] : static_cast<char>(pismeno(g));
    return text;
}

}  // namespace

class TstBajty : public QObject {
    Q_OBJECT
private slots:
    // Every size up to a few blocks and every start: the vector paths, the
    // overlapping last load and the byte-by-byte ends must all agree.
    void searchesAgreeWithByteByByte()
    {
        std::mt19937 g(7);
        for (int promile : {0, 20, 300}) {
            for (std::size_t dlzka = 0; dlzka <= 200; ++dlzka) {
                const TPresneBajty bajty(NahodnyText(g, dlzka, promile));
                const std::string_view d = bajty.Pohlad();
                for (std::size_t od = 0; od <= dlzka; ++od) {
                    QCOMPARE(NajdiKoniecRiadku(d, od), KoniecRiadkuPomaly(d, od));
                    QCOMPARE(NajdiVysokyBajt(d, od), VysokyBajtPomaly(d, od));
                }
            }
        }
    }

    void blockMaskHasOneBitPerLineEnd()
    {
        std::mt19937 g(11);
        for (std::size_t dlzka : {0u, 1u, 63u, 64u, 65u, 127u, 128u, 200u}) {
            const TPresneBajty bajty(NahodnyText(g, dlzka, 150));
            const std::string_view d = bajty.Pohlad();
            for (std::size_t blok = 0; blok < dlzka; blok += 64) {
                std::uint64_t ocakavana = 0;
                for (std::size_t i = blok; i < std::min(blok + 64, dlzka); ++i)
                    if (JeKoniecRiadku(d[i]))
                        ocakavana |= std::uint64_t{1} << (i - blok);
                QCOMPARE(KonceRiadkovVBloku(d, blok), ocakavana);
            }
        }
    }

    void countsEveryCrAndLf_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qsizetype>("pocet");
        QTest::newRow("empty") << QByteArray() << qsizetype{0};
        QTest::newRow("noBreak") << QByteArray("abc") << qsizetype{0};
        QTest::newRow("crLfIsTwo") << QByteArray("a\r\nb\rc\n") << qsizetype{4};
        QTest::newRow("ctrlZNotCounted") << QByteArray("a\x1A\n") << qsizetype{1};
        // More breaks than one byte counter can hold before it is summed.
        QTest::newRow("onlyBreaks") << QByteArray(5000, '\n') << qsizetype{5000};
        QTest::newRow("crLfRun") << QByteArray("\r\n").repeated(3001) << qsizetype{6002};
    }

    void countsEveryCrAndLf()
    {
        QFETCH(QByteArray, text);
        QFETCH(qsizetype, pocet);
        const TPresneBajty bajty(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
        QCOMPARE(PocetZlomovRiadkov(bajty.Pohlad()), static_cast<std::size_t>(pocet));
    }
};

QTEST_GUILESS_MAIN(TstBajty)
#include "tst_bajty.moc"
