// A second process for the work-folder tests. It takes a work folder under the
// root given as its argument ("werkmap ROOT") or only a lock file ("slot PATH"),
// writes the folder's or file's path as one line, and keeps it until a line
// arrives on its standard input (then it releases it and ends with 0) or it is
// killed.

#include "model/Werkmap.h"
#include "platform/SlotBestand.h"

#include <QString>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const std::string soort = argv[1];
    const QString pad = QString::fromLocal8Bit(argv[2]);
    try {
        std::unique_ptr<Kern::Werkmap> map;
        Kern::SlotBestand slot;
        if (soort == "werkmap") {
            map = Kern::Werkmap::Maak(pad);
            std::cout << map->Pad().toStdString() << std::endl;
        } else if (soort == "slot") {
            slot = Kern::SlotBestand::MaakNieuw(pad);
            std::cout << pad.toStdString() << std::endl;
        } else {
            return 2;
        }
        std::string regel;
        std::getline(std::cin, regel);
        return 0;
    } catch (const std::exception& fout) {
        std::cerr << fout.what() << std::endl;
        return 1;
    }
}
