// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

// The program's own icon, the one its menu entry shows, in the sizes a
// window manager draws a window's icon at (16 to 64 pixels: the title bar,
// the task bar, the window switcher), so that each takes the size that fits
// instead of scaling one. The larger sizes are installed for menus and
// software centres, which take them from the icon theme by the menu entry's
// name, not from the window.
QIcon IkonaProgramu();
