// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hromadny_vstup.h"

#include "text_chyby.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

// One column after Vycisti, with flags for what the cleaning changed. PrecitajVlozenyText merges
// the flags of the columns that make up the name; those of the kind column are dropped along with
// it.
struct TCisty {
    QString Text;
    bool ZvlastnaMedzera = false;
    bool Neviditelne = false;
    bool Medzery = false;
};

// A column as a card would show it: the blanks plain and single, none at the
// ends, nothing unseen. A tab is a blank here.
TCisty Vycisti(const QString& stlpec)
{
    TCisty cisty;
    QString text;
    // Whole code points are walked, so a character outside the basic plane is judged once and not
    // as two surrogate halves.
    for (const char32_t znak : stlpec.toUcs4()) {
        if (znak == U'\t' || znak == U' ') {
            text += u' ';
            cisty.Medzery = cisty.Medzery || znak == U'\t';
        } else if (Neviditelny(znak)) {
            // An unseen character that is a space still separates words, so it becomes a plain
            // blank; any other is dropped and its neighbours join up.
            if (QChar::category(znak) == QChar::Separator_Space) {
                text += u' ';
                cisty.ZvlastnaMedzera = true;
            } else {
                cisty.Neviditelne = true;
            }
        } else {
            text += QString::fromUcs4(&znak, 1);
        }
    }
    cisty.Text = text.simplified();
    // Special blanks are already plain in `text`, so a no-break space at the end of a column sets
    // both ZvlastnaMedzera and Medzery.
    cisty.Medzery = cisty.Medzery || cisty.Text != text;
    return cisty;
}

// Expects a cleaned column. One that reads as a whole number is compared with the numbers alone,
// never with the names; the first match wins.
std::optional<std::int32_t> Druh(const QString& stlpec, const std::vector<TZaznamMena>& druhy)
{
    bool cislom = false;
    const int cislo = stlpec.toInt(&cislom);
    for (const TZaznamMena& druh : druhy) {
        if (cislom && druh.Cislo == cislo)
            return druh.Cislo;
        if (!cislom && Vycisti(QString::fromStdString(druh.Nazov)).Text.compare(stlpec, Qt::CaseInsensitive) == 0)
            return druh.Cislo;
    }
    return std::nullopt;
}

void Pridaj(std::vector<TUprava>& upravy, TUprava uprava)
{
    if (std::find(upravy.begin(), upravy.end(), uprava) == upravy.end())
        upravy.push_back(uprava);
}

}  // namespace

// The order matters: columns are cleaned, empty ones at the end dropped, the kind taken off, the
// rest joined, and only then is the length of the name checked.
TVlozenyText PrecitajVlozenyText(const QString& text, TStlpce stlpce, const std::vector<TZaznamMena>& druhy)
{
    TVlozenyText vysledok;
    // CR LF stands first so that the pair is one line end; otherwise it would give an extra empty
    // line and shift every later Riadok.
    static const QRegularExpression koniecRiadku(QStringLiteral("\r\n|\r|\n"));
    const QStringList riadky = text.split(koniecRiadku);
    for (qsizetype i = 0; i < riadky.size(); ++i) {
        QStringList stlpec = riadky[i].split(u'\t');
        TVlozeneZariadenie z;
        z.Riadok = static_cast<int>(i + 1);
        std::vector<TCisty> ciste;
        for (const QString& s : stlpec)
            ciste.push_back(Vycisti(s));
        // The columns a spreadsheet leaves empty at the end of a row.
        while (ciste.size() > 1 && ciste.back().Text.isEmpty())
            ciste.pop_back();
        // A lone column is a name, even if it matches a kind.
        if (stlpce == TStlpce::NazovADruh && ciste.size() >= 2) {
            z.DruhAkoNapisany = ciste.back().Text;
            z.Druh = Druh(z.DruhAkoNapisany, druhy);
            if (!z.Druh)
                Pridaj(z.Upravy, TUprava::NeznamyDruh);
            ciste.pop_back();
        }
        QStringList casti;
        bool medzery = ciste.size() > 1;  // a tab within the name
        bool zvlastna = false;
        bool neviditelne = false;
        for (const TCisty& c : ciste) {
            if (!c.Text.isEmpty())
                casti << c.Text;
            medzery = medzery || c.Medzery;
            zvlastna = zvlastna || c.ZvlastnaMedzera;
            neviditelne = neviditelne || c.Neviditelne;
        }
        z.Nazov = casti.join(u' ');
        // "a\n\n" splits into three parts: the second counts as skipped, the third, after the
        // final line end, does not.
        if (z.Nazov.isEmpty()) {
            // A line of a trailing line end, or of nothing visible.
            if (i + 1 < riadky.size() || !riadky[i].isEmpty())
                ++vysledok.PrazdneRiadky;
            continue;
        }
        // Built anew to keep the order of TUprava: z.Upravy can hold only NeznamyDruh so far,
        // which belongs after the blanks and unseen characters.
        std::vector<TUprava> upravy;
        if (medzery)
            upravy.push_back(TUprava::Medzery);
        if (zvlastna)
            upravy.push_back(TUprava::ZvlastnaMedzera);
        if (neviditelne)
            upravy.push_back(TUprava::NeviditelneZnaky);
        for (const TUprava u : z.Upravy)
            upravy.push_back(u);
        // A name is at most MaxDlzkaMena bytes of UTF-8: cut at a whole character.
        const QByteArray utf8 = z.Nazov.toUtf8();
        if (static_cast<std::size_t>(utf8.size()) > MaxDlzkaMena) {
            auto koniec = static_cast<qsizetype>(MaxDlzkaMena);
            // utf8[koniec] is the first byte left out. If the limit splits the two bytes of "š",
            // that byte is a continuation byte, so the cut steps back once and drops the letter
            // whole.
            while (koniec > 0 && (static_cast<unsigned char>(utf8[koniec]) & 0xC0) == 0x80)
                --koniec;
            // The cut may fall just after a blank, which would otherwise end the name.
            z.Nazov = QString::fromUtf8(utf8.left(koniec)).trimmed();
            upravy.push_back(TUprava::DlheMeno);
        }
        z.Upravy = std::move(upravy);
        vysledok.Zariadenia.push_back(std::move(z));
    }
    return vysledok;
}

// The English texts are lookup keys for the translation in the context "TUprava", so changing one
// here detaches it from its translations. A value outside the enum gives an empty string.
QString PopisUpravy(TUprava uprava)
{
    switch (uprava) {
    case TUprava::Medzery:
        return QCoreApplication::translate("TUprava", "blanks at the ends, in a row or tabs removed");
    case TUprava::ZvlastnaMedzera:
        return QCoreApplication::translate("TUprava", "a special blank (no-break space) made a plain one");
    case TUprava::NeviditelneZnaky:
        return QCoreApplication::translate("TUprava", "characters that cannot be seen removed");
    case TUprava::NeznamyDruh:
        return QCoreApplication::translate("TUprava", "no such kind: added without a kind");
    case TUprava::DlheMeno:
        return QCoreApplication::translate("TUprava", "the name cut to the longest a name may be");
    }
    return {};
}
