/*
 * Keeps the field kind of one text column and derives the drop-down's option from it. The kind is
 * the only thing stored: a picked option is reduced to its kind, and GekozenOptie looks the option
 * up again from the current list. Writes from the page pass through VanuitQml.
 */
#include "ViewModels/Stappen/TekstKolomWeergave.h"

namespace Wizard {

TekstKolomWeergave::TekstKolomWeergave(int kolomIndex, QString kop, QStringList voorbeeldwaarden,
                                       VeldSoortOpties* opties, Kern::TekstVeldSoort soort, bool omkerenTeken,
                                       QObject* ouder)
    : QObject(ouder)
    , m_kolomIndex(kolomIndex)
    , m_kop(std::move(kop))
    , m_voorbeeldwaarden(std::move(voorbeeldwaarden))
    , m_opties(opties)
    , m_soort(soort)
    , m_omkerenTeken(omkerenTeken)
{
}

void TekstKolomWeergave::ZetSoort(Kern::TekstVeldSoort soort)
{
    if (soort == m_soort)
        return;
    m_soort = soort;
    Q_EMIT soortChanged();
    // The sign switch's visibility and the chosen option are both computed from m_soort, so they
    // must be announced with it or the page keeps the old ones.
    Q_EMIT toontOmkerenTekenChanged();
    Q_EMIT gekozenOptieChanged();
}

std::optional<VeldSoortKeuze> TekstKolomWeergave::GekozenOptie() const
{
    // The QPointer turns null once the options object is destroyed.
    if (!m_opties)
        return std::nullopt;
    for (const auto& keuze : m_opties->Keuzes())
        if (keuze.Soort == m_soort)
            return keuze;
    return std::nullopt;
}

void TekstKolomWeergave::ZetGekozenOptie(const std::optional<VeldSoortKeuze>& keuze)
{
    if (keuze)
        ZetSoort(keuze->Soort);
}

QVariant TekstKolomWeergave::gekozenOptie() const
{
    const auto keuze = GekozenOptie();
    return keuze ? QVariant::fromValue(*keuze) : QVariant();
}

void TekstKolomWeergave::setGekozenOptie(const QVariant& keuze)
{
    VanuitQml([&] {
        if (keuze.canConvert<VeldSoortKeuze>())
            ZetGekozenOptie(keuze.value<VeldSoortKeuze>());
    }, Toon);
}

void TekstKolomWeergave::setOmkerenTeken(bool omkeren)
{
    VanuitQml([&] {
        if (omkeren == m_omkerenTeken)
            return;
        m_omkerenTeken = omkeren;
        Q_EMIT omkerenTekenChanged();
    }, Toon);
}

bool TekstKolomWeergave::toontOmkerenTeken() const
{
    // Only visibility depends on the kind; m_omkerenTeken keeps its value while the switch is
    // hidden.
    return m_soort == Kern::TekstVeldSoort::Tijdzone || m_soort == Kern::TekstVeldSoort::Lengtegraad;
}

} // namespace Wizard
