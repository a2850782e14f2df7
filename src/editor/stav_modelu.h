// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The inside of TModelEditora, shared by the model and its undo commands
// (prikazy_editora.cpp): the content and the few ways it changes. Each way
// changes the content and tells the window; the commands only choose which
// and keep the value before and after.

#include "model_editora.h"
#include "zamok_priecinka.h"

#include <QTimer>
#include <QUndoStack>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// What the parts of the model share.
QString& InstalovanyPriecinok();  // canonical; empty when not set
std::size_t CisloSuboru(ESubor subor);
// A folder as the editor knows it: absolute and canonical, so that one
// folder reached by two paths is one folder (its lock, its recovery).
QString KanonickyPriecinok(const QString& priecinok);
// A picture from its PNG bytes, as the games' loader would give it.
TObrazok ObrazokZPng(const QByteArray& png);
// The example content's file, built into the program.
QByteArray BajtyPrikladu(const char* meno);
// A data file's bytes in the folder; none when it is not a file that can be read.
std::optional<QByteArray> BajtyVPriecinku(const QString& priecinok, const char* meno);
std::optional<EChyba> ChybaOtvoreniaSuboru(const TObsahNaUpravu& obsah, ESubor subor);

struct TModelEditora::TStav {
    explicit TStav(TModelEditora& model) : q(model) {}

    TModelEditora& q;
    QString priecinok;  // canonical; empty when none is open
    TObsahNaUpravu obsah;
    // The content as the folder holds it (when opened, when last saved), and
    // the bytes of its data files as they are there: what a save compares
    // with, and what "Uložiť ako…" copies of a file not changed.
    TObsahNaUpravu ulozene;
    std::array<std::optional<QByteArray>, PocetSuborov> bajtyVPriecinku;
    QUndoStack zasobnik;
    std::unique_ptr<TZamokPriecinka> zamok;

    QTimer casovacObnovy;
    // A recovery was found when the folder was opened and the teacher has
    // not chosen yet: it is not written over until she does.
    bool obnovaCaka = false;

    // Typing: renames of one thing merge while this stays the same.
    int pisanie = 0;
    TSledovanieUlozenia sledovanie;

    // Each data file's version, raised by every change to it, and the file
    // read back for the check at the version it was read at.
    std::array<std::uint64_t, PocetSuborov> verzia{};
    mutable std::array<std::uint64_t, PocetSuborov> precitanaVerzia{};
    mutable std::array<bool, PocetSuborov> precitany{};
    mutable TPrecitaneSubory precitane;

    // The row of each record: its index among the items of its file.
    // Rebuilt after an item is added, removed or moved.
    mutable std::array<std::vector<std::size_t>, 3> riadky;
    mutable std::array<bool, 3> riadkyPlatne{};

    // ---- Reading ----
    template <typename TZaznam>
    TSuborZaznamov<TZaznam>& Subor(ESubor subor);
    const std::vector<std::size_t>& Riadky(ESubor subor) const;
    // The item of a row; the row of a record's item (the number of rows
    // before it, for an item that is not a record).
    std::size_t Polozka(ESubor subor, int riadok) const;
    int RiadokPolozky(ESubor subor, std::size_t polozka) const;
    std::size_t PocetPoloziek(ESubor subor) const;

    // ---- The ways the content changes (each tells the window) ----
    template <typename TZaznam>
    void Vloz(ESubor subor, std::size_t i, const TPolozka<TZaznam>& polozka);
    template <typename TZaznam>
    void Odstran(ESubor subor, std::size_t i);
    template <typename TZaznam>
    void Nahrad(ESubor subor, std::size_t i, const TPolozka<TZaznam>& polozka);
    template <typename TZaznam>
    void Presun(ESubor subor, std::size_t z, std::size_t na);
    void NastavObrazok(EObrazok ktory, const TObrazok& obrazok);
    void NastavObrazokZariadenia(std::int32_t cislo, const std::optional<TObrazok>& obrazok);
    void NastavZvysok(ESubor subor, const std::string& zvysok);
    void NastavKonektory(const TSuborMien& konektory);
    void NastavSkupiny(const TSuborSkupin& skupiny);
    void NastavPopisy(const TSuborPopisov& popisy);
    void NastavVsetko(const TObsahNaUpravu& obsah);

    // After each change of a file's items.
    void Zmeneny(ESubor subor);
    void Oznam(ESubor subor, bool surove);
    // Once after each whole change (a command and its parts).
    void PoZmene();
};
