// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ulozenie.h"

#include "obsah_hry.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>

#include <vector>

namespace {

const QString MenoDennika = QStringLiteral("zaloha.txt");
const QByteArray HlavickaDennika = "edusoft-zaloha 1";

// The journal of a save: what it replaces (copied into the backup), what
// it adds (no file was there) and which pictures go once it is done.
struct TDennik {
    QString Priecinok;
    bool Hotovo = false;
    QStringList Zalohovane;
    QStringList Nove;
    QStringList Odstranit;
    // Files of the folder that already looked like a write's temporary
    // file when the save began: the teacher's, never removed as ours.
    QStringList Cudzie;
};

QByteArray ZapisDennik(const TDennik& d)
{
    QByteArray text = HlavickaDennika + '\n';
    text += "priecinok " + d.Priecinok.toUtf8() + '\n';
    text += QByteArray("stav ") + (d.Hotovo ? "hotovo" : "zapisuje") + '\n';
    for (const QString& meno : d.Zalohovane)
        text += "zaloha " + meno.toUtf8() + '\n';
    for (const QString& meno : d.Nove)
        text += "novy " + meno.toUtf8() + '\n';
    for (const QString& meno : d.Odstranit)
        text += "odstranit " + meno.toUtf8() + '\n';
    for (const QString& meno : d.Cudzie)
        text += "cudzi " + meno.toUtf8() + '\n';
    return text;
}

// A name of the journal is a file of the content folder itself: never a
// path that leads elsewhere, whatever the journal says.
bool BezpecneMeno(const QString& meno)
{
    return !meno.isEmpty() && !meno.contains(u'/') && !meno.contains(u'\\') && meno != QStringLiteral(".") &&
           meno != QStringLiteral("..");
}

std::optional<TDennik> CitajDennik(const QString& cesta)
{
    QFile subor(cesta);
    if (!subor.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> riadky = subor.readAll().split('\n');
    if (riadky.isEmpty() || riadky.front() != HlavickaDennika)
        return std::nullopt;
    TDennik d;
    for (const QByteArray& riadok : riadky) {
        const qsizetype medzera = riadok.indexOf(' ');
        if (medzera < 0)
            continue;
        const QByteArray kluc = riadok.left(medzera);
        const QString hodnota = QString::fromUtf8(riadok.mid(medzera + 1));
        if (kluc == "priecinok")
            d.Priecinok = hodnota;
        else if (kluc == "stav")
            d.Hotovo = hodnota == QStringLiteral("hotovo");
        else if (!BezpecneMeno(hodnota))
            return std::nullopt;
        else if (kluc == "zaloha")
            d.Zalohovane << hodnota;
        else if (kluc == "novy")
            d.Nove << hodnota;
        else if (kluc == "odstranit")
            d.Odstranit << hodnota;
        else if (kluc == "cudzi")
            d.Cudzie << hodnota;
    }
    return d;
}

QString PriecinokZalohy(const QString& priecinok)
{
    return QDir(PriecinokEditora()).filePath(QStringLiteral("zalohy/") + KlucPriecinka(priecinok));
}

// Why a write into the content folder `priecinok` failed, in the words the
// window needs to choose what to offer.
TChybaEditora ChybaZapisu(const QString& priecinok, const QString& meno, const QString& dovod, qint64 bajtov,
                          bool plnyDisk = false)
{
    const QString nazov = QDir::toNativeSeparators(priecinok);
    const QFileInfo info(priecinok);
    if (!info.isDir())
        return {EChybaEditora::PriecinokZmizol, {nazov}, {}};
    if (plnyDisk)
        return {EChybaEditora::DiskPlny, {nazov, meno}, {}};
    const QStorageInfo disk(priecinok);
    if (!info.isWritable() || (disk.isValid() && disk.isReadOnly()))
        return {EChybaEditora::PriecinokLenNaCitanie, {nazov, meno}, {}};
    if (disk.isValid() && disk.bytesAvailable() < bajtov + 64 * 1024)
        return {EChybaEditora::DiskPlny, {nazov, meno}, {}};
    return {EChybaEditora::ZapisZlyhal, {nazov, meno}, dovod};
}

// `bajty` become the file `cesta` whole or not at all.
std::optional<QString> ZapisCely(const QString& cesta, const QByteArray& bajty)
{
    QSaveFile subor(cesta);
    if (!subor.open(QIODevice::WriteOnly))
        return subor.errorString();
    if (subor.write(bajty) != bajty.size()) {
        const QString dovod = subor.errorString();
        subor.cancelWriting();
        return dovod;
    }
    if (!subor.commit())
        return subor.errorString();
    return std::nullopt;
}

std::optional<QByteArray> Bajty(const QString& cesta)
{
    QFile subor(cesta);
    if (!subor.open(QIODevice::ReadOnly))
        return std::nullopt;
    return subor.readAll();
}

// QSaveFile writes `meno` into a temporary file beside it, `meno`, "." and
// six letters or digits, renamed into place once whole: a save killed in the
// middle of a write leaves that file behind. The files of `dir` that look
// like one of the writes of `mena`.
QStringList DocasneSubory(const QDir& dir, const QStringList& mena)
{
    QStringList najdene;
    const QStringList vsetky = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& meno : mena) {
        const QRegularExpression vzor(QRegularExpression::anchoredPattern(
            QRegularExpression::escape(meno) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
        for (const QString& subor : vsetky)
            if (vzor.match(subor).hasMatch() && !najdene.contains(subor))
                najdene << subor;
    }
    return najdene;
}

// Removes what the journal's save left half written in the folder: only the
// temporary files of its own writes that were not there before it began.
bool OdstranDocasne(const QDir& dir, const TDennik& d)
{
    bool vsetko = true;
    for (const QString& meno : DocasneSubory(dir, d.Zalohovane + d.Nove))
        if (!d.Cudzie.contains(meno) && !QFile::remove(dir.filePath(meno)))
            vsetko = false;
    return vsetko;
}

// Puts the folder back as the journal's save found it: the copies of the
// backup back in place (only where they differ), the files it added gone.
bool Vrat(const QString& priecinok, const QString& zaloha, const TDennik& d)
{
    const QDir dir(priecinok);
    if (!QFileInfo(priecinok).isDir())
        return false;
    bool vsetko = true;
    for (const QString& meno : d.Zalohovane) {
        const auto stare = Bajty(QDir(zaloha).filePath(meno));
        if (!stare) {
            vsetko = false;
            continue;
        }
        if (Bajty(dir.filePath(meno)) != stare && ZapisCely(dir.filePath(meno), *stare))
            vsetko = false;
    }
    for (const QString& meno : d.Nove)
        if (QFileInfo::exists(dir.filePath(meno)) && !QFile::remove(dir.filePath(meno)))
            vsetko = false;
    return OdstranDocasne(dir, d) && vsetko;
}

void OdstranZalohu(const QString& zaloha)
{
    const QDir dir(zaloha);
    // The journal last: while it is there, the rest is still needed.
    for (const QString& meno : dir.entryList(QDir::Files | QDir::Hidden))
        if (meno != MenoDennika)
            QFile::remove(dir.filePath(meno));
    QFile::remove(dir.filePath(MenoDennika));
    QDir().rmdir(zaloha);
}

// The order the named files are written in (see ulozenie.h): the pictures
// loaded by their own names, then each game's files, the one whose records
// the other refers to first, and the descriptions, which refer to both.
int PoradieZapisu(const QString& meno)
{
    static const char* const poradie[] = {ObrazokLogo,     ObrazokOk,      ObrazokZle,  ObrazokPc,
                                          SuborDruhov,     SuborObrazkov,  SuborKonektorov,
                                          SuborZariadeni,  SuborPopisov};
    for (int i = 0; i < static_cast<int>(std::size(poradie)); ++i)
        if (meno == QLatin1String(poradie[i]))
            return i;
    return static_cast<int>(std::size(poradie));
}

}  // namespace

QString PriecinokEditora()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString KlucPriecinka(const QString& priecinok)
{
    const QFileInfo info(priecinok);
    QString cesta = info.canonicalFilePath();
    if (cesta.isEmpty())
        cesta = QDir::cleanPath(info.absoluteFilePath());
#ifdef Q_OS_WIN
    cesta = cesta.toLower();  // one folder, whatever its letters
#endif
    return QString::fromLatin1(QCryptographicHash::hash(cesta.toUtf8(), QCryptographicHash::Sha1).toHex().left(20));
}

TPrerusene DokonciPrerusene(const QString& priecinok)
{
    TPrerusene vysledok;
    const QString zaloha = PriecinokZalohy(priecinok);
    const QString cestaDennika = QDir(zaloha).filePath(MenoDennika);
    if (!QFileInfo::exists(cestaDennika)) {
        // Copies of a save killed before its journal: the folder was not touched yet.
        if (QFileInfo::exists(zaloha))
            OdstranZalohu(zaloha);
        return vysledok;
    }
    vysledok.Najdene = true;
    const auto dennik = CitajDennik(cestaDennika);
    if (!dennik) {
        vysledok.Chyba = TChybaEditora{EChybaEditora::ZalohaNeobnovena,
                                       {QDir::toNativeSeparators(priecinok), QDir::toNativeSeparators(zaloha)}, {}};
        return vysledok;
    }
    if (dennik->Hotovo) {
        // The new content is all there: what is left is tidying up.
        const QDir dir(priecinok);
        for (const QString& meno : dennik->Odstranit)
            QFile::remove(dir.filePath(meno));
        OdstranDocasne(dir, *dennik);
        OdstranZalohu(zaloha);
        return vysledok;
    }
    if (!Vrat(priecinok, zaloha, *dennik)) {
        vysledok.Chyba = TChybaEditora{EChybaEditora::ZalohaNeobnovena,
                                       {QDir::toNativeSeparators(priecinok), QDir::toNativeSeparators(zaloha)}, {}};
        return vysledok;
    }
    vysledok.Vratene = true;
    OdstranZalohu(zaloha);
    return vysledok;
}

TVysledokUlozenia UlozPlan(const QString& priecinok, const TPlanUlozenia& plan, const TSledovanieUlozenia& sledovanie)
{
    TVysledokUlozenia vysledok;
    const QDir dir(priecinok);
    const auto dovolene = [&sledovanie](EKrokUlozenia krok, const QString& meno) {
        return !sledovanie || sledovanie(krok, meno);
    };
    if (!QFileInfo(priecinok).isDir()) {
        vysledok.Chyba = ChybaZapisu(priecinok, {}, {}, 0);
        return vysledok;
    }
    // A save cut short before is put right before this one begins.
    const TPrerusene predtym = DokonciPrerusene(priecinok);
    if (predtym.Chyba) {
        vysledok.Chyba = predtym.Chyba;
        return vysledok;
    }

    // The files in the order they are written.
    std::vector<std::pair<QString, const QByteArray*>> subory;
    for (const auto& [meno, bajty] : plan.NoveObrazky)
        subory.emplace_back(meno, &bajty);
    const std::size_t obrazkov = subory.size();
    std::vector<std::pair<QString, const QByteArray*>> pomenovane;
    for (const auto& [meno, bajty] : plan.Subory)
        pomenovane.emplace_back(meno, &bajty);
    std::stable_sort(pomenovane.begin(), pomenovane.end(),
                     [](const auto& a, const auto& b) { return PoradieZapisu(a.first) < PoradieZapisu(b.first); });
    subory.insert(subory.end(), pomenovane.begin(), pomenovane.end());

    // The backup: a copy of each file about to be replaced, then the journal.
    const QString zaloha = PriecinokZalohy(priecinok);
    const QDir dirZalohy(zaloha);
    OdstranZalohu(zaloha);
    if (!QDir().mkpath(zaloha)) {
        vysledok.Chyba = ChybaZapisu(zaloha, zaloha, {}, 0);
        return vysledok;
    }
    TDennik dennik;
    dennik.Priecinok = priecinok;
    dennik.Odstranit = plan.Odstranit;
    for (const auto& [meno, bajty] : subory) {
        const auto stare = QFileInfo(dir.filePath(meno)).isFile() ? Bajty(dir.filePath(meno)) : std::nullopt;
        if (!stare) {
            dennik.Nove << meno;
            continue;
        }
        const bool dovoleny = dovolene(EKrokUlozenia::Zaloha, meno);
        const auto chyba = dovoleny ? ZapisCely(dirZalohy.filePath(meno), *stare) : std::optional<QString>(QString());
        if (chyba) {
            vysledok.Chyba = ChybaZapisu(zaloha, meno, *chyba, stare->size(), !dovoleny);
            OdstranZalohu(zaloha);
            return vysledok;
        }
        dennik.Zalohovane << meno;
    }
    dennik.Cudzie = DocasneSubory(dir, dennik.Zalohovane + dennik.Nove);
    const bool dovolenyDennik = dovolene(EKrokUlozenia::Dennik, MenoDennika);
    if (const auto chyba = dovolenyDennik ? ZapisCely(dirZalohy.filePath(MenoDennika), ZapisDennik(dennik))
                                          : std::optional<QString>(QString())) {
        vysledok.Chyba = ChybaZapisu(zaloha, MenoDennika, *chyba, 0, !dovolenyDennik);
        OdstranZalohu(zaloha);
        return vysledok;
    }

    // The new files, each whole; the first that fails puts the folder back.
    const auto zlyhanie = [&](const TChybaEditora& chyba) {
        vysledok.Chyba = chyba;
        vysledok.Zapisane.clear();
        if (Vrat(priecinok, zaloha, dennik))
            OdstranZalohu(zaloha);
        return vysledok;
    };
    for (std::size_t i = 0; i < subory.size(); ++i) {
        const auto& [meno, bajty] = subory[i];
        const EKrokUlozenia krok = i < obrazkov ? EKrokUlozenia::NovyObrazok : EKrokUlozenia::Subor;
        const bool dovoleny = dovolene(krok, meno);
        const auto chyba = dovoleny ? ZapisCely(dir.filePath(meno), *bajty) : std::optional<QString>(QString());
        if (chyba)
            return zlyhanie(ChybaZapisu(priecinok, meno, *chyba, bajty->size(), !dovoleny));
        vysledok.Zapisane << meno;
    }

    // Done: from here on a cut-short save is finished, not undone.
    dennik.Hotovo = true;
    const bool dovolenyKoniec = dovolene(EKrokUlozenia::Hotovo, MenoDennika);
    if (const auto chyba = dovolenyKoniec ? ZapisCely(dirZalohy.filePath(MenoDennika), ZapisDennik(dennik))
                                          : std::optional<QString>(QString()))
        return zlyhanie(ChybaZapisu(zaloha, MenoDennika, *chyba, 0, !dovolenyKoniec));

    // A picture that could not be removed is tried again by the next open,
    // which finds the journal done.
    bool vsetkyOdstranene = true;
    for (const QString& meno : plan.Odstranit) {
        if (!dovolene(EKrokUlozenia::Odstranenie, meno) ||
            (QFileInfo::exists(dir.filePath(meno)) && !QFile::remove(dir.filePath(meno)))) {
            vsetkyOdstranene = false;
            continue;
        }
        vysledok.Odstranene << meno;
    }
    if (vsetkyOdstranene && dovolene(EKrokUlozenia::KoniecZalohy, zaloha))
        OdstranZalohu(zaloha);
    vysledok.Ulozene = true;
    return vysledok;
}
