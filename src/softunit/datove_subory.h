#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TTextovySubor;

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
    std::string Nazov;
    int Riadok = 0;
};

// "hra.txt": calls `priZazname` for every record as soon as it is read (the
// game loads the record's picture there), then checks that there were at
// least five.
void CitajObrazky(TTextovySubor& subor, const std::function<void(const TZaznamObrazka&)>& priZazname);
void CitajObrazky(const std::function<void(const TZaznamObrazka&)>& priZazname);

// "hra1.txt": the kinds, in file order.
std::vector<TZaznamMena> CitajDruhy(TTextovySubor& subor);
std::vector<TZaznamMena> CitajDruhy();

// "hra2.txt": exactly six connectors, in the order of their numbers.
std::vector<TZaznamMena> CitajKonektory(TTextovySubor& subor);
std::vector<TZaznamMena> CitajKonektory();

// "hra3.txt": the devices with the connector of their group, holding at
// least six different names.
std::vector<TZaznamZariadenia> CitajZariadenia(TTextovySubor& subor);
std::vector<TZaznamZariadenia> CitajZariadenia();

bool JePlatneUtf8(std::string_view text);
