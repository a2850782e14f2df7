// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as a pupil meets it: the real binary in an X server of its
// own, clicked and dragged with real pointer and keyboard events, checked on
// screenshots. Without a window manager the window's client area sits at
// screen (94, 31) and the drawing surface at (110, 108).

#include "obsah.h"
#include "ovladanie_hry1.h"
#include "rozlozenie_okna.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QMargins>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <sys/types.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

using namespace farby;
using namespace rozlozenie;

namespace {

constexpr QRgb Ramcek = TOvladanieHry1::FarbaZvyraznenia;

constexpr QPoint OknoNaObrazovke(94, 31);
constexpr QPoint PlochaNaObrazovke = OknoNaObrazovke + MiestoPlochy.topLeft();
const QRect MiestoOkna(OknoNaObrazovke, Okno);

// Controls, in window pixels.
const QRect Hra1 = TlacidloHry1;
const QRect Hra2 = TlacidloHry2;
const QRect Edity[6] = {Edit(0), Edit(1), Edit(2), Edit(3), Edit(4), Edit(5)};
// Where the question's red text lies, in window pixels.
const QRect Otazka(RohOtazky, QSize(300, 24));

QPoint ZPlochy(QPoint p)
{
    return PlochaNaObrazovke + p;
}
QPoint ZOkna(QPoint p)
{
    return OknoNaObrazovke + p;
}
QRect ZOkna(QRect r)
{
    return r.translated(OknoNaObrazovke);
}

QRgb Bod(const QImage& snimka, QPoint naObrazovke)
{
    return snimka.pixel(naObrazovke) | 0xFF000000u;
}

bool JeTmavy(QRgb p)
{
    return qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100;
}

#define FARBA_NA(snimka, bod, ocakavana)                                                                      \
    do {                                                                                                    \
        const QPoint b_ = (bod);                                                                            \
        const QRgb o_ = (ocakavana) | 0xFF000000u;                                                          \
        const QRgb s_ = Bod((snimka), b_);                                                                  \
        if (s_ != o_)                                                                                       \
            QFAIL(qPrintable(                                                                               \
                QString("screen %1,%2 is %3, expected %4").arg(b_.x()).arg(b_.y()).arg(Hex(s_), Hex(o_)))); \
    } while (false)

// Every pixel of a screen rectangle in one colour.
#define CELE_V_FARBE(snimka, obdlznik, ocakavana)                                                             \
    do {                                                                                                    \
        const QRect r_ = (obdlznik);                                                                        \
        for (int y_ = r_.top(); y_ <= r_.bottom(); ++y_)                                                    \
            for (int x_ = r_.left(); x_ <= r_.right(); ++x_)                                                \
                FARBA_NA(snimka, QPoint(x_, y_), ocakavana);                                                \
    } while (false)

int Pocet(const QImage& snimka, QRect obdlznik, const std::function<bool(QRgb)>& podmienka)
{
    int pocet = 0;
    for (int y = obdlznik.top(); y <= obdlznik.bottom(); ++y)
        for (int x = obdlznik.left(); x <= obdlznik.right(); ++x)
            if (podmienka(snimka.pixel(x, y) | 0xFF000000u))
                ++pocet;
    return pocet;
}

// A helper process must not outlive the test, however the test ends.
void ZomriSRodicom(QProcess& proces)
{
#ifdef Q_OS_LINUX
    proces.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
#else
    Q_UNUSED(proces);
#endif
}

void Ukonci(QProcess& proces)
{
    if (proces.state() == QProcess::NotRunning)
        return;
    proces.kill();
    proces.waitForFinished(10000);
}

// Content for both games: every device of game 1 has the same name and kind
// 1, so whatever the shuffle every name card is right on every picture and
// the first kind card is right; every device of game 2 plugs into
// connector 3.
TObsahPriecinka Obsah()
{
    TObsahPriecinka o;
    o.hra = "1 1 Myš\n2 1 Myš\n3 1 Myš\n4 1 Myš\n5 1 Myš\n";
    o.hra1 = "1 Vstupné zariadenie\n2 Výstupné zariadenie\n";
    o.hra2 = "1 USB\n2 HDMI\n3 VGA\n4 Sieť (RJ-45)\n5 Zvukový výstup\n6 Mikrofónový vstup\n";
    o.hra3 = "3\nMyš\nKlávesnica\nMonitor\nTlačiareň\nSkener\nWebová kamera\n";
    o.logo = QSize(100, 60);
    o.pc = QSize(300, 200);
    o.farbaObrazka = [](int) { return FarbaObrazkov; };
    return o;
}

// Surface colour of a freshly started game 1 where it is known: white, or a
// picture; nothing where the cards of the row or the palette lie.
std::optional<QRgb> PlochaHry1(QPoint p)
{
    for (int i = 0; i < 5; ++i) {
        if (Obrazok(i).contains(p))
            return FarbaObrazkov;
        if (KartaVRade(i).contains(p))
            return std::nullopt;
    }
    for (int k = 0; k < 2; ++k)
        if (DruhVPalete(k).contains(p))
            return std::nullopt;
    return Biela;
}

struct TOknoX {
    QString id;
    QRect miesto;
};

// A point of the window's 990 x 605 layout on the screen when its client
// area is `klient`: scaled by the smaller ratio and centred, as the window
// lays itself out.
QPoint VRozlozeni(QPointF navrh, QRect klient)
{
    return klient.topLeft() + VOkne(navrh, klient.size());
}

// The middle of a surface pixel on the screen.
QPoint NaPloche(QPoint p, QRect klient)
{
    return VRozlozeni(QPointF(MiestoPlochy.topLeft()) + QPointF(0.5, 0.5) + p, klient);
}

}  // namespace

class TstE2e : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        xvfb_ = QStandardPaths::findExecutable("Xvfb");
        xdotool_ = QStandardPaths::findExecutable("xdotool");
        import_ = QStandardPaths::findExecutable("import");
        xprop_ = QStandardPaths::findExecutable("xprop");
        xwininfo_ = QStandardPaths::findExecutable("xwininfo");
        if (xvfb_.isEmpty() || xdotool_.isEmpty() || import_.isEmpty())
            QSKIP("Xvfb, xdotool or ImageMagick's import is not installed");
        QVERIFY(QFile::exists(EDUSOFT_PROGRAM));
        QVERIFY(QDir().mkpath(EDUSOFT_SNIMKY));
        SpustiXServer();
    }

    void cleanupTestCase()
    {
        ZastavXServer();
    }

    void cleanup()
    {
        ZastavProgram();
        // A test that changed the screen or started a window manager leaves
        // the plain screen the others expect.
        if (spravca_ || obrazovka_ != QSize(1280, 1024)) {
            ZastavSpravcuOkien();
            ZastavXServer();
            SpustiXServer();
        }
    }

    // a. What the pupil sees at start.
    void startShowsSkyBlueWindowWhiteSurfaceAndLogo()
    {
        TDocasnyObsah obsah;
        ZapisObsah(obsah, Obsah());
        SpustiProgram(obsah);
        const TOknoX okno = CakajNaHlavneOkno();
        QVERIFY2(!okno.id.isEmpty(), "the main window did not appear");
        QCOMPARE(okno.miesto, MiestoOkna);

        const QImage s = CakajNaObraz("a-start", [](const QImage& s) {
            return Bod(s, ZPlochy({0, 0})) == FarbaLoga && Bod(s, ZPlochy({400, 250})) == Biela;
        });
        // The logo at the surface's corner, white around it.
        FARBA_NA(s, ZPlochy({0, 0}), FarbaLoga);
        FARBA_NA(s, ZPlochy({99, 59}), FarbaLoga);
        FARBA_NA(s, ZPlochy({100, 0}), Biela);
        FARBA_NA(s, ZPlochy({0, 60}), Biela);
        FARBA_NA(s, ZPlochy({799, 0}), Biela);
        FARBA_NA(s, ZPlochy({0, 499}), Biela);
        FARBA_NA(s, ZPlochy({799, 499}), Biela);
        // Sky blue around the surface and in the window's corners.
        FARBA_NA(s, ZPlochy({-1, 250}), Obloha);
        FARBA_NA(s, ZPlochy({800, 250}), Obloha);
        FARBA_NA(s, ZPlochy({400, -1}), Obloha);
        FARBA_NA(s, ZPlochy({400, 500}), Obloha);
        FARBA_NA(s, ZOkna(QPoint(1, 1)), Obloha);
        FARBA_NA(s, ZOkna(QPoint(988, 1)), Obloha);
        FARBA_NA(s, ZOkna(QPoint(1, 603)), Obloha);
        FARBA_NA(s, ZOkna(QPoint(988, 603)), Obloha);
        // No "Potvrď" yet: its place shows the background.
        CELE_V_FARBE(s, ZOkna(Potvrd), Obloha);
        // The game 2 controls are hidden: the surface shows through.
        for (const QRect& edit : Edity)
            CELE_V_FARBE(s, ZOkna(edit), Biela);
        CELE_V_FARBE(s, ZOkna(RadioSkupina), Biela);
        CELE_V_FARBE(s, ZOkna(QRect(RohOtazky, QSize(36, 15))), Biela);
        // The blue heading and the two game buttons with their texts.
        const int modrych = Pocet(s, ZOkna(Nadpis), [](QRgb p) { return p == qRgb(0, 0, 0xFF); });
        QVERIFY2(modrych > 1000, qPrintable(QString::number(modrych)));
        for (const QRect& tlacidlo : {Hra1, Hra2}) {
            QVERIFY(Bod(s, ZOkna(tlacidlo.center())) != Obloha);
            QVERIFY(Pocet(s, ZOkna(tlacidlo), JeTmavy) > 50);
        }
    }

    // A button's text drawn over its frame reads as cut off.
    void buttonTextsKeepClearOfTheirFrames()
    {
        TDocasnyObsah obsah;
        ZapisObsah(obsah, Obsah());
        SpustiProgram(obsah);
        QVERIFY2(!CakajNaHlavneOkno().id.isEmpty(), "the main window did not appear");
        const QImage s = CakajNaObraz("a-tlacidla", [](const QImage& s) {
            return Pocet(s, ZOkna(Hra2), JeTmavy) > 50 && Pocet(s, ZOkna(Hra1), JeTmavy) > 50;
        });
        for (const QRect& tlacidlo : {Hra1, Hra2}) {
            const QRect r = ZOkna(tlacidlo);
            int vlavo = r.right();
            int vpravo = r.left();
            // Rows clear of the top and bottom edges, where the frame is.
            for (int y = r.top() + 4; y <= r.bottom() - 4; ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (JeTmavy(Bod(s, {x, y}))) {
                        vlavo = std::min(vlavo, x);
                        vpravo = std::max(vpravo, x);
                    }
            QVERIFY2(vlavo >= r.left() + 3 && vpravo <= r.right() - 3,
                     qPrintable(QString("the text of the button at window %1,%2 spans screen x %3 to %4, the button %5 to %6")
                                    .arg(tlacidlo.x())
                                    .arg(tlacidlo.y())
                                    .arg(vlavo)
                                    .arg(vpravo)
                                    .arg(r.left())
                                    .arg(r.right())));
        }
    }

    // b. The error box comes before the window; OK opens the window, Escape
    // (Cancel) ends the program.
    void missingLogoShowsTheErrorBoxFirst_data()
    {
        QTest::addColumn<QString>("klaves");
        QTest::addColumn<bool>("pokracuje");
        QTest::newRow("Return chooses OK") << "Return" << true;
        QTest::newRow("Escape cancels") << "Escape" << false;
    }

    void missingLogoShowsTheErrorBoxFirst()
    {
        QFETCH(QString, klaves);
        QFETCH(bool, pokracuje);
        TDocasnyObsah obsah;
        ZapisObsah(obsah, Obsah());
        obsah.Zmaz("logo.png");
        SpustiProgram(obsah);

        const QList<TOknoX> okna = CakajNaOkna([](const QList<TOknoX>& o) { return !o.isEmpty(); });
        QCOMPARE(okna.size(), 1);
        const TOknoX box = okna.front();
        QVERIFY2(box.miesto.size() != MiestoOkna.size(), "the main window came before the error box");
        QVERIFY(box.miesto.width() > 100 && box.miesto.height() > 50);
        const QString meno = pokracuje ? "b-chyba-ok" : "b-chyba-zrusit";
        const QImage sBox = CakajNaObraz(meno, [&](const QImage& s) {
            return Pocet(s, box.miesto, JeTmavy) > 50;
        });
        // Nothing of the main window is on the screen yet.
        QVERIFY(Bod(sBox, ZOkna(QPoint(1, 1))) != Obloha);
        QVERIFY(Bod(sBox, ZPlochy({400, 10})) != Biela);

        Xdo({"windowfocus", box.id});
        Xdo({"key", klaves});

        if (!pokracuje) {
            QVERIFY2(program_->waitForFinished(30000), "the program did not end");
            QCOMPARE(program_->exitStatus(), QProcess::NormalExit);
            QVERIFY(program_->exitCode() != 0);
            QVERIFY(VidetelneOkna().isEmpty());
            return;
        }

        const TOknoX okno = CakajNaHlavneOkno();
        QVERIFY2(!okno.id.isEmpty(), "the main window did not appear");
        QCOMPARE(okno.miesto, MiestoOkna);
        const QImage s = CakajNaObraz("b-po-ok", [](const QImage& s) {
            return Bod(s, ZOkna(QPoint(1, 1))) == Obloha && Bod(s, ZPlochy({0, 0})) == Biela;
        });
        CELE_V_FARBE(s, QRect(ZPlochy({0, 0}), QSize(800, 500)), Biela);
        QVERIFY(Pocet(s, ZOkna(Hra1), JeTmavy) > 50);
        QVERIFY(Pocet(s, ZOkna(Hra2), JeTmavy) > 50);
        CELE_V_FARBE(s, ZOkna(Potvrd), Obloha);
        QCOMPARE(program_->state(), QProcess::Running);
    }

    // The content folder named on the command line is played, wherever the
    // program is started: the window comes first, with the title picture.
    void folderNamedOnTheCommandLineIsPlayed()
    {
        TDocasnyObsah obsah;
        ZapisObsah(obsah, Obsah());
        QTemporaryDir prazdny;
        SpustiProgram(prazdny.path(), {obsah.Cesta(".")}, "sk");

        const QList<TOknoX> okna = CakajNaOkna([](const QList<TOknoX>& o) { return !o.isEmpty(); });
        QCOMPARE(okna.size(), 1);
        QCOMPARE(okna.front().miesto, MiestoOkna);
        CakajNaObraz("b-priecinok", [](const QImage& s) { return Bod(s, ZPlochy({0, 0})) == FarbaLoga; });
        const QImage s = Snimka("b-priecinok");
        FARBA_NA(s, ZPlochy({0, 0}), FarbaLoga);
        FARBA_NA(s, ZPlochy({400, 250}), Biela);
    }

    // Started where there is no content, and with no content installed beside
    // it (a program in its build folder), the program tells so in the error
    // box before the window, in the system's language; OK opens the window.
    void withoutContentTheErrorBoxComesFirst_data()
    {
        QTest::addColumn<QString>("jazyk");
        QTest::newRow("en") << "en";
        QTest::newRow("sk") << "sk";
    }

    void withoutContentTheErrorBoxComesFirst()
    {
        QFETCH(QString, jazyk);
        QTemporaryDir prazdny;
        SpustiProgram(prazdny.path(), {}, jazyk);

        const QList<TOknoX> okna = CakajNaOkna([](const QList<TOknoX>& o) { return !o.isEmpty(); });
        QCOMPARE(okna.size(), 1);
        const TOknoX box = okna.front();
        QVERIFY2(box.miesto.size() != MiestoOkna.size(), "the main window came before the error box");
        // Kept for a look: the box with the folders tried.
        CakajNaObraz(QString("b-bez-obsahu-") + QTest::currentDataTag(),
                     [&](const QImage& s) { return Pocet(s, box.miesto, JeTmavy) > 200; });

        Xdo({"windowfocus", box.id});
        Xdo({"key", "Return"});
        const TOknoX okno = CakajNaHlavneOkno();
        QVERIFY2(!okno.id.isEmpty(), "the main window did not appear");
        const QImage s = CakajNaObraz("b-bez-obsahu-po-ok", [](const QImage& s) {
            return Bod(s, ZOkna(QPoint(1, 1))) == Obloha && Bod(s, ZPlochy({0, 0})) == Biela;
        });
        CELE_V_FARBE(s, QRect(ZPlochy({0, 0}), QSize(800, 500)), Biela);
        QCOMPARE(program_->state(), QProcess::Running);
    }

    // c. Game 1 played with the mouse, two rounds: all kinds right, then all wrong.
    void gameOneMarksCardsDraggedWithTheMouse()
    {
        TDocasnyObsah obsah;
        ZapisObsah(obsah, Obsah());
        SpustiProgram(obsah);
        QVERIFY2(!CakajNaHlavneOkno().id.isEmpty(), "the main window did not appear");
        CakajNaObraz("c-start", [](const QImage& s) { return Bod(s, ZPlochy({0, 0})) == FarbaLoga; });

        struct TKolo {
            int druh;
            QRgb znackaDruhu;
        };
        int cislo = 0;
        for (const TKolo kolo : {TKolo{0, FarbaOk}, TKolo{1, FarbaZle}}) {
            ++cislo;
            Klik(ZOkna(Hra1.center()));
            const QImage zaciatok = CakajNaObraz(QString("c-kolo%1-zaciatok").arg(cislo), [](const QImage& s) {
                return Bod(s, ZPlochy({11, 51})) == Azurova && Bod(s, ZPlochy({105, 253})) == Biela;
            });
            for (int i = 0; i < 5; ++i) {
                FARBA_NA(zaciatok, ZPlochy({11 + 158 * i, 51}), Azurova);
                FARBA_NA(zaciatok, ZPlochy({51 + 138 * i, 121}), FarbaObrazkov);
                FARBA_NA(zaciatok, ZPlochy({51 + 138 * i, 249}), Biela);
            }
            FARBA_NA(zaciatok, ZPlochy({151, 401}), Zlta);
            FARBA_NA(zaciatok, ZPlochy({309, 401}), Zlta);
            QVERIFY(Bod(zaciatok, ZOkna(Potvrd.center())) != Obloha);

            for (int i = 0; i < 5; ++i) {
                Tahaj(ZPlochy(NaKartuVRade(i)), ZPlochy(NaObrazok(i, 0)));
                const QImage s = CakajNaObraz(QString("c-kolo%1-nazov%2").arg(cislo).arg(i), [i](const QImage& s) {
                    return Bod(s, ZPlochy({51 + 138 * i, 249})) == Azurova;
                });
                FARBA_NA(s, ZPlochy({51 + 138 * i, 249}), Azurova);
                FARBA_NA(s, ZPlochy({11 + 158 * i, 51}), Biela);  // gone from the row

                Tahaj(ZPlochy(NaDruh(kolo.druh)), ZPlochy(NaObrazok(i, 10)));
                const QImage t = CakajNaObraz(QString("c-kolo%1-druh%2").arg(cislo).arg(i), [i](const QImage& s) {
                    return Bod(s, ZPlochy({51 + 138 * i, 299})) == Zlta;
                });
                FARBA_NA(t, ZPlochy({51 + 138 * i, 299}), Zlta);
                FARBA_NA(t, ZPlochy({151 + 158 * kolo.druh, 401}), Zlta);  // the palette card stays
            }

            Klik(ZOkna(Potvrd.center()));
            const QImage s = CakajNaObraz(QString("c-kolo%1-potvrd").arg(cislo), [](const QImage& s) {
                for (int i = 0; i < 5; ++i)
                    if (Bod(s, ZPlochy({105 + 138 * i, 253})) != FarbaOk ||
                        Bod(s, ZPlochy({105 + 138 * i, 303})) == Zlta)
                        return false;
                return true;
            });
            for (int i = 0; i < 5; ++i) {
                // Each mark is the 20 x 20 picture at (card x + 50, card y).
                CELE_V_FARBE(s, QRect(ZPlochy({100 + 138 * i, 248}), QSize(20, 20)), FarbaOk);
                CELE_V_FARBE(s, QRect(ZPlochy({100 + 138 * i, 298}), QSize(20, 20)), kolo.znackaDruhu);
                FARBA_NA(s, ZPlochy({120 + 138 * i, 268}), Azurova);
                FARBA_NA(s, ZPlochy({120 + 138 * i, 318}), Zlta);
            }
        }
    }

    // A card dragged with the left button and let go outside the window is
    // dropped there and goes home. With the right button the release outside
    // is not seen: the card keeps following the pointer, also with no button
    // held, until a click drops it.
    void onlyTheLeftButtonKeepsThePointerOffTheSurface()
    {
        TDocasnyObsah obsah;
        ZapisObsah(obsah, Obsah());
        SpustiProgram(obsah);
        QVERIFY2(!CakajNaHlavneOkno().id.isEmpty(), "the main window did not appear");
        Klik(ZOkna(Hra1.center()));
        CakajNaObraz("e-hra1", [](const QImage& s) { return Bod(s, ZPlochy({11, 51})) == Azurova; });

        const QPoint mimoOkna(1200, 800);
        const auto x = [](int v) { return QString::number(v); };
        const QPoint karta0 = ZPlochy(NaKartuVRade(0));
        const QPoint nad = ZPlochy({400, 30});
        Xdo({"mousemove", x(karta0.x()), x(karta0.y()), "mousedown", "1", "sleep", "0.05", "mousemove", x(nad.x()),
             x(nad.y()), "sleep", "0.05", "mousemove", x(mimoOkna.x()), x(mimoOkna.y()), "sleep", "0.05", "mouseup",
             "1", "sleep", "0.05"});
        const QPoint nadObrazkom2 = ZPlochy({336, 140});
        Xdo({"mousemove", x(nadObrazkom2.x()), x(nadObrazkom2.y())});

        const QPoint karta1 = ZPlochy(NaKartuVRade(1));
        const QPoint nadObrazkom4 = ZPlochy({612, 130});
        Xdo({"mousemove", x(karta1.x()), x(karta1.y()), "mousedown", "3", "sleep", "0.05", "mousemove", x(nad.x()),
             x(nad.y()), "sleep", "0.05", "mousemove", x(mimoOkna.x()), x(mimoOkna.y()), "sleep", "0.05", "mouseup",
             "3", "sleep", "0.05", "mousemove", x(nadObrazkom4.x()), x(nadObrazkom4.y())});
        const QImage s = CakajNaObraz("e-prave-tlacidlo", [](const QImage& s) {
            return Bod(s, ZPlochy({615, 135})) == Azurova;
        });
        FARBA_NA(s, ZPlochy({615, 135}), Azurova);        // the card follows the bare pointer
        FARBA_NA(s, ZPlochy({169, 51}), Biela);           // out of its place in the row
        FARBA_NA(s, ZPlochy({11, 51}), Azurova);          // the left-button card went home
        FARBA_NA(s, ZPlochy({340, 145}), FarbaObrazkov);  // and did not follow the pointer
        FARBA_NA(s, ZPlochy({401, 31}), Biela);

        Klik(nadObrazkom4);
        const QImage t = CakajNaObraz("e-pustena", [](const QImage& s) {
            return Bod(s, ZPlochy({603, 249})) == Azurova;
        });
        FARBA_NA(t, ZPlochy({603, 249}), Azurova);
        FARBA_NA(t, ZPlochy({615, 135}), FarbaObrazkov);
        FARBA_NA(t, ZPlochy({169, 51}), Biela);
    }

    // d. Game 2 answered through the edit boxes and the radio group, then
    // game 1 again.
    void gameTwoMarksTypedAnswersAndTheQuestion()
    {
        TDocasnyObsah obsah;
        ZapisObsah(obsah, Obsah());
        SpustiProgram(obsah);
        QVERIFY2(!CakajNaHlavneOkno().id.isEmpty(), "the main window did not appear");
        CakajNaObraz("d-start", [](const QImage& s) { return Bod(s, ZPlochy({0, 0})) == FarbaLoga; });

        Klik(ZOkna(Hra2.center()));
        const QImage hra = CakajNaObraz("d-hra2", [](const QImage& s) {
            return Bod(s, ZPlochy({1, 1})) == FarbaPc && Bod(s, ZPlochy({451, 41})) == Azurova &&
                   Bod(s, ZOkna(Edity[5].topLeft() + QPoint(10, 0))) != Biela;
        });
        for (int i = 0; i < 6; ++i) {
            FARBA_NA(hra, ZPlochy(KartaHry2(i) + QPoint(1, 1)), Azurova);
            // The edit box is there: its frame is drawn.
            QVERIFY(Pocet(hra, ZOkna(Edity[i]), [](QRgb p) { return p != Biela; }) > 100);
        }
        QVERIFY(Pocet(hra, ZOkna(Otazka), [](QRgb p) { return p == qRgb(0xFF, 0x00, 0x00); }) > 50);
        QVERIFY(Pocet(hra, ZOkna(RadioSkupina), JeTmavy) > 30);

        // Every device plugs into connector 3; the last answer is wrong.
        for (int i = 0; i < 6; ++i) {
            Klik(ZOkna(Edity[i].center()));
            Xdo({"type", "--delay", "40", i == 5 ? "2" : "3"});
        }

        // One of the six numbers is the asked connector's. Each round also
        // flips the last device's answer, so its mark tells when the new
        // marks are on the screen.
        int spravnych = 0;
        for (int polozka = 0; polozka < 6; ++polozka) {
            const bool poslednaSpravna = polozka % 2 == 1;
            if (polozka > 0) {
                Klik(ZOkna(Edity[5].center()));
                Xdo({"key", "ctrl+a", "BackSpace"});
                Xdo({"type", "--delay", "40", poslednaSpravna ? "3" : "2"});
            }
            Klik(ZOkna(QPoint(494, 444 + 119 * (2 * polozka + 1) / 12)));
            Klik(ZOkna(Potvrd.center()));
            const QRgb poslednaZnacka = poslednaSpravna ? FarbaOk : FarbaZle;
            const QImage s = CakajNaObraz(QString("d-otazka%1").arg(polozka + 1), [&](const QImage& s) {
                const QRgb otazka = Bod(s, ZPlochy({655, 405}));
                return Bod(s, ZPlochy(KartaHry2(5) + QPoint(105, 5))) == poslednaZnacka &&
                       (otazka == FarbaOk || otazka == FarbaZle);
            });
            for (int i = 0; i < 6; ++i)
                CELE_V_FARBE(s, QRect(ZPlochy(KartaHry2(i) + QPoint(100, 0)), QSize(20, 20)),
                             i < 5 ? FarbaOk : poslednaZnacka);
            const QRgb otazka = Bod(s, ZPlochy({650, 400}));
            QVERIFY2(otazka == FarbaOk || otazka == FarbaZle, qPrintable(Hex(otazka)));
            CELE_V_FARBE(s, QRect(ZPlochy({650, 400}), QSize(20, 20)), otazka);
            if (otazka == FarbaOk)
                ++spravnych;
        }
        QCOMPARE(spravnych, 1);

        // Back to game 1: the game 2 controls are hidden and the mouse drags again.
        Klik(ZOkna(Hra1.center()));
        const QImage s = CakajNaObraz("d-spat-hra1", [](const QImage& s) {
            return Bod(s, ZPlochy({11, 51})) == Azurova && Bod(s, ZPlochy({1, 1})) == Biela;
        });
        std::vector<QRect> skryte(std::begin(Edity), std::end(Edity));
        skryte.push_back(RadioSkupina);
        skryte.push_back(Otazka);
        for (const QRect& ovladac : skryte)
            for (int y = ovladac.top(); y <= ovladac.bottom(); ++y)
                for (int x = ovladac.left(); x <= ovladac.right(); ++x) {
                    const QPoint naPloche = ZOkna(QPoint(x, y)) - PlochaNaObrazovke;
                    if (const auto farba = PlochaHry1(naPloche))
                        FARBA_NA(s, ZOkna(QPoint(x, y)), *farba);
                }

        Tahaj(ZPlochy(NaKartuVRade(3)), ZPlochy(NaObrazok(3, 0)));
        const QImage t = CakajNaObraz("d-spat-hra1-tahanie", [](const QImage& s) {
            return Bod(s, ZPlochy({51 + 138 * 3, 249})) == Azurova;
        });
        FARBA_NA(t, ZPlochy({51 + 138 * 3, 249}), Azurova);
        FARBA_NA(t, ZPlochy({11 + 158 * 3, 51}), Biela);
    }

    // e. A 1024 x 768 projector with a window manager: the window, placed
    // at (94, 31), would run off the right edge, so it opens where it fits,
    // frame and all. F11 fills the screen with the layout scaled up, a card
    // is dragged onto a picture there, and Esc brings the window back.
    void projectorShowsTheWholeWindowAndF11FillsIt()
    {
        if (xprop_.isEmpty() || xwininfo_.isEmpty())
            QSKIP("xprop or xwininfo is not installed");
        ZastavXServer();
        SpustiXServer(QSize(1024, 768));
        SpustiSpravcuOkien();
        const QRect obrazovka(0, 0, 1024, 768);

        TDocasnyObsah obsah;
        ZapisObsah(obsah, Obsah());
        SpustiProgram(obsah);
        const QString id = CakajNaHlavneOkno().id;
        QVERIFY2(!id.isEmpty(), "the main window did not appear");
        // The window moves once its frame is known; wait until it is whole.
        QRect klient = Klient(id);
        QElapsedTimer cas;
        cas.start();
        while (!obrazovka.contains(klient.marginsAdded(Ramik(id))) && cas.elapsed() < 10000) {
            QThread::msleep(100);
            klient = Klient(id);
        }
        const QRect sRamikom = klient.marginsAdded(Ramik(id));
        QVERIFY2(sRamikom != klient, "no frame around the window");
        QVERIFY2(obrazovka.contains(sRamikom),
                 qPrintable(QString("the window with its frame at %1,%2 %3x%4 runs off the screen")
                                .arg(sRamikom.x()).arg(sRamikom.y()).arg(sRamikom.width()).arg(sRamikom.height())));
        QCOMPARE(klient.size(), QSize(990, 605));
        const QImage s = CakajNaObraz("e-projektor", [&](const QImage& s) {
            return Pocet(s, Hra2.translated(klient.topLeft()), JeTmavy) > 50;
        });
        for (const QRect& tlacidlo : {Hra1, Hra2})
            QVERIFY(Pocet(s, tlacidlo.translated(klient.topLeft()), JeTmavy) > 50);

        // F11: the whole screen, the layout scaled to it.
        Xdo({"windowactivate", "--sync", id});
        Xdo({"key", "F11"});
        cas.restart();
        while (Klient(id) != obrazovka && cas.elapsed() < 10000)
            QThread::msleep(100);
        QCOMPARE(Klient(id), obrazovka);
        Klik(VRozlozeni(QRectF(Hra1).center(), obrazovka));
        const QImage hra = CakajNaObraz("e-projektor-f11", [&](const QImage& s) {
            return Bod(s, NaPloche({100, 80}, obrazovka)) == Azurova;
        });
        FARBA_NA(hra, NaPloche({100, 80}, obrazovka), Azurova);
        FARBA_NA(hra, NaPloche({100, 180}, obrazovka), FarbaObrazkov);
        FARBA_NA(hra, QPoint(2, 2), Obloha);  // the margin above the layout
        FARBA_NA(hra, QPoint(1021, 765), Obloha);

        Tahaj(NaPloche(NaKartuVRade(0), obrazovka), NaPloche(NaObrazok(0, 0), obrazovka));
        const QImage t = CakajNaObraz("e-projektor-tahanie", [&](const QImage& s) {
            return Bod(s, NaPloche({150, 280}, obrazovka)) == Azurova;
        });
        FARBA_NA(t, NaPloche({150, 280}, obrazovka), Azurova);  // under the first picture
        FARBA_NA(t, NaPloche({100, 80}, obrazovka), Biela);     // gone from the row

        // Esc: the window as it was.
        Xdo({"key", "Escape"});
        cas.restart();
        while (Klient(id) != klient && cas.elapsed() < 10000)
            QThread::msleep(100);
        QCOMPARE(Klient(id), klient);
        const QImage spat = CakajNaObraz("e-projektor-esc", [&](const QImage& s) {
            return Bod(s, klient.topLeft() + MiestoPlochy.topLeft() + QPoint(150, 280)) == Azurova;
        });
        FARBA_NA(spat, klient.topLeft() + MiestoPlochy.topLeft() + QPoint(150, 280), Azurova);
    }

    // f. Game 1 with the keyboard alone, as a pupil who cannot use a mouse
    // plays it: the game started with Enter, every card moved with the
    // arrows, Enter and Space, "Potvrď" pressed with Ctrl+Enter.
    void gameOneWithTheKeysAlone()
    {
        TDocasnyObsah obsah;
        ZapisObsah(obsah, Obsah());
        SpustiProgram(obsah);
        const TOknoX okno = CakajNaHlavneOkno();
        QVERIFY2(!okno.id.isEmpty(), "the main window did not appear");
        CakajNaObraz("f-start", [](const QImage& s) { return Bod(s, ZPlochy({0, 0})) == FarbaLoga; });
        Xdo({"windowfocus", okno.id});

        // The keyboard starts on "1.hra: Vstup-Vystup".
        Xdo({"key", "--delay", "50", "Return"});
        const QImage zaciatok = CakajNaObraz("f-zaciatok", [](const QImage& s) {
            return Bod(s, ZPlochy({11, 51})) == Azurova && Bod(s, ZPlochy({7, 47})) == Ramcek;
        });
        CELE_V_FARBE(zaciatok, QRect(ZPlochy({7, 47}), QSize(144, 3)), Ramcek);
        CELE_V_FARBE(zaciatok, QRect(ZPlochy({7, 47}), QSize(3, 48)), Ramcek);
        FARBA_NA(zaciatok, ZPlochy({10, 50}), Azurova);
        FARBA_NA(zaciatok, ZPlochy({165, 47}), Biela);  // no frame round the second card

        // Each name card onto the first picture still without one.
        for (int i = 0; i < 5; ++i) {
            Xdo({"key", "--delay", "50", "Return"});
            if (i == 2) {
                // Held over picture 3, the frame round the picture and its slots.
                const QImage s = CakajNaObraz("f-drzi-nazov", [](const QImage& s) {
                    return Bod(s, ZPlochy({51 + 2 * 138 + 1, 164})) == Azurova;
                });
                FARBA_NA(s, ZPlochy({51 + 2 * 138 + 1, 164}), Azurova);
                CELE_V_FARBE(s, QRect(ZPlochy({50 + 2 * 138 - 3, 117}), QSize(144, 3)), Ramcek);
                CELE_V_FARBE(s, QRect(ZPlochy({50 + 2 * 138 - 3, 340}), QSize(144, 3)), Ramcek);
                FARBA_NA(s, ZPlochy({11 + 158 * 2, 51}), Biela);  // out of the row
            }
            Xdo({"key", "--delay", "50", "Return", "Up", "Right"});
        }
        const QImage mena = CakajNaObraz("f-mena", [](const QImage& s) {
            for (int i = 0; i < 5; ++i)
                if (Bod(s, ZPlochy({51 + 138 * i, 249})) != Azurova)
                    return false;
            return true;
        });
        for (int i = 0; i < 5; ++i)
            FARBA_NA(mena, ZPlochy({11 + 158 * i, 51}), Biela);

        // "Potvrď" too early: the pupil is asked, in words, to finish.
        Xdo({"key", "ctrl+Return"});
        const QRect vysledok = ZOkna(Vysledok);
        const QImage ziadost = CakajNaObraz("f-ziadost", [&](const QImage& s) { return Pocet(s, vysledok, JeTmavy) > 200; });
        QVERIFY(Pocet(ziadost, vysledok, JeTmavy) > 200);

        // The first kind onto each picture, with Space.
        for (int i = 0; i < 5; ++i)
            Xdo({"key", "--delay", "50", "Down", "Down", "Home", "space", "space"});
        Xdo({"key", "--delay", "50", "ctrl+Return"});
        const QImage koniec = CakajNaObraz("f-potvrd", [](const QImage& s) {
            for (int i = 0; i < 5; ++i)
                if (Bod(s, ZPlochy({105 + 138 * i, 253})) != FarbaOk || Bod(s, ZPlochy({105 + 138 * i, 303})) != FarbaOk)
                    return false;
            return true;
        });
        for (int i = 0; i < 5; ++i) {
            CELE_V_FARBE(koniec, QRect(ZPlochy({100 + 138 * i, 248}), QSize(20, 20)), FarbaOk);
            CELE_V_FARBE(koniec, QRect(ZPlochy({100 + 138 * i, 298}), QSize(20, 20)), FarbaOk);
        }
        // The frame round the last picture, the result under "Potvrď"
        // ("Správne: 10 z 10" is shorter than the request).
        CELE_V_FARBE(koniec, QRect(ZPlochy({50 + 4 * 138 - 3, 117}), QSize(144, 3)), Ramcek);
        const int tmavych = Pocet(koniec, vysledok, JeTmavy);
        QVERIFY2(tmavych > 100 && tmavych < Pocet(ziadost, vysledok, JeTmavy), qPrintable(QString::number(tmavych)));
        for (int i = 0; i < 2; ++i)
            FARBA_NA(koniec, ZPlochy({151 + 158 * i, 401}), Zlta);  // the palette stays
    }

private:
    QProcessEnvironment Prostredie() const
    {
        QProcessEnvironment prostredie = QProcessEnvironment::systemEnvironment();
        prostredie.insert("DISPLAY", displej_);
        return prostredie;
    }

    // Runs a tool to its end; its standard output, or nothing when it failed.
    std::optional<QByteArray> Nastroj(const QString& program, const QStringList& argumenty, int ms = 30000) const
    {
        QProcess proces;
        ZomriSRodicom(proces);
        proces.setProcessEnvironment(Prostredie());
        proces.start(program, argumenty);
        if (!proces.waitForFinished(ms)) {
            Ukonci(proces);
            return std::nullopt;
        }
        if (proces.exitStatus() != QProcess::NormalExit || proces.exitCode() != 0)
            return std::nullopt;
        return proces.readAllStandardOutput();
    }

    void Xdo(const QStringList& argumenty) const
    {
        QVERIFY2(Nastroj(xdotool_, argumenty), qPrintable("xdotool " + argumenty.join(' ')));
    }

    void Klik(QPoint naObrazovke) const
    {
        Xdo({"mousemove", QString::number(naObrazovke.x()), QString::number(naObrazovke.y()), "click",
             "1"});
    }

    // Press, a few moves on the way, release where the last move ended.
    void Tahaj(QPoint odkial, QPoint kam) const
    {
        QStringList prikazy{"mousemove", QString::number(odkial.x()), QString::number(odkial.y()),
                            "mousedown", "1"};
        for (int krok = 1; krok <= 4; ++krok) {
            const QPoint p = odkial + (kam - odkial) * krok / 4;
            prikazy << "sleep" << "0.05" << "mousemove" << QString::number(p.x())
                    << QString::number(p.y());
        }
        prikazy << "sleep" << "0.05" << "mouseup" << "1";
        Xdo(prikazy);
    }

    QList<TOknoX> VidetelneOkna() const
    {
        QList<TOknoX> okna;
        // xdotool search ends with 1 when it finds nothing.
        const auto najdene = Nastroj(xdotool_, {"search", "--onlyvisible", "--name", "Edukačný softvér"});
        if (!najdene)
            return okna;
        for (const QByteArray& id : najdene->split('\n')) {
            if (id.trimmed().isEmpty())
                continue;
            const auto geometria = Nastroj(xdotool_, {"getwindowgeometry", "--shell", QString(id.trimmed())});
            if (!geometria)
                continue;
            QMap<QByteArray, int> hodnoty;
            for (const QByteArray& riadok : geometria->split('\n'))
                if (const int rovna = riadok.indexOf('='); rovna > 0)
                    hodnoty[riadok.left(rovna)] = riadok.mid(rovna + 1).toInt();
            okna.append({QString(id.trimmed()),
                         QRect(hodnoty["X"], hodnoty["Y"], hodnoty["WIDTH"], hodnoty["HEIGHT"])});
        }
        return okna;
    }

    QList<TOknoX> CakajNaOkna(const std::function<bool(const QList<TOknoX>&)>& podmienka) const
    {
        QElapsedTimer cas;
        cas.start();
        QList<TOknoX> okna;
        while (cas.elapsed() < 60000) {
            okna = VidetelneOkna();
            if (podmienka(okna) || program_->state() == QProcess::NotRunning)
                break;
            QThread::msleep(200);
        }
        return okna;
    }

    TOknoX CakajNaHlavneOkno() const
    {
        const auto okna = CakajNaOkna([](const QList<TOknoX>& o) {
            return std::any_of(o.begin(), o.end(), [](const TOknoX& x) { return x.miesto.size() == MiestoOkna.size(); });
        });
        for (const TOknoX& okno : okna)
            if (okno.miesto.size() == MiestoOkna.size())
                return okno;
        return {};  // its id is empty
    }

    QImage Snimka(const QString& meno) const
    {
        const QString subor = QDir(EDUSOFT_SNIMKY).filePath(QString("%1-%2.png").arg(QTest::currentTestFunction(), meno));
        if (!Nastroj(import_, {"-window", "root", subor}))
            return {};
        return QImage(subor).convertToFormat(QImage::Format_RGB32);
    }

    // Screenshots until `podmienka` holds (the program draws in its own
    // time), at most a while; the last screenshot is kept under `meno`.
    QImage CakajNaObraz(const QString& meno, const std::function<bool(const QImage&)>& podmienka) const
    {
        QElapsedTimer cas;
        cas.start();
        QImage snimka;
        do {
            snimka = Snimka(meno);
            if (!snimka.isNull() && podmienka(snimka))
                break;
            QThread::msleep(150);
        } while (cas.elapsed() < 30000);
        if (snimka.isNull())
            snimka = QImage(1280, 1024, QImage::Format_RGB32);
        return snimka;
    }

    void SpustiXServer(QSize obrazovka = QSize(1280, 1024))
    {
        for (int cislo = 90; cislo < 200; ++cislo) {
            if (DisplejObsadeny(cislo))
                continue;
            auto server = std::make_unique<QProcess>();
            ZomriSRodicom(*server);
            server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            // Without -noreset the server resets when its last client leaves,
            // and the program started by the next test may find it closed.
            server->start(xvfb_, {QString(":%1").arg(cislo), "-screen", "0",
                                  QString("%1x%2x24").arg(obrazovka.width()).arg(obrazovka.height()), "-nolisten",
                                  "tcp", "-noreset"});
            if (!server->waitForStarted(10000))
                QFAIL("Xvfb does not start");
            displej_ = QString(":%1").arg(cislo);
            QElapsedTimer cas;
            cas.start();
            bool pripraveny = false;
            while (cas.elapsed() < 20000 && server->state() == QProcess::Running) {
                if (QFile::exists(QString("/tmp/.X11-unix/X%1").arg(cislo)) &&
                    Nastroj(xdotool_, {"getmouselocation"}, 5000)) {
                    pripraveny = true;
                    break;
                }
                QThread::msleep(100);
            }
            if (pripraveny) {
                server_ = std::move(server);
                obrazovka_ = obrazovka;
                return;
            }
            server_ = std::move(server);  // the display was taken meanwhile, or the server hangs
            ZastavXServer();
        }
        QFAIL("no free X display from :90 to :199");
    }

    // A display is taken while the server that locked it lives; a lock left
    // by a killed server is cleared by the next one.
    static bool DisplejObsadeny(int cislo)
    {
        QFile zamok(QString("/tmp/.X%1-lock").arg(cislo));
        if (!zamok.exists())
            return false;
        if (!zamok.open(QIODevice::ReadOnly))
            return true;
        bool cislom = false;
        const qint64 pid = zamok.readAll().trimmed().toLongLong(&cislom);
#ifdef Q_OS_UNIX
        return !cislom || pid <= 0 || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
#else
        return true;
#endif
    }

    // Asked to end, the server removes its lock and socket; killed, it leaves them.
    void ZastavXServer()
    {
        if (!server_)
            return;
        if (server_->state() != QProcess::NotRunning) {
            server_->terminate();
            if (!server_->waitForFinished(10000))
                Ukonci(*server_);
        }
        server_.reset();
    }

    void SpustiProgram(const TDocasnyObsah& obsah) { SpustiProgram(obsah.Cesta("."), {}, {}); }

    // The program in `priecinok` with `argumenty`; `jazyk` the language the
    // system asks for (LANGUAGE: the locale stays the test's, which is
    // installed, and the X window titles keep their letters), empty for that
    // of the test.
    void SpustiProgram(const QString& priecinok, const QStringList& argumenty, const QString& jazyk)
    {
        ZastavProgram();
        program_ = std::make_unique<QProcess>();
        ZomriSRodicom(*program_);
        QProcessEnvironment prostredie = Prostredie();
        prostredie.insert("QT_QPA_PLATFORM", "xcb");
        // libxkbcommon-x11 copies the X server's atom names with strndup, which
        // need not end in a zero byte; the strict check takes that for an
        // overflow before the program has run a line of its own.
        if (prostredie.contains("ASAN_OPTIONS"))
            prostredie.insert("ASAN_OPTIONS", prostredie.value("ASAN_OPTIONS") + ":strict_string_checks=0");
        if (!jazyk.isEmpty())
            prostredie.insert("LANGUAGE", jazyk);
        program_->setProcessEnvironment(prostredie);
        program_->setWorkingDirectory(priecinok);
        program_->setProcessChannelMode(QProcess::ForwardedChannels);
        program_->start(EDUSOFT_PROGRAM, argumenty);
        QVERIFY2(program_->waitForStarted(10000), "the program does not start");
        // The pointer starts away from the window, where a previous test may have left it.
        Xdo({"mousemove", "1270", "1010"});
    }

    void ZastavProgram()
    {
        if (program_)
            Ukonci(*program_);
        program_.reset();
    }

    // Openbox, as a school's desktop would have a window manager.
    void SpustiSpravcuOkien()
    {
        const QString openbox = QStandardPaths::findExecutable("openbox");
        if (openbox.isEmpty())
            QSKIP("openbox is not installed");
        spravca_ = std::make_unique<QProcess>();
        ZomriSRodicom(*spravca_);
        spravca_->setProcessEnvironment(Prostredie());
        spravca_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        spravca_->setStandardOutputFile(QProcess::nullDevice());
        spravca_->start(openbox, {"--sm-disable"});
        QVERIFY2(spravca_->waitForStarted(10000), "openbox does not start");
        // It is ready when it announces itself on the root window.
        QElapsedTimer cas;
        cas.start();
        while (cas.elapsed() < 20000) {
            const auto koren = Nastroj(xprop_, {"-root", "_NET_SUPPORTING_WM_CHECK"});
            if (koren && koren->contains("window id"))
                return;
            QThread::msleep(100);
        }
        QFAIL("openbox did not take the screen");
    }

    void ZastavSpravcuOkien()
    {
        if (spravca_)
            Ukonci(*spravca_);
        spravca_.reset();
    }

    // Where a window's client area lies on the screen. Under a window manager
    // xdotool adds the frame's offset once more; xwininfo does not.
    QRect Klient(const QString& id) const
    {
        const auto info = Nastroj(xwininfo_, {"-id", id});
        if (!info)
            return {};
        QMap<QByteArray, int> hodnoty;
        for (const QByteArray& riadok : info->split('\n'))
            if (const int dvojbodka = riadok.indexOf(':'); dvojbodka > 0)
                hodnoty[riadok.left(dvojbodka).trimmed()] = riadok.mid(dvojbodka + 1).trimmed().toInt();
        return {hodnoty["Absolute upper-left X"], hodnoty["Absolute upper-left Y"], hodnoty["Width"],
                hodnoty["Height"]};
    }

    // The window manager's frame around a window: left, top, right, bottom.
    QMargins Ramik(const QString& id) const
    {
        const auto rozsah = Nastroj(xprop_, {"-id", id, "_NET_FRAME_EXTENTS"});
        if (!rozsah || !rozsah->contains('='))
            return {};
        const QList<QByteArray> cisla = rozsah->mid(rozsah->indexOf('=') + 1).split(',');
        if (cisla.size() != 4)
            return {};
        return {cisla[0].trimmed().toInt(), cisla[2].trimmed().toInt(), cisla[1].trimmed().toInt(),
                cisla[3].trimmed().toInt()};
    }

    QString xvfb_;
    QString xdotool_;
    QString import_;
    QString xprop_;
    QString xwininfo_;
    QString displej_;
    QSize obrazovka_;
    std::unique_ptr<QProcess> server_;
    std::unique_ptr<QProcess> spravca_;
    std::unique_ptr<QProcess> program_;
};

QTEST_GUILESS_MAIN(TstE2e)
#include "tst_e2e.moc"
