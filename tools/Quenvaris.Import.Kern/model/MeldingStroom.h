#pragma once

#include <QtGlobal>

namespace Kern {

// The notice streams of a working file. Each reader writes its own streams;
// enumeration goes through them in the order of their values, so the numbers
// also fix the order in which notices are shown.
enum class MeldingStroom : qint32 {
    Kop = 0,
    E1 = 1,
    E2 = 2,
    Surrogaat = 3,
    Map = 4,
    Stap4 = 5,
    Stap5a = 6,
    Stap5b = 7,
    Stap5c = 8,
    Stap6 = 9,
    Tellers = 10,
    Database = 11,
    Bron = 12,
    TekstRij = 13,
    TekstMap = 14,
};

inline constexpr int AantalMeldingStromen = 15;

} // namespace Kern
