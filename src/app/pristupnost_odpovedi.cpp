// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pristupnost_odpovedi.h"

#include "hzapoj.h"

#include <QLineEdit>
#include <QString>

namespace {

// Pupil-facing words: the program speaks Slovak.
QString Znacka(bool spravne)
{
    return spravne ? QStringLiteral("správne") : QStringLiteral("nesprávne");
}

// Qt 6.4 tells a screen reader of every description set, changed or not.
void NastavPopis(QWidget& ovladac, const QString& popis)
{
    if (ovladac.accessibleDescription() != popis)
        ovladac.setAccessibleDescription(popis);
}

}  // namespace

void OznacOdpovede(const std::array<QLineEdit*, PocetZariadeni>& edity, QWidget& otazka, const THzapoj* hra)
{
    for (std::size_t i = 0; i < edity.size(); ++i)
        NastavPopis(*edity[i], hra ? Znacka(hra->SpravneZariadenie(i)) : QString());
    NastavPopis(otazka, hra ? Znacka(hra->SpravnaOtazka()) : QString());
}
