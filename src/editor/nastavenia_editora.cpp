// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nastavenia_editora.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

// Keeps the recent folders as one string list in the user's settings. Adding and removing read the
// whole list, change it and write it back, after turning the folder into a clean absolute path so
// that two spellings of it compare equal.
const QString Kluc = QStringLiteral("nedavne");

QSettings Nastavenia()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("edusoft"),
                     QStringLiteral("edusoft-editor"));
}

QString Cesta(const QString& priecinok)
{
    return QDir::cleanPath(QFileInfo(priecinok).absoluteFilePath());
}

}  // namespace

QStringList NedavnePriecinky()
{
    QStringList priecinky;
    // Missing folders are left out of the result only, not of the stored list, so a folder that
    // comes back is listed again.
    for (const QString& p : Nastavenia().value(Kluc).toStringList())
        if (QFileInfo(p).isDir() && !priecinky.contains(p))
            priecinky << p;
    return priecinky.mid(0, PocetNedavnych);
}

void PridajNedavny(const QString& priecinok)
{
    QStringList priecinky = Nastavenia().value(Kluc).toStringList();
    const QString cesta = Cesta(priecinok);
    priecinky.removeAll(cesta);
    priecinky.prepend(cesta);
    Nastavenia().setValue(Kluc, priecinky.mid(0, PocetNedavnych));
}

void OdstranNedavny(const QString& priecinok)
{
    QStringList priecinky = Nastavenia().value(Kluc).toStringList();
    priecinky.removeAll(Cesta(priecinok));
    Nastavenia().setValue(Kluc, priecinky);
}
