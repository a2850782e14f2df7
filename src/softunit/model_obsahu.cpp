// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model_obsahu.h"

#include "hra.h"
#include "obrazok.h"
#include "obsah_hry.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

TObrazokObsahu NacitajObrazokObsahu(const std::filesystem::path& priecinok, const char* meno)
{
    try {
        return {NacitajObrazok(priecinok, meno), std::nullopt};
    } catch (EChyba& chyba) {
        return {QImage(), std::move(chyba)};
    }
}

// The device pictures the records name, each loaded once however many
// records name it; a fault is told at the first record naming the picture.
// Every picture alone is bounded in size, but "hra.txt" may name a thousand
// large ones: together they may take at most MaxPametObrazkov, and a
// picture that would take them past it is refused at its record and not
// kept. The games and the checker both load the pictures here, so they
// agree on what plays.
std::map<std::int32_t, QImage> NacitajObrazkyZariadeni(const std::filesystem::path& priecinok,
                                                       const std::vector<TZaznamObrazka>& zaznamy,
                                                       std::vector<EChyba>& chyby)
{
    std::map<std::int32_t, QImage> obrazky;
    std::set<std::int32_t> videne;
    long long pamat = 0;
    for (const TZaznamObrazka& z : zaznamy) {
        if (!videne.insert(z.Cislo).second)
            continue;
        const std::string meno = SuborObrazka(z.Cislo);
        try {
            QImage obrazok = NacitajObrazok(priecinok, meno, SuborObrazkov, z.Riadok);
            if (pamat + obrazok.sizeInBytes() > MaxPametObrazkov)
                throw EChyba(TDruhChyby::ObrazkyPrilisVelke, SuborObrazkov, z.Riadok,
                             {meno, std::to_string(MaxPametObrazkov / (1024 * 1024)), std::to_string(StranaObrazka)});
            pamat += obrazok.sizeInBytes();
            obrazky.emplace(z.Cislo, std::move(obrazok));
        } catch (EChyba& chyba) {
            chyby.push_back(std::move(chyba));
        }
    }
    return obrazky;
}

// The faults in the order a game meets them: file by file in the order it
// reads `subory`, by line within a file. A fault of a whole file (line 0) is
// found once the file has been read through, so it comes after the file's
// lines; faults of one line stay in the order they were found.
template <std::size_t N>
std::vector<EChyba> VPoradiCitania(std::vector<EChyba> chyby, const char* const (&subory)[N])
{
    const auto poradie = [&subory](const EChyba& e) {
        const auto subor = std::find_if(std::begin(subory), std::end(subory),
                                        [&e](const char* meno) { return e.Subor() == meno; });
        return std::pair(subor - std::begin(subory), e.Riadok() == 0 ? INT_MAX : e.Riadok());
    };
    std::stable_sort(chyby.begin(), chyby.end(),
                     [&poradie](const EChyba& a, const EChyba& b) { return poradie(a) < poradie(b); });
    return chyby;
}

void Pridaj(std::vector<EChyba>& chyby, const std::vector<EChyba>& dalsie)
{
    chyby.insert(chyby.end(), dalsie.begin(), dalsie.end());
}

void Pridaj(std::vector<EChyba>& chyby, const TObrazokObsahu& obrazok)
{
    if (obrazok.Chyba)
        chyby.push_back(*obrazok.Chyba);
}

// Game 2 without the marks and the descriptions, which NacitajObsah shares
// with game 1.
TObsahHry2 NacitajHru2BezZdielaneho(const std::filesystem::path& priecinok)
{
    TObsahHry2 obsah;
    obsah.Pc = NacitajObrazokObsahu(priecinok, ObrazokPc);
    obsah.Konektory = CitajKonektory(priecinok);
    obsah.Zariadenia = CitajZariadenia(priecinok);
    return obsah;
}

}  // namespace

std::vector<EChyba> TObsahHry1::Chyby() const
{
    std::vector<EChyba> chyby;
    // A picture's fault is at the line of its record: it takes its place among the faults of "hra.txt".
    Pridaj(chyby, Zariadenia.Chyby);
    Pridaj(chyby, ChybyObrazkov);

    // Content made in memory has not been through the loaders: what they
    // would have found is told as they tell it. Read content never meets
    // these: a fault of its file was told instead.
    const auto& zaznamy = Zariadenia.Zaznamy;
    if (Zariadenia.Chyby.empty() && zaznamy.size() < PocetObrazkov)
        chyby.emplace_back(TDruhChyby::MaloObrazkov, SuborObrazkov, 0,
                           std::vector<std::string>{std::to_string(zaznamy.size())}, static_cast<int>(PocetObrazkov));
    std::set<std::int32_t> videne;
    for (const TZaznamObrazka& z : zaznamy) {
        if (!videne.insert(z.Cislo).second || Obrazky.count(z.Cislo))
            continue;
        const bool povedane = std::any_of(ChybyObrazkov.begin(), ChybyObrazkov.end(),
                                          [&z](const EChyba& e) { return e.Riadok() == z.Riadok; });
        if (!povedane)
            chyby.emplace_back(TDruhChyby::ObrazokChyba, SuborObrazkov, z.Riadok,
                               std::vector<std::string>{SuborObrazka(z.Cislo)});
    }

    Pridaj(chyby, Druhy.Chyby);
    Pridaj(chyby, Zle);
    Pridaj(chyby, Ok);
    Pridaj(chyby, ChybyPopisov(Popisy, TCastPopisov::Obrazky));
    return VPoradiCitania(std::move(chyby), SuboryHry1);
}

std::vector<EChyba> TObsahHry2::Chyby() const
{
    std::vector<EChyba> chyby;
    Pridaj(chyby, Pc);
    Pridaj(chyby, Konektory.Chyby);
    Pridaj(chyby, Zariadenia.Chyby);

    // What the loaders would have found in content made in memory.
    const auto& konektory = Konektory.Zaznamy;
    if (Konektory.Chyby.empty() && konektory.size() != PocetKonektorov)
        chyby.emplace_back(TDruhChyby::ZlyPocetKonektorov, SuborKonektorov, 0,
                           std::vector<std::string>{std::to_string(konektory.size())},
                           static_cast<int>(PocetKonektorov));
    if (Zariadenia.Chyby.empty()) {
        // With fewer different devices than it shows, the game could never pick them.
        std::set<std::string> rozne;
        for (const TZaznamZariadenia& z : Zariadenia.Zaznamy)
            if (rozne.insert(z.Nazov).second && rozne.size() == PocetZariadeni)
                break;
        if (rozne.size() < PocetZariadeni)
            chyby.emplace_back(TDruhChyby::MaloZariadeni, SuborZariadeni, 0,
                               std::vector<std::string>{std::to_string(rozne.size())},
                               static_cast<int>(PocetZariadeni));
    }

    Pridaj(chyby, Zle);
    Pridaj(chyby, Ok);
    Pridaj(chyby, ChybyPopisov(Popisy, TCastPopisov::Konektory));
    return VPoradiCitania(std::move(chyby), SuboryHry2);
}

TObrazokObsahu NacitajLogo(const std::filesystem::path& priecinok)
{
    return NacitajObrazokObsahu(priecinok, ObrazokLogo);
}

TObsahHry1 NacitajHru1(const std::filesystem::path& priecinok)
{
    TObsahHry1 obsah;
    obsah.Zariadenia = CitajObrazky(priecinok);
    obsah.Obrazky = NacitajObrazkyZariadeni(priecinok, obsah.Zariadenia.Zaznamy, obsah.ChybyObrazkov);
    obsah.Druhy = CitajDruhy(priecinok);
    obsah.Zle = NacitajObrazokObsahu(priecinok, ObrazokZle);
    obsah.Ok = NacitajObrazokObsahu(priecinok, ObrazokOk);
    obsah.Popisy = CitajPopisy(priecinok);
    return obsah;
}

TObsahHry2 NacitajHru2(const std::filesystem::path& priecinok)
{
    TObsahHry2 obsah = NacitajHru2BezZdielaneho(priecinok);
    obsah.Zle = NacitajObrazokObsahu(priecinok, ObrazokZle);
    obsah.Ok = NacitajObrazokObsahu(priecinok, ObrazokOk);
    obsah.Popisy = CitajPopisy(priecinok);
    return obsah;
}

TObsah NacitajObsah(const std::filesystem::path& priecinok)
{
    TObsah obsah;
    obsah.Logo = NacitajLogo(priecinok);
    obsah.Hra1 = NacitajHru1(priecinok);
    obsah.Hra2 = NacitajHru2BezZdielaneho(priecinok);
    obsah.Hra2.Zle = obsah.Hra1.Zle;
    obsah.Hra2.Ok = obsah.Hra1.Ok;
    obsah.Hra2.Popisy = obsah.Hra1.Popisy;
    return obsah;
}

std::map<std::int32_t, std::string> PopisyCasti(const TNacitane<TZaznamPopisu>& popisy, TCastPopisov cast)
{
    std::map<std::int32_t, std::string> podlaCisla;  // emplace keeps the first
    for (const TZaznamPopisu& z : popisy.Zaznamy) {
        if (z.Cast != cast)
            continue;
        std::string popis = BezOkrajovychMedzier(z.Popis);
        if (!popis.empty())
            podlaCisla.emplace(z.Cislo, std::move(popis));
    }
    return podlaCisla;
}
