// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One editor to a content folder. The lock is a QLockFile of the user's
// (PriecinokEditora()/zamky/), named by the folder's canonical path, never
// inside the content folder: a folder that cannot be written is locked as
// well, and the lock never ends up in the content a teacher copies or
// shares. A lock left by an editor that was killed is taken over.

#include <QString>

#include <memory>

class QLockFile;

class TZamokPriecinka {
public:
    explicit TZamokPriecinka(const QString& priecinok);
    ~TZamokPriecinka();
    TZamokPriecinka(const TZamokPriecinka&) = delete;
    TZamokPriecinka& operator=(const TZamokPriecinka&) = delete;

    // Whether it is ours now; when not, who holds it.
    bool Ziskaj();
    QString KtoDrzi() const;  // "edusoft-editor (12345) on host"

private:
    std::unique_ptr<QLockFile> zamok_;
};
