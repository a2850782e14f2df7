// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "oznam.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface* RozhranieOznamu(const QString& trieda, QObject* objekt)
{
    if (trieda == QLatin1String("TOznam") && objekt && objekt->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Notification);
    return nullptr;
}

}  // namespace

TOznam::TOznam(QWidget* rodic) : QWidget(rodic)
{
    static const bool tovaren = (QAccessible::installFactory(RozhranieOznamu), true);
    Q_UNUSED(tovaren);
    setObjectName(QStringLiteral("Oznam"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A pixel in the window's corner that paints nothing: shown, it covers
    // nothing.
    setGeometry(0, 0, 1, 1);
    hide();
}

void TOznam::Povedz(const QString& sprava)
{
    hide();
    setAccessibleName(sprava);
    show();
}

// Pupil-facing words: the program speaks Slovak.
QString ZaciatokHry1()
{
    return QStringLiteral("1. hra: ku každému obrázku polož jeho názov a druh. Šípky vyberajú miesto, Enter kartičku "
                          "zdvihne a položí, Escape ju vráti, Ctrl+Enter hru vyhodnotí.");
}

QString ZaciatokHry2()
{
    return QStringLiteral("2. hra: napíš pod každé zariadenie číslo konektora, do ktorého sa zapája, a odpovedz na "
                          "otázku pod nimi. Enter hru vyhodnotí.");
}
