// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class EChyba;
class TTextovySubor;

// Where a reader sends the faults it finds when it is asked to go on past
// them (the content checker does, to list every fault at once). Without one
// the first fault is thrown, which is what the games want.
using TPriChybe = std::function<void(const EChyba&)>;

// The four data files of the games and the records they hold. Every record
// remembers its line, so later faults (a missing picture) can point at it.

inline constexpr const char* SuborObrazkov = "hra.txt";     // game 1 pictures
inline constexpr const char* SuborDruhov = "hra1.txt";      // game 1 kinds
inline constexpr const char* SuborKonektorov = "hra2.txt";  // game 2 connectors
inline constexpr const char* SuborZariadeni = "hra3.txt";   // game 2 devices

inline constexpr int PocetObrazkovVHre = 5;
inline constexpr int PocetKonektorov = 6;
inline constexpr int PocetZobrazenychZariadeni = 6;

// Names longer than this cannot be shown on a card and are refused.
inline constexpr std::size_t MaxDlzkaMena = 1000;

// "hra.txt" and "hra1.txt" may hold at most this many records (devices,
// kinds): every device loads its picture at each start of game 1 and every
// kind card is drawn at each redraw, so a file of millions of lines would
// stall the program or exhaust its memory.
inline constexpr std::size_t MaxPocetZaznamov = 1000;
// "hra3.txt" may hold more: only six of its devices are ever drawn, the rest
// are a pool to pick from, cheap to keep.
inline constexpr std::size_t MaxPocetZariadeni = 100000;

struct TZaznamObrazka {
    std::int32_t Cislo = 0;  // picture number: its file is "<Cislo>.png"
    std::int32_t Druh = 0;   // the right kind number
    std::string Nazov;       // the right device name
    int Riadok = 0;
};

struct TZaznamMena {  // a kind of "hra1.txt" or a connector of "hra2.txt"
    std::int32_t Cislo = 0;
    std::string Nazov;
    int Riadok = 0;
};

struct TZaznamZariadenia {  // a device of "hra3.txt"
    std::int32_t Konektor = 0;
    std::string_view Nazov;  // into the bytes its TZoznamZariadeni keeps
    int Riadok = 0;
    // The line of its group's connector number; 0 when that number could not
    // be read (only when the reader goes on past faults).
    int RiadokKonektora = 0;
};

// The devices of "hra3.txt" in file order. The file may hold a pool of many
// thousands, so their names are not copied one by one: they are views into
// the file's bytes, which the list keeps alive (copies of the list share them).
class TZoznamZariadeni {
public:
    TZoznamZariadeni() = default;
    explicit TZoznamZariadeni(std::shared_ptr<const std::string> text) : text_(std::move(text)) {}

    // `zaznam.Nazov` must lie in the text the list was given.
    void Pridaj(const TZaznamZariadenia& zaznam) { zaznamy_.push_back(zaznam); }
    void Rezervuj(std::size_t pocet) { zaznamy_.reserve(pocet); }

    std::size_t size() const { return zaznamy_.size(); }
    bool empty() const { return zaznamy_.empty(); }
    const TZaznamZariadenia& operator[](std::size_t i) const { return zaznamy_[i]; }
    auto begin() const { return zaznamy_.cbegin(); }
    auto end() const { return zaznamy_.cend(); }

private:
    std::shared_ptr<const std::string> text_;
    std::vector<TZaznamZariadenia> zaznamy_;
};

// Every loader throws EChyba at the first fault. Given `priChybe`, it
// reports the fault there instead and goes on: a faulty record is skipped
// (reading resumes at the next line, and the record still counts towards the
// number of records the file must hold), a wrong number of records is
// reported once, and what was read without fault is returned.

// "hra.txt": calls `priZazname` for every record as soon as it is read (the
// game loads the record's picture there), then checks that there were at
// least five. With `priChybe`, an EChyba thrown by `priZazname` is reported
// too and reading goes on.
void CitajObrazky(TTextovySubor& subor, const std::function<void(const TZaznamObrazka&)>& priZazname,
                  const TPriChybe& priChybe = {});
void CitajObrazky(const std::function<void(const TZaznamObrazka&)>& priZazname);

// "hra1.txt": the kinds, in file order.
std::vector<TZaznamMena> CitajDruhy(TTextovySubor& subor, const TPriChybe& priChybe = {});
std::vector<TZaznamMena> CitajDruhy();

// "hra2.txt": exactly six connectors, in the order of their numbers.
std::vector<TZaznamMena> CitajKonektory(TTextovySubor& subor, const TPriChybe& priChybe = {});
std::vector<TZaznamMena> CitajKonektory();

// "hra3.txt": the devices with the connector of their group, holding at
// least six different names.
TZoznamZariadeni CitajZariadenia(TTextovySubor& subor, const TPriChybe& priChybe = {});
TZoznamZariadeni CitajZariadenia();

bool JePlatneUtf8(std::string_view text);
