// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's command line: edusoft [--help] [--version] [FOLDER], read
// from the running application's arguments, with its help in the language
// the program speaks.

#include <QString>

// Answers --help and --version on the terminal and ends the program; does
// nothing for any other command line. Needs only a QCoreApplication, so that
// it can run before the window system is asked for: a terminal without a
// display gets its answer too. Options of the window system (-platform ...)
// are not known yet and pass unremarked.
void OdpovedzNaTerminali();

// The folder named on the command line, empty when none. A wrong command
// line (an unknown option, two folders) is told on the terminal and ends the
// program.
QString PriecinokZPrikazovehoRiadku();
