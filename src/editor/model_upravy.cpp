// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The edits of TModelEditora: each checks what it may, builds its command
// with the value before and after, and pushes it.

#include "model_editora.h"

#include "import_obrazka.h"
#include "popisy_na_upravu.h"
#include "prikazy_editora.h"
#include "stav_modelu.h"
#include "textovy_subor.h"
#include "zapis_suborov.h"

#include <algorithm>

namespace {

// Reads `text` alone as records of `subor`: the records, when it reads
// as nothing else (no fault on a line, nothing kept as written).
template <typename TZaznam>
std::optional<std::vector<TZaznam>> LenZaznamy(const TNacitane<TZaznam>& n)
{
    // Text that yields no record at all is refused too, so an emptied line stays a piece kept as
    // written and does not vanish.
    if (!n.Surove.empty() || !n.Zvysok.empty() || n.Zaznamy.empty())
        return std::nullopt;
    for (const EChyba& e : n.Chyby)
        if (e.Riadok() != 0)
            return std::nullopt;
    return n.Zaznamy;
}

// The last field, the text kept from the file, starts empty: the record is new to the model and
// stands on its fields alone.
TZariadenie ZoZaznamuPreModel(const TZaznamObrazka& z)
{
    return {z.Nazov, z.Druh, z.Cislo, {}};
}

TMeno ZoZaznamuPreModel(const TZaznamMena& z)
{
    return {z.Cislo, z.Nazov, {}};
}

// Gives the fault to show beside a piece kept as written. It can be empty even for text that
// LenZaznamy refused, as when nothing was read and nothing was reported.
template <typename TZaznam>
std::optional<EChyba> PrvaChybaRiadku(const TNacitane<TZaznam>& n)
{
    for (const EChyba& e : n.Chyby)
        if (e.Riadok() != 0)
            return e;
    return std::nullopt;
}

}  // namespace

// ---- Changes -----------------------------------------------------------------

std::variant<int, EChyba> TModelEditora::PridajZariadenie(int riadok, const QString& meno,
                                                          std::optional<std::int32_t> druh)
{
    if (auto chyba = ChybaUpravy(ESubor::Obrazky))
        return *chyba;
    // The count itself is a valid row here and means adding at the end. With three devices, -1
    // becomes 0 and 7 becomes 3.
    riadok = std::clamp(riadok, 0, PocetZariadeni());
    if (static_cast<std::size_t>(PocetZariadeni()) >= MaxPocetZaznamov)
        return EChyba(TDruhChyby::PrilisVelaZaznamov, SuborObrazkov, 0, {}, static_cast<int>(MaxPocetZaznamov));
    TZariadenie z;
    z.Nazov = MenoDoSuboru(meno.toStdString());
    if (auto chyba = ChybaMena(SuborObrazkov, z.Nazov))
        return *chyba;
    // With no kind asked for, the first kind in the list is taken, or number 1 when the list is
    // empty.
    z.Druh = druh.value_or(PocetDruhov() > 0 ? Druh(0).Cislo : 1);
    // Taken only after the checks above, so a refused device uses up no number. The counter moves
    // here directly, outside the command, whose before and after hold just the item.
    z.Obrazok = s_->obsah.DalsieCisloObrazka++;
    // Rows count records only, while items also include pieces kept as written. For record, piece,
    // record, row 1 is item 2. Polozka has to accept a row equal to the count here, for adding at
    // the end.
    const std::size_t i = s_->Polozka(ESubor::Obrazky, riadok);
    // An empty value before means the item is inserted; an empty value after, as in
    // OdstranZariadenie, means it is taken out.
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
    // The copy keeps the picture number, so both devices show one picture until
    // NastavObrazokZariadenia gives one of them a new number. The row is not checked here and has
    // to be valid.
    TZariadenie kopia = Zariadenie(riadok);
    kopia.Surovy.clear();
    // One past the item, not the item of the next row: the copy stands directly behind its source,
    // ahead of any pieces kept as written that follow it.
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
    // The whole item goes into the command as the value before, so undo can put it back with its
    // kept text.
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
    // Both indexes are taken from the list as it is before the move. With A, B, C, moving row 0 to
    // 2 gives B, C, A, and moving row 2 to 0 gives C, A, B.
    const std::size_t ciel = s_->Polozka(ESubor::Obrazky, na);
    s_->zasobnik.push(new TPrikazPresunu<TZariadenie>(*this, tr("Move a device"), ESubor::Obrazky, z, ciel));
}

std::optional<EChyba> TModelEditora::PremenujZariadenie(int riadok, const QString& meno)
{
    if (auto chyba = ChybaUpravy(ESubor::Obrazky))
        return chyba;
    // The caller has to pass an existing row; only the right to edit the file is checked before
    // this.
    const std::size_t i = s_->Polozka(ESubor::Obrazky, riadok);
    TPolozka<TZariadenie> po = s_->obsah.Zariadenia.Polozky[i];
    po.Zaznam->Nazov = MenoDoSuboru(meno.toStdString());
    // Compared in the form the file would hold, so typing that MenoDoSuboru turns into the current
    // name adds no step.
    if (po.Zaznam->Nazov == s_->obsah.Zariadenia.Polozky[i].Zaznam->Nazov)
        return std::nullopt;
    if (auto chyba = ChybaMena(SuborObrazkov, po.Zaznam->Nazov))
        return chyba;
    // The kept text still spells the old name, so it is dropped whenever a field of the record
    // changes.
    po.Zaznam->Surovy.clear();
    const int pisanie = s_->pisanie;
    // The run number lets renames typed in one go join into one step. Edits that leave it out,
    // such as a change of kind, are pushed without a run.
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
    // A fresh number instead of new bytes under the old one: duplicated devices may share the old
    // picture, and undo needs it still there.
    po.Zaznam->Obrazok = s_->obsah.DalsieCisloObrazka++;
    po.Zaznam->Surovy.clear();
    // The group owns the commands created with it as parent, so the bare new expressions below
    // leak nothing. Nothing is applied until the group is pushed, and one undo takes back all of
    // it.
    auto prikaz = std::make_unique<TPrikazSkupiny>(*this, tr("Change a device's picture"));
    // Comes before the device's own command, so that the new number has its picture by the time
    // the device names it.
    new TPrikazObrazkaZariadenia(*this, po.Zaznam->Obrazok, ObrazokZPng(PngObrazka(obrazok)), prikaz.get());
    new TPrikazPolozky<TZariadenie>(*this, QString(), ESubor::Obrazky, i, s_->obsah.Zariadenia.Polozky[i], po,
                                    std::nullopt, prikaz.get());
    // Its description describes the device: it goes to the new number, and
    // stays with the old one too while another device shows that picture.
    const std::int32_t stare = Zariadenie(riadok).Obrazok;
    const std::string popis = MenoDoSuboru(PopisObrazka(stare).toStdString());
    // When the descriptions cannot be edited, the picture still changes and the description stays
    // under the old number.
    if (!PopisObrazka(stare).isEmpty() && !ChybaUpravy(ESubor::Popisy)) {
        // Nothing is pushed yet, so this device still counts: a result of 1 means no other device
        // shows the old picture.
        int ukazujuStary = 0;
        for (int r = 0; r < PocetZariadeni(); ++r)
            ukazujuStary += Zariadenie(r).Obrazok == stare ? 1 : 0;
        TSuborPopisov popisy = s_->obsah.Popisy;
        // An empty description clears the entry. Going from picture 7 to 12, a lone device leaves
        // nothing under 7; with two devices on 7, the text ends up under both numbers.
        if (ukazujuStary == 1)
            popisy.Nacitane = SPopisom(std::move(popisy.Nacitane), TCastPopisov::Obrazky, stare, {});
        popisy.Nacitane = SPopisom(std::move(popisy.Nacitane), TCastPopisov::Obrazky, po.Zaznam->Obrazok, popis);
        new TPrikazPopisov(*this, QString(), s_->obsah.Popisy, std::move(popisy), std::nullopt, 0, prikaz.get());
    }
    // The stack takes ownership and applies the group at once.
    s_->zasobnik.push(prikaz.release());
}

std::optional<EChyba> TModelEditora::NastavPopisObrazka(std::int32_t cislo, const QString& popis)
{
    return NastavPopis(TCastPopisov::Obrazky, cislo, popis);
}

std::optional<EChyba> TModelEditora::NastavPopisZariadenia(int riadok, const QString& popis)
{
    // Descriptions belong to picture numbers, not to devices: duplicates that share a picture
    // share this text as well.
    return NastavPopis(TCastPopisov::Obrazky, Zariadenie(riadok).Obrazok, popis);
}

std::optional<EChyba> TModelEditora::NastavPopisKonektora(std::int32_t cislo, const QString& popis)
{
    return NastavPopis(TCastPopisov::Konektory, cislo, popis);
}

std::optional<EChyba> TModelEditora::NastavPopis(TCastPopisov cast, std::int32_t cislo, const QString& popis)
{
    if (auto chyba = ChybaUpravy(ESubor::Popisy))
        return chyba;
    // Empty text bypasses MenoDoSuboru so that it stays empty, which here means removing the
    // description.
    const std::string vSubore = popis.isEmpty() ? std::string() : MenoDoSuboru(popis.toStdString());
    if (auto chyba = ChybaMena(SuborPopisov, vSubore))
        return chyba;
    const auto& nacitane = s_->obsah.Popisy.Nacitane;
    const auto najdeny = NajdiPopis(nacitane, cast, cislo);
    // No step when the text is already there, or when a description that does not exist is being
    // cleared.
    if ((najdeny && nacitane.Zaznamy[*najdeny].Popis == vSubore) || (!najdeny && vSubore.empty()))
        return std::nullopt;
    // The limit holds for each part separately and only for a new entry; with a part full,
    // existing descriptions can still be changed or cleared.
    if (!najdeny && std::count_if(nacitane.Zaznamy.begin(), nacitane.Zaznamy.end(), [cast](const TZaznamPopisu& z) {
            return z.Cast == cast;
        }) >= static_cast<std::ptrdiff_t>(MaxPocetZaznamov))
        return EChyba(TDruhChyby::PrilisVelaZaznamov, SuborPopisov, 0, {}, static_cast<int>(MaxPocetZaznamov));
    TSuborPopisov po = s_->obsah.Popisy;
    po.Nacitane = SPopisom(std::move(po.Nacitane), cast, cislo, vSubore);
    const int pisanie = s_->pisanie;
    // Part and number together form the merge key, so picture 3 and connector 3 stay separate
    // steps even within one run.
    s_->zasobnik.push(new TPrikazPopisov(*this, tr("Describe a picture"), s_->obsah.Popisy, std::move(po),
                                         std::pair(static_cast<int>(cast), cislo), pisanie));
    s_->pisanie = pisanie;
    return std::nullopt;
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
    // One above the highest number in use, with gaps left alone: kinds 1, 2 and 5 give 6, and an
    // empty list gives 1.
    std::int32_t najvyssie = 0;
    for (int r = 0; r < PocetDruhov(); ++r)
        najvyssie = std::max(najvyssie, Druh(r).Cislo);
    druh.Cislo = najvyssie + 1;
    // The index is the size of the whole item list, so the kind also goes behind any pieces kept
    // as written.
    s_->zasobnik.push(new TPrikazPolozky<TMeno>(*this, tr("Add a kind"), ESubor::Druhy,
                                                 s_->obsah.Druhy.Polozky.size(), std::nullopt,
                                                 TPolozka<TMeno>{druh, {}}));
    // The push has already applied the command, so the count includes the new kind and its row is
    // the last one.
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
    // Kept across the push, which would otherwise end the run and make the next letter typed a
    // separate step.
    const int pisanie = s_->pisanie;
    s_->zasobnik.push(new TPrikazPolozky<TMeno>(*this, tr("Rename a kind"), ESubor::Druhy, i,
                                                 s_->obsah.Druhy.Polozky[i], po, pisanie));
    s_->pisanie = pisanie;
    return std::nullopt;
}

// Without noveCislo the devices keep the number of the deleted kind.
void TModelEditora::OdstranDruh(int riadok, std::optional<std::int32_t> noveCislo)
{
    if (riadok < 0 || riadok >= PocetDruhov() || ChybaUpravy(ESubor::Druhy))
        return;
    const std::int32_t cislo = Druh(riadok).Cislo;
    auto prikaz = std::make_unique<TPrikazSkupiny>(*this, tr("Delete a kind"));
    const std::size_t i = s_->Polozka(ESubor::Druhy, riadok);
    // The kind goes first in the group, but nothing changes before the push, so the rows and items
    // read below are still those of the full lists.
    new TPrikazPolozky<TMeno>(*this, QString(), ESubor::Druhy, i, s_->obsah.Druhy.Polozky[i], std::nullopt,
                              std::nullopt, prikaz.get());
    // Another kind of the same number keeps its devices where they are.
    bool inyRovnaky = false;
    for (int r = 0; r < PocetDruhov(); ++r)
        inyRovnaky = inyRovnaky || (r != riadok && Druh(r).Cislo == cislo);
    // If the devices' file cannot be edited, the kind alone is deleted.
    if (noveCislo && !inyRovnaky && !ChybaUpravy(ESubor::Obrazky)) {
        const auto& polozky = s_->obsah.Zariadenia.Polozky;
        // Goes through items and not rows, because the command needs the item index. Each change
        // replaces an item in place, so the indexes gathered here stay valid while the group is
        // applied.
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
    // No bytes to restore from, or a picture that already has them, adds no step.
    if (bajty.isEmpty() || bajty == Obrazok(ktory).Bajty)
        return;
    s_->zasobnik.push(new TPrikazObrazka(*this, tr("Restore the original picture"), ktory, Obrazok(ktory),
                                         ObrazokZPng(bajty)));
}

// index counts the pieces kept as written in this file from 0; it is neither a line number nor an
// item index. One that matches no piece returns nullopt without a step.
std::optional<EChyba> TModelEditora::UpravSurovyRiadok(ESubor subor, int index, const QString& text)
{
    if (auto chyba = ChybaUpravy(subor))
        return chyba;
    const std::string bajty = text.toStdString();
    const char* meno = MenoSuboru(subor);
    // A Ctrl-Z would end the file there, and a piece ends at its last line.
    if (bajty.find('\x1A') != std::string::npos)
        return EChyba(TDruhChyby::MenoSCtrlZ, meno, 0, {bajty});
    // Only a line end at the very end is refused; one inside the text passes, so a piece can hold
    // several lines.
    if (bajty.ends_with('\n') || bajty.ends_with('\r'))
        return EChyba(TDruhChyby::MenoSKoncomRiadku, meno, 0, {bajty});
    if (subor == ESubor::Popisy) {
        const auto& kusy = s_->obsah.Popisy.Nacitane.Surove;
        if (index < 0 || static_cast<std::size_t>(index) >= kusy.size())
            return std::nullopt;
        const auto i = static_cast<std::size_t>(index);
        TSuborPopisov po = s_->obsah.Popisy;
        // A line that reads as one description now becomes it, in its part.
        TTextovySubor textovy = TTextovySubor::ZBajtov(SuborPopisov, bajty);
        // Parsed alone, without the lines around it. Anything but exactly one faultless entry in
        // the Obrazky part keeps the piece as written, with its new text and fault.
        const TNacitane<TZaznamPopisu> nacitane = CitajPopisy(textovy);
        if (nacitane.Zaznamy.size() == 1 && nacitane.Chyby.empty() && nacitane.Surove.empty() &&
            nacitane.Zvysok.empty() && nacitane.Zaznamy.front().Cast == TCastPopisov::Obrazky) {
            po.Nacitane = SKusomAkoZaznamom(std::move(po.Nacitane), i, nacitane.Zaznamy.front());
        } else {
            po.Nacitane.Surove[i].Text = bajty;
            po.Nacitane.Surove[i].Chyba = PrvaChybaRiadku(nacitane);
        }
        s_->zasobnik.push(new TPrikazPopisov(*this, tr("Edit a line"), s_->obsah.Popisy, std::move(po)));
        return std::nullopt;
    }
    if (subor == ESubor::Zariadenia) {
        auto& kusy = s_->obsah.Skupiny.Nacitane.Surove;
        if (index < 0 || static_cast<std::size_t>(index) >= kusy.size())
            return std::nullopt;
        TSuborSkupin po = s_->obsah.Skupiny;
        TSurovyKus& kus = po.Nacitane.Surove[static_cast<std::size_t>(index)];
        kus.Text = bajty;
        // In this file a piece stays a piece even when its text is now acceptable; only its text
        // and fault are renewed, the fault with the piece's own line number.
        kus.Chyba = ChybaMena(SuborZariadeni, bajty, kus.Riadok);
        s_->zasobnik.push(new TPrikazHodnoty<TSuborSkupin>(*this, tr("Edit a line"), &TStav::NastavSkupiny,
                                                            s_->obsah.Skupiny, std::move(po)));
        return std::nullopt;
    }

    // The item of the piece.
    const auto najdi = [index](const auto& polozky) -> std::optional<std::size_t> {
        // k grows only on pieces kept as written. For record, piece, record, piece, index 1 gives
        // item 3.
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
            // The piece is taken out first, so its index is free for the first record and the
            // others follow in order: a piece at item 4 that reads as two records becomes items 4
            // and 5.
            std::size_t kam = *i;
            for (const auto& z : *zaznamy) {
                TPol polozka;
                polozka.Zaznam = ZoZaznamuPreModel(z);
                new TPrikazPolozky<TZ>(*this, QString(), subor, kam++, std::nullopt, polozka, std::nullopt,
                                       prikaz.get());
            }
        } else {
            // All or nothing: if any line of the text fails to read, the whole text stays one
            // piece, including lines that would read.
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
    if (subor == ESubor::Popisy) {
        TSuborPopisov po = s_->obsah.Popisy;
        auto& kusy = po.Nacitane.Surove;
        if (index < 0 || static_cast<std::size_t>(index) >= kusy.size())
            return;
        // Erased in the copy; the content itself changes only through the command.
        kusy.erase(kusy.begin() + index);
        s_->zasobnik.push(new TPrikazPopisov(*this, tr("Delete a line"), s_->obsah.Popisy, std::move(po)));
        return;
    }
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
    // typ is never read through. Its null pointer only carries the record type into the lambda, to
    // choose the command's template argument.
    const auto odstran = [&](const auto& polozky, auto* typ) {
        using TZ = std::remove_pointer_t<decltype(typ)>;
        int k = 0;
        for (std::size_t i = 0; i < polozky.size(); ++i)
            if (!polozky[i].JeZaznam() && k++ == index) {
                // The push changes the very list this loop goes through, so the return right after
                // it is needed.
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
    // Nothing left over at the end of the file means no step.
    if (ChybaUpravy(subor) || Zvysok(subor).empty())
        return;
    s_->zasobnik.push(new TPrikazZvysku(*this, tr("Delete the end of a file"), subor, Zvysok(subor), {}));
}

std::optional<EChyba> TModelEditora::NastavKonektory(const TSuborMien& konektory)
{
    if (auto chyba = ChybaUpravy(ESubor::Konektory))
        return chyba;
    // A trial write whose result is dropped: a value the writer refuses never reaches the undo
    // stack, and the refusal goes to the caller.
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
    // Commands merge only within the same run number, so after this the next letter typed starts a
    // new undo step, even in the same field.
    ++s_->pisanie;
}
