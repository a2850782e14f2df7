// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A content folder made for one test: the data files and pictures the test
// writes, in a temporary folder that is the working directory while the
// object lives.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <string>

class TDocasnyObsah {
public:
    TDocasnyObsah() : povodny_(QDir::currentPath())
    {
        QVERIFY2(dir_.isValid(), "cannot create a temporary folder");
        QDir::setCurrent(dir_.path());
    }
    ~TDocasnyObsah() { QDir::setCurrent(povodny_); }
    TDocasnyObsah(const TDocasnyObsah&) = delete;
    TDocasnyObsah& operator=(const TDocasnyObsah&) = delete;

    QString Cesta(const QString& meno) const { return dir_.filePath(meno); }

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
    QString povodny_;
    QTemporaryDir dir_;
};
