// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zoznam_nalezov.h"

#include "farby_nalezov.h"
#include "model_editora.h"
#include "tlacidla.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Shows the findings of a check as rows of place and problem under a short summary. NastavKontrolu
// keeps the shared result and rebuilds the rows, storing in each the index of its finding; a click
// or activation reads that index back and emits ChodNa with the finding's place. The index means
// something only for the result now held, so rows and result must be replaced together. Miesto
// words a place from the model as it is when the rows are built, so a later rename shows only
// after the next NastavKontrolu.
constexpr int RolaNalezu = Qt::UserRole + 1;

QString Uvodzovky(const QString& text)
{
    // Goes through tr() so that a translation can bring its own quotation marks.
    return TZoznamNalezov::tr("\"%1\"").arg(text);
}

}  // namespace

TZoznamNalezov::TZoznamNalezov(const TModelEditora& model, QWidget* rodic) : QWidget(rodic), model_(model)
{
    suhrn_ = new QLabel(this);
    suhrn_->setObjectName(QStringLiteral("suhrn"));
    suhrn_->setWordWrap(true);
    // Plain text, so nothing in the summary is read as markup.
    suhrn_->setTextFormat(Qt::PlainText);
    zoznam_ = new QTreeWidget(this);
    zoznam_->setObjectName(QStringLiteral("nalezy"));
    zoznam_->setAccessibleName(tr("Problems found"));
    zoznam_->setRootIsDecorated(false);
    // Long texts wrap, so rows differ in height and each has to be measured.
    zoznam_->setUniformRowHeights(false);
    zoznam_->setWordWrap(true);
    zoznam_->setAllColumnsShowFocus(true);
    zoznam_->setHeaderLabels({tr("Where"), tr("What is wrong")});
    zoznam_->header()->setStretchLastSection(true);
    zoznam_->header()->resizeSection(0, 280);
    suhrn_->setBuddy(zoznam_);
    auto* rozlozenie = new QVBoxLayout(this);
    rozlozenie->setContentsMargins(0, 0, 0, 0);
    rozlozenie->addWidget(suhrn_);
    rozlozenie->addWidget(zoznam_, 1);

    const auto chod = [this](QTreeWidgetItem* polozka) {
        // Without a result there is no list for the index to point into.
        if (!polozka || !kontrola_)
            return;
        const int i = polozka->data(0, RolaNalezu).toInt();
        if (i >= 0 && static_cast<std::size_t>(i) < kontrola_->Nalezy.size())
            emit ChodNa(kontrola_->Nalezy[static_cast<std::size_t>(i)].Miesto);
    };
    // The click serves the mouse and touch; activation also brings the keys, such as Enter.
    connect(zoznam_, &QTreeWidget::itemClicked, this, chod);
    connect(zoznam_, &QTreeWidget::itemActivated, this, chod);
}

// Rows count from zero and are shown from one: row 0 is "Device 1". The switches have no default,
// so a value without a case ends in an empty text.
QString TZoznamNalezov::Miesto(const TModelEditora& model, const TMiestoNalezu& miesto)
{
    switch (miesto.Co) {
    case ECoho::Zariadenie: {
        // The model may have lost rows since the check, so the row is tested before the name is
        // asked for. A row out of range and a device without a name both show as the number alone.
        const QString meno = miesto.Riadok < model.PocetZariadeni() ? model.MenoZariadenia(miesto.Riadok) : QString();
        const QString zariadenie = meno.isEmpty() ? tr("Device %1").arg(miesto.Riadok + 1)
                                                  : tr("Device %1 %2").arg(miesto.Riadok + 1).arg(Uvodzovky(meno));
        switch (miesto.Pole) {
        case EPole::Meno:
            return tr("%1, name").arg(zariadenie);
        case EPole::Druh:
            return tr("%1, kind").arg(zariadenie);
        case EPole::Obrazok:
            return tr("%1, picture").arg(zariadenie);
        case EPole::Popis:
            return tr("%1, description of its picture").arg(zariadenie);
        // The finding is about the device as a whole, so its name alone is returned below.
        case EPole::Cele:
            break;
        }
        return zariadenie;
    }
    case ECoho::Druh:
        // A kind no longer in the model is told by its number.
        if (miesto.Riadok < model.PocetDruhov())
            return tr("Kind %1").arg(Uvodzovky(model.MenoDruhu(miesto.Riadok)));
        return tr("Kind %1").arg(miesto.Riadok + 1);
    case ECoho::SurovyRiadok:
        return tr("A line of %1 that could not be read").arg(QString::fromUtf8(MenoSuboru(miesto.Subor)));
    case ECoho::Obrazok:
        switch (miesto.Obrazok) {
        case EObrazok::Logo:
            return tr("Title picture");
        case EObrazok::Ok:
            return tr("Mark of a right answer");
        case EObrazok::Zle:
            return tr("Mark of a wrong answer");
        case EObrazok::Pc:
        case EObrazok::PcFoto:
            return tr("Game 2: the computer's picture");
        }
        return {};
    case ECoho::Konektor:
        return tr("Game 2: connector %1").arg(miesto.Riadok + 1);
    // Here Riadok holds a picture's number and not a row, so the devices are searched for the
    // first that shows it. The call to itself goes to the Zariadenie case and ends there; that
    // case does not read the file and picture passed along.
    case ECoho::PopisObrazka:
        // Told by the device showing the picture: the teacher never sees its number.
        for (int r = 0; r < model.PocetZariadeni(); ++r)
            if (model.Zariadenie(r).Obrazok == miesto.Riadok)
                return Miesto(model, {ECoho::Zariadenie, ESubor::Obrazky, r, EPole::Popis, EObrazok::Logo});
        // No device shows it, so the number itself is told, without adding one.
        return tr("Description of picture %1").arg(miesto.Riadok);
    case ECoho::PopisKonektora:
        return tr("Game 2: description of connector %1").arg(miesto.Riadok);
    case ECoho::SkupinaHry2:
        return tr("Game 2: group %1 of devices").arg(miesto.Riadok + 1);
    case ECoho::ZariadenieHry2:
        return tr("Game 2: device %1").arg(miesto.Riadok + 1);
    case ECoho::Subor:
        switch (miesto.Subor) {
        case ESubor::Obrazky:
            return tr("Devices of game 1");
        case ESubor::Druhy:
            return tr("Kinds of devices");
        case ESubor::Konektory:
            return tr("Game 2: connectors");
        case ESubor::Zariadenia:
            return tr("Game 2: devices by connector");
        case ESubor::Popisy:
            return tr("Descriptions of pictures and connectors");
        }
        return {};
    }
    return {};
}

void TZoznamNalezov::NastavKontrolu(std::shared_ptr<const TKontrolaEditora> kontrola)
{
    kontrola_ = std::move(kontrola);
    // Read before clear(), which loses the current row; it is -1 when there was none.
    const int bol = zoznam_->currentIndex().row();
    zoznam_->clear();
    if (!kontrola_) {
        suhrn_->clear();
        return;
    }
    QList<QTreeWidgetItem*> polozky;
    for (std::size_t i = 0; i < kontrola_->Nalezy.size(); ++i) {
        const TNalezEditora& n = kontrola_->Nalezy[i];
        // Made without a parent; the tree takes ownership when the rows are added below, all at
        // once.
        auto* polozka = new QTreeWidgetItem({Miesto(model_, n.Miesto), PopisNalezu(n)});
        const bool chyba = n.Nalez.Zavaznost == TZavaznost::Chyba;
        polozka->setIcon(0, IkonaNalezu(n.Nalez.Zavaznost));
        polozka->setToolTip(0, n.Text);
        polozka->setToolTip(1, n.Text);
        // Told in words as well as by the icon.
        polozka->setData(0, Qt::AccessibleTextRole,
                         (chyba ? tr("Error: %1") : tr("Warning: %1")).arg(polozka->text(0)));
        // The link back to the finding, read by the handler set up in the constructor.
        polozka->setData(0, RolaNalezu, static_cast<int>(i));
        // Tall enough for a finger on a whiteboard.
        polozka->setSizeHint(0, QSize(0, VyskaNaDotyk));
        polozky << polozka;
    }
    zoznam_->addTopLevelItems(polozky);
    // Keeps the keyboard's place by row number, not by finding: after a fix, row 3 may hold
    // another problem. If the list became shorter than that, no row is restored. NoUpdate makes
    // the row current without selecting it, and neither signal that leads to ChodNa is emitted by
    // this.
    if (bol >= 0 && bol < zoznam_->topLevelItemCount())
        zoznam_->setCurrentItem(zoznam_->topLevelItem(bol), 0, QItemSelectionModel::NoUpdate);
    suhrn_->setText(Suhrn());
}

// The counts and the three questions about the games and the title picture are asked separately,
// so the sentences below can follow either opening.
QString TZoznamNalezov::Suhrn() const
{
    if (!kontrola_)
        return {};
    const int chyb = kontrola_->Vysledok.PocetChyb();
    const int varovani = kontrola_->Vysledok.PocetVarovani();
    QStringList casti;
    if (chyb == 0 && varovani == 0)
        casti << tr("Checked: all is right, both games start.");
    else
        casti << tr("Checked: %1, %2.").arg(tr("%n error(s)", nullptr, chyb), tr("%n warning(s)", nullptr, varovani));
    if (!kontrola_->Vysledok.Hra1Zacne())
        casti << tr("Game 1 will not start.");
    if (!kontrola_->Vysledok.Hra2Zacne())
        casti << tr("Game 2 will not start.");
    if (!kontrola_->Vysledok.LogoSaUkaze())
        casti << tr("The title picture will not show.");
    return casti.join(u' ');
}
