// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "bajty.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// A data file opened for reading, with the reading rules the content is
// written against. The whole file is read at once when it is opened; the
// rules then work on the bytes in memory.
//
// A Ctrl-Z byte ends the file wherever a read reaches it. Lines end with LF,
// CR LF or a lone CR.
class TTextovySubor {
public:
    // Opens `meno` relative to the working directory. Throws EChyba:
    // "File not found" when it does not exist, the system's reason when it
    // exists but cannot be read (a folder, no permission, ...).
    explicit TTextovySubor(std::string meno);

    // A file whose bytes are already at hand; `meno` is only used in messages.
    static TTextovySubor ZBajtov(std::string meno, std::string obsah);

    // No byte left, or the next byte is Ctrl-Z. Skips nothing.
    bool Eof() const;

    // Only bytes of 32 or less (Ctrl-Z excepted) are left before the end:
    // reading a record here would give 0 and an empty text.
    bool LenMedzeryDoKonca() const;

    // Skips bytes of 32 or less (but not Ctrl-Z) and reads one number token of
    // at most 255 bytes; 0 at the end of the file. Throws "Invalid input".
    std::int32_t CitajCislo();

    // Every byte up to the next CR, LF, Ctrl-Z or the end; the terminator
    // stays unread.
    std::string CitajZvysokRiadku();

    // The same, then the rest of the line through its line end.
    std::int32_t CitajCisloRiadok();
    std::string CitajRiadok();
    // CitajRiadok without a copy: the view lives as long as Obsah().
    std::string_view CitajRiadokPohlad();

    // Reads line after line as CitajRiadokPohlad does, handing each to
    // `naRiadku(text, cislo)` (the line and its number), while it returns true.
    // Returns true when it stopped there, false when the file ended. During
    // the call the read position is already past the line; `naRiadku` must
    // not read from the file itself (it returns false to read on another
    // way, then calls this again). The reader of a
    // file of many thousands of lines loops here: the loop keeps its place in
    // registers and finds line ends sixty-four bytes at a time.
    template <typename NaRiadku>
    bool CitajRiadky(NaRiadku&& naRiadku);

    // The file's bytes, for records that keep views into them instead of
    // copies; they stay put however the file object is moved.
    const std::shared_ptr<const std::string>& Obsah() const { return obsah_; }

    const std::string& Meno() const { return meno_; }

    // The 1-based line number of the read position, and of any byte offset
    // (the latter cheap when asked in increasing order).
    int Riadok() const { return riadok_; }
    int RiadokNa(std::size_t pozicia) const;

    // Larger files are refused: a teacher's data file is a few kilobytes.
    static constexpr std::size_t MaxVelkost = 16u * 1024u * 1024u;

private:
    TTextovySubor(std::string meno, std::string obsah, int);

    void PreskocZvysokRiadku();
    void PrejdiKoniecRiadku();  // the CR, LF or CR LF at the read position
    void Prejdi();
    bool NaKonci(std::size_t i) const;

    std::string meno_;
    std::shared_ptr<const std::string> obsah_;
    std::string_view data_;  // *obsah_
    std::size_t pozicia_ = 0;
    int riadok_ = 1;  // the line of pozicia_

    // Line counting resumes from the last answer.
    mutable std::size_t pocitaneDo_ = 0;
    mutable int zlomovPred_ = 0;
};

// The reading of a line is the inner loop of every reader: kept here so it
// compiles into the loops.

inline bool TTextovySubor::NaKonci(std::size_t i) const
{
    return i >= data_.size() || data_[i] == CtrlZ;
}

inline bool TTextovySubor::Eof() const
{
    return NaKonci(pozicia_);
}

// Moves over one byte, counting the line break it may end.
inline void TTextovySubor::Prejdi()
{
    const char c = data_[pozicia_];
    if (c == '\r' || (c == '\n' && (pozicia_ == 0 || data_[pozicia_ - 1] != '\r')))
        ++riadok_;
    ++pozicia_;
}

inline void TTextovySubor::PrejdiKoniecRiadku()
{
    if (NaKonci(pozicia_))
        return;
    const bool cr = data_[pozicia_] == '\r';
    Prejdi();
    if (cr && pozicia_ < data_.size() && data_[pozicia_] == '\n')
        ++pozicia_;
}

inline std::string_view TTextovySubor::CitajRiadokPohlad()
{
    const std::size_t zaciatok = pozicia_;
    pozicia_ = NajdiKoniecRiadku(data_, pozicia_);
    const std::string_view riadok = data_.substr(zaciatok, pozicia_ - zaciatok);
    PrejdiKoniecRiadku();
    return riadok;
}

template <typename NaRiadku>
bool TTextovySubor::CitajRiadky(NaRiadku&& naRiadku)
{
    const std::string_view data = data_;
    std::size_t pozicia = pozicia_;
    int riadok = riadok_;
    // The line ends at or after the read position in the block being walked.
    std::size_t blok = pozicia & ~std::size_t{63};
    std::uint64_t konce = KonceRiadkovVBloku(data, blok) & (~std::uint64_t{0} << (pozicia - blok));

    while (pozicia < data.size() && data[pozicia] != CtrlZ) {
        std::size_t koniec = data.size();
        while (konce == 0 && blok + 64 < data.size()) {
            blok += 64;
            konce = KonceRiadkovVBloku(data, blok);
            // An LF of a CR LF that ended the last block is already read.
            if (pozicia > blok)
                konce &= ~std::uint64_t{0} << (pozicia - blok);
        }
        if (konce != 0) {
            koniec = blok + static_cast<std::size_t>(std::countr_zero(konce));
            konce &= konce - 1;
        }
        const std::string_view text(data.data() + pozicia, koniec - pozicia);
        const int cislo = riadok;

        pozicia = koniec;
        if (koniec < data.size() && data[koniec] != CtrlZ) {
            if (data[koniec] == '\r') {
                ++riadok;
                ++pozicia;
                if (pozicia < data.size() && data[pozicia] == '\n') {
                    ++pozicia;
                    if (pozicia - 1 - blok < 64)
                        konce &= konce - 1;  // that LF is the next bit
                }
            } else {
                // An LF right after a CR belongs to that CR's line break.
                if (koniec == 0 || data[koniec - 1] != '\r')
                    ++riadok;
                ++pozicia;
            }
        }

        pozicia_ = pozicia;
        riadok_ = riadok;
        if (!naRiadku(text, cislo))
            return true;
    }
    pozicia_ = pozicia;
    riadok_ = riadok;
    return false;
}
