// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ovladace.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>

// The window's Qt controls behind the interfaces game 2 uses.

class TEditQt final : public TEditPole {
public:
    explicit TEditQt(QLineEdit& edit) : edit_(edit) {}
    std::string Text() const override { return edit_.text().toStdString(); }
    void NastavViditelnost(bool viditelny) override { edit_.setVisible(viditelny); }

private:
    // Not owned: the control must outlive this wrapper.
    QLineEdit& edit_;
};

class TPopisQt final : public TPopis {
public:
    explicit TPopisQt(QLabel& label) : label_(label) {}
    void NastavText(const std::string& text) override
    {
        label_.setText(QString::fromStdString(text));
        // Setting the text does not resize a label that no layout manages, so a longer text would
        // be cut off.
        label_.adjustSize();
    }
    void NastavFarbuPisma(QColor farba) override
    {
        // Changing a copy of the label's own palette keeps its other colours.
        QPalette paleta = label_.palette();
        paleta.setColor(QPalette::WindowText, farba);
        label_.setPalette(paleta);
    }
    void NastavVelkostPisma(int bodov) override
    {
        QFont pismo = label_.font();
        // The size must be above zero; QFont refuses other values.
        pismo.setPointSize(bodov);
        label_.setFont(pismo);
        // A new font changes the space the text needs, so the label is fitted again.
        label_.adjustSize();
    }

private:
    QLabel& label_;
};

class TRadioQt final : public TRadioSkupina {
public:
    explicit TRadioQt(const QButtonGroup& skupina) : skupina_(skupina) {}
    // Returns the id given to the button within the group, or -1 when none is checked.
    int ItemIndex() const override { return skupina_.checkedId(); }

private:
    const QButtonGroup& skupina_;
};
