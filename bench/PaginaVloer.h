#pragma once

// The reading every export of a working file must do: its persons, and where
// the format carries them its charts, page by page as the writers ask for them.
// The writers' benchmarks add it to their floor, so that what remains between
// the two sides is the writer's own work.

#include "model/IBronInhoud.h"

#include <benchmark/benchmark.h>

namespace Kern::Bench {

inline constexpr qint32 VloerPagina = 1000;

// Reads every person (and every chart when asked) in pages and drops them;
// returns how many it read.
inline qint64 LeesAllePaginas(const IBronInhoud& inhoud, bool metHoroscopen)
{
    qint64 gelezen = 0;
    const auto lees = [&gelezen](qint64 totaal, const auto& pagina) {
        for (qint64 begin = 0; begin < totaal;) {
            const auto elementen = pagina(begin);
            if (elementen.empty())
                break;
            benchmark::DoNotOptimize(elementen.data());
            begin += static_cast<qint64>(elementen.size());
            gelezen += static_cast<qint64>(elementen.size());
        }
    };
    lees(inhoud.AantalPersonen(), [&inhoud](qint64 begin) { return inhoud.Personen(begin, VloerPagina); });
    if (metHoroscopen)
        lees(inhoud.AantalHoroscopen(), [&inhoud](qint64 begin) { return inhoud.Horoscopen(begin, VloerPagina); });
    return gelezen;
}

} // namespace Kern::Bench
