// Fuzz entry point of the AAF reader: the file's lines as the reader takes them
// (Latin-1 unless a byte-order mark names a Unicode encoding or the file is
// UTF-8 throughout, a bounded line)
// and the records made from them. The first input byte chooses the line limit,
// the rest is the file. Read in random read sizes it must give the same
// persons, notices and failure as read at once; every person has a number of
// its own, counting up, and every notice names one of them.

#include "basis/Annulering.h"
#include "basis/GeheugenStroom.h"
#include "model/BronLeesFoutException.h"
#include "model/RegelBronLezer.h"
#include "textformats/AafBron.h"
#include "textformats/AafOntleder.h"
#include "textformats/StroomApparaat.h"

#include "FuzzHulp.h"

#include <QTextStream>

#include <cmath>
#include <random>
#include <set>
#include <vector>

using namespace Kern;
using namespace Kern::Fuzz;

namespace {

struct Uitkomst {
    std::vector<BronPersoon> personen;
    std::vector<Melding> meldingen;
    bool teLang = false;
    bool operator==(const Uitkomst&) const = default;
};

Uitkomst Lees(Stroom& stroom, qsizetype grootsteRegel, bool utf8)
{
    Uitkomst uit;
    StroomApparaat apparaat(stroom);
    QTextStream lezer(&apparaat);
    lezer.setEncoding(utf8 ? QStringConverter::Utf8 : QStringConverter::Latin1);
    lezer.setAutoDetectUnicode(true);
    try {
        AafOntleder::Ontleed(
            RegelBronLezer::Regels(lezer, AnnuleringsToken(), grootsteRegel),
            [&](const BronPersoon& persoon) { uit.personen.push_back(persoon); },
            [&](const std::vector<Melding>& meldingen) {
                uit.meldingen.insert(uit.meldingen.end(), meldingen.begin(), meldingen.end());
            });
    } catch (const BronLeesFoutException& fout) {
        Eis(fout.Soort() == BronLeesFoutException::RegelTeLang, "alleen een te lange regel faalt");
        uit.teLang = true;
    }
    apparaat.WerpAlsMislukt();
    return uit;
}

void Controleer(const Uitkomst& uit)
{
    std::set<qint32> ids;
    qint32 vorige = 0;
    for (const BronPersoon& persoon : uit.personen) {
        Eis(persoon.Id > vorige, "personen tellen op");
        vorige = persoon.Id;
        ids.insert(persoon.Id);
        Eis(persoon.Breedtegraad.has_value() == persoon.Lengtegraad.has_value(), "beide coordinaten of geen");
        if (persoon.Breedtegraad) {
            Eis(std::isfinite(*persoon.Breedtegraad) && std::fabs(*persoon.Breedtegraad) <= 90, "breedte in bereik");
            Eis(std::isfinite(*persoon.Lengtegraad) && std::fabs(*persoon.Lengtegraad) <= 180, "lengte in bereik");
        }
        if (persoon.LokaleGeboorteTijd) {
            const int jaar = persoon.LokaleGeboorteTijd->Jaar();
            Eis(jaar >= 1 && jaar <= 9999, "een geboortejaar van 1 tot 9999");
        }
    }
    for (const Melding& melding : uit.meldingen) {
        Eis(melding.Soort == MeldingSoort::AafSubrecordOvergeslagen
                || melding.Soort == MeldingSoort::OngeldigeCoordinaat || melding.Soort == MeldingSoort::OnleesbaarMoment
                || melding.Soort == MeldingSoort::GemiddeldePlaatselijkeTijd
                || melding.Soort == MeldingSoort::AafJuliaanseDagAfwijking
                || melding.Soort == MeldingSoort::AafJuliaanseDagStrijdig,
            "alleen de meldingen van de AAF-lezer");
        Eis(melding.BronPersoonId && ids.count(*melding.BronPersoonId) == 1, "een melding noemt een persoon");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte)
{
    if (grootte < 1 || grootte > 1 << 16)
        return 0;
    std::mt19937 toeval(Zaad(data, grootte));
    const qsizetype grootsteRegel = data[0] < 0xC0 ? AafBron::GrootsteRegel : 1 + data[0] % 64;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(grootte - 1));

    GeheugenStroom heel(bytes);
    const bool utf8 = IsUtf8Tekst(heel, AnnuleringsToken());
    heel.ZetPositie(0);
    const Uitkomst verwacht = Lees(heel, grootsteRegel, utf8);
    Controleer(verwacht);
    for (int ronde = 0; ronde < 2; ++ronde) {
        WillekeurigeStroom stroom(bytes, toeval, 1 + static_cast<int>(toeval() % 23));
        Eis(Lees(stroom, grootsteRegel, utf8) == verwacht, "elke leesgrootte geeft dezelfde personen");
    }
    return 0;
}
