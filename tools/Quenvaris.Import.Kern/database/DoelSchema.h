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
    static void ControleerSchrijfbaar(const QString& pad);

    // The SQLite user version as a whole number.
    static qint32 LeesSchemaVersie(SqliteVerbinding& verbinding);
    // Fails with TabelOntbreekt when the table has no columns at all, else with
    // KolommenOntbreken listing the lacking columns; names compare ignoring case.
    static void ControleerKolommen(SqliteVerbinding& verbinding, const QString& tabel, const QStringList& kolommen);
};

} // namespace Kern
