// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Several devices pasted at once, shown before any is added: each device's
// name as it will be, its kind (a kind the text names that no kind has is
// shown as written, and the teacher picks the kind) and what was cleaned
// in it. The text can be pasted or corrected in the dialog itself; a row
// unticked is left out (a spreadsheet's header row).

#include "hromadny_vstup.h"
#include "model_editora.h"

#include <QDialog>
#include <QStringList>

#include <optional>
#include <vector>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class TDialogVlozenia : public QDialog {
    Q_OBJECT
public:
    // The columns of the preview.
    enum EStlpec { StlpecNazov, StlpecDruh, StlpecNapisany, StlpecUpravy };

    // `druhy`: the kinds a device may have (their names as the teacher sees
    // them); only with TStlpce::NazovADruh.
    TDialogVlozenia(const QString& text, TStlpce stlpce, std::vector<TZaznamMena> druhy = {},
                    QWidget* rodic = nullptr);

    // The devices ticked, in the order of the text, each with its kind.
    std::vector<TNoveZariadenie> Zariadenia() const;
    QStringList Mena() const;
    // How many ticked rows have no kind yet; Add waits for them.
    int BezDruhu() const;

    QPlainTextEdit& Text() const { return *text_; }
    QTableWidget& Nahlad() const { return *nahlad_; }
    QComboBox& DruhVybranych() const { return *druh_; }
    QLabel& Suhrn() const { return *suhrn_; }
    QPushButton& Pridat() const { return *pridat_; }
    // The column of a preview cell (only NazovADruh shows the kinds).
    int Stlpec(EStlpec stlpec) const;

    // Names only (a connector's group of game 2): the teacher sees them
    // cleaned and ticks which to add; none when she cancels.
    static std::optional<QStringList> SpytajMena(QWidget* rodic, const QString& text);
    // Game 1's devices with their kinds, the kinds of `model`.
    static std::optional<std::vector<TNoveZariadenie>> SpytajZariadenia(QWidget* rodic, const QString& text,
                                                                         const TModelEditora& model);
    // The kinds of the content open in `model`, as this dialog takes them.
    static std::vector<TZaznamMena> DruhyModelu(const TModelEditora& model);

private:
    struct TRiadok {
        TVlozeneZariadenie Zariadenie;
        std::optional<std::int32_t> Druh;
        bool Pridat = true;
    };

    void Precitaj();
    void Napln();
    void NaplnDruh(int riadok);
    void AktualizujSuhrn();
    void AktualizujVolbu();
    void NastavDruhVybranych(int index);
    QString MenoDruhu(std::int32_t cislo) const;
    bool SDruhmi() const;

    TStlpce stlpce_;
    std::vector<TZaznamMena> druhy_;
    std::vector<TRiadok> riadky_;
    int prazdne_ = 0;
    QPlainTextEdit* text_ = nullptr;
    QTableWidget* nahlad_ = nullptr;
    QLabel* suhrn_ = nullptr;
    QLabel* popisDruhu_ = nullptr;
    QComboBox* druh_ = nullptr;
    QPushButton* pridat_ = nullptr;
    bool plnim_ = false;
};
