// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pristupnost_odpovedi.h"

#include "hzapoj.h"
#include "policko_odpovede.h"

#include <QString>

namespace {

// Pupil-facing words: the program speaks Slovak.
QString Znacka(bool spravne)
{
    return spravne ? QStringLiteral("správne") : QStringLiteral("nesprávne");
}

}  // namespace

void OznacOdpovede(const std::array<QLineEdit*, PocetZariadeni>& edity, QWidget& otazka, const THzapoj* hra)
{
    for (std::size_t i = 0; i < edity.size(); ++i)
        if (auto* policko = qobject_cast<TPolickoOdpovede*>(edity[i])) {
            if (hra)
                policko->NastavZnacku(Znacka(hra->Hodnotenie().Zariadenia.at(i)));
            else
                policko->NovaOdpoved();
        }
    const QString popis = hra ? Znacka(hra->Hodnotenie().Otazka) : QString();
    // Qt 6.4 tells a screen reader of every description set, changed or not.
    if (otazka.accessibleDescription() != popis)
        otazka.setAccessibleDescription(popis);
}
