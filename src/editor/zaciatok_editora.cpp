// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zaciatok_editora.h"

#include "nastavenia_editora.h"
#include "okno_editora.h"
#include "zdielanie_editora.h"

#include <QFileInfo>

// Tries the argument first and, when there is none or its import returns false, falls back to the
// first recent folder, then the installed one.
void ZacniEditor(TOknoEditora& okno, const QString& argument, const QString& instalovany)
{
    const QFileInfo info(argument);
    // A missing path with a shared file's ending goes to Importuj, not to Otvor.
    if (!argument.isEmpty() && (info.isFile() || (!info.exists() && JeZdielanySubor(argument)))) {
        if (okno.Importuj(argument))
            return;
    } else if (!argument.isEmpty()) {
        okno.Otvor(argument);
        return;
    }
    if (!NedavnePriecinky().isEmpty())
        okno.Otvor(NedavnePriecinky().front());
    else if (QFileInfo(instalovany).isDir())
        okno.Otvor(instalovany);
}
