#pragma once

#include <QString>

namespace Kern::Test {

// A file of data that we did not make (such as ICU time-zone files), kept in the
// project's folder data/ with its licence.
QString ProjectData(const QString& relatiefPad);

} // namespace Kern::Test
