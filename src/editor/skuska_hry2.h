// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model_obsahu.h"

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class TForm1;

// The devices game 2 can show: each name of "hra3.txt" once (a device of two
// connectors is one card), in the file's order; blank names left out.
std::vector<std::string> ZariadeniaHry2(const TObsahHry2& hra);

// `vybrane` (names among `vsetky`, each once), then the first names of
// `vsetky` not among them, up to the six game 2 shows; in the order of
// `vsetky`.
std::vector<std::string> DoplnNaSkuskuHry2(const std::vector<std::string>& vybrane,
                                           const std::vector<std::string>& vsetky);

// `hra` with the first device of each name of `mena` moved to the front, in
// that order; the rest stay behind them as they were, so a device that
// belongs to two connectors is right at either, as in any round.
TObsahHry2 NaSkuskuHry2(TObsahHry2 hra, const std::vector<std::string>& mena);

// The devices and the question to try game 2 with: six devices ticked
// (those given, then the first ones), the question chosen.
class TVyberSkuskyHry2 : public QDialog {
    Q_OBJECT
public:
    TVyberSkuskyHry2(const TObsahHry2& hra, const std::vector<std::string>& vybrane, int otazka,
                     QWidget* rodic = nullptr);

    // The names ticked, in the list's order.
    std::vector<std::string> Vybrane() const;
    // The connector the question asks about (its index).
    int Otazka() const;
    QListWidget& Zoznam() const { return *zoznam_; }
    QComboBox& Otazky() const { return *otazky_; }

private:
    void Aktualizuj();

    std::vector<std::string> mena_;
    QListWidget* zoznam_ = nullptr;
    QComboBox* otazky_ = nullptr;
    QLabel* pocet_ = nullptr;
    QPushButton* hrat_ = nullptr;
};

// The game's own window playing `obsah`, the content not saved, with game 2
// started on the devices `mena` (six different names; none: the first six)
// and the question about connector `otazka`.
std::unique_ptr<TForm1> OtvorSkuskuHry2(TObsah obsah, const std::vector<std::string>& mena, int otazka);
