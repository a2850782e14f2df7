// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Game 2 in the editor's model: the computer's photo and its numbered
// markers (placed, moved, undone, drawn into pc.png where they were put,
// saved beside the clean photo and read by the game), a connector's name,
// and the devices under each connector written into hra3.txt.

#include "obsah_editora.h"

#include "model_editora.h"
#include "nastavenia_editora.h"
#include "obnova.h"
#include "obsah_hry.h"
#include "znacky_konektorov.h"
#include "znacky_pc.h"

#include <QImage>
#include <QStandardPaths>
#include <QTest>

namespace {

QByteArray Bajty(const std::string& s)
{
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// A grey photo of pc.png's size: any marker drawn shows against it.
QImage SivaFotka()
{
    QImage foto(RozmerObrazka(EObrazok::Pc), QImage::Format_RGB32);
    foto.fill(QColor(128, 128, 128));
    return foto;
}

// The connector's dot is orange: red well above green and blue.
bool Oranzovy(const QImage& obrazok, QPointF kde)
{
    const QColor c = obrazok.pixelColor(kde.toPoint());
    return c.red() > 150 && c.red() > c.green() + 80 && c.red() > c.blue() + 80;
}

bool Sivy(const QImage& obrazok, QPointF kde)
{
    return obrazok.pixelColor(kde.toPoint()) == QColor(128, 128, 128);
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

void Zapis(const QString& priecinok, const char* meno, const QByteArray& bajty)
{
    QFile f(QDir(priecinok).filePath(QString::fromUtf8(meno)));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bajty);
}

}  // namespace

enum class EUpravaSkupiny { Pridaj, Odstran, Presun, Premenuj };
Q_DECLARE_METATYPE(EUpravaSkupiny)

class TstModelHry2 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir(PriecinokEditora()).removeRecursively();
    }

    // ---- The photo and its markers ----------------------------------------

    void markerIsDrawnWhereItIsPlaced_data()
    {
        QTest::addColumn<QPointF>("klik");
        QTest::addColumn<QPointF>("miesto");
        QTest::newRow("inside") << QPointF(300, 200) << QPointF(300, 200);
        QTest::newRow("near the left edge: its number to the right") << QPointF(12, 250) << QPointF(12, 250);
        QTest::newRow("near the bottom") << QPointF(200, 495) << QPointF(200, 495);
        QTest::newRow("past the edges: kept on the photo") << QPointF(900, -40) << QPointF(439, 0);
    }

    // Placing, moving and undoing: pc.png shows the marker exactly where it
    // is at each step, and the clean photo stays clean.
    void markerIsDrawnWhereItIsPlaced()
    {
        QFETCH(QPointF, klik);
        QFETCH(QPointF, miesto);
        QTemporaryDir dir;
        KopirujPriklad(dir.path());
        TModel m(dir.path());
        TModelEditora& model = m.model;
        model.NastavFotkuPc(SivaFotka());
        QCOMPARE(model.Obrazok(EObrazok::Pc).Bajty, model.Obrazok(EObrazok::PcFoto).Bajty);
        const int krokov = model.Zasobnik().count();

        QVERIFY(model.PolozZnacku(3, klik));
        QCOMPARE(model.Zasobnik().count(), krokov + 1);
        QCOMPARE(model.ZnackyPc()[2], std::optional(miesto));
        QVERIFY(Oranzovy(model.Obrazok(EObrazok::Pc).Obrazok, miesto));
        QVERIFY(Sivy(model.Obrazok(EObrazok::PcFoto).Obrazok, miesto));

        const QPointF inde(220, 120);
        QVERIFY(model.PolozZnacku(3, inde));
        QCOMPARE(model.Zasobnik().count(), krokov + 2);
        QVERIFY(Oranzovy(model.Obrazok(EObrazok::Pc).Obrazok, inde));
        QVERIFY(Sivy(model.Obrazok(EObrazok::Pc).Obrazok, miesto));

        model.Zasobnik().undo();
        QCOMPARE(model.ZnackyPc()[2], std::optional(miesto));
        QVERIFY(Oranzovy(model.Obrazok(EObrazok::Pc).Obrazok, miesto));
        QVERIFY(Sivy(model.Obrazok(EObrazok::Pc).Obrazok, inde));
        model.Zasobnik().undo();
        QVERIFY(!model.ZnackyPc()[2]);
        QCOMPARE(model.Obrazok(EObrazok::Pc).Bajty, model.Obrazok(EObrazok::PcFoto).Bajty);
        model.Zasobnik().redo();
        model.Zasobnik().redo();
        QCOMPARE(model.ZnackyPc()[2], std::optional(inde));
        QVERIFY(Oranzovy(model.Obrazok(EObrazok::Pc).Obrazok, inde));
    }

    // Six markers are six steps, each number drawn at its own connector.
    void sixMarkersEachAtItsConnector()
    {
        QTemporaryDir dir;
        KopirujPriklad(dir.path());
        TModel m(dir.path());
        m.model.NastavFotkuPc(SivaFotka());
        std::vector<QPointF> miesta;
        for (int i = 0; i < 6; ++i)
            miesta.emplace_back(330 - 20 * i, 60 + 75 * i);
        for (int i = 0; i < 6; ++i)
            QVERIFY(m.model.PolozZnacku(i + 1, miesta[static_cast<std::size_t>(i)]));
        const QImage pc = m.model.Obrazok(EObrazok::Pc).Obrazok;
        for (const QPointF& kde : miesta)
            QVERIFY(Oranzovy(pc, kde));
        // The numbers' discs are beside their connectors, not on them.
        QVERIFY(!Sivy(pc, MiestoCisla(miesta[0], RozmerObrazka(EObrazok::Pc))));
        m.model.Zasobnik().undo();
        QVERIFY(Sivy(m.model.Obrazok(EObrazok::Pc).Obrazok, miesta[5]));
        QVERIFY(Oranzovy(m.model.Obrazok(EObrazok::Pc).Obrazok, miesta[4]));
    }

    void neighboursDiscsDoNotCoverEachOther_data()
    {
        QTest::addColumn<QPointF>("prvy");
        QTest::addColumn<QPointF>("druhy");
        QTest::newRow("side by side") << QPointF(250, 402) << QPointF(290, 402);
        QTest::newRow("one on the other") << QPointF(300, 300) << QPointF(300, 300);
        QTest::newRow("at the top edge") << QPointF(200, 2) << QPointF(230, 4);
        QTest::newRow("at the bottom edge") << QPointF(200, 498) << QPointF(235, 497);
    }

    // Two connectors close together: each number's disc stays readable,
    // wholly on the picture, and the first keeps its usual place.
    void neighboursDiscsDoNotCoverEachOther()
    {
        QFETCH(QPointF, prvy);
        QFETCH(QPointF, druhy);
        const QSize rozmer = RozmerObrazka(EObrazok::Pc);
        TZnackyPc znacky{};
        znacky[2] = prvy;
        znacky[4] = druhy;
        const TZnackyPc cisla = MiestaCisiel(znacky, rozmer);
        QVERIFY(cisla[2] && cisla[4] && !cisla[0]);
        QCOMPARE(*cisla[2], MiestoCisla(prvy, rozmer));
        QVERIFY(QLineF(*cisla[2], *cisla[4]).length() >= 2 * PolomerZnacky + 4);
        // Nor does the second disc lie on the first one's line.
        const QLineF ciara(*cisla[2], prvy);
        for (qreal t = 0; t <= 1; t += 0.05)
            QVERIFY(QLineF(ciara.pointAt(t), *cisla[4]).length() > PolomerZnacky);
        for (const QPointF& c : {*cisla[2], *cisla[4]})
            QVERIFY(QRectF(QPointF(), QSizeF(rozmer)).adjusted(PolomerZnacky, PolomerZnacky, -PolomerZnacky,
                                                                -PolomerZnacky).contains(c));
    }

    // A marker moved by keys, press after press, is one step; the next run
    // of keys (after another edit) is another.
    void markerMovedByKeysIsOneStep()
    {
        QTemporaryDir dir;
        KopirujPriklad(dir.path());
        TModel m(dir.path());
        TModelEditora& model = m.model;
        model.NastavFotkuPc(SivaFotka());
        QVERIFY(model.PolozZnacku(1, QPointF(200, 200)));
        const int krokov = model.Zasobnik().count();
        for (int i = 1; i <= 5; ++i)
            QVERIFY(model.PolozZnacku(1, QPointF(200 + i, 200), true));
        QCOMPARE(model.Zasobnik().count(), krokov + 1);
        model.UkonciPisanie();
        QVERIFY(model.PolozZnacku(1, QPointF(205, 201), true));
        QCOMPARE(model.Zasobnik().count(), krokov + 2);
        model.Zasobnik().undo();
        model.Zasobnik().undo();
        QCOMPARE(model.ZnackyPc()[0], std::optional(QPointF(200, 200)));
    }

    // Without a clean photo there is nothing to place markers on: a ready
    // picture is taken as it is, and any photo and markers go with it.
    void readyPictureHasNoMarkers()
    {
        QTemporaryDir dir;
        KopirujPriklad(dir.path());
        TModel m(dir.path());
        TModelEditora& model = m.model;
        QVERIFY(model.Obrazok(EObrazok::PcFoto).Bajty.isEmpty());
        const int krokov = model.Zasobnik().count();
        QVERIFY(!model.PolozZnacku(1, QPointF(10, 10)));
        QCOMPARE(model.Zasobnik().count(), krokov);

        model.NastavFotkuPc(SivaFotka());
        QVERIFY(model.PolozZnacku(1, QPointF(100, 100)));
        QImage hotovy(RozmerObrazka(EObrazok::Pc), QImage::Format_RGB32);
        hotovy.fill(Qt::blue);
        model.NastavHotovyPc(hotovy);
        QVERIFY(model.Obrazok(EObrazok::PcFoto).Bajty.isEmpty());
        QVERIFY(!model.ZnackyPc()[0]);
        QCOMPARE(model.Obrazok(EObrazok::Pc).Obrazok.pixelColor(100, 100), QColor(Qt::blue));
        QVERIFY(!model.PolozZnacku(2, QPointF(10, 10)));
        model.Zasobnik().undo();
        QCOMPARE(model.ZnackyPc()[0], std::optional(QPointF(100, 100)));
        QVERIFY(!model.Obrazok(EObrazok::PcFoto).Bajty.isEmpty());
        QVERIFY(!model.PolozZnacku(7, QPointF(10, 10)));
        QVERIFY(!model.PolozZnacku(0, QPointF(10, 10)));
    }

    // The save writes pc.png with its markers and the clean photo beside
    // it; the game reads the markers where they were placed; a folder opened
    // again has the clean photo and no marker, and they can be placed anew.
    void savedPictureIsWhatTheGameShows()
    {
        QTemporaryDir dir;
        KopirujPriklad(dir.path());
        const QPointF kde(250, 300);
        {
            TModel m(dir.path());
            m.model.NastavFotkuPc(SivaFotka());
            QVERIFY(m.model.PolozZnacku(4, kde));
            const TVysledokUlozenia u = m.model.Uloz();
            QVERIFY2(u.Ulozene, u.Chyba ? qPrintable(u.Chyba->Text()) : "");
        }
        QVERIFY(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("pc-foto.png"))));
        const TObsah hra = NacitajObsah(CestaZTextu(dir.path()));
        QVERIFY(!hra.Hra2.Pc.Chyba);
        QVERIFY(Oranzovy(hra.Hra2.Pc.Obrazok, kde));
        QVERIFY(Hraje(dir.path()));
        const QImage foto(QDir(dir.path()).filePath(QStringLiteral("pc-foto.png")));
        QVERIFY(Sivy(foto, kde));

        TModel m(dir.path());
        QVERIFY(!m.model.ZnackyPc()[3]);
        QVERIFY(Oranzovy(m.model.Obrazok(EObrazok::Pc).Obrazok, kde));
        QVERIFY(m.model.PolozZnacku(4, QPointF(100, 100)));
        QVERIFY(Sivy(m.model.Obrazok(EObrazok::Pc).Obrazok, kde));
        QVERIFY(Oranzovy(m.model.Obrazok(EObrazok::Pc).Obrazok, QPointF(100, 100)));
    }

    // Unsaved markers come back with the recovery; one written before the
    // markers were kept still reads.
    void recoveryKeepsTheMarkers()
    {
        QTemporaryDir dir;
        KopirujPriklad(dir.path());
        TModel m(dir.path());
        m.model.NastavFotkuPc(SivaFotka());
        QVERIFY(m.model.PolozZnacku(2, QPointF(40.5, 60)));
        QVERIFY(m.model.PolozZnacku(6, QPointF(400, 480)));
        QVERIFY(ZapisObnovu(m.model.Priecinok(), m.model.Obsah(), TObsahNaUpravu()));
        const std::optional<TObnova> obnova = NacitajObnovu(m.model.Priecinok());
        QVERIFY(obnova);
        QCOMPARE(obnova->Obsah.ZnackyPc, m.model.ZnackyPc());
        QCOMPARE(obnova->Obsah.PcFoto.Bajty, m.model.Obrazok(EObrazok::PcFoto).Bajty);

        // The same file cut before the markers.
        QFile f(SuborObnovy(m.model.Priecinok()));
        QVERIFY(f.open(QIODevice::ReadWrite));
        const qint64 znacky = 6 * (1 + 16);
        QVERIFY(f.resize(f.size() - znacky));
        f.close();
        const std::optional<TObnova> stara = NacitajObnovu(m.model.Priecinok());
        QVERIFY(stara);
        QVERIFY(!stara->Obsah.ZnackyPc[1]);
    }

    // ---- Connectors ------------------------------------------------------

    // Typing a connector's name is one step; naming one the file lacks adds
    // those before it; a name the file cannot hold is refused.
    void connectorNames()
    {
        QTemporaryDir dir;
        KopirujPriklad(dir.path());
        Zapis(dir.path(), "hra2.txt", "1 USB\n2 HDMI\n");
        TModel m(dir.path());
        TModelEditora& model = m.model;
        QCOMPARE(model.MenoKonektora(2), QStringLiteral("HDMI"));
        QCOMPARE(model.MenoKonektora(3), QString());
        const int krokov = model.Zasobnik().count();
        for (const QString& meno : {QStringLiteral("U"), QStringLiteral("US"), QStringLiteral("USB-C")})
            QVERIFY(!model.PremenujKonektor(1, meno));
        QCOMPARE(model.Zasobnik().count(), krokov + 1);
        QCOMPARE(Bajty(ZapisSubor(model.Obsah(), ESubor::Konektory)), QByteArray("1 USB-C\n2 HDMI\n"));

        model.UkonciPisanie();
        QVERIFY(!model.PremenujKonektor(4, QStringLiteral("Sieť")));
        QCOMPARE(Bajty(ZapisSubor(model.Obsah(), ESubor::Konektory)),
                 QByteArray("1 USB-C\n2 HDMI\n3 \n4 Sieť\n"));
        QCOMPARE(model.PocetZaznamovKonektorov(), 4);

        const int pred = model.Zasobnik().count();
        const std::optional<EChyba> chyba = model.PremenujKonektor(2, QStringLiteral("HD\nMI"));
        QVERIFY(chyba);
        QCOMPARE(chyba->Druh(), TDruhChyby::MenoSKoncomRiadku);
        QCOMPARE(model.Zasobnik().count(), pred);

        model.Zasobnik().undo();
        model.Zasobnik().undo();
        QCOMPARE(Bajty(ZapisSubor(model.Obsah(), ESubor::Konektory)), QByteArray("1 USB\n2 HDMI\n"));
    }

    // ---- Devices by connector ---------------------------------------------

    void groupEdits_data()
    {
        QTest::addColumn<QByteArray>("pred");
        QTest::addColumn<EUpravaSkupiny>("uprava");
        QTest::addColumn<int>("konektor");
        QTest::addColumn<int>("poradie");
        QTest::addColumn<QString>("hodnota");  // a name, or the connector moved to
        QTest::addColumn<QByteArray>("po");
        QTest::addColumn<QStringList>("pod");  // the devices the connector (or the one moved to) has after

        const auto r = [](const char* n, const char* pred, EUpravaSkupiny u, int k, int p, const QString& h,
                          const char* po, const QStringList& pod) {
            QTest::newRow(n) << QByteArray(pred) << u << k << p << h << QByteArray(po) << pod;
        };
        using E = EUpravaSkupiny;
        r("added at its group's end", "1\nA\n;\n2\nB\n", E::Pridaj, 1, 0, "C", "1\nA\nC\n;\n2\nB\n", {"A", "C"});
        r("a new group for a connector with none", "1\nA\n", E::Pridaj, 3, 0, "X", "1\nA\n;\n3\nX\n", {"X"});
        r("into the last of its groups", "1\nA\n;\n2\nB\n;\n1\nC\n", E::Pridaj, 1, 0, "D",
          "1\nA\n;\n2\nB\n;\n1\nC\nD\n", {"A", "C", "D"});
        r("after a line kept as written", "1\nA\n;\n2\n\xff\nB\n;\n3\nC\n", E::Pridaj, 2, 0, "E",
          "1\nA\n;\n2\n\xff\nB\nE\n;\n3\nC\n", {"B", "E"});
        r("the group emptied goes", "1\nA\n;\n2\nB\n;\n3\nC\n", E::Odstran, 2, 0, {}, "1\nA\n;\n3\nC\n", {});
        r("a group with words after its number stays", "1 porty\nA\n;\n2\nB\n", E::Odstran, 1, 0, {},
          "1 porty\n;\n2\nB\n", {});
        r("a line kept as written stays in its group", "1\nA\n;\n2\n\xff\nB\n;\n3\nC\n", E::Odstran, 1, 0, {},
          "2\n\xff\nB\n;\n3\nC\n", {});
        r("removed from the middle", "4\nA\nB\nC\n", E::Odstran, 4, 1, {}, "4\nA\nC\n", {"A", "C"});
        r("moved to another connector", "1\nA\nB\n;\n2\nC\n", E::Presun, 1, 0, "2", "1\nB\n;\n2\nC\nA\n",
          {"C", "A"});
        r("moved out of a group of no connector", "9\nX\n;\n1\nA\n", E::Presun, 0, 0, "1", "1\nA\nX\n", {"A", "X"});
        r("renamed", "1\nA\n;\n2\nB\n", E::Premenuj, 2, 0, "Bé", "1\nA\n;\n2\nBé\n", {"Bé"});
        r("into an empty file", "", E::Pridaj, 5, 0, "Reproduktory", "5\nReproduktory", {"Reproduktory"});
    }

    // Each edit of a connector's devices is one step that writes hra3.txt
    // as the teacher sees it, touching nothing else of the file; undo gives
    // back the file byte for byte.
    void groupEdits()
    {
        QFETCH(QByteArray, pred);
        QFETCH(EUpravaSkupiny, uprava);
        QFETCH(int, konektor);
        QFETCH(int, poradie);
        QFETCH(QString, hodnota);
        QFETCH(QByteArray, po);
        QFETCH(QStringList, pod);
        QTemporaryDir dir;
        KopirujPriklad(dir.path());
        Zapis(dir.path(), "hra3.txt", pred);
        TModel m(dir.path());
        TModelEditora& model = m.model;
        QCOMPARE(Bajty(ZapisSubor(model.Obsah(), ESubor::Zariadenia)), pred);
        const int krokov = model.Zasobnik().count();
        int kde = konektor;
        switch (uprava) {
        case EUpravaSkupiny::Pridaj:
            QVERIFY(!model.PridajDoSkupiny(konektor, {hodnota}));
            break;
        case EUpravaSkupiny::Odstran:
            model.OdstranZoSkupiny(konektor, poradie);
            break;
        case EUpravaSkupiny::Presun:
            kde = hodnota.toInt();
            QVERIFY(!model.PresunDoSkupiny(konektor, poradie, kde));
            break;
        case EUpravaSkupiny::Premenuj:
            QVERIFY(!model.PremenujVSkupine(konektor, poradie, hodnota));
            break;
        }
        QCOMPARE(model.Zasobnik().count(), krokov + 1);
        QCOMPARE(Bajty(ZapisSubor(model.Obsah(), ESubor::Zariadenia)), po);
        QCOMPARE(model.ZariadeniaKonektora(kde), pod);
        model.Zasobnik().undo();
        QCOMPARE(Bajty(ZapisSubor(model.Obsah(), ESubor::Zariadenia)), pred);
        model.Zasobnik().redo();
        QCOMPARE(Bajty(ZapisSubor(model.Obsah(), ESubor::Zariadenia)), po);
    }

    // Several names at once (a paste) are one step; a name the file cannot
    // hold refuses them all.
    void severalDevicesAreOneStep()
    {
        QTemporaryDir dir;
        KopirujPriklad(dir.path());
        Zapis(dir.path(), "hra3.txt", "1\nA\n");
        TModel m(dir.path());
        TModelEditora& model = m.model;
        const int krokov = model.Zasobnik().count();
        QVERIFY(!model.PridajDoSkupiny(6, {QStringLiteral("Mikrofón"), QStringLiteral("Slúchadlá")}));
        QCOMPARE(model.Zasobnik().count(), krokov + 1);
        QCOMPARE(model.ZariadeniaKonektora(6), QStringList({QStringLiteral("Mikrofón"), QStringLiteral("Slúchadlá")}));
        const std::optional<EChyba> chyba =
            model.PridajDoSkupiny(6, {QStringLiteral("Kamera"), QStringLiteral("Zlé\nmeno")});
        QVERIFY(chyba);
        QCOMPARE(model.Zasobnik().count(), krokov + 1);
        QCOMPARE(model.ZariadeniaKonektora(6).size(), 2);
        QVERIFY(model.PridajDoSkupiny(6, {QStringLiteral(";")}));
        QVERIFY(!model.PridajDoSkupiny(7, {QStringLiteral("Nikam")}));
        QCOMPARE(model.Zasobnik().count(), krokov + 1);
    }

    // Typing a device's name is one step, as a rename of game 1's.
    void typingADeviceNameIsOneStep()
    {
        QTemporaryDir dir;
        KopirujPriklad(dir.path());
        TModel m(dir.path());
        TModelEditora& model = m.model;
        const QString bolo = model.ZariadeniaKonektora(2).at(0);
        const int krokov = model.Zasobnik().count();
        for (const QString& meno : {QStringLiteral("M"), QStringLiteral("Mo"), QStringLiteral("Mon")})
            QVERIFY(!model.PremenujVSkupine(2, 0, meno));
        QCOMPARE(model.Zasobnik().count(), krokov + 1);
        model.Zasobnik().undo();
        QCOMPARE(model.ZariadeniaKonektora(2).at(0), bolo);
    }

    // A device's findings name it by its index, as the page finds it under
    // its connector.
    void findingsNameTheDeviceUnderItsConnector()
    {
        QTemporaryDir dir;
        KopirujPriklad(dir.path());
        TModel m(dir.path());
        QVERIFY(!m.model.PridajDoSkupiny(3, {QStringLiteral("  ")}));
        const std::vector<std::size_t> indexy = m.model.IndexyZariadeniKonektora(3);
        const TKontrolaEditora k = m.model.Skontroluj();
        const auto pri = k.Pri(ECoho::ZariadenieHry2, static_cast<int>(indexy.back()));
        QCOMPARE(pri.size(), std::size_t(1));
        QCOMPARE(pri.front()->Nalez.Chyba.Druh(), TDruhChyby::ZariadenieBezMena);
    }
};

QTEST_MAIN(TstModelHry2)
#include "tst_model_hry2.moc"
