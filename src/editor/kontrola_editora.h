// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The content's rules (pravidla_obsahu.h) run on the unsaved content, each
// finding taken back to what it is about: a device's row and field, a kind,
// a piece kept as written, a picture, a whole file. The window shows each
// beside its place and in the list under the page.

#include "obsah_na_upravu.h"
#include "pravidla_obsahu.h"

#include <QFont>
#include <QString>

#include <optional>
#include <vector>

// What a finding is about.
enum class ECoho {
    Subor,           // a whole data file (Subor): too few devices, missing ...
    Zariadenie,      // a device of game 1 (Riadok its row)
    Druh,            // a kind (Riadok its row)
    Konektor,        // a connector of hra2.txt (Riadok its row)
    SkupinaHry2,     // a group of hra3.txt (Riadok: its index in Skupiny)
    ZariadenieHry2,  // a device of hra3.txt (Riadok: its index in Zaznamy)
    SurovyRiadok,    // a piece kept as written (Riadok: its index, SuroveRiadky)
    Obrazok,         // a picture loaded by its own name (Obrazok)
    PopisObrazka,    // a description of popisy.txt (Riadok: the picture number; the devices showing it)
    PopisKonektora,  // a connector's description (Riadok: the connector's number, 1 to 6)
};

// Which part of a device (or a kind, a connector) the finding is about.
enum class EPole {
    Cele,     // the record as a whole
    Meno,     // its name: blanks, set smaller or cut on its card
    Druh,     // its kind: a number no kind has
    Obrazok,  // its picture: missing, unreadable, not 128 x 128
    Popis,    // its description (popisy.txt)
};

struct TMiestoNalezu {
    ECoho Co = ECoho::Subor;
    ESubor Subor = ESubor::Obrazky;
    int Riadok = 0;
    EPole Pole = EPole::Cele;
    EObrazok Obrazok = EObrazok::Logo;
};

struct TNalezEditora {
    TNalez Nalez;         // the finding as the rules give it (line numbers of the file as it would be saved)
    TMiestoNalezu Miesto;
    QString Popis;        // what is wrong (PopisChyby), for beside its place
    QString Text;         // an error with its reason too (DovodChyby), for the list
};

struct TKontrolaEditora {
    TVysledokKontroly Vysledok;
    std::vector<TNalezEditora> Nalezy;  // in the order of Vysledok.Nalezy

    // Why the title picture or a game would not start, in the teacher's
    // words (the first error of each, TextChyby); none when it starts. The
    // question before saving content a game cannot start names these.
    std::optional<QString> PrecoNezacneLogo() const;
    std::optional<QString> PrecoNezacneHra1() const;
    std::optional<QString> PrecoNezacneHra2() const;
    // The findings about one place (a device row ...), for beside it.
    std::vector<const TNalezEditora*> Pri(ECoho co, int riadok) const;
};

// Runs the rules on `obsah` as NaHranie makes it, then finds each
// finding's place. `hraNaHranie`: NaHranie(obsah) when the caller has it.
TKontrolaEditora SkontrolujNaUpravu(const TObsahNaUpravu& obsah, const TObsah& naHranie,
                                    const QFont& pismoKariet = QFont());
