#pragma once

#include "basis/DatumTijd.h"

#include <QString>

namespace Kern {

// Where the main program keeps its files, where this tool puts its temporary
// work, and how a backup of the main program's database is named. Everything is
// computed from the user's known folders and the environment at the moment of the
// call; nothing is cached and nothing is created on disk.
class QuenvarisDoel {
public:
    QuenvarisDoel() = delete;

    static QString ProfielMap();
    static QString DocumentenMap();
    static QString ApplicatieGegevensMap();
    // The local application-data folder, or the (private) temporary folder when
    // there is none.
    static QString LokaleGegevensMap();
    // The work root, under which every working file and plan file gets its work folder.
    static QString WerkMap();
    // The folder of the main program's settings file.
    static QString InstellingenMap();
    // The main program's data folder.
    static QString GegevensMap();
    // The Documents folder joined with "Quenvaris", except when Documents lies in a
    // cloud-synchronised folder: then the profile's own Documents folder is used,
    // where the main program keeps its data in that case.
    static QString GegevensMapWindows();
    static bool StaatOnderCloudSynchronisatie(const QString& pad);
    // The path in the form used for prefix comparison: absolute, ending in exactly
    // one separator.
    static QString Normaliseer(const QString& pad);
    // "astrologie_" + yyyyMMdd_HHmmss of the import moment in UTC + "_VoorImport.db".
    // The stamp is UTC so that backups sort by time across a change of clocks
    // and of the machine's zone.
    static QString BackupBestandsnaam(const DatumTijd& tijdstipUtc);
};

} // namespace Kern
