/*
 * Writes an import plan into the target database as one transaction, and can work out beforehand
 * what such a write would do. Schrijf remembers the journal mode, switches it, lets
 * SchrijfInTransactie insert folders, persons and charts and clear out new folders that stayed
 * empty, then puts the mode back on success and on failure alike. Vooruitblik runs the assigning
 * half of the same work over the same kind of SchrijfContext, but inserts nothing and returns
 * counts. The order inside the transaction matters: folders get their ids before the persons that
 * point at them, and emptiness is judged only after the last insert.
 */
#include "importing/DatabaseSchrijver.h"

#include "basis/Fouten.h"
#include "basis/Spoor.h"
#include "basis/TekstRegels.h"
#include "basis/TijdTekst.h"
#include "database/DatabaseAanmaker.h"
#include "database/DoelMapRijen.h"
#include "database/DoelVerbinding.h"
#include "database/PincodeHasher.h"
#include "importing/SchijfFout.h"
#include "importing/SchrijfContext.h"
#include "model/MapToegankelijkheid.h"
#include "planning/PlanDroogloop.h"

#include <QFileInfo>
#include <QSet>
#include <QStringList>

namespace Kern {

namespace {

    // Milliseconds to wait for a lock while the journal mode is switched; ZetImportJournaal swaps
    // it for the usual DoelVerbinding::Wachttijd() before it returns or throws.
    constexpr int WachttijdBijWisselMs = 2000;

    // Gives the mode in lower case so that it can be compared directly with the names in
    // IsJournaalModus. Without a row the result is an empty text, which HerstelJournaal then
    // treats as nothing to put back.
    QString LeesJournaal(SqliteVerbinding& verbinding)
    {
        auto opdracht = verbinding.Bereid(QStringLiteral("PRAGMA journal_mode"));
        QString modus;
        if (opdracht.Stap())
            modus = opdracht.Tekst(0).value_or(QString());
        opdracht.Reset();
        return modus.toLower();
    }

    // The import writes under a rollback journal that is emptied, not deleted,
    // at the commit, with every sync SQLite can make: a crash or power cut
    // during the import leaves either the old database or the whole import.
    // When another connection keeps the database in WAL the switch cannot take;
    // the import then writes in the mode the database has, which is still one
    // atomic transaction.
    void ZetImportJournaal(SqliteVerbinding& verbinding)
    {
        // The switch needs the database to itself, so another open connection can make it wait;
        // this wait holds for the switch alone.
        verbinding.ZetWachttijd(WachttijdBijWisselMs);
        try {
            QString uitkomst;
            bool gelukt = false;
            try {
                auto opdracht = verbinding.Bereid(QStringLiteral("PRAGMA journal_mode=TRUNCATE"));
                if (opdracht.Stap())
                    uitkomst = opdracht.Tekst(0).value_or(QString());
                opdracht.Reset();
                gelukt = true;
            } catch (const SqliteFout& fout) {
                // A refused switch is only reported, since the import can go on in the mode the
                // database has. Other kinds of exception pass on to the outer handler, which
                // restores the wait first.
                Spoor::Waarschuwing(QStringLiteral("[Journaal] De database kon niet in een rollbackjournaal gezet "
                                                   "worden (")
                                    + fout.Bericht() + QStringLiteral("); de import schrijft in WAL."));
            }
            // After an SqliteFout the warning has been given already, so neither branch below may
            // run.
            if (gelukt) {
                // EXTRA is set only once TRUNCATE is really in force; in another mode the
                // connection keeps the sync setting it had.
                if (uitkomst.compare(QStringLiteral("truncate"), Qt::CaseInsensitive) == 0)
                    verbinding.VoerUit(QStringLiteral("PRAGMA synchronous=EXTRA"));
                else
                    Spoor::Waarschuwing(QStringLiteral("[Journaal] De database kon niet in een rollbackjournaal gezet "
                                                       "worden (journal_mode bleef '")
                                        + uitkomst + QStringLiteral("'); de import schrijft in die stand."));
            }
        } catch (...) {
            verbinding.ZetWachttijd(DoelVerbinding::Wachttijd());
            throw;
        }
        verbinding.ZetWachttijd(DoelVerbinding::Wachttijd());
    }

    // The journal modes SQLite names: the only texts that go back into a
    // PRAGMA, which takes no parameters.
    bool IsJournaalModus(const QString& modus)
    {
        // The names are in lower case and the comparison is exact, so a caller passes a mode that
        // went through LeesJournaal.
        static const QStringList modi{QStringLiteral("delete"), QStringLiteral("truncate"), QStringLiteral("persist"),
                                      QStringLiteral("memory"), QStringLiteral("wal"), QStringLiteral("off")};
        return modi.contains(modus);
    }

    // WAL has its own text because the main program restores that mode by itself; for another mode
    // the user is told which one was not put back.
    void WaarschuwHerstel(const QString& modus, const QString& reden)
    {
        if (modus == QStringLiteral("wal"))
            Spoor::Waarschuwing(QStringLiteral("[Journaal] Kon de database na de import niet terugzetten naar WAL (")
                                + reden + QStringLiteral("); Quenvaris zet WAL bij de start zelf terug."));
        else
            Spoor::Waarschuwing(QStringLiteral("[Journaal] Kon de database na de import niet terugzetten naar "
                                               "journal_mode '")
                                + modus + QStringLiteral("' (") + reden + QStringLiteral(")."));
    }

    // Puts back the journal mode the database had before the import. Leaving
    // TRUNCATE would leave an empty "-journal" file beside a database that
    // deletes its journal; going back to DELETE or WAL removes it. Never fails:
    // a database left in the rollback journal still works, and the main program
    // puts WAL back itself when it starts.
    void HerstelJournaal(SqliteVerbinding& verbinding, const QString& modus) noexcept
    {
        try {
            // An empty or unknown mode is left alone, and so is a mode that already holds. When
            // the switch to TRUNCATE failed on a WAL database, for example, this reads "wal" on
            // both sides and returns without a second warning.
            if (!IsJournaalModus(modus) || LeesJournaal(verbinding) == modus)
                return;
            auto opdracht = verbinding.Bereid(QStringLiteral("PRAGMA journal_mode=") + modus);
            QString uitkomst;
            if (opdracht.Stap())
                uitkomst = opdracht.Tekst(0).value_or(QString());
            opdracht.Reset();
            if (uitkomst.toLower() != modus)
                WaarschuwHerstel(modus, QStringLiteral("journal_mode bleef '") + uitkomst + QLatin1Char('\''));
        } catch (const Fout& fout) {
            WaarschuwHerstel(modus, fout.Bericht());
        } catch (...) {
            WaarschuwHerstel(modus, QStringLiteral("onbekende fout"));
        }
    }

    // An absent or invalid PIN leaves the row untouched, without an error or a notice. A new
    // folder then counts as unprotected, and RuimLegeNieuweMappenOp may remove it when it stays
    // empty.
    void ZetPincode(SqliteVerbinding& verbinding, qint32 mapId, const std::optional<QString>& pincode)
    {
        if (!PincodeHasher::IsGeldigePincode(pincode))
            return;
        // The hash binds the folder id, so it is made once the folder exists.
        verbinding.Bereid(QStringLiteral("UPDATE Mappen SET PincodeHash = $hash WHERE Id = $id"))
            .Bind("$hash", PincodeHasher::Hasheer(mapId, pincode))
            .Bind("$id", mapId)
            .VoerUit();
    }

    // Turns the plan's folders into rows and tells the rest of the import which row each plan
    // index became. It keeps references only, so the notices, the connection and the token must
    // outlive it; one instance serves one write, because it remembers whether the notice about
    // protected folders was given.
    class MappenSchrijver {
    public:
        MappenSchrijver(SchrijfMeldingen& meldingen, SqliteVerbinding& verbinding, const AnnuleringsToken& token)
            : m_meldingen(meldingen)
            , m_verbinding(verbinding)
            , m_token(token)
        {
        }

        // Walks the plan in order and returns, per plan index, the folder's id in the target and
        // whether this run inserted it. That flag later decides which folders may be removed and
        // which are counted.
        QHash<qint32, MapDoel> Schrijf(const std::vector<GeplandeMap>& mappen)
        {
            auto invoegen = m_verbinding.Bereid(
                QStringLiteral("INSERT INTO Mappen (Naam, ParentMapId, PincodeMislukt) VALUES ($naam, $ouder, 0)"));
            QHash<qint32, MapDoel> map;
            for (const GeplandeMap& gepland : mappen) {
                m_token.WerpAlsAangevraagd();
                // A reused folder gets no insert and no change of name or parent; it is only
                // entered in the map as not new, so that children and persons can find its id.
                if (gepland.BestaandeId) {
                    map.insert(gepland.Index, MapDoel{*gepland.BestaandeId, false});
                    if (gepland.NieuwePincode)
                        ZetPincodeOpBestaandeMap(*gepland.BestaandeId, gepland.Naam, gepland.NieuwePincode);
                    continue;
                }
                // Stays without a value for a folder at the top, and is then bound as NULL in
                // ParentMapId.
                std::optional<qint64> ouder;
                if (gepland.OuderIndex) {
                    const auto gevonden = map.constFind(*gepland.OuderIndex);
                    // Parents come before their children; anything else is a
                    // broken plan, and a folder silently put at the top would
                    // misplace everything in it.
                    if (gevonden == map.cend())
                        throw OngeldigeBewerkingFout(QStringLiteral("Map ") + QString::number(gepland.Index)
                                                     + QStringLiteral(" van het plan komt voor haar oudermap; het "
                                                                      "schrijven is afgebroken."));
                    ouder = gevonden->Id;
                }
                invoegen.Bind("$naam", gepland.Naam).Bind("$ouder", ouder).VoerUit();
                // The id must be read straight after the insert, before another insert on this
                // connection replaces it. ZetPincode comes later and only updates.
                const auto id = static_cast<qint32>(m_verbinding.LaatsteRijId());
                map.insert(gepland.Index, MapDoel{id, true});
                ZetPincode(m_verbinding, id, gepland.NieuwePincode);
            }
            return map;
        }

    private:
        // A reused folder only gets a PIN where it has none: an existing PIN is
        // the user's own and stays.
        void ZetPincodeOpBestaandeMap(qint32 mapId, const QString& naam, const std::optional<QString>& pincode)
        {
            if (!PincodeHasher::IsGeldigePincode(pincode))
                return;
            auto lezen = m_verbinding.Bereid(QStringLiteral("SELECT PincodeHash FROM Mappen WHERE Id = $id"));
            lezen.Bind("$id", mapId);
            std::optional<QString> hash;
            if (lezen.Stap())
                hash = lezen.Tekst(0);
            lezen.Reset();
            // An empty text counts as no PIN, the same rule the query in RuimLegeNieuweMappenOp
            // uses.
            if (!hash || hash->isEmpty()) {
                ZetPincode(m_verbinding, mapId, pincode);
                m_meldingen.Add(Melding{MeldingSoort::PincodeGezetOpBestaandeMap, naam, {}, {}, {}});
            } else if (!m_alBeveiligdGemeld) {
                // One notice covers the whole plan: three protected folders that are reused with a
                // PIN give a single notice, without a folder name.
                m_alBeveiligdGemeld = true;
                m_meldingen.Add(Melding{MeldingSoort::PincodeNietOvergenomenAlBeveiligd, {}, {}, {}, {}});
            }
        }

        SchrijfMeldingen& m_meldingen;
        SqliteVerbinding& m_verbinding;
        const AnnuleringsToken& m_token;
        bool m_alBeveiligdGemeld = false;
    };

    // Children come after their parents in the plan, so walking backwards
    // removes an empty new child before its parent is looked at: a new parent
    // whose only content was that child goes too. A new folder with a PIN stays,
    // since the user chose to protect it.
    qint32 RuimLegeNieuweMappenOp(const std::vector<GeplandeMap>& mappen, const QHash<qint32, MapDoel>& mappenMap,
                                  SchrijfContext& context)
    {
        // One number answers three questions: does the folder hold a person, does it hold a
        // subfolder, or does it have a PIN. Both statements are prepared once and bound again for
        // each folder.
        auto inhoud = context.Verbinding.Bereid(QStringLiteral(
            "SELECT EXISTS (SELECT 1 FROM Personen WHERE MapId = $id) OR EXISTS (SELECT 1 FROM Mappen WHERE "
            "ParentMapId = $id) OR EXISTS (SELECT 1 FROM Mappen WHERE Id = $id AND PincodeHash IS NOT NULL AND "
            "PincodeHash <> '')"));
        auto verwijder = context.Verbinding.Bereid(QStringLiteral("DELETE FROM Mappen WHERE Id = $id"));
        qint32 verwijderd = 0;
        for (auto it = mappen.rbegin(); it != mappen.rend(); ++it) {
            context.Token.WerpAlsAangevraagd();
            const auto doel = mappenMap.constFind(it->Index);
            // Only folders inserted by this run may go. A reused folder stays, even when it is
            // empty.
            if (doel == mappenMap.cend() || !doel->Nieuw)
                continue;
            inhoud.Bind("$id", doel->Id);
            const bool heeftInhoud = inhoud.Stap() && inhoud.Geheel(0) != 0;
            // SQLite refuses new bindings on a statement that has been stepped and not reset, so
            // this comes before the skip below and holds for both outcomes.
            inhoud.Reset();
            if (heeftInhoud)
                continue;
            // The row is gone at once within the transaction, so when the loop reaches the parent,
            // the subfolder test no longer sees this child.
            verwijder.Bind("$id", doel->Id).VoerUit();
            context.Meldingen.Add(Melding{MeldingSoort::NieuweMapLeegOvergeslagen, it->Naam, {}, {}, {}});
            ++verwijderd;
        }
        return verwijderd;
    }

    // Does the whole write and returns its counts. An exception at any step, a cancellation
    // included, leaves before Bevestig, and the transaction object ends unconfirmed, so that the
    // target keeps its old content.
    SchrijfResultaat SchrijfInTransactie(const IPlanPaginas& plan, SqliteVerbinding& verbinding, const Klok& klok,
                                         IVoortgang* voortgang, const AnnuleringsToken& token)
    {
        // Must come before the transaction: SQLite does not change the sync setting inside one,
        // nor move into or out of WAL.
        ZetImportJournaal(verbinding);
        SqliteTransactie transactie(verbinding, SqliteTransactie::Soort::Direct);
        Invoegers invoegers(verbinding, klok);
        // The series start from what the tables hold once the transaction is open. Ids are handed
        // out by this code rather than by SQLite, so a chart can refer to a person or chart whose
        // row comes later.
        IdReeks persoonReeks(DatabaseSchrijver::LeesBeginId(verbinding, QStringLiteral("Personen")));
        IdReeks kaartReeks(DatabaseSchrijver::LeesBeginId(verbinding, QStringLiteral("Horoscopen")));
        PlanDroogloop::PlanOverloop overloop(plan.Opslag());
        SchrijfMeldingen meldingen(&overloop);

        // The folders go in first, since a person's row names its folder by the id found in this
        // map.
        const QHash<qint32, MapDoel> mappenMap = MappenSchrijver(meldingen, verbinding, token).Schrijf(plan.Mappen());
        SchrijfWerk werk(verbinding);
        SchrijfContext context{verbinding, meldingen, invoegers, werk, persoonReeks, kaartReeks, mappenMap, voortgang,
                               token, 0, 0, 0, SqliteOpdracht(), SqliteOpdracht(), 0, 0, 0, {}};
        SchrijfPersonen(plan, context);
        // Runs after the plan's own persons, so that a horary chart already handled for the same
        // person in this run is recognised and skipped.
        SchrijfUurhoekenBijBestaande(plan.Opslag(), context, true);
        const qint32 verwijderd = RuimLegeNieuweMappenOp(plan.Mappen(), mappenMap, context);

        // The last moment at which cancelling still undoes everything; after Bevestig the import
        // stands.
        token.WerpAlsAangevraagd();
        transactie.Bevestig();

        // The map still contains the folders that were cleared away, so they are subtracted below.
        // With five new folders of which four stayed empty, the result reports 5 - 4 = 1.
        qint32 nieuw = 0;
        for (const MapDoel& doel : mappenMap)
            nieuw += doel.Nieuw ? 1 : 0;
        return SchrijfResultaat{nieuw - verwijderd, context.Personen, context.Horoscopen, context.Notities,
                                meldingen.Kop(), meldingen.AantalInOverloop()};
    }

    // A notice overflow that keeps nothing: the look ahead's notices are not shown.
    class GeenOverloop final : public ISchrijfMeldingOverloop {
    public:
        void WisMeldingen() override {}
        void VoegMelding(const Melding&) override {}
    };

    // The plan's new folders whose place in the target holds a folder of the
    // same name that the import may not use.
    QSet<qint32> NaastBeveiligdeNaamgenoten(const std::vector<GeplandeMap>& mappen,
                                            const std::vector<BestaandeMap>& bestaande)
    {
        // Key for folders without a parent, so that the top level shares one lookup with the ids
        // of real parents.
        constexpr qint64 Top = -1;
        QHash<qint64, std::vector<const BestaandeMap*>> ontoegankelijkPerOuder;
        // Only folders the import may not use are grouped by parent. The lists hold pointers into
        // bestaande, which must stay unchanged while they are used.
        for (const BestaandeMap& map : bestaande)
            if (!map.Toegankelijk)
                ontoegankelijkPerOuder[map.OuderId ? *map.OuderId : Top].push_back(&map);
        QHash<qint32, const GeplandeMap*> perIndex;
        for (const GeplandeMap& map : mappen)
            perIndex.insert(map.Index, &map);
        QSet<qint32> naast;
        for (const GeplandeMap& map : mappen) {
            if (!map.IsNieuw())
                continue;
            // Where the new folder would stand in the target: the top, or the id of the reused
            // folder it is planned under.
            qint64 plaats = Top;
            if (map.OuderIndex) {
                const GeplandeMap* ouder = perIndex.value(*map.OuderIndex);
                // Below a new folder nothing of the target stands yet.
                if (!ouder || !ouder->BestaandeId)
                    continue;
                plaats = *ouder->BestaandeId;
            }
            // One match is enough, and letter case does not count: a locked "Klanten" under the
            // same parent marks a planned "klanten".
            for (const BestaandeMap* bestaand : ontoegankelijkPerOuder.value(plaats))
                if (TekstRegels::GelijkNegeerHoofdletters(bestaand->Naam, map.Naam)) {
                    naast.insert(map.Index);
                    break;
                }
        }
        return naast;
    }

    // Takes the same route as SchrijfInTransactie up to the assigning of ids, without a journal
    // switch, a transaction or folder rows. The counts therefore come from the rules the real
    // write uses, not from a separate estimate.
    SchrijfVooruitblik VooruitblikOp(const IPlanPaginas& plan, SqliteVerbinding& verbinding, const Klok& klok,
                                     const std::vector<BestaandeMap>& bestaandeMappen, const AnnuleringsToken& token)
    {
        Invoegers invoegers(verbinding, klok);
        IdReeks persoonReeks(DatabaseSchrijver::LeesBeginId(verbinding, QStringLiteral("Personen")));
        IdReeks kaartReeks(DatabaseSchrijver::LeesBeginId(verbinding, QStringLiteral("Horoscopen")));
        GeenOverloop overloop;
        SchrijfMeldingen meldingen(&overloop);
        // No folder is written here, so no plan index has a target id yet.
        const QHash<qint32, MapDoel> mappenMap;
        SchrijfWerk werk(verbinding);
        SchrijfContext context{verbinding, meldingen, invoegers, werk, persoonReeks, kaartReeks, mappenMap, nullptr,
                               token, 0, 0, 0, SqliteOpdracht(), SqliteOpdracht(), 0, 0, 0, {}};
        KenPersonenToe(plan, context);
        // With false the charts pass the same checks, but are counted instead of inserted.
        SchrijfUurhoekenBijBestaande(plan.Opslag(), context, false);
        token.WerpAlsAangevraagd();

        SchrijfVooruitblik vooruitblik;
        vooruitblik.NieuwePersonen = context.ToegekendePersonen;
        vooruitblik.BestaandePersonen = context.BestaandePersonen;
        vooruitblik.Horoscopen = context.ToegekendeHoroscopen;
        vooruitblik.MappenMetPersonen = std::move(context.MappenMetPersonen);
        vooruitblik.NaastBeveiligdeNaamgenoot = NaastBeveiligdeNaamgenoten(plan.Mappen(), bestaandeMappen);
        // The first folder with a PIN settles the question, so the rest need not be looked at.
        for (const BeveiligingsMapRij& rij : DoelMapRijen::LeesAlle(verbinding))
            if (rij.PincodeHash && !rij.PincodeHash->isEmpty()) {
                vooruitblik.HeeftBeveiligdeMappen = true;
                break;
            }
        return vooruitblik;
    }

} // namespace

// Leaves the target as it is. A path without a file is a valid case, and then there are no
// existing folders to compare with.
SchrijfVooruitblik DatabaseSchrijver::Vooruitblik(const IPlanPaginas* plan, const AnnuleringsToken& token) const
{
    if (!plan)
        throw ArgumentNullFout(QStringLiteral("plan"));
    if (!QFileInfo::exists(m_pad)) {
        // The executor creates the database from its schema; the look ahead
        // runs against that same fresh schema in memory.
        SqliteVerbinding leeg(QStringLiteral(":memory:"));
        leeg.VoerUit(DatabaseAanmaker::LeesSchemaSql());
        // There is no target file yet, so a full disk here can only concern the work files, and
        // the role says so.
        return SchijfFout::MetRol(SchijfRol::Werkbestand,
                                  [&] { return VooruitblikOp(*plan, leeg, m_klok, {}, token); });
    }
    // Checks the target before its folders are read, so that an unsuitable database is refused
    // before the plan is looked at.
    ControleerGeschiktheid();
    const auto bestaandeMappen = LeesBestaandeMappen();
    const auto verbinding = DoelVerbinding::Open(m_pad);
    return SchijfFout::MetRol(SchijfRol::Doeldatabase,
                              [&] { return VooruitblikOp(*plan, *verbinding, m_klok, bestaandeMappen, token); });
}

// Handles the horary charts the user assigned to persons already in the target. With schrijven
// they are inserted; otherwise only the count goes up. A chart that cannot be placed gives a
// notice and the loop goes on.
void SchrijfUurhoekenBijBestaande(IPlanOpslag& opslag, SchrijfContext& context, bool schrijven)
{
    // Filled at the first chart only, so a plan without such charts reads no folders and prepares
    // no query.
    std::optional<MapToegankelijkheid> toegang;
    SqliteOpdracht persoon;
    for (const GeplandeUurhoekBijBestaande& uurhoek : opslag.BijBestaande()) {
        context.Token.WerpAlsAangevraagd();
        if (!toegang) {
            toegang.emplace(DoelMapRijen::LeesAlle(context.Verbinding), QSet<qint32>());
            // Returns the person's folder and the lowest id among its natal charts, NULL when it
            // has none. A person that no longer exists gives no row at all.
            persoon = context.Verbinding.Bereid(QStringLiteral(
                "SELECT p.MapId, (SELECT MIN(h.Id) FROM Horoscopen h WHERE h.PersoonId = p.Id "
                "AND h.Type = 'Geboortekaart') FROM Personen p WHERE p.Id = $id"));
        }
        if (!uurhoek.Kaart)
            continue;
        const GeplandeHoroscoop& kaart = *uurhoek.Kaart;
        persoon.Bind("$id", uurhoek.PersoonId);
        bool beschikbaar = false;
        if (persoon.Stap()) {
            const bool heeftRadix = !persoon.IsNull(1);
            // A person outside any folder can be reached; otherwise the folder's accessibility
            // decides.
            const bool mapVrij
                = persoon.IsNull(0) || toegang->IsToegankelijk(static_cast<qint32>(persoon.Geheel(0)));
            beschikbaar = heeftRadix && mapVrij;
            persoon.Reset();
        }
        if (!beschikbaar) {
            context.Meldingen.Add(
                Melding{MeldingSoort::VragenstellerNietBeschikbaar, kaart.Label, uurhoek.PersoonNaam, {}, {}});
            continue;
        }
        // Charts are compared by person and instant. The run's own marks are needed beside the
        // database lookup, because the look ahead inserts nothing: 10:00 at +00:00 and 05:00 at
        // -05:00 for one person must count as one chart there too.
        if (context.Werk.UurhoekDezeRun(uurhoek.PersoonId, kaart.MomentUtc)
            || BestaatUurhoekAl(context, uurhoek.PersoonId, kaart.MomentUtc)) {
            context.Meldingen.Add(
                Melding{MeldingSoort::UurhoekAlAanwezigOvergeslagen, kaart.Label, uurhoek.PersoonNaam, {}, {}});
            continue;
        }
        context.Werk.MarkeerUurhoekDezeRun(uurhoek.PersoonId, kaart.MomentUtc);
        // An id is taken only for a chart that is really inserted, so skipped charts leave no gaps
        // in the series.
        if (schrijven)
            VoegKaartIn(context, uurhoek.PersoonId, kaart, context.KaartReeks.Neem(), std::nullopt, false);
        else
            ++context.ToegekendeHoroscopen;
    }
}

// Surrounds SchrijfInTransactie with the reading and restoring of the journal mode. The mode is
// put back after that call has ended, when its transaction is closed, because SQLite cannot leave
// a mode in the middle of one.
SchrijfResultaat DatabaseSchrijver::Schrijf(const IPlanPaginas* plan, IVoortgang* voortgang,
                                            const AnnuleringsToken& token) const
{
    if (!plan)
        throw ArgumentNullFout(QStringLiteral("plan"));
    ControleerGeschiktheid();
    const auto verbinding = DoelVerbinding::Open(m_pad);
    // Must be read before SchrijfInTransactie, which replaces the mode; afterwards the old one
    // could no longer be known.
    const QString journaal = LeesJournaal(*verbinding);
    try {
        // The temporary tables and the plan file name the work drive themselves;
        // every other full disk is the target's.
        SchrijfResultaat resultaat = SchijfFout::MetRol(
            SchijfRol::Doeldatabase, [&] { return SchrijfInTransactie(*plan, *verbinding, m_klok, voortgang, token); });
        HerstelJournaal(*verbinding, journaal);
        return resultaat;
    } catch (...) {
        // HerstelJournaal throws nothing, so the error that stopped the import is the one the
        // caller receives.
        HerstelJournaal(*verbinding, journaal);
        throw;
    }
}

// Relies on IntegriteitsRegels returning at least one line, so front() has something to give; a
// sound database gives "ok".
QString DatabaseSchrijver::ControleerIntegriteit() const
{
    return IntegriteitsRegels(1).front();
}

// Returns between one and maximum lines: SQLite's findings, or "ok". A limit below 1 is refused
// before the database is opened.
QStringList DatabaseSchrijver::IntegriteitsRegels(int maximum) const
{
    if (maximum < 1)
        throw ArgumentBuitenBereikFout(QStringLiteral("maximum"));
    const auto verbinding = DoelVerbinding::Open(m_pad);
    // The limit is a number of our own, never outside input.
    auto opdracht = verbinding->Bereid(QStringLiteral("PRAGMA integrity_check(%1)").arg(maximum));
    QStringList regels;
    // The size is tested first, so no further row is fetched once the limit is reached.
    while (regels.size() < maximum && opdracht.Stap())
        regels << opdracht.Tekst(0).value_or(QStringLiteral("onbekend"));
    opdracht.Reset();
    // A check without any answer must not look like a good one, and ControleerIntegriteit takes
    // the first line without asking.
    if (regels.isEmpty())
        regels << QStringLiteral("onbekend");
    return regels;
}

// Returns the first free id: one above the larger of the recorded sequence and the highest id
// present. With sequence 150 and highest id 120 that is 151, with sequence 10 it is 121, and an
// empty table without a sequence gives 1. Looking at the sequence too keeps ids of deleted rows
// from being used again.
qint64 DatabaseSchrijver::LeesBeginId(SqliteVerbinding& verbinding, const QString& tabel)
{
    // The table name is one of the writer's own constants, never outside input:
    // it is written into the SQL for MAX(Id) and bound for sqlite_sequence.
    if (tabel != QStringLiteral("Personen") && tabel != QStringLiteral("Horoscopen"))
        throw ArgumentBuitenBereikFout(QStringLiteral("tabel"));
    // SQLite creates this table only when a table with AUTOINCREMENT exists, and a query that
    // names it when it is absent fails to prepare.
    const bool heeftReeks = verbinding
                                .GeheelVan(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' "
                                                          "AND name = 'sqlite_sequence'"))
                                .value_or(0)
        > 0;
    const QString reeks = heeftReeks ? QStringLiteral("(SELECT seq FROM sqlite_sequence WHERE name = $tabel)")
                                     : QStringLiteral("NULL");
    // MAX with two arguments gives NULL as soon as one of them is NULL, so a missing sequence
    // entry and an empty table are each turned into 0 first.
    auto opdracht = verbinding.Bereid(QStringLiteral("SELECT MAX(COALESCE(") + reeks
                                      + QStringLiteral(", 0), COALESCE((SELECT MAX(Id) FROM ") + tabel
                                      + QStringLiteral("), 0)) + 1"));
    // Without the sequence table the text has no $tabel parameter, so there is nothing to bind.
    if (heeftReeks)
        opdracht.Bind("$tabel", tabel);
    opdracht.Stap();
    const qint64 begin = opdracht.Geheel(0);
    opdracht.Reset();
    return begin;
}

} // namespace Kern
