// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Content shared as one file: exported and opened again to the same files,
// byte for byte; hostile archives refused, each with its own fault naming
// the entry, before anything is written anywhere; unpacked only into a new
// or empty folder.

#include "citanie_archivu.h"
#include "datove_subory.h"
#include "chyba.h"
#include "obsah.h"
#include "obsah_hry.h"
#include "polozky_archivu.h"
#include "rozbalenie.h"
#include "text_chyby.h"
#include "zapis_archivu.h"
#include "zip_archiv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <set>
#include <stdexcept>

Q_DECLARE_METATYPE(TDruhChyby)

namespace {

QByteArray Precitaj(const QString& cesta)
{
    QFile subor(cesta);
    if (!subor.open(QIODevice::ReadOnly))
        return QByteArray("<cannot be read>");
    return subor.readAll();
}

// Every file under `priecinok`, relative to it, with its bytes.
std::map<QString, QByteArray> Stromcek(const QString& priecinok)
{
    std::map<QString, QByteArray> subory;
    QDirIterator it(priecinok, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString cesta = it.next();
        subory[QDir(priecinok).relativeFilePath(cesta)] = it.fileInfo().isDir() ? QByteArray("<folder>") : Precitaj(cesta);
    }
    return subory;
}

// The content files of the example content, as they lie in data/.
TSuboryObsahu UkazkovyObsah()
{
    TSuboryObsahu subory;
    const QDir data(QStringLiteral(EDUSOFT_DATA_DIR));
    for (const QString& meno : data.entryList(QDir::Files))
        if (JeSuborObsahu(meno.toStdString()))
            subory[meno.toStdString()] = Precitaj(data.filePath(meno));
    return subory;
}

QStringList Mena(const TSuboryObsahu& subory)
{
    QStringList mena;
    for (const auto& s : subory)
        mena << QString::fromStdString(s.first);
    return mena;
}

}  // namespace

class TTestZdielania : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Whatever a check might write would land in the temporary folder or
        // the working folder: both are empty folders of the test's own.
        QVERIFY(tmp_.emplace().isValid());
        QVERIFY(pracovny_.emplace().isValid());
        QVERIFY(prichod_.emplace().isValid());
        povodnyTmp_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", tmp_->path().toLocal8Bit());
        povodnyPracovny_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(pracovny_->path()));
    }

    void cleanup()
    {
        QDir::setCurrent(povodnyPracovny_);
        if (povodnyTmp_.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", povodnyTmp_);
        prichod_.reset();
        pracovny_.reset();
        tmp_.reset();
    }

    void exampleContentRoundTripsByteForByte()
    {
        const TSuboryObsahu ukazka = UkazkovyObsah();
        QVERIFY(ukazka.count("hra.txt") && ukazka.count("pc.png") && ukazka.count("1.png"));
        const TSuboryObsahu zPriecinka = SuboryPriecinka(CestaZTextu(QStringLiteral(EDUSOFT_DATA_DIR)));
        QCOMPARE(Mena(zPriecinka), Mena(ukazka));  // README.md stays out
        QVERIFY(zPriecinka == ukazka);

        TPopisZdielania popis;
        popis.Nazov = QStringLiteral("Počítač a jeho časti, 5.A");
        popis.Autor = QStringLiteral("Mgr. Ľubica Šťastná");
        const QByteArray zip = ZabalObsah(zPriecinka, popis, "obsah.edusoft");
        const TZdielanyObsah otvoreny = OtvorZdielanyObsah(zip, "obsah.edusoft");
        QCOMPARE(Mena(otvoreny.Subory), Mena(ukazka));
        for (const auto& [meno, data] : ukazka)
            QVERIFY2(otvoreny.Subory.at(meno) == data, meno.c_str());
        QVERIFY(otvoreny.Popis);
        QCOMPARE(otvoreny.Popis->Nazov, popis.Nazov);
        QCOMPARE(otvoreny.Popis->Autor, popis.Autor);
        QCOMPARE(otvoreny.Popis->Format, FormatZdielania);
        QCOMPARE(otvoreny.Popis->VerziaProgramu, QStringLiteral(EDUSOFT_VERSION));
        QCOMPARE(otvoreny.Priecinok, std::string());

        // What the teacher is told it holds.
        const TNacitane<TZaznamObrazka> hra = CitajObrazky(CestaZTextu(QStringLiteral(EDUSOFT_DATA_DIR)));
        QCOMPARE(otvoreny.ZariadeniaHry1, hra.Zaznamy.size());
        QCOMPARE(otvoreny.Konektory, PocetKonektorov);
        QVERIFY(otvoreny.ZariadeniaHry2 >= PocetZariadeni);
        QCOMPARE(otvoreny.Obrazky, static_cast<std::size_t>(std::count_if(
                                       ukazka.begin(), ukazka.end(), [](const auto& s) { return JeSuborObrazka(s.first); })));

        // Unpacked into a new folder: the same files again.
        const QString novy = QDir(tmp_->path()).filePath(QStringLiteral("Nový obsah"));
        RozbalDoPriecinka(otvoreny.Subory, novy);
        std::map<QString, QByteArray> ocakavane;
        for (const auto& [meno, data] : ukazka)
            ocakavane[QString::fromStdString(meno)] = data;
        QVERIFY(Stromcek(novy) == ocakavane);
    }

    // The description first, at offset 30 where a local header's name begins:
    // the MIME type's magic looks for it there.
    void descriptionComesFirstForTheFileTypesMagic()
    {
        const QByteArray zip = ZabalObsah(UkazkovyObsah(), {}, "obsah.edusoft");
        QVERIFY(zip.startsWith("PK\x03\x04"));
        QCOMPARE(zip.mid(30, 12), QByteArray(SuborPopisu));
    }

    void photoOfTheComputerTravelsToo()
    {
        TSuboryObsahu subory = UkazkovyObsah();
        subory[ObrazokPcFoto] = zip_archiv::Png(440, 500, 0xff808080);
        const TZdielanyObsah otvoreny = OtvorZdielanyObsah(ZabalObsah(subory, {}, "a.edusoft"), "a.edusoft");
        QVERIFY(otvoreny.Subory == subory);
    }

    void titleAndAuthorAreOneLineEach_data()
    {
        QTest::addColumn<QString>("napisane");
        QTest::addColumn<QString>("ulozene");
        QTest::newRow("as typed") << "Vstupné zariadenia" << "Vstupné zariadenia";
        QTest::newRow("blanks around") << "  5.A \t" << "5.A";
        QTest::newRow("line breaks") << "Prvý\r\nriadok\n\ndruhý" << "Prvý riadok druhý";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("the longest") << QString(MaxDlzkaPopisu, u'ž') << QString(MaxDlzkaPopisu, u'ž');
    }

    void titleAndAuthorAreOneLineEach()
    {
        QFETCH(QString, napisane);
        QFETCH(QString, ulozene);
        TPopisZdielania popis;
        popis.Nazov = napisane;
        popis.Autor = napisane;
        const TZdielanyObsah otvoreny = OtvorZdielanyObsah(ZabalObsah(UkazkovyObsah(), popis, "a"), "a");
        QCOMPARE(otvoreny.Popis->Nazov, ulozene);
        QCOMPARE(otvoreny.Popis->Autor, ulozene);
    }

    void titleOverTheLimitIsTheEditorsFault()
    {
        TPopisZdielania popis;
        popis.Nazov = QString(MaxDlzkaPopisu + 1, u'x');
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ZabalObsah(UkazkovyObsah(), popis, "a"));
    }

    // A colleague's zip of a content folder, made by hand: in one folder, no
    // description, names without the UTF-8 mark.
    void handPackedZipOfAFolderOpens()
    {
        std::vector<zip_archiv::TPolozka> polozky{{"Obsah 5.A/", {}, 0, 0040755u << 16}};
        const TSuboryObsahu ukazka = UkazkovyObsah();
        for (const auto& [meno, data] : ukazka)
            polozky.push_back({QStringLiteral("Obsah 5.A/") + QString::fromStdString(meno), data});
        const TZdielanyObsah otvoreny = OtvorZdielanyObsah(zip_archiv::Archiv(polozky), "obsah.zip");
        QVERIFY(!otvoreny.Popis);
        QCOMPARE(otvoreny.Priecinok, std::string("Obsah 5.A"));
        QVERIFY(otvoreny.Subory == ukazka);
    }

    void hostileArchiveIsRefusedBeforeAnythingIsWritten_data()
    {
        QTest::addColumn<QByteArray>("zip");
        QTest::addColumn<TDruhChyby>("druh");
        QTest::addColumn<QString>("polozka");
        for (const zip_archiv::TNepriatelsky& a : zip_archiv::NepriatelskeArchivy())
            QTest::newRow(a.Nazov) << a.Zip << a.Druh << a.Polozka;
    }

    void hostileArchiveIsRefusedBeforeAnythingIsWritten()
    {
        QFETCH(QByteArray, zip);
        QFETCH(TDruhChyby, druh);
        QFETCH(QString, polozka);
        // The archive lies where it came to, a folder apart.
        const QTemporaryDir& prichod = *prichod_;
        const QString cesta = prichod.filePath(QStringLiteral("od kolegyne.edusoft"));
        {
            QFile subor(cesta);
            QVERIFY(subor.open(QIODevice::WriteOnly));
            subor.write(zip);
        }
        const auto predtym = Stromcek(prichod.path());

        try {
            OtvorZdielanySubor(cesta);
            QFAIL("the archive was opened");
        } catch (const EChyba& e) {
            QCOMPARE(static_cast<int>(e.Druh()), static_cast<int>(druh));
            QCOMPARE(QString::fromStdString(e.Subor()), QStringLiteral("od kolegyne.edusoft"));
            // The fault names the entry, in its own words, and so does the
            // error box: a teacher sees which file of the archive it is.
            const QString text = TextChyby(e);
            QVERIFY2(text.startsWith(QStringLiteral("The shared content cannot be opened\nod kolegyne.edusoft: ")),
                     qPrintable(text));
            if (!polozka.isEmpty()) {
                QCOMPARE(QString::fromStdString(e.Hodnoty().front()), polozka);
                QVERIFY2(text.contains(QLatin1Char('"') + polozka + QLatin1Char('"')), qPrintable(text));
            }
        }
        QVERIFY(Stromcek(prichod.path()) == predtym);
        QVERIFY(Stromcek(tmp_->path()).empty());
        QVERIFY(Stromcek(pracovny_->path()).empty());
    }

    // Each kind of refusal tells it in words of its own.
    void everyRefusalHasItsOwnMessage()
    {
        std::set<std::string> rozne;
        for (auto druh = static_cast<int>(TDruhChyby::ZipNieJeZip); druh <= static_cast<int>(TDruhChyby::ZipNedaSaZapisat);
             ++druh) {
            const EChyba chyba(static_cast<TDruhChyby>(druh));
            QVERIFY2(rozne.insert(chyba.SablonaPopisu()).second, chyba.SablonaPopisu());
            QVERIFY(!JeVarovanie(chyba.Druh()));
        }
    }

    void fileThatIsNoArchive_data()
    {
        QTest::addColumn<QString>("meno");
        QTest::addColumn<TDruhChyby>("druh");
        QTest::newRow("missing") << "nie.edusoft" << TDruhChyby::SuborChyba;
        QTest::newRow("a folder") << "priecinok.edusoft" << TDruhChyby::SuborJePriecinok;
    }

    void fileThatIsNoArchive()
    {
        QFETCH(QString, meno);
        QFETCH(TDruhChyby, druh);
        QVERIFY(QDir(tmp_->path()).mkdir(QStringLiteral("priecinok.edusoft")));
        try {
            OtvorZdielanySubor(QDir(tmp_->path()).filePath(meno));
            QFAIL("opened");
        } catch (const EChyba& e) {
            QCOMPARE(static_cast<int>(e.Druh()), static_cast<int>(druh));
            QCOMPARE(QString::fromStdString(e.Subor()), meno);
        }
    }

    // What an export writes, its opening takes: the teacher learns what is
    // wrong before she sends it.
    void exportRefusesWhatCouldNotBeOpened_data()
    {
        QTest::addColumn<QString>("meno");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<TDruhChyby>("druh");
        QTest::newRow("not a file of a content") << "poznamky.txt" << QByteArray("x") << TDruhChyby::ZipNeznamySubor;
        QTest::newRow("a folder") << "stare/hra.txt" << QByteArray("x") << TDruhChyby::ZipDvaPriecinky;
        QTest::newRow("a data file over its limit")
            << "hra1.txt" << QByteArray(16 * 1024 * 1024 + 1, 'a') << TDruhChyby::ZipPolozkaPrilisVelka;
    }

    void exportRefusesWhatCouldNotBeOpened()
    {
        QFETCH(QString, meno);
        QFETCH(QByteArray, data);
        QFETCH(TDruhChyby, druh);
        TSuboryObsahu subory = UkazkovyObsah();
        subory[meno.toStdString()] = data;
        try {
            ZabalObsah(subory, {}, "obsah.edusoft");
            QFAIL("exported");
        } catch (const EChyba& e) {
            QCOMPARE(static_cast<int>(e.Druh()), static_cast<int>(druh));
        }
    }

    void folderExportTakesOnlyTheContentsFiles()
    {
        TDocasnyObsah obsah;
        ZapisObsah(obsah, {});
        obsah.Zapis("README.md", "návod");
        obsah.Zapis("HRA.TXT", "iný");
        obsah.Zapis("012.png", "x");
        obsah.Obrazok("pc-foto.png", 30, 20, Qt::gray);
        const TSuboryObsahu subory = SuboryPriecinka(obsah.Priecinok());
        QCOMPARE(Mena(subory), (QStringList{"1.png", "2.png", "3.png", "4.png", "5.png", "hra.txt", "hra1.txt",
                                            "hra2.txt", "hra3.txt", "logo.png", "ok.png", "pc-foto.png", "pc.png",
                                            "zle.png"}));
        QCOMPARE(subory.at("hra.txt"), Precitaj(obsah.Cesta("hra.txt")));
    }

    void folderExportRefusesAFileOverItsLimit()
    {
        TDocasnyObsah obsah;
        ZapisObsah(obsah, {});
        obsah.Zapis("hra3.txt", std::string(16 * 1024 * 1024 + 1, '\n'));
        try {
            SuboryPriecinka(obsah.Priecinok());
            QFAIL("read");
        } catch (const EChyba& e) {
            QCOMPARE(static_cast<int>(e.Druh()), static_cast<int>(TDruhChyby::SuborPrilisVelky));
            QCOMPARE(e.Subor(), std::string("hra3.txt"));
        }
    }

    void savedFileOpensAgain()
    {
        const QString cesta = QDir(tmp_->path()).filePath(QStringLiteral("5.A.edusoft"));
        UlozZdielanyObsah(cesta, UkazkovyObsah(), {});
        QVERIFY(OtvorZdielanySubor(cesta).Subory == UkazkovyObsah());
        QCOMPARE(QDir(tmp_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"5.A.edusoft"});
    }

    void unpackingNeverWritesOverAnything_data()
    {
        QTest::addColumn<QString>("coTamJe");
        QTest::newRow("a file in the folder") << "priecinok/hra.txt";
        QTest::newRow("a hidden file in the folder") << "priecinok/.skryty";
        QTest::newRow("a file of the folder's name") << "priecinok";
    }

    void unpackingNeverWritesOverAnything()
    {
        QFETCH(QString, coTamJe);
        const QDir dir(tmp_->path());
        QVERIFY(dir.mkpath(QFileInfo(dir.filePath(coTamJe)).path()));
        {
            QFile subor(dir.filePath(coTamJe));
            QVERIFY(subor.open(QIODevice::WriteOnly));
            subor.write("učiteľkin");
        }
        const auto predtym = Stromcek(tmp_->path());
        try {
            RozbalDoPriecinka(UkazkovyObsah(), dir.filePath(QStringLiteral("priecinok")));
            QFAIL("unpacked");
        } catch (const EChyba& e) {
            QCOMPARE(static_cast<int>(e.Druh()), static_cast<int>(TDruhChyby::ZipPriecinokExistuje));
        }
        QVERIFY(Stromcek(tmp_->path()) == predtym);
    }

    void unpackingIntoAnEmptyFolder()
    {
        const QString priecinok = QDir(tmp_->path()).filePath(QStringLiteral("prazdny"));
        QVERIFY(QDir().mkdir(priecinok));
        RozbalDoPriecinka(UkazkovyObsah(), priecinok);
        QCOMPARE(Stromcek(priecinok).size(), UkazkovyObsah().size());
    }

    // A folder that cannot be made (its parent is a file): a fault with the
    // system's reason, and nothing left behind.
    void unpackingThatFailsLeavesNothing()
    {
        const QDir dir(tmp_->path());
        {
            QFile subor(dir.filePath(QStringLiteral("subor")));
            QVERIFY(subor.open(QIODevice::WriteOnly));
        }
        try {
            RozbalDoPriecinka(UkazkovyObsah(), dir.filePath(QStringLiteral("subor/obsah")));
            QFAIL("unpacked");
        } catch (const EChyba& e) {
            QCOMPARE(static_cast<int>(e.Druh()), static_cast<int>(TDruhChyby::ZipNedaSaZapisat));
            QVERIFY(!e.Dovod().empty());
        }
        QCOMPARE(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"subor"});
    }

    void pictureNamesAreTheNumbersRecordsGive_data()
    {
        QTest::addColumn<QString>("meno");
        QTest::addColumn<bool>("obrazok");
        QTest::newRow("12") << "12.png" << true;
        QTest::newRow("0") << "0.png" << true;
        QTest::newRow("negative") << "-3.png" << true;
        QTest::newRow("the largest") << "2147483647.png" << true;
        QTest::newRow("the smallest") << "-2147483648.png" << true;
        QTest::newRow("past the largest") << "2147483648.png" << false;
        QTest::newRow("leading zero") << "012.png" << false;
        QTest::newRow("minus zero") << "-0.png" << false;
        QTest::newRow("plus") << "+3.png" << false;
        QTest::newRow("capital extension") << "3.PNG" << false;
        QTest::newRow("no number") << ".png" << false;
        QTest::newRow("another extension") << "3.jpg" << false;
        QTest::newRow("a blank") << "3 .png" << false;
    }

    void pictureNamesAreTheNumbersRecordsGive()
    {
        QFETCH(QString, meno);
        QFETCH(bool, obrazok);
        QCOMPARE(JeSuborObrazka(meno.toStdString()), obrazok);
        QCOMPARE(JeSuborObsahu(meno.toStdString()), obrazok);
    }

private:
    std::optional<QTemporaryDir> tmp_;
    std::optional<QTemporaryDir> pracovny_;
    std::optional<QTemporaryDir> prichod_;
    QByteArray povodnyTmp_;
    QString povodnyPracovny_;
};

QTEST_GUILESS_MAIN(TTestZdielania)
#include "tst_zdielanie.moc"
