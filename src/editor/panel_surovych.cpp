// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "panel_surovych.h"

#include "model_editora.h"
#include "text_chyby.h"
#include "tlacidla.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int RolaSuboru = Qt::UserRole + 1;
constexpr int RolaIndexu = Qt::UserRole + 2;
// The end of a file kept as it was, deleted whole.
constexpr int IndexZvysku = -1;

}  // namespace

TPanelSurovych::TPanelSurovych(TModelEditora& model, std::vector<ESubor> subory, QWidget* rodic)
    : QGroupBox(tr("Lines that could not be read"), rodic), model_(model), subory_(std::move(subory))
{
    zoznam_ = new QListWidget(this);
    zoznam_->setObjectName(QStringLiteral("surove"));
    zoznam_->setAccessibleName(tr("Lines that could not be read"));
    zoznam_->setWordWrap(true);
    // A few lines at a time: the devices keep the room of the page.
    zoznam_->setMaximumHeight(3 * VyskaNaDotyk + 2 * zoznam_->frameWidth());
    upravit_ = NoveTlacidlo(tr("Correct the &line…"), QStringLiteral("document-edit"), this);
    odstranit_ = NoveTlacidlo(tr("Delete the li&ne"), QStringLiteral("edit-delete"), this);
    auto* tlacidla = new QHBoxLayout;
    tlacidla->addWidget(upravit_);
    tlacidla->addWidget(odstranit_);
    tlacidla->addStretch();
    auto* rozlozenie = new QVBoxLayout(this);
    rozlozenie->addWidget(zoznam_);
    rozlozenie->addLayout(tlacidla);

    connect(upravit_, &QPushButton::clicked, this, &TPanelSurovych::Uprav);
    connect(odstranit_, &QPushButton::clicked, this, &TPanelSurovych::Odstran);
    connect(zoznam_, &QListWidget::itemActivated, this, [this] { Uprav(); });
    connect(zoznam_, &QListWidget::currentRowChanged, this, [this](int riadok) {
        const QListWidgetItem* polozka = zoznam_->item(riadok);
        upravit_->setEnabled(polozka && polozka->data(RolaIndexu).toInt() != IndexZvysku);
        odstranit_->setEnabled(polozka);
    });
    connect(&model_, &TModelEditora::SuroveRiadkyZmenene, this, &TPanelSurovych::Obnov);
    connect(&model_, &TModelEditora::PriecinokZmeneny, this, &TPanelSurovych::Obnov);
    connect(&model_, &TModelEditora::ObsahZmeneny, this, &TPanelSurovych::Obnov);
    Obnov();
}

void TPanelSurovych::Obnov()
{
    const int bol = zoznam_->currentRow();
    zoznam_->clear();
    for (const ESubor subor : subory_) {
        const QString meno = QString::fromUtf8(MenoSuboru(subor));
        for (const TSurovyRiadokNaUpravu& kus : model_.SuroveRiadky(subor)) {
            const QString text = QString::fromStdString(NaVypis(kus.Riadok.Text));
            const QString chyba = kus.Riadok.Chyba ? PopisChyby(*kus.Riadok.Chyba) : tr("past the most the file may hold");
            const QString miesto = kus.Riadok.PovodnyRiadok > 0 ? MiestoChyby(MenoSuboru(subor), kus.Riadok.PovodnyRiadok)
                                                                : meno;
            auto* polozka = new QListWidgetItem(tr("%1: \"%2\" – %3").arg(miesto, text, chyba), zoznam_);
            polozka->setData(RolaSuboru, static_cast<int>(subor));
            polozka->setData(RolaIndexu, kus.Index);
            polozka->setSizeHint(QSize(0, VyskaNaDotyk));
        }
        const std::string& zvysok = model_.Zvysok(subor);
        if (!zvysok.empty()) {
            auto* polozka = new QListWidgetItem(
                tr("%1: the end of the file that is not read (%n byte(s))", nullptr, static_cast<int>(zvysok.size()))
                    .arg(meno),
                zoznam_);
            polozka->setData(RolaSuboru, static_cast<int>(subor));
            polozka->setData(RolaIndexu, IndexZvysku);
        }
    }
    setVisible(zoznam_->count() > 0);
    if (zoznam_->count() > 0)
        zoznam_->setCurrentRow(std::clamp(bol, 0, zoznam_->count() - 1));
    else {
        upravit_->setEnabled(false);
        odstranit_->setEnabled(false);
    }
}

void TPanelSurovych::ChodNa(ESubor subor, int index)
{
    for (int i = 0; i < zoznam_->count(); ++i) {
        const QListWidgetItem* polozka = zoznam_->item(i);
        if (polozka->data(RolaSuboru).toInt() == static_cast<int>(subor) && polozka->data(RolaIndexu).toInt() == index) {
            zoznam_->setCurrentRow(i);
            zoznam_->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void TPanelSurovych::Uprav()
{
    const QListWidgetItem* polozka = zoznam_->currentItem();
    if (!polozka || polozka->data(RolaIndexu).toInt() == IndexZvysku)
        return;
    const auto subor = static_cast<ESubor>(polozka->data(RolaSuboru).toInt());
    const int index = polozka->data(RolaIndexu).toInt();
    QString povodny;
    for (const TSurovyRiadokNaUpravu& kus : model_.SuroveRiadky(subor))
        if (kus.Index == index)
            povodny = QString::fromStdString(kus.Riadok.Text);
    QInputDialog dialog(this);
    dialog.setWindowTitle(tr("Correct the line"));
    dialog.setLabelText(subor == ESubor::Druhy ? tr("A kind: its number, a blank and its name (\"1 Input device\").")
                                               : tr("A device: its picture's number, its kind's number and its "
                                                    "name, each after a blank (\"3 2 Monitor\")."));
    // A piece of more lines than one keeps them.
    if (povodny.contains(u'\n'))
        dialog.setOption(QInputDialog::UsePlainTextEditForTextInput);
    dialog.setTextValue(povodny);
    dialog.setOkButtonText(tr("Correct"));
    dialog.setCancelButtonText(tr("Cancel"));
    if (dialog.exec() != QDialog::Accepted || dialog.textValue() == povodny)
        return;
    const QString text = dialog.textValue();
    if (const std::optional<EChyba> chyba = model_.UpravSurovyRiadok(subor, index, text))
        emit Odmietnute(TextChyby(*chyba));
}

void TPanelSurovych::Odstran()
{
    const QListWidgetItem* polozka = zoznam_->currentItem();
    if (!polozka)
        return;
    const auto subor = static_cast<ESubor>(polozka->data(RolaSuboru).toInt());
    const int index = polozka->data(RolaIndexu).toInt();
    if (index == IndexZvysku)
        model_.OdstranZvysok(subor);
    else
        model_.OdstranSurovyRiadok(subor, index);
}
