// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "otazka_hry2.h"

QFont PismoOtazky(const QFont& pismoOkna)
{
    QFont pismo = pismoOkna;
    pismo.setPointSize(BodovOtazky);
    return pismo;
}

TTextVPriestore OtazkaVPriestore(const QString& otazka, const QFont& pismoOkna, qreal mierka,
                                 const std::function<QRect(const QRect&)>& premietni)
{
    const auto vOkne = [&premietni](const QRect& miesto) { return premietni ? premietni(miesto) : miesto; };
    // Scaled as the window's layout scales a control's font.
    QFont pismo = PismoOtazky(pismoOkna);
    if (mierka != 1)
        pismo.setPointSizeF(pismo.pointSizeF() * mierka);
    return TextVPriestore(otazka, pismo, pismoOkna.pointSizeF() * mierka, vOkne(QRect(RohOtazky, QSize(1, 1))).topLeft(),
                          vOkne(PriestorOtazky));
}
