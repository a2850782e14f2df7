// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "orezanie_obrazka.h"

#include "farby_nalezov.h"
#include "pravidla_obsahu.h"
#include "vyber_orezu.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// The result is shown at the size the game draws it, the title picture
// (800 x 500) at most this large.
constexpr QSize NajvacsiNahlad(320, 200);

}  // namespace

TOrezanieObrazka::TOrezanieObrazka(QImage obrazok, TTvarObrazka tvar, QWidget* rodic)
    : QDialog(rodic), obrazok_(std::move(obrazok)), tvar_(std::move(tvar))
{
    setWindowTitle(tr("Crop the picture"));
    vyber_ = new TVyberOrezu(obrazok_, tvar_.Pomer, this);
    vyber_->setObjectName(QStringLiteral("vyber"));

    auto* navod = new QLabel(tr("Drag the frame onto the part of the picture to keep, or its corners to resize "
                                "it. With the keys: the arrows move it, + and − resize it, Home offers the "
                                "largest frame again."),
                             this);
    navod->setWordWrap(true);

    auto* nadpisNahladu = new QLabel(tr("What the pupils will see:"), this);
    nahlad_ = new QLabel(this);
    nahlad_->setObjectName(QStringLiteral("nahlad"));
    nahlad_->setAccessibleName(tr("Preview of the picture"));
    const QSize nahlad = tvar_.Velkost.boundedTo(NajvacsiNahlad).expandedTo(QSize(1, 1));
    nahlad_->setFixedSize(tvar_.Velkost.scaled(nahlad, Qt::KeepAspectRatio) + QSize(2, 2));
    nahlad_->setAlignment(Qt::AlignCenter);
    nahlad_->setStyleSheet(QStringLiteral("background: white; border: 1px solid gray;"));
    nadpisNahladu->setBuddy(nahlad_);

    bocny_ = new QVBoxLayout;
    auto* bocny = bocny_;
    bocny->addWidget(nadpisNahladu);
    bocny->addWidget(nahlad_);
    if (tvar_.CelyMozny) {
        cely_ = new QCheckBox(tr("&Whole picture, not cropped"), this);
        cely_->setObjectName(QStringLiteral("cely"));
        bocny->addWidget(cely_);
        connect(cely_, &QCheckBox::toggled, this, [this](bool cely) {
            vyber_->setEnabled(!cely);
            UkazNahlad();
        });
    }
    bocny->addStretch();

    auto* tlacidla = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    tlacidla->button(QDialogButtonBox::Ok)->setText(tr("Use"));
    tlacidla->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(tlacidla, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tlacidla, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* mriezka = new QGridLayout(this);
    mriezka->addWidget(navod, 0, 0, 1, 2);
    mriezka->addWidget(vyber_, 1, 0);
    mriezka->addLayout(bocny, 1, 1);
    mriezka->addWidget(tlacidla, 2, 0, 1, 2);
    mriezka->setColumnStretch(0, 1);
    mriezka->setRowStretch(1, 1);

    connect(vyber_, &TVyberOrezu::OrezZmeneny, this, [this] { UkazNahlad(); });
    UkazNahlad();
    // Room for the picture from the start; a smaller screen gets less.
    resize(sizeHint().expandedTo(QSize(760, 560)));
    vyber_->setFocus(Qt::OtherFocusReason);
}

void TOrezanieObrazka::PytajPopis(const QString& sucasny)
{
    if (popis_) {
        popis_->setText(sucasny);
        return;
    }
    // Wide enough for a few words a line; the picture keeps the rest.
    constexpr int Sirka = 260;
    auto* nadpis = new QLabel(tr("&Description of the picture for a screen reader (optional):"), this);
    nadpis->setWordWrap(true);
    nadpis->setFixedWidth(Sirka);
    popis_ = new QLineEdit(sucasny, this);
    popis_->setObjectName(QStringLiteral("popis"));
    popis_->setAccessibleName(tr("Description of the picture for a screen reader"));
    popis_->setPlaceholderText(tr("Shape and colours, not the name"));
    popis_->setFixedWidth(Sirka);
    nadpis->setBuddy(popis_);
    auto* navod = new QLabel(tr("A blind pupil hears it instead of seeing the picture: say what it shows, its "
                                "shape and colours, but not the device's name, which the pupil is to find. "
                                "Leave it empty to skip it."),
                             this);
    navod->setWordWrap(true);
    navod->setFixedWidth(Sirka);
    dlzka_ = new QLabel(this);
    dlzka_->setObjectName(QStringLiteral("dlzkaPopisu"));
    dlzka_->setTextFormat(Qt::PlainText);
    dlzka_->setFixedWidth(Sirka);
    dlzka_->setWordWrap(true);
    popis_->setAccessibleDescription(navod->text());
    // Under the preview, above the stretch that keeps the column at the top.
    int kde = bocny_->count() - 1;
    bocny_->insertSpacing(kde++, 12);
    for (QWidget* w : {static_cast<QWidget*>(nadpis), static_cast<QWidget*>(popis_), static_cast<QWidget*>(dlzka_),
                       static_cast<QWidget*>(navod)})
        bocny_->insertWidget(kde++, w);
    connect(popis_, &QLineEdit::textChanged, this, &TOrezanieObrazka::UkazDlzkuPopisu);
    UkazDlzkuPopisu();
    // The crop's keys stay first; Tab goes on to the description.
    setTabOrder(vyber_, popis_);
    resize(sizeHint().expandedTo(size()));
}

std::optional<QString> TOrezanieObrazka::Popis() const
{
    if (!popis_)
        return std::nullopt;
    return popis_->text().trimmed();
}

void TOrezanieObrazka::UkazDlzkuPopisu()
{
    const int znakov = static_cast<int>(popis_->text().trimmed().size());
    const bool dlhy = znakov > NajdlhsiPopis;
    dlzka_->setText(dlhy ? tr("%1 characters: too long for the pupil to listen to, at most %2.")
                               .arg(znakov)
                               .arg(NajdlhsiPopis)
                         : tr("%1 of at most %2 characters.").arg(znakov).arg(NajdlhsiPopis));
    dlzka_->setStyleSheet(dlhy ? QStringLiteral("background: %1; color: black; padding: 2px;")
                                     .arg(FarbaNalezu(TZavaznost::Varovanie).name())
                               : QString());
}

QRect TOrezanieObrazka::Orez() const
{
    return CelyObrazok() ? obrazok_.rect() : vyber_->Orez();
}

bool TOrezanieObrazka::CelyObrazok() const
{
    return cely_ && cely_->isChecked();
}

QImage TOrezanieObrazka::Vysledok(const QImage& obrazok, const QRect& orez, QSize velkost)
{
    QImage vysledok(velkost, QImage::Format_ARGB32_Premultiplied);
    vysledok.fill(Qt::transparent);
    const QRect cast = orez.intersected(obrazok.rect());
    if (cast.isEmpty() || velkost.isEmpty())
        return vysledok;
    const QSize zmensena = cast.size().scaled(velkost, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    QPainter p(&vysledok);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(QPoint((velkost.width() - zmensena.width()) / 2, (velkost.height() - zmensena.height()) / 2),
                      zmensena),
                obrazok.copy(cast).scaled(zmensena, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return vysledok;
}

void TOrezanieObrazka::UkazNahlad()
{
    const QSize miesto = nahlad_->size() - QSize(2, 2);
    QImage obraz = Vysledok(obrazok_, Orez(), tvar_.Velkost);
    const qreal pomer = devicePixelRatioF();
    if (obraz.size() != miesto)
        obraz = obraz.scaled(miesto * pomer, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmapa = QPixmap::fromImage(obraz);
    if (obraz.size() != tvar_.Velkost)
        pixmapa.setDevicePixelRatio(pomer);
    nahlad_->setPixmap(pixmapa);
}
