// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kontrola_editora.h"
#include "model_editora.h"

#include <QMainWindow>

#include <memory>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class TForm1;
class TStrankaHry1;
class TStrankaHry2;
class TStrankaObrazkov;
class TStrankaOtazok;
class TZoznamNalezov;

// The content editor's window: a page for each part of the content (game
// 1, the pictures; game 2 comes as a page of its own), under them what the
// check found, and the menus and the tool bar for the folder (open, new,
// save, play), undo and trying the game. The title names the folder and
// marks unsaved changes. Everything goes through the editor's model; the
// window decides only what to ask and what to tell.
class TOknoEditora : public QMainWindow {
    Q_OBJECT
public:
    explicit TOknoEditora(QWidget* rodic = nullptr);
    ~TOknoEditora() override;

    TModelEditora& Model() { return model_; }

    // Opens the folder, telling the teacher what opening found (another
    // editor has it, a save cut short last time was undone) and offering
    // unsaved work left by an editor that did not close. Unsaved changes of
    // the folder open now are not asked about: see OtvorObsah.
    bool Otvor(const QString& priecinok);
    // A new content in `priecinok`, then open.
    bool VytvorObsah(const QString& priecinok, EZaciatok zaciatok);
    // Saves, asking first when a game could not start with what is saved;
    // a folder that cannot be written is told, with "Uložiť ako…" offered.
    // Whether it was saved.
    bool Uloz();
    // Into `priecinok`; empty: the teacher chooses.
    bool UlozAko(const QString& priecinok = {});
    // Asks about unsaved changes (save, discard or cancel); whether to go on.
    bool SpytajSaNaZmeny();

    // The menu's actions, the teacher's way in.
    void OtvorObsah();
    void NovyObsah();
    void HrajTentoObsah();
    // "Vyskúšať hru 1": the teacher ticks the five devices; or these rows.
    void VyskusajHru1();
    void VyskusajHru1(const std::vector<int>& riadky);
    // "Vyskúšať hru 2": the teacher ticks six devices and chooses the
    // question (`otazka`, a connector's index; -1: the one the page of
    // questions has the cursor on); or these devices (names of hra3.txt) and
    // this question.
    void VyskusajHru2(int otazka = -1);
    void VyskusajHru2(const std::vector<std::string>& mena, int otazka);

    // The game's window trying the content; none before the first try.
    TForm1* OknoSkusky() const { return skuska_.get(); }
    TStrankaHry1& StrankaHry1() const { return *hra1_; }
    TStrankaObrazkov& StrankaObrazkov() const { return *obrazky_; }
    TStrankaHry2& StrankaHry2() const { return *hra2_; }
    TStrankaOtazok& StrankaOtazok() const { return *otazky_; }
    TZoznamNalezov& Nalezy() const { return *nalezy_; }
    QTabWidget& Stranky() const { return *stranky_; }
    // Runs the check now (it runs by itself after every change).
    void Skontroluj();
    std::shared_ptr<const TKontrolaEditora> Kontrola() const { return kontrola_; }
    // Goes to the place of a finding, on its page.
    void ChodNa(const TMiestoNalezu& miesto);

    // Sharing as one file (okno_zdielanie.cpp). "Exportovať…": the content
    // as shown (asking first when it has changes not saved) into a file the
    // teacher names; whether it was written. The folder is not saved by it.
    bool Exportuj();
    // "Importovať…", a file dropped, `edusoft-editor FILE`: the shared
    // content `subor` (empty: the teacher chooses it) checked before
    // anything is written, shown with where it will go, unpacked into a new
    // folder and opened. Whether it was.
    bool Importuj(const QString& subor = {});

protected:
    void closeEvent(QCloseEvent* udalost) override;
    void dragEnterEvent(QDragEnterEvent* udalost) override;
    void dragMoveEvent(QDragMoveEvent* udalost) override;
    void dropEvent(QDropEvent* udalost) override;

private:
    void VytvorAkcie();
    void VytvorAkcieZdielania(QMenu* subor);
    void Titulok();
    void AktualizujAkcie();
    void NaplnNedavne();
    void PonukniObnovu(const QDateTime& kedy);
    // A save that failed: its message, and "Uložiť ako…" where another
    // folder may help. Whether the content got saved after all.
    bool PoNeuspesnomUlozeni(const TChybaEditora& chyba);
    bool PotvrdNehratelny();
    // Why a start fails, in the words of the list of findings when it has
    // the fault, else `text`.
    std::optional<QString> Preco(const std::optional<EChyba>& chyba, const std::optional<QString>& text) const;
    void Povedz(const QString& text);
    void Chyba(const QString& nadpis, const QString& text);

    TModelEditora model_;
    QTabWidget* stranky_ = nullptr;
    TStrankaHry1* hra1_ = nullptr;
    TStrankaObrazkov* obrazky_ = nullptr;
    TStrankaHry2* hra2_ = nullptr;
    TStrankaOtazok* otazky_ = nullptr;
    TZoznamNalezov* nalezy_ = nullptr;
    QMenu* nedavne_ = nullptr;
    QAction* novy_ = nullptr;
    QAction* otvorit_ = nullptr;
    QAction* ulozit_ = nullptr;
    QAction* ulozitAko_ = nullptr;
    QAction* hrat_ = nullptr;
    QAction* skusitHru1_ = nullptr;
    QAction* skusitHru2_ = nullptr;
    QAction* zavriet_ = nullptr;
    QAction* exportovat_ = nullptr;
    QAction* importovat_ = nullptr;
    QAction* spat_ = nullptr;
    QAction* znova_ = nullptr;
    std::shared_ptr<const TKontrolaEditora> kontrola_;
    bool kontrolaNaplanovana_ = false;
    std::unique_ptr<TForm1> skuska_;
};
