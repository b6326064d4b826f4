#pragma once

#include "model/VerwijzingRegel.h"

#include <QString>

#include <optional>
#include <vector>

namespace Kern {

// A chart row of the exchange reader whose references can only be resolved once
// every subject has been read.
struct Programma5b {
    // The working-file number of the row's chart.
    qint64 HoroscoopIndex = 0;
    std::optional<QString> Label;
    qint32 PersoonId = 0;
    std::vector<VerwijzingRegel> Bronnen;
    std::vector<VerwijzingRegel> Ouders;

    bool operator==(const Programma5b&) const = default;
    QString NaarTekst() const;
};

} // namespace Kern
