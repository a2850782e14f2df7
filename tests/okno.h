// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window on a content folder of its own, with the error box and the end
// of the program stood in for, and the random generator fixed.

#include "nahodne.h"
#include "obsah.h"
#include "unit1.h"

#include <QStringList>
#include <QTest>

#include <cstdint>
#include <memory>

// What the window told the user, and whether it ended the program.
struct TChyby {
    QStringList spravy;
    bool pokracuj = true;  // the answer to the error box: OK or Cancel
    int ukoncene = 0;
};

struct TOkno {
    TOkno(const TObsahPriecinka& obsahPriecinka, std::uint32_t seed) : seed_(seed)
    {
        ZapisObsah(obsah, obsahPriecinka);
    }

    TForm1& Otvor()
    {
        form = std::make_unique<TForm1>(
            obsah.Priecinok(),
            [this](QWidget*, const QString& sprava) {
                chyby.spravy << sprava;
                return chyby.pokracuj;
            },
            [this] { ++chyby.ukoncene; });
        Randomize(seed_);
        form->show();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(form.get())); }();
        return *form;
    }

    TDocasnyObsah obsah;
    TChyby chyby;
    std::unique_ptr<TForm1> form;

private:
    std::uint32_t seed_;
};
