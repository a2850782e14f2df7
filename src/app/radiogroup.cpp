// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "radiogroup.h"

#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QMargins Okraje(6, 2, 2, 2);

}  // namespace

TRadioGroup::TRadioGroup(const QStringList& polozky, QWidget* rodic) : QGroupBox(rodic)
{
    auto* stlpec = new QVBoxLayout(this);
    stlpec->setContentsMargins(Okraje);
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

void TRadioGroup::NastavMierku(qreal mierka)
{
    if (mierka != mierka_)
        ZmenZnacky(mierka);
    // The group's frame does not shrink with the rest: below its own size it
    // would leave the numbers no room, so the group grows to the right, over
    // empty surface, as far as they need.
    if (mierka < 1)
        resize(std::max(width(), sizeHint().width()), height());
}

void TRadioGroup::ZmenZnacky(qreal mierka)
{
    mierka_ = mierka;
    layout()->setContentsMargins(qRound(Okraje.left() * mierka), qRound(Okraje.top() * mierka),
                                 qRound(Okraje.right() * mierka), qRound(Okraje.bottom() * mierka));
    if (mierka == 1) {
        setStyleSheet({});
        return;
    }
    const int znacka = qMax(6, qRound(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) * mierka));
    const int medzera = qRound(style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing) * mierka);
    setStyleSheet(QStringLiteral("QRadioButton { spacing: %1px; } QRadioButton::indicator { width: %2px; height: %2px; }")
                      .arg(medzera)
                      .arg(znacka));
}
