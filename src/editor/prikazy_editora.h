// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The editor's undo commands. Each holds the value before and after what it
// changed (an item of a file, a picture, a whole file) and puts one or the
// other back: redo and undo are the same step in two directions. A change
// made of several (a kind deleted and its devices given another) is a
// command with the parts as its children, undone in one step.

#include "model_editora.h"
#include "stav_modelu.h"

#include <QUndoCommand>

#include <optional>

class TPrikazEditora : public QUndoCommand {
public:
    TPrikazEditora(TModelEditora& model, const QString& text, QUndoCommand* rodic = nullptr);
    void redo() override;
    void undo() override;

protected:
    // Puts the value after (dopredu) or before in place.
    virtual void Pouzi(bool dopredu) = 0;
    TModelEditora::TStav& Stav() const;

private:
    TModelEditora& model_;
    bool vrchny_;  // not a part of another: tells the window once it is all done
};

// Several changes as one step: its children.
class TPrikazSkupiny : public TPrikazEditora {
public:
    using TPrikazEditora::TPrikazEditora;

protected:
    void Pouzi(bool) override {}
};

// An item of hra.txt, hra1.txt or hra2.txt added (no value before), removed
// (none after) or changed. Renames typed one after another merge into one
// step: they carry the same `pisanie`.
template <typename TZaznam>
class TPrikazPolozky : public TPrikazEditora {
public:
    TPrikazPolozky(TModelEditora& model, const QString& text, ESubor subor, std::size_t index,
                   std::optional<TPolozka<TZaznam>> pred, std::optional<TPolozka<TZaznam>> po,
                   std::optional<int> pisanie = std::nullopt, QUndoCommand* rodic = nullptr);
    int id() const override;
    bool mergeWith(const QUndoCommand* dalsi) override;

protected:
    void Pouzi(bool dopredu) override;

private:
    ESubor subor_;
    std::size_t index_;
    std::optional<TPolozka<TZaznam>> pred_;
    std::optional<TPolozka<TZaznam>> po_;
    std::optional<int> pisanie_;
};

// An item moved from index `z` to index `na` of its file.
template <typename TZaznam>
class TPrikazPresunu : public TPrikazEditora {
public:
    TPrikazPresunu(TModelEditora& model, const QString& text, ESubor subor, std::size_t z, std::size_t na);

protected:
    void Pouzi(bool dopredu) override;

private:
    ESubor subor_;
    std::size_t z_;
    std::size_t na_;
};

// A picture loaded by its own name replaced.
class TPrikazObrazka : public TPrikazEditora {
public:
    TPrikazObrazka(TModelEditora& model, const QString& text, EObrazok ktory, TObrazok pred, TObrazok po);

protected:
    void Pouzi(bool dopredu) override;

private:
    EObrazok ktory_;
    TObrazok pred_;
    TObrazok po_;
};

// A device picture made in the editor, under its fresh number (the device
// is changed to it by a sibling command).
class TPrikazObrazkaZariadenia : public TPrikazEditora {
public:
    TPrikazObrazkaZariadenia(TModelEditora& model, std::int32_t cislo, TObrazok obrazok, QUndoCommand* rodic);

protected:
    void Pouzi(bool dopredu) override;

private:
    std::int32_t cislo_;
    TObrazok obrazok_;
};

// A whole value changed: the end of a file kept as written, game 2's files,
// the whole content (a recovery restored). `Nastav` puts a value in place.
template <typename THodnota>
class TPrikazHodnoty : public TPrikazEditora {
public:
    using TNastav = void (TModelEditora::TStav::*)(const THodnota&);
    TPrikazHodnoty(TModelEditora& model, const QString& text, TNastav nastav, THodnota pred, THodnota po)
        : TPrikazEditora(model, text), nastav_(nastav), pred_(std::move(pred)), po_(std::move(po))
    {
    }

protected:
    void Pouzi(bool dopredu) override { (Stav().*nastav_)(dopredu ? po_ : pred_); }

private:
    TNastav nastav_;
    THodnota pred_;
    THodnota po_;
};

// popisy.txt changed; descriptions of one thing typed one after another
// merge into one step (the same `pisanie` and the same `kluc`).
class TPrikazPopisov : public TPrikazEditora {
public:
    TPrikazPopisov(TModelEditora& model, const QString& text, TSuborPopisov pred, TSuborPopisov po,
                   std::optional<std::pair<int, std::int32_t>> kluc = std::nullopt, int pisanie = 0,
                   QUndoCommand* rodic = nullptr);
    int id() const override;
    bool mergeWith(const QUndoCommand* dalsi) override;

protected:
    void Pouzi(bool dopredu) override;

private:
    TSuborPopisov pred_;
    TSuborPopisov po_;
    std::optional<std::pair<int, std::int32_t>> kluc_;  // the part and the number typed into
    int pisanie_;
};

// The end of a file kept as written.
class TPrikazZvysku : public TPrikazEditora {
public:
    TPrikazZvysku(TModelEditora& model, const QString& text, ESubor subor, std::string pred, std::string po);

protected:
    void Pouzi(bool dopredu) override;

private:
    ESubor subor_;
    std::string pred_;
    std::string po_;
};
