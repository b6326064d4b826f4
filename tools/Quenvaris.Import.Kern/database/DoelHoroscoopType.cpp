/*
 * Translates a derived chart kind to its stored name and back through one table, in which the
 * kind's number is the position: 0 gives ZonneReturn and 10 gives Horary. Reordering either the
 * enum or the table alone would give kinds another kind's name.
 */
#include "database/DoelHoroscoopType.h"

#include "basis/Fouten.h"

#include <array>

namespace Kern {

namespace {

    // Indexed by the kind's number.
    constexpr std::array<const char16_t*, AantalBronHoroscoopSoorten> Namen = {
        u"ZonneReturn",      u"MaanReturn",          u"Ingres",     u"Harmonisch",
        u"PrimaireDirectie", u"SecundaireProgressie", u"SolaireArc", u"Transit",
        u"Synastrie",        u"Composiet",           u"Horary",     u"Mundaan",
        u"Combine",          u"TertiaireProgressie", u"MinEenProgressie",
        u"PrenatalSyzygie",  u"PrenatalLunatie",     u"PrenatalEclips",
    };

} // namespace

QString DoelHoroscoopType::NaamVoor(BronHoroscoopSoort soort)
{
    const auto index = static_cast<qint32>(soort);
    // Checked while still signed: as an unsigned index, -1 would become a huge position.
    if (index < 0 || index >= AantalBronHoroscoopSoorten)
        throw ArgumentBuitenBereikFout(QStringLiteral("soort"));
    return QString::fromUtf16(Namen[static_cast<std::size_t>(index)]);
}

std::optional<BronHoroscoopSoort> DoelHoroscoopType::SoortVoor(QStringView naam) noexcept
{
    // No match ends in an empty result, not an exception.
    for (std::size_t i = 0; i < Namen.size(); ++i) {
        if (naam == QStringView(Namen[i]))
            return static_cast<BronHoroscoopSoort>(i);
    }
    return std::nullopt;
}

} // namespace Kern
