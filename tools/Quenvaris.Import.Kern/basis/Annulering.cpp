/*
 * Ends cancelled work by throwing from the point where it checks its token.
 */
#include "basis/Annulering.h"

#include "basis/Fouten.h"

namespace Kern {

void AnnuleringsToken::WerpAlsAangevraagd() const
{
    if (m_token.stop_requested())
        throw GeannuleerdFout();
}

} // namespace Kern
