#pragma once

#include "basis/Annulering.h"
#include "basis/Moment.h"
#include "exchange/HuizenSysteemKeuze.h"
#include "model/TijdzoneBepaler.h"
#include "settings/KnoopInstelling.h"
#include "texts/Melding.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace Kern {

class IBronInhoud;
class Stroom;

// Writes a loaded content as one exchange document: the folders, then one subject
// per person with usable birth data (a horary chart read without a querent goes
// back out as a subject of kind "horary") and one per horary chart of a querent
// this tool made up, each subject built, written and dropped before the next, so
// memory stays bounded by the largest subject. What the receiver may lose comes
// back as notices.
//
// The main program's calculation settings come from suppliers, asked at most once
// per document and only when a chart needs them. An absent supplier means the
// setting is not known, silently; a supplier that gives none means it could not
// be read, which one notice per document reports.
class UitwisselSchrijver {
public:
    using TekstLeverancier = std::function<std::optional<QString>()>;
    using KnoopLeverancier = std::function<std::optional<KnoopInstelling>()>;

    // The suppliers give keys of the exchange vocabularies: the directed MC
    // ("method-mc", "ramc-arc"), the solar-arc houses ("arc-shifted",
    // "from-directed-mc"), the node and Black Moon, and the composite houses
    // ("cusp-midpoints", "derived-from-mc").
    UitwisselSchrijver(TekstLeverancier gedirigeerdMc, TekstLeverancier zonneboogHuizen, KnoopLeverancier knopen,
                       TekstLeverancier compositeHuizen, TijdzoneBepaler tijdzones = {});

    // The name of a person or querent whose name is empty.
    static inline const QString Naamloos = QStringLiteral("(naamloos)");

    // Writes `inhoud` to `doel` and gives the notices in the order they arose.
    // `voorAnderProgramma` is false for a second installation of the main
    // program, which gets no house system unless `keuze` names one; another
    // program always gets one, from `keuze` or else "placidus" for every chart.
    // A missing inhoud or doel raises ArgumentNullFout naming it, before anything
    // is written. `doel` is flushed at the end but neither closed nor kept.
    // Cancellation is checked before each subject is written and raises
    // GeannuleerdFout; bytes not yet handed to `doel` are then dropped, so `doel`
    // holds an unfinished document, as it does after any other failure.
    std::vector<Melding> SchrijfNaarStroom(IBronInhoud* inhoud, Stroom* doel,
                                           const std::optional<Moment>& gegenereerdOp,
                                           const std::optional<QString>& generator, bool voorAnderProgramma,
                                           const std::optional<HuizenSysteemKeuze>& keuze,
                                           const AnnuleringsToken& ct = {}) const;

    // The text of a direction's age: its shortest round-trip form when that has
    // at least six decimals in plain notation, else plain notation with exactly
    // six (30 gives "30.000000", 30.1234567 stays as it is).
    static QString FormatteerAge(double leeftijd);

private:
    TekstLeverancier m_gedirigeerdMc;
    TekstLeverancier m_zonneboogHuizen;
    KnoopLeverancier m_knopen;
    TekstLeverancier m_compositeHuizen;
    TijdzoneBepaler m_tijdzones;
};

} // namespace Kern
