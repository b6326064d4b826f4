#pragma once

#include <QtGlobal>

namespace Kern {

// The limits the readers hold source files to.
class BronGrenzen {
public:
    // The largest single record (a person or folder with all it holds) a reader accepts.
    static constexpr qint64 GrootsteRecord = 64LL * 1024 * 1024;

    // Whole MiB, rounded up, for messages. The sum is formed in 128 bits, so that
    // counts near the top of the range do not wrap.
    static constexpr qint64 NaarMibOmhoog(qint64 bytes) noexcept
    {
        return static_cast<qint64>((static_cast<__int128>(bytes) + 1'048'575) / 1'048'576);
    }
};

} // namespace Kern
