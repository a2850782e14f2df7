// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a teacher's content that is broken in every way we could
// think of: each fault ends in the error box with the file, the line and what
// is wrong, the window keeps what it showed before, and once the content is
// whole again both games start and play.

#include "unit1.h"

#include "hvstup.h"
#include "hzapoj.h"
#include "karticka.h"
#include "nahodne.h"
#include "obrazok.h"
#include "platno.h"
#include "okno.h"
#include "pokazeny_obsah.h"
#include "radiogroup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTest>

#include <memory>

using namespace pokazeny;

namespace {

constexpr int Seed = 4242;

// Everything a failed start must leave as it was.
struct TStav {
    const THra* aktivna = nullptr;
    const THvstup* hra1 = nullptr;
    const THzapoj* hra2 = nullptr;
    bool spravna = false;
    QStringList viditelne;
    QString otazka;
    QImage plocha;
};

TStav Stav(const TForm1& f)
{
    TStav s;
    s.aktivna = f.Stav().AktivnaH;
    s.hra1 = f.Stav().Hra1;
    s.hra2 = f.Stav().Hra2;
    s.spravna = f.Stav().Spravna;
    const std::pair<const char*, QWidget*> ovladace[] = {
        {"Button1", Ov(f).Button1}, {"Label3", Ov(f).Label3}, {"RadioGroup1", Ov(f).RadioGroup1}, {"Edit1", Ov(f).Edit1},
        {"Edit6", Ov(f).Edit6}};
    for (const auto& [meno, ovladac] : ovladace)
        if (ovladac && ovladac->isVisible())  // game 2's are built when it first starts
            s.viditelne << meno;
    s.otazka = Ov(f).Label3 ? Ov(f).Label3->text() : QString();
    s.plocha = f.Stav().C.Obraz().copy();
    return s;
}

#define POROVNAJ_STAV(skutocny, ocakavany)                                        \
    do {                                                                          \
        const TStav& s_ = (skutocny);                                             \
        const TStav& o_ = (ocakavany);                                            \
        QCOMPARE(s_.aktivna, o_.aktivna);                                         \
        QCOMPARE(s_.hra1, o_.hra1);                                               \
        QCOMPARE(s_.hra2, o_.hra2);                                               \
        QCOMPARE(s_.spravna, o_.spravna);                                         \
        QCOMPARE(s_.viditelne, o_.viditelne);                                     \
        QCOMPARE(s_.otazka, o_.otazka);                                           \
        QVERIFY2(s_.plocha == o_.plocha, "the drawing surface changed");          \
    } while (false)

// Drags the first name card of the row onto the first picture; true when the
// picture took it.
bool MenoNaObrazok(TForm1& f)
{
    if (!f.Stav().Hra1 || f.Stav().AktivnaH != f.Stav().Hra1 || f.Stav().Hra1->PoleNazvov().empty())
        return false;
    const TKarticka* karta = f.Stav().Hra1->PoleNazvov()[0].get();
    f.Image1MouseDown(15, 55);
    f.Image1MouseMove(40, 90);
    f.Image1MouseMove(60, 130);
    f.Image1MouseUp(60, 130);
    return f.Stav().Hra1->Obrazky()[0].KartickaNazov == karta;
}

// The question as the label shows it; a question too long for one line is
// broken over two at a blank.
QString Otazka(const TForm1& f)
{
    return Ov(f).Label3->text().replace('\n', ' ');
}

// Game 2 is running and asks its question.
bool Hra2Bezi(const TForm1& f)
{
    return f.Stav().Hra2 && f.Stav().AktivnaH == f.Stav().Hra2 && Ov(f).Label3->isVisible() &&
           Ov(f).RadioGroup1->isVisible() && Ov(f).Edit1->isVisible() &&
           Otazka(f).endsWith(QString::fromUtf8("\" má na obrázku číslo:"));
}

}  // namespace

class TstNepriatelskyObsah : public QObject {
    Q_OBJECT
private slots:
    // Which file is broken how, which start meets it, and the message the
    // error box shows: its first line exactly (empty: the decoder's own
    // reason) and its second line exactly.
    void faultEndsInErrorBoxAndWindowGoesOn_data() { TabulkaPokazeni(); }

    void faultEndsInErrorBoxAndWindowGoesOn()
    {
        QFETCH(QString, subor);
        QFETCH(int, ako);
        QFETCH(QByteArray, bajty);
        QFETCH(QString, start);
        QFETCH(QByteArray, prvyRiadok);
        QFETCH(QByteArray, druhyRiadok);

        TOkno o(DobryObsah(), Seed);
        if (start == "logo")
            Pokaz(o.obsah, subor, TPokazenie(ako), bajty);
        TForm1& f = o.Otvor();

        TStav predtym;
        if (start == "logo") {
            // The window opened all the same, with a blank surface.
            QVERIFY(f.isVisible());
            QCOMPARE(f.Stav().C.Pixel(5, 5) | 0xFF000000u, 0xFFFFFFFFu);
            QVERIFY(!f.Stav().AktivnaH);
        } else {
            QVERIFY2(o.chyby.spravy.isEmpty(), qPrintable(o.chyby.spravy.join(" | ")));
            // The pupil is playing game 1 when the teacher breaks the content.
            f.Button2Click();
            QVERIFY(f.Stav().Hra1 && f.Stav().AktivnaH == f.Stav().Hra1);
            predtym = Stav(f);
            Pokaz(o.obsah, subor, TPokazenie(ako), bajty);
            if (start == "hra1")
                f.Button2Click();
            else
                f.Button3Click();
        }

        QCOMPARE(o.chyby.spravy.size(), 1);
        const QString sprava = o.chyby.spravy.first();
        const QStringList riadky = sprava.split('\n');
        QCOMPARE(riadky.size(), 2);
        if (prvyRiadok.isEmpty()) {
            QVERIFY2(!riadky[0].isEmpty(), qPrintable(sprava));
            for (const char* nasa : {"Invalid input", "File not found", "Image too large", "Unable to open file"})
                QVERIFY2(!riadky[0].startsWith(nasa), qPrintable(sprava));
        } else {
            QCOMPARE(riadky[0], QString::fromUtf8(prvyRiadok));
        }
        QCOMPARE(riadky[1], Viditelne(druhyRiadok));
        QCOMPARE(o.chyby.ukoncene, 0);

        if (start != "logo") {
            POROVNAJ_STAV(Stav(f), predtym);
            // The game that was running still plays.
            QVERIFY(MenoNaObrazok(f));
        }

        // With the content whole again, both games start and play.
        Oprav(o.obsah, subor);
        f.Button3Click();
        QVERIFY(Hra2Bezi(f));
        f.Button1Click();
        f.Button2Click();
        QVERIFY(f.Stav().Hra1 && f.Stav().AktivnaH == f.Stav().Hra1);
        QVERIFY(MenoNaObrazok(f));
        QCOMPARE(o.chyby.spravy.size(), 1);
    }

    // A game that fails to start while game 2 is running leaves game 2 as it
    // was: its edit boxes, the question and what the pupil typed.
    void failedStartKeepsGame2()
    {
        TOkno o(DobryObsah(), Seed);
        TForm1& f = o.Otvor();
        f.Button3Click();
        QVERIFY(Hra2Bezi(f));
        Ov(f).Edit2->setText("4");
        const TStav predtym = Stav(f);

        Pokaz(o.obsah, "hra3.txt", TPokazenie::Bajty, "1\nMyš\n;\nUSB\n");
        f.Button3Click();
        Pokaz(o.obsah, "2.png", TPokazenie::Chyba);
        f.Button2Click();

        QCOMPARE(o.chyby.spravy.size(), 2);
        QVERIFY2(o.chyby.spravy[0].endsWith("hra3.txt, line 4: \"USB\" is not a number"), qPrintable(o.chyby.spravy[0]));
        QVERIFY2(o.chyby.spravy[1].startsWith("Unable to open file \"2.png\"\nhra.txt, line 2: "),
                 qPrintable(o.chyby.spravy[1]));
        POROVNAJ_STAV(Stav(f), predtym);
        QCOMPARE(Ov(f).Edit2->text(), QString("4"));
        QVERIFY(Hra2Bezi(f));
    }

    // Cancel in the error box ends the program; OK does not.
    void cancelEndsProgram_data()
    {
        QTest::addColumn<bool>("pokracuj");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("ukoncene");
        QTest::newRow("okOnGame1") << true << "hra1" << 0;
        QTest::newRow("cancelOnGame1") << false << "hra1" << 1;
        QTest::newRow("cancelOnGame2") << false << "hra2" << 1;
        QTest::newRow("cancelOnLogo") << false << "logo" << 1;
    }

    void cancelEndsProgram()
    {
        QFETCH(bool, pokracuj);
        QFETCH(QString, start);
        QFETCH(int, ukoncene);

        TOkno o(DobryObsah(), Seed);
        o.chyby.pokracuj = pokracuj;
        if (start == "logo")
            Pokaz(o.obsah, "logo.png", TPokazenie::Bajty, BinarnySmetie());
        TForm1& f = o.Otvor();
        if (start == "hra1") {
            Pokaz(o.obsah, "hra.txt", TPokazenie::Bajty, BinarnySmetie());
            f.Button2Click();
        } else if (start == "hra2") {
            Pokaz(o.obsah, "hra2.txt", TPokazenie::Bajty, BinarnySmetie());
            f.Button3Click();
        }
        QCOMPARE(o.chyby.spravy.size(), 1);
        QCOMPARE(o.chyby.ukoncene, ukoncene);
    }

    // The same large picture named on every line of "hra.txt" is loaded
    // once: a hundred copies would take gigabytes.
    void pictureNamedOnEveryLineIsLoadedOnce()
    {
        TOkno o(DobryObsah(), Seed);
        TForm1& f = o.Otvor();
        o.obsah.Zapis("1.png", Bajty(CiernyPng(MaxRozmerObrazka)));
        o.obsah.Zapis("hra.txt", Bajty(Opakuj("1 1 Myš\n", 100)));
        f.Button2Click();
        QCOMPARE(o.chyby.spravy, QStringList());
        QVERIFY(f.Stav().Hra1);
        QCOMPARE(f.Stav().Hra1->Obrazky().size(), std::size_t{100});
        // One picture in memory, shared by every record.
        QVERIFY(f.Stav().Hra1->Obrazky()[0].Bmp.constBits() == f.Stav().Hra1->Obrazky()[99].Bmp.constBits());
    }

    // Different large pictures, each within the size limit, may together not
    // take more than the game's budget: the one that would go past it is
    // refused at its line, and the window keeps what it showed.
    void picturesPastMemoryBudgetAreRefused()
    {
        TOkno o(DobryObsah(), Seed);
        TForm1& f = o.Otvor();
        f.Button2Click();
        const TStav predtym = Stav(f);

        const long long naObrazok = 4ll * MaxRozmerObrazka * MaxRozmerObrazka;
        const int obrazkov = static_cast<int>(MaxPametObrazkov / naObrazok) + 1;
        const QByteArray velky = CiernyPng(MaxRozmerObrazka);
        QByteArray hra;
        for (int i = 1; i <= obrazkov; ++i) {
            o.obsah.Zapis(QString("%1.png").arg(i), Bajty(velky));
            hra += QByteArray::number(i) + " 1 Myš\n";
        }
        o.obsah.Zapis("hra.txt", Bajty(hra));
        f.Button2Click();

        QCOMPARE(o.chyby.spravy.size(), 1);
        QCOMPARE(o.chyby.spravy.first(),
                 QString("Image too large\nhra.txt, line %1: the picture \"%1.png\" named on this line would take the "
                         "pictures in memory past 512 MiB (too many large pictures; a device picture should be 128 x "
                         "128)")
                     .arg(obrazkov));
        POROVNAJ_STAV(Stav(f), predtym);
    }

    // A connector name is shown in the question above the radio group. It is
    // the teacher's text, shown as written: markup in it is not interpreted
    // (an image tag could make the label read any file on the computer).
    void connectorNameIsShownAsWritten()
    {
        TOkno o(DobryObsah(), Seed);
        const QByteArray hra2 = "1 <b>USB</b>\n2 <img src=\"logo.png\">\n3 <i>VGA\n4 &amp;\n5 <br>\n6 <h1>Mic</h1>\n";
        o.obsah.Zapis("hra2.txt", Bajty(hra2));
        QStringList otazky;
        for (const QByteArray& riadok : hra2.trimmed().split('\n'))
            otazky << QString::fromUtf8("\"" + riadok.mid(1) + "\" má na obrázku číslo:");

        TForm1& f = o.Otvor();
        // The question is drawn at random; a few starts meet several names.
        for (int start = 0; start < 8; ++start) {
            f.Button3Click();
            QVERIFY(Hra2Bezi(f));
            const QString text = Otazka(f);
            QString zobrazene = text;
            if (Ov(f).Label3->textFormat() == Qt::RichText ||
                (Ov(f).Label3->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
                QTextDocument dokument;
                dokument.setHtml(text);
                zobrazene = dokument.toPlainText();
            }
            QVERIFY2(otazky.contains(zobrazene), qPrintable("the question reads: " + zobrazene));
        }
        QCOMPARE(o.chyby.spravy, QStringList());
    }
};

QTEST_MAIN(TstNepriatelskyObsah)
#include "tst_nepriatelsky_obsah.moc"
