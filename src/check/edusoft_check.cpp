// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// edusoft-check [DIR]: checks a content folder of Edukačný softvér (the
// working directory when no folder is given) and lists every problem in it,
// one per line, then a summary. Exit status: 0 when both games start (there
// may be warnings), 1 when something would stop the program, 2 when the
// command itself is wrong.

#include "datove_subory.h"
#include "kontrola_obsahu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

const char* const Pouzitie =
    "Usage: edusoft-check [DIR]\n"
    "Checks the content folder DIR (default: the current folder) of Edukacny softver:\n"
    "the data files hra.txt, hra1.txt, hra2.txt, hra3.txt and every picture they need,\n"
    "read exactly as the games read them. Lists every problem, one per line:\n"
    "  error:   the program would stop there with its error box\n"
    "  warning: the games start, but a pupil would meet something odd\n"
    "Exit status: 0 when both games start (warnings allowed), 1 when there are errors,\n"
    "2 when the command is wrong.\n";

void Vypis(std::FILE* kam, const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), kam);
}

std::string Pocet(int n, const char* jedno, const char* viac)
{
    return (n == 0 ? std::string("no") : std::to_string(n)) + " " + (n == 1 ? jedno : viac);
}

}  // namespace

int main(int argc, char** argv)
{
    // Nothing here draws: the pictures are only decoded, so no display is needed.
    QCoreApplication aplikacia(argc, argv);
    // The decoder's complaints ("libpng error: ...") are Qt's warnings; what
    // the teacher needs is in the list below.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    // On Windows argv holds the command line in the ANSI code page, which may
    // lack letters of a folder's name (C:\Users\Učiteľ\...); Qt reads it whole.
    std::vector<std::string> argumenty;
    for (const QString& argument : QCoreApplication::arguments())
        argumenty.push_back(argument.toStdString());
    const int pocetArgumentov = static_cast<int>(argumenty.size());

    std::string priecinok = ".";
    bool danyPriecinok = false;
    for (int i = 1; i < pocetArgumentov; ++i) {
        const std::string arg = argumenty[i];
        if (arg == "-h" || arg == "--help") {
            Vypis(stdout, Pouzitie);
            return 0;
        }
        if (arg == "--" && i + 1 == pocetArgumentov - 1 && !danyPriecinok) {
            priecinok = argumenty[++i];
            danyPriecinok = true;
            continue;
        }
        if ((arg.size() > 1 && arg[0] == '-') || danyPriecinok) {
            Vypis(stderr, "edusoft-check: unexpected argument \"" + NaVypis(arg) + "\"\n" + Pouzitie);
            return 2;
        }
        priecinok = arg;
        danyPriecinok = true;
    }

    const QString cesta = QString::fromStdString(priecinok);
    if (!QFileInfo(cesta).isDir()) {
        Vypis(stderr, "edusoft-check: \"" + NaVypis(priecinok) + "\" is not a folder\n");
        return 2;
    }
    if (!QDir::setCurrent(cesta)) {
        Vypis(stderr, "edusoft-check: cannot enter the folder \"" + NaVypis(priecinok) + "\"\n");
        return 2;
    }

    const TVysledokKontroly vysledok = SkontrolujObsah();

    // More problems in one file are only counted: a file of binary garbage
    // has one on every line. Errors and warnings are counted apart, so a
    // thousand warnings cannot hide an error further down.
    std::map<std::pair<std::string, TZavaznost>, int> naSubor;
    std::map<std::pair<std::string, TZavaznost>, int> nevypisane;
    for (const TNalez& n : vysledok.Nalezy) {
        const auto kluc = std::make_pair(n.Subor, n.Zavaznost);
        if (++naSubor[kluc] > static_cast<int>(MaxChybVSubore)) {
            ++nevypisane[kluc];
            continue;
        }
        Vypis(stdout, std::string(n.Zavaznost == TZavaznost::Chyba ? "error: " : "warning: ") + NaVypis(n.Text) + "\n");
    }
    for (const auto& [kluc, pocet] : nevypisane)
        Vypis(stdout, NaVypis(kluc.first) + ": " + Pocet(pocet, "more", "more") +
                          (kluc.second == TZavaznost::Chyba ? (pocet == 1 ? " error" : " errors")
                                                            : (pocet == 1 ? " warning" : " warnings")) +
                          " not listed\n");

    for (const std::string& subor : vysledok.Nedocitane)
        Vypis(stdout, NaVypis(subor) + ": " + std::to_string(MaxChybVSubore) +
                          " faults found, the rest of the file is not checked\n");

    const int chyb = vysledok.PocetChyb();
    std::string suhrn = Pocet(chyb, "error", "errors") + ", " +
                        Pocet(vysledok.PocetVarovani(), "warning", "warnings") + ": ";
    if (!vysledok.LogoSaUkaze)
        suhrn += "the program would show an error box when it opens, ";
    suhrn += std::string("game 1 ") + (vysledok.Hra1Zacne ? "starts" : "would not start") + ", game 2 " +
             (vysledok.Hra2Zacne ? "starts" : "would not start") + ".\n";
    Vypis(stdout, suhrn);
    return chyb > 0 ? 1 : 0;
}
