// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

#include <string>

// The window's controls as game 2 sees them: the game reads and shows them
// without knowing which toolkit draws them.

class TEditPole {  // a single-line edit box
public:
    virtual ~TEditPole() = default;
    virtual std::string Text() const = 0;  // UTF-8
    virtual void NastavViditelnost(bool viditelny) = 0;
};

class TPopis {  // a label
public:
    virtual ~TPopis() = default;
    virtual void NastavText(const std::string& text) = 0;  // UTF-8
    virtual void NastavFarbuPisma(QColor farba) = 0;
    virtual void NastavVelkostPisma(int bodov) = 0;
};

class TRadioSkupina {  // a radio group
public:
    virtual ~TRadioSkupina() = default;
    virtual int ItemIndex() const = 0;  // -1 when nothing is selected
};
