// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The result line in Slovak: "z" or "zo" as the number is read aloud.

#include "vysledok_slovami.h"

#include <QTest>

// Checks two functions against tables of expected strings: PredlozkaZ, which picks "z" or "zo" for
// a number, and VysledokSlovami, which builds the whole line shown after a game. Each slot ending
// in _data fills a table, and Qt Test runs the slot of the same name without that ending once per
// row, fetching the columns by name. The rows share no state, so they can be added or reordered
// freely.
class TstVysledokSlovami : public QObject {
    Q_OBJECT
private slots:
    void prepositionFollowsTheSpokenNumeral_data()
    {
        QTest::addColumn<long long>("cislo");
        QTest::addColumn<QString>("predlozka");
        // The spoken form goes only into the row's name, such as "4 (štyri)", and is not compared.
        // The long long parameter matters: Qt Test wants the streamed type to match the column's,
        // and a bare 4 would be an int.
        const auto riadok = [](long long cislo, const char* predlozka, const char* nahlas) {
            QTest::addRow("%lld (%s)", cislo, nahlas) << cislo << QString(predlozka);
        };
        riadok(0, "z", "nula");
        riadok(1, "z", "jeden");
        riadok(2, "z", "dva");
        riadok(3, "z", "tri");
        riadok(4, "zo", "štyri");
        riadok(5, "z", "päť");
        riadok(6, "zo", "šesť");
        riadok(7, "zo", "sedem");
        riadok(8, "z", "osem");
        riadok(9, "z", "deväť");
        riadok(10, "z", "desať");
        riadok(11, "z", "jedenásť");
        riadok(13, "z", "trinásť");
        riadok(14, "zo", "štrnásť");
        riadok(15, "z", "pätnásť");
        riadok(16, "zo", "šestnásť");
        riadok(17, "zo", "sedemnásť");
        riadok(19, "z", "devätnásť");
        riadok(20, "z", "dvadsať");
        // 24 takes "z" although 4, 14 and 40 take "zo": the word spoken first decides, here
        // "dvadsať".
        riadok(24, "z", "dvadsaťštyri");
        riadok(40, "zo", "štyridsať");
        riadok(47, "zo", "štyridsaťsedem");
        riadok(52, "z", "päťdesiatdva");
        riadok(60, "zo", "šesťdesiat");
        riadok(70, "zo", "sedemdesiat");
        riadok(99, "z", "deväťdesiatdeväť");
        riadok(100, "zo", "sto");
        riadok(123, "zo", "stodvadsaťtri");
        riadok(200, "z", "dvesto");
        riadok(400, "zo", "štyristo");
        riadok(700, "zo", "sedemsto");
        riadok(1000, "z", "tisíc");
        riadok(1999, "z", "tisícdeväťsto…");
        riadok(4000, "zo", "štyritisíc");
        riadok(17000, "zo", "sedemnásťtisíc");
        // The leading group of thousands is read first, so 100000 goes with 100 and not with 1000.
        riadok(100000, "zo", "stotisíc");
        riadok(1000000, "z", "milión");
        riadok(2000000, "z", "dva milióny");
        riadok(6000000, "zo", "šesť miliónov");
    }

    void prepositionFollowsTheSpokenNumeral()
    {
        QFETCH(long long, cislo);
        QFETCH(QString, predlozka);
        QCOMPARE(PredlozkaZ(cislo), predlozka);
    }

    // The count of right answers needs no agreement ("Správne:" is an
    // adverb); every sort of number reads the same way.
    void resultInWords_data()
    {
        QTest::addColumn<int>("spravne");
        QTest::addColumn<int>("celkom");
        QTest::addColumn<QString>("text");
        QTest::newRow("game 1, none") << 0 << 10 << "Správne: 0 z 10";
        QTest::newRow("game 1, one") << 1 << 10 << "Správne: 1 z 10";
        QTest::newRow("game 1, three") << 3 << 10 << "Správne: 3 z 10";
        QTest::newRow("game 1, eight") << 8 << 10 << "Správne: 8 z 10";
        QTest::newRow("game 1, all") << 10 << 10 << "Správne: 10 z 10";
        QTest::newRow("game 2, none") << 0 << 7 << "Správne: 0 zo 7";
        QTest::newRow("game 2, one") << 1 << 7 << "Správne: 1 zo 7";
        QTest::newRow("game 2, four") << 4 << 7 << "Správne: 4 zo 7";
        QTest::newRow("game 2, five") << 5 << 7 << "Správne: 5 zo 7";
        QTest::newRow("of four") << 2 << 4 << "Správne: 2 zo 4";
        // With "of four" this shows that the total picks the preposition: the count is 2 in both
        // rows.
        QTest::newRow("of two") << 2 << 2 << "Správne: 2 z 2";
    }

    void resultInWords()
    {
        QFETCH(int, spravne);
        QFETCH(int, celkom);
        QFETCH(QString, text);
        QCOMPARE(VysledokSlovami(TVysledok{spravne, celkom}), text);
    }

    void unfinishedGameOneAsksForTheCards()
    {
        QCOMPARE(VysledokSlovami(std::nullopt), QString("Polož kartičky ku všetkým obrázkom."));
    }
};

QTEST_APPLESS_MAIN(TstVysledokSlovami)
#include "tst_vysledok_slovami.moc"
