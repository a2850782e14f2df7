// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The language the program speaks to the teacher: which one the system asks
// for, the faults told in it, and the plural forms of its counts.

#include "chyba.h"
#include "jazyk.h"
#include "text_chyby.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>

#include <string>
#include <vector>

namespace {

// Checks how the program's texts come out in Slovak and English. PouziJazyk sets the language for
// the whole process, and each text is made from the language in force when it is asked for, so
// every check switches first and asks afterwards. Some tests look up single strings through Qt's
// translator, others build an EChyba and compare the words made from it, and the last fills
// templates with no language involved. The data slots hold the expected texts word for word, so a
// change of wording in the program has to be repeated here. PoslednyDruh must name the last kind
// of fault, or the kinds after it go unchecked.
constexpr TDruhChyby PoslednyDruh = TDruhChyby::PriecinokNedostupny;

// A fault of every kind, with values of the kind's sort; a picture named on
// a line of "hra.txt" as well as one loaded by its own name.
std::vector<EChyba> ChybyKazdehoDruhu()
{
    std::vector<EChyba> chyby;
    // Counts through the enum by number, which needs the kinds to run from 0 to PoslednyDruh
    // without gaps.
    for (int i = 0; i <= static_cast<int>(PoslednyDruh); ++i) {
        const auto druh = static_cast<TDruhChyby>(i);
        // Every kind gets the same four values and the count 6, however few its text uses. A text
        // asking for a fifth value would keep its "%5", which everyFaultIsTranslated then reports.
        const std::vector<std::string> hodnoty{"7.png", "4100", "4200", "4096"};
        chyby.emplace_back(druh, "hra.txt", 3, hodnoty, 6);
        chyby.emplace_back(druh, "7.png", 0, hodnoty, 6);
    }
    return chyby;
}

// With `n` at -1 Qt takes it that there is no count and leaves any "%n" alone; from 0 up it picks
// the plural form and puts the number in. A text with no translation comes back as its source.
QString Preklad(const char* kontext, const char* text, int n = -1)
{
    return QCoreApplication::translate(kontext, text, nullptr, n);
}

}  // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills a table for the slot of
// the same name, which then runs once per row; QFETCH finds a column by its name and type, so both
// must match addColumn.
class TstPreklad : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test and every data row, also after a failed one, so Slovak set by one test
    // doesn't reach the next.
    void cleanup() { PouziJazyk(TJazyk::Anglictina); }

    // The user's languages, most wanted first, as Qt gives them.
    void languageOfTheUsersLanguages_data()
    {
        QTest::addColumn<QStringList>("jazyky");
        QTest::addColumn<bool>("slovencina");
        QTest::newRow("Slovak") << QStringList{"sk-SK", "sk-Latn-SK", "sk"} << true;
        QTest::newRow("Czech") << QStringList{"cs-CZ", "cs-Latn-CZ", "cs"} << true;
        QTest::newRow("English") << QStringList{"en-US", "en-Latn-US", "en"} << false;
        QTest::newRow("British, written with an underscore") << QStringList{"en_GB"} << false;
        QTest::newRow("C locale") << QStringList{"C"} << false;
        // A language without a translation falls back to Slovak, not English; the empty list at
        // the end does the same.
        QTest::newRow("German, no translation") << QStringList{"de-DE", "de"} << true;
        // The list is searched in order and unknown languages are passed over: "de" and "de-DE"
        // match nothing, "en" does, so the answer is English and the fallback isn't reached.
        QTest::newRow("German, then English") << QStringList{"de", "de-DE", "en", "en-US"} << false;
        QTest::newRow("Hungarian, then Slovak") << QStringList{"hu-HU", "sk-SK"} << true;
        // The first language that matches wins, so Slovak further down the list changes nothing.
        QTest::newRow("English before Slovak") << QStringList{"en-GB", "sk-SK"} << false;
        QTest::newRow("none") << QStringList{} << true;
    }

    void languageOfTheUsersLanguages()
    {
        QFETCH(QStringList, jazyky);
        QFETCH(bool, slovencina);
        // The row holds a bool, so false says only that the answer isn't Slovak.
        QCOMPARE(JazykPreJazyky(jazyky) == TJazyk::Slovencina, slovencina);
    }

    // Slovak counts have three forms: one, two to four, and the rest (zero
    // among them); English two.
    void pluralForms_data()
    {
        QTest::addColumn<bool>("slovencina");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("chyb");
        QTest::addColumn<QString>("upozorneni");
        QTest::newRow("sk 0") << true << 0 << "0 chýb" << "0 upozornení";
        QTest::newRow("sk 1") << true << 1 << "1 chyba" << "1 upozornenie";
        QTest::newRow("sk 2") << true << 2 << "2 chyby" << "2 upozornenia";
        QTest::newRow("sk 4") << true << 4 << "4 chyby" << "4 upozornenia";
        QTest::newRow("sk 5") << true << 5 << "5 chýb" << "5 upozornení";
        QTest::newRow("sk 11") << true << 11 << "11 chýb" << "11 upozornení";
        // The whole number decides, not its last digit: 21 and 22 take the same form as 5. A rule
        // by the last digit would give "21 chyba" and "22 chyby".
        QTest::newRow("sk 21") << true << 21 << "21 chýb" << "21 upozornení";
        QTest::newRow("sk 22") << true << 22 << "22 chýb" << "22 upozornení";
        // English zero takes the plural; only 1 has the singular.
        QTest::newRow("en 0") << false << 0 << "0 errors" << "0 warnings";
        QTest::newRow("en 1") << false << 1 << "1 error" << "1 warning";
        QTest::newRow("en 2") << false << 2 << "2 errors" << "2 warnings";
        QTest::newRow("en 21") << false << 21 << "21 errors" << "21 warnings";
    }

    void pluralForms()
    {
        QFETCH(bool, slovencina);
        QFETCH(int, n);
        QFETCH(QString, chyb);
        QFETCH(QString, upozorneni);
        PouziJazyk(slovencina ? TJazyk::Slovencina : TJazyk::Anglictina);
        // Context and source text are the lookup key and must match the program's to the letter.
        // On a miss Qt returns the source with the number put in, such as "2 error(s)", so the
        // English rows too need a loaded translation.
        QCOMPARE(Preklad("TVypisKontroly", "%n error(s)", n), chyb);
        QCOMPARE(Preklad("TVypisKontroly", "%n warning(s)", n), upozorneni);
    }

    // A count inside a fault's text takes the form its number asks for.
    void pluralFormsInAFault_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("sk");
        QTest::addColumn<QString>("en");
        // The form for 1 drops the words about one connector per line, so the forms differ by more
        // than the noun's ending.
        QTest::newRow("1") << 1 << "súbor musí mať presne 1 konektor, ale má ich 0"
                           << "the file must hold exactly 1 connector, but it holds 0";
        QTest::newRow("3") << 3 << "súbor musí mať presne 3 konektory, každý na vlastnom riadku, ale má ich 0"
                           << "the file must hold exactly 3 connectors, one per line, but it holds 0";
        // 3 and 6 share the English form but not the Slovak one: "3 konektory", "6 konektorov".
        QTest::newRow("6") << 6 << "súbor musí mať presne 6 konektorov, každý na vlastnom riadku, ale má ich 0"
                           << "the file must hold exactly 6 connectors, one per line, but it holds 0";
    }

    void pluralFormsInAFault()
    {
        QFETCH(int, n);
        QFETCH(QString, sk);
        QFETCH(QString, en);
        // Two numbers go in by different ways: `n` is the count that picks the plural form, "0" is
        // a plain value that has no say in it. The same object is then described in both
        // languages, so its text can't be fixed when it is made.
        const EChyba chyba(TDruhChyby::ZlyPocetKonektorov, "hra2.txt", 0, {"0"}, n);
        PouziJazyk(TJazyk::Slovencina);
        QCOMPARE(PopisChyby(chyba), sk);
        PouziJazyk(TJazyk::Anglictina);
        QCOMPARE(PopisChyby(chyba), en);
    }

    // Every kind of fault and warning has its Slovak words, filled with every
    // value.
    void everyFaultIsTranslated()
    {
        for (const EChyba& chyba : ChybyKazdehoDruhu()) {
            PouziJazyk(TJazyk::Anglictina);
            const QString anglicky = TextChyby(chyba);
            PouziJazyk(TJazyk::Slovencina);
            const QString slovensky = TextChyby(chyba);
            const QStringList en = anglicky.split('\n');
            const QStringList sk = slovensky.split('\n');
            // Must come before the loop: QCOMPARE leaves the test on failure, so sk[i] below stays
            // within the list.
            QCOMPARE(sk.size(), en.size());
            // A warning has no reason to give; a fault always has one.
            QCOMPARE(en[0].isEmpty(), JeVarovanie(chyba.Druh()));
            for (int i = JeVarovanie(chyba.Druh()) ? 1 : 0; i < en.size(); ++i)
                QVERIFY2(sk[i] != en[i], qPrintable(slovensky + "\n" + anglicky));
            // The English is what() says.
            QCOMPARE(anglicky, QString::fromUtf8(chyba.what()));
            // None of the values passed in holds a percent sign, so a match is a placeholder that
            // was never filled.
            for (const QString& text : {anglicky, slovensky})
                QVERIFY2(!text.contains(QRegularExpression("%[0-9n]")), qPrintable(text));
        }
    }

    // The error box: the reason, then the place and what is wrong.
    void faultTexts_data()
    {
        // The kind travels as an int and is cast back to TDruhChyby in the test.
        QTest::addColumn<int>("druh");
        QTest::addColumn<QString>("subor");
        QTest::addColumn<int>("riadok");
        // Values are kept as bytes, since they stand for what a file holds; the marks in the
        // "byte-order mark" row reach EChyba unchanged.
        QTest::addColumn<QByteArrayList>("hodnoty");
        QTest::addColumn<QString>("sk");
        QTest::addColumn<QString>("en");

        QTest::newRow("number") << int(TDruhChyby::NieJeCislo) << "hra.txt" << 3 << QByteArrayList{"3Tlačiareň"}
                                << "Neplatný vstup\nhra.txt, riadok 3: „3Tlačiareň“ nie je číslo"
                                << "Invalid input\nhra.txt, line 3: \"3Tlačiareň\" is not a number";
        QTest::newRow("missing file") << int(TDruhChyby::SuborChyba) << "hra2.txt" << 0 << QByteArrayList{}
                                      << "Súbor sa nenašiel\nhra2.txt: taký súbor v priečinku s obsahom nie je"
                                      << "File not found\nhra2.txt: there is no such file in the content folder";
        // The same kind as "missing logo" below, but its text blames the line that names the
        // picture and offers correcting the number as a second remedy.
        QTest::newRow("missing picture") << int(TDruhChyby::ObrazokChyba) << "hra.txt" << 7 << QByteArrayList{"7.png"}
                                         << "Súbor „7.png“ sa nedá otvoriť\nhra.txt, riadok 7: obrázok „7.png“ z "
                                            "tohto riadku nie je v priečinku s obsahom: pridaj ho tam alebo oprav "
                                            "číslo obrázka"
                                         << "Unable to open file \"7.png\"\nhra.txt, line 7: the picture \"7.png\" "
                                            "named on this line is not in the content folder: add it, or correct "
                                            "the picture number";
        QTest::newRow("missing logo") << int(TDruhChyby::ObrazokChyba) << "logo.png" << 0 << QByteArrayList{"logo.png"}
                                      << "Súbor „logo.png“ sa nedá otvoriť\nlogo.png: obrázok nie je v priečinku s "
                                         "obsahom"
                                      << "Unable to open file \"logo.png\"\nlogo.png: the picture is not in the "
                                         "content folder";
        QTest::newRow("not UTF-8") << int(TDruhChyby::NieJeUtf8) << "hra3.txt" << 14 << QByteArrayList{}
                                   << "Neplatný vstup\nhra3.txt, riadok 14: text nie je v kódovaní UTF-8: ulož súbor "
                                      "ako UTF-8"
                                   << "Invalid input\nhra3.txt, line 14: the text is not UTF-8 (save the file in the "
                                      "UTF-8 encoding)";
        // With no file name the text starts without a place. The values are the folders tried, and
        // their order matters: the first is labelled the working folder, the second the installed
        // content.
        QTest::newRow("no content") << int(TDruhChyby::ObsahNenajdeny) << "" << 0
                                    << QByteArrayList{"/home/ucitel", "/usr/share/edusoft/data"}
                                    << "Obsah sa nenašiel\nProgram hľadal súbory obsahu (hra.txt, logo.png …) v "
                                       "týchto priečinkoch a nenašiel ich:\n  /home/ucitel (pracovný priečinok)\n  "
                                       "/usr/share/edusoft/data (obsah nainštalovaný s programom)\nSpusti program v "
                                       "priečinku s obsahom alebo ho zadaj: edusoft PRIEČINOK"
                                    << "No content found\nNone of the content files (hra.txt, logo.png ...) is in the "
                                       "folders tried:\n  /home/ucitel (the working folder)\n  "
                                       "/usr/share/edusoft/data (the content installed with the program)\nStart the "
                                       "program in a content folder, or name the folder: edusoft FOLDER";
        QTest::newRow("folder named") << int(TDruhChyby::PriecinokNenajdeny) << "" << 0 << QByteArrayList{"~/obsah"}
                                      << "Priečinok sa nenašiel\n„~/obsah“ z príkazového riadka nie je priečinok"
                                      << "Folder not found\n\"~/obsah\", named on the command line, is not a folder";
        // The teacher's bytes are shown, not obeyed: an invisible mark and a
        // "%2" of the file stay as they are.
        QTest::newRow("byte-order mark") << int(TDruhChyby::NieJeCisloBom) << "hra.txt" << 1
                                         << QByteArrayList{"\xEF\xBB\xBF" "1"}
                                         << "Neplatný vstup\nhra.txt, riadok 1: „<U+FEFF>1“ nie je číslo; súbor "
                                            "začína značkou poradia bajtov: ulož ho ako UTF-8 bez BOM"
                                         << "Invalid input\nhra.txt, line 1: \"<U+FEFF>1\" is not a number; the file "
                                            "begins with a byte-order mark: save it as UTF-8 without BOM";
        // Scanning the filled text again would put the value into its own "%1".
        QTest::newRow("placeholder in the file") << int(TDruhChyby::NieJeCislo) << "hra1.txt" << 2
                                                 << QByteArrayList{"%2%n%1"}
                                                 << "Neplatný vstup\nhra1.txt, riadok 2: „%2%n%1“ nie je číslo"
                                                 << "Invalid input\nhra1.txt, line 2: \"%2%n%1\" is not a number";
    }

    void faultTexts()
    {
        QFETCH(int, druh);
        QFETCH(QString, subor);
        QFETCH(int, riadok);
        QFETCH(QByteArrayList, hodnoty);
        QFETCH(QString, sk);
        QFETCH(QString, en);
        std::vector<std::string> h;
        for (const QByteArray& hodnota : hodnoty)
            h.push_back(hodnota.toStdString());
        const EChyba chyba(static_cast<TDruhChyby>(druh), subor.toStdString(), riadok, h);
        PouziJazyk(TJazyk::Slovencina);
        QCOMPARE(TextChyby(chyba), sk);
        PouziJazyk(TJazyk::Anglictina);
        QCOMPARE(TextChyby(chyba), en);
    }

    // The system's or the decoder's own words are the reason as they come.
    void ownWordsOfTheSystemAreTheReason()
    {
        // The -1 says there is no count; it is needed here only to reach the last argument, the
        // system's own words.
        const EChyba chyba(TDruhChyby::SuborNecitatelny, "hra.txt", 0, {}, -1, "Permission denied");
        PouziJazyk(TJazyk::Slovencina);
        // The system's words stay in English while the line below them is Slovak.
        QCOMPARE(TextChyby(chyba), QString("Permission denied\nhra.txt: súbor sa nedá prečítať"));
        // Without such words the reason comes from the kind itself, and that one is translated.
        const EChyba bezDovodu(TDruhChyby::SuborNecitatelny, "hra.txt");
        QCOMPARE(DovodChyby(bezDovodu), QString("Prístup zamietnutý"));
    }

    // Switching back and forth leaves one translation in place, not a stack.
    void anotherLanguageReplacesTheFirst()
    {
        PouziJazyk(TJazyk::Slovencina);
        // Slovak is set twice on purpose. If each call added a translator and the switch took away
        // only one, a Slovak one would be left behind and show in the English checks below.
        PouziJazyk(TJazyk::Slovencina);
        PouziJazyk(TJazyk::Anglictina);
        // The expected English equals the source text, so this passes only when no Slovak
        // translation still answers for it.
        QCOMPARE(Preklad("EChyba", "Invalid input"), QString("Invalid input"));
        // The source says "error(s)", so "3 errors" shows that the English plural forms are
        // loaded, not merely that Slovak is gone.
        QCOMPARE(Preklad("TVypisKontroly", "%n error(s)", 3), QString("3 errors"));
        PouziJazyk(TJazyk::Slovencina);
        QCOMPARE(Preklad("EChyba", "Invalid input"), QString("Neplatný vstup"));
    }

    void fillsPlaceholdersInOnePass_data()
    {
        QTest::addColumn<QByteArray>("sablona");
        QTest::addColumn<QByteArrayList>("hodnoty");
        QTest::addColumn<int>("pocet");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("in order") << QByteArray("%1 x %2") << QByteArrayList{"3", "4"} << -1 << QByteArray("3 x 4");
        // Placeholders count from 1, may repeat and may leave a value unused: "a" doesn't appear.
        QTest::newRow("repeated") << QByteArray("%2 x %2") << QByteArrayList{"a", "b"} << -1 << QByteArray("b x b");
        QTest::newRow("count") << QByteArray("%n of %1") << QByteArrayList{"x"} << 5 << QByteArray("5 of x");
        // A count of -1 means none was given, and "%n" stays as written.
        QTest::newRow("no count given") << QByteArray("%n") << QByteArrayList{} << -1 << QByteArray("%n");
        // Filling "%1" first and then searching again for "%2" would turn the inserted "%2" into
        // "b" as well, giving "b" twice.
        QTest::newRow("value with a placeholder")
            << QByteArray("\"%1\" and %2") << QByteArrayList{"%2", "b"} << -1 << QByteArray("\"%2\" and b");
        // A placeholder with no value stays visible instead of becoming empty; the tests for
        // leftover placeholders rely on that.
        QTest::newRow("missing value") << QByteArray("%1 %3") << QByteArrayList{"a"} << -1 << QByteArray("a %3");
        // The percent sign is the last character, so nothing follows it to be read as a
        // placeholder.
        QTest::newRow("percent at the end") << QByteArray("100%") << QByteArrayList{} << -1 << QByteArray("100%");
    }

    void fillsPlaceholdersInOnePass()
    {
        QFETCH(QByteArray, sablona);
        QFETCH(QByteArrayList, hodnoty);
        QFETCH(int, pocet);
        QFETCH(QByteArray, text);
        std::vector<std::string> h;
        for (const QByteArray& hodnota : hodnoty)
            h.push_back(hodnota.toStdString());
        QCOMPARE(QByteArray::fromStdString(VyplnSablonu(sablona.toStdString(), h, pocet)), text);
    }
};

// Starts a QCoreApplication without a window system, so the tests need no display; Qt's
// translators are installed on that application object.
QTEST_GUILESS_MAIN(TstPreklad)
#include "tst_preklad.moc"
