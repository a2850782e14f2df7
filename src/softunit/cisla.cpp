// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cisla.h"

namespace {

// Turns a text token into a signed 32-bit number. PrevedCislo tries a quick pass for short plain
// decimals; any other token loses its sign, then its base prefix in ZakladCisla, and its digits
// are summed through HodnotaCifry under a ceiling. HodnotaEditu wraps this for typed text, turning
// failure into 0.
int HodnotaCifry(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Above every base, so the caller's single comparison refuses non-digits as well as digits too
    // big for the base, such as 8 in octal.
    return 99;
}

// Strips a base prefix, returning the base (10 when there is none).
unsigned ZakladCisla(std::string_view& s)
{
    if (s.starts_with("0x") || s.starts_with("0X")) {
        s.remove_prefix(2);
        return 16;
    }
    if (s.empty())
        return 10;
    switch (s.front()) {
    case '$':
    case 'x':
    case 'X':
        s.remove_prefix(1);
        return 16;
    case '%':
        s.remove_prefix(1);
        return 2;
    case '&':
        s.remove_prefix(1);
        return 8;
    default:
        return 10;
    }
}

}  // namespace

std::optional<std::int32_t> PrevedCislo(std::string_view s)
{
    // Data files are full of small plain numbers; nine digits cannot overflow.
    if (!s.empty() && s.size() <= 9) {
        std::int32_t hodnota = 0;
        bool cifry = true;
        for (char c : s) {
            if (c < '0' || c > '9') {
                cifry = false;
                break;
            }
            hodnota = hodnota * 10 + (c - '0');
        }
        if (cifry)
            return hodnota;
    }
    bool zaporne = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        zaporne = s.front() == '-';
        s.remove_prefix(1);
    }
    const unsigned zaklad = ZakladCisla(s);
    // Reached by an empty token, a lone sign or a bare prefix such as "-$".
    if (s.empty())
        return std::nullopt;

    // Decimal may reach 2^31 only as a negative value; other bases take any
    // 32-bit pattern.
    const std::uint64_t strop = zaklad != 10 ? 0xFFFFFFFFull : (zaporne ? 0x80000000ull : 0x7FFFFFFFull);
    std::uint64_t hodnota = 0;
    for (char c : s) {
        const int cifra = HodnotaCifry(c);
        if (cifra >= static_cast<int>(zaklad))
            return std::nullopt;
        hodnota = hodnota * zaklad + static_cast<unsigned>(cifra);
        // Checked after each digit, so the 64-bit sum cannot overflow however long the token is.
        if (hodnota > strop)
            return std::nullopt;
    }
    std::uint32_t bity = static_cast<std::uint32_t>(hodnota);
    // Negates modulo 2^32: "-2147483648" keeps the pattern 0x80000000, and "-$FFFFFFFF" gives 1.
    if (zaporne)
        bity = 0u - bity;
    return static_cast<std::int32_t>(bity);
}

std::int32_t HodnotaEditu(std::string_view text)
{
    // Measured before blanks are skipped, so they count towards the limit.
    if (text.size() > MaxDlzkaTokenu)
        return 0;
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    return PrevedCislo(text).value_or(0);
}
