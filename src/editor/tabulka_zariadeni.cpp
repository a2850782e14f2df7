// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tabulka_zariadeni.h"

#include "farby_nalezov.h"
#include "kontrola_editora.h"
#include "model_editora.h"
#include "pravidla_obsahu.h"
#include "text_chyby.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <unordered_map>

// Presents the devices of the editor's model to Qt's views and passes their edits back to it.
// Texts and pictures are read from the model on demand; the row count pocet_ and the findings in
// nalezy_ are kept here and follow the model's paired signals, changing between Qt's begin and end
// calls. NastavKontrolu sorts a check's findings into rows, from where data takes colours, icons
// and texts. nalezy_ holds plain pointers into the check that kontrola_ keeps alive, so the two
// must be replaced together.
TTabulkaZariadeni::TTabulkaZariadeni(TModelEditora& model, QObject* rodic)
    : QAbstractTableModel(rodic), model_(model), pocet_(model.PocetZariadeni())
{
    nalezy_.resize(static_cast<std::size_t>(pocet_));
    // The model tells a change of the rows right before it and right after
    // it: the views hear of it in the same two steps.
    connect(&model_, &TModelEditora::ZariadenieBudeVlozene, this, [this](int riadok) {
        beginInsertRows({}, riadok, riadok);
    });
    // pocet_ grows only here, between Qt's two calls, because rowCount must give the old number
    // when the insertion is announced and the new one when it ends.
    connect(&model_, &TModelEditora::ZariadenieVlozene, this, [this](int riadok) {
        ++pocet_;
        // The new row starts without findings, and those below move down with their devices. The
        // clamp keeps the insertion inside the vector whatever row was sent.
        nalezy_.insert(nalezy_.begin() + std::clamp(riadok, 0, static_cast<int>(nalezy_.size())),
                       std::vector<const TNalezEditora*>{});
        endInsertRows();
    });
    connect(&model_, &TModelEditora::ZariadenieBudeOdstranene, this, [this](int riadok) {
        beginRemoveRows({}, riadok, riadok);
    });
    connect(&model_, &TModelEditora::ZariadenieOdstranene, this, [this](int riadok) {
        --pocet_;
        // The findings of later rows move up by one, so they stay beside their devices until the
        // next check.
        if (riadok >= 0 && static_cast<std::size_t>(riadok) < nalezy_.size())
            nalezy_.erase(nalezy_.begin() + riadok);
        endRemoveRows();
    });
    // With na as the final row, moving 1 to 3 passes 4 to Qt, while moving 3 to 1 passes 1.
    connect(&model_, &TModelEditora::ZariadenieBudePresunute, this, [this](int z, int na) {
        // Qt names the row before which the moved row lands, counted before the move.
        beginMoveRows({}, z, z, {}, na > z ? na + 1 : na);
    });
    connect(&model_, &TModelEditora::ZariadeniePresunute, this, [this](int z, int na) {
        if (z >= 0 && na >= 0 && static_cast<std::size_t>(std::max(z, na)) < nalezy_.size()) {
            // Taken out first and then put in at its final index: with A B C D, moving 0 to 2
            // leaves B C D and then gives B C A D.
            auto presunuty = std::move(nalezy_[static_cast<std::size_t>(z)]);
            nalezy_.erase(nalezy_.begin() + z);
            nalezy_.insert(nalezy_.begin() + na, std::move(presunuty));
        }
        endMoveRows();
    });
    // The whole list is about to be replaced, so no row can be followed: the views drop what they
    // hold and read again after the matching end.
    connect(&model_, &TModelEditora::ZariadeniaBuduZmenene, this, [this] { beginResetModel(); });
    connect(&model_, &TModelEditora::ZariadeniaZmenene, this, [this] {
        pocet_ = model_.PocetZariadeni();
        // The old findings are dropped, since a row number may now mean a different device.
        nalezy_.assign(static_cast<std::size_t>(pocet_), {});
        nahlady_.clear();
        endResetModel();
    });
    connect(&model_, &TModelEditora::ZariadenieZmenene, this, [this](int riadok) {
        if (riadok >= 0 && riadok < pocet_)
            emit dataChanged(index(riadok, 0), index(riadok, PocetStlpcov - 1));
    });
    // The range runs from the kind to the check and relies on the two being neighbours in EStlpec.
    // With no rows there is no valid index to announce.
    connect(&model_, &TModelEditora::DruhyZmenene, this, [this] {
        if (pocet_ > 0)
            emit dataChanged(index(0, StlpecDruh), index(pocet_ - 1, StlpecKontrola));
    });
    // A description belongs to a picture: every row showing it changes.
    connect(&model_, &TModelEditora::PopisyZmenene, this, [this] {
        if (pocet_ > 0)
            emit dataChanged(index(0, StlpecPopis), index(pocet_ - 1, StlpecPopis));
    });
    // A change that came with no signal of its rows still shows: the rows
    // are read again when their number is not right.
    connect(&model_, &TModelEditora::ObsahZmeneny, this, [this] {
        if (pocet_ != model_.PocetZariadeni())
            Obnov();
    });
}

TTabulkaZariadeni::~TTabulkaZariadeni() = default;

// Starts over when the row count no longer agrees with the model. The findings stay empty until
// the next NastavKontrolu, as their rows cannot be trusted to match.
void TTabulkaZariadeni::Obnov()
{
    beginResetModel();
    pocet_ = model_.PocetZariadeni();
    nalezy_.assign(static_cast<std::size_t>(pocet_), {});
    nahlady_.clear();
    endResetModel();
}

void TTabulkaZariadeni::NastavKontrolu(std::shared_ptr<const TKontrolaEditora> kontrola)
{
    // May free the previous check, leaving the pointers in nalezy_ without a target until the next
    // line clears them; nothing that reads them may come between. A null check simply leaves the
    // rows without findings.
    kontrola_ = std::move(kontrola);
    nalezy_.assign(static_cast<std::size_t>(pocet_), {});
    if (kontrola_) {
        // A description's finding is shown at every device showing its picture.
        std::unordered_map<std::int32_t, std::vector<int>> riadkyObrazka;
        // The map from pictures to rows takes a walk over the devices, so it is built only when
        // some finding concerns a description.
        const bool popisy = std::any_of(kontrola_->Nalezy.begin(), kontrola_->Nalezy.end(),
                                        [](const TNalezEditora& n) { return n.Miesto.Co == ECoho::PopisObrazka; });
        if (popisy)
            for (int r = 0; r < pocet_ && r < model_.PocetZariadeni(); ++r)
                riadkyObrazka[model_.Zariadenie(r).Obrazok].push_back(r);
        // Must be a reference: the address of the element is stored, and that of a copy would
        // dangle after the loop's step.
        for (const TNalezEditora& nalez : kontrola_->Nalezy) {
            if (nalez.Miesto.Co == ECoho::Zariadenie && nalez.Miesto.Riadok >= 0 && nalez.Miesto.Riadok < pocet_)
                nalezy_[static_cast<std::size_t>(nalez.Miesto.Riadok)].push_back(&nalez);
            // For these findings Riadok holds a picture's number, not a table row. If rows 0 and 3
            // show picture 7, a finding with 7 is added to both; a picture no device shows is
            // passed over.
            if (nalez.Miesto.Co == ECoho::PopisObrazka)
                if (const auto it = riadkyObrazka.find(nalez.Miesto.Riadok); it != riadkyObrazka.end())
                    for (const int r : it->second)
                        nalezy_[static_cast<std::size_t>(r)].push_back(&nalez);
        }
    }
    if (pocet_ > 0)
        emit dataChanged(index(0, 0), index(pocet_ - 1, PocetStlpcov - 1),
                         {Qt::DisplayRole, Qt::DecorationRole, Qt::ToolTipRole, Qt::BackgroundRole,
                          Qt::AccessibleTextRole, Qt::AccessibleDescriptionRole});
}

// A valid parent gets 0, here and in columnCount, because the cells of a table have no children.
int TTabulkaZariadeni::rowCount(const QModelIndex& rodic) const
{
    return rodic.isValid() ? 0 : pocet_;
}

int TTabulkaZariadeni::columnCount(const QModelIndex& rodic) const
{
    return rodic.isValid() ? 0 : PocetStlpcov;
}

QString TTabulkaZariadeni::Meno(int riadok) const
{
    return model_.MenoZariadenia(riadok);
}

// Goes from the number stored in the device to the kind's row and then to its name. A number
// without a kind gives a text naming it, so the cell is not left blank.
QString TTabulkaZariadeni::MenoDruhu(int riadok) const
{
    const std::int32_t cislo = model_.Zariadenie(riadok).Druh;
    if (const std::optional<int> druh = model_.RiadokDruhu(cislo))
        return model_.MenoDruhu(*druh);
    return tr("(no kind numbered %1)").arg(cislo);
}

QIcon TTabulkaZariadeni::BezObrazka()
{
    // A grey square with a question mark, drawn at twice its size so it
    // stays sharp at 200 %.
    QPixmap obraz(128, 128);
    obraz.fill(QColor(0xe0, 0xe0, 0xe0));
    QPainter p(&obraz);
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 4, Qt::DashLine));
    // The pen is 4 wide and centred on the outline, so a rectangle from 2 to 126 fills the pixmap
    // to its edges, 0 to 128, without being cut.
    p.drawRect(QRect(2, 2, 124, 124));
    QFont pismo = QApplication::font();
    pismo.setPixelSize(72);
    pismo.setBold(true);
    p.setFont(pismo);
    p.drawText(QRect(0, 0, 128, 128), Qt::AlignCenter, QStringLiteral("?"));
    // Painting has to end before the pixmap is handed to the icon.
    p.end();
    return QIcon(obraz);
}

// Gives the row's icon from the cache, making it on first use. The cache is keyed by the image and
// not by the row, so moving rows does not disturb it.
QIcon TTabulkaZariadeni::Nahlad(int riadok) const
{
    const QImage obrazok = model_.ObrazokZariadenia(riadok);
    if (obrazok.isNull()) {
        // The placeholder is drawn once, when first needed, and then shared by the devices without
        // a picture.
        if (bezObrazka_.isNull())
            bezObrazka_ = BezObrazka();
        return bezObrazka_;
    }
    // Copies of one picture share their key: a picture is made an icon once.
    const qint64 kluc = obrazok.cacheKey();
    auto it = nahlady_.constFind(kluc);
    if (it != nahlady_.constEnd())
        return *it;
    // Changed pictures bring new keys and old entries are not removed singly, so the cache is
    // emptied whole once it holds more than 2000 icons; those still needed are made again.
    if (nahlady_.size() > 2000)
        nahlady_.clear();
    // The picture as it is on a selected row too, not tinted by the selection.
    QIcon ikona;
    const QPixmap pixmapa = QPixmap::fromImage(obrazok);
    ikona.addPixmap(pixmapa, QIcon::Normal);
    ikona.addPixmap(pixmapa, QIcon::Selected);
    nahlady_.insert(kluc, ikona);
    return ikona;
}

int TTabulkaZariadeni::RiadokObrazka(std::int32_t cislo) const
{
    // Bounded by both counts, because between the two signals of a change they differ: while a row
    // is being removed the model may already have 4 devices and pocet_ still be 5.
    for (int r = 0; r < pocet_ && r < model_.PocetZariadeni(); ++r)
        if (model_.Zariadenie(r).Obrazok == cislo)
            return r;
    return -1;
}

int TTabulkaZariadeni::RiadokBezPopisu() const
{
    for (int r = 0; r < pocet_ && r < model_.PocetZariadeni(); ++r)
        if (model_.PopisZariadenia(r).isEmpty())
            return r;
    return -1;
}

// Gives an empty list for a row outside nalezy_. The pointers are good only until the next
// NastavKontrolu.
std::vector<const TNalezEditora*> TTabulkaZariadeni::Nalezy(int riadok, int stlpec) const
{
    if (riadok < 0 || static_cast<std::size_t>(riadok) >= nalezy_.size())
        return {};
    const auto& vsetky = nalezy_[static_cast<std::size_t>(riadok)];
    if (stlpec == StlpecKontrola)
        return vsetky;
    // Columns match fields one to one; a column not named here falls to the kind.
    const EPole pole = stlpec == StlpecObrazok ? EPole::Obrazok
                       : stlpec == StlpecNazov ? EPole::Meno
                       : stlpec == StlpecPopis ? EPole::Popis
                                               : EPole::Druh;
    std::vector<const TNalezEditora*> vybrane;
    std::copy_if(vsetky.begin(), vsetky.end(), std::back_inserter(vybrane),
                 [pole](const TNalezEditora* n) { return n->Miesto.Pole == pole; });
    return vybrane;
}

// Findings come first: their tooltip and colours are the same for any column and override the
// column's own answer. What remains is decided by column and then by role, and an empty QVariant
// leaves the rest to the view.
QVariant TTabulkaZariadeni::data(const QModelIndex& index, int rola) const
{
    const int r = index.row();
    // Checks the model's count besides pocet_, since a view may ask while a change is under way
    // and the device is already gone.
    if (!index.isValid() || r >= pocet_ || r >= model_.PocetZariadeni())
        return {};
    const int stlpec = index.column();
    const std::vector<const TNalezEditora*> nalezy = Nalezy(r, stlpec);
    const QString meno = Meno(r);
    // Stands in only for a screen reader; the cell and its editor get the true, empty name.
    const QString menoNaCitanie = meno.isEmpty() ? tr("Device without a name") : meno;

    if (rola == Qt::ToolTipRole && !nalezy.empty()) {
        QStringList texty;
        for (const TNalezEditora* n : nalezy)
            texty << n->Text;
        return texty.join(u'\n');
    }
    // With several findings in a cell the worst one sets the colour.
    if (rola == Qt::BackgroundRole && !nalezy.empty())
        return FarbaNalezu(NajhorsiNalez(nalezy));
    // The finding's background does not follow the theme, so the text is fixed to black; a theme's
    // light text could vanish on it.
    if (rola == Qt::ForegroundRole && !nalezy.empty())
        return QColor(Qt::black);

    switch (stlpec) {
    case StlpecObrazok:
        switch (rola) {
        case Qt::DecorationRole:
            return Nahlad(r);
        case Qt::AccessibleTextRole:
            return model_.ObrazokZariadenia(r).isNull() ? tr("%1: no picture").arg(menoNaCitanie)
                                                        : tr("%1: picture").arg(menoNaCitanie);
        case Qt::ToolTipRole:
            return tr("Import a picture (Ctrl+I), paste one (Ctrl+V) or drop one here");
        default:
            return {};
        }
    case StlpecNazov:
        switch (rola) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return meno;
        case Qt::AccessibleTextRole:
            return menoNaCitanie;
        case RolaTextuKarty:
            return QString::fromStdString(model_.Zariadenie(r).Nazov);
        default:
            return {};
        }
    case StlpecDruh:
        switch (rola) {
        case Qt::DisplayRole:
            return MenoDruhu(r);
        // The editor gets the kind's number, not the name shown, and setData expects a number
        // back.
        case Qt::EditRole:
        case RolaCislaDruhu:
            return model_.Zariadenie(r).Druh;
        case Qt::AccessibleTextRole:
            return tr("%1: kind %2").arg(menoNaCitanie, MenoDruhu(r));
        case RolaTextuKarty:
            // A kind that does not exist gives no text here, unlike MenoDruhu, so a card does not
            // show the editor's own notice.
            if (const std::optional<int> druh = model_.RiadokDruhu(model_.Zariadenie(r).Druh))
                return QString::fromStdString(model_.Druh(*druh).Nazov);
            return {};
        default:
            return {};
        }
    case StlpecPopis:
        switch (rola) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return model_.PopisZariadenia(r);
        case Qt::AccessibleTextRole: {
            const QString popis = model_.PopisZariadenia(r);
            return popis.isEmpty() ? tr("%1: the picture has no description").arg(menoNaCitanie)
                                   : tr("%1: description of the picture: %2").arg(menoNaCitanie, popis);
        }
        case Qt::ToolTipRole: {
            // The description whole, where a narrow column cuts it.
            const QString navod = tr("What the picture shows, read to a blind pupil instead of it: its shape and "
                                     "colours, not the device's name (at most %1 characters)")
                                      .arg(NajdlhsiPopis);
            const QString popis = model_.PopisZariadenia(r);
            return popis.isEmpty() ? navod : QStringLiteral("%1\n\n%2").arg(popis, navod);
        }
        default:
            return {};
        }
    case StlpecKontrola: {
        // In this column nalezy holds the row's findings for every field, so the cell sums up the
        // whole device.
        QStringList popisy;
        for (const TNalezEditora* n : nalezy)
            popisy << PopisNalezu(*n);
        switch (rola) {
        case Qt::DisplayRole:
            return popisy.join(QStringLiteral("; "));
        case Qt::DecorationRole:
            if (nalezy.empty())
                return {};
            return IkonaNalezu(NajhorsiNalez(nalezy));
        case Qt::AccessibleTextRole:
            return popisy.isEmpty() ? tr("%1: all right").arg(menoNaCitanie)
                                    : tr("%1: %2").arg(menoNaCitanie, popisy.join(QStringLiteral("; ")));
        default:
            return {};
        }
    }
    default:
        return {};
    }
}

// Passes an edit to the model and sends no dataChanged itself; the views hear of it through the
// connections made in the constructor. True means the value stands, even if it was the same; false
// means it was refused or not understood.
bool TTabulkaZariadeni::setData(const QModelIndex& index, const QVariant& hodnota, int rola)
{
    const int r = index.row();
    if (!index.isValid() || rola != Qt::EditRole || r >= pocet_ || r >= model_.PocetZariadeni())
        return false;
    if (index.column() == StlpecNazov) {
        const QString meno = hodnota.toString();
        // Closing an editor with the text unchanged must not reach the model, where it would count
        // as an edit to undo.
        if (meno == Meno(r))
            return true;
        // A value returned here is the reason for a refusal; its text goes out by Odmietnute and
        // the old name stays.
        if (const std::optional<EChyba> chyba = model_.PremenujZariadenie(r, meno)) {
            emit Odmietnute(TextChyby(*chyba));
            return false;
        }
        return true;
    }
    if (index.column() == StlpecDruh) {
        bool cislo = false;
        const int druh = hodnota.toInt(&cislo);
        // toInt gives 0 for a text such as "abc", so the flag and not the number tells a failed
        // conversion from a real 0.
        if (!cislo)
            return false;
        if (druh != model_.Zariadenie(r).Druh)
            model_.ZmenDruhZariadenia(r, druh);
        return true;
    }
    if (index.column() == StlpecPopis) {
        const QString popis = hodnota.toString();
        if (popis == model_.PopisZariadenia(r))
            return true;
        if (const std::optional<EChyba> chyba = model_.NastavPopisZariadenia(r, popis)) {
            emit Odmietnute(TextChyby(*chyba));
            return false;
        }
        return true;
    }
    return false;
}

// The picture and check columns are never editable in place.
Qt::ItemFlags TTabulkaZariadeni::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The name and the kind need the pictures file to be editable; the description needs that and
    // the descriptions file too.
    const bool upravitelny = !model_.ChybaUpravy(ESubor::Obrazky);
    if (upravitelny && (index.column() == StlpecNazov || index.column() == StlpecDruh))
        f |= Qt::ItemIsEditable;
    if (upravitelny && index.column() == StlpecPopis && !model_.ChybaUpravy(ESubor::Popisy))
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant TTabulkaZariadeni::headerData(int sekcia, Qt::Orientation smer, int rola) const
{
    if (smer == Qt::Vertical) {
        // Rows are numbered from 1, so section 0 is headed 1.
        if (rola == Qt::DisplayRole)
            return sekcia + 1;
        return {};
    }
    if (rola != Qt::DisplayRole)
        return {};
    switch (sekcia) {
    case StlpecObrazok:
        return tr("Picture");
    case StlpecNazov:
        return tr("Name");
    case StlpecDruh:
        return tr("Kind");
    case StlpecKontrola:
        return tr("Check");
    case StlpecPopis:
        return tr("Description of the picture");
    default:
        return {};
    }
}
