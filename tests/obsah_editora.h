// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the editor's tests share: a copy of the example content to edit, a
// folder's files as a value to compare, whether a folder plays, and a folder
// that truly cannot be written.

#include "cesta_qt.h"
#include "model_obsahu.h"
#include "pravidla_obsahu.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <map>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

// Every file of a folder (not its subfolders) and its bytes.
using TSubory = std::map<QString, QByteArray>;

inline TSubory SuboryPriecinka(const QString& priecinok)
{
    TSubory subory;
    const QDir dir(priecinok);
    for (const QString& meno : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile f(dir.filePath(meno));
        if (f.open(QIODevice::ReadOnly))
            subory[meno] = f.readAll();
    }
    return subory;
}

// The names alone, to show in a failure.
inline QString Mena(const TSubory& subory)
{
    QStringList mena;
    for (const auto& [meno, bajty] : subory)
        mena << meno;
    return mena.join(u' ');
}

inline void KopirujPriklad(const QString& ciel)
{
    QVERIFY(QDir().mkpath(ciel));
    const QDir zdroj(QStringLiteral(EDUSOFT_DATA_DIR));
    for (const QString& meno : zdroj.entryList({QStringLiteral("*.txt"), QStringLiteral("*.png")}, QDir::Files))
        QVERIFY(QFile::copy(zdroj.filePath(meno), QDir(ciel).filePath(meno)));
}

// Whether the folder plays as the program would play it: the title picture
// shows and both games start (the rules say the games' own words).
inline bool Hraje(const QString& priecinok, QString* preco = nullptr)
{
    const TVysledokKontroly v = SkontrolujObsah(NacitajObsah(CestaZTextu(priecinok)));
    if (preco) {
        for (const auto& chyba : {v.ChybaLoga, v.ChybaHry1, v.ChybaHry2})
            if (chyba)
                *preco += QString::fromStdString(chyba->Sprava() + " " + chyba->Podrobnost()) + u'\n';
    }
    return v.LogoSaUkaze() && v.Hra1Zacne() && v.Hra2Zacne();
}

// A folder that cannot be written while the object lives, truly: root
// writes into a read-only folder regardless of its permissions, so for root
// the folder is made immutable (chattr +i), which holds for root too; for
// anyone else its permissions do. Windows keeps a folder's read-only mark
// but lets every program write into it, so whether it worked is tried with
// a file: `Plati()`.
class TLenNaCitanie {
public:
    explicit TLenNaCitanie(const QString& priecinok) : priecinok_(priecinok)
    {
#ifdef Q_OS_UNIX
        if (geteuid() == 0) {
            imutabilny_ = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), priecinok}) == 0;
            plati_ = imutabilny_;
            return;
        }
#endif
        povodne_ = QFile::permissions(priecinok);
        plati_ = QFile::setPermissions(priecinok, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QFile skuska(priecinok + QStringLiteral("/skuska-zapisu"));
        if (plati_ && skuska.open(QIODevice::WriteOnly)) {
            skuska.close();
            skuska.remove();
            Uvolni();
        }
    }
    ~TLenNaCitanie() { Uvolni(); }
    TLenNaCitanie(const TLenNaCitanie&) = delete;
    TLenNaCitanie& operator=(const TLenNaCitanie&) = delete;

    bool Plati() const { return plati_; }

    void Uvolni()
    {
        if (!plati_)
            return;
        if (imutabilny_)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), priecinok_});
        else
            QFile::setPermissions(priecinok_, povodne_);
        plati_ = false;
    }

private:
    QString priecinok_;
    QFileDevice::Permissions povodne_ = {};
    bool imutabilny_ = false;
    bool plati_ = false;
};

// A test that needs a folder nothing writes into: where the system cannot
// make one (Windows, see above) it is skipped; anywhere else it must hold.
#ifdef Q_OS_WIN
#define VYZADUJ_LEN_NA_CITANIE(zamok) \
    if (!(zamok).Plati())             \
    QSKIP("Windows lets a program write into a folder marked read-only")
#else
#define VYZADUJ_LEN_NA_CITANIE(zamok) QVERIFY((zamok).Plati())
#endif
