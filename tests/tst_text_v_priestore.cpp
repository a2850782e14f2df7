// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A text set into a room, as game 2's question is: every length fits, the
// largest size is taken, and what is cut is cut between characters.

#include "otazka_hry2.h"
#include "text_v_priestore.h"

#include <QFontMetrics>
#include <QTest>

namespace {

// The question's room at 990 x 605 and its corner.
const QRect Priestor(QPoint(456, 401), QPoint(815, 441));
constexpr QPoint Roh(456, 416);

QFont Pismo(qreal bodov)
{
    QFont pismo;
    pismo.setPointSizeF(bodov);
    return pismo;
}

QSize Velkost(const TTextVPriestore& t)
{
    return QFontMetrics(t.Pismo).boundingRect(0, 0, 2000, 2000, Qt::AlignLeft | Qt::TextExpandTabs, t.Text).size();
}

}  // namespace

class TstTextVPriestore : public QObject {
    Q_OBJECT
private slots:
    // Texts of every length from one letter to a long paragraph: each is
    // shown in the room, whole while it can be, in a font between the
    // smallest and the label's own.
    void everyLengthFitsTheRoom()
    {
        const QString veta = "\" Konektor na pripojenie k počítačovej sieti cez kábel, ktorý sa používa v školách aj "
                             "doma, v kancelárii aj v obchode, všade kde je počítač\" má na obrázku číslo:";
        const QRect odRohu(Roh, Priestor.bottomRight());
        qreal predtym = 15;
        for (qsizetype dlzka = 1; dlzka <= veta.size(); ++dlzka) {
            const QString text = veta.left(dlzka);
            const TTextVPriestore t = TextVPriestore(text, Pismo(15), 9, Roh, Priestor);
            const QString popis = QString("%1 letters: %2 at %3 pt").arg(dlzka).arg(t.Text).arg(t.Pismo.pointSizeF());
            QVERIFY2(Priestor.contains(t.Miesto), qPrintable(popis));
            QCOMPARE(t.Miesto.size(), Velkost(t));
            QVERIFY2(t.Pismo.pointSizeF() >= 9 && t.Pismo.pointSizeF() <= 15, qPrintable(popis));
            // A longer text is never set larger.
            QVERIFY2(t.Pismo.pointSizeF() <= predtym, qPrintable(popis));
            predtym = t.Pismo.pointSizeF();
            if (!t.Zalomeny && !t.Skrateny) {
                QCOMPARE(t.Text, text);
                QVERIFY2(odRohu.contains(t.Miesto) && t.Miesto.topLeft() == Roh, qPrintable(popis));
            }
            if (t.Zalomeny && !t.Skrateny)
                QCOMPARE(QString(t.Text).remove('\n').remove(' '), QString(text).remove(' '));
            QCOMPARE(t.Text.contains(QChar(0x2026)), t.Skrateny);
            QCOMPARE(t.Zmenseny, t.Pismo.pointSizeF() < 15);
        }
        // The whole paragraph does not fit in two lines: it is shortened, and
        // keeps its beginning and its end.
        const TTextVPriestore cela = TextVPriestore(veta, Pismo(15), 9, Roh, Priestor);
        QVERIFY(cela.Skrateny);
        QVERIFY(cela.Text.startsWith(veta.left(10)));
        QVERIFY(cela.Text.endsWith(veta.right(10)));
    }

    // Shortened in its middle, a text never loses half of a character
    // written in two UTF-16 units.
    void shorteningKeepsWholeCharacters()
    {
        QString text;
        for (int i = 0; i < 300; ++i)
            text += QString::fromUtf8("\xF0\x9F\x94\x8C");  // a plug
        const TTextVPriestore t = TextVPriestore(text, Pismo(15), 9, Roh, Priestor);
        QVERIFY(t.Skrateny);
        QVERIFY(Priestor.contains(t.Miesto));
        const QString bezZlomov = QString(t.Text).remove('\n');
        QVERIFY(bezZlomov.isValidUtf16());
        QCOMPARE(bezZlomov.count(QChar(0x2026)), 1);
    }

    // A text that fits is left as it is, in the label's font at its corner.
    void fittingTextIsLeftAsItIs()
    {
        const QString text = "\" Ružový jack\" má na obrázku číslo:";
        const TTextVPriestore t = TextVPriestore(text, Pismo(15), 9, Roh, Priestor);
        QCOMPARE(t.Text, text);
        QCOMPARE(t.Pismo, Pismo(15));
        QCOMPARE(t.Miesto.topLeft(), Roh);
        QVERIFY(!t.Zmenseny && !t.Zalomeny && !t.Skrateny);
    }

    // Game 2's question set as the window sets it: each length at each
    // scale of the window, asked again and in any order, comes out as the
    // text set afresh in the window's font 15 points large (scaled), never
    // below the window's own size, at the scaled corner and room.
    void questionIsSetAlikeAtEveryScaleAndEveryTime()
    {
        const QString kratka = "\" USB\" má na obrázku číslo:";
        const QString stredna = "\" Zelený jack na zadnej strane skrinky pre reproduktory\" má na obrázku číslo:";
        const QString dlha = "\" Konektor na pripojenie k počítačovej sieti cez kábel, ktorý sa používa v školách aj "
                             "doma, v kancelárii aj v obchode\" má na obrázku číslo:";
        QFont okna;
        okna.setPointSizeF(9);
        for (int kolo = 0; kolo < 2; ++kolo)
            for (const qreal mierka : {1.0, 0.5, 2.0, 1.25})
                for (const QString& otazka : {dlha, kratka, stredna}) {
                    const auto premietni = [mierka](const QRect& r) {
                        return QRectF(QPointF(r.topLeft()) * mierka + QPointF(7, 3), QSizeF(r.size()) * mierka).toRect();
                    };
                    QFont pismo = okna;
                    pismo.setPointSizeF(15 * mierka);
                    const TTextVPriestore ocakavane = TextVPriestore(
                        otazka, pismo, 9 * mierka, premietni(QRect(Roh, QSize(1, 1))).topLeft(), premietni(Priestor));
                    const TTextVPriestore t = OtazkaVPriestore(otazka, okna, mierka, premietni);
                    const QString popis = QStringLiteral("scale %1, round %2: %3").arg(mierka).arg(kolo).arg(otazka);
                    QVERIFY2(t.Text == ocakavane.Text, qPrintable(popis));
                    QVERIFY2(t.Miesto == ocakavane.Miesto, qPrintable(popis));
                    QVERIFY2(t.Pismo == ocakavane.Pismo, qPrintable(popis));
                    QVERIFY2(t.Zmenseny == ocakavane.Zmenseny && t.Zalomeny == ocakavane.Zalomeny &&
                                 t.Skrateny == ocakavane.Skrateny,
                             qPrintable(popis));
                    QCOMPARE(OtazkaSaZmesti(t), !ocakavane.Text.contains(QChar(0x2026)));
                }
        // The window's own numbers: the room ends at the surface's right
        // edge, left of the result line.
        QCOMPARE(PriestorOtazky, Priestor);
        QCOMPARE(RohOtazky, Roh);
    }
};

QTEST_MAIN(TstTextVPriestore)
#include "tst_text_v_priestore.moc"
