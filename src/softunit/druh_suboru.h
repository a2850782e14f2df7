// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a file is by its first bytes, whatever its name says: a teacher's
// "13.png" may be a photo saved as JPEG and renamed, a "hra.txt" a Word
// document. Only what a teacher is likely to meet is told apart.

#include <cstddef>
#include <string_view>

enum class EDruhSuboru {
    Iny,  // none of the below (a plain text file among them)
    Png,
    Jpeg,
    Gif,
    Bmp,
    WebP,
    Tiff,
    Heic,  // a phone's photo
    Avif,
    Ico,
    Pdf,
    DokumentOffice,  // a Word (or Excel) document: the old binary form or the zipped one
    Zip,             // any other zip archive
};

// The bytes a file must begin with for DruhSuboru to tell what it is; a
// zipped document is told by the names inside, which it holds near its end,
// so the whole file is best given.
inline constexpr std::size_t BajtovNaDruh = 18;

EDruhSuboru DruhSuboru(std::string_view bajty);

// The name of a picture format, as written in every language ("JPEG"); null
// for what is not a picture.
const char* MenoFormatu(EDruhSuboru druh);
