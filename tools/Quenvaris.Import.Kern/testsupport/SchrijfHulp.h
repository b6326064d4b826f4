#pragma once

#include "basis/Moment.h"
#include "basis/Reeks.h"
#include "planning/GeheugenPlanOpslag.h"
#include "planning/IPlanPaginas.h"
#include "texts/DoelDatabaseFout.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

// What the tests of the target writer and of the import executor share: a plan
// of fixed persons, the state of a target to compare before and after, a full
// disk made with SQLite's page limit, and child processes to kill mid-write.
namespace Kern::Test {

// Hands out fixed persons in pages, as the planner's writer pass does. A hook may
// fail at a chosen person of a chosen pass; the later passes may give other
// persons, as a broken page source would.
class TestPlan final : public IPlanPaginas {
public:
    std::vector<GeplandeMap> mappen;
    std::unique_ptr<IPlanOpslag> opslag = std::make_unique<GeheugenPlanOpslag>();
    std::vector<GeplandePersoon> personen;
    std::optional<std::vector<GeplandePersoon>> latereLijst;
    std::size_t paginaGrootte = 1000;
    std::function<void(int pas, std::size_t positie)> bijPersoon;
    mutable int passen = 0;

    const std::vector<GeplandeMap>& Mappen() const override { return mappen; }
    IPlanOpslag& Opslag() const override { return *opslag; }
    qint64 AantalPersonen() const override { return static_cast<qint64>(personen.size()); }
    Reeks<std::vector<GeplandePersoon>> Paginas(const AnnuleringsToken&) const override;

    qint32 VoegMapToe(const QString& naam, std::optional<qint32> ouderIndex = std::nullopt,
                      std::optional<qint32> bestaandeId = std::nullopt,
                      std::optional<QString> pincode = std::nullopt);
};

// A planned chart at that moment in Amsterdam (zone, coordinates, place name),
// with no direction method.
GeplandeHoroscoop PlanKaart(const QString& soort, qint32 volgnummer, const Moment& moment, const QString& label);

// A planned person "P<n> <achternaam>" in the plan's folder 0 with a natal chart
// in Amsterdam at the moment and `afgeleid` transits, each with one note.
GeplandePersoon PlanPersoon(qint32 n, const QString& achternaam, const Moment& geboorte, int afgeleid = 1);

// Every row of the target's tables, its user version, journal mode and
// integrity: what a failed import must leave as it was.
struct Stand {
    QStringList rijen;
    qint64 gebruikersVersie = 0;
    QString journaal;
    QString integriteit;
    bool operator==(const Stand&) const = default;
};
void PrintTo(const Stand& stand, std::ostream* os);
Stand LeesStand(const QString& pad);

// Limits the pages SQLite may use on every connection opened to the database at
// the path while it lives, as a full drive would: `pragma` is run on each, such
// as "PRAGMA main.max_page_count = 40" for the target itself or
// "PRAGMA temp.max_page_count = 12" for the temporary store of the work drive.
class PaginaGrens {
public:
    PaginaGrens(const QString& pad, QByteArray pragma);
    ~PaginaGrens();
    PaginaGrens(const PaginaGrens&) = delete;
    PaginaGrens& operator=(const PaginaGrens&) = delete;
};

// A drive that runs full while an import writes: the target's own (its page
// limit a little above its size) or the work drive under SQLite's temporary
// tables. `pragma` takes the page limit for %1.
struct VolGeval {
    const char* naam;
    const char* pragma;
    SchijfRol rol;
};

// Both drives, by name, for a parameterised test.
std::vector<VolGeval> VolleSchijven();

// ---- a process killed while it writes ----

// How many crash trials to run: QV_CRASH_PROEVEN, 20 when unset (200 by hand).
int CrashProeven();
// Runs the work in a forked child that ends with 0, or 2 when the work failed.
pid_t InKind(const std::function<void()>& werk);
// Runs the work in a child to its end and gives how long it took in seconds; a
// child that hangs for two minutes is killed. Fails the test when the work failed.
double MeetKind(const std::function<void()>& werk);
// Kills the child with SIGKILL after the given seconds and reaps it. True when
// the work had failed by itself before (exit code 2).
bool DoodNa(pid_t kind, double seconden);

} // namespace Kern::Test
