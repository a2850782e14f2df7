// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The editor's own settings: the folders opened lately. (The folder
// `edusoft` plays is a setting of both programs: nastavenie_obsahu.h.)

#include <QStringList>

// At most this many, the most recent first.
inline constexpr int PocetNedavnych = 6;

// The folders opened or saved lately that still exist.
QStringList NedavnePriecinky();
// `priecinok` becomes the first; the oldest beyond PocetNedavnych go.
void PridajNedavny(const QString& priecinok);
void OdstranNedavny(const QString& priecinok);
