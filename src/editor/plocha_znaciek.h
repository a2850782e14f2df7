// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QWidget>

#include <optional>

class TModelEditora;

// The computer's picture (pc.png) as the pupil sees it, on which the teacher
// places the six numbered markers: a click puts the next marker (1 first,
// then 2 ...) where the connector is (with all six placed, it moves the
// chosen one there), a marker is dragged to move it. By
// keys: 1 to 6 choose a marker, the arrows move it (Shift: ten times as far),
// Enter puts a marker not yet placed in the middle. Each placing or move is
// one step of the model's undo.
class TPlochaZnaciek : public QWidget {
    Q_OBJECT
public:
    explicit TPlochaZnaciek(TModelEditora& model, QWidget* rodic = nullptr);

    // The marker the keys move (1 to 6).
    int Vybrana() const { return vybrana_; }
    void Vyber(int cislo);
    // The next marker a click places; none when all six are.
    std::optional<int> DalsiaZnacka() const;
    // A point of the picture where it shows in the widget, and back.
    QPointF NaPlochu(QPointF naObrazku) const;
    QPointF NaObrazok(QPointF naPloche) const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int sirka) const override;

signals:
    void Sprava(const QString& text);

protected:
    void paintEvent(QPaintEvent* udalost) override;
    void mousePressEvent(QMouseEvent* udalost) override;
    void mouseMoveEvent(QMouseEvent* udalost) override;
    void mouseReleaseEvent(QMouseEvent* udalost) override;
    void keyPressEvent(QKeyEvent* udalost) override;
    void focusInEvent(QFocusEvent* udalost) override;
    void focusOutEvent(QFocusEvent* udalost) override;

private:
    QRectF MiestoObrazka() const;
    std::optional<int> ZnackaPri(QPointF naPloche) const;
    void Obnov();

    TModelEditora& model_;
    int vybrana_ = 1;
    std::optional<int> tahana_;  // the marker being dragged
    QPointF tahanaKde_;          // where, on the picture
    bool pohnuta_ = false;
};
