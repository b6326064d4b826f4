/*
 * Holds the state behind the PIN window and steers it: an entry arrives in bevestig,
 * VerifieerAsync hands it to Controleer, and VerwerkUitslag turns the outcome into an unlock, an
 * error line or a lock-out. During a check or a lock-out m_invoerIngeschakeld is off, and the
 * window learns of changes through toestandChanged. PeilVergrendeling polls the model's clock to
 * end a lock-out. Closing goes through Sluit, which sets m_sluitenToegestaan before it closes the
 * window, and Gesloten follows once the window is hidden.
 */
#include "Views/PincodeInvoerDialog.h"

#include "ViewModels/HoofdViewModel.h"
#include "ViewModels/Kit/Grens.h"
#include "ViewModels/Kit/ImportTekstenObject.h"
#include "Views/DialoogHulp.h"
#include "Views/OntgrendelDialogen.h"

#include "basis/Klok.h"

#include <QQuickWindow>

#include <algorithm>

namespace Quenvaris::Exchange {

PincodeInvoerDialog::PincodeInvoerDialog(QQmlEngine& engine, HoofdViewModel& model, Kern::BeveiligingsMapRij map,
                                         bool masterBestaat, QObject* ouder)
    : QObject(ouder)
    , m_model(model)
    , m_teksten(model.ExchangeTeksten())
    , m_map(std::move(map))
    , m_masterBestaat(masterBestaat)
{
    Controleer = [this](qint32 mapId, std::optional<QString> pincode) {
        return m_model.ProbeerMapPincodeAsync(mapId, std::move(pincode));
    };
    // The language at opening stays the dialog's.
    m_titel = m_teksten.VensterTitel();
    m_instructie = m_teksten.PincodeInstructie(m_map.Naam);
    m_vergetenTekst = m_teksten.PincodeVergetenLink();
    m_annulerenTekst = m_teksten.Annuleren();
    m_okTekst = m_teksten.Ok();
    m_vergrendelingPeiler.setSingleShot(true);
    connect(&m_vergrendelingPeiler, &QTimer::timeout, this, [this] {
        Wizard::VanuitQml([this] { PeilVergrendeling(); }, [this](const QString& bericht) { ToonFout(bericht); });
    });
    // The lock-out state, like the CONSTANT texts above, is settled before the window is built, so
    // its bindings read the right values the first time.
    m_alVergrendeld = IsAlVergrendeld();
    if (m_alVergrendeld) {
        ToonVergrendeldStatus();
        m_invoerIngeschakeld = false;
        // Comes after the input is switched off: it polls at once, and if the end passed in the
        // meantime it switches the input on again, which the other order would undo.
        // IsAlVergrendeld has already proved that the time is set.
        WachtOpEindeVergrendeling(*m_map.PincodeVergrendeldTot);
    }

    RegistreerOntgrendelDialogen();
    m_venster = DialoogHulp::MaakVenster(
        engine, QUrl(QStringLiteral("qrc:/Quenvaris/Exchange/PincodeInvoerDialog.qml")), this);
    connect(m_venster.get(), &QWindow::visibleChanged, this, [this](bool zichtbaar) {
        if (zichtbaar || m_gesloten)
            return;
        // Set before the signals, so a handler that calls back into the dialog finds it closed,
        // and Gesloten is raised once at most.
        m_gesloten = true;
        // What was typed goes with the dialog.
        Q_EMIT wisInvoer();
        Q_EMIT Gesloten();
    });
}

PincodeInvoerDialog::~PincodeInvoerDialog()
{
    // m_venster is destroyed after this body; without the disconnect, a window that hides as it
    // goes would run the lambda on a half-destroyed dialog.
    if (m_venster)
        m_venster->disconnect(this);
}

QQuickWindow* PincodeInvoerDialog::Venster() const
{
    return m_venster.get();
}

void PincodeInvoerDialog::Toon(QWindow* eigenaar)
{
    DialoogHulp::ToonOver(*m_venster, eigenaar);
}

bool PincodeInvoerDialog::IsAlVergrendeld() const
{
    // The end itself no longer counts as locked, as in PeilVergrendeling: with an end of 12:00:30,
    // a clock at 12:00:30 gives false.
    return m_map.PincodeVergrendeldTot && Kern::KlokNuUtc(m_model.Klok).UtcTijd() < *m_map.PincodeVergrendeldTot;
}

void PincodeInvoerDialog::ToonVergrendeldStatus(std::optional<Kern::DatumTijd> tot)
{
    if (!tot)
        tot = m_map.PincodeVergrendeldTot;
    if (tot)
        m_vergrendeldTekst = m_teksten.PincodeVergrendeldTekst(DialoogHulp::LokaleTijd(*tot));
    Q_EMIT toestandChanged();
}

void PincodeInvoerDialog::bevestig(const QString& pincode)
{
    Wizard::VanuitQml(
        [&] {
            // OK is the default button, so Enter anywhere in the window comes here
            // too: with OK disabled it does nothing.
            if (m_controleLoopt || !m_invoerIngeschakeld || m_gesloten)
                return;
            VerifieerAsync(pincode);
        },
        [this](const QString& bericht) { ToonFout(bericht); });
}

void PincodeInvoerDialog::annuleer()
{
    Wizard::VanuitQml(
        [&] {
            // Kept for VerwerkUitslag, which then closes the dialog whatever the outcome of the
            // running check.
            m_annuleringGevraagd = true;
            // A running check ends first: its outcome may still unlock the folder.
            if (!m_controleLoopt)
                Sluit();
        },
        [this](const QString& bericht) { ToonFout(bericht); });
}

void PincodeInvoerDialog::vergeten()
{
    Wizard::VanuitQml(
        [&] {
            // Does not wait for a running check: once the window is closed, VerwerkUitslag
            // discards the outcome.
            m_vergetenGekozen = true;
            Sluit();
        },
        [this](const QString& bericht) { ToonFout(bericht); });
}

bool PincodeInvoerDialog::magSluiten()
{
    return Wizard::VanuitQml(
        [&] {
            if (m_sluitenToegestaan)
                return true;
            // Without a running check this reaches Sluit, which sets the flag, so the answer is
            // yes in the same call; otherwise the window stays until the check ends.
            annuleer();
            return m_sluitenToegestaan;
        },
        [this](const QString& bericht) { ToonFout(bericht); });
}

void PincodeInvoerDialog::WachtOpEindeVergrendeling(Kern::DatumTijd tot)
{
    m_vergrendeldTot = tot;
    PeilVergrendeling();
}

void PincodeInvoerDialog::PeilVergrendeling()
{
    if (!m_vergrendeldTot || m_gesloten)
        return;
    const auto nu = Kern::KlokNuUtc(m_model.Klok).UtcTijd();
    if (nu < *m_vergrendeldTot) {
        // The model's clock may be another than the timer's: look again at
        // least every second rather than once at the computed end.
        const auto rest = (*m_vergrendeldTot - nu).Ticks() / Kern::Duur::TicksPerMilliseconde;
        // With 30 seconds left, rest is 30000 and the timer runs 1000 ms; with 12 ms left it runs
        // 50, so the last stretch does not poll in a tight loop.
        m_vergrendelingPeiler.start(static_cast<int>(std::clamp<qint64>(rest, 50, 1000)));
        return;
    }
    m_vergrendeldTot.reset();
    m_vergrendeldTekst.clear();
    m_alVergrendeld = false;
    if (!m_controleLoopt)
        m_invoerIngeschakeld = true;
    Q_EMIT toestandChanged();
    // The entry that ran into the lock-out is not tried again.
    Q_EMIT wisInvoer();
    if (m_invoerIngeschakeld)
        Q_EMIT focusInvoer();
}

void PincodeInvoerDialog::ToonFout(const QString& bericht)
{
    m_foutTekst = bericht.isEmpty() ? m_model.teksten()->onverwachteFout() : bericht;
    Q_EMIT toestandChanged();
}

void PincodeInvoerDialog::Sluit()
{
    // Must come before close(), or magSluiten would take the request for a Cancel by the user.
    m_sluitenToegestaan = true;
    if (m_venster && !m_gesloten)
        m_venster->close();
}

void PincodeInvoerDialog::VerifieerAsync(const QString& pincode)
{
    m_controleLoopt = true;
    m_invoerIngeschakeld = false;
    Q_EMIT toestandChanged();
    Wizard::Taak<Kern::PincodeControleResultaat> taak;
    try {
        taak = Controleer(m_map.Id, pincode);
    } catch (...) {
        // A Controleer that throws becomes a failed task, so it too ends in VerwerkUitslag, where
        // m_controleLoopt is cleared.
        taak = Wizard::Taak<Kern::PincodeControleResultaat>::Mislukt(std::current_exception());
    }
    taak.Dan(this, [this](const Wizard::Taak<Kern::PincodeControleResultaat>& klaar) { VerwerkUitslag(klaar); });
}

void PincodeInvoerDialog::VerwerkUitslag(const Wizard::Taak<Kern::PincodeControleResultaat>& klaar)
{
    if (m_gesloten) {
        klaar.GooiWeg();
        return;
    }
    try {
        const auto uitslag = klaar.Neem();
        switch (uitslag.Status) {
        case Kern::PincodeControleStatus::Juist:
            m_ontgrendeld = true;
            break;
        case Kern::PincodeControleStatus::Vergrendeld:
            ToonVergrendeldStatus(uitslag.VergrendeldTot);
            if (uitslag.VergrendeldTot)
                WachtOpEindeVergrendeling(*uitslag.VergrendeldTot);
            break;
        case Kern::PincodeControleStatus::Onjuist:
            if (uitslag.VergrendeldTot) {
                // This wrong entry started a lock-out: the input stays off
                // until it has passed.
                ToonVergrendeldStatus(uitslag.VergrendeldTot);
                WachtOpEindeVergrendeling(*uitslag.VergrendeldTot);
                break;
            }
            // A wrong entry without a lock-out is handled like the remaining statuses: error line,
            // emptied box, input back on.
            [[fallthrough]];
        case Kern::PincodeControleStatus::GeenPincodeIngesteld:
        default:
            m_foutTekst = m_teksten.PincodeVeldFout();
            m_invoerIngeschakeld = true;
            Q_EMIT wisInvoer();
            break;
        }
    } catch (...) {
        // The entry was not judged: it stays, and can be tried again.
        m_foutTekst = DialoogHulp::MislukkingTekst(m_teksten, std::current_exception());
        m_invoerIngeschakeld = true;
    }
    m_controleLoopt = false;
    Q_EMIT toestandChanged();
    if (m_ontgrendeld || m_annuleringGevraagd)
        Sluit();
    else if (m_invoerIngeschakeld)
        Q_EMIT focusInvoer();
}

} // namespace Quenvaris::Exchange
