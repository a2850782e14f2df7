// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "delegat_popisu.h"

#include "model_editora.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>

TDelegatPopisu::TDelegatPopisu(TModelEditora& model, QObject* rodic) : QStyledItemDelegate(rodic), model_(model)
{
    // A description typed in one go is one step to undo; the next edit starts another.
    connect(this, &QAbstractItemDelegate::closeEditor, this, [this] { model_.UkonciPisanie(); });
}

QString TDelegatPopisu::MenoPola()
{
    return tr("Description of the picture for a screen reader");
}

void TDelegatPopisu::paint(QPainter* maliar, const QStyleOptionViewItem& volby, const QModelIndex& index) const
{
    QStyleOptionViewItem v = volby;
    initStyleOption(&v, index);
    if (!v.text.isEmpty()) {
        QStyledItemDelegate::paint(maliar, volby, index);
        return;
    }
    // No description yet: the cell says so, greyed as a hint is.
    const QWidget* widget = v.widget;
    QStyle* styl = widget ? widget->style() : QApplication::style();
    styl->drawControl(QStyle::CE_ItemViewItem, &v, maliar, widget);
    // The style's own margin around an item's text, as a description has it.
    const int okraj = styl->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect text = styl->subElementRect(QStyle::SE_ItemViewItemText, &v, widget).adjusted(okraj, 0, -okraj, 0);
    maliar->save();
    maliar->setPen(v.palette.color(QPalette::PlaceholderText));
    maliar->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, tr("no description"));
    maliar->restore();
}

QWidget* TDelegatPopisu::createEditor(QWidget* rodic, const QStyleOptionViewItem& volby, const QModelIndex& index) const
{
    auto* edit = new QLineEdit(rodic);
    edit->setObjectName(QStringLiteral("popisObrazka"));
    edit->setAccessibleName(MenoPola());
    edit->setAccessibleDescription(index.data(Qt::ToolTipRole).toString());
    edit->setPlaceholderText(tr("Shape and colours, not the name"));
    edit->setFrame(true);
    // Every key sets the description, so that the check follows it.
    connect(edit, &QLineEdit::textEdited, this,
            [this, edit] { emit const_cast<TDelegatPopisu*>(this)->commitData(edit); });
    (void)volby;
    return edit;
}

void TDelegatPopisu::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit)
        return;
    // Set again only when the model's text is not what was typed, so the
    // cursor stays where the teacher types.
    const QString popis = index.data(Qt::EditRole).toString();
    if (edit->text() != popis)
        edit->setText(popis);
}

void TDelegatPopisu::setModelData(QWidget* editor, QAbstractItemModel* tabulka, const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        tabulka->setData(index, edit->text());
}
