// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "farby_nalezov.h"

#include "kontrola_editora.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStyle>

#include <algorithm>

TZavaznost NajhorsiNalez(const std::vector<const TNalezEditora*>& nalezy)
{
    const bool chyba = std::any_of(nalezy.begin(), nalezy.end(),
                                   [](const TNalezEditora* n) { return n->Nalez.Zavaznost == TZavaznost::Chyba; });
    return chyba ? TZavaznost::Chyba : TZavaznost::Varovanie;
}

QColor FarbaNalezu(TZavaznost zavaznost)
{
    return zavaznost == TZavaznost::Chyba ? QColor(0xff, 0xd6, 0xd6) : QColor(0xff, 0xf1, 0xb8);
}

QIcon IkonaNalezu(TZavaznost zavaznost)
{
    // Looked up once: the style finds it in the icon theme on disk, which
    // for every cell painted and every finding listed made each key typed
    // in a name slow enough to lose keys.
    static const QIcon chyba = QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical);
    static const QIcon varovanie = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    return zavaznost == TZavaznost::Chyba ? chyba : varovanie;
}

QString PopisNalezu(const TNalezEditora& nalez)
{
    if (nalez.Miesto.Co == ECoho::Zariadenie && nalez.Miesto.Pole == EPole::Obrazok &&
        nalez.Nalez.Chyba.Druh() == TDruhChyby::ObrazokChyba)
        return QCoreApplication::translate("TNalezyEditora",
                                           "no picture yet: import one (Ctrl+I), paste one (Ctrl+V) or drop one here");
    return nalez.Popis;
}
