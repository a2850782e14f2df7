// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "obrazok.h"

#include "chyba.h"

#include <QFileInfo>
#include <QImageReader>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

std::atomic<long long> pametObrazkov{0};

// The pixels of one loaded picture; given back, with their share of the
// budget, when the last copy of the picture goes away.
struct TPixely {
    uchar* data;
    long long velkost;
};

void UvolniPixely(void* info)
{
    auto* pixely = static_cast<TPixely*>(info);
    pametObrazkov -= pixely->velkost;
    std::free(pixely->data);
    delete pixely;
}

// The same picture in memory that is counted against the budget.
QImage Zapocitany(const QImage& obrazok)
{
    const auto velkost = static_cast<long long>(obrazok.sizeInBytes());
    auto* pixely = new TPixely{static_cast<uchar*>(std::malloc(static_cast<std::size_t>(velkost > 0 ? velkost : 1))),
                               velkost};
    if (!pixely->data) {
        delete pixely;
        throw std::bad_alloc();
    }
    std::memcpy(pixely->data, obrazok.constBits(), static_cast<std::size_t>(velkost));
    pametObrazkov += velkost;
    return QImage(pixely->data, obrazok.width(), obrazok.height(), obrazok.bytesPerLine(), obrazok.format(),
                  UvolniPixely, pixely);
}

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

    // Four bytes a pixel, as it is kept (below).
    const long long potrebne = 4ll * rozmer.width() * rozmer.height();
    if (pametObrazkov + potrebne > MaxPametObrazkov)
        throw EChyba("Image too large", subor, odkialRiadok,
                     Dovod(meno, "would take the pictures in memory past " +
                               std::to_string(MaxPametObrazkov / (1024 * 1024)) +
                               " MiB (too many large pictures; a device picture should be 128 x 128)",
                           odkialSubor));

    QImage obrazok;
    if (!citac.read(&obrazok))
        throw EChyba(citac.errorString().toStdString(), subor, odkialRiadok,
                     Dovod(meno, "is not a readable PNG picture", odkialSubor));

    // Converted once here to what the surface blends fastest, so no draw has
    // to convert it again; opaque pictures stay opaque.
    return Zapocitany(obrazok.convertToFormat(obrazok.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                         : QImage::Format_RGB32));
}

long long PametObrazkov()
{
    return pametObrazkov;
}
