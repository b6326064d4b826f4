#pragma once

#include "basis/DatumTijd.h"
#include "basis/Duur.h"
#include "basis/TijdTekst.h"
#include "exchange/ZodxTime.h"

#include <QRegularExpression>
#include <QString>
#include <QStringView>

#include <optional>

namespace Kern {

// The text forms in which the exchange format writes a chart's moment, and the
// local-mean-time offset that every reader and writer computes the same way:
//
//   local time  yyyy-MM-ddTHH:mm:ss, optionally a fraction of one to seven digits
//   offset      +HH:MM or -HH:MM, optionally :SS; at most 18 hours
//   UTC text    a local time, then "Z" or "+00:00"
//
// The Probeer and Is functions never raise: bad or absent text gives false or none.
class ZodxTijdHelper {
public:
    static constexpr qint64 GrootsteOffsetTicks = TijdTekst::GrootsteTijdAfwijkingTicks;

    // What the exchange reader matches member values against before parsing them.
    // A chart moment's year may be negative (four digits after the sign, never
    // -0000); a stamp's year is a positive four-digit one.
    static const QRegularExpression& UtcPatroon();
    static const QRegularExpression& LokaleTijdPatroon();
    static const QRegularExpression& OffsetPatroon();
    static const QRegularExpression& UtcStempelPatroon();
    // Whether the whole text has the form of UtcPatroon, LokaleTijdPatroon or
    // OffsetPatroon, checked character by character: the reader checks the
    // moment of every chart, and a regular expression costs far more there.
    static bool HeeftUtcVorm(QStringView tekst) noexcept;
    static bool HeeftLokaleTijdVorm(QStringView tekst) noexcept;
    static bool HeeftOffsetVorm(QStringView tekst) noexcept;

    // The exchange format's time record of a local time and its offset (the kind
    // of the local time is dropped). ArgumentBuitenBereikFout when the local time
    // minus the offset leaves the date-time range.
    static ZodxTime Bouw(const DatumTijd& lokaal, Duur offset, const std::optional<QString>& tijdzoneId, bool onbekend,
                         const std::optional<QString>& standaard);

    // True when the record's local time minus its offset lies within a second of
    // its UTC moment; false when either text does not parse.
    static bool IsConsistent(const ZodxTime& tijd);
    // The same with the offset and the local time already read from the record
    // (ProbeerOffset, ProbeerLokaleTijd), for a caller that needs them too.
    static bool IsConsistent(const ZodxTime& tijd, const std::optional<Duur>& offset,
                             const std::optional<DatumTijd>& lokaal);

    // Four minutes of time per degree east, to the whole second (halves away from
    // zero), of the longitude brought into -180..180. Not a finite number raises
    // ArgumentFout.
    static Duur LmtAfwijking(double lengtegraad);

    // +HH:MM, or +HH:MM:SS when the seconds are not zero; a fraction of a second is dropped.
    static QString FormatteerOffset(Duur offset);

    static std::optional<Duur> ProbeerOffset(const std::optional<QString>& tekst);
    // A local time in year 1 to 9999 on a real calendar date; unspecified kind.
    static std::optional<DatumTijd> ProbeerLokaleTijd(const std::optional<QString>& tekst);
    // A UTC text that names a real date-time in the date-time range.
    static bool IsGeldigeKalenderTijd(QStringView utcTekst);

    // The signed year at the start of a time text (-0044 gives -44).
    static std::optional<int> JaarVan(QStringView tijdTekst);
    // The text with its year replaced, written with at least four digits.
    static QString MetJaar(QStringView tijdTekst, int jaar);

    // For a moment whose year a date-time cannot hold: true when the local time
    // minus the offset lies within a second of the UTC text. Both texts are moved
    // by the same whole number of 400-year calendar cycles into range first.
    static bool IsJuisteTijdBuitenBereik(QStringView utcTekst, QStringView lokaleTekst, QStringView offsetTekst);

private:
    static QStringView ZonderUtcAchtervoegsel(QStringView utcTekst);
};

} // namespace Kern
