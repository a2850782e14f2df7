// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vyber_orezu.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A corner's grip as drawn, and the room around it a finger takes it in
// (logical pixels: at any scale of the screen as large to the hand).
constexpr qreal StranaUchopu = 14;
// The reach is taken along each axis on its own, so it is a square 48 wide about the corner,
// larger than the 14 wide grip that is drawn.
constexpr qreal DosahUchopu = 24;
// Room around the picture, so that a grip on its edge shows whole.
constexpr qreal OkrajMiesta = DosahUchopu / 2;

// The height that goes with a width in the ratio, rounded and at least 1: 100 wide at 16:9 gives
// 56.25, so 56. The ratio's sides must not be zero, as this divides by the width and Sirka by the
// height.
int Vyska(int sirka, QSize pomer)
{
    return std::max(1, static_cast<int>(std::lround(double(sirka) * pomer.height() / pomer.width())));
}

// Rounding means the two do not undo each other exactly: at 3:1, Vyska(100) is 33, but Sirka(33)
// is 99. Callers therefore check the second side against its limit again.
int Sirka(int vyska, QSize pomer)
{
    return std::max(1, static_cast<int>(std::lround(double(vyska) * pomer.width() / pomer.height())));
}

}  // namespace

TVyberOrezu::TVyberOrezu(QImage obrazok, std::optional<QSize> pomer, QWidget* rodic)
    : QWidget(rodic), obrazok_(std::move(obrazok)), pomer_(pomer)
{
    // An empty ratio counts as none; a zero side would otherwise reach the divisions in Vyska and
    // Sirka.
    if (pomer_ && pomer_->isEmpty())
        pomer_.reset();
    setFocusPolicy(Qt::StrongFocus);
    // Moves have to arrive with no button down too, or the cursor could not change over the grips.
    setMouseTracking(true);
    setAccessibleName(tr("Part of the picture to keep"));
    // Set directly and not through Zmen, so making the widget emits no OrezZmeneny; the text for
    // the screen reader is then filled by hand.
    orez_ = NajvacsiVStrede(obrazok_.size(), pomer_);
    PovedzCitacke();
}

// Takes the full width first and turns to the full height only when the ratio makes that too tall.
// For a square in a 400 × 300 picture, 400 × 400 does not fit, so the result is 300 × 300 at (50,
// 0).
QRect TVyberOrezu::NajvacsiVStrede(QSize obrazok, std::optional<QSize> pomer)
{
    if (obrazok.isEmpty())
        return {};
    QSize velkost = obrazok;
    if (pomer && !pomer->isEmpty()) {
        velkost = QSize(obrazok.width(), Vyska(obrazok.width(), *pomer));
        if (velkost.height() > obrazok.height())
            velkost = QSize(std::min(obrazok.width(), Sirka(obrazok.height(), *pomer)), obrazok.height());
    }
    return {QPoint((obrazok.width() - velkost.width()) / 2, (obrazok.height() - velkost.height()) / 2), velkost};
}

// 16 pixels, or the shorter side of a smaller picture: a picture of 10 × 200 gives 10. As it is
// never more than either side, a frame raised to it still fits.
int TVyberOrezu::NajmensiaStrana() const
{
    return std::min({16, obrazok_.width(), obrazok_.height()});
}

int TVyberOrezu::Krok() const
{
    // The division drops the remainder, so 1080 gives 21; a side under 50 would give 0 and the
    // keys would do nothing, hence at least 1.
    return std::max(1, std::min(obrazok_.width(), obrazok_.height()) / 50);
}

// Settles the size first (ratio, then the largest, then the least) and the place last, since the
// room left for the place depends on the final size.
void TVyberOrezu::NastavOrez(const QRect& orez)
{
    if (obrazok_.isNull())
        return;
    const QSize najvacsi = NajvacsiVStrede(obrazok_.size(), pomer_).size();
    int w = std::max(orez.width(), 1);
    int h = std::max(orez.height(), 1);
    if (pomer_) {
        // The frame in the ratio is fitted inside the one asked for: 300 × 100 becomes 100 × 100
        // for a square.
        w = std::min(w, Sirka(h, *pomer_));
        h = Vyska(w, *pomer_);
    }
    if (w > najvacsi.width() || h > najvacsi.height()) {
        // With a ratio both sides are replaced together, as capping one alone would break it;
        // without one each side has its own limit.
        if (pomer_) {
            w = najvacsi.width();
            h = najvacsi.height();
        } else {
            w = std::min(w, najvacsi.width());
            h = std::min(h, najvacsi.height());
        }
    }
    const int najmensia = NajmensiaStrana();
    if (w < najmensia || h < najmensia) {
        if (pomer_) {
            // The shorter side of the ratio gets the least.
            if (pomer_->width() <= pomer_->height()) {
                w = najmensia;
                h = Vyska(w, *pomer_);
            } else {
                h = najmensia;
                w = Sirka(h, *pomer_);
            }
            // The least size may not fit in the ratio, so the largest wins. In a 100 × 20 picture
            // at 1:2 the least gives 16 × 32, but the largest is 10 × 20, and that is kept.
            w = std::min(w, najvacsi.width());
            h = std::min(h, najvacsi.height());
        } else {
            w = std::max(w, najmensia);
            h = std::max(h, najmensia);
        }
    }
    // Computed from x and width, as QRect::center() rounds to whole pixels and would shift the
    // frame.
    const QPointF stred(orez.x() + orez.width() / 2.0, orez.y() + orez.height() / 2.0);
    // The upper bound cannot be negative, since w and h were held within the picture above;
    // std::clamp needs its bounds in order.
    const int x = std::clamp(static_cast<int>(std::lround(stred.x() - w / 2.0)), 0, obrazok_.width() - w);
    const int y = std::clamp(static_cast<int>(std::lround(stred.y() - h / 2.0)), 0, obrazok_.height() - h);
    Zmen(QRect(x, y, w, h));
}

void TVyberOrezu::NastavPomer(std::optional<QSize> pomer)
{
    if (pomer && pomer->isEmpty())
        pomer.reset();
    pomer_ = pomer;
    // Fits the new ratio inside the present frame, so going there and back does not restore it:
    // 300 × 100 made a square is 100 × 100, and 3:1 then gives 100 × 33.
    NastavOrez(orez_);
}

// After the constructor, orez_ changes only here. The rectangle is taken as it is, so callers must
// have fitted it to the picture and the ratio already.
void TVyberOrezu::Zmen(const QRect& orez)
{
    // An unchanged frame ends here, so a drag held against an edge does not repaint or emit again
    // and again.
    if (orez == orez_)
        return;
    orez_ = orez;
    PovedzCitacke();
    update();
    // Emitted last, so that a slot asking Orez() already gets the new frame.
    emit OrezZmeneny(orez_);
}

void TVyberOrezu::PovedzCitacke()
{
    setAccessibleDescription(tr("%1 × %2 pixels, %3 from the left, %4 from the top. "
                                "Arrows move it, plus and minus resize it.")
                                 .arg(orez_.width())
                                 .arg(orez_.height())
                                 .arg(orez_.x())
                                 .arg(orez_.y()));
}

// The smaller of the two scales shows the whole picture, centred, and small pictures are enlarged.
// In a 560 × 420 widget 536 × 396 is left inside the margins; a 1000 × 500 picture gets scale
// 0.536 and lies at (12, 76), 536 × 268. Empty without a picture or without room.
QRectF TVyberOrezu::MiestoObrazka() const
{
    const QRectF miesto = QRectF(rect()).adjusted(OkrajMiesta, OkrajMiesta, -OkrajMiesta, -OkrajMiesta);
    if (obrazok_.isNull() || miesto.isEmpty())
        return {};
    const qreal mierka = std::min(miesto.width() / obrazok_.width(), miesto.height() / obrazok_.height());
    const QSizeF velkost = QSizeF(obrazok_.size()) * mierka;
    return {miesto.center() - QPointF(velkost.width() / 2, velkost.height() / 2), velkost};
}

// The result is not held to the picture: a pointer in the margin gives a negative or too large
// coordinate, and the users of the point do the limiting.
QPointF TVyberOrezu::NaObrazok(QPointF bod) const
{
    const QRectF miesto = MiestoObrazka();
    if (miesto.isEmpty())
        return {};
    return {(bod.x() - miesto.x()) * obrazok_.width() / miesto.width(),
            (bod.y() - miesto.y()) * obrazok_.height() / miesto.height()};
}

QPointF TVyberOrezu::ZObrazka(QPointF bod) const
{
    const QRectF miesto = MiestoObrazka();
    // Without a picture there is no size to divide by.
    if (obrazok_.isNull())
        return miesto.topLeft();
    return {miesto.x() + bod.x() * miesto.width() / obrazok_.width(),
            miesto.y() + bod.y() * miesto.height() / obrazok_.height()};
}

QSize TVyberOrezu::sizeHint() const
{
    return {560, 420};
}

QSize TVyberOrezu::minimumSizeHint() const
{
    return {240, 180};
}

TVyberOrezu::EUchop TVyberOrezu::UchopNa(QPointF bod) const
{
    const QPointF lh = ZObrazka(orez_.topLeft());
    // The far corner is x + width, since QRect::right() is one pixel less and the grip would sit
    // inside the edge.
    const QPointF pd = ZObrazka(QPointF(orez_.x() + orez_.width(), orez_.y() + orez_.height()));
    const std::pair<QPointF, EUchop> rohy[] = {{lh, EUchop::LavyHorny},
                                               {QPointF(pd.x(), lh.y()), EUchop::PravyHorny},
                                               {QPointF(lh.x(), pd.y()), EUchop::LavyDolny},
                                               {pd, EUchop::PravyDolny}};
    // The nearest grip in reach: on a small frame the grips' reaches overlap.
    EUchop najblizsi = EUchop::Ziadny;
    // Starts at the reach and shrinks to the nearest corner so far; at equal distance the later
    // corner in the list wins.
    qreal vzdialenost = DosahUchopu;
    for (const auto& [roh, uchop] : rohy) {
        const QPointF d = bod - roh;
        const qreal v = std::max(std::abs(d.x()), std::abs(d.y()));
        if (v <= vzdialenost) {
            vzdialenost = v;
            najblizsi = uchop;
        }
    }
    // Corners go before the inside, so a press just within the frame near a corner resizes and
    // does not move it.
    if (najblizsi != EUchop::Ziadny)
        return najblizsi;
    return QRectF(lh, pd).contains(bod) ? EUchop::Posun : EUchop::Ziadny;
}

// `kotva` is the corner opposite the held one. Distances are counted from it in the direction the
// frame grows (sx, sy), so a pointer that crosses it gives a negative size, which is raised to the
// least: the frame never flips over.
QRect TVyberOrezu::Roztiahni(QPoint kotva, QPointF bod, EUchop uchop) const
{
    const int sx = uchop == EUchop::PravyHorny || uchop == EUchop::PravyDolny ? 1 : -1;
    const int sy = uchop == EUchop::LavyDolny || uchop == EUchop::PravyDolny ? 1 : -1;
    const int dostupnaSirka = sx > 0 ? obrazok_.width() - kotva.x() : kotva.x();
    const int dostupnaVyska = sy > 0 ? obrazok_.height() - kotva.y() : kotva.y();
    const int dx = static_cast<int>(std::lround((bod.x() - kotva.x()) * sx));
    const int dy = static_cast<int>(std::lround((bod.y() - kotva.y()) * sy));
    const int najmensia = NajmensiaStrana();
    int w = 0;
    int h = 0;
    if (pomer_) {
        const int najviac = std::min(dostupnaSirka, Sirka(dostupnaVyska, *pomer_));
        // The axis that asks for more decides: for a square, a pointer 100 across and 80 down
        // gives 100. The lower bound is capped by the room, as near an edge less than the least
        // size may be left.
        w = std::clamp(std::max(dx, Sirka(std::max(dy, 1), *pomer_)), std::min(najmensia, najviac), najviac);
        // Rounding can go one past the edge: at 1:3 with 50 of height left, the width is 17 and
        // its height 51, so it is cut to 50.
        h = std::min(Vyska(w, *pomer_), dostupnaVyska);
    } else {
        w = std::clamp(dx, std::min(najmensia, dostupnaSirka), dostupnaSirka);
        h = std::clamp(dy, std::min(najmensia, dostupnaVyska), dostupnaVyska);
    }
    // Growing left or up, the anchor is the right or bottom edge, so the top left corner lies a
    // whole side before it.
    return {sx > 0 ? kotva.x() : kotva.x() - w, sy > 0 ? kotva.y() : kotva.y() - h, w, h};
}

void TVyberOrezu::Posun(int dx, int dy)
{
    QRect r = orez_.translated(dx, dy);
    r.moveLeft(std::clamp(r.x(), 0, obrazok_.width() - r.width()));
    r.moveTop(std::clamp(r.y(), 0, obrazok_.height() - r.height()));
    Zmen(r);
}

void TVyberOrezu::ZmenVelkost(int o)
{
    // Without a set ratio the present frame serves as one, read anew at each step.
    const QSize pomer = pomer_.value_or(orez_.size());
    // Both sides grow by the step on the longer one, in the frame's ratio.
    int w = 0;
    int h = 0;
    if (pomer.width() >= pomer.height()) {
        w = orez_.width() + 2 * o;
        h = Vyska(std::max(w, 1), pomer);
    } else {
        h = orez_.height() + 2 * o;
        w = Sirka(std::max(h, 1), pomer);
    }
    // NastavOrez would cap each side alone and change the shape. In a 400 × 300 picture, a frame
    // of 380 × 200 grown by 20 asks for 420 × 221; this makes it 400 × 211, not 400 × 221.
    if (!pomer_) {
        // Kept in the frame's own ratio: once a side reaches the picture's
        // edge, it stops growing, and so does the other.
        const QSize najvacsi = NajvacsiVStrede(obrazok_.size(), pomer).size();
        if (w > najvacsi.width() || h > najvacsi.height()) {
            w = najvacsi.width();
            h = najvacsi.height();
        }
    }
    // Half of the growth goes to each side, so the centre stays. NastavOrez then applies the least
    // size and pushes the frame back inside.
    NastavOrez(QRect(orez_.x() - (w - orez_.width()) / 2, orez_.y() - (h - orez_.height()) / 2, w, h));
}

void TVyberOrezu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x40, 0x40, 0x40));
    const QRectF miesto = MiestoObrazka();
    if (miesto.isEmpty())
        return;
    // Scaled once for the screen's own pixels, so that it is sharp at any
    // scale of the screen.
    const QSize vPixeloch = (miesto.size() * devicePixelRatioF()).toSize();
    // The scaling is slow, so its result is kept until the size in screen pixels changes. The
    // picture itself is set only in the constructor, so the size is enough to tell.
    if (zmenseny_.size() != vPixeloch && !vPixeloch.isEmpty()) {
        zmenseny_ = QPixmap::fromImage(
            obrazok_.scaled(vPixeloch, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        // With the ratio set, the pixmap is drawn at its logical size and fills `miesto` exactly.
        zmenseny_.setDevicePixelRatio(devicePixelRatioF());
    }
    p.drawPixmap(miesto.topLeft(), zmenseny_);

    const QRectF vyrez(ZObrazka(orez_.topLeft()),
                       ZObrazka(QPointF(orez_.x() + orez_.width(), orez_.y() + orez_.height())));
    // Two rectangles in one path under the default odd-even rule: the inner one becomes a hole, so
    // only the part outside the frame is darkened.
    QPainterPath mimo;
    mimo.addRect(miesto);
    mimo.addRect(vyrez);
    p.fillPath(mimo, QColor(0, 0, 0, 150));

    p.setRenderHint(QPainter::Antialiasing);
    // The frame: white on a dark outline, so it shows on any picture; while
    // the keys move it, in the colour of the focus.
    const QColor farba = hasFocus() ? palette().color(QPalette::Highlight) : QColor(Qt::white);
    p.setPen(QPen(Qt::black, hasFocus() ? 5 : 4));
    p.drawRect(vyrez);
    p.setPen(QPen(farba, hasFocus() ? 3 : 2));
    p.drawRect(vyrez);
    p.setPen(QPen(Qt::black, 1));
    // Set only now: a brush set earlier would fill the frame too and hide the picture in it.
    p.setBrush(farba);
    for (const QPointF roh : {vyrez.topLeft(), vyrez.topRight(), vyrez.bottomLeft(), vyrez.bottomRight()})
        p.drawRect(QRectF(roh - QPointF(StranaUchopu / 2, StranaUchopu / 2), QSizeF(StranaUchopu, StranaUchopu)));
}

void TVyberOrezu::mousePressEvent(QMouseEvent* udalost)
{
    if (udalost->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(udalost);
        return;
    }
    tahane_ = UchopNa(udalost->position());
    if (tahane_ == EUchop::Ziadny) {
        // A press beside the frame brings it there, to be dragged on.
        const QPointF bod = NaObrazok(udalost->position());
        NastavOrez(QRect(QPoint(static_cast<int>(bod.x()) - orez_.width() / 2,
                                static_cast<int>(bod.y()) - orez_.height() / 2),
                         orez_.size()));
        tahane_ = EUchop::Posun;
    }
    // Taken after the frame may have jumped to the press, so the drag is measured from its new
    // place.
    orezNaZaciatku_ = orez_;
    bodNaZaciatku_ = NaObrazok(udalost->position());
}

void TVyberOrezu::mouseMoveEvent(QMouseEvent* udalost)
{
    // With nothing held the move only picks the cursor.
    if (tahane_ == EUchop::Ziadny || !(udalost->buttons() & Qt::LeftButton)) {
        switch (UchopNa(udalost->position())) {
        case EUchop::LavyHorny:
        case EUchop::PravyDolny:
            setCursor(Qt::SizeFDiagCursor);
            break;
        case EUchop::PravyHorny:
        case EUchop::LavyDolny:
            setCursor(Qt::SizeBDiagCursor);
            break;
        case EUchop::Posun:
            setCursor(Qt::SizeAllCursor);
            break;
        case EUchop::Ziadny:
            unsetCursor();
            break;
        }
        return;
    }
    const QPointF bod = NaObrazok(udalost->position());
    const QRect& r = orezNaZaciatku_;
    switch (tahane_) {
    case EUchop::Posun: {
        // Measured from the press and not from the last move, so rounding does not add up. A frame
        // at x 10 dragged by -30 stops at 0, and with the pointer back at -5 it stands at 5.
        const QPointF posun = bod - bodNaZaciatku_;
        QRect novy = r.translated(static_cast<int>(std::lround(posun.x())), static_cast<int>(std::lround(posun.y())));
        novy.moveLeft(std::clamp(novy.x(), 0, obrazok_.width() - novy.width()));
        novy.moveTop(std::clamp(novy.y(), 0, obrazok_.height() - novy.height()));
        Zmen(novy);
        break;
    }
    case EUchop::LavyHorny:
        // The fixed corner comes from the frame at the press, not the present one, so it stays put
        // through the whole drag.
        Zmen(Roztiahni(QPoint(r.x() + r.width(), r.y() + r.height()), bod, tahane_));
        break;
    case EUchop::PravyHorny:
        Zmen(Roztiahni(QPoint(r.x(), r.y() + r.height()), bod, tahane_));
        break;
    case EUchop::LavyDolny:
        Zmen(Roztiahni(QPoint(r.x() + r.width(), r.y()), bod, tahane_));
        break;
    case EUchop::PravyDolny:
        Zmen(Roztiahni(r.topLeft(), bod, tahane_));
        break;
    case EUchop::Ziadny:
        break;
    }
}

void TVyberOrezu::mouseReleaseEvent(QMouseEvent* udalost)
{
    // Releasing another button does not end the drag.
    if (udalost->button() == Qt::LeftButton)
        tahane_ = EUchop::Ziadny;
    QWidget::mouseReleaseEvent(udalost);
}

void TVyberOrezu::keyPressEvent(QKeyEvent* udalost)
{
    // Shift moves and resizes by a single pixel of the picture.
    const int k = udalost->modifiers() & Qt::ShiftModifier ? 1 : Krok();
    switch (udalost->key()) {
    case Qt::Key_Left:
        Posun(-k, 0);
        break;
    case Qt::Key_Right:
        Posun(k, 0);
        break;
    case Qt::Key_Up:
        Posun(0, -k);
        break;
    case Qt::Key_Down:
        Posun(0, k);
        break;
    case Qt::Key_Plus:
    // The unshifted plus key on many keyboards, so growing works without Shift and by the full
    // step.
    case Qt::Key_Equal:
        ZmenVelkost(k);
        break;
    case Qt::Key_Minus:
    // Minus with Shift on many keyboards, so the single-pixel step works there too.
    case Qt::Key_Underscore:
        ZmenVelkost(-k);
        break;
    case Qt::Key_Home:
        Zmen(NajvacsiVStrede(obrazok_.size(), pomer_));
        break;
    default:
        // Returns before accept(), so a key not used here can go on to the parent widget.
        QWidget::keyPressEvent(udalost);
        return;
    }
    udalost->accept();
}
