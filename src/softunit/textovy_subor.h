// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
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
    // Opens the file `meno` (UTF-8) of the content folder `priecinok`; the
    // faults name the file alone, as the teacher knows it. Throws EChyba:
    // SuborChyba ("File not found") when it does not exist, another kind
    // when it exists but cannot be read (a folder, no permission, ...).
    TTextovySubor(const std::filesystem::path& priecinok, std::string meno);

    // A file whose bytes are already at hand; `meno` is only used in messages.
    static TTextovySubor ZBajtov(std::string meno, std::string obsah);

    // No byte left, or the next byte is Ctrl-Z. Skips nothing.
    bool Eof() const;

    // Only bytes of 32 or less (Ctrl-Z excepted) are left before the end:
    // reading a record here would give 0 and an empty text.
    bool LenMedzeryDoKonca() const;

    // Skips bytes of 32 or less (but not Ctrl-Z): blanks and empty lines.
    void PreskocMedzery();

    // Skips bytes of 32 or less (but not Ctrl-Z) and reads one number token of
    // at most 255 bytes; 0 at the end of the file. Throws NieJeCislo
    // ("Invalid input").
    std::int32_t CitajCislo();

    // Every byte up to the next CR, LF, Ctrl-Z or the end; the terminator
    // stays unread.
    std::string CitajZvysokRiadku();

    // The same two, then the rest of the line through its line end.
    std::int32_t CitajCisloRiadok();
    std::string CitajRiadok();

    const std::string& Meno() const { return meno_; }

    // The 1-based line number of the read position.
    int Riadok() const { return riadok_; }

    // The read position as a byte offset into Bajty(), the whole file: the
    // loaders keep what they could not read as it was written.
    std::size_t Pozicia() const { return pozicia_; }
    std::string_view Bajty() const { return data_; }

    // The line ends in `text` as the reader counts them: CR, LF and CR LF
    // each end one line.
    static int PocetKoncovRiadkov(std::string_view text);

    // Larger files are refused: a teacher's data file is a few kilobytes.
    static constexpr std::size_t MaxVelkost = 16u * 1024u * 1024u;

private:
    TTextovySubor(std::string meno, std::string obsah);

    bool NaKonci(std::size_t i) const;
    std::size_t KoniecRiadku() const;  // the CR, LF or Ctrl-Z ending the read position's line
    void Prejdi();                     // one byte, counting the line it may end
    void PreskocZvysokRiadku();        // through the line end
    void PrejdiKoniecRiadku();         // the CR, LF or CR LF at the read position

    std::string meno_;
    std::string data_;
    std::size_t pozicia_ = 0;
    int riadok_ = 1;  // the line of pozicia_
};
