/*
 * Makes small source records for tests, filling in only what a case needs and leaving the other
 * fields at their defaults.
 */
#include "testsupport/TestBronInhoud.h"

namespace Kern::Test {

BronMap TestBronInhoud::Map(qint32 id, std::optional<qint32> ouder, const QString& naam)
{
    BronMap map;
    map.Id = id;
    // An empty name is replaced by one made from the id, so id 7 becomes "Map 7".
    map.Naam = naam.isEmpty() ? QStringLiteral("Map %1").arg(id) : naam;
    map.OuderId = ouder;
    return map;
}

BronPersoon TestBronInhoud::Persoon(qint32 id, std::optional<qint32> map, const QString& naam, bool bruikbaar)
{
    BronPersoon persoon;
    persoon.Id = id;
    persoon.Voornaam = naam.isEmpty() ? QStringLiteral("P%1").arg(id) : naam;
    persoon.MapId = map;
    // Without bruikbaar the person keeps only an id, a name and a folder: no birth time and no
    // coordinates are set.
    if (bruikbaar) {
        persoon.LokaleGeboorteTijd = DatumTijd(1970, 1, 1, 12);
        persoon.Breedtegraad = 52.0;
        persoon.Lengtegraad = 5.0;
    }
    return persoon;
}

BronHoroscoop TestBronInhoud::Kaart(qint32 eigenaar, qint32 volgnummer, BronHoroscoopSoort soort,
                                    std::optional<qint32> ouder1, std::optional<qint32> ouder2,
                                    const std::optional<QString>& label)
{
    BronHoroscoop kaart;
    kaart.PersoonId = eigenaar;
    kaart.Volgnummer = volgnummer;
    kaart.Soort = soort;
    kaart.Label = label;
    // A parent is given by one number and the second field is fixed at 1, so ouder1 = 4 gives {4,
    // 1}.
    if (ouder1)
        kaart.Ouder1 = BronKaartVerwijzing{*ouder1, 1};
    if (ouder2)
        kaart.Ouder2 = BronKaartVerwijzing{*ouder2, 1};
    return kaart;
}

} // namespace Kern::Test
