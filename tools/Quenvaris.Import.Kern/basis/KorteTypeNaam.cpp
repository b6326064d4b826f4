/*
 * Turns an exception into text for a trace line: its dynamic type name is demangled and cut down
 * to the class name, and FoutTekst adds the message.
 */
#include "basis/KorteTypeNaam.h"

#include "basis/Fouten.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Kern {

QString KorteTypeNaam(const std::exception& fout)
{
    const char* intern = typeid(fout).name();
    int status = 0;
    // The demangled name is allocated with malloc, hence free as deleter; when demangling fails,
    // the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> leesbaar(abi::__cxa_demangle(intern, nullptr, nullptr, &status),
                                                              &std::free);
    QString naam = QString::fromLatin1(status == 0 && leesbaar ? leesbaar.get() : intern);
    // Only the namespaces in front of the class name go, not those inside
    // template arguments.
    const qsizetype sjabloon = naam.indexOf(QLatin1Char('<'));
    // For a::B<c::D> the search runs backwards from the "<" and leaves B<c::D>.
    const qsizetype scheiding = naam.lastIndexOf(QStringLiteral("::"), sjabloon < 0 ? -1 : sjabloon);
    return scheiding < 0 ? naam : naam.mid(scheiding + 2);
}

QString FoutTekst(const std::exception& fout)
{
    const auto* eigen = dynamic_cast<const Fout*>(&fout);
    return KorteTypeNaam(fout) + QStringLiteral(": ")
           + (eigen != nullptr ? eigen->Bericht() : QString::fromLocal8Bit(fout.what()));
}

} // namespace Kern
