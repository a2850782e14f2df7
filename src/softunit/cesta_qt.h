// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A content folder passes between Qt, which names it with a QString, and
// the readers, which take a path of the standard library.

#include <QFileInfo>
#include <QString>

#include <filesystem>

inline std::filesystem::path CestaZTextu(const QString& text)
{
    return QFileInfo(text).filesystemFilePath();
}

inline QString TextCesty(const std::filesystem::path& cesta)
{
    return QFileInfo(cesta).filePath();
}
