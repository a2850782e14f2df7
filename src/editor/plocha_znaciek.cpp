// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plocha_znaciek.h"

#include "model_editora.h"
#include "obsah_hry.h"
#include "znacky_konektorov.h"
#include "znacky_pc.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// How near a press must be to a marker to take it: a fingertip on a board.
constexpr qreal Dosah = 20;

}  // namespace

TPlochaZnaciek::TPlochaZnaciek(TModelEditora& model, QWidget* rodic) : QWidget(rodic), model_(model)
{
    setObjectName(QStringLiteral("plochaZnaciek"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_AcceptTouchEvents, false);  // a touch comes as the mouse
    setMinimumSize(RozmerObrazka(EObrazok::Pc) / 2);
    QSizePolicy politika(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politika.setHeightForWidth(true);
    setSizePolicy(politika);
    setAccessibleName(tr("Computer's picture with the connector markers"));
    connect(&model_, &TModelEditora::ObrazokZmeneny, this, [this](EObrazok o) {
        if (o == EObrazok::Pc || o == EObrazok::PcFoto)
            Obnov();
    });
    connect(&model_, &TModelEditora::PriecinokZmeneny, this, &TPlochaZnaciek::Obnov);
    Obnov();
}

QSize TPlochaZnaciek::sizeHint() const
{
    return RozmerObrazka(EObrazok::Pc) * 3 / 5;
}

int TPlochaZnaciek::heightForWidth(int sirka) const
{
    const QSize r = RozmerObrazka(EObrazok::Pc);
    return sirka * r.height() / r.width();
}

QRectF TPlochaZnaciek::MiestoObrazka() const
{
    const QSizeF r = RozmerObrazka(EObrazok::Pc);
    const QSizeF v = r.scaled(QSizeF(size()), Qt::KeepAspectRatio);
    return {QPointF((width() - v.width()) / 2, (height() - v.height()) / 2), v};
}

QPointF TPlochaZnaciek::NaPlochu(QPointF naObrazku) const
{
    const QRectF m = MiestoObrazka();
    const qreal mierka = m.width() / RozmerObrazka(EObrazok::Pc).width();
    return m.topLeft() + naObrazku * mierka;
}

QPointF TPlochaZnaciek::NaObrazok(QPointF naPloche) const
{
    const QRectF m = MiestoObrazka();
    const qreal mierka = m.width() / RozmerObrazka(EObrazok::Pc).width();
    return (naPloche - m.topLeft()) / mierka;
}

std::optional<int> TPlochaZnaciek::DalsiaZnacka() const
{
    const auto& znacky = model_.ZnackyPc();
    for (std::size_t i = 0; i < znacky.size(); ++i)
        if (!znacky[i])
            return static_cast<int>(i + 1);
    return std::nullopt;
}

void TPlochaZnaciek::Vyber(int cislo)
{
    if (cislo < 1 || cislo > static_cast<int>(PocetKonektorov))
        return;
    vybrana_ = cislo;
    Obnov();
}

// A marker is taken by its connector's dot or by its number's disc.
std::optional<int> TPlochaZnaciek::ZnackaPri(QPointF naPloche) const
{
    const auto& znacky = model_.ZnackyPc();
    const TZnackyPc cisla = MiestaCisiel(znacky, RozmerObrazka(EObrazok::Pc));
    std::optional<int> najblizsia;
    qreal najmenej = Dosah;
    for (std::size_t i = 0; i < znacky.size(); ++i) {
        if (!znacky[i])
            continue;
        for (const QPointF bod : {*znacky[i], *cisla[i]}) {
            const qreal d = QLineF(NaPlochu(bod), naPloche).length();
            if (d <= najmenej) {
                najmenej = d;
                najblizsia = static_cast<int>(i + 1);
            }
        }
    }
    return najblizsia;
}

void TPlochaZnaciek::Obnov()
{
    const bool foto = !model_.Obrazok(EObrazok::PcFoto).Obrazok.isNull();
    QStringList popis;
    if (!foto) {
        popis << tr("Markers can be placed on a photo of the computer imported here.");
    } else {
        const auto& znacky = model_.ZnackyPc();
        QStringList polozene;
        for (std::size_t i = 0; i < znacky.size(); ++i)
            if (znacky[i])
                polozene << QString::number(i + 1);
        popis << (polozene.isEmpty() ? tr("No marker placed.") : tr("Markers placed: %1.").arg(polozene.join(u", ")));
        if (const auto dalsia = DalsiaZnacka())
            popis << tr("A click places marker %1.").arg(*dalsia);
        popis << tr("Chosen marker: %1; the arrow keys move it.").arg(vybrana_);
    }
    setAccessibleDescription(popis.join(u' '));
    setToolTip(popis.join(u'\n'));
    if (QAccessible::isActive()) {
        QAccessibleEvent udalost(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&udalost);
    }
    update();
}

void TPlochaZnaciek::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF miesto = MiestoObrazka();
    const QImage& pc = model_.Obrazok(EObrazok::Pc).Obrazok;
    p.fillRect(miesto, Qt::white);
    if (pc.isNull()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(miesto, Qt::AlignCenter | Qt::TextWordWrap, tr("no picture"));
    } else {
        p.drawImage(QRectF(miesto.topLeft(), QSizeF(pc.size()) * (miesto.width() / RozmerObrazka(EObrazok::Pc).width())),
                    pc);
    }
    p.setPen(QPen(Qt::gray, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(miesto.adjusted(0, 0, -1, -1));

    const qreal mierka = miesto.width() / RozmerObrazka(EObrazok::Pc).width();
    // The marker dragged, where it will go.
    if (tahana_ && pohnuta_) {
        p.save();
        p.translate(miesto.topLeft());
        p.scale(mierka, mierka);
        NakresliZnacku(p, *tahana_, MiestoCisla(tahanaKde_, RozmerObrazka(EObrazok::Pc)), tahanaKde_);
        p.restore();
    }
    // The chosen marker, for the keys: a ring round its connector, never
    // colour alone (a dashed ring in the text colour).
    const auto& znacky = model_.ZnackyPc();
    const auto vybrana = znacky[static_cast<std::size_t>(vybrana_ - 1)];
    if (hasFocus() && vybrana) {
        QPen pero(palette().color(QPalette::Highlight), 3, Qt::DashLine);
        p.setPen(pero);
        p.drawEllipse(NaPlochu(*vybrana), 14, 14);
    }
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void TPlochaZnaciek::mousePressEvent(QMouseEvent* udalost)
{
    if (udalost->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(udalost);
    if (model_.Obrazok(EObrazok::PcFoto).Obrazok.isNull()) {
        emit Sprava(tr("Import a photo of the computer's back first; the markers are placed on it."));
        return;
    }
    const QPointF kde = udalost->position();
    if (const auto znacka = ZnackaPri(kde)) {
        tahana_ = znacka;
        tahanaKde_ = *model_.ZnackyPc()[static_cast<std::size_t>(*znacka - 1)];
        pohnuta_ = false;
        Vyber(*znacka);
        return;
    }
    if (!MiestoObrazka().contains(kde))
        return;
    const std::optional<int> dalsia = DalsiaZnacka();
    const int cislo = dalsia.value_or(vybrana_);
    model_.PolozZnacku(cislo, NaObrazok(kde));
    // The next click places the next one; the keys move the one just placed.
    Vyber(cislo);
}

void TPlochaZnaciek::mouseMoveEvent(QMouseEvent* udalost)
{
    if (!tahana_)
        return QWidget::mouseMoveEvent(udalost);
    tahanaKde_ = NaObrazok(udalost->position());
    const QSize r = RozmerObrazka(EObrazok::Pc);
    tahanaKde_.setX(std::clamp(tahanaKde_.x(), 0.0, r.width() - 1.0));
    tahanaKde_.setY(std::clamp(tahanaKde_.y(), 0.0, r.height() - 1.0));
    pohnuta_ = true;
    update();
}

void TPlochaZnaciek::mouseReleaseEvent(QMouseEvent* udalost)
{
    if (!tahana_)
        return QWidget::mouseReleaseEvent(udalost);
    const int cislo = *tahana_;
    tahana_.reset();
    if (pohnuta_)
        model_.PolozZnacku(cislo, tahanaKde_);
    pohnuta_ = false;
    update();
}

void TPlochaZnaciek::keyPressEvent(QKeyEvent* udalost)
{
    const int k = udalost->key();
    if (k >= Qt::Key_1 && k < Qt::Key_1 + static_cast<int>(PocetKonektorov) &&
        !(udalost->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        Vyber(k - Qt::Key_0);
        return;
    }
    const auto& znacky = model_.ZnackyPc();
    const bool foto = !model_.Obrazok(EObrazok::PcFoto).Obrazok.isNull();
    const auto vybrana = znacky[static_cast<std::size_t>(vybrana_ - 1)];
    if ((k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) && foto) {
        if (!vybrana) {
            model_.UkonciPisanie();
            model_.PolozZnacku(vybrana_, QRectF(QPointF(), QSizeF(RozmerObrazka(EObrazok::Pc))).center());
        } else if (const auto dalsia = DalsiaZnacka()) {
            Vyber(*dalsia);
        }
        return;
    }
    QPointF posun;
    const qreal krok = (udalost->modifiers() & Qt::ShiftModifier) ? 10 : 1;
    switch (k) {
    case Qt::Key_Left:
        posun = {-krok, 0};
        break;
    case Qt::Key_Right:
        posun = {krok, 0};
        break;
    case Qt::Key_Up:
        posun = {0, -krok};
        break;
    case Qt::Key_Down:
        posun = {0, krok};
        break;
    default:
        return QWidget::keyPressEvent(udalost);
    }
    if (!vybrana || !foto)
        return QWidget::keyPressEvent(udalost);
    model_.PolozZnacku(vybrana_, *vybrana + posun, true);
}

void TPlochaZnaciek::focusInEvent(QFocusEvent* udalost)
{
    QWidget::focusInEvent(udalost);
    update();
}

void TPlochaZnaciek::focusOutEvent(QFocusEvent* udalost)
{
    // The next keys move a marker in a step of their own.
    model_.UkonciPisanie();
    QWidget::focusOutEvent(udalost);
    update();
}
