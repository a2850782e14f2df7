// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_chyby.h"

#include "datove_subory.h"

#include <QChar>
#include <QCoreApplication>

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The code point of the UTF-8 sequence at `i` and its length; nothing when
// the bytes there are not UTF-8.
std::optional<std::pair<char32_t, std::size_t>> ZnakUtf8(const std::string& text, std::size_t i)
{
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t dlzka = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    if (dlzka == 0 || i + dlzka > text.size() || !JePlatneUtf8(std::string_view(text).substr(i, dlzka)))
        return std::nullopt;
    char32_t kod = dlzka == 1 ? b : dlzka == 2 ? (b & 0x1F) : dlzka == 3 ? (b & 0x0F) : (b & 0x07);
    for (std::size_t k = 1; k < dlzka; ++k)
        kod = (kod << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    return std::make_pair(kod, dlzka);
}

// A text of the fault's kind in the program's language, filled with the
// fault's values. The count chooses the plural form of a text with %n; Qt
// finds a text without one only when asked without a count.
QString Preloz(const char* sablona, const EChyba& chyba)
{
    std::vector<std::string> hodnoty;
    for (const std::string& hodnota : chyba.Hodnoty())
        hodnoty.push_back(NaVypis(hodnota));
    const int pocet = std::string_view(sablona).find("%n") != std::string_view::npos ? chyba.Pocet() : -1;
    const QString preklad = QCoreApplication::translate("EChyba", sablona, nullptr, pocet);
    return QString::fromStdString(VyplnSablonu(preklad.toStdString(), hodnoty, pocet));
}

}  // namespace

bool Neviditelny(char32_t znak)
{
    // A blank other than the plain one (Word's no-break space) looks like it
    // and is not: the line looks right, and the program reads it otherwise.
    const auto druh = QChar::category(znak);
    return druh == QChar::Other_Control || druh == QChar::Other_Format || druh == QChar::Separator_Line ||
           druh == QChar::Separator_Paragraph || (druh == QChar::Separator_Space && znak != U' ');
}

QString DovodChyby(const EChyba& chyba)
{
    if (!chyba.Dovod().empty())
        return QString::fromStdString(NaVypis(chyba.Dovod()));
    return Preloz(chyba.SablonaDovodu(), chyba);
}

QString PopisChyby(const EChyba& chyba)
{
    return Preloz(chyba.SablonaPopisu(), chyba);
}

QString MiestoChyby(const std::string& subor, int riadok)
{
    const QString meno = QString::fromStdString(NaVypis(subor));
    if (riadok <= 0)
        return meno;
    return QCoreApplication::translate("EChyba", "%1, line %2").arg(meno, QString::number(riadok));
}

QString TextChyby(const EChyba& chyba)
{
    const QString miesto = MiestoChyby(chyba.Subor(), chyba.Riadok());
    const QString popis = PopisChyby(chyba);
    return DovodChyby(chyba) + u'\n' + (miesto.isEmpty() ? popis : miesto + QStringLiteral(": ") + popis);
}

std::string NaVypis(const std::string& text)
{
    static const char* const hex = "0123456789ABCDEF";
    std::string vypis;
    vypis.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto znak = ZnakUtf8(text, i);
        if (!znak) {
            const auto b = static_cast<unsigned char>(text[i]);
            vypis += "\\x";
            vypis += hex[b >> 4];
            vypis += hex[b & 0xF];
            ++i;
            continue;
        }
        const auto [kod, dlzka] = *znak;
        if (Neviditelny(kod)) {
            std::string cislo;
            for (char32_t k = kod; k > 0 || cislo.size() < 4; k >>= 4)
                cislo.insert(cislo.begin(), hex[k & 0xF]);
            vypis += "<U+" + cislo + ">";
        } else {
            vypis.append(text, i, dlzka);
        }
        i += dlzka;
    }
    return vypis;
}
