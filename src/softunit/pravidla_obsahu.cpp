// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pravidla_obsahu.h"

#include "datove_subory.h"
#include "hvstup.h"
#include "karticka.h"
#include "obsah_hry.h"
#include "platno.h"
#include "text_chyby.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

bool LenMedzery(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= 32; });
}

// Whether game 1 reads `subor` too: the marks both games show are told once,
// with game 1.
bool CitaAjHra1(const std::string& subor)
{
    return std::find(std::begin(SuboryHry1), std::end(SuboryHry1), subor) != std::end(SuboryHry1);
}

// What `text` holds of the characters that cannot be seen for what they
// are (Neviditelny): a blank other than the plain one (Word's no-break
// space), or another, a tab aside, which has a warning of its own.
struct TNeviditelne {
    bool Medzera = false;
    bool Ine = false;
};

TNeviditelne Neviditelne(std::string_view text)
{
    TNeviditelne najdene;
    // Most names are ASCII letters and blanks, which are all visible.
    if (std::all_of(text.begin(), text.end(), [](char c) { return c >= 32 && c < 127; }))
        return najdene;
    const QString znaky = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    for (const char32_t znak : znaky.toUcs4()) {
        if (znak == U'\t' || !Neviditelny(znak))
            continue;
        if (QChar::category(znak) == QChar::Separator_Space)
            najdene.Medzera = true;
        else
            najdene.Ine = true;
    }
    return najdene;
}

// The rules, run once over one content.
class TPravidla {
public:
    TPravidla(const TObsah& obsah, const QFont& pismoKariet) : obsah_(obsah), pismoKariet_(pismoKariet) {}

    TVysledokKontroly Spusti()
    {
        Logo();
        Hra1();
        Hra2();
        std::stable_sort(vysledok_.Nalezy.begin(), vysledok_.Nalezy.end(), [](const TNalez& a, const TNalez& b) {
            const int pa = PoradieSuboru(a.Chyba.Subor());
            const int pb = PoradieSuboru(b.Chyba.Subor());
            return pa != pb ? pa < pb : a.Chyba.Riadok() < b.Chyba.Riadok();
        });
        return std::move(vysledok_);
    }

private:
    void Chyba(const EChyba& e) { vysledok_.Nalezy.push_back({TZavaznost::Chyba, e}); }

    void Varovanie(TDruhChyby druh, const std::string& subor, int riadok, std::vector<std::string> hodnoty = {},
                   int pocet = -1)
    {
        vysledok_.Nalezy.push_back({TZavaznost::Varovanie, EChyba(druh, subor, riadok, std::move(hodnoty), pocet)});
    }

    // A loader stops reading a file at the cap of its faults.
    template <typename TZaznam>
    void Nedocitany(const char* subor, const TNacitane<TZaznam>& nacitane)
    {
        if (nacitane.Chyby.size() >= MaxChybVSubore)
            vysledok_.Nedocitane.emplace_back(subor);
    }

    void VacsiAkoPlocha(const char* meno, const QImage& obrazok)
    {
        if (obrazok.width() > TCanvas::Sirka || obrazok.height() > TCanvas::Vyska)
            Varovanie(TDruhChyby::VacsiAkoPlocha, meno, 0,
                      {std::to_string(obrazok.width()), std::to_string(obrazok.height()),
                       std::to_string(TCanvas::Sirka), std::to_string(TCanvas::Vyska)});
    }

    // How the card shows `text`, measured once for each text: "hra3.txt"
    // may name the same device a thousand times.
    const TTextKarty& NaKarte(const std::string& text)
    {
        auto najdeny = naKarte_.find(text);
        if (najdeny == naKarte_.end())
            najdeny = naKarte_.emplace(text, TextKarty(text, pismoKariet_)).first;
        return najdeny->second;
    }

    // What a pupil sees of a name on its card. `oddelovac`: the name follows
    // a number on its line, and its first blank is the one that separates
    // them, no part of what the teacher sees as the name.
    void Meno(const char* subor, int riadok, const std::string& nazov, bool oddelovac)
    {
        const std::size_t odkial = oddelovac && nazov.starts_with(' ') ? 1 : 0;
        const std::string meno = nazov.substr(odkial);

        if (nazov.find('\t') != std::string::npos)
            Varovanie(TDruhChyby::MenoTabulator, subor, riadok, {meno});
        std::size_t slova = 0;
        if (!oddelovac && nazov.starts_with(' ')) {
            Varovanie(TDruhChyby::MenoMedzeraNaZaciatku, subor, riadok, {meno});
            slova = nazov.find_first_not_of(' ');
        }
        if (nazov.find("  ", slova) != std::string::npos)
            Varovanie(TDruhChyby::MenoDveMedzery, subor, riadok, {meno});
        if (nazov.ends_with(' '))
            Varovanie(TDruhChyby::MenoMedzeraNaKonci, subor, riadok, {meno});
        const TNeviditelne neviditelne = Neviditelne(nazov);
        if (neviditelne.Medzera)
            Varovanie(TDruhChyby::MenoZvlastnaMedzera, subor, riadok, {meno});
        if (neviditelne.Ine)
            Varovanie(TDruhChyby::MenoNeviditelneZnaky, subor, riadok, {meno});

        const TTextKarty& naKarte = NaKarte(nazov);
        if (naKarte.Skratene) {
            const std::string& text = naKarte.Text;
            Varovanie(TDruhChyby::MenoSkratene, subor, riadok,
                      {meno, odkial > 0 && text.starts_with(' ') ? text.substr(1) : text});
        } else if (naKarte.Zmensene) {
            Varovanie(TDruhChyby::MenoZmensene, subor, riadok, {meno});
        }
    }

    void Logo()
    {
        if (obsah_.Logo.Chyba) {
            Chyba(*obsah_.Logo.Chyba);
            vysledok_.ChybaLoga = obsah_.Logo.Chyba;
        } else {
            VacsiAkoPlocha(ObrazokLogo, obsah_.Logo.Obrazok);
        }
    }

    void Hra1()
    {
        const TObsahHry1& hra = obsah_.Hra1;
        const std::vector<EChyba> chyby = hra.Chyby();
        if (!chyby.empty())
            vysledok_.ChybaHry1 = chyby.front();
        for (const EChyba& e : chyby)
            Chyba(e);
        Nedocitany(SuborObrazkov, hra.Zariadenia);
        Nedocitany(SuborDruhov, hra.Druhy);

        const auto& zariadenia = hra.Zariadenia.Zaznamy;
        // A picture is told of at the first record that names it.
        std::set<std::int32_t> videne;
        for (const TZaznamObrazka& z : zariadenia) {
            if (z.RiadokDruhu != z.Riadok)
                Varovanie(TDruhChyby::LenCisloObrazka, SuborObrazkov, z.Riadok,
                          {std::to_string(z.Cislo), std::to_string(z.RiadokDruhu)});
            if (LenMedzery(z.Nazov))
                Varovanie(TDruhChyby::NazovBezMena, SuborObrazkov, z.RiadokDruhu);
            else
                Meno(SuborObrazkov, z.RiadokDruhu, z.Nazov, true);
            if (!videne.insert(z.Cislo).second)
                continue;
            const auto obrazok = hra.Obrazky.find(z.Cislo);
            if (obrazok != hra.Obrazky.end() &&
                (obrazok->second.width() != StranaObrazka || obrazok->second.height() != StranaObrazka))
                Varovanie(TDruhChyby::ObrazokNieJe128, SuborObrazkov, z.Riadok,
                          {SuborObrazka(z.Cislo), std::to_string(obrazok->second.width()),
                           std::to_string(obrazok->second.height()), std::to_string(StranaObrazka)});
        }

        const auto& druhy = hra.Druhy.Zaznamy;
        std::set<std::int32_t> cisla;
        for (std::size_t i = 0; i < druhy.size(); ++i) {
            const TZaznamMena& druh = druhy[i];
            cisla.insert(druh.Cislo);
            if (LenMedzery(druh.Nazov))
                Varovanie(TDruhChyby::DruhBezMena, SuborDruhov, druh.Riadok);
            else
                Meno(SuborDruhov, druh.Riadok, druh.Nazov, true);
            if (i == THvstup::DruhovNaPloche)
                Varovanie(TDruhChyby::DruhyMimoPlochy, SuborDruhov, druh.Riadok, {},
                          static_cast<int>(THvstup::DruhovNaPloche));
        }
        if (hra.Druhy.Chyby.empty()) {
            if (druhy.empty())
                Varovanie(TDruhChyby::ZiadneDruhy, SuborDruhov, 0);
            // A kind number that no kind has can never be answered right.
            else
                for (const TZaznamObrazka& z : zariadenia)
                    if (!cisla.count(z.Druh))
                        Varovanie(TDruhChyby::DruhNieJe, SuborObrazkov, z.RiadokDruhu,
                                  {std::to_string(z.Druh), SuborDruhov});
        }
    }

    void Hra2()
    {
        const TObsahHry2& hra = obsah_.Hra2;
        const std::vector<EChyba> chyby = hra.Chyby();
        if (!chyby.empty())
            vysledok_.ChybaHry2 = chyby.front();
        for (const EChyba& e : chyby)
            if (!CitaAjHra1(e.Subor()))
                Chyba(e);
        Nedocitany(SuborKonektorov, hra.Konektory);
        Nedocitany(SuborZariadeni, hra.Zariadenia);

        if (!hra.Pc.Chyba)
            VacsiAkoPlocha(ObrazokPc, hra.Pc.Obrazok);

        const auto& konektory = hra.Konektory.Zaznamy;
        for (std::size_t i = 0; i < konektory.size(); ++i) {
            const TZaznamMena& k = konektory[i];
            if (LenMedzery(k.Nazov))
                Varovanie(TDruhChyby::KonektorBezMena, SuborKonektorov, k.Riadok);
            else
                Meno(SuborKonektorov, k.Riadok, k.Nazov, true);
            // The game numbers the connectors by their place in the file;
            // with a record left out for a fault the places are not known.
            const auto poradie = static_cast<std::int32_t>(i + 1);
            if (hra.Konektory.Chyby.empty() && k.Cislo != poradie)
                Varovanie(TDruhChyby::KonektorInePoradie, SuborKonektorov, k.Riadok,
                          {std::to_string(k.Cislo), std::to_string(poradie), ObrazokPc});
        }

        const auto& zariadenia = hra.Zariadenia.Zaznamy;
        const std::size_t koniec = PrazdneNaKonci();
        // A group's number is told once, not for each of its devices; after a
        // number that could not be read the fault is already told.
        std::set<int> skupiny;
        for (std::size_t i = 0; i < zariadenia.size(); ++i) {
            const TZaznamZariadenia& z = zariadenia[i];
            const auto najviac = static_cast<std::int32_t>(PocetKonektorov);
            if ((z.Konektor < 1 || z.Konektor > najviac) && z.RiadokKonektora > 0 &&
                skupiny.insert(z.RiadokKonektora).second)
                Varovanie(TDruhChyby::KonektorMimo, SuborZariadeni, z.RiadokKonektora,
                          {std::to_string(z.Konektor), std::to_string(najviac), SuborKonektorov});
            if (i == koniec)
                Varovanie(TDruhChyby::PrazdneRiadkyNaKonci, SuborZariadeni, z.Riadok, {},
                          static_cast<int>(zariadenia.size() - koniec));
            else if (i > koniec)
                continue;
            else if (z.Nazov.empty())
                Varovanie(TDruhChyby::PrazdnyRiadok, SuborZariadeni, z.Riadok);
            else if (LenMedzery(z.Nazov))
                Varovanie(TDruhChyby::ZariadenieBezMena, SuborZariadeni, z.Riadok);
            else
                Meno(SuborZariadeni, z.Riadok, z.Nazov, false);
        }
    }

    // Where the empty lines that end "hra3.txt" begin, among its devices:
    // two line breaks at its end are read as one more device with an empty
    // name. The devices' count when the file does not end so.
    std::size_t PrazdneNaKonci() const
    {
        const auto& zariadenia = obsah_.Hra2.Zariadenia.Zaznamy;
        std::size_t i = zariadenia.size();
        while (i > 0 && zariadenia[i - 1].Nazov.empty() &&
               (i == zariadenia.size() || zariadenia[i - 1].Riadok + 1 == zariadenia[i].Riadok))
            --i;
        // A fault further down, and the file goes on past them.
        const auto& chyby = obsah_.Hra2.Zariadenia.Chyby;
        if (i < zariadenia.size() && std::any_of(chyby.begin(), chyby.end(), [&](const EChyba& e) {
                return e.Riadok() > zariadenia.back().Riadok;
            }))
            return zariadenia.size();
        return i;
    }

    const TObsah& obsah_;
    const QFont& pismoKariet_;
    std::unordered_map<std::string, TTextKarty> naKarte_;
    TVysledokKontroly vysledok_;
};

}  // namespace

int TVysledokKontroly::PocetChyb() const
{
    return static_cast<int>(std::count_if(Nalezy.begin(), Nalezy.end(),
                                          [](const TNalez& n) { return n.Zavaznost == TZavaznost::Chyba; }));
}

int TVysledokKontroly::PocetVarovani() const
{
    return static_cast<int>(Nalezy.size()) - PocetChyb();
}

TVysledokKontroly SkontrolujObsah(const TObsah& obsah, const QFont& pismoKariet)
{
    return TPravidla(obsah, pismoKariet).Spusti();
}
