// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a picture comes from (a file chosen, a file or an image dropped, the
// clipboard) and the crop that makes it a picture of the content, in the
// shape its place wants.

#include "import_obrazka.h"
#include "obsah_na_upravu.h"
#include "orezanie_obrazka.h"

#include <QImage>
#include <QString>

#include <optional>

class QMimeData;
class QWidget;

// The shape of a device picture (a square, 128 x 128) and of the pictures
// loaded by their own names: the title picture has the surface's shape and
// may be taken whole, the marks are square.
TTvarObrazka TvarZariadenia();
TTvarObrazka TvarObrazka(EObrazok ktory);

// Whether dropped or pasted data may be a picture: a file, an image, an
// image's bytes.
bool MozeBytObrazok(const QMimeData& data);
// Whether it is only a picture's address on the web (some browsers drag
// nothing else), which the editor does not fetch; and what to do instead.
bool JeLenAdresaObrazka(const QMimeData& data);
QString TextAdresyObrazka();
// The picture in it: a local file (a photo keeps its EXIF orientation), an
// image's own bytes (a browser's drag, a JPEG with its EXIF), else the
// image Qt decoded.
TNacitanaFotka FotkaZDat(const QMimeData& data);

// The file dialog for a picture, in the folder the last one came from.
std::optional<QString> ZvolSuborObrazka(QWidget* rodic);

// The crop dialog on `fotka`; the picture at its place's size when the
// teacher takes it, none when she cancels.
std::optional<QImage> OrezObrazok(QWidget* rodic, const TFotka& fotka, const TTvarObrazka& tvar);

// A picture cropped, with what it shows in words.
struct TOrezanyObrazok {
    QImage Obrazok;
    QString Popis;
};
// The crop dialog asking for the picture's description too, the field
// holding `popis` to start with; none when she cancels.
std::optional<TOrezanyObrazok> OrezObrazokSPopisom(QWidget* rodic, const TFotka& fotka, const TTvarObrazka& tvar,
                                                   const QString& popis);
