// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The edits of the crash test, the same in the program it kills and in the
// test that works out what each save must leave: edit `k` depends on `k`
// alone, so the k-th save of the example content always writes the same
// bytes. Every kind of save comes round: a new device picture (and the old
// one removed), a renamed device, a new kind and a device given it, the
// title picture, several files at once.

#include "model_editora.h"

#include <QColor>
#include <QImage>
#include <QString>

inline QImage FarbaPokusu(int k, QSize rozmer)
{
    QImage obrazok(rozmer, QImage::Format_RGB32);
    obrazok.fill(QColor::fromHsv((k * 37) % 360, 200, 200));
    return obrazok;
}

inline void UpravaPokusu(TModelEditora& model, int k)
{
    const int riadok = k % model.PocetZariadeni();
    const QString meno = QStringLiteral("Zariadenie %1").arg(k);
    switch (k % 5) {
    case 0:
        model.NastavObrazok(EObrazok::Logo, FarbaPokusu(k, {800, 500}));
        break;
    case 1:
        model.NastavObrazokZariadenia(riadok, FarbaPokusu(k, {128, 128}));
        break;
    case 2:
        model.PremenujZariadenie(riadok, meno);
        break;
    case 3:
        if (model.PocetDruhov() < 6)
            model.PridajDruh(QStringLiteral("Druh %1").arg(k));
        else
            model.PremenujDruh(k % model.PocetDruhov(), QStringLiteral("Druh %1").arg(k));
        model.ZmenDruhZariadenia(riadok, model.Druh(model.PocetDruhov() - 1).Cislo);
        break;
    default:
        model.PremenujZariadenie(riadok, meno);
        model.NastavObrazokZariadenia((riadok + 1) % model.PocetZariadeni(), FarbaPokusu(k, {128, 128}));
        model.NastavObrazok(EObrazok::Ok, FarbaPokusu(k, {36, 36}));
        break;
    }
    model.UkonciPisanie();
}
