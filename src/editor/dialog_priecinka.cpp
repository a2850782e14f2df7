// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog_priecinka.h"

#include "dialog_suboru.h"
#include "tlacidla.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Asks for a folder path, either for new content or for saving under another place; `ucel` picks
// the wording and whether the choice of a beginning is shown. The path lives in the line edit
// alone: typing and the folder chooser both change it there, and Priecinok() reads it back when
// asked. Zaciatok() tells the beginning from one radio button, which exists only for new content.
// The dialog does not look at whether the folder exists or holds anything, so that is left to its
// caller.
TDialogPriecinka::TDialogPriecinka(EUcel ucel, const QString& predvoleny, QWidget* rodic) : QDialog(rodic)
{
    const bool novy = ucel == EUcel::NovyObsah;
    setWindowTitle(novy ? tr("New content") : tr("Save as"));
    auto* popis = new QLabel(novy ? tr("The new content gets a folder of its own. Its &folder:")
                                  : tr("Your changes are saved into a folder of their own. Its &folder:"),
                             this);
    popis->setWordWrap(true);
    cesta_ = new QLineEdit(QDir::toNativeSeparators(predvoleny), this);
    cesta_->setObjectName(QStringLiteral("cesta"));
    cesta_->setMinimumWidth(420);
    // The label's text marks a shortcut letter; the buddy makes it move the focus to the path.
    popis->setBuddy(cesta_);
    auto* vybrat = NoveTlacidlo(tr("C&hoose…"), QStringLiteral("document-open"), this);
    vybrat->setObjectName(QStringLiteral("vybrat"));
    connect(vybrat, &QPushButton::clicked, this, [this] {
        // The suggested folder may not exist yet, so the chooser opens at its parent.
        QString odkial = QFileInfo(Priecinok()).absolutePath();
        const QString zvoleny = ZvolPriecinokDialogom(this, windowTitle(), odkial);
        if (!zvoleny.isEmpty())
            cesta_->setText(QDir::toNativeSeparators(zvoleny));
    });
    auto* riadok = new QHBoxLayout;
    riadok->addWidget(cesta_, 1);
    riadok->addWidget(vybrat);

    auto* rozlozenie = new QVBoxLayout(this);
    rozlozenie->addWidget(popis);
    rozlozenie->addLayout(riadok);
    if (novy) {
        // The two buttons share a parent, so Qt lets only one of them be checked. That is why
        // keeping a pointer to this one is enough to know the choice.
        kopia_ = new QRadioButton(tr("A &copy of the example: twelve devices with their pictures, both games"), this);
        kopia_->setObjectName(QStringLiteral("kopia"));
        auto* prazdny = new QRadioButton(tr("&Empty: you add the devices yourself"), this);
        prazdny->setObjectName(QStringLiteral("prazdny"));
        kopia_->setChecked(true);
        rozlozenie->addWidget(kopia_);
        rozlozenie->addWidget(prazdny);
    }
    auto* tlacidla = new QDialogButtonBox(this);
    QPushButton* ok = tlacidla->addButton(novy ? tr("Create") : tr("Save"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    tlacidla->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    connect(tlacidla, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tlacidla, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Follows every change of the text, including one by the chooser; a path of spaces alone
    // cannot be confirmed.
    connect(cesta_, &QLineEdit::textChanged, ok, [ok](const QString& text) { ok->setEnabled(!text.trimmed().isEmpty()); });
    rozlozenie->addWidget(tlacidla);
    cesta_->setFocus(Qt::OtherFocusReason);
}

QString TDialogPriecinka::Priecinok() const
{
    return QDir::fromNativeSeparators(cesta_->text().trimmed());
}

// When saving there are no radio buttons and kopia_ is null; the result is then KopiaPrikladu and
// means nothing. Empty is returned only if the buttons exist and the copy is not checked.
EZaciatok TDialogPriecinka::Zaciatok() const
{
    return kopia_ && !kopia_->isChecked() ? EZaciatok::Prazdny : EZaciatok::KopiaPrikladu;
}
