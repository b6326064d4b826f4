#include "planning/PlanSqlite.h"

#include "basis/Fouten.h"
#include "planning/IPlanOpslag.h"
#include "planning/GeplandePersoonVorm.h"
#include "planning/PlanJsonContext.h"

#include <QDir>
#include <QFile>

#include <cstring>

namespace Kern {

namespace {

// Must run before SchemaSql, since SQLite does not change the journal mode or the synchronous
// setting inside a transaction. A negative cache_size counts KiB instead of pages: with CacheKiB =
// 16384 the cache may grow to 16 MiB, whatever the page size.
const QString PragmaSql = QStringLiteral(
    "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA locking_mode=EXCLUSIVE;"
    " PRAGMA temp_store=FILE; PRAGMA cache_size=-%1;");

// Opened in a transaction that is never ended: nothing of the plan is ever
// committed, and the file is deleted with the store.
const QString SchemaSql = QStringLiteral(
    "BEGIN;"
    "CREATE TABLE melding (stroom INTEGER NOT NULL, volg INTEGER NOT NULL, toegevoegd INTEGER NOT NULL,"
    " soort INTEGER NOT NULL, onderwerp TEXT, detail TEXT, persoon INTEGER, aanvulling TEXT,"
    " PRIMARY KEY (stroom, volg, toegevoegd)) WITHOUT ROWID;"
    "CREATE TABLE gepland (bron_id INTEGER PRIMARY KEY, volgorde INTEGER NOT NULL, grootste_zonder INTEGER,"
    " volgnummers BLOB);"
    "CREATE TABLE ouderkaart (volgorde INTEGER NOT NULL, idx INTEGER NOT NULL, bron_id INTEGER NOT NULL,"
    " naam TEXT NOT NULL, volgnummer INTEGER NOT NULL, label TEXT NOT NULL, o1p INTEGER, o1v INTEGER,"
    " o2p INTEGER, o2v INTEGER, zelf INTEGER NOT NULL, ongeldig INTEGER NOT NULL DEFAULT 0,"
    " PRIMARY KEY (volgorde, idx)) WITHOUT ROWID;"
    "CREATE TABLE pagina (nummer INTEGER PRIMARY KEY, personen BLOB NOT NULL);"
    "CREATE TABLE toewijzing (volg INTEGER PRIMARY KEY, doel INTEGER NOT NULL, kaart TEXT NOT NULL);"
    "CREATE INDEX toewijzing_doel ON toewijzing (doel, volg);"
    "CREATE TABLE bijbestaande (volg INTEGER PRIMARY KEY, data TEXT NOT NULL);"
    "CREATE TABLE nieuwekaart (sleutel INTEGER NOT NULL, volg INTEGER NOT NULL, kaart TEXT NOT NULL,"
    " PRIMARY KEY (sleutel, volg)) WITHOUT ROWID;");

// Within one stream this is the order of the primary key, so SQLite can walk the table without
// sorting. Two notices with the same volg, say 7, come back by toegevoegd: the one added as 3
// before the one added as 9.
const QString MeldingenSql = QStringLiteral(
    "SELECT soort, onderwerp, detail, persoon, aanvulling FROM melding WHERE stroom = $stroom"
    " ORDER BY volg, toegevoegd");
const QString WisMeldingenSql = QStringLiteral("DELETE FROM melding WHERE stroom = $stroom");
// OuderKaarten reads these columns by position, 0 to 10, so a change in this list must be made
// there too. Charts marked ongeldig are not filtered out.
const QString OuderKaartenSql = QStringLiteral(
    "SELECT volgorde, idx, bron_id, naam, volgnummer, label, o1p, o1v, o2p, o2v, zelf FROM ouderkaart"
    " ORDER BY volgorde, idx");
// The index toewijzing_doel holds (doel, volg), which serves both the filter and the order.
const QString ToewijzingenSql = QStringLiteral("SELECT kaart FROM toewijzing WHERE doel = $doel ORDER BY volg");
const QString BijBestaandeSql = QStringLiteral("SELECT data FROM bijbestaande ORDER BY volg");
const QString NieuweKaartenSql =
    QStringLiteral("SELECT kaart FROM nieuwekaart WHERE sleutel = $sleutel ORDER BY volg");

// Gives the number stored for a stream, which is also the index into m_automatisch. The range
// check therefore has to come before the array is touched: with five streams 0 to 4 pass, and -1
// or 5 throws.
qint32 StroomWaarde(PlanStroom stroom)
{
    const auto waarde = static_cast<qint32>(stroom);
    if (waarde < 0 || waarde >= AantalPlanStromen)
        throw ArgumentBuitenBereikFout(QStringLiteral("stroom"), QStringLiteral("Onbekende planstroom."));
    return waarde;
}

// Keeps NULL apart from 0, which a plain Geheel could not tell the caller;
// GrootsteVolgnummerVanEerste depends on that difference.
std::optional<qint32> OptioneelGeheel(const SqliteOpdracht& rij, int kolom)
{
    if (rij.IsNull(kolom))
        return std::nullopt;
    return static_cast<qint32>(rij.Geheel(kolom));
}

// Looks for NULL in the person column only. That is enough because BindVerwijzing fills both
// columns or neither.
std::optional<BronKaartVerwijzing> Verwijzing(const SqliteOpdracht& rij, int persoon, int volgnummer)
{
    if (rij.IsNull(persoon))
        return std::nullopt;
    return BronKaartVerwijzing{static_cast<qint32>(rij.Geheel(persoon)), static_cast<qint32>(rij.Geheel(volgnummer))};
}

// The JSON is pure ASCII, so the text conversion is a plain widening.
QString AlsTekst(const QByteArray& json)
{
    return QString::fromLatin1(json);
}

// Writes a parent reference as two columns, both set or both NULL.
void BindVerwijzing(SqliteOpdracht& o, const char* persoon, const char* volgnummer,
                    const std::optional<BronKaartVerwijzing>& verwijzing)
{
    if (verwijzing) {
        o.Bind(persoon, verwijzing->PersoonId);
        o.Bind(volgnummer, verwijzing->Volgnummer);
    } else {
        // The NULLs must be bound explicitly: SQLite keeps bindings across a reset, so a chart
        // without this parent would otherwise get the reference of the chart written before it.
        o.Bind(persoon, std::nullopt);
        o.Bind(volgnummer, std::nullopt);
    }
}

// One statement that is reset when the call ends, also by a failure, so that a
// looked-up row never keeps the statement open.
class Opzoeking {
public:
    // Create it before binding and stepping, so that a failure in either still resets the
    // statement. It holds only a reference; the statement must outlive it.
    explicit Opzoeking(SqliteOpdracht& opdracht)
        : m_opdracht(opdracht)
    {
    }
    ~Opzoeking()
    {
        // An exception that leaves a destructor ends the program, so a failing reset is dropped
        // here.
        try {
            m_opdracht.Reset();
        } catch (...) {
        }
    }
    Opzoeking(const Opzoeking&) = delete;
    Opzoeking& operator=(const Opzoeking&) = delete;

private:
    SqliteOpdracht& m_opdracht;
};

} // namespace

// The thirteen statements that write or look up single rows, made once and
// reused.
struct PlanSqlite::Opdrachten {
    // Open fills these fields by position. They share one type, so swapping two fields, or two
    // Bereid calls there, still compiles but runs the wrong SQL.
    SqliteOpdracht melding;
    SqliteOpdracht gepland;
    SqliteOpdracht ouderKaart;
    SqliteOpdracht isGepland;
    SqliteOpdracht markeer;
    SqliteOpdracht isOngeldig;
    SqliteOpdracht eerste;
    SqliteOpdracht grootste;
    SqliteOpdracht toewijzing;
    SqliteOpdracht bijBestaande;
    SqliteOpdracht nieuweKaart;
    SqliteOpdracht pagina;
    SqliteOpdracht paginaLezen;

    // Replaces the statements by empty ones, so that none is left on the connection when it
    // closes. A new field must be added to this list as well.
    void Dispose() noexcept
    {
        for (SqliteOpdracht* o : {&melding, &gepland, &ouderKaart, &isGepland, &markeer,
                                  &isOngeldig, &eerste, &grootste, &toewijzing, &bijBestaande, &nieuweKaart, &pagina,
                                  &paginaLezen})
            *o = SqliteOpdracht();
    }
};

// Touches no disk; Open does that. m_mapPad is read from m_werkmap, so m_werkmap must stay
// declared before it in the class: members are initialised in the order of declaration, not of
// this list.
PlanSqlite::PlanSqlite(std::unique_ptr<Werkmap> map, QString pad)
    : m_werkmap(std::move(map))
    , m_mapPad(m_werkmap->Pad())
    , m_pad(std::move(pad))
{
}

PlanSqlite::~PlanSqlite()
{
    // Covers an owner that never called Dispose. Whoever needs to know about a failure must call
    // Dispose directly, because here it is swallowed.
    try {
        Dispose();
    } catch (...) {
    }
}

std::unique_ptr<PlanSqlite> PlanSqlite::Maak(const std::optional<QString>& root)
{
    return InMap(Werkmap::Maak(root));
}

std::unique_ptr<PlanSqlite> PlanSqlite::InMap(std::unique_ptr<Werkmap> map)
{
    if (!map)
        throw ArgumentNullFout(QStringLiteral("map"));
    // The path is worked out before the folder is moved into the object; after the move map is
    // empty.
    const QString pad = QDir(map->Pad()).filePath(BestandsNaam());
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<PlanSqlite> plan(new PlanSqlite(std::move(map), pad));
    try {
        plan->Open();
    } catch (...) {
        // Nothing stays on disk: the folder goes with the file in it.
        if (plan->m_opdrachten)
            plan->m_opdrachten->Dispose();
        // Open sets the connection before the statements, so either may still be absent here. The
        // statements go first, then the connection, then the folder.
        plan->m_verbinding.reset();
        // Makes the destructor's Dispose return at once, as the clean-up is done here.
        plan->m_verwijderd = true;
        plan->m_werkmap->Dispose();
        throw;
    }
    return plan;
}

void PlanSqlite::Open()
{
    m_verbinding = std::make_unique<SqliteVerbinding>(m_pad);
    m_verbinding->VoerUit(PragmaSql.arg(CacheKiB));
    m_verbinding->VoerUit(SchemaSql);
    SqliteVerbinding& v = *m_verbinding;
    // The tables must exist before this point, since SQLite checks table and column names while
    // preparing. The order of the calls is the order of the fields in Opdrachten.
    m_opdrachten = std::make_unique<Opdrachten>(Opdrachten{
        v.Bereid(QStringLiteral("INSERT INTO melding (stroom, volg, toegevoegd, soort, onderwerp, detail, persoon,"
                                " aanvulling) VALUES ($stroom, $volg, $toegevoegd, $soort, $onderwerp, $detail,"
                                " $persoon, $aanvulling)")),
        // Planned again: the first row stays, the chart numbers come from this planning.
        v.Bereid(QStringLiteral("INSERT INTO gepland (bron_id, volgorde, grootste_zonder, volgnummers)"
                                " VALUES ($id, $volgorde, $grootste, $volgnummers)"
                                " ON CONFLICT (bron_id) DO UPDATE SET volgnummers = excluded.volgnummers")),
        v.Bereid(QStringLiteral("INSERT INTO ouderkaart (volgorde, idx, bron_id, naam, volgnummer, label, o1p, o1v,"
                                " o2p, o2v, zelf) VALUES ($volgorde, $idx, $id, $naam, $volgnummer, $label, $o1p,"
                                " $o1v, $o2p, $o2v, $zelf)")),
        v.Bereid(QStringLiteral("SELECT volgnummers FROM gepland WHERE bron_id = $p")),
        v.Bereid(QStringLiteral("UPDATE ouderkaart SET ongeldig = 1 WHERE volgorde = $volgorde AND idx = $idx")),
        v.Bereid(QStringLiteral("SELECT ongeldig FROM ouderkaart WHERE volgorde = $volgorde AND idx = $idx")),
        v.Bereid(QStringLiteral("SELECT volgorde, grootste_zonder FROM gepland WHERE bron_id = $id")),
        v.Bereid(QStringLiteral("SELECT MAX(volgnummer) FROM ouderkaart WHERE volgorde = $volgorde AND ongeldig = 0")),
        v.Bereid(QStringLiteral("INSERT INTO toewijzing (volg, doel, kaart) VALUES ($volg, $doel, $kaart)")),
        v.Bereid(QStringLiteral("INSERT INTO bijbestaande (volg, data) VALUES ($volg, $data)")),
        v.Bereid(QStringLiteral("INSERT INTO nieuwekaart (sleutel, volg, kaart) VALUES ($sleutel, $volg, $kaart)")),
        v.Bereid(QStringLiteral("INSERT INTO pagina (nummer, personen) VALUES ($nummer, $personen)")),
        v.Bereid(QStringLiteral("SELECT personen FROM pagina WHERE nummer = $nummer")),
    });
}

// Once disposed, the statements are empty and the connection is gone, so this check has to come
// before either is used. Private helpers such as Gepland and Kaarten leave it to their callers.
void PlanSqlite::ControleerOpen() const
{
    if (m_verwijderd)
        throw ObjectVerwijderdFout(QStringLiteral("PlanSqlite"));
}

// ---- notices -----------------------------------------------------------------

void PlanSqlite::VoegMelding(PlanStroom stroom, const Melding& melding, qint64 volg)
{
    ControleerOpen();
    const qint32 s = StroomWaarde(stroom);
    // A negative volg asks for the stream's own next number, starting at 0; otherwise the caller's
    // number decides the place. Different notices may share a volg, because m_toegevoegd, which
    // runs on over the streams together, keeps the key unique.
    const qint64 volgnummer = volg < 0 ? m_automatisch[static_cast<std::size_t>(s)] : volg;
    SqliteOpdracht& o = m_opdrachten->melding;
    o.Bind("$stroom", s)
        .Bind("$volg", volgnummer)
        .Bind("$toegevoegd", m_toegevoegd)
        .Bind("$soort", static_cast<qint32>(melding.Soort))
        .Bind("$onderwerp", melding.Onderwerp)
        .Bind("$detail", melding.Detail)
        .Bind("$persoon", melding.BronPersoonId)
        .Bind("$aanvulling", melding.Aanvulling);
    o.VoerUit();
    // The counters move only once the row is in, so a failed insert takes no number.
    if (volg < 0)
        ++m_automatisch[static_cast<std::size_t>(s)];
    ++m_toegevoegd;
}

Reeks<Melding> PlanSqlite::Meldingen(PlanStroom stroom)
{
    ControleerOpen();
    const qint32 s = StroomWaarde(stroom);
    // Nothing is read yet: the query starts with the first step of a pass. The stream is checked
    // now, so an unknown one fails at this call and not at that step.
    return Rijen<Melding>(
        MeldingenSql, [s](SqliteOpdracht& o) { o.Bind("$stroom", s); },
        [](const SqliteOpdracht& rij) {
            return Melding{static_cast<MeldingSoort>(rij.Geheel(0)), rij.Tekst(1), rij.Tekst(2),
                           OptioneelGeheel(rij, 3), rij.Tekst(4)};
        });
}

void PlanSqlite::WisMeldingen(PlanStroom stroom)
{
    ControleerOpen();
    const qint32 s = StroomWaarde(stroom);
    SqliteOpdracht o = m_verbinding->Bereid(WisMeldingenSql);
    o.Bind("$stroom", s);
    o.VoerUit();
    // Automatic numbering starts again at 0 for this stream only. m_toegevoegd is left alone, as
    // the other streams still have rows numbered with it.
    m_automatisch[static_cast<std::size_t>(s)] = 0;
}

// ---- planned persons -----------------------------------------------------------

qint64 PlanSqlite::VoegGeplandePersoonToe(qint32 bronId, const QString& naam, std::span<const qint32> volgnummers,
                                          std::optional<qint32> grootsteZonderOuders,
                                          std::span<const OuderKaartInvoer> ouderKaarten)
{
    ControleerOpen();
    // Comes before a planning number is taken or a row is written, so a refused list changes
    // nothing.
    IPlanOpslag::ControleerIndexen(ouderKaarten);
    // Each planning gets its own number, also when the person was planned before. If person 7 is
    // planned as 0 and again as 3, the row in gepland keeps volgorde 0 and its grootste_zonder,
    // its volgnummers become those of the second call, and the new parent charts are stored under
    // 3. The returned number is the one MarkeerOngeldig and IsOngeldig expect.
    const qint64 volgorde = m_planning++;

    // The chart numbers as one blob beside the person: one row per person
    // instead of one per chart, and only ever looked up by person.
    SqliteOpdracht& gepland = m_opdrachten->gepland;
    // The blob is bound without a copy, so volgnummers must stay alive until VoerUit has run.
    gepland.Bind("$id", bronId)
        .Bind("$volgorde", volgorde)
        .Bind("$grootste", grootsteZonderOuders)
        .BindBlobZonderKopie("$volgnummers", QByteArrayView(reinterpret_cast<const char*>(volgnummers.data()),
                                                             static_cast<qsizetype>(volgnummers.size_bytes())));
    gepland.VoerUit();

    SqliteOpdracht& ouder = m_opdrachten->ouderKaart;
    for (const OuderKaartInvoer& kaart : ouderKaarten) {
        ouder.Bind("$volgorde", volgorde)
            .Bind("$idx", kaart.Index)
            .Bind("$id", bronId)
            .Bind("$naam", naam)
            .Bind("$volgnummer", kaart.Volgnummer)
            .Bind("$label", kaart.Label)
            .Bind("$zelf", kaart.ZelfBerekend ? 1 : 0);
        BindVerwijzing(ouder, "$o1p", "$o1v", kaart.Ouder1);
        BindVerwijzing(ouder, "$o2p", "$o2v", kaart.Ouder2);
        ouder.VoerUit();
    }
    return volgorde;
}

// Searches the numbers of the person's latest planning, as a repeated planning overwrites the
// blob. An unknown person gives false.
bool PlanSqlite::IsGepland(qint32 persoonId, qint32 volgnummer)
{
    ControleerOpen();
    SqliteOpdracht& o = m_opdrachten->isGepland;
    Opzoeking opzoeking(o);
    o.Bind("$p", persoonId);
    if (!o.Stap())
        return false;
    const QByteArray nummers = o.BlobZonderKopie(0);
    // The blob is a row of qint32 values in the machine's own byte order, as
    // VoegGeplandePersoonToe wrote them. For the numbers 0 and 3 it has 8 bytes, and the loop
    // compares at plek 0 and 4. memcpy is used because the bytes need not be aligned for a qint32.
    for (qsizetype plek = 0; plek + qsizetype(sizeof(qint32)) <= nummers.size(); plek += sizeof(qint32)) {
        qint32 nummer = 0;
        std::memcpy(&nummer, nummers.constData() + plek, sizeof nummer);
        if (nummer == volgnummer)
            return true;
    }
    return false;
}

Reeks<OuderKaart> PlanSqlite::OuderKaarten()
{
    ControleerOpen();
    return Rijen<OuderKaart>(OuderKaartenSql, {}, [](const SqliteOpdracht& rij) {
        OuderKaart kaart;
        kaart.Volgorde = rij.Geheel(0);
        kaart.Kaart.Index = static_cast<qint32>(rij.Geheel(1));
        kaart.BronId = static_cast<qint32>(rij.Geheel(2));
        kaart.PersoonNaam = rij.Tekst(3).value_or(QString());
        kaart.Kaart.Volgnummer = static_cast<qint32>(rij.Geheel(4));
        kaart.Kaart.Label = rij.Tekst(5).value_or(QString());
        kaart.Kaart.Ouder1 = Verwijzing(rij, 6, 7);
        kaart.Kaart.Ouder2 = Verwijzing(rij, 8, 9);
        kaart.Kaart.ZelfBerekend = rij.Geheel(10) == 1;
        return kaart;
    });
}

// Changes only the flag, not the key, so the chart keeps its place in OuderKaarten. It no longer
// counts in GrootsteVolgnummerVanEerste. If no row matches, nothing happens and no error follows.
void PlanSqlite::MarkeerOngeldig(qint64 volgorde, qint32 index)
{
    ControleerOpen();
    SqliteOpdracht& o = m_opdrachten->markeer;
    o.Bind("$volgorde", volgorde).Bind("$idx", index);
    o.VoerUit();
}

bool PlanSqlite::IsOngeldig(qint64 volgorde, qint32 index)
{
    ControleerOpen();
    SqliteOpdracht& o = m_opdrachten->isOngeldig;
    Opzoeking opzoeking(o);
    o.Bind("$volgorde", volgorde).Bind("$idx", index);
    // A chart that was never stored is reported as not invalid.
    return o.Stap() && !o.IsNull(0) && o.Geheel(0) == 1;
}

std::optional<std::pair<qint64, std::optional<qint32>>> PlanSqlite::Gepland(qint32 persoonId)
{
    SqliteOpdracht& o = m_opdrachten->eerste;
    Opzoeking opzoeking(o);
    o.Bind("$id", persoonId);
    if (!o.Stap())
        return std::nullopt;
    // The values are copied into the pair before opzoeking resets the statement.
    return std::make_pair(o.Geheel(0), OptioneelGeheel(o, 1));
}

std::optional<qint64> PlanSqlite::EerstGeplandeVolgorde(qint32 persoonId)
{
    ControleerOpen();
    const auto rij = Gepland(persoonId);
    if (!rij)
        return std::nullopt;
    return rij->first;
}

// Takes the larger of grootste_zonder and the highest number among the parent charts of the first
// planning that are still valid. With grootste_zonder 2 and charts 3 and 5 the answer is 5; once
// chart 5 is marked invalid it is 3. An unknown person gives no value, which differs from 0.
std::optional<qint32> PlanSqlite::GrootsteVolgnummerVanEerste(qint32 persoonId)
{
    ControleerOpen();
    const auto rij = Gepland(persoonId);
    if (!rij)
        return std::nullopt;
    const std::optional<qint32> start = rij->second;
    SqliteOpdracht& o = m_opdrachten->grootste;
    Opzoeking opzoeking(o);
    o.Bind("$volgorde", rij->first);
    // MAX over no rows still yields one row, holding NULL. So a person without valid parent charts
    // ends in the branch below, with grootste_zonder or else 0.
    const std::optional<qint32> grootste = o.Stap() ? OptioneelGeheel(o, 0) : std::nullopt;
    if (!grootste)
        return start.value_or(0);
    return start ? std::max(*start, *grootste) : *grootste;
}

// ---- kept pages ------------------------------------------------------------------

void PlanSqlite::BewaarPagina(const std::vector<GeplandePersoon>& pagina)
{
    ControleerOpen();
    SqliteOpdracht& o = m_opdrachten->pagina;
    // Pages are numbered from 0 in the order they are kept, and the counter moves only after the
    // insert. After three calls Pagina knows 0, 1 and 2, and gives no value for 3.
    o.Bind("$nummer", m_paginas).Bind("$personen", GeplandePersoonVorm::Schrijf(pagina));
    o.VoerUit();
    ++m_paginas;
}

std::optional<std::vector<GeplandePersoon>> PlanSqlite::Pagina(qint64 nummer)
{
    ControleerOpen();
    SqliteOpdracht& o = m_opdrachten->paginaLezen;
    const Opzoeking opzoeking(o);
    o.Bind("$nummer", nummer);
    if (!o.Stap())
        return std::nullopt;
    // The blob belongs to the current row. Lees finishes before opzoeking is destroyed and resets
    // the statement, so the bytes are still there while it reads.
    return GeplandePersoonVorm::Lees(o.BlobZonderKopie(0));
}

// ---- horary charts ---------------------------------------------------------------

void PlanSqlite::VoegToewijzingToe(qint32 doelPersoonId, const GeplandeHoroscoop& kaart)
{
    ControleerOpen();
    SqliteOpdracht& o = m_opdrachten->toewijzing;
    // One counter serves the targets together. Charts for targets 4, 9, 4 get volg 0, 1, 2, and
    // Toewijzingen(4) returns 0 and 2 in that order.
    o.Bind("$volg", m_toewijzing).Bind("$doel", doelPersoonId).Bind("$kaart", AlsTekst(PlanJsonContext::Schrijf(kaart)));
    o.VoerUit();
    ++m_toewijzing;
}

std::vector<GeplandeHoroscoop> PlanSqlite::Toewijzingen(qint32 doelPersoonId)
{
    ControleerOpen();
    return Kaarten(ToewijzingenSql, "$doel", doelPersoonId);
}

void PlanSqlite::VoegBijBestaandeToe(const GeplandeUurhoekBijBestaande& uurhoek)
{
    ControleerOpen();
    SqliteOpdracht& o = m_opdrachten->bijBestaande;
    o.Bind("$volg", m_bijBestaande).Bind("$data", AlsTekst(PlanJsonContext::Schrijf(uurhoek)));
    o.VoerUit();
    ++m_bijBestaande;
}

Reeks<GeplandeUurhoekBijBestaande> PlanSqlite::BijBestaande()
{
    ControleerOpen();
    return Rijen<GeplandeUurhoekBijBestaande>(BijBestaandeSql, {}, [](const SqliteOpdracht& rij) {
        return PlanJsonContext::LeesUurhoekBijBestaande(rij.BlobZonderKopie(0));
    });
}

void PlanSqlite::VoegNieuweKaartToe(qint32 sleutel, const GeplandeHoroscoop& kaart)
{
    ControleerOpen();
    // Counts per sleutel, unlike the assignments: the first chart of a key gets 0, whatever other
    // keys hold. The new count is stored only after the insert, so a failure leaves no gap.
    const qint64 volg = m_perSleutel.value(sleutel, 0);
    SqliteOpdracht& o = m_opdrachten->nieuweKaart;
    o.Bind("$sleutel", sleutel).Bind("$volg", volg).Bind("$kaart", AlsTekst(PlanJsonContext::Schrijf(kaart)));
    o.VoerUit();
    m_perSleutel.insert(sleutel, volg + 1);
}

std::vector<GeplandeHoroscoop> PlanSqlite::NieuweKaarten(qint32 sleutel)
{
    ControleerOpen();
    return Kaarten(NieuweKaartenSql, "$sleutel", sleutel);
}

// Reads the whole result into memory with a statement that lives only for this call. The SQL must
// select the chart's JSON as its first column.
std::vector<GeplandeHoroscoop> PlanSqlite::Kaarten(const QString& sql, const char* param, qint32 waarde)
{
    SqliteOpdracht o = m_verbinding->Bereid(sql);
    o.Bind(param, waarde);
    std::vector<GeplandeHoroscoop> kaarten;
    while (o.Stap())
        kaarten.push_back(PlanJsonContext::LeesHoroscoop(o.BlobZonderKopie(0)));
    return kaarten;
}

// Turns a query into a sequence that reads one row per step. The outer function runs per pass, so
// walking the sequence twice runs the query twice. Both functions hold a plain this, so the
// PlanSqlite must still exist at each step, though it may be disposed: the step then throws.
template <class T, class Lees>
Reeks<T> PlanSqlite::Rijen(QString sql, std::function<void(SqliteOpdracht&)> bind, Lees lees)
{
    // A statement per pass, opened at the pass's first step.
    return Reeks<T>::VanGenerator([this, sql = std::move(sql), bind = std::move(bind), lees]() {
        ControleerOpen();
        // Shared, so that copies of the generator step the same statement instead of each needing
        // their own.
        auto opdracht = std::make_shared<SqliteOpdracht>(m_verbinding->Bereid(sql));
        if (bind)
            bind(*opdracht);
        return typename Reeks<T>::Generator([this, opdracht, lees]() -> std::optional<T> {
            ControleerOpen();
            if (!opdracht->Stap())
                return std::nullopt;
            return lees(*opdracht);
        });
    });
}

// ---- disposal ----------------------------------------------------------------------

void PlanSqlite::Dispose()
{
    if (m_verwijderd)
        return;
    // Set before the work starts, so a second call returns even if this one fails halfway.
    m_verwijderd = true;
    std::exception_ptr fout;
    try {
        if (m_opdrachten)
            m_opdrachten->Dispose();
        // Closing ends the open transaction and finalises the statements of
        // passes that are still open.
        if (m_verbinding)
            m_verbinding->Sluit();
        m_verbinding.reset();
        if (QFile::exists(m_pad))
            QFile::remove(m_pad);
    } catch (const InOutFout&) {
        // The folder's removal below deletes what it can.
    } catch (const ToegangGeweigerdFout&) {
    } catch (...) {
        // Held back until the folder has been disposed, then thrown again below.
        fout = std::current_exception();
    }
    m_werkmap->Dispose();
    if (fout)
        std::rethrow_exception(fout);
}

} // namespace Kern
