#pragma once

#include "basis/Moment.h"
#include "model/Seizoenspunt.h"
#include "model/ZonEfemeride.h"

#include <QString>

#include <memory>
#include <optional>

namespace Kern {

// Computes the moments that sources often leave out: a solar return (the Sun back
// at its birth longitude in a given year) and an ingress (the Sun at 0, 90, 180 or
// 270 degrees). One per job, used by one thread at a time; disposing it closes
// its ephemeris.
class MomentBepaler {
public:
    static constexpr int GrootsteStappen = 40;

    // Over a new Swiss Ephemeris context.
    MomentBepaler();
    explicit MomentBepaler(std::unique_ptr<ZonEfemeride> efemeride);
    ~MomentBepaler();
    MomentBepaler(const MomentBepaler&) = delete;
    MomentBepaler& operator=(const MomentBepaler&) = delete;

    // The moment in `jaar` at which the Sun is back at its longitude at the birth
    // moment, at offset zero. A year outside 1..9999, or a birth or year the
    // ephemeris cannot compute, raises ArgumentBuitenBereikFout.
    Moment ZonneReturn(const Moment& geboorte, int jaar);
    // The moment in `jaar` at which the Sun reaches the season point, at offset
    // zero. An unknown point, a year outside 1..9999 or one the ephemeris cannot
    // compute raise ArgumentBuitenBereikFout.
    Moment Ingres(int jaar, Seizoenspunt punt);

    // The Sun at a Julian day in universal time. OngeldigeBewerkingFout when the
    // ephemeris cannot compute it.
    ZonEfemeride::Stand ZonLengteEnSnelheid(double juliaanseDagUt);
    // Newton's method from a starting day towards a longitude, at most 40 steps.
    Moment ZoekLengte(double startJuliaanseDag, double doelLengte);

    // A Julian day as a moment at offset zero, to the whole second.
    static Moment NaarUtc(double juliaanseDag);
    // An angle in degrees brought into -180..180.
    static double NormaliseerNaarHalfrond(double hoek) noexcept;

    // Closes the ephemeris once; later calls do nothing. Every other operation
    // refuses afterwards with ObjectVerwijderdFout.
    void Dispose();

private:
    // Which failure a search raises for a moment that cannot be computed: the
    // public search an invalid operation, the yearly moments an argument failure
    // for the parameter named, so that a caller can skip that one chart.
    using BuitenBereikParam = std::optional<QString>;

    ZonEfemeride::Stand Zon(double juliaanseDagUt, const BuitenBereikParam& param);
    Moment Zoek(double startJuliaanseDag, double doelLengte, const BuitenBereikParam& param);
    static Moment NaarUtc(double juliaanseDag, const BuitenBereikParam& param);
    void ControleerNietVerwijderd() const;

    std::unique_ptr<ZonEfemeride> m_efemeride;
    bool m_verwijderd = false;
};

} // namespace Kern
