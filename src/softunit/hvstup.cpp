// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hvstup.h"

#include "chyba.h"
#include "model_obsahu.h"
#include "nahodne.h"

#include <map>
#include <utility>

namespace {

// The pictures of the devices in file order, each with its description if
// the content gives one. The content's first fault, if it has any, stops the
// game: with none, there are five devices at least and a picture for each.
std::vector<TPicture> ObrazkyZariadeni(const TObsahHry1& obsah)
{
    if (const std::vector<EChyba> chyby = obsah.Chyby(); !chyby.empty())
        throw chyby.front();
    const auto& zaznamy = obsah.Zariadenia.Zaznamy;
    const std::map<std::int32_t, std::string> popisy = PopisyCasti(obsah.Popisy, TCastPopisov::Obrazky);
    std::vector<TPicture> obrazky;
    obrazky.reserve(zaznamy.size());
    for (const TZaznamObrazka& z : zaznamy) {
        TPicture& obrazok = obrazky.emplace_back(obsah.Obrazky.at(z.Cislo), z.Nazov, z.Druh);
        if (const auto popis = popisy.find(z.Cislo); popis != popisy.end())
            obrazok.Popis = popis->second;
    }
    return obrazky;
}

}  // namespace

std::optional<TVysledok> THodnotenieHry1::Vysledok() const
{
    if (!Obrazky)
        return std::nullopt;
    TVysledok vysledok;
    for (const THodnotenieObrazka& obrazok : *Obrazky) {
        vysledok.Spravne += (obrazok.Nazov ? 1 : 0) + (obrazok.Druh ? 1 : 0);
        vysledok.Celkom += 2;
    }
    return vysledok;
}

THvstup::THvstup(TCanvas& C, const TObsahHry1& obsah) : THra(C), obrazky_(ObrazkyZariadeni(obsah))
{
    poleNazvov_.resize(PocetObrazkov);
    for (const TZaznamMena& druh : obsah.Druhy.Zaznamy)
        poleDruhov_.push_back(std::make_unique<TKartickaDruh>(druh.Nazov, 0, RiadokPalety, *G, druh.Cislo));
    Zle = obsah.Zle.Obrazok;
    Ok = obsah.Ok.Obrazok;
}

void THvstup::SpustiHru()
{
    Zamiesaj();
    InitKariet();
    Nakresli();
}

// Deliberately not a uniform shuffle: swapping with the first element a fixed
// number of times is how the game has always dealt its cards.
void THvstup::Zamiesaj()
{
    // A second start of the same game must not leave pictures holding cards
    // that are dealt anew below.
    kliknutaKarta_ = nullptr;
    hodnotenie_ = {};
    for (TPicture& obrazok : obrazky_) {
        obrazok.KartickaNazov = nullptr;
        obrazok.KartickaDruh = nullptr;
    }
    kopieDruhov_.clear();

    const auto n = static_cast<std::int32_t>(obrazky_.size());
    for (int k = 0; k < 100; ++k)
        std::swap(obrazky_[static_cast<std::size_t>(Random(n))], obrazky_[0]);

    for (std::size_t i = 0; i < PocetObrazkov; ++i)
        poleNazvov_[i] = std::make_unique<TKartickaNazov>(obrazky_[i].Nazov, 0, RiadokNazvov, *G, 0);

    for (int k = 0; k < 50; ++k)
        std::swap(poleNazvov_[static_cast<std::size_t>(Random(static_cast<std::int32_t>(PocetObrazkov)))],
                  poleNazvov_[0]);

    std::int32_t x = 10;
    for (const auto& nazov : poleNazvov_) {
        nazov->X = x;
        nazov->PovX = x;
        x += KrokKariet;
    }
    x = ZaciatokPalety;
    for (const auto& druh : poleDruhov_) {
        druh->X = x;
        druh->PovX = x;
        x += KrokKariet;
    }
}

void THvstup::InitKariet()
{
    std::int32_t x = 50;
    for (std::size_t i = 0; i < PocetObrazkov; ++i) {
        obrazky_[i].NastavXY(x, RiadokObrazkov);
        x += StranaObrazka + 10;
    }
}

void THvstup::Nakresli()
{
    ohodnotene_ = false;
    hodnotenie_ = {};
    G->NastavFarbuStetca(Qt::white);
    G->VyplnObdlznik(0, 0, TCanvas::Sirka, TCanvas::Vyska);
    for (std::size_t i = 0; i < PocetObrazkov; ++i) {
        const TPicture& obrazok = obrazky_[i];
        G->NakresliObrazok(obrazok.MiestoBmp(), obrazok.Bmp);
        // The i-th card of the row, wherever it lies now (none before the first deal).
        if (poleNazvov_[i])
            poleNazvov_[i]->NakresliKart();
        if (obrazok.KartickaDruh)
            obrazok.KartickaDruh->NakresliKart();
    }
    for (const auto& druh : poleDruhov_)
        druh->NakresliKart();
    if (kliknutaKarta_)
        kliknutaKarta_->NakresliKart();
}

std::optional<TVysledok> THvstup::KoniecHry(const TOdpovede&)
{
    const THodnotenieHry1 hodnotenie = Ohodnot();
    NakresliZnacky(hodnotenie);
    return hodnotenie.Vysledok();
}

THodnotenieHry1 THvstup::Ohodnot() const
{
    if (!VsetkoPolozene())
        return {};
    std::array<THodnotenieObrazka, PocetObrazkov> obrazky;
    for (std::size_t i = 0; i < PocetObrazkov; ++i) {
        const TPicture& obrazok = obrazky_[i];
        obrazky[i] = {obrazok.KartickaNazov->Meno == obrazok.Nazov, obrazok.KartickaDruh->Typ == obrazok.Druh};
    }
    return {obrazky};
}

void THvstup::NakresliZnacky(const THodnotenieHry1& hodnotenie)
{
    ohodnotene_ = true;
    hodnotenie_ = hodnotenie;
    if (!hodnotenie.Obrazky)
        return;
    for (std::size_t i = 0; i < PocetObrazkov; ++i) {
        const TPicture& obrazok = obrazky_[i];
        if (const TKarticka* nazov = obrazok.KartickaNazov)
            Kresli(nazov->X, nazov->Y, (*hodnotenie.Obrazky)[i].Nazov);
        if (const TKarticka* druh = obrazok.KartickaDruh)
            Kresli(druh->X, druh->Y, (*hodnotenie.Obrazky)[i].Druh);
    }
}

void THvstup::KlinutieMysi(std::int32_t X, std::int32_t Y)
{
    if (kliknutaKarta_)
        return;

    // Name cards are picked up in the band above the pictures, kind cards
    // below it; the last hit in list order wins when cards overlap.
    TKarticka* zasiahnuta = nullptr;
    const auto& karty = Y < RiadokObrazkov ? poleNazvov_ : poleDruhov_;
    for (const auto& karta : karty)
        if (karta && karta->KliknuteVRozsahu(X, Y))
            zasiahnuta = karta.get();
    if (zasiahnuta)
        Zdvihni(*zasiahnuta);
}

void THvstup::TahanieMysi(std::int32_t X, std::int32_t Y)
{
    if (!kliknutaKarta_)
        return;
    PresunTahanu(X, Y);
    Nakresli();
}

void THvstup::PustiMys(std::int32_t X, std::int32_t Y)
{
    if (kliknutaKarta_)
        Poloz();
    else
        NajdiKliknutuUlozenuKartuAResetni(X, Y);
    Nakresli();
}

void THvstup::Zdvihni(TKarticka& karta)
{
    if (kliknutaKarta_)
        return;
    TTahanaKarta tahana = karta.DajTahatelnyObjekt();
    if (tahana.Vlastnena)
        kopieDruhov_.push_back(std::move(tahana.Vlastnena));
    kliknutaKarta_ = tahana.Karta;
    zdroj_ = &karta;
}

void THvstup::PresunTahanu(std::int32_t X, std::int32_t Y)
{
    if (kliknutaKarta_)
        kliknutaKarta_->Premiestni(X, Y);
}

// The card's corner decides, wherever the pointer is now.
void THvstup::Poloz()
{
    if (!kliknutaKarta_)
        return;
    bool prijata = false;
    for (std::size_t i = 0; i < PocetObrazkov && !prijata; ++i)
        prijata = obrazky_[i].Vloz(*kliknutaKarta_);
    if (prijata) {
        kliknutaKarta_ = nullptr;
        hodnotenie_ = {};
    } else
        VratDomov();
}

void THvstup::VratDomov()
{
    if (!kliknutaKarta_)
        return;
    kliknutaKarta_->Reset();
    UvolniKopiu(std::exchange(kliknutaKarta_, nullptr));
}

bool THvstup::NajdiKliknutuUlozenuKartuAResetni(std::int32_t X, std::int32_t Y)
{
    // Strict on all edges, unlike a card in the row or palette.
    const auto vnutri = [X, Y](const TKarticka& k) {
        const std::int64_t x = k.X;
        const std::int64_t y = k.Y;
        return x < X && X < x + SirkaKarty && y < Y && Y < y + VyskaKarty;
    };

    bool zvesena = false;
    for (std::size_t i = 0; i < PocetObrazkov; ++i) {
        TPicture& obrazok = obrazky_[i];
        if (obrazok.KartickaDruh && vnutri(*obrazok.KartickaDruh)) {
            ZvesDruh(obrazok);
            zvesena = true;
        } else if (obrazok.KartickaNazov && vnutri(*obrazok.KartickaNazov)) {
            ZvesNazov(obrazok);
            zvesena = true;
        }
    }
    return zvesena;
}

bool THvstup::ZvesKartu(std::size_t i)
{
    TPicture& obrazok = obrazky_.at(i);
    if (obrazok.KartickaDruh)
        ZvesDruh(obrazok);
    else if (obrazok.KartickaNazov)
        ZvesNazov(obrazok);
    else
        return false;
    return true;
}

// A kind card taken off lands on the palette card it was copied from, where
// it would not be seen: it is released.
void THvstup::ZvesDruh(TPicture& obrazok)
{
    hodnotenie_ = {};
    TKarticka* karta = std::exchange(obrazok.KartickaDruh, nullptr);
    karta->Reset();
    UvolniKopiu(karta);
}

void THvstup::ZvesNazov(TPicture& obrazok)
{
    hodnotenie_ = {};
    std::exchange(obrazok.KartickaNazov, nullptr)->Reset();
}

bool THvstup::VsetkoPolozene() const
{
    for (std::size_t i = 0; i < PocetObrazkov; ++i)
        if (!obrazky_[i].KartickaNazov || !obrazky_[i].KartickaDruh)
            return false;
    return true;
}

bool THvstup::JeVRade(const TKarticka& nazov) const
{
    if (&nazov == kliknutaKarta_)
        return false;
    for (std::size_t i = 0; i < PocetObrazkov; ++i)
        if (obrazky_[i].KartickaNazov == &nazov)
            return false;
    return true;
}

// Pupil-facing words: the program speaks Slovak.
std::string THvstup::KartyObrazka(std::size_t i) const
{
    // The marks of "Potvrď", while they are on the surface.
    const bool znacky = ohodnotene_ && hodnotenie_.Obrazky;
    const auto spravnost = [znacky](bool spravne) { return !znacky ? "" : spravne ? " (správne)" : " (nesprávne)"; };
    const TPicture& obrazok = obrazky_.at(i);
    const TKarticka* nazov = obrazok.KartickaNazov;
    const TKarticka* druh = obrazok.KartickaDruh;
    if (!nazov && !druh)
        return "bez kartičiek";
    const THodnotenieObrazka hodnotenie = znacky ? (*hodnotenie_.Obrazky)[i] : THodnotenieObrazka{};
    return (nazov ? "názov " + BezOkrajovychMedzier(nazov->Meno) + spravnost(hodnotenie.Nazov)
                  : std::string("bez názvu")) +
           (druh ? ", druh " + BezOkrajovychMedzier(druh->Meno) + spravnost(hodnotenie.Druh)
                 : std::string(", bez druhu"));
}

// Short enough to be heard whole: the pictures still without cards are
// told together, each with its description when the content gives one.
std::string THvstup::Popis() const
{
    std::string rad;
    for (const auto& nazov : poleNazvov_)
        if (nazov && JeVRade(*nazov))
            rad += (rad.empty() ? "" : ", ") + BezOkrajovychMedzier(nazov->Meno);
    std::string popis = rad.empty() ? "Rad názvov je prázdny." : "Rad názvov: " + rad + ".";

    std::vector<std::size_t> prazdne;
    bool popisane = false;  // some picture without cards has a description
    for (std::size_t i = 0; i < PocetObrazkov && i < obrazky_.size(); ++i) {
        if (!obrazky_[i].KartickaNazov && !obrazky_[i].KartickaDruh) {
            prazdne.push_back(i);
            popisane = popisane || !obrazky_[i].Popis.empty();
        } else {
            popis += "\n" + MenoObrazka(obrazky_[i], i) + ": " + KartyObrazka(i) + ".";
        }
    }
    if (popisane) {
        // "obrázok 1, plochá obrazovka; obrázok 2": each its own, as a place says it.
        popis += "\nBez kartičiek: ";
        for (std::size_t k = 0; k < prazdne.size(); ++k) {
            const TPicture& obrazok = obrazky_[prazdne[k]];
            popis += (k ? "; obrázok " : "obrázok ") + std::to_string(prazdne[k] + 1) +
                     (obrazok.Popis.empty() ? "" : ", " + obrazok.Popis);
        }
        popis += ".";
    } else if (!prazdne.empty()) {
        popis += prazdne.size() == 1 ? "\nBez kartičiek: obrázok " : "\nBez kartičiek: obrázky ";
        for (std::size_t k = 0; k < prazdne.size(); ++k)
            popis += (k ? ", " : "") + std::to_string(prazdne[k] + 1);
        popis += ".";
    }

    std::string paleta;
    for (const auto& druh : poleDruhov_)
        paleta += (paleta.empty() ? "" : ", ") + BezOkrajovychMedzier(druh->Meno);
    popis += paleta.empty() ? "\nŽiadne druhy." : "\nDruhy: " + paleta + ".";
    return popis;
}

void THvstup::UvolniKopiu(const TKarticka* karta)
{
    std::erase_if(kopieDruhov_, [karta](const auto& kopia) { return kopia.get() == karta; });
}
