// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "import_obrazka.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace {

// The formats a teacher brings: photos, drawings, pictures from the web.
bool ZnamyFormat(const QByteArray& format)
{
    return format == "png" || format == "jpeg" || format == "jpg" || format == "gif" || format == "bmp";
}

// A picture in one of the formats that are cut and scaled directly: a
// photo's RGB32 stays as decoded, a palette or grey picture is converted.
QImage Bezne(QImage obrazok)
{
    switch (obrazok.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return obrazok;
    default:
        return obrazok.convertToFormat(obrazok.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    }
}

TNacitanaFotka Chyba(EChybaEditora druh, QStringList hodnoty)
{
    return {std::nullopt, TChybaEditora{druh, std::move(hodnoty), {}}};
}

// Reads from `citac` (`meno` names it for the teacher), turning it upright
// and decoding a large picture at a reduced size.
TNacitanaFotka Citaj(QImageReader& citac, const QString& meno)
{
    citac.setAutoTransform(true);
    const QByteArray format = citac.format();
    if (format.isEmpty() || !ZnamyFormat(format))
        return Chyba(EChybaEditora::ObrazokNeznamyFormat, {meno});

    // The size the file claims, read from its header alone: a small file
    // claiming a huge picture is refused before anything is decoded.
    const QSize vSubore = citac.size();
    if (!vSubore.isValid())
        return Chyba(EChybaEditora::ObrazokNecitatelny, {meno});
    if (vSubore.isEmpty())
        return Chyba(EChybaEditora::ObrazokPrazdny, {meno});
    const auto prilisVelky = [&] {
        return Chyba(EChybaEditora::ObrazokPrilisVelky,
                     {meno, QString::number(vSubore.width()), QString::number(vSubore.height()),
                      QString::number(MaxPixelovFotky / 1000000)});
    };
    if (static_cast<long long>(vSubore.width()) * vSubore.height() > MaxPixelovFotky)
        return prilisVelky();

    // A photo's orientation turns its sides.
    QSize rozmer = vSubore;
    if (citac.transformation() & QImageIOHandler::TransformationRotate90)
        rozmer.transpose();

    // Halved while the shorter side stays at NajkratsiaStranaFotky or more:
    // the powers of two JPEG decodes at almost for free.
    int delitel = 1;
    while (std::min(rozmer.width(), rozmer.height()) / (delitel * 2) >= NajkratsiaStranaFotky && delitel < 8)
        delitel *= 2;
    const bool zmensuje = citac.supportsOption(QImageIOHandler::ScaledSize);
    if (!zmensuje && std::max(vSubore.width(), vSubore.height()) > MaxStranaCelehoDekodovania)
        return prilisVelky();
    if (delitel > 1 && zmensuje)
        // The size asked for is that of the picture as stored, before it is turned.
        citac.setScaledSize(QSize(vSubore.width() / delitel, vSubore.height() / delitel));

    QImage obrazok;
    if (!citac.read(&obrazok) || obrazok.isNull())
        return Chyba(EChybaEditora::ObrazokNecitatelny, {meno});
    // A format decoded whole is made as small now, so the crop works on one size.
    if (!zmensuje && delitel > 1)
        obrazok = obrazok.scaled(obrazok.size() / delitel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return {TFotka{Bezne(std::move(obrazok)), rozmer}, std::nullopt};
}

}  // namespace

TNacitanaFotka NacitajFotku(const QString& subor)
{
    const QString meno = QFileInfo(subor).fileName();
    QImageReader citac(subor);
    citac.setDecideFormatFromContent(true);
    if (!QFileInfo(subor).isFile())
        return Chyba(EChybaEditora::ObrazokNecitatelny, {meno});
    return Citaj(citac, meno);
}

TNacitanaFotka NacitajFotku(const QByteArray& bajty, const QString& meno)
{
    if (bajty.isEmpty())
        return Chyba(EChybaEditora::ObrazokPrazdny, {meno});
    QBuffer buffer;
    buffer.setData(bajty);
    buffer.open(QIODevice::ReadOnly);
    QImageReader citac(&buffer);
    citac.setDecideFormatFromContent(true);
    return Citaj(citac, meno);
}

TNacitanaFotka FotkaZObrazka(const QImage& obrazok)
{
    if (obrazok.isNull() || obrazok.width() == 0 || obrazok.height() == 0)
        return Chyba(EChybaEditora::ObrazokPrazdny, {QString()});
    QImage fotka = obrazok;
    const int kratsia = std::min(fotka.width(), fotka.height());
    if (kratsia > 2 * NajkratsiaStranaFotky)
        fotka = fotka.scaled(fotka.size() * (static_cast<double>(NajkratsiaStranaFotky) / kratsia),
                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return {TFotka{Bezne(std::move(fotka)), obrazok.size()}, std::nullopt};
}

QRect NajvacsiVyrez(QSize rozmer, QSize tvar)
{
    if (rozmer.isEmpty() || tvar.isEmpty())
        return {};
    QSize vyrez = tvar.scaled(rozmer, Qt::KeepAspectRatio);
    vyrez = vyrez.boundedTo(rozmer);
    return QRect(QPoint((rozmer.width() - vyrez.width()) / 2, (rozmer.height() - vyrez.height()) / 2), vyrez);
}

QImage Vyrez(const TFotka& fotka, const QRect& vyrez, QSize ciel)
{
    const QRect v = vyrez.intersected(fotka.Obrazok.rect());
    if (v.isEmpty() || ciel.isEmpty())
        return {};
    // The part as a view of the photo's own pixels, not a copy. Qt's smooth
    // scaling averages every source pixel of a target pixel, so one step
    // from a large crop does not alias.
    const QImage& o = fotka.Obrazok;
    const QImage cast(o.constScanLine(v.y()) + v.x() * o.depth() / 8, v.width(), v.height(), o.bytesPerLine(),
                      o.format());
    return cast.scaled(ciel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QByteArray PngObrazka(const QImage& obrazok)
{
    QByteArray bajty;
    QBuffer buffer(&bajty);
    buffer.open(QIODevice::WriteOnly);
    // A middle compression: for a 128 x 128 photo a third of the time of
    // Qt's default, for a file a tenth larger.
    obrazok.save(&buffer, "PNG", 50);
    return bajty;
}
