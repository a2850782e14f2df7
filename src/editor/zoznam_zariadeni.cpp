// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zoznam_zariadeni.h"

#include "tabulka_zariadeni.h"
#include "vlozenie_obrazka.h"

#include <QComboBox>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>

#include <algorithm>

// A table view of devices, one per row, that turns keys, double clicks and drops into edits of a
// cell or into signals about a row's picture. Keys come through keyPressEvent first; the ones it
// does not take go on to Qt, which starts an edit through the overridden edit(), where the column
// is chosen. The calls that open a given cell all go through UpravStlpec. Drag and drop share one
// test of the data, and the view changes no picture itself: it only reports the row. A model with
// the columns of TTabulkaZariadeni must be set before a cell is opened.
TZoznamZariadeni::TZoznamZariadeni(QWidget* rodic) : QTableView(rodic)
{
    setAccessibleName(tr("Devices of game 1"));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(false);  // Tab leaves the list for the buttons
    setIconSize(QSize(48, 48));
    setWordWrap(true);
    setAlternatingRowColors(true);
    setAcceptDrops(true);
    // Drag events reach a scroll area through its viewport, so the viewport has to accept drops as
    // well as the view.
    viewport()->setAcceptDrops(true);
    // Qt's own drop mark is not needed: dragMoveEvent selects the row under the pointer instead.
    setDropIndicatorShown(false);
    // Rows tall enough for the picture and a card, and for a finger.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // With a font 18 pixels high three lines make 54, so the row stays at 58, ten more than the
    // picture's 48; with one 24 high it grows to 72.
    verticalHeader()->setDefaultSectionSize(std::max(58, fontMetrics().height() * 3));
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.column() == TTabulkaZariadeni::StlpecObrazok)
            emit ObrazokZvoleny(index.row());
    });
}

void TZoznamZariadeni::UpravStlpec(int riadok, int stlpec)
{
    const QModelIndex index = model()->index(riadok, stlpec);
    // A row or column the model does not have ends here, before the focus or the selection has
    // moved.
    if (!index.isValid())
        return;
    setFocus(Qt::OtherFocusReason);
    setCurrentIndex(index);
    scrollTo(index);
    // The base class is called by name, so the change of column in the overridden edit() is passed
    // by and exactly this cell opens.
    QTableView::edit(index, EditKeyPressed, nullptr);
}

void TZoznamZariadeni::UpravMeno(int riadok)
{
    UpravStlpec(riadok, TTabulkaZariadeni::StlpecNazov);
}

void TZoznamZariadeni::UpravDruh(int riadok)
{
    UpravStlpec(riadok, TTabulkaZariadeni::StlpecDruh);
}

void TZoznamZariadeni::UpravPopis(int riadok)
{
    UpravStlpec(riadok, TTabulkaZariadeni::StlpecPopis);
}

bool TZoznamZariadeni::edit(const QModelIndex& index, EditTrigger sposob, QEvent* udalost)
{
    // Keys on the picture or on what the check found edit the name: the
    // teacher on a row just types.
    if ((sposob == EditKeyPressed || sposob == AnyKeyPressed) && index.isValid() &&
        index.column() != TTabulkaZariadeni::StlpecNazov && index.column() != TTabulkaZariadeni::StlpecDruh &&
        index.column() != TTabulkaZariadeni::StlpecPopis) {
        // The event goes along with the new index, so a typed letter that starts the edit also
        // lands in the name.
        const QModelIndex meno = index.siblingAtColumn(TTabulkaZariadeni::StlpecNazov);
        if (QTableView::edit(meno, sposob, udalost)) {
            // The cursor moves only once the editor has opened; if the name cannot be edited, it
            // stays where it was.
            setCurrentIndex(meno);
            return true;
        }
        return false;
    }
    return QTableView::edit(index, sposob, udalost);
}

void TZoznamZariadeni::keyPressEvent(QKeyEvent* udalost)
{
    const bool enter = udalost->key() == Qt::Key_Return || udalost->key() == Qt::Key_Enter;
    const bool altDole = udalost->key() == Qt::Key_Down && (udalost->modifiers() & Qt::AltModifier);
    const bool medzera = udalost->key() == Qt::Key_Space && udalost->modifiers() == Qt::NoModifier;
    const QModelIndex index = currentIndex();
    if (state() != EditingState && index.isValid() && udalost->modifiers() == Qt::NoModifier && enter) {
        if (index.column() == TTabulkaZariadeni::StlpecDruh)
            UpravDruh(index.row());
        else if (index.column() == TTabulkaZariadeni::StlpecPopis)
            UpravPopis(index.row());
        else
            UpravMeno(index.row());
        udalost->accept();
        return;
    }
    // Alt+Down and Space open the kinds, as in a combo box.
    if (state() != EditingState && index.isValid() && index.column() == TTabulkaZariadeni::StlpecDruh &&
        (altDole || medzera)) {
        UpravDruh(index.row());
        udalost->accept();
        return;
    }
    QTableView::keyPressEvent(udalost);
}

bool TZoznamZariadeni::MaObrazok(const QMimeData* data)
{
    // A picture's address alone is taken too, to tell her how to get the picture.
    return data && (MozeBytObrazok(*data) || JeLenAdresaObrazka(*data));
}

void TZoznamZariadeni::dragEnterEvent(QDragEnterEvent* udalost)
{
    if (MaObrazok(udalost->mimeData()))
        udalost->acceptProposedAction();
    else
        udalost->ignore();
}

void TZoznamZariadeni::dragMoveEvent(QDragMoveEvent* udalost)
{
    if (!MaObrazok(udalost->mimeData())) {
        udalost->ignore();
        return;
    }
    const QModelIndex index = indexAt(udalost->position().toPoint());
    // Below the rows nothing is selected anew, but the drop is still accepted: it stands for a new
    // device.
    if (index.isValid())
        selectRow(index.row());
    udalost->acceptProposedAction();
}

void TZoznamZariadeni::dropEvent(QDropEvent* udalost)
{
    if (!MaObrazok(udalost->mimeData())) {
        udalost->ignore();
        return;
    }
    const QModelIndex index = indexAt(udalost->position().toPoint());
    udalost->acceptProposedAction();
    // The data belongs to the drop event, so a slot must read it before it returns; a queued
    // connection would get the pointer too late.
    emit ObrazokPusteny(index.isValid() ? index.row() : -1, udalost->mimeData());
}
