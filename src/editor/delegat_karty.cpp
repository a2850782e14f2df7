// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "delegat_karty.h"

#include "model_editora.h"
#include "tabulka_zariadeni.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

namespace {

constexpr int Okraj = 6;

}  // namespace

TDelegatKarty::TDelegatKarty(TModelEditora& model, EKarta druh, QObject* rodic)
    : QStyledItemDelegate(rodic), model_(model), druh_(druh), kresliac_(std::make_unique<TKresliacKariet>())
{
    // A name typed in one go is one step to undo; the next edit starts another.
    connect(this, &QAbstractItemDelegate::closeEditor, this, [this] { model_.UkonciPisanie(); });
}

TDelegatKarty::~TDelegatKarty() = default;

void TDelegatKarty::paint(QPainter* maliar, const QStyleOptionViewItem& volby, const QModelIndex& index) const
{
    QStyleOptionViewItem v = volby;
    initStyleOption(&v, index);
    const QVariant text = index.data(TTabulkaZariadeni::RolaTextuKarty);
    if (!text.isValid()) {
        // A kind no kind has: no card, the words say so.
        QStyledItemDelegate::paint(maliar, volby, index);
        return;
    }
    // The cell's background, selection and focus as the style draws them,
    // with the card in place of the text.
    v.text.clear();
    v.icon = QIcon();
    const QWidget* widget = v.widget;
    QStyle* styl = widget ? widget->style() : QApplication::style();
    styl->drawControl(QStyle::CE_ItemViewItem, &v, maliar, widget);
    const QPoint kde(v.rect.x() + Okraj, v.rect.center().y() - TKresliacKariet::Velkost.height() / 2);
    kresliac_->Nakresli(*maliar, kde, text.toString().toStdString(), druh_);
}

QSize TDelegatKarty::sizeHint(const QStyleOptionViewItem& volby, const QModelIndex& index) const
{
    return QStyledItemDelegate::sizeHint(volby, index)
        .expandedTo(TKresliacKariet::Velkost + QSize(2 * Okraj, 2 * Okraj));
}

QWidget* TDelegatKarty::createEditor(QWidget* rodic, const QStyleOptionViewItem& volby, const QModelIndex& index) const
{
    if (druh_ == EKarta::Nazov) {
        auto* edit = new QLineEdit(rodic);
        edit->setAccessibleName(tr("Device name"));
        edit->setFrame(true);
        // Every key renames the device, so that the check and the card
        // follow the name as it is typed.
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { emit const_cast<TDelegatKarty*>(this)->commitData(edit); });
        return edit;
    }
    auto* druhy = new QComboBox(rodic);
    druhy->setAccessibleName(tr("Kind of the device"));
    for (int i = 0; i < model_.PocetDruhov(); ++i)
        druhy->addItem(model_.MenoDruhu(i), model_.Druh(i).Cislo);
    connect(druhy, &QComboBox::activated, this, [this, druhy] {
        auto* ja = const_cast<TDelegatKarty*>(this);
        emit ja->commitData(druhy);
        emit ja->closeEditor(druhy, QAbstractItemDelegate::SubmitModelCache);
    });
    // The list opens with the editor: a tap on the kind, or F2, and the
    // kinds are there to be chosen.
    QTimer::singleShot(0, druhy, [druhy] {
        if (druhy->isVisible())
            druhy->showPopup();
    });
    (void)volby;
    (void)index;
    return druhy;
}

void TDelegatKarty::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        // The model's name is the text typed: set again only when it is not,
        // so the cursor stays where the teacher types.
        const QString meno = index.data(Qt::EditRole).toString();
        if (edit->text() != meno)
            edit->setText(meno);
        return;
    }
    if (auto* druhy = qobject_cast<QComboBox*>(editor)) {
        const int i = druhy->findData(index.data(TTabulkaZariadeni::RolaCislaDruhu));
        if (i >= 0)
            druhy->setCurrentIndex(i);
    }
}

void TDelegatKarty::setModelData(QWidget* editor, QAbstractItemModel* tabulka, const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        tabulka->setData(index, edit->text());
        return;
    }
    if (auto* druhy = qobject_cast<QComboBox*>(editor))
        if (druhy->currentIndex() >= 0)
            tabulka->setData(index, druhy->currentData());
}
