// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

class QWidget;

// The window's controls laid out for its own size of 990 x 605: each
// control's place and font. Whatever size the window has, the layout is
// scaled as a whole by the smaller of the two ratios and centred; texts are
// set in fonts of the scaled size, so they stay sharp. At 990 x 605 every
// control has exactly the place and font of its row.
class TRozlozenie {
public:
    static constexpr QSize Navrh{990, 605};
    static constexpr QSize NajmensieOkno{495, 303};  // half the size, still readable

    enum class TVelkost {
        Pevna,       // as the row says
        PodlaTextu,  // a label sizes itself to its text
    };

    struct TRiadok {
        QWidget* Ovladac;
        QRect Miesto;                // at 990 x 605
        std::optional<QFont> Pismo;  // at 990 x 605; none for a control without text
        TVelkost Velkost = TVelkost::Pevna;
    };

    // Adds a control, or changes the row of one already in the table, and
    // places it at the scale the window has now.
    void Pridaj(const TRiadok& riadok);
    void NastavPismo(QWidget* ovladac, const QFont& pismo);

    // Lays every control out for a client area of `velkost`.
    void Uplatni(QSize velkost);

    qreal Mierka() const { return mierka_; }
    // A rectangle of the 990 x 605 layout in the window as it is now.
    QRect Premietni(const QRect& miesto) const;
    // A control's font at the scale the window has now.
    QFont Pismo(const QWidget* ovladac) const;

private:
    void Umiestni(const TRiadok& riadok) const;

    std::vector<TRiadok> riadky_;
    qreal mierka_ = 1;
    QPoint posun_;  // the layout's top-left corner in the window
};
