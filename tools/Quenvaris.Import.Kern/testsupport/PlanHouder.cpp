// A second process for the plan file tests. It makes a plan file under the work
// root given as its argument, stores a little in it, writes the plan file's
// folder as one line, and keeps the file open until a line arrives on its
// standard input (then it disposes it and ends with 0) or it is killed.

#include "planning/SqlitePlanOpslag.h"

#include <QString>

#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    try {
        auto opslag = Kern::SqlitePlanOpslag::Maak(QString::fromLocal8Bit(argv[1]));
        const std::vector<qint32> nummers{0, 1};
        opslag->VoegGeplandePersoonToe(1, QStringLiteral("Houder"), nummers, 1, {});
        opslag->VoegMelding(Kern::PlanStroom::Persoon, Kern::Melding{Kern::MeldingSoort::TijdOnbekend, {}, {}, 1, {}},
                            -1);
        std::cout << opslag->MapPad().toStdString() << std::endl;
        std::string regel;
        std::getline(std::cin, regel);
        opslag->Dispose();
        return 0;
    } catch (const std::exception& fout) {
        std::cerr << fout.what() << std::endl;
        return 1;
    }
}
