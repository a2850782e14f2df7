// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stranka_hry2.h"

#include "dialog_vlozenia.h"
#include "farby_nalezov.h"
#include "hromadny_vstup.h"
#include "model_editora.h"
#include "obsah_hry.h"
#include "panel_surovych.h"
#include "plocha_znaciek.h"
#include "skupiny_hry2.h"
#include "text_chyby.h"
#include "tlacidla.h"
#include "vlozenie_obrazka.h"
#include "zoznam_nalezov.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDrag>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <set>

namespace {

// A device dragged from a connector's list: "connector place".
const QString MimeZariadenia = QStringLiteral("application/x-edusoft-zariadenie-hry2");

// The highest connector number. Connectors count from 1 and 0 stands for "no connector", so loops
// over panels run from 0 to this number inclusive.
constexpr int PosledneKonektor = static_cast<int>(PocetKonektorov);

// The side a ready picture may have at most: far more than the surface.
constexpr int NajvacsiaStranaHotoveho = 4000;

// Plain text, so a device name holding < or & shows as typed instead of being read as markup.
// Hidden until UkazNalezy has something to put in it.
QLabel* NovyNalez(QWidget* rodic)
{
    auto* nalez = new QLabel(rodic);
    nalez->setWordWrap(true);
    nalez->setTextFormat(Qt::PlainText);
    nalez->hide();
    return nalez;
}

// The texts come apart from the findings so that a caller can put a device's or a file's name
// before each one; the findings themselves only decide visibility and colour.
void UkazNalezy(QLabel& label, const std::vector<const TNalezEditora*>& nalezy, const QStringList& texty)
{
    label.setVisible(!nalezy.empty());
    // NajhorsiNalez is thus asked only about a list with at least one finding; the hidden label
    // keeps its old text, which the next finding replaces.
    if (nalezy.empty())
        return;
    label.setText(texty.join(u'\n'));
    label.setStyleSheet(QStringLiteral("background: %1; color: black; padding: 4px;")
                            .arg(FarbaNalezu(NajhorsiNalez(nalezy)).name()));
}

void UkazNalezy(QLabel& label, const std::vector<const TNalezEditora*>& nalezy)
{
    QStringList texty;
    for (const TNalezEditora* n : nalezy)
        texty << n->Text;
    UkazNalezy(label, nalezy, texty);
}

// The connector a group's devices are shown under (0: none of the six).
int KonektorSkupiny(const TSkupinaZariadeni& skupina)
{
    // A group with number 3 goes to panel 3; one with 0, a negative number or one past the last
    // connector goes to panel 0, so every group of the file has a panel to be shown in.
    return skupina.Konektor >= 1 && skupina.Konektor <= PosledneKonektor ? skupina.Konektor : 0;
}

}  // namespace

// ---- A connector's devices --------------------------------------------------

TZoznamSkupiny::TZoznamSkupiny(TModelEditora& model, int konektor, QWidget* rodic)
    : QListWidget(rodic), model_(model), konektor_(konektor)
{
    // The list height below is kept between three and four touch-sized rows, so that six panels
    // fit a scrolled page; longer lists scroll by themselves.
    setObjectName(QStringLiteral("zariadenia%1").arg(konektor));
    setAccessibleName(konektor > 0 ? tr("Devices of connector %1").arg(konektor) : tr("Devices of no connector"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setMinimumHeight(3 * VyskaNaDotyk + 2 * frameWidth());
    setMaximumHeight(4 * VyskaNaDotyk + 2 * frameWidth());
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* polozka) {
        // Obnov fills the list itself, and setting an item's flags or size hint also raises
        // itemChanged. Without this check each refilled row would be sent to the model as a
        // rename.
        if (obnovuje_)
            return;
        // The row in the list is the device's place within the connector, which is how the model
        // addresses it; this holds only while the list mirrors ZariadeniaKonektora.
        if (const auto chyba = model_.PremenujVSkupine(konektor_, row(polozka), polozka->text()))
            emit Odmietnute(TextChyby(*chyba));
        // Obnov is put off to the event loop because it may clear the list, and that would delete
        // the very item whose change is still being signalled.
        model_.UkonciPisanie();
        // Back to the model's name, when it was refused.
        QTimer::singleShot(0, this, &TZoznamSkupiny::Obnov);
    });
}

// Makes the list equal to the model's names for this connector, rebuilding it only when they
// differ.
void TZoznamSkupiny::Obnov()
{
    const QStringList mena = model_.ZariadeniaKonektora(konektor_);
    QStringList teraz;
    for (int i = 0; i < count(); ++i)
        teraz << item(i)->text();
    // Leaving an equal list alone keeps its selection, an open editor and the colours set by the
    // check. A rebuild makes new items without colours, which wait for the next NastavKontrolu of
    // the panel.
    if (teraz == mena)
        return;
    obnovuje_ = true;
    // Read before clear(), which loses the current row.
    const int riadok = currentRow();
    clear();
    for (const QString& meno : mena) {
        auto* polozka = new QListWidgetItem(meno, this);
        polozka->setFlags(polozka->flags() | Qt::ItemIsEditable | Qt::ItemIsDragEnabled);
        polozka->setSizeHint(QSize(0, VyskaNaDotyk));
    }
    // The cursor stays at its place, or goes to the new last row: with row 4 current and four
    // devices left, clamp(4, 0, 3) gives 3. A list with no current row gets none.
    if (count() > 0 && riadok >= 0)
        setCurrentRow(std::clamp(riadok, 0, count() - 1));
    obnovuje_ = false;
}

// Moves the current device to connector `na`. Callers may pass neighbours without checking them: 0
// from connector 1, or the number past the last connector, ends here without an undo step.
// Connector 0 can be left this way but never entered.
void TZoznamSkupiny::Presun(int na)
{
    const int riadok = currentRow();
    if (riadok < 0 || na < 1 || na > PosledneKonektor || na == konektor_)
        return;
    if (const auto chyba = model_.PresunDoSkupiny(konektor_, riadok, na))
        emit Odmietnute(TextChyby(*chyba));
}

// Nothing reaches the model until the dialog has returned names; a closed dialog or an empty
// result leaves the group as it was. The names go in through one call, not one by one.
void TZoznamSkupiny::VlozZoSchranky()
{
    const QString text = QApplication::clipboard()->text();
    if (text.trimmed().isEmpty()) {
        emit Odmietnute(tr("There is no text in the clipboard: copy the devices' names, one a line."));
        return;
    }
    const std::optional<QStringList> mena = TDialogVlozenia::SpytajMena(this, text);
    if (!mena || mena->isEmpty())
        return;
    if (const auto chyba = model_.PridajDoSkupiny(konektor_, *mena))
        emit Odmietnute(TextChyby(*chyba));
}

void TZoznamSkupiny::keyPressEvent(QKeyEvent* udalost)
{
    const int k = udalost->key();
    const auto m = udalost->modifiers();
    // While a name is being edited, Delete, paste and the moving keys belong to the text, so they
    // are left to the base class.
    if (state() != QAbstractItemView::EditingState) {
        if (udalost->matches(QKeySequence::Paste) || (k == Qt::Key_V && m == (Qt::ControlModifier | Qt::ShiftModifier))) {
            VlozZoSchranky();
            return;
        }
        // With no current row Delete falls through to the base class, as there is no row to give
        // the model.
        if (k == Qt::Key_Delete && currentRow() >= 0) {
            model_.OdstranZoSkupiny(konektor_, currentRow());
            return;
        }
        std::optional<int> na;
        // The modifiers must match exactly, so Ctrl+Shift+3 is not a move. Ctrl+3 gives 3, the
        // distance of the key from Key_0; Alt+Right on connector 2 also gives 3.
        if (m == Qt::ControlModifier && k >= Qt::Key_1 && k <= Qt::Key_0 + PosledneKonektor)
            na = k - Qt::Key_0;
        else if (m == Qt::AltModifier && (k == Qt::Key_Left || k == Qt::Key_Right))
            na = konektor_ + (k == Qt::Key_Left ? -1 : 1);
        if (na) {
            // Presun returns nothing, so the undo stack's index tells whether a step was made.
            // Only then is the signal sent, and the focus follows the device; after a refused move
            // it stays here.
            const int pred = model_.Zasobnik().index();
            Presun(*na);
            if (model_.Zasobnik().index() != pred)
                emit PresunuteKlavesmi(*na);
            // The key is used up even when nothing moved, so that the base class does not take
            // Alt+arrow or Ctrl+digit for its own navigation.
            return;
        }
    }
    QListWidget::keyPressEvent(udalost);
}

// The view lets in drags holding one of these formats. Plain text is among them so that names can
// be dragged in from another program.
QStringList TZoznamSkupiny::mimeTypes() const
{
    return {MimeZariadenia, QStringLiteral("text/plain")};
}

QMimeData* TZoznamSkupiny::mimeData(const QList<QListWidgetItem*>& polozky) const
{
    // With single selection there is at most one item, so taking the front one loses nothing.
    if (polozky.isEmpty())
        return nullptr;
    auto* udaje = new QMimeData;
    // For the first device of connector 2 this is "2 0". dropMimeData of the receiving list splits
    // it again and has the model do the move.
    udaje->setData(MimeZariadenia, QStringLiteral("%1 %2").arg(konektor_).arg(row(polozky.front())).toUtf8());
    udaje->setText(polozky.front()->text());
    return udaje;
}

Qt::DropActions TZoznamSkupiny::supportedDropActions() const
{
    // Moving is for devices between the lists; copying is there for text from programs that offer
    // it only as a copy.
    return Qt::MoveAction | Qt::CopyAction;
}

// The model moves the device; the lists show it from the model, so the
// view never removes a row by itself.
void TZoznamSkupiny::dropEvent(QDropEvent* udalost)
{
    // Within one connector the order does not matter to the game.
    if (udalost->source() == this) {
        // Ignored, the drop counts as not done, so the dragged row is left in place.
        udalost->ignore();
        return;
    }
    // The base class finds the place and calls dropMimeData below, where the model is changed.
    QListWidget::dropEvent(udalost);
}

// Takes a device of another connector or lines of text. The place in the list is not used. The
// panel of no connector refuses both.
bool TZoznamSkupiny::dropMimeData(int, const QMimeData* udaje, Qt::DropAction)
{
    const QMimeData* mime = udaje;
    if (!mime || konektor_ < 1)
        return false;
    // Looked at before the text, because a dragged device carries both formats; read as text it
    // would be added here and also stay in its old connector.
    if (mime->hasFormat(MimeZariadenia)) {
        const QStringList casti = QString::fromUtf8(mime->data(MimeZariadenia)).split(u' ');
        if (casti.size() != 2)
            return false;
        const int z = casti[0].toInt();
        const int riadok = casti[1].toInt();
        // The same connector again, by number this time; dropEvent compares the widgets.
        if (z == konektor_)
            return false;
        const auto chyba = model_.PresunDoSkupiny(z, riadok, konektor_);
        if (chyba)
            emit Odmietnute(TextChyby(*chyba));
        // False even when the move succeeded: with true the drop would be accepted as a move, and
        // the source view would then remove the selected row itself, on top of what the model did.
        return false;
    }
    // Lines of text dropped from elsewhere: one device each, cleaned as
    // pasted lines are (a drop is its own preview: the teacher sees them land).
    QStringList mena;
    for (const TVlozeneZariadenie& z : PrecitajVlozenyText(mime->text(), TStlpce::Nazov).Zariadenia)
        mena << z.Nazov;
    // Blank text gives no devices, and the model is not asked to add an empty list.
    if (mena.isEmpty())
        return false;
    if (const auto chyba = model_.PridajDoSkupiny(konektor_, mena))
        emit Odmietnute(TextChyby(*chyba));
    return false;
}

// ---- One connector ----------------------------------------------------------

TPanelKonektora::TPanelKonektora(TModelEditora& model, int konektor, QWidget* rodic)
    : QGroupBox(konektor > 0 ? tr("Connector %1").arg(konektor) : tr("Devices of no connector"), rodic),
      model_(model), konektor_(konektor)
{
    // Findable by number: "konektor0" is the panel of no connector, "konektor1" the first real
    // one.
    setObjectName(QStringLiteral("konektor%1").arg(konektor));
    auto* rozlozenie = new QVBoxLayout(this);
    // Panel 0 has no name, looks or field for a new device. Those pointers stay null there, and
    // the methods below test meno_ and nove_ before using them.
    if (konektor_ > 0) {
        auto* polia = new QGridLayout;
        meno_ = new QLineEdit(this);
        meno_->setObjectName(QStringLiteral("meno"));
        meno_->setAccessibleName(tr("Name of connector %1").arg(konektor_));
        meno_->setPlaceholderText(tr("e.g. USB"));
        meno_->setMinimumHeight(VyskaNaDotyk);
        auto* menoText = new QLabel(tr("&Name:"), this);
        menoText->setBuddy(meno_);
        popis_ = new QLineEdit(this);
        popis_->setObjectName(QStringLiteral("popis"));
        popis_->setAccessibleName(tr("What connector %1 looks like").arg(konektor_));
        popis_->setAccessibleDescription(tr("Read to a pupil who cannot see the picture; without its name"));
        popis_->setPlaceholderText(tr("e.g. two narrow slots, blue inside"));
        popis_->setMinimumHeight(VyskaNaDotyk);
        auto* popisText = new QLabel(tr("&Looks:"), this);
        popisText->setBuddy(popis_);
        nalezMena_ = NovyNalez(this);
        nalezPopisu_ = NovyNalez(this);
        polia->addWidget(menoText, 0, 0);
        polia->addWidget(meno_, 0, 1);
        polia->addWidget(nalezMena_, 1, 1);
        polia->addWidget(popisText, 2, 0);
        polia->addWidget(popis_, 2, 1);
        polia->addWidget(nalezPopisu_, 3, 1);
        rozlozenie->addLayout(polia);

        // textEdited comes only from the user's typing, not from setText, so Obnov can write the
        // model's name into the field without starting another edit. Each keystroke goes to the
        // model at once.
        connect(meno_, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (const auto chyba = model_.PremenujKonektor(konektor_, text))
                emit Odmietnute(TextChyby(*chyba));
        });
        // Tells the model that this run of typing is over, on Enter or when the field loses focus.
        connect(meno_, &QLineEdit::editingFinished, &model_, &TModelEditora::UkonciPisanie);
        connect(popis_, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (const auto chyba = model_.NastavPopisKonektora(konektor_, text))
                emit Odmietnute(TextChyby(*chyba));
        });
        connect(popis_, &QLineEdit::editingFinished, &model_, &TModelEditora::UkonciPisanie);
    }

    zoznam_ = new TZoznamSkupiny(model_, konektor_, this);
    nalezSkupiny_ = NovyNalez(this);
    rozlozenie->addWidget(zoznam_);
    rozlozenie->addWidget(nalezSkupiny_);

    if (konektor_ > 0) {
        nove_ = new QComboBox(this);
        nove_->setObjectName(QStringLiteral("nove"));
        nove_->setEditable(true);
        // Enter must not put the typed text among the choices; they mirror game 1's names and are
        // filled by NaplnVolby alone.
        nove_->setInsertPolicy(QComboBox::NoInsert);
        nove_->setMinimumHeight(VyskaNaDotyk);
        nove_->setAccessibleName(tr("New device for connector %1").arg(konektor_));
        nove_->setAccessibleDescription(tr("Type a name or choose a device of game 1"));
        nove_->lineEdit()->setPlaceholderText(tr("New device…"));
        pridat_ = NoveTlacidlo(tr("Add"), QStringLiteral("list-add"), this);
        pridat_->setObjectName(QStringLiteral("pridat"));
        pridat_->setAccessibleName(tr("Add a device to connector %1").arg(konektor_));
        auto* pridanie = new QHBoxLayout;
        pridanie->addWidget(nove_, 1);
        pridanie->addWidget(pridat_);
        rozlozenie->addLayout(pridanie);
        connect(pridat_, &QPushButton::clicked, this, &TPanelKonektora::Pridaj);
        // Enter in the field does the same as the button.
        connect(nove_->lineEdit(), &QLineEdit::returnPressed, this, &TPanelKonektora::Pridaj);
    }

    odstranit_ = NoveTlacidlo(tr("Remove"), QStringLiteral("list-remove"), this);
    odstranit_->setObjectName(QStringLiteral("odstranit"));
    odstranit_->setAccessibleName(konektor_ > 0 ? tr("Remove the device from connector %1").arg(konektor_)
                                                : tr("Remove the device of no connector"));
    odstranit_->setToolTip(tr("Delete"));
    // Both neighbours are worked out even where there is none; the buttons for them are made all
    // the same and hidden below, so vlavo_ and vpravo_ are never null.
    const int vlavoNa = konektor_ - 1;
    const int vpravoNa = konektor_ + 1;
    vlavo_ = NoveTlacidlo(QStringLiteral("◀ %1").arg(vlavoNa), QStringLiteral("go-previous"), this);
    vlavo_->setObjectName(QStringLiteral("vlavo"));
    vlavo_->setAccessibleName(tr("Move the device to connector %1").arg(vlavoNa));
    vlavo_->setToolTip(tr("Move the device to connector %1 (Alt+Left, or Ctrl+%1)").arg(vlavoNa));
    // Connector 1 has no button to the left, as a device cannot be moved to 0. Panel 0 has only
    // the right one, leading to connector 1.
    vlavo_->setVisible(vlavoNa >= 1);
    vpravo_ = NoveTlacidlo(QStringLiteral("%1 ▶").arg(vpravoNa), QStringLiteral("go-next"), this);
    vpravo_->setObjectName(QStringLiteral("vpravo"));
    vpravo_->setAccessibleName(tr("Move the device to connector %1").arg(vpravoNa));
    vpravo_->setToolTip(tr("Move the device to connector %1 (Alt+Right, or Ctrl+%1)").arg(vpravoNa));
    // Hidden on the last connector, whose right neighbour would be one past the end.
    vpravo_->setVisible(vpravoNa <= PosledneKonektor);
    // The arrow is already in the button's text, beside the target's number.
    for (QPushButton* t : {vlavo_, vpravo_})
        t->setIcon({});
    auto* tlacidla = new QHBoxLayout;
    tlacidla->addWidget(odstranit_);
    tlacidla->addStretch();
    tlacidla->addWidget(vlavo_);
    tlacidla->addWidget(vpravo_);
    rozlozenie->addLayout(tlacidla);

    connect(odstranit_, &QPushButton::clicked, this, &TPanelKonektora::Odstran);
    connect(vlavo_, &QPushButton::clicked, this, [this, vlavoNa] { zoznam_->Presun(vlavoNa); });
    connect(vpravo_, &QPushButton::clicked, this, [this, vpravoNa] { zoznam_->Presun(vpravoNa); });
    // Refusals climb from the list through the panel to the page, which sends them on as Sprava.
    connect(zoznam_, &TZoznamSkupiny::Odmietnute, this, &TPanelKonektora::Odmietnute);
    NaplnVolby();
    Obnov();
}

// Fills the choices for a new device, keeping what is being typed. Called on every refresh, so it
// does nothing when the names are the same.
void TPanelKonektora::NaplnVolby()
{
    if (!nove_)
        return;
    // Game 1's devices, each name once, so one spelling serves both games.
    std::set<QString> mena;
    for (int r = 0; r < model_.PocetZariadeni(); ++r) {
        const QString meno = model_.MenoZariadenia(r).trimmed();
        if (!meno.isEmpty())
            mena.insert(meno);
    }
    // The set is ordered, so the choices come sorted, and the comparison below is not upset by
    // devices that merely changed places in game 1.
    QStringList volby(mena.begin(), mena.end());
    QStringList teraz;
    for (int i = 0; i < nove_->count(); ++i)
        teraz << nove_->itemText(i);
    if (teraz == volby)
        return;
    // clear() empties the edit field too, and filling an empty box can select its first entry.
    // Hence the text is saved, the selection dropped, and the text put back last.
    const QString text = nove_->currentText();
    nove_->clear();
    nove_->addItems(volby);
    nove_->setCurrentIndex(-1);
    nove_->setEditText(text);
}

// Brings the panel in line with the model: fields, list, what may be edited, choices.
void TPanelKonektora::Obnov()
{
    if (meno_) {
        const QString meno = model_.MenoKonektora(konektor_);
        // Set only when different: setText moves the cursor to the end, which would disturb
        // someone typing in the middle of the name.
        if (meno_->text() != meno)
            meno_->setText(meno);
        const QString popis = model_.PopisKonektora(konektor_);
        if (popis_->text() != popis)
            popis_->setText(popis);
        // The name, the looks and the devices each depend on a different file, so one that cannot
        // be edited disables its own fields and leaves the others usable.
        const bool upravitelny = model_.JeOtvoreny() && !model_.ChybaUpravy(ESubor::Konektory);
        meno_->setEnabled(upravitelny);
        popis_->setEnabled(model_.JeOtvoreny() && !model_.ChybaUpravy(ESubor::Popisy));
    }
    zoznam_->Obnov();
    const bool skupiny = model_.JeOtvoreny() && !model_.ChybaUpravy(ESubor::Zariadenia);
    // nove_ and pridat_ are null in panel 0.
    for (QWidget* w : std::initializer_list<QWidget*>{zoznam_, odstranit_, vlavo_, vpravo_, nove_, pridat_})
        if (w)
            w->setEnabled(skupiny);
    NaplnVolby();
}

void TPanelKonektora::Pridaj()
{
    const QString meno = nove_->currentText().trimmed();
    if (meno.isEmpty()) {
        emit Odmietnute(tr("Type the device's name, or choose a device of game 1, then add it."));
        return;
    }
    // On refusal the typed name stays in the field to be corrected; it is cleared only after the
    // device was added.
    if (const auto chyba = model_.PridajDoSkupiny(konektor_, {meno})) {
        emit Odmietnute(TextChyby(*chyba));
        return;
    }
    nove_->setCurrentIndex(-1);
    nove_->setEditText({});
    // Selects the new device as the last row. This counts on the model's signal having refreshed
    // the list before PridajDoSkupiny returned.
    zoznam_->setCurrentRow(zoznam_->count() - 1);
}

// With no current row there is nothing to remove, and -1 must not reach the model as a place.
void TPanelKonektora::Odstran()
{
    if (zoznam_->currentRow() >= 0)
        model_.OdstranZoSkupiny(konektor_, zoznam_->currentRow());
}

// Shows what the check found about this connector: beside the name, beside the looks, on the
// devices' rows and together under the list. A null check clears them all.
void TPanelKonektora::NastavKontrolu(const TKontrolaEditora* kontrola)
{
    if (meno_) {
        // Findings about names count connectors from 0, those about looks from 1: for connector 3
        // the name is asked for under 2 and the looks under 3. ChodNa converts the same way.
        UkazNalezy(*nalezMena_, kontrola ? kontrola->Pri(ECoho::Konektor, konektor_ - 1)
                                         : std::vector<const TNalezEditora*>{});
        UkazNalezy(*nalezPopisu_, kontrola ? kontrola->Pri(ECoho::PopisKonektora, konektor_)
                                           : std::vector<const TNalezEditora*>{});
    }
    std::vector<const TNalezEditora*> vsetky;
    QStringList texty;
    if (kontrola) {
        // Group findings carry the group's index in the loaded file, not its connector number.
        // Several groups may fall to one panel, above all to panel 0, so all of them are gone
        // through.
        const auto& skupiny = model_.Obsah().Skupiny.Nacitane.Skupiny;
        for (std::size_t s = 0; s < skupiny.size(); ++s)
            if (KonektorSkupiny(skupiny[s]) == konektor_)
                for (const TNalezEditora* n : kontrola->Pri(ECoho::SkupinaHry2, static_cast<int>(s))) {
                    vsetky.push_back(n);
                    texty << n->Text;
                }
    }
    // Device findings carry an index across the whole file. Row r of the list is the device
    // indexy[r]: with indexy {4, 7}, row 1 shows the findings of device 7.
    const std::vector<std::size_t> indexy = model_.IndexyZariadeniKonektora(konektor_);
    // Bounded by both lengths, as the list may not have caught up with the model yet.
    for (int r = 0; r < zoznam_->count() && r < static_cast<int>(indexy.size()); ++r) {
        QListWidgetItem* polozka = zoznam_->item(r);
        const auto nalezy = kontrola ? kontrola->Pri(ECoho::ZariadenieHry2, static_cast<int>(indexy[static_cast<std::size_t>(r)]))
                                     : std::vector<const TNalezEditora*>{};
        QStringList pri;
        for (const TNalezEditora* n : nalezy) {
            pri << n->Text;
            vsetky.push_back(n);
            // Under the list the device's name is needed to tell the findings apart; the tooltip
            // belongs to one row and goes without it.
            texty << QStringLiteral("%1: %2").arg(polozka->text(), n->Text);
        }
        // Items outlive a check when the names stay the same, so marks of an earlier finding have
        // to be taken off.
        if (nalezy.empty()) {
            polozka->setData(Qt::BackgroundRole, {});
            polozka->setIcon({});
            polozka->setToolTip({});
            polozka->setData(Qt::AccessibleDescriptionRole, {});
        } else {
            const TZavaznost z = NajhorsiNalez(nalezy);
            polozka->setBackground(FarbaNalezu(z));
            polozka->setForeground(QColor(Qt::black));
            polozka->setIcon(IkonaNalezu(z));
            polozka->setToolTip(pri.join(u'\n'));
            polozka->setData(Qt::AccessibleDescriptionRole, pri.join(u' '));
        }
    }
    // Group findings come first, then the devices' in row order; the label takes the colour of the
    // worst of them all.
    UkazNalezy(*nalezSkupiny_, vsetky, texty);
}

// ---- The page ---------------------------------------------------------------

TStrankaHry2::TStrankaHry2(TModelEditora& model, QWidget* rodic) : QWidget(rodic), model_(model)
{
    setObjectName(QStringLiteral("strankaHry2"));

    auto* obrazok = new QGroupBox(tr("Computer's picture"), this);
    plocha_ = new TPlochaZnaciek(model_, obrazok);
    importFotky_ = NoveTlacidlo(tr("Import a photo…"), QStringLiteral("insert-image"), obrazok);
    importFotky_->setObjectName(QStringLiteral("importFotky"));
    importFotky_->setAccessibleName(tr("Import a photo of the computer's back…"));
    importHotoveho_ = NoveTlacidlo(tr("Ready picture…"), QStringLiteral("document-open"), obrazok);
    importHotoveho_->setObjectName(QStringLiteral("importHotoveho"));
    importHotoveho_->setAccessibleName(tr("Import a ready picture with its markers, as it is…"));
    auto* navod = new QLabel(
        tr("Click the photo where connector 1 is, then 2 … up to 6. Drag a marker to move it, or choose it "
           "with the keys 1 to 6 and move it with the arrows. No file keeps where the markers are: after the "
           "folder is opened again, place them anew on the clean photo kept with it."),
        obrazok);
    navod->setObjectName(QStringLiteral("navod"));
    navod->setWordWrap(true);
    // Keeps the long wrapped text from stretching the picture's column. For a picture 1000 wide
    // the limit would be 1000 * 3 / 5 + 40 = 640.
    navod->setMaximumWidth(RozmerObrazka(EObrazok::Pc).width() * 3 / 5 + 40);
    nalezObrazka_ = NovyNalez(obrazok);
    auto* tlacidla = new QHBoxLayout;
    tlacidla->addWidget(importFotky_);
    tlacidla->addWidget(importHotoveho_);
    auto* vlavo = new QVBoxLayout(obrazok);
    vlavo->addWidget(plocha_, 1);
    vlavo->addLayout(tlacidla);
    vlavo->addWidget(navod);
    vlavo->addWidget(nalezObrazka_);

    // Made without a parent; the scroll area takes ownership in setWidget below.
    auto* konektory = new QWidget;
    auto* mriezka = new QGridLayout(konektory);
    for (int k = 0; k <= PosledneKonektor; ++k) {
        auto* panel = new TPanelKonektora(model_, k, konektory);
        // The place in panely_ is the connector's number, which Panel(k) and the loops over the
        // panels depend on.
        panely_[static_cast<std::size_t>(k)] = panel;
        connect(panel, &TPanelKonektora::Odmietnute, this, &TStrankaHry2::Sprava);
        // Two columns for the connectors: 1 goes to row 0, column 0; 4 to row 1, column 1; 6 to
        // row 2, column 1. Row 3 is left for panel 0, across both.
        if (k == 0)
            mriezka->addWidget(panel, 3, 0, 1, 2);
        else
            mriezka->addWidget(panel, (k - 1) / 2, (k - 1) % 2);
        // The device moved by keys keeps the focus, in its new list.
        connect(&panel->Zoznam(), &TZoznamSkupiny::PresunuteKlavesmi, this, [this](int na) {
            TZoznamSkupiny& zoznam = Panel(na).Zoznam();
            // The moved device is taken to be the last in its new list, which must already be
            // refreshed when this signal comes.
            zoznam.setCurrentRow(zoznam.count() - 1);
            // Looked up by name when the signal comes, because the scroll area is created only
            // after this loop.
            if (auto* posuvnik = findChild<QScrollArea*>(QStringLiteral("konektory")))
                posuvnik->ensureWidgetVisible(&zoznam);
            zoznam.setFocus(Qt::OtherFocusReason);
        });
    }
    surove_ = new TPanelSurovych(model_, {ESubor::Konektory, ESubor::Zariadenia}, konektory);
    connect(surove_, &TPanelSurovych::Odmietnute, this, &TStrankaHry2::Sprava);
    mriezka->addWidget(surove_, 4, 0, 1, 2);
    // The empty row below takes the spare height, so the panels stay together at the top.
    mriezka->setRowStretch(5, 1);
    auto* posuvnik = new QScrollArea(this);
    posuvnik->setObjectName(QStringLiteral("konektory"));
    posuvnik->setAccessibleName(tr("Connectors"));
    posuvnik->setWidget(konektory);
    posuvnik->setWidgetResizable(true);
    posuvnik->setFrameShape(QFrame::NoFrame);

    nalezSuborov_ = NovyNalez(this);
    auto* vpravo = new QVBoxLayout;
    vpravo->addWidget(nalezSuborov_);
    vpravo->addWidget(posuvnik, 1);
    auto* rozlozenie = new QHBoxLayout(this);
    rozlozenie->addWidget(obrazok);
    rozlozenie->addLayout(vpravo, 1);

    // No file chosen, no import.
    connect(importFotky_, &QPushButton::clicked, this, [this] {
        if (const std::optional<QString> subor = ZvolSuborObrazka(this))
            ImportujFotku(*subor);
    });
    connect(importHotoveho_, &QPushButton::clicked, this, [this] {
        if (const std::optional<QString> subor = ZvolSuborObrazka(this))
            ImportujHotovy(*subor);
    });
    connect(plocha_, &TPlochaZnaciek::Sprava, this, &TStrankaHry2::Sprava);
    for (auto signal : {&TModelEditora::HraDvaZmenena, &TModelEditora::PopisyZmenene, &TModelEditora::ZariadeniaZmenene,
                        &TModelEditora::DruhyZmenene})
        connect(&model_, signal, this, &TStrankaHry2::Obnov);
    // Game 1's devices matter here as well: their names are the choices in every connector's box.
    connect(&model_, &TModelEditora::ZariadenieVlozene, this, &TStrankaHry2::Obnov);
    connect(&model_, &TModelEditora::ZariadenieOdstranene, this, &TStrankaHry2::Obnov);
    connect(&model_, &TModelEditora::ZariadenieZmenene, this, &TStrankaHry2::Obnov);
    connect(&model_, &TModelEditora::PriecinokZmeneny, this, &TStrankaHry2::Obnov);
    // The page is not visible yet, so this only marks it as out of date; showEvent does the real
    // refresh the first time.
    Obnov();
}

// Refreshes the whole page from the model, whatever changed; the panels themselves skip what is
// already equal.
void TStrankaHry2::Obnov()
{
    // Hidden, it catches up when shown: a name typed on game 1's page
    // changes the choices of every connector, keystroke by keystroke.
    if (!isVisible()) {
        zastarana_ = true;
        return;
    }
    zastarana_ = false;
    for (TPanelKonektora* panel : panely_)
        panel->Obnov();
    // Panel 0 appears only while some device has no connector. Its list must be refreshed first,
    // or the count would be the old one.
    panely_[0]->setVisible(panely_[0]->Zoznam().count() > 0);
    const bool otvoreny = model_.JeOtvoreny();
    importFotky_->setEnabled(otvoreny);
    importHotoveho_->setEnabled(otvoreny);
}

// Catches up on changes made while the page was hidden. The widget already counts as visible here,
// so Obnov goes through.
void TStrankaHry2::showEvent(QShowEvent* udalost)
{
    QWidget::showEvent(udalost);
    if (zastarana_) {
        Obnov();
        // Rebuilt rows have no colours, and a check that came while the page was out of date was
        // only stored, so the stored one is shown now.
        NastavKontrolu(kontrola_);
    }
}

void TStrankaHry2::PridajDoSkupiny(int konektor, const QStringList& mena)
{
    if (const auto chyba = model_.PridajDoSkupiny(konektor, mena))
        emit Sprava(TextChyby(*chyba));
}

// Reads the photo, has it cropped to the shape of the computer's picture and gives it to the
// model. A failed reading ends with a message, and without a cropped image the model stays
// untouched.
void TStrankaHry2::ImportujFotku(const QString& subor)
{
    const TNacitanaFotka fotka = NacitajFotku(subor);
    if (fotka.Chyba || !fotka.Fotka) {
        emit Sprava(fotka.Chyba ? fotka.Chyba->Text() : tr("The picture could not be read."));
        return;
    }
    if (const std::optional<QImage> obrazok = OrezObrazok(this, *fotka.Fotka, TvarObrazka(EObrazok::Pc))) {
        model_.NastavFotkuPc(*obrazok);
        // Marker 1 is selected and the surface focused, so the first click or the arrows work on
        // connector 1 straight away.
        plocha_->Vyber(1);
        plocha_->setFocus(Qt::OtherFocusReason);
        emit Sprava(tr("Now click the photo where connector 1 is."));
    }
}

// Takes a picture that already has its markers: no cropping and no marker to place, unlike
// ImportujFotku.
void TStrankaHry2::ImportujHotovy(const QString& subor)
{
    QImageReader citac(subor);
    // Turns the picture as its orientation data say; read() would otherwise return it as stored.
    citac.setAutoTransform(true);
    // The size can be had from the file's header, so a picture too large is refused before its
    // pixels are decoded. A side of 4000 passes, 4001 does not; both sides have the same limit, so
    // a quarter turn makes no difference.
    const QSize rozmer = citac.size();
    if (rozmer.width() > NajvacsiaStranaHotoveho || rozmer.height() > NajvacsiaStranaHotoveho) {
        emit Sprava(tr("The picture is too large (%1 × %2 pixels); the computer's picture is %3 × %4.")
                        .arg(rozmer.width())
                        .arg(rozmer.height())
                        .arg(RozmerObrazka(EObrazok::Pc).width())
                        .arg(RozmerObrazka(EObrazok::Pc).height()));
        return;
    }
    const QImage obrazok = citac.read();
    if (obrazok.isNull()) {
        emit Sprava(tr("The picture could not be read."));
        return;
    }
    model_.NastavHotovyPc(obrazok);
}

// Spreads the findings over the page: connectors to their panels, the picture's under the picture,
// whole files' above the connectors. Null clears them.
void TStrankaHry2::NastavKontrolu(std::shared_ptr<const TKontrolaEditora> kontrola)
{
    // Kept even when the page is out of date, as showEvent needs it. The shared pointer also keeps
    // the findings alive while the labels are filled through plain pointers into it.
    kontrola_ = std::move(kontrola);
    if (zastarana_)
        return;
    for (TPanelKonektora* panel : panely_)
        panel->NastavKontrolu(kontrola_.get());
    // These two lists are chosen by place from all findings; the panels ask for theirs by
    // connector, group or device.
    std::vector<const TNalezEditora*> obrazok;
    std::vector<const TNalezEditora*> subory;
    if (kontrola_)
        for (const TNalezEditora& n : kontrola_->Nalezy) {
            if (n.Miesto.Co == ECoho::Obrazok && (n.Miesto.Obrazok == EObrazok::Pc || n.Miesto.Obrazok == EObrazok::PcFoto))
                obrazok.push_back(&n);
            else if (n.Miesto.Co == ECoho::Subor &&
                     (n.Miesto.Subor == ESubor::Konektory || n.Miesto.Subor == ESubor::Zariadenia))
                subory.push_back(&n);
        }
    UkazNalezy(*nalezObrazka_, obrazok);
    // A whole file's: which one, in the words of the list of findings.
    QStringList texty;
    for (const TNalezEditora* n : subory)
        texty << QStringLiteral("%1: %2").arg(TZoznamNalezov::Miesto(model_, n->Miesto), n->Text);
    UkazNalezy(*nalezSuborov_, subory, texty);
}

// Tells whether a finding belongs to this page. For pictures and files the answer depends on which
// one it is, and it matches what NastavKontrolu shows here.
bool TStrankaHry2::JeNaStranke(const TMiestoNalezu& miesto)
{
    switch (miesto.Co) {
    case ECoho::Konektor:
    case ECoho::SkupinaHry2:
    case ECoho::ZariadenieHry2:
    case ECoho::PopisKonektora:
        return true;
    case ECoho::Obrazok:
        return miesto.Obrazok == EObrazok::Pc || miesto.Obrazok == EObrazok::PcFoto;
    case ECoho::Subor:
    case ECoho::SurovyRiadok:
        // The same two files that surove_ was given, so an unreadable line accepted here can be
        // found in that panel.
        return miesto.Subor == ESubor::Konektory || miesto.Subor == ESubor::Zariadenia;
    default:
        return false;
    }
}

// Brings the place of a finding into view and gives it the focus. The numbers in `miesto` mean
// something different for each kind, so each case converts its own.
void TStrankaHry2::ChodNa(const TMiestoNalezu& miesto)
{
    auto* posuvnik = findChild<QScrollArea*>(QStringLiteral("konektory"));
    // The picture lies outside the scroll area, so scrolling is only for widgets inside it; the
    // focus is set for both.
    const auto ukaz = [posuvnik](QWidget& w) {
        if (posuvnik && posuvnik->widget()->isAncestorOf(&w))
            posuvnik->ensureWidgetVisible(&w);
        w.setFocus(Qt::OtherFocusReason);
    };
    // Keeps the number off panel 0, which has no name or looks field, and within the panels: 7
    // becomes 6.
    const auto naKonektor = [](int k) { return std::clamp(k, 1, PosledneKonektor); };
    switch (miesto.Co) {
    case ECoho::Obrazok:
        ukaz(*plocha_);
        return;
    case ECoho::Konektor:
        // Names count from 0, so Riadok 2 is connector 3; the looks below already carry the
        // connector's number.
        ukaz(Panel(naKonektor(miesto.Riadok + 1)).Meno());
        return;
    case ECoho::PopisKonektora:
        ukaz(Panel(naKonektor(miesto.Riadok)).Popis());
        return;
    case ECoho::SkupinaHry2: {
        const auto& skupiny = model_.Obsah().Skupiny.Nacitane.Skupiny;
        // The finding may be older than the model's content; an index past the groups does
        // nothing.
        if (miesto.Riadok >= 0 && static_cast<std::size_t>(miesto.Riadok) < skupiny.size()) {
            TZoznamSkupiny& zoznam = Panel(KonektorSkupiny(skupiny[static_cast<std::size_t>(miesto.Riadok)])).Zoznam();
            // A row already chosen is kept; the first is taken only when there is none, so that
            // the keys have a device to work on.
            if (zoznam.count() > 0 && zoznam.currentRow() < 0)
                zoznam.setCurrentRow(0);
            ukaz(zoznam);
        }
        return;
    }
    case ECoho::ZariadenieHry2:
        // The index is across the whole file, so each connector, 0 included, is searched for it.
        // Its position among the connector's indexes is the row in that list. A device no longer
        // there leaves the focus where it was.
        for (int k = 0; k <= PosledneKonektor; ++k) {
            const std::vector<std::size_t> indexy = model_.IndexyZariadeniKonektora(k);
            const auto it = std::find(indexy.begin(), indexy.end(), static_cast<std::size_t>(miesto.Riadok));
            if (it != indexy.end()) {
                TZoznamSkupiny& zoznam = Panel(k).Zoznam();
                zoznam.setCurrentRow(static_cast<int>(it - indexy.begin()));
                ukaz(zoznam);
                return;
            }
        }
        return;
    case ECoho::SurovyRiadok:
        // The panel finds the line itself; what is left here is to scroll to the panel.
        surove_->ChodNa(miesto.Subor, miesto.Riadok);
        if (posuvnik)
            posuvnik->ensureWidgetVisible(surove_);
        return;
    default:
        // A finding about a whole file has no single field, so the focus goes to the first
        // connector's name.
        ukaz(Panel(1).Meno());
        return;
    }
}
