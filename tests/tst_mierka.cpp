// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window at every size: its layout scaled as a whole, the pointer and a
// finger mapped back to surface pixels, full screen, and where it opens.
// Runs on an offscreen screen of 1280 x 1024 whose windows have a frame.

#include "unit1.h"

#include "hvstup.h"
#include "image1.h"
#include "karticka.h"
#include "okno.h"
#include "picture.h"
#include "platno.h"
#include "rozlozenie_okna.h"
#include "radiogroup.h"
#include "umiestnenie_okna.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include <cmath>
#include <memory>

using namespace farby;
using namespace rozlozenie;

namespace {

constexpr int Seed = 1414;

// Game 1 with pictures of their own colours; game 2 as usual.
TObsahPriecinka Obsah()
{
    TObsahPriecinka o;
    o.logo = QSize(100, 60);
    o.pc = QSize(300, 200);
    return o;
}

// Where a rectangle of the 990 x 605 layout belongs in a client area of
// `velkost`: scaled by the smaller ratio, centred.
QRectF Ocakavane(QRect navrh, QSize velkost)
{
    return VOkne(navrh, velkost);
}

bool Blizko(QRect skutocne, QRectF ocakavane)
{
    return std::abs(skutocne.left() - ocakavane.left()) <= 1 && std::abs(skutocne.top() - ocakavane.top()) <= 1 &&
           std::abs(skutocne.width() - ocakavane.width()) <= 1.5 &&
           std::abs(skutocne.height() - ocakavane.height()) <= 1.5;
}

QString Text(QRectF r)
{
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A point of the surface where the control shows it now: the middle of the
// surface pixel.
QPoint NaOvladaci(const TForm1& f, QPoint naPloche)
{
    const double m = Ov(f).Image1->width() / 800.0;
    return {int(std::floor((naPloche.x() + 0.5) * m)), int(std::floor((naPloche.y() + 0.5) * m))};
}

// Game 1: the first name card of the row, a point on picture 0.
const QPoint NaPrvuKartu = NaKartuVRade(0);
const QPoint NaPrvyObrazok = NaObrazok(0);

// Shows the window and waits until it has the size asked for.
void Zmen(TForm1& f, QSize velkost)
{
    f.resize(velkost);
    QTRY_COMPARE(f.size(), velkost);
}

}  // namespace

class TstMierka : public QObject {
    Q_OBJECT
private slots:
    // ----- at its own size -----

    // 990 x 605 on a screen of device pixel ratio 1 is the window as it has
    // always been: the surface control shows the canvas's raster pixel for
    // pixel, whatever the game has drawn.
    void atItsOwnSizeTheSurfaceShowsTheRasterAsItIs()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        QCOMPARE(f.size(), QSize(990, 605));
        QCOMPARE(f.Mierka(), 1.0);
        const auto porovnaj = [&f](const char* kedy) {
            const QImage videne = Ov(f).Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QVERIFY2(videne == f.Stav().C.Obraz().convertToFormat(QImage::Format_RGB32), kedy);
        };
        porovnaj("start");
        f.Button2Click();
        porovnaj("game 1");
        QTest::mousePress(Ov(f).Image1, Qt::LeftButton, {}, NaPrvuKartu);
        QTest::mouseMove(Ov(f).Image1, QPoint(300, 300));
        porovnaj("a card dragged");
        QTest::mouseRelease(Ov(f).Image1, Qt::LeftButton, {}, QPoint(300, 300));
        f.Button3Click();
        QTest::keyClicks(Ov(f).Edit1, "1");
        f.Button1Click();
        porovnaj("game 2 marked");
        for (const TOvladac& n : Navrh) {
            const QWidget* ovladac = f.findChild<QWidget*>(n.Meno);
            QVERIFY2(ovladac, n.Meno);
            QCOMPARE(ovladac->geometry(), n.Miesto);
        }
    }

    // ----- scaled -----

    // Game 2 builds its controls when it first starts: laid out at the
    // window's size whether it starts before the window is resized or after.
    void layoutScalesUniformlyAndCentred_data()
    {
        QTest::addColumn<QSize>("velkost");
        QTest::addColumn<bool>("hra2PoZmene");
        QTest::newRow("half, the smallest") << QSize(495, 303) << false;
        QTest::newRow("narrower, margin above and below") << QSize(700, 600) << false;
        QTest::newRow("1.5, margin above and below") << QSize(1485, 1000) << false;
        QTest::newRow("wide, margin left and right") << QSize(1280, 640) << false;
        QTest::newRow("full HD") << QSize(1920, 1080) << false;
        QTest::newRow("twice") << QSize(1980, 1210) << false;
        QTest::newRow("half, game 2 started after") << QSize(495, 303) << true;
        QTest::newRow("full HD, game 2 started after") << QSize(1920, 1080) << true;
    }

    void layoutScalesUniformlyAndCentred()
    {
        QFETCH(QSize, velkost);
        QFETCH(bool, hra2PoZmene);
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        if (!hra2PoZmene)
            f.Button3Click();
        Zmen(f, velkost);
        if (hra2PoZmene)
            f.Button3Click();
        const double m = Mierka(velkost);
        QVERIFY(std::abs(f.Mierka() - m) < 1e-9);
        for (const TOvladac& n : Navrh) {
            const QWidget* ovladac = f.findChild<QWidget*>(n.Meno);
            const QRectF ocakavane = Ocakavane(n.Miesto, velkost);
            QRect skutocne = ovladac->geometry();
            // Smaller than its own size the radio group may grow to the right
            // to keep its numbers (below).
            if (ovladac == Ov(f).RadioGroup1 && m < 1 && skutocne.width() > ocakavane.width())
                skutocne.setWidth(qRound(ocakavane.width()));
            QVERIFY2(Blizko(skutocne, ocakavane),
                     qPrintable(QString("%1 at %2, expected %3").arg(n.Meno, Text(ovladac->geometry()), Text(ocakavane))));
        }
        // The labels keep their corners and size themselves to their scaled text.
        for (const auto& [label, roh] : {std::pair{Ov(f).Label2, RohNadpisu}, std::pair{Ov(f).Label1, RohPodpisu},
                                          std::pair{Ov(f).Label3, RohOtazky}}) {
            const QPointF ocakavany = Ocakavane(QRect(roh, QSize(1, 1)), velkost).topLeft();
            QVERIFY(std::abs(label->x() - ocakavany.x()) <= 1 && std::abs(label->y() - ocakavany.y()) <= 1);
            QCOMPARE(label->size(), label->sizeHint());
        }

        // Texts are set in fonts of the scaled size, not stretched.
        QVERIFY(std::abs(Ov(f).Label2->font().pixelSize() - 48 * m) <= 0.5);
        QVERIFY(Ov(f).Label2->font().bold());
        QVERIFY(std::abs(Ov(f).Button1->font().pixelSize() - 35 * m) <= 0.5);
        QVERIFY(std::abs(Ov(f).Label1->font().pixelSize() - 19 * m) <= 0.5);
        const double bodov = QApplication::font().pointSizeF();
        for (QWidget* w : {static_cast<QWidget*>(Ov(f).Button2), static_cast<QWidget*>(Ov(f).Edit1),
                           static_cast<QWidget*>(Ov(f).RadioGroup1)})
            QVERIFY2(std::abs(w->font().pointSizeF() - bodov * m) < 0.01, qPrintable(w->objectName()));
        QVERIFY(std::abs(Ov(f).Label3->font().pointSizeF() - 15 * m) < 0.01);
        QCOMPARE(Ov(f).Label2->font().family(), QString("Times New Roman"));

        // The margin around the layout is the window's sky blue.
        const QImage okno = f.grab().toImage();
        const QRectF plocha = Ocakavane(QRect(QPoint(), Okno), velkost);
        for (const QPoint bod : {QPoint(1, 1), QPoint(velkost.width() - 2, velkost.height() - 2),
                                 QPoint(int(plocha.left()) / 2, velkost.height() / 2),
                                 QPoint(velkost.width() / 2, int(plocha.top()) / 2)})
            QCOMPARE(okno.pixel(bod) | 0xFF000000u, Obloha);
        // And nothing lies outside the window.
        for (QWidget* dieta : f.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(f.rect().contains(dieta->geometry()), qPrintable(dieta->objectName()));
    }

    // Each radio item keeps the room its mark and number need, at every
    // scale, and the marks grow and shrink with the text; also when game 2
    // first starts, and builds the group, in a window already resized.
    void radioItemsKeepTheirNumbersAtEveryScale_data()
    {
        QTest::addColumn<QSize>("velkost");
        QTest::addColumn<bool>("hra2PoZmene");
        QTest::newRow("half") << QSize(495, 303) << false;
        QTest::newRow("0.7") << QSize(693, 424) << false;
        QTest::newRow("1") << QSize(990, 605) << false;
        QTest::newRow("1.5") << QSize(1485, 908) << false;
        QTest::newRow("2") << QSize(1980, 1210) << false;
        QTest::newRow("half, game 2 started after") << QSize(495, 303) << true;
        QTest::newRow("2, game 2 started after") << QSize(1980, 1210) << true;
    }

    void radioItemsKeepTheirNumbersAtEveryScale()
    {
        QFETCH(QSize, velkost);
        QFETCH(bool, hra2PoZmene);
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        if (!hra2PoZmene)
            f.Button3Click();
        Zmen(f, velkost);
        if (hra2PoZmene)
            f.Button3Click();
        const auto polozky = Ov(f).RadioGroup1->findChildren<QRadioButton*>();
        QCOMPARE(polozky.size(), 6);
        const int znacka = f.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
        for (const QRadioButton* polozka : polozky) {
            // Beside its mark the item holds the ink of its number, give or take
            // the one pixel the widest number lacks at 990 x 605 too.
            const QStyle* styl = polozka->style();
            const int potrebne = styl->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, polozka) +
                                 styl->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, polozka) +
                                 polozka->fontMetrics().tightBoundingRect(polozka->text()).right() + 1;
            QVERIFY2(polozka->width() >= potrebne - 1, qPrintable(QString("item %1 is %2 wide, needs %3")
                                                                   .arg(polozka->text())
                                                                   .arg(polozka->width())
                                                                   .arg(potrebne)));
            QVERIFY(Ov(f).RadioGroup1->rect().contains(polozka->geometry()));
            const int skutocna = polozka->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, polozka);
            QVERIFY2(std::abs(skutocna - znacka * f.Mierka()) <= 1, qPrintable(QString::number(skutocna)));
        }
        // The group stays clear of the mark of the question beside it.
        QVERIFY(Ov(f).RadioGroup1->geometry().right() < Ocakavane(QRect(MiestoPlochy.topLeft() + ZnackaOtazky, QSize(1, 1)), velkost).left());
    }

    // The surface shows the game at its scaled size: a picture where the
    // scale puts it, the margin sky blue.
    void surfaceIsDrawnAtItsScaledSize()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        f.Button2Click();
        Zmen(f, QSize(1485, 908));
        QCOMPARE(Ov(f).Image1->size(), QSize(1200, 750));
        const QImage videne = Ov(f).Image1->grab().toImage();
        const QRgb farbaObrazka = f.Stav().C.Pixel(60, 130) | 0xFF000000u;
        // Picture 0 covers 50 ... 177 on the surface: 75 ... 266 on the control.
        QCOMPARE(videne.pixel(80, 185) | 0xFF000000u, farbaObrazka);
        QCOMPARE(videne.pixel(260, 365) | 0xFF000000u, farbaObrazka);
        QCOMPARE(videne.pixel(70, 185) | 0xFF000000u, Biela);
        QCOMPARE(videne.pixel(270, 365) | 0xFF000000u, Biela);
        QCOMPARE(videne.pixel(1199, 749) | 0xFF000000u, Biela);
    }

    void windowIsNeverSmallerThanHalf()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        QCOMPARE(f.minimumSize(), QSize(495, 303));
        f.resize(300, 200);
        QTRY_COMPARE(f.size(), QSize(495, 303));
        QCOMPARE(f.Mierka(), 0.5);
    }

    // ----- the pointer -----

    void pressLandsOnTheSurfacePixelUnderIt_data()
    {
        QTest::addColumn<QSize>("velkost");
        QTest::addColumn<QPoint>("naPloche");
        for (const auto& [meno, velkost] : {std::pair{"0.5", QSize(495, 303)}, std::pair{"1", QSize(990, 605)},
                                              std::pair{"1.5", QSize(1485, 908)}, std::pair{"2", QSize(1980, 1210)}})
            // Not 0, 0: the test library reads a null point as the control's middle.
            for (const QPoint bod : {QPoint(2, 2), QPoint(798, 498), QPoint(138, 42), QPoint(400, 250),
                                     QPoint(616, 126)})
                QTest::addRow("%s at %d,%d", meno, bod.x(), bod.y()) << velkost << bod;
    }

    void pressLandsOnTheSurfacePixelUnderIt()
    {
        QFETCH(QSize, velkost);
        QFETCH(QPoint, naPloche);
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        Zmen(f, velkost);
        QSignalSpy stlacenia(Ov(f).Image1, &TImage1::MouseDown);
        QSignalSpy pohyby(Ov(f).Image1, &TImage1::MouseMove);
        QSignalSpy pustenia(Ov(f).Image1, &TImage1::MouseUp);
        const QPoint bod = NaOvladaci(f, naPloche);
        QTest::mousePress(Ov(f).Image1, Qt::LeftButton, {}, bod);
        QTest::mouseMove(Ov(f).Image1, bod);
        QTest::mouseRelease(Ov(f).Image1, Qt::LeftButton, {}, bod);
        for (const QSignalSpy* spy : {&stlacenia, &pohyby, &pustenia}) {
            QVERIFY(!spy->isEmpty());
            QCOMPARE(QPoint(spy->back()[0].toInt(), spy->back()[1].toInt()), naPloche);
        }
    }

    // A left-button drag keeps the pointer off the surface, at every scale:
    // there the pixels go on past its edges.
    void dragOffTheScaledSurfaceGoesOnPastItsEdges()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        f.Button2Click();
        Zmen(f, QSize(1485, 908));
        const TKarticka* karta = f.Stav().Hra1->PoleNazvov()[0].get();
        QTest::mousePress(Ov(f).Image1, Qt::LeftButton, {}, NaOvladaci(f, NaPrvuKartu));
        QTest::mouseMove(Ov(f).Image1, QPoint(-30, -15));
        QCOMPARE(QPoint(karta->X, karta->Y), QPoint(-20, -10));
        QTest::mouseMove(Ov(f).Image1, QPoint(1230, 780));
        QCOMPARE(QPoint(karta->X, karta->Y), QPoint(820, 520));
        QTest::mouseRelease(Ov(f).Image1, Qt::LeftButton, {}, QPoint(1230, 780));
        QCOMPARE(QPoint(karta->X, karta->Y), QPoint(karta->PovX, karta->PovY));
    }

    // The pupil drags a name card onto the first picture in a window made
    // large for the class: maximised, full screen, or made small.
    void dragInALargeOrSmallWindowPlacesTheCard_data()
    {
        QTest::addColumn<QString>("okno");
        QTest::newRow("maximised") << "maximised";
        QTest::newRow("full screen by F11") << "F11";
        QTest::newRow("made small") << "small";
    }

    void dragInALargeOrSmallWindowPlacesTheCard()
    {
        QFETCH(QString, okno);
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        const QRect obrazovka = f.screen()->geometry();
        if (okno == "maximised") {
            f.showMaximized();
            QTRY_VERIFY(f.isMaximized() && f.width() > 1200);
        } else if (okno == "F11") {
            QTest::keyClick(&f, Qt::Key_F11);
            QTRY_COMPARE(f.size(), obrazovka.size());
        } else {
            Zmen(f, QSize(600, 400));
        }
        QVERIFY(f.Mierka() != 1.0);

        QTest::mouseClick(Ov(f).Button2, Qt::LeftButton);
        QVERIFY(f.Stav().Hra1);
        const TKarticka* karta = f.Stav().Hra1->PoleNazvov()[0].get();
        QTest::mousePress(Ov(f).Image1, Qt::LeftButton, {}, NaOvladaci(f, NaPrvuKartu));
        QTest::mouseMove(Ov(f).Image1, NaOvladaci(f, {200, 200}));
        QTest::mouseMove(Ov(f).Image1, NaOvladaci(f, NaPrvyObrazok));
        QTest::mouseRelease(Ov(f).Image1, Qt::LeftButton, {}, NaOvladaci(f, NaPrvyObrazok));
        QCOMPARE(f.Stav().Hra1->Obrazky()[0].KartickaNazov, karta);
        QCOMPARE(QPoint(karta->X, karta->Y), QPoint(50, 248));

        // The card shows under the picture, where the scale puts it.
        QTRY_COMPARE(Ov(f).Image1->grab().toImage().pixel(NaOvladaci(f, {60, 285})) | 0xFF000000u, Azurova);
        QCOMPARE(Ov(f).Image1->grab().toImage().pixel(NaOvladaci(f, {15, 55})) | 0xFF000000u, Biela);
    }

    // A finger on a touch screen drags as the left button does.
    void fingerDragsACard_data()
    {
        QTest::addColumn<QSize>("velkost");
        QTest::newRow("990 x 605") << QSize(990, 605);
        QTest::newRow("1.5") << QSize(1485, 908);
    }

    void fingerDragsACard()
    {
        QFETCH(QSize, velkost);
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        f.Button2Click();
        Zmen(f, velkost);
        if (!dotyk_)
            dotyk_.reset(QTest::createTouchDevice());
        QPointingDevice* dotyk = dotyk_.get();
        const TKarticka* karta = f.Stav().Hra1->PoleNazvov()[0].get();

        QTest::touchEvent(Ov(f).Image1, dotyk).press(0, NaOvladaci(f, NaPrvuKartu));
        QCOMPARE(f.Stav().Hra1->KliknutaKarta(), karta);
        QTest::touchEvent(Ov(f).Image1, dotyk).move(0, NaOvladaci(f, {200, 200}));
        QCOMPARE(QPoint(karta->X, karta->Y), QPoint(200, 200));
        // Past the surface's edge the card keeps following.
        QTest::touchEvent(Ov(f).Image1, dotyk).move(0, NaOvladaci(f, {-10, 100}));
        QCOMPARE(QPoint(karta->X, karta->Y), QPoint(-10, 100));
        QTest::touchEvent(Ov(f).Image1, dotyk).move(0, NaOvladaci(f, NaPrvyObrazok));
        QTest::touchEvent(Ov(f).Image1, dotyk).release(0, NaOvladaci(f, NaPrvyObrazok));
        QCOMPARE(f.Stav().Hra1->Obrazky()[0].KartickaNazov, karta);
        QVERIFY(!f.Stav().Hra1->KliknutaKarta());
    }

    // ----- game 2's question -----

    // However long the connector's name and whatever the window's size, the
    // question stays on the surface, clear of the result line beside it and
    // of the answer boxes and radio group around it, never smaller than the
    // window's other texts: as it is when it fits, else a little smaller,
    // else over two lines, else shortened in its middle. A screen reader
    // reads it whole.
    void questionStaysInItsRoom_data()
    {
        QTest::addColumn<QString>("konektor");
        QTest::addColumn<QString>("sposob");
        QTest::addColumn<QSize>("velkost");
        const QString dlhy = " Konektor na pripojenie k počítačovej sieti cez kábel s konektorom RJ-45, ktorý sa "
                             "používa v školách aj doma, v kancelárii aj v obchode, všade kde je počítač";
        const std::pair<const char*, QString> konektory[] = {
            {"short", " USB"},
            {"the example's longest", " Ružový jack"},
            {"a little too long", " Mikrofónový vstup"},
            {"two lines", " Sieťový konektor RJ-45 (ethernet)"},
            {"one long word", " Najneobhospodarovávateľnejšievyzerajúcejšieho"},
            {"too long for two lines", dlhy},
        };
        const QString sposoby[] = {"as it is", "as it is", "smaller", "lines", "lines", "shortened"};
        for (const auto& [mierka, velkost] :
             {std::pair{"0.5", QSize(495, 303)}, std::pair{"1", QSize(990, 605)}, std::pair{"2", QSize(1980, 1210)}})
            for (std::size_t i = 0; i < std::size(konektory); ++i)
                QTest::addRow("%s at %s", konektory[i].first, mierka) << konektory[i].second << sposoby[i] << velkost;
    }

    void questionStaysInItsRoom()
    {
        QFETCH(QString, konektor);
        QFETCH(QString, sposob);
        QFETCH(QSize, velkost);
        TObsahPriecinka obsah = Obsah();
        obsah.hra2.clear();
        for (int i = 1; i <= 6; ++i)
            obsah.hra2 += std::to_string(i) + konektor.toStdString() + "\n";
        TOkno o(obsah, Seed);
        TForm1& f = o.Otvor();
        Zmen(f, velkost);
        f.Button3Click();
        f.Button1Click();  // the result line shows beside the question
        const TOvladace ov(f);
        const QString otazka = "\"" + konektor + "\" má na obrázku číslo:";
        const double m = f.Mierka();
        const double najmensi = QApplication::font().pointSizeF();  // the window's other texts
        QLabel* l = ov.Label3;
        const QRect r = l->geometry();
        const QString popis = QString("%1 %2 at %3 pt").arg(sposob, Text(r)).arg(l->font().pointSizeF());

        QVERIFY(l->isVisible() && ov.Label4->isVisible());
        QVERIFY2(ov.Image1->geometry().contains(r), qPrintable(popis));
        QVERIFY2(r.right() < ov.Label4->geometry().left(), qPrintable(popis));
        QVERIFY2(r.bottom() < ov.RadioGroup1->geometry().top(), qPrintable(popis));
        QVERIFY2(r.top() > ov.Edit5->geometry().bottom() && r.top() > ov.Edit6->geometry().bottom(), qPrintable(popis));
        QVERIFY2(l->font().pointSizeF() >= najmensi * m - 0.01 && l->font().pointSizeF() <= 15 * m + 0.01,
                 qPrintable(popis));
        // The label is as large as its text: nothing of it is cut off.
        QCOMPARE(l->size(), l->sizeHint());
        // Read aloud whole.
        QCOMPARE(ov.RadioGroup1->accessibleName(), otazka);
        QCOMPARE(QAccessible::queryAccessibleInterface(l)->text(QAccessible::Name).replace('\n', ' '), otazka);

        const QPointF roh = Ocakavane(QRect(RohOtazky, QSize(1, 1)), f.size()).topLeft();
        const bool vRohu = std::abs(r.left() - roh.x()) <= 1 && std::abs(r.top() - roh.y()) <= 1;
        if (sposob == "as it is") {
            QCOMPARE(l->text(), otazka);
            QVERIFY2(std::abs(l->font().pointSizeF() - 15 * m) < 0.01, qPrintable(popis));
            QVERIFY2(vRohu, qPrintable(popis));
        } else if (sposob == "smaller") {
            QCOMPARE(l->text(), otazka);
            QVERIFY2(l->font().pointSizeF() < 15 * m && l->font().pointSizeF() >= 12 * m - 0.01, qPrintable(popis));
            QVERIFY2(vRohu, qPrintable(popis));
        } else if (sposob == "lines") {
            QVERIFY2(l->text().count('\n') == 1, qPrintable(l->text()));
            QVERIFY2(l->font().pointSizeF() <= 12 * m + 0.01, qPrintable(popis));
            QCOMPARE(QString(l->text()).remove('\n').remove(' '), QString(otazka).remove(' '));
            // The two lines end where the question would have ended.
            QVERIFY2(std::abs(r.bottom() - Ocakavane(PriestorOtazky, f.size()).bottom()) <= 1.5, qPrintable(popis));
        } else {
            const QString text = QString(l->text()).replace('\n', ' ');
            QVERIFY2(text.contains(QChar(0x2026)), qPrintable(text));
            QVERIFY2(text.startsWith(otazka.left(12)) && text.endsWith(otazka.right(12)), qPrintable(text));
            QVERIFY2(std::abs(l->font().pointSizeF() - najmensi * m) < 0.01, qPrintable(popis));
        }

        // On the screen: the question's red, its glyphs blended into the
        // white surface, is inside its label and nowhere else.
        const QImage okno = f.grab().toImage();
        int cervenych = 0;
        for (int y = 0; y < okno.height(); ++y)
            for (int x = 0; x < okno.width(); ++x)
                if (const QRgb p = okno.pixel(x, y); qRed(p) == 0xFF && qGreen(p) == qBlue(p) && qGreen(p) < 200) {
                    if (!r.contains(x, y))
                        QFAIL(qPrintable(QString("red at %1,%2 outside the question at %3").arg(x).arg(y).arg(Text(r))));
                    ++cervenych;
                }
        QVERIFY2(cervenych > 20, qPrintable(QString::number(cervenych)));
    }

    // ----- full screen -----

    void f11SwitchesFullScreenAndEscLeavesIt_data()
    {
        QTest::addColumn<QString>("fokus");
        QTest::newRow("no control focused") << QString();
        QTest::newRow("a game button focused") << "Button2";
        QTest::newRow("an answer box focused") << "Edit3";
    }

    void f11SwitchesFullScreenAndEscLeavesIt()
    {
        QFETCH(QString, fokus);
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        f.Button3Click();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QWidget* ciel = &f;
        if (!fokus.isEmpty()) {
            ciel = f.findChild<QWidget*>(fokus);
            ciel->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), ciel);
        }
        const QRect obrazovka = f.screen()->geometry();
        const QRect povodne = f.geometry();

        // Esc outside full screen changes nothing.
        QTest::keyClick(ciel, Qt::Key_Escape);
        QCOMPARE(f.geometry(), povodne);
        QVERIFY(!f.isFullScreen());

        QTest::keyClick(ciel, Qt::Key_F11);
        QTRY_VERIFY(f.isFullScreen());
        QTRY_COMPARE(f.geometry(), obrazovka);
        QVERIFY(std::abs(f.Mierka() - Mierka(obrazovka.size())) < 1e-9);

        QTest::keyClick(ciel, Qt::Key_F11);
        QTRY_VERIFY(!f.isFullScreen());
        QTRY_COMPARE(f.geometry(), povodne);
        QCOMPARE(f.Mierka(), 1.0);

        QTest::keyClick(ciel, Qt::Key_F11);
        QTRY_VERIFY(f.isFullScreen());
        QTest::keyClick(ciel, Qt::Key_Escape);
        QTRY_VERIFY(!f.isFullScreen());
        QTRY_COMPARE(f.geometry(), povodne);
        QCOMPARE(f.Mierka(), 1.0);
        if (auto* edit = qobject_cast<QLineEdit*>(ciel))
            QCOMPARE(edit->text(), QString());  // the keys typed nothing
    }

    // With the keyboard on game 1's surface, F11 still switches full screen,
    // and Esc first sends home a card picked up with the keys; only with
    // nothing in hand does it leave full screen.
    void escSendsAHeldCardHomeBeforeItLeavesFullScreen()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::mouseClick(Ov(f).Button2, Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Ov(f).Image1));
        QTest::keyClick(Ov(f).Image1, Qt::Key_F11);
        QTRY_VERIFY(f.isFullScreen());

        const TKarticka* karta = f.Stav().Hra1->PoleNazvov()[0].get();
        QTest::keyClick(Ov(f).Image1, Qt::Key_Return);
        QCOMPARE(f.Stav().Hra1->KliknutaKarta(), karta);
        QTest::keyClick(Ov(f).Image1, Qt::Key_Escape);
        QVERIFY(!f.Stav().Hra1->KliknutaKarta());
        QCOMPARE(QPoint(karta->X, karta->Y), QPoint(karta->PovX, karta->PovY));
        QVERIFY(f.isFullScreen());

        QTest::keyClick(Ov(f).Image1, Qt::Key_Escape);
        QTRY_VERIFY(!f.isFullScreen());
        QCOMPARE(f.geometry(), QRect(94, 31, 990, 605));
    }

    // ----- where the window opens -----

    void windowOpensWhereItFits_data()
    {
        QTest::addColumn<QRect>("dostupne");
        QTest::addColumn<QMargins>("ramik");
        QTest::addColumn<QRect>("okno");
        const QMargins bez;
        const QMargins openbox(1, 20, 1, 5);
        QTest::newRow("1280 x 1024") << QRect(0, 0, 1280, 1024) << bez << QRect(94, 31, 990, 605);
        QTest::newRow("1280 x 1024, a frame") << QRect(0, 0, 1280, 1024) << openbox << QRect(94, 31, 990, 605);
        QTest::newRow("a title bar taller than the first place")
            << QRect(0, 0, 1280, 1024) << QMargins(4, 40, 4, 4) << QRect(94, 40, 990, 605);
        QTest::newRow("full HD with a panel below") << QRect(0, 0, 1920, 1040) << openbox << QRect(94, 31, 990, 605);
        QTest::newRow("just wide enough") << QRect(0, 0, 1084, 636) << bez << QRect(94, 31, 990, 605);
        QTest::newRow("one pixel too narrow") << QRect(0, 0, 1083, 636) << bez << QRect(93, 31, 990, 605);
        QTest::newRow("1024 x 768") << QRect(0, 0, 1024, 768) << bez << QRect(34, 31, 990, 605);
        QTest::newRow("1024 x 768, a frame") << QRect(0, 0, 1024, 768) << openbox << QRect(33, 31, 990, 605);
        QTest::newRow("a panel above") << QRect(0, 40, 1280, 984) << bez << QRect(94, 40, 990, 605);
        QTest::newRow("a panel on the left") << QRect(120, 0, 1160, 1024) << bez << QRect(120, 31, 990, 605);
        QTest::newRow("a screen right of the first place")
            << QRect(1280, 0, 1024, 768) << bez << QRect(1280, 31, 990, 605);
        QTest::newRow("1366 x 600, too low") << QRect(0, 0, 1366, 600) << bez << QRect(94, 0, 981, 600);
        QTest::newRow("800 x 600, too small") << QRect(0, 0, 800, 600) << bez << QRect(0, 31, 800, 488);
        QTest::newRow("800 x 600, a frame") << QRect(0, 0, 800, 600) << openbox << QRect(1, 31, 798, 487);
        QTest::newRow("smaller than half") << QRect(0, 0, 400, 300) << bez << QRect(0, 0, 495, 303);
    }

    void windowOpensWhereItFits()
    {
        QFETCH(QRect, dostupne);
        QFETCH(QMargins, ramik);
        QFETCH(QRect, okno);
        QCOMPARE(MiestoOkna(dostupne, ramik), okno);
    }

    // The window placed on a small screen: scaled down, every control inside
    // it and inside the screen.
    void windowOnASmallScreenIsScaledDownAndWhole()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        const QRect obrazovka(0, 0, 800, 600);
        f.UmiestniNaObrazovku(obrazovka);
        QTRY_VERIFY(obrazovka.contains(f.frameGeometry()));
        QVERIFY(f.width() >= 780 && f.height() > 470);
        QVERIFY(f.Mierka() < 0.81 && f.Mierka() > 0.78);
        f.Button3Click();
        for (QWidget* dieta : f.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(f.rect().contains(dieta->geometry()), qPrintable(dieta->objectName()));
        QVERIFY(std::abs(Ov(f).Image1->width() - 800 * f.Mierka()) <= 1);
    }

    // However large its screen, the window opens wholly on it, frame and
    // all; where it fits at its first place it opens there. Run on screens
    // of several sizes.
    void windowOpensWhollyOnItsScreen()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        const QRect dostupne = f.screen()->availableGeometry();
        QTRY_VERIFY2(dostupne.contains(f.frameGeometry()),
                     qPrintable(QString("%1 on %2").arg(Text(f.frameGeometry()), Text(dostupne))));
        if (dostupne.width() >= 1100 && dostupne.height() >= 700)
            QCOMPARE(f.geometry(), QRect(94, 31, 990, 605));
        if (dostupne.width() >= 1000 && dostupne.height() >= 700)
            QCOMPARE(f.Mierka(), 1.0);
        else
            QVERIFY(f.Mierka() < 1.0);
    }

private:
    std::unique_ptr<QPointingDevice> dotyk_;  // one touch screen for every test
};

QTEST_MAIN(TstMierka)
#include "tst_mierka.moc"
