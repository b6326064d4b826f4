#include "Host/SluitBewaker.h"

#include <utility>

namespace Wizard {

SluitBewaker::SluitBewaker(BewaaktVenster& venster, std::function<bool()> isBezig,
                           std::function<void()> annuleerWerk, std::function<void()> annuleerLichtWerk,
                           QObject* ouder)
    : QObject(ouder),
      m_venster(venster),
      m_isBezig(std::move(isBezig)),
      m_annuleerWerk(std::move(annuleerWerk)),
      m_annuleerLichtWerk(std::move(annuleerLichtWerk))
{
    connect(&venster, &BewaaktVenster::Sluitend, this, &SluitBewaker::OpSluiten);
    connect(&venster, &BewaaktVenster::Gesloten, this, [this] { m_gesloten = true; });
}

void SluitBewaker::OpSluiten(SluitPoging& poging)
{
    if (m_gesloten || !m_isBezig())
        return;

    poging.geaccepteerd = false;
    m_wacht = true;
    Q_EMIT WachtOpWerkGewijzigd(true);

    if (m_annuleerLichtWerk)
        m_annuleerLichtWerk();
    // Writing the import or saving its report is never dropped on an ordinary
    // close: the user waits for it. Only the end of the session cancels it.
    if (poging.reden == SluitReden::Afsluiten && m_annuleerWerk)
        m_annuleerWerk();
}

void SluitBewaker::WerkGewijzigd()
{
    if (!m_wacht || m_isBezig())
        return;

    m_wacht = false;
    Q_EMIT WachtOpWerkGewijzigd(false);
    // This runs inside the view model's own change notification, in the middle
    // of its state update: the close follows from the event loop.
    m_venster.SluitLater();
}

} // namespace Wizard
