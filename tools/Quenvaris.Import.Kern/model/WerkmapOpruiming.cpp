/*
 * Wraps the clean-up at start and the wait at the end, so that an expected failure becomes a trace
 * warning and a plain result instead of stopping the program. Both resolve the root inside their
 * try block, which covers a failure to find the default root as well.
 */
#include "model/WerkmapOpruiming.h"

#include "basis/FoutSoort.h"
#include "basis/Fouten.h"
#include "basis/KorteTypeNaam.h"
#include "basis/Spoor.h"
#include "model/QuenvarisDoel.h"
#include "model/SorteerMap.h"
#include "model/Werkmap.h"

namespace Kern {

int WerkmapOpruiming::RuimOpBijStart(const std::optional<QString>& root)
{
    try {
        const QString werkRoot = root.value_or(QuenvarisDoel::WerkMap());
        // Comes first, so when it throws the work folders are not cleared either and the result is
        // 0.
        SorteerMap::RuimOp(werkRoot);
        return Werkmap::RuimOp(werkRoot);
    } catch (const std::exception& fout) {
        // The program starts all the same; what is left now goes at a later start.
        Spoor::Waarschuwing(QStringLiteral("[Werkmap] Opruimen bij het opstarten mislukte (") + KorteTypeNaam(fout)
                            + QStringLiteral(")."));
        return 0;
    }
}

bool WerkmapOpruiming::WachtOpOpruimenBijEinde(const std::optional<QString>& root,
                                               std::optional<std::chrono::milliseconds> limiet)
{
    try {
        const QString werkRoot = root.value_or(QuenvarisDoel::WerkMap());
        // A limit of zero still checks once: true when no folder is registered under the root,
        // otherwise false without waiting.
        const bool opgeruimd = Werkmap::WachtOpOpruimen(werkRoot, limiet.value_or(std::chrono::seconds(5)));
        if (!opgeruimd)
            Spoor::Waarschuwing(QStringLiteral("[Werkmap] Een werkmap was bij het einde van het proces nog niet "
                                               "opgeruimd; de volgende start doet dat."));
        return opgeruimd;
    } catch (const Fout& fout) {
        // Narrower than at the start: other kinds of Fout go on to the caller.
        if (!IsEenVan<InOutFout, ToegangGeweigerdFout, ArgumentFout, NietOndersteundFout>(fout))
            throw;
        Spoor::Waarschuwing(QStringLiteral("[Werkmap] Wachten op het opruimen aan het einde mislukte (")
                            + KorteTypeNaam(fout) + QStringLiteral(")."));
        return false;
    }
}

} // namespace Kern
