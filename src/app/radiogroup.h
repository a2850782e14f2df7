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

private:
    QButtonGroup skupina_;
};
