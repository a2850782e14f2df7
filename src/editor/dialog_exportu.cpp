// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog_exportu.h"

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
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

// Collects what an export needs: a title, an author and a target file. While the path has not been
// typed or chosen, it is rebuilt from the title at each change; a typed or chosen path stays as it
// is. The fields hold raw text, and Subor() and Popis() give the cleaned values, which accept()
// checks and a caller can read after the dialog closes. Nothing is exported here: accepting only
// settles the values and remembers the author.
QString TDialogExportu::Filtre()
{
    return tr("Shared content (*.edusoft)") + QStringLiteral(";;") + tr("Zip archive (*.zip)");
}

// Only the names in `subory` are looked at, to count the pictures; the contents are not kept. The
// path is filled in last, because AktualizujCestu() also needs the Export button to exist.
TDialogExportu::TDialogExportu(const QString& nazov, const TSuboryObsahu& subory, int zariadeni, bool neulozene,
                               QWidget* rodic)
    : QDialog(rodic), priecinok_(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
{
    setWindowTitle(tr("Export"));
    int obrazkov = 0;
    // The match is case-sensitive: "kettle.png" counts as a picture, "kettle.PNG" does not.
    for (const auto& [meno, bajty] : subory)
        obrazkov += QString::fromStdString(meno).endsWith(QStringLiteral(".png")) ? 1 : 0;
    auto* uvod = new QLabel(tr("The content goes into one file for colleagues: %1 and %2. They open it in the "
                               "content editor (Import…) or play it in Edukačný softvér.")
                                .arg(tr("%n device(s) of game 1", nullptr, zariadeni),
                                     tr("%n picture(s)", nullptr, obrazkov)),
                            this);
    uvod->setWordWrap(true);
    uvod->setTextFormat(Qt::PlainText);

    // The folder's name may be longer than a title can be, so it is cut to the limit that also
    // holds for typing.
    nazov_ = new QLineEdit(nazov.left(MaxDlzkaPopisu), this);
    nazov_->setObjectName(QStringLiteral("nazov"));
    nazov_->setMaxLength(MaxDlzkaPopisu);
    nazov_->setMinimumWidth(420);
    autor_ = new QLineEdit(ZapamatanyAutor().left(MaxDlzkaPopisu), this);
    autor_->setObjectName(QStringLiteral("autor"));
    autor_->setMaxLength(MaxDlzkaPopisu);
    autor_->setPlaceholderText(tr("for example Mgr. Jana Nováková"));
    cesta_ = new QLineEdit(this);
    cesta_->setObjectName(QStringLiteral("cesta"));
    auto* vybrat = NoveTlacidlo(tr("C&hoose…"), QStringLiteral("document-save-as"), this);
    vybrat->setObjectName(QStringLiteral("vybrat"));
    vybrat->setAccessibleName(tr("Choose the file"));
    auto* riadok = new QHBoxLayout;
    riadok->addWidget(cesta_, 1);
    riadok->addWidget(vybrat);

    auto* formular = new QFormLayout;
    formular->addRow(tr("&Title:"), nazov_);
    formular->addRow(tr("&Author:"), autor_);
    // This row holds a layout, not a single field, so the form cannot pair the label with the line
    // edit by itself. Without the buddy set by hand, the label's Alt shortcut would lead nowhere.
    auto* popisCesty = new QLabel(tr("&File:"), this);
    popisCesty->setBuddy(cesta_);
    formular->addRow(popisCesty, riadok);
    // A screen reader names each field by its label.
    nazov_->setAccessibleName(tr("Title"));
    autor_->setAccessibleName(tr("Author"));
    cesta_->setAccessibleName(tr("File"));

    auto* rozlozenie = new QVBoxLayout(this);
    rozlozenie->addWidget(uvod);
    rozlozenie->addLayout(formular);
    if (neulozene) {
        auto* pozor = new QLabel(tr("The content goes as you see it, with the changes not saved; the folder itself "
                                    "stays as it was saved."),
                                 this);
        pozor->setObjectName(QStringLiteral("neulozene"));
        pozor->setWordWrap(true);
        rozlozenie->addWidget(pozor);
    }
    auto* tlacidla = new QDialogButtonBox(this);
    exportovat_ = tlacidla->addButton(tr("Export"), QDialogButtonBox::AcceptRole);
    exportovat_->setDefault(true);
    exportovat_->setMinimumHeight(VyskaNaDotyk);
    tlacidla->addButton(tr("Cancel"), QDialogButtonBox::RejectRole)->setMinimumHeight(VyskaNaDotyk);
    // Connected to this class's own accept(), so that the checks of the path run before the dialog
    // closes.
    connect(tlacidla, &QDialogButtonBox::accepted, this, &TDialogExportu::accept);
    connect(tlacidla, &QDialogButtonBox::rejected, this, &QDialog::reject);
    rozlozenie->addWidget(tlacidla);

    connect(nazov_, &QLineEdit::textChanged, this, &TDialogExportu::AktualizujCestu);
    // textEdited comes only from the user's typing, not from setText(), so filling in the path
    // from the title does not mark it as her own. Typing also drops the path picked in the
    // chooser, so accept() asks again about a file that exists.
    connect(cesta_, &QLineEdit::textEdited, this, [this] {
        cestaVlastna_ = true;
        zvolena_.clear();
        AktualizujCestu();
    });
    connect(vybrat, &QPushButton::clicked, this, &TDialogExportu::Vyber);
    AktualizujCestu();
    nazov_->setFocus(Qt::OtherFocusReason);
    nazov_->selectAll();
}

// Called for each change of the title or the path. It renews the suggested path if that is still
// ours, then decides whether Export can be pressed.
void TDialogExportu::AktualizujCestu()
{
    if (!cestaVlastna_) {
        QString meno = MenoZNazvu(nazov_->text());
        // A title can leave nothing usable for a file name; a general name stands in, so that the
        // path does not end in a bare extension.
        if (meno.isEmpty())
            meno = tr("Shared content");
        const QSignalBlocker ticho(cesta_);
        cesta_->setText(QDir::toNativeSeparators(QDir(priecinok_).filePath(meno + QString::fromLatin1(PriponaZdielania))));
    }
    // Trimmed, so a title or a path of spaces alone counts as missing.
    exportovat_->setEnabled(!nazov_->text().trimmed().isEmpty() && !cesta_->text().trimmed().isEmpty());
}

void TDialogExportu::Vyber()
{
    QString filter;
    const QString subor = QFileDialog::getSaveFileName(this, tr("Export"), Subor(), Filtre(), &filter);
    // The chooser was cancelled: the path and whether it follows the title stay as they were.
    if (subor.isEmpty())
        return;
    cestaVlastna_ = true;
    cesta_->setText(QDir::toNativeSeparators(subor));
    zvolena_ = Subor();
    AktualizujCestu();
}

// An empty path stays empty instead of becoming a bare extension, so callers can test it with
// isEmpty(). For example " lekcia " gives "lekcia.edusoft", while "lekcia.zip" is kept.
QString TDialogExportu::Subor() const
{
    QString subor = QDir::fromNativeSeparators(cesta_->text().trimmed());
    if (!subor.isEmpty() && !JeZdielanySubor(subor))
        subor += QString::fromLatin1(PriponaZdielania);
    return subor;
}

// Inner runs of spaces shrink to one as well: "  Kitchen   devices " becomes "Kitchen devices".
TPopisZdielania TDialogExportu::Popis() const
{
    TPopisZdielania popis;
    popis.Nazov = nazov_->text().simplified();
    popis.Autor = autor_->text().simplified();
    return popis;
}

void TDialogExportu::accept()
{
    const QString subor = Subor();
    // Checked again here, since accept() is a public slot and can be called without the button.
    if (Popis().Nazov.isEmpty() || subor.isEmpty())
        return;
    const QFileInfo info(subor);
    // Must come before the question about replacing, because a folder also exists and would be
    // offered for replacement.
    if (info.isDir()) {
        QMessageBox::warning(this, windowTitle(),
                             tr("\"%1\" is a folder. Type the name of a file, or choose one.")
                                 .arg(QDir::toNativeSeparators(subor)));
        return;
    }
    // The file chooser asked about a file that is there already; a typed name is asked about here.
    if (info.exists() && subor != zvolena_) {
        QMessageBox box(QMessageBox::Question, windowTitle(),
                        tr("The file \"%1\" is there already. Replace it?").arg(QDir::toNativeSeparators(subor)),
                        QMessageBox::NoButton, this);
        box.setTextFormat(Qt::PlainText);
        QPushButton* nahradit = box.addButton(tr("Replace"), QMessageBox::AcceptRole);
        QPushButton* nie = box.addButton(tr("Do not replace"), QMessageBox::RejectRole);
        // Enter picks the answer that keeps the file. Any way out other than Replace returns to
        // the open dialog, where another name can be typed.
        box.setDefaultButton(nie);
        box.exec();
        if (box.clickedButton() != nahradit)
            return;
    }
    // Reached only when the export goes ahead, so a cancelled dialog leaves the remembered author
    // alone.
    ZapamatajAutora(Popis().Autor);
    QDialog::accept();
}
