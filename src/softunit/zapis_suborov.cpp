// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zapis_suborov.h"

#include "obsah_hry.h"
#include "textovy_subor.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

// Puts the lines of a file together and knows the line each begins on.
class TPisar {
public:
    TPisar(std::string_view subor, TKoniecRiadku koniec)
        : subor_(subor), koniecRiadku_(koniec == TKoniecRiadku::CrLf ? "\r\n" : "\n")
    {
    }

    // The line the next thing written begins on.
    int Riadok() const { return koncov_ + (prazdny_ ? 1 : 2); }

    void Rezervuj(std::size_t bajtov) { bajty_.reserve(bajtov); }

    // One line, which holds no line end (a name, a number line).
    void Pis(std::string_view riadok)
    {
        if (!prazdny_)
            KoniecRiadku();
        prazdny_ = false;
        bajty_ += riadok;
    }

    // A piece kept as written, which may span lines. A number token at the
    // very start of the file that begins with a byte-order mark is told as
    // one, so a piece that begins with the mark but was read elsewhere stays
    // off the start.
    void PisSurovy(std::string_view text, const std::optional<EChyba>& chyba)
    {
        if (prazdny_ && text.starts_with(Bom) && !(chyba && chyba->Druh() == TDruhChyby::NieJeCisloBom))
            KoniecRiadku();
        Pis(text);
        koncov_ += TTextovySubor::PocetKoncovRiadkov(text);
    }

    std::string Koniec(bool koniecRiadkuNaKonci, const std::string& zvysok)
    {
        if (koniecRiadkuNaKonci)
            KoniecRiadku();
        bajty_ += zvysok;
        return std::move(bajty_);
    }

    EChyba Chyba(TDruhChyby druh, std::vector<std::string> hodnoty = {}, int pocet = -1) const
    {
        return EChyba(druh, std::string(subor_), Riadok(), std::move(hodnoty), pocet);
    }

    void Over(std::string_view nazov) const
    {
        if (auto chyba = ChybaMena(subor_, nazov, Riadok()))
            throw std::move(*chyba);
    }

private:
    void KoniecRiadku()
    {
        bajty_ += koniecRiadku_;
        ++koncov_;
    }

    std::string_view subor_;
    const char* koniecRiadku_;
    std::string bajty_;
    int koncov_ = 0;       // line ends written
    bool prazdny_ = true;  // nothing written but line ends
};

// A name, or the rest of a group's number line, holds a line end or a
// Ctrl-Z, which would end its line or the file: the kind of the fault.
std::optional<TDruhChyby> KoniecVTexte(std::string_view text)
{
    std::optional<TDruhChyby> druh;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) > 0x1A)
            continue;
        if (c == '\r' || c == '\n')
            return TDruhChyby::MenoSKoncomRiadku;
        if (c == '\x1A')
            druh = TDruhChyby::MenoSCtrlZ;
    }
    return druh;
}

[[noreturn]] void ZlaStavba(const char* co)
{
    throw std::invalid_argument(std::string("the content cannot be written: ") + co);
}

bool RovnakaChyba(const std::optional<EChyba>& a, const std::optional<EChyba>& b)
{
    if (!a || !b)
        return !a && !b;
    return a->Druh() == b->Druh() && a->Hodnoty() == b->Hodnoty() && a->Pocet() == b->Pocet() &&
           a->Dovod() == b->Dovod();
}

bool RovnakyKus(const TSurovyKus& a, const TSurovyKus& b)
{
    return a.Text == b.Text && RovnakaChyba(a.Chyba, b.Chyba) && a.Pred == b.Pred && a.Skupina == b.Skupina &&
           a.JeZaznam == b.JeZaznam;
}

bool RovnakaSkupina(const TSkupinaZariadeni& a, const TSkupinaZariadeni& b)
{
    return a.Konektor == b.Konektor && a.Poznamka == b.Poznamka && a.Surovy == b.Surovy &&
           RovnakaChyba(a.Chyba, b.Chyba);
}

bool RovnakyZaznam(const TZaznamObrazka& a, const TZaznamObrazka& b)
{
    return a.Cislo == b.Cislo && a.Druh == b.Druh && a.Nazov == b.Nazov;
}

bool RovnakyZaznam(const TZaznamMena& a, const TZaznamMena& b)
{
    return a.Cislo == b.Cislo && a.Nazov == b.Nazov;
}

bool RovnakyZaznam(const TZaznamZariadenia& a, const TZaznamZariadenia& b)
{
    return a.Konektor == b.Konektor && a.Nazov == b.Nazov && a.Skupina == b.Skupina;
}

bool RovnakyZaznam(const TZaznamPopisu& a, const TZaznamPopisu& b)
{
    return a.Cast == b.Cast && a.Cislo == b.Cislo && a.Popis == b.Popis;
}

// The text a record holds, the most of its bytes.
const std::string& TextZaznamu(const TZaznamObrazka& z)
{
    return z.Nazov;
}
const std::string& TextZaznamu(const TZaznamMena& z)
{
    return z.Nazov;
}
const std::string& TextZaznamu(const TZaznamZariadenia& z)
{
    return z.Nazov;
}
const std::string& TextZaznamu(const TZaznamPopisu& z)
{
    return z.Popis;
}

// Whether "popisy.txt" has anything of the connectors' part, which the line
// ";" begins.
bool MaKonektory(const TNacitane<TZaznamPopisu>& n)
{
    const auto konektorov = static_cast<std::size_t>(TCastPopisov::Konektory);
    return std::any_of(n.Zaznamy.begin(), n.Zaznamy.end(),
                       [](const TZaznamPopisu& z) { return z.Cast == TCastPopisov::Konektory; }) ||
           std::any_of(n.Surove.begin(), n.Surove.end(),
                       [konektorov](const TSurovyKus& k) { return k.Skupina == konektorov; });
}

template <typename T, typename TRovnake>
bool RovnakeZoznamy(const std::vector<T>& a, const std::vector<T>& b, TRovnake rovnake)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!rovnake(a[i], b[i]))
            return false;
    return true;
}

// The lines the writer writes for the content (a piece kept raw is one).
template <typename TZaznam>
std::size_t PocetRiadkov(const TNacitane<TZaznam>& n)
{
    std::size_t riadkov = n.Zaznamy.size() + n.Surove.size() + (n.Skupiny.empty() ? 0 : 2 * n.Skupiny.size() - 1);
    for (const TSurovyKus& kus : n.Surove)
        if (kus.JeZaznam)
            --riadkov;
    if constexpr (std::is_same_v<TZaznam, TZaznamPopisu>)
        riadkov += MaKonektory(n) ? 1 : 0;
    return riadkov;
}

// The line end of a file shows only when the writer writes one.
template <typename TZaznam>
bool KoniecRiadkuSaUkaze(const TNacitane<TZaznam>& n)
{
    return n.KoniecRiadkuNaKonci || PocetRiadkov(n) > 1;
}

template <typename TZaznam>
bool Rovnake(const TNacitane<TZaznam>& a, const TNacitane<TZaznam>& b)
{
    const bool koniecRiadku = a.KoniecRiadku == b.KoniecRiadku ||
                              (!KoniecRiadkuSaUkaze(a) && !KoniecRiadkuSaUkaze(b));
    return a.Zvysok == b.Zvysok && koniecRiadku && a.KoniecRiadkuNaKonci == b.KoniecRiadkuNaKonci &&
           RovnakeZoznamy(a.Zaznamy, b.Zaznamy, [](const TZaznam& x, const TZaznam& y) { return RovnakyZaznam(x, y); }) &&
           RovnakeZoznamy(a.Surove, b.Surove, RovnakyKus) && RovnakeZoznamy(a.Skupiny, b.Skupiny, RovnakaSkupina);
}

// Where the pieces kept as written were written: the line of each, of each
// group's number line, and of the rest.
struct TMiesta {
    std::vector<int> Kusy;
    std::vector<int> Skupiny;
    int Zvysok = 0;
};

// Anything kept as written, which may read otherwise where it now stands.
template <typename TZaznam>
bool TrebaKontrolu(const TNacitane<TZaznam>& o)
{
    return !o.Surove.empty() || !o.Zvysok.empty() ||
           std::any_of(o.Skupiny.begin(), o.Skupiny.end(), [](const TSkupinaZariadeni& s) { return !s.Surovy.empty(); });
}

// Reads `bajty` back; a piece kept as written that reads otherwise where it
// now stands is refused, with the line it was read on and where it would go.
template <typename TZaznam>
void Skontroluj(const TNacitane<TZaznam>& obsah, const std::string& bajty, const char* subor,
                TNacitane<TZaznam> (*citaj)(TTextovySubor&), const TMiesta& miesta)
{
    TTextovySubor s = TTextovySubor::ZBajtov(subor, bajty);
    const TNacitane<TZaznam> znova = citaj(s);
    if (Rovnake(obsah, znova))
        return;
    const auto inde = [&](int riadok, int povodny) {
        return EChyba(TDruhChyby::SurovyRiadokInde, subor, riadok, {std::to_string(povodny)});
    };
    for (std::size_t i = 0; i < obsah.Surove.size(); ++i) {
        const TSurovyKus& kus = obsah.Surove[i];
        const bool zaznamIny = kus.JeZaznam && (kus.Pred >= znova.Zaznamy.size() ||
                                                !RovnakyZaznam(obsah.Zaznamy[kus.Pred], znova.Zaznamy[kus.Pred]));
        if (i >= znova.Surove.size() || !RovnakyKus(kus, znova.Surove[i]) || zaznamIny)
            throw inde(miesta.Kusy[i], kus.Riadok);
    }
    for (std::size_t i = 0; i < obsah.Skupiny.size(); ++i) {
        const TSkupinaZariadeni& skupina = obsah.Skupiny[i];
        if (!skupina.Surovy.empty() && (i >= znova.Skupiny.size() || !RovnakaSkupina(skupina, znova.Skupiny[i])))
            throw inde(miesta.Skupiny[i], skupina.Chyba ? skupina.Chyba->Riadok() : skupina.Riadok);
    }
    // What is left to differ is where reading stopped.
    throw EChyba(TDruhChyby::ZvysokInde, subor, miesta.Zvysok);
}

// About the size of the file: the names and pieces, and a number and a line
// end to each line.
template <typename TZaznam>
std::size_t Odhad(const TNacitane<TZaznam>& obsah)
{
    std::size_t bajtov = obsah.Zvysok.size() + 24 * (obsah.Zaznamy.size() + obsah.Skupiny.size());
    for (const TZaznam& z : obsah.Zaznamy)
        bajtov += TextZaznamu(z).size();
    for (const TSurovyKus& kus : obsah.Surove)
        bajtov += kus.Text.size() + 2;
    return bajtov;
}

// "hra.txt", "hra1.txt" and "hra2.txt": records and the pieces between them.
// `najviac` records at most, refused as `druhLimitu`.
template <typename TZaznam, typename TKanonicky>
std::string ZapisZaznamy(const TNacitane<TZaznam>& obsah, const char* subor, std::size_t najviac,
                         TDruhChyby druhLimitu, TKanonicky kanonicky, TNacitane<TZaznam> (*citaj)(TTextovySubor&),
                         TKontrolaSurovych kontrola)
{
    TPisar pisar(subor, obsah.KoniecRiadku);
    pisar.Rezervuj(Odhad(obsah));
    TMiesta miesta;
    std::size_t k = 0;  // the next piece
    const auto pisKus = [&] {
        miesta.Kusy.push_back(pisar.Riadok());
        pisar.PisSurovy(obsah.Surove[k].Text, obsah.Surove[k].Chyba);
        ++k;
    };
    const std::vector<TSurovyKus>& kusy = obsah.Surove;
    for (std::size_t i = 0; i <= obsah.Zaznamy.size(); ++i) {
        while (k < kusy.size() && kusy[k].Pred == i && !kusy[k].JeZaznam)
            pisKus();
        if (i == obsah.Zaznamy.size())
            break;
        if (k < kusy.size() && kusy[k].Pred == i && kusy[k].JeZaznam) {
            pisKus();
            continue;
        }
        if (i == najviac)
            throw pisar.Chyba(druhLimitu, {}, static_cast<int>(najviac));
        const TZaznam& z = obsah.Zaznamy[i];
        pisar.Over(z.Nazov);
        pisar.Pis(kanonicky(z));
    }
    if (k != kusy.size())
        ZlaStavba("a piece kept as written stands before a record that is not there, or out of order");
    miesta.Zvysok = pisar.Riadok();
    std::string bajty = pisar.Koniec(obsah.KoniecRiadkuNaKonci, obsah.Zvysok);
    if (kontrola == TKontrolaSurovych::Ano && TrebaKontrolu(obsah))
        Skontroluj(obsah, bajty, subor, citaj, miesta);
    return bajty;
}

std::string KanonickyObrazok(const TZaznamObrazka& z)
{
    return std::to_string(z.Cislo) + ' ' + std::to_string(z.Druh) + z.Nazov;
}

std::string KanonickeMeno(const TZaznamMena& z)
{
    return std::to_string(z.Cislo) + z.Nazov;
}

}  // namespace

std::optional<EChyba> ChybaMena(std::string_view subor, std::string_view nazov, int riadok)
{
    const auto chyba = [&](TDruhChyby druh, std::vector<std::string> hodnoty) {
        return EChyba(druh, std::string(subor), riadok, std::move(hodnoty));
    };
    if (const auto koniec = KoniecVTexte(nazov))
        return chyba(*koniec, {std::string(nazov)});
    if (nazov.size() > MaxDlzkaMena)
        return chyba(TDruhChyby::DlheMeno, {std::to_string(nazov.size()), std::to_string(MaxDlzkaMena)});
    if (!JePlatneUtf8(nazov))
        return chyba(TDruhChyby::NieJeUtf8, {});
    if (subor == SuborZariadeni) {
        if (nazov == ";")
            return chyba(TDruhChyby::MenoBodkociarka, {});
    } else if (!nazov.empty() && static_cast<unsigned char>(nazov.front()) > 32) {
        return chyba(TDruhChyby::MenoBezMedzery, {std::string(nazov)});
    }
    return std::nullopt;
}

std::string ZapisObrazky(const TNacitane<TZaznamObrazka>& obsah, TKontrolaSurovych kontrola)
{
    return ZapisZaznamy(obsah, SuborObrazkov, MaxPocetZaznamov, TDruhChyby::PrilisVelaZaznamov, KanonickyObrazok,
                        static_cast<TNacitane<TZaznamObrazka> (*)(TTextovySubor&)>(CitajObrazky), kontrola);
}

std::string ZapisDruhy(const TNacitane<TZaznamMena>& obsah, TKontrolaSurovych kontrola)
{
    return ZapisZaznamy(obsah, SuborDruhov, MaxPocetZaznamov, TDruhChyby::PrilisVelaZaznamov, KanonickeMeno,
                        static_cast<TNacitane<TZaznamMena> (*)(TTextovySubor&)>(CitajDruhy), kontrola);
}

std::string ZapisKonektory(const TNacitane<TZaznamMena>& obsah, TKontrolaSurovych kontrola)
{
    return ZapisZaznamy(obsah, SuborKonektorov, PocetKonektorov, TDruhChyby::ZaznamNavyse, KanonickeMeno,
                        static_cast<TNacitane<TZaznamMena> (*)(TTextovySubor&)>(CitajKonektory), kontrola);
}

std::string ZapisZariadenia(const TNacitane<TZaznamZariadenia>& obsah, TKontrolaSurovych kontrola)
{
    TPisar pisar(SuborZariadeni, obsah.KoniecRiadku);
    pisar.Rezervuj(Odhad(obsah));
    TMiesta miesta;
    const std::vector<TZaznamZariadenia>& zaznamy = obsah.Zaznamy;
    const std::vector<TSurovyKus>& kusy = obsah.Surove;
    std::size_t z = 0;  // the next record
    std::size_t k = 0;  // the next piece
    bool posledneMeno = false;  // the last line written is a device's name
    bool prazdneMeno = false;   // and that name is empty
    for (std::size_t s = 0; s < obsah.Skupiny.size(); ++s) {
        const TSkupinaZariadeni& skupina = obsah.Skupiny[s];
        if (s > 0)
            pisar.Pis(";");
        miesta.Skupiny.push_back(pisar.Riadok());
        if (!skupina.Surovy.empty()) {
            pisar.PisSurovy(skupina.Surovy, skupina.Chyba);
        } else {
            // The rest of the number's line follows its token as a name does
            // in the other files; the games skip it, so any bytes will do.
            const std::string& poznamka = skupina.Poznamka;
            if (const auto koniec = KoniecVTexte(poznamka))
                throw pisar.Chyba(*koniec, {poznamka});
            if (!poznamka.empty() && static_cast<unsigned char>(poznamka.front()) > 32)
                throw pisar.Chyba(TDruhChyby::MenoBezMedzery, {poznamka});
            pisar.Pis(std::to_string(skupina.Konektor) + poznamka);
        }
        posledneMeno = false;
        for (;;) {
            if (k < kusy.size() && kusy[k].Skupina == s && kusy[k].Pred <= z) {
                if (kusy[k].JeZaznam)
                    ZlaStavba("a device kept as written");
                miesta.Kusy.push_back(pisar.Riadok());
                pisar.PisSurovy(kusy[k].Text, kusy[k].Chyba);
                ++k;
                posledneMeno = true;
                prazdneMeno = false;
            } else if (z < zaznamy.size() && zaznamy[z].Skupina == s) {
                if (zaznamy[z].Konektor != skupina.Konektor)
                    ZlaStavba("a device's connector is not its group's");
                if (z == MaxPocetZariadeni)
                    throw pisar.Chyba(TDruhChyby::PrilisVelaZaznamov, {}, static_cast<int>(MaxPocetZariadeni));
                pisar.Over(zaznamy[z].Nazov);
                pisar.Pis(zaznamy[z].Nazov);
                posledneMeno = true;
                prazdneMeno = zaznamy[z].Nazov.empty();
                ++z;
            } else {
                break;
            }
        }
    }
    // The devices after the most groups a file keeps are in the rest.
    while (z < zaznamy.size() && zaznamy[z].Skupina == obsah.Skupiny.size() && !obsah.Zvysok.empty())
        ++z;
    if (z != zaznamy.size() || k != kusy.size())
        ZlaStavba("a device of a group that is not there, or out of order");
    if (posledneMeno && prazdneMeno && !obsah.KoniecRiadkuNaKonci)
        throw EChyba(TDruhChyby::PrazdneMenoNaKonci, SuborZariadeni, pisar.Riadok() - 1);
    miesta.Zvysok = pisar.Riadok();
    std::string bajty = pisar.Koniec(obsah.KoniecRiadkuNaKonci, obsah.Zvysok);
    if (kontrola == TKontrolaSurovych::Ano && TrebaKontrolu(obsah))
        Skontroluj(obsah, bajty, SuborZariadeni,
                   static_cast<TNacitane<TZaznamZariadenia> (*)(TTextovySubor&)>(CitajZariadenia), miesta);
    return bajty;
}

std::string ZapisPopisy(const TNacitane<TZaznamPopisu>& obsah, TKontrolaSurovych kontrola)
{
    TPisar pisar(SuborPopisov, obsah.KoniecRiadku);
    pisar.Rezervuj(Odhad(obsah));
    TMiesta miesta;
    const std::vector<TZaznamPopisu>& zaznamy = obsah.Zaznamy;
    const std::vector<TSurovyKus>& kusy = obsah.Surove;
    std::size_t cast = 0;    // the part written
    std::size_t vCasti = 0;  // the records written in it
    const auto doCasti = [&](std::size_t dalsia) {
        if (dalsia == cast)
            return;
        if (dalsia < cast || dalsia > static_cast<std::size_t>(TCastPopisov::Konektory))
            ZlaStavba("a description of a picture after those of the connectors");
        pisar.Pis(";");
        cast = dalsia;
        vCasti = 0;
    };
    std::size_t k = 0;  // the next piece
    const auto pisKus = [&] {
        doCasti(kusy[k].Skupina);
        miesta.Kusy.push_back(pisar.Riadok());
        pisar.PisSurovy(kusy[k].Text, kusy[k].Chyba);
        ++k;
    };
    for (std::size_t i = 0; i <= zaznamy.size(); ++i) {
        while (k < kusy.size() && kusy[k].Pred == i && !kusy[k].JeZaznam)
            pisKus();
        if (i == zaznamy.size())
            break;
        const TZaznamPopisu& z = zaznamy[i];
        doCasti(static_cast<std::size_t>(z.Cast));
        if (vCasti == MaxPocetZaznamov)
            throw pisar.Chyba(TDruhChyby::PrilisVelaZaznamov, {}, static_cast<int>(MaxPocetZaznamov));
        ++vCasti;
        if (k < kusy.size() && kusy[k].Pred == i && kusy[k].JeZaznam) {
            if (kusy[k].Skupina != cast)
                ZlaStavba("a description kept as written in another part than its record");
            pisKus();
            continue;
        }
        pisar.Over(z.Popis);
        pisar.Pis(std::to_string(z.Cislo) + z.Popis);
    }
    if (k != kusy.size())
        ZlaStavba("a piece kept as written stands before a record that is not there, or out of order");
    miesta.Zvysok = pisar.Riadok();
    std::string bajty = pisar.Koniec(obsah.KoniecRiadkuNaKonci, obsah.Zvysok);
    if (kontrola == TKontrolaSurovych::Ano && TrebaKontrolu(obsah))
        Skontroluj(obsah, bajty, SuborPopisov, static_cast<TNacitane<TZaznamPopisu> (*)(TTextovySubor&)>(CitajPopisy),
                   miesta);
    return bajty;
}

bool RovnakyObsah(const TNacitane<TZaznamObrazka>& a, const TNacitane<TZaznamObrazka>& b)
{
    return Rovnake(a, b);
}

bool RovnakyObsah(const TNacitane<TZaznamMena>& a, const TNacitane<TZaznamMena>& b)
{
    return Rovnake(a, b);
}

bool RovnakyObsah(const TNacitane<TZaznamZariadenia>& a, const TNacitane<TZaznamZariadenia>& b)
{
    return Rovnake(a, b);
}

bool RovnakyObsah(const TNacitane<TZaznamPopisu>& a, const TNacitane<TZaznamPopisu>& b)
{
    return Rovnake(a, b);
}
