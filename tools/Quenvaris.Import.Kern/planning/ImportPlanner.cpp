/*
 * Decides in a dry run what an import will create, and afterwards replays that decision page by
 * page for the writer. Droogloop plans the folders, then the persons with their charts, then
 * checks references to parent charts and finally places the loose horary charts; each step builds
 * on what the earlier ones left behind. Decisions go to the plan store, while counts and querents
 * gather in the Loop state. SchrijfPas reads the kept pages back in planning order, leaves out
 * charts marked invalid, adds the assigned horary charts and ends with the querents the import
 * creates. Both use one clock reading, so notes carry the same moment in every pass.
 */
#include "planning/ImportPlanner.h"

#include "basis/Fouten.h"
#include "basis/Sqlite.h"
#include "basis/TekstRegels.h"
#include "model/BronLeesFoutException.h"
#include "model/FictieveVragensteller.h"
#include "model/Seizoenspunt.h"
#include "planning/GeheugenPlanOpslag.h"
#include "planning/SqlitePlanOpslag.h"
#include "texts/TekstenNl.h"

#include <algorithm>
#include <map>

namespace Kern {

namespace {

const QString ImportNotitieTitel = QStringLiteral("Uit de import overgenomen");
// Turns the days between birth and a directed moment into years when the source gives no direction
// value of its own.
constexpr double DagenPerJaar = 365.2422;

Melding M(MeldingSoort soort, std::optional<QString> onderwerp, std::optional<QString> detail = std::nullopt,
          std::optional<qint32> persoonId = std::nullopt, std::optional<QString> aanvulling = std::nullopt)
{
    return Melding{soort, std::move(onderwerp), std::move(detail), persoonId, std::move(aanvulling)};
}

// Pads but never cuts: 7 gives 07 and 123 gives 123.
QString TweeCijfers(qint64 waarde)
{
    return QStringLiteral("%1").arg(waarde, 2, 10, QLatin1Char('0'));
}

// Sign, then hours, minutes and seconds of the absolute value: +00:19:32.
QString AfwijkingMetSeconden(Duur afwijking)
{
    // The sign is taken from the ticks and the division works on the absolute value, so a part of
    // a second is dropped toward zero. An offset of -1172 seconds gives 0 hours, 19 minutes and 32
    // seconds: -00:19:32.
    const qint64 ticks = afwijking.Ticks();
    const qint64 seconden = (ticks < 0 ? -ticks : ticks) / Duur::TicksPerSeconde;
    return (ticks < 0 ? QStringLiteral("-") : QStringLiteral("+")) + TweeCijfers(seconden / 3600) + u':'
        + TweeCijfers(seconden / 60 % 60) + u':' + TweeCijfers(seconden % 60);
}

QString UtcAfwijking(Duur afwijking, bool metSeconden)
{
    // Without seconds the last three characters go: +01:00:00 becomes UTC+01:00.
    const QString volledig = AfwijkingMetSeconden(afwijking);
    return QStringLiteral("UTC") + (metSeconden ? volledig : volledig.left(volledig.size() - 3));
}

// The zone's offset beside the source's, with seconds for both when either has them.
QString ZoneVerschil(const TijdzoneUitkomst& uitkomst)
{
    // One shared choice keeps the two sides comparable. With +00:19:32 against +00:20:00 both show
    // seconds; cutting only at the minute would read as 19 against 20 and hide the rest.
    const bool seconden = uitkomst.OffsetVolgensZone.Ticks() % Duur::TicksPerMinuut != 0
        || uitkomst.OffsetVolgensBron.Ticks() % Duur::TicksPerMinuut != 0;
    return uitkomst.TijdzoneId + QStringLiteral(": ") + UtcAfwijking(uitkomst.OffsetVolgensZone, seconden)
        + QStringLiteral(" ≠ ") + UtcAfwijking(uitkomst.OffsetVolgensBron, seconden);
}

QString TijdVanDeDag(const DatumTijd& tijd)
{
    return TweeCijfers(tijd.Uur()) + u':' + TweeCijfers(tijd.Minuut()) + u':' + TweeCijfers(tijd.Seconde());
}

QString UtcMinuten(const Moment& moment)
{
    // Seconds are dropped, not rounded: 12:34:56 shows as 12:34.
    const DatumTijd utc = moment.UtcTijd();
    return QStringLiteral("%1-%2-%3 %4:%5 UTC")
        .arg(utc.Jaar(), 4, 10, QLatin1Char('0'))
        .arg(TweeCijfers(utc.Maand()), TweeCijfers(utc.Dag()), TweeCijfers(utc.Uur()), TweeCijfers(utc.Minuut()));
}

QString PlaatsNaam(const std::optional<QString>& stad, const std::optional<QString>& land)
{
    QStringList delen;
    // City before country, and a part that is absent or blank leaves no stray comma: "Delft" with
    // a blank country gives just "Delft".
    for (const auto* deel : {&stad, &land}) {
        if (*deel) {
            const QString bijgesneden = deel->value().trimmed();
            if (!bijgesneden.isEmpty())
                delen.append(bijgesneden);
        }
    }
    return delen.join(QStringLiteral(", "));
}

// The person's notes text as one note made at the dry run's clock reading; the
// main program reads "\" and "[" in notes as markup, so both are escaped.
BronNotitieLijst ImportNotitie(const std::optional<QString>& tekst, const Moment& tijdstip)
{
    // No text gives no list rather than an empty one, which callers test as a null pointer.
    if (TekstRegels::IsLeegOfWit(tekst))
        return nullptr;
    QString inhoud = *tekst;
    // Backslashes go first. The other way round, the backslash put before "[" would itself be
    // doubled and the bracket would be markup again.
    inhoud.replace(u'\\', QStringLiteral("\\\\"));
    inhoud.replace(u'[', QStringLiteral("\\["));
    return std::make_shared<const std::vector<BronNotitie>>(
        std::vector<BronNotitie>{BronNotitie{ImportNotitieTitel, inhoud, tijdstip, std::nullopt}});
}

// The words of a name joined by one blank.
QString NormaliseerNaam(const QString& naam)
{
    // Used for the names of new querents, so that "Anna  de Wit " and "Anna de Wit" end up under
    // one key.
    QStringList woorden;
    QString woord;
    for (const QChar teken : naam) {
        if (TekstRegels::IsWitruimte(teken)) {
            // The exchange leaves the word empty for the next one, so a run of blanks adds
            // nothing.
            if (!woord.isEmpty())
                woorden.append(std::exchange(woord, QString()));
        } else {
            woord.append(teken);
        }
    }
    if (!woord.isEmpty())
        woorden.append(woord);
    return woorden.join(u' ');
}

// IsImporteerbaar and PlanAfgeleide both ask this, so they agree on which kinds may rest on a
// local clock time and, in the latter, carry a direction value and method.
bool IsDirectie(BronHoroscoopSoort soort)
{
    switch (soort) {
    case BronHoroscoopSoort::Lunaar:
    case BronHoroscoopSoort::PrimaireDirecties:
    case BronHoroscoopSoort::SecundaireDirecties:
    case BronHoroscoopSoort::ZonneboogDirecties:
    case BronHoroscoopSoort::TertiaireDirecties:
    case BronHoroscoopSoort::MinEenDirectie:
        return true;
    default:
        return false;
    }
}

// Texts ordered ordinally ignoring case, for keys that decide an order.
struct ZonderHoofdletters {
    // As the order of a map this also decides what counts as the same key: "anna" finds the entry
    // made for "Anna".
    bool operator()(const QString& a, const QString& b) const noexcept
    {
        return TekstRegels::VergelijkNegeerHoofdletters(a, b) < 0;
    }
};

const IImportTeksten& TekstenVan(const ImportOpties& opties)
{
    // Built at the first call and kept, so the returned reference stays valid. A reference to the
    // texts in the options lasts only as long as those texts do.
    static const TekstenNl nederlands;
    return opties.Teksten ? *opties.Teksten : nederlands;
}

} // namespace

// The folders an import will use, with the way from a source folder's id to its place in the list.
// A folder's Index is its position in Mappen, and a parent stands before its children; persons and
// folders refer to each other by that number.
struct ImportPlanner::MappenPlan {
    std::vector<GeplandeMap> Mappen;
    QHash<qint32, qint32> BronMapIndex;
    // The fallback folder is last in the list, so it can be removed without changing the number of
    // another folder.
    qint32 VangnetIndex = 0;
    std::vector<Melding> Meldingen;
};

// The running state of one dry run.
struct ImportPlanner::Loop {
    IPlanOpslag* Opslag = nullptr;
    qint64 Personen = 0;
    // Persons per folder index, the created querents included.
    QHash<qint32, qint64> PerMap;
    // Charts other than natal charts that go with persons of the import: derived charts and horary
    // charts for imported or new querents. ValideerOuders takes the invalid ones off again.
    qint64 Afgeleid = 0;
    qint64 Berekend = 0;
    // Horary charts for persons already in the target. They bring no new person, so they are
    // counted apart and added only to the chart total.
    qint64 BijBestaande = 0;
    // ValideerOuders marked a chart invalid.
    bool KaartenOngeldig = false;
    bool VangnetGebruikt = false;
    // Persons of the source who received a horary chart; SchrijfPas asks the store for assignments
    // only for these.
    QSet<qint32> VragenstellersUitImport;
    std::vector<NieuwePersoonPlan> NieuwePersonen;

    // Loose horary charts.
    struct Vragensteller {
        // Blanks are normalised, and the casing is that of the first chart that named this
        // querent.
        QString Naam;
        // Folder index and name as first seen. Notes are compared under this text, so a later
        // chart that spells the name in another casing still shares them.
        QString Sleutel;
        qint32 MapIndex = 0;
        // The position in Vragenstellers, and the number under which the store keeps this
        // querent's charts.
        qint32 SleutelNummer = 0;
        // Serves as the count and as the number of the latest chart: the first chart gets 1, the
        // second 2.
        qint32 Kaarten = 0;
    };
    // The last chart number given to a horary chart of each imported person; a person has no entry
    // before the first one.
    QHash<qint32, qint32> LaatsteNummer;
    std::vector<Vragensteller> Vragenstellers;
    std::map<QString, std::size_t, ZonderHoofdletters> VragenstellerPerSleutel;
    // One key per target and note already handed out, so that several horary charts of one querent
    // do not repeat the same note.
    QSet<QString> GezieneNotities;

    // Using the fallback folder for even one person is what keeps it in the plan, so each planned
    // person and each created querent must be counted here.
    void TelPersoon(qint32 mapIndex, qint32 vangnet)
    {
        ++Personen;
        ++PerMap[mapIndex];
        if (mapIndex == vangnet)
            VangnetGebruikt = true;
    }
};

// The planner must be owned by a shared pointer, because Droogloop and SchrijfPas call
// shared_from_this.
std::shared_ptr<ImportPlanner> ImportPlanner::Maak(std::shared_ptr<const TijdzoneBepaler> zones,
                                                   std::shared_ptr<MomentBepaler> momenten, Klok klok)
{
    return std::shared_ptr<ImportPlanner>(new ImportPlanner(std::move(zones), std::move(momenten), std::move(klok)));
}

// Without a zone finder a default one is made at once. The moment finder may stay null here, since
// Momenten makes it on first use.
ImportPlanner::ImportPlanner(std::shared_ptr<const TijdzoneBepaler> zones, std::shared_ptr<MomentBepaler> momenten,
                             Klok klok)
    : m_zones(zones ? std::move(zones) : std::make_shared<const TijdzoneBepaler>())
    , m_momenten(std::move(momenten))
    , m_klok(std::move(klok))
{
}

MomentBepaler& ImportPlanner::Momenten()
{
    // The ephemeris is opened only for a source that needs a computed moment.
    if (!m_momenten)
        m_momenten = std::make_shared<MomentBepaler>();
    return *m_momenten;
}

// The result keeps the bare pointer to the source content, so that content must outlive its use
// there. Progress may be null. A cancelled or failed run gives no result and releases its store.
std::unique_ptr<PlanDroogloop> ImportPlanner::Droogloop(const IBronInhoud* inhoud,
                                                        const std::vector<BestaandeMap>& bestaandeMappen,
                                                        const ImportOpties& opties, const DatumTijd& datum,
                                                        IVoortgang* voortgang, const AnnuleringsToken& ct)
{
    if (!inhoud)
        throw ArgumentNullFout(QStringLiteral("inhoud"));
    // PlanPersonen takes an empty page for the end of the source, so a page size of 0 would leave
    // it no way to tell the two apart.
    if (Paginagrootte < 1)
        throw ArgumentBuitenBereikFout(QStringLiteral("Paginagrootte"),
                                       QStringLiteral("De paginagrootte moet minstens 1 zijn."));

    // The one clock reading of this dry run and of every writer's pass over it.
    m_tijdstip = KlokNuUtc(m_klok);

    // Done before the store is opened: persons need the folder numbers, and a failure here leaves
    // no plan file to release.
    MappenPlan mappen = PlanMappen(*inhoud, bestaandeMappen, opties, datum);

    std::unique_ptr<IPlanOpslag> opslag;
    // The plan goes to a file only when the source itself is on disk and persons and charts
    // together exceed the threshold; a total equal to the threshold still stays in memory.
    if (inhoud->StaatOpSchijf() && inhoud->AantalPersonen() + inhoud->AantalHoroscopen() > PlanbestandDrempel) {
        // Three kinds of failure become one read error for the caller, with the original error
        // kept inside it.
        try {
            opslag = SqlitePlanOpslag::Maak(PlanbestandRoot);
        } catch (const InOutFout& fout) {
            throw BronLeesFoutException(QStringLiteral("Kon het tijdelijke planbestand niet maken: ") + fout.Bericht(),
                                        std::current_exception());
        } catch (const ToegangGeweigerdFout& fout) {
            throw BronLeesFoutException(QStringLiteral("Kon het tijdelijke planbestand niet maken: ") + fout.Bericht(),
                                        std::current_exception());
        } catch (const SqliteFout& fout) {
            throw BronLeesFoutException(QStringLiteral("Kon het tijdelijke planbestand niet maken: ") + fout.Bericht(),
                                        std::current_exception());
        }
    } else {
        opslag = std::make_unique<GeheugenPlanOpslag>();
    }

    Loop loop;
    loop.Opslag = opslag.get();
    // The context points into the folder plan and the options instead of copying them. The folder
    // index is therefore moved into the result only after the last planning step.
    Context ctx{inhoud, &opties, &mappen.BronMapIndex, mappen.VangnetIndex, m_tijdstip, inhoud->OudersExpliciet()};
    try {
        ct.WerpAlsAangevraagd();
        for (const MogelijkeDubbele& groep : inhoud->MogelijkeDubbelen()) {
            ct.WerpAlsAangevraagd();
            // The group's place is passed as the ordering number, so these notices sort by it
            // instead of by the stream's counter. The extra text is given only when there is at
            // least one more.
            opslag->VoegMelding(PlanStroom::Dubbel,
                                M(MeldingSoort::MogelijkDubbelePersoon, groep.Naam, groep.Ids, std::nullopt,
                                  groep.Meer >= 1 ? std::optional<QString>(QString::number(groep.Meer))
                                                  : std::nullopt),
                                groep.EerstePlaats);
        }
        // The order matters. A parent chart may belong to a person on a later page, so references
        // are checked once all persons are planned. Horary charts are numbered after the largest
        // valid chart number, so the invalid ones must be marked before that.
        PlanPersonen(ctx, loop, voortgang, ct);
        ValideerOuders(loop, ct);
        PlanLosseUurhoeken(ctx, loop, ct);
    } catch (...) {
        // The store is still owned here, because the result that takes it over is made only after
        // these steps succeed.
        opslag->Dispose();
        throw;
    }

    if (!loop.VangnetGebruikt) {
        // The fallback folder is the only planned folder meant here: its index must match and it
        // must have no source id. It is dropped before the counting below, so an unused one is not
        // reported as a new folder.
        std::erase_if(mappen.Mappen,
                      [&](const GeplandeMap& map) { return map.Index == mappen.VangnetIndex && !map.BronMapId; });
    }

    PlanTelling telling;
    // The condition picks the counter itself, so one statement raises either of the two.
    for (const GeplandeMap& map : mappen.Mappen)
        (map.IsNieuw() ? telling.AantalNieuweMappen : telling.AantalHergebruikteMappen) += 1;
    telling.AantalPersonen = loop.Personen;
    // Each planned person brings one natal chart, so the number of persons counts as charts too.
    // Ten persons, four derived charts and one horary chart for an existing person make 15.
    telling.AantalHoroscopen = loop.Personen + loop.Afgeleid + loop.BijBestaande;
    telling.AantalZelfBerekendeMomenten = loop.Berekend;
    telling.PersonenPerMap = loop.PerMap;

    PlanDroogloop::Gegevens gegevens;
    // The result keeps the planner alive, and SchrijfPas later uses this pointer to recognise its
    // own dry runs.
    gegevens.Planner = shared_from_this();
    gegevens.Inhoud = inhoud;
    gegevens.Opties = opties;
    gegevens.Mappen = std::move(mappen.Mappen);
    gegevens.BronMapIndex = std::move(mappen.BronMapIndex);
    gegevens.VangnetIndex = mappen.VangnetIndex;
    gegevens.MapMeldingen = std::move(mappen.Meldingen);
    gegevens.Opslag = std::move(opslag);
    gegevens.VragenstellersUitImport = std::move(loop.VragenstellersUitImport);
    gegevens.NieuwePersonen = std::move(loop.NieuwePersonen);
    gegevens.Tijdstip = m_tijdstip;
    gegevens.KaartenOngeldig = loop.KaartenOngeldig;
    auto droogloop = std::make_unique<PlanDroogloop>(std::move(gegevens));

    qint64 meldingen = 0;
    // The sequence is walked once just to count it, so the total is what a reader of the finished
    // run gets. That is why the totals are set after the result is made.
    auto teller = droogloop->Meldingen().MaakTeller();
    while (teller->Volgende())
        ++meldingen;
    telling.AantalMeldingen = meldingen;
    droogloop->ZetTelling(std::move(telling));
    return droogloop;
}

// First drops repeated ids, then puts the folders in order, numbers them, adds the fallback
// folder, limits the depth and matches names with existing folders. The last two go through the
// list from front to back and rely on each parent having been handled before its children.
ImportPlanner::MappenPlan ImportPlanner::PlanMappen(const IBronInhoud& inhoud,
                                                    const std::vector<BestaandeMap>& bestaandeMappen,
                                                    const ImportOpties& opties, const DatumTijd& datum) const
{
    MappenPlan plan;

    // Keep the first folder of each id.
    std::vector<BronMap> mappen;
    {
        QSet<qint32> gezien;
        for (BronMap& map : inhoud.Mappen()) {
            if (gezien.contains(map.Id)) {
                plan.Meldingen.push_back(M(MeldingSoort::DubbeleMapId, map.Naam, QString::number(map.Id)));
                continue;
            }
            gezien.insert(map.Id);
            mappen.push_back(std::move(map));
        }
    }

    // A missing or blank name gives a dated one, for example "Import-import 2024-03-05".
    const auto naamOfStandaard = [&](const std::optional<QString>& naam) {
        const QString bijgesneden = naam ? naam->trimmed() : QString();
        return bijgesneden.isEmpty() ? ImportOpties::StandaardMapNaam(QStringLiteral("Import"), datum) : bijgesneden;
    };
    const QString vangnetNaam = naamOfStandaard(opties.VangnetMapNaam);

    std::vector<GeplandeMap> lijst;
    // The enclosing folder must be the first in the list, because its children refer to it as
    // number 0 further on.
    if (opties.Structuur == MapStructuur::OnderEenNieuweMap) {
        GeplandeMap omhullend;
        omhullend.Index = 0;
        omhullend.Naam = naamOfStandaard(opties.OmhullendeMapNaam);
        lijst.push_back(std::move(omhullend));
    }

    // Parents before their children; cycles end because a folder is visited once.
    std::vector<std::size_t> volgorde;
    volgorde.reserve(mappen.size());
    if (opties.Structuur == MapStructuur::BoomOvernemen) {
        QHash<qint32, std::size_t> positie;
        // Ids are unique by now, so no folder can replace another here.
        for (std::size_t i = 0; i < mappen.size(); ++i)
            positie.insert(mappen[i].Id, i);
        std::vector<bool> bezocht(mappen.size(), false);
        bool ketenGemeld = false;
        constexpr int GrootsteDiepte = 1000;
        for (std::size_t start = 0; start < mappen.size(); ++start) {
            // Walk up to the first visited folder or the top, then place the chain top-down.
            std::vector<std::size_t> keten;
            std::optional<std::size_t> huidig = start;
            int diepte = 0;
            while (huidig && !bezocht[*huidig]) {
                // Marked before going up, which ends a cycle. With A under B and B under A, the
                // walk from A collects A and B, then meets A again and stops. B is placed first,
                // finds no placed parent and becomes top-level, and A goes under B.
                bezocht[*huidig] = true;
                keten.push_back(*huidig);
                const BronMap& map = mappen[*huidig];
                const auto ouder = map.OuderId ? positie.constFind(*map.OuderId) : positie.cend();
                if (ouder == positie.cend()) {
                    huidig.reset();
                } else if (diepte == GrootsteDiepte) {
                    // After 1000 steps up the chain is cut, so it holds at most 1001 folders. The
                    // notice is given once per run, for the first chain that is too long.
                    if (!ketenGemeld) {
                        plan.Meldingen.push_back(M(MeldingSoort::MapKetenTeLang, map.Naam));
                        ketenGemeld = true;
                    }
                    huidig.reset();
                } else {
                    huidig = *ouder;
                    ++diepte;
                }
            }
            // The chain was collected from child to parent, so it is added backwards: for C under
            // B under A, collected as C, B, A, the order becomes A, B, C.
            volgorde.insert(volgorde.end(), keten.rbegin(), keten.rend());
        }
    } else {
        // The other structures ignore the source's parents, so the source order can stay.
        for (std::size_t i = 0; i < mappen.size(); ++i)
            volgorde.push_back(i);
    }

    for (const std::size_t i : volgorde) {
        const BronMap& bron = mappen[i];
        GeplandeMap map;
        // Taken from the length of the list just before adding, which keeps number and position
        // equal, also with an enclosing folder in front.
        map.Index = static_cast<qint32>(lijst.size());
        map.Naam = bron.Naam.value_or(QString());
        map.BronMapId = bron.Id;
        map.WasBeveiligd = bron.Beveiligd;
        if (bron.Beveiligd)
            plan.Meldingen.push_back(M(MeldingSoort::MapWasBeveiligd, map.Naam));
        switch (opties.Structuur) {
        case MapStructuur::Plat:
            break;
        case MapStructuur::OnderEenNieuweMap:
            map.OuderIndex = 0;
            break;
        case MapStructuur::BoomOvernemen:
            if (bron.OuderId) {
                // Only folders already placed are in this index. A parent that is unknown, or that
                // comes later because of a cycle or a cut chain, is not found; the folder then
                // becomes top-level with a notice.
                const auto ouder = plan.BronMapIndex.constFind(*bron.OuderId);
                if (ouder != plan.BronMapIndex.cend())
                    map.OuderIndex = *ouder;
                else
                    plan.Meldingen.push_back(M(MeldingSoort::OnbekendeMap, map.Naam));
            }
            break;
        }
        plan.BronMapIndex.insert(bron.Id, map.Index);
        lijst.push_back(std::move(map));
    }

    GeplandeMap vangnet;
    vangnet.Index = static_cast<qint32>(lijst.size());
    vangnet.Naam = vangnetNaam;
    if (opties.Structuur == MapStructuur::OnderEenNieuweMap)
        vangnet.OuderIndex = 0;
    plan.VangnetIndex = vangnet.Index;
    lijst.push_back(std::move(vangnet));

    // Existing folders by parent (-1 for top-level), in the target's order.
    constexpr qint64 Top = -1;
    QHash<qint64, std::vector<const BestaandeMap*>> bestaandPerOuder;
    for (const BestaandeMap& bestaand : bestaandeMappen)
        bestaandPerOuder[bestaand.OuderId ? *bestaand.OuderId : Top].push_back(&bestaand);

    bool ontoegankelijkGemeld = false;
    plan.Mappen.reserve(lijst.size());
    for (GeplandeMap& map : lijst) {
        if (map.OuderIndex) {
            // The parent is read from the finished plan and not from the list, whose earlier
            // entries have been moved away.
            const GeplandeMap& ouder = plan.Mappen[static_cast<std::size_t>(*map.OuderIndex)];
            // The target keeps at most two levels.
            if (ouder.OuderIndex) {
                // Parents were limited before their children, so the grandparent is top-level. For
                // A > B > C > D, C finds B under A and moves to A; D then finds C under A and
                // moves to A as well.
                const GeplandeMap& grootouder = plan.Mappen[static_cast<std::size_t>(*ouder.OuderIndex)];
                map.OuderIndex = grootouder.Index;
                plan.Meldingen.push_back(M(MeldingSoort::MapPlatgeslagen, map.Naam, grootouder.Naam));
            }
        }
        // Stays empty when the parent folder is itself new: nothing in the target can lie inside
        // it, so there is no name to look for.
        std::optional<qint64> bestaandeOuder;
        if (!map.OuderIndex) {
            bestaandeOuder = Top;
        } else {
            const GeplandeMap& ouder = plan.Mappen[static_cast<std::size_t>(*map.OuderIndex)];
            if (ouder.BestaandeId)
                bestaandeOuder = *ouder.BestaandeId;
        }
        if (bestaandeOuder) {
            bool gevonden = false;
            const GeplandeMap* toegankelijk = nullptr;
            // Names are compared ignoring case, and the first accessible match in the target's
            // order is reused. An inaccessible match is passed over, and without an accessible one
            // the folder is made new.
            for (const BestaandeMap* bestaand : bestaandPerOuder.value(*bestaandeOuder)) {
                if (!TekstRegels::GelijkNegeerHoofdletters(bestaand->Naam, map.Naam))
                    continue;
                gevonden = true;
                if (bestaand->Toegankelijk) {
                    map.BestaandeId = bestaand->Id;
                    plan.Meldingen.push_back(M(MeldingSoort::BestaandeMapHergebruikt, map.Naam));
                    toegankelijk = &map;
                    break;
                }
            }
            // Reported once for the whole run, and so without a folder name.
            if (gevonden && !toegankelijk && !ontoegankelijkGemeld) {
                plan.Meldingen.push_back(M(MeldingSoort::BestaandeMapOntoegankelijk, std::nullopt));
                ontoegankelijkGemeld = true;
            }
        }
        plan.Mappen.push_back(std::move(map));
    }
    return plan;
}

// Reads the source page by page until an empty page comes. Each planned person is registered in
// the store and put on the kept page in the same order, because SchrijfPas finds a person's
// planning order again by counting the kept persons.
void ImportPlanner::PlanPersonen(const Context& ctx, Loop& loop, IVoortgang* voortgang, const AnnuleringsToken& ct)
{
    const qint64 totaal = ctx.Inhoud->AantalPersonen();
    if (voortgang)
        voortgang->Meld(ImportVoortgang{ImportFase::Droogloop, VoortgangEenheid::Personen, 0, totaal});

    std::vector<Melding> meldingen;
    std::vector<qint32> nummers;
    std::vector<OuderKaartInvoer> ouderKaarten;
    std::vector<GeplandePersoon> bewaren;
    std::vector<qint32> ids;
    std::vector<std::vector<BronHoroscoop>> kaartenPerPersoon;
    qint64 begin = 0;
    qint64 gezien = 0;
    while (true) {
        const std::vector<BronPersoon> pagina = ctx.Inhoud->Personen(begin, Paginagrootte);
        if (pagina.empty())
            break;
        // Moves on by the rows read and not by the persons planned, since skipped persons also
        // take a place in the source.
        begin += static_cast<qint64>(pagina.size());
        bewaren.clear();
        // The page's charts in one read rather than one query per person.
        ids.clear();
        if (ctx.Opties->NeemAfgeleideHoroscopenMee) {
            for (const BronPersoon& persoon : pagina)
                if (!persoon.IsLosseUurhoek)
                    ids.push_back(persoon.Id);
        }
        kaartenPerPersoon.clear();
        if (!ids.empty())
            kaartenPerPersoon = ctx.Inhoud->HoroscopenVanPersonen(ids);
        // The chart lists follow the order of the ids, which leave out loose horary persons. For
        // persons 5, 6 (loose) and 7 the lists belong to 5 and 7, so this position may move only
        // for persons who are not loose.
        std::size_t volgendeKaarten = 0;
        for (const BronPersoon& persoon : pagina) {
            ct.WerpAlsAangevraagd();
            ++gezien;
            if (persoon.IsLosseUurhoek)
                continue;
            meldingen.clear();
            std::vector<BronHoroscoop> kaarten;
            if (ctx.Opties->NeemAfgeleideHoroscopenMee)
                kaarten = std::move(kaartenPerPersoon[volgendeKaarten++]);
            // Notices are stored before looking at the outcome, because a person who is not
            // planned leaves only the notices that say why.
            std::optional<GeplandePersoon> planning = PlanPersoon(ctx, persoon, std::move(kaarten), meldingen);
            for (const Melding& melding : meldingen)
                loop.Opslag->VoegMelding(PlanStroom::Persoon, melding, -1);
            if (!planning)
                continue;

            // The natal chart has number 0, so other charts can refer to it as a parent.
            nummers.assign(1, 0);
            ouderKaarten.clear();
            std::optional<qint32> grootsteZonderOuders;
            for (std::size_t i = 0; i < planning->Afgeleid.size(); ++i) {
                const GeplandeHoroscoop& kaart = planning->Afgeleid[i];
                nummers.push_back(kaart.Volgnummer);
                // The stored index is the chart's position among the derived charts. SchrijfPas
                // asks by that same position whether the chart is invalid, so the list must not
                // change order after this.
                if (kaart.Ouder1 || kaart.Ouder2) {
                    ouderKaarten.push_back(OuderKaartInvoer{static_cast<qint32>(i), kaart.Volgnummer,
                                                            kaart.Label.value_or(QString()), kaart.Ouder1,
                                                            kaart.Ouder2, kaart.MomentZelfBerekend});
                } else {
                    // Starts from the first chart's own number and stays absent when every chart
                    // refers to a parent. Charts with a parent are left out, because they may
                    // still turn out invalid.
                    grootsteZonderOuders = std::max(grootsteZonderOuders.value_or(kaart.Volgnummer), kaart.Volgnummer);
                }
                if (kaart.MomentZelfBerekend)
                    ++loop.Berekend;
            }
            // Called once for every person put on the kept page, also when an id occurs twice; a
            // missed call would shift the planning order of the persons after it.
            loop.Opslag->VoegGeplandePersoonToe(persoon.Id, persoon.VolledigeNaam(), nummers, grootsteZonderOuders,
                                                ouderKaarten);
            loop.TelPersoon(planning->MapIndex, ctx.VangnetIndex);
            loop.Afgeleid += static_cast<qint64>(planning->Afgeleid.size());
            // The plan is moved away last, after its folder and charts have been counted.
            bewaren.push_back(std::move(*planning));
        }
        // The writer's pass gives the same pages.
        if (!bewaren.empty())
            loop.Opslag->BewaarPagina(bewaren);
        // Counts every person read, including those who were skipped or could not be planned.
        if (voortgang)
            voortgang->Meld(ImportVoortgang{ImportFase::Droogloop, VoortgangEenheid::Personen, gezien, totaal});
    }
}

// Finds charts whose parent chart was never planned and takes them out of the totals that
// PlanPersonen made. The charts themselves stay on the kept pages until SchrijfPas leaves them
// out.
void ImportPlanner::ValideerOuders(Loop& loop, const AnnuleringsToken& ct)
{
    IPlanOpslag& opslag = *loop.Opslag;
    std::vector<OuderKaart> ongeldig;
    for (const OuderKaart& kaart : opslag.OuderKaarten()) {
        ct.WerpAlsAangevraagd();
        // An absent parent counts as fine, so a chart with one parent is judged by that one alone;
        // with two, both must be planned.
        const auto gepland = [&](const std::optional<BronKaartVerwijzing>& ouder) {
            return !ouder || opslag.IsGepland(ouder->PersoonId, ouder->Volgnummer);
        };
        if (gepland(kaart.Kaart.Ouder1) && gepland(kaart.Kaart.Ouder2))
            continue;
        opslag.VoegMelding(PlanStroom::Valideer,
                           M(MeldingSoort::HoroscoopOvergeslagen, kaart.Kaart.Label, kaart.PersoonNaam, kaart.BronId),
                           -1);
        ongeldig.push_back(kaart);
    }
    // Marked after the walk: one level deep, a chart whose parent is itself
    // invalid but planned stays.
    loop.KaartenOngeldig = !ongeldig.empty();
    for (const OuderKaart& kaart : ongeldig) {
        // The planning order together with the index names one chart, even when the same person
        // was planned more than once.
        opslag.MarkeerOngeldig(kaart.Volgorde, kaart.Kaart.Index);
        --loop.Afgeleid;
        if (kaart.Kaart.ZelfBerekend)
            --loop.Berekend;
    }
}

// Gives nothing when the person has no usable natal chart, because derived charts take their place
// and often their moment from it.
std::optional<GeplandePersoon> ImportPlanner::PlanPersoon(const Context& ctx, const BronPersoon& persoon,
                                                          std::vector<BronHoroscoop> kaarten,
                                                          std::vector<Melding>& meldingen)
{
    const std::optional<GeplandeHoroscoop> radix = PlanRadix(ctx, persoon, meldingen);
    if (!radix) {
        // Counts what is lost along with the natal chart. The extra notice comes only when at
        // least one usable chart or a notes text is lost; otherwise the notice from PlanRadix is
        // enough.
        const auto importeerbaar = std::count_if(kaarten.begin(), kaarten.end(), [&](const BronHoroscoop& kaart) {
            return IsImporteerbaar(*ctx.Inhoud, kaart);
        });
        if (importeerbaar > 0 || !TekstRegels::IsLeegOfWit(persoon.Notities))
            meldingen.push_back(M(MeldingSoort::AfgeleideVerlorenBijOntbrekendeRadix, persoon.VolledigeNaam(),
                                  QString::number(importeerbaar), persoon.Id));
        return std::nullopt;
    }

    GeplandePersoon gepland;
    gepland.BronId = persoon.Id;
    gepland.Voornaam = persoon.Voornaam;
    gepland.Tussenvoegsels = persoon.Tussenvoegsels;
    gepland.Achternaam = persoon.Achternaam;
    gepland.Notities = persoon.Notities;
    // Looked up only after the natal chart succeeded, so a person who is dropped gives no notice
    // about an unknown folder.
    gepland.MapIndex = MapVan(ctx, persoon, meldingen);
    gepland.IsTijdOnbekend = persoon.TijdOnbekend;
    gepland.Radix = *radix;

    // Charts with equal numbers keep the source's order, which keeps the result the same from run
    // to run. The positions after sorting become the indexes in the store.
    std::stable_sort(kaarten.begin(), kaarten.end(),
                     [](const BronHoroscoop& a, const BronHoroscoop& b) { return a.Volgnummer < b.Volgnummer; });
    for (const BronHoroscoop& kaart : kaarten) {
        if (auto afgeleid = PlanAfgeleide(ctx, persoon, *radix, kaart, meldingen))
            gepland.Afgeleid.push_back(std::move(*afgeleid));
    }
    return gepland;
}

// A person without a folder goes to the fallback folder silently; one with an id that is not in
// the folder plan goes there with a notice.
qint32 ImportPlanner::MapVan(const Context& ctx, const BronPersoon& persoon, std::vector<Melding>& meldingen) const
{
    if (!persoon.MapId)
        return ctx.VangnetIndex;
    const auto index = ctx.BronMapIndex->constFind(*persoon.MapId);
    if (index != ctx.BronMapIndex->cend())
        return *index;
    meldingen.push_back(
        M(MeldingSoort::OnbekendeMap, persoon.VolledigeNaam(), QString::number(*persoon.MapId), persoon.Id));
    return ctx.VangnetIndex;
}

// Estimates whether a chart could have been planned, for the count of lost charts in PlanPersoon.
// It cannot go as far as PlanAfgeleide, since there is no natal chart to compute from.
bool ImportPlanner::IsImporteerbaar(const IBronInhoud& inhoud, const BronHoroscoop& kaart) const
{
    // Looks only at whether the parent's person exists in the source, not at whether the parent
    // chart was planned.
    for (const auto* ouder : {&kaart.Ouder1, &kaart.Ouder2}) {
        if (*ouder && !inhoud.IsEchtePersoon((*ouder)->PersoonId))
            return false;
    }
    switch (kaart.Soort) {
    case BronHoroscoopSoort::Solaar:
    case BronHoroscoopSoort::Ingres:
        // A year is enough here, because the moment can be computed from it.
        return kaart.MomentUtc || kaart.Jaar;
    case BronHoroscoopSoort::Harmonisch:
        return true;
    default:
        return IsDirectie(kaart.Soort) ? kaart.MomentUtc || kaart.LokaalMoment : kaart.MomentUtc.has_value();
    }
}

// Gives nothing when clock time and offset make no valid moment, and leaves it to the caller to
// report that.
std::optional<Moment> ImportPlanner::MaakMoment(const DatumTijd& lokaal, Duur afwijking, const BronPersoon& persoon,
                                                std::vector<Melding>& meldingen) const
{
    try {
        if (Moment::IsGeldigeAfwijking(afwijking))
            return Moment(lokaal, afwijking);
        // An offset a moment cannot carry (seconds, or beyond 14 hours): store in UTC.
        const Moment utc = Moment::VanUtc(lokaal - afwijking);
        // Reached only when the conversion succeeded, so a failed one leaves no notice. At
        // +00:19:32, a clock time of 12:00:00 is kept as 11:40:28 UTC.
        meldingen.push_back(M(MeldingSoort::AfwijkingGenormaliseerd, persoon.VolledigeNaam(),
                              AfwijkingMetSeconden(afwijking), persoon.Id));
        return utc;
    } catch (const ArgumentFout&) {
        return std::nullopt;
    }
}

// Finds only the zone's name. The moment keeps the offset of the source even when the zone
// disagrees; the difference is reported and nothing is recalculated.
QString ImportPlanner::ZoekZone(double breedte, double lengte, const DatumTijd& lokaal, Duur afwijking,
                                const QString& onderwerp, const BronPersoon& persoon,
                                std::vector<Melding>& meldingen) const
{
    const std::optional<TijdzoneUitkomst> uitkomst = m_zones->Bepaal(breedte, lengte, lokaal, afwijking);
    if (!uitkomst) {
        meldingen.push_back(M(MeldingSoort::TijdzoneNietGevonden, onderwerp, QStringLiteral("UTC"), persoon.Id));
        return QStringLiteral("UTC");
    }
    if (uitkomst->WijktAf())
        meldingen.push_back(M(MeldingSoort::TijdzoneWijktAf, onderwerp, ZoneVerschil(*uitkomst), persoon.Id));
    return uitkomst->TijdzoneId;
}

// Most birth-data lists give date, time and place but no offset. Taking the
// clock time for UTC would put every such birth off by the zone's offset, so the
// birth place's zone (the details' zone when they name one) gives the offset it
// had at that local time. That is no difference from the source, which stated
// none, so no zone-difference notice. Without a zone the clock time is taken at
// offset zero, in UTC.
std::optional<Moment> ImportPlanner::MomentVolgensZone(const DatumTijd& lokaal, const BronPersoon& persoon,
                                                       std::vector<Melding>& meldingen, QString& zone) const
{
    const std::optional<KaartDetails>& details = persoon.RadixDetails;
    const bool zoneGegeven = details && !TekstRegels::IsLeegOfWit(details->TijdzoneId);
    try {
        // The coordinates are read without a check here, because PlanRadix has already turned away
        // persons who lack one. They are not used when the details name a zone.
        const auto plaatsing = zoneGegeven ? m_zones->Plaats(*details->TijdzoneId, lokaal)
                                           : m_zones->Plaats(*persoon.Breedtegraad, *persoon.Lengtegraad, lokaal);
        if (plaatsing) {
            zone = plaatsing->TijdzoneId;
            const Moment utc = Moment::VanUtc(plaatsing->Utc);
            // Local mean time before a zone's standard time has seconds a moment
            // cannot carry: the instant is kept in UTC, the zone beside it.
            return Moment::IsGeldigeAfwijking(plaatsing->Afwijking) ? utc.NaarAfwijking(plaatsing->Afwijking) : utc;
        }
    } catch (const ArgumentFout&) {
        return std::nullopt;
    }
    // Reached when no zone gave a place in time. A zero offset is one a moment can carry, so this
    // adds no notice about a changed offset.
    std::optional<Moment> moment = MaakMoment(lokaal, Duur(), persoon, meldingen);
    if (moment && zoneGegeven) {
        // The zone named by the source is kept although it gave no offset, and no notice follows.
        zone = *details->TijdzoneId;
    } else if (moment) {
        meldingen.push_back(
            M(MeldingSoort::TijdzoneNietGevonden, persoon.VolledigeNaam(), QStringLiteral("UTC"), persoon.Id));
        zone = QStringLiteral("UTC");
    }
    return moment;
}

// Serves both persons and loose horary charts. The moment comes by one of three ways: local mean
// time, the zone of the birth place when the source gives no offset, or the source's own offset.
// Each way of ending without a chart adds a notice.
std::optional<GeplandeHoroscoop> ImportPlanner::PlanRadix(const Context& ctx, const BronPersoon& persoon,
                                                          std::vector<Melding>& meldingen) const
{
    const QString naam = persoon.VolledigeNaam();
    if (!persoon.LokaleGeboorteTijd || !persoon.Breedtegraad || !persoon.Lengtegraad) {
        meldingen.push_back(M(MeldingSoort::PersoonZonderGeboortegegevens, naam, std::nullopt, persoon.Id));
        return std::nullopt;
    }

    DatumTijd lokaal = *persoon.LokaleGeboorteTijd;
    if (persoon.TijdOnbekend) {
        const DatumTijd opgeslagen = lokaal;
        // Noon replaces whatever time was stored with an unknown birth time. The second notice
        // tells what was lost: a stored 08:15:00 is reported, a stored 12:00:00 is not.
        lokaal = lokaal.Datum() + Duur::VanUren(12);
        meldingen.push_back(M(MeldingSoort::TijdOnbekend, naam, std::nullopt, persoon.Id));
        if (opgeslagen.TijdVanDeDag() != Duur::VanUren(12))
            meldingen.push_back(
                M(MeldingSoort::TijdOnbekendMomentVervangen, naam, TijdVanDeDag(opgeslagen), persoon.Id));
    }
    // The zero for a missing offset matters only for local mean time, because other births without
    // an offset take the next way.
    const Duur afwijking = persoon.Afwijking.value_or(Duur());
    const std::optional<KaartDetails>& details = persoon.RadixDetails;

    std::optional<Moment> moment;
    QString zone;
    // Tested before the missing offset, so that a chart in local mean time is never placed in a
    // zone. Its zone stays empty.
    if (details && details->IsLmt) {
        // Local mean time has no zone; the clock time is kept with the
        // longitude's offset where a stored moment can carry that offset
        // (whole minutes), else the instant goes in UTC.
        try {
            moment = Moment::IsGeldigeAfwijking(afwijking) ? Moment(lokaal, afwijking)
                                                            : Moment::VanUtc(lokaal - afwijking);
        } catch (const ArgumentFout&) {
        }
    } else if (!persoon.Afwijking) {
        moment = MomentVolgensZone(lokaal, persoon, meldingen, zone);
    } else {
        moment = MaakMoment(lokaal, afwijking, persoon, meldingen);
        if (moment) {
            // A zone named in the details is taken as it is, without comparing its offset. Only a
            // zone found by place can lead to a notice about a difference.
            zone = details && !TekstRegels::IsLeegOfWit(details->TijdzoneId)
                ? *details->TijdzoneId
                : ZoekZone(*persoon.Breedtegraad, *persoon.Lengtegraad, lokaal, afwijking, naam, persoon, meldingen);
        }
    }
    if (!moment) {
        meldingen.push_back(M(MeldingSoort::PersoonZonderGeboortegegevens, naam, std::nullopt, persoon.Id));
        return std::nullopt;
    }

    const GeplandeHoroscoop::Ligging ligging{zone, *persoon.Breedtegraad, *persoon.Lengtegraad,
                                             PlaatsNaam(persoon.GeboorteStad, persoon.GeboorteLand)};
    return GeplandeHoroscoop::VanRadix(persoon, *moment, ligging, ImportNotitie(persoon.Notities, ctx.Tijdstip));
}

// Works in three steps: the moment and value by kind of chart, then the method, then the place,
// which starts from the natal chart. A chart that cannot be planned gives one notice under its
// label and costs nothing else of the person.
std::optional<GeplandeHoroscoop> ImportPlanner::PlanAfgeleide(const Context& ctx, const BronPersoon& persoon,
                                                              const GeplandeHoroscoop& radix,
                                                              const BronHoroscoop& kaart,
                                                              std::vector<Melding>& meldingen)
{
    // The standard label replaces only an absent one; an empty label from the source is kept.
    const QString label = kaart.Label ? *kaart.Label : GeplandeHoroscoop::StandaardLabel(kaart.Soort);
    const auto overslaan = [&]() -> std::optional<GeplandeHoroscoop> {
        meldingen.push_back(M(MeldingSoort::HoroscoopOvergeslagen, label, persoon.VolledigeNaam(), persoon.Id));
        return std::nullopt;
    };
    const std::optional<KaartDetails>& details = kaart.Details;

    std::optional<Moment> moment;
    bool berekend = false;
    bool uitLokaal = false;
    double waarde = 0.0;
    switch (kaart.Soort) {
    case BronHoroscoopSoort::Solaar:
    case BronHoroscoopSoort::Ingres:
        // A moment stated by the source goes before a computed one, so the ephemeris is needed
        // only when just the year is known.
        if (kaart.MomentUtc) {
            moment = kaart.MomentUtc;
        } else if (kaart.Jaar) {
            try {
                moment = kaart.Soort == BronHoroscoopSoort::Solaar
                    ? Momenten().ZonneReturn(radix.MomentUtc, *kaart.Jaar)
                    : Momenten().Ingres(*kaart.Jaar, static_cast<Seizoenspunt>(kaart.Seizoenspunt.value_or(0)));
            } catch (const ArgumentBuitenBereikFout& fout) {
                // A year or birth the ephemeris cannot reach costs this chart only.
                if (fout.ParamNaam() == u"jaar" || fout.ParamNaam() == u"geboorte")
                    return overslaan();
                throw;
            }
            // The mark travels with the chart to the totals, and it also holds back the notice on
            // zone difference below.
            berekend = true;
            meldingen.push_back(M(MeldingSoort::MomentZelfBerekend, label, UtcMinuten(*moment), persoon.Id));
        } else {
            return overslaan();
        }
        break;
    case BronHoroscoopSoort::Harmonisch:
        // Without a moment of its own the chart takes the natal one. Its value is the direction
        // value when that is not zero, else the harmonic number: 5 gives 5.0 and none gives 0.
        moment = kaart.MomentUtc.value_or(radix.MomentUtc);
        waarde = details && details->DirectieWaarde != 0.0 ? details->DirectieWaarde
                                                           : static_cast<double>(kaart.Harmonische.value_or(0));
        break;
    default:
        if (IsDirectie(kaart.Soort)) {
            if (kaart.MomentUtc) {
                moment = kaart.MomentUtc;
            } else if (kaart.LokaalMoment) {
                // The chart gives only a clock time, so the person's offset is used, or zero when
                // the person has none.
                moment = MaakMoment(*kaart.LokaalMoment, persoon.Afwijking.value_or(Duur()), persoon, meldingen);
                if (!moment)
                    return overslaan();
                // Remembered because the offset was borrowed from the person: a difference with
                // the zone of the chart's own place says nothing about the source.
                uitLokaal = true;
            } else {
                return overslaan();
            }
            // A direction value of 0 counts as not given, and the age in years takes its place:
            // 3652.422 days after birth gives 10. A moment before birth gives 0 instead of a
            // negative age.
            waarde = details && details->DirectieWaarde != 0.0
                ? details->DirectieWaarde
                : std::max(0.0, (*moment - radix.MomentUtc).TotaalDagen() / DagenPerJaar);
        } else {
            if (!kaart.MomentUtc)
                return overslaan();
            moment = kaart.MomentUtc;
        }
        break;
    }
    QString methode;
    if ((IsDirectie(kaart.Soort) || kaart.Soort == BronHoroscoopSoort::Harmonisch) && details
        && details->DirectieMethode)
        methode = *details->DirectieMethode;

    // Starts as the natal place and is replaced only where the chart gives something better, so a
    // chart without a place of its own needs nothing further.
    GeplandeHoroscoop::Ligging ligging{radix.TijdzoneId, radix.Breedtegraad, radix.Lengtegraad, radix.Plaatsnaam};
    const bool eigenPlaats = kaart.Breedtegraad && kaart.Lengtegraad;
    const QString eigenNaam = PlaatsNaam(kaart.Stad, kaart.Land);
    if (details && details->IsLmt) {
        // With local mean time each coordinate falls back to the natal one by itself, while a
        // place name is taken over only when both coordinates are the chart's own.
        ligging.Breedtegraad = kaart.Breedtegraad.value_or(radix.Breedtegraad);
        ligging.Lengtegraad = kaart.Lengtegraad.value_or(radix.Lengtegraad);
        if (eigenPlaats && !eigenNaam.isEmpty())
            ligging.Plaatsnaam = eigenNaam;
        // Local mean time belongs to no zone, so the natal chart's zone must not remain here.
        ligging.TijdzoneId = QString();
    } else if (eigenPlaats) {
        ligging.Breedtegraad = *kaart.Breedtegraad;
        ligging.Lengtegraad = *kaart.Lengtegraad;
        if (!eigenNaam.isEmpty())
            ligging.Plaatsnaam = eigenNaam;
        if (details && !TekstRegels::IsLeegOfWit(details->TijdzoneId)) {
            // A zone named by the chart goes first, then the zone found at its coordinates. When
            // neither gives one, the natal chart's zone stays.
            ligging.TijdzoneId = details->TijdzoneId;
        } else if (const auto uitkomst = m_zones->Bepaal(ligging.Breedtegraad, ligging.Lengtegraad,
                                                         moment->KlokTijd(), moment->Afwijking())) {
            ligging.TijdzoneId = uitkomst->TijdzoneId;
            // A difference is worth reporting only when the source itself stated this moment;
            // computed moments and those with a borrowed offset are left out.
            if (uitkomst->WijktAf() && !berekend && !uitLokaal)
                meldingen.push_back(M(MeldingSoort::TijdzoneWijktAf, label, ZoneVerschil(*uitkomst), persoon.Id));
        }
    }
    return GeplandeHoroscoop::VanAfgeleide(kaart, *moment, ligging, waarde, methode, berekend, ctx.OudersExpliciet);
}

// Goes through the loose charts once to give each its querent, then turns the new querents into
// persons. These wait until the end because their number of charts is known only then.
void ImportPlanner::PlanLosseUurhoeken(const Context& ctx, Loop& loop, const AnnuleringsToken& ct)
{
    IPlanOpslag& opslag = *loop.Opslag;
    // May be null when no choices were made; each chart is then reported as having no querent.
    const auto keuzes = ctx.Opties->Vragenstellers;
    std::vector<Melding> meldingen;

    // Drops the notes the same target already received in this dry run.
    const auto zonderHerhaling = [&](const QString& doel, GeplandeHoroscoop kaart) {
        if (!kaart.Notities || kaart.Notities->empty())
            return kaart;
        std::vector<BronNotitie> blijven;
        for (const BronNotitie& notitie : *kaart.Notities) {
            // The letter T before a present text keeps it apart from an absent one: an absent
            // title gives "-", while the title "-" gives "T-". The separator keeps the end of one
            // part from running into the next.
            QString sleutel = doel + QChar(1) + (notitie.Titel ? u'T' + *notitie.Titel : QStringLiteral("-"))
                + QChar(1) + (notitie.Tekst ? u'T' + *notitie.Tekst : QStringLiteral("-"));
            // Notes made by the import all carry this run's moment, so title and text are enough
            // for them. Notes from the source count as the same only when their moments are equal
            // too.
            if (notitie.Titel != ImportNotitieTitel) {
                sleutel += QChar(1) + QString::number(notitie.AangemaaktOp.UtcTicks()) + QChar(1)
                    + (notitie.LaatstGewijzigdOp ? QString::number(notitie.LaatstGewijzigdOp->UtcTicks())
                                                 : QStringLiteral("-"));
            }
            if (loop.GezieneNotities.contains(sleutel))
                continue;
            loop.GezieneNotities.insert(sleutel);
            blijven.push_back(notitie);
        }
        // The list is shared and read-only, so it is replaced by a new one, and only when
        // something was dropped.
        if (blijven.size() != kaart.Notities->size())
            kaart.Notities = blijven.empty() ? nullptr
                                             : std::make_shared<const std::vector<BronNotitie>>(std::move(blijven));
        return kaart;
    };

    for (const BronPersoon& persoon : ctx.Inhoud->LosseUurhoeken()) {
        ct.WerpAlsAangevraagd();
        meldingen.clear();
        // The choice yields a temporary copy, which lives on through this reference until the end
        // of the loop's turn.
        const std::optional<QString>& radixLabel =
            persoon.RadixDetails ? persoon.RadixDetails->RadixLabel : std::optional<QString>();
        const QString naam = persoon.VolledigeNaam();
        // The notices name the chart by its label, else by the person's name, else by a fixed
        // word.
        const QString onderwerp = !TekstRegels::IsLeegOfWit(radixLabel) ? *radixLabel
            : !TekstRegels::IsLeegOfWit(naam)                           ? naam
                                                                        : QStringLiteral("Uurhoek");

        std::optional<VragenstellerKeuze> keuze;
        if (keuzes) {
            const auto gevonden = keuzes->constFind(persoon.Id);
            if (gevonden != keuzes->cend())
                keuze = *gevonden;
        }
        // A function of its own, so that each early return still reaches the loop below that
        // stores the notices.
        const auto plan = [&]() {
            if (!keuze) {
                meldingen.push_back(
                    M(MeldingSoort::UurhoekZonderVragensteller, onderwerp, std::nullopt, persoon.Id));
                return;
            }
            if (std::holds_alternative<UurhoekOverslaan>(*keuze)) {
                meldingen.push_back(M(MeldingSoort::UurhoekOvergeslagen, onderwerp, std::nullopt, persoon.Id));
                return;
            }
            // The person's birth data hold the moment and place of the question, so the natal
            // planning is reused and its result relabelled. When it gives nothing, it has already
            // added the notice.
            std::optional<GeplandeHoroscoop> radix = PlanRadix(ctx, persoon, meldingen);
            if (!radix)
                return;
            GeplandeHoroscoop kaart = std::move(*radix);
            kaart.Soort = GeplandeHoroscoop::SoortNaam(BronHoroscoopSoort::Uurhoek);
            kaart.Label = radixLabel ? *radixLabel : QStringLiteral("Uurhoek");
            kaart.OudersExpliciet = true;
            // The chart's own notes come first and the person's text after them. The list made by
            // PlanRadix held only that text, so it is rebuilt rather than extended.
            std::vector<BronNotitie> notities;
            if (persoon.RadixDetails && persoon.RadixDetails->Notities)
                notities = *persoon.RadixDetails->Notities;
            if (const BronNotitieLijst import = ImportNotitie(persoon.Notities, ctx.Tijdstip))
                notities.insert(notities.end(), import->begin(), import->end());
            kaart.Notities =
                notities.empty() ? nullptr : std::make_shared<const std::vector<BronNotitie>>(std::move(notities));

            if (const auto* uitImport = std::get_if<VragenstellerUitImport>(&*keuze)) {
                const qint32 id = uitImport->BronId;
                qint32 nummer = 0;
                const auto laatste = loop.LaatsteNummer.constFind(id);
                if (laatste != loop.LaatsteNummer.cend()) {
                    // Later charts count on from the last one given. With 3 as the person's
                    // largest number, the first horary chart gets 4 and the next 5.
                    nummer = *laatste + 1;
                } else {
                    // Asked once per person, since the numbers handed out here are tracked in this
                    // run. No answer means that the person was never planned, and the chart is
                    // left out with a notice.
                    const std::optional<qint32> grootste = opslag.GrootsteVolgnummerVanEerste(id);
                    if (!grootste) {
                        meldingen.push_back(M(MeldingSoort::VragenstellerNietBeschikbaar, onderwerp,
                                              QString::number(id), persoon.Id));
                        return;
                    }
                    nummer = *grootste + 1;
                }
                // Done only once the chart is certain to be kept; a chart turned away above must
                // not mark its notes as already given.
                kaart = zonderHerhaling(QStringLiteral("import:") + QString::number(id), std::move(kaart));
                kaart.Volgnummer = nummer;
                loop.LaatsteNummer.insert(id, nummer);
                opslag.VoegToewijzingToe(id, kaart);
                loop.VragenstellersUitImport.insert(id);
                ++loop.Afgeleid;
                if (kaart.MomentZelfBerekend)
                    ++loop.Berekend;
            } else if (const auto* bestaand = std::get_if<BestaandeVragensteller>(&*keuze)) {
                // The word in front keeps apart an imported and an existing person who happen to
                // have the same id.
                kaart = zonderHerhaling(QStringLiteral("bestaand:") + QString::number(bestaand->PersoonId),
                                        std::move(kaart));
                // The writer numbers it after the person's charts in the target.
                kaart.Volgnummer = 1;
                opslag.VoegBijBestaandeToe(GeplandeUurhoekBijBestaande{bestaand->PersoonId, bestaand->Naam, kaart});
                ++loop.BijBestaande;
            } else if (const auto* nieuw = std::get_if<NieuweVragensteller>(&*keuze);
                       nieuw && !TekstRegels::IsLeegOfWit(nieuw->Naam)) {
                const QString vragensteller = NormaliseerNaam(*nieuw->Naam);
                const qint32 mapIndex = MapVan(ctx, persoon, meldingen);
                // The folder is part of the key, so the same name in two folders gives two
                // querents.
                const QString sleutel = QString::number(mapIndex) + QChar(1) + vragensteller;
                // The position is taken before the entry is added, so it is where the new entry
                // will stand. "Anna" and then "anna" in one folder share the first entry.
                auto [plaats, isNieuw] = loop.VragenstellerPerSleutel.try_emplace(sleutel, loop.Vragenstellers.size());
                if (isNieuw) {
                    loop.Vragenstellers.push_back(Loop::Vragensteller{
                        vragensteller, sleutel, mapIndex, static_cast<qint32>(loop.Vragenstellers.size()), 0});
                }
                Loop::Vragensteller& entry = loop.Vragenstellers[plaats->second];
                // Raised before use, so that the chart numbers begin at 1.
                ++entry.Kaarten;
                kaart = zonderHerhaling(QStringLiteral("nieuw:") + entry.Sleutel, std::move(kaart));
                kaart.Volgnummer = entry.Kaarten;
                opslag.VoegNieuweKaartToe(entry.SleutelNummer, kaart);
            } else {
                // A new querent with a blank name is treated like a chart without a choice.
                meldingen.push_back(
                    M(MeldingSoort::UurhoekZonderVragensteller, onderwerp, std::nullopt, persoon.Id));
            }
        };
        plan();
        for (const Melding& melding : meldingen)
            opslag.VoegMelding(PlanStroom::Uurhoek, melding, -1);
    }

    // A name chosen in several folders makes several querents.
    std::map<QString, std::size_t, ZonderHoofdletters> groepPerNaam;
    // The map finds a group by name, while this list keeps the order of first appearance, so the
    // notices come in that order.
    std::vector<std::pair<QString, qint32>> groepen;
    for (const Loop::Vragensteller& entry : loop.Vragenstellers) {
        auto [plaats, isNieuw] = groepPerNaam.try_emplace(entry.Naam, groepen.size());
        if (isNieuw)
            groepen.emplace_back(entry.Naam, 0);
        // Entries are already unique per folder and name, so this counts the folders in which a
        // name was chosen.
        ++groepen[plaats->second].second;
    }
    for (const auto& [naam, aantal] : groepen) {
        if (aantal >= 2)
            opslag.VoegMelding(PlanStroom::Uurhoek,
                               M(MeldingSoort::VragenstellerInMeerdereMappen, naam, QString::number(aantal)), -1);
    }

    qint32 volgendeId = -1;
    for (const Loop::Vragensteller& entry : loop.Vragenstellers) {
        ct.WerpAlsAangevraagd();
        // Created persons get negative ids, passing over those the source already uses. If -1 and
        // -3 are taken, two querents get -2 and -4.
        while (ctx.Inhoud->IsEchtePersoon(volgendeId))
            --volgendeId;
        loop.NieuwePersonen.push_back(NieuwePersoonPlan{volgendeId, entry.Naam, entry.MapIndex, entry.SleutelNummer});
        --volgendeId;
        // This may be the only use of the fallback folder, so it must happen before Droogloop
        // decides whether to drop that folder.
        loop.TelPersoon(entry.MapIndex, ctx.VangnetIndex);
        // Charts of new querents are added to the total here and not while they are planned, so
        // they must not be counted there as well.
        loop.Afgeleid += entry.Kaarten;
        opslag.VoegMelding(PlanStroom::Uurhoek,
                           M(MeldingSoort::FictieveVragenstellerAangemaakt, entry.Naam, QString::number(entry.Kaarten)),
                           -1);
    }
}

// Nothing is read until the sequence is walked. It keeps the planner alive but holds the dry run
// by a bare pointer, so the dry run and its store must stay in place until the walk is over.
Reeks<std::vector<GeplandePersoon>> ImportPlanner::SchrijfPas(const PlanDroogloop* droogloop,
                                                              const AnnuleringsToken& ct)
{
    if (!droogloop)
        throw ArgumentNullFout(QStringLiteral("droogloop"));
    if (droogloop->Planner().get() != this)
        throw OngeldigeBewerkingFout(QStringLiteral("De droogloop is niet door deze planner gemaakt."));

    using Pagina = std::vector<GeplandePersoon>;
    std::shared_ptr<ImportPlanner> planner = shared_from_this();
    return Reeks<Pagina>::VanGenerator([planner, droogloop, ct]() -> Reeks<Pagina>::Generator {
        // Every note is created exactly as in the dry run.
        planner->m_tijdstip = droogloop->Tijdstip();
        struct Stand {
            qint32 paginagrootte = 1000;
            qint64 pagina = 0;
            bool bronKlaar = false;
            qint64 volgorde = 0;
            std::size_t nieuw = 0;
        };
        // Shared, so that copies of the step function go on from the same position.
        auto stand = std::make_shared<Stand>();
        stand->paginagrootte = planner->Paginagrootte;

        return [droogloop, ct, stand]() -> std::optional<Pagina> {
            IPlanOpslag& opslag = droogloop->Opslag();
            // The dry run's pages of the source, with the persons it planned and kept.
            while (!stand->bronKlaar) {
                ct.WerpAlsAangevraagd();
                // The number goes up with each request. The first missing page ends this part for
                // good, and later steps go straight to the new querents.
                std::optional<Pagina> pagina = opslag.Pagina(stand->pagina++);
                if (!pagina) {
                    stand->bronKlaar = true;
                    break;
                }
                for (GeplandePersoon& gepland : *pagina) {
                    ct.WerpAlsAangevraagd();
                    // Raised for each kept person, which gives back the planning order from the
                    // dry run. It must count before anything else is decided about the person.
                    const qint64 volgorde = stand->volgorde++;

                    auto& afgeleid = gepland.Afgeleid;
                    bool ongeldig = false;
                    std::vector<bool> laten(afgeleid.size(), true);
                    // Most dry runs mark no chart invalid: then nothing needs looking up.
                    for (std::size_t i = 0; i < afgeleid.size() && droogloop->KaartenOngeldig(); ++i) {
                        // The position is still the one stored in the dry run, so this comes
                        // before charts are removed or added. Charts without a parent reference
                        // were never checked and are not asked about.
                        if ((afgeleid[i].Ouder1 || afgeleid[i].Ouder2)
                            && opslag.IsOngeldig(volgorde, static_cast<qint32>(i))) {
                            laten[i] = false;
                            ongeldig = true;
                        }
                    }
                    if (ongeldig) {
                        // The rest keep their order and numbers: of charts 0, 1 and 2 with 1
                        // invalid, 0 and 2 remain.
                        std::vector<GeplandeHoroscoop> geldig;
                        for (std::size_t i = 0; i < afgeleid.size(); ++i)
                            if (laten[i])
                                geldig.push_back(std::move(afgeleid[i]));
                        afgeleid = std::move(geldig);
                    }
                    // Only the first planning of an id receives its horary charts.
                    if (droogloop->VragenstellersUitImport().contains(gepland.BronId)
                        && opslag.EerstGeplandeVolgorde(gepland.BronId) == volgorde) {
                        // The assigned numbers follow those of the first planning. Adding them to
                        // a later planning of the same id as well would write each horary chart
                        // twice.
                        for (GeplandeHoroscoop& kaart : opslag.Toewijzingen(gepland.BronId))
                            afgeleid.push_back(std::move(kaart));
                    }
                }
                if (!pagina->empty())
                    return std::move(*pagina);
            }

            const std::vector<NieuwePersoonPlan>& nieuwe = droogloop->NieuwePersonen();
            if (stand->nieuw >= nieuwe.size())
                return std::nullopt;
            const IImportTeksten& teksten = TekstenVan(droogloop->Opties());
            const Moment tijdstip = droogloop->Tijdstip();
            // A clock that stands still at the dry run's moment, so the created natal charts are
            // the same in every pass.
            const Klok vast = [tijdstip]() { return tijdstip; };
            Pagina pagina;
            // New querents get pages of their own after the kept ones: 2500 of them at a page size
            // of 1000 make pages of 1000, 1000 and 500.
            while (stand->nieuw < nieuwe.size() && pagina.size() < static_cast<std::size_t>(stand->paginagrootte)) {
                ct.WerpAlsAangevraagd();
                const NieuwePersoonPlan& plan = nieuwe[stand->nieuw++];
                const auto [voornaam, achternaam] = FictieveVragensteller::SplitsNaam(plan.Naam);
                GeplandePersoon persoon;
                persoon.BronId = plan.BronId;
                persoon.Voornaam = voornaam;
                persoon.Achternaam = achternaam;
                persoon.Notities = teksten.FictieveVragenstellerNotitie();
                persoon.MapIndex = plan.MapIndex;
                persoon.IsTijdOnbekend = true;
                persoon.Radix = FictieveVragensteller::MaakRadix(teksten.FictieveVragenstellerNotitieTitel(),
                                                                 teksten.FictieveVragenstellerNotitie(), vast);
                // Fetched by the querent's key number and not by the negative id, since the charts
                // were stored before that id was chosen.
                persoon.Afgeleid = opslag.NieuweKaarten(plan.SleutelNummer);
                pagina.push_back(std::move(persoon));
            }
            return pagina;
        };
    });
}

} // namespace Kern
