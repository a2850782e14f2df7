// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "chyba.h"
#include "hra.h"
#include "obsah_hry.h"
#include "rozlozenie.h"

#include <QWidget>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class TCanvas;
class THvstup;
class THzapoj;
class TImage1;
class TOvladanieHry1;
class TRadioGroup;

// Tells the user that the content is faulty; true to go on (OK), false to
// end the program (Cancel, or the box closed).
using TOznamChyby = std::function<bool(QWidget* okno, const QString& sprava)>;

// The standard modal error box with OK and Cancel.
bool StandardnyOznamChyby(QWidget* okno, const QString& sprava);

// What Cancel in the error box does: the program ends at once.
[[noreturn]] void UkonciProgram();

// The program's one window: a thin router from its buttons, the keyboard and
// the mouse on the drawing surface to the active game.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // `chybaObsahu`: why there is no content folder to play; told in place of
    // the title picture, which is not there either.
    explicit TForm1(TOznamChyby oznamChyby = StandardnyOznamChyby, std::function<void()> ukonci = UkonciProgram,
                    std::optional<EChyba> chybaObsahu = std::nullopt);
    ~TForm1() override;

    // Controls, bottom to top.
    TImage1* Image1;
    QLabel* Label2;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QLabel* Label1;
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
    QLabel* Label4;  // the result of "Potvrď" in words, under the button

    // The drawing surface's canvas and the game state.
    TCanvas* C = nullptr;
    std::unique_ptr<THvstup> Hra1;
    std::unique_ptr<TOvladanieHry1> Ovladanie1;  // the keys and clicks of Hra1
    std::unique_ptr<THzapoj> Hra2;
    THra* AktivnaH = nullptr;
    bool Spravna = false;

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

protected:
    void keyPressEvent(QKeyEvent* udalost) override;
    void resizeEvent(QResizeEvent* udalost) override;
    void paintEvent(QPaintEvent* udalost) override;

private:
    void VytvorOvladace();
    void VytvorOvladaceHry2();
    void VymazPlochu();
    // Runs `krok`; a fault in the content ends it and is shown to the user.
    void Skus(const std::function<void()>& krok);
    // Game 2's answer boxes: shown (or hidden) under its device cards.
    void PridajEdit(QLineEdit* NovyEdit, std::size_t poradie, bool Visible);
    // Game 2's question, in red at 15 points.
    void NastavOtazku();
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

    TOznamChyby oznamChyby_;
    std::function<void()> ukonci_;
    std::optional<EChyba> chybaObsahu_;
    TRozlozenie rozlozenie_;
    QRect dostupne_;  // the screen's available area the window was placed in
    bool ramikZnamy_ = false;  // placed again with its frame
};
