// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTableView>

class QMimeData;

// The list of game 1's devices, a row each: edited by keys as by mouse and
// touch. F2 or Enter edits the name (in the kind's column it opens the
// kinds, in the description's it edits the description), typing starts a
// new name (or description) at once, a tap on the selected row's
// name or kind edits it. A picture dropped on a row (a file, or an image
// from a browser) becomes that device's; dropped below the rows, a new
// device's.
class TZoznamZariadeni : public QTableView {
    Q_OBJECT
public:
    explicit TZoznamZariadeni(QWidget* rodic = nullptr);

    // Edits the name of the device in `riadok` (the cursor in it).
    void UpravMeno(int riadok);
    // Opens the kinds of the device in `riadok`.
    void UpravDruh(int riadok);
    // Edits the description of the picture of the device in `riadok`.
    void UpravPopis(int riadok);

    // Whether `data` holds a picture the editor can take (or only its address on the web).
    static bool MaObrazok(const QMimeData* data);

signals:
    // A picture dropped on a device's row; -1 below the rows.
    void ObrazokPusteny(int riadok, const QMimeData* data);
    // A double click or a double tap on a device's picture.
    void ObrazokZvoleny(int riadok);

protected:
    void keyPressEvent(QKeyEvent* udalost) override;
    bool edit(const QModelIndex& index, EditTrigger sposob, QEvent* udalost) override;
    void dragEnterEvent(QDragEnterEvent* udalost) override;
    void dragMoveEvent(QDragMoveEvent* udalost) override;
    void dropEvent(QDropEvent* udalost) override;

private:
    // Opens the cell of `stlpec` in row `riadok` for typing, the focus there.
    void UpravStlpec(int riadok, int stlpec);
};
