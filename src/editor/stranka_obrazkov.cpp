// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stranka_obrazkov.h"

#include "farby_nalezov.h"
#include "model_editora.h"
#include "text_chyby.h"
#include "tlacidla.h"
#include "vlozenie_obrazka.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The title picture (800 x 500) is shown at half its size; the marks at
// their own, as the pupils see them.
constexpr QSize NajvacsieZobrazenie(400, 250);

}  // namespace

// Builds the box, then ties it to the model: the buttons and drops only change the model or start
// an import, and the picture is redrawn by Obnov when the model signals a change.
TPolickoObrazka::TPolickoObrazka(TModelEditora& model, EObrazok ktory, const QString& nazov, QWidget* rodic)
    : QGroupBox(nazov, rodic), model_(model), ktory_(ktory)
{
    setAcceptDrops(true);
    obrazok_ = new QLabel(this);
    obrazok_->setObjectName(QStringLiteral("obrazok"));
    obrazok_->setAlignment(Qt::AlignCenter);
    obrazok_->setAccessibleName(nazov);
    obrazok_->setStyleSheet(QStringLiteral("background: white; border: 1px solid gray;"));
    const QSize miesto = RozmerObrazka(ktory_).boundedTo(NajvacsieZobrazenie);
    // The picture's shape is fitted into at most 400 x 250, raised to at least 72 x 72, and given
    // 2 pixels each way for the 1-pixel border. A title picture of 800 x 500 gives 400 x 250, so
    // the label is 402 x 252.
    obrazok_->setFixedSize(RozmerObrazka(ktory_).scaled(miesto, Qt::KeepAspectRatio).expandedTo(QSize(72, 72)) +
                           QSize(2, 2));
    nalez_ = new QLabel(this);
    nalez_->setWordWrap(true);
    // Plain text keeps a "<" or "&" in a finding from being taken as markup.
    nalez_->setTextFormat(Qt::PlainText);
    nalez_->hide();

    importovat_ = NoveTlacidlo(tr("Import picture…"), QStringLiteral("insert-image"), this);
    importovat_->setObjectName(QStringLiteral("importovat"));
    auto* vlozit = NoveTlacidlo(tr("Paste picture"), QStringLiteral("edit-paste"), this);
    vlozit->setObjectName(QStringLiteral("vlozit"));
    vratit_ = NoveTlacidlo(tr("Restore the original"), QStringLiteral("document-revert"), this);
    vratit_->setObjectName(QStringLiteral("vratit"));
    // The button captions are the same in each box, so a screen reader needs the picture's name to
    // tell them apart.
    for (QPushButton* tlacidlo : {importovat_, vlozit, vratit_})
        tlacidlo->setAccessibleDescription(nazov);

    auto* tlacidla = new QVBoxLayout;
    tlacidla->addWidget(importovat_);
    tlacidla->addWidget(vlozit);
    tlacidla->addWidget(vratit_);
    tlacidla->addStretch();
    auto* vedla = new QHBoxLayout;
    vedla->addWidget(obrazok_, 0, Qt::AlignTop);
    vedla->addLayout(tlacidla);
    vedla->addStretch();
    auto* rozlozenie = new QVBoxLayout(this);
    rozlozenie->addLayout(vedla);
    rozlozenie->addWidget(nalez_);
    rozlozenie->addStretch();

    connect(importovat_, &QPushButton::clicked, this, &TPolickoObrazka::Importuj);
    connect(vlozit, &QPushButton::clicked, this, &TPolickoObrazka::Vloz);
    connect(vratit_, &QPushButton::clicked, this, [this] { model_.VratPovodny(ktory_); });
    // The signal tells which picture changed; the other boxes skip it. A change of folder has no
    // such filter and redraws them all.
    connect(&model_, &TModelEditora::ObrazokZmeneny, this, [this](EObrazok zmeneny) {
        if (zmeneny == ktory_)
            Obnov();
    });
    connect(&model_, &TModelEditora::PriecinokZmeneny, this, &TPolickoObrazka::Obnov);
    // The signals report only later changes, so the first state is drawn here.
    Obnov();
}

void TPolickoObrazka::Obnov()
{
    const TObrazok& obrazok = model_.Obrazok(ktory_);
    // Takes off the border that the constructor added, leaving the room for the picture itself.
    const QSize miesto = obrazok_->size() - QSize(2, 2);
    if (obrazok.Obrazok.isNull()) {
        obrazok_->setPixmap({});
        obrazok_->setText(tr("no picture"));
        obrazok_->setAccessibleDescription(tr("no picture"));
    } else {
        // Smaller than its place: at its own size, as the game draws it; the
        // title picture scaled down, in the screen's own pixels.
        const qreal pomer = devicePixelRatioF();
        QImage zobrazeny = obrazok.Obrazok;
        if (zobrazeny.width() > miesto.width() || zobrazeny.height() > miesto.height()) {
            // Scaled to device pixels, then marked with the ratio so that it still fills the same
            // place. At 150 %, an 800 x 500 picture in a 400 x 250 place becomes 600 x 375 and is
            // drawn as 400 x 250, sharper than a 400 x 250 one stretched by the screen.
            zobrazeny = zobrazeny.scaled(miesto * pomer, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            zobrazeny.setDevicePixelRatio(pomer);
        }
        obrazok_->setPixmap(QPixmap::fromImage(zobrazeny));
        // Tells the size of the stored picture, not of the scaled one on the screen.
        obrazok_->setAccessibleDescription(
            tr("%1 × %2 pixels").arg(obrazok.Obrazok.width()).arg(obrazok.Obrazok.height()));
    }
    const bool upravitelny = model_.JeOtvoreny();
    importovat_->setEnabled(upravitelny);
    vratit_->setEnabled(upravitelny);
}

// Shows the findings that belong to this picture, one a line. A null check leaves the list empty
// and so hides the label. The pointers into the check are used only during this call.
void TPolickoObrazka::NastavKontrolu(const TKontrolaEditora* kontrola)
{
    std::vector<const TNalezEditora*> nalezy;
    if (kontrola)
        for (const TNalezEditora& n : kontrola->Nalezy)
            if (n.Miesto.Co == ECoho::Obrazok && n.Miesto.Obrazok == ktory_)
                nalezy.push_back(&n);
    nalez_->setVisible(!nalezy.empty());
    if (nalezy.empty())
        return;
    QStringList texty;
    for (const TNalezEditora* n : nalezy)
        texty << n->Text;
    nalez_->setText(texty.join(u'\n'));
    // One label holds all the findings, so the worst of them gives the colour. The return above
    // keeps an empty list from getting here.
    const QColor farba = FarbaNalezu(NajhorsiNalez(nalezy));
    nalez_->setStyleSheet(QStringLiteral("background: %1; color: black; padding: 4px;").arg(farba.name()));
}

void TPolickoObrazka::Ukaz()
{
    importovat_->setFocus(Qt::OtherFocusReason);
}

void TPolickoObrazka::Importuj()
{
    if (const std::optional<QString> subor = ZvolSuborObrazka(this))
        ImportujZoSuboru(*subor);
}

void TPolickoObrazka::ImportujZoSuboru(const QString& subor)
{
    // A failed reading is not handled here: the error travels in the result and PouziFotku reports
    // it.
    PouziFotku(NacitajFotku(subor));
}

void TPolickoObrazka::Vloz()
{
    const QMimeData* schranka = QApplication::clipboard()->mimeData();
    // Tested before the general check, so that a copied address of a picture gets its own
    // explanation.
    if (schranka && JeLenAdresaObrazka(*schranka)) {
        emit Sprava(TextAdresyObrazka());
        return;
    }
    if (!schranka || !MozeBytObrazok(*schranka)) {
        emit Sprava(tr("There is no picture in the clipboard. Copy a picture (in a browser: right click, "
                       "\"Copy image\") and paste it again."));
        return;
    }
    PouziFotku(FotkaZDat(*schranka));
}

// The common end of a file, a paste and a drop: reports a failed reading, otherwise crops to the
// shape this picture needs and hands the result to the model.
void TPolickoObrazka::PouziFotku(const TNacitanaFotka& fotka)
{
    if (fotka.Chyba || !fotka.Fotka) {
        emit Sprava(fotka.Chyba ? fotka.Chyba->Text() : tr("The picture could not be read."));
        return;
    }
    // No value from the crop leaves the model as it was.
    if (const std::optional<QImage> obrazok = OrezObrazok(this, *fotka.Fotka, TvarObrazka(ktory_)))
        model_.NastavObrazok(ktory_, *obrazok);
}

void TPolickoObrazka::dragEnterEvent(QDragEnterEvent* udalost)
{
    // A mere address is accepted too, because an ignored drag would never reach dropEvent, which
    // explains the problem.
    if (udalost->mimeData() && (MozeBytObrazok(*udalost->mimeData()) || JeLenAdresaObrazka(*udalost->mimeData())))
        udalost->acceptProposedAction();
    else
        udalost->ignore();
}

void TPolickoObrazka::dropEvent(QDropEvent* udalost)
{
    if (udalost->mimeData() && JeLenAdresaObrazka(*udalost->mimeData())) {
        udalost->acceptProposedAction();
        emit Sprava(TextAdresyObrazka());
        return;
    }
    if (!udalost->mimeData() || !MozeBytObrazok(*udalost->mimeData())) {
        udalost->ignore();
        return;
    }
    udalost->acceptProposedAction();
    // The data belong to the drop and must be read before the event ends. The crop starts from the
    // event loop afterwards, so the drop is finished first; with this as the timer's context,
    // nothing runs if the box is gone by then.
    auto fotka = std::make_shared<TNacitanaFotka>(FotkaZDat(*udalost->mimeData()));
    QTimer::singleShot(0, this, [this, fotka] { PouziFotku(*fotka); });
}

TStrankaObrazkov::TStrankaObrazkov(TModelEditora& model, QWidget* rodic) : QWidget(rodic)
{
    const std::pair<EObrazok, QString> obrazky[] = {
        {EObrazok::Logo, tr("Title picture")},
        {EObrazok::Ok, tr("Mark of a right answer")},
        {EObrazok::Zle, tr("Mark of a wrong answer")},
    };
    // The pictures scroll on a screen too small for them (a laptop at
    // 150 %), so the window still fits it.
    auto* obsah = new QWidget;
    auto* mriezka = new QGridLayout(obsah);
    // Column of the next mark; the title picture does not advance it. The title spans both columns
    // of row 0, the right mark goes to row 1, column 0, and the wrong one to column 1.
    int i = 0;
    for (const auto& [ktory, nazov] : obrazky) {
        auto* policko = new TPolickoObrazka(model, ktory, nazov, obsah);
        policka_[ktory] = policko;
        connect(policko, &TPolickoObrazka::Sprava, this, &TStrankaObrazkov::Sprava);
        if (ktory == EObrazok::Logo)
            mriezka->addWidget(policko, 0, 0, 1, 2);
        else
            mriezka->addWidget(policko, 1, i++);
    }
    // The empty row 2 takes the spare height, so the boxes stay at the top.
    mriezka->setRowStretch(2, 1);
    posuv_ = new QScrollArea(this);
    posuv_->setFrameShape(QFrame::NoFrame);
    // Lets the content widen with the page; otherwise it would keep its own size.
    posuv_->setWidgetResizable(true);
    posuv_->setWidget(obsah);
    auto* rozlozenie = new QVBoxLayout(this);
    rozlozenie->setContentsMargins(0, 0, 0, 0);
    rozlozenie->addWidget(posuv_);
}

void TStrankaObrazkov::NastavKontrolu(std::shared_ptr<const TKontrolaEditora> kontrola)
{
    // The page holds the check by a shared pointer, while the boxes get a plain one that they do
    // not keep. An empty pointer arrives there as null and clears the findings.
    kontrola_ = std::move(kontrola);
    for (const auto& [ktory, policko] : policka_)
        policko->NastavKontrolu(kontrola_.get());
}

// Null for a picture that has no box on this page; ChodNa then does nothing.
TPolickoObrazka* TStrankaObrazkov::Policko(EObrazok ktory) const
{
    const auto it = policka_.find(ktory);
    return it == policka_.end() ? nullptr : it->second;
}

void TStrankaObrazkov::ChodNa(const TMiestoNalezu& miesto)
{
    if (TPolickoObrazka* policko = Policko(miesto.Obrazok)) {
        // Scrolls to the whole box, not just to the import button that Ukaz focuses, as the
        // finding stands below the picture.
        posuv_->ensureWidgetVisible(policko);
        policko->Ukaz();
    }
}
