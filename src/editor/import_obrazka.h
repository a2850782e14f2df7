// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A photo or picture becomes a picture of the content: read from a file, a
// drop or the clipboard (PNG, JPEG, GIF, BMP), turned upright by its EXIF
// orientation, a large one decoded at a reduced size at once; then cut to
// the part the teacher chose and scaled to its place (128 x 128 for a
// device). No widget: the crop dialog moves and resizes the rectangle.

#include "chyba_editora.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

// A picture ready to be cut.
struct TFotka {
    QImage Obrazok;      // upright; a large one reduced (NajkratsiaStranaFotky)
    QSize PovodnyRozmer; // its size in the file, upright
};

struct TNacitanaFotka {
    std::optional<TFotka> Fotka;
    std::optional<TChybaEditora> Chyba;  // why not
};

// A large photo is decoded at 1/2, 1/4 or 1/8 of its size (which JPEG does
// almost at once) while its shorter side stays at least this: a crop of it
// still gives a sharp 128 x 128 picture, and the crop dialog has enough to
// show.
inline constexpr int NajkratsiaStranaFotky = 512;
// What a file may claim before anything is decoded: a decompression bomb
// (a small file claiming a huge picture) is refused by its header.
inline constexpr long long MaxPixelovFotky = 100ll * 1000 * 1000;
// A format the decoder cannot read at a reduced size is decoded whole: at
// most this on a side, as the games' own picture loader allows.
inline constexpr int MaxStranaCelehoDekodovania = 4096;

// From a file, from bytes (a drop from a browser, the clipboard's image
// data; `meno` names them in a fault) or from an image the clipboard gave.
TNacitanaFotka NacitajFotku(const QString& subor);
TNacitanaFotka NacitajFotku(const QByteArray& bajty, const QString& meno = {});
TNacitanaFotka FotkaZObrazka(const QImage& obrazok);

// The largest rectangle of the shape of `tvar` centred in a picture of
// `rozmer`: the crop offered first (a square for a device).
QRect NajvacsiVyrez(QSize rozmer, QSize tvar = QSize(1, 1));

// The part `vyrez` of the photo (in the coordinates of TFotka::Obrazok,
// clipped to it) scaled smoothly to `ciel` (128 x 128 for a device).
QImage Vyrez(const TFotka& fotka, const QRect& vyrez, QSize ciel = QSize(128, 128));

// A picture as PNG bytes, as the content saves it.
QByteArray PngObrazka(const QImage& obrazok);
