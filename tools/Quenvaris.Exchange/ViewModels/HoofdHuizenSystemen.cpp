// The exchange export's receiver and the house system it writes on every chart.

#include "ViewModels/HoofdViewModel.h"

#include "exchange/HuizenSysteemKeuze.h"
#include "exchange/ZodxAstronomie.h"
#include "model/BronInhoudExtensies.h"
#include "model/GeselecteerdeBronInhoud.h"
#include "model/SelectiePlan.h"
#include "settings/GlobaalHuisSysteemLezer.h"

#include <QCollator>

#include <algorithm>

namespace Quenvaris::Exchange {

namespace {

const QString Placidus = QStringLiteral("placidus");
constexpr qint32 Pagina = 1000;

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

void HoofdViewModel::InstalleerHuizenSystemen()
{
    m_huizenSystemen = new Wizard::RijenModel(this);
    m_huizenSysteemSoorten = new Wizard::RijenModel(this);
    m_huizenSysteemKaarten = new Wizard::RijenModel(this);
    VulHuizenSystemen = [this] { VulHuizenSysteemOpties(); };
    HerbereekHuizenSysteemSoortNamen = [this] {
        for (auto* rij : m_huizenSysteemSoorten->Rijen()) {
            auto* soort = static_cast<HuizenSysteemSoortRij*>(rij);
            soort->ZetNaam(ExchangeTeksten().HoroscoopSoortNaam(soort->Soort()));
        }
    };
    VulHuizenSysteemSoorten = [this] { VulSoortRijen(); };
    VerversHuizenSysteemKaarten = [this] {
        m_kaartenVerouderd = true;
        if (isPerKaart())
            VulHuizenSysteemKaarten();
    };
    WisHuizenSysteemRijen = [this] {
        m_huizenSysteemSoorten->Vervang({});
        m_huizenSysteemKaarten->Vervang({});
        m_kaartenVerouderd = true;
    };
    VergeetHuizenSysteemKeuzes = [this] { m_kaartKeuzes.clear(); };
}

void HoofdViewModel::ZetGranulariteit(HuizenSysteemGranulariteit granulariteit)
{
    if (granulariteit == m_granulariteit)
        return;
    m_granulariteit = granulariteit;
    Q_EMIT huizenSysteemGranulariteitChanged();
    if (isPerKaart() && m_kaartenVerouderd)
        VulHuizenSysteemKaarten();
}

// Three radio choices: switching one off asks for nothing.
void HoofdViewModel::setIsEenSysteemVoorAlles(bool waarde)
{
    if (waarde)
        ZetGranulariteit(HuizenSysteemGranulariteit::EenSysteemVoorAlles);
}
void HoofdViewModel::setIsPerKaartsoort(bool waarde)
{
    if (waarde)
        ZetGranulariteit(HuizenSysteemGranulariteit::PerKaartsoort);
}
void HoofdViewModel::setIsPerKaart(bool waarde)
{
    if (waarde)
        ZetGranulariteit(HuizenSysteemGranulariteit::PerKaart);
}

void HoofdViewModel::AlleHuizenSysteemRijenHerleid()
{
    for (auto* lijst : {m_huizenSysteemSoorten, m_huizenSysteemKaarten})
        for (auto* rij : lijst->Rijen())
            static_cast<HuizenSysteemRij*>(rij)->HerleidKeuze();
}

void HoofdViewModel::VulSoortRijen()
{
    struct Onthouden {
        SoortSleutel sleutel;
        std::optional<QString> systeem;
        bool wijktAf;
    };
    std::vector<Onthouden> onthouden;
    for (auto* rij : m_huizenSysteemSoorten->Rijen()) {
        auto* soort = static_cast<HuizenSysteemSoortRij*>(rij);
        onthouden.push_back({SoortSleutel::Voor(soort->Soort()), soort->GekozenSleutel(), soort->wijktAf()});
    }
    m_huizenSysteemSoorten->Vervang({});
    if (!m_selectie)
        return;
    std::vector<std::optional<Kern::BronHoroscoopSoort>> soorten;
    if (m_selectie->HeeftBruikbareGeboortegegevens())
        soorten.push_back(std::nullopt);
    for (int i = 0; i < Kern::AantalBronHoroscoopSoorten; ++i) {
        const auto soort = static_cast<Kern::BronHoroscoopSoort>(i);
        if (m_selectie->HeeftSoort(soort))
            soorten.push_back(soort);
    }
    std::vector<std::unique_ptr<QObject>> rijen;
    for (const auto& soort : soorten) {
        auto rij = std::make_unique<HuizenSysteemSoortRij>(soort, m_huizenSystemen);
        rij->ZetNaam(ExchangeTeksten().HoroscoopSoortNaam(soort));
        const auto sleutel = SoortSleutel::Voor(soort);
        const auto oud = std::find_if(onthouden.begin(), onthouden.end(),
                                      [&](const Onthouden& o) { return o.sleutel == sleutel; });
        if (oud != onthouden.end()) {
            rij->KiesOfEerste(oud->systeem);
            rij->setWijktAf(oud->wijktAf);
        } else {
            rij->KiesOfEerste(std::nullopt);
        }
        rijen.push_back(std::move(rij));
    }
    m_huizenSysteemSoorten->Vervang(std::move(rijen));
}

void HoofdViewModel::VulHuizenSysteemKaarten()
{
    ProbeerWerkbestand([this] { BouwKaartRijen(); });
}

void HoofdViewModel::BouwKaartRijen()
{
    m_kaartenVerouderd = false;
    m_huizenSysteemKaarten->Vervang({});
    auto* inhoud = GeselecteerdeBron();
    if (!inhoud)
        return;
    std::vector<KaartPersoon> personen;
    for (const auto& persoon : Kern::BronInhoudExtensies::AllePersonen(inhoud, Pagina))
        personen.push_back({persoon.Id, persoon.VolledigeNaam(), persoon.HeeftBruikbareGeboortegegevens(),
                            persoon.RadixDetails ? persoon.RadixDetails->RadixLabel : std::nullopt});
    QCollator vergelijker;
    vergelijker.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(personen.begin(), personen.end(), [&](const KaartPersoon& a, const KaartPersoon& b) {
        return vergelijker.compare(a.Naam, b.Naam) < 0;
    });

    const auto& teksten = ExchangeTeksten();
    std::vector<std::unique_ptr<QObject>> rijen;
    const auto voegToe = [&](Kern::BronKaartVerwijzing sleutel, const QString& naam, const QString& label) {
        auto rij = std::make_unique<HuizenSysteemKaartRij>(sleutel, teksten.HuizenSysteemKaartRegel(naam, label),
                                                           m_huizenSystemen);
        const auto keuze = m_kaartKeuzes.constFind(sleutel);
        if (keuze != m_kaartKeuzes.constEnd()) {
            rij->KiesOfEerste(keuze->Sleutel);
            rij->setWijktAf(keuze->WijktAf);
        } else {
            rij->KiesOfEerste(std::nullopt);
        }
        auto* r = rij.get();
        const auto bewaar = [this, r] { m_kaartKeuzes.insert(r->Sleutel(), {r->GekozenSleutel(), r->wijktAf()}); };
        connect(r, &HuizenSysteemRij::gekozenSysteemChanged, this, bewaar);
        connect(r, &HuizenSysteemRij::wijktAfChanged, this, bewaar);
        rijen.push_back(std::move(rij));
    };
    for (const auto& persoon : personen) {
        if (persoon.HeeftGeboortegegevens)
            voegToe({persoon.Id, 0}, persoon.Naam,
                    persoon.RadixLabel.value_or(teksten.HoroscoopSoortNaam(std::nullopt)));
        auto horoscopen = inhoud->HoroscopenVan(persoon.Id);
        std::stable_sort(horoscopen.begin(), horoscopen.end(),
                         [](const auto& a, const auto& b) { return a.Volgnummer < b.Volgnummer; });
        for (const auto& horoscoop : horoscopen)
            voegToe({persoon.Id, horoscoop.Volgnummer}, persoon.Naam,
                    horoscoop.Label.value_or(teksten.HoroscoopSoortNaam(horoscoop.Soort)));
    }
    m_huizenSysteemKaarten->Vervang(std::move(rijen));
}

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
    AlleHuizenSysteemRijenHerleid();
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

std::optional<Kern::HuizenSysteemKeuze> HoofdViewModel::BouwHuizenSysteemKeuze()
{
    if (m_isAndereQuenvarisInstallatie)
        return std::nullopt;
    Kern::HuizenSysteemKeuze keuze;
    keuze.Standaard = m_gekozenHuizenSysteem ? m_gekozenHuizenSysteem->Optie().Sleutel : Placidus;
    Kern::HuizenSysteemKeuze::PerKaartMap perKaart;
    if (isPerKaart()) {
        if (m_kaartenVerouderd)
            VulHuizenSysteemKaarten();
        for (auto* r : m_huizenSysteemKaarten->Rijen()) {
            auto* rij = static_cast<HuizenSysteemKaartRij*>(r);
            if (rij->wijktAf() && rij->GekozenSleutel())
                perKaart.insert(rij->Sleutel(), *rij->GekozenSleutel());
        }
    } else if (isPerKaartsoort() && GeselecteerdeBron()) {
        auto* inhoud = GeselecteerdeBron();
        for (auto* r : m_huizenSysteemSoorten->Rijen()) {
            auto* rij = static_cast<HuizenSysteemSoortRij*>(r);
            if (!rij->wijktAf() || !rij->GekozenSleutel())
                continue;
            const QString& systeem = *rij->GekozenSleutel();
            if (!rij->Soort()) {
                for (const auto& persoon : Kern::BronInhoudExtensies::AllePersonen(inhoud, Pagina))
                    if (persoon.HeeftBruikbareGeboortegegevens())
                        perKaart.insert({persoon.Id, 0}, systeem);
                continue;
            }
            for (const auto& horoscoop : Kern::BronInhoudExtensies::AlleHoroscopen(inhoud, Pagina))
                if (horoscoop.Soort == *rij->Soort())
                    perKaart.insert({horoscoop.PersoonId, horoscoop.Volgnummer}, systeem);
        }
    }
    if (!perKaart.isEmpty())
        keuze.PerKaart = std::make_shared<const Kern::HuizenSysteemKeuze::PerKaartMap>(std::move(perKaart));
    return keuze;
}

} // namespace Quenvaris::Exchange
