#include "textformats/StroomApparaat.h"

namespace Kern {

StroomApparaat::StroomApparaat(Stroom& stroom)
    : m_stroom(stroom)
{
    open(QIODevice::ReadOnly);
}

qint64 StroomApparaat::readData(char* data, qint64 maxSize)
{
    if (m_fout)
        return -1;
    // QTextStream looks for a byte-order mark in its first read only, so a read
    // is filled as far as the stream goes rather than cut short.
    qint64 gelezen = 0;
    while (gelezen < maxSize) {
        qint64 n = 0;
        try {
            n = m_stroom.Lees(data + gelezen, maxSize - gelezen);
        } catch (...) {
            m_fout = std::current_exception();
            return gelezen > 0 ? gelezen : -1;
        }
        if (n <= 0)
            break;
        gelezen += n;
    }
    return gelezen;
}

void StroomApparaat::WerpAlsMislukt() const
{
    if (m_fout)
        std::rethrow_exception(m_fout);
}

} // namespace Kern
