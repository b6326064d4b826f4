/*
 * Holds the choice made in one row and tells the page and the step about changes. Writes from the
 * page run inside VanuitQml with Toon, and a write of the value already held raises no signal,
 * which keeps two-way bindings from going round. Kind, candidate and name are stored apart;
 * isBruikbaar and NaarKeuze judge them together.
 */
#include "ViewModels/Stappen/VragenstellerRij.h"

namespace Wizard {

bool IsBruikbareKeuze(VragenstellerSoort soort, const KandidaatPtr& kandidaat, const QString& naam)
{
    switch (soort) {
    case VragenstellerSoort::Bestaande:
        return kandidaat != nullptr;
    case VragenstellerSoort::Nieuwe:
        return !naam.trimmed().isEmpty();
    case VragenstellerSoort::Overslaan:
        return true;
    }
    // Reached only by a value outside the three kinds, which counts as incomplete.
    return false;
}

VragenstellerRij::VragenstellerRij(Gegevens gegevens, QObject* ouder)
    : QObject(ouder)
    , m_gegevens(std::move(gegevens))
    , m_kandidaten(new KandidatenModel(this))
{
    TelDraadVanMaken();
}

void VragenstellerRij::ZetSoort(VragenstellerSoort soort)
{
    if (soort == m_soort)
        return;
    // Stored before the signals, so that a handler reads the new kind. From Nieuwe to Overslaan
    // isBestaande stays false, yet its signal is raised too.
    m_soort = soort;
    Q_EMIT soortChanged();
    Q_EMIT isBestaandeChanged();
    Q_EMIT isNieuweChanged();
    Q_EMIT isOverslaanChanged();
    Q_EMIT isBruikbaarChanged();
}

void VragenstellerRij::setIsBestaande(bool aan)
{
    VanuitQml([&] {
        if (aan)
            ZetSoort(VragenstellerSoort::Bestaande);
    }, Toon);
}

void VragenstellerRij::setIsNieuwe(bool aan)
{
    VanuitQml([&] {
        if (aan)
            ZetSoort(VragenstellerSoort::Nieuwe);
    }, Toon);
}

void VragenstellerRij::setIsOverslaan(bool aan)
{
    VanuitQml([&] {
        if (aan)
            ZetSoort(VragenstellerSoort::Overslaan);
    }, Toon);
}

void VragenstellerRij::ZetGekozenKandidaat(KandidaatPtr kandidaat)
{
    if (kandidaat == m_gekozen)
        return;
    m_gekozen = std::move(kandidaat);
    Q_EMIT gekozenKandidaatChanged();
    Q_EMIT isBruikbaarChanged();
}

void VragenstellerRij::setGekozenKandidaat(QObject* kandidaat)
{
    VanuitQml([&] {
        // Zoek turns the bare pointer into a shared one. An object that is not in this row's list
        // gives an empty pointer and so clears the choice.
        ZetGekozenKandidaat(kandidaat ? m_kandidaten->Zoek(kandidaat) : KandidaatPtr());
    }, Toon);
}

void VragenstellerRij::setNieuweNaam(const QString& naam)
{
    VanuitQml([&] {
        if (naam == m_nieuweNaam)
            return;
        m_nieuweNaam = naam;
        Q_EMIT nieuweNaamChanged();
        Q_EMIT isBruikbaarChanged();
    }, Toon);
}

void VragenstellerRij::setVoorAlleVolgende(bool aan)
{
    VanuitQml([&] {
        if (aan == m_voorAlleVolgende)
            return;
        m_voorAlleVolgende = aan;
        Q_EMIT voorAlleVolgendeChanged();
    }, Toon);
}

void VragenstellerRij::ZetIsOvergenomen(bool overgenomen)
{
    if (overgenomen == m_isOvergenomen)
        return;
    m_isOvergenomen = overgenomen;
    Q_EMIT isOvergenomenChanged();
    Q_EMIT isBewerkbaarChanged();
}

bool VragenstellerRij::isBruikbaar() const
{
    return IsBruikbareKeuze(m_soort, m_gekozen, m_nieuweNaam);
}

std::optional<Kern::VragenstellerKeuze> VragenstellerRij::NaarKeuze() const
{
    // The qualified name is needed: without it the member of the same name would hide the free
    // function.
    return Wizard::NaarKeuze(m_soort, m_gekozen ? std::optional(m_gekozen->Keuze()) : std::nullopt, m_nieuweNaam);
}

} // namespace Wizard
