// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Saving a content folder so that it plays at every instant: a crash, a
// killed editor or a power cut at any moment leaves the old content or the
// new, and the next open puts a folder caught between the two back to the
// old one exactly.
//
// A save writes only the files whose bytes change, each through QSaveFile
// (a temporary file renamed into place, so a file is always whole), in this
// order:
//   1. the backup, in a folder of the user's outside the content folder: a
//      copy of every file about to be replaced, then a journal (zaloha.txt)
//      naming them and the files the save adds. Nothing in the content
//      folder has changed yet; from the journal on, the next open knows a
//      save was under way;
//   2. new device pictures, under numbers no file and no record uses: the
//      old hra.txt names none of them, so the old content plays as before;
//   3. the pictures loaded by their own names, then hra1.txt before hra.txt
//      and hra2.txt before hra3.txt (the file whose records the other refers
//      to first), popisy.txt last (it describes pictures and connectors; one
//      it describes that is not there is only a warning). Each file is whole at every instant, every picture the new
//      hra.txt names is already there and every one the old hra.txt names is
//      still there, and each game reads each of its files on its own: at any
//      instant the folder is old files and new ones, and plays whenever the
//      old content and the new one both do;
//   4. the journal marked done: the new content is all there;
//   5. the pictures the old hra.txt named and the new one does not (the
//      teacher's other files are never touched);
//   6. the backup removed, its journal last.
// Opening a folder (DokonciPrerusene) finds a journal left by a save that
// stopped: before step 4 it copies the old files back and removes the files
// the save added, so the folder is exactly the old content; after it, it
// finishes steps 5 and 6, so the folder is exactly the new one. Either way
// it removes the temporary file of a write the save was killed in (the
// journal names the files written; a file of that look the folder held
// before the save began is the teacher's and stays). A save that
// fails (a folder that cannot be written, a full disk, a removed USB stick)
// puts the folder back the same way at once; if even that fails, the
// journal stays for the next open.

#include "chyba_editora.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>

// The steps, for the tests' seam.
enum class EKrokUlozenia {
    Zaloha,        // step 1, one file copied
    Dennik,        // step 1, the journal
    NovyObrazok,   // step 2, one picture
    Subor,         // step 3, one file
    Hotovo,        // step 4
    Odstranenie,   // step 5, one picture
    KoniecZalohy,  // step 6
};

// Called before each write of a save with the step and the file's name. A
// test returns false to make that write fail as a full disk would (a
// removal or the backup's removal is then left out), or ends the process
// there as a crash would.
using TSledovanieUlozenia = std::function<bool(EKrokUlozenia krok, const QString& subor)>;

struct TVysledokUlozenia {
    bool Ulozene = false;
    std::optional<TChybaEditora> Chyba;  // why not; the folder is as before
    QStringList Zapisane;    // the files written, in order
    QStringList Odstranene;  // the pictures removed
};

// What the folder should hold after a save: every file whose bytes change,
// by name, and the pictures to remove.
struct TPlanUlozenia {
    std::map<QString, QByteArray> NoveObrazky;  // step 2 ("13.png")
    std::map<QString, QByteArray> Subory;       // step 3 (data files, logo.png ...)
    QStringList Odstranit;                      // step 5
};

// Carries out `plan` in `priecinok` as told above.
TVysledokUlozenia UlozPlan(const QString& priecinok, const TPlanUlozenia& plan,
                           const TSledovanieUlozenia& sledovanie = {});

// Finishes or undoes a save of `priecinok` that stopped part way (see
// above). Whether one was found; a fault when its backup could not be put
// back (the backup is then kept, and named in the fault).
struct TPrerusene {
    bool Najdene = false;
    bool Vratene = false;  // put back to the old content (else finished to the new)
    std::optional<TChybaEditora> Chyba;
};
TPrerusene DokonciPrerusene(const QString& priecinok);

// The folder of the user's that holds the backups, the recoveries and the
// locks of content folders, never inside one: AppLocalDataLocation.
QString PriecinokEditora();
// The name under which a content folder's things are kept there: a hash of
// its canonical path.
QString KlucPriecinka(const QString& priecinok);
