#pragma once

#include "exchange/ZodxJsonContext.h"

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <optional>
#include <utility>

namespace Kern {

class JsonWaarde;

// What the pre-processing of one folder or subject record hands back: the JSON
// to read when it changed the record, and what to attach to the record once it
// is read (the reader-side members that never come from the file).
template <class T>
struct ZodxVoorbewerkingResultaat {
    // The changed record as compact JSON; none when the record can be read as
    // it stands.
    std::optional<QByteArray> Document;
    // Empty when nothing needs to be attached.
    std::function<T(T)> Transformatie;

    // The record read through the format's contract from Document or, when that
    // is none, from `element` and the text it was read from, with the
    // transformation applied; none for JSON null. Raises what the contract
    // raises (ZodxContractFout). A subject's chart list comes from `voorraad`
    // when one is given.
    std::optional<T> Lees(const JsonWaarde& element, QByteArrayView bron,
                          ZodxKaartVoorraad* voorraad = nullptr) const
    {
        std::optional<T> record = Document ? ZodxJsonContext::Lees<T>(QByteArrayView(*Document), voorraad)
                                           : ZodxJsonContext::Lees<T>(element, bron, voorraad);
        if (record && Transformatie)
            record = Transformatie(std::move(*record));
        return record;
    }
};

} // namespace Kern
