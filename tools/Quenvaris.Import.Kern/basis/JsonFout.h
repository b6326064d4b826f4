#pragma once

#include "basis/Fouten.h"

namespace Kern {

// A text that is not valid JSON. Positie is the offset of the byte where the
// reader found the fault, counted from the start of the text or stream.
class JsonFout : public FormaatFout {
public:
    JsonFout(qint64 positie, const QString& wat);
    qint64 Positie() const noexcept { return m_positie; }

protected:
    // For a subclass that words the whole message itself.
    struct EigenBericht {};
    JsonFout(EigenBericht, qint64 positie, QString bericht);

private:
    qint64 m_positie;
};

} // namespace Kern
