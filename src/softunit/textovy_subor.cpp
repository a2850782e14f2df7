// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "textovy_subor.h"

#include "bajty.h"
#include "chyba.h"
#include "cisla.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class TPopisovac {
public:
    explicit TPopisovac(int fd) : fd_(fd) {}
    ~TPopisovac()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    TPopisovac(const TPopisovac&) = delete;
    TPopisovac& operator=(const TPopisovac&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

[[noreturn]] void ChybaSystemu(const std::string& meno, int cislo)
{
    throw EChyba(std::strerror(cislo), meno, 0, "the file cannot be read");
}

std::string NacitajSubor(const std::string& meno)
{
    // Non-blocking open: a named pipe put in place of a data file must not
    // hang the program waiting for a writer.
    TPopisovac f(::open(meno.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (f.fd() < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            throw EChyba("File not found", meno, 0, "there is no such file in the content folder");
        ChybaSystemu(meno, errno);
    }
    struct stat info {};
    if (::fstat(f.fd(), &info) != 0)
        ChybaSystemu(meno, errno);
    if (S_ISDIR(info.st_mode))
        ChybaSystemu(meno, EISDIR);
    if (!S_ISREG(info.st_mode))
        throw EChyba("Invalid input", meno, 0, "this is not an ordinary file");
    if (static_cast<std::uint64_t>(info.st_size) > TTextovySubor::MaxVelkost)
        throw EChyba("Invalid input", meno, 0,
                     "the file is too large (" + std::to_string(info.st_size) + " bytes; at most " +
                         std::to_string(TTextovySubor::MaxVelkost) + ")");

    std::string obsah(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t precitane = 0;
    while (precitane < obsah.size()) {
        const ssize_t n = ::read(f.fd(), obsah.data() + precitane, obsah.size() - precitane);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ChybaSystemu(meno, errno);
        }
        if (n == 0)
            break;  // the file shrank while being read
        precitane += static_cast<std::size_t>(n);
    }
    obsah.resize(precitane);
    return obsah;
}

}  // namespace

TTextovySubor::TTextovySubor(std::string meno)
    : meno_(std::move(meno)), obsah_(std::make_shared<const std::string>(NacitajSubor(meno_))), data_(*obsah_)
{
}

TTextovySubor::TTextovySubor(std::string meno, std::string obsah, int)
    : meno_(std::move(meno)), obsah_(std::make_shared<const std::string>(std::move(obsah))), data_(*obsah_)
{
}

TTextovySubor TTextovySubor::ZBajtov(std::string meno, std::string obsah)
{
    return TTextovySubor(std::move(meno), std::move(obsah), 0);
}

bool TTextovySubor::LenMedzeryDoKonca() const
{
    std::size_t i = pozicia_;
    while (!NaKonci(i) && static_cast<unsigned char>(data_[i]) <= 32)
        ++i;
    return NaKonci(i);
}

std::int32_t TTextovySubor::CitajCislo()
{
    while (!NaKonci(pozicia_) && static_cast<unsigned char>(data_[pozicia_]) <= 32)
        Prejdi();
    if (NaKonci(pozicia_))
        return 0;

    const std::size_t zaciatok = pozicia_;
    while (pozicia_ < data_.size() && pozicia_ - zaciatok < MaxDlzkaTokenu &&
           static_cast<unsigned char>(data_[pozicia_]) > 32)
        ++pozicia_;
    const std::string_view token(data_.data() + zaciatok, pozicia_ - zaciatok);
    if (auto cislo = PrevedCislo(token))
        return *cislo;
    std::string podrobnost = "\"";
    podrobnost.append(token).append("\" is not a number");
    // The mark is invisible in the message, which would then blame a "1".
    if (zaciatok == 0 && token.starts_with("\xEF\xBB\xBF"))
        podrobnost += "; the file begins with a byte-order mark: save it as UTF-8 without BOM";
    throw EChyba("Invalid input", meno_, riadok_, podrobnost);
}

std::string TTextovySubor::CitajZvysokRiadku()
{
    const std::size_t zaciatok = pozicia_;
    pozicia_ = NajdiKoniecRiadku(data_, pozicia_);
    return std::string(data_.substr(zaciatok, pozicia_ - zaciatok));
}

void TTextovySubor::PreskocZvysokRiadku()
{
    pozicia_ = NajdiKoniecRiadku(data_, pozicia_);
    PrejdiKoniecRiadku();
}

std::int32_t TTextovySubor::CitajCisloRiadok()
{
    const std::int32_t cislo = CitajCislo();
    PreskocZvysokRiadku();
    return cislo;
}

std::string TTextovySubor::CitajRiadok()
{
    return std::string(CitajRiadokPohlad());
}

int TTextovySubor::RiadokNa(std::size_t pozicia) const
{
    pozicia = std::min(pozicia, data_.size());
    if (pozicia < pocitaneDo_) {
        pocitaneDo_ = 0;
        zlomovPred_ = 0;
    }
    // A line break ends at a CR, or at an LF that does not follow a CR.
    for (std::size_t i = pocitaneDo_; i < pozicia; ++i) {
        const char c = data_[i];
        if (c == '\r' || (c == '\n' && (i == 0 || data_[i - 1] != '\r')))
            ++zlomovPred_;
    }
    pocitaneDo_ = pozicia;
    return zlomovPred_ + 1;
}
