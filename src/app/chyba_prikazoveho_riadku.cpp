// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chyba_prikazoveho_riadku.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

void ChybaPrikazovehoRiadku(const QString& text)
{
#ifdef Q_OS_WIN
    // Without a console the teacher would see nothing: a box then.
    STARTUPINFOW start{};
    start.cb = sizeof start;
    GetStartupInfoW(&start);
    if (!GetConsoleWindow() && !(start.dwFlags & STARTF_USESTDHANDLES)) {
        MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()),
                    reinterpret_cast<const wchar_t*>(QCoreApplication::applicationName().utf16()),
                    MB_OK | MB_ICONERROR | MB_TOPMOST | MB_SETFOREGROUND);
        std::exit(EXIT_FAILURE);
    }
#endif
    std::fputs(qPrintable(QCoreApplication::applicationName() + QStringLiteral(": ") + text + u'\n'), stderr);
    std::exit(EXIT_FAILURE);
}
