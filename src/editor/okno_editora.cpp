// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "okno_editora.h"

#include "dialog_priecinka.h"
#include "dialog_suboru.h"
#include "farby_nalezov.h"
#include "nastavenia_editora.h"
#include "nastavenie_obsahu.h"
#include "skuska_hry.h"
#include "skuska_hry2.h"
#include "stranka_hry1.h"
#include "stranka_hry2.h"
#include "stranka_obrazkov.h"
#include "stranka_otazok.h"
#include "tlacidla.h"
#include "unit1.h"
#include "zoznam_nalezov.h"
#include "zoznam_zariadeni.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds an action with its icon and keys. Its tooltip is the text without the mnemonic mark and
// the ellipsis, followed by the first key: "&New content…" with Ctrl+N gives "New content
// (Ctrl+N)".
QAction* NovaAkcia(const QString& text, const QString& ikona, const QList<QKeySequence>& klavesy, QObject* rodic)
{
    auto* akcia = new QAction(IkonaAkcie(ikona), text, rodic);
    akcia->setShortcuts(klavesy);
    // front() needs at least one key. An action without keys keeps the tooltip Qt makes from its
    // text.
    if (!klavesy.isEmpty())
        akcia->setToolTip(QStringLiteral("%1 (%2)").arg(QString(text).remove(u'&').remove(u'…'),
                                                         klavesy.front().toString(QKeySequence::NativeText)));
    return akcia;
}

// A moment in the language the window speaks, not the system's: a Slovak
// window on a system of another language says a Slovak date.
QString DatumACas(const QDateTime& kedy)
{
    // The translation itself supplies the locale's name. Where it has none, tr() gives back en_GB
    // and the date is written the British way.
    const QLocale jazyk(TOknoEditora::tr("en_GB", "the locale (language_COUNTRY) whose dates this translation uses"));
    return jazyk.toString(kedy, QLocale::ShortFormat);
}

}  // namespace

// Builds the pages and the list of findings over the one model, then the actions, then the
// connections between them. The first Titulok and AktualizujAkcie come last, as they need the tabs
// and the actions to exist.
TOknoEditora::TOknoEditora(QWidget* rodic) : QMainWindow(rodic)
{
    setObjectName(QStringLiteral("oknoEditora"));
    stranky_ = new QTabWidget(this);
    stranky_->setObjectName(QStringLiteral("stranky"));
    stranky_->setAccessibleName(tr("Parts of the content"));
    hra1_ = new TStrankaHry1(model_, stranky_);
    obrazky_ = new TStrankaObrazkov(model_, stranky_);
    stranky_->addTab(hra1_, tr("Game &1"));
    // Game 2's page comes between these two.
    hra2_ = new TStrankaHry2(model_, stranky_);
    stranky_->addTab(hra2_, tr("Game &2"));
    stranky_->addTab(obrazky_, tr("&Pictures"));
    // Game 2's questions as the pupil sees them, before the pictures.
    otazky_ = new TStrankaOtazok(model_, stranky_);
    otazky_->setObjectName(QStringLiteral("strankaOtazok"));
    // The place is looked up rather than counted: the pictures are at index 2 here, so the
    // questions take 2 and the pictures move to 3.
    stranky_->insertTab(stranky_->indexOf(obrazky_), otazky_, tr("Game 2 &questions"));

    nalezy_ = new TZoznamNalezov(model_, this);
    auto* delic = new QSplitter(Qt::Vertical, this);
    delic->addWidget(stranky_);
    delic->addWidget(nalezy_);
    // Height gained by the window goes mainly to the pages, three parts to one for the findings.
    delic->setStretchFactor(0, 3);
    delic->setStretchFactor(1, 1);
    delic->setChildrenCollapsible(false);
    // The list of findings shows a few at once, more when the window grows.
    delic->setSizes({560, 200});
    setCentralWidget(delic);

    // Must come after hra1_ exists, because the Devices menu is filled from that page's own
    // actions.
    VytvorAkcie();

    connect(hra1_, &TStrankaHry1::Sprava, this, &TOknoEditora::Povedz);
    connect(obrazky_, &TStrankaObrazkov::Sprava, this, &TOknoEditora::Povedz);
    connect(hra2_, &TStrankaHry2::Sprava, this, &TOknoEditora::Povedz);
    connect(nalezy_, &TZoznamNalezov::ChodNa, this, &TOknoEditora::ChodNa);
    connect(otazky_, &TStrankaOtazok::Vyskusaj, this, [this](int otazka) { VyskusajHru2(otazka); });
    // The check after every change, once for changes that come together.
    connect(&model_, &TModelEditora::ObsahZmeneny, this, [this] {
        // A check already waiting covers this change too. Three changes made in one go set the
        // flag once and start one timer, which fires when the event loop is back; Skontroluj then
        // clears the flag.
        if (kontrolaNaplanovana_)
            return;
        kontrolaNaplanovana_ = true;
        QTimer::singleShot(0, this, &TOknoEditora::Skontroluj);
    });
    // Another folder is checked at once, not through the timer, so the pages do not go on showing
    // the findings of the previous one. A timer already waiting just checks once more.
    connect(&model_, &TModelEditora::PriecinokZmeneny, this, [this] {
        Titulok();
        AktualizujAkcie();
        Skontroluj();
    });
    // Undoing back to the saved state makes the stack clean again, and the mark of unsaved changes
    // must go from the title then as well.
    connect(&model_.Zasobnik(), &QUndoStack::cleanChanged, this, &TOknoEditora::Titulok);

    // On a screen with 1366 x 768 available the limit below is 1350 x 720, and the smaller of each
    // side is taken, so the window ends as 1160 x 720.
    resize(1160, 800);
    // A small screen (a laptop's 1366 x 768, a larger one at 125 % or more)
    // gets the window whole, its frame and the panel beside it counted.
    if (const QScreen* obrazovka = screen())
        resize(size().boundedTo(obrazovka->availableGeometry().size() - QSize(16, 48)));
    Titulok();
    AktualizujAkcie();
    hra1_->setFocus();
}

// Defined here and not in the header: skuska_ owns a TForm1, which the header only declares, and
// deleting it needs the whole type.
TOknoEditora::~TOknoEditora() = default;

// Makes the actions first and then places them. The menus and the tool bar share the same QAction
// objects, so enabling or disabling one shows in both places.
void TOknoEditora::VytvorAkcie()
{
    novy_ = NovaAkcia(tr("&New content…"), QStringLiteral("document-new"), {QKeySequence::New}, this);
    otvorit_ = NovaAkcia(tr("&Open content…"), QStringLiteral("document-open"), {QKeySequence::Open}, this);
    ulozit_ = NovaAkcia(tr("&Save"), QStringLiteral("document-save"), {QKeySequence(Qt::CTRL | Qt::Key_S)}, this);
    ulozitAko_ = NovaAkcia(tr("Save &as…"), QStringLiteral("document-save-as"),
                           {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, this);
    hrat_ = NovaAkcia(tr("&Play this content"), QStringLiteral("media-playback-start"),
                      {QKeySequence(Qt::CTRL | Qt::Key_P)}, this);
    skusitHru1_ = NovaAkcia(tr("Try game &1"), QStringLiteral("media-playback-start"), {QKeySequence(Qt::Key_F5)}, this);
    skusitHru2_ = NovaAkcia(tr("Try game &2"), QStringLiteral("media-playback-start"), {QKeySequence(Qt::Key_F6)}, this);
    skusitHru2_->setObjectName(QStringLiteral("skusitHru2"));
    // The lambda drops the checked flag that triggered carries, so the question keeps its default
    // of -1, the one under the cursor.
    connect(skusitHru2_, &QAction::triggered, this, [this] { VyskusajHru2(); });
    zavriet_ = NovaAkcia(tr("&Quit"), QStringLiteral("application-exit"), {QKeySequence(Qt::CTRL | Qt::Key_Q)}, this);
    novy_->setObjectName(QStringLiteral("novy"));
    otvorit_->setObjectName(QStringLiteral("otvorit"));
    ulozit_->setObjectName(QStringLiteral("ulozit"));
    ulozitAko_->setObjectName(QStringLiteral("ulozitAko"));
    hrat_->setObjectName(QStringLiteral("hrat"));
    skusitHru1_->setObjectName(QStringLiteral("skusitHru1"));
    connect(novy_, &QAction::triggered, this, &TOknoEditora::NovyObsah);
    connect(otvorit_, &QAction::triggered, this, &TOknoEditora::OtvorObsah);
    // Uloz and UlozAko return whether they saved, which a menu click has no use for. UlozAko is
    // called without a folder here, so it asks for one.
    connect(ulozit_, &QAction::triggered, this, [this] { Uloz(); });
    connect(ulozitAko_, &QAction::triggered, this, [this] { UlozAko(); });
    connect(hrat_, &QAction::triggered, this, &TOknoEditora::HrajTentoObsah);
    connect(skusitHru1_, &QAction::triggered, this, [this] { VyskusajHru1(); });
    connect(zavriet_, &QAction::triggered, this, &QWidget::close);

    // The undo stack keeps the text and the enabled state of these two up to date by itself, which
    // is why AktualizujAkcie leaves them out.
    spat_ = model_.Zasobnik().createUndoAction(this, tr("&Undo"));
    znova_ = model_.Zasobnik().createRedoAction(this, tr("&Redo"));
    spat_->setIcon(IkonaAkcie(QStringLiteral("edit-undo")));
    znova_->setIcon(IkonaAkcie(QStringLiteral("edit-redo")));
    spat_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    znova_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    spat_->setObjectName(QStringLiteral("spat"));
    znova_->setObjectName(QStringLiteral("znova"));

    QMenu* subor = menuBar()->addMenu(tr("&File"));
    subor->addAction(novy_);
    subor->addAction(otvorit_);
    nedavne_ = subor->addMenu(tr("&Recent folders"));
    // The list is filled anew each time the menu is about to open, so a folder opened meanwhile is
    // offered without any other refresh.
    connect(nedavne_, &QMenu::aboutToShow, this, &TOknoEditora::NaplnNedavne);
    subor->addSeparator();
    subor->addAction(ulozit_);
    subor->addAction(ulozitAko_);
    // Sharing a content as one file (export, import) goes here.
    subor->addSeparator();
    // This creates exportovat_, which AktualizujAkcie goes through without a null test, so it has
    // to run before the constructor's first call of that method.
    VytvorAkcieZdielania(subor);
    subor->addSeparator();
    subor->addAction(hrat_);
    subor->addSeparator();
    subor->addAction(zavriet_);

    QMenu* upravy = menuBar()->addMenu(tr("&Edit"));
    upravy->addAction(spat_);
    upravy->addAction(znova_);

    QMenu* zariadenia = menuBar()->addMenu(tr("&Devices"));
    // The device page owns these actions; the menu only shows them a second time.
    for (QAction* akcia : hra1_->Akcie())
        zariadenia->addAction(akcia);

    QMenu* hra = menuBar()->addMenu(tr("&Game"));
    hra->addAction(skusitHru1_);
    hra->addAction(skusitHru2_);

    auto* panel = addToolBar(tr("Tools"));
    panel->setObjectName(QStringLiteral("nastroje"));
    panel->setMovable(false);
    panel->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    panel->setIconSize(QSize(24, 24));
    for (QAction* akcia : {novy_, otvorit_, ulozit_})
        panel->addAction(akcia);
    panel->addSeparator();
    panel->addAction(spat_);
    panel->addAction(znova_);
    panel->addSeparator();
    panel->addAction(skusitHru1_);
    panel->addAction(skusitHru2_);
    panel->addAction(hrat_);
    // A tool button is named by its action's text, which for undo and redo
    // says what they take back; the buttons are big enough for a finger.
    for (QAction* akcia : panel->actions())
        if (QWidget* tlacidlo = panel->widgetForAction(akcia))
            tlacidlo->setMinimumHeight(VyskaNaDotyk);
    // In a narrow window the tools that do not fit are behind a button of
    // Qt's own, which has no name for a screen reader.
    if (auto* viac = panel->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        viac->setAccessibleName(tr("More tools"));
}

// Names what is open: nothing, the installed example, or the last part of the folder's path. It
// has to be called again whenever the folder or the state of unsaved changes differs.
void TOknoEditora::Titulok()
{
    QString obsah;
    if (!model_.JeOtvoreny())
        obsah = tr("No content open");
    else if (model_.JeInstalovany())
        obsah = tr("The example installed with the program (not changed: save as your own)");
    else
        obsah = QDir(model_.Priecinok()).dirName();
    // Qt replaces [*] with its mark of unsaved changes while the window is set as modified and
    // hides it otherwise. Without the placeholder, setWindowModified would have nowhere to show
    // it.
    setWindowTitle(tr("%1[*] – Content editor – Edukačný softvér").arg(obsah));
    setWindowModified(model_.JeOtvoreny() && model_.Zmeneny());
    if (model_.JeOtvoreny())
        statusBar()->setToolTip(QDir::toNativeSeparators(model_.Priecinok()));
}

// Turns off what needs an open content, the pages included. New, open, recent folders, import and
// quit stay available, as they are the ways on from an empty window.
void TOknoEditora::AktualizujAkcie()
{
    const bool otvoreny = model_.JeOtvoreny();
    for (QAction* akcia : {ulozit_, ulozitAko_, hrat_, skusitHru1_, skusitHru2_, exportovat_})
        akcia->setEnabled(otvoreny);
    stranky_->setEnabled(otvoreny);
}

void TOknoEditora::NaplnNedavne()
{
    // The old entries belong to the menu, so clearing it deletes them together with their
    // connections.
    nedavne_->clear();
    const QStringList priecinky = NedavnePriecinky();
    if (priecinky.isEmpty()) {
        // A disabled line stands in for the empty list, so the submenu still opens and says why it
        // has nothing.
        nedavne_->addAction(tr("(none yet)"))->setEnabled(false);
        return;
    }
    int i = 1;
    for (const QString& priecinok : priecinky) {
        // The number is the entry's access key: the first folder reads "&1 Name – path". The name
        // and the path are put in by one arg() call, so a percent sign in the name is not taken
        // for a place to fill.
        const QString text = QStringLiteral("&%1 %2 – %3")
                                 .arg(i++)
                                 .arg(QDir(priecinok).dirName(), QDir::toNativeSeparators(priecinok));
        // The path is captured by copy, because the list it comes from is gone by the time the
        // entry is clicked. Otvor does not ask about unsaved changes, so the question comes first.
        connect(nedavne_->addAction(text), &QAction::triggered, this, [this, priecinok] {
            if (SpytajSaNaZmeny())
                Otvor(priecinok);
        });
    }
}

// The message leaves the status bar after 15 seconds, or sooner when another replaces it. What
// must not be missed goes through Chyba instead.
void TOknoEditora::Povedz(const QString& text)
{
    statusBar()->showMessage(text, 15000);
}

void TOknoEditora::Chyba(const QString& nadpis, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, nadpis, text, QMessageBox::NoButton, this);
    // The texts may carry folder names, and as plain text a "<" in one is shown and not read as
    // markup.
    box.setTextFormat(Qt::PlainText);
    box.addButton(tr("Close"), QMessageBox::AcceptRole);
    box.exec();
}

// Checks the model as it is now and hands the same result to the pages and the list. With nothing
// open they get a null pointer, which clears what the previous content left.
void TOknoEditora::Skontroluj()
{
    // Cleared before the work starts, so a change announced while the pages take the result can
    // plan a new check.
    kontrolaNaplanovana_ = false;
    if (!model_.JeOtvoreny())
        kontrola_.reset();
    else
        kontrola_ = std::make_shared<const TKontrolaEditora>(model_.Skontroluj(QFont()));
    hra1_->NastavKontrolu(kontrola_);
    obrazky_->NastavKontrolu(kontrola_);
    hra2_->NastavKontrolu(kontrola_);
    nalezy_->NastavKontrolu(kontrola_);
    otazky_->NastavKontrolu(kontrola_);
}

// Picks the page by the kind of the place. The tests run in order, game 2 first, and the first
// match wins; a place that none of them takes leaves the current page as it is.
void TOknoEditora::ChodNa(const TMiestoNalezu& miesto)
{
    if (TStrankaHry2::JeNaStranke(miesto)) {
        stranky_->setCurrentWidget(hra2_);
        hra2_->ChodNa(miesto);
        return;
    }
    // Pc is kept out here, so a finding about that picture does not open the page of pictures.
    if (miesto.Co == ECoho::Obrazok && miesto.Obrazok != EObrazok::Pc) {
        stranky_->setCurrentWidget(obrazky_);
        obrazky_->ChodNa(miesto);
        return;
    }
    // A finding about a whole file belongs to game 1 for Popisy, Obrazky and Druhy, but one about
    // a raw line for the latter two alone.
    const bool hra1 = miesto.Co == ECoho::Zariadenie || miesto.Co == ECoho::Druh || miesto.Co == ECoho::PopisObrazka ||
                      (miesto.Co == ECoho::Subor && miesto.Subor == ESubor::Popisy) ||
                      ((miesto.Co == ECoho::SurovyRiadok || miesto.Co == ECoho::Subor) &&
                       (miesto.Subor == ESubor::Obrazky || miesto.Subor == ESubor::Druhy));
    if (hra1) {
        stranky_->setCurrentWidget(hra1_);
        hra1_->ChodNa(miesto);
    }
}

// Replaces the open content without a question, so callers on the teacher's path ask with
// SpytajSaNaZmeny first. What opening found is told in order: the interrupted save, then the work
// that can be restored.
bool TOknoEditora::Otvor(const QString& priecinok)
{
    const TVysledokOtvorenia otvorenie = model_.Otvor(priecinok);
    if (!otvorenie.Otvorene) {
        Chyba(tr("Open content"), otvorenie.Chyba ? otvorenie.Chyba->Text() : tr("The folder could not be opened."));
        // The title and the actions are brought in line with the model on failure too, whatever
        // state the attempt left it in.
        Titulok();
        AktualizujAkcie();
        return false;
    }
    if (otvorenie.DokoncenePrerusene)
        QMessageBox::information(this, tr("Open content"),
                                 tr("Saving this content was cut short last time (the editor or the computer "
                                    "stopped). The folder is as it was before that save, and it plays."));
    if (otvorenie.Obnova)
        PonukniObnovu(*otvorenie.Obnova);
    Povedz(tr("Opened: %1").arg(QDir::toNativeSeparators(model_.Priecinok())));
    hra1_->Zoznam().setFocus(Qt::OtherFocusReason);
    return true;
}

// Restores or discards the work left behind. The model is told to discard only after a click on
// that button, so no other way out of the box can throw the work away.
void TOknoEditora::PonukniObnovu(const QDateTime& kedy)
{
    QMessageBox box(QMessageBox::Question, tr("Unsaved changes found"),
                    tr("The editor did not close properly last time: changes of this content from %1 were not "
                       "saved. Restore them, or discard them and keep the content as it was saved?")
                        .arg(DatumACas(kedy)),
                    QMessageBox::NoButton, this);
    QPushButton* obnovit = box.addButton(tr("Restore"), QMessageBox::AcceptRole);
    QPushButton* zahodit = box.addButton(tr("Discard"), QMessageBox::DestructiveRole);
    box.setDefaultButton(obnovit);
    // Neither button has the reject role, so Qt finds no escape button by itself either, and Esc
    // has no effect: the teacher has to choose one of the two.
    box.setEscapeButton(static_cast<QAbstractButton*>(nullptr));
    box.exec();
    if (box.clickedButton() == obnovit) {
        // A value returned here is the reason restoring failed; an empty optional means that the
        // changes are back.
        if (const std::optional<TChybaEditora> chyba = model_.ObnovZObnovy())
            Chyba(tr("Unsaved changes found"), chyba->Text());
        else
            Povedz(tr("The unsaved changes are back; Undo (Ctrl+Z) takes them away again."));
    } else if (box.clickedButton() == zahodit) {
        model_.ZahodObnovu();
    }
}

bool TOknoEditora::VytvorObsah(const QString& priecinok, EZaciatok zaciatok)
{
    // The model both makes the folder and opens it, so one result covers the two steps and Otvor
    // is not called afterwards.
    const TVysledokOtvorenia vysledok = model_.VytvorObsah(priecinok, zaciatok);
    if (!vysledok.Otvorene) {
        Chyba(tr("New content"), vysledok.Chyba ? vysledok.Chyba->Text() : tr("The content could not be made."));
        Titulok();
        AktualizujAkcie();
        return false;
    }
    Povedz(tr("New content in %1").arg(QDir::toNativeSeparators(model_.Priecinok())));
    hra1_->Zoznam().setFocus(Qt::OtherFocusReason);
    return true;
}

void TOknoEditora::NovyObsah()
{
    // Asked before the dialog, so a teacher who cancels here does not choose a folder for nothing.
    if (!SpytajSaNaZmeny())
        return;
    TDialogPriecinka dialog(TDialogPriecinka::EUcel::NovyObsah, TModelEditora::PredvolenyNovyPriecinok(), this);
    if (dialog.exec() == QDialog::Accepted)
        VytvorObsah(dialog.Priecinok(), dialog.Zaciatok());
}

void TOknoEditora::OtvorObsah()
{
    if (!SpytajSaNaZmeny())
        return;
    // Starts beside the open folder: for ".../Documents/A" the dialog opens in ".../Documents",
    // where its neighbours are. With nothing open, or with the installed example, it starts where
    // a new content would go by default.
    QString odkial = model_.JeOtvoreny() && !model_.JeInstalovany() ? QFileInfo(model_.Priecinok()).absolutePath()
                                                                    : QFileInfo(TModelEditora::PredvolenyNovyPriecinok()).absolutePath();
    // The default place may not have been made yet, and then the documents folder is used.
    if (!QFileInfo(odkial).isDir())
        odkial = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString priecinok = ZvolPriecinokDialogom(this, tr("Open content"), odkial);
    if (!priecinok.isEmpty())
        Otvor(priecinok);
}

// Looks for the listed finding with the same kind, file and line, and gives its place and
// description as "place: description". It reads kontrola_ without a null test, so a check must
// have run before.
std::optional<QString> TOknoEditora::Preco(const std::optional<EChyba>& chyba, const std::optional<QString>& text) const
{
    // Without an error to look up, the text is passed on, and an empty one tells the caller that
    // nothing stands in the way.
    if (!chyba)
        return text;
    // Said as the list says it, at its place (a device, a kind, a picture),
    // where the finding is one the list has.
    for (const TNalezEditora& nalez : kontrola_->Nalezy)
        if (nalez.Nalez.Chyba.Druh() == chyba->Druh() && nalez.Nalez.Chyba.Subor() == chyba->Subor() &&
            nalez.Nalez.Chyba.Riadok() == chyba->Riadok())
            return tr("%1: %2").arg(TZoznamNalezov::Miesto(model_, nalez.Miesto), PopisNalezu(nalez));
    return text;
}

// True means go on with saving, either because nothing was found or because the teacher insists.
// Both callers have made sure that a content is open, since with none Skontroluj would leave
// kontrola_ null.
bool TOknoEditora::PotvrdNehratelny()
{
    // A check still waiting means that kontrola_ describes the content before the last change;
    // deciding by it could let a new fault through or warn of one already mended.
    if (!kontrola_ || kontrolaNaplanovana_)
        Skontroluj();
    QStringList preco;
    if (const std::optional<QString> logo = Preco(kontrola_->Vysledok.ChybaLoga, kontrola_->PrecoNezacneLogo()))
        preco << tr("The window will not show its title picture: %1").arg(*logo);
    if (const std::optional<QString> hra = Preco(kontrola_->Vysledok.ChybaHry1, kontrola_->PrecoNezacneHra1()))
        preco << tr("Game 1 will not start: %1").arg(*hra);
    if (const std::optional<QString> hra = Preco(kontrola_->Vysledok.ChybaHry2, kontrola_->PrecoNezacneHra2()))
        preco << tr("Game 2 will not start: %1").arg(*hra);
    if (preco.isEmpty())
        return true;
    QMessageBox box(QMessageBox::Warning, tr("Save"),
                    tr("Saved like this, the content does not play:\n\n%1\n\nSave it anyway?").arg(preco.join(u'\n')),
                    QMessageBox::NoButton, this);
    box.setTextFormat(Qt::PlainText);
    QPushButton* ulozit = box.addButton(tr("Save anyway"), QMessageBox::AcceptRole);
    QPushButton* nie = box.addButton(tr("Do not save"), QMessageBox::RejectRole);
    // Enter keeps the folder as it is; saving a content that does not play takes a deliberate
    // click.
    box.setDefaultButton(nie);
    box.exec();
    return box.clickedButton() == ulozit;
}

// The order matters: writing is ended first, then the installed example is sent to another folder,
// then the check asks, and only then is the folder written.
bool TOknoEditora::Uloz()
{
    if (!model_.JeOtvoreny())
        return false;
    // Comes before the check and the save, so that both work with the same state of the model.
    model_.UkonciPisanie();
    if (model_.JeInstalovany())
        return UlozAko();
    if (!PotvrdNehratelny())
        return false;
    const TVysledokUlozenia ulozenie = model_.Uloz();
    if (ulozenie.Ulozene) {
        Povedz(tr("Saved into %1. Edukačný softvér plays this content from its menu now.")
                   .arg(QDir::toNativeSeparators(model_.Priecinok())));
        return true;
    }
    // Still true when the first attempt failed but the teacher then saved elsewhere.
    return ulozenie.Chyba && PoNeuspesnomUlozeni(*ulozenie.Chyba);
}

bool TOknoEditora::PoNeuspesnomUlozeni(const TChybaEditora& chyba)
{
    // The installed example cannot be saved in its place, so the choice of a folder opens at once,
    // without a message about failure.
    if (chyba.Druh == EChybaEditora::InstalovanyObsah)
        return UlozAko();
    QMessageBox box(QMessageBox::Warning, tr("Save"),
                    tr("%1\n\nNothing of your changes is lost: they are still here, not saved.").arg(chyba.Text()),
                    QMessageBox::NoButton, this);
    box.setTextFormat(Qt::PlainText);
    QPushButton* inam = nullptr;
    if (chyba.PomozeInyPriecinok())
        inam = box.addButton(tr("Save as…"), QMessageBox::AcceptRole);
    QPushButton* zavriet = box.addButton(tr("Close"), QMessageBox::RejectRole);
    box.setDefaultButton(inam ? inam : zavriet);
    box.exec();
    // inam stays null when another folder would not help, and the first test keeps that null from
    // being equal to a missing clicked button. UlozAko may fail and come back here, so the two
    // alternate until a save succeeds or the teacher gives up.
    return inam && box.clickedButton() == inam && UlozAko();
}

// A folder given by the caller skips the dialog, but not the question about a content that does
// not play.
bool TOknoEditora::UlozAko(const QString& priecinok)
{
    if (!model_.JeOtvoreny())
        return false;
    model_.UkonciPisanie();
    QString kam = priecinok;
    if (kam.isEmpty()) {
        TDialogPriecinka dialog(TDialogPriecinka::EUcel::UlozitAko, TModelEditora::PredvolenyNovyPriecinok(), this);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        kam = dialog.Priecinok();
    }
    if (!PotvrdNehratelny())
        return false;
    const TVysledokUlozenia ulozenie = model_.UlozAko(kam);
    if (ulozenie.Ulozene) {
        Povedz(tr("Saved into %1. Edukačný softvér plays this content from its menu now.")
                   .arg(QDir::toNativeSeparators(model_.Priecinok())));
        return true;
    }
    return ulozenie.Chyba && PoNeuspesnomUlozeni(*ulozenie.Chyba);
}

bool TOknoEditora::SpytajSaNaZmeny()
{
    // With nothing to lose there is no question, and the caller goes on.
    if (!model_.JeOtvoreny() || !model_.Zmeneny())
        return true;
    model_.UkonciPisanie();
    QMessageBox box(QMessageBox::Question, tr("Unsaved changes"),
                    tr("The content \"%1\" has changes that are not saved. Save them?")
                        .arg(model_.JeInstalovany() ? tr("example") : QDir(model_.Priecinok()).dirName()),
                    QMessageBox::NoButton, this);
    QPushButton* ulozit = box.addButton(tr("Save"), QMessageBox::AcceptRole);
    QPushButton* zahodit = box.addButton(tr("Discard the changes"), QMessageBox::DestructiveRole);
    QPushButton* zrusit = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(ulozit);
    box.setEscapeButton(zrusit);
    box.exec();
    // A save that fails or is called off counts as "do not go on", so the changes are not lost by
    // what the caller would do next.
    if (box.clickedButton() == ulozit)
        return Uloz();
    // Discarding changes nothing here, it only lets the caller go on. If the teacher then cancels
    // the choice of a folder, the content is still open with its changes. Cancel and Esc give
    // false.
    return box.clickedButton() == zahodit;
}

void TOknoEditora::HrajTentoObsah()
{
    if (!model_.JeOtvoreny())
        return;
    if (model_.Zmeneny()) {
        QMessageBox box(QMessageBox::Question, tr("Play this content"),
                        tr("Edukačný softvér plays the content as it is saved. Save your changes first?"),
                        QMessageBox::NoButton, this);
        QPushButton* ulozit = box.addButton(tr("Save and play"), QMessageBox::AcceptRole);
        box.addButton(tr("Cancel"), QMessageBox::RejectRole);
        box.exec();
        // Both a cancelled question and an unsuccessful save stop here, since the game would
        // otherwise show the older state.
        if (box.clickedButton() != ulozit || !Uloz())
            return;
    }
    // Read after the save, because saving the installed example goes through UlozAko and ends in
    // another folder.
    const QString priecinok = model_.Priecinok();
    // Set before the program is started, so the choice holds also when the start fails, as the
    // second message below says.
    NastavObsahNaHranie(priecinok);
    QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("edusoft"));
#ifdef Q_OS_WIN
    program += QStringLiteral(".exe");
#endif
    // The program is looked for next to the editor. Started detached, it goes on running after the
    // editor closes.
    if (QFileInfo(program).isExecutable() && QProcess::startDetached(program, {priecinok}))
        Povedz(tr("Edukačný softvér plays %1, from its menu too.").arg(QDir::toNativeSeparators(priecinok)));
    else
        Povedz(tr("Edukačný softvér plays %1 when started from its menu.").arg(QDir::toNativeSeparators(priecinok)));
}

void TOknoEditora::VyskusajHru1()
{
    if (!model_.JeOtvoreny())
        return;
    model_.UkonciPisanie();
    std::vector<int> vybrane;
    // The row under the cursor is offered as already chosen; a negative number means that there is
    // none, and the choice starts empty.
    if (const int riadok = hra1_->AktualnyRiadok(); riadok >= 0)
        vybrane.push_back(riadok);
    TVyberSkusky vyber(model_, vybrane, this);
    if (vyber.exec() == QDialog::Accepted)
        VyskusajHru1(vyber.Vybrane());
}

void TOknoEditora::VyskusajHru1(const std::vector<int>& riadky)
{
    // The new window is made first and then replaces the old one, which is destroyed with that.
    // Both games share skuska_, so trying one ends the trial of the other.
    skuska_ = OtvorSkusku(model_.NaSkuskuHry1(riadky));
}

void TOknoEditora::VyskusajHru2(int otazka)
{
    if (!model_.JeOtvoreny())
        return;
    model_.UkonciPisanie();
    if (otazka < 0)
        otazka = std::max(0, otazky_->AktualnaOtazka());
    TVyberSkuskyHry2 vyber(model_.NaHranie().Hra2, {}, otazka, this);
    if (vyber.exec() == QDialog::Accepted)
        VyskusajHru2(vyber.Vybrane(), vyber.Otazka());
}

void TOknoEditora::VyskusajHru2(const std::vector<std::string>& mena, int otazka)
{
    // The content comes from the model as it stands, so unsaved changes can be tried without
    // writing the folder.
    skuska_ = OtvorSkuskuHry2(model_.NaHranie(), mena, otazka);
}

// Asks while the content is still open, as Uloz refuses to work without one. After the answer the
// trial window goes first, then the model closes the content.
void TOknoEditora::closeEvent(QCloseEvent* udalost)
{
    if (!SpytajSaNaZmeny()) {
        // An ignored event keeps the window open, with the content and its changes untouched.
        udalost->ignore();
        return;
    }
    if (skuska_)
        skuska_->close();
    model_.Zatvor();
    udalost->accept();
}
