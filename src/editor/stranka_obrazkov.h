// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "import_obrazka.h"
#include "kontrola_editora.h"
#include "obsah_na_upravu.h"

#include <QGroupBox>
#include <QWidget>

#include <map>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;
class TModelEditora;

// One picture the program loads by its own name (the title picture, a
// mark): shown as the game shows it, replaced from a file, a drop or the
// clipboard through the crop, or given back as the example has it.
class TPolickoObrazka : public QGroupBox {
    Q_OBJECT
public:
    TPolickoObrazka(TModelEditora& model, EObrazok ktory, const QString& nazov, QWidget* rodic = nullptr);

    EObrazok Ktory() const { return ktory_; }
    void NastavKontrolu(const TKontrolaEditora* kontrola);
    void Importuj();
    void ImportujZoSuboru(const QString& subor);
    void Vloz();
    void PouziFotku(const TNacitanaFotka& fotka);
    // Puts the focus on it.
    void Ukaz();

signals:
    void Sprava(const QString& text);

protected:
    void dragEnterEvent(QDragEnterEvent* udalost) override;
    void dropEvent(QDropEvent* udalost) override;

private:
    void Obnov();

    TModelEditora& model_;
    EObrazok ktory_;
    QLabel* obrazok_ = nullptr;
    QLabel* nalez_ = nullptr;
    QPushButton* importovat_ = nullptr;
    QPushButton* vratit_ = nullptr;
};

// The page of the pictures both games show: the title picture and the two
// marks.
class TStrankaObrazkov : public QWidget {
    Q_OBJECT
public:
    TStrankaObrazkov(TModelEditora& model, QWidget* rodic = nullptr);

    void NastavKontrolu(std::shared_ptr<const TKontrolaEditora> kontrola);
    TPolickoObrazka* Policko(EObrazok ktory) const;
    void ChodNa(const TMiestoNalezu& miesto);

signals:
    void Sprava(const QString& text);

private:
    QScrollArea* posuv_ = nullptr;
    std::map<EObrazok, TPolickoObrazka*> policka_;
    std::shared_ptr<const TKontrolaEditora> kontrola_;
};
