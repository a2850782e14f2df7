// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The content checker, run as a teacher runs it: on the example content, on
// every broken folder the window is tested on, and on folders with many
// faults at once.

#include "pokazeny_obsah.h"

#include "chyba.h"
#include "hvstup.h"
#include "image1.h"
#include "karticka.h"
#include "model_obsahu.h"
#include "obrazok.h"
#include "platno.h"
#include "text_chyby.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

using namespace pokazeny;

namespace {

struct TBeh {
    int kod = -1;
    QStringList riadky;  // standard output, line by line
    QString chyby;       // standard error
};

// The environment of a teacher whose system speaks `jazyk` (a value of LANG).
QProcessEnvironment Jazyk(const QString& jazyk)
{
    QProcessEnvironment prostredie = QProcessEnvironment::systemEnvironment();
    for (const char* premenna : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        prostredie.remove(premenna);
    prostredie.insert("LANG", jazyk);
    return prostredie;
}

// Runs the checker with `argumenty` in `priecinok`, on an English system
// unless told otherwise.
TBeh Spusti(const QStringList& argumenty, const QString& priecinok = QDir::currentPath(),
            const QProcessEnvironment& prostredie = Jazyk("en_US.UTF-8"))
{
    TBeh beh;
    QProcess proces;
    proces.setProgram(QStringLiteral(EDUSOFT_CHECK));
    proces.setArguments(argumenty);
    proces.setWorkingDirectory(priecinok);
#ifdef Q_OS_WIN
    // The tests' screen is described in a file named without its drive,
    // which from a folder on another drive is not found; the checker measures
    // texts, for which any screen does.
    QProcessEnvironment bezObrazovky = prostredie;
    if (bezObrazovky.value(QStringLiteral("QT_QPA_PLATFORM")).startsWith(QStringLiteral("offscreen:")))
        bezObrazovky.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    proces.setProcessEnvironment(bezObrazovky);
#else
    proces.setProcessEnvironment(prostredie);
#endif
    proces.start();
    if (!proces.waitForFinished(240000)) {
        proces.kill();
        proces.waitForFinished();
        beh.chyby = "the checker did not finish";
        return beh;
    }
    if (proces.exitStatus() != QProcess::NormalExit) {
        beh.chyby = "the checker crashed: " + QString::fromUtf8(proces.readAllStandardError());
        return beh;
    }
    beh.kod = proces.exitCode();
    // On Windows the checker's lines end as a console's do, in CR LF; a CR of
    // the content itself would be printed as <U+000D>.
    beh.riadky = QString::fromUtf8(proces.readAllStandardOutput().replace("\r\n", "\n")).split('\n', Qt::SkipEmptyParts);
    beh.chyby = QString::fromUtf8(proces.readAllStandardError().replace("\r\n", "\n"));
    return beh;
}

// How the window's cards show `meno`: measured in the font of the window's
// own surface, as the game draws it.
TTextKarty NaKarteOkna(const std::string& meno)
{
    TImage1 plocha;
    return TextKarty(meno, plocha.Canvas().Pismo());
}

// A name the cards set smaller but do not cut in the window's font: the
// text lengthened a letter at a time until it no longer fits as it is.
std::string ZmensenyNazov(std::string zaciatok)
{
    while (!NaKarteOkna(zaciatok).Zmensene)
        zaciatok += 'e';
    return zaciatok;
}

// What the checker says of a name too wide for its card, measured in the
// window's font; empty when it fits.
QString OSirke(const QString& miesto, const std::string& meno, const std::string& naKarte)
{
    const TTextKarty text = NaKarteOkna(naKarte);
    const QString m = QString::fromStdString(meno);
    if (text.Skratene) {
        QString videne = QString::fromStdString(text.Text);
        if (naKarte.size() > meno.size() && videne.startsWith(' '))
            videne.remove(0, 1);
        return miesto + ": the name \"" + m + "\" is too wide for its card even in smaller letters: pupils see only \"" +
               videne + "\"; shorten it";
    }
    if (text.Zmensene)
        return miesto + ": the name \"" + m + "\" is too wide for its card: the card shows it in smaller letters";
    return QString();
}

QString Vsetko(const TBeh& beh)
{
    return "exit " + QString::number(beh.kod) + "\n" + beh.riadky.join('\n') + "\n" + beh.chyby;
}

// Nothing on standard error but what the PNG library itself prints about a
// broken picture (it writes there directly).
bool BezHlaseni(const TBeh& beh)
{
    for (const QString& riadok : beh.chyby.split('\n', Qt::SkipEmptyParts))
        if (!riadok.startsWith("libpng error: "))
            return false;
    return true;
}

// The problems are grouped by file: a line with the file's name and a colon,
// then its problems indented. Each problem here with its file in front,
// "hra.txt: error on line 3: ...".
QStringList SoSuborom(const TBeh& beh)
{
    QStringList riadky;
    QString subor;
    for (const QString& riadok : beh.riadky) {
        if (riadok.startsWith("  "))
            riadky << subor + ": " + riadok.mid(2);
        else if (riadok.endsWith(':'))
            subor = riadok.chopped(1);
        else
            riadky << riadok;
    }
    return riadky;
}

QStringList Chyby(const TBeh& beh)
{
    return SoSuborom(beh).filter(QRegularExpression("^[^ ]+: error[ :]"));
}

QStringList Varovania(const TBeh& beh)
{
    return SoSuborom(beh).filter(QRegularExpression("^[^ ]+: warning[ :]"));
}

// The checker's line of a fault from the two lines of its error box: the
// reason "Invalid input" and "hra.txt, line 3: ...".
QString RiadokKontroly(const QString& dovod, const QString& miestoAPopis)
{
    static const QRegularExpression miesto("^([^ ,:]+)(, line ([0-9]+))?: ");
    const QRegularExpressionMatch m = miesto.match(miestoAPopis);
    if (!m.hasMatch())
        return "no place in: " + miestoAPopis;
    const QString popis = miestoAPopis.mid(m.capturedLength());
    const QString kde = m.captured(3).isEmpty() ? "error: " : "error on line " + m.captured(3) + ": ";
    return m.captured(1) + ": " + kde + popis + " (" + dovod + ")";
}

}  // namespace

class TstEdusoftCheck : public QObject {
    Q_OBJECT
private slots:
    void exampleContentIsClean()
    {
        const TBeh beh = Spusti({QStringLiteral(EDUSOFT_DATA_DIR)});
        QVERIFY2(beh.kod == 0, qPrintable(Vsetko(beh)));
        QCOMPARE(beh.riadky, QStringList{"no errors, no warnings: game 1 starts, game 2 starts."});
    }

    // A teacher's folder is often named in Slovak; on Windows the name must
    // not pass through the ANSI code page, which may lack its letters.
    void folderNamedWithSlovakLettersIsChecked()
    {
        TDocasnyObsah obsah;
        const QString priecinok = obsah.Cesta(QStringLiteral("Učiteľ – obsah ťažký"));
        QVERIFY(QDir().mkpath(priecinok));
        {
            TDocasnyObsah vnutri;  // written elsewhere, then moved in
            ZapisDobryObsah(vnutri);
            for (const QString& subor : QDir(vnutri.Cesta(".")).entryList(QDir::Files))
                QVERIFY(QFile::rename(vnutri.Cesta(subor), priecinok + '/' + subor));
        }
        const TBeh beh = Spusti({priecinok});
        QVERIFY2(beh.kod == 0, qPrintable(Vsetko(beh)));
        QCOMPARE(beh.riadky, QStringList{"no errors, no warnings: game 1 starts, game 2 starts."});
    }

    // Without a folder the working directory is checked.
    void checksWorkingDirectoryByDefault()
    {
        TDocasnyObsah obsah;
        ZapisDobryObsah(obsah);
        const TBeh dobry = Spusti({}, obsah.Cesta("."));
        QVERIFY2(dobry.kod == 0, qPrintable(Vsetko(dobry)));

        Pokaz(obsah, "hra2.txt", TPokazenie::Chyba);
        const TBeh zly = Spusti({}, obsah.Cesta("."));
        QVERIFY2(zly.kod == 1, qPrintable(Vsetko(zly)));
        QCOMPARE(zly.riadky, (QStringList{"hra2.txt:", "  error: there is no such file in the content folder (File not found)",
                                          "1 error, no warnings: game 1 starts, game 2 would not start."}));
    }

    // Every fault that stops the program is reported with the place and the
    // words the error box shows, and tells which start it stops.
    void reportsEachFaultAsTheProgramShowsIt_data() { TabulkaPokazeni(); }

    void reportsEachFaultAsTheProgramShowsIt()
    {
        QFETCH(QString, subor);
        QFETCH(int, ako);
        QFETCH(QByteArray, bajty);
        QFETCH(QString, start);
        QFETCH(QByteArray, prvyRiadok);
        QFETCH(QByteArray, druhyRiadok);

        TDocasnyObsah obsah;
        ZapisDobryObsah(obsah);
        Pokaz(obsah, subor, TPokazenie(ako), bajty);

        const TBeh beh = Spusti({obsah.Cesta(".")}, QDir::tempPath());
        QVERIFY2(beh.kod == 1, qPrintable(Vsetko(beh)));
        // The words of the error box, its reason in brackets.
        const QString ocakavany = RiadokKontroly(QString::fromUtf8(prvyRiadok), Viditelne(druhyRiadok));
        const QStringList chyby = Chyby(beh);
        QVERIFY2(chyby.count(ocakavany) == 1, qPrintable(ocakavany + "\n" + Vsetko(beh)));
        // Garbage may hold more faults than the program stops at, but all of
        // them are in the broken file, listed in its group.
        const QString miesto = ocakavany.left(ocakavany.indexOf(':'));
        for (const QString& riadok : chyby)
            QVERIFY2(riadok.startsWith(miesto + ": "), qPrintable(Vsetko(beh)));
        QVERIFY2(beh.riadky.count(miesto + ":") == 1, qPrintable(Vsetko(beh)));

        const QString suhrn = beh.riadky.last();
        QVERIFY2(suhrn.startsWith(QString("%1 error").arg(chyby.size())), qPrintable(suhrn));
        const bool logo = start == "logo";
        const bool obe = start == "obe" || subor == "ok.png" || subor == "zle.png";
        const bool hra1 = start == "hra1" || obe;
        const bool hra2 = start == "hra2" || obe;
        QCOMPARE(suhrn.contains("the program would show an error box when it opens"), logo);
        QCOMPARE(suhrn.contains("game 1 would not start"), hra1);
        QCOMPARE(suhrn.contains("game 2 would not start"), hra2);
        QVERIFY2(BezHlaseni(beh), qPrintable(beh.chyby));
    }

    // Pictures each within the size limit may together take more memory
    // than game 1 allows: nine pictures of 4096 x 4096 take 576 MiB. The
    // checker refuses the one past the budget at its line, in the words the
    // game refuses the content with, and says game 1 would not start.
    void checkerAndGameAgreeOnThePictureBudget()
    {
        TDocasnyObsah obsah;
        ZapisDobryObsah(obsah);
        const int obrazkov = static_cast<int>(MaxPametObrazkov / (4ll * MaxRozmerObrazka * MaxRozmerObrazka)) + 1;
        QCOMPARE(obrazkov, 9);
        const QByteArray velky = CiernyPng(MaxRozmerObrazka);
        QByteArray hra;
        for (int i = 1; i <= obrazkov; ++i) {
            obsah.Zapis(QString("%1.png").arg(i), Bajty(velky));
            hra += QByteArray::number(i) + " 1 Myš\n";
        }
        obsah.Zapis("hra.txt", Bajty(hra));

        QString hra1;
        try {
            TCanvas c;
            THvstup zaciata(c, NacitajHru1(obsah.Priecinok()));
            QFAIL("game 1 started on pictures past its budget");
        } catch (const EChyba& e) {
            hra1 = TextChyby(e);
        }
        QCOMPARE(hra1, QString("Image too large\nhra.txt, line 9: the picture \"9.png\" named on this line would take "
                               "the pictures in memory past 512 MiB (too many large pictures; a device picture should "
                               "be 128 x 128)"));

        const TBeh beh = Spusti({obsah.Cesta(".")});
        QVERIFY2(beh.kod == 1, qPrintable(Vsetko(beh)));
        QCOMPARE(Chyby(beh), QStringList{RiadokKontroly(hra1.section('\n', 0, 0), hra1.section('\n', 1))});
        QCOMPARE(beh.riadky.last(), QString("1 error, 8 warnings: game 1 would not start, game 2 starts."));
    }

    // Several faults in one folder, in several files, listed in one run in
    // the order the program reads them and by line within a file.
    void listsAllFaultsAtOnce()
    {
        TDocasnyObsah obsah;
        ZapisDobryObsah(obsah);
        obsah.Zapis("hra.txt", "\xEF\xBB\xBF" "1 1 Klávesnica\n2 2 Monitor\n3Tlačiareň\n4 1 Myš\n\n5 2 Tla\xE8iare\xF2\n"
                               "99 1 Skener\n6 1 Web kamera\n");
        Pokaz(obsah, "6.png", TPokazenie::Bajty, HlavickaPng(100000, 100000));
        obsah.Zapis("hra1.txt", "1 Vstupné\n2x Výstupné\n");
        obsah.Zmaz("zle.png");
        obsah.Zapis("hra2.txt", "1 USB\n2 HDMI\n3 VGA\n");
        obsah.Zapis("hra3.txt", "1\nMyš\n;\nUSB\nMonitor\n;\n2\nSk\xE9ner\nTlačiareň\n");

        const TBeh beh = Spusti({obsah.Cesta(".")});
        QVERIFY2(beh.kod == 1, qPrintable(Vsetko(beh)));
        // A file's whole-file faults come first in its group.
        const QStringList ocakavane{
            "hra.txt:",
            "  error on line 1: \"<U+FEFF>1\" is not a number; the file begins with a byte-order mark: save it as "
            "UTF-8 without BOM (Invalid input)",
            "  error on line 3: \"3Tlačiareň\" is not a number (Invalid input)",
            "  error on line 6: the text is not UTF-8 (save the file in the UTF-8 encoding) (Invalid input)",
            "  error on line 7: the picture \"99.png\" named on this line is not in the content folder: add it, or "
            "correct the picture number (Unable to open file \"99.png\")",
            "  error on line 8: the picture \"6.png\" named on this line is 100000 x 100000 pixels (at most 4096 x "
            "4096) (Image too large)",
            "hra1.txt:",
            "  error on line 2: \"2x\" is not a number (Invalid input)",
            "zle.png:",
            "  error: the picture is not in the content folder (Unable to open file \"zle.png\")",
            "hra2.txt:",
            "  error: the file must hold exactly 6 connectors, one per line, but it holds 3 (Invalid input)",
            "hra3.txt:",
            "  error: the game needs at least 6 different device names, but the file holds 4 (Invalid input)",
            "  error on line 4: \"USB\" is not a number (Invalid input)",
            "  error on line 8: the text is not UTF-8 (save the file in the UTF-8 encoding) (Invalid input)",
            "11 errors, no warnings: game 1 would not start, game 2 would not start.",
        };
        QCOMPARE(beh.riadky, ocakavane);
    }

    // The same in Slovak, on a Slovak system: grouped by file, one fault a
    // line with what to do, and a summary with the plural forms of Slovak.
    void speaksSlovakOnASlovakSystem()
    {
        TDocasnyObsah obsah;
        ZapisDobryObsah(obsah);
        obsah.Zapis("hra.txt", "\xEF\xBB\xBF" "1 1 Klávesnica\n2 2 Monitor\n3Tlačiareň\n4 1 Myš\n5 2 Tla\xE8iare\xF2\n"
                               "7 1 Skener\n1 9 Projektor\n");
        obsah.Zmaz("7.png");
        obsah.Zmaz("zle.png");
        obsah.Zapis("hra2.txt", "1 USB\n2 HDMI\n3 VGA\n");
        obsah.Obrazok("pc.png", 801, 500, Qt::gray);

        const TBeh beh = Spusti({obsah.Cesta(".")}, QDir::currentPath(), Jazyk("sk_SK.UTF-8"));
        QVERIFY2(beh.kod == 1, qPrintable(Vsetko(beh)));
        const QStringList ocakavane{
            "hra.txt:",
            "  chyba na riadku 1: „<U+FEFF>1“ nie je číslo; súbor začína značkou poradia bajtov: ulož ho ako UTF-8 "
            "bez BOM (Neplatný vstup)",
            "  chyba na riadku 3: „3Tlačiareň“ nie je číslo (Neplatný vstup)",
            "  chyba na riadku 5: text nie je v kódovaní UTF-8: ulož súbor ako UTF-8 (Neplatný vstup)",
            "  chyba na riadku 6: obrázok „7.png“ z tohto riadku nie je v priečinku s obsahom: pridaj ho tam alebo "
            "oprav číslo obrázka (Súbor „7.png“ sa nedá otvoriť)",
            "  upozornenie na riadku 7: druh 9 nie je v súbore hra1.txt: pre toto zariadenie by nebola správna žiadna "
            "kartička druhu",
            "zle.png:",
            "  chyba: obrázok nie je v priečinku s obsahom (Súbor „zle.png“ sa nedá otvoriť)",
            "pc.png:",
            "  upozornenie: obrázok má 801 × 500 bodov, viac ako plocha na kreslenie (800 × 500): zvyšok sa odreže",
            "hra2.txt:",
            "  chyba: súbor musí mať presne 6 konektorov, každý na vlastnom riadku, ale má ich 3 (Neplatný vstup)",
            "6 chýb, 2 upozornenia: 1. hra by sa nespustila, 2. hra by sa nespustila.",
        };
        QCOMPARE(beh.riadky, ocakavane);
        QVERIFY2(BezHlaseni(beh), qPrintable(beh.chyby));
    }

    // The descriptions of popisy.txt, grouped after game 1's files: what
    // would give the answer away, what is never heard or heard too long,
    // the pictures and connectors left out, and a line that cannot be read;
    // in each language.
    void reportsTheDescriptions_data()
    {
        QTest::addColumn<QString>("jazyk");
        QTest::addColumn<QStringList>("ocakavane");
        QTest::newRow("English") << "en_US.UTF-8"
                                 << QStringList{
                                        "popisy.txt:",
                                        "  warning: 2 device pictures of hra.txt have no description (2, 7): a pupil "
                                        "who cannot see them hears only \"Obrázok\" and a number",
                                        "  warning: 5 connectors have no description (2, 3, 4, 5, 6): a pupil who "
                                        "cannot see the computer does not hear what they look like",
                                        "  warning on line 1: the description \"tmavá klávesnica\" names "
                                        "\"Klávesnica\", which the pupil is to find: it gives the answer away; say "
                                        "what the picture shows instead",
                                        "  error on line 2: \"2plochá\" is not a number (Invalid input)",
                                        "  warning on line 7: no device of hra.txt has picture 9: this description is "
                                        "never heard",
                                        "  warning on line 8: the description \"" + QString("veľmi ").repeated(9) +
                                            "dlhý\" is 58 characters long: the pupil hears it each time he comes to the "
                                            "picture, and a screen reader takes over three seconds for more than 50; "
                                            "shorten it",
                                        "  warning on line 8: no device of hra.txt has picture 8: this description is "
                                        "never heard",
                                        "  warning on line 10: only the number 1 is on this line: write its description "
                                        "after it, or delete the line",
                                        "  warning on line 11: connector 7 is not one of 1 to 6: this description is "
                                        "never heard",
                                        "1 error, 8 warnings: game 1 would not start, game 2 starts.",
                                    };
        QTest::newRow("Slovak") << "sk_SK.UTF-8"
                                << QStringList{
                                       "popisy.txt:",
                                       "  upozornenie: 2 obrázky zariadení z hra.txt nemajú popis (2, 7): žiak, ktorý "
                                       "ich nevidí, počuje len „Obrázok“ a číslo",
                                       "  upozornenie: 5 konektorov nemá popis (2, 3, 4, 5, 6): žiak, ktorý nevidí "
                                       "počítač, nepočuje, ako vyzerajú",
                                       "  upozornenie na riadku 1: popis „tmavá klávesnica“ menuje „Klávesnica“, čo má "
                                       "žiak sám nájsť: prezrádza odpoveď; napíš radšej, čo je na obrázku",
                                       "  chyba na riadku 2: „2plochá“ nie je číslo (Neplatný vstup)",
                                       "  upozornenie na riadku 7: žiadne zariadenie v hra.txt nemá obrázok 9: tento "
                                       "popis nikto nepočuje",
                                       "  upozornenie na riadku 8: popis „" + QString("veľmi ").repeated(9) +
                                           "dlhý“ má 58 znakov: žiak ho počuje zakaždým, keď príde k obrázku, a viac ako "
                                           "50 znakov číta čítačka obrazovky dlhšie ako tri sekundy; skráť ho",
                                       "  upozornenie na riadku 8: žiadne zariadenie v hra.txt nemá obrázok 8: tento "
                                       "popis nikto nepočuje",
                                       "  upozornenie na riadku 10: na riadku je len číslo 1: napíš zaň popis alebo "
                                       "riadok vymaž",
                                       "  upozornenie na riadku 11: konektor 7 nie je z čísel 1 až 6: tento popis nikto "
                                       "nepočuje",
                                       "1 chyba, 8 upozornení: 1. hra by sa nespustila, 2. hra sa spustí.",
                                   };
    }

    void reportsTheDescriptions()
    {
        QFETCH(QString, jazyk);
        QFETCH(QStringList, ocakavane);
        TDocasnyObsah obsah;
        ZapisDobryObsah(obsah);
        obsah.Zapis("popisy.txt", "1 tmavá klávesnica\n2plochá\n3 skrinka\n4 oblé telo\n5 dve skrinky\n"
                                  "6 skrinka s vekom\n9 nič\n8 " + Bajty(QString("veľmi ").repeated(9).toUtf8()) +
                                      "dlhý\n;\n1\n7 otvor\n1 dva otvory\n");
        const TBeh beh = Spusti({obsah.Cesta(".")}, QDir::currentPath(), Jazyk(jazyk));
        QVERIFY2(beh.kod == 1, qPrintable(Vsetko(beh)));
        QCOMPARE(beh.riadky, ocakavane);
        QVERIFY2(BezHlaseni(beh), qPrintable(beh.chyby));
    }

    // The summary counts in the plural forms of each language: Slovak has
    // three ("1 chyba", "2 chyby", "5 chýb"), English two.
    void summaryCountsInPluralForms_data()
    {
        QTest::addColumn<int>("chyb");
        QTest::addColumn<QString>("jazyk");
        QTest::addColumn<QString>("suhrn");
        const QString hra = ": game 1 starts, game 2 would not start.";
        const QString sk = ": 1. hra sa spustí, 2. hra by sa nespustila.";
        QTest::newRow("1 en") << 1 << "en_US.UTF-8" << "1 error, no warnings" + hra;
        QTest::newRow("2 en") << 2 << "en_US.UTF-8" << "2 errors, no warnings" + hra;
        QTest::newRow("1 sk") << 1 << "sk_SK.UTF-8" << "1 chyba, žiadne upozornenie" + sk;
        QTest::newRow("2 sk") << 2 << "sk_SK.UTF-8" << "2 chyby, žiadne upozornenie" + sk;
        QTest::newRow("4 sk") << 4 << "sk_SK.UTF-8" << "4 chyby, žiadne upozornenie" + sk;
        QTest::newRow("5 sk") << 5 << "sk_SK.UTF-8" << "5 chýb, žiadne upozornenie" + sk;
        QTest::newRow("21 sk") << 21 << "sk_SK.UTF-8" << "21 chýb, žiadne upozornenie" + sk;
    }

    void summaryCountsInPluralForms()
    {
        QFETCH(int, chyb);
        QFETCH(QString, jazyk);
        QFETCH(QString, suhrn);
        TDocasnyObsah obsah;
        ZapisDobryObsah(obsah);
        // Each group number that is not a number is one fault.
        obsah.Zapis("hra3.txt", Bajty(DobreHra3 + Opakuj(";\nx\nTablet\n", chyb)));
        const TBeh beh = Spusti({obsah.Cesta(".")}, QDir::currentPath(), Jazyk(jazyk));
        QCOMPARE(SoSuborom(beh).filter(QRegularExpression("^hra3.txt: ")).size(), chyb);
        QCOMPARE(beh.riadky.last(), suhrn);
    }

    // The language follows the system's: English on an English system and in
    // the C locale (a program's untranslated texts), Slovak on a Slovak or
    // Czech one and wherever the program has no translation. LANGUAGE, a
    // list of languages, comes first.
    void languageFollowsTheSystem_data()
    {
        QTest::addColumn<QStringList>("premenne");
        QTest::addColumn<QString>("suhrn");
        const QString en = "no errors, no warnings: game 1 starts, game 2 starts.";
        const QString sk = "žiadna chyba, žiadne upozornenie: 1. hra sa spustí, 2. hra sa spustí.";
        QTest::newRow("English") << QStringList{"LANG=en_GB.UTF-8"} << en;
        QTest::newRow("Slovak") << QStringList{"LANG=sk_SK.UTF-8"} << sk;
        QTest::newRow("Czech") << QStringList{"LANG=cs_CZ.UTF-8"} << sk;
        QTest::newRow("C") << QStringList{"LANG=C.UTF-8"} << en;
        QTest::newRow("POSIX") << QStringList{"LANG=POSIX"} << en;
#ifdef Q_OS_WIN
        // Windows takes the language from its own settings, which Wine sets
        // from LANG alone; the languages it lists after German are its own.
        return;
#endif
        QTest::newRow("German") << QStringList{"LANG=de_DE.UTF-8"} << sk;
        QTest::newRow("LC_ALL over LANG") << QStringList{"LANG=sk_SK.UTF-8", "LC_ALL=en_US.UTF-8"} << en;
        QTest::newRow("LC_MESSAGES over LANG") << QStringList{"LANG=en_US.UTF-8", "LC_MESSAGES=sk_SK.UTF-8"} << sk;
        QTest::newRow("LANGUAGE first") << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=sk"} << sk;
        QTest::newRow("LANGUAGE German, then English") << QStringList{"LANG=sk_SK.UTF-8", "LANGUAGE=de:en"} << en;
    }

    void languageFollowsTheSystem()
    {
        QFETCH(QStringList, premenne);
        QFETCH(QString, suhrn);
        QProcessEnvironment prostredie = Jazyk("C.UTF-8");
        for (const QString& premenna : premenne)
            prostredie.insert(premenna.section('=', 0, 0), premenna.section('=', 1));
        const TBeh beh = Spusti({QStringLiteral(EDUSOFT_DATA_DIR)}, QDir::currentPath(), prostredie);
        QVERIFY2(beh.kod == 0, qPrintable(Vsetko(beh)));
        QCOMPARE(beh.riadky, QStringList{suhrn});
    }

    // Content that plays but that a pupil would find odd: warnings only,
    // and the folder still passes.
    void warningsAloneStillPass_data()
    {
        QTest::addColumn<QString>("subor");
        QTest::addColumn<QByteArray>("bajty");
        QTest::addColumn<QStringList>("varovania");

        QTest::newRow("kindNotInKinds")
            << "hra.txt" << DobreHra + "1 9 Projektor\n"
            << QStringList{"hra.txt: warning on line 8: kind 9 is not in hra1.txt: no kind card would be right for this "
                           "device"};
        // The game scales a picture of any size into its place.
        QTest::newRow("devicePictureNot128") << "4.png" << QByteArray("64x100")
                                             << QStringList{"hra.txt: warning on line 4: the picture \"4.png\" is 64 x "
                                                            "100 pixels, not 128 x 128: the game scales it into its "
                                                            "place, keeping its proportions"};
        QTest::newRow("devicePhoto") << "4.png" << QByteArray("300x200")
                                     << QStringList{"hra.txt: warning on line 4: the picture \"4.png\" is 300 x 200 "
                                                    "pixels, not 128 x 128: the game scales it into its place, keeping "
                                                    "its proportions"};
        QTest::newRow("pcLargerThanSurface")
            << "pc.png" << QByteArray("801x500")
            << QStringList{"pc.png: warning: the picture is 801 x 500 pixels, larger than the drawing surface (800 x "
                           "500): the rest is cut off"};
        QTest::newRow("logoLargerThanSurface")
            << "logo.png" << QByteArray("800x501")
            << QStringList{"logo.png: warning: the picture is 800 x 501 pixels, larger than the drawing surface (800 "
                           "x 500): the rest is cut off"};
        QTest::newRow("connectorOutOfRange")
            << "hra3.txt" << DobreHra3 + ";\n\n7 PS/2\nKlávesnica\nMyš\n;\n0\nSkener\n;\n6\nMikrofón\n"
            << QStringList{"hra3.txt: warning on line 16: connector 7 is not one of 1 to 6 (hra2.txt): the devices of "
                           "this group cannot be answered right",
                           "hra3.txt: warning on line 20: connector 0 is not one of 1 to 6 (hra2.txt): the devices of "
                           "this group cannot be answered right"};
        QTest::newRow("emptyDeviceNames")
            << "hra.txt" << DobreHra + "1 1\n2 1 \t \n"
            << QStringList{"hra.txt: warning on line 8: the device has no name: its name card would be blank",
                           "hra.txt: warning on line 9: the device has no name: its name card would be blank"};
        // The empty line that ends the file is told as what it is.
        QTest::newRow("twoLineBreaksAtEndOfHra3")
            << "hra3.txt" << DobreHra3 + "\n"
            << QStringList{"hra3.txt: warning on line 14: the file ends with 1 empty line: it is read as a device with "
                           "no name, and pupils would see an empty card; delete it"};
        QTest::newRow("threeEmptyLinesEndHra3")
            << "hra3.txt" << DobreHra3 + "\n\n\n"
            << QStringList{"hra3.txt: warning on line 14: the file ends with 3 empty lines: each is read as a device "
                           "with no name, and pupils would see an empty card; delete them"};
        QTest::newRow("emptyLineAmongDevices")
            << "hra3.txt" << QByteArray("1\nMyš\n\nKlávesnica\n;\n2\nMonitor\n;\n3\nTlačiareň\nSkener\n;\n5\nReproduktory\n")
            << QStringList{"hra3.txt: warning on line 3: an empty line is read as a device with no name: its card "
                           "would be blank"};
        // Names as a teacher pastes them: from a spreadsheet, from Word.
        QTest::newRow("tabFromSpreadsheet")
            << "hra.txt" << DobreHra + "1\t1\tMyš\n"
            << QStringList{"hra.txt: warning on line 8: the name \"<U+0009>Myš\" holds a tab (shown here as <U+0009>; it "
                           "comes with text copied from a spreadsheet): the card shows a wide gap there; write one "
                           "blank instead"};
        QTest::newRow("twoBlanksInName")
            << "hra1.txt" << DobreHra1 + "4 Iné  zariadenie\n"
            << QStringList{"hra1.txt: warning on line 4: the name \"Iné  zariadenie\" holds two blanks in a row: the "
                           "card shows a wide gap; leave one blank"};
        QTest::newRow("twoBlanksAfterNumber")
            << "hra2.txt" << QByteArray("1  USB\n2 HDMI\n3 VGA\n4 Sieť\n5 Zvuk\n6 Mikrofón\n")
            << QStringList{"hra2.txt: warning on line 1: the name \" USB\" holds two blanks in a row: the card shows "
                           "a wide gap; leave one blank"};
        QTest::newRow("blankBeforeDevice")
            << "hra3.txt" << DobreHra3 + " Webkamera\n"
            << QStringList{"hra3.txt: warning on line 14: the name \" Webkamera\" begins with a blank: the card shows "
                           "it moved to the right; delete the blank"};
        QTest::newRow("blankAfterName")
            << "hra3.txt" << DobreHra3 + ";\n6\nMikrofón \n"
            << QStringList{"hra3.txt: warning on line 16: the name \"Mikrofón \" ends with a blank, which no one sees, "
                           "but the game takes it as part of the name; delete it"};
        QTest::newRow("noBreakSpaceFromWord")
            << "hra.txt" << DobreHra + "1 1 Web\xC2\xA0kamera\n"
            << QStringList{"hra.txt: warning on line 8: the name \"Web<U+00A0>kamera\" holds a special blank, shown "
                           "here as a code (<U+00A0> is Word's non-breaking space): it prints as a plain blank, so the "
                           "line looks right, but it is not one; write a plain blank instead"};
        const QString neviditelne = "\" holds characters that cannot be seen, shown here as codes (such as <U+200B>, "
                                    "a zero-width space, or <U+FEFF>, a byte-order mark): delete them";
        QTest::newRow("zeroWidthSpace") << "hra3.txt" << DobreHra3 + "Sk\xE2\x80\x8B" "ener\n"
                                        << QStringList{"hra3.txt: warning on line 14: the name \"Sk<U+200B>ener" +
                                                       neviditelne};
        QTest::newRow("byteOrderMarkInName") << "hra2.txt" << QByteArray("1 USB\n2 HDMI\n3 VGA\n4 \xEF\xBB\xBFSieť\n5 Zvuk\n6 Mikrofón\n")
                                             << QStringList{"hra2.txt: warning on line 4: the name \"<U+FEFF>Sieť" +
                                                            neviditelne};
        QTest::newRow("emptyKindAndConnectorNames")
            << "hra1.txt" << DobreHra1 + "4\n"
            << QStringList{"hra1.txt: warning on line 4: the kind has no name: its kind card would be blank"};
        QTest::newRow("fiveKinds") << "hra1.txt" << DobreHra1 + "4 Iné\n5 Ďalšie\n6 Posledné\n"
                                   << QStringList{"hra1.txt: warning on line 5: only 4 kind cards fit on the drawing "
                                                  "surface: this kind and those after it would lie off its edge"};
        QTest::newRow("noKinds") << "hra1.txt" << QByteArray("\n")
                                 << QStringList{"hra1.txt: warning: the file holds no kinds: no kind card can be "
                                                "placed, game 1 cannot be finished"};
        // The game numbers the connectors by their order in the file, not by
        // the numbers written.
        QTest::newRow("connectorsNotInOrder")
            << "hra2.txt" << QByteArray("2 HDMI\n1 USB\n3 VGA\n4 Sieť\n5 Zvuk\n6 Mikrofón\n")
            << QStringList{"hra2.txt: warning on line 1: the number 2 is written here, but the game numbers the "
                           "connectors by their order in the file: this is connector 1 (write the connectors in the "
                           "order of the numbers on pc.png)",
                           "hra2.txt: warning on line 2: the number 1 is written here, but the game numbers the "
                           "connectors by their order in the file: this is connector 2 (write the connectors in the "
                           "order of the numbers on pc.png)"};
        QTest::newRow("connectorNumberedFromZero")
            << "hra2.txt" << QByteArray("1 USB\n2 HDMI\n3 VGA\n4 Sieť\n5 Zvuk\n0 Mikrofón\n")
            << QStringList{"hra2.txt: warning on line 6: the number 0 is written here, but the game numbers the "
                           "connectors by their order in the file: this is connector 6 (write the connectors in the "
                           "order of the numbers on pc.png)"};
        // A number may skip line ends: a line with only the picture number
        // takes the next line as the rest of its record.
        QTest::newRow("pictureNumberAloneOnItsLine")
            << "hra.txt" << DobreHra + "3\n2 Tlačiareň\n"
            << QStringList{"hra.txt: warning on line 8: only the picture number 3 is on this line: the game takes the "
                           "kind number and the name from line 9 as the rest of this record"};
        QTest::newRow("kindNumberAfterEmptyLines")
            << "hra.txt" << DobreHra + "3\n\n\n2 Tlačiareň\n"
            << QStringList{"hra.txt: warning on line 8: only the picture number 3 is on this line: the game takes the "
                           "kind number and the name from line 11 as the rest of this record"};
        // A name too wide for its card is set smaller, or cut: the pupils'
        // text, measured in the font the window draws its cards in.
        const std::string dlhy(1000 - 1, 'W');
        QTest::newRow("longNameIsCut") << "hra.txt" << DobreHra + "1 1 " + QByteArray::fromStdString(dlhy) + "\n"
                                       << QStringList{OSirke("hra.txt: warning on line 8", dlhy, " " + dlhy)};
        const std::string zmenseny = ZmensenyNazov("Vstupno-výstupné");
        QVERIFY(!NaKarteOkna(zmenseny).Skratene);
        QTest::newRow("kindSetSmaller") << "hra1.txt" << DobreHra1 + "4 " + QByteArray::fromStdString(zmenseny) + "\n"
                                        << QStringList{OSirke("hra1.txt: warning on line 4", zmenseny, " " + zmenseny)};
        const std::string skrateny = "Multifunkčné zariadenie (tlačiareň, skener)";
        QTest::newRow("deviceCut") << "hra3.txt" << DobreHra3 + QByteArray::fromStdString(skrateny) + "\n"
                                   << QStringList{OSirke("hra3.txt: warning on line 14", skrateny, skrateny)};
    }

    void warningsAloneStillPass()
    {
        QFETCH(QString, subor);
        QFETCH(QByteArray, bajty);
        QFETCH(QStringList, varovania);

        TDocasnyObsah obsah;
        ZapisDobryObsah(obsah);
        if (subor.endsWith(".png")) {
            const QList<QByteArray> rozmer = bajty.split('x');
            obsah.Obrazok(subor, rozmer[0].toInt(), rozmer[1].toInt(), Qt::gray);
        } else {
            obsah.Zapis(subor, Bajty(bajty));
        }

        const TBeh beh = Spusti({obsah.Cesta(".")});
        QVERIFY2(beh.kod == 0, qPrintable(Vsetko(beh)));
        QCOMPARE(Chyby(beh), QStringList());
        QCOMPARE(Varovania(beh), varovania);
        // One group of the file, and the summary.
        QCOMPARE(beh.riadky.size(), varovania.isEmpty() ? 1 : varovania.size() + 2);
        const QString pocet = varovania.isEmpty()       ? "no warnings"
                              : varovania.size() == 1 ? "1 warning"
                                                      : QString("%1 warnings").arg(varovania.size());
        QCOMPARE(beh.riadky.last(), "no errors, " + pocet + ": game 1 starts, game 2 starts.");
    }

    // The checker measures the cards' texts in the font the window draws
    // them in, with the platform of the tests and with none named and no
    // display, when it takes Qt's offscreen platform itself.
    void checkersMeasureIsTheWindows_data()
    {
        QTest::addColumn<bool>("bezObrazovky");
        QTest::newRow("the tests' platform") << false;
#ifndef Q_OS_WIN
        // Windows always has its display: the checker takes its platform.
        QTest::newRow("no display, no platform named") << true;
#endif
    }

    void checkersMeasureIsTheWindows()
    {
        QFETCH(bool, bezObrazovky);
        const std::string zmenseny = ZmensenyNazov("Vstupno-výstupné");
        const std::string skrateny = "Vstupno-výstupné zariadenie pripojené cez USB";
        TDocasnyObsah obsah;
        ZapisDobryObsah(obsah);
        obsah.Zapis("hra1.txt", "1 Vstupné\n2 " + zmenseny + "\n3 " + skrateny + "\n");
        QProcessEnvironment prostredie = Jazyk("en_US.UTF-8");
        if (bezObrazovky)
            for (const char* premenna : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
                prostredie.remove(premenna);

        const TBeh beh = Spusti({obsah.Cesta(".")}, QDir::currentPath(), prostredie);
        QVERIFY2(beh.kod == 0, qPrintable(Vsetko(beh)));
        QVERIFY(NaKarteOkna(zmenseny).Zmensene && !NaKarteOkna(zmenseny).Skratene);
        QVERIFY(NaKarteOkna(skrateny).Skratene);
        QCOMPARE(Varovania(beh), (QStringList{OSirke("hra1.txt: warning on line 2", zmenseny, " " + zmenseny),
                                              OSirke("hra1.txt: warning on line 3", skrateny, " " + skrateny)}));
        QVERIFY2(BezHlaseni(beh), qPrintable(beh.chyby));
    }

    // What reaches the pupils, in the words of a Slovak teacher's system.
    void tellsWhatReachesPupilsInSlovak()
    {
        TDocasnyObsah obsah;
        ZapisDobryObsah(obsah);
        const std::string zmenseny = ZmensenyNazov("Vstupno-výstupné");
        obsah.Zapis("hra.txt", "1 1 Klávesnica\n2 2 Monitor \n3 2 Tlačiareň\xC2\xA0laserová\n4\t1\tMyš\n"
                               "5 2 Reproduktory s pripojením cez Bluetooth\n6 1  Skener\n7 3 Dotykový displej\n");
        obsah.Obrazok("4.png", 300, 200, Qt::gray);
        Pokaz(obsah, "6.png", TPokazenie::Premenuj, "6.JPG");
        obsah.Zapis("hra1.txt", "1 Vstupné zariadenie\n2 Výstupné zariadenie\n3 " + zmenseny + "\n");
        Pokaz(obsah, "hra2.txt", TPokazenie::Bajty, DokumentWord());
        obsah.Zapis("hra3.txt", Bajty(DobreHra3 + " Webkamera\n\n\n"));

        const TBeh beh = Spusti({obsah.Cesta(".")}, QDir::currentPath(), Jazyk("sk_SK.UTF-8"));
        QVERIFY2(beh.kod == 1, qPrintable(Vsetko(beh)));
        const TTextKarty reproduktory = NaKarteOkna(" Reproduktory s pripojením cez Bluetooth");
        QVERIFY(reproduktory.Skratene);
        const QStringList ocakavane{
            "hra.txt:",
            "  upozornenie na riadku 2: názov „Monitor “ končí medzerou, ktorú nikto nevidí, ale hra ju berie ako časť "
            "názvu; vymaž ju",
            "  upozornenie na riadku 3: názov „Tlačiareň<U+00A0>laserová“ obsahuje zvláštnu medzeru, tu vypísanú ako "
            "kód (<U+00A0> je nedeliteľná medzera z Wordu): vyzerá ako obyčajná medzera, takže riadok sa zdá "
            "v poriadku, ale nie je ňou; napíš namiesto nej obyčajnú medzeru",
            "  upozornenie na riadku 4: názov „<U+0009>Myš“ obsahuje tabulátor (tu vypísaný ako <U+0009>; prichádza "
            "s textom skopírovaným z tabuľky): na kartičke bude na tom mieste široká medzera; napíš namiesto neho "
            "jednu medzeru",
            "  upozornenie na riadku 4: obrázok „4.png“ má 300 × 200 bodov, nie 128 × 128: hra ho zmenší alebo "
            "zväčší na jeho miesto a zachová mu pomer strán",
            "  upozornenie na riadku 5: názov „Reproduktory s pripojením cez Bluetooth“ je na kartičku priširoký aj "
            "menším písmom: žiaci uvidia len „" +
                QString::fromStdString(reproduktory.Text).mid(1) + "“; skráť ho",
            "  chyba na riadku 6: obrázok „6.png“ z tohto riadku nie je v priečinku s obsahom, ale je tam „6.JPG“: "
            "ulož ho ako obrázok PNG s názvom „6.png“ (Súbor „6.png“ sa nedá otvoriť)",
            "  upozornenie na riadku 6: názov „ Skener“ obsahuje dve medzery za sebou: na kartičke bude široká "
            "medzera; nechaj len jednu",
            "hra1.txt:",
            "  upozornenie na riadku 3: názov „" + QString::fromStdString(zmenseny) +
                "“ je na kartičku priširoký: kartička ho ukáže menším písmom",
            "hra2.txt:",
            "  chyba: súbor je dokument z Wordu, nie obyčajný text: ulož ho ako obyčajný text v kódovaní UTF-8 (vo "
            "Worde: Uložiť ako, Obyčajný text) (Neplatný vstup)",
            "hra3.txt:",
            "  upozornenie na riadku 14: názov „ Webkamera“ začína medzerou: na kartičke bude posunutý doprava; "
            "medzeru vymaž",
            "  upozornenie na riadku 15: súbor končí 2 prázdnymi riadkami: každý sa číta ako zariadenie bez názvu a "
            "žiaci by videli prázdnu kartičku; vymaž ich",
            "2 chyby, 9 upozornení: 1. hra by sa nespustila, 2. hra by sa nespustila.",
        };
        QCOMPARE(beh.riadky, ocakavane);
        QVERIFY2(BezHlaseni(beh), qPrintable(beh.chyby));
    }

    // Many problems in one file: a few dozen are listed, the rest counted,
    // and errors are never hidden behind warnings. Reading stops at as many
    // faults as are listed.
    void longListsAreCut()
    {
        TDocasnyObsah obsah;
        ZapisDobryObsah(obsah);
        // 120 empty names, then 60 names that are not UTF-8, then a bad group number.
        obsah.Zapis("hra3.txt", Bajty(DobreHra3 + QByteArray(120, '\n') + Opakuj("\xFF\n", 60) + ";\nx\n"));

        const TBeh beh = Spusti({obsah.Cesta(".")});
        QVERIFY2(beh.kod == 1, qPrintable(Vsetko(beh)));
        const QStringList chyby = Chyby(beh);
        QCOMPARE(chyby.size(), 50);
        QCOMPARE(chyby.first(), QString("hra3.txt: error on line 134: the text is not UTF-8 (save the file in the "
                                        "UTF-8 encoding) (Invalid input)"));
        QCOMPARE(chyby.last(), QString("hra3.txt: error on line 183: the text is not UTF-8 (save the file in the "
                                       "UTF-8 encoding) (Invalid input)"));
        const QStringList varovania = Varovania(beh);
        QCOMPARE(varovania.size(), 50);
        QCOMPARE(varovania.first(), QString("hra3.txt: warning on line 14: an empty line is read as a device with no "
                                            "name: its card would be blank"));
        // What is left out closes the file's group.
        QCOMPARE(beh.riadky.mid(beh.riadky.size() - 3),
                 (QStringList{"  70 more warnings not listed", "  50 faults found, the rest of the file is not checked",
                              "50 errors, 120 warnings: game 1 starts, game 2 would not start."}));
        QCOMPARE(beh.riadky.last(), QString("50 errors, 120 warnings: game 1 starts, game 2 would not start."));
    }

    // Garbage has a fault on every line, millions in a large file: reading
    // stops at the cap, and the check ends at once.
    void garbageIsNotReadToItsEnd()
    {
        TDocasnyObsah obsah;
        ZapisDobryObsah(obsah);
        obsah.Zapis("hra1.txt", Bajty(Opakuj("x\n", 4 << 20)));

        const TBeh beh = Spusti({obsah.Cesta(".")});
        QVERIFY2(beh.kod == 1, qPrintable(Vsetko(beh)));
        const QStringList chyby = Chyby(beh);
        QCOMPARE(chyby.size(), 50);
        QCOMPARE(chyby[0], QString("hra1.txt: error on line 1: \"x\" is not a number (Invalid input)"));
        QCOMPARE(chyby[49], QString("hra1.txt: error on line 50: \"x\" is not a number (Invalid input)"));
        QVERIFY2(SoSuborom(beh).contains("hra1.txt: 50 faults found, the rest of the file is not checked"),
                 qPrintable(Vsetko(beh)));
        QCOMPARE(beh.riadky.last(), QString("50 errors, no warnings: game 1 would not start, game 2 starts."));
    }

    // Bytes of the teacher's file that would move the cursor or change the
    // colours of a terminal are shown as codes.
    void controlCharactersAreShownAsCodes()
    {
        TDocasnyObsah obsah;
        ZapisDobryObsah(obsah);
        obsah.Zapis("hra2.txt", "1 USB\n\xC2\x9B" "31m HDMI\n\xE2\x80\xAE" "3 VGA\n\xE8 Sieť\n5 Zvuk\n6 Mikrofón\n");

        const TBeh beh = Spusti({obsah.Cesta(".")});
        QCOMPARE(Chyby(beh),
                 (QStringList{"hra2.txt: error on line 2: \"<U+009B>31m\" is not a number (Invalid input)",
                              "hra2.txt: error on line 3: \"<U+202E>3\" is not a number (Invalid input)",
                              "hra2.txt: error on line 4: \"\\xE8\" is not a number (Invalid input)"}));
    }

    // It needs no display: the pictures are decoded, never drawn.
    void runsWithoutDisplay()
    {
        QProcessEnvironment prostredie = Jazyk("en_US.UTF-8");
        for (const char* premenna : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            prostredie.remove(premenna);
        const TBeh beh = Spusti({QStringLiteral(EDUSOFT_DATA_DIR)}, QDir::currentPath(), prostredie);
        QVERIFY2(beh.kod == 0, qPrintable(Vsetko(beh)));
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<QString>("jazyk");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("vystup");  // what standard output starts with
        QTest::addColumn<QString>("chyba");   // what standard error starts with

        const QString en = "en_US.UTF-8";
        const QString sk = "sk_SK.UTF-8";
        const QString pomoc = "Usage: edusoft-check [DIR]\n";
        const QString pomocSk = "Použitie: edusoft-check [PRIEČINOK]\n";
        QTest::newRow("help") << QStringList{"--help"} << en << 0 << pomoc << QString();
        QTest::newRow("shortHelp") << QStringList{"-h"} << en << 0 << pomoc << QString();
        QTest::newRow("helpInSlovak") << QStringList{"--help"} << sk << 0
                                      << pomocSk + "Skontroluje PRIEČINOK s obsahom Edukačného softvéru" << QString();
        QTest::newRow("twoFolders") << QStringList{EDUSOFT_DATA_DIR, EDUSOFT_DATA_DIR} << en << 2 << QString()
                                    << QString("edusoft-check: unexpected argument \"" EDUSOFT_DATA_DIR "\"\n") + pomoc;
        QTest::newRow("unknownOption") << QStringList{"--fix"} << en << 2 << QString()
                                       << "edusoft-check: unexpected argument \"--fix\"\n" + pomoc;
        QTest::newRow("unknownOptionInSlovak") << QStringList{"--fix"} << sk << 2 << QString()
                                               << "edusoft-check: nečakaný argument „--fix“\n" + pomocSk;
        QTest::newRow("missingFolder") << QStringList{"/nonexistent/content"} << en << 2 << QString()
                                       << QString("edusoft-check: \"/nonexistent/content\" is not a folder\n");
        QTest::newRow("missingFolderInSlovak") << QStringList{"/nonexistent/content"} << sk << 2 << QString()
                                               << QString("edusoft-check: „/nonexistent/content“ nie je priečinok\n");
        QTest::newRow("fileInsteadOfFolder") << QStringList{EDUSOFT_DATA_DIR "/hra.txt"} << en << 2 << QString()
                                             << QString("edusoft-check: \"" EDUSOFT_DATA_DIR
                                                        "/hra.txt\" is not a folder\n");
        QTest::newRow("folderAfterDoubleDash") << QStringList{"--", EDUSOFT_DATA_DIR} << en << 0 << "no errors"
                                               << QString();
    }

    void commandLine()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(QString, jazyk);
        QFETCH(int, kod);
        QFETCH(QString, vystup);
        QFETCH(QString, chyba);
        const TBeh beh = Spusti(argumenty, QDir::currentPath(), Jazyk(jazyk));
        QVERIFY2(beh.kod == kod, qPrintable(Vsetko(beh)));
        QVERIFY2(beh.riadky.join('\n').startsWith(vystup), qPrintable(Vsetko(beh)));
        QCOMPARE(beh.riadky.isEmpty(), vystup.isEmpty());
        QVERIFY2(beh.chyby.startsWith(chyba), qPrintable(beh.chyby));
        QCOMPARE(beh.chyby.isEmpty(), chyba.isEmpty());
    }
};

QTEST_MAIN(TstEdusoftCheck)
#include "tst_edusoft_check.moc"
