// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "citanie_archivu.h"

#include "chyba.h"
#include "datove_subory.h"
#include "obrazok.h"
#include "obsah_hry.h"
#include "polozky_archivu.h"
#include "textovy_subor.h"
#include "zip_v_pamati.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

std::vector<TPolozkaArchivu> ZoznamPoloziek(zip_t* zip, const std::string& archiv)
{
    // The count the archive declares, checked before a name is looked at: a
    // list of thousands of entries is refused at once.
    const zip_int64_t pocet = zip_get_num_entries(zip, 0);
    if (pocet < 0 || static_cast<std::uint64_t>(pocet) > MaxPoloziekArchivu)
        throw EChyba(TDruhChyby::ZipVelaPoloziek, archiv, 0,
                     {pocet < 0 ? std::string("?") : std::to_string(pocet)}, static_cast<int>(MaxPoloziekArchivu));
    constexpr zip_uint64_t potrebne =
        ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
    std::vector<TPolozkaArchivu> polozky;
    polozky.reserve(static_cast<std::size_t>(pocet));
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(pocet); ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        zip_uint8_t system = 0;
        zip_uint32_t atributy = 0;
        if (zip_stat_index(zip, index, 0, &stat) < 0 || (stat.valid & potrebne) != potrebne ||
            zip_file_get_external_attributes(zip, index, 0, &system, &atributy) < 0)
            throw EChyba(TDruhChyby::ZipPoskodeny, archiv);
        TPolozkaArchivu p;
        // In UTF-8: libzip converts a name not marked as UTF-8 from code page 437.
        p.Meno = stat.name;
        // libzip tells the kind of encryption (traditional, AES, one it does
        // not know) instead of the flags it read it from: any is a flag.
        p.Priznaky = stat.encryption_method == ZIP_EM_NONE ? 0 : 0x0001;
        p.Metoda = stat.comp_method;
        p.VytvorenaNa = static_cast<std::uint16_t>(system << 8);
        p.Atributy = atributy;
        p.Zbalena = stat.comp_size;
        p.Rozbalena = stat.size;
        polozky.push_back(std::move(p));
    }
    return polozky;
}

// The bytes of the entry `index`, at most its declared size: libzip is never
// asked for more, but for one byte to learn that the entry ends there, so an
// entry whose data run on past it (a zip bomb declaring a small size) is
// refused. At the end libzip compares the checksum and the size with the
// declared ones.
QByteArray RozbalPolozku(zip_t* zip, zip_uint64_t index, const TPolozkaArchivu& p, const std::string& archiv)
{
    const auto nesedi = [&] { return EChyba(TDruhChyby::ZipNesedi, archiv, 0, {p.Meno}); };
    const TPolozkaZip subor(zip_fopen_index(zip, index, 0));
    if (!subor)
        throw nesedi();
    QByteArray data(static_cast<qsizetype>(p.Rozbalena), Qt::Uninitialized);
    zip_uint64_t precitane = 0;
    while (precitane < p.Rozbalena) {
        const zip_int64_t kus = zip_fread(subor.get(), data.data() + precitane, p.Rozbalena - precitane);
        if (kus <= 0)
            throw nesedi();
        precitane += static_cast<zip_uint64_t>(kus);
    }
    char dalsi = 0;
    if (zip_fread(subor.get(), &dalsi, 1) != 0)
        throw nesedi();
    return data;
}

// Decodes the picture as the games would, within their limits; `pamat` sums
// what the pictures decoded so far take.
void SkontrolujObrazok(const QByteArray& data, const std::string& polozka, const std::string& archiv,
                       long long& pamat)
{
    const auto chyba = [&](TDruhChyby druh, std::vector<std::string> hodnoty = {}) {
        hodnoty.insert(hodnoty.begin(), polozka);
        return EChyba(druh, archiv, 0, std::move(hodnoty));
    };
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader::setAllocationLimit(4 * MaxRozmerObrazka / 1024 * MaxRozmerObrazka / 1024 + 1);
    QImageReader citac(&buffer, "png");
    citac.setDecideFormatFromContent(false);
    if (!citac.canRead())
        throw chyba(TDruhChyby::ZipObrazokNecitatelny);
    const QSize rozmer = citac.size();
    if (!rozmer.isValid())
        throw chyba(TDruhChyby::ZipObrazokNecitatelny);
    if (rozmer.width() > MaxRozmerObrazka || rozmer.height() > MaxRozmerObrazka)
        throw chyba(TDruhChyby::ZipObrazokPrilisVelky, {std::to_string(rozmer.width()),
                                                        std::to_string(rozmer.height()),
                                                        std::to_string(MaxRozmerObrazka)});
    QImage obrazok;
    if (!citac.read(&obrazok))
        throw chyba(TDruhChyby::ZipObrazokNecitatelny);
    pamat += obrazok.sizeInBytes();
    if (pamat > MaxPametObrazkov)
        throw chyba(TDruhChyby::ZipObrazkyPrilisVelke, {std::to_string(MaxPametObrazkov / (1024 * 1024))});
}

std::string_view Bajty(const QByteArray& data)
{
    return {data.constData(), static_cast<std::size_t>(data.size())};
}

// What the teacher is told the content makes.
void Spocitaj(TZdielanyObsah& obsah)
{
    const auto subor = [&obsah](const char* meno) -> const QByteArray* {
        const auto it = obsah.Subory.find(meno);
        return it == obsah.Subory.end() ? nullptr : &it->second;
    };
    if (const QByteArray* hra = subor(SuborObrazkov)) {
        TTextovySubor citany = TTextovySubor::ZBajtov(SuborObrazkov, std::string(Bajty(*hra)));
        obsah.ZariadeniaHry1 = CitajObrazky(citany).Zaznamy.size();
    }
    if (const QByteArray* hra2 = subor(SuborKonektorov)) {
        TTextovySubor citany = TTextovySubor::ZBajtov(SuborKonektorov, std::string(Bajty(*hra2)));
        obsah.Konektory = CitajKonektory(citany).Zaznamy.size();
    }
    if (const QByteArray* hra3 = subor(SuborZariadeni)) {
        TTextovySubor citany = TTextovySubor::ZBajtov(SuborZariadeni, std::string(Bajty(*hra3)));
        std::set<std::string> mena;
        for (const TZaznamZariadenia& z : CitajZariadenia(citany).Zaznamy)
            mena.insert(z.Nazov);
        obsah.ZariadeniaHry2 = mena.size();
    }
    obsah.Obrazky = static_cast<std::size_t>(std::count_if(
        obsah.Subory.begin(), obsah.Subory.end(), [](const auto& s) { return JeSuborObrazka(s.first); }));
}

}  // namespace

TZdielanyObsah OtvorZdielanyObsah(const QByteArray& zip, const std::string& archiv)
{
    if (static_cast<std::uint64_t>(zip.size()) > MaxVelkostArchivu)
        throw EChyba(TDruhChyby::ZipPrilisVelky, archiv, 0,
                     {std::to_string(zip.size()), std::to_string(MaxVelkostArchivu)});
    // A zip archive begins with one of its records; anything else is
    // another kind of file. (libzip takes an empty file for an empty archive.)
    const auto neotvoreny = [&] {
        const bool zipovy = zip.startsWith(QByteArrayLiteral("PK\x03\x04")) ||
                            zip.startsWith(QByteArrayLiteral("PK\x05\x06"));
        return EChyba(zipovy ? TDruhChyby::ZipPoskodeny : TDruhChyby::ZipNieJeZip, archiv);
    };
    if (zip.isEmpty())
        throw neotvoreny();

    // The entries' own checks first: each tells a teacher what is wrong
    // with which file.
    std::vector<TPolozkaArchivu> polozky;
    TRozlozenieArchivu rozlozenie;
    {
        const TZip zoznam = OtvorZipZPamati(zip);
        if (!zoznam)
            throw neotvoreny();
        polozky = ZoznamPoloziek(zoznam.get(), archiv);
        rozlozenie = SkontrolujPolozky(polozky, archiv);
    }
    // Then libzip's: every entry's own header agrees with the list (what
    // another unpacker reads is what was checked), the entries lie before
    // the list, no two share a name, nothing follows the archive's end.
    const TZip archivZip = OtvorZipZPamati(zip, ZIP_CHECKCONS);
    if (!archivZip || zip_get_num_entries(archivZip.get(), 0) != static_cast<zip_int64_t>(polozky.size()))
        throw EChyba(TDruhChyby::ZipPoskodeny, archiv);

    TZdielanyObsah obsah;
    obsah.Priecinok = rozlozenie.Priecinok;
    long long pamat = 0;
    for (const TRozlozenieArchivu::TSubor& s : rozlozenie.Subory) {
        const TPolozkaArchivu& p = polozky[s.Index];
        QByteArray data = RozbalPolozku(archivZip.get(), s.Index, p, archiv);
        if (s.Meno == SuborPopisu) {
            obsah.Popis = CitajPopis(data, archiv, p.Meno);
            continue;
        }
        if (s.Meno.size() > 4 && s.Meno.compare(s.Meno.size() - 4, 4, ".png") == 0)
            SkontrolujObrazok(data, p.Meno, archiv, pamat);
        obsah.Subory.emplace(s.Meno, std::move(data));
    }
    Spocitaj(obsah);
    return obsah;
}

TZdielanyObsah OtvorZdielanySubor(const QString& cesta)
{
    const QFileInfo info(cesta);
    const std::string meno = info.fileName().toStdString();
    if (!info.exists())
        throw EChyba(TDruhChyby::SuborChyba, meno);
    if (info.isDir())
        throw EChyba(TDruhChyby::SuborJePriecinok, meno);
    if (static_cast<std::uint64_t>(info.size()) > MaxVelkostArchivu)
        throw EChyba(TDruhChyby::ZipPrilisVelky, meno, 0,
                     {std::to_string(info.size()), std::to_string(MaxVelkostArchivu)});
    QFile subor(cesta);
    if (!subor.open(QIODevice::ReadOnly))
        throw EChyba(TDruhChyby::SuborNecitatelny, meno, 0, {}, -1, subor.errorString().toStdString());
    // Read no further than the limit: the file may have grown since it was measured.
    const QByteArray zip = subor.read(static_cast<qint64>(MaxVelkostArchivu) + 1);
    if (subor.error() != QFileDevice::NoError)
        throw EChyba(TDruhChyby::SuborNecitatelny, meno, 0, {}, -1, subor.errorString().toStdString());
    return OtvorZdielanyObsah(zip, meno);
}
