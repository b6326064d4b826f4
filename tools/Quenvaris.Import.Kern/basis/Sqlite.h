#pragma once

#include "basis/Fouten.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>
#include <set>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Kern {

// A failure reported by SQLite, with its (extended) result code, so callers can
// tell a full disk (SQLITE_FULL) or a busy database from other failures.
class SqliteFout : public Fout {
public:
    // sqliteBericht is SQLite's own wording of the error; absent, the whole
    // message stands for it.
    SqliteFout(int code, int uitgebreideCode, QString bericht, QString sqliteBericht = {});
    int Code() const noexcept { return m_code; }
    // SQLite's own message (in English), without the program's context.
    const QString& SqliteBericht() const noexcept { return m_sqliteBericht; }
    int UitgebreideCode() const noexcept { return m_uitgebreideCode; }
    // Another connection held a lock longer than the busy timeout let this one
    // wait (SQLITE_BUSY, or SQLITE_LOCKED within one process).
    bool IsBezet() const noexcept { return m_code == 5 || m_code == 6; }
    // The database may not be written (SQLITE_READONLY).
    bool IsAlleenLezen() const noexcept { return m_code == 8; }

private:
    int m_code;
    int m_uitgebreideCode;
    QString m_sqliteBericht;
};

class SqliteOpdracht;

// One SQLite connection. Values reach SQL only as bound parameters of prepared
// statements; text given to VoerUit is the program's own SQL. Closing (explicitly
// or on destruction) finalises every statement made on the connection first, so a
// statement that outlives its connection fails cleanly instead of touching freed
// memory.
class SqliteVerbinding {
public:
    enum class Modus { LezenSchrijvenMaken, LezenSchrijven, AlleenLezen };

    // ":memory:" (or an empty path) opens a private in-memory database.
    explicit SqliteVerbinding(const QString& pad, Modus modus = Modus::LezenSchrijvenMaken);
    ~SqliteVerbinding();
    SqliteVerbinding(const SqliteVerbinding&) = delete;
    SqliteVerbinding& operator=(const SqliteVerbinding&) = delete;

    bool IsOpen() const noexcept;
    void Sluit() noexcept;

    // Runs one or more statements of the program's own SQL, without parameters.
    void VoerUit(const QString& sql);
    SqliteOpdracht Bereid(const QString& sql);

    // The first column of the first row of a parameterless query, or none.
    std::optional<qint64> GeheelVan(const QString& sql);

    // Runs the SQL now when no statement of this connection is in the middle of
    // a pass; otherwise as soon as the last such statement is reset or finalised.
    // Meant for DROP TABLE of temporary tables, which SQLite refuses ("database
    // table is locked") while another statement is still reading.
    void VoerUitWanneerVrij(const QString& sql);
    // How many such statements still wait.
    std::size_t AantalUitgesteld() const noexcept;

    qint64 LaatsteRijId() const;
    int Wijzigingen() const;
    void ZetWachttijd(int milliseconden);

    // Copies this whole database into doel through SQLite's online backup.
    void KopieerNaar(SqliteVerbinding& doel, const QString& schema = QStringLiteral("main"));

    sqlite3* Handle() const noexcept;

private:
    friend class SqliteOpdracht;
    struct Staat;
    std::shared_ptr<Staat> m_staat;
};

// A prepared statement. Movable, not copyable; finalised on destruction.
class SqliteOpdracht {
public:
    SqliteOpdracht() = default;
    ~SqliteOpdracht();
    SqliteOpdracht(SqliteOpdracht&& ander) noexcept;
    SqliteOpdracht& operator=(SqliteOpdracht&& ander) noexcept;
    SqliteOpdracht(const SqliteOpdracht&) = delete;
    SqliteOpdracht& operator=(const SqliteOpdracht&) = delete;

    // Named parameters, written with their prefix as in the SQL (":naam", "@naam",
    // "$naam"). An unknown name is a programming error.
    SqliteOpdracht& Bind(const char* naam, std::nullopt_t);
    SqliteOpdracht& Bind(const char* naam, qint64 waarde);
    SqliteOpdracht& Bind(const char* naam, int waarde) { return Bind(naam, static_cast<qint64>(waarde)); }
    SqliteOpdracht& Bind(const char* naam, double waarde);
    SqliteOpdracht& Bind(const char* naam, const QString& waarde);
    SqliteOpdracht& Bind(const char* naam, const QByteArray& blob);
    SqliteOpdracht& Bind(const char* naam, const std::optional<QString>& waarde);
    SqliteOpdracht& Bind(const char* naam, const std::optional<qint64>& waarde);
    SqliteOpdracht& Bind(const char* naam, const std::optional<int>& waarde);
    SqliteOpdracht& Bind(const char* naam, const std::optional<double>& waarde);
    // Without a copy: SQLite reads the bytes where they are, so they must stay
    // unchanged and alive until the statement has run and the parameter is bound
    // anew or the statement finalised. For rows written in bulk from one buffer.
    SqliteOpdracht& BindBlobZonderKopie(const char* naam, QByteArrayView blob);
    SqliteOpdracht& BindUtf8ZonderKopie(const char* naam, QByteArrayView utf8);

    // One step: true when a row is ready. At the end of the rows the statement is
    // reset at once, so it no longer holds read locks.
    bool Stap();
    // Runs the statement to its end and resets it; for statements without rows.
    void VoerUit();
    void Reset();
    void WisBindingen();

    int AantalKolommen() const;
    bool IsNull(int kolom) const;
    qint64 Geheel(int kolom) const;
    double Getal(int kolom) const;
    std::optional<QString> Tekst(int kolom) const;
    QByteArray Blob(int kolom) const;
    // The column's bytes without a copy; valid until the next step or reset.
    QByteArray BlobZonderKopie(int kolom) const;

    bool IsGeldig() const noexcept;

    // A parameter's position, looked up once: binding by position skips the
    // search for the name, for a command bound again for every row of a load.
    struct Plek {
        int Nummer = 0;
    };
    // An unknown name is a programming error, as for Bind.
    Plek PlekVan(const char* naam) const;
    SqliteOpdracht& Bind(Plek plek, std::nullopt_t);
    SqliteOpdracht& Bind(Plek plek, qint64 waarde);
    SqliteOpdracht& Bind(Plek plek, int waarde) { return Bind(plek, static_cast<qint64>(waarde)); }
    SqliteOpdracht& Bind(Plek plek, double waarde);
    SqliteOpdracht& Bind(Plek plek, const std::optional<int>& waarde);
    SqliteOpdracht& BindUtf8ZonderKopie(Plek plek, QByteArrayView utf8);

private:
    friend class SqliteVerbinding;
    struct Slot;
    SqliteOpdracht(std::shared_ptr<SqliteVerbinding::Staat> staat, std::shared_ptr<Slot> slot);
    int index(const char* naam) const;
    sqlite3_stmt* stmt() const;
    void vrijgeven() noexcept;

    std::shared_ptr<SqliteVerbinding::Staat> m_staat;
    std::shared_ptr<Slot> m_slot;
};

// A transaction that rolls back unless committed.
class SqliteTransactie {
public:
    enum class Soort { Uitgesteld, Direct };
    explicit SqliteTransactie(SqliteVerbinding& verbinding, Soort soort = Soort::Uitgesteld);
    ~SqliteTransactie();
    SqliteTransactie(const SqliteTransactie&) = delete;
    SqliteTransactie& operator=(const SqliteTransactie&) = delete;

    void Bevestig();
    void DraaiTerug();

private:
    SqliteVerbinding& m_verbinding;
    bool m_open = true;
};

} // namespace Kern
