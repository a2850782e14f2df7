// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "podobny_subor.h"

#include <algorithm>
#include <system_error>
#include <tuple>

namespace {

// The names of content files are ASCII; other letters are compared as they are.
std::string MalymiPismenami(std::string_view text)
{
    std::string male(text);
    for (char& c : male)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return male;
}

}  // namespace

// Goes through the folder once, gives each regular file the first likeness that fits and keeps the
// best so far.
std::optional<TPodobnySubor> PodobnySubor(const std::filesystem::path& priecinok, std::string_view meno,
                                          const std::vector<std::string_view>& ineFormaty)
{
    const std::string hladane = MalymiPismenami(meno);
    const std::size_t bodka = hladane.rfind('.');
    // The last dot splits the name: "a.b.txt" gives "a.b" and ".txt". Without a dot the whole name
    // is the stem, and the empty extension rules out the doubled one.
    const std::string zaklad = hladane.substr(0, bodka == std::string::npos ? hladane.size() : bodka);
    const std::string pripona = bodka == std::string::npos ? std::string() : hladane.substr(bodka);

    std::optional<TPodobnySubor> najlepsi;
    std::error_code chyba;
    // An empty folder stands for the working folder, as everywhere.
    const std::filesystem::path kde = priecinok.empty() ? std::filesystem::path(".") : priecinok;
    // A folder that cannot be opened ends the loop at once; a failure midway ends it with the best
    // match found until then.
    for (std::filesystem::directory_iterator i(kde, chyba), koniec; !chyba && i != koniec; i.increment(chyba)) {
        // Kept apart from the listing's error, so a file whose type cannot be read is only
        // skipped.
        std::error_code chybaSuboru;
        if (!i->is_regular_file(chybaSuboru))
            continue;
        const std::u8string u8 = i->path().filename().u8string();
        const std::string subor(u8.begin(), u8.end());
        const std::string male = MalymiPismenami(subor);
        std::optional<TPodobnySubor::EAko> ako;
        if (male == hladane && subor != meno)
            ako = TPodobnySubor::EAko::InePismena;
        else if (!pripona.empty() && male == hladane + pripona)
            ako = TPodobnySubor::EAko::DvojitaPripona;
        else if (male.size() > zaklad.size() + 1 && male.starts_with(zaklad) && male[zaklad.size()] == '.' &&
                 std::find(ineFormaty.begin(), ineFormaty.end(), male.substr(zaklad.size() + 1)) != ineFormaty.end())
            ako = TPodobnySubor::EAko::InyFormat;
        // The order of EAko's values is the ranking, and equal kinds go by the name's bytes, so
        // the listing's order does not matter: of "Hra.txt" and "HRA.TXT" the latter wins.
        if (ako && (!najlepsi || std::tie(*ako, subor) < std::tie(najlepsi->Ako, najlepsi->Meno)))
            najlepsi = TPodobnySubor{*ako, subor};
    }
    return najlepsi;
}
