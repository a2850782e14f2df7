// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "priecinok_obsahu.h"

#include "nastavenie_obsahu.h"

#include "cesta.h"
#include "cesta_qt.h"
#include "obsah_hry.h"

#include <QDir>
#include <QFileInfo>

// Chooses the content folder to play. ZvolObsah gathers the working folder and the saved setting,
// VyberObsah tries the candidates in a fixed order with MaObsah, and the result carries either a
// folder or an error. One of the content files is enough for a folder to count, so incomplete
// content is still chosen.
bool MaObsah(const QString& priecinok)
{
    const QDir dir(priecinok);
    for (const char* subor : SuboryObsahu)
        if (QFileInfo::exists(dir.filePath(QLatin1String(subor))))
            return true;
    return false;
}

QString InstalovanyObsah(const QString& priecinokProgramu)
{
#ifdef Q_OS_WIN
    const QString podpriecinok = QDir::cleanPath(priecinokProgramu + QStringLiteral("/obsah"));
    // The "obsah" subfolder wins if it holds content; otherwise the program's own folder is
    // returned unchecked, and VyberObsah tests it.
    return MaObsah(podpriecinok) ? podpriecinok : QDir::cleanPath(priecinokProgramu);
#else
    // For example "/usr/bin" gives "/usr/share/edusoft/data"; cleanPath resolves the ".." in the
    // text alone.
    return QDir::cleanPath(priecinokProgramu + QStringLiteral("/../share/edusoft/data"));
#endif
}

TVolbaObsahu VyberObsah(const QString& argument, const QString& pracovny, const QString& nastaveny,
                        const QString& instalovany)
{
    // A folder named is played as it is: a teacher who names a folder without
    // content is told by the games what is missing.
    if (!argument.isEmpty()) {
        // A wrong argument ends the search here, so other content is not played in its place.
        if (!QFileInfo(argument).isDir())
            return {QString(),
                    EChyba(TDruhChyby::PriecinokNenajdeny, {}, 0, {QDir::toNativeSeparators(argument).toStdString()})};
        return {argument, std::nullopt};
    }
    if (MaObsah(pracovny))
        return {pracovny, std::nullopt};
    // The test for empty is needed because QDir takes an empty path as the working folder.
    if (!nastaveny.isEmpty() && MaObsah(nastaveny))
        return {nastaveny, std::nullopt};
    if (MaObsah(instalovany))
        return {instalovany, std::nullopt};
    return {QString(), EChyba(TDruhChyby::ObsahNenajdeny, {}, 0,
                              {QDir::toNativeSeparators(pracovny).toStdString(),
                               QDir::toNativeSeparators(instalovany).toStdString()})};
}

TVolbaObsahu ZvolObsah(const QString& argument, const QString& instalovany)
{
    TVolbaObsahu volba = VyberObsah(argument, QDir::currentPath(), NastavenyObsah(), instalovany);
    // Access is checked only for the folder already chosen: an inaccessible one gives an error,
    // not a fall back to the next candidate.
    if (!volba.Chyba && !PriecinokPristupny(CestaZTextu(volba.Priecinok)))
        return {QString(), EChyba(TDruhChyby::PriecinokNedostupny, {}, 0,
                                  {QDir::toNativeSeparators(volba.Priecinok).toStdString()})};
    return volba;
}
