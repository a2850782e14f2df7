// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Searches over a data file's bytes: the reader's innermost loops. Names take
// most of a file's bytes, so these look at sixteen bytes at a time where the
// processor allows it and at one byte at a time only near the end.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

inline constexpr char CtrlZ = '\x1A';  // ends a file wherever a read reaches it

#if defined(__SSE2__)
// The line ends (CR, LF, Ctrl-Z) among the sixteen bytes at `p`, one bit each.
inline unsigned KonceRiadkovV16(const char* p)
{
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i zhoda = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(b, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(b, _mm_set1_epi8('\n'))),
        _mm_cmpeq_epi8(b, _mm_set1_epi8(CtrlZ)));
    return static_cast<unsigned>(_mm_movemask_epi8(zhoda));
}
#endif

// The line ends among the sixty-four bytes from `blok` on, one bit each: bit
// k stands for the byte at blok + k. A reader walks these bits instead of the
// bytes, so a run of short lines costs one pass of vector compares, and
// finding the next line end costs the same wherever it falls.
inline std::uint64_t KonceRiadkovVBloku(std::string_view data, std::size_t blok)
{
    std::uint64_t konce = 0;
#if defined(__SSE2__)
    if (blok + 64 <= data.size()) {
        for (int k = 0; k < 4; ++k)
            konce |= std::uint64_t{KonceRiadkovV16(data.data() + blok + 16 * k)} << (16 * k);
        return konce;
    }
#endif
    const std::size_t koniec = std::min(blok + 64, data.size());
    for (std::size_t i = blok; i < koniec; ++i) {
        const char c = data[i];
        konce |= std::uint64_t{c == '\r' || c == '\n' || c == CtrlZ} << (i - blok);
    }
    return konce;
}

// The first CR, LF or Ctrl-Z at or after `od`, or data.size().
inline std::size_t NajdiKoniecRiadku(std::string_view data, std::size_t od)
{
#if defined(__SSE2__)
    // Most lines end soon: sixteen bytes settle it without a whole block.
    if (od + 16 <= data.size()) {
        if (const unsigned maska = KonceRiadkovV16(data.data() + od))
            return od + static_cast<std::size_t>(std::countr_zero(maska));
        od += 16;
    }
#endif
    std::size_t blok = od & ~std::size_t{63};
    std::uint64_t konce = KonceRiadkovVBloku(data, blok) >> (od - blok);
    while (konce == 0) {
        blok += 64;
        if (blok >= data.size())
            return data.size();
        od = blok;
        konce = KonceRiadkovVBloku(data, blok);
    }
    return od + static_cast<std::size_t>(std::countr_zero(konce));
}

// The first byte over 127 (the start or middle of a multi-byte UTF-8
// character) at or after `od`, or data.size().
inline std::size_t NajdiVysokyBajt(std::string_view data, std::size_t od)
{
    std::size_t i = od;
#if defined(__SSE2__)
    for (; i + 16 <= data.size(); i += 16) {
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data.data() + i));
        if (const auto maska = static_cast<unsigned>(_mm_movemask_epi8(b)))
            return i + static_cast<std::size_t>(std::countr_zero(maska));
    }
    if (i < data.size() && data.size() >= 16) {
        const std::size_t posledne = data.size() - 16;
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data.data() + posledne));
        const auto maska = static_cast<unsigned>(_mm_movemask_epi8(b)) >> (i - posledne);
        return maska ? i + static_cast<std::size_t>(std::countr_zero(maska)) : data.size();
    }
#endif
    // A short name: eight bytes at a time as far as they go.
    for (; i + 8 <= data.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, data.data() + i, sizeof w);
        if (const std::uint64_t vysoke = w & 0x8080808080808080ull) {
            const int bit = std::endian::native == std::endian::little ? std::countr_zero(vysoke)
                                                                       : std::countl_zero(vysoke);
            return i + static_cast<std::size_t>(bit) / 8;
        }
    }
    for (; i < data.size(); ++i)
        if (static_cast<unsigned char>(data[i]) > 127)
            return i;
    return data.size();
}

// How many CR and LF bytes the data holds: at least the number of its lines
// minus one, to size what is read from it in one go.
inline std::size_t PocetZlomovRiadkov(std::string_view data)
{
    std::size_t pocet = 0;
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i nula = _mm_setzero_si128();
    while (i + 16 <= data.size()) {
        // Each byte lane counts down by one per match; 255 rounds cannot
        // wrap it, then the lanes are summed.
        __m128i pocty = nula;
        for (int kolo = 0; kolo < 255 && i + 16 <= data.size(); ++kolo, i += 16) {
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data.data() + i));
            pocty = _mm_add_epi8(pocty, _mm_cmpeq_epi8(b, cr));
            pocty = _mm_add_epi8(pocty, _mm_cmpeq_epi8(b, lf));
        }
        const __m128i sucty = _mm_sad_epu8(_mm_sub_epi8(nula, pocty), nula);
        pocet += static_cast<std::size_t>(_mm_cvtsi128_si32(sucty)) +
                 static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_unpackhi_epi64(sucty, sucty)));
    }
#endif
    for (; i < data.size(); ++i)
        pocet += data[i] == '\r' || data[i] == '\n';
    return pocet;
}
