// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The language the program speaks to the teacher: its messages, the
// content checker, the help on the command line. The games' own texts for
// the pupils are Slovak whatever the language.

#include <QStringList>

enum class TJazyk { Anglictina, Slovencina };

// The language for the user's languages, most wanted first (as
// QLocale::uiLanguages() gives them: "sk-SK", "en", "C" ...). The first that
// the program speaks wins: English for English and for the C and POSIX
// locales, which ask for a program's untranslated texts; Slovak for Slovak
// and Czech. Slovak when none of them is one of these.
TJazyk JazykPreJazyky(const QStringList& jazyky);

// The language of the system: on Linux from LANGUAGE, LC_ALL, LC_MESSAGES
// and LANG, on Windows the user's interface language.
TJazyk JazykSystemu();

// Installs the translations of `jazyk` into the running application, in
// place of those installed before: the program's own, and for Slovak Qt's
// (the buttons of the error box), when Qt's Slovak translation is installed.
void PouziJazyk(TJazyk jazyk);
