// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The content editor for every teacher: the window whole on a laptop's
// screen at 150 %, every control of every dialog named for a screen reader,
// every control of a page reached by Tab, a picture of any image type taken
// from a drop or the clipboard, and a picture's web address alone told what
// to do instead.

#include "editor_okno.h"

#include "dialog_priecinka.h"
#include "jazyk.h"
#include "obnova.h"
#include "orezanie_obrazka.h"
#include "skuska_hry.h"
#include "stranka_hry1.h"
#include "stranka_obrazkov.h"
#include "tabulka_zariadeni.h"
#include "zoznam_nalezov.h"
#include "zoznam_zariadeni.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QBuffer>
#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoStack>
#include <QUrl>

namespace {

// The controls of `okno` a teacher reaches by Tab, and its buttons, that have
// no name for a screen reader.
QStringList BezMena(QWidget& okno)
{
    QStringList bezMena;
    for (QWidget* w : okno.findChildren<QWidget*>()) {
        const bool dosiahnutelny = (w->focusPolicy() & Qt::TabFocus) || qobject_cast<QAbstractButton*>(w);
        if (!w->isVisibleTo(&okno) || !dosiahnutelny || qobject_cast<QScrollBar*>(w))
            continue;
        QAccessibleInterface* rozhranie = QAccessible::queryAccessibleInterface(w);
        if (!rozhranie || rozhranie->text(QAccessible::Name).trimmed().isEmpty())
            bezMena << QStringLiteral("%1 %2").arg(w->metaObject()->className(), w->objectName());
    }
    return bezMena;
}

// The bytes of a 40 x 30 green picture in `format` ("BMP", "JPEG" ...).
QByteArray Bajty(const char* format)
{
    QImage obraz(40, 30, QImage::Format_RGB32);
    obraz.fill(QColor(0, 160, 0));
    QByteArray bajty;
    QBuffer buffer(&bajty);
    buffer.open(QIODevice::WriteOnly);
    if (!obraz.save(&buffer, format))
        qFatal("cannot write %s", format);
    return bajty;
}

void Pusti(QWidget* kam, QPoint bod, QMimeData* data)
{
    QDragEnterEvent vstup(bod, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(kam, &vstup);
    QVERIFY(vstup.isAccepted());
    QDropEvent pustenie(bod, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(kam, &pustenie);
    QVERIFY(pustenie.isAccepted());
}

}  // namespace

class TstEditorPreKazdeho : public QObject {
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

    // The window opens whole on its screen, its status bar and the list of
    // findings in sight, on every page. Run on a test screen of 1280 x 1024
    // and on one of a laptop with a full HD screen at 150 % (1280 x 720, its
    // task bar taken).
    void theWindowFitsItsScreen()
    {
        TEditorNaObsahu e;
        const QRect miesto = e.okno->screen()->availableGeometry();
        QVERIFY2(miesto.contains(e.okno->frameGeometry()),
                 qPrintable(QStringLiteral("%1 x %2 on %3 x %4")
                                .arg(e.okno->frameGeometry().width())
                                .arg(e.okno->frameGeometry().height())
                                .arg(miesto.width())
                                .arg(miesto.height())));
        for (int i = 0; i < e.okno->Stranky().count(); ++i) {
            e.okno->Stranky().setCurrentIndex(i);
            QApplication::processEvents();
            const QSize najmensie = e.okno->minimumSizeHint();
            QVERIFY2(najmensie.width() <= miesto.width() && najmensie.height() <= miesto.height(),
                     qPrintable(QStringLiteral("page %1 needs %2 x %3")
                                    .arg(e.okno->Stranky().tabText(i))
                                    .arg(najmensie.width())
                                    .arg(najmensie.height())));
            QVERIFY(e.okno->statusBar()->isVisible());
        }
    }

    // In a window too narrow for the tool bar, the button showing the tools
    // that do not fit is named too.
    void aNarrowWindowNamesEveryControl()
    {
        TEditorNaObsahu e;
        e.okno->resize(560, 520);
        QApplication::processEvents();
        auto* viac = e.okno->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY(viac);
        QTRY_VERIFY(viac->isVisible());
        const QStringList bezMena = BezMena(*e.okno);
        QVERIFY2(bezMena.isEmpty(), qPrintable(bezMena.join(QStringLiteral(", "))));
    }

    // The dialogs' every control has a name a screen reader says.
    void everyDialogNamesItsControls()
    {
        TEditorNaObsahu e;
        QImage fotka(300, 200, QImage::Format_RGB32);
        fotka.fill(Qt::gray);
        TOrezanieObrazka orezanie(fotka, {QSize(1, 1), QSize(128, 128), false}, e.okno.get());
        orezanie.PytajPopis(QString());
        TOrezanieObrazka logo(fotka, {QSize(800, 500), QSize(800, 500), true}, e.okno.get());
        TVyberSkusky vyber(e.Model(), {0}, e.okno.get());
        TDialogPriecinka novy(TDialogPriecinka::EUcel::NovyObsah, e.Priecinok(), e.okno.get());
        TDialogPriecinka ako(TDialogPriecinka::EUcel::UlozitAko, e.Priecinok(), e.okno.get());
        for (QDialog* dialog : std::initializer_list<QDialog*>{&orezanie, &logo, &vyber, &novy, &ako}) {
            dialog->show();
            QApplication::processEvents();
            const QStringList bezMena = BezMena(*dialog);
            QVERIFY2(bezMena.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(dialog->windowTitle(),
                                                                               bezMena.join(QStringLiteral(", ")))));
            dialog->hide();
        }
    }

    // Tab goes round every control of a page and of the list under it, none
    // left out: the keys reach whatever the mouse does.
    void tabReachesEveryControlOfAPage_data()
    {
        QTest::addColumn<int>("stranka");
        QTest::newRow("game 1") << 0;
        QTest::newRow("pictures") << 1;
    }
    void tabReachesEveryControlOfAPage()
    {
        QFETCH(int, stranka);
        TEditorNaObsahu e;
        e.okno->Stranky().setCurrentIndex(stranka);
        QTabWidget* stranky = &e.okno->Stranky();
        QApplication::processEvents();
        stranky->setFocus(Qt::TabFocusReason);
        QSet<QWidget*> navstivene;
        for (int i = 0; i < 200 && QApplication::focusWidget(); ++i) {
            QWidget* fokus = QApplication::focusWidget();
            if (navstivene.contains(fokus))
                break;
            navstivene.insert(fokus);
            QTest::keyClick(fokus, Qt::Key_Tab);
        }
        // The page's controls and the list's, at the least.
        QVERIFY2(navstivene.size() >= 5, qPrintable(QString::number(navstivene.size())));
        QStringList vynechane;
        for (QWidget* w : e.okno->findChildren<QWidget*>()) {
            const bool naStranke = stranky->currentWidget()->isAncestorOf(w) || e.okno->Nalezy().isAncestorOf(w);
            if (naStranke && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
                !qobject_cast<QScrollBar*>(w) && !navstivene.contains(w) && !w->focusProxy())
                vynechane << QStringLiteral("%1 %2 \"%3\"")
                                 .arg(w->metaObject()->className(), w->objectName(), w->accessibleName());
        }
        QVERIFY2(vynechane.isEmpty(), qPrintable(vynechane.join(QStringLiteral(", "))));
    }

    // A picture dropped or pasted as the bytes of any image type (some
    // programs call a BMP image/x-ms-bmp, a JPEG image/jpg) becomes the
    // device's picture.
    void aPictureOfAnyImageTypeIsTaken_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QByteArray>("bajty");
        QTest::addColumn<bool>("vlozeny");
        QTest::newRow("image/x-ms-bmp dropped") << QStringLiteral("image/x-ms-bmp") << Bajty("BMP") << false;
        QTest::newRow("image/jpg dropped") << QStringLiteral("image/jpg") << Bajty("JPEG") << false;
        QTest::newRow("image/x-ms-bmp pasted") << QStringLiteral("image/x-ms-bmp") << Bajty("BMP") << true;
    }
    void aPictureOfAnyImageTypeIsTaken()
    {
        QFETCH(QString, typ);
        QFETCH(QByteArray, bajty);
        QFETCH(bool, vlozeny);
        TEditorNaObsahu e;
        TStrankaHry1& stranka = e.okno->StrankaHry1();
        const QImage povodny = e.Model().ObrazokZariadenia(1);
        PriModalnom([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
        auto data = std::make_unique<QMimeData>();
        data->setData(typ, bajty);
        if (vlozeny) {
            QApplication::clipboard()->setMimeData(data.release());
            stranka.Zoznam().setCurrentIndex(stranka.Tabulka().index(1, 0));
            stranka.VlozObrazok();
        } else {
            TZoznamZariadeni& zoznam = stranka.Zoznam();
            Pusti(zoznam.viewport(),
                  zoznam.visualRect(stranka.Tabulka().index(1, TTabulkaZariadeni::StlpecNazov)).center(), data.get());
        }
        QTRY_VERIFY(e.Model().ObrazokZariadenia(1) != povodny);
        QCOMPARE(e.Model().ObrazokZariadenia(1).size(), QSize(128, 128));
        QCOMPARE(e.Model().ObrazokZariadenia(1).pixelColor(64, 64).green() > 120, true);
    }

    // Some browsers drag only a picture's address; copying its address
    // gives only that too. The editor does not fetch it: it tells her how to
    // bring the picture, and nothing changes.
    void aPicturesWebAddressAloneIsToldWhatToDo_data()
    {
        QTest::addColumn<QString>("kam");
        QTest::newRow("dropped onto a device") << QStringLiteral("zariadenie");
        QTest::newRow("pasted to a device") << QStringLiteral("schranka");
        QTest::newRow("dropped onto the title picture") << QStringLiteral("logo");
        QTest::newRow("pasted to the title picture") << QStringLiteral("schranka loga");
    }
    void aPicturesWebAddressAloneIsToldWhatToDo()
    {
        QFETCH(QString, kam);
        TEditorNaObsahu e;
        TStrankaHry1& stranka = e.okno->StrankaHry1();
        const int krokov = e.Model().Zasobnik().count();
        auto data = std::make_unique<QMimeData>();
        data->setUrls({QUrl(QStringLiteral("https://example.org/obrazky/mys.png"))});
        data->setText(QStringLiteral("https://example.org/obrazky/mys.png"));
        TPolickoObrazka* logo = e.okno->StrankaObrazkov().Policko(EObrazok::Logo);
        if (kam == QStringLiteral("zariadenie")) {
            TZoznamZariadeni& zoznam = stranka.Zoznam();
            Pusti(zoznam.viewport(),
                  zoznam.visualRect(stranka.Tabulka().index(1, TTabulkaZariadeni::StlpecNazov)).center(), data.get());
        } else if (kam == QStringLiteral("logo")) {
            e.okno->Stranky().setCurrentWidget(&e.okno->StrankaObrazkov());
            Pusti(logo, logo->rect().center(), data.get());
        } else {
            QApplication::clipboard()->setMimeData(data.release());
            if (kam == QStringLiteral("schranka"))
                stranka.VlozObrazok();
            else
                logo->Vloz();
        }
        QTRY_VERIFY2(e.okno->statusBar()->currentMessage().contains(QStringLiteral("Kopírovať obrázok")),
                     qPrintable(e.okno->statusBar()->currentMessage()));
        QCOMPARE(e.Model().Zasobnik().count(), krokov);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The box offering a crash's unsaved work says when, in the language of
    // the window, whatever the system's is.
    void theRecoveryBoxSaysItsDateInTheWindowsLanguage()
    {
        TDocasnyObsah priecinok;
        ZapisObsah(priecinok, {});
        const QString cesta = QString::fromStdString(priecinok.Priecinok().string());
        const TObsahNaUpravu ulozene = NacitajNaUpravu(cesta);
        TObsahNaUpravu neulozene = ulozene;
        neulozene.Zariadenia.Polozky[0].Zaznam->Nazov = " Myška";
        ZapisObnovu(cesta, neulozene, ulozene);
        const QString dnes = QLocale(QLocale::Slovak, QLocale::Slovakia).toString(QDate::currentDate(), QLocale::ShortFormat);
        QString text;
        PriModalnom([&text](QWidget* dialog) {
            text = static_cast<QMessageBox*>(dialog)->text();
            Stlac(dialog, QStringLiteral("Zahodiť"));
        });
        TOknoEditora okno;
        okno.show();
        QVERIFY(okno.Otvor(cesta));
        QVERIFY2(text.contains(dnes), qPrintable(text + QStringLiteral(" / ") + dnes));
        okno.Model().Zatvor();
    }

    // The dialogs choosing a folder or a picture's file speak Slovak, their
    // cancel button too (Qt's translation lacks it).
    void theFileDialogsSayCancelInSlovak_data()
    {
        QTest::addColumn<QString>("ktory");
        QTest::newRow("open content") << QStringLiteral("otvorit");
        QTest::newRow("import a picture") << QStringLiteral("obrazok");
        QTest::newRow("a new content's folder") << QStringLiteral("novy");
    }
    void theFileDialogsSayCancelInSlovak()
    {
        QFETCH(QString, ktory);
        TEditorNaObsahu e;
        QStringList tlacidla;
        bool suborovy = false;
        const auto odpovedz = [&tlacidla, &suborovy](QWidget* dialog) {
            suborovy = qobject_cast<QFileDialog*>(dialog) != nullptr;
            tlacidla = TextyTlacidiel(dialog);
            static_cast<QDialog*>(dialog)->reject();
        };
        if (ktory == QStringLiteral("novy")) {
            TDialogPriecinka novy(TDialogPriecinka::EUcel::NovyObsah, e.Priecinok(), e.okno.get());
            novy.show();
            PriModalnom(odpovedz);
            auto* vybrat = novy.findChild<QPushButton*>(QStringLiteral("vybrat"));
            QVERIFY(vybrat);
            vybrat->click();
        } else {
            PriModalnom(odpovedz);
            if (ktory == QStringLiteral("otvorit"))
                e.okno->OtvorObsah();
            else
                e.okno->StrankaHry1().ImportujObrazok();
        }
        QVERIFY(suborovy);
        QVERIFY2(tlacidla.contains(QStringLiteral("Zrušiť")), qPrintable(tlacidla.join(u',')));
        QVERIFY2(!tlacidla.contains(QStringLiteral("Cancel")), qPrintable(tlacidla.join(u',')));
    }

private:
    QTemporaryDir domov_;
};

QTEST_MAIN(TstEditorPreKazdeho)
#include "tst_editor_pre_kazdeho.moc"
