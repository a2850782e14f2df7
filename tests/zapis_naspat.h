// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Read, write, read again: what a loader reads from a fixture, its writer
// writes, and the loader reads back the same content with the same faults;
// written a second time, the bytes do not change. The readers' tests check
// every fixture so.

#include "datove_subory.h"
#include "obsah_hry.h"
#include "textovy_subor.h"
#include "zapis_suborov.h"

#include <QByteArray>

#include <string>
#include <vector>

namespace zapis_naspat {

inline std::string Bajty(const QByteArray& b)
{
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

template <typename TZaznam>
std::vector<std::string> CoJeZle(const TNacitane<TZaznam>& n)
{
    std::vector<std::string> co;
    for (const EChyba& e : n.Chyby)
        co.push_back(e.Podrobnost());
    return co;
}

template <typename TZaznam>
QByteArray Over(const char* subor, const QByteArray& obsah, TNacitane<TZaznam> (*citaj)(TTextovySubor&),
                std::string (*zapis)(const TNacitane<TZaznam>&, TKontrolaSurovych))
{
    const auto nacitaj = [&](const std::string& bajty) {
        TTextovySubor s = TTextovySubor::ZBajtov(subor, bajty);
        return citaj(s);
    };
    const TNacitane<TZaznam> prve = nacitaj(Bajty(obsah));
    std::string zapisane;
    try {
        zapisane = zapis(prve, TKontrolaSurovych::Ano);
    } catch (const std::exception& e) {
        return QByteArray("what was read cannot be written: ") + e.what();
    }
    const TNacitane<TZaznam> druhe = nacitaj(zapisane);
    const QByteArray bajty = QByteArray::fromStdString(zapisane).toPercentEncoding(" ;|/");
    if (!RovnakyObsah(prve, druhe))
        return "written as \"" + bajty + "\", it reads otherwise";
    if (CoJeZle(prve) != CoJeZle(druhe))
        return "written as \"" + bajty + "\", it reads with other faults";
    if (zapis(druhe, TKontrolaSurovych::Ano) != zapisane)
        return "written as \"" + bajty + "\", written again it is not the same";
    return {};
}

}  // namespace zapis_naspat

// Empty when `obsah`, read as the data file `subor` (SuborObrazkov ...),
// writes and reads back the same; else what went wrong.
inline QByteArray ZapisNaspat(const QByteArray& subor, const QByteArray& obsah)
{
    using namespace zapis_naspat;
    if (subor == SuborObrazkov)
        return Over<TZaznamObrazka>(SuborObrazkov, obsah, CitajObrazky, ZapisObrazky);
    if (subor == SuborDruhov)
        return Over<TZaznamMena>(SuborDruhov, obsah, CitajDruhy, ZapisDruhy);
    if (subor == SuborKonektorov)
        return Over<TZaznamMena>(SuborKonektorov, obsah, CitajKonektory, ZapisKonektory);
    if (subor == SuborPopisov)
        return Over<TZaznamPopisu>(SuborPopisov, obsah, CitajPopisy, ZapisPopisy);
    return Over<TZaznamZariadenia>(SuborZariadeni, obsah, CitajZariadenia, ZapisZariadenia);
}

#define OVER_ZAPIS_NASPAT(subor, obsah)                           \
    do {                                                          \
        const QByteArray zapisNaspat = ZapisNaspat(subor, obsah); \
        QVERIFY2(zapisNaspat.isEmpty(), zapisNaspat.constData()); \
    } while (false)
