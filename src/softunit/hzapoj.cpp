// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hzapoj.h"

#include "cisla.h"
#include "datove_subory.h"
#include "nahodne.h"
#include "obrazok.h"
#include "ovladace.h"
#include "platno.h"

#include <utility>

THzapoj::THzapoj(TCanvas& C) : THra(C)
{
    Pc = NacitajObrazok("pc.png");
    const auto konektory = CitajKonektory();
    for (std::size_t i = 0; i < PoleKablov.size(); ++i)
        PoleKablov[i] = std::make_unique<TKartickaDruh>(konektory[i].Nazov, 0, 400, *G,
                                                        static_cast<std::int32_t>(i + 1));
    for (const TZaznamZariadenia& z : CitajZariadenia())
        PoleNazvov.push_back(std::make_unique<TKartickaNazov>(std::string(z.Nazov), 100, 100, *G, z.Konektor));
    Zle = NacitajObrazok("zle.png");
    Ok = NacitajObrazok("ok.png");
}

void THzapoj::SpustiHru()
{
    Zamiesaj();
    Nakresli();
}

void THzapoj::Zamiesaj()
{
    const auto n = static_cast<std::int32_t>(PoleNazvov.size());
    for (int k = 0; k < 100; ++k)
        std::swap(PoleNazvov[static_cast<std::size_t>(Random(n))], PoleNazvov[0]);
    NahradOpakujuce();

    // Two columns, three rows; the home positions are never used here.
    std::int32_t y = 40;
    for (std::size_t i = 0; i < PocetZobrazenych && i < PoleNazvov.size(); ++i) {
        PoleNazvov[i]->X = i % 2 == 0 ? 450 : 620;
        PoleNazvov[i]->Y = y;
        if (i % 2 == 1)
            y += 100;
    }
}

// Every pair among the six shown is compared; of a duplicate pair the card
// at j is swapped for a random one from the rest of the list, so the card at
// position 0 always stays. The list holds at least six different names (the
// reader refuses fewer), so this ends.
void THzapoj::NahradOpakujuce()
{
    const auto n = static_cast<std::int32_t>(PoleNazvov.size());
    if (n <= static_cast<std::int32_t>(PocetZobrazenych))
        return;  // nothing to swap in; the reader guarantees six different names
    bool hotovo;
    do {
        hotovo = true;
        for (std::size_t i = 0; i <= 4; ++i)
            for (std::size_t j = 1; j <= 5; ++j)
                if (i != j && PoleNazvov[j]->Meno == PoleNazvov[i]->Meno) {
                    const auto r = static_cast<std::size_t>(6 + Random(n - 6));
                    std::swap(PoleNazvov[j], PoleNazvov[r]);
                    hotovo = false;
                }
    } while (!hotovo);
}

void THzapoj::Nakresli()
{
    G->NastavFarbuStetca(Qt::white);
    G->VyplnObdlznik(0, 0, TCanvas::Sirka, TCanvas::Vyska);
    G->NakresliObrazok(0, 0, Pc);
    for (std::size_t i = 0; i < PocetZobrazenych && i < PoleNazvov.size(); ++i)
        PoleNazvov[i]->NakresliKart();
}

void THzapoj::PridajEdit(TEditPole& NovyEdit, bool Visible)
{
    Edity.push_back(&NovyEdit);
    NovyEdit.NastavViditelnost(Visible);
}

void THzapoj::NastavOtazku(TPopis& Lab, TRadioSkupina& Rad)
{
    Otazka = Random(static_cast<std::int32_t>(PoleKablov.size()));
    Lab.NastavFarbuPisma(QColor(0xFF, 0x00, 0x00));
    Lab.NastavVelkostPisma(15);
    Radio = &Rad;
    Lab.NastavText("\"" + PoleKablov[static_cast<std::size_t>(Otazka)]->Meno + "\" má na obrázku číslo:");
}

void THzapoj::KoniecHry()
{
    for (std::size_t i = 0; i < PocetZobrazenych && i < PoleNazvov.size(); ++i) {
        const TKarticka& karta = *PoleNazvov[i];
        const std::int32_t v = i < Edity.size() ? HodnotaEditu(Edity[i]->Text()) : 0;
        Kresli(karta.X + 50, karta.Y, v == karta.Typ || HladajDalsiTyp(karta.Meno, v));
    }
    Odpoved = Radio ? Radio->ItemIndex() + 1 : 0;
    Kresli(600, 400, PoleKablov[static_cast<std::size_t>(Otazka)]->Typ == Odpoved);
}

bool THzapoj::HladajDalsiTyp(const std::string& Co, std::int32_t Typ) const
{
    for (std::size_t i = PocetZobrazenych; i < PoleNazvov.size(); ++i)
        if (PoleNazvov[i]->Meno == Co && PoleNazvov[i]->Typ == Typ)
            return true;
    return false;
}
