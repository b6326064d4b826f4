#pragma once

#include <QtGlobal>

#include <limits>

namespace Kern {

// The limits the readers hold source files to.
class BronGrenzen {
public:
    // The largest single record (a person or folder with all it holds) a reader accepts.
    static constexpr qint64 GrootsteRecord = 64LL * 1024 * 1024;

    // Whole MiB, rounded up, for messages.
    static constexpr qint64 NaarMibOmhoog(qint64 bytes) noexcept
    {
        // Near the top of the range the sum would overflow; there the same rounding
        // is done without it.
        if (bytes > std::numeric_limits<qint64>::max() - 1'048'575)
            return bytes / 1'048'576 + (bytes % 1'048'576 != 0 ? 1 : 0);
        return (bytes + 1'048'575) / 1'048'576;
    }
};

} // namespace Kern
