// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ikona.h"

QIcon IkonaProgramu()
{
    // The sizes built into the program (src/app/CMakeLists.txt), each
    // decoded here: a window manager is handed all of them at once.
    QIcon ikona;
    for (const int strana : {16, 24, 32, 48, 64})
        ikona.addFile(QStringLiteral(":/ikona/%1/sk.edusoft.Edusoft.png").arg(strana), QSize(strana, strana));
    return ikona;
}
