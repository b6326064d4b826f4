// Fuzz entry point of the Quick*Chart reader: the file's lines as the reader
// takes them (Latin-1 bytes, a UTF-8 byte-order mark taken off, the name and
// place columns decoded again) and one person per usable line. Read in random
// read sizes it must give the same persons, notices and failure as read at
// once; persons count up by their line, keep coordinates in range, and every
// notice names a line.

#include "basis/Annulering.h"
#include "basis/GeheugenStroom.h"
#include "basis/TekstRegels.h"
#include "model/BronLeesFoutException.h"
#include "textformats/QuickchartOntleder.h"
#include "textformats/StroomApparaat.h"

#include "FuzzHulp.h"

#include <QTextStream>

#include <cmath>
#include <random>
#include <vector>

using namespace Kern;
using namespace Kern::Fuzz;

namespace {

// Equality covers all four members, so two reads agree only when the persons, the notices, the
// number of non-blank lines and the too-long flag all match. What was collected before a too-long
// line counts too.
struct Uitkomst {
    std::vector<BronPersoon> personen;
    std::vector<Melding> meldingen;
    qint32 regels = 0;
    bool teLang = false;
    bool operator==(const Uitkomst&) const = default;
};

Uitkomst Lees(Stroom& stroom)
{
    Uitkomst uit;
    StroomApparaat apparaat(stroom);
    QTextStream lezer(&apparaat);
    lezer.setEncoding(QStringConverter::Latin1);
    // With detection on, QTextStream would change encoding at a UTF-16 or UTF-32 byte-order mark
    // and the bytes would no longer arrive as Latin-1.
    lezer.setAutoDetectUnicode(false);
    try {
        const Reeks<QString> regels = QuickchartOntleder::RegelsUitStroom(lezer, AnnuleringsToken());
        QuickchartOntleder::Ontleed(
            regels.Selecteer([&](const QString& regel) {
                // Counts non-blank lines on their way to the parser and passes each on unchanged;
                // Controleer takes the count as its upper bound.
                if (!TekstRegels::IsLeegOfWit(regel))
                    ++uit.regels;
                return regel;
            }),
            [&](const BronPersoon& persoon) { uit.personen.push_back(persoon); },
            [&](const std::vector<Melding>& meldingen) {
                uit.meldingen.insert(uit.meldingen.end(), meldingen.begin(), meldingen.end());
            });
    } catch (const BronLeesFoutException& fout) {
        Eis(fout.Soort() == BronLeesFoutException::RegelTeLang, "alleen een te lange regel faalt");
        uit.teLang = true;
    }
    // Stands outside the try, so an exception from here leaves Lees instead of being recorded as a
    // too-long line.
    apparaat.WerpAlsMislukt();
    return uit;
}

void Controleer(const Uitkomst& uit)
{
    // Starting at 0 with a strict comparison makes the first Id at least 1 and rules out
    // duplicates; gaps may occur, so 1, 2, 4 passes and 1, 2, 2 does not.
    qint32 vorige = 0;
    for (const BronPersoon& persoon : uit.personen) {
        Eis(persoon.Id > vorige, "personen tellen op");
        vorige = persoon.Id;
        Eis(persoon.Breedtegraad.has_value() == persoon.Lengtegraad.has_value(), "beide coordinaten of geen");
        // Testing the latitude is enough to read both, since the check above ties the longitude's
        // presence to it.
        if (persoon.Breedtegraad) {
            Eis(std::isfinite(*persoon.Breedtegraad) && std::fabs(*persoon.Breedtegraad) <= 90, "breedte in bereik");
            Eis(std::isfinite(*persoon.Lengtegraad) && std::fabs(*persoon.Lengtegraad) <= 180, "lengte in bereik");
        }
        if (persoon.LokaleGeboorteTijd) {
            const int jaar = persoon.LokaleGeboorteTijd->Jaar();
            Eis(jaar >= 1 && jaar <= 9999, "een geboortejaar van 1 tot 9999");
        }
    }
    Eis(static_cast<qint32>(uit.personen.size()) <= uit.regels, "hoogstens een persoon per regel");
    for (const Melding& melding : uit.meldingen) {
        Eis(melding.Soort == MeldingSoort::OngeldigeCoordinaat || melding.Soort == MeldingSoort::OnleesbaarMoment
                || melding.Soort == MeldingSoort::GemiddeldePlaatselijkeTijd
                || melding.Soort == MeldingSoort::WarePlaatselijkeTijd,
            "alleen de meldingen van de Quick*Chart-lezer");
        // With three non-blank lines a notice may carry 1 to 3; a missing number, 0 or 4 fails.
        // The line need not have given a person.
        Eis(melding.BronPersoonId && *melding.BronPersoonId >= 1 && *melding.BronPersoonId <= uit.regels,
            "een melding noemt een regel");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte)
{
    if (grootte > 1 << 16)
        return 0;
    std::mt19937 toeval(Zaad(data, grootte));
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(grootte));

    GeheugenStroom heel(bytes);
    const Uitkomst verwacht = Lees(heel);
    // Checking the reference alone suffices, because the reads below must equal it.
    Controleer(verwacht);
    for (int ronde = 0; ronde < 2; ++ronde) {
        // The remainder 0 to 22 plus 1 gives 1 to 23, small enough for reads to end inside a line
        // or a multi-byte character.
        WillekeurigeStroom stroom(bytes, toeval, 1 + static_cast<int>(toeval() % 23));
        Eis(Lees(stroom) == verwacht, "elke leesgrootte geeft dezelfde personen");
    }
    return 0;
}
