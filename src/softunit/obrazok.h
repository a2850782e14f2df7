// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

#include <filesystem>
#include <string>

// Loads the PNG picture `meno` (UTF-8) of the content folder `priecinok`,
// ready to be drawn. Throws EChyba: ObrazokChyba when it is missing (or a
// kind naming the file beside it the teacher meant, "13.jpg"),
// ObrazokInyFormat when its first bytes show another format, another kind
// when it is not a readable PNG, ObrazokPrilisVelky when it is too large.
// The fault names the picture alone, as the teacher knows it.
// `odkial` names the record that asked for the picture ("hra.txt", line 4),
// so the teacher sees why the picture was wanted.
QImage NacitajObrazok(const std::filesystem::path& priecinok, const std::string& meno,
                      const std::string& odkialSubor = {}, int odkialRiadok = 0);

// Pictures larger than this are refused before anything is decoded.
inline constexpr int MaxRozmerObrazka = 4096;

// The pictures of one game may take at most this much memory together. Each
// picture alone is bounded above, but "hra.txt" may name a thousand large ones.
inline constexpr long long MaxPametObrazkov = 512ll * 1024 * 1024;
