// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which content folder the program plays: the one named, the working folder
// with content, the folder the editor saved last, the installed content, or
// none, and why.

#include "nastavenie_obsahu.h"
#include "priecinok_obsahu.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Four folders side by side: the working folder, the installed content, the
// one the editor saved last and another one a teacher may name; each holds
// the files a test row gives.
struct TPriecinky {
    TPriecinky()
    {
        for (const char* meno : {"pracovny", "instalovany", "nastaveny", "iny"})
            QDir(dir.path()).mkdir(meno);
    }

    QString Cesta(const QString& meno) const { return meno.isEmpty() ? QString() : dir.filePath(meno); }

    // "hra.txt" a file, "hra.txt/" a folder of that name.
    void Napln(const QString& priecinok, const QStringList& subory) const
    {
        for (const QString& subor : subory) {
            const QString cesta = dir.filePath(priecinok + "/" + subor);
            if (subor.endsWith('/')) {
                QVERIFY(QDir().mkpath(cesta));
            } else {
                QFile f(cesta);
                QVERIFY(f.open(QIODevice::WriteOnly));
            }
        }
    }

    QTemporaryDir dir;
};

}  // namespace

class TstPriecinokObsahu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The setting is written where the tests keep theirs, not the user's.
        QStandardPaths::setTestModeEnabled(true);
    }

    void choosesTheFolder_data()
    {
        QTest::addColumn<QString>("argument");  // a folder of the four or another name, empty: none
        QTest::addColumn<QStringList>("pracovny");
        QTest::addColumn<QStringList>("instalovany");
        QTest::addColumn<QStringList>("iny");
        QTest::addColumn<QString>("vysledok");  // the folder played, empty: none
        QTest::addColumn<int>("druhChyby");     // when none
        // The folder set to be played (a folder of the four or another
        // name, empty: none) and what "nastaveny" holds.
        QTest::addColumn<QString>("nastavenie");
        QTest::addColumn<QStringList>("nastaveny");

        const QStringList obsah{"hra.txt", "hra1.txt", "hra2.txt", "hra3.txt", "logo.png", "pc.png", "1.png"};
        const int ziadna = -1;
        const int nenajdeny = int(TDruhChyby::PriecinokNenajdeny);
        const int bezObsahu = int(TDruhChyby::ObsahNenajdeny);

        // A folder named is played, whatever the others hold.
        QTest::newRow("folder named") << "iny" << obsah << obsah << obsah << "iny" << ziadna << QString() << QStringList{};
        QTest::newRow("folder named, without content") << "iny" << obsah << obsah << QStringList{} << "iny"
                                                       << ziadna << QString() << QStringList{};
        QTest::newRow("folder named does not exist") << "chyba" << obsah << obsah << obsah << "" << nenajdeny << QString() << QStringList{};
        QTest::newRow("file named") << "iny/hra.txt" << obsah << obsah << obsah << "" << nenajdeny << QString() << QStringList{};
        // Without one, the working folder when it holds any content file ...
        QTest::newRow("working folder") << "" << obsah << obsah << QStringList{} << "pracovny" << ziadna << QString() << QStringList{};
        QTest::newRow("working folder with one data file")
            << "" << QStringList{"hra3.txt"} << obsah << QStringList{} << "pracovny" << ziadna << QString() << QStringList{};
        QTest::newRow("working folder with the logo alone")
            << "" << QStringList{"logo.png"} << obsah << QStringList{} << "pracovny" << ziadna << QString() << QStringList{};
        // ... a broken one too: the games then say what is wrong with it.
        QTest::newRow("working folder with a folder for a data file")
            << "" << QStringList{"hra.txt/"} << obsah << QStringList{} << "pracovny" << ziadna << QString() << QStringList{};
        // ... otherwise the installed content.
        QTest::newRow("empty working folder") << "" << QStringList{} << obsah << QStringList{} << "instalovany"
                                              << ziadna << QString() << QStringList{};
        QTest::newRow("working folder of photos")
            << "" << QStringList{"1.png", "2.png", "foto.jpg"} << obsah << QStringList{} << "instalovany" << ziadna << QString() << QStringList{};
        // Descriptions alone are no content to play.
        QTest::newRow("working folder with descriptions alone")
            << "" << QStringList{"popisy.txt"} << obsah << QStringList{} << "instalovany" << ziadna << QString()
            << QStringList{};
        QTest::newRow("neither") << "" << QStringList{"poznamky.txt"} << QStringList{} << obsah << "" << bezObsahu << QString() << QStringList{};

        // The folder the editor saved last, when neither is given: what the
        // menu entry and the shortcuts play.
        QTest::newRow("folder set") << "" << QStringList{} << obsah << QStringList{} << "nastaveny" << ziadna
                                    << "nastaveny" << obsah;
        QTest::newRow("folder set, with one data file") << "" << QStringList{} << obsah << QStringList{}
                                                        << "nastaveny" << ziadna << "nastaveny"
                                                        << QStringList{"hra.txt"};
        QTest::newRow("folder named beats the folder set") << "iny" << QStringList{} << obsah << obsah << "iny"
                                                           << ziadna << "nastaveny" << obsah;
        QTest::newRow("working folder beats the folder set") << "" << obsah << obsah << QStringList{}
                                                             << "pracovny" << ziadna << "nastaveny" << obsah;
        // A folder set that is gone, or holds no content any more, is skipped.
        QTest::newRow("folder set is gone") << "" << QStringList{} << obsah << QStringList{} << "instalovany"
                                            << ziadna << "zmazany" << obsah;
        QTest::newRow("folder set was emptied") << "" << QStringList{} << obsah << QStringList{} << "instalovany"
                                                << ziadna << "nastaveny" << QStringList{"1.png", "foto.jpg"};
        QTest::newRow("folder set, nothing installed") << "" << QStringList{} << QStringList{} << QStringList{}
                                                       << "nastaveny" << ziadna << "nastaveny" << obsah;
    }

    void choosesTheFolder()
    {
        QFETCH(QString, argument);
        QFETCH(QStringList, pracovny);
        QFETCH(QStringList, instalovany);
        QFETCH(QStringList, iny);
        QFETCH(QString, vysledok);
        QFETCH(int, druhChyby);
        QFETCH(QString, nastavenie);
        QFETCH(QStringList, nastaveny);

        TPriecinky p;
        p.Napln("pracovny", pracovny);
        p.Napln("instalovany", instalovany);
        p.Napln("iny", iny);
        p.Napln("nastaveny", nastaveny);
        const TVolbaObsahu volba =
            VyberObsah(p.Cesta(argument), p.Cesta("pracovny"), p.Cesta(nastavenie), p.Cesta("instalovany"));

        QCOMPARE(volba.Priecinok, p.Cesta(vysledok));
        QCOMPARE(volba.Chyba.has_value(), druhChyby >= 0);
        if (!volba.Chyba)
            return;
        QCOMPARE(int(volba.Chyba->Druh()), druhChyby);
        // The fault names the folders tried, written as the system writes
        // paths (C:\Users\... on Windows).
        const auto nazov = [&p](const QString& priecinok) {
            return QDir::toNativeSeparators(p.Cesta(priecinok)).toStdString();
        };
        const std::vector<std::string> skusane = druhChyby == int(TDruhChyby::PriecinokNenajdeny)
                                                     ? std::vector<std::string>{nazov(argument)}
                                                     : std::vector<std::string>{nazov("pracovny"), nazov("instalovany")};
        QVERIFY(volba.Chyba->Hodnoty() == skusane);
    }

    void installedContentIsFoundFromTheProgram_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("obsah");
#ifdef Q_OS_WIN
        // Beside the .exe.
        QTest::newRow("Program Files") << "C:/Program Files/Edusoft" << "C:/Program Files/Edusoft";
#else
        QTest::newRow("/usr/bin") << "/usr/bin" << "/usr/share/edusoft/data";
        QTest::newRow("a prefix of one's own") << "/home/ucitel/.local/bin/"
                                               << "/home/ucitel/.local/share/edusoft/data";
        QTest::newRow("/opt") << "/opt/edusoft/bin" << "/opt/edusoft/share/edusoft/data";
#endif
    }

    void installedContentIsFoundFromTheProgram()
    {
        QFETCH(QString, program);
        QFETCH(QString, obsah);
        QCOMPARE(InstalovanyObsah(program), obsah);
    }

    // The folder chosen is played where it is: the working folder stays as
    // it was, and a name that reads as a command is only a name. (The
    // program used to enter the folder; the games now take it.)
    void choosingLeavesTheWorkingFolder_data()
    {
        QTest::addColumn<QString>("meno");
        QTest::newRow("plain") << "moj obsah";
        QTest::newRow("command substitution") << "$(touch vykonane)";
        QTest::newRow("separator") << "x; touch vykonane";
        QTest::newRow("leading dash") << "-rf";
    }

    void choosingLeavesTheWorkingFolder()
    {
        QFETCH(QString, meno);
        const QString povodny = QDir::currentPath();
        TPriecinky p;
        QVERIFY(QDir(p.dir.path()).mkdir(meno));
        p.Napln(meno, {"hra.txt"});

        const TVolbaObsahu volba = ZvolObsah(p.Cesta(meno), p.Cesta("instalovany"));
        QVERIFY(!volba.Chyba);
        QCOMPARE(volba.Priecinok, p.Cesta(meno));
        QCOMPARE(QDir::currentPath(), povodny);
        for (const QString& priecinok : {p.dir.path(), p.Cesta("pracovny"), p.Cesta(meno), povodny})
            QVERIFY(!QFile::exists(priecinok + "/vykonane"));
    }

    // Without a folder named, the working folder as it is now is asked
    // whether it holds content; it is played where it is.
    void theWorkingFolderIsAskedAsItIsNow()
    {
        const QString povodny = QDir::currentPath();
        TPriecinky p;
        p.Napln("pracovny", {"hra.txt"});
        QVERIFY(QDir::setCurrent(p.Cesta("pracovny")));
        const TVolbaObsahu volba = ZvolObsah(QString(), p.Cesta("instalovany"));
        const QString teraz = QDir::currentPath();
        QDir::setCurrent(povodny);
        QVERIFY(!volba.Chyba);
        QCOMPARE(QDir(volba.Priecinok).canonicalPath(), QDir(p.Cesta("pracovny")).canonicalPath());
        QCOMPARE(teraz, QDir(p.Cesta("pracovny")).canonicalPath());
    }

    // The setting both programs share: what the editor sets is what the
    // program then plays from its menu entry (started in a folder of no
    // content); a folder set that is gone is forgotten, not reported.
    void playsTheFolderSetInTheSetting()
    {
        const QString povodny = QDir::currentPath();
        TPriecinky p;
        p.Napln("instalovany", {"hra.txt"});
        p.Napln("nastaveny", {"hra.txt", "logo.png"});
        NastavObsahNaHranie(p.Cesta("nastaveny"));
        QCOMPARE(NastavenyObsah(), QDir::cleanPath(p.Cesta("nastaveny")));
        QVERIFY(QDir::setCurrent(p.Cesta("pracovny")));
        const TVolbaObsahu volba = ZvolObsah(QString(), p.Cesta("instalovany"));
        QVERIFY(!volba.Chyba);
        QCOMPARE(volba.Priecinok, QDir::cleanPath(p.Cesta("nastaveny")));

        QVERIFY(QDir(p.Cesta("nastaveny")).removeRecursively());
        QCOMPARE(NastavenyObsah(), QString());
        const TVolbaObsahu bezNastavenia = ZvolObsah(QString(), p.Cesta("instalovany"));
        QDir::setCurrent(povodny);
        QVERIFY(!bezNastavenia.Chyba);
        QCOMPARE(bezNastavenia.Priecinok, p.Cesta("instalovany"));
        NastavObsahNaHranie(QString());
        QCOMPARE(NastavenyObsah(), QString());
    }

#ifdef Q_OS_WIN
    // The installer puts the example content into obsah\ beside the .exe,
    // the zip beside it: both are found.
    void installedContentIsFoundInItsSubfolder()
    {
        TPriecinky p;
        p.Napln("instalovany", {"obsah/"});
        QCOMPARE(InstalovanyObsah(p.Cesta("instalovany")), p.Cesta("instalovany"));
        p.Napln("instalovany", {"obsah/hra.txt"});
        QCOMPARE(InstalovanyObsah(p.Cesta("instalovany")), p.Cesta("instalovany") + "/obsah");
    }
#endif

    // Without a folder to play the working folder stays as it was.
    void staysWhereItWasWithoutContent()
    {
        const QString povodny = QDir::currentPath();
        TPriecinky p;
        QVERIFY(QDir::setCurrent(p.Cesta("pracovny")));
        const TVolbaObsahu volba = ZvolObsah(QString(), p.Cesta("instalovany"));
        const QString teraz = QDir::currentPath();
        QDir::setCurrent(povodny);
        QVERIFY(volba.Chyba);
        QVERIFY(volba.Priecinok.isEmpty());
        QCOMPARE(volba.Chyba->Druh(), TDruhChyby::ObsahNenajdeny);
        QCOMPARE(teraz, QDir(p.Cesta("pracovny")).canonicalPath());
    }
};

QTEST_GUILESS_MAIN(TstPriecinokObsahu)
#include "tst_priecinok_obsahu.moc"
