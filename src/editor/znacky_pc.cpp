// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "znacky_pc.h"

#include "znacky_konektorov.h"

#include <QLineF>
#include <QPainter>

#include <algorithm>

namespace {

// Discs nearer than this touch (their outer rings and a gap).
constexpr qreal Odstup = 2 * PolomerZnacky + 6;

// The nearest point of the line is held between its ends by t: from (0, 0) to (10, 0), the point
// (13, 4) gives t 1.3, cut to 1, and so distance 5. When both ends are the same, t stays 0 and the
// division is skipped.
qreal VzdialenostOdUsecky(QPointF bod, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const qreal dlzka2 = QPointF::dotProduct(ab, ab);
    const qreal t = dlzka2 > 0 ? std::clamp(QPointF::dotProduct(bod - a, ab) / dlzka2, 0.0, 1.0) : 0.0;
    return QLineF(bod, a + t * ab).length();
}

}  // namespace

// Places go in order of number, and one already given is not moved again, so a lower number keeps
// its place and the higher one gives way.
TZnackyPc MiestaCisiel(const TZnackyPc& znacky, QSize rozmer)
{
    TZnackyPc miesta{};
    const qreal okraj = PolomerZnacky + 4;
    // Free: off the earlier discs and their lines, and its own line clear of them.
    const auto volne = [&](QPointF kde, std::size_t i) {
        for (std::size_t j = 0; j < i; ++j)
            if (miesta[j] && (QLineF(*miesta[j], kde).length() < Odstup ||
                              VzdialenostOdUsecky(kde, *miesta[j], *znacky[j]) < PolomerZnacky + 4 ||
                              VzdialenostOdUsecky(*miesta[j], kde, *znacky[i]) < PolomerZnacky + 2))
                return false;
        return true;
    };
    for (std::size_t i = 0; i < znacky.size(); ++i) {
        if (!znacky[i])
            continue;
        const QPointF zaklad = MiestoCisla(*znacky[i], rozmer);
        QPointF kde = zaklad;
        // Steps 1 to 8 try one to four distances each way. If none is free, the last one tried
        // stays, so each placed marker still gets a disc.
        for (int krok = 1; !volne(kde, i) && krok <= 8; ++krok) {
            // Up one, down one, up two ...: the line stays short.
            const qreal dy = ((krok + 1) / 2) * Odstup * (krok % 2 ? -1 : 1);
            // The inner max keeps the bounds in order on a photo too low for both margins.
            kde = {zaklad.x(), std::clamp(zaklad.y() + dy, okraj, std::max(okraj, rozmer.height() - okraj))};
        }
        miesta[i] = kde;
    }
    return miesta;
}

QImage NakresliPc(const QImage& foto, const TZnackyPc& znacky)
{
    const TZnackyPc miesta = MiestaCisiel(znacky, foto.size());
    // NakresliZnacky takes a full set, so it is used only when no marker is absent.
    if (std::all_of(znacky.begin(), znacky.end(), [](const auto& z) { return z.has_value(); })) {
        std::array<TZnackaKonektora, PocetKonektorov> vsetky{};
        for (std::size_t i = 0; i < znacky.size(); ++i)
            vsetky[i] = {*znacky[i], *miesta[i]};
        return NakresliZnacky(foto, vsetky);
    }
    // Painted on a converted copy; the clean photo stays as it was.
    QImage obrazok = foto.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&obrazok);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The number follows the connector, not the count of markers placed.
    for (std::size_t i = 0; i < znacky.size(); ++i)
        if (znacky[i])
            NakresliZnacku(p, static_cast<int>(i + 1), *miesta[i], *znacky[i]);
    p.end();
    return obrazok;
}
