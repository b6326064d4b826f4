#pragma once

#include "Host/ProgrammaStart.h"

#include <memory>

namespace Wizard {
class ProgrammaSessie;
}

namespace Quenvaris::Exchange {

class HoofdViewModel;
class HoofdVenster;

// The executable's application: a GUI application in the Fusion style with
// Qt's own messages of Warning and above in the trace, then the main view
// model and, over it, the main window. Owns both; the window goes first.
class App final : public Wizard::IToepassingBouwer {
public:
    explicit App(const Wizard::ProgrammaSessie& sessie);
    ~App() override;

    // None when an application object already exists (the tests' own).
    std::unique_ptr<QCoreApplication> MaakToepassing(int& argc, char** argv) override;
    // Only under a GUI application: the view model first, so the export
    // database has been read before the window exists.
    void MaakVensters() override;

    HoofdViewModel* Model() const { return m_model.get(); }
    HoofdVenster* Venster() const { return m_venster.get(); }

    // What the start routine is given.
    static Wizard::BouwerFabriek Fabriek();

private:
    const Wizard::ProgrammaSessie& m_sessie;
    std::unique_ptr<HoofdViewModel> m_model;
    std::unique_ptr<HoofdVenster> m_venster;
};

// Lets Qt's own messages of Warning and above through to the trace and drops
// their debug and info lines; the program's own trace lines pass unchanged.
void LeidQtBerichtenNaarSpoor();

// The whole of the program: the start routine with the application's builder,
// the default work root and wait; gives the process's exit code.
int StartProgramma(int& argc, char** argv);

} // namespace Quenvaris::Exchange
