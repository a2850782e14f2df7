// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStyledItemDelegate>

class TModelEditora;

// The description of a device's picture in the list of devices: an empty
// one says so in grey; edited in place in a line edit whose every key sets
// it, so the check follows as she types (the keys of one edit are one step
// to undo, like a name typed).
class TDelegatPopisu : public QStyledItemDelegate {
    Q_OBJECT
public:
    TDelegatPopisu(TModelEditora& model, QObject* rodic = nullptr);

    // The line edit's name for a screen reader.
    static QString MenoPola();

    void paint(QPainter* maliar, const QStyleOptionViewItem& volby, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* rodic, const QStyleOptionViewItem& volby, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* tabulka, const QModelIndex& index) const override;

private:
    TModelEditora& model_;
};
