// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The check, the save and the recovery of TModelEditora.

#include "model_editora.h"

#include "nastavenia_editora.h"
#include "nastavenie_obsahu.h"
#include "obnova.h"
#include "obsah_hry.h"
#include "priecinok_obsahu.h"
#include "prikazy_editora.h"
#include "stav_modelu.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <set>

namespace {

QByteArray NaBajty(const std::string& text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

std::set<std::int32_t> MenovaneObrazky(const TSuborObrazkov& subor)
{
    std::set<std::int32_t> cisla;
    for (const auto& p : subor.Polozky)
        if (p.Zaznam)
            cisla.insert(p.Zaznam->Obrazok);
    return cisla;
}

template <typename TZaznam>
bool Prazdny(const TSuborZaznamov<TZaznam>& s)
{
    return s.Polozky.empty() && s.Zvysok.empty();
}

bool Prazdny(const TSuborSkupin& s)
{
    const auto& n = s.Nacitane;
    return n.Zaznamy.empty() && n.Surove.empty() && n.Skupiny.empty() && n.Zvysok.empty();
}

bool Prazdny(const TSuborPopisov& s)
{
    const auto& n = s.Nacitane;
    return n.Zaznamy.empty() && n.Surove.empty() && n.Zvysok.empty();
}

// Whether the file of this value is written at all: not one that was there
// and could not be read, nor one that is missing and still has nothing.
template <typename TSubor>
bool ZapisatelnySubor(const TSubor& s, bool existuje)
{
    if (existuje && s.ChybaOtvorenia)
        return false;
    return !(s.ChybaOtvorenia && Prazdny(s));
}

bool ZapisatelnySubor(const TObsahNaUpravu& o, ESubor subor, bool existuje)
{
    switch (subor) {
    case ESubor::Obrazky:
        return ZapisatelnySubor(o.Zariadenia, existuje);
    case ESubor::Druhy:
        return ZapisatelnySubor(o.Druhy, existuje);
    case ESubor::Konektory:
        return ZapisatelnySubor(o.Konektory, existuje);
    case ESubor::Zariadenia:
        return ZapisatelnySubor(o.Skupiny, existuje);
    case ESubor::Popisy:
        // The optional file: missing and still empty, none is made.
        return ZapisatelnySubor(o.Popisy, existuje) && (existuje || !Prazdny(o.Popisy));
    }
    return false;
}

}  // namespace

// ---- Check -----------------------------------------------------------------

TKontrolaEditora TModelEditora::Skontroluj(const QFont& pismoKariet) const
{
    return SkontrolujNaUpravu(s_->obsah, NaHranie(), pismoKariet);
}

TObsah TModelEditora::NaHranie() const
{
    TStav& s = *s_;
    const auto obnov = [&s](ESubor subor, auto& precitany, auto citaj) {
        const std::size_t i = CisloSuboru(subor);
        if (!s.precitany[i] || s.precitanaVerzia[i] != s.verzia[i]) {
            precitany = citaj(s.obsah);
            s.precitanaVerzia[i] = s.verzia[i];
            s.precitany[i] = true;
        }
    };
    obnov(ESubor::Obrazky, s.precitane.Obrazky, ObrazkyPoUlozeni);
    obnov(ESubor::Druhy, s.precitane.Druhy, DruhyPoUlozeni);
    obnov(ESubor::Konektory, s.precitane.Konektory, KonektoryPoUlozeni);
    obnov(ESubor::Zariadenia, s.precitane.Zariadenia, ZariadeniaPoUlozeni);
    obnov(ESubor::Popisy, s.precitane.Popisy, PopisyPoUlozeni);
    return ::NaHranie(s.obsah, s.precitane);
}

TObsah TModelEditora::NaSkuskuHry1(const std::vector<int>& riadky) const
{
    TObsahNaUpravu skuska = s_->obsah;
    skuska.Zariadenia.Polozky.clear();
    skuska.Zariadenia.Zvysok.clear();
    std::vector<int> vybrane = riadky;
    if (vybrane.empty())
        for (int r = 0; r < std::min<int>(PocetZariadeni(), static_cast<int>(PocetObrazkov)); ++r)
            vybrane.push_back(r);
    for (const int r : vybrane)
        if (r >= 0 && r < PocetZariadeni())
            skuska.Zariadenia.Polozky.push_back({Zariadenie(r), {}});
    return ::NaHranie(skuska);
}

// ---- Save ------------------------------------------------------------------

namespace {

// Every file of the content, for a folder that has none of it yet: the
// files not changed as they are in the folder, byte for byte.
TPlanUlozenia CelyPlan(const TObsahNaUpravu& obsah, const TObsahNaUpravu& ulozene,
                       const std::array<std::optional<QByteArray>, PocetSuborov>& bajtyVPriecinku)
{
    TPlanUlozenia plan;
    for (const ESubor s : VsetkySubory) {
        const std::size_t i = CisloSuboru(s);
        const bool existuje = bajtyVPriecinku[i].has_value();
        if (!ZapisatelnySubor(obsah, s, existuje) && !existuje)
            continue;
        const QString meno = QString::fromUtf8(MenoSuboru(s));
        if (existuje && (ChybaOtvoreniaSuboru(obsah, s) || ZapisSubor(obsah, s) == ZapisSubor(ulozene, s)))
            plan.Subory[meno] = *bajtyVPriecinku[i];
        else
            plan.Subory[meno] = NaBajty(ZapisSubor(obsah, s));
    }
    for (const EObrazok o : VsetkyObrazky)
        if (!obsah.Obrazok(o).Bajty.isEmpty())
            plan.Subory[QString::fromUtf8(MenoObrazka(o))] = obsah.Obrazok(o).Bajty;
    for (const std::int32_t cislo : MenovaneObrazky(obsah.Zariadenia)) {
        const auto obrazok = obsah.Obrazky.find(cislo);
        if (obrazok != obsah.Obrazky.end() && !obrazok->second.Bajty.isEmpty())
            plan.NoveObrazky[QString::fromStdString(SuborObrazka(cislo))] = obrazok->second.Bajty;
    }
    return plan;
}

// What changed since the folder was read or last saved.
TPlanUlozenia PlanZmien(const TObsahNaUpravu& obsah, const TObsahNaUpravu& ulozene,
                        const std::array<std::optional<QByteArray>, PocetSuborov>& bajtyVPriecinku)
{
    TPlanUlozenia plan;
    bool obrazkyZmenene = false;
    for (const ESubor s : VsetkySubory) {
        if (!ZapisatelnySubor(obsah, s, bajtyVPriecinku[CisloSuboru(s)].has_value()))
            continue;
        // Written as it was read: the file in the folder is left as it is
        // (with what the writer would not keep, blank lines ...).
        const std::string bajty = ZapisSubor(obsah, s);
        if (bajty == ZapisSubor(ulozene, s))
            continue;
        plan.Subory[QString::fromUtf8(MenoSuboru(s))] = NaBajty(bajty);
        obrazkyZmenene = obrazkyZmenene || s == ESubor::Obrazky;
    }
    for (const EObrazok o : VsetkyObrazky) {
        const QByteArray& bajty = obsah.Obrazok(o).Bajty;
        if (!bajty.isEmpty() && bajty != ulozene.Obrazok(o).Bajty)
            plan.Subory[QString::fromUtf8(MenoObrazka(o))] = bajty;
    }
    const std::set<std::int32_t> nove = MenovaneObrazky(obsah.Zariadenia);
    for (const std::int32_t cislo : nove) {
        const auto obrazok = obsah.Obrazky.find(cislo);
        const auto stary = ulozene.Obrazky.find(cislo);
        if (obrazok != obsah.Obrazky.end() && !obrazok->second.Bajty.isEmpty() &&
            (stary == ulozene.Obrazky.end() || stary->second.Bajty != obrazok->second.Bajty))
            plan.NoveObrazky[QString::fromStdString(SuborObrazka(cislo))] = obrazok->second.Bajty;
    }
    // The pictures the old hra.txt named and the new one does not, once it is written.
    if (obrazkyZmenene)
        for (const std::int32_t cislo : MenovaneObrazky(ulozene.Zariadenia))
            if (!nove.count(cislo))
                plan.Odstranit.push_back(QString::fromStdString(SuborObrazka(cislo)));
    return plan;
}

}  // namespace

TSuboryObsahu TModelEditora::SuboryNaZdielanie() const
{
    const TPlanUlozenia plan = CelyPlan(s_->obsah, s_->ulozene, s_->bajtyVPriecinku);
    TSuboryObsahu subory;
    for (const auto* cast : {&plan.NoveObrazky, &plan.Subory})
        for (const auto& [meno, bajty] : *cast)
            subory[meno.toStdString()] = bajty;
    return subory;
}

TVysledokUlozenia TModelEditora::Uloz()
{
    TVysledokUlozenia vysledok;
    if (!JeOtvoreny())
        return vysledok;
    if (JeInstalovany()) {
        vysledok.Chyba = TChybaEditora{EChybaEditora::InstalovanyObsah, {QDir::toNativeSeparators(s_->priecinok)}, {}};
        return vysledok;
    }
    const TPlanUlozenia plan = PlanZmien(s_->obsah, s_->ulozene, s_->bajtyVPriecinku);
    if (!plan.NoveObrazky.empty() || !plan.Subory.empty() || !plan.Odstranit.empty()) {
        // The edits are safe outside the folder before the folder is touched.
        s_->obnovaCaka = false;
        ZapisObnovu();
        vysledok = UlozPlan(s_->priecinok, plan, s_->sledovanie);
        if (!vysledok.Ulozene)
            return vysledok;
    }
    vysledok.Ulozene = true;
    s_->ulozene = s_->obsah;
    // A picture removed is no longer in the folder: named again (an undo),
    // the next save writes it back.
    for (const QString& meno : vysledok.Odstranene)
        s_->ulozene.Obrazky.erase(meno.section(u'.', 0, 0).toInt());
    for (const ESubor s : VsetkySubory)
        s_->bajtyVPriecinku[CisloSuboru(s)] = BajtyVPriecinku(s_->priecinok, MenoSuboru(s));
    s_->zasobnik.setClean();
    s_->casovacObnovy.stop();
    ::ZahodObnovu(s_->priecinok);
    NastavObsahNaHranie(s_->priecinok);
    PridajNedavny(s_->priecinok);
    return vysledok;
}

TVysledokUlozenia TModelEditora::UlozAko(const QString& priecinok)
{
    TVysledokUlozenia vysledok;
    if (!JeOtvoreny())
        return vysledok;
    const QString nazov = QDir::toNativeSeparators(priecinok);
    const QString kanonicky = KanonickyPriecinok(priecinok);
    if (kanonicky == s_->priecinok)
        return Uloz();
    if (!InstalovanyPriecinok().isEmpty() && kanonicky == InstalovanyPriecinok()) {
        vysledok.Chyba = TChybaEditora{EChybaEditora::InstalovanyObsah, {nazov}, {}};
        return vysledok;
    }
    if (QFileInfo(priecinok).isDir() && MaObsah(priecinok)) {
        vysledok.Chyba = TChybaEditora{EChybaEditora::CielNieJePrazdny, {nazov}, {}};
        return vysledok;
    }
    if (!QDir().mkpath(priecinok)) {
        vysledok.Chyba = TChybaEditora{EChybaEditora::PriecinokLenNaCitanie, {nazov, nazov}, {}};
        return vysledok;
    }
    const QString novy = KanonickyPriecinok(priecinok);
    auto zamok = std::make_unique<TZamokPriecinka>(novy);
    if (!zamok->Ziskaj()) {
        vysledok.Chyba = TChybaEditora{EChybaEditora::OtvorenyInde, {nazov, zamok->KtoDrzi()}, {}};
        return vysledok;
    }
    s_->obnovaCaka = false;
    ZapisObnovu();
    vysledok = UlozPlan(novy, CelyPlan(s_->obsah, s_->ulozene, s_->bajtyVPriecinku), s_->sledovanie);
    if (!vysledok.Ulozene)
        return vysledok;

    // Editing goes on in the new folder; the old one is as it was.
    ::ZahodObnovu(s_->priecinok);
    s_->zamok = std::move(zamok);
    s_->priecinok = novy;
    // What the new folder holds is now what a save compares with.
    TObsahNaUpravu ulozene = s_->obsah;
    for (const ESubor s : VsetkySubory) {
        s_->bajtyVPriecinku[CisloSuboru(s)] = BajtyVPriecinku(novy, MenoSuboru(s));
        // A file copied as it was that could not be read stays unreadable.
    }
    s_->ulozene = std::move(ulozene);
    s_->zasobnik.setClean();
    s_->casovacObnovy.stop();
    NastavObsahNaHranie(novy);
    PridajNedavny(novy);
    emit PriecinokZmeneny(novy);
    return vysledok;
}

void TModelEditora::NastavSledovanieUlozenia(TSledovanieUlozenia sledovanie)
{
    s_->sledovanie = std::move(sledovanie);
}

// ---- Recovery ----------------------------------------------------------------

void TModelEditora::NastavIntervalObnovy(int ms)
{
    s_->casovacObnovy.setInterval(ms);
    if (ms <= 0)
        s_->casovacObnovy.stop();
}

bool TModelEditora::ZapisObnovu()
{
    s_->casovacObnovy.stop();
    if (!JeOtvoreny() || s_->obnovaCaka)
        return false;
    if (!Zmeneny()) {
        ::ZahodObnovu(s_->priecinok);
        return false;
    }
    return ::ZapisObnovu(s_->priecinok, s_->obsah, s_->ulozene);
}

std::optional<TChybaEditora> TModelEditora::ObnovZObnovy()
{
    if (!JeOtvoreny())
        return std::nullopt;
    std::optional<TChybaEditora> chyba;
    std::optional<TObnova> obnova = NacitajObnovu(s_->priecinok, &chyba);
    s_->obnovaCaka = false;
    if (!obnova)
        return chyba;
    // A picture number taken since by a file of the folder is not taken again.
    obnova->Obsah.DalsieCisloObrazka = std::max(obnova->Obsah.DalsieCisloObrazka, s_->obsah.DalsieCisloObrazka);
    s_->zasobnik.push(new TPrikazHodnoty<TObsahNaUpravu>(*this, tr("Restore unsaved work"), &TStav::NastavVsetko,
                                                          s_->obsah, std::move(obnova->Obsah)));
    return std::nullopt;
}

void TModelEditora::ZahodObnovu()
{
    s_->obnovaCaka = false;
    if (JeOtvoreny())
        ::ZahodObnovu(s_->priecinok);
}
