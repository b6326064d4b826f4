#pragma once

#include "basis/Annulering.h"
#include "basis/Stroom.h"
#include "exchange/ZodxKop.h"
#include "model/BronLeesFoutException.h"

#include <QByteArrayView>
#include <QString>

namespace Kern {

// The first pass of the exchange reader: reads the whole file once as tokens,
// keeps none of its records, and enforces the format's hard limits before
// anything is stored: the largest record, valid UTF-8, JSON with at most 64
// levels, and no object that names a member twice.
class ZodxKopscan {
public:
    ZodxKopscan() = delete;

    // Where a container stands in the document tree.
    enum class Plek : quint8 { Wortel, Mappen, Map, Subjects, Subject, Kaarten, Kaart, Ouders, Ouder, Overig };

    // Reads `stroom` to its end (also after a fault, so every byte passes the
    // checks of the streams underneath). Raises BronLeesFoutException, in this
    // order of precedence: a record or token above `grens` (kind 1), invalid
    // UTF-8, a JSON fault, a repeated member name (kind 0); GeannuleerdFout on
    // cancellation; read failures of the stream pass through.
    static ZodxKop Scan(Stroom& stroom, qsizetype voorbewerkingsBuffer, qsizetype tokenBuffer,
                        const AnnuleringsToken& annulering, qint64 grens);

    // The root as a small JSON document: each root member with a placeholder
    // value, the four header members with their real ones; "0" when the root
    // is no object.
    static QString Skelet(const ZodxKop& kop);

    static BronLeesFoutException RecordTeGroot(qint64 omvang, qint64 grens);
    static QString DubbelBericht(const QString& naam);
    // The number text is an integer outside 32 bits and within 2^53 - 1.
    static bool IsGrootGetal(QByteArrayView tekst);
};

} // namespace Kern
