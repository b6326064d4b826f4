// Fuzz entry point of the Quick*Chart source on a whole file, as the import
// wizard drives it: the recogniser, then the read into a working file under a
// work root of the input's own. The file must give the persons and notices
// that the parser gives over the same bytes in memory (Latin-1, the name and
// place columns decoded again), fail only where that found a line too long or
// no person, and leave nothing behind.

#include "textformats/QuickchartBron.h"
#include "textformats/QuickchartOntleder.h"

#include "RegelBestandHulp.h"

#include <cstdint>

using namespace Kern;
using namespace Kern::Fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte)
{
    if (grootte > 256 * 1024)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(grootte));
    const RegelUitkomst verwacht = OntleedInGeheugen(bytes, false, [](QTextStream& lezer, RegelUitkomst& uit) {
        QuickchartOntleder::Ontleed(
            QuickchartOntleder::RegelsUitStroom(lezer, {}),
            [&](const BronPersoon& persoon) { uit.personen.push_back(persoon); },
            [&](const std::vector<Melding>& meldingen) {
                uit.meldingen.insert(uit.meldingen.end(), meldingen.begin(), meldingen.end());
            });
    });
    const InvoerMap map;
    VergelijkBestand(QuickchartBron(map.WerkRoot()), map, map.Bestand(QStringLiteral("bron.qck"), bytes), verwacht);
    return 0;
}
