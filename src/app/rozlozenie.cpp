// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rozlozenie.h"

#include <QWidget>

#include <algorithm>

namespace {

QFont Zmenene(QFont pismo, qreal mierka)
{
    if (mierka == 1)
        return pismo;
    // A font set in points reports pixelSize() as -1, so it is scaled in points. Whole pixels are
    // kept at 1 or more, because Qt refuses a pixel size of 0.
    if (pismo.pixelSize() > 0)
        pismo.setPixelSize(std::max(1, qRound(pismo.pixelSize() * mierka)));
    else
        pismo.setPointSizeF(pismo.pointSizeF() * mierka);
    return pismo;
}

}  // namespace

void TRozlozenie::Pridaj(const TRiadok& riadok)
{
    // The control's pointer is the key: adding it again overwrites its row, so it is never placed
    // twice.
    auto it = std::find_if(riadky_.begin(), riadky_.end(),
                           [&](const TRiadok& r) { return r.Ovladac == riadok.Ovladac; });
    if (it == riadky_.end())
        it = riadky_.insert(riadky_.end(), riadok);
    else
        *it = riadok;
    Umiestni(*it);
}

void TRozlozenie::NastavPismo(QWidget* ovladac, const QFont& pismo)
{
    for (TRiadok& riadok : riadky_)
        if (riadok.Ovladac == ovladac) {
            // The row keeps the unscaled font, so rounding does not build up over repeated
            // resizes.
            riadok.Pismo = pismo;
            Umiestni(riadok);
        }
}

void TRozlozenie::Uplatni(QSize velkost)
{
    // For 1980 x 605 the ratios are 2 and 1: the scale is 1 and the layout starts at (495, 0).
    mierka_ = std::min(qreal(velkost.width()) / Navrh.width(), qreal(velkost.height()) / Navrh.height());
    const QSize zmenseny(qRound(Navrh.width() * mierka_), qRound(Navrh.height() * mierka_));
    posun_ = QPoint((velkost.width() - zmenseny.width()) / 2, (velkost.height() - zmenseny.height()) / 2);
    for (const TRiadok& riadok : riadky_)
        Umiestni(riadok);
}

// Both edges of a rectangle are scaled, not its size, so controls that meet
// at 990 x 605 still meet.
QRect TRozlozenie::Premietni(const QRect& miesto) const
{
    // At scale 0.5, x = 1 and width 3 give edges 1 and 2, so width 1.
    const int vlavo = qRound(miesto.x() * mierka_);
    const int hore = qRound(miesto.y() * mierka_);
    const int vpravo = qRound((miesto.x() + miesto.width()) * mierka_);
    const int dole = qRound((miesto.y() + miesto.height()) * mierka_);
    return QRect(vlavo, hore, vpravo - vlavo, dole - hore).translated(posun_);
}

QFont TRozlozenie::Pismo(const QWidget* ovladac) const
{
    for (const TRiadok& riadok : riadky_)
        if (riadok.Ovladac == ovladac && riadok.Pismo)
            return Zmenene(*riadok.Pismo, mierka_);
    // Without a font in its row, the control's current font is returned unscaled.
    return ovladac->font();
}

void TRozlozenie::Umiestni(const TRiadok& riadok) const
{
    riadok.Ovladac->setGeometry(Premietni(riadok.Miesto));
    if (riadok.Pismo)
        riadok.Ovladac->setFont(Zmenene(*riadok.Pismo, mierka_));
    // Must follow setFont: the size comes from the scaled text and replaces the row's, while the
    // top-left corner stays.
    if (riadok.Velkost == TVelkost::PodlaTextu)
        riadok.Ovladac->adjustSize();
}
