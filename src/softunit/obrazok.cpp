// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "obrazok.h"

#include "cesta.h"
#include "cesta_qt.h"
#include "chyba.h"
#include "druh_suboru.h"
#include "podobny_subor.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

// The kind of fault of a missing picture: told with the file the teacher
// meant, when one stands beside it (then its name is `najdeny`).
TDruhChyby ChybaObrazka(const std::filesystem::path& priecinok, const std::string& meno, std::string& najdeny)
{
    const auto podobny =
        PodobnySubor(priecinok, meno, {"jpg", "jpeg", "gif", "bmp", "webp", "tif", "tiff", "heic", "avif"});
    if (!podobny)
        return TDruhChyby::ObrazokChyba;
    najdeny = podobny->Meno;
    switch (podobny->Ako) {
    case TPodobnySubor::EAko::InePismena:
        return TDruhChyby::ObrazokInePismena;
    case TPodobnySubor::EAko::DvojitaPripona:
        return TDruhChyby::ObrazokDvojitaPripona;
    case TPodobnySubor::EAko::InyFormat:
        break;
    }
    return TDruhChyby::ObrazokInaPripona;
}

// The name of the picture format the file's first bytes show, if they show
// one other than PNG: a photo saved as JPEG and renamed to ".png".
const char* InyFormat(const QString& cesta)
{
    QFile subor(cesta);
    if (!subor.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray zaciatok = subor.read(BajtovNaDruh);
    const EDruhSuboru druh = DruhSuboru(std::string_view(zaciatok.constData(), static_cast<std::size_t>(zaciatok.size())));
    return druh == EDruhSuboru::Png ? nullptr : MenoFormatu(druh);
}

}  // namespace

QImage NacitajObrazok(const std::filesystem::path& priecinok, const std::string& meno, const std::string& odkialSubor,
                      int odkialRiadok)
{
    const QString cesta = TextCesty(SuborVPriecinku(priecinok, meno));
    const QFileInfo info(cesta);
    // Without a record to point at, the file itself is the place to look.
    const std::string subor = odkialSubor.empty() ? meno : odkialSubor;
    // The decoder's own words are English whatever the language the program
    // speaks, and say little ("Unknown error"): the kinds say it all.
    const auto chyba = [&](TDruhChyby druh, std::vector<std::string> hodnoty = {}) {
        hodnoty.insert(hodnoty.begin(), meno);
        return EChyba(druh, subor, odkialRiadok, std::move(hodnoty));
    };

    if (!info.exists()) {
        std::string najdeny;
        const TDruhChyby druh = ChybaObrazka(priecinok, meno, najdeny);
        throw chyba(druh, najdeny.empty() ? std::vector<std::string>{} : std::vector<std::string>{najdeny});
    }
    if (!info.isFile())
        throw chyba(TDruhChyby::ObrazokNieJeSubor);

    // The decoder's own limit, should a picture get past the check of its size below.
    QImageReader::setAllocationLimit(4 * MaxRozmerObrazka / 1024 * MaxRozmerObrazka / 1024 + 1);
    QImageReader citac(cesta, "png");
    citac.setDecideFormatFromContent(false);
    // A file the decoder cannot read is named by what its first bytes show,
    // if they show another format.
    const auto necitatelny = [&](TDruhChyby druh) {
        if (const char* format = InyFormat(cesta))
            return chyba(TDruhChyby::ObrazokInyFormat, {format});
        return chyba(druh);
    };
    if (!citac.canRead())
        throw necitatelny(TDruhChyby::ObrazokNieJePng);

    // A picture claiming huge dimensions would make the decoder allocate
    // gigabytes before a single row is read.
    const QSize rozmer = citac.size();
    if (!rozmer.isValid())
        throw necitatelny(TDruhChyby::ObrazokNecitatelny);
    if (rozmer.width() > MaxRozmerObrazka || rozmer.height() > MaxRozmerObrazka)
        throw chyba(TDruhChyby::ObrazokPrilisVelky, {std::to_string(rozmer.width()), std::to_string(rozmer.height()),
                                                     std::to_string(MaxRozmerObrazka)});

    QImage obrazok;
    if (!citac.read(&obrazok))
        throw necitatelny(TDruhChyby::ObrazokNecitatelny);

    // Converted once here to what the surface blends fastest, so no draw has
    // to convert it again; opaque pictures stay opaque.
    return obrazok.convertToFormat(obrazok.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
}
