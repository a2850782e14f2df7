// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Sharing a content as one file from the editor's window: exported as shown
// (unsaved changes asked about, the folder not saved by it), a file that
// cannot be written told with nothing half written, imported again to the
// same files byte for byte, hostile archives refused with their own message
// before anything is written anywhere, a folder that holds anything never
// written into, the installed example never, and a file named on the
// command line or dropped onto the window imported.

#include "editor_okno.h"

#include "citanie_archivu.h"
#include "dialog_exportu.h"
#include "dialog_importu.h"
#include "jazyk.h"
#include "obsah_editora.h"
#include "stranka_hry1.h"
#include "text_chyby.h"
#include "zapis_archivu.h"
#include "zaciatok_editora.h"
#include "zdielanie_editora.h"
#include "zip_archiv.h"
#include "zoznam_zariadeni.h"

#include <QAccessible>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

namespace {

// Every file and folder under `priecinok`, with the bytes of the files.
std::map<QString, QByteArray> Stromcek(const QString& priecinok)
{
    std::map<QString, QByteArray> subory;
    QDirIterator it(priecinok, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString cesta = it.next();
        subory[QDir(priecinok).relativeFilePath(cesta)] = it.fileInfo().isDir() ? QByteArray("<folder>") : Bajty(cesta);
    }
    return subory;
}

void Zapis(const QString& cesta, const QByteArray& data)
{
    QFile subor(cesta);
    QVERIFY(subor.open(QIODevice::WriteOnly));
    QCOMPARE(subor.write(data), data.size());
}

// The example content in a folder of its own, open in the editor.
struct TEditorNaPriklade : TEditorNaObsahu {
    TEditorNaPriklade()
    {
        for (const QString& meno : QDir(Priecinok()).entryList(QDir::Files))
            QFile::remove(QDir(Priecinok()).filePath(meno));
        KopirujPriklad(Priecinok());
        if (!okno->Otvor(Priecinok()))
            qFatal("the example did not open");
    }
};

// Answers the next export dialog: the title, the author and the file typed
// in; what it offered is kept in the pointers given.
void OdpovedzExportu(const QString& nazov, const QString& autor, const QString& subor, QString* ponuknutyAutor = nullptr,
                     QString* ponuknutyNazov = nullptr)
{
    PriModalnom([=](QWidget* okno) {
        auto* dialog = qobject_cast<TDialogExportu*>(okno);
        QVERIFY2(dialog, okno->metaObject()->className());
        if (ponuknutyAutor)
            *ponuknutyAutor = dialog->Autor().text();
        if (ponuknutyNazov)
            *ponuknutyNazov = dialog->Nazov().text();
        dialog->Nazov().setText(nazov);
        dialog->Autor().setText(autor);
        dialog->Cesta().setText(subor);
        emit dialog->Cesta().textEdited(subor);
        QTest::mouseClick(&dialog->Exportovat(), Qt::LeftButton);
    });
}

// Answers the next import dialog with the folder `kam` (none: the one it
// offers); what it shows is kept in `popis`.
void OdpovedzImportu(const QString& kam, QString* popis = nullptr, QString* ponuknuty = nullptr)
{
    PriModalnom([=](QWidget* okno) {
        auto* dialog = qobject_cast<TDialogImportu*>(okno);
        QVERIFY2(dialog, okno->metaObject()->className());
        if (popis)
            *popis = dialog->Popis();
        if (ponuknuty)
            *ponuknuty = dialog->Priecinok();
        if (!kam.isEmpty())
            dialog->Cesta().setText(kam);
        QTest::mouseClick(&dialog->Importovat(), Qt::LeftButton);
    });
}

// Runs `co` on the next message box (not on a dialog still closing).
void PriSprave(std::function<void(QMessageBox*)> co)
{
    PriModalnom([co](QWidget* okno) {
        if (auto* box = qobject_cast<QMessageBox*>(okno))
            co(box);
        else
            PriSprave(co);
    });
}

QString TextOkna(QWidget* okno)
{
    auto* box = qobject_cast<QMessageBox*>(okno);
    return box ? box->text() : QStringLiteral("<%1>").arg(okno->metaObject()->className());
}

}  // namespace

class TstZdielanieEditora : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The documents, the settings and the temporary files of this run:
        // what "nothing written anywhere" looks at.
#ifdef Q_OS_WIN
        QSKIP("Windows' documents folder cannot be moved for a test, and these tests import into it; "
              "packaging/test-windows.sh imports a shared file in the editor instead");
#endif
        QVERIFY(domov_.isValid());
        qputenv("HOME", domov_.filePath(QStringLiteral("domov")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", domov_.filePath(QStringLiteral("domov/.config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", domov_.filePath(QStringLiteral("domov/.local/share")).toLocal8Bit());
        qputenv("XDG_CACHE_HOME", domov_.filePath(QStringLiteral("domov/.cache")).toLocal8Bit());
        QVERIFY(QDir().mkpath(domov_.filePath(QStringLiteral("domov/Documents"))));
        QVERIFY(QDir().mkpath(domov_.filePath(QStringLiteral("tmp"))));
        qputenv("TMPDIR", domov_.filePath(QStringLiteral("tmp")).toLocal8Bit());
        QVERIFY(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).startsWith(domov_.path()));
        PouziJazyk(TJazyk::Slovencina);
    }

    // The round trip: exported through the window, imported through the
    // window into a new folder, the same files byte for byte.
    void exportThenImportGivesTheSameFiles()
    {
        TEditorNaPriklade e;
        const TSubory povodne = SuboryPriecinka(e.Priecinok());
        QVERIFY(povodne.count(QStringLiteral("hra3.txt")) && povodne.count(QStringLiteral("pc.png")));
        QTemporaryDir kam;
        const QString subor = kam.filePath(QStringLiteral("Počítač 5.A.edusoft"));
        QString ponuknutyNazov;
        OdpovedzExportu(QStringLiteral("Počítač a jeho časti, 5.A"), QStringLiteral("Mgr. Ľubica Šťastná"), subor,
                        nullptr, &ponuknutyNazov);
        QVERIFY(e.okno->Exportuj());
        // The folder's name is the title offered.
        QCOMPARE(ponuknutyNazov, QDir(e.Priecinok()).dirName());
        QVERIFY(QFileInfo(subor).isFile());
        // Nothing beside it: written whole through a temporary file renamed.
        QCOMPARE(QDir(kam.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(subor).fileName()});

        QString popis;
        QString ponuknuty;
        const QString novy = kam.filePath(QStringLiteral("Od kolegyne"));
        OdpovedzImportu(novy, &popis, &ponuknuty);
        QVERIFY(e.okno->Importuj(subor));
        QCOMPARE(QDir(e.Model().Priecinok()).canonicalPath(), QDir(novy).canonicalPath());
        const TSubory importovane = SuboryPriecinka(novy);
        QCOMPARE(Mena(importovane), Mena(povodne));
        for (const auto& [meno, bajty] : povodne)
            QVERIFY2(importovane.at(meno) == bajty, qPrintable(meno));
        // What the dialog showed: the description, what it holds, the check.
        for (const QString& co : {QStringLiteral("Počítač a jeho časti, 5.A"), QStringLiteral("Mgr. Ľubica Šťastná"),
                                  QStringLiteral("Edukačný softvér " EDUSOFT_VERSION), QStringLiteral("12 zariadení 1. hry"),
                                  QStringLiteral("6 konektorov"), QStringLiteral("0 chýb"),
                                  QStringLiteral("1. hra sa spustí"), QStringLiteral("2. hra sa spustí")})
            QVERIFY2(popis.contains(co), qPrintable(co + QStringLiteral(" not in:\n") + popis));
        // Offered: a folder named after the title, beside the editor's new contents.
        QCOMPARE(QFileInfo(ponuknuty).fileName(), QStringLiteral("Počítač a jeho časti, 5.A"));
        QCOMPARE(QFileInfo(ponuknuty).absolutePath(), QFileInfo(TModelEditora::PredvolenyNovyPriecinok()).absolutePath());
        QVERIFY(!e.Model().Zmeneny());
        QVERIFY2(e.okno->windowTitle().startsWith(QStringLiteral("Od kolegyne")), qPrintable(e.okno->windowTitle()));
    }

    // Unsaved changes are asked about; exported as shown, the folder stays
    // as it was saved.
    void unsavedChangesAreExportedAsShownWithoutSaving_data()
    {
        QTest::addColumn<QString>("odpoved");
        QTest::addColumn<bool>("exportovane");
        QTest::newRow("with the changes") << QStringLiteral("Exportovať so zmenami") << true;
        QTest::newRow("cancel") << QStringLiteral("Zrušiť") << false;
    }
    void unsavedChangesAreExportedAsShownWithoutSaving()
    {
        QFETCH(QString, odpoved);
        QFETCH(bool, exportovane);
        TEditorNaObsahu e;
        const std::map<QString, QByteArray> priecinok = Stromcek(e.Priecinok());
        QVERIFY(!e.Model().PremenujZariadenie(0, QStringLiteral("Myška")));
        QTemporaryDir kam;
        const QString subor = kam.filePath(QStringLiteral("obsah.edusoft"));
        QString otazka;
        PriModalnom([&](QWidget* box) {
            otazka = TextOkna(box);
            if (odpoved != QStringLiteral("Zrušiť"))
                OdpovedzExportu(QStringLiteral("Myšky"), QString(), subor);
            Stlac(box, odpoved);
        });
        QCOMPARE(e.okno->Exportuj(), exportovane);
        QVERIFY2(otazka.contains(QStringLiteral("neuložené")), qPrintable(otazka));
        QCOMPARE(QFileInfo::exists(subor), exportovane);
        QVERIFY(Stromcek(e.Priecinok()) == priecinok);
        QVERIFY(e.Model().Zmeneny());
        if (exportovane)
            QVERIFY(OtvorZdielanySubor(subor).Subory.at("hra.txt").contains("Myška"));
    }

    // The author typed is offered the next time.
    void theAuthorIsRemembered()
    {
        TEditorNaObsahu e;
        QTemporaryDir kam;
        OdpovedzExportu(QStringLiteral("Prvý"), QStringLiteral("Mgr. Peter Malý"), kam.filePath(QStringLiteral("a")));
        QVERIFY(e.okno->Exportuj());
        // A name without its extension gets the program's.
        QVERIFY(QFileInfo::exists(kam.filePath(QStringLiteral("a.edusoft"))));
        QString autor;
        OdpovedzExportu(QStringLiteral("Druhý"), QStringLiteral("Mgr. Peter Malý"), kam.filePath(QStringLiteral("b.zip")),
                        &autor);
        QVERIFY(e.okno->Exportuj());
        QCOMPARE(autor, QStringLiteral("Mgr. Peter Malý"));
        QVERIFY(QFileInfo::exists(kam.filePath(QStringLiteral("b.zip"))));
        QCOMPARE(OtvorZdielanySubor(kam.filePath(QStringLiteral("b.zip"))).Popis->Nazov, QStringLiteral("Druhý"));
    }

    // A file there already is replaced only when the teacher says so; one
    // that cannot be written is told, and the old one stays whole.
    void anExistingFileIsReplacedOnlyWhenAsked_data()
    {
        QTest::addColumn<QString>("odpoved");
        QTest::addColumn<bool>("nahradene");
        QTest::newRow("replace") << QStringLiteral("Nahradiť") << true;
        QTest::newRow("do not replace") << QStringLiteral("Nenahrádzať") << false;
    }
    void anExistingFileIsReplacedOnlyWhenAsked()
    {
        QFETCH(QString, odpoved);
        QFETCH(bool, nahradene);
        TEditorNaObsahu e;
        QTemporaryDir kam;
        const QString subor = kam.filePath(QStringLiteral("obsah.edusoft"));
        Zapis(subor, "stary");
        QString otazka;
        PriModalnom([&](QWidget* okno) {
            auto* dialog = qobject_cast<TDialogExportu*>(okno);
            QVERIFY(dialog);
            dialog->Cesta().setText(subor);
            emit dialog->Cesta().textEdited(subor);
            PriModalnom([&](QWidget* box) {
                otazka = TextOkna(box);
                Stlac(box, odpoved);
                // Not replaced: the export dialog waits for another name.
                if (!nahradene)
                    QTimer::singleShot(0, dialog, &QDialog::reject);
            });
            QTest::mouseClick(&dialog->Exportovat(), Qt::LeftButton);
        });
        QCOMPARE(e.okno->Exportuj(), nahradene);
        QVERIFY2(otazka.contains(QDir::toNativeSeparators(subor)), qPrintable(otazka));
        QCOMPARE(Bajty(subor) == "stary", !nahradene);
    }

    void aFileThatCannotBeWrittenIsToldAndNothingIsLeft()
    {
        TEditorNaObsahu e;
        QTemporaryDir kam;
        const QString subor = kam.filePath(QStringLiteral("obsah.edusoft"));
        Zapis(subor, "stary");
        TLenNaCitanie lenNaCitanie(kam.path());
        if (!lenNaCitanie.Plati())
            QSKIP("this folder cannot be made read-only here");
        QString sprava;
        PriModalnom([&](QWidget* okno) {
            auto* dialog = qobject_cast<TDialogExportu*>(okno);
            QVERIFY(dialog);
            dialog->Cesta().setText(subor);
            emit dialog->Cesta().textEdited(subor);
            PriModalnom([&](QWidget* box) {
                Stlac(box, QStringLiteral("Nahradiť"));
                PriSprave([&](QMessageBox* chyba) {
                    sprava = chyba->text();
                    chyba->accept();
                });
            });
            QTest::mouseClick(&dialog->Exportovat(), Qt::LeftButton);
        });
        QVERIFY(!e.okno->Exportuj());
        QVERIFY2(sprava.contains(QStringLiteral("obsah.edusoft")), qPrintable(sprava));
        lenNaCitanie.Uvolni();
        // The old file whole, no temporary file beside it.
        QCOMPARE(Bajty(subor), QByteArray("stary"));
        QCOMPARE(QDir(kam.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("obsah.edusoft")});
    }

    // Each hostile archive is refused with the library's own message for
    // it, before the import dialog, and nothing is written anywhere: not in
    // the documents, the settings, the temporary folder, where it came to,
    // nor the folder open.
    void aHostileArchiveIsRefusedAndNothingIsWritten_data()
    {
        QTest::addColumn<QByteArray>("zip");
        QTest::addColumn<QString>("polozka");
        for (const zip_archiv::TNepriatelsky& a : zip_archiv::NepriatelskeArchivy())
            QTest::newRow(a.Nazov) << a.Zip << a.Polozka;
    }
    void aHostileArchiveIsRefusedAndNothingIsWritten()
    {
        QFETCH(QByteArray, zip);
        QFETCH(QString, polozka);
        TEditorNaObsahu e;
        QTemporaryDir prichod;
        const QString subor = prichod.filePath(QStringLiteral("od kolegyne.edusoft"));
        Zapis(subor, zip);
        QString ocakavana;
        try {
            OtvorZdielanySubor(subor);
        } catch (const EChyba& chyba) {
            ocakavana = TextChyby(chyba);
        }
        QVERIFY(!ocakavana.isEmpty());
        const auto domov = Stromcek(domov_.path());
        const auto otvoreny = Stromcek(e.Priecinok());
        QString sprava;
        QString ukazane;
        PriModalnom([&](QWidget* okno) {
            ukazane = okno->metaObject()->className();
            sprava = TextOkna(okno);
            static_cast<QDialog*>(okno)->accept();
        });
        QVERIFY(!e.okno->Importuj(subor));
        QCOMPARE(ukazane, QStringLiteral("QMessageBox"));
        QCOMPARE(sprava, ocakavana);
        QVERIFY2(sprava.contains(QStringLiteral("od kolegyne.edusoft")), qPrintable(sprava));
        if (!polozka.isEmpty())
            QVERIFY2(sprava.contains(polozka), qPrintable(sprava));
        QVERIFY(Stromcek(domov_.path()) == domov);
        QVERIFY(Stromcek(e.Priecinok()) == otvoreny);
        QCOMPARE(Stromcek(prichod.path()).size(), std::size_t(1));
        QCOMPARE(QDir(e.Model().Priecinok()).canonicalPath(), QDir(e.Priecinok()).canonicalPath());
    }

    // A folder that holds anything is never written into: the teacher is
    // offered a new one beside it, or chooses another.
    void importNeverWritesIntoAFolderThatHoldsAnything_data()
    {
        QTest::addColumn<QString>("odpoved");
        QTest::addColumn<bool>("importovane");
        QTest::newRow("into a new folder beside it") << QStringLiteral("Importovať do „Obsah 2“") << true;
        QTest::newRow("choose another, then cancel") << QStringLiteral("Vybrať iný priečinok") << false;
    }
    void importNeverWritesIntoAFolderThatHoldsAnything()
    {
        QFETCH(QString, odpoved);
        QFETCH(bool, importovane);
        TEditorNaObsahu e;
        QTemporaryDir kam;
        const QString subor = kam.filePath(QStringLiteral("zdielany.edusoft"));
        OdpovedzExportu(QStringLiteral("Zdieľaný"), QString(), subor);
        QVERIFY(e.okno->Exportuj());
        // Her own content, and a folder with nothing but her notes.
        const QString obsadeny = kam.filePath(QStringLiteral("Obsah"));
        TDocasnyObsah jej;
        ZapisObsah(jej, {});
        QVERIFY(QDir().mkpath(obsadeny));
        for (const QString& meno : QDir(e.Priecinok()).entryList(QDir::Files))
            QVERIFY(QFile::copy(QDir(e.Priecinok()).filePath(meno), QDir(obsadeny).filePath(meno)));
        Zapis(QDir(obsadeny).filePath(QStringLiteral("hra.txt")), "1 1 Jej vlastná myš\n");
        const auto predtym = Stromcek(obsadeny);

        QString otazka;
        PriModalnom([&](QWidget* okno) {
            auto* dialog = qobject_cast<TDialogImportu*>(okno);
            QVERIFY(dialog);
            dialog->Cesta().setText(QDir::toNativeSeparators(obsadeny));
            PriModalnom([&](QWidget* box) {
                otazka = TextOkna(box);
                Stlac(box, odpoved);
                if (!importovane)
                    QTimer::singleShot(0, dialog, &QDialog::reject);
            });
            QTest::mouseClick(&dialog->Importovat(), Qt::LeftButton);
        });
        QCOMPARE(e.okno->Importuj(subor), importovane);
        QVERIFY2(otazka.contains(QDir::toNativeSeparators(obsadeny)), qPrintable(otazka));
        QVERIFY(Stromcek(obsadeny) == predtym);
        const QString novy = obsadeny + QStringLiteral(" 2");
        QCOMPARE(QFileInfo::exists(novy), importovane);
        if (importovane)
            QCOMPARE(QDir(e.Model().Priecinok()).canonicalPath(), QDir(novy).canonicalPath());
        else
            QCOMPARE(QDir(e.Model().Priecinok()).canonicalPath(), QDir(e.Priecinok()).canonicalPath());
    }

    void theInstalledExampleIsNeverImportedInto()
    {
        TEditorNaObsahu e;
        QTemporaryDir kam;
        const QString subor = kam.filePath(QStringLiteral("zdielany.edusoft"));
        OdpovedzExportu(QStringLiteral("Zdieľaný"), QString(), subor);
        QVERIFY(e.okno->Exportuj());
        // An empty folder taken for the installed example: empty, it would
        // otherwise take anything.
        const QString instalovany = kam.filePath(QStringLiteral("instalovany"));
        QVERIFY(QDir().mkpath(instalovany));
        TModelEditora::NastavInstalovanyObsah(instalovany);
        QString sprava;
        QString varovanie;
        PriModalnom([&](QWidget* okno) {
            auto* dialog = qobject_cast<TDialogImportu*>(okno);
            QVERIFY(dialog);
            dialog->Cesta().setText(instalovany);
            varovanie = dialog->findChild<QLabel*>(QStringLiteral("ciel"))->text();
            PriModalnom([&](QWidget* box) {
                sprava = TextOkna(box);
                static_cast<QDialog*>(box)->accept();
                QTimer::singleShot(0, dialog, &QDialog::reject);
            });
            QTest::mouseClick(&dialog->Importovat(), Qt::LeftButton);
        });
        QVERIFY(!e.okno->Importuj(subor));
        TModelEditora::NastavInstalovanyObsah({});
        QVERIFY2(sprava.contains(QStringLiteral("nainštalovaného")), qPrintable(sprava));
        QVERIFY2(varovanie.contains(QStringLiteral("nainštalovaný")), qPrintable(varovanie));
        QVERIFY(QDir(instalovany).isEmpty());
    }

    // A zip packed by hand: no description; what the check finds is shown.
    void theImportDialogShowsWhatTheCheckFinds()
    {
        const QByteArray hra = "1 1 Myš\n2 2 Monitor\n3 2 Tlačiareň\n";
        const QByteArray zip = zip_archiv::Archiv({{QStringLiteral("5.A/hra.txt"), hra},
                                                   {QStringLiteral("5.A/hra1.txt"), "1 Vstup\n2 Výstup\n"},
                                                   {QStringLiteral("5.A/1.png"), zip_archiv::Png(128, 128), 0}});
        TDocasnyObsah kam;
        const QString subor = kam.Cesta(QStringLiteral("5.A.zip"));
        Zapis(subor, zip);
        const TZdielanyObsah obsah = OtvorZdielanySubor(subor);
        const auto docasne = Stromcek(QDir::tempPath());
        TDialogImportu dialog(obsah, subor);
        const QString popis = dialog.Popis();
        for (const QString& co : {QStringLiteral("5.A.zip"), QStringLiteral("zbalený ručne"),
                                  QStringLiteral("3 zariadenia 1. hry"), QStringLiteral("1 obrázok zariadení"),
                                  QStringLiteral("1. hra sa nespustí"), QStringLiteral("2. hra sa nespustí")})
            QVERIFY2(popis.contains(co), qPrintable(co + QStringLiteral(" not in:\n") + popis));
        QVERIFY(dialog.Nalezy().count() > 0);
        QVERIFY2(dialog.Nalezy().item(0)->text().startsWith(QStringLiteral("Chyba: ")),
                 qPrintable(dialog.Nalezy().item(0)->text()));
        // Without a title the file's name names the folder offered.
        QCOMPARE(QFileInfo(dialog.Priecinok()).fileName(), QStringLiteral("5.A"));
        // Nothing of the check is left in the temporary folder.
        QVERIFY(Stromcek(QDir::tempPath()) == docasne);
    }

    // `edusoft-editor FILE`: a shared file is imported; one that is not
    // imported leaves the editor as without it; a folder is opened.
    void theCommandLineImportsASharedFile()
    {
        QTemporaryDir kam;
        const QString subor = kam.filePath(QStringLiteral("zdielany.edusoft"));
        {
            TEditorNaObsahu e;
            OdpovedzExportu(QStringLiteral("Z príkazového riadka"), QString(), subor);
            QVERIFY(e.okno->Exportuj());
        }
        TOknoEditora okno;
        okno.show();
        const QString novy = kam.filePath(QStringLiteral("novy"));
        OdpovedzImportu(novy);
        ZacniEditor(okno, subor, {});
        QCOMPARE(QDir(okno.Model().Priecinok()).canonicalPath(), QDir(novy).canonicalPath());
        QCOMPARE(okno.Model().PocetZariadeni(), 5);

        // Cancelled: the folder opened last, as when started without it.
        TOknoEditora druhe;
        druhe.show();
        okno.Model().Zatvor();
        PriModalnom([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
        ZacniEditor(druhe, subor, {});
        QCOMPARE(QDir(druhe.Model().Priecinok()).canonicalPath(), QDir(novy).canonicalPath());
        druhe.Model().Zatvor();

        // A folder is a folder.
        TDocasnyObsah priecinok;
        ZapisObsah(priecinok, {});
        const QString cesta = QString::fromStdString(priecinok.Priecinok().string());
        TOknoEditora tretie;
        tretie.show();
        ZacniEditor(tretie, cesta, {});
        QCOMPARE(QDir(tretie.Model().Priecinok()).canonicalPath(), QDir(cesta).canonicalPath());
        tretie.Model().Zatvor();
    }

    // A shared file dropped onto the device list goes past the list (it is
    // no picture) to the window, which imports it.
    void aFileDroppedOntoTheWindowIsImported()
    {
        TEditorNaObsahu e;
        QTemporaryDir kam;
        const QString subor = kam.filePath(QStringLiteral("zdielany.edusoft"));
        OdpovedzExportu(QStringLiteral("Pustený"), QString(), subor);
        QVERIFY(e.okno->Exportuj());
        auto data = std::make_unique<QMimeData>();
        data->setUrls({QUrl::fromLocalFile(subor)});
        TZoznamZariadeni& zoznam = e.okno->StrankaHry1().Zoznam();
        QVERIFY(!TZoznamZariadeni::MaObrazok(data.get()));
        const QPoint kde = zoznam.viewport()->rect().center();
        QDragEnterEvent vstup(kde, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(zoznam.viewport(), &vstup);
        QVERIFY(vstup.isAccepted());
        const QString novy = kam.filePath(QStringLiteral("pusteny"));
        OdpovedzImportu(novy);
        QDropEvent pustenie(e.okno->rect().center(), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(e.okno.get(), &pustenie);
        QVERIFY(pustenie.isAccepted());
        QTRY_COMPARE(QDir(e.Model().Priecinok()).canonicalPath(), QDir(novy).canonicalPath());
        QCOMPARE(e.Model().PocetZariadeni(), 5);
    }

    // Both are in the File menu with their keys; the dialogs' controls are
    // named for a screen reader.
    void exportAndImportAreInTheFileMenuAndNamed()
    {
        TEditorNaObsahu e;
        auto* exportovat = e.okno->findChild<QAction*>(QStringLiteral("exportovat"));
        auto* importovat = e.okno->findChild<QAction*>(QStringLiteral("importovat"));
        QVERIFY(exportovat && importovat);
        QCOMPARE(exportovat->text(), QStringLiteral("&Exportovať…"));
        QCOMPARE(importovat->text(), QStringLiteral("&Importovať…"));
        QVERIFY(!exportovat->shortcut().isEmpty());
        QVERIFY(!importovat->shortcut().isEmpty());
        bool vSubore = false;
        for (QAction* menu : e.okno->menuBar()->actions())
            if (menu->menu() && menu->menu()->actions().contains(exportovat) && menu->menu()->actions().contains(importovat))
                vSubore = menu->text().remove(u'&') == QStringLiteral("Súbor");
        QVERIFY(vSubore);

        const auto bezMena = [](QWidget& dialog) {
            QStringList bez;
            for (QWidget* w : dialog.findChildren<QWidget*>()) {
                if (!w->isVisibleTo(&dialog) || w->focusPolicy() == Qt::NoFocus)
                    continue;
                QAccessibleInterface* rozhranie = QAccessible::queryAccessibleInterface(w);
                if (!rozhranie || rozhranie->text(QAccessible::Name).trimmed().isEmpty())
                    bez << QStringLiteral("%1 %2").arg(w->metaObject()->className(), w->objectName());
            }
            return bez;
        };
        TDialogExportu exportu(QStringLiteral("Obsah"), e.Model().SuboryNaZdielanie(), 5, true);
        exportu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&exportu));
        QVERIFY2(bezMena(exportu).isEmpty(), qPrintable(bezMena(exportu).join(u',')));
        TDialogImportu importu(OtvorZdielanyObsah(ZabalObsah(e.Model().SuboryNaZdielanie(), {}, "a"), "a"), "a.edusoft");
        importu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&importu));
        QVERIFY2(bezMena(importu).isEmpty(), qPrintable(bezMena(importu).join(u',')));
    }

    // The title names the file and the folder offered: on every system a
    // name, never a path.
    void aTitleBecomesAName_data()
    {
        QTest::addColumn<QString>("nazov");
        QTest::addColumn<QString>("meno");
        QTest::newRow("as it is") << QStringLiteral("Počítač a jeho časti, 5.A") << QStringLiteral("Počítač a jeho časti, 5.A");
        QTest::newRow("slashes and a colon") << QStringLiteral("5.A/5.B: hardvér") << QStringLiteral("5.A 5.B hardvér");
        QTest::newRow("what Windows refuses") << QStringLiteral("Čo je <to>? \"*|") << QStringLiteral("Čo je to");
        QTest::newRow("a dot at the end") << QStringLiteral("Obsah...") << QStringLiteral("Obsah");
        QTest::newRow("a line break and a tab") << QStringLiteral("Obsah\n\t5.A") << QStringLiteral("Obsah 5.A");
        QTest::newRow("zero-width") << QStringLiteral("Ob\u200Bsah") << QStringLiteral("Obsah");
        QTest::newRow("only dots") << QStringLiteral("..") << QString();
        QTest::newRow("a device name of Windows") << QStringLiteral("con") << QStringLiteral("_con");
        QTest::newRow("a device name with an extension") << QStringLiteral("COM1.txt") << QStringLiteral("_COM1.txt");
        QTest::newRow("not a device name") << QStringLiteral("Console") << QStringLiteral("Console");
    }
    void aTitleBecomesAName()
    {
        QFETCH(QString, nazov);
        QFETCH(QString, meno);
        QCOMPARE(MenoZNazvu(nazov), meno);
    }

    // On an English system the dialogs speak English.
    void theDialogsSpeakEnglishOnAnEnglishSystem()
    {
        PouziJazyk(TJazyk::Anglictina);
        TDocasnyObsah priecinok;
        ZapisObsah(priecinok, {});
        TSuboryObsahu subory;
        for (const QString& meno : QDir(QString::fromStdString(priecinok.Priecinok().string())).entryList(QDir::Files))
            subory[meno.toStdString()] = Bajty(priecinok.Cesta(meno));
        TDialogImportu dialog(OtvorZdielanyObsah(ZabalObsah(subory, {}, "a"), "a"), "a.edusoft");
        const QString popis = dialog.Popis();
        PouziJazyk(TJazyk::Slovencina);
        QVERIFY2(popis.contains(QStringLiteral("5 devices of game 1")) && popis.contains(QStringLiteral("Game 1 starts")),
                 qPrintable(popis));
        QCOMPARE(dialog.Importovat().text(), QStringLiteral("Import"));
    }

private:
    QTemporaryDir domov_;
};

QTEST_MAIN(TstZdielanieEditora)
#include "tst_zdielanie_editora.moc"
