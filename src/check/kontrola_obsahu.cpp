// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kontrola_obsahu.h"

#include "chyba.h"
#include "datove_subory.h"
#include "hvstup.h"
#include "model_obsahu.h"
#include "obsah_hry.h"
#include "platno.h"
#include "text_chyby.h"

#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace {

// Goes over loaded content and gathers what is wrong or odd into one sorted list. SkontrolujObsah
// loads the folder and hands it to a TKontrola, whose Spusti looks at the logo, game 1 and game 2
// in turn. Errors are faults the loaders recorded and decide whether the logo shows and the games
// start; warnings come from the checks here and leave those flags alone. Blank names are found by
// LenMedzery: an empty text passes, and the unsigned cast keeps UTF-8 bytes above 127 from
// counting as blank.
bool LenMedzery(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= 32; });
}

// Whether game 1 reads `subor` too: the marks both games show are told once,
// with game 1.
bool CitaAjHra1(const std::string& subor)
{
    return std::find(std::begin(SuboryHry1), std::end(SuboryHry1), subor) != std::end(SuboryHry1);
}

// What the checker says of the content as the program loads it: every fault
// the loaders found, and what would look odd to a pupil.
class TKontrola {
    // Gives this plain class a tr() of its own. The class name is the translation context, so
    // renaming the class would part its texts from their translations.
    Q_DECLARE_TR_FUNCTIONS(TKontrola)

public:
    explicit TKontrola(const TObsah& obsah) : obsah_(obsah) {}

    // Call it once per object: the result is moved out at the end. Game 1 has to come before game
    // 2, because Hra2 leaves out faults in the files that Hra1 has already told.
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
    // Turns a loader's fault into a finding. The texts are made here, so the finding no longer
    // needs the EChyba.
    void Chyba(const EChyba& e)
    {
        vysledok_.Nalezy.push_back({TZavaznost::Chyba, e.Subor(), e.Riadok(), PopisChyby(e), DovodChyby(e)});
    }

    // A loader stops reading a file at the cap of its faults.
    template <typename TZaznam>
    void Nedocitany(const char* subor, const TNacitane<TZaznam>& nacitane)
    {
        if (nacitane.Chyby.size() >= MaxChybVSubore)
            vysledok_.Nedocitane.emplace_back(subor);
    }

    void Varovanie(const std::string& subor, int riadok, const QString& text)
    {
        vysledok_.Nalezy.push_back({TZavaznost::Varovanie, subor, riadok, text, QString()});
    }

    void VacsiAkoPlocha(const char* meno, const QImage& obrazok)
    {
        // A picture of exactly the surface's size is fine; one pixel more in either direction is
        // enough for the warning.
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
        // A logo with a fault is not measured, so it gets the error alone. The flag for the logo
        // has no effect on whether the games start.
        if (obsah_.Logo.Chyba) {
            Chyba(*obsah_.Logo.Chyba);
            vysledok_.LogoSaUkaze = false;
        } else {
            VacsiAkoPlocha(ObrazokLogo, obsah_.Logo.Obrazok);
        }
    }

    void Hra1()
    {
        const TObsahHry1& hra = obsah_.Hra1;
        const std::vector<EChyba> chyby = hra.Chyby();
        // A single fault in any part of game 1 is enough to keep it from starting.
        vysledok_.Hra1Zacne = chyby.empty();
        for (const EChyba& e : chyby)
            Chyba(e);
        Nedocitany(SuborObrazkov, hra.Zariadenia);
        Nedocitany(SuborDruhov, hra.Druhy);

        const auto& zariadenia = hra.Zariadenia.Zaznamy;
        // A picture is told of at the first record that names it.
        std::set<std::int32_t> videne;
        for (const TZaznamObrazka& z : zariadenia) {
            if (z.RiadokDruhu != z.Riadok)
                Varovanie(SuborObrazkov, z.Riadok,
                          tr("only the picture number %1 is on this line: the game takes the kind number and the name "
                             "from line %2 as the rest of this record")
                              .arg(z.Cislo)
                              .arg(z.RiadokDruhu));
            // This comes before the test for repeated numbers, so a second device with the same
            // picture is still told of its blank name.
            if (LenMedzery(z.Nazov))
                Varovanie(SuborObrazkov, z.Riadok, tr("the device has no name: its name card would be blank"));
            // insert() gives false for a number already seen. For the numbers 3, 5, 3 the last
            // record skips only the size check below.
            if (!videne.insert(z.Cislo).second)
                continue;
            const auto obrazok = hra.Obrazky.find(z.Cislo);
            // A number without a loaded picture has no size to judge, so it is passed over here.
            // In the text %4 stands twice, and one arg() fills both.
            if (obrazok != hra.Obrazky.end() &&
                (obrazok->second.width() != StranaObrazka || obrazok->second.height() != StranaObrazka))
                Varovanie(SuborObrazkov, z.Riadok,
                          tr("the picture \"%1\" is %2 x %3 pixels; the game treats every device picture as %4 x %4")
                              .arg(QString::fromStdString(SuborObrazka(z.Cislo)))
                              .arg(obrazok->second.width())
                              .arg(obrazok->second.height())
                              .arg(StranaObrazka));
        }

        const auto& druhy = hra.Druhy.Zaznamy;
        // The kind numbers found in the file, gathered in this loop for the check of the devices
        // after it.
        std::set<std::int32_t> cisla;
        for (std::size_t i = 0; i < druhy.size(); ++i) {
            const TZaznamMena& druh = druhy[i];
            cisla.insert(druh.Cislo);
            if (LenMedzery(druh.Nazov))
                Varovanie(SuborDruhov, druh.Riadok, tr("the kind has no name: its kind card would be blank"));
            // The index starts at 0, so it equals the limit at the first kind that no longer fits.
            // If six cards fitted, the seventh kind would get the warning and the eighth none,
            // which keeps it to one warning.
            if (i == THvstup::DruhovNaPloche)
                Varovanie(SuborDruhov, druh.Riadok,
                          tr("only %n kind cards fit on the drawing surface: this kind and those after it would lie "
                             "off its edge",
                             nullptr, static_cast<int>(THvstup::DruhovNaPloche)));
        }
        // Only a list of kinds read without a fault can be trusted to be whole. With a record left
        // out, its devices would be warned about a missing kind although the real trouble is the
        // fault already told.
        if (hra.Druhy.Chyby.empty()) {
            if (druhy.empty())
                Varovanie(SuborDruhov, 0,
                          tr("the file holds no kinds: no kind card can be placed, game 1 cannot be finished"));
            // A kind number that no kind has can never be answered right.
            else
                for (const TZaznamObrazka& z : zariadenia)
                    if (!cisla.count(z.Druh))
                        Varovanie(SuborObrazkov, z.Riadok,
                                  tr("kind %1 is not in %2: no kind card would be right for this device")
                                      .arg(z.Druh)
                                      .arg(QLatin1String(SuborDruhov)));
        }
    }

    void Hra2()
    {
        const TObsahHry2& hra = obsah_.Hra2;
        const std::vector<EChyba> chyby = hra.Chyby();
        // Taken from the full list, before the shared files are filtered out below: a fault in a
        // file both games read is listed once but stops both games.
        vysledok_.Hra2Zacne = chyby.empty();
        for (const EChyba& e : chyby)
            if (!CitaAjHra1(e.Subor()))
                Chyba(e);
        Nedocitany(SuborKonektorov, hra.Konektory);
        Nedocitany(SuborZariadeni, hra.Zariadenia);

        if (!hra.Pc.Chyba)
            VacsiAkoPlocha(ObrazokPc, hra.Pc.Obrazok);

        const auto& konektory = hra.Konektory.Zaznamy;
        for (std::size_t i = 0; i < konektory.size(); ++i) {
            const TZaznamMena& k = konektory[i];
            if (LenMedzery(k.Nazov))
                Varovanie(SuborKonektorov, k.Riadok,
                          tr("the connector has no name: its card and the question about it would be blank"));
            // The game numbers the connectors by their place in the file;
            // with a record left out for a fault the places are not known.
            const auto poradie = static_cast<std::int32_t>(i + 1);
            if (hra.Konektory.Chyby.empty() && k.Cislo != poradie)
                Varovanie(SuborKonektorov, k.Riadok,
                          tr("the number %1 is written here, but the game numbers the connectors by their order in "
                             "the file: this is connector %2 (write the connectors in the order of the numbers on %3)")
                              .arg(k.Cislo)
                              .arg(poradie)
                              .arg(QLatin1String(ObrazokPc)));
        }

        // A group's number is told once, not for each of its devices; after a
        // number that could not be read the fault is already told.
        std::set<int> skupiny;
        for (const TZaznamZariadenia& z : hra.Zariadenia.Zaznamy) {
            const auto najviac = static_cast<std::int32_t>(PocetKonektorov);
            if ((z.Konektor < 1 || z.Konektor > najviac) && z.RiadokKonektora > 0 &&
                skupiny.insert(z.RiadokKonektora).second)
                Varovanie(SuborZariadeni, z.RiadokKonektora,
                          tr("connector %1 is not one of 1 to %2 (%3): the devices of this group cannot be answered "
                             "right")
                              .arg(z.Konektor)
                              .arg(najviac)
                              .arg(QLatin1String(SuborKonektorov)));
            // Told for each device, unlike the number of its group. An empty line gets words of
            // its own, as the teacher may not know that it counts as a device.
            if (LenMedzery(z.Nazov))
                Varovanie(SuborZariadeni, z.Riadok,
                          z.Nazov.empty() ? tr("an empty line is read as a device with no name: its card would be blank")
                                          : tr("the device has no name: its card would be blank"));
        }
    }

    // Only a reference: the content must outlive the checker.
    const TObsah& obsah_;
    TVysledokKontroly vysledok_;
};

}  // namespace

int TVysledokKontroly::PocetChyb() const
{
    return static_cast<int>(std::count_if(Nalezy.begin(), Nalezy.end(),
                                          [](const TNalez& n) { return n.Zavaznost == TZavaznost::Chyba; }));
}

// Whatever is not an error counts as a warning, which holds while TZavaznost has just two values:
// 7 findings with 2 errors leave 5 warnings.
int TVysledokKontroly::PocetVarovani() const
{
    return static_cast<int>(Nalezy.size()) - PocetChyb();
}

TVysledokKontroly SkontrolujObsah(const std::filesystem::path& priecinok)
{
    // Kept in a local variable because TKontrola only refers to it; a temporary passed to the
    // constructor would be gone before Spusti ran if the two calls were ever split.
    const TObsah obsah = NacitajObsah(priecinok);
    return TKontrola(obsah).Spusti();
}

