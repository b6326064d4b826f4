/*
 * Fills source records for tests from a few arguments and leaves the other fields at their
 * defaults.
 */
#include "testsupport/BronVoorbeelden.h"

namespace Kern::Test {

BronMap Map(qint32 id, std::optional<qint32> ouder, const QString& naam)
{
    BronMap map;
    map.Id = id;
    map.Naam = naam.isEmpty() ? QStringLiteral("Map %1").arg(id) : naam;
    map.OuderId = ouder;
    return map;
}

BronPersoon Persoon(const PersoonVoorbeeld& v)
{
    BronPersoon p;
    p.Id = v.id;
    if (!v.naam.isEmpty())
        p.Voornaam = v.naam;
    p.MapId = v.mapId;
    p.IsLosseUurhoek = v.losse;
    // The day always falls in 1 to 28. In C++ the remainder of a negative number is not positive,
    // hence the added 28: id 5 gives day 6, id 28 gives day 1, and id -1 gives (-1 + 28) % 28 =
    // 27, so day 28. Ids that are 28 apart share a birthday.
    if (v.bruikbaar) {
        // Birthdays differ between neighbouring ids; negative ids are fine too.
        p.LokaleGeboorteTijd = DatumTijd(1970, 1, 1 + (v.id % 28 + 28) % 28, 12, 0, 0);
        p.Breedtegraad = 52.1;
        p.Lengtegraad = 5.1;
    }
    return p;
}

// Fills PersoonVoorbeeld by position, so the order here must follow the order of its fields.
BronPersoon Persoon(qint32 id, const QString& naam, bool bruikbaar, bool losse, std::optional<qint32> mapId)
{
    return Persoon(PersoonVoorbeeld{id, naam, bruikbaar, losse, mapId});
}

BronHoroscoop Horoscoop(qint32 eigenaar, qint32 volgnummer, BronHoroscoopSoort soort, std::optional<qint32> ouder1,
                        std::optional<qint32> ouder2, const std::optional<QString>& label)
{
    BronHoroscoop h;
    h.PersoonId = eigenaar;
    h.Volgnummer = volgnummer;
    h.Soort = soort;
    h.Jaar = 2000 + volgnummer;
    h.Label = label;
    if (ouder1)
        h.Ouder1 = BronKaartVerwijzing{*ouder1, 1};
    if (ouder2)
        h.Ouder2 = BronKaartVerwijzing{*ouder2, 1};
    return h;
}

} // namespace Kern::Test
