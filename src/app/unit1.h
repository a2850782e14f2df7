// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "chyba.h"
#include "hra.h"
#include "hzapoj.h"
#include "model_obsahu.h"
#include "obsah_hry.h"
#include "rozlozenie.h"

#include <QWidget>

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class TCanvas;
class THvstup;
class THzapoj;
class TImage1;
class TOvladanieHry1;
class TOznam;
class TRadioGroup;

// Tells the user that the content is faulty; true to go on (OK), false to
// end the program (Cancel, or the box closed).
using TOznamChyby = std::function<bool(QWidget* okno, const QString& sprava)>;

// The standard modal error box with OK and Cancel.
bool StandardnyOznamChyby(QWidget* okno, const QString& sprava);

// What Cancel in the error box does: the program ends at once.
[[noreturn]] void UkonciProgram();

// Where the window takes the content it plays from, each part when it needs
// it: the title picture as it opens, a game's content at each start of that
// game. A content folder by default; an editor hands its unsaved content.
struct TZdrojObsahu {
    std::function<TObrazokObsahu()> Logo;
    std::function<TObsahHry1()> Hra1;
    std::function<TObsahHry2()> Hra2;
};

// Reads the content folder `priecinok` afresh at each start, as the window
// always has: a file changed between two rounds plays in the next.
TZdrojObsahu ZdrojZPriecinka(std::filesystem::path priecinok);

// The program's one window: a thin router from its buttons, the keyboard and
// the mouse on the drawing surface to the active game. Its controls and the
// games are its own; a test reaches a control by its object name (the
// control's name here) and looks at the games through Stav().
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Plays the content folder `priecinok`. `chybaObsahu`: why there is no
    // content folder to play; told in place of the title picture, which is
    // not there either.
    explicit TForm1(std::filesystem::path priecinok, TOznamChyby oznamChyby = StandardnyOznamChyby,
                    std::function<void()> ukonci = UkonciProgram, std::optional<EChyba> chybaObsahu = std::nullopt);
    // Plays the content `zdroj` gives.
    explicit TForm1(TZdrojObsahu zdroj, TOznamChyby oznamChyby = StandardnyOznamChyby,
                    std::function<void()> ukonci = UkonciProgram, std::optional<EChyba> chybaObsahu = std::nullopt);
    ~TForm1() override;

    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Image1MouseDown(int X, int Y);
    void Image1MouseMove(int X, int Y);
    void Image1MouseUp(int X, int Y);
    void Image1KeyDown(int Key, Qt::KeyboardModifiers Shift);

    // Opens the window where it fits on a screen whose available area is
    // `dostupne` (the window's own screen when it is created).
    void UmiestniNaObrazovku(const QRect& dostupne);
    // How much the layout is scaled from 990 x 605 now.
    qreal Mierka() const { return rozlozenie_.Mierka(); }

    // Every start of game 2 from now on plays `kolo` (none: a round drawn
    // at random), for trying a content with chosen devices and question.
    void NastavPevneKoloHry2(std::optional<TPevneKoloHry2> kolo) { pevneKolo2_ = kolo; }

    // The window's pages: which of the controls that come and go are shown,
    // before a game and for each game.
    enum class EStranka { BezHry, Hra1, Hra2 };
    EStranka Stranka() const { return stranka_; }

    // What the window plays now, to be looked at: the surface's canvas and
    // the games, none of it to be changed from outside.
    struct TStav {
        const TCanvas& C;
        const THvstup* Hra1;
        const TOvladanieHry1* Ovladanie1;  // the keys and clicks of Hra1
        const THzapoj* Hra2;
        const THra* AktivnaH;
        bool Spravna;
    };
    TStav Stav() const;

protected:
    void keyPressEvent(QKeyEvent* udalost) override;
    void resizeEvent(QResizeEvent* udalost) override;
    void paintEvent(QPaintEvent* udalost) override;

private:
    void VytvorOvladace();
    // Game 2's question, answer boxes and radio group, when game 2 first
    // starts; none before.
    void VytvorOvladaceHry2();
    // Shows the controls of `stranka` and hides the other controls that
    // come and go.
    void UkazStranku(EStranka stranka);
    void VymazPlochu();
    // Runs `krok`; a fault in the content ends it and is shown to the user.
    void Skus(const std::function<void()>& krok);
    // Places game 2's answer box under its device card.
    void PridajEdit(QLineEdit* NovyEdit, std::size_t poradie);
    // Game 2's question, in red at 15 points.
    void NastavOtazku();
    // The question set into its room at the window's scale now: smaller,
    // over two lines or shortened, where it would not fit.
    void UlozOtazku();
    // The controls laid out for the window's size now.
    void Rozloz();
    // The window manager's frame around the client area; none until shown.
    QMargins Ramik() const;
    void OpustiCeluObrazovku();
    std::array<QLineEdit*, PocetZariadeni> Edity() const;
    TOdpovede Odpovede() const;
    // "Potvrď" pressed from the keyboard, when it can be pressed.
    void StlacPotvrd();
    // Game 1's keys and clicks, while game 1 is the active game.
    TOvladanieHry1* Ovladanie() const;
    // After the game has changed: the result line goes once the marks are
    // gone, and a screen reader is told what the surface shows now.
    void PoZmeneHry();
    void SkryVysledokBezZnaciek();
    void ZmazVysledok();

    TZdrojObsahu zdroj_;  // the content played

    // Controls, bottom to top; the window owns them as their parent.
    TImage1* Image1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QLabel* Label1 = nullptr;
    // Game 2's question, answer boxes and radio group: none until game 2
    // first starts.
    QLabel* Label3 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;
    QLabel* Label4 = nullptr;  // the result of "Potvrď" in words, under the button

    // The controls each page shows, of those that come and go, by EStranka.
    std::array<std::vector<QWidget*>, 3> stranky_;
    EStranka stranka_ = EStranka::BezHry;

    // The drawing surface's canvas and the game state.
    TCanvas* C = nullptr;
    std::unique_ptr<THvstup> Hra1;
    std::unique_ptr<TOvladanieHry1> Ovladanie1;  // the keys and clicks of Hra1
    std::unique_ptr<THzapoj> Hra2;
    THra* AktivnaH = nullptr;
    bool Spravna = false;
    QString otazka_;  // game 2's question as the game asks it, whole
    std::optional<TPevneKoloHry2> pevneKolo2_;

    TOznamChyby oznamChyby_;
    std::function<void()> ukonci_;
    std::optional<EChyba> chybaObsahu_;
    TRozlozenie rozlozenie_;
    QRect dostupne_;  // the screen's available area the window was placed in
    bool ramikZnamy_ = false;  // placed again with its frame
    TOznam* oznam_ = nullptr;  // tells a screen reader of a game's start and its result
};
