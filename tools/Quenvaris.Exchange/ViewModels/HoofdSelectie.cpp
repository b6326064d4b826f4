// The export source and the selection tree: reading the main program's
// database into a working file, the tree of folders and persons the user ticks,
// and the selection plan that every change of the choice is evaluated into.

#include "ViewModels/HoofdViewModel.h"

#include "ViewModels/Kit/Grens.h"

#include "ViewModels/SelectieMapRij.h"
#include "ViewModels/SelectiePersoonRij.h"

#include "basis/Fouten.h"
#include "basis/Sqlite.h"
#include "database/DoelDatabaseLezer.h"
#include "database/PincodeToegangService.h"
#include "model/BronPersoon.h"
#include "model/BronSelecteerder.h"
#include "model/GeselecteerdeBronInhoud.h"
#include "model/PersoonOpzoekerExtensies.h"
#include "model/SelectieIndex.h"
#include "model/SelectiePlan.h"

#include <QFileInfo>
#include <QThreadPool>

#include <limits>

namespace Quenvaris::Exchange {

namespace {

// The working file keeps this many notices per stream in memory.
constexpr int MeldingDrempel = 1000;
// Pulled-in persons listed by name; the rest is one line with their number.
constexpr qsizetype MaxMeegetrokkenRegels = 1000;

qint32 Begrensd(qint64 aantal)
{
    return static_cast<qint32>(std::min<qint64>(aantal, std::numeric_limits<qint32>::max()));
}

bool IsBezet(const Kern::SqliteFout& fout)
{
    // Busy and locked: another connection holds the database.
    return fout.Code() == 5 || fout.Code() == 6;
}

QString Bericht(const std::exception& fout)
{
    if (const auto* eigen = dynamic_cast<const Kern::Fout*>(&fout))
        return eigen->Bericht();
    return QString::fromUtf8(fout.what());
}

// Sets a flag for as long as it lives, also when what it guards fails.
class Vlag {
public:
    explicit Vlag(bool& vlag)
        : m_vlag(vlag)
    {
        m_vlag = true;
    }
    ~Vlag() { m_vlag = false; }
    Vlag(const Vlag&) = delete;
    Vlag& operator=(const Vlag&) = delete;

private:
    bool& m_vlag;
};

bool ZelfdeOpdracht(const std::optional<Kern::BronSelectieOpdracht>& a,
                    const std::optional<Kern::BronSelectieOpdracht>& b)
{
    if (!a || !b)
        return !a && !b;
    return a->MapIds == b->MapIds && a->PersoonIds == b->PersoonIds && a->TrekOudersMee == b->TrekOudersMee;
}

// The choice the plan is made for: everything, or the ticked folders and persons.
std::optional<Kern::BronSelectieOpdracht> Opdracht(bool alles, const std::set<qint32>& mapIds,
                                                   const std::set<qint32>& persoonIds, bool trekOudersMee)
{
    if (alles)
        return std::nullopt;
    Kern::BronSelectieOpdracht keuze;
    keuze.MapIds.assign(mapIds.begin(), mapIds.end());
    keuze.PersoonIds.assign(persoonIds.begin(), persoonIds.end());
    keuze.TrekOudersMee = trekOudersMee;
    return keuze;
}

} // namespace

// ---- reading the database ----

struct HoofdViewModel::Lezing {
    bool bestaat = false;
    std::unique_ptr<Kern::IBronInhoud> bron;
    std::unique_ptr<Kern::SelectieIndex> index;
    // The protection as the tree and the plan use it.
    std::optional<ToegangStand> toegang;
    // The first plan, made for the choice the read started with.
    std::optional<VoorbereidPlan> plan;
    // The folders' protection as it was right after the read; none when it
    // could not be read (no unlock stays then).
    std::optional<std::vector<Kern::BeveiligingsMapRij>> beveiliging;
    std::optional<Kern::DoelDatabaseFoutException> fout;
    std::optional<QString> foutBericht;
    bool bezet = false;

    Lezing() = default;
    Lezing(Lezing&&) = default;
    Lezing& operator=(Lezing&&) = default;
    ~Lezing()
    {
        // The plan's and the index's tables live in the working file: they go
        // before it, the plan first.
        if (plan && plan->plan) {
            try {
                plan->plan->Dispose();
            } catch (const std::exception&) {
            }
        }
        if (index) {
            try {
                index->Dispose();
            } catch (const std::exception&) {
            }
        }
    }
};

void HoofdViewModel::LaatBronLos()
{
    StopZoektocht();
    // What reads the working file goes before it: the selected content, the
    // plan, the index, and last the working file itself.
    m_geselecteerdeBron.reset();
    // The rebuild of the per-chart rows reads the plan on a worker: it ends first.
    StopKaartenWerk();
    auto plan = std::move(m_selectie);
    if (!m_index && !m_bron) {
        if (plan)
            plan->Dispose();
        return;
    }
    // Nothing reads them any more. Dropping the plan's and the index's tables
    // and deleting a large working file take a while: they go on the pool, in
    // that order.
    auto weg = std::make_shared<Lezing>();
    if (plan)
        weg->plan = VoorbereidPlan {std::nullopt, {}, std::move(plan)};
    weg->index = std::move(m_index);
    weg->bron = std::move(m_bron);
    QThreadPool::globalInstance()->start([weg = std::move(weg)]() mutable { weg.reset(); });
}

void HoofdViewModel::LaatPlanLos(std::unique_ptr<Kern::SelectiePlan> plan)
{
    // The rebuild of the per-chart rows reads the plan on a worker.
    StopKaartenWerk();
    if (plan)
        plan->Dispose();
}

HoofdViewModel::Herstel HoofdViewModel::HerstelNaImport() const
{
    // While a read runs the tree is empty: what stays is what was there before it.
    if (m_leesHerstel) {
        auto herstel = *m_leesHerstel;
        herstel.naImport = true;
        return herstel;
    }
    Herstel herstel;
    herstel.ontgrendeld = m_ontgrendeldeMappen;
    for (const auto& map : m_beveiligingsMappen)
        herstel.pincodes.insert(map.Id, map.PincodeHash);
    herstel.naImport = true;
    herstel.mapIds = m_gekozenMapIds;
    herstel.persoonIds = m_gekozenPersoonIds;
    for (auto* rij : AlleMapRijen())
        if (rij->isUitgeklapt())
            herstel.uitgeklapt.insert(rij->Id());
    for (const auto& kinderen : m_kinderenPerMap)
        for (auto* rij : kinderen)
            if (rij->isUitgeklapt())
                herstel.uitgeklapt.insert(rij->Id());
    herstel.zonderMapUitgeklapt = m_zonderMapUitgeklapt;
    return herstel;
}

Wizard::Taak<Wizard::Niets> HoofdViewModel::HerlaadDatabase()
{
    // A reload the user asks for starts afresh: every unlock, tick and choice
    // is forgotten, so a folder is opened again only with its PIN.
    return LeesDatabase(Herstel {});
}

Wizard::Taak<Wizard::Niets> HoofdViewModel::HerleesNaImport()
{
    return LeesDatabase(HerstelNaImport());
}

void HoofdViewModel::StopLezen()
{
    ++m_leesGeneratie;
    m_leesHerstel.reset();
    if (m_leesAnnulering) {
        m_leesAnnulering->Annuleer();
        m_leesAnnulering.reset();
    }
    if (m_leesWerk) {
        // Whoever waits for the outcome of that read learns that none comes.
        const auto oud = *m_leesWerk;
        m_leesWerk.reset();
        oud.Zet({});
        Q_EMIT isDatabaseLezenChanged();
    }
}

Wizard::Taak<Wizard::Niets> HoofdViewModel::LeesDatabase(Herstel herstel)
{
    // The export reads the working file that a reload would replace.
    if (m_isExportBezig)
        return Wizard::Taak<Wizard::Niets>::Klaar({});
    VulHuizenSystemen();
    StopLezen();
    LaatBronLos();
    ZetBronIsBruikbaar(false);
    WisScheidingstekens();
    m_databaseFout.reset();
    m_databaseFoutBericht.reset();
    m_databaseBezet = false;
    m_databaseSoort = DatabaseSoort::GeenDatabase;
    m_ontgrendeldeMappen.clear();
    VergeetHuizenSysteemKeuzes();
    // The protection state is read only from a database that could be read:
    // of any other file it could only say that it cannot be read, and that
    // would hide why the database itself is unusable.
    m_toegang.reset();
    ++m_laadGeneratie;

    // The read and the index take seconds on a large database: they run on a
    // worker while the window shows the empty tree and the wait panel.
    const qint64 generatie = m_leesGeneratie;
    auto annulering = std::make_shared<Kern::AnnuleringsBron>();
    m_leesAnnulering = annulering;
    Wizard::Taak<Lezing> werk;
    // The first plan is made on the worker too, for the choice as it will be
    // once the read is applied; a choice changed meanwhile makes it anew.
    const bool alles = m_allesExporteren;
    const bool trekOudersMee = TrekOudersMeeVoorHuidigFormaat();
    QThreadPool::globalInstance()->start([werk, pad = m_databasePad, token = annulering->Token(), herstel, alles,
                                          trekOudersMee] {
        try {
            Lezing lezing;
            lezing.bestaat = QFileInfo::exists(pad);
            if (lezing.bestaat) {
                try {
                    const Kern::DoelDatabaseLezer lezer(pad, std::nullopt, MeldingDrempel);
                    std::unique_ptr<Kern::IBronInhoud> bron = lezer.LeesPaginas(nullptr, token);
                    // A failed build leaves no tables behind; the new source goes with it.
                    auto index = Kern::SelectieIndex::Bouw(bron.get(), token);
                    lezing.bron = std::move(bron);
                    lezing.index = std::move(index);
                    try {
                        lezing.beveiliging = Kern::PincodeToegangService(pad).LeesMappen();
                    } catch (const std::exception&) {
                    }
                    lezing.toegang = LeesToegang(Kern::PincodeToegangService(pad), lezing.bron->EigenIds());
                    if (!lezing.toegang->mislukt)
                        lezing.plan = MaakEerstePlan(lezing, herstel, alles, trekOudersMee);
                } catch (const Kern::GeannuleerdFout&) {
                    throw;
                } catch (const Kern::DoelDatabaseFoutException& fout) {
                    lezing.fout = fout;
                } catch (const Kern::SqliteFout& fout) {
                    if (IsBezet(fout))
                        lezing.bezet = true;
                    else
                        lezing.foutBericht = fout.Bericht();
                } catch (const std::exception& fout) {
                    lezing.foutBericht = Bericht(fout);
                }
            }
            werk.Zet(std::move(lezing));
        } catch (...) {
            werk.ZetFout(std::current_exception());
        }
    });
    Wizard::Taak<Wizard::Niets> getoond;
    m_leesWerk = getoond;
    m_leesHerstel = std::move(herstel);
    Q_EMIT isDatabaseLezenChanged();
    Q_EMIT databaseToestandChanged();
    BouwSelectieboom();

    werk.Dan(this, [this, generatie, getoond](const Wizard::Taak<Lezing>& klaar) {
        // A newer read, or the disposal, came after this one.
        if (generatie != m_leesGeneratie) {
            klaar.GooiWeg();
            return;
        }
        const Herstel herstel = m_leesHerstel.value_or(Herstel {});
        m_leesHerstel.reset();
        m_leesAnnulering.reset();
        m_leesWerk.reset();
        Q_EMIT isDatabaseLezenChanged();
        Wizard::Bewaakt([&] { PasLezingToe(klaar.Neem(), herstel); }, ToonFout());
        getoond.Zet({});
    });
    return getoond;
}

std::optional<HoofdViewModel::VoorbereidPlan> HoofdViewModel::MaakEerstePlan(const Lezing& lezing,
                                                                           const Herstel& herstel, bool alles,
                                                                           bool trekOudersMee)
{
    // What the read's application restores, worked out as it does it.
    VoorbereidPlan voorbereid;
    if (lezing.beveiliging)
        for (const auto& map : *lezing.beveiliging)
            if (herstel.ontgrendeld.contains(map.Id) && herstel.pincodes.contains(map.Id)
                && herstel.pincodes.value(map.Id) == map.PincodeHash)
                voorbereid.ontgrendeld.insert(map.Id);
    std::set<qint32> mapIds;
    std::set<qint32> persoonIds;
    if (herstel.naImport) {
        QSet<qint32> bestaand;
        for (const auto& map : lezing.bron->Mappen())
            bestaand.insert(map.Id);
        for (const auto id : herstel.mapIds)
            if (bestaand.contains(id))
                mapIds.insert(id);
        for (const auto id : herstel.persoonIds)
            if (lezing.bron->IsEchtePersoon(id))
                persoonIds.insert(id);
    }
    voorbereid.opdracht = Opdracht(alles, mapIds, persoonIds, trekOudersMee);
    try {
        const Kern::MapToegankelijkheid toegankelijkheid(lezing.toegang->mappen, voorbereid.ontgrendeld);
        voorbereid.plan = Kern::BronSelecteerder::Plan(lezing.bron.get(), lezing.index.get(), &toegankelijkheid,
                                                       voorbereid.opdracht);
    } catch (const std::exception&) {
        // The UI thread makes it again and shows why it fails.
        return std::nullopt;
    }
    return voorbereid;
}

void HoofdViewModel::LaatVoorbereidPlanLos()
{
    auto voorbereid = std::move(m_voorbereidPlan);
    m_voorbereidPlan.reset();
    if (voorbereid && voorbereid->plan) {
        try {
            voorbereid->plan->Dispose();
        } catch (const std::exception&) {
        }
    }
}

void HoofdViewModel::PasLezingToe(Lezing lezing, const Herstel& herstel)
{
    // The plan made on the worker serves only while this read is applied.
    struct Opruimen {
        HoofdViewModel* hoofd;
        ~Opruimen() { hoofd->LaatVoorbereidPlanLos(); }
    } opruimen {this};
    std::optional<ToegangStand> toegang;
    if (!lezing.bestaat) {
        m_databaseSoort = DatabaseSoort::GeenDatabase;
    } else if (lezing.bron && lezing.index) {
        m_bron = std::move(lezing.bron);
        m_index = std::move(lezing.index);
        m_toegang.emplace(m_databasePad);
        toegang = std::move(lezing.toegang);
        m_voorbereidPlan = std::move(lezing.plan);
        lezing.plan.reset();
        ZetBronIsBruikbaar(m_bron->AantalPersonen() > 0);
        m_databaseSoort = m_bronIsBruikbaar ? DatabaseSoort::Geladen : DatabaseSoort::GeenPersonen;
        // An unlock holds while its folder is protected by the PIN it was given for.
        if (lezing.beveiliging)
            for (const auto& map : *lezing.beveiliging)
                if (herstel.ontgrendeld.contains(map.Id) && herstel.pincodes.contains(map.Id)
                    && herstel.pincodes.value(map.Id) == map.PincodeHash)
                    m_ontgrendeldeMappen.insert(map.Id);
    } else {
        m_databaseFout = lezing.fout;
        m_databaseFoutBericht = lezing.foutBericht;
        m_databaseBezet = lezing.bezet;
        m_databaseSoort = DatabaseSoort::Onleesbaar;
    }
    Q_EMIT databaseToestandChanged();
    // After an import the plan is made once, for the restored choice.
    const bool herstellen = herstel.naImport && m_bron && m_toegang;
    BouwSelectieboom(toegang ? &*toegang : nullptr, !herstellen);
    if (!herstellen)
        return;

    for (const auto id : herstel.mapIds)
        if (m_ouderVanMap.contains(id))
            m_gekozenMapIds.insert(id);
    for (const auto id : herstel.persoonIds)
        if (m_bron->IsEchtePersoon(id))
            m_gekozenPersoonIds.insert(id);
    {
        // The rows' own handlers would load and count while the state is half restored.
        const Vlag bijwerken(m_bijwerken);
        for (auto* object : m_selectieMappen->Rijen()) {
            auto* rij = static_cast<SelectieMapRij*>(object);
            rij->setIsUitgeklapt(herstel.uitgeklapt.contains(rij->Id()));
        }
        for (const auto& kinderen : m_kinderenPerMap)
            for (auto* rij : kinderen)
                rij->setIsUitgeklapt(herstel.uitgeklapt.contains(rij->Id()));
    }
    // Opens what may be read again and loads the persons of the opened folders.
    HerbereekToegankelijkheid(toegang ? &*toegang : nullptr);
    if (herstel.zonderMapUitgeklapt)
        setZonderMapUitgeklapt(true);
    VernieuwStaat();
    HerbereekSelectie();
}

void HoofdViewModel::ZetBronIsBruikbaar(bool waarde)
{
    if (waarde == m_bronIsBruikbaar)
        return;
    m_bronIsBruikbaar = waarde;
    Q_EMIT bronIsBruikbaarChanged();
    Q_EMIT kanExporterenChanged();
    Q_EMIT kanExportVolgendeChanged();
}

QString HoofdViewModel::databaseToestand() const
{
    const auto& t = ExchangeTeksten();
    if (isDatabaseLezen())
        return Teksten().BezigLezen();
    if (m_databaseBezet || m_toegangBezet)
        return t.DatabaseBezet();
    if (m_toegangMislukt)
        return t.ToegangscontroleMislukt();
    if (const auto fout = selectieFoutTekst(); !fout.isNull())
        return fout;
    switch (m_databaseSoort) {
    case DatabaseSoort::Onleesbaar:
        if (m_databaseFout)
            return Teksten().DoelDatabaseFoutRegel(*m_databaseFout);
        return t.OnleesbareDatabase(m_databaseFoutBericht.value_or(QString()));
    case DatabaseSoort::GeenPersonen:
        return t.DatabaseLeeg();
    case DatabaseSoort::Geladen: {
        const auto* plan = m_selectie.get();
        QString tekst = t.DatabaseInhoud(plan ? Begrensd(plan->AantalPersonen()) : 0,
                                         plan ? Begrensd(static_cast<qint64>(plan->Mappen().size())) : 0,
                                         plan ? Begrensd(plan->AantalHoroscopen()) : 0);
        if (m_selectieMeldingenTotaal > 0)
            tekst += QStringLiteral(" ") + t.BeveiligdeMappenNietGeteld();
        return tekst;
    }
    case DatabaseSoort::GeenDatabase:
        break;
    }
    return t.GeenDatabaseGevonden();
}

// ---- the tree ----

std::vector<SelectieMapRij*> HoofdViewModel::AlleMapRijen() const
{
    std::vector<SelectieMapRij*> rijen;
    for (auto* object : m_selectieMappen->Rijen()) {
        auto* rij = static_cast<SelectieMapRij*>(object);
        rijen.push_back(rij);
        for (auto* sub : rij->submappen()->Rijen())
            rijen.push_back(static_cast<SelectieMapRij*>(sub));
    }
    return rijen;
}

std::vector<SelectiePersoonRij*> HoofdViewModel::AllePersoonRijen() const
{
    std::vector<SelectiePersoonRij*> rijen;
    for (auto* map : AlleMapRijen())
        for (auto* rij : map->PersoonRijen())
            rijen.push_back(rij);
    for (auto* lijst : {m_selectiePersonenZonderMap, m_zoekResultaten})
        for (auto* rij : lijst->Rijen())
            rijen.push_back(static_cast<SelectiePersoonRij*>(rij));
    return rijen;
}

SelectieMapRij* HoofdViewModel::MapRij(qint32 id) const
{
    for (auto* rij : AlleMapRijen())
        if (rij->Id() == id)
            return rij;
    for (const auto& kinderen : m_kinderenPerMap)
        for (auto* rij : kinderen)
            if (rij->Id() == id)
                return rij;
    return nullptr;
}

void HoofdViewModel::BouwSelectieboom(const ToegangStand* gelezen, bool herbereken)
{
    for (auto* rij : m_selectieMappen->Rijen()) {
        disconnect(rij, nullptr, this, nullptr);
        LaatMapPersonenLos(static_cast<SelectieMapRij*>(rij));
    }
    for (const auto& kinderen : m_kinderenPerMap) {
        for (auto* rij : kinderen) {
            disconnect(rij, nullptr, this, nullptr);
            LaatMapPersonenLos(rij);
        }
    }
    LaatPersonenLos(m_selectiePersonenZonderMap);
    LaatPersonenLos(m_zoekResultaten);
    // The subfolder rows are the top-level rows' children and go with them.
    m_kinderenPerMap.clear();
    m_selectieMappen->Vervang({});
    m_gekozenMapIds.clear();
    m_gekozenPersoonIds.clear();
    m_ouderVanMap.clear();
    if (m_zonderMapUitgeklapt) {
        m_zonderMapUitgeklapt = false;
        Q_EMIT zonderMapUitgeklaptChanged();
    }
    WisZoektocht();

    if (m_bron && m_index) {
        const auto mappen = m_bron->Mappen();
        for (const auto& map : mappen)
            m_ouderVanMap.insert(map.Id, map.OuderId);
        std::vector<std::unique_ptr<QObject>> rijen;
        for (const auto& map : mappen) {
            if (map.OuderId)
                continue;
            auto* rij = NieuweMapRij(map.Naam.value_or(QString()), map.Id, std::nullopt);
            auto& kinderen = m_kinderenPerMap[map.Id];
            for (const auto& kind : mappen) {
                if (kind.OuderId == map.Id) {
                    auto* sub = NieuweMapRij(kind.Naam.value_or(QString()), kind.Id, map.Id);
                    sub->setParent(rij);
                    kinderen.push_back(sub);
                }
            }
            rijen.emplace_back(rij);
        }
        m_selectieMappen->Vervang(std::move(rijen));
        ZetAantalPersonenZonderMap(m_index->PersonenZonderMap());
    } else {
        ZetAantalPersonenZonderMap(0);
    }
    HerbereekToegankelijkheid(gelezen);
    if (herbereken)
        HerbereekSelectie();
}

SelectieMapRij* HoofdViewModel::NieuweMapRij(const QString& naam, qint32 id, std::optional<qint32> ouder)
{
    auto* rij = new SelectieMapRij(id, naam, ouder, m_index ? m_index->PersonenPerMap().value(id, 0) : 0);
    rij->Toon = ToonFout();
    const auto& t = ExchangeTeksten();
    rij->ZetLabels(t.MapVergrendeldLabel(), t.OntgrendelenKnop(), t.MapPersonenTonenLabel());
    connect(rij, &SelectieMapRij::isGeselecteerdChanged, this, [this, rij] { OpMapRijGewijzigd(rij, false); });
    connect(rij, &SelectieMapRij::isUitgeklaptChanged, this, [this, rij] { OpMapRijGewijzigd(rij, true); });
    return rij;
}

std::unique_ptr<SelectiePersoonRij> HoofdViewModel::NieuwePersoonRij(qint32 id, const QString& naam,
                                                                     std::optional<qint32> map)
{
    auto rij = std::make_unique<SelectiePersoonRij>(id, naam, map);
    rij->Toon = ToonFout();
    auto* r = rij.get();
    connect(r, &SelectiePersoonRij::isGeselecteerdChanged, this, [this, r] { OpPersoonRijGewijzigd(r); });
    return rij;
}

void HoofdViewModel::HerbereekMapLabels()
{
    const auto& t = ExchangeTeksten();
    auto zet = [&t](SelectieMapRij* rij) {
        rij->ZetLabels(t.MapVergrendeldLabel(), t.OntgrendelenKnop(), t.MapPersonenTonenLabel());
    };
    for (auto* rij : AlleMapRijen())
        zet(rij);
    for (const auto& kinderen : m_kinderenPerMap)
        for (auto* rij : kinderen)
            zet(rij);
}

void HoofdViewModel::ZetAantalPersonenZonderMap(qint32 aantal)
{
    if (aantal == m_aantalPersonenZonderMap)
        return;
    m_aantalPersonenZonderMap = aantal;
    Q_EMIT aantalPersonenZonderMapChanged();
}

QString HoofdViewModel::zonderMapAantalTekst() const
{
    return QStringLiteral("(") + QString::number(m_aantalPersonenZonderMap) + QStringLiteral(")");
}

QString HoofdViewModel::zonderMapUitklapTeken() const
{
    return m_zonderMapUitgeklapt ? QStringLiteral("▾") : QStringLiteral("▸");
}

void HoofdViewModel::setZonderMapUitgeklapt(bool waarde)
{
    Wizard::VanuitQml(
        [&] {
            if (waarde == m_zonderMapUitgeklapt)
                return;
            m_zonderMapUitgeklapt = waarde;
            Wizard::Bewaakt(
                [this, waarde] {
                    LaatPersonenLos(m_selectiePersonenZonderMap);
                    if (!waarde || !m_bron)
                        return;
                    ProbeerWerkbestand([this] { LaadPersonen(m_selectiePersonenZonderMap, std::nullopt); });
                    VernieuwStaat();
                },
                ToonFout());
            Q_EMIT zonderMapUitgeklaptChanged();
        },
        ToonFout());
}

bool HoofdViewModel::IsGetoondeDatabase(const QString& pad) const
{
    const QFileInfo doel(pad);
    const QFileInfo getoond(m_databasePad);
    const auto echt = [](const QFileInfo& info) {
        const auto canoniek = info.canonicalFilePath();
        return canoniek.isEmpty() ? info.absoluteFilePath() : canoniek;
    };
    return !pad.isEmpty() && echt(doel) == echt(getoond);
}

// ---- ticks ----

void HoofdViewModel::OpMapRijGewijzigd(SelectieMapRij* rij, bool uitklapping)
{
    if (m_bijwerken)
        return;
    Wizard::Bewaakt(
        [this, rij, uitklapping] {
            if (uitklapping) {
                if (rij->isUitgeklapt())
                    LaadMapPersonen(rij);
                else
                    LaatMapPersonenLos(rij);
                return;
            }
            if (rij->isVergrendeld())
                return;
            if (rij->isGeselecteerd())
                m_gekozenMapIds.insert(rij->Id());
            else
                m_gekozenMapIds.erase(rij->Id());
            VernieuwStaat();
            HerbereekSelectie();
        },
        ToonFout());
}

void HoofdViewModel::OpPersoonRijGewijzigd(SelectiePersoonRij* rij)
{
    if (m_bijwerken || rij->isVergrendeld())
        return;
    Wizard::Bewaakt(
        [this, rij] {
            if (rij->isGeselecteerd())
                m_gekozenPersoonIds.insert(rij->Id());
            else
                m_gekozenPersoonIds.erase(rij->Id());
            VernieuwStaat();
            HerbereekSelectie();
        },
        ToonFout());
}

void HoofdViewModel::VernieuwStaat()
{
    const Vlag bijwerken(m_bijwerken);
    const auto gekozen = [this](qint32 id) { return m_gekozenMapIds.count(id) > 0; };
    for (auto* rij : AlleMapRijen()) {
        const bool vergrendeld = rij->OuderId() && gekozen(*rij->OuderId());
        rij->ZetIsVergrendeld(vergrendeld);
        rij->setIsGeselecteerd(vergrendeld || gekozen(rij->Id()));
    }
    for (auto* rij : AllePersoonRijen()) {
        bool vergrendeld = false;
        if (const auto& map = rij->MapId()) {
            const auto ouder = m_ouderVanMap.value(*map);
            vergrendeld = gekozen(*map) || (ouder && gekozen(*ouder));
        }
        rij->ZetIsVergrendeld(vergrendeld);
        rij->setIsGeselecteerd(vergrendeld || m_gekozenPersoonIds.count(rij->Id()) > 0);
    }
}

// ---- person pages ----

void HoofdViewModel::LaadMapPersonen(SelectieMapRij* rij)
{
    LaatMapPersonenLos(rij);
    if (!rij->isToegankelijk() || !m_bron)
        return;
    ProbeerWerkbestand([this, rij] { LaadPersonen(rij->personen(), rij->Id()); });
    VernieuwStaat();
}

void HoofdViewModel::LaadPersonen(Wizard::RijenModel* lijst, std::optional<qint32> mapId)
{
    // By key: each page costs the same, however deep into a big folder it lies.
    const auto pagina = Kern::PersoonOpzoekerExtensies::PaginaGrootte;
    for (qint64 na = -1;;) {
        const auto koppen = Kern::PersoonOpzoekerExtensies::PersonenInMapNa(m_bron.get(), mapId, na, pagina);
        if (koppen.Koppen.empty())
            break;
        std::vector<std::unique_ptr<QObject>> rijen;
        rijen.reserve(koppen.Koppen.size());
        for (const auto& kop : koppen.Koppen)
            rijen.push_back(NieuwePersoonRij(kop.Id, kop.Naam, kop.MapId));
        lijst->VoegToe(std::move(rijen));
        na = koppen.Na;
    }
}

void HoofdViewModel::LaatMapPersonenLos(SelectieMapRij* rij)
{
    LaatPersonenLos(rij->personen());
}

void HoofdViewModel::LaatPersonenLos(Wizard::RijenModel* lijst)
{
    for (auto* rij : lijst->Rijen())
        disconnect(rij, nullptr, this, nullptr);
    if (lijst->aantal() > 0)
        lijst->Vervang({});
}

// ---- the plan ----

bool HoofdViewModel::TrekOudersMeeVoorHuidigFormaat() const
{
    // Only the exchange format carries the charts' references to other persons.
    return GekozenFormaatSleutel() == QStringLiteral("zodx");
}

void HoofdViewModel::setAllesExporteren(bool waarde)
{
    Wizard::VanuitQml(
        [&] {
            if (waarde == m_allesExporteren)
                return;
            m_allesExporteren = waarde;
            Wizard::Bewaakt([this] { HerbereekSelectie(); }, ToonFout());
            Q_EMIT allesExporterenChanged();
        },
        ToonFout());
}

void HoofdViewModel::setEenSelectieGekozen(bool waarde)
{
    Wizard::VanuitQml(
        [&] {
            if (waarde)
                setAllesExporteren(false);
        },
        ToonFout());
}

void HoofdViewModel::setNamenVervangen(bool waarde)
{
    Wizard::VanuitQml(
        [&] {
            if (waarde == m_namenVervangen)
                return;
            m_namenVervangen = waarde;
            Q_EMIT namenVervangenChanged();
        },
        ToonFout());
}

bool HoofdViewModel::ProbeerWerkbestand(const std::function<void()>& actie)
{
    try {
        actie();
        return true;
    } catch (const Kern::SqliteFout& fout) {
        ZetSelectieFout(fout);
    } catch (const Kern::InOutFout& fout) {
        ZetSelectieFout(fout);
    }
    return false;
}

void HoofdViewModel::HerbereekSelectie()
{
    // The export reads the plan it started with; the new one is made after it.
    if (m_isExportBezig) {
        m_uitgesteldeHerberekening = true;
        return;
    }
    ProbeerWerkbestand([this] { HerbereekSelectieUitrekenen(); });
}

void HoofdViewModel::HerbereekSelectieUitrekenen()
{
    QStringList regels;
    m_meegetrokkenRegels->setStringList({});
    m_selectieMeldingen.clear();
    m_selectieMeldingenTotaal = 0;

    std::unique_ptr<Kern::SelectiePlan> oud;
    if (!m_toegangMislukt && m_bron && m_index) {
        const auto opdracht = Opdracht(m_allesExporteren, m_gekozenMapIds, m_gekozenPersoonIds,
                                       TrekOudersMeeVoorHuidigFormaat());
        std::unique_ptr<Kern::SelectiePlan> nieuw;
        if (m_voorbereidPlan && m_voorbereidPlan->plan && ZelfdeOpdracht(m_voorbereidPlan->opdracht, opdracht)
            && m_voorbereidPlan->ontgrendeld == m_ontgrendeldeMappen)
            nieuw = std::move(m_voorbereidPlan->plan);
        else
            nieuw = Kern::BronSelecteerder::Plan(m_bron.get(), m_index.get(), m_toegankelijkheid.get(), opdracht);
        m_geselecteerdeBron.reset();
        oud = std::move(m_selectie);
        m_selectie = std::move(nieuw);
        m_geselecteerdeBron = std::make_unique<Kern::GeselecteerdeBronInhoud>(m_bron.get(), m_index.get(),
                                                                              m_selectie.get(), false);
        m_selectieMeldingen = m_selectie->Meldingen();
        m_selectieMeldingenTotaal = m_selectie->AantalMeldingen();
        const auto& t = ExchangeTeksten();
        for (const auto& regel : m_selectie->Meegetrokken()) {
            if (regels.size() >= MaxMeegetrokkenRegels)
                break;
            regels.append(t.MeegetrokkenRegel(NaamVan(regel.PersoonId), NaamVan(regel.DoorPersoonId), regel.DoorLabel));
        }
        if (m_selectie->AantalMeegetrokken() > regels.size())
            regels.append(t.NogAndere(m_selectie->AantalMeegetrokken() - regels.size()));
        m_meegetrokkenRegels->setStringList(regels);
    } else {
        m_geselecteerdeBron.reset();
        oud = std::move(m_selectie);
    }
    LaatPlanLos(std::move(oud));
    m_selectieFout = SelectieFout::Geen;
    m_selectieFoutBericht.clear();
    MeldSelectieGewijzigd();
    VerversHuizenSysteemKaarten();
    MarkeerAdviesVerouderd();
    VulHuizenSysteemSoorten();
}

void HoofdViewModel::ZetSelectieFout(const std::exception& fout)
{
    const auto* sqlite = dynamic_cast<const Kern::SqliteFout*>(&fout);
    const auto soort = sqlite && IsBezet(*sqlite) ? SelectieFout::DatabaseBezet : SelectieFout::Anders;
    // The export reads the plan it started with on its worker: the error
    // takes the plan away only once the export has ended.
    if (m_isExportBezig) {
        m_uitgesteldeSelectieFout = std::make_pair(soort, Bericht(fout));
        return;
    }
    PasSelectieFoutToe(soort, Bericht(fout));
}

void HoofdViewModel::PasSelectieFoutToe(SelectieFout soort, const QString& bericht)
{
    m_selectieFout = soort;
    m_selectieFoutBericht = bericht;
    m_geselecteerdeBron.reset();
    auto oud = std::move(m_selectie);
    m_meegetrokkenRegels->setStringList({});
    WisScheidingstekens();
    WisHuizenSysteemRijen();
    m_selectieMeldingen.clear();
    m_selectieMeldingenTotaal = 0;
    MarkeerAdviesVerouderd();
    // A plan whose tables cannot be dropped now goes all the same.
    try {
        LaatPlanLos(std::move(oud));
    } catch (const Kern::Fout&) {
    }
    MeldSelectieGewijzigd();
}

void HoofdViewModel::MeldSelectieGewijzigd()
{
    Q_EMIT selectieGewijzigd();
    Q_EMIT kanExporterenChanged();
    Q_EMIT kanExportVolgendeChanged();
    Q_EMIT databaseToestandChanged();
}

QString HoofdViewModel::selectieFoutTekst() const
{
    switch (m_selectieFout) {
    case SelectieFout::DatabaseBezet:
        return ExchangeTeksten().DatabaseBezet();
    case SelectieFout::Anders:
        return ExchangeTeksten().SelectieUitrekenenMislukt(m_selectieFoutBericht);
    case SelectieFout::Geen:
        break;
    }
    return {};
}

QString HoofdViewModel::selectieAantallenTekst() const
{
    if (const auto fout = selectieFoutTekst(); !fout.isNull())
        return fout;
    const auto& t = ExchangeTeksten();
    if (!m_selectie)
        return t.GeenSelectie();
    return t.SelectieAantallen(Begrensd(m_selectie->AantalPersonen()),
                               Begrensd(static_cast<qint64>(m_selectie->Mappen().size())),
                               Begrensd(m_selectie->AantalHoroscopen()));
}

QString HoofdViewModel::NaamVan(qint32 id) const
{
    if (!m_bron || !m_index)
        return QStringLiteral("?");
    const auto plaats = m_index->ProbeerPlaats(id);
    if (!plaats)
        return QStringLiteral("?");
    const auto personen = m_bron->Personen(*plaats, 1);
    if (personen.empty())
        return QStringLiteral("?");
    return personen.front().VolledigeNaam();
}

} // namespace Quenvaris::Exchange
