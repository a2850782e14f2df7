// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "obrazok.h"

#include "cesta.h"
#include "cesta_qt.h"
#include "chyba.h"

#include <QFileInfo>
#include <QImageReader>

QImage NacitajObrazok(const std::filesystem::path& priecinok, const std::string& meno, const std::string& odkialSubor,
                      int odkialRiadok)
{
    const QString cesta = TextCesty(SuborVPriecinku(priecinok, meno));
    const QFileInfo info(cesta);
    // Without a record to point at, the file itself is the place to look.
    const std::string subor = odkialSubor.empty() ? meno : odkialSubor;
    const auto chyba = [&](TDruhChyby druh, std::vector<std::string> hodnoty = {}, std::string dovod = {}) {
        hodnoty.insert(hodnoty.begin(), meno);
        return EChyba(druh, subor, odkialRiadok, std::move(hodnoty), -1, std::move(dovod));
    };

    if (!info.exists())
        throw chyba(TDruhChyby::ObrazokChyba);
    if (!info.isFile())
        throw chyba(TDruhChyby::ObrazokNieJeSubor);

    // The decoder's own limit, should a picture get past the check of its size below.
    QImageReader::setAllocationLimit(4 * MaxRozmerObrazka / 1024 * MaxRozmerObrazka / 1024 + 1);
    QImageReader citac(cesta, "png");
    citac.setDecideFormatFromContent(false);
    if (!citac.canRead())
        throw chyba(TDruhChyby::ObrazokNieJePng, {}, citac.errorString().toStdString());

    // A picture claiming huge dimensions would make the decoder allocate
    // gigabytes before a single row is read.
    const QSize rozmer = citac.size();
    if (!rozmer.isValid())
        throw chyba(TDruhChyby::ObrazokNecitatelny, {}, citac.errorString().toStdString());
    if (rozmer.width() > MaxRozmerObrazka || rozmer.height() > MaxRozmerObrazka)
        throw chyba(TDruhChyby::ObrazokPrilisVelky, {std::to_string(rozmer.width()), std::to_string(rozmer.height()),
                                                     std::to_string(MaxRozmerObrazka)});

    QImage obrazok;
    if (!citac.read(&obrazok))
        throw chyba(TDruhChyby::ObrazokNecitatelny, {}, citac.errorString().toStdString());

    // Converted once here to what the surface blends fastest, so no draw has
    // to convert it again; opaque pictures stay opaque.
    return obrazok.convertToFormat(obrazok.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
}
