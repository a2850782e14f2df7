// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datove_subory.h"

#include "textovy_subor.h"

#include <algorithm>
#include <set>

namespace {

constexpr char CtrlZ = '\x1A';

bool JeKoniecRiadku(char c)
{
    return c == '\r' || c == '\n';
}

// The bytes of the line end at `i`: CR LF is one line end.
std::size_t DlzkaKoncaRiadku(std::string_view b, std::size_t i)
{
    if (i >= b.size() || !JeKoniecRiadku(b[i]))
        return 0;
    return b[i] == '\r' && i + 1 < b.size() && b[i + 1] == '\n' ? 2 : 1;
}

// Where a record that starts reading at `od` (the end of the one before)
// begins: the start of the line of its first token. The blank lines before
// it are not its own.
std::size_t ZaciatokZaznamu(std::string_view b, std::size_t od)
{
    std::size_t i = od;
    while (i < b.size() && static_cast<unsigned char>(b[i]) <= 32 && b[i] != CtrlZ)
        ++i;
    while (i > od && !JeKoniecRiadku(b[i - 1]))
        --i;
    return i;
}

// Keeps the layout of a file while a loader reads it: the pieces it could not
// read, where the last thing it read ended, and at the end the part left
// unread and the file's line ends.
template <typename TZaznam>
class TRozlozenie {
public:
    TRozlozenie(const TTextovySubor& subor, TNacitane<TZaznam>& nacitane) : b_(subor.Bajty()), n_(nacitane) {}

    // "popisy.txt" goes on to its next part: what follows is kept in it.
    void DalsiaCast()
    {
        ++cast_;
        nadLimit_ = false;
    }

    // Past it nothing more is kept piece by piece: the rest of the file,
    // from the line after the last thing kept, is kept as written.
    void Odrez() { odrezane_ = true; }
    bool Odrezane() const { return odrezane_; }

    // Something read, kept or not, whose bytes end at `koniec` (before its
    // line end).
    void Precitane(std::size_t koniec)
    {
        if (odrezane_)
            return;
        if (!nieco_)
            prvyKoniec_ = koniec;
        koniec_ = koniec;
        nieco_ = true;
        nadLimit_ = false;
    }

    // The bytes [od, koniec) kept as they were; `riadok` is the line of
    // `koniec`.
    void Surovy(std::size_t od, std::size_t koniec, int riadok, std::optional<EChyba> chyba, bool jeZaznam = false)
    {
        if (odrezane_)
            return;
        const std::string_view text = b_.substr(od, koniec - od);
        n_.Surove.push_back({std::string(text), riadok - TTextovySubor::PocetKoncovRiadkov(text), std::move(chyba),
                             n_.Zaznamy.size(), Skupina(), jeZaznam});
        Precitane(koniec);
    }

    // A record past the most the file may hold, which reads well: kept raw,
    // together with such records right before it in its group.
    void NadLimit(std::size_t od, std::size_t koniec, int riadok)
    {
        if (odrezane_)
            return;
        if (nadLimit_ && n_.Surove.back().Skupina == Skupina()) {
            n_.Surove.back().Text.append(b_.substr(koniec_, koniec - koniec_));
            koniec_ = koniec;
            return;
        }
        Surovy(od, koniec, riadok, std::nullopt);
        nadLimit_ = true;
    }

    // A record of "hra.txt", "hra1.txt" or "hra2.txt" read whole, from `od`
    // (where the one before ended) to `koniec`, before it is put in Zaznamy.
    // A number token cut at 255 bytes runs into the name, which then begins
    // with no blank: the canonical form would read otherwise, so it is kept
    // as written.
    void Zaznam(std::size_t od, std::size_t koniec, int riadok, std::string_view nazov)
    {
        if (!nazov.empty() && static_cast<unsigned char>(nazov.front()) > 32)
            Surovy(ZaciatokZaznamu(b_, od), koniec, riadok, std::nullopt, true);
        else
            Precitane(koniec);
    }

    // Reading stopped at `pozicia`, at the cap of faults or not.
    void Koniec(std::size_t pozicia, bool dostChyb)
    {
        // Cut, or at the cap, the rest begins on the line after the last thing
        // kept; else at a Ctrl-Z: blank lines and blanks before it are not kept.
        const std::size_t zvysok = odrezane_ || dostChyb ? koniec_ + DlzkaKoncaRiadku(b_, koniec_)
                                                         : std::min(b_.find(CtrlZ, pozicia), b_.size());
        n_.Zvysok = std::string(b_.substr(zvysok));
        // The line ends a writer puts between lines: the one after the first
        // thing read (those inside pieces kept raw stay as they are).
        const std::size_t prvy = nieco_ ? prvyKoniec_ : b_.substr(0, zvysok).find_first_of("\r\n");
        n_.KoniecRiadku = DlzkaKoncaRiadku(b_, prvy) == 2 ? TKoniecRiadku::CrLf : TKoniecRiadku::Lf;
        n_.KoniecRiadkuNaKonci = nieco_ ? DlzkaKoncaRiadku(b_, koniec_) > 0
                                        : b_.substr(0, zvysok).find_first_of("\r\n") != std::string_view::npos;
    }

private:
    std::size_t Skupina() const { return n_.Skupiny.empty() ? cast_ : n_.Skupiny.size() - 1; }

    std::string_view b_;
    TNacitane<TZaznam>& n_;
    std::size_t koniec_ = 0;
    std::size_t prvyKoniec_ = std::string_view::npos;  // where the first thing read ended
    bool nieco_ = false;     // anything read
    bool nadLimit_ = false;  // the last thing read is a record past the limit, kept raw
    bool odrezane_ = false;
    std::size_t cast_ = 0;  // the part of "popisy.txt"
};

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

// A faulty record: reading resumes at the next line, and its bytes are kept
// from the line of its first token through the line it failed on.
template <typename TZaznam>
void Chybny(TTextovySubor& subor, TNacitane<TZaznam>& nacitane, TRozlozenie<TZaznam>& rozlozenie, std::size_t od,
            EChyba& chyba)
{
    subor.CitajZvysokRiadku();
    rozlozenie.Surovy(ZaciatokZaznamu(subor.Bajty(), od), subor.Pozicia(), subor.Riadok(), chyba);
    nacitane.Chyby.push_back(std::move(chyba));
}

// `presne`: the number of records the file must hold, 0 for any number.
// `pocet` counts the records, faulty ones too: the teacher meant them as
// records, so they are not missing from the number the file must hold.
TNacitane<TZaznamMena> CitajMena(TTextovySubor& subor, std::size_t presne, std::size_t& pocet)
{
    TNacitane<TZaznamMena> nacitane;
    TRozlozenie rozlozenie(subor, nacitane);
    pocet = 0;
    while (DalsiZaznam(subor, nacitane)) {
        ++pocet;
        const std::size_t od = subor.Pozicia();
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
            if (pocet <= (presne > 0 ? presne : MaxPocetZaznamov)) {
                rozlozenie.Zaznam(od, subor.Pozicia(), subor.Riadok(), z.Nazov);
                nacitane.Zaznamy.push_back(std::move(z));
            } else {
                rozlozenie.NadLimit(ZaciatokZaznamu(subor.Bajty(), od), subor.Pozicia(), subor.Riadok());
            }
        } catch (EChyba& chyba) {
            Chybny(subor, nacitane, rozlozenie, od, chyba);
        }
    }
    rozlozenie.Koniec(subor.Pozicia(), DostChyb(nacitane));
    return nacitane;
}

// A loader that opens its file keeps the fault of opening as its only one;
// for an optional file, a file that is not there is no fault.
template <typename TZaznam>
TNacitane<TZaznam> Otvor(const std::filesystem::path& priecinok, const char* meno,
                         TNacitane<TZaznam> (*citaj)(TTextovySubor&), bool volitelny = false)
{
    try {
        TTextovySubor subor(priecinok, meno);
        return citaj(subor);
    } catch (EChyba& chyba) {
        TNacitane<TZaznam> nacitane;
        if (!(volitelny && chyba.Druh() == TDruhChyby::SuborChyba))
            nacitane.Chyby.push_back(std::move(chyba));
        return nacitane;
    }
}

// Whether the next line that holds more than blanks is exactly ";", the
// line that ends the pictures' part of "popisy.txt".
bool OddelovacNaRade(const TTextovySubor& subor)
{
    const std::string_view b = subor.Bajty();
    std::size_t i = subor.Pozicia();
    while (i < b.size() && static_cast<unsigned char>(b[i]) <= 32 && b[i] != CtrlZ)
        ++i;
    return i < b.size() && b[i] == ';' && (i == 0 || JeKoniecRiadku(b[i - 1])) &&
           (i + 1 == b.size() || JeKoniecRiadku(b[i + 1]) || b[i + 1] == CtrlZ);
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
    TRozlozenie rozlozenie(subor, nacitane);
    std::size_t pocet = 0;
    while (DalsiZaznam(subor, nacitane)) {
        ++pocet;
        const std::size_t od = subor.Pozicia();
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
            if (pocet <= MaxPocetZaznamov) {
                rozlozenie.Zaznam(od, subor.Pozicia(), subor.Riadok(), z.Nazov);
                nacitane.Zaznamy.push_back(std::move(z));
            } else {
                rozlozenie.NadLimit(ZaciatokZaznamu(subor.Bajty(), od), subor.Pozicia(), subor.Riadok());
            }
        } catch (EChyba& chyba) {
            Chybny(subor, nacitane, rozlozenie, od, chyba);
        }
    }
    rozlozenie.Koniec(subor.Pozicia(), DostChyb(nacitane));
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
    TRozlozenie rozlozenie(subor, nacitane);
    const std::string_view bajty = subor.Bajty();
    // Names refused for their bytes still count as different names, so a
    // fault in one is not told a second time as a missing name.
    std::set<std::string> rozne;

    std::int32_t konektor = 0;
    int riadokKonektora = 0;
    // The first line, and the line after every ";", holds a connector number;
    // anything after it on its line is skipped. A ";" with nothing after it
    // begins no group. A file of nothing but empty groups ("1", ";" and so on,
    // four bytes each) would keep millions of them: past the most devices a
    // file may hold, the groups are not kept, and what follows is kept as
    // written; its devices are in no group kept.
    const auto citajKonektor = [&] {
        konektor = 0;
        riadokKonektora = 0;
        const bool ziadna = subor.LenMedzeryDoKonca();
        const std::size_t od = subor.Pozicia();
        std::optional<EChyba> chyba;
        try {
            konektor = subor.CitajCislo();
            riadokKonektora = subor.Riadok();
        } catch (EChyba& e) {
            chyba = e;
            nacitane.Chyby.push_back(std::move(e));
        }
        const std::size_t poCisle = subor.Pozicia();
        std::string poznamka = subor.CitajRiadok();
        if (ziadna || rozlozenie.Odrezane())
            return;
        if (nacitane.Skupiny.size() == MaxPocetZariadeni) {
            rozlozenie.Odrez();
            return;
        }
        const std::size_t koniec = poCisle + poznamka.size();
        TSkupinaZariadeni& skupina = nacitane.Skupiny.emplace_back();
        skupina.Konektor = konektor;
        skupina.Riadok = riadokKonektora;
        // The number's line as written, when it could not be read or its
        // number runs into the rest of the line.
        if (chyba || (!poznamka.empty() && static_cast<unsigned char>(poznamka.front()) > 32)) {
            const std::size_t zaciatok = ZaciatokZaznamu(bajty, od);
            skupina.Surovy = std::string(bajty.substr(zaciatok, koniec - zaciatok));
        }
        if (!chyba)
            skupina.Poznamka = std::move(poznamka);
        skupina.Chyba = std::move(chyba);
        rozlozenie.Precitane(koniec);
    };

    citajKonektor();
    std::size_t pocet = 0;
    while (!subor.Eof() && !DostChyb(nacitane)) {
        const int riadok = subor.Riadok();
        const std::size_t od = subor.Pozicia();
        std::string nazov = subor.CitajRiadok();
        const std::size_t koniec = od + nazov.size();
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
            rozlozenie.Surovy(od, koniec, riadok, chyba);
            nacitane.Chyby.push_back(std::move(chyba));
            if (rozne.size() < PocetZariadeni)
                rozne.insert(std::move(nazov));
            continue;
        }
        if (pocet > MaxPocetZariadeni) {
            rozlozenie.NadLimit(od, koniec, riadok);
            continue;
        }
        if (rozne.size() < PocetZariadeni)
            rozne.insert(nazov);
        rozlozenie.Precitane(koniec);
        const std::size_t skupina = nacitane.Skupiny.size() - (rozlozenie.Odrezane() ? 0 : 1);
        nacitane.Zaznamy.push_back({konektor, std::move(nazov), riadok, riadokKonektora, skupina});
    }
    rozlozenie.Koniec(subor.Pozicia(), DostChyb(nacitane));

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

TNacitane<TZaznamPopisu> CitajPopisy(TTextovySubor& subor)
{
    TNacitane<TZaznamPopisu> nacitane;
    TRozlozenie rozlozenie(subor, nacitane);
    TCastPopisov cast = TCastPopisov::Obrazky;
    std::size_t pocet = 0;  // the records of the part, faulty ones too
    while (DalsiZaznam(subor, nacitane)) {
        const std::size_t od = subor.Pozicia();
        // Only the first ";" parts the file: in the connectors' part it is
        // a number that is not one.
        if (cast == TCastPopisov::Obrazky && OddelovacNaRade(subor)) {
            subor.PreskocMedzery();
            const std::size_t koniec = subor.Pozicia() + 1;
            subor.CitajRiadok();
            rozlozenie.Precitane(koniec);
            cast = TCastPopisov::Konektory;
            rozlozenie.DalsiaCast();
            pocet = 0;
            continue;
        }
        ++pocet;
        try {
            TZaznamPopisu z;
            z.Cast = cast;
            z.Cislo = subor.CitajCislo();
            z.Riadok = subor.Riadok();
            if (pocet == MaxPocetZaznamov + 1)
                throw PrilisVelaZaznamov(subor, z.Riadok, MaxPocetZaznamov);
            z.Popis = subor.CitajZvysokRiadku();
            OverNazov(subor, z.Riadok, z.Popis);
            if (pocet <= MaxPocetZaznamov) {
                rozlozenie.Zaznam(od, subor.Pozicia(), subor.Riadok(), z.Popis);
                nacitane.Zaznamy.push_back(std::move(z));
            } else {
                rozlozenie.NadLimit(ZaciatokZaznamu(subor.Bajty(), od), subor.Pozicia(), subor.Riadok());
            }
        } catch (EChyba& chyba) {
            Chybny(subor, nacitane, rozlozenie, od, chyba);
        }
    }
    rozlozenie.Koniec(subor.Pozicia(), DostChyb(nacitane));
    return nacitane;
}

TNacitane<TZaznamPopisu> CitajPopisy(const std::filesystem::path& priecinok)
{
    return Otvor(priecinok, SuborPopisov, CitajPopisy, true);
}

std::vector<EChyba> ChybyPopisov(const TNacitane<TZaznamPopisu>& popisy, TCastPopisov cast)
{
    std::vector<EChyba> chyby;
    for (const EChyba& chyba : popisy.Chyby)
        if (chyba.Riadok() == 0)
            chyby.push_back(chyba);
    for (const TSurovyKus& kus : popisy.Surove)
        if (kus.Chyba && kus.Skupina == static_cast<std::size_t>(cast))
            chyby.push_back(*kus.Chyba);
    return chyby;
}
