#pragma once

#include "ViewModels/Kit/Taak.h"
#include "ViewModels/Stappen/StapToestand.h"

#include <QString>

#include <functional>
#include <optional>

namespace Wizard {

class ProgrammaKeuze;
class RijenModel;

// The state of the program step: which program the data comes from.
class ProgrammaStap final : public StapToestand {
    Q_OBJECT
    Q_MOC_INCLUDE("ViewModels/Kit/RijenModel.h")
    Q_PROPERTY(Wizard::RijenModel* programmas READ programmas CONSTANT)
    // The chosen program's key; empty when none is chosen.
    Q_PROPERTY(QString gekozenProgramma READ gekozenProgramma WRITE setGekozenProgramma NOTIFY
                   gekozenProgrammaChanged)

public:
    explicit ProgrammaStap(WizardViewModel& wizard);

    // The key of the chosen program; forward is possible once there is one.
    // Set it through ZetGekozenProgramma, which tells the pages.
    std::optional<QString> GekozenProgramma;

    // Fills the program list, keeping the chosen program.
    std::function<void()> VulProgrammas = [] {};
    // Looks for the chosen program's file in its usual place (after forward).
    std::function<Taak<Niets>()> ProbeerAutomatischTeVindenAsync = [] { return Taak<Niets>::Klaar({}); };
    // Opens the exchange format's information page.
    std::function<Taak<Niets>()> OpenZodxInformatieAsync = [] { return Taak<Niets>::Klaar({}); };
    // Raises the step's texts that follow the language.
    std::function<void()> TekstenGewijzigd = [] {};

    // Chooses the program with that key, or none; a key that is not listed chooses none.
    void ZetGekozenProgramma(const std::optional<QString>& sleutel);
    // The listed choice of the chosen program, or null.
    ProgrammaKeuze* GekozenKeuze() const;

    RijenModel* programmas() const { return m_programmas; }
    QString gekozenProgramma() const { return GekozenProgramma.value_or(QString()); }
    void setGekozenProgramma(const QString& sleutel);

Q_SIGNALS:
    void gekozenProgrammaChanged();

private:
    void Vul();

    RijenModel* m_programmas;
};

} // namespace Wizard
