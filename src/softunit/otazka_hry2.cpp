// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "otazka_hry2.h"

#include <QHash>

QFont PismoOtazky(const QFont& pismoOkna)
{
    QFont pismo = pismoOkna;
    pismo.setPointSize(BodovOtazky);
    return pismo;
}

TTextVPriestore OtazkaVPriestore(const QString& otazka, const QFont& pismoOkna, qreal mierka,
                                 const std::function<QRect(const QRect&)>& premietni)
{
    const auto vOkne = [&premietni](const QRect& miesto) { return premietni ? premietni(miesto) : miesto; };
    // Scaled as the window's layout scales a control's font.
    QFont pismo = PismoOtazky(pismoOkna);
    if (mierka != 1)
        pismo.setPointSizeF(pismo.pointSizeF() * mierka);
    const qreal najmensiBodov = pismoOkna.pointSizeF() * mierka;
    const QPoint roh = vOkne(QRect(RohOtazky, QSize(1, 1))).topLeft();
    const QRect priestor = vOkne(PriestorOtazky);

    // The rules set the same six questions after every edit the teacher
    // makes, and a long one is tried at many sizes: each is set once for
    // its font and room (a handful of contents a session; past that it
    // starts afresh). Kept without its font, which is made again from
    // `pismo`: no font outlives the application.
    struct TNastavena {
        QString Text;
        QRect Miesto;
        qreal Bodov;
        bool Zmenseny;
        bool Zalomeny;
        bool Skrateny;
    };
    thread_local QHash<QString, TNastavena> nastavene;
    QString kluc = otazka;
    kluc += u'\n';
    kluc += pismo.key();
    for (const qreal cislo : {najmensiBodov, qreal(roh.x()), qreal(roh.y()), qreal(priestor.x()), qreal(priestor.y()),
                              qreal(priestor.width()), qreal(priestor.height())}) {
        kluc += u' ';
        kluc += QString::number(cislo);
    }
    auto najdene = nastavene.constFind(kluc);
    if (najdene == nastavene.constEnd()) {
        if (nastavene.size() >= 256)
            nastavene.clear();
        const TTextVPriestore t = TextVPriestore(otazka, pismo, najmensiBodov, roh, priestor);
        najdene = nastavene.insert(kluc, {t.Text, t.Miesto, t.Pismo.pointSizeF(), t.Zmenseny, t.Zalomeny, t.Skrateny});
    }
    TTextVPriestore vysledok{pismo, najdene->Text, najdene->Miesto, najdene->Zmenseny, najdene->Zalomeny,
                             najdene->Skrateny};
    vysledok.Pismo.setPointSizeF(najdene->Bodov);
    return vysledok;
}
