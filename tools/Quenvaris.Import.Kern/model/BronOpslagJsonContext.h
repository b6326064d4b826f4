#pragma once

#include "model/BronHoroscoop.h"
#include "model/BronPersoon.h"

#include <QByteArray>
#include <QByteArrayView>

#include <type_traits>

namespace Kern {

class JsonSchrijver;

// The fixed JSON form of the person and chart blobs of the working file: compact
// UTF-8, members in declaration order, absent values left out, derived members
// never written, non-finite doubles as the strings "NaN", "Infinity" and
// "-Infinity". Reading is strict JSON, matches member names exactly, skips
// unknown members and lets missing ones keep their zero, false or absent
// default. The form is fixed at compile time for a closed set of types; it holds
// no state and may be used from any thread.
class BronOpslagJsonContext {
public:
    // The record types, and the value types they are made of, that have a form.
    template <class T>
    static constexpr bool KentType = std::is_same_v<T, BronPersoon> || std::is_same_v<T, BronHoroscoop>
        || std::is_same_v<T, KaartDetails> || std::is_same_v<T, BronNotitie> || std::is_same_v<T, BronKaartVerwijzing>
        || std::is_same_v<T, BronNotitieLijst> || std::is_same_v<T, BronHoroscoopSoort> || std::is_same_v<T, bool>
        || std::is_same_v<T, qint32> || std::is_same_v<T, double> || std::is_same_v<T, DatumTijd>
        || std::is_same_v<T, Moment> || std::is_same_v<T, Duur> || std::is_same_v<T, std::optional<qint32>>
        || std::is_same_v<T, std::optional<double>> || std::is_same_v<T, std::optional<DatumTijd>>
        || std::is_same_v<T, std::optional<Moment>> || std::is_same_v<T, std::optional<Duur>>
        || std::is_same_v<T, QString>;

    static QByteArray Schrijf(const BronPersoon& persoon);
    static QByteArray Schrijf(const BronHoroscoop& horoscoop);
    // The same bytes, written into a compact in-memory writer that is started
    // anew, so that one writer serves many records without an allocation each;
    // the result is the writer's output, valid until it writes again.
    static QByteArrayView Schrijf(const BronPersoon& persoon, JsonSchrijver& schrijver);
    static QByteArrayView Schrijf(const BronHoroscoop& horoscoop, JsonSchrijver& schrijver);

    // Raise FormaatFout for a blob that is not valid JSON, is not an object, or
    // holds a value of the wrong form for a known member.
    static BronPersoon LeesPersoon(QByteArrayView utf8);
    static BronHoroscoop LeesHoroscoop(QByteArrayView utf8);
};

} // namespace Kern
