#pragma once

#include <QString>

// The diagnostic trace: Dutch lines that begin with the component in brackets,
// such as "[Werkmap] ...". They go through Qt's logging to stderr, so tests can
// catch them with a message handler.
namespace Kern::Spoor {

void Info(const QString& regel);
void Waarschuwing(const QString& regel);
void Fout(const QString& regel);

} // namespace Kern::Spoor
