// Fuzz entry point of the exchange reader on a whole file, as the program
// drives it: the recogniser, then the read with its passes (header scan, big
// numbers, storing) into a working file under a work root of the input's own.
// A read either gives a content or fails with the reader's own failure, and
// nothing of it remains under the work root once the content is gone or the
// read failed. Only a recognised file reads. What was read, written by the
// exchange writer and read again, gives the same folders and the same persons:
// every person the writer writes (those with usable birth data), whole.

#include "basis/GeheugenStroom.h"
#include "basis/JsonFout.h"
#include "basis/JsonSchrijver.h"
#include "basis/JsonWaarde.h"
#include "basis/TekstRegels.h"
#include "exchange/UitwisselLezer.h"
#include "exchange/UitwisselSchrijver.h"
#include "model/BronInhoudExtensies.h"
#include "model/BronLeesFoutException.h"
#include "model/FictieveVragensteller.h"
#include "model/TijdzoneBepaler.h"

#include "FuzzHulp.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

using namespace Kern;
using namespace Kern::Fuzz;

namespace {

const std::shared_ptr<const TijdzoneBepaler>& Tijdzones()
{
    static const auto tijdzones = std::make_shared<const TijdzoneBepaler>();
    return tijdzones;
}

// The main program's defaults as its settings file would give them.
UitwisselLezer Lezer(const QString& werkRoot, bool metInstellingen)
{
    const auto& tijdzones = Tijdzones();
    const Moment nu(DatumTijd(2026, 1, 2, 3, 4, 5), Duur());
    if (!metInstellingen)
        return UitwisselLezer(tijdzones, {}, {}, {}, {}, {}, [nu] { return nu; }, werkRoot);
    return UitwisselLezer(
        tijdzones, [] { return std::optional<QString>(QStringLiteral("derived-from-mc")); },
        [] { return std::optional<QString>(QStringLiteral("koch")); },
        [] { return std::optional<KnoopInstelling>(KnoopInstelling{QStringLiteral("true"), QStringLiteral("mean-apogee")}); },
        [] { return std::optional<QString>(QStringLiteral("from-directed-mc")); },
        [] { return std::optional<QString>(QStringLiteral("ramc-arc")); }, [nu] { return nu; }, werkRoot);
}

QByteArray Schrijf(IBronInhoud& inhoud)
{
    const UitwisselSchrijver schrijver([] { return std::optional<QString>(QStringLiteral("method-mc")); },
                                       [] { return std::optional<QString>(QStringLiteral("arc-shifted")); },
                                       [] {
                                           return std::optional<KnoopInstelling>(
                                               KnoopInstelling{QStringLiteral("mean"), QStringLiteral("mean-apogee")});
                                       },
                                       [] { return std::optional<QString>(QStringLiteral("cusp-midpoints")); });
    GeheugenStroom stroom;
    schrijver.SchrijfNaarStroom(&inhoud, &stroom, Moment(DatumTijd(2026, 1, 2, 3, 4, 5), Duur()),
                                QStringLiteral("fuzz"), false, std::nullopt);
    return stroom.Inhoud();
}

// The writer puts parents before their children; the folders themselves,
// whose ids are unique once read, come back.
std::vector<BronMap> OpId(std::vector<BronMap> mappen)
{
    std::sort(mappen.begin(), mappen.end(), [](const BronMap& a, const BronMap& b) { return a.Id < b.Id; });
    return mappen;
}

std::vector<BronPersoon> AllePersonen(const IBronInhoud& inhoud)
{
    std::vector<BronPersoon> personen;
    for (const BronPersoon& persoon : BronInhoudExtensies::AllePersonen(&inhoud, 1000))
        personen.push_back(persoon);
    return personen;
}

// The ruler settings are carried as JSON whose layout follows the file they
// were read from: they compare by value, in compact form.
void Compact(std::optional<KaartDetails>& details)
{
    if (!details || !details->HeersersOverrideJson)
        return;
    try {
        JsonSchrijver schrijver;
        schrijver.Waarde(JsonWaarde::Lees(details->HeersersOverrideJson->toUtf8()));
        details->HeersersOverrideJson = QString::fromUtf8(schrijver.Uitvoer());
    } catch (const JsonFout&) {
    }
}

// Notes of details compare by identity; here by content.
bool Gelijk(BronPersoon a, BronPersoon b)
{
    const auto notities = [](BronPersoon& p) {
        std::vector<BronNotitie> uit;
        if (p.RadixDetails && p.RadixDetails->Notities) {
            uit = *p.RadixDetails->Notities;
            p.RadixDetails->Notities = nullptr;
        }
        Compact(p.RadixDetails);
        return uit;
    };
    return notities(a) == notities(b) && a == b;
}

// The writer names a zone for every chart: the one the details name, else the
// one the coordinates give, else UTC. A person read without one comes back
// with that zone.
BronPersoon MetZone(BronPersoon persoon)
{
    KaartDetails details = persoon.RadixDetails.value_or(KaartDetails{});
    if (details.TijdzoneId && !TekstRegels::IsLeegOfWit(*details.TijdzoneId))
        return persoon;
    const auto gevonden = Tijdzones()->Bepaal(*persoon.Breedtegraad, *persoon.Lengtegraad,
                                             *persoon.LokaleGeboorteTijd, persoon.Afwijking.value_or(Duur()));
    details.TijdzoneId = gevonden ? gevonden->TijdzoneId : QStringLiteral("UTC");
    persoon.RadixDetails = details;
    return persoon;
}

// What the writer writes of a content: a subject per person with usable birth
// data. A querent the tool made up goes out as loose horary charts instead, so
// its persons do not come back as they were; such a content is not compared.
std::optional<std::vector<BronPersoon>> Geschreven(const IBronInhoud& inhoud, const std::vector<BronPersoon>& personen)
{
    std::vector<BronPersoon> uit;
    for (const BronPersoon& persoon : personen) {
        const std::vector<BronHoroscoop> kaarten = inhoud.HoroscopenVan(persoon.Id);
        if (!persoon.IsLosseUurhoek
            && FictieveVragensteller::Herkent(&persoon, Reeks<BronHoroscoop>::VanLijst(kaarten)))
            return std::nullopt;
        if (persoon.HeeftBruikbareGeboortegegevens())
            uit.push_back(MetZone(persoon));
    }
    return uit;
}

void Controleer(const std::vector<BronPersoon>& personen)
{
    std::set<qint32> ids;
    for (const BronPersoon& persoon : personen)
        Eis(ids.insert(persoon.Id).second, "elke persoon heeft een eigen id");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte)
{
    if (grootte > 512 * 1024)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(grootte));
    const InvoerMap map;
    const UitwisselLezer lezer = Lezer(map.WerkRoot(), Zaad(data, grootte) & 1);
    const QString pad = map.Bestand(QStringLiteral("bron.zodx"), bytes);

    const bool herkend = lezer.Herkent(pad);
    std::unique_ptr<IBronInhoud> inhoud;
    try {
        inhoud = lezer.Lees(pad, nullptr, {});
    } catch (const BronLeesFoutException&) {
        Eis(map.WerkRootLeeg(), "een mislukte lezing laat geen werkbestand achter");
        return 0;
    }
    Eis(herkend, "alleen een herkend bestand leest");

    const std::vector<BronPersoon> personen = AllePersonen(*inhoud);
    Eis(static_cast<qint64>(personen.size()) == inhoud->AantalPersonen(), "alle personen zijn te lezen");
    Controleer(personen);

    if (const auto geschreven = Geschreven(*inhoud, personen)) {
        const QString terug = map.Bestand(QStringLiteral("terug.zodx"), Schrijf(*inhoud));
        std::unique_ptr<IBronInhoud> opnieuw;
        try {
            opnieuw = lezer.Lees(terug, nullptr, {});
        } catch (const BronLeesFoutException& fout) {
            std::fprintf(stderr, "%s\n", qPrintable(fout.Bericht()));
            Eis(false, "wat de schrijver schrijft leest terug");
        }
        if (OpId(opnieuw->Mappen()) != OpId(inhoud->Mappen())) {
            for (const auto* mappen : {&inhoud, &opnieuw})
                for (const BronMap& m : (*mappen)->Mappen())
                    std::fprintf(stderr, "%s\n", qPrintable(m.NaarTekst()));
            Eis(false, "de mappen komen terug");
        }
        const std::vector<BronPersoon> terugGelezen = AllePersonen(*opnieuw);
        Eis(terugGelezen.size() == geschreven->size(), "elke geschreven persoon komt terug");
        for (std::size_t i = 0; i < terugGelezen.size(); ++i) {
            if (!Gelijk((*geschreven)[i], terugGelezen[i])) {
                std::fprintf(stderr, "%s\n%s\n", qPrintable((*geschreven)[i].NaarTekst()),
                             qPrintable(terugGelezen[i].NaarTekst()));
                Eis(false, "een persoon komt ongewijzigd terug");
            }
        }
    }
    inhoud.reset();
    Eis(map.WerkRootLeeg(), "een opgeruimde inhoud laat geen werkbestand achter");
    return 0;
}
