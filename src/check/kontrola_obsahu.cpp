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
#include "text_chyby.h"

#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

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

// What the checker says of content that loads but would look odd to a pupil.
class TKontrola {
    Q_DECLARE_TR_FUNCTIONS(TKontrola)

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
        vysledok_.Nalezy.push_back({TZavaznost::Chyba, e.Subor(), e.Riadok(), PopisChyby(e), DovodChyby(e)});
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

    void Varovanie(const std::string& subor, int riadok, const QString& text)
    {
        vysledok_.Nalezy.push_back({TZavaznost::Varovanie, subor, riadok, text, QString()});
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
                      tr("the picture is %1 x %2 pixels, larger than the drawing surface (%3 x %4): the rest is cut "
                         "off")
                          .arg(obrazok.width())
                          .arg(obrazok.height())
                          .arg(TCanvas::Sirka)
                          .arg(TCanvas::Vyska));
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
                          tr("only the picture number %1 is on this line: the game takes the kind number and the name "
                             "from line %2 as the rest of this record")
                              .arg(z.Cislo)
                              .arg(z.RiadokDruhu));
            if (LenMedzery(z.Nazov))
                Varovanie(SuborObrazkov, z.Riadok, tr("the device has no name: its name card would be blank"));
            if (!videne.insert(z.Cislo).second)
                continue;
            const std::string meno = SuborObrazka(z.Cislo);
            try {
                const QImage obrazok = NacitajObrazok(meno, SuborObrazkov, z.Riadok);
                if (obrazok.width() != StranaObrazka || obrazok.height() != StranaObrazka)
                    Varovanie(SuborObrazkov, z.Riadok,
                              tr("the picture \"%1\" is %2 x %3 pixels; the game treats every device picture as "
                                 "%4 x %4")
                                  .arg(QString::fromStdString(meno))
                                  .arg(obrazok.width())
                                  .arg(obrazok.height())
                                  .arg(StranaObrazka));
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
                Varovanie(SuborDruhov, druh.Riadok, tr("the kind has no name: its kind card would be blank"));
            if (i == THvstup::DruhovNaPloche)
                Varovanie(SuborDruhov, druh.Riadok,
                          tr("only %n kind cards fit on the drawing surface: this kind and those after it would lie "
                             "off its edge",
                             nullptr, static_cast<int>(THvstup::DruhovNaPloche)));
        }
        if (druhy.Chyby.empty()) {
            if (druhy.Zaznamy.empty())
                Varovanie(SuborDruhov, 0,
                          tr("the file holds no kinds: no kind card can be placed, game 1 cannot be finished"));
            // A kind number that no kind has can never be answered right.
            else
                for (const TZaznamObrazka& z : zariadenia.Zaznamy)
                    if (!cisla.count(z.Druh))
                        Varovanie(SuborObrazkov, z.Riadok,
                                  tr("kind %1 is not in %2: no kind card would be right for this device")
                                      .arg(z.Druh)
                                      .arg(QLatin1String(SuborDruhov)));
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
                          tr("the connector has no name: its card and the question about it would be blank"));
            // The game numbers the connectors by their place in the file;
            // with a record left out for a fault the places are not known.
            const auto poradie = static_cast<std::int32_t>(i + 1);
            if (konektory.Chyby.empty() && k.Cislo != poradie)
                Varovanie(SuborKonektorov, k.Riadok,
                          tr("the number %1 is written here, but the game numbers the connectors by their order in "
                             "the file: this is connector %2 (write the connectors in the order of the numbers on %3)")
                              .arg(k.Cislo)
                              .arg(poradie)
                              .arg(QLatin1String(ObrazokPc)));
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
                          tr("connector %1 is not one of 1 to %2 (%3): the devices of this group cannot be answered "
                             "right")
                              .arg(z.Konektor)
                              .arg(najviac)
                              .arg(QLatin1String(SuborKonektorov)));
            if (LenMedzery(z.Nazov))
                Varovanie(SuborZariadeni, z.Riadok,
                          z.Nazov.empty() ? tr("an empty line is read as a device with no name: its card would be blank")
                                          : tr("the device has no name: its card would be blank"));
        }
    }

    TVysledokKontroly vysledok_;
};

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

