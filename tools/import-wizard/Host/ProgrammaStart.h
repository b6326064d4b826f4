#pragma once

#include "model/TzdbStatus.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QCoreApplication;

namespace Wizard {

class ProgrammaSessie;

// What a host of the wizard builds: its application object (with its class,
// platform and logging), then its windows.
class IToepassingBouwer {
public:
    virtual ~IToepassingBouwer() = default;

    // Makes the application object. None when the caller already has one (as
    // the tests do).
    virtual std::unique_ptr<QCoreApplication> MaakToepassing(int& argc, char** argv) = 0;

    // Makes and shows the windows, once the application object exists.
    virtual void MaakVensters() = 0;
};

// Given the process's one session, gives the host's builder.
using BouwerFabriek = std::function<std::unique_ptr<IToepassingBouwer>(const ProgrammaSessie&)>;

struct StartOpties {
    // The work root of the start clean-up, SQLite's temporary folder and the
    // final wait; none means the main program's work folder.
    std::optional<QString> werkRoot;
    // How long the end waits for this process's work folders to go; 5 seconds
    // when none.
    std::optional<std::chrono::milliseconds> wachtTijd;
    // The event loop; QCoreApplication::exec when empty. Tests replace it.
    std::function<int()> lus;
    // Which time-zone data the process uses; TzdbControle::Status when empty.
    std::function<Kern::TzdbStatus()> tzdbStatus;
};

struct StartUitkomst {
    int afsluitCode = 0;
    // True when no work folder of this process remained at the end of the wait.
    bool opgeruimd = false;
};

// The start routine of the process. The entry point hands it everything and
// does nothing else, so every host of the wizard starts the same way: earlier
// runs' work folders tidied, SQLite's temporary files in the work root, one
// session, the application run until its last window closed, and a short wait
// for this run's own work folders to disappear.
class ProgrammaStart {
public:
    ProgrammaStart() = delete;

    // Blocks while the application runs. A failure from the event loop passes
    // on, skipping the final wait (the next start removes what is left).
    static StartUitkomst Draai(const BouwerFabriek& bouwer, int& argc, char** argv, StartOpties opties = {});
};

} // namespace Wizard
