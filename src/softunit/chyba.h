// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>

// Every failure to load the program's content (data files and pictures).
// `Sprava` is the short reason ("File not found", "Invalid input", ...);
// `Subor`, `Riadok` and `Podrobnost` tell the teacher where to look and what
// exactly is wrong. what() joins them into the text of the error box.
class EChyba : public std::runtime_error {
public:
    explicit EChyba(std::string sprava, std::string subor = {}, int riadok = 0,
                    std::string podrobnost = {});

    const std::string& Sprava() const { return sprava_; }
    const std::string& Subor() const { return subor_; }
    int Riadok() const { return riadok_; }  // 0 when the fault has no line
    const std::string& Podrobnost() const { return podrobnost_; }

    // "hra.txt, line 3: ..." (or "hra.txt: ..."); empty when there is no file.
    std::string Miesto() const;

private:
    std::string sprava_;
    std::string subor_;
    int riadok_;
    std::string podrobnost_;
};
