#pragma once

#include "basis/Sqlite.h"

#include <QString>

#include <memory>

namespace Kern {

// How every operation opens the main program's database: a connection of its own,
// closed when the operation ends, that waits up to five seconds for the main
// program's locks and enforces foreign keys. It never creates a missing file: a
// missing database is a failure, not an empty new one.
class DoelVerbinding {
public:
    static constexpr int WachttijdMs = 5000;

    static std::unique_ptr<SqliteVerbinding> Open(const QString& pad);

    // The wait in force for the main program's locks: WachttijdMs, unless a
    // WachttijdVervanging stands.
    static int Wachttijd();

    // Replaces the wait while it lives, for tests that only need the answer a
    // locked database gives, not the five seconds before it.
    class WachttijdVervanging {
    public:
        explicit WachttijdVervanging(int milliseconden);
        ~WachttijdVervanging();
        WachttijdVervanging(const WachttijdVervanging&) = delete;
        WachttijdVervanging& operator=(const WachttijdVervanging&) = delete;

    private:
        int m_vorige;
    };
};

} // namespace Kern
