/*
 * Decides which persons and charts of a source go into an export, and answers questions about that
 * choice. A person has state 0 (stays out), 1 (chosen) or 2 (pulled in as the parent of a chosen
 * chart). Vul comes first: it writes the choices to tables beside those of the index, then settles
 * folders, notices and totals. After that ProbeerStaat, ProbeerStaten, Plaatsen and RangVan read
 * those tables through statements that are prepared on first use and kept. The work runs on the
 * connection shared with the index, so a lookup first checks that both plan and index still live.
 */
#include "model/SelectiePlan.h"

#include "basis/Fouten.h"
#include "model/BegrensdeReeks.h"
#include "model/IBronInhoud.h"
#include "model/MeegetrokkenPersoon.h"
#include "model/SelectieIndex.h"
#include "model/SelectieSql.h"
#include "model/ToegangsMelding.h"
#include "model/ToegangsOnderwerp.h"
#include "model/WerkbestandInhoud.h"

#include <algorithm>
#include <limits>

namespace Kern {

namespace {

    // Limits the notices and the pulled-in persons that the plan keeps in memory, and is the page
    // size for reading the source's notices. The totals are counted apart from it.
    constexpr qint64 MaxLijst = 1000;

    // The chart kinds whose charts refer to their parents' charts: composite,
    // combine and synastry.
    QString SoortenMetOuders()
    {
        return SelectieSql::Lijst(std::vector<qint32>{static_cast<qint32>(BronHoroscoopSoort::Composiet),
                                                      static_cast<qint32>(BronHoroscoopSoort::Combine),
                                                      static_cast<qint32>(BronHoroscoopSoort::Synastrie)});
    }

    // One column per chart kind bit, each made by kolom from the bit.
    template <class F>
    QString SoortKolommen(F kolom)
    {
        // Each column brings its own leading comma, so the text goes straight behind the last
        // fixed column of a SELECT.
        QString tekst;
        for (quint32 bit : SelectieIndex::SoortBits())
            tekst += QStringLiteral(", ") + kolom(QString::number(bit));
        return tekst;
    }

    // The bits of the declared chart kinds.
    quint32 BekendeSoorten()
    {
        // Used as a mask against kind values that are not declared: the value -1 gives bit 31,
        // which no declared kind has.
        quint32 bits = 0;
        for (quint32 bit : SelectieIndex::SoortBits())
            bits |= bit;
        return bits;
    }

    // ORs the kind columns from column eerste on into soorten.
    void LeesSoorten(const SqliteOpdracht& rij, int eerste, quint32& soorten)
    {
        // Each column holds its own bit or 0, so adding the values with OR gives the set of kinds,
        // whatever the order of the columns.
        for (int i = 0; i < AantalBronHoroscoopSoorten; ++i)
            soorten |= static_cast<quint32>(rij.Geheel(eerste + i));
    }

} // namespace

// Makes no tables yet. The plan shares ownership of the host and keeps the token of the index, so
// it can outlive the index and still tell whether m_index may be followed. The two lists are made
// from the members, because the parameters have been moved from by then; the sets must therefore
// be declared before the lists in the class.
SelectiePlan::SelectiePlan(SelectieIndex& index, bool alles, QSet<qint32> geblokkeerd, QSet<qint32> gekozenMappen)
    : m_index(&index)
    , m_host(index.Host().Gedeeld())
    , m_indexTeken(index.Teken())
    , m_alles(alles)
    , m_geblokkeerd(std::move(geblokkeerd))
    , m_gekozenMappen(std::move(gekozenMappen))
    , m_voorvoegsel(index.NieuwPlanVoorvoegsel())
    , m_geblokkeerdLijst(SelectieSql::Lijst(m_geblokkeerd))
    , m_gekozenLijst(SelectieSql::Lijst(m_gekozenMappen))
{
}

// Dispose can throw when the host is gone but the index is not, and an exception that leaves a
// destructor ends the program.
SelectiePlan::~SelectiePlan()
{
    try {
        Dispose();
    } catch (const Fout&) {
        // The host is gone, and the plan's tables with it.
    }
}

// Drops the plan's tables through the index if that still lives. If the index went first, only the
// statements are released. If the host is gone, the statements are released as well, and the
// exception goes on to the caller only while the index still lives.
void SelectiePlan::Dispose()
{
    if (!m_levend.Leeft())
        return;
    // Ended before the work starts, so that a disposal that throws is not tried again by the
    // destructor.
    m_levend.Beeindig();
    // Each statement the plan keeps must be in this list: one left out would go on holding the
    // tables that are to be dropped.
    const std::vector<SqliteOpdracht*> opdrachten{&m_staatOpdracht, &m_statenOpdracht, &m_rangOpdracht,
                                                  &m_plaatsenOpdracht, &m_verderOpdracht};
    const auto laatLos = [&] {
        for (SqliteOpdracht* opdracht : opdrachten)
            *opdracht = SqliteOpdracht();
    };
    try {
        m_host->Voer([&](SqliteVerbinding&) {
            // m_index may be followed only while its token lives. The three names are passed even
            // if a table was not made, since the index drops just those that are registered.
            if (m_indexTeken.Leeft())
                m_index->RuimPlanOp(opdrachten, {KeuzeTabel(), RangTabel(), MeeTabel()});
            else
                laatLos(); // the index that went first dropped the plan's tables
        });
    } catch (const ObjectVerwijderdFout&) {
        // The host is gone, the tables with its connection, and its closing
        // finalised the statements. Only an index that is still there expected
        // its host to be open.
        laatLos();
        if (m_indexTeken.Leeft())
            throw;
    }
}

// The plan is checked first, so when both are gone the error names the plan.
void SelectiePlan::ControleerBruikbaar() const
{
    m_levend.Controleer(QStringLiteral("SelectiePlan"));
    m_indexTeken.Controleer(QStringLiteral("SelectieIndex"));
}

// The pointer is bare, so the token is asked before it is followed. The methods that build SQL get
// their table names through here and fail the same way once the index is gone.
SelectieIndex& SelectiePlan::Index() const
{
    m_indexTeken.Controleer(QStringLiteral("SelectieIndex"));
    return *m_index;
}

// Has an answer only after Tel has filled m_soorten.
bool SelectiePlan::HeeftSoort(BronHoroscoopSoort soort) const noexcept
{
    return (m_soorten & SelectieIndex::SoortBit(soort)) != 0;
}

// Gives an SQL condition that is 0 or 1 and not NULL. Without COALESCE a person without a folder
// would give NULL, and NOT NULL is NULL again, so that person would silently drop out of a WHERE.
// An empty set gives the constant 0.
QString SelectiePlan::Verwijderd(const QString& kolom) const
{
    if (m_geblokkeerd.isEmpty())
        return QStringLiteral("0");
    return QStringLiteral("COALESCE(%1 IN (%2), 0)").arg(kolom, m_geblokkeerdLijst);
}

// The counterpart for chosen folders: a person without a folder counts as not chosen.
QString SelectiePlan::Gekozen(const QString& kolom) const
{
    if (m_gekozenMappen.isEmpty())
        return QStringLiteral("0");
    return QStringLiteral("COALESCE(%1 IN (%2), 0)").arg(kolom, m_gekozenLijst);
}

// The state as an SQL expression over a person row p and its choice row k, joined by KeuzeJoin.
// Its rules must stay equal to those of StaatVan. A choice row decides before the folder does;
// without one k.soort is NULL and the folder counts. A folder that is both chosen and blocked
// gives 0.
QString SelectiePlan::StaatSql(const QString& p, const QString& k) const
{
    const QString map = p + QStringLiteral(".map_id");
    if (m_alles)
        return QStringLiteral("(CASE WHEN %1 THEN 0 ELSE 1 END)").arg(Verwijderd(map));
    return QStringLiteral("(CASE WHEN %1.soort = 2 THEN 2 WHEN %1.soort = 1 THEN 1"
                          " WHEN %2 AND NOT %3 THEN 1 ELSE 0 END)")
        .arg(k, Gekozen(map), Verwijderd(map));
}

// The same decision as StaatSql, for values already read. Take folder 7 as chosen and not blocked:
// without a choice row the state is 1, with keuze 2 it is 2. An empty keuze equals neither number
// and falls through to the folder.
quint8 SelectiePlan::StaatVan(std::optional<qint32> map, std::optional<qint64> keuze) const
{
    const bool verwijderd = map && m_geblokkeerd.contains(*map);
    if (m_alles)
        return verwijderd ? 0 : 1;
    if (keuze == 2)
        return 2;
    // No test for a blocked folder is needed here, because KiesPersonen writes no choice row for
    // such a person.
    if (keuze == 1)
        return 1;
    return map && m_gekozenMappen.contains(*map) && !verwijderd ? 1 : 0;
}

// A left join, because persons chosen through their folder have no choice row. A plan for the
// whole content has no choice table at all, so there the text must be empty.
QString SelectiePlan::KeuzeJoin(const QString& p, const QString& k) const
{
    if (m_alles)
        return QString();
    return QStringLiteral(" LEFT JOIN %1 %2 ON %2.plaats = %3.plaats").arg(KeuzeTabel(), k, p);
}

QString SelectiePlan::PersoonVan(const QString& p, const QString& k) const
{
    return Index().PersoonTabel() + u' ' + p + KeuzeJoin(p, k);
}

// True for a chart that drops out because of a parent: its owner is not in a blocked folder, but
// at least one parent is. With folder 4 blocked, an owner in folder 1 and a parent in folder 4
// give 1. If the owner is in folder 4 too the result is 0, since that chart already goes out with
// its owner.
QString SelectiePlan::Vervallen(const QString& kaart) const
{
    if (m_geblokkeerd.isEmpty())
        return QStringLiteral("0");
    return QStringLiteral("(NOT %1 AND (%2 OR %3))")
        .arg(Verwijderd(kaart + QStringLiteral(".eigenaar_map")), Verwijderd(kaart + QStringLiteral(".ouder1_map")),
             Verwijderd(kaart + QStringLiteral(".ouder2_map")));
}

// Registered only once it exists. From then on the index drops the table if it is disposed before
// the plan.
void SelectiePlan::MaakTabel(SqliteVerbinding& verbinding, const QString& tabel, const QString& kolommen)
{
    verbinding.VoerUit(QStringLiteral("CREATE TABLE ") + tabel + QStringLiteral(" (") + kolommen + u')');
    Index().RegistreerPlanTabel(tabel);
}

// Must run inside a host call, and the order of its steps matters: parents are found from the
// chosen persons, folders from both, and the notices and totals read the finished choice table.
void SelectiePlan::Vul(SqliteVerbinding& verbinding, IBronInhoud& inhoud,
                       const std::optional<BronSelectieOpdracht>& opdracht, std::vector<Melding> mapMeldingen,
                       std::vector<BronMap> toegankelijk, const MappenKeuze& bepaalMappen)
{
    ControleerBruikbaar();
    // The presence of a request must agree with m_alles: the SQL of a plan that is not for the
    // whole content names this table.
    if (opdracht) {
        MaakTabel(verbinding, KeuzeTabel(),
                  QStringLiteral("plaats INTEGER PRIMARY KEY, soort INTEGER NOT NULL, ord INTEGER NOT NULL"));
    }
    BegrensdeReeks<Melding> meldingen(MaxLijst);
    for (Melding& melding : mapMeldingen)
        meldingen.Voeg(std::move(melding));
    // Without blocked folders no chart can drop out, so the pass over the charts is saved.
    if (!m_geblokkeerd.isEmpty())
        MeldVervallenKaarten(verbinding, inhoud, meldingen);

    if (opdracht) {
        // A copy that grows with the folders of persons chosen by id or pulled in. m_gekozenMappen
        // itself must not grow, or the other persons in those folders would count as chosen too.
        QSet<qint32> mappen = m_gekozenMappen;
        KiesPersonen(verbinding, *opdracht, mappen);
        if (opdracht->TrekOudersMee)
            TrekOudersMee(verbinding, inhoud, *opdracht, mappen);
        m_mappen = bepaalMappen(mappen);
    } else {
        m_mappen = std::move(toegankelijk);
    }
    // Has to follow the choices, because it asks for the state of the persons named in the
    // notices.
    MeldBronMeldingen(inhoud, meldingen);
    // The total includes notices that did not fit in the list.
    m_aantalMeldingen = meldingen.Totaal();
    m_meldingen = meldingen.NeemItems();
    Tel(verbinding);
}

void SelectiePlan::MeldBronMeldingen(IBronInhoud& inhoud, BegrensdeReeks<Melding>& meldingen)
{
    // What the source's reader left out or changed is part of what the export
    // carries, so its notices go into the plan's report: the persons it left
    // out are named there, or nowhere. A person the reader left out has no
    // state; its folder, kept by a working file's content, decides instead.
    const auto* werkbestand = dynamic_cast<const WerkbestandInhoud*>(&inhoud);
    // Decides for a person who is not in the index. If the folder is unknown it might be a blocked
    // one, so the notice goes along only with a whole content without blocked folders. With folder
    // 4 blocked and the whole content chosen, a person known to have no folder goes along, and one
    // from folder 4 does not.
    const auto gaatMeeZonderStaat = [&](qint32 persoonId) {
        if (!werkbestand)
            return m_alles && m_geblokkeerd.isEmpty();
        const auto weggelaten = werkbestand->WeggelatenPersonen().find(persoonId);
        if (weggelaten == werkbestand->WeggelatenPersonen().end())
            return m_alles && m_geblokkeerd.isEmpty();
        const std::optional<qint32>& map = weggelaten->second;
        if (!map)
            return m_alles;
        return !m_geblokkeerd.contains(*map) && (m_alles || m_gekozenMappen.contains(*map));
    };
    std::vector<Melding> pagina;
    // Handles one page of notices, so that the states are looked up in batches and not one by one.
    const auto verwerk = [&] {
        std::vector<qint32> ids;
        for (const Melding& melding : pagina) {
            if (melding.BronPersoonId)
                ids.push_back(*melding.BronPersoonId);
        }
        std::sort(ids.begin(), ids.end());
        // ProbeerStaten needs ascending ids without duplicates; of two equal ids only the first
        // would get the state.
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        const std::vector<std::optional<PersoonStaat>> staten = ProbeerStaten(ids);
        for (Melding& melding : pagina) {
            // A notice that names no person goes along only with the whole content.
            bool mee = m_alles;
            if (melding.BronPersoonId) {
                const auto plek = std::lower_bound(ids.cbegin(), ids.cend(), *melding.BronPersoonId);
                // The search always hits, because ids was collected from this same page.
                const std::optional<PersoonStaat>& staat = staten[static_cast<std::size_t>(plek - ids.cbegin())];
                mee = staat ? staat->Staat != 0 : gaatMeeZonderStaat(*melding.BronPersoonId);
            }
            if (mee)
                meldingen.Voeg(std::move(melding));
        }
        pagina.clear();
    };
    for (const Melding& melding : inhoud.Meldingen()) {
        pagina.push_back(melding);
        if (static_cast<qint64>(pagina.size()) >= MaxLijst)
            verwerk();
    }
    // Handles the remainder: 2500 notices make two pages of 1000 and a last one of 500. An empty
    // page does nothing.
    verwerk();
}

// Reports the charts that drop out because of a parent, in the order of the index. Once the list
// is full the loop goes on, so that the total stays right.
void SelectiePlan::MeldVervallenKaarten(SqliteVerbinding& verbinding, IBronInhoud& inhoud,
                                       BegrensdeReeks<Melding>& meldingen)
{
    struct Rij {
        qint32 persoon;
        qint32 volgnummer;
    };
    auto lees = verbinding.Bereid(
        QStringLiteral("SELECT kk.persoon, kk.volgnummer FROM %1 kk WHERE %2 ORDER BY kk.i")
            .arg(Index().KaartTabel(), Vervallen(QStringLiteral("kk"))));
    while (lees.Stap()) {
        if (meldingen.IsVol()) {
            // Past the shown notices only the count matters: no subject lookup.
            meldingen.TelAlleen();
            continue;
        }
        const Rij rij{static_cast<qint32>(lees.Geheel(0)), static_cast<qint32>(lees.Geheel(1))};
        meldingen.Voeg(ToegangsMelding::OuderInOntoegankelijkeMap(
            ToegangsOnderwerp::VanKaart(inhoud, Index(), rij.persoon, rij.volgnummer), rij.persoon));
    }
}

// Writes a choice row for each requested person who is indexed and not in a blocked folder, and
// adds that person's folder to mappen.
void SelectiePlan::KiesPersonen(SqliteVerbinding& verbinding, const BronSelectieOpdracht& opdracht,
                                QSet<qint32>& mappen)
{
    auto zoek = verbinding.Bereid(
        QStringLiteral("SELECT sp.plaats, p.map_id FROM %1 sp JOIN %2 p ON p.plaats = sp.plaats WHERE sp.id = $id")
            .arg(Index().PlaatsTabel(), Index().PersoonTabel()));
    // The first mention of a person keeps its place.
    auto voegToe = verbinding.Bereid(
        QStringLiteral("INSERT OR IGNORE INTO %1 (plaats, soort, ord) VALUES ($plaats, 1, $ord)").arg(KeuzeTabel()));
    // Take the request 7, 99, 3, 7 with 99 unknown: person 7 gets 1, person 3 gets 3, and the
    // second 7 is ignored. The number therefore never exceeds the length of the request, which the
    // sort key in TrekOudersMee relies on.
    qint64 ord = 0;
    for (qint32 id : opdracht.PersoonIds) {
        ++ord; // skipped ids count too
        zoek.Bind("$id", id);
        if (!zoek.Stap())
            continue;
        const qint64 plaats = zoek.Geheel(0);
        // Both columns are read before the reset, which ends the row. For NULL, Geheel gives no
        // usable folder, so map counts only together with heeftMap.
        const bool heeftMap = !zoek.IsNull(1);
        const auto map = static_cast<qint32>(zoek.Geheel(1));
        zoek.Reset();
        if (heeftMap && m_geblokkeerd.contains(map))
            continue;
        voegToe.Bind("$plaats", plaats).Bind("$ord", ord).VoerUit();
        if (verbinding.Wijzigingen() > 0 && heeftMap)
            mappen.insert(map);
    }
}

// Pulls in the parents of the chosen charts who are not chosen themselves. They get state 2: they
// go along as persons, but their own charts do not.
void SelectiePlan::TrekOudersMee(SqliteVerbinding& verbinding, IBronInhoud& inhoud,
                                 const BronSelectieOpdracht& opdracht, QSet<qint32>& mappen)
{
    // SQLite numbers volg upwards as rows are added, so it records the order of the insert below.
    // UNIQUE on plaats, with INSERT OR IGNORE, lets the first candidate for a parent win.
    MaakTabel(verbinding, MeeTabel(),
              QStringLiteral("volg INTEGER PRIMARY KEY, plaats INTEGER NOT NULL UNIQUE, door INTEGER NOT NULL,"
                             " door_volgnummer INTEGER NOT NULL, door_soort INTEGER NOT NULL"));

    // The candidates through parent n of the chosen owners' charts that stay.
    const auto kant = [&](int n) {
        const QString ouder = QStringLiteral("kk.ouder") + QString::number(n);
        return QStringLiteral("SELECT kk.i AS i, %1 AS n, %2 AS ouder, kk.persoon AS door, kk.volgnummer AS volgnummer,"
                              " kk.soort AS soort,"
                              " CASE WHEN k.soort = 1 THEN k.ord ELSE $naIds + kk.eigenaar_plaats END AS sleutel"
                              " FROM %3 kk JOIN %4 WHERE p.plaats = kk.eigenaar_plaats"
                              " AND kk.soort IN (%5) AND %2 IS NOT NULL AND %6 = 1 AND NOT %7")
            .arg(QString::number(n), ouder, Index().KaartTabel(), PersoonVan(QStringLiteral("p"), QStringLiteral("k")),
                 SoortenMetOuders(), StaatSql(QStringLiteral("p"), QStringLiteral("k")),
                 Vervallen(QStringLiteral("kk")));
    };
    // Owners chosen one by one come first, in request order, then owners chosen
    // through their folder, in source order; a parent keeps its first candidate.
    auto invoegen = verbinding.Bereid(
        QStringLiteral("INSERT OR IGNORE INTO %1 (plaats, door, door_volgnummer, door_soort)"
                       " SELECT q.plaats, c.door, c.volgnummer, c.soort FROM (%2 UNION ALL %3) c"
                       " JOIN %4 sq ON sq.id = c.ouder JOIN %5 q ON q.plaats = sq.plaats%6"
                       " WHERE %7 <> 1 ORDER BY c.sleutel, c.i, c.n")
            .arg(MeeTabel(), kant(1), kant(2), Index().PlaatsTabel(), Index().PersoonTabel(),
                 KeuzeJoin(QStringLiteral("q"), QStringLiteral("kq")),
                 StaatSql(QStringLiteral("q"), QStringLiteral("kq"))));
    // Puts folder owners behind the requested ones. With three requested ids those have keys 1 to
    // 3, and an owner at position 0 gets 4 + 0 = 4. The parameter occurs in both halves of the
    // union, and one bind fills both.
    invoegen.Bind("$naIds", static_cast<qint64>(opdracht.PersoonIds.size()) + 1).VoerUit();

    // Done only after the candidates are complete, since that query reads the choice table itself.
    // The keys cannot clash: a pulled-in person did not have state 1 and so has no choice row yet.
    verbinding.VoerUit(
        QStringLiteral("INSERT INTO %1 (plaats, soort, ord) SELECT plaats, 2, 0 FROM %2")
            .arg(KeuzeTabel(), MeeTabel()));
    auto mapLezer = verbinding.Bereid(
        QStringLiteral("SELECT DISTINCT p.map_id FROM %1 m JOIN %2 p ON p.plaats = m.plaats WHERE p.map_id IS NOT NULL")
            .arg(MeeTabel(), Index().PersoonTabel()));
    while (mapLezer.Stap())
        mappen.insert(static_cast<qint32>(mapLezer.Geheel(0)));
    // Counted in the table, because the list read next stops at MaxLijst.
    m_aantalMeegetrokken = verbinding.GeheelVan(QStringLiteral("SELECT COUNT(*) FROM ") + MeeTabel()).value_or(0);
    LeesMeegetrokken(verbinding, inhoud, static_cast<qint32>(MaxLijst));
}

// Reads the first max pulled-in persons in the order they were found, each with the label of the
// chart that brought them in.
void SelectiePlan::LeesMeegetrokken(SqliteVerbinding& verbinding, IBronInhoud& inhoud, qint32 max)
{
    struct Rij {
        qint32 persoon;
        qint32 door;
        qint32 volgnummer;
        qint32 soort;
    };
    std::vector<Rij> rijen;
    auto lees = verbinding.Bereid(QStringLiteral("SELECT p.id, m.door, m.door_volgnummer, m.door_soort FROM %1 m"
                                                 " JOIN %2 p ON p.plaats = m.plaats ORDER BY m.volg LIMIT $max")
                                      .arg(MeeTabel(), Index().PersoonTabel()));
    lees.Bind("$max", max);
    while (lees.Stap()) {
        rijen.push_back({static_cast<qint32>(lees.Geheel(0)), static_cast<qint32>(lees.Geheel(1)),
                         static_cast<qint32>(lees.Geheel(2)), static_cast<qint32>(lees.Geheel(3))});
    }
    // The index holds no labels, so the chart is looked up in the content by owner, number and
    // kind.
    for (const Rij& rij : rijen) {
        std::optional<MeegetrokkenPersoon> persoon;
        for (const BronHoroscoop& horoscoop : inhoud.HoroscopenVan(rij.door)) {
            if (horoscoop.Volgnummer == rij.volgnummer && static_cast<qint32>(horoscoop.Soort) == rij.soort) {
                persoon = MeegetrokkenPersoon{rij.persoon, rij.door, horoscoop};
                break;
            }
        }
        // The index names a chart that the content does not have, so the two do not belong
        // together and the plan cannot be filled.
        if (!persoon) {
            throw OngeldigeBewerkingFout(
                QStringLiteral(
                    "De horoscoop #%1 van persoon %2 staat niet in de inhoud; hoort de index bij deze inhoud?")
                    .arg(rij.volgnummer)
                    .arg(rij.door));
        }
        m_meegetrokken.push_back({persoon->PersoonId, persoon->DoorPersoonId, persoon->DoorHoroscoop.Label});
    }
}

// Adds up persons, charts, kinds and the usable flag in parts that do not overlap, then takes off
// the charts that drop out because of a parent.
void SelectiePlan::Tel(SqliteVerbinding& verbinding)
{
    qint64 personen = 0;
    qint64 horoscopen = 0;
    quint32 soorten = 0;
    bool bruikbaar = false;
    // Runs a query of persons, charts, usable flag and kinds, and adds its row.
    const auto telOp = [&](const QString& sql) {
        // An aggregate without GROUP BY gives one row even over nothing, so the step needs no
        // check; COALESCE in the queries turns the NULL of an empty sum into 0.
        auto q = verbinding.Bereid(sql);
        q.Stap();
        personen += q.Geheel(0);
        horoscopen += q.Geheel(1);
        bruikbaar = bruikbaar || q.Geheel(2) != 0;
        LeesSoorten(q, 3, soorten);
        q.Reset();
    };
    // SQLite has no built-in aggregate that ORs, so each bit gets its own MAX. For kinds 1 and 128
    // a single MAX would give 128, while the separate columns give 1 and 128, together 129.
    const auto maxBit = [](const QString& kolom) {
        return SoortKolommen(
            [&](const QString& b) { return QStringLiteral("COALESCE(MAX(%1 & %2), 0)").arg(kolom, b); });
    };
    const auto gekozenMap = [&](const QString& kolom) {
        return QStringLiteral("(%1 AND NOT %2)").arg(Gekozen(kolom), Verwijderd(kolom));
    };

    // Whole folders from the index's totals, without touching person rows.
    const QString map = QStringLiteral("m.map_id");
    telOp(QStringLiteral("SELECT COALESCE(SUM(m.aantal), 0), COALESCE(SUM(m.horoscopen), 0),"
                         " COALESCE(MAX(m.bruikbaar), 0)%1 FROM %2 m WHERE %3")
              .arg(maxBit(QStringLiteral("m.soorten")), Index().MapTabel(),
                   m_alles ? QStringLiteral("NOT ") + Verwijderd(map) : gekozenMap(map)));
    // A person chosen by id whose folder is chosen too is already in the folder totals, so the
    // first query below leaves out such folders.
    if (!m_alles) {
        // Persons chosen by id outside the counted folders.
        telOp(QStringLiteral("SELECT COUNT(*), COALESCE(SUM(p.horoscopen), 0), COALESCE(MAX(p.vlaggen & 1), 0)%1"
                             " FROM %2 k JOIN %3 p ON p.plaats = k.plaats WHERE k.soort = 1 AND NOT %4")
                  .arg(maxBit(QStringLiteral("p.soorten")), KeuzeTabel(), Index().PersoonTabel(),
                       gekozenMap(QStringLiteral("p.map_id"))));
        // Pulled-in persons count, their charts and kinds do not go along.
        telOp(QStringLiteral("SELECT COUNT(*), 0, COALESCE(MAX(p.vlaggen & 1), 0)%1 FROM %2 k"
                             " JOIN %3 p ON p.plaats = k.plaats WHERE k.soort = 2")
                  .arg(SoortKolommen([](const QString&) { return QStringLiteral("0"); }), KeuzeTabel(),
                       Index().PersoonTabel()));
    } else {
        // Charts whose owner is no indexed person go with a whole-content export.
        horoscopen += Index().AantalHoroscopenZonderPersoon();
        soorten |= Index().SoortenZonderPersoon();
    }

    // Charts that refer to other charts: those with a parent in an inaccessible
    // folder drop out, the kinds of the others count.
    const QString eigenaar = QStringLiteral("kk.eigenaar_map");
    // Keeps to the charts that were counted above, or the subtraction would go too far. Charts of
    // pulled-in owners fall outside it: their choice row has kind 2, which meets neither
    // condition.
    const QString eigenaarFilter =
        m_alles ? QStringLiteral("NOT ") + Verwijderd(eigenaar)
                : QStringLiteral("kk.eigenaar_plaats IS NOT NULL AND (k.soort = 1 OR (k.plaats IS NULL AND %1))")
                      .arg(gekozenMap(eigenaar));
    const QString keuzeJoin =
        m_alles ? QString() : QStringLiteral(" LEFT JOIN %1 k ON k.plaats = kk.eigenaar_plaats").arg(KeuzeTabel());
    {
        // One row per kind: the drop-out test holds the folder lists, and written
        // once per kind column SQLite would evaluate it that many times per chart.
        auto q = verbinding.Bereid(
            QStringLiteral("SELECT soort, SUM(v), MIN(v) FROM (SELECT CASE WHEN %1 THEN 1 ELSE 0 END AS v,"
                           " kk.soort AS soort FROM %2 kk%3 WHERE %4) GROUP BY soort")
                .arg(Vervallen(QStringLiteral("kk")), Index().KaartTabel(), keuzeJoin, eigenaarFilter));
        // v is 1 for a chart that drops out. With three charts of a kind and one dropped, SUM is 1
        // and MIN is 0: one chart off the total, and the kind stays. If all three drop, MIN is 1
        // and the kind is not added.
        while (q.Stap()) {
            horoscopen -= q.Geheel(1);
            if (q.Geheel(2) == 0)
                soorten |= SelectieIndex::SoortBit(static_cast<BronHoroscoopSoort>(q.Geheel(0))) & BekendeSoorten();
        }
    }

    // Assigned at the end, so a query that fails leaves the earlier totals as they were.
    m_aantalPersonen = personen;
    m_aantalHoroscopen = horoscopen;
    m_soorten = soorten;
    m_bruikbaar = bruikbaar;
}

// Making and filling have separate flags, because Plaatsen wants the table to exist without paying
// for its contents.
void SelectiePlan::MaakRangTabel(SqliteVerbinding& verbinding)
{
    if (m_rangTabelGemaakt)
        return;
    MaakTabel(verbinding, RangTabel(), QStringLiteral("rang INTEGER PRIMARY KEY, plaats INTEGER NOT NULL UNIQUE"));
    m_rangTabelGemaakt = true;
}

// Fills the rank table once, on first need. SQLite numbers rang from 1 in the order of insertion,
// so positions 0, 2 and 5 get ranks 1, 2 and 3.
void SelectiePlan::BouwRang(SqliteVerbinding& verbinding)
{
    if (m_rangGebouwd)
        return;
    MaakRangTabel(verbinding);
    // Export order is source order, whatever the order of the request.
    verbinding.VoerUit(QStringLiteral("INSERT INTO %1 (plaats) SELECT p.plaats FROM %2 WHERE %3 <> 0 ORDER BY p.plaats")
                           .arg(RangTabel(), PersoonVan(QStringLiteral("p"), QStringLiteral("k")),
                                StaatSql(QStringLiteral("p"), QStringLiteral("k"))));
    m_rangGebouwd = true;
}

// Gives the three columns that LeesStaat reads, in that order, plus their FROM part. A
// whole-content plan selects NULL as the third, so that the column numbers stay the same.
QString SelectiePlan::StaatKolommenSql() const
{
    // The state is decided by StaatVan, not by StaatSql: SQLite builds the
    // folder lists of StaatSql into a temporary b-tree on every run of a
    // statement, which for one lookup per chart costs several times the lookup
    // itself.
    return QStringLiteral("p.plaats, p.map_id, %1 FROM %2 sp JOIN %3 p ON p.plaats = sp.plaats%4")
        .arg(m_alles ? QStringLiteral("NULL") : QStringLiteral("k.soort"), Index().PlaatsTabel(),
             Index().PersoonTabel(), KeuzeJoin(QStringLiteral("p"), QStringLiteral("k")));
}

// Reads position, folder and choice from three columns starting at eerste: 0 for a single lookup,
// 1 in ProbeerStaten, where the id comes first.
std::optional<PersoonStaat> SelectiePlan::LeesStaat(const SqliteOpdracht& rij, int eerste) const
{
    const std::optional<qint32> map =
        rij.IsNull(eerste + 1) ? std::nullopt : std::optional<qint32>(static_cast<qint32>(rij.Geheel(eerste + 1)));
    const std::optional<qint64> keuze =
        rij.IsNull(eerste + 2) ? std::nullopt : std::optional<qint64>(rij.Geheel(eerste + 2));
    return PersoonStaat{static_cast<qint32>(rij.Geheel(eerste)), map, StaatVan(map, keuze)};
}

// Gives none for an id that is not indexed, which differs from state 0, an indexed person who
// stays out.
std::optional<PersoonStaat> SelectiePlan::ProbeerStaat(qint32 persoonId)
{
    return m_host->Voer([&](SqliteVerbinding& verbinding) -> std::optional<PersoonStaat> {
        ControleerBruikbaar();
        if (!m_staatOpdracht.IsGeldig())
            m_staatOpdracht = verbinding.Bereid(QStringLiteral("SELECT ") + StaatKolommenSql()
                                                + QStringLiteral(" WHERE sp.id = $id"));
        m_staatOpdracht.Bind("$id", persoonId);
        std::optional<PersoonStaat> staat;
        if (m_staatOpdracht.Stap())
            staat = LeesStaat(m_staatOpdracht, 0);
        // Ends the pass, so that the kept statement can be bound again and does not hold up a drop
        // of its tables.
        m_staatOpdracht.Reset();
        return staat;
    });
}

// Gives a state per id, in the order of ids, which must be ascending and without duplicates. An id
// that is not indexed stays empty.
std::vector<std::optional<PersoonStaat>> SelectiePlan::ProbeerStaten(const std::vector<qint32>& ids)
{
    // Ids this far apart or nearer share one range pass: a pass never reads more
    // than this many index rows per id it was asked for.
    constexpr qint64 MaxAfstand = 16;
    return m_host->Voer([&](SqliteVerbinding& verbinding) {
        ControleerBruikbaar();
        if (!m_statenOpdracht.IsGeldig())
            m_statenOpdracht = verbinding.Bereid(QStringLiteral("SELECT sp.id, ") + StaatKolommenSql()
                                                 + QStringLiteral(" WHERE sp.id BETWEEN $van AND $tot ORDER BY sp.id"));
        std::vector<std::optional<PersoonStaat>> staten(ids.size());
        std::size_t begin = 0;
        while (begin < ids.size()) {
            std::size_t eind = begin + 1;
            // Ids 1, 10 and 30 make two passes: 1 to 10, as they are 9 apart, and 30 alone, as 20
            // is more than 16. The subtraction is done in 64 bits, since the distance between two
            // 32-bit ids may not fit in 32.
            while (eind < ids.size() && static_cast<qint64>(ids[eind]) - ids[eind - 1] <= MaxAfstand)
                ++eind;
            m_statenOpdracht.Bind("$van", ids[begin]).Bind("$tot", ids[eind - 1]);
            std::size_t i = begin;
            try {
                // Walks rows and ids side by side, both ascending. For ids 3, 5 and 8 and rows 3,
                // 4 and 5, row 4 is passed over and the entry for 8 stays empty.
                while (i < eind && m_statenOpdracht.Stap()) {
                    const auto id = static_cast<qint32>(m_statenOpdracht.Geheel(0));
                    while (i < eind && ids[i] < id)
                        ++i;
                    if (i < eind && ids[i] == id)
                        staten[i++] = LeesStaat(m_statenOpdracht, 1);
                }
            } catch (...) {
                m_statenOpdracht.Reset();
                throw;
            }
            // The loop may stop before the last row, once the ids of this range are used up, so
            // the pass has to be ended here.
            m_statenOpdracht.Reset();
            begin = eind;
        }
        return staten;
    });
}

// Gives up to aantal positions of the persons who go along, from the zero-based place begin in
// export order.
std::vector<qint32> SelectiePlan::Plaatsen(qint64 begin, qint32 aantal)
{
    return m_host->Voer([&](SqliteVerbinding& verbinding) {
        ControleerBruikbaar();
        std::vector<qint32> plaatsen;
        // Pages read in order, the way an export reads, go on from the position
        // where the one before ended: the rank table that any other page needs
        // costs a pass over every person.
        const qint64 vorigeEind = m_vorigeBegin + static_cast<qint64>(m_vorigePlaatsen.size());
        if (!m_rangGebouwd && (begin == 0 || (begin >= m_vorigeBegin && begin <= vorigeEind))) {
            // Made though not filled: the plan's tables stay the same whichever
            // way it is paged.
            MaakRangTabel(verbinding);
            // The position after which reading goes on. If the last page began at 10 and held 20,
            // 22 and 25, then begin 13 takes index 2 and goes on after 25, and begin 12 goes on
            // after 22. Asking for 10 again reuses the start of that page. For begin 0 the lowest
            // number is used, so that position 0 is included.
            const qint64 na = begin == 0 ? std::numeric_limits<qint64>::min()
                : begin == m_vorigeBegin ? m_vorigeNa
                                         : m_vorigePlaatsen[static_cast<std::size_t>(begin - m_vorigeBegin - 1)];
            if (!m_verderOpdracht.IsGeldig()) {
                m_verderOpdracht = verbinding.Bereid(
                    QStringLiteral("SELECT p.plaats FROM %1 WHERE p.plaats > $na AND %2 <> 0"
                                   " ORDER BY p.plaats LIMIT $aantal")
                        .arg(PersoonVan(QStringLiteral("p"), QStringLiteral("k")),
                             StaatSql(QStringLiteral("p"), QStringLiteral("k"))));
            }
            m_verderOpdracht.Bind("$na", na).Bind("$aantal", aantal);
            while (m_verderOpdracht.Stap())
                plaatsen.push_back(static_cast<qint32>(m_verderOpdracht.Geheel(0)));
            // Remembered so that the next page, or this one again, can go on without the rank
            // table.
            m_vorigeBegin = begin;
            m_vorigeNa = na;
            m_vorigePlaatsen = plaatsen;
            return plaatsen;
        }
        BouwRang(verbinding);
        if (!m_plaatsenOpdracht.IsGeldig()) {
            m_plaatsenOpdracht = verbinding.Bereid(
                QStringLiteral("SELECT plaats FROM %1 WHERE rang > $begin ORDER BY rang LIMIT $aantal")
                    .arg(RangTabel()));
        }
        // Ranks count from 1 and begin from 0, so begin 3 with aantal 2 reads ranks 4 and 5.
        m_plaatsenOpdracht.Bind("$begin", begin).Bind("$aantal", aantal);
        while (m_plaatsenOpdracht.Stap())
            plaatsen.push_back(static_cast<qint32>(m_plaatsenOpdracht.Geheel(0)));
        return plaatsen;
    });
}

// Gives the place in export order, counted from 1, or 0 when the id is not indexed or the person
// stays out. This fills the rank table, and from then on Plaatsen reads its pages from it.
qint64 SelectiePlan::RangVan(qint32 persoonId)
{
    return m_host->Voer([&](SqliteVerbinding& verbinding) -> qint64 {
        ControleerBruikbaar();
        BouwRang(verbinding);
        if (!m_rangOpdracht.IsGeldig()) {
            m_rangOpdracht = verbinding.Bereid(
                QStringLiteral("SELECT r.rang FROM %1 sp JOIN %2 r ON r.plaats = sp.plaats WHERE sp.id = $id")
                    .arg(Index().PlaatsTabel(), RangTabel()));
        }
        m_rangOpdracht.Bind("$id", persoonId);
        const qint64 rang = m_rangOpdracht.Stap() ? m_rangOpdracht.Geheel(0) : 0;
        m_rangOpdracht.Reset();
        return rang;
    });
}

} // namespace Kern
