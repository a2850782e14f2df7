// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "druh_suboru.h"

namespace {

bool Zacina(std::string_view bajty, std::string_view zaciatok, std::size_t od = 0)
{
    return bajty.size() >= od + zaciatok.size() && bajty.substr(od, zaciatok.size()) == zaciatok;
}

}  // namespace

EDruhSuboru DruhSuboru(std::string_view bajty)
{
    using namespace std::string_view_literals;
    if (Zacina(bajty, "\x89PNG\r\n\x1A\n"sv))
        return EDruhSuboru::Png;
    if (Zacina(bajty, "\xFF\xD8\xFF"sv))
        return EDruhSuboru::Jpeg;
    if (Zacina(bajty, "GIF87a"sv) || Zacina(bajty, "GIF89a"sv))
        return EDruhSuboru::Gif;
    // "BM", then the header of the bitmap, whose size says its version.
    if (Zacina(bajty, "BM"sv) && bajty.size() >= 18 && Zacina(bajty, "\0\0\0"sv, 15)) {
        const auto hlavicka = static_cast<unsigned char>(bajty[14]);
        if (hlavicka == 12 || hlavicka == 40 || hlavicka == 52 || hlavicka == 56 || hlavicka == 64 ||
            hlavicka == 108 || hlavicka == 124)
            return EDruhSuboru::Bmp;
    }
    if (Zacina(bajty, "RIFF"sv) && Zacina(bajty, "WEBP"sv, 8))
        return EDruhSuboru::WebP;
    if (Zacina(bajty, "II*\0"sv) || Zacina(bajty, "MM\0*"sv))
        return EDruhSuboru::Tiff;
    // The ISO media files: a box "ftyp" with the brand after it.
    if (Zacina(bajty, "ftyp"sv, 4)) {
        const std::string_view znacka = bajty.substr(8, 4);
        if (znacka == "avif"sv || znacka == "avis"sv)
            return EDruhSuboru::Avif;
        if (znacka == "heic"sv || znacka == "heix"sv || znacka == "mif1"sv || znacka == "msf1"sv)
            return EDruhSuboru::Heic;
    }
    if (Zacina(bajty, "\0\0\1\0"sv) && bajty.size() >= 6 && (bajty[4] != 0 || bajty[5] != 0))
        return EDruhSuboru::Ico;
    if (Zacina(bajty, "%PDF-"sv))
        return EDruhSuboru::Pdf;
    // The compound file of Word 97-2003 (and of Excel and PowerPoint alike).
    if (Zacina(bajty, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"sv))
        return EDruhSuboru::DokumentOffice;
    if (Zacina(bajty, "PK\x03\x04"sv) || Zacina(bajty, "PK\x05\x06"sv) || Zacina(bajty, "PK\x07\x08"sv)) {
        // A .docx or .xlsx is a zip whose parts are named so; the names stand
        // uncompressed in the archive's directory.
        if (bajty.find("word/"sv) != std::string_view::npos || bajty.find("xl/"sv) != std::string_view::npos)
            return EDruhSuboru::DokumentOffice;
        return EDruhSuboru::Zip;
    }
    return EDruhSuboru::Iny;
}

const char* MenoFormatu(EDruhSuboru druh)
{
    switch (druh) {
    case EDruhSuboru::Png:
        return "PNG";
    case EDruhSuboru::Jpeg:
        return "JPEG";
    case EDruhSuboru::Gif:
        return "GIF";
    case EDruhSuboru::Bmp:
        return "BMP";
    case EDruhSuboru::WebP:
        return "WebP";
    case EDruhSuboru::Tiff:
        return "TIFF";
    case EDruhSuboru::Heic:
        return "HEIC";
    case EDruhSuboru::Avif:
        return "AVIF";
    case EDruhSuboru::Ico:
        return "ICO";
    case EDruhSuboru::Pdf:
        return "PDF";
    case EDruhSuboru::Iny:
    case EDruhSuboru::DokumentOffice:
    case EDruhSuboru::Zip:
        break;
    }
    return nullptr;
}
