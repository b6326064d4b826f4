/*
 * Puts the path before the message unless it is empty; the base reads the path before it is moved.
 */
#include "exchange/ZodxContractFout.h"

namespace Kern {

ZodxContractFout::ZodxContractFout(qint64 positie, QString pad, const QString& wat)
    : JsonFout(EigenBericht{}, positie, pad.isEmpty() ? wat : QStringLiteral("%1: %2").arg(pad, wat))
    , m_pad(std::move(pad))
{
}

} // namespace Kern
