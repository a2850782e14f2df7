// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <string>

class TKarticka;

// A picture of `rozmer` fitted into `miesto`: as large as fits, the ratio
// of its sides kept, in the middle; at least a pixel either way. A picture
// smaller than its place is enlarged too, so every device shows as large.
QRect VpisanyObrazok(QSize rozmer, const QRect& miesto);

// A device picture of game 1 and its two slots, one for a name card and one
// for a kind card. The slots point at cards the game owns.
class TPicture {
public:
    TPicture(QImage obrazok, std::string N, std::int32_t Z);

    void NastavXY(std::int32_t XX, std::int32_t YY);
    // Takes the card when its corner lies strictly inside the picture and
    // its slot is free; snaps the placed cards either way.
    bool Vloz(TKarticka& Karta);
    void UlozKarty();
    // Where Bmp is drawn: fitted into the picture's StranaObrazka square,
    // which is all that the cards and the pointer go by.
    QRect MiestoBmp() const;

    QImage Bmp;
    std::string Nazov;
    std::int32_t Druh;
    TKarticka* KartickaNazov = nullptr;
    TKarticka* KartickaDruh = nullptr;
    std::int32_t X = 0;
    std::int32_t Y = 0;
};
