// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog_vlozenia.h"

#include "tlacidla.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTableWidget>
#include <QVBoxLayout>

#include <map>
#include <set>
#include <utility>

namespace {

// The colour of a cell waiting for the teacher: the editor's colour of a fault.
const QColor FarbaChyba(0xff, 0xd6, 0xd6);

}  // namespace

// Kinds are kept only when the text has a column for them, so SDruhmi() can tell from the members
// which form the dialog takes. The widgets are built first, then the signals connected, then
// Precitaj() fills the preview, because it touches nearly all of them.
TDialogVlozenia::TDialogVlozenia(const QString& text, TStlpce stlpce, std::vector<TZaznamMena> druhy,
                                 QWidget* rodic)
    : QDialog(rodic), stlpce_(stlpce), druhy_(stlpce == TStlpce::NazovADruh ? std::move(druhy)
                                                                            : std::vector<TZaznamMena>{})
{
    setWindowTitle(tr("Add several devices"));
    auto* popisTextu = new QLabel(SDruhmi() ? tr("&Text: a device on each line. Copied from a spreadsheet, "
                                                 "the last column is its kind (its name or number).")
                                            : tr("&Text: a device on each line."),
                                  this);
    popisTextu->setWordWrap(true);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("text"));
    text_->setAccessibleName(tr("Text to add"));
    // Tab leaves the text instead of being typed into it, so the dialog can be walked through by
    // keyboard. Pasted tabs still go in, and they separate the columns of a spreadsheet.
    text_->setTabChangesFocus(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setPlainText(text);
    text_->setMaximumHeight(fontMetrics().lineSpacing() * 6 + 12);
    popisTextu->setBuddy(text_);

    auto* popisNahladu = new QLabel(tr("&What will be added:"), this);
    nahlad_ = new QTableWidget(this);
    nahlad_->setObjectName(QStringLiteral("nahlad"));
    nahlad_->setAccessibleName(tr("Devices to add"));
    // Whole rows must be selected, because selectedRows(), used below, returns only rows with all
    // their columns selected.
    nahlad_->setSelectionBehavior(QAbstractItemView::SelectRows);
    nahlad_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    nahlad_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    nahlad_->setTabKeyNavigation(false);
    nahlad_->setWordWrap(false);
    QStringList hlavicky{tr("Device"), tr("Kind"), tr("Kind in the text"), tr("Cleaned")};
    if (!SDruhmi())
        hlavicky = QStringList{tr("Device"), tr("Cleaned")};
    nahlad_->setColumnCount(static_cast<int>(hlavicky.size()));
    nahlad_->setHorizontalHeaderLabels(hlavicky);
    nahlad_->horizontalHeader()->setStretchLastSection(true);
    nahlad_->horizontalHeader()->resizeSection(Stlpec(StlpecNazov), 220);
    if (SDruhmi()) {
        nahlad_->horizontalHeader()->resizeSection(Stlpec(StlpecDruh), 180);
        nahlad_->horizontalHeader()->resizeSection(Stlpec(StlpecNapisany), 120);
    }
    popisNahladu->setBuddy(nahlad_);

    popisDruhu_ = new QLabel(tr("&Kind of the selected devices:"), this);
    druh_ = new QComboBox(this);
    druh_->setObjectName(QStringLiteral("druh"));
    druh_->setAccessibleName(tr("Kind of the selected devices"));
    druh_->setMinimumHeight(VyskaNaDotyk);
    druh_->setPlaceholderText(tr("Choose a kind"));
    // The number travels as the item's data, so NastavDruhVybranych() need not rely on names being
    // unique.
    for (const TZaznamMena& d : druhy_)
        druh_->addItem(QString::fromStdString(d.Nazov), d.Cislo);
    popisDruhu_->setBuddy(druh_);
    auto* riadokDruhu = new QHBoxLayout;
    riadokDruhu->addWidget(popisDruhu_);
    riadokDruhu->addWidget(druh_, 1);
    popisDruhu_->setVisible(SDruhmi());
    druh_->setVisible(SDruhmi());

    suhrn_ = new QLabel(this);
    suhrn_->setObjectName(QStringLiteral("suhrn"));
    suhrn_->setWordWrap(true);
    suhrn_->setTextFormat(Qt::PlainText);

    auto* tlacidla = new QDialogButtonBox(this);
    pridat_ = tlacidla->addButton(tr("Add"), QDialogButtonBox::AcceptRole);
    pridat_->setObjectName(QStringLiteral("pridat"));
    pridat_->setDefault(true);
    pridat_->setMinimumHeight(VyskaNaDotyk);
    QPushButton* zrusit = tlacidla->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    zrusit->setMinimumHeight(VyskaNaDotyk);
    connect(tlacidla, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tlacidla, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* rozlozenie = new QVBoxLayout(this);
    rozlozenie->addWidget(popisTextu);
    rozlozenie->addWidget(text_);
    rozlozenie->addWidget(popisNahladu);
    rozlozenie->addWidget(nahlad_, 1);
    rozlozenie->addLayout(riadokDruhu);
    rozlozenie->addWidget(suhrn_);
    rozlozenie->addWidget(tlacidla);
    resize(760, 540);

    connect(text_, &QPlainTextEdit::textChanged, this, &TDialogVlozenia::Precitaj);
    // itemChanged also comes when the program fills the table, which plnim_ filters out. Only the
    // name column has a tick box, so a change elsewhere says nothing about adding the row.
    connect(nahlad_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* polozka) {
        if (plnim_ || polozka->column() != Stlpec(StlpecNazov))
            return;
        riadky_[static_cast<std::size_t>(polozka->row())].Pridat = polozka->checkState() == Qt::Checked;
        AktualizujSuhrn();
    });
    connect(nahlad_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TDialogVlozenia::AktualizujVolbu);
    // activated comes only from the user's choice. AktualizujVolbu() sets the index by program,
    // and with currentIndexChanged that would write a kind back into the rows just by selecting
    // them.
    connect(druh_, &QComboBox::activated, this, &TDialogVlozenia::NastavDruhVybranych);

    // The text was set before its signal was connected, so the first reading is started by hand.
    Precitaj();
    // What waits for the teacher first: a kind to choose, else the list to look over.
    int prvy = 0;
    for (std::size_t r = 0; r < riadky_.size(); ++r)
        if (SDruhmi() && !riadky_[r].Druh) {
            prvy = static_cast<int>(r);
            break;
        }
    if (!riadky_.empty()) {
        nahlad_->setCurrentCell(prvy, Stlpec(StlpecNazov));
        nahlad_->setFocus(Qt::OtherFocusReason);
    } else {
        text_->setFocus(Qt::OtherFocusReason);
    }
}

// Text with a kind column but an empty list of kinds behaves like names alone: no kind columns, no
// choice of kind and no waiting for one.
bool TDialogVlozenia::SDruhmi() const
{
    return stlpce_ == TStlpce::NazovADruh && !druhy_.empty();
}

// Turns a logical column into its place in the table. With names alone the name is at 0 and the
// cleaning notes at 1; the kind columns give -1, so code that fills them must first ask SDruhmi().
int TDialogVlozenia::Stlpec(EStlpec stlpec) const
{
    if (SDruhmi())
        return stlpec;
    return stlpec == StlpecUpravy ? 1 : stlpec == StlpecNazov ? 0 : -1;
}

// A number missing from the list is shown as the number itself, so the cell is not left blank.
QString TDialogVlozenia::MenoDruhu(std::int32_t cislo) const
{
    for (const TZaznamMena& d : druhy_)
        if (d.Cislo == cislo)
            return QString::fromStdString(d.Nazov);
    return QString::number(cislo);
}

void TDialogVlozenia::Precitaj()
{
    // What the teacher chose stays with its device while she corrects the text.
    std::map<std::pair<int, QString>, TRiadok> predtym;
    for (const TRiadok& r : riadky_)
        predtym.emplace(std::pair(r.Zariadenie.Riadok, r.Zariadenie.Nazov), r);
    // As typed: toPlainText() would make a no-break space a plain one
    // before the preview could tell the teacher.
    QString text = text_->document()->toRawText();
    // The raw text divides paragraphs with U+2029, not a newline; without this the whole text
    // would hold no newline between its lines.
    text.replace(QChar::ParagraphSeparator, u'\n');
    const TVlozenyText vlozeny = PrecitajVlozenyText(text, stlpce_, druhy_);
    prazdne_ = vlozeny.PrazdneRiadky;
    riadky_.clear();
    for (const TVlozeneZariadenie& z : vlozeny.Zariadenia) {
        // A new row starts ticked, with the kind that was recognised in the text, or none.
        TRiadok r{z, z.Druh, true};
        // Without a kind column a device takes the first kind, as one added alone does.
        if (SDruhmi() && z.DruhAkoNapisany.isEmpty())
            r.Druh = druhy_.front().Cislo;
        if (const auto stary = predtym.find(std::pair(z.Riadok, z.Nazov));
            stary != predtym.end() && stary->second.Zariadenie.DruhAkoNapisany == z.DruhAkoNapisany) {
            r.Druh = stary->second.Druh;
            r.Pridat = stary->second.Pridat;
        }
        riadky_.push_back(std::move(r));
    }
    Napln();
}

// Rebuilds the table from riadky_, which is the source of truth; the cells only display it. Row r
// of the table is always riadky_[r], and the code handling ticks and selections depends on that.
void TDialogVlozenia::Napln()
{
    plnim_ = true;
    // Rewriting must not throw the teacher back to the top: her row becomes current again below,
    // if the new list still reaches that far.
    const int aktualny = nahlad_->currentRow();
    nahlad_->setRowCount(static_cast<int>(riadky_.size()));
    for (int r = 0; r < nahlad_->rowCount(); ++r) {
        const TRiadok& riadok = riadky_[static_cast<std::size_t>(r)];
        auto* cislo = new QTableWidgetItem(QString::number(riadok.Zariadenie.Riadok));
        cislo->setToolTip(tr("Line %1 of the text").arg(riadok.Zariadenie.Riadok));
        nahlad_->setVerticalHeaderItem(r, cislo);

        auto* nazov = new QTableWidgetItem(riadok.Zariadenie.Nazov);
        // Not editable: names are corrected in the text above, from which the rows are read again.
        nazov->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        nazov->setCheckState(riadok.Pridat ? Qt::Checked : Qt::Unchecked);
        nazov->setToolTip(riadok.Zariadenie.Nazov);
        nahlad_->setItem(r, Stlpec(StlpecNazov), nazov);

        QStringList upravy;
        for (const TUprava u : riadok.Zariadenie.Upravy)
            if (u != TUprava::NeznamyDruh)  // the kind's own column tells it
                upravy << PopisUpravy(u);
        auto* upravene = new QTableWidgetItem(upravy.join(QStringLiteral("; ")));
        upravene->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        upravene->setToolTip(upravy.join(u'\n'));
        nahlad_->setItem(r, Stlpec(StlpecUpravy), upravene);

        if (SDruhmi()) {
            auto* napisany = new QTableWidgetItem(riadok.Zariadenie.DruhAkoNapisany);
            napisany->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            nahlad_->setItem(r, Stlpec(StlpecNapisany), napisany);
            NaplnDruh(r);
        }
    }
    plnim_ = false;
    if (aktualny >= 0 && aktualny < nahlad_->rowCount())
        nahlad_->setCurrentCell(aktualny, Stlpec(StlpecNazov));
    AktualizujSuhrn();
    AktualizujVolbu();
}

// Replaces just the kind's cell of row `r`, so that choosing a kind need not rebuild the table and
// disturb the selection. A row without a kind gets the fault colour, with black text so that it
// stays readable in a dark theme too.
void TDialogVlozenia::NaplnDruh(int r)
{
    const TRiadok& riadok = riadky_[static_cast<std::size_t>(r)];
    auto* druh = new QTableWidgetItem;
    druh->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (riadok.Druh) {
        druh->setText(MenoDruhu(*riadok.Druh));
    } else {
        druh->setText(tr("Choose a kind"));
        druh->setBackground(FarbaChyba);
        druh->setForeground(QColor(Qt::black));
        druh->setToolTip(tr("No kind is called \"%1\": choose the kind of this device below.")
                             .arg(riadok.Zariadenie.DruhAkoNapisany));
    }
    // The old value is put back rather than false: when Napln() calls this, the guard must hold on
    // for the rows still to be filled.
    const bool bolo = plnim_;
    plnim_ = true;
    nahlad_->setItem(r, Stlpec(StlpecDruh), druh);
    plnim_ = bolo;
}

// Unticked rows do not count: a device that will not be added need not have its kind chosen.
int TDialogVlozenia::BezDruhu() const
{
    if (!SDruhmi())
        return 0;
    int pocet = 0;
    for (const TRiadok& r : riadky_)
        pocet += r.Pridat && !r.Druh ? 1 : 0;
    return pocet;
}

// Works out the message and the state of Add together. Of five devices with one unticked and one
// ticked but lacking a kind, four are to be added, one is reported unticked and one without a
// kind, and Add stays disabled.
void TDialogVlozenia::AktualizujSuhrn()
{
    int pocet = 0;
    for (const TRiadok& r : riadky_)
        pocet += r.Pridat ? 1 : 0;
    const int bezDruhu = BezDruhu();
    QStringList suhrn;
    if (riadky_.empty())
        suhrn << tr("The text holds no device yet: paste or type one a line.");
    else
        suhrn << tr("%n device(s) will be added.", nullptr, pocet);
    if (prazdne_ > 0)
        suhrn << tr("%n empty line(s) left out.", nullptr, prazdne_);
    if (const int vynechane = static_cast<int>(riadky_.size()) - pocet; vynechane > 0)
        suhrn << tr("%n unticked.", nullptr, vynechane);
    if (bezDruhu > 0)
        suhrn << tr("%n device(s) without a kind: select them and choose their kind.", nullptr, bezDruhu);
    suhrn_->setText(suhrn.join(u' '));
    pridat_->setText(tr("&Add %n device(s)", nullptr, pocet));
    pridat_->setEnabled(pocet > 0 && bezDruhu == 0);
}

// Makes the choice of kind reflect the selected rows. The set also takes in "no kind" as a value
// of its own.
void TDialogVlozenia::AktualizujVolbu()
{
    if (!SDruhmi())
        return;
    std::set<std::optional<std::int32_t>> druhy;
    for (const QModelIndex& index : nahlad_->selectionModel()->selectedRows())
        druhy.insert(riadky_[static_cast<std::size_t>(index.row())].Druh);
    const bool vybrane = !druhy.empty();
    druh_->setEnabled(vybrane);
    popisDruhu_->setEnabled(vybrane);
    // One kind among them shows; none or several, the prompt.
    druh_->setCurrentIndex(druhy.size() == 1 && *druhy.begin() ? druh_->findData(**druhy.begin()) : -1);
}

// Gives the chosen kind to every selected row, ticked or not, in the data first and then in its
// cell. Add may become available by this, hence the new summary.
void TDialogVlozenia::NastavDruhVybranych(int index)
{
    if (index < 0)
        return;
    const std::int32_t cislo = druh_->itemData(index).toInt();
    for (const QModelIndex& vybrany : nahlad_->selectionModel()->selectedRows()) {
        riadky_[static_cast<std::size_t>(vybrany.row())].Druh = cislo;
        NaplnDruh(vybrany.row());
    }
    AktualizujSuhrn();
}

// Ticked rows in the order of the text. With kinds in use, Add is disabled while a ticked row
// lacks one, so after that button each entry has its kind.
std::vector<TNoveZariadenie> TDialogVlozenia::Zariadenia() const
{
    std::vector<TNoveZariadenie> zariadenia;
    for (const TRiadok& r : riadky_)
        if (r.Pridat)
            zariadenia.push_back({r.Zariadenie.Nazov, r.Druh});
    return zariadenia;
}

QStringList TDialogVlozenia::Mena() const
{
    QStringList mena;
    for (const TRiadok& r : riadky_)
        if (r.Pridat)
            mena << r.Zariadenie.Nazov;
    return mena;
}

// Copies the model's kinds into the form that the reading of the text works with. The last value
// is the kind's row counted from one: row 0 gives 1.
std::vector<TZaznamMena> TDialogVlozenia::DruhyModelu(const TModelEditora& model)
{
    std::vector<TZaznamMena> druhy;
    for (int r = 0; r < model.PocetDruhov(); ++r)
        druhy.push_back({model.Druh(r).Cislo, model.MenoDruhu(r).toStdString(), r + 1});
    return druhy;
}

// No value means cancelled, which a caller can tell from a list. No kinds are passed, so the
// dialog shows names only.
std::optional<QStringList> TDialogVlozenia::SpytajMena(QWidget* rodic, const QString& text)
{
    TDialogVlozenia dialog(text, TStlpce::Nazov, {}, rodic);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Mena();
}

std::optional<std::vector<TNoveZariadenie>> TDialogVlozenia::SpytajZariadenia(QWidget* rodic, const QString& text,
                                                                              const TModelEditora& model)
{
    // The kinds are copied before the dialog opens; it works on that copy and does not change the
    // model. The caller adds the returned devices itself.
    TDialogVlozenia dialog(text, TStlpce::NazovADruh, DruhyModelu(model), rodic);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Zariadenia();
}
