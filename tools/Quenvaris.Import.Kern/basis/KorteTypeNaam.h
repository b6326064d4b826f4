#pragma once

#include <QString>

#include <exception>

namespace Kern {

// The name of the failure's own class without its namespaces, such as "InOutFout"
// or "bad_alloc", for trace lines that say which kind of failure occurred.
QString KorteTypeNaam(const std::exception& fout);

// The failure as a trace line names it: its short type name, a colon and its
// message, such as "InOutFout: De schijf is vol.".
QString FoutTekst(const std::exception& fout);

} // namespace Kern
