// A second process for the running-program guard tests and the executor's
// target tests. "slot SUFFIX" takes the guard as an import would (with the
// test's own suffix on the single-instance name and no main program running)
// and writes its outcome as a number; "hoofdprogramma SUFFIX" holds only the
// main program's single-instance name (with the suffix), as the main program
// does, and writes 1; "naam NAAM" gives this process that name
// in the process list and writes its id; "schrijft PAD" holds the database at
// PAD in a write transaction with a change not yet committed, as another
// program writing to the main program's database, and writes 1. Each way it
// keeps going until a line arrives on its standard input (then it lets go and
// ends with 0) or it is killed.

#include "basis/Sqlite.h"
#include "importing/HoofdprogrammaSlot.h"
#include "testsupport/HoofdprogrammaSlotNamen.h"

#include <QString>

#include <iostream>
#include <optional>
#include <string>

#include <sys/prctl.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const std::string soort = argv[1];
    const std::string waarde = argv[2];
    try {
        std::unique_ptr<Kern::HoofdprogrammaSlot> slot;
        std::unique_ptr<Kern::SqliteVerbinding> verbinding;
        std::optional<Kern::EnkeleInstantieSlot> hoofdprogramma;
        if (soort == "hoofdprogramma") {
            hoofdprogramma = Kern::EnkeleInstantieSlot::Neem(Kern::HoofdprogrammaSlot::SlotNaam() + u'#'
                                                             + QString::fromStdString(waarde));
            if (!hoofdprogramma)
                return 1;
            std::cout << 1 << std::endl;
        } else if (soort == "slot") {
            static Kern::Test::VasteProcessen geenProcessen;
            static Kern::Test::EigenSlotNamen namen(QString::fromStdString(waarde));
            static Kern::IProcesLijst::Vervanging processen(geenProcessen);
            static Kern::IEnkeleInstantieSloten::Vervanging sloten(namen);
            slot = Kern::HoofdprogrammaSlot::Probeer();
            std::cout << static_cast<int>(slot->Uitkomst()) << std::endl;
        } else if (soort == "schrijft") {
            verbinding = std::make_unique<Kern::SqliteVerbinding>(QString::fromLocal8Bit(waarde.c_str()),
                                                                  Kern::SqliteVerbinding::Modus::LezenSchrijven);
            verbinding->VoerUit(QStringLiteral("BEGIN IMMEDIATE; INSERT INTO Mappen (Naam) VALUES ('Vastgehouden');"));
            std::cout << 1 << std::endl;
        } else if (soort == "naam") {
            if (::prctl(PR_SET_NAME, waarde.c_str()) != 0)
                return 1;
            std::cout << ::getpid() << std::endl;
        } else {
            return 2;
        }
        std::string regel;
        std::getline(std::cin, regel);
        if (slot)
            slot->Dispose();
        return 0;
    } catch (const std::exception& fout) {
        std::cerr << fout.what() << std::endl;
        return 1;
    }
}
