// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window on a content folder of its own, with the error box and the end
// of the program stood in for, and the random generator fixed.

#include "image1.h"
#include "nahodne.h"
#include "obsah.h"
#include "radiogroup.h"
#include "unit1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <array>
#include <cstdint>
#include <memory>

// The window's controls, found by their object names, which are the names
// the window gives them. Game 2's question, answer boxes and radio group are
// built when game 2 first starts: null before.
struct TOvladace {
    explicit TOvladace(const TForm1& f)
        : Image1(Najdi<TImage1>(f, "Image1")), Label1(Najdi<QLabel>(f, "Label1")), Label2(Najdi<QLabel>(f, "Label2")),
          Label3(Hry2<QLabel>(f, "Label3")), Label4(Najdi<QLabel>(f, "Label4")),
          Button1(Najdi<QPushButton>(f, "Button1")), Button2(Najdi<QPushButton>(f, "Button2")),
          Button3(Najdi<QPushButton>(f, "Button3")), Edit1(Hry2<QLineEdit>(f, "Edit1")),
          Edit2(Hry2<QLineEdit>(f, "Edit2")), Edit3(Hry2<QLineEdit>(f, "Edit3")), Edit4(Hry2<QLineEdit>(f, "Edit4")),
          Edit5(Hry2<QLineEdit>(f, "Edit5")), Edit6(Hry2<QLineEdit>(f, "Edit6")),
          RadioGroup1(Hry2<TRadioGroup>(f, "RadioGroup1"))
    {
    }

    TImage1* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    TRadioGroup* RadioGroup1;

    std::array<QLineEdit*, 6> Edity() const { return {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6}; }

private:
    template <class T>
    static T* Najdi(const TForm1& f, const char* meno)
    {
        T* ovladac = f.findChild<T*>(QString::fromLatin1(meno), Qt::FindDirectChildrenOnly);
        if (!ovladac)
            qFatal("the window has no control %s", meno);
        return ovladac;
    }

    // A control of game 2's: none before game 2 first starts, always once
    // it has started.
    template <class T>
    static T* Hry2(const TForm1& f, const char* meno)
    {
        T* ovladac = f.findChild<T*>(QString::fromLatin1(meno), Qt::FindDirectChildrenOnly);
        if (!ovladac && f.Stav().Hra2)
            qFatal("game 2 plays and the window has no control %s", meno);
        return ovladac;
    }
};

inline TOvladace Ov(const TForm1& f)
{
    return TOvladace(f);
}

// What the window told the user, and whether it ended the program.
struct TChyby {
    QStringList spravy;
    bool pokracuj = true;  // the answer to the error box: OK or Cancel
    int ukoncene = 0;
};

struct TOkno {
    TOkno(const TObsahPriecinka& obsahPriecinka, std::uint32_t seed) : seed_(seed)
    {
        ZapisObsah(obsah, obsahPriecinka);
    }

    TForm1& Otvor()
    {
        form = std::make_unique<TForm1>(
            obsah.Priecinok(),
            [this](QWidget*, const QString& sprava) {
                chyby.spravy << sprava;
                return chyby.pokracuj;
            },
            [this] { ++chyby.ukoncene; });
        Randomize(seed_);
        form->show();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(form.get())); }();
        return *form;
    }

    TDocasnyObsah obsah;
    TChyby chyby;
    std::unique_ptr<TForm1> form;

private:
    std::uint32_t seed_;
};
