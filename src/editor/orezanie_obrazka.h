// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QImage>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class TVyberOrezu;

// What a picture of the content is made into: the ratio of the frame that
// chooses its part (a device picture and the marks are square, the title
// picture has the surface's shape), the size it is saved in, and whether
// the whole picture may be taken as it is (fitted into that size).
struct TTvarObrazka {
    std::optional<QSize> Pomer;
    QSize Velkost;
    bool CelyMozny = false;
};

// The dialog that crops a picture for its place: the picture with its frame
// (the largest frame of the shape offered first), beside it the result at
// the size the game draws it.
class TOrezanieObrazka : public QDialog {
    Q_OBJECT
public:
    TOrezanieObrazka(QImage obrazok, TTvarObrazka tvar, QWidget* rodic = nullptr);

    // The part chosen, in the picture's pixels; the whole picture when
    // "Whole picture" is checked. Its ratio may differ from the shape's
    // only then.
    QRect Orez() const;
    bool CelyObrazok() const;
    TVyberOrezu& Vyber() const { return *vyber_; }

    // Asks, beside the crop, for what the picture shows, in words read to a
    // blind pupil: optional, the field holding `sucasny` to start with.
    void PytajPopis(const QString& sucasny);
    // The description as the dialog ends; none when it did not ask.
    std::optional<QString> Popis() const;

    // The part `orez` of `obrazok` as it will be saved: fitted into
    // `velkost` keeping its ratio, centred, transparent around.
    static QImage Vysledok(const QImage& obrazok, const QRect& orez, QSize velkost);

private:
    void UkazNahlad();
    void UkazDlzkuPopisu();

    QImage obrazok_;
    TTvarObrazka tvar_;
    TVyberOrezu* vyber_ = nullptr;
    QLabel* nahlad_ = nullptr;
    QCheckBox* cely_ = nullptr;
    QVBoxLayout* bocny_ = nullptr;
    QLineEdit* popis_ = nullptr;
    QLabel* dlzka_ = nullptr;
};
