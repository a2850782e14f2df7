// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kontrola_editora.h"

#include <QGroupBox>
#include <QListWidget>
#include <QWidget>

#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TModelEditora;
class TPanelSurovych;
class TPlochaZnaciek;

// A connector's devices (0: those of a group of no connector 1 to 6). A
// device is dragged to another connector's list, or moved by keys:
// Ctrl+1 ... Ctrl+6 to that connector, Alt+Left / Alt+Right to the one
// before / after; Delete removes it, F2 renames it.
class TZoznamSkupiny : public QListWidget {
    Q_OBJECT
public:
    TZoznamSkupiny(TModelEditora& model, int konektor, QWidget* rodic = nullptr);
    int Konektor() const { return konektor_; }
    void Obnov();
    // The selected device to connector `na`.
    void Presun(int na);
    // Lines pasted from a spreadsheet or a document (Ctrl+V, Ctrl+Shift+V):
    // the teacher sees them cleaned, one device a line, before they are added.
    void VlozZoSchranky();

signals:
    void Odmietnute(const QString& preco);
    // A device moved by keys to connector `na`: the focus goes with it.
    void PresunuteKlavesmi(int na);

protected:
    void keyPressEvent(QKeyEvent* udalost) override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QListWidgetItem*>& polozky) const override;
    bool dropMimeData(int index, const QMimeData* udaje, Qt::DropAction akcia) override;
    void dropEvent(QDropEvent* udalost) override;
    Qt::DropActions supportedDropActions() const override;

private:
    TModelEditora& model_;
    int konektor_;
    bool obnovuje_ = false;
};

// One connector: its name, what it looks like (for a pupil with a screen
// reader), its devices, and beside each what the check found.
class TPanelKonektora : public QGroupBox {
    Q_OBJECT
public:
    TPanelKonektora(TModelEditora& model, int konektor, QWidget* rodic = nullptr);

    int Konektor() const { return konektor_; }
    QLineEdit& Meno() const { return *meno_; }
    QLineEdit& Popis() const { return *popis_; }
    TZoznamSkupiny& Zoznam() const { return *zoznam_; }
    QComboBox& Nove() const { return *nove_; }
    void Obnov();
    void NastavKontrolu(const TKontrolaEditora* kontrola);
    // Adds the device typed or chosen in the box under the list.
    void Pridaj();
    void Odstran();

signals:
    void Odmietnute(const QString& preco);

private:
    void NaplnVolby();

    TModelEditora& model_;
    int konektor_;
    QLineEdit* meno_ = nullptr;
    QLineEdit* popis_ = nullptr;
    QLabel* nalezMena_ = nullptr;
    QLabel* nalezPopisu_ = nullptr;
    TZoznamSkupiny* zoznam_ = nullptr;
    QLabel* nalezSkupiny_ = nullptr;
    QComboBox* nove_ = nullptr;
    QPushButton* pridat_ = nullptr;
    QPushButton* odstranit_ = nullptr;
    QPushButton* vlavo_ = nullptr;
    QPushButton* vpravo_ = nullptr;
};

// Game 2's page: the computer's picture with its six numbered markers, and
// the six connectors with their names, looks and devices.
class TStrankaHry2 : public QWidget {
    Q_OBJECT
public:
    TStrankaHry2(TModelEditora& model, QWidget* rodic = nullptr);

    TPlochaZnaciek& Plocha() const { return *plocha_; }
    TPanelKonektora& Panel(int konektor) const { return *panely_.at(static_cast<std::size_t>(konektor)); }
    QPushButton& ImportFotky() const { return *importFotky_; }
    QPushButton& ImportHotoveho() const { return *importHotoveho_; }

    // Several devices as one step (a paste of lines): the names as typed.
    void PridajDoSkupiny(int konektor, const QStringList& mena);
    // The photo of a computer's back through the crop; a ready picture as it is.
    void ImportujFotku(const QString& subor);
    void ImportujHotovy(const QString& subor);

    void NastavKontrolu(std::shared_ptr<const TKontrolaEditora> kontrola);
    // Whether the place is on this page; then it shows it and puts the focus there.
    static bool JeNaStranke(const TMiestoNalezu& miesto);
    void ChodNa(const TMiestoNalezu& miesto);

signals:
    void Sprava(const QString& text);

protected:
    void showEvent(QShowEvent* udalost) override;

private:
    void Obnov();

    TModelEditora& model_;
    TPlochaZnaciek* plocha_ = nullptr;
    QPushButton* importFotky_ = nullptr;
    QPushButton* importHotoveho_ = nullptr;
    QLabel* nalezObrazka_ = nullptr;
    QLabel* nalezSuborov_ = nullptr;
    TPanelSurovych* surove_ = nullptr;
    // 0: the devices of no connector, shown while there are some.
    std::array<TPanelKonektora*, 7> panely_{};
    std::shared_ptr<const TKontrolaEditora> kontrola_;
    bool zastarana_ = true;  // the model changed while it was hidden
};
