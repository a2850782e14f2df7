#include "datove_subory.h"

#include "chyba.h"
#include "textovy_subor.h"

#include <cstring>
#include <set>

namespace {

// The names are drawn and compared as UTF-8: a file saved in another encoding
// would show garbage on the cards, so it is refused where it goes wrong.
std::string OverenyNazov(const TTextovySubor& subor, int riadok, std::string nazov)
{
    if (nazov.size() > MaxDlzkaMena)
        throw EChyba("Invalid input", subor.Meno(), riadok,
                     "the name is " + std::to_string(nazov.size()) + " bytes long (at most " +
                         std::to_string(MaxDlzkaMena) + ")");
    if (!JePlatneUtf8(nazov))
        throw EChyba("Invalid input", subor.Meno(), riadok,
                     "the text is not UTF-8 (save the file in the UTF-8 encoding)");
    return nazov;
}

// Records of "hra.txt", "hra1.txt" and "hra2.txt" are read while anything
// but blank space is left: line breaks after the last record, which editors
// like to add, are not read as one more empty record.
bool DalsiZaznam(const TTextovySubor& subor)
{
    return !subor.Eof() && !subor.LenMedzeryDoKonca();
}

std::vector<TZaznamMena> CitajMena(TTextovySubor& subor, int najviac)
{
    std::vector<TZaznamMena> zaznamy;
    while (DalsiZaznam(subor)) {
        TZaznamMena z;
        z.Cislo = subor.CitajCislo();
        z.Riadok = subor.Riadok();
        if (najviac > 0 && static_cast<int>(zaznamy.size()) == najviac)
            throw EChyba("Invalid input", subor.Meno(), z.Riadok,
                         "one record too many: the file must hold exactly " + std::to_string(najviac) +
                             " records, one per line");
        z.Nazov = OverenyNazov(subor, z.Riadok, subor.CitajZvysokRiadku());
        zaznamy.push_back(std::move(z));
    }
    return zaznamy;
}

}  // namespace

bool JePlatneUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        // Most of a Slovak text is ASCII: skip it eight bytes at a time.
        std::uint64_t osem;
        if (i + 8 <= text.size() && (std::memcpy(&osem, text.data() + i, 8), (osem & 0x8080808080808080ull) == 0)) {
            i += 8;
            continue;
        }
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t dlzka;
        std::uint32_t kod;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            dlzka = 2;
            kod = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            dlzka = 3;
            kod = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            dlzka = 4;
            kod = b & 0x07;
        } else {
            return false;
        }
        if (i + dlzka > text.size())
            return false;
        for (std::size_t k = 1; k < dlzka; ++k) {
            const auto p = static_cast<unsigned char>(text[i + k]);
            if ((p & 0xC0) != 0x80)
                return false;
            kod = (kod << 6) | (p & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        static constexpr std::uint32_t najmensi[] = {0, 0, 0x80, 0x800, 0x10000};
        if (kod < najmensi[dlzka] || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF))
            return false;
        i += dlzka;
    }
    return true;
}

void CitajObrazky(TTextovySubor& subor, const std::function<void(const TZaznamObrazka&)>& priZazname)
{
    int pocet = 0;
    while (DalsiZaznam(subor)) {
        TZaznamObrazka z;
        z.Cislo = subor.CitajCislo();
        z.Riadok = subor.Riadok();
        z.Druh = subor.CitajCislo();
        z.Nazov = OverenyNazov(subor, subor.Riadok(), subor.CitajZvysokRiadku());
        priZazname(z);
        ++pocet;
    }
    if (pocet < PocetObrazkovVHre)
        throw EChyba("Invalid input", subor.Meno(), 0,
                     "the game needs at least " + std::to_string(PocetObrazkovVHre) +
                         " devices, one per line, but the file holds " + std::to_string(pocet));
}

void CitajObrazky(const std::function<void(const TZaznamObrazka&)>& priZazname)
{
    TTextovySubor subor(SuborObrazkov);
    CitajObrazky(subor, priZazname);
}

std::vector<TZaznamMena> CitajDruhy(TTextovySubor& subor)
{
    return CitajMena(subor, 0);
}

std::vector<TZaznamMena> CitajDruhy()
{
    TTextovySubor subor(SuborDruhov);
    return CitajDruhy(subor);
}

std::vector<TZaznamMena> CitajKonektory(TTextovySubor& subor)
{
    auto konektory = CitajMena(subor, PocetKonektorov);
    if (konektory.size() != PocetKonektorov)
        throw EChyba("Invalid input", subor.Meno(), 0,
                     "the file must hold exactly " + std::to_string(PocetKonektorov) +
                         " connectors, one per line, but it holds " + std::to_string(konektory.size()));
    return konektory;
}

std::vector<TZaznamMena> CitajKonektory()
{
    TTextovySubor subor(SuborKonektorov);
    return CitajKonektory(subor);
}

std::vector<TZaznamZariadenia> CitajZariadenia(TTextovySubor& subor)
{
    std::vector<TZaznamZariadenia> zariadenia;
    zariadenia.reserve(subor.OdhadRiadkov());
    std::int32_t konektor = subor.CitajCisloRiadok();
    while (!subor.Eof()) {
        const int riadok = subor.Riadok();
        std::string nazov = subor.CitajRiadok();
        if (nazov == ";") {
            konektor = subor.CitajCisloRiadok();
            continue;
        }
        zariadenia.push_back({konektor, OverenyNazov(subor, riadok, std::move(nazov)), riadok});
    }

    // The game shows six different devices; with fewer it could never pick them.
    std::set<std::string_view> rozne;
    for (const auto& z : zariadenia) {
        rozne.insert(z.Nazov);
        if (rozne.size() >= PocetZobrazenychZariadeni)
            return zariadenia;
    }
    throw EChyba("Invalid input", subor.Meno(), 0,
                 "the game needs at least " + std::to_string(PocetZobrazenychZariadeni) +
                     " different device names, but the file holds " + std::to_string(rozne.size()));
}

std::vector<TZaznamZariadenia> CitajZariadenia()
{
    TTextovySubor subor(SuborZariadeni);
    return CitajZariadenia(subor);
}
