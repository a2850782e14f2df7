// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QString>

class QPushButton;
class QWidget;

// A target a finger hits on an interactive whiteboard: at least this tall
// (logical pixels; at 200 % twice as many device pixels).
inline constexpr int VyskaNaDotyk = 40;

// The icon of the desktop's theme named `meno` (freedesktop names:
// "document-save" ...), else the style's own of the same meaning, else none:
// every button says what it does in words as well.
QIcon IkonaAkcie(const QString& meno);

// A push button of `text` (with its & for Alt) big enough for a finger.
QPushButton* NoveTlacidlo(const QString& text, const QString& ikona, QWidget* rodic);
