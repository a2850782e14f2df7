// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target of the content readers. The first byte chooses what reads
// the rest: one of the four data-file loaders, or the number rules. Each
// loader is run twice, as the games run it (the first fault thrown) and as
// the content checker runs it (every fault reported, reading goes on); the
// two must agree. A fault in the content must end as EChyba and nothing
// else: any other exception, a crash or a sanitizer report is a finding.

#include "bajty.h"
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
    return std::to_string(z.Konektor) + "|" + std::string(z.Nazov) + "|" + std::to_string(z.Riadok) + "|" +
           std::to_string(z.RiadokKonektora);
}

template <typename Zoznam>
void Pridaj(TVysledok& v, const Zoznam& zaznamy)
{
    for (const auto& z : zaznamy)
        v.zaznamy.push_back(Zapis(z));
}

// Stands in for a picture that cannot be loaded: game 1 loads one for every
// record while reading, and its fault stops the reading too.
void ObrazokZaznamu(const TZaznamObrazka& z)
{
    if ((z.Cislo & 0xF) == 3)
        throw EChyba("Unable to open file \"" + std::to_string(z.Cislo) + ".png\"", SuborObrazkov, z.Riadok,
                     "the picture is not in the content folder");
}

// Reads `obsah` as the file `meno` with loader `volba`; with `pokracuj` past
// every fault.
TVysledok Citaj(int volba, const char* meno, const std::string& obsah, bool pokracuj)
{
    TVysledok v;
    TTextovySubor subor = TTextovySubor::ZBajtov(meno, obsah);
    TPriChybe priChybe;
    if (pokracuj)
        priChybe = [&](const EChyba& e) { v.chyby.emplace_back(e); };
    try {
        switch (volba) {
        case 0:
            CitajObrazky(
                subor,
                [&](const TZaznamObrazka& z) {
                    v.zaznamy.push_back(Zapis(z));
                    ObrazokZaznamu(z);
                },
                priChybe);
            break;
        case 1:
            Pridaj(v, CitajDruhy(subor, priChybe));
            break;
        case 2:
            Pridaj(v, CitajKonektory(subor, priChybe));
            break;
        default:
            Pridaj(v, CitajZariadenia(subor, priChybe));
            break;
        }
    } catch (const EChyba& e) {
        PLATI(!pokracuj, std::string("(a fault escaped the checker's reading: ") + e.what() + ")");
        v.chyby.emplace_back(e);
    }
    return v;
}

// The loop that reads a file line after line sees the same lines, numbers
// and end as reading one line at a time.
void OverRiadky(const std::string& obsah)
{
    TTextovySubor postupne = TTextovySubor::ZBajtov("t.txt", obsah);
    std::vector<std::pair<std::string, int>> ocakavane;
    while (!postupne.Eof()) {
        const int riadok = postupne.Riadok();
        ocakavane.emplace_back(postupne.CitajRiadok(), riadok);
    }
    TTextovySubor naraz = TTextovySubor::ZBajtov("t.txt", obsah);
    std::vector<std::pair<std::string, int>> precitane;
    naraz.CitajRiadky([&](std::string_view text, int riadok) {
        precitane.emplace_back(std::string(text), riadok);
        return true;
    });
    PLATI(precitane == ocakavane, "");
    PLATI(naraz.Riadok() == postupne.Riadok(), "");
}

void OverLoader(int volba, const std::string& obsah)
{
    if (volba == 3)
        OverRiadky(obsah);
    static const char* const mena[] = {SuborObrazkov, SuborDruhov, SuborKonektorov, SuborZariadeni};
    const char* meno = mena[volba];
    const TVysledok hra = Citaj(volba, meno, obsah, false);
    const TVysledok kontrola = Citaj(volba, meno, obsah, true);

    // The checker finds a fault exactly when the game does, the same one
    // first; without faults both read the same records.
    PLATI(hra.chyby.empty() == kontrola.chyby.empty(), "");
    if (hra.chyby.empty()) {
        PLATI(hra.zaznamy == kontrola.zaznamy, "");
    } else {
        PLATI(hra.chyby.size() == 1, "");
        PLATI(hra.chyby.front() == kontrola.chyby.front(), "(first fault: " + hra.chyby.front().text + " / " +
                                                              kontrola.chyby.front().text + ")");
    }

    // Every fault names the file and a line that the file has.
    const std::size_t riadkov = PocetZlomovRiadkov(obsah) + 1;
    for (const TChyba& c : kontrola.chyby) {
        PLATI(c.subor == meno, c.text);
        PLATI(c.riadok >= 0 && static_cast<std::size_t>(c.riadok) <= riadkov, c.text);
        PLATI(!c.sprava.empty() && !c.podrobnost.empty(), c.text);
    }
    // The records the checker keeps are bounded whatever the file holds.
    PLATI(kontrola.zaznamy.size() <= MaxPocetZariadeni, "");
    if (volba == 2 && hra.chyby.empty())
        PLATI(hra.zaznamy.size() == static_cast<std::size_t>(PocetKonektorov), "");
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
