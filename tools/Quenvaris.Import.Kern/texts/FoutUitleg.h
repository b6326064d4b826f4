#pragma once

#include <QString>

namespace Kern {

// The failures a user meets most often, by kind, so that every language table can
// word them. The core's own message stays a Dutch sentence for traces; these are
// what the window shows instead. The numbers are fixed: tests and tables switch
// on them.
enum class FoutReden : qint32 {
    // The exchange file is not valid JSON, mostly because it was cut off; the
    // detail is the byte where the reader found the fault.
    ZodxGeenJson = 0,
    // The exchange file holds bytes that are not UTF-8.
    ZodxGeenUtf8 = 1,
    // The chosen path is a folder, a pipe or a device.
    GeenGewoonBestand = 2,
    // No record of an AAF file gave a person (lowercase tags, for example).
    GeenAafRecords = 3,
    // No line of a Quick*Chart file gave a person.
    GeenQuickchartRegels = 4,
    // No file at the path; the detail is the path.
    BestandNietGevonden = 5,
    // SQLite: the file is not a database. The detail is SQLite's own message.
    GeenDatabase = 6,
    // SQLite: the database is damaged.
    DatabaseBeschadigd = 7,
    // SQLite: another connection holds the database.
    DatabaseBezet = 8,
    // SQLite: the database file could not be opened.
    DatabaseNietTeOpenen = 9,
    // Any other failure SQLite reports.
    DatabaseFout = 10,
};

// One failure of a known kind: the kind, its low-level detail (left as it is:
// a byte position, a path, SQLite's own message; may be empty) and the core's
// Dutch sentence, which the Dutch table shows unchanged.
struct FoutUitleg {
    FoutReden Reden = FoutReden::DatabaseFout;
    QString Detail;
    QString Bericht;

    bool operator==(const FoutUitleg&) const = default;
};

} // namespace Kern
