// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model_editora.h"

#include "import_obrazka.h"
#include "nastavenia_editora.h"
#include "nastavenie_obsahu.h"
#include "obnova.h"
#include "obsah_hry.h"
#include "priecinok_obsahu.h"
#include "prikazy_editora.h"
#include "stav_modelu.h"
#include "textovy_subor.h"
#include "zapis_suborov.h"

#include "cesta.h"
#include "cesta_qt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>

#include <algorithm>
#include <set>

namespace {

QString InstalovanyPriecinok;

std::size_t Cislo(ESubor subor)
{
    return static_cast<std::size_t>(subor);
}

// A folder as the editor knows it: absolute and canonical, so that one
// folder reached by two paths is one folder (its lock, its recovery).
QString Kanonicky(const QString& priecinok)
{
    const QFileInfo info(priecinok);
    const QString kanonicky = info.canonicalFilePath();
    return kanonicky.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : kanonicky;
}

// A picture as the games' loader gives it: decoded from its PNG bytes and
// converted to what the surface draws fastest.
QImage AkoNacitany(const QByteArray& png)
{
    QImage obrazok = QImage::fromData(png, "PNG");
    return obrazok.convertToFormat(obrazok.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
}

TObrazok ObrazokZPng(const QByteArray& png)
{
    return {AkoNacitany(png), std::nullopt, png};
}

QByteArray BajtyPrikladu(const char* meno)
{
    QFile subor(QStringLiteral(":/priklad/") + QString::fromUtf8(meno));
    return subor.open(QIODevice::ReadOnly) ? subor.readAll() : QByteArray();
}

std::optional<QByteArray> BajtyVPriecinku(const QString& priecinok, const char* meno)
{
    QFile subor(QDir(priecinok).filePath(QString::fromUtf8(meno)));
    if (!QFileInfo(subor).isFile() || subor.size() > static_cast<qint64>(TTextovySubor::MaxVelkost) ||
        !subor.open(QIODevice::ReadOnly))
        return std::nullopt;
    return subor.readAll();
}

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
    }
    return false;
}

std::optional<EChyba> ChybaOtvorenia(const TObsahNaUpravu& o, ESubor subor)
{
    switch (subor) {
    case ESubor::Obrazky:
        return o.Zariadenia.ChybaOtvorenia;
    case ESubor::Druhy:
        return o.Druhy.ChybaOtvorenia;
    case ESubor::Konektory:
        return o.Konektory.ChybaOtvorenia;
    case ESubor::Zariadenia:
        return o.Skupiny.ChybaOtvorenia;
    }
    return std::nullopt;
}

// Reads `text` alone as records of `subor`: the records, when it reads
// as nothing else (no fault on a line, nothing kept as written).
template <typename TZaznam>
std::optional<std::vector<TZaznam>> LenZaznamy(const TNacitane<TZaznam>& n)
{
    if (!n.Surove.empty() || !n.Zvysok.empty() || n.Zaznamy.empty())
        return std::nullopt;
    for (const EChyba& e : n.Chyby)
        if (e.Riadok() != 0)
            return std::nullopt;
    return n.Zaznamy;
}

TZariadenie ZoZaznamuPreModel(const TZaznamObrazka& z)
{
    return {z.Nazov, z.Druh, z.Cislo, {}};
}

TMeno ZoZaznamuPreModel(const TZaznamMena& z)
{
    return {z.Cislo, z.Nazov, {}};
}

template <typename TZaznam>
std::optional<EChyba> PrvaChybaRiadku(const TNacitane<TZaznam>& n)
{
    for (const EChyba& e : n.Chyby)
        if (e.Riadok() != 0)
            return e;
    return std::nullopt;
}

}  // namespace

// ---- TStav -----------------------------------------------------------------

template <>
TSuborZaznamov<TZariadenie>& TModelEditora::TStav::Subor<TZariadenie>(ESubor)
{
    return obsah.Zariadenia;
}

template <>
TSuborZaznamov<TMeno>& TModelEditora::TStav::Subor<TMeno>(ESubor subor)
{
    return subor == ESubor::Konektory ? obsah.Konektory : obsah.Druhy;
}

std::size_t TModelEditora::TStav::PocetPoloziek(ESubor subor) const
{
    switch (subor) {
    case ESubor::Obrazky:
        return obsah.Zariadenia.Polozky.size();
    case ESubor::Druhy:
        return obsah.Druhy.Polozky.size();
    case ESubor::Konektory:
        return obsah.Konektory.Polozky.size();
    case ESubor::Zariadenia:
        break;
    }
    return 0;
}

const std::vector<std::size_t>& TModelEditora::TStav::Riadky(ESubor subor) const
{
    const std::size_t s = Cislo(subor);
    if (!riadkyPlatne[s]) {
        riadky[s].clear();
        const auto pridaj = [&](const auto& polozky) {
            for (std::size_t i = 0; i < polozky.size(); ++i)
                if (polozky[i].JeZaznam())
                    riadky[s].push_back(i);
        };
        if (subor == ESubor::Obrazky)
            pridaj(obsah.Zariadenia.Polozky);
        else
            pridaj(subor == ESubor::Druhy ? obsah.Druhy.Polozky : obsah.Konektory.Polozky);
        riadkyPlatne[s] = true;
    }
    return riadky[s];
}

std::size_t TModelEditora::TStav::Polozka(ESubor subor, int riadok) const
{
    const auto& r = Riadky(subor);
    if (riadok < 0)
        return 0;
    if (static_cast<std::size_t>(riadok) >= r.size())
        return PocetPoloziek(subor);
    return r[static_cast<std::size_t>(riadok)];
}

int TModelEditora::TStav::RiadokPolozky(ESubor subor, std::size_t polozka) const
{
    const auto& r = Riadky(subor);
    return static_cast<int>(std::lower_bound(r.begin(), r.end(), polozka) - r.begin());
}

void TModelEditora::TStav::Zmeneny(ESubor subor)
{
    ++verzia[Cislo(subor)];
}

void TModelEditora::TStav::Oznam(ESubor subor, bool surove)
{
    if (surove)
        emit q.SuroveRiadkyZmenene(subor);
}

template <typename TZaznam>
void TModelEditora::TStav::Vloz(ESubor subor, std::size_t i, const TPolozka<TZaznam>& polozka)
{
    auto& polozky = Subor<TZaznam>(subor).Polozky;
    const int riadok = RiadokPolozky(subor, i);
    if (subor == ESubor::Obrazky && polozka.JeZaznam())
        emit q.ZariadenieBudeVlozene(riadok);
    if (subor == ESubor::Druhy)
        emit q.DruhyBuduZmenene();
    polozky.insert(polozky.begin() + static_cast<std::ptrdiff_t>(i), polozka);
    riadkyPlatne[Cislo(subor)] = false;
    Zmeneny(subor);
    if (subor == ESubor::Obrazky && polozka.JeZaznam())
        emit q.ZariadenieVlozene(riadok);
    if (subor == ESubor::Druhy)
        emit q.DruhyZmenene();
    if (subor == ESubor::Konektory)
        emit q.HraDvaZmenena();
    Oznam(subor, !polozka.JeZaznam());
}

template <typename TZaznam>
void TModelEditora::TStav::Odstran(ESubor subor, std::size_t i)
{
    auto& polozky = Subor<TZaznam>(subor).Polozky;
    const bool zaznam = polozky[i].JeZaznam();
    const int riadok = RiadokPolozky(subor, i);
    if (subor == ESubor::Obrazky && zaznam)
        emit q.ZariadenieBudeOdstranene(riadok);
    if (subor == ESubor::Druhy)
        emit q.DruhyBuduZmenene();
    polozky.erase(polozky.begin() + static_cast<std::ptrdiff_t>(i));
    riadkyPlatne[Cislo(subor)] = false;
    Zmeneny(subor);
    if (subor == ESubor::Obrazky && zaznam)
        emit q.ZariadenieOdstranene(riadok);
    if (subor == ESubor::Druhy)
        emit q.DruhyZmenene();
    if (subor == ESubor::Konektory)
        emit q.HraDvaZmenena();
    Oznam(subor, !zaznam);
}

template <typename TZaznam>
void TModelEditora::TStav::Nahrad(ESubor subor, std::size_t i, const TPolozka<TZaznam>& polozka)
{
    auto& polozky = Subor<TZaznam>(subor).Polozky;
    const bool bolZaznam = polozky[i].JeZaznam();
    // A piece that becomes a record (or back) changes the rows.
    if (bolZaznam != polozka.JeZaznam()) {
        Odstran<TZaznam>(subor, i);
        Vloz(subor, i, polozka);
        return;
    }
    if (subor == ESubor::Druhy)
        emit q.DruhyBuduZmenene();
    polozky[i] = polozka;
    Zmeneny(subor);
    if (subor == ESubor::Obrazky && polozka.JeZaznam())
        emit q.ZariadenieZmenene(RiadokPolozky(subor, i));
    if (subor == ESubor::Druhy)
        emit q.DruhyZmenene();
    if (subor == ESubor::Konektory)
        emit q.HraDvaZmenena();
    Oznam(subor, !polozka.JeZaznam());
}

template <typename TZaznam>
void TModelEditora::TStav::Presun(ESubor subor, std::size_t z, std::size_t na)
{
    auto& polozky = Subor<TZaznam>(subor).Polozky;
    const int zRiadku = RiadokPolozky(subor, z);
    TPolozka<TZaznam> polozka = std::move(polozky[z]);
    if (subor == ESubor::Druhy)
        emit q.DruhyBuduZmenene();
    polozky.erase(polozky.begin() + static_cast<std::ptrdiff_t>(z));
    riadkyPlatne[Cislo(subor)] = false;
    // The row it ends at: the records before its new place, without it.
    const int naRiadok = RiadokPolozky(subor, na);
    // Told before the move as the window's list needs it; the items between
    // do not change.
    if (subor == ESubor::Obrazky)
        emit q.ZariadenieBudePresunute(zRiadku, naRiadok);
    polozky.insert(polozky.begin() + static_cast<std::ptrdiff_t>(na), std::move(polozka));
    riadkyPlatne[Cislo(subor)] = false;
    Zmeneny(subor);
    if (subor == ESubor::Obrazky)
        emit q.ZariadeniePresunute(zRiadku, naRiadok);
    if (subor == ESubor::Druhy)
        emit q.DruhyZmenene();
    if (subor == ESubor::Konektory)
        emit q.HraDvaZmenena();
}

void TModelEditora::TStav::NastavObrazok(EObrazok ktory, const TObrazok& obrazok)
{
    obsah.Obrazok(ktory) = obrazok;
    emit q.ObrazokZmeneny(ktory);
    if (ktory == EObrazok::Pc)
        emit q.HraDvaZmenena();
}

void TModelEditora::TStav::NastavObrazokZariadenia(std::int32_t cislo, const std::optional<TObrazok>& obrazok)
{
    if (obrazok)
        obsah.Obrazky[cislo] = *obrazok;
    else
        obsah.Obrazky.erase(cislo);
}

void TModelEditora::TStav::NastavZvysok(ESubor subor, const std::string& zvysok)
{
    switch (subor) {
    case ESubor::Obrazky:
        obsah.Zariadenia.Zvysok = zvysok;
        break;
    case ESubor::Druhy:
        obsah.Druhy.Zvysok = zvysok;
        break;
    case ESubor::Konektory:
        obsah.Konektory.Zvysok = zvysok;
        break;
    case ESubor::Zariadenia:
        obsah.Skupiny.Nacitane.Zvysok = zvysok;
        break;
    }
    Zmeneny(subor);
    emit q.SuroveRiadkyZmenene(subor);
}

void TModelEditora::TStav::NastavKonektory(const TSuborMien& konektory)
{
    obsah.Konektory = konektory;
    riadkyPlatne[Cislo(ESubor::Konektory)] = false;
    Zmeneny(ESubor::Konektory);
    emit q.HraDvaZmenena();
    emit q.SuroveRiadkyZmenene(ESubor::Konektory);
}

void TModelEditora::TStav::NastavSkupiny(const TSuborSkupin& skupiny)
{
    obsah.Skupiny = skupiny;
    Zmeneny(ESubor::Zariadenia);
    emit q.HraDvaZmenena();
    emit q.SuroveRiadkyZmenene(ESubor::Zariadenia);
}

void TModelEditora::TStav::NastavVsetko(const TObsahNaUpravu& novy)
{
    emit q.ZariadeniaBuduZmenene();
    emit q.DruhyBuduZmenene();
    obsah = novy;
    riadkyPlatne = {};
    for (const ESubor s : VsetkySubory)
        Zmeneny(s);
    emit q.ZariadeniaZmenene();
    emit q.DruhyZmenene();
    for (const EObrazok o : VsetkyObrazky)
        emit q.ObrazokZmeneny(o);
    for (const ESubor s : VsetkySubory)
        emit q.SuroveRiadkyZmenene(s);
    emit q.HraDvaZmenena();
}

void TModelEditora::TStav::PoZmene()
{
    if (!casovacObnovy.isActive() && casovacObnovy.interval() > 0)
        casovacObnovy.start();
    emit q.ObsahZmeneny();
}

template void TModelEditora::TStav::Vloz(ESubor, std::size_t, const TPolozka<TZariadenie>&);
template void TModelEditora::TStav::Vloz(ESubor, std::size_t, const TPolozka<TMeno>&);
template void TModelEditora::TStav::Odstran<TZariadenie>(ESubor, std::size_t);
template void TModelEditora::TStav::Odstran<TMeno>(ESubor, std::size_t);
template void TModelEditora::TStav::Nahrad(ESubor, std::size_t, const TPolozka<TZariadenie>&);
template void TModelEditora::TStav::Nahrad(ESubor, std::size_t, const TPolozka<TMeno>&);
template void TModelEditora::TStav::Presun<TZariadenie>(ESubor, std::size_t, std::size_t);
template void TModelEditora::TStav::Presun<TMeno>(ESubor, std::size_t, std::size_t);

// ---- The folder --------------------------------------------------------------

TModelEditora::TModelEditora(QObject* rodic) : QObject(rodic), s_(std::make_unique<TStav>(*this))
{
    s_->casovacObnovy.setSingleShot(true);
    s_->casovacObnovy.setInterval(3000);
    connect(&s_->casovacObnovy, &QTimer::timeout, this, [this] { ZapisObnovu(); });
    // Any other change ends a run of typing.
    connect(&s_->zasobnik, &QUndoStack::indexChanged, this, [this] { ++s_->pisanie; });
}

TModelEditora::~TModelEditora()
{
    // The window may be half gone by now: it hears nothing more.
    blockSignals(true);
    Zatvor();
}

void TModelEditora::NastavInstalovanyObsah(const QString& priecinok)
{
    InstalovanyPriecinok = priecinok.isEmpty() ? QString() : Kanonicky(priecinok);
}

QString TModelEditora::PredvolenyNovyPriecinok()
{
    const QDir dokumenty(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // The program's name is its name in every language.
    const QString zaklad = dokumenty.filePath(QString::fromUtf8("Edukačný softvér/") + tr("My content"));
    QString priecinok = zaklad;
    for (int n = 2; QFileInfo::exists(priecinok); ++n)
        priecinok = zaklad + u' ' + QString::number(n);
    return priecinok;
}

TVysledokOtvorenia TModelEditora::Otvor(const QString& priecinok)
{
    TVysledokOtvorenia vysledok;
    const QFileInfo info(priecinok);
    const QString nazov = QDir::toNativeSeparators(priecinok);
    if (!info.exists()) {
        vysledok.Chyba = TChybaEditora{EChybaEditora::PriecinokNeexistuje, {nazov}, {}};
        return vysledok;
    }
    if (!info.isDir()) {
        vysledok.Chyba = TChybaEditora{EChybaEditora::NieJePriecinok, {nazov}, {}};
        return vysledok;
    }
    if (!PriecinokPristupny(CestaZTextu(priecinok))) {
        vysledok.Chyba = TChybaEditora{EChybaEditora::PriecinokNedostupny, {nazov}, {}};
        return vysledok;
    }
    const QString kanonicky = Kanonicky(priecinok);
    std::unique_ptr<TZamokPriecinka> zamok;
    if (kanonicky == s_->priecinok) {
        zamok = std::move(s_->zamok);
    } else {
        zamok = std::make_unique<TZamokPriecinka>(kanonicky);
        if (!zamok->Ziskaj()) {
            vysledok.Chyba = TChybaEditora{EChybaEditora::OtvorenyInde, {nazov, zamok->KtoDrzi()}, {}};
            return vysledok;
        }
    }

    Zatvor();
    s_->zamok = std::move(zamok);
    s_->priecinok = kanonicky;
    const TPrerusene prerusene = DokonciPrerusene(kanonicky);
    vysledok.DokoncenePrerusene = prerusene.Najdene;
    vysledok.ChybaPrerusenia = prerusene.Chyba;

    const TObsahNaUpravu obsah = NacitajNaUpravu(kanonicky);
    s_->NastavVsetko(obsah);
    s_->ulozene = obsah;
    for (const ESubor s : VsetkySubory)
        s_->bajtyVPriecinku[Cislo(s)] = BajtyVPriecinku(kanonicky, MenoSuboru(s));
    s_->zasobnik.clear();
    s_->zasobnik.setClean();

    vysledok.Obnova = NajdiObnovu(kanonicky);
    s_->obnovaCaka = vysledok.Obnova.has_value();
    vysledok.Otvorene = true;
    PridajNedavny(kanonicky);
    emit PriecinokZmeneny(kanonicky);
    emit ObsahZmeneny();
    return vysledok;
}

TVysledokOtvorenia TModelEditora::VytvorObsah(const QString& priecinok, EZaciatok zaciatok)
{
    TVysledokOtvorenia vysledok;
    const QString nazov = QDir::toNativeSeparators(priecinok);
    if (!InstalovanyPriecinok.isEmpty() && Kanonicky(priecinok) == InstalovanyPriecinok) {
        vysledok.Chyba = TChybaEditora{EChybaEditora::InstalovanyObsah, {nazov}, {}};
        return vysledok;
    }
    if (QFileInfo(priecinok).isDir() && MaObsah(priecinok)) {
        vysledok.Chyba = TChybaEditora{EChybaEditora::CielNieJePrazdny, {nazov}, {}};
        return vysledok;
    }
    TPlanUlozenia plan;
    const auto priklad = [&plan](const char* meno) {
        plan.Subory[QString::fromUtf8(meno)] = BajtyPrikladu(meno);
    };
    for (const char* meno : {ObrazokLogo, ObrazokOk, ObrazokZle, ObrazokPc})
        priklad(meno);
    if (zaciatok == EZaciatok::KopiaPrikladu) {
        // Every file of the example, its device pictures first as a save
        // writes new pictures.
        const QDir vzor(QStringLiteral(":/priklad"));
        for (const QString& meno : vzor.entryList(QDir::Files)) {
            QFile subor(vzor.filePath(meno));
            if (!subor.open(QIODevice::ReadOnly))
                continue;
            bool cislo = false;
            meno.section(u'.', 0, 0).toInt(&cislo);
            (cislo ? plan.NoveObrazky : plan.Subory)[meno] = subor.readAll();
        }
    } else {
        for (const char* meno : {SuborObrazkov, SuborDruhov, SuborKonektorov, SuborZariadeni})
            plan.Subory[QString::fromUtf8(meno)] = QByteArray();
    }
    if (!QDir().mkpath(priecinok)) {
        vysledok.Chyba = TChybaEditora{EChybaEditora::PriecinokLenNaCitanie, {nazov, nazov}, {}};
        return vysledok;
    }
    const TVysledokUlozenia zapis = UlozPlan(priecinok, plan, s_->sledovanie);
    if (!zapis.Ulozene) {
        vysledok.Chyba = zapis.Chyba;
        return vysledok;
    }
    return Otvor(priecinok);
}

void TModelEditora::Zatvor()
{
    if (s_->priecinok.isEmpty())
        return;
    s_->casovacObnovy.stop();
    if (!s_->obnovaCaka)
        ::ZahodObnovu(s_->priecinok);
    s_->obnovaCaka = false;
    s_->zamok.reset();
    s_->priecinok.clear();
    s_->zasobnik.clear();
    s_->NastavVsetko(TObsahNaUpravu());
    s_->ulozene = TObsahNaUpravu();
    s_->bajtyVPriecinku = {};
    emit PriecinokZmeneny(QString());
    emit ObsahZmeneny();
}

QString TModelEditora::Priecinok() const
{
    return s_->priecinok;
}

bool TModelEditora::JeOtvoreny() const
{
    return !s_->priecinok.isEmpty();
}

bool TModelEditora::JeInstalovany() const
{
    return JeOtvoreny() && !InstalovanyPriecinok.isEmpty() && s_->priecinok == InstalovanyPriecinok;
}

bool TModelEditora::Zmeneny() const
{
    return !s_->zasobnik.isClean();
}

// ---- Reading ---------------------------------------------------------------

const TObsahNaUpravu& TModelEditora::Obsah() const
{
    return s_->obsah;
}

QUndoStack& TModelEditora::Zasobnik()
{
    return s_->zasobnik;
}

int TModelEditora::PocetZariadeni() const
{
    return static_cast<int>(s_->Riadky(ESubor::Obrazky).size());
}

const TZariadenie& TModelEditora::Zariadenie(int riadok) const
{
    return *s_->obsah.Zariadenia.Polozky[s_->Polozka(ESubor::Obrazky, riadok)].Zaznam;
}

QString TModelEditora::MenoZariadenia(int riadok) const
{
    return QString::fromStdString(MenoNaZobrazenie(Zariadenie(riadok).Nazov));
}

QImage TModelEditora::ObrazokZariadenia(int riadok) const
{
    const auto obrazok = s_->obsah.Obrazky.find(Zariadenie(riadok).Obrazok);
    return obrazok == s_->obsah.Obrazky.end() ? QImage() : obrazok->second.Obrazok;
}

std::optional<EChyba> TModelEditora::ChybaObrazkaZariadenia(int riadok) const
{
    const std::int32_t cislo = Zariadenie(riadok).Obrazok;
    const auto obrazok = s_->obsah.Obrazky.find(cislo);
    if (obrazok == s_->obsah.Obrazky.end())
        return EChyba(TDruhChyby::ObrazokChyba, SuborObrazkov, 0, {SuborObrazka(cislo)});
    return obrazok->second.Chyba;
}

int TModelEditora::PocetDruhov() const
{
    return static_cast<int>(s_->Riadky(ESubor::Druhy).size());
}

const TMeno& TModelEditora::Druh(int riadok) const
{
    return *s_->obsah.Druhy.Polozky[s_->Polozka(ESubor::Druhy, riadok)].Zaznam;
}

QString TModelEditora::MenoDruhu(int riadok) const
{
    return QString::fromStdString(MenoNaZobrazenie(Druh(riadok).Nazov));
}

std::optional<int> TModelEditora::RiadokDruhu(std::int32_t cislo) const
{
    for (int r = 0; r < PocetDruhov(); ++r)
        if (Druh(r).Cislo == cislo)
            return r;
    return std::nullopt;
}

int TModelEditora::PouzitieDruhu(int riadok) const
{
    const std::int32_t cislo = Druh(riadok).Cislo;
    int pocet = 0;
    for (const auto& p : s_->obsah.Zariadenia.Polozky)
        if (p.Zaznam && p.Zaznam->Druh == cislo)
            ++pocet;
    return pocet;
}

const TObrazok& TModelEditora::Obrazok(EObrazok ktory) const
{
    return s_->obsah.Obrazok(ktory);
}

std::vector<TSurovyRiadokNaUpravu> TModelEditora::SuroveRiadky(ESubor subor) const
{
    std::vector<TSurovyRiadokNaUpravu> riadky;
    const auto zoSuboru = [&](const auto& polozky) {
        int riadok = 0;
        int index = 0;
        for (const auto& p : polozky) {
            if (p.JeZaznam())
                ++riadok;
            else
                riadky.push_back({subor, index++, riadok, p.Surovy});
        }
    };
    switch (subor) {
    case ESubor::Obrazky:
        zoSuboru(s_->obsah.Zariadenia.Polozky);
        break;
    case ESubor::Druhy:
        zoSuboru(s_->obsah.Druhy.Polozky);
        break;
    case ESubor::Konektory:
        zoSuboru(s_->obsah.Konektory.Polozky);
        break;
    case ESubor::Zariadenia: {
        const auto& kusy = s_->obsah.Skupiny.Nacitane.Surove;
        for (std::size_t i = 0; i < kusy.size(); ++i)
            riadky.push_back({subor, static_cast<int>(i), static_cast<int>(kusy[i].Pred),
                              {kusy[i].Text, kusy[i].Chyba, kusy[i].Riadok}});
        break;
    }
    }
    return riadky;
}

std::vector<TSurovyRiadokNaUpravu> TModelEditora::SuroveRiadky() const
{
    std::vector<TSurovyRiadokNaUpravu> vsetky;
    for (const ESubor s : VsetkySubory) {
        auto riadky = SuroveRiadky(s);
        vsetky.insert(vsetky.end(), riadky.begin(), riadky.end());
    }
    return vsetky;
}

const std::string& TModelEditora::Zvysok(ESubor subor) const
{
    switch (subor) {
    case ESubor::Obrazky:
        return s_->obsah.Zariadenia.Zvysok;
    case ESubor::Druhy:
        return s_->obsah.Druhy.Zvysok;
    case ESubor::Konektory:
        return s_->obsah.Konektory.Zvysok;
    case ESubor::Zariadenia:
        break;
    }
    return s_->obsah.Skupiny.Nacitane.Zvysok;
}

std::optional<EChyba> TModelEditora::ChybaUpravy(ESubor subor) const
{
    const auto chyba = ::ChybaOtvorenia(s_->obsah, subor);
    if (chyba && s_->bajtyVPriecinku[Cislo(subor)].has_value())
        return chyba;
    // There, but it could not be read at all (a folder of that name ...).
    if (chyba && QFileInfo::exists(QDir(s_->priecinok).filePath(QString::fromUtf8(MenoSuboru(subor)))))
        return chyba;
    return std::nullopt;
}

// ---- Changes -----------------------------------------------------------------

std::variant<int, EChyba> TModelEditora::PridajZariadenie(int riadok, const QString& meno,
                                                          std::optional<std::int32_t> druh)
{
    if (auto chyba = ChybaUpravy(ESubor::Obrazky))
        return *chyba;
    riadok = std::clamp(riadok, 0, PocetZariadeni());
    if (static_cast<std::size_t>(PocetZariadeni()) >= MaxPocetZaznamov)
        return EChyba(TDruhChyby::PrilisVelaZaznamov, SuborObrazkov, 0, {}, static_cast<int>(MaxPocetZaznamov));
    TZariadenie z;
    z.Nazov = MenoDoSuboru(meno.toStdString());
    if (auto chyba = ChybaMena(SuborObrazkov, z.Nazov))
        return *chyba;
    z.Druh = druh.value_or(PocetDruhov() > 0 ? Druh(0).Cislo : 1);
    z.Obrazok = s_->obsah.DalsieCisloObrazka++;
    const std::size_t i = s_->Polozka(ESubor::Obrazky, riadok);
    s_->zasobnik.push(new TPrikazPolozky<TZariadenie>(*this, tr("Add a device"), ESubor::Obrazky, i, std::nullopt,
                                                       TPolozka<TZariadenie>{z, {}}));
    return riadok;
}

std::variant<int, EChyba> TModelEditora::DuplikujZariadenie(int riadok)
{
    if (auto chyba = ChybaUpravy(ESubor::Obrazky))
        return *chyba;
    if (static_cast<std::size_t>(PocetZariadeni()) >= MaxPocetZaznamov)
        return EChyba(TDruhChyby::PrilisVelaZaznamov, SuborObrazkov, 0, {}, static_cast<int>(MaxPocetZaznamov));
    TZariadenie kopia = Zariadenie(riadok);
    kopia.Surovy.clear();
    const std::size_t i = s_->Polozka(ESubor::Obrazky, riadok) + 1;
    s_->zasobnik.push(new TPrikazPolozky<TZariadenie>(*this, tr("Duplicate a device"), ESubor::Obrazky, i,
                                                       std::nullopt, TPolozka<TZariadenie>{kopia, {}}));
    return riadok + 1;
}

void TModelEditora::OdstranZariadenie(int riadok)
{
    if (riadok < 0 || riadok >= PocetZariadeni() || ChybaUpravy(ESubor::Obrazky))
        return;
    const std::size_t i = s_->Polozka(ESubor::Obrazky, riadok);
    s_->zasobnik.push(new TPrikazPolozky<TZariadenie>(*this, tr("Delete a device"), ESubor::Obrazky, i,
                                                       s_->obsah.Zariadenia.Polozky[i], std::nullopt));
}

void TModelEditora::PresunZariadenie(int riadok, int na)
{
    const int pocet = PocetZariadeni();
    if (riadok < 0 || riadok >= pocet || na < 0 || na >= pocet || na == riadok || ChybaUpravy(ESubor::Obrazky))
        return;
    // It takes the place of the record at `na`: before it going up, after
    // it going down (taken out, the records after it move up by one);
    // pieces kept as written stay where they are.
    const std::size_t z = s_->Polozka(ESubor::Obrazky, riadok);
    const std::size_t ciel = s_->Polozka(ESubor::Obrazky, na);
    s_->zasobnik.push(new TPrikazPresunu<TZariadenie>(*this, tr("Move a device"), ESubor::Obrazky, z, ciel));
}

std::optional<EChyba> TModelEditora::PremenujZariadenie(int riadok, const QString& meno)
{
    if (auto chyba = ChybaUpravy(ESubor::Obrazky))
        return chyba;
    const std::size_t i = s_->Polozka(ESubor::Obrazky, riadok);
    TPolozka<TZariadenie> po = s_->obsah.Zariadenia.Polozky[i];
    po.Zaznam->Nazov = MenoDoSuboru(meno.toStdString());
    if (po.Zaznam->Nazov == s_->obsah.Zariadenia.Polozky[i].Zaznam->Nazov)
        return std::nullopt;
    if (auto chyba = ChybaMena(SuborObrazkov, po.Zaznam->Nazov))
        return chyba;
    po.Zaznam->Surovy.clear();
    const int pisanie = s_->pisanie;
    s_->zasobnik.push(new TPrikazPolozky<TZariadenie>(*this, tr("Rename a device"), ESubor::Obrazky, i,
                                                       s_->obsah.Zariadenia.Polozky[i], po, pisanie));
    // The push moved the stack's index, which ends a run of typing; this
    // one goes on.
    s_->pisanie = pisanie;
    return std::nullopt;
}

void TModelEditora::ZmenDruhZariadenia(int riadok, std::int32_t druh)
{
    if (ChybaUpravy(ESubor::Obrazky))
        return;
    const std::size_t i = s_->Polozka(ESubor::Obrazky, riadok);
    TPolozka<TZariadenie> po = s_->obsah.Zariadenia.Polozky[i];
    if (po.Zaznam->Druh == druh)
        return;
    po.Zaznam->Druh = druh;
    po.Zaznam->Surovy.clear();
    s_->zasobnik.push(new TPrikazPolozky<TZariadenie>(*this, tr("Change a device's kind"), ESubor::Obrazky, i,
                                                       s_->obsah.Zariadenia.Polozky[i], po));
}

void TModelEditora::NastavObrazokZariadenia(int riadok, const QImage& obrazok)
{
    if (ChybaUpravy(ESubor::Obrazky) || obrazok.isNull())
        return;
    const std::size_t i = s_->Polozka(ESubor::Obrazky, riadok);
    TPolozka<TZariadenie> po = s_->obsah.Zariadenia.Polozky[i];
    po.Zaznam->Obrazok = s_->obsah.DalsieCisloObrazka++;
    po.Zaznam->Surovy.clear();
    auto prikaz = std::make_unique<TPrikazSkupiny>(*this, tr("Change a device's picture"));
    new TPrikazObrazkaZariadenia(*this, po.Zaznam->Obrazok, ObrazokZPng(PngObrazka(obrazok)), prikaz.get());
    new TPrikazPolozky<TZariadenie>(*this, QString(), ESubor::Obrazky, i, s_->obsah.Zariadenia.Polozky[i], po,
                                    std::nullopt, prikaz.get());
    s_->zasobnik.push(prikaz.release());
}

std::variant<int, EChyba> TModelEditora::PridajDruh(const QString& meno)
{
    if (auto chyba = ChybaUpravy(ESubor::Druhy))
        return *chyba;
    if (static_cast<std::size_t>(PocetDruhov()) >= MaxPocetZaznamov)
        return EChyba(TDruhChyby::PrilisVelaZaznamov, SuborDruhov, 0, {}, static_cast<int>(MaxPocetZaznamov));
    TMeno druh;
    druh.Nazov = MenoDoSuboru(meno.toStdString());
    if (auto chyba = ChybaMena(SuborDruhov, druh.Nazov))
        return *chyba;
    std::int32_t najvyssie = 0;
    for (int r = 0; r < PocetDruhov(); ++r)
        najvyssie = std::max(najvyssie, Druh(r).Cislo);
    druh.Cislo = najvyssie + 1;
    s_->zasobnik.push(new TPrikazPolozky<TMeno>(*this, tr("Add a kind"), ESubor::Druhy,
                                                 s_->obsah.Druhy.Polozky.size(), std::nullopt,
                                                 TPolozka<TMeno>{druh, {}}));
    return PocetDruhov() - 1;
}

std::optional<EChyba> TModelEditora::PremenujDruh(int riadok, const QString& meno)
{
    if (auto chyba = ChybaUpravy(ESubor::Druhy))
        return chyba;
    const std::size_t i = s_->Polozka(ESubor::Druhy, riadok);
    TPolozka<TMeno> po = s_->obsah.Druhy.Polozky[i];
    po.Zaznam->Nazov = MenoDoSuboru(meno.toStdString());
    if (po.Zaznam->Nazov == s_->obsah.Druhy.Polozky[i].Zaznam->Nazov)
        return std::nullopt;
    if (auto chyba = ChybaMena(SuborDruhov, po.Zaznam->Nazov))
        return chyba;
    po.Zaznam->Surovy.clear();
    const int pisanie = s_->pisanie;
    s_->zasobnik.push(new TPrikazPolozky<TMeno>(*this, tr("Rename a kind"), ESubor::Druhy, i,
                                                 s_->obsah.Druhy.Polozky[i], po, pisanie));
    s_->pisanie = pisanie;
    return std::nullopt;
}

void TModelEditora::OdstranDruh(int riadok, std::optional<std::int32_t> noveCislo)
{
    if (riadok < 0 || riadok >= PocetDruhov() || ChybaUpravy(ESubor::Druhy))
        return;
    const std::int32_t cislo = Druh(riadok).Cislo;
    auto prikaz = std::make_unique<TPrikazSkupiny>(*this, tr("Delete a kind"));
    const std::size_t i = s_->Polozka(ESubor::Druhy, riadok);
    new TPrikazPolozky<TMeno>(*this, QString(), ESubor::Druhy, i, s_->obsah.Druhy.Polozky[i], std::nullopt,
                              std::nullopt, prikaz.get());
    // Another kind of the same number keeps its devices where they are.
    bool inyRovnaky = false;
    for (int r = 0; r < PocetDruhov(); ++r)
        inyRovnaky = inyRovnaky || (r != riadok && Druh(r).Cislo == cislo);
    if (noveCislo && !inyRovnaky && !ChybaUpravy(ESubor::Obrazky)) {
        const auto& polozky = s_->obsah.Zariadenia.Polozky;
        for (std::size_t p = 0; p < polozky.size(); ++p) {
            if (!polozky[p].Zaznam || polozky[p].Zaznam->Druh != cislo)
                continue;
            TPolozka<TZariadenie> po = polozky[p];
            po.Zaznam->Druh = *noveCislo;
            po.Zaznam->Surovy.clear();
            new TPrikazPolozky<TZariadenie>(*this, QString(), ESubor::Obrazky, p, polozky[p], po, std::nullopt,
                                            prikaz.get());
        }
    }
    s_->zasobnik.push(prikaz.release());
}

void TModelEditora::NastavObrazok(EObrazok ktory, const QImage& obrazok)
{
    if (obrazok.isNull())
        return;
    s_->zasobnik.push(new TPrikazObrazka(*this, tr("Change a picture"), ktory, Obrazok(ktory),
                                         ObrazokZPng(PngObrazka(obrazok))));
}

void TModelEditora::VratPovodny(EObrazok ktory)
{
    const QByteArray bajty = BajtyPrikladu(MenoObrazka(ktory));
    if (bajty.isEmpty() || bajty == Obrazok(ktory).Bajty)
        return;
    s_->zasobnik.push(new TPrikazObrazka(*this, tr("Restore the original picture"), ktory, Obrazok(ktory),
                                         ObrazokZPng(bajty)));
}

std::optional<EChyba> TModelEditora::UpravSurovyRiadok(ESubor subor, int index, const QString& text)
{
    if (auto chyba = ChybaUpravy(subor))
        return chyba;
    const std::string bajty = text.toStdString();
    const char* meno = MenoSuboru(subor);
    // A Ctrl-Z would end the file there, and a piece ends at its last line.
    if (bajty.find('\x1A') != std::string::npos)
        return EChyba(TDruhChyby::MenoSCtrlZ, meno, 0, {bajty});
    if (bajty.ends_with('\n') || bajty.ends_with('\r'))
        return EChyba(TDruhChyby::MenoSKoncomRiadku, meno, 0, {bajty});
    if (subor == ESubor::Zariadenia) {
        auto& kusy = s_->obsah.Skupiny.Nacitane.Surove;
        if (index < 0 || static_cast<std::size_t>(index) >= kusy.size())
            return std::nullopt;
        TSuborSkupin po = s_->obsah.Skupiny;
        TSurovyKus& kus = po.Nacitane.Surove[static_cast<std::size_t>(index)];
        kus.Text = bajty;
        kus.Chyba = ChybaMena(SuborZariadeni, bajty, kus.Riadok);
        s_->zasobnik.push(new TPrikazHodnoty<TSuborSkupin>(*this, tr("Edit a line"), &TStav::NastavSkupiny,
                                                            s_->obsah.Skupiny, std::move(po)));
        return std::nullopt;
    }

    // The item of the piece.
    const auto najdi = [index](const auto& polozky) -> std::optional<std::size_t> {
        int k = 0;
        for (std::size_t i = 0; i < polozky.size(); ++i)
            if (!polozky[i].JeZaznam() && k++ == index)
                return i;
        return std::nullopt;
    };
    const auto uprav = [&](auto& suborZaznamov, auto citaj) {
        using TPol = typename std::decay_t<decltype(suborZaznamov.Polozky)>::value_type;
        using TZ = std::decay_t<decltype(*std::declval<TPol>().Zaznam)>;
        const auto i = najdi(suborZaznamov.Polozky);
        if (!i)
            return;
        TTextovySubor textovy = TTextovySubor::ZBajtov(meno, bajty);
        const auto nacitane = citaj(textovy);
        auto prikaz = std::make_unique<TPrikazSkupiny>(*this, tr("Edit a line"));
        const TPol pred = suborZaznamov.Polozky[*i];
        if (const auto zaznamy = LenZaznamy(nacitane)) {
            // It reads now: its records take its place.
            new TPrikazPolozky<TZ>(*this, QString(), subor, *i, pred, std::nullopt, std::nullopt, prikaz.get());
            std::size_t kam = *i;
            for (const auto& z : *zaznamy) {
                TPol polozka;
                polozka.Zaznam = ZoZaznamuPreModel(z);
                new TPrikazPolozky<TZ>(*this, QString(), subor, kam++, std::nullopt, polozka, std::nullopt,
                                       prikaz.get());
            }
        } else {
            TPol po = pred;
            po.Surovy.Text = bajty;
            po.Surovy.Chyba = PrvaChybaRiadku(nacitane);
            new TPrikazPolozky<TZ>(*this, QString(), subor, *i, pred, po, std::nullopt, prikaz.get());
        }
        s_->zasobnik.push(prikaz.release());
    };
    if (subor == ESubor::Obrazky)
        uprav(s_->obsah.Zariadenia, [](TTextovySubor& t) { return CitajObrazky(t); });
    else if (subor == ESubor::Druhy)
        uprav(s_->obsah.Druhy, [](TTextovySubor& t) { return CitajDruhy(t); });
    else
        uprav(s_->obsah.Konektory, [](TTextovySubor& t) { return CitajKonektory(t); });
    return std::nullopt;
}

void TModelEditora::OdstranSurovyRiadok(ESubor subor, int index)
{
    if (ChybaUpravy(subor))
        return;
    if (subor == ESubor::Zariadenia) {
        TSuborSkupin po = s_->obsah.Skupiny;
        auto& kusy = po.Nacitane.Surove;
        if (index < 0 || static_cast<std::size_t>(index) >= kusy.size())
            return;
        kusy.erase(kusy.begin() + index);
        s_->zasobnik.push(new TPrikazHodnoty<TSuborSkupin>(*this, tr("Delete a line"), &TStav::NastavSkupiny,
                                                            s_->obsah.Skupiny, std::move(po)));
        return;
    }
    const auto odstran = [&](const auto& polozky, auto* typ) {
        using TZ = std::remove_pointer_t<decltype(typ)>;
        int k = 0;
        for (std::size_t i = 0; i < polozky.size(); ++i)
            if (!polozky[i].JeZaznam() && k++ == index) {
                s_->zasobnik.push(new TPrikazPolozky<TZ>(*this, tr("Delete a line"), subor, i, polozky[i],
                                                          std::nullopt));
                return;
            }
    };
    if (subor == ESubor::Obrazky)
        odstran(s_->obsah.Zariadenia.Polozky, static_cast<TZariadenie*>(nullptr));
    else
        odstran(subor == ESubor::Druhy ? s_->obsah.Druhy.Polozky : s_->obsah.Konektory.Polozky,
                static_cast<TMeno*>(nullptr));
}

void TModelEditora::OdstranZvysok(ESubor subor)
{
    if (ChybaUpravy(subor) || Zvysok(subor).empty())
        return;
    s_->zasobnik.push(new TPrikazZvysku(*this, tr("Delete the end of a file"), subor, Zvysok(subor), {}));
}

std::optional<EChyba> TModelEditora::NastavKonektory(const TSuborMien& konektory)
{
    if (auto chyba = ChybaUpravy(ESubor::Konektory))
        return chyba;
    try {
        ZapisKonektory(NaNacitane(konektory), TKontrolaSurovych::Nie);
    } catch (const EChyba& chyba) {
        return chyba;
    }
    s_->zasobnik.push(new TPrikazHodnoty<TSuborMien>(*this, tr("Change the connectors"), &TStav::NastavKonektory,
                                                      s_->obsah.Konektory, konektory));
    return std::nullopt;
}

std::optional<EChyba> TModelEditora::NastavZariadeniaHry2(const TSuborSkupin& skupiny)
{
    if (auto chyba = ChybaUpravy(ESubor::Zariadenia))
        return chyba;
    try {
        ZapisZariadenia(skupiny.Nacitane, TKontrolaSurovych::Nie);
    } catch (const EChyba& chyba) {
        return chyba;
    }
    s_->zasobnik.push(new TPrikazHodnoty<TSuborSkupin>(*this, tr("Change game 2's devices"), &TStav::NastavSkupiny,
                                                        s_->obsah.Skupiny, skupiny));
    return std::nullopt;
}

void TModelEditora::UkonciPisanie()
{
    ++s_->pisanie;
}

// ---- Check -----------------------------------------------------------------

TKontrolaEditora TModelEditora::Skontroluj(const QFont& pismoKariet) const
{
    return SkontrolujNaUpravu(s_->obsah, NaHranie(), pismoKariet);
}

TObsah TModelEditora::NaHranie() const
{
    TStav& s = *s_;
    const auto obnov = [&s](ESubor subor, auto& precitany, auto citaj) {
        const std::size_t i = Cislo(subor);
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
                       const std::array<std::optional<QByteArray>, 4>& bajtyVPriecinku)
{
    TPlanUlozenia plan;
    for (const ESubor s : VsetkySubory) {
        const std::size_t i = Cislo(s);
        const bool existuje = bajtyVPriecinku[i].has_value();
        if (!ZapisatelnySubor(obsah, s, existuje) && !existuje)
            continue;
        const QString meno = QString::fromUtf8(MenoSuboru(s));
        if (existuje && (::ChybaOtvorenia(obsah, s) || ZapisSubor(obsah, s) == ZapisSubor(ulozene, s)))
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
                        const std::array<std::optional<QByteArray>, 4>& bajtyVPriecinku)
{
    TPlanUlozenia plan;
    bool obrazkyZmenene = false;
    for (const ESubor s : VsetkySubory) {
        if (!ZapisatelnySubor(obsah, s, bajtyVPriecinku[Cislo(s)].has_value()))
            continue;
        const std::string bajty = ZapisSubor(obsah, s);
        if (bajtyVPriecinku[Cislo(s)] && bajty == ZapisSubor(ulozene, s))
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
        s_->bajtyVPriecinku[Cislo(s)] = BajtyVPriecinku(s_->priecinok, MenoSuboru(s));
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
    const QString kanonicky = Kanonicky(priecinok);
    if (kanonicky == s_->priecinok)
        return Uloz();
    if (!InstalovanyPriecinok.isEmpty() && kanonicky == InstalovanyPriecinok) {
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
    const QString novy = Kanonicky(priecinok);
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
        s_->bajtyVPriecinku[Cislo(s)] = BajtyVPriecinku(novy, MenoSuboru(s));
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
