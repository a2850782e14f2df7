// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unit1.h"

#include "hvstup.h"
#include "hzapoj.h"
#include "image1.h"
#include "jazyk.h"
#include "karticka.h"
#include "nahodne.h"
#include "obsah.h"
#include "okno.h"
#include "rozlozenie_okna.h"
#include "ovladanie_hry1.h"
#include "picture.h"
#include "platno.h"
#include "radiogroup.h"
#include "text_chyby.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <map>
#include <vector>

using namespace farby;
using namespace rozlozenie;

namespace {

// Handed to each TOkno built here, so that the windows of two runs are set up alike. The tests do
// not count on the order it gives: where it matters which device or connector a card shows, they
// read its Meno or the question's text and look the number up in the two maps below.
constexpr int Seed = 20240611;

// Every device of game 1 has the same name and kind 1, so whatever the
// shuffle, a name card is right on every picture and the first kind is the
// right one. In game 2 every device belongs to one known connector.
const std::map<QString, int> KonektorZariadenia{{"Myš", 1},       {"Klávesnica", 1}, {"Monitor", 2},
                                                {"Tlačiareň", 3}, {"Skener", 3},     {"Reproduktory", 4}};
// The keys carry no blanks, while the name inside Label3's question keeps the blank before it, so
// a lookup trims first. The number less one is the radio item's index: HDMI is 2, so its item has
// index 1. A name that is not here makes at() throw, so the map has to agree with the content the
// tests play.
const std::map<QString, int> CisloKonektora{{"USB", 1}, {"HDMI", 2}, {"VGA", 3}, {"Sieť", 4}, {"Zvuk", 5}, {"Mikrofón", 6}};

// The content of every test here; `logo` is the size of the title picture.
TObsahPriecinka Obsah(QSize logo = QSize(60, 40))
{
    TObsahPriecinka o;
    // One entry for each of the five pictures. failedStartKeepsThePreviousGame writes the same
    // list with four entries as hra.txt and expects the start to be refused, so shortening it here
    // would make game 1 fail in the other tests.
    o.hra = "1 1 Myš\n2 1 Myš\n3 1 Myš\n4 1 Myš\n5 1 Myš";
    o.logo = logo;
    o.pc = QSize(300, 200);
    // The number of the picture is ignored: with one colour for all of them, a test can look for
    // FarbaObrazkov on a picture without knowing which device lies there.
    o.farbaObrazka = [](int) { return FarbaObrazkov; };
    return o;
}

// The radio group's items in their order; null past the last.
QAbstractButton* Polozka(const TRadioGroup* skupina, int i)
{
    // The items come in the order in which they were made children, which is their order from 1 to
    // 6. The range check on the next line gives null for a negative index too;
    // radioGroupHasSixItemsInOneColumnNoneSelected asks for item 6 to prove that there is no
    // seventh.
    const auto polozky = skupina->findChildren<QRadioButton*>();
    return i >= 0 && i < polozky.size() ? polozky[i] : nullptr;
}

// A snapshot with pixels of its own. Tests take it before an action and compare it with the
// surface afterwards, so it must not change when the surface is drawn on in between.
QImage Plocha(const TForm1& f)
{
    return f.Stav().C.Obraz().copy();
}

QRgb Bod(const TForm1& f, int x, int y)
{
    // The alpha byte is set to opaque, because the surface test compares the result with its
    // constants by a plain ==. A pixel stored as 00FFFFFF comes out as FFFFFFFF and equals opaque
    // white.
    return f.Stav().C.Pixel(x, y) | 0xFF000000u;
}

// A macro and not a function, so that a failure is reported at the line of the test that uses it
// and ends that test, and so that the message can quote the expression. Both sides get an opaque
// alpha, so the comparison is of red, green and blue alone. The arguments are written out more
// than once: pass expressions without side effects.
#define POROVNAJ_FARBU(skutocna, ocakavana)                                                                    \
    QVERIFY2(((skutocna) | 0xFF000000u) == ((ocakavana) | 0xFF000000u),                                       \
             qPrintable(QString("%1 is %2, expected %3").arg(#skutocna, Hex(skutocna), Hex(ocakavana))))

// A control by its name, as a screen reader or a test finds it.
QWidget* Ovladac(const TForm1& f, const QString& meno)
{
    // Looks among the window's own children and does not go down into them. A control that was
    // never built gives null, and so does one that sits inside another control;
    // gameTwosControlsAreBuiltWhenItFirstStarts uses that difference against a search of the whole
    // tree.
    return f.findChild<QWidget*>(meno, Qt::FindDirectChildrenOnly);
}

// The order counts twice. controlsAreStackedBottomToTop compares it with the window's stacking,
// and Viditelne() reports in it, so the lists the tests expect must follow it. The result line
// Label4 is left out on purpose of these comparisons: a result that appears does not change what
// Viditelne() gives.
const QStringList VsetkyOvladace{"Image1", "Label2", "Button1", "Button2", "Button3", "Label1", "Label3",
                                 "Edit1",  "Edit2",  "Edit3",   "Edit4",   "Edit5",   "Edit6",  "RadioGroup1"};

// Box i belongs to card i of Hra2->PoleNazvov(); OdpovedzHra2 and the tests of the descriptions
// pair them by that index.
std::array<QLineEdit*, 6> Edity(const TForm1& f)
{
    return Ov(f).Edity();
}

// What is shown and what not, control by control; game 2's controls are
// not there before game 2 first starts.
QStringList Viditelne(const TForm1& f)
{
    // A control that is hidden and one that was not built are left out alike. isVisible() is false
    // for a child of a window that is not shown, so the window has to be shown before the list
    // means anything.
    QStringList viditelne;
    for (const QString& meno : VsetkyOvladace)
        if (const QWidget* ovladac = Ovladac(f, meno); ovladac && ovladac->isVisible())
            viditelne << meno;
    return viditelne;
}

// A press, two moves and a release through the window's handlers.
void Tahaj(TForm1& f, QPoint odkial, QPoint kam)
{
    // The handlers are called directly, so neither the pointer's grab nor hit testing plays a
    // part; tests of those send events to Image1 instead. The middle point is halved in whole
    // numbers: from 5,5 to 300,300 the first move goes to 152,152.
    f.Image1MouseDown(odkial.x(), odkial.y());
    f.Image1MouseMove((odkial.x() + kam.x()) / 2, (odkial.y() + kam.y()) / 2);
    f.Image1MouseMove(kam.x(), kam.y());
    f.Image1MouseUp(kam.x(), kam.y());
}

// Where a name card is let go over picture i, and a kind card.
QPoint NazovNaObrazok(int i)
{
    return NaObrazok(i);
}
QPoint DruhNaObrazok(int i)
{
    return NaObrazok(i, 10);
}

// Puts the i-th card of the row and the kind `druh` on picture i, for all five.
void VyplnObrazky(TForm1& f, int druh)
{
    // A name card leaves its place in the row when it is dropped, so card i is taken from place i
    // once. A kind card in the palette stays and gives a copy, so the same `druh` can be dragged
    // five times. With the content above, kind 0 makes ten cards right, and kind 1 leaves the five
    // names right and the five kinds wrong.
    for (int i = 0; i < 5; ++i) {
        Tahaj(f, NaKartuVRade(i), NazovNaObrazok(i));
        Tahaj(f, NaDruh(druh), DruhNaObrazok(i));
    }
}

// The window in front with the keyboard, as a pupil has it.
void Aktivuj(TForm1& f)
{
    // Activation is up to the window system and comes later than the call, hence the wait. Focus
    // and shortcuts work in an active window, so the tests that use Klaves or Klavesy come through
    // here first.
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
}

// A key as the keyboard gives it: to the window, which hands it to the
// focused control after its shortcuts have had their turn.
void Klaves(TForm1& f, Qt::Key klaves, Qt::KeyboardModifiers shift = Qt::NoModifier)
{
    QTest::keyClick(f.windowHandle(), klaves, shift);
}

// The surface control shows the frame round `miesto` (the 3-pixel band's
// corners and middles of its sides).
bool UkazujeRamcek(TForm1& f, QRect miesto)
{
    // The control is grabbed and not the canvas read, so the frame is looked for where the pupil
    // would see it.
    const QImage videne = Ov(f).Image1->grab().toImage();
    // Grows the place by the band's 3 pixels on each side. A card of 138 x 42 at 10,50 gives an
    // outer edge of 144 x 48 at 7,47.
    const QRect r = miesto.adjusted(-3, -3, 3, 3);
    // The six points lie at three depths of the band: the corners on its outermost line, the
    // middle of the left side one pixel further in, the middle of the top two pixels in. For the
    // edge of 144 x 48 at 7,47 the last two are 8,70 and 78,49. Points off the 800 x 500 surface
    // are passed over, as a frame there is cut by the edge.
    for (const QPoint p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(), QPoint(r.center().x(), r.top() + 2),
                           QPoint(r.left() + 1, r.center().y())})
        if (QRect(0, 0, 800, 500).contains(p) &&
            (videne.pixel(p) | 0xFF000000u) != (TOvladanieHry1::FarbaZvyraznenia | 0xFF000000u))
            return false;
    return true;
}

QString Nazov(const QWidget* w)
{
    // The query wants a pointer that is not const, though nothing is changed through it; the
    // interface belongs to Qt and is not deleted here. The text for a missing interface turns a
    // crash into a comparison that fails with a readable word.
    QAccessibleInterface* rozhranie = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w));
    return rozhranie ? rozhranie->text(QAccessible::Name) : QString("<no interface>");
}

QString Opis(const QWidget* w)
{
    QAccessibleInterface* rozhranie = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w));
    return rozhranie ? rozhranie->text(QAccessible::Description) : QString("<no interface>");
}

// The messages the window tells a screen reader through its notification,
// each as it is shown. (Offscreen, Qt has no accessibility: the events
// themselves are seen through AT-SPI in the end-to-end tests.)
class TOznamy : public QObject {
public:
    // Watching begins here, so the object must be built before the first action whose message is
    // to be recorded. If the window has no such child, nothing is watched and Oznam() stays null,
    // which the test checks before it goes on.
    explicit TOznamy(const TForm1& f) : oznam_(f.findChild<QWidget*>("Oznam"))
    {
        if (oznam_)
            oznam_->installEventFilter(this);
    }
    QStringList Zobrazene;
    QWidget* Oznam() const { return oznam_; }

protected:
    bool eventFilter(QObject*, QEvent* udalost) override
    {
        // The words are read at the moment of showing, so the window has to set them before it
        // shows the notification. A message repeated word for word adds another entry, since it is
        // the showing that is counted and not a change of text.
        if (udalost->type() == QEvent::Show)
            Zobrazene << oznam_->accessibleName();
        // False lets the event go on to the notification, which is shown just as it would be
        // without this filter.
        return false;
    }

private:
    // Belongs to the window, which therefore has to outlive this object.
    QWidget* oznam_;
};

// Game 1's keys by letter, as the keyboard gives them: L, R, U, D left,
// right, up, down; E Enter; X Esc.
void Klavesy(TForm1& f, const QString& klavesy)
{
    // A letter other than L, R, U, D and E is pressed as Escape, so a mistyped one is not noticed
    // here. An empty string presses nothing; the data rows use that for a step without a
    // beginning.
    for (const QChar k : klavesy)
        QTest::keyClick(f.windowHandle(), k == 'L'   ? Qt::Key_Left
                                          : k == 'R' ? Qt::Key_Right
                                          : k == 'U' ? Qt::Key_Up
                                          : k == 'D' ? Qt::Key_Down
                                          : k == 'E' ? Qt::Key_Return
                                                     : Qt::Key_Escape);
}

// Types the right connector into the first `spravnych` boxes of game 2 and a
// wrong one into the rest.
void OdpovedzHra2(TForm1& f, int spravnych)
{
    // The answer is looked up by the device's name, as the cards may lie in another order in each
    // round. A wrong answer is the right one plus 10: a monitor's 2 becomes 12, which is no
    // connector's number, so it cannot turn out right by chance. setText replaces what the box
    // held, so the function can be called again in the same round.
    for (std::size_t i = 0; i < 6; ++i) {
        const int konektor = KonektorZariadenia.at(QString::fromStdString(f.Stav().Hra2->PoleNazvov()[i]->Meno));
        Edity(f)[i]->setText(QString::number(static_cast<int>(i) < spravnych ? konektor : konektor + 10));
    }
}

// The radio item that answers game 2's question rightly.
int SpravnaPolozka(const TForm1& f)
{
    // Takes what stands between the first pair of quotation marks, trims it and turns the number
    // into an index: from "\" USB\" má na obrázku číslo:" it gets " USB", then "USB", number 1,
    // item 0. Game 2 must have started, because Label3 does not exist before that.
    return CisloKonektora.at(Ov(f).Label3->text().section('"', 1, 1).trimmed()) - 1;
}

// Answers the next modal box the way the user would, and keeps what it said.
class TOdpovedNaBox {
public:
    // `tlacidlo` is clicked; with NoButton the box is closed with Escape.
    explicit TOdpovedNaBox(QMessageBox::StandardButton tlacidlo) : tlacidlo_(tlacidlo) { Naplanuj(); }
    // The timer's function holds its own share of the flag and looks at it before it touches this
    // object. Without the flag a timer still waiting when the test ends would call Skus() on an
    // object that is gone.
    ~TOdpovedNaBox() { *zivy_ = false; }
    // A timer that waits has captured this object's address, and a copy would share the flag, so
    // the end of one of them would silence the other.
    TOdpovedNaBox(const TOdpovedNaBox&) = delete;
    TOdpovedNaBox& operator=(const TOdpovedNaBox&) = delete;

    // Stays false if no box came. The fields below then keep their initial values, so a test looks
    // at this one first.
    bool videny = false;
    QString text;
    QMessageBox::Icon ikona = QMessageBox::NoIcon;
    QMessageBox::StandardButtons tlacidla;
    QString textOk, textZrusit;  // the buttons' words
    Qt::TextFormat format = Qt::AutoText;
    QStringList viditelneOkna;  // other top-level windows shown with the box

private:
    void Naplanuj()
    {
        // A modal box runs an event loop of its own and holds up the code that opened it. The
        // answer must therefore be planned before the box opens; the timer then fires inside the
        // box's loop. That is why the tests create this object before the window.
        QTimer::singleShot(10, [this, zivy = zivy_] {
            if (*zivy)
                Skus();
        });
    }

    void Skus()
    {
        // Null while no modal window is open, and also when the open one is not a message box;
        // both count as "not yet".
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            // Looks at most 1000 times, 10 ms apart, which is about ten seconds. After that it
            // gives up and `videny` stays false; a box opened later would be left without an
            // answer.
            if (++pokusov_ < 1000)
                Naplanuj();
            return;
        }
        videny = true;
        text = box->text();
        ikona = box->icon();
        tlacidla = box->standardButtons();
        // The words are read when the box has both buttons, since button() gives null for one that
        // is not there.
        if (box->button(QMessageBox::Ok) && box->button(QMessageBox::Cancel)) {
            textOk = box->button(QMessageBox::Ok)->text();
            textZrusit = box->button(QMessageBox::Cancel)->text();
        }
        format = box->textFormat();
        // Top-level widgets include hidden windows and the box itself, so both are filtered out.
        // The list is made before the answer below, while the box is still open.
        for (QWidget* okno : QApplication::topLevelWidgets())
            if (okno != box && okno->isVisible())
                viditelneOkna << okno->metaObject()->className();
        // The answer comes last, as it closes the box and lets the code that opened it go on.
        // Escape stands for Cancel in a message box that has that button, and the data of the
        // error box test expects the same outcome from both.
        if (tlacidlo_ == QMessageBox::NoButton)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            QTest::mouseClick(box->button(tlacidlo_), Qt::LeftButton);
    }

    // The button to click; NoButton means Escape.
    QMessageBox::StandardButton tlacidlo_;
    int pokusov_ = 0;
    // Shared between this object and its waiting timer. The first timer is set in the
    // constructor's body, when the members already have their initial values, so it copies a flag
    // that exists and says true.
    std::shared_ptr<bool> zivy_ = std::make_shared<bool>(true);
};

}  // namespace

// Qt Test calls the private slots one after another in their order here. A slot whose name ends in
// _data is not a test: it fills the table for the slot named without the ending, which runs once
// for each row and reads it with QFETCH. A test builds its own content folder and window and
// drives them through handlers, mouse, keys or the accessibility interface, then looks at Stav(),
// at pixels or at the controls. The language set by PouziJazyk is shared by the whole program, so
// a test that changes it has to set it back.
class TstUnit1 : public QObject {
    Q_OBJECT
private slots:
    // ----- the window and its controls -----

    void windowHasCaptionClientAreaAndSkyBlueBackground()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        QCOMPARE(f.windowTitle(), QString("Edukačný softvér"));
        // geometry() leaves out the frame the window system adds, so this is the client area: 990
        // x 605 with its corner at 94,31.
        QCOMPARE(f.geometry(), QRect(94, 31, 990, 605));
        // The grab holds the window together with its children, so a control that covered one of
        // the points below would show there with its own colour.
        const QImage okno = f.grab().toImage();
        QCOMPARE(okno.size(), QSize(990, 605));
        // Corners, the gap between the surface and the buttons, and where the
        // hidden confirm button lies.
        for (const QPoint bod : {QPoint(2, 2), QPoint(987, 2), QPoint(2, 602), QPoint(987, 602), QPoint(820, 300),
                                 QPoint(900, 380), QPoint(830, 355), QPoint(980, 405)})
            POROVNAJ_FARBU(okno.pixel(bod), Obloha);
        // An opening that found its content complete reports nothing; TOkno collects the messages
        // instead of showing a box.
        QVERIFY(o.chyby.spravy.isEmpty());
    }

    void controlsHaveTheirPlaceAndSize_data()
    {
        QTest::addColumn<QString>("meno");
        QTest::addColumn<QRect>("miesto");
        // The rows come from the layout table the window's places are written in, so a control
        // added to Navrh is checked here without a change to this test.
        for (const TOvladac& ovladac : Navrh)
            QTest::newRow(ovladac.Meno) << ovladac.Meno << ovladac.Miesto;
    }

    // Checked with game 2 running, when every control is shown.
    void controlsHaveTheirPlaceAndSize()
    {
        QFETCH(QString, meno);
        QFETCH(QRect, miesto);
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        f.Button3Click();
        QWidget* ovladac = Ovladac(f, meno);
        QVERIFY(ovladac->isVisible());
        QCOMPARE(ovladac->geometry(), miesto);
        QCOMPARE(ovladac->parentWidget(), &f);
    }

    void surfaceIsAsLargeAsItsControl()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        // Compares addresses, not pictures: the games must draw on the very canvas the control
        // shows. A canvas of equal size and content would pass a comparison of pixels and leave
        // the screen unchanged later.
        QCOMPARE(&f.Stav().C, &Ov(f).Image1->Canvas());
        QCOMPARE(f.Stav().C.Obraz().size(), QSize(800, 500));
    }

    void labelsSitAtTheirCornerAndFitTheirText_data()
    {
        QTest::addColumn<QString>("meno");
        QTest::addColumn<QPoint>("roh");
        QTest::addColumn<QString>("text");
        QTest::newRow("heading") << "Label2" << RohNadpisu << "Edukačný softvér na informatiku";
        QTest::newRow("credit line") << "Label1" << RohPodpisu << QString();
    }

    void labelsSitAtTheirCornerAndFitTheirText()
    {
        QFETCH(QString, meno);
        QFETCH(QPoint, roh);
        QFETCH(QString, text);
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        auto* label = qobject_cast<QLabel*>(Ovladac(f, meno));
        QVERIFY(label);
        QVERIFY(label->isVisible());
        // A null text, as the credit line's row has, means that the words are not compared. The
        // next check still asks that the label holds something besides blanks.
        if (!text.isNull())
            QCOMPARE(label->text(), text);
        QVERIFY(!label->text().trimmed().isEmpty());
        QCOMPARE(label->pos(), roh);
        const QFontMetrics miery(label->font());
        // Measured with the label's own font, so the limits hold for whatever face the machine
        // puts in. The width must lie between the text's advance and that plus one widest
        // character: an advance of 600 with a widest character of 40 allows 600 to 640.
        const int sirkaTextu = miery.horizontalAdvance(label->text());
        QVERIFY2(label->width() >= sirkaTextu, qPrintable(QString("%1 < %2").arg(label->width()).arg(sirkaTextu)));
        QVERIFY2(label->height() >= miery.height(),
                 qPrintable(QString("%1 < %2").arg(label->height()).arg(miery.height())));
        // Sized to the text, not stretched to a design box.
        QVERIFY2(label->width() <= sirkaTextu + miery.maxWidth(), qPrintable(QString::number(label->width())));
        // Not cut by the window's edge.
        QVERIFY(label->geometry().right() < f.width());
        // bottom() is the last row inside the label, y + height - 1, hence the strict comparison:
        // in a window 605 high it may be 604 at most.
        QVERIFY(label->geometry().bottom() < f.height());
    }

    void textsAreExact_data()
    {
        QTest::addColumn<QString>("meno");
        QTest::addColumn<QString>("text");
        QTest::newRow("confirm") << "Button1" << "Potvrď";
        QTest::newRow("game 1") << "Button2" << "1.hra: Vstup-Vystup";
        QTest::newRow("game 2") << "Button3" << "2.hra: Zapájanie zariadení";
        QTest::newRow("heading") << "Label2" << "Edukačný softvér na informatiku";
    }

    void textsAreExact()
    {
        QFETCH(QString, meno);
        QFETCH(QString, text);
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        QWidget* ovladac = Ovladac(f, meno);
        // The names in the table belong to buttons and labels, which share no text() of a common
        // base class. Button1 is still hidden here, but it exists from the start and its text can
        // be read.
        if (auto* tlacidlo = qobject_cast<QAbstractButton*>(ovladac))
            QCOMPARE(tlacidlo->text(), text);
        else
            QCOMPARE(qobject_cast<QLabel*>(ovladac)->text(), text);
    }

    // A button's text must not be cut by its frame.
    void buttonTextsFitTheirButtons_data()
    {
        QTest::addColumn<QString>("meno");
        QTest::newRow("confirm") << "Button1";
        QTest::newRow("game 1") << "Button2";
        QTest::newRow("game 2") << "Button3";
    }

    void buttonTextsFitTheirButtons()
    {
        QFETCH(QString, meno);
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        // Works for Button1 as well, which is hidden at this point: the hint depends on text, font
        // and style and not on whether the button is shown.
        auto* tlacidlo = qobject_cast<QPushButton*>(Ovladac(f, meno));
        // The style's own measure of the room its label needs, margins included.
        const QSize potrebne = tlacidlo->sizeHint();
        QVERIFY2(potrebne.width() <= tlacidlo->width() && potrebne.height() <= tlacidlo->height(),
                 qPrintable(QString("\"%1\" needs %2 x %3 in a %4 x %5 button")
                                .arg(tlacidlo->text())
                                .arg(potrebne.width())
                                .arg(potrebne.height())
                                .arg(tlacidlo->width())
                                .arg(tlacidlo->height())));
    }

    void fontsAreTimesNewRomanInTheirSizes_data()
    {
        QTest::addColumn<QString>("meno");
        QTest::addColumn<int>("pixelov");
        QTest::addColumn<bool>("tucne");
        QTest::newRow("heading") << "Label2" << 48 << true;
        QTest::newRow("confirm") << "Button1" << 35 << false;
        QTest::newRow("credit line") << "Label1" << 19 << false;
    }

    void fontsAreTimesNewRomanInTheirSizes()
    {
        QFETCH(QString, meno);
        QFETCH(int, pixelov);
        QFETCH(bool, tucne);
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        const QFont pismo = Ovladac(f, meno)->font();
        // family() gives the family that was asked for, not the face that is really used, so this
        // holds on a machine without the font. What stands in for it is tested by the glyphs
        // below.
        QCOMPARE(pismo.family(), QString("Times New Roman"));
        // pixelSize() is -1 for a font whose size was set in points. The comparison therefore also
        // proves that the size is given in pixels and does not change with the screen's
        // resolution.
        QCOMPARE(pismo.pixelSize(), pixelov);
        QCOMPARE(pismo.bold(), tucne);
        QVERIFY(!pismo.italic());
        // Whatever face stands in for it must draw every Slovak letter.
        const QFontMetrics miery(pismo);
        for (const QChar znak : QString("áäčďéíĺľňóôŕšťúýžÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ"))
            QVERIFY2(miery.inFont(znak), qPrintable(QString("no glyph for %1").arg(znak)));
    }

    void headingIsBlueOnTheSkyBlueBackground()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        QCOMPARE(Ov(f).Label2->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0xFF));
        const QImage okno = f.grab().toImage();
        const QRect nadpis = Ov(f).Label2->geometry();
        // Pixels of exactly the text's colour and of exactly the background's are counted;
        // smoothed edges fall in neither count and are judged in the second pass.
        int modrych = 0;
        int oblohy = 0;
        for (int y = nadpis.top(); y <= nadpis.bottom(); ++y)
            for (int x = nadpis.left(); x <= nadpis.right(); ++x) {
                const QRgb p = okno.pixel(x, y) | 0xFF000000u;
                if (p == qRgb(0, 0, 0xFF))
                    ++modrych;
                else if (p == Obloha)
                    ++oblohy;
            }
        // Enough pure blue shows that the letters were drawn in the heading's size and colour.
        // More sky than blue, in the next check, shows letters on the background and not a filled
        // blue panel.
        QVERIFY2(modrych > 1000, qPrintable(QString::number(modrych)));
        QVERIFY2(oblohy > modrych, qPrintable(QString::number(oblohy)));
        // The glyphs' smoothed edges blend blue into sky blue, nothing else.
        for (int y = nadpis.top(); y <= nadpis.bottom(); ++y)
            for (int x = nadpis.left(); x <= nadpis.right(); ++x) {
                // The alpha byte needs no care here, as qRed, qGreen and qBlue do not look at it.
                // A blend of 0000FF and A6CAF0 has no less blue than F0, no more red than A6 and
                // no more green than CA; halfway it is about 53,65,F7. The 2 on each limit is room
                // for rounding.
                const QRgb p = okno.pixel(x, y);
                if (qBlue(p) < 0xF0 - 2 || qRed(p) > 0xA6 + 2 || qGreen(p) > 0xCA + 2)
                    QFAIL(qPrintable(QString("%1 at %2,%3").arg(Hex(p)).arg(x).arg(y)));
            }
    }

    // Later controls lie in front of earlier ones: the question, the edit
    // boxes and the radio group are in front of the drawing surface. Game 2
    // builds them when it first starts, in their place in the order.
    void controlsAreStackedBottomToTop()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        f.Button3Click();
        QStringList poradie;
        // Qt keeps the child widgets in stacking order, the lowest first. Children that are not
        // widgets and windows of their own are passed over, and so is a widget whose name is not
        // in the list, such as the result line.
        for (QObject* dieta : f.children())
            if (auto* w = qobject_cast<QWidget*>(dieta); w && !w->isWindow())
                for (const QString& meno : VsetkyOvladace)
                    if (Ovladac(f, meno) == w)
                        poradie << meno;
        QCOMPARE(poradie, VsetkyOvladace);
        // last() takes in children of every sort, so nothing at all may be added to the window
        // after the result line.
        QCOMPARE(f.children().last(), Ov(f).Label4);  // the result line over everything

        // childAt() gives the topmost visible child at the point. An edit box that lay under the
        // drawing surface would give Image1 here.
        for (QLineEdit* edit : Edity(f))
            QCOMPARE(f.childAt(edit->geometry().center()), edit);
        QCOMPARE(f.childAt(Ov(f).Label3->geometry().center()), Ov(f).Label3);
        // The centre of the group may fall on one of its items or between two of them, so both
        // answers are accepted.
        QWidget* vRadiu = f.childAt(Ov(f).RadioGroup1->geometry().center());
        QVERIFY(vRadiu == Ov(f).RadioGroup1 || Ov(f).RadioGroup1->isAncestorOf(vRadiu));
    }

    void tabVisitsButtonsThenEditsThenRadioGroup()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        f.Button3Click();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // The walk begins at a known control; where the focus lies after a start of game 2 is
        // tested elsewhere.
        Ov(f).Button1->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), Ov(f).Button1);
        const std::vector<QWidget*> poradie{Ov(f).Button2, Ov(f).Edit1, Ov(f).Edit2, Ov(f).Edit3, Ov(f).Edit4, Ov(f).Edit5, Ov(f).Edit6};
        // The key goes to whichever control has the focus at that moment, so focusWidget() is
        // asked again for each Tab.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Ov(f).Button2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Ov(f).Button3);
        for (QLineEdit* edit : Edity(f)) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), edit);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The focus lands on a radio item inside the group and not on the group itself.
        QVERIFY(Ov(f).RadioGroup1->isAncestorOf(QApplication::focusWidget()));
    }

    // Each page shows its controls and hides the rest of those that come and
    // go, whatever page was shown before; a start that fails keeps the page.
    void eachPageShowsItsControls_data()
    {
        QTest::addColumn<QString>("kroky");  // games started in turn; x: a start that fails
        QTest::addColumn<int>("stranka");
        QTest::newRow("no game") << "" << int(TForm1::EStranka::BezHry);
        QTest::newRow("game 1") << "1" << int(TForm1::EStranka::Hra1);
        QTest::newRow("game 2") << "2" << int(TForm1::EStranka::Hra2);
        QTest::newRow("game 2, then game 1") << "21" << int(TForm1::EStranka::Hra1);
        QTest::newRow("game 1, then game 2") << "12" << int(TForm1::EStranka::Hra2);
        QTest::newRow("game 1 twice") << "11" << int(TForm1::EStranka::Hra1);
        QTest::newRow("game 2, then a failed game 1") << "2x" << int(TForm1::EStranka::Hra2);
        QTest::newRow("a failed game 1 first") << "x" << int(TForm1::EStranka::BezHry);
    }

    void eachPageShowsItsControls()
    {
        QFETCH(QString, kroky);
        QFETCH(int, stranka);
        const std::map<TForm1::EStranka, QStringList> ukazane{
            {TForm1::EStranka::BezHry, {"Image1", "Label2", "Button2", "Button3", "Label1"}},
            {TForm1::EStranka::Hra1, {"Image1", "Label2", "Button1", "Button2", "Button3", "Label1"}},
            {TForm1::EStranka::Hra2, VsetkyOvladace},
        };
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        // The steps build on one another in the same window. The file deleted by 'x' is not put
        // back, so a '1' after it would fail as well; the rows keep 'x' at the end.
        for (const QChar krok : kroky) {
            if (krok == 'x') {
                o.obsah.Zmaz("hra1.txt");
                f.Button2Click();
            } else if (krok == '1') {
                f.Button2Click();
            } else {
                f.Button3Click();
            }
        }
        // The page travels through the table as an int, so the enum need not be made known to Qt's
        // type system.
        const auto s = static_cast<TForm1::EStranka>(stranka);
        QCOMPARE(f.Stranka(), s);
        QCOMPARE(Viditelne(f), ukazane.at(s));
        // One message for each failed start and none for the others: "2x" expects one, "21" none.
        QCOMPARE(o.chyby.spravy.size(), kroky.count('x'));
    }

    void startShowsOnlyHeadingCreditSurfaceAndGameButtons()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        QCOMPARE(Viditelne(f), QStringList({"Image1", "Label2", "Button2", "Button3", "Label1"}));
        QVERIFY(f.Stav().AktivnaH == nullptr);
        // Spravna goes with game 1 having the mouse: it is expected set after a start of game 1
        // and unset here and in game 2.
        QVERIFY(!f.Stav().Spravna);
        QVERIFY(!f.Stav().Hra1);
        QVERIFY(!f.Stav().Hra2);
    }

    // Nothing at start shows text in the window's own font but game 2's
    // question, answer boxes and radio group: they are built when game 2
    // first starts, once, and kept when game 1 is played in between.
    void gameTwosControlsAreBuiltWhenItFirstStarts()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        const QStringList hry2{"Label3", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "RadioGroup1"};
        // Both searches must come back empty, the one among the window's children and the one
        // through the whole tree, so that a control built early inside another one is noticed too.
        for (const QString& meno : hry2)
            QVERIFY2(!Ovladac(f, meno) && !f.findChild<QWidget*>(meno), qPrintable(meno));
        f.Button2Click();
        QTest::mouseClick(Ov(f).Button1, Qt::LeftButton);  // nothing answered in boxes that are not there
        QVERIFY(!f.findChild<QLineEdit*>());

        f.Button3Click();
        std::map<QString, QWidget*> postavene;
        for (const QString& meno : hry2) {
            // The addresses are kept to be compared after game 1 has been played in between; equal
            // addresses mean that the controls were hidden and shown again and not rebuilt.
            postavene[meno] = Ovladac(f, meno);
            QVERIFY2(postavene[meno], qPrintable(meno));
            QCOMPARE(f.findChild<QWidget*>(meno), postavene[meno]);
            QVERIFY2(postavene[meno]->isVisible(), qPrintable(meno));
        }
        f.Button2Click();
        QVERIFY(!Ov(f).Edit1->isVisible() && !Ov(f).Label3->isVisible() && !Ov(f).RadioGroup1->isVisible());
        f.Button3Click();
        for (const QString& meno : hry2)
            QCOMPARE(Ovladac(f, meno), postavene[meno]);
        // Six after two starts of game 2. A second set built beside the first would make twelve,
        // even though the addresses compared above stayed the same.
        QCOMPARE(f.findChildren<QLineEdit*>().size(), 6);
    }

    void radioGroupHasSixItemsInOneColumnNoneSelected()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        f.Button3Click();
        QCOMPARE(Ov(f).RadioGroup1->ItemIndex(), -1);
        QCOMPARE(Ov(f).RadioGroup1->title(), QString());
        // Index 6 would be a seventh item; null proves that there are just six.
        QVERIFY(Polozka(Ov(f).RadioGroup1, 6) == nullptr);
        std::vector<QRect> miesta;
        for (int i = 0; i < 6; ++i) {
            QAbstractButton* polozka = Polozka(Ov(f).RadioGroup1, i);
            QVERIFY(polozka);
            QCOMPARE(polozka->text(), QString::number(i + 1));
            QVERIFY(!polozka->isChecked());
            QVERIFY(polozka->isVisible());
            // An item's geometry is in the coordinates of the group, so it is held against rect(),
            // which starts at 0,0, and not against the group's place in the window.
            QVERIFY2(Ov(f).RadioGroup1->rect().contains(polozka->geometry()),
                     qPrintable(QString("item %1 outside the group").arg(i + 1)));
            miesta.push_back(polozka->geometry());
        }
        for (int i = 1; i < 6; ++i) {
            QCOMPARE(miesta[i].x(), miesta[0].x());
            // The steps are taken between centres and may differ from the first by one pixel,
            // because a height that six items do not divide evenly must be rounded. A step of 27
            // next to one of 28 passes, 27 next to 29 does not.
            const int krok = miesta[i].center().y() - miesta[i - 1].center().y();
            const int prvyKrok = miesta[1].center().y() - miesta[0].center().y();
            QVERIFY2(krok > 0 && qAbs(krok - prvyKrok) <= 1, qPrintable(QString("step %1").arg(krok)));
        }
        // The last item reaches the lower part of the group: spread, not bunched at the top.
        QVERIFY(miesta[5].bottom() >= Ov(f).RadioGroup1->height() - 25);
        // Index 3 is the item that reads "4". The group's index and the button's own state must
        // both follow the click.
        QTest::mouseClick(Polozka(Ov(f).RadioGroup1, 3), Qt::LeftButton);
        QCOMPARE(Ov(f).RadioGroup1->ItemIndex(), 3);
        QVERIFY(Polozka(Ov(f).RadioGroup1, 3)->isChecked());
    }

    // ----- window creation -----

    void surfaceIsWhiteWithLogoAtTheCorner_data()
    {
        QTest::addColumn<QSize>("logo");
        QTest::newRow("small") << QSize(60, 40);
        QTest::newRow("one pixel") << QSize(1, 1);
        QTest::newRow("as large as the surface") << QSize(800, 500);
        QTest::newRow("larger, clipped") << QSize(900, 600);
        QTest::newRow("wider only") << QSize(1000, 10);
    }

    void surfaceIsWhiteWithLogoAtTheCorner()
    {
        QFETCH(QSize, logo);
        TOkno o(Obsah(logo), Seed);
        TForm1& f = o.Otvor();
        QVERIFY(o.chyby.spravy.isEmpty());
        const QRect plocha(0, 0, 800, 500);
        // The part of the picture that fits the surface: 900 x 600 becomes 800 x 500, and 1000 x
        // 10 becomes 800 x 10.
        const QRect obrazok = QRect(QPoint(0, 0), logo).intersected(plocha);
        const QImage videne = Ov(f).Image1->grab().toImage();
        QCOMPARE(videne.size(), QSize(800, 500));
        // The points lie on both sides of the picture's edges. For 60 x 40 the pixel 59,39 is the
        // last of the picture, while 60,0 and 0,40 are the first white ones beside and below it.
        // The far corners and the middle show that nothing else was drawn.
        for (const QPoint bod : {QPoint(0, 0), obrazok.bottomRight(), obrazok.topRight() + QPoint(1, 0),
                                 obrazok.bottomLeft() + QPoint(0, 1), QPoint(799, 499), QPoint(799, 0),
                                 QPoint(0, 499), QPoint(400, 250)}) {
            // A picture as wide or as high as the surface has its outer neighbours beyond the
            // edge, such as 800,0; there is no pixel to look at.
            if (!plocha.contains(bod))
                continue;
            const QRgb ocakavana = obrazok.contains(bod) ? FarbaLoga : Biela;
            QVERIFY2(Bod(f, bod.x(), bod.y()) == ocakavana,
                     qPrintable(QString("surface at %1,%2 is %3").arg(bod.x()).arg(bod.y()).arg(Hex(Bod(f, bod.x(), bod.y())))));
            // The control shows what the surface holds.
            POROVNAJ_FARBU(videne.pixel(bod), ocakavana);
        }
    }

    void missingLogoIsReportedInTheStandardErrorBox_data()
    {
        QTest::addColumn<int>("odpoved");
        QTest::addColumn<bool>("pokracuje");
        QTest::newRow("OK") << int(QMessageBox::Ok) << true;
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false;
        QTest::newRow("closed with Escape") << int(QMessageBox::NoButton) << false;
    }

    void missingLogoIsReportedInTheStandardErrorBox()
    {
        QFETCH(int, odpoved);
        QFETCH(bool, pokracuje);
        // The window is built here by hand and not through TOkno, because this test wants the
        // standard error box and TOkno collects the messages without one.
        TDocasnyObsah obsah;
        ZapisObsah(obsah, Obsah());
        obsah.Zmaz("logo.png");

        int ukoncene = 0;
        // Must stand before the window: the box opens inside TForm1's constructor, which does not
        // return until the box is answered.
        TOdpovedNaBox box(static_cast<QMessageBox::StandardButton>(odpoved));
        TForm1 f(obsah.Priecinok(), StandardnyOznamChyby, [&] { ++ukoncene; });

        QVERIFY2(box.videny, "no error box was shown");
        QVERIFY2(box.text.contains("Unable to open file \"logo.png\""), qPrintable(box.text));
        QCOMPARE(box.ikona, QMessageBox::Critical);
        QCOMPARE(box.tlacidla, QMessageBox::StandardButtons(QMessageBox::Ok | QMessageBox::Cancel));
        // The message comes before the main window is on the screen, so no other window may be
        // visible with the box.
        QVERIFY2(box.viditelneOkna.isEmpty(), qPrintable(box.viditelneOkna.join(", ")));
        // The third argument of the window is what ends the program; here it only counts. Cancel
        // and Escape must call it once, OK not at all.
        QCOMPARE(ukoncene, pokracuje ? 0 : 1);
        if (!pokracuje)
            return;

        // The window opens on a white surface without the picture.
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const QImage plocha = Plocha(f);
        // Every seventh pixel in both directions, 115 x 72 points, is enough to find a picture or
        // a scene on the surface and quicker than looking at all 400,000.
        for (int y = 0; y < 500; y += 7)
            for (int x = 0; x < 800; x += 7)
                QVERIFY(plocha.pixel(x, y) == 0xFFFFFFFFu);
        QCOMPARE(Viditelne(f), QStringList({"Image1", "Label2", "Button2", "Button3", "Label1"}));
    }

    // The box speaks the teacher's language, its buttons too where Qt's own
    // Slovak translation is installed; the message is plain text, so that a
    // teacher's text in it is never read as markup.
    void errorBoxSpeaksTheTeachersLanguage_data()
    {
        QTest::addColumn<bool>("slovencina");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("zrusit");
        // Qt's own button words are translated by a file that a machine may not have, so the
        // expected word for Cancel is chosen when the table is built. The message itself is the
        // program's and does not depend on that file.
        const bool qtPoSlovensky =
            QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_sk.qm");
        QTest::newRow("English") << false
                                 << "Unable to open file \"logo.png\"\nlogo.png: the picture is not in the content "
                                    "folder"
                                 << "Cancel";
        QTest::newRow("Slovak") << true
                                << "Súbor „logo.png“ sa nedá otvoriť\nlogo.png: obrázok nie je v priečinku s obsahom"
                                << (qtPoSlovensky ? "Zrušiť" : "Cancel");
    }

    void errorBoxSpeaksTheTeachersLanguage()
    {
        QFETCH(bool, slovencina);
        QFETCH(QString, text);
        QFETCH(QString, zrusit);
        TDocasnyObsah obsah;
        ZapisObsah(obsah, Obsah());
        obsah.Zmaz("logo.png");

        PouziJazyk(slovencina ? TJazyk::Slovencina : TJazyk::Anglictina);
        TOdpovedNaBox box(QMessageBox::Ok);
        TForm1 f(obsah.Priecinok(), StandardnyOznamChyby, [] {});
        // The box has been answered by now, as it opens and closes within the constructor above.
        // The language is set back before the checks, since a check that fails leaves the test at
        // once and would pass Slovak on to the tests after it.
        PouziJazyk(TJazyk::Anglictina);

        QVERIFY2(box.videny, "no error box was shown");
        QCOMPARE(box.text, text);
        QCOMPARE(box.format, Qt::PlainText);
        QCOMPARE(box.textOk, QString("OK"));
        QCOMPARE(box.textZrusit, zrusit);
    }

    // Without a content folder the window tells which folders were tried, in
    // place of the title picture: OK opens it on a white surface, Cancel ends
    // the program.
    void missingContentIsToldInPlaceOfTheLogo_data()
    {
        QTest::addColumn<bool>("pokracuj");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }

    void missingContentIsToldInPlaceOfTheLogo()
    {
        QFETCH(bool, pokracuj);
        // The folder given holds a logo, but there is no content to play.
        TDocasnyObsah obsah;
        ZapisObsah(obsah, Obsah());
        // The last argument lists the folders that were tried, in their order; the message must
        // name each on a line of its own with what it stands for.
        const EChyba chyba(TDruhChyby::ObsahNenajdeny, {}, 0, {"/home/ucitel", "/usr/share/edusoft/data"});
        QStringList spravy;
        int ukoncene = 0;
        TForm1 f(
            obsah.Priecinok(),
            [&](QWidget*, const QString& sprava) {
                spravy << sprava;
                return pokracuj;
            },
            [&] { ++ukoncene; }, chyba);

        // Exactly one message: the missing content is told, and no second message about the title
        // picture follows it.
        QCOMPARE(spravy, QStringList{TextChyby(chyba)});
        QVERIFY2(spravy[0].contains("\n  /home/ucitel (the working folder)\n  /usr/share/edusoft/data (the content "
                                    "installed with the program)\n"),
                 qPrintable(spravy[0]));
        QCOMPARE(ukoncene, pokracuj ? 0 : 1);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // The 60 x 40 logo lies in the given folder and would cover this pixel if it were drawn.
        // White here proves that the folder was not used.
        QCOMPARE(Plocha(f).pixel(5, 5), 0xFFFFFFFFu);
        QCOMPARE(Viditelne(f), QStringList({"Image1", "Label2", "Button2", "Button3", "Label1"}));
    }

    // The window plays the folder it is given, named in Slovak with blanks,
    // whatever the working folder holds, and leaves the working folder as
    // it was: opening, both games and "Potvrď".
    void playsTheFolderGivenNotTheWorkingFolder()
    {
        TDocasnyObsah obsah(QStringLiteral("Učiteľ – moje hry"));
        ZapisObsah(obsah, Obsah());
        // A second folder with content made to tempt the program, which becomes the working
        // folder. A file opened by a bare name would be found there and show up in the checks
        // below.
        TDocasnyObsah navnada;
        ZapisNavnadu(navnada);
        TPracovnyPriecinok pracovny(navnada.Cesta("."));
        // Read after the working folder was changed, so the comparison at the end is with the
        // tempting folder and not with the one the test program was started in.
        const QString predtym = QDir::currentPath();

        QStringList spravy;
        TForm1 f(
            obsah.Priecinok(),
            [&](QWidget*, const QString& sprava) {
                spravy << sprava;
                return true;
            },
            [] {});
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // The logo's colour tells which folder the picture was read from.
        QCOMPARE(Bod(f, 5, 5), FarbaLoga);
        f.Button2Click();
        QVERIFY(f.Stav().Hra1 && f.Stav().AktivnaH == f.Stav().Hra1);
        QCOMPARE(f.Stav().Hra1->Obrazky().size(), std::size_t{5});
        f.Button1Click();
        f.Button3Click();
        QVERIFY(f.Stav().Hra2 && f.Stav().AktivnaH == f.Stav().Hra2);
        f.Button1Click();
        QCOMPARE(spravy, QStringList());
        QCOMPARE(QDir::currentPath(), predtym);
    }

    // ----- starting games and the mouse -----

    void mouseChangesNothingBeforeAGame()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        // The same attempts are made through the handlers and through events sent to the control,
        // as the second way also passes the control's own mouse code. Neither may change a pixel
        // or make a game active.
        const QImage pred = Plocha(f);
        Tahaj(f, {5, 5}, {300, 300});
        Tahaj(f, NaKartuVRade(0), NazovNaObrazok(0));
        QTest::mousePress(Ov(f).Image1, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseMove(Ov(f).Image1, QPoint(200, 200));
        QTest::mouseRelease(Ov(f).Image1, Qt::LeftButton, {}, QPoint(200, 200));
        QCOMPARE(Plocha(f), pred);
        QVERIFY(!f.Stav().AktivnaH);
        QVERIFY(!f.Stav().Spravna);
    }

    void startingGameOneShowsConfirmAndTakesTheMouse()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        QTest::mouseClick(Ov(f).Button2, Qt::LeftButton);
        QVERIFY(f.Stav().Hra1);
        // QCOMPARE wants the same type on both sides, so the pointer to game 1 is turned into one
        // to the base class that AktivnaH has.
        QCOMPARE(f.Stav().AktivnaH, static_cast<const THra*>(f.Stav().Hra1));
        QVERIFY(f.Stav().Spravna);
        QCOMPARE(Viditelne(f), QStringList({"Image1", "Label2", "Button1", "Button2", "Button3", "Label1"}));
        // The logo is gone: the scene is drawn on white.
        POROVNAJ_FARBU(Bod(f, 0, 0), Biela);
        // The three points lie one pixel inside their objects: the first picture at 50,120, the
        // first name card at 10,50 and the first kind card at 150,400. One pixel suffices, as the
        // tests' pictures have one colour each.
        POROVNAJ_FARBU(Bod(f, 51, 121), FarbaObrazkov);
        POROVNAJ_FARBU(Bod(f, 11, 51), Azurova);
        POROVNAJ_FARBU(Bod(f, 151, 401), Zlta);
        QVERIFY(o.chyby.spravy.isEmpty());
    }

    void handlersPickUpDragAndDropCards()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        f.Button2Click();
        TKarticka* nazov = f.Stav().Hra1->PoleNazvov()[0].get();

        // 20,60 lies 10 pixels inside the first name card, whose corner is at 10,50.
        f.Image1MouseDown(20, 60);
        QCOMPARE(f.Stav().Hra1->KliknutaKarta(), nazov);
        f.Image1MouseMove(61, 131);
        // The card's corner goes to the pointer itself; the distance from the corner at which it
        // was seized is not kept.
        QCOMPARE(QPoint(nazov->X, nazov->Y), QPoint(61, 131));
        POROVNAJ_FARBU(Bod(f, 62, 132), Azurova);
        POROVNAJ_FARBU(Bod(f, 11, 51), Biela);  // its place in the row is empty
        f.Image1MouseUp(61, 131);
        QVERIFY(!f.Stav().Hra1->KliknutaKarta());
        QCOMPARE(f.Stav().Hra1->Obrazky()[0].KartickaNazov, nazov);
        // Where it was let go does not matter once it hits the picture: the card snaps to the
        // picture's left edge, directly below it. The picture starts at 50,120 and is 128 high, so
        // the card lies at 50,248.
        QCOMPARE(QPoint(nazov->X, nazov->Y), QPoint(50, 248));
        POROVNAJ_FARBU(Bod(f, 51, 249), Azurova);

        f.Image1MouseDown(NaDruh(0).x(), NaDruh(0).y());
        const TKarticka* kopia = f.Stav().Hra1->KliknutaKarta();
        QVERIFY(kopia);
        // A press on the palette gives a new card and leaves the original where it is. That is how
        // one kind can be put on several pictures, and why the test below compares with `kopia`
        // and not with the palette's card.
        QVERIFY(kopia != f.Stav().Hra1->PoleDruhov()[0].get());
        f.Image1MouseMove(DruhNaObrazok(0).x(), DruhNaObrazok(0).y());
        f.Image1MouseUp(DruhNaObrazok(0).x(), DruhNaObrazok(0).y());
        QCOMPARE(f.Stav().Hra1->Obrazky()[0].KartickaDruh, kopia);
        POROVNAJ_FARBU(Bod(f, 51, 299), Zlta);
        POROVNAJ_FARBU(Bod(f, 151, 401), Zlta);  // the palette card stays

        // A click on a placed card takes it off.
        f.Image1MouseDown(60, 260);
        f.Image1MouseUp(60, 260);
        // Pressed and released on the same spot without a move, the card is no longer held by the
        // picture; the next check finds it at its old place in the row.
        QVERIFY(!f.Stav().Hra1->Obrazky()[0].KartickaNazov);
        POROVNAJ_FARBU(Bod(f, 11, 51), Azurova);
    }

    void realMouseDragsACardWithAnyButton_data()
    {
        QTest::addColumn<Qt::MouseButton>("tlacidlo");
        QTest::addColumn<Qt::KeyboardModifiers>("klavesy");
        QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers();
        QTest::newRow("right") << Qt::RightButton << Qt::KeyboardModifiers();
        QTest::newRow("middle") << Qt::MiddleButton << Qt::KeyboardModifiers();
        QTest::newRow("left with Shift") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("right with Ctrl") << Qt::RightButton << Qt::KeyboardModifiers(Qt::ControlModifier);
    }

    void realMouseDragsACardWithAnyButton()
    {
        QFETCH(Qt::MouseButton, tlacidlo);
        QFETCH(Qt::KeyboardModifiers, klavesy);
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        QTest::mouseClick(Ov(f).Button2, Qt::LeftButton);
        TKarticka* nazov = f.Stav().Hra1->PoleNazvov()[1].get();
        const QPoint start = NaKartuVRade(1);

        QTest::mousePress(Ov(f).Image1, tlacidlo, klavesy, start);
        QCOMPARE(f.Stav().Hra1->KliknutaKarta(), nazov);
        QTest::mouseMove(Ov(f).Image1, QPoint(120, 90));
        QCOMPARE(QPoint(nazov->X, nazov->Y), QPoint(120, 90));
        POROVNAJ_FARBU(Bod(f, 121, 91), Azurova);
        QTest::mouseMove(Ov(f).Image1, QPoint(200, 140));
        // 200,140 lies in the second picture, which begins at 50 + 138 = 188 and 120. The card
        // snaps to 188,248, as the checks below expect, though the mouse let go elsewhere.
        QTest::mouseRelease(Ov(f).Image1, tlacidlo, klavesy, QPoint(200, 140));
        QVERIFY(!f.Stav().Hra1->KliknutaKarta());
        QCOMPARE(f.Stav().Hra1->Obrazky()[1].KartickaNazov, nazov);
        QCOMPARE(QPoint(nazov->X, nazov->Y), QPoint(188, 248));
        POROVNAJ_FARBU(Bod(f, 189, 249), Azurova);

        QTest::mousePress(Ov(f).Image1, tlacidlo, klavesy, NaDruh(1));
        QTest::mouseMove(Ov(f).Image1, QPoint(200, 150));
        QTest::mouseRelease(Ov(f).Image1, tlacidlo, klavesy, QPoint(200, 150));
        QVERIFY(f.Stav().Hra1->Obrazky()[1].KartickaDruh);
        // The palette counts from 0 and the kinds from 1, so NaDruh(1) gives a card of Typ 2.
        QCOMPARE(f.Stav().Hra1->Obrazky()[1].KartickaDruh->Typ, 2);
        POROVNAJ_FARBU(Bod(f, 189, 299), Zlta);

        // The widget shows the new scene.
        QTRY_COMPARE(Ov(f).Image1->grab().toImage().pixel(189, 249) | 0xFF000000u, Azurova);
    }

    // A left-button drag keeps the pointer: the card follows it off the surface.
    void leftDragFollowsThePointerOffTheSurface()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        f.Button2Click();
        TKarticka* nazov = f.Stav().Hra1->PoleNazvov()[0].get();
        QTest::mousePress(Ov(f).Image1, Qt::LeftButton, {}, NaKartuVRade(0));
        // The coordinates are those of the control: negative ones lie above it and to its left,
        // and 850,560 is beyond its 800 x 500. The card takes them as they are, without being held
        // at the edge.
        QTest::mouseMove(Ov(f).Image1, QPoint(-30, -20));
        QCOMPARE(QPoint(nazov->X, nazov->Y), QPoint(-30, -20));
        QTest::mouseMove(Ov(f).Image1, QPoint(850, 560));
        QCOMPARE(QPoint(nazov->X, nazov->Y), QPoint(850, 560));
        QTest::mouseRelease(Ov(f).Image1, Qt::LeftButton, {}, QPoint(850, 560));
        QVERIFY(!f.Stav().Hra1->KliknutaKarta());
        // A card let go over no picture returns to its own place in the row, here the first one at
        // 10,50.
        QCOMPARE(QPoint(nazov->X, nazov->Y), QPoint(10, 50));  // dropped nowhere: home
        POROVNAJ_FARBU(Bod(f, 11, 51), Azurova);
    }

    void otherButtonsAreNotFollowedOffTheSurface_data()
    {
        QTest::addColumn<Qt::MouseButton>("tlacidlo");
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }

    void otherButtonsAreNotFollowedOffTheSurface()
    {
        QFETCH(Qt::MouseButton, tlacidlo);
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        f.Button2Click();
        TKarticka* nazov = f.Stav().Hra1->PoleNazvov()[0].get();
        QTest::mousePress(Ov(f).Image1, tlacidlo, {}, NaKartuVRade(0));
        QTest::mouseMove(Ov(f).Image1, QPoint(100, 90));
        QCOMPARE(QPoint(nazov->X, nazov->Y), QPoint(100, 90));
        // Taken in the middle of the drag. Comparing the whole surface after the two moves shows
        // that they did not even redraw the card somewhere else.
        const QImage pred = Plocha(f);
        QTest::mouseMove(Ov(f).Image1, QPoint(-30, -20));
        // Just past the right edge, whose last column is 799.
        QTest::mouseMove(Ov(f).Image1, QPoint(805, 100));
        QCOMPARE(QPoint(nazov->X, nazov->Y), QPoint(100, 90));
        QCOMPARE(Plocha(f), pred);
        // Back over the surface the drag goes on.
        QTest::mouseMove(Ov(f).Image1, QPoint(60, 130));
        // The drag was not ended by leaving the surface: the first move back over it brings the
        // card to the pointer, and the release then drops it on the first picture as usual.
        QCOMPARE(QPoint(nazov->X, nazov->Y), QPoint(60, 130));
        QTest::mouseRelease(Ov(f).Image1, tlacidlo, {}, QPoint(60, 130));
        QCOMPARE(f.Stav().Hra1->Obrazky()[0].KartickaNazov, nazov);
    }

    void gameTwoTakesTheMouseAwayAndShowsItsControls()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        // Game 1 runs first, so that there is a game with the mouse from which it has to be taken
        // away.
        f.Button2Click();
        QTest::mouseClick(Ov(f).Button3, Qt::LeftButton);
        QVERIFY(f.Stav().Hra2);
        QCOMPARE(f.Stav().AktivnaH, static_cast<const THra*>(f.Stav().Hra2));
        QVERIFY(!f.Stav().Spravna);
        QCOMPARE(Viditelne(f), VsetkyOvladace);
        // 1,1 lies in the picture of the computer in the surface's corner, and 451,41 one pixel
        // inside the first device card at 450,40.
        POROVNAJ_FARBU(Bod(f, 1, 1), FarbaPc);
        POROVNAJ_FARBU(Bod(f, 451, 41), Azurova);

        const QImage pred = Plocha(f);
        // One drag starts on a device card of game 2, the other where game 1 had its first name
        // card. A handler still bound to game 1 would show itself in the second.
        Tahaj(f, {455, 45}, {100, 300});
        Tahaj(f, NaKartuVRade(0), NazovNaObrazok(0));
        for (const Qt::MouseButton tlacidlo : {Qt::LeftButton, Qt::RightButton}) {
            QTest::mousePress(Ov(f).Image1, tlacidlo, {}, QPoint(455, 45));
            QTest::mouseMove(Ov(f).Image1, QPoint(100, 300));
            QTest::mouseRelease(Ov(f).Image1, tlacidlo, {}, QPoint(100, 300));
        }
        QCOMPARE(Plocha(f), pred);
        QVERIFY(!f.Stav().Spravna);
    }

    void questionIsRedFifteenPointOnTheSurface()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        f.Button3Click();
        // Otazka() is an index into PoleKablov(), so the expected sentence is built from the
        // connector the game really asks for, blank before its name included.
        const QString konektor = QString::fromStdString(f.Stav().Hra2->PoleKablov()[f.Stav().Hra2->Otazka()]->Meno);
        QCOMPARE(Ov(f).Label3->text(), "\"" + konektor + "\" má na obrázku číslo:");
        QCOMPARE(Ov(f).Label3->palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0x00));
        QCOMPARE(Ov(f).Label3->font().pointSize(), 15);
        QCOMPARE(Ov(f).Label3->pos(), RohOtazky);
        const QFontMetrics miery(Ov(f).Label3->font());
        QVERIFY(Ov(f).Label3->width() >= miery.horizontalAdvance(Ov(f).Label3->text()));
        QVERIFY(Ov(f).Label3->height() >= miery.height());
        // The question neither runs off the surface nor covers the radio group.
        QVERIFY(Ov(f).Label3->geometry().right() <= Ov(f).Image1->geometry().right());
        // Label3 and the radio group are both children of the window, so their coordinates can be
        // compared directly.
        QVERIFY2(Ov(f).Label3->geometry().bottom() < Ov(f).RadioGroup1->y(),
                 qPrintable(QString("question ends at %1").arg(Ov(f).Label3->geometry().bottom())));

        // Its text lies directly on the surface: red glyphs over white, no panel.
        const QImage okno = f.grab().toImage();
        const QRect otazka = Ov(f).Label3->geometry();
        // The corners of the label hold no glyph. White there is the surface showing through; a
        // label that painted a background of its own would show another colour.
        POROVNAJ_FARBU(okno.pixel(otazka.topLeft()), Biela);
        POROVNAJ_FARBU(okno.pixel(otazka.bottomRight()), Biela);
        int cervenych = 0;
        for (int y = otazka.top(); y <= otazka.bottom(); ++y)
            for (int x = otazka.left(); x <= otazka.right(); ++x)
                if ((okno.pixel(x, y) | 0xFF000000u) == qRgb(0xFF, 0x00, 0x00))
                    ++cervenych;
        // A low limit that the letters of the sentence pass easily and that a few stray pixels
        // would not.
        QVERIFY2(cervenych > 50, qPrintable(QString::number(cervenych)));

        // The second question keeps the font.
        f.Button3Click();
        QCOMPARE(Ov(f).Label3->font().pointSize(), 15);
        QCOMPARE(Ov(f).Label3->palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0x00));
    }

    // A new round of game 2 starts clean: the last pupil's answers would be
    // marked against the new cards.
    void startingGameTwoAgainEmptiesTheAnswers()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        f.Button3Click();
        // Texts of different sorts, among them a leading blank, letters, nothing at all and two
        // numbers. The boxes must come back empty whatever was in them, whether or not it could be
        // read as a number.
        const QStringList texty{"3", " 12", "abc", "", "$1F", "2 4"};
        for (std::size_t i = 0; i < 6; ++i) {
            Edity(f)[i]->setFocus();
            QTest::keyClicks(Edity(f)[i], texty[static_cast<qsizetype>(i)]);
        }
        QTest::mouseClick(Polozka(Ov(f).RadioGroup1, 4), Qt::LeftButton);
        QCOMPARE(Ov(f).RadioGroup1->ItemIndex(), 4);

        QTest::mouseClick(Ov(f).Button3, Qt::LeftButton);
        for (std::size_t i = 0; i < 6; ++i)
            QCOMPARE(Edity(f)[i]->text(), QString());
        // Both the group's index and the buttons' own state are looked at. In an exclusive set Qt
        // ignores an attempt to simply uncheck the checked button, so the index could say -1 while
        // a dot stayed on the screen. The click further down proves that the set works again after
        // being cleared.
        QCOMPARE(Ov(f).RadioGroup1->ItemIndex(), -1);
        for (int i = 0; i < 6; ++i)
            QVERIFY(!Polozka(Ov(f).RadioGroup1, i)->isChecked());
        QCOMPARE(Viditelne(f), VsetkyOvladace);
        // The radio group still takes a choice.
        QTest::mouseClick(Polozka(Ov(f).RadioGroup1, 2), Qt::LeftButton);
        QCOMPARE(Ov(f).RadioGroup1->ItemIndex(), 2);
    }

    void gameOneAfterGameTwoHidesButKeepsItsControls()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        f.Button3Click();
        QTest::keyClicks(Ov(f).Edit2, "5");
        QTest::keyClicks(Ov(f).Edit5, "x");
        QTest::mouseClick(Polozka(Ov(f).RadioGroup1, 1), Qt::LeftButton);
        const QString otazka = Ov(f).Label3->text();

        QTest::mouseClick(Ov(f).Button2, Qt::LeftButton);
        QCOMPARE(Viditelne(f), QStringList({"Image1", "Label2", "Button1", "Button2", "Button3", "Label1"}));
        // Starting game 1 hides the boxes and leaves their contents; it is the start of game 2
        // that empties them.
        QCOMPARE(Ov(f).Edit2->text(), QString("5"));
        QCOMPARE(Ov(f).Edit5->text(), QString("x"));
        QCOMPARE(Ov(f).RadioGroup1->ItemIndex(), 1);
        QCOMPARE(Ov(f).Label3->text(), otazka);
        QCOMPARE(f.Stav().AktivnaH, static_cast<const THra*>(f.Stav().Hra1));
        QVERIFY(f.Stav().Spravna);

        // The mouse plays game 1 again.
        TKarticka* nazov = f.Stav().Hra1->PoleNazvov()[2].get();
        QTest::mousePress(Ov(f).Image1, Qt::LeftButton, {}, NaKartuVRade(2));
        QTest::mouseMove(Ov(f).Image1, NazovNaObrazok(2));
        QTest::mouseRelease(Ov(f).Image1, Qt::LeftButton, {}, NazovNaObrazok(2));
        QCOMPARE(f.Stav().Hra1->Obrazky()[2].KartickaNazov, nazov);
        // One pixel inside the name card under the third picture: 50 + 138 * 2 = 326, and the
        // card's top is at 248.
        POROVNAJ_FARBU(Bod(f, 327, 249), Azurova);
    }

    // A start that fails on the content leaves everything as it was: the
    // game that was running stays active and its scene stays on the surface.
    void failedStartKeepsThePreviousGame_data()
    {
        QTest::addColumn<int>("predtym");  // 0 none, 1 or 2: the game running
        QTest::addColumn<int>("hra");      // the game whose start fails
        // A row breaks the content in one of two ways: `zmaz` names a file to delete, or `prepis`
        // names one to overwrite with `obsah`. An empty name skips that way. `vSprave` is the part
        // of the message that must name the culprit.
        QTest::addColumn<QString>("zmaz");
        QTest::addColumn<QString>("prepis");
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<QString>("vSprave");

        QTest::newRow("nothing running, hra.txt missing")
            << 0 << 1 << "hra.txt" << QString() << QByteArray() << "hra.txt";
        QTest::newRow("game 1 running, four devices")
            << 1 << 1 << QString() << "hra.txt" << QByteArray("1 1 Myš\n2 1 Myš\n3 1 Myš\n4 1 Myš") << "hra.txt";
        QTest::newRow("game 1 running, hra1.txt missing")
            << 1 << 1 << "hra1.txt" << QString() << QByteArray() << "hra1.txt";
        QTest::newRow("game 2 running, a device picture missing")
            << 2 << 1 << "4.png" << QString() << QByteArray() << "Unable to open file \"4.png\"";
        QTest::newRow("game 1 running, hra3.txt missing")
            << 1 << 2 << "hra3.txt" << QString() << QByteArray() << "hra3.txt";
        QTest::newRow("game 2 running, pc.png missing")
            << 2 << 2 << "pc.png" << QString() << QByteArray() << "Unable to open file \"pc.png\"";
        QTest::newRow("nothing running, bad connector number")
            << 0 << 2 << QString() << "hra2.txt" << QByteArray("1 USB\n2 HDMI\n3x VGA\n4 Sieť\n5 Zvuk\n6 Mikrofón")
            << "hra2.txt";
    }

    void failedStartKeepsThePreviousGame()
    {
        QFETCH(int, predtym);
        QFETCH(int, hra);
        QFETCH(QString, zmaz);
        QFETCH(QString, prepis);
        QFETCH(QByteArray, obsah);
        QFETCH(QString, vSprave);

        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        if (predtym == 1) {
            f.Button2Click();
            Tahaj(f, NaKartuVRade(0), NazovNaObrazok(0));
        } else if (predtym == 2) {
            f.Button3Click();
            QTest::keyClicks(Ov(f).Edit1, "4");
        }
        // The whole state is noted before the failing start. The games are compared by address
        // afterwards, so one that was built anew in place of the old would be noticed, even if it
        // looked the same.
        const THra* aktivna = f.Stav().AktivnaH;
        const THvstup* hra1 = f.Stav().Hra1;
        const THzapoj* hra2 = f.Stav().Hra2;
        const bool spravna = f.Stav().Spravna;
        const QStringList viditelne = Viditelne(f);
        // Label3 does not exist until game 2 has started, so an empty text stands for it in the
        // rows without game 2.
        const QString otazka = Ov(f).Label3 ? Ov(f).Label3->text() : QString();
        const QImage pred = Plocha(f);

        // The content is broken after the first game has started, so that game ran on whole files
        // and the failure belongs to the second start.
        if (!zmaz.isEmpty())
            o.obsah.Zmaz(zmaz);
        if (!prepis.isEmpty())
            o.obsah.Zapis(prepis, obsah.toStdString());
        if (hra == 1)
            QTest::mouseClick(Ov(f).Button2, Qt::LeftButton);
        else
            QTest::mouseClick(Ov(f).Button3, Qt::LeftButton);

        QCOMPARE(o.chyby.spravy.size(), 1);
        QVERIFY2(o.chyby.spravy[0].contains(vSprave), qPrintable(o.chyby.spravy[0]));
        // The reporter's answer is left at its default here, which lets the program go on;
        // cancelOnAFailedStartEndsTheProgram sets the other one.
        QCOMPARE(o.chyby.ukoncene, 0);
        QCOMPARE(f.Stav().AktivnaH, aktivna);
        QCOMPARE(f.Stav().Hra1, hra1);
        QCOMPARE(f.Stav().Hra2, hra2);
        QCOMPARE(f.Stav().Spravna, spravna);
        QCOMPARE(Viditelne(f), viditelne);
        QCOMPARE(Ov(f).Label3 ? Ov(f).Label3->text() : QString(), otazka);
        if (predtym == 2)
            QCOMPARE(Ov(f).Edit1->text(), QString("4"));
        else
            QVERIFY(!Ov(f).Edit1);  // a failed start of game 2 builds nothing
        QVERIFY(Plocha(f) == pred);

        // The game that was running still takes the mouse.
        if (predtym == 1) {
            // The second card, because the first one was already put on its picture before the
            // failed start. That it can still be dragged shows that the old game kept the mouse as
            // well as its scene.
            TKarticka* nazov = f.Stav().Hra1->PoleNazvov()[1].get();
            Tahaj(f, NaKartuVRade(1), NazovNaObrazok(1));
            QCOMPARE(f.Stav().Hra1->Obrazky()[1].KartickaNazov, nazov);
        }
    }

    // Game 1's pictures are not kept while game 2 plays: game 1 starts
    // afresh after it, from the content as it is then. A picture broken in
    // the meantime is told at that start and game 2 goes on.
    void gameOneIsLetGoWhileGameTwoPlaysAndStartsAfresh()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        f.Button2Click();
        Tahaj(f, NaKartuVRade(0), NazovNaObrazok(0));
        f.Button3Click();
        // The object of game 1 is gone as soon as game 2 runs, and with it the card dropped above;
        // the later start has nothing to return to.
        QVERIFY(!f.Stav().Hra1);
        QVERIFY(f.Stav().Hra2 && f.Stav().AktivnaH == f.Stav().Hra2);

        // Deleted while game 2 plays. The failure comes at the click on the button below, which
        // shows that the pictures are read at the start of the game and not kept from the first
        // time.
        o.obsah.Zmaz("3.png");
        QTest::mouseClick(Ov(f).Button2, Qt::LeftButton);
        QCOMPARE(o.chyby.spravy.size(), 1);
        QVERIFY2(o.chyby.spravy[0].contains("3.png"), qPrintable(o.chyby.spravy[0]));
        QVERIFY(!f.Stav().Hra1);
        QVERIFY(f.Stav().Hra2 && f.Stav().AktivnaH == f.Stav().Hra2);
        QVERIFY(Ov(f).Edit1->isVisible());

        // A colour different from the first pictures', so that the pixel checked below tells the
        // new files from remembered ones.
        const QRgb nova = qRgb(0x12, 0x84, 0x3C);
        for (int i = 1; i <= 5; ++i)
            o.obsah.Obrazok(QString("%1.png").arg(i), 128, 128, QColor::fromRgb(nova));
        QTest::mouseClick(Ov(f).Button2, Qt::LeftButton);
        // Still the one message of the failed attempt: the start with whole content added none.
        QCOMPARE(o.chyby.spravy.size(), 1);
        QVERIFY(f.Stav().Hra1 && f.Stav().AktivnaH == f.Stav().Hra1);
        QVERIFY(!f.Stav().Hra2);
        // The round begins empty, although a card lay on the first picture before game 2.
        for (const TPicture& obrazok : f.Stav().Hra1->Obrazky())
            QVERIFY(!obrazok.KartickaNazov && !obrazok.KartickaDruh);
        POROVNAJ_FARBU(Bod(f, 51, 121), nova);
        TKarticka* nazov = f.Stav().Hra1->PoleNazvov()[0].get();
        Tahaj(f, NaKartuVRade(0), NazovNaObrazok(0));
        QCOMPARE(f.Stav().Hra1->Obrazky()[0].KartickaNazov, nazov);
    }

    void cancelOnAFailedStartEndsTheProgram_data()
    {
        QTest::addColumn<int>("hra");
        QTest::newRow("game 1") << 1;
        QTest::newRow("game 2") << 2;
    }

    void cancelOnAFailedStartEndsTheProgram()
    {
        QFETCH(int, hra);
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        // Makes the reporter answer as Cancel would. The two good starts that follow prove that
        // this answer alone does not end the program; there must be a message first.
        o.chyby.pokracuj = false;
        f.Button2Click();
        f.Button3Click();
        QCOMPARE(o.chyby.ukoncene, 0);  // nothing failed
        // The picture of the wrong mark is read at the start of either game, so one deletion
        // serves both rows.
        o.obsah.Zmaz("zle.png");
        if (hra == 1)
            f.Button2Click();
        else
            f.Button3Click();
        QCOMPARE(o.chyby.spravy.size(), 1);
        QVERIFY2(o.chyby.spravy[0].contains("zle.png"), qPrintable(o.chyby.spravy[0]));
        QCOMPARE(o.chyby.ukoncene, 1);
    }

    // ----- confirming -----

    void confirmMarksGameOneCards_data()
    {
        QTest::addColumn<int>("druh");
        QTest::addColumn<QRgb>("znackaDruhu");
        QTest::newRow("right kind") << 0 << FarbaOk;
        QTest::newRow("wrong kind") << 1 << FarbaZle;
    }

    void confirmMarksGameOneCards()
    {
        QFETCH(int, druh);
        QFETCH(QRgb, znackaDruhu);
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        f.Button2Click();
        VyplnObrazky(f, druh);
        // Before the confirmation the same places show the bare cards, so the colours found
        // afterwards must come from the marks.
        for (int i = 0; i < 5; ++i) {
            POROVNAJ_FARBU(Bod(f, 105 + 138 * i, 253), Azurova);
            POROVNAJ_FARBU(Bod(f, 105 + 138 * i, 303), Zlta);
        }
        QTest::mouseClick(Ov(f).Button1, Qt::LeftButton);
        for (int i = 0; i < 5; ++i) {
            // A mark starts 50 pixels into the card and at its top. For the second picture, i = 1,
            // it covers 238 to 257 across and 248 to 267 down on the name card; the kind card's
            // lies 50 lower. The two corners are checked, then the first pixel past them.
            POROVNAJ_FARBU(Bod(f, 100 + 138 * i, 248), FarbaOk);
            POROVNAJ_FARBU(Bod(f, 119 + 138 * i, 267), FarbaOk);
            POROVNAJ_FARBU(Bod(f, 100 + 138 * i, 298), znackaDruhu);
            POROVNAJ_FARBU(Bod(f, 119 + 138 * i, 317), znackaDruhu);
            POROVNAJ_FARBU(Bod(f, 120 + 138 * i, 268), Azurova);  // the mark is 20 x 20
        }
    }

    void confirmMarksGameTwoAnswers_data()
    {
        QTest::addColumn<int>("posun");  // added to the right radio item; -1 for none selected
        QTest::addColumn<QRgb>("znackaOtazky");
        QTest::newRow("right number") << 0 << FarbaOk;
        QTest::newRow("wrong number") << 1 << FarbaZle;
        QTest::newRow("nothing chosen") << -1 << FarbaZle;
    }

    // Game 1 ran before: "Potvrď" reaches the game started last.
    void confirmMarksGameTwoAnswers()
    {
        QFETCH(int, posun);
        QFETCH(QRgb, znackaOtazky);
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        f.Button2Click();
        f.Button3Click();

        // Every answer right except the last device's.
        for (std::size_t i = 0; i < 6; ++i) {
            // The devices are shuffled, so the right number is found by the name on the card. The
            // check before at() gives a failed test with the name in it instead of an exception.
            const QString meno = QString::fromStdString(f.Stav().Hra2->PoleNazvov()[i]->Meno);
            QVERIFY2(KonektorZariadenia.count(meno), qPrintable(meno));
            const int konektor = KonektorZariadenia.at(meno);
            // The last box gets the neighbouring number: for a monitor 3 instead of 2. One wrong
            // answer among right ones shows that the marks go to their own cards.
            QTest::keyClicks(Edity(f)[i], QString::number(i == 5 ? konektor + 1 : konektor));
        }
        const QString otazka = Ov(f).Label3->text();
        // The name keeps the blank that separates it from its number in the file.
        QVERIFY2(otazka.startsWith("\" "), qPrintable(otazka));
        // The text between the quotation marks, without its blank, is the key for the map of
        // connectors.
        const QString konektor = otazka.section('"', 1, 1).trimmed();
        QVERIFY2(CisloKonektora.count(konektor), qPrintable(otazka));
        // The remainder brings the item after the last back to the first: for connector 6 the
        // right index is 5, and one further is 6 % 6 = 0. With -1 nothing is clicked, and a
        // question left open must be marked wrong.
        if (posun >= 0)
            QTest::mouseClick(Polozka(Ov(f).RadioGroup1, (CisloKonektora.at(konektor) - 1 + posun) % 6), Qt::LeftButton);

        QTest::mouseClick(Ov(f).Button1, Qt::LeftButton);
        for (std::size_t i = 0; i < 6; ++i) {
            const TKarticka& karta = *f.Stav().Hra2->PoleNazvov()[i];
            // Two columns at 450 and 620, three rows 100 apart from 40 down. Card 3 is in the
            // second column of the second row, at 620,140.
            QCOMPARE(QPoint(karta.X, karta.Y), QPoint(i % 2 ? 620 : 450, 40 + 100 * int(i / 2)));
            // The device's mark begins 100 pixels into its card and is 20 x 20, so 100,0 and
            // 119,19 are its first and last pixels.
            POROVNAJ_FARBU(Bod(f, karta.X + 100, karta.Y), i == 5 ? FarbaZle : FarbaOk);
            POROVNAJ_FARBU(Bod(f, karta.X + 119, karta.Y + 19), i == 5 ? FarbaZle : FarbaOk);
        }
        POROVNAJ_FARBU(Bod(f, 650, 400), znackaOtazky);
        POROVNAJ_FARBU(Bod(f, 669, 419), znackaOtazky);
        POROVNAJ_FARBU(Bod(f, 670, 420), Biela);
    }

    void confirmWithAPictureLackingItsKindDrawsNothing()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        f.Button2Click();
        // Four pictures get both cards and the fifth its name alone, so a single missing kind is
        // all that stands against marking. The surface must stay as it was, without marks on the
        // four complete ones either.
        for (int i = 0; i < 4; ++i) {
            Tahaj(f, NaKartuVRade(i), NazovNaObrazok(i));
            Tahaj(f, NaDruh(0), DruhNaObrazok(i));
        }
        Tahaj(f, NaKartuVRade(4), NazovNaObrazok(4));
        const QImage pred = Plocha(f);
        QTest::mouseClick(Ov(f).Button1, Qt::LeftButton);
        QCOMPARE(Plocha(f), pred);
    }

    // ----- the keyboard and two clicks -----

    // Game 1 is played with the keys on the surface; Tab still leads on to
    // the buttons and back.
    void startingGameOneGivesTheSurfaceTheFocus()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        Aktivuj(f);
        // Before a game the surface takes no focus, so Tab does not stop on it.
        QCOMPARE(Ov(f).Image1->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(Ov(f).Button2, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), Ov(f).Image1);
        // A new round puts the highlight on the first name card, and the surface has the keyboard
        // without a click on it.
        QCOMPARE(f.Stav().Ovladanie1->Zvyraznene(), (TMiesto{ERiadok::Nazvy, 0}));
        QVERIFY(UkazujeRamcek(f, KartaVRade(0)));
        Klaves(f, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Ov(f).Button1);
        // Shift+Tab reaches a Qt program as the key Backtab with Shift held, not as Tab.
        Klaves(f, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), Ov(f).Image1);
        Klaves(f, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(QApplication::focusWidget() != Ov(f).Image1);
        Klaves(f, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Ov(f).Image1);

        // Game 2 is answered in the boxes: the surface takes no focus.
        Klaves(f, Qt::Key_Right);
        f.Button3Click();
        QCOMPARE(Ov(f).Image1->focusPolicy(), Qt::NoFocus);
        QCOMPARE(QApplication::focusWidget(), Ov(f).Edit1);
        Ov(f).Button1->setFocus();
        // Twelve is more than the ten stops the tab test walks through, three buttons, six boxes
        // and the radio group, so the round is completed and the surface would have been met.
        for (int i = 0; i < 12; ++i) {
            Klaves(f, Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget() != Ov(f).Image1);
        }
    }

    void eachKeyReachesGameOne_data()
    {
        QTest::addColumn<QList<int>>("klavesy");
        QTest::addColumn<int>("shift");
        QTest::addColumn<QString>("miesto");  // N, O or P and the column
        QTest::addColumn<bool>("drzi");
        QTest::newRow("Right") << QList<int>{Qt::Key_Right} << 0 << "N1" << false;
        QTest::newRow("Right, Left") << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Left} << 0 << "N1" << false;
        QTest::newRow("Down") << QList<int>{Qt::Key_Down} << 0 << "O0" << false;
        QTest::newRow("Down, Down") << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Down} << 0 << "P1" << false;
        QTest::newRow("Down, Up") << QList<int>{Qt::Key_Down, Qt::Key_Up} << 0 << "N0" << false;
        QTest::newRow("Home") << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Home} << 0 << "N0" << false;
        // A card picked up sends the highlight to the first picture without such a card and not to
        // the one below it: from N1 it goes to O0.
        QTest::newRow("Return") << QList<int>{Qt::Key_Right, Qt::Key_Return} << 0 << "O0" << true;
        // The keypad's Enter comes with a modifier of its own, which must not count as a foreign
        // one the way Shift and Alt do in the last rows.
        QTest::newRow("Enter on the keypad") << QList<int>{Qt::Key_Enter} << int(Qt::KeypadModifier) << "O0" << true;
        QTest::newRow("Space") << QList<int>{Qt::Key_Space} << 0 << "O0" << true;
        QTest::newRow("Space, Right") << QList<int>{Qt::Key_Space, Qt::Key_Right} << 0 << "O1" << true;
        QTest::newRow("Return, Escape") << QList<int>{Qt::Key_Right, Qt::Key_Return, Qt::Key_Escape} << 0 << "N1"
                                        << false;
        // The second Return puts the card down on the picture it was led to; the highlight stays
        // there and nothing is held any more.
        QTest::newRow("Return, Return") << QList<int>{Qt::Key_Return, Qt::Key_Return} << 0 << "O0" << false;
        QTest::newRow("with Shift: not the game's") << QList<int>{Qt::Key_Right} << int(Qt::ShiftModifier) << "N0"
                                                    << false;
        QTest::newRow("with Alt: not the game's") << QList<int>{Qt::Key_Return} << int(Qt::AltModifier) << "N0"
                                                  << false;
    }

    void eachKeyReachesGameOne()
    {
        QFETCH(QList<int>, klavesy);
        QFETCH(int, shift);
        QFETCH(QString, miesto);
        QFETCH(bool, drzi);
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        Aktivuj(f);
        QTest::mouseClick(Ov(f).Button2, Qt::LeftButton);
        for (const int klaves : klavesy)
            Klaves(f, static_cast<Qt::Key>(klaves), Qt::KeyboardModifiers(shift));
        // The highlight is written as in the table, a letter for the row and the column from 0, so
        // a failure reads as "O0" against "N1".
        const TMiesto m = f.Stav().Ovladanie1->Zvyraznene();
        const QString videne = QString("%1%2")
                                   .arg(m.Riadok == ERiadok::Nazvy     ? 'N'
                                        : m.Riadok == ERiadok::Obrazky ? 'O'
                                                                       : 'P')
                                   .arg(m.Stlpec);
        QCOMPARE(videne, miesto);
        QCOMPARE(f.Stav().Ovladanie1->Drzana() != nullptr, drzi);
        QCOMPARE(QApplication::focusWidget(), Ov(f).Image1);
        // The frame is looked for where the controller says the place is, so that state and
        // picture are proved to agree.
        QVERIFY(UkazujeRamcek(f, f.Stav().Ovladanie1->Obdlznik(m)));
    }

    // A whole game 1 with the keys alone, the window started from the
    // keyboard too, and "Potvrď" pressed with Ctrl+Enter.
    void keysAlonePlayAWholeGameOne()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        Aktivuj(f);
        // The game button is pressed by the keyboard too, so that nothing in this test comes from
        // a mouse.
        Ov(f).Button2->setFocus(Qt::TabFocusReason);
        Klaves(f, Qt::Key_Return);
        QVERIFY(f.Stav().Hra1);
        QCOMPARE(QApplication::focusWidget(), Ov(f).Image1);

        // Each name card in turn onto the first picture still without one.
        for (int i = 0; i < 5; ++i) {
            // The first Return lifts the card and leads to picture i, the first without a name;
            // the second puts it there. Up then goes back to the row of names in the same column,
            // and Right to the next card.
            Klaves(f, Qt::Key_Return);
            QCOMPARE(f.Stav().Ovladanie1->Zvyraznene(), (TMiesto{ERiadok::Obrazky, static_cast<std::size_t>(i)}));
            Klaves(f, Qt::Key_Return);
            QCOMPARE(f.Stav().Hra1->Obrazky()[static_cast<std::size_t>(i)].KartickaNazov,
                     f.Stav().Hra1->PoleNazvov()[static_cast<std::size_t>(i)].get());
            Klaves(f, Qt::Key_Up);
            Klaves(f, Qt::Key_Right);
        }
        // "Potvrď" too early: the pupil is asked to finish.
        Klaves(f, Qt::Key_Return, Qt::ControlModifier);
        // The five names are placed and the kinds are not, so confirming asks for cards instead of
        // counting.
        QVERIFY(Ov(f).Label4->isVisible());
        QCOMPARE(Ov(f).Label4->text(), QString("Polož kartičky ku všetkým obrázkom."));
        // The first kind in the palette, onto each picture.
        for (int i = 0; i < 5; ++i) {
            // In the first round two Downs lead from the names past the pictures to the palette.
            // Later rounds start on a picture, where one Down reaches the palette and the second
            // has no row left to go to. Home then brings the first kind, which is the right one
            // for all five.
            Klaves(f, Qt::Key_Down);
            Klaves(f, Qt::Key_Down);
            Klaves(f, Qt::Key_Home);
            Klaves(f, Qt::Key_Space);
            QCOMPARE(f.Stav().Ovladanie1->Zvyraznene(), (TMiesto{ERiadok::Obrazky, static_cast<std::size_t>(i)}));
            Klaves(f, Qt::Key_Space);
            QVERIFY(f.Stav().Hra1->Obrazky()[static_cast<std::size_t>(i)].KartickaDruh);
        }
        QVERIFY(!Ov(f).Label4->isVisible());  // the scene changed: the request is gone

        Klaves(f, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
        // Ten is five names and five kinds, each counted for itself.
        QCOMPARE(Ov(f).Label4->text(), QString("Správne: 10 z 10"));
        QVERIFY(Ov(f).Label4->isVisible());
        for (int i = 0; i < 5; ++i) {
            POROVNAJ_FARBU(Bod(f, 105 + 138 * i, 253), FarbaOk);
            POROVNAJ_FARBU(Bod(f, 105 + 138 * i, 303), FarbaOk);
        }
        // Looking round keeps the marks and the result.
        Klaves(f, Qt::Key_Left);
        Klaves(f, Qt::Key_Up);
        POROVNAJ_FARBU(Bod(f, 105, 253), FarbaOk);
        QVERIFY(Ov(f).Label4->isVisible());
        QTRY_VERIFY(UkazujeRamcek(f, f.Stav().Ovladanie1->Obdlznik(f.Stav().Ovladanie1->Zvyraznene())));
    }

    void twoClicksPutACardOnAPicture_data()
    {
        QTest::addColumn<QPoint>("karta");
        QTest::addColumn<QPoint>("posun");
        QTest::addColumn<bool>("druh");
        QTest::newRow("name card") << NaKartuVRade(2) << QPoint() << false;
        // The hand moves by 2 across and 2 up, just under 3 pixels. Such a short way still counts
        // as a click, and the card must stay where it was.
        QTest::newRow("name card, the hand shaking 3 pixels") << NaKartuVRade(2) << QPoint(2, -2) << false;
        QTest::newRow("kind card") << NaDruh(1) << QPoint() << true;
    }

    void twoClicksPutACardOnAPicture()
    {
        QFETCH(QPoint, karta);
        QFETCH(QPoint, posun);
        QFETCH(bool, druh);
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        QTest::mouseClick(Ov(f).Button2, Qt::LeftButton);
        const QImage pred = Plocha(f);
        QTest::mousePress(Ov(f).Image1, Qt::LeftButton, {}, karta);
        // Without a shift no move is sent at all, so the plain click is a press and a release and
        // nothing between them.
        if (!posun.isNull())
            QTest::mouseMove(Ov(f).Image1, karta + posun);
        QTest::mouseRelease(Ov(f).Image1, Qt::LeftButton, {}, karta + posun);
        // Vybrana() tells of a card chosen by a click and waiting for its picture; the second
        // click below uses it up.
        QVERIFY(f.Stav().Ovladanie1->Vybrana());
        const QRect miesto = f.Stav().Ovladanie1->Obdlznik(f.Stav().Ovladanie1->Zvyraznene());
        QVERIFY(miesto.contains(karta));
        QTRY_VERIFY(UkazujeRamcek(f, miesto));
        // The card has not moved: the scene is as before but for the frame.
        const QImage po = Plocha(f);
        // Every third pixel is compared. Left out is the 3-pixel band round the chosen place,
        // where the new frame is drawn, while the card inside the band must be unchanged. The
        // rectangle at 7,47 held the frame shown at the start, which has moved away, so it may
        // differ.
        for (int y = 0; y < 500; y += 3)
            for (int x = 0; x < 800; x += 3)
                if (!miesto.adjusted(-3, -3, 3, 3).contains(x, y) || miesto.contains(x, y))
                    QVERIFY(po.pixel(x, y) == pred.pixel(x, y) ||
                            QRect(7, 47, 144, 48).contains(x, y));  // the frame it started with

        // 474,180 lies in the fourth picture, which begins at 50 + 138 * 3 = 464 and reaches from
        // 120 down to 247.
        QTest::mouseClick(Ov(f).Image1, Qt::LeftButton, {}, QPoint(60 + 138 * 3, 180));
        const TPicture& obrazok = f.Stav().Hra1->Obrazky()[3];
        QVERIFY(druh ? obrazok.KartickaDruh != nullptr : obrazok.KartickaNazov != nullptr);
        QVERIFY(!f.Stav().Ovladanie1->Vybrana());
        // One pixel inside the card that now lies under that picture: the name's top is at 248,
        // the kind's at 298.
        POROVNAJ_FARBU(Bod(f, 50 + 138 * 3 + 1, druh ? 299 : 249), druh ? Zlta : Azurova);
    }

    // ----- Enter and Ctrl+Enter -----

    void enterInAnAnswerBoxPressesConfirm_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addColumn<int>("klaves");
        QTest::newRow("first box, Return") << 0 << int(Qt::Key_Return);
        QTest::newRow("last box, keypad Enter") << 5 << int(Qt::Key_Enter);
    }

    void enterInAnAnswerBoxPressesConfirm()
    {
        QFETCH(int, edit);
        QFETCH(int, klaves);
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        Aktivuj(f);
        f.Button3Click();
        OdpovedzHra2(f, 6);
        // Counts the presses, so that a key which pressed the button twice would be found even
        // though the result line looked the same.
        QSignalSpy stlacene(Ov(f).Button1, &QPushButton::clicked);
        Edity(f)[static_cast<std::size_t>(edit)]->setFocus();
        Klaves(f, static_cast<Qt::Key>(klaves), klaves == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(stlacene.count(), 1);
        // The six devices are right and no radio item is chosen; the open question is the seventh
        // point.
        QCOMPARE(Ov(f).Label4->text(), QString("Správne: 6 zo 7"));
        POROVNAJ_FARBU(Bod(f, 450 + 100, 40), FarbaOk);
        // Confirming leaves the focus in the box, so the pupil can go on correcting there.
        QCOMPARE(QApplication::focusWidget(), Edity(f)[static_cast<std::size_t>(edit)]);
    }

    void enterOnAFocusedButtonPressesIt_data()
    {
        QTest::addColumn<QString>("tlacidlo");
        QTest::addColumn<int>("klaves");
        QTest::newRow("1.hra, Return") << "Button2" << int(Qt::Key_Return);
        QTest::newRow("2.hra, keypad Enter") << "Button3" << int(Qt::Key_Enter);
        QTest::newRow("Potvrď, Return") << "Button1" << int(Qt::Key_Return);
    }

    void enterOnAFocusedButtonPressesIt()
    {
        QFETCH(QString, tlacidlo);
        QFETCH(int, klaves);
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        Aktivuj(f);
        f.Button3Click();  // so that "Potvrď" can be pressed
        auto* t = qobject_cast<QPushButton*>(Ovladac(f, tlacidlo));
        QSignalSpy stlacene(t, &QPushButton::clicked);
        t->setFocus(Qt::TabFocusReason);
        const THzapoj* predtym = f.Stav().Hra2;
        Klaves(f, static_cast<Qt::Key>(klaves), klaves == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // Enter on a button is both the button's own key and the window's, so one press has to be
        // proved.
        QCOMPARE(stlacene.count(), 1);
        if (tlacidlo == "Button2")
            QCOMPARE(f.Stav().AktivnaH, static_cast<const THra*>(f.Stav().Hra1));
        else if (tlacidlo == "Button3")
            QVERIFY(f.Stav().Hra2 != predtym);
        else
            QCOMPARE(Ov(f).Label4->text(), QString("Správne: 0 zo 7"));
    }

    void ctrlEnterPressesConfirmFromAnywhere_data()
    {
        QTest::addColumn<int>("hra");
        QTest::addColumn<QString>("fokus");  // the control with the focus
        QTest::newRow("game 1, the surface") << 1 << "Image1";
        QTest::newRow("game 1, a game button") << 1 << "Button3";
        QTest::newRow("game 2, an answer box") << 2 << "Edit4";
        QTest::newRow("game 2, the radio group") << 2 << "RadioGroup1";
        QTest::newRow("game 2, Potvrď itself") << 2 << "Button1";
    }

    void ctrlEnterPressesConfirmFromAnywhere()
    {
        QFETCH(int, hra);
        QFETCH(QString, fokus);
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        Aktivuj(f);
        if (hra == 1) {
            f.Button2Click();
            VyplnObrazky(f, 1);
        } else {
            f.Button3Click();
            // Two devices and the question, chosen on the next line, make the 3 of 7 expected
            // below. In game 1 the wrong kinds leave 5 of 10.
            OdpovedzHra2(f, 2);
            QTest::mouseClick(Polozka(Ov(f).RadioGroup1, SpravnaPolozka(f)), Qt::LeftButton);
        }
        QWidget* w = Ovladac(f, fokus);
        // The group does not take the focus itself, one of its items does. The item that is
        // already chosen is used, so giving it the focus cannot change the answer.
        if (w == Ov(f).RadioGroup1)
            w = Polozka(Ov(f).RadioGroup1, SpravnaPolozka(f));
        w->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), w);
        QSignalSpy stlacene(Ov(f).Button1, &QPushButton::clicked);
        Klaves(f, Qt::Key_Return, Qt::ControlModifier);
        // One press from every place in the table, also from an answer box, where Enter alone
        // confirms, and from "Potvrď" itself.
        QCOMPARE(stlacene.count(), 1);
        QCOMPARE(Ov(f).Label4->text(), QString(hra == 1 ? "Správne: 5 z 10" : "Správne: 3 zo 7"));
        // Nothing else happened: no card picked up, no answer changed.
        if (hra == 1)
            QVERIFY(!f.Stav().Hra1->KliknutaKarta());
        else
            QCOMPARE(Ov(f).Edit4->text(), Edity(f)[3]->text());
    }

    void ctrlEnterDoesNothingBeforeAGame()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        Aktivuj(f);
        QSignalSpy stlacene(Ov(f).Button1, &QPushButton::clicked);
        Klaves(f, Qt::Key_Return, Qt::ControlModifier);
        // The button is hidden before a game, and the shortcut must not get round that.
        QCOMPARE(stlacene.count(), 0);
        QVERIFY(!Ov(f).Label4->isVisible());
        QVERIFY(!f.Stav().AktivnaH);
    }

    // ----- game 2: a fair round -----

    // Each "Potvrď" draws the scene again: a corrected answer shows only its
    // new mark. The right mark is smaller than the wrong one here, so an old
    // wrong mark under a new right one would show round it.
    void eachConfirmShowsOnlyTheMarksOfTheCurrentAnswers()
    {
        TOkno o(Obsah(), Seed);
        // Replaces the right mark by one of 10 x 10 before the window is opened, so that the game
        // reads the smaller picture when it starts.
        o.obsah.Obrazok("ok.png", 10, 10, QColor::fromRgb(FarbaOk));
        TForm1& f = o.Otvor();
        f.Button3Click();
        OdpovedzHra2(f, 0);
        QTest::mouseClick(Ov(f).Button1, Qt::LeftButton);
        // 15 pixels into the mark on both axes: inside the wrong mark of 20 and outside the right
        // one of 10. This is where a leftover of the wrong mark would show in the second half.
        POROVNAJ_FARBU(Bod(f, 450 + 115, 40 + 15), FarbaZle);
        QCOMPARE(Ov(f).Label4->text(), QString("Správne: 0 zo 7"));

        OdpovedzHra2(f, 6);
        QTest::mouseClick(Polozka(Ov(f).RadioGroup1, SpravnaPolozka(f)), Qt::LeftButton);
        QTest::mouseClick(Ov(f).Button1, Qt::LeftButton);
        for (std::size_t i = 0; i < 6; ++i) {
            const TKarticka& k = *f.Stav().Hra2->PoleNazvov()[i];
            // 5 pixels in lies on the new mark, 15 pixels in is beyond it and must have the card's
            // own colour again. At the question the same two distances from 650,400 must give the
            // mark and the white of the surface.
            POROVNAJ_FARBU(Bod(f, k.X + 105, k.Y + 5), FarbaOk);
            POROVNAJ_FARBU(Bod(f, k.X + 115, k.Y + 15), Azurova);
        }
        POROVNAJ_FARBU(Bod(f, 655, 405), FarbaOk);
        POROVNAJ_FARBU(Bod(f, 665, 415), Biela);
        QCOMPARE(Ov(f).Label4->text(), QString("Správne: 7 zo 7"));
    }

    // ----- the result line -----

    void resultLineLiesUnderConfirmAndIsHiddenAtStart()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        QVERIFY(!Ov(f).Label4->isVisible());
        // The place is fixed and does not depend on the text, so it can be checked while the label
        // is hidden.
        QCOMPARE(Ov(f).Label4->geometry(), Vysledok);
        QVERIFY(Ov(f).Label4->geometry().top() > Ov(f).Button1->geometry().bottom());
        QVERIFY(Ov(f).Label4->geometry().bottom() < Ov(f).Label1->geometry().top());
        // The longest text fits its width and height.
        Ov(f).Label4->setText("Polož kartičky ku všetkým obrázkom.");
        // The label breaks its text into lines, so the height it needs follows from its width.
        QVERIFY2(Ov(f).Label4->heightForWidth(Ov(f).Label4->width()) <= Ov(f).Label4->height(),
                 qPrintable(QString::number(Ov(f).Label4->heightForWidth(Ov(f).Label4->width()))));
        const QFontMetrics miery(Ov(f).Label4->font());
        // Lines are broken at the blanks, so a word wider than the label would be cut even where
        // the height suffices.
        for (const QString& slovo : Ov(f).Label4->text().split(' '))
            QVERIFY2(miery.horizontalAdvance(slovo) <= Ov(f).Label4->width(), qPrintable(slovo));
    }

    void resultLineCountsGameOne_data()
    {
        QTest::addColumn<int>("druh");
        QTest::addColumn<QString>("text");
        QTest::newRow("every card right") << 0 << "Správne: 10 z 10";
        QTest::newRow("kinds wrong") << 1 << "Správne: 5 z 10";
    }

    void resultLineCountsGameOne()
    {
        QFETCH(int, druh);
        QFETCH(QString, text);
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        f.Button2Click();
        VyplnObrazky(f, druh);
        QTest::mouseClick(Ov(f).Button1, Qt::LeftButton);
        QVERIFY(Ov(f).Label4->isVisible());
        QCOMPARE(Ov(f).Label4->text(), text);
        // A screen reader gets the same words as the screen shows.
        QCOMPARE(Nazov(Ov(f).Label4), text);
        // On the screen, under the button.
        const QImage okno = f.grab().toImage();
        // Counts the pixels dark enough to be text. The sky blue behind it, A6CAF0, has a gray of
        // 195, far above the limit of 80, so an empty label would count none.
        int tmavych = 0;
        for (int y = Vysledok.top(); y <= Vysledok.bottom(); ++y)
            for (int x = Vysledok.left(); x <= Vysledok.right(); ++x)
                tmavych += qGray(okno.pixel(x, y)) < 80 ? 1 : 0;
        QVERIFY2(tmavych > 100, qPrintable(QString::number(tmavych)));
    }

    // Six devices and the question: the count for every sort of number.
    void resultLineCountsGameTwo_data()
    {
        QTest::addColumn<int>("spravnychZariadeni");
        QTest::addColumn<bool>("otazka");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << false << "Správne: 0 zo 7";
        QTest::newRow("1") << 0 << true << "Správne: 1 zo 7";
        QTest::newRow("2") << 2 << false << "Správne: 2 zo 7";
        QTest::newRow("4") << 3 << true << "Správne: 4 zo 7";
        QTest::newRow("5") << 5 << false << "Správne: 5 zo 7";
        QTest::newRow("7") << 6 << true << "Správne: 7 zo 7";
    }

    void resultLineCountsGameTwo()
    {
        QFETCH(int, spravnychZariadeni);
        QFETCH(bool, otazka);
        QFETCH(QString, text);
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        f.Button3Click();
        OdpovedzHra2(f, spravnychZariadeni);
        // The right item, or the next one, with the item after the sixth being the first. The
        // number in the row's name is the devices plus one for the question: 3 devices and a right
        // question give 4.
        QTest::mouseClick(Polozka(Ov(f).RadioGroup1, (SpravnaPolozka(f) + (otazka ? 0 : 1)) % 6), Qt::LeftButton);
        QTest::mouseClick(Ov(f).Button1, Qt::LeftButton);
        QCOMPARE(Ov(f).Label4->text(), text);
    }

    void resultLineAsksForTheMissingCards()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        f.Button2Click();
        Tahaj(f, NaKartuVRade(0), NazovNaObrazok(0));
        // Taken with one name on its picture, so that a mark drawn on that card alone would change
        // the surface.
        const QImage pred = Plocha(f);
        QTest::mouseClick(Ov(f).Button1, Qt::LeftButton);
        QVERIFY(Ov(f).Label4->isVisible());
        QCOMPARE(Ov(f).Label4->text(), QString("Polož kartičky ku všetkým obrázkom."));
        QCOMPARE(Plocha(f), pred);  // and still no marks
    }

    // The line goes with the marks it speaks of: at a redraw of the scene,
    // and when a game starts. Only looking round with the keys keeps them.
    void resultLineGoesWithTheMarks_data()
    {
        QTest::addColumn<QString>("cin");
        QTest::addColumn<bool>("zostava");
        QTest::newRow("a click on the surface") << "klik" << false;
        QTest::newRow("a card dragged") << "tahaj" << false;
        QTest::newRow("a card taken off with the keys") << "zves" << false;
        QTest::newRow("game 1 started again") << "hra1" << false;
        QTest::newRow("game 2 started") << "hra2" << false;
        QTest::newRow("the highlight moved") << "sipka" << true;
        QTest::newRow("the pointer moved over the surface") << "pohyb" << true;
    }

    void resultLineGoesWithTheMarks()
    {
        QFETCH(QString, cin);
        QFETCH(bool, zostava);
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        Aktivuj(f);
        f.Button2Click();
        // Everything is right here, so the marks are known to be FarbaOk when the last check looks
        // for one.
        VyplnObrazky(f, 0);
        QTest::mouseClick(Ov(f).Button1, Qt::LeftButton);
        QVERIFY(Ov(f).Label4->isVisible());
        // The keys of two of the rows are meant for the surface, so it gets the focus back after
        // the click on the button.
        Ov(f).Image1->setFocus();
        if (cin == "klik")
            QTest::mouseClick(Ov(f).Image1, Qt::LeftButton, {}, QPoint(790, 490));
        else if (cin == "tahaj")
            Tahaj(f, NaKartuVRade(0), {300, 100});
        else if (cin == "zves") {
            // Down goes from the first place of the row to the first picture, and Return takes a
            // card off it, which changes the scene.
            Klaves(f, Qt::Key_Down);
            Klaves(f, Qt::Key_Return);
        } else if (cin == "hra1")
            QTest::mouseClick(Ov(f).Button2, Qt::LeftButton);
        else if (cin == "hra2")
            QTest::mouseClick(Ov(f).Button3, Qt::LeftButton);
        else if (cin == "sipka")
            Klaves(f, Qt::Key_Right);
        else
            QTest::mouseMove(Ov(f).Image1, QPoint(300, 300));
        QCOMPARE(Ov(f).Label4->isVisible(), zostava);
        // The text goes together with the label: a hidden line must be empty, so that no old
        // result is left to be read.
        QCOMPARE(Ov(f).Label4->text().isEmpty(), !zostava);
        // Looks at the mark on the kind card of the fifth picture, at 105 + 138 * 4 = 657. The two
        // rows that start a game are left out, as they have another scene there.
        if (cin != "hra1" && cin != "hra2")
            POROVNAJ_FARBU(Bod(f, 105 + 138 * 4, 303), zostava ? FarbaOk : Zlta);
    }

    // ----- a screen reader -----

    void screenReaderKnowsTheAnswerBoxesAndTheQuestion()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        f.Button3Click();
        for (std::size_t i = 0; i < 6; ++i) {
            const QString zariadenie = QString::fromStdString(f.Stav().Hra2->PoleNazvov()[i]->Meno);
            // Each box is named after the device whose card lies at the same index, so the name
            // changes with the shuffle.
            QCOMPARE(Nazov(Edity(f)[i]), zariadenie + " – číslo konektora");
        }
        QCOMPARE(Nazov(Ov(f).RadioGroup1), Ov(f).Label3->text());
        QVERIFY(Ov(f).Label3->text().endsWith("má na obrázku číslo:"));
        // Item 2 reads "3", and its name is that text.
        QCOMPARE(Nazov(Polozka(Ov(f).RadioGroup1, 2)), QString("3"));
        QCOMPARE(Nazov(Ov(f).Image1), QString("Hracia plocha"));
        QCOMPARE(Opis(Ov(f).Image1), QString::fromStdString(f.Stav().Hra2->Popis()));

        // A new round names the boxes after its own devices.
        f.Button3Click();
        for (std::size_t i = 0; i < 6; ++i)
            QCOMPARE(Nazov(Edity(f)[i]), QString::fromStdString(f.Stav().Hra2->PoleNazvov()[i]->Meno) + " – číslo konektora");
        QCOMPARE(Nazov(Ov(f).RadioGroup1), Ov(f).Label3->text());

        OdpovedzHra2(f, 6);
        QTest::mouseClick(Ov(f).Button1, Qt::LeftButton);
        // The answers were set for the new round's devices and its question was left open, hence 6
        // of 7.
        QCOMPARE(Nazov(Ov(f).Label4), QString("Správne: 6 zo 7"));
        QVERIFY(Opis(Ov(f).Image1).contains("(správne)"));
    }

    // The surface is a canvas named "Hracia plocha" whose children are the
    // places of game 1, named by what lies there; the place the keys are on
    // has the focus, and the description tells the whole scene.
    void screenReaderFollowsTheSurface()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        Aktivuj(f);
        // One interface is kept for the whole test and asked again after each step; Qt owns it,
        // and its children and state must follow the game.
        QAccessibleInterface* plocha = QAccessible::queryAccessibleInterface(Ov(f).Image1);
        QVERIFY(plocha);
        QCOMPARE(plocha->role(), QAccessible::Canvas);
        QCOMPARE(plocha->text(QAccessible::Name), QString("Hracia plocha"));
        QCOMPARE(plocha->text(QAccessible::Description), QString());
        QCOMPARE(plocha->childCount(), 0);

        QTest::mouseClick(Ov(f).Button2, Qt::LeftButton);
        QVERIFY(plocha->state().focusable);
        QVERIFY(plocha->state().focused);
        QCOMPARE(plocha->text(QAccessible::Description), QString::fromStdString(f.Stav().Hra1->Popis()));
        // The places as the controller lists them now. Name, rectangle and order of the children
        // are compared with this list.
        const TMiestaPlochy miesta = f.Stav().Ovladanie1->Miesta();
        QCOMPARE(plocha->childCount(), static_cast<int>(miesta.Miesta.size()));
        QVERIFY(plocha->childCount() > 10);
        for (int i = 0; i < plocha->childCount(); ++i) {
            QAccessibleInterface* miesto = plocha->child(i);
            QVERIFY(miesto && miesto->isValid());
            QCOMPARE(miesto->text(QAccessible::Name), QString::fromStdString(miesta.Miesta[std::size_t(i)].Meno));
            // Accessibility gives rectangles in screen coordinates, while the places are in those
            // of the surface, so they are moved by the surface's corner.
            QCOMPARE(miesto->rect(), miesta.Miesta[std::size_t(i)].Obdlznik.translated(Ov(f).Image1->mapToGlobal(QPoint())));
            QCOMPARE(miesto->parent(), plocha);
            QCOMPARE(plocha->indexOfChild(miesto), i);
            QCOMPARE(miesto->state().focused, i == 0);
            QVERIFY(miesto->state().focusable);
            // Asking twice must give the same object, as a screen reader remembers the one it was
            // told of.
            QCOMPARE(plocha->child(i), miesto);  // the same object every time
        }
        QCOMPARE(plocha->focusChild(), plocha->child(0));
        QCOMPARE(plocha->child(0)->text(QAccessible::Name), QString("Názov Myš."));
        const QPoint stredObrazka3 = Ov(f).Image1->mapToGlobal(QPoint(50 + 138 * 2 + 64, 120 + 64));
        // The children are the five names, 0 to 4, then the pictures from 5 on, so the third
        // picture is child 7. Its centre on the surface is 50 + 138 * 2 + 64 = 390 and 120 + 64 =
        // 184.
        QCOMPARE(plocha->childAt(stredObrazka3.x(), stredObrazka3.y()), plocha->child(7));

        Klaves(f, Qt::Key_Down);
        QCOMPARE(plocha->indexOfChild(plocha->focusChild()), 5);
        QCOMPARE(plocha->focusChild()->text(QAccessible::Name), QString("Obrázok 1: bez kartičiek."));
        Klaves(f, Qt::Key_Up);
        Klaves(f, Qt::Key_Return);
        // While a card is held, the name of the place begins with it, so the pupil hears what is
        // in the hand as well as where.
        QCOMPARE(plocha->focusChild()->text(QAccessible::Name), QString("Držíš kartičku Myš. Obrázok 1: bez kartičiek."));
        Klaves(f, Qt::Key_Return);
        QCOMPARE(plocha->focusChild()->text(QAccessible::Name), QString("Obrázok 1: názov Myš, bez druhu."));
        // The line breaks on both sides prove that the picture has a whole line of the description
        // to itself.
        QVERIFY2(plocha->text(QAccessible::Description).contains("\nObrázok 1: názov Myš, bez druhu.\n"),
                 qPrintable(plocha->text(QAccessible::Description)));
        // Child 0 is still there after its card has gone: a place is kept and named as empty, so
        // the indexes of the others do not move.
        QCOMPARE(plocha->child(0)->text(QAccessible::Name), QString("Prázdne miesto 1 v rade názvov."));

        // After the mouse has dragged, no place has the focus; the drop is told.
        QTest::mousePress(Ov(f).Image1, Qt::LeftButton, {}, NaKartuVRade(1));
        QTest::mouseMove(Ov(f).Image1, NazovNaObrazok(1));
        QTest::mouseRelease(Ov(f).Image1, Qt::LeftButton, {}, NazovNaObrazok(1));
        QCOMPARE(plocha->focusChild(), nullptr);
        QCOMPARE(plocha->child(6)->text(QAccessible::Name), QString("Obrázok 2: názov Myš, bez druhu."));
        QVERIFY(plocha->text(QAccessible::Description).contains("\nObrázok 2: názov Myš, bez druhu.\n"));

        // The first two pictures already have their names and the first two places of the row are
        // empty, so the drags from those places find no card to take. The rest are filled, and 10
        // of 10 is the result.
        VyplnObrazky(f, 0);
        QTest::mouseClick(Ov(f).Button1, Qt::LeftButton);
        QCOMPARE(Nazov(Ov(f).Label4), QString("Správne: 10 z 10"));
        QVERIFY(plocha->text(QAccessible::Description).contains("(správne)"));
        // Children 5 to 9 are the pictures. Each name must say "(správne)" twice, once for the
        // name card and once for the kind.
        for (int i = 5; i < 10; ++i)
            QVERIFY2(plocha->child(i)->text(QAccessible::Name).count("(správne)") == 2,
                     qPrintable(plocha->child(i)->text(QAccessible::Name)));

        // Game 2 is played in the boxes: the surface has no places.
        f.Button3Click();
        QCOMPARE(plocha->childCount(), 0);
        QCOMPARE(plocha->focusChild(), nullptr);
        QCOMPARE(plocha->text(QAccessible::Description), QString::fromStdString(f.Stav().Hra2->Popis()));
    }

    // Each step of game 1 leaves the focus on the place it leaves the pupil
    // on. A place that changes under the focus comes back as a new object
    // (a screen reader speaks a new focus, not a changed name); the others
    // stay the objects they were. The scene's description changes only
    // when the scene does.
    void eachStepLeavesTheFocusOnItsPlace_data()
    {
        QTest::addColumn<QString>("predtym");
        QTest::addColumn<QString>("krok");
        QTest::addColumn<QString>("fokus");  // the focused place's name after the step
        QTest::addColumn<bool>("inde");      // the focus is on another place than before
        QTest::addColumn<bool>("novy");      // the place under the focus is a new object
        QTest::addColumn<bool>("scena");     // the scene's description changed
        QTest::newRow("a move") << "" << "R" << "Názov Myš." << true << false << false;
        QTest::newRow("a move to the pictures") << "" << "D" << "Obrázok 1: bez kartičiek." << true << false << false;
        QTest::newRow("the end of the row") << "" << "L" << "Názov Myš." << false << false << false;
        QTest::newRow("a pick-up") << "" << "E" << "Držíš kartičku Myš. Obrázok 1: bez kartičiek." << true << false
                                   << true;
        QTest::newRow("a move with the card") << "E" << "R" << "Držíš kartičku Myš. Obrázok 2: bez kartičiek." << true
                                              << false << false;
        QTest::newRow("a put-down") << "E" << "E" << "Obrázok 1: názov Myš, bez druhu." << false << true << true;
        QTest::newRow("sent home") << "E" << "X" << "Názov Myš." << true << false << true;
        // The first Enter lifts a card and the second puts it on the first picture; the third,
        // which is the step tested, takes it off again.
        QTest::newRow("a card taken off") << "EE" << "E" << "Obrázok 1: bez kartičiek." << false << true << true;
        QTest::newRow("Enter on an empty picture") << "D" << "E" << "Obrázok 1: bez kartičiek." << false << false
                                                   << false;
    }

    void eachStepLeavesTheFocusOnItsPlace()
    {
        QFETCH(QString, predtym);
        QFETCH(QString, krok);
        QFETCH(QString, fokus);
        QFETCH(bool, inde);
        QFETCH(bool, novy);
        QFETCH(bool, scena);
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        Aktivuj(f);
        QTest::mouseClick(Ov(f).Button2, Qt::LeftButton);
        // Brings the game to where the step begins; the values noted below are those just before
        // the step.
        Klavesy(f, predtym);
        QAccessibleInterface* plocha = QAccessible::queryAccessibleInterface(Ov(f).Image1);
        const int indexPred = plocha->indexOfChild(plocha->focusChild());
        // Objects are told apart by Qt's id and not by address, as a new object may be given the
        // address of one that was deleted.
        const QAccessible::Id idPred = QAccessible::uniqueId(plocha->focusChild());
        const QString menoPred = plocha->focusChild()->text(QAccessible::Name);
        const QString popisPred = plocha->text(QAccessible::Description);

        Klavesy(f, krok);
        QAccessibleInterface* po = plocha->focusChild();
        QVERIFY(po);
        QCOMPARE(po->text(QAccessible::Name), fokus);
        QVERIFY(po->state().focused);
        QCOMPARE(plocha->indexOfChild(po) != indexPred, inde);
        // A different id is expected for either of two reasons: the focus went to another place,
        // or the same place came back as a new object. On the end of the row, where neither holds,
        // the id must be the old one.
        QCOMPARE(QAccessible::uniqueId(po) != idPred, inde || novy);
        // The place left behind is the same object unless it changed.
        if (plocha->child(indexPred)->text(QAccessible::Name) == menoPred)
            QCOMPARE(QAccessible::uniqueId(plocha->child(indexPred)), idPred);
        // A move of the highlight alone must not change the description, or the whole scene would
        // be told again at each arrow key.
        QCOMPARE(plocha->text(QAccessible::Description) != popisPred, scena);
        QCOMPARE(plocha->text(QAccessible::Description), QString::fromStdString(f.Stav().Hra1->Popis()));
    }

    // Away from the surface no place has the focus; back, the highlighted
    // one has it again.
    void placeHasTheFocusOnlyWhileTheSurfaceHasTheKeyboard()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        Aktivuj(f);
        QTest::mouseClick(Ov(f).Button2, Qt::LeftButton);
        Klavesy(f, "R");
        QAccessibleInterface* plocha = QAccessible::queryAccessibleInterface(Ov(f).Image1);
        Ov(f).Button2->setFocus(Qt::TabFocusReason);
        QCOMPARE(plocha->focusChild(), nullptr);
        // The "R" above led to the second place, child 1. It stays the highlighted one while the
        // button has the focus, but must not claim the keyboard.
        QVERIFY(!plocha->child(1)->state().focused);
        Ov(f).Image1->setFocus(Qt::TabFocusReason);
        QCOMPARE(plocha->focusChild(), plocha->child(1));
        QVERIFY(plocha->child(1)->state().focused);
    }

    // A game's start and every result are told through the notification,
    // shown anew for each, even when the words are the same.
    void announcesGameStartsAndResults()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        Aktivuj(f);
        // Built before the first start, so that the message of that start is recorded too.
        TOznamy oznamy(f);
        QVERIFY(oznamy.Oznam());
        QCOMPARE(QAccessible::queryAccessibleInterface(oznamy.Oznam())->role(), QAccessible::Notification);
        QTest::mouseClick(Ov(f).Button2, Qt::LeftButton);
        QTest::mouseClick(Ov(f).Button1, Qt::LeftButton);
        // Pressed a second time with nothing changed in between, to get the same words twice in a
        // row; both must appear in the list.
        QTest::mouseClick(Ov(f).Button1, Qt::LeftButton);
        VyplnObrazky(f, 1);
        QTest::mouseClick(Ov(f).Button1, Qt::LeftButton);
        QTest::mouseClick(Ov(f).Button3, Qt::LeftButton);
        OdpovedzHra2(f, 2);
        QTest::mouseClick(Ov(f).Button1, Qt::LeftButton);
        const QString hra1 = "1. hra: ku každému obrázku polož jeho názov a druh. Šípky vyberajú miesto, Enter "
                             "kartičku zdvihne a položí, Escape ju vráti, Ctrl+Enter hru vyhodnotí.";
        const QString hra2 = "2. hra: napíš pod každé zariadenie číslo konektora, do ktorého sa zapája, a odpovedz "
                             "na otázku pod nimi. Enter hru vyhodnotí.";
        // Six messages in their order. The 5 of 10 comes from the wrong kinds, the 2 of 7 from two
        // right devices and a question left open.
        QCOMPARE(oznamy.Zobrazene, (QStringList{hra1, "Polož kartičky ku všetkým obrázkom.",
                                                "Polož kartičky ku všetkým obrázkom.", "Správne: 5 z 10", hra2,
                                                "Správne: 2 zo 7"}));
        QCOMPARE(Nazov(oznamy.Oznam()), QString("Správne: 2 zo 7"));
        // Nothing of it shows, and it never takes the keyboard.
        QVERIFY(oznamy.Oznam()->width() <= 1 && oznamy.Oznam()->height() <= 1);
        QCOMPARE(oznamy.Oznam()->focusPolicy(), Qt::NoFocus);
        QVERIFY(f.focusWidget() != oznamy.Oznam());
        // No child is found at the corner, so the notification does not stand in the way of the
        // mouse there.
        QCOMPARE(f.childAt(0, 0), nullptr);
    }

    // Game 2 starts in its first answer box, wherever the focus was. Each
    // box's description says its answer (Orca 43 does not read the text of
    // a Qt 6.4 box) and, after "Potvrď", whether it is right; the question
    // says that too, until the next round.
    void game2StartsInTheFirstBoxAndTellsItsMarks()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        Aktivuj(f);
        Ov(f).Button3->setFocus();
        Klaves(f, Qt::Key_Return);
        QCOMPARE(f.focusWidget(), Ov(f).Edit1);
        for (QLineEdit* edit : Edity(f))
            QCOMPARE(Opis(edit), QString("prázdne"));
        QCOMPARE(Opis(Ov(f).RadioGroup1), QString());

        OdpovedzHra2(f, 4);
        // One item past the right one, with the item after the sixth being the first. The four
        // devices above are then the only points.
        Polozka(Ov(f).RadioGroup1, (SpravnaPolozka(f) + 1) % 6)->click();
        Klaves(f, Qt::Key_Return);
        QCOMPARE(Nazov(Ov(f).Label4), QString("Správne: 4 zo 7"));
        // The answer comes first and its mark after a comma, so box 0 of a mouse reads "1,
        // správne". The first four boxes were answered rightly and the last two not.
        for (std::size_t i = 0; i < 6; ++i)
            QCOMPARE(Opis(Edity(f)[i]), Edity(f)[i]->text() + (i < 4 ? ", správne" : ", nesprávne"));
        QCOMPARE(Opis(Ov(f).RadioGroup1), QString("nesprávne"));

        // Answered anew, marked anew; a box left empty says so.
        Polozka(Ov(f).RadioGroup1, SpravnaPolozka(f))->click();
        // 0 is no connector's number and so is wrong for whichever device the box has. The last
        // box is emptied, to see that "nothing" is told and marked too.
        Edity(f)[0]->setText("0");
        Edity(f)[5]->clear();
        QTest::mouseClick(Ov(f).Button1, Qt::LeftButton);
        QCOMPARE(Opis(Edity(f)[0]), QString("0, nesprávne"));
        QCOMPARE(Opis(Edity(f)[5]), QString("prázdne, nesprávne"));
        QCOMPARE(Opis(Ov(f).RadioGroup1), QString("správne"));

        // A new round: empty boxes without marks, from the first box again.
        Edity(f)[3]->setFocus();
        // The focus was put in the fourth box first, so that its return to the first box is the
        // work of the new round.
        QTest::mouseClick(Ov(f).Button3, Qt::LeftButton);
        QCOMPARE(f.focusWidget(), Ov(f).Edit1);
        for (QLineEdit* edit : Edity(f)) {
            QCOMPARE(edit->text(), QString());
            QCOMPARE(Opis(edit), QString("prázdne"));
        }
        QCOMPARE(Opis(Ov(f).RadioGroup1), QString());
    }

    // What is typed into a box is in its description once the focus leaves
    // it, not while the pupil types (that would be told under the focus).
    // Tab into a box still selects its answer, so that typing replaces it
    // (that it does so after the focus is told, Orca's test hears).
    void answerBoxTellsItsAnswerAndSelectsItOnTab()
    {
        TOkno o(Obsah(), Seed);
        TForm1& f = o.Otvor();
        Aktivuj(f);
        QTest::mouseClick(Ov(f).Button3, Qt::LeftButton);
        QCOMPARE(f.focusWidget(), Ov(f).Edit1);
        QTest::keyClicks(Ov(f).Edit1, "12");
        // The box holds "12" already, but its description still speaks of the state before typing;
        // it catches up when Tab takes the focus away.
        QCOMPARE(Opis(Ov(f).Edit1), QString("prázdne"));
        Klaves(f, Qt::Key_Tab);
        QCOMPARE(f.focusWidget(), Ov(f).Edit2);
        QCOMPARE(Opis(Ov(f).Edit1), QString("12"));

        Klaves(f, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(f.focusWidget(), Ov(f).Edit1);
        // Waited for and not read at once, because the selection may come a moment after the
        // focus.
        QTRY_COMPARE(Ov(f).Edit1->selectedText(), QString("12"));
        QTest::keyClicks(Ov(f).Edit1, "3");
        // "3" and not "123": the digit has replaced the selected answer.
        QCOMPARE(Ov(f).Edit1->text(), QString("3"));

        // A click puts the cursor where it is, as ever.
        QTest::mouseClick(Ov(f).Edit2, Qt::LeftButton);
        QCOMPARE(f.focusWidget(), Ov(f).Edit2);
        // Lets work that was put off run first. A selection made late, as after Tab, would have
        // happened by the time of the check.
        QCoreApplication::processEvents();
        QVERIFY(!Ov(f).Edit2->hasSelectedText());
    }
};

QTEST_MAIN(TstUnit1)
#include "tst_unit1.moc"
