// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target of the content readers and writers. The first byte
// chooses what reads the rest: one of the five data-file loaders, the number
// rules, or one of the five writers given content an editor could build. A
// loader must return every fault of the content as an EChyba in its list and
// throw nothing; what it read must write and read back to the same content,
// losing no line; a writer must refuse what it cannot write with a fault of
// a refusing kind, and what it writes must read back. Any exception, a
// crash, a sanitizer report or a broken promise below is a finding.

#include "chyba.h"
#include "cisla.h"
#include "datove_subory.h"
#include "textovy_subor.h"
#include "zapis_suborov.h"
#include "zaznam_riadkom.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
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

template <typename Zoznam>
void Pridaj(TVysledok& v, const Zoznam& zaznamy)
{
    for (std::string& z : RiadkyZaznamov(zaznamy))
        v.zaznamy.push_back(std::move(z));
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

// A data file's loader and writer.
template <typename TZaznam>
struct TSubor {
    const char* meno;
    TNacitane<TZaznam> (*citaj)(TTextovySubor&);
    std::string (*zapis)(const TNacitane<TZaznam>&, TKontrolaSurovych);
    std::size_t najviac;  // records the writer takes at most
};

const TSubor<TZaznamObrazka> Obrazky{SuborObrazkov, CitajObrazky, ZapisObrazky, MaxPocetZaznamov};
const TSubor<TZaznamMena> Druhy{SuborDruhov, CitajDruhy, ZapisDruhy, MaxPocetZaznamov};
const TSubor<TZaznamMena> Konektory{SuborKonektorov, CitajKonektory, ZapisKonektory, PocetKonektorov};
const TSubor<TZaznamZariadenia> Zariadenia{SuborZariadeni, CitajZariadenia, ZapisZariadenia, MaxPocetZariadeni};
// Each part at most MaxPocetZaznamov, which Editor does not build past.
const TSubor<TZaznamPopisu> Popisy{SuborPopisov, CitajPopisy, ZapisPopisy, 2 * MaxPocetZaznamov};

template <typename TZaznam>
TNacitane<TZaznam> Nacitaj(const TSubor<TZaznam>& s, const std::string& obsah)
{
    TTextovySubor subor = TTextovySubor::ZBajtov(s.meno, obsah);
    return s.citaj(subor);
}

// The faults by kind and values: what is wrong, wherever it was found.
template <typename TZaznam>
std::vector<std::string> CoJeZle(const TNacitane<TZaznam>& n)
{
    std::vector<std::string> co;
    for (const EChyba& e : n.Chyby)
        co.push_back(e.Podrobnost());
    return co;
}

// The lines of the part of a file that was read, as the reader counts them,
// without their line ends, and where each begins.
struct TRiadky {
    std::vector<std::string_view> text;
    std::vector<std::size_t> zaciatok;
};

TRiadky Riadky(std::string_view citane)
{
    TRiadky r;
    std::size_t zaciatok = 0;
    for (std::size_t i = 0; i < citane.size(); ++i) {
        if (citane[i] != '\r' && citane[i] != '\n')
            continue;
        r.text.push_back(citane.substr(zaciatok, i - zaciatok));
        r.zaciatok.push_back(zaciatok);
        if (citane[i] == '\r' && i + 1 < citane.size() && citane[i + 1] == '\n')
            ++i;
        zaciatok = i + 1;
    }
    r.text.push_back(citane.substr(zaciatok));
    r.zaciatok.push_back(zaciatok);
    return r;
}

bool LenMedzery(std::string_view text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) > 32)
            return false;
    return true;
}

// Nothing the teacher wrote is lost: the unread rest is the file's end as it
// was, every piece kept raw stands in the file as it is, at the start of its
// line, and every line that holds more than blanks is a record's, a group's,
// a separator or in a piece kept raw.
template <typename TZaznam>
void OverBezstratove(const std::string& obsah, const TNacitane<TZaznam>& n)
{
    PLATI(obsah.size() >= n.Zvysok.size() &&
              obsah.compare(obsah.size() - n.Zvysok.size(), n.Zvysok.size(), n.Zvysok) == 0,
          "the unread rest is not the end of the file");
    const std::string_view citane = std::string_view(obsah).substr(0, obsah.size() - n.Zvysok.size());
    const TRiadky r = Riadky(citane);
    std::vector<bool> pokryty(r.text.size(), false);
    const auto riadok = [&](int cislo) -> std::string_view {
        PLATI(cislo >= 1 && static_cast<std::size_t>(cislo) <= r.text.size(), std::to_string(cislo));
        pokryty[static_cast<std::size_t>(cislo - 1)] = true;
        return r.text[static_cast<std::size_t>(cislo - 1)];
    };
    const auto surove = [&](int cislo, const std::string& text) {
        riadok(cislo);
        const std::size_t od = r.zaciatok[static_cast<std::size_t>(cislo - 1)];
        PLATI(citane.substr(od, text.size()) == text, "a raw piece is not the file's bytes: " + text);
        const std::size_t po = od + text.size();
        PLATI(po == citane.size() || citane[po] == '\r' || citane[po] == '\n' || citane[po] == '\x1A',
              "a raw piece ends before its line does: " + text);
        const int koncov = TTextovySubor::PocetKoncovRiadkov(text);
        for (int i = 1; i <= koncov; ++i)
            riadok(cislo + i);
    };
    for (const TSurovyKus& k : n.Surove)
        surove(k.Riadok, k.Text);
    for (const auto& z : n.Zaznamy) {
        if constexpr (std::is_same_v<TZaznam, TZaznamObrazka>) {
            riadok(z.Riadok);
            PLATI(riadok(z.RiadokDruhu).ends_with(z.Nazov), RiadokZaznamu(z));
        } else if constexpr (std::is_same_v<TZaznam, TZaznamMena>) {
            PLATI(riadok(z.Riadok).ends_with(z.Nazov), RiadokZaznamu(z));
        } else if constexpr (std::is_same_v<TZaznam, TZaznamPopisu>) {
            PLATI(riadok(z.Riadok).ends_with(z.Popis), RiadokZaznamu(z));
        } else {
            PLATI(riadok(z.Riadok) == z.Nazov, RiadokZaznamu(z));
            PLATI(z.Skupina < n.Skupiny.size(), RiadokZaznamu(z));
            const TSkupinaZariadeni& g = n.Skupiny[z.Skupina];
            PLATI(z.Konektor == g.Konektor && z.RiadokKonektora == g.Riadok, RiadokZaznamu(z));
        }
    }
    for (const TSkupinaZariadeni& g : n.Skupiny) {
        if (!g.Surovy.empty())
            surove(g.Chyba ? g.Chyba->Riadok() : g.Riadok, g.Surovy);
        else
            PLATI(riadok(g.Riadok).ends_with(g.Poznamka), g.Poznamka);
    }
    // The records of "popisy.txt" are in file order, its pictures' part first.
    if constexpr (std::is_same_v<TZaznam, TZaznamPopisu>)
        PLATI(std::is_sorted(n.Zaznamy.begin(), n.Zaznamy.end(),
                             [](const TZaznamPopisu& a, const TZaznamPopisu& b) { return a.Cast < b.Cast; }),
              "a picture's description after a connector's");
    for (std::size_t i = 0; i < r.text.size(); ++i) {
        const bool oddelovac =
            (std::is_same_v<TZaznam, TZaznamZariadenia> || std::is_same_v<TZaznam, TZaznamPopisu>) && r.text[i] == ";";
        PLATI(pokryty[i] || oddelovac || LenMedzery(r.text[i]), "line " + std::to_string(i + 1) + " was lost");
    }
}

// What a loader read writes, and reads back the same, with the same faults;
// written again, the bytes do not change.
template <typename TZaznam>
void OverZapis(const TSubor<TZaznam>& s, const TNacitane<TZaznam>& n)
{
    std::string zapisane;
    try {
        zapisane = s.zapis(n, TKontrolaSurovych::Ano);
    } catch (const EChyba& e) {
        Zlyhanie("writing what was read", __LINE__, e.what());
    }
    const TNacitane<TZaznam> znova = Nacitaj(s, zapisane);
    PLATI(RovnakyObsah(n, znova), "read back otherwise");
    PLATI(CoJeZle(n) == CoJeZle(znova), "read back with other faults");
    PLATI(s.zapis(znova, TKontrolaSurovych::Ano) == zapisane, "written twice, not the same bytes");
}

template <typename TZaznam>
void OverLoader(const TSubor<TZaznam>& s, const std::string& obsah)
{
    const TNacitane<TZaznam> n = Nacitaj(s, obsah);
    TVysledok v = Vysledok(n);

    // Every fault names the file and a line that the file has; a file of
    // garbage cannot make the list grow past its cap.
    const std::size_t riadkov = static_cast<std::size_t>(TTextovySubor::PocetKoncovRiadkov(obsah)) + 1;
    PLATI(v.chyby.size() <= MaxChybVSubore, "");
    for (const TChyba& c : v.chyby) {
        PLATI(c.subor == s.meno, c.text);
        PLATI(c.riadok >= 0 && static_cast<std::size_t>(c.riadok) <= riadkov, c.text);
        PLATI(!c.sprava.empty() && !c.podrobnost.empty(), c.text);
    }
    // The records kept are bounded whatever the file holds.
    PLATI(v.zaznamy.size() <= MaxPocetZariadeni, "");
    if (s.meno == SuborKonektorov && v.chyby.empty())
        PLATI(v.zaznamy.size() == PocetKonektorov, "");
    // A part's faults are the whole file's faults, shared out.
    if constexpr (std::is_same_v<TZaznam, TZaznamPopisu>) {
        std::size_t celeho = 0;
        for (const EChyba& e : n.Chyby)
            celeho += e.Riadok() == 0 ? 1 : 0;
        PLATI(ChybyPopisov(n, TCastPopisov::Obrazky).size() + ChybyPopisov(n, TCastPopisov::Konektory).size() ==
                  n.Chyby.size() + celeho,
              "");
    }
    // Reading is a function of the bytes alone.
    const TVysledok znova = Vysledok(Nacitaj(s, obsah));
    PLATI(znova.zaznamy == v.zaznamy && znova.chyby == v.chyby, "");

    OverBezstratove(obsah, n);
    OverZapis(s, n);
}

// ---- content an editor builds ----------------------------------------------

// Takes what it needs from the fuzzer's bytes, then zeros.
class TBajty {
public:
    TBajty(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Koniec() const { return size_ == 0; }
    std::uint8_t Bajt()
    {
        if (size_ == 0)
            return 0;
        --size_;
        return *data_++;
    }
    std::int32_t Cislo()
    {
        // Mostly small numbers, as teachers write; sometimes any.
        const std::uint8_t b = Bajt();
        if (b < 0xF0)
            return static_cast<std::int32_t>(b) - 8;
        std::uint32_t c = 0;
        for (int i = 0; i < 4; ++i)
            c = (c << 8) | Bajt();
        return static_cast<std::int32_t>(c);
    }
    std::string Text()
    {
        // A length byte; 255 and the next byte: 1000 to 1255 bytes, around
        // the longest name.
        std::size_t dlzka = Bajt();
        if (dlzka == 0xFF)
            dlzka = MaxDlzkaMena + Bajt();
        dlzka = std::min(dlzka, size_);
        std::string text(reinterpret_cast<const char*>(data_), dlzka);
        data_ += dlzka;
        size_ -= dlzka;
        return text;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

bool JeOdmietnutie(TDruhChyby druh)
{
    switch (druh) {
    case TDruhChyby::MenoSKoncomRiadku:
    case TDruhChyby::MenoSCtrlZ:
    case TDruhChyby::MenoBezMedzery:
    case TDruhChyby::MenoBodkociarka:
    case TDruhChyby::PrazdneMenoNaKonci:
    case TDruhChyby::DlheMeno:
    case TDruhChyby::NieJeUtf8:
    case TDruhChyby::PrilisVelaZaznamov:
    case TDruhChyby::ZaznamNavyse:
        return true;
    default:
        return false;
    }
}

// The file's line ends and its unread rest: a Ctrl-Z and any bytes.
template <typename TZaznam>
void Uprava(TBajty& b, TNacitane<TZaznam>& n)
{
    const std::uint8_t u = b.Bajt();
    n.KoniecRiadku = (u & 1) ? TKoniecRiadku::CrLf : TKoniecRiadku::Lf;
    n.KoniecRiadkuNaKonci = (u & 2) != 0;
    if (u & 4)
        n.Zvysok = "\x1A" + b.Text();
}

// The writer refuses exactly what a rule refuses, with a refusing kind; what
// it writes reads back the same, with nothing kept raw.
template <typename TZaznam>
void OverEditor(const TSubor<TZaznam>& s, const TNacitane<TZaznam>& n, bool odmietnut)
{
    std::string zapisane;
    try {
        zapisane = s.zapis(n, TKontrolaSurovych::Ano);
    } catch (const EChyba& e) {
        PLATI(JeOdmietnutie(e.Druh()), e.what());
        PLATI(odmietnut, e.what());
        PLATI(e.Subor() == s.meno && e.Riadok() > 0, e.what());
        return;
    }
    PLATI(!odmietnut, "written, though a rule refuses it");
    const TNacitane<TZaznam> znova = Nacitaj(s, zapisane);
    PLATI(RovnakyObsah(n, znova), "read back otherwise");
    PLATI(znova.Surove.empty() && znova.Zvysok == n.Zvysok, "");
}

// "popisy.txt": a byte below 64 moves on to the connectors' part.
void EditorPopisov(TBajty b)
{
    TNacitane<TZaznamPopisu> n;
    Uprava(b, n);
    bool odmietnut = false;
    TCastPopisov cast = TCastPopisov::Obrazky;
    std::size_t vCasti = 0;
    while (!b.Koniec()) {
        if (cast == TCastPopisov::Obrazky && b.Bajt() < 64) {
            cast = TCastPopisov::Konektory;
            vCasti = 0;
        }
        TZaznamPopisu z;
        z.Cast = cast;
        z.Cislo = b.Cislo();
        z.Popis = b.Text();
        odmietnut = odmietnut || ChybaMena(SuborPopisov, z.Popis).has_value() || ++vCasti > MaxPocetZaznamov;
        n.Zaznamy.push_back(std::move(z));
    }
    OverEditor(Popisy, n, odmietnut);
}

template <typename TZaznam>
void Editor(const TSubor<TZaznam>& s, TBajty b)
{
    TNacitane<TZaznam> n;
    Uprava(b, n);
    bool odmietnut = false;
    while (!b.Koniec()) {
        TZaznam z;
        z.Cislo = b.Cislo();
        if constexpr (std::is_same_v<TZaznam, TZaznamObrazka>)
            z.Druh = b.Cislo();
        z.Nazov = b.Text();
        odmietnut = odmietnut || ChybaMena(s.meno, z.Nazov).has_value();
        n.Zaznamy.push_back(std::move(z));
    }
    odmietnut = odmietnut || n.Zaznamy.size() > s.najviac;
    OverEditor(s, n, odmietnut);
}

void EditorZariadeni(TBajty b)
{
    TNacitane<TZaznamZariadenia> n;
    Uprava(b, n);
    bool odmietnut = false;
    while (!b.Koniec()) {
        if (n.Skupiny.empty() || b.Bajt() % 4 == 0) {
            TSkupinaZariadeni g;
            g.Konektor = b.Cislo();
            g.Poznamka = b.Text();
            const std::string& p = g.Poznamka;
            odmietnut = odmietnut || p.find_first_of("\r\n\x1A") != std::string::npos ||
                        (!p.empty() && static_cast<unsigned char>(p.front()) > 32);
            n.Skupiny.push_back(std::move(g));
            continue;
        }
        TZaznamZariadenia z;
        z.Skupina = n.Skupiny.size() - 1;
        z.Konektor = n.Skupiny.back().Konektor;
        z.Nazov = b.Text();
        odmietnut = odmietnut || ChybaMena(SuborZariadeni, z.Nazov).has_value();
        n.Zaznamy.push_back(std::move(z));
    }
    // An empty name last is read only when a line end follows it.
    const bool naKonciMeno = !n.Zaznamy.empty() && n.Zaznamy.back().Skupina + 1 == n.Skupiny.size();
    odmietnut = odmietnut || n.Zaznamy.size() > MaxPocetZariadeni ||
                (naKonciMeno && n.Zaznamy.back().Nazov.empty() && !n.KoniecRiadkuNaKonci);
    OverEditor(Zariadenia, n, odmietnut);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int volba = data[0] % 11;
    const std::string obsah(reinterpret_cast<const char*>(data + 1), size - 1);
    const TBajty bajty(data + 1, size - 1);
    switch (volba) {
    case 0:
        OverLoader(Obrazky, obsah);
        break;
    case 1:
        OverLoader(Druhy, obsah);
        break;
    case 2:
        OverLoader(Konektory, obsah);
        break;
    case 3:
        OverLoader(Zariadenia, obsah);
        break;
    case 4:
        // The number rules, on the whole input as one token and as what a
        // pupil typed into an edit box.
        (void)PrevedCislo(obsah);
        (void)HodnotaEditu(obsah);
        break;
    case 5:
        Editor(Obrazky, bajty);
        break;
    case 6:
        Editor(Druhy, bajty);
        break;
    case 7:
        Editor(Konektory, bajty);
        break;
    case 8:
        EditorZariadeni(bajty);
        break;
    case 9:
        OverLoader(Popisy, obsah);
        break;
    default:
        EditorPopisov(bajty);
        break;
    }
    return 0;
}
