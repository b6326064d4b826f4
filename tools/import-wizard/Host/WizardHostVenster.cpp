#include "Host/WizardHostVenster.h"

#include "Host/IWizardWerk.h"
#include "Host/ProgrammaSessie.h"

#include "basis/Fouten.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QSessionManager>

namespace Wizard {

// The window as its close guard sees it.
class WizardHostVenster::Aansluiting : public BewaaktVenster {
public:
    explicit Aansluiting(QWindow& venster) : m_venster(venster) {}

    void SluitLater() override
    {
        QMetaObject::invokeMethod(&m_venster, [venster = &m_venster] { venster->close(); }, Qt::QueuedConnection);
    }

private:
    QWindow& m_venster;
};

WizardHostVenster::WizardHostVenster(IWizardWerk* werk, const ProgrammaSessie* sessie, QWindow* ouder)
    : QQuickWindow(ouder)
{
    if (sessie == nullptr)
        throw Kern::ArgumentNullFout(QStringLiteral("sessie"));
    if (werk == nullptr)
        throw Kern::ArgumentNullFout(QStringLiteral("werk"));

    const QPointer<IWizardWerk> zwak(werk);
    m_aansluiting = std::make_unique<Aansluiting>(*this);
    m_bewaker = std::make_unique<SluitBewaker>(
        *m_aansluiting, [zwak] { return zwak && zwak->isWerkBezig(); },
        [zwak] {
            if (zwak)
                zwak->AnnuleerWerk();
        },
        [zwak] {
            if (zwak)
                zwak->AnnuleerLichtWerk();
        });

    connect(m_bewaker.get(), &SluitBewaker::WachtOpWerkGewijzigd, werk, &IWizardWerk::setSluitenTegengehouden);
    connect(werk, &IWizardWerk::isWerkBezigChanged, m_bewaker.get(), &SluitBewaker::WerkGewijzigd);
    // The guard subscribed to the closed event first, so it has marked itself
    // closed before the view model goes.
    connect(m_aansluiting.get(), &BewaaktVenster::Gesloten, werk, &IWizardWerk::Dispose);

    // Linux gives a close no reason. The end of the user's session is the
    // shutdown: it closes the window as such, so that even writing is cancelled;
    // whatever still runs when the application quits is cancelled in full.
#ifndef QT_NO_SESSIONMANAGER
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { SluitVoorAfsluiten(); });
#endif
    connect(qGuiApp, &QCoreApplication::aboutToQuit, werk, &IWizardWerk::AnnuleerWerk);
}

WizardHostVenster::~WizardHostVenster() = default;

void WizardHostVenster::SluitVoorAfsluiten()
{
    m_reden = SluitReden::Afsluiten;
    close();
    m_reden = SluitReden::Gewoon;
}

bool WizardHostVenster::event(QEvent* gebeurtenis)
{
    if (gebeurtenis->type() != QEvent::Close)
        return QQuickWindow::event(gebeurtenis);

    // Holding back is the close event ignored, as an `onClosing` handler that
    // clears `close.accepted` would do.
    SluitPoging poging{m_reden, true};
    Q_EMIT m_aansluiting->Sluitend(poging);
    if (!poging.geaccepteerd) {
        gebeurtenis->ignore();
        return true;
    }

    const QPointer<WizardHostVenster> bewaakt(this);
    const bool verwerkt = QQuickWindow::event(gebeurtenis);
    if (bewaakt && gebeurtenis->isAccepted())
        Q_EMIT m_aansluiting->Gesloten();
    return verwerkt;
}

} // namespace Wizard
