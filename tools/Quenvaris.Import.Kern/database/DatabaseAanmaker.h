#pragma once

#include <QString>

namespace Kern {

// Creates a fresh main-program database from the schema script built into the
// library. The database appears at its path only complete, with the schema
// version set, or not at all.
class DatabaseAanmaker {
public:
    // The name under which the script is carried.
    static inline const QString SchemaNaam = QStringLiteral("Quenvaris.Import.Doel.Database.Schema.sql");

    // Refuses an existing file (OngeldigeBewerkingFout, the file untouched). Builds
    // the database beside the path under the name + ".tmp" and moves it into place
    // without overwriting; on any failure the work file and its side files are
    // removed and the failure passes on unchanged.
    static void MaakVersDatabaseBestand(const QString& pad);

    // The script as text (UTF-8, a byte-order mark honoured).
    static QString LeesSchemaSql();

    // Runs the script on the database at the path and sets the schema version.
    static void BouwSchemaOp(const QString& pad);

    // Deletes the file when it exists; a file that stays is an InOutFout.
    static void VerwijderAls(const QString& pad);
};

} // namespace Kern
