#pragma once

#include "Views/BestandsDialogen.h"
#include "Views/LaatsteMappen.h"
#include "Views/OntgrendelDialogen.h"

#include "ViewModels/HoofdViewModel.h"

#include "Host/WizardHostVenster.h"
#include "ViewModels/Kit/Taak.h"

#include <QDateTime>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include <functional>
#include <memory>
#include <optional>

namespace Kern {
class IExportFormaat;
} // namespace Kern

namespace Wizard {
class ProgrammaSessie;
class WizardViewModel;
} // namespace Wizard

namespace Quenvaris::Exchange {


// The program's one top-level window. It shows the main view over the view
// model and does what needs the window itself: the file choosers of every
// wizard, the export from the save dialog to the report, the unlock dialogs of
// a protected folder and the time-zone notice once the window is shown.
class HoofdVenster final : public Wizard::WizardHostVenster {
    Q_OBJECT
    // The export's save dialog is open: the export waits for the user, not
    // for the writer.
    Q_PROPERTY(bool kiestExportBestand READ kiestExportBestand NOTIFY kiestExportBestandChanged)

public:
    HoofdVenster(HoofdViewModel* model, const Wizard::ProgrammaSessie* sessie, QWindow* ouder = nullptr);
    ~HoofdVenster() override;

    HoofdViewModel& Model() const { return *m_model; }
    QQmlEngine& Engine() { return m_engine; }
    // The root item of the main view; none when it did not load.
    QQuickItem* Weergave() const { return m_weergave; }

    // The dialogs the window shows; tests put scripts in their place.
    void ZetBestandsDialogen(std::unique_ptr<IBestandsDialogen> dialogen) { m_bestandsDialogen = std::move(dialogen); }
    void ZetOntgrendelDialogen(std::unique_ptr<IOntgrendelDialogen> dialogen)
    {
        m_ontgrendelDialogen = std::move(dialogen);
    }
    // The clock of the suggested export names; tests fix it.
    std::function<QDateTime()> Nu = [] { return QDateTime::currentDateTime(); };
    // Builds the writer of the chosen format (the view model's by default);
    // tests make it fail as a broken settings store would.
    std::function<std::unique_ptr<Kern::IExportFormaat>()> BouwFormaat;
    // Shows the time-zone notice over the window; tests count the calls.
    std::function<void(QWindow*)> ToonTzdbMelding;
    // Where each file chooser opens; tests keep it in a file of their own.
    LaatsteMappen Mappen;

    bool kiestExportBestand() const { return m_kiestExportBestand; }

    // The unlock button of a folder row.
    Q_INVOKABLE void ontgrendelMap(QObject* rij);

    // The export from the save dialog to the report: true when the report is to
    // be shown, false when the save dialog was cancelled.
    Wizard::Taak<bool> UitvoerExport();
    // The PIN dialog, and the master-password dialog when the user forgot the
    // PIN, until the folder is unlocked or the user gives up.
    Wizard::Taak<Wizard::Niets> ToonOntgrendelDialoog(qint32 mapId, const QString& mapNaam);

    // The wizard's three choosers; each gives a local path or none.
    Wizard::Taak<std::optional<QString>> KiesWizardBronBestand(Wizard::WizardViewModel& wizard);
    Wizard::Taak<std::optional<QString>> KiesWizardDoelDatabase(Wizard::WizardViewModel& wizard);
    Wizard::Taak<std::optional<QString>> KiesWizardRapportBestand(Wizard::WizardViewModel& wizard,
                                                                  const QString& voorgesteldeNaam);

Q_SIGNALS:
    void kiestExportBestandChanged();

protected:
    void showEvent(QShowEvent* gebeurtenis) override;

private:
    void LaadWeergave();
    void KoppelWizardBestandskiezers(Wizard::WizardViewModel* wizard);
    void ZetTitel();
    Wizard::Taak<std::optional<QString>> Kies(BestandsDialoogOpties opties, const QString& kiezer);
    // Shows a file dialog in the window's language that opens in the folder
    // the chooser `kiezer` used last, and keeps the folder of a local choice.
    Wizard::Taak<std::optional<QUrl>> ToonDialoog(BestandsDialoogOpties opties, const QString& kiezer);
    void ZetKiestExportBestand(bool kiest);

    QPointer<HoofdViewModel> m_model;
    QQmlEngine m_engine;
    QPointer<QQuickItem> m_weergave;
    std::unique_ptr<IBestandsDialogen> m_bestandsDialogen;
    std::unique_ptr<IOntgrendelDialogen> m_ontgrendelDialogen;
    bool m_getoond = false;
    bool m_kiestExportBestand = false;
};

} // namespace Quenvaris::Exchange
