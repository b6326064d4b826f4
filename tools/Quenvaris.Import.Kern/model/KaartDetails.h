#pragma once

#include "model/BronNotitie.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <tuple>

namespace Kern {

// The calculation details of a chart: of a derived chart, or of a person's
// natal chart.
struct KaartDetails {
    // IANA zone of the chart's place; absent for a chart in local mean time.
    std::optional<QString> TijdzoneId;
    std::optional<double> Hoogte;
    // The question of a horary chart; an empty question is still a question.
    std::optional<QString> Vraag;
    // A harmonic chart's factor, or the age in tropical years of a direction or
    // progression (negative for a converse one); 0 when there is none.
    double DirectieWaarde = 0.0;
    // The empty text means no method.
    std::optional<QString> DirectieMethode;
    // The chart's own ruler settings, carried unchanged as opaque JSON.
    std::optional<QString> HeersersOverrideJson;
    std::optional<qint32> HeersersOverrideVersie;
    BronNotitieLijst Notities;
    std::optional<QString> RadixLabel;
    // The main program's codes; 0 is its default system.
    qint32 ZodiacSysteem = 0;
    qint32 Ayanamsa = 0;
    // The chart's time is local mean time of its longitude, not zone time.
    bool IsLmt = false;

    // True when the details hold nothing worth keeping; readers then store no
    // details at all. The ayanamsa and the ruler-settings version do not count:
    // without a sidereal zodiac or the settings themselves they mean nothing.
    bool IsLeeg() const noexcept;

    bool operator==(const KaartDetails& ander) const noexcept;
    // Every declared member, in declaration order: what equality and the hash cover.
    auto Leden() const noexcept
    {
        return std::tie(TijdzoneId, Hoogte, Vraag, DirectieWaarde, DirectieMethode, HeersersOverrideJson,
                        HeersersOverrideVersie, Notities, RadixLabel, ZodiacSysteem, Ayanamsa, IsLmt);
    }

    QString NaarTekst() const;
};

size_t qHash(const KaartDetails& details, size_t seed = 0) noexcept;

} // namespace Kern
