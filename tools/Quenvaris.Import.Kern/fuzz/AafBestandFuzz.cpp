// Fuzz entry point of the AAF source on a whole file, as the import wizard
// drives it: the recogniser, then the read into a working file under a work
// root of the input's own. The file must give the persons and notices that
// the parser gives over the same bytes in memory (Latin-1 unless a byte-order
// mark names a Unicode encoding), fail only where that found a line too long
// or no person, and leave nothing behind.

#include "model/RegelBronLezer.h"
#include "textformats/AafBron.h"
#include "textformats/AafOntleder.h"

#include "RegelBestandHulp.h"

#include <cstdint>

using namespace Kern;
using namespace Kern::Fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte)
{
    if (grootte > 256 * 1024)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(grootte));
    const RegelUitkomst verwacht = OntleedInGeheugen(bytes, true, [](QTextStream& lezer, RegelUitkomst& uit) {
        AafOntleder::Ontleed(
            RegelBronLezer::Regels(lezer, {}, AafBron::GrootsteRegel),
            [&](const BronPersoon& persoon) { uit.personen.push_back(persoon); },
            [&](const std::vector<Melding>& meldingen) {
                uit.meldingen.insert(uit.meldingen.end(), meldingen.begin(), meldingen.end());
            });
    });
    const InvoerMap map;
    VergelijkBestand(AafBron(map.WerkRoot()), map, map.Bestand(QStringLiteral("bron.aaf"), bytes), verwacht);
    return 0;
}
