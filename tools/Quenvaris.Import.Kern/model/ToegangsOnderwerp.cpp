/*
 * Composes the subject by finding the owner's place in the index and reading one person there.
 */
#include "model/ToegangsOnderwerp.h"

#include "model/IBronInhoud.h"
#include "model/SelectieIndex.h"

namespace Kern {

QString ToegangsOnderwerp::VanKaart(IBronInhoud& inhoud, SelectieIndex& index, qint32 eigenaarId, qint32 volgnummer)
{
    QString naam = QStringLiteral("?");
    if (const std::optional<qint32> plaats = index.ProbeerPlaats(eigenaarId)) {
        const auto personen = inhoud.Personen(*plaats, 1);
        // The name also stays "?" when the index has a place but no person comes back.
        if (!personen.empty())
            naam = personen.front().VolledigeNaam();
    }
    return naam + QStringLiteral(" #") + QString::number(volgnummer);
}

} // namespace Kern
