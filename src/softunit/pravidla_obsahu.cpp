// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pravidla_obsahu.h"

#include "datove_subory.h"
#include "hra.h"
#include "hvstup.h"
#include "hzapoj.h"
#include "karticka.h"
#include "obsah_hry.h"
#include "otazka_hry2.h"
#include "platno.h"
#include "text_chyby.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

bool LenMedzery(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= 32; });
}

bool RovnakaChyba(const EChyba& a, const EChyba& b)
{
    return a.Druh() == b.Druh() && a.Subor() == b.Subor() && a.Riadok() == b.Riadok() &&
           a.Hodnoty() == b.Hodnoty() && a.Pocet() == b.Pocet() && a.Dovod() == b.Dovod();
}

// The words of a text as a pupil hears them, to compare: in small letters,
// without diacritics ("Klávesnica" and "KLAVESNICOU" share "klavesnic").
QStringList Slova(std::string_view text)
{
    const QString rozlozeny =
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).normalized(QString::NormalizationForm_D);
    QStringList slova;
    QString slovo;
    for (const QChar znak : rozlozeny) {
        if (znak.category() == QChar::Mark_NonSpacing)
            continue;
        if (znak.isLetterOrNumber()) {
            slovo += znak.toCaseFolded();
        } else if (!slovo.isEmpty()) {
            slova << slovo;
            slovo.clear();
        }
    }
    if (!slovo.isEmpty())
        slova << slovo;
    return slova;
}

// Whether a description names a device: a word of the name begins a word of
// the description. A Slovak word changes its ending as it is declined
// ("klávesnica", "klávesnicou"), so a longer word of the name is compared
// without its last letter or two. The short words of a longer name are
// mostly "s", "na", "pre", which any description may hold: only a name of
// nothing but short words ("Myš", "TV") is compared by them, a word of one
// or two letters whole.
bool MenujeZariadenie(const QStringList& popis, const QStringList& nazov)
{
    const bool dlhe = std::any_of(nazov.begin(), nazov.end(), [](const QString& slovo) { return slovo.size() >= 4; });
    for (const QString& slovo : nazov) {
        const qsizetype dlzka = slovo.size();
        if (dlhe && dlzka < 4)
            continue;
        const QString kmen = dlzka >= 6 ? slovo.chopped(2) : dlzka >= 4 ? slovo.chopped(1) : slovo;
        for (const QString& p : popis)
            if (dlzka < 3 ? p == slovo : p.startsWith(kmen))
                return true;
    }
    return false;
}

// Whether a description names a connector: its whole name, word by word. A
// connector's name may be its colour ("Zelený jack"), which its description
// rightly tells.
bool MenujeKonektor(const QStringList& popis, const QStringList& nazov)
{
    if (nazov.isEmpty())
        return false;
    for (qsizetype i = 0; i + nazov.size() <= popis.size(); ++i)
        if (popis.mid(i, nazov.size()) == nazov)
            return true;
    return false;
}

// "1, 5, 12": the first twenty, then "…" (a thousand pictures of "hra.txt"
// would fill a screen; the warning counts them all).
std::string Zoznam(const std::vector<std::int32_t>& cisla)
{
    constexpr std::size_t Najviac = 20;
    std::string text;
    for (std::size_t i = 0; i < cisla.size() && i < Najviac; ++i)
        text += (i ? ", " : "") + std::to_string(cisla[i]);
    if (cisla.size() > Najviac)
        text += ", …";
    return text;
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
        Popisy();
        std::stable_sort(vysledok_.Nalezy.begin(), vysledok_.Nalezy.end(), [](const TNalez& a, const TNalez& b) {
            const int pa = PoradieSuboru(a.Chyba.Subor());
            const int pb = PoradieSuboru(b.Chyba.Subor());
            return pa != pb ? pa < pb : a.Chyba.Riadok() < b.Chyba.Riadok();
        });
        return std::move(vysledok_);
    }

private:
    void Chyba(const EChyba& e) { vysledok_.Nalezy.push_back({TZavaznost::Chyba, e}); }

    // A fault of a file both games read (the marks, "popisy.txt") is told
    // once, when game 1 meets it.
    bool UzPovedana(const EChyba& e) const
    {
        return std::any_of(vysledok_.Nalezy.begin(), vysledok_.Nalezy.end(), [&e](const TNalez& n) {
            return n.Zavaznost == TZavaznost::Chyba && RovnakaChyba(n.Chyba, e);
        });
    }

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

    // Game 2's question about connector `k`, as the window sets it in its
    // room: the window's font is the application's default, as the cards'.
    void Otazka(const TZaznamMena& k)
    {
        // The editor runs the rules after every key the teacher types, on
        // the same six connectors: what each question shows is kept, by the
        // name and the font, for the runs to come (a handful of contents a
        // session; past that it starts afresh).
        thread_local std::unordered_map<std::string, std::optional<std::string>> skratene;
        if (klucPisma_.empty())
            klucPisma_ = pismoKariet_.key().toStdString() + '\n';
        const std::string kluc = klucPisma_ + k.Nazov;
        auto najdena = skratene.find(kluc);
        if (najdena == skratene.end()) {
            if (skratene.size() >= 256)
                skratene.clear();
            const TTextVPriestore otazka =
                OtazkaVPriestore(QString::fromStdString(THzapoj::TextOtazky(k.Nazov)), pismoKariet_);
            std::optional<std::string> text;
            if (!OtazkaSaZmesti(otazka))
                text = QString(otazka.Text).replace(u'\n', u' ').toStdString();
            najdena = skratene.emplace(kluc, std::move(text)).first;
        }
        if (najdena->second)
            Varovanie(TDruhChyby::OtazkaSkratena, SuborKonektorov, k.Riadok,
                      {k.Nazov.starts_with(' ') ? k.Nazov.substr(1) : k.Nazov, *najdena->second});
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
            if (!UzPovedana(e))
                Chyba(e);
        Nedocitany(SuborKonektorov, hra.Konektory);
        Nedocitany(SuborZariadeni, hra.Zariadenia);

        if (!hra.Pc.Chyba)
            VacsiAkoPlocha(ObrazokPc, hra.Pc.Obrazok);

        const auto& konektory = hra.Konektory.Zaznamy;
        // The question names a connector and the pupil answers its number:
        // two of one name ask the same and only one number is right.
        std::map<std::string, std::size_t> mena;
        for (std::size_t i = 0; i < konektory.size(); ++i) {
            const TZaznamMena& k = konektory[i];
            if (LenMedzery(k.Nazov)) {
                Varovanie(TDruhChyby::KonektorBezMena, SuborKonektorov, k.Riadok);
            } else {
                Meno(SuborKonektorov, k.Riadok, k.Nazov, true);
                const auto [prvy, novy] = mena.emplace(BezOkrajovychMedzier(k.Nazov), i);
                if (!novy)
                    Varovanie(TDruhChyby::KonektorRovnakeMeno, SuborKonektorov, k.Riadok,
                              {prvy->first, std::to_string(prvy->second + 1)});
            }
            // The game asks about the first six; a file of more is an error.
            if (i < PocetKonektorov && !LenMedzery(k.Nazov))
                Otazka(k);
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

    // "popisy.txt": its faults are told with the games that meet them; here
    // what a pupil would hear of the descriptions. Each game's own copy is
    // held to its part.
    void Popisy()
    {
        if (obsah_.Hra1.Popisy.Chyby.size() >= MaxChybVSubore || obsah_.Hra2.Popisy.Chyby.size() >= MaxChybVSubore)
            vysledok_.Nedocitane.emplace_back(SuborPopisov);
        PopisyObrazkov();
        PopisyKonektorov();
    }

    // What every description is held to. Its text as the pupil hears it;
    // empty when the line holds none.
    std::string Popis(const TZaznamPopisu& z)
    {
        const std::string text = BezOkrajovychMedzier(z.Popis);
        if (text.empty()) {
            Varovanie(TDruhChyby::PopisPrazdny, SuborPopisov, z.Riadok, {std::to_string(z.Cislo)});
            return text;
        }
        if (Neviditelne(text).Ine)
            Varovanie(TDruhChyby::PopisNeviditelneZnaky, SuborPopisov, z.Riadok, {text});
        const auto znakov = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
                                .normalized(QString::NormalizationForm_C)
                                .toUcs4()
                                .size();
        if (znakov > NajdlhsiPopis)
            Varovanie(TDruhChyby::PopisDlhy, SuborPopisov, z.Riadok,
                      {text, std::to_string(znakov), std::to_string(NajdlhsiPopis)});
        return text;
    }

    void PopisyObrazkov()
    {
        const TObsahHry1& hra = obsah_.Hra1;
        // The names of the devices each picture shows; a picture number may
        // be named on several lines.
        std::map<std::int32_t, std::vector<std::string>> mena;
        for (const TZaznamObrazka& z : hra.Zariadenia.Zaznamy)
            mena[z.Cislo].push_back(BezOkrajovychMedzier(z.Nazov));
        std::map<std::int32_t, int> popisane;  // the line of each picture's first description
        for (const TZaznamPopisu& z : hra.Popisy.Zaznamy) {
            if (z.Cast != TCastPopisov::Obrazky)
                continue;
            const std::string text = Popis(z);
            if (text.empty())
                continue;
            const auto [prvy, novy] = popisane.emplace(z.Cislo, z.Riadok);
            if (!novy)
                Varovanie(TDruhChyby::ObrazokPopisanyZnova, SuborPopisov, z.Riadok,
                          {std::to_string(z.Cislo), std::to_string(prvy->second)});
            const auto nazvy = mena.find(z.Cislo);
            if (nazvy == mena.end()) {
                // With a record left out for a fault, the pictures are not known.
                if (hra.Zariadenia.Chyby.empty())
                    Varovanie(TDruhChyby::PopisBezObrazka, SuborPopisov, z.Riadok,
                              {std::to_string(z.Cislo), SuborObrazkov});
                continue;
            }
            const QStringList slova = Slova(text);
            for (const std::string& nazov : nazvy->second)
                if (MenujeZariadenie(slova, Slova(nazov))) {
                    Varovanie(TDruhChyby::PopisMenujeOdpoved, SuborPopisov, z.Riadok, {text, nazov});
                    break;
                }
        }
        // A teacher who describes some pictures means to describe them all.
        std::vector<std::int32_t> nepopisane;
        for (const auto& [cislo, nazvy] : mena)
            if (!popisane.count(cislo))
                nepopisane.push_back(cislo);
        if (!popisane.empty() && !nepopisane.empty())
            Varovanie(TDruhChyby::NepopisaneObrazky, SuborPopisov, 0, {Zoznam(nepopisane), SuborObrazkov},
                      static_cast<int>(nepopisane.size()));
    }

    void PopisyKonektorov()
    {
        const TObsahHry2& hra = obsah_.Hra2;
        const auto najviac = static_cast<std::int32_t>(PocetKonektorov);
        std::map<std::int32_t, int> popisane;
        for (const TZaznamPopisu& z : hra.Popisy.Zaznamy) {
            if (z.Cast != TCastPopisov::Konektory)
                continue;
            const std::string text = Popis(z);
            if (text.empty())
                continue;
            if (z.Cislo < 1 || z.Cislo > najviac) {
                Varovanie(TDruhChyby::PopisKonektoraMimo, SuborPopisov, z.Riadok,
                          {std::to_string(z.Cislo), std::to_string(najviac)});
                continue;
            }
            const auto [prvy, novy] = popisane.emplace(z.Cislo, z.Riadok);
            if (!novy)
                Varovanie(TDruhChyby::KonektorPopisanyZnova, SuborPopisov, z.Riadok,
                          {std::to_string(z.Cislo), std::to_string(prvy->second)});
            // The game numbers the connectors by their place in "hra2.txt".
            const auto& konektory = hra.Konektory.Zaznamy;
            const auto i = static_cast<std::size_t>(z.Cislo - 1);
            if (hra.Konektory.Chyby.empty() && i < konektory.size() &&
                MenujeKonektor(Slova(text), Slova(konektory[i].Nazov)))
                Varovanie(TDruhChyby::PopisMenujeOdpoved, SuborPopisov, z.Riadok,
                          {text, BezOkrajovychMedzier(konektory[i].Nazov)});
        }
        std::vector<std::int32_t> nepopisane;
        for (std::int32_t cislo = 1; cislo <= najviac; ++cislo)
            if (!popisane.count(cislo))
                nepopisane.push_back(cislo);
        if (!popisane.empty() && !nepopisane.empty())
            Varovanie(TDruhChyby::NepopisaneKonektory, SuborPopisov, 0, {Zoznam(nepopisane)},
                      static_cast<int>(nepopisane.size()));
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
    std::string klucPisma_;  // the cards' font, for the questions kept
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
