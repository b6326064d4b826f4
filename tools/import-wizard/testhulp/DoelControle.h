#pragma once

// Waiting for the target step's checks, which run on a worker.

#include "ViewModels/Stappen/DoelStap.h"

#include <QTest>

namespace Wizard::Test {

// Waits until the checks of the target step's newest path (and of the main
// program) have come back and been applied; false when they did not in time.
inline bool WachtOpDoelControle(const DoelStap& doel, int milliseconden = 20000)
{
    return QTest::qWaitFor([&] { return !doel.Controleert(); }, milliseconden);
}

} // namespace Wizard::Test
