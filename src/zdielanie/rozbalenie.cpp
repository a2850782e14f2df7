// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rozbalenie.h"

#include "chyba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <string>
#include <vector>

// Writes the files in the map's name order and remembers each finished path, so that one cleanup
// serves both failures inside the loop. Only `priecinok` is created, no folder below it, so the
// names must be plain file names.
void RozbalDoPriecinka(const TSuboryObsahu& subory, const QString& priecinok)
{
    const std::string menoPriecinka = QDir::toNativeSeparators(priecinok).toStdString();
    const QFileInfo info(priecinok);
    // exists() follows a link, so a link to nothing reports false; isSymLink() makes it count as
    // taken.
    const bool existoval = info.exists() || info.isSymLink();
    if (existoval && (!info.isDir() || !QDir(priecinok).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                                 QDir::Hidden | QDir::System)))
        throw EChyba(TDruhChyby::ZipPriecinokExistuje, {}, 0, {menoPriecinka});
    if (!existoval && !QDir().mkpath(priecinok))
        throw EChyba(TDruhChyby::ZipNedaSaZapisat, {}, 0, {menoPriecinka, "."}, -1,
                     "the folder cannot be created");

    const QDir dir(priecinok);
    std::vector<QString> zapisane;
    // Captures by reference, so it sees the paths added after this point. rmdir removes only an
    // empty folder, so files put there by others stay.
    const auto zrus = [&] {
        for (const QString& cesta : zapisane)
            QFile::remove(cesta);
        if (!existoval)
            dir.rmdir(dir.absolutePath());
    };
    for (const auto& [meno, data] : subory) {
        const QString cesta = dir.filePath(QString::fromStdString(meno));
        // A file that appeared meanwhile is not written over either.
        if (QFileInfo::exists(cesta)) {
            zrus();
            throw EChyba(TDruhChyby::ZipPriecinokExistuje, {}, 0, {menoPriecinka});
        }
        QSaveFile subor(cesta);
        if (!subor.open(QIODevice::WriteOnly) || subor.write(data) != data.size() || !subor.commit()) {
            const std::string dovod = subor.errorString().toStdString();
            zrus();
            throw EChyba(TDruhChyby::ZipNedaSaZapisat, {}, 0, {menoPriecinka, meno}, -1, dovod);
        }
        // Listed only after commit(), so the cleanup cannot delete a file this call did not write.
        zapisane.push_back(cesta);
    }
}
