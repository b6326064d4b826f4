/*
 * Finds the moment at which the Sun stands at a given longitude, by Newton's method over an
 * ephemeris. The yearly entry points turn their input into a starting Julian day and a target
 * longitude and hand both to Zoek, which asks Zon for a position at each step and turns the day it
 * settles on into a UTC moment through NaarUtc. An optional parameter name travels along and
 * decides in Werp which kind of failure the caller sees. Disposal closes the ephemeris, and
 * positions are refused from then on.
 */
#include "model/MomentBepaler.h"

#include "basis/Fouten.h"
#include "model/JuliaanseDag.h"

#include <QLocale>

#include <cmath>

namespace Kern {

namespace {

    // At about one degree a day this is roughly 0.009 seconds, far finer than the whole second a
    // moment is rounded to.
    constexpr double Nauwkeurigheid = 1e-7; // degrees
    // At or below this size a speed counts as not given: dividing by it would throw the search far
    // off.
    constexpr double KleinsteSnelheid = 1e-6; // degrees per day
    // About 360 degrees over 365.25 days.
    constexpr double GemiddeldeSnelheid = 0.9856; // degrees per day

    struct SeizoensStart {
        int maand;
        int dag;
    };

    // Where the search for each season point starts, at 12:00 UTC: close to the
    // ingress in every year, so Newton's method needs only a few steps.
    constexpr SeizoensStart SeizoensStarts[] = {{3, 20}, {6, 21}, {9, 23}, {12, 21}};

    [[noreturn]] void Werp(const std::optional<QString>& param, const QString& bericht)
    {
        if (param)
            throw ArgumentBuitenBereikFout(*param, bericht);
        throw OngeldigeBewerkingFout(bericht);
    }

    // The shortest text that reads back as the same number, in fixed notation
    // unless the number is very large or very small, as in trace messages elsewhere.
    QString GetalTekst(double waarde)
    {
        if (std::isnan(waarde))
            return QStringLiteral("NaN");
        if (std::isinf(waarde))
            return waarde < 0 ? QStringLiteral("-∞") : QStringLiteral("∞");
        const double grootte = std::fabs(waarde);
        // Zero is kept out by name, as it would otherwise count as very small. So 7000000.25 stays
        // as it is and 1.5e20 becomes 1.5E+20.
        const bool wetenschappelijk = grootte >= 1e15 || (grootte != 0.0 && grootte < 1e-5);
        return QLocale::c()
            .toString(waarde, wetenschappelijk ? 'e' : 'f', QLocale::FloatingPointShortest)
            .replace(u'e', u'E');
    }

    void ControleerJaar(int jaar)
    {
        if (jaar < 1 || jaar > 9999)
            throw ArgumentBuitenBereikFout(QStringLiteral("jaar"),
                                           QStringLiteral("Het jaar moet tussen 1 en 9999 liggen."));
    }

} // namespace

MomentBepaler::MomentBepaler()
    : MomentBepaler(ZonEfemeride::Swiss())
{
}

// The ephemeris must not be null: Dispose, which the destructor runs, calls it without a check.
MomentBepaler::MomentBepaler(std::unique_ptr<ZonEfemeride> efemeride)
    : m_efemeride(std::move(efemeride))
{
}

MomentBepaler::~MomentBepaler()
{
    Dispose();
}

void MomentBepaler::Dispose()
{
    if (m_verwijderd)
        return;
    // Set before closing, so that a Sluit that throws is not tried again by the destructor.
    m_verwijderd = true;
    m_efemeride->Sluit();
}

void MomentBepaler::ControleerNietVerwijderd() const
{
    if (m_verwijderd)
        throw ObjectVerwijderdFout(QStringLiteral("MomentBepaler"));
}

Moment MomentBepaler::ZonneReturn(const Moment& geboorte, int jaar)
{
    ControleerNietVerwijderd();
    const DatumTijd utc = geboorte.UtcTijd();
    // Asked before the year is checked, so when both are wrong the failure names geboorte.
    const double doel = Zon(JuliaanseDag::Van(utc), QStringLiteral("geboorte")).Lengte;
    ControleerJaar(jaar);
    // 29 February becomes 28 February in a common year.
    const int dag = qMin(utc.Dag(), DatumTijd::DagenInMaand(jaar, utc.Maand()));
    // The same UTC date and clock time in the wanted year lies close to the return, which keeps
    // the search at that year's passage.
    const DatumTijd start(jaar, utc.Maand(), dag, utc.Uur(), utc.Minuut(), utc.Seconde());
    return Zoek(JuliaanseDag::Van(start), doel, QStringLiteral("jaar"));
}

Moment MomentBepaler::Ingres(int jaar, Seizoenspunt punt)
{
    const auto index = static_cast<qint32>(punt);
    // The cast accepts whatever number the enum holds, and the index picks both the table row and
    // the target: 2 gives 23 September and 180 degrees.
    if (index < 0 || index > 3)
        throw ArgumentBuitenBereikFout(QStringLiteral("punt"), QStringLiteral("Onbekend seizoenspunt."));
    ControleerNietVerwijderd();
    ControleerJaar(jaar);
    const SeizoensStart& start = SeizoensStarts[index];
    const DatumTijd begin(jaar, start.maand, start.dag, 12);
    return Zoek(JuliaanseDag::Van(begin), index * 90.0, QStringLiteral("jaar"));
}

ZonEfemeride::Stand MomentBepaler::ZonLengteEnSnelheid(double juliaanseDagUt)
{
    return Zon(juliaanseDagUt, std::nullopt);
}

Moment MomentBepaler::ZoekLengte(double startJuliaanseDag, double doelLengte)
{
    return Zoek(startJuliaanseDag, doelLengte, std::nullopt);
}

Moment MomentBepaler::NaarUtc(double juliaanseDag)
{
    return NaarUtc(juliaanseDag, std::nullopt);
}

double MomentBepaler::NormaliseerNaarHalfrond(double hoek) noexcept
{
    // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 190
    // becomes -170. Both 180 and -180 stay as they are.
    double genormaliseerd = std::fmod(hoek, 360.0);
    if (genormaliseerd > 180.0)
        genormaliseerd -= 360.0;
    if (genormaliseerd < -180.0)
        genormaliseerd += 360.0;
    return genormaliseerd;
}

ZonEfemeride::Stand MomentBepaler::Zon(double juliaanseDagUt, const BuitenBereikParam& param)
{
    ControleerNietVerwijderd();
    QString fout;
    const auto stand = m_efemeride->Zon(juliaanseDagUt, fout);
    if (!stand)
        Werp(param, QStringLiteral("Zonspositie kon niet berekend worden: ") + fout);
    return *stand;
}

Moment MomentBepaler::Zoek(double startJuliaanseDag, double doelLengte, const BuitenBereikParam& param)
{
    double dag = startJuliaanseDag;
    for (int stap = 0; stap < GrootsteStappen; ++stap) {
        const ZonEfemeride::Stand stand = Zon(dag, param);
        // Takes the short way round: at 359.5 degrees with target 0 the difference is -0.5, so the
        // day moves half a day forward instead of a year back.
        const double verschil = NormaliseerNaarHalfrond(stand.Lengte - doelLengte);
        // A difference that is not a number fails this test too.
        if (std::fabs(verschil) < Nauwkeurigheid)
            return NaarUtc(dag, param);
        const double snelheid = std::fabs(stand.Snelheid) <= KleinsteSnelheid ? GemiddeldeSnelheid : stand.Snelheid;
        dag -= verschil / snelheid;
    }
    throw OngeldigeBewerkingFout(QStringLiteral("Zonnestand op ") + QString::number(doelLengte, 'f', 6)
                                 + QStringLiteral("° niet gevonden binnen ") + QString::number(GrootsteStappen)
                                 + QStringLiteral(" stappen."));
}

Moment MomentBepaler::NaarUtc(double juliaanseDag, const BuitenBereikParam& param)
{
    const auto tijd = JuliaanseDag::ProbeerNaarMoment(juliaanseDag);
    if (!tijd)
        Werp(param, QStringLiteral("Berekend moment (JD ")
                 + GetalTekst(juliaanseDag)
                 + QStringLiteral(") valt buiten het bereik van DateTime."));
    return Moment::VanUtc(*tijd);
}

} // namespace Kern
