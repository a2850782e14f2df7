// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <optional>

// The part of a picture to keep, chosen on the picture itself: a frame the
// teacher moves and resizes with the mouse, a finger on a whiteboard (Qt
// hands a touch on as a mouse) or the keys (arrows move it, + and - resize
// it, Home offers the first frame again). With a ratio of sides (a square
// for a device picture) the frame keeps that ratio; without one any frame
// goes. The frame never leaves the picture.
class TVyberOrezu : public QWidget {
    Q_OBJECT
public:
    TVyberOrezu(QImage obrazok, std::optional<QSize> pomer, QWidget* rodic = nullptr);

    // The frame, in the picture's pixels.
    QRect Orez() const { return orez_; }
    // Sets the frame: made to fit the picture and the ratio, about the
    // same centre.
    void NastavOrez(const QRect& orez);
    // A ratio of sides, or none for any frame; the frame is fitted to it.
    void NastavPomer(std::optional<QSize> pomer);
    std::optional<QSize> Pomer() const { return pomer_; }
    const QImage& Obrazok() const { return obrazok_; }

    // The largest frame of the ratio, centred: the frame offered first.
    static QRect NajvacsiVStrede(QSize obrazok, std::optional<QSize> pomer);

    // Where the picture is shown in the widget, and points between the two.
    QRectF MiestoObrazka() const;
    QPointF NaObrazok(QPointF bod) const;
    QPointF ZObrazka(QPointF bod) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void OrezZmeneny(const QRect& orez);

protected:
    void paintEvent(QPaintEvent* udalost) override;
    void mousePressEvent(QMouseEvent* udalost) override;
    void mouseMoveEvent(QMouseEvent* udalost) override;
    void mouseReleaseEvent(QMouseEvent* udalost) override;
    void keyPressEvent(QKeyEvent* udalost) override;

private:
    enum class EUchop { Ziadny, Posun, LavyHorny, PravyHorny, LavyDolny, PravyDolny };

    EUchop UchopNa(QPointF bod) const;
    void Zmen(const QRect& orez);
    // The frame moved by (dx, dy) picture pixels, stopped at the edges.
    void Posun(int dx, int dy);
    // The frame `o` picture pixels larger on each side (smaller when
    // negative), about its centre, keeping its ratio.
    void ZmenVelkost(int o);
    // The frame spanned from the fixed corner `kotva` towards `bod`, whose
    // corner `uchop` the pointer holds.
    QRect Roztiahni(QPoint kotva, QPointF bod, EUchop uchop) const;
    // A step of the keys: a fiftieth of the picture's shorter side.
    int Krok() const;
    int NajmensiaStrana() const;
    void PovedzCitacke();

    QImage obrazok_;
    std::optional<QSize> pomer_;
    QRect orez_;
    // What the pointer holds, and where it took it: the frame as it was and
    // the point in the picture.
    EUchop tahane_ = EUchop::Ziadny;
    QRect orezNaZaciatku_;
    QPointF bodNaZaciatku_;
    // The picture scaled for the widget's size on this screen.
    mutable QPixmap zmenseny_;
};
