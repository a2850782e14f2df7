// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The writers of the data files: what they write reads back the same, a file
// opened and saved loses no line, and what no file can hold is refused.

#include "chyba.h"
#include "datove_subory.h"
#include "obsah_hry.h"
#include "textovy_subor.h"
#include "zapis_suborov.h"

#include "zapis_naspat.h"
#include "zaznam_riadkom.h"

#include <QTest>

#include <stdexcept>
#include <string>

namespace {

// The size is passed along, so a zero byte inside the content would not cut the string short.
std::string Bajty(const QByteArray& b)
{
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

// A string_view need not end in a zero byte, so the length has to be given here too.
QByteArray Text(std::string_view s)
{
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// Builds files at or past a limit: Opakuj("x\n", 3) gives three lines "x". A count of zero gives
// an empty array.
QByteArray Opakuj(const QByteArray& riadok, int krat)
{
    QByteArray b;
    for (int i = 0; i < krat; ++i)
        b += riadok;
    return b;
}

// Runs a loader on bytes in memory as if they came from the file named `subor`, so no test here
// has to write to disk. The loader is passed as a function pointer, from which the record type can
// also be deduced, as ZapisACitaj does.
template <typename TZaznam>
TNacitane<TZaznam> Citaj(const char* subor, const QByteArray& obsah, TNacitane<TZaznam> (*citaj)(TTextovySubor&))
{
    TTextovySubor s = TTextovySubor::ZBajtov(subor, Bajty(obsah));
    return citaj(s);
}

TNacitane<TZaznamObrazka> Obrazky(const QByteArray& obsah)
{
    return Citaj<TZaznamObrazka>(SuborObrazkov, obsah, CitajObrazky);
}
TNacitane<TZaznamMena> Druhy(const QByteArray& obsah)
{
    return Citaj<TZaznamMena>(SuborDruhov, obsah, CitajDruhy);
}
TNacitane<TZaznamMena> Konektory(const QByteArray& obsah)
{
    return Citaj<TZaznamMena>(SuborKonektorov, obsah, CitajKonektory);
}
TNacitane<TZaznamZariadenia> Zariadenia(const QByteArray& obsah)
{
    return Citaj<TZaznamZariadenia>(SuborZariadeni, obsah, CitajZariadenia);
}
TNacitane<TZaznamPopisu> Popisy(const QByteArray& obsah)
{
    return Citaj<TZaznamPopisu>(SuborPopisov, obsah, CitajPopisy);
}

// The bytes the writer of `subor` gives for what its loader reads from `obsah`.
QByteArray Prepis(const QByteArray& subor, const QByteArray& obsah)
{
    // The names are compared by content, since one side is a QByteArray.
    if (subor == SuborObrazkov)
        return Text(ZapisObrazky(Obrazky(obsah)));
    if (subor == SuborDruhov)
        return Text(ZapisDruhy(Druhy(obsah)));
    if (subor == SuborKonektorov)
        return Text(ZapisKonektory(Konektory(obsah)));
    if (subor == SuborPopisov)
        return Text(ZapisPopisy(Popisy(obsah)));
    // Every name but the four above ends up here, so a new kind of file needs its own branch, here
    // and in the other functions that choose by `subor`.
    return Text(ZapisZariadenia(Zariadenia(obsah)));
}

// A piece without a fault of its own gives "-", which keeps it apart in the expected lists from a
// fault with an empty text.
QByteArray Podrobnost(const std::optional<EChyba>& chyba)
{
    return chyba ? Text(chyba->Podrobnost()) : QByteArray("-");
}

// What a file holds besides its records, one line each:
//   "piece|before|group|line|text|fault" ("|record" for a record kept as written)
//   "group|connector|line|note|raw|fault"
//   "rest|bytes", "lf"/"crLf" and "ended"/"open".
template <typename TZaznam>
QByteArrayList Rozlozenie(const TNacitane<TZaznam>& n)
{
    QByteArrayList r;
    // The order is fixed: pieces, groups, rest, line end, ending. The expected lists in
    // layoutOfFiles_data have to follow it, since they are compared as whole lists.
    for (const TSurovyKus& k : n.Surove)
        r << "piece|" + QByteArray::number(k.Pred) + '|' + QByteArray::number(k.Skupina) + '|' +
                 QByteArray::number(k.Riadok) + '|' + Text(k.Text) + '|' + Podrobnost(k.Chyba) +
                 (k.JeZaznam ? "|record" : "");
    for (const TSkupinaZariadeni& g : n.Skupiny)
        r << "group|" + QByteArray::number(g.Konektor) + '|' + QByteArray::number(g.Riadok) + '|' + Text(g.Poznamka) +
                 '|' + Text(g.Surovy) + '|' + Podrobnost(g.Chyba);
    // An empty rest adds no line, so a list without "rest|" also states that the file was read to
    // its end.
    if (!n.Zvysok.empty())
        r << "rest|" + Text(n.Zvysok);
    r << (n.KoniecRiadku == TKoniecRiadku::CrLf ? "crLf" : "lf");
    r << (n.KoniecRiadkuNaKonci ? "ended" : "open");
    return r;
}

QByteArrayList RozlozenieSuboru(const QByteArray& subor, const QByteArray& obsah)
{
    if (subor == SuborObrazkov)
        return Rozlozenie(Obrazky(obsah));
    if (subor == SuborDruhov)
        return Rozlozenie(Druhy(obsah));
    if (subor == SuborKonektorov)
        return Rozlozenie(Konektory(obsah));
    if (subor == SuborPopisov)
        return Rozlozenie(Popisy(obsah));
    return Rozlozenie(Zariadenia(obsah));
}

// The three samples are in the writer's form and end with a line end. Rows rely on that when they
// append further lines or cut the final line end off with chopped(1).
const QByteArray PatObrazkov = "1 1 Myš\n2 1 Klávesnica\n3 2 Tlačiareň\n4 2 Monitor\n5 2 Reproduktory\n";
// The first line, "1 USB\n", is 6 bytes long; movedRawPieces cuts it off with mid(6).
const QByteArray SestKonektorov = "1 USB\n2 HDMI\n3 VGA\n4 Sieťový port\n5 Zvukový výstup\n6 Mikrofón\n";
// No ";" follows the last group: the writer puts one between groups only, so a closing ";" would
// not come back byte for byte.
const QByteArray Skupiny = "1\nMyš\nKlávesnica\n;\n2\nMonitor\nProjektor\n;\n3\nReproduktory\nSlúchadlá\n";

// Content an editor builds: `mena` the names, numbered from 1 (pictures of
// kind 1); in "hra3.txt" `skupiny` holds how many of them each group takes,
// the groups numbered from 1 (none given: one group of all the names, or no
// group when there are none); in "popisy.txt" how many the pictures' part
// takes and how many the connectors' (none given: all are pictures'), each
// part numbered from 1.
struct TStavba {
    // Outside "hra3.txt" a name carries the blank or tab that parts it from its number, as in "
    // A". Device names stand on lines of their own and need none.
    QByteArrayList mena;
    QList<int> skupiny;
    bool crLf = false;
    // False leaves the last line of the file without a line end, which matters when that line is
    // empty.
    bool koniecRiadku = true;
};

template <typename TZaznam>
void Uprav(TNacitane<TZaznam>& n, const TStavba& s)
{
    n.KoniecRiadku = s.crLf ? TKoniecRiadku::CrLf : TKoniecRiadku::Lf;
    n.KoniecRiadkuNaKonci = s.koniecRiadku;
}

TNacitane<TZaznamObrazka> PostavObrazky(const TStavba& s)
{
    TNacitane<TZaznamObrazka> n;
    Uprav(n, s);
    for (qsizetype i = 0; i < s.mena.size(); ++i)
        n.Zaznamy.push_back({static_cast<std::int32_t>(i + 1), 1, Bajty(s.mena[i]), 0, 0});
    return n;
}

// Serves kinds and connectors alike, which share one record type.
TNacitane<TZaznamMena> PostavMena(const TStavba& s)
{
    TNacitane<TZaznamMena> n;
    Uprav(n, s);
    for (qsizetype i = 0; i < s.mena.size(); ++i)
        n.Zaznamy.push_back({static_cast<std::int32_t>(i + 1), Bajty(s.mena[i]), 0});
    return n;
}

TNacitane<TZaznamZariadenia> PostavZariadenia(const TStavba& s)
{
    TNacitane<TZaznamZariadenia> n;
    Uprav(n, s);
    // Without counts all names go into one group. With neither counts nor names there is no group
    // at all, which differs from the count list {0}: that gives one group without devices.
    const QList<int> skupiny = s.skupiny.isEmpty() && !s.mena.isEmpty() ? QList<int>{int(s.mena.size())} : s.skupiny;
    // Runs on across the groups, so the counts must not add up to more than the number of names,
    // or the indexing below leaves the list.
    qsizetype meno = 0;
    for (int g = 0; g < skupiny.size(); ++g) {
        TSkupinaZariadeni skupina;
        skupina.Konektor = g + 1;
        // The group is added even when its count is 0, so empty groups can be built.
        n.Skupiny.push_back(skupina);
        // A device holds both its group's connector number, from 1, and the group's index, from 0.
        // With counts {1, 1} the second name gets connector 2 and index 1. The writer refuses
        // content in which the two disagree.
        for (int i = 0; i < skupiny[g]; ++i)
            n.Zaznamy.push_back({g + 1, Bajty(s.mena[meno++]), 0, 0, static_cast<std::size_t>(g)});
    }
    return n;
}

TNacitane<TZaznamPopisu> PostavPopisy(const TStavba& s)
{
    TNacitane<TZaznamPopisu> n;
    Uprav(n, s);
    // Unlike the devices, no names at all still give one part here, with a count of 0; it adds no
    // record.
    const QList<int> casti = s.skupiny.isEmpty() ? QList<int>{int(s.mena.size())} : s.skupiny;
    qsizetype meno = 0;
    // The first count belongs to the pictures and any later one to the connectors. Numbers start
    // again in each part: {5, 4} gives 1 to 5, then 1 to 4.
    for (int c = 0; c < casti.size(); ++c)
        for (int i = 0; i < casti[c]; ++i)
            n.Zaznamy.push_back({c == 0 ? TCastPopisov::Obrazky : TCastPopisov::Konektory, i + 1,
                                 Bajty(s.mena[meno++]), 0});
    return n;
}

// Writes the built content; the loader reads back the same, the names in
// order, nothing kept raw.
template <typename TZaznam>
QByteArray ZapisACitaj(const TNacitane<TZaznam>& n, std::string (*zapis)(const TNacitane<TZaznam>&, TKontrolaSurovych),
                       const char* subor, TNacitane<TZaznam> (*citaj)(TTextovySubor&))
{
    // A call through a function pointer must give every argument, so the check of raw pieces is
    // asked for in so many words.
    const std::string bajty = zapis(n, TKontrolaSurovych::Ano);
    const TNacitane<TZaznam> znova = Citaj(subor, Text(bajty), citaj);
    // The bytes go into the message percent-encoded, so that control bytes and line ends can be
    // seen in the test's output.
    if (!RovnakyObsah(n, znova))
        return "reads back otherwise: " + Text(bajty).toPercentEncoding(" ;|");
    // The built content holds no raw piece, so one found now means that a line from the writer was
    // not read as the record it was meant to be.
    if (!znova.Surove.empty())
        return "a piece kept raw: " + Text(znova.Surove.front().Text);
    for (const EChyba& e : znova.Chyby)
        if (e.Riadok() != 0)  // only the number of records may be wrong
            return "a fault: " + QByteArray(e.what());
    // An empty result means success; the callers hand anything else to QVERIFY2 as the message.
    return {};
}

QByteArray ZapisACitaj(const QByteArray& subor, const TStavba& s)
{
    if (subor == SuborObrazkov)
        return ZapisACitaj<TZaznamObrazka>(PostavObrazky(s), ZapisObrazky, SuborObrazkov, CitajObrazky);
    if (subor == SuborDruhov)
        return ZapisACitaj<TZaznamMena>(PostavMena(s), ZapisDruhy, SuborDruhov, CitajDruhy);
    if (subor == SuborKonektorov)
        return ZapisACitaj<TZaznamMena>(PostavMena(s), ZapisKonektory, SuborKonektorov, CitajKonektory);
    if (subor == SuborPopisov)
        return ZapisACitaj<TZaznamPopisu>(PostavPopisy(s), ZapisPopisy, SuborPopisov, CitajPopisy);
    return ZapisACitaj<TZaznamZariadenia>(PostavZariadenia(s), ZapisZariadenia, SuborZariadeni, CitajZariadenia);
}

// The fault the writer refuses the built content with.
EChyba Odmietnutie(const QByteArray& subor, const TStavba& s)
{
    // The written bytes are dropped, as only the exception counts. An exception of another type,
    // such as std::invalid_argument, passes through and fails the test.
    try {
        if (subor == SuborObrazkov)
            ZapisObrazky(PostavObrazky(s));
        else if (subor == SuborDruhov)
            ZapisDruhy(PostavMena(s));
        else if (subor == SuborKonektorov)
            ZapisKonektory(PostavMena(s));
        else if (subor == SuborPopisov)
            ZapisPopisy(PostavPopisy(s));
        else
            ZapisZariadenia(PostavZariadenia(s));
    } catch (const EChyba& e) {
        return e;
    }
    // Stands for "nothing was thrown". The reason "written" is the mark that refusals() looks for
    // before it compares anything else.
    return EChyba(TDruhChyby::SuborChyba, {}, 0, {}, -1, "written");
}

}  // namespace

// Lets the fault's kind be a column of a test table, which stores its values as Qt metatypes.
Q_DECLARE_METATYPE(TDruhChyby)

class TstZapisSuborov : public QObject {
    Q_OBJECT
private slots:
    // Files in the writer's own form: each reads and is written back byte
    // for byte, whatever it holds.
    void canonicalFilesWriteBackByteForByte_data()
    {
        QTest::addColumn<QByteArray>("subor");
        QTest::addColumn<QByteArray>("obsah");

        const QByteArray obrazky = SuborObrazkov;
        // 255 digits worth 7. The loader ends the number there even though no blank follows, so
        // the next byte already belongs to the name. Written as "7Myš", the line would no longer
        // split in that place, which is why such lines are kept as they stand.
        const QByteArray cislo255 = QByteArray(254, '0') + '7';
        QTest::newRow("pictures") << obrazky << PatObrazkov;
        QTest::newRow("picturesCrLf") << obrazky << QByteArray(PatObrazkov).replace("\n", "\r\n");
        QTest::newRow("picturesNoFinalLineEnd") << obrazky << PatObrazkov.chopped(1);
        QTest::newRow("picturesLeadingBlanksAndTabs")
            << obrazky << QByteArray("3 2   Tlačiareň\n4 2\tMonitor \t\n5 1 \t Myš\n");
        // A name may be missing or made of blanks alone: "3 2" gives an empty name and "4 1 " a
        // name of one blank. Both have to survive, even on a last line without a line end.
        QTest::newRow("picturesEmptyAndBlankNames") << obrazky << QByteArray("3 2\n4 1 \n5 1   ");
        // The ends of the 32-bit signed range, then zeros: the numbers come back unchanged, with
        // no check that they make sense.
        QTest::newRow("picturesExtremeNumbers") << obrazky << QByteArray("-2147483648 2147483647 A\n0 0 B\n");
        QTest::newRow("picturesFaultyLinesKept")
            << obrazky << QByteArray("1 1 Myš\n2x 1 B\n3 2 C\n4 2 D\xFF\n5 1 E\n6 1\n");
        // A record's kind may stand on the next line, so the faulty piece here spans two lines,
        // "1\nB x", and is kept as one.
        QTest::newRow("picturesKindFaultOnNextLine") << obrazky << "1\nB x\n" + PatObrazkov;
        QTest::newRow("picturesByteOrderMarkKept") << obrazky << "\xEF\xBB\xBF" + PatObrazkov;
        QTest::newRow("picturesByteOrderMarkAfterEmptyLine") << obrazky << "\n\xEF\xBB\xBF" + PatObrazkov;
        // The literal is split after \x1A because a hex escape takes in every hex digit that
        // follows: "\x1A6" would be one escape. The same holds for the other split literals in
        // these tables.
        QTest::newRow("picturesCtrlZRestKept") << obrazky << PatObrazkov + "\x1A" "6 1 Skener\r\nold";
        QTest::newRow("picturesNumberRunsIntoName") << obrazky << "1 " + cislo255 + "Myš\n" + PatObrazkov;
        QTest::newRow("picturesPastTheLimit")
            << obrazky << Opakuj("1 1 A\n", int(MaxPocetZaznamov)) + "2 1 B\n3 1 C\n4\n5 x\n6 1 D\n";
        // After MaxChybVSubore faults the loader stops reading. What follows, even the good record
        // "1 1 A", comes back as the unread rest, blank line and all.
        QTest::newRow("picturesCapOfFaults") << obrazky << Opakuj("x 1 A\n", int(MaxChybVSubore)) + "1 1 A\n\n  z";

        const QByteArray druhy = SuborDruhov;
        QTest::newRow("kinds") << druhy << QByteArray("1 Vstupné zariadenie\n2 Výstupné zariadenie\n");
        QTest::newRow("kindsSemicolonsInNames") << druhy << QByteArray("1 ;\n2 A;B\n3 ; \n");
        QTest::newRow("kindsNumberRunsIntoName") << druhy << cislo255 + "Vstupné\n";
        QTest::newRow("kindsCapOfFaultsEndedByCtrlZ") << druhy << Opakuj("x A\n", 49) + "y\x1A" "1 A";

        const QByteArray konektory = SuborKonektorov;
        QTest::newRow("connectors") << konektory << SestKonektorov;
        QTest::newRow("connectorsCrLf") << konektory << QByteArray(SestKonektorov).replace("\n", "\r\n");
        QTest::newRow("connectorsSeventhAndEighthKept") << konektory << SestKonektorov + "7 PS/2\n8 COM\n";
        QTest::newRow("connectorsEmptyNames") << konektory << QByteArray("1\n2\n3\n4\n5\n6");

        const QByteArray zariadenia = SuborZariadeni;
        QTest::newRow("devices") << zariadenia << Skupiny;
        QTest::newRow("devicesCrLf") << zariadenia << QByteArray(Skupiny).replace("\n", "\r\n");
        QTest::newRow("devicesNoFinalLineEnd") << zariadenia << Skupiny.chopped(1);
        // Only a line of exactly ";" ends a group. With a blank before or after it, or doubled, it
        // is a device's name.
        QTest::newRow("devicesSemicolonsInNames") << zariadenia << QByteArray("1\n ;\n; \nA;B\n;;\n");
        QTest::newRow("devicesBlanksKept") << zariadenia << QByteArray("1\n  Web kamera \t\n\tMyš\n ");
        // Inside a group an empty line is a device with an empty name, so this file holds five
        // devices: "A", "", "B", "", "". Dropping blank lines here would lose records.
        QTest::newRow("devicesEmptyNames") << zariadenia << QByteArray("1\nA\n\nB\n\n\n");
        QTest::newRow("devicesEmptyGroups") << zariadenia << QByteArray("1\n;\n2\nA\n;\n3\n;\n4");
        QTest::newRow("devicesGroupNoteKept") << zariadenia << QByteArray("4 PS/2 porty\nSkener\n;\n5\t(audio)\nA\n");
        // A group whose number cannot be read still keeps its line and its devices, so a typing
        // mistake in the number costs nothing on saving.
        QTest::newRow("devicesFaultyGroupNumbers")
            << zariadenia << QByteArray("USB\nA\n;\n2\nB\n;\n;\nC\n;\n\xEF\xBB\xBF" "3\nD\n");
        QTest::newRow("devicesFaultyNamesKept") << zariadenia << QByteArray("1\nA\nSk\xE9ner\nB\n\xC0\n");
        QTest::newRow("devicesByteOrderMarkKept") << zariadenia << "\xEF\xBB\xBF" + Skupiny;
        QTest::newRow("devicesCtrlZRestKept") << zariadenia << Skupiny + "\x1A" "junk\n;\n";
        QTest::newRow("devicesNumberRunsIntoNote") << zariadenia << cislo255 + "x\nA\n";
        QTest::newRow("devicesPastTheLimit")
            << zariadenia << "1\n" + Opakuj("A\n", int(MaxPocetZariadeni)) + "B\nC\n;\n2\nD\nE\xFF\nF\n";

        const QByteArray popisy = SuborPopisov;
        const QByteArray obe = "3 plochá obrazovka\n1 doska s tlačidlami\n;\n1 dva úzke otvory\n6 ružový krúžok\n";
        QTest::newRow("descriptions") << popisy << obe;
        QTest::newRow("descriptionsCrLf") << popisy << QByteArray(obe).replace("\n", "\r\n");
        QTest::newRow("descriptionsNoFinalLineEnd") << popisy << obe.chopped(1);
        QTest::newRow("descriptionsOfPicturesOnly") << popisy << QByteArray("3 A\n4 B");
        QTest::newRow("descriptionsOfConnectorsOnly") << popisy << QByteArray(";\r\n5 zelený krúžok\r\n");
        QTest::newRow("descriptionsBlanksAndEmpty") << popisy << QByteArray("3\t\tA  \n4\n5 \n;\n1\n");
        // The first line of exactly ";" parts the pictures from the connectors. A later ";" is a
        // faulty line of the second part and is kept in its place.
        QTest::newRow("descriptionsFaultyLinesInBothParts")
            << popisy << QByteArray("1 A\n3x B\n ;\n4 \xFF\n;\n1 C\n;\n2\xC2\xA0" "D\n6 E\n");
        QTest::newRow("descriptionsByteOrderMarkKept") << popisy << "\xEF\xBB\xBF" + obe;
        QTest::newRow("descriptionsCtrlZRestKept") << popisy << obe + "\x1A" "7 x\n;\n";
        QTest::newRow("descriptionsNumberRunsIntoDescription") << popisy << ";\n" + cislo255 + "zelený\n";
        QTest::newRow("descriptionsPastTheLimitInBothParts")
            << popisy << Opakuj("1 A\n", int(MaxPocetZaznamov)) + "2 B\n3 C\n;\n" +
                             Opakuj("1 A\n", int(MaxPocetZaznamov)) + "4 D\n5\xFF\n";
        QTest::newRow("descriptionsCapOfFaults") << popisy << Opakuj("x A\n", int(MaxChybVSubore)) + ";\n1 A\n";
    }

    void canonicalFilesWriteBackByteForByte()
    {
        QFETCH(QByteArray, subor);
        QFETCH(QByteArray, obsah);
        // The expected value is the input itself, so these rows need no third column; a file that
        // changes form on saving belongs in the next table.
        QCOMPARE(Prepis(subor, obsah), obsah);
        OVER_ZAPIS_NASPAT(subor, obsah);
    }

    // A file as teachers write it comes back in the writer's form: numbers
    // in decimal, one record a line, the blank lines between records gone,
    // the file's line end kept; the names and what could not be read as
    // they were.
    void filesComeBackInCanonicalForm_data()
    {
        QTest::addColumn<QByteArray>("subor");
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<QByteArray>("zapisane");

        // "$C" and "0x2" are read as 12 and 2 and written in decimal. The "3" with its kind on the
        // next line becomes the single line "3 2 Monitor", while the three blanks before
        // "Tlačiareň" stay, being part of the name.
        QTest::newRow("picturesOtherBasesAndBlanks")
            << QByteArray(SuborObrazkov) << QByteArray("\n  $C\t0x2   Tlačiareň\r\n\r\n3\r\n2 Monitor\r\n\r\n\r\n")
            << QByteArray("12 2   Tlačiareň\r\n3 2 Monitor\r\n");
        // A lone carriage return ends a line when read, but only two line ends are ever written,
        // LF and CRLF, and this file gets LF.
        QTest::newRow("picturesLoneCrBecomesLf") << QByteArray(SuborObrazkov) << QByteArray("1 1 A\r2 1 B\r")
                                                 << QByteArray("1 1 A\n2 1 B\n");
        QTest::newRow("kindsBlankLinesAtEnd") << QByteArray(SuborDruhov) << QByteArray("1 A\n2 B\n\n \t\n")
                                              << QByteArray("1 A\n2 B\n");
        // The blank line between the records goes, but the faulty line keeps its leading and inner
        // blanks, as it is written from its raw bytes.
        QTest::newRow("kindsFaultyLineKeepsItsBlanks") << QByteArray(SuborDruhov) << QByteArray("1 A\n\n  x  B\n")
                                                       << QByteArray("1 A\n  x  B\n");
        // Blank lines are skipped where a group number is expected, though after the number each
        // would be a device. "+2" loses its sign, as the number is written anew.
        QTest::newRow("devicesBlankLinesBeforeGroupNumbers")
            << QByteArray(SuborZariadeni) << QByteArray("\n\n1\nA\n;\n\n \n+2\nB\n")
            << QByteArray("1\nA\n;\n2\nB\n");
        QTest::newRow("devicesSemicolonAtEnd") << QByteArray(SuborZariadeni) << QByteArray("1\nA\n;\n")
                                               << QByteArray("1\nA\n");
        // Without a connector's description the separator has nothing to part and is left out.
        QTest::newRow("descriptionsSeparatorWithoutConnectors")
            << QByteArray(SuborPopisov) << QByteArray("1 A\r\n;\r\n\r\n") << QByteArray("1 A\r\n");
        QTest::newRow("descriptionsBlankLinesAndBases")
            << QByteArray(SuborPopisov) << QByteArray("\n\n$C  A\n\n \n;\n\n0x2 B\n\n")
            << QByteArray("12  A\n;\n2 B\n");
        // With no records left, one line end is still written: it carries the file's line end and
        // the fact that the last line was ended, both of which are read back from it.
        QTest::newRow("descriptionsOnlySeparator") << QByteArray(SuborPopisov) << QByteArray(";\n") << QByteArray("\n");
    }

    void filesComeBackInCanonicalForm()
    {
        QFETCH(QByteArray, subor);
        QFETCH(QByteArray, obsah);
        QFETCH(QByteArray, zapisane);
        QCOMPARE(Prepis(subor, obsah), zapisane);
        OVER_ZAPIS_NASPAT(subor, obsah);
    }

    // What a file holds besides its records: where each piece kept raw
    // stands and why, the groups, the rest, the line ends.
    void layoutOfFiles_data()
    {
        QTest::addColumn<QByteArray>("subor");
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<QByteArrayList>("rozlozenie");

        QTest::newRow("picturesFaultyRecords")
            << QByteArray(SuborObrazkov) << QByteArray("1 1 A\n2x 1 B\n\n  3 2 C\n1\nB x\n4 1 D")
            << QByteArrayList{"piece|1|0|2|2x 1 B|\"2x\" is not a number", "piece|2|0|5|1\nB x|\"B\" is not a number",
                              "lf", "open"};
        QTest::newRow("connectorsPastSix")
            << QByteArray(SuborKonektorov) << SestKonektorov + "7 PS/2\n8 COM\n9 x\xFF\n10 Y\r\n"
            << QByteArrayList{"piece|6|0|7|7 PS/2|one record too many: the file must hold exactly 6 records, one per line",
                              "piece|6|0|8|8 COM|-",
                              "piece|6|0|9|9 x\xFF|the text is not UTF-8 (save the file in the UTF-8 encoding)",
                              "piece|6|0|10|10 Y|-", "lf", "ended"};
        // The first surplus record is a piece with the fault; the others follow together as one
        // piece without a fault, the blank line between them included.
        QTest::newRow("kindsPastTheLimitAsOnePiece")
            << QByteArray(SuborDruhov) << Opakuj("1 A\n", int(MaxPocetZaznamov)) + "2 B\n3 C\n\n4 D\n"
            << QByteArrayList{"piece|1000|0|1001|2 B|one record too many: the file may hold at most 1000 records",
                              "piece|1000|0|1002|3 C\n\n4 D|-", "lf", "ended"};
        // The record was read, so there is no fault, yet its bytes are kept as well, because
        // writing it from its fields would read back otherwise.
        QTest::newRow("kindsNumberRunsIntoName")
            << QByteArray(SuborDruhov) << "1 A\n" + QByteArray(254, '0') + "7B\n"
            << QByteArrayList{"piece|1|0|2|" + QByteArray(254, '0') + "7B|-|record", "lf", "ended"};
        QTest::newRow("kindsRestAfterTheCap")
            << QByteArray(SuborDruhov) << Opakuj("x\n", int(MaxChybVSubore) - 1) + "y\r\n1 A\n"
            << [] {
                   QByteArrayList r;
                   for (int i = 1; i < int(MaxChybVSubore); ++i)
                       r << "piece|0|0|" + QByteArray::number(i) + "|x|\"x\" is not a number";
                   return r + QByteArrayList{"piece|0|0|50|y|\"y\" is not a number", "rest|1 A\n", "lf", "ended"};
               }();
        // The rest begins with the Ctrl-Z byte itself, so that writing it back ends the file in
        // the same place. The line end and the ending are judged by what stands before it.
        QTest::newRow("kindsCtrlZ") << QByteArray(SuborDruhov) << QByteArray("1 A\r\n\r\n\x1A\r\nB")
                                    << QByteArrayList{"rest|\x1A\r\nB", "crLf", "ended"};
        // "open" although a line end follows: it comes after Ctrl-Z and so is part of the rest,
        // and the record's own line was never ended.
        QTest::newRow("kindsCtrlZMidLine") << QByteArray(SuborDruhov) << QByteArray("1 A\x1A\n")
                                           << QByteArrayList{"rest|\x1A\n", "lf", "open"};
        // The first line end decides for the whole file; the CRLF after it changes nothing.
        QTest::newRow("kindsLineEndAfterFirstLineShows") << QByteArray(SuborDruhov) << QByteArray("1 A\n2 B\r\n")
                                                         << QByteArrayList{"lf", "ended"};
        QTest::newRow("kindsNothingButLineEnds") << QByteArray(SuborDruhov) << QByteArray("\r\n\r\n")
                                                 << QByteArrayList{"crLf", "ended"};
        QTest::newRow("kindsEmpty") << QByteArray(SuborDruhov) << QByteArray() << QByteArrayList{"lf", "open"};
        QTest::newRow("devicesGroups")
            << QByteArray(SuborZariadeni) << QByteArray("\n1 USB\nA\n;\n\n;\nB\n;\n3\n;\n4\nC\xFF\nD\n;\n")
            << QByteArrayList{"piece|2|3|12|C\xFF|the text is not UTF-8 (save the file in the UTF-8 encoding)",
                              "group|1|2| USB||-",
                              "group|0|0||;|\";\" is not a number",
                              "group|3|9|||-",
                              "group|4|11|||-",
                              "lf",
                              "ended"};
        // The group keeps both the raw number line and the note "x" taken from it, with no fault,
        // much as a record with such a number keeps its bytes.
        QTest::newRow("devicesNumberRunsIntoNote")
            << QByteArray(SuborZariadeni) << QByteArray(254, '0') + "4x\nA"
            << QByteArrayList{"group|4|1|x|" + QByteArray(254, '0') + "4x|-", "lf", "open"};
        // The second field is the part: 0 for the pictures, 1 for the connectors. The records
        // before a piece are counted through both parts, so the last ";" stands after 2 records,
        // one from each.
        QTest::newRow("descriptionsPiecesInTheirParts")
            << QByteArray(SuborPopisov) << QByteArray("1 A\nx B\n;\n\n  y C\n2 D\n;\n")
            << QByteArrayList{"piece|1|0|2|x B|\"x\" is not a number", "piece|1|1|5|  y C|\"y\" is not a number",
                              "piece|2|1|7|;|\";\" is not a number", "lf", "ended"};
        QTest::newRow("descriptionsSeparatorGivesTheLineEnd")
            << QByteArray(SuborPopisov) << QByteArray(";\r\n1 A") << QByteArrayList{"crLf", "open"};
        QTest::newRow("devicesPastTheLimitInTwoGroups")
            << QByteArray(SuborZariadeni) << "1\n" + Opakuj("A\n", int(MaxPocetZariadeni) - 1) + "B\nC\nD\n;\n2\nE\nF\n"
            << QByteArrayList{"piece|100000|0|100002|C|one record too many: the file may hold at most 100000 records",
                              "piece|100000|0|100003|D|-", "piece|100000|1|100006|E\nF|-", "group|1|1|||-",
                              "group|2|100005|||-", "lf", "ended"};
    }

    void layoutOfFiles()
    {
        QFETCH(QByteArray, subor);
        QFETCH(QByteArray, obsah);
        QFETCH(QByteArrayList, rozlozenie);
        QCOMPARE(RozlozenieSuboru(subor, obsah), rozlozenie);
        OVER_ZAPIS_NASPAT(subor, obsah);
    }

    // Every device knows its group, which knows its number's line.
    void devicesKnowTheirGroups()
    {
        const auto n = Zariadenia("\n1 USB\nA\n;\n\n;\nB\n;\n3\n;\n4\nC\xFF\nD\n");
        QStringList zariadenia;
        for (const TZaznamZariadenia& z : n.Zaznamy)
            zariadenia << QString::fromStdString(RiadokZaznamu(z)) + QStringLiteral(" in %1").arg(z.Skupina);
        QCOMPARE(zariadenia, (QStringList{"1|A|3|2 in 0", "0|B|7|0 in 1", "4|D|13|11 in 3"}));
    }

    // Content an editor builds, written and read back the same.
    void builtContentReadsBack_data()
    {
        QTest::addColumn<QByteArray>("subor");
        QTest::addColumn<QByteArrayList>("mena");
        QTest::addColumn<QList<int>>("skupiny");
        QTest::addColumn<bool>("crLf");
        QTest::addColumn<bool>("koniecRiadku");

        // Each of the nine names is empty or begins with a blank or tab, as a name after a number
        // must. The counts {5, 4} further down use up all nine, so a change here has to be carried
        // over there.
        const QByteArrayList tazke{" Tlačiareň", "   Tri medzery", "\tTabulátor", " ", "", " Myš\t", " ;", " A;B", " ľščťžýáíéúäôň"};
        // One blank and 999 letters make 1000 bytes, the longest name taken; refusals_data tries
        // 1001.
        const QByteArray dlhe = " " + QByteArray(999, 'a');
        // The connectors are not in this loop, as their file holds exactly six records; they get
        // rows of six names below.
        for (const char* subor : {SuborObrazkov, SuborDruhov, SuborPopisov}) {
            QTest::addRow("%s_trickyNames", subor) << QByteArray(subor) << tazke << QList<int>() << false << true;
            QTest::addRow("%s_crLfNotEnded", subor) << QByteArray(subor) << tazke << QList<int>() << true << false;
            QTest::addRow("%s_blankNameLastNotEnded", subor)
                << QByteArray(subor) << QByteArrayList{" A", "   "} << QList<int>() << false << false;
            QTest::addRow("%s_nameOf1000Bytes", subor) << QByteArray(subor) << QByteArrayList{dlhe} << QList<int>()
                                                       << false << true;
            QTest::addRow("%s_empty", subor) << QByteArray(subor) << QByteArrayList() << QList<int>() << false << true;
        }
        QTest::newRow("connectors_sixEmptyNames")
            << QByteArray(SuborKonektorov) << QByteArrayList{"", "", "", "", "", ""} << QList<int>() << true << false;
        QTest::newRow("connectors_six") << QByteArray(SuborKonektorov)
                                        << QByteArrayList{" USB", " HDMI", " VGA", " LAN", "\tZvuk", " Mikrofón"}
                                        << QList<int>() << false << true;

        const QByteArray p = SuborPopisov;
        QTest::newRow("descriptions_bothParts") << p << tazke << QList<int>{5, 4} << false << true;
        QTest::newRow("descriptions_connectorsOnly") << p << QByteArrayList{" A", " B"} << QList<int>{0, 2} << true
                                                     << false;
        QTest::newRow("descriptions_noConnectors") << p << QByteArrayList{" A", ""} << QList<int>{2, 0} << false
                                                   << false;
        // An empty description may end a file without a line end, because its number still stands
        // on the line. An empty device name leaves nothing on its line and is refused in that
        // place.
        QTest::newRow("descriptions_emptyLastConnector") << p << QByteArrayList{" A", ""} << QList<int>{1, 1} << false
                                                         << false;

        const QByteArray z = SuborZariadeni;
        QTest::newRow("devices_trickyNames")
            << z << QByteArrayList{"Tlačiareň", " ;", "; ", ";;", "A;B", "", "  Web kamera \t", dlhe.mid(1)}
            << QList<int>() << false << true;
        QTest::newRow("devices_emptyGroups") << z << QByteArrayList{"A", "B"} << QList<int>{0, 2, 0} << false << false;
        QTest::newRow("devices_emptyNamesAtEnd") << z << QByteArrayList{"A", "", ""} << QList<int>() << true << true;
        QTest::newRow("devices_onlyAnEmptyName") << z << QByteArrayList{""} << QList<int>() << false << true;
        // The empty name is not on the last line here: ";" and the number of the empty second
        // group follow, so it can be read back without a final line end.
        QTest::newRow("devices_emptyNameThenEmptyGroup")
            << z << QByteArrayList{"A", ""} << QList<int>{2, 0} << false << false;
        QTest::newRow("devices_blankNameLastNotEnded") << z << QByteArrayList{"A", "  "} << QList<int>() << false
                                                       << false;
        QTest::newRow("devices_oneEmptyGroup") << z << QByteArrayList() << QList<int>{0} << true << false;
        QTest::newRow("devices_nothing") << z << QByteArrayList() << QList<int>{} << false << false;
    }

    void builtContentReadsBack()
    {
        QFETCH(QByteArray, subor);
        QFETCH(QByteArrayList, mena);
        QFETCH(QList<int>, skupiny);
        QFETCH(bool, crLf);
        QFETCH(bool, koniecRiadku);
        const QByteArray chyba = ZapisACitaj(subor, {mena, skupiny, crLf, koniecRiadku});
        QVERIFY2(chyba.isEmpty(), chyba.constData());
    }

    // The most records a file may hold are written and read back.
    void limitsAreWritten_data()
    {
        QTest::addColumn<QByteArray>("subor");
        QTest::addColumn<int>("pocet");
        QTest::newRow("pictures") << QByteArray(SuborObrazkov) << int(MaxPocetZaznamov);
        QTest::newRow("kinds") << QByteArray(SuborDruhov) << int(MaxPocetZaznamov);
        QTest::newRow("connectors") << QByteArray(SuborKonektorov) << int(PocetKonektorov);
        QTest::newRow("devices") << QByteArray(SuborZariadeni) << int(MaxPocetZariadeni);
        QTest::newRow("descriptions") << QByteArray(SuborPopisov) << int(MaxPocetZaznamov);
    }

    void limitsAreWritten()
    {
        QFETCH(QByteArray, subor);
        QFETCH(int, pocet);
        TStavba s;
        // Names repeat every seven records, so this also shows that duplicates are taken. All but
        // the devices need the leading blank.
        for (int i = 0; i < pocet; ++i)
            s.mena << (subor == SuborZariadeni ? "D" : " D") + QByteArray::number(i % 7);
        const QByteArray chyba = ZapisACitaj(subor, s);
        QVERIFY2(chyba.isEmpty(), chyba.constData());
        // The same content with one record more: the limit itself passes and the next record is
        // refused.
        s.mena << " D";
        const EChyba e = Odmietnutie(subor, s);
        QCOMPARE(e.Druh(), subor == SuborKonektorov ? TDruhChyby::ZaznamNavyse : TDruhChyby::PrilisVelaZaznamov);
        QCOMPARE(e.Riadok(), pocet + 1 + (subor == SuborZariadeni ? 1 : 0));
        // The fault reports the limit, not the number of records given.
        QCOMPARE(e.Pocet(), pocet);
    }

    // What no file can hold is refused with its kind, at the line it would
    // have been written on.
    void refusals_data()
    {
        QTest::addColumn<QByteArray>("subor");
        QTest::addColumn<QByteArrayList>("mena");
        QTest::addColumn<QList<int>>("skupiny");
        QTest::addColumn<bool>("koniecRiadku");
        QTest::addColumn<TDruhChyby>("druh");
        QTest::addColumn<int>("riadok");
        QTest::addColumn<QByteArray>("podrobnost");

        for (const char* subor : {SuborObrazkov, SuborDruhov, SuborKonektorov, SuborPopisov}) {
            const QByteArray s = subor;
            // An empty last column, as in the next row, means that the fault's wording is not
            // compared, only its kind, file and line.
            QTest::addRow("%s_lineFeed", subor) << s << QByteArrayList{" A", " B\nC"} << QList<int>() << true
                                                << TDruhChyby::MenoSKoncomRiadku << 2
                                                << QByteArray("the name \" B\nC\" holds a line break: a name is one line");
            QTest::addRow("%s_carriageReturn", subor) << s << QByteArrayList{" B\rC"} << QList<int>() << true
                                                      << TDruhChyby::MenoSKoncomRiadku << 1 << QByteArray();
            QTest::addRow("%s_ctrlZ", subor)
                << s << QByteArrayList{" A", " B", " C\x1A"} << QList<int>() << true << TDruhChyby::MenoSCtrlZ << 3
                << QByteArray("the name \" C\x1A\" holds the byte Ctrl-Z (code 26), which ends the file");
            QTest::addRow("%s_noBlank", subor)
                << s << QByteArrayList{" A", "Tlačiareň"} << QList<int>() << true << TDruhChyby::MenoBezMedzery << 2
                << QByteArray("the name \"Tlačiareň\" does not begin with a blank: the number before it would take it in");
            // The leading blank counts towards the length: one blank and 1000 letters make 1001
            // bytes.
            QTest::addRow("%s_nameOf1001Bytes", subor) << s << QByteArrayList{" " + QByteArray(1000, 'a')}
                                                       << QList<int>() << true << TDruhChyby::DlheMeno << 1
                                                       << QByteArray("the name is 1001 bytes long (at most 1000)");
            QTest::addRow("%s_notUtf8", subor) << s << QByteArrayList{" Tla\xE8iare\xF2"} << QList<int>() << true
                                               << TDruhChyby::NieJeUtf8 << 1 << QByteArray();
        }
        const QByteArray z = SuborZariadeni;
        QTest::newRow("devices_semicolon")
            << z << QByteArrayList{"A", ";"} << QList<int>() << true << TDruhChyby::MenoBodkociarka << 3
            << QByteArray("a device cannot be named \";\": a line of only \";\" ends a group");
        QTest::newRow("devices_semicolonInSecondGroup") << z << QByteArrayList{"A", ";"} << QList<int>{1, 1} << true
                                                        << TDruhChyby::MenoBodkociarka << 5 << QByteArray();
        QTest::newRow("devices_lineFeed") << z << QByteArrayList{"A\nB"} << QList<int>() << true
                                          << TDruhChyby::MenoSKoncomRiadku << 2 << QByteArray();
        QTest::newRow("devices_crLf") << z << QByteArrayList{"A", "B\r\n"} << QList<int>() << true
                                      << TDruhChyby::MenoSKoncomRiadku << 3 << QByteArray();
        QTest::newRow("devices_ctrlZ") << z << QByteArrayList{"\x1A"} << QList<int>() << true
                                       << TDruhChyby::MenoSCtrlZ << 2 << QByteArray();
        QTest::newRow("devices_nameOf1001Bytes") << z << QByteArrayList{QByteArray(1001, 'a')} << QList<int>() << true
                                                 << TDruhChyby::DlheMeno << 2 << QByteArray();
        QTest::newRow("devices_notUtf8") << z << QByteArrayList{"Sk\xE9ner"} << QList<int>() << true
                                         << TDruhChyby::NieJeUtf8 << 2 << QByteArray();
        // At the end of a file without a final line end an empty name would leave no trace, and
        // the device would be lost on reading.
        QTest::newRow("devices_emptyNameLastNotEnded")
            << z << QByteArrayList{"A", ""} << QList<int>() << false << TDruhChyby::PrazdneMenoNaKonci << 3
            << QByteArray("the last device has an empty name, which is read only when a line end ends the file");
        QTest::newRow("devices_onlyAnEmptyNameNotEnded") << z << QByteArrayList{""} << QList<int>() << false
                                                         << TDruhChyby::PrazdneMenoNaKonci << 2 << QByteArray();
    }

    void refusals()
    {
        QFETCH(QByteArray, subor);
        QFETCH(QByteArrayList, mena);
        QFETCH(QList<int>, skupiny);
        QFETCH(bool, koniecRiadku);
        QFETCH(TDruhChyby, druh);
        QFETCH(int, riadok);
        QFETCH(QByteArray, podrobnost);

        const EChyba e = Odmietnutie(subor, {mena, skupiny, false, koniecRiadku});
        QVERIFY2(e.Dovod() != "written", "the writer took it");
        QCOMPARE(int(e.Druh()), int(druh));
        QCOMPARE(Text(e.Subor()), subor);
        QCOMPARE(e.Riadok(), riadok);
        if (!podrobnost.isEmpty())
            QCOMPARE(Text(e.Podrobnost()), podrobnost);
        // The same rule, asked of the name alone.
        if (druh != TDruhChyby::PrazdneMenoNaKonci) {
            bool odmietnute = false;
            // Some of the names in a row are good, so it is enough that one of them is refused.
            for (const QByteArray& meno : mena)
                odmietnute = odmietnute || ChybaMena(Bajty(subor), Bajty(meno)).has_value();
            QVERIFY(odmietnute);
        }
    }

    // The rest of a group's number line follows the number as a name does
    // in the other files.
    void groupNoteRefusals_data()
    {
        QTest::addColumn<QByteArray>("poznamka");
        QTest::addColumn<TDruhChyby>("druh");
        QTest::newRow("noBlank") << QByteArray("PS/2") << TDruhChyby::MenoBezMedzery;
        QTest::newRow("lineFeed") << QByteArray(" PS/2\nA") << TDruhChyby::MenoSKoncomRiadku;
        QTest::newRow("ctrlZ") << QByteArray(" \x1A") << TDruhChyby::MenoSCtrlZ;
    }

    void groupNoteRefusals()
    {
        QFETCH(QByteArray, poznamka);
        QFETCH(TDruhChyby, druh);
        TNacitane<TZaznamZariadenia> n = PostavZariadenia({{"A"}, {1, 0}});
        n.Skupiny[1].Poznamka = Bajty(poznamka);
        try {
            ZapisZariadenia(n);
            QFAIL("the writer took it");
        } catch (const EChyba& e) {
            QCOMPARE(int(e.Druh()), int(druh));
            QCOMPARE(e.Riadok(), 4);
        }
    }

    // A piece kept raw goes back where it was; moved where it would read
    // otherwise, it is refused, or written as it is when asked, to be read
    // again.
    void movedRawPieces()
    {
        // A seventh connector, once the first is gone, would be the sixth.
        auto konektory = Konektory(SestKonektorov + "7 PS/2\n");
        QCOMPARE(konektory.Surove.size(), std::size_t{1});
        konektory.Zaznamy.erase(konektory.Zaznamy.begin());
        // Five records are left, so 5 puts the piece after the last of them. A higher value would
        // not fit the content and would be refused with std::invalid_argument.
        konektory.Surove.front().Pred = 5;
        try {
            ZapisKonektory(konektory);
            QFAIL("a seventh connector moved to the sixth place was written");
        } catch (const EChyba& e) {
            QCOMPARE(int(e.Druh()), int(TDruhChyby::SurovyRiadokInde));
            QCOMPARE(e.Riadok(), 6);
            QCOMPARE(Text(e.Podrobnost()), QByteArray("line 7, kept as it was read since it could not be read, would "
                                                      "read otherwise here: correct it or delete it"));
        }
        // Without the check the piece is written as it is, and the next reading takes it as the
        // sixth connector.
        const QByteArray zapisane = Text(ZapisKonektory(konektory, TKontrolaSurovych::Nie));
        QCOMPARE(zapisane, SestKonektorov.mid(6) + "7 PS/2\n");
        QCOMPARE(Konektory(zapisane).Zaznamy.size(), std::size_t{6});

        // A fault fewer, and the rest left unread would be read.
        auto druhy = Druhy(Opakuj("x\n", int(MaxChybVSubore)) + "1 A\n");
        QCOMPARE(druhy.Zvysok, std::string("1 A\n"));
        druhy.Surove.erase(druhy.Surove.begin());
        try {
            ZapisDruhy(druhy);
            QFAIL("the unread rest was written to be read");
        } catch (const EChyba& e) {
            QCOMPARE(int(e.Druh()), int(TDruhChyby::ZvysokInde));
            QCOMPARE(e.Riadok(), int(MaxChybVSubore));
        }
        QCOMPARE(Druhy(Text(ZapisDruhy(druhy, TKontrolaSurovych::Nie))).Zaznamy.size(), std::size_t{1});

        // A byte-order mark moved off the start of the file.
        auto bom = Druhy("\xEF\xBB\xBF" "1 A\n2 B\n");
        bom.Surove.front().Pred = 1;
        QVERIFY_THROWS_EXCEPTION(EChyba, ZapisDruhy(bom));

        // A record kept as written whose name was changed, but not its bytes.
        auto dlhe = Druhy(QByteArray(254, '0') + "7B\n");
        QVERIFY(dlhe.Surove.front().JeZaznam);
        // The bytes still give the name "B". The writer has to notice that the record and its raw
        // line disagree, or the change would be lost without a word.
        dlhe.Zaznamy.front().Nazov = " B";
        QVERIFY_THROWS_EXCEPTION(EChyba, ZapisDruhy(dlhe));
    }

    // Parts that do not fit together are the building program's fault.
    // A file of empty groups would keep millions of them: past the most
    // devices a file may hold, the groups are not kept, and the rest of the
    // file is kept as written; its devices are still read.
    void groupsPastTheLimitKeptAsWritten()
    {
        const int n = int(MaxPocetZariadeni);
        const QByteArray zvysok = ";\n2\nA\n;\n3\nB\xFF\n";
        const QByteArray obsah = Opakuj("1\n;\n", n).chopped(2) + zvysok;
        const auto zariadenia = Zariadenia(obsah);
        QCOMPARE(zariadenia.Skupiny.size(), MaxPocetZariadeni);
        QCOMPARE(Text(zariadenia.Zvysok), zvysok);
        QCOMPARE(RiadkyZaznamov(zariadenia.Zaznamy), std::vector<std::string>{"2|A|" + std::to_string(2 * n + 2) + "|" +
                                                                            std::to_string(2 * n + 1)});
        // The index is one past the last group kept, which marks the device as belonging to the
        // rest.
        QCOMPARE(zariadenia.Zaznamy.front().Skupina, MaxPocetZariadeni);
        QCOMPARE(zariadenia.Chyby.front().Riadok(), 2 * n + 5);
        // The faulty line "B\xFF" is already in the rest; kept as a piece too, it would be written
        // twice.
        QVERIFY(zariadenia.Surove.empty());
        QCOMPARE(Prepis(SuborZariadeni, obsah), obsah);
        OVER_ZAPIS_NASPAT(SuborZariadeni, obsah);
    }

    // The connectors' part has a thousand descriptions of its own, written
    // after a thousand of the pictures.
    void eachPartOfDescriptionsHasItsLimit()
    {
        TStavba s;
        for (int i = 0; i < 2 * int(MaxPocetZaznamov); ++i)
            s.mena << " D" + QByteArray::number(i % 7);
        s.skupiny = {int(MaxPocetZaznamov), int(MaxPocetZaznamov)};
        const QByteArray chyba = ZapisACitaj(SuborPopisov, s);
        QVERIFY2(chyba.isEmpty(), chyba.constData());
        s.mena << " D";
        s.skupiny = {int(MaxPocetZaznamov), int(MaxPocetZaznamov) + 1};
        const EChyba e = Odmietnutie(SuborPopisov, s);
        QCOMPARE(e.Druh(), TDruhChyby::PrilisVelaZaznamov);
        // A thousand pictures, the ";" and a thousand connectors fill 2001 lines, so the record
        // too many falls on 2002.
        QCOMPARE(e.Riadok(), 2 * int(MaxPocetZaznamov) + 2);
    }

    // Content whose parts contradict each other throws std::invalid_argument and not EChyba: no
    // correction of a name or line by the user could mend it, as the mistake lies in the code that
    // put it together.
    void contentThatDoesNotFitTogether()
    {
        auto druhy = Druhy("1 A\nx\n");
        // There is one record, so a piece cannot stand after five.
        druhy.Surove.front().Pred = 5;
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ZapisDruhy(druhy));

        auto zariadenia = PostavZariadenia({{"A", "B"}, {2}});
        // The only group has index 0, so this index points past the list.
        zariadenia.Zaznamy[1].Skupina = 1;
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ZapisZariadenia(zariadenia));
        // Put back, so that the next check fails for the connector alone: 9 here against 1 in the
        // group.
        zariadenia.Zaznamy[1].Skupina = 0;
        zariadenia.Zaznamy[1].Konektor = 9;
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ZapisZariadenia(zariadenia));
        zariadenia.Skupiny.clear();
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ZapisZariadenia(zariadenia));

        // A picture's description after a connector's: the ";" would part them otherwise.
        auto popisy = PostavPopisy({{" A", " B"}, {0, 2}});
        popisy.Zaznamy[1].Cast = TCastPopisov::Obrazky;
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ZapisPopisy(popisy));
        // A piece of the connectors' part before a picture's description.
        popisy = Popisy("1 A\n;\nx B\n");
        // The piece was read after the picture's record. With 0 records before it, it would land
        // on the pictures' side of the ";" while still marked as the connectors'.
        popisy.Surove.front().Pred = 0;
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ZapisPopisy(popisy));
    }

    // The content of the example folder reads, writes and reads back; its
    // files are in the writer's form.
    void exampleContentWritesBackByteForByte_data()
    {
        QTest::addColumn<QByteArray>("subor");
        for (const char* subor : {SuborObrazkov, SuborDruhov, SuborKonektorov, SuborZariadeni, SuborPopisov})
            QTest::newRow(subor) << QByteArray(subor);
    }

    void exampleContentWritesBackByteForByte()
    {
        QFETCH(QByteArray, subor);
        QFile f(QStringLiteral(EDUSOFT_DATA_DIR "/") + QString::fromLatin1(subor));
        // Opened without text mode, so that line ends reach the comparison as they are on disk on
        // every platform.
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray obsah = f.readAll();
        QCOMPARE(Prepis(subor, obsah), obsah);
    }
};

// Runs with a QCoreApplication and no GUI, so the test needs no display.
QTEST_GUILESS_MAIN(TstZapisSuborov)
#include "tst_zapis_suborov.moc"
