// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the seeds of fuzz_zip into the folder named: the hostile archives
// of the tests and the example content exported, each behind the byte that
// chooses the archive reader.
//
//   zip_semena <seeds folder> <the example content folder>

#include "cesta_qt.h"
#include "zapis_archivu.h"
#include "zip_archiv.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication aplikacia(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: zip_semena <seeds folder> <example content folder>\n");
        return 2;
    }
    const QDir semena(QString::fromLocal8Bit(argv[1]));
    const auto zapis = [&semena](const QString& meno, const QByteArray& zip) {
        QFile subor(semena.filePath(meno));
        return subor.open(QIODevice::WriteOnly) && subor.write(QByteArray(1, '\0') + zip) == zip.size() + 1;
    };
    bool ok = true;
    int i = 0;
    for (const zip_archiv::TNepriatelsky& a : zip_archiv::NepriatelskeArchivy())
        ok &= zapis(QStringLiteral("zip-%1").arg(i++, 2, 10, QLatin1Char('0')), a.Zip);
    TPopisZdielania popis;
    popis.Nazov = QStringLiteral("Ukážka");
    ok &= zapis(QStringLiteral("zip-ukazka"),
                ZabalObsah(SuboryPriecinka(CestaZTextu(QString::fromLocal8Bit(argv[2]))), popis, "ukazka.edusoft"));
    return ok ? 0 : 1;
}
