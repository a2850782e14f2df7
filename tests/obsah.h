// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A content folder made for one test: the data files and pictures the test
// writes, in a temporary folder. The working folder stays as it is: a test
// hands the folder to what it tests.

#include "cesta_qt.h"
#include "farby.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

class TDocasnyObsah {
public:
    // `meno`: the content folder's own name within the temporary folder, for
    // a test about names; without it the temporary folder itself.
    explicit TDocasnyObsah(const QString& meno = {})
    {
        QVERIFY2(dir_.isValid(), "cannot create a temporary folder");
        priecinok_ = meno.isEmpty() ? dir_.path() : dir_.filePath(meno);
        QVERIFY(QDir().mkpath(priecinok_));
    }
    TDocasnyObsah(const TDocasnyObsah&) = delete;
    TDocasnyObsah& operator=(const TDocasnyObsah&) = delete;

    // The content folder, as the program takes it.
    std::filesystem::path Priecinok() const { return CestaZTextu(priecinok_); }

    QString Cesta(const QString& meno) const { return QDir(priecinok_).filePath(meno); }

    // Writes the bytes exactly as given.
    void Zapis(const QString& meno, const std::string& obsah) const
    {
        QFile f(Cesta(meno));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(obsah.data(), static_cast<qint64>(obsah.size())), static_cast<qint64>(obsah.size()));
    }

    // A PNG of one colour (transparent where alpha is 0).
    void Obrazok(const QString& meno, int sirka, int vyska, QColor farba) const
    {
        QImage obraz(sirka, vyska, QImage::Format_ARGB32);
        obraz.fill(farba);
        QVERIFY(obraz.save(Cesta(meno), "PNG"));
    }

    void Zmaz(const QString& meno) const { QFile::remove(Cesta(meno)); }

private:
    QTemporaryDir dir_;
    QString priecinok_;
};

// The working folder is `priecinok` while the object lives: a test's own
// doing, to show that what the program loads meanwhile does not come from
// there.
class TPracovnyPriecinok {
public:
    explicit TPracovnyPriecinok(const QString& priecinok) : povodny_(QDir::currentPath())
    {
        QVERIFY(QDir::setCurrent(priecinok));
    }
    ~TPracovnyPriecinok() { QDir::setCurrent(povodny_); }
    TPracovnyPriecinok(const TPracovnyPriecinok&) = delete;
    TPracovnyPriecinok& operator=(const TPracovnyPriecinok&) = delete;

private:
    QString povodny_;
};

// Content no game plays, with a logo of another colour: what the program
// would meet if it read the working folder instead of the folder given.
inline void ZapisNavnadu(const TDocasnyObsah& obsah)
{
    obsah.Zapis("hra.txt", "1 1 Návnada\n");
    obsah.Zapis("hra1.txt", "x\n");
    obsah.Zapis("hra2.txt", "1 Návnada\n");
    obsah.Zapis("hra3.txt", "1\nNávnada\n");
    obsah.Obrazok("logo.png", 10, 10, Qt::black);
}

// What a whole content folder holds, for the tests that need one: the four
// data files, by default a small content both games play, and the pictures
// drawn in one colour each. A test sets what it is about.
struct TObsahPriecinka {
    std::string hra = "1 1 Myš\n2 2 Monitor\n3 2 Tlačiareň\n4 1 Klávesnica\n5 2 Reproduktory";
    std::string hra1 = "1 Vstupné zariadenie\n2 Výstupné zariadenie";
    std::string hra2 = "1 USB\n2 HDMI\n3 VGA\n4 Sieť\n5 Zvuk\n6 Mikrofón";
    std::string hra3 = "1\nMyš\nKlávesnica\n;\n2\nMonitor\n;\n3\nTlačiareň\nSkener\n;\n4\nReproduktory\n";
    QSize logo{60, 40};
    QSize pc{800, 500};
    std::function<QRgb(int)> farbaObrazka = farby::FarbaObrazka;
};

// Writes the folder: the data files, a 128 x 128 picture for every picture
// number that begins a line of "hra.txt", the logo, the computer and the
// two 20 x 20 marks.
inline void ZapisObsah(const TDocasnyObsah& obsah, const TObsahPriecinka& o)
{
    obsah.Zapis("hra.txt", o.hra);
    obsah.Zapis("hra1.txt", o.hra1);
    obsah.Zapis("hra2.txt", o.hra2);
    obsah.Zapis("hra3.txt", o.hra3);
    std::istringstream riadky(o.hra);
    for (std::string riadok; std::getline(riadky, riadok);) {
        int cislo;
        if (std::istringstream(riadok) >> cislo)
            obsah.Obrazok(QString("%1.png").arg(cislo), 128, 128, QColor::fromRgb(o.farbaObrazka(cislo)));
    }
    obsah.Obrazok("logo.png", o.logo.width(), o.logo.height(), QColor::fromRgb(farby::FarbaLoga));
    obsah.Obrazok("pc.png", o.pc.width(), o.pc.height(), QColor::fromRgb(farby::FarbaPc));
    obsah.Obrazok("ok.png", 20, 20, QColor::fromRgb(farby::FarbaOk));
    obsah.Obrazok("zle.png", 20, 20, QColor::fromRgb(farby::FarbaZle));
}
