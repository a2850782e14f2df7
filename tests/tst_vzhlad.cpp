// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The example content looks exactly as it always has: both games' surfaces,
// on the 800 x 500 raster and drawn again at 125 % and 200 %, pixel for pixel
// as the references taken when they were first drawn. What is fitted into a
// card or a picture's place only ever changes content that did not fit.
//
// The references are digests of the pixels drawn with Debian 12's DejaVu
// Sans by Qt 6.4; with another default font the test is skipped. A changed
// picture is written to the build folder to be looked at.

#include "cesta_qt.h"
#include "hvstup.h"
#include "hzapoj.h"
#include "model_obsahu.h"
#include "nahodne.h"
#include "ovladanie_hry1.h"
#include "platno.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFontInfo>
#include <QPainter>
#include <QTest>

#include <filesystem>
#include <functional>

namespace {

std::filesystem::path Data()
{
    return CestaZTextu(QStringLiteral(EDUSOFT_DATA_DIR));
}

QImage Nakreslene(const TCanvas& c, qreal mierka)
{
    if (mierka == 1)
        return c.Obraz().convertToFormat(QImage::Format_RGB32);
    QImage obraz(qRound(TCanvas::Sirka * mierka), qRound(TCanvas::Vyska * mierka), QImage::Format_RGB32);
    obraz.fill(Qt::magenta);
    QPainter p(&obraz);
    p.scale(mierka, mierka);
    c.Prehraj(p);
    return obraz;
}

QString Odtlacok(const QImage& obraz)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (int y = 0; y < obraz.height(); ++y)
        h.addData(QByteArrayView(obraz.constScanLine(y), obraz.width() * 4));
    return QString::fromLatin1(h.result().toHex().left(32));
}

// The scenes, each from a fixed seed on the example content.
using TScena = std::function<void(TCanvas&)>;

void Hra1Rozdana(TCanvas& c)
{
    Randomize(7);
    THvstup hra(c, NacitajHru1(Data()));
    hra.SpustiHru();
}

// Every name card of the row on the picture below its place, the kinds in
// turn, and "Potvrď": cards on pictures, copies of kind cards and marks.
void Hra1Ohodnotena(TCanvas& c)
{
    Randomize(7);
    THvstup hra(c, NacitajHru1(Data()));
    hra.SpustiHru();
    for (std::size_t i = 0; i < PocetObrazkov; ++i) {
        const TKarticka& nazov = *hra.PoleNazvov()[i];
        hra.KlinutieMysi(nazov.X + 5, nazov.Y + 5);
        hra.TahanieMysi(hra.Obrazky()[i].X + 10, hra.Obrazky()[i].Y + 10);
        hra.PustiMys(0, 0);
        const TKarticka& druh = *hra.PoleDruhov()[i % hra.PoleDruhov().size()];
        hra.KlinutieMysi(druh.X + 5, druh.Y + 5);
        hra.TahanieMysi(hra.Obrazky()[i].X + 20, hra.Obrazky()[i].Y + 20);
        hra.PustiMys(0, 0);
    }
    hra.KoniecHry({});
}

// A card picked up with the keys, held over a picture, the frame round it.
void Hra1KartaVRuke(TCanvas& c)
{
    Randomize(7);
    THvstup hra(c, NacitajHru1(Data()));
    hra.SpustiHru();
    TOvladanieHry1 ovladanie(hra, c);
    ovladanie.Klaves(EKlaves::Vpravo);
    ovladanie.Klaves(EKlaves::Vyber);
}

// Half the answers right, the question answered.
void Hra2Ohodnotena(TCanvas& c)
{
    Randomize(7);
    THzapoj hra(c, NacitajHru2(Data()));
    hra.SpustiHru();
    hra.NastavOtazku();
    TOdpovede odpovede;
    for (std::size_t i = 0; i < PocetZariadeni; ++i)
        odpovede.Texty[i] = std::to_string(i % 2 ? hra.PoleNazvov()[i]->Typ : 0);
    odpovede.VybranaPolozka = 2;
    hra.KoniecHry(odpovede);
}

}  // namespace

Q_DECLARE_METATYPE(TScena)

class TstVzhlad : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QFontInfo pismo{QFont()};
        if (pismo.family() != QLatin1String("DejaVu Sans") || pismo.pixelSize() != 12 || QT_VERSION_MAJOR != 6 ||
            QT_VERSION_MINOR != 4)
            QSKIP("the references were drawn in DejaVu Sans at 12 pixels by Qt 6.4");
    }

    void exampleContentLooksAsItAlwaysHas_data()
    {
        QTest::addColumn<TScena>("scena");
        QTest::addColumn<qreal>("mierka");
        QTest::addColumn<QString>("odtlacok");
        const struct {
            const char* meno;
            TScena scena;
            const char* odtlacky[3];  // at 1, 1.25 and 2
        } sceny[] = {
            {"game 1 dealt", Hra1Rozdana,
             {"bbe0ccde58c6a8fc0c913d306ac14318", "79058257ad1c8d329aea1b3f672d62c2", "7e050bb43b3d7489808060d670a3a541"}},
            {"game 1 marked", Hra1Ohodnotena,
             {"2549786f5224117d3916e3f4154ecd07", "cf530212e69ef1f5ba1262e478eb69f0", "cff11dc6a95aac7afa262e605e7a599a"}},
            {"game 1 card held", Hra1KartaVRuke,
             {"7a7a0724e7bf7398450ad6515f12f072", "7c0f704fdd75ce7660db0b01ac663052", "cd36ecbae0c6b92b10a8263c72ea1c98"}},
            {"game 2 marked", Hra2Ohodnotena,
             {"5450bbe2fd42c800ade6f16ce7874775", "f59dc1bbe648b9cc431b5f73f20eeb6c", "b43d746ff82ba772365975996219374c"}},
        };
        const qreal mierky[] = {1, 1.25, 2};
        for (const auto& s : sceny)
            for (int i = 0; i < 3; ++i)
                QTest::addRow("%s at %g", s.meno, mierky[i]) << s.scena << mierky[i] << QString(s.odtlacky[i]);
    }

    void exampleContentLooksAsItAlwaysHas()
    {
        QFETCH(TScena, scena);
        QFETCH(qreal, mierka);
        QFETCH(QString, odtlacok);
        QImage obraz;
        {
            TCanvas c;
            scena(c);
            obraz = Nakreslene(c, mierka);
        }
        const QString skutocny = Odtlacok(obraz);
        if (skutocny != odtlacok) {
            const QString subor = QDir::current().absoluteFilePath(
                QString("vzhlad-%1.png").arg(QString(QTest::currentDataTag()).replace(' ', '-')));
            obraz.save(subor);
            QFAIL(qPrintable(QString("drawn as %1, not %2; see %3").arg(skutocny, odtlacok, subor)));
        }
    }
};

QTEST_MAIN(TstVzhlad)
#include "tst_vzhlad.moc"
