// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A file the teacher meant, beside one the program cannot find: "Hra.TXT"
// or "hra.txt.txt" (Windows hides the last extension, so the name looks
// right there) for "hra.txt", "13.jpg" for "13.png".

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TPodobnySubor {
    enum class EAko {
        InePismena,      // the same name in other capital letters
        DvojitaPripona,  // the name with its extension once more
        InyFormat,       // the same name with the extension of another format
    };
    EAko Ako;
    std::string Meno;  // UTF-8, as it stands in the folder
};

// The file of the folder `priecinok` that the teacher most likely meant by
// the missing `meno` (UTF-8): one named the same in other capital letters,
// else one with the extension twice, else one with the extension of one of
// `ineFormaty` ("jpg", in any capital letters); the first by name among
// equals. Nothing when there is none or the folder cannot be listed. An
// empty `priecinok` is the working folder.
std::optional<TPodobnySubor> PodobnySubor(const std::filesystem::path& priecinok, std::string_view meno,
                                          const std::vector<std::string_view>& ineFormaty);
