#pragma once

#include "basis/DatumTijd.h"
#include "basis/Duur.h"
#include "basis/Moment.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace Kern {

// The one place where date-times, moments and durations become text and back,
// culture-invariant and with ASCII digits only:
//
//   clock time  yyyy-MM-ddTHH:mm:ss, optionally a fraction of one to seven digits
//   date-time   a clock time, then "Z" for a UTC date-time, nothing otherwise
//   moment      a clock time, then its offset as +HH:MM or -HH:MM ("Z" is read as +00:00)
//   duration    [-][d.]hh:mm:ss[.fffffff]: days only from 24 hours on, the seven
//               fraction digits only when the fraction is not zero
//
// The Probeer functions never raise: a text that is not exactly in its form gives
// no value.
class TijdTekst {
public:
    enum class Fractie {
        Geen, // whole seconds only; the fraction is left out
        Ingekort, // up to seven digits, trailing zeros dropped, nothing for a whole second
        Vast, // always seven digits
    };

    static QString FormatteerKlokTijd(const DatumTijd& tijd, Fractie fractie);

    // Seven fraction digits, then the kind: the form that keeps every tick and
    // sorts as text, such as 2026-03-01T09:15:02.1234567Z.
    static QString FormatteerRondreis(const DatumTijd& tijd);
    static QString FormatteerRondreis(const Moment& moment);

    // A fraction only when there is one, trailing zeros dropped, then the kind or
    // the offset, such as 1980-05-17T14:30:00.5 or 2024-03-20T03:06:00+00:00.
    static QString FormatteerCompact(const DatumTijd& tijd);
    static QString FormatteerCompact(const Moment& moment);

    // +HH:MM or -HH:MM; zero gives +00:00. Seconds are dropped.
    static QString FormatteerAfwijking(Duur afwijking);
    static QString FormatteerDuur(Duur duur);

    // A clock time without any suffix, unspecified kind.
    static std::optional<DatumTijd> ProbeerKlokTijd(QStringView tekst);
    // A clock time, optionally followed by "Z" (UTC kind). An offset is refused:
    // no date-time of this system means the machine's own zone.
    static std::optional<DatumTijd> ProbeerDatumTijd(QStringView tekst);
    // A clock time followed by "Z" or an offset; a moment without either is refused.
    static std::optional<Moment> ProbeerMoment(QStringView tekst);
    static std::optional<Duur> ProbeerDuur(QStringView tekst);

    // The longest offset a clock time may carry in ProbeerTijdAfwijking.
    static constexpr qint64 GrootsteTijdAfwijkingTicks = 18 * Duur::TicksPerUur;
    // The offset of a clock time from UTC as +HH:MM or -HH:MM, optionally :SS,
    // at most 18 hours: how chart moments write it, and how a fixed zone named
    // "UTC+01:00" names it.
    static std::optional<Duur> ProbeerTijdAfwijking(QStringView tekst);

    // The lenient reading of stored times that other programs wrote: a date
    // yyyy-M-d, optionally followed by "T" or spaces and a time H:mm with optional
    // :ss and a fraction of one to seven digits, then optionally "Z" or an offset
    // (+HH:MM, +HHMM or +HH, a space before it allowed); white space around the
    // whole is ignored. SQLite's own "YYYY-MM-DD HH:MM:SS" reads, and so does the
    // round-trip form. A text without "Z" or offset is a UTC time.
    static std::optional<Moment> ProbeerMomentSoepel(QStringView tekst);
    // The same, as a UTC date-time of UTC kind.
    static std::optional<DatumTijd> ProbeerUtcSoepel(QStringView tekst);
};

} // namespace Kern
