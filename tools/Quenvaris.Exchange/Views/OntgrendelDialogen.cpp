/*
 * Opens the PIN dialog and the master password dialog over an owner window and turns the closing
 * of each into the end of a task. A show method makes the dialog on the heap, connects to its
 * Gesloten signal, shows it and returns the task without waiting. The slot later puts the user's
 * answer in the task and leaves the dialog to the event loop for deletion. An exception on the way
 * comes back as a failed task, so callers meet it in one place. The factory registers the dialogs'
 * types with QML before it gives out the object.
 */
#include "Views/OntgrendelDialogen.h"

#include "Views/MasterWachtwoordDialog.h"
#include "Views/PincodeInvoerDialog.h"
#include "ViewModels/WizardViewModel.h"
#include "Views/WizardWeergave.h"

#include "basis/Fouten.h"

#include <QPointer>
#include <QQmlEngine>
#include <QWindow>

namespace Quenvaris::Exchange {

namespace {

// Each dialog lives from its opening until it has closed; its task ends then,
// with what the user did, and the dialog goes once the event loop has it again.
class QmlDialogen final : public IOntgrendelDialogen {
public:
    QmlDialogen(QQmlEngine& engine, QWindow& eigenaar)
        : m_engine(&engine)
        , m_eigenaar(&eigenaar)
    {
    }

    Wizard::Taak<PincodeDialoogUitslag> ToonPincodeDialoog(HoofdViewModel& model, const Kern::BeveiligingsMapRij& map,
                                                          bool masterBestaat) override
    {
        using Uitslag = Wizard::Taak<PincodeDialoogUitslag>;
        try {
            Uitslag taak;
            // Must come before m_engine is dereferenced; its exception ends in the catch below and
            // so in the task.
            VereisEngine();
            auto* dialoog = new PincodeInvoerDialog(*m_engine, model, map, masterBestaat);
            // Connected before Toon, so no closing can be missed. The slot's copy of the task
            // shares its state with the one returned. It runs inside the dialog's own signal,
            // hence deleteLater and not delete.
            QObject::connect(dialoog, &PincodeInvoerDialog::Gesloten, dialoog, [dialoog, taak] {
                taak.Zet({dialoog->Ontgrendeld(), dialoog->VergetenGekozen()});
                dialoog->deleteLater();
            });
            dialoog->Toon(m_eigenaar);
            return taak;
        } catch (...) {
            return Uitslag::Mislukt(std::current_exception());
        }
    }

    Wizard::Taak<bool> ToonMasterDialoog(HoofdViewModel& model, qint32 mapId, const QString& mapNaam) override
    {
        try {
            Wizard::Taak<bool> taak;
            VereisEngine();
            auto* dialoog = new MasterWachtwoordDialog(*m_engine, model, mapId, mapNaam);
            QObject::connect(dialoog, &MasterWachtwoordDialog::Gesloten, dialoog, [dialoog, taak] {
                taak.Zet(dialoog->Ontgrendeld());
                dialoog->deleteLater();
            });
            dialoog->Toon(m_eigenaar);
            return taak;
        } catch (...) {
            return Wizard::Taak<bool>::Mislukt(std::current_exception());
        }
    }

private:
    void VereisEngine() const
    {
        if (!m_engine)
            throw Kern::OngeldigeBewerkingFout(QStringLiteral("The main window's QML engine is gone."));
    }

    // Both turn null when Qt destroys the object, which is how VereisEngine can tell that the
    // engine is gone.
    QPointer<QQmlEngine> m_engine;
    QPointer<QWindow> m_eigenaar;
};

} // namespace

std::unique_ptr<IOntgrendelDialogen> MaakOntgrendelDialogen(QQmlEngine& engine, QWindow& eigenaar)
{
    RegistreerOntgrendelDialogen();
    return std::make_unique<QmlDialogen>(engine, eigenaar);
}

void RegistreerOntgrendelDialogen()
{
    // The initialiser of a local static runs once, so later calls register nothing again.
    static const bool geregistreerd = [] {
        // The dialogs take the theme's colours, which the wizard's types give.
        Wizard::RegistreerWizardWeergave();
        const char* uri = "Quenvaris.Exchange.Dialogen";
        const QString reden = QStringLiteral("Made by the program, not by QML.");
        qmlRegisterUncreatableType<PincodeInvoerDialog>(uri, 1, 0, "PincodeInvoer", reden);
        qmlRegisterUncreatableType<MasterWachtwoordDialog>(uri, 1, 0, "MasterWachtwoordInvoer", reden);
        return true;
    }();
    Q_UNUSED(geregistreerd);
}

} // namespace Quenvaris::Exchange
