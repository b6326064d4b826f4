#pragma once

#include "basis/Stroom.h"

namespace Kern::StroomPositie {

// The position a seek leads to, checked: a negative position raises an argument
// failure ("positie"), a seek before the beginning an InOutFout. Positions past
// the end are allowed; reading there gives nothing.
qint64 NaZoeken(qint64 huidig, qint64 lengte, qint64 verschuiving, ZoekOorsprong oorsprong);
void ControleerPositie(qint64 positie);

} // namespace Kern::StroomPositie
