// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Shared content as one file: export and import of the example content and
// of a content of 1 000 devices, each beside its floor, the same files
// zipped or unzipped in a plain QuaZip loop with nothing checked.

#include "citanie_archivu.h"
#include "cesta_qt.h"
#include "obsah_hry.h"
#include "zapis_archivu.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <string>

namespace {

const TSuboryObsahu& Priklad()
{
    static const TSuboryObsahu subory = SuboryPriecinka(CestaZTextu(QStringLiteral(EDUSOFT_DATA_DIR)));
    return subory;
}

// The example content grown to 1 000 devices in each game, their pictures
// the example's drawings over again (as a teacher's own are, each a file).
const TSuboryObsahu& TisicZariadeni()
{
    static const TSuboryObsahu subory = [] {
        TSuboryObsahu s = Priklad();
        std::vector<QByteArray> kresby;
        for (const auto& [meno, data] : Priklad())
            if (JeSuborObrazka(meno))
                kresby.push_back(data);
        std::string hra, hra3 = "1\n";
        for (int i = 1; i <= 1000; ++i) {
            hra += std::to_string(i) + " " + std::to_string(i % 2 + 1) + " Zariadenie číslo " + std::to_string(i) + "\n";
            hra3 += "Zariadenie číslo " + std::to_string(i) + "\n";
            if (i % 170 == 0)
                hra3 += ";\n" + std::to_string(i / 170 + 1) + "\n";
            s[SuborObrazka(i)] = kresby[static_cast<std::size_t>(i) % kresby.size()];
        }
        s[SuborObrazkov] = QByteArray::fromStdString(hra);
        s[SuborZariadeni] = QByteArray::fromStdString(hra3);
        return s;
    }();
    return subory;
}

const TSuboryObsahu& Obsah(std::int64_t ktory)
{
    return ktory == 0 ? Priklad() : TisicZariadeni();
}

void PopisBehu(benchmark::State& stav, const TSuboryObsahu& subory)
{
    qint64 bajtov = 0;
    for (const auto& [meno, data] : subory)
        bajtov += data.size();
    stav.SetLabel(std::to_string(subory.size()) + " files, " + std::to_string(bajtov / 1024) + " KiB");
}

void BM_Share_Export(benchmark::State& stav)
{
    const TSuboryObsahu& subory = Obsah(stav.range(0));
    TPopisZdielania popis;
    popis.Nazov = QStringLiteral("Počítač a jeho časti");
    for (auto _ : stav)
        benchmark::DoNotOptimize(ZabalObsah(subory, popis, "obsah.edusoft").data());
    PopisBehu(stav, subory);
}
BENCHMARK(BM_Share_Export)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

// The floor: the same files zipped the same way (pictures stored, texts
// deflated), with nothing checked and no description.
void BM_Share_Export_Floor(benchmark::State& stav)
{
    const TSuboryObsahu& subory = Obsah(stav.range(0));
    for (auto _ : stav) {
        QByteArray zip;
        QBuffer buffer(&zip);
        QuaZip archiv(&buffer);
        archiv.open(QuaZip::mdCreate);
        for (const auto& [meno, data] : subory) {
            QuaZipFile subor(&archiv);
            const bool obrazok = QString::fromStdString(meno).endsWith(QStringLiteral(".png"));
            subor.open(QIODevice::WriteOnly, QuaZipNewInfo(QString::fromStdString(meno)), nullptr, 0,
                       obrazok ? 0 : 8, obrazok ? 0 : 6);
            subor.write(data);
            subor.close();
        }
        archiv.close();
        benchmark::DoNotOptimize(zip.data());
    }
    PopisBehu(stav, subory);
}
BENCHMARK(BM_Share_Export_Floor)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

const QByteArray& Zip(std::int64_t ktory)
{
    static const QByteArray priklad = ZabalObsah(Priklad(), {}, "priklad.edusoft");
    static const QByteArray tisic = ZabalObsah(TisicZariadeni(), {}, "tisic.edusoft");
    return ktory == 0 ? priklad : tisic;
}

void BM_Share_Import(benchmark::State& stav)
{
    const QByteArray& zip = Zip(stav.range(0));
    for (auto _ : stav)
        benchmark::DoNotOptimize(OtvorZdielanyObsah(zip, "obsah.edusoft").Subory.size());
    stav.SetLabel(std::to_string(zip.size() / 1024) + " KiB zipped");
}
BENCHMARK(BM_Share_Import)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

// The floor: every entry unzipped into memory, nothing checked, no picture decoded.
void BM_Share_Import_Floor(benchmark::State& stav)
{
    const QByteArray& zip = Zip(stav.range(0));
    for (auto _ : stav) {
        QByteArray kopia = zip;
        QBuffer buffer(&kopia);
        QuaZip archiv(&buffer);
        archiv.open(QuaZip::mdUnzip);
        TSuboryObsahu subory;
        for (bool dalsi = archiv.goToFirstFile(); dalsi; dalsi = archiv.goToNextFile()) {
            QuaZipFile subor(&archiv);
            subor.open(QIODevice::ReadOnly);
            subory[archiv.getCurrentFileName().toStdString()] = subor.readAll();
            subor.close();
        }
        benchmark::DoNotOptimize(subory.size());
    }
    stav.SetLabel(std::to_string(zip.size() / 1024) + " KiB zipped");
}
BENCHMARK(BM_Share_Import_Floor)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

// A floor closer to what opening does: every entry unzipped and every
// picture decoded once, nothing checked. Decoding is most of the time.
void BM_Share_Import_DecodeFloor(benchmark::State& stav)
{
    const QByteArray& zip = Zip(stav.range(0));
    for (auto _ : stav) {
        QByteArray kopia = zip;
        QBuffer buffer(&kopia);
        QuaZip archiv(&buffer);
        archiv.open(QuaZip::mdUnzip);
        std::size_t obrazky = 0;
        for (bool dalsi = archiv.goToFirstFile(); dalsi; dalsi = archiv.goToNextFile()) {
            QuaZipFile subor(&archiv);
            subor.open(QIODevice::ReadOnly);
            const QByteArray data = subor.readAll();
            subor.close();
            if (archiv.getCurrentFileName().endsWith(QStringLiteral(".png")))
                obrazky += QImage::fromData(data, "png").isNull() ? 0 : 1;
        }
        benchmark::DoNotOptimize(obrazky);
    }
}
BENCHMARK(BM_Share_Import_DecodeFloor)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
