#pragma once

#include <QtGlobal>

namespace Kern {

// The kind of a derived chart. The values are stored in working files and in the
// main program's database: never renumber them.
enum class BronHoroscoopSoort : qint32 {
    Solaar = 0,
    Lunaar = 1,
    Ingres = 2,
    Harmonisch = 3,
    PrimaireDirecties = 4,
    SecundaireDirecties = 5,
    ZonneboogDirecties = 6,
    Transit = 7,
    Synastrie = 8,
    Composiet = 9,
    Uurhoek = 10,
    Mundaan = 11,
    Combine = 12,
    TertiaireDirecties = 13,
    MinEenDirectie = 14,
    PrenataleSyzygie = 15,
    PrenataleLunatie = 16,
    PrenataleEclips = 17,
};

inline constexpr int AantalBronHoroscoopSoorten = 18;

} // namespace Kern
