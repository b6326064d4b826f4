#include "testsupport/TestBronInhoud.h"

#include <algorithm>

namespace Kern::Test {

namespace {

    template <class T>
    std::vector<T> Pagina(const std::vector<T>& lijst, qint64 begin, qint32 aantal, qint32 max)
    {
        const qint64 eind = std::min<qint64>(static_cast<qint64>(lijst.size()), begin + std::min(aantal, max));
        if (begin >= eind)
            return {};
        return std::vector<T>(lijst.begin() + begin, lijst.begin() + eind);
    }

} // namespace

BronMap TestBronInhoud::Map(qint32 id, std::optional<qint32> ouder, const QString& naam)
{
    BronMap map;
    map.Id = id;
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
    if (ouder1)
        kaart.Ouder1 = BronKaartVerwijzing{*ouder1, 1};
    if (ouder2)
        kaart.Ouder2 = BronKaartVerwijzing{*ouder2, 1};
    return kaart;
}

std::vector<BronPersoon> TestBronInhoud::Personen(qint64 begin, qint32 aantal) const
{
    return Pagina(personen, begin, aantal, paginaMax);
}

std::vector<BronHoroscoop> TestBronInhoud::Horoscopen(qint64 begin, qint32 aantal) const
{
    return Pagina(horoscopen, begin, aantal, paginaMax);
}

std::vector<BronHoroscoop> TestBronInhoud::HoroscopenVan(qint32 persoonId) const
{
    std::vector<BronHoroscoop> uit;
    std::copy_if(horoscopen.begin(), horoscopen.end(), std::back_inserter(uit),
                 [&](const BronHoroscoop& h) { return h.PersoonId == persoonId; });
    return uit;
}

Reeks<BronHoroscoop> TestBronInhoud::HoroscopenZonderPersoon() const
{
    std::vector<BronHoroscoop> uit;
    std::copy_if(horoscopen.begin(), horoscopen.end(), std::back_inserter(uit),
                 [&](const BronHoroscoop& h) { return !IsEchtePersoon(h.PersoonId); });
    return Reeks<BronHoroscoop>::VanLijst(std::move(uit));
}

bool TestBronInhoud::IsEchtePersoon(qint32 id) const
{
    return std::any_of(personen.begin(), personen.end(),
                       [&](const BronPersoon& p) { return p.Id == id && !p.IsLosseUurhoek; });
}

Reeks<BronPersoon> TestBronInhoud::LosseUurhoeken() const
{
    std::vector<BronPersoon> uit;
    std::copy_if(personen.begin(), personen.end(), std::back_inserter(uit),
                 [](const BronPersoon& p) { return p.IsLosseUurhoek; });
    return Reeks<BronPersoon>::VanLijst(std::move(uit));
}

} // namespace Kern::Test
