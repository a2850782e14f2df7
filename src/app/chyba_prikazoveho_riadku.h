// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Tells a wrong command line and ends the program with a failure: on the
// terminal, or, on Windows without a console (started from Explorer or a
// shortcut), in a box, as Qt's own messages about the command line come.
// The games and the content editor say it the same way.
[[noreturn]] void ChybaPrikazovehoRiadku(const QString& text);
