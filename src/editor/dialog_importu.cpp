// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog_importu.h"

#include "model_editora.h"
#include "obsah_na_upravu.h"
#include "pravidla_obsahu.h"
#include "text_chyby.h"
#include "tlacidla.h"
#include "zdielanie_editora.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Whether anything is there: a file, or a folder with anything in it.
bool Obsadeny(const QString& cesta)
{
    const QFileInfo info(cesta);
    if (!info.exists())
        return false;
    // Hidden and system entries count too: a folder with nothing but a ".git" in it would
    // otherwise pass for empty. A path that exists but is not a folder is always occupied.
    return !info.isDir() ||
           !QDir(cesta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).isEmpty();
}

// The values come from someone else's file, so they are shown as plain text: a title such as
// "<b>Kitchen</b>" appears letter by letter instead of being rendered. They can be selected with
// the mouse for copying.
QLabel* Hodnota(const QString& text, QWidget* rodic)
{
    auto* hodnota = new QLabel(text, rodic);
    hodnota->setTextFormat(Qt::PlainText);
    hodnota->setWordWrap(true);
    hodnota->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return hodnota;
}

}  // namespace

QString TDialogImportu::PredvolenyPriecinok(const QString& nazov)
{
    // The title may leave nothing that can name a folder; the general name is then used.
    QString meno = MenoZNazvu(nazov);
    if (meno.isEmpty())
        meno = tr("Shared content");
    // absolutePath() drops the last part of the editor's default new folder, which leaves its
    // parent: the import lands beside that folder, not in it.
    const QString vedla = QFileInfo(TModelEditora::PredvolenyNovyPriecinok()).absolutePath();
    return VolnaCesta(QDir(vedla).filePath(meno));
}

// Builds the dialog from content that is already read: first the rows describing it, then the
// result of the check, then the target folder. The same lines are gathered in a list along the way
// and joined for Popis(), so the text and the rows on screen agree.
TDialogImportu::TDialogImportu(const TZdielanyObsah& obsah, const QString& subor, QWidget* rodic) : QDialog(rodic)
{
    setWindowTitle(tr("Import"));
    const QString meno = QFileInfo(subor).fileName();
    auto* formular = new QFormLayout;
    QStringList popis;
    // Adds a row to the form and the same words to the description, so a new row made through it
    // cannot be missing from Popis().
    const auto riadok = [&](const QString& nazov, const QString& hodnota) {
        formular->addRow(nazov, Hodnota(hodnota, this));
        popis << nazov + u' ' + hodnota;
    };
    riadok(tr("File:"), meno);
    // The description is optional: without it there is no title, author or version to show, and
    // the content is presented as a zip packed by hand. A description with an empty title or
    // author still gets its rows, with a note in place of the value.
    if (obsah.Popis) {
        riadok(tr("Title:"), obsah.Popis->Nazov.isEmpty() ? tr("(none)") : obsah.Popis->Nazov);
        riadok(tr("Author:"), obsah.Popis->Autor.isEmpty() ? tr("(not given)") : obsah.Popis->Autor);
        riadok(tr("Written by:"), tr("Edukačný softvér %1").arg(obsah.Popis->VerziaProgramu));
    } else {
        riadok(tr("Title:"), tr("(none: a zip archive packed by hand)"));
    }
    riadok(tr("It holds:"), QStringList{tr("%n device(s) of game 1", nullptr, int(obsah.ZariadeniaHry1)),
                                        tr("%n picture(s) of devices", nullptr, int(obsah.Obrazky)),
                                        tr("%n connector(s)", nullptr, int(obsah.Konektory)),
                                        tr("%n device(s) of game 2", nullptr, int(obsah.ZariadeniaHry2))}
                                .join(QStringLiteral(", ")));

    // The content's own check, as the editor runs it on a folder: what a
    // colleague's content would show once open.
    const TVysledokKontroly kontrola = SkontrolujObsah(NaHranie(NacitajNaUpravu(obsah.Subory)));
    QStringList hry;
    // A game without an error is reported as starting; otherwise the error that stops it is put
    // into words.
    const auto hra = [&hry](const QString& nazov, const std::optional<EChyba>& chyba) {
        hry << (chyba ? tr("%1 will not start: %2").arg(nazov, PopisChyby(*chyba)) : tr("%1 starts").arg(nazov));
    };
    hra(tr("Game 1"), kontrola.ChybaHry1);
    hra(tr("Game 2"), kontrola.ChybaHry2);
    // With no errors, two warnings and both games fine, this reads roughly "0 errors, 2 warnings.
    // Game 1 starts; Game 2 starts."
    const QString suhrn = tr("%n error(s)", nullptr, kontrola.PocetChyb()) + QStringLiteral(", ") +
                          tr("%n warning(s)", nullptr, kontrola.PocetVarovani()) + QStringLiteral(". ") +
                          hry.join(QStringLiteral("; ")) + u'.';
    kontrola_ = Hodnota(suhrn, this);
    formular->addRow(tr("Check:"), kontrola_);
    popis << tr("Check:") + u' ' + suhrn;

    nalezy_ = new QListWidget(this);
    nalezy_->setObjectName(QStringLiteral("nalezy"));
    nalezy_->setAccessibleName(tr("What the check found"));
    // A finding reads as severity, place and description, such as "Warning: place: text". The
    // place and its colon are left out when the finding has none.
    for (const TNalez& nalez : kontrola.Nalezy) {
        const QString miesto = MiestoChyby(nalez.Chyba.Subor(), nalez.Chyba.Riadok());
        const QString text = (nalez.Zavaznost == TZavaznost::Chyba ? tr("Error") : tr("Warning")) +
                             QStringLiteral(": ") + (miesto.isEmpty() ? QString() : miesto + QStringLiteral(": ")) +
                             PopisChyby(nalez.Chyba);
        nalezy_->addItem(text);
        popis << text;
    }
    // With nothing found the list is hidden, so no empty box is left in the dialog. Its height is
    // held to about six lines; a longer list scrolls.
    nalezy_->setVisible(nalezy_->count() > 0);
    nalezy_->setMaximumHeight(fontMetrics().lineSpacing() * 6 + 8);

    // Without a description the folder is named after the file, less its last extension:
    // "kitchen.v2.zip" gives "kitchen.v2".
    cesta_ = new QLineEdit(QDir::toNativeSeparators(PredvolenyPriecinok(obsah.Popis ? obsah.Popis->Nazov
                                                                                    : QFileInfo(subor).completeBaseName())),
                           this);
    cesta_->setObjectName(QStringLiteral("cesta"));
    cesta_->setAccessibleName(tr("Folder to import into"));
    cesta_->setMinimumWidth(420);
    auto* vybrat = NoveTlacidlo(tr("C&hoose…"), QStringLiteral("document-open"), this);
    vybrat->setObjectName(QStringLiteral("vybrat"));
    vybrat->setAccessibleName(tr("Choose the folder"));
    // Opens at the parent of the typed folder, since the folder itself usually does not exist yet.
    // A cancelled chooser leaves the path as it was.
    connect(vybrat, &QPushButton::clicked, this, [this] {
        const QString zvoleny =
            QFileDialog::getExistingDirectory(this, windowTitle(), QFileInfo(Priecinok()).absolutePath());
        if (!zvoleny.isEmpty())
            cesta_->setText(QDir::toNativeSeparators(zvoleny));
    });
    auto* kam = new QHBoxLayout;
    kam->addWidget(cesta_, 1);
    kam->addWidget(vybrat);
    auto* popisKam = new QLabel(tr("It goes into a new &folder:"), this);
    popisKam->setBuddy(cesta_);
    ciel_ = new QLabel(this);
    ciel_->setObjectName(QStringLiteral("ciel"));
    ciel_->setWordWrap(true);
    ciel_->setTextFormat(Qt::PlainText);

    auto* tlacidla = new QDialogButtonBox(this);
    importovat_ = tlacidla->addButton(tr("Import"), QDialogButtonBox::AcceptRole);
    importovat_->setDefault(true);
    importovat_->setMinimumHeight(VyskaNaDotyk);
    tlacidla->addButton(tr("Cancel"), QDialogButtonBox::RejectRole)->setMinimumHeight(VyskaNaDotyk);
    connect(tlacidla, &QDialogButtonBox::accepted, this, &TDialogImportu::accept);
    connect(tlacidla, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* rozlozenie = new QVBoxLayout(this);
    rozlozenie->addLayout(formular);
    rozlozenie->addWidget(nalezy_);
    rozlozenie->addWidget(popisKam);
    rozlozenie->addLayout(kam);
    rozlozenie->addWidget(ciel_);
    rozlozenie->addWidget(tlacidla);
    // Joined once, here: a later change of the target folder does not alter the description.
    popis_ = popis.join(u'\n');

    // textChanged, not textEdited, because the chooser and accept() set the path with setText()
    // and the note below must follow that too. The path was filled in before this connection,
    // hence the first call by hand.
    connect(cesta_, &QLineEdit::textChanged, this, &TDialogImportu::AktualizujCiel);
    AktualizujCiel();
    importovat_->setFocus(Qt::OtherFocusReason);
}

QString TDialogImportu::Popis() const
{
    return popis_;
}

// The path with forward slashes and without surrounding spaces. The checks here go through it
// instead of reading the field, so they all judge the same text.
QString TDialogImportu::Priecinok() const
{
    return QDir::fromNativeSeparators(cesta_->text().trimmed());
}

// Warns while the path is being typed, but only an empty path disables Import. The other cases
// stay pressable, because accept() explains them or offers a way out.
void TDialogImportu::AktualizujCiel()
{
    const QString priecinok = Priecinok();
    importovat_->setEnabled(!priecinok.isEmpty());
    // Asked before Obsadeny(): the example's folder has files in it, and the general note would
    // promise a new folder beside it, which accept() does not offer there.
    if (TModelEditora::JeInstalovanyPriecinok(priecinok))
        ciel_->setText(tr("This is the example installed with the program, which is never written: choose another "
                          "folder."));
    else if (Obsadeny(priecinok))
        ciel_->setText(tr("Something is there already. Nothing of it is replaced: you will be offered a new folder "
                          "beside it."));
    else
        ciel_->clear();
    // A hidden label takes no room in the layout when there is nothing to say.
    ciel_->setVisible(!ciel_->text().isEmpty());
}

// Repeats the checks of AktualizujCiel() when Import is pressed, since the folder may have been
// filled after its path was typed. Each early return leaves the dialog open for another choice.
void TDialogImportu::accept()
{
    const QString priecinok = Priecinok();
    if (priecinok.isEmpty())
        return;
    if (TModelEditora::JeInstalovanyPriecinok(priecinok)) {
        QMessageBox::warning(this, windowTitle(),
                             tr("The example installed with the program is never written. Choose another folder."));
        return;
    }
    if (Obsadeny(priecinok)) {
        // cleanPath() removes a trailing slash. With "Documents/Kitchen/" left as typed, a number
        // or suffix would be added after the slash, inside the folder rather than beside it.
        const QString novy = VolnaCesta(QDir::cleanPath(priecinok));
        QMessageBox box(QMessageBox::Question, windowTitle(),
                        tr("\"%1\" is there already and is not empty. Nothing in it is replaced. Import into a new "
                           "folder \"%2\" instead?")
                            .arg(QDir::toNativeSeparators(priecinok), QFileInfo(novy).fileName()),
                        QMessageBox::NoButton, this);
        box.setTextFormat(Qt::PlainText);
        QPushButton* doNoveho = box.addButton(tr("Import into \"%1\"").arg(QFileInfo(novy).fileName()),
                                              QMessageBox::AcceptRole);
        QPushButton* iny = box.addButton(tr("Choose another folder"), QMessageBox::RejectRole);
        box.setDefaultButton(doNoveho);
        // Escape or closing the question means choosing another folder, not agreeing to the new
        // one.
        box.setEscapeButton(iny);
        box.exec();
        if (box.clickedButton() != doNoveho)
            return;
        // Written back into the field, because the caller learns the target from Priecinok(),
        // which reads it from there.
        cesta_->setText(QDir::toNativeSeparators(novy));
    }
    QDialog::accept();
}
