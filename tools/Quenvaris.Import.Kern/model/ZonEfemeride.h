#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace Kern {

// Where the Sun stands: what a moment search asks of an ephemeris. The real one
// is Swiss Ephemeris with its built-in analytical theory, which needs no files.
class ZonEfemeride {
public:
    struct Stand {
        double Lengte; // ecliptic longitude in degrees
        double Snelheid; // in degrees per day
    };

    virtual ~ZonEfemeride() = default;

    // The Sun at a Julian day in universal time; none with the ephemeris's own
    // explanation in `fout` when it cannot compute that day.
    virtual std::optional<Stand> Zon(double juliaanseDagUt, QString& fout) = 0;
    // Releases what the ephemeris holds; it may be used again afterwards.
    virtual void Sluit() = 0;

    // A Swiss Ephemeris context with default settings. The library keeps its
    // state process-wide, so all contexts take turns.
    static std::unique_ptr<ZonEfemeride> Swiss();
};

} // namespace Kern
