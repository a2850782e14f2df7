// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ovladanie_hry1.h"

#include "hvstup.h"
#include "karticka.h"
#include "obsah_hry.h"
#include "platno.h"

#include <algorithm>
#include <utility>

TOvladanieHry1::TOvladanieHry1(THvstup& hra, TCanvas& C) : hra_(hra), G(C)
{
    NakresliRamcek();
}

const TKarticka* TOvladanieHry1::Drzana() const
{
    return drzi_ ? hra_.KliknutaKarta() : nullptr;
}

std::size_t TOvladanieHry1::PocetMiest(ERiadok riadok) const
{
    if (riadok != ERiadok::Paleta)
        return PocetObrazkov;
    // Only what the mouse could reach too: cards past the surface's edge are
    // not played.
    const auto& paleta = hra_.PoleDruhov();
    return static_cast<std::size_t>(
        std::count_if(paleta.begin(), paleta.end(), [](const auto& druh) { return druh->X < TCanvas::Sirka; }));
}

QRect TOvladanieHry1::Obdlznik(TMiesto miesto) const
{
    const QSize karta(SirkaKarty + 10, VyskaKarty);
    switch (miesto.Riadok) {
    case ERiadok::Nazvy: {
        const TKarticka& nazov = *hra_.PoleNazvov()[miesto.Stlpec];
        return {QPoint(nazov.PovX, nazov.PovY), karta};
    }
    case ERiadok::Obrazky: {
        // The picture with the name and the kind card placed under it.
        const TPicture& obrazok = hra_.Obrazky()[miesto.Stlpec];
        return {obrazok.X, obrazok.Y, karta.width(), StranaObrazka + 50 + VyskaKarty};
    }
    case ERiadok::Paleta: {
        const TKarticka& druh = *hra_.PoleDruhov()[miesto.Stlpec];
        return {QPoint(druh.X, druh.Y), karta};
    }
    }
    return {};
}

void TOvladanieHry1::Klaves(EKlaves klaves)
{
    // A mouse button is down: the mouse has the game until it is let go.
    if (stlacene_)
        return;

    if (drzi_) {
        switch (klaves) {
        case EKlaves::Vlavo:
        case EKlaves::Vpravo:
        case EKlaves::Domov:
            Posun(klaves);
            UkazNadObrazkom();
            Prekresli(true);
            break;
        case EKlaves::Vyber:
            drzi_ = false;
            UkazNadObrazkom();
            hra_.Poloz();
            Prekresli(true);
            break;
        case EKlaves::Spat:
            drzi_ = false;
            hra_.VratDomov();
            zvyraznene_ = odkial_;
            Prekresli(true);
            break;
        case EKlaves::Hore:
        case EKlaves::Dole:
            break;  // the card stays over the pictures until it is put down or sent home
        }
        return;
    }

    // A key ends a selection made by a click; Esc only ends it.
    const bool bolaVybrana = std::exchange(vybrana_, nullptr) != nullptr;
    if (klaves == EKlaves::Spat) {
        viditelne_ = viditelne_ && !bolaVybrana;
        Prekresli(false);
        return;
    }
    viditelne_ = true;
    if (klaves == EKlaves::Vyber)
        Vyber();
    else {
        Posun(klaves);
        Prekresli(false);
    }
}

void TOvladanieHry1::Posun(EKlaves klaves)
{
    std::size_t& stlpec = zvyraznene_.Stlpec;
    const std::size_t pocet = PocetMiest(zvyraznene_.Riadok);
    if (pocet == 0)
        return;
    switch (klaves) {
    case EKlaves::Vlavo:
        stlpec = stlpec > 0 ? stlpec - 1 : 0;
        break;
    case EKlaves::Vpravo:
        stlpec = std::min(stlpec + 1, pocet - 1);
        break;
    case EKlaves::Domov:
        stlpec = 0;
        break;
    case EKlaves::Hore:
    case EKlaves::Dole: {
        const int krok = klaves == EKlaves::Hore ? -1 : 1;
        const int riadok = static_cast<int>(zvyraznene_.Riadok) + krok;
        if (riadok < 0 || riadok > static_cast<int>(ERiadok::Paleta))
            break;
        const auto novy = static_cast<ERiadok>(riadok);
        const std::size_t miest = PocetMiest(novy);
        if (miest == 0)
            break;  // no palette to go to
        zvyraznene_ = {novy, std::min(stlpec, miest - 1)};
        break;
    }
    case EKlaves::Vyber:
    case EKlaves::Spat:
        break;
    }
}

// Enter or Space with nothing held: a card in the row or the palette is
// picked up; a picture gives back its kind card, or its name card when it
// has no kind card.
void TOvladanieHry1::Vyber()
{
    if (zvyraznene_.Riadok == ERiadok::Obrazky) {
        Prekresli(hra_.ZvesKartu(zvyraznene_.Stlpec));
        return;
    }
    if (TKarticka* karta = KartaNaMieste(zvyraznene_))
        Zdvihni(*karta);
    else
        Prekresli(false);  // an empty place of the row
}

void TOvladanieHry1::Zdvihni(TKarticka& karta)
{
    hra_.Zdvihni(karta);
    drzi_ = true;
    odkial_ = zvyraznene_;
    zvyraznene_ = {ERiadok::Obrazky, PrvyObrazokBez(karta)};
    UkazNadObrazkom();
    Prekresli(true);
}

// Where the pupil will want it: the first picture still lacking a card of
// its sort.
std::size_t TOvladanieHry1::PrvyObrazokBez(const TKarticka& karta) const
{
    const bool nazov = karta.Cosi() == EKarta::Nazov;
    for (std::size_t i = 0; i < PocetObrazkov; ++i) {
        const TPicture& obrazok = hra_.Obrazky()[i];
        if (!(nazov ? obrazok.KartickaNazov : obrazok.KartickaDruh))
            return i;
    }
    return 0;
}

void TOvladanieHry1::UkazNadObrazkom()
{
    const TPicture& obrazok = hra_.Obrazky()[zvyraznene_.Stlpec];
    hra_.PresunTahanu(obrazok.X + NadObrazkom.x(), obrazok.Y + NadObrazkom.y());
}

void TOvladanieHry1::Prekresli(bool zmena)
{
    const bool znacky = !zmena && hra_.Ohodnotene();
    const THodnotenieHry1 hodnotenie = hra_.Hodnotenie();
    hra_.Nakresli();
    if (znacky)
        hra_.NakresliZnacky(hodnotenie);
    NakresliRamcek();
}

void TOvladanieHry1::NakresliRamcek()
{
    if (!viditelne_)
        return;
    const int h = HrubkaZvyraznenia;
    const QRect r = Obdlznik(zvyraznene_).adjusted(-h, -h, h, h);
    const int vlavo = r.left();
    const int hore = r.top();
    const int vpravo = r.right() + 1;
    const int dole = r.bottom() + 1;
    G.NastavFarbuStetca(QColor::fromRgb(FarbaZvyraznenia));
    G.VyplnObdlznik(vlavo, hore, vpravo, hore + h);
    G.VyplnObdlznik(vlavo, dole - h, vpravo, dole);
    G.VyplnObdlznik(vlavo, hore, vlavo + h, dole);
    G.VyplnObdlznik(vpravo - h, hore, vpravo, dole);
}

TKarticka* TOvladanieHry1::KartaMiesta(TMiesto miesto) const
{
    switch (miesto.Riadok) {
    case ERiadok::Nazvy:
        return hra_.PoleNazvov()[miesto.Stlpec].get();
    case ERiadok::Paleta:
        return hra_.PoleDruhov()[miesto.Stlpec].get();
    case ERiadok::Obrazky:
        break;
    }
    return nullptr;
}

TKarticka* TOvladanieHry1::KartaNaMieste(TMiesto miesto) const
{
    TKarticka* karta = KartaMiesta(miesto);
    return karta && (miesto.Riadok != ERiadok::Nazvy || hra_.JeVRade(*karta)) ? karta : nullptr;
}

TMiesto TOvladanieHry1::MiestoKarty(const TKarticka& karta) const
{
    for (std::size_t i = 0; i < hra_.PoleNazvov().size(); ++i)
        if (hra_.PoleNazvov()[i].get() == &karta)
            return {ERiadok::Nazvy, i};
    for (std::size_t k = 0; k < hra_.PoleDruhov().size(); ++k)
        if (hra_.PoleDruhov()[k].get() == &karta)
            return {ERiadok::Paleta, k};
    return zvyraznene_;
}

std::size_t TOvladanieHry1::ObrazokNa(std::int32_t X, std::int32_t Y) const
{
    for (std::size_t i = 0; i < PocetObrazkov; ++i) {
        const TPicture& obrazok = hra_.Obrazky()[i];
        if (QRect(obrazok.X, obrazok.Y, StranaObrazka, StranaObrazka).contains(X, Y))
            return i;
    }
    return PocetObrazkov;
}

void TOvladanieHry1::MysDole(std::int32_t X, std::int32_t Y)
{
    // The mouse takes over: a card held with the keys goes home first.
    if (drzi_) {
        drzi_ = false;
        hra_.VratDomov();
        zvyraznene_ = odkial_;
        viditelne_ = false;
        hra_.Nakresli();
    }
    // A press that cannot pick anything up (a card is still dragged) is no
    // part of a two-click move.
    const bool uzTahana = hra_.KliknutaKarta() != nullptr;
    if (uzTahana)
        vybrana_ = nullptr;
    hra_.KlinutieMysi(X, Y);
    zdvihnutaStlacenim_ = !uzTahana && hra_.KliknutaKarta() ? KartaMiesta(MiestoKarty(*hra_.Zdroj())) : nullptr;
    stlacene_ = true;
    stlacenie_ = QPoint(X, Y);
    daleko_ = false;
}

void TOvladanieHry1::MysPohyb(std::int32_t X, std::int32_t Y)
{
    // A card held with the keys stays over its picture.
    if (drzi_)
        return;
    ZmerajPosun(X, Y);
    hra_.TahanieMysi(X, Y);
    // The game redraws its scene while a card is dragged: the mouse needs
    // no highlight.
    if (hra_.KliknutaKarta())
        viditelne_ = false;
}

void TOvladanieHry1::ZmerajPosun(std::int32_t X, std::int32_t Y)
{
    const std::int64_t dx = std::int64_t{X} - stlacenie_.x();
    const std::int64_t dy = std::int64_t{Y} - stlacenie_.y();
    if (stlacene_ && dx * dx + dy * dy > PosunKliku * PosunKliku)
        daleko_ = true;
}

void TOvladanieHry1::MysHore(std::int32_t X, std::int32_t Y)
{
    ZmerajPosun(X, Y);
    const bool klik = stlacene_ && !daleko_;
    TKarticka* zdvihnuta = std::exchange(zdvihnutaStlacenim_, nullptr);
    TKarticka* vybrana = std::exchange(vybrana_, nullptr);
    stlacene_ = false;

    viditelne_ = false;
    hra_.PustiMys(X, Y);  // redraws the scene

    if (klik && zdvihnuta && KartaNaMieste(MiestoKarty(*zdvihnuta)) == zdvihnuta) {
        // The card went back to its place, as ever, and is now selected.
        vybrana_ = zdvihnuta;
        zvyraznene_ = MiestoKarty(*zdvihnuta);
        viditelne_ = true;
        NakresliRamcek();
    } else if (klik && vybrana && !zdvihnuta && ObrazokNa(X, Y) < PocetObrazkov) {
        zvyraznene_ = {ERiadok::Obrazky, ObrazokNa(X, Y)};
        hra_.Zdvihni(*vybrana);
        UkazNadObrazkom();
        hra_.Poloz();
        Prekresli(true);
    }
}

std::string TOvladanieHry1::Popis() const
{
    return PopisZvyraznenia() + "\n" + hra_.Popis();
}

// Pupil-facing words: the program speaks Slovak.
std::string TOvladanieHry1::PopisZvyraznenia() const
{
    const auto meno = [](const TKarticka& karta) { return BezOkrajovychMedzier(karta.Meno); };
    const std::string cislo = std::to_string(zvyraznene_.Stlpec + 1);
    if (const TKarticka* drzana = Drzana())
        return "Držíš kartičku " + meno(*drzana) + " nad obrázkom " + cislo +
               ". Šípky vľavo a vpravo vyberú obrázok, Enter ju položí, Escape ju vráti.";
    if (const TKarticka* tahana = hra_.KliknutaKarta())
        return "Ťaháš kartičku " + meno(*tahana) + ".";
    if (vybrana_)
        return "Vybraná kartička " + meno(*vybrana_) + ": klikni na obrázok, kam ju položiť.";
    switch (zvyraznene_.Riadok) {
    case ERiadok::Nazvy:
        if (const TKarticka* nazov = KartaNaMieste(zvyraznene_))
            return "Zvýraznená kartička " + meno(*nazov) + ", miesto " + cislo + " v rade názvov.";
        return "Zvýraznené prázdne miesto " + cislo + " v rade názvov.";
    case ERiadok::Obrazky:
        return "Zvýraznený obrázok " + cislo + ".";
    case ERiadok::Paleta:
        return "Zvýraznený druh " + meno(*hra_.PoleDruhov()[zvyraznene_.Stlpec]) + ".";
    }
    return {};
}
