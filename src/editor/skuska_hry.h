// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model_obsahu.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class TForm1;
class TModelEditora;

// The devices to try game 1 with: as many as the game shows, so the
// teacher's new devices are all in play at once. Ticked at first: those
// given (the list's selection), then the first ones, up to five.
class TVyberSkusky : public QDialog {
    Q_OBJECT
public:
    TVyberSkusky(const TModelEditora& model, const std::vector<int>& vybrane, QWidget* rodic = nullptr);

    // The rows ticked, in the list's order.
    std::vector<int> Vybrane() const;
    QListWidget& Zoznam() const { return *zoznam_; }

private:
    void Aktualizuj();

    QListWidget* zoznam_ = nullptr;
    QLabel* pocet_ = nullptr;
    QPushButton* hrat_ = nullptr;
};

// `vybrane` (rows of devices), then the first rows not among them, up to
// the five game 1 shows; rows past `pocet` left out.
std::vector<int> DoplnNaSkusku(std::vector<int> vybrane, int pocet);

// The game's own window playing `obsah`, the content not saved, with game 1
// started (or what `spusti` starts). Its error box's Cancel closes this
// window, not the editor.
std::unique_ptr<TForm1> OtvorSkusku(TObsah obsah, const std::function<void(TForm1&)>& spusti = {});
