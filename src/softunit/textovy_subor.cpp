// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "textovy_subor.h"

#include "cesta.h"
#include "chyba.h"
#include "cisla.h"
#include "druh_suboru.h"
#include "podobny_subor.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

namespace {

constexpr char CtrlZ = '\x1A';

std::string PopisChyby(int cislo)
{
    return std::generic_category().message(cislo);
}

// The fault of a missing data file: told with the file the teacher meant,
// when one stands beside it.
EChyba ChybaSubor(const std::filesystem::path& priecinok, const std::string& meno)
{
    const auto podobny = PodobnySubor(priecinok, meno, {"doc", "docx", "odt", "rtf"});
    if (!podobny)
        return EChyba(TDruhChyby::SuborChyba, meno);
    const TDruhChyby druh = podobny->Ako == TPodobnySubor::EAko::InePismena       ? TDruhChyby::SuborInePismena
                            : podobny->Ako == TPodobnySubor::EAko::DvojitaPripona ? TDruhChyby::SuborDvojitaPripona
                                                                                  : TDruhChyby::SuborInaPripona;
    return EChyba(druh, meno, 0, {podobny->Meno, meno});
}

// `meno` is what the faults call the file at `cesta`.
std::string NacitajSubor(const std::filesystem::path& cesta, const std::string& meno)
{
    namespace fs = std::filesystem;

    // Asked before opening: a named pipe put in place of a data file would
    // hold the program waiting for a writer, a device would never end.
    std::error_code chyba;
    const fs::file_status stav = fs::status(cesta, chyba);
    if (stav.type() == fs::file_type::not_found)
        throw ChybaSubor(cesta.parent_path(), meno);
    if (chyba)
        throw EChyba(TDruhChyby::SuborNecitatelny, meno, 0, {}, -1, chyba.message());
    if (stav.type() == fs::file_type::directory)
        throw EChyba(TDruhChyby::SuborJePriecinok, meno);
    if (stav.type() != fs::file_type::regular)
        throw EChyba(TDruhChyby::SuborNieJeObycajny, meno);

    std::uintmax_t velkost = fs::file_size(cesta, chyba);
    if (chyba)
        velkost = 0;  // measured again while reading
    if (velkost > TTextovySubor::MaxVelkost)
        throw EChyba(TDruhChyby::SuborPrilisVelky, meno, 0,
                     {std::to_string(velkost), std::to_string(TTextovySubor::MaxVelkost)});

    errno = 0;
    std::ifstream subor(cesta, std::ios::binary);
    if (!subor)
        throw EChyba(TDruhChyby::SuborNecitatelny, meno, 0, {}, -1, errno != 0 ? PopisChyby(errno) : "");
    std::string obsah;
    obsah.reserve(static_cast<std::size_t>(velkost));
    // The size is checked again as the bytes come: the file may grow while it is read.
    char kus[65536];
    while (subor.read(kus, sizeof kus) || subor.gcount() > 0) {
        obsah.append(kus, static_cast<std::size_t>(subor.gcount()));
        if (obsah.size() > TTextovySubor::MaxVelkost)
            throw EChyba(TDruhChyby::SuborRastie, meno, 0, {std::to_string(TTextovySubor::MaxVelkost)});
    }
    if (subor.bad())
        throw EChyba(TDruhChyby::SuborNecitatelny, meno, 0, {}, -1, PopisChyby(EIO));
    // Read as text, a document would be "not a number" on its first line.
    switch (DruhSuboru(obsah)) {
    case EDruhSuboru::DokumentOffice:
        throw EChyba(TDruhChyby::SuborJeDokument, meno);
    case EDruhSuboru::Zip:
        throw EChyba(TDruhChyby::SuborJeArchiv, meno);
    default:
        break;
    }
    return obsah;
}

}  // namespace

TTextovySubor::TTextovySubor(const std::filesystem::path& priecinok, std::string meno)
    : meno_(std::move(meno)), data_(NacitajSubor(SuborVPriecinku(priecinok, meno_), meno_))
{
}

TTextovySubor::TTextovySubor(std::string meno, std::string obsah) : meno_(std::move(meno)), data_(std::move(obsah)) {}

TTextovySubor TTextovySubor::ZBajtov(std::string meno, std::string obsah)
{
    return TTextovySubor(std::move(meno), std::move(obsah));
}

bool TTextovySubor::NaKonci(std::size_t i) const
{
    return i >= data_.size() || data_[i] == CtrlZ;
}

bool TTextovySubor::Eof() const
{
    return NaKonci(pozicia_);
}

bool TTextovySubor::LenMedzeryDoKonca() const
{
    std::size_t i = pozicia_;
    while (!NaKonci(i) && static_cast<unsigned char>(data_[i]) <= 32)
        ++i;
    return NaKonci(i);
}

void TTextovySubor::Prejdi()
{
    const char c = data_[pozicia_];
    // An LF right after a CR belongs to that CR's line break.
    if (c == '\r' || (c == '\n' && (pozicia_ == 0 || data_[pozicia_ - 1] != '\r')))
        ++riadok_;
    ++pozicia_;
}

std::size_t TTextovySubor::KoniecRiadku() const
{
    const char* const zaciatok = data_.data();
    const char* const koniec = zaciatok + data_.size();
    const char* p = zaciatok + pozicia_;
    // Most bytes of a name lie above every line end (Ctrl-Z, 26, is the highest).
    while (p != koniec && (static_cast<unsigned char>(*p) > 26 || (*p != '\r' && *p != '\n' && *p != CtrlZ)))
        ++p;
    return static_cast<std::size_t>(p - zaciatok);
}

void TTextovySubor::PreskocZvysokRiadku()
{
    pozicia_ = KoniecRiadku();
    PrejdiKoniecRiadku();
}

void TTextovySubor::PrejdiKoniecRiadku()
{
    if (NaKonci(pozicia_))
        return;
    const bool cr = data_[pozicia_] == '\r';
    Prejdi();
    if (cr && pozicia_ < data_.size() && data_[pozicia_] == '\n')
        ++pozicia_;
}

void TTextovySubor::PreskocMedzery()
{
    while (!NaKonci(pozicia_) && static_cast<unsigned char>(data_[pozicia_]) <= 32)
        Prejdi();
}

std::int32_t TTextovySubor::CitajCislo()
{
    PreskocMedzery();
    if (NaKonci(pozicia_))
        return 0;

    const std::size_t zaciatok = pozicia_;
    while (pozicia_ < data_.size() && pozicia_ - zaciatok < MaxDlzkaTokenu &&
           static_cast<unsigned char>(data_[pozicia_]) > 32)
        ++pozicia_;
    const std::string_view token(data_.data() + zaciatok, pozicia_ - zaciatok);
    if (auto cislo = PrevedCislo(token))
        return *cislo;
    // The mark is invisible in the message, which would then blame a "1".
    const bool bom = zaciatok == 0 && token.starts_with("\xEF\xBB\xBF");
    throw EChyba(bom ? TDruhChyby::NieJeCisloBom : TDruhChyby::NieJeCislo, meno_, riadok_, {std::string(token)});
}

std::string TTextovySubor::CitajZvysokRiadku()
{
    const std::size_t zaciatok = pozicia_;
    pozicia_ = KoniecRiadku();
    return data_.substr(zaciatok, pozicia_ - zaciatok);
}

int TTextovySubor::PocetKoncovRiadkov(std::string_view text)
{
    int pocet = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\r' || (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')))
            ++pocet;
    return pocet;
}

std::int32_t TTextovySubor::CitajCisloRiadok()
{
    const std::int32_t cislo = CitajCislo();
    PreskocZvysokRiadku();
    return cislo;
}

std::string TTextovySubor::CitajRiadok()
{
    std::string riadok = CitajZvysokRiadku();
    PrejdiKoniecRiadku();
    return riadok;
}
