/*
 * Hands out consecutive row ids; the range check comes before the increment, so a refused call
 * leaves the counter where it was.
 */
#include "database/IdReeks.h"

#include "basis/Fouten.h"

#include <limits>

namespace Kern {

qint32 IdReeks::Neem()
{
    if (m_volgende == std::numeric_limits<qint64>::max() || m_volgende > std::numeric_limits<qint32>::max()
        || m_volgende < std::numeric_limits<qint32>::min())
        throw OverloopFout(QStringLiteral("Het volgende id (") + QString::number(m_volgende)
                           + QStringLiteral(") past niet in een id van de database."));
    return static_cast<qint32>(m_volgende++);
}

} // namespace Kern
