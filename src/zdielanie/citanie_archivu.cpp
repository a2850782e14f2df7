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

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

// Turns a shared zip file into content held in memory, throwing EChyba at the first check that
// fails. OtvorZdielanySubor reads the file and hands its bytes to OtvorZdielanyObsah, which lists
// the entries here, has SkontrolujPolozky judge the list, and only then unpacks. The listing and
// the unpacking both walk the archive from its first entry, so an index in the list is also a
// position in the archive. The description is parsed, pictures are decoded once as a test, and the
// files are kept as raw bytes. Spocitaj runs last, because it counts over the complete set.
std::vector<TPolozkaArchivu> ZoznamPoloziek(QuaZip& zip, const std::string& archiv)
{
    // The count the archive declares, checked before a name is read: a list
    // of millions of entries is refused at once.
    const int pocet = zip.getEntriesCount();
    // A negative count means the list could not be read, so the fault shows "?" in place of a
    // number.
    if (pocet < 0 || static_cast<std::size_t>(pocet) > MaxPoloziekArchivu)
        throw EChyba(TDruhChyby::ZipVelaPoloziek, archiv, 0,
                     {pocet < 0 ? std::string("?") : std::to_string(pocet)}, static_cast<int>(MaxPoloziekArchivu));
    std::vector<TPolozkaArchivu> polozky;
    for (bool dalsia = zip.goToFirstFile(); dalsia; dalsia = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info))
            throw EChyba(TDruhChyby::ZipPoskodeny, archiv);
        TPolozkaArchivu p;
        p.Meno = info.name.toStdString();
        p.Priznaky = info.flags;
        p.Metoda = info.method;
        p.VytvorenaNa = info.versionCreated;
        p.Atributy = info.externalAttr;
        p.Zbalena = info.compressedSize;
        p.Rozbalena = info.uncompressedSize;
        polozky.push_back(std::move(p));
        // A count that lied: the list goes on past what was declared.
        if (polozky.size() > MaxPoloziekArchivu)
            throw EChyba(TDruhChyby::ZipVelaPoloziek, archiv, 0, {std::to_string(polozky.size()) + "+"},
                         static_cast<int>(MaxPoloziekArchivu));
    }
    // goToNextFile returns false both at the end of the list and on an error; only the zip error
    // tells the two apart.
    if (zip.getZipError() != UNZ_OK)
        throw EChyba(TDruhChyby::ZipPoskodeny, archiv);
    return polozky;
}

// The bytes of the current entry, at most its declared size: the reader is
// never asked for more, so an entry whose data run on past it (a zip bomb
// declaring a small size) is cut there, and its checksum then fails.
QByteArray RozbalPolozku(QuaZip& zip, const TPolozkaArchivu& p, const std::string& archiv)
{
    const auto nesedi = [&] { return EChyba(TDruhChyby::ZipNesedi, archiv, 0, {p.Meno}); };
    QuaZipFile subor(&zip);
    if (!subor.open(QIODevice::ReadOnly))
        throw nesedi();
    // SkontrolujPolozky has already capped the declared size, so this allocation is bounded. The
    // bytes may start uninitialized because the data is returned only when all of them were
    // filled.
    QByteArray data(static_cast<qsizetype>(p.Rozbalena), Qt::Uninitialized);
    qint64 precitane = 0;
    while (precitane < static_cast<qint64>(p.Rozbalena)) {
        const qint64 kus = subor.read(data.data() + precitane, static_cast<qint64>(p.Rozbalena) - precitane);
        // A read may give fewer bytes than asked, hence the loop. Zero or a negative result must
        // end it, or it would spin forever; the short total is caught below.
        if (kus <= 0)
            break;
        precitane += kus;
    }
    // The checksum is compared when the entry is closed, so the error has to be read after this
    // call, not before.
    subor.close();
    if (precitane != static_cast<qint64>(p.Rozbalena) || subor.getZipError() != UNZ_OK)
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
    // The limit is in MiB, at 4 bytes a pixel: for 4096 it is 16384 / 1024 = 16, times 4096 / 1024
    // = 64, plus 1, so 65. It is a static setting of QImageReader and applies to every reader in
    // the process.
    QImageReader::setAllocationLimit(4 * MaxRozmerObrazka / 1024 * MaxRozmerObrazka / 1024 + 1);
    QImageReader citac(&buffer, "png");
    // Together with the "png" given above, this keeps Qt from trying its other decoders on data
    // that is really another format.
    citac.setDecideFormatFromContent(false);
    if (!citac.canRead())
        throw chyba(TDruhChyby::ZipObrazokNecitatelny);
    // The size comes from the picture's header, so oversized dimensions are refused before any
    // pixels are decoded.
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
    // Counts the decoded pixels, not the packed file. The image itself is dropped on return and
    // only the sum carries over to the next picture.
    pamat += obrazok.sizeInBytes();
    if (pamat > MaxPametObrazkov)
        throw chyba(TDruhChyby::ZipObrazkyPrilisVelke, {std::to_string(MaxPametObrazkov / (1024 * 1024))});
}

// The view points into `data` and is valid only while that array lives unchanged; Spocitaj copies
// it into a string at once.
std::string_view Bajty(const QByteArray& data)
{
    return {data.constData(), static_cast<std::size_t>(data.size())};
}

// What the teacher is told the content makes.
void Spocitaj(TZdielanyObsah& obsah)
{
    // Gives nullptr for a file the content lacks, and its count then keeps the value it had.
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
        // Several records may name the same device, so distinct names are counted: records for A,
        // A and B make 2.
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
    // Repeated here because this function can be called with bytes that did not come through
    // OtvorZdielanySubor.
    if (static_cast<std::uint64_t>(zip.size()) > MaxVelkostArchivu)
        throw EChyba(TDruhChyby::ZipPrilisVelky, archiv, 0,
                     {std::to_string(zip.size()), std::to_string(MaxVelkostArchivu)});
    QBuffer buffer;
    buffer.setData(zip);
    QuaZip archivZip(&buffer);
    if (!archivZip.open(QuaZip::mdUnzip)) {
        // A zip archive begins with one of its records; anything else is another kind of file.
        const bool zipovy = zip.startsWith(QByteArrayLiteral("PK\x03\x04")) ||
                            zip.startsWith(QByteArrayLiteral("PK\x05\x06"));
        throw EChyba(zipovy ? TDruhChyby::ZipPoskodeny : TDruhChyby::ZipNieJeZip, archiv);
    }

    const std::vector<TPolozkaArchivu> polozky = ZoznamPoloziek(archivZip, archiv);
    const TRozlozenieArchivu rozlozenie = SkontrolujPolozky(polozky, archiv);

    TZdielanyObsah obsah;
    obsah.Priecinok = rozlozenie.Priecinok;
    long long pamat = 0;
    std::size_t index = 0;
    bool dalsia = archivZip.goToFirstFile();
    for (const TRozlozenieArchivu::TSubor& s : rozlozenie.Subory) {
        // Moves forward only, so it relies on SkontrolujPolozky returning the files in ascending
        // index order. With a folder at 0 and files at 1 and 2, the first file takes one step from
        // the start and the second one more.
        for (; dalsia && index < s.Index; ++index)
            dalsia = archivZip.goToNextFile();
        if (!dalsia)
            throw EChyba(TDruhChyby::ZipPoskodeny, archiv);
        const TPolozkaArchivu& p = polozky[s.Index];
        QByteArray data = RozbalPolozku(archivZip, p, archiv);
        if (s.Meno == SuborPopisu) {
            obsah.Popis = CitajPopis(data, archiv, p.Meno);
            continue;
        }
        // The length test comes first because size() - 4 would wrap around for a shorter name and
        // make compare throw.
        if (s.Meno.size() > 4 && s.Meno.compare(s.Meno.size() - 4, 4, ".png") == 0)
            SkontrolujObrazok(data, p.Meno, archiv, pamat);
        // emplace would silently keep the first of two equal names; SkontrolujPolozky has already
        // refused duplicates, so nothing is lost.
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
    // A failed read can return no or partial data, which would otherwise be reported as a bad
    // archive instead of an unreadable file.
    if (subor.error() != QFileDevice::NoError)
        throw EChyba(TDruhChyby::SuborNecitatelny, meno, 0, {}, -1, subor.errorString().toStdString());
    // A file that grew past the limit arrives one byte too long, so the size check refuses it
    // instead of a cut archive being parsed.
    return OtvorZdielanyObsah(zip, meno);
}
