#pragma once

#include "basis/JsonFout.h"

namespace Kern {

// A record that the exchange contract could not read: malformed JSON, or a
// member whose value has the wrong form. Pad names the member where it went
// wrong, as "charts[0].sequence" (empty when the record itself is at fault), so
// a reader can report it. Positie is the byte offset of the fault when known,
// else -1.
class ZodxContractFout : public JsonFout {
public:
    // `wat` says what went wrong, as a whole sentence.
    ZodxContractFout(qint64 positie, QString pad, const QString& wat);
    const QString& Pad() const noexcept { return m_pad; }

private:
    QString m_pad;
};

} // namespace Kern
