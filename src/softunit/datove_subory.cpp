// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datove_subory.h"

#include "textovy_subor.h"

#include <set>

namespace {

// The names are drawn and compared as UTF-8: a file saved in another encoding
// would show garbage on the cards, so it is refused where it goes wrong.
void OverNazov(const TTextovySubor& subor, int riadok, std::string_view nazov)
{
    if (nazov.size() > MaxDlzkaMena)
        throw EChyba(TDruhChyby::DlheMeno, subor.Meno(), riadok,
                     {std::to_string(nazov.size()), std::to_string(MaxDlzkaMena)});
    if (!JePlatneUtf8(nazov))
        throw EChyba(TDruhChyby::NieJeUtf8, subor.Meno(), riadok);
}

EChyba PrilisVelaZaznamov(const TTextovySubor& subor, int riadok, std::size_t najviac)
{
    return EChyba(TDruhChyby::PrilisVelaZaznamov, subor.Meno(), riadok, {}, static_cast<int>(najviac));
}

template <typename TZaznam>
bool DostChyb(const TNacitane<TZaznam>& nacitane)
{
    return nacitane.Chyby.size() >= MaxChybVSubore;
}

// Records of "hra.txt", "hra1.txt" and "hra2.txt" are read while anything
// but blank space is left: line breaks after the last record, which editors
// like to add, are not read as one more empty record.
template <typename TZaznam>
bool DalsiZaznam(const TTextovySubor& subor, const TNacitane<TZaznam>& nacitane)
{
    return !subor.Eof() && !subor.LenMedzeryDoKonca() && !DostChyb(nacitane);
}

// `presne`: the number of records the file must hold, 0 for any number.
// `pocet` counts the records, faulty ones too: the teacher meant them as
// records, so they are not missing from the number the file must hold.
TNacitane<TZaznamMena> CitajMena(TTextovySubor& subor, std::size_t presne, std::size_t& pocet)
{
    TNacitane<TZaznamMena> nacitane;
    pocet = 0;
    while (DalsiZaznam(subor, nacitane)) {
        ++pocet;
        try {
            TZaznamMena z;
            z.Cislo = subor.CitajCislo();
            z.Riadok = subor.Riadok();
            // Told once, at the first record too many.
            if (presne > 0 && pocet == presne + 1)
                throw EChyba(TDruhChyby::ZaznamNavyse, subor.Meno(), z.Riadok, {}, static_cast<int>(presne));
            if (pocet == MaxPocetZaznamov + 1)
                throw PrilisVelaZaznamov(subor, z.Riadok, MaxPocetZaznamov);
            z.Nazov = subor.CitajZvysokRiadku();
            OverNazov(subor, z.Riadok, z.Nazov);
            if (pocet <= (presne > 0 ? presne : MaxPocetZaznamov))
                nacitane.Zaznamy.push_back(std::move(z));
        } catch (EChyba& chyba) {
            nacitane.Chyby.push_back(std::move(chyba));
            subor.CitajZvysokRiadku();
        }
    }
    return nacitane;
}

// A loader that opens its file keeps the fault of opening as its only one.
template <typename TZaznam>
TNacitane<TZaznam> Otvor(const std::filesystem::path& priecinok, const char* meno,
                         TNacitane<TZaznam> (*citaj)(TTextovySubor&))
{
    try {
        TTextovySubor subor(priecinok, meno);
        return citaj(subor);
    } catch (EChyba& chyba) {
        TNacitane<TZaznam> nacitane;
        nacitane.Chyby.push_back(std::move(chyba));
        return nacitane;
    }
}

}  // namespace

bool JePlatneUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        // Most of a Slovak name is ASCII.
        while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80)
            ++i;
        if (i == text.size())
            break;
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t dlzka;
        std::uint32_t kod;
        if ((b & 0xE0) == 0xC0) {
            dlzka = 2;
            kod = b & 0x1Fu;
        } else if ((b & 0xF0) == 0xE0) {
            dlzka = 3;
            kod = b & 0x0Fu;
        } else if ((b & 0xF8) == 0xF0) {
            dlzka = 4;
            kod = b & 0x07u;
        } else {
            return false;
        }
        if (i + dlzka > text.size())
            return false;
        for (std::size_t k = 1; k < dlzka; ++k) {
            const auto p = static_cast<unsigned char>(text[i + k]);
            if ((p & 0xC0) != 0x80)
                return false;
            kod = (kod << 6) | (p & 0x3Fu);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        static constexpr std::uint32_t najmensi[] = {0, 0, 0x80, 0x800, 0x10000};
        if (kod < najmensi[dlzka] || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF))
            return false;
        i += dlzka;
    }
    return true;
}

TNacitane<TZaznamObrazka> CitajObrazky(TTextovySubor& subor)
{
    TNacitane<TZaznamObrazka> nacitane;
    std::size_t pocet = 0;
    while (DalsiZaznam(subor, nacitane)) {
        ++pocet;
        try {
            TZaznamObrazka z;
            z.Cislo = subor.CitajCislo();
            z.Riadok = subor.Riadok();
            if (pocet == MaxPocetZaznamov + 1)
                throw PrilisVelaZaznamov(subor, z.Riadok, MaxPocetZaznamov);
            z.Druh = subor.CitajCislo();
            z.RiadokDruhu = subor.Riadok();
            z.Nazov = subor.CitajZvysokRiadku();
            OverNazov(subor, z.RiadokDruhu, z.Nazov);
            // Past the limit the records are still checked, but not kept.
            if (pocet <= MaxPocetZaznamov)
                nacitane.Zaznamy.push_back(std::move(z));
        } catch (EChyba& chyba) {
            nacitane.Chyby.push_back(std::move(chyba));
            subor.CitajZvysokRiadku();
        }
    }
    if (pocet < PocetObrazkov && !DostChyb(nacitane))
        nacitane.Chyby.emplace_back(TDruhChyby::MaloObrazkov, subor.Meno(), 0,
                                    std::vector<std::string>{std::to_string(pocet)}, static_cast<int>(PocetObrazkov));
    return nacitane;
}

TNacitane<TZaznamObrazka> CitajObrazky(const std::filesystem::path& priecinok)
{
    return Otvor(priecinok, SuborObrazkov, CitajObrazky);
}

TNacitane<TZaznamMena> CitajDruhy(TTextovySubor& subor)
{
    std::size_t pocet;
    return CitajMena(subor, 0, pocet);
}

TNacitane<TZaznamMena> CitajDruhy(const std::filesystem::path& priecinok)
{
    return Otvor(priecinok, SuborDruhov, CitajDruhy);
}

TNacitane<TZaznamMena> CitajKonektory(TTextovySubor& subor)
{
    std::size_t pocet;
    auto nacitane = CitajMena(subor, PocetKonektorov, pocet);
    // More than six were told at the first one too many.
    if (pocet < PocetKonektorov && !DostChyb(nacitane))
        nacitane.Chyby.emplace_back(TDruhChyby::ZlyPocetKonektorov, subor.Meno(), 0,
                                    std::vector<std::string>{std::to_string(pocet)}, static_cast<int>(PocetKonektorov));
    return nacitane;
}

TNacitane<TZaznamMena> CitajKonektory(const std::filesystem::path& priecinok)
{
    return Otvor(priecinok, SuborKonektorov, CitajKonektory);
}

TNacitane<TZaznamZariadenia> CitajZariadenia(TTextovySubor& subor)
{
    TNacitane<TZaznamZariadenia> nacitane;
    // Names refused for their bytes still count as different names, so a
    // fault in one is not told a second time as a missing name.
    std::set<std::string> rozne;

    std::int32_t konektor = 0;
    int riadokKonektora = 0;
    // The first line, and the line after every ";", holds a connector number;
    // anything after it on its line is skipped.
    const auto citajKonektor = [&] {
        konektor = 0;
        riadokKonektora = 0;
        try {
            konektor = subor.CitajCislo();
            riadokKonektora = subor.Riadok();
        } catch (EChyba& chyba) {
            nacitane.Chyby.push_back(std::move(chyba));
        }
        subor.CitajRiadok();
    };

    citajKonektor();
    std::size_t pocet = 0;
    while (!subor.Eof() && !DostChyb(nacitane)) {
        const int riadok = subor.Riadok();
        std::string nazov = subor.CitajRiadok();
        if (nazov == ";") {
            citajKonektor();
            continue;
        }
        ++pocet;
        try {
            if (pocet == MaxPocetZariadeni + 1)
                throw PrilisVelaZaznamov(subor, riadok, MaxPocetZariadeni);
            OverNazov(subor, riadok, nazov);
        } catch (EChyba& chyba) {
            nacitane.Chyby.push_back(std::move(chyba));
            if (rozne.size() < PocetZariadeni)
                rozne.insert(std::move(nazov));
            continue;
        }
        if (pocet > MaxPocetZariadeni)
            continue;
        if (rozne.size() < PocetZariadeni)
            rozne.insert(nazov);
        nacitane.Zaznamy.push_back({konektor, std::move(nazov), riadok, riadokKonektora});
    }

    // The game shows six different devices; with fewer it could never pick them.
    if (rozne.size() < PocetZariadeni && !DostChyb(nacitane))
        nacitane.Chyby.emplace_back(TDruhChyby::MaloZariadeni, subor.Meno(), 0,
                                    std::vector<std::string>{std::to_string(rozne.size())},
                                    static_cast<int>(PocetZariadeni));
    return nacitane;
}

TNacitane<TZaznamZariadenia> CitajZariadenia(const std::filesystem::path& priecinok)
{
    return Otvor(priecinok, SuborZariadeni, CitajZariadenia);
}
