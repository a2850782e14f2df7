// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Everything of a content folder the editor edits, as one value that loses
// nothing: each data file as its records and the pieces the reader could not
// read, at their places, and every picture with the bytes of its file. It is
// built from a folder (NacitajNaUpravu) and turned back into the bytes of
// each file (ZapisSubor) and into the content the games play and the rules
// check (NaHranie). It knows no widget and no undo: TModelEditora edits it.

#include "chyba.h"
#include "datove_subory.h"
#include "model_obsahu.h"

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The data files: the four the games need, and the optional descriptions.
enum class ESubor {
    Obrazky,     // hra.txt: game 1's devices with their pictures
    Druhy,       // hra1.txt: game 1's kinds
    Konektory,   // hra2.txt: game 2's connectors
    Zariadenia,  // hra3.txt: game 2's devices in groups by connector
    Popisy,      // popisy.txt: what each device picture and connector looks like, in words
};
inline constexpr ESubor VsetkySubory[] = {ESubor::Obrazky, ESubor::Druhy, ESubor::Konektory, ESubor::Zariadenia,
                                          ESubor::Popisy};
inline constexpr std::size_t PocetSuborov = std::size(VsetkySubory);
const char* MenoSuboru(ESubor subor);  // "hra.txt" ...

// The pictures kept by their own names: the four the program loads, and
// the clean photo of the computer that game 2's page keeps beside pc.png to
// place its markers again (no game reads it; optional).
enum class EObrazok { Logo, Ok, Zle, Pc, PcFoto };
inline constexpr EObrazok VsetkyObrazky[] = {EObrazok::Logo, EObrazok::Ok, EObrazok::Zle, EObrazok::Pc,
                                             EObrazok::PcFoto};
const char* MenoObrazka(EObrazok obrazok);  // "logo.png" ... "pc-foto.png"
// The size of the example's picture, which a picture made in the editor gets.
QSize RozmerObrazka(EObrazok obrazok);

// A name as a data file holds it after its number (" Myš", with the blank
// that separates the two) and as the teacher sees and types it ("Myš"). Only
// the one separating blank goes; a name with no blank at all (a record
// "3 2" with no name) stays empty, and an empty typed name is written back
// with its blank.
std::string MenoNaZobrazenie(const std::string& nazovVSubore);
std::string MenoDoSuboru(const std::string& meno);

// A picture file: what it shows and the bytes it is saved as. A picture
// read from the folder keeps the bytes of its file, and a save never writes
// them again; a picture made in the editor holds its PNG.
struct TObrazok {
    QImage Obrazok;               // ready to draw; null when it could not be loaded
    std::optional<EChyba> Chyba;  // why not, as the loader told it
    QByteArray Bajty;             // the file's bytes; empty when there is no file
};

// A piece of a data file kept as written: a record that could not be read
// (Chyba tells why) or one past the most the file may hold. Written back
// byte for byte where it stands among the records.
struct TSurovyRiadok {
    std::string Text;  // may span lines; no line end after its last
    std::optional<EChyba> Chyba;
    int PovodnyRiadok = 0;  // the line it was read on, to tell the teacher; 0 for one typed in the editor
};

// A device of game 1 (a record of hra.txt).
struct TZariadenie {
    std::string Nazov;         // as the file holds it: MenoNaZobrazenie for the teacher
    std::int32_t Druh = 0;     // the number of its kind (TMeno::Cislo of hra1.txt)
    std::int32_t Obrazok = 0;  // its picture: TObsahNaUpravu::Obrazky, the file SuborObrazka(Obrazok)
    // The record's bytes as written, while it is as read: a number the
    // reader cut at 255 bytes, which the canonical form would read otherwise.
    // Emptied by any change.
    std::string Surovy;
    bool operator==(const TZariadenie&) const = default;
};

// A kind of hra1.txt or a connector of hra2.txt.
struct TMeno {
    std::int32_t Cislo = 0;
    std::string Nazov;  // as the file holds it, with its separating blank
    std::string Surovy;  // as TZariadenie::Surovy
    bool operator==(const TMeno&) const = default;
};

// One thing of a data file, in file order: a record, or a piece kept as written.
template <typename TZaznam>
struct TPolozka {
    std::optional<TZaznam> Zaznam;  // a record; none for a piece kept as written
    TSurovyRiadok Surovy;           // the piece, when there is no record
    bool JeZaznam() const { return Zaznam.has_value(); }
};

// A data file of records (hra.txt, hra1.txt, hra2.txt).
template <typename TZaznam>
struct TSuborZaznamov {
    std::vector<TPolozka<TZaznam>> Polozky;
    std::string Zvysok;  // the end of the file kept as it was (after a Ctrl-Z ...)
    TKoniecRiadku KoniecRiadku = TKoniecRiadku::Lf;
    bool KoniecRiadkuNaKonci = true;
    // The file could not be opened: missing (written when anything is
    // added), or there and unreadable (a folder, a Word document, too large),
    // which the editor never overwrites and keeps from being edited.
    std::optional<EChyba> ChybaOtvorenia;
};
using TSuborObrazkov = TSuborZaznamov<TZariadenie>;
using TSuborMien = TSuborZaznamov<TMeno>;

// hra3.txt as its reader keeps it, groups and all. Kept and written back
// whole; game 2's page edits it as a whole value (TModelEditora::NastavZariadeniaHry2).
struct TSuborSkupin {
    TNacitane<TZaznamZariadenia> Nacitane;
    std::optional<EChyba> ChybaOtvorenia;
};

// popisy.txt as its reader keeps it: the descriptions of the pictures, then
// those of the connectors (TZaznamPopisu::Cast), with the pieces kept as
// written (TSurovyKus::Skupina: their part). Edited a description at a time
// (TModelEditora::NastavPopisObrazka ...). A folder without the file has none
// and no fault; it is written once a description is added.
struct TSuborPopisov {
    TNacitane<TZaznamPopisu> Nacitane;
    std::optional<EChyba> ChybaOtvorenia;
};

struct TObsahNaUpravu {
    TSuborObrazkov Zariadenia;  // hra.txt
    TSuborMien Druhy;           // hra1.txt
    TSuborMien Konektory;       // hra2.txt
    TSuborSkupin Skupiny;       // hra3.txt
    TSuborPopisov Popisy;       // popisy.txt
    // The device pictures by number: each one hra.txt named when read, and
    // each one made in the editor since. One no record names any more is
    // neither written nor removed by keeping it here.
    std::map<std::int32_t, TObrazok> Obrazky;
    TObrazok Logo;
    TObrazok Ok;
    TObrazok Zle;
    TObrazok Pc;
    TObrazok PcFoto;  // none (empty) when the folder has no such photo
    // Where the connectors of pc.png are, 1 to 6, as placed on PcFoto in
    // this editing: no file holds them, so a folder opened has none.
    std::array<std::optional<QPointF>, PocetKonektorov> ZnackyPc{};
    // The number the next picture made in the editor gets: past every number
    // the folder's files, its hra.txt, its popisy.txt and this content use, so
    // a new picture never takes the file of one the saved hra.txt still names,
    // nor a description left of another.
    std::int32_t DalsieCisloObrazka = 1;

    TObrazok& Obrazok(EObrazok ktory);
    const TObrazok& Obrazok(EObrazok ktory) const;
};

// Reads the content folder `priecinok` through the content model's loaders
// (NacitajObsah) and the readers that keep every piece, with the bytes of
// each picture file. Never fails: what could not be read is in the value,
// with its fault.
TObsahNaUpravu NacitajNaUpravu(const QString& priecinok);

// A content's files in memory, by name ("hra.txt", "12.png"): what a shared
// file holds.
using TSuboryObsahu = std::map<std::string, QByteArray>;

// The same as NacitajNaUpravu of a folder holding exactly these files. A
// name that is not a plain file name (a path, "..") is left out.
TObsahNaUpravu NacitajNaUpravu(const TSuboryObsahu& subory);

// Every file a save of `obsah` into an empty folder writes: the data files
// as the writers write them (not one missing and still empty), every
// picture by its own name with its bytes, the device pictures the records
// name. TModelEditora::SuboryNaZdielanie gives the files not changed as
// the folder holds them, byte for byte.
TSuboryObsahu SuboryZObsahu(const TObsahNaUpravu& obsah);

// The bytes of the data file as the writers write it (the records in their
// canonical form, every piece kept as written at its place). The model
// refuses every name a file cannot hold, so this does not throw for content
// edited through TModelEditora.
std::string ZapisSubor(const TObsahNaUpravu& obsah, ESubor subor);

// The records as the file's reader would give them after a write, with the
// pieces kept as written at their places (TSurovyKus::Pred).
TNacitane<TZaznamObrazka> NaNacitane(const TSuborObrazkov& subor);
TNacitane<TZaznamMena> NaNacitane(const TSuborMien& subor);
// And back: the items of a file in file order.
TSuborObrazkov ZNacitanych(const TNacitane<TZaznamObrazka>& nacitane);
TSuborMien ZNacitanych(const TNacitane<TZaznamMena>& nacitane);

// Each data file as its reader reads it after a save: written and read
// back, so its faults and lines are those of the saved file. A file that
// could not be opened and has nothing added gives its fault of opening.
TNacitane<TZaznamObrazka> ObrazkyPoUlozeni(const TObsahNaUpravu& obsah);
TNacitane<TZaznamMena> DruhyPoUlozeni(const TObsahNaUpravu& obsah);
TNacitane<TZaznamMena> KonektoryPoUlozeni(const TObsahNaUpravu& obsah);
TNacitane<TZaznamZariadenia> ZariadeniaPoUlozeni(const TObsahNaUpravu& obsah);
TNacitane<TZaznamPopisu> PopisyPoUlozeni(const TObsahNaUpravu& obsah);

struct TPrecitaneSubory {
    TNacitane<TZaznamObrazka> Obrazky;
    TNacitane<TZaznamMena> Druhy;
    TNacitane<TZaznamMena> Konektory;
    TNacitane<TZaznamZariadenia> Zariadenia;
    TNacitane<TZaznamPopisu> Popisy;
};

// The content as the games would read it from a folder saved now: the data
// files as above, the pictures as they are in memory. For the rules and for
// trying the games on unsaved content. `subory`: the four files read back,
// when the caller keeps them (the model reads again only what changed).
TObsah NaHranie(const TObsahNaUpravu& obsah);
TObsah NaHranie(const TObsahNaUpravu& obsah, TPrecitaneSubory subory);
