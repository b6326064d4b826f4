#pragma once

#include <QObject>

#include <functional>

namespace Wizard {

// Why a window is asked to close. Only the end of the user's session (logout,
// shutdown) is a shutdown; the user closing the window, a close from code or a
// child window closing are ordinary.
enum class SluitReden { Gewoon, Afsluiten };

// One attempt to close a window: the guard clears `geaccepteerd` to hold it back.
struct SluitPoging {
    SluitReden reden = SluitReden::Gewoon;
    bool geaccepteerd = true;
};

// The little a close guard needs of a window: its closing and closed events,
// and a close posted to the event loop.
class BewaaktVenster : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Asks the window to close from the event loop, not from inside the caller.
    virtual void SluitLater() = 0;

Q_SIGNALS:
    void Sluitend(Wizard::SluitPoging& poging);
    void Gesloten();
};

// Holds a window's close back while work runs that must end first, cancels what
// may be dropped, and closes the window itself once the work has ended. Busy
// writing or saving is only cancelled when the session ends.
class SluitBewaker : public QObject {
    Q_OBJECT

public:
    // Subscribes to the window's closing and closed events at once. Either
    // cancel action may be empty.
    SluitBewaker(BewaaktVenster& venster, std::function<bool()> isBezig, std::function<void()> annuleerWerk,
                 std::function<void()> annuleerLichtWerk, QObject* ouder = nullptr);

    // The handler of the window's closing event.
    void OpSluiten(SluitPoging& poging);

    // To be called whenever the busy state may have changed.
    void WerkGewijzigd();

    bool Wacht() const { return m_wacht; }
    bool IsGesloten() const { return m_gesloten; }

Q_SIGNALS:
    // True when a close has just been held back, false when the hold ends.
    void WachtOpWerkGewijzigd(bool wacht);

private:
    BewaaktVenster& m_venster;
    std::function<bool()> m_isBezig;
    std::function<void()> m_annuleerWerk;
    std::function<void()> m_annuleerLichtWerk;
    bool m_wacht = false;
    bool m_gesloten = false;
};

} // namespace Wizard
