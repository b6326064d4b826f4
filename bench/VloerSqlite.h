#pragma once

// The floor's side of a benchmark: SQLite's C interface with nothing between,
// positional parameters and statements prepared once. A failure ends the run;
// a benchmark has nothing to recover.

#include <QByteArrayView>

#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Kern::Bench {

struct VloerDb {
    sqlite3* db = nullptr;
    ~VloerDb() { sqlite3_close_v2(db); }
};

struct VloerStmt {
    sqlite3_stmt* s = nullptr;
    ~VloerStmt() { sqlite3_finalize(s); }
};

inline void Controleer(sqlite3* db, int rc)
{
    if (rc != SQLITE_OK)
        throw std::runtime_error(std::string("SQLite: ") + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
}

inline bool Stap(sqlite3* db, sqlite3_stmt* s)
{
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        Controleer(db, rc);
    return false;
}

inline void Voer(sqlite3* db, const char* sql)
{
    Controleer(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr));
}

inline void Bereid(sqlite3* db, VloerStmt& stmt, const char* sql)
{
    Controleer(db, sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt.s, nullptr));
}

inline QByteArrayView BlobVan(sqlite3_stmt* s, int kolom)
{
    return QByteArrayView(static_cast<const char*>(sqlite3_column_blob(s, kolom)), sqlite3_column_bytes(s, kolom));
}

// One page of a prepared page query (?1 the first row number, ?2 the count)
// into pagina, each row read with lees.
template <class T, class Lees>
std::vector<T>& VloerPagina(sqlite3* db, sqlite3_stmt* s, qint64 begin, int aantal, std::vector<T>& pagina, Lees lees)
{
    pagina.clear();
    sqlite3_bind_int64(s, 1, begin);
    sqlite3_bind_int(s, 2, aantal);
    while (Stap(db, s))
        pagina.push_back(lees(s));
    sqlite3_reset(s);
    return pagina;
}

} // namespace Kern::Bench
