// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog_suboru.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace {

// Runs a prepared dialog and returns the one path chosen, or an empty string when it was
// cancelled. The label has to be set before exec(), which blocks until the dialog closes.
QString Zvoleny(QFileDialog& dialog)
{
    dialog.setLabelText(QFileDialog::Reject, QCoreApplication::translate("DialogSuboru", "Cancel"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

}  // namespace

QString ZvolPriecinokDialogom(QWidget* rodic, const QString& nadpis, const QString& odkial)
{
    QFileDialog dialog(rodic, nadpis, odkial);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return Zvoleny(dialog);
}

QString ZvolSuborDialogom(QWidget* rodic, const QString& nadpis, const QString& odkial, const QString& filter)
{
    QFileDialog dialog(rodic, nadpis, odkial, filter);
    // Only a file that exists can be accepted; a name typed for a new one is refused by the
    // dialog.
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Zvoleny(dialog);
}
