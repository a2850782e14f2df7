// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hzapoj.h"

#include "chyba.h"
#include "cisla.h"
#include "model_obsahu.h"
#include "nahodne.h"
#include "platno.h"

#include <utility>

namespace {

// The six shown devices stand in two columns and three rows; the answer box
// of each lies just under its card.
struct TMiesto {
    QPoint Karta;
    QRect Odpoved;
};

const std::array<TMiesto, PocetZariadeni> Miesta{{
    {{450, 40}, {464, 91, 80, 23}},
    {{620, 40}, {640, 91, 80, 23}},
    {{450, 140}, {464, 195, 80, 23}},
    {{620, 140}, {640, 195, 80, 23}},
    {{450, 240}, {464, 299, 80, 23}},
    {{620, 240}, {640, 299, 80, 23}},
}};

// The mark of the question lies beside the radio group.
constexpr QPoint ZnackaOtazky(600, 400);

// The content's first fault, if it has any, stops the game: with none,
// there are six connectors and six different devices at least.
void OverHratelnost(const TObsahHry2& obsah)
{
    if (const std::vector<EChyba> chyby = obsah.Chyby(); !chyby.empty())
        throw chyby.front();
}

}  // namespace

TVysledok THodnotenieHry2::Vysledok() const
{
    TVysledok vysledok;
    for (const bool spravne : Zariadenia)
        vysledok.Spravne += spravne ? 1 : 0;
    vysledok.Spravne += Otazka ? 1 : 0;
    vysledok.Celkom = static_cast<int>(PocetZariadeni) + 1;
    return vysledok;
}

THzapoj::THzapoj(TCanvas& C, const TObsahHry2& obsah) : THra(C)
{
    OverHratelnost(obsah);
    pc_ = obsah.Pc.Obrazok;
    const auto& konektory = obsah.Konektory.Zaznamy;
    for (std::size_t i = 0; i < poleKablov_.size(); ++i)
        poleKablov_[i] = std::make_unique<TKartickaDruh>(konektory[i].Nazov, 0, 400, *G,
                                                         static_cast<std::int32_t>(i + 1));
    for (const TZaznamZariadenia& z : obsah.Zariadenia.Zaznamy)
        poleNazvov_.push_back(std::make_unique<TKartickaNazov>(z.Nazov, 100, 100, *G, z.Konektor));
    for (const auto& [cislo, popis] : PopisyCasti(obsah.Popisy, TCastPopisov::Konektory))
        if (cislo >= 1 && cislo <= static_cast<std::int32_t>(PocetKonektorov))
            PopisyKonektorov[static_cast<std::size_t>(cislo - 1)] = popis;
    Zle = obsah.Zle.Obrazok;
    Ok = obsah.Ok.Obrazok;
}

QPoint THzapoj::MiestoKarty(std::size_t i)
{
    return Miesta.at(i).Karta;
}

QRect THzapoj::MiestoOdpovede(std::size_t i)
{
    return Miesta.at(i).Odpoved;
}

void THzapoj::SpustiHru()
{
    Zamiesaj();
    Nakresli();
}

void THzapoj::Zamiesaj()
{
    const auto n = static_cast<std::int32_t>(poleNazvov_.size());
    if (!pevneKolo_)
        for (int k = 0; k < 100; ++k)
            std::swap(poleNazvov_[static_cast<std::size_t>(Random(n))], poleNazvov_[0]);
    NahradOpakujuce();

    // The home positions are never used here.
    for (std::size_t i = 0; i < PocetZariadeni; ++i) {
        poleNazvov_[i]->X = Miesta[i].Karta.x();
        poleNazvov_[i]->Y = Miesta[i].Karta.y();
    }
}

// Every pair among the six shown is compared; of a duplicate pair the card
// at j is swapped for a random one from the rest of the list, so the card at
// position 0 always stays. The list holds at least six different names (the
// reader refuses fewer), so this ends.
void THzapoj::NahradOpakujuce()
{
    const auto n = static_cast<std::int32_t>(poleNazvov_.size());
    const auto zobrazenych = static_cast<std::int32_t>(PocetZariadeni);
    if (n <= zobrazenych)
        return;  // nothing to swap in; the reader guarantees six different names
    bool hotovo;
    do {
        hotovo = true;
        for (std::size_t i = 0; i + 1 < PocetZariadeni; ++i)
            for (std::size_t j = 1; j < PocetZariadeni; ++j)
                if (i != j && poleNazvov_[j]->Meno == poleNazvov_[i]->Meno) {
                    const auto r = static_cast<std::size_t>(zobrazenych + Random(n - zobrazenych));
                    std::swap(poleNazvov_[j], poleNazvov_[r]);
                    hotovo = false;
                }
    } while (!hotovo);
}

void THzapoj::Nakresli()
{
    ohodnotene_ = false;
    hodnotenie_ = {};
    G->NastavFarbuStetca(Qt::white);
    G->VyplnObdlznik(0, 0, TCanvas::Sirka, TCanvas::Vyska);
    G->NakresliObrazok(0, 0, pc_);
    for (std::size_t i = 0; i < PocetZariadeni; ++i)
        poleNazvov_[i]->NakresliKart();
}

void THzapoj::NastavOtazku()
{
    const auto konektorov = static_cast<std::int32_t>(poleKablov_.size());
    if (pevneKolo_ && pevneKolo_->Otazka >= 0 && pevneKolo_->Otazka < konektorov)
        otazka_ = pevneKolo_->Otazka;
    else
        otazka_ = Random(konektorov);
}

std::string THzapoj::TextOtazky() const
{
    return TextOtazky(poleKablov_[static_cast<std::size_t>(otazka_)]->Meno);
}

std::string THzapoj::TextOtazky(const std::string& konektor)
{
    return "\"" + konektor + "\" má na obrázku číslo:";
}

std::optional<TVysledok> THzapoj::KoniecHry(const TOdpovede& odpovede)
{
    // Marks of an earlier "Potvrď" would show through the new ones.
    Nakresli();
    odpoved_ = odpovede.VybranaPolozka + 1;
    const THodnotenieHry2 hodnotenie = Ohodnot(odpovede);
    NakresliZnacky(hodnotenie);
    return hodnotenie.Vysledok();
}

THodnotenieHry2 THzapoj::Ohodnot(const TOdpovede& odpovede) const
{
    THodnotenieHry2 hodnotenie;
    for (std::size_t i = 0; i < PocetZariadeni; ++i) {
        const TKarticka& karta = *poleNazvov_[i];
        const std::int32_t v = HodnotaEditu(odpovede.Texty[i]);
        hodnotenie.Zariadenia[i] = v == karta.Typ || HladajDalsiTyp(karta.Meno, v);
    }
    hodnotenie.Otazka = poleKablov_[static_cast<std::size_t>(otazka_)]->Typ == odpovede.VybranaPolozka + 1;
    return hodnotenie;
}

void THzapoj::NakresliZnacky(const THodnotenieHry2& hodnotenie)
{
    ohodnotene_ = true;
    hodnotenie_ = hodnotenie;
    for (std::size_t i = 0; i < PocetZariadeni; ++i) {
        const TKarticka& karta = *poleNazvov_[i];
        Kresli(karta.X + 50, karta.Y, hodnotenie.Zariadenia[i]);
    }
    Kresli(ZnackaOtazky.x(), ZnackaOtazky.y(), hodnotenie.Otazka);
}

// Pupil-facing words: the program speaks Slovak.
std::string THzapoj::Popis() const
{
    const auto spravnost = [this](bool spravne) { return !ohodnotene_ ? "" : spravne ? " (správne)" : " (nesprávne)"; };
    std::string popis = "Počítač s konektormi 1 až " + std::to_string(PocetKonektorov) + ".";
    for (std::size_t k = 0; k < PopisyKonektorov.size(); ++k)
        if (!PopisyKonektorov[k].empty())
            popis += "\nKonektor " + std::to_string(k + 1) + ": " + PopisyKonektorov[k] + ".";
    for (std::size_t i = 0; i < PocetZariadeni; ++i)
        popis += "\nZariadenie " + std::to_string(i + 1) + ": " + BezOkrajovychMedzier(poleNazvov_[i]->Meno) +
                 spravnost(hodnotenie_.Zariadenia[i]) + ".";
    popis += "\nOtázka: " + TextOtazky() + spravnost(hodnotenie_.Otazka);
    return popis;
}

bool THzapoj::HladajDalsiTyp(const std::string& Co, std::int32_t Typ) const
{
    for (std::size_t i = PocetZariadeni; i < poleNazvov_.size(); ++i)
        if (poleNazvov_[i]->Meno == Co && poleNazvov_[i]->Typ == Typ)
            return true;
    return false;
}
