// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zapis_archivu.h"

#include "cesta_qt.h"
#include "chyba.h"
#include "obsah_hry.h"
#include "polozky_archivu.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// Where a file goes in the archive: the description, the files loaded by
// their own names in the order the program reads them, the photo, then the
// device pictures by number.
std::pair<int, long long> Poradie(const std::string& meno)
{
    // Pairs compare by group first, then by the place within the group.
    if (meno == SuborPopisu)
        return {0, 0};
    const auto vlastne = std::find(std::begin(SuboryObsahu), std::end(SuboryObsahu), meno);
    if (vlastne != std::end(SuboryObsahu))
        return {1, vlastne - std::begin(SuboryObsahu)};
    if (meno == ObrazokPcFoto)
        return {2, 0};
    // from_chars stops at the first character that is not a digit: "12.png" gives 12, so it
    // follows "2.png", though the map's text order puts it before. A name without a leading number
    // keeps 0.
    long long cislo = 0;
    std::from_chars(meno.data(), meno.data() + meno.size(), cislo);
    return {3, cislo};
}

// Decides between storing and compressing, both for the checked list and for the real entry, so
// the two agree. The match is case-sensitive, and ".png" alone does not count.
bool JeObrazok(const std::string& meno)
{
    return meno.size() > 4 && meno.compare(meno.size() - 4, 4, ".png") == 0;
}

void Pridaj(QuaZip& zip, const std::string& meno, const QByteArray& data)
{
    QuaZipNewInfo info(QString::fromStdString(meno));
    // Unpacked on Linux it is an ordinary file its owner may change, all may read.
    info.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                        QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    QuaZipFile subor(&zip);
    // In the zip format method 0 is stored and 8 is deflate; the level, 6, matters only for
    // deflate.
    const int metoda = JeObrazok(meno) ? 0 : 8;
    if (!subor.open(QIODevice::WriteOnly, info, nullptr, 0, metoda, metoda ? 6 : 0) ||
        subor.write(data) != data.size())
        throw std::runtime_error("a zip archive in memory could not be written");
    // Closing flushes the last compressed bytes and completes the entry, so some errors show only
    // now. The entry must be closed before the next one is opened.
    subor.close();
    if (subor.getZipError() != ZIP_OK)
        throw std::runtime_error("a zip archive in memory could not be written");
}

}  // namespace

QByteArray ZabalObsah(const TSuboryObsahu& subory, const TPopisZdielania& popis, const std::string& archiv)
{
    TPopisZdielania tentoProgram = popis;
    tentoProgram.Format = FormatZdielania;
    tentoProgram.VerziaProgramu = VerziaProgramu();
    const QByteArray json = ZapisPopis(tentoProgram);

    // Holds pointers, not copies: `json` and `subory` must stay alive and unchanged until the last
    // Pridaj below.
    std::vector<std::pair<std::string, const QByteArray*>> poradie;
    poradie.emplace_back(SuborPopisu, &json);
    for (const auto& [meno, data] : subory)
        poradie.emplace_back(meno, &data);
    // Stable, so names with an equal place keep the order they were added in: the description
    // first, then the map's order.
    std::stable_sort(poradie.begin(), poradie.end(),
                     [](const auto& a, const auto& b) { return Poradie(a.first) < Poradie(b.first); });

    // What the archive will list, held to what opening it holds it to.
    std::vector<TPolozkaArchivu> polozky;
    for (const auto& [meno, data] : poradie) {
        TPolozkaArchivu p;
        p.Meno = meno;
        p.Metoda = JeObrazok(meno) ? 0 : 8;
        // The packed size is not known before packing, so the unpacked one stands for both: a text
        // of 1000 bytes is listed as 1000 and 1000, even if deflate makes it smaller.
        p.Rozbalena = p.Zbalena = static_cast<std::uint64_t>(data->size());
        polozky.push_back(std::move(p));
    }
    // Runs before anything is packed, so refused content costs no compression and leaves no
    // half-made archive.
    SkontrolujPolozky(polozky, archiv);

    QByteArray zip;
    QBuffer buffer(&zip);
    QuaZip archivZip(&buffer);
    // Set before the first entry is added, since it decides how the names are encoded and flagged.
    archivZip.setUtf8Enabled(true);
    // Sizes in the entries' own headers, which every unpacker reads.
    archivZip.setDataDescriptorWritingEnabled(false);
    if (!archivZip.open(QuaZip::mdCreate))
        throw std::runtime_error("a zip archive in memory could not be created");
    for (const auto& [meno, data] : poradie)
        Pridaj(archivZip, meno, *data);
    // Writes the central directory, the list by which readers find the entries; `zip` is not a
    // complete archive before this.
    archivZip.close();
    if (archivZip.getZipError() != ZIP_OK)
        throw std::runtime_error("a zip archive in memory could not be written");
    return zip;
}

void UlozZdielanyObsah(const QString& cesta, const TSuboryObsahu& subory, const TPopisZdielania& popis)
{
    const QFileInfo info(cesta);
    // The whole archive is made before the target is opened, so content that fails a check leaves
    // an old file untouched.
    const QByteArray zip = ZabalObsah(subory, popis, info.fileName().toStdString());
    QSaveFile subor(cesta);
    // The steps run in order and stop at the first failure; without a successful commit() the
    // target is not replaced.
    if (!subor.open(QIODevice::WriteOnly) || subor.write(zip) != zip.size() || !subor.commit())
        throw EChyba(TDruhChyby::ZipNedaSaZapisat, {}, 0,
                     {QDir::toNativeSeparators(info.absolutePath()).toStdString(), info.fileName().toStdString()},
                     -1, subor.errorString().toStdString());
}

TSuboryObsahu SuboryPriecinka(const std::filesystem::path& priecinok)
{
    const QString cesta = TextCesty(priecinok);
    const QDir dir(cesta);
    // Tested first because listing a missing folder gives an empty list, which would pass for a
    // folder without content.
    if (!QFileInfo(cesta).isDir())
        throw EChyba(TDruhChyby::PriecinokNenajdeny, {}, 0, {QDir::toNativeSeparators(cesta).toStdString()});
    TSuboryObsahu subory;
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        const std::string meno = info.fileName().toStdString();
        if (!JeSuborObsahu(meno))
            continue;
        const std::uint64_t najviac = MaxVelkostSuboru(meno);
        // Refuses by the listed size before the file is opened, so an oversized file is not loaded
        // into memory.
        if (static_cast<std::uint64_t>(info.size()) > najviac)
            throw EChyba(TDruhChyby::SuborPrilisVelky, meno, 0,
                         {std::to_string(info.size()), std::to_string(najviac)});
        QFile subor(info.filePath());
        if (!subor.open(QIODevice::ReadOnly))
            throw EChyba(TDruhChyby::SuborNecitatelny, meno, 0, {}, -1, subor.errorString().toStdString());
        // Asks for one byte over the limit, to notice a file that grew after it was listed: with a
        // limit of 1000, getting 1001 bytes proves it is too long, and no more than that is read.
        QByteArray data = subor.read(static_cast<qint64>(najviac) + 1);
        // A failed read can also return few or no bytes, so the error is tested before the size;
        // otherwise a cut-off file could pass as whole.
        if (subor.error() != QFileDevice::NoError)
            throw EChyba(TDruhChyby::SuborNecitatelny, meno, 0, {}, -1, subor.errorString().toStdString());
        if (static_cast<std::uint64_t>(data.size()) > najviac)
            throw EChyba(TDruhChyby::SuborRastie, meno, 0, {std::to_string(najviac)});
        subory.emplace(meno, std::move(data));
    }
    return subory;
}
