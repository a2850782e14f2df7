// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture.h"

#include "karticka.h"
#include "obsah_hry.h"

#include <QtGlobal>

#include <algorithm>

// Fits a picture into a place and keeps a device picture's two card slots. The smaller of the two
// side ratios is the scale: 200 x 100 in a 128 x 128 place gets 0.64, so 128 x 64, set 32 pixels
// down. TPicture draws by that rectangle, but takes and snaps cards by its full square.
QRect VpisanyObrazok(QSize rozmer, const QRect& miesto)
{
    if (rozmer.isEmpty() || miesto.isEmpty())
        return {};
    const double mierka =
        std::min(double(miesto.width()) / rozmer.width(), double(miesto.height()) / rozmer.height());
    const QSize velkost(std::max(1, qRound(rozmer.width() * mierka)), std::max(1, qRound(rozmer.height() * mierka)));
    return {miesto.x() + (miesto.width() - velkost.width()) / 2, miesto.y() + (miesto.height() - velkost.height()) / 2,
            velkost.width(), velkost.height()};
}

TPicture::TPicture(QImage obrazok, std::string N, std::int32_t Z) : Bmp(std::move(obrazok)), Nazov(std::move(N)), Druh(Z)
{
}

void TPicture::NastavXY(std::int32_t XX, std::int32_t YY)
{
    X = XX;
    Y = YY;
}

bool TPicture::Vloz(TKarticka& K)
{
    // Widened to 64 bits, so adding the side to a coordinate near the type's limit cannot
    // overflow.
    const std::int64_t x = X;
    const std::int64_t y = Y;
    if (!(x < K.X && K.X < x + StranaObrazka && y < K.Y && K.Y < y + StranaObrazka))
        return false;

    bool vlozena = false;
    TKarticka*& slot = K.Cosi() == EKarta::Nazov ? KartickaNazov : KartickaDruh;
    if (!slot) {
        slot = &K;
        vlozena = true;
    }
    // Also runs when the slot was taken: a card already held there, dropped again, returns to its
    // place although the result is false.
    UlozKarty();
    return vlozena;
}

QRect TPicture::MiestoBmp() const
{
    return VpisanyObrazok(Bmp.size(), QRect(X, Y, StranaObrazka, StranaObrazka));
}

void TPicture::UlozKarty()
{
    if (KartickaNazov) {
        KartickaNazov->X = X;
        KartickaNazov->Y = Y + StranaObrazka;
    }
    if (KartickaDruh) {
        KartickaDruh->X = X;
        KartickaDruh->Y = Y + StranaObrazka + 50;
    }
}
