// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The content checker, run as a teacher runs it: on the example content, on
// every broken folder the window is tested on, and on folders with many
// faults at once.

#include "pokazeny_obsah.h"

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

// Runs the checker with `argumenty` in `priecinok`.
TBeh Spusti(const QStringList& argumenty, const QString& priecinok = QDir::currentPath(),
            const QProcessEnvironment& prostredie = QProcessEnvironment::systemEnvironment())
{
    TBeh beh;
    QProcess proces;
    proces.setProgram(QStringLiteral(EDUSOFT_CHECK));
    proces.setArguments(argumenty);
    proces.setWorkingDirectory(priecinok);
    proces.setProcessEnvironment(prostredie);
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

QString Vsetko(const TBeh& beh)
{
    return "exit " + QString::number(beh.kod) + "\n" + beh.riadky.join('\n') + "\n" + beh.chyby;
}

// The text as the checker prints it: the invisible characters of our
// fixtures made visible.
QString NaVypis(QByteArray text)
{
    return QString::fromUtf8(text.replace("\x7F", "<U+007F>").replace("\xEF\xBB\xBF", "<U+FEFF>"));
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

QStringList Chyby(const TBeh& beh)
{
    return beh.riadky.filter(QRegularExpression("^error: "));
}

QStringList Varovania(const TBeh& beh)
{
    return beh.riadky.filter(QRegularExpression("^warning: "));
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
        QCOMPARE(Chyby(zly), QStringList{"error: hra2.txt: there is no such file in the content folder (File not found)"});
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
        // The reason of the first line follows in brackets; the decoder's own
        // reason is not ours to know.
        QString ocakavany = "error: " + NaVypis(druhyRiadok) + " (";
        if (!prvyRiadok.isEmpty())
            ocakavany += QString::fromUtf8(prvyRiadok) + ")";
        const QStringList chyby = Chyby(beh);
        const QStringList tato = chyby.filter(QRegularExpression("^" + QRegularExpression::escape(ocakavany)));
        QVERIFY2(tato.size() == 1, qPrintable(ocakavany + "\n" + Vsetko(beh)));
        const QString zvysok = tato.first().mid(ocakavany.size());
        QVERIFY2(prvyRiadok.isEmpty() || zvysok.isEmpty() || zvysok.startsWith("; "), qPrintable(zvysok));
        // Garbage may hold more faults than the program stops at, but all of
        // them are in the broken file.
        const QString druhy = QString::fromUtf8(druhyRiadok);
        const QString miesto = druhy.left(druhy.indexOf(QRegularExpression("[,:]")));
        for (const QString& riadok : chyby)
            QVERIFY2(riadok.startsWith("error: " + miesto + ":") || riadok.startsWith("error: " + miesto + ","),
                     qPrintable(Vsetko(beh)));

        const QString suhrn = beh.riadky.last();
        QVERIFY2(suhrn.startsWith(QString("%1 error").arg(chyby.size())), qPrintable(suhrn));
        const bool logo = start == "logo";
        const bool hra1 = start == "hra1" || subor == "ok.png" || subor == "zle.png";
        const bool hra2 = start == "hra2" || subor == "ok.png" || subor == "zle.png";
        QCOMPARE(suhrn.contains("the program would show an error box when it opens"), logo);
        QCOMPARE(suhrn.contains("game 1 would not start"), hra1);
        QCOMPARE(suhrn.contains("game 2 would not start"), hra2);
        QVERIFY2(BezHlaseni(beh), qPrintable(beh.chyby));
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
        const QStringList ocakavane{
            "error: hra.txt, line 1: \"<U+FEFF>1\" is not a number; the file begins with a byte-order mark: "
            "save it as UTF-8 without BOM (Invalid input)",
            "error: hra.txt, line 3: \"3Tlačiareň\" is not a number (Invalid input)",
            "error: hra.txt, line 6: the text is not UTF-8 (save the file in the UTF-8 encoding) (Invalid input)",
            "error: hra.txt, line 7: the picture \"99.png\" named on this line is not in the content folder (Unable "
            "to open file \"99.png\")",
            "error: hra.txt, line 8: the picture \"6.png\" named on this line is 100000 x 100000 pixels (at most "
            "4096 x 4096) (Image too large)",
            "error: hra1.txt, line 2: \"2x\" is not a number (Invalid input)",
            "error: zle.png: the picture is not in the content folder (Unable to open file \"zle.png\")",
            "error: hra2.txt: the file must hold exactly 6 connectors, one per line, but it holds 3 (Invalid input)",
            "error: hra3.txt, line 4: \"USB\" is not a number (Invalid input)",
            "error: hra3.txt, line 8: the text is not UTF-8 (save the file in the UTF-8 encoding) (Invalid input)",
            "error: hra3.txt: the game needs at least 6 different device names, but the file holds 4 (Invalid "
            "input)",
        };
        // The whole-file faults come first in their file.
        QStringList poradie = ocakavane;
        poradie.move(10, 8);
        QCOMPARE(Chyby(beh), poradie);
        QCOMPARE(beh.riadky.last(), QString("11 errors, no warnings: game 1 would not start, game 2 would not start."));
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
            << QStringList{"warning: hra.txt, line 8: kind 9 is not in hra1.txt: no kind card would be right for this "
                           "device"};
        QTest::newRow("devicePictureNot128") << "4.png" << QByteArray("64x100")
                                             << QStringList{"warning: hra.txt, line 4: the picture \"4.png\" is 64 x "
                                                            "100 pixels; the game treats every device picture as "
                                                            "128 x 128"};
        QTest::newRow("pcLargerThanSurface")
            << "pc.png" << QByteArray("801x500")
            << QStringList{"warning: pc.png: the picture is 801 x 500 pixels, larger than the drawing surface (800 x "
                           "500): the rest is cut off"};
        QTest::newRow("logoLargerThanSurface")
            << "logo.png" << QByteArray("800x501")
            << QStringList{"warning: logo.png: the picture is 800 x 501 pixels, larger than the drawing surface (800 "
                           "x 500): the rest is cut off"};
        QTest::newRow("connectorOutOfRange")
            << "hra3.txt" << DobreHra3 + ";\n\n7 PS/2\nKlávesnica\nMyš\n;\n0\nSkener\n;\n6\nMikrofón\n"
            << QStringList{"warning: hra3.txt, line 16: connector 7 is not one of 1 to 6 (hra2.txt): the devices of "
                           "this group cannot be answered right",
                           "warning: hra3.txt, line 20: connector 0 is not one of 1 to 6 (hra2.txt): the devices of "
                           "this group cannot be answered right"};
        QTest::newRow("emptyDeviceNames")
            << "hra.txt" << DobreHra + "1 1\n2 1 \t \n"
            << QStringList{"warning: hra.txt, line 8: the device has no name: its name card would be blank",
                           "warning: hra.txt, line 9: the device has no name: its name card would be blank"};
        QTest::newRow("twoLineBreaksAtEndOfHra3")
            << "hra3.txt" << DobreHra3 + "\n"
            << QStringList{"warning: hra3.txt, line 14: an empty line is read as a device with no name: its card "
                           "would be blank"};
        QTest::newRow("emptyKindAndConnectorNames")
            << "hra1.txt" << DobreHra1 + "4\n"
            << QStringList{"warning: hra1.txt, line 4: the kind has no name: its kind card would be blank"};
        QTest::newRow("fiveKinds") << "hra1.txt" << DobreHra1 + "4 Iné\n5 Ďalšie\n6 Posledné\n"
                                   << QStringList{"warning: hra1.txt, line 5: only 4 kind cards fit on the drawing "
                                                  "surface: this kind and those after it would lie off its edge"};
        QTest::newRow("noKinds") << "hra1.txt" << QByteArray("\n")
                                 << QStringList{"warning: hra1.txt: the file holds no kinds: no kind card can be "
                                                "placed, game 1 cannot be finished"};
        // The game numbers the connectors by their order in the file, not by
        // the numbers written.
        QTest::newRow("connectorsNotInOrder")
            << "hra2.txt" << QByteArray("2 HDMI\n1 USB\n3 VGA\n4 Sieť\n5 Zvuk\n6 Mikrofón\n")
            << QStringList{"warning: hra2.txt, line 1: the number 2 is written here, but the game numbers the "
                           "connectors by their order in the file: this is connector 1 (write the connectors in the "
                           "order of the numbers on pc.png)",
                           "warning: hra2.txt, line 2: the number 1 is written here, but the game numbers the "
                           "connectors by their order in the file: this is connector 2 (write the connectors in the "
                           "order of the numbers on pc.png)"};
        QTest::newRow("connectorNumberedFromZero")
            << "hra2.txt" << QByteArray("1 USB\n2 HDMI\n3 VGA\n4 Sieť\n5 Zvuk\n0 Mikrofón\n")
            << QStringList{"warning: hra2.txt, line 6: the number 0 is written here, but the game numbers the "
                           "connectors by their order in the file: this is connector 6 (write the connectors in the "
                           "order of the numbers on pc.png)"};
        // A number may skip line ends: a line with only the picture number
        // takes the next line as the rest of its record.
        QTest::newRow("pictureNumberAloneOnItsLine")
            << "hra.txt" << DobreHra + "3\n2 Tlačiareň\n"
            << QStringList{"warning: hra.txt, line 8: only the picture number 3 is on this line: the game takes the "
                           "kind number and the name from line 9 as the rest of this record"};
        QTest::newRow("kindNumberAfterEmptyLines")
            << "hra.txt" << DobreHra + "3\n\n\n2 Tlačiareň\n"
            << QStringList{"warning: hra.txt, line 8: only the picture number 3 is on this line: the game takes the "
                           "kind number and the name from line 11 as the rest of this record"};
        // A long name runs past its card; the game copes, so no warning.
        QTest::newRow("longNameIsFine") << "hra.txt" << DobreHra + "1 1 " + QByteArray(1000 - 1, 'W') + "\n"
                                        << QStringList{};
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
        QCOMPARE(beh.riadky.size(), varovania.size() + 1);
        const QString pocet = varovania.isEmpty()       ? "no warnings"
                              : varovania.size() == 1 ? "1 warning"
                                                      : QString("%1 warnings").arg(varovania.size());
        QCOMPARE(beh.riadky.last(), "no errors, " + pocet + ": game 1 starts, game 2 starts.");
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
        QCOMPARE(chyby.first(), QString("error: hra3.txt, line 134: the text is not UTF-8 (save the file in the UTF-8 "
                                        "encoding) (Invalid input)"));
        QCOMPARE(chyby.last(), QString("error: hra3.txt, line 183: the text is not UTF-8 (save the file in the UTF-8 "
                                       "encoding) (Invalid input)"));
        const QStringList varovania = Varovania(beh);
        QCOMPARE(varovania.size(), 50);
        QCOMPARE(varovania.first(), QString("warning: hra3.txt, line 14: an empty line is read as a device with no "
                                            "name: its card would be blank"));
        QVERIFY2(beh.riadky.contains("hra3.txt: 70 more warnings not listed"), qPrintable(Vsetko(beh)));
        QVERIFY2(beh.riadky.contains("hra3.txt: 50 faults found, the rest of the file is not checked"),
                 qPrintable(Vsetko(beh)));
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
        QCOMPARE(chyby[0], QString("error: hra1.txt, line 1: \"x\" is not a number (Invalid input)"));
        QCOMPARE(chyby[49], QString("error: hra1.txt, line 50: \"x\" is not a number (Invalid input)"));
        QVERIFY2(beh.riadky.contains("hra1.txt: 50 faults found, the rest of the file is not checked"),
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
                 (QStringList{"error: hra2.txt, line 2: \"<U+009B>31m\" is not a number (Invalid input)",
                              "error: hra2.txt, line 3: \"<U+202E>3\" is not a number (Invalid input)",
                              "error: hra2.txt, line 4: \"\\xE8\" is not a number (Invalid input)"}));
    }

    // It needs no display: the pictures are decoded, never drawn.
    void runsWithoutDisplay()
    {
        QProcessEnvironment prostredie = QProcessEnvironment::systemEnvironment();
        for (const char* premenna : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            prostredie.remove(premenna);
        const TBeh beh = Spusti({QStringLiteral(EDUSOFT_DATA_DIR)}, QDir::currentPath(), prostredie);
        QVERIFY2(beh.kod == 0, qPrintable(Vsetko(beh)));
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("chyba");  // what standard error starts with

        QTest::newRow("help") << QStringList{"--help"} << 0 << QString();
        QTest::newRow("shortHelp") << QStringList{"-h"} << 0 << QString();
        QTest::newRow("twoFolders") << QStringList{EDUSOFT_DATA_DIR, EDUSOFT_DATA_DIR} << 2
                                    << QString("edusoft-check: unexpected argument \"" EDUSOFT_DATA_DIR "\"\nUsage: ");
        QTest::newRow("unknownOption") << QStringList{"--fix"} << 2
                                       << QString("edusoft-check: unexpected argument \"--fix\"\nUsage: ");
        QTest::newRow("missingFolder") << QStringList{"/nonexistent/content"} << 2
                                       << QString("edusoft-check: \"/nonexistent/content\" is not a folder\n");
        QTest::newRow("fileInsteadOfFolder") << QStringList{EDUSOFT_DATA_DIR "/hra.txt"} << 2
                                             << QString("edusoft-check: \"" EDUSOFT_DATA_DIR
                                                        "/hra.txt\" is not a folder\n");
        QTest::newRow("folderAfterDoubleDash") << QStringList{"--", EDUSOFT_DATA_DIR} << 0 << QString();
    }

    void commandLine()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(int, kod);
        QFETCH(QString, chyba);
        const TBeh beh = Spusti(argumenty);
        QVERIFY2(beh.kod == kod, qPrintable(Vsetko(beh)));
        if (chyba.isEmpty()) {
            QVERIFY2(beh.chyby.isEmpty(), qPrintable(beh.chyby));
            QVERIFY(!beh.riadky.isEmpty());
        } else {
            QVERIFY2(beh.chyby.startsWith(chyba), qPrintable(beh.chyby));
            QVERIFY(beh.riadky.isEmpty());
        }
        if (argumenty.first() == "--help" || argumenty.first() == "-h")
            QVERIFY(beh.riadky.first().startsWith("Usage: edusoft-check [DIR]"));
    }
};

QTEST_GUILESS_MAIN(TstEdusoftCheck)
#include "tst_edusoft_check.moc"
