/*
 * Both constructors keep the byte offset apart from the message, which only the first one words
 * itself.
 */
#include "basis/JsonFout.h"

namespace Kern {

// The offset is filled in first, so a "%1" inside wat stays as it is.
JsonFout::JsonFout(qint64 positie, const QString& wat)
    : FormaatFout(QStringLiteral("Ongeldige JSON op byte %1: %2.").arg(positie).arg(wat))
    , m_positie(positie)
{
}

JsonFout::JsonFout(EigenBericht, qint64 positie, QString bericht)
    : FormaatFout(std::move(bericht))
    , m_positie(positie)
{
}

} // namespace Kern
