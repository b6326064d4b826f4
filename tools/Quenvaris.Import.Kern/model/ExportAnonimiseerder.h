#pragma once

#include "model/BronHoroscoop.h"
#include "model/BronPersoon.h"
#include "model/NaamVervanger.h"

#include <QString>

namespace Kern {

// Neutral names and copies without personal texts, for an export whose user
// asked to replace names.
class ExportAnonimiseerder {
public:
    // "Persoon 7".
    static QString NeutraleNaam(qint64 nummer);
    // "Map 7".
    static QString NeutraleMapNaam(qint64 nummer);
    // The person as "Persoon" nummer, without notes and without the natal chart's
    // notes and label; birth data and place stay.
    static BronPersoon AnonimiseerPersoon(const BronPersoon& persoon, qint64 nummer);
    // The chart without notes; a horary chart becomes "Uurhoek" nummer without
    // its question, any other label has the exported persons' names replaced.
    static BronHoroscoop AnonimiseerHoroscoop(const BronHoroscoop& horoscoop, qint64 nummer,
                                             const NaamVervanger& vervanger);
};

} // namespace Kern
