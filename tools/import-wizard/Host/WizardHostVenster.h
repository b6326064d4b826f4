#pragma once

#include "Host/SluitBewaker.h"

#include <QQuickWindow>

#include <memory>

namespace Wizard {

class IWizardWerk;
class ProgrammaSessie;

// The base of the program's windows: it wires a window to its view model
// through a close guard, so closing while work runs neither tears the working
// files away from a background task nor leaves the user without feedback. Once
// the window has closed, the view model is disposed.
class WizardHostVenster : public QQuickWindow {
    Q_OBJECT

public:
    // `werk` must outlive the window or be deleted as a QObject (the window
    // only holds it weakly). `sessie` proves the window is made inside the
    // start routine. Derived windows build their content after this.
    WizardHostVenster(IWizardWerk* werk, const ProgrammaSessie* sessie, QWindow* ouder = nullptr);
    ~WizardHostVenster() override;

    SluitBewaker& Bewaker() { return *m_bewaker; }

    // Closes the window because the user's session ends (logout or shutdown):
    // work still running is then cancelled in full, writing included.
    void SluitVoorAfsluiten();

protected:
    bool event(QEvent* gebeurtenis) override;

private:
    class Aansluiting;

    std::unique_ptr<Aansluiting> m_aansluiting;
    std::unique_ptr<SluitBewaker> m_bewaker;
    SluitReden m_reden = SluitReden::Gewoon;
};

} // namespace Wizard
