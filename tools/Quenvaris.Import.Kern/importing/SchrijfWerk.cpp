/*
 * Keeps the working data of a write in temporary SQLite tables on the given connection, so what
 * the first pass decides can be read back by the second without staying in memory. The constructor
 * creates the tables and prepares one statement for each task; the methods bind, run and, where
 * rows may be left unread, reset them. Existing persons are found by name and birth, decisions by
 * their place in the plan, and chart links by source id and number. The tables are created without
 * IF NOT EXISTS, so they may not be on the connection yet.
 */
#include "importing/SchrijfWerk.h"

#include "basis/TekstRegels.h"
#include "importing/SchijfFout.h"

namespace Kern {

namespace {

    // The index begins with the three columns ZoekBestaand compares for equality and ends with
    // rang, so matches come out in rang order without a separate sort. WITHOUT ROWID keeps the
    // rows in the tree of the primary key itself, which suits tables that are looked up by that
    // key.
    const QString Tabellen = QStringLiteral(
        "CREATE TEMP TABLE bestaand (rang INTEGER PRIMARY KEY, hash INTEGER NOT NULL, ticks INTEGER NOT NULL, "
        "naam TEXT NOT NULL, persoon_id INTEGER NOT NULL, radix_id INTEGER NOT NULL, "
        "tijd_onbekend INTEGER NOT NULL);"
        "CREATE INDEX temp.bestaand_zoek ON bestaand (hash, tijd_onbekend, ticks, rang);"
        "CREATE TEMP TABLE koppeling (bron_id INTEGER NOT NULL, volgnummer INTEGER NOT NULL, id INTEGER NOT NULL, "
        "PRIMARY KEY (bron_id, volgnummer)) WITHOUT ROWID;"
        "CREATE TEMP TABLE besluit (volgorde INTEGER PRIMARY KEY, bron_id INTEGER NOT NULL, soort INTEGER NOT NULL, "
        "persoon_id INTEGER NOT NULL, eerste_kaart_id INTEGER NOT NULL);"
        "CREATE TEMP TABLE uurhoek_besluit (volgorde INTEGER NOT NULL, positie INTEGER NOT NULL, "
        "kaart_id INTEGER NOT NULL, PRIMARY KEY (volgorde, positie)) WITHOUT ROWID;"
        "CREATE TEMP TABLE uurhoek_run (persoon_id INTEGER NOT NULL, ticks INTEGER NOT NULL, "
        "PRIMARY KEY (persoon_id, ticks)) WITHOUT ROWID;");

    // Runs the work under the role Werkbestand, so a full drive is reported as the work drive's
    // and not the target's. decltype(auto) hands on the result of the work unchanged.
    template <class Werk>
    decltype(auto) OpWerkschijf(Werk&& werk)
    {
        return SchijfFout::MetRol(SchijfRol::Werkbestand, std::forward<Werk>(werk));
    }

    // Ignores case, as the comparison in ZoekBestaand does: names that are equal there must give
    // the same hash here, or the search would never see them.
    qint64 Hash(const QString& naam)
    {
        return TekstRegels::Hash32NegeerHoofdletters(naam);
    }

    // A birth with a known time is one instant, whatever the offset it was
    // written under. An unknown time was filled in by whoever stored it (the
    // import takes noon), so only the day counts: the day as the moment's own
    // offset reads it, which is the local day.
    qint64 Sleutel(const Moment& moment, bool tijdOnbekend)
    {
        // For 1990-05-17 14:30 at +02:00 a known time gives the ticks of 12:30 UTC, an unknown one
        // those of the date 1990-05-17. Both kinds share the column ticks, so a search must also
        // compare tijd_onbekend.
        return tijdOnbekend ? moment.KlokTijd().Datum().Ticks() : moment.UtcTicks();
    }

} // namespace

SchrijfWerk::SchrijfWerk(SqliteVerbinding& verbinding)
{
    OpWerkschijf([&] {
        // The tables come first, because SQLite resolves table names when a statement is prepared.
        verbinding.VoerUit(Tabellen);
        m_voegBestaandToe = verbinding.Bereid(
            QStringLiteral("INSERT INTO temp.bestaand (rang, hash, ticks, naam, persoon_id, radix_id, tijd_onbekend) "
                           "VALUES ($rang, $hash, $ticks, $naam, $persoon, $radix, $onbekend)"));
        m_zoekBestaand = verbinding.Bereid(
            QStringLiteral("SELECT naam, persoon_id, radix_id FROM temp.bestaand "
                           "WHERE hash = $hash AND tijd_onbekend = $onbekend AND ticks = $ticks ORDER BY rang"));
        m_zetKoppeling = verbinding.Bereid(QStringLiteral(
            "INSERT OR REPLACE INTO temp.koppeling (bron_id, volgnummer, id) VALUES ($bron, $volgnummer, $id)"));
        m_leesKoppeling = verbinding.Bereid(
            QStringLiteral("SELECT id FROM temp.koppeling WHERE bron_id = $bron AND volgnummer = $volgnummer"));
        m_voegBesluitToe = verbinding.Bereid(
            QStringLiteral("INSERT INTO temp.besluit (volgorde, bron_id, soort, persoon_id, eerste_kaart_id) "
                           "VALUES ($volgorde, $bron, $soort, $persoon, $eerste)"));
        m_leesBesluit = verbinding.Bereid(QStringLiteral(
            "SELECT bron_id, soort, persoon_id, eerste_kaart_id FROM temp.besluit WHERE volgorde = $volgorde"));
        m_voegUurhoekBesluitToe = verbinding.Bereid(QStringLiteral(
            "INSERT INTO temp.uurhoek_besluit (volgorde, positie, kaart_id) VALUES ($volgorde, $positie, $kaart)"));
        m_leesUurhoekBesluiten = verbinding.Bereid(
            QStringLiteral("SELECT positie, kaart_id FROM temp.uurhoek_besluit WHERE volgorde = $volgorde"));
        m_uurhoekDezeRun = verbinding.Bereid(
            QStringLiteral("SELECT 1 FROM temp.uurhoek_run WHERE persoon_id = $persoon AND ticks = $ticks"));
        m_markeerUurhoekDezeRun = verbinding.Bereid(
            QStringLiteral("INSERT OR IGNORE INTO temp.uurhoek_run (persoon_id, ticks) VALUES ($persoon, $ticks)"));
    });
}

// Stores a person of the target for ZoekBestaand. The rang must be unique, being the primary key,
// and decides which person wins when several match.
void SchrijfWerk::VoegBestaandToe(qint64 rang, const QString& naam, const Moment& moment, bool tijdOnbekend,
                                  qint32 persoonId, qint32 radixId)
{
    OpWerkschijf([&] {
        m_voegBestaandToe.Bind("$rang", rang)
            .Bind("$hash", Hash(naam))
            .Bind("$ticks", Sleutel(moment, tijdOnbekend))
            .Bind("$naam", naam)
            .Bind("$persoon", persoonId)
            .Bind("$radix", radixId)
            .Bind("$onbekend", tijdOnbekend ? 1 : 0)
            .VoerUit();
    });
    // Raised only after the insert has succeeded; ZoekBestaand skips its query while this is zero.
    ++m_bestaande;
}

// Narrows the search by hash and birth key in SQL, then compares the names themselves. Of several
// matches the one with the lowest rang is returned.
std::optional<SchrijfWerk::BestaandePersoon> SchrijfWerk::ZoekBestaand(const QString& naam, const Moment& moment,
                                                                       bool tijdOnbekend)
{
    // A fresh target, or one without matchable persons: nothing to search.
    if (m_bestaande == 0)
        return std::nullopt;
    return OpWerkschijf([&]() -> std::optional<BestaandePersoon> {
        m_zoekBestaand.Bind("$hash", Hash(naam))
            .Bind("$onbekend", tijdOnbekend ? 1 : 0)
            .Bind("$ticks", Sleutel(moment, tijdOnbekend));
        while (m_zoekBestaand.Stap()) {
            // Different names can share a 32-bit hash, so a row counts only when its name is
            // really equal, case aside.
            if (TekstRegels::GelijkNegeerHoofdletters(m_zoekBestaand.Tekst(0).value_or(QString()), naam)) {
                const BestaandePersoon persoon{static_cast<qint32>(m_zoekBestaand.Geheel(1)),
                                               static_cast<qint32>(m_zoekBestaand.Geheel(2))};
                // Leaving the loop here can leave rows unread; without the reset SQLite would keep
                // the statement active and its read open.
                m_zoekBestaand.Reset();
                return persoon;
            }
        }
        return std::nullopt;
    });
}

// Links a chart of the plan to its id in the target. A second link for the same source id and
// number replaces the first.
void SchrijfWerk::ZetKoppeling(qint32 bronId, qint32 volgnummer, qint32 kaartId)
{
    OpWerkschijf([&] {
        m_zetKoppeling.Bind("$bron", bronId).Bind("$volgnummer", volgnummer).Bind("$id", kaartId).VoerUit();
    });
}

std::optional<qint32> SchrijfWerk::LeesKoppeling(qint32 bronId, qint32 volgnummer)
{
    return OpWerkschijf([&]() -> std::optional<qint32> {
        m_leesKoppeling.Bind("$bron", bronId).Bind("$volgnummer", volgnummer);
        if (!m_leesKoppeling.Stap())
            return std::nullopt;
        // The id is copied before the reset, after which the row can no longer be read.
        const auto id = static_cast<qint32>(m_leesKoppeling.Geheel(0));
        m_leesKoppeling.Reset();
        return id;
    });
}

// Stores one decision for each place in the plan. The volgorde is the primary key, so a second
// decision for the same place fails instead of replacing the first.
void SchrijfWerk::VoegBesluitToe(qint64 volgorde, qint32 bronId, qint32 soort, qint32 persoonId,
                                 qint32 eersteKaartId)
{
    OpWerkschijf([&] {
        m_voegBesluitToe.Bind("$volgorde", volgorde)
            .Bind("$bron", bronId)
            .Bind("$soort", soort)
            .Bind("$persoon", persoonId)
            .Bind("$eerste", eersteKaartId)
            .VoerUit();
    });
}

// Gives the decision for a place in the plan, or nothing when none was stored. The second pass
// must count its places as the first did, or it would read another person's decision.
std::optional<SchrijfWerk::Besluit> SchrijfWerk::LeesBesluit(qint64 volgorde)
{
    return OpWerkschijf([&]() -> std::optional<Besluit> {
        m_leesBesluit.Bind("$volgorde", volgorde);
        if (!m_leesBesluit.Stap())
            return std::nullopt;
        const Besluit besluit{static_cast<qint32>(m_leesBesluit.Geheel(0)), static_cast<qint32>(m_leesBesluit.Geheel(1)),
                              static_cast<qint32>(m_leesBesluit.Geheel(2)), static_cast<qint32>(m_leesBesluit.Geheel(3))};
        m_leesBesluit.Reset();
        return besluit;
    });
}

void SchrijfWerk::VoegUurhoekBesluitToe(qint64 volgorde, qint32 positie, qint32 kaartId)
{
    OpWerkschijf([&] {
        m_voegUurhoekBesluitToe.Bind("$volgorde", volgorde).Bind("$positie", positie).Bind("$kaart", kaartId).VoerUit();
    });
}

// Returns the chart ids of one person by position, empty when none were stored. The query has no
// ORDER BY, which does no harm since the result is looked up by position.
QHash<qint32, qint32> SchrijfWerk::LeesUurhoekBesluiten(qint64 volgorde)
{
    return OpWerkschijf([&] {
        QHash<qint32, qint32> besluiten;
        m_leesUurhoekBesluiten.Bind("$volgorde", volgorde);
        while (m_leesUurhoekBesluiten.Stap())
            besluiten.insert(static_cast<qint32>(m_leesUurhoekBesluiten.Geheel(0)),
                             static_cast<qint32>(m_leesUurhoekBesluiten.Geheel(1)));
        return besluiten;
    });
}

// Compares UTC ticks, so a chart at 13:00 +03:00 is found when one at 10:00 UTC was marked for the
// same person.
bool SchrijfWerk::UurhoekDezeRun(qint32 persoonId, const Moment& moment)
{
    return OpWerkschijf([&] {
        m_uurhoekDezeRun.Bind("$persoon", persoonId).Bind("$ticks", moment.UtcTicks());
        const bool gevonden = m_uurhoekDezeRun.Stap();
        m_uurhoekDezeRun.Reset();
        return gevonden;
    });
}

// Marking the same person and instant again changes nothing, because the insert ignores a key that
// is already there.
void SchrijfWerk::MarkeerUurhoekDezeRun(qint32 persoonId, const Moment& moment)
{
    OpWerkschijf([&] {
        m_markeerUurhoekDezeRun.Bind("$persoon", persoonId).Bind("$ticks", moment.UtcTicks()).VoerUit();
    });
}

} // namespace Kern
