// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

// The dialogs choosing a folder or a file. Where the desktop gives no
// dialog of its own, Qt draws one, and Qt's Slovak translation lacks the
// word of its cancel button: the editor gives it. None chosen: empty.
QString ZvolPriecinokDialogom(QWidget* rodic, const QString& nadpis, const QString& odkial);
QString ZvolSuborDialogom(QWidget* rodic, const QString& nadpis, const QString& odkial, const QString& filter);
