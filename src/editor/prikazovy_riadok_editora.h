// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The editor's command line: edusoft-editor [--help] [--version]
// [FOLDER|FILE], in the language the program speaks.

#include <QString>

// Answers --help and --version on the terminal and ends the program; before
// the window system is asked for, so a terminal without a display gets them.
void OdpovedzEditoraNaTerminali();

// The folder (or the shared content file) named on the command line, empty
// when none; a wrong command line is told and ends the program.
QString PriecinokEditoraZPrikazovehoRiadku();
