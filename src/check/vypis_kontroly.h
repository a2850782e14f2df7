// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pravidla_obsahu.h"

#include <QCoreApplication>
#include <QString>

// What the content checker prints, in the language the program speaks.
class TVypisKontroly {
    Q_DECLARE_TR_FUNCTIONS(TVypisKontroly)

public:
    // The problems grouped by file, one a line with its line number, then a
    // summary that counts them and says which game starts.
    static QString Vysledok(const TVysledokKontroly& vysledok);

    static QString Pouzitie();
    static QString NecakanyArgument(const std::string& argument);
    static QString NieJePriecinok(const std::string& priecinok);
    static QString NedaSaVojst(const std::string& priecinok);
};
