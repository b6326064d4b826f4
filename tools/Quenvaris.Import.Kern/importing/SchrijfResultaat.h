#pragma once

#include "texts/Melding.h"

#include <optional>
#include <vector>

namespace Kern {

// What one import wrote into the target database.
struct SchrijfResultaat {
    // Folders created and kept.
    qint32 Mappen = 0;
    qint32 Personen = 0;
    // Natal, derived and horary charts.
    qint32 Horoscopen = 0;
    qint32 Notities = 0;
    // The write's first notices, at most 1000; absent when there were none.
    std::optional<std::vector<Melding>> Meldingen;
    // How many further notices went to the plan store's stream Schrijf.
    qint64 MeldingenInOverloop = 0;

    bool operator==(const SchrijfResultaat&) const = default;
};

} // namespace Kern
