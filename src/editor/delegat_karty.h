// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "karticka.h"
#include "kreslenie_karty.h"

#include <QStyledItemDelegate>

#include <memory>

class TModelEditora;

// A device's name or kind in the list, drawn as the card the pupils see
// (TKresliacKariet), and edited in place: the name in a line edit whose
// every key renames the device (the check follows as she types; the keys of
// one edit are one step to undo), the kind chosen from the kinds in a combo
// box that opens at once, by a tap as by a key.
class TDelegatKarty : public QStyledItemDelegate {
    Q_OBJECT
public:
    TDelegatKarty(TModelEditora& model, EKarta druh, QObject* rodic = nullptr);
    ~TDelegatKarty() override;

    void paint(QPainter* maliar, const QStyleOptionViewItem& volby, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& volby, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* rodic, const QStyleOptionViewItem& volby, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* tabulka, const QModelIndex& index) const override;

private:
    TModelEditora& model_;
    EKarta druh_;
    std::unique_ptr<TKresliacKariet> kresliac_;
};
