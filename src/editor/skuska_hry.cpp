// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "skuska_hry.h"

#include "model_editora.h"
#include "obsah_hry.h"
#include "tabulka_zariadeni.h"
#include "unit1.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

// Lets the user tick the devices for a trial of game 1 and opens the game's window on content held
// in memory. The dialog takes its first ticks from DoplnNaSkusku, which turns a selection into a
// sorted set of rows, and Aktualizuj recounts after each change to decide whether Play is enabled.
// OtvorSkusku stands apart from the dialog: it wraps the content in a shared source, builds the
// form and starts a game, unless the form asked to be closed while it was being constructed.
std::vector<int> DoplnNaSkusku(std::vector<int> vybrane, int pocet)
{
    std::vector<int> riadky;
    // Rows out of range, repeats and rows beyond the fifth are dropped: {7, 2, 7, -1} of 10 leaves
    // 7 and 2, the loop below adds 0, 1 and 3, and sorting gives 0, 1, 2, 3, 7.
    for (const int r : vybrane)
        if (r >= 0 && r < pocet && std::find(riadky.begin(), riadky.end(), r) == riadky.end() &&
            riadky.size() < PocetObrazkov)
            riadky.push_back(r);
    // With too few devices this runs out early, so the result can be shorter than PocetObrazkov.
    for (int r = 0; r < pocet && riadky.size() < PocetObrazkov; ++r)
        if (std::find(riadky.begin(), riadky.end(), r) == riadky.end())
            riadky.push_back(r);
    std::sort(riadky.begin(), riadky.end());
    return riadky;
}

TVyberSkusky::TVyberSkusky(const TModelEditora& model, const std::vector<int>& vybrane, QWidget* rodic)
    : QDialog(rodic)
{
    setWindowTitle(tr("Try game 1"));
    auto* navod = new QLabel(
        tr("Game 1 shows five devices. Tick the five to play with; the game opens on the content as it is now, "
           "saved or not."),
        this);
    navod->setWordWrap(true);
    zoznam_ = new QListWidget(this);
    zoznam_->setObjectName(QStringLiteral("zariadeniaSkusky"));
    zoznam_->setAccessibleName(tr("Devices to play with"));
    zoznam_->setIconSize(QSize(32, 32));
    const std::vector<int> zaskrtnute = DoplnNaSkusku(vybrane, model.PocetZariadeni());
    for (int r = 0; r < model.PocetZariadeni(); ++r) {
        const QString meno = model.MenoZariadenia(r);
        const QImage obrazok = model.ObrazokZariadenia(r);
        auto* polozka = new QListWidgetItem(meno.isEmpty() ? tr("Device %1 without a name").arg(r + 1) : meno, zoznam_);
        polozka->setIcon(obrazok.isNull() ? TTabulkaZariadeni::BezObrazka() : QIcon(QPixmap::fromImage(obrazok)));
        polozka->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        const bool zaskrtnuty = std::find(zaskrtnute.begin(), zaskrtnute.end(), r) != zaskrtnute.end();
        polozka->setCheckState(zaskrtnuty ? Qt::Checked : Qt::Unchecked);
        polozka->setSizeHint(QSize(0, 40));
    }
    pocet_ = new QLabel(this);
    pocet_->setObjectName(QStringLiteral("pocet"));
    auto* tlacidla = new QDialogButtonBox(this);
    hrat_ = tlacidla->addButton(tr("Play"), QDialogButtonBox::AcceptRole);
    tlacidla->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    connect(tlacidla, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tlacidla, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected after the rows are filled: setCheckState would otherwise reach Aktualizuj while
    // pocet_ and hrat_ are still null. The explicit call below sets the first count.
    connect(zoznam_, &QListWidget::itemChanged, this, &TVyberSkusky::Aktualizuj);

    auto* rozlozenie = new QVBoxLayout(this);
    rozlozenie->addWidget(navod);
    rozlozenie->addWidget(zoznam_, 1);
    rozlozenie->addWidget(pocet_);
    rozlozenie->addWidget(tlacidla);
    resize(420, 480);
    Aktualizuj();
    zoznam_->setFocus(Qt::OtherFocusReason);
    if (zoznam_->count() > 0)
        zoznam_->setCurrentRow(0);
}

std::vector<int> TVyberSkusky::Vybrane() const
{
    std::vector<int> riadky;
    for (int r = 0; r < zoznam_->count(); ++r)
        if (zoznam_->item(r)->checkState() == Qt::Checked)
            riadky.push_back(r);
    return riadky;
}

void TVyberSkusky::Aktualizuj()
{
    const std::size_t n = Vybrane().size();
    pocet_->setText(tr("Ticked: %1 of %2").arg(n).arg(PocetObrazkov));
    // The list does not stop a sixth tick; too many disables Play just as too few does.
    hrat_->setEnabled(n == PocetObrazkov);
}

std::unique_ptr<TForm1> OtvorSkusku(TObsah obsah, const std::function<void(TForm1&)>& spusti)
{
    // Each of the three functions holds its own reference, so the content outlives this call for
    // as long as the form's source does.
    auto zdielany = std::make_shared<const TObsah>(std::move(obsah));
    TZdrojObsahu zdroj{[zdielany] { return zdielany->Logo; }, [zdielany] { return zdielany->Hra1; },
                       [zdielany] { return zdielany->Hra2; }};
    // Cancel in the game's error box ends the game's program; here it
    // closes the game's window, even while the window is being made.
    auto okno = std::make_shared<QPointer<TForm1>>();
    auto zatvorit = std::make_shared<bool>(false);
    // While the constructor runs okno is still empty, so a call then just sets the flag; QPointer
    // turns null again when the form is destroyed.
    const auto ukonci = [okno, zatvorit] {
        *zatvorit = true;
        if (*okno)
            (*okno)->close();
    };
    auto hra = std::make_unique<TForm1>(std::move(zdroj), StandardnyOznamChyby, ukonci);
    *okno = hra.get();
    hra->setWindowTitle(QCoreApplication::translate("TVyberSkusky", "Trying the content not saved – %1")
                            .arg(hra->windowTitle()));
    // Asked to close during construction: the form is handed back without being shown or started.
    if (*zatvorit)
        return hra;
    hra->show();
    if (spusti)
        spusti(*hra);
    else
        hra->Button2Click();
    return hra;
}
