#pragma once

namespace Wizard {

class ProgrammaStart;

// The one token of a running process. Only the start routine makes it, so a
// window of the wizard family (which refuses to be built without one) can only
// come into being through that routine.
class ProgrammaSessie {
public:
    ProgrammaSessie(const ProgrammaSessie&) = delete;
    ProgrammaSessie& operator=(const ProgrammaSessie&) = delete;

private:
    friend class ProgrammaStart;
    friend class ProgrammaSessieVoorTests;
    ProgrammaSessie() = default;
};

} // namespace Wizard
