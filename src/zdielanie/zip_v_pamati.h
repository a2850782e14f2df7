// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// libzip's archives held in memory, their handles owned so that every way
// out frees them: an archive opened from bytes, one written into bytes. A
// shared content file is read whole into memory (it is small, and its
// checks go back and forth), and an export is written through QSaveFile.

#include <QByteArray>

#include <zip.h>

#include <memory>
#include <string>

struct TZahodZip {
    void operator()(zip_t* zip) const noexcept { zip_discard(zip); }
};
using TZip = std::unique_ptr<zip_t, TZahodZip>;

struct TZatvorPolozkuZip {
    void operator()(zip_file_t* polozka) const noexcept { zip_fclose(polozka); }
};
using TPolozkaZip = std::unique_ptr<zip_file_t, TZatvorPolozkuZip>;

struct TUvolniZdrojZip {
    void operator()(zip_source_t* zdroj) const noexcept { zip_source_free(zdroj); }
};
using TZdrojZip = std::unique_ptr<zip_source_t, TUvolniZdrojZip>;

// The archive `data` opened for reading, with libzip's flags `priznaky`
// besides ZIP_RDONLY (ZIP_CHECKCONS), or null when libzip cannot open it.
// The bytes are not copied: `data` must outlive the archive.
TZip OtvorZipZPamati(const QByteArray& data, int priznaky = 0);

// An archive written into memory: entries added one by one (libzip's
// functions on Zip() set how each is packed), then Zatvor() writes it and
// gives its bytes. Throws std::runtime_error for what libzip cannot do.
class TNovyZip {
public:
    TNovyZip();

    zip_t* Zip() const { return zip_.get(); }

    // Adds the entry `meno` (UTF-8) holding `data`, and returns its index.
    // The bytes are not copied: `data` must live until Zatvor().
    zip_uint64_t Pridaj(const std::string& meno, const QByteArray& data);

    // Writes the archive out and returns its bytes; the archive is closed.
    QByteArray Zatvor();

private:
    // The buffer the archive is written into, held apart from the archive
    // so that its bytes stay after the archive is closed.
    TZdrojZip zdroj_;
    TZip zip_;
};
