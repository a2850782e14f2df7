// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGroupBox>

#include <memory>

class QListWidget;
class QPushButton;
class TModelEditora;
struct TKontrolaEditora;

// Game 1's kinds: a list edited in place (F2, a tap on the selected one, or
// "Premenovať druh"), with a kind added and deleted by its buttons.
// Deleting a kind that devices have asks which kind they get instead.
class TPanelDruhov : public QGroupBox {
    Q_OBJECT
public:
    TPanelDruhov(TModelEditora& model, QWidget* rodic = nullptr);

    void NastavKontrolu(std::shared_ptr<const TKontrolaEditora> kontrola);
    // Selects the kind of `riadok` and puts the focus on it.
    void ChodNa(int riadok);
    QListWidget& Zoznam() const { return *zoznam_; }

    void Pridaj();
    void Premenuj();
    void Odstran();

signals:
    // An edit the model refused, in the teacher's words.
    void Odmietnute(const QString& preco);

private:
    void Obnov();
    void Premenovany(int riadok, const QString& meno);

    TModelEditora& model_;
    QListWidget* zoznam_ = nullptr;
    QPushButton* pridat_ = nullptr;
    QPushButton* premenovat_ = nullptr;
    QPushButton* odstranit_ = nullptr;
    std::shared_ptr<const TKontrolaEditora> kontrola_;
    bool obnovujem_ = false;
};
