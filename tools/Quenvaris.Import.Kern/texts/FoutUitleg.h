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
    // Reading a source file, its exchange header, and failures of no known kind.
    // The system refused to let the file be read; the detail is the path and
    // the system's own message.
    GeenLeestoegang = 11,
    // Reading the file failed in the system (an input-output error); the
    // detail is the path and the system's own message.
    BestandLeesFout = 12,
    // The exchange file's root is not a JSON object.
    ZodxWortelGeenObject = 13,
    // The exchange file's root has no text member "format".
    ZodxFormatOntbreekt = 14,
    // "format" names another format; the detail is the name it gives.
    ZodxAnderFormaat = 15,
    // "version" is missing or not a whole number from 1.
    ZodxVersieOngeldig = 16,
    // "subjects" is missing or not a list.
    ZodxSubjectsOntbreekt = 17,
    // "folders" is not a list.
    ZodxFoldersGeenLijst = 18,
    // A member name stands twice in one object; the detail is the name.
    ZodxDubbeleNaam = 19,
    // A failure of no known kind inside this program; the detail is its own
    // technical message, or empty where that is the core's Dutch sentence.
    Onverwacht = 20,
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
