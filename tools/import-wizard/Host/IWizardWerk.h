#pragma once

#include <QObject>

namespace Wizard {

// What a window's view model tells its close guard: whether work runs that must
// end before the window may close, and how to cancel it. The wizard's view model
// and the main view model implement it.
class IWizardWerk : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isWerkBezig READ isWerkBezig NOTIFY isWerkBezigChanged)

public:
    using QObject::QObject;

    // True while work runs that must end before the window may close. The
    // change signal is raised on the UI thread whenever the value may have
    // changed.
    virtual bool isWerkBezig() const = 0;

    // Set by the window: true while a close is held back (the view model then
    // shows its wait text), false when the hold ends. Write-only.
    virtual void setSluitenTegengehouden(bool tegengehouden) = 0;

    // Cancels only work that may be dropped without harm: reading, exploring,
    // previewing, planning.
    virtual void AnnuleerLichtWerk() = 0;

    // Cancels whatever runs, writing and saving included.
    virtual void AnnuleerWerk() = 0;

    // Releases what the view model holds. The window calls it once it has
    // closed; calling it again does nothing.
    virtual void Dispose() = 0;

Q_SIGNALS:
    void isWerkBezigChanged();
};

} // namespace Wizard
