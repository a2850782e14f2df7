// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Unpacking checked content into a folder of its own.
//
// The editor unpacks through its own safe save (a backup, a recovery file):
// it takes the files of TZdielanyObsah::Subory. This plain form is for what
// has no editor: playing a shared file (a temporary folder), a script.

#include "zdielany_obsah.h"

#include <QString>

// Writes `subory` into the folder `priecinok`, which must not exist yet or
// be empty: nothing already there is ever written over. Each file is written
// whole or not at all (QSaveFile); when one fails, those written before it
// are removed again, and the folder too if it was made here. Throws EChyba:
// ZipPriecinokExistuje for a folder that holds anything (or a file of that
// name), ZipNedaSaZapisat with the system's reason for a file or the folder
// that cannot be written.
void RozbalDoPriecinka(const TSuboryObsahu& subory, const QString& priecinok);
