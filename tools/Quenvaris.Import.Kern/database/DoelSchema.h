#pragma once

#include "basis/Sqlite.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace Kern {

// What the tool requires of the main program's database: the schema version and,
// per table, the columns its own queries use. The reader (export) and the writer
// (import) require different columns; extra columns are always allowed.
class DoelSchema {
public:
    static constexpr qint32 Versie = 21;

    enum class Kant { Lezer, Schrijver };

    struct TabelEis {
        QString Tabel;
        QStringList Kolommen;
    };

    // The tables in the order they are checked, each with its columns in the order
    // missing ones are listed.
    static const std::vector<TabelEis>& VereisteKolommen(Kant kant);

    // The suitability check: the file exists (NietGevonden), carries the schema
    // version (OnbekendSchema) and has every table (TabelOntbreekt) with every
    // required column (KolommenOntbreken), as DoelDatabaseFoutException. SQLite
    // failures (a file that is not a database, a database locked too long) pass
    // on as SqliteFout.
    static void ControleerGeschiktheid(const QString& pad, Kant kant);

    // What writing needs beyond the schema, proved without writing anything:
    // the file exists (NietGevonden) and may be written (AlleenLezen); its folder
    // takes new files, since SQLite puts its journal beside the database
    // (MapAlleenLezen); and a write transaction starts within the busy timeout,
    // so no other connection holds the write lock (Vergrendeld). The transaction
    // is rolled back at once. Other SQLite failures (a file that is not a
    // database) pass on as SqliteFout.
    // While the write lock is held, this check also removes a cold rollback
    // journal beside the database (VerwijderKoudJournaal).
    static void ControleerSchrijfbaar(const QString& pad);

    // An import killed before its journal was first synced leaves a "-journal"
    // whose header is still zero: SQLite ignores it, so nothing ever removes it.
    // Removes pad + "-journal" when it is empty or starts with a zero byte, and
    // only that: a journal SQLite would roll back is never touched. The caller
    // must hold the database's write lock on a connection of its own (SQLite has
    // then rolled back any hot journal and no other connection can be writing
    // one, in rollback mode or WAL); otherwise the journal may be another
    // writer's. True when a journal was removed.
    static bool VerwijderKoudJournaal(const QString& pad);

    // The SQLite user version as a whole number.
    static qint32 LeesSchemaVersie(SqliteVerbinding& verbinding);
    // Fails with TabelOntbreekt when the table has no columns at all, else with
    // KolommenOntbreken listing the lacking columns; names compare ignoring case.
    static void ControleerKolommen(SqliteVerbinding& verbinding, const QString& tabel, const QStringList& kolommen);
};

} // namespace Kern
