// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "obsah_hry.h"

#include <array>

class QLineEdit;
class QWidget;
class THzapoj;

// Game 2's marks for a screen reader: what the surface shows by a tick or a
// cross beside each device and the question, each answer box and the
// question's radio group say in their description ("správne",
// "nesprávne"), read when the pupil comes to them. `hra` is the evaluated
// game; none starts a new round, without marks and with empty answers.
void OznacOdpovede(const std::array<QLineEdit*, PocetZariadeni>& edity, QWidget& otazka, const THzapoj* hra);
