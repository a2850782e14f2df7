// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "karticka.h"

#include "platno.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QString>

#include <algorithm>
#include <climits>

// Places, hit-tests and draws the coloured text cards. NakresliKart picks the colour and
// NakresliSFarbou paints the tile, then its text from TextNaKarte, which measures through
// TextKarty only when Meno differs from the name last measured. The constructor stores the
// position twice, so that Reset can bring a moved card back to PovX and PovY.
TKarticka::TKarticka(std::string M, std::int32_t XX, std::int32_t YY, TCanvas& C, std::int32_t I)
    : G(&C), Meno(std::move(M)), X(XX), Y(YY), Typ(I), PovX(XX), PovY(YY)
{
}

TKarticka::~TKarticka() = default;

void TKarticka::Premiestni(std::int32_t XX, std::int32_t YY)
{
    X = XX;
    Y = YY;
}

void TKarticka::Reset()
{
    X = PovX;
    Y = PovY;
}

bool TKarticka::KliknuteVRozsahu(std::int32_t XX, std::int32_t YY) const
{
    // Widened to 64 bits, so that adding the card's size near INT32_MAX cannot overflow.
    const std::int64_t x = X;
    const std::int64_t y = Y;
    return x <= XX && XX <= x + SirkaKarty && y <= YY && YY <= y + VyskaKarty;
}

namespace {

// A card dragged far past the surface must not overflow its edges.
std::int32_t Posunute(std::int32_t a, std::int32_t o)
{
    const std::int64_t s = std::int64_t{a} + o;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(s, INT32_MIN, INT32_MAX));
}

}  // namespace

TTextKarty TextKarty(const std::string& text, const QFont& pismoKarty)
{
    const QString t = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (QFontMetrics(pismoKarty).horizontalAdvance(t) <= SirkaTextuKarty)
        return {pismoKarty, text};

    // QFontInfo gives a pixel size even for a font set in points, where QFont::pixelSize() is -1.
    const int velkost = QFontInfo(pismoKarty).pixelSize();
    // Three quarters rounded up: 13 pixels give 42 / 4 = 10. At least 1, as setPixelSize needs a
    // size above zero.
    const int najmensia = std::max(1, (3 * velkost + 3) / 4);
    const int nadUciarim = QFontMetrics(pismoKarty).ascent();
    QFont mensie = pismoKarty;
    for (int pixelov = velkost - 1; pixelov >= najmensia; --pixelov) {
        mensie.setPixelSize(pixelov);
        const QFontMetrics miery(mensie);
        if (miery.horizontalAdvance(t) <= SirkaTextuKarty)
            return {mensie, text, nadUciarim - miery.ascent(), true, false};
    }
    // Needed even after the loop: at 3 pixels or fewer the smallest size equals the full one and
    // the loop never runs.
    mensie.setPixelSize(najmensia);
    const QFontMetrics miery(mensie);
    return {mensie, miery.elidedText(t, Qt::ElideRight, SirkaTextuKarty).toStdString(), nadUciarim - miery.ascent(),
            true, true};
}

const TTextKarty& TKarticka::TextNaKarte() const
{
    // Meno is public and may change after measuring; a change of the canvas font alone does not
    // renew the measure.
    if (!text_ || text_->Meno != Meno)
        text_ = TNameranyText{Meno, TextKarty(Meno, G->Pismo())};
    return text_->Text;
}

void TKarticka::NakresliSFarbou(QColor farba) const
{
    G->NastavFarbuStetca(farba);
    G->VyplnObdlznik(X, Y, Posunute(X, SirkaKarty + 10), Posunute(Y, VyskaKarty));
    const TTextKarty& text = TextNaKarte();
    if (text.Zmensene)
        G->NapisText(Posunute(X, OkrajTextuKarty), Posunute(Y, OkrajTextuKarty + text.Posun), text.Text, text.Pismo);
    else
        G->NapisText(Posunute(X, OkrajTextuKarty), Posunute(Y, OkrajTextuKarty), Meno);
}

void TKartickaNazov::NakresliKart() const
{
    NakresliSFarbou(QColor(0x00, 0xFF, 0xFF));
}

TTahanaKarta TKartickaNazov::DajTahatelnyObjekt()
{
    // An empty Vlastnena: the card stays with its present owner.
    return {this, nullptr};
}

void TKartickaDruh::NakresliKart() const
{
    NakresliSFarbou(QColor(0xFF, 0xFF, 0x00));
}

TTahanaKarta TKartickaDruh::DajTahatelnyObjekt()
{
    // The copy's return position is where the palette card lies now, not that card's own PovX and
    // PovY.
    auto kopia = std::make_unique<TKartickaDruh>(Meno, X, Y, *G, Typ);
    kopia->text_ = text_;  // the same name, already measured
    TKarticka* karta = kopia.get();
    return {karta, std::move(kopia)};
}
