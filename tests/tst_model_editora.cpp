// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The editor's model without a window: the content read and written back
// losing nothing, every edit one step that undoes and redoes, the check of
// unsaved content at each finding's place, the pictures numbered by the
// editor, and the safe save: only what changed, a folder that plays at
// every step, a save that fails keeping every edit.

#include "obsah_editora.h"

#include "import_obrazka.h"
#include "kontrola_editora.h"
#include "model_editora.h"
#include "nastavenia_editora.h"
#include "nastavenie_obsahu.h"
#include "obnova.h"
#include "obsah_hry.h"
#include "ulozenie.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <functional>

namespace {

// What the content is, as a save would write it: the bytes of each data
// file, of each picture loaded by its own name and of each picture a device
// names (by its number).
TSubory Odtlacok(const TObsahNaUpravu& obsah)
{
    TSubory o;
    for (const ESubor s : VsetkySubory) {
        const std::string bajty = ZapisSubor(obsah, s);
        o[MenoSuboru(s)] = QByteArray(bajty.data(), static_cast<qsizetype>(bajty.size()));
    }
    for (const EObrazok p : VsetkyObrazky)
        o[MenoObrazka(p)] = obsah.Obrazok(p).Bajty;
    for (const auto& p : obsah.Zariadenia.Polozky)
        if (p.Zaznam) {
            const auto obrazok = obsah.Obrazky.find(p.Zaznam->Obrazok);
            o[QStringLiteral("obrazok %1").arg(p.Zaznam->Obrazok)] =
                obrazok == obsah.Obrazky.end() ? QByteArray("-") : obrazok->second.Bajty;
        }
    return o;
}

QImage Farba(QColor farba, QSize rozmer = QSize(128, 128))
{
    QImage obrazok(rozmer, QImage::Format_ARGB32);
    obrazok.fill(farba);
    return obrazok;
}

// A copy of the example content with what the reader keeps as written: an
// unreadable line between devices, a kind line that cannot be read, a
// device of a kind no kind has, a name with two blanks, a device whose
// picture is missing, and the end of hra1.txt after a Ctrl-Z.
void Zlozity(const QString& priecinok)
{
    KopirujPriklad(priecinok);
    const auto zapis = [&](const char* meno, const QByteArray& bajty) {
        QFile f(QDir(priecinok).filePath(QString::fromUtf8(meno)));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bajty);
    };
    zapis("hra.txt", "1 1 Klávesnica\n2 1 Myš\n3x 2 Zlé číslo\n3 2 Monitor\n4 2 Tlačiareň\n"
                     "5 9 Reproduktory\n6 1 Dve  medzery\n77 1 Bez obrázka\n");
    zapis("hra1.txt", "1 Vstupné zariadenie\nx Zlý druh\n2 Výstupné zariadenie\n\x1A poznámka za koncom");
}

class TModel {
public:
    explicit TModel(const QString& priecinok)
    {
        const TVysledokOtvorenia v = model.Otvor(priecinok);
        QVERIFY2(v.Otvorene, v.Chyba ? qPrintable(v.Chyba->Text()) : "");
    }
    TModelEditora model;
};

}  // namespace

// The edits of the undo table.
enum class EUprava {
    PridajZariadenie,
    DuplikujZariadenie,
    OdstranZariadenie,
    PresunHore,
    PresunDole,
    Premenuj,
    ZmenDruh,
    ObrazokZariadenia,
    PridajDruh,
    PremenujDruh,
    OdstranDruh,
    Logo,
    VratPovodny,
    UpravSurovyRiadok,
    OpravSurovyRiadok,
    OdstranSurovyRiadok,
    OdstranZvysok,
    Konektory,
    ZariadeniaHry2,
    PopisZariadenia,
    PopisNovy,
    PopisOdstraneny,
    PopisKonektora,
};
Q_DECLARE_METATYPE(EUprava)

class TstModelEditora : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The settings, recoveries, backups and locks go where tests keep theirs.
        QStandardPaths::setTestModeEnabled(true);
        QDir(PriecinokEditora()).removeRecursively();
    }

    // ---- Read and written back --------------------------------------------

    // An untouched content is written back byte for byte, and a save of it
    // writes nothing at all (not even a file whose blank lines the writer
    // would not keep).
    void untouchedContentIsWrittenBackAsItWas()
    {
        QTemporaryDir dir;
        Zlozity(dir.path());
        {
            TModel m(dir.path());
            const TSubory pred = SuboryPriecinka(dir.path());
            for (const ESubor s : VsetkySubory) {
                const std::string bajty = ZapisSubor(m.model.Obsah(), s);
                QCOMPARE(QByteArray(bajty.data(), static_cast<qsizetype>(bajty.size())), pred.at(MenoSuboru(s)));
            }
        }
        QFile f(dir.filePath("hra3.txt"));
        QVERIFY(f.open(QIODevice::Append));
        f.write("\n\n\n");  // blank lines a writer drops
        f.close();
        TModel znova(dir.path());
        const TSubory predUlozenim = SuboryPriecinka(dir.path());
        const TVysledokUlozenia u = znova.model.Uloz();
        QVERIFY(u.Ulozene);
        QVERIFY(u.Zapisane.isEmpty());
        QVERIFY(SuboryPriecinka(dir.path()) == predUlozenim);
    }

    // What the teacher sees: names without their separating blank, the
    // pieces the reader could not read apart, with their faults and places.
    void showsNamesAndUnreadableLines()
    {
        QTemporaryDir dir;
        Zlozity(dir.path());
        TModel m(dir.path());
        QCOMPARE(m.model.PocetZariadeni(), 7);
        QCOMPARE(m.model.MenoZariadenia(0), QStringLiteral("Klávesnica"));
        QCOMPARE(m.model.MenoZariadenia(5), QStringLiteral("Dve  medzery"));
        QCOMPARE(m.model.PocetDruhov(), 2);
        QCOMPARE(m.model.MenoDruhu(1), QStringLiteral("Výstupné zariadenie"));
        const auto surove = m.model.SuroveRiadky();
        QCOMPARE(surove.size(), std::size_t(2));
        QCOMPARE(surove[0].Subor, ESubor::Obrazky);
        QCOMPARE(QString::fromStdString(surove[0].Riadok.Text), QStringLiteral("3x 2 Zlé číslo"));
        QCOMPARE(surove[0].PredRiadkom, 2);
        QVERIFY(surove[0].Riadok.Chyba);
        QCOMPARE(surove[0].Riadok.Chyba->Druh(), TDruhChyby::NieJeCislo);
        QCOMPARE(surove[1].Subor, ESubor::Druhy);
        QCOMPARE(surove[1].PredRiadkom, 1);
        QCOMPARE(m.model.Zvysok(ESubor::Druhy), std::string("\x1A poznámka za koncom"));
        QVERIFY(m.model.ObrazokZariadenia(0).size() == QSize(128, 128));
        QVERIFY(m.model.ObrazokZariadenia(6).isNull());
        QVERIFY(m.model.ChybaObrazkaZariadenia(6));
        QVERIFY(!m.model.Zmeneny());
    }

    // ---- Undo ---------------------------------------------------------------

    void eachEditIsOneStepThatUndoesAndRedoes_data()
    {
        QTest::addColumn<EUprava>("uprava");
        QTest::newRow("add a device") << EUprava::PridajZariadenie;
        QTest::newRow("duplicate a device") << EUprava::DuplikujZariadenie;
        QTest::newRow("delete a device") << EUprava::OdstranZariadenie;
        QTest::newRow("move a device up") << EUprava::PresunHore;
        QTest::newRow("move a device down") << EUprava::PresunDole;
        QTest::newRow("rename a device") << EUprava::Premenuj;
        QTest::newRow("change a device's kind") << EUprava::ZmenDruh;
        QTest::newRow("import a device's picture") << EUprava::ObrazokZariadenia;
        QTest::newRow("add a kind") << EUprava::PridajDruh;
        QTest::newRow("rename a kind") << EUprava::PremenujDruh;
        QTest::newRow("delete a kind in use") << EUprava::OdstranDruh;
        QTest::newRow("replace the title picture") << EUprava::Logo;
        QTest::newRow("restore the example's mark") << EUprava::VratPovodny;
        QTest::newRow("edit an unreadable line") << EUprava::UpravSurovyRiadok;
        QTest::newRow("fix an unreadable line") << EUprava::OpravSurovyRiadok;
        QTest::newRow("delete an unreadable line") << EUprava::OdstranSurovyRiadok;
        QTest::newRow("delete the end after a Ctrl-Z") << EUprava::OdstranZvysok;
        QTest::newRow("game 2's connectors") << EUprava::Konektory;
        QTest::newRow("game 2's devices") << EUprava::ZariadeniaHry2;
        QTest::newRow("describe a device again") << EUprava::PopisZariadenia;
        QTest::newRow("describe a device first") << EUprava::PopisNovy;
        QTest::newRow("remove a description") << EUprava::PopisOdstraneny;
        QTest::newRow("describe a connector") << EUprava::PopisKonektora;
    }

    void eachEditIsOneStepThatUndoesAndRedoes()
    {
        QFETCH(EUprava, uprava);
        QTemporaryDir dir;
        Zlozity(dir.path());
        // The mark the example gives back must differ first.
        QVERIFY(Farba(Qt::red, {36, 36}).save(dir.filePath("ok.png"), "PNG"));
        TModel m(dir.path());
        TModelEditora& model = m.model;
        const TSubory pred = Odtlacok(model.Obsah());
        QSignalSpy zmeny(&model, &TModelEditora::ObsahZmeneny);

        switch (uprava) {
        case EUprava::PridajZariadenie: {
            const auto riadok = model.PridajZariadenie(2, QStringLiteral("Grafický tablet"));
            QCOMPARE(std::get<int>(riadok), 2);
            QCOMPARE(model.MenoZariadenia(2), QStringLiteral("Grafický tablet"));
            QCOMPARE(model.PocetZariadeni(), 8);
            break;
        }
        case EUprava::DuplikujZariadenie:
            QCOMPARE(std::get<int>(model.DuplikujZariadenie(1)), 2);
            QCOMPARE(model.MenoZariadenia(2), QStringLiteral("Myš"));
            QCOMPARE(model.Zariadenie(2).Obrazok, model.Zariadenie(1).Obrazok);
            break;
        case EUprava::OdstranZariadenie:
            model.OdstranZariadenie(2);
            QCOMPARE(model.MenoZariadenia(2), QStringLiteral("Tlačiareň"));
            break;
        case EUprava::PresunHore:
            model.PresunZariadenie(2, 1);
            QCOMPARE(model.MenoZariadenia(1), QStringLiteral("Monitor"));
            QCOMPARE(model.MenoZariadenia(2), QStringLiteral("Myš"));
            break;
        case EUprava::PresunDole:
            model.PresunZariadenie(0, 1);
            QCOMPARE(model.MenoZariadenia(0), QStringLiteral("Myš"));
            QCOMPARE(model.MenoZariadenia(1), QStringLiteral("Klávesnica"));
            break;
        case EUprava::Premenuj:
            QVERIFY(!model.PremenujZariadenie(0, QStringLiteral("Klávesnica s touchpadom")));
            QCOMPARE(model.Zariadenie(0).Nazov, std::string(" Klávesnica s touchpadom"));
            break;
        case EUprava::ZmenDruh:
            model.ZmenDruhZariadenia(0, 2);
            QCOMPARE(model.Zariadenie(0).Druh, 2);
            break;
        case EUprava::ObrazokZariadenia: {
            const QString popis = model.PopisZariadenia(3);
            QVERIFY(!popis.isEmpty());
            model.NastavObrazokZariadenia(3, Farba(Qt::blue));
            QCOMPARE(model.ObrazokZariadenia(3).pixelColor(5, 5), QColor(Qt::blue));
            QVERIFY(model.Zariadenie(3).Obrazok > 77);
            // Its description went with it: the old picture is shown by none.
            QCOMPARE(model.PopisZariadenia(3), popis);
            QVERIFY(model.PopisObrazka(4).isEmpty());
            break;
        }
        case EUprava::PridajDruh:
            QCOMPARE(std::get<int>(model.PridajDruh(QStringLiteral("Úložné zariadenie"))), 2);
            QCOMPARE(model.Druh(2).Cislo, 3);
            break;
        case EUprava::PremenujDruh:
            QVERIFY(!model.PremenujDruh(0, QStringLiteral("Vstup")));
            QCOMPARE(model.MenoDruhu(0), QStringLiteral("Vstup"));
            break;
        case EUprava::OdstranDruh:
            QCOMPARE(model.PouzitieDruhu(1), 2);
            model.OdstranDruh(1, 1);
            QCOMPARE(model.PocetDruhov(), 1);
            QCOMPARE(model.Zariadenie(2).Druh, 1);
            QCOMPARE(model.Zariadenie(3).Druh, 1);
            break;
        case EUprava::Logo:
            model.NastavObrazok(EObrazok::Logo, Farba(Qt::green, {800, 500}));
            QCOMPARE(model.Obrazok(EObrazok::Logo).Obrazok.size(), QSize(800, 500));
            break;
        case EUprava::VratPovodny: {
            model.VratPovodny(EObrazok::Ok);
            QFile priklad(QStringLiteral(EDUSOFT_DATA_DIR "/ok.png"));
            QVERIFY(priklad.open(QIODevice::ReadOnly));
            QCOMPARE(model.Obrazok(EObrazok::Ok).Bajty, priklad.readAll());
            break;
        }
        case EUprava::UpravSurovyRiadok:
            QVERIFY(!model.UpravSurovyRiadok(ESubor::Obrazky, 0, QStringLiteral("3y 2 Stále zlé")));
            QCOMPARE(model.SuroveRiadky(ESubor::Obrazky).at(0).Riadok.Text, std::string("3y 2 Stále zlé"));
            break;
        case EUprava::OpravSurovyRiadok:
            // Now it reads: a device in its place, where the line was.
            QVERIFY(!model.UpravSurovyRiadok(ESubor::Obrazky, 0, QStringLiteral("8 2 Opravené")));
            QVERIFY(model.SuroveRiadky(ESubor::Obrazky).empty());
            QCOMPARE(model.PocetZariadeni(), 8);
            QCOMPARE(model.MenoZariadenia(2), QStringLiteral("Opravené"));
            QCOMPARE(model.Zariadenie(2).Obrazok, 8);
            break;
        case EUprava::OdstranSurovyRiadok:
            model.OdstranSurovyRiadok(ESubor::Druhy, 0);
            QVERIFY(model.SuroveRiadky(ESubor::Druhy).empty());
            break;
        case EUprava::OdstranZvysok:
            model.OdstranZvysok(ESubor::Druhy);
            QVERIFY(model.Zvysok(ESubor::Druhy).empty());
            break;
        case EUprava::Konektory: {
            TSuborMien konektory = model.Obsah().Konektory;
            konektory.Polozky[0].Zaznam->Nazov = " USB-C";
            QVERIFY(!model.NastavKonektory(konektory));
            break;
        }
        case EUprava::ZariadeniaHry2: {
            TSuborSkupin skupiny = model.Obsah().Skupiny;
            skupiny.Nacitane.Zaznamy[0].Nazov = "Klávesnica USB";
            QVERIFY(!model.NastavZariadeniaHry2(skupiny));
            break;
        }
        case EUprava::PopisZariadenia:
            QVERIFY(!model.NastavPopisZariadenia(1, QStringLiteral("biele telo s káblom")));
            QCOMPARE(model.PopisObrazka(2), QStringLiteral("biele telo s káblom"));
            break;
        case EUprava::PopisNovy:
            QVERIFY(model.PopisZariadenia(6).isEmpty());
            QVERIFY(!model.NastavPopisZariadenia(6, QStringLiteral("krabička bez obrázka")));
            QCOMPARE(model.PopisObrazka(77), QStringLiteral("krabička bez obrázka"));
            // Among the pictures' descriptions, before the connectors'.
            QVERIFY(Odtlacok(model.Obsah()).at("popisy.txt").contains("77 krabička bez obrázka\n;\n"));
            break;
        case EUprava::PopisOdstraneny:
            QVERIFY(!model.NastavPopisZariadenia(0, QString()));
            QVERIFY(model.PopisZariadenia(0).isEmpty());
            break;
        case EUprava::PopisKonektora:
            QVERIFY(!model.NastavPopisKonektora(2, QStringLiteral("široká modrá zásuvka")));
            QCOMPARE(model.PopisKonektora(2), QStringLiteral("široká modrá zásuvka"));
            break;
        }
        const TSubory po = Odtlacok(model.Obsah());
        QVERIFY2(po != pred, "the edit changed nothing");
        QCOMPARE(model.Zasobnik().count(), 1);
        QCOMPARE(zmeny.count(), 1);
        QVERIFY(model.Zmeneny());

        model.Zasobnik().undo();
        QVERIFY(Odtlacok(model.Obsah()) == pred);
        QVERIFY(!model.Zmeneny());
        QCOMPARE(zmeny.count(), 2);
        model.Zasobnik().redo();
        QVERIFY(Odtlacok(model.Obsah()) == po);
        QCOMPARE(zmeny.count(), 3);
    }

    // Typing a name is one step however many letters it takes, until the
    // teacher leaves the field; typed back to what it was, no step at all.
    void typingIsOneStep()
    {
        QTemporaryDir dir;
        KopirujPriklad(dir.path());
        TModel m(dir.path());
        TModelEditora& model = m.model;
        for (const char* meno : {"K", "Kl", "Klá", "Kláv"})
            QVERIFY(!model.PremenujZariadenie(0, QString::fromUtf8(meno)));
        QCOMPARE(model.Zasobnik().count(), 1);
        QCOMPARE(model.MenoZariadenia(0), QStringLiteral("Kláv"));
        model.UkonciPisanie();
        QVERIFY(!model.PremenujZariadenie(0, QStringLiteral("Klávesy")));
        QCOMPARE(model.Zasobnik().count(), 2);
        // Another device is another step; another edit between ends the run.
        QVERIFY(!model.PremenujZariadenie(1, QStringLiteral("Myška")));
        model.ZmenDruhZariadenia(1, 2);
        QVERIFY(!model.PremenujZariadenie(1, QStringLiteral("Myšička")));
        QCOMPARE(model.Zasobnik().count(), 5);
        model.Zasobnik().undo();
        QCOMPARE(model.MenoZariadenia(1), QStringLiteral("Myška"));

        // A description typed is one step too.
        model.UkonciPisanie();
        const int predPopisom = model.Zasobnik().index();
        for (const char* popis : {"t", "tm", "tmavá"})
            QVERIFY(!model.NastavPopisZariadenia(0, QString::fromUtf8(popis)));
        QCOMPARE(model.Zasobnik().index(), predPopisom + 1);

        // Typed back: the step goes away.
        model.UkonciPisanie();
        const int krokov = model.Zasobnik().index();
        QVERIFY(!model.PremenujZariadenie(2, QStringLiteral("Monitory")));
        QCOMPARE(model.Zasobnik().index(), krokov + 1);
        QVERIFY(!model.PremenujZariadenie(2, QStringLiteral("Monitor")));
        QCOMPARE(model.Zasobnik().index(), krokov);
    }

    // What the file cannot hold is refused with its reason, and nothing changes.
    void refusesWhatTheFileCannotHold_data()
    {
        QTest::addColumn<QString>("meno");
        QTest::addColumn<int>("druh");
        QTest::newRow("line break") << QStringLiteral("Myš\nklávesnica") << int(TDruhChyby::MenoSKoncomRiadku);
        QTest::newRow("carriage return") << QStringLiteral("Myš\r") << int(TDruhChyby::MenoSKoncomRiadku);
        QTest::newRow("Ctrl-Z") << QStringLiteral("Myš\x1A") << int(TDruhChyby::MenoSCtrlZ);
        QTest::newRow("too long") << QString(1000, u'm') << int(TDruhChyby::DlheMeno);
    }

    void refusesWhatTheFileCannotHold()
    {
        QFETCH(QString, meno);
        QFETCH(int, druh);
        QTemporaryDir dir;
        KopirujPriklad(dir.path());
        TModel m(dir.path());
        const TSubory pred = Odtlacok(m.model.Obsah());
        const auto premenovanie = m.model.PremenujZariadenie(0, meno);
        QVERIFY(premenovanie);
        QCOMPARE(int(premenovanie->Druh()), druh);
        const auto druhu = m.model.PremenujDruh(0, meno);
        QVERIFY(druhu);
        QCOMPARE(int(druhu->Druh()), druh);
        const auto pridanie = m.model.PridajZariadenie(0, meno);
        QVERIFY(std::holds_alternative<EChyba>(pridanie));
        QCOMPARE(m.model.Zasobnik().count(), 0);
        QVERIFY(Odtlacok(m.model.Obsah()) == pred);
    }

    void refusesMoreDevicesThanTheFileHolds()
    {
        QTemporaryDir dir;
        KopirujPriklad(dir.path());
        TModel m(dir.path());
        while (m.model.PocetZariadeni() < int(MaxPocetZaznamov))
            QVERIFY(std::holds_alternative<int>(m.model.PridajZariadenie(m.model.PocetZariadeni(), "x")));
        const auto navyse = m.model.PridajZariadenie(0, QStringLiteral("Tisíc prvé"));
        QVERIFY(std::holds_alternative<EChyba>(navyse));
        QCOMPARE(std::get<EChyba>(navyse).Druh(), TDruhChyby::PrilisVelaZaznamov);
        QVERIFY(std::holds_alternative<EChyba>(m.model.DuplikujZariadenie(0)));
    }

    // A file that is there and could not be read is never overwritten: it
    // cannot be edited, and a save leaves it alone.
    void fileThatCouldNotBeReadIsLeftAlone()
    {
        QTemporaryDir dir;
        KopirujPriklad(dir.path());
        QFile::remove(dir.filePath("hra1.txt"));
        QVERIFY(QDir(dir.path()).mkdir("hra1.txt"));
        TModel m(dir.path());
        QVERIFY(m.model.ChybaUpravy(ESubor::Druhy));
        QVERIFY(std::holds_alternative<EChyba>(m.model.PridajDruh(QStringLiteral("Nový"))));
        QVERIFY(!m.model.ChybaUpravy(ESubor::Obrazky));
        QVERIFY(!m.model.PremenujZariadenie(0, QStringLiteral("Klávesy")));
        QVERIFY(m.model.Uloz().Ulozene);
        QVERIFY(QFileInfo(dir.filePath("hra1.txt")).isDir());
    }

    // A missing file is made once something is put in it, not before.
    void missingFileIsMadeWhenSomethingIsAdded()
    {
        QTemporaryDir dir;
        KopirujPriklad(dir.path());
        QFile::remove(dir.filePath("hra1.txt"));
        TModel m(dir.path());
        QVERIFY(!m.model.ChybaUpravy(ESubor::Druhy));
        QVERIFY(!m.model.PremenujZariadenie(0, QStringLiteral("Klávesy")));
        QVERIFY(m.model.Uloz().Ulozene);
        QVERIFY(!QFile::exists(dir.filePath("hra1.txt")));
        QVERIFY(std::holds_alternative<int>(m.model.PridajDruh(QStringLiteral("Vstupné"))));
        QVERIFY(m.model.Uloz().Ulozene);
        QCOMPARE(SuboryPriecinka(dir.path()).at("hra1.txt"), QByteArray("1 Vstupné\n"));
    }

    // ---- Checked as she types -----------------------------------------------

    void findingsAreAtTheirPlace_data()
    {
        QTest::addColumn<int>("druhChyby");
        QTest::addColumn<int>("co");
        QTest::addColumn<int>("riadok");
        QTest::addColumn<int>("pole");
        // The kinds are checked against the devices only when hra1.txt has
        // no fault: its unreadable line is deleted first.
        QTest::addColumn<bool>("bezZlehoDruhu");
        const auto n = [](const char* meno, TDruhChyby druh, ECoho co, int riadok, EPole pole, bool bez = false) {
            QTest::newRow(meno) << int(druh) << int(co) << riadok << int(pole) << bez;
        };
        n("unreadable line of hra.txt", TDruhChyby::NieJeCislo, ECoho::SurovyRiadok, 0, EPole::Cele);
        n("a kind no kind has", TDruhChyby::DruhNieJe, ECoho::Zariadenie, 4, EPole::Druh, true);
        n("two blanks in a name", TDruhChyby::MenoDveMedzery, ECoho::Zariadenie, 5, EPole::Meno);
        n("a missing picture", TDruhChyby::ObrazokChyba, ECoho::Zariadenie, 6, EPole::Obrazok);
        n("unreadable line of hra1.txt", TDruhChyby::NieJeCislo, ECoho::SurovyRiadok, 0, EPole::Cele);
    }

    void findingsAreAtTheirPlace()
    {
        QFETCH(int, druhChyby);
        QFETCH(int, co);
        QFETCH(int, riadok);
        QFETCH(int, pole);
        QFETCH(bool, bezZlehoDruhu);
        QTemporaryDir dir;
        Zlozity(dir.path());
        TModel m(dir.path());
        if (bezZlehoDruhu)
            m.model.OdstranSurovyRiadok(ESubor::Druhy, 0);
        const TKontrolaEditora k = m.model.Skontroluj();
        bool najdeny = false;
        for (const TNalezEditora& n : k.Nalezy)
            if (int(n.Nalez.Chyba.Druh()) == druhChyby && int(n.Miesto.Co) == co && n.Miesto.Riadok == riadok &&
                int(n.Miesto.Pole) == pole) {
                najdeny = true;
                QVERIFY(!n.Popis.isEmpty());
                QVERIFY(n.Text.startsWith(n.Popis));
            }
        QVERIFY(najdeny);
    }

    // The check sees the unsaved content: a device added has no picture
    // until one is imported; a name typed too long shows as set smaller.
    void checkSeesUnsavedEdits()
    {
        QTemporaryDir dir;
        KopirujPriklad(dir.path());
        TModel m(dir.path());
        TModelEditora& model = m.model;
        QVERIFY(model.Skontroluj().Nalezy.empty());
        QVERIFY(!model.Skontroluj().PrecoNezacneHra1());

        const int riadok = std::get<int>(model.PridajZariadenie(model.PocetZariadeni(), QStringLiteral("Tablet")));
        auto k = model.Skontroluj();
        QCOMPARE(k.Pri(ECoho::Zariadenie, riadok).size(), std::size_t(1));
        QCOMPARE(k.Pri(ECoho::Zariadenie, riadok).front()->Nalez.Chyba.Druh(), TDruhChyby::ObrazokChyba);
        QCOMPARE(k.Pri(ECoho::Zariadenie, riadok).front()->Miesto.Pole, EPole::Obrazok);
        // A game that cannot start is named with why.
        QVERIFY(k.PrecoNezacneHra1());
        QVERIFY(!k.PrecoNezacneHra2());

        model.NastavObrazokZariadenia(riadok, Farba(Qt::yellow));
        QVERIFY(model.Skontroluj().Pri(ECoho::Zariadenie, riadok).empty());
        QVERIFY(model.Skontroluj().Vysledok.Hra1Zacne());

        QVERIFY(!model.PremenujZariadenie(0, QStringLiteral("Bezdrôtová klávesnica s podsvietením")));
        k = model.Skontroluj();
        const auto pri = k.Pri(ECoho::Zariadenie, 0);
        QCOMPARE(pri.size(), std::size_t(1));
        QVERIFY(pri.front()->Nalez.Chyba.Druh() == TDruhChyby::MenoSkratene ||
                pri.front()->Nalez.Chyba.Druh() == TDruhChyby::MenoZmensene);
        QCOMPARE(pri.front()->Miesto.Pole, EPole::Meno);

        // A description that gives the answer away, at the picture it describes.
        QVERIFY(!model.NastavPopisZariadenia(1, QStringLiteral("myš s kolieskom")));
        k = model.Skontroluj();
        const auto popis = k.Pri(ECoho::PopisObrazka, model.Zariadenie(1).Obrazok);
        QCOMPARE(popis.size(), std::size_t(1));
        QCOMPARE(popis.front()->Nalez.Chyba.Druh(), TDruhChyby::PopisMenujeOdpoved);
        QCOMPARE(popis.front()->Miesto.Pole, EPole::Popis);
        QCOMPARE(popis.front()->Miesto.Subor, ESubor::Popisy);

        // Too few devices: the whole file.
        while (model.PocetZariadeni() > 4)
            model.OdstranZariadenie(0);
        k = model.Skontroluj();
        QVERIFY(std::any_of(k.Nalezy.begin(), k.Nalezy.end(), [](const TNalezEditora& n) {
            return n.Nalez.Chyba.Druh() == TDruhChyby::MaloObrazkov && n.Miesto.Co == ECoho::Subor &&
                   n.Miesto.Subor == ESubor::Obrazky;
        }));
        QVERIFY(k.PrecoNezacneHra1());
    }

    // "Vyskúšať hru 1" on the devices chosen, or the first five.
    void gameOneOnTheDevicesChosen()
    {
        QTemporaryDir dir;
        KopirujPriklad(dir.path());
        TModel m(dir.path());
        const TObsah prvych = m.model.NaSkuskuHry1({});
        QCOMPARE(prvych.Hra1.Zariadenia.Zaznamy.size(), PocetObrazkov);
        QCOMPARE(prvych.Hra1.Zariadenia.Zaznamy[0].Nazov, std::string(" Klávesnica"));
        const TObsah vybrane = m.model.NaSkuskuHry1({11, 10, 9, 8, 7});
        QCOMPARE(vybrane.Hra1.Zariadenia.Zaznamy[0].Nazov, std::string(" Herný ovládač"));
        QVERIFY(vybrane.Hra1.Chyby().empty());
        QCOMPARE(vybrane.Hra1.Obrazky.size(), std::size_t(5));
    }

    // ---- Pictures numbered by the editor --------------------------------------

    // A new picture gets a number no file and no record uses, so the save
    // never writes over a picture the old hra.txt names; the one no record
    // names any more goes, once hra.txt no longer names it.
    void newPictureGetsAFreshNumber()
    {
        QTemporaryDir dir;
        KopirujPriklad(dir.path());
        QVERIFY(Farba(Qt::gray).save(dir.filePath("40.jpg"), "JPEG"));  // a photo the teacher keeps there
        TModel m(dir.path());
        m.model.NastavObrazokZariadenia(2, Farba(Qt::magenta));
        const std::int32_t cislo = m.model.Zariadenie(2).Obrazok;
        QCOMPARE(cislo, 41);
        const TVysledokUlozenia u = m.model.Uloz();
        QVERIFY(u.Ulozene);
        // The description of picture 3 went to 41 with it.
        QCOMPARE(u.Zapisane, (QStringList{"41.png", "hra.txt", "popisy.txt"}));
        QCOMPARE(u.Odstranene, QStringList{"3.png"});
        QVERIFY(!QFile::exists(dir.filePath("3.png")));
        QVERIFY(QFile::exists(dir.filePath("40.jpg")));
        QCOMPARE(QImage(dir.filePath("41.png")).size(), QSize(128, 128));
        QVERIFY(Hraje(dir.path()));
        // Undone after the save: the device names its old picture again,
        // which the next save writes back, and the new one goes.
        m.model.Zasobnik().undo();
        const TVysledokUlozenia spat = m.model.Uloz();
        QVERIFY(spat.Ulozene);
        QCOMPARE(spat.Zapisane, (QStringList{"3.png", "hra.txt", "popisy.txt"}));
        QCOMPARE(spat.Odstranene, QStringList{"41.png"});
        QVERIFY(Hraje(dir.path()));
        // A number once given is never given again.
        m.model.NastavObrazokZariadenia(2, Farba(Qt::cyan));
        QCOMPARE(m.model.Zariadenie(2).Obrazok, 42);
    }

    // ---- Save -------------------------------------------------------------

    // Only the files whose bytes change are written; the others keep their
    // bytes and their times.
    void saveWritesOnlyTheFilesThatChanged()
    {
        QTemporaryDir dir;
        KopirujPriklad(dir.path());
        const QDateTime dávno = QDateTime::currentDateTime().addDays(-10);
        for (const QString& meno : QDir(dir.path()).entryList(QDir::Files)) {
            QFile f(dir.filePath(meno));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(dávno, QFileDevice::FileModificationTime));
        }
        const TSubory pred = SuboryPriecinka(dir.path());
        TModel m(dir.path());
        QVERIFY(std::holds_alternative<int>(m.model.PridajDruh(QStringLiteral("Úložné zariadenie"))));
        m.model.ZmenDruhZariadenia(0, 4);
        const TVysledokUlozenia u = m.model.Uloz();
        QVERIFY(u.Ulozene);
        QCOMPARE(u.Zapisane, (QStringList{"hra1.txt", "hra.txt"}));
        const TSubory po = SuboryPriecinka(dir.path());
        QCOMPARE(Mena(po), Mena(pred));
        for (const auto& [meno, bajty] : po) {
            const bool zmeneny = meno == "hra.txt" || meno == "hra1.txt";
            QCOMPARE(bajty != pred.at(meno), zmeneny);
            QCOMPARE(QFileInfo(dir.filePath(meno)).lastModified() != dávno, zmeneny);
        }
        QVERIFY(po.at("hra.txt").startsWith("1 4 Klávesnica\n"));
        // Added after the last kind, the file ending as it did (without a line end).
        QVERIFY(po.at("hra1.txt").endsWith("3 Vstupno-výstupné\n4 Úložné zariadenie"));
        QVERIFY(!m.model.Zmeneny());
        // Nothing of the save is left behind, inside the folder or beside.
        QVERIFY(!QDir(PriecinokEditora() + "/zalohy/" + KlucPriecinka(dir.path())).exists());
        QVERIFY(!NajdiObnovu(dir.path()));
        // And it is what edusoft plays now, at the head of the recent folders.
        QCOMPARE(NastavenyObsah(), QDir(dir.path()).canonicalPath());
        QCOMPARE(NedavnePriecinky().value(0), QDir(dir.path()).canonicalPath());
    }

    // A save that stops at any of its steps, by a failed write or by the
    // editor killed there, leaves a folder that plays; the next open (or the
    // failed save itself) makes it exactly the old content or the new.
    void saveStoppedAtAnyStep_data()
    {
        QTest::addColumn<int>("krok");
        QTest::addColumn<bool>("pad");  // killed there (else the write fails)
        QTemporaryDir dir;
        const int krokov = KrokyUlozenia(dir.path(), {});
        QVERIFY(krokov >= 10);
        for (int k = 0; k < krokov; ++k) {
            QTest::addRow("write %d fails", k) << k << false;
            QTest::addRow("killed before write %d", k) << k << true;
        }
    }

    void saveStoppedAtAnyStep()
    {
        QFETCH(int, krok);
        QFETCH(bool, pad);
        QTemporaryDir staryDir;
        QTemporaryDir novyDir;
        KrokyUlozenia(novyDir.path(), {});
        const TSubory novy = SuboryPriecinka(novyDir.path());
        KopirujPriklad(staryDir.path());
        const TSubory stary = SuboryPriecinka(staryDir.path());

        QTemporaryDir dir;
        struct TPad {};
        bool zastavene = false;
        int k = 0;
        const auto sledovanie = [&](EKrokUlozenia, const QString&) {
            if (k++ != krok)
                return true;
            zastavene = true;
            if (pad)
                throw TPad();
            return false;
        };
        bool padlo = false;
        try {
            KrokyUlozenia(dir.path(), sledovanie);
        } catch (const TPad&) {
            padlo = true;
        }
        QVERIFY(zastavene);
        QCOMPARE(padlo, pad);
        QString preco;
        QVERIFY2(Hraje(dir.path(), &preco), qPrintable(preco));
        // The next open puts right what a killed save left.
        TModelEditora dalsi;
        const TVysledokOtvorenia o = dalsi.Otvor(dir.path());
        QVERIFY(o.Otvorene);
        QVERIFY(!o.ChybaPrerusenia);
        dalsi.Zatvor();
        const TSubory teraz = SuboryPriecinka(dir.path());
        QVERIFY2(teraz == stary || teraz == novy, qPrintable(Mena(teraz)));
        QVERIFY(!QDir(PriecinokEditora() + "/zalohy/" + KlucPriecinka(dir.path())).exists());
    }

    // The editor killed in the middle of one of the save's writes leaves that
    // write's temporary file beside its target (QSaveFile's name plus "." and
    // six letters): the next open removes it with the rest of the save, and
    // only it; the teacher's own files of that look that were there before
    // the save stay.
    void killedInAWriteLeavesNoTemporaryFile_data()
    {
        QTest::addColumn<int>("krok");
        QTest::addColumn<QString>("meno");
        QTest::addColumn<bool>("vZalohe");  // the write goes to the backup
        QTemporaryDir dir;
        int k = 0;
        KrokyUlozenia(dir.path(), [&](EKrokUlozenia krok, const QString& meno) {
            const int tento = k++;
            const char* nazov = nullptr;
            bool vZalohe = true;
            switch (krok) {
            case EKrokUlozenia::Zaloha:
                nazov = "backup copy";
                break;
            case EKrokUlozenia::Dennik:
            case EKrokUlozenia::Hotovo:
                nazov = "journal";
                break;
            case EKrokUlozenia::NovyObrazok:
            case EKrokUlozenia::Subor:
                nazov = "folder";
                vZalohe = false;
                break;
            case EKrokUlozenia::Odstranenie:
            case EKrokUlozenia::KoniecZalohy:
                return true;  // no file written
            }
            const QString cielove = krok == EKrokUlozenia::Dennik || krok == EKrokUlozenia::Hotovo
                                        ? QStringLiteral("zaloha.txt")
                                        : meno;
            QTest::addRow("%s %s, write %d", nazov, qPrintable(cielove), tento) << tento << cielove << vZalohe;
            return true;
        });
        QVERIFY(k >= 10);
    }

    void killedInAWriteLeavesNoTemporaryFile()
    {
        QFETCH(int, krok);
        QFETCH(QString, meno);
        QFETCH(bool, vZalohe);
        // The teacher's files that look like a write's temporary file.
        const TSubory ucitelove = {{QStringLiteral("hra.txt.kopia1"), "moja kópia\n"},
                                   {QStringLiteral("logo.png.Starsi"), "staršie logo"},
                                   {QStringLiteral("hra1.txt.zaloha2"), "sedem znakov"}};
        const auto pridajUcitelove = [&](const QString& priecinok) {
            for (const auto& [nazov, bajty] : ucitelove) {
                QFile f(QDir(priecinok).filePath(nazov));
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(bajty);
            }
        };
        QTemporaryDir staryDir;
        QTemporaryDir novyDir;
        KrokyUlozenia(novyDir.path(), {}, pridajUcitelove);
        const TSubory novy = SuboryPriecinka(novyDir.path());
        KopirujPriklad(staryDir.path());
        pridajUcitelove(staryDir.path());
        const TSubory stary = SuboryPriecinka(staryDir.path());
        for (const auto& [nazov, bajty] : ucitelove)
            QCOMPARE(novy.at(nazov), bajty);

        QTemporaryDir dir;
        const QString zaloha = PriecinokEditora() + "/zalohy/" + KlucPriecinka(dir.path());
        const QString docasny = QDir(vZalohe ? zaloha : dir.path()).filePath(meno + QStringLiteral(".phUJIg"));
        struct TPad {};
        int k = 0;
        const auto sledovanie = [&](EKrokUlozenia, const QString&) {
            if (k++ != krok)
                return true;
            // QSaveFile has begun the file and the editor dies before its rename.
            QFile f(docasny);
            if (!f.open(QIODevice::WriteOnly))
                return true;
            f.write("napoly zapísané");
            f.close();
            throw TPad();
        };
        bool padlo = false;
        try {
            KrokyUlozenia(dir.path(), sledovanie, pridajUcitelove);
        } catch (const TPad&) {
            padlo = true;
        }
        QVERIFY(padlo);
        QVERIFY(QFileInfo::exists(docasny));

        TModelEditora dalsi;
        const TVysledokOtvorenia o = dalsi.Otvor(dir.path());
        QVERIFY(o.Otvorene);
        QVERIFY(!o.ChybaPrerusenia);
        dalsi.Zatvor();
        QVERIFY(!QFileInfo::exists(docasny));
        const TSubory teraz = SuboryPriecinka(dir.path());
        QVERIFY2(teraz == stary || teraz == novy, qPrintable(Mena(teraz)));
        QVERIFY(!QDir(zaloha).exists());
    }

    // A folder that cannot be written: a clear reason, "Uložiť ako…" offered,
    // the edits kept unsaved and their recovery kept, the folder as it was;
    // saved elsewhere, editing goes on there.
    void readOnlyFolderKeepsEveryEdit()
    {
        QTemporaryDir dir;
        KopirujPriklad(dir.path() + "/obsah");
        const QString priecinok = dir.path() + "/obsah";
        TModel m(priecinok);
        QVERIFY(!m.model.PremenujZariadenie(0, QStringLiteral("Klávesy")));
        m.model.NastavObrazokZariadenia(1, Farba(Qt::darkGreen));
        const TSubory pred = SuboryPriecinka(priecinok);
        const TSubory upravy = Odtlacok(m.model.Obsah());
        TLenNaCitanie lenNaCitanie(priecinok);
        VYZADUJ_LEN_NA_CITANIE(lenNaCitanie);

        const TVysledokUlozenia u = m.model.Uloz();
        QVERIFY(!u.Ulozene);
        QVERIFY(u.Chyba);
        QCOMPARE(u.Chyba->Druh, EChybaEditora::PriecinokLenNaCitanie);
        QVERIFY(u.Chyba->PomozeInyPriecinok());
        QVERIFY(u.Chyba->Text().contains(QDir::toNativeSeparators(m.model.Priecinok())));
        QVERIFY(m.model.Zmeneny());
        QVERIFY(Odtlacok(m.model.Obsah()) == upravy);
        QVERIFY(NajdiObnovu(priecinok));
        lenNaCitanie.Uvolni();
        QVERIFY(SuboryPriecinka(priecinok) == pred);

        const QString inde = dir.path() + "/kopia";
        const TVysledokUlozenia ako = m.model.UlozAko(inde);
        QVERIFY2(ako.Ulozene, ako.Chyba ? qPrintable(ako.Chyba->Text()) : "");
        QCOMPARE(m.model.Priecinok(), QDir(inde).canonicalPath());
        QVERIFY(!m.model.Zmeneny());
        QVERIFY(!NajdiObnovu(priecinok));
        QVERIFY(SuboryPriecinka(priecinok) == pred);
        TModelEditora kontrola;
        kontrola.blockSignals(true);
        m.model.Zatvor();
        QVERIFY(kontrola.Otvor(inde).Otvorene);
        QVERIFY(Odtlacok(kontrola.Obsah()) == upravy);
        QVERIFY(Hraje(inde));
    }

    // The folder gone while editing (a USB stick pulled out), and a full
    // disk: each told as it is, the edits kept.
    void vanishedFolderAndFullDisk()
    {
        QTemporaryDir dir;
        const QString priecinok = dir.path() + "/kluc";
        KopirujPriklad(priecinok);
        TModel m(priecinok);
        QVERIFY(!m.model.PremenujZariadenie(0, QStringLiteral("Klávesy")));
        QVERIFY(QDir().rename(priecinok, dir.path() + "/inde"));
        TVysledokUlozenia u = m.model.Uloz();
        QVERIFY(!u.Ulozene);
        QCOMPARE(u.Chyba->Druh, EChybaEditora::PriecinokZmizol);
        QVERIFY(m.model.Zmeneny());
        QVERIFY(QDir().rename(dir.path() + "/inde", priecinok));

        m.model.NastavSledovanieUlozenia([](EKrokUlozenia krok, const QString&) { return krok != EKrokUlozenia::Subor; });
        const TSubory pred = SuboryPriecinka(priecinok);
        u = m.model.Uloz();
        QVERIFY(!u.Ulozene);
        QCOMPARE(u.Chyba->Druh, EChybaEditora::DiskPlny);
        QVERIFY(u.Chyba->PomozeInyPriecinok());
        QVERIFY(SuboryPriecinka(priecinok) == pred);
        QVERIFY(m.model.Zmeneny());
        m.model.NastavSledovanieUlozenia({});
        QVERIFY(m.model.Uloz().Ulozene);
        QVERIFY(!m.model.Zmeneny());
    }

    // The example content installed with the program is never written:
    // a save is refused and "Uložiť ako…" offered; no new content goes there.
    void installedContentIsNeverWritten()
    {
        QTemporaryDir dir;
        const QString instalovany = dir.path() + "/share/edusoft/data";
        KopirujPriklad(instalovany);
        const TSubory pred = SuboryPriecinka(instalovany);
        TModelEditora::NastavInstalovanyObsah(instalovany);
        {
            TModel m(instalovany);
            QVERIFY(m.model.JeInstalovany());
            QVERIFY(!m.model.PremenujZariadenie(0, QStringLiteral("Klávesy")));
            const TVysledokUlozenia u = m.model.Uloz();
            QVERIFY(!u.Ulozene);
            QCOMPARE(u.Chyba->Druh, EChybaEditora::InstalovanyObsah);
            QVERIFY(u.Chyba->PomozeInyPriecinok());
            QCOMPARE(m.model.UlozAko(instalovany).Chyba->Druh, EChybaEditora::InstalovanyObsah);
            QVERIFY(m.model.UlozAko(dir.path() + "/moj").Ulozene);
            QVERIFY(!m.model.JeInstalovany());
        }
        TModelEditora novy;
        QCOMPARE(novy.VytvorObsah(instalovany, EZaciatok::Prazdny).Chyba->Druh, EChybaEditora::InstalovanyObsah);
        TModelEditora::NastavInstalovanyObsah(QString());
        QVERIFY(SuboryPriecinka(instalovany) == pred);
        QVERIFY(!NajdiObnovu(instalovany));
    }

    // "Nový obsah": a copy of the example, or empty, into a new folder.
    void newContent()
    {
        QTemporaryDir dir;
        TModelEditora model;
        const TVysledokOtvorenia kopia = model.VytvorObsah(dir.path() + "/kopia", EZaciatok::KopiaPrikladu);
        QVERIFY(kopia.Otvorene);
        TSubory priklad;
        {
            QTemporaryDir p;
            KopirujPriklad(p.path());
            priklad = SuboryPriecinka(p.path());
        }
        QVERIFY(SuboryPriecinka(dir.path() + "/kopia") == priklad);
        const TVysledokOtvorenia prazdny = model.VytvorObsah(dir.path() + "/prazdny", EZaciatok::Prazdny);
        QVERIFY(prazdny.Otvorene);
        QCOMPARE(model.PocetZariadeni(), 0);
        QCOMPARE(model.Obrazok(EObrazok::Logo).Bajty, priklad.at("logo.png"));
        QCOMPARE(Mena(SuboryPriecinka(dir.path() + "/prazdny")),
                 QStringLiteral("hra.txt hra1.txt hra2.txt hra3.txt logo.png ok.png pc.png zle.png"));
        // Not over a content.
        QCOMPARE(model.VytvorObsah(dir.path() + "/kopia", EZaciatok::Prazdny).Chyba->Druh,
                 EChybaEditora::CielNieJePrazdny);
        QVERIFY(model.Priecinok().endsWith("prazdny"));
    }

    // A shared content: files in memory become a new folder through the
    // safe save byte for byte; an open folder's files are shared with the
    // files not changed as the folder holds them.
    void contentAsFilesInMemory()
    {
        QTemporaryDir dir;
        const QString zdroj = dir.path() + "/zdroj";
        KopirujPriklad(zdroj);
        QFile hra3(zdroj + "/hra3.txt");
        QVERIFY(hra3.open(QIODevice::Append));
        hra3.write("\n\n");  // blank lines a writer would not keep
        hra3.close();
        QVERIFY(Farba(Qt::darkGray, {440, 500}).save(zdroj + "/pc-foto.png", "PNG"));
        const TSubory povodne = SuboryPriecinka(zdroj);
        TSuboryObsahu subory;
        for (const auto& [meno, bajty] : povodne)
            subory[meno.toStdString()] = bajty;

        QVERIFY(Odtlacok(NacitajNaUpravu(subory)) == Odtlacok(NacitajNaUpravu(zdroj)));

        subory["../mimo.png"] = "x";
        TModelEditora model;
        const TVysledokOtvorenia o = model.VytvorObsah(dir.path() + "/novy", subory);
        QVERIFY2(o.Otvorene, o.Chyba ? qPrintable(o.Chyba->Text()) : "");
        QVERIFY(SuboryPriecinka(dir.path() + "/novy") == povodne);
        QVERIFY(!QFile::exists(dir.path() + "/mimo.png"));
        QCOMPARE(model.Obrazok(EObrazok::PcFoto).Obrazok.size(), QSize(440, 500));

        const auto naZdielanie = [&model] {
            TSubory s;
            for (const auto& [meno, bajty] : model.SuboryNaZdielanie())
                s[QString::fromStdString(meno)] = bajty;
            return s;
        };
        QVERIFY(naZdielanie() == povodne);
        QVERIFY(!model.PremenujZariadenie(0, QStringLiteral("Klávesy")));
        const TSubory zmenene = naZdielanie();
        QVERIFY(zmenene.at("hra.txt").startsWith("1 1 Klávesy\n"));
        QCOMPARE(zmenene.at("hra3.txt"), povodne.at("hra3.txt"));
        QCOMPARE(Mena(zmenene), Mena(povodne));
        // Not over a content.
        QCOMPARE(model.VytvorObsah(zdroj, subory).Chyba->Druh, EChybaEditora::CielNieJePrazdny);
    }

    // ---- One editor to a folder ---------------------------------------------

    void secondEditorIsToldTheFolderIsOpen()
    {
        QTemporaryDir dir;
        KopirujPriklad(dir.path());
        const TSubory pred = SuboryPriecinka(dir.path());
        TModelEditora prvy;
        QVERIFY(prvy.Otvor(dir.path()).Otvorene);
        TModelEditora druhy;
        const TVysledokOtvorenia o = druhy.Otvor(dir.path());
        QVERIFY(!o.Otvorene);
        QCOMPARE(o.Chyba->Druh, EChybaEditora::OtvorenyInde);
        QVERIFY(o.Chyba->Text().contains(QString::number(QCoreApplication::applicationPid())));
        // Nothing of the lock in the content, which a teacher copies and shares.
        QVERIFY(SuboryPriecinka(dir.path()) == pred);
        prvy.Zatvor();
        QVERIFY(druhy.Otvor(dir.path()).Otvorene);
    }

    // A folder that cannot be written is still locked and opened.
    void readOnlyFolderOpens()
    {
        QTemporaryDir dir;
        KopirujPriklad(dir.path() + "/obsah");
        TLenNaCitanie lenNaCitanie(dir.path() + "/obsah");
        VYZADUJ_LEN_NA_CITANIE(lenNaCitanie);
        TModelEditora prvy;
        QVERIFY(prvy.Otvor(dir.path() + "/obsah").Otvorene);
        TModelEditora druhy;
        QCOMPARE(druhy.Otvor(dir.path() + "/obsah").Chyba->Druh, EChybaEditora::OtvorenyInde);
    }

    // ---- Recovery -----------------------------------------------------------

    // Unsaved work written outside the folder, read back as it was: pieces
    // kept as written, game 2's groups, new pictures by their bytes, the
    // folder's pictures by name.
    void recoveryKeepsEverything()
    {
        QTemporaryDir dir;
        Zlozity(dir.path());
        TModel m(dir.path());
        QVERIFY(!m.model.PremenujZariadenie(0, QStringLiteral("Klávesy")));
        m.model.NastavObrazokZariadenia(1, Farba(Qt::darkBlue));
        m.model.NastavObrazok(EObrazok::Zle, Farba(Qt::black, {36, 36}));
        QVERIFY(m.model.ZapisObnovu());
        QVERIFY(!SuborObnovy(dir.path()).startsWith(dir.path()));
        const auto obnova = NacitajObnovu(m.model.Priecinok());
        QVERIFY(obnova);
        QVERIFY(Odtlacok(obnova->Obsah) == Odtlacok(m.model.Obsah()));
        QCOMPARE(obnova->Obsah.DalsieCisloObrazka, m.model.Obsah().DalsieCisloObrazka);
        QCOMPARE(obnova->Obsah.Zariadenia.Polozky[2].Surovy.Chyba->Druh(), TDruhChyby::NieJeCislo);
        QVERIFY(obnova->Obsah.Obrazky.at(m.model.Zariadenie(1).Obrazok).Obrazok.pixelColor(3, 3) ==
                QColor(Qt::darkBlue));
        // Saved, and it goes.
        QVERIFY(m.model.Uloz().Ulozene);
        QVERIFY(!NajdiObnovu(m.model.Priecinok()));
    }

    // Work that the folder already holds (the editor killed right after its
    // save, before it removed the recovery) is not offered.
    void recoveryOfWhatIsSavedIsNotOffered()
    {
        QTemporaryDir dir;
        KopirujPriklad(dir.path());
        const QString odlozena = dir.path() + ".obnova";
        {
            TModel m(dir.path());
            QVERIFY(!m.model.PremenujZariadenie(0, QStringLiteral("Klávesy")));
            QVERIFY(m.model.ZapisObnovu());
            QVERIFY(QFile::copy(SuborObnovy(dir.path()), odlozena));
            QVERIFY(m.model.Uloz().Ulozene);
        }
        QVERIFY(QFile::rename(odlozena, SuborObnovy(dir.path())));
        TModel znova(dir.path());
        QVERIFY(!NajdiObnovu(dir.path()));
        QCOMPARE(znova.model.MenoZariadenia(0), QStringLiteral("Klávesy"));
    }

    // A damaged recovery is told, not trusted.
    void damagedRecoveryIsRefused()
    {
        QTemporaryDir dir;
        KopirujPriklad(dir.path());
        TModel m(dir.path());
        QVERIFY(!m.model.PremenujZariadenie(0, QStringLiteral("Klávesy")));
        QVERIFY(m.model.ZapisObnovu());
        QFile f(SuborObnovy(m.model.Priecinok()));
        QVERIFY(f.open(QIODevice::ReadWrite));
        f.resize(f.size() / 2);
        f.close();
        std::optional<TChybaEditora> chyba;
        QVERIFY(!NacitajObnovu(m.model.Priecinok(), &chyba));
        QCOMPARE(chyba->Druh, EChybaEditora::ObnovaNecitatelna);
    }

    // ---- Settings -----------------------------------------------------------

    void recentFolders()
    {
        QTemporaryDir dir;
        QStringList priecinky;
        for (int i = 0; i < PocetNedavnych + 2; ++i) {
            priecinky << QDir(dir.path()).filePath(QString::number(i));
            QVERIFY(QDir().mkpath(priecinky.back()));
            PridajNedavny(priecinky.back());
        }
        QCOMPARE(NedavnePriecinky().size(), PocetNedavnych);
        QCOMPARE(NedavnePriecinky().front(), priecinky.back());
        PridajNedavny(priecinky[4]);
        QCOMPARE(NedavnePriecinky().front(), priecinky[4]);
        QCOMPARE(NedavnePriecinky().count(priecinky[4]), 1);
        QVERIFY(QDir(priecinky[4]).removeRecursively());
        QVERIFY(!NedavnePriecinky().contains(priecinky[4]));
        OdstranNedavny(priecinky.back());
        QVERIFY(!NedavnePriecinky().contains(priecinky.back()));
    }

private:
    // Opens a copy of the example in `priecinok` (and what `priprav` adds to
    // it) and makes a save with every kind of step: a new picture, the title
    // picture, both files of game 1 and a picture no longer named. The number
    // of steps it took.
    static int KrokyUlozenia(const QString& priecinok, const TSledovanieUlozenia& sledovanie,
                             const std::function<void(const QString&)>& priprav = {})
    {
        KopirujPriklad(priecinok);
        if (priprav)
            priprav(priecinok);
        int krokov = 0;
        TModelEditora model;
        model.blockSignals(true);
        model.Otvor(priecinok);
        model.NastavObrazokZariadenia(0, Farba(Qt::darkRed));
        model.NastavObrazok(EObrazok::Logo, Farba(Qt::darkYellow, {800, 500}));
        model.PridajDruh(QStringLiteral("Úložné zariadenie"));
        model.ZmenDruhZariadenia(1, 4);
        model.NastavSledovanieUlozenia([&](EKrokUlozenia krok, const QString& meno) {
            ++krokov;
            return !sledovanie || sledovanie(krok, meno);
        });
        model.Uloz();
        return krokov;
    }
};

// The rules measure names in the cards' font: a GUI application.
QTEST_MAIN(TstModelEditora)
#include "tst_model_editora.moc"
