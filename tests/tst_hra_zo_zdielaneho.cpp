// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// `edusoft FILE`: a shared content file played without being unpacked for
// good. The window plays it as a folder; a file that fails the checks gets
// their message in the error box; the program, ended as the system ends it,
// leaves nothing behind.

#include "hra_zo_zdielaneho.h"

#include "obsah_hry.h"
#include "okno.h"
#include "text_chyby.h"
#include "zapis_archivu.h"
#include "zip_archiv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <string>

Q_DECLARE_METATYPE(TDruhChyby)

namespace {

QString Zapis(const QTemporaryDir& dir, const QString& meno, const QByteArray& data)
{
    const QString cesta = dir.filePath(meno);
    QFile subor(cesta);
    if (subor.open(QIODevice::WriteOnly))
        subor.write(data);
    return cesta;
}

QByteArray UkazkovyZip()
{
    return ZabalObsah(SuboryPriecinka(CestaZTextu(QStringLiteral(EDUSOFT_DATA_DIR))), {}, "ukazka.edusoft");
}

// The example content grown to 1 000 devices, each with its picture: its
// checks and unpacking take a while, on any machine.
QByteArray VelkyZip()
{
    TSuboryObsahu subory = SuboryPriecinka(CestaZTextu(QStringLiteral(EDUSOFT_DATA_DIR)));
    const QByteArray obrazok = subory.at(SuborObrazka(1));
    std::string hra;
    for (int i = 1; i <= 1000; ++i) {
        hra += std::to_string(i) + " " + std::to_string(i % 2 + 1) + " Zariadenie " + std::to_string(i) + "\n";
        subory[SuborObrazka(i)] = obrazok;
    }
    subory[SuborObrazkov] = QByteArray::fromStdString(hra);
    return ZabalObsah(subory, {}, "velky.edusoft");
}

// The program's environment with its temporary folder `tmp` and Qt's
// runtime folder `beh` (which would otherwise be made in TMPDIR).
QProcessEnvironment Prostredie(const QTemporaryDir& tmp, const QTemporaryDir& beh)
{
    QProcessEnvironment prostredie = QProcessEnvironment::systemEnvironment();
    prostredie.insert("TMPDIR", tmp.path());
    prostredie.insert("XDG_RUNTIME_DIR", beh.path());
    return prostredie;
}

// The program started on the file `cesta` in `dir`, as a double-click
// starts it, unpacking into `tmp`.
void SpustiNaSubore(QProcess& program, const QString& cesta, const QTemporaryDir& dir, const QTemporaryDir& tmp,
                    const QTemporaryDir& beh)
{
    program.setProcessEnvironment(Prostredie(tmp, beh));
    program.setWorkingDirectory(dir.path());
    program.start(QStringLiteral(EDUSOFT_PROGRAM), {cesta});
}

// The folders the program unpacked into.
QStringList Rozbalene(const QTemporaryDir& tmp)
{
    return QDir(tmp.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

// How long a wait for the program, or for a disk slow to sync, may take: it
// is there for a program that hangs, not a measure of speed.
constexpr int CakanieMs = 120000;

QStringList Vsetko(const QString& priecinok)
{
    QStringList subory;
    QDirIterator it(priecinok, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        subory << QDir(priecinok).relativeFilePath(it.next());
    subory.sort();
    return subory;
}

// The window on the folder a shared file was unpacked into, as main opens it.
struct TOknoZdielaneho {
    explicit TOknoZdielaneho(const THraZoZdielaneho& hra)
        : form(CestaZTextu(hra.Priecinok()),
               [this](QWidget*, const QString& sprava) {
                   chyby << sprava;
                   return true;
               },
               [] {}, hra.Chyba())
    {
        form.show();
    }
    QStringList chyby;
    TForm1 form;
};

}  // namespace

class TTestHryZoZdielaneho : public QObject {
    Q_OBJECT

private slots:
    void whatTheCommandLineNames_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<bool>("zdielany");
        QTest::newRow("a folder") << "priecinok" << false;
        QTest::newRow("a folder named as a zip") << "priecinok.zip" << false;
        QTest::newRow("a file") << "subor" << true;
        QTest::newRow("a missing .edusoft") << "nie.edusoft" << true;
        QTest::newRow("a missing .ZIP") << "nie.ZIP" << true;
        QTest::newRow("a missing folder") << "nie" << false;
        QTest::newRow("nothing") << "" << false;
    }

    void whatTheCommandLineNames()
    {
        QFETCH(QString, argument);
        QFETCH(bool, zdielany);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("priecinok") && QDir(dir.path()).mkdir("priecinok.zip"));
        Zapis(dir, "subor", "x");
        QCOMPARE(JeZdielanySubor(argument.isEmpty() ? argument : dir.filePath(argument)), zdielany);
    }

    void sharedFilePlaysAndGoesWhenDone()
    {
        QTemporaryDir dir;
        const QString cesta = Zapis(dir, "ukazka.edusoft", UkazkovyZip());
        QString priecinok;
        {
            THraZoZdielaneho hra(cesta);
            QVERIFY(!hra.Chyba());
            priecinok = hra.Priecinok();
            QVERIFY(QFile::exists(QDir(priecinok).filePath("hra.txt")));
            TOknoZdielaneho okno(hra);
            QVERIFY(QTest::qWaitForWindowExposed(&okno.form));
            Ov(okno.form).Button2->click();
            Ov(okno.form).Button3->click();
            QVERIFY2(okno.chyby.isEmpty(), qPrintable(okno.chyby.join('\n')));
            QVERIFY(Ov(okno.form).Edit1->isVisible());  // game 2 is on
        }
        QVERIFY(!QFileInfo::exists(priecinok));
        QCOMPARE(Vsetko(dir.path()), QStringList{"ukazka.edusoft"});
    }

    void badFileIsToldInTheErrorBox_data()
    {
        QTest::addColumn<QByteArray>("zip");
        QTest::addColumn<QString>("sprava");
        QTest::newRow("a link") << zip_archiv::Archiv({{"hra.txt", "x", 8, 0120777u << 16}})
                                << "The shared content cannot be opened\nkolega.zip: the entry \"hra.txt\" is a link";
        QTest::newRow("not a zip") << QByteArray("1 1 Myš\n")
                                   << "The shared content cannot be opened\nkolega.zip: the file is not shared content";
    }

    void badFileIsToldInTheErrorBox()
    {
        QFETCH(QByteArray, zip);
        QFETCH(QString, sprava);
        QTemporaryDir dir;
        THraZoZdielaneho hra(Zapis(dir, "kolega.zip", zip));
        QVERIFY(hra.Chyba());
        // Nothing of it was unpacked, and the games find nothing else to play.
        QVERIFY(!hra.Priecinok().isEmpty());
        QCOMPARE(Vsetko(hra.Priecinok()), QStringList());
        TOknoZdielaneho okno(hra);
        QCOMPARE(okno.chyby.size(), 1);
        QVERIFY2(okno.chyby.front().startsWith(sprava), qPrintable(okno.chyby.front()));
        QCOMPARE(okno.chyby.front(), TextChyby(*hra.Chyba()));
    }

    // The real program, as a double-click starts it, ended as the system ends
    // a program at logout: the folder it unpacked into is gone.
    void programLeavesNothingBehind_data()
    {
        QTest::addColumn<QByteArray>("zip");
        QTest::addColumn<QStringList>("rozbalene");
        QTest::newRow("shared content") << UkazkovyZip() << QStringList{"hra.txt", "pc.png"};
        QTest::newRow("a hostile archive") << zip_archiv::Archiv({{"../hra.txt", "x"}}) << QStringList{};
    }

    void programLeavesNothingBehind()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows ends a program without a signal; packaging/test-windows.sh plays a shared file there");
#endif
        QFETCH(QByteArray, zip);
        QFETCH(QStringList, rozbalene);
        QTemporaryDir dir;
        QTemporaryDir tmp;
        QTemporaryDir beh;
        const QString cesta = Zapis(dir, "obsah.edusoft", zip);
        QProcess program;
        SpustiNaSubore(program, cesta, dir, tmp, beh);
        QVERIFY(program.waitForStarted());

        // Its folder appears once the file passed its checks, or stays empty.
        QTRY_COMPARE_WITH_TIMEOUT(Rozbalene(tmp).size(), 1, CakanieMs);
        const QString priecinok = Rozbalene(tmp).front();
        QVERIFY(priecinok.startsWith("edusoft-"));
        for (const QString& subor : rozbalene)
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QDir(tmp.filePath(priecinok)).filePath(subor)), CakanieMs);
        QTest::qWait(500);  // the window shown, the logo drawn
        QCOMPARE(program.state(), QProcess::Running);

        program.terminate();
        QVERIFY(program.waitForFinished(CakanieMs));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(Vsetko(tmp.path()), QStringList());
        QCOMPARE(Vsetko(dir.path()), QStringList{"obsah.edusoft"});
    }

    // Ended the moment its folder appears, while a large file is still
    // checked and unpacked into it: the program ends as well, and the folder
    // goes with everything unpacked so far.
    void programEndedWhileUnpackingLeavesNothingBehind()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows ends a program without a signal; packaging/test-windows.sh plays a shared file there");
#endif
        QTemporaryDir dir;
        QTemporaryDir tmp;
        QTemporaryDir beh;
        const QString cesta = Zapis(dir, "velky.edusoft", VelkyZip());
        QProcess program;
        SpustiNaSubore(program, cesta, dir, tmp, beh);
        QVERIFY(program.waitForStarted());

        QTRY_COMPARE_WITH_TIMEOUT(Rozbalene(tmp).size(), 1, CakanieMs);
        program.terminate();
        QVERIFY(program.waitForFinished(CakanieMs));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(Vsetko(tmp.path()), QStringList());
        QCOMPARE(Vsetko(dir.path()), QStringList{"velky.edusoft"});
    }
};

QTEST_MAIN(TTestHryZoZdielaneho)
#include "tst_hra_zo_zdielaneho.moc"
