// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "obrazok.h"

#include "chyba.h"

#include <QFileInfo>
#include <QImageReader>

namespace {

// When a data file named the picture, the message points at its line.
std::string Dovod(const std::string& meno, const std::string& text, const std::string& odkialSubor)
{
    return odkialSubor.empty() ? "the picture " + text : "the picture \"" + meno + "\" named on this line " + text;
}

}  // namespace

QImage NacitajObrazok(const std::string& meno, const std::string& odkialSubor, int odkialRiadok)
{
    const QString cesta = QString::fromStdString(meno);
    const QFileInfo info(cesta);
    const std::string neotvorim = "Unable to open file \"" + meno + "\"";
    // Without a record to point at, the file itself is the place to look.
    const std::string subor = odkialSubor.empty() ? meno : odkialSubor;

    if (!info.exists())
        throw EChyba(neotvorim, subor, odkialRiadok, Dovod(meno, "is not in the content folder", odkialSubor));
    if (!info.isFile())
        throw EChyba(neotvorim, subor, odkialRiadok, Dovod(meno, "is not a file", odkialSubor));

    // The decoder's own limit, should a picture get past the check of its size below.
    QImageReader::setAllocationLimit(4 * MaxRozmerObrazka / 1024 * MaxRozmerObrazka / 1024 + 1);
    QImageReader citac(cesta, "png");
    citac.setDecideFormatFromContent(false);
    if (!citac.canRead())
        throw EChyba(citac.errorString().toStdString(), subor, odkialRiadok,
                     Dovod(meno, "is not a PNG picture", odkialSubor));

    // A picture claiming huge dimensions would make the decoder allocate
    // gigabytes before a single row is read.
    const QSize rozmer = citac.size();
    if (!rozmer.isValid())
        throw EChyba(citac.errorString().toStdString(), subor, odkialRiadok,
                     Dovod(meno, "is not a readable PNG picture", odkialSubor));
    if (rozmer.width() > MaxRozmerObrazka || rozmer.height() > MaxRozmerObrazka)
        throw EChyba("Image too large", subor, odkialRiadok,
                     Dovod(meno, "is " + std::to_string(rozmer.width()) + " x " +
                               std::to_string(rozmer.height()) + " pixels (at most " +
                               std::to_string(MaxRozmerObrazka) + " x " + std::to_string(MaxRozmerObrazka) + ")",
                           odkialSubor));

    QImage obrazok;
    if (!citac.read(&obrazok))
        throw EChyba(citac.errorString().toStdString(), subor, odkialRiadok,
                     Dovod(meno, "is not a readable PNG picture", odkialSubor));

    // Converted once here to what the surface blends fastest, so no draw has
    // to convert it again; opaque pictures stay opaque.
    return obrazok.convertToFormat(obrazok.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
}
