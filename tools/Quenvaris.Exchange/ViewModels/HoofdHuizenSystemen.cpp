// The exchange export's receiver and the house system it writes on every chart.

#include "ViewModels/HoofdViewModel.h"

#include "ViewModels/Kit/Grens.h"

#include "basis/Annulering.h"
#include "basis/Fouten.h"

#include "exchange/HuizenSysteemKeuze.h"
#include "exchange/ZodxAstronomie.h"
#include "model/BronInhoudExtensies.h"
#include "model/GeselecteerdeBronInhoud.h"
#include "model/SelectiePlan.h"
#include "settings/GlobaalHuisSysteemLezer.h"

#include <QCollator>
#include <QThreadPool>

#include <algorithm>

namespace Quenvaris::Exchange {

namespace {

// Manages the house system for the export at three levels, one for all charts, one per kind of
// chart or one per chart, and folds the choice into the value the exchange writer gets. The rows
// per kind come straight from the selection plan; the rows per chart are gathered by
// BouwKaartInhoud on a pool thread and wait until that level is chosen. The worker reads the view
// model's own plan, so StopKaartenWerk has to finish before the plan or the working file goes.
// Option rows are rebuilt on a reload, which is why choices are carried over by key and not by
// row.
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
    // Sets false and not the earlier value, so two of these on the same flag must not be nested.
    ~Zolang() { m_vlag = false; }
    Zolang(const Zolang&) = delete;
    Zolang& operator=(const Zolang&) = delete;

private:
    bool& m_vlag;
};

// The per-chart rows of the selected content: every person sorted by name with
// the current culture's comparison ignoring case, and for each its natal
// chart (with usable birth data) and its charts in ascending sequence. Runs on
// a worker; plain values only.
HuizenSysteemKaartenModel::Inhoud BouwKaartInhoud(const Kern::IBronInhoud* inhoud,
                                                 const Kern::AnnuleringsToken& token)
{
    // Naam is an index into uitkomst.Namen, so sorting moves small records while the names stay
    // where they are. A RadixLabel of -1 means no label.
    struct Persoon {
        qint32 Id = 0;
        qint32 Naam = 0;
        bool HeeftGeboortegegevens = false;
        qint32 RadixLabel = -1;
    };
    HuizenSysteemKaartenModel::Inhoud uitkomst;
    QHash<QString, qint32> labels;
    // Stores each distinct label once and returns its index: the labels A, B, A give 0, 1, 0. A
    // missing label gives -1, but one that is present and empty gets an index of its own.
    const auto label = [&](const std::optional<QString>& tekst) -> qint32 {
        if (!tekst)
            return -1;
        const auto gevonden = labels.constFind(*tekst);
        if (gevonden != labels.constEnd())
            return *gevonden;
        const auto index = static_cast<qint32>(uitkomst.Labels.size());
        uitkomst.Labels.push_back(*tekst);
        labels.insert(*tekst, index);
        return index;
    };
    std::vector<Persoon> personen;
    for (const auto& persoon : Kern::BronInhoudExtensies::AllePersonen(inhoud, Pagina)) {
        token.WerpAlsAangevraagd();
        // The size is taken before the name is added below, so it is exactly the index that name
        // will get. Swapping the two steps would shift every name by one.
        personen.push_back({persoon.Id, static_cast<qint32>(uitkomst.Namen.size()),
                            persoon.HeeftBruikbareGeboortegegevens(),
                            label(persoon.RadixDetails ? persoon.RadixDetails->RadixLabel : std::nullopt)});
        uitkomst.Namen.push_back(persoon.VolledigeNaam());
    }
    QCollator vergelijker;
    vergelijker.setCaseSensitivity(Qt::CaseInsensitive);
    // Stable, so persons whose names compare equal keep the order in which the source gave them.
    std::stable_sort(personen.begin(), personen.end(), [&](const Persoon& a, const Persoon& b) {
        return vergelijker.compare(uitkomst.Namen[static_cast<std::size_t>(a.Naam)],
                                   uitkomst.Namen[static_cast<std::size_t>(b.Naam)])
               < 0;
    });
    // The sort itself cannot be interrupted, so a cancel that came during it is noticed here.
    token.WerpAlsAangevraagd();

    // Charts are fetched for at most 1000 persons at a time: 2500 persons make batches starting at
    // 0, 1000 and 2000, the last with 500. A cancel is noticed between batches.
    for (std::size_t begin = 0; begin < personen.size(); begin += Pagina) {
        token.WerpAlsAangevraagd();
        const std::size_t einde = std::min(personen.size(), begin + Pagina);
        std::vector<qint32> ids;
        for (std::size_t i = begin; i < einde; ++i)
            ids.push_back(personen[i].Id);
        auto lijsten = inhoud->HoroscopenVanPersonen(ids);
        for (std::size_t i = begin; i < einde; ++i) {
            const auto& persoon = personen[i];
            // Sequence number 0 stands for the natal chart, which has no kind.
            // BouwHuizenSysteemKeuze uses the same key when it fills its map.
            if (persoon.HeeftGeboortegegevens)
                uitkomst.Rijen.push_back({{persoon.Id, 0}, persoon.Naam, persoon.RadixLabel, std::nullopt});
            // Relies on one list per requested id, in the order of the ids: person 1203 lies in
            // the batch from 1000 and gets list 203.
            auto& horoscopen = lijsten[i - begin];
            std::stable_sort(horoscopen.begin(), horoscopen.end(),
                             [](const auto& a, const auto& b) { return a.Volgnummer < b.Volgnummer; });
            for (const auto& horoscoop : horoscopen)
                uitkomst.Rijen.push_back(
                    {{persoon.Id, horoscoop.Volgnummer}, persoon.Naam, label(horoscoop.Label), horoscoop.Soort});
        }
    }
    return uitkomst;
}

} // namespace

void HoofdViewModel::InstalleerHuizenSystemen()
{
    m_huizenSystemen = new Wizard::RijenModel(this);
    m_huizenSysteemSoorten = new Wizard::RijenModel(this);
    // The model takes the option list and the address of m_kaartKeuzes, so the list has to be
    // created first. The choices live in this view model, where BouwHuizenSysteemKeuze reads them
    // without going through the rows.
    m_huizenSysteemKaarten = new HuizenSysteemKaartenModel(
        m_huizenSystemen, &m_kaartKeuzes, [this]() -> const Teksten::IExchangeTeksten& { return ExchangeTeksten(); },
        this);
    m_huizenSysteemKaarten->Toon = ToonFout();
    VulHuizenSystemen = [this] { VulHuizenSysteemOpties(); };
    // Only the names are renewed; the rows stay, and with them their chosen system and deviation
    // mark.
    HerbereekHuizenSysteemSoortNamen = [this] {
        for (auto* rij : m_huizenSysteemSoorten->Rijen()) {
            auto* soort = static_cast<HuizenSysteemSoortRij*>(rij);
            soort->ZetNaam(ExchangeTeksten().HoroscoopSoortNaam(soort->Soort()));
        }
        m_huizenSysteemKaarten->AllesGewijzigd();
    };
    VulHuizenSysteemSoorten = [this] { VulSoortRijen(); };
    VerversHuizenSysteemKaarten = [this] {
        m_kaartenVerouderd = true;
        if (isPerKaart())
            VulHuizenSysteemKaarten();
    };
    WisHuizenSysteemRijen = [this] {
        // Stopped first, so that a worker still running cannot fill the rows again after they were
        // cleared.
        StopKaartenWerk();
        m_huizenSysteemSoorten->Vervang({});
        m_huizenSysteemKaarten->Wis();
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
    // Makes up for a refresh that was put off while another level was on. Coming back to rows that
    // are still current loads nothing.
    if (isPerKaart() && m_kaartenVerouderd)
        VulHuizenSysteemKaarten();
}

// Three radio choices: switching one off asks for nothing.
void HoofdViewModel::setIsEenSysteemVoorAlles(bool waarde)
{
    Wizard::VanuitQml(
        [&] {
            if (waarde)
                ZetGranulariteit(HuizenSysteemGranulariteit::EenSysteemVoorAlles);
        },
        ToonFout());
}
void HoofdViewModel::setIsPerKaartsoort(bool waarde)
{
    Wizard::VanuitQml(
        [&] {
            if (waarde)
                ZetGranulariteit(HuizenSysteemGranulariteit::PerKaartsoort);
        },
        ToonFout());
}
void HoofdViewModel::setIsPerKaart(bool waarde)
{
    Wizard::VanuitQml(
        [&] {
            if (waarde)
                ZetGranulariteit(HuizenSysteemGranulariteit::PerKaart);
        },
        ToonFout());
}

// Called once the option list has been replaced, because the rows have to find their choice among
// the new options.
void HoofdViewModel::AlleHuizenSysteemRijenHerleid()
{
    for (auto* rij : m_huizenSysteemSoorten->Rijen())
        static_cast<HuizenSysteemRij*>(rij)->HerleidKeuze();
    m_huizenSysteemKaarten->AllesGewijzigd();
}

void HoofdViewModel::VulSoortRijen()
{
    struct Onthouden {
        SoortSleutel sleutel;
        std::optional<QString> systeem;
        bool wijktAf;
    };
    // Copied out as values, since the rows that hold these choices are removed just below. Without
    // a plan the method stops after that, and the choices per kind are gone.
    std::vector<Onthouden> onthouden;
    for (auto* rij : m_huizenSysteemSoorten->Rijen()) {
        auto* soort = static_cast<HuizenSysteemSoortRij*>(rij);
        onthouden.push_back({SoortSleutel::Voor(soort->Soort()), soort->GekozenSleutel(), soort->wijktAf()});
    }
    m_huizenSysteemSoorten->Vervang({});
    if (!m_selectie)
        return;
    // An empty kind stands for the natal chart and comes first; the others follow in enum order.
    // The loop needs the enum values to run from 0 without gaps.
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
        rij->Toon = ToonFout();
        rij->ZetNaam(ExchangeTeksten().HoroscoopSoortNaam(soort));
        const auto sleutel = SoortSleutel::Voor(soort);
        const auto oud = std::find_if(onthouden.begin(), onthouden.end(),
                                      [&](const Onthouden& o) { return o.sleutel == sleutel; });
        // A kind that was listed before gets its system and its deviation mark back; a new kind
        // starts with the fallback of KiesOfEerste.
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
    StopKaartenWerk();
    // Lowered even when there is no plan yet: HerbereekSelectie raises it again as soon as it has
    // made one.
    m_kaartenVerouderd = false;
    m_huizenSysteemKaarten->Wis();
    if (!GeselecteerdeBron() || !m_bron || !m_index || !m_selectie)
        return;
    // The worker reads the plan through content of its own; the plan stays
    // until the worker has left (StopKaartenWerk before it goes).
    std::shared_ptr<const Kern::IBronInhoud> inhoud
        = std::make_shared<Kern::GeselecteerdeBronInhoud>(m_bron.get(), m_index.get(), m_selectie.get(), false);
    // The result counts only while this number is current. Work started as 5 is ignored once
    // StopKaartenWerk has raised the counter to 6.
    const qint32 generatie = ++m_kaartenGeneratie;
    auto bron = std::make_shared<Kern::AnnuleringsBron>();
    m_kaartenAnnulering = bron;
    Wizard::Taak<HuizenSysteemKaartenModel::Inhoud> werk;
    QThreadPool::globalInstance()->start([werk, inhoud, token = bron->Token()] {
        try {
            werk.Zet(BouwKaartInhoud(inhoud.get(), token));
        } catch (...) {
            // An exception must not leave the pool thread, so a cancellation too travels in the
            // task and comes out at Neem.
            werk.ZetFout(std::current_exception());
        }
    });
    m_kaartenWerk = werk;
    ZetKaartenLaden(true);
    werk.Dan(this, [this, generatie](const Wizard::Taak<HuizenSysteemKaartenModel::Inhoud>& klaar) {
        // An outdated outcome is dropped before any member is touched, since those may by now
        // belong to a newer run.
        if (generatie != m_kaartenGeneratie) {
            klaar.GooiWeg();
            return;
        }
        // Cleared before the outcome is used: ZetSelectieFout below can lead back to
        // StopKaartenWerk, which then finds nothing left to cancel or wait for.
        m_kaartenWerk.reset();
        m_kaartenAnnulering.reset();
        ZetKaartenLaden(false);
        try {
            m_huizenSysteemKaarten->Vervang(klaar.Neem());
        } catch (const Kern::GeannuleerdFout&) {
        } catch (const Kern::SqliteFout& fout) {
            Wizard::Bewaakt([&] { ZetSelectieFout(fout); }, {});
        } catch (const Kern::InOutFout& fout) {
            Wizard::Bewaakt([&] { ZetSelectieFout(fout); }, {});
        } catch (...) {
            Wizard::VangAf(std::current_exception(), {});
        }
    });
}

// Blocks until the worker has left, after which the caller may release the plan. The counter goes
// up first, so the continuation of the stopped work ignores its result.
void HoofdViewModel::StopKaartenWerk()
{
    ++m_kaartenGeneratie;
    if (m_kaartenAnnulering) {
        // Cancelling before the wait keeps the wait short, because the worker looks at its token
        // for each person and each batch.
        m_kaartenAnnulering->Annuleer();
        m_kaartenAnnulering.reset();
    }
    if (m_kaartenWerk) {
        m_kaartenWerk->Wacht();
        m_kaartenWerk.reset();
    }
    ZetKaartenLaden(false);
}

void HoofdViewModel::ZetKaartenLaden(bool laden)
{
    if (laden == m_kaartenLaden)
        return;
    m_kaartenLaden = laden;
    Q_EMIT huizenSysteemKaartenLadenChanged();
}

void HoofdViewModel::setIsAndereQuenvarisInstallatie(bool waarde)
{
    Wizard::VanuitQml(
        [&] {
            if (waarde == m_isAndereQuenvarisInstallatie)
                return;
            m_isAndereQuenvarisInstallatie = waarde;
            Q_EMIT isAndereQuenvarisInstallatieChanged();
        },
        ToonFout());
}

// One of two radio choices: switching it off asks for nothing.
void HoofdViewModel::setIsAnderProgramma(bool waarde)
{
    Wizard::VanuitQml(
        [&] {
            if (waarde)
                setIsAndereQuenvarisInstallatie(false);
        },
        ToonFout());
}

void HoofdViewModel::VulHuizenSysteemOpties()
{
    // Replacing the list can make the view write a selection back; while this flag is up,
    // setGekozenHuizenSysteem does not take that for a choice by the user.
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
    // The notice shows when the settings gave no house system and the user has not picked one
    // either.
    ZetHuizenSysteemTerugvalZichtbaar(!instelling.UitInstellingen && !m_huizenSysteemDoorGebruiker);

    HuizenSysteemOptieRij* gekozen = nullptr;
    // A system picked by the user wins over the settings; an earlier automatic pick comes after
    // them, and the first option is the last resort. So a changed setting is followed at the next
    // refill until the user chooses.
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
    // Last, because the rows look up their choice in the list that has just been replaced.
    AlleHuizenSysteemRijenHerleid();
}

std::optional<HuizenSysteemOptie> HoofdViewModel::GekozenHuizenSysteem() const
{
    if (!m_gekozenHuizenSysteem)
        return std::nullopt;
    return m_gekozenHuizenSysteem->Optie();
}

// Goes through the setter, so outside a refill it counts as the user's choice. An unknown key
// clears the choice, and the export then falls back to Placidus.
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
    Wizard::VanuitQml(
        [&] {
            if (rij == m_gekozenHuizenSysteem)
                return;
            m_gekozenHuizenSysteem = rij;
            // Refilling the list (a reload, a language switch) is never the user's choice.
            if (!m_huizenSystemenVullen) {
                // From here on a refill keeps this system, whatever the settings say.
                m_huizenSysteemDoorGebruiker = true;
                ZetHuizenSysteemTerugvalZichtbaar(false);
            }
            Q_EMIT gekozenHuizenSysteemChanged();
        },
        ToonFout());
}

void HoofdViewModel::ZetHuizenSysteemTerugvalZichtbaar(bool waarde)
{
    if (waarde == m_huizenSysteemTerugvalZichtbaar)
        return;
    m_huizenSysteemTerugvalZichtbaar = waarde;
    Q_EMIT huizenSysteemStandaardTerugvalZichtbaarChanged();
}

// Returns nothing when the receiver is another installation. Otherwise the result holds one
// default and a map with just the charts that deviate from it.
std::optional<Kern::HuizenSysteemKeuze> HoofdViewModel::BouwHuizenSysteemKeuze()
{
    if (m_isAndereQuenvarisInstallatie)
        return std::nullopt;
    Kern::HuizenSysteemKeuze keuze;
    keuze.Standaard = m_gekozenHuizenSysteem ? m_gekozenHuizenSysteem->Optie().Sleutel : Placidus;
    Kern::HuizenSysteemKeuze::PerKaartMap perKaart;
    if (isPerKaart()) {
        // The kept choices are what the rows show: a chart that deviates has
        // one, and a choice for a chart outside the selection is never asked for.
        for (auto keuze = m_kaartKeuzes.constBegin(); keuze != m_kaartKeuzes.constEnd(); ++keuze)
            if (keuze->WijktAf && keuze->Sleutel)
                perKaart.insert(keuze.key(), *keuze->Sleutel);
    } else if (isPerKaartsoort() && GeselecteerdeBron()) {
        auto* inhoud = GeselecteerdeBron();
        for (auto* r : m_huizenSysteemSoorten->Rijen()) {
            auto* rij = static_cast<HuizenSysteemSoortRij*>(r);
            // A row that does not deviate needs no entries, as its charts take the default.
            if (!rij->wijktAf() || !rij->GekozenSleutel())
                continue;
            const QString& systeem = *rij->GekozenSleutel();
            if (!rij->Soort()) {
                for (const auto& persoon : Kern::BronInhoudExtensies::AllePersonen(inhoud, Pagina))
                    if (persoon.HeeftBruikbareGeboortegegevens())
                        perKaart.insert({persoon.Id, 0}, systeem);
                continue;
            }
            // Each deviating kind makes its own pass over all selected charts, so two such kinds
            // read them twice. Nothing is loaded for rows that follow the default.
            for (const auto& horoscoop : Kern::BronInhoudExtensies::AlleHoroscopen(inhoud, Pagina))
                if (horoscoop.Soort == *rij->Soort())
                    perKaart.insert({horoscoop.PersoonId, horoscoop.Volgnummer}, systeem);
        }
    }
    // PerKaart stays unset when no chart deviates. The map is const and shared, so copies of the
    // choice use the same one and cannot change it.
    if (!perKaart.isEmpty())
        keuze.PerKaart = std::make_shared<const Kern::HuizenSysteemKeuze::PerKaartMap>(std::move(perKaart));
    return keuze;
}

} // namespace Quenvaris::Exchange
