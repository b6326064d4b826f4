/*
 * Runs a button's action behind a condition and a busy flag, and ends its failures at the command.
 * Both voerUit methods ask Mag afresh instead of reading m_kanUitvoeren, which changes only in
 * WerkKanUitvoerenBij. An asynchronous run sets busy, starts its task and clears busy in
 * Beeindigd.
 */
#include "ViewModels/Kit/Opdracht.h"

namespace Wizard {

Opdracht::Opdracht(Voorwaarde kan, FoutWeergave toon, QObject* ouder)
    : QObject(ouder)
    , m_kan(std::move(kan))
    , m_toon(std::move(toon))
{
}

bool Opdracht::Mag() const
{
    if (m_bezig)
        return false;
    if (!m_kan)
        return true;
    // A condition is read from the view model's state; should it fail, the
    // button is simply off.
    try {
        return m_kan();
    } catch (...) {
        VangAf(std::current_exception(), {});
        return false;
    }
}

void Opdracht::WerkKanUitvoerenBij()
{
    const bool kan = Mag();
    if (kan == m_kanUitvoeren)
        return;
    m_kanUitvoeren = kan;
    Q_EMIT kanUitvoerenChanged();
}

void Opdracht::ZetBezig(bool bezig)
{
    if (bezig == m_bezig)
        return;
    m_bezig = bezig;
    Q_EMIT bezigChanged();
    WerkKanUitvoerenBij();
}

SyncOpdracht::SyncOpdracht(std::function<void()> actie, Voorwaarde kan, FoutWeergave toon, QObject* ouder)
    : Opdracht(std::move(kan), std::move(toon), ouder)
    , m_actie(std::move(actie))
{
    // The stored answer starts as false, so without this call a new command would stay disabled.
    WerkKanUitvoerenBij();
}

void SyncOpdracht::voerUit()
{
    if (!Mag())
        return;
    Bewaakt([this] { m_actie(); }, m_toon);
}

AsyncOpdracht::AsyncOpdracht(std::function<Taak<Niets>()> actie, Voorwaarde kan, FoutWeergave toon, QObject* ouder)
    : Opdracht(std::move(kan), std::move(toon), ouder)
    , m_actie(std::move(actie))
{
    WerkKanUitvoerenBij();
}

void AsyncOpdracht::voerUit()
{
    if (!Mag())
        return;
    ZetBezig(true);
    Taak<Niets> taak;
    try {
        taak = m_actie();
    } catch (...) {
        // An action that throws before giving a task still ends through Beeindigd, which clears
        // busy.
        taak = Taak<Niets>::Mislukt(std::current_exception());
    }
    // Dan queues its continuation, so even an already ended task leaves the command busy until the
    // event loop turns.
    taak.Dan(this, [this](const Taak<Niets>& klaar) { Beeindigd(klaar); });
}

void AsyncOpdracht::Beeindigd(const Taak<Niets>& taak)
{
    ZetBezig(false);
    VangAf(taak.Fout(), m_toon);
}

} // namespace Wizard
