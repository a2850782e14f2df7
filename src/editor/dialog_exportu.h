// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "zdielany_obsah.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "Exportovať…": the title and the author a colleague will see, and the
// file the content goes into (a ".edusoft" file, or a ".zip"). The author
// typed is offered the next time. A file that is there already is replaced
// only when the teacher says so.
class TDialogExportu : public QDialog {
    Q_OBJECT
public:
    // `nazov`: the title offered (the folder's name); `subory`: what goes,
    // `zariadeni` of them game 1's devices; `neulozene`: with changes not saved.
    TDialogExportu(const QString& nazov, const TSuboryObsahu& subory, int zariadeni, bool neulozene,
                   QWidget* rodic = nullptr);

    TPopisZdielania Popis() const;
    // The file, with ".edusoft" added when its name has neither extension.
    QString Subor() const;

    QLineEdit& Nazov() const { return *nazov_; }
    QLineEdit& Autor() const { return *autor_; }
    QLineEdit& Cesta() const { return *cesta_; }
    QPushButton& Exportovat() const { return *exportovat_; }

    // The file chooser's kinds of file, the first the one offered.
    static QString Filtre();

public slots:
    void accept() override;

private:
    void Vyber();
    void AktualizujCestu();

    QLineEdit* nazov_ = nullptr;
    QLineEdit* autor_ = nullptr;
    QLineEdit* cesta_ = nullptr;
    QPushButton* exportovat_ = nullptr;
    QString priecinok_;
    // The file was typed or chosen: the title no longer names it. Chosen in
    // the file chooser, which asked about replacing it already.
    bool cestaVlastna_ = false;
    QString zvolena_;
};
