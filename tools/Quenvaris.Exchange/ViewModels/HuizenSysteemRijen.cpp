/*
 * Keeps the deviation and the chosen house system of one row, and announces a change only when
 * there is one. The key is stored next to the option object, so HerleidKeuze can find the choice
 * again after the list was refilled.
 */
#include "ViewModels/HuizenSysteemRijen.h"

namespace Quenvaris::Exchange {

HuizenSysteemRij::HuizenSysteemRij(Wizard::RijenModel* opties, QObject* ouder)
    : QObject(ouder)
    , m_opties(opties)
{
}

void HuizenSysteemRij::setWijktAf(bool waarde)
{
    Wizard::VanuitQml(
        [&] {
            if (waarde == m_wijktAf)
                return;
            m_wijktAf = waarde;
            Q_EMIT wijktAfChanged();
        },
        Toon);
}

void HuizenSysteemRij::setGekozenSysteem(HuizenSysteemOptieRij* optie)
{
    Wizard::VanuitQml(
        [&] {
            std::optional<QString> sleutel;
            if (optie)
                sleutel = optie->Optie().Sleutel;
            // Both are compared: after a refill the same key belongs to a new object, and the view
            // has to be told of that even though the key is unchanged.
            if (optie == m_gekozen && sleutel == m_sleutel)
                return;
            m_gekozen = optie;
            m_sleutel = sleutel;
            Q_EMIT gekozenSysteemChanged();
        },
        Toon);
}

HuizenSysteemOptieRij* HuizenSysteemRij::Zoek(const QString& sleutel) const
{
    for (auto* rij : m_opties->Rijen()) {
        auto* optie = static_cast<HuizenSysteemOptieRij*>(rij);
        if (optie->Optie().Sleutel == sleutel)
            return optie;
    }
    return nullptr;
}

void HuizenSysteemRij::KiesOfEerste(const std::optional<QString>& sleutel)
{
    HuizenSysteemOptieRij* optie = sleutel ? Zoek(*sleutel) : nullptr;
    if (!optie && m_opties->aantal() > 0)
        optie = static_cast<HuizenSysteemOptieRij*>(m_opties->Rij(0));
    setGekozenSysteem(optie);
}

// A key that is missing from the list is cleared as well, because setGekozenSysteem(nullptr) also
// empties m_sleutel. A later refill that does contain it will not bring the choice back.
void HuizenSysteemRij::HerleidKeuze()
{
    setGekozenSysteem(m_sleutel ? Zoek(*m_sleutel) : nullptr);
}

HuizenSysteemSoortRij::HuizenSysteemSoortRij(std::optional<Kern::BronHoroscoopSoort> soort,
                                             Wizard::RijenModel* opties, QObject* ouder)
    : HuizenSysteemRij(opties, ouder)
    , m_soort(soort)
{
}

void HuizenSysteemSoortRij::ZetNaam(const QString& naam)
{
    if (naam == m_naam)
        return;
    m_naam = naam;
    Q_EMIT naamChanged();
}

} // namespace Quenvaris::Exchange
