// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the things a pupil waits for take, each beside its floor: the
// least work that could produce the same result.

#include "cesta.h"
#include "cesta_qt.h"
#include "datove_subory.h"
#include "hvstup.h"
#include "hzapoj.h"
#include "model_obsahu.h"
#include "nahodne.h"
#include "karticka.h"
#include "ovladanie_hry1.h"
#include "platno.h"
#include "pravidla_obsahu.h"
#include "textovy_subor.h"
#include "unit1.h"
#include "zapis_suborov.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace {

// The benchmarks play the example content.
std::filesystem::path Priklad()
{
    return CestaZUtf8(EDUSOFT_DATA_DIR);
}

// Game 1 in the middle of play: every name card on its picture and a kind
// card being dragged.
std::unique_ptr<THvstup> RozohranaHra1(TCanvas& c)
{
    Randomize(1);
    auto hra = std::make_unique<THvstup>(c, NacitajHru1(Priklad()));
    hra->SpustiHru();
    for (int i = 0; i < 5; ++i) {
        const auto& karta = *hra->PoleNazvov()[static_cast<std::size_t>(i)];
        hra->KlinutieMysi(karta.X + 5, karta.Y + 5);
        hra->TahanieMysi(hra->Obrazky()[static_cast<std::size_t>(i)].X + 10, 130);
        hra->PustiMys(0, 0);
    }
    const auto& druh = *hra->PoleDruhov().front();
    hra->KlinutieMysi(druh.X + 5, druh.Y + 5);
    hra->TahanieMysi(300, 300);
    return hra;
}

void BM_Redraw_Game1(benchmark::State& stav)
{
    TCanvas c;
    auto hra = RozohranaHra1(c);
    for (auto _ : stav) {
        hra->Nakresli();
        benchmark::DoNotOptimize(c.Obraz().constBits());
    }
}
BENCHMARK(BM_Redraw_Game1);

void BM_Redraw_Floor(benchmark::State& stav)
{
    TCanvas c;
    auto hra = RozohranaHra1(c);
    for (auto _ : stav) {
        c.NastavFarbuStetca(Qt::white);
        c.VyplnObdlznik(0, 0, TCanvas::Sirka, TCanvas::Vyska);
        for (int i = 0; i < 5; ++i) {
            const TPicture& obrazok = hra->Obrazky()[static_cast<std::size_t>(i)];
            c.NakresliObrazok(obrazok.X, obrazok.Y, obrazok.Bmp);
        }
        benchmark::DoNotOptimize(c.Obraz().constBits());
    }
}
BENCHMARK(BM_Redraw_Floor);

void BM_DragStep_Game1(benchmark::State& stav)
{
    TCanvas c;
    auto hra = RozohranaHra1(c);
    int krok = 0;
    for (auto _ : stav) {
        hra->TahanieMysi(200 + krok % 300, 300 + krok % 100);
        benchmark::DoNotOptimize(c.Obraz().constBits());
        ++krok;
    }
}
BENCHMARK(BM_DragStep_Game1);

// On a larger or sharper screen the surface control draws the surface
// again in device pixels after every change; `mierka` is the window's scale
// times the screen's device pixel ratio.
QImage ObrazovkaPlochy(qreal mierka)
{
    return QImage(qRound(TCanvas::Sirka * mierka), qRound(TCanvas::Vyska * mierka), QImage::Format_ARGB32_Premultiplied);
}

void BM_DragStep_Scaled(benchmark::State& stav, qreal mierka)
{
    TCanvas c;
    auto hra = RozohranaHra1(c);
    QImage obrazovka = ObrazovkaPlochy(mierka);
    int krok = 0;
    for (auto _ : stav) {
        hra->TahanieMysi(200 + krok % 300, 300 + krok % 100);
        QPainter p(&obrazovka);
        p.scale(mierka, mierka);
        c.Prehraj(p);
        p.end();
        benchmark::DoNotOptimize(obrazovka.constBits());
        ++krok;
    }
}

// Its floor: the surface filled and the five pictures drawn, smoothly
// scaled, in device pixels.
void BM_DragStep_Scaled_Floor(benchmark::State& stav, qreal mierka)
{
    TCanvas c;
    auto hra = RozohranaHra1(c);
    QImage obrazovka = ObrazovkaPlochy(mierka);
    for (auto _ : stav) {
        QPainter p(&obrazovka);
        p.scale(mierka, mierka);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.fillRect(QRect(0, 0, TCanvas::Sirka, TCanvas::Vyska), Qt::white);
        for (std::size_t i = 0; i < PocetObrazkov; ++i) {
            const TPicture& obrazok = hra->Obrazky()[i];
            p.drawImage(obrazok.X, obrazok.Y, obrazok.Bmp);
        }
        p.end();
        benchmark::DoNotOptimize(obrazovka.constBits());
    }
}

// A screen at 200 %, and a 1920 x 1080 projector in full screen, where the
// 990 x 605 layout is scaled by 1080 / 605. Qt spreads large fills and
// scaled pictures over threads of its own: the time counted is the whole
// program's.
constexpr qreal MierkaFullHd = 1080.0 / 605.0;
BENCHMARK_CAPTURE(BM_DragStep_Scaled, scale2, 2.0)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_DragStep_Scaled_Floor, scale2, 2.0)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_DragStep_Scaled, fullhd, MierkaFullHd)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_DragStep_Scaled_Floor, fullhd, MierkaFullHd)->MeasureProcessCPUTime();

// A key that moves the keyboard highlight: the scene drawn again with its
// frame.
void BM_KeyStep_Game1(benchmark::State& stav)
{
    TCanvas c;
    auto hra = RozohranaHra1(c);
    hra->PustiMys(0, 0);
    TOvladanieHry1 ovladanie(*hra, c);
    int krok = 0;
    for (auto _ : stav) {
        ovladanie.Klaves(krok++ % 8 < 4 ? EKlaves::Vpravo : EKlaves::Vlavo);
        benchmark::DoNotOptimize(c.Obraz().constBits());
    }
}
BENCHMARK(BM_KeyStep_Game1);

// What a screen reader is told after every key and click of game 1: the
// scene and its places, each with its name.
void BM_Describe_Game1(benchmark::State& stav)
{
    TCanvas c;
    auto hra = RozohranaHra1(c);
    hra->PustiMys(0, 0);
    TOvladanieHry1 ovladanie(*hra, c);
    for (auto _ : stav) {
        benchmark::DoNotOptimize(hra->Popis());
        benchmark::DoNotOptimize(ovladanie.Miesta());
    }
}
BENCHMARK(BM_Describe_Game1);

void BM_Start_Game1(benchmark::State& stav)
{
    TCanvas c;
    Randomize(1);
    for (auto _ : stav) {
        THvstup hra(c, NacitajHru1(Priklad()));
        hra.SpustiHru();
        benchmark::DoNotOptimize(c.Obraz().constBits());
    }
}
BENCHMARK(BM_Start_Game1)->Unit(benchmark::kMicrosecond);

// Decoding the pictures game 1 loads, and nothing else.
void BM_Start_Game1_Floor(benchmark::State& stav)
{
    const QDir data(QStringLiteral(EDUSOFT_DATA_DIR));
    std::vector<QString> mena{data.filePath("ok.png"), data.filePath("zle.png")};
    std::set<std::int32_t> cisla;  // each picture is loaded once
    for (const TZaznamObrazka& z : BezChyb(CitajObrazky(Priklad())))
        if (cisla.insert(z.Cislo).second)
            mena.push_back(data.filePath(QString::fromStdString(SuborObrazka(z.Cislo))));
    for (auto _ : stav)
        for (const QString& meno : mena) {
            QImage obrazok = QImageReader(meno, "png").read();
            benchmark::DoNotOptimize(obrazok.constBits());
        }
}
BENCHMARK(BM_Start_Game1_Floor)->Unit(benchmark::kMicrosecond);

void BM_Start_Game2(benchmark::State& stav)
{
    TCanvas c;
    Randomize(1);
    for (auto _ : stav) {
        THzapoj hra(c, NacitajHru2(Priklad()));
        hra.SpustiHru();
        benchmark::DoNotOptimize(c.Obraz().constBits());
    }
}
BENCHMARK(BM_Start_Game2)->Unit(benchmark::kMicrosecond);

void BM_Start_Game2_Floor(benchmark::State& stav)
{
    const QDir data(QStringLiteral(EDUSOFT_DATA_DIR));
    for (auto _ : stav)
        for (const char* meno : {"pc.png", "ok.png", "zle.png"}) {
            QImage obrazok = QImageReader(data.filePath(meno), "png").read();
            benchmark::DoNotOptimize(obrazok.constBits());
        }
}
BENCHMARK(BM_Start_Game2_Floor)->Unit(benchmark::kMicrosecond);

// The program's start as the pupil waits for it: the window built on the
// example content (the title picture loaded and drawn), shown and painted
// once, then closed.
void BM_Start_Window(benchmark::State& stav)
{
    for (auto _ : stav) {
        TForm1 okno(Priklad());
        okno.show();
        okno.repaint();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_Start_Window)->Unit(benchmark::kMicrosecond);

// A "hra3.txt" of 2000 groups of five devices each, 10 000 devices, per unit
// of `nasobok`, in a folder of its own; ten units reach the file's device
// limit.
constexpr int SkupinNaNasobok = 2000;
constexpr int ZariadeniVSkupine = 5;
int ZariadeniNaNasobok(int nasobok)
{
    return SkupinNaNasobok * nasobok * ZariadeniVSkupine;
}

class TVelkyZoznam {
public:
    static const TVelkyZoznam& Velky(int nasobok)
    {
        static std::map<int, TVelkyZoznam> subory;
        return subory.try_emplace(nasobok, nasobok).first->second;
    }
    explicit TVelkyZoznam(int nasobok) : priecinok_(CestaZTextu(dir_.path())), cesta_(priecinok_ / SuborZariadeni)
    {
        std::ofstream von(cesta_, std::ios::binary);
        const int skupin = SkupinNaNasobok * nasobok;
        for (int g = 0; g < skupin; ++g) {
            von << (g % 6 + 1) << "\n";
            for (int d = 0; d < ZariadeniVSkupine; ++d)
                von << "Zariadenie č. " << g << '-' << d << "\n";
            if (g + 1 < skupin)
                von << ";\n";
        }
    }
    const std::filesystem::path& Priecinok() const { return priecinok_; }
    const std::filesystem::path& Cesta() const { return cesta_; }

private:
    QTemporaryDir dir_;
    std::filesystem::path priecinok_;
    std::filesystem::path cesta_;
};

void BM_Reader_Hra3(benchmark::State& stav)
{
    const std::filesystem::path& priecinok = TVelkyZoznam::Velky(static_cast<int>(stav.range(0))).Priecinok();
    for (auto _ : stav) {
        TTextovySubor subor(priecinok, SuborZariadeni);
        auto zariadenia = BezChyb(CitajZariadenia(subor));
        benchmark::DoNotOptimize(zariadenia);
    }
}
BENCHMARK(BM_Reader_Hra3)->Arg(1)->Arg(2)->Arg(5)->Arg(10)->Unit(benchmark::kMicrosecond);

// The same bytes read in one call.
void BM_Reader_Hra3_Floor(benchmark::State& stav)
{
    const std::filesystem::path& cesta = TVelkyZoznam::Velky(static_cast<int>(stav.range(0))).Cesta();
    for (auto _ : stav) {
        std::ifstream subor(cesta, std::ios::binary);
        std::string obsah(std::filesystem::file_size(cesta), '\0');
        subor.read(obsah.data(), static_cast<std::streamsize>(obsah.size()));
        benchmark::DoNotOptimize(obsah.data());
    }
}
BENCHMARK(BM_Reader_Hra3_Floor)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

// A content of a thousand devices in each game, made in memory as an editor
// holds it: every name different, as a teacher's list is.
const TObsah& TisicZariadeni()
{
    static const TObsah obsah = [] {
        TObsah o;
        o.Logo.Obrazok = QImage(400, 300, QImage::Format_RGB32);
        std::string hra;
        std::string hra3;
        for (int i = 1; i <= 1000; ++i) {
            hra += std::to_string(i % 12 + 1) + " " + std::to_string(i % 3 + 1) + " Zariadenie " + std::to_string(i) +
                   "\n";
            hra3 += (i % 10 == 1 ? (i > 1 ? ";\n" : "") + std::to_string(i % 6 + 1) + "\n" : std::string()) +
                    "Prístroj č. " + std::to_string(i) + "\n";
        }
        TTextovySubor subor = TTextovySubor::ZBajtov(SuborObrazkov, hra);
        o.Hra1.Zariadenia = CitajObrazky(subor);
        for (int i = 1; i <= 12; ++i)
            o.Hra1.Obrazky[i] = QImage(128, 128, QImage::Format_ARGB32_Premultiplied);
        TTextovySubor druhy = TTextovySubor::ZBajtov(SuborDruhov, "1 Vstupné\n2 Výstupné\n3 Vstupno-výstupné\n");
        o.Hra1.Druhy = CitajDruhy(druhy);
        o.Hra2.Pc.Obrazok = QImage(440, 500, QImage::Format_RGB32);
        TTextovySubor konektory = TTextovySubor::ZBajtov(SuborKonektorov, "1 USB\n2 HDMI\n3 VGA\n4 Sieť\n5 Zvuk\n6 Mic\n");
        o.Hra2.Konektory = CitajKonektory(konektory);
        TTextovySubor zariadenia = TTextovySubor::ZBajtov(SuborZariadeni, hra3);
        o.Hra2.Zariadenia = CitajZariadenia(zariadenia);
        return o;
    }();
    return obsah;
}

// The rules on it, as an editor runs them after every edit: well under a
// frame (16 ms).
void BM_Rules_1000Devices(benchmark::State& stav)
{
    const TObsah& obsah = TisicZariadeni();
    for (auto _ : stav) {
        TVysledokKontroly vysledok = SkontrolujObsah(obsah);
        benchmark::DoNotOptimize(vysledok);
    }
}
BENCHMARK(BM_Rules_1000Devices)->Unit(benchmark::kMicrosecond);

// Its floor: each name measured for its card once.
void BM_Rules_1000Devices_Floor(benchmark::State& stav)
{
    const TObsah& obsah = TisicZariadeni();
    const QFont pismo;
    for (auto _ : stav) {
        for (const TZaznamObrazka& z : obsah.Hra1.Zariadenia.Zaznamy)
            benchmark::DoNotOptimize(TextKarty(z.Nazov, pismo));
        for (const TZaznamZariadenia& z : obsah.Hra2.Zariadenia.Zaznamy)
            benchmark::DoNotOptimize(TextKarty(z.Nazov, pismo));
    }
}
BENCHMARK(BM_Rules_1000Devices_Floor)->Unit(benchmark::kMicrosecond);

// Writing back what the reader read: the same bytes, made from the records.
void BM_Writer_Hra3(benchmark::State& stav)
{
    TTextovySubor subor(TVelkyZoznam::Velky(static_cast<int>(stav.range(0))).Priecinok(), SuborZariadeni);
    const auto zariadenia = CitajZariadenia(subor);
    for (auto _ : stav) {
        std::string bajty = ZapisZariadenia(zariadenia);
        benchmark::DoNotOptimize(bajty.data());
    }
}
BENCHMARK(BM_Writer_Hra3)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

// The same bytes copied in one piece.
void BM_Writer_Hra3_Floor(benchmark::State& stav)
{
    TTextovySubor subor(TVelkyZoznam::Velky(static_cast<int>(stav.range(0))).Priecinok(), SuborZariadeni);
    const std::string_view obsah = subor.Bajty();
    for (auto _ : stav) {
        std::string bajty(obsah);
        benchmark::DoNotOptimize(bajty.data());
    }
}
BENCHMARK(BM_Writer_Hra3_Floor)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

// Remembers every result so the ratios can be printed at the end.
class TZapisovac : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& behy) override
    {
        // CPU time: on a shared machine it is what this program costs,
        // whatever else runs. With repetitions the median stands for the run.
        for (const Run& beh : behy) {
            if (beh.error_occurred)
                continue;
            const double cas = beh.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(beh.time_unit);
            if (beh.run_type == Run::RT_Iteration && beh.repetitions <= 1)
                casy[beh.benchmark_name()] = cas;
            else if (beh.run_type == Run::RT_Aggregate && beh.aggregate_name == "median")
                casy[beh.run_name.str()] = cas;
        }
        ConsoleReporter::ReportRuns(behy);
    }
    std::map<std::string, double> casy;  // seconds
};

// `hranica` 0: no target, only the ratio.
void Pomer(const TZapisovac& z, const char* co, const std::string& cas, const std::string& podlaha, double hranica)
{
    const auto a = z.casy.find(cas);
    const auto b = z.casy.find(podlaha);
    if (a == z.casy.end() || b == z.casy.end() || b->second <= 0)
        return;
    const double pomer = a->second / b->second;
    if (hranica > 0)
        std::printf("%-44s %7.2fx  (limit %.1fx) %s\n", co, pomer, hranica, pomer <= hranica ? "ok" : "OVER");
    else
        std::printf("%-44s %7.2fx\n", co, pomer);
}

}  // namespace

int main(int argc, char** argv)
{
#ifdef __GLIBC__
    // The program reads each file once, at a game start. Read in a loop,
    // glibc would give the freed names back to the system after each read
    // and fault them in again on the next; on a virtual machine whose page
    // faults cost tens of microseconds that measures the machine, not the
    // reader. Keep freed memory in the process instead.
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
#endif
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacia(argc, argv);
    benchmark::Initialize(&argc, argv);
    TZapisovac zapisovac;
    benchmark::RunSpecifiedBenchmarks(&zapisovac);
    benchmark::Shutdown();

    std::printf("\n");
    Pomer(zapisovac, "game 1 redraw / its floor", "BM_Redraw_Game1", "BM_Redraw_Floor", 1.5);
    Pomer(zapisovac, "game 1 drag step / redraw floor", "BM_DragStep_Game1", "BM_Redraw_Floor", 1.5);
    Pomer(zapisovac, "game 1 key step / redraw floor", "BM_KeyStep_Game1", "BM_Redraw_Floor", 1.5);
    Pomer(zapisovac, "drag step at 200 % / its floor", "BM_DragStep_Scaled/scale2/process_time",
          "BM_DragStep_Scaled_Floor/scale2/process_time", 1.3);
    Pomer(zapisovac, "drag step, 1920 x 1080 full screen / floor", "BM_DragStep_Scaled/fullhd/process_time",
          "BM_DragStep_Scaled_Floor/fullhd/process_time", 1.3);
    Pomer(zapisovac, "game 1 start / decoding its pictures", "BM_Start_Game1", "BM_Start_Game1_Floor", 1.5);
    Pomer(zapisovac, "game 2 start / decoding its pictures", "BM_Start_Game2", "BM_Start_Game2_Floor", 1.5);
    Pomer(zapisovac, "hra3.txt reader / one read, 1x", "BM_Reader_Hra3/1", "BM_Reader_Hra3_Floor/1", 0);
    Pomer(zapisovac, "hra3.txt reader / one read, 10x", "BM_Reader_Hra3/10", "BM_Reader_Hra3_Floor/10", 0);
    Pomer(zapisovac, "rules, 1000 devices / measuring their names", "BM_Rules_1000Devices",
          "BM_Rules_1000Devices_Floor", 1.5);
    if (const auto it = zapisovac.casy.find("BM_Rules_1000Devices"); it != zapisovac.casy.end())
        std::printf("rules, 1000 devices in each game: %.2f ms (a frame: 16 ms)\n", it->second * 1e3);

    Pomer(zapisovac, "share: export example / plain zip", "BM_Share_Export/0", "BM_Share_Export_Floor/0", 0);
    Pomer(zapisovac, "share: export 1000 devices / plain zip", "BM_Share_Export/1000", "BM_Share_Export_Floor/1000",
          0);
    Pomer(zapisovac, "share: import example / plain unzip", "BM_Share_Import/0", "BM_Share_Import_Floor/0", 0);
    Pomer(zapisovac, "share: import 1000 devices / plain unzip", "BM_Share_Import/1000",
          "BM_Share_Import_Floor/1000", 0);
    Pomer(zapisovac, "share: import example / unzip + decode", "BM_Share_Import/0", "BM_Share_Import_DecodeFloor/0",
          0);
    Pomer(zapisovac, "share: import 1000 devices / unzip + decode", "BM_Share_Import/1000",
          "BM_Share_Import_DecodeFloor/1000", 0);
    Pomer(zapisovac, "hra3.txt writer / one copy, 1x", "BM_Writer_Hra3/1", "BM_Writer_Hra3_Floor/1", 0);
    Pomer(zapisovac, "hra3.txt writer / one copy, 10x", "BM_Writer_Hra3/10", "BM_Writer_Hra3_Floor/10", 0);
    Pomer(zapisovac, "hra3.txt writer / reader, 1x", "BM_Writer_Hra3/1", "BM_Reader_Hra3/1", 0);
    Pomer(zapisovac, "hra3.txt writer / reader, 10x", "BM_Writer_Hra3/10", "BM_Reader_Hra3/10", 0);
    // The content editor.
    Pomer(zapisovac, "editor: opening the example / its loaders", "BM_Editor_OpenExample",
          "BM_Editor_OpenExample_Floor", 3.0);
    Pomer(zapisovac, "editor: edit + check, 1000 devices / rules", "BM_Editor_CheckAfterEdit_1000Devices",
          "BM_Editor_CheckAfterEdit_1000Devices_Floor", 1.5);
    if (const auto it = zapisovac.casy.find("BM_Editor_CheckAfterEdit_1000Devices"); it != zapisovac.casy.end())
        std::printf("editor: check after one edit, 1000 devices: %.2f ms (a frame: 16 ms)\n", it->second * 1e3);
    Pomer(zapisovac, "editor: 12 Mpx JPEG to 128 PNG / decode small", "BM_Editor_ImportJpeg12Mpx",
          "BM_Editor_ImportJpeg12Mpx_Floor", 1.5);
    Pomer(zapisovac, "editor: 12 Mpx JPEG decoded whole / small", "BM_Editor_DecodeJpeg12Mpx_Whole",
          "BM_Editor_ImportJpeg12Mpx_Floor", 0);

    // Linear means the same time per device at every size.
    for (int nasobok : {1, 2, 5, 10}) {
        const auto it = zapisovac.casy.find("BM_Reader_Hra3/" + std::to_string(nasobok));
        if (it != zapisovac.casy.end())
            std::printf("hra3.txt reader, %2dx size (%6d devices): %7.1f ns per device, %8.1f us\n", nasobok,
                        ZariadeniNaNasobok(nasobok), it->second * 1e9 / ZariadeniNaNasobok(nasobok),
                        it->second * 1e6);
    }
    return 0;
}
