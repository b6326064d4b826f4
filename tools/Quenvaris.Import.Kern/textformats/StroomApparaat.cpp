#include "textformats/StroomApparaat.h"

namespace Kern {

StroomApparaat::StroomApparaat(Stroom& stroom)
    : m_stroom(stroom)
{
    open(QIODevice::ReadOnly);
}

qint64 StroomApparaat::readData(char* data, qint64 maxSize)
{
    // A failure of the stream passes through QTextStream to the reader unchanged.
    return m_stroom.Lees(data, maxSize);
}

} // namespace Kern
