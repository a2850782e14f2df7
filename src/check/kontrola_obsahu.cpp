// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kontrola_obsahu.h"

#include "chyba.h"
#include "datove_subory.h"
#include "hvstup.h"
#include "obrazok.h"
#include "obsah_hry.h"
#include "platno.h"

#include <QChar>
#include <QImage>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The order in which the program reads its files; problems are listed in it.
int PoradieSuboru(const std::string& subor)
{
    static const char* const poradie[] = {ObrazokLogo, SuborObrazkov,   SuborDruhov,   ObrazokZle,
                                          ObrazokOk,   ObrazokPc,       SuborKonektorov, SuborZariadeni};
    for (std::size_t i = 0; i < std::size(poradie); ++i)
        if (subor == poradie[i])
            return static_cast<int>(i);
    return static_cast<int>(std::size(poradie));
}

bool LenMedzery(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= 32; });
}

std::string Rozmer(const QImage& obrazok)
{
    return std::to_string(obrazok.width()) + " x " + std::to_string(obrazok.height());
}

class TKontrola {
public:
    TVysledokKontroly Spusti()
    {
        Logo();
        Hra1();
        Hra2();
        std::stable_sort(vysledok_.Nalezy.begin(), vysledok_.Nalezy.end(), [](const TNalez& a, const TNalez& b) {
            const int pa = PoradieSuboru(a.Subor);
            const int pb = PoradieSuboru(b.Subor);
            return pa != pb ? pa < pb : a.Riadok < b.Riadok;
        });
        return std::move(vysledok_);
    }

private:
    enum TDotknute { Logo_ = 1, Hra1_ = 2, Hra2_ = 4 };

    void Chyba(const EChyba& e, int dotknute)
    {
        std::string text = e.Miesto();
        if (text.empty())
            text = e.Sprava();
        else if (!e.Sprava().empty())
            text += " (" + e.Sprava() + ")";
        vysledok_.Nalezy.push_back({TZavaznost::Chyba, e.Subor(), e.Riadok(), std::move(text)});
        if (dotknute & Logo_)
            vysledok_.LogoSaUkaze = false;
        if (dotknute & Hra1_)
            vysledok_.Hra1Zacne = false;
        if (dotknute & Hra2_)
            vysledok_.Hra2Zacne = false;
    }

    // The faults a loader found in `subor`; it stops reading at the cap.
    template <typename TZaznam>
    void Chyby(const char* subor, const TNacitane<TZaznam>& nacitane, int dotknute)
    {
        for (const EChyba& e : nacitane.Chyby)
            Chyba(e, dotknute);
        if (nacitane.Chyby.size() >= MaxChybVSubore)
            vysledok_.Nedocitane.emplace_back(subor);
    }

    void Varovanie(const std::string& subor, int riadok, const std::string& text)
    {
        std::string miesto = subor;
        if (riadok > 0)
            miesto += ", line " + std::to_string(riadok);
        vysledok_.Nalezy.push_back({TZavaznost::Varovanie, subor, riadok, miesto + ": " + text});
    }

    // A picture the window or a game loads by its own name.
    std::optional<QImage> Obrazok(const std::string& meno, int dotknute)
    {
        try {
            return NacitajObrazok(meno);
        } catch (const EChyba& e) {
            Chyba(e, dotknute);
            return std::nullopt;
        }
    }

    void VacsiAkoPlocha(const char* meno, const QImage& obrazok)
    {
        if (obrazok.width() > TCanvas::Sirka || obrazok.height() > TCanvas::Vyska)
            Varovanie(meno, 0,
                      "the picture is " + Rozmer(obrazok) + " pixels, larger than the drawing surface (" +
                          std::to_string(TCanvas::Sirka) + " x " + std::to_string(TCanvas::Vyska) +
                          "): the rest is cut off");
    }

    void Logo()
    {
        if (const auto logo = Obrazok(ObrazokLogo, Logo_))
            VacsiAkoPlocha(ObrazokLogo, *logo);
    }

    void Hra1()
    {
        const auto zariadenia = CitajObrazky();
        Chyby(SuborObrazkov, zariadenia, Hra1_);
        // Each picture is loaded once, however many records name it; a fault
        // in it is told at the first record that names it.
        std::set<std::int32_t> videne;
        for (const TZaznamObrazka& z : zariadenia.Zaznamy) {
            if (z.RiadokDruhu != z.Riadok)
                Varovanie(SuborObrazkov, z.Riadok,
                          "only the picture number " + std::to_string(z.Cislo) +
                              " is on this line: the game takes the kind number and the name from line " +
                              std::to_string(z.RiadokDruhu) + " as the rest of this record");
            if (LenMedzery(z.Nazov))
                Varovanie(SuborObrazkov, z.Riadok, "the device has no name: its name card would be blank");
            if (!videne.insert(z.Cislo).second)
                continue;
            const std::string meno = SuborObrazka(z.Cislo);
            try {
                const QImage obrazok = NacitajObrazok(meno, SuborObrazkov, z.Riadok);
                if (obrazok.width() != StranaObrazka || obrazok.height() != StranaObrazka)
                    Varovanie(SuborObrazkov, z.Riadok,
                              "the picture \"" + meno + "\" is " + Rozmer(obrazok) +
                                  " pixels; the game treats every device picture as " +
                                  std::to_string(StranaObrazka) + " x " + std::to_string(StranaObrazka));
            } catch (const EChyba& e) {
                Chyba(e, Hra1_);
            }
        }

        const auto druhy = CitajDruhy();
        Chyby(SuborDruhov, druhy, Hra1_);
        std::set<std::int32_t> cisla;
        for (std::size_t i = 0; i < druhy.Zaznamy.size(); ++i) {
            const TZaznamMena& druh = druhy.Zaznamy[i];
            cisla.insert(druh.Cislo);
            if (LenMedzery(druh.Nazov))
                Varovanie(SuborDruhov, druh.Riadok, "the kind has no name: its kind card would be blank");
            if (i == THvstup::DruhovNaPloche)
                Varovanie(SuborDruhov, druh.Riadok,
                          "only " + std::to_string(THvstup::DruhovNaPloche) +
                              " kind cards fit on the drawing surface: this kind and those after it would lie "
                              "off its edge");
        }
        if (druhy.Chyby.empty()) {
            if (druhy.Zaznamy.empty())
                Varovanie(SuborDruhov, 0,
                          "the file holds no kinds: no kind card can be placed, game 1 cannot be finished");
            // A kind number that no kind has can never be answered right.
            else
                for (const TZaznamObrazka& z : zariadenia.Zaznamy)
                    if (!cisla.count(z.Druh))
                        Varovanie(SuborObrazkov, z.Riadok,
                                  "kind " + std::to_string(z.Druh) + " is not in " + SuborDruhov +
                                      ": no kind card would be right for this device");
        }

        Obrazok(ObrazokZle, Hra1_ | Hra2_);
        Obrazok(ObrazokOk, Hra1_ | Hra2_);
    }

    void Hra2()
    {
        if (const auto pc = Obrazok(ObrazokPc, Hra2_))
            VacsiAkoPlocha(ObrazokPc, *pc);

        const auto konektory = CitajKonektory();
        Chyby(SuborKonektorov, konektory, Hra2_);
        for (std::size_t i = 0; i < konektory.Zaznamy.size(); ++i) {
            const TZaznamMena& k = konektory.Zaznamy[i];
            if (LenMedzery(k.Nazov))
                Varovanie(SuborKonektorov, k.Riadok,
                          "the connector has no name: its card and the question about it would be blank");
            // The game numbers the connectors by their place in the file;
            // with a record left out for a fault the places are not known.
            const auto poradie = static_cast<std::int32_t>(i + 1);
            if (konektory.Chyby.empty() && k.Cislo != poradie)
                Varovanie(SuborKonektorov, k.Riadok,
                          "the number " + std::to_string(k.Cislo) + " is written here, but the game numbers the "
                              "connectors by their order in the file: this is connector " +
                              std::to_string(poradie) + " (write the connectors in the order of the numbers on " +
                              ObrazokPc + ")");
        }

        const auto zariadenia = CitajZariadenia();
        Chyby(SuborZariadeni, zariadenia, Hra2_);
        // A group's number is told once, not for each of its devices; after a
        // number that could not be read the fault is already told.
        std::set<int> skupiny;
        for (const TZaznamZariadenia& z : zariadenia.Zaznamy) {
            const auto najviac = static_cast<std::int32_t>(PocetKonektorov);
            if ((z.Konektor < 1 || z.Konektor > najviac) && z.RiadokKonektora > 0 &&
                skupiny.insert(z.RiadokKonektora).second)
                Varovanie(SuborZariadeni, z.RiadokKonektora,
                          "connector " + std::to_string(z.Konektor) + " is not one of 1 to " +
                              std::to_string(najviac) + " (" + SuborKonektorov +
                              "): the devices of this group cannot be answered right");
            if (LenMedzery(z.Nazov))
                Varovanie(SuborZariadeni, z.Riadok,
                          z.Nazov.empty() ? "an empty line is read as a device with no name: its card would be blank"
                                          : "the device has no name: its card would be blank");
        }
    }

    TVysledokKontroly vysledok_;
};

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

}  // namespace

int TVysledokKontroly::PocetChyb() const
{
    return static_cast<int>(std::count_if(Nalezy.begin(), Nalezy.end(),
                                          [](const TNalez& n) { return n.Zavaznost == TZavaznost::Chyba; }));
}

int TVysledokKontroly::PocetVarovani() const
{
    return static_cast<int>(Nalezy.size()) - PocetChyb();
}

TVysledokKontroly SkontrolujObsah()
{
    return TKontrola().Spusti();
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
        const auto druh = QChar::category(static_cast<char32_t>(kod));
        if (druh == QChar::Other_Control || druh == QChar::Other_Format || druh == QChar::Separator_Line ||
            druh == QChar::Separator_Paragraph) {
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
