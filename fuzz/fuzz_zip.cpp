// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target of the shared content's checks. The first byte chooses:
//  - even: the rest is a zip archive opened as shared content. It must be
//    refused with an EChyba of the archive, or opened, and what opened must
//    export and open again to the same files;
//  - odd: the rest is a list of entries (as an archive's central directory
//    lists them, in a plain form below) held to the entries' checks. A list
//    that passes names only files of a content, each once, in order, in one
//    place, within the limits.
// Any other exception, a crash, a sanitizer report or a broken promise is a
// finding. The seeds are the hostile archives of the tests (zip_semena).

#include "chyba.h"
#include "citanie_archivu.h"
#include "obsah_hry.h"
#include "polozky_archivu.h"
#include "zapis_archivu.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

[[noreturn]] void Zlyhanie(const char* podmienka, int riadok)
{
    std::fprintf(stderr, "fuzz_zip.cpp:%d: %s does not hold\n", riadok, podmienka);
    std::abort();
}

#define PLATI(podmienka)                       \
    do {                                       \
        if (!(podmienka))                      \
            Zlyhanie(#podmienka, __LINE__);    \
    } while (false)

bool ChybaArchivu(const EChyba& e)
{
    const auto druh = static_cast<int>(e.Druh());
    return druh >= static_cast<int>(TDruhChyby::ZipNieJeZip) && druh <= static_cast<int>(TDruhChyby::ZipNovsiFormat) &&
           e.Subor() == "fuzz.edusoft";
}

void OverArchiv(const QByteArray& zip)
{
    TZdielanyObsah obsah;
    try {
        obsah = OtvorZdielanyObsah(zip, "fuzz.edusoft");
    } catch (const EChyba& e) {
        PLATI(ChybaArchivu(e));
        return;
    }
    PLATI(!obsah.Subory.empty());
    std::uint64_t spolu = 0;
    for (const auto& [meno, data] : obsah.Subory) {
        PLATI(JeSuborObsahu(meno));
        PLATI(static_cast<std::uint64_t>(data.size()) <= MaxVelkostSuboru(meno));
        spolu += static_cast<std::uint64_t>(data.size());
    }
    PLATI(spolu <= MaxVelkostObsahuArchivu);
    // What opened exports, and opens again to the same files.
    const QByteArray znova = ZabalObsah(obsah.Subory, obsah.Popis.value_or(TPopisZdielania{}), "znova.edusoft");
    const TZdielanyObsah druhy = OtvorZdielanyObsah(znova, "znova.edusoft");
    PLATI(druhy.Subory == obsah.Subory);
    PLATI(druhy.Popis && druhy.Popis->Nazov == obsah.Popis.value_or(TPopisZdielania{}).Nazov);
}

// An entry: flags, method, made by (2 bytes each), attributes, packed and
// unpacked size (4 bytes each, little-endian), the name's length (1 byte),
// the name.
std::vector<TPolozkaArchivu> Polozky(const std::uint8_t* data, std::size_t size)
{
    std::vector<TPolozkaArchivu> polozky;
    std::size_t i = 0;
    const auto cislo = [&](int bajtov) {
        std::uint64_t n = 0;
        for (int k = 0; k < bajtov && i < size; ++k)
            n |= static_cast<std::uint64_t>(data[i++]) << (8 * k);
        return n;
    };
    while (i < size && polozky.size() <= MaxPoloziekArchivu + 1) {
        TPolozkaArchivu p;
        p.Priznaky = static_cast<std::uint16_t>(cislo(2));
        p.Metoda = static_cast<std::uint16_t>(cislo(2));
        p.VytvorenaNa = static_cast<std::uint16_t>(cislo(2));
        p.Atributy = static_cast<std::uint32_t>(cislo(4));
        p.Zbalena = cislo(4);
        p.Rozbalena = cislo(4);
        const std::size_t dlzka = static_cast<std::size_t>(cislo(1));
        p.Meno.assign(reinterpret_cast<const char*>(data + i), std::min(dlzka, size - i));
        i += p.Meno.size();
        polozky.push_back(std::move(p));
    }
    return polozky;
}

void OverPolozky(const std::vector<TPolozkaArchivu>& polozky)
{
    TRozlozenieArchivu rozlozenie;
    try {
        rozlozenie = SkontrolujPolozky(polozky, "fuzz.edusoft");
    } catch (const EChyba& e) {
        PLATI(ChybaArchivu(e));
        return;
    }
    PLATI(!rozlozenie.Subory.empty());
    std::set<std::string> mena;
    std::size_t predosly = 0;
    std::uint64_t spolu = 0;
    bool prvy = true;
    for (const TRozlozenieArchivu::TSubor& s : rozlozenie.Subory) {
        PLATI(s.Index < polozky.size() && (prvy || s.Index > predosly));
        prvy = false;
        predosly = s.Index;
        const TPolozkaArchivu& p = polozky[s.Index];
        PLATI(JeSuborObsahu(s.Meno) || s.Meno == SuborPopisu);
        PLATI(mena.insert(s.Meno).second);
        PLATI(!(p.Priznaky & 1) && (p.Metoda == 0 || p.Metoda == 8));
        PLATI(p.Rozbalena <= MaxVelkostSuboru(s.Meno));
        const std::string ocakavane = rozlozenie.Priecinok.empty() ? s.Meno : rozlozenie.Priecinok + "/" + s.Meno;
        PLATI(p.Meno == ocakavane || (rozlozenie.Priecinok.size() && p.Meno == rozlozenie.Priecinok + "\\" + s.Meno));
        spolu += p.Rozbalena;
    }
    PLATI(spolu <= MaxVelkostObsahuArchivu);
    PLATI(rozlozenie.Priecinok.find_first_of("/\\:") == std::string::npos && rozlozenie.Priecinok != ".." &&
          rozlozenie.Priecinok != ".");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] % 2 == 0)
        OverArchiv(QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1)));
    else
        OverPolozky(Polozky(data + 1, size - 1));
    return 0;
}
