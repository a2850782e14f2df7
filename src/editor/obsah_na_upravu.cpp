// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "obsah_na_upravu.h"

#include "cesta.h"
#include "cesta_qt.h"
#include "obrazok.h"
#include "obsah_hry.h"
#include "textovy_subor.h"
#include "zapis_suborov.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <limits>
#include <set>

namespace {

// A picture file larger than this is not kept in memory: the loader refused
// it anyway, and it is never written again.
constexpr qint64 MaxBajtovObrazka = 64ll * 1024 * 1024;

// Gives an empty array for a file that is missing, unreadable or over the limit, so callers can't
// tell these apart: each of them means "no bytes to save".
QByteArray BajtySuboru(const QString& cesta)
{
    QFile subor(cesta);
    // The size is asked before the file is opened, so an oversized one is never read into memory.
    // A file of exactly the limit is still read.
    if (subor.size() > MaxBajtovObrazka || !subor.open(QIODevice::ReadOnly))
        return {};
    return subor.readAll();
}

// Joins what the loader made of the picture with the bytes of its file. The two are independent: a
// file that could not be decoded has both its fault and its bytes, so SuboryZObsahu still passes
// it on.
TObrazok ObrazokZoSuboru(const QString& priecinok, const char* meno, const TObrazokObsahu& nacitany)
{
    TObrazok obrazok{nacitany.Obrazok, nacitany.Chyba, {}};
    const QString cesta = QDir(priecinok).filePath(QString::fromUtf8(meno));
    if (QFileInfo(cesta).isFile())
        obrazok.Bajty = BajtySuboru(cesta);
    return obrazok;
}

// The file could not be opened: the fault that tells why, when the reader
// gave no more than it.
template <typename TZaznam>
std::optional<EChyba> ChybaOtvorenia(const TNacitane<TZaznam>& nacitane)
{
    if (nacitane.Chyby.size() != 1 || !nacitane.Zaznamy.empty() || !nacitane.Surove.empty() ||
        !nacitane.Skupiny.empty() || nacitane.Chyby.front().Riadok() != 0)
        return std::nullopt;
    switch (nacitane.Chyby.front().Druh()) {
    case TDruhChyby::SuborChyba:
    case TDruhChyby::SuborJePriecinok:
    case TDruhChyby::SuborNecitatelny:
    case TDruhChyby::SuborNieJeObycajny:
    case TDruhChyby::SuborPrilisVelky:
    case TDruhChyby::SuborRastie:
    case TDruhChyby::SuborInePismena:
    case TDruhChyby::SuborDvojitaPripona:
    case TDruhChyby::SuborInaPripona:
    case TDruhChyby::SuborJeDokument:
    case TDruhChyby::SuborJeArchiv:
        return nacitane.Chyby.front();
    default:
        return std::nullopt;
    }
}

// The order is that of TZariadenie's fields, where the record's Cislo becomes Obrazok. Surovy
// starts empty, and Polozky fills it in.
TZariadenie ZoZaznamu(const TZaznamObrazka& z)
{
    return {z.Nazov, z.Druh, z.Cislo, {}};
}

TMeno ZoZaznamu(const TZaznamMena& z)
{
    return {z.Cislo, z.Nazov, {}};
}

// The line is not set here, since an edited record has none until the file is written and read
// back. Surovy is not carried either: Nacitane puts it in a piece of its own.
TZaznamObrazka NaZaznam(const TZariadenie& z)
{
    TZaznamObrazka zaznam;
    zaznam.Cislo = z.Obrazok;
    zaznam.Druh = z.Druh;
    zaznam.Nazov = z.Nazov;
    return zaznam;
}

TZaznamMena NaZaznam(const TMeno& z)
{
    TZaznamMena zaznam;
    zaznam.Cislo = z.Cislo;
    zaznam.Nazov = z.Nazov;
    return zaznam;
}

// Merges the reader's two lists, the records and the pieces kept as written, into one list in file
// order. A piece's Pred is the number of records before it, and the pieces must come in rising
// Pred: one out of order would stop k there, and the rest would be lost.
template <typename TNa, typename TZ>
TSuborZaznamov<TNa> Polozky(const TNacitane<TZ>& nacitane)
{
    TSuborZaznamov<TNa> subor;
    subor.Zvysok = nacitane.Zvysok;
    subor.KoniecRiadku = nacitane.KoniecRiadku;
    subor.KoniecRiadkuNaKonci = nacitane.KoniecRiadkuNaKonci;
    std::size_t k = 0;
    const auto& kusy = nacitane.Surove;
    // Runs one turn past the last record to collect the pieces after it. With 2 records, a piece
    // with Pred 2 is taken at i = 2, and then the loop breaks.
    for (std::size_t i = 0; i <= nacitane.Zaznamy.size(); ++i) {
        std::string surovyZaznam;
        for (; k < kusy.size() && kusy[k].Pred == i; ++k) {
            // A piece marked JeZaznam is the raw text of record i itself, so it goes into that
            // record's Surovy. Making it an item too would write the record twice.
            if (kusy[k].JeZaznam)
                surovyZaznam = kusy[k].Text;
            else
                subor.Polozky.push_back({std::nullopt, {kusy[k].Text, kusy[k].Chyba, kusy[k].Riadok}});
        }
        if (i == nacitane.Zaznamy.size())
            break;
        TNa zaznam = ZoZaznamu(nacitane.Zaznamy[i]);
        zaznam.Surovy = std::move(surovyZaznam);
        subor.Polozky.push_back({std::move(zaznam), {}});
    }
    return subor;
}

// The inverse of Polozky. The items piece, A, piece, B with its own Surovy give the records A and
// B and three pieces with Pred 0, 1 and 1, the last marked JeZaznam. Chyby stays empty: the faults
// travel only inside the pieces.
template <typename TZ, typename TNa>
TNacitane<TZ> Nacitane(const TSuborZaznamov<TNa>& subor)
{
    TNacitane<TZ> nacitane;
    nacitane.Zvysok = subor.Zvysok;
    nacitane.KoniecRiadku = subor.KoniecRiadku;
    nacitane.KoniecRiadkuNaKonci = subor.KoniecRiadkuNaKonci;
    for (const TPolozka<TNa>& p : subor.Polozky) {
        TSurovyKus kus;
        // Taken before the record is added below, so the raw text of a record carries that
        // record's own index, as Polozky expects.
        kus.Pred = nacitane.Zaznamy.size();
        if (p.Zaznam) {
            if (!p.Zaznam->Surovy.empty()) {
                kus.Text = p.Zaznam->Surovy;
                kus.JeZaznam = true;
                nacitane.Surove.push_back(std::move(kus));
            }
            nacitane.Zaznamy.push_back(NaZaznam(*p.Zaznam));
        } else {
            kus.Text = p.Surovy.Text;
            kus.Chyba = p.Surovy.Chyba;
            kus.Riadok = p.Surovy.PovodnyRiadok;
            nacitane.Surove.push_back(std::move(kus));
        }
    }
    return nacitane;
}

// The kept end of the file counts as content, so a file with no item but with a Zvysok is not
// empty.
bool SuborPrazdny(const TSuborObrazkov& s)
{
    return s.Polozky.empty() && s.Zvysok.empty();
}

bool SuborPrazdny(const TSuborMien& s)
{
    return s.Polozky.empty() && s.Zvysok.empty();
}

// A group counts even when it has no device in it, so adding a connector's group alone makes the
// file one to be written.
bool SuborPrazdny(const TSuborSkupin& s)
{
    const auto& n = s.Nacitane;
    return n.Zaznamy.empty() && n.Surove.empty() && n.Skupiny.empty() && n.Zvysok.empty();
}

bool SuborPrazdny(const TSuborPopisov& s)
{
    const auto& n = s.Nacitane;
    return n.Zaznamy.empty() && n.Surove.empty() && n.Zvysok.empty();
}

// A file that could not be opened and has nothing in it yet is what the
// games meet: its fault. Anything added, and it is the file a save writes.
template <typename TZaznam, typename TSubor>
TNacitane<TZaznam> PrecitajSpat(const TSubor& subor, const char* meno, const std::string& bajty,
                                TNacitane<TZaznam> (*citaj)(TTextovySubor&))
{
    // Both conditions are needed: an empty file that did open is read back as an empty file, and
    // one with anything added is read from `bajty`, its old fault of opening dropped.
    if (subor.ChybaOtvorenia && SuborPrazdny(subor)) {
        TNacitane<TZaznam> nacitane;
        nacitane.Chyby.push_back(*subor.ChybaOtvorenia);
        return nacitane;
    }
    // Needs a name of its own, because the reader takes it by a non-const reference.
    TTextovySubor textovy = TTextovySubor::ZBajtov(meno, bajty);
    return citaj(textovy);
}

// The numbers of the folder's files named by a number alone ("13.png",
// "13.jpg"): a new picture takes none of them.
std::int32_t NajvyssieCisloVPriecinku(const QString& priecinok)
{
    std::int32_t najvyssie = 0;
    // Hidden and system entries are listed too, so that their numbers count as taken.
    const QStringList mena = QDir(priecinok).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& meno : mena) {
        bool cislo = false;
        // Only the part before the first dot is looked at: "13.old.png" gives 13, while "logo.png"
        // is no number and is passed over.
        const long long n = meno.section(u'.', 0, 0).toLongLong(&cislo);
        // A number too large for the type is cut to its maximum instead of wrapping round.
        // NacitajNaUpravu then finds no number left and sets DalsieCisloObrazka to 0.
        if (cislo && n > najvyssie)
            najvyssie = static_cast<std::int32_t>(std::min<long long>(n, std::numeric_limits<std::int32_t>::max()));
    }
    return najvyssie;
}

}  // namespace

// The switch has no default, so a compiler can warn when a new ESubor is not handled. The empty
// name is only for a value outside the enum.
const char* MenoSuboru(ESubor subor)
{
    switch (subor) {
    case ESubor::Obrazky:
        return SuborObrazkov;
    case ESubor::Druhy:
        return SuborDruhov;
    case ESubor::Konektory:
        return SuborKonektorov;
    case ESubor::Zariadenia:
        return SuborZariadeni;
    case ESubor::Popisy:
        return SuborPopisov;
    }
    return "";
}

const char* MenoObrazka(EObrazok obrazok)
{
    switch (obrazok) {
    case EObrazok::Logo:
        return ObrazokLogo;
    case EObrazok::Ok:
        return ObrazokOk;
    case EObrazok::Zle:
        return ObrazokZle;
    case EObrazok::Pc:
        return ObrazokPc;
    case EObrazok::PcFoto:
        return "pc-foto.png";
    }
    return "";
}

// The computer and its clean photo share one size. A value outside the enum gives an invalid
// QSize, not an empty picture size of 0 by 0.
QSize RozmerObrazka(EObrazok obrazok)
{
    switch (obrazok) {
    case EObrazok::Logo:
        return {800, 500};
    case EObrazok::Ok:
    case EObrazok::Zle:
        return {36, 36};
    case EObrazok::Pc:
    case EObrazok::PcFoto:
        return {440, 500};
    }
    return {};
}

// Takes off one blank at most: "  Myš" becomes " Myš", and MenoDoSuboru gives the first form back.
// A name held without a blank does not come back the same, as it gains one.
std::string MenoNaZobrazenie(const std::string& nazovVSubore)
{
    return nazovVSubore.starts_with(' ') ? nazovVSubore.substr(1) : nazovVSubore;
}

std::string MenoDoSuboru(const std::string& meno)
{
    return ' ' + meno;
}

// Logo leaves the switch for the common return, so every path returns a real member; a value
// outside the enum gets Logo too.
TObrazok& TObsahNaUpravu::Obrazok(EObrazok ktory)
{
    switch (ktory) {
    case EObrazok::Ok:
        return Ok;
    case EObrazok::Zle:
        return Zle;
    case EObrazok::Pc:
        return Pc;
    case EObrazok::PcFoto:
        return PcFoto;
    case EObrazok::Logo:
        break;
    }
    return Logo;
}

const TObrazok& TObsahNaUpravu::Obrazok(EObrazok ktory) const
{
    // The other overload only picks a member and changes nothing, so dropping const for the call
    // alters no state, and the result goes out const again. The choice thus stays in one place.
    return const_cast<TObsahNaUpravu*>(this)->Obrazok(ktory);
}

TNacitane<TZaznamObrazka> NaNacitane(const TSuborObrazkov& subor)
{
    return Nacitane<TZaznamObrazka>(subor);
}

TNacitane<TZaznamMena> NaNacitane(const TSuborMien& subor)
{
    return Nacitane<TZaznamMena>(subor);
}

TSuborObrazkov ZNacitanych(const TNacitane<TZaznamObrazka>& nacitane)
{
    return Polozky<TZariadenie>(nacitane);
}

TSuborMien ZNacitanych(const TNacitane<TZaznamMena>& nacitane)
{
    return Polozky<TMeno>(nacitane);
}

// Loads the folder once through NacitajObsah, turns each data file into its editable form, then
// reads the picture files a second time for their raw bytes, which the loaded content does not
// supply here.
TObsahNaUpravu NacitajNaUpravu(const QString& priecinok)
{
    const TObsah nacitany = NacitajObsah(CestaZTextu(priecinok));
    TObsahNaUpravu obsah;

    const auto& zariadenia = nacitany.Hra1.Zariadenia;
    obsah.Zariadenia = ZNacitanych(zariadenia);
    // Must follow the assignment above: ZNacitanych returns a fresh value with no fault, which
    // would wipe one set earlier.
    obsah.Zariadenia.ChybaOtvorenia = ChybaOtvorenia(zariadenia);
    obsah.Druhy = ZNacitanych(nacitany.Hra1.Druhy);
    obsah.Druhy.ChybaOtvorenia = ChybaOtvorenia(nacitany.Hra1.Druhy);
    obsah.Konektory = ZNacitanych(nacitany.Hra2.Konektory);
    obsah.Konektory.ChybaOtvorenia = ChybaOtvorenia(nacitany.Hra2.Konektory);
    obsah.Skupiny.Nacitane = nacitany.Hra2.Zariadenia;
    obsah.Skupiny.ChybaOtvorenia = ChybaOtvorenia(nacitany.Hra2.Zariadenia);
    obsah.Popisy.Nacitane = nacitany.Hra1.Popisy;
    obsah.Popisy.ChybaOtvorenia = ChybaOtvorenia(nacitany.Hra1.Popisy);

    // Each picture the records name, with the fault of its first record.
    const QDir dir(priecinok);
    // The highest number in use is gathered in three steps: file names here, then the records,
    // then the descriptions. Files up to 13.png, a record naming 20 and a description of 25 make
    // the next number 26.
    std::int32_t najvyssie = NajvyssieCisloVPriecinku(priecinok);
    for (const TZaznamObrazka& z : zariadenia.Zaznamy) {
        najvyssie = std::max(najvyssie, z.Cislo);
        // Several devices may show the same picture; it is loaded for the first one, and the later
        // ones share the entry.
        if (obsah.Obrazky.count(z.Cislo))
            continue;
        TObrazok obrazok;
        const auto najdeny = nacitany.Hra1.Obrazky.find(z.Cislo);
        if (najdeny != nacitany.Hra1.Obrazky.end()) {
            obrazok.Obrazok = najdeny->second;
        } else {
            const auto& chyby = nacitany.Hra1.ChybyObrazkov;
            // Loaded pictures are found by number, but faults only by line, so the fault is
            // matched to the line of the record that names the picture.
            const auto chyba =
                std::find_if(chyby.begin(), chyby.end(), [&z](const EChyba& e) { return e.Riadok() == z.Riadok; });
            if (chyba != chyby.end())
                obrazok.Chyba = *chyba;
        }
        const QString cesta = dir.filePath(QString::fromStdString(SuborObrazka(z.Cislo)));
        if (QFileInfo(cesta).isFile())
            obrazok.Bajty = BajtySuboru(cesta);
        // Added even with no image and no bytes, so a picture named but missing still has an entry
        // that holds its fault.
        obsah.Obrazky.emplace(z.Cislo, std::move(obrazok));
    }
    // Past every picture popisy.txt describes too: a new picture never takes
    // the description left of one no device shows any more.
    for (const TZaznamPopisu& z : obsah.Popisy.Nacitane.Zaznamy)
        if (z.Cast == TCastPopisov::Obrazky)
            najvyssie = std::max(najvyssie, z.Cislo);
    // 0 means that no number is left: adding 1 to the maximum would overflow. An empty folder
    // gives 1.
    obsah.DalsieCisloObrazka = najvyssie < std::numeric_limits<std::int32_t>::max() ? najvyssie + 1 : 0;

    obsah.Logo = ObrazokZoSuboru(priecinok, ObrazokLogo, nacitany.Logo);
    obsah.Ok = ObrazokZoSuboru(priecinok, ObrazokOk, nacitany.Hra1.Ok);
    obsah.Zle = ObrazokZoSuboru(priecinok, ObrazokZle, nacitany.Hra1.Zle);
    obsah.Pc = ObrazokZoSuboru(priecinok, ObrazokPc, nacitany.Hra2.Pc);
    // The clean photo is optional: no file, no fault.
    const char* foto = MenoObrazka(EObrazok::PcFoto);
    // Asks for existence, not for a plain file, so whatever stands under this name reaches the
    // loader and can get a fault.
    if (QFileInfo(dir.filePath(QString::fromUtf8(foto))).exists()) {
        // The loader reports by throwing. The fault is caught here and kept with the photo, so a
        // bad optional picture does not stop the folder from loading.
        try {
            obsah.PcFoto.Obrazok = NacitajObrazok(CestaZTextu(priecinok), foto);
        } catch (const EChyba& chyba) {
            obsah.PcFoto.Chyba = chyba;
        }
        obsah.PcFoto.Bajty = BajtySuboru(dir.filePath(QString::fromUtf8(foto)));
    }
    return obsah;
}

// Writes the files into a temporary folder and reads that, so shared content goes through the same
// loaders and rules as a real folder. The folder is removed on return, after the result has been
// built in memory.
TObsahNaUpravu NacitajNaUpravu(const TSuboryObsahu& subory)
{
    QTemporaryDir dir;
    for (const auto& [meno, bajty] : subory) {
        const QString nazov = QString::fromStdString(meno);
        // A separator could lead the write out of the temporary folder. The leading dot rules out
        // "." and ".." and also hidden names.
        if (nazov.isEmpty() || nazov.contains(u'/') || nazov.contains(u'\\') || nazov.startsWith(u'.'))
            continue;
        // Lives for one turn of the loop only: its destructor flushes and closes the file, so the
        // bytes are on disk before the folder is read.
        QFile subor(dir.filePath(nazov));
        if (subor.open(QIODevice::WriteOnly))
            subor.write(bajty);
    }
    return NacitajNaUpravu(dir.path());
}

TSuboryObsahu SuboryZObsahu(const TObsahNaUpravu& obsah)
{
    TSuboryObsahu subory;
    const auto bajty = [](const std::string& text) {
        // The length is given explicitly, so a zero byte inside a piece kept as written does not
        // cut the file short.
        return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
    };
    // A file that would not open and has nothing added is left out, but one that opened and is
    // merely empty is still written. The next three files follow the same rule.
    if (!(obsah.Zariadenia.ChybaOtvorenia && SuborPrazdny(obsah.Zariadenia)))
        subory[SuborObrazkov] = bajty(ZapisSubor(obsah, ESubor::Obrazky));
    if (!(obsah.Druhy.ChybaOtvorenia && SuborPrazdny(obsah.Druhy)))
        subory[SuborDruhov] = bajty(ZapisSubor(obsah, ESubor::Druhy));
    if (!(obsah.Konektory.ChybaOtvorenia && SuborPrazdny(obsah.Konektory)))
        subory[SuborKonektorov] = bajty(ZapisSubor(obsah, ESubor::Konektory));
    if (!(obsah.Skupiny.ChybaOtvorenia && SuborPrazdny(obsah.Skupiny)))
        subory[SuborZariadeni] = bajty(ZapisSubor(obsah, ESubor::Zariadenia));
    // The optional file has a stricter rule: with nothing in it, it is left out whether or not it
    // had opened.
    if (!SuborPrazdny(obsah.Popisy))
        subory[SuborPopisov] = bajty(ZapisSubor(obsah, ESubor::Popisy));
    for (const EObrazok o : VsetkyObrazky)
        if (!obsah.Obrazok(o).Bajty.isEmpty())
            subory[MenoObrazka(o)] = obsah.Obrazok(o).Bajty;
    // Goes by the records and not by the map, so a picture that no device names any more stays
    // out. Two devices with the same picture set the same entry twice, with the same bytes.
    for (const auto& p : obsah.Zariadenia.Polozky) {
        if (!p.Zaznam)
            continue;
        const auto obrazok = obsah.Obrazky.find(p.Zaznam->Obrazok);
        if (obrazok != obsah.Obrazky.end() && !obrazok->second.Bajty.isEmpty())
            subory[SuborObrazka(p.Zaznam->Obrazok)] = obrazok->second.Bajty;
    }
    return subory;
}

// The three files of records are first turned back into the reader's form by NaNacitane; the
// groups and the descriptions are already kept in that form.
std::string ZapisSubor(const TObsahNaUpravu& obsah, ESubor subor)
{
    switch (subor) {
    case ESubor::Obrazky:
        return ZapisObrazky(NaNacitane(obsah.Zariadenia), TKontrolaSurovych::Nie);
    case ESubor::Druhy:
        return ZapisDruhy(NaNacitane(obsah.Druhy), TKontrolaSurovych::Nie);
    case ESubor::Konektory:
        return ZapisKonektory(NaNacitane(obsah.Konektory), TKontrolaSurovych::Nie);
    case ESubor::Zariadenia:
        return ZapisZariadenia(obsah.Skupiny.Nacitane, TKontrolaSurovych::Nie);
    case ESubor::Popisy:
        return ZapisPopisy(obsah.Popisy.Nacitane, TKontrolaSurovych::Nie);
    }
    return {};
}

TNacitane<TZaznamObrazka> ObrazkyPoUlozeni(const TObsahNaUpravu& obsah)
{
    // The cast names the exact signature that PrecitajSpat takes, the reader of an already opened
    // TTextovySubor, and so settles the record type as well. The functions below do the same.
    return PrecitajSpat(obsah.Zariadenia, SuborObrazkov, ZapisSubor(obsah, ESubor::Obrazky),
                        static_cast<TNacitane<TZaznamObrazka> (*)(TTextovySubor&)>(CitajObrazky));
}

TNacitane<TZaznamMena> DruhyPoUlozeni(const TObsahNaUpravu& obsah)
{
    return PrecitajSpat(obsah.Druhy, SuborDruhov, ZapisSubor(obsah, ESubor::Druhy),
                        static_cast<TNacitane<TZaznamMena> (*)(TTextovySubor&)>(CitajDruhy));
}

TNacitane<TZaznamMena> KonektoryPoUlozeni(const TObsahNaUpravu& obsah)
{
    return PrecitajSpat(obsah.Konektory, SuborKonektorov, ZapisSubor(obsah, ESubor::Konektory),
                        static_cast<TNacitane<TZaznamMena> (*)(TTextovySubor&)>(CitajKonektory));
}

TNacitane<TZaznamZariadenia> ZariadeniaPoUlozeni(const TObsahNaUpravu& obsah)
{
    return PrecitajSpat(obsah.Skupiny, SuborZariadeni, ZapisSubor(obsah, ESubor::Zariadenia),
                        static_cast<TNacitane<TZaznamZariadenia> (*)(TTextovySubor&)>(CitajZariadenia));
}

TNacitane<TZaznamPopisu> PopisyPoUlozeni(const TObsahNaUpravu& obsah)
{
    // The optional file, missing and still empty, is no file at all.
    if (!obsah.Popisy.ChybaOtvorenia && SuborPrazdny(obsah.Popisy))
        return {};
    return PrecitajSpat(obsah.Popisy, SuborPopisov, ZapisSubor(obsah, ESubor::Popisy),
                        static_cast<TNacitane<TZaznamPopisu> (*)(TTextovySubor&)>(CitajPopisy));
}

// Takes the data files from `subory` and the pictures from `obsah`. Both must come from the same
// content, as the pictures are matched to the records by number.
TObsah NaHranie(const TObsahNaUpravu& obsah, TPrecitaneSubory subory)
{
    const auto naObsah = [](const TObrazok& o) { return TObrazokObsahu{o.Obrazok, o.Chyba}; };
    TObsah hra;
    hra.Logo = naObsah(obsah.Logo);
    TObsahHry1& hra1 = hra.Hra1;
    hra1.Zariadenia = std::move(subory.Obrazky);
    // A picture's fault at the first record naming it, at its line now.
    std::set<std::int32_t> videne;
    for (const TZaznamObrazka& z : hra1.Zariadenia.Zaznamy) {
        // Only the first record naming a picture goes on, so a fault shared by three devices is
        // told once.
        if (!videne.insert(z.Cislo).second)
            continue;
        const auto obrazok = obsah.Obrazky.find(z.Cislo);
        if (obrazok == obsah.Obrazky.end())
            continue;  // no picture yet: told as missing
        if (!obrazok->second.Obrazok.isNull())
            hra1.Obrazky.emplace(z.Cislo, obrazok->second.Obrazok);
        else if (const auto& e = obrazok->second.Chyba)
            hra1.ChybyObrazkov.emplace_back(e->Druh(), e->Subor().empty() ? std::string() : std::string(SuborObrazkov),
                                            e->Subor().empty() ? 0 : z.Riadok, e->Hodnoty(), e->Pocet(), e->Dovod());
    }
    hra1.Druhy = std::move(subory.Druhy);
    hra1.Popisy = std::move(subory.Popisy);
    hra1.Zle = naObsah(obsah.Zle);
    hra1.Ok = naObsah(obsah.Ok);

    TObsahHry2& hra2 = hra.Hra2;
    hra2.Pc = naObsah(obsah.Pc);
    hra2.Konektory = std::move(subory.Konektory);
    hra2.Zariadenia = std::move(subory.Zariadenia);
    // Copied from game 1's content, so these lines must come after it is filled; subory.Popisy has
    // been moved from by then and can't be used again.
    hra2.Zle = hra1.Zle;
    hra2.Ok = hra1.Ok;
    hra2.Popisy = hra1.Popisy;
    return hra;
}

TObsah NaHranie(const TObsahNaUpravu& obsah)
{
    // The order must be that of TPrecitaneSubory's fields: the kinds and the connectors have the
    // same type, so swapping them would still compile.
    return NaHranie(obsah, {ObrazkyPoUlozeni(obsah), DruhyPoUlozeni(obsah), KonektoryPoUlozeni(obsah),
                            ZariadeniaPoUlozeni(obsah), PopisyPoUlozeni(obsah)});
}
