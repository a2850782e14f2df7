// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

// The program's own icon, the one its menu entry shows, in every size drawn
// for the menu, so that the title bar and the task bar each take the size
// that fits instead of scaling one.
QIcon IkonaProgramu();
