// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ikona.h"

#include <QDirIterator>

QIcon IkonaProgramu()
{
    // The resource holds packaging/icons/<size>/sk.edusoft.Edusoft.png; each
    // file's size is read from the file itself.
    QIcon ikona;
    QDirIterator subory(QStringLiteral(":/ikona"), {QStringLiteral("*.png")}, QDir::Files,
                        QDirIterator::Subdirectories);
    while (subory.hasNext())
        ikona.addFile(subory.next());
    return ikona;
}
