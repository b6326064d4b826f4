/*
 * Builds the user's message for a full disk from the role alone and keeps the underlying failure
 * beside it, so the text of that failure does not appear in the message.
 */
#include "importing/SchijfVolException.h"

#include <utility>

namespace Kern {

namespace {

QString BerichtVoor(SchijfRol rol)
{
    if (rol == SchijfRol::Werkbestand)
        return QStringLiteral("De schijf met het tijdelijke werkbestand is vol: het schrijven is teruggedraaid "
                              "en de database is ongewijzigd.");
    return QStringLiteral("De schijf is vol: het schrijven is teruggedraaid en de database is ongewijzigd.");
}

} // namespace

SchijfVolException::SchijfVolException(std::exception_ptr binnen, SchijfRol rol)
    : Fout(BerichtVoor(rol))
    , m_rol(rol)
    , m_binnen(std::move(binnen))
{
}

} // namespace Kern
