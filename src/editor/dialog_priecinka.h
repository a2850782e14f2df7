// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model_editora.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;

// Where a new content goes ("Nový obsah", "Uložiť ako…"): a folder offered in
// the user's documents, typed or chosen; for a new content also what it
// begins as, a copy of the example or empty.
class TDialogPriecinka : public QDialog {
    Q_OBJECT
public:
    enum class EUcel { NovyObsah, UlozitAko };
    TDialogPriecinka(EUcel ucel, const QString& predvoleny, QWidget* rodic = nullptr);

    QString Priecinok() const;
    EZaciatok Zaciatok() const;
    QLineEdit& Cesta() const { return *cesta_; }

private:
    QLineEdit* cesta_ = nullptr;
    QRadioButton* kopia_ = nullptr;
};
