// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class TOknoEditora;

// What the editor opens as it starts, `argument` being what the command
// line named (empty for nothing): a shared content file is imported (a
// double click on it in the file manager), and when it is not, the editor
// goes on as without it; a folder is opened (told when it cannot be);
// without either, the folder opened last, else the example installed with
// the program (`instalovany`), which a save copies into a folder of the
// teacher's own; else none, and the teacher opens or makes one.
void ZacniEditor(TOknoEditora& okno, const QString& argument, const QString& instalovany);
