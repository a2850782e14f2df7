// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The ways the model's content changes, each telling the window, and what
// the parts of the model share.

#include "stav_modelu.h"

#include "textovy_subor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

// Holds the operations that change the editor's content, together with the helpers for folders,
// files and pictures they share. A change to a file's items follows one pattern: announce it where
// a list must know beforehand, alter the items, drop the cached rows if positions moved, raise the
// file's version, then send the signals that follow. The items of a file mix records with raw
// pieces, while the window counts records alone, so Riadky, Polozka and RiadokPolozky translate
// between item indexes and rows. PoZmene comes last, once for a whole change.
QString& InstalovanyPriecinok()
{
    static QString priecinok;
    return priecinok;
}

std::size_t CisloSuboru(ESubor subor)
{
    return static_cast<std::size_t>(subor);
}

// canonicalFilePath is empty for a path that does not exist; such a folder is known by its cleaned
// absolute path, with symbolic links left unresolved.
QString KanonickyPriecinok(const QString& priecinok)
{
    const QFileInfo info(priecinok);
    const QString kanonicky = info.canonicalFilePath();
    return kanonicky.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : kanonicky;
}

TObrazok ObrazokZPng(const QByteArray& png)
{
    // Decoded as the games' loader gives it: in what the surface draws fastest.
    QImage obrazok = QImage::fromData(png, "PNG");
    // Bytes that cannot be decoded give a null image, which stays null through the conversion; the
    // PNG bytes are kept beside it either way.
    obrazok = obrazok.convertToFormat(obrazok.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                 : QImage::Format_RGB32);
    return {obrazok, std::nullopt, png};
}

// A name not built in gives an empty array, the same as an empty file would.
QByteArray BajtyPrikladu(const char* meno)
{
    QFile subor(QStringLiteral(":/priklad/") + QString::fromUtf8(meno));
    return subor.open(QIODevice::ReadOnly) ? subor.readAll() : QByteArray();
}

// An empty file gives an empty array, not nullopt, so the two cases stay distinct for the caller.
std::optional<QByteArray> BajtyVPriecinku(const QString& priecinok, const char* meno)
{
    QFile subor(QDir(priecinok).filePath(QString::fromUtf8(meno)));
    // The size is checked before opening, so an oversized file is refused without being read into
    // memory.
    if (!QFileInfo(subor).isFile() || subor.size() > static_cast<qint64>(TTextovySubor::MaxVelkost) ||
        !subor.open(QIODevice::ReadOnly))
        return std::nullopt;
    return subor.readAll();
}

// The names cross over here: ESubor::Obrazky is the file behind o.Zariadenia, while
// ESubor::Zariadenia is the one behind o.Skupiny.
std::optional<EChyba> ChybaOtvoreniaSuboru(const TObsahNaUpravu& o, ESubor subor)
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
    case ESubor::Popisy:
        return o.Popisy.ChybaOtvorenia;
    }
    return std::nullopt;
}

// ---- TStav -----------------------------------------------------------------

template <>
TSuborZaznamov<TZariadenie>& TModelEditora::TStav::Subor<TZariadenie>(ESubor)
{
    // One file alone holds TZariadenie records, so the argument is not looked at.
    return obsah.Zariadenia;
}

template <>
TSuborZaznamov<TMeno>& TModelEditora::TStav::Subor<TMeno>(ESubor subor)
{
    // TMeno serves two files; anything other than Konektory falls to the kinds.
    return subor == ESubor::Konektory ? obsah.Konektory : obsah.Druhy;
}

// Zariadenia and Popisy are not kept as a list of items, so they count as 0.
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
    case ESubor::Popisy:
        break;
    }
    return 0;
}

// Gives the item index of each record, rebuilt on demand. With items raw, record, raw, record the
// result is {1, 3}. The caches have three entries, so this is for the files kept as items:
// Obrazky, Druhy and Konektory. The reference shows new contents after the next rebuild.
const std::vector<std::size_t>& TModelEditora::TStav::Riadky(ESubor subor) const
{
    const std::size_t s = CisloSuboru(subor);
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

// Clamps instead of failing: a negative row gives item 0, and a row past the last gives the number
// of items, which is the place to append. With rows {1, 3} of four items, row 1 is item 3 and row
// 2 is 4.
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
    // The rows are in ascending order, so a binary search works. With rows {1, 3}, item 3 is row
    // 1, and the raw item 2 also gives 1, the number of records before it.
    return static_cast<int>(std::lower_bound(r.begin(), r.end(), polozka) - r.begin());
}

void TModelEditora::TStav::Zmeneny(ESubor subor)
{
    // The read-back copy of a file is tied to the version it was read at, so a change that skipped
    // this would leave a stale copy looking current.
    ++verzia[CisloSuboru(subor)];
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
    // A new record's row is the number of records before it, which is the same before and after
    // the insertion.
    const int riadok = RiadokPolozky(subor, i);
    if (subor == ESubor::Obrazky && polozka.JeZaznam())
        emit q.ZariadenieBudeVlozene(riadok);
    if (subor == ESubor::Druhy)
        emit q.DruhyBuduZmenene();
    polozky.insert(polozky.begin() + static_cast<std::ptrdiff_t>(i), polozka);
    // Dropped before the signals below, because a receiver may ask for rows at once and must not
    // get the old ones.
    riadkyPlatne[CisloSuboru(subor)] = false;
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
    // Both the kind and the row are taken now, since after erase the index i belongs to the next
    // item.
    const bool zaznam = polozky[i].JeZaznam();
    const int riadok = RiadokPolozky(subor, i);
    if (subor == ESubor::Obrazky && zaznam)
        emit q.ZariadenieBudeOdstranene(riadok);
    if (subor == ESubor::Druhy)
        emit q.DruhyBuduZmenene();
    polozky.erase(polozky.begin() + static_cast<std::ptrdiff_t>(i));
    riadkyPlatne[CisloSuboru(subor)] = false;
    Zmeneny(subor);
    if (subor == ESubor::Obrazky && zaznam)
        emit q.ZariadenieOdstranene(riadok);
    if (subor == ESubor::Druhy)
        emit q.DruhyZmenene();
    if (subor == ESubor::Konektory)
        emit q.HraDvaZmenena();
    Oznam(subor, !zaznam);
}

// polozka must not refer to the item being replaced: when the kind changes, that item is erased
// before polozka is inserted.
template <typename TZaznam>
void TModelEditora::TStav::Nahrad(ESubor subor, std::size_t i, const TPolozka<TZaznam>& polozka)
{
    auto& polozky = Subor<TZaznam>(subor).Polozky;
    const bool bolZaznam = polozky[i].JeZaznam();
    // A piece that becomes a record (or back) changes the rows.
    if (bolZaznam != polozka.JeZaznam()) {
        // Removing and inserting at the same index sends the row signals that a plain replacement
        // would leave out, and each of the two calls does its own invalidating and version
        // raising.
        Odstran<TZaznam>(subor, i);
        Vloz(subor, i, polozka);
        return;
    }
    if (subor == ESubor::Druhy)
        emit q.DruhyBuduZmenene();
    // Record stays record and raw stays raw here, so the cached rows remain valid and are not
    // dropped.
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

// na is the index the item has afterwards, counted with the item already taken out. Moving item 0
// of A, B, C, D to 2 leaves B, C, D and then gives B, C, A, D.
template <typename TZaznam>
void TModelEditora::TStav::Presun(ESubor subor, std::size_t z, std::size_t na)
{
    auto& polozky = Subor<TZaznam>(subor).Polozky;
    const int zRiadku = RiadokPolozky(subor, z);
    TPolozka<TZaznam> polozka = std::move(polozky[z]);
    if (subor == ESubor::Druhy)
        emit q.DruhyBuduZmenene();
    polozky.erase(polozky.begin() + static_cast<std::ptrdiff_t>(z));
    // Needed for naRiadok below, which must be counted without the moved item.
    riadkyPlatne[CisloSuboru(subor)] = false;
    // The row it ends at: the records before its new place, without it.
    const int naRiadok = RiadokPolozky(subor, na);
    // Told before the move as the window's list needs it; the items between
    // do not change.
    if (subor == ESubor::Obrazky)
        emit q.ZariadenieBudePresunute(zRiadku, naRiadok);
    // The signals carry the final row. Qt's beginMoveRows expects one more than that when moving
    // down, so a receiver that uses it has to convert.
    polozky.insert(polozky.begin() + static_cast<std::ptrdiff_t>(na), std::move(polozka));
    // Dropped a second time, as computing naRiadok rebuilt the rows while the item was out.
    riadkyPlatne[CisloSuboru(subor)] = false;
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
    // The Pc picture is the one that game 2 depends on too.
    if (ktory == EObrazok::Pc)
        emit q.HraDvaZmenena();
}

// No value removes the picture under this number. Sends no signal and raises no version of its
// own.
void TModelEditora::TStav::NastavObrazokZariadenia(std::int32_t cislo, const std::optional<TObrazok>& obrazok)
{
    if (obrazok)
        obsah.Obrazky[cislo] = *obrazok;
    else
        obsah.Obrazky.erase(cislo);
}

// Replaces the part of a file kept in Zvysok. No item moves, so the cached rows stay valid.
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
    case ESubor::Popisy:
        obsah.Popisy.Nacitane.Zvysok = zvysok;
        break;
    }
    Zmeneny(subor);
    emit q.SuroveRiadkyZmenene(subor);
}

void TModelEditora::TStav::NastavKonektory(const TSuborMien& konektory)
{
    obsah.Konektory = konektory;
    // The whole list is replaced, so the old row indexes could point past its end.
    riadkyPlatne[CisloSuboru(ESubor::Konektory)] = false;
    Zmeneny(ESubor::Konektory);
    emit q.HraDvaZmenena();
    emit q.SuroveRiadkyZmenene(ESubor::Konektory);
}

// Groups have no cached rows to drop, unlike the connectors above.
void TModelEditora::TStav::NastavSkupiny(const TSuborSkupin& skupiny)
{
    obsah.Skupiny = skupiny;
    Zmeneny(ESubor::Zariadenia);
    emit q.HraDvaZmenena();
    emit q.SuroveRiadkyZmenene(ESubor::Zariadenia);
}

void TModelEditora::TStav::NastavPopisy(const TSuborPopisov& popisy)
{
    obsah.Popisy = popisy;
    Zmeneny(ESubor::Popisy);
    emit q.PopisyZmenene();
    emit q.SuroveRiadkyZmenene(ESubor::Popisy);
}

// Both lists are told before the assignment, because from then on their old rows no longer fit the
// content; the matching signals follow once the rows and versions are consistent.
void TModelEditora::TStav::NastavVsetko(const TObsahNaUpravu& novy)
{
    emit q.ZariadeniaBuduZmenene();
    emit q.DruhyBuduZmenene();
    obsah = novy;
    riadkyPlatne = {};
    // Versions are raised, not reset to zero, so a copy read at an earlier version cannot match by
    // chance.
    for (const ESubor s : VsetkySubory)
        Zmeneny(s);
    emit q.ZariadeniaZmenene();
    emit q.DruhyZmenene();
    for (const EObrazok o : VsetkyObrazky)
        emit q.ObrazokZmeneny(o);
    for (const ESubor s : VsetkySubory)
        emit q.SuroveRiadkyZmenene(s);
    emit q.PopisyZmenene();
    emit q.HraDvaZmenena();
}

void TModelEditora::TStav::PoZmene()
{
    // A running timer is left alone, so steady editing does not keep pushing its moment back: with
    // changes at 0 and at half the interval it still fires after one interval. An interval of 0
    // keeps it from starting here.
    if (!casovacObnovy.isActive() && casovacObnovy.interval() > 0)
        casovacObnovy.start();
    emit q.ObsahZmeneny();
}

// The templates are defined in this source file, so other sources can link to just the versions
// instantiated here; a new record type needs its own lines. TMeno covers both kinds and
// connectors.
template void TModelEditora::TStav::Vloz(ESubor, std::size_t, const TPolozka<TZariadenie>&);
template void TModelEditora::TStav::Vloz(ESubor, std::size_t, const TPolozka<TMeno>&);
template void TModelEditora::TStav::Odstran<TZariadenie>(ESubor, std::size_t);
template void TModelEditora::TStav::Odstran<TMeno>(ESubor, std::size_t);
template void TModelEditora::TStav::Nahrad(ESubor, std::size_t, const TPolozka<TZariadenie>&);
template void TModelEditora::TStav::Nahrad(ESubor, std::size_t, const TPolozka<TMeno>&);
template void TModelEditora::TStav::Presun<TZariadenie>(ESubor, std::size_t, std::size_t);
template void TModelEditora::TStav::Presun<TMeno>(ESubor, std::size_t, std::size_t);
