#pragma once

#include "basis/DatumTijd.h"
#include "basis/Duur.h"
#include "model/KaartDetails.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <tuple>

namespace Kern {

// A person of a source, with the data of the natal chart.
struct BronPersoon {
    // Unique within one source; charts, notices and references point to it.
    qint32 Id = 0;
    std::optional<QString> Voornaam;
    std::optional<QString> Tussenvoegsels;
    std::optional<QString> Achternaam;
    // Absent for a person outside every folder.
    std::optional<qint32> MapId;
    // Local civil date and time of birth as the source gives it.
    std::optional<DatumTijd> LokaleGeboorteTijd;
    // Local time minus UTC, when the source states it; otherwise a time zone decides.
    std::optional<Duur> Afwijking;
    std::optional<double> Breedtegraad;
    std::optional<double> Lengtegraad;
    std::optional<QString> GeboorteStad;
    std::optional<QString> GeboorteLand;
    // Free-text notes; the timestamped ones are in RadixDetails.
    std::optional<QString> Notities;
    bool TijdOnbekend = false;
    // Readers leave it absent rather than store empty details.
    std::optional<KaartDetails> RadixDetails;
    // Not a real person but the carrier of a horary chart that had no querent.
    bool IsLosseUurhoek = false;

    // The name parts that hold more than white space, as they are, joined by
    // single spaces; never absent.
    QString VolledigeNaam() const;
    // Birth time and both coordinates are known; an unknown time of day or a
    // missing offset does not matter.
    bool HeeftBruikbareGeboortegegevens() const noexcept;
    // Both coordinates present, finite and on the globe: what the fixed-width
    // writers can lay out and their readers take back.
    static bool IsOpAarde(std::optional<double> breedte, std::optional<double> lengte) noexcept;

    bool operator==(const BronPersoon& ander) const noexcept;
    // Every declared member, in declaration order: what equality and the hash cover.
    auto Leden() const noexcept
    {
        return std::tie(Id, Voornaam, Tussenvoegsels, Achternaam, MapId, LokaleGeboorteTijd, Afwijking, Breedtegraad,
                        Lengtegraad, GeboorteStad, GeboorteLand, Notities, TijdOnbekend, RadixDetails,
                        IsLosseUurhoek);
    }

    QString NaarTekst() const;
};

size_t qHash(const BronPersoon& persoon, size_t seed = 0) noexcept;

} // namespace Kern
