#pragma once

#include "exchange/IExterneLinkOpener.h"

#include <QString>

namespace Kern {

// The exchange format's information web page, which both screens link to.
class ZodxInformatie {
public:
    ZodxInformatie() = delete;

    static QString Adres();

    // Opens the page through `opener` (which may be null) and tells whether it
    // opened. Every failure but cancellation becomes a "[Zodx]" trace line and
    // false, so the screens only choose the text they show; GeannuleerdFout
    // passes through.
    static bool OpenAsync(IExterneLinkOpener* opener);
};

} // namespace Kern
