// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// What kind of fault a content fault is; below the faults, the kinds of the
// content checker's warnings, which are told the same way. Each kind has an
// English text in two parts, a short reason ("Invalid input"; none for a
// warning) and what is wrong; the values of the fault fill its %1, %2 ...
// and %n (only ever in what is wrong). The comment names the values.
enum class TDruhChyby {
    SuborChyba,          // a data file is missing
    SuborJePriecinok,    // a folder stands in place of a data file
    SuborNecitatelny,    // the system's reason (Dovod) tells why
    SuborNieJeObycajny,  // a named pipe, a device ...
    SuborPrilisVelky,    // %1 its size in bytes, %2 the limit
    SuborRastie,         // it grew past the limit while read; %1 the limit
    // A data file that is missing, beside the file the teacher meant (%1
    // the file there, %2 the data file): named in other capital letters,
    // with its extension twice, or a word processor's document.
    SuborInePismena,
    SuborDvojitaPripona,
    SuborInaPripona,
    SuborJeDokument,     // a Word (or other Office) document, not plain text
    SuborJeArchiv,       // a zip archive, not plain text
    NieJeCislo,          // %1 the token
    NieJeCisloBom,       // %1 the token, which begins with a byte-order mark
    DlheMeno,            // %1 the length of the name in bytes, %2 the limit
    NieJeUtf8,
    PrilisVelaZaznamov,  // %n the most records the file may hold
    ZaznamNavyse,        // %n the records the file must hold exactly
    MaloObrazkov,        // %n the devices "hra.txt" must hold at least, %1 those it holds
    ZlyPocetKonektorov,  // %n the connectors "hra2.txt" must hold, %1 those it holds
    MaloZariadeni,       // %n the different names "hra3.txt" must hold, %1 those it holds
    ObrazokChyba,        // %1 the picture
    ObrazokNieJeSubor,   // %1 the picture
    ObrazokNieJePng,     // %1 the picture, of no format told apart
    ObrazokNecitatelny,  // %1 the picture
    ObrazokPrilisVelky,  // %1 the picture, %2 x %3 its size, %4 the limit of a side
    ObrazkyPrilisVelke,  // %1 the picture, %2 the memory of all pictures in MiB, %3 the side of a device picture
    // A picture that is missing, beside the file the teacher meant (%1 the
    // picture, %2 the file there): named in other capital letters, with its
    // extension twice, or with the extension of another picture format.
    ObrazokInePismena,
    ObrazokDvojitaPripona,
    ObrazokInaPripona,
    ObrazokInyFormat,  // %1 the picture, %2 the format its bytes show ("JPEG")

    // The content checker's warnings: the games start, but a pupil would
    // meet something odd.
    ObrazokNieJe128,        // %1 the device picture, %2 x %3 its size, %4 the side of its place
    VacsiAkoPlocha,         // %1 x %2 the picture's size, %3 x %4 the drawing surface's
    LenCisloObrazka,        // %1 the picture number, %2 the line the rest of its record is read from
    NazovBezMena,           // a device of "hra.txt" with a blank name
    DruhBezMena,            // a kind with a blank name
    KonektorBezMena,        // a connector with a blank name
    ZariadenieBezMena,      // a device of "hra3.txt" with a name of blanks
    PrazdnyRiadok,          // an empty line of "hra3.txt", read as a device
    PrazdneRiadkyNaKonci,   // %n the empty lines that end "hra3.txt", each read as a device
    DruhyMimoPlochy,        // %n the kind cards that fit on the drawing surface
    ZiadneDruhy,            // "hra1.txt" holds no kind
    DruhNieJe,              // %1 the kind number, %2 the file of kinds
    KonektorInePoradie,     // %1 the number written, %2 the connector's place, %3 the picture of the computer
    KonektorMimo,           // %1 the group's connector number, %2 the most, %3 the file of connectors
    KonektorRovnakeMeno,    // %1 the name, %2 the connector of the same name before it
    MenoZmensene,           // %1 the name, set smaller on its card
    MenoSkratene,           // %1 the name, %2 the name as its card shows it, cut
    OtazkaSkratena,         // %1 the connector's name, %2 game 2's question about it as the window shows it, cut
    MenoTabulator,          // %1 the name, which holds a tab
    MenoDveMedzery,         // %1 the name, which holds two blanks in a row
    MenoMedzeraNaZaciatku,  // %1 the name, which begins with a blank
    MenoMedzeraNaKonci,     // %1 the name, which ends with a blank
    MenoZvlastnaMedzera,    // %1 the name, which holds a blank other than the plain one (a no-break space)
    MenoNeviditelneZnaky,   // %1 the name, which holds characters that cannot be seen
    // Of "popisy.txt": a pupil who cannot see the pictures would hear
    // something odd, or nothing.
    PopisMenujeOdpoved,     // %1 the description, %2 the name it holds: the answer the pupil is to find
    PopisBezObrazka,        // %1 the picture number, %2 the file of devices
    PopisKonektoraMimo,     // %1 the connector number, %2 the most
    ObrazokPopisanyZnova,   // %1 the picture number, %2 the line of its first description
    KonektorPopisanyZnova,  // %1 the connector number, %2 the line of its first description
    PopisDlhy,              // %1 the description, %2 its length in characters, %3 the most
    PopisPrazdny,           // %1 the number, which no description follows
    PopisNeviditelneZnaky,  // %1 the description, which holds characters that cannot be seen
    NepopisaneObrazky,      // %n the pictures without a description, %1 their numbers, %2 the file of devices
    NepopisaneKonektory,    // %n the connectors without a description, %1 their numbers

    // Faults of finding the content folder, told as the window opens.
    ObsahNenajdeny,      // %1 the working folder, %2 the installed content
    PriecinokNenajdeny,  // %1 the folder named on the command line
    PriecinokNedostupny, // %1 the folder to play
    // A writer refuses what the file cannot hold; the line is where it would
    // be written.
    MenoSKoncomRiadku,   // %1 the name, which holds a CR or LF
    MenoSCtrlZ,          // %1 the name, which holds a Ctrl-Z
    MenoBezMedzery,      // %1 the name, which begins with no blank after its number
    MenoBodkociarka,     // a device named ";"
    PrazdneMenoNaKonci,  // the last device of "hra3.txt" has an empty name, and no line end follows it
    SurovyRiadokInde,    // %1 the line it was read on: kept as written, it would now read otherwise
    ZvysokInde,          // the part of the file left unread would now be read

    // Faults of a shared content file (one zip archive), found before anything
    // of it is written; the file is its Subor. The archive as a whole:
    ZipNieJeZip,         // not a zip archive at all
    ZipPoskodeny,        // a zip archive whose list of entries cannot be read (cut short, damaged)
    ZipPrilisVelky,      // %1 its size in bytes, %2 the limit
    ZipVelaPoloziek,     // %1 the entries it holds, %n the most it may hold
    ZipBezObsahu,        // no file of a content in it
    // One entry, %1 its name as the archive holds it:
    ZipSifrovany,        // protected by a password
    ZipAbsolutnaCesta,   // a path from the root of a disk
    ZipNadradenyPriecinok,  // a ".." in its path
    ZipDivnaCesta,       // an empty part or "." in its path
    ZipOdkaz,            // a symbolic link (or a Windows reparse point)
    ZipNieObycajny,      // a device, a named pipe ...
    ZipVnorenyPriecinok, // in a folder within a folder
    ZipNeznamaMetoda,    // %2 the number of its compression method
    ZipNeznamySubor,     // not a file of a content
    ZipDvaPriecinky,     // %2 an entry in another place (the top, another folder)
    ZipDvojity,          // %2 the entry of the same name but for capital letters
    ZipPolozkaPrilisVelka,  // %2 its size in bytes, %3 the limit
    ZipObsahPrilisVelky, // the entries up to this one: %2 their size in bytes, %3 the limit
    ZipBomba,            // %2 how many times it grows when unpacked, %3 the limit
    ZipNesedi,           // it unpacks to other data than its size or checksum declare
    ZipObrazokNecitatelny,  // not a readable PNG picture
    ZipObrazokPrilisVelky,  // %2 x %3 its size, %4 the limit of a side
    ZipObrazkyPrilisVelke,  // %2 the memory all pictures may take, in MiB
    ZipPopisChybny,      // the description (manifest) cannot be read
    ZipNovsiFormat,      // %2 the format of the description, %3 the version of the program that wrote it
    // Unpacking into a folder, %1 the folder:
    ZipPriecinokExistuje,   // a folder that exists and is not empty
    ZipNedaSaZapisat,       // %2 the file; the system's reason (Dovod) tells why
};

// Every failure to load the program's content (data files and pictures),
// and every warning of the content checker. It carries its kind, the file and line to look at and its values, so that
// the teacher can be told about it in the program's language (TextChyby, on
// the Qt side). what() gives the same in English: the reason, a line break,
// then "hra.txt, line 3: " and what is wrong.
class EChyba : public std::runtime_error {
public:
    // `dovod`: the system's or the decoder's own words for the reason, which
    // then take the place of the kind's.
    explicit EChyba(TDruhChyby druh, std::string subor = {}, int riadok = 0, std::vector<std::string> hodnoty = {},
                    int pocet = -1, std::string dovod = {});

    TDruhChyby Druh() const { return druh_; }
    const std::string& Subor() const { return subor_; }  // empty when the fault has no file
    int Riadok() const { return riadok_; }               // 0 when the fault has no line
    const std::vector<std::string>& Hodnoty() const { return hodnoty_; }
    int Pocet() const { return pocet_; }  // %n of what is wrong, -1 when the kind's text has none
    const std::string& Dovod() const { return dovod_; }

    // The English texts of the kind, with their placeholders: the reason,
    // and what is wrong. A picture named on a line of a data file is told
    // with its name, one loaded by its own name without.
    const char* SablonaDovodu() const;
    const char* SablonaPopisu() const;

    // The same filled in (English): "Invalid input", "\"3x\" is not a number",
    // "hra.txt, line 3: \"3x\" is not a number".
    std::string Sprava() const;
    std::string Podrobnost() const;
    std::string Miesto() const;

private:
    TDruhChyby druh_;
    std::string subor_;
    int riadok_;
    std::vector<std::string> hodnoty_;
    int pocet_;
    std::string dovod_;
};

// Whether the kind is one of the content checker's warnings, which stop
// nothing and so have no reason to give.
bool JeVarovanie(TDruhChyby druh);

// Fills %1 ... %9 of `sablona` with `hodnoty` and %n with `pocet`, in one
// pass: a value that holds "%2" itself stays as it is.
std::string VyplnSablonu(const std::string& sablona, const std::vector<std::string>& hodnoty, int pocet = -1);
