// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vysledok_slovami.h"

namespace {

// Units whose Slovak names begin with š or s: štyri, šesť, sedem. Tens
// (štyridsať, šesťdesiat, sedemdesiat) and hundreds (štyristo, šesťsto,
// sedemsto) begin as their digit does.
bool SykavkaNaZaciatku(long long cifra)
{
    return cifra == 4 || cifra == 6 || cifra == 7;
}

}  // namespace

QString PredlozkaZ(long long cislo)
{
    if (cislo < 0)
        return QStringLiteral("z");  // "mínus …"

    // The numeral is read from its highest group of three digits: 4 000 is
    // "štyritisíc", but 1 000 is "tisíc" and 1 000 000 "milión".
    bool nasledujuSkupiny = false;
    while (cislo >= 1000) {
        cislo /= 1000;
        nasledujuSkupiny = true;
    }
    bool zo;
    if (cislo == 1 && nasledujuSkupiny)
        zo = false;                                      // tisíc, milión
    else if (cislo >= 100)
        zo = cislo / 100 == 1 || SykavkaNaZaciatku(cislo / 100);  // sto, štyristo …
    else if (cislo >= 20)
        zo = SykavkaNaZaciatku(cislo / 10);              // štyridsať …
    else if (cislo >= 10)
        zo = cislo == 14 || cislo == 16 || cislo == 17;  // štrnásť, šestnásť, sedemnásť
    else
        zo = SykavkaNaZaciatku(cislo);
    return zo ? QStringLiteral("zo") : QStringLiteral("z");
}

// Pupil-facing words: the program speaks Slovak.
QString VysledokSlovami(const std::optional<TVysledok>& vysledok)
{
    if (!vysledok)
        return QStringLiteral("Polož kartičky ku všetkým obrázkom.");
    return QStringLiteral("Správne: %1 %2 %3").arg(vysledok->Spravne).arg(PredlozkaZ(vysledok->Celkom)).arg(vysledok->Celkom);
}
