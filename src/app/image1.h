// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platno.h"
#include "pristupnost_plochy.h"

#include <QWidget>

// Shows the drawing surface at whatever size the window gives it and
// reports the mouse in surface pixels and the keys pressed while it has the
// focus (Tab still moves the focus on). After a press of the left button the
// moves and the release keep coming even outside the surface; after a press
// of another button only what happens over the surface is reported. A finger
// on a touch screen reaches it as the left button.
class TImage1 : public QWidget {
    Q_OBJECT
public:
    explicit TImage1(QWidget* rodic = nullptr);

    TCanvas& Canvas() { return canvas_; }
    // What a screen reader finds on the surface.
    TPristupnostPlochy& Pristupnost() { return pristupnost_; }

signals:
    void MouseDown(int x, int y);
    void MouseMove(int x, int y);
    void MouseUp(int x, int y);
    void KeyDown(int key, Qt::KeyboardModifiers shift);

protected:
    void paintEvent(QPaintEvent* udalost) override;
    void mousePressEvent(QMouseEvent* udalost) override;
    void mouseMoveEvent(QMouseEvent* udalost) override;
    void mouseReleaseEvent(QMouseEvent* udalost) override;
    void keyPressEvent(QKeyEvent* udalost) override;
    void focusInEvent(QFocusEvent* udalost) override;
    void focusOutEvent(QFocusEvent* udalost) override;

private:
    bool Dorucit(const QMouseEvent& udalost) const;
    // The surface pixel under a point of the control.
    QPoint NaPlochu(QPointF bod) const;

    TCanvas canvas_;
    Qt::MouseButton stlacene_ = Qt::NoButton;  // the button that started the press
    TPristupnostPlochy pristupnost_{*this};
};
