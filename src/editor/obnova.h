// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Unsaved work kept outside the content folder, so that an editor killed
// or a computer switched off loses at most the last few seconds: the whole
// editable content of one folder in one file of the user's
// (PriecinokEditora()/obnova/), written through QSaveFile. Pictures read
// from the folder and not changed are kept by their number only; new ones
// with their PNG bytes.

#include "chyba_editora.h"
#include "obsah_na_upravu.h"

#include <QDateTime>
#include <QString>

#include <optional>

struct TObnova {
    TObsahNaUpravu Obsah;
    QDateTime Cas;  // when it was written
};

// Writes the unsaved content `obsah` of the folder `priecinok`; a picture
// whose bytes are those of `ulozene` (the content as the folder holds it)
// is kept by its name alone. Whether it was written.
bool ZapisObnovu(const QString& priecinok, const TObsahNaUpravu& obsah, const TObsahNaUpravu& ulozene);
// When the recovery of `priecinok` was written; none when there is none.
std::optional<QDateTime> NajdiObnovu(const QString& priecinok);
// Reads it back; the pictures kept by number are read from the folder.
std::optional<TObnova> NacitajObnovu(const QString& priecinok, std::optional<TChybaEditora>* chyba = nullptr);
void ZahodObnovu(const QString& priecinok);
// The file of the recovery of `priecinok`.
QString SuborObnovy(const QString& priecinok);
