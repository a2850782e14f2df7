// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "miesta_plochy.h"

#include <QAccessible>
#include <QRect>
#include <QString>

#include <cstddef>
#include <vector>

class TImage1;

// The drawing surface as a screen reader meets it: a canvas whose children
// are the places of the game, each named by what lies there, and whose
// description is the whole scene. The keys' highlight is the accessibility
// focus, so each step of the game is spoken once, as the place it leaves
// the pupil on. Names are not announced when they change: Qt 6.4 sends a
// changed name or description without its text, and Orca 43 says nothing
// then. A place that changes under the focus (a card put down on it) comes
// back as a new object, which a screen reader speaks anew.
class TPristupnostPlochy {
public:
    // For the surface widget; lives as long as it does.
    explicit TPristupnostPlochy(TImage1& plocha);
    ~TPristupnostPlochy();
    TPristupnostPlochy(const TPristupnostPlochy&) = delete;
    TPristupnostPlochy& operator=(const TPristupnostPlochy&) = delete;

    // What the surface shows now; what changed is told.
    void Nastav(TMiestaPlochy miesta, const QString& popis);
    const TMiestaPlochy& Miesta() const { return miesta_; }

    // The surface got or lost the keyboard. Qt tells a screen reader of the
    // surface itself after it tells the widget, so the place follows later.
    void ZiskalaFokus();
    void StratilaFokus();

    // The place's accessible child, made when it is first asked for; none
    // past the last place.
    QAccessibleInterface* Dieta(std::size_t i);
    // Which place the child is; -1 for none of them.
    int IndexDietata(const QAccessibleInterface* dieta) const;
    // The highlighted place while the surface has the keyboard.
    QAccessibleInterface* DietaSFokusom();
    // A place's rectangle (surface pixels) on the screen, as the surface is
    // shown now.
    QRect NaObrazovke(const QRect& naPloche) const;

private:
    void OznamFokus();
    // The child goes; a screen reader is told while it can still see it.
    void Odstran(std::size_t i);

    TImage1& plocha_;
    TMiestaPlochy miesta_;
    std::vector<QAccessible::Id> deti_;  // per place; 0 while not made
    QAccessible::Id oznameny_ = 0;       // the child last told to have the focus
};
