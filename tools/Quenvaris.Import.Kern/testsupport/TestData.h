#pragma once

#include <QString>

namespace Kern::Test {

// A file of data that we did not make (such as ICU time-zone files), kept in the
// project's folder data/ with its licence.
QString ProjectData(const QString& relatiefPad);

// A file among the core's sources, such as model/testdata/...; found from
// anywhere, whatever the current folder and however the compiler named the
// source file.
QString KernBron(const QString& relatiefPad);

} // namespace Kern::Test
