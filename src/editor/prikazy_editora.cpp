// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "prikazy_editora.h"

#include "zapis_suborov.h"

// Carries out the editor's undo steps on the model's state. The base class fixes the order: redo
// applies a command's own change through Pouzi and then its children, undo goes exactly backwards,
// and only a command without a parent calls PoZmene, so a compound step reports once. The
// subclasses pass their stored values or indices to the state according to the direction. Typed
// renames and descriptions also merge, keeping the first value before and the last value after.
TPrikazEditora::TPrikazEditora(TModelEditora& model, const QString& text, QUndoCommand* rodic)
    : QUndoCommand(text, rodic), model_(model), vrchny_(rodic == nullptr)
{
}

TModelEditora::TStav& TPrikazEditora::Stav() const
{
    return *model_.s_;
}

// QUndoStack::push calls this as well, so a new command makes its change here and must not be
// applied beforehand.
void TPrikazEditora::redo()
{
    Pouzi(true);
    QUndoCommand::redo();  // the parts, in order
    if (vrchny_)
        Stav().PoZmene();
}

void TPrikazEditora::undo()
{
    // Children go first because their indices count in the list as this command's own change left
    // it.
    QUndoCommand::undo();  // the parts, last first
    Pouzi(false);
    if (vrchny_)
        Stav().PoZmene();
}

template <typename TZaznam>
TPrikazPolozky<TZaznam>::TPrikazPolozky(TModelEditora& model, const QString& text, ESubor subor, std::size_t index,
                                        std::optional<TPolozka<TZaznam>> pred, std::optional<TPolozka<TZaznam>> po,
                                        std::optional<int> pisanie, QUndoCommand* rodic)
    : TPrikazEditora(model, text, rodic), subor_(subor), index_(index), pred_(std::move(pred)), po_(std::move(po)),
      pisanie_(pisanie)
{
}

template <typename TZaznam>
int TPrikazPolozky<TZaznam>::id() const
{
    // Only renames merge: one id for all, told apart in mergeWith.
    return pisanie_ ? 1 : -1;
}

template <typename TZaznam>
bool TPrikazPolozky<TZaznam>::mergeWith(const QUndoCommand* dalsi)
{
    // The cast is needed because devices and names share id 1, so the stack may offer a command of
    // the other record type.
    const auto* iny = dynamic_cast<const TPrikazPolozky<TZaznam>*>(dalsi);
    if (!iny || iny->subor_ != subor_ || iny->index_ != index_ || iny->pisanie_ != pisanie_ || !po_ || !iny->po_ ||
        !pred_)
        return false;
    // The older pred_ stays: "A" to "Ab" followed by "Ab" to "Abc" becomes "A" to "Abc".
    po_ = iny->po_;
    // Typed back to what it was: no step at all.
    if (pred_->Zaznam == po_->Zaznam)
        setObsolete(true);
    // True even when obsolete: it tells the stack that the newer command is absorbed, and the
    // stack then drops this one too.
    return true;
}

template <typename TZaznam>
void TPrikazPolozky<TZaznam>::Pouzi(bool dopredu)
{
    // z is what stands in the file now, na what replaces it. Undoing an addition has z = po_ and
    // an empty na, so the item is removed. At least one must hold a value.
    const auto& z = dopredu ? pred_ : po_;
    const auto& na = dopredu ? po_ : pred_;
    if (!z)
        Stav().Vloz(subor_, index_, *na);
    else if (!na)
        Stav().template Odstran<TZaznam>(subor_, index_);
    else
        Stav().Nahrad(subor_, index_, *na);
}

// The template bodies are visible only here, so another record type needs its own line or fails to
// link.
template class TPrikazPolozky<TZariadenie>;
template class TPrikazPolozky<TMeno>;

template <typename TZaznam>
TPrikazPresunu<TZaznam>::TPrikazPresunu(TModelEditora& model, const QString& text, ESubor subor, std::size_t z,
                                        std::size_t na)
    : TPrikazEditora(model, text), subor_(subor), z_(z), na_(na)
{
}

template <typename TZaznam>
void TPrikazPresunu<TZaznam>::Pouzi(bool dopredu)
{
    // Undo looks for the item at na_, so that must be its index after the move: 1 to 4 is undone
    // as 4 to 1.
    if (dopredu)
        Stav().template Presun<TZaznam>(subor_, z_, na_);
    else
        Stav().template Presun<TZaznam>(subor_, na_, z_);
}

template class TPrikazPresunu<TZariadenie>;
template class TPrikazPresunu<TMeno>;

TPrikazObrazka::TPrikazObrazka(TModelEditora& model, const QString& text, EObrazok ktory, TObrazok pred, TObrazok po)
    : TPrikazEditora(model, text), ktory_(ktory), pred_(std::move(pred)), po_(std::move(po))
{
}

void TPrikazObrazka::Pouzi(bool dopredu)
{
    Stav().NastavObrazok(ktory_, dopredu ? po_ : pred_);
}

TPrikazObrazkaZariadenia::TPrikazObrazkaZariadenia(TModelEditora& model, std::int32_t cislo, TObrazok obrazok,
                                                   QUndoCommand* rodic)
    : TPrikazEditora(model, QString(), rodic), cislo_(cislo), obrazok_(std::move(obrazok))
{
}

void TPrikazObrazkaZariadenia::Pouzi(bool dopredu)
{
    // Undo passes no picture for the number, as there was none before.
    Stav().NastavObrazokZariadenia(cislo_, dopredu ? std::optional<TObrazok>(obrazok_) : std::nullopt);
}

TPrikazPopisov::TPrikazPopisov(TModelEditora& model, const QString& text, TSuborPopisov pred, TSuborPopisov po,
                               std::optional<std::pair<int, std::int32_t>> kluc, int pisanie, QUndoCommand* rodic)
    : TPrikazEditora(model, text, rodic), pred_(std::move(pred)), po_(std::move(po)), kluc_(kluc), pisanie_(pisanie)
{
}

int TPrikazPopisov::id() const
{
    return kluc_ ? 2 : -1;
}

bool TPrikazPopisov::mergeWith(const QUndoCommand* dalsi)
{
    const auto* iny = dynamic_cast<const TPrikazPopisov*>(dalsi);
    // Without the kluc_ test, two commands lacking a key would compare equal and merge.
    if (!iny || !kluc_ || iny->kluc_ != kluc_ || iny->pisanie_ != pisanie_)
        return false;
    po_ = iny->po_;
    if (RovnakyObsah(pred_.Nacitane, po_.Nacitane))
        setObsolete(true);
    return true;
}

void TPrikazPopisov::Pouzi(bool dopredu)
{
    Stav().NastavPopisy(dopredu ? po_ : pred_);
}

TPrikazZvysku::TPrikazZvysku(TModelEditora& model, const QString& text, ESubor subor, std::string pred,
                             std::string po)
    : TPrikazEditora(model, text), subor_(subor), pred_(std::move(pred)), po_(std::move(po))
{
}

void TPrikazZvysku::Pouzi(bool dopredu)
{
    Stav().NastavZvysok(subor_, dopredu ? po_ : pred_);
}
