// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// `edusoft FILE.edusoft` (or FILE.zip): content shared as one file, played
// without being unpacked for good. The file passes the checks of every
// shared content (citanie_archivu.h) and is unpacked into a temporary folder
// of its own, which goes when the program ends.

#include "chyba.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>

// Whether the command line's argument names a file to open as shared
// content rather than a content folder: a file, or a name ending in ".zip"
// or the program's extension (a missing one is then told as a missing file).
bool JeZdielanySubor(const QString& argument);

class THraZoZdielaneho {
public:
    // Opens `subor`; a file that does not pass the checks is unpacked not at
    // all, and Chyba() tells why.
    explicit THraZoZdielaneho(const QString& subor);

    // The folder to play: the content unpacked, or an empty folder when it
    // could not be (so the games find nothing rather than another content).
    QString Priecinok() const;
    const std::optional<EChyba>& Chyba() const { return chyba_; }

private:
    std::unique_ptr<QTemporaryDir> priecinok_;
    std::optional<EChyba> chyba_;
};

// Ends the event loop, rather than the process, when the system asks the
// program to end (SIGTERM at logout, SIGINT, SIGHUP; on Unix), so that what
// it leaves behind is removed on the way out.
void KonciPriSignale();
