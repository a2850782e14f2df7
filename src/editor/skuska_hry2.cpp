// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "skuska_hry2.h"

#include "hra.h"
#include "hzapoj.h"
#include "obsah_hry.h"
#include "skuska_hry.h"
#include "unit1.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

// Prepares a trial of game 2, where devices are told apart by name rather than by row. The
// distinct names feed both the dialog's list and DoplnNaSkuskuHry2, which fills a choice up to the
// number the game shows. OtvorSkuskuHry2 then reorders the content so that the chosen devices come
// first, and hands it to OtvorSkusku with a starter that fixes the question before it starts the
// game.
std::vector<std::string> ZariadeniaHry2(const TObsahHry2& hra)
{
    std::vector<std::string> mena;
    std::set<std::string> videne;
    // Blankness is tested on the trimmed name, but the name is kept untrimmed, so later
    // comparisons with Nazov match exactly. The second value of insert is false for a name already
    // seen.
    for (const TZaznamZariadenia& z : hra.Zariadenia.Zaznamy)
        if (!BezOkrajovychMedzier(z.Nazov).empty() && videne.insert(z.Nazov).second)
            mena.push_back(z.Nazov);
    return mena;
}

// From A to H with H and C chosen, the first loop takes C and H, the second adds A, B, D and E,
// and the last puts them in the list's order: A, B, C, D, E, H.
std::vector<std::string> DoplnNaSkuskuHry2(const std::vector<std::string>& vybrane,
                                           const std::vector<std::string>& vsetky)
{
    const auto vybrany = [&vybrane](const std::string& meno) {
        return std::find(vybrane.begin(), vybrane.end(), meno) != vybrane.end();
    };
    std::vector<std::string> mena;
    // Going through vsetky rather than vybrane drops chosen names that no longer exist.
    for (const std::string& meno : vsetky)
        if (vybrany(meno) && mena.size() < PocetZariadeni)
            mena.push_back(meno);
    for (const std::string& meno : vsetky)
        if (mena.size() < PocetZariadeni && !vybrany(meno))
            mena.push_back(meno);
    // In the list's order, whichever came first.
    std::vector<std::string> poradie;
    for (const std::string& meno : vsetky)
        if (std::find(mena.begin(), mena.end(), meno) != mena.end())
            poradie.push_back(meno);
    return poradie;
}

// Records A, B, A, C with the names C, A become C, A, B, A: the first A moves and the second stays
// behind B.
TObsahHry2 NaSkuskuHry2(TObsahHry2 hra, const std::vector<std::string>& mena)
{
    auto& zaznamy = hra.Zariadenia.Zaznamy;
    std::vector<TZaznamZariadenia> vpredu;
    for (const std::string& meno : mena) {
        const auto najdeny = std::find_if(zaznamy.begin(), zaznamy.end(),
                                          [&meno](const TZaznamZariadenia& z) { return z.Nazov == meno; });
        // A name without a record is skipped, so fewer devices than names may move.
        if (najdeny == zaznamy.end())
            continue;
        // The record is moved out before erase, which makes najdeny invalid; the next name
        // searches afresh.
        vpredu.push_back(std::move(*najdeny));
        zaznamy.erase(najdeny);
    }
    zaznamy.insert(zaznamy.begin(), std::make_move_iterator(vpredu.begin()), std::make_move_iterator(vpredu.end()));
    return hra;
}

TVyberSkuskyHry2::TVyberSkuskyHry2(const TObsahHry2& hra, const std::vector<std::string>& vybrane, int otazka,
                                   QWidget* rodic)
    : QDialog(rodic), mena_(ZariadeniaHry2(hra))
{
    setWindowTitle(tr("Try game 2"));
    auto* navod = new QLabel(tr("Game 2 shows six devices and asks about one connector. Tick the six devices to play "
                                "with and choose the question; the game opens on the content as it is now, saved or "
                                "not."),
                             this);
    navod->setWordWrap(true);

    zoznam_ = new QListWidget(this);
    zoznam_->setObjectName(QStringLiteral("zariadeniaSkusky2"));
    zoznam_->setAccessibleName(tr("Devices to play with"));
    // Passed through the same filling as in OtvorSkuskuHry2, so the ticks shown are the devices a
    // trial would start with.
    const std::vector<std::string> zaskrtnute = DoplnNaSkuskuHry2(vybrane, mena_);
    for (const std::string& meno : mena_) {
        // Which connectors the device belongs to, as the teacher numbers them.
        QStringList konektory;
        for (const TZaznamZariadenia& z : hra.Zariadenia.Zaznamy)
            if (z.Nazov == meno && !konektory.contains(QString::number(z.Konektor)))
                konektory << QString::number(z.Konektor);
        // Both values go into one arg call, so a "%2" inside a device's name is not taken for a
        // placeholder.
        auto* polozka = new QListWidgetItem(
            tr("%1 (connector %2)").arg(QString::fromStdString(BezOkrajovychMedzier(meno)), konektory.join(u", ")),
            zoznam_);
        polozka->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        const bool zaskrtnuty = std::find(zaskrtnute.begin(), zaskrtnute.end(), meno) != zaskrtnute.end();
        polozka->setCheckState(zaskrtnuty ? Qt::Checked : Qt::Unchecked);
        polozka->setSizeHint(QSize(0, 40));
    }

    otazky_ = new QComboBox(this);
    otazky_->setObjectName(QStringLiteral("otazkaSkusky"));
    const auto& konektory = hra.Konektory.Zaznamy;
    // The connector's index travels as the item's data, which is what Otazka returns; the text is
    // just for show.
    for (std::size_t i = 0; i < konektory.size() && i < PocetKonektorov; ++i)
        otazky_->addItem(QString::fromStdString(THzapoj::TextOtazky(konektory[i].Nazov)), static_cast<int>(i));
    // findData gives -1 for a connector not in the list; max turns that into the first question.
    otazky_->setCurrentIndex(std::max(0, otazky_->findData(otazka)));
    otazky_->setMinimumHeight(40);
    auto* otazkaText = new QLabel(tr("&Question:"), this);
    otazkaText->setBuddy(otazky_);
    otazky_->setAccessibleName(tr("Question"));

    pocet_ = new QLabel(this);
    pocet_->setObjectName(QStringLiteral("pocet"));
    auto* tlacidla = new QDialogButtonBox(this);
    hrat_ = tlacidla->addButton(tr("Play"), QDialogButtonBox::AcceptRole);
    tlacidla->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    connect(tlacidla, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tlacidla, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Comes after the ticks are set, since Aktualizuj uses pocet_ and hrat_, which do not exist
    // while the rows are being filled.
    connect(zoznam_, &QListWidget::itemChanged, this, &TVyberSkuskyHry2::Aktualizuj);

    auto* rozlozenie = new QVBoxLayout(this);
    rozlozenie->addWidget(navod);
    rozlozenie->addWidget(zoznam_, 1);
    rozlozenie->addWidget(pocet_);
    auto* riadokOtazky = new QHBoxLayout;
    riadokOtazky->addWidget(otazkaText);
    riadokOtazky->addWidget(otazky_, 1);
    rozlozenie->addLayout(riadokOtazky);
    rozlozenie->addWidget(tlacidla);
    resize(520, 560);
    Aktualizuj();
    zoznam_->setFocus(Qt::OtherFocusReason);
    if (zoznam_->count() > 0)
        zoznam_->setCurrentRow(0);
}

std::vector<std::string> TVyberSkuskyHry2::Vybrane() const
{
    std::vector<std::string> mena;
    // Row r of the list is mena_[r], as the constructor adds the rows in that order; sorting or
    // removing rows would break the match. The shown text cannot be used, for it carries the
    // connectors.
    for (int r = 0; r < zoznam_->count(); ++r)
        if (zoznam_->item(r)->checkState() == Qt::Checked)
            mena.push_back(mena_.at(static_cast<std::size_t>(r)));
    return mena;
}

int TVyberSkuskyHry2::Otazka() const
{
    // With no question in the box the data is invalid and this gives 0, which is why Aktualizuj
    // also asks for a question before it enables Play.
    return otazky_->currentData().toInt();
}

void TVyberSkuskyHry2::Aktualizuj()
{
    const std::size_t n = Vybrane().size();
    pocet_->setText(tr("Ticked: %1 of %2").arg(n).arg(PocetZariadeni));
    hrat_->setEnabled(n == PocetZariadeni && otazky_->count() > 0);
}

std::unique_ptr<TForm1> OtvorSkuskuHry2(TObsah obsah, const std::vector<std::string>& mena, int otazka)
{
    // Worked out while obsah.Hra2 is still whole, as the next line moves it away. An empty mena
    // gives the first devices.
    const std::vector<std::string> zobrazene = DoplnNaSkuskuHry2(mena, ZariadeniaHry2(obsah.Hra2));
    obsah.Hra2 = NaSkuskuHry2(std::move(obsah.Hra2), zobrazene);
    // The fixed round has to be set before Button3Click, which starts the game. otazka is captured
    // by value, so the starter does not depend on this call's variables.
    return OtvorSkusku(std::move(obsah), [otazka](TForm1& hra) {
        hra.NastavPevneKoloHry2(TPevneKoloHry2{otazka});
        hra.Button3Click();
    });
}
