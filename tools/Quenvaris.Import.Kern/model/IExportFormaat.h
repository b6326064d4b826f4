#pragma once

#include "basis/Annulering.h"
#include "basis/Fouten.h"
#include "texts/Melding.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace Kern {

class IBronInhoud;
class Stroom;

// Takes a writer's notices one at a time, in the order they arise.
using MeldingOntvanger = std::function<void(Melding)>;

// A receiver that appends every notice to `lijst`, which must outlive it.
inline MeldingOntvanger VerzamelIn(std::vector<Melding>& lijst)
{
    return [&lijst](Melding melding) { lijst.push_back(std::move(melding)); };
}

// An export format. Writers receive their input only as a content, so that
// selection, access filtering and name replacement never reach them.
class IExportFormaat {
public:
    virtual ~IExportFormaat() = default;

    // The display name, shown in the save dialog.
    virtual QString Naam() const = 0;
    // The file extension without the dot.
    virtual QString Extensie() const = 0;
    // Writes inhoud to doel and hands back the format's notices. A missing inhoud
    // or doel raises ArgumentNullFout naming "inhoud" or "doel".
    virtual std::vector<Melding> Schrijf(IBronInhoud* inhoud, Stroom* doel, const AnnuleringsToken& token) = 0;

    // Writes as Schrijf, but hands each notice to `ontvanger` as it arises
    // instead of gathering them: a writer whose notices grow with the persons
    // overrides it and holds none of them, so an export of millions keeps its
    // memory flat. Any other format hands on Schrijf's notices at its end. A
    // missing inhoud, doel or ontvanger raises ArgumentNullFout naming it,
    // before anything is written.
    virtual void SchrijfNaarOntvanger(IBronInhoud* inhoud, Stroom* doel, const MeldingOntvanger& ontvanger,
                                      const AnnuleringsToken& token)
    {
        if (!inhoud)
            throw ArgumentNullFout(QStringLiteral("inhoud"));
        if (!doel)
            throw ArgumentNullFout(QStringLiteral("doel"));
        if (!ontvanger)
            throw ArgumentNullFout(QStringLiteral("ontvanger"));
        for (Melding& melding : Schrijf(inhoud, doel, token))
            ontvanger(std::move(melding));
    }
};

} // namespace Kern
