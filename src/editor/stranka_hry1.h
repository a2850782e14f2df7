// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "import_obrazka.h"
#include "kontrola_editora.h"

#include <QWidget>

#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMimeData;
class QPushButton;
class TModelEditora;
class TPanelDruhov;
class TPanelSurovych;
class TTabulkaZariadeni;
class TZoznamZariadeni;

// The page of game 1: its devices as a list (picture, name, kind, what the
// check found), with their buttons beside it; the kinds; and the lines that
// could not be read. Every change goes through the editor's model.
class TStrankaHry1 : public QWidget {
    Q_OBJECT
public:
    TStrankaHry1(TModelEditora& model, QWidget* rodic = nullptr);
    ~TStrankaHry1() override;

    void NastavKontrolu(std::shared_ptr<const TKontrolaEditora> kontrola);
    // Shows the place of a finding: the device's row and field, the kind,
    // the line that could not be read; the focus goes there.
    void ChodNa(const TMiestoNalezu& miesto);

    TZoznamZariadeni& Zoznam() const { return *zoznam_; }
    TTabulkaZariadeni& Tabulka() const { return *tabulka_; }
    TPanelDruhov& Druhy() const { return *druhy_; }
    TPanelSurovych& Surove() const { return *surove_; }
    // The device the cursor is on; -1 for none.
    int AktualnyRiadok() const;

    // The page's actions, for the window's menu: add, duplicate, delete,
    // move up, move down, import a picture, paste a picture, add several.
    std::vector<QAction*> Akcie() const;

    void PridajZariadenie();
    void DuplikujZariadenie();
    void OdstranZariadenie();
    void Posun(int o);
    // The picture of the device the cursor is on (a new device when there
    // is none): from a file the teacher chooses, from a given file, from the
    // clipboard; then cropped.
    void ImportujObrazok();
    void ImportujZoSuboru(int riadok, const QString& subor);
    void VlozObrazok();
    // Several devices at once: the text pasted (from the clipboard, or
    // `text`) shown in a preview first, added as one step at the end.
    void VlozZariadenia();
    void VlozZariadenia(const QString& text);
    void PouziFotku(int riadok, const TNacitanaFotka& fotka);

signals:
    // Something the teacher should read: an edit refused, a picture that
    // could not be read.
    void Sprava(const QString& text);

private:
    void AktualizujAkcie();
    void Vyber(int riadok);

    TModelEditora& model_;
    TTabulkaZariadeni* tabulka_ = nullptr;
    TZoznamZariadeni* zoznam_ = nullptr;
    TPanelDruhov* druhy_ = nullptr;
    TPanelSurovych* surove_ = nullptr;
    QLabel* nepouzitelny_ = nullptr;  // why the devices cannot be edited
    QAction* pridat_ = nullptr;
    QAction* duplikovat_ = nullptr;
    QAction* odstranit_ = nullptr;
    QAction* hore_ = nullptr;
    QAction* dole_ = nullptr;
    QAction* importovat_ = nullptr;
    QAction* vlozit_ = nullptr;
    QAction* vlozitViac_ = nullptr;
};

// A push button doing what `akcia` does, named as it is (its text without
// the &, its "…" kept), enabled with it, big enough for a finger.
QPushButton* TlacidloAkcie(QAction* akcia, QWidget* rodic);
