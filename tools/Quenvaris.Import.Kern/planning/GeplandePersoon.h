#pragma once

#include "model/GeplandeHoroscoop.h"

#include <QString>

#include <optional>
#include <vector>

namespace Kern {

// A person ready to be written, with its planned charts.
struct GeplandePersoon {
    // Negative for a querent the import creates.
    qint32 BronId = 0;
    std::optional<QString> Voornaam;
    std::optional<QString> Tussenvoegsels;
    std::optional<QString> Achternaam;
    std::optional<QString> Notities;
    // Index of the person's planned folder.
    qint32 MapIndex = 0;
    bool IsTijdOnbekend = false;
    GeplandeHoroscoop Radix;
    // The derived charts in chart-number order, then any horary charts assigned
    // to the person.
    std::vector<GeplandeHoroscoop> Afgeleid;

    // The non-blank name parts joined by one space; empty when all are blank.
    QString VolledigeNaam() const;

    bool operator==(const GeplandePersoon&) const = default;
};

} // namespace Kern
