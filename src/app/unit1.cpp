// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unit1.h"

#include "chyba.h"
#include "hvstup.h"
#include "hzapoj.h"
#include "image1.h"
#include "nahodne.h"
#include "obrazok.h"
#include "obsah_hry.h"
#include "ovladanie_hry1.h"
#include "platno.h"
#include "radiogroup.h"
#include "vysledok_slovami.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

namespace {

QFont TimesNewRoman(int pixelov, bool tucne = false)
{
    QFont pismo("Times New Roman");
    pismo.setPixelSize(pixelov);
    pismo.setBold(tucne);
    return pismo;
}

template <typename T>
T* Umiestni(T* ovladac, int x, int y, int sirka, int vyska)
{
    ovladac->setGeometry(x, y, sirka, vyska);
    return ovladac;
}

// The keys of game 1. Chords with Ctrl or Alt are not the game's: Ctrl+Enter
// presses "Potvrď".
std::optional<EKlaves> KlavesHry1(int key, Qt::KeyboardModifiers shift)
{
    if ((shift & ~Qt::KeypadModifier) != Qt::NoModifier)
        return std::nullopt;
    switch (key) {
    case Qt::Key_Left:
        return EKlaves::Vlavo;
    case Qt::Key_Right:
        return EKlaves::Vpravo;
    case Qt::Key_Up:
        return EKlaves::Hore;
    case Qt::Key_Down:
        return EKlaves::Dole;
    case Qt::Key_Home:
        return EKlaves::Domov;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return EKlaves::Vyber;
    case Qt::Key_Escape:
        return EKlaves::Spat;
    default:
        return std::nullopt;
    }
}

bool JeEnter(const QKeyEvent& udalost)
{
    return (udalost.key() == Qt::Key_Return || udalost.key() == Qt::Key_Enter) &&
           (udalost.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

bool StandardnyOznamChyby(QWidget* okno, const QString& sprava)
{
    const auto volba = QMessageBox::critical(okno, QStringLiteral("Edukačný softvér"), sprava,
                                             QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    return volba == QMessageBox::Ok;
}

TForm1::TForm1(TOznamChyby oznamChyby, std::function<void()> ukonci)
    : oznamChyby_(std::move(oznamChyby)), ukonci_(std::move(ukonci))
{
    setWindowTitle(QStringLiteral("Edukačný softvér"));
    setGeometry(94, 31, 990, 605);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(0xA6, 0xCA, 0xF0));
    setPalette(paleta);
    setAutoFillBackground(true);

    VytvorOvladace();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::VytvorOvladace()
{
    Image1 = new TImage1(this);
    Image1->move(16, 77);

    Label2 = Umiestni(new QLabel(QStringLiteral("Edukačný softvér na informatiku"), this), 88, 16, 680, 55);
    Label2->setFont(TimesNewRoman(48, true));
    QPalette modra = Label2->palette();
    modra.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
    Label2->setPalette(modra);
    Label2->adjustSize();

    Button1 = Umiestni(new QPushButton(QStringLiteral("Potvrď"), this), 824, 352, 160, 56);
    Button1->setFont(TimesNewRoman(35));
    Button2 = Umiestni(new QPushButton(QStringLiteral("1.hra: Vstup-Vystup"), this), 824, 104, 160, 48);
    Button3 = Umiestni(new QPushButton(QStringLiteral("2.hra: Zapájanie zariadení"), this), 824, 160, 160, 49);
    // "Zapájanie zariadení" is too wide for the button in the usual interface
    // font; a narrower sans serif at the same size keeps it clear of the frame.
    QFont tlacidla("Liberation Sans");
    tlacidla.setPointSizeF(font().pointSizeF());
    Button2->setFont(tlacidla);
    Button3->setFont(tlacidla);

    Label1 = Umiestni(new QLabel(QStringLiteral("© 2026 EduSoft"), this), 840, 544, 124, 21);
    Label1->setFont(TimesNewRoman(19));
    Label1->adjustSize();

    Label3 = Umiestni(new QLabel(QStringLiteral("Otazka"), this), 456, 416, 36, 15);
    // The question quotes a connector name from the content folder; as rich
    // text a name could format the label or make it load files.
    Label3->setTextFormat(Qt::PlainText);

    std::array<QLineEdit*, PocetZariadeni> edity{};
    for (std::size_t i = 0; i < edity.size(); ++i) {
        edity[i] = new QLineEdit(this);
        edity[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        // Game 2 puts the boxes under its cards; they sit there from the start.
        PridajEdit(edity[i], i, false);
    }
    Edit1 = edity[0];
    Edit2 = edity[1];
    Edit3 = edity[2];
    Edit4 = edity[3];
    Edit5 = edity[4];
    Edit6 = edity[5];

    RadioGroup1 = Umiestni(new TRadioGroup({"1", "2", "3", "4", "5", "6"}, this), 480, 442, 40, 123);

    Label4 = Umiestni(new QLabel(this), 824, 416, 160, 120);
    Label4->setTextFormat(Qt::PlainText);
    Label4->setWordWrap(true);
    Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label4->setFont(TimesNewRoman(22, true));

    Image1->setObjectName(QStringLiteral("Image1"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3->setObjectName(QStringLiteral("Button3"));
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    Label4->setObjectName(QStringLiteral("Label4"));
    Image1->setAccessibleName(QStringLiteral("Hracia plocha"));

    QWidget* poradie[] = {Button1, Button2, Button3, Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, RadioGroup1};
    for (std::size_t i = 0; i + 1 < std::size(poradie); ++i)
        setTabOrder(poradie[i], poradie[i + 1]);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Image1, &TImage1::MouseDown, this, [this](int x, int y) { Image1MouseDown(x, y); });
    connect(Image1, &TImage1::MouseMove, this, [this](int x, int y) { Image1MouseMove(x, y); });
    connect(Image1, &TImage1::MouseUp, this, [this](int x, int y) { Image1MouseUp(x, y); });
    connect(Image1, &TImage1::KeyDown, this, [this](int key, Qt::KeyboardModifiers shift) { Image1KeyDown(key, shift); });
    for (QLineEdit* edit : Edity())
        connect(edit, &QLineEdit::returnPressed, this, [this] { StlacPotvrd(); });
    for (const QKeySequence& klavesy : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)})
        connect(new QShortcut(klavesy, this), &QShortcut::activated, this, [this] { StlacPotvrd(); });
}

void TForm1::Skus(const std::function<void()>& krok)
{
    try {
        krok();
    } catch (const std::exception& chyba) {
        if (!oznamChyby_(isVisible() ? this : nullptr, QString::fromUtf8(chyba.what())))
            ukonci_();
    }
}

void TForm1::VymazPlochu()
{
    C->NastavFarbuStetca(Qt::white);
    C->VyplnObdlznik(0, 0, TCanvas::Sirka, TCanvas::Vyska);
}

void TForm1::FormCreate()
{
    Randomize(MilisekundOdStartuSystemu());
    C = &Image1->Canvas();
    VymazPlochu();
    Button1->hide();
    Label3->hide();
    RadioGroup1->hide();
    Label4->hide();
    Skus([this] { C->NakresliObrazok(0, 0, NacitajObrazok(ObrazokLogo)); });
}

void TForm1::Button2Click()
{
    Skus([this] {
        auto nova = std::make_unique<THvstup>(*C);
        Ovladanie1.reset();  // it plays the game being replaced
        Hra1 = std::move(nova);
        AktivnaH = Hra1.get();
        VymazPlochu();
        Button1->show();
        AktivnaH->SpustiHru();
        Ovladanie1 = std::make_unique<TOvladanieHry1>(*Hra1, *C);
        for (QLineEdit* edit : Edity())
            edit->hide();
        Spravna = AktivnaH->HraSaMysou();
        Label3->hide();
        RadioGroup1->hide();
        ZmazVysledok();
        // Game 1 is played with the keys too, on the surface.
        Image1->setFocusPolicy(Qt::StrongFocus);
        Image1->setFocus(Qt::OtherFocusReason);
        PoZmeneHry();
    });
}

void TForm1::Button3Click()
{
    Skus([this] {
        auto nova = std::make_unique<THzapoj>(*C);
        Hra2 = std::move(nova);
        AktivnaH = Hra2.get();
        VymazPlochu();
        Button1->show();
        AktivnaH->SpustiHru();
        for (std::size_t i = 0; i < PocetZariadeni; ++i) {
            QLineEdit* edit = Edity()[i];
            PridajEdit(edit, i, true);
            // A new round starts with empty answers: the last pupil's would
            // be marked against the new cards.
            edit->clear();
            const std::string zariadenie = BezOkrajovychMedzier(Hra2->PoleNazvov()[i]->Meno);
            edit->setAccessibleName(QString::fromStdString(zariadenie) + QStringLiteral(" – číslo konektora"));
        }
        RadioGroup1->ZrusVyber();
        NastavOtazku();
        Spravna = AktivnaH->HraSaMysou();
        Label3->show();
        RadioGroup1->show();
        ZmazVysledok();
        // Game 2 is answered in the boxes; the surface takes no keys.
        if (Image1->hasFocus())
            Edit1->setFocus(Qt::OtherFocusReason);
        Image1->setFocusPolicy(Qt::NoFocus);
        PoZmeneHry();
    });
}

void TForm1::PridajEdit(QLineEdit* NovyEdit, std::size_t poradie, bool Visible)
{
    NovyEdit->setGeometry(THzapoj::MiestoOdpovede(poradie).translated(Image1->pos()));
    NovyEdit->setVisible(Visible);
}

void TForm1::NastavOtazku()
{
    Hra2->NastavOtazku();
    QPalette cervena = Label3->palette();
    cervena.setColor(QPalette::WindowText, QColor(0xFF, 0x00, 0x00));
    Label3->setPalette(cervena);
    QFont pismo = Label3->font();
    pismo.setPointSize(15);
    Label3->setFont(pismo);
    Label3->setText(QString::fromStdString(Hra2->TextOtazky()));
    Label3->adjustSize();
    RadioGroup1->setAccessibleName(Label3->text());
}

std::array<QLineEdit*, PocetZariadeni> TForm1::Edity() const
{
    return {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6};
}

TOdpovede TForm1::Odpovede() const
{
    TOdpovede odpovede;
    for (std::size_t i = 0; i < PocetZariadeni; ++i)
        odpovede.Texty[i] = Edity()[i]->text().toStdString();
    odpovede.VybranaPolozka = RadioGroup1->ItemIndex();
    return odpovede;
}

void TForm1::Button1Click()
{
    if (!AktivnaH)
        return;
    Label4->setText(VysledokSlovami(AktivnaH->KoniecHry(Odpovede())));
    Label4->show();
    PoZmeneHry();
}

void TForm1::StlacPotvrd()
{
    if (Button1->isVisible())
        Button1->click();
}

TOvladanieHry1* TForm1::Ovladanie() const
{
    return AktivnaH && AktivnaH == Hra1.get() ? Ovladanie1.get() : nullptr;
}

// The mouse plays game 1 through its controls, which pass it on to the game
// unchanged and add the two-click play.
void TForm1::Image1MouseDown(int X, int Y)
{
    if (AktivnaH && Spravna && Ovladanie()) {
        Ovladanie()->MysDole(X, Y);
        PoZmeneHry();
    }
}

void TForm1::Image1MouseMove(int X, int Y)
{
    if (AktivnaH && Spravna && Ovladanie()) {
        Ovladanie()->MysPohyb(X, Y);
        // A move tells a screen reader nothing new, but the first move of
        // a drag redraws the scene and takes the marks away.
        SkryVysledokBezZnaciek();
    }
}

void TForm1::Image1MouseUp(int X, int Y)
{
    if (AktivnaH && Spravna && Ovladanie()) {
        Ovladanie()->MysHore(X, Y);
        PoZmeneHry();
    }
}

void TForm1::Image1KeyDown(int Key, Qt::KeyboardModifiers Shift)
{
    const auto klaves = KlavesHry1(Key, Shift);
    if (klaves && Ovladanie()) {
        Ovladanie()->Klaves(*klaves);
        PoZmeneHry();
    }
}

// Enter on a focused button presses it, as Space does.
void TForm1::keyPressEvent(QKeyEvent* udalost)
{
    if (auto* tlacidlo = qobject_cast<QPushButton*>(focusWidget()); tlacidlo && JeEnter(*udalost)) {
        tlacidlo->click();
        return;
    }
    QWidget::keyPressEvent(udalost);
}

void TForm1::ZmazVysledok()
{
    Label4->clear();
    Label4->hide();
}

void TForm1::SkryVysledokBezZnaciek()
{
    if (AktivnaH && !AktivnaH->Ohodnotene())
        ZmazVysledok();
}

void TForm1::PoZmeneHry()
{
    SkryVysledokBezZnaciek();

    QString popis;
    if (Ovladanie())
        popis = QString::fromStdString(Ovladanie()->Popis());
    else if (AktivnaH)
        popis = QString::fromStdString(AktivnaH->Popis());
    if (popis != Image1->accessibleDescription()) {
        Image1->setAccessibleDescription(popis);
        // Qt does not announce a new description by itself.
        QAccessibleEvent zmena(Image1, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&zmena);
    }
}
