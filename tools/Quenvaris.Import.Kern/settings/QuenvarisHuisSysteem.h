#pragma once

#include <QtGlobal>

namespace Kern {

// The main program's house systems. The numbers are what its database and settings
// file store, and the exchange format's house-system keys are indexed by them:
// never renumber them.
enum class QuenvarisHuisSysteem : qint32 {
    Placidus = 0,
    Koch = 1,
    WholeSign = 2,
    Equal = 3,
    Campanus = 4,
    Regiomontanus = 5,
    Porphyry = 6,
    Alcabitius = 7,
    Morinus = 8,
    Meridian = 9,
    Azimuthal = 10,
    Polich_Page = 11,
    Krusinski = 12,
    Pullen_SD = 13,
    Pullen_SR = 14,
    Sripati = 15,
};

inline constexpr int AantalQuenvarisHuisSystemen = 16;

} // namespace Kern
