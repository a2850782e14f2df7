// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the files of a content folder lie. The program never changes its
// working folder: every file is opened by its path in the folder played.

#include <filesystem>
#include <string>
#include <string_view>

// A name the program keeps in UTF-8, as a path. Said to be UTF-8, or Windows
// would read "Učiteľ" in its ANSI code page.
inline std::filesystem::path CestaZUtf8(std::string_view utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// The file `meno` (UTF-8) of the content folder `priecinok`; an empty folder
// stands for the working folder.
inline std::filesystem::path SuborVPriecinku(const std::filesystem::path& priecinok, std::string_view meno)
{
    return priecinok / CestaZUtf8(meno);
}

// Whether the files of the folder can be reached: a folder without the
// right to enter it (search permission) shows none of them.
inline bool PriecinokPristupny(const std::filesystem::path& priecinok)
{
    std::error_code chyba;
    const auto stav = std::filesystem::status(priecinok / ".", chyba);
    return !chyba && std::filesystem::is_directory(stav);
}
