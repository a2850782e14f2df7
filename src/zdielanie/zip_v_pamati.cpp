// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zip_v_pamati.h"

#include <limits>
#include <stdexcept>

namespace {

[[noreturn]] void Nezapisany(const char* co)
{
    throw std::runtime_error(std::string("a zip archive in memory could not be written: ") + co);
}

}  // namespace

TZip OtvorZipZPamati(const QByteArray& data, int priznaky)
{
    zip_error_t chyba;
    zip_error_init(&chyba);
    TZdrojZip zdroj(zip_source_buffer_create(data.constData(), static_cast<zip_uint64_t>(data.size()), 0, &chyba));
    zip_t* zip = zdroj ? zip_open_from_source(zdroj.get(), ZIP_RDONLY | priznaky, &chyba) : nullptr;
    zip_error_fini(&chyba);
    if (!zip)
        return {};
    // The archive owns its source now, and frees it with itself.
    (void)zdroj.release();
    return TZip(zip);
}

TNovyZip::TNovyZip()
{
    zip_error_t chyba;
    zip_error_init(&chyba);
    zdroj_.reset(zip_source_buffer_create(nullptr, 0, 0, &chyba));
    zip_t* zip = zdroj_ ? zip_open_from_source(zdroj_.get(), ZIP_TRUNCATE, &chyba) : nullptr;
    zip_error_fini(&chyba);
    if (!zip)
        Nezapisany("cannot be created");
    // One reference for the archive, which frees it when it is closed, one
    // for zdroj_, to take the bytes from.
    zip_source_keep(zdroj_.get());
    zip_.reset(zip);
}

zip_uint64_t TNovyZip::Pridaj(const std::string& meno, const QByteArray& data)
{
    zip_source_t* zdroj =
        zip_source_buffer(zip_.get(), data.constData(), static_cast<zip_uint64_t>(data.size()), 0);
    if (!zdroj)
        Nezapisany(zip_strerror(zip_.get()));
    const zip_int64_t index = zip_file_add(zip_.get(), meno.c_str(), zdroj, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // Not taken by the archive: still ours to free.
        zip_source_free(zdroj);
        Nezapisany(zip_strerror(zip_.get()));
    }
    return static_cast<zip_uint64_t>(index);
}

QByteArray TNovyZip::Zatvor()
{
    if (!zip_ || zip_close(zip_.get()) < 0)
        Nezapisany(zip_ ? zip_strerror(zip_.get()) : "closed already");
    // zip_close freed the archive.
    (void)zip_.release();

    zip_source_t* zdroj = zdroj_.get();
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(zdroj, &stat) < 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        stat.size > static_cast<zip_uint64_t>(std::numeric_limits<qsizetype>::max()))
        Nezapisany("its size is unknown");
    QByteArray bajty(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    if (zip_source_open(zdroj) < 0)
        Nezapisany("it cannot be read back");
    const zip_int64_t precitane = zip_source_read(zdroj, bajty.data(), stat.size);
    zip_source_close(zdroj);
    if (precitane < 0 || static_cast<zip_uint64_t>(precitane) != stat.size)
        Nezapisany("it cannot be read back");
    return bajty;
}
