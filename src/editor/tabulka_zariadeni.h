// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>

#include <cstdint>
#include <memory>
#include <vector>

class TModelEditora;
struct TKontrolaEditora;
struct TNalezEditora;

// Game 1's devices as the rows of a table: the picture, the name, the kind,
// what the check found and the description of the picture read to a blind
// pupil, read from the editor's model and edited through it (each edit one
// step to undo). It follows the model's signals row by row.
class TTabulkaZariadeni : public QAbstractTableModel {
    Q_OBJECT
public:
    // The description is the last column of the model and is shown right
    // after the picture (the view moves it there).
    enum EStlpec { StlpecObrazok, StlpecNazov, StlpecDruh, StlpecKontrola, StlpecPopis, PocetStlpcov };
    // The text a card shows, as the data file holds it (the name with the
    // blank after its number): the cards' delegate draws it.
    static constexpr int RolaTextuKarty = Qt::UserRole + 1;
    // The kind's number, for the kind's editor.
    static constexpr int RolaCislaDruhu = Qt::UserRole + 2;

    explicit TTabulkaZariadeni(TModelEditora& model, QObject* rodic = nullptr);
    ~TTabulkaZariadeni() override;

    // What the last check found; the rows show it beside their fields.
    void NastavKontrolu(std::shared_ptr<const TKontrolaEditora> kontrola);

    int rowCount(const QModelIndex& rodic = {}) const override;
    int columnCount(const QModelIndex& rodic = {}) const override;
    QVariant data(const QModelIndex& index, int rola = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& hodnota, int rola = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int sekcia, Qt::Orientation smer, int rola = Qt::DisplayRole) const override;

    // The picture shown for a device without one.
    static QIcon BezObrazka();
    // The first row showing picture `cislo`; -1 for none.
    int RiadokObrazka(std::int32_t cislo) const;
    // The first row whose picture has no description; -1 for none.
    int RiadokBezPopisu() const;

signals:
    // An edit the model refused, in the teacher's words.
    void Odmietnute(const QString& preco);

private:
    void Obnov();
    QString Meno(int riadok) const;
    QString MenoDruhu(int riadok) const;
    QIcon Nahlad(int riadok) const;
    // The findings of a row about one field (all of them for Kontrola).
    std::vector<const TNalezEditora*> Nalezy(int riadok, int stlpec) const;

    TModelEditora& model_;
    // The rows the views know of: it follows the model's signals, each
    // change told to the views as it happens.
    int pocet_ = 0;
    std::shared_ptr<const TKontrolaEditora> kontrola_;
    // The last check's findings by row, moved with the rows until the next.
    std::vector<std::vector<const TNalezEditora*>> nalezy_;
    mutable QHash<qint64, QIcon> nahlady_;
    mutable QIcon bezObrazka_;
};
