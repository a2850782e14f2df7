// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Game 2's page of the editor, in the window: the markers placed by clicks
// in their order, dragged and moved by keys; a connector's name and looks
// typed; devices added (by name or as game 1 has them), moved to another
// connector by keys, buttons and drag and drop, removed; each finding beside
// its place, and the list of findings going there.

#include "dialog_vlozenia.h"
#include "editor_okno.h"

#include "jazyk.h"
#include "orezanie_obrazka.h"
#include "plocha_znaciek.h"
#include "stranka_hry2.h"
#include "zoznam_nalezov.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

QString Fotka(const QTemporaryDir& kde)
{
    QImage obraz(QSize(880, 1000), QImage::Format_RGB32);
    obraz.fill(QColor(90, 90, 90));
    const QString subor = kde.filePath(QStringLiteral("pc.jpg"));
    if (!obraz.save(subor, "JPEG", 95))
        qFatal("cannot write a JPEG");
    return subor;
}

// The photo imported through the crop, taken as offered.
void ImportujFotku(TStrankaHry2& stranka, const QTemporaryDir& kde)
{
    PriModalnom([](QWidget* dialog) {
        QVERIFY2(qobject_cast<TOrezanieObrazka*>(dialog), dialog->metaObject()->className());
        static_cast<QDialog*>(dialog)->accept();
    });
    stranka.ImportujFotku(Fotka(kde));
}

void Mys(QWidget& w, QEvent::Type typ, QPointF kde, Qt::MouseButtons tlacidla)
{
    QMouseEvent udalost(typ, kde, w.mapToGlobal(kde), typ == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                        tlacidla, Qt::NoModifier);
    QApplication::sendEvent(&w, &udalost);
}

bool Blizko(const std::optional<QPointF>& a, QPointF b)
{
    return a && QLineF(*a, b).length() < 1.5;
}

}  // namespace

class TstStrankaHry2 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { PouziJazyk(TJazyk::Slovencina); }

    // A click places the next marker where the connector is: 1 first, then
    // 2 ... each one step; with all six placed a click moves the chosen one.
    void clicksPlaceTheMarkersInOrder()
    {
        TEditorNaObsahu e;
        TStrankaHry2& stranka = e.okno->StrankaHry2();
        e.okno->Stranky().setCurrentWidget(&stranka);
        TPlochaZnaciek& plocha = stranka.Plocha();
        QSignalSpy spravy(&stranka, &TStrankaHry2::Sprava);
        const int predFotkou = e.Model().Zasobnik().count();
        QTest::mouseClick(&plocha, Qt::LeftButton, {}, plocha.NaPlochu(QPointF(100, 100)).toPoint());
        QCOMPARE(e.Model().Zasobnik().count(), predFotkou);
        QVERIFY(!spravy.isEmpty());

        QTemporaryDir kde;
        ImportujFotku(stranka, kde);
        QVERIFY(!e.Model().Obrazok(EObrazok::PcFoto).Obrazok.isNull());
        QCOMPARE(e.Model().Obrazok(EObrazok::PcFoto).Obrazok.size(), RozmerObrazka(EObrazok::Pc));
        QCOMPARE(e.okno->focusWidget(), &plocha);

        std::vector<QPointF> miesta;
        for (int i = 0; i < 6; ++i)
            miesta.emplace_back(380 - 30 * i, 50 + 80 * i);
        for (std::size_t i = 0; i < miesta.size(); ++i) {
            QCOMPARE(plocha.DalsiaZnacka(), std::optional(static_cast<int>(i + 1)));
            const int krokov = e.Model().Zasobnik().count();
            // Where the click lands, in the widget's whole pixels.
            const QPoint klik = plocha.NaPlochu(miesta[i]).toPoint();
            QTest::mouseClick(&plocha, Qt::LeftButton, {}, klik);
            QCOMPARE(e.Model().Zasobnik().count(), krokov + 1);
            QVERIFY(Blizko(e.Model().ZnackyPc()[i], plocha.NaObrazok(klik)));
        }
        QVERIFY(!plocha.DalsiaZnacka());
        QVERIFY(plocha.accessibleDescription().contains(QStringLiteral("1, 2, 3, 4, 5, 6")));
        const QPoint inde = plocha.NaPlochu(QPointF(300, 450)).toPoint();
        QTest::mouseClick(&plocha, Qt::LeftButton, {}, inde);
        QVERIFY(Blizko(e.Model().ZnackyPc()[5], plocha.NaObrazok(inde)));
        QVERIFY(Blizko(e.Model().ZnackyPc()[0], plocha.NaObrazok(plocha.NaPlochu(miesta[0]).toPoint())));
    }

    // A marker dragged by its dot goes where it is let go, as one step.
    void aDraggedMarkerMoves()
    {
        TEditorNaObsahu e;
        TStrankaHry2& stranka = e.okno->StrankaHry2();
        e.okno->Stranky().setCurrentWidget(&stranka);
        QTemporaryDir kde;
        ImportujFotku(stranka, kde);
        TPlochaZnaciek& plocha = stranka.Plocha();
        QVERIFY(e.Model().PolozZnacku(1, QPointF(100, 100)));
        QVERIFY(e.Model().PolozZnacku(2, QPointF(300, 300)));
        const int krokov = e.Model().Zasobnik().count();
        const QPointF z = plocha.NaPlochu(QPointF(300, 300));
        const QPointF na = plocha.NaPlochu(QPointF(250, 400));
        Mys(plocha, QEvent::MouseButtonPress, z, Qt::LeftButton);
        Mys(plocha, QEvent::MouseMove, (z + na) / 2, Qt::LeftButton);
        Mys(plocha, QEvent::MouseMove, na, Qt::LeftButton);
        Mys(plocha, QEvent::MouseButtonRelease, na, Qt::NoButton);
        QCOMPARE(e.Model().Zasobnik().count(), krokov + 1);
        QVERIFY(Blizko(e.Model().ZnackyPc()[1], plocha.NaObrazok(na)));
        QVERIFY(Blizko(e.Model().ZnackyPc()[0], QPointF(100, 100)));
        // A press on a marker let go where it was is no step.
        const QPointF jedna = plocha.NaPlochu(QPointF(100, 100));
        Mys(plocha, QEvent::MouseButtonPress, jedna, Qt::LeftButton);
        Mys(plocha, QEvent::MouseButtonRelease, jedna, Qt::NoButton);
        QCOMPARE(e.Model().Zasobnik().count(), krokov + 1);
        QCOMPARE(plocha.Vybrana(), 1);
    }

    // By keys: a number chooses the marker, Enter places it in the middle,
    // the arrows move it (Shift ten times as far), the run one step.
    void keysChooseAndMoveAMarker()
    {
        TEditorNaObsahu e;
        TStrankaHry2& stranka = e.okno->StrankaHry2();
        e.okno->Stranky().setCurrentWidget(&stranka);
        QTemporaryDir kde;
        ImportujFotku(stranka, kde);
        TPlochaZnaciek& plocha = stranka.Plocha();
        plocha.setFocus();
        QTest::keyClick(&plocha, Qt::Key_3);
        QCOMPARE(plocha.Vybrana(), 3);
        QTest::keyClick(&plocha, Qt::Key_Return);
        const QPointF stred(220, 250);
        QVERIFY(Blizko(e.Model().ZnackyPc()[2], stred));
        const int krokov = e.Model().Zasobnik().count();
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(&plocha, Qt::Key_Right);
        QTest::keyClick(&plocha, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(&plocha, Qt::Key_Up);
        QCOMPARE(e.Model().Zasobnik().count(), krokov + 1);
        QVERIFY(Blizko(e.Model().ZnackyPc()[2], stred + QPointF(4, 9)));
        e.Model().Zasobnik().undo();
        QVERIFY(Blizko(e.Model().ZnackyPc()[2], stred));
    }

    // A connector's name typed is one step, its looks go to popisy.txt;
    // undo shows the name as it was.
    void connectorNameAndLooksAreTyped()
    {
        TEditorNaObsahu e;
        TStrankaHry2& stranka = e.okno->StrankaHry2();
        e.okno->Stranky().setCurrentWidget(&stranka);
        QLineEdit& meno = stranka.Panel(2).Meno();
        QCOMPARE(meno.text(), QStringLiteral("HDMI"));
        const int krokov = e.Model().Zasobnik().count();
        meno.setFocus();
        meno.end(false);
        QTest::keyClicks(&meno, QStringLiteral(" port"));
        QCOMPARE(e.Model().MenoKonektora(2), QStringLiteral("HDMI port"));
        QCOMPARE(e.Model().Zasobnik().count(), krokov + 1);
        e.Model().Zasobnik().undo();
        QCOMPARE(meno.text(), QStringLiteral("HDMI"));

        QLineEdit& popis = stranka.Panel(5).Popis();
        popis.setFocus();
        // Slovak letters as an input method gives them.
        popis.insert(QStringLiteral("zelený krúžok"));
        QCOMPARE(e.Model().PopisKonektora(5), QStringLiteral("zelený krúžok"));
    }

    // A device added by its name, or chosen among game 1's; the box
    // empties for the next one.
    void devicesAreAddedByNameOrFromGame1()
    {
        TEditorNaObsahu e;
        TStrankaHry2& stranka = e.okno->StrankaHry2();
        e.okno->Stranky().setCurrentWidget(&stranka);
        TPanelKonektora& panel = stranka.Panel(4);
        QComboBox& nove = panel.Nove();
        QStringList volby;
        for (int i = 0; i < nove.count(); ++i)
            volby << nove.itemText(i);
        QCOMPARE(volby.size(), 5);
        QVERIFY(volby.contains(QStringLiteral("Tlačiareň")));
        nove.setCurrentIndex(static_cast<int>(volby.indexOf(QStringLiteral("Tlačiareň"))));
        panel.findChild<QPushButton*>(QStringLiteral("pridat"))->click();
        nove.setFocus();
        QTest::keyClicks(&nove, QStringLiteral("Modem"));
        QTest::keyClick(&nove, Qt::Key_Return);
        QCOMPARE(e.Model().ZariadeniaKonektora(4),
                 QStringList({QStringLiteral("Reproduktory"), QStringLiteral("Tlačiareň"), QStringLiteral("Modem")}));
        QCOMPARE(panel.Zoznam().count(), 3);
        QCOMPARE(nove.currentText(), QString());
        // Nothing typed: told, nothing added.
        QSignalSpy spravy(&stranka, &TStrankaHry2::Sprava);
        const int krokov = e.Model().Zasobnik().count();
        panel.Pridaj();
        QCOMPARE(e.Model().Zasobnik().count(), krokov);
        QCOMPARE(spravy.size(), 1);
        stranka.PridajDoSkupiny(6, {QStringLiteral("Slúchadlá"), QStringLiteral("Mikrofón")});
        QCOMPARE(e.Model().Zasobnik().count(), krokov + 1);
        QCOMPARE(stranka.Panel(6).Zoznam().count(), 2);
    }

    // Moved by Ctrl+number and Alt+arrows (the focus goes with the device),
    // by the buttons, by drag and drop; removed by Delete.
    void devicesMoveBetweenConnectors()
    {
        TEditorNaObsahu e;
        TStrankaHry2& stranka = e.okno->StrankaHry2();
        e.okno->Stranky().setCurrentWidget(&stranka);
        TModelEditora& m = e.Model();
        TZoznamSkupiny& prvy = stranka.Panel(1).Zoznam();
        prvy.setFocus();
        prvy.setCurrentRow(0);
        QTest::keyClick(&prvy, Qt::Key_3, Qt::ControlModifier);
        QCOMPARE(m.ZariadeniaKonektora(1), QStringList({QStringLiteral("Klávesnica")}));
        QCOMPARE(m.ZariadeniaKonektora(3).last(), QStringLiteral("Myš"));
        TZoznamSkupiny& treti = stranka.Panel(3).Zoznam();
        QCOMPARE(QApplication::focusWidget(), &treti);
        QCOMPARE(treti.currentItem()->text(), QStringLiteral("Myš"));
        QTest::keyClick(&treti, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(m.ZariadeniaKonektora(2), QStringList({QStringLiteral("Monitor"), QStringLiteral("Myš")}));
        TZoznamSkupiny& druhy = stranka.Panel(2).Zoznam();
        QCOMPARE(QApplication::focusWidget(), &druhy);
        QTest::keyClick(&druhy, Qt::Key_Delete);
        QCOMPARE(m.ZariadeniaKonektora(2), QStringList({QStringLiteral("Monitor")}));

        druhy.setCurrentRow(0);
        stranka.Panel(2).findChild<QPushButton*>(QStringLiteral("vpravo"))->click();
        QCOMPARE(m.ZariadeniaKonektora(3).last(), QStringLiteral("Monitor"));
        QVERIFY(m.ZariadeniaKonektora(2).isEmpty());

        // Dragged from connector 3's list onto connector 5's.
        treti.setCurrentRow(0);
        const QString tahany = treti.currentItem()->text();
        std::unique_ptr<QMimeData> data(treti.model()->mimeData({treti.currentIndex()}));
        QVERIFY(data);
        TZoznamSkupiny& piaty = stranka.Panel(5).Zoznam();
        piaty.model()->dropMimeData(data.get(), Qt::MoveAction, -1, 0, QModelIndex());
        QCOMPARE(m.ZariadeniaKonektora(5), QStringList({tahany}));
        QVERIFY(!m.ZariadeniaKonektora(3).contains(tahany));
        // Lines of text dropped in: a device each.
        QMimeData text;
        text.setText(QStringLiteral("Fotoaparát\n\n  Kamera \n"));
        piaty.model()->dropMimeData(&text, Qt::CopyAction, -1, 0, QModelIndex());
        QCOMPARE(m.ZariadeniaKonektora(5),
                 QStringList({tahany, QStringLiteral("Fotoaparát"), QStringLiteral("Kamera")}));
        QCOMPARE(piaty.count(), 3);
    }

    // Lines pasted into a connector's list are shown cleaned first and added
    // as one step; a cancelled preview adds nothing. Dropped lines are
    // cleaned the same way.
    void pastedLinesAreCleanedAndAddedAsOneStep()
    {
        TEditorNaObsahu e;
        TStrankaHry2& stranka = e.okno->StrankaHry2();
        e.okno->Stranky().setCurrentWidget(&stranka);
        TModelEditora& m = e.Model();
        TZoznamSkupiny& piaty = stranka.Panel(5).Zoznam();
        piaty.setFocus();
        const QStringList povodne = m.ZariadeniaKonektora(5);
        const int krokov = m.Zasobnik().count();

        QApplication::clipboard()->setText(QStringLiteral("USB\tkľúč\r\n\u200BSkener\r\n\r\n Tlačiareň\u00A0\r\n"));
        QStringList videne;
        PriModalnom([&](QWidget* okno) {
            auto* dialog = qobject_cast<TDialogVlozenia*>(okno);
            QVERIFY2(dialog, okno->metaObject()->className());
            videne = dialog->Mena();
            // Nothing is added while the teacher looks.
            QCOMPARE(m.ZariadeniaKonektora(5), povodne);
            QTest::mouseClick(&dialog->Pridat(), Qt::LeftButton);
        });
        QTest::keyClick(&piaty, Qt::Key_V, Qt::ControlModifier);
        const QStringList pridane{QStringLiteral("USB kľúč"), QStringLiteral("Skener"), QStringLiteral("Tlačiareň")};
        QCOMPARE(videne, pridane);
        QCOMPARE(m.ZariadeniaKonektora(5), povodne + pridane);
        QCOMPARE(m.Zasobnik().count(), krokov + 1);
        m.Zasobnik().undo();
        QCOMPARE(m.ZariadeniaKonektora(5), povodne);

        PriModalnom([](QWidget* okno) { static_cast<QDialog*>(okno)->reject(); });
        QTest::keyClick(&piaty, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m.ZariadeniaKonektora(5), povodne);

        QMimeData text;
        text.setText(QStringLiteral("\u200BKamera\u00A0\n\uFEFF\n"));
        piaty.model()->dropMimeData(&text, Qt::CopyAction, -1, 0, QModelIndex());
        QCOMPARE(m.ZariadeniaKonektora(5), povodne + QStringList{QStringLiteral("Kamera")});
    }

    void findingsShowAndAreGoneTo_data()
    {
        QTest::addColumn<QString>("subor");
        QTest::addColumn<QString>("obsah");
        QTest::addColumn<int>("co");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<int>("riadok");  // the current row of a list; -1 for none
        QTest::newRow("connector without a name")
            << "hra2.txt" << "1 USB\n2 \n3 VGA\n4 Sieť\n5 Zvuk\n6 Mikrofón" << int(ECoho::Konektor) << "konektor2"
            << "meno" << -1;
        QTest::newRow("two connectors of one name")
            << "hra2.txt" << "1 USB\n2 HDMI\n3 VGA\n4 USB\n5 Zvuk\n6 Mikrofón" << int(ECoho::Konektor) << "konektor4"
            << "meno" << -1;
        QTest::newRow("device of blanks") << "hra3.txt" << "1\nMyš\nKlávesnica\n;\n2\nMonitor\n;\n3\nTlačiareň\n  \n"
                                          << int(ECoho::ZariadenieHry2) << "konektor3" << "zariadenia3" << 1;
        QTest::newRow("group of no connector")
            << "hra3.txt" << "1\nMyš\nKlávesnica\n;\n2\nMonitor\n;\n3\nTlačiareň\nSkener\n;\n9\nTablet\n"
            << int(ECoho::SkupinaHry2) << "konektor0" << "zariadenia0" << 0;
        QTest::newRow("looks that name the connector")
            << "popisy.txt" << ";\n1 USB konektor\n" << int(ECoho::PopisKonektora) << "konektor1" << "popis" << -1;
        QTest::newRow("too few connectors") << "hra2.txt" << "1 USB\n2 HDMI\n" << int(ECoho::Subor) << "konektor1"
                                            << "meno" << -1;
    }

    // A finding shows beside its place on the page, and the list of
    // findings goes to that place: this page, the focus there.
    void findingsShowAndAreGoneTo()
    {
        QFETCH(QString, subor);
        QFETCH(QString, obsah);
        QFETCH(int, co);
        QFETCH(QString, panel);
        QFETCH(QString, pole);
        QFETCH(int, riadok);
        TEditorNaObsahu e;
        e.priecinok.Zapis(subor, obsah.toStdString());
        QVERIFY(e.okno->Otvor(e.Priecinok()));
        e.okno->Skontroluj();
        const TKontrolaEditora& k = *e.okno->Kontrola();
        const auto najdeny = std::find_if(k.Nalezy.begin(), k.Nalezy.end(),
                                          [co](const TNalezEditora& n) { return int(n.Miesto.Co) == co; });
        QVERIFY(najdeny != k.Nalezy.end());
        TStrankaHry2& stranka = e.okno->StrankaHry2();
        auto* p = stranka.findChild<TPanelKonektora*>(panel);
        QVERIFY(p);
        e.okno->Stranky().setCurrentIndex(0);
        e.okno->ChodNa(najdeny->Miesto);
        QCOMPARE(e.okno->Stranky().currentWidget(), &stranka);
        QWidget* fokus = QApplication::focusWidget();
        QVERIFY(fokus);
        QCOMPARE(fokus->objectName(), pole);
        QVERIFY(p->isAncestorOf(fokus));
        if (riadok >= 0)
            QCOMPARE(static_cast<QListWidget*>(fokus)->currentRow(), riadok);
        // There, beside its place, in words; a whole file's on top of the page, with
        // which file it is.
        const bool celySubor = najdeny->Miesto.Co == ECoho::Subor;
        const QString text = celySubor ? TZoznamNalezov::Miesto(e.Model(), najdeny->Miesto) + QStringLiteral(": ") +
                                         najdeny->Text
                                   : najdeny->Text;
        bool ukazany = false;
        const QWidget* kde = celySubor ? static_cast<QWidget*>(&stranka) : static_cast<QWidget*>(p);
        for (const QLabel* l : kde->findChildren<QLabel*>())
            ukazany = ukazany || (!l->isHidden() && l->text().contains(text));
        QVERIFY2(ukazany, qPrintable(text));
    }

    // A device's finding is on its row too, told to a screen reader.
    void aDevicesFindingIsOnItsRow()
    {
        TObsahPriecinka o;
        o.hra3 = "1\nMyš\n Klávesnica\n;\n2\nMonitor\n;\n3\nTlačiareň\nSkener\n;\n4\nReproduktory\n";
        TEditorNaObsahu e(o);
        e.okno->Stranky().setCurrentWidget(&e.okno->StrankaHry2());
        const QListWidgetItem* riadok = e.okno->StrankaHry2().Panel(1).Zoznam().item(1);
        QVERIFY(!riadok->data(Qt::AccessibleDescriptionRole).toString().isEmpty());
        QVERIFY(riadok->background().color().isValid());
        QVERIFY(e.okno->StrankaHry2().Panel(1).Zoznam().item(0)->data(Qt::AccessibleDescriptionRole).toString().isEmpty());
    }

    // Every control a teacher reaches by Tab is named for a screen reader.
    void everyControlIsNamed()
    {
        TEditorNaObsahu e;
        TStrankaHry2& stranka = e.okno->StrankaHry2();
        e.okno->Stranky().setCurrentWidget(&stranka);
        int pocet = 0;
        for (QWidget* w : stranka.findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&stranka) || w->focusPolicy() == Qt::NoFocus || !w->isEnabled() ||
                qobject_cast<QLineEdit*>(w->parentWidget()) || qobject_cast<QComboBox*>(w->parentWidget()))
                continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            QVERIFY(a);
            QVERIFY2(!a->text(QAccessible::Name).isEmpty(),
                     qPrintable(w->objectName() + u' ' + QString::fromLatin1(w->metaObject()->className())));
            ++pocet;
        }
        QVERIFY(pocet > 6 * 6);
    }
};

QTEST_MAIN(TstStrankaHry2)
#include "tst_stranka_hry2.moc"
