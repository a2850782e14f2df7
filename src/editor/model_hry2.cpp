// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Game 2's edits as its page makes them: the connectors picture and its
// markers, a connector's name, the devices under a connector.

#include "import_obrazka.h"
#include "model_editora.h"
#include "prikazy_editora.h"
#include "skupiny_hry2.h"
#include "stav_modelu.h"
#include "zapis_suborov.h"
#include "znacky_pc.h"

#include <utility>

namespace {

// pc.png, its clean photo and the markers placed on it: one value, so a
// marker placed and the picture drawn from it are one step.
struct TPcHry2 {
    // PolozZnacku draws this from PcFoto and Znacky, while NastavHotovyPc takes it in finished.
    // The three fields change together, or the drawing and the markers would disagree.
    TObrazok Pc;
    // Left null by a finished picture; PolozZnacku then has nothing to draw on and refuses.
    TObrazok PcFoto;
    // Indexed by connector number less one; an empty slot is a marker not placed yet.
    TZnackyPc Znacky{};
};

// Runs for undo and redo alike, through the pointer held by TPrikazHry2, so it sets the full value
// and does not build on what was there before.
void NastavPc(TModelEditora::TStav& s, const TPcHry2& hodnota)
{
    s.obsah.ZnackyPc = hodnota.Znacky;
    s.NastavObrazok(EObrazok::PcFoto, hodnota.PcFoto);
    s.NastavObrazok(EObrazok::Pc, hodnota.Pc);
}

void NastavMena(TModelEditora::TStav& s, const TSuborMien& hodnota)
{
    s.NastavKonektory(hodnota);
}

void NastavSkupiny(TModelEditora::TStav& s, const TSuborSkupin& hodnota)
{
    s.NastavSkupiny(hodnota);
}

// A whole value of game 2 before and after. Typing into one thing (a
// connector's name, a device's, a marker moved by keys) merges into one
// step: the same `kluc` and the same run of typing.
template <typename THodnota>
class TPrikazHry2 : public TPrikazEditora {
public:
    using TNastav = void (*)(TModelEditora::TStav&, const THodnota&);
    TPrikazHry2(TModelEditora& model, const QString& text, TNastav nastav, THodnota pred, THodnota po,
                std::optional<std::pair<int, std::size_t>> kluc = std::nullopt, int pisanie = 0)
        : TPrikazEditora(model, text), nastav_(nastav), pred_(std::move(pred)), po_(std::move(po)), kluc_(kluc),
          pisanie_(pisanie)
    {
    }

    // Qt tries mergeWith only when two commands share an id other than -1. Keyed commands of every
    // THodnota return the same number here, so the cast in mergeWith has to tell them apart.
    int id() const override { return kluc_ ? 0x48720 : -1; }

    bool mergeWith(const QUndoCommand* dalsi) override
    {
        const auto* iny = dynamic_cast<const TPrikazHry2*>(dalsi);
        // The same key in a later run is a new step: both the thing edited and the run have to
        // match.
        if (!iny || !kluc_ || iny->kluc_ != kluc_ || iny->pisanie_ != pisanie_)
            return false;
        // pred_ stays as the first command had it. Renaming A to AB and then AB to ABC in one run
        // leaves A before and ABC after, so one undo returns to A.
        po_ = iny->po_;
        return true;
    }

protected:
    void Pouzi(bool dopredu) override { nastav_(Stav(), dopredu ? po_ : pred_); }

private:
    TNastav nastav_;
    THodnota pred_;
    THodnota po_;
    // The kind of thing from EKluc and which one it is: a connector's number, a record index for a
    // device, a zero-based slot for a marker.
    std::optional<std::pair<int, std::size_t>> kluc_;
    int pisanie_;
};

// What the merge keys of typing are about.
enum EKluc { KlucKonektora = 1, KlucZariadenia, KlucZnacky };

bool JeKonektor(int cislo)
{
    return cislo >= 1 && cislo <= static_cast<int>(PocetKonektorov);
}

}  // namespace

void TModelEditora::NastavFotkuPc(const QImage& foto)
{
    if (foto.isNull())
        return;
    TPcHry2 pred{Obrazok(EObrazok::Pc), Obrazok(EObrazok::PcFoto), s_->obsah.ZnackyPc};
    const TObrazok cista = ObrazokZPng(PngObrazka(foto));
    // The markers are emptied in the same step, since their positions were chosen on the previous
    // photo; one undo brings back all three values.
    s_->zasobnik.push(new TPrikazHry2<TPcHry2>(*this, tr("Import the computer's photo"), &NastavPc, std::move(pred),
                                               TPcHry2{cista, cista, {}}));
}

void TModelEditora::NastavHotovyPc(const QImage& obrazok)
{
    if (obrazok.isNull())
        return;
    TPcHry2 pred{Obrazok(EObrazok::Pc), Obrazok(EObrazok::PcFoto), s_->obsah.ZnackyPc};
    s_->zasobnik.push(new TPrikazHry2<TPcHry2>(*this, tr("Import the computer's picture"), &NastavPc,
                                               std::move(pred), TPcHry2{ObrazokZPng(PngObrazka(obrazok)), {}, {}}));
}

bool TModelEditora::PolozZnacku(int cislo, QPointF kde, bool pisanie)
{
    const QImage& foto = Obrazok(EObrazok::PcFoto).Obrazok;
    if (!JeKonektor(cislo) || foto.isNull())
        return false;
    // Wholly on the photo: a marker dragged past its edge stays at the edge.
    kde.setX(std::clamp(kde.x(), 0.0, static_cast<qreal>(foto.width() - 1)));
    // With a photo 600 pixels high, y = 612.5 becomes 599 and y = -3 becomes 0.
    kde.setY(std::clamp(kde.y(), 0.0, static_cast<qreal>(foto.height() - 1)));
    const auto i = static_cast<std::size_t>(cislo - 1);
    TPcHry2 pred{Obrazok(EObrazok::Pc), Obrazok(EObrazok::PcFoto), s_->obsah.ZnackyPc};
    // A marker already at this spot counts as success and adds no step. An unplaced one never
    // compares equal to a point, so its first placing goes on.
    if (pred.Znacky[i] == kde)
        return true;
    const bool novy = !pred.Znacky[i];
    TPcHry2 po = pred;
    po.Znacky[i] = kde;
    // Drawn afresh from the clean photo: drawing on the current Pc would leave the marker's old
    // position visible.
    po.Pc = ObrazokZPng(PngObrazka(NakresliPc(foto, po.Znacky)));
    const QString text = novy ? tr("Place the marker of connector %1").arg(cislo)
                              : tr("Move the marker of connector %1").arg(cislo);
    // Pushing moves the stack's index, which ends the run of typing, so the number is kept here
    // and put back after the push when the move belongs to typing. Otherwise the run stays ended.
    const int beh = s_->pisanie;
    s_->zasobnik.push(new TPrikazHry2<TPcHry2>(
        *this, text, &NastavPc, std::move(pred), std::move(po),
        pisanie ? std::optional(std::pair(static_cast<int>(KlucZnacky), i)) : std::nullopt, beh));
    if (pisanie)
        s_->pisanie = beh;
    return true;
}

const std::array<std::optional<QPointF>, PocetKonektorov>& TModelEditora::ZnackyPc() const
{
    return s_->obsah.ZnackyPc;
}

QString TModelEditora::MenoKonektora(int cislo) const
{
    const auto& riadky = s_->Riadky(ESubor::Konektory);
    if (cislo < 1 || static_cast<std::size_t>(cislo) > riadky.size())
        return {};
    // cislo is the place among the records, not the number stored in one; riadky turns that place
    // into an index in Polozky, where pieces kept as written also take up slots.
    const auto& z = s_->obsah.Konektory.Polozky[riadky[static_cast<std::size_t>(cislo - 1)]].Zaznam;
    return QString::fromStdString(MenoNaZobrazenie(z->Nazov));
}

int TModelEditora::PocetZaznamovKonektorov() const
{
    return static_cast<int>(s_->Riadky(ESubor::Konektory).size());
}

std::optional<EChyba> TModelEditora::PremenujKonektor(int cislo, const QString& meno)
{
    if (auto chyba = ChybaUpravy(ESubor::Konektory))
        return chyba;
    // Records beyond PocetKonektorov can be renamed too. A number out of range returns nullopt,
    // the same as a rename that succeeded.
    if (cislo < 1 || cislo > std::max(static_cast<int>(PocetKonektorov), PocetZaznamovKonektorov()))
        return std::nullopt;
    const std::string nazov = MenoDoSuboru(meno.toStdString());
    if (auto chyba = ChybaMena(SuborKonektorov, nazov))
        return chyba;
    const auto& riadky = s_->Riadky(ESubor::Konektory);
    TSuborMien po = s_->obsah.Konektory;
    // An existing record is changed in place; otherwise records are appended. With two records and
    // cislo 4, number 3 is added unnamed and number 4 gets the name.
    if (static_cast<std::size_t>(cislo) <= riadky.size()) {
        TMeno& z = *po.Polozky[riadky[static_cast<std::size_t>(cislo - 1)]].Zaznam;
        if (z.Nazov == nazov)
            return std::nullopt;
        z.Nazov = nazov;
        // The text kept for the record still holds the old name.
        z.Surovy.clear();
    } else {
        // The connectors before it come too, unnamed: the game numbers them by their place.
        for (auto c = static_cast<int>(riadky.size()) + 1; c <= cislo; ++c)
            po.Polozky.push_back({TMeno{c, c == cislo ? nazov : MenoDoSuboru({}), {}}, {}});
    }
    const int beh = s_->pisanie;
    s_->zasobnik.push(new TPrikazHry2<TSuborMien>(*this, tr("Rename a connector"), &NastavMena,
                                                  s_->obsah.Konektory, std::move(po),
                                                  std::pair(static_cast<int>(KlucKonektora), std::size_t(cislo)), beh));
    s_->pisanie = beh;
    return std::nullopt;
}

std::vector<std::size_t> TModelEditora::IndexyZariadeniKonektora(int konektor) const
{
    // The leading :: reaches the free function; without it the member of the same name would be
    // found first and hide it.
    return ::ZariadeniaKonektora(s_->obsah.Skupiny.Nacitane, konektor);
}

QStringList TModelEditora::ZariadeniaKonektora(int konektor) const
{
    QStringList mena;
    for (const std::size_t i : IndexyZariadeniKonektora(konektor))
        mena << QString::fromStdString(s_->obsah.Skupiny.Nacitane.Zaznamy[i].Nazov);
    return mena;
}

namespace {

// The index in hra3.txt's records of a device by its place under a connector.
std::optional<std::size_t> IndexVSkupine(const TSkupinyHry2& skupiny, int konektor, int poradie)
{
    const std::vector<std::size_t> indexy = ZariadeniaKonektora(skupiny, konektor);
    if (poradie < 0 || static_cast<std::size_t>(poradie) >= indexy.size())
        return std::nullopt;
    return indexy[static_cast<std::size_t>(poradie)];
}

// Whether hra3.txt can hold it; the writer's refusal when not.
std::optional<EChyba> ChybaZapisu(const TSuborSkupin& skupiny)
{
    // The writer is run only for its refusal; what it returns is dropped.
    try {
        ZapisZariadenia(skupiny.Nacitane, TKontrolaSurovych::Nie);
    } catch (const EChyba& chyba) {
        return chyba;
    }
    return std::nullopt;
}

}  // namespace

std::optional<EChyba> TModelEditora::PridajDoSkupiny(int konektor, const QStringList& mena)
{
    if (auto chyba = ChybaUpravy(ESubor::Zariadenia))
        return chyba;
    if (!JeKonektor(konektor) || mena.isEmpty())
        return std::nullopt;
    std::vector<std::string> nazvy;
    // Names are all checked before the content is copied: one bad name refuses the whole list, and
    // nothing is added.
    for (const QString& meno : mena) {
        nazvy.push_back(meno.toStdString());
        if (auto chyba = ChybaMena(SuborZariadeni, nazvy.back()))
            return chyba;
    }
    TSuborSkupin po = s_->obsah.Skupiny;
    // Works on the copy, so a refusal, which carries MaxPocetZariadeni, leaves the content as it
    // was.
    if (!::PridajZariadenia(po.Nacitane, konektor, nazvy))
        return EChyba(TDruhChyby::PrilisVelaZaznamov, SuborZariadeni, 0, {}, static_cast<int>(MaxPocetZariadeni));
    if (auto chyba = ChybaZapisu(po))
        return chyba;
    s_->zasobnik.push(new TPrikazHry2<TSuborSkupin>(
        *this, mena.size() == 1 ? tr("Add a device to a connector") : tr("Add devices to a connector"),
        &::NastavSkupiny, s_->obsah.Skupiny, std::move(po)));
    return std::nullopt;
}

void TModelEditora::OdstranZoSkupiny(int konektor, int poradie)
{
    if (ChybaUpravy(ESubor::Zariadenia))
        return;
    const auto i = IndexVSkupine(s_->obsah.Skupiny.Nacitane, konektor, poradie);
    if (!i)
        return;
    TSuborSkupin po = s_->obsah.Skupiny;
    ::OdstranZariadenie(po.Nacitane, *i);
    // A last device with an empty name would need a line end after it; dropping
    // one before it can leave the file so.
    if (ChybaZapisu(po))
        po.Nacitane.KoniecRiadkuNaKonci = true;
    s_->zasobnik.push(new TPrikazHry2<TSuborSkupin>(*this, tr("Remove a device from a connector"), &::NastavSkupiny,
                                                    s_->obsah.Skupiny, std::move(po)));
}

std::optional<EChyba> TModelEditora::PremenujVSkupine(int konektor, int poradie, const QString& meno)
{
    if (auto chyba = ChybaUpravy(ESubor::Zariadenia))
        return chyba;
    const auto i = IndexVSkupine(s_->obsah.Skupiny.Nacitane, konektor, poradie);
    if (!i)
        return std::nullopt;
    const std::string nazov = meno.toStdString();
    if (s_->obsah.Skupiny.Nacitane.Zaznamy[*i].Nazov == nazov)
        return std::nullopt;
    if (auto chyba = ChybaMena(SuborZariadeni, nazov))
        return chyba;
    TSuborSkupin po = s_->obsah.Skupiny;
    ::PremenujZariadenie(po.Nacitane, *i, nazov);
    // Unlike a removal or a move, a rename does not add a line end to make the file writable: the
    // refusal goes back to the caller.
    if (auto chyba = ChybaZapisu(po))
        return chyba;
    const int beh = s_->pisanie;
    // The key is the record's index, not its place under the connector, so first devices of two
    // connectors do not merge.
    s_->zasobnik.push(new TPrikazHry2<TSuborSkupin>(*this, tr("Rename a device of game 2"), &::NastavSkupiny,
                                                    s_->obsah.Skupiny, std::move(po),
                                                    std::pair(static_cast<int>(KlucZariadenia), *i), beh));
    s_->pisanie = beh;
    return std::nullopt;
}

std::optional<EChyba> TModelEditora::PresunDoSkupiny(int konektor, int poradie, int novyKonektor)
{
    if (auto chyba = ChybaUpravy(ESubor::Zariadenia))
        return chyba;
    const auto i = IndexVSkupine(s_->obsah.Skupiny.Nacitane, konektor, poradie);
    if (!i || !JeKonektor(novyKonektor) || novyKonektor == konektor)
        return std::nullopt;
    TSuborSkupin po = s_->obsah.Skupiny;
    if (!::PresunZariadenie(po.Nacitane, *i, novyKonektor))
        return EChyba(TDruhChyby::PrilisVelaZaznamov, SuborZariadeni, 0, {}, static_cast<int>(MaxPocetZariadeni));
    // Taking the device out may leave an empty name last, as in a removal, so a line end is tried
    // first; only a refusal that remains after it is returned.
    if (ChybaZapisu(po))
        po.Nacitane.KoniecRiadkuNaKonci = true;
    if (auto chyba = ChybaZapisu(po))
        return chyba;
    s_->zasobnik.push(new TPrikazHry2<TSuborSkupin>(*this, tr("Move a device to another connector"),
                                                    &::NastavSkupiny, s_->obsah.Skupiny, std::move(po)));
    return std::nullopt;
}
