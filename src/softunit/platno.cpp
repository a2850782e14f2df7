// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platno.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdint>

namespace {

// The part of a rectangle, given by its corner and size, that lies on the
// surface; empty when nothing does. Cards dragged far away must not
// overflow the arithmetic.
QRect NaPloche(int x, int y, std::int64_t sirka, std::int64_t vyska)
{
    const std::int64_t vlavo = std::max<std::int64_t>(x, 0);
    const std::int64_t hore = std::max<std::int64_t>(y, 0);
    const std::int64_t vpravo = std::min<std::int64_t>(x + sirka, TCanvas::Sirka);
    const std::int64_t dole = std::min<std::int64_t>(y + vyska, TCanvas::Vyska);
    if (vpravo <= vlavo || dole <= hore)
        return {};
    return {static_cast<int>(vlavo), static_cast<int>(hore), static_cast<int>(vpravo - vlavo),
            static_cast<int>(dole - hore)};
}

}  // namespace

TCanvas::TCanvas(const QFont& pismo) : obraz_(Sirka, Vyska, QImage::Format_RGB32), pismo_(pismo)
{
    Zapamataj({TKrok::TDruh::Vypln, QRect(0, 0, Sirka, Vyska), Qt::white});
}

TCanvas::~TCanvas() = default;

// The raster is drawn only when someone reads it: a view that draws the
// steps at its own scale never needs it.
const QImage& TCanvas::Obraz() const
{
    if (naRastri_ == kroky_.size())
        return obraz_;
    VezmiZRastra();
    {
        QPainter p(&obraz_);
        for (; naRastri_ < kroky_.size(); ++naRastri_) {
            const TKrok& krok = kroky_[naRastri_];
            if (krok.Druh == TKrok::TDruh::Vypln)
                p.fillRect(krok.Miesto, krok.Farba);
            else
                p.drawImage(krok.Miesto.topLeft(), krok.Obrazok);
        }
    }
    NechajNaRastri();
    return obraz_;
}

void TCanvas::VezmiZRastra() const
{
    for (std::size_t i = 0; i < naRastri_; ++i) {
        TKrok& krok = kroky_[i];
        if (!krok.NaRastri)
            continue;
        for (std::size_t j = naRastri_; j < kroky_.size(); ++j)
            if (kroky_[j].Miesto.intersects(krok.Miesto)) {
                krok.Obrazok = obraz_.copy(krok.Miesto);
                krok.NaRastri = false;
                break;
            }
    }
}

// Drawn unscaled and opaque on a raster of its own format, a picture is
// copied pixel for pixel, and replayed from the raster's rectangle it comes
// out as from the picture at any scale. A picture someone else holds too
// stays in its step: reading it from the raster would free nothing. The
// pictures of the games are such; the title picture is not. A scaled
// picture stays too: at other scales it is drawn from the picture as it was
// given, which the raster does not hold.
void TCanvas::NechajNaRastri() const
{
    const QRect plocha(0, 0, Sirka, Vyska);
    for (std::size_t i = 0; i < kroky_.size(); ++i) {
        TKrok& krok = kroky_[i];
        if (krok.Druh != TKrok::TDruh::Obrazok || krok.NaRastri || !krok.Predloha.isNull() ||
            !krok.Obrazok.isDetached() ||
            krok.Obrazok.format() != obraz_.format() || !plocha.contains(krok.Miesto))
            continue;
        bool zakryty = false;
        for (std::size_t j = i + 1; j < kroky_.size() && !zakryty; ++j)
            zakryty = kroky_[j].Miesto.intersects(krok.Miesto);
        if (!zakryty) {
            krok.Obrazok = QImage();
            krok.NaRastri = true;
        }
    }
}

void TCanvas::Zmenene()
{
    if (priZmene_)
        priZmene_();
}

void TCanvas::NastavFarbuStetca(QColor farba)
{
    stetec_ = farba;
}

void TCanvas::VyplnObdlznik(int vlavo, int hore, int vpravo, int dole)
{
    if (vpravo <= vlavo || dole <= hore)
        return;
    Zapamataj({TKrok::TDruh::Vypln, NaPloche(vlavo, hore, std::int64_t{vpravo} - vlavo, std::int64_t{dole} - hore),
               stetec_});
    Zmenene();
}

void TCanvas::NapisText(int x, int y, const std::string& text)
{
    Napis(x, y, text, nullptr);
}

void TCanvas::NapisText(int x, int y, const std::string& text, const QFont& pismo)
{
    Napis(x, y, text, &pismo);
}

// `pismo`: none for the canvas's own font.
void TCanvas::Napis(int x, int y, const std::string& text, const QFont* pismo)
{
    const TBunka& bunka = TextovaBunka(text, pismo);
    if (!bunka.Obraz.isNull()) {
        if (!NaPloche(x, y, bunka.Obraz.width(), bunka.Obraz.height()).isEmpty()) {
            TKrok krok{TKrok::TDruh::Text, QRect(QPoint(x, y), bunka.Obraz.size()), stetec_, bunka.Text, bunka.Obraz};
            if (pismo)
                krok.Pismo = *pismo;
            Zapamataj(std::move(krok));
        }
    }
    Zmenene();
}

const TCanvas::TBunka& TCanvas::TextovaBunka(const std::string& text, const QFont* pismo)
{
    // The cell's colour and font are part of it: the key is the colour, the
    // length of the font's name and the name (none for the canvas's own
    // font), then the text.
    const QRgb farba = stetec_.rgb();
    const std::string menoPisma = pismo ? pismo->key().toStdString() : std::string();
    const auto dlzka = static_cast<std::uint32_t>(menoPisma.size());
    std::string kluc(reinterpret_cast<const char*>(&farba), sizeof farba);
    kluc.append(reinterpret_cast<const char*>(&dlzka), sizeof dlzka);
    kluc += menoPisma;
    kluc += text;
    if (auto it = bunky_.find(kluc); it != bunky_.end())
        return it->second;
    if (bunky_.size() >= MaxBuniek)
        bunky_.clear();

    const QFont& f = pismo ? *pismo : pismo_;
    const QString t = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetrics miery(f);
    TBunka bunka;
    const int sirka = miery.horizontalAdvance(t);
    if (sirka > 0) {
        bunka.Obraz = QImage(sirka, miery.height(), QImage::Format_RGB32);
        bunka.Obraz.fill(stetec_);
        QPainter p(&bunka.Obraz);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(0, miery.ascent(), t);
        bunka.Text.setText(t);
        // A name from the content folder is only ever text: as rich text it
        // could format itself or make the painter load files.
        bunka.Text.setTextFormat(Qt::PlainText);
    }
    return bunky_.emplace(std::move(kluc), std::move(bunka)).first->second;
}

void TCanvas::NakresliObrazok(int x, int y, const QImage& obrazok)
{
    if (!NaPloche(x, y, obrazok.width(), obrazok.height()).isEmpty())
        Zapamataj({TKrok::TDruh::Obrazok, QRect(QPoint(x, y), obrazok.size()), {}, {}, obrazok});
    Zmenene();
}

// Drawn again larger, a picture is scaled from at most four times its
// place: sharp on any screen, and a large photo is read through once, not
// at every size the window passes through.
void TCanvas::NakresliObrazok(const QRect& miesto, const QImage& obrazok)
{
    if (obrazok.size() == miesto.size()) {
        NakresliObrazok(miesto.x(), miesto.y(), obrazok);
        return;
    }
    if (!miesto.isEmpty() && !obrazok.isNull() &&
        !NaPloche(miesto.x(), miesto.y(), miesto.width(), miesto.height()).isEmpty()) {
        constexpr int NajviacKrat = 4;
        const QSize najvacsia = miesto.size() * NajviacKrat;
        const QImage predloha = obrazok.width() > najvacsia.width() || obrazok.height() > najvacsia.height()
                                     ? VoVelkosti(obrazok, najvacsia)
                                     : obrazok;
        Zapamataj({TKrok::TDruh::Obrazok, miesto, {}, {}, VoVelkosti(obrazok, miesto.size()), {}, predloha});
    }
    Zmenene();
}

const QImage& TCanvas::VoVelkosti(const QImage& obrazok, QSize velkost) const
{
    const TKlucObrazka kluc{obrazok.cacheKey(), velkost.width(), velkost.height()};
    if (auto it = zmensene_.find(kluc); it != zmensene_.end())
        return it->second;
    if (zmensene_.size() >= MaxZmensenych)
        zmensene_.clear();
    return zmensene_.emplace(kluc, obrazok.scaled(velkost, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))
        .first->second;
}

void TCanvas::Zapamataj(TKrok krok)
{
    if (krok.Druh == TKrok::TDruh::Vypln && krok.Miesto == QRect(0, 0, Sirka, Vyska)) {
        // Covers everything before it, on the raster too.
        kroky_.clear();
        naRastri_ = 0;
    } else if (krok.Miesto.isEmpty()) {
        return;  // nothing of it lies on the surface
    } else if (kroky_.size() >= MaxKrokov) {
        // The raster holds everything drawn so far, at its own resolution.
        QImage raster = Obraz();
        kroky_.clear();
        kroky_.push_back({TKrok::TDruh::Obrazok, QRect(0, 0, Sirka, Vyska), {}, {}, std::move(raster)});
        naRastri_ = 1;
    }
    kroky_.push_back(std::move(krok));
}

void TCanvas::Prehraj(QPainter& maliar) const
{
    maliar.save();
    maliar.setRenderHint(QPainter::SmoothPixmapTransform);
    maliar.setFont(pismo_);
    maliar.setPen(Qt::black);
    for (const TKrok& krok : kroky_) {
        switch (krok.Druh) {
        case TKrok::TDruh::Vypln:
            maliar.fillRect(krok.Miesto, krok.Farba);
            break;
        case TKrok::TDruh::Text:
            maliar.fillRect(krok.Miesto, krok.Farba);
            if (krok.Pismo) {
                maliar.setFont(*krok.Pismo);
                maliar.drawStaticText(krok.Miesto.topLeft(), krok.Text);
                maliar.setFont(pismo_);
            } else {
                maliar.drawStaticText(krok.Miesto.topLeft(), krok.Text);
            }
            break;
        case TKrok::TDruh::Obrazok:
            if (krok.Predloha.isNull()) {
                if (krok.NaRastri)
                    maliar.drawImage(krok.Miesto.topLeft(), obraz_, krok.Miesto);
                else
                    maliar.drawImage(krok.Miesto.topLeft(), krok.Obrazok);
                break;
            }
            // A scaled picture: made smaller once for the screen's pixels,
            // or enlarged smoothly by the painter. A screen at 200 % has two
            // pixels for each the painter counts.
            {
                const qreal pomer = maliar.device() ? maliar.device()->devicePixelRatioF() : 1;
                const QSize naObrazovke =
                    (maliar.transform().mapRect(QRectF(krok.Miesto)).size() * pomer).toSize();
                if (naObrazovke == krok.Miesto.size())
                    maliar.drawImage(krok.Miesto.topLeft(), krok.Obrazok);
                else if (naObrazovke.width() < krok.Predloha.width() && naObrazovke.height() < krok.Predloha.height())
                    maliar.drawImage(QRectF(krok.Miesto), VoVelkosti(krok.Predloha, naObrazovke));
                else
                    maliar.drawImage(QRectF(krok.Miesto), krok.Predloha);
            }
            break;
        }
    }
    maliar.restore();
}
