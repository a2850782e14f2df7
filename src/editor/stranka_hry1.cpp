// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stranka_hry1.h"

#include "delegat_karty.h"
#include "delegat_popisu.h"
#include "dialog_vlozenia.h"
#include "model_editora.h"
#include "panel_druhov.h"
#include "panel_surovych.h"
#include "tabulka_zariadeni.h"
#include "text_chyby.h"
#include "tlacidla.h"
#include "vlozenie_obrazka.h"
#include "zoznam_zariadeni.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

// Builds the page for the devices of game 1 and turns buttons, keys, drops and pastes into calls
// on the model. Each command is one QAction shared by its shortcut and its button, and
// AktualizujAkcie decides from the model's state and the current row which of them are enabled.
// Pictures from a file, the clipboard or a drop all meet in PouziFotku, which crops them and
// stores the result. Refusals and results leave the page as text through the Sprava signal, and
// ChodNa leads from a finding to the place where it is mended.
QPushButton* TlacidloAkcie(QAction* akcia, QWidget* rodic)
{
    auto* tlacidlo = new QPushButton(akcia->icon(), akcia->text(), rodic);
    tlacidlo->setMinimumHeight(VyskaNaDotyk);
    tlacidlo->setAutoDefault(false);
    // Copied by hand because changed reports later changes alone, not the state the action has
    // now.
    tlacidlo->setEnabled(akcia->isEnabled());
    tlacidlo->setToolTip(akcia->toolTip());
    QObject::connect(tlacidlo, &QPushButton::clicked, akcia, &QAction::trigger);
    // The button is the connection's context, so the connection ends with it. Text and enabled
    // state are followed; icon and tool tip stay as they were at creation.
    QObject::connect(akcia, &QAction::changed, tlacidlo, [tlacidlo, akcia] {
        tlacidlo->setEnabled(akcia->isEnabled());
        tlacidlo->setText(akcia->text());
    });
    return tlacidlo;
}

namespace {

// With Qt::WidgetShortcut the keys work just while rodic itself has the focus. In a cell's editor,
// which is a widget of its own, Delete and Ctrl+V therefore still act on the text being typed.
QAction* NovaAkcia(const QString& text, const QString& ikona, const QKeySequence& klavesy, QWidget* rodic,
                   Qt::ShortcutContext kontext = Qt::WindowShortcut)
{
    auto* akcia = new QAction(IkonaAkcie(ikona), text, rodic);
    akcia->setShortcut(klavesy);
    akcia->setShortcutContext(kontext);
    // The tool tip says the keys too, so the mouse teaches them.
    if (!klavesy.isEmpty())
        akcia->setToolTip(QStringLiteral("%1 (%2)").arg(QString(text).remove(u'&'),
                                                         klavesy.toString(QKeySequence::NativeText)));
    // Being the parent is not enough: the shortcut works once the action has been added to a
    // widget.
    rodic->addAction(akcia);
    return akcia;
}

}  // namespace

// The order matters in places: the header's columns exist only after setModel, the buttons need
// the finished actions, and AktualizujAkcie comes last because it touches the actions, the table
// and the warning label.
TStrankaHry1::TStrankaHry1(TModelEditora& model, QWidget* rodic) : QWidget(rodic), model_(model)
{
    nepouzitelny_ = new QLabel(this);
    nepouzitelny_->setWordWrap(true);
    // Plain text, so characters such as < in an error's message are shown and not read as markup.
    nepouzitelny_->setTextFormat(Qt::PlainText);
    nepouzitelny_->setStyleSheet(QStringLiteral("background: #ffd6d6; color: black; padding: 6px;"));
    nepouzitelny_->hide();

    tabulka_ = new TTabulkaZariadeni(model_, this);
    zoznam_ = new TZoznamZariadeni(this);
    zoznam_->setObjectName(QStringLiteral("zariadenia"));
    zoznam_->setModel(tabulka_);
    // The view does not take ownership of a column's delegate, so each gets zoznam_ as its parent.
    zoznam_->setItemDelegateForColumn(TTabulkaZariadeni::StlpecNazov,
                                      new TDelegatKarty(model_, EKarta::Nazov, zoznam_));
    zoznam_->setItemDelegateForColumn(TTabulkaZariadeni::StlpecDruh, new TDelegatKarty(model_, EKarta::Druh, zoznam_));
    QHeaderView* hlavicka = zoznam_->horizontalHeader();
    hlavicka->setSectionResizeMode(TTabulkaZariadeni::StlpecObrazok, QHeaderView::Fixed);
    hlavicka->resizeSection(TTabulkaZariadeni::StlpecObrazok, 64);
    hlavicka->resizeSection(TTabulkaZariadeni::StlpecNazov, 156);
    hlavicka->resizeSection(TTabulkaZariadeni::StlpecDruh, 156);
    hlavicka->setStretchLastSection(true);
    // The picture's description beside the picture. It and what the check
    // found share the room the cards leave, so both stay in sight in a
    // narrow window (a laptop, 125 %) rather than the check past its edge.
    zoznam_->setItemDelegateForColumn(TTabulkaZariadeni::StlpecPopis, new TDelegatPopisu(model_, zoznam_));
    // Moves the column on screen only. The logical indexes stay, so StlpecPopis and the others
    // keep their meaning in the model and in the calls below.
    hlavicka->moveSection(hlavicka->visualIndex(TTabulkaZariadeni::StlpecPopis),
                          hlavicka->visualIndex(TTabulkaZariadeni::StlpecObrazok) + 1);
    hlavicka->setSectionResizeMode(TTabulkaZariadeni::StlpecPopis, QHeaderView::Stretch);
    hlavicka->setSectionResizeMode(TTabulkaZariadeni::StlpecKontrola, QHeaderView::Stretch);

    // The actions: the devices' own keys work in the list, the others on the whole window.
    pridat_ = NovaAkcia(tr("Add device"), QStringLiteral("list-add"), QKeySequence(Qt::Key_Insert), this);
    duplikovat_ = NovaAkcia(tr("Duplicate device"), QStringLiteral("edit-copy"), QKeySequence(Qt::CTRL | Qt::Key_D), this);
    odstranit_ = NovaAkcia(tr("Delete device"), QStringLiteral("list-remove"), QKeySequence(Qt::Key_Delete), zoznam_,
                           Qt::WidgetShortcut);
    hore_ = NovaAkcia(tr("Move up"), QStringLiteral("go-up"), QKeySequence(Qt::ALT | Qt::Key_Up), zoznam_,
                      Qt::WidgetShortcut);
    dole_ = NovaAkcia(tr("Move down"), QStringLiteral("go-down"), QKeySequence(Qt::ALT | Qt::Key_Down), zoznam_,
                      Qt::WidgetShortcut);
    importovat_ = NovaAkcia(tr("Import picture…"), QStringLiteral("insert-image"), QKeySequence(Qt::CTRL | Qt::Key_I),
                            this);
    vlozit_ = NovaAkcia(tr("Paste picture"), QStringLiteral("edit-paste"), QKeySequence(Qt::CTRL | Qt::Key_V), zoznam_,
                        Qt::WidgetShortcut);
    pridat_->setObjectName(QStringLiteral("pridatZariadenie"));
    duplikovat_->setObjectName(QStringLiteral("duplikovatZariadenie"));
    odstranit_->setObjectName(QStringLiteral("odstranitZariadenie"));
    hore_->setObjectName(QStringLiteral("posunutHore"));
    dole_->setObjectName(QStringLiteral("posunutDole"));
    importovat_->setObjectName(QStringLiteral("importovatObrazok"));
    vlozit_->setObjectName(QStringLiteral("vlozitObrazok"));
    vlozitViac_ = NovaAkcia(tr("Paste several devices…"), QStringLiteral("edit-paste"),
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), this);
    vlozitViac_->setObjectName(QStringLiteral("vlozitZariadenia"));
    // VlozZariadenia has two overloads; this picks the one without arguments, which reads the
    // clipboard.
    connect(vlozitViac_, &QAction::triggered, this, qOverload<>(&TStrankaHry1::VlozZariadenia));
    connect(pridat_, &QAction::triggered, this, &TStrankaHry1::PridajZariadenie);
    connect(duplikovat_, &QAction::triggered, this, &TStrankaHry1::DuplikujZariadenie);
    connect(odstranit_, &QAction::triggered, this, &TStrankaHry1::OdstranZariadenie);
    connect(hore_, &QAction::triggered, this, [this] { Posun(-1); });
    connect(dole_, &QAction::triggered, this, [this] { Posun(1); });
    connect(importovat_, &QAction::triggered, this, &TStrankaHry1::ImportujObrazok);
    connect(vlozit_, &QAction::triggered, this, &TStrankaHry1::VlozObrazok);

    auto* tlacidla = new QVBoxLayout;
    // Buttons appear in the order Akcie returns, so a new action has to be added there to get one.
    for (QAction* akcia : Akcie()) {
        QPushButton* tlacidlo = TlacidloAkcie(akcia, this);
        tlacidlo->setObjectName(akcia->objectName());
        tlacidla->addWidget(tlacidlo);
        // Gaps after Delete and Move down split the column into three groups: the devices
        // themselves, their order, and what is brought in.
        if (akcia == odstranit_ || akcia == dole_)
            tlacidla->addSpacing(12);
    }
    tlacidla->addStretch();

    druhy_ = new TPanelDruhov(model_, this);
    // Wide enough for the kinds' names and its buttons; the devices get the rest.
    druhy_->setMaximumWidth(240);
    surove_ = new TPanelSurovych(model_, {ESubor::Obrazky, ESubor::Druhy}, this);

    auto* hore = new QHBoxLayout;
    hore->addWidget(zoznam_, 1);
    hore->addLayout(tlacidla);
    hore->addWidget(druhy_);
    auto* rozlozenie = new QVBoxLayout(this);
    rozlozenie->addWidget(nepouzitelny_);
    rozlozenie->addLayout(hore, 1);
    rozlozenie->addWidget(surove_);

    // Signal joined to signal: what the table and the two panels refuse goes out as this page's
    // own message.
    connect(tabulka_, &TTabulkaZariadeni::Odmietnute, this, &TStrankaHry1::Sprava);
    connect(druhy_, &TPanelDruhov::Odmietnute, this, &TStrankaHry1::Sprava);
    connect(surove_, &TPanelSurovych::Odmietnute, this, &TStrankaHry1::Sprava);
    // The selection model was created by setModel above; setting another model later would replace
    // it and leave this connection behind.
    connect(zoznam_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TStrankaHry1::AktualizujAkcie);
    // The current row can keep its number while the row count changes, for instance when a device
    // is added after it, and Move down depends on both.
    connect(tabulka_, &QAbstractItemModel::rowsInserted, this, &TStrankaHry1::AktualizujAkcie);
    connect(tabulka_, &QAbstractItemModel::rowsRemoved, this, &TStrankaHry1::AktualizujAkcie);
    connect(tabulka_, &QAbstractItemModel::rowsMoved, this, &TStrankaHry1::AktualizujAkcie);
    connect(tabulka_, &QAbstractItemModel::modelReset, this, [this] {
        // Another folder: the cursor on its first device, so its buttons work at once.
        if (tabulka_->rowCount() > 0)
            zoznam_->setCurrentIndex(tabulka_->index(0, TTabulkaZariadeni::StlpecNazov));
        AktualizujAkcie();
    });
    connect(zoznam_, &TZoznamZariadeni::ObrazokZvoleny, this, [this](int riadok) {
        // The row is made current first, because ImportujObrazok works on the current row.
        Vyber(riadok);
        ImportujObrazok();
    });
    connect(zoznam_, &TZoznamZariadeni::ObrazokPusteny, this, [this](int riadok, const QMimeData* udaje) {
        // An address alone holds no picture to read, so the user gets an explanation and nothing
        // is changed.
        if (JeLenAdresaObrazka(*udaje)) {
            emit Sprava(TextAdresyObrazka());
            return;
        }
        // The data lives as long as the drop: read now, cropped once the drop is over.
        auto fotka = std::make_shared<TNacitanaFotka>(FotkaZDat(*udaje));
        // A zero timer runs once control is back in the event loop, so the crop dialog does not
        // open inside the drop. With this as context, the call is dropped if the page is gone by
        // then.
        QTimer::singleShot(0, this, [this, riadok, fotka] { PouziFotku(riadok, *fotka); });
    });
    AktualizujAkcie();
}

TStrankaHry1::~TStrankaHry1() = default;

std::vector<QAction*> TStrankaHry1::Akcie() const
{
    return {pridat_, duplikovat_, odstranit_, hore_, dole_, importovat_, vlozit_, vlozitViac_};
}

// -1 stands for no current row. PouziFotku takes it as a request for a new device, while the other
// commands stop at it.
int TStrankaHry1::AktualnyRiadok() const
{
    const QModelIndex index = zoznam_->currentIndex();
    return index.isValid() ? index.row() : -1;
}

void TStrankaHry1::AktualizujAkcie()
{
    const std::optional<EChyba> chyba = model_.ChybaUpravy(ESubor::Obrazky);
    // Two conditions: a folder is open, and its file of devices can be edited.
    const bool upravitelne = model_.JeOtvoreny() && !chyba;
    const int riadok = AktualnyRiadok();
    const int pocet = tabulka_->rowCount();
    pridat_->setEnabled(upravitelne);
    duplikovat_->setEnabled(upravitelne && riadok >= 0);
    odstranit_->setEnabled(upravitelne && riadok >= 0);
    // Of three devices, row 0 can only go down and row 2 only up; with a single device both are
    // disabled.
    hore_->setEnabled(upravitelne && riadok > 0);
    dole_->setEnabled(upravitelne && riadok >= 0 && riadok + 1 < pocet);
    // No row is asked for here, unlike with Delete: a picture without a current row makes a new
    // device.
    importovat_->setEnabled(upravitelne);
    vlozit_->setEnabled(upravitelne);
    vlozitViac_->setEnabled(upravitelne);
    // Tied to the error alone, so with no folder open and no error the actions are disabled
    // without a warning.
    nepouzitelny_->setVisible(chyba.has_value());
    if (chyba)
        nepouzitelny_->setText(tr("The devices cannot be changed here: %1").arg(TextChyby(*chyba)));
}

// The table and the kinds' panel share one result of the check, so their marks cannot come from
// different runs.
void TStrankaHry1::NastavKontrolu(std::shared_ptr<const TKontrolaEditora> kontrola)
{
    tabulka_->NastavKontrolu(kontrola);
    druhy_->NastavKontrolu(kontrola);
    AktualizujAkcie();
}

// Rows out of range are ignored, so callers may pass -1 for an empty list. The current column is
// kept, so moving a device or deleting one does not throw the cursor to another column.
void TStrankaHry1::Vyber(int riadok)
{
    if (riadok < 0 || riadok >= tabulka_->rowCount())
        return;
    const int stlpec = zoznam_->currentIndex().isValid() ? zoznam_->currentIndex().column()
                                                         : int(TTabulkaZariadeni::StlpecNazov);
    const QModelIndex index = tabulka_->index(riadok, stlpec);
    zoznam_->setCurrentIndex(index);
    zoznam_->scrollTo(index);
}

// The meaning of miesto.Riadok depends on miesto.Co: a row of the table, a picture's number, a row
// of the kinds or a raw line, so it must not be used before the switch.
void TStrankaHry1::ChodNa(const TMiestoNalezu& miesto)
{
    switch (miesto.Co) {
    case ECoho::Zariadenie: {
        // A finding may be older than the list, so its row is checked before use.
        if (miesto.Riadok < 0 || miesto.Riadok >= tabulka_->rowCount())
            return;
        if (miesto.Pole == EPole::Popis) {
            zoznam_->UpravPopis(miesto.Riadok);
            return;
        }
        // A field without a column of its own leads to the check's column.
        const int stlpec = miesto.Pole == EPole::Obrazok ? TTabulkaZariadeni::StlpecObrazok
                           : miesto.Pole == EPole::Druh  ? TTabulkaZariadeni::StlpecDruh
                           : miesto.Pole == EPole::Meno  ? TTabulkaZariadeni::StlpecNazov
                                                         : TTabulkaZariadeni::StlpecKontrola;
        const QModelIndex index = tabulka_->index(miesto.Riadok, stlpec);
        zoznam_->setFocus(Qt::OtherFocusReason);
        zoznam_->setCurrentIndex(index);
        zoznam_->scrollTo(index);
        return;
    }
    case ECoho::PopisObrazka:
        // The description of a picture is in the row of its first device;
        // the cursor in it, to be mended at once.
        if (const int riadok = tabulka_->RiadokObrazka(miesto.Riadok); riadok >= 0)
            zoznam_->UpravPopis(riadok);
        else
            zoznam_->setFocus(Qt::OtherFocusReason);
        return;
    case ECoho::Druh:
        druhy_->ChodNa(miesto.Riadok);
        return;
    case ECoho::SurovyRiadok:
        surove_->ChodNa(miesto.Subor, miesto.Riadok);
        return;
    case ECoho::Subor:
        // A finding about a whole file has no row. Kinds go to their panel, descriptions to the
        // first device lacking one, and all else, including descriptions with none lacking, to the
        // list.
        if (miesto.Subor == ESubor::Druhy)
            druhy_->Zoznam().setFocus(Qt::OtherFocusReason);
        else if (const int bezPopisu = tabulka_->RiadokBezPopisu();
                 miesto.Subor == ESubor::Popisy && bezPopisu >= 0)
            // Pictures without a description: the first of them.
            zoznam_->UpravPopis(bezPopisu);
        else
            zoznam_->setFocus(Qt::OtherFocusReason);
        return;
    default:
        return;
    }
}

void TStrankaHry1::PridajZariadenie()
{
    // The place is the current number of devices, so the new one goes to the end; the model
    // answers with its row or with the reason it refused.
    const std::variant<int, EChyba> novy = model_.PridajZariadenie(model_.PocetZariadeni());
    if (const EChyba* chyba = std::get_if<EChyba>(&novy)) {
        emit Sprava(TextChyby(*chyba));
        return;
    }
    // The cursor in its name: the teacher just types.
    zoznam_->UpravMeno(std::get<int>(novy));
}

void TStrankaHry1::DuplikujZariadenie()
{
    const int riadok = AktualnyRiadok();
    if (riadok < 0)
        return;
    const std::variant<int, EChyba> kopia = model_.DuplikujZariadenie(riadok);
    if (const EChyba* chyba = std::get_if<EChyba>(&kopia)) {
        emit Sprava(TextChyby(*chyba));
        return;
    }
    // The copy's name is opened for editing straight away, at the row the model returned and not
    // at the original's.
    zoznam_->UpravMeno(std::get<int>(kopia));
}

void TStrankaHry1::OdstranZariadenie()
{
    const int riadok = AktualnyRiadok();
    if (riadok < 0)
        return;
    // Read before the deletion, after which the row belongs to another device.
    const QString meno = model_.MenoZariadenia(riadok);
    model_.OdstranZariadenie(riadok);
    // The count is taken after the deletion. Deleting row 1 of five leaves the cursor on row 1,
    // the next device; deleting row 4 gives min(4, 3) = 3; deleting the last one left gives -1,
    // which Vyber ignores.
    Vyber(std::min(riadok, tabulka_->rowCount() - 1));
    zoznam_->setFocus(Qt::OtherFocusReason);
    emit Sprava(tr("The device \"%1\" was deleted; Undo (Ctrl+Z) brings it back.").arg(meno));
}

void TStrankaHry1::Posun(int o)
{
    const int riadok = AktualnyRiadok();
    const int na = riadok + o;
    // The current row is tested by itself: without one, -1 + 1 would give 0 and pass as a target.
    if (riadok < 0 || na < 0 || na >= tabulka_->rowCount())
        return;
    model_.PresunZariadenie(riadok, na);
    Vyber(na);
}

void TStrankaHry1::ImportujObrazok()
{
    // A cancelled choice gives no value and nothing happens. The row is asked for after the file
    // has been chosen.
    if (const std::optional<QString> subor = ZvolSuborObrazka(this))
        ImportujZoSuboru(AktualnyRiadok(), *subor);
}

void TStrankaHry1::ImportujZoSuboru(int riadok, const QString& subor)
{
    PouziFotku(riadok, NacitajFotku(subor));
}

// The tests run from the most specific to the least: several lines of text, then a bare address,
// then anything that may be a picture. Each one that matches ends the method.
void TStrankaHry1::VlozObrazok()
{
    const QMimeData* schranka = QApplication::clipboard()->mimeData();
    // Lines copied from a spreadsheet or a list are devices, though a
    // spreadsheet puts a picture of its cells beside them; files copied in
    // a file manager come as lines too, with their addresses.
    const QString text = schranka && schranka->hasText() ? schranka->text().trimmed() : QString();
    // Trimming keeps a single copied cell from counting as a list: "Mouse\r\n" becomes "Mouse" and
    // goes on to the tests below, while "Mouse\nPrinter" still has its break and opens the dialog
    // for several devices.
    if (schranka && !schranka->hasUrls() && (text.contains(u'\n') || text.contains(u'\r'))) {
        VlozZariadenia(schranka->text());
        return;
    }
    if (schranka && JeLenAdresaObrazka(*schranka)) {
        emit Sprava(TextAdresyObrazka());
        return;
    }
    if (!schranka || !MozeBytObrazok(*schranka)) {
        emit Sprava(tr("There is no picture in the clipboard. Copy a picture (in a browser: right click, "
                       "\"Copy image\") and paste it again."));
        return;
    }
    // The picture is read out of the clipboard's data before PouziFotku opens the crop, so a
    // clipboard changed meanwhile does no harm.
    PouziFotku(AktualnyRiadok(), FotkaZDat(*schranka));
}

// The common end of import, paste and drop. A row outside the list means a new device. Nothing in
// the model changes until the crop has been accepted.
void TStrankaHry1::PouziFotku(int riadok, const TNacitanaFotka& fotka)
{
    if (fotka.Chyba || !fotka.Fotka) {
        emit Sprava(fotka.Chyba ? fotka.Chyba->Text() : tr("The picture could not be read."));
        return;
    }
    // Asked before the crop, so the user does not crop a picture that could not be stored.
    if (const std::optional<EChyba> chyba = model_.ChybaUpravy(ESubor::Obrazky)) {
        emit Sprava(TextChyby(*chyba));
        return;
    }
    // Settled once, since riadok later receives the new device's row and would no longer tell the
    // two cases apart.
    const bool novy = riadok < 0 || riadok >= model_.PocetZariadeni();
    // The description is asked with the crop, starting from the one it has;
    // not where descriptions cannot be changed (their file unreadable).
    const QString popis = novy ? QString() : model_.PopisZariadenia(riadok);
    std::optional<TOrezanyObrazok> obrazok;
    // Without editable descriptions the plain crop is used and the old description is passed
    // along, so for an existing device the comparison below finds no difference and writes none.
    if (!model_.ChybaUpravy(ESubor::Popisy))
        obrazok = OrezObrazokSPopisom(this, *fotka.Fotka, TvarZariadenia(), popis);
    else if (const std::optional<QImage> bezPopisu = OrezObrazok(this, *fotka.Fotka, TvarZariadenia()))
        obrazok = TOrezanyObrazok{*bezPopisu, popis};
    // The crop was cancelled. As a new device is added only after this, none is left behind
    // without a picture.
    if (!obrazok)
        return;
    if (novy) {
        // Added before beginMacro, so the new device is not part of the picture's undo step.
        const std::variant<int, EChyba> pridany = model_.PridajZariadenie(model_.PocetZariadeni());
        if (const EChyba* chyba = std::get_if<EChyba>(&pridany)) {
            emit Sprava(TextChyby(*chyba));
            return;
        }
        riadok = std::get<int>(pridany);
    }
    // The picture and its description are one step to undo.
    model_.UkonciPisanie();
    QUndoStack& zasobnik = model_.Zasobnik();
    // Must be matched by endMacro, so there is no return between the two; a refused description is
    // kept in chybaPopisu and reported afterwards.
    zasobnik.beginMacro(tr("Change a device's picture"));
    model_.NastavObrazokZariadenia(riadok, obrazok->Obrazok);
    std::optional<EChyba> chybaPopisu;
    // Compared first, so an unchanged description is not written again.
    if (obrazok->Popis != model_.PopisZariadenia(riadok))
        chybaPopisu = model_.NastavPopisZariadenia(riadok, obrazok->Popis);
    model_.UkonciPisanie();
    zasobnik.endMacro();
    // The picture stays even when its description was refused, and the message says so.
    if (chybaPopisu)
        emit Sprava(tr("The picture is in, its description is not: %1").arg(TextChyby(*chybaPopisu)));
    // A new device still lacks a name, so its name is opened for typing; an existing one just
    // becomes current again.
    if (novy)
        zoznam_->UpravMeno(riadok);
    else {
        Vyber(riadok);
        zoznam_->setFocus(Qt::OtherFocusReason);
    }
}

void TStrankaHry1::VlozZariadenia()
{
    const QMimeData* schranka = QApplication::clipboard()->mimeData();
    // A clipboard without text gives an empty string, and the dialog opens all the same.
    VlozZariadenia(schranka && schranka->hasText() ? schranka->text() : QString());
}

// Also reached from VlozObrazok when the clipboard holds several lines. The dialog gets the raw
// text and returns the devices to add.
void TStrankaHry1::VlozZariadenia(const QString& text)
{
    const std::optional<std::vector<TNoveZariadenie>> nove = TDialogVlozenia::SpytajZariadenia(this, text, model_);
    // No value and an empty list are treated alike: nothing is added and no message is sent.
    if (!nove || nove->empty())
        return;
    // All devices go to the model in one call, so a refusal is reported once for the whole list.
    const std::variant<int, EChyba> pridane = model_.PridajZariadenia(model_.PocetZariadeni(), *nove);
    if (const EChyba* chyba = std::get_if<EChyba>(&pridane)) {
        emit Sprava(TextChyby(*chyba));
        return;
    }
    Vyber(std::get<int>(pridane));
    zoznam_->setFocus(Qt::OtherFocusReason);
    // The count is passed to tr separately because it fills %n and lets a translation choose the
    // right plural form.
    emit Sprava(tr("%n device(s) added; Undo (Ctrl+Z) takes them all away again.", nullptr,
                   static_cast<int>(nove->size())));
}
