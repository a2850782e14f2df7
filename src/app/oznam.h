// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

// Tells a screen reader a message at once, wherever the focus is: a result,
// a game's start. Nothing shows on the screen. A notification that appears
// is spoken (Orca says "oznámenie" and the text): each message hides it,
// gives it the new text and shows it again. Qt 6.4 has no other way: it
// drops alerts, and a label that only changes its text is not read.
class TOznam : public QWidget {
    Q_OBJECT
public:
    explicit TOznam(QWidget* rodic);

    void Povedz(const QString& sprava);
};

// What the pupil hears when a game starts: what to do and with which keys.
QString ZaciatokHry1();
QString ZaciatokHry2();
