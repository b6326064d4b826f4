#include "settings/GlobaalHuisSysteemLezer.h"

#include "settings/InstellingenBestand.h"
#include "settings/QuenvarisHuisSysteemVertaling.h"

#include <optional>

namespace Kern {

namespace {

std::optional<QuenvarisHuisSysteem> Bruikbaar(const JsonWaarde* waarde)
{
    if (waarde == nullptr)
        return std::nullopt;
    if (waarde->Type() == JsonWaarde::Soort::Tekst)
        return QuenvarisHuisSysteemVertaling::Lees(waarde->Tekst());
    if (waarde->Type() == JsonWaarde::Soort::Getal)
        return QuenvarisHuisSysteemVertaling::Lees(QString::fromLatin1(waarde->GetalTekst()));
    return std::nullopt;
}

} // namespace

GlobaalHuisSysteemLezer::Resultaat GlobaalHuisSysteemLezer::Lees(const QString& pad)
{
    const Resultaat standaard{QuenvarisHuisSysteemVertaling::SleutelVoor(QuenvarisHuisSysteem::Placidus), false};
    const InstellingenBestand::Inhoud inhoud = InstellingenBestand::Lees(pad);
    if (inhoud.staat != InstellingenBestand::Staat::Gelezen)
        return standaard;

    // The file may name the house system under either of two names, matched
    // exactly. Placidus under "HuisSysteem" may be no more than the default, so
    // a value under "HuisSystemeem" goes before it, but another choice under
    // "HuisSysteem" goes first.
    const auto nieuw = Bruikbaar(InstellingenBestand::EigenschapExact(inhoud.wortel, u"HuisSysteem"));
    const auto oud = Bruikbaar(InstellingenBestand::EigenschapExact(inhoud.wortel, u"HuisSystemeem"));
    std::optional<QuenvarisHuisSysteem> gekozen;
    if (nieuw && *nieuw != QuenvarisHuisSysteem::Placidus)
        gekozen = nieuw;
    else if (oud)
        gekozen = oud;
    else
        gekozen = nieuw;
    if (!gekozen)
        return standaard;
    return {QuenvarisHuisSysteemVertaling::SleutelVoor(*gekozen), true};
}

} // namespace Kern
