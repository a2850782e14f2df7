// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_v_priestore.h"

#include <QFontMetrics>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// A text is kept in one line down to this part of the label's size; a
// smaller one-line text would be harder to read than the same in lines,
// which are set at this size or smaller.
constexpr qreal JedenRiadokAsi = 0.8;

// The size a plain-text label without a frame takes for `text`: measured as
// QLabel measures itself.
QSize Velkost(const QString& text, const QFont& pismo)
{
    return QFontMetrics(pismo).boundingRect(0, 0, 2000, 2000, Qt::AlignLeft | Qt::TextExpandTabs, text).size();
}

// `text` broken into lines no wider than `sirka`, at blanks where it can be.
QString Zalomeny(const QString& text, const QFont& pismo, int sirka)
{
    QTextLayout sadzba(text, pismo);
    QTextOption moznosti;
    moznosti.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    sadzba.setTextOption(moznosti);
    QStringList riadky;
    sadzba.beginLayout();
    for (QTextLine riadok = sadzba.createLine(); riadok.isValid(); riadok = sadzba.createLine()) {
        riadok.setLineWidth(sirka);
        QString cast = text.mid(riadok.textStart(), riadok.textLength());
        while (!cast.isEmpty() && cast.back().isSpace())
            cast.chop(1);
        riadky << cast;
    }
    sadzba.endLayout();
    return riadky.join('\n');
}

// `text` without all but `zostava` of its characters, "…" in their place;
// a character written as two UTF-16 units is never split.
QString BezStredu(const QString& text, qsizetype zostava)
{
    QString zaciatok = text.left(zostava - zostava / 2);
    QString koniec = text.right(zostava / 2);
    if (!zaciatok.isEmpty() && zaciatok.back().isHighSurrogate())
        zaciatok.chop(1);
    if (!koniec.isEmpty() && koniec.front().isLowSurrogate())
        koniec.remove(0, 1);
    return zaciatok + QChar(0x2026) + koniec;
}

}  // namespace

TTextVPriestore TextVPriestore(const QString& text, const QFont& pismo, qreal najmensiBodov, QPoint roh,
                               const QRect& priestor)
{
    const QRect odRohu(roh, priestor.bottomRight());
    const auto vJednomRiadku = [&](const QFont& p) -> std::optional<QRect> {
        const QRect miesto(roh, Velkost(text, p));
        return odRohu.contains(miesto) ? std::optional(miesto) : std::nullopt;
    };
    const auto vRiadkoch = [&](const QString& t, const QFont& p) -> std::optional<TTextVPriestore> {
        const QString riadky = Zalomeny(t, p, priestor.width());
        const QSize velkost = Velkost(riadky, p);
        if (velkost.width() > priestor.width() || velkost.height() > priestor.height())
            return std::nullopt;
        const QRect miesto(QPoint(priestor.left(), priestor.bottom() + 1 - velkost.height()), velkost);
        return TTextVPriestore{p, riadky, miesto, false, riadky.contains('\n'), false};
    };

    if (const auto miesto = vJednomRiadku(pismo))
        return {pismo, text, *miesto};

    // The sizes tried, largest first.
    const qreal bodov = pismo.pointSizeF();
    std::vector<QFont> velkosti;
    for (int krok = 0; bodov - 0.5 * krok >= najmensiBodov - 1e-9; ++krok) {
        velkosti.push_back(pismo);
        velkosti.back().setPointSizeF(bodov - 0.5 * krok);
    }

    // In its own place, a little smaller; then over the room's lines, from
    // there on down, so that a longer text is never set larger.
    for (const QFont& mensie : velkosti)
        if (mensie.pointSizeF() >= JedenRiadokAsi * bodov - 1e-9)
            if (const auto miesto = vJednomRiadku(mensie))
                return {mensie, text, *miesto, mensie.pointSizeF() < bodov};
    for (const QFont& mensie : velkosti)
        if (mensie.pointSizeF() <= JedenRiadokAsi * bodov + 1e-9)
            if (auto zalomeny = vRiadkoch(text, mensie)) {
                zalomeny->Zmenseny = mensie.pointSizeF() < bodov;
                return *zalomeny;
            }

    // As much of the text as the room takes at the smallest size.
    QFont mensie = pismo;
    mensie.setPointSizeF(std::min(bodov, najmensiBodov));
    TTextVPriestore skrateny{mensie, QString(QChar(0x2026)), QRect(roh, Velkost(QString(QChar(0x2026)), mensie)),
                             true, false, true};
    qsizetype da = 0;
    qsizetype neda = text.size();
    while (neda - da > 1) {
        const qsizetype zostava = (da + neda) / 2;
        if (auto t = vRiadkoch(BezStredu(text, zostava), mensie)) {
            da = zostava;
            skrateny = *t;
            skrateny.Zmenseny = true;
            skrateny.Skrateny = true;
        } else {
            neda = zostava;
        }
    }
    return skrateny;
}
