// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zdielanie_editora.h"

#include "zdielany_obsah.h"

#include <QFileInfo>
#include <QSettings>

namespace {

// Holds the name rules of sharing and the remembered author. Files are told by their ending alone,
// titles are turned into usable names, and a number is added until a path is free. The author is
// kept in the user's own settings, opened anew for each read or write.
QSettings Nastavenia()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("edusoft"),
                     QStringLiteral("edusoft-editor"));
}

const QString KlucAutora = QStringLiteral("zdielanie/autor");

}  // namespace

bool JeZdielanySubor(const QString& subor)
{
    return subor.endsWith(QString::fromLatin1(PriponaZdielania), Qt::CaseInsensitive) ||
           subor.endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive);
}

QString MenoZNazvu(const QString& nazov)
{
    QString meno;
    for (const QChar znak : nazov) {
        if (znak.category() == QChar::Other_Format)
            continue;  // unseen: a zero-width space, a direction mark
        // Each becomes a blank that simplified() then merges: "Game: 1/2." ends as "Game 1 2".
        meno += znak.category() == QChar::Other_Control || QStringLiteral("<>:\"/\\|?*").contains(znak) ? u' ' : znak;
    }
    meno = meno.simplified();
    // A loop, as cutting a dot can bare a blank or another dot.
    while (meno.endsWith(u'.') || meno.endsWith(u' '))
        meno.chop(1);
    // A name Windows keeps for a device ("CON", "NUL" ...) would not be a folder.
    static const QStringList vyhradene{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                       QStringLiteral("NUL")};
    // Only the part before the first dot counts: "con.txt" becomes "_con.txt".
    const QString bezPripony = meno.section(u'.', 0, 0).trimmed().toUpper();
    if (vyhradene.contains(bezPripony) ||
        (bezPripony.size() == 4 && (bezPripony.startsWith(QStringLiteral("COM")) || bezPripony.startsWith(QStringLiteral("LPT"))) &&
         bezPripony.back().isDigit()))
        meno.prepend(u'_');
    return meno;
}

QString VolnaCesta(const QString& zaklad, const QString& pripona)
{
    QString cesta = zaklad + pripona;
    // The first number tried is 2.
    for (int n = 2; QFileInfo::exists(cesta); ++n)
        cesta = zaklad + u' ' + QString::number(n) + pripona;
    return cesta;
}

QString ZapamatanyAutor()
{
    return Nastavenia().value(KlucAutora).toString();
}

void ZapamatajAutora(const QString& autor)
{
    Nastavenia().setValue(KlucAutora, autor.simplified());
}
