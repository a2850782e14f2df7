// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kontrola_editora.h"

#include "text_chyby.h"
#include "textovy_subor.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

// The lines each item of a file takes once written, as the writer writes
// them: a record one line, a piece kept as written its own lines.
template <typename TZaznam>
struct TRiadkySuboru {
    // For each item: its first and last line.
    std::vector<std::pair<int, int>> Polozky;
    // Of each item: its row among the records, or its index among the pieces.
    std::vector<int> Poradie;
};

template <typename TZaznam>
TRiadkySuboru<TZaznam> Riadky(const TSuborZaznamov<TZaznam>& subor)
{
    TRiadkySuboru<TZaznam> riadky;
    int riadok = 1;
    int zaznamov = 0;
    int kusov = 0;
    for (const TPolozka<TZaznam>& p : subor.Polozky) {
        const std::string& text = p.Zaznam ? p.Zaznam->Surovy : p.Surovy.Text;
        // The writer keeps a piece that begins with a byte-order mark off
        // the very start of the file, unless that is where its fault is.
        if (riadok == 1 && riadky.Polozky.empty() && text.starts_with(Bom) &&
            !(!p.Zaznam && p.Surovy.Chyba && p.Surovy.Chyba->Druh() == TDruhChyby::NieJeCisloBom))
            ++riadok;
        const int koniec = riadok + TTextovySubor::PocetKoncovRiadkov(text);
        riadky.Polozky.emplace_back(riadok, koniec);
        riadky.Poradie.push_back(p.Zaznam ? zaznamov++ : kusov++);
        riadok = koniec + 1;
    }
    return riadky;
}

bool JeObrazokZariadenia(TDruhChyby druh)
{
    switch (druh) {
    case TDruhChyby::ObrazokChyba:
    case TDruhChyby::ObrazokNieJeSubor:
    case TDruhChyby::ObrazokNieJePng:
    case TDruhChyby::ObrazokNecitatelny:
    case TDruhChyby::ObrazokPrilisVelky:
    case TDruhChyby::ObrazkyPrilisVelke:
    case TDruhChyby::ObrazokInePismena:
    case TDruhChyby::ObrazokDvojitaPripona:
    case TDruhChyby::ObrazokInaPripona:
    case TDruhChyby::ObrazokInyFormat:
    case TDruhChyby::ObrazokNieJe128:
        return true;
    default:
        return false;
    }
}

EPole PoleNalezu(TDruhChyby druh)
{
    if (JeObrazokZariadenia(druh))
        return EPole::Obrazok;
    switch (druh) {
    case TDruhChyby::DruhNieJe:
        return EPole::Druh;
    case TDruhChyby::DlheMeno:
    case TDruhChyby::NieJeUtf8:
    case TDruhChyby::NazovBezMena:
    case TDruhChyby::DruhBezMena:
    case TDruhChyby::KonektorBezMena:
    case TDruhChyby::KonektorRovnakeMeno:
    case TDruhChyby::ZariadenieBezMena:
    case TDruhChyby::MenoZmensene:
    case TDruhChyby::MenoSkratene:
    case TDruhChyby::OtazkaSkratena:
    case TDruhChyby::MenoTabulator:
    case TDruhChyby::MenoDveMedzery:
    case TDruhChyby::MenoMedzeraNaZaciatku:
    case TDruhChyby::MenoMedzeraNaKonci:
    case TDruhChyby::MenoZvlastnaMedzera:
    case TDruhChyby::MenoNeviditelneZnaky:
        return EPole::Meno;
    default:
        return EPole::Cele;
    }
}

// The place of a finding at `riadok` of a file of records: the item on
// that line, or the whole file.
template <typename TZaznam>
TMiestoNalezu MiestoVSubore(const TSuborZaznamov<TZaznam>& subor, const TRiadkySuboru<TZaznam>& riadky,
                           ESubor ktory, ECoho coZaznam, int riadok)
{
    TMiestoNalezu miesto;
    miesto.Co = ECoho::Subor;
    miesto.Subor = ktory;
    if (riadok <= 0)
        return miesto;
    const auto& p = riadky.Polozky;
    const auto najdeny = std::lower_bound(p.begin(), p.end(), riadok,
                                          [](const std::pair<int, int>& r, int l) { return r.second < l; });
    if (najdeny == p.end() || najdeny->first > riadok)
        return miesto;
    const auto i = static_cast<std::size_t>(najdeny - p.begin());
    miesto.Co = subor.Polozky[i].JeZaznam() ? coZaznam : ECoho::SurovyRiadok;
    miesto.Riadok = riadky.Poradie[i];
    return miesto;
}

// hra3.txt is kept as its reader read it: its devices and groups are where
// the reader put them, line by line.
TMiestoNalezu MiestoVSkupinach(const TObsah& hra, int riadok)
{
    TMiestoNalezu miesto;
    miesto.Subor = ESubor::Zariadenia;
    if (riadok <= 0)
        return miesto;
    const auto& n = hra.Hra2.Zariadenia;
    for (std::size_t i = 0; i < n.Zaznamy.size(); ++i)
        if (n.Zaznamy[i].Riadok == riadok)
            return {ECoho::ZariadenieHry2, ESubor::Zariadenia, static_cast<int>(i), EPole::Cele, EObrazok::Logo};
    for (std::size_t i = 0; i < n.Skupiny.size(); ++i)
        if (n.Skupiny[i].Riadok == riadok)
            return {ECoho::SkupinaHry2, ESubor::Zariadenia, static_cast<int>(i), EPole::Cele, EObrazok::Logo};
    for (std::size_t i = 0; i < n.Surove.size(); ++i) {
        const int od = n.Surove[i].Riadok;
        if (riadok >= od && riadok <= od + TTextovySubor::PocetKoncovRiadkov(n.Surove[i].Text))
            return {ECoho::SurovyRiadok, ESubor::Zariadenia, static_cast<int>(i), EPole::Cele, EObrazok::Logo};
    }
    return miesto;
}

// popisy.txt too: a description is about the picture or the connector of
// its number.
TMiestoNalezu MiestoVPopisoch(const TObsah& hra, int riadok)
{
    TMiestoNalezu miesto;
    miesto.Subor = ESubor::Popisy;
    if (riadok <= 0)
        return miesto;
    const auto& n = hra.Hra1.Popisy;
    for (const TZaznamPopisu& z : n.Zaznamy)
        if (z.Riadok == riadok)
            return {z.Cast == TCastPopisov::Obrazky ? ECoho::PopisObrazka : ECoho::PopisKonektora, ESubor::Popisy,
                    z.Cislo, EPole::Popis, EObrazok::Logo};
    for (std::size_t i = 0; i < n.Surove.size(); ++i) {
        const int od = n.Surove[i].Riadok;
        if (riadok >= od && riadok <= od + TTextovySubor::PocetKoncovRiadkov(n.Surove[i].Text))
            return {ECoho::SurovyRiadok, ESubor::Popisy, static_cast<int>(i), EPole::Cele, EObrazok::Logo};
    }
    return miesto;
}

std::optional<QString> Preco(const std::optional<EChyba>& chyba)
{
    if (!chyba)
        return std::nullopt;
    return TextChyby(*chyba);
}

}  // namespace

std::optional<QString> TKontrolaEditora::PrecoNezacneLogo() const
{
    return Preco(Vysledok.ChybaLoga);
}

std::optional<QString> TKontrolaEditora::PrecoNezacneHra1() const
{
    return Preco(Vysledok.ChybaHry1);
}

std::optional<QString> TKontrolaEditora::PrecoNezacneHra2() const
{
    return Preco(Vysledok.ChybaHry2);
}

std::vector<const TNalezEditora*> TKontrolaEditora::Pri(ECoho co, int riadok) const
{
    std::vector<const TNalezEditora*> pri;
    for (const TNalezEditora& n : Nalezy)
        if (n.Miesto.Co == co && n.Miesto.Riadok == riadok)
            pri.push_back(&n);
    return pri;
}

TKontrolaEditora SkontrolujNaUpravu(const TObsahNaUpravu& obsah, const TObsah& naHranie, const QFont& pismoKariet)
{
    TKontrolaEditora kontrola;
    kontrola.Vysledok = SkontrolujObsah(naHranie, pismoKariet);
    const auto riadkyObrazkov = Riadky(obsah.Zariadenia);
    const auto riadkyDruhov = Riadky(obsah.Druhy);
    const auto riadkyKonektorov = Riadky(obsah.Konektory);

    kontrola.Nalezy.reserve(kontrola.Vysledok.Nalezy.size());
    for (const TNalez& nalez : kontrola.Vysledok.Nalezy) {
        const EChyba& e = nalez.Chyba;
        const std::string& subor = e.Subor();
        TMiestoNalezu miesto;
        if (subor == SuborObrazkov) {
            miesto = MiestoVSubore(obsah.Zariadenia, riadkyObrazkov, ESubor::Obrazky, ECoho::Zariadenie, e.Riadok());
        } else if (subor == SuborDruhov) {
            miesto = MiestoVSubore(obsah.Druhy, riadkyDruhov, ESubor::Druhy, ECoho::Druh, e.Riadok());
        } else if (subor == SuborKonektorov) {
            miesto = MiestoVSubore(obsah.Konektory, riadkyKonektorov, ESubor::Konektory, ECoho::Konektor, e.Riadok());
        } else if (subor == SuborZariadeni) {
            miesto = MiestoVSkupinach(naHranie, e.Riadok());
        } else if (subor == SuborPopisov) {
            miesto = MiestoVPopisoch(naHranie, e.Riadok());
        } else {
            for (const EObrazok o : VsetkyObrazky)
                if (subor == MenoObrazka(o)) {
                    miesto.Co = ECoho::Obrazok;
                    miesto.Obrazok = o;
                }
        }
        if (miesto.Co == ECoho::Zariadenie || miesto.Co == ECoho::Druh || miesto.Co == ECoho::Konektor ||
            miesto.Co == ECoho::SkupinaHry2 || miesto.Co == ECoho::ZariadenieHry2)
            miesto.Pole = PoleNalezu(e.Druh());
        // The lines of a file not yet saved mean nothing to the teacher: the
        // window shows the finding at its place instead.
        const QString popis = PopisChyby(e);
        const QString text = nalez.Zavaznost == TZavaznost::Chyba
                                 ? QStringLiteral("%1 (%2)").arg(popis, DovodChyby(e))
                                 : popis;
        kontrola.Nalezy.push_back({nalez, miesto, popis, text});
    }
    return kontrola;
}
