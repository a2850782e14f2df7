// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "umiestnenie_okna.h"

#include "rozlozenie.h"

#include <QSize>

#include <algorithm>

namespace {

// The start of the client area on one axis: `prva` if it fits between `od`
// and `po` (exclusive), else the nearest start that fits, else `od`.
int Zaciatok(int prva, int dlzka, int od, int po)
{
    return std::max(od, std::min(prva, po - dlzka));
}

}  // namespace

QRect MiestoOkna(const QRect& dostupne, const QMargins& ramik)
{
    const QRect vnutri = dostupne.marginsRemoved(ramik);
    const QSize navrh = TRozlozenie::Navrh;
    QSize velkost = navrh;
    if (navrh.width() > vnutri.width() || navrh.height() > vnutri.height()) {
        // Scaled down to the side that runs out first; in whole pixels, so
        // the other side comes out a little short rather than too long.
        if (vnutri.width() * navrh.height() <= vnutri.height() * navrh.width())
            velkost = QSize(vnutri.width(), vnutri.width() * navrh.height() / navrh.width());
        else
            velkost = QSize(vnutri.height() * navrh.width() / navrh.height(), vnutri.height());
        velkost = velkost.expandedTo(TRozlozenie::NajmensieOkno);
    }
    return {QPoint(Zaciatok(PrvaPolohaOkna.x(), velkost.width(), vnutri.left(), vnutri.left() + vnutri.width()),
                   Zaciatok(PrvaPolohaOkna.y(), velkost.height(), vnutri.top(), vnutri.top() + vnutri.height())),
            velkost};
}
