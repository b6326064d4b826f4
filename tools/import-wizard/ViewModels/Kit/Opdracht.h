#pragma once

#include "ViewModels/Kit/Grens.h"
#include "ViewModels/Kit/Taak.h"

#include <QObject>

#include <functional>

namespace Wizard {

// A command for a button: whether it may run now, whether a run of it is still
// in progress, and the run itself. Made once and kept for the view model's life.
class Opdracht : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool kanUitvoeren READ kanUitvoeren NOTIFY kanUitvoerenChanged)
    Q_PROPERTY(bool bezig READ bezig NOTIFY bezigChanged)

public:
    using Voorwaarde = std::function<bool()>;

    bool kanUitvoeren() const { return m_kanUitvoeren; }
    bool bezig() const { return m_bezig; }

    Q_INVOKABLE virtual void voerUit() = 0;

    // Asks the condition again; raises the change when the answer differs.
    void WerkKanUitvoerenBij();

Q_SIGNALS:
    void kanUitvoerenChanged();
    void bezigChanged();

protected:
    Opdracht(Voorwaarde kan, FoutWeergave toon, QObject* ouder);

    bool Mag() const;
    void ZetBezig(bool bezig);

    Voorwaarde m_kan;
    FoutWeergave m_toon;

private:
    bool m_kanUitvoeren = false;
    bool m_bezig = false;
};

// A command that runs to its end on the UI thread.
class SyncOpdracht final : public Opdracht {
    Q_OBJECT

public:
    // No condition: it may always run.
    SyncOpdracht(std::function<void()> actie, Voorwaarde kan, FoutWeergave toon, QObject* ouder);

    void voerUit() override;

private:
    std::function<void()> m_actie;
};

// A command whose run ends later. It is disabled until the run has ended, so
// it never runs twice at once.
class AsyncOpdracht final : public Opdracht {
    Q_OBJECT

public:
    AsyncOpdracht(std::function<Taak<Niets>()> actie, Voorwaarde kan, FoutWeergave toon, QObject* ouder);

    void voerUit() override;

private:
    void Beeindigd(const Taak<Niets>& taak);

    std::function<Taak<Niets>()> m_actie;
};

} // namespace Wizard
