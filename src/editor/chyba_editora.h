// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Why the editor could not do what the teacher asked of a folder or a
// picture: open, save, lock, import. A content fault of the data files is an
// EChyba (text_chyby.h); these are faults of the editor's own work, typed so
// that the window can choose what to offer ("Uložiť ako…" when a folder
// cannot be written) and told in the teacher's words by Text().

#include <QString>
#include <QStringList>

enum class EChybaEditora {
    // Opening
    PriecinokNeexistuje,   // %1 the folder
    NieJePriecinok,        // %1 the path, a file
    PriecinokNedostupny,   // %1 the folder, which cannot be entered
    OtvorenyInde,          // %1 the folder, %2 the program and computer that hold it
    // Saving
    InstalovanyObsah,      // %1 the folder: the example content installed with the program is never written
    PriecinokLenNaCitanie, // %1 the folder, %2 the file that could not be written
    DiskPlny,              // %1 the folder, %2 the file
    PriecinokZmizol,       // %1 the folder (a USB stick removed)
    ZapisZlyhal,           // %1 the folder, %2 the file, Dovod the system's words
    SuborNecitatelny,      // %1 the file of the folder that exists but could not be read; the editor does not overwrite it
    CielNieJePrazdny,      // %1 the folder chosen for a new content or "Uložiť ako…", which holds files
    // A save that stopped part way could not be undone from its backup
    ZalohaNeobnovena,      // %1 the folder, %2 the backup folder kept
    // Picture import
    ObrazokNeznamyFormat,  // %1 the file (or empty for pasted data): not PNG, JPEG, GIF or BMP
    ObrazokNecitatelny,    // %1 the file
    ObrazokPrilisVelky,    // %1 the file, %2 x %3 its size, %4 the most pixels allowed (in megapixels)
    ObrazokPrazdny,        // %1 the file: no picture in it (0 x 0, empty clipboard)
    // Recovery
    ObnovaNecitatelna,     // %1 the recovery file, damaged or of another version
};

struct TChybaEditora {
    EChybaEditora Druh;
    QStringList Hodnoty;  // fills %1, %2 ... of the kind's text
    QString Dovod;        // the system's own words, when it gave any

    // The teacher's words, in the language the program speaks; with the
    // system's words on a line of their own.
    QString Text() const;
    // Whether "Uložiť ako…" into another folder may help.
    bool PomozeInyPriecinok() const;
};
