#pragma once

#include <QtGlobal>

namespace Kern {

// The ids the writer gives new rows of one table, counted up from the table's
// first free id. The main program's ids are 32-bit, so an id beyond that range
// is refused before any row could carry it.
class IdReeks {
public:
    explicit IdReeks(qint64 begin) noexcept
        : m_volgende(begin)
    {
    }

    // The current id, then one further. OverloopFout when the current value is
    // the largest 64-bit number or does not fit a signed 32-bit id.
    qint32 Neem();

    qint64 Volgende() const noexcept { return m_volgende; }

private:
    qint64 m_volgende;
};

} // namespace Kern
