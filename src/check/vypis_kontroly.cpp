// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vypis_kontroly.h"

#include "datove_subory.h"
#include "text_chyby.h"

#include <map>
#include <set>
#include <utility>

namespace {

// Builds the checker's messages as text and leaves the printing to the caller. Vysledok walks the
// findings once, opening a group when the file changes and closing it with what was left out, then
// adds the summary line. Its counters start afresh for each file, so it needs the findings of one
// file to stand next to each other, as the checker's sorting leaves them. File names, folders and
// arguments pass through Vypis, and so through NaVypis, before they reach a message.
QString Vypis(const std::string& text)
{
    return QString::fromStdString(NaVypis(text));
}

}  // namespace

QString TVypisKontroly::Vysledok(const TVysledokKontroly& vysledok)
{
    // More problems in one file are only counted: a file of binary garbage
    // has one on every line. Errors and warnings are counted apart, so a
    // thousand warnings cannot hide an error further down.
    std::map<TZavaznost, int> naSubor;
    // Counts only the findings past the limit, by severity, for the file being listed.
    std::map<TZavaznost, int> nevypisane;
    const std::set<std::string> nedocitane(vysledok.Nedocitane.begin(), vysledok.Nedocitane.end());
    QString text;
    // The end of one file's group: what was left out of it.
    const auto koniecSuboru = [&](const std::string& subor) {
        // The map gives 0 for a severity not met in this file, so the line is left out. The
        // translation picks its plural form by n.
        if (const int n = nevypisane[TZavaznost::Chyba])
            text += QStringLiteral("  ") + tr("%n more error(s) not listed", nullptr, n) + u'\n';
        if (const int n = nevypisane[TZavaznost::Varovanie])
            text += QStringLiteral("  ") + tr("%n more warning(s) not listed", nullptr, n) + u'\n';
        if (nedocitane.count(subor))
            text += QStringLiteral("  ") +
                    tr("%n faults found, the rest of the file is not checked", nullptr,
                       static_cast<int>(MaxChybVSubore)) +
                    u'\n';
        // Without this the next file would start with its allowance partly used and repeat the
        // counts of this one.
        naSubor.clear();
        nevypisane.clear();
    };

    for (std::size_t i = 0; i < vysledok.Nalezy.size(); ++i) {
        const TNalez& n = vysledok.Nalezy[i];
        // The test for the first finding must stay on the left, as i - 1 would wrap around at 0.
        if (i == 0 || vysledok.Nalezy[i - 1].Chyba.Subor() != n.Chyba.Subor())
            text += Vypis(n.Chyba.Subor()) + QStringLiteral(":\n");
        const int riadok = n.Chyba.Riadok();
        const QString popis = PopisChyby(n.Chyba);
        // Counted before it is compared, so exactly MaxChybVSubore findings of each severity are
        // listed. If the limit were 20, 23 warnings would give 20 lines and "3 more".
        if (++naSubor[n.Zavaznost] > static_cast<int>(MaxChybVSubore)) {
            ++nevypisane[n.Zavaznost];
        } else if (n.Zavaznost == TZavaznost::Chyba) {
            const QString dovod = DovodChyby(n.Chyba);
            // The texts go to one arg() call, which fills all the places in one pass, so a "%1"
            // inside a description stays as it is. That form takes strings only, hence
            // QString::number.
            text += QStringLiteral("  ") +
                    (riadok > 0 ? tr("error on line %1: %2 (%3)").arg(QString::number(riadok), popis, dovod)
                                : tr("error: %1 (%2)").arg(popis, dovod)) +
                    u'\n';
        } else {
            text += QStringLiteral("  ") +
                    (riadok > 0 ? tr("warning on line %1: %2").arg(QString::number(riadok), popis)
                                : tr("warning: %1").arg(popis)) +
                    u'\n';
        }
        // True at the last finding of a file. The end of the list is tested first, so that i + 1
        // is not read past it.
        if (i + 1 == vysledok.Nalezy.size() || vysledok.Nalezy[i + 1].Chyba.Subor() != n.Chyba.Subor())
            koniecSuboru(n.Chyba.Subor());
    }

    const int chyb = vysledok.PocetChyb();
    const int varovani = vysledok.PocetVarovani();
    // The part about the logo brings its own comma and space, so %3 and %4 stand together and an
    // empty part leaves no gap: "no errors, no warnings: game 1 starts, game 2 starts."
    text += tr("%1, %2: %3%4, %5.")
                .arg(chyb == 0 ? tr("no errors") : tr("%n error(s)", nullptr, chyb),
                     varovani == 0 ? tr("no warnings") : tr("%n warning(s)", nullptr, varovani),
                     vysledok.LogoSaUkaze() ? QString() : tr("the program would show an error box when it opens, "),
                     vysledok.Hra1Zacne() ? tr("game 1 starts") : tr("game 1 would not start"),
                     vysledok.Hra2Zacne() ? tr("game 2 starts") : tr("game 2 would not start")) +
            u'\n';
    return text;
}

QString TVypisKontroly::Pouzitie()
{
    // The whole text is one entry for the translators: a change to any word of it needs the
    // translation matched again.
    return tr("Usage: edusoft-check [DIR]\n"
              "Checks the content folder DIR (default: the current folder) of Edukacny softver:\n"
              "the data files hra.txt, hra1.txt, hra2.txt, hra3.txt, every picture they need and\n"
              "the descriptions in popisy.txt if there are any, read exactly as the games read them.\n"
              "Lists every problem, file by file, one per line:\n"
              "  error:   the program would stop there with its error box\n"
              "  warning: the games start, but a pupil would meet something odd\n"
              "Exit status: 0 when both games start (warnings allowed), 1 when there are errors,\n"
              "2 when the command is wrong.\n");
}

QString TVypisKontroly::NecakanyArgument(const std::string& argument)
{
    return tr("edusoft-check: unexpected argument \"%1\"").arg(Vypis(argument)) + u'\n';
}

QString TVypisKontroly::NieJePriecinok(const std::string& priecinok)
{
    return tr("edusoft-check: \"%1\" is not a folder").arg(Vypis(priecinok)) + u'\n';
}

QString TVypisKontroly::NedaSaVojst(const std::string& priecinok)
{
    return tr("edusoft-check: cannot enter the folder \"%1\"").arg(Vypis(priecinok)) + u'\n';
}
