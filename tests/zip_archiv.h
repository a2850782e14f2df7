// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Zip archives made for the tests of shared content, and hostile ones: each
// entry as a test describes it (a name no export would write, a link, a
// password), and the archive's own records changed afterwards (a size or a
// method that lies), as a hand-made attack would change them. The fuzz
// target's seeds are made from the same archives.

#include "chyba.h"
#include "png_kus.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QtEndian>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace zip_archiv {

struct TPolozka {
    QString Meno;
    QByteArray Data;
    int Metoda = 8;  // 0 stored, 8 deflated
    // External attributes: a Unix mode in the high 16 bits; an ordinary file by default.
    std::uint32_t Atributy = 0100644u << 16;
    const char* Heslo = nullptr;
};

inline QByteArray Archiv(const std::vector<TPolozka>& polozky)
{
    QByteArray zip;
    QBuffer buffer(&zip);
    QuaZip archiv(&buffer);
    archiv.setUtf8Enabled(true);
    archiv.setDataDescriptorWritingEnabled(false);
    if (!archiv.open(QuaZip::mdCreate))
        throw std::runtime_error("cannot create a zip archive");
    for (const TPolozka& p : polozky) {
        QuaZipNewInfo info(p.Meno);
        info.externalAttr = p.Atributy;
        QuaZipFile subor(&archiv);
        if (!subor.open(QIODevice::WriteOnly, info, p.Heslo, 0, p.Metoda, p.Metoda ? 9 : 0) ||
            subor.write(p.Data) != p.Data.size())
            throw std::runtime_error("cannot write an entry");
        subor.close();
    }
    archiv.close();
    return zip;
}

// The places of one entry's records: its header in the central directory
// and its local header before its data.
struct THlavicky {
    qsizetype Centralna;
    qsizetype Lokalna;
};

inline std::vector<THlavicky> Hlavicky(const QByteArray& zip)
{
    // The end of central directory record: the last 22 bytes of an archive
    // without a comment.
    const qsizetype koniec = zip.size() - 22;
    if (koniec < 0 || !QByteArray::fromRawData(zip.constData() + koniec, 4).startsWith("PK\x05\x06"))
        throw std::runtime_error("no end of central directory record");
    const auto u16 = [&zip](qsizetype i) { return qFromLittleEndian<quint16>(zip.constData() + i); };
    const auto u32 = [&zip](qsizetype i) { return qFromLittleEndian<quint32>(zip.constData() + i); };
    std::vector<THlavicky> hlavicky;
    qsizetype i = u32(koniec + 16);
    for (int n = u16(koniec + 10); n > 0; --n) {
        hlavicky.push_back({i, static_cast<qsizetype>(u32(i + 42))});
        i += 46 + u16(i + 28) + u16(i + 30) + u16(i + 32);
    }
    return hlavicky;
}

// Makes the entry `index` declare other sizes, in both of its headers: its
// data stay as they are.
inline void Velkost(QByteArray& zip, std::size_t index, quint32 rozbalena, std::optional<quint32> zbalena = {})
{
    const THlavicky h = Hlavicky(zip).at(index);
    qToLittleEndian<quint32>(rozbalena, zip.data() + h.Centralna + 24);
    qToLittleEndian<quint32>(rozbalena, zip.data() + h.Lokalna + 22);
    if (zbalena) {
        qToLittleEndian<quint32>(*zbalena, zip.data() + h.Centralna + 20);
        qToLittleEndian<quint32>(*zbalena, zip.data() + h.Lokalna + 18);
    }
}

inline void Metoda(QByteArray& zip, std::size_t index, quint16 metoda)
{
    const THlavicky h = Hlavicky(zip).at(index);
    qToLittleEndian<quint16>(metoda, zip.data() + h.Centralna + 10);
    qToLittleEndian<quint16>(metoda, zip.data() + h.Lokalna + 8);
}

// A small PNG of one colour.
inline QByteArray Png(int sirka, int vyska, QRgb farba = 0xff3080c0)
{
    QImage obraz(sirka, vyska, QImage::Format_RGB32);
    obraz.fill(farba);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    obraz.save(&buffer, "PNG");
    return png;
}

inline const QByteArray& HraTxt()
{
    static const QByteArray hra = "1 1 Myš\n2 2 Monitor\n3 2 Tlačiareň\n4 1 Klávesnica\n5 2 Reproduktory\n";
    return hra;
}

// A hostile archive: refused with the fault `Druh`, naming the entry `Polozka`
// (its first value; empty for a fault of the archive as a whole), before
// anything of it is written.
struct TNepriatelsky {
    const char* Nazov;
    QByteArray Zip;
    TDruhChyby Druh;
    QString Polozka;
};

inline std::vector<TNepriatelsky> NepriatelskeArchivy()
{
    using D = TDruhChyby;
    const QByteArray hra = HraTxt();
    const QByteArray png = Png(128, 128);
    std::vector<TNepriatelsky> a;
    const auto pridaj = [&a](const char* nazov, QByteArray zip, D druh, QString polozka = {}) {
        a.push_back({nazov, std::move(zip), druh, std::move(polozka)});
    };

    pridaj("absolute path", Archiv({{"/tmp/hra.txt", hra}}), D::ZipAbsolutnaCesta, "/tmp/hra.txt");
    pridaj("a Windows disk", Archiv({{"C:\\hra.txt", hra}}), D::ZipAbsolutnaCesta, "C:\\hra.txt");
    pridaj("..", Archiv({{"hra.txt", hra}, {"../hra1.txt", "1 Vstup\n"}}), D::ZipNadradenyPriecinok,
           "../hra1.txt");
    pridaj(".. with backslashes", Archiv({{"obsah\\..\\..\\hra.txt", hra}}), D::ZipNadradenyPriecinok,
           "obsah\\..\\..\\hra.txt");
    pridaj("./ in the path", Archiv({{"./hra.txt", hra}}), D::ZipDivnaCesta, "./hra.txt");
    pridaj("symbolic link", Archiv({{"hra.txt", hra}, {"hra1.txt", "/etc/passwd", 8, 0120777u << 16}}), D::ZipOdkaz,
           "hra1.txt");
    pridaj("Windows reparse point", Archiv({{"logo.png", png, 0, 0x400 | 0x20}}), D::ZipOdkaz, "logo.png");
    pridaj("named pipe", Archiv({{"hra.txt", hra, 8, 0010644u << 16}}), D::ZipNieObycajny, "hra.txt");
    pridaj("unknown file", Archiv({{"hra.txt", hra}, {"spusti.sh", "#!/bin/sh\nrm -rf ~\n"}}), D::ZipNeznamySubor,
           "spusti.sh");
    pridaj("picture number with a leading zero", Archiv({{"hra.txt", hra}, {"01.png", png, 0}}),
           D::ZipNeznamySubor, "01.png");
    pridaj("two folders", Archiv({{"5.A/hra.txt", hra}, {"5.B/hra1.txt", "1 Vstup\n"}}), D::ZipDvaPriecinky,
           "5.B/hra1.txt");
    pridaj("top and a folder", Archiv({{"hra.txt", hra}, {"obsah/1.png", png, 0}}), D::ZipDvaPriecinky,
           "obsah/1.png");
    pridaj("nested folder", Archiv({{"obsah/stary/hra.txt", hra}}), D::ZipVnorenyPriecinok, "obsah/stary/hra.txt");
    pridaj("same name but for capitals", Archiv({{"hra.txt", hra}, {"HRA.TXT", "1 1 Iné\n"}}), D::ZipDvojity,
           "HRA.TXT");
    pridaj("same name twice", Archiv({{"hra.txt", hra}, {"hra.txt", "1 1 Iné\n"}}), D::ZipDvojity, "hra.txt");
    pridaj("encrypted", Archiv({{"hra.txt", hra, 8, 0100644u << 16, "heslo"}}), D::ZipSifrovany, "hra.txt");
    {
        std::vector<TPolozka> vela;
        for (int i = 1; i <= 1012; ++i)
            vela.push_back({QString::number(i) + ".png", {}, 0});
        pridaj("too many entries", Archiv(vela), D::ZipVelaPoloziek);
    }
    pridaj("data file over its limit", Archiv({{"hra3.txt", QByteArray(16 * 1024 * 1024 + 1, '\n')}}),
           D::ZipPolozkaPrilisVelka, "hra3.txt");
    {
        QByteArray zip = Archiv({{"hra.txt", hra}});
        Velkost(zip, 0, 0xFFFFFFF0u, 0x7FFFFFF0u);
        pridaj("declares 4 GiB", std::move(zip), D::ZipPolozkaPrilisVelka, "hra.txt");
    }
    {
        // Each picture within its limit, all together over theirs.
        QByteArray zip = Archiv({{"1.png", png, 0}, {"2.png", png, 0}, {"3.png", png, 0}, {"4.png", png, 0},
                                 {"5.png", png, 0}});
        for (std::size_t i = 0; i < 5; ++i)
            Velkost(zip, i, 60u * 1024 * 1024, 60u * 1024 * 1024);
        pridaj("declares more than a content may hold", std::move(zip), D::ZipObsahPrilisVelky, "5.png");
    }
    pridaj("zip bomb: a run of zeros", Archiv({{"hra3.txt", QByteArray(8 * 1024 * 1024, '\0')}}), D::ZipBomba,
           "hra3.txt");
    {
        // The same bomb declaring a small size: it is unpacked no further.
        QByteArray zip = Archiv({{"hra.txt", hra}, {"hra3.txt", QByteArray(8 * 1024 * 1024, '\0')}});
        Velkost(zip, 1, 100);
        pridaj("zip bomb lying about its size", std::move(zip), D::ZipNesedi, "hra3.txt");
    }
    {
        QByteArray zip = Archiv({{"hra.txt", hra}});
        Velkost(zip, 0, static_cast<quint32>(hra.size() + 10));
        pridaj("an entry shorter than declared", std::move(zip), D::ZipNesedi, "hra.txt");
    }
    {
        QByteArray zip = Archiv({{"hra.txt", hra}});
        Metoda(zip, 0, 14);  // LZMA
        pridaj("unknown compression method", std::move(zip), D::ZipNeznamaMetoda, "hra.txt");
    }
    pridaj("picture over the limits", Archiv({{"pc.png", HlavickaPng(5000, 5000), 0}}), D::ZipObrazokPrilisVelky,
           "pc.png");
    pridaj("picture that is a JPEG", Archiv({{"7.png", QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11), 0}}),
           D::ZipObrazokNecitatelny, "7.png");
    pridaj("description that is not JSON", Archiv({{"edusoft.json", "{\"title\": "}, {"hra.txt", hra}}),
           D::ZipPopisChybny, "edusoft.json");
    pridaj("description of a newer format",
           Archiv({{"edusoft.json", R"({"format": 7, "version": "9.1.0", "title": "Nové"})"}, {"hra.txt", hra}}),
           D::ZipNovsiFormat, "edusoft.json");
    pridaj("only a description", Archiv({{"edusoft.json", R"({"format": 1})"}}), D::ZipBezObsahu);
    pridaj("not a zip at all", png, D::ZipNieJeZip);
    pridaj("a text file", "1 1 Myš\n", D::ZipNieJeZip);
    pridaj("empty file", QByteArray(), D::ZipNieJeZip);
    {
        QByteArray zip = Archiv({{"hra.txt", hra}, {"1.png", png, 0}});
        zip.truncate(zip.size() / 2);
        pridaj("truncated", std::move(zip), D::ZipPoskodeny);
    }
    return a;
}

}  // namespace zip_archiv
