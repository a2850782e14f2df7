// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "image1.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

// Paints the canvas at the widget's size and sends mouse input back as signals in surface pixels.
// A change of the canvas asks for a repaint through update(), and paintEvent then draws its
// current state. NaPlochu converts every reported point, while stlacene_, set by the first press
// and cleared by the last release, lets Dorucit decide which moves and releases are passed on.
TImage1::TImage1(QWidget* rodic) : QWidget(rodic)
{
    resize(TCanvas::Sirka, TCanvas::Vyska);
    setMouseTracking(true);
    // Qt no longer clears the background first, so paintEvent has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.PriZmene([this] { update(); });
}

void TImage1::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (size() == QSize(TCanvas::Sirka, TCanvas::Vyska) && devicePixelRatioF() == 1.0) {
        // One screen pixel per surface pixel: the raster as it is.
        p.drawImage(0, 0, canvas_.Obraz());
        return;
    }
    // The canvas draws through a scaled painter, so the finished raster is not stretched.
    p.scale(qreal(width()) / TCanvas::Sirka, qreal(height()) / TCanvas::Vyska);
    canvas_.Prehraj(p);
}

QPoint TImage1::NaPlochu(QPointF bod) const
{
    // Rounding down matters left of and above the surface: -0.5 becomes -1, outside, where
    // truncation would give 0. At double width, x = 101 gives 50. qMax avoids dividing by zero.
    return {qFloor(bod.x() * TCanvas::Sirka / qMax(1, width())), qFloor(bod.y() * TCanvas::Vyska / qMax(1, height()))};
}

// Qt keeps the mouse for the pressed widget whatever the button; outside
// the surface only a left-button press keeps it.
bool TImage1::Dorucit(const QMouseEvent& udalost) const
{
    return stlacene_ == Qt::NoButton || stlacene_ == Qt::LeftButton ||
           QRect(0, 0, TCanvas::Sirka, TCanvas::Vyska).contains(NaPlochu(udalost.position()));
}

void TImage1::mousePressEvent(QMouseEvent* udalost)
{
    // Further buttons pressed meanwhile do not replace the first one.
    if (stlacene_ == Qt::NoButton)
        stlacene_ = udalost->button();
    const QPoint bod = NaPlochu(udalost->position());
    emit MouseDown(bod.x(), bod.y());
}

void TImage1::mouseMoveEvent(QMouseEvent* udalost)
{
    if (!Dorucit(*udalost))
        return;
    const QPoint bod = NaPlochu(udalost->position());
    emit MouseMove(bod.x(), bod.y());
}

void TImage1::mouseReleaseEvent(QMouseEvent* udalost)
{
    // Decided before stlacene_ is cleared; otherwise a right-button release outside the surface
    // would pass as if no button had been pressed.
    const bool dorucit = Dorucit(*udalost);
    if (udalost->buttons() == Qt::NoButton)
        stlacene_ = Qt::NoButton;
    if (!dorucit)
        return;
    const QPoint bod = NaPlochu(udalost->position());
    emit MouseUp(bod.x(), bod.y());
}

void TImage1::keyPressEvent(QKeyEvent* udalost)
{
    emit KeyDown(udalost->key(), udalost->modifiers());
}

void TImage1::focusInEvent(QFocusEvent* udalost)
{
    QWidget::focusInEvent(udalost);
    pristupnost_.ZiskalaFokus();
}

void TImage1::focusOutEvent(QFocusEvent* udalost)
{
    QWidget::focusOutEvent(udalost);
    pristupnost_.StratilaFokus();
}
