/*
 * Turns a written year, month and day into a moment on the Gregorian timeline, and a moment back
 * into a written date. The two calendars meet in a count of days from 1 January of year 1, which
 * the Julian conversions reach through a Julian day number. Probeer chooses the calendar from the
 * written date, DelenVan from the moment. Dates and times outside the supported range give an
 * empty optional.
 */
#include "textformats/KalenderDatum.h"

namespace Kern {

namespace {

// The Julian day number of 1 January of year 1 in the proleptic Gregorian calendar.
constexpr qint64 DagnummerVanJaar1 = 1'721'426;

bool IsJuliaansSchrikkeljaar(int jaar) noexcept { return jaar % 4 == 0; }

// Needs maand in 1 to 12, because it indexes the table unchecked; ProbeerJuliaans tests the month
// earlier in the same condition.
int JuliaanseDagenInMaand(int jaar, int maand) noexcept
{
    static constexpr int dagen[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (maand == 2 && IsJuliaansSchrikkeljaar(jaar))
        return 29;
    return dagen[maand - 1];
}

} // namespace

bool KalenderDatum::IsVoorDeKalenderhervorming(int jaar, int maand, int dag) noexcept
{
    if (jaar != 1582)
        return jaar < 1582;
    if (maand != 10)
        return maand < 10;
    return dag < 15;
}

std::optional<DatumTijd> KalenderDatum::Probeer(int jaar, int maand, int dag) noexcept
{
    return IsVoorDeKalenderhervorming(jaar, maand, dag) ? ProbeerJuliaans(jaar, maand, dag)
                                                        : ProbeerGregoriaans(jaar, maand, dag);
}

std::optional<DatumTijd> KalenderDatum::ProbeerJuliaans(int jaar, int maand, int dag) noexcept
{
    if (jaar < 1 || jaar > 9999 || maand < 1 || maand > 12 || dag < 1 || dag > JuliaanseDagenInMaand(jaar, maand))
        return std::nullopt;
    // The Julian day number of a Julian calendar date (a March-based year).
    const qint64 a = (14 - maand) / 12;
    const qint64 y = qint64{jaar} + 4800 - a;
    const qint64 m = maand + 12 * a - 3;
    // (153 * m + 2) / 5 is the number of days before March-based month m: 0, 31, 61 and so on. For
    // 4 October 1582, y is 6382 and m is 7, so the sum is 4 + 214 + 2329430 + 1595 - 32083 =
    // 2299160, one less than the number of Gregorian 15 October.
    const qint64 dagnummer = dag + (153 * m + 2) / 5 + 365 * y + y / 4 - 32083;
    const qint64 dagen = dagnummer - DagnummerVanJaar1;
    // Julian 1 and 2 January of year 1 fall in year 0 of the Gregorian calendar.
    if (dagen < 0 || dagen > DatumTijd::GrootsteTicks / Duur::TicksPerDag)
        return std::nullopt;
    return DatumTijd::VanTicks(dagen * Duur::TicksPerDag);
}

std::optional<DatumTijd> KalenderDatum::ProbeerGregoriaans(int jaar, int maand, int dag) noexcept
{
    if (jaar < 1 || jaar > 9999 || maand < 1 || maand > 12 || dag < 1 || dag > DatumTijd::DagenInMaand(jaar, maand))
        return std::nullopt;
    return DatumTijd(jaar, maand, dag);
}

std::optional<DatumTijd> KalenderDatum::MetTijd(const DatumTijd& datum, Duur tijd) noexcept
{
    // Compares with the room left above datum, so the sum is formed only once it is known to fit.
    if (tijd.Ticks() < 0 || tijd.Ticks() > DatumTijd::GrootsteTicks - datum.Ticks())
        return std::nullopt;
    return DatumTijd::VanTicks(datum.Ticks() + tijd.Ticks());
}

KalenderDatum::Delen KalenderDatum::DelenVan(const DatumTijd& moment) noexcept
{
    static const qint64 hervorming = DatumTijd(1582, 10, 15).Ticks();
    if (moment.Ticks() < hervorming)
        return JuliaanseDelen(moment);
    return Delen{moment.Jaar(), moment.Maand(), moment.Dag()};
}

KalenderDatum::Delen KalenderDatum::JuliaanseDelen(const DatumTijd& moment) noexcept
{
    // The Julian calendar date of a Julian day number (a March-based year).
    const qint64 dagnummer = moment.Ticks() / Duur::TicksPerDag + DagnummerVanJaar1;
    const qint64 c = dagnummer + 32082;
    const qint64 d = (4 * c + 3) / 1461;
    const qint64 e = c - 1461 * d / 4;
    const qint64 m = (5 * e + 2) / 153;
    Delen delen;
    delen.dag = static_cast<int>(e - (153 * m + 2) / 5 + 1);
    // m / 10 is 1 only for January and February (m 10 and 11), which close the March-based year: m
    // = 10 gives month 1 and adds one to the year below.
    delen.maand = static_cast<int>(m + 3 - 12 * (m / 10));
    delen.jaar = static_cast<int>(d - 4800 + m / 10);
    return delen;
}

} // namespace Kern
