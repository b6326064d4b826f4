#pragma once

#include <QString>

namespace Kern {

// The main program's lunar node and Black Moon, in the exchange format's words.
struct KnoopInstelling {
    // "true" or "mean".
    QString LunarNode;
    // "osculating-apogee" or "mean-apogee".
    QString BlackMoon;

    friend bool operator==(const KnoopInstelling&, const KnoopInstelling&) = default;
};

} // namespace Kern
