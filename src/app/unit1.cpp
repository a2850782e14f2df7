// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unit1.h"

#include "chyba.h"
#include "hvstup.h"
#include "hzapoj.h"
#include "image1.h"
#include "model_obsahu.h"
#include "nahodne.h"
#include "obsah_hry.h"
#include "ovladanie_hry1.h"
#include "otazka_hry2.h"
#include "oznam.h"
#include "platno.h"
#include "policko_odpovede.h"
#include "pristupnost_odpovedi.h"
#include "radiogroup.h"
#include "text_chyby.h"
#include "umiestnenie_okna.h"
#include "vysledok_slovami.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

QFont TimesNewRoman(int pixelov, bool tucne = false)
{
    QFont pismo("Times New Roman");
    pismo.setPixelSize(pixelov);
    pismo.setBold(tucne);
    return pismo;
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
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Edukačný softvér"), sprava,
                    QMessageBox::Ok | QMessageBox::Cancel, okno);
    box.setDefaultButton(QMessageBox::Ok);
    // The message quotes the teacher's files: shown as written, never as markup.
    box.setTextFormat(Qt::PlainText);
    // Debian's Slovak translation of Qt names the buttons where Qt used to
    // look them up, under the button box; Qt 6 asks its platform theme, which
    // that translation leaves out. Without a translation they stay as they are.
    for (const auto& [tlacidlo, text] : {std::pair{QMessageBox::Ok, "OK"}, std::pair{QMessageBox::Cancel, "Cancel"}}) {
        const QString preklad = QCoreApplication::translate("QDialogButtonBox", text);
        if (preklad != QLatin1String(text))
            box.button(tlacidlo)->setText(preklad);
    }
    box.exec();
    // Cancel, Escape and closing the box all end in Cancel.
    return box.clickedButton() == box.button(QMessageBox::Ok);
}

void UkonciProgram()
{
    std::exit(EXIT_FAILURE);
}

TZdrojObsahu ZdrojZPriecinka(std::filesystem::path priecinok)
{
    return {[priecinok] { return NacitajLogo(priecinok); }, [priecinok] { return NacitajHru1(priecinok); },
            [priecinok] { return NacitajHru2(priecinok); }};
}

TForm1::TForm1(std::filesystem::path priecinok, TOznamChyby oznamChyby, std::function<void()> ukonci,
               std::optional<EChyba> chybaObsahu)
    : TForm1(ZdrojZPriecinka(std::move(priecinok)), std::move(oznamChyby), std::move(ukonci), std::move(chybaObsahu))
{
}

TForm1::TForm1(TZdrojObsahu zdroj, TOznamChyby oznamChyby, std::function<void()> ukonci,
               std::optional<EChyba> chybaObsahu)
    : zdroj_(std::move(zdroj)), oznamChyby_(std::move(oznamChyby)), ukonci_(std::move(ukonci)),
      chybaObsahu_(std::move(chybaObsahu))
{
    setWindowTitle(QStringLiteral("Edukačný softvér"));
    setMinimumSize(TRozlozenie::NajmensieOkno);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(FarbaOkna));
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

    Label4 = new QLabel(this);
    Label4->setTextFormat(Qt::PlainText);
    Label4->setWordWrap(true);
    Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    oznam_ = new TOznam(this);

    // The layout at 990 x 605; game 2's controls join it when they are built.
    using enum TRozlozenie::TVelkost;
    const TRozlozenie::TRiadok navrh[] = {
        {Image1, MiestoPlochy, std::nullopt},
        {Label2, {88, 16, 680, 55}, TimesNewRoman(48, true), PodlaTextu},
        {Button1, {824, 352, 160, 56}, TimesNewRoman(35)},
        {Button2, {824, 104, 160, 48}, tlacidla},
        {Button3, {824, 160, 160, 49}, tlacidla},
        {Label1, {840, 544, 124, 21}, TimesNewRoman(19), PodlaTextu},
        {Label4, {824, 416, 160, 120}, TimesNewRoman(22, true)},
    };
    for (const TRozlozenie::TRiadok& riadok : navrh)
        rozlozenie_.Pridaj(riadok);

    Image1->setObjectName(QStringLiteral("Image1"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3->setObjectName(QStringLiteral("Button3"));
    Label4->setObjectName(QStringLiteral("Label4"));
    Image1->setAccessibleName(QStringLiteral("Hracia plocha"));

    // The controls that come and go, page by page; the surface, the heading,
    // the game buttons and the credit line always show, and the result line
    // comes with the marks of "Potvrď" and goes with them. Game 2's own
    // controls join its page when they are built.
    stranky_[std::size_t(EStranka::BezHry)] = {};
    stranky_[std::size_t(EStranka::Hra1)] = {Button1};
    stranky_[std::size_t(EStranka::Hra2)] = {Button1};

    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Image1, &TImage1::MouseDown, this, [this](int x, int y) { Image1MouseDown(x, y); });
    connect(Image1, &TImage1::MouseMove, this, [this](int x, int y) { Image1MouseMove(x, y); });
    connect(Image1, &TImage1::MouseUp, this, [this](int x, int y) { Image1MouseUp(x, y); });
    connect(Image1, &TImage1::KeyDown, this, [this](int key, Qt::KeyboardModifiers shift) { Image1KeyDown(key, shift); });
    for (const QKeySequence& klavesy : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)})
        connect(new QShortcut(klavesy, this), &QShortcut::activated, this, [this] { StlacPotvrd(); });
    // F11 switches full screen on and off, for a projector, wherever the focus is.
    connect(new QShortcut(QKeySequence(Qt::Key_F11), this), &QShortcut::activated, this,
            [this] { setWindowState(windowState() ^ Qt::WindowFullScreen); });
}

// Nothing else the window shows at start is set in its own font: built with
// the window, these had the font found and loaded, and text laid out in it,
// before the first frame (a line edit lays its text out when it is made, the
// question label is sized to its text): some 7 M of the 138 M instructions
// to it. Built when game 2 first starts, and kept.
void TForm1::VytvorOvladaceHry2()
{
    Label3 = new QLabel(this);
    // The question quotes a connector name from the content folder; as rich
    // text a name could format the label or make it load files.
    Label3->setTextFormat(Qt::PlainText);
    Label3->setObjectName(QStringLiteral("Label3"));
    rozlozenie_.Pridaj({Label3, {RohOtazky, QSize(36, 15)}, font(), TRozlozenie::TVelkost::PodlaTextu});

    std::array<QLineEdit*, PocetZariadeni> edity{};
    for (std::size_t i = 0; i < edity.size(); ++i) {
        edity[i] = new TPolickoOdpovede(this);
        edity[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        PridajEdit(edity[i], i);
        connect(edity[i], &QLineEdit::returnPressed, this, [this] { StlacPotvrd(); });
    }
    Edit1 = edity[0];
    Edit2 = edity[1];
    Edit3 = edity[2];
    Edit4 = edity[3];
    Edit5 = edity[4];
    Edit6 = edity[5];

    RadioGroup1 = new TRadioGroup({"1", "2", "3", "4", "5", "6"}, this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    rozlozenie_.Pridaj({RadioGroup1, MiestoVolieb, font()});
    RadioGroup1->NastavMierku(rozlozenie_.Mierka());

    std::vector<QWidget*>& hra2 = stranky_[std::size_t(EStranka::Hra2)];
    hra2.insert(hra2.end(), {Label3, Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, RadioGroup1});

    QWidget* poradie[] = {Button3, Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, RadioGroup1};
    for (std::size_t i = 0; i + 1 < std::size(poradie); ++i)
        setTabOrder(poradie[i], poradie[i + 1]);
    Label4->raise();  // the controls lie one over another in the order of the list in unit1.h
}

void TForm1::UkazStranku(EStranka stranka)
{
    stranka_ = stranka;
    const std::vector<QWidget*>& ukazane = stranky_[std::size_t(stranka)];
    for (const std::vector<QWidget*>& ina : stranky_)
        for (QWidget* ovladac : ina)
            ovladac->setVisible(std::find(ukazane.begin(), ukazane.end(), ovladac) != ukazane.end());
}

TForm1::TStav TForm1::Stav() const
{
    return {*C, Hra1.get(), Ovladanie1.get(), Hra2.get(), AktivnaH, Spravna};
}

void TForm1::Skus(const std::function<void()>& krok)
{
    QString sprava;
    try {
        krok();
        return;
    } catch (const EChyba& chyba) {
        sprava = TextChyby(chyba);
    } catch (const std::exception& chyba) {
        sprava = QString::fromUtf8(chyba.what());
    }
    if (!oznamChyby_(isVisible() ? this : nullptr, sprava))
        ukonci_();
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
    UkazStranku(EStranka::BezHry);
    Label4->hide();
    Skus([this] {
        if (chybaObsahu_)
            throw *chybaObsahu_;
        // The decoded title picture goes with this step: held by the canvas
        // alone, it is kept once, on the raster, after the first frame.
        const TObrazokObsahu logo = zdroj_.Logo();
        if (logo.Chyba)
            throw *logo.Chyba;
        C->NakresliObrazok(0, 0, logo.Obrazok);
    });
}

void TForm1::Button2Click()
{
    Skus([this] {
        auto nova = std::make_unique<THvstup>(*C, zdroj_.Hra1());
        Ovladanie1.reset();  // it plays the game being replaced
        Hra1 = std::move(nova);
        AktivnaH = Hra1.get();
        // Each start of a game reads its content afresh: the other game's
        // pictures are of no more use.
        Hra2.reset();
        VymazPlochu();
        // The answer boxes keep what was typed in them, hidden.
        UkazStranku(EStranka::Hra1);
        AktivnaH->SpustiHru();
        Ovladanie1 = std::make_unique<TOvladanieHry1>(*Hra1, *C);
        Spravna = AktivnaH->HraSaMysou();
        ZmazVysledok();
        oznam_->Povedz(ZaciatokHry1());
        // Game 1 is played with the keys too, on the surface.
        Image1->setFocusPolicy(Qt::StrongFocus);
        Image1->setFocus(Qt::OtherFocusReason);
        PoZmeneHry();
    });
}

void TForm1::Button3Click()
{
    Skus([this] {
        Hra2 = std::make_unique<THzapoj>(*C, zdroj_.Hra2());
        Hra2->NastavPevneKolo(pevneKolo2_);
        AktivnaH = Hra2.get();
        // Game 1 starts afresh from its content each time: its pictures are
        // not kept while game 2 plays.
        Ovladanie1.reset();
        Hra1.reset();
        if (!RadioGroup1)
            VytvorOvladaceHry2();
        VymazPlochu();
        UkazStranku(EStranka::Hra2);
        AktivnaH->SpustiHru();
        const auto edity = Edity();
        for (std::size_t i = 0; i < edity.size(); ++i) {
            QLineEdit* edit = edity[i];
            PridajEdit(edit, i);
            const std::string zariadenie = BezOkrajovychMedzier(Hra2->PoleNazvov()[i]->Meno);
            edit->setAccessibleName(QString::fromStdString(zariadenie) + QStringLiteral(" – číslo konektora"));
        }
        RadioGroup1->ZrusVyber();
        NastavOtazku();
        OznacOdpovede(edity, *RadioGroup1, nullptr);
        Spravna = AktivnaH->HraSaMysou();
        ZmazVysledok();
        oznam_->Povedz(ZaciatokHry2());
        // Game 2 is answered in the boxes, from the first; the surface takes
        // no keys.
        Edit1->setFocus(Qt::OtherFocusReason);
        Image1->setFocusPolicy(Qt::NoFocus);
        // A new round starts with empty answers: the last pupil's would be
        // marked against the new cards. Emptied after the focus has moved:
        // Orca takes a box whose text changes before it has heard of the
        // focus for the focus itself, and then does not read it.
        for (QLineEdit* edit : edity)
            if (!edit->text().isEmpty())
                edit->clear();
        PoZmeneHry();
    });
}

void TForm1::PridajEdit(QLineEdit* NovyEdit, std::size_t poradie)
{
    rozlozenie_.Pridaj({NovyEdit, THzapoj::MiestoOdpovede(poradie).translated(MiestoPlochy.topLeft()), font()});
}

void TForm1::NastavOtazku()
{
    Hra2->NastavOtazku();
    QPalette cervena = Label3->palette();
    cervena.setColor(QPalette::WindowText, QColor(FarbaOtazky));
    Label3->setPalette(cervena);
    otazka_ = QString::fromStdString(Hra2->TextOtazky());
    Label3->setText(otazka_);
    rozlozenie_.NastavPismo(Label3, PismoOtazky(font()));
    UlozOtazku();
    RadioGroup1->setAccessibleName(otazka_);
}

void TForm1::UlozOtazku()
{
    if (!Label3 || otazka_.isEmpty())
        return;  // no game 2 yet
    const TTextVPriestore otazka = OtazkaVPriestore(otazka_, font(), Mierka(),
                                                    [this](const QRect& miesto) { return rozlozenie_.Premietni(miesto); });
    Label3->setFont(otazka.Pismo);
    Label3->setText(otazka.Text);
    Label3->setGeometry(otazka.Miesto);
    // Read aloud whole, however it is shown.
    Label3->setAccessibleName(otazka.Zalomeny || otazka.Skrateny ? otazka_ : QString());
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
    UlozOtazku();
    if (RadioGroup1)  // built when game 2 first starts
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

std::array<QLineEdit*, PocetZariadeni> TForm1::Edity() const
{
    return {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6};
}

TOdpovede TForm1::Odpovede() const
{
    TOdpovede odpovede;
    if (!RadioGroup1)
        return odpovede;  // game 2 has not been played: nothing answered
    const auto edity = Edity();
    for (std::size_t i = 0; i < edity.size(); ++i)
        odpovede.Texty[i] = edity[i]->text().toStdString();
    odpovede.VybranaPolozka = RadioGroup1->ItemIndex();
    return odpovede;
}

void TForm1::Button1Click()
{
    if (!AktivnaH)
        return;
    Label4->setText(VysledokSlovami(AktivnaH->KoniecHry(Odpovede())));
    Label4->show();
    oznam_->Povedz(Label4->text());
    if (AktivnaH == Hra2.get())
        OznacOdpovede(Edity(), *RadioGroup1, Hra2.get());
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
    // Esc sends a card in hand home first; with nothing in hand it leaves
    // full screen, as everywhere else in the window.
    const bool vRuke = Ovladanie() && (Ovladanie()->Drzana() || Ovladanie()->Vybrana());
    if (Key == Qt::Key_Escape && isFullScreen() && !vRuke) {
        OpustiCeluObrazovku();
        return;
    }
    const auto klaves = KlavesHry1(Key, Shift);
    if (klaves && Ovladanie()) {
        Ovladanie()->Klaves(*klaves);
        PoZmeneHry();
    }
}

// Enter on a focused button presses it, as Space does. Esc leaves full
// screen.
void TForm1::keyPressEvent(QKeyEvent* udalost)
{
    if (auto* tlacidlo = qobject_cast<QPushButton*>(focusWidget()); tlacidlo && JeEnter(*udalost)) {
        tlacidlo->click();
        return;
    }
    if (udalost->key() == Qt::Key_Escape && isFullScreen()) {
        OpustiCeluObrazovku();
        return;
    }
    QWidget::keyPressEvent(udalost);
}

void TForm1::OpustiCeluObrazovku()
{
    setWindowState(windowState() & ~Qt::WindowFullScreen);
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
    Image1->Pristupnost().Nastav(Ovladanie() ? Ovladanie()->Miesta() : TMiestaPlochy{},
                                 AktivnaH ? QString::fromStdString(AktivnaH->Popis()) : QString());
}
