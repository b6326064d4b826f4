#pragma once

#include "basis/DatumTijd.h"
#include "basis/Klok.h"
#include "basis/Moment.h"
#include "basis/Reeks.h"
#include "model/BronHoroscoop.h"
#include "model/BronNotitie.h"
#include "model/BronPersoon.h"
#include "model/GeplandeHoroscoop.h"

#include <QString>

#include <optional>
#include <span>
#include <utility>

namespace Kern {

// The made-up person that carries a horary chart whose querent the user did not
// know: fixed birth data (1 January 1800, 12:00, Amsterdam, time unknown) and a
// fixed note saying so. Because the data is fixed, exports can recognise such a
// person again, whichever of the four languages wrote the note.
class FictieveVragensteller {
public:
    static inline const QString TijdzoneId = QStringLiteral("Europe/Amsterdam");
    static inline const QString Plaats = QStringLiteral("Amsterdam");
    static constexpr double Breedtegraad = 52.3676;
    static constexpr double Lengtegraad = 4.9041;
    static DatumTijd LokaleGeboorteTijd() { return DatumTijd(1800, 1, 1, 12); }

    // The fixed birth moment: the local birth time placed leniently in the zone
    // of Amsterdam of the time-zone data in use (in UTC when the data has no such
    // zone), at offset zero.
    static Moment MomentUtc();

    // The natal chart of a new fictitious querent, with one note of the given
    // title and text made now: the clock's moment, or the system clock's when no
    // clock is given.
    static GeplandeHoroscoop MaakRadix(const std::optional<QString>& notitieTitel,
                                       const std::optional<QString>& notitieTekst,
                                       const Klok& klok = {});

    // True when the person has exactly the fixed birth data, an unknown birth
    // time, the zone of Amsterdam, and only horary charts (or none). An absent
    // person or chart list is an ArgumentNullFout.
    static bool Herkent(const BronPersoon* persoon, const Reeks<BronHoroscoop>& kaarten);
    // The same for charts already at hand, which are not copied.
    static bool Herkent(const BronPersoon* persoon, std::span<const BronHoroscoop> kaarten);

    // The fixed note's text of any of the four languages; false when absent.
    static bool IsVasteNotitieTekst(const std::optional<QString>& tekst);
    // Title and text of the fixed note of one and the same language. An absent
    // note is an ArgumentNullFout.
    static bool IsVasteNotitie(const BronNotitie* notitie);

    // Given name and family name from a full name: the first word, and the other
    // words joined by single spaces. An absent name is an ArgumentNullFout.
    static std::pair<QString, QString> SplitsNaam(const std::optional<QString>& naam);
};

} // namespace Kern
