// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The folder `edusoft` plays when it is started from its menu entry or
// shortcut: the one the teacher last saved in the editor, or chose there
// with "Hrať tento obsah". A setting of the user's that both programs read,
// under the same names (QSettings "edusoft"/"edusoft").

#include <QString>

// The folder set; empty when none is set or it no longer exists.
QString NastavenyObsah();
// `priecinok` becomes the folder to play (absolute); empty clears it.
void NastavObsahNaHranie(const QString& priecinok);
