// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datove_subory.h"

#include "bajty.h"
#include "chyba.h"
#include "textovy_subor.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace {

[[noreturn]] void ChybnyNazov(const TTextovySubor& subor, int riadok, std::string_view nazov)
{
    if (nazov.size() > MaxDlzkaMena)
        throw EChyba("Invalid input", subor.Meno(), riadok,
                     "the name is " + std::to_string(nazov.size()) + " bytes long (at most " +
                         std::to_string(MaxDlzkaMena) + ")");
    throw EChyba("Invalid input", subor.Meno(), riadok, "the text is not UTF-8 (save the file in the UTF-8 encoding)");
}

// The names are drawn and compared as UTF-8: a file saved in another encoding
// would show garbage on the cards, so it is refused where it goes wrong.
inline void OverNazov(const TTextovySubor& subor, int riadok, std::string_view nazov)
{
    if (nazov.size() > MaxDlzkaMena || !JePlatneUtf8(nazov)) [[unlikely]]
        ChybnyNazov(subor, riadok, nazov);
}

// One step of reading. Without a place to report to, its fault is thrown on;
// with one, the fault is reported and false tells the caller to skip ahead.
template <typename Krok>
bool Skus(const TPriChybe& priChybe, Krok&& krok)
{
    if (!priChybe) {
        krok();
        return true;
    }
    try {
        krok();
        return true;
    } catch (const EChyba& chyba) {
        priChybe(chyba);
        return false;
    }
}

void Nahlas(const TPriChybe& priChybe, const EChyba& chyba)
{
    if (!priChybe)
        throw chyba;
    priChybe(chyba);
}

// Records of "hra.txt", "hra1.txt" and "hra2.txt" are read while anything
// but blank space is left: line breaks after the last record, which editors
// like to add, are not read as one more empty record.
bool DalsiZaznam(const TTextovySubor& subor)
{
    return !subor.Eof() && !subor.LenMedzeryDoKonca();
}

EChyba PrilisVelaZaznamov(const TTextovySubor& subor, int riadok, std::size_t najviac = MaxPocetZaznamov)
{
    return EChyba("Invalid input", subor.Meno(), riadok,
                  "one record too many: the file may hold at most " + std::to_string(najviac) + " records");
}

// `pocet` counts the records, faulty ones too: the teacher meant them as
// records, so they are not missing from the number the file must hold.
std::vector<TZaznamMena> CitajMena(TTextovySubor& subor, std::size_t najviac, const TPriChybe& priChybe,
                                   std::size_t& pocet)
{
    std::vector<TZaznamMena> zaznamy;
    pocet = 0;
    while (DalsiZaznam(subor)) {
        TZaznamMena z;
        const bool dobry = Skus(priChybe, [&] {
            z.Cislo = subor.CitajCislo();
            z.Riadok = subor.Riadok();
            // Told once, at the first record too many.
            if (najviac > 0 && pocet == najviac)
                throw EChyba("Invalid input", subor.Meno(), z.Riadok,
                             "one record too many: the file must hold exactly " + std::to_string(najviac) +
                                 " records, one per line");
            if (pocet == MaxPocetZaznamov)
                throw PrilisVelaZaznamov(subor, z.Riadok);
            std::string nazov = subor.CitajZvysokRiadku();
            OverNazov(subor, z.Riadok, nazov);
            z.Nazov = std::move(nazov);
        });
        ++pocet;
        if (!dobry)
            subor.CitajZvysokRiadku();
        else if (zaznamy.size() < (najviac > 0 ? najviac : MaxPocetZaznamov))
            zaznamy.push_back(std::move(z));
    }
    return zaznamy;
}

}  // namespace

bool JePlatneUtf8(std::string_view text)
{
    // Most of a Slovak text is ASCII: only the other bytes need a closer look.
    for (std::size_t i = NajdiVysokyBajt(text, 0); i < text.size(); i = NajdiVysokyBajt(text, i)) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t dlzka;
        std::uint32_t kod;
        if ((b & 0xE0) == 0xC0) {
            dlzka = 2;
            kod = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            dlzka = 3;
            kod = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            dlzka = 4;
            kod = b & 0x07;
        } else {
            return false;
        }
        if (i + dlzka > text.size())
            return false;
        for (std::size_t k = 1; k < dlzka; ++k) {
            const auto p = static_cast<unsigned char>(text[i + k]);
            if ((p & 0xC0) != 0x80)
                return false;
            kod = (kod << 6) | (p & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        static constexpr std::uint32_t najmensi[] = {0, 0, 0x80, 0x800, 0x10000};
        if (kod < najmensi[dlzka] || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF))
            return false;
        i += dlzka;
    }
    return true;
}

void CitajObrazky(TTextovySubor& subor, const std::function<void(const TZaznamObrazka&)>& priZazname,
                  const TPriChybe& priChybe)
{
    std::size_t pocet = 0;
    while (DalsiZaznam(subor)) {
        TZaznamObrazka z;
        const bool dobry = Skus(priChybe, [&] {
            z.Cislo = subor.CitajCislo();
            z.Riadok = subor.Riadok();
            if (pocet == MaxPocetZaznamov)
                throw PrilisVelaZaznamov(subor, z.Riadok);
            z.Druh = subor.CitajCislo();
            const int riadok = subor.Riadok();
            std::string nazov = subor.CitajZvysokRiadku();
            OverNazov(subor, riadok, nazov);
            z.Nazov = std::move(nazov);
        });
        ++pocet;
        if (!dobry) {
            subor.CitajZvysokRiadku();
            continue;
        }
        // Past the limit the records are still checked, but their pictures
        // are not loaded.
        if (pocet <= MaxPocetZaznamov)
            Skus(priChybe, [&] { priZazname(z); });
    }
    if (pocet < static_cast<std::size_t>(PocetObrazkovVHre))
        Nahlas(priChybe, EChyba("Invalid input", subor.Meno(), 0,
                                "the game needs at least " + std::to_string(PocetObrazkovVHre) +
                                    " devices, one per line, but the file holds " + std::to_string(pocet)));
}

void CitajObrazky(const std::function<void(const TZaznamObrazka&)>& priZazname)
{
    TTextovySubor subor(SuborObrazkov);
    CitajObrazky(subor, priZazname);
}

std::vector<TZaznamMena> CitajDruhy(TTextovySubor& subor, const TPriChybe& priChybe)
{
    std::size_t pocet;
    return CitajMena(subor, 0, priChybe, pocet);
}

std::vector<TZaznamMena> CitajDruhy()
{
    TTextovySubor subor(SuborDruhov);
    return CitajDruhy(subor);
}

std::vector<TZaznamMena> CitajKonektory(TTextovySubor& subor, const TPriChybe& priChybe)
{
    std::size_t pocet;
    auto konektory = CitajMena(subor, PocetKonektorov, priChybe, pocet);
    // More than six were told at the first one too many.
    if (pocet < static_cast<std::size_t>(PocetKonektorov))
        Nahlas(priChybe, EChyba("Invalid input", subor.Meno(), 0,
                                "the file must hold exactly " + std::to_string(PocetKonektorov) +
                                    " connectors, one per line, but it holds " + std::to_string(pocet)));
    return konektory;
}

std::vector<TZaznamMena> CitajKonektory()
{
    TTextovySubor subor(SuborKonektorov);
    return CitajKonektory(subor);
}

TZoznamZariadeni CitajZariadenia(TTextovySubor& subor, const TPriChybe& priChybe)
{
    TZoznamZariadeni zariadenia(subor.Obsah());
    // One allocation up front: growing a list of many thousands step by step
    // costs more than counting the lines.
    zariadenia.Rezervuj(std::min(PocetZlomovRiadkov(*subor.Obsah()) + 1, MaxPocetZariadeni));
    // Names refused for their bytes still count as different names, so a
    // fault in one is not told a second time as a missing name.
    std::vector<std::string_view> odmietnute;

    std::int32_t konektor = 0;
    int riadokKonektora = 0;
    const auto citajKonektor = [&] {
        riadokKonektora = 0;
        konektor = 0;
        if (Skus(priChybe, [&] { konektor = subor.CitajCislo(); }))
            riadokKonektora = subor.Riadok();
        subor.CitajRiadokPohlad();  // anything after the number
    };

    std::size_t pocet = 0;
    const auto citajZariadenie = [&](std::string_view nazov, int riadok) {
        if (nazov == ";")
            return false;  // the next group begins
        const bool dobry = Skus(priChybe, [&] {
            if (pocet == MaxPocetZariadeni)
                throw PrilisVelaZaznamov(subor, riadok, MaxPocetZariadeni);
            OverNazov(subor, riadok, nazov);
        });
        ++pocet;
        if (dobry && zariadenia.size() < MaxPocetZariadeni)
            zariadenia.Pridaj({konektor, nazov, riadok, riadokKonektora});
        else if (!dobry && odmietnute.size() < PocetZobrazenychZariadeni)
            odmietnute.push_back(nazov);
        return true;
    };
    do
        citajKonektor();
    while (subor.CitajRiadky(citajZariadenie));

    // The game shows six different devices; with fewer it could never pick them.
    std::set<std::string_view> rozne;
    for (const auto& z : zariadenia) {
        rozne.insert(z.Nazov);
        if (rozne.size() >= PocetZobrazenychZariadeni)
            return zariadenia;
    }
    for (const auto nazov : odmietnute) {
        rozne.insert(nazov);
        if (rozne.size() >= PocetZobrazenychZariadeni)
            return zariadenia;
    }
    Nahlas(priChybe, EChyba("Invalid input", subor.Meno(), 0,
                            "the game needs at least " + std::to_string(PocetZobrazenychZariadeni) +
                                " different device names, but the file holds " + std::to_string(rozne.size())));
    return zariadenia;
}

TZoznamZariadeni CitajZariadenia()
{
    TTextovySubor subor(SuborZariadeni);
    return CitajZariadenia(subor);
}
