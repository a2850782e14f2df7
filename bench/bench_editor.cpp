// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a teacher waits for in the content editor, each beside its floor:
// opening the example folder, the check of the whole content after one
// edit at a thousand devices, and a 12-megapixel photo made a device's
// picture; and what a hundred undo steps keep in memory.

#include "import_obrazka.h"
#include "model_editora.h"
#include "model_obsahu.h"
#include "pravidla_obsahu.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QStandardPaths>
#include <QTemporaryDir>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace {

// The editor's settings, recoveries and locks go where tests keep theirs.
void MimoPouzivatela()
{
    QStandardPaths::setTestModeEnabled(true);
}

QString KopiaPrikladu(const QTemporaryDir& dir)
{
    const QDir zdroj(QStringLiteral(EDUSOFT_DATA_DIR));
    for (const QString& meno : zdroj.entryList({QStringLiteral("*.txt"), QStringLiteral("*.png")}, QDir::Files))
        QFile::copy(zdroj.filePath(meno), dir.filePath(meno));
    return dir.path();
}

// Opening the example folder in the editor: read losslessly, every picture
// with its bytes, locked, its recovery looked for, the check's files read back.
void BM_Editor_OpenExample(benchmark::State& stav)
{
    MimoPouzivatela();
    QTemporaryDir dir;
    const QString priecinok = KopiaPrikladu(dir);
    for (auto _ : stav) {
        TModelEditora model;
        model.blockSignals(true);
        benchmark::DoNotOptimize(model.Otvor(priecinok));
        benchmark::DoNotOptimize(model.NaHranie());
    }
}
BENCHMARK(BM_Editor_OpenExample)->Unit(benchmark::kMillisecond);

// Its floor: the content model's loaders on the same folder, as a game reads it.
void BM_Editor_OpenExample_Floor(benchmark::State& stav)
{
    QTemporaryDir dir;
    const QString priecinok = KopiaPrikladu(dir);
    for (auto _ : stav)
        benchmark::DoNotOptimize(NacitajObsah(priecinok.toStdString()));
}
BENCHMARK(BM_Editor_OpenExample_Floor)->Unit(benchmark::kMillisecond);

// A folder of a thousand devices, each with a picture of its own.
class TTisic {
public:
    TTisic()
    {
        KopiaPrikladu(dir_);
        QByteArray hra;
        for (int i = 1; i <= 1000; ++i) {
            hra += QByteArray::number(i) + ' ' + QByteArray::number(i % 3 + 1) + " Zariadenie " +
                   QByteArray::number(i) + '\n';
            QImage obrazok(128, 128, QImage::Format_RGB32);
            obrazok.fill(QColor::fromHsv(i % 360, 180, 200));
            obrazok.save(dir_.filePath(QString::number(i) + QStringLiteral(".png")), "PNG");
        }
        QFile subor(dir_.filePath(QStringLiteral("hra.txt")));
        subor.open(QIODevice::WriteOnly | QIODevice::Truncate);
        subor.write(hra);
    }
    QString Priecinok() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

const TTisic& Tisic()
{
    static const TTisic tisic;
    return tisic;
}

// One edit and the check of the whole content after it, as the window runs
// it after every change: well under a frame (16 ms).
void BM_Editor_CheckAfterEdit_1000Devices(benchmark::State& stav)
{
    MimoPouzivatela();
    TModelEditora model;
    model.blockSignals(true);
    model.Otvor(Tisic().Priecinok());
    int i = 0;
    for (auto _ : stav) {
        // Typing into one name: one step however long it goes on.
        model.PremenujZariadenie(500, QStringLiteral("Zariadenie %1").arg(i++ % 2 ? 500 : 5000));
        TKontrolaEditora kontrola = model.Skontroluj();
        benchmark::DoNotOptimize(kontrola);
    }
}
BENCHMARK(BM_Editor_CheckAfterEdit_1000Devices)->Unit(benchmark::kMicrosecond);

// Its floor: the rules alone on the same content, made once.
void BM_Editor_CheckAfterEdit_1000Devices_Floor(benchmark::State& stav)
{
    MimoPouzivatela();
    TModelEditora model;
    model.blockSignals(true);
    model.Otvor(Tisic().Priecinok());
    const TObsah obsah = model.NaHranie();
    for (auto _ : stav) {
        TVysledokKontroly vysledok = SkontrolujObsah(obsah);
        benchmark::DoNotOptimize(vysledok);
    }
}
BENCHMARK(BM_Editor_CheckAfterEdit_1000Devices_Floor)->Unit(benchmark::kMicrosecond);

// The same rules with every connector named too long for game 2's question:
// each question is tried at every size before it is cut, the most the rules
// measure of game 2. Against the floor above, what the questions add.
void BM_Editor_CheckAfterEdit_1000Devices_LongConnectors(benchmark::State& stav)
{
    MimoPouzivatela();
    TModelEditora model;
    model.blockSignals(true);
    model.Otvor(Tisic().Priecinok());
    TObsah obsah = model.NaHranie();
    int i = 0;
    for (TZaznamMena& konektor : obsah.Hra2.Konektory.Zaznamy)
        konektor.Nazov = " Konektor " + std::to_string(++i) +
                         " na pripojenie k počítačovej sieti cez kábel, ktorý sa používa v školách aj doma, v "
                         "kancelárii aj v obchode, všade kde je počítač";
    for (auto _ : stav) {
        TVysledokKontroly vysledok = SkontrolujObsah(obsah);
        benchmark::DoNotOptimize(vysledok);
    }
}
BENCHMARK(BM_Editor_CheckAfterEdit_1000Devices_LongConnectors)->Unit(benchmark::kMicrosecond);

// A 12-megapixel photo as a phone takes it (4000 x 3000, JPEG): smooth
// shading with some detail and a little grain, as a photo has.
const QByteArray& Fotka12Mpx()
{
    static const QByteArray bajty = [] {
        QImage obrazok(4000, 3000, QImage::Format_RGB32);
        std::uint32_t zrno = 1;
        for (int y = 0; y < obrazok.height(); ++y) {
            auto* riadok = reinterpret_cast<QRgb*>(obrazok.scanLine(y));
            for (int x = 0; x < obrazok.width(); ++x) {
                zrno = zrno * 1664525u + 1013904223u;
                const int sum = int(zrno >> 28) - 8;
                const int vzor = int(60 * std::sin(x / 40.0) * std::cos(y / 55.0));
                riadok[x] = qRgb(std::clamp(x * 255 / 4000 + sum, 0, 255), std::clamp(y * 255 / 3000 + sum, 0, 255),
                                 std::clamp(128 + vzor + sum, 0, 255));
            }
        }
        QByteArray b;
        QBuffer buffer(&b);
        buffer.open(QIODevice::WriteOnly);
        obrazok.save(&buffer, "JPEG", 85);
        return b;
    }();
    return bajty;
}

// The photo to its 128 x 128 PNG: read upright at a reduced size, the
// largest centred square cut and scaled, saved as PNG.
void BM_Editor_ImportJpeg12Mpx(benchmark::State& stav)
{
    const QByteArray& bajty = Fotka12Mpx();
    for (auto _ : stav) {
        const TNacitanaFotka f = NacitajFotku(bajty, QStringLiteral("fotka.jpg"));
        const QImage stvorec = Vyrez(*f.Fotka, NajvacsiVyrez(f.Fotka->Obrazok.size()));
        benchmark::DoNotOptimize(PngObrazka(stvorec));
    }
}
BENCHMARK(BM_Editor_ImportJpeg12Mpx)->Unit(benchmark::kMillisecond);

// Its floor: decoding it at the same reduced size alone.
void BM_Editor_ImportJpeg12Mpx_Floor(benchmark::State& stav)
{
    const QByteArray& bajty = Fotka12Mpx();
    for (auto _ : stav) {
        QBuffer buffer;
        buffer.setData(bajty);
        buffer.open(QIODevice::ReadOnly);
        QImageReader citac(&buffer, "jpeg");
        citac.setScaledSize(QSize(1000, 750));
        benchmark::DoNotOptimize(citac.read());
    }
}
BENCHMARK(BM_Editor_ImportJpeg12Mpx_Floor)->Unit(benchmark::kMillisecond);

// What decoding it whole would cost: why it is decoded small.
void BM_Editor_DecodeJpeg12Mpx_Whole(benchmark::State& stav)
{
    const QByteArray& bajty = Fotka12Mpx();
    for (auto _ : stav)
        benchmark::DoNotOptimize(QImage::fromData(bajty, "JPEG"));
}
BENCHMARK(BM_Editor_DecodeJpeg12Mpx_Whole)->Unit(benchmark::kMillisecond);

std::size_t Pamat()
{
#ifdef __GLIBC__
    return mallinfo2().uordblks;
#else
    return 0;
#endif
}

// What a hundred undo steps keep at a thousand devices: 80 of renames,
// kinds changed, devices moved, deleted and added, then 20 pictures
// imported (each keeps its 128 x 128 picture decoded, 64 kB, and its PNG).
void BM_Editor_Memory_100Steps_1000Devices(benchmark::State& stav)
{
    MimoPouzivatela();
    for (auto _ : stav) {
        TModelEditora model;
        model.blockSignals(true);
        model.Otvor(Tisic().Priecinok());
        const std::size_t pred = Pamat();
        for (int k = 0; k < 80; ++k) {
            const int riadok = (k * 37) % model.PocetZariadeni();
            switch (k % 5) {
            case 0:
                model.PremenujZariadenie(riadok, QStringLiteral("Zariadenie č. %1").arg(k));
                break;
            case 1:
                model.ZmenDruhZariadenia(riadok, model.Zariadenie(riadok).Druh % 3 + 1);
                break;
            case 2:
                model.PresunZariadenie(riadok, (riadok + 1) % model.PocetZariadeni());
                break;
            case 3:
                if (k % 2)
                    model.OdstranZariadenie(riadok);
                else
                    model.PridajZariadenie(riadok, QStringLiteral("Nové %1").arg(k));
                break;
            default:
                model.PremenujZariadenie(riadok, QStringLiteral("Iné %1").arg(k));
                break;
            }
            model.UkonciPisanie();
        }
        const std::size_t poUpravach = Pamat();
        const int upravy = model.Zasobnik().count();
        QImage obrazok(128, 128, QImage::Format_RGB32);
        for (int k = 0; k < 20; ++k) {
            obrazok.fill(QColor::fromHsv(k * 17, 200, 200));
            model.NastavObrazokZariadenia(k * 41, obrazok);
        }
        const std::size_t po = Pamat();
        stav.counters["steps"] = model.Zasobnik().count();
        stav.counters["bytes_per_edit"] = double(poUpravach - pred) / upravy;
        stav.counters["bytes_per_picture"] = double(po - poUpravach) / (model.Zasobnik().count() - upravy);
        stav.counters["heap_MB"] = double(pred) / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_Editor_Memory_100Steps_1000Devices)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
