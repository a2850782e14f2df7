// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QButtonGroup>
#include <QGroupBox>

// A frame of radio buttons in one column, spread evenly over its height;
// ItemIndex() is the selected item, -1 when none is.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QStringList& polozky, QWidget* rodic = nullptr);

    int ItemIndex() const { return skupina_.checkedId(); }
    // No item selected any more.
    void ZrusVyber();

    // The items' round marks and the margins grow and shrink with the
    // window's layout, as their text does: at half the size six items
    // still fit in the group, each with its number. Called after every
    // layout of the window.
    void NastavMierku(qreal mierka);

private:
    void ZmenZnacky(qreal mierka);

    QButtonGroup skupina_;
    qreal mierka_ = 1;
};
