#pragma once

#include "basis/JsonWaarde.h"

#include <QByteArrayView>
#include <QStringView>

#include <limits>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace Kern {

// The number rules of ids and sequence numbers in a ZODX file. The file may
// hold any JSON number; the working file and the main program hold 32-bit
// integers, so integers beyond 32 bits that a double still holds exactly get
// substitute numbers that no record of the file uses for the same kind.
class ZodxGroteGetallen {
public:
    ZodxGroteGetallen() = delete;

    // 2^53 - 1: beyond it a double no longer holds every integer.
    static constexpr qint64 GrootsteVeilig = 9'007'199'254'740'991;

    static constexpr bool Past(qint64 waarde) noexcept
    {
        return waarde >= std::numeric_limits<qint32>::min() && waarde <= std::numeric_limits<qint32>::max();
    }

    // Outside 32 bits but within 2^53 - 1: a value that gets a substitute.
    static constexpr bool IsGroot(qint64 waarde) noexcept
    {
        return !Past(waarde) && waarde >= -GrootsteVeilig && waarde <= GrootsteVeilig;
    }

    // The value of a number text when it counts: a 64-bit integer in plain
    // syntax, or a finite whole double of at most 2^53 - 1 in magnitude
    // ("3e9", "3000000000.0").
    static std::optional<qint64> WaardeVanTekst(QByteArrayView tekst);
    // The same for a JSON node; a string never counts.
    static std::optional<qint64> Waarde(const JsonWaarde* knoop);
    // A JSON number in plain decimal digits.
    static JsonWaarde Getal(qint64 waarde);

    // A chart reference whose subject has no substitutes: a "sequence" that
    // does not fit 32 bits (whatever its size) becomes -1 when it is 0 or
    // below and 2147483647 above; true when it was changed.
    static bool VervangVolgnummerZonderDoel(JsonWaarde& verwijzing);

    // The substitutes of one kind of number.
    class TussenNummers {
    public:
        // Sequence numbers keep their sign; ids do not.
        explicit TussenNummers(bool behoudTeken) : m_behoudTeken(behoudTeken) {}

        bool BehoudTeken() const noexcept { return m_behoudTeken; }
        // Notes one value: a fitting one as taken, a big one to be given a
        // substitute; anything else is passed over.
        void Zie(const JsonWaarde* knoop);
        // Notes one 64-bit integer, as a database holds it: a fitting one as
        // taken, any other one to be given a substitute (such a source has no
        // limit of a double's precision).
        void Zie(qint64 waarde);
        // Hands out the substitutes, once, after every value was noted: big
        // values in ascending order, each the highest free number counting down
        // from 2147483647; with the sign kept, the negative ones count down
        // from -1 instead.
        void Wijs();
        std::optional<qint32> TussenVoor(qint64 waarde) const;
        // Replaces the member's value by its substitute; true when it did.
        bool Vervang(JsonWaarde& object, QStringView naam) const;
        std::map<qint32, qint64> TussenNaarOorspronkelijk() const;
        const std::unordered_map<qint64, qint32>& Toewijzing() const noexcept { return m_toewijzing; }

    private:
        qint32 Volgende(qint64& kandidaat, qint64 ondergrens);

        bool m_behoudTeken;
        std::unordered_set<qint64> m_bezet;
        std::set<qint64> m_groot;
        std::unordered_map<qint64, qint32> m_toewijzing;
    };
};

} // namespace Kern
