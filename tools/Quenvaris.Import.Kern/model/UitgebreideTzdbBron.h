#pragma once

#include "model/TzdbLading.h"
#include "model/TzdbStatus.h"

#include <QString>

#include <chrono>
#include <optional>

namespace Kern {

// Finds and loads, once per process, the optional newer time-zone data that
// users may place with the program: the time-zone library's own zone file
// "zoneinfo64.res". Without a usable file the library's built-in data serves.
class UitgebreideTzdbBron {
public:
    static inline const QString BestandsNaam = QStringLiteral("zoneinfo64.res");

    // The time-zone data of this process, loaded over the program's folder on the
    // first call; threads that ask meanwhile wait for the same result. The library
    // reads its zone data only once, so this must come before any other use of
    // its time zones. It may come before the application object exists.
    static const TzdbLading& Lading();

    // The file beside the program: first in Resources/resources beside the base
    // folder, then in the folder resources of the base folder and of each of its
    // seven nearest ancestors. None when there is no such file.
    static std::optional<QString> ZoekPadOmhoogVan(const QString& basisMap);

    // The program that checks a zone file in a process of its own; it lies
    // beside this program (KeuringPad, empty when that folder is unknown).
    static inline const QString KeuringNaam = QStringLiteral("quenvaris-zonekeuring");
    static QString KeuringPad();

    // The status a load over this base folder gives, without loading anything.
    static TzdbStatus Beoordeel(const QString& basisMap);
    // The same with the given checking program and the time it may take; a
    // program that is missing, crashes, hangs or refuses the file makes it
    // Onleesbaar.
    static TzdbStatus Beoordeel(const QString& basisMap, const QString& keuring, std::chrono::milliseconds limiet);

private:
    static TzdbLading LaadBijProgramma();
    static TzdbLading Laad(const QString& basisMap);
    static TzdbStatus StatusVan(const std::optional<QString>& pad, const QString& keuring,
                                std::chrono::milliseconds limiet);
    // Whether the library can read the file. It has to be checked first: the
    // library trusts a zone file it is pointed at, and a damaged one crashes it.
    static bool IsLeesbaar(const QString& pad, const QString& keuring, std::chrono::milliseconds limiet);
};

} // namespace Kern
