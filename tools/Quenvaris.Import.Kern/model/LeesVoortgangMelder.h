#pragma once

#include "model/ImportVoortgang.h"

namespace Kern {

// Reports how far a read has come, at most about 200 times per file plus the
// forced first and last report. One per read, used from the reading thread only.
class LeesVoortgangMelder {
public:
    // Without a sink every report is dropped. The sink must outlive the reporter.
    LeesVoortgangMelder(IVoortgang* sink, VoortgangEenheid eenheid, qint64 totaal) noexcept;

    // A two-hundredth of the total, at least 1.
    qint64 Stap() const noexcept { return m_stap; }

    // Reports the count when forced, when nothing was reported yet, or when it has
    // moved at least one step since the last report. A negative count counts as 0.
    void Meld(qint64 gedaan, bool forceer = false);

private:
    IVoortgang* m_sink;
    VoortgangEenheid m_eenheid;
    qint64 m_totaal;
    qint64 m_stap;
    qint64 m_laatstGemeld = -1;
};

} // namespace Kern
