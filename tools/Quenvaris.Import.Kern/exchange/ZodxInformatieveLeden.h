#pragma once

#include "exchange/ZodxSanering.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace Kern {

class JsonWaarde;

// Sanitising of a folder or subject record before it is read through the
// contract. Informative members (names, labels, place names, the source, note
// titles and times, extension entries) that have the wrong JSON type, are blank
// or have an invalid form are removed and listed, so the record can still be
// read; a required name becomes "?". Determining members (ids, sequences, the
// type of a derived chart, the parameters that define it, a life-event's label,
// modifier extensions) are left for the reader's strict checks, or, where they
// would stop the record from being read at all, removed unlisted or turned into
// text, so that those checks find and report them.
//
// Works in place on the record's tree and raises nothing for content; no state
// is kept between calls, so records may be sanitised on any thread.
class ZodxInformatieveLeden {
public:
    ZodxInformatieveLeden() = delete;

    // A value that is not an object is left as it is.
    static ZodxSanering SaneerMap(JsonWaarde& folder);
    static ZodxSanering SaneerSubject(JsonWaarde& subject);

    // Whether the parameter defines a chart of this type
    // (ZodxChartType::BepalendeParameters); false for an absent type.
    static bool IsBepalendeParameter(const std::optional<QString>& type, QStringView sleutel);

    // The form of a vocabulary key: parts joined by "-", each non-empty and of
    // the letters a to z and the digits 0 to 9 only.
    static bool HeeftRegisterVorm(QStringView tekst);

    // `extra`, or some list of the result, at any depth, not empty.
    static bool HeeftVermeldeWijziging(const ZodxSanering& sanering, bool extra);
};

} // namespace Kern
