// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's command line, run as a teacher types it in a terminal:
// --help and --version answer there, in the system's language and without a
// display; a wrong command line is told there.

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

namespace {

struct TBeh {
    int kod = -1;
    QString vystup;
    QString chyby;
};

// `platforma`: the window system, empty for none at all (no display).
TBeh Spusti(const QStringList& argumenty, const QString& jazyk, const QString& platforma = {})
{
    QProcessEnvironment prostredie = QProcessEnvironment::systemEnvironment();
    for (const char* premenna : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        prostredie.remove(premenna);
    prostredie.insert("LANG", jazyk);
#ifdef Q_OS_WIN
    // Windows has one window system, always there (Wine's needs its display).
    Q_UNUSED(platforma);
#else
    prostredie.remove("DISPLAY");
    if (!platforma.isEmpty())
        prostredie.insert("QT_QPA_PLATFORM", platforma);
#endif
    QProcess proces;
    proces.setProcessEnvironment(prostredie);
    proces.start(QStringLiteral(EDUSOFT_PROGRAM), argumenty);
    TBeh beh;
    // Under Wine the wait can come back at once with the program ended (or
    // never started): only a program still running did not end.
    if (!proces.waitForFinished(60000) && proces.state() != QProcess::NotRunning) {
        proces.kill();
        proces.waitForFinished();
        beh.chyby = "the program did not end";
        return beh;
    }
    if (proces.error() == QProcess::FailedToStart) {
        beh.chyby = "the program did not start: " + proces.errorString();
        return beh;
    }
    beh.kod = proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1;
    beh.vystup = QString::fromUtf8(proces.readAllStandardOutput());
    beh.chyby = QString::fromUtf8(proces.readAllStandardError());
#ifdef Q_OS_WIN
    beh.vystup.remove(u'\r');  // lines end in CR LF there
    beh.chyby.remove(u'\r');
#endif
    return beh;
}

#ifdef Q_OS_WIN
// Windows writes to a pipe in the ANSI code page of the program's language
// (Windows-1250 for Slovak), which this test, in another language, cannot
// decode; the console gets the help in a message box instead.
constexpr bool SlovenskyVystupCitatelny = false;

// The help lists "-?" there too, so its second column starts one further.
QString Zarovnany(QString riadok)
{
    const qsizetype stlpec = riadok.indexOf(QStringLiteral("  "), 2);
    if (riadok.startsWith(QStringLiteral("  ")) && stlpec > 0)
        riadok.insert(stlpec, u' ');
    return riadok;
}
#else
constexpr bool SlovenskyVystupCitatelny = true;

QString Zarovnany(const QString& riadok)
{
    return riadok;
}
#endif

QString Vsetko(const TBeh& beh)
{
    return "exit " + QString::number(beh.kod) + "\n" + beh.vystup + "\n" + beh.chyby;
}

}  // namespace

class TstPrikazovyRiadok : public QObject {
    Q_OBJECT
private slots:
    void helpAndVersionNeedNoDisplay_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<QString>("jazyk");
        QTest::addColumn<QStringList>("vystup");  // lines standard output holds

        // The usage line names the program as it was started.
        const QString program = QDir::toNativeSeparators(QStringLiteral(EDUSOFT_PROGRAM));
        const QString pouzitie = " " + program + " [options] [FOLDER | FILE]";
        const QString pouzitieSk = " " + program + " [voľby] [PRIEČINOK | SÚBOR]";
        QTest::newRow("help") << QStringList{"--help"} << "en_US.UTF-8"
                              << QStringList{"Usage:" + pouzitie, "Options:", "  FOLDER         The content folder, or a FILE of shared content.",
                                             "  -v, --version  Displays version information."};
        QTest::newRow("short help") << QStringList{"-h"} << "en_US.UTF-8" << QStringList{"Usage:" + pouzitie};
        // The window system's options may come first.
        QTest::newRow("help after a window system option")
            << QStringList{"-platform", "offscreen", "--help"} << "en_US.UTF-8" << QStringList{"Usage:" + pouzitie};
        QTest::newRow("version") << QStringList{"--version"} << "en_US.UTF-8"
                                 << QStringList{"edusoft " EDUSOFT_VERSION};
        QTest::newRow("short version") << QStringList{"-v"} << "sk_SK.UTF-8" << QStringList{"edusoft " EDUSOFT_VERSION};
        if (!SlovenskyVystupCitatelny)
            return;
        QTest::newRow("help in Slovak")
            << QStringList{"--help"} << "sk_SK.UTF-8"
            << QStringList{"Použitie:" + pouzitieSk,
                           "Edukačný softvér: dve hry, v ktorých sa žiaci učia o častiach počítača.", "Voľby:",
                           "  -h, --help     Vypíše pomoc k voľbám príkazového riadka.", "Argumenty:",
                           "  PRIEČINOK      Priečinok s obsahom alebo SÚBOR so zdieľaným obsahom."};
        QTest::newRow("help in Czech is Slovak") << QStringList{"--help"} << "cs_CZ.UTF-8"
                                                 << QStringList{"Použitie:" + pouzitieSk};
    }

    void helpAndVersionNeedNoDisplay()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(QString, jazyk);
        QFETCH(QStringList, vystup);
        const TBeh beh = Spusti(argumenty, jazyk);
        QVERIFY2(beh.kod == 0, qPrintable(Vsetko(beh)));
        const QStringList riadky = beh.vystup.split('\n');
        for (const QString& riadok : vystup)
            QVERIFY2(riadky.contains(Zarovnany(riadok)), qPrintable(riadok + "\n" + Vsetko(beh)));
        QVERIFY2(beh.chyby.isEmpty(), qPrintable(Vsetko(beh)));
    }

    // A wrong command line is told on the terminal before any window opens.
    void wrongCommandLineIsTold_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<QString>("jazyk");
        QTest::addColumn<QString>("chyba");
        QTest::newRow("unknown option") << QStringList{"--obsah"} << "en_US.UTF-8"
                                        << "edusoft: Unknown option 'obsah'.";
        QTest::newRow("two folders") << QStringList{"a", "b"} << "en_US.UTF-8"
                                     << "edusoft: only one folder can be played at a time";
        if (!SlovenskyVystupCitatelny)
            return;
        QTest::newRow("unknown option in Slovak") << QStringList{"--obsah"} << "sk_SK.UTF-8"
                                                  << "edusoft: Neznáma voľba „obsah“.";
        QTest::newRow("two folders in Slovak") << QStringList{"a", "b"} << "sk_SK.UTF-8"
                                               << "edusoft: naraz sa dá hrať len jeden priečinok";
    }

    void wrongCommandLineIsTold()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(QString, jazyk);
        QFETCH(QString, chyba);
        const TBeh beh = Spusti(argumenty, jazyk, "offscreen");
        QVERIFY2(beh.kod == 1, qPrintable(Vsetko(beh)));
        QVERIFY2(beh.chyby.split('\n').contains(chyba), qPrintable(Vsetko(beh)));
        QVERIFY2(beh.vystup.isEmpty(), qPrintable(Vsetko(beh)));
    }
};

QTEST_GUILESS_MAIN(TstPrikazovyRiadok)
#include "tst_prikazovy_riadok.moc"
