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
#include "platno.h"
#include "radiogroup.h"
#include "umiestnenie_okna.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

QFont TimesNewRoman(int pixelov, bool tucne = false)
{
    QFont pismo("Times New Roman");
    pismo.setPixelSize(pixelov);
    pismo.setBold(tucne);
    return pismo;
}

// Where the drawing surface lies in the window at 990 x 605; game 2's
// answer boxes are placed from its corner.
constexpr QRect MiestoPlochy(16, 77, TCanvas::Sirka, TCanvas::Vyska);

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
    setMinimumSize(TRozlozenie::NajmensieOkno);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(0xA6, 0xCA, 0xF0));
    setPalette(paleta);
    setAutoFillBackground(true);

    VytvorOvladace();
    const QScreen* obrazovka = QGuiApplication::screenAt(PrvaPolohaOkna);
    if (!obrazovka)
        obrazovka = QGuiApplication::primaryScreen();
    UmiestniNaObrazovku(obrazovka ? obrazovka->availableGeometry() : QRect(PrvaPolohaOkna, TRozlozenie::Navrh));
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::VytvorOvladace()
{
    Image1 = new TImage1(this);

    Label2 = new QLabel(QStringLiteral("Edukačný softvér na informatiku"), this);
    QPalette modra = Label2->palette();
    modra.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
    Label2->setPalette(modra);

    Button1 = new QPushButton(QStringLiteral("Potvrď"), this);
    Button2 = new QPushButton(QStringLiteral("1.hra: Vstup-Vystup"), this);
    Button3 = new QPushButton(QStringLiteral("2.hra: Zapájanie zariadení"), this);
    // "Zapájanie zariadení" is too wide for the button in the usual interface
    // font; a narrower sans serif at the same size keeps it clear of the frame.
    QFont tlacidla("Liberation Sans");
    tlacidla.setPointSizeF(font().pointSizeF());

    Label1 = new QLabel(QStringLiteral("© 2026 EduSoft"), this);

    Label3 = new QLabel(QStringLiteral("Otazka"), this);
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

    RadioGroup1 = new TRadioGroup({"1", "2", "3", "4", "5", "6"}, this);

    // The layout at 990 x 605; the answer boxes are placed by PridajEdit.
    using enum TRozlozenie::TVelkost;
    const TRozlozenie::TRiadok navrh[] = {
        {Image1, MiestoPlochy, std::nullopt},
        {Label2, {88, 16, 680, 55}, TimesNewRoman(48, true), PodlaTextu},
        {Button1, {824, 352, 160, 56}, TimesNewRoman(35)},
        {Button2, {824, 104, 160, 48}, tlacidla},
        {Button3, {824, 160, 160, 49}, tlacidla},
        {Label1, {840, 544, 124, 21}, TimesNewRoman(19), PodlaTextu},
        {Label3, {456, 416, 36, 15}, font(), PodlaTextu},
        {RadioGroup1, {480, 442, 40, 123}, font()},
    };
    for (const TRozlozenie::TRiadok& riadok : navrh)
        rozlozenie_.Pridaj(riadok);

    Image1->setObjectName(QStringLiteral("Image1"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3->setObjectName(QStringLiteral("Button3"));
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));

    QWidget* poradie[] = {Button1, Button2, Button3, Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, RadioGroup1};
    for (std::size_t i = 0; i + 1 < std::size(poradie); ++i)
        setTabOrder(poradie[i], poradie[i + 1]);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Image1, &TImage1::MouseDown, this, [this](int x, int y) { Image1MouseDown(x, y); });
    connect(Image1, &TImage1::MouseMove, this, [this](int x, int y) { Image1MouseMove(x, y); });
    connect(Image1, &TImage1::MouseUp, this, [this](int x, int y) { Image1MouseUp(x, y); });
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
    Skus([this] { C->NakresliObrazok(0, 0, NacitajObrazok(ObrazokLogo)); });
}

void TForm1::Button2Click()
{
    Skus([this] {
        auto nova = std::make_unique<THvstup>(*C);
        Hra1 = std::move(nova);
        AktivnaH = Hra1.get();
        VymazPlochu();
        Button1->show();
        AktivnaH->SpustiHru();
        for (QLineEdit* edit : Edity())
            edit->hide();
        Spravna = AktivnaH->HraSaMysou();
        Label3->hide();
        RadioGroup1->hide();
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
        for (std::size_t i = 0; i < PocetZariadeni; ++i)
            PridajEdit(Edity()[i], i, true);
        NastavOtazku();
        Spravna = AktivnaH->HraSaMysou();
        Label3->show();
        RadioGroup1->show();
    });
}

void TForm1::PridajEdit(QLineEdit* NovyEdit, std::size_t poradie, bool Visible)
{
    rozlozenie_.Pridaj({NovyEdit, THzapoj::MiestoOdpovede(poradie).translated(MiestoPlochy.topLeft()), font()});
    NovyEdit->setVisible(Visible);
}

void TForm1::NastavOtazku()
{
    Hra2->NastavOtazku();
    QPalette cervena = Label3->palette();
    cervena.setColor(QPalette::WindowText, QColor(0xFF, 0x00, 0x00));
    Label3->setPalette(cervena);
    Label3->setText(QString::fromStdString(Hra2->TextOtazky()));
    QFont pismo = font();
    pismo.setPointSize(15);
    rozlozenie_.NastavPismo(Label3, pismo);
}

void TForm1::UmiestniNaObrazovku(const QRect& dostupne)
{
    dostupne_ = dostupne;
    setGeometry(MiestoOkna(dostupne_, Ramik()));
    Rozloz();
}

void TForm1::Rozloz()
{
    rozlozenie_.Uplatni(size());
    RadioGroup1->NastavMierku(rozlozenie_.Mierka());
}

QMargins TForm1::Ramik() const
{
    const QRect okno = geometry();
    const QRect ram = frameGeometry();
    return {okno.left() - ram.left(), okno.top() - ram.top(), ram.right() - okno.right(), ram.bottom() - okno.bottom()};
}

void TForm1::resizeEvent(QResizeEvent*)
{
    Rozloz();
}

// The window manager's frame is known only once the window is on the
// screen: the first paint places the window again to keep the frame on it.
void TForm1::paintEvent(QPaintEvent* udalost)
{
    QWidget::paintEvent(udalost);
    if (!ramikZnamy_) {
        ramikZnamy_ = true;
        QMetaObject::invokeMethod(this, [this] {
            if (windowState() == Qt::WindowNoState && !Ramik().isNull())
                if (const QRect miesto = MiestoOkna(dostupne_, Ramik()); miesto != geometry())
                    setGeometry(miesto);
        }, Qt::QueuedConnection);
    }
}

// F11 switches full screen on and off, for a projector; Esc leaves it.
void TForm1::keyPressEvent(QKeyEvent* udalost)
{
    if (udalost->key() == Qt::Key_F11 && udalost->modifiers() == Qt::NoModifier)
        setWindowState(windowState() ^ Qt::WindowFullScreen);
    else if (udalost->key() == Qt::Key_Escape && isFullScreen())
        setWindowState(windowState() & ~Qt::WindowFullScreen);
    else
        QWidget::keyPressEvent(udalost);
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
    if (AktivnaH)
        AktivnaH->KoniecHry(Odpovede());
}

void TForm1::Image1MouseDown(int X, int Y)
{
    if (AktivnaH && Spravna)
        AktivnaH->KlinutieMysi(X, Y);
}

void TForm1::Image1MouseMove(int X, int Y)
{
    if (AktivnaH && Spravna)
        AktivnaH->TahanieMysi(X, Y);
}

void TForm1::Image1MouseUp(int X, int Y)
{
    if (AktivnaH && Spravna)
        AktivnaH->PustiMys(X, Y);
}
