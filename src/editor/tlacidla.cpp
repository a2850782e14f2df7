// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tlacidla.h"

#include <QApplication>
#include <QHash>
#include <QPushButton>
#include <QStyle>

// Builds the editor's push buttons and finds their icons: NoveTlacidlo passes its icon name
// through IkonaAkcie, which tries the desktop theme first and the widget style second, so a
// QApplication must exist before either is called.
QIcon IkonaAkcie(const QString& meno)
{
    // Built once, on the first call; a name without an entry here depends on the theme alone.
    static const QHash<QString, QStyle::StandardPixmap> zastupne = {
        {QStringLiteral("document-new"), QStyle::SP_FileIcon},
        {QStringLiteral("document-open"), QStyle::SP_DirOpenIcon},
        {QStringLiteral("document-save"), QStyle::SP_DialogSaveButton},
        {QStringLiteral("document-save-as"), QStyle::SP_DialogSaveButton},
        {QStringLiteral("edit-undo"), QStyle::SP_ArrowBack},
        {QStringLiteral("edit-redo"), QStyle::SP_ArrowForward},
        {QStringLiteral("list-remove"), QStyle::SP_TrashIcon},
        {QStringLiteral("edit-delete"), QStyle::SP_TrashIcon},
        {QStringLiteral("go-up"), QStyle::SP_ArrowUp},
        {QStringLiteral("go-down"), QStyle::SP_ArrowDown},
        {QStringLiteral("media-playback-start"), QStyle::SP_MediaPlay},
        {QStringLiteral("document-revert"), QStyle::SP_DialogResetButton},
        {QStringLiteral("application-exit"), QStyle::SP_DialogCloseButton},
    };
    const QIcon tema = QIcon::fromTheme(meno);
    if (!tema.isNull())
        return tema;
    const auto it = zastupne.constFind(meno);
    // Without a theme icon, "edit-undo" gives the style's SP_ArrowBack; an unlisted name gives a
    // null QIcon, and the end check must come before *it.
    return it == zastupne.constEnd() ? QIcon() : QApplication::style()->standardIcon(*it);
}

// A non-null `rodic` owns the button and deletes it; with null, the caller must.
QPushButton* NoveTlacidlo(const QString& text, const QString& ikona, QWidget* rodic)
{
    auto* tlacidlo = new QPushButton(IkonaAkcie(ikona), text, rodic);
    tlacidlo->setMinimumHeight(VyskaNaDotyk);
    // In a QDialog push buttons are auto-default, so Enter could press one unintentionally.
    tlacidlo->setAutoDefault(false);
    return tlacidlo;
}
