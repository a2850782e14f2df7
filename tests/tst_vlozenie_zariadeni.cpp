// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Devices pasted at once: the preview of what a pasted text adds (each
// device's name, its kind or the kind the teacher still has to choose, what
// was cleaned), nothing added before she agrees, the devices added as one
// step that one Undo takes back, and names alone for a connector's group.

#include "editor_okno.h"

#include "dialog_vlozenia.h"
#include "jazyk.h"
#include "stranka_hry1.h"
#include "tabulka_zariadeni.h"
#include "zoznam_zariadeni.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <set>

namespace {

// The kinds of the fixture's content (TObsahPriecinka).
std::vector<TZaznamMena> Druhy()
{
    // The numbers 1 and 2 are what a pasted "1" or "2" is matched against and what Druh carries
    // into the model. The tests rely on there being no third kind: the "7" in a pasted text must
    // stay unknown.
    return {{1, "Vstupné zariadenie", 1}, {2, "Výstupné zariadenie", 2}};
}

// Builds the expected cell from the same PopisUpravy() texts the program has, so the tests do not
// repeat its wording. The order of the arguments counts: two cleanings are joined as "first;
// second" and compared as one string.
QString Upravy(std::initializer_list<TUprava> upravy)
{
    QStringList texty;
    for (const TUprava u : upravy)
        texty << PopisUpravy(u);
    return texty.join(QStringLiteral("; "));
}

// Asks the dialog for the column's real index, because which columns exist depends on the mode it
// was opened in. Each row must have an item in that column, or the text() call has nothing to
// read.
QStringList Stlpec(const TDialogVlozenia& dialog, TDialogVlozenia::EStlpec stlpec)
{
    QStringList texty;
    for (int r = 0; r < dialog.Nahlad().rowCount(); ++r)
        texty << dialog.Nahlad().item(r, dialog.Stlpec(stlpec))->text();
    return texty;
}

// The names in the order of the rows, so that comparing two of these lists checks the places of
// the devices as well as their names.
QStringList Mena(const TModelEditora& model)
{
    QStringList mena;
    for (int r = 0; r < model.PocetZariadeni(); ++r)
        mena << model.MenoZariadenia(r);
    return mena;
}

// Goes through the rows in the same order as Mena(), so an index in one list means the same device
// in the other.
std::vector<std::int32_t> DruhyZariadeni(const TModelEditora& model)
{
    std::vector<std::int32_t> druhy;
    for (int r = 0; r < model.PocetZariadeni(); ++r)
        druhy.push_back(model.Zariadenie(r).Druh);
    return druhy;
}

// Selects the preview's row `riadok` and gives it the kind `meno` from the
// choice of kinds, as the teacher does with the keys.
void ZvolDruh(TDialogVlozenia& dialog, int riadok, const QString& meno)
{
    // Not selectRow(), which takes the keys held (the Ctrl of Ctrl+V) into account.
    dialog.Nahlad().selectionModel()->select(dialog.Nahlad().model()->index(riadok, 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QComboBox& druh = dialog.DruhVybranych();
    // A failed QVERIFY here returns from this helper alone. The calling test is marked as failed
    // but goes on, so its later checks may fail as a consequence.
    QVERIFY(druh.isEnabled());
    const int index = druh.findText(meno);
    // findText() gives -1 for a text that is not among the kinds. Passing that on would clear the
    // choice instead of making one.
    QVERIFY(index >= 0);
    druh.setCurrentIndex(index);
    // QComboBox sends activated() when the user chooses, not when setCurrentIndex() is called, so
    // the signal is sent by hand. Both steps are needed: the index is set first so that the dialog
    // can read the new choice when the signal comes.
    emit druh.activated(index);
}

}  // namespace

// Each test builds its own editor or dialog, so the undo stack and the five devices of the fixture
// start afresh. The clipboard is shared by the whole process: a test that pastes must first set it
// itself.
class TstVlozenieZariadeni : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before the first test. The settings, data and cache directories are moved
    // before any editor exists, so the tests neither read nor change those of the person running
    // them. The language is fixed because the expected texts are Slovak.
    void initTestCase()
    {
        // An invalid temporary directory gives empty paths, and an empty XDG variable counts as
        // unset, which would lead back to the user's own directories.
        QVERIFY(domov_.isValid());
        qputenv("XDG_CONFIG_HOME", domov_.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", domov_.filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_CACHE_HOME", domov_.filePath(QStringLiteral("cache")).toLocal8Bit());
        PouziJazyk(TJazyk::Slovencina);
    }

    // ---- The model: several devices as one step ----

    void severalDevicesAreAddedAsOneStep_data()
    {
        QTest::addColumn<int>("riadok");
        QTest::addColumn<QStringList>("mena");
        // The fixture has five devices, so row 5 is the place just after the last one.
        QTest::newRow("at the end") << 5
                                    << QStringList{"Myš", "Monitor", "Tlačiareň", "Klávesnica", "Reproduktory",
                                                   "Skener", "Projektor", "Webová kamera"};
        QTest::newRow("after the first") << 1
                                         << QStringList{"Myš", "Skener", "Projektor", "Webová kamera", "Monitor",
                                                        "Tlačiareň", "Klávesnica", "Reproduktory"};
        QTest::newRow("past the end: at the end") << 99
                                                  << QStringList{"Myš", "Monitor", "Tlačiareň", "Klávesnica",
                                                                 "Reproduktory", "Skener", "Projektor",
                                                                 "Webová kamera"};
    }
    void severalDevicesAreAddedAsOneStep()
    {
        QFETCH(int, riadok);
        QFETCH(QStringList, mena);
        TEditorNaObsahu e;
        TModelEditora& model = e.Model();
        // Taken before anything is added, to compare with the list after Undo.
        const QStringList povodne = Mena(model);
        const std::variant<int, EChyba> prvy = model.PridajZariadenia(
            riadok, {{QStringLiteral("Skener"), 1}, {QStringLiteral("Projektor"), 2}, {QStringLiteral("Webová kamera"), {}}});
        QVERIFY(std::holds_alternative<int>(prvy));
        // The result is the row of the first device added, which may differ from the row asked
        // for: 1 gives 1, 5 gives 5, and 99 is brought down to 5.
        QCOMPARE(std::get<int>(prvy), std::min(riadok, 5));
        QCOMPARE(Mena(model), mena);
        const int z = std::get<int>(prvy);
        QCOMPARE(model.Zariadenie(z).Druh, 1);
        QCOMPARE(model.Zariadenie(z + 1).Druh, 2);
        // No kind given: the first kind's, as a device added alone.
        QCOMPARE(model.Zariadenie(z + 2).Druh, 1);
        // Each its own picture number, none that the content uses.
        std::set<std::int32_t> cisla;
        for (int r = 0; r < model.PocetZariadeni(); ++r)
            cisla.insert(model.Zariadenie(r).Obrazok);
        // A set drops duplicates, so 5 old and 3 new devices give 8 only if no two of them share a
        // number.
        QCOMPARE(cisla.size(), std::size_t(8));
        // The table of the page follows.
        QCOMPARE(e.okno->StrankaHry1().Tabulka().rowCount(), 8);
        QCOMPARE(e.okno->StrankaHry1().Tabulka().index(z + 1, TTabulkaZariadeni::StlpecNazov).data().toString(),
                 QStringLiteral("Projektor"));

        // Three devices, yet one entry on the stack. With one entry for each, a single undo()
        // would leave two of them behind.
        QCOMPARE(model.Zasobnik().count(), 1);
        QCOMPARE(model.Zasobnik().undoText(), QStringLiteral("Pridanie 3 zariadení"));
        model.Zasobnik().undo();
        QCOMPARE(Mena(model), povodne);
        QCOMPARE(e.okno->StrankaHry1().Tabulka().rowCount(), 5);
        // Undo must bring back the unchanged state as well as the names, so that a paste taken
        // back leaves nothing to save.
        QVERIFY(!model.Zmeneny());
        // Redo has to put the devices back at their old places, which shows in the row that adds
        // them after the first device.
        model.Zasobnik().redo();
        QCOMPARE(Mena(model), mena);
        QCOMPARE(e.okno->StrankaHry1().Tabulka().rowCount(), 8);
    }

    // A refusal adds none of them and leaves the undo stack as it was.
    void aRefusalAddsNone_data()
    {
        QTest::addColumn<int>("pocet");
        QTest::addColumn<QString>("zle");
        QTest::addColumn<int>("druhChyby");
        // The bad name stands last, after two good ones. A check made while adding would already
        // have added those two, so this row shows that the whole list is checked first.
        QTest::newRow("a line break in the last name")
            << 3 << QStringLiteral("Myš\nMonitor") << int(TDruhChyby::MenoSKoncomRiadku);
        // With the five devices of the fixture, 996 more make 1001. The empty `zle` leaves the
        // names as they are, so the count alone is the reason for the refusal.
        QTest::newRow("more than the file may hold") << 996 << QString() << int(TDruhChyby::PrilisVelaZaznamov);
    }
    void aRefusalAddsNone()
    {
        QFETCH(int, pocet);
        QFETCH(QString, zle);
        QFETCH(int, druhChyby);
        TEditorNaObsahu e;
        std::vector<TNoveZariadenie> nove;
        for (int i = 0; i < pocet; ++i)
            nove.push_back({QStringLiteral("Zariadenie %1").arg(i), {}});
        if (!zle.isEmpty())
            nove.back().Meno = zle;
        const std::variant<int, EChyba> vysledok = e.Model().PridajZariadenia(5, nove);
        QVERIFY(std::holds_alternative<EChyba>(vysledok));
        QCOMPARE(int(std::get<EChyba>(vysledok).Druh()), druhChyby);
        QCOMPARE(e.Model().PocetZariadeni(), 5);
        QCOMPARE(e.Model().Zasobnik().count(), 0);
        // Up to the most the file may hold is fine.
        nove.resize(std::min<std::size_t>(nove.size(), MaxPocetZaznamov - 5));
        // Replaces the last name in both cases. For the three devices it removes the line break
        // that was refused; for the 996 the list has just been cut to what still fits beside the
        // five. The same model must accept the list after having refused it.
        nove.back().Meno = QStringLiteral("Posledné");
        QVERIFY(std::holds_alternative<int>(e.Model().PridajZariadenia(5, nove)));
        QCOMPARE(e.Model().PocetZariadeni(), 5 + int(nove.size()));
    }

    // An empty list is a success, not an error, but it must not push a command: an empty step
    // would mark the content as changed and give Undo something with no effect.
    void nothingToAddIsNoStep()
    {
        TEditorNaObsahu e;
        QVERIFY(std::holds_alternative<int>(e.Model().PridajZariadenia(5, {})));
        QCOMPARE(e.Model().Zasobnik().count(), 0);
        QVERIFY(!e.Model().Zmeneny());
    }

    // ---- The preview ----

    void thePreviewShowsWhatWillBeAdded_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("mena");
        QTest::addColumn<QStringList>("druhy");
        // The kind as written in the text, kept apart from the kind recognised, so the teacher can
        // see what an unknown one said.
        QTest::addColumn<QStringList>("napisane");
        QTest::addColumn<QStringList>("upravy");
        // How many lines were left out as empty. The line break that ends the last line does not
        // make one more.
        QTest::addColumn<int>("prazdne");
        // Stands in the kind's column while the kind is unknown. The test counts these texts to
        // get the expected BezDruhu().
        const QString vyber = QStringLiteral("Vyberte druh");
        const QString vstup = QStringLiteral("Vstupné zariadenie");
        const QString vystup = QStringLiteral("Výstupné zariadenie");
        // The empty cells at the end must be dropped before the last cell is taken for the kind,
        // or each kind would be read as empty.
        QTest::newRow("spreadsheet rows, empty columns at their ends")
            << QStringLiteral("Skener\tVstupné zariadenie\t\t\r\nProjektor\tVýstupné zariadenie\t\t\r\n")
            << QStringList{"Skener", "Projektor"} << QStringList{vstup, vystup}
            << QStringList{vstup, vystup} << QStringList{QString(), QString()} << 0;
        // The last filled cell is the kind and the cells before it make up the name: "Pevný",
        // "disk" and "1" become "Pevný disk" of kind 1. Joining the cells is reported as a change
        // of blanks.
        QTest::newRow("the name over two cells")
            << QStringLiteral("Pevný\tdisk\t1\n") << QStringList{"Pevný disk"} << QStringList{vstup}
            << QStringList{"1"} << QStringList{Upravy({TUprava::Medzery})} << 0;
        // In the first name a no-break space becomes a plain one, which is one cleaning. The
        // second also has one at its end, which is trimmed away, so it reports two, in this order.
        QTest::newRow("Word's no-break spaces")
            << QStringLiteral("Grafická\u00A0karta\t2\nUSB\u00A0kľúč\u00A0\t1")
            << QStringList{"Grafická karta", "USB kľúč"} << QStringList{vystup, vstup} << QStringList{"2", "1"}
            << QStringList{Upravy({TUprava::ZvlastnaMedzera}), Upravy({TUprava::Medzery, TUprava::ZvlastnaMedzera})}
            << 0;
        // These characters are removed without leaving a blank, so the two halves of "Klávesnica"
        // join again. Left in, they would make names that look the same but differ.
        QTest::newRow("zero-width characters")
            << QStringLiteral("\uFEFFMyš\u200B\t1\nKláves\u200Dnica\t1") << QStringList{"Myš", "Klávesnica"}
            << QStringList{vstup, vstup} << QStringList{"1", "1"}
            << QStringList{Upravy({TUprava::NeviditelneZnaky}), Upravy({TUprava::NeviditelneZnaky})} << 0;
        QTest::newRow("lines ending in CR alone")
            << QStringLiteral("Skener\t1\rProjektor\t2\rPlotter\t2\r") << QStringList{"Skener", "Projektor", "Plotter"}
            << QStringList{vstup, vystup, vystup} << QStringList{"1", "2", "2"}
            << QStringList{QString(), QString(), QString()} << 0;
        // The four empty lines are the bare one, the one of blanks and a tab, the one with just a
        // zero-width character, and the one after Projektor. A device with no kind written gets
        // the first kind and does not wait for a choice.
        QTest::newRow("empty lines, names alone")
            << QStringLiteral("Skener\n\n  \t \n\u200B\nProjektor\n\n")
            << QStringList{"Skener", "Projektor"} << QStringList{vstup, vstup} << QStringList{QString(), QString()}
            << QStringList{QString(), QString()} << 4;
        // Kinds are compared without regard to capitals and with runs of blanks made one. The
        // written text keeps its capitals but shows the single blank. The last column stays empty,
        // since it reports changes to the name.
        QTest::newRow("a kind by number and by name in other capitals")
            << QStringLiteral("Tlačiareň\tVÝSTUPNÉ zariadenie\nSkener\t1\nPlotter\tvýstupné  ZARIADENIE")
            << QStringList{"Tlačiareň", "Skener", "Plotter"} << QStringList{vystup, vstup, vystup}
            << QStringList{"VÝSTUPNÉ zariadenie", "1", "výstupné ZARIADENIE"}
            << QStringList{QString(), QString(), QString()} << 0;
        // "Výstupy" resembles a kind but is not taken for it. A text or number that matches none
        // waits for the teacher rather than falling back to the first kind, as a missing one does.
        QTest::newRow("an unknown kind, a number no kind has")
            << QStringLiteral("Projektor\tVýstupy\nSkener\t7") << QStringList{"Projektor", "Skener"}
            << QStringList{vyber, vyber} << QStringList{"Výstupy", "7"} << QStringList{QString(), QString()} << 0;
        // The name is cut to 1000 characters and the device is kept. Its kind, which follows the
        // part cut off, is still read.
        QTest::newRow("a name too long")
            << QString(1100, u'x') + QStringLiteral("\t1") << QStringList{QString(1000, u'x')} << QStringList{vstup}
            << QStringList{"1"} << QStringList{Upravy({TUprava::DlheMeno})} << 0;
    }
    void thePreviewShowsWhatWillBeAdded()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, mena);
        QFETCH(QStringList, druhy);
        QFETCH(QStringList, napisane);
        QFETCH(QStringList, upravy);
        QFETCH(int, prazdne);
        // The dialog is never shown here: the text is read and the preview filled by the time the
        // constructor returns.
        TDialogVlozenia dialog(text, TStlpce::NazovADruh, Druhy());
        QCOMPARE(Stlpec(dialog, TDialogVlozenia::StlpecNazov), mena);
        QCOMPARE(Stlpec(dialog, TDialogVlozenia::StlpecDruh), druhy);
        QCOMPARE(Stlpec(dialog, TDialogVlozenia::StlpecNapisany), napisane);
        QCOMPARE(Stlpec(dialog, TDialogVlozenia::StlpecUpravy), upravy);
        const int bezDruhu = static_cast<int>(druhy.count(QStringLiteral("Vyberte druh")));
        QCOMPARE(dialog.BezDruhu(), bezDruhu);
        // Adding waits for every kind to be chosen.
        QCOMPARE(dialog.Pridat().isEnabled(), bezDruhu == 0);
        const QString suhrn = dialog.Suhrn().text();
        QVERIFY2(suhrn.contains(QString::number(mena.size())), qPrintable(suhrn));
        // Checked both ways: the summary speaks of empty lines when some were left out and says
        // nothing of them otherwise.
        QCOMPARE(suhrn.contains(QStringLiteral("prázdn")), prazdne > 0);
        if (prazdne > 0)
            QVERIFY2(suhrn.contains(QString::number(prazdne)), qPrintable(suhrn));
        // Devices still waiting for a kind are counted too, so the size of this list does not tell
        // whether the choice is finished; BezDruhu() does.
        QCOMPARE(dialog.Zariadenia().size(), std::size_t(mena.size()));
        for (qsizetype i = 0; i < mena.size(); ++i)
            QCOMPARE(dialog.Zariadenia()[std::size_t(i)].Meno, mena[i]);
    }

    void anUnknownKindIsChosenByTheTeacher()
    {
        TDialogVlozenia dialog(QStringLiteral("Projektor\tVýstupy\nSkener\tVstupy\nPlotter\tVýstupy\nMyš\t1"),
                               TStlpce::NazovADruh, Druhy());
        // The first device waiting for its kind is where the teacher starts.
        QCOMPARE(dialog.Nahlad().currentRow(), 0);
        // "Výstupy" twice and "Vstupy" once wait for a kind; Myš has its kind by the number 1.
        QCOMPARE(dialog.BezDruhu(), 3);
        QVERIFY(!dialog.Pridat().isEnabled());
        // Two rows at once.
        dialog.Nahlad().clearSelection();
        // Select without Clear adds to the selection, so the next call leaves row 0 selected
        // beside row 2. ZvolDruh() clears first and could not select two rows.
        dialog.Nahlad().selectionModel()->select(dialog.Nahlad().model()->index(0, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
        dialog.Nahlad().selectionModel()->select(dialog.Nahlad().model()->index(2, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Neither selected row has a kind yet, so the choice must show none. Showing the first
        // kind would look as if it had already been given.
        QCOMPARE(dialog.DruhVybranych().currentIndex(), -1);
        const int vystup = dialog.DruhVybranych().findText(QStringLiteral("Výstupné zariadenie"));
        dialog.DruhVybranych().setCurrentIndex(vystup);
        emit dialog.DruhVybranych().activated(vystup);
        // One choice reaches both selected rows: 3 waiting less 2 leaves Skener, which is chosen
        // next.
        QCOMPARE(dialog.BezDruhu(), 1);
        QVERIFY(!dialog.Pridat().isEnabled());
        ZvolDruh(dialog, 1, QStringLiteral("Vstupné zariadenie"));
        QCOMPARE(dialog.BezDruhu(), 0);
        QVERIFY(dialog.Pridat().isEnabled());
        QCOMPARE(Stlpec(dialog, TDialogVlozenia::StlpecDruh),
                 (QStringList{"Výstupné zariadenie", "Vstupné zariadenie", "Výstupné zariadenie", "Vstupné zariadenie"}));
        // A row selected shows its kind in the choice.
        dialog.Nahlad().selectRow(3);
        QCOMPARE(dialog.DruhVybranych().currentText(), QStringLiteral("Vstupné zariadenie"));
        const std::vector<TNoveZariadenie> nove = dialog.Zariadenia();
        QCOMPARE(nove.size(), std::size_t(4));
        // The kind chosen by its name comes back as its number from Druhy(), the form in which the
        // model takes it.
        QCOMPARE(nove[0].Druh, std::optional<std::int32_t>(2));
        QCOMPARE(nove[1].Druh, std::optional<std::int32_t>(1));
        QCOMPARE(nove[2].Druh, std::optional<std::int32_t>(2));

        // A correction of the text keeps what was chosen for the devices it keeps.
        dialog.Text().setPlainText(QStringLiteral("Projektor\tVýstupy\nSkener\tVstupy\nPlotter\tVýstupy\nMyš\t1\n"
                                                  "Webkamera\tVstupy"));
        QCOMPARE(dialog.Nahlad().rowCount(), 5);
        // The new text still says "Výstupy" and "Vstupy", which match no kind, so reading it
        // afresh would give 4 waiting. Only the new Webkamera waits, because the earlier choices
        // were carried over.
        QCOMPARE(dialog.BezDruhu(), 1);
        QCOMPARE(dialog.Nahlad().item(0, dialog.Stlpec(TDialogVlozenia::StlpecDruh))->text(),
                 QStringLiteral("Výstupné zariadenie"));
    }

    // A spreadsheet's header row is unticked and stays out.
    void anUntickedRowStaysOut()
    {
        TDialogVlozenia dialog(QStringLiteral("Názov\tDruh\nSkener\t1\nProjektor\t2"), TStlpce::NazovADruh, Druhy());
        // The header is read as a device named "Názov" whose kind "Druh" is unknown, so it alone
        // holds back the adding.
        QCOMPARE(dialog.BezDruhu(), 1);
        QVERIFY(!dialog.Pridat().isEnabled());
        dialog.Nahlad().item(0, dialog.Stlpec(TDialogVlozenia::StlpecNazov))->setCheckState(Qt::Unchecked);
        // An unticked row no longer counts as waiting, although its kind is still unknown.
        QCOMPARE(dialog.BezDruhu(), 0);
        QVERIFY(dialog.Pridat().isEnabled());
        QVERIFY2(dialog.Pridat().text().contains(u'2'), qPrintable(dialog.Pridat().text()));
        QCOMPARE(dialog.Zariadenia().size(), std::size_t(2));
        // Unticked rows are left out of the list, so its indexes are not those of the preview:
        // Skener is row 1 there but the first device here.
        QCOMPARE(dialog.Zariadenia().front().Meno, QStringLiteral("Skener"));
        // Nothing at all ticked: nothing to add.
        dialog.Nahlad().item(1, 0)->setCheckState(Qt::Unchecked);
        dialog.Nahlad().item(2, 0)->setCheckState(Qt::Unchecked);
        // No kind is missing now and the button is still disabled: adding needs at least one
        // ticked row as well.
        QVERIFY(!dialog.Pridat().isEnabled());
    }

    void anEmptyTextIsPastedIntoTheDialog()
    {
        TDialogVlozenia dialog(QString(), TStlpce::NazovADruh, Druhy());
        QCOMPARE(dialog.Nahlad().rowCount(), 0);
        QVERIFY(!dialog.Pridat().isEnabled());
        dialog.show();
        // The focus widget is known only once the window is active, so the check of the focus
        // below has to wait for this.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(QApplication::focusWidget(), &dialog.Text());
        // Typing is read in the same way as pasted text, and the preview follows without a further
        // command. A name alone takes the first kind, so it can be added at once.
        QTest::keyClicks(&dialog.Text(), QStringLiteral("Skener"));
        QCOMPARE(Stlpec(dialog, TDialogVlozenia::StlpecNazov), QStringList{"Skener"});
        QVERIFY(dialog.Pridat().isEnabled());
    }

    // ---- On the page of game 1 ----

    // Ctrl+V on the device list with several lines in the clipboard: the
    // preview, then the devices, one step.
    void pastingLinesOnTheListAddsThemAfterThePreview()
    {
        TEditorNaObsahu e;
        const QStringList povodne = Mena(e.Model());
        // A spreadsheet puts a picture of its cells beside their text.
        auto* data = new QMimeData;
        // One device of each sort: a kind by number, an unknown kind, and a name with empty cells
        // after it. The clipboard therefore holds both lines of text and a picture, and the lines
        // must win.
        data->setText(QStringLiteral("Skener\t1\r\nProjektor\tVýstupy\r\nWeb\u00A0kamera\t\t\r\n"));
        QImage bunky(60, 40, QImage::Format_RGB32);
        bunky.fill(Qt::white);
        data->setImageData(bunky);
        // The clipboard takes ownership of the data, so it must not be deleted here.
        QApplication::clipboard()->setMimeData(data);
        TZoznamZariadeni& zoznam = e.okno->StrankaHry1().Zoznam();
        zoznam.setFocus();
        QStringList videne;
        // Starts as true, the wrong answer, so the check below fails if the dialog never opened
        // and the handler did not run.
        bool pridatNaZaciatku = true;
        // Has to be set up before the key is pressed: the modal dialog holds up the key press
        // until it is closed, so code after it would come too late to work the dialog.
        PriModalnom([&](QWidget* okno) {
            auto* dialog = qobject_cast<TDialogVlozenia*>(okno);
            QVERIFY2(dialog, okno->metaObject()->className());
            videne = Stlpec(*dialog, TDialogVlozenia::StlpecNazov);
            pridatNaZaciatku = dialog->Pridat().isEnabled();
            // Nothing is added while the teacher looks.
            QCOMPARE(e.Model().PocetZariadeni(), 5);
            // Row 1 is Projektor with its unknown "Výstupy". Without this choice the button stays
            // disabled, and the click below would not close the dialog.
            ZvolDruh(*dialog, 1, QStringLiteral("Výstupné zariadenie"));
            QTest::mouseClick(&dialog->Pridat(), Qt::LeftButton);
        });
        QTest::keyClick(&zoznam, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(videne, (QStringList{"Skener", "Projektor", "Web kamera"}));
        QVERIFY(!pridatNaZaciatku);
        QCOMPARE(Mena(e.Model()), (povodne + QStringList{"Skener", "Projektor", "Web kamera"}));
        // The first five are the fixture's. Then come 1 for Skener by its number, 2 for Projektor
        // as chosen, and 1 for Web kamera, which had no kind written.
        QCOMPARE(DruhyZariadeni(e.Model()), (std::vector<std::int32_t>{1, 2, 2, 1, 2, 1, 2, 1}));
        QCOMPARE(e.Model().Zasobnik().count(), 1);
        // The cursor on the first of them.
        QCOMPARE(zoznam.currentIndex().row(), 5);
        // Goes through the window's own action rather than the stack, which also shows that the
        // action is joined to this model's stack.
        e.okno->findChild<QAction*>(QStringLiteral("spat"))->trigger();
        QCOMPARE(Mena(e.Model()), povodne);
        QVERIFY(!e.Model().Zmeneny());
    }

    void cancellingThePreviewAddsNothing()
    {
        TEditorNaObsahu e;
        QApplication::clipboard()->setText(QStringLiteral("Skener\t1\nProjektor\t2\n"));
        // Handled by the button's text, so it depends on the Slovak set in initTestCase().
        PriModalnom([](QWidget* dialog) { Stlac(dialog, QStringLiteral("Zrušiť")); });
        e.okno->StrankaHry1().VlozObrazok();
        QCOMPARE(e.Model().PocetZariadeni(), 5);
        QCOMPARE(e.Model().Zasobnik().count(), 0);
    }

    // One line of text is no list of devices: Ctrl+V still wants a picture.
    void oneLineIsNotAList()
    {
        TEditorNaObsahu e;
        QApplication::clipboard()->setText(QStringLiteral("Skener\n"));
        e.okno->StrankaHry1().VlozObrazok();
        // Gives a dialog opened by a queued event the chance to appear, so that its absence below
        // means something.
        QApplication::processEvents();
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(e.Model().PocetZariadeni(), 5);
    }

    // "Vložiť viac zariadení…": its keys, its button, its place in the menu.
    void theActionHasItsKeysAndAButton()
    {
        TEditorNaObsahu e;
        QApplication::clipboard()->setText(QStringLiteral("Skener\nPlotter"));
        // The button and the action have the same object name; the type given to findChild() picks
        // the button.
        auto* tlacidlo = e.okno->StrankaHry1().findChild<QPushButton*>(QStringLiteral("vlozitZariadenia"));
        QVERIFY(tlacidlo);
        QCOMPARE(tlacidlo->text(), QStringLiteral("Vložiť viac zariadení…"));
        QVERIFY(tlacidlo->focusPolicy() & Qt::TabFocus);
        QVERIFY(tlacidlo->isEnabled());
        bool menu = false;
        for (QAction* akcia : e.okno->StrankaHry1().Akcie())
            if (akcia->objectName() == QStringLiteral("vlozitZariadenia")) {
                menu = true;
                QCOMPARE(akcia->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
            }
        QVERIFY(menu);
        QString text;
        PriModalnom([&text](QWidget* okno) {
            auto* dialog = qobject_cast<TDialogVlozenia*>(okno);
            QVERIFY(dialog);
            text = dialog->Text().toPlainText();
            // Return is sent to the dialog itself and must press its adding button. Both names
            // have no kind written, so nothing has to be chosen first.
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        // Sent to the window and not to the device list, so the shortcut has to work without the
        // list having the focus.
        QTest::keyClick(e.okno.get(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(text, QStringLiteral("Skener\nPlotter"));
        // The fixture's 5 and the 2 pasted; the last of them is then at index 6.
        QCOMPARE(e.Model().PocetZariadeni(), 7);
        QCOMPARE(e.Model().MenoZariadenia(6), QStringLiteral("Plotter"));
    }

    // ---- Names alone, for a connector's group ----

    void namesAloneAreAskedForAConnectorsGroup()
    {
        std::optional<QStringList> mena;
        QString hlavicka;
        PriModalnom([&hlavicka](QWidget* okno) {
            auto* dialog = qobject_cast<TDialogVlozenia*>(okno);
            QVERIFY(dialog);
            // The name and what was cleaned: without kinds, the two columns about them are not
            // there, so column 1 is the cleaning.
            QCOMPARE(dialog->Nahlad().columnCount(), 2);
            QVERIFY(!dialog->DruhVybranych().isVisible());
            hlavicka = dialog->Nahlad().horizontalHeaderItem(1)->text();
            // Row 1 is "Header". The empty line after it gets no row, so Tlačiareň is row 2 and
            // stays ticked.
            dialog->Nahlad().item(1, 0)->setCheckState(Qt::Unchecked);
            QTest::mouseClick(&dialog->Pridat(), Qt::LeftButton);
        });
        mena = TDialogVlozenia::SpytajMena(nullptr, QStringLiteral("USB\tkľúč\r\nHeader\r\n\r\n Tlačiareň\u00A0 \r\n"));
        QVERIFY(mena);
        // A tab is a blank within the name.
        QCOMPARE(*mena, (QStringList{"USB kľúč", "Tlačiareň"}));
        QCOMPARE(hlavicka, QStringLiteral("Upravené"));

        PriModalnom([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
        // One name opens the preview here too. Refusing gives no value at all, which the caller
        // can tell from a list of names.
        QVERIFY(!TDialogVlozenia::SpytajMena(nullptr, QStringLiteral("USB kľúč")));
    }

    void thePreviewIsNamedForAScreenReader()
    {
        TDialogVlozenia dialog(QStringLiteral("Skener\t1\nProjektor\tVýstupy"), TStlpce::NazovADruh, Druhy());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QStringList bezMena;
        for (QWidget* w : dialog.findChildren<QWidget*>()) {
            // Hidden widgets and those that cannot take the focus are passed over, since the
            // keyboard does not reach them.
            if (!w->isVisibleTo(&dialog) || w->focusPolicy() == Qt::NoFocus)
                continue;
            QAccessibleInterface* rozhranie = QAccessible::queryAccessibleInterface(w);
            // Collects the widgets without a name instead of stopping at the first, so one run of
            // the test lists them all by class and object name.
            if (!rozhranie || rozhranie->text(QAccessible::Name).trimmed().isEmpty())
                bezMena << QStringLiteral("%1 %2").arg(w->metaObject()->className(), w->objectName());
        }
        QVERIFY2(bezMena.isEmpty(), qPrintable(bezMena.join(QStringLiteral(", "))));
    }

private:
    // Holds the directories set in initTestCase(). It is a member because its destructor deletes
    // them, and they have to last through all the tests.
    QTemporaryDir domov_;
};

// Creates the application object before the tests run, which the widgets and the clipboard need.
// The class is declared in this source file, so its moc output has to be included below.
QTEST_MAIN(TstVlozenieZariadeni)
#include "tst_vlozenie_zariadeni.moc"
