#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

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

    const std::string& Meno() const { return meno_; }

    // How many lines the file has at most, to size what is read from it.
    std::size_t OdhadRiadkov() const;

    // The 1-based line number of the read position, and of any byte offset
    // (the latter cheap when asked in increasing order).
    int Riadok() const { return riadok_; }
    int RiadokNa(std::size_t pozicia) const;

    // Larger files are refused: a teacher's data file is a few kilobytes.
    static constexpr std::size_t MaxVelkost = 16u * 1024u * 1024u;

private:
    TTextovySubor(std::string meno, std::string obsah, int);

    void PreskocZvysokRiadku();
    void Prejdi();
    bool NaKonci(std::size_t i) const;

    std::string meno_;
    std::string data_;
    std::size_t pozicia_ = 0;
    int riadok_ = 1;  // the line of pozicia_

    // Line counting resumes from the last answer.
    mutable std::size_t pocitaneDo_ = 0;
    mutable int zlomovPred_ = 0;
};
