// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "policko_odpovede.h"

#include <QFocusEvent>

// Keeps the accessible description in step with the answer and its mark, and delays selecting the
// text on keyboard focus. NastavPopis builds the description from the text it is given and
// znacka_, and it runs at construction, on a new mark, on a new round and when the focus leaves.
TPolickoOdpovede::TPolickoOdpovede(QWidget* rodic) : QLineEdit(rodic)
{
    NastavPopis({});
}

void TPolickoOdpovede::NastavZnacku(const QString& znacka)
{
    znacka_ = znacka;
    NastavPopis(text());
}

void TPolickoOdpovede::NovaOdpoved()
{
    znacka_.clear();
    NastavPopis({});
}

// Pupil-facing words: the program speaks Slovak.
void TPolickoOdpovede::NastavPopis(const QString& odpoved)
{
    // Spaces alone count as empty: "  " with the mark "nesprávne" gives "prázdne, nesprávne".
    QString popis = odpoved.trimmed().isEmpty() ? QStringLiteral("prázdne") : odpoved.trimmed();
    if (!znacka_.isEmpty())
        popis += QStringLiteral(", ") + znacka_;
    // Qt 6.4 tells a screen reader of every description set, changed or not.
    if (popis != accessibleDescription())
        setAccessibleDescription(popis);
}

void TPolickoOdpovede::focusInEvent(QFocusEvent* udalost)
{
    const Qt::FocusReason dovod = udalost->reason();
    // QLineEdit selects everything when focus comes by Tab or a shortcut; a copy of the event with
    // a neutral reason prevents that.
    QFocusEvent bezVyberu(udalost->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&bezVyberu);
    if (dovod == Qt::TabFocusReason || dovod == Qt::BacktabFocusReason || dovod == Qt::ShortcutFocusReason)
        QMetaObject::invokeMethod(
            this,
            [this] {
                // By the time this queued call runs, the focus may have moved on or a selection
                // may already exist, which must not be overwritten.
                if (hasFocus() && !hasSelectedText())
                    selectAll();
            },
            Qt::QueuedConnection);
}

void TPolickoOdpovede::focusOutEvent(QFocusEvent* udalost)
{
    QLineEdit::focusOutEvent(udalost);
    NastavPopis(text());
}
