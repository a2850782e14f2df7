// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How a finding of the check shows beside its place and in the list: an
// error (a game would not start) in red with the error icon, a warning in
// yellow with the warning icon; the text always with it, never the colour
// alone.

#include "pravidla_obsahu.h"

#include <QColor>
#include <QIcon>
#include <QString>

#include <vector>

struct TNalezEditora;

// An error when any of them is one.
TZavaznost NajhorsiNalez(const std::vector<const TNalezEditora*>& nalezy);
// A light background, under dark text.
QColor FarbaNalezu(TZavaznost zavaznost);
QIcon IkonaNalezu(TZavaznost zavaznost);
// What is wrong, as the editor says it beside its place and in its list: a
// device without its picture file is a device without a picture yet, told
// with how to give it one (the teacher never handles its number or file);
// anything else in the rules' own words.
QString PopisNalezu(const TNalezEditora& nalez);
