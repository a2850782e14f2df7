// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "obsah_na_upravu.h"

#include <QGroupBox>

#include <vector>

class QListWidget;
class QPushButton;
class TModelEditora;

// The lines of game 1's files that could not be read, each with its fault:
// the teacher corrects one as text (once it reads, it is a device or a kind
// again) or deletes it. Shown only while there are some.
class TPanelSurovych : public QGroupBox {
    Q_OBJECT
public:
    TPanelSurovych(TModelEditora& model, std::vector<ESubor> subory, QWidget* rodic = nullptr);

    // Selects the piece `index` of `subor` and puts the focus on it.
    void ChodNa(ESubor subor, int index);
    QListWidget& Zoznam() const { return *zoznam_; }

    void Uprav();
    void Odstran();

signals:
    void Odmietnute(const QString& preco);

private:
    void Obnov();

    TModelEditora& model_;
    std::vector<ESubor> subory_;
    QListWidget* zoznam_ = nullptr;
    QPushButton* upravit_ = nullptr;
    QPushButton* odstranit_ = nullptr;
};
