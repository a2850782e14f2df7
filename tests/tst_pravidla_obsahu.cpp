// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules content is held to: what they find, each finding typed, on
// content read from folders and on content made in memory; the window and
// its games start exactly when the rules say, with the rules' first error
// in the error box; and what only the folder shows (the file the teacher
// meant beside a missing one, a file's format by its first bytes) is found
// as the content is read.

#include "pokazeny_obsah.h"

#include "chyba.h"
#include "datove_subory.h"
#include "druh_suboru.h"
#include "hvstup.h"
#include "hzapoj.h"
#include "karticka.h"
#include "model_obsahu.h"
#include "okno.h"
#include "platno.h"
#include "podobny_subor.h"
#include "pravidla_obsahu.h"
#include "text_chyby.h"
#include "textovy_subor.h"

#include <QDir>
#include <QLabel>
#include <QTest>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace pokazeny;

namespace {

// Both tests that open a TOkno hand it this one value, so their windows are set up alike from run
// to run.
constexpr std::uint32_t Seed = 4242;

// A finding as one line, to compare whole lists: how grave, the kind, where,
// the values and the count, and the English words for whoever reads a failure.
QString Opis(TZavaznost zavaznost, const EChyba& e)
{
    // The values go through NaVypis before they are joined, so a no-break space in a name prints
    // as <U+00A0> and two lists that differ just in such a character can be told apart in a
    // failure's output.
    QStringList hodnoty;
    for (const std::string& h : e.Hodnoty())
        hodnoty << QString::fromStdString(NaVypis(h));
    // The placeholders are filled in the order of the calls, so a field added here needs its
    // number and its .arg() at the same place. The finding of 2.png at 128 x 127 has "hra.txt:2
    // {2.png|128|127|128}" in the middle of its line.
    return QString("%1 %2 %3:%4 {%5} n=%6 (%7)")
        .arg(zavaznost == TZavaznost::Chyba ? "error" : "warning")
        .arg(static_cast<int>(e.Druh()))
        .arg(QString::fromStdString(e.Subor()))
        .arg(e.Riadok())
        .arg(hodnoty.join('|'))
        .arg(e.Pocet())
        .arg(QString::fromStdString(NaVypis(e.Podrobnost())));
}

// Keeps the order of the findings, so comparing the result with an expected list checks their
// order and number as well as their content: one finding too many fails just as one missing does.
QStringList Opisy(const TVysledokKontroly& vysledok)
{
    QStringList opisy;
    for (const TNalez& n : vysledok.Nalezy)
        opisy << Opis(n.Zavaznost, n.Chyba);
    return opisy;
}

// A warning the rules are expected to find.
QString V(TDruhChyby druh, const std::string& subor, int riadok, std::vector<std::string> hodnoty = {},
          int pocet = -1)
{
    // Builds the expected finding as a real EChyba and prints it with the same Opis as the found
    // ones. A change to the format or to the English words therefore alters both sides alike, and
    // the tables need no rewriting.
    return Opis(TZavaznost::Varovanie, EChyba(druh, subor, riadok, std::move(hodnoty), pocet));
}

// The counterpart of V for an error. How grave a finding is comes from which of the two helpers a
// row uses, not from the kind; findingsOfFolders checks separately that the kind found agrees with
// JeVarovanie.
QString E(TDruhChyby druh, const std::string& subor, int riadok, std::vector<std::string> hodnoty = {},
          int pocet = -1)
{
    return Opis(TZavaznost::Chyba, EChyba(druh, subor, riadok, std::move(hodnoty), pocet));
}

// How a card shows `text`: in the canvas's font, the application's, as the
// games draw it.
TTextKarty NaKarte(const std::string& text)
{
    // Measured when the test runs, with the font this machine has. ZmensenyNazov and OSirke both
    // ask here, so what they expect follows the installed fonts instead of lengths written into
    // the tables.
    return TextKarty(text, TCanvas().Pismo());
}

// A name the cards set smaller but do not cut.
std::string ZmensenyNazov(std::string zaciatok)
{
    // Grows the name by one letter at a time and stops at the first width that is set smaller,
    // which keeps it as far as it can be from the width where it would be cut. A beginning that is
    // already set smaller comes back unchanged.
    while (!NaKarte(zaciatok).Zmensene)
        zaciatok += 'e';
    return zaciatok;
}

// The warning of a name too wide for its card, with the text the card shows
// (the separating blank before a name after a number is no part of it);
// none when it fits.
QStringList OSirke(const std::string& subor, int riadok, const std::string& nazov, bool oddelovac)
{
    // With `oddelovac` the name must begin with its separating blank, as the records of the
    // numbered files hold it: " Myš" is measured whole but quoted as "Myš". An empty name must not
    // come here with `oddelovac` set, since substr(1) throws on an empty string.
    const std::string meno = oddelovac ? nazov.substr(1) : nazov;
    const TTextKarty text = NaKarte(nazov);
    // Asked before Zmensene, so a name that is both set smaller and cut is expected to give one
    // warning, the one of the cut. The text shown loses its leading blank in the same way as the
    // name.
    if (text.Skratene)
        return {V(TDruhChyby::MenoSkratene, subor, riadok, {meno, oddelovac ? text.Text.substr(1) : text.Text})};
    if (text.Zmensene)
        return {V(TDruhChyby::MenoZmensene, subor, riadok, {meno})};
    // An empty list, not an empty string, so a row can add this result to its other findings with
    // + whether or not the name fits on this machine.
    return {};
}

// Game 2 made in memory, as a test or an editor makes it: six connectors
// and six devices read from text, the pictures drawn.
TObsahHry2 Hra2VPamati(const std::string& hra2 = "1 USB\n2 HDMI\n3 VGA\n4 Sieť\n5 Zvuk\n6 Mikrofón\n",
                       const std::string& hra3 = "1\nMyš\nKlávesnica\n;\n2\nMonitor\n;\n3\nTlačiareň\nSkener\n;\n5\n"
                                                 "Reproduktory\n")
{
    // The default texts stand right at the limits: six connectors, and six different devices (Myš,
    // Klávesnica, Monitor, Tlačiareň, Skener, Reproduktory). A row that renames one device to
    // another's name is therefore already one short. Popisy is left as it is made, for the rows to
    // fill in.
    TObsahHry2 obsah;
    obsah.Pc.Obrazok = QImage(440, 500, QImage::Format_RGB32);
    // The text is given the real file's name although nothing is read from a disk, because
    // findings name their file: the tests expect "hra2.txt" here just as they do for a folder.
    TTextovySubor konektory = TTextovySubor::ZBajtov(SuborKonektorov, hra2);
    obsah.Konektory = CitajKonektory(konektory);
    TTextovySubor zariadenia = TTextovySubor::ZBajtov(SuborZariadeni, hra3);
    obsah.Zariadenia = CitajZariadenia(zariadenia);
    obsah.Ok.Obrazok = QImage(20, 20, QImage::Format_ARGB32_Premultiplied);
    obsah.Zle.Obrazok = obsah.Ok.Obrazok;
    return obsah;
}

// Five devices are the fewest game 1 accepts, so the row that removes one gets an error with the
// count 4 against 5. The numbers run from 1 to 5 in the order of the lines, so in this text a
// picture's number is also its line.
TObsahHry1 Hra1VPamati(const std::string& hra = "1 1 Klávesnica\n2 2 Monitor\n3 2 Tlačiareň\n4 1 Myš\n"
                                                "5 2 Reproduktory\n")
{
    TObsahHry1 obsah;
    TTextovySubor zariadenia = TTextovySubor::ZBajtov(SuborObrazkov, hra);
    obsah.Zariadenia = CitajObrazky(zariadenia);
    // The pictures are made from the records just read, so each device has one whatever text was
    // passed. Devices that share a number write to the same entry: the thousand devices of
    // aThousandDevicesAreChecked end up with five pictures.
    for (const TZaznamObrazka& z : obsah.Zariadenia.Zaznamy) {
        obsah.Obrazky[z.Cislo] = QImage(StranaObrazka, StranaObrazka, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, so the picture is filled to be the same in each
        // run.
        obsah.Obrazky[z.Cislo].fill(Qt::gray);
    }
    // Just the kinds 1 and 2 exist here, so the second number on each line of a text passed in has
    // to be 1 or 2.
    TTextovySubor druhy = TTextovySubor::ZBajtov(SuborDruhov, "1 Vstupné\n2 Výstupné\n");
    obsah.Druhy = CitajDruhy(druhy);
    obsah.Ok.Obrazok = QImage(20, 20, QImage::Format_ARGB32_Premultiplied);
    obsah.Zle.Obrazok = obsah.Ok.Obrazok;
    return obsah;
}

// "popisy.txt" read from text, for content made in memory.
TNacitane<TZaznamPopisu> PopisyVPamati(const std::string& text)
{
    TTextovySubor popisy = TTextovySubor::ZBajtov(SuborPopisov, text);
    return CitajPopisy(popisy);
}

// Stands for "no error" in both Start and Text. Comparing their results then asks two things at
// once: whether the game and the rules agree that it starts and, if it does not, whether they give
// the same words.
const QString Zacne = QStringLiteral("the game starts");

// What a start of a game made of `obsah` says: the text of its error box.
template <typename THraT, typename TObsahT>
QString Start(const TObsahT& obsah)
{
    // Making the game is the whole start: a fault in the content comes out of its constructor as
    // EChyba. An exception of another type is not caught and fails the test. The canvas is
    // declared first so that it outlives the game made on it.
    try {
        TCanvas c;
        THraT hra(c, obsah);
    } catch (const EChyba& e) {
        return TextChyby(e);
    }
    return Zacne;
}

// The rules' side of the comparison with Start: an empty optional means that the rules let the
// game start.
QString Text(const std::optional<EChyba>& chyba)
{
    return chyba ? TextChyby(*chyba) : Zacne;
}

using TZmena = std::function<void(TObsah&)>;

// The window on the folder of `o`: it opens, game 1 is started, then game 2.
// Whatever the error box said, in order.
QStringList SpravyOkna(TOkno& o)
{
    // The order of opening, game 1 and game 2 has to stay the same as in SpravyPodlaPravidiel,
    // because the two lists are compared whole. A button pressed after an error box shows as well
    // that the fault of one start does not hold back the next.
    TForm1& f = o.Otvor();
    f.Button2Click();
    f.Button3Click();
    return o.chyby.spravy;
}

// The error boxes the rules foretell for the window's opening and the two starts.
QStringList SpravyPodlaPravidiel(const TVysledokKontroly& pravidla)
{
    // A start without an error adds nothing, so content that starts everything gives an empty
    // list. A fault in a file both games read gives two entries, one for each game's start.
    QStringList spravy;
    for (const auto& chyba : {pravidla.ChybaLoga, pravidla.ChybaHry1, pravidla.ChybaHry2})
        if (chyba)
            spravy << TextChyby(*chyba);
    return spravy;
}

}  // namespace

// The two types are columns of data tables below. QTest keeps each value by its meta type, and
// addColumn and QFETCH need the type declared before they are used with it.
Q_DECLARE_METATYPE(TPodobnySubor::EAko)
Q_DECLARE_METATYPE(TZmena)

class TstPravidlaObsahu : public QObject {
    Q_OBJECT
private slots:
    // Every broken folder of the hostile table: the rules stop the starts
    // the table says, with its words, and the window shows in its error
    // boxes exactly the rules' first errors, starting everything else.
    void windowStartsExactlyAsTheRulesSay_data() { TabulkaPokazeni(); }

    // Two independent readings of one folder are compared here: the rules' and the window's. The
    // table's own words are checked against the rules first, so a failure tells whether the rules
    // or the window went astray.
    void windowStartsExactlyAsTheRulesSay()
    {
        QFETCH(QString, subor);
        QFETCH(int, ako);
        QFETCH(QByteArray, bajty);
        QFETCH(QString, start);
        QFETCH(QByteArray, prvyRiadok);
        QFETCH(QByteArray, druhyRiadok);

        // The folder begins as good content and is broken before SpravyOkna opens the window.
        // Breaking it after the opening would let the window read the good files while the rules
        // read the broken ones.
        TOkno o(DobryObsah(), Seed);
        Pokaz(o.obsah, subor, TPokazenie(ako), bajty);
        const TVysledokKontroly pravidla = SkontrolujObsah(NacitajObsah(o.obsah.Priecinok()));

        // A file both games read stops both.
        const bool obe = subor == "ok.png" || subor == "zle.png" || start == "obe";
        // Each of the three starts is checked, not just the one that should stop, so a fault that
        // spreads to a start it does not concern fails here.
        QCOMPARE(pravidla.LogoSaUkaze(), start != "logo");
        QCOMPARE(pravidla.Hra1Zacne(), start != "hra1" && !obe);
        QCOMPARE(pravidla.Hra2Zacne(), start != "hra2" && !obe);
        // A row that stops both games under "obe" falls to the last branch, so its words are
        // checked against game 2's error. Game 1's error is covered by the comparison of all the
        // error boxes at the end.
        const std::optional<EChyba>& prva = start == "logo"   ? pravidla.ChybaLoga
                                            : start == "hra1" ? pravidla.ChybaHry1
                                                              : pravidla.ChybaHry2;
        // QCOMPARE leaves the test when it fails, so the optional is read just after the checks
        // above have agreed on which start stops. The expected text is two lines, the second
        // passed through Viditelne first.
        QCOMPARE(TextChyby(*prva), QString::fromUtf8(prvyRiadok) + '\n' + Viditelne(druhyRiadok));
        // The first error of a start is among the errors listed.
        QVERIFY(std::any_of(pravidla.Nalezy.begin(), pravidla.Nalezy.end(), [&](const TNalez& n) {
            // One side is wrapped in std::string so that the characters are compared; two const
            // char* would be compared as addresses.
            return n.Zavaznost == TZavaznost::Chyba && n.Chyba.what() == std::string(prva->what());
        }));

        // Whole lists are compared: a box too many, a box missing or two boxes in the wrong order
        // each fail, and so does a start that the rules allowed but the window refused.
        QCOMPARE(SpravyOkna(o), SpravyPodlaPravidiel(pravidla));
    }

    // Content with only warnings: the rules start everything, and so does
    // the window, without a word.
    void warningsStopNothing_data()
    {
        // The second column is read in two ways, by the ending of the first: for a .png it is a
        // size such as "300x200", for a text file the bytes to write.
        QTest::addColumn<QString>("subor");
        QTest::addColumn<QByteArray>("bajty");
        QTest::newRow("a photo for a device") << "4.png" << QByteArray("300x200");
        QTest::newRow("a computer larger than the surface") << "pc.png" << QByteArray("900x600");
        // Three faults on three added lines: tabs in place of blanks, a no-break space with a
        // blank at the end, and a name of 300 letters after an extra blank. Together they still
        // may not stop game 1.
        QTest::newRow("names pasted from a spreadsheet and from Word")
            << "hra.txt" << DobreHra + "1\t1\tMyš\n2 2 Web\xC2\xA0kamera \n3 2  " + QByteArray(300, 'W') + "\n";
        QTest::newRow("empty lines ending hra3.txt") << "hra3.txt" << DobreHra3 + "\n\n\n";
        QTest::newRow("kinds past the surface") << "hra1.txt" << DobreHra1 + "4 A\n5 B\n6\n";
        QTest::newRow("connectors out of order") << "hra2.txt" << QByteArray("2 HDMI\n1 USB\n3 VGA\n4 Sieť\n5 Zvuk\n6 Mic\n");
    }

    void warningsStopNothing()
    {
        QFETCH(QString, subor);
        QFETCH(QByteArray, bajty);
        TOkno o(DobryObsah(), Seed);
        // A picture is drawn anew at the size asked for: "300x200" splits at the 'x' into 300 and
        // 200. A text file is replaced whole, which is why the rows repeat the good lines before
        // their own.
        if (subor.endsWith(".png")) {
            const QList<QByteArray> rozmer = bajty.split('x');
            o.obsah.Obrazok(subor, rozmer[0].toInt(), rozmer[1].toInt(), Qt::gray);
        } else {
            o.obsah.Zapis(subor, Bajty(bajty));
        }
        const TVysledokKontroly pravidla = SkontrolujObsah(NacitajObsah(o.obsah.Priecinok()));
        QVERIFY(pravidla.LogoSaUkaze() && pravidla.Hra1Zacne() && pravidla.Hra2Zacne());
        QCOMPARE(pravidla.PocetChyb(), 0);
        // A row has to give at least one warning. Without this check a row whose content had come
        // to be accepted silently would go on passing and prove nothing about warnings.
        QVERIFY(pravidla.PocetVarovani() > 0);
        QCOMPARE(SpravyOkna(o), QStringList());
    }

    // What the rules find in a folder, each finding with its kind, file,
    // line and values, in the order they are listed.
    void findingsOfFolders_data()
    {
        QTest::addColumn<QString>("subor");   // the file set, in DobryObsah
        QTest::addColumn<QByteArray>("bajty");  // its bytes; "W x H" for a picture
        QTest::addColumn<QStringList>("nalezy");

        using D = TDruhChyby;
        // An empty file name means that the good content is left as it is. No findings here is the
        // ground for the other rows: whatever they find comes from the one file they replace.
        QTest::newRow("whole content") << QString() << QByteArray() << QStringList{};
        // A finding about a picture is placed at the line of hra.txt that uses it, not in the
        // picture. Its values are the file, the width and height found, and the side wanted: 300,
        // 200 and 128.
        QTest::newRow("a photo of 300 x 200")
            << "4.png" << QByteArray("300x200") << QStringList{V(D::ObrazokNieJe128, "hra.txt", 4, {"4.png", "300", "200", "128"})};
        QTest::newRow("a picture of 128 x 127")
            << "2.png" << QByteArray("128x127") << QStringList{V(D::ObrazokNieJe128, "hra.txt", 2, {"2.png", "128", "127", "128"})};
        QTest::newRow("a tab between the numbers and the name")
            << "hra.txt" << DobreHra + "1\t1\tMyš\n" << QStringList{V(D::MenoTabulator, "hra.txt", 8, {"\tMyš"})};
        // The card shows a tab as a wide gap: it may not fit any more.
        QTest::newRow("a tab in a kind")
            << "hra1.txt" << DobreHra1 + "4 Vstupné\tzariadenie\n"
            << QStringList{V(D::MenoTabulator, "hra1.txt", 4, {"Vstupné\tzariadenie"})} +
                   OSirke("hra1.txt", 4, " Vstupné\tzariadenie", true);
        // The first blank after the number is the separator and the second belongs to the name, so
        // the name quoted is " USB". It counts as two blanks, not as a blank at the beginning.
        QTest::newRow("two blanks after the number")
            << "hra2.txt" << QByteArray("1  USB\n2 HDMI\n3 VGA\n4 Sieť\n5 Zvuk\n6 Mikrofón\n")
            << QStringList{V(D::MenoDveMedzery, "hra2.txt", 1, {" USB"})};
        QTest::newRow("two blanks within a device")
            << "hra3.txt" << DobreHra3 + "Web  kamera\n" << QStringList{V(D::MenoDveMedzery, "hra3.txt", 14, {"Web  kamera"})};
        // The lines of hra3.txt have no number before the name and so no separator: here each
        // leading blank belongs to the name and is told as a blank at the beginning, and the two
        // of them are not told again as a double blank.
        QTest::newRow("two blanks before a device")
            << "hra3.txt" << DobreHra3 + "  Webkamera\n"
            << QStringList{V(D::MenoMedzeraNaZaciatku, "hra3.txt", 14, {"  Webkamera"})};
        QTest::newRow("a blank before a device and two within")
            << "hra3.txt" << DobreHra3 + " Web  kamera\n"
            << QStringList{V(D::MenoMedzeraNaZaciatku, "hra3.txt", 14, {" Web  kamera"}),
                           V(D::MenoDveMedzery, "hra3.txt", 14, {" Web  kamera"})};
        QTest::newRow("a blank after a device")
            << "hra3.txt" << DobreHra3 + "Mikrofón \n" << QStringList{V(D::MenoMedzeraNaKonci, "hra3.txt", 14, {"Mikrofón "})};
        QTest::newRow("a blank after a device name in hra.txt")
            << "hra.txt" << DobreHra + "1 1 Myš \n" << QStringList{V(D::MenoMedzeraNaKonci, "hra.txt", 8, {"Myš "})};
        QTest::newRow("Word's no-break space")
            << "hra.txt" << DobreHra + "1 1 Web\xC2\xA0kamera\n"
            << QStringList{V(D::MenoZvlastnaMedzera, "hra.txt", 8, {"Web\xC2\xA0kamera"})};
        QTest::newRow("an em space")
            << "hra1.txt" << DobreHra1 + "4 Iné\xE2\x80\x83zariadenie\n"
            << QStringList{V(D::MenoZvlastnaMedzera, "hra1.txt", 4, {"Iné\xE2\x80\x83zariadenie"})};
        // The no-break space and the zero-width space are of different kinds, so one name gives
        // two findings, each quoting the whole name. Their order in the list is fixed too, the
        // special blank first.
        QTest::newRow("a no-break space and a zero-width space")
            << "hra3.txt" << DobreHra3 + "Web\xC2\xA0kamera\xE2\x80\x8B\n"
            << QStringList{V(D::MenoZvlastnaMedzera, "hra3.txt", 14, {"Web\xC2\xA0kamera\xE2\x80\x8B"}),
                           V(D::MenoNeviditelneZnaky, "hra3.txt", 14, {"Web\xC2\xA0kamera\xE2\x80\x8B"})};
        QTest::newRow("a control character")
            << "hra3.txt" << DobreHra3 + "Web\x01kamera\n"
            << QStringList{V(D::MenoNeviditelneZnaky, "hra3.txt", 14, {"Web\x01kamera"})};
        // The literal is split because a \x escape takes in as many hexadecimal digits as follow
        // it, and the 'e' of "ener" is one.
        QTest::newRow("a zero-width space")
            << "hra3.txt" << DobreHra3 + "Sk\xE2\x80\x8B" "ener\n"
            << QStringList{V(D::MenoNeviditelneZnaky, "hra3.txt", 14, {"Sk\xE2\x80\x8B" "ener"})};
        QTest::newRow("a soft hyphen")
            << "hra1.txt" << DobreHra1 + "4 Vstup\xC2\xAD" "né\n"
            << QStringList{V(D::MenoNeviditelneZnaky, "hra1.txt", 4, {"Vstup\xC2\xAD" "né"})};
        QTest::newRow("a byte-order mark within the file")
            << "hra2.txt" << QByteArray("1 USB\n2 HDMI\n3 VGA\n4 \xEF\xBB\xBFSieť\n5 Zvuk\n6 Mikrofón\n")
            << QStringList{V(D::MenoNeviditelneZnaky, "hra2.txt", 4, {"\xEF\xBB\xBFSieť"})};
        QTest::newRow("a tab and a no-break space")
            << "hra3.txt" << DobreHra3 + "Web\tkamera\xC2\xA0HD\n"
            << QStringList{V(D::MenoTabulator, "hra3.txt", 14, {"Web\tkamera\xC2\xA0HD"}),
                           V(D::MenoZvlastnaMedzera, "hra3.txt", 14, {"Web\tkamera\xC2\xA0HD"})} +
                   OSirke("hra3.txt", 14, "Web\tkamera\xC2\xA0HD", false);
        QTest::newRow("a plain name with letters of Slovak")
            << "hra3.txt" << DobreHra3 + "Ďalší čítač kariet\n" << QStringList{};
        // The blanks and the tab would each be a finding in a real name. With nothing else in it
        // the name counts as missing, and that one finding stands for them all.
        QTest::newRow("a blank-only name is a name missing, not blanks")
            << "hra.txt" << DobreHra + "1 1 \t  \n" << QStringList{V(D::NazovBezMena, "hra.txt", 8)};

        QTest::newRow("one empty line ends hra3.txt")
            << "hra3.txt" << DobreHra3 + "\n" << QStringList{V(D::PrazdneRiadkyNaKonci, "hra3.txt", 14, {}, 1)};
        QTest::newRow("three empty lines end hra3.txt")
            << "hra3.txt" << DobreHra3 + "\n\n\n" << QStringList{V(D::PrazdneRiadkyNaKonci, "hra3.txt", 14, {}, 3)};
        // The carriage return left on each empty line may not make it look like text: the two
        // lines count as empty, just as they would with bare line feeds.
        QTest::newRow("empty lines in a CR LF file")
            << "hra3.txt" << QByteArray(DobreHra3).replace("\n", "\r\n") + "\r\n\r\n"
            << QStringList{V(D::PrazdneRiadkyNaKonci, "hra3.txt", 14, {}, 2)};
        QTest::newRow("an empty line among the devices")
            << "hra3.txt" << QByteArray("1\nMyš\n\nKlávesnica\n;\n2\nMonitor\n;\n3\nTlačiareň\nSkener\n;\n5\nReproduktory\n")
            << QStringList{V(D::PrazdnyRiadok, "hra3.txt", 3)};
        QTest::newRow("an empty line, then a fault")
            << "hra3.txt" << DobreHra3 + "\n\xFF\n"
            << QStringList{V(D::PrazdnyRiadok, "hra3.txt", 14), E(D::NieJeUtf8, "hra3.txt", 15)};
        QTest::newRow("an empty line, then a device")
            << "hra3.txt" << DobreHra3 + "\nMikrofón\n" << QStringList{V(D::PrazdnyRiadok, "hra3.txt", 14)};

        // Both names begin with the separating blank that the numbered files need. The rows for
        // hra3.txt take it off with substr(1) and tell OSirke there is none.
        const std::string dlhy = " Multifunkčné zariadenie (tlačiareň, skener)";
        const std::string zmenseny = " " + ZmensenyNazov("Vstupno-výstupné");
        QTest::newRow("a device name cut")
            << "hra.txt" << DobreHra + "1 1" + QByteArray::fromStdString(dlhy) + "\n"
            << OSirke("hra.txt", 8, dlhy, true);
        QTest::newRow("a kind set smaller")
            << "hra1.txt" << DobreHra1 + "4" + QByteArray::fromStdString(zmenseny) + "\n"
            << OSirke("hra1.txt", 4, zmenseny, true);
        QTest::newRow("two connectors of one name")
            << "hra2.txt" << QByteArray("1 USB\n2 HDMI\n3 USB \n4 Sieť\n5 Zvuk\n6 HDMI\n")
            << QStringList{V(D::MenoMedzeraNaKonci, "hra2.txt", 3, {"USB "}), V(D::KonektorRovnakeMeno, "hra2.txt", 3, {"USB", "1"}),
                           V(D::KonektorRovnakeMeno, "hra2.txt", 6, {"HDMI", "2"})};
        QTest::newRow("names alike but for capitals are two")
            << "hra2.txt" << QByteArray("1 USB\n2 usb\n3 VGA\n4 Sieť\n5 Zvuk\n6 Mikrofón\n") << QStringList{};
        QTest::newRow("a connector cut")
            << "hra2.txt" << "1 USB\n2 HDMI\n3 VGA\n4 Sieť\n5 Zvuk\n6" + QByteArray::fromStdString(dlhy) + "\n"
            << OSirke("hra2.txt", 6, dlhy, true);
        QTest::newRow("a device of hra3.txt cut, told at each line")
            << "hra3.txt" << DobreHra3 + QByteArray::fromStdString(dlhy.substr(1)) + "\n;\n4\n" +
                                 QByteArray::fromStdString(dlhy.substr(1)) + "\n"
            << OSirke("hra3.txt", 14, dlhy.substr(1), false) + OSirke("hra3.txt", 17, dlhy.substr(1), false);
        // Three findings come from one name, and their order matters: the two about blanks first,
        // then the one about its width. The name is quoted with both blanks at its end.
        QTest::newRow("a name cut with two blanks in it")
            << "hra.txt" << DobreHra + "1 1" + QByteArray::fromStdString(dlhy) + "  \n"
            << QStringList{V(D::MenoDveMedzery, "hra.txt", 8, {dlhy.substr(1) + "  "}),
                           V(D::MenoMedzeraNaKonci, "hra.txt", 8, {dlhy.substr(1) + "  "})} +
                   OSirke("hra.txt", 8, dlhy + "  ", true);
    }

    // What a pupil who cannot see would hear of the descriptions: the rules
    // warn of what would give the answer away, what is never heard, what is
    // heard too long or oddly, and of pictures left undescribed.
    void findingsOfDescriptions_data()
    {
        // The columns need the same names and types as those of findingsOfFolders_data, because
        // findingsOfDescriptions runs the same test body over them.
        QTest::addColumn<QString>("subor");
        QTest::addColumn<QByteArray>("bajty");
        QTest::addColumn<QStringList>("nalezy");

        using D = TDruhChyby;
        const std::string p = "popisy.txt";
        const QByteArray obrazky = DobrePopisyObrazkov;
        const QByteArray konektory = ";\n" + DobrePopisyKonektorov;  // after the pictures' 7 lines: 8 to 14
        // Of each picture and connector a description: nothing to tell.
        QTest::newRow("everything described") << p.c_str() << DobrePopisy << QStringList{};
        // Each line end becomes two, and an empty line is put in front. Empty lines in popisy.txt
        // are no finding, unlike those in hra3.txt.
        QTest::newRow("CR LF and blank lines") << p.c_str() << "\r\n" + QByteArray(DobrePopisy).replace("\n", "\r\n\r\n")
                                               << QStringList{};

        // The name of the picture's device, however it is written.
        QTest::newRow("a name declined")
            << p.c_str() << obrazky + "1 doska, ktorá je klávesnicou\n" + konektory
            << QStringList{V(D::ObrazokPopisanyZnova, p, 8, {"1", "1"}),
                           V(D::PopisMenujeOdpoved, p, 8, {"doska, ktorá je klávesnicou", "Klávesnica"})};
        // Capitals and diacritics are set aside before comparing, so "MYS" is found to be "Myš".
        // The finding quotes the description as written and the device's name as it stands in
        // hra.txt.
        QTest::newRow("a name in capitals without diacritics")
            << p.c_str() << QByteArray(obrazky).replace("4 oblé modré telo", "4 oblá MYS, modré telo") + konektory
            << QStringList{V(D::PopisMenujeOdpoved, p, 4, {"oblá MYS, modré telo s kolieskom", "Myš"})};
        // One word of a longer name is enough, and in another ending too: "dotyková" gives away
        // "Dotykový displej".
        QTest::newRow("a word of a name of two")
            << p.c_str() << QByteArray(obrazky).replace("7 tenká tabuľka", "7 tenká dotyková tabuľka") + konektory
            << QStringList{V(D::PopisMenujeOdpoved, p, 7, {"tenká dotyková tabuľka s obrázkami", "Dotykový displej"})};
        // "zamyslené" holds the letters of "Myš" without its diacritic, but inside the word. A
        // name has to be met at a word's beginning, or ordinary words would be warned of.
        QTest::newRow("a name within a word is none")
            << p.c_str() << QByteArray(obrazky).replace("4 oblé", "4 zamyslené oblé") + konektory << QStringList{};
        QTest::newRow("a connector's name")
            << p.c_str() << obrazky + QByteArray(konektory).replace("1 dva úzke otvory", "1 dva úzke USB otvory")
            << QStringList{V(D::PopisMenujeOdpoved, p, 9, {"dva úzke USB otvory", "USB"})};

        // Never heard, or heard once of two.
        QTest::newRow("a picture no device has")
            << p.c_str() << obrazky + "8 veľká krabica\n-1 nič\n" + konektory
            << QStringList{V(D::PopisBezObrazka, p, 8, {"8", "hra.txt"}), V(D::PopisBezObrazka, p, 9, {"-1", "hra.txt"})};
        // DobrePopisy has 14 lines, so the two added ones are 15 and 16. The second value, 6, is
        // the highest connector there is; 0 and 7 are the nearest numbers outside the range on
        // either side.
        QTest::newRow("connectors past 1 to 6")
            << p.c_str() << DobrePopisy + "0 nič\n7 ďalší otvor\n"
            << QStringList{V(D::PopisKonektoraMimo, p, 15, {"0", "6"}), V(D::PopisKonektoraMimo, p, 16, {"7", "6"})};
        QTest::newRow("a picture and a connector described twice")
            << p.c_str() << QByteArray(obrazky).replace("5 dve", "3 biela skrinka\n5 dve") + konektory + "2 otvor\n"
            << QStringList{V(D::ObrazokPopisanyZnova, p, 5, {"3", "3"}), V(D::KonektorPopisanyZnova, p, 16, {"2", "11"})};
        // Without the ";" the numbers 1 to 6 are read as pictures, which leaves just picture 7
        // undescribed. The finding concerns no one line, so its line is 0. Nothing is said of the
        // connectors, as none of them has a description.
        QTest::newRow("connectors without a separator are pictures")
            << p.c_str() << DobrePopisyKonektorov
            << QStringList{V(D::NepopisaneObrazky, p, 0, {"7", "hra.txt"}, 1)};

        // Heard too long, or oddly.
        const QByteArray pat = QByteArray("dlhý opis ").repeated(5);  // 50 characters
        // Cutting the last blank leaves 49 characters and "!" makes 50, the longest that is not
        // warned of. The row describes picture 1 a second time, hence the one finding expected.
        QTest::newRow("fifty characters") << p.c_str() << obrazky + "1 " + pat.chopped(1) + "!\n" + konektory
                                          << QStringList{V(D::ObrazokPopisanyZnova, p, 8, {"1", "1"})};
        // Here the blank is kept, so 50 and "!" make 51. The count is of letters and not of bytes:
        // each "ý" takes two bytes in UTF-8, so counting bytes would give more.
        QTest::newRow("fifty-one characters")
            << p.c_str() << obrazky + "1 " + pat + "!\n" + konektory
            << QStringList{V(D::PopisDlhy, p, 8, {(pat + "!").toStdString(), "51", "50"}),
                           V(D::ObrazokPopisanyZnova, p, 8, {"1", "1"})};
        // Letters written as a letter and its accent apart count as one.
        QTest::newRow("fifty letters with accents apart")
            << p.c_str() << obrazky + "1 " + QByteArray("c\xCC\x8C").repeated(50) + "\n" + konektory
            << QStringList{V(D::ObrazokPopisanyZnova, p, 8, {"1", "1"})};
        QTest::newRow("a zero-width space")
            << p.c_str() << QByteArray(obrazky).replace("3 skrinka", "3 skrin\xE2\x80\x8Bka") + konektory
            << QStringList{V(D::PopisNeviditelneZnaky, p, 3, {"skrin\xE2\x80\x8Bka, z ktorej vychádza papier"})};
        // In a device's name the same character is a finding, because it is seen on the card. In a
        // description it sounds like a blank, and nothing is told.
        QTest::newRow("a no-break space is heard as a blank")
            << p.c_str() << QByteArray(obrazky).replace("3 skrinka, z", "3 skrinka,\xC2\xA0z") + konektory
            << QStringList{};

        // Some described, some not: the rest are told together.
        QTest::newRow("only a number")
            << p.c_str() << QByteArray(obrazky).replace("3 skrinka, z ktorej vychádza papier", "3   ") + konektory
            << QStringList{V(D::NepopisaneObrazky, p, 0, {"3", "hra.txt"}, 1), V(D::PopisPrazdny, p, 3, {"3"})};
        // The text is cut at the first "6 " found in it, so the good descriptions may not hold
        // that pair of characters before picture 6. The pictures left over share one finding, "6,
        // 7" with the count 2.
        QTest::newRow("two pictures undescribed")
            << p.c_str() << obrazky.left(obrazky.indexOf("6 ")) + konektory
            << QStringList{V(D::NepopisaneObrazky, p, 0, {"6, 7", "hra.txt"}, 2)};
        // A part with no description at all is not warned of. The warning is for a part begun and
        // left unfinished, so describing just the pictures, or just the connectors as in the next
        // row, is accepted.
        QTest::newRow("pictures only") << p.c_str() << obrazky << QStringList{};
        QTest::newRow("connectors only") << p.c_str() << konektory << QStringList{};
        QTest::newRow("three connectors undescribed")
            << p.c_str() << obrazky + konektory.left(konektory.indexOf("4 "))
            << QStringList{V(D::NepopisaneKonektory, p, 0, {"4, 5, 6"}, 3)};

        // Reading fails: an error, of the game of its part.
        QTest::newRow("a number glued to its description")
            << p.c_str() << QByteArray(obrazky).replace("3 skrinka", "3skrinka") + konektory
            << QStringList{V(D::NepopisaneObrazky, p, 0, {"3", "hra.txt"}, 1), E(D::NieJeCislo, p, 3, {"3skrinka,"})};
    }

    // Checked as the folders above are.
    void findingsOfDescriptions() { findingsOfFolders(); }

    // The body of two tables, this test's own and that of findingsOfDescriptions, so a column
    // added or renamed here has to change in both.
    void findingsOfFolders()
    {
        QFETCH(QString, subor);
        QFETCH(QByteArray, bajty);
        QFETCH(QStringList, nalezy);

        TDocasnyObsah obsah;
        ZapisDobryObsah(obsah);
        // As in warningsStopNothing, a .png row gives a size and not bytes. An empty name skips
        // both branches and leaves the good content alone.
        if (subor.endsWith(".png")) {
            const QList<QByteArray> rozmer = bajty.split('x');
            obsah.Obrazok(subor, rozmer[0].toInt(), rozmer[1].toInt(), Qt::gray);
        } else if (!subor.isEmpty()) {
            obsah.Zapis(subor, Bajty(bajty));
        }
        const TVysledokKontroly pravidla = SkontrolujObsah(NacitajObsah(obsah.Priecinok()));
        QCOMPARE(Opisy(pravidla), nalezy);
        // A kind is a warning or an error, whatever found it.
        for (const TNalez& n : pravidla.Nalezy)
            QCOMPARE(n.Zavaznost == TZavaznost::Varovanie, JeVarovanie(n.Chyba.Druh()));
    }

    // The example content breaks no rule.
    // A connector's name makes game 2's question longer: the rules warn of
    // a question the window shows cut, with what the window shows, and of
    // no other. The window plays the same content, asked that question.
    void questionThatDoesNotFitIsWarnedOf_data()
    {
        QTest::addColumn<QString>("nazov");
        // The rows marked -1 do not fix the answer, because the width of the letters depends on
        // the machine. For those the test still requires that the rules and the window agree.
        QTest::addColumn<int>("zmestiSa");  // 1, 0; -1: depends on the system's fonts, the window tells
        QTest::newRow("short") << "USB" << 1;
        QTest::newRow("long, smaller") << "Zelený jack na zadnej strane skrinky" << -1;
        QTest::newRow("long, over lines") << "Zelený jack na zadnej strane skrinky pre reproduktory alebo slúchadlá" << -1;
        QTest::newRow("word longer than a line") << "Ethernetovýkonektorpresieťovýkábelvškolskejpočítačovejučebni" << -1;
        QTest::newRow("very long")
            << "Konektor na pripojenie k počítačovej sieti cez kábel, ktorý sa používa v školách aj doma, v kancelarii "
               "aj v obchode, všade kde je počítač"
            << 0;
        QTest::newRow("very long word") << QString(200, u'W') << 0;
    }

    void questionThatDoesNotFitIsWarnedOf()
    {
        QFETCH(QString, nazov);
        QFETCH(int, zmestiSa);
        // The window's functions below hold this by reference. It is declared before the window so
        // that it is still there for as long as the window may ask for content.
        TObsah obsah;
        obsah.Logo.Obrazok = QImage(10, 10, QImage::Format_RGB32);
        obsah.Hra1 = Hra1VPamati();
        obsah.Hra2 = Hra2VPamati("1 USB\n2 HDMI\n3 " + nazov.toStdString() + "\n4 Sieť\n5 Zvuk\n6 Mikrofón\n");
        const TVysledokKontroly pravidla = SkontrolujObsah(obsah);
        // Just the warnings about the question are kept. A long name may also be too wide for its
        // card, and that finding is not this test's concern.
        QStringList varovania;
        for (const TNalez& n : pravidla.Nalezy)
            if (n.Chyba.Druh() == TDruhChyby::OtazkaSkratena)
                varovania << Opis(n.Zavaznost, n.Chyba);

        TForm1 f(TZdrojObsahu{[&obsah] { return obsah.Logo; }, [&obsah] { return obsah.Hra1; },
                              [&obsah] { return obsah.Hra2; }},
                 [](QWidget*, const QString&) { return true; }, [] {});
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // What the label shows is compared with the text the rules worked out, and both have to be
        // measured at the same size. A window that came up scaled ends the test here instead of
        // failing further on for a reason hard to see.
        QCOMPARE(f.Mierka(), 1.0);
        // The round is set before the click that starts the game. The 2 counts from zero and so
        // picks the third connector, the one that carries the name under test.
        f.NastavPevneKoloHry2(TPevneKoloHry2{2});
        f.Button3Click();
        const auto* otazka = f.findChild<QLabel*>(QStringLiteral("Label3"));
        QVERIFY(otazka);
        // None of the names in the table holds the character U+2026, so finding it on the label
        // means the question was cut.
        const QString naObrazovke = otazka->text();
        const bool cela = !naObrazovke.contains(QChar(0x2026));
        if (zmestiSa >= 0)
            QCOMPARE(cela, zmestiSa == 1);
        // When the question was cut, the warning has to quote the very text on the label, with its
        // line breaks turned into blanks. When it fits, no warning may be there.
        const QStringList ocakavane =
            cela ? QStringList()
                 : QStringList{V(TDruhChyby::OtazkaSkratena, "hra2.txt", 3,
                                 {nazov.toStdString(), QString(naObrazovke).replace(u'\n', u' ').toStdString()})};
        QCOMPARE(varovania, ocakavane);
    }

    // The folder's path is compiled in through EDUSOFT_DATA_DIR. The list has to be empty, so a
    // mere warning in the example content fails the test as well.
    void exampleContentBreaksNoRule()
    {
        const TVysledokKontroly pravidla = SkontrolujObsah(NacitajObsah(CestaZTextu(QStringLiteral(EDUSOFT_DATA_DIR))));
        QCOMPARE(Opisy(pravidla), QStringList());
        QVERIFY(pravidla.LogoSaUkaze() && pravidla.Hra1Zacne() && pravidla.Hra2Zacne());
    }

    // Content made in memory, as an editor holds it before it is saved: the
    // rules find what would stop a game, in the words the game's start
    // uses, and find it where the loaders would.
    void contentInMemoryIsHeldToTheSameRules_data()
    {
        // Each row is a function that changes freshly made good content, so the rows do not affect
        // one another and each shows just the fault it makes.
        QTest::addColumn<TZmena>("zmena");
        QTest::addColumn<QStringList>("nalezy");
        using D = TDruhChyby;
        QTest::newRow("whole") << TZmena([](TObsah&) {}) << QStringList{};
        QTest::newRow("four devices") << TZmena([](TObsah& o) {
            o.Hra1.Zariadenia.Zaznamy.pop_back();
        }) << QStringList{E(D::MaloObrazkov, "hra.txt", 0, {"4"}, 5)};
        // Both missing pictures are listed although the game stops at the first. The comparison
        // with the game's start below then checks that the first one is picture 2.
        QTest::newRow("two devices without their pictures") << TZmena([](TObsah& o) {
            o.Hra1.Obrazky.erase(2);
            o.Hra1.Obrazky.erase(4);
        }) << QStringList{E(D::ObrazokChyba, "hra.txt", 2, {"2.png"}), E(D::ObrazokChyba, "hra.txt", 4, {"4.png"})};
        // The count comes before the pictures, so with both faults present the start is stopped by
        // "too few" and the missing picture is listed after it.
        QTest::newRow("three devices, one without its picture") << TZmena([](TObsah& o) {
            o.Hra1.Zariadenia.Zaznamy.resize(3);
            o.Hra1.Obrazky.erase(3);
        }) << QStringList{E(D::MaloObrazkov, "hra.txt", 0, {"3"}, 5), E(D::ObrazokChyba, "hra.txt", 3, {"3.png"})};
        QTest::newRow("seven connectors") << TZmena([](TObsah& o) {
            o.Hra2.Konektory.Zaznamy.push_back({7, " PS/2", 7});
        }) << QStringList{E(D::ZlyPocetKonektorov, "hra2.txt", 0, {"7"}, 6)};
        // The last record, Reproduktory, becomes a second Myš. Six records remain but five
        // different names, and it is the different ones that are counted. No blank goes before the
        // name, as hra3.txt has no separator.
        QTest::newRow("five different devices") << TZmena([](TObsah& o) {
            o.Hra2.Zariadenia.Zaznamy.back().Nazov = "Myš";
        }) << QStringList{E(D::MaloZariadeni, "hra3.txt", 0, {"5"}, 6)};
        // A fault of a description stops the game of its part only.
        QTest::newRow("descriptions with a fault in each part") << TZmena([](TObsah& o) {
            o.Hra1.Popisy = PopisyVPamati("1 doska\n2 obrazovka\n3x skrinka\n4 telo\n5 skrinky\n;\n"
                                          "1 a\n2 b\n3 c\n4 d\n5 e\n6x f\n");
            // Both games hold the same text with both faults, yet each fault is expected once: a
            // game answers for its own part and passes over the other's.
            o.Hra2.Popisy = o.Hra1.Popisy;
        }) << QStringList{V(D::NepopisaneObrazky, "popisy.txt", 0, {"3", "hra.txt"}, 1),
                          V(D::NepopisaneKonektory, "popisy.txt", 0, {"6"}, 1),
                          E(D::NieJeCislo, "popisy.txt", 3, {"3x"}), E(D::NieJeCislo, "popisy.txt", 12, {"6x"})};
        // A connector's name may be its colour, which its description tells.
        QTest::newRow("a connector named by its colour") << TZmena([](TObsah& o) {
            o.Hra2.Konektory.Zaznamy[4].Nazov = " Zelený jack";
            o.Hra2.Konektory.Zaznamy[5].Nazov = " Ružový jack";
            o.Hra2.Popisy = PopisyVPamati(";\n1 a\n2 b\n3 c\n4 d\n5 otvor v zelenom krúžku\n6 ružový jack\n");
        }) << QStringList{V(D::PopisMenujeOdpoved, "popisy.txt", 7, {"ružový jack", "Ružový jack"})};
        // The short words of a longer name are no name; a short name is.
        QTest::newRow("short words of a name") << TZmena([](TObsah& o) {
            o.Hra1.Zariadenia.Zaznamy[1].Nazov = " Lampa s LED";
            o.Hra1.Zariadenia.Zaznamy[2].Nazov = " TV";
            o.Hra1.Popisy = PopisyVPamati("1 doska\n2 oblúk s mušľami, pri ústach guľka\n3 veľká tv obrazovka\n"
                                          "4 oblé telo\n5 dve skrinky\n");
        }) << QStringList{V(D::PopisMenujeOdpoved, "popisy.txt", 3, {"veľká tv obrazovka", "TV"})};
        // Of a thousand pictures left undescribed, twenty are listed.
        QTest::newRow("a thousand pictures undescribed") << TZmena([](TObsah& o) {
            // The numbers 6 to 1000 add 995 devices to the five, and one picture of the thousand
            // is described, which leaves 999. The list stops after twenty, from 2 to 21, and ends
            // in an ellipsis; the count still gives them all.
            auto& zaznamy = o.Hra1.Zariadenia.Zaznamy;
            for (std::int32_t cislo = 6; cislo <= 1000; ++cislo) {
                zaznamy.push_back({cislo, 1, " Z", 6, 6});
                // Each new device needs a picture, or 995 errors about missing ones would hide the
                // finding looked for. QImage shares its pixels between copies, so the thousand
                // entries cost little memory.
                o.Hra1.Obrazky[cislo] = o.Hra1.Obrazky[1];
            }
            o.Hra1.Popisy = PopisyVPamati("1 doska\n");
        }) << QStringList{V(D::NepopisaneObrazky, "popisy.txt", 0,
                            {"2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, …", "hra.txt"}, 999)};
        // Each game holds its own part to the rules, from its own copy.
        QTest::newRow("each game's own copy") << TZmena([](TObsah& o) {
            // Game 1's copy has no connectors and game 2's has no pictures. If either game looked
            // at the other's part, or in the other's copy, there would be a finding.
            o.Hra1.Popisy = PopisyVPamati("1 a\n2 b\n3 c\n4 d\n5 e\n");
            o.Hra2.Popisy = PopisyVPamati(";\n1 a\n2 b\n3 c\n4 d\n5 e\n6 f\n");
        }) << QStringList{};
        QTest::newRow("a name typed with a tab") << TZmena([](TObsah& o) {
            o.Hra1.Zariadenia.Zaznamy[1].Nazov = " Moni\ttor";
        }) << QStringList{V(D::MenoTabulator, "hra.txt", 2, {"Moni\ttor"})};
    }

    void contentInMemoryIsHeldToTheSameRules()
    {
        QFETCH(TZmena, zmena);
        QFETCH(QStringList, nalezy);
        TObsah obsah;
        obsah.Logo.Obrazok = QImage(60, 40, QImage::Format_RGB32);
        obsah.Hra1 = Hra1VPamati();
        obsah.Hra2 = Hra2VPamati();
        // The change is made before both the check and the starts, so the rules and the two games
        // judge the very same values.
        zmena(obsah);

        const TVysledokKontroly pravidla = SkontrolujObsah(obsah);
        QCOMPARE(Opisy(pravidla), nalezy);
        // The games made of the same values start exactly when the rules
        // say, and stop with the rules' first error.
        QCOMPARE(Start<THvstup>(obsah.Hra1), Text(pravidla.ChybaHry1));
        // Each game gets its own half of the content, so a fault put into the other half cannot
        // stop it. The logo has no start to compare here.
        QCOMPARE(Start<THzapoj>(obsah.Hra2), Text(pravidla.ChybaHry2));
    }

    // A thousand devices are checked at every edit in an editor: each name
    // is measured once, however often it is named.
    void aThousandDevicesAreChecked()
    {
        std::string hra;
        // The picture's number runs through 1 to 5 and the kind through 1 and 2, so each device
        // refers to something that exists. Every hundredth name gets two blanks in it, which makes
        // ten faulty lines among the thousand.
        for (int i = 1; i <= 1000; ++i)
            hra += std::to_string(i % 5 + 1) + " " + std::to_string(i % 2 + 1) + " Z" + std::to_string(i) +
                   (i % 100 == 0 ? "  a" : "") + "\n";
        TObsah obsah;
        obsah.Logo.Obrazok = QImage(60, 40, QImage::Format_RGB32);
        obsah.Hra1 = Hra1VPamati(hra);
        obsah.Hra2 = Hra2VPamati();
        const TVysledokKontroly pravidla = SkontrolujObsah(obsah);
        QVERIFY(pravidla.Hra1Zacne());
        // Exactly ten: a name that fits and has no fault may not add a finding, nor may the many
        // devices that share a picture.
        QCOMPARE(pravidla.Nalezy.size(), std::size_t{10});
        for (int i = 0; i < 10; ++i) {
            const TNalez& n = pravidla.Nalezy[static_cast<std::size_t>(i)];
            QCOMPARE(n.Chyba.Druh(), TDruhChyby::MenoDveMedzery);
            QCOMPARE(n.Chyba.Riadok(), 100 * (i + 1));
        }
    }

    // A teacher's text is quoted with what cannot be seen shown as codes.
    void invisibleCharactersAreShownAsCodes_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("vypis");
        QTest::newRow("plain") << QByteArray("Myš a klávesnica") << QByteArray("Myš a klávesnica");
        QTest::newRow("no-break space") << QByteArray("Web\xC2\xA0kamera") << QByteArray("Web<U+00A0>kamera");
        // The literal is split before "cm", since 'c' would otherwise be read as one more digit of
        // the \xAF escape.
        QTest::newRow("narrow no-break space") << QByteArray("10\xE2\x80\xAF" "cm") << QByteArray("10<U+202F>cm");
        QTest::newRow("ideographic space") << QByteArray("a\xE3\x80\x80" "b") << QByteArray("a<U+3000>b");
        QTest::newRow("zero-width space") << QByteArray("Sk\xE2\x80\x8B" "ener") << QByteArray("Sk<U+200B>ener");
        QTest::newRow("soft hyphen") << QByteArray("Vstup\xC2\xAD" "né") << QByteArray("Vstup<U+00AD>né");
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF" "1") << QByteArray("<U+FEFF>1");
        QTest::newRow("tab") << QByteArray("a\tb") << QByteArray("a<U+0009>b");
        // These bytes are not valid UTF-8 and so have no character code to show. They are written
        // as \xE8 and \xF2, which keeps them apart from the U+ form of characters that were read.
        QTest::newRow("a byte of Windows-1250") << QByteArray("Tla\xE8iare\xF2") << QByteArray("Tla\\xE8iare\\xF2");
    }

    void invisibleCharactersAreShownAsCodes()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, vypis);
        QCOMPARE(QByteArray::fromStdString(NaVypis(text.toStdString())), vypis);
    }

    // What a file is by its first bytes, whatever its name.
    void firstBytesTellWhatAFileIs_data()
    {
        QTest::addColumn<QByteArray>("bajty");
        // The kind is kept as an int, so the enumeration needs no declaration as a meta type. An
        // empty format in the next column stands for a kind without a name to show.
        QTest::addColumn<int>("druh");
        QTest::addColumn<QString>("format");
        using D = EDruhSuboru;
        QTest::newRow("PNG") << PestryPng() << int(D::Png) << "PNG";
        QTest::newRow("JPEG") << Jpeg() << int(D::Jpeg) << "JPEG";
        QTest::newRow("GIF 89a") << Gif() << int(D::Gif) << "GIF";
        QTest::newRow("GIF 87a") << QByteArray("GIF87a\x01\x00\x01\x00") << int(D::Gif) << "GIF";
        QTest::newRow("BMP") << Bmp() << int(D::Bmp) << "BMP";
        QTest::newRow("WebP") << WebP() << int(D::WebP) << "WebP";
        // The length is given because the bytes hold zeros: without it QByteArray would take the
        // text as ending at the first one.
        QTest::newRow("TIFF, Intel") << QByteArray("II*\0\x08\0\0\0", 8) << int(D::Tiff) << "TIFF";
        QTest::newRow("TIFF, Motorola") << QByteArray("MM\0*\0\0\0\x08", 8) << int(D::Tiff) << "TIFF";
        // The four letters after "ftyp" decide. The AVIF and MP4 rows have the same layout with
        // other letters, and the video is no picture format at all.
        QTest::newRow("HEIC from a phone") << QByteArray("\0\0\0\x18" "ftypheic\0\0\0\0", 16) << int(D::Heic) << "HEIC";
        QTest::newRow("AVIF") << QByteArray("\0\0\0\x1C" "ftypavif\0\0\0\0", 16) << int(D::Avif) << "AVIF";
        QTest::newRow("an MP4 video") << QByteArray("\0\0\0\x18" "ftypmp42\0\0\0\0", 16) << int(D::Iny) << "";
        QTest::newRow("ICO") << QByteArray("\0\0\1\0\1\0\x10\x10", 8) << int(D::Ico) << "ICO";
        QTest::newRow("PDF") << QByteArray("%PDF-1.7\n") << int(D::Pdf) << "PDF";
        QTest::newRow("Word 97-2003") << DokumentWord() << int(D::DokumentOffice) << "";
        // By its first bytes a .docx is a zip, as is the next row's .xlsx. The names of the files
        // inside tell a document from a plain zip such as the one holding hra.txt.
        QTest::newRow("Word 2007") << DokumentDocx() << int(D::DokumentOffice) << "";
        QTest::newRow("Excel 2007") << Zip("xl/workbook.xml") << int(D::DokumentOffice) << "";
        QTest::newRow("a zip") << Zip("hra.txt") << int(D::Zip) << "";
        // A zip with nothing in it is just its closing record: the 4 bytes of the signature and 18
        // more, all zero here.
        QTest::newRow("an empty zip") << QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0') << int(D::Zip) << "";
        QTest::newRow("a text beginning with PK") << QByteArray("PK 1 Myš\n") << int(D::Iny) << "";
        // Two letters are too weak a sign for BMP: a teacher's text may well begin with "BM", so
        // more than those has to fit.
        QTest::newRow("a text beginning with BM") << QByteArray("BM 1 Veľmi dlhý riadok textu\n") << int(D::Iny) << "";
        QTest::newRow("a data file") << DobreHra << int(D::Iny) << "";
        QTest::newRow("a data file with a byte-order mark") << "\xEF\xBB\xBF" + DobreHra << int(D::Iny) << "";
        QTest::newRow("a program") << BinarnySmetie() << int(D::Iny) << "";
        QTest::newRow("nothing") << QByteArray() << int(D::Iny) << "";
        QTest::newRow("a PNG cut after two bytes") << PestryPng().left(2) << int(D::Iny) << "";
    }

    void firstBytesTellWhatAFileIs()
    {
        QFETCH(QByteArray, bajty);
        QFETCH(int, druh);
        QFETCH(QString, format);
        // The view is made with the size of the bytes, so that zeros inside them do not cut it
        // short, and an empty array gives an empty view.
        const EDruhSuboru zistene = DruhSuboru(std::string_view(bajty.constData(), static_cast<std::size_t>(bajty.size())));
        QCOMPARE(int(zistene), druh);
        const char* meno = MenoFormatu(zistene);
        // MenoFormatu gives a null pointer for a kind without a name. It is turned into an empty
        // QString, which compares equal to the "" in the table.
        QCOMPARE(meno ? QString(meno) : QString(), format);
    }

    // The file a teacher meant, beside a missing one.
    void fileMeantBesideAMissingOne_data()
    {
        QTest::addColumn<QStringList>("subory");  // in the folder; a name ending in "/" is a folder
        QTest::addColumn<QString>("hladany");
        QTest::addColumn<QString>("najdeny");  // empty: none
        QTest::addColumn<TPodobnySubor::EAko>("ako");

        using A = TPodobnySubor::EAko;
        QTest::newRow("other capital letters") << QStringList{"Hra.TXT", "hra1.txt"} << "hra.txt" << "Hra.TXT"
                                               << A::InePismena;
        QTest::newRow("the extension twice") << QStringList{"hra.txt.txt"} << "hra.txt" << "hra.txt.txt"
                                             << A::DvojitaPripona;
        QTest::newRow("the extension twice, in capitals") << QStringList{"HRA.TXT.TXT"} << "hra.txt" << "HRA.TXT.TXT"
                                                          << A::DvojitaPripona;
        QTest::newRow("a photo from a camera") << QStringList{"13.JPG"} << "13.png" << "13.JPG" << A::InyFormat;
        // Three rows fix which likeness wins when a folder offers several: a difference in
        // capitals before a doubled extension, and that before another format.
        QTest::newRow("capitals before the extension twice")
            << QStringList{"hra.txt.txt", "HRA.txt"} << "hra.txt" << "HRA.txt" << A::InePismena;
        QTest::newRow("the extension twice before another format")
            << QStringList{"13.bmp", "13.png.png"} << "13.png" << "13.png.png" << A::DvojitaPripona;
        // The folder's files are listed here as gif, then bmp, but the answer is the bmp: the
        // choice goes by name and not by the order in which the files were made.
        QTest::newRow("of two formats, the first by name")
            << QStringList{"13.gif", "13.bmp"} << "13.png" << "13.bmp" << A::InyFormat;
        QTest::newRow("another file of the content") << QStringList{"hra1.txt", "hra2.txt"} << "hra.txt" << ""
                                                     << A::InePismena;
        // The part before the extension has to be the whole number. 113, 3 and 13.5 each resemble
        // 13, but naming one of them would send the teacher to another device's picture.
        QTest::newRow("another number") << QStringList{"113.jpg", "3.jpg", "13.5.jpg"} << "13.png" << "" << A::InyFormat;
        // The search knows just the extensions passed to it below, and svg is not among them.
        // "13.png.jpg" is neither a doubled extension nor 13 with another one.
        QTest::newRow("a format not listed") << QStringList{"13.svg", "13.png.jpg"} << "13.png" << "" << A::InyFormat;
        QTest::newRow("a folder of that name") << QStringList{"Hra.TXT/"} << "hra.txt" << "" << A::InePismena;
    }

    void fileMeantBesideAMissingOne()
    {
        QFETCH(QStringList, subory);
        QFETCH(QString, hladany);
        QFETCH(QString, najdeny);
        QFETCH(TPodobnySubor::EAko, ako);
        TDocasnyObsah obsah;
        // The content of the files does not matter to the search, so one letter is enough. A name
        // ending in "/" is made as a folder, with the slash taken off first.
        for (const QString& subor : subory) {
            if (subor.endsWith('/'))
                QVERIFY(QDir().mkdir(obsah.Cesta(subor.chopped(1))));
            else
                obsah.Zapis(subor, "x");
        }
        const auto podobny =
            PodobnySubor(obsah.Priecinok(), hladany.toStdString(), {"jpg", "jpeg", "gif", "bmp", "docx"});
        QCOMPARE(podobny ? QString::fromStdString(podobny->Meno) : QString(), najdeny);
        // The way of likeness is compared just when a file was found. Rows that expect none still
        // need a value in that column, and it is not looked at.
        if (podobny)
            QCOMPARE(podobny->Ako, ako);
    }
};

// Makes the application object before the tests run, which the windows, labels and fonts used
// above need. The .moc file is included after it because the class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_MAIN(TstPravidlaObsahu)
#include "tst_pravidla_obsahu.moc"
