#include "model/TijdzoneProvider.h"

#include "basis/TijdTekst.h"

#include <unicode/basictz.h>
#include <unicode/simpletz.h>
#include <unicode/timezone.h>

#include <memory>

namespace Kern {

namespace {

    const QString UtcVoorvoegsel = QStringLiteral("UTC");

    icu::UnicodeString NaarIcu(const QString& tekst)
    {
        return icu::UnicodeString(reinterpret_cast<const UChar*>(tekst.utf16()), static_cast<int32_t>(tekst.size()));
    }

    // "UTC" followed by an offset text; the offset it names.
    std::optional<Duur> VasteAfwijking(const QString& id)
    {
        if (!id.startsWith(UtcVoorvoegsel))
            return std::nullopt;
        return TijdTekst::ProbeerTijdAfwijking(QStringView(id).mid(UtcVoorvoegsel.size()));
    }

} // namespace

std::optional<Tijdzone> TijdzoneProvider::Zone(const QString& id) const
{
    std::lock_guard slot(m_slot);
    if (const auto gevonden = m_zones.constFind(id); gevonden != m_zones.cend())
        return *gevonden;
    auto zone = MaakZone(id);
    // Only known zones are kept, so that ids read from files cannot fill the cache.
    if (zone)
        m_zones.insert(id, *zone);
    return zone;
}

std::optional<Tijdzone> TijdzoneProvider::MaakZone(const QString& id) const
{
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(NaarIcu(id)));
    // An id the data does not know comes back as the unknown zone; asking for
    // that zone by its own id is no better.
    icu::UnicodeString gevondenId;
    if (zone && zone->getID(gevondenId) != UNICODE_STRING_SIMPLE(UCAL_UNKNOWN_ZONE_ID)) {
        if (auto* basis = dynamic_cast<icu::BasicTimeZone*>(zone.get())) {
            zone.release();
            return Tijdzone(id, std::shared_ptr<const icu::BasicTimeZone>(basis));
        }
    }
    if (const auto afwijking = VasteAfwijking(id)) {
        const auto milliseconden = static_cast<int32_t>(afwijking->Ticks() / Duur::TicksPerMilliseconde);
        return Tijdzone(id, std::make_shared<const icu::SimpleTimeZone>(milliseconden, NaarIcu(id)));
    }
    return std::nullopt;
}

} // namespace Kern
