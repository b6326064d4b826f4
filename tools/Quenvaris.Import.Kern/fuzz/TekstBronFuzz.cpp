// Fuzz entry point of the text source path on a whole file, as the import
// wizard drives it: the character set detected and the file explored, the
// exploration repeated with the user's choices, the date order proposed from
// the preview's date column, then the mapped read, once for the preview and
// once for real, each on a stream of its own, with the check that the file did
// not change. The input's seed chooses what a user would: the options, the
// column kinds, fixed widths where no delimiter was found, and now and then a
// small line limit.
//
// Exploration and read either succeed or fail with the line-too-long read
// failure, never anything else, and nothing of a read remains under the work
// root. Exploring again with what was found given as options finds the same.
// The read gives one person per data row, numbered from 1, whose cells are
// those the preview showed; every notice names a row, every folder a folder
// read; the preview read and the real read agree.

#include "basis/BestandsStroom.h"
#include "basis/TekstWit.h"
#include "model/BestandsStand.h"
#include "model/BronInhoudExtensies.h"
#include "model/BronLeesFoutException.h"
#include "textformats/TekstBronLezer.h"
#include "textformats/TekstBronVerkenner.h"
#include "textformats/TekstDatumVerkenner.h"
#include "textformats/TekstRegelOntleder.h"
#include "textformats/TekstTekensetHerkenner.h"

#include "FuzzHulp.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <vector>

using namespace Kern;
using namespace Kern::Fuzz;

namespace {

// The wizard's sizes.
constexpr int BlokGrootte = 32768;
constexpr qint64 GrootsteRegel = 16'777'216;

struct Gelezen {
    std::vector<BronPersoon> personen;
    std::vector<BronMap> mappen;
    std::vector<Melding> meldingen;
    bool operator==(const Gelezen&) const = default;
};

TekstVerkenning Verken(const QString& pad, const std::optional<TekstVerkenOpties>& opties, qint64 grootsteRegel)
{
    const auto stroom = BestandsStroom::OpenVoorLezen(pad);
    return TekstBronVerkenner::VerkenStroom(stroom.get(), opties, BlokGrootte, grootsteRegel, {});
}

void ControleerVerkenning(const TekstVerkenning& verkenning)
{
    if (verkenning.VoorgesteldeIndeling) {
        const auto* gescheiden = verkenning.VoorgesteldeIndeling->AlsGescheiden();
        Eis(gescheiden != nullptr && gescheiden->Aanhalingsteken == u'"', "een voorstel is gescheiden met \"");
    }
    Eis(!verkenning.TekensetIsAanname || verkenning.Tekenset == Tekenset::Windows1252,
        "alleen Windows-1252 is een aanname");
    Eis(verkenning.GemeenschappelijkeRegelLengte.has_value() == verkenning.RegelsHebbenGelijkeLengte,
        "een gemeenschappelijke lengte alleen bij gelijke regels");
    Eis(verkenning.Voorbeeldregels.size() <= TekstBronVerkenner::AantalVoorbeeldregels, "hoogstens 20 voorbeeldregels");
    qint64 kolommen = 0;
    for (const QStringList& rij : verkenning.Voorbeeldregels) {
        Eis(!rij.isEmpty(), "een voorbeeldregel heeft een cel");
        kolommen = std::max<qint64>(kolommen, rij.size());
    }
    Eis(verkenning.KolomAantal == kolommen, "het kolomaantal is dat van de voorbeeldregels");
}

// Fixed widths that add up to the common line length, as a user would type
// them for a file whose lines are equally long; three columns otherwise.
TekstIndeling VasteBreedte(const TekstVerkenning& verkenning, std::mt19937& toeval)
{
    TekstIndeling::VasteBreedte vast;
    qint64 rest = verkenning.GemeenschappelijkeRegelLengte.value_or(0);
    while (rest > 0 && vast.KolomBreedtes.size() < 12) {
        const int breedte = static_cast<int>(std::min<qint64>(rest, 1 + toeval() % 24));
        vast.KolomBreedtes.push_back(breedte);
        rest -= breedte;
    }
    if (vast.KolomBreedtes.empty())
        vast.KolomBreedtes = {3, 5, 2};
    return vast;
}

// The preview's data rows: the header row left out.
std::vector<QStringList> DataRijen(const TekstVerkenning& verkenning, bool kopregel)
{
    std::vector<QStringList> rijen = verkenning.Voorbeeldregels;
    if (kopregel && !rijen.empty())
        rijen.erase(rijen.begin());
    return rijen;
}

TekstToewijzing Toewijzing(const TekstVerkenning& verkenning, std::mt19937& toeval)
{
    TekstToewijzing toewijzing;
    toewijzing.Indeling = verkenning.VoorgesteldeIndeling ? *verkenning.VoorgesteldeIndeling
                                                          : VasteBreedte(verkenning, toeval);
    toewijzing.Tekenset = verkenning.Tekenset;
    toewijzing.HeeftKopregel = verkenning.VoorgesteldeKopregel;
    const qint32 kolommen = verkenning.VoorgesteldeIndeling
        ? static_cast<qint32>(std::max<qint64>(verkenning.KolomAantal, 1))
        : static_cast<qint32>(toewijzing.Indeling.AlsVasteBreedte()->KolomBreedtes.size());
    for (qint32 kolom = 0; kolom < kolommen + 1; ++kolom) {
        const auto soort = static_cast<TekstVeldSoort>(toeval() % 15);
        if (soort != TekstVeldSoort::Negeren)
            toewijzing.Kolommen.push_back({kolom, soort, toeval() % 4 == 0});
    }
    if (const auto datum = toewijzing.EersteVanSoort(TekstVeldSoort::Datum)) {
        std::vector<QString> waarden;
        for (const QStringList& rij : DataRijen(verkenning, toewijzing.HeeftKopregel))
            waarden.push_back(datum->KolomIndex < rij.size() ? rij[datum->KolomIndex] : QString());
        const TekstDatumKolomVerkenning voorstel = TekstDatumVerkenner::Verken(Reeks<QString>::VanLijst(waarden));
        Eis(voorstel.Voorstellen.size() == (voorstel.MoetBevestigen ? 3u : 0u), "drie voorstellen of geen");
        if (voorstel.MoetBevestigen)
            toewijzing.DatumVolgorde = voorstel.VoorgesteldeVolgorde;
    }
    return toewijzing;
}

std::optional<Gelezen> Lees(const QString& pad, const BestandsStand& stand, const TekstToewijzing& toewijzing,
                            const InvoerMap& map, qint64 grootsteRegel)
{
    const auto stroom = BestandsStroom::OpenVoorLezen(pad);
    std::unique_ptr<IBronInhoud> inhoud;
    try {
        inhoud = TekstBronLezer::LeesStroom(stroom.get(), &toewijzing, BlokGrootte, map.WerkRoot(), 1000,
                                            grootsteRegel, {});
    } catch (const BronLeesFoutException& fout) {
        Eis(fout.Soort() == BronLeesFoutException::RegelTeLang, "alleen een te lange regel faalt");
        Eis(map.WerkRootLeeg(), "een mislukte lezing laat geen werkbestand achter");
        return std::nullopt;
    }
    stand.ControleerOngewijzigd(pad, QStringLiteral("tekst"));
    Gelezen uit;
    for (const BronPersoon& persoon : BronInhoudExtensies::AllePersonen(inhoud.get(), 1000))
        uit.personen.push_back(persoon);
    uit.mappen = inhoud->Mappen();
    uit.meldingen = inhoud->Meldingen().NaarLijst();
    Eis(static_cast<qint64>(uit.personen.size()) == inhoud->AantalPersonen(), "alle personen zijn te lezen");
    Eis(inhoud->AantalHoroscopen() == 0, "een tekstbron heeft geen afgeleide kaarten");
    inhoud.reset();
    Eis(map.WerkRootLeeg(), "een opgeruimde inhoud laat geen werkbestand achter");
    return uit;
}

void ControleerLezing(const Gelezen& gelezen, const TekstToewijzing& toewijzing, const TekstVerkenning& verkenning)
{
    const auto aantal = static_cast<qint32>(gelezen.personen.size());
    for (qint32 i = 0; i < aantal; ++i) {
        const BronPersoon& persoon = gelezen.personen[static_cast<std::size_t>(i)];
        Eis(persoon.Id == i + 1, "personen tellen op vanaf 1");
        Eis(persoon.Breedtegraad.has_value() == persoon.Lengtegraad.has_value(), "beide coordinaten of geen");
        if (persoon.Breedtegraad) {
            Eis(std::isfinite(*persoon.Breedtegraad) && std::fabs(*persoon.Breedtegraad) <= 90, "breedte in bereik");
            Eis(std::isfinite(*persoon.Lengtegraad) && std::fabs(*persoon.Lengtegraad) <= 180, "lengte in bereik");
        }
        Eis(persoon.LokaleGeboorteTijd || persoon.TijdOnbekend, "zonder geboortetijd is de tijd onbekend");
        Eis(!persoon.IsLosseUurhoek && !persoon.RadixDetails, "een tekstregel is een gewone persoon");
        if (persoon.MapId)
            Eis(*persoon.MapId >= 0 && *persoon.MapId < static_cast<qint32>(gelezen.mappen.size()),
                "een persoon staat in een gelezen map");
    }
    for (std::size_t i = 0; i < gelezen.mappen.size(); ++i) {
        const BronMap& map = gelezen.mappen[i];
        Eis(map.Id == static_cast<qint32>(i), "mappen tellen op vanaf 0");
        Eis(!map.OuderId || (*map.OuderId >= 0 && *map.OuderId < map.Id), "een submap hangt onder een eerdere map");
    }
    for (const Melding& melding : gelezen.meldingen) {
        if (melding.Soort == MeldingSoort::SubmapZonderMap)
            continue;
        Eis(melding.Soort == MeldingSoort::OnleesbaarMoment || melding.Soort == MeldingSoort::OffsetOnleesbaar
                || melding.Soort == MeldingSoort::OngeldigeCoordinaat,
            "alleen de meldingen van de tekstlezer");
        Eis(melding.BronPersoonId && *melding.BronPersoonId >= 1 && *melding.BronPersoonId <= aantal,
            "een melding noemt een rij");
    }

    // The rows the preview showed are the first persons' rows, when the read
    // splits them as the preview did.
    const auto plaats = toewijzing.EersteVanSoort(TekstVeldSoort::Plaats);
    if (!plaats || !verkenning.VoorgesteldeIndeling || toewijzing.Indeling != *verkenning.VoorgesteldeIndeling
        || toewijzing.HeeftKopregel != verkenning.VoorgesteldeKopregel)
        return;
    const std::vector<QStringList> rijen = DataRijen(verkenning, toewijzing.HeeftKopregel);
    Eis(gelezen.personen.size() >= rijen.size(), "elke getoonde rij is een persoon");
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        const QString cel = plaats->KolomIndex < rijen[i].size() ? TekstWit::Bijsnijden(rijen[i][plaats->KolomIndex])
                                                                 : QString();
        Eis(gelezen.personen[i].GeboorteStad.value_or(QString()) == cel, "de plaats is de cel van de voorbeeldregel");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte)
{
    if (grootte > 256 * 1024)
        return 0;
    std::mt19937 toeval(Zaad(data, grootte));
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(grootte));
    const InvoerMap map;
    const QString pad = map.Bestand(QStringLiteral("bron.csv"), bytes);
    const qint64 grootsteRegel = toeval() % 8 == 0 ? 1 + toeval() % 200 : GrootsteRegel;

    // As the wizard does: the snapshot, the character set, then the
    // exploration from the start.
    const BestandsStand stand = BestandsStand::Van(pad);
    TekstVerkenning verkenning;
    try {
        const auto stroom = BestandsStroom::OpenVoorLezen(pad);
        const TekstTekensetVerkenning tekenset = TekstTekensetHerkenner::HerkenStroom(stroom.get(), BlokGrootte, {});
        stroom->ZetPositie(0);
        verkenning = TekstBronVerkenner::VerkenStroom(stroom.get(), std::nullopt, BlokGrootte, grootsteRegel, {});
        Eis(verkenning.Tekenset == tekenset.Tekenset, "de verkenning neemt de herkende tekenset");
    } catch (const BronLeesFoutException& fout) {
        Eis(fout.Soort() == BronLeesFoutException::RegelTeLang, "alleen een te lange regel faalt");
        return 0;
    }
    ControleerVerkenning(verkenning);

    // What was found, given as the user's choices, is found again.
    TekstVerkenOpties gegeven{verkenning.Tekenset, std::nullopt, verkenning.VoorgesteldeKopregel};
    if (verkenning.VoorgesteldeIndeling)
        gegeven.Scheidingsteken = verkenning.VoorgesteldeIndeling->AlsGescheiden()->Scheidingsteken;
    TekstVerkenning verwacht = verkenning;
    verwacht.TekensetIsAanname = false;
    Eis(Verken(pad, gegeven, grootsteRegel) == verwacht, "een gegeven keuze verkent als de gevonden");

    // A user who overrides: another character set, delimiter or header.
    if (toeval() % 2 == 0) {
        static constexpr char16_t Scheidingen[] = {u',', u';', u'\t', u'|', u' ', u':'};
        TekstVerkenOpties opties;
        if (toeval() % 2 == 0)
            opties.Tekenset = static_cast<Tekenset>(toeval() % 3);
        if (toeval() % 2 == 0)
            opties.Scheidingsteken = QChar(Scheidingen[toeval() % std::size(Scheidingen)]);
        if (toeval() % 2 == 0)
            opties.HeeftKopregel = toeval() % 2 == 0;
        try {
            verkenning = Verken(pad, opties, grootsteRegel);
        } catch (const BronLeesFoutException& fout) {
            Eis(fout.Soort() == BronLeesFoutException::RegelTeLang, "alleen een te lange regel faalt");
            return 0;
        }
        ControleerVerkenning(verkenning);
    }

    const TekstToewijzing toewijzing = Toewijzing(verkenning, toeval);
    const std::optional<Gelezen> voorbeeld = Lees(pad, stand, toewijzing, map, grootsteRegel);
    const std::optional<Gelezen> echt = Lees(pad, stand, toewijzing, map, grootsteRegel);
    Eis(voorbeeld == echt, "de voorbeeldlezing en de echte lezing zijn het eens");
    if (echt)
        ControleerLezing(*echt, toewijzing, verkenning);
    return 0;
}
