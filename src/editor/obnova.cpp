// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "obnova.h"

#include "cesta_qt.h"
#include "obrazok.h"
#include "obsah_hry.h"
#include "ulozenie.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Stores the edited content of a folder in a binary recovery file and builds it back from there.
// Each Zapis has a Citaj that takes the same fields in the same order and widths; the stream
// carries no field names, so a change on one side must be made on the other and in Verzia.
// Pictures equal to those saved in the folder are stored as a flag and read from the folder again.
// Reading goes on through errors in the stream's status, which NacitajObnovu judges at the end.
// SuborObnovy ties writing, finding, loading and discarding to the same file.
const QByteArray Znacka = "edusoft-obnova";
constexpr qint32 Verzia = 2;  // 2: with popisy.txt and pc-foto.png

// ---- Writing ----

QDataStream& operator<<(QDataStream& s, const std::string& text)
{
    // Written as bytes with their length, not as QString, so text that is not valid UTF-8 comes
    // back unchanged.
    return s << QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// The leading flag is all that is stored when there is no error; CitajChybu stops after it in the
// same way.
void Zapis(QDataStream& s, const std::optional<EChyba>& chyba)
{
    s << chyba.has_value();
    if (!chyba)
        return;
    s << static_cast<qint32>(chyba->Druh()) << chyba->Subor() << static_cast<qint32>(chyba->Riadok())
      << static_cast<quint32>(chyba->Hodnoty().size());
    for (const std::string& h : chyba->Hodnoty())
        s << h;
    s << static_cast<qint32>(chyba->Pocet()) << chyba->Dovod();
}

void Zapis(QDataStream& s, const TSurovyRiadok& r)
{
    s << r.Text;
    Zapis(s, r.Chyba);
    s << static_cast<qint32>(r.PovodnyRiadok);
}

void Zapis(QDataStream& s, const TZariadenie& z)
{
    s << z.Nazov << z.Druh << z.Obrazok << z.Surovy;
}

void Zapis(QDataStream& s, const TMeno& z)
{
    s << z.Cislo << z.Nazov << z.Surovy;
}

template <typename TZaznam>
void Zapis(QDataStream& s, const TSuborZaznamov<TZaznam>& subor)
{
    s << static_cast<quint32>(subor.Polozky.size());
    // The flag before each item tells the reader which of the two layouts follows, so it has to
    // agree with the branch taken here.
    for (const auto& p : subor.Polozky) {
        s << p.JeZaznam();
        if (p.Zaznam)
            Zapis(s, *p.Zaznam);
        else
            Zapis(s, p.Surovy);
    }
    s << subor.Zvysok << (subor.KoniecRiadku == TKoniecRiadku::CrLf) << subor.KoniecRiadkuNaKonci;
    Zapis(s, subor.ChybaOtvorenia);
}

void ZapisZaznam(QDataStream& s, const TZaznamZariadenia& z)
{
    // Positions held as std::size_t go out as 64 bits, so the layout does not depend on the width
    // of the type.
    s << z.Konektor << z.Nazov << static_cast<qint32>(z.Riadok) << static_cast<qint32>(z.RiadokKonektora)
      << static_cast<quint64>(z.Skupina);
}

void ZapisZaznam(QDataStream& s, const TZaznamPopisu& z)
{
    s << static_cast<qint32>(z.Cast) << z.Cislo << z.Popis << static_cast<qint32>(z.Riadok);
}

// A file kept as its reader read it (hra3.txt, popisy.txt).
template <typename TZaznam>
void ZapisNacitane(QDataStream& s, const TNacitane<TZaznam>& n, const std::optional<EChyba>& chybaOtvorenia)
{
    // Four lists follow one another, each behind its own count: records, errors, raw pieces,
    // groups. The line ending is reduced to a flag, true for CrLf.
    s << static_cast<quint32>(n.Zaznamy.size());
    for (const auto& z : n.Zaznamy)
        ZapisZaznam(s, z);
    s << static_cast<quint32>(n.Chyby.size());
    // Wrapped in an optional to share the layout of the other errors, so a true flag precedes each
    // one and CitajChybu can read it.
    for (const EChyba& e : n.Chyby)
        Zapis(s, std::optional<EChyba>(e));
    s << static_cast<quint32>(n.Surove.size());
    for (const TSurovyKus& k : n.Surove) {
        s << k.Text << static_cast<qint32>(k.Riadok);
        Zapis(s, k.Chyba);
        s << static_cast<quint64>(k.Pred) << static_cast<quint64>(k.Skupina) << k.JeZaznam;
    }
    s << static_cast<quint32>(n.Skupiny.size());
    for (const auto& g : n.Skupiny) {
        s << g.Konektor << static_cast<qint32>(g.Riadok) << g.Poznamka << g.Surovy;
        Zapis(s, g.Chyba);
    }
    s << n.Zvysok << (n.KoniecRiadku == TKoniecRiadku::CrLf) << n.KoniecRiadkuNaKonci;
    Zapis(s, chybaOtvorenia);
}

// A picture the folder holds as it is goes by its name alone.
void Zapis(QDataStream& s, const TObrazok& o, const TObrazok* ulozeny)
{
    // Comparing the data pointers first spares comparing the bytes of a picture that still shares
    // its buffer with the saved one. With no saved picture under that number `ulozeny` is null and
    // the bytes are written in full.
    const bool vPriecinku =
        ulozeny && (o.Bajty.constData() == ulozeny->Bajty.constData() || o.Bajty == ulozeny->Bajty);
    s << vPriecinku;
    if (!vPriecinku)
        s << o.Bajty;
    Zapis(s, o.Chyba);
}

// ---- Reading ----

QDataStream& operator>>(QDataStream& s, std::string& text)
{
    QByteArray bajty;
    s >> bajty;
    text = bajty.toStdString();
    return s;
}

// Counts read from the file are trusted no further than the file's size.
bool Rozumny(QDataStream& s, quint32 pocet)
{
    // Every counted item takes at least one byte, so a count above the file's size cannot be true:
    // 4,000,000,000 in a file of 2,000 bytes is refused before a vector of that length is made.
    return s.status() == QDataStream::Ok && pocet <= static_cast<quint64>(s.device()->size());
}

// An empty result stands for "no error stored", but a refused count or kind gives it too, so it
// does not prove that the reading went well.
std::optional<EChyba> CitajChybu(QDataStream& s)
{
    bool ma = false;
    s >> ma;
    if (!ma)
        return std::nullopt;
    qint32 druh = 0, riadok = 0, pocet = 0;
    std::string subor, dovod;
    quint32 hodnot = 0;
    s >> druh >> subor >> riadok >> hodnot;
    if (!Rozumny(s, hodnot))
        return std::nullopt;
    std::vector<std::string> hodnoty(hodnot);
    for (std::string& h : hodnoty)
        s >> h;
    s >> pocet >> dovod;
    // Checked before the cast, so that no number outside the enum becomes a TDruhChyby. ZvysokInde
    // is the upper bound: a kind numbered above it would be refused here until the bound is moved.
    if (druh < 0 || druh > static_cast<qint32>(TDruhChyby::ZvysokInde)) {
        s.setStatus(QDataStream::ReadCorruptData);
        return std::nullopt;
    }
    return EChyba(static_cast<TDruhChyby>(druh), subor, riadok, std::move(hodnoty), pocet, dovod);
}

void Citaj(QDataStream& s, TSurovyRiadok& r)
{
    s >> r.Text;
    r.Chyba = CitajChybu(s);
    qint32 riadok = 0;
    s >> riadok;
    r.PovodnyRiadok = riadok;
}

void Citaj(QDataStream& s, TZariadenie& z)
{
    s >> z.Nazov >> z.Druh >> z.Obrazok >> z.Surovy;
}

void Citaj(QDataStream& s, TMeno& z)
{
    s >> z.Cislo >> z.Nazov >> z.Surovy;
}

template <typename TZaznam>
void Citaj(QDataStream& s, TSuborZaznamov<TZaznam>& subor)
{
    quint32 pocet = 0;
    s >> pocet;
    if (!Rozumny(s, pocet))
        return;
    // The status is tested on each turn so that a file cut short ends the loop at the first failed
    // read instead of adding empty items up to the count.
    for (quint32 i = 0; i < pocet && s.status() == QDataStream::Ok; ++i) {
        TPolozka<TZaznam> p;
        bool zaznam = false;
        s >> zaznam;
        // emplace() makes the record present before its fields are read; otherwise the item is
        // filled as a raw line and Zaznam stays empty.
        if (zaznam)
            Citaj(s, p.Zaznam.emplace());
        else
            Citaj(s, p.Surovy);
        subor.Polozky.push_back(std::move(p));
    }
    bool crLf = false;
    s >> subor.Zvysok >> crLf >> subor.KoniecRiadkuNaKonci;
    subor.KoniecRiadku = crLf ? TKoniecRiadku::CrLf : TKoniecRiadku::Lf;
    subor.ChybaOtvorenia = CitajChybu(s);
}

void CitajZaznam(QDataStream& s, TZaznamZariadenia& z)
{
    qint32 riadok = 0, riadokKonektora = 0;
    quint64 skupina = 0;
    s >> z.Konektor >> z.Nazov >> riadok >> riadokKonektora >> skupina;
    z.Riadok = riadok;
    z.RiadokKonektora = riadokKonektora;
    z.Skupina = static_cast<std::size_t>(skupina);
}

void CitajZaznam(QDataStream& s, TZaznamPopisu& z)
{
    qint32 cast = 0, riadok = 0;
    s >> cast >> z.Cislo >> z.Popis >> riadok;
    // Only the two known parts pass. The stream keeps its first error status, so marking it here
    // is enough for NacitajObnovu to refuse the whole recovery, though the record is still filled
    // in.
    if (cast != static_cast<qint32>(TCastPopisov::Obrazky) && cast != static_cast<qint32>(TCastPopisov::Konektory))
        s.setStatus(QDataStream::ReadCorruptData);
    z.Cast = static_cast<TCastPopisov>(cast);
    z.Riadok = riadok;
}

template <typename TZaznam>
void CitajNacitane(QDataStream& s, TNacitane<TZaznam>& n, std::optional<EChyba>& chybaOtvorenia)
{
    quint32 pocet = 0;
    s >> pocet;
    if (!Rozumny(s, pocet))
        return;
    for (quint32 i = 0; i < pocet && s.status() == QDataStream::Ok; ++i)
        CitajZaznam(s, n.Zaznamy.emplace_back());
    s >> pocet;
    if (!Rozumny(s, pocet))
        return;
    for (quint32 i = 0; i < pocet && s.status() == QDataStream::Ok; ++i)
        if (auto e = CitajChybu(s))
            n.Chyby.push_back(std::move(*e));
    s >> pocet;
    if (!Rozumny(s, pocet))
        return;
    for (quint32 i = 0; i < pocet && s.status() == QDataStream::Ok; ++i) {
        TSurovyKus k;
        qint32 riadok = 0;
        quint64 pred = 0, skupina = 0;
        s >> k.Text >> riadok;
        k.Riadok = riadok;
        // The error lies between the line number and the two positions, which is why the piece is
        // read in two steps.
        k.Chyba = CitajChybu(s);
        s >> pred >> skupina >> k.JeZaznam;
        k.Pred = static_cast<std::size_t>(pred);
        k.Skupina = static_cast<std::size_t>(skupina);
        n.Surove.push_back(std::move(k));
    }
    s >> pocet;
    if (!Rozumny(s, pocet))
        return;
    for (quint32 i = 0; i < pocet && s.status() == QDataStream::Ok; ++i) {
        TSkupinaZariadeni g;
        qint32 riadok = 0;
        s >> g.Konektor >> riadok >> g.Poznamka >> g.Surovy;
        g.Riadok = riadok;
        g.Chyba = CitajChybu(s);
        n.Skupiny.push_back(std::move(g));
    }
    bool crLf = false;
    s >> n.Zvysok >> crLf >> n.KoniecRiadkuNaKonci;
    n.KoniecRiadku = crLf ? TKoniecRiadku::CrLf : TKoniecRiadku::Lf;
    chybaOtvorenia = CitajChybu(s);
}

// A picture kept by its name is read from the folder as the games read it.
TObrazok CitajObrazok(QDataStream& s, const QString& priecinok, const std::string& meno)
{
    // A picture kept by name gets what the folder holds now, not what it held when the recovery
    // was written. If the file cannot be opened, the bytes stay empty.
    TObrazok o;
    bool vPriecinku = false;
    s >> vPriecinku;
    if (vPriecinku) {
        QFile subor(QDir(priecinok).filePath(QString::fromStdString(meno)));
        if (subor.open(QIODevice::ReadOnly))
            o.Bajty = subor.readAll();
        try {
            o.Obrazok = NacitajObrazok(CestaZTextu(priecinok), meno);
        } catch (const EChyba&) {
            // Its fault is the one kept with it.
        }
    } else {
        s >> o.Bajty;
        // Empty bytes are not decoded and leave the image as it was created. Others are brought to
        // one of two formats: a PNG with an alpha channel to premultiplied ARGB32, one without to
        // RGB32.
        if (!o.Bajty.isEmpty()) {
            QImage obrazok = QImage::fromData(o.Bajty, "PNG");
            o.Obrazok = obrazok.convertToFormat(obrazok.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                           : QImage::Format_RGB32);
        }
    }
    // Stored after the picture in both cases, so it must be read whichever branch ran, or the next
    // field would start at the wrong byte.
    o.Chyba = CitajChybu(s);
    return o;
}

}  // namespace

QString SuborObnovy(const QString& priecinok)
{
    return QDir(PriecinokEditora()).filePath(QStringLiteral("obnova/") + KlucPriecinka(priecinok) +
                                             QStringLiteral(".obnova"));
}

// Returns false on any failure. QSaveFile writes beside the target and replaces it only in
// commit(), so every earlier return leaves the previous recovery as it was.
bool ZapisObnovu(const QString& priecinok, const TObsahNaUpravu& obsah, const TObsahNaUpravu& ulozene)
{
    const QString cesta = SuborObnovy(priecinok);
    // QSaveFile does not create directories, so the path has to exist before it is opened; mkpath
    // also succeeds when it already does.
    if (!QDir().mkpath(QFileInfo(cesta).absolutePath()))
        return false;
    QSaveFile subor(cesta);
    if (!subor.open(QIODevice::WriteOnly))
        return false;
    QDataStream s(&subor);
    // Pins the encoding of Qt's own types whatever Qt runs the program; NacitajObnovu must set the
    // same version.
    s.setVersion(QDataStream::Qt_6_4);
    s << Znacka << Verzia << priecinok;
    Zapis(s, obsah.Zariadenia);
    Zapis(s, obsah.Druhy);
    Zapis(s, obsah.Konektory);
    ZapisNacitane(s, obsah.Skupiny.Nacitane, obsah.Skupiny.ChybaOtvorenia);
    ZapisNacitane(s, obsah.Popisy.Nacitane, obsah.Popisy.ChybaOtvorenia);
    s << static_cast<quint32>(obsah.Obrazky.size());
    for (const auto& [cislo, obrazok] : obsah.Obrazky) {
        const auto ulozeny = ulozene.Obrazky.find(cislo);
        s << cislo;
        Zapis(s, obrazok, ulozeny == ulozene.Obrazky.end() ? nullptr : &ulozeny->second);
    }
    // No count or name is stored for these pictures, so the order and number of VsetkyObrazky are
    // part of the format.
    for (const EObrazok o : VsetkyObrazky)
        Zapis(s, obsah.Obrazok(o), &ulozene.Obrazok(o));
    s << obsah.DalsieCisloObrazka;
    // The markers of the computer's photo, which no file of the folder holds.
    for (const std::optional<QPointF>& znacka : obsah.ZnackyPc)
        s << znacka.has_value() << znacka.value_or(QPointF());
    if (s.status() != QDataStream::Ok)
        return false;
    return subor.commit();
}

// Looks only at the file's presence and time, not its content, so a date returned here does not
// promise that NacitajObnovu will succeed.
std::optional<QDateTime> NajdiObnovu(const QString& priecinok)
{
    const QFileInfo info(SuborObnovy(priecinok));
    if (!info.isFile())
        return std::nullopt;
    return info.lastModified();
}

std::optional<TObnova> NacitajObnovu(const QString& priecinok, std::optional<TChybaEditora>* chyba)
{
    const QString cesta = SuborObnovy(priecinok);
    // Shared way out of every failed load: fills `chyba` if the caller passed one and returns
    // nothing, so a partly read content never gets out.
    const auto necitatelna = [&]() -> std::optional<TObnova> {
        if (chyba)
            *chyba = TChybaEditora{EChybaEditora::ObnovaNecitatelna, {QDir::toNativeSeparators(cesta)}, {}};
        return std::nullopt;
    };
    QFile subor(cesta);
    if (!subor.open(QIODevice::ReadOnly))
        return necitatelna();
    QDataStream s(&subor);
    s.setVersion(QDataStream::Qt_6_4);
    QByteArray znacka;
    qint32 verzia = 0;
    QString pre;
    s >> znacka >> verzia >> pre;
    // The version must match exactly: a file marked 1 is refused, not converted.
    if (znacka != Znacka || verzia != Verzia)
        return necitatelna();

    TObnova obnova;
    TObsahNaUpravu& obsah = obnova.Obsah;
    Citaj(s, obsah.Zariadenia);
    Citaj(s, obsah.Druhy);
    Citaj(s, obsah.Konektory);
    CitajNacitane(s, obsah.Skupiny.Nacitane, obsah.Skupiny.ChybaOtvorenia);
    CitajNacitane(s, obsah.Popisy.Nacitane, obsah.Popisy.ChybaOtvorenia);
    quint32 obrazkov = 0;
    s >> obrazkov;
    if (!Rozumny(s, obrazkov))
        return necitatelna();
    for (quint32 i = 0; i < obrazkov && s.status() == QDataStream::Ok; ++i) {
        std::int32_t cislo = 0;
        s >> cislo;
        // The picture's number is read first because its file name is made from it, and a picture
        // kept by name needs that name.
        obsah.Obrazky[cislo] = CitajObrazok(s, priecinok, SuborObrazka(cislo));
    }
    for (const EObrazok o : VsetkyObrazky)
        obsah.Obrazok(o) = CitajObrazok(s, priecinok, MenoObrazka(o));
    s >> obsah.DalsieCisloObrazka;
    // A recovery written before the markers were kept ends here.
    for (std::size_t i = 0; i < obsah.ZnackyPc.size() && !s.atEnd(); ++i) {
        // An unset marker still has a point behind its flag, so both are always read: 1 byte for
        // the flag and 16 for two doubles.
        bool je = false;
        QPointF kde;
        s >> je >> kde;
        if (je)
            obsah.ZnackyPc[i] = kde;
    }
    // Bytes left over count as failure too: they mean that the fields were read out of step with
    // the way they were written, even if no single read failed.
    if (s.status() != QDataStream::Ok || !s.atEnd())
        return necitatelna();
    obnova.Cas = QFileInfo(cesta).lastModified();
    return obnova;
}

void ZahodObnovu(const QString& priecinok)
{
    // The result of the removal is dropped, so a folder without a recovery is no error.
    QFile::remove(SuborObnovy(priecinok));
}
