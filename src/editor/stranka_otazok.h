// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "kontrola_editora.h"
#include "model_obsahu.h"
#include "text_v_priestore.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class TModelEditora;
class TRadioGroup;

// One question game 2 can ask, as its window shows it.
struct TOtazkaNaNahlad {
    int Konektor = 0;         // the connector it asks about: its index among the connectors, from 0
    QString Nazov;            // the connector's name as the teacher sees it
    QString Text;             // the question as the game asks it, whole
    TTextVPriestore Ulozena;  // as the window sets it at 990 x 605
    bool ZmestiSa = true;     // a pupil reads it whole
};

// Every question game 2 can ask with `hra`, one for each connector it asks
// about, set as its window sets them in the window's font `pismoOkna`.
std::vector<TOtazkaNaNahlad> OtazkyHry2(const TObsahHry2& hra, const QFont& pismoOkna);

// The band of game 2's window where a question and its answers stand,
// drawn as a pupil sees it at 990 x 605: the question in its label as the
// window sets it, the six answers in the game's radio group, over the
// computer's picture and the surface. Shown, never used: it takes no keys
// and no clicks.
class TObrazOtazky : public QWidget {
    Q_OBJECT
public:
    explicit TObrazOtazky(QWidget* rodic = nullptr);

    void Nastav(const TOtazkaNaNahlad& otazka, const QImage& pc);
    QSize sizeHint() const override;
    QLabel& Otazka() const { return *otazka_; }
    TRadioGroup& Volby() const { return *volby_; }
    // The part of the window shown, in the window's coordinates at 990 x 605.
    static QRect Vyrez();

protected:
    void paintEvent(QPaintEvent* udalost) override;

private:
    QLabel* otazka_ = nullptr;
    TRadioGroup* volby_ = nullptr;
    QImage pc_;
};

// The page "Otázky 2. hry": every question game 2 can ask with the content
// as it is now, saved or not, each as the pupil will see it, and marked
// when it does not fit; a question chosen here is the one "Vyskúšať hru 2"
// plays.
class TStrankaOtazok : public QWidget {
    Q_OBJECT
public:
    explicit TStrankaOtazok(TModelEditora& model, QWidget* rodic = nullptr);

    // After every check: the questions follow the content, at once while
    // the page shows, else as it shows next.
    void NastavKontrolu(std::shared_ptr<const TKontrolaEditora> kontrola);
    // The questions as shown now (brought up to date first).
    const std::vector<TOtazkaNaNahlad>& Otazky();
    QListWidget& Zoznam() const { return *zoznam_; }
    TObrazOtazky& Obraz(int i) const;
    // The connector of the question the cursor is on; -1 for none.
    int AktualnaOtazka() const;
    // Puts the cursor on the question about connector `konektor` (index).
    void ChodNa(int konektor);

signals:
    // "Vyskúšať túto otázku", Enter or a double click on a question.
    void Vyskusaj(int konektor);

protected:
    void showEvent(QShowEvent* udalost) override;

private:
    void Obnov();
    void Zvyrazni();

    TModelEditora& model_;
    QLabel* nezacne_ = nullptr;  // why game 2 would not start
    QLabel* suhrn_ = nullptr;
    QListWidget* zoznam_ = nullptr;
    QPushButton* vyskusat_ = nullptr;
    std::vector<TOtazkaNaNahlad> otazky_;
    std::vector<TObrazOtazky*> obrazy_;
    qint64 pcKluc_ = -1;
    bool zastarane_ = true;
};
