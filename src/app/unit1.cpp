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

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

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
