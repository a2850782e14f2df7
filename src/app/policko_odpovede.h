// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>
#include <QString>

// An answer box of game 2, as a screen reader needs it.
//
// Its accessible description says the answer in it and, after "Potvrď",
// whether it is right ("3, nesprávne"): Orca 43 does not read the text of a
// Qt 6.4 box (Qt tells it the text has no attribute runs, and Orca then
// finds no text to speak). The description follows the box when the focus
// leaves it and at "Potvrď", so that it is not changed under the focus.
//
// Reached with Tab it selects its text, as any box does, so that typing
// replaces the answer; but only after a screen reader has been told of the
// focus. Qt tells of the selection first, and Orca then takes the box for
// focused already and does not read it.
class TPolickoOdpovede : public QLineEdit {
    Q_OBJECT
public:
    explicit TPolickoOdpovede(QWidget* rodic = nullptr);

    // What "Potvrď" found of the answer in it, in words.
    void NastavZnacku(const QString& znacka);
    // A new round: no mark, and an empty answer, which the box is about to
    // get.
    void NovaOdpoved();

protected:
    void focusInEvent(QFocusEvent* udalost) override;
    void focusOutEvent(QFocusEvent* udalost) override;

private:
    void NastavPopis(const QString& odpoved);

    QString znacka_;
};
