// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "popis_zdielania.h"

#include "chyba.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <stdexcept>

namespace {

// Converts the description of a shared content to JSON and back, with one set of keys for both
// directions. ZapisPopis treats an overlong text as the caller's mistake and throws
// std::invalid_argument, while CitajPopis reports bad input as EChyba. Both collapse whitespace
// before measuring a text.
const QString KlucFormat = QStringLiteral("format");
const QString KlucProgram = QStringLiteral("program");
const QString KlucVerzia = QStringLiteral("version");
const QString KlucNazov = QStringLiteral("title");
const QString KlucAutor = QStringLiteral("author");

}  // namespace

QString VerziaProgramu()
{
    return QStringLiteral(EDUSOFT_VERSION);
}

QByteArray ZapisPopis(const TPopisZdielania& popis)
{
    // Line breaks and runs of spaces become single spaces, so "5.A \n test" is written as "5.A
    // test".
    const QString nazov = popis.Nazov.simplified();
    const QString autor = popis.Autor.simplified();
    if (nazov.size() > MaxDlzkaPopisu || autor.size() > MaxDlzkaPopisu)
        throw std::invalid_argument("the title or the author of a shared content is too long");
    QJsonObject objekt;
    objekt.insert(KlucFormat, popis.Format);
    objekt.insert(KlucProgram, QStringLiteral("edusoft"));
    objekt.insert(KlucVerzia, popis.VerziaProgramu);
    objekt.insert(KlucNazov, nazov);
    objekt.insert(KlucAutor, autor);
    return QJsonDocument(objekt).toJson(QJsonDocument::Indented);
}

TPopisZdielania CitajPopis(const QByteArray& json, const std::string& archiv, const std::string& polozka)
{
    const auto chybny = [&] { return EChyba(TDruhChyby::ZipPopisChybny, archiv, 0, {polozka}); };
    QJsonParseError chyba;
    const QJsonDocument dokument = QJsonDocument::fromJson(json, &chyba);
    if (chyba.error != QJsonParseError::NoError || !dokument.isObject())
        throw chybny();
    const QJsonObject objekt = dokument.object();

    // A text of at most `najviac` characters, one line; absent: empty.
    const auto text = [&](const QString& kluc, int najviac) {
        const QJsonValue hodnota = objekt.value(kluc);
        // Undefined means the key is absent; an explicit null is a different value and fails the
        // string test below.
        if (hodnota.isUndefined())
            return QString();
        if (!hodnota.isString())
            throw chybny();
        const QString riadok = hodnota.toString().simplified();
        if (riadok.size() > najviac)
            throw chybny();
        return riadok;
    };

    TPopisZdielania popis;
    // Read before the format is judged, because the ZipNovsiFormat fault names this version.
    popis.VerziaProgramu = text(KlucVerzia, 40);
    const QJsonValue format = objekt.value(KlucFormat);
    const double cislo = format.toDouble(-1);
    // Both 1.5 and the string "1" fail here, while 1.0 passes.
    if (!format.isDouble() || cislo < 1 || cislo != std::floor(cislo))
        throw chybny();
    // A number like 1e300 does not fit long long, so from 1e9 up the fault shows "?".
    if (cislo > FormatZdielania)
        throw EChyba(TDruhChyby::ZipNovsiFormat, archiv, 0,
                     {polozka, cislo < 1e9 ? std::to_string(static_cast<long long>(cislo)) : std::string("?"),
                      popis.VerziaProgramu.isEmpty() ? std::string("?") : popis.VerziaProgramu.toStdString()});
    popis.Format = static_cast<int>(cislo);
    // Title and author wait until the format is accepted, so a newer format that changes them is
    // still reported as newer, not as faulty.
    popis.Nazov = text(KlucNazov, MaxDlzkaPopisu);
    popis.Autor = text(KlucAutor, MaxDlzkaPopisu);
    return popis;
}
