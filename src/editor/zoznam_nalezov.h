// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kontrola_editora.h"

#include <QWidget>

#include <memory>

class QLabel;
class QTreeWidget;
class TModelEditora;

// What the check found in the whole content, under the page: a line saying
// whether the games start, then every error and warning with where it is
// and what is wrong. A click, a tap or Enter on one goes to its place.
class TZoznamNalezov : public QWidget {
    Q_OBJECT
public:
    TZoznamNalezov(const TModelEditora& model, QWidget* rodic = nullptr);

    void NastavKontrolu(std::shared_ptr<const TKontrolaEditora> kontrola);
    QTreeWidget& Zoznam() const { return *zoznam_; }
    QString Suhrn() const;

    // Where a finding is, in the teacher's words ("Device 3 \"Mouse\", name").
    static QString Miesto(const TModelEditora& model, const TMiestoNalezu& miesto);

signals:
    void ChodNa(const TMiestoNalezu& miesto);

private:
    const TModelEditora& model_;
    QLabel* suhrn_ = nullptr;
    QTreeWidget* zoznam_ = nullptr;
    std::shared_ptr<const TKontrolaEditora> kontrola_;
};
