/*
 * Holds the records of an import in a private SQLite database, on disk or in memory, so that
 * persons, charts, notices and unresolved links can be written one by one and read back in pages
 * or passes. Writers bind a row to a command that was prepared once, and number persons and charts
 * from 0; the page queries and later updates use those numbers. A record is stored as an encoded
 * blob, with the columns that queries filter or sort on beside it. Readers decode the blob and lay
 * the separately resolved parents over it. Everything runs on one connection, so passes must be
 * ended, commands released and the connection closed before Dispose removes the file.
 */
#include "model/WerkbestandOpslag.h"

#include "basis/Fouten.h"
#include "basis/JsonSchrijver.h"
#include "basis/TekstRegels.h"
#include "model/BronOpslagJsonContext.h"
#include "model/NaamDubbelen.h"

#include <QFile>
#include <QHash>

#include <utility>

namespace Kern {

namespace {


// ---- SQL ------------------------------------------------------------------

const QString SchemaSql = QStringLiteral(
    "BEGIN;"
    "CREATE TABLE su1 (id INTEGER PRIMARY KEY);"
    // A key pair is stored as the one integer Sleutel() makes of it: SQLite
    // finds and appends a row by its integer key faster than by two columns.
    "CREATE TABLE s (k INTEGER PRIMARY KEY);"
    "CREATE TABLE su5 (k INTEGER PRIMARY KEY);"
    "CREATE TABLE melding (plek INTEGER PRIMARY KEY, stroom INTEGER NOT NULL, volg INTEGER NOT NULL,"
    " soort INTEGER NOT NULL, onderwerp TEXT, detail TEXT, persoon INTEGER, aanvulling TEXT);"
    "CREATE TABLE programma5b (volg INTEGER PRIMARY KEY, horoscoop INTEGER NOT NULL, label TEXT,"
    " persoon INTEGER NOT NULL, bronnen BLOB NOT NULL, ouders BLOB NOT NULL);"
    "CREATE TABLE persoon (volg INTEGER PRIMARY KEY, data BLOB NOT NULL, bron_id INTEGER NOT NULL,"
    " losse INTEGER NOT NULL, naam_hash INTEGER, naam TEXT, map_id INTEGER, bruikbaar INTEGER NOT NULL DEFAULT 1);"
    "CREATE TABLE horoscoop (volg INTEGER PRIMARY KEY, data BLOB NOT NULL, persoon_id INTEGER NOT NULL,"
    " volgnummer INTEGER NOT NULL, soort INTEGER NOT NULL, ouder1_id INTEGER, ouder2_id INTEGER,"
    " ouders_gezet INTEGER NOT NULL DEFAULT 0, ouder1_p INTEGER, ouder1_v INTEGER, ouder2_p INTEGER,"
    " ouder2_v INTEGER);"
    "CREATE TABLE dbkaart (id INTEGER PRIMARY KEY, persoon INTEGER NOT NULL, volgnummer INTEGER NOT NULL);"
    "CREATE TABLE dbkoppel (volg INTEGER PRIMARY KEY, horoscoop INTEGER NOT NULL, ouder1 INTEGER,"
    " ouder2 INTEGER);"
    "CREATE TABLE dbnotitie (id INTEGER PRIMARY KEY);");

// What a selection index reads of every person and chart, in their order: a
// chart's parents as the exchange reader resolved them where it did, else as
// the record names them.
const QString SelectiePersonenSql =
    QStringLiteral("SELECT volg AS plaats, bron_id AS id, map_id, bruikbaar FROM persoon");
// The flag decides, not whether a column is filled: with ouders_gezet = 1 and ouder1_p NULL the
// chart has no first parent, even when ouder1_id still names one. COALESCE over the two columns
// would bring back a parent that ZetOuders had cleared.
const QString SelectieKaartenSql = QStringLiteral(
    "SELECT volg, persoon_id AS persoon, volgnummer, soort,"
    " CASE WHEN ouders_gezet = 1 THEN ouder1_p ELSE ouder1_id END AS ouder1,"
    " CASE WHEN ouders_gezet = 1 THEN ouder2_p ELSE ouder2_id END AS ouder2 FROM horoscoop");

// LeesHoroscoop reads these six columns by position, 0 to 5, so a query puts its own extra column
// after them, at 6. The constant must stand above the queries built from it, because objects at
// namespace scope in one source file are initialised in the order of their definition.
const QString HoroscoopKolommen =
    QStringLiteral("data, ouders_gezet, ouder1_p, ouder1_v, ouder2_p, ouder2_v");
// LeesKop and Zoek read these by position: id 0, name 1, folder 2. The space at the end separates
// the table name from the clause that is appended.
const QString KopKolommen = QStringLiteral("SELECT bron_id, naam, map_id FROM persoon ");

// Persons are numbered without gaps from 0, so volg >= $begin reaches the same row as OFFSET
// would, but by a seek on the primary key. The blob's length comes last, where Pagina looks for
// it.
const QString PersonenPaginaSql =
    QStringLiteral("SELECT data, length(data) FROM persoon WHERE volg >= $begin ORDER BY volg LIMIT $aantal");
const QString HoroscopenPaginaSql = QStringLiteral("SELECT ") + HoroscoopKolommen +
    QStringLiteral(", length(data) FROM horoscoop WHERE volg >= $begin ORDER BY volg LIMIT $aantal");
// Loose charts are scattered among the other persons, so their volg says nothing about their rank;
// $begin counts loose rows here and has to be an OFFSET.
const QString LosseUurhoekenPaginaSql = QStringLiteral(
    "SELECT data, length(data) FROM persoon WHERE losse = 1 ORDER BY volg LIMIT $aantal OFFSET $begin");
const QString HoroscopenVanSql = QStringLiteral("SELECT ") + HoroscoopKolommen +
    QStringLiteral(" FROM horoscoop WHERE persoon_id = $persoon ORDER BY volg");
// The ids come as one JSON array: one statement for a page of persons instead
// of one per person; within a person the order is HoroscopenVanSql's.
const QString HoroscopenVanPersonenSql = QStringLiteral("SELECT ") + HoroscoopKolommen
    + QStringLiteral(", persoon_id FROM horoscoop WHERE persoon_id IN (SELECT value FROM json_each($ids))"
                     " ORDER BY persoon_id, volg");
// A person row with losse = 1 does not count as an owner, so a chart whose persoon_id matches
// nothing but such a carrier is given here as well.
const QString HoroscopenZonderPersoonSql = QStringLiteral("SELECT ") + HoroscoopKolommen +
    QStringLiteral(" FROM horoscoop h WHERE NOT EXISTS"
                   " (SELECT 1 FROM persoon p WHERE p.bron_id = h.persoon_id AND p.losse = 0) ORDER BY h.volg");
const QString IsEchtePersoonSql = QStringLiteral("SELECT 1 FROM persoon WHERE bron_id = $bron AND losse = 0 LIMIT 1");
// Every person, the carriers of loose horary charts too, as a walk over the
// pages of persons sees them.
const QString BruikbarePersonenSql = QStringLiteral("SELECT COUNT(*) FROM persoon WHERE bruikbaar = 1");
const QString LosseUurhoekenSql = QStringLiteral("SELECT data FROM persoon WHERE losse = 1 ORDER BY volg");
// Gives the hashes that at least two persons share. Loose carriers and blank names have a NULL
// hash and stay out, otherwise all persons without a name would form one large group.
const QString NaamHashesSql = QStringLiteral(
    "SELECT naam_hash FROM persoon WHERE naam_hash IS NOT NULL GROUP BY naam_hash HAVING COUNT(*) > 1");
const QString NaamLedenSql =
    QStringLiteral("SELECT volg, bron_id, naam FROM persoon WHERE naam_hash = $hash ORDER BY volg");
const QString PersonenInMapSql =
    KopKolommen + QStringLiteral("WHERE map_id = $map ORDER BY volg LIMIT $aantal OFFSET $begin");
const QString PersonenInMapZonderSql =
    KopKolommen + QStringLiteral("WHERE map_id IS NULL ORDER BY volg LIMIT $aantal OFFSET $begin");
// By key: the stored order is volg alone, and volg is unique, so the rows after
// the last one given are exactly the next page. The index on (map_id, volg)
// finds the first of them in one seek, where OFFSET steps over every row before.
const QString PersonenInMapNaSql = QStringLiteral("SELECT bron_id, naam, map_id, volg FROM persoon ")
    + QStringLiteral("WHERE map_id = $map AND volg > $na ORDER BY volg LIMIT $aantal");
const QString PersonenInMapZonderNaSql = QStringLiteral("SELECT bron_id, naam, map_id, volg FROM persoon ")
    + QStringLiteral("WHERE map_id IS NULL AND volg > $na ORDER BY volg LIMIT $aantal");
const QString ZoekPersonenSql = KopKolommen + QStringLiteral("ORDER BY naam, bron_id");
// The condition repeats that of the partial index persoon_kandidaat word for word; SQLite uses a
// partial index only when the query's WHERE implies the index's own.
const QString ZoekKandidatenSql =
    KopKolommen + QStringLiteral("WHERE losse = 0 AND bruikbaar = 1 ORDER BY naam, bron_id");
// The hash only narrows the rows down. Different names can share one, so EerstePersoonMetNaam
// still compares the names themselves.
const QString EerstePersoonMetNaamSql =
    KopKolommen + QStringLiteral("WHERE naam_hash = $hash AND losse = 0 AND bruikbaar = 1 ORDER BY volg");
// A notice's place in its table: its stream in the high bits, its number within
// the stream below. A stream's rows lie together in order, and a stream's next
// row is the table's last one while one stream is written at a time, which
// SQLite appends without searching.
constexpr int MeldingStroomBits = 40;

qint64 MeldingPlek(int stroom, qint64 volg) noexcept
{
    // For example, stream 2 and number 5 give 2 * 1099511627776 + 5 = 2199023255557. Numbers must
    // stay below 2^40, or a row would land in the next stream's range.
    return (qint64{stroom} << MeldingStroomBits) + volg;
}

// Bounded by the number of rows on disk when the stream's pass began, so that
// notices moved to disk during the pass are not given twice.
const QString MeldingenSql = QStringLiteral(
    "SELECT soort, onderwerp, detail, persoon, aanvulling FROM melding"
    " WHERE plek >= $van AND plek < $tot ORDER BY plek");
const QString ProgrammasSql =
    QStringLiteral("SELECT horoscoop, label, persoon, bronnen, ouders FROM programma5b ORDER BY volg");
const QString TeKoppelenSql = QStringLiteral("SELECT horoscoop, ouder1, ouder2 FROM dbkoppel ORDER BY volg");

std::optional<qint32> OptioneelGeheel(const SqliteOpdracht& rij, int kolom)
{
    // Column readers return plain integers, so NULL has to be asked for first; otherwise "no
    // value" could not be told from a real 0.
    if (rij.IsNull(kolom))
        return std::nullopt;
    return static_cast<qint32>(rij.Geheel(kolom));
}

std::optional<qint64> OptioneelGeheel64(const SqliteOpdracht& rij, int kolom)
{
    if (rij.IsNull(kolom))
        return std::nullopt;
    return rij.Geheel(kolom);
}

void ControleerStroom(int stroom)
{
    // The number is used as an index into the lists and counters per stream, so it is checked
    // before either is touched.
    if (stroom < 0 || stroom >= AantalMeldingStromen)
        throw ArgumentBuitenBereikFout(QStringLiteral("stroom"), QStringLiteral("Onbekende meldingstroom"));
}

// Only the defined kinds are stored: reading refuses any other, and one such
// chart would make every page that holds it unreadable.
void ControleerSoort(const BronHoroscoop& horoscoop, const char* paramNaam)
{
    const auto soort = static_cast<qint32>(horoscoop.Soort);
    if (soort < 0 || soort >= AantalBronHoroscoopSoorten)
        throw ArgumentBuitenBereikFout(QString::fromLatin1(paramNaam),
                                       QStringLiteral("Onbekende soort horoscoop: %1").arg(soort));
}

// The columns a selection index reads instead of decoding the record.
void BindKop(SqliteOpdracht& opdracht, const BronHoroscoop& horoscoop)
{
    // Only the parent's subject id gets a column; its sequence number stays in the blob. The
    // columns that ZetOuders fills are not touched here.
    const auto ouder = [](const std::optional<BronKaartVerwijzing>& o) {
        return o ? std::optional<qint32>(o->PersoonId) : std::nullopt;
    };
    opdracht.Bind("$volgnummer", horoscoop.Volgnummer)
        .Bind("$soort", static_cast<qint32>(horoscoop.Soort))
        .Bind("$ouder1", ouder(horoscoop.Ouder1))
        .Bind("$ouder2", ouder(horoscoop.Ouder2));
}

// One integer per key pair, different for every pair: the subject id in the
// high half, the bits of the sequence number in the low half.
qint64 Sleutel(qint32 p, qint32 v) noexcept
{
    // Both halves go through quint32 first, since a negative v would otherwise extend its sign
    // over the high half. For example, p = 1 and v = -1 give 0x00000001FFFFFFFF, or 8589934591,
    // while p = 1 and v = 0 give 4294967296.
    return static_cast<qint64>((static_cast<quint64>(static_cast<quint32>(p)) << 32) | static_cast<quint32>(v));
}

[[noreturn]] void EindeVanGegevens()
{
    throw InOutFout(QStringLiteral("Onverwacht einde van de gegevens van een verwijzingslijst"));
}

} // namespace

// The reusable commands, made once, in the order in which they are disposed.
struct WerkbestandOpslag::Opdrachten {
    // The constructor fills these fields by position from a list of SQL texts. Moving or adding a
    // field without doing the same there pairs a command with another command's SQL, which still
    // compiles because the types are all equal.
    SqliteOpdracht subjectId;
    SqliteOpdracht overlevend;
    SqliteOpdracht dubbel;
    SqliteOpdracht bekend;
    SqliteOpdracht melding;
    SqliteOpdracht programma;
    SqliteOpdracht persoon;
    SqliteOpdracht horoscoop;
    SqliteOpdracht ouders;
    SqliteOpdracht vervang;
    SqliteOpdracht kaartVerwijzing;
    SqliteOpdracht probeerKaart;
    SqliteOpdracht koppel;
    SqliteOpdracht notitie;
    SqliteOpdracht heeftNotitie;

    // Puts an empty command in place of each one, so that the prepared statements are gone before
    // Sluit closes the connection; SQLite refuses a plain close while statements remain. A new
    // field has to be added to this list too.
    void Dispose() noexcept
    {
        for (SqliteOpdracht* o : {&subjectId, &overlevend, &dubbel, &bekend, &melding, &programma, &persoon,
                                  &horoscoop, &ouders, &vervang, &kaartVerwijzing, &probeerKaart, &koppel,
                                  &notitie, &heeftNotitie})
            *o = SqliteOpdracht();
    }
};

// Without pad the database lives in memory and there is no file to remove. The store takes over
// werkmap and disposes of it in Dispose, or here when opening fails. A meldingDrempel of 0 is
// allowed and sends notices to the table at once.
WerkbestandOpslag::WerkbestandOpslag(const std::optional<QString>& pad, int meldingDrempel,
                                     std::unique_ptr<Werkmap> werkmap, int cacheKiB)
    : m_pad(pad)
    , m_werkmap(std::move(werkmap))
    , m_meldingDrempel(meldingDrempel)
{
    if (meldingDrempel < 0)
        throw ArgumentBuitenBereikFout(QStringLiteral("meldingDrempel"));
    if (cacheKiB < 1)
        throw ArgumentBuitenBereikFout(QStringLiteral("cacheKiB"));

    m_verbinding = std::make_unique<SqliteVerbinding>(m_pad.value_or(QStringLiteral(":memory:")));
    try {
        // These settings come before the schema, whose BEGIN opens a transaction: SQLite does not
        // let synchronous change inside one. With the journal off there is no rollback, so a write
        // that fails halfway cannot be undone and the file is of no use after a crash.
        Voer(QStringLiteral("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA locking_mode=EXCLUSIVE;"
                            " PRAGMA temp_store=FILE; PRAGMA cache_size=-%1;")
                 .arg(cacheKiB));
        // The BEGIN in this text opens a transaction that is not committed anywhere in this class.
        // Reading works all the same, because a connection sees its own uncommitted rows; a second
        // connection to the file would not.
        Voer(SchemaSql);
        // SQLite looks up tables and columns while preparing, so this can only follow the schema.
        // The order of the texts is the order of the fields of Opdrachten.
        m_opdrachten = std::make_unique<Opdrachten>(Opdrachten{
            Maak(QStringLiteral("INSERT OR IGNORE INTO su1 (id) VALUES ($id)")),
            Maak(QStringLiteral("INSERT OR IGNORE INTO s (k) VALUES ($k)")),
            Maak(QStringLiteral("INSERT OR IGNORE INTO su5 (k) VALUES ($k)")),
            Maak(QStringLiteral("SELECT 1 FROM s WHERE k = $k")),
            Maak(QStringLiteral("INSERT INTO melding (plek, stroom, volg, soort, onderwerp, detail, persoon, aanvulling)"
                                " VALUES ($plek, $stroom, $volg, $soort, $onderwerp, $detail, $persoon, $aanvulling)")),
            Maak(QStringLiteral("INSERT INTO programma5b (horoscoop, label, persoon, bronnen, ouders)"
                                " VALUES ($horoscoop, $label, $persoon, $bronnen, $ouders)")),
            Maak(QStringLiteral("INSERT INTO persoon (volg, data, bron_id, losse, naam_hash, naam, map_id, bruikbaar)"
                                " VALUES ($volg, $data, $bron, $losse, $hash, $naam, $map, $bruikbaar)")),
            Maak(QStringLiteral("INSERT INTO horoscoop (volg, data, persoon_id, volgnummer, soort, ouder1_id, ouder2_id)"
                                " VALUES ($volg, $data, $persoon, $volgnummer, $soort, $ouder1, $ouder2)")),
            Maak(QStringLiteral("UPDATE horoscoop SET ouders_gezet = 1, ouder1_p = $o1p, ouder1_v = $o1v,"
                                " ouder2_p = $o2p, ouder2_v = $o2v WHERE volg = $volg")),
            Maak(QStringLiteral("UPDATE horoscoop SET data = $data, volgnummer = $volgnummer, soort = $soort,"
                                " ouder1_id = $ouder1, ouder2_id = $ouder2 WHERE volg = $volg")),
            Maak(QStringLiteral("INSERT OR REPLACE INTO dbkaart (id, persoon, volgnummer)"
                                " VALUES ($id, $persoon, $volgnummer)")),
            Maak(QStringLiteral("SELECT persoon, volgnummer FROM dbkaart WHERE id = $id")),
            Maak(QStringLiteral("INSERT INTO dbkoppel (horoscoop, ouder1, ouder2)"
                                " VALUES ($horoscoop, $ouder1, $ouder2)")),
            Maak(QStringLiteral("INSERT OR IGNORE INTO dbnotitie (id) VALUES ($id)")),
            Maak(QStringLiteral("SELECT 1 FROM dbnotitie WHERE id = $id")),
        });
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the cleanup is
        // repeated here: first the commands, then the connection, and last the folder that holds
        // the file.
        m_opdrachten.reset();
        m_verbinding.reset();
        if (m_werkmap)
            m_werkmap->Dispose();
        throw;
    }
}

WerkbestandOpslag::~WerkbestandOpslag()
{
    try {
        Dispose();
    } catch (...) {
        // A destructor cannot report the file that stayed behind; Dispose can.
    }
}

void WerkbestandOpslag::Voer(const QString& sql)
{
    m_verbinding->VoerUit(sql);
}

SqliteOpdracht WerkbestandOpslag::Maak(const QString& sql)
{
    return m_verbinding->Bereid(sql);
}

// ---- persons and charts ------------------------------------------------------

void WerkbestandOpslag::VoegPersoonToe(const BronPersoon& persoon)
{
    const QString naam = persoon.VolledigeNaam();
    // Stays empty for a loose horary chart and for a blank name. The column is then NULL, which
    // keeps the person out of the search for doubles and out of EerstePersoonMetNaam.
    std::optional<qint64> hash;
    if (!persoon.IsLosseUurhoek && !TekstRegels::IsLeegOfWit(QStringView(naam)))
        hash = TekstRegels::Hash32NegeerHoofdletters(naam);
    // Both buffers outlive the step below, so SQLite need not copy them.
    const QByteArray naamUtf8 = naam.toUtf8();
    SqliteOpdracht& o = m_opdrachten->persoon;
    // The count before the insert is the new row's number, so persons get 0, 1, 2 and so on
    // without gaps, as PersonenPagina needs. The record is written into the shared buffer m_json
    // and bound without a copy; nothing may write to m_json again before the step below.
    o.Bind("$volg", m_aantalPersonen)
        .BindBlobZonderKopie("$data", BronOpslagJsonContext::Schrijf(persoon, m_json))
        .Bind("$bron", persoon.Id)
        .Bind("$losse", persoon.IsLosseUurhoek ? 1 : 0)
        .Bind("$hash", hash)
        .BindUtf8ZonderKopie("$naam", naamUtf8)
        .Bind("$map", persoon.MapId)
        .Bind("$bruikbaar", persoon.HeeftBruikbareGeboortegegevens() ? 1 : 0);
    o.VoerUit();
    // Raised only after the insert succeeded, so that a failing insert does not leave a gap in the
    // numbering.
    ++m_aantalPersonen;
    if (persoon.IsLosseUurhoek)
        ++m_aantalLosse;
}

qint64 WerkbestandOpslag::VoegHoroscoopToe(const BronHoroscoop& horoscoop)
{
    // Checked before anything is bound or counted, so a refused chart leaves the numbering as it
    // was.
    ControleerSoort(horoscoop, "horoscoop");
    // This number is also the result: callers pass it back to ZetOuders, VervangHoroscoop or
    // VoegTeKoppelenToe to point at the chart. It starts at 0 and has no gaps, as HoroscopenPagina
    // needs.
    const qint64 volg = m_aantalHoroscopen;
    SqliteOpdracht& o = m_opdrachten->horoscoop;
    o.Bind("$volg", volg)
        .BindBlobZonderKopie("$data", BronOpslagJsonContext::Schrijf(horoscoop, m_json))
        .Bind("$persoon", horoscoop.PersoonId);
    BindKop(o, horoscoop);
    o.VoerUit();
    ++m_aantalHoroscopen;
    return volg;
}

// Records the resolved parents in columns of their own, so the blob need not be decoded and
// written again. The flag is set even when both parents are empty: that means "resolved, none" and
// hides any parents the blob names. A number without a row changes nothing.
void WerkbestandOpslag::ZetOuders(qint64 horoscoop, const std::optional<BronKaartVerwijzing>& ouder1,
                                  const std::optional<BronKaartVerwijzing>& ouder2)
{
    const auto p = [](const std::optional<BronKaartVerwijzing>& o) {
        return o ? std::optional<qint32>(o->PersoonId) : std::nullopt;
    };
    const auto v = [](const std::optional<BronKaartVerwijzing>& o) {
        return o ? std::optional<qint32>(o->Volgnummer) : std::nullopt;
    };
    SqliteOpdracht& o = m_opdrachten->ouders;
    o.Bind("$volg", horoscoop)
        .Bind("$o1p", p(ouder1))
        .Bind("$o1v", v(ouder1))
        .Bind("$o2p", p(ouder2))
        .Bind("$o2v", v(ouder2));
    o.VoerUit();
}

void WerkbestandOpslag::VervangHoroscoop(qint64 horoscoop, const BronHoroscoop& nieuw)
{
    ControleerSoort(nieuw, "nieuw");
    SqliteOpdracht& o = m_opdrachten->vervang;
    // Rewrites the blob and the columns derived from it. The column persoon_id and the parents set
    // by ZetOuders keep their values: the chart is still found under the person it was first
    // stored for, and resolved parents still win over those in nieuw.
    o.Bind("$volg", horoscoop).BindBlobZonderKopie("$data", BronOpslagJsonContext::Schrijf(nieuw, m_json));
    BindKop(o, nieuw);
    o.VoerUit();
}

// ---- keys of the exchange reader ------------------------------------------------

bool WerkbestandOpslag::VoegSubjectIdToe(qint32 id)
{
    SqliteOpdracht& o = m_opdrachten->subjectId;
    o.Bind("$id", id);
    o.VoerUit();
    // INSERT OR IGNORE changes no row when the id is already there, so the result is true for the
    // first time an id is given and false for each repeat. The count belongs to the last
    // statement, so nothing may run in between.
    return m_verbinding->Wijzigingen() == 1;
}

void WerkbestandOpslag::VoegPaarToe(SqliteOpdracht& opdracht, qint32 p, qint32 v)
{
    // The key is the table's primary key and both commands ignore conflicts, so adding a pair
    // again has no effect.
    opdracht.Bind("$k", Sleutel(p, v));
    opdracht.VoerUit();
}

void WerkbestandOpslag::VoegOverlevendToe(qint32 p, qint32 v)
{
    VoegPaarToe(m_opdrachten->overlevend, p, v);
}

void WerkbestandOpslag::VoegDubbelToe(qint32 p, qint32 v)
{
    VoegPaarToe(m_opdrachten->dubbel, p, v);
}

// Takes the pairs of su5 out of s, after which IsBekend knows just the rest. With (1,1) and (1,2)
// in s and (1,2) in su5, only (1,1) is left. Both tables must be filled first: a later call
// returns at once, so a pair added to su5 afterwards is not taken out.
void WerkbestandOpslag::SluitSleutelsAf()
{
    if (m_sleutelsAf)
        return;
    Voer(QStringLiteral("DELETE FROM s WHERE k IN (SELECT k FROM su5)"));
    m_sleutelsAf = true;
}

bool WerkbestandOpslag::IsBekend(qint32 p, qint32 v)
{
    // Looks in s alone, so until SluitSleutelsAf has run, a pair that is also in su5 still counts
    // as known.
    SqliteOpdracht& o = m_opdrachten->bekend;
    o.Bind("$k", Sleutel(p, v));
    const bool gevonden = o.Stap();
    // Ends the pass after its single row. An unfinished statement would stay active on the
    // connection, and SQLite does not drop a table while a read is open.
    o.Reset();
    return gevonden;
}

// ---- deferred rows -------------------------------------------------------------

void WerkbestandOpslag::VoegProgrammaToe(const Programma5b& programma)
{
    // No volg is bound: SQLite gives an INTEGER PRIMARY KEY that is left out the highest value so
    // far plus one, so ProgrammasSql returns the rows in the order in which they were added.
    SqliteOpdracht& o = m_opdrachten->programma;
    o.Bind("$horoscoop", programma.HoroscoopIndex)
        .Bind("$label", programma.Label)
        .Bind("$persoon", programma.PersoonId)
        .Bind("$bronnen", Codeer(programma.Bronnen))
        .Bind("$ouders", Codeer(programma.Ouders));
    o.VoerUit();
}

Reeks<Programma5b> WerkbestandOpslag::Programmas()
{
    // The blobs are read without a copy and point into SQLite's own row, which is gone at the next
    // step. Decodeer turns them into separate values before the row is handed out.
    return Rijen<Programma5b>(ProgrammasSql, [](const SqliteOpdracht& rij) {
        return Programma5b{rij.Geheel(0), rij.Tekst(1), static_cast<qint32>(rij.Geheel(2)),
                           Decodeer(rij.BlobZonderKopie(3)), Decodeer(rij.BlobZonderKopie(4))};
    });
}

// ---- links of the database reader --------------------------------------------------

void WerkbestandOpslag::ZetKaartVerwijzing(qint64 kaartId, const BronKaartVerwijzing& verwijzing)
{
    // The insert replaces on conflict, so when a chart id is given twice the last reference
    // counts.
    SqliteOpdracht& o = m_opdrachten->kaartVerwijzing;
    o.Bind("$id", kaartId).Bind("$persoon", verwijzing.PersoonId).Bind("$volgnummer", verwijzing.Volgnummer);
    o.VoerUit();
}

std::optional<BronKaartVerwijzing> WerkbestandOpslag::ProbeerKaartVerwijzing(qint64 kaartId)
{
    SqliteOpdracht& o = m_opdrachten->probeerKaart;
    o.Bind("$id", kaartId);
    // Both numbers are taken out of the row before the Reset below, after which the columns can no
    // longer be read.
    std::optional<BronKaartVerwijzing> gevonden;
    if (o.Stap())
        gevonden = BronKaartVerwijzing{static_cast<qint32>(o.Geheel(0)), static_cast<qint32>(o.Geheel(1))};
    o.Reset();
    return gevonden;
}

void WerkbestandOpslag::VoegTeKoppelenToe(qint64 horoscoop, std::optional<qint64> ouder1,
                                          std::optional<qint64> ouder2)
{
    // An absent parent is stored as NULL and comes back from TeKoppelen as an empty optional, so a
    // parent whose id is 0 remains distinct from none.
    SqliteOpdracht& o = m_opdrachten->koppel;
    o.Bind("$horoscoop", horoscoop).Bind("$ouder1", ouder1).Bind("$ouder2", ouder2);
    o.VoerUit();
}

Reeks<TeKoppelenRij> WerkbestandOpslag::TeKoppelen()
{
    return Rijen<TeKoppelenRij>(TeKoppelenSql, [](const SqliteOpdracht& rij) {
        return TeKoppelenRij{rij.Geheel(0), OptioneelGeheel64(rij, 1), OptioneelGeheel64(rij, 2)};
    });
}

void WerkbestandOpslag::MarkeerKaartMetNotities(qint64 kaartId)
{
    SqliteOpdracht& o = m_opdrachten->notitie;
    // Marking a chart twice is harmless, as the insert ignores an id that is already there.
    o.Bind("$id", kaartId);
    o.VoerUit();
}

bool WerkbestandOpslag::HeeftNotities(qint64 kaartId)
{
    SqliteOpdracht& o = m_opdrachten->heeftNotitie;
    o.Bind("$id", kaartId);
    const bool gevonden = o.Stap();
    o.Reset();
    return gevonden;
}

// ---- reading ---------------------------------------------------------------------

template <class T, class Lees>
std::vector<T> WerkbestandOpslag::Pagina(SqliteOpdracht& opdracht, int aantal, Lees lees)
{
    // Collects rows until the query ends or their blobs together exceed PaginaBudget. The query
    // must have the blob's length as its last column. A page may therefore hold fewer rows than
    // asked for while more follow; only an empty page marks the end.
    std::vector<T> pagina;
    // A count of zero or less must not reach the cast to size_t, where a negative one would become
    // huge. The cap of 1024 avoids claiming room for a large request that the byte budget will cut
    // short anyway.
    if (aantal > 0)
        pagina.reserve(static_cast<std::size_t>(std::min(aantal, 1024)));
    const int lengteKolom = opdracht.AantalKolommen() - 1;
    qint64 som = 0;
    while (opdracht.Stap()) {
        som += opdracht.Geheel(lengteKolom);
        // The first row is taken whatever its size, or a record larger than the budget would give
        // empty pages forever. With two rows of 0.6 times the budget each, the first is returned
        // and the second, bringing the sum to 1.2 times, is left for the next page.
        if (!pagina.empty() && som > PaginaBudget) {
            // Stopping here leaves the pass open, and the command may be one that is kept for the
            // next page, so it is reset by hand.
            opdracht.Reset();
            break;
        }
        pagina.push_back(lees(opdracht));
    }
    return pagina;
}

template <class T>
Reeks<T> WerkbestandOpslag::Rijen(QString sql, std::function<T(const SqliteOpdracht&)> lees)
{
    // Each pass prepares its own command, so several can run side by side and each starts at the
    // first row. The generator holds on to this, and Sluit does not know these commands, so a pass
    // must be over before the store is disposed.
    return Reeks<T>::VanGenerator([this, sql = std::move(sql), lees = std::move(lees)]() {
        auto opdracht = std::make_shared<SqliteOpdracht>(Maak(sql));
        // The command is shared, so copies of the generator move the same pass forward instead of
        // each having its own.
        return typename Reeks<T>::Generator([opdracht, lees]() -> std::optional<T> {
            if (!opdracht->Stap())
                return std::nullopt;
            return lees(*opdracht);
        });
    });
}

namespace {
BronPersoon LeesPersoon(const SqliteOpdracht& rij)
{
    // Expects the blob in column 0, as in the person queries that start with data. It is decoded
    // while the row is still current, because it is not copied.
    return BronOpslagJsonContext::LeesPersoon(rij.BlobZonderKopie(0));
}
} // namespace

template <class T, class Lees>
std::vector<T> WerkbestandOpslag::VolgendePagina(std::optional<SqliteOpdracht>& opdracht, const QString& sql,
                                                 qint64 begin, int aantal, Lees lees)
{
    // Prepared once: a selection asks for many short runs of rows, and preparing
    // the query cost more than reading them.
    if (!opdracht)
        opdracht = Maak(sql);
    // The same command serves every call for its query, which works because a page is read
    // completely before it is returned.
    SqliteOpdracht& o = *opdracht;
    o.Bind("$begin", begin).Bind("$aantal", aantal);
    try {
        return Pagina<T>(o, aantal, lees);
    } catch (...) {
        // Kept for the next page: it must not stay in the middle of a pass,
        // where it would hold off dropping tables on this connection.
        o.Reset();
        throw;
    }
}

std::vector<BronPersoon> WerkbestandOpslag::PersonenPagina(qint64 begin, int aantal)
{
    // Here begin is a person's number, so the next page starts at begin plus the number of persons
    // received. If 1000 are asked from 0 and the budget ends the page at 300, the next begin is
    // 300, not 1000.
    return VolgendePagina<BronPersoon>(m_personenPagina, PersonenPaginaSql, begin, aantal, LeesPersoon);
}

std::vector<BronHoroscoop> WerkbestandOpslag::HoroscopenPagina(qint64 begin, int aantal)
{
    // The same rule for begin holds as for persons. LeesHoroscoop ignores the length in column 6,
    // which is there for Pagina.
    return VolgendePagina<BronHoroscoop>(m_horoscopenPagina, HoroscopenPaginaSql, begin, aantal, LeesHoroscoop);
}

std::vector<BronPersoon> WerkbestandOpslag::LosseUurhoeken(qint64 begin, int aantal)
{
    // Here begin is a rank among the loose charts, not a volg. The command is local, so it needs
    // no reset when reading throws.
    SqliteOpdracht o = Maak(LosseUurhoekenPaginaSql);
    o.Bind("$begin", begin).Bind("$aantal", aantal);
    return Pagina<BronPersoon>(o, aantal, LeesPersoon);
}

Reeks<BronPersoon> WerkbestandOpslag::LosseUurhoeken()
{
    return Rijen<BronPersoon>(LosseUurhoekenSql, LeesPersoon);
}

BronHoroscoop WerkbestandOpslag::LeesHoroscoop(const SqliteOpdracht& rij)
{
    // Relies on the column order of HoroscoopKolommen: blob, flag, then person and sequence number
    // of the first parent in 2 and 3 and of the second in 4 and 5.
    BronHoroscoop horoscoop = BronOpslagJsonContext::LeesHoroscoop(rij.BlobZonderKopie(0));
    if (rij.Geheel(1) != 1)
        return horoscoop;
    // The exchange reader resolved the parents after the chart was stored; its
    // columns win over what the blob says, an empty column included.
    const auto ouder = [&rij](int p) -> std::optional<BronKaartVerwijzing> {
        // Here p is the column of the person id and p + 1 that of the sequence number. ZetOuders
        // fills or empties the two together, so testing the first is enough.
        if (rij.IsNull(p))
            return std::nullopt;
        return BronKaartVerwijzing{static_cast<qint32>(rij.Geheel(p)), static_cast<qint32>(rij.Geheel(p + 1))};
    };
    horoscoop.Ouder1 = ouder(2);
    horoscoop.Ouder2 = ouder(4);
    return horoscoop;
}

std::vector<BronHoroscoop> WerkbestandOpslag::HoroscopenVan(qint32 persoonId)
{
    std::vector<BronHoroscoop> lijst;
    // Without charts there is nothing to find, and the query need not be prepared or run for each
    // person.
    if (m_aantalHoroscopen == 0)
        return lijst;
    if (!m_horoscopenVan)
        m_horoscopenVan = Maak(HoroscopenVanSql);
    SqliteOpdracht& o = *m_horoscopenVan;
    o.Bind("$persoon", persoonId);
    try {
        while (o.Stap())
            lijst.push_back(LeesHoroscoop(o));
    } catch (...) {
        // The command is kept for the next call: it must not stay in the middle
        // of a pass, where it would hold off dropping tables on this connection.
        o.Reset();
        throw;
    }
    return lijst;
}

std::vector<std::vector<BronHoroscoop>> WerkbestandOpslag::HoroscopenVanPersonen(std::span<const qint32> persoonIds)
{
    // The result has one list for each place in persoonIds, in the same order; a person without
    // charts keeps an empty list.
    std::vector<std::vector<BronHoroscoop>> lijsten(persoonIds.size());
    if (m_aantalHoroscopen == 0 || persoonIds.empty())
        return lijsten;
    // An id may come more than once; each of its places gets the charts.
    QHash<qint32, std::vector<std::size_t>> plekken;
    QByteArray ids("[");
    for (std::size_t i = 0; i < persoonIds.size(); ++i) {
        // Maps each id to its places and writes it to the JSON array only at its first one. For
        // ids 7, 3, 7 the text becomes [7,3], with places 0 and 2 for 7 and place 1 for 3.
        std::vector<std::size_t>& plek = plekken[persoonIds[i]];
        if (plek.empty()) {
            // A length above 1 means that an id already follows the opening bracket, so a comma is
            // due.
            if (ids.size() > 1)
                ids.append(',');
            ids.append(QByteArray::number(persoonIds[i]));
        }
        plek.push_back(i);
    }
    ids.append(']');

    if (!m_horoscopenVanPersonen)
        m_horoscopenVanPersonen = Maak(HoroscopenVanPersonenSql);
    SqliteOpdracht& o = *m_horoscopenVanPersonen;
    o.Bind("$ids", QString::fromLatin1(ids));
    try {
        while (o.Stap()) {
            // Column 6 is persoon_id, the one after HoroscoopKolommen. The query returns only ids
            // that were put in the array, so the lookup finds an existing entry and never adds an
            // empty one, on which front() would be undefined.
            const std::vector<std::size_t>& plek = plekken[static_cast<qint32>(o.Geheel(6))];
            // The chart is decoded once, for the first place of the id, and copied to the others.
            // With ids 7, 3, 7 a chart of person 7 is read into list 0 and copied to list 2.
            lijsten[plek.front()].push_back(LeesHoroscoop(o));
            for (std::size_t i = 1; i < plek.size(); ++i)
                lijsten[plek[i]].push_back(lijsten[plek.front()].back());
        }
    } catch (...) {
        // As in HoroscopenVan: no pass may stay open on this connection.
        o.Reset();
        throw;
    }
    return lijsten;
}

Reeks<BronHoroscoop> WerkbestandOpslag::HoroscopenZonderPersoon()
{
    return Rijen<BronHoroscoop>(HoroscopenZonderPersoonSql, LeesHoroscoop);
}

qint64 WerkbestandOpslag::TelBruikbarePersonen()
{
    SqliteOpdracht o = Maak(BruikbarePersonenSql);
    // COUNT without GROUP BY gives exactly one row, also for an empty table, so the result of the
    // step needs no test.
    o.Stap();
    return o.Geheel(0);
}

bool WerkbestandOpslag::IsEchtePersoon(qint32 id)
{
    // A loose carrier with this id does not count. The command is local and is gone after the
    // answer, so no pass stays open.
    SqliteOpdracht o = Maak(IsEchtePersoonSql);
    o.Bind("$bron", id);
    return o.Stap();
}

Reeks<MogelijkeDubbele> WerkbestandOpslag::MogelijkeDubbelen()
{
    // Walks over the shared name hashes and, for each, lets NaamDubbelen::UitGroep work out the
    // doubles among the persons with that hash. One group's results are held at a time and handed
    // out singly, before the next hash is read.
    return Reeks<MogelijkeDubbele>::VanGenerator([this]() {
        struct Stand {
            SqliteOpdracht hashes;
            std::vector<MogelijkeDubbele> groep;
            std::size_t volgende = 0;
        };
        auto stand = std::make_shared<Stand>(Stand{Maak(NaamHashesSql), {}, 0});
        return Reeks<MogelijkeDubbele>::Generator([this, stand]() -> std::optional<MogelijkeDubbele> {
            // A loop rather than a single test, because a group can turn out empty: persons with
            // equal hashes need not have equal names. It goes on to the next hash until there is a
            // result or the hashes run out.
            while (stand->volgende >= stand->groep.size()) {
                if (!stand->hashes.Stap())
                    return std::nullopt;
                // The members are streamed: a common name may have very many.
                const qint64 hash = stand->hashes.Geheel(0);
                // This starts a second query while the one over the hashes is still at its row, so
                // it needs a command of its own.
                const auto leden = Reeks<NaamDubbelen::Lid>::VanGenerator([this, hash]() {
                    auto opdracht = std::make_shared<SqliteOpdracht>(Maak(NaamLedenSql));
                    opdracht->Bind("$hash", hash);
                    return Reeks<NaamDubbelen::Lid>::Generator([opdracht]() -> std::optional<NaamDubbelen::Lid> {
                        if (!opdracht->Stap())
                            return std::nullopt;
                        return NaamDubbelen::Lid{opdracht->Geheel(0), static_cast<qint32>(opdracht->Geheel(1)),
                                                 opdracht->Tekst(2).value_or(QString())};
                    });
                });
                stand->groep = NaamDubbelen::UitGroep(leden);
                // The new group replaces the one just handed out, so the position has to go back
                // to its start along with it.
                stand->volgende = 0;
            }
            return stand->groep[stand->volgende++];
        });
    });
}

// ---- person search -----------------------------------------------------------------

PersoonKop WerkbestandOpslag::LeesKop(const SqliteOpdracht& rij)
{
    // A NULL name becomes an empty string, whereas a NULL folder stays empty and means that the
    // person is in no folder.
    return PersoonKop{static_cast<qint32>(rij.Geheel(0)), rij.Tekst(1).value_or(QString()), OptioneelGeheel(rij, 2)};
}

void WerkbestandOpslag::MaakSelectieIndexen()
{
    if (m_selectieIndexen)
        return;
    // The first index starts with the folder and volg, the second with the name and id, matching
    // the order of the queries they serve. Both hold all the columns of those queries, so SQLite
    // can answer from the index without reading the person rows and their blobs.
    Voer(QStringLiteral("CREATE INDEX persoon_per_map ON persoon (map_id, volg, bron_id, naam);"
                        "CREATE INDEX persoon_per_naam ON persoon (naam, bron_id, map_id);"));
    // Set only after the statements succeeded. The flag is needed because SQLite refuses to create
    // an index whose name already exists.
    m_selectieIndexen = true;
}

void WerkbestandOpslag::MaakKandidaatIndex()
{
    if (m_kandidaatIndex)
        return;
    // Covers just the rows that ZoekKandidatenSql selects, already in its order, so a candidate
    // search needs neither a sort nor the person rows.
    Voer(QStringLiteral(
        "CREATE INDEX persoon_kandidaat ON persoon (naam, bron_id, map_id) WHERE losse = 0 AND bruikbaar = 1;"));
    m_kandidaatIndex = true;
}

std::vector<PersoonKop> WerkbestandOpslag::PersonenInMap(std::optional<qint32> mapId, qint64 begin, int aantal)
{
    MaakSelectieIndexen();
    // No folder needs a query of its own with IS NULL, since in SQL map_id = NULL matches no row
    // at all.
    SqliteOpdracht o = Maak(mapId ? PersonenInMapSql : PersonenInMapZonderSql);
    if (mapId)
        o.Bind("$map", *mapId);
    o.Bind("$begin", begin).Bind("$aantal", aantal);
    std::vector<PersoonKop> lijst;
    while (o.Stap())
        lijst.push_back(LeesKop(o));
    return lijst;
}

MapPersonenPagina WerkbestandOpslag::PersonenInMapNa(std::optional<qint32> mapId, qint64 na, int aantal)
{
    MaakSelectieIndexen();
    SqliteOpdracht o = Maak(mapId ? PersonenInMapNaSql : PersonenInMapZonderNaSql);
    if (mapId)
        o.Bind("$map", *mapId);
    o.Bind("$na", na).Bind("$aantal", aantal);
    // Starts from the na that was given, so an empty page returns it unchanged. Numbers begin at
    // 0, so the first call needs a value below that. With persons 2, 5 and 9 in a folder, na = -1
    // and aantal = 2 give 2 and 5 with Na = 5; the next call gives 9.
    MapPersonenPagina pagina{{}, na};
    while (o.Stap()) {
        pagina.Koppen.push_back(LeesKop(o));
        pagina.Na = o.Geheel(3);
    }
    return pagina;
}

std::vector<PersoonKop> WerkbestandOpslag::Zoek(const QString& sql, const QString& tekst, int max,
                                                const std::function<bool(const PersoonKop&)>& filter,
                                                const AnnuleringsToken& token)
{
    // Goes through the rows in the order of the query and keeps the first max that contain the
    // text and pass the filter, so the result is the start of the sorted list. The text can be
    // anywhere in the name, so an index cannot narrow the search and only saves the sorting.
    std::vector<PersoonKop> lijst;
    if (max <= 0)
        return lijst;
    SqliteOpdracht o = Maak(sql);
    while (o.Stap()) {
        // Tested before each row, so that a search without matches can be cancelled too. The
        // command is local and is released when this throws.
        token.WerpAlsAangevraagd();
        // The name alone decides most rows; the id and folder are read only for a match.
        const QString naam = o.Tekst(1).value_or(QString());
        if (!TekstRegels::BevatNegeerHoofdletters(naam, tekst))
            continue;
        PersoonKop kop{static_cast<qint32>(o.Geheel(0)), naam, OptioneelGeheel(o, 2)};
        // An empty filter lets every match through; ZoekKandidaten passes none, as its query has
        // already done the selecting.
        if (filter && !filter(kop))
            continue;
        lijst.push_back(std::move(kop));
        // Stops as soon as the list is full, so a text that many names contain does not cost a
        // walk over the whole table.
        if (static_cast<int>(lijst.size()) >= max)
            break;
    }
    return lijst;
}

std::vector<PersoonKop> WerkbestandOpslag::ZoekPersonen(const QString& tekst, int max,
                                                        const std::function<bool(const PersoonKop&)>& filter,
                                                        const AnnuleringsToken& token)
{
    MaakSelectieIndexen();
    return Zoek(ZoekPersonenSql, tekst, max, filter, token);
}

std::vector<PersoonKop> WerkbestandOpslag::ZoekKandidaten(const QString& tekst, int max,
                                                          const AnnuleringsToken& token)
{
    MaakKandidaatIndex();
    return Zoek(ZoekKandidatenSql, tekst, max, {}, token);
}

std::optional<PersoonKop> WerkbestandOpslag::EerstePersoonMetNaam(const QString& naam)
{
    // Blank names are stored without a hash, so a search for one could not find anything.
    if (TekstRegels::IsLeegOfWit(QStringView(naam)))
        return std::nullopt;
    SqliteOpdracht o = Maak(EerstePersoonMetNaamSql);
    // This must be the hash function that VoegPersoonToe uses; with another one, stored persons
    // would no longer be found.
    o.Bind("$hash", static_cast<qint64>(TekstRegels::Hash32NegeerHoofdletters(naam)));
    while (o.Stap()) {
        PersoonKop kop = LeesKop(o);
        // The comparison ignores case, as the hash does, and passes over names that merely share
        // the hash. Rows come by volg, so the person stored first wins.
        if (TekstRegels::GelijkNegeerHoofdletters(kop.Naam, naam))
            return kop;
    }
    return std::nullopt;
}

// ---- notices -------------------------------------------------------------------------

void WerkbestandOpslag::Voeg(MeldingStroom stroom, std::span<const Melding> meldingen)
{
    const int nummer = static_cast<int>(stroom);
    ControleerStroom(nummer);
    std::vector<Melding>& lijst = m_meldingen[static_cast<std::size_t>(nummer)];
    lijst.insert(lijst.end(), meldingen.begin(), meldingen.end());
    // Counts per stream and moves the list only when it grows past the limit: with a limit of 2,
    // two notices stay in memory and a third sends all three to the table.
    if (static_cast<qint64>(lijst.size()) > m_meldingDrempel)
        ZetOpSchijf(nummer);
}

void WerkbestandOpslag::ZetOpSchijf(int stroom)
{
    std::vector<Melding>& lijst = m_meldingen[static_cast<std::size_t>(stroom)];
    // A reference, so the loop raises the stream's own counter. It is both the number of rows on
    // disk and the number of the next row, and it continues where the previous move stopped.
    qint64& teller = m_opSchijf[static_cast<std::size_t>(stroom)];
    SqliteOpdracht& o = m_opdrachten->melding;
    for (const Melding& m : lijst) {
        o.Bind("$plek", MeldingPlek(stroom, teller))
            .Bind("$stroom", stroom)
            .Bind("$volg", teller)
            .Bind("$soort", static_cast<qint32>(m.Soort))
            .Bind("$onderwerp", m.Onderwerp)
            .Bind("$detail", m.Detail)
            .Bind("$persoon", m.BronPersoonId)
            .Bind("$aanvulling", m.Aanvulling);
        o.VoerUit();
        ++teller;
    }
    // An emptied list is what keeps the order right: notices added from now on are newer than all
    // rows on disk, and a pass reads the disk first.
    lijst.clear();
}

Reeks<Melding> WerkbestandOpslag::AlleMeldingen()
{
    return Reeks<Melding>::VanGenerator([this]() {
        // Each stream is taken as it stands when the pass reaches it: the rows on
        // disk so far and a copy of the list, so appends during the pass never
        // disturb it and no notice comes twice.
        struct Stand {
            int stroom = -1;
            std::optional<SqliteOpdracht> schijf;
            std::vector<Melding> geheugen;
            std::size_t volgende = 0;
        };
        auto stand = std::make_shared<Stand>();
        return Reeks<Melding>::Generator([this, stand]() -> std::optional<Melding> {
            while (true) {
                // Rows on disk are older than the list in memory, so they are used up first; then
                // the copy of the list, and then the next stream.
                if (stand->schijf) {
                    SqliteOpdracht& o = *stand->schijf;
                    if (o.Stap())
                        return Melding{static_cast<MeldingSoort>(o.Geheel(0)), o.Tekst(1), o.Tekst(2),
                                       OptioneelGeheel(o, 3), o.Tekst(4)};
                    stand->schijf.reset();
                }
                if (stand->volgende < stand->geheugen.size())
                    return stand->geheugen[stand->volgende++];
                // The stream starts at -1, so the first call moves to stream 0 here. Streams
                // without notices are passed over by the surrounding loop.
                if (++stand->stroom >= AantalMeldingStromen)
                    return std::nullopt;
                const auto s = static_cast<std::size_t>(stand->stroom);
                // The copy and the bound $tot below are taken at the same moment. With 3 rows on
                // disk and 2 in the list, the pass reads rows 0 to 2 and then the copy. If the
                // list is moved to disk meanwhile, its notices become rows 3 and 4, beyond $tot,
                // and do not come again.
                stand->geheugen = m_meldingen[s];
                stand->volgende = 0;
                if (m_opSchijf[s] > 0) {
                    stand->schijf = Maak(MeldingenSql);
                    stand->schijf->Bind("$van", MeldingPlek(stand->stroom, 0))
                        .Bind("$tot", MeldingPlek(stand->stroom, m_opSchijf[s]));
                }
            }
        });
    });
}

// ---- indexes -------------------------------------------------------------------------------

const QString& WerkbestandOpslag::SelectiePersonen()
{
    return SelectiePersonenSql;
}

const QString& WerkbestandOpslag::SelectieKaarten()
{
    return SelectieKaartenSql;
}

void WerkbestandOpslag::MaakIndexen()
{
    // In order, these serve the charts of a person, the test for a real person, the names that
    // share a hash, and the loose charts. The queries give the same rows without them but would
    // scan the tables. There is no flag as with the search indexes, so this is to be called once.
    Voer(QStringLiteral("CREATE INDEX horoscoop_persoon ON horoscoop (persoon_id, volg);"
                        "CREATE INDEX persoon_echt ON persoon (bron_id) WHERE losse = 0;"
                        "CREATE INDEX persoon_naam ON persoon (naam_hash) WHERE naam_hash IS NOT NULL;"
                        "CREATE INDEX persoon_losse ON persoon (volg) WHERE losse = 1;"));
}

// ---- lifetime ----------------------------------------------------------------------------------

void WerkbestandOpslag::Sluit() noexcept
{
    if (m_opdrachten)
        m_opdrachten->Dispose();
    // The kept reading commands are separate from Opdrachten and have to go as well before the
    // connection closes. A new command that is kept between calls belongs in this list.
    m_horoscopenVan.reset();
    m_horoscopenVanPersonen.reset();
    m_personenPagina.reset();
    m_horoscopenPagina.reset();
    if (m_verbinding)
        m_verbinding->Sluit();
}

void WerkbestandOpslag::Dispose()
{
    if (m_verwijderd)
        return;
    // Set before the work, so that when removal throws, the destructor does not try everything a
    // second time.
    m_verwijderd = true;
    try {
        // The connection must be closed before the file is removed; Windows, for one, does not
        // delete a file that SQLite still has open.
        Sluit();
        // A store in memory has no path and skips this. A file that cannot be removed is an error
        // only without a folder, since disposing of the folder is then still to come.
        if (m_pad && QFile::exists(*m_pad) && !QFile::remove(*m_pad) && !m_werkmap)
            throw InOutFout(QStringLiteral("Kon het werkbestand niet verwijderen: ") + *m_pad);
    } catch (...) {
        // The folder's removal takes the file along; without a folder the caller must know.
        if (m_werkmap)
            m_werkmap->Dispose();
        throw;
    }
    if (m_werkmap)
        m_werkmap->Dispose();
}

// ---- reference lists --------------------------------------------------------------------------

QByteArray WerkbestandOpslag::Codeer(const std::vector<VerwijzingRegel>& regels)
{
    // Layout: the count, then for each line a byte for Leeg, a byte telling whether Rol is
    // present, Rol as length and UTF-8, Subject and Sequence. One line with Rol "ab", Subject 1
    // and Sequence 2 takes 17 bytes: 01 00 00 00, 00, 01, 02 61 62, 01 00 00 00, 02 00 00 00.
    // Decodeer must follow any change.
    QByteArray uit;
    const auto schrijf32 = [&uit](qint32 waarde) {
        // Shifted as unsigned and written lowest byte first, so the bytes do not depend on the
        // machine and negative numbers survive the round trip.
        const auto u = static_cast<quint32>(waarde);
        for (int i = 0; i < 4; ++i)
            uit.append(static_cast<char>((u >> (8 * i)) & 0xff));
    };
    schrijf32(static_cast<qint32>(regels.size()));
    for (const VerwijzingRegel& r : regels) {
        uit.append(static_cast<char>(r.Leeg ? 1 : 0));
        // The separate byte keeps an absent Rol apart from an empty one, which is written as 1
        // followed by length 0.
        uit.append(static_cast<char>(r.Rol ? 1 : 0));
        if (r.Rol) {
            const QByteArray utf8 = r.Rol->toUtf8();
            auto lengte = static_cast<quint32>(utf8.size());
            // Seven bits per byte, lowest first, with the high bit set while more follow. A length
            // of 300 gives AC, from 44 + 128, and then 02; lengths below 128 take one byte.
            while (lengte >= 0x80) {
                uit.append(static_cast<char>((lengte & 0x7f) | 0x80));
                lengte >>= 7;
            }
            uit.append(static_cast<char>(lengte));
            uit.append(utf8);
        }
        schrijf32(r.Subject);
        schrijf32(r.Sequence);
    }
    return uit;
}

std::vector<VerwijzingRegel> WerkbestandOpslag::Decodeer(const QByteArray& bytes)
{
    qsizetype plek = 0;
    const auto byte = [&]() -> quint8 {
        // Every single byte goes through this test, so data that is cut off ends in an exception
        // instead of a read past the buffer.
        if (plek >= bytes.size())
            EindeVanGegevens();
        return static_cast<quint8>(bytes[plek++]);
    };
    const auto lees32 = [&]() {
        quint32 u = 0;
        for (int i = 0; i < 4; ++i)
            u |= static_cast<quint32>(byte()) << (8 * i);
        return static_cast<qint32>(u);
    };
    const qint32 aantal = lees32();
    if (aantal < 0)
        throw FormaatFout(QStringLiteral("Negatief aantal verwijzingen"));
    // No room is reserved for aantal lines: the number comes from the data, and a wrong one would
    // claim a lot of memory before the missing bytes are noticed.
    std::vector<VerwijzingRegel> regels;
    for (qint32 i = 0; i < aantal; ++i) {
        VerwijzingRegel r;
        r.Leeg = byte() != 0;
        if (byte() != 0) {
            quint64 lengte = 0;
            for (int schuif = 0;; schuif += 7) {
                // Shifts of 0, 7, 14, 21 and 28 cover the five bytes that a 32-bit length can
                // take. A sixth byte is refused, which also ends the loop on data whose high bits
                // are all set.
                if (schuif > 28)
                    throw FormaatFout(QStringLiteral("Ongeldige lengte van een rol"));
                const quint8 b = byte();
                lengte |= static_cast<quint64>(b & 0x7f) << schuif;
                if ((b & 0x80) == 0)
                    break;
            }
            // Compared with the bytes that are left, because this text is taken in one piece and
            // not through the checked byte reader. Adding lengte to plek instead could overflow
            // where qsizetype has 32 bits.
            if (lengte > static_cast<quint64>(bytes.size() - plek))
                EindeVanGegevens();
            r.Rol = QString::fromUtf8(bytes.constData() + plek, static_cast<qsizetype>(lengte));
            plek += static_cast<qsizetype>(lengte);
        }
        r.Subject = lees32();
        r.Sequence = lees32();
        regels.push_back(std::move(r));
    }
    return regels;
}

} // namespace Kern
