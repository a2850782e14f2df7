// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the editor's export and import share: the names they offer and the
// author the teacher typed last.

#include <QString>

// Whether the file is one to import (by its name: ".edusoft" or ".zip"),
// not a picture, when it is dropped onto the editor.
bool JeZdielanySubor(const QString& subor);

// A title made a name for a file or a folder on every system: the
// characters Windows does not take in a name and control characters become
// blanks, blanks in a row one, no dot or blank at the end; empty when
// nothing is left.
QString MenoZNazvu(const QString& nazov);

// `zaklad` when nothing is there, else the first of "zaklad 2", "zaklad 3" ... that is free.
QString VolnaCesta(const QString& zaklad, const QString& pripona = {});

// The author of the last export, offered in the next.
QString ZapamatanyAutor();
void ZapamatajAutora(const QString& autor);
