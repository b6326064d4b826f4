#include "Host/VensterLinkOpener.h"

#include "basis/Fouten.h"
#include "basis/Spoor.h"

#include <QDesktopServices>
#include <QQuickWindow>

#include <utility>

namespace Wizard {

VensterLinkOpener::VensterLinkOpener(QQuickItem* besturing, Starter starter)
    : m_besturing(besturing), m_starter(std::move(starter))
{
    if (!m_starter)
        m_starter = [](const QUrl& adres) { return QDesktopServices::openUrl(adres); };
}

bool VensterLinkOpener::OpenAsync(const QString& adres)
{
    if (m_besturing == nullptr || m_besturing->window() == nullptr) {
        Kern::Spoor::Waarschuwing(QStringLiteral("[Zodx] Geen venster met een launcher gevonden om ") + adres
                                  + QStringLiteral(" te openen."));
        return false;
    }

    const QUrl url(adres, QUrl::StrictMode);
    const QString schema = url.scheme();
    // The desktop's URL handler would also run a program for a file address or
    // an unknown scheme; only web pages may leave through here.
    if (!url.isValid() || url.isRelative() || url.host().isEmpty()
        || (schema != QStringLiteral("https") && schema != QStringLiteral("http")))
        throw Kern::ArgumentFout(QStringLiteral("adres"),
                                 QStringLiteral("Geen absoluut webadres: ") + adres);
    return m_starter(url);
}

} // namespace Wizard
