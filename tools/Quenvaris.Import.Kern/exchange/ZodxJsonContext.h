#pragma once

#include "exchange/ZodxDocument.h"
#include "exchange/ZodxQuenvarisRulerOverridesWaarde.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <functional>
#include <optional>
#include <type_traits>

namespace Kern {

class JsonSchrijver;
class JsonWaarde;
class ZodxKaartVoorraad;

// The exchange format's JSON contract: how each record of a ZODX file is read
// from JSON and written to it. Fixed at compile time for a closed set of types,
// one member table per record (the names of its Json struct, in that order); it
// holds no state and may be used from any thread.
//
// Writing: members in table order, reader-only members never, a member without
// a value left out, an empty list or map written as [] or {}, texts escaped as
// JsonSchrijver does, instants as compact UTC text ending in "+00:00", raw
// values inserted byte for byte.
//
// Reading is strict: member names match exactly; unknown members, the
// reader-only ones among them, are skipped with their whole value; a repeated
// member counts with its last value; integers only from JSON numbers without a
// fraction or an exponent and within range; doubles only from finite JSON
// numbers; instants only from text with "Z" or an offset; null only for an
// optional member. A missing member keeps its zero, false or absent default:
// the reader's own checks report what must be there. Any other value raises
// ZodxContractFout naming the member's path; so does malformed JSON or nesting
// deeper than 64 levels.
class ZodxJsonContext {
public:
    ZodxJsonContext() = delete;

    template <class T>
    static constexpr bool IsRecord = std::is_same_v<T, ZodxDocument> || std::is_same_v<T, ZodxFolder>
        || std::is_same_v<T, ZodxSubject> || std::is_same_v<T, ZodxChart> || std::is_same_v<T, ZodxTime>
        || std::is_same_v<T, ZodxLocation> || std::is_same_v<T, ZodxNote> || std::is_same_v<T, ZodxChartReference>
        || std::is_same_v<T, ZodxSource> || std::is_same_v<T, ZodxCustomAyanamsa>
        || std::is_same_v<T, ZodxQuenvarisRulerOverridesWaarde>;

    // The types that can be read or written on their own: every record, and the
    // lists of folders, subjects, charts, notes and chart references. Only these
    // are instantiated.
    template <class T>
    static constexpr bool KentType = IsRecord<T> || std::is_same_v<T, QList<ZodxFolder>>
        || std::is_same_v<T, QList<ZodxSubject>> || std::is_same_v<T, QList<ZodxChart>>
        || std::is_same_v<T, QList<ZodxNote>> || std::is_same_v<T, QList<ZodxChartReference>>;

    // One value from UTF-8 JSON text; JSON null gives none. A subject's chart
    // list comes from `voorraad` when one is given.
    template <class T>
    static std::optional<T> Lees(QByteArrayView utf8, ZodxKaartVoorraad* voorraad = nullptr);

    // One value from a tree read from `bron` (or changed since: raw values whose
    // bytes are no longer in `bron` are kept as compact JSON).
    template <class T>
    static std::optional<T> Lees(const JsonWaarde& waarde, QByteArrayView bron, ZodxKaartVoorraad* voorraad = nullptr);

    // Into a writer the caller owns; its layout counts.
    template <class T>
    static void Schrijf(JsonSchrijver& schrijver, const T& waarde);

    // On its own, in the format's layout (ZodxFormaat::Opmaak).
    template <class T>
    static QByteArray Schrijf(const T& waarde);

    // A subject under an id of its own instead of its Id member. Ids in the file
    // are 64-bit integers, while the record keeps the 32 bits that a read leaves
    // after it substituted bigger ones; a subject this system makes up for a
    // chart may need an id beyond them.
    static void Schrijf(JsonSchrijver& schrijver, const ZodxSubject& subject, qint64 id);

    // The ids written for the numbers that the records carry, where those
    // numbers stand in for a source's own ids that do not fit 32 bits: a
    // subject's number gives a chart reference's "subject"; a folder's number
    // gives a folder's "id" and "parentId" and a subject's "folderId".
    struct IdVertaling {
        std::function<qint64(qint32)> Subject;
        std::function<qint64(qint32)> Map;
    };
    // Folders with their ids translated.
    static void Schrijf(JsonSchrijver& schrijver, const QList<ZodxFolder>& mappen, const IdVertaling& ids);
    // A subject under an id of its own, with the ids it refers to translated.
    static void Schrijf(JsonSchrijver& schrijver, const ZodxSubject& subject, qint64 id, const IdVertaling& ids);
};

} // namespace Kern
