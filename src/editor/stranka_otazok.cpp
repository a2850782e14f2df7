// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stranka_otazok.h"

#include "farby_nalezov.h"
#include "hzapoj.h"
#include "model_editora.h"
#include "otazka_hry2.h"
#include "radiogroup.h"
#include "tlacidla.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

// Turns the content of game 2 into previews of its questions, so that a teacher sees which ones
// would be cut. OtazkyHry2 sets the texts, TObrazOtazky draws one in a crop of the game's window,
// and TStrankaOtazok stacks the drawings as rows of a list. A new check marks the page stale, and
// Obnov then rebuilds the rows: at once if the page is visible, otherwise when it is shown or
// Otazky is called. The vectors otazky_ and obrazy_ and the list's rows share one order, so one
// index serves for the three.
std::vector<TOtazkaNaNahlad> OtazkyHry2(const TObsahHry2& hra, const QFont& pismoOkna)
{
    std::vector<TOtazkaNaNahlad> otazky;
    const auto& konektory = hra.Konektory.Zaznamy;
    // The game asks about the first six; with more it does not start.
    for (std::size_t i = 0; i < konektory.size() && i < PocetKonektorov; ++i) {
        const std::string& nazov = konektory[i].Nazov;
        TOtazkaNaNahlad otazka;
        otazka.Konektor = static_cast<int>(i);
        // Drops one leading blank for display: " VGA" becomes "VGA", while an empty name stays
        // empty. The question's text below is built from the name as stored, blank included.
        otazka.Nazov = QString::fromStdString(nazov.starts_with(' ') ? nazov.substr(1) : nazov);
        otazka.Text = QString::fromStdString(THzapoj::TextOtazky(nazov));
        otazka.Ulozena = OtazkaVPriestore(otazka.Text, pismoOkna);
        otazka.ZmestiSa = OtazkaSaZmesti(otazka.Ulozena);
        otazky.push_back(std::move(otazka));
    }
    return otazky;
}

// ---- One question, drawn -----------------------------------------------------

QRect TObrazOtazky::Vyrez()
{
    // From a little left of the question's corner (the computer's picture
    // ends there) past the surface's right edge, where the result line
    // begins; from over the question's room to under the radio group.
    return QRect(QPoint(PriestorOtazky.left() - 16, PriestorOtazky.top() - 9),
                 QPoint(MiestoPlochy.right() + 12, MiestoVolieb.bottom() + 6));
}

// Builds the label and the radio group as children at fixed places; the label stays empty until
// Nastav gives it a question. The size never changes, so the places need no layout.
TObrazOtazky::TObrazOtazky(QWidget* rodic) : QWidget(rodic)
{
    // Covers the children too, so a click on the label or a radio button goes to what lies beneath
    // and cannot change an answer.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(Vyrez().size());
    // Moves window coordinates into this widget's own: the crop's corner becomes (0, 0), so the
    // question's room starts at x = 16, y = 9. Whatever is placed or painted here needs the same
    // shift.
    const QPoint posun = -Vyrez().topLeft();

    // Made as the window makes its own, in the window's font.
    otazka_ = new QLabel(this);
    otazka_->setObjectName(QStringLiteral("otazka"));
    otazka_->setTextFormat(Qt::PlainText);
    QPalette cervena = otazka_->palette();
    cervena.setColor(QPalette::WindowText, QColor(FarbaOtazky));
    otazka_->setPalette(cervena);
    // In a list a label would take the list's text colour.
    otazka_->setForegroundRole(QPalette::WindowText);

    volby_ = new TRadioGroup({"1", "2", "3", "4", "5", "6"}, this);
    volby_->setFont(QApplication::font());
    volby_->setGeometry(MiestoVolieb.translated(posun));
    volby_->NastavMierku(1);
    volby_->setFocusPolicy(Qt::NoFocus);
    // Children do not take over the group's focus policy, so without this loop the Tab key would
    // still stop at the buttons.
    for (QRadioButton* volba : volby_->findChildren<QRadioButton*>())
        volba->setFocusPolicy(Qt::NoFocus);
}

// Takes over the font, text and place already worked out in Ulozena and measures nothing again, so
// the drawing agrees with the verdict in ZmestiSa. The place is in window coordinates and is
// shifted here.
void TObrazOtazky::Nastav(const TOtazkaNaNahlad& otazka, const QImage& pc)
{
    pc_ = pc;
    otazka_->setFont(otazka.Ulozena.Pismo);
    otazka_->setText(otazka.Ulozena.Text);
    otazka_->setGeometry(otazka.Ulozena.Miesto.translated(-Vyrez().topLeft()));
    update();
}

QSize TObrazOtazky::sizeHint() const
{
    return Vyrez().size();
}

// Paints only the ground: the window's colour, the white surface, then the picture. The label and
// the radio group are child widgets, which Qt paints afterwards, on top.
void TObrazOtazky::paintEvent(QPaintEvent*)
{
    QPainter kreslic(this);
    const QPoint posun = -Vyrez().topLeft();
    kreslic.fillRect(rect(), QColor(FarbaOkna));
    const QRect plocha = MiestoPlochy.translated(posun);
    kreslic.fillRect(plocha, Qt::white);
    // Without a picture the surface stays white. The clip keeps a picture larger than the surface
    // from spilling into the band around it, as it is drawn unscaled from the surface's corner.
    if (!pc_.isNull()) {
        kreslic.setClipRect(plocha);
        kreslic.drawImage(plocha.topLeft(), pc_);
    }
}

// ---- The page ------------------------------------------------------------------

namespace {

// Words the verdict for one question, the gravest case first. It is a free function with no tr()
// of its own, so it names the page's translation context itself.
QString Stav(const TOtazkaNaNahlad& otazka)
{
    if (!otazka.ZmestiSa)
        return QCoreApplication::translate("TStrankaOtazok",
                                           "Does not fit: pupils see the question cut. Shorten the connector's name.");
    // Tested before Zmenseny: a question with both flags set must be reported with its extra
    // lines, not just as smaller.
    if (otazka.Ulozena.Zalomeny)
        return QCoreApplication::translate("TStrankaOtazok", "Fits, in smaller letters over more lines");
    if (otazka.Ulozena.Zmenseny)
        return QCoreApplication::translate("TStrankaOtazok", "Fits, in smaller letters");
    return QCoreApplication::translate("TStrankaOtazok", "Fits");
}

}  // namespace

// Creates the widgets and connections but no rows; zastarane_ starts true, so the first showing or
// the first call of Otazky fills the list.
TStrankaOtazok::TStrankaOtazok(TModelEditora& model, QWidget* rodic) : QWidget(rodic), model_(model)
{
    auto* navod = new QLabel(tr("Game 2 asks one of these questions in each round, about one connector. Each is "
                                "shown here as the pupil sees it in the game's window; one that does not fit is "
                                "marked."),
                             this);
    navod->setWordWrap(true);
    nezacne_ = new QLabel(this);
    nezacne_->setObjectName(QStringLiteral("nezacne"));
    nezacne_->setWordWrap(true);
    // A reason holding angle brackets is shown as written and not taken for markup.
    nezacne_->setTextFormat(Qt::PlainText);
    nezacne_->setStyleSheet(QStringLiteral("background: #ffd6d6; color: black; padding: 6px;"));
    nezacne_->hide();
    suhrn_ = new QLabel(this);
    suhrn_->setObjectName(QStringLiteral("suhrn"));

    zoznam_ = new QListWidget(this);
    zoznam_->setObjectName(QStringLiteral("otazky"));
    zoznam_->setAccessibleName(tr("Questions of game 2"));
    zoznam_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The rows are tall pictures; scrolling by whole items would jump a full question at a time.
    zoznam_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    zoznam_->setSpacing(2);

    vyskusat_ = NoveTlacidlo(tr("&Try this question"), QStringLiteral("media-playback-start"), this);
    vyskusat_->setObjectName(QStringLiteral("vyskusatOtazku"));
    vyskusat_->setToolTip(tr("Opens game 2 on the content not saved, asking the chosen question"));
    vyskusat_->setEnabled(false);

    auto* tlacidla = new QHBoxLayout;
    tlacidla->addWidget(suhrn_, 1);
    tlacidla->addWidget(vyskusat_);
    auto* rozlozenie = new QVBoxLayout(this);
    rozlozenie->addWidget(navod);
    rozlozenie->addWidget(nezacne_);
    rozlozenie->addWidget(zoznam_, 1);
    rozlozenie->addLayout(tlacidla);

    // Shared by the button and by activating a row. It sends the connector's index, not the row,
    // and stays silent when no question is current.
    const auto vyskusaj = [this] {
        if (const int konektor = AktualnaOtazka(); konektor >= 0)
            emit Vyskusaj(konektor);
    };
    connect(vyskusat_, &QPushButton::clicked, this, vyskusaj);
    connect(zoznam_, &QListWidget::itemActivated, this, vyskusaj);
    // Also runs with -1 when Obnov empties the list, which switches the button off until a row is
    // current again.
    connect(zoznam_, &QListWidget::currentRowChanged, this, [this](int r) {
        vyskusat_->setEnabled(r >= 0);
        Zvyrazni();
    });
}

// The banner is updated even while the page is hidden; only the costlier rows wait. A null check,
// or one that gives no reason, hides the banner.
void TStrankaOtazok::NastavKontrolu(std::shared_ptr<const TKontrolaEditora> kontrola)
{
    const std::optional<QString> preco = kontrola ? kontrola->PrecoNezacneHra2() : std::nullopt;
    nezacne_->setText(preco ? tr("Game 2 will not start with this content: %1").arg(*preco) : QString());
    nezacne_->setVisible(preco.has_value());
    zastarane_ = true;
    if (isVisible())
        Obnov();
}

// Refreshes a stale page even while it is hidden. The reference is to otazky_ itself, whose
// contents the next rebuild replaces, so do not keep references to its elements.
const std::vector<TOtazkaNaNahlad>& TStrankaOtazok::Otazky()
{
    if (zastarane_)
        Obnov();
    return otazky_;
}

// Does not refresh first, so call Otazky before it if the page may be stale. An index out of
// range, -1 included, makes at() throw. The drawing belongs to its row and goes with it at the
// next rebuild.
TObrazOtazky& TStrankaOtazok::Obraz(int i) const
{
    return *obrazy_.at(static_cast<std::size_t>(i));
}

int TStrankaOtazok::AktualnaOtazka() const
{
    const int r = zoznam_->currentRow();
    return r >= 0 && r < static_cast<int>(otazky_.size()) ? otazky_[static_cast<std::size_t>(r)].Konektor : -1;
}

void TStrankaOtazok::ChodNa(int konektor)
{
    // Called for its refresh: the rows must match the content before one is looked up. If no
    // question is about this connector, the cursor stays where it was.
    Otazky();
    for (std::size_t i = 0; i < otazky_.size(); ++i)
        if (otazky_[i].Konektor == konektor) {
            zoznam_->setCurrentRow(static_cast<int>(i));
            zoznam_->scrollToItem(zoznam_->item(static_cast<int>(i)));
            zoznam_->setFocus(Qt::OtherFocusReason);
        }
}

void TStrankaOtazok::showEvent(QShowEvent* udalost)
{
    QWidget::showEvent(udalost);
    if (zastarane_)
        Obnov();
}

// Rebuilds the rows from the model's present content, or leaves them alone when neither the
// question texts nor the picture changed, which keeps the scroll position and the cursor.
void TStrankaOtazok::Obnov()
{
    zastarane_ = false;
    if (!model_.JeOtvoreny()) {
        otazky_.clear();
        obrazy_.clear();
        zoznam_->clear();
        suhrn_->clear();
        // Matches no picture, as even a null image has the key 0. The next opened content is
        // therefore built and its summary written, even if it has no questions.
        pcKluc_ = -1;
        return;
    }
    const TObsah obsah = model_.NaHranie();
    // Set in the game's font: its window takes the application's.
    std::vector<TOtazkaNaNahlad> otazky = OtazkyHry2(obsah.Hra2, QApplication::font());
    // Refers into the local obsah, which has to live until the last row has been given the
    // picture.
    const QImage& pc = obsah.Hra2.Pc.Obrazok;
    // The sizes are compared before std::equal, which reads as many elements from otazky_ as the
    // new list has and would run past a shorter one.
    const bool rovnake = pc.cacheKey() == pcKluc_ && otazky.size() == otazky_.size() &&
                         std::equal(otazky.begin(), otazky.end(), otazky_.begin(),
                                    [](const TOtazkaNaNahlad& a, const TOtazkaNaNahlad& b) { return a.Text == b.Text; });
    if (rovnake)
        return;  // typing elsewhere changes no question
    // Read before the list is cleared, since clearing loses the current row.
    const int aktualny = zoznam_->currentRow();
    otazky_ = std::move(otazky);
    pcKluc_ = pc.cacheKey();
    zoznam_->clear();
    // The drawings are children of the rows that went with the list's items, so these pointers
    // must not outlive them.
    obrazy_.clear();

    int nezmestia = 0;
    for (const TOtazkaNaNahlad& otazka : otazky_) {
        const QString stav = Stav(otazka);
        nezmestia += otazka.ZmestiSa ? 0 : 1;

        auto* riadok = new QFrame;
        riadok->setObjectName(QStringLiteral("riadokOtazky"));
        // Kept on the row for Zvyrazni, which reads it back to choose the background.
        riadok->setProperty("zmestiSa", otazka.ZmestiSa);
        // Lets clicks and double clicks through to the list, which would otherwise not select or
        // activate the item under the row.
        riadok->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* obraz = new TObrazOtazky(riadok);
        obraz->Nastav(otazka, pc);
        obrazy_.push_back(obraz);
        // Counted from 1 for the teacher: index 0 reads "Connector 1". The name is filled in last,
        // so a "%1" inside it is not replaced.
        auto* nadpis = new QLabel(tr("Connector %1: %2").arg(otazka.Konektor + 1).arg(otazka.Nazov), riadok);
        nadpis->setTextFormat(Qt::PlainText);
        nadpis->setWordWrap(true);
        QFont tucne = nadpis->font();
        tucne.setBold(true);
        nadpis->setFont(tucne);
        auto* ikona = new QLabel(riadok);
        const QIcon obrazok = otazka.ZmestiSa ? style()->standardIcon(QStyle::SP_DialogApplyButton)
                                              : IkonaNalezu(TZavaznost::Varovanie);
        // Drawn at the screen's pixel ratio, so sharp at 200 %.
        ikona->setPixmap(obrazok.pixmap(QSize(24, 24), devicePixelRatioF()));
        ikona->setAccessibleName(stav);
        auto* text = new QLabel(stav, riadok);
        text->setObjectName(QStringLiteral("stav"));
        text->setWordWrap(true);
        auto* stavRiadok = new QHBoxLayout;
        stavRiadok->addWidget(ikona, 0, Qt::AlignTop);
        stavRiadok->addWidget(text, 1);
        auto* popis = new QVBoxLayout;
        popis->addWidget(nadpis);
        popis->addLayout(stavRiadok);
        popis->addStretch(1);
        auto* vedla = new QHBoxLayout(riadok);
        vedla->setContentsMargins(6, 6, 6, 6);
        vedla->addWidget(obraz);
        vedla->addLayout(popis, 1);

        auto* polozka = new QListWidgetItem(zoznam_);
        // The item has no display text, as the row widget shows everything; these roles give a
        // screen reader the question and its verdict.
        polozka->setData(Qt::AccessibleTextRole, tr("Question about connector %1: %2").arg(otazka.Konektor + 1).arg(otazka.Text));
        polozka->setData(Qt::AccessibleDescriptionRole, stav);
        polozka->setToolTip(stav);
        // The list does not size an item by its widget, so the hint is taken here, once the row's
        // layout is complete.
        polozka->setSizeHint(riadok->sizeHint());
        zoznam_->setItemWidget(polozka, riadok);
    }
    suhrn_->setText(otazky_.empty() ? tr("Game 2 asks no question: the content has no connectors.")
                    : nezmestia == 0 ? tr("%n question(s), every one fits.", nullptr, static_cast<int>(otazky_.size()))
                                     : tr("%n question(s) do not fit.", nullptr, nezmestia));
    // Keeps the cursor near its old row: -1 on a first fill becomes 0, and row 5 becomes 2 when
    // three questions remain.
    if (!otazky_.empty())
        zoznam_->setCurrentRow(std::clamp(aktualny, 0, static_cast<int>(otazky_.size()) - 1));
    Zvyrazni();
}

// The row widgets cover the list's own marks: the question the cursor is on
// gets a frame in the selection's colour, one that does not fit the
// warning's background.
void TStrankaOtazok::Zvyrazni()
{
    // Restyles each row, as the cursor's move changes two of them. The selector names the frame
    // alone, so the labels inside get no border, and the transparent border keeps the contents
    // from shifting by 3 pixels. An item without its widget yet is skipped.
    for (int r = 0; r < zoznam_->count(); ++r)
        if (QWidget* riadok = zoznam_->itemWidget(zoznam_->item(r)))
            riadok->setStyleSheet(QStringLiteral("#riadokOtazky { border: 3px solid %1; background: %2; }")
                                      .arg(r == zoznam_->currentRow() ? palette().color(QPalette::Highlight).name()
                                                                      : QStringLiteral("transparent"),
                                           riadok->property("zmestiSa").toBool()
                                               ? QStringLiteral("transparent")
                                               : FarbaNalezu(TZavaznost::Varovanie).name()));
}
