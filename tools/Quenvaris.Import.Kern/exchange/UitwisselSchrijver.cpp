#include "exchange/UitwisselSchrijver.h"

#include "basis/BufferSchrijfStroom.h"
#include "basis/Fouten.h"
#include "basis/JsonFout.h"
#include "basis/JsonSchrijver.h"
#include "basis/JsonTokenizer.h"
#include "basis/JsonWaarde.h"
#include "basis/Stroom.h"
#include "basis/TekstRegels.h"
#include "basis/TijdTekst.h"
#include "exchange/QuenvarisRekenwijze.h"
#include "exchange/ZodxAstronomie.h"
#include "exchange/ZodxChartType.h"
#include "exchange/ZodxDocument.h"
#include "exchange/ZodxFormaat.h"
#include "exchange/ZodxGroteGetallen.h"
#include "exchange/ZodxJsonContext.h"
#include "exchange/ZodxQuenvarisRulerOverridesWaarde.h"
#include "exchange/ZodxRekenparameters.h"
#include "exchange/ZodxSeizoenspunten.h"
#include "exchange/ZodxTijdHelper.h"
#include "model/BronInhoudExtensies.h"
#include "model/FictieveVragensteller.h"
#include "model/IBronInhoud.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

namespace Kern {

namespace {

constexpr qint32 PaginaGrootte = 1000;

const QString Radix = QStringLiteral("Radix");
const QString Placidus = QStringLiteral("placidus");
const QString Lmt = QStringLiteral("lmt");
const QString Utc = QStringLiteral("UTC");
const QString Ouder = QStringLiteral("parent");
const QString Horary = QStringLiteral("horary");
const QString BbcodeBasic = QStringLiteral("bbcode-basic");
const QString RulerOverrides = QStringLiteral("x.quenvaris.rulerOverrides");

// An empty text is never written: it counts as absent.
std::optional<QString> Gevuld(const std::optional<QString>& tekst)
{
    if (!tekst || tekst->isEmpty())
        return std::nullopt;
    return tekst;
}

template <class T>
ZodxLijst<T> Lijst(QList<T> lijst)
{
    return std::make_shared<const QList<T>>(std::move(lijst));
}

// Every line of an indented JSON text moved `niveaus` levels to the right, for
// a value that the document writer inserts as it stands at that depth. Texts
// inside escape their line ends, so every CR LF here is a line of the layout.
QByteArray Inspringen(const QByteArray& json, int niveaus)
{
    QByteArray inspringing("\r\n");
    inspringing.append(QByteArray(niveaus * 2, ' '));
    QByteArray uit = json;
    uit.replace("\r\n", inspringing);
    return uit;
}

// Where the value of a chart extension lies in the document: root, "subjects",
// the subject, "charts", the chart, "extensions".
constexpr int ExtensieDiepte = 6;

// ---- the state of one write -----------------------------------------------------------

struct Context {
    Context(const UitwisselSchrijver::TekstLeverancier& mc, const UitwisselSchrijver::TekstLeverancier& zonneboog,
            const UitwisselSchrijver::KnoopLeverancier& knoop, const UitwisselSchrijver::TekstLeverancier& composiet,
            const TijdzoneBepaler& zones, bool anderProgramma, std::optional<HuizenSysteemKeuze> huizen)
        : gedirigeerdMc(mc)
        , zonneboogHuizen(zonneboog)
        , knopen(knoop)
        , compositeHuizen(composiet)
        , tijdzones(zones)
        , voorAnderProgramma(anderProgramma)
        , keuze(std::move(huizen))
    {
    }

    const UitwisselSchrijver::TekstLeverancier& gedirigeerdMc;
    const UitwisselSchrijver::TekstLeverancier& zonneboogHuizen;
    const UitwisselSchrijver::KnoopLeverancier& knopen;
    const UitwisselSchrijver::TekstLeverancier& compositeHuizen;
    const TijdzoneBepaler& tijdzones;
    bool voorAnderProgramma = false;
    std::optional<HuizenSysteemKeuze> keuze;

    std::vector<Melding> meldingen;
    // Extension key to the number of charts that carried it, in the order first seen.
    std::vector<std::pair<QString, qint64>> extensies;
    qint64 huizenSystemen = 0;
    // Ids in the file are 64-bit integers: one past the highest person id never wraps.
    qint64 volgendSubjectId = 1;

    // The source's own ids behind the numbers its records carry, and their
    // translation for the file; none when every number is the source's own id.
    std::shared_ptr<const BronEigenIds> eigenIds;
    std::optional<ZodxJsonContext::IdVertaling> vertaling;

    // The file carries the source's own id where a reader of the format can
    // take it back (at most 2^53 - 1 in magnitude); a bigger one keeps the
    // number the records carry, which no other id of its kind in the source
    // uses.
    void ZetEigenIds(std::shared_ptr<const BronEigenIds> ids)
    {
        eigenIds = std::move(ids);
        if (!eigenIds)
            return;
        const auto inBestand = [](qint64 eigen, qint32 nummer) {
            const bool leesbaar
                = eigen >= -ZodxGroteGetallen::GrootsteVeilig && eigen <= ZodxGroteGetallen::GrootsteVeilig;
            return leesbaar ? eigen : qint64{nummer};
        };
        const BronEigenIds* bron = eigenIds.get();
        vertaling = ZodxJsonContext::IdVertaling{
            [bron, inBestand](qint32 nummer) { return inBestand(bron->Persoon(nummer), nummer); },
            [bron, inBestand](qint32 nummer) { return inBestand(bron->Map(nummer), nummer); }};
    }

    qint64 SubjectIdInBestand(qint32 persoonId) const
    {
        return vertaling ? vertaling->Subject(persoonId) : persoonId;
    }

    // A folder as the source names it, for what the user reads.
    QString EigenMapId(qint32 mapId) const { return QString::number(eigenIds ? eigenIds->Map(mapId) : mapId); }

    // The folders the document holds: a subject or folder that names another
    // is written without it.
    QSet<qint32> mapIds;
    // The charts that the file holds among those that other charts refer to;
    // null while the write only tries what it can hold, before anything is written.
    const QSet<BronKaartVerwijzing>* geschrevenDoelen = nullptr;

    // Each setting is asked of its supplier at most once per write.
    std::optional<std::optional<QString>> gedirigeerdMcWaarde;
    std::optional<std::optional<QString>> zonneboogHuizenWaarde;
    std::optional<std::optional<KnoopInstelling>> knopenWaarde;
    std::optional<std::optional<QString>> compositeHuizenWaarde;

    void Meld(MeldingSoort soort, std::optional<QString> onderwerp = std::nullopt,
              std::optional<QString> detail = std::nullopt, std::optional<qint32> persoonId = std::nullopt)
    {
        meldingen.push_back(Melding{soort, std::move(onderwerp), std::move(detail), persoonId, std::nullopt});
    }

    template <class T>
    std::optional<T> Lees(std::optional<std::optional<T>>& waarde, const std::function<std::optional<T>()>& leverancier,
                          MeldingSoort onleesbaar)
    {
        if (!waarde) {
            if (!leverancier) {
                waarde.emplace(std::nullopt);
            } else {
                waarde.emplace(leverancier());
                if (!*waarde)
                    Meld(onleesbaar);
            }
        }
        return *waarde;
    }

    std::optional<QString> LeesGedirigeerdMc()
    {
        return Lees(gedirigeerdMcWaarde, gedirigeerdMc, MeldingSoort::ExportGedirigeerdMcOnleesbaar);
    }
    std::optional<QString> LeesZonneboogHuizen()
    {
        return Lees(zonneboogHuizenWaarde, zonneboogHuizen, MeldingSoort::ExportZonneboogHuizenOnleesbaar);
    }
    std::optional<KnoopInstelling> LeesKnopen()
    {
        return Lees(knopenWaarde, knopen, MeldingSoort::ExportKnoopInstellingOnleesbaar);
    }
    std::optional<QString> LeesCompositeHuizen()
    {
        return Lees(compositeHuizenWaarde, compositeHuizen, MeldingSoort::ExportCompositeHuizenOnleesbaar);
    }

    void TelExtensie(const QString& sleutel)
    {
        for (auto& [bekend, aantal] : extensies) {
            if (bekend == sleutel) {
                ++aantal;
                return;
            }
        }
        extensies.emplace_back(sleutel, 1);
    }
};

// ---- folders ----------------------------------------------------------------------------

// Parents before their children; otherwise the folders keep their order. A folder
// whose parent is not in the content stays where it is, at the top level (the
// file names no folder it does not hold), and a cycle is written once, from the
// member reached last.
QList<ZodxFolder> BouwFolders(Context& ctx, const std::vector<BronMap>& mappen)
{
    const auto aantal = static_cast<qsizetype>(mappen.size());
    // Of two folders with one id, the first is the one found by id.
    QHash<qint32, qsizetype> perId;
    for (qsizetype i = 0; i < aantal; ++i) {
        if (!perId.contains(mappen[i].Id))
            perId.insert(mappen[i].Id, i);
    }

    std::vector<char> geplaatst(mappen.size(), 0);
    std::vector<char> inKeten(mappen.size(), 0);
    std::vector<qsizetype> keten;
    QList<ZodxFolder> uit;
    uit.reserve(aantal);
    for (qsizetype i = 0; i < aantal; ++i) {
        if (geplaatst[i])
            continue;
        keten.clear();
        keten.push_back(i);
        inKeten[i] = 1;
        while (true) {
            const BronMap& laatste = mappen[keten.back()];
            if (!laatste.OuderId)
                break;
            const auto ouder = perId.constFind(*laatste.OuderId);
            if (ouder == perId.cend() || geplaatst[*ouder] || inKeten[*ouder])
                break;
            keten.push_back(*ouder);
            inKeten[*ouder] = 1;
        }
        for (auto it = keten.rbegin(); it != keten.rend(); ++it) {
            inKeten[*it] = 0;
            if (geplaatst[*it])
                continue;
            geplaatst[*it] = 1;
            const BronMap& map = mappen[*it];
            ZodxFolder folder{map.Id, map.Naam};
            if (map.OuderId && ctx.mapIds.contains(*map.OuderId))
                folder.ParentId = map.OuderId;
            else if (map.OuderId)
                ctx.Meld(MeldingSoort::ZodxMapOuderHersteld, map.Naam.value_or(QString()),
                         ctx.EigenMapId(*map.OuderId));
            if (map.Beveiligd)
                folder.Protected = true;
            uit.append(std::move(folder));
        }
    }
    return uit;
}

// ---- chart members ----------------------------------------------------------------------

QString BepaalTijdzone(const Context& ctx, const std::optional<KaartDetails>& details, double breedte, double lengte,
                       const DatumTijd& lokaal, Duur offset)
{
    if (details && details->TijdzoneId && !TekstRegels::IsLeegOfWit(*details->TijdzoneId))
        return *details->TijdzoneId;
    if (const auto gevonden = ctx.tijdzones.Bepaal(breedte, lengte, lokaal, offset))
        return gevonden->TijdzoneId;
    return Utc;
}

void BouwAstronomie(ZodxChart& chart, const std::optional<KaartDetails>& details)
{
    if (!details || details->ZodiacSysteem == 0)
        return;
    chart.ZodiacSystem = ZodxAstronomieVertaling::SleutelVoor(ZodiacNummer{details->ZodiacSysteem});
    chart.Ayanamsa = ZodxAstronomieVertaling::SleutelVoor(AyanamsaNummer{details->Ayanamsa});
}

std::optional<QString> BepaalHouseSystem(Context& ctx, const BronKaartVerwijzing& sleutel, const QString& kaartTekst)
{
    if (!ctx.voorAnderProgramma) {
        if (!ctx.keuze)
            return std::nullopt;
        return ctx.keuze->VoorKaart(sleutel);
    }
    const HuizenSysteemKeuze keuze = ctx.keuze.value_or(HuizenSysteemKeuze{});
    QString systeem = keuze.VoorKaart(sleutel);
    ++ctx.huizenSystemen;
    if (systeem != keuze.Standaard)
        ctx.Meld(MeldingSoort::ZodxHuizenSysteemAfwijking, kaartTekst, systeem, sleutel.PersoonId);
    return systeem;
}

// The notes that have a title or a text; none when none remain.
std::optional<QList<ZodxNote>> BouwNotities(Context& ctx, const BronNotitieLijst& notities, const QString& kaartTekst,
                                            qint32 persoonId)
{
    if (!notities || notities->empty())
        return std::nullopt;
    QList<ZodxNote> uit;
    for (const BronNotitie& notitie : *notities) {
        const auto titel = Gevuld(notitie.Titel);
        const auto tekst = Gevuld(notitie.Tekst);
        if (!titel && !tekst) {
            ctx.Meld(MeldingSoort::ZodxNotitieLeegOvergeslagen, kaartTekst, std::nullopt, persoonId);
            continue;
        }
        ZodxNote note;
        note.Title = titel;
        note.Text = tekst;
        note.CreatedAt = notitie.AangemaaktOp;
        note.UpdatedAt = notitie.LaatstGewijzigdOp;
        note.Format = BbcodeBasic;
        uit.append(std::move(note));
    }
    if (uit.isEmpty())
        return std::nullopt;
    return uit;
}

// The main program's ruler settings of a chart, passed on as they are; nothing
// when they are incomplete or their text is no JSON. A lone surrogate in an
// escape, which the strict grammar refuses, is the one flaw a text can carry
// across: it goes out as U+FFFD, as the reader repairs it, with a notice.
std::shared_ptr<const ZodxJsonMap> BouwExtensions(Context& ctx, const std::optional<KaartDetails>& details,
                                                  const QString& kaartTekst, const QString& persoonsNaam,
                                                  qint32 persoonId)
{
    if (!details || !details->HeersersOverrideJson || !details->HeersersOverrideVersie)
        return nullptr;
    const QByteArray tekst = details->HeersersOverrideJson->toUtf8();
    JsonWaarde data;
    try {
        data = JsonWaarde::Lees(tekst);
    } catch (const JsonFout&) {
        JsonTokenizer::Opties losseSurrogaten;
        losseSurrogaten.weigerLosseSurrogaten = false;
        try {
            data = JsonWaarde::Lees(tekst, losseSurrogaten);
        } catch (const JsonFout&) {
            return nullptr;
        }
        ctx.Meld(MeldingSoort::ExportSurrogaatVervangen, kaartTekst, persoonsNaam, persoonId);
    }
    // Laid out like the rest of the document: the data one level inside the
    // extension's value, that value at the depth of a chart's extensions.
    JsonSchrijver dataSchrijver(ZodxFormaat::Opmaak);
    dataSchrijver.Waarde(data);
    const ZodxQuenvarisRulerOverridesWaarde waarde{*details->HeersersOverrideVersie,
                                                   ZodxRuweJson::Van(Inspringen(dataSchrijver.Uitvoer(), 1))};
    ZodxJsonMap extensies;
    extensies.Zet(RulerOverrides, ZodxRuweJson::Van(Inspringen(ZodxJsonContext::Schrijf(waarde), ExtensieDiepte)));
    if (ctx.voorAnderProgramma)
        ctx.TelExtensie(RulerOverrides);
    return ZodxGedeeld(std::move(extensies));
}

void BouwKnopen(Context& ctx, ZodxChart& chart)
{
    if (const auto knopen = ctx.LeesKnopen()) {
        chart.LunarNode = knopen->LunarNode;
        chart.BlackMoon = knopen->BlackMoon;
    }
}

// "age" and "direction" of a direction or progression; false when the age is
// no finite number, which the format has no text for.
bool ZetLeeftijd(ZodxTekstMap& parameters, const std::optional<KaartDetails>& details)
{
    const double waarde = details ? details->DirectieWaarde : 0.0;
    if (!std::isfinite(waarde))
        return false;
    parameters.Zet(QStringLiteral("age"), UitwisselSchrijver::FormatteerAge(std::abs(waarde)));
    parameters.Zet(QStringLiteral("direction"), waarde < 0 ? QStringLiteral("converse") : QStringLiteral("direct"));
    return true;
}

// The "question" of a horary chart, the only parameter it has.
std::shared_ptr<const ZodxTekstMap> VraagParameter(const std::optional<KaartDetails>& details)
{
    if (!details || !Gevuld(details->Vraag))
        return nullptr;
    ZodxTekstMap parameters;
    parameters.Zet(QStringLiteral("question"), *details->Vraag);
    return ZodxGedeeld(std::move(parameters));
}

// Null when the chart has no parameters; none when it cannot be written.
std::optional<std::shared_ptr<const ZodxTekstMap>> BouwParameters(Context& ctx, const BronHoroscoop& kaart)
{
    const std::optional<KaartDetails>& details = kaart.Details;
    ZodxTekstMap parameters;
    switch (kaart.Soort) {
    case BronHoroscoopSoort::Ingres:
        if (kaart.Seizoenspunt) {
            if (const auto punt = ZodxSeizoenspunten::SleutelVoor(static_cast<Seizoenspunt>(*kaart.Seizoenspunt)))
                parameters.Zet(QStringLiteral("point"), *punt);
        }
        break;
    case BronHoroscoopSoort::Harmonisch:
        if (kaart.Harmonische.value_or(0) >= 1)
            parameters.Zet(QStringLiteral("number"), QString::number(*kaart.Harmonische));
        break;
    case BronHoroscoopSoort::PrimaireDirecties: {
        if (!ZetLeeftijd(parameters, details))
            return std::nullopt;
        parameters.Zet(QStringLiteral("key"), QStringLiteral("naibod"));
        std::optional<QString> methode = details ? Gevuld(details->DirectieMethode) : std::nullopt;
        if (const auto sleutel = QuenvarisRekenwijze::RegisterWaardeVoor(methode.value_or(QStringLiteral("Ptolemaeisch"))))
            parameters.Zet(QStringLiteral("method"), *sleutel);
        parameters.Zet(QStringLiteral("latitude"), QStringLiteral("promissor"));
        if (const auto mc = ctx.LeesGedirigeerdMc())
            parameters.Zet(QStringLiteral("angles"), *mc);
        break;
    }
    case BronHoroscoopSoort::SecundaireDirecties:
    case BronHoroscoopSoort::TertiaireDirecties:
    case BronHoroscoopSoort::MinEenDirectie:
        if (!ZetLeeftijd(parameters, details))
            return std::nullopt;
        parameters.Zet(QStringLiteral("angles"), QStringLiteral("quotidian"));
        break;
    case BronHoroscoopSoort::ZonneboogDirecties:
        if (!ZetLeeftijd(parameters, details))
            return std::nullopt;
        if (const auto huizen = ctx.LeesZonneboogHuizen())
            parameters.Zet(QStringLiteral("houses"), *huizen);
        break;
    case BronHoroscoopSoort::Composiet:
        if (const auto huizen = ctx.LeesCompositeHuizen()) {
            parameters.Zet(QStringLiteral("houses"), *huizen);
            // The anchor only means something for houses from the cusps'
            // midpoints; the main program uses none.
            const std::optional<QString> type = QStringLiteral("composite");
            if (ZodxRekenparameters::GebruiktAnker(type, &parameters)) {
                const auto& anker = ZodxRekenparameters::Anker();
                parameters.Zet(anker.Sleutel, anker.Register.first());
            }
        }
        break;
    case BronHoroscoopSoort::Uurhoek:
        return VraagParameter(details);
    default:
        break;
    }
    if (parameters.IsLeeg())
        return nullptr;
    return ZodxGedeeld(std::move(parameters));
}

ZodxLijst<ZodxChartReference> BouwParents(Context& ctx, const BronHoroscoop& kaart, const QString& kaartTekst)
{
    if (kaart.Soort != BronHoroscoopSoort::Synastrie && kaart.Soort != BronHoroscoopSoort::Composiet
        && kaart.Soort != BronHoroscoopSoort::Combine)
        return nullptr;
    // A parent chart that the file leaves out is not referred to: the link
    // is missing from the file as if it had never been made.
    const auto inBestand = [&ctx](const std::optional<BronKaartVerwijzing>& ouder) {
        return ouder && (!ctx.geschrevenDoelen || ctx.geschrevenDoelen->contains(*ouder));
    };
    const bool weggelaten = (kaart.Ouder1 && !inBestand(kaart.Ouder1)) || (kaart.Ouder2 && !inBestand(kaart.Ouder2));
    if (weggelaten || (!kaart.Ouder1 && !kaart.Ouder1OnvindbaarAlGemeld)
        || (!kaart.Ouder2 && !kaart.Ouder2OnvindbaarAlGemeld))
        ctx.Meld(MeldingSoort::ExportOuderKoppelingOntbreekt, kaartTekst, std::nullopt, kaart.PersoonId);
    QList<ZodxChartReference> ouders;
    for (const auto& ouder : {kaart.Ouder1, kaart.Ouder2}) {
        if (inBestand(ouder))
            ouders.append(ZodxChartReference{ouder->PersoonId, ouder->Volgnummer, Ouder});
    }
    if (ouders.isEmpty())
        return nullptr;
    return Lijst(std::move(ouders));
}

ZodxLocation BouwLocatie(double breedte, double lengte, const std::optional<KaartDetails>& details,
                         const std::optional<QString>& plaats, const std::optional<QString>& land)
{
    ZodxLocation locatie;
    locatie.Latitude = breedte;
    locatie.Longitude = lengte;
    if (details)
        locatie.Altitude = details->Hoogte;
    locatie.PlaceName = Gevuld(plaats);
    locatie.Country = Gevuld(land);
    return locatie;
}

// ---- charts -----------------------------------------------------------------------------

QString Weergavenaam(const BronPersoon& persoon)
{
    QString naam = persoon.VolledigeNaam();
    return naam.isEmpty() ? UitwisselSchrijver::Naamloos : naam;
}

// The format holds finite numbers only: JSON has no text for infinity or NaN.
bool IsSchrijfbarePlaats(double breedte, double lengte, const std::optional<KaartDetails>& details)
{
    const bool hoogteEindig = !details || !details->Hoogte || std::isfinite(*details->Hoogte);
    return std::isfinite(breedte) && std::isfinite(lengte) && hoogteEindig;
}

// The time record that `bouw` makes, or none when its local time or its UTC
// moment leaves the years 1 to 9999, which every moment of the format keeps to.
template <class Bouw>
std::optional<ZodxTime> ProbeerTijd(const Bouw& bouw)
{
    try {
        return bouw();
    } catch (const ArgumentBuitenBereikFout&) {
        return std::nullopt;
    }
}

// A chart is left out, rather than failing the whole export, when the format
// cannot hold its moment or a number of it; without its natal chart the person
// goes too.
void MeldOnschrijfbaar(Context& ctx, const QString& kaartTekst, const BronPersoon& persoon)
{
    ctx.Meld(MeldingSoort::ExportKaartNietSchrijfbaar, kaartTekst, Weergavenaam(persoon), persoon.Id);
}

// None, with a notice, when the format cannot hold the chart.
std::optional<ZodxChart> BouwRadixChart(Context& ctx, const BronPersoon& persoon)
{
    const std::optional<KaartDetails>& details = persoon.RadixDetails;
    const DatumTijd lokaal = *persoon.LokaleGeboorteTijd;
    const double breedte = *persoon.Breedtegraad;
    const double lengte = *persoon.Lengtegraad;
    const Duur offset = persoon.Afwijking.value_or(Duur());
    const bool lmt = details && details->IsLmt;

    const std::optional<QString> label = details ? Gevuld(details->RadixLabel) : std::nullopt;
    const QString kaartTekst = label.value_or(Radix);

    // A place off the globe is no place the receiver can take back, as in the
    // fixed-width formats: the person is left out and named.
    if (std::isfinite(breedte) && std::isfinite(lengte) && !BronPersoon::IsOpAarde(breedte, lengte)) {
        ctx.Meld(MeldingSoort::PersoonZonderGeboortegegevens, Weergavenaam(persoon), std::nullopt, persoon.Id);
        return std::nullopt;
    }

    std::optional<ZodxTime> tijd;
    if (IsSchrijfbarePlaats(breedte, lengte, details)) {
        const QString zone = BepaalTijdzone(ctx, details, breedte, lengte, lokaal, offset);
        tijd = ProbeerTijd([&] {
            return ZodxTijdHelper::Bouw(lokaal, offset, zone, persoon.TijdOnbekend,
                                        lmt ? std::optional<QString>(Lmt) : std::nullopt);
        });
    }
    if (!tijd) {
        MeldOnschrijfbaar(ctx, kaartTekst, persoon);
        return std::nullopt;
    }

    ZodxChart chart{0, std::move(*tijd),
                    BouwLocatie(breedte, lengte, details, persoon.GeboorteStad, persoon.GeboorteLand)};
    chart.Label = label;
    if (details) {
        if (auto notities = BouwNotities(ctx, details->Notities, kaartTekst, persoon.Id))
            chart.Notes = Lijst(std::move(*notities));
    }
    chart.Extensions = BouwExtensions(ctx, details, kaartTekst, Weergavenaam(persoon), persoon.Id);
    BouwAstronomie(chart, details);
    chart.HouseSystem = BepaalHouseSystem(ctx, BronKaartVerwijzing{persoon.Id, 0}, kaartTekst);
    BouwKnopen(ctx, chart);
    return chart;
}

// None for a chart without a moment; none with a notice when the format cannot
// hold the chart.
std::optional<ZodxChart> BouwAfgeleideChart(Context& ctx, const BronHoroscoop& kaart, const BronPersoon& eigenaar)
{
    if (!kaart.MomentUtc)
        return std::nullopt;
    const auto& types = ZodxChartType::SleutelPerSoort();
    const auto type = types.find(kaart.Soort);
    if (type == types.end())
        return std::nullopt;
    const std::optional<KaartDetails>& details = kaart.Details;
    const Moment& moment = *kaart.MomentUtc;
    const double breedte = kaart.Breedtegraad ? *kaart.Breedtegraad : eigenaar.Breedtegraad.value_or(0.0);
    const double lengte = kaart.Lengtegraad ? *kaart.Lengtegraad : eigenaar.Lengtegraad.value_or(0.0);
    const std::optional<QString> plaats = Gevuld(kaart.Stad) ? kaart.Stad : eigenaar.GeboorteStad;
    const std::optional<QString> land = Gevuld(kaart.Land) ? kaart.Land : eigenaar.GeboorteLand;

    const std::optional<QString> label = Gevuld(kaart.Label);
    const QString kaartTekst = label.value_or(type->second);

    if (std::isfinite(breedte) && std::isfinite(lengte) && !BronPersoon::IsOpAarde(breedte, lengte)) {
        ctx.Meld(MeldingSoort::ExportKaartZonderPlaats, kaartTekst, Weergavenaam(eigenaar), eigenaar.Id);
        return std::nullopt;
    }

    std::optional<ZodxTime> tijd;
    if (IsSchrijfbarePlaats(breedte, lengte, details)) {
        const QString zone = BepaalTijdzone(ctx, details, breedte, lengte, moment.KlokTijd(), moment.Afwijking());
        tijd = ProbeerTijd([&] {
            if (details && details->IsLmt) {
                const Duur offset = ZodxTijdHelper::LmtAfwijking(lengte);
                return ZodxTijdHelper::Bouw(moment.UtcTijd() + offset, offset, zone, false, Lmt);
            }
            return ZodxTijdHelper::Bouw(moment.KlokTijd(), moment.Afwijking(), zone, false, std::nullopt);
        });
    }
    const auto parameters = tijd ? BouwParameters(ctx, kaart) : std::nullopt;
    if (!parameters) {
        MeldOnschrijfbaar(ctx, kaartTekst, eigenaar);
        return std::nullopt;
    }

    ZodxChart chart{kaart.Volgnummer, std::move(*tijd), BouwLocatie(breedte, lengte, details, plaats, land)};
    chart.Type = type->second;
    chart.Label = label;
    chart.Parameters = *parameters;
    if (details) {
        if (auto notities = BouwNotities(ctx, details->Notities, kaartTekst, kaart.PersoonId))
            chart.Notes = Lijst(std::move(*notities));
    }
    chart.Parents = BouwParents(ctx, kaart, kaartTekst);
    chart.Extensions = BouwExtensions(ctx, details, kaartTekst, Weergavenaam(eigenaar), kaart.PersoonId);
    BouwAstronomie(chart, details);
    chart.HouseSystem = BepaalHouseSystem(ctx, BronKaartVerwijzing{kaart.PersoonId, kaart.Volgnummer}, kaartTekst);
    BouwKnopen(ctx, chart);
    return chart;
}

// ---- subjects ---------------------------------------------------------------------------

// The person's folder when the document holds it; a folder it does not hold is
// left off, with a notice, so the person lands at the top level.
std::optional<qint32> MapVan(Context& ctx, const BronPersoon& persoon)
{
    if (!persoon.MapId || ctx.mapIds.contains(*persoon.MapId))
        return persoon.MapId;
    ctx.Meld(MeldingSoort::OnbekendeMap, Weergavenaam(persoon), ctx.EigenMapId(*persoon.MapId), persoon.Id);
    return std::nullopt;
}

// Without birth time or place there is no natal chart to write: the person is
// left out, and named.
bool HeeftGeboortegegevens(Context& ctx, const BronPersoon& persoon)
{
    if (persoon.HeeftBruikbareGeboortegegevens())
        return true;
    ctx.Meld(MeldingSoort::PersoonZonderGeboortegegevens, Weergavenaam(persoon), std::nullopt, persoon.Id);
    return false;
}

std::optional<ZodxSubject> BouwSubject(Context& ctx, const BronPersoon& persoon,
                                       const std::vector<BronHoroscoop>& kaarten)
{
    if (!HeeftGeboortegegevens(ctx, persoon))
        return std::nullopt;
    auto radix = BouwRadixChart(ctx, persoon);
    if (!radix)
        return std::nullopt;
    QList<ZodxChart> charts;
    charts.reserve(static_cast<qsizetype>(kaarten.size()) + 1);
    charts.append(std::move(*radix));
    for (const BronHoroscoop& kaart : kaarten) {
        if (auto chart = BouwAfgeleideChart(ctx, kaart, persoon))
            charts.append(std::move(*chart));
    }
    ZodxSubject subject{persoon.Id, Weergavenaam(persoon), Lijst(std::move(charts))};
    subject.GivenName = Gevuld(persoon.Voornaam);
    subject.NamePrefix = Gevuld(persoon.Tussenvoegsels);
    subject.FamilyName = Gevuld(persoon.Achternaam);
    subject.FolderId = MapVan(ctx, persoon);
    subject.Notes = Gevuld(persoon.Notities);
    return subject;
}

// A horary chart that had no querent where it was read: the person carries the
// chart's moment, place and details, and goes back out as the subject of kind
// "horary" it came from, with its question. Such a chart keeps no derived
// charts, so none are written.
std::optional<ZodxSubject> BouwLosseUurhoekSubject(Context& ctx, const BronPersoon& persoon)
{
    if (!HeeftGeboortegegevens(ctx, persoon))
        return std::nullopt;
    auto chart = BouwRadixChart(ctx, persoon);
    if (!chart)
        return std::nullopt;
    chart->Parameters = VraagParameter(persoon.RadixDetails);
    ZodxSubject subject{persoon.Id, Weergavenaam(persoon), Lijst(QList<ZodxChart>{std::move(*chart)})};
    subject.Kind = Horary;
    subject.FolderId = MapVan(ctx, persoon);
    subject.Notes = Gevuld(persoon.Notities);
    return subject;
}

// One subject of kind "horary" per horary chart of a querent the tool made up;
// the querent itself is never written.
template <class Schrijf>
void BouwLosseUurhoeken(Context& ctx, const BronPersoon& vragensteller, const std::vector<BronHoroscoop>& kaarten,
                        const Schrijf& schrijf)
{
    const QString naam = Weergavenaam(vragensteller);
    BronPersoon eigenaar = vragensteller;
    eigenaar.GeboorteStad.reset();
    eigenaar.GeboorteLand.reset();
    eigenaar.Notities.reset();
    eigenaar.RadixDetails.reset();

    std::optional<QString> subjectNotities = Gevuld(vragensteller.Notities);
    if (FictieveVragensteller::IsVasteNotitieTekst(subjectNotities))
        subjectNotities.reset();
    std::vector<BronNotitie> extraNotities;
    if (vragensteller.RadixDetails && vragensteller.RadixDetails->Notities) {
        for (const BronNotitie& notitie : *vragensteller.RadixDetails->Notities) {
            if (!FictieveVragensteller::IsVasteNotitie(&notitie))
                extraNotities.push_back(notitie);
        }
    }
    const BronNotitieLijst extra =
        extraNotities.empty() ? nullptr : std::make_shared<const std::vector<BronNotitie>>(std::move(extraNotities));

    std::optional<std::optional<qint32>> map;
    std::size_t geschreven = 0;
    for (const BronHoroscoop& kaart : kaarten) {
        if (!kaart.Breedtegraad || !kaart.Lengtegraad)
            continue;
        auto chart = BouwAfgeleideChart(ctx, kaart, eigenaar);
        if (!chart)
            continue;
        if (extra) {
            QList<ZodxNote> notities = chart->Notes ? *chart->Notes : QList<ZodxNote>{};
            if (auto erbij = BouwNotities(ctx, extra, naam, vragensteller.Id))
                notities.append(*erbij);
            chart->Notes = Lijst(std::move(notities));
        }
        chart->Sequence = 0;
        chart->Type.reset();

        // Written under the next free id, which may lie beyond the record's 32 bits.
        ZodxSubject subject{0, naam, Lijst(QList<ZodxChart>{std::move(*chart)})};
        subject.Kind = Horary;
        if (!map)
            map = MapVan(ctx, vragensteller);
        subject.FolderId = *map;
        subject.Notes = subjectNotities;
        schrijf(subject, ctx.volgendSubjectId++);
        ++geschreven;
    }
    if (kaarten.empty() || geschreven != kaarten.size())
        ctx.Meld(MeldingSoort::FictieveVragenstellerNietGeexporteerd, naam, std::nullopt, vragensteller.Id);
}

bool VerwijstNaarOuders(BronHoroscoopSoort soort)
{
    return soort == BronHoroscoopSoort::Synastrie || soort == BronHoroscoopSoort::Composiet
        || soort == BronHoroscoopSoort::Combine;
}

// The charts among those referred to as parents that the document will hold.
// The subjects are written one by one, so which of them the file leaves out must
// be known before the first: the persons referred to are built once beforehand,
// on a context of their own whose notices and counts are dropped. Nothing that
// decides whether a chart can be written depends on the main program's
// settings, so that context asks for none.
QSet<BronKaartVerwijzing> GeschrevenDoelen(IBronInhoud* inhoud, const Context& ctx)
{
    QSet<BronKaartVerwijzing> doelen;
    QSet<qint32> personen;
    for (const BronHoroscoop& kaart : BronInhoudExtensies::AlleHoroscopen(inhoud, PaginaGrootte)) {
        if (!VerwijstNaarOuders(kaart.Soort))
            continue;
        for (const auto& ouder : {kaart.Ouder1, kaart.Ouder2}) {
            if (ouder)
                personen.insert(ouder->PersoonId);
        }
    }
    if (personen.isEmpty())
        return doelen;

    const UitwisselSchrijver::TekstLeverancier geenTekst;
    const UitwisselSchrijver::KnoopLeverancier geenKnopen;
    Context proef(geenTekst, geenTekst, geenKnopen, geenTekst, ctx.tijdzones, ctx.voorAnderProgramma, ctx.keuze);
    proef.mapIds = ctx.mapIds;
    for (const BronPersoon& persoon : BronInhoudExtensies::AllePersonen(inhoud, PaginaGrootte)) {
        if (!personen.contains(persoon.Id))
            continue;
        proef.meldingen.clear();
        if (persoon.IsLosseUurhoek) {
            if (BouwLosseUurhoekSubject(proef, persoon))
                doelen.insert(BronKaartVerwijzing{persoon.Id, 0});
            continue;
        }
        std::vector<BronHoroscoop> kaarten = inhoud->HoroscopenVan(persoon.Id);
        // A made-up querent is never written; its horary charts go out under new ids.
        if (FictieveVragensteller::Herkent(&persoon, std::span<const BronHoroscoop>(kaarten)))
            continue;
        if (const auto subject = BouwSubject(proef, persoon, kaarten)) {
            for (const ZodxChart& chart : *subject->Charts)
                doelen.insert(BronKaartVerwijzing{persoon.Id, chart.Sequence});
        }
    }
    return doelen;
}

void VoegSamenvattendeMeldingenToe(Context& ctx)
{
    if (!ctx.voorAnderProgramma)
        return;
    if (ctx.huizenSystemen > 0) {
        const QString standaard = ctx.keuze ? ctx.keuze->Standaard : Placidus;
        ctx.Meld(MeldingSoort::ZodxHuizenSysteemOpgelegd, standaard, QString::number(ctx.huizenSystemen));
    }
    for (const auto& [sleutel, aantal] : ctx.extensies)
        ctx.Meld(MeldingSoort::ZodxQuenvarisEigenVeldGebruikt, sleutel, QString::number(aantal));
}

} // namespace

// ---- the writer -------------------------------------------------------------------------

UitwisselSchrijver::UitwisselSchrijver(TekstLeverancier gedirigeerdMc, TekstLeverancier zonneboogHuizen,
                                       KnoopLeverancier knopen, TekstLeverancier compositeHuizen,
                                       TijdzoneBepaler tijdzones)
    : m_gedirigeerdMc(std::move(gedirigeerdMc))
    , m_zonneboogHuizen(std::move(zonneboogHuizen))
    , m_knopen(std::move(knopen))
    , m_compositeHuizen(std::move(compositeHuizen))
    , m_tijdzones(tijdzones)
{
}

QString UitwisselSchrijver::FormatteerAge(double leeftijd)
{
    const QByteArray kortste = JsonSchrijver::KortsteVorm(leeftijd);
    const qsizetype punt = kortste.indexOf('.');
    bool gewoon = punt > 0 && kortste.size() - punt - 1 >= 6;
    for (qsizetype i = 0; gewoon && i < kortste.size(); ++i)
        gewoon = i == punt || (kortste[i] >= '0' && kortste[i] <= '9');
    if (gewoon)
        return QString::fromLatin1(kortste);
    // printf rounds the exact binary value and never uses the locale's mark
    // here: the program never sets a numeric locale other than "C".
    char tekst[400];
    std::snprintf(tekst, sizeof tekst, "%.6f", leeftijd);
    return QString::fromLatin1(tekst);
}

std::vector<Melding> UitwisselSchrijver::SchrijfNaarStroom(IBronInhoud* inhoud, Stroom* doel,
                                                           const std::optional<Moment>& gegenereerdOp,
                                                           const std::optional<QString>& generator,
                                                           bool voorAnderProgramma,
                                                           const std::optional<HuizenSysteemKeuze>& keuze,
                                                           const AnnuleringsToken& ct) const
{
    if (!inhoud)
        throw ArgumentNullFout(QStringLiteral("inhoud"));
    if (!doel)
        throw ArgumentNullFout(QStringLiteral("doel"));

    Context ctx(m_gedirigeerdMc, m_zonneboogHuizen, m_knopen, m_compositeHuizen, m_tijdzones, voorAnderProgramma,
                keuze);
    ctx.ZetEigenIds(inhoud->EigenIds());
    const std::vector<BronMap> mappen = inhoud->Mappen();
    for (const BronMap& map : mappen)
        ctx.mapIds.insert(map.Id);
    const QSet<BronKaartVerwijzing> doelen = GeschrevenDoelen(inhoud, ctx);
    ctx.geschrevenDoelen = &doelen;

    BufferSchrijfStroom buffer(*doel);
    JsonSchrijver json(buffer, ZodxFormaat::Opmaak);
    json.BeginObject();
    json.Naam(QString::fromLatin1(ZodxDocument::Json::Format));
    json.Tekst(ZodxFormaat::Formaat());
    json.Naam(QString::fromLatin1(ZodxDocument::Json::Version));
    json.Getal(ZodxFormaat::Versie);
    if (gegenereerdOp) {
        json.Naam(QString::fromLatin1(ZodxDocument::Json::GeneratedAt));
        // In UTC, in the form the contract gives every instant.
        json.OnbewerkteTekst(TijdTekst::FormatteerCompact(gegenereerdOp->NaarUtc()));
    }
    if (generator) {
        json.Naam(QString::fromLatin1(ZodxDocument::Json::Generator));
        json.Tekst(*generator);
    }
    if (!mappen.empty()) {
        json.Naam(QString::fromLatin1(ZodxDocument::Json::Folders));
        const QList<ZodxFolder> folders = BouwFolders(ctx, mappen);
        if (ctx.vertaling)
            ZodxJsonContext::Schrijf(json, folders, *ctx.vertaling);
        else
            ZodxJsonContext::Schrijf(json, folders);
        json.Spoel();
    }
    json.Naam(QString::fromLatin1(ZodxDocument::Json::Subjects));
    json.BeginLijst();

    const auto schrijf = [&](const ZodxSubject& subject, std::optional<qint64> id = std::nullopt) {
        ct.WerpAlsAangevraagd();
        if (ctx.vertaling)
            ZodxJsonContext::Schrijf(json, subject, id.value_or(ctx.SubjectIdInBestand(subject.Id)), *ctx.vertaling);
        else if (id)
            ZodxJsonContext::Schrijf(json, subject, *id);
        else
            ZodxJsonContext::Schrijf(json, subject);
        json.Spoel();
    };

    // Subjects of horary charts without a querent get ids above every person's
    // id in the file.
    // Finding the highest takes a pass over all persons, made only once a
    // querent shows up: most exports have none.
    bool idBekend = false;
    const auto eersteVrijeId = [&] {
        if (idBekend)
            return;
        qint64 hoogste = 0;
        bool personen = false;
        for (const BronPersoon& persoon : BronInhoudExtensies::AllePersonen(inhoud, PaginaGrootte)) {
            const qint64 id = ctx.SubjectIdInBestand(persoon.Id);
            hoogste = personen ? std::max(hoogste, id) : id;
            personen = true;
        }
        ctx.volgendSubjectId = personen ? hoogste + 1 : 1;
        idBekend = true;
    };

    for (const BronPersoon& persoon : BronInhoudExtensies::AllePersonen(inhoud, PaginaGrootte)) {
        if (persoon.IsLosseUurhoek) {
            if (const auto subject = BouwLosseUurhoekSubject(ctx, persoon))
                schrijf(*subject);
            continue;
        }
        std::vector<BronHoroscoop> kaarten = inhoud->HoroscopenVan(persoon.Id);
        std::stable_sort(kaarten.begin(), kaarten.end(), [](const BronHoroscoop& a, const BronHoroscoop& b) {
            return a.Volgnummer < b.Volgnummer;
        });
        if (FictieveVragensteller::Herkent(&persoon, std::span<const BronHoroscoop>(kaarten))) {
            eersteVrijeId();
            BouwLosseUurhoeken(ctx, persoon, kaarten, schrijf);
            continue;
        }
        if (const auto subject = BouwSubject(ctx, persoon, kaarten))
            schrijf(*subject);
    }

    json.EindLijst();
    json.EindObject();
    json.Spoel();
    buffer.Spoel();
    VoegSamenvattendeMeldingenToe(ctx);
    return std::move(ctx.meldingen);
}

} // namespace Kern
