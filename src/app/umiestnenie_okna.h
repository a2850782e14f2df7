// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

// Where the window's client area first opens on the screen.
inline constexpr QPoint PrvaPolohaOkna{94, 31};

// The client area of the window on a screen whose available area (without
// panels and docks) is `dostupne`, the window manager's frame around it
// being `ramik`: at PrvaPolohaOkna and 990 x 605 when the whole window fits
// there; otherwise moved as little as it takes to fit; on a screen smaller
// than the window, also scaled down to fit, keeping its proportions, but
// never below its smallest size. The frame lies around the client area.
QRect MiestoOkna(const QRect& dostupne, const QMargins& ramik = {});
