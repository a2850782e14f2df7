// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The markers a teacher places on the computer's photo (game 2's page):
// where each number's disc goes, and pc.png drawn from the clean photo.

#include "obsah_hry.h"

#include <QImage>
#include <QPointF>
#include <QSize>

#include <array>
#include <optional>

using TZnackyPc = std::array<std::optional<QPointF>, PocetKonektorov>;

// Each placed marker's disc: beside its connector as MiestoCisla puts it,
// or, where that would cover a disc of a lower number, the nearest place
// above or below it that does not (two connectors side by side).
TZnackyPc MiestaCisiel(const TZnackyPc& znacky, QSize rozmer);

// The clean photo with the markers placed so far, drawn as the example's.
QImage NakresliPc(const QImage& foto, const TZnackyPc& znacky);
