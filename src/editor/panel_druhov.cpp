// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "panel_druhov.h"

#include "farby_nalezov.h"
#include "kontrola_editora.h"
#include "model_editora.h"
#include "tlacidla.h"
#include "text_chyby.h"

#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

TPanelDruhov::TPanelDruhov(TModelEditora& model, QWidget* rodic) : QGroupBox(tr("Kinds of devices"), rodic), model_(model)
{
    zoznam_ = new QListWidget(this);
    zoznam_->setObjectName(QStringLiteral("druhy"));
    zoznam_->setAccessibleName(tr("Kinds of devices"));
    zoznam_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                             QAbstractItemView::EditKeyPressed);
    pridat_ = NoveTlacidlo(tr("Add &kind"), QStringLiteral("list-add"), this);
    premenovat_ = NoveTlacidlo(tr("&Rename kind"), QStringLiteral("edit-rename"), this);
    odstranit_ = NoveTlacidlo(tr("D&elete kind"), QStringLiteral("list-remove"), this);
    pridat_->setObjectName(QStringLiteral("pridatDruh"));
    premenovat_->setObjectName(QStringLiteral("premenovatDruh"));
    odstranit_->setObjectName(QStringLiteral("odstranitDruh"));

    auto* rozlozenie = new QVBoxLayout(this);
    rozlozenie->addWidget(zoznam_, 1);
    rozlozenie->addWidget(pridat_);
    rozlozenie->addWidget(premenovat_);
    rozlozenie->addWidget(odstranit_);

    connect(pridat_, &QPushButton::clicked, this, &TPanelDruhov::Pridaj);
    connect(premenovat_, &QPushButton::clicked, this, &TPanelDruhov::Premenuj);
    connect(odstranit_, &QPushButton::clicked, this, &TPanelDruhov::Odstran);
    connect(zoznam_, &QListWidget::itemChanged, this, [this](QListWidgetItem* polozka) {
        if (!obnovujem_)
            Premenovany(zoznam_->row(polozka), polozka->text());
    });
    connect(zoznam_, &QListWidget::currentRowChanged, this, [this](int riadok) {
        premenovat_->setEnabled(riadok >= 0 && !model_.ChybaUpravy(ESubor::Druhy));
        odstranit_->setEnabled(riadok >= 0 && !model_.ChybaUpravy(ESubor::Druhy));
    });
    connect(&model_, &TModelEditora::DruhyZmenene, this, &TPanelDruhov::Obnov);
    connect(&model_, &TModelEditora::PriecinokZmeneny, this, &TPanelDruhov::Obnov);
    Obnov();
}

void TPanelDruhov::Obnov()
{
    obnovujem_ = true;
    const int bol = zoznam_->currentRow();
    zoznam_->clear();
    const bool upravitelne = !model_.ChybaUpravy(ESubor::Druhy);
    for (int i = 0; i < model_.PocetDruhov(); ++i) {
        auto* polozka = new QListWidgetItem(model_.MenoDruhu(i), zoznam_);
        Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        if (upravitelne)
            f |= Qt::ItemIsEditable;
        polozka->setFlags(f);
        // Tall enough for a finger on a whiteboard.
        polozka->setSizeHint(QSize(0, VyskaNaDotyk));
        if (kontrola_) {
            const std::vector<const TNalezEditora*> nalezy = kontrola_->Pri(ECoho::Druh, i);
            if (!nalezy.empty()) {
                QStringList texty;
                for (const TNalezEditora* n : nalezy)
                    texty << n->Text;
                polozka->setIcon(IkonaNalezu(NajhorsiNalez(nalezy)));
                polozka->setToolTip(texty.join(u'\n'));
                polozka->setData(Qt::AccessibleDescriptionRole, texty.join(u'\n'));
            }
        }
    }
    if (zoznam_->count() > 0)
        zoznam_->setCurrentRow(std::clamp(bol, 0, zoznam_->count() - 1));
    pridat_->setEnabled(upravitelne && model_.JeOtvoreny());
    premenovat_->setEnabled(upravitelne && zoznam_->currentRow() >= 0);
    odstranit_->setEnabled(upravitelne && zoznam_->currentRow() >= 0);
    obnovujem_ = false;
}

void TPanelDruhov::NastavKontrolu(std::shared_ptr<const TKontrolaEditora> kontrola)
{
    kontrola_ = std::move(kontrola);
    Obnov();
}

void TPanelDruhov::ChodNa(int riadok)
{
    if (riadok < 0 || riadok >= zoznam_->count())
        return;
    zoznam_->setCurrentRow(riadok);
    zoznam_->setFocus(Qt::OtherFocusReason);
}

void TPanelDruhov::Premenovany(int riadok, const QString& meno)
{
    if (riadok < 0 || riadok >= model_.PocetDruhov() || meno == model_.MenoDruhu(riadok))
        return;
    if (const std::optional<EChyba> chyba = model_.PremenujDruh(riadok, meno)) {
        emit Odmietnute(TextChyby(*chyba));
        Obnov();
    }
}

void TPanelDruhov::Pridaj()
{
    const std::variant<int, EChyba> novy = model_.PridajDruh(tr("New kind"));
    if (const EChyba* chyba = std::get_if<EChyba>(&novy)) {
        emit Odmietnute(TextChyby(*chyba));
        return;
    }
    const int riadok = std::get<int>(novy);
    ChodNa(riadok);
    // The teacher types the new kind's name over the one it got.
    if (QListWidgetItem* polozka = zoznam_->item(riadok))
        zoznam_->editItem(polozka);
}

void TPanelDruhov::Premenuj()
{
    if (QListWidgetItem* polozka = zoznam_->currentItem()) {
        zoznam_->setFocus(Qt::OtherFocusReason);
        zoznam_->editItem(polozka);
    }
}

void TPanelDruhov::Odstran()
{
    const int riadok = zoznam_->currentRow();
    if (riadok < 0 || riadok >= model_.PocetDruhov())
        return;
    const QString meno = model_.MenoDruhu(riadok);
    const int pouzitie = model_.PouzitieDruhu(riadok);
    if (pouzitie == 0) {
        model_.OdstranDruh(riadok);
        return;
    }
    QStringList ine;
    std::vector<std::int32_t> cisla;
    for (int i = 0; i < model_.PocetDruhov(); ++i)
        if (i != riadok) {
            ine << model_.MenoDruhu(i);
            cisla.push_back(model_.Druh(i).Cislo);
        }
    if (ine.isEmpty()) {
        QMessageBox otazka(QMessageBox::Warning, tr("Delete kind"),
                           tr("%n device(s) have the kind \"%1\", the only kind there is. Deleted, they will have "
                              "no kind until you add one and choose it for them.",
                              nullptr, pouzitie)
                               .arg(meno),
                           QMessageBox::NoButton, this);
        QPushButton* odstranit = otazka.addButton(tr("Delete kind"), QMessageBox::DestructiveRole);
        otazka.addButton(tr("Cancel"), QMessageBox::RejectRole);
        otazka.exec();
        if (otazka.clickedButton() == odstranit)
            model_.OdstranDruh(riadok);
        return;
    }
    QInputDialog volba(this);
    volba.setWindowTitle(tr("Delete kind"));
    volba.setLabelText(tr("%n device(s) have the kind \"%1\". Which kind do they get instead?", nullptr, pouzitie)
                           .arg(meno));
    volba.setComboBoxItems(ine);
    volba.setComboBoxEditable(false);
    volba.setOkButtonText(tr("Delete kind"));
    volba.setCancelButtonText(tr("Cancel"));
    if (volba.exec() != QDialog::Accepted)
        return;
    const auto i = ine.indexOf(volba.textValue());
    if (i >= 0)
        model_.OdstranDruh(riadok, cisla[static_cast<std::size_t>(i)]);
}
