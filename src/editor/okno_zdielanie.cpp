// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's sharing of a content as one file: export, import, a file
// dropped onto the window.

#include "okno_editora.h"

#include "dialog_exportu.h"
#include "dialog_importu.h"
#include "stranka_hry1.h"
#include "text_chyby.h"
#include "tlacidla.h"
#include "zapis_archivu.h"
#include "citanie_archivu.h"
#include "zdielanie_editora.h"
#include "zoznam_zariadeni.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <stdexcept>

namespace {

// The one shared content file among what is dragged; none for anything else.
std::optional<QString> ZdielanySubor(const QMimeData* data)
{
    // The count is tested before front(), which must not be called on an empty list. Two files
    // together, or a web address, give none.
    if (!data || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return std::nullopt;
    const QString subor = data->urls().front().toLocalFile();
    if (!JeZdielanySubor(subor))
        return std::nullopt;
    return subor;
}

}  // namespace

// Called from VytvorAkcie while the File menu is being filled. AktualizujAkcie later turns export
// off when nothing is open; import is left on, as it brings a content of its own.
void TOknoEditora::VytvorAkcieZdielania(QMenu* subor)
{
    exportovat_ = new QAction(IkonaAkcie(QStringLiteral("document-send")), tr("&Export…"), this);
    importovat_ = new QAction(IkonaAkcie(QStringLiteral("document-import")), tr("&Import…"), this);
    exportovat_->setObjectName(QStringLiteral("exportovat"));
    importovat_->setObjectName(QStringLiteral("importovat"));
    exportovat_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    importovat_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));
    exportovat_->setToolTip(tr("Export the content as one file for colleagues (%1)")
                                .arg(exportovat_->shortcut().toString(QKeySequence::NativeText)));
    importovat_->setToolTip(tr("Import a content shared as one file (%1)")
                                .arg(importovat_->shortcut().toString(QKeySequence::NativeText)));
    // The lambdas drop the checked flag of triggered and the returned result. Importuj gets no
    // path this way, so it asks for a file.
    connect(exportovat_, &QAction::triggered, this, [this] { Exportuj(); });
    connect(importovat_, &QAction::triggered, this, [this] { Importuj(); });
    subor->addAction(exportovat_);
    subor->addAction(importovat_);
    // Without this Qt would not send the window the drag and drop events handled below.
    setAcceptDrops(true);
}

// Writes what the model holds, unsaved changes included, and leaves the folder and its unsaved
// state alone. False covers both a cancelled export and a failed one.
bool TOknoEditora::Exportuj()
{
    if (!model_.JeOtvoreny())
        return false;
    model_.UkonciPisanie();
    // Kept for the dialog as well, which is told whether the export goes beyond the saved folder.
    const bool neulozene = model_.Zmeneny();
    if (neulozene) {
        QMessageBox box(QMessageBox::Question, tr("Export"),
                        tr("The content has changes that are not saved. Export it as you see it, with the changes? "
                           "The export does not save the folder."),
                        QMessageBox::NoButton, this);
        QPushButton* ano = box.addButton(tr("Export with the changes"), QMessageBox::AcceptRole);
        box.addButton(tr("Cancel"), QMessageBox::RejectRole);
        box.setDefaultButton(ano);
        box.exec();
        if (box.clickedButton() != ano)
            return false;
    }
    // Taken once, before the dialog, so the files it presents are the same ones that get written.
    const TSuboryObsahu subory = model_.SuboryNaZdielanie();
    // The proposed name is the folder's own, except for the installed example, which goes by a
    // translated word.
    const QString nazov = model_.JeInstalovany() ? tr("Example") : QDir(model_.Priecinok()).dirName();
    TDialogExportu dialog(nazov, subory, model_.PocetZariadeni(), neulozene, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QString cesta = dialog.Subor();
    // The documents folder of a new account may not be there yet.
    QDir().mkpath(QFileInfo(cesta).absolutePath());
    try {
        UlozZdielanyObsah(cesta, subory, dialog.Popis());
    } catch (const EChyba& chyba) {
        // A failed write ends in a message and false; the open content is not touched by it.
        Chyba(tr("Export"), TextChyby(chyba));
        return false;
    } catch (const std::invalid_argument&) {
        // The dialog's fields take no more than a description may hold.
        Chyba(tr("Export"), tr("The title or the author is too long."));
        return false;
    }
    Povedz(tr("Exported into %1.").arg(QDir::toNativeSeparators(cesta)));
    return true;
}

// The steps go from harmless to final: choose, read and check, show, ask about unsaved changes,
// and only then make the new folder. Leaving at any step before the last keeps the open content.
bool TOknoEditora::Importuj(const QString& subor)
{
    QString cesta = subor;
    if (cesta.isEmpty()) {
        cesta = QFileDialog::getOpenFileName(
            this, tr("Import"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
            tr("Shared content (*.edusoft *.zip)") + QStringLiteral(";;") + tr("Every file (*)"));
        if (cesta.isEmpty())
            return false;
    }
    // Checked whole in memory: nothing is written before it passes.
    TZdielanyObsah obsah;
    try {
        // A file that does not pass throws here, before the dialog, so the teacher is never asked
        // where to put something that cannot be unpacked.
        obsah = OtvorZdielanySubor(cesta);
    } catch (const EChyba& chyba) {
        Chyba(tr("Import"), TextChyby(chyba));
        return false;
    }
    TDialogImportu dialog(obsah, cesta, this);
    // The second question comes only after the import was confirmed, so calling it off in the
    // dialog does not raise the matter of unsaved changes. Cancelling either one ends the import.
    if (dialog.exec() != QDialog::Accepted || !SpytajSaNaZmeny())
        return false;
    const QString priecinok = dialog.Priecinok();
    // Makes the folder from the files already read and checked, not from the shared file again, so
    // a change to that file in the meantime has no effect.
    const TVysledokOtvorenia vysledok = model_.VytvorObsah(priecinok, obsah.Subory);
    if (!vysledok.Otvorene) {
        Chyba(tr("Import"), vysledok.Chyba ? vysledok.Chyba->Text() : tr("The content could not be made."));
        // No new content was opened, so the title and the actions are set again from whatever the
        // model has now.
        Titulok();
        AktualizujAkcie();
        return false;
    }
    Povedz(tr("Imported into %1.").arg(QDir::toNativeSeparators(model_.Priecinok())));
    hra1_->Zoznam().setFocus(Qt::OtherFocusReason);
    return true;
}

// Only one shared file is accepted; for anything else the pointer shows that it cannot be dropped
// here.
void TOknoEditora::dragEnterEvent(QDragEnterEvent* udalost)
{
    if (ZdielanySubor(udalost->mimeData()))
        udalost->acceptProposedAction();
    else
        udalost->ignore();
}

// Qt asks again as the pointer moves, so the answer is worked out the same way as on entering.
void TOknoEditora::dragMoveEvent(QDragMoveEvent* udalost)
{
    if (ZdielanySubor(udalost->mimeData()))
        udalost->acceptProposedAction();
    else
        udalost->ignore();
}

void TOknoEditora::dropEvent(QDropEvent* udalost)
{
    // The path is copied out of the event's data, which does not outlast the drop, while the
    // import starts later from the timer.
    const std::optional<QString> subor = ZdielanySubor(udalost->mimeData());
    if (!subor) {
        udalost->ignore();
        return;
    }
    udalost->acceptProposedAction();
    // Its questions once the drop is over: the program it came from waits for it.
    QTimer::singleShot(0, this, [this, cesta = *subor] { Importuj(cesta); });
}
