// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "radiogroup.h"

#include <QRadioButton>
#include <QVBoxLayout>

TRadioGroup::TRadioGroup(const QStringList& polozky, QWidget* rodic) : QGroupBox(rodic)
{
    auto* stlpec = new QVBoxLayout(this);
    stlpec->setContentsMargins(6, 2, 2, 2);
    stlpec->setSpacing(0);
    for (int i = 0; i < polozky.size(); ++i) {
        auto* polozka = new QRadioButton(polozky[i], this);
        skupina_.addButton(polozka, i);
        stlpec->addWidget(polozka, 1);
    }
}

// An exclusive group keeps one item checked; it has to let go for a moment.
void TRadioGroup::ZrusVyber()
{
    QAbstractButton* vybrana = skupina_.checkedButton();
    if (!vybrana)
        return;
    skupina_.setExclusive(false);
    vybrana->setChecked(false);
    skupina_.setExclusive(true);
}
