#pragma once

#include "basis/DatumTijd.h"
#include "basis/Moment.h"
#include "model/BronHoroscoopSoort.h"
#include "model/BronKaartVerwijzing.h"
#include "model/KaartDetails.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <tuple>

namespace Kern {

// A chart derived from, or attached to, a person of a source. The natal chart is
// not one of these: the person carries it.
struct BronHoroscoop {
    qint32 PersoonId = 0;
    // With PersoonId it identifies the chart within one source.
    qint32 Volgnummer = 0;
    // When absent, consumers use the name of the chart's kind.
    std::optional<QString> Label;
    BronHoroscoopSoort Soort = BronHoroscoopSoort::Solaar;
    // Local civil time, converted with the person's offset, when the source gives
    // no absolute moment.
    std::optional<DatumTijd> LokaalMoment;
    // Year of a solar return or ingress whose moment is still to be computed.
    std::optional<qint32> Jaar;
    // A value of the Seizoenspunt enum, for an ingress.
    std::optional<qint32> Seizoenspunt;
    std::optional<qint32> Harmonische;
    std::optional<double> Breedtegraad;
    std::optional<double> Lengtegraad;
    std::optional<QString> Stad;
    std::optional<QString> Land;
    // When present it wins over LokaalMoment, Jaar and Seizoenspunt.
    std::optional<Moment> MomentUtc;
    std::optional<KaartDetails> Details;
    // The charts this one was made from, such as the partners of a composite.
    std::optional<BronKaartVerwijzing> Ouder1;
    std::optional<BronKaartVerwijzing> Ouder2;
    // An unresolvable parent was already reported; later stages stay silent about it.
    bool Ouder1OnvindbaarAlGemeld = false;
    bool Ouder2OnvindbaarAlGemeld = false;

    bool operator==(const BronHoroscoop& ander) const noexcept;
    // Every declared member, in declaration order: what equality and the hash cover.
    auto Leden() const noexcept
    {
        return std::tie(PersoonId, Volgnummer, Label, Soort, LokaalMoment, Jaar, Seizoenspunt, Harmonische,
                        Breedtegraad, Lengtegraad, Stad, Land, MomentUtc, Details, Ouder1, Ouder2,
                        Ouder1OnvindbaarAlGemeld, Ouder2OnvindbaarAlGemeld);
    }

    QString NaarTekst() const;
};

size_t qHash(const BronHoroscoop& horoscoop, size_t seed = 0) noexcept;

} // namespace Kern
