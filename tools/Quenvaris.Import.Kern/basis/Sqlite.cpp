/*
 * Wraps a SQLite connection, its prepared statements and its transactions. The connection and its
 * statements share one Staat, in which Bereid registers each statement's Slot, so closing the
 * connection can finalize statements that callers still hold. A statement is bound, stepped and
 * reset, and can then run again. Finishing, resetting or releasing a statement also tries the
 * queue of deferred SQL, which runs only when no registered statement is halfway through its rows.
 */
#include "basis/Sqlite.h"

#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <utility>

namespace Kern {

// The handle sits apart from SqliteOpdracht so that Sluit can finalize and null it while the
// SqliteOpdracht still exists. A null stmt means there is nothing left to run.
struct SqliteOpdracht::Slot {
    sqlite3_stmt* stmt = nullptr;
    // The last parameter names looked up and their positions. SQLite finds a
    // name by comparing it with every name before it; a statement run for every
    // row of a load asks for the same few names each time, mostly with the same
    // pointer, so one comparison with the position's own name confirms a hit.
    struct Naamplek {
        const char* naam = nullptr;
        int plek = 0;
    };
    // Each name pointer maps to one place. Two names that share a place overwrite each other,
    // which costs a new lookup but never gives a wrong position.
    std::array<Naamplek, 16> namen{};
};

// Held by shared_ptr from both sides, so a statement that outlives its connection can still take
// the lock and find db null.
struct SqliteVerbinding::Staat {
    sqlite3* db = nullptr;
    std::recursive_mutex slot;
    // Plain pointers that own nothing: a Slot must be erased here before it is destroyed, which
    // vrijgeven does.
    std::set<SqliteOpdracht::Slot*> opdrachten;
    std::vector<QString> uitgesteld;
    bool bezigMetUitgesteld = false;

    // Busy means stepped at least once and neither finished nor reset. The caller holds the lock,
    // since this walks opdrachten.
    bool iemandBezig()
    {
        for (SqliteOpdracht::Slot* s : opdrachten) {
            if (s->stmt && sqlite3_stmt_busy(s->stmt))
                return true;
        }
        return false;
    }

    // Runs the deferred statements once no statement is in the middle of a pass.
    void probeerUitgesteld()
    {
        std::lock_guard lock(slot);
        if (bezigMetUitgesteld || uitgesteld.empty() || !db || iemandBezig())
            return;
        // The mutex is recursive and does not stop the same thread from entering again, so this
        // flag prevents a nested run.
        bezigMetUitgesteld = true;
        // The list is taken out first, so SQL queued during the run lands in an empty list and
        // waits for the next attempt instead of changing the vector being walked.
        auto wachtend = std::move(uitgesteld);
        uitgesteld.clear();
        for (const QString& sql : wachtend)
            sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
        bezigMetUitgesteld = false;
    }
};

namespace {

// With a connection, the extended code and text come from its last error; without one, from the
// code itself. The low byte is the primary code: 517 (SQLITE_BUSY_SNAPSHOT) & 0xff = 5
// (SQLITE_BUSY).
[[noreturn]] void werp(sqlite3* db, int code, const QString& context)
{
    const int uitgebreid = db ? sqlite3_extended_errcode(db) : code;
    const QString tekst = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(code));
    throw SqliteFout(code & 0xff, uitgebreid, context + QStringLiteral(": ") + tekst, tekst);
}

} // namespace

// The base takes bericht before the members are set, so the fallback for an empty SQLite text goes
// through Bericht() and not through the moved-from parameter.
SqliteFout::SqliteFout(int code, int uitgebreideCode, QString bericht, QString sqliteBericht)
    : Fout(std::move(bericht))
    , m_code(code)
    , m_uitgebreideCode(uitgebreideCode)
    , m_sqliteBericht(sqliteBericht.isEmpty() ? Bericht() : std::move(sqliteBericht))
{
}

SqliteVerbinding::SqliteVerbinding(const QString& pad, Modus modus)
    : m_staat(std::make_shared<Staat>())
{
    // Serialized mode: SQLite itself guards the connection when several threads use it.
    int vlaggen = SQLITE_OPEN_FULLMUTEX;
    switch (modus) {
    case Modus::LezenSchrijvenMaken:
        vlaggen |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    case Modus::LezenSchrijven:
        vlaggen |= SQLITE_OPEN_READWRITE;
        break;
    case Modus::AlleenLezen:
        vlaggen |= SQLITE_OPEN_READONLY;
        break;
    }
    // An empty path becomes a private in-memory database; SQLite would otherwise open a temporary
    // file-backed one.
    const QByteArray naam = (pad.isEmpty() ? QStringLiteral(":memory:") : pad).toUtf8();
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(naam.constData(), &db, vlaggen, nullptr);
    if (rc != SQLITE_OK) {
        const QString tekst = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        const int uitgebreid = db ? sqlite3_extended_errcode(db) : rc;
        // A failed open usually still yields a handle that must be closed. The destructor does not
        // run when the constructor throws, so it happens here, after the error has been read from
        // the handle.
        sqlite3_close_v2(db);
        throw SqliteFout(rc & 0xff, uitgebreid,
                         QStringLiteral("Database openen mislukt (") + pad + QStringLiteral("): ") + tekst, tekst);
    }
    sqlite3_extended_result_codes(db, 1);
    m_staat->db = db;
}

SqliteVerbinding::~SqliteVerbinding()
{
    Sluit();
}

bool SqliteVerbinding::IsOpen() const noexcept
{
    return m_staat && m_staat->db;
}

// Closing twice is harmless. Statements are finalized before the connection closes, and their
// owners then get ObjectVerwijderdFout from stmt(). Deferred SQL that has not run yet is dropped.
void SqliteVerbinding::Sluit() noexcept
{
    if (!m_staat)
        return;
    std::lock_guard lock(m_staat->slot);
    if (!m_staat->db)
        return;
    for (SqliteOpdracht::Slot* s : m_staat->opdrachten) {
        if (s->stmt) {
            sqlite3_finalize(s->stmt);
            s->stmt = nullptr;
        }
    }
    m_staat->opdrachten.clear();
    m_staat->uitgesteld.clear();
    sqlite3_close_v2(m_staat->db);
    m_staat->db = nullptr;
}

sqlite3* SqliteVerbinding::Handle() const noexcept
{
    return m_staat ? m_staat->db : nullptr;
}

// The text may hold several statements; the first failure stops the rest, and result rows are
// discarded.
void SqliteVerbinding::VoerUit(const QString& sql)
{
    if (!IsOpen())
        throw ObjectVerwijderdFout(QStringLiteral("SqliteVerbinding"));
    char* fout = nullptr;
    const int rc = sqlite3_exec(m_staat->db, sql.toUtf8().constData(), nullptr, nullptr, &fout);
    if (rc != SQLITE_OK) {
        // This copy of the message belongs to the caller and must be freed; werp takes its text
        // from the connection.
        sqlite3_free(fout);
        werp(m_staat->db, rc, QStringLiteral("SQL uitvoeren mislukt"));
    }
}

// Only the first statement in the text is compiled. Text without a statement, such as a lone
// comment, prepares without error but gives a null handle, so the result is not IsGeldig.
SqliteOpdracht SqliteVerbinding::Bereid(const QString& sql)
{
    if (!IsOpen())
        throw ObjectVerwijderdFout(QStringLiteral("SqliteVerbinding"));
    const QByteArray tekst = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v3(m_staat->db, tekst.constData(), static_cast<int>(tekst.size()),
                                      SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK)
        werp(m_staat->db, rc, QStringLiteral("SQL voorbereiden mislukt"));
    auto slot = std::make_shared<SqliteOpdracht::Slot>();
    slot->stmt = stmt;
    {
        std::lock_guard lock(m_staat->slot);
        m_staat->opdrachten.insert(slot.get());
    }
    return SqliteOpdracht(m_staat, std::move(slot));
}

// No row and a NULL value both give nullopt. On an empty table, SELECT max(x) returns one row with
// NULL and so nullopt, while SELECT count(*) gives 0.
std::optional<qint64> SqliteVerbinding::GeheelVan(const QString& sql)
{
    SqliteOpdracht opdracht = Bereid(sql);
    if (!opdracht.Stap() || opdracht.IsNull(0))
        return std::nullopt;
    const qint64 waarde = opdracht.Geheel(0);
    // The value is read first, because the reset discards the current row.
    opdracht.Reset();
    return waarde;
}

// Runs at once when no statement is busy; otherwise the SQL waits until a later reset, finish or
// release finds the connection idle. On a closed connection the call does nothing.
void SqliteVerbinding::VoerUitWanneerVrij(const QString& sql)
{
    if (!IsOpen())
        return;
    {
        std::lock_guard lock(m_staat->slot);
        m_staat->uitgesteld.push_back(sql);
    }
    m_staat->probeerUitgesteld();
}

std::size_t SqliteVerbinding::AantalUitgesteld() const noexcept
{
    if (!m_staat)
        return 0;
    std::lock_guard lock(m_staat->slot);
    return m_staat->uitgesteld.size();
}

qint64 SqliteVerbinding::LaatsteRijId() const
{
    return IsOpen() ? sqlite3_last_insert_rowid(m_staat->db) : 0;
}

// Counts the rows of the last completed INSERT, UPDATE or DELETE; other statements leave the
// number as it was.
int SqliteVerbinding::Wijzigingen() const
{
    return IsOpen() ? sqlite3_changes(m_staat->db) : 0;
}

void SqliteVerbinding::ZetWachttijd(int milliseconden)
{
    if (IsOpen())
        sqlite3_busy_timeout(m_staat->db, milliseconden);
}

// Overwrites the main database of doel with the given schema of this connection. SQLite records
// backup errors on the destination, so the messages are read from doel.
void SqliteVerbinding::KopieerNaar(SqliteVerbinding& doel, const QString& schema)
{
    if (!IsOpen() || !doel.IsOpen())
        throw ObjectVerwijderdFout(QStringLiteral("SqliteVerbinding"));
    const QByteArray naam = schema.toUtf8();
    sqlite3_backup* backup = sqlite3_backup_init(doel.m_staat->db, "main", m_staat->db, naam.constData());
    if (!backup)
        werp(doel.m_staat->db, sqlite3_errcode(doel.m_staat->db), QStringLiteral("Backup starten mislukt"));
    // A count of -1 copies all remaining pages in one step.
    const int stap = sqlite3_backup_step(backup, -1);
    // Finish must follow whatever the step returned, as it releases the backup object; the step's
    // error is reported first.
    const int einde = sqlite3_backup_finish(backup);
    if (stap != SQLITE_DONE)
        werp(doel.m_staat->db, stap, QStringLiteral("Backup mislukt"));
    if (einde != SQLITE_OK)
        werp(doel.m_staat->db, einde, QStringLiteral("Backup afronden mislukt"));
}

// ---------------------------------------------------------------------------

SqliteOpdracht::SqliteOpdracht(std::shared_ptr<SqliteVerbinding::Staat> staat, std::shared_ptr<Slot> slot)
    : m_staat(std::move(staat))
    , m_slot(std::move(slot))
{
}

SqliteOpdracht::~SqliteOpdracht()
{
    vrijgeven();
}

SqliteOpdracht::SqliteOpdracht(SqliteOpdracht&& ander) noexcept
    : m_staat(std::move(ander.m_staat))
    , m_slot(std::move(ander.m_slot))
{
}

SqliteOpdracht& SqliteOpdracht::operator=(SqliteOpdracht&& ander) noexcept
{
    if (this != &ander) {
        // The statement held so far goes first, or its handle would leak and its Slot would stay
        // registered after being destroyed.
        vrijgeven();
        m_staat = std::move(ander.m_staat);
        m_slot = std::move(ander.m_slot);
    }
    return *this;
}

// A moved-from object has null pointers and returns at once. After Sluit the erase finds nothing
// and stmt is already null.
void SqliteOpdracht::vrijgeven() noexcept
{
    if (!m_slot || !m_staat)
        return;
    {
        std::lock_guard lock(m_staat->slot);
        m_staat->opdrachten.erase(m_slot.get());
        if (m_slot->stmt) {
            sqlite3_finalize(m_slot->stmt);
            m_slot->stmt = nullptr;
        }
    }
    // This may have been the last busy statement, so the queue is tried after finalizing and while
    // m_staat is still held.
    m_staat->probeerUitgesteld();
    m_slot.reset();
    m_staat.reset();
}

bool SqliteOpdracht::IsGeldig() const noexcept
{
    return m_slot && m_slot->stmt;
}

sqlite3_stmt* SqliteOpdracht::stmt() const
{
    if (!m_slot || !m_slot->stmt)
        throw ObjectVerwijderdFout(QStringLiteral("SqliteOpdracht"));
    return m_slot->stmt;
}

// The name includes its prefix, as in ":id" or "@id", because SQLite compares it that way.
int SqliteOpdracht::index(const char* naam) const
{
    sqlite3_stmt* s = stmt();
    // A pointer seen before is only a hint: the text behind it may have changed.
    auto& namen = m_slot->namen;
    // The low three bits are dropped because they are often equal in aligned addresses. For
    // example 0x1008 >> 3 = 513 and 513 % 16 = 1; 0x1088 gives 529, also place 1, so those two
    // displace each other.
    const std::size_t vak = (reinterpret_cast<std::uintptr_t>(naam) >> 3) % namen.size();
    if (namen[vak].naam == naam) {
        const char* bekend = sqlite3_bind_parameter_name(s, namen[vak].plek);
        if (bekend && std::strcmp(bekend, naam) == 0)
            return namen[vak].plek;
    }
    const int i = sqlite3_bind_parameter_index(s, naam);
    // Parameter positions start at 1, so 0 means the name does not occur in the statement.
    if (i == 0)
        throw ArgumentFout(QStringLiteral("naam"), QStringLiteral("Onbekende SQL-parameter ") + QString::fromUtf8(naam));
    namen[vak] = {naam, i};
    return i;
}

namespace {
// SQLite refuses to bind while a statement is halfway through its rows, so call Reset before
// binding again; a Stap that returned false has already done so.
void controleerBind(sqlite3_stmt* stmt, int rc)
{
    if (rc != SQLITE_OK)
        werp(sqlite3_db_handle(stmt), rc, QStringLiteral("SQL-parameter binden mislukt"));
}
} // namespace

SqliteOpdracht& SqliteOpdracht::Bind(const char* naam, std::nullopt_t)
{
    controleerBind(stmt(), sqlite3_bind_null(stmt(), index(naam)));
    return *this;
}

SqliteOpdracht& SqliteOpdracht::Bind(const char* naam, qint64 waarde)
{
    controleerBind(stmt(), sqlite3_bind_int64(stmt(), index(naam), waarde));
    return *this;
}

SqliteOpdracht& SqliteOpdracht::Bind(const char* naam, double waarde)
{
    controleerBind(stmt(), sqlite3_bind_double(stmt(), index(naam), waarde));
    return *this;
}

SqliteOpdracht& SqliteOpdracht::Bind(const char* naam, const QString& waarde)
{
    // The UTF-8 buffer dies when this method returns, hence SQLITE_TRANSIENT, which makes SQLite
    // copy it.
    const QByteArray utf8 = waarde.toUtf8();
    controleerBind(stmt(), sqlite3_bind_text64(stmt(), index(naam), utf8.constData(),
                                               static_cast<sqlite3_uint64>(utf8.size()), SQLITE_TRANSIENT,
                                               SQLITE_UTF8));
    return *this;
}

SqliteOpdracht& SqliteOpdracht::Bind(const char* naam, const QByteArray& blob)
{
    // An empty QByteArray may have a null data pointer, which SQLite would store as NULL.
    static const char leeg = 0;
    const char* data = blob.isEmpty() ? &leeg : blob.constData();
    controleerBind(stmt(), sqlite3_bind_blob64(stmt(), index(naam), data, static_cast<sqlite3_uint64>(blob.size()),
                                               SQLITE_TRANSIENT));
    return *this;
}

// SQLITE_STATIC makes SQLite keep the caller's pointer, so the bytes must stay alive and unchanged
// until the parameter is bound again, the bindings are cleared or the statement is finalized.
SqliteOpdracht& SqliteOpdracht::BindBlobZonderKopie(const char* naam, QByteArrayView blob)
{
    static const char leeg = 0;
    const char* data = blob.isEmpty() ? &leeg : blob.data();
    controleerBind(stmt(), sqlite3_bind_blob64(stmt(), index(naam), data, static_cast<sqlite3_uint64>(blob.size()),
                                               SQLITE_STATIC));
    return *this;
}

// The same lifetime rule holds as for BindBlobZonderKopie, and the bytes must already be UTF-8.
SqliteOpdracht& SqliteOpdracht::BindUtf8ZonderKopie(const char* naam, QByteArrayView utf8)
{
    // An empty text is a text, not NULL.
    static const char leeg = 0;
    const char* data = utf8.isEmpty() ? &leeg : utf8.data();
    controleerBind(stmt(), sqlite3_bind_text64(stmt(), index(naam), data, static_cast<sqlite3_uint64>(utf8.size()),
                                               SQLITE_STATIC, SQLITE_UTF8));
    return *this;
}

SqliteOpdracht& SqliteOpdracht::Bind(const char* naam, const std::optional<QString>& waarde)
{
    return waarde ? Bind(naam, *waarde) : Bind(naam, std::nullopt);
}

SqliteOpdracht& SqliteOpdracht::Bind(const char* naam, const std::optional<qint64>& waarde)
{
    return waarde ? Bind(naam, *waarde) : Bind(naam, std::nullopt);
}

SqliteOpdracht& SqliteOpdracht::Bind(const char* naam, const std::optional<int>& waarde)
{
    return waarde ? Bind(naam, static_cast<qint64>(*waarde)) : Bind(naam, std::nullopt);
}

SqliteOpdracht& SqliteOpdracht::Bind(const char* naam, const std::optional<double>& waarde)
{
    return waarde ? Bind(naam, *waarde) : Bind(naam, std::nullopt);
}

// True means a row is ready to read. At the end the statement is reset at once, so it can run
// again with the same bindings and no longer holds up deferred SQL.
bool SqliteOpdracht::Stap()
{
    sqlite3_stmt* s = stmt();
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE) {
        Reset();
        return false;
    }
    // sqlite3_reset repeats the step's error; the statement stays usable.
    sqlite3_reset(s);
    m_staat->probeerUitgesteld();
    werp(sqlite3_db_handle(s), rc, QStringLiteral("SQL-stap mislukt"));
}

void SqliteOpdracht::VoerUit()
{
    while (Stap()) {
    }
}

// Bindings survive a reset; WisBindingen sets them to NULL.
void SqliteOpdracht::Reset()
{
    sqlite3_reset(stmt());
    m_staat->probeerUitgesteld();
}

void SqliteOpdracht::WisBindingen()
{
    sqlite3_clear_bindings(stmt());
}

int SqliteOpdracht::AantalKolommen() const
{
    return sqlite3_column_count(stmt());
}

// Columns count from 0, unlike parameters. Ask this before reading the column as another type,
// because SQLite leaves the type undefined after a conversion.
bool SqliteOpdracht::IsNull(int kolom) const
{
    return sqlite3_column_type(stmt(), kolom) == SQLITE_NULL;
}

// NULL reads as 0, so use IsNull where the difference matters.
qint64 SqliteOpdracht::Geheel(int kolom) const
{
    return sqlite3_column_int64(stmt(), kolom);
}

double SqliteOpdracht::Getal(int kolom) const
{
    return sqlite3_column_double(stmt(), kolom);
}

std::optional<QString> SqliteOpdracht::Tekst(int kolom) const
{
    sqlite3_stmt* s = stmt();
    if (sqlite3_column_type(s, kolom) == SQLITE_NULL)
        return std::nullopt;
    // The text is fetched before its length, so that any conversion to UTF-8 has happened and the
    // byte count fits it. Passing the length keeps embedded zero characters.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(s, kolom));
    const int lengte = sqlite3_column_bytes(s, kolom);
    return QString::fromUtf8(data, lengte);
}

// NULL and a zero-length blob both come back empty; IsNull tells them apart.
QByteArray SqliteOpdracht::Blob(int kolom) const
{
    sqlite3_stmt* s = stmt();
    const auto* data = static_cast<const char*>(sqlite3_column_blob(s, kolom));
    const int lengte = sqlite3_column_bytes(s, kolom);
    return QByteArray(data, lengte);
}

// The result points into SQLite's memory and is valid only until the next step, reset or finalize,
// or a conversion of the column. Copying the QByteArray shares that pointer, so take a deep copy
// to keep the bytes.
QByteArray SqliteOpdracht::BlobZonderKopie(int kolom) const
{
    sqlite3_stmt* s = stmt();
    const auto* data = static_cast<const char*>(sqlite3_column_blob(s, kolom));
    const int lengte = sqlite3_column_bytes(s, kolom);
    return QByteArray::fromRawData(data, lengte);
}

// ---------------------------------------------------------------------------

SqliteTransactie::SqliteTransactie(SqliteVerbinding& verbinding, Soort soort)
    : m_verbinding(verbinding)
{
    // IMMEDIATE takes the write lock now, so a competing writer shows up here rather than at the
    // first write. SQLite does not nest BEGIN, so a second one on the same connection fails.
    m_verbinding.VoerUit(soort == Soort::Direct ? QStringLiteral("BEGIN IMMEDIATE;") : QStringLiteral("BEGIN;"));
}

SqliteTransactie::~SqliteTransactie()
{
    if (m_open) {
        try {
            DraaiTerug();
        } catch (...) {
            // A failed rollback leaves SQLite to roll back when the connection closes.
        }
    }
}

void SqliteTransactie::Bevestig()
{
    m_verbinding.VoerUit(QStringLiteral("COMMIT;"));
    // Cleared only after COMMIT succeeds; if it throws, the destructor still rolls back.
    m_open = false;
}

void SqliteTransactie::DraaiTerug()
{
    // Cleared first, so that the destructor does not repeat a rollback that threw.
    m_open = false;
    // SQLite ends a transaction itself after some errors, such as a full disk. Autocommit is then
    // on again, and a ROLLBACK would fail.
    if (m_verbinding.IsOpen() && !sqlite3_get_autocommit(m_verbinding.Handle()))
        m_verbinding.VoerUit(QStringLiteral("ROLLBACK;"));
}

// Looks the name up once, so that a loop can bind by number without comparing names. The number
// belongs to this statement; another may order its parameters differently.
SqliteOpdracht::Plek SqliteOpdracht::PlekVan(const char* naam) const
{
    const int i = sqlite3_bind_parameter_index(stmt(), naam);
    if (i == 0)
        throw ArgumentFout(QStringLiteral("naam"), QStringLiteral("Onbekende SQL-parameter ") + QString::fromUtf8(naam));
    return Plek{i};
}

SqliteOpdracht& SqliteOpdracht::Bind(Plek plek, std::nullopt_t)
{
    sqlite3_stmt* s = stmt();
    controleerBind(s, sqlite3_bind_null(s, plek.Nummer));
    return *this;
}

SqliteOpdracht& SqliteOpdracht::Bind(Plek plek, qint64 waarde)
{
    sqlite3_stmt* s = stmt();
    controleerBind(s, sqlite3_bind_int64(s, plek.Nummer, waarde));
    return *this;
}

SqliteOpdracht& SqliteOpdracht::Bind(Plek plek, double waarde)
{
    sqlite3_stmt* s = stmt();
    controleerBind(s, sqlite3_bind_double(s, plek.Nummer, waarde));
    return *this;
}

SqliteOpdracht& SqliteOpdracht::Bind(Plek plek, const std::optional<int>& waarde)
{
    return waarde ? Bind(plek, static_cast<qint64>(*waarde)) : Bind(plek, std::nullopt);
}

// The bytes are not copied and must outlive their use by the statement, as with the overload by
// name.
SqliteOpdracht& SqliteOpdracht::BindUtf8ZonderKopie(Plek plek, QByteArrayView utf8)
{
    // An empty text is a text, not NULL.
    static const char leeg = 0;
    const char* data = utf8.isEmpty() ? &leeg : utf8.data();
    sqlite3_stmt* s = stmt();
    controleerBind(s, sqlite3_bind_text64(s, plek.Nummer, data, static_cast<sqlite3_uint64>(utf8.size()),
                                          SQLITE_STATIC, SQLITE_UTF8));
    return *this;
}

} // namespace Kern
