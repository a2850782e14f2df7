// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The number rules teachers write the data files against: an optional sign,
// then decimal digits, or a base prefix with digits of that base ("$", "0x",
// "0X", "x", "X" hexadecimal, "%" binary, "&" octal). Decimal values must fit
// in a signed 32-bit integer; the other bases take any 32-bit pattern
// ($FFFFFFFF is -1). Returns nothing for any other token.
std::optional<std::int32_t> PrevedCislo(std::string_view token);

// The number a pupil typed into an edit box: leading blanks and tabs are
// skipped, the rest must be one number by the rule above; anything else
// (empty, a trailing blank, letters, out of range, over 255 bytes) is 0.
std::int32_t HodnotaEditu(std::string_view text);

// The longest token the readers take in one piece.
inline constexpr std::size_t MaxDlzkaTokenu = 255;
