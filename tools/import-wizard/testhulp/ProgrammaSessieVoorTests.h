#pragma once

#include "Host/ProgrammaSessie.h"

#include <memory>

namespace Wizard {

// A session token for tests that build windows without the start routine.
class ProgrammaSessieVoorTests {
public:
    static std::unique_ptr<ProgrammaSessie> Maak() { return std::unique_ptr<ProgrammaSessie>(new ProgrammaSessie()); }
};

} // namespace Wizard
