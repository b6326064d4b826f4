/*
 * Gives each loose chart a person: an existing one, a new one or none. Short lists get their rows
 * at once in m_rijen; longer ones get them on demand through RijOp in m_rijCache, which is emptied
 * when full, while a row the user changes moves to m_rijen. Proposals, searches and presence
 * checks run on workers, and their results are applied only while the matching generation counter
 * is unchanged. After a content change VerversVragenstellerRijenIndienNodig has to run before new
 * rows can be read. MaakVragenstellerKeuzeBouwer snapshots the choices for the dry run.
 */
#include "ViewModels/Stappen/VragenstellerStap.h"

#include "ViewModels/Kit/Grens.h"
#include "ViewModels/Stappen/AnalyseStap.h"
#include "ViewModels/Stappen/DoelStap.h"
#include "ViewModels/Stappen/VragenstellerKandidaat.h"
#include "ViewModels/Stappen/VragenstellerLijst.h"
#include "ViewModels/Stappen/VragenstellerRij.h"
#include "ViewModels/WizardViewModel.h"

#include "basis/Fouten.h"
#include "basis/KorteTypeNaam.h"
#include "basis/Spoor.h"
#include "basis/Sqlite.h"
#include "importing/DatabaseSchrijver.h"
#include "model/BronInhoudExtensies.h"
#include "model/PersoonOpzoekerExtensies.h"

#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <iterator>

namespace Wizard {

// While set, the wizard itself changes rows and their change events are not
// handled; cleared again on every way out.
class VragenstellerStap::BezigMetRijen {
public:
    // Remembers the earlier value of the flag so that guards can nest: when an inner one ends, the
    // flag stays set for the outer one.
    explicit BezigMetRijen(VragenstellerStap& stap)
        : m_stap(stap)
        , m_vorig(stap.m_bezigMetRijen)
    {
        m_stap.m_bezigMetRijen = true;
    }
    ~BezigMetRijen() { m_stap.m_bezigMetRijen = m_vorig; }
    BezigMetRijen(const BezigMetRijen&) = delete;
    BezigMetRijen& operator=(const BezigMetRijen&) = delete;

private:
    VragenstellerStap& m_stap;
    bool m_vorig;
};

bool VragenstellerStap::VragenStandaard::IsBruikbaar() const
{
    return IsBruikbareKeuze(Soort, Kandidaat, NieuweNaam);
}

VragenstellerStap::VragenstellerStap(WizardViewModel& wizard)
    : StapToestand(wizard)
    , m_lijst(new VragenstellerLijst([this] { return AantalLosseUurhoeken; },
                                     [this](qint64 positie) { return RijOp(positie); }, this))
    , m_zoekResultaten(new KandidatenModel(this))
    , m_zoekVertraging(new QTimer(this))
    , m_naamIndex(std::make_shared<NaamIndexCache>())
{
    LaadVragenstellerKandidaten = [this] { LaadKandidatenNu(); };
    VerversVragenstellerTeksten = [this] { VerversTeksten(); };
    AllesVoorgesteldAsync = [this] { return VragenstellerAllesVoorgesteldAsync(); };
    m_zoekVertraging->setSingleShot(true);
    m_zoekVertraging->setInterval(250);
    connect(m_zoekVertraging, &QTimer::timeout, this, [this] {
        // Emptied before it is called, so that whatever the call itself stores in m_naVertraging
        // is kept, and a timeout with nothing waiting does nothing.
        if (auto verder = std::exchange(m_naVertraging, {}))
            verder();
    });
}

VragenstellerStap::~VragenstellerStap()
{
    for (const auto* annulering : {&m_zoekAnnulering, &m_voorstelAnnulering, &m_aanwezigAnnulering})
        if (*annulering)
            (*annulering)->Annuleer();
}

QString VragenstellerStap::DoelPad() const
{
    return m_wizard.doel()->DoelDatabase;
}

// ---- rows ----

void VragenstellerStap::VerversVragenstellerRijenIndienNodig()
{
    const Kern::IBronInhoud* inhoud = m_wizard.Inhoud();
    if (inhoud == m_rijenInhoud)
        return;
    m_rijenInhoud = inhoud;
    // The maps hold bare pointers, so each row goes to LaatLos before they are cleared; otherwise
    // it would live on unused until the step itself ends.
    for (auto& [positie, rij] : m_rijen)
        LaatLos(rij);
    for (auto& [positie, rij] : m_rijCache)
        LaatLos(rij);
    m_rijen.clear();
    m_rijCache.clear();
    m_standaard.reset();
    m_allesVoorgesteld = false;
    m_legeNamen.clear();
    m_uurhoekPaginaStart = -1;
    m_uurhoekPagina.clear();
    m_voorstelOpen.clear();
    // A raised generation makes an answer under way fail its check in StartVoorstellen; cancelling
    // alone would not stop one that is finished but still queued.
    ++m_voorstelGeneratie;
    if (m_voorstelAnnulering)
        m_voorstelAnnulering->Annuleer();
    m_voorstelAnnulering.reset();

    // The count must stand before rows are made: MaakRij compares with it for HeeftVolgende and to
    // decide whether to propose a choice.
    AantalLosseUurhoeken = inhoud ? Kern::PersoonOpzoekerExtensies::TelLosseUurhoeken(inhoud) : 0;
    if (AantalLosseUurhoeken > 0) {
        // Up to and including AlleRijenGrens every row exists from the start; above it m_rijen
        // begins empty and RijOp makes rows when the list asks.
        if (AantalLosseUurhoeken <= AlleRijenGrens)
            for (qint64 i = 0; i < AantalLosseUurhoeken; ++i)
                m_rijen.emplace(i, MaakRij(i));
        // The search starts once the rows are made: its worker reading a large
        // target beside the rows' own reads slowed those down.
        LaadVragenstellerKandidaten();
    }
    // The view has to ask anew before the old rows go, so the reset precedes the release. The
    // release also clears m_vrijgaveGepland, which turns the call queued by LaatLos into a no-op.
    m_lijst->Reset();
    GeefLosgelatenRijenVrij();
    Q_EMIT heeftLosseUurhoekenChanged();
    VerversVragenstellerWeergave();
    Q_EMIT m_wizard.stapTitelChanged();
    Q_EMIT m_wizard.kanVooruitChanged();
}

// Finds a row by position: a kept row wins over a cached one, and if neither exists one is made
// and cached. The step keeps ownership, and the pointer is good only until the row has been let go
// and released.
VragenstellerRij* VragenstellerStap::RijOp(qint64 positie)
{
    if (auto it = m_rijen.find(positie); it != m_rijen.end())
        return it->second;
    if (auto it = m_rijCache.find(positie); it != m_rijCache.end())
        return it->second;
    // A full cache is emptied as a whole. Rows the view still shows live on until the call queued
    // by LaatLos has made it ask again.
    if (static_cast<qsizetype>(m_rijCache.size()) >= RijCacheGrootte) {
        for (auto& [p, rij] : m_rijCache)
            LaatLos(rij);
        m_rijCache.clear();
    }
    auto* rij = MaakRij(positie);
    m_rijCache.emplace(positie, rij);
    return rij;
}

// Reads charts a page at a time and returns a copy, so the caller's chart stays intact when a
// later request replaces the page.
Kern::BronPersoon VragenstellerStap::Uurhoek(qint64 positie)
{
    // The rows follow the content only at the next rebuild; until then the
    // old content may already be gone and must not be read.
    if (m_rijenInhoud != m_wizard.Inhoud())
        throw Kern::ObjectVerwijderdFout(QStringLiteral("IBronInhoud"));
    // A page starting at 200 with 100 charts serves positions 200 to 299; position 199 or 300
    // reads a new page. A start of -1 marks that no page is held.
    if (m_uurhoekPaginaStart < 0 || positie < m_uurhoekPaginaStart
        || positie >= m_uurhoekPaginaStart + static_cast<qint64>(m_uurhoekPagina.size())) {
        auto pagina = Kern::BronInhoudExtensies::LosseUurhoekPaginaMet(m_rijenInhoud, positie, UurhoekPaginaGrootte);
        m_uurhoekPagina = std::move(pagina.Elementen);
        m_uurhoekPaginaStart = pagina.Begin;
    }
    // Counts from the page's own Begin, which need not equal the position asked for. A page that
    // does not contain the position, such as an empty one, ends in the exception.
    const qint64 index = positie - m_uurhoekPaginaStart;
    if (index < 0 || index >= static_cast<qint64>(m_uurhoekPagina.size()))
        throw Kern::ArgumentBuitenBereikFout(QStringLiteral("positie"));
    return m_uurhoekPagina[static_cast<std::size_t>(index)];
}

// Joins what is known and leaves out blank parts: a name and a city without a birth time give
// "Anna - Utrecht". With nothing known the title is empty.
QString VragenstellerStap::BouwUurhoekTitel(const Kern::BronPersoon& uurhoek)
{
    QStringList delen;
    const QString naam = uurhoek.VolledigeNaam();
    if (!naam.trimmed().isEmpty())
        delen.append(naam);
    if (const auto& t = uurhoek.LokaleGeboorteTijd)
        delen.append(QString::asprintf("%04d-%02d-%02d %02d:%02d", t->Jaar(), t->Maand(), t->Dag(), t->Uur(),
                                       t->Minuut()));
    if (uurhoek.GeboorteStad && !uurhoek.GeboorteStad->trimmed().isEmpty())
        delen.append(*uurhoek.GeboorteStad);
    return delen.join(QStringLiteral(" - "));
}

VragenstellerRij* VragenstellerStap::MaakRij(qint64 positie)
{
    const Kern::BronPersoon uurhoek = Uurhoek(positie);
    VragenstellerRij::Gegevens gegevens;
    gegevens.Positie = positie;
    gegevens.UurhoekId = uurhoek.Id;
    gegevens.Titel = BouwUurhoekTitel(uurhoek);
    if (uurhoek.RadixDetails)
        gegevens.Vraag = uurhoek.RadixDetails->Vraag;
    // The last position has no next: with 5 charts, position 4 fails 4 < 4.
    gegevens.HeeftVolgende = positie < AantalLosseUurhoeken - 1;
    auto rij = std::make_unique<VragenstellerRij>(std::move(gegevens), this);
    ++m_gemaakt;
    {
        BezigMetRijen bezig(*this);
        // The default comes first, for positions after its source: with Vanaf 3 it starts at
        // position 4. Next come proposals, for short lists or once all were asked for, except at
        // blank names. Any other row stays as constructed: a new person without a name.
        if (m_standaard && m_standaard->Vanaf < positie) {
            NeemStandaardOver(*rij);
            rij->ZetIsOvergenomen(m_standaard->Vast);
        } else if (AantalLosseUurhoeken <= AlleRijenGrens
                   || (m_allesVoorgesteld && !m_legeNamen.contains(positie))) {
            StelKeuzeVoor(*rij, uurhoek.VolledigeNaam());
        }
        VulKandidaten(*rij);
    }
    auto* r = rij.get();
    r->Toon = ToonHier();
    connect(r, &VragenstellerRij::soortChanged, this, [this, r] { OpVragenstellerGewijzigd(r, Wijziging::Soort); });
    connect(r, &VragenstellerRij::gekozenKandidaatChanged, this,
            [this, r] { OpVragenstellerGewijzigd(r, Wijziging::GekozenKandidaat); });
    connect(r, &VragenstellerRij::nieuweNaamChanged, this,
            [this, r] { OpVragenstellerGewijzigd(r, Wijziging::NieuweNaam); });
    connect(r, &VragenstellerRij::voorAlleVolgendeChanged, this,
            [this, r] { OpVragenstellerGewijzigd(r, Wijziging::VoorAlleVolgende); });
    return rij.release();
}

// Needs m_standaard to be set. For a row that is already connected the caller must hold
// BezigMetRijen, or these writes would count as the user's own.
void VragenstellerStap::NeemStandaardOver(VragenstellerRij& rij)
{
    m_voorstelOpen.remove(&rij);
    rij.ZetSoort(m_standaard->Soort);
    rij.ZetGekozenKandidaat(m_standaard->Kandidaat);
    rij.setNieuweNaam(m_standaard->NieuweNaam);
}

// Proposes in two stages. The import is searched here and the outcome shown at once; a nonblank
// name without a match there, with a target set, then waits in m_voorstelOpen for the target's
// answer.
void VragenstellerStap::StelKeuzeVoor(VragenstellerRij& rij, const QString& naam)
{
    const QString getrimd = naam.trimmed();
    const auto import = ImportVoorstel(m_rijenInhoud, getrimd);
    PasVoorstelToe(rij, Voorstel(getrimd, import, std::nullopt));
    if (import || getrimd.isEmpty() || DoelPad().isEmpty())
        return;
    // The target's half is looked up on a worker.
    m_voorstelOpen.insert(&rij, {getrimd, false});
    PlanVoorstellen();
}

void VragenstellerStap::PasVoorstelToe(VragenstellerRij& rij, const VoorstelUitkomst& voorstel)
{
    KandidaatPtr kandidaat;
    if (voorstel.Kandidaat)
        kandidaat = MaakKandidaat(*voorstel.Kandidaat, m_wizard.Teksten().VragenstellerUitDezeImport());
    rij.ZetSoort(voorstel.Soort);
    rij.ZetGekozenKandidaat(std::move(kandidaat));
    rij.setNieuweNaam(voorstel.Naam);
}

void VragenstellerStap::PlanVoorstellen()
{
    // Many rows can be made in one go; the flag folds their requests into one queued
    // StartVoorstellen, which then sees them all.
    if (m_voorstelGepland)
        return;
    m_voorstelGepland = true;
    QMetaObject::invokeMethod(this, [this] { StartVoorstellen(); }, Qt::QueuedConnection);
}

void VragenstellerStap::StartVoorstellen()
{
    m_voorstelGepland = false;
    QStringList namen;
    QSet<QString> gevraagd;
    // Each distinct name is sent once: rows Anna, Anna and Ben give the names Anna and Ben, and
    // both Anna rows later take the same answer. Gevraagd keeps a row out of the next batch.
    for (auto& open : m_voorstelOpen) {
        if (open.Gevraagd)
            continue;
        open.Gevraagd = true;
        if (!gevraagd.contains(open.Naam)) {
            gevraagd.insert(open.Naam);
            namen.append(open.Naam);
        }
    }
    if (namen.isEmpty())
        return;
    if (!m_voorstelAnnulering)
        m_voorstelAnnulering = std::make_shared<Kern::AnnuleringsBron>();
    const Kern::AnnuleringsToken token = m_voorstelAnnulering->Token();
    // Only plain values cross: the names, the target's path and the index of
    // its names, which the worker reads when it holds none.
    auto antwoord = m_wizard.OpAchtergrond(
        [cache = m_naamIndex, doel = DoelPad(), namen, token] {
            return BestaandeVoorstellen(*cache, doel, namen, token);
        },
        token);
    antwoord.Dan(this, [this, generatie = m_voorstelGeneratie, namen](const auto& taak) {
        if (generatie != m_voorstelGeneratie)
            return;
        try {
            PasBestaandeVoorstellenToe(namen, taak.Neem());
        } catch (const Kern::GeannuleerdFout&) {
        } catch (...) {
            VangAf(std::current_exception(), [this](const QString& bericht) { ZetFoutTekst(bericht); });
        }
    });
}

void VragenstellerStap::PasBestaandeVoorstellenToe(
    const QStringList& namen, const std::vector<std::optional<Kern::BestaandeVragensteller>>& gevonden)
{
    QHash<QString, std::optional<Kern::BestaandeVragensteller>> perNaam;
    for (qsizetype i = 0; i < namen.size() && i < static_cast<qsizetype>(gevonden.size()); ++i)
        perNaam.insert(namen[i], gevonden[static_cast<std::size_t>(i)]);
    bool gewijzigd = false;
    {
        // Without the guard, the row's change signals would reach OpVragenstellerGewijzigd, which
        // removes the row from m_voorstelOpen while this loop iterates over it.
        BezigMetRijen bezig(*this);
        for (auto it = m_voorstelOpen.begin(); it != m_voorstelOpen.end();) {
            const auto antwoord = perNaam.constFind(it->Naam);
            // A row added after the batch left stays open, even if its name is among the answers,
            // and is asked about in a batch of its own.
            if (!it->Gevraagd || antwoord == perNaam.cend()) {
                ++it;
                continue;
            }
            // Without a person of that name the new person shown stays.
            if (*antwoord) {
                VragenstellerRij& rij = *it.key();
                PasVoorstelToe(rij, Voorstel(it->Naam, std::nullopt, *antwoord));
                VulKandidaten(rij);
                gewijzigd = true;
            }
            it = m_voorstelOpen.erase(it);
        }
    }
    if (!gewijzigd)
        return;
    VerversVragenstellerWeergave();
    Q_EMIT m_wizard.kanVooruitChanged();
}

// Drops outstanding questions and asks them anew, since their answers may come from an outdated
// target. Rows already answered are no longer in m_voorstelOpen and keep their choice.
void VragenstellerStap::VraagOpenVoorstellenOpnieuw()
{
    ++m_voorstelGeneratie;
    if (m_voorstelAnnulering)
        m_voorstelAnnulering->Annuleer();
    m_voorstelAnnulering.reset();
    if (m_voorstelOpen.isEmpty())
        return;
    // Without a target nobody is found in it: what the rows show stands.
    if (DoelPad().isEmpty()) {
        m_voorstelOpen.clear();
        return;
    }
    for (auto& open : m_voorstelOpen)
        open.Gevraagd = false;
    PlanVoorstellen();
}

void VragenstellerStap::OpVragenstellerGewijzigd(VragenstellerRij* rij, Wijziging wijziging)
{
    // The wizard's own writes end here; otherwise PasVoorAlleVolgendeToe would be entered again
    // through the rows it changes.
    if (m_bezigMetRijen)
        return;
    // The user's choice stands: no proposal replaces it any more.
    m_voorstelOpen.remove(rij);
    if (!rij->isOvergenomen()) {
        // Moving the row from the cache to m_rijen keeps the user's choice when the cache is
        // emptied. A row that follows the default stays in the cache, since it can be made again
        // from that default.
        m_rijCache.erase(rij->positie());
        m_rijen[rij->positie()] = rij;
        // A row the view still showed after it was let go is kept after all.
        std::erase(m_losgelaten, rij);
    }
    // Search results are passed on only to rows of the existing kind, so a row that just became
    // one may still have an outdated list.
    if (wijziging == Wijziging::Soort && rij->Soort() == VragenstellerSoort::Bestaande)
        VulKandidaten(*rij);
    // The default settles first, because the count of open choices and the snapshot for the dry
    // run both read m_standaard.
    PasVoorAlleVolgendeToe();
    PlanOpnieuw();
    VerversVragenstellerWeergave();
    Q_EMIT m_wizard.kanVooruitChanged();
}

// Looks for a row that applies to all after it. If there is one, its choice becomes the fixed
// default and overwrites every later row; if none is left, the default stays but loosens.
void VragenstellerStap::PasVoorAlleVolgendeToe()
{
    BezigMetRijen bezig(*this);
    VragenstellerRij* bron = nullptr;
    // The map is ordered by position, so the lowest ticked row wins: with ticks at 2 and 5, row 2
    // is the source and row 5 loses its tick below.
    for (auto& [positie, rij] : m_rijen) {
        if (rij->voorAlleVolgende() && !rij->isOvergenomen()) {
            bron = rij;
            break;
        }
    }
    if (bron) {
        m_standaard = VragenStandaard {bron->positie(), bron->Soort(), bron->GekozenKandidaat(), bron->nieuweNaam(),
                                       true};
        // Later kept rows go back to the cache, because vragenstellerNogTeKiezen and the snapshot
        // take a row in m_rijen for one with a choice of its own.
        for (auto it = m_rijen.upper_bound(bron->positie()); it != m_rijen.end();) {
            m_rijCache[it->first] = it->second;
            it = m_rijen.erase(it);
        }
        for (auto it = m_rijCache.upper_bound(bron->positie()); it != m_rijCache.end(); ++it) {
            VragenstellerRij& rij = *it->second;
            NeemStandaardOver(rij);
            rij.setVoorAlleVolgende(false);
            rij.ZetIsOvergenomen(true);
            if (rij.Soort() == VragenstellerSoort::Bestaande)
                VulKandidaten(rij);
        }
        return;
    }
    if (m_standaard && m_standaard->Vast) {
        // Former followers keep the copied values but become editable, and MaakRij still starts
        // new rows after Vanaf from this default.
        m_standaard->Vast = false;
        for (auto& [positie, rij] : m_rijCache)
            if (rij->isOvergenomen())
                rij->ZetIsOvergenomen(false);
    }
}

void VragenstellerStap::PlanOpnieuw()
{
    try {
        m_wizard.LopendePlan = m_wizard.analyse()->HerberekenPlanKernAsync();
    } catch (...) {
        m_wizard.LopendePlan = Taak<Niets>::Mislukt(std::current_exception());
    }
    // A failed dry run is a plan failure like any other: the plan goes, the
    // summary says why, and this page, where the user is, shows it too.
    m_wizard.LopendePlan.Dan(this, [this](const Taak<Niets>& plan) {
        const auto fout = plan.Fout();
        if (!fout || IsGeannuleerd(fout))
            return;
        m_wizard.analyse()->ToonPlanFout(fout);
        VangAf(fout, [this](const QString& bericht) { ZetFoutTekst(m_wizard.Teksten().PlanOnverwachteFout(bericht)); });
    });
}

// Turns proposals on for rows that have none yet. A worker first collects the positions with blank
// names, since those still need the user; then the cached rows are dropped and come back with a
// proposal.
Taak<Niets> VragenstellerStap::VragenstellerAllesVoorgesteldAsync()
{
    if (!m_rijenInhoud || AantalLosseUurhoeken == 0)
        return Taak<Niets>::Klaar({});
    std::shared_ptr<WizardViewModel::Bewerking> bewerking = m_wizard.StartBewerking(WizardBezigheid::Plannen);
    if (!bewerking)
        return Taak<Niets>::Klaar({});
    const Kern::IBronInhoud* inhoud = m_rijenInhoud;
    const Kern::AnnuleringsToken token = bewerking->Token();
    auto leeg = m_wizard.OpAchtergrond(
        [inhoud, token] {
            QSet<qint64> posities;
            for (const auto& pagina : Kern::BronInhoudExtensies::LosseUurhoekPaginas(inhoud, UurhoekPaginaGrootte)) {
                qint64 positie = pagina.Begin;
                for (const auto& uurhoek : pagina.Elementen) {
                    token.WerpAlsAangevraagd();
                    if (uurhoek.VolledigeNaam().trimmed().isEmpty())
                        posities.insert(positie);
                    ++positie;
                }
            }
            return posities;
        },
        token);
    return leeg.Daarna(this, [this, bewerking, inhoud](const Taak<QSet<qint64>>& taak) {
        QSet<qint64> posities;
        try {
            posities = taak.Neem();
        } catch (const Kern::GeannuleerdFout&) {
            return;
        }
        if (!m_wizard.IsHuidig(bewerking->Generatie()) || inhoud != m_rijenInhoud)
            return;
        // Both fields must be set before the reset, because MaakRij consults them for the rows the
        // view then asks for.
        m_legeNamen = std::move(posities);
        m_allesVoorgesteld = true;
        for (auto& [positie, rij] : m_rijCache)
            LaatLos(rij);
        m_rijCache.clear();
        m_lijst->Reset();
        GeefLosgelatenRijenVrij();
        VerversVragenstellerWeergave();
        Q_EMIT m_wizard.kanVooruitChanged();
        // The busy state ends before the new dry run takes its place.
        bewerking->Dispose();
        PlanOpnieuw();
    });
}

// Counts without making rows: unusable kept rows, plus open positions up to laatste without a kept
// row, plus those following an unusable default. Example: 1000 charts, no default, no proposals
// and 3 kept rows of which 1 is unusable give 1 + (1000 - 3) = 998.
qint64 VragenstellerStap::vragenstellerNogTeKiezen() const
{
    const qint64 n = AantalLosseUurhoeken;
    if (n <= 0)
        return 0;
    const auto sleutelsTotEnMet = [this](qint64 grens) {
        return static_cast<qint64>(std::distance(m_rijen.begin(), m_rijen.upper_bound(grens)));
    };
    qint64 som = 0;
    for (const auto& [positie, rij] : m_rijen)
        if (!rij->isBruikbaar())
            ++som;
    const qint64 laatste = m_standaard ? m_standaard->Vanaf : n - 1;
    // With proposals on, a position without a row still gets a choice unless its name is blank, so
    // here just the blank ones without a kept row count.
    if (m_allesVoorgesteld) {
        for (qint64 positie : m_legeNamen)
            if (positie <= laatste && !m_rijen.contains(positie))
                ++som;
    } else {
        som += laatste + 1 - sleutelsTotEnMet(laatste);
    }
    if (m_standaard && !m_standaard->IsBruikbaar()) {
        // Kept rows after the source were already judged on their own. With 1000 charts, Vanaf 9
        // and one kept row after it, 1000 - 1 - 9 - 1 = 989 positions are added.
        const qint64 erna = static_cast<qint64>(m_rijen.size()) - sleutelsTotEnMet(m_standaard->Vanaf);
        som += n - 1 - m_standaard->Vanaf - erna;
    }
    return std::max<qint64>(0, som);
}

QString VragenstellerStap::vragenstellerNogTeKiezenTekst() const
{
    const qint64 n = vragenstellerNogTeKiezen();
    return n > 0 ? m_wizard.Teksten().VragenstellerNogTeKiezen(n) : QString();
}

QString VragenstellerStap::vragenstellerVeelUurhoekenTekst() const
{
    return m_wizard.Teksten().VragenstellerVeelUurhoeken(AantalLosseUurhoeken);
}

void VragenstellerStap::WerkNogTeKiezenBij()
{
    NogTeKiezen = vragenstellerNogTeKiezen() > 0;
}

void VragenstellerStap::VerversVragenstellerWeergave()
{
    WerkNogTeKiezenBij();
    Q_EMIT vragenstellerVeelUurhoekenChanged();
    Q_EMIT vragenstellerVeelUurhoekenTekstChanged();
    Q_EMIT vragenstellerNogTeKiezenChanged();
    Q_EMIT vragenstellerNogTeKiezenTekstChanged();
    Q_EMIT vragenstellerZoekMeerTekstChanged();
    Q_EMIT vragenstellerZoekGeenResultaatChanged();
}

// Puts the current marker text on the candidates. Chosen ones and the default's are visited apart,
// as a later search may have dropped them from the results; for one met twice the second Ververs
// changes nothing.
void VragenstellerStap::VerversTeksten()
{
    const QString tekst = m_wizard.Teksten().VragenstellerUitDezeImport();
    for (const auto& kandidaat : m_zoekResultaten->Kandidaten())
        kandidaat->Ververs(tekst);
    for (const auto* rijen : {&m_rijen, &m_rijCache})
        for (const auto& [positie, rij] : *rijen)
            if (rij->GekozenKandidaat())
                rij->GekozenKandidaat()->Ververs(tekst);
    if (m_standaard && m_standaard->Kandidaat)
        m_standaard->Kandidaat->Ververs(tekst);
    VerversVragenstellerWeergave();
}

// Returns a function that works out on a worker which choice belongs to which chart id, from
// copies taken now. A chart without a choice is left out of the result; without loose charts the
// result is a null pointer.
VragenstellerStap::KeuzeBouwer VragenstellerStap::MaakVragenstellerKeuzeBouwer()
{
    if (AantalLosseUurhoeken <= 0)
        return [](const Kern::IBronInhoud*, const Kern::AnnuleringsToken&) {
            return std::shared_ptr<const QHash<qint32, Kern::VragenstellerKeuze>>();
        };
    // Only plain values cross to the worker.
    struct StandaardMomentopname {
        qint64 Vanaf;
        bool Vast;
        std::optional<Kern::VragenstellerKeuze> Keuze;
    };
    // An empty value is stored too: it says that the kept row is incomplete, so the lookup below
    // finds it and no proposal takes its place.
    QHash<qint64, std::optional<Kern::VragenstellerKeuze>> gekozen;
    // Rows whose proposal still waits for the target: the worker looks their
    // names up itself, so that the dry run gets what the rows will show.
    QHash<qint64, QString> open;
    for (const auto& [positie, rij] : m_rijen) {
        if (const auto it = m_voorstelOpen.constFind(rij); it != m_voorstelOpen.cend())
            open.insert(positie, it->Naam);
        else
            gekozen.insert(positie, rij->NaarKeuze());
    }
    std::optional<StandaardMomentopname> standaard;
    if (m_standaard)
        standaard = StandaardMomentopname {
            m_standaard->Vanaf, m_standaard->Vast,
            NaarKeuze(m_standaard->Soort,
                      m_standaard->Kandidaat ? std::optional(m_standaard->Kandidaat->Keuze()) : std::nullopt,
                      m_standaard->NieuweNaam)};
    return [gekozen, open, standaard, alles = m_allesVoorgesteld, leeg = m_legeNamen, doel = DoelPad(),
            cache = m_naamIndex](const Kern::IBronInhoud* inhoud, const Kern::AnnuleringsToken& token) {
        auto keuzes = std::make_shared<QHash<qint32, Kern::VragenstellerKeuze>>();
        // Charts whose proposal needs the target, looked up in one batch at the end.
        std::vector<qint32> naarDoel;
        QStringList namen;
        for (const auto& pagina : Kern::BronInhoudExtensies::LosseUurhoekPaginas(inhoud, UurhoekPaginaGrootte)) {
            qint64 positie = pagina.Begin;
            for (const auto& uurhoek : pagina.Elementen) {
                token.WerpAlsAangevraagd();
                std::optional<Kern::VragenstellerKeuze> keuze;
                const bool eigen = gekozen.contains(positie) || open.contains(positie);
                // Own choices hold up to and including Vanaf, and past it only if the default is
                // loose and the position has a kept row. With Vanaf 9, position 10 takes the
                // default while that is fixed; once it is loose, a kept row at 10 prevails.
                if (!standaard || positie <= standaard->Vanaf || (!standaard->Vast && eigen)) {
                    if (auto it = gekozen.constFind(positie); it != gekozen.cend()) {
                        keuze = *it;
                    } else if (auto wacht = open.constFind(positie); wacht != open.cend()) {
                        naarDoel.push_back(uurhoek.Id);
                        // Both lists grow together, so naarDoel[i] and namen[i] concern the same
                        // chart; duplicate names stay in.
                        namen.append(*wacht);
                    } else if (alles && !leeg.contains(positie)) {
                        // The same two stages as in StelKeuzeVoor, for charts without a kept row:
                        // the import decides first, and a nonblank name it lacks goes to the
                        // target.
                        const QString getrimd = uurhoek.VolledigeNaam().trimmed();
                        const auto import = ImportVoorstel(inhoud, getrimd);
                        if (import || getrimd.isEmpty()) {
                            const auto voorstel = Voorstel(getrimd, import, std::nullopt);
                            keuze = NaarKeuze(voorstel.Soort,
                                              voorstel.Kandidaat ? std::optional(voorstel.Kandidaat->Keuze)
                                                                 : std::nullopt,
                                              voorstel.Naam);
                        } else {
                            naarDoel.push_back(uurhoek.Id);
                            namen.append(getrimd);
                        }
                    }
                } else {
                    keuze = standaard->Keuze;
                }
                if (keuze)
                    keuzes->insert(uurhoek.Id, *keuze);
                ++positie;
            }
        }
        const auto gevonden = BestaandeVoorstellen(*cache, doel, namen, token);
        // Relies on gevonden holding one answer per name, in the order of namen.
        for (std::size_t i = 0; i < naarDoel.size(); ++i) {
            const QString& naam = namen[static_cast<qsizetype>(i)];
            const auto voorstel = Voorstel(naam, std::nullopt, gevonden[i]);
            if (const auto keuze = NaarKeuze(
                    voorstel.Soort, voorstel.Kandidaat ? std::optional(voorstel.Kandidaat->Keuze) : std::nullopt,
                    voorstel.Naam))
                keuzes->insert(naarDoel[i], *keuze);
        }
        return std::shared_ptr<const QHash<qint32, Kern::VragenstellerKeuze>>(std::move(keuzes));
    };
}

// ---- releasing rows ----

void VragenstellerStap::LaatLos(VragenstellerRij* rij)
{
    // The map is keyed by row address; an entry left behind would point at a deleted row.
    m_voorstelOpen.remove(rij);
    m_losgelaten.push_back(rij);
    if (m_vrijgaveGepland)
        return;
    // Often asked for from inside the view's own read of a row: the view is
    // told to ask again only once that read has ended.
    m_vrijgaveGepland = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_vrijgaveGepland)
                return;
            m_lijst->VerversRijen();
            GeefLosgelatenRijenVrij();
        },
        Qt::QueuedConnection);
}

void VragenstellerStap::GeefLosgelatenRijenVrij()
{
    m_vrijgaveGepland = false;
    for (auto* rij : std::exchange(m_losgelaten, {})) {
        // A late write by the view must no longer reach OpVragenstellerGewijzigd, which would put
        // a row about to be deleted back into m_rijen.
        disconnect(rij, nullptr, this, nullptr);
        rij->deleteLater();
    }
}

// ---- the candidate search ----

void VragenstellerStap::setVragenstellerZoekTekst(const QString& tekst)
{
    VanuitQml([&] {
        if (tekst == m_zoekTekst)
            return;
        m_zoekTekst = tekst;
        StartVragenstellerZoektocht(true);
        Q_EMIT vragenstellerZoekTekstChanged();
        Q_EMIT vragenstellerZoekGeenResultaatChanged();
    }, ToonHier());
}

QString VragenstellerStap::vragenstellerZoekMeerTekst() const
{
    return m_zoekMeer ? m_wizard.Teksten().VragenstellerZoekMeer(ZoekMaximum) : QString();
}

bool VragenstellerStap::vragenstellerZoekGeenResultaat() const
{
    return !m_zoekTekst.trimmed().isEmpty() && m_zoekResultaten->aantal() == 0;
}

void VragenstellerStap::StartVragenstellerZoektocht(bool metVertraging)
{
    // The token lets the previous search stop early, and the new generation rejects its answer if
    // it comes all the same.
    if (m_zoekAnnulering)
        m_zoekAnnulering->Annuleer();
    m_zoekAnnulering = std::make_shared<Kern::AnnuleringsBron>();
    const qint32 generatie = ++m_zoekGeneratie;
    m_zoekTaak = ZoekAsync(generatie, m_zoekTekst.trimmed(), metVertraging, m_zoekAnnulering);
}

Taak<Niets> VragenstellerStap::ZoekAsync(qint32 generatie, const QString& tekst, bool metVertraging,
                                         std::shared_ptr<Kern::AnnuleringsBron> annulering)
{
    // The delayed form stores the rest of the work for the timer, which calls this method again
    // without delay. A newer change overwrites m_naVertraging, so the last text is the one
    // searched.
    if (metVertraging) {
        // Each change starts the wait again; a search starts once typing pauses.
        Taak<Niets> klaar;
        m_naVertraging = [this, generatie, tekst, annulering, klaar] {
            if (annulering->Token().IsAangevraagd() || generatie != m_zoekGeneratie)
                return;
            ZoekAsync(generatie, tekst, false, annulering).Dan(this, [klaar](const Taak<Niets>&) {
                klaar.Zet({});
            });
        };
        m_zoekVertraging->start();
        return klaar;
    }
    // The content and target are read now: a content replaced during the wait
    // is never searched.
    const Kern::IBronInhoud* inhoud = m_wizard.Inhoud();
    const QString doel = DoelPad();
    const Kern::AnnuleringsToken token = annulering->Token();
    auto zoek = m_wizard.OpAchtergrond(
        [inhoud, doel, tekst, token] { return ZoekKandidaten(inhoud, doel, tekst, token); }, token);
    return PasToeNaZoeken(generatie, zoek);
}

// Shows the outcome if it is still the latest. The three error types named here count as an empty
// outcome, which clears the list, the import's people included; other errors go to the error text.
Taak<Niets> VragenstellerStap::PasToeNaZoeken(qint32 generatie, const Taak<ZoekUitkomst>& zoek)
{
    return zoek.Daarna(this, [this, generatie](const Taak<ZoekUitkomst>& taak) {
        try {
            const ZoekUitkomst uitkomst = taak.Neem();
            if (generatie == m_zoekGeneratie)
                PasZoekUitkomstToe(uitkomst);
        } catch (const Kern::GeannuleerdFout&) {
        } catch (const Kern::SqliteFout&) {
            if (generatie == m_zoekGeneratie)
                PasZoekUitkomstToe({});
        } catch (const Kern::OngeldigeBewerkingFout&) {
            if (generatie == m_zoekGeneratie)
                PasZoekUitkomstToe({});
        } catch (const Kern::InOutFout&) {
            if (generatie == m_zoekGeneratie)
                PasZoekUitkomstToe({});
        } catch (...) {
            VangAf(std::current_exception(), [this](const QString& bericht) { ZetFoutTekst(bericht); });
        }
    });
}

void VragenstellerStap::PasZoekUitkomstToe(const ZoekUitkomst& uitkomst)
{
    const QString tekst = m_wizard.Teksten().VragenstellerUitDezeImport();
    std::vector<KandidaatPtr> kandidaten;
    kandidaten.reserve(uitkomst.Kandidaten.size());
    for (const auto& gegevens : uitkomst.Kandidaten)
        kandidaten.push_back(MaakKandidaat(gegevens, tekst));
    m_zoekResultaten->Vervang(std::move(kandidaten));
    m_zoekMeer = uitkomst.Meer;
    Q_EMIT vragenstellerZoekMeerTekstChanged();
    Q_EMIT vragenstellerZoekGeenResultaatChanged();
    for (const auto* rijen : {&m_rijen, &m_rijCache})
        for (const auto& [positie, rij] : *rijen)
            if (rij->Soort() == VragenstellerSoort::Bestaande)
                VulKandidaten(*rij);
}

// Builds the row's list with the chosen candidate in front, even when the search did not return
// it. Results [A, B, C] with a choice equal to B give [chosen, A, C], so the same choice is not
// listed twice.
void VragenstellerStap::VulKandidaten(VragenstellerRij& rij)
{
    const KandidaatPtr& gekozen = rij.GekozenKandidaat();
    std::vector<KandidaatPtr> lijst;
    lijst.reserve(m_zoekResultaten->Kandidaten().size() + 1);
    if (gekozen)
        lijst.push_back(gekozen);
    for (const auto& kandidaat : m_zoekResultaten->Kandidaten())
        if (!gekozen || !(kandidaat->Keuze() == gekozen->Keuze()))
            lijst.push_back(kandidaat);
    // Compares pointers; an unchanged list is left alone, which spares the view a reset.
    if (lijst == rij.kandidaten()->Kandidaten())
        return;
    rij.kandidaten()->Vervang(std::move(lijst));
}

// Starts afresh whatever depends on the target. The name index is wiped before open proposals are
// asked again, or they could be answered from names read earlier.
void VragenstellerStap::LaadKandidatenNu()
{
    // Never waits for a read of the index under way.
    m_naamIndex->Wis();
    VraagOpenVoorstellenOpnieuw();
    ControleerGekozenBestaandePersonen();
    if (m_zoekAnnulering)
        m_zoekAnnulering->Annuleer();
    m_zoekAnnulering = std::make_shared<Kern::AnnuleringsBron>();
    const qint32 generatie = ++m_zoekGeneratie;
    m_zoekVertraging->stop();
    m_naVertraging = {};
    // The import's half of the search reads the content here; the target's
    // half runs on a worker, and the whole is shown when it is back.
    const QString tekst = m_zoekTekst.trimmed();
    ZoekUitkomst import = ZoekInImport(m_wizard.Inhoud(), tekst, {});
    const Kern::AnnuleringsToken token = m_zoekAnnulering->Token();
    auto zoek = m_wizard.OpAchtergrond(
        [import = std::move(import), doel = DoelPad(), tekst, token] { return VulAanUitDoel(import, doel, tekst, token); },
        token);
    m_zoekTaak = PasToeNaZoeken(generatie, zoek);
}

namespace {

// Gives the id of a person in the target. No candidate, one of this import or another kind of
// choice gives nothing to check.
std::optional<qint32> DoelPersoon(const KandidaatPtr& kandidaat)
{
    if (!kandidaat || kandidaat->uitDezeImport())
        return std::nullopt;
    if (const auto* bestaand = std::get_if<Kern::BestaandeVragensteller>(&kandidaat->Keuze()))
        return bestaand->PersoonId;
    return std::nullopt;
}

} // namespace

// Checks whether chosen persons are still in the target. Their ids are collected once each from
// kept rows, cached rows and the default, and without such ids no worker starts.
void VragenstellerStap::ControleerGekozenBestaandePersonen()
{
    // An answer for the rows or the target as they were before is dropped.
    const qint32 generatie = ++m_aanwezigGeneratie;
    if (m_aanwezigAnnulering)
        m_aanwezigAnnulering->Annuleer();
    m_aanwezigAnnulering.reset();
    m_aanwezigBezig = false;
    QSet<qint32> gevraagd;
    for (const auto* lijst : {&m_rijen, &m_rijCache})
        for (const auto& [positie, rij] : *lijst)
            if (const auto id = DoelPersoon(rij->GekozenKandidaat()))
                gevraagd.insert(*id);
    if (m_standaard)
        if (const auto id = DoelPersoon(m_standaard->Kandidaat))
            gevraagd.insert(*id);
    if (gevraagd.isEmpty())
        return;

    m_aanwezigAnnulering = std::make_shared<Kern::AnnuleringsBron>();
    const Kern::AnnuleringsToken token = m_aanwezigAnnulering->Token();
    m_aanwezigBezig = true;
    auto werk = m_wizard.OpAchtergrond(
        [doel = DoelPad(), gevraagd, token] {
            // A missing target holds none of them.
            if (doel.isEmpty() || !QFileInfo(doel).isFile())
                return QSet<qint32>();
            return Kern::DatabaseSchrijver({}, doel).BestaandePersonenAanwezig(gevraagd, token);
        },
        token);
    werk.Dan(this, [this, generatie, gevraagd](const Taak<QSet<qint32>>& taak) {
        if (generatie != m_aanwezigGeneratie)
            return;
        m_aanwezigBezig = false;
        QSet<qint32> aanwezig;
        try {
            aanwezig = taak.Neem();
        } catch (const Kern::GeannuleerdFout&) {
            return;
        } catch (const std::exception& fout) {
            // A target that is busy or cannot be read now says nothing about
            // who is in it: the choices stay, and the plan's checks follow.
            Kern::Spoor::Fout(QStringLiteral("[Wizard] ") + Kern::FoutTekst(fout));
            return;
        }
        // The rows as they are now: a choice is dropped only when it was asked
        // about and is gone.
        const auto weg = [&](const KandidaatPtr& kandidaat) {
            // Asked {3, 7} and present {3}: a choice of 7 is dropped, 3 stays, and so does 9 if it
            // was chosen after the question.
            const auto id = DoelPersoon(kandidaat);
            return id && gevraagd.contains(*id) && !aanwezig.contains(*id);
        };
        {
            BezigMetRijen bezig(*this);
            for (const auto* lijst : {&m_rijen, &m_rijCache})
                for (const auto& [positie, rij] : *lijst)
                    if (weg(rij->GekozenKandidaat())) {
                        // The kind is not touched, so a row of the existing kind becomes
                        // incomplete and counts as still to choose. Refilling then takes the
                        // vanished person out of its list.
                        rij->ZetGekozenKandidaat({});
                        VulKandidaten(*rij);
                    }
            if (m_standaard && weg(m_standaard->Kandidaat))
                m_standaard->Kandidaat.reset();
        }
        VerversVragenstellerWeergave();
        Q_EMIT m_wizard.kanVooruitChanged();
    });
}

} // namespace Wizard
