/*
 * Runs the master password dialog between its QML window and the model's check. The window calls
 * bevestig or annuleer; bevestig starts one check at a time through Controleer, and VerwerkUitslag
 * turns the outcome into state, which the window reads again on toestandChanged. Closing ends in
 * the visibleChanged handler, which sets m_gesloten, and from then on a late outcome is dropped.
 */
#include "Views/MasterWachtwoordDialog.h"

#include "ViewModels/HoofdViewModel.h"
#include "ViewModels/Kit/Grens.h"
#include "ViewModels/Kit/ImportTekstenObject.h"
#include "Views/DialoogHulp.h"
#include "Views/OntgrendelDialogen.h"

#include <QQuickWindow>

namespace Quenvaris::Exchange {

MasterWachtwoordDialog::MasterWachtwoordDialog(QQmlEngine& engine, HoofdViewModel& model, qint32 mapId,
                                               const QString& mapNaam, QObject* ouder)
    : QObject(ouder)
    , m_model(model)
    , m_teksten(model.ExchangeTeksten())
    , m_mapId(mapId)
{
    Controleer = [this](qint32 id, std::optional<QString> wachtwoord) {
        return m_model.ProbeerMasterwachtwoordAsync(id, std::move(wachtwoord));
    };
    // The language at opening stays the dialog's.
    m_titel = m_teksten.VensterTitel();
    m_instructie = m_teksten.MasterInstructie(mapNaam);
    m_annulerenTekst = m_teksten.Annuleren();
    m_okTekst = m_teksten.Ok();

    RegistreerOntgrendelDialogen();
    m_venster = DialoogHulp::MaakVenster(
        engine, QUrl(QStringLiteral("qrc:/Quenvaris/Exchange/MasterWachtwoordDialog.qml")), this);
    // Sluit and a close by the window itself both end up here, so m_gesloten is set in this one
    // place, and it keeps Gesloten from being emitted twice.
    connect(m_venster.get(), &QWindow::visibleChanged, this, [this](bool zichtbaar) {
        if (zichtbaar || m_gesloten)
            return;
        m_gesloten = true;
        // What was typed goes with the dialog.
        Q_EMIT wisInvoer();
        Q_EMIT Gesloten();
    });
}

MasterWachtwoordDialog::~MasterWachtwoordDialog()
{
    // Destroying a window that is still visible can hide it and raise visibleChanged; the handler
    // would then emit signals from an object already being destroyed.
    if (m_venster)
        m_venster->disconnect(this);
}

QQuickWindow* MasterWachtwoordDialog::Venster() const
{
    return m_venster.get();
}

void MasterWachtwoordDialog::Toon(QWindow* eigenaar)
{
    DialoogHulp::ToonOver(*m_venster, eigenaar);
}

void MasterWachtwoordDialog::bevestig(const QString& wachtwoord)
{
    Wizard::VanuitQml(
        [&] {
            // A disabled OK button does not stop Enter in the box, so a second request is refused
            // here too.
            if (m_controleLoopt || m_gesloten)
                return;
            VerifieerAsync(wachtwoord);
        },
        [this](const QString& bericht) { ToonFout(bericht); });
}

void MasterWachtwoordDialog::annuleer()
{
    Wizard::VanuitQml(
        [&] {
            // Also while a check runs: the model still applies its outcome.
            Sluit();
        },
        [this](const QString& bericht) { ToonFout(bericht); });
}

void MasterWachtwoordDialog::ToonFout(const QString& bericht)
{
    // foutZichtbaar follows from the text not being empty, so an empty message needs a general
    // text to be seen at all.
    m_foutTekst = bericht.isEmpty() ? m_model.teksten()->onverwachteFout() : bericht;
    Q_EMIT toestandChanged();
}

void MasterWachtwoordDialog::Sluit()
{
    if (m_venster && !m_gesloten)
        m_venster->close();
}

void MasterWachtwoordDialog::VerifieerAsync(const QString& wachtwoord)
{
    m_controleLoopt = true;
    Q_EMIT toestandChanged();
    Wizard::Taak<Kern::MasterControleResultaat> taak;
    try {
        taak = Controleer(m_mapId, wachtwoord);
    } catch (...) {
        // A check that throws before it returns a task becomes a failed task. Both kinds of
        // failure then reach VerwerkUitslag, which resets m_controleLoopt; without that OK would
        // stay disabled.
        taak = Wizard::Taak<Kern::MasterControleResultaat>::Mislukt(std::current_exception());
    }
    taak.Dan(this, [this](const Wizard::Taak<Kern::MasterControleResultaat>& klaar) { VerwerkUitslag(klaar); });
}

void MasterWachtwoordDialog::VerwerkUitslag(const Wizard::Taak<Kern::MasterControleResultaat>& klaar)
{
    // A closed dialog reports no unlock, whatever the check found.
    if (m_gesloten) {
        klaar.GooiWeg();
        return;
    }
    bool wissen = false;
    try {
        const auto uitslag = klaar.Neem();
        // Onjuist with a time is the wrong try that started a lock, so it counts as locked and the
        // box keeps its text; Onjuist without a time empties it.
        const bool vergrendeld = uitslag.Status == Kern::MasterControleStatus::Vergrendeld
                                 || (uitslag.Status == Kern::MasterControleStatus::Onjuist && uitslag.VergrendeldTot);
        if (uitslag.Status == Kern::MasterControleStatus::Juist) {
            m_ontgrendeld = true;
        } else if (vergrendeld) {
            // The box keeps what was typed: it may be tried again once the time has passed.
            // Without a time there is nothing to say, but an earlier text no longer holds.
            if (uitslag.VergrendeldTot)
                m_foutTekst = m_teksten.MasterVergrendeldTekst(DialoogHulp::LokaleTijd(*uitslag.VergrendeldTot));
            else
                m_foutTekst.clear();
        } else {
            m_foutTekst = m_teksten.MasterVeldFout();
            wissen = true;
        }
    } catch (...) {
        // The entry was not judged: it stays, and can be tried again.
        m_foutTekst = DialoogHulp::MislukkingTekst(m_teksten, std::current_exception());
    }
    m_controleLoopt = false;
    Q_EMIT toestandChanged();
    // m_ontgrendeld is set before closing, so a receiver of Gesloten can already read it. The
    // close handler empties the box itself.
    if (m_ontgrendeld) {
        Sluit();
        return;
    }
    if (wissen)
        Q_EMIT wisInvoer();
    Q_EMIT focusInvoer();
}

} // namespace Quenvaris::Exchange
