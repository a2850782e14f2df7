// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The descriptions of game 1's pictures in the content editor's window, as a
// teacher gives them: typed in the list of devices beside the picture (one
// step to undo), asked for with the crop when a picture is imported, the
// check's warning shown at every device showing the picture, and the list
// of findings going to the description's field.

#include "editor_okno.h"

#include "delegat_popisu.h"
#include "jazyk.h"
#include "kontrola_editora.h"
#include "orezanie_obrazka.h"
#include "stranka_hry1.h"
#include "tabulka_zariadeni.h"
#include "zoznam_nalezov.h"
#include "zoznam_zariadeni.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUndoStack>
#include <QUrl>

namespace {

// A 300 x 200 photo, left half red, right half blue, as a PNG file.
QString Fotka(const QTemporaryDir& kde)
{
    QImage obraz(300, 200, QImage::Format_RGB32);
    obraz.fill(QColor(220, 0, 0));
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = obraz.width() / 2; x < obraz.width(); ++x)
            obraz.setPixel(x, y, qRgb(0, 0, 220));
    const QString subor = kde.filePath(QStringLiteral("fotka.png"));
    if (!obraz.save(subor))
        qFatal("cannot write a picture");
    return subor;
}

// Typed key by key, letters with diacritics too.
void Pis(QWidget* kam, const QString& text)
{
    for (const QChar znak : text)
        QTest::sendKeyEvent(QTest::Click, kam, Qt::Key_unknown, QString(znak), Qt::NoModifier);
}

// The line edit a teacher types in, with the focus: the cell's editor.
QLineEdit* PoleSFokusom()
{
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

// Answers the crop dialog: what it offered in the description's field goes
// to `ponuknuty`; `text` is typed over it (none: left as offered), then
// "Použiť".
void OrezASPopisom(std::optional<QString> text, QString* ponuknuty)
{
    PriModalnom([text, ponuknuty](QWidget* dialog) {
        auto* orezanie = qobject_cast<TOrezanieObrazka*>(dialog);
        QVERIFY2(orezanie, dialog->metaObject()->className());
        auto* pole = orezanie->findChild<QLineEdit*>(QStringLiteral("popis"));
        QVERIFY(pole);
        QVERIFY(pole->isVisible());
        *ponuknuty = pole->text();
        if (text) {
            pole->setFocus();
            pole->selectAll();
            if (text->isEmpty())
                QTest::keyClick(pole, Qt::Key_Delete);
            else
                Pis(pole, *text);
        }
        QVERIFY(Stlac(dialog, QStringLiteral("Použiť")));
    });
}

}  // namespace

class TstPopisyVEditore : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(domov_.isValid());
        qputenv("XDG_CONFIG_HOME", domov_.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", domov_.filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_CACHE_HOME", domov_.filePath(QStringLiteral("cache")).toLocal8Bit());
        PouziJazyk(TJazyk::Slovencina);
    }

    // The description stands right after the picture in the list.
    void theDescriptionIsBesideThePicture()
    {
        TEditorNaObsahu e;
        const QHeaderView& hlavicka = *e.okno->StrankaHry1().Zoznam().horizontalHeader();
        QCOMPARE(hlavicka.visualIndex(TTabulkaZariadeni::StlpecPopis),
                 hlavicka.visualIndex(TTabulkaZariadeni::StlpecObrazok) + 1);
        QCOMPARE(e.okno->StrankaHry1().Tabulka().headerData(TTabulkaZariadeni::StlpecPopis, Qt::Horizontal).toString(),
                 QStringLiteral("Popis obrázka"));
    }

    // Typed key by key (the check following), the description is one step
    // to undo; the field losing the focus ends it, the next typing is another.
    void typingADescriptionIsOneUndoStep_data()
    {
        QTest::addColumn<bool>("enterom");
        QTest::newRow("ended by Enter") << true;
        QTest::newRow("ended by the focus leaving") << false;
    }
    void typingADescriptionIsOneUndoStep()
    {
        QFETCH(bool, enterom);
        TEditorNaObsahu e;
        TStrankaHry1& stranka = e.okno->StrankaHry1();
        TZoznamZariadeni& zoznam = stranka.Zoznam();
        const int krokov = e.Model().Zasobnik().count();

        // F2 on the description's cell opens its field.
        zoznam.setFocus();
        zoznam.setCurrentIndex(stranka.Tabulka().index(1, TTabulkaZariadeni::StlpecPopis));
        QTest::keyClick(&zoznam, Qt::Key_F2);
        QLineEdit* pole = PoleSFokusom();
        QVERIFY(pole);
        QCOMPARE(pole->accessibleName(), QStringLiteral("Popis obrázka pre čítačku obrazovky"));
        Pis(pole, QStringLiteral("Čierny obdĺžnik"));
        // Each key is in the model already: the check follows as she types.
        QCOMPARE(e.Model().PopisZariadenia(1), QStringLiteral("Čierny obdĺžnik"));
        if (enterom)
            QTest::keyClick(pole, Qt::Key_Return);
        else
            e.okno->Nalezy().Zoznam().setFocus();
        QTRY_VERIFY(!zoznam.indexWidget(stranka.Tabulka().index(1, TTabulkaZariadeni::StlpecPopis)));
        QCOMPARE(e.Model().Zasobnik().count(), krokov + 1);
        QCOMPARE(stranka.Tabulka().index(1, TTabulkaZariadeni::StlpecPopis).data().toString(),
                 QStringLiteral("Čierny obdĺžnik"));

        // Typing again is a step of its own.
        zoznam.UpravPopis(1);
        pole = PoleSFokusom();
        QVERIFY(pole);
        QCOMPARE(pole->text(), QStringLiteral("Čierny obdĺžnik"));
        pole->end(false);
        Pis(pole, QStringLiteral(" s nohou"));
        QTest::keyClick(pole, Qt::Key_Return);
        QCOMPARE(e.Model().PopisZariadenia(1), QStringLiteral("Čierny obdĺžnik s nohou"));
        QCOMPARE(e.Model().Zasobnik().count(), krokov + 2);
        e.Model().Zasobnik().undo();
        QCOMPARE(e.Model().PopisZariadenia(1), QStringLiteral("Čierny obdĺžnik"));
        e.Model().Zasobnik().undo();
        QCOMPARE(e.Model().PopisZariadenia(1), QString());
        QCOMPARE(stranka.Tabulka().index(1, TTabulkaZariadeni::StlpecPopis).data().toString(), QString());
    }

    // Typing on the description's cell starts its description, as typing on
    // the name starts a name.
    void typingOnTheCellStartsTheDescription()
    {
        TEditorNaObsahu e;
        TStrankaHry1& stranka = e.okno->StrankaHry1();
        TZoznamZariadeni& zoznam = stranka.Zoznam();
        zoznam.setFocus();
        zoznam.setCurrentIndex(stranka.Tabulka().index(3, TTabulkaZariadeni::StlpecPopis));
        Pis(&zoznam, QStringLiteral("D"));
        QLineEdit* pole = PoleSFokusom();
        QVERIFY(pole);
        Pis(pole, QStringLiteral("oska"));
        QCOMPARE(pole->accessibleName(), QStringLiteral("Popis obrázka pre čítačku obrazovky"));
        QTest::keyClick(pole, Qt::Key_Return);
        QCOMPARE(e.Model().PopisZariadenia(3), QStringLiteral("Doska"));
        QCOMPARE(e.Model().MenoZariadenia(3), QStringLiteral("Klávesnica"));
    }

    // A picture imported asks for its description with the crop, the field
    // holding the device's description; what she leaves there is its
    // description, and the picture with it is one step to undo.
    void importingAPictureAsksForItsDescription_data()
    {
        QTest::addColumn<QString>("predtym");
        QTest::addColumn<std::optional<QString>>("napisany");
        QTest::addColumn<QString>("potom");
        QTest::newRow("typed") << QString() << std::optional<QString>(QStringLiteral("Sivý oblúk s kolieskom"))
                               << QStringLiteral("Sivý oblúk s kolieskom");
        QTest::newRow("skipped, none before") << QString() << std::optional<QString>() << QString();
        QTest::newRow("skipped, kept with the new picture")
            << QStringLiteral("Biela krabička") << std::optional<QString>() << QStringLiteral("Biela krabička");
        QTest::newRow("replaced") << QStringLiteral("Biela krabička")
                                  << std::optional<QString>(QStringLiteral("Čierna krabička"))
                                  << QStringLiteral("Čierna krabička");
        QTest::newRow("emptied") << QStringLiteral("Biela krabička") << std::optional<QString>(QString()) << QString();
    }
    void importingAPictureAsksForItsDescription()
    {
        QFETCH(QString, predtym);
        QFETCH(std::optional<QString>, napisany);
        QFETCH(QString, potom);
        QTemporaryDir kde;
        TEditorNaObsahu e;
        if (!predtym.isEmpty()) {
            QVERIFY(!e.Model().NastavPopisZariadenia(0, predtym));
            e.Model().UkonciPisanie();
        }
        const QImage povodny = e.Model().ObrazokZariadenia(0);
        const std::int32_t povodneCislo = e.Model().Zariadenie(0).Obrazok;
        const int krokov = e.Model().Zasobnik().count();
        QString ponuknuty;
        OrezASPopisom(napisany, &ponuknuty);
        e.okno->StrankaHry1().ImportujZoSuboru(0, Fotka(kde));
        QCOMPARE(ponuknuty, predtym);
        QCOMPARE(e.Model().ObrazokZariadenia(0).size(), QSize(128, 128));
        QVERIFY(e.Model().Zariadenie(0).Obrazok != povodneCislo);
        QCOMPARE(e.Model().PopisZariadenia(0), potom);
        QCOMPARE(e.Model().Zasobnik().count(), krokov + 1);

        e.Model().Zasobnik().undo();
        QCOMPARE(e.Model().ObrazokZariadenia(0), povodny);
        QCOMPARE(e.Model().PopisZariadenia(0), predtym);
        e.Model().Zasobnik().redo();
        QCOMPARE(e.Model().PopisZariadenia(0), potom);
    }

    // Where the descriptions cannot be changed (popisy.txt there but not
    // readable), the crop asks for none, and their column takes no typing.
    void noDescriptionIsAskedWhereTheyCannotBeChanged()
    {
        QTemporaryDir kde;
        TEditorNaObsahu e;
        QVERIFY(QDir(e.Priecinok()).mkdir(QStringLiteral("popisy.txt")));
        QVERIFY(e.okno->Otvor(e.Priecinok()));
        bool pytal = true;
        PriModalnom([&pytal](QWidget* dialog) {
            pytal = dialog->findChild<QLineEdit*>(QStringLiteral("popis")) != nullptr;
            static_cast<QDialog*>(dialog)->accept();
        });
        const std::int32_t predtym = e.Model().Zariadenie(0).Obrazok;
        e.okno->StrankaHry1().ImportujZoSuboru(0, Fotka(kde));
        QVERIFY(!pytal);
        QVERIFY(e.Model().Zariadenie(0).Obrazok != predtym);
        QVERIFY(!(e.okno->StrankaHry1().Tabulka().flags(
                      e.okno->StrankaHry1().Tabulka().index(0, TTabulkaZariadeni::StlpecPopis)) &
                  Qt::ItemIsEditable));
        QVERIFY(e.okno->StrankaHry1().Tabulka().flags(
                    e.okno->StrankaHry1().Tabulka().index(0, TTabulkaZariadeni::StlpecNazov)) &
                Qt::ItemIsEditable);
    }

    // Pasted, dropped, or made a new device: asked the same way; a new
    // device starts with an empty field.
    void aPicturePastedOrDroppedIsAskedTheSame_data()
    {
        QTest::addColumn<QString>("odkial");
        QTest::newRow("pasted") << QStringLiteral("schranka");
        QTest::newRow("dropped onto a device") << QStringLiteral("pustenie");
        QTest::newRow("a new device") << QStringLiteral("novy");
    }
    void aPicturePastedOrDroppedIsAskedTheSame()
    {
        QFETCH(QString, odkial);
        QTemporaryDir kde;
        TEditorNaObsahu e;
        TStrankaHry1& stranka = e.okno->StrankaHry1();
        QVERIFY(!e.Model().NastavPopisZariadenia(2, QStringLiteral("Biela krabica")));
        e.Model().UkonciPisanie();
        QString ponuknuty = QStringLiteral("<not asked>");
        OrezASPopisom(QStringLiteral("Zelený štvorec"), &ponuknuty);
        int riadok = 2;
        if (odkial == QStringLiteral("schranka")) {
            QImage zelena(64, 64, QImage::Format_RGB32);
            zelena.fill(QColor(0, 200, 0));
            QApplication::clipboard()->setImage(zelena);
            stranka.Zoznam().setCurrentIndex(stranka.Tabulka().index(2, 0));
            stranka.VlozObrazok();
        } else if (odkial == QStringLiteral("pustenie")) {
            TZoznamZariadeni& zoznam = stranka.Zoznam();
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(Fotka(kde))});
            const QPoint kam = zoznam.visualRect(stranka.Tabulka().index(2, TTabulkaZariadeni::StlpecNazov)).center();
            QDragEnterEvent vstup(kam, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(zoznam.viewport(), &vstup);
            QDropEvent pustenie(kam, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(zoznam.viewport(), &pustenie);
            QVERIFY(pustenie.isAccepted());
        } else {
            riadok = 5;
            stranka.ImportujZoSuboru(-1, Fotka(kde));
        }
        QTRY_COMPARE(e.Model().PopisZariadenia(riadok), QStringLiteral("Zelený štvorec"));
        QCOMPARE(ponuknuty, riadok == 2 ? QStringLiteral("Biela krabica") : QString());
        QCOMPARE(e.Model().ObrazokZariadenia(riadok).size(), QSize(128, 128));
    }

    // The crop dialog counts the description's characters as she types and
    // warns once it is longer than a pupil should listen to.
    void theCropDialogWarnsOfADescriptionTooLong_data()
    {
        QTest::addColumn<int>("znakov");
        QTest::addColumn<bool>("varuje");
        QTest::newRow("empty") << 0 << false;
        QTest::newRow("at the most") << NajdlhsiPopis << false;
        QTest::newRow("one more") << NajdlhsiPopis + 1 << true;
    }
    void theCropDialogWarnsOfADescriptionTooLong()
    {
        QFETCH(int, znakov);
        QFETCH(bool, varuje);
        QImage obraz(200, 100, QImage::Format_RGB32);
        obraz.fill(Qt::gray);
        TOrezanieObrazka dialog(obraz, {QSize(1, 1), QSize(128, 128), false});
        // Not asked: no field.
        QVERIFY(!dialog.findChild<QLineEdit*>(QStringLiteral("popis")));
        QVERIFY(!dialog.Popis());
        dialog.PytajPopis(QStringLiteral("Sivý"));
        auto* pole = dialog.findChild<QLineEdit*>(QStringLiteral("popis"));
        auto* dlzka = dialog.findChild<QLabel*>(QStringLiteral("dlzkaPopisu"));
        QVERIFY(pole && dlzka);
        pole->setText(QString(znakov, u'a'));
        QVERIFY2(dlzka->text().startsWith(QString::number(znakov) + u' '), qPrintable(dlzka->text()));
        QCOMPARE(dlzka->text().contains(QStringLiteral("pridlhý")), varuje);
        QCOMPARE(!dlzka->styleSheet().isEmpty(), varuje);
        // Blanks around are not kept.
        pole->setText(QStringLiteral("  Sivý  "));
        QCOMPARE(dialog.Popis(), std::optional<QString>(QStringLiteral("Sivý")));
    }

    // The rules' warning about a description is shown at every device
    // showing that picture (a copy of a device shows its picture), beside the
    // description and in the row's check, and nowhere else.
    void aDescriptionsFindingIsShownAtItsDevices_data()
    {
        QTest::addColumn<QString>("popis");
        QTest::addColumn<bool>("nalez");
        QTest::newRow("names the device") << QStringLiteral("Myš s dvoma tlačidlami") << true;
        QTest::newRow("too long") << QString(NajdlhsiPopis + 1, u'o') << true;
        QTest::newRow("right") << QStringLiteral("Sivý oblúk s kolieskom") << false;
    }
    void aDescriptionsFindingIsShownAtItsDevices()
    {
        QFETCH(QString, popis);
        QFETCH(bool, nalez);
        TEditorNaObsahu e;
        // The mouse's copy is row 1: the same picture.
        QVERIFY(std::holds_alternative<int>(e.Model().DuplikujZariadenie(0)));
        QVERIFY(!e.Model().PremenujZariadenie(1, QStringLiteral("Myška")));
        QVERIFY(!e.Model().NastavPopisZariadenia(0, popis));
        e.okno->Skontroluj();
        TTabulkaZariadeni& tabulka = e.okno->StrankaHry1().Tabulka();
        for (int r = 0; r < tabulka.rowCount(); ++r) {
            const bool tu = nalez && r <= 1;
            const QModelIndex bunka = tabulka.index(r, TTabulkaZariadeni::StlpecPopis);
            QCOMPARE(bunka.data(Qt::BackgroundRole).isValid(), tu);
            QCOMPARE(tabulka.index(r, TTabulkaZariadeni::StlpecKontrola).data().toString().isEmpty(), !tu);
            if (tu)
                QVERIFY2(bunka.data(Qt::ToolTipRole).toString().contains(popis.left(20)),
                         qPrintable(bunka.data(Qt::ToolTipRole).toString()));
        }
        // Its name for a screen reader says the device and the description.
        QCOMPARE(tabulka.index(0, TTabulkaZariadeni::StlpecPopis).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Myš: popis obrázka: %1").arg(popis));
        QCOMPARE(tabulka.index(2, TTabulkaZariadeni::StlpecPopis).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Monitor: obrázok nemá popis"));
    }

    // The list of findings goes to the description's field, the cursor in
    // it, by a click or Enter.
    void aDescriptionsFindingGoesToItsField_data()
    {
        QTest::addColumn<bool>("enterom");
        QTest::newRow("click") << false;
        QTest::newRow("Enter") << true;
    }
    void aDescriptionsFindingGoesToItsField()
    {
        QFETCH(bool, enterom);
        TEditorNaObsahu e;
        QVERIFY(!e.Model().NastavPopisZariadenia(3, QStringLiteral("Klávesnica s písmenami")));
        e.Model().UkonciPisanie();
        e.okno->Skontroluj();
        QTreeWidget& nalezy = e.okno->Nalezy().Zoznam();
        QTreeWidgetItem* polozka = nullptr;
        for (int i = 0; i < nalezy.topLevelItemCount(); ++i)
            if (nalezy.topLevelItem(i)->text(1).contains(QStringLiteral("Klávesnica s písmenami")))
                polozka = nalezy.topLevelItem(i);
        QVERIFY(polozka);
        // Told by its device, not by the picture's number.
        QCOMPARE(polozka->text(0), QStringLiteral("Zariadenie 4 „Klávesnica“, popis jeho obrázka"));
        if (enterom) {
            nalezy.setFocus();
            nalezy.setCurrentItem(polozka);
            QTest::keyClick(&nalezy, Qt::Key_Return);
        } else {
            QTest::mouseClick(nalezy.viewport(), Qt::LeftButton, {}, nalezy.visualItemRect(polozka).center());
        }
        TZoznamZariadeni& zoznam = e.okno->StrankaHry1().Zoznam();
        QCOMPARE(zoznam.currentIndex().row(), 3);
        QCOMPARE(zoznam.currentIndex().column(), int(TTabulkaZariadeni::StlpecPopis));
        QLineEdit* pole = PoleSFokusom();
        QVERIFY(pole);
        QCOMPARE(pole->accessibleName(), TDelegatPopisu::MenoPola());
        QCOMPARE(pole->text(), QStringLiteral("Klávesnica s písmenami"));
        // Mended there, the finding goes.
        pole->selectAll();
        Pis(pole, QStringLiteral("Doska s tlačidlami"));
        QTest::keyClick(pole, Qt::Key_Return);
        e.okno->Skontroluj();
        QVERIFY(e.okno->StrankaHry1().Tabulka().index(3, TTabulkaZariadeni::StlpecKontrola).data().toString().isEmpty());
    }

    // A description left of a picture no device shows any more (its device
    // deleted by hand) is never a new device's or a new picture's.
    void aNewPictureNeverTakesAnOldDescription_data()
    {
        QTest::addColumn<QString>("ako");
        QTest::newRow("a device added") << QStringLiteral("pridane");
        QTest::newRow("a picture imported for a new device") << QStringLiteral("novy");
        QTest::newRow("a picture imported for a device") << QStringLiteral("zariadenie");
    }
    void aNewPictureNeverTakesAnOldDescription()
    {
        QFETCH(QString, ako);
        TEditorNaObsahu e;
        // Pictures 6 and 9 described, no device showing them.
        e.priecinok.Zapis(QStringLiteral("popisy.txt"), "1 sivý oblúk\n6 dve tmavé skrinky\n9 červený oblúk\n");
        QVERIFY(e.okno->Otvor(e.Priecinok()));
        QCOMPARE(e.Model().PopisZariadenia(0), QStringLiteral("sivý oblúk"));
        QTemporaryDir kde;
        QString ponuknuty;
        int riadok = 5;
        if (ako == QStringLiteral("pridane")) {
            e.okno->StrankaHry1().PridajZariadenie();
        } else {
            OrezASPopisom(std::nullopt, &ponuknuty);
            riadok = ako == QStringLiteral("novy") ? 5 : 1;
            e.okno->StrankaHry1().ImportujZoSuboru(ako == QStringLiteral("novy") ? -1 : 1, Fotka(kde));
        }
        QCOMPARE(e.Model().PopisZariadenia(riadok), QString());
        for (const std::int32_t stary : {6, 9})
            QVERIFY(e.Model().Zariadenie(riadok).Obrazok != stary);
    }

private:
    QTemporaryDir domov_;
};

QTEST_MAIN(TstPopisyVEditore)
#include "tst_popisy_v_editore.moc"
