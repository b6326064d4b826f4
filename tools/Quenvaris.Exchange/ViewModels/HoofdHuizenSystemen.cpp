// The exchange export's receiver and the house system it writes on every chart.

#include "ViewModels/HoofdViewModel.h"

#include "exchange/HuizenSysteemKeuze.h"
#include "exchange/ZodxAstronomie.h"
#include "settings/GlobaalHuisSysteemLezer.h"

namespace Quenvaris::Exchange {

namespace {

const QString Placidus = QStringLiteral("placidus");

// Clears a flag however the scope is left.
class Zolang {
public:
    explicit Zolang(bool& vlag)
        : m_vlag(vlag)
    {
        m_vlag = true;
    }
    ~Zolang() { m_vlag = false; }
    Zolang(const Zolang&) = delete;
    Zolang& operator=(const Zolang&) = delete;

private:
    bool& m_vlag;
};

} // namespace

void HoofdViewModel::setIsAndereQuenvarisInstallatie(bool waarde)
{
    if (waarde == m_isAndereQuenvarisInstallatie)
        return;
    m_isAndereQuenvarisInstallatie = waarde;
    Q_EMIT isAndereQuenvarisInstallatieChanged();
}

// One of two radio choices: switching it off asks for nothing.
void HoofdViewModel::setIsAnderProgramma(bool waarde)
{
    if (waarde)
        setIsAndereQuenvarisInstallatie(false);
}

void HoofdViewModel::VulHuizenSysteemOpties()
{
    const Zolang vullen(m_huizenSystemenVullen);
    const auto onthouden = GekozenHuizenSysteem();
    std::vector<std::unique_ptr<QObject>> rijen;
    for (const auto& sleutel : Kern::ZodxHouseSystemen::Hoofdprogramma())
        rijen.push_back(std::make_unique<HuizenSysteemOptieRij>(
            HuizenSysteemOptie {sleutel, ExchangeTeksten().HuizenSysteemNaam(sleutel).value_or(sleutel)}));
    const auto zoek = [&rijen](const QString& sleutel) -> HuizenSysteemOptieRij* {
        for (const auto& rij : rijen) {
            auto* optie = static_cast<HuizenSysteemOptieRij*>(rij.get());
            if (optie->Optie().Sleutel == sleutel)
                return optie;
        }
        return nullptr;
    };

    const auto instelling = Kern::GlobaalHuisSysteemLezer::Lees(m_instellingenPad);
    ZetHuizenSysteemTerugvalZichtbaar(!instelling.UitInstellingen && !m_huizenSysteemDoorGebruiker);

    HuizenSysteemOptieRij* gekozen = nullptr;
    if (onthouden && m_huizenSysteemDoorGebruiker)
        gekozen = zoek(onthouden->Sleutel);
    if (!gekozen)
        gekozen = zoek(instelling.Sleutel);
    if (!gekozen && onthouden)
        gekozen = zoek(onthouden->Sleutel);
    if (!gekozen && !rijen.empty())
        gekozen = static_cast<HuizenSysteemOptieRij*>(rijen.front().get());
    m_huizenSystemen->Vervang(std::move(rijen));
    m_gekozenHuizenSysteem = gekozen;
    Q_EMIT gekozenHuizenSysteemChanged();
}

std::optional<HuizenSysteemOptie> HoofdViewModel::GekozenHuizenSysteem() const
{
    if (!m_gekozenHuizenSysteem)
        return std::nullopt;
    return m_gekozenHuizenSysteem->Optie();
}

void HoofdViewModel::KiesHuizenSysteem(const QString& sleutel)
{
    for (auto* rij : m_huizenSystemen->Rijen()) {
        auto* optie = static_cast<HuizenSysteemOptieRij*>(rij);
        if (optie->Optie().Sleutel == sleutel) {
            setGekozenHuizenSysteem(optie);
            return;
        }
    }
    setGekozenHuizenSysteem(nullptr);
}

void HoofdViewModel::setGekozenHuizenSysteem(HuizenSysteemOptieRij* rij)
{
    if (rij == m_gekozenHuizenSysteem)
        return;
    m_gekozenHuizenSysteem = rij;
    // Refilling the list (a reload, a language switch) is never the user's choice.
    if (!m_huizenSystemenVullen) {
        m_huizenSysteemDoorGebruiker = true;
        ZetHuizenSysteemTerugvalZichtbaar(false);
    }
    Q_EMIT gekozenHuizenSysteemChanged();
}

void HoofdViewModel::ZetHuizenSysteemTerugvalZichtbaar(bool waarde)
{
    if (waarde == m_huizenSysteemTerugvalZichtbaar)
        return;
    m_huizenSysteemTerugvalZichtbaar = waarde;
    Q_EMIT huizenSysteemStandaardTerugvalZichtbaarChanged();
}

std::optional<Kern::HuizenSysteemKeuze> HoofdViewModel::BouwHuizenSysteemKeuze() const
{
    if (m_isAndereQuenvarisInstallatie)
        return std::nullopt;
    Kern::HuizenSysteemKeuze keuze;
    keuze.Standaard = m_gekozenHuizenSysteem ? m_gekozenHuizenSysteem->Optie().Sleutel : Placidus;
    return keuze;
}

} // namespace Quenvaris::Exchange
