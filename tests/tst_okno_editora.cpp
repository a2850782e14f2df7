// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The content editor's window as a teacher uses it: the list of devices
// edited by mouse and keys through the model, the findings list going to
// its place, pictures imported, pasted and dropped through the crop, the
// game tried with the devices chosen, the questions before closing and
// before saving what does not play, a failed save and a crash's unsaved
// work, a folder open elsewhere, and every control named for a screen reader.

#include "editor_okno.h"

#include "hvstup.h"
#include "jazyk.h"
#include "kontrola_editora.h"
#include "nastavenie_obsahu.h"
#include "obnova.h"
#include "orezanie_obrazka.h"
#include "panel_druhov.h"
#include "picture.h"
#include "skuska_hry.h"
#include "stranka_hry1.h"
#include "stranka_obrazkov.h"
#include "tabulka_zariadeni.h"
#include "unit1.h"
#include "zoznam_nalezov.h"
#include "zoznam_zariadeni.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

#include <set>

namespace {

// Eight devices, so that trying the game has some to choose from.
TObsahPriecinka OsemZariadeni()
{
    // Rows count from zero in the model while the numbers in the text count from one: "8 2
    // Projektor" is device 7 for the calls that take an index.
    TObsahPriecinka o;
    // One device to a line: its number, the number of its kind, then the name up to the line's
    // end. Kind 1 is input and kind 2 output.
    o.hra = "1 1 Myš\n2 2 Monitor\n3 2 Tlačiareň\n4 1 Klávesnica\n5 2 Reproduktory\n6 1 Skener\n7 1 Mikrofón\n"
            "8 2 Projektor\n";
    return o;
}

// A photo of `velkost` in two colours, left and right, as a JPEG file.
QString Fotka(const QTemporaryDir& kde, QSize velkost, const QString& meno = QStringLiteral("fotka.jpg"))
{
    // The two colours make a crop checkable by single pixels: what lies left of the middle is red
    // and the rest blue. For a photo 300 wide the blue starts at x = 150. JPEG changes the colours
    // a little, so callers compare a channel against a threshold and not the exact colour.
    QImage obraz(velkost, QImage::Format_RGB32);
    obraz.fill(QColor(220, 0, 0));
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = obraz.width() / 2; x < obraz.width(); ++x)
            obraz.setPixel(x, y, qRgb(0, 0, 220));
    const QString subor = kde.filePath(meno);
    // QVERIFY returns without a value, so it cannot stand in a function that returns a QString. A
    // photo that cannot be written ends the whole run here instead of letting later checks fail
    // for a misleading reason.
    if (!obraz.save(subor, "JPEG", 95))
        qFatal("cannot write a JPEG");
    return subor;
}

// Accepts the crop dialog as it opens, with the area it proposes. Call it before the import, paste
// or drop: those wait in the modal dialog, and a line written after them would come too late to
// answer it.
void PouziOrezanie()
{
    PriModalnom([](QWidget* dialog) {
        // A failed check leaves just this lambda, so a dialog of another class is reported by its
        // class name and is not accepted.
        QVERIFY2(qobject_cast<TOrezanieObrazka*>(dialog), dialog->metaObject()->className());
        static_cast<QDialog*>(dialog)->accept();
    });
}

// Reads a cell's name the way a screen reader does, through the view's accessible table and not
// through the model's data. A missing table or cell comes back as a marker text, so the caller's
// comparison fails with a readable reason instead of a null pointer being followed.
QString MenoBunky(QAbstractItemView& zoznam, int riadok, int stlpec)
{
    QAccessibleInterface* tabulka = QAccessible::queryAccessibleInterface(&zoznam);
    if (!tabulka || !tabulka->tableInterface())
        return QStringLiteral("<no table>");
    QAccessibleInterface* bunka = tabulka->tableInterface()->cellAt(riadok, stlpec);
    return bunka ? bunka->text(QAccessible::Name) : QStringLiteral("<no cell>");
}

}  // namespace

// Qt Test runs the private slots in the order of their declaration; a slot ending in _data fills
// the table of rows for the slot of the same name without that ending. A test builds its own
// editor on its own temporary folder, so tests share just the folder domov_, with the settings
// kept there, and what is static in the process. Dialogs are modal, therefore the answer is always
// prepared with PriModalnom before the call that opens the dialog.
class TstOknoEditora : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test, so the variables are in place before a window
    // is made.
    void initTestCase()
    {
        // The editor's settings, recent folders, locks and recovery files
        // in folders of this run, not the user's.
        QVERIFY(domov_.isValid());
        // The XDG variables are what Qt's standard paths follow on Linux and similar systems.
        qputenv("XDG_CONFIG_HOME", domov_.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", domov_.filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_CACHE_HOME", domov_.filePath(QStringLiteral("cache")).toLocal8Bit());
        // The tests look for buttons and messages by their Slovak text, so the language must not
        // depend on the system's locale.
        PouziJazyk(TJazyk::Slovencina);
    }

    // Follows a new device from the button through the name editor to the undo stack, and back
    // again by two undos.
    void addingADeviceLeavesTheCursorInItsName()
    {
        TEditorNaObsahu e;
        TStrankaHry1& stranka = e.okno->StrankaHry1();
        auto* pridat = stranka.findChild<QPushButton*>(QStringLiteral("pridatZariadenie"));
        QVERIFY(pridat);
        QTest::mouseClick(pridat, Qt::LeftButton);
        // The default content has five devices, so the new one is the sixth, at index 5.
        QCOMPARE(e.Model().PocetZariadeni(), 6);
        // The editor is looked up by focus, because that is the promise: after the click the
        // teacher can type at once, without another click or key.
        auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY2(edit, QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
        QTest::keyClicks(edit, QStringLiteral("Skener"));
        // Every key renames the device: the check and the card follow it.
        QCOMPARE(e.Model().MenoZariadenia(5), QStringLiteral("Skener"));
        QTest::keyClick(edit, Qt::Key_Return);
        // The editor widget goes away through the event loop after Return, so its absence is
        // waited for.
        QTRY_VERIFY(!stranka.Zoznam().indexWidget(stranka.Zoznam().currentIndex()));
        // The name typed in one go is one step: added, then named.
        QCOMPARE(e.Model().Zasobnik().count(), 2);
        // The first undo takes back the six letters together and leaves the device with an empty
        // name; the second removes the device itself. If the keys were not merged, the count above
        // would be 7 and this undo would take back one letter.
        e.Model().Zasobnik().undo();
        QCOMPARE(e.Model().PocetZariadeni(), 6);
        QCOMPARE(e.Model().MenoZariadenia(5), QString());
        e.Model().Zasobnik().undo();
        QCOMPARE(e.Model().PocetZariadeni(), 5);
        QCOMPARE(stranka.Tabulka().rowCount(), 5);
    }

    // One session on the second device, index 1. The steps build on each other: the name typed
    // first is extended by F2, then used to recognise the device as it moves, is deleted and
    // returns.
    void theListIsEditedByKeys()
    {
        TEditorNaObsahu e;
        TZoznamZariadeni& zoznam = e.okno->StrankaHry1().Zoznam();
        TTabulkaZariadeni& tabulka = e.okno->StrankaHry1().Tabulka();
        zoznam.setFocus();
        // The picture column is chosen on purpose: the key below must open the editor of the name
        // even though the cursor is elsewhere in the row.
        zoznam.setCurrentIndex(tabulka.index(1, TTabulkaZariadeni::StlpecObrazok));

        // Typing on a row starts a new name, whatever column the cursor is in.
        QTest::keyClicks(&zoznam, QStringLiteral("K"));
        // The first key was sent to the list and opened the editor, which must already hold the
        // "K". The other letters go straight to the editor, and the full "Kamera" shows that the
        // first one was not lost.
        auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(edit);
        QTest::keyClicks(edit, QStringLiteral("amera"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(e.Model().MenoZariadenia(1), QStringLiteral("Kamera"));

        // F2 edits the name as it is.
        zoznam.setFocus();
        QTest::keyClick(&zoznam, Qt::Key_F2);
        edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(edit);
        QCOMPARE(edit->text(), QStringLiteral("Kamera"));
        // An editor may open with its whole text selected, and typing would then replace it. End
        // drops the selection and puts the cursor behind the name, so " 2" is appended.
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, QStringLiteral(" 2"));
        // Escape closes the editor but does not take the typing back, since the device was renamed
        // at every key. Going back to the old name is the work of Undo.
        QTest::keyClick(edit, Qt::Key_Escape);
        QCOMPARE(e.Model().MenoZariadenia(1), QStringLiteral("Kamera 2"));

        // Alt+Down moves the device down, Delete deletes it, Undo brings it back.
        zoznam.setFocus();
        zoznam.setCurrentIndex(tabulka.index(1, TTabulkaZariadeni::StlpecNazov));
        QTest::keyClick(&zoznam, Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(e.Model().MenoZariadenia(2), QStringLiteral("Kamera 2"));
        // The cursor has to travel with the device. Otherwise the next Alt+Up would move whichever
        // device came to row 1 in its place.
        QCOMPARE(zoznam.currentIndex().row(), 2);
        QTest::keyClick(&zoznam, Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(e.Model().MenoZariadenia(1), QStringLiteral("Kamera 2"));
        // The device is back on row 1 and the cursor with it, so this deletes "Kamera 2". The
        // printer moves up from row 2 to row 1.
        QTest::keyClick(&zoznam, Qt::Key_Delete);
        QCOMPARE(e.Model().PocetZariadeni(), 4);
        QCOMPARE(tabulka.rowCount(), 4);
        QCOMPARE(e.Model().MenoZariadenia(1), QStringLiteral("Tlačiareň"));
        // The shortcut is sent to the window and not to the list, as it belongs to the window's
        // action.
        QTest::keyClick(e.okno.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e.Model().PocetZariadeni(), 5);
        QCOMPARE(e.Model().MenoZariadenia(1), QStringLiteral("Kamera 2"));
        // Redo by both its keys.
        QTest::keyClick(e.okno.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(e.Model().PocetZariadeni(), 4);
        // The deletion must be undone once more before the second redo key can be tried: the count
        // goes from 4 to 5 here and back to 4 with Ctrl+Y.
        QTest::keyClick(e.okno.get(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(e.okno.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(e.Model().PocetZariadeni(), 4);
    }

    void theKindIsChosenFromTheKinds_data()
    {
        // The key travels through the table as an int and is cast back to Qt::Key where it is
        // pressed.
        QTest::addColumn<int>("klaves");
        QTest::newRow("F2") << int(Qt::Key_F2);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void theKindIsChosenFromTheKinds()
    {
        QFETCH(int, klaves);
        TEditorNaObsahu e;
        TZoznamZariadeni& zoznam = e.okno->StrankaHry1().Zoznam();
        zoznam.setFocus();
        // Which editor opens depends on the column: here it is a box of kinds, not a line of text.
        // Row 0 is Myš, of kind 1.
        zoznam.setCurrentIndex(e.okno->StrankaHry1().Tabulka().index(0, TTabulkaZariadeni::StlpecDruh));
        QCOMPARE(e.Model().Zariadenie(0).Druh, 1);
        QTest::keyClick(&zoznam, Qt::Key(klaves));
        // The editor is the widget the view keeps at the current index, so no object name is
        // needed to find it.
        auto* druhy = qobject_cast<QComboBox*>(zoznam.indexWidget(zoznam.currentIndex()));
        QVERIFY(druhy);
        // The kinds by name, never a number; the list opens by itself.
        QCOMPARE(druhy->count(), 2);
        QCOMPARE(druhy->itemText(1), QStringLiteral("Výstupné zariadenie"));
        // The list of the box may open a moment after the box itself, so it is waited for. The
        // keys below then go to that list's view, where Down steps from the first kind to the
        // second and Return takes it.
        QTRY_VERIFY(druhy->view()->isVisible());
        QTest::keyClick(druhy->view(), Qt::Key_Down);
        QTest::keyClick(druhy->view(), Qt::Key_Return);
        QCOMPARE(e.Model().Zariadenie(0).Druh, 2);
        QTRY_VERIFY(!zoznam.indexWidget(zoznam.currentIndex()));
        // The cell shows the name of the kind although the model holds the number 2.
        QCOMPARE(zoznam.currentIndex().data().toString(), QStringLiteral("Výstupné zariadenie"));
    }

    // Deleting a kind that devices still use must not leave them with a number no kind has, so the
    // panel asks for a replacement first.
    void deletingAKindInUseAsksWhichKindItsDevicesGet()
    {
        TObsahPriecinka o;
        o.hra1 = "1 Vstupné zariadenie\n2 Výstupné zariadenie\n3 Vstupno-výstupné\n";
        TEditorNaObsahu e(o);
        TPanelDruhov& druhy = e.okno->StrankaHry1().Druhy();
        // Odstran works on the current kind, so the first one, Vstupné zariadenie, is made current
        // beforehand.
        druhy.ChodNa(0);
        QString otazka;
        PriModalnom([&otazka](QWidget* dialog) {
            // The question is copied out while the dialog exists; it is checked after Odstran has
            // returned.
            otazka = dialog->findChild<QLabel*>() ? dialog->findChild<QLabel*>()->text() : QString();
            auto* volba = dialog->findChild<QComboBox*>();
            QVERIFY(volba);
            QCOMPARE(volba->count(), 2);  // the other kinds
            // With kind 1 left out the box offers kinds 2 and 3, so index 1 is kind 3. The
            // preselected index 0 would not show that the choice is respected.
            volba->setCurrentIndex(1);
            Stlac(dialog, QStringLiteral("Odstrániť druh"));
        });
        druhy.Odstran();
        // The question names the kind and tells how many devices have it: two, Myš and Klávesnica.
        QVERIFY2(otazka.contains(QStringLiteral("Vstupné zariadenie")) && otazka.contains(u'2'), qPrintable(otazka));
        QCOMPARE(e.Model().PocetDruhov(), 2);
        // Myš and Klávesnica were input devices; now they have the third kind.
        QCOMPARE(e.Model().Zariadenie(0).Druh, 3);
        QCOMPARE(e.Model().Zariadenie(3).Druh, 3);
        // Monitor had kind 2 and keeps it: the kinds left are not renumbered when the first one
        // goes.
        QCOMPARE(e.Model().Zariadenie(1).Druh, 2);
    }

    // Each finding shows beside its place, and a click, a tap or Enter on it
    // in the list goes to that row and field, with the focus there.
    void aFindingGoesToItsPlace_data()
    {
        // The columns are the device list, whether the third device's picture is deleted, the row
        // and column where the finding belongs, counted from zero, and whether it is opened by
        // Enter or by a click.
        QTest::addColumn<QString>("hra");
        QTest::addColumn<bool>("bezObrazka3");
        QTest::addColumn<int>("riadok");
        QTest::addColumn<int>("stlpec");
        QTest::addColumn<bool>("enterom");
        const QString hra = QStringLiteral("1 1 Myš\n2 2 Monitor\n3 2 Tlačiareň\n4 1 Klávesnica\n5 2 Reproduktory");
        QTest::newRow("no picture, click") << hra << true << 2 << int(TTabulkaZariadeni::StlpecObrazok) << false;
        QTest::newRow("no picture, Enter") << hra << true << 2 << int(TTabulkaZariadeni::StlpecObrazok) << true;
        // The fourth device has kind 7, which is not among the kinds of this content, so the
        // finding belongs to the kind's cell in row 3.
        QTest::newRow("a kind no kind has")
            << QStringLiteral("1 1 Myš\n2 2 Monitor\n3 2 Tlačiareň\n4 7 Klávesnica\n5 2 Reproduktory") << false << 3
            << int(TTabulkaZariadeni::StlpecDruh) << false;
        // The name is made so long that it cannot fit on the card, whatever fonts the system has.
        QTest::newRow("a name cut on its card")
            << QStringLiteral("1 1 Myš\n2 2 Monitor veľmi veľmi veľmi veľmi veľmi dlhý\n3 2 Tlačiareň\n"
                              "4 1 Klávesnica\n5 2 Reproduktory")
            << false << 1 << int(TTabulkaZariadeni::StlpecNazov) << true;
    }
    void aFindingGoesToItsPlace()
    {
        QFETCH(QString, hra);
        QFETCH(bool, bezObrazka3);
        QFETCH(int, riadok);
        QFETCH(int, stlpec);
        QFETCH(bool, enterom);
        TObsahPriecinka o;
        o.hra = hra.toStdString();
        TDocasnyObsah* priecinok = nullptr;
        TEditorNaObsahu e(o);
        priecinok = &e.priecinok;
        if (bezObrazka3) {
            // The editor has already read the folder by now. The file is deleted behind its back,
            // so the folder is opened again and checked at once. The picture 3.png belongs to the
            // third device, row 2.
            priecinok->Zmaz(QStringLiteral("3.png"));
            QVERIFY(e.okno->Otvor(e.Priecinok()));
            e.okno->Skontroluj();
        }
        TTabulkaZariadeni& tabulka = e.okno->StrankaHry1().Tabulka();
        // Beside its place: the cell of the check says it, in its colour.
        QVERIFY(!tabulka.index(riadok, TTabulkaZariadeni::StlpecKontrola).data().toString().isEmpty());
        QVERIFY(tabulka.index(riadok, stlpec).data(Qt::BackgroundRole).isValid());
        QVERIFY(!tabulka.index(riadok, stlpec).data(Qt::ToolTipRole).toString().isEmpty());
        // The rows without a fault must stay empty, or the check's column would not lead the
        // teacher to the right device.
        for (int r = 0; r < tabulka.rowCount(); ++r)
            if (r != riadok)
                QVERIFY(tabulka.index(r, TTabulkaZariadeni::StlpecKontrola).data().toString().isEmpty());

        QTreeWidget& nalezy = e.okno->Nalezy().Zoznam();
        QTreeWidgetItem* polozka = nullptr;
        // Places in the list count devices from one: the finding of row 2 starts with "Zariadenie
        // 3".
        for (int i = 0; i < nalezy.topLevelItemCount(); ++i)
            if (nalezy.topLevelItem(i)->text(0).startsWith(QStringLiteral("Zariadenie %1").arg(riadok + 1)))
                polozka = nalezy.topLevelItem(i);
        QVERIFY(polozka);
        // The cursor is first put on row 0, where no row of the data expects it, so the position
        // checked below can come only from opening the finding.
        e.okno->StrankaHry1().Zoznam().setCurrentIndex(tabulka.index(0, 0));
        if (enterom) {
            nalezy.setFocus();
            nalezy.setCurrentItem(polozka);
            QTest::keyClick(&nalezy, Qt::Key_Return);
        } else {
            // The rectangle of an item is in the viewport's coordinates, so the click goes to the
            // viewport and not to the tree itself.
            QTest::mouseClick(nalezy.viewport(), Qt::LeftButton, {}, nalezy.visualItemRect(polozka).center());
        }
        TZoznamZariadeni& zoznam = e.okno->StrankaHry1().Zoznam();
        QCOMPARE(zoznam.currentIndex().row(), riadok);
        QCOMPARE(zoznam.currentIndex().column(), stlpec);
        QVERIFY(zoznam.hasFocus());
    }

    // Starts with four devices, one fewer than game 1 needs, and follows the errors as the fault
    // is mended in two changes.
    void theFindingsSummaryTellsWhetherTheGamesStart()
    {
        TObsahPriecinka o;
        // Without Reproduktory the game is one device short.
        o.hra = "1 1 Myš\n2 2 Monitor\n3 2 Tlačiareň\n4 1 Klávesnica\n";
        TEditorNaObsahu e(o);
        // Errors only: how many names are set smaller on their cards depends
        // on the system's fonts.
        const auto chyby = [&e] {
            // Collects the places of the errors, told from milder findings by the accessible text
            // that starts with "Chyba: ". The list is read anew at every call, so the same lambda
            // serves before and after each change.
            QStringList miesta;
            for (int i = 0; i < e.okno->Nalezy().Zoznam().topLevelItemCount(); ++i) {
                const QTreeWidgetItem* polozka = e.okno->Nalezy().Zoznam().topLevelItem(i);
                if (polozka->data(0, Qt::AccessibleTextRole).toString().startsWith(QStringLiteral("Chyba: ")))
                    miesta << polozka->text(0);
            }
            return miesta;
        };
        const QString suhrn = e.okno->Nalezy().Suhrn();
        QVERIFY2(suhrn.contains(QStringLiteral("1. hra sa nespustí")), qPrintable(suhrn));
        QVERIFY2(suhrn.contains(QStringLiteral("1 chyba")), qPrintable(suhrn));
        QCOMPARE(chyby(), QStringList{QStringLiteral("Zariadenia 1. hry")});
        // Checked after every change: a fifth device, and the game starts
        // once it has its picture.
        e.Model().PridajZariadenie(4, QStringLiteral("Skener"));
        // The check follows a change with a delay, so the new state is waited for. The number of
        // errors is 1 before and after: the one about too few devices is gone and the one about
        // the fifth device's missing picture has come. That is why the place is compared too.
        QTRY_VERIFY(chyby().size() == 1 && chyby().front().startsWith(QStringLiteral("Zariadenie 5")));
        QCOMPARE(e.okno->Kontrola()->Vysledok.PocetChyb(), 1);
        QImage obrazok(128, 128, QImage::Format_ARGB32);
        obrazok.fill(Qt::darkGreen);
        e.Model().NastavObrazokZariadenia(4, obrazok);
        // Waits for the result itself before the list is read, as the picture set above is also
        // checked later.
        QTRY_VERIFY(e.okno->Kontrola()->Vysledok.Hra1Zacne());
        QCOMPARE(chyby(), QStringList());
        QVERIFY(!e.okno->Nalezy().Suhrn().contains(QStringLiteral("1. hra sa nespustí")));
    }

    // Follows a photo through the crop into the model, then shows that a cancelled crop and an
    // unreadable file leave the model as it was.
    void aPictureImportedIsCroppedToItsPlace()
    {
        QTemporaryDir kde;
        TEditorNaObsahu e;
        const QImage povodny = e.Model().ObrazokZariadenia(2);
        PouziOrezanie();
        // From 300 x 200 the crop takes the square x = 50 to 249 and scales its 200 pixels to 128.
        // Pixel 10 then comes from about x = 66, in the red half, and pixel 118 from about x =
        // 234, in the blue one.
        e.okno->StrankaHry1().ImportujZoSuboru(2, Fotka(kde, QSize(300, 200)));
        QCOMPARE(e.Model().ObrazokZariadenia(2).size(), QSize(128, 128));
        // The largest centred square: left half red, right half blue.
        QCOMPARE(QColor(e.Model().ObrazokZariadenia(2).pixel(10, 64)).red() > 150, true);
        QCOMPARE(QColor(e.Model().ObrazokZariadenia(2).pixel(118, 64)).blue() > 150, true);
        QCOMPARE(e.okno->StrankaHry1().Tabulka().index(2, TTabulkaZariadeni::StlpecKontrola).data().toString(),
                 QString());
        // Reading, cropping and storing the picture make one step, so a single undo gives back the
        // old picture.
        e.Model().Zasobnik().undo();
        QCOMPARE(e.Model().ObrazokZariadenia(2), povodny);

        // Cancelled, nothing changes; a file that is no picture changes nothing either.
        PriModalnom([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
        e.okno->StrankaHry1().ImportujZoSuboru(2, Fotka(kde, QSize(300, 200)));
        QCOMPARE(e.Model().ObrazokZariadenia(2), povodny);
        const QString text = kde.filePath(QStringLiteral("nie.jpg"));
        QFile f(text);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
        f.close();
        // The count of an undo stack includes steps already undone, so it is not zero here. It is
        // compared with itself before the import: equal means that no new step was added.
        const int krokov = e.Model().Zasobnik().count();
        e.okno->StrankaHry1().ImportujZoSuboru(2, text);
        QCOMPARE(e.Model().Zasobnik().count(), krokov);
    }

    void aPictureImportedWithoutADeviceMakesOne()
    {
        QTemporaryDir kde;
        TEditorNaObsahu e;
        PouziOrezanie();
        // The row -1 stands for no device. The import then appends a device with the picture, at
        // index 5 after the five there are.
        e.okno->StrankaHry1().ImportujZoSuboru(-1, Fotka(kde, QSize(200, 300)));
        QCOMPARE(e.Model().PocetZariadeni(), 6);
        QCOMPARE(e.Model().ObrazokZariadenia(5).size(), QSize(128, 128));
        // Its name next: the cursor is in it.
        TZoznamZariadeni& zoznam = e.okno->StrankaHry1().Zoznam();
        QCOMPARE(zoznam.currentIndex(), e.okno->StrankaHry1().Tabulka().index(5, TTabulkaZariadeni::StlpecNazov));
        QVERIFY(qobject_cast<QLineEdit*>(zoznam.indexWidget(zoznam.currentIndex())));
    }

    void aPictureIsPastedOrDropped()
    {
        TEditorNaObsahu e;
        // Half the size of a device's picture, so this also shows a small picture being enlarged
        // to 128 x 128.
        QImage zelena(64, 64, QImage::Format_RGB32);
        zelena.fill(QColor(0, 200, 0));
        QApplication::clipboard()->setImage(zelena);
        // Pasting goes to the device of the current row, here the second one.
        e.okno->StrankaHry1().Zoznam().setCurrentIndex(e.okno->StrankaHry1().Tabulka().index(1, 0));
        PouziOrezanie();
        e.okno->StrankaHry1().VlozObrazok();
        QCOMPARE(e.Model().ObrazokZariadenia(1).size(), QSize(128, 128));
        // The exact colour can be expected here: the picture is of one colour, so scaling mixes
        // nothing, and it did not go through JPEG.
        QCOMPARE(e.Model().ObrazokZariadenia(1).pixelColor(64, 64), QColor(0, 200, 0));

        // A file dropped onto the fourth row becomes that device's picture.
        QTemporaryDir kde;
        TZoznamZariadeni& zoznam = e.okno->StrankaHry1().Zoznam();
        // The events hold a plain pointer to this data and do not own it, so it must live until
        // the drop has been handled.
        auto data = std::make_unique<QMimeData>();
        data->setUrls({QUrl::fromLocalFile(Fotka(kde, QSize(100, 100)))});
        // The item view takes drags on its viewport, and visualRect is in the viewport's
        // coordinates, so the point can be used in both events as it is.
        const QPoint kam = zoznam.visualRect(e.okno->StrankaHry1().Tabulka().index(3, 1)).center();
        // A drag comes in before it is dropped, and a view that refuses the first event would not
        // be sent the second by Qt. Both are sent by hand, in that order.
        QDragEnterEvent vstup(kam, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(zoznam.viewport(), &vstup);
        QVERIFY(vstup.isAccepted());
        QDropEvent pustenie(kam, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        // Prepared anew, since the answer given for the paste above has been used up.
        PouziOrezanie();
        QApplication::sendEvent(zoznam.viewport(), &pustenie);
        QVERIFY(pustenie.isAccepted());
        // The crop may open after the drop event has returned, so the picture is waited for. The
        // left part of the photo is red.
        QTRY_COMPARE(e.Model().ObrazokZariadenia(3).pixelColor(10, 64).red() > 150, true);
        QCOMPARE(e.Model().ObrazokZariadenia(3).size(), QSize(128, 128));
    }

    void theTitlePictureIsReplacedAndRestored()
    {
        QTemporaryDir kde;
        TEditorNaObsahu e;
        TPolickoObrazka* logo = e.okno->StrankaObrazkov().Policko(EObrazok::Logo);
        QVERIFY(logo);
        PouziOrezanie();
        // 1600 x 1000 has the same proportions as 800 x 500, so the photo is scaled down by half
        // and nothing has to be cut off.
        logo->ImportujZoSuboru(Fotka(kde, QSize(1600, 1000)));
        QCOMPARE(e.Model().Obrazok(EObrazok::Logo).Obrazok.size(), QSize(800, 500));
        auto* vratit = logo->findChild<QPushButton*>(QStringLiteral("vratit"));
        QVERIFY(vratit);
        QCOMPARE(vratit->text(), QStringLiteral("Vrátiť pôvodný"));
        QTest::mouseClick(vratit, Qt::LeftButton);
        // The example's own title picture.
        QCOMPARE(e.Model().Obrazok(EObrazok::Logo).Bajty, Bajty(QStringLiteral(EDUSOFT_DATA_DIR "/logo.png")));

        // A mark, square as the example's.
        TPolickoObrazka* ok = e.okno->StrankaObrazkov().Policko(EObrazok::Ok);
        PouziOrezanie();
        // The photo is 3 : 2 while the mark is square, so here the crop has to cut the sides. The
        // size expected is asked of the program instead of being written here.
        ok->ImportujZoSuboru(Fotka(kde, QSize(90, 60)));
        QCOMPARE(e.Model().Obrazok(EObrazok::Ok).Obrazok.size(), RozmerObrazka(EObrazok::Ok));
    }

    // "Vyskúšať hru 1" plays the content not saved with exactly the devices
    // chosen: game 1 shows five pictures, and these are they.
    void tryingTheGamePlaysExactlyTheDevicesChosen()
    {
        TEditorNaObsahu e(OsemZariadeni());
        // Renaming gives back a value that tests false when the name was accepted, hence the
        // negation here and in the tests below. The new name exists only in the unsaved model, so
        // finding it in the game shows where the game took its content from.
        QVERIFY(!e.Model().PremenujZariadenie(6, QStringLiteral("Mikrofón na stojane")));
        // Indices from zero: 1 is Monitor, 3 Klávesnica, 4 Reproduktory, 6 the renamed microphone
        // and 7 Projektor.
        e.okno->VyskusajHru1({1, 3, 4, 6, 7});
        TForm1* hra = e.okno->OknoSkusky();
        QVERIFY(hra);
        QVERIFY(hra->isVisible());
        QCOMPARE(hra->Stranka(), TForm1::EStranka::Hra1);
        QVERIFY(hra->Stav().Hra1);
        // A set, as the order in which the game lays out its pictures does not matter here. The
        // names are trimmed because a record may keep the space that separates the name from the
        // kind's number.
        std::set<QString> mena;
        for (const TPicture& obrazok : hra->Stav().Hra1->Obrazky())
            mena.insert(QString::fromStdString(obrazok.Nazov).trimmed());
        const std::set<QString> vybrane = {QStringLiteral("Monitor"), QStringLiteral("Klávesnica"),
                                           QStringLiteral("Reproduktory"), QStringLiteral("Mikrofón na stojane"),
                                           QStringLiteral("Projektor")};
        QCOMPARE(mena, vybrane);
        // Nothing was saved for it.
        QVERIFY(!Bajty(e.priecinok.Cesta(QStringLiteral("hra.txt"))).contains("stojane"));
        hra->close();
    }

    void theDevicesToTryAreTickedFiveAtATime()
    {
        TEditorNaObsahu e(OsemZariadeni());
        // Device 6 is asked for and the selection is filled up to five from the start of the list:
        // 0, 1, 2 and 3 join it.
        TVyberSkusky vyber(e.Model(), {6});
        QCOMPARE(vyber.Vybrane(), (std::vector<int>{0, 1, 2, 3, 6}));
        auto* hrat = vyber.findChild<QPushButton*>();
        QPushButton* tlacidloHrat = nullptr;
        for (QPushButton* t : vyber.findChildren<QPushButton*>())
            if (t->text() == QStringLiteral("Hrať"))
                tlacidloHrat = t;
        QVERIFY(hrat && tlacidloHrat);
        QVERIFY(tlacidloHrat->isEnabled());
        // From here the ticks go from five to four, back to five and then to six. The game can be
        // played at exactly five, so both too few and too many disable the button.
        vyber.Zoznam().item(0)->setCheckState(Qt::Unchecked);
        QVERIFY(!tlacidloHrat->isEnabled());
        vyber.Zoznam().item(7)->setCheckState(Qt::Checked);
        QVERIFY(tlacidloHrat->isEnabled());
        vyber.Zoznam().item(5)->setCheckState(Qt::Checked);
        QVERIFY(!tlacidloHrat->isEnabled());
        QCOMPARE(DoplnNaSkusku({}, 8), (std::vector<int>{0, 1, 2, 3, 4}));
        // A device given twice counts once, and 12 is dropped because only 0 to 7 exist. That
        // leaves 5 and 7, filled up with 0, 1 and 2 and returned in ascending order.
        QCOMPARE(DoplnNaSkusku({7, 7, 12, 5}, 8), (std::vector<int>{0, 1, 2, 5, 7}));
        // With fewer than five devices the result is simply all of them; the filling stops at the
        // end of the list.
        QCOMPARE(DoplnNaSkusku({2}, 3), (std::vector<int>{0, 1, 2}));
    }

    void closingWithUnsavedChangesAsks_data()
    {
        // The button pressed, whether the window closes, and whether the file on the disk changes.
        QTest::addColumn<QString>("odpoved");
        QTest::addColumn<bool>("zatvorene");
        QTest::addColumn<bool>("ulozene");
        QTest::newRow("cancel") << QStringLiteral("Zrušiť") << false << false;
        QTest::newRow("discard") << QStringLiteral("Zahodiť zmeny") << true << false;
        QTest::newRow("save") << QStringLiteral("Uložiť") << true << true;
    }
    void closingWithUnsavedChangesAsks()
    {
        QFETCH(QString, odpoved);
        QFETCH(bool, zatvorene);
        QFETCH(bool, ulozene);
        TEditorNaObsahu e;
        // The file's bytes before the change, to tell afterwards whether anything was written.
        const QByteArray povodny = Bajty(e.priecinok.Cesta(QStringLiteral("hra.txt")));
        QVERIFY(!e.Model().PremenujZariadenie(0, QStringLiteral("Myška")));
        QVERIFY(e.okno->isWindowModified());
        QStringList tlacidla;
        QString otazka;
        // Capturing by reference works because close() does not return before the dialog is
        // answered, so the local variables are still there. The texts are read before the button
        // is pressed, as pressing it closes the dialog.
        PriModalnom([&](QWidget* dialog) {
            tlacidla = TextyTlacidiel(dialog);
            if (auto* box = qobject_cast<QMessageBox*>(dialog))
                otazka = box->text();
            Stlac(dialog, odpoved);
        });
        QCOMPARE(e.okno->close(), zatvorene);
        QVERIFY2(otazka.contains(QDir(e.Priecinok()).dirName()), qPrintable(otazka));
        // Compared as sets, since the order of a message box's buttons differs between desktops.
        QCOMPARE(std::set<QString>(tlacidla.begin(), tlacidla.end()),
                 (std::set<QString>{QStringLiteral("Uložiť"), QStringLiteral("Zahodiť zmeny"), QStringLiteral("Zrušiť")}));
        QCOMPARE(e.okno->isVisible(), !zatvorene);
        QCOMPARE(Bajty(e.priecinok.Cesta(QStringLiteral("hra.txt"))) != povodny, ulozene);
        // After "Zrušiť" the teacher goes on where they were, with the new name still in the
        // model.
        if (!zatvorene)
            QCOMPARE(e.Model().MenoZariadenia(0), QStringLiteral("Myška"));
    }

    void closingWithNothingChangedAsksNothing()
    {
        TEditorNaObsahu e;
        // No answer is prepared: close() has to succeed by itself, without a dialog in the way.
        QVERIFY(e.okno->close());
    }

    void savingContentAGameCannotStartAsksAndNamesWhy_data()
    {
        QTest::addColumn<QString>("odpoved");
        QTest::addColumn<bool>("ulozene");
        QTest::newRow("do not save") << QStringLiteral("Neukladať") << false;
        QTest::newRow("save anyway") << QStringLiteral("Uložiť aj tak") << true;
    }
    void savingContentAGameCannotStartAsksAndNamesWhy()
    {
        QFETCH(QString, odpoved);
        QFETCH(bool, ulozene);
        TEditorNaObsahu e;
        // Four devices are left and game 1 needs five. Reproduktory, the one removed, also serves
        // below to tell the old file from the new.
        e.Model().OdstranZariadenie(4);
        QString otazka;
        PriModalnom([&](QWidget* dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(dialog))
                otazka = box->text();
            Stlac(dialog, odpoved);
        });
        // Uloz tells whether the content was really saved; a teacher's refusal gives false just as
        // a failure does.
        QCOMPARE(e.okno->Uloz(), ulozene);
        QVERIFY2(otazka.contains(QStringLiteral("1. hra sa nespustí")), qPrintable(otazka));
        QCOMPARE(e.Model().Zmeneny(), !ulozene);
        // After a refusal the file still lists the removed device, and the model still counts as
        // changed.
        QCOMPARE(Bajty(e.priecinok.Cesta(QStringLiteral("hra.txt"))).contains("Reproduktory"), !ulozene);
    }

    void aSaveThatFailsKeepsTheWorkAndOffersSaveAs()
    {
        TEditorNaObsahu e;
        QVERIFY(!e.Model().PremenujZariadenie(0, QStringLiteral("Myška")));
        // The disk full at the first data file.
        e.Model().NastavSledovanieUlozenia([](EKrokUlozenia krok, const QString&) { return krok != EKrokUlozenia::Subor; });
        QStringList tlacidla;
        PriModalnom([&](QWidget* dialog) {
            tlacidla = TextyTlacidiel(dialog);
            Stlac(dialog, QStringLiteral("Zavrieť"));
        });
        // The name and the mark of unsaved changes have to survive the failure, so that the
        // teacher can still save elsewhere.
        QVERIFY(!e.okno->Uloz());
        QVERIFY2(tlacidla.contains(QStringLiteral("Uložiť ako…")), qPrintable(tlacidla.join(u',')));
        QVERIFY(e.Model().Zmeneny());
        QCOMPARE(e.Model().MenoZariadenia(0), QStringLiteral("Myška"));
        QVERIFY(e.okno->isWindowModified());
    }

    void theInstalledExampleIsSavedAsTheTeachersOwn()
    {
        // Declared before the window so that the folder outlives it.
        TDocasnyObsah instalovany;
        ZapisObsah(instalovany, {});
        const QString priecinok = QString::fromStdString(instalovany.Priecinok().string());
        // This setting is static and holds for the whole process. It is made before the folder is
        // opened, so that the window can tell the example from a teacher's folder.
        TModelEditora::NastavInstalovanyObsah(priecinok);
        TOknoEditora okno;
        okno.show();
        QVERIFY(okno.Otvor(priecinok));
        QVERIFY2(okno.windowTitle().contains(QStringLiteral("Príklad")), qPrintable(okno.windowTitle()));
        QVERIFY(!okno.Model().PremenujZariadenie(0, QStringLiteral("Myška")));
        QTemporaryDir kam;
        const QString vlastny = kam.filePath(QStringLiteral("Môj obsah"));
        // For the example, plain saving asks for a folder first. The path is typed into the
        // dialog's field, which is found by its object name.
        PriModalnom([&vlastny](QWidget* dialog) {
            auto* cesta = dialog->findChild<QLineEdit*>(QStringLiteral("cesta"));
            QVERIFY(cesta);
            cesta->setText(vlastny);
            Stlac(dialog, QStringLiteral("Uložiť"));
        });
        QVERIFY(okno.Uloz());
        // The change has to land in the new folder and leave the installed example as it was;
        // afterwards the window belongs to the new folder, as its title shows.
        QVERIFY(Bajty(QDir(vlastny).filePath(QStringLiteral("hra.txt"))).contains("Myška"));
        QVERIFY(!Bajty(instalovany.Cesta(QStringLiteral("hra.txt"))).contains("Myška"));
        QVERIFY2(okno.windowTitle().startsWith(QStringLiteral("Môj obsah")), qPrintable(okno.windowTitle()));
        // Cleared for the tests that follow, which would otherwise inherit it. The content is then
        // closed by hand, because the temporary folder it now lives in is declared after the
        // window and is removed before it.
        TModelEditora::NastavInstalovanyObsah({});
        okno.Model().Zatvor();
    }

    // Unsaved work left by an editor that was killed is offered as the
    // folder opens, with "Obnoviť" and "Zahodiť".
    void unsavedWorkOfACrashIsOffered_data()
    {
        QTest::addColumn<QString>("odpoved");
        QTest::addColumn<QString>("meno");
        QTest::newRow("restore") << QStringLiteral("Obnoviť") << QStringLiteral("Myška z obnovy");
        QTest::newRow("discard") << QStringLiteral("Zahodiť") << QStringLiteral("Myš");
    }
    void unsavedWorkOfACrashIsOffered()
    {
        QFETCH(QString, odpoved);
        QFETCH(QString, meno);
        // No editor has to be killed: the recovery file is written directly, as if one had left it
        // behind, and a fresh window then opens the folder.
        TDocasnyObsah priecinok;
        ZapisObsah(priecinok, {});
        const QString cesta = QString::fromStdString(priecinok.Priecinok().string());
        const TObsahNaUpravu ulozene = NacitajNaUpravu(cesta);
        TObsahNaUpravu neulozene = ulozene;
        // The record keeps the name with its leading space, while the model gives it without one;
        // that is why the data row expects "Myška z obnovy".
        neulozene.Zariadenia.Polozky[0].Zaznam->Nazov = " Myška z obnovy";
        // The recovery gets both the unsaved content and the saved one it started from.
        QVERIFY(ZapisObnovu(cesta, neulozene, ulozene));

        TOknoEditora okno;
        okno.show();
        QStringList tlacidla;
        // The question comes while the folder is being opened, so the answer has to be ready
        // before Otvor.
        PriModalnom([&](QWidget* dialog) {
            tlacidla = TextyTlacidiel(dialog);
            Stlac(dialog, odpoved);
        });
        QVERIFY(okno.Otvor(cesta));
        QCOMPARE(std::set<QString>(tlacidla.begin(), tlacidla.end()),
                 (std::set<QString>{QStringLiteral("Obnoviť"), QStringLiteral("Zahodiť")}));
        // "Obnoviť" brings the unsaved name, "Zahodiť" the one in the saved file.
        QCOMPARE(okno.Model().MenoZariadenia(0), meno);
        okno.Model().Zatvor();
    }

    void aFolderOpenInAnotherEditorIsTold()
    {
        TEditorNaObsahu e;
        // A second window in the same process is enough to meet the first one's hold on the
        // folder.
        TOknoEditora druhe;
        druhe.show();
        QString sprava;
        PriModalnom([&](QWidget* dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(dialog))
                sprava = box->text();
            static_cast<QDialog*>(dialog)->accept();
        });
        // Otvor fails after the message is closed. The second window stays without content, so its
        // saving action has to be disabled too.
        QVERIFY(!druhe.Otvor(e.Priecinok()));
        QVERIFY2(sprava.contains(QDir::toNativeSeparators(e.Priecinok())), qPrintable(sprava));
        QVERIFY(!druhe.Model().JeOtvoreny());
        QVERIFY(!druhe.findChild<QAction*>(QStringLiteral("ulozit"))->isEnabled());
    }

    void theTitleNamesTheFolderAndMarksUnsavedChanges()
    {
        TEditorNaObsahu e;
        const QString priecinok = QDir(e.Priecinok()).dirName();
        // "[*]" is Qt's placeholder for the mark of unsaved changes. windowTitle() returns it as
        // it stands, and whether the mark is drawn depends on isWindowModified().
        QVERIFY2(e.okno->windowTitle().startsWith(priecinok + QStringLiteral("[*]")), qPrintable(e.okno->windowTitle()));
        QVERIFY(!e.okno->isWindowModified());
        e.Model().OdstranZariadenie(0);
        QVERIFY(e.okno->isWindowModified());
        // Undoing back to the saved state also clears the mark; a save, tried below, is the other
        // way to clear it.
        e.Model().Zasobnik().undo();
        QVERIFY(!e.okno->isWindowModified());
        QVERIFY(!e.Model().PremenujZariadenie(1, QStringLiteral("LCD monitor")));
        QVERIFY(e.okno->Uloz());
        QVERIFY(!e.okno->isWindowModified());
    }

    // Every control a teacher can reach is named for a screen reader; the
    // buttons by what they do, the device list's cells by their device.
    void everyControlIsNamedForAScreenReader()
    {
        TEditorNaObsahu e;
        // Lets the events waiting after the window was shown be handled before its widgets are
        // examined.
        QApplication::processEvents();
        const std::set<QString> tlacidla = {QStringLiteral("Pridať zariadenie"), QStringLiteral("Odstrániť zariadenie"),
                                            QStringLiteral("Importovať obrázok…"), QStringLiteral("Uložiť"),
                                            QStringLiteral("Vyskúšať hru 1")};
        std::set<QString> najdene;
        QStringList bezMena;
        // The tool bar's buttons take no focus (their actions have keys and
        // are in the menus), but a screen reader reads them too.
        for (QWidget* w : e.okno->findChildren<QWidget*>()) {
            // Leaves out what is hidden inside the window and what takes no focus, unless it is a
            // button.
            if (!w->isVisibleTo(e.okno.get()) || (w->focusPolicy() == Qt::NoFocus && !qobject_cast<QAbstractButton*>(w)))
                continue;
            QAccessibleInterface* rozhranie = QAccessible::queryAccessibleInterface(w);
            QVERIFY(rozhranie);
            const QString meno = rozhranie->text(QAccessible::Name);
            // Scroll bars and tab bars may stay without a name; any other control is gathered by
            // class and object name, so that one failure lists them all.
            if (meno.trimmed().isEmpty() && !qobject_cast<QScrollBar*>(w) && !qobject_cast<QTabBar*>(w))
                bezMena << QStringLiteral("%1 %2").arg(w->metaObject()->className(), w->objectName());
            if (tlacidla.count(meno))
                najdene.insert(meno);
        }
        QVERIFY2(bezMena.isEmpty(), qPrintable(bezMena.join(QStringLiteral(", "))));
        // Both lists come from sorted sets, so they can be compared in order, and a failure shows
        // which name is missing.
        QCOMPARE(QStringList(najdene.begin(), najdene.end()), QStringList(tlacidla.begin(), tlacidla.end()));

        TZoznamZariadeni& zoznam = e.okno->StrankaHry1().Zoznam();
        for (int r = 0; r < e.Model().PocetZariadeni(); ++r) {
            const QString meno = e.Model().MenoZariadenia(r);
            // The name's cell is read as the name alone. The other cells put the device's name and
            // a colon first, so that a listener knows whose picture, kind or check it is.
            QCOMPARE(MenoBunky(zoznam, r, TTabulkaZariadeni::StlpecNazov), meno);
            for (int stlpec : {int(TTabulkaZariadeni::StlpecObrazok), int(TTabulkaZariadeni::StlpecDruh),
                               int(TTabulkaZariadeni::StlpecKontrola)})
                QVERIFY2(MenoBunky(zoznam, r, stlpec).startsWith(meno + u':'), qPrintable(MenoBunky(zoznam, r, stlpec)));
        }
        QCOMPARE(MenoBunky(zoznam, 2, TTabulkaZariadeni::StlpecDruh), QStringLiteral("Tlačiareň: druh Výstupné zariadenie"));
    }

    void aNewContentIsMadeWhereTheTeacherChooses_data()
    {
        // The first column is the object name of the radio button to choose, the second the number
        // of devices the new content then has.
        QTest::addColumn<QString>("zaciatok");
        QTest::addColumn<int>("zariadeni");
        QTest::newRow("a copy of the example") << QStringLiteral("kopia") << 12;
        QTest::newRow("empty") << QStringLiteral("prazdny") << 0;
    }
    void aNewContentIsMadeWhereTheTeacherChooses()
    {
        QFETCH(QString, zaciatok);
        QFETCH(int, zariadeni);
        TEditorNaObsahu e;
        QTemporaryDir kam;
        const QString novy = kam.filePath(QStringLiteral("Obsah 5.A"));
        QString predvoleny;
        PriModalnom([&](QWidget* dialog) {
            auto* cesta = dialog->findChild<QLineEdit*>(QStringLiteral("cesta"));
            QVERIFY(cesta);
            // The proposed path is read before it is overwritten; it is checked once the dialog is
            // gone.
            predvoleny = cesta->text();
            cesta->setText(novy);
            auto* volba = dialog->findChild<QRadioButton*>(zaciatok);
            QVERIFY(volba);
            volba->setChecked(true);
            Stlac(dialog, QStringLiteral("Vytvoriť"));
        });
        e.okno->NovyObsah();
        // Offered in the user's documents, in a folder of the program's own.
        QVERIFY2(predvoleny.contains(QStringLiteral("Edukačný softvér")), qPrintable(predvoleny));
        QCOMPARE(QDir(e.Model().Priecinok()).dirName(), QStringLiteral("Obsah 5.A"));
        QCOMPARE(e.Model().PocetZariadeni(), zariadeni);
        QCOMPARE(e.okno->StrankaHry1().Tabulka().rowCount(), zariadeni);
        QVERIFY2(e.okno->windowTitle().startsWith(QStringLiteral("Obsah 5.A[*]")), qPrintable(e.okno->windowTitle()));
        // Holds for the empty content as well: no devices, but a title picture of its own.
        QVERIFY(QFileInfo::exists(QDir(novy).filePath(QStringLiteral("logo.png"))));
    }

    void theRecentFoldersAreInTheFileMenu()
    {
        TEditorNaObsahu prvy;
        TDocasnyObsah druhy;
        ZapisObsah(druhy, {});
        const QString druhyPriecinok = QString::fromStdString(druhy.Priecinok().string());
        // The same window moves on to a second folder, so the newest entry of the menu is the
        // second folder and the one after it the first.
        QVERIFY(prvy.okno->Otvor(druhyPriecinok));
        QMenu* nedavne = nullptr;
        // title() returns a copy, so taking out the mnemonic's ampersand does not change the menu.
        for (QMenu* menu : prvy.okno->menuBar()->findChildren<QMenu*>())
            if (menu->title().remove(u'&') == QStringLiteral("Nedávne priečinky"))
                nedavne = menu;
        QVERIFY(nedavne);
        // The menu gets its entries when it is about to show. The signal is sent by hand, which
        // fills it without opening a popup.
        emit nedavne->aboutToShow();
        QStringList texty;
        for (QAction* akcia : nedavne->actions())
            texty << akcia->text();
        // Folders opened by earlier tests may be listed too, so the number is a lower bound and
        // just the first two entries are compared.
        QVERIFY(texty.size() >= 2);
        // Canonical paths, because the temporary folder may be reached through a symbolic link.
        QVERIFY2(texty[0].contains(QDir::toNativeSeparators(QDir(druhyPriecinok).canonicalPath())), qPrintable(texty[0]));
        QVERIFY2(texty[1].contains(QDir::toNativeSeparators(QDir(prvy.Priecinok()).canonicalPath())), qPrintable(texty[1]));
        // Chosen, it opens that folder again.
        nedavne->actions()[1]->trigger();
        QCOMPARE(QDir(prvy.Model().Priecinok()).canonicalPath(), QDir(prvy.Priecinok()).canonicalPath());
    }

    void playingThisContentSavesItFirstAndSetsItForTheGames()
    {
        TEditorNaObsahu e;
        // Clears the choice first, so that the folder found at the end was set by this test and
        // not by an earlier one.
        NastavObsahNaHranie({});
        QVERIFY(!e.Model().PremenujZariadenie(0, QStringLiteral("Myška")));
        QString otazka;
        PriModalnom([&otazka](QWidget* dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(dialog))
                otazka = box->text();
            Stlac(dialog, QStringLiteral("Uložiť a hrať"));
        });
        // Unsaved changes have to be on the disk before the games are pointed at the folder, since
        // they play what is saved there. The checks below follow that order: saved, written, then
        // set.
        e.okno->HrajTentoObsah();
        QVERIFY(!otazka.isEmpty());
        QVERIFY(!e.Model().Zmeneny());
        QVERIFY(Bajty(e.priecinok.Cesta(QStringLiteral("hra.txt"))).contains("Myška"));
        QCOMPARE(QDir(NastavenyObsah()).canonicalPath(), QDir(e.Priecinok()).canonicalPath());
    }

    void undoAndRedoAreInTheEditMenuAndTheToolBar()
    {
        TEditorNaObsahu e;
        auto* spat = e.okno->findChild<QAction*>(QStringLiteral("spat"));
        auto* znova = e.okno->findChild<QAction*>(QStringLiteral("znova"));
        QVERIFY(spat && znova);
        QCOMPARE(spat->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)});
        QCOMPARE(znova->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                          QKeySequence(Qt::CTRL | Qt::Key_Y)}));
        // Nothing has been done yet, so there is nothing to undo; the first change enables the
        // action.
        QVERIFY(!spat->isEnabled());
        e.Model().OdstranZariadenie(0);
        QVERIFY(spat->isEnabled());
        auto* panel = e.okno->findChild<QToolBar*>(QStringLiteral("nastroje"));
        // The tool bar gives a widget for an action only if the action is on it, so this proves
        // that both are there and finds the button to click.
        QVERIFY(panel && panel->widgetForAction(spat) && panel->widgetForAction(znova));
        QTest::mouseClick(panel->widgetForAction(spat), Qt::LeftButton);
        // The click brings back the deleted device, from four to five, and gives redo something to
        // do.
        QCOMPARE(e.Model().PocetZariadeni(), 5);
        QVERIFY(znova->isEnabled());
    }

private:
    // Holds the settings, data and cache of the run. It lives as long as the test object and is
    // deleted with it.
    QTemporaryDir domov_;
};

// Makes the QApplication the widgets need and runs the slots. The moc file is included after it
// because a class with Q_OBJECT declared in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(TstOknoEditora)
#include "tst_okno_editora.moc"
