#pragma once

#include "model/ImportVoortgang.h"

#include <ostream>
#include <vector>

namespace Kern::Test {

// A progress sink that keeps every report, in order.
struct VerzamelVoortgang : IVoortgang {
    void Meld(const ImportVoortgang& voortgang) override { Meldingen.push_back(voortgang); }
    std::vector<ImportVoortgang> Meldingen;
};

} // namespace Kern::Test

namespace Kern {

inline void PrintTo(const ImportVoortgang& v, std::ostream* os)
{
    *os << "{fase " << static_cast<int>(v.Fase) << ", eenheid " << static_cast<int>(v.Eenheid) << ", " << v.Gedaan
        << " van " << v.Totaal << '}';
}

} // namespace Kern
