// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target of the content readers. The first byte chooses what reads
// the rest: one of the four data-file loaders, or the number rules. A loader
// must return every fault of the content as an EChyba in its list and throw
// nothing; any exception, a crash, a sanitizer report or a broken promise
// below is a finding.

#include "chyba.h"
#include "cisla.h"
#include "datove_subory.h"
#include "textovy_subor.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

[[noreturn]] void Zlyhanie(const char* podmienka, int riadok, const std::string& doplnok)
{
    std::fprintf(stderr, "fuzz_citace.cpp:%d: %s does not hold %s\n", riadok, podmienka, doplnok.c_str());
    std::abort();
}

#define PLATI(podmienka, doplnok)                    \
    do {                                             \
        if (!(podmienka))                            \
            Zlyhanie(#podmienka, __LINE__, doplnok); \
    } while (false)

struct TChyba {
    std::string sprava, subor, podrobnost, text;
    int riadok;

    explicit TChyba(const EChyba& e)
        : sprava(e.Sprava()), subor(e.Subor()), podrobnost(e.Podrobnost()), text(e.what()), riadok(e.Riadok())
    {
    }
    bool operator==(const TChyba&) const = default;
};

// What one reading gave: the records, one line each, and the faults.
struct TVysledok {
    std::vector<std::string> zaznamy;
    std::vector<TChyba> chyby;
};

std::string Zapis(const TZaznamObrazka& z)
{
    return std::to_string(z.Cislo) + "|" + std::to_string(z.Druh) + "|" + z.Nazov + "|" + std::to_string(z.Riadok);
}
std::string Zapis(const TZaznamMena& z)
{
    return std::to_string(z.Cislo) + "|" + z.Nazov + "|" + std::to_string(z.Riadok);
}
std::string Zapis(const TZaznamZariadenia& z)
{
    return std::to_string(z.Konektor) + "|" + z.Nazov + "|" + std::to_string(z.Riadok) + "|" +
           std::to_string(z.RiadokKonektora);
}

template <typename Zoznam>
void Pridaj(TVysledok& v, const Zoznam& zaznamy)
{
    for (const auto& z : zaznamy)
        v.zaznamy.push_back(Zapis(z));
}

// The lines of `obsah` as the reader counts them: CR, LF and CR LF each end one.
std::size_t PocetRiadkov(const std::string& obsah)
{
    std::size_t riadkov = 1;
    for (std::size_t i = 0; i < obsah.size(); ++i)
        if (obsah[i] == '\r' || (obsah[i] == '\n' && (i == 0 || obsah[i - 1] != '\r')))
            ++riadkov;
    return riadkov;
}

template <typename TZaznam>
TVysledok Vysledok(const TNacitane<TZaznam>& nacitane)
{
    TVysledok v;
    Pridaj(v, nacitane.Zaznamy);
    for (const EChyba& e : nacitane.Chyby)
        v.chyby.emplace_back(e);
    return v;
}

TVysledok Citaj(int volba, const char* meno, const std::string& obsah)
{
    TTextovySubor subor = TTextovySubor::ZBajtov(meno, obsah);
    switch (volba) {
    case 0:
        return Vysledok(CitajObrazky(subor));
    case 1:
        return Vysledok(CitajDruhy(subor));
    case 2:
        return Vysledok(CitajKonektory(subor));
    default:
        return Vysledok(CitajZariadenia(subor));
    }
}

void OverLoader(int volba, const std::string& obsah)
{
    static const char* const mena[] = {SuborObrazkov, SuborDruhov, SuborKonektorov, SuborZariadeni};
    const char* meno = mena[volba];
    const TVysledok v = Citaj(volba, meno, obsah);

    // Every fault names the file and a line that the file has; a file of
    // garbage cannot make the list grow past its cap.
    const std::size_t riadkov = PocetRiadkov(obsah);
    PLATI(v.chyby.size() <= MaxChybVSubore, "");
    for (const TChyba& c : v.chyby) {
        PLATI(c.subor == meno, c.text);
        PLATI(c.riadok >= 0 && static_cast<std::size_t>(c.riadok) <= riadkov, c.text);
        PLATI(!c.sprava.empty() && !c.podrobnost.empty(), c.text);
    }
    // The records kept are bounded whatever the file holds.
    PLATI(v.zaznamy.size() <= MaxPocetZariadeni, "");
    if (volba == 2 && v.chyby.empty())
        PLATI(v.zaznamy.size() == PocetKonektorov, "");
    // Reading is a function of the bytes alone.
    const TVysledok znova = Citaj(volba, meno, obsah);
    PLATI(znova.zaznamy == v.zaznamy && znova.chyby == v.chyby, "");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int volba = data[0] % 5;
    const std::string obsah(reinterpret_cast<const char*>(data + 1), size - 1);
    if (volba < 4) {
        OverLoader(volba, obsah);
    } else {
        // The number rules, on the whole input as one token and as what a
        // pupil typed into an edit box.
        (void)PrevedCislo(obsah);
        (void)HodnotaEditu(obsah);
    }
    return 0;
}
