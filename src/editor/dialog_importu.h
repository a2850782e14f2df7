// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "zdielany_obsah.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Importovať…": what a shared content file holds, already checked (its
// title, author and the version of the program that wrote it, how many
// devices, pictures and connectors, and what the check of the content finds
// in it), and where it goes: a new folder named after its title in the
// teacher's documents, which she can change. A folder that holds anything
// is never written into: she is offered a new one beside it instead; the
// example installed with the program is never offered at all.
class TDialogImportu : public QDialog {
    Q_OBJECT
public:
    TDialogImportu(const TZdielanyObsah& obsah, const QString& subor, QWidget* rodic = nullptr);

    QString Priecinok() const;

    QLineEdit& Cesta() const { return *cesta_; }
    QListWidget& Nalezy() const { return *nalezy_; }
    // What it holds and what the check found, as the teacher reads it.
    QString Popis() const;
    QPushButton& Importovat() const { return *importovat_; }

    // Where a content titled `nazov` goes unless the teacher says otherwise:
    // a folder of that name (a free one) beside the editor's new contents.
    static QString PredvolenyPriecinok(const QString& nazov);

public slots:
    void accept() override;

private:
    void AktualizujCiel();

    QLineEdit* cesta_ = nullptr;
    QListWidget* nalezy_ = nullptr;
    QLabel* ciel_ = nullptr;
    QString popis_;
    QLabel* kontrola_ = nullptr;
    QPushButton* importovat_ = nullptr;
};
