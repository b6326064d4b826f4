#pragma once

#include <QString>

#include <cstddef>

namespace Kern {

// Names the chart with this person id and sequence number in the same source.
struct BronKaartVerwijzing {
    qint32 PersoonId = 0;
    qint32 Volgnummer = 0;

    bool operator==(const BronKaartVerwijzing&) const = default;
    QString NaarTekst() const;
};

size_t qHash(const BronKaartVerwijzing& verwijzing, size_t seed = 0) noexcept;

} // namespace Kern
