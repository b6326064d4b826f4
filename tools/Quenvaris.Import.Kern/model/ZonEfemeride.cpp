/*
 * Computes the Sun's position with Swiss Ephemeris; each computation and each close first takes
 * one shared mutex, whichever object it is called on.
 */
#include "model/ZonEfemeride.h"

#include <swephexp.h>

#include <mutex>

namespace Kern {

namespace {

    // The library's state is global: one computation or close at a time, process-wide.
    std::mutex& SwissSlot()
    {
        // A local static is initialised once, on first use, even when several threads arrive
        // together.
        static std::mutex slot;
        return slot;
    }

    class SwissEfemeride final : public ZonEfemeride {
    public:
        std::optional<Stand> Zon(double juliaanseDagUt, QString& fout) override
        {
            double uitkomst[6] = {};
            char tekst[AS_MAXCH] = {};
            std::lock_guard slot(SwissSlot());
            if (swe_calc_ut(juliaanseDagUt, SE_SUN, SEFLG_MOSEPH | SEFLG_SPEED, uitkomst, tekst) < 0) {
                fout = QString::fromLatin1(tekst).trimmed();
                return std::nullopt;
            }
            // Index 0 is the longitude and index 3 its daily speed, which is filled in because
            // SEFLG_SPEED is asked for.
            return Stand{uitkomst[0], uitkomst[3]};
        }

        void Sluit() override
        {
            std::lock_guard slot(SwissSlot());
            swe_close();
        }
    };

} // namespace

std::unique_ptr<ZonEfemeride> ZonEfemeride::Swiss()
{
    return std::make_unique<SwissEfemeride>();
}

} // namespace Kern
