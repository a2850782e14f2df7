// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "polozky_archivu.h"

#include "chyba.h"
#include "obsah_hry.h"
#include "textovy_subor.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace {

// The kinds of file of a Unix mode, in the high 16 bits of the external attributes.
constexpr std::uint32_t TypUnix = 0170000;
constexpr std::uint32_t ObycajnyUnix = 0100000;
constexpr std::uint32_t PriecinokUnix = 0040000;
constexpr std::uint32_t OdkazUnix = 0120000;
// MS-DOS and Windows attributes, in the low byte (and the next).
constexpr std::uint32_t PriecinokDos = 0x10;
constexpr std::uint32_t OdkazWindows = 0x400;  // a reparse point: a symbolic link or a junction

constexpr std::uint16_t Sifrovany = 0x0001 | 0x0040;

std::string Cislo(std::uint64_t n)
{
    return std::to_string(n);
}

std::vector<std::string_view> Casti(std::string_view cesta)
{
    std::vector<std::string_view> casti;
    std::size_t zaciatok = 0;
    for (std::size_t i = 0; i <= cesta.size(); ++i)
        if (i == cesta.size() || cesta[i] == '/' || cesta[i] == '\\') {
            casti.push_back(cesta.substr(zaciatok, i - zaciatok));
            zaciatok = i + 1;
        }
    return casti;
}

bool Absolutna(std::string_view cesta)
{
    if (!cesta.empty() && (cesta.front() == '/' || cesta.front() == '\\'))
        return true;
    // "C:", "C:\x": a disk of Windows. A colon is in no name of a content.
    return cesta.find(':') != std::string_view::npos;
}

std::string MalymiPismenami(std::string_view text)
{
    std::string male(text);
    std::transform(male.begin(), male.end(), male.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return male;
}

bool JeDatovySubor(std::string_view meno)
{
    return meno == SuborObrazkov || meno == SuborDruhov || meno == SuborKonektorov || meno == SuborZariadeni ||
           meno == SuborPopisov;
}

}  // namespace

std::uint64_t MaxVelkostSuboru(const std::string& meno)
{
    if (meno == SuborPopisu)
        return MaxVelkostPopisu;
    return JeDatovySubor(meno) ? TTextovySubor::MaxVelkost : MaxVelkostObrazkaArchivu;
}

TRozlozenieArchivu SkontrolujPolozky(const std::vector<TPolozkaArchivu>& polozky, const std::string& archiv)
{
    const auto chyba = [&archiv](TDruhChyby druh, std::vector<std::string> hodnoty = {}, int pocet = -1) {
        return EChyba(druh, archiv, 0, std::move(hodnoty), pocet);
    };
    if (polozky.size() > MaxPoloziekArchivu)
        throw chyba(TDruhChyby::ZipVelaPoloziek, {Cislo(polozky.size())}, static_cast<int>(MaxPoloziekArchivu));

    TRozlozenieArchivu rozlozenie;
    // Where the first entry lies, which every other must share: its folder
    // ("" at the top), and the entry, for the fault naming both.
    const TPolozkaArchivu* prva = nullptr;
    std::map<std::string, const TPolozkaArchivu*> mena;  // by the name in small letters
    std::uint64_t spolu = 0;
    bool obsah = false;

    for (std::size_t index = 0; index < polozky.size(); ++index) {
        const TPolozkaArchivu& p = polozky[index];
        const auto chybaPolozky = [&](TDruhChyby druh, std::vector<std::string> dalsie = {}) {
            dalsie.insert(dalsie.begin(), p.Meno);
            return chyba(druh, std::move(dalsie));
        };

        if (p.Priznaky & Sifrovany)
            throw chybaPolozky(TDruhChyby::ZipSifrovany);
        if (Absolutna(p.Meno))
            throw chybaPolozky(TDruhChyby::ZipAbsolutnaCesta);
        std::vector<std::string_view> casti = Casti(p.Meno);
        const bool jePriecinok = casti.size() > 1 && casti.back().empty();
        if (jePriecinok)
            casti.pop_back();
        if (std::find(casti.begin(), casti.end(), "..") != casti.end())
            throw chybaPolozky(TDruhChyby::ZipNadradenyPriecinok);
        if (std::any_of(casti.begin(), casti.end(), [](std::string_view c) { return c.empty() || c == "."; }))
            throw chybaPolozky(TDruhChyby::ZipDivnaCesta);

        const std::uint32_t typ = (p.Atributy >> 16) & TypUnix;
        if (typ == OdkazUnix || (p.Atributy & OdkazWindows))
            throw chybaPolozky(TDruhChyby::ZipOdkaz);
        const bool typPriecinka = typ == PriecinokUnix || (p.Atributy & PriecinokDos);
        if ((typ != 0 && typ != ObycajnyUnix && typ != PriecinokUnix) || (typPriecinka && !jePriecinok))
            throw chybaPolozky(TDruhChyby::ZipNieObycajny);
        if (casti.size() > 2 || (jePriecinok && casti.size() > 1))
            throw chybaPolozky(TDruhChyby::ZipVnorenyPriecinok);

        // A folder's own entry says only where the files lie.
        const std::string miesto = jePriecinok || casti.size() == 2 ? std::string(casti.front()) : std::string();
        if (!prva) {
            prva = &p;
            rozlozenie.Priecinok = miesto;
        } else if (miesto != rozlozenie.Priecinok) {
            throw chybaPolozky(TDruhChyby::ZipDvaPriecinky, {prva->Meno});
        }
        if (jePriecinok)
            continue;

        if (p.Metoda != 0 && p.Metoda != 8)
            throw chybaPolozky(TDruhChyby::ZipNeznamaMetoda, {Cislo(p.Metoda)});
        // Named alike but for capital letters is told before a name that is
        // not the content's: "HRA.TXT" beside "hra.txt" is the second of two.
        const std::string meno(casti.back());
        const auto [dvojica, novy] = mena.emplace(MalymiPismenami(meno), &p);
        if (!novy)
            throw chybaPolozky(TDruhChyby::ZipDvojity, {dvojica->second->Meno});
        const bool jePopis = meno == SuborPopisu;
        if (!jePopis && !JeSuborObsahu(meno))
            throw chybaPolozky(TDruhChyby::ZipNeznamySubor);

        const std::uint64_t najviac = MaxVelkostSuboru(meno);
        if (p.Rozbalena > najviac)
            throw chybaPolozky(TDruhChyby::ZipPolozkaPrilisVelka, {Cislo(p.Rozbalena), Cislo(najviac)});
        if (p.Rozbalena > MinVelkostNaPomer && p.Rozbalena / MaxPomerKompresie > p.Zbalena)
            throw chybaPolozky(TDruhChyby::ZipBomba, {Cislo(p.Zbalena ? p.Rozbalena / p.Zbalena : p.Rozbalena),
                                                      Cislo(MaxPomerKompresie)});
        spolu += p.Rozbalena;  // each at most 64 MiB, at most MaxPoloziekArchivu of them: no overflow
        if (spolu > MaxVelkostObsahuArchivu)
            throw chybaPolozky(TDruhChyby::ZipObsahPrilisVelky, {Cislo(spolu), Cislo(MaxVelkostObsahuArchivu)});

        obsah = obsah || !jePopis;
        rozlozenie.Subory.push_back({index, meno});
    }
    if (!obsah)
        throw chyba(TDruhChyby::ZipBezObsahu);
    return rozlozenie;
}
