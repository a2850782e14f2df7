// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// hra3.txt seen by connector: the devices the teacher sees under each of
// the six connectors, and the edits of them made on the file as its reader
// keeps it (groups, pieces kept as written, the rest), so that nothing else
// of the file moves. A connector's devices may stand in several groups of
// its number; a new one goes to the end of its last group, or to a new
// group at the end of the file.

#include "datove_subory.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

using TSkupinyHry2 = TNacitane<TZaznamZariadenia>;

// The devices of connector `konektor` (1 to 6) in file order, as indices in
// Zaznamy; with 0, those of the groups with no such connector (a number out
// of range, or one that could not be read).
std::vector<std::size_t> ZariadeniaKonektora(const TSkupinyHry2& skupiny, int konektor);
// Which of the page's connectors (0 for none of the six) a device is under.
int KonektorZariadenia(const TZaznamZariadenia& zaznam);

// Each is done on `skupiny` in place; the caller checks the result can be
// written (ZapisZariadenia) before taking it. `mena` as the file holds them.
// Refused (false) only when a new group is needed past the most groups a
// file keeps.
bool PridajZariadenia(TSkupinyHry2& skupiny, int konektor, const std::vector<std::string>& mena);
// A group left with nothing in it (no device, no line kept as written, no
// words after its number) goes with its device.
void OdstranZariadenie(TSkupinyHry2& skupiny, std::size_t index);
void PremenujZariadenie(TSkupinyHry2& skupiny, std::size_t index, const std::string& nazov);
bool PresunZariadenie(TSkupinyHry2& skupiny, std::size_t index, int konektor);
