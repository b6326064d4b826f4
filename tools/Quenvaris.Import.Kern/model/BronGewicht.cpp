/*
 * Adds up text lengths to estimate a record's weight. Persons and charts pass their details to the
 * optional overload, which gives 0 or hands them on to the plain one.
 */
#include "model/BronGewicht.h"

namespace Kern {

namespace {

    // Added once per person or chart and not for details, so a person with details carries it
    // once.
    constexpr qint64 VasteLast = 256;

    qint64 Lengte(const std::optional<QString>& tekst) noexcept { return tekst ? tekst->size() : 0; }

} // namespace

qint64 BronGewicht::Schat(const BronPersoon& p) noexcept
{
    return Lengte(p.Voornaam) + Lengte(p.Tussenvoegsels) + Lengte(p.Achternaam) + Lengte(p.GeboorteStad)
        + Lengte(p.GeboorteLand) + Lengte(p.Notities) + Schat(p.RadixDetails) + VasteLast;
}

qint64 BronGewicht::Schat(const BronHoroscoop& h) noexcept
{
    return Lengte(h.Label) + Lengte(h.Stad) + Lengte(h.Land) + Schat(h.Details) + VasteLast;
}

qint64 BronGewicht::Schat(const KaartDetails& d) noexcept
{
    qint64 gewicht = Lengte(d.TijdzoneId) + Lengte(d.Vraag) + Lengte(d.DirectieMethode)
        + Lengte(d.HeersersOverrideJson) + Lengte(d.RadixLabel);
    // The list itself may be absent, as may each note's title and text.
    if (d.Notities) {
        for (const BronNotitie& notitie : *d.Notities)
            gewicht += Lengte(notitie.Titel) + Lengte(notitie.Tekst);
    }
    return gewicht;
}

qint64 BronGewicht::Schat(const std::optional<KaartDetails>& details) noexcept
{
    return details ? Schat(*details) : 0;
}

} // namespace Kern
