#include "Host/ProgrammaStart.h"

#include "Host/ProgrammaSessie.h"

#include "basis/Fouten.h"
#include "model/SorteerMap.h"
#include "model/TzdbControle.h"
#include "model/WerkmapOpruiming.h"

#include <QCoreApplication>

namespace Wizard {

StartUitkomst ProgrammaStart::Draai(const BouwerFabriek& bouwer, int& argc, char** argv, StartOpties opties)
{
    if (!bouwer)
        throw Kern::ArgumentNullFout(QStringLiteral("bouwer"));

    Kern::WerkmapOpruiming::RuimOpBijStart(opties.werkRoot);
    // Before any connection exists: SQLite reads its temporary folder when a
    // connection first needs one, and the free-space check and the full-disk
    // message must speak of the drive where those files really go.
    Kern::SorteerMap::ZetVoorDitProces(opties.werkRoot);

    const ProgrammaSessie sessie;
    // The application object lives through the final wait, because its
    // destruction waits without limit for the thread pool, where the work
    // folders are being removed; and it outlives the builder, which may own
    // the windows.
    std::unique_ptr<QCoreApplication> toepassing;
    const std::unique_ptr<IToepassingBouwer> bouwerVanHost = bouwer(sessie);
    if (!bouwerVanHost)
        throw Kern::ArgumentNullFout(QStringLiteral("bouwer"));
    toepassing = bouwerVanHost->MaakToepassing(argc, argv);
    if (QCoreApplication::instance() == nullptr)
        throw Kern::OngeldigeBewerkingFout(QStringLiteral("De bouwer heeft geen applicatie gemaakt."));

    // The zone data is loaded once, here: after the application object, whose
    // folder the search for a newer zone file starts from, and before any
    // window computes a time.
    if (opties.tzdbStatus)
        opties.tzdbStatus();
    else
        Kern::TzdbControle::Status();

    bouwerVanHost->MaakVensters();
    StartUitkomst uitkomst;
    uitkomst.afsluitCode = opties.lus ? opties.lus() : QCoreApplication::exec();
    uitkomst.opgeruimd = Kern::WerkmapOpruiming::WachtOpOpruimenBijEinde(opties.werkRoot, opties.wachtTijd);
    return uitkomst;
}

} // namespace Wizard
