// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nastavenie_obsahu.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

// Keeps one folder path in the user's settings under a single key and reads it back. Reading
// checks that the folder still exists, and a stale path is reported as empty but stays stored.
const QString Kluc = QStringLiteral("obsah");

QSettings Nastavenia()
{
    // Each call makes a temporary QSettings, whose destructor writes out pending changes.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("edusoft"),
                     QStringLiteral("edusoft"));
}

}  // namespace

QString NastavenyObsah()
{
    const QString priecinok = Nastavenia().value(Kluc).toString();
    if (priecinok.isEmpty() || !QFileInfo(priecinok).isDir())
        return QString();
    return priecinok;
}

void NastavObsahNaHranie(const QString& priecinok)
{
    if (priecinok.isEmpty())
        Nastavenia().remove(Kluc);
    else
        Nastavenia().setValue(Kluc, QDir::cleanPath(QFileInfo(priecinok).absoluteFilePath()));
}
