// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The folder of TModelEditora (open, new, close) and what the window reads.

#include "model_editora.h"

#include "nastavenia_editora.h"
#include "obnova.h"
#include "obsah_hry.h"
#include "popisy_na_upravu.h"
#include "priecinok_obsahu.h"
#include "stav_modelu.h"

#include "cesta.h"
#include "cesta_qt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

// ---- The folder --------------------------------------------------------------

TModelEditora::TModelEditora(QObject* rodic) : QObject(rodic), s_(std::make_unique<TStav>(*this))
{
    // Single shot: one timeout writes the recovery once, and the timer then rests until it is
    // started again.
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
    // Closing here also removes the recovery file, unless one found by Otvor still waits for its
    // answer, so after an ordinary exit there is nothing to offer next time.
    Zatvor();
}

void TModelEditora::NastavInstalovanyObsah(const QString& priecinok)
{
    // Kept in canonical form, so that later checks can compare plain strings. Empty stays empty
    // and means that no example is known.
    InstalovanyPriecinok() = priecinok.isEmpty() ? QString() : KanonickyPriecinok(priecinok);
}

bool TModelEditora::JeInstalovanyPriecinok(const QString& priecinok)
{
    // Both empty cases are ruled out first: with no example known, no folder counts as installed.
    return !InstalovanyPriecinok().isEmpty() && !priecinok.isEmpty() &&
           KanonickyPriecinok(priecinok) == InstalovanyPriecinok();
}

QString TModelEditora::PredvolenyNovyPriecinok()
{
    const QDir dokumenty(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // The program's name is its name in every language.
    const QString zaklad = dokumenty.filePath(QString::fromUtf8("Edukačný softvér/") + tr("My content"));
    QString priecinok = zaklad;
    // The first free name wins: with "My content" and "My content 2" both there, n goes from 2 to
    // 3 and "My content 3" is offered. Nothing is created here, so a second call before the folder
    // is made gives the same name.
    for (int n = 2; QFileInfo::exists(priecinok); ++n)
        priecinok = zaklad + u' ' + QString::number(n);
    return priecinok;
}

// All that can refuse the folder comes before Zatvor, so a refusal leaves the folder open before,
// with its unsaved work and its lock, as it was. From Zatvor on there is no way back.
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
    const QString kanonicky = KanonickyPriecinok(priecinok);
    std::unique_ptr<TZamokPriecinka> zamok;
    // Opening the folder that is already open: its lock is carried over in the local variable,
    // because Zatvor lets go of whatever lock s_ still holds.
    if (kanonicky == s_->priecinok) {
        zamok = std::move(s_->zamok);
    } else {
        zamok = std::make_unique<TZamokPriecinka>(kanonicky);
        if (!zamok->Ziskaj()) {
            vysledok.Chyba = TChybaEditora{EChybaEditora::OtvorenyInde, {nazov, zamok->KtoDrzi()}, {}};
            return vysledok;
        }
    }

    // When a folder was open, this emits PriecinokZmeneny with an empty path and ObsahZmeneny, so
    // listeners see an empty model before the new one.
    Zatvor();
    s_->zamok = std::move(zamok);
    s_->priecinok = kanonicky;
    // Must run before the files are read, as it may change them, and with the lock already held.
    const TPrerusene prerusene = DokonciPrerusene(kanonicky);
    vysledok.DokoncenePrerusene = prerusene.Najdene;
    vysledok.ChybaPrerusenia = prerusene.Chyba;

    const TObsahNaUpravu obsah = NacitajNaUpravu(kanonicky);
    // Set directly and not by a command: the content of a folder just read is no step to undo.
    s_->NastavVsetko(obsah);
    s_->ulozene = obsah;
    // What the folder held at opening, file by file. ChybaUpravy later asks whether there is a
    // value here to tell a file with a fault from one that is absent.
    for (const ESubor s : VsetkySubory)
        s_->bajtyVPriecinku[CisloSuboru(s)] = BajtyVPriecinku(kanonicky, MenoSuboru(s));
    // Zmeneny reads the stack's clean state, so the content just read counts as unchanged.
    s_->zasobnik.clear();
    s_->zasobnik.setClean();

    // Looked for only after Zatvor: when the same folder is opened again, its own recovery is gone
    // by now, unless it was still waiting for an answer.
    vysledok.Obnova = NajdiObnovu(kanonicky);
    // An editor killed after its save had finished left work that is all
    // in the folder: nothing to offer.
    if (vysledok.Obnova) {
        const std::optional<TObnova> obnova = NacitajObnovu(kanonicky);
        // Compared as the files both contents would be written to. A recovery that cannot be read
        // gives no value here, so its offer stands.
        if (obnova && SuboryZObsahu(obnova->Obsah) == SuboryZObsahu(obsah)) {
            ::ZahodObnovu(kanonicky);
            vysledok.Obnova.reset();
        }
    }
    // While this is set, Zatvor leaves the recovery file alone, so closing without an answer keeps
    // the work for the next opening.
    s_->obnovaCaka = vysledok.Obnova.has_value();
    vysledok.Otvorene = true;
    PridajNedavny(kanonicky);
    emit PriecinokZmeneny(kanonicky);
    emit ObsahZmeneny();
    return vysledok;
}

TVysledokOtvorenia TModelEditora::VytvorObsah(const QString& priecinok, EZaciatok zaciatok)
{
    TPlanUlozenia plan;
    const auto priklad = [&plan](const char* meno) {
        plan.Subory[QString::fromUtf8(meno)] = BajtyPrikladu(meno);
    };
    // Both beginnings need these pictures, so even an empty content starts with them.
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
            // The part before the first dot decides: "12.png" gives 12 and goes to the new
            // pictures, "popisy.txt" is no number and goes to the other files.
            bool cislo = false;
            meno.section(u'.', 0, 0).toInt(&cislo);
            (cislo ? plan.NoveObrazky : plan.Subory)[meno] = subor.readAll();
        }
    } else {
        // These data files are planned with zero bytes, so they exist from the start. The
        // descriptions file is not among them.
        for (const char* meno : {SuborObrazkov, SuborDruhov, SuborKonektorov, SuborZariadeni})
            plan.Subory[QString::fromUtf8(meno)] = QByteArray();
    }
    return VytvorZPlanu(priecinok, plan);
}

TVysledokOtvorenia TModelEditora::VytvorObsah(const QString& priecinok, const TSuboryObsahu& subory)
{
    TPlanUlozenia plan;
    for (const auto& [meno, bajty] : subory) {
        const QString nazov = QString::fromStdString(meno);
        // Such a name is skipped without an error and the other files are still written: "a/b.txt"
        // goes for its slash, ".x" for its leading dot.
        if (nazov.isEmpty() || nazov.contains(u'/') || nazov.contains(u'\\') || nazov.startsWith(u'.'))
            continue;
        bool cislo = false;
        nazov.section(u'.', 0, 0).toInt(&cislo);
        (cislo ? plan.NoveObrazky : plan.Subory)[nazov] = bajty;
    }
    return VytvorZPlanu(priecinok, plan);
}

TVysledokOtvorenia TModelEditora::VytvorZPlanu(const QString& priecinok, const TPlanUlozenia& plan)
{
    TVysledokOtvorenia vysledok;
    const QString nazov = QDir::toNativeSeparators(priecinok);
    // Checked before anything is made or written, so the example's folder is never touched from
    // here.
    if (!InstalovanyPriecinok().isEmpty() && KanonickyPriecinok(priecinok) == InstalovanyPriecinok()) {
        vysledok.Chyba = TChybaEditora{EChybaEditora::InstalovanyObsah, {nazov}, {}};
        return vysledok;
    }
    // A folder that is missing, or there without content files, passes. One with content is
    // refused, so nothing in it is overwritten.
    if (QFileInfo(priecinok).isDir() && MaObsah(priecinok)) {
        vysledok.Chyba = TChybaEditora{EChybaEditora::CielNieJePrazdny, {nazov}, {}};
        return vysledok;
    }
    if (!QDir().mkpath(priecinok)) {
        vysledok.Chyba = TChybaEditora{EChybaEditora::PriecinokLenNaCitanie, {nazov, nazov}, {}};
        return vysledok;
    }
    // The folder open before stays open during the write. Only Otvor below closes it, so a failed
    // write leaves the model as it was.
    const TVysledokUlozenia zapis = UlozPlan(priecinok, plan, s_->sledovanie);
    if (!zapis.Ulozene) {
        vysledok.Chyba = zapis.Chyba;
        return vysledok;
    }
    return Otvor(priecinok);
}

void TModelEditora::Zatvor()
{
    // With no folder open nothing happens and no signal goes out, so Otvor and the destructor can
    // call this without asking first.
    if (s_->priecinok.isEmpty())
        return;
    // A timeout still pending would otherwise come after the folder is closed, or when another is
    // already open.
    s_->casovacObnovy.stop();
    // Done while the path is still known and the lock still held; both go just below.
    if (!s_->obnovaCaka)
        ::ZahodObnovu(s_->priecinok);
    s_->obnovaCaka = false;
    s_->zamok.reset();
    s_->priecinok.clear();
    // The commands belong to the content being dropped, so they go before it is replaced.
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
    // A plain comparison is enough, since Otvor stores the canonical path and the example's path
    // is canonical too.
    return JeOtvoreny() && !InstalovanyPriecinok().isEmpty() && s_->priecinok == InstalovanyPriecinok();
}

bool TModelEditora::Zmeneny() const
{
    // Undoing back to the saved state makes this false again.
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
    // Rows count records only, while Polozky also holds the pieces kept as written: with record,
    // piece, record, row 1 is item 2. The row must exist. The reference points into the content,
    // so do not hold it across a change.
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
    // A number with no entry has nowhere to keep a fault, so one is made here, naming the file
    // expected. An entry gives its own fault, or none.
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
    // When two kinds share a number, the first row wins.
    for (int r = 0; r < PocetDruhov(); ++r)
        if (Druh(r).Cislo == cislo)
            return r;
    return std::nullopt;
}

int TModelEditora::PouzitieDruhu(int riadok) const
{
    const std::int32_t cislo = Druh(riadok).Cislo;
    int pocet = 0;
    // Pieces kept as written have no Zaznam and do not count. Devices are matched by number, so
    // two kinds with the same number both report the same devices.
    for (const auto& p : s_->obsah.Zariadenia.Polozky)
        if (p.Zaznam && p.Zaznam->Druh == cislo)
            ++pocet;
    return pocet;
}

const TObrazok& TModelEditora::Obrazok(EObrazok ktory) const
{
    return s_->obsah.Obrazok(ktory);
}

QString TModelEditora::PopisObrazka(std::int32_t cislo) const
{
    const auto& popisy = s_->obsah.Popisy.Nacitane;
    const auto i = NajdiPopis(popisy, TCastPopisov::Obrazky, cislo);
    // Empty both when there is no record and when the record's text is empty.
    return i ? QString::fromStdString(MenoNaZobrazenie(popisy.Zaznamy[*i].Popis)) : QString();
}

QString TModelEditora::PopisZariadenia(int riadok) const
{
    return PopisObrazka(Zariadenie(riadok).Obrazok);
}

QString TModelEditora::PopisKonektora(std::int32_t cislo) const
{
    const auto& popisy = s_->obsah.Popisy.Nacitane;
    const auto i = NajdiPopis(popisy, TCastPopisov::Konektory, cislo);
    return i ? QString::fromStdString(MenoNaZobrazenie(popisy.Zaznamy[*i].Popis)) : QString();
}

std::vector<TSurovyRiadokNaUpravu> TModelEditora::SuroveRiadky(ESubor subor) const
{
    std::vector<TSurovyRiadokNaUpravu> riadky;
    // Two counters run side by side: for record, piece, piece, record, piece the pieces get Index
    // 0, 1, 2 and PredRiadkom 1, 1, 2.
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
    // The first three files mix records and pieces in one list and are counted above. The other
    // two keep pieces in a list of their own, where Index is the place in the whole list: if its
    // first entry is a record kept as written, the first piece shown has Index 1.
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
    case ESubor::Zariadenia:
    case ESubor::Popisy: {
        // Kept as the reader read them: before the record of their index.
        const auto& kusy = subor == ESubor::Zariadenia ? s_->obsah.Skupiny.Nacitane.Surove
                                                       : s_->obsah.Popisy.Nacitane.Surove;
        // A record kept as written is a record, not a line to show.
        for (std::size_t i = 0; i < kusy.size(); ++i)
            if (!kusy[i].JeZaznam)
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
    // Index starts again in each file, so a piece is identified only by its file and Index
    // together.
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
    case ESubor::Popisy:
        return s_->obsah.Popisy.Nacitane.Zvysok;
    case ESubor::Zariadenia:
        break;
    }
    // Reached for ESubor::Zariadenia, whose case leaves the switch; standing outside it, this
    // gives every path a return value.
    return s_->obsah.Skupiny.Nacitane.Zvysok;
}

std::optional<EChyba> TModelEditora::ChybaUpravy(ESubor subor) const
{
    // A fault blocks editing only when the file is there, by its bytes or by its name in the
    // folder.
    const auto chyba = ChybaOtvoreniaSuboru(s_->obsah, subor);
    if (chyba && s_->bajtyVPriecinku[CisloSuboru(subor)].has_value())
        return chyba;
    // There, but it could not be read at all (a folder of that name ...).
    if (chyba && QFileInfo::exists(QDir(s_->priecinok).filePath(QString::fromUtf8(MenoSuboru(subor)))))
        return chyba;
    // No fault, or a file that is simply absent: it can be edited, as in a new folder.
    return std::nullopt;
}
