/*
 * Turns the subjects and charts of an exchange file into person and chart records, with notices
 * for what is changed, left out or refused. VerwerkSubject finds the one natal chart, sets
 * repeated sequence numbers aside and passes the other charts to VerwerkAfgeleideChart. That
 * checks a chart, settles its kind, if need be through a replacement from TransitVoor, and has
 * MaakHoroscoop build it. A horary subject goes through VerwerkLosseUurhoek instead. Notices
 * collect in lists per chart and per subject, while the Leescontext takes the counts.
 */
#include "exchange/ZodxConversie.h"

#include "basis/Fouten.h"
#include "basis/GetalTekst.h"
#include "basis/TijdTekst.h"
#include "exchange/Leescontext.h"
#include "exchange/QuenvarisRekenwijze.h"
#include "exchange/ZodxAstronomie.h"
#include "exchange/ZodxChartType.h"
#include "exchange/ZodxJsonContext.h"
#include "exchange/ZodxKaartControle.h"
#include "exchange/ZodxLeesHulp.h"
#include "exchange/ZodxLichamen.h"
#include "exchange/ZodxNoteFormaten.h"
#include "exchange/ZodxRecordControle.h"
#include "exchange/ZodxSeizoenspunten.h"
#include "exchange/ZodxTijdHelper.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Kern {

namespace {

using S = MeldingSoort;

// A synodic month in days: one year of a minor progression.
constexpr double DagenPerMaanmaand = 29.53059;
// The longest shift that can still land inside the date-time range.
constexpr double GrootsteVerschuivingDagen = 3652058.0;
// The mean Gregorian year; used only to estimate the year shown in a notice, never to compute a
// moment.
constexpr double DagenPerJaar = 365.2425;

// Ties each notice to the subject's id. Only the transit notice in VerwerkAfgeleideChart fills in
// aanvulling.
Melding Maak(MeldingSoort soort, const std::optional<QString>& onderwerp, const std::optional<QString>& detail,
             const ZodxSubject& subject, const std::optional<QString>& aanvulling = std::nullopt)
{
    return Melding{soort, onderwerp, detail, subject.Id, aanvulling};
}

// Read in place: most records need the name only for a notice.
const QString& Weergavenaam(const ZodxSubject& subject)
{
    // Static because a reference is returned: a local empty string would be gone before the caller
    // read it. For the same reason the subject must outlive the result.
    static const QString geenNaam;
    return subject.DisplayName ? *subject.DisplayName : geenNaam;
}

// The notices about a record's unknown and removed members. Most records have
// neither, and then no notice subject is made only to be thrown away.
void MeldLeden(const ZodxLijst<QString>& onbekend, const ZodxLijst<QString>& genegeerd, const QString& onderwerp,
               qint32 persoonId, std::vector<Melding>& meldingen)
{
    if (onbekend)
        ZodxRecordControle::MeldOnbekendeLeden(onbekend, onderwerp, persoonId, meldingen);
    if (genegeerd)
        ZodxRecordControle::MeldGenegeerdeLeden(genegeerd, onderwerp, persoonId, meldingen);
}

// The kinds that store an age as DirectieWaarde. They are the kinds of the types that
// ZodxChartType defines by "direction" and "age", so a new kind of that sort must be added here
// too, or its age would not be kept.
bool IsRichtingSoort(BronHoroscoopSoort soort)
{
    switch (soort) {
    case BronHoroscoopSoort::PrimaireDirecties:
    case BronHoroscoopSoort::SecundaireDirecties:
    case BronHoroscoopSoort::ZonneboogDirecties:
    case BronHoroscoopSoort::TertiaireDirecties:
    case BronHoroscoopSoort::MinEenDirectie:
        return true;
    default:
        return false;
    }
}

// Relies on the kinds being numbered from 0 up to the count: -1 and the count itself are both
// refused.
bool IsGeldigeSoort(BronHoroscoopSoort soort)
{
    const auto waarde = static_cast<qint32>(soort);
    return waarde >= 0 && waarde < AantalBronHoroscoopSoorten;
}

// A template because the notices come from a std::vector in one place and from a QList in another.
// Source and target must be different containers, since a vector cannot insert a range of itself.
template <class Lijst>
void VoegToe(std::vector<Melding>& doel, const Lijst& bron)
{
    doel.insert(doel.end(), bron.begin(), bron.end());
}

// False for an absent text as well as for one that is present but empty. Callers use it to decide
// whether a label can serve or another text must take its place.
bool HeeftInhoud(const std::optional<QString>& tekst)
{
    return tekst && !ZodxRecordControle::IsLeegMaarAanwezig(tekst);
}

// A null list counts as zero, and a link without a role counts for no role at all. Roles compare
// exactly.
qsizetype AantalMetRol(const ZodxLijst<ZodxChartReference>& ouders, QStringView rol)
{
    if (!ouders)
        return 0;
    qsizetype aantal = 0;
    for (const auto& ouder : *ouders) {
        if (ouder.Role && *ouder.Role == rol)
            ++aantal;
    }
    return aantal;
}

// Turns a null list into an empty one, so that the result needs no null test. Copying a QList
// shares its data, which keeps this cheap.
QList<ZodxChartReference> Lijst(const ZodxLijst<ZodxChartReference>& lijst)
{
    return lijst ? *lijst : QList<ZodxChartReference>();
}

// The moment of a local time and its offset. An offset a moment can carry (whole
// minutes, at most 14 hours) is kept; any other offset the format allows (up to
// 18 hours, seconds too) and local mean time give the same instant in UTC.
// None when the instant leaves the date-time range.
std::optional<Moment> MomentVan(const DatumTijd& lokaal, Duur afwijking, bool inUtc)
{
    // UTC is the local time less the offset: 12:00 at +02:00 gives 10:00. The range is tested on
    // the bare ticks, before a date-time is made of them.
    const qint64 utcTicks = lokaal.Ticks() - afwijking.Ticks();
    if (utcTicks < DatumTijd::KleinsteTicks || utcTicks > DatumTijd::GrootsteTicks)
        return std::nullopt;
    // In this branch the offset itself is not kept, only the instant. MaakHoroscoop reports that
    // for an offset such as +15:00, but not for local mean time.
    if (inUtc || !Moment::IsGeldigeAfwijking(afwijking))
        return Moment::VanUtc(DatumTijd::VanTicks(utcTicks, DatumTijdSoort::Utc));
    return Moment(lokaal, afwijking);
}

// Without a location the chart's place members keep their defaults.
void ZetPlaats(BronHoroscoop& horoscoop, const ZodxChart& kaart)
{
    if (!kaart.Location)
        return;
    horoscoop.Breedtegraad = kaart.Location->Latitude;
    horoscoop.Lengtegraad = kaart.Location->Longitude;
    horoscoop.Stad = kaart.Location->PlaceName;
    horoscoop.Land = kaart.Location->Country;
}

// The offset and the local time of a chart's time record: as the chart checks
// read them, else read here.
std::pair<std::optional<Duur>, std::optional<DatumTijd>> TijdVan(const ZodxTime& tijd,
                                                                 const ZodxKaartControle::Gelezen* gelezen)
{
    // Each value falls back on its own, so an offset that was already read is used even when the
    // local time must still be parsed. A caller whose chart is not the one that was checked must
    // pass null for gelezen, or it would get the times of the other chart.
    return {gelezen && gelezen->Afwijking ? gelezen->Afwijking : ZodxTijdHelper::ProbeerOffset(tijd.UtcOffset),
            gelezen && gelezen->LokaleTijd ? gelezen->LokaleTijd : ZodxTijdHelper::ProbeerLokaleTijd(tijd.LocalTime)};
}

// What both chart builders do besides the moment: details, counters and the
// chart's own unknown and ignored members.
void BouwGemeenschappelijk(const ZodxChart& kaart, BronHoroscoopSoort soort, const ZodxSubject& subject,
                           ZodxConversie::KaartUitvoer& uitvoer, Leescontext& context, BronHoroscoop& horoscoop,
                           bool metTijdGegevens, std::optional<Duur> afwijking,
                           const ZodxKaartControle::Gelezen* gelezen)
{
    // The details get no radixLabel here; only the natal chart of VerwerkSubject has one. A chart
    // without a time passes metTijdGegevens as false and skips the time notices.
    const QString naam = ZodxKaartControle::KaartNaam(kaart);
    horoscoop.Details = ZodxConversie::BouwKaartDetails(kaart, soort, std::nullopt, subject, uitvoer.Meldingen,
                                                        uitvoer.NotitieMeldingen, context, gelezen);
    if (ZodxKaartControle::HuizenSysteemTelt(kaart, naam, subject, uitvoer.Meldingen, context))
        context.Tel(S::ZodxHuizenSysteemGenegeerd);
    if (ZodxKaartControle::HeeftOnbekendeSleutels(kaart))
        context.Tel(S::ZodxSleutelsNietBewaard);
    if (kaart.Source)
        context.Tel(S::ZodxBronNietBewaard);
    if (metTijdGegevens)
        ZodxConversie::TelTijdGegevens(kaart, ZodxConversie::LabelOfType(kaart), afwijking, subject,
                                       uitvoer.Meldingen, context);
    MeldLeden(kaart.OnbekendeLeden, kaart.GenegeerdeLeden, naam, subject.Id, uitvoer.Meldingen);
}

} // namespace

// Tests whether the label is present, not whether it has content: an empty label is returned as it
// is, and the type is used only when there is no label. Compare HeeftInhoud, which does look at
// the content.
QString ZodxConversie::LabelOfType(const ZodxChart& kaart)
{
    if (kaart.Label)
        return *kaart.Label;
    if (kaart.Type)
        return *kaart.Type;
    return QStringLiteral("?");
}

QString ZodxConversie::VolgnummerUitBestand(const ZodxGroteIds* ids, qint32 subjectId, qint32 volgnummer)
{
    return ZodxRecordControle::VolgnummerUitBestand(ids, subjectId, volgnummer);
}

std::pair<QString, QString> ZodxConversie::NaarNaamdelen(const ZodxSubject& subject)
{
    const QString voornaam = subject.GivenName.value_or(QString());
    QString achternaam = subject.FamilyName.value_or(QString());
    // The display name steps in only when both parts are empty, and then as the surname: a display
    // name "Test" gives an empty first name and "Test". One filled part is enough to leave the
    // other empty.
    if (voornaam.isEmpty() && achternaam.isEmpty())
        achternaam = Weergavenaam(subject);
    return {voornaam, achternaam};
}

// Returns the system first and the ayanamsa second. Both are plain integers, so the compiler would
// not notice if a caller swapped them. A value without a translation becomes 0.
std::pair<qint32, qint32> ZodxConversie::VerwerkAstronomie(const ZodxChart& kaart)
{
    return {ZodxAstronomieVertaling::SysteemVoor(kaart.ZodiacSystem).value_or(0),
            ZodxAstronomieVertaling::AyanamsaVoor(kaart.Ayanamsa).value_or(0)};
}

// Works in two steps: the extension entry is parsed into a wrapper with a version and a Data part,
// and Data is passed on as raw JSON text without being interpreted. An absent extension, an empty
// entry and empty Data all give an empty result.
ZodxConversie::HeersersOverride ZodxConversie::VerwerkQuenvarisRulerOverridesExtensie(const ZodxChart& kaart)
{
    if (!kaart.Extensions)
        return {};
    const ZodxRuweJson* ruw = kaart.Extensions->Zoek(ZodxLeesHulp::RulerOverridesSleutel());
    if (ruw == nullptr || ruw->IsLeeg())
        return {};
    try {
        const auto waarde = ZodxJsonContext::Lees<ZodxQuenvarisRulerOverridesWaarde>(ruw->Utf8());
        if (!waarde || waarde->Data.IsLeeg())
            return {};
        return {QString::fromUtf8(waarde->Data.Utf8()), waarde->SchemaVersion};
    } catch (const Fout&) {
        // Settings the main program cannot read are left behind; the chart is
        // computed with the user's own rulers.
        return {};
    }
}

// Returns null both when there are no notes and when every note was dropped, so an empty list
// never comes out. The notices go to the list the caller gives, which for charts is kept apart
// from their other notices.
BronNotitieLijst ZodxConversie::BouwBronNotities(const ZodxLijst<ZodxNote>& notities, const ZodxSubject& subject,
                                                 std::vector<Melding>& meldingen, const Moment& standaardAangemaakt)
{
    if (!notities || notities->isEmpty())
        return nullptr;
    const QString& d = Weergavenaam(subject);
    std::vector<BronNotitie> gehouden;
    for (const ZodxNote& notitie : *notities) {
        // Only a note that lacks both members is dropped. A title or text that is present but
        // empty is enough to keep it, as the test is for presence.
        if (!notitie.Title && !notitie.Text) {
            meldingen.push_back(Maak(S::ZodxNotitieLeeg, d, std::nullopt, subject));
            continue;
        }
        const QString onderwerp = notitie.Title.value_or(d);
        ZodxRecordControle::MeldOnbekendeLeden(notitie.OnbekendeLeden, onderwerp, subject.Id, meldingen);
        ZodxRecordControle::MeldGenegeerdeLeden(notitie.GenegeerdeLeden, onderwerp, subject.Id, meldingen);
        // An unknown format costs a notice but not the note: it is still added below with its text
        // unchanged.
        if (notitie.Format && !ZodxNoteFormaten::Waarden().contains(*notitie.Format))
            meldingen.push_back(Maak(S::ZodxNotitieFormaatOnbekend, notitie.Title, notitie.Format, subject));
        // A note without a creation time gets the caller's moment, in BouwKaartDetails the start
        // time of the context. A missing change time stays missing.
        gehouden.push_back(BronNotitie{notitie.Title.value_or(QString()), notitie.Text.value_or(QString()),
                                       notitie.CreatedAt.value_or(standaardAangemaakt), notitie.UpdatedAt});
    }
    if (gehouden.empty())
        return nullptr;
    return std::make_shared<const std::vector<BronNotitie>>(std::move(gehouden));
}

// Serves both natal and derived charts: an empty soort means the natal chart, which skips the
// parameters for age, method and question and is named after the subject in notices. Returns none
// when the finished details are empty, so a caller must not take their presence for granted.
std::optional<KaartDetails> ZodxConversie::BouwKaartDetails(const ZodxChart& kaart,
                                                            std::optional<BronHoroscoopSoort> soort,
                                                            const std::optional<QString>& radixLabel,
                                                            const ZodxSubject& subject,
                                                            std::vector<Melding>& meldingen,
                                                            std::vector<Melding>& notitieMeldingen,
                                                            Leescontext& context,
                                                            const ZodxKaartControle::Gelezen* gelezen)
{
    KaartDetails details;
    QString onderwerp;
    if (soort) {
        if (IsRichtingSoort(*soort)) {
            const QString* leeftijd = ZodxKaartControle::ParameterTekst(kaart, u"age");
            std::optional<double> waarde;
            // The age the chart checks already parsed is used first, and the text is parsed only
            // when there is none. If neither gives a number, DirectieWaarde stays unset.
            if (leeftijd)
                waarde = gelezen && gelezen->Leeftijd ? gelezen->Leeftijd : GetalTekst::ProbeerDecimaal(*leeftijd);
            if (waarde) {
                const QString* richting = ZodxKaartControle::ParameterTekst(kaart, u"direction");
                // Only the exact text "converse" turns the sign: an age of 30.5 is then stored as
                // -30.5. A missing or different direction counts as forward.
                const bool terug = richting && *richting == u"converse";
                details.DirectieWaarde = terug ? -*waarde : *waarde;
                // Looks at the text of the age, not at the parsed number, because digits that a
                // double cannot hold are already gone from the number.
                if (ZodxKaartControle::HeeftPrecisieVerlies(*leeftijd))
                    meldingen.push_back(
                        Maak(S::ZodxPrecisieAfgerond, LabelOfType(kaart), QStringLiteral("parameters.age"), subject));
            }
            if (*soort == BronHoroscoopSoort::PrimaireDirecties)
                details.DirectieMethode =
                    QuenvarisRekenwijze::QuenvarisMethodeVoor(ZodxKaartControle::Parameter(kaart, u"method"));
        }
        if (*soort == BronHoroscoopSoort::Uurhoek)
            details.Vraag = ZodxKaartControle::Parameter(kaart, u"question");
        // All parameters concerned go into a single notice, joined by commas, so a chart gets at
        // most one of these.
        const QStringList nietVastgelegd = ZodxKaartControle::NietVastgelegdeRekenparameters(kaart);
        if (!nietVastgelegd.isEmpty())
            meldingen.push_back(Maak(S::ZodxRekenparameterNietVastgelegd, LabelOfType(kaart),
                                     nietVastgelegd.join(QStringLiteral(", ")), subject));
        onderwerp = ZodxKaartControle::KaartNaam(kaart);
    } else {
        onderwerp = Weergavenaam(subject);
    }
    ZodxKaartControle::MeldEigenRekenwijze(kaart, onderwerp, subject, meldingen, context);
    ZodxKaartControle::MeldKnoopVarianten(kaart, onderwerp, subject, meldingen, context);

    const auto [zodiac, ayanamsa] = VerwerkAstronomie(kaart);
    details.ZodiacSysteem = zodiac;
    details.Ayanamsa = ayanamsa;
    const HeersersOverride heersers = VerwerkQuenvarisRulerOverridesExtensie(kaart);
    details.HeersersOverrideJson = heersers.Json;
    details.HeersersOverrideVersie = heersers.Versie;
    // Comparing an optional with a text is false when the optional is empty, so a time without a
    // standard is not taken for local mean time.
    details.IsLmt = kaart.Time && kaart.Time->Standard == QStringLiteral("lmt");
    // Local mean time follows the longitude and not a time zone, so a zone id given along with it
    // is left out.
    if (kaart.Time && !details.IsLmt)
        details.TijdzoneId = kaart.Time->TimeZone;
    if (kaart.Location)
        details.Hoogte = kaart.Location->Altitude;
    details.Notities = BouwBronNotities(kaart.Notes, subject, notitieMeldingen, context.StartTijd());
    // Must be set before the test for empty details below, or a natal chart with nothing but a
    // label would lose it.
    details.RadixLabel = radixLabel;
    if (details.IsLeeg())
        return std::nullopt;
    return details;
}

// Only reports and counts; the chart and its moment are left as they are. A time without a
// standard, or with "zone", gives no notice about the standard.
void ZodxConversie::TelTijdGegevens(const ZodxChart& kaart, const QString& onderwerp, std::optional<Duur> afwijking,
                                    const ZodxSubject& subject, std::vector<Melding>& meldingen, Leescontext& context)
{
    if (!kaart.Time)
        return;
    const auto& standaard = kaart.Time->Standard;
    if (standaard) {
        if (*standaard == u"lat") {
            context.Tel(S::ZodxTijdStandaardNietBewaard);
        } else if (*standaard == u"lmt") {
            // The comparison needs a place, an offset and a finite longitude; when one is missing
            // the offset simply goes unchecked.
            if (kaart.Location && afwijking && std::isfinite(kaart.Location->Longitude)) {
                const Duur lmt = ZodxTijdHelper::LmtAfwijking(kaart.Location->Longitude);
                // Differences below one second are accepted, so the fraction of a second that a
                // longitude yields does not cause a notice. A difference of exactly one second, in
                // either direction, does.
                if (std::llabs(afwijking->Ticks() - lmt.Ticks()) >= Duur::TicksPerSeconde)
                    meldingen.push_back(Maak(S::ZodxLmtAfwijkendVanPlaats, onderwerp,
                                          QStringLiteral("UTC") + ZodxTijdHelper::FormatteerOffset(*afwijking)
                                              + QStringLiteral(" \u2260 UTC") + ZodxTijdHelper::FormatteerOffset(lmt),
                                          subject));
            }
        } else if (*standaard != u"zone") {
            meldingen.push_back(Maak(S::ZodxTijdStandaardOnbekend, onderwerp, standaard, subject));
        }
    }
    // Stands outside the test on the standard, so a daylight saving offset is counted whatever the
    // standard is, and also when there is none.
    if (kaart.Time->DstOffset)
        context.Tel(S::ZodxDstNietBewaard);
}

// Builds a chart that has no time record. Its moments, season point and harmonic number keep their
// defaults, because only MaakHoroscoop fills those in. No earlier readings are passed on, so an
// age is parsed from its text again.
BronHoroscoop ZodxConversie::MaakHoroscoopZonderMoment(const ZodxChart& kaart, BronHoroscoopSoort soort,
                                                       const ZodxSubject& subject, KaartUitvoer& uitvoer,
                                                       Leescontext& context, const std::optional<QString>& label)
{
    BronHoroscoop horoscoop;
    horoscoop.PersoonId = subject.Id;
    horoscoop.Volgnummer = kaart.Sequence;
    // A label given by the caller, as for a replacement chart, goes before the chart's own.
    horoscoop.Label = label ? label : kaart.Label;
    horoscoop.Soort = soort;
    ZetPlaats(horoscoop, kaart);
    BouwGemeenschappelijk(kaart, soort, subject, uitvoer, context, horoscoop, false, std::nullopt, nullptr);
    return horoscoop;
}

// Returns none, with one notice, when the time cannot be read or the instant falls outside the
// date-time range. Both refusals come before BouwGemeenschappelijk, so a refused chart adds no
// counts and no notices about its details. Pass gelezen only when it was read from this very
// chart.
std::optional<BronHoroscoop> ZodxConversie::MaakHoroscoop(const ZodxChart& kaart, BronHoroscoopSoort soort,
                                                          const ZodxSubject& subject, KaartUitvoer& uitvoer,
                                                          Leescontext& context, const std::optional<QString>& label,
                                                          const ZodxKaartControle::Gelezen* gelezen)
{
    if (!kaart.Time)
        return MaakHoroscoopZonderMoment(kaart, soort, subject, uitvoer, context, label);

    const auto [afwijking, lokaal] = TijdVan(*kaart.Time, gelezen);
    if (!afwijking || !lokaal) {
        // The chart checks let no such chart through; say so rather than guess.
        uitvoer.Meldingen.push_back(Maak(S::ZodxTijdInconsistent, LabelOfType(kaart), Weergavenaam(subject), subject));
        return std::nullopt;
    }
    const bool lmt = kaart.Time->Standard == QStringLiteral("lmt");
    const auto moment = MomentVan(*lokaal, *afwijking, lmt);
    if (!moment) {
        // MomentVan does not say on which side the range was left, so the instant is computed
        // again. 0001-01-01 00:30 at +01:00 falls half an hour before year 1 and is reported as
        // year 0; an instant past the end is reported as 10000.
        const qint64 utcTicks = lokaal->Ticks() - afwijking->Ticks();
        uitvoer.Meldingen.push_back(Maak(S::ZodxJaarBuitenBereik, ZodxKaartControle::KaartNaam(kaart),
                                      QString::number(utcTicks < 0 ? 0 : 10000), subject));
        return std::nullopt;
    }
    // Local mean time is left out because MomentVan always stores it in UTC. For other times the
    // notice tells the user that the offset from the file is not kept.
    if (!lmt && !Moment::IsGeldigeAfwijking(*afwijking))
        uitvoer.Meldingen.push_back(Maak(S::AfwijkingGenormaliseerd, LabelOfType(kaart),
                                         ZodxTijdHelper::FormatteerOffset(*afwijking), subject));

    BronHoroscoop horoscoop;
    horoscoop.PersoonId = subject.Id;
    horoscoop.Volgnummer = kaart.Sequence;
    horoscoop.Label = label ? label : kaart.Label;
    horoscoop.Soort = soort;
    // Keeps the local clock time as given, also when MomentUtc had to be converted to UTC.
    horoscoop.LokaalMoment = *lokaal;
    if (soort == BronHoroscoopSoort::Ingres) {
        if (const auto punt = ZodxKaartControle::Parameter(kaart, u"point")) {
            // A point that is not known leaves the season point unset, and no notice is added
            // here.
            if (const auto seizoenspunt = ZodxSeizoenspunten::SleutelNaarSeizoenspunt(*punt))
                horoscoop.Seizoenspunt = static_cast<qint32>(*seizoenspunt);
        }
    } else if (soort == BronHoroscoopSoort::Harmonisch) {
        if (const auto getal = ZodxKaartControle::Parameter(kaart, u"number")) {
            bool gelukt = false;
            const qint32 waarde = getal->toInt(&gelukt);
            // A number such as "9" is stored as 9. Text that toInt cannot read as a whole number,
            // such as "9.5", leaves the default in place.
            if (gelukt)
                horoscoop.Harmonische = waarde;
        }
    }
    ZetPlaats(horoscoop, kaart);
    horoscoop.MomentUtc = *moment;
    BouwGemeenschappelijk(kaart, soort, subject, uitvoer, context, horoscoop, true, afwijking, gelezen);
    // The chart keeps its moment although the time was marked unknown; the flag is not stored with
    // the chart, so this notice is what remains of it.
    if (kaart.Time->Unknown)
        uitvoer.Meldingen.push_back(Maak(S::ZodxTijdOnbekendGenegeerd, LabelOfType(kaart), std::nullopt, subject));
    return horoscoop;
}

// Names the body only when it is not a known one: an unknown body "x" gives "planet-return (body:
// x)", while a known body gives plain "planet-return". A missing type gives an empty text.
QString ZodxConversie::KaartsoortAanduiding(const ZodxChart& kaart)
{
    const QString type = kaart.Type.value_or(QString());
    if (type == u"planet-return") {
        const auto lichaam = ZodxKaartControle::Parameter(kaart, u"body");
        if (lichaam && !ZodxLichamen::Waarden().contains(*lichaam))
            return type + QStringLiteral(" (body: ") + *lichaam + u')';
    }
    return type;
}

// For charts that are checked but not converted, because their subject is refused or is a single
// horary chart. It reports a type that could not have been converted anyway, and stays silent for
// one with a kind, a replacement or a year outside the range.
void ZodxConversie::MeldKaartsoortOvergeslagen(const ZodxChart& kaart, const ZodxSubject& subject,
                                               std::vector<Melding>& meldingen)
{
    if (!kaart.Type || kaart.Type->isEmpty() || ZodxChartType::SoortVoor(kaart.Type))
        return;
    const TransitUitkomst vervanger = TransitVoor(kaart, subject);
    if (vervanger.Vervanger || vervanger.JaarTekst)
        return;
    meldingen.push_back(
        Maak(S::ZodxKaartsoortOvergeslagen, Weergavenaam(subject), KaartsoortAanduiding(kaart), subject));
}

// Replaces a minor progression by a transit at the progressed moment: the natal instant shifted by
// 29.53059 days for each year of age. An age of 10 gives 295.3059 days forward, or back when the
// direction is "converse". Without a natal time and place, a readable age and a readable offset
// the result is empty; a moment outside the range gives only JaarTekst.
ZodxConversie::TransitUitkomst ZodxConversie::GeprogresseerdeTransit(const ZodxChart& kaart,
                                                                     const ZodxSubject& subject)
{
    if (!subject.Charts)
        return {};
    const ZodxChart* radix = nullptr;
    for (const ZodxChart& kandidaat : *subject.Charts) {
        if (kandidaat.Sequence == 0) {
            radix = &kandidaat;
            break;
        }
    }
    if (radix == nullptr || !radix->Time || !radix->Location)
        return {};
    const auto leeftijdTekst = ZodxKaartControle::Parameter(kaart, u"age");
    const auto leeftijd = leeftijdTekst ? GetalTekst::ProbeerDecimaal(*leeftijdTekst) : std::nullopt;
    const auto afwijking = ZodxTijdHelper::ProbeerOffset(radix->Time->UtcOffset);
    if (!leeftijd || !afwijking)
        return {};

    double verschuiving = *leeftijd * DagenPerMaanmaand;
    if (ZodxKaartControle::Parameter(kaart, u"direction") == QStringLiteral("converse"))
        verschuiving = -verschuiving;
    const DatumTijd radixUtc = radix->Time->Utc.UtcTijd();
    // Estimates the year for the notice, since no date-time can hold it. From the year 2000 a
    // shift of 3652425 days is 10000 years and gives "12000".
    const auto jaarTekst = [&] {
        const double jaar = radixUtc.Jaar() + verschuiving / DagenPerJaar;
        if (!std::isfinite(jaar))
            return jaar > 0 ? QStringLiteral("+oneindig") : QStringLiteral("-oneindig");
        return QString::number(jaar, 'f', 0);
    };
    // Must come before the conversion to integers below, because converting a double that does not
    // fit an integer type has no defined result. Infinite values stop here too.
    if (!std::isfinite(verschuiving) || std::fabs(verschuiving) > GrootsteVerschuivingDagen)
        return {std::nullopt, jaarTekst()};
    // Whole days are multiplied as integers and only the remainder as a double, which keeps the
    // ticks exact where one large product would be rounded. Truncating gives both parts the same
    // sign: -295.3059 becomes -295 and -0.3059.
    const double heleDagen = std::trunc(verschuiving);
    const qint64 ticks = static_cast<qint64>(heleDagen) * Duur::TicksPerDag
        + static_cast<qint64>((verschuiving - heleDagen) * static_cast<double>(Duur::TicksPerDag));
    const qint64 nieuweUtc = radixUtc.Ticks() + ticks;
    const qint64 nieuwLokaal = nieuweUtc + afwijking->Ticks();
    const auto binnen = [](qint64 t) { return t >= DatumTijd::KleinsteTicks && t <= DatumTijd::GrootsteTicks; };
    // Both instants are tested because the offset can push the local time over the edge while UTC
    // is still inside, or the reverse.
    if (!binnen(nieuweUtc) || !binnen(nieuwLokaal))
        return {std::nullopt, jaarTekst()};

    ZodxTime tijd = *radix->Time;
    tijd.Utc = Moment::VanUtc(DatumTijd::VanTicks(nieuweUtc, DatumTijdSoort::Utc));
    // The replacement is built without earlier readings, so MaakHoroscoop parses this text again.
    // Had only Utc been changed, the transit would have been built at the time of birth.
    tijd.LocalTime = TijdTekst::FormatteerKlokTijd(DatumTijd::VanTicks(nieuwLokaal), TijdTekst::Fractie::Ingekort);
    tijd.Unknown = false;
    // Type, label, parameters, notes and links stay those of the progression; only the time and
    // the place are taken over from the natal chart.
    ZodxChart nieuw = kaart;
    nieuw.Time = tijd;
    nieuw.Location = radix->Location;
    return {TransitVervanger{BronHoroscoopSoort::Transit, QStringLiteral("minor-progression"), nieuw,
                             HeeftInhoud(kaart.Label) ? kaart.Label : kaart.Type},
            std::nullopt};
}

// Has three outcomes: a replacement chart, a year text when the moment would leave the range, or
// neither when the chart cannot be replaced. Meant for types without a kind of their own; both
// callers test for that first.
ZodxConversie::TransitUitkomst ZodxConversie::TransitVoor(const ZodxChart& kaart, const ZodxSubject& subject)
{
    if (!kaart.Type)
        return {};
    const QString& type = *kaart.Type;
    const bool tijdEnPlaats = kaart.Time && kaart.Location;
    if (type == u"life-event") {
        // Passes the label on as it is, even when it is empty or absent. The relocation and
        // electional charts below use their type as the label in that case.
        if (tijdEnPlaats)
            return {TransitVervanger{BronHoroscoopSoort::Transit, type, kaart, kaart.Label}, std::nullopt};
        return {};
    }
    if (type == u"relocation" || type == u"electional") {
        if (tijdEnPlaats)
            return {TransitVervanger{BronHoroscoopSoort::Transit, type, kaart,
                                     HeeftInhoud(kaart.Label) ? kaart.Label : std::optional<QString>(type)},
                    std::nullopt};
        return {};
    }
    if (type == u"planet-return") {
        const auto lichaam = ZodxKaartControle::Parameter(kaart, u"body");
        // With an unknown body nothing is replaced. The chart is then reported as skipped, and
        // KaartsoortAanduiding puts the body in that notice.
        if (!lichaam || !ZodxLichamen::Waarden().contains(*lichaam))
            return {};
        // The sun and the moon have return kinds of their own. Their empty Aanduiding keeps
        // VerwerkAfgeleideChart from reporting that the chart became a transit.
        if (*lichaam == u"sun")
            return {TransitVervanger{BronHoroscoopSoort::Solaar, QString(), kaart, kaart.Label}, std::nullopt};
        if (*lichaam == u"moon")
            return {TransitVervanger{BronHoroscoopSoort::Lunaar, QString(), kaart, kaart.Label}, std::nullopt};
        // Without a usable label one is made from the body, with a capital: "mars" gives
        // "Mars-return".
        QString label;
        if (HeeftInhoud(kaart.Label))
            label = *kaart.Label;
        else
            label = lichaam->left(1).toUpper() + lichaam->mid(1) + QStringLiteral("-return");
        return {TransitVervanger{BronHoroscoopSoort::Transit, type + QStringLiteral(" (body: ") + *lichaam + u')',
                                 kaart, label},
                std::nullopt};
    }
    if (type == u"minor-progression")
        return GeprogresseerdeTransit(kaart, subject);
    // Among the types without a kind, "group-composite" and "profection" end here.
    return {};
}

// Runs a series of gates and builds the chart only when all are passed: the chart checks, the
// type, the links of a relocation, the kind, the year and the sequence number. Notices of
// ToetsKaart go to kaartControle; each later refusal adds one notice to uitvoer and returns none.
std::optional<BronHoroscoop> ZodxConversie::VerwerkAfgeleideChart(const ZodxChart& kaart, const ZodxSubject& subject,
                                                                  std::vector<Melding>& kaartControle,
                                                                  KaartUitvoer& uitvoer, Leescontext& context,
                                                                  const ZodxGroteIds* ids)
{
    const QString naam = ZodxKaartControle::KaartNaam(kaart);
    ZodxKaartControle::Gelezen gelezen;
    if (!ZodxKaartControle::ToetsKaart(kaart, naam, subject, kaartControle, &gelezen))
        return std::nullopt;
    if (!kaart.Type || kaart.Type->isEmpty()) {
        uitvoer.Meldingen.push_back(
            Maak(S::ZodxKaartsoortOvergeslagen, Weergavenaam(subject), QStringLiteral("(geen type)"), subject));
        return std::nullopt;
    }
    // A relocation names the chart it was moved from with the role "source". A link with the role
    // "parent" refuses it, and so does a second source; a relocation without any source passes.
    if (*kaart.Type == u"relocation" && kaart.Parents && !kaart.Parents->isEmpty()) {
        if (AantalMetRol(kaart.Parents, u"parent") > 0) {
            uitvoer.OuderMeldingen.push_back(
                Maak(S::ZodxWaardeOngeldig, naam, QStringLiteral("parents.role"), subject));
            return std::nullopt;
        }
        const qsizetype bronnen = AantalMetRol(kaart.Parents, u"source");
        if (bronnen > 1) {
            uitvoer.OuderMeldingen.push_back(Maak(S::ZodxOudersAantalOnjuist, naam, QString::number(bronnen), subject));
            return std::nullopt;
        }
    }

    std::optional<BronHoroscoopSoort> soort = ZodxChartType::SoortVoor(kaart.Type);
    std::optional<TransitVervanger> vervanger;
    std::optional<QString> jaarTekst;
    if (!soort) {
        TransitUitkomst uitkomst = TransitVoor(kaart, subject);
        vervanger = std::move(uitkomst.Vervanger);
        jaarTekst = std::move(uitkomst.JaarTekst);
        if (vervanger)
            soort = vervanger->Soort;
    }
    // Only the main program's own kinds may reach the working file.
    if (soort && !IsGeldigeSoort(*soort))
        soort.reset();
    // A year text without a kind has to pass this gate, so that the chart is reported as outside
    // the range further down and not as an unsupported kind.
    if (!soort && !jaarTekst) {
        uitvoer.Meldingen.push_back(
            Maak(S::ZodxKaartsoortOvergeslagen, Weergavenaam(subject), KaartsoortAanduiding(kaart), subject));
        return std::nullopt;
    }
    if (kaart.JaarBuitenBereik) {
        uitvoer.Meldingen.push_back(Maak(S::ZodxJaarBuitenBereik, naam, kaart.JaarBuitenBereik, subject));
        return std::nullopt;
    }
    // A sequence number listed for this subject refuses the chart, and the notice shows the number
    // kept in the list instead of Sequence.
    if (ids && ids->Volgnummers) {
        const auto gevonden = ids->Volgnummers->find({subject.Id, kaart.Sequence});
        if (gevonden != ids->Volgnummers->end()) {
            uitvoer.Meldingen.push_back(
                Maak(S::ZodxVolgnummerBuitenBereik, naam, QString::number(gevonden->second), subject));
            return std::nullopt;
        }
    }
    // After this return soort always has a value, which the call to MaakHoroscoop depends on:
    // without a kind, only a chart with a year text gets this far.
    if (jaarTekst) {
        uitvoer.Meldingen.push_back(Maak(S::ZodxJaarBuitenBereik, naam, jaarTekst, subject));
        return std::nullopt;
    }

    // A replacement chart may have a moment of its own, so what the checks
    // read belongs to the chart itself only.
    const ZodxChart& teBouwen = vervanger ? vervanger->Kaart : kaart;
    auto horoscoop = MaakHoroscoop(teBouwen, *soort, subject, uitvoer, context,
                                   vervanger ? vervanger->Label : std::nullopt, vervanger ? nullptr : &gelezen);
    if (horoscoop && vervanger && !vervanger->Aanduiding.isEmpty()) {
        // One notice says both that the chart became a transit and how the
        // main program will compute it differently.
        std::optional<QString> eigenRekenwijze;
        // The list belongs to this chart alone, so what is found here cannot come from another
        // chart.
        const auto gevonden = std::find_if(uitvoer.Meldingen.begin(), uitvoer.Meldingen.end(), [](const Melding& m) {
            return m.Soort == S::ZodxEigenRekenwijzeGebruikt;
        });
        if (gevonden != uitvoer.Meldingen.end()) {
            // The detail is copied out before the erase, which invalidates the iterator.
            eigenRekenwijze = gevonden->Detail;
            uitvoer.Meldingen.erase(gevonden);
        }
        uitvoer.Meldingen.push_back(Maak(S::ZodxKaartAlsTransit, horoscoop->Label ? *horoscoop->Label : naam,
                                      vervanger->Aanduiding, subject, eigenRekenwijze));
    }
    return horoscoop;
}

// Turns a horary chart into a person record marked IsLosseUurhoek. Returns none when the chart
// cannot be built. The caller must already have checked the chart, because its time and the
// subject's list of charts are read here without a test.
std::optional<ZodxConversie::SubjectResultaat>
ZodxConversie::VerwerkLosseUurhoek(const ZodxSubject& subject, const ZodxChart& radix, qint32 radixIndex,
                                   std::vector<Melding>& meldingen, Leescontext& context,
                                   const QList<qint32>& dubbeleVolgnummers)
{
    const QString& d = Weergavenaam(subject);
    KaartUitvoer uitvoer(radixIndex, true);
    // The chart built here is not stored. Only its details are used, with the notices and counts
    // gathered on the way; time and place are read into the person record below.
    const auto horoscoop = MaakHoroscoop(radix, BronHoroscoopSoort::Uurhoek, subject, uitvoer, context, std::nullopt);
    if (!horoscoop) {
        // The local uitvoer is lost on this return, so its notices are handed to the caller's list
        // first.
        VoegToe(meldingen, uitvoer.Meldingen);
        VoegToe(meldingen, uitvoer.NotitieMeldingen);
        return std::nullopt;
    }

    SubjectResultaat resultaat;
    MeldLeden(subject.OnbekendeLeden, subject.GenegeerdeLeden, d, subject.Id, resultaat.SubjectAccept);
    // Added only now that the chart is known to be imported; a refusal above leaves these notices
    // out.
    if (radix.ReferentieMeldingen)
        VoegToe(uitvoer.ReferentieMeldingen, *radix.ReferentieMeldingen);
    if (radix.Parents && !radix.Parents->isEmpty())
        uitvoer.Meldingen.push_back(
            Maak(S::ZodxOudersNietVanToepassing, d, QString::number(radix.Parents->size()), subject));
    if (subject.Extensions && !subject.Extensions->IsLeeg())
        context.Tel(S::ZodxSleutelsNietBewaard);
    if (subject.Sex)
        resultaat.SubjectAccept.push_back(Maak(S::ZodxGeslachtOpNietPersoon, d, std::nullopt, subject));
    qsizetype afgeleid = 0;
    for (const ZodxChart& kaart : *subject.Charts) {
        // Everything but the natal chart counts, including repeated numbers and charts without
        // one. As VerwerkSubject lets exactly one natal chart through, four charts give 3.
        if (kaart.Sequence != 0 || kaart.VolgnummerOntbreekt)
            ++afgeleid;
    }
    if (afgeleid > 0)
        resultaat.SubjectAccept.push_back(
            Maak(S::ZodxLosseUurhoekAfgeleideOvergeslagen, d, QString::number(afgeleid), subject));

    BronPersoon& persoon = resultaat.Persoon;
    persoon.Id = subject.Id;
    // The whole display name becomes the first name and the surname stays empty, unlike
    // NaarNaamdelen, which puts it in the surname.
    persoon.Voornaam = d;
    persoon.Achternaam = QString();
    persoon.MapId = subject.FolderId;
    persoon.LokaleGeboorteTijd = ZodxTijdHelper::ProbeerLokaleTijd(radix.Time->LocalTime);
    persoon.Afwijking = ZodxTijdHelper::ProbeerOffset(radix.Time->UtcOffset);
    if (radix.Location) {
        persoon.Breedtegraad = radix.Location->Latitude;
        persoon.Lengtegraad = radix.Location->Longitude;
        persoon.GeboorteStad = radix.Location->PlaceName;
        persoon.GeboorteLand = radix.Location->Country;
    }
    persoon.Notities = subject.Notes;
    // Always false here; a time marked unknown was already reported by MaakHoroscoop.
    persoon.TijdOnbekend = false;
    // The chart's label belongs to the person's details even when the chart
    // has no other details: built apart, it would be dropped as empty.
    KaartDetails details = horoscoop->Details.value_or(KaartDetails{});
    details.RadixLabel = radix.Label;
    if (!details.IsLeeg())
        persoon.RadixDetails = details;
    persoon.IsLosseUurhoek = true;

    resultaat.Kaarten.append(std::move(uitvoer));
    resultaat.DubbeleVolgnummers = dubbeleVolgnummers;
    return resultaat;
}

// Returns none when the subject as a whole is refused. The order matters: the natal chart is found
// first, then the repeated numbers, then the natal chart is checked, and only after that are the
// other charts handled. Notices of checks and refusals go to kaartControle, those about skipped
// types of a refused subject to overgeslagen.
std::optional<ZodxConversie::SubjectResultaat>
ZodxConversie::VerwerkSubject(const ZodxSubject& subject, std::vector<Melding>& kaartControle, Leescontext& context,
                              const ZodxGroteIds* ids, std::vector<Melding>& overgeslagen)
{
    const QString& d = Weergavenaam(subject);
    static const QList<ZodxChart> geenKaarten;
    const QList<ZodxChart>& kaarten = subject.Charts ? *subject.Charts : geenKaarten;

    qint32 radixIndex = -1;
    qsizetype kandidaten = 0;
    for (qsizetype i = 0; i < kaarten.size(); ++i) {
        // A chart without a usable number holds only a placeholder in Sequence, so it must not
        // pass for the natal chart.
        if (kaarten[i].Sequence == 0 && !kaarten[i].VolgnummerOntbreekt) {
            if (kandidaten == 0)
                radixIndex = static_cast<qint32>(i);
            ++kandidaten;
        }
    }
    // No natal chart and several of them are equally fatal, as nothing tells which one describes
    // the subject. The notice gives the count that was found.
    if (kandidaten != 1) {
        kaartControle.push_back(
            Maak(S::ZodxSubjectOvergeslagen, d, QString::number(kandidaten) + QStringLiteral(" kaarten op sequence 0"),
                 subject));
        return std::nullopt;
    }
    const ZodxChart& radix = kaarten[radixIndex];

    // A chart repeats a sequence number when a chart before it has the same
    // one, and 0 belongs to the natal chart. Found by sorting the numbers
    // with their places rather than through a set: a subject has a few charts.
    // Both fit on the stack for the few charts of a subject.
    QVarLengthArray<std::pair<qint32, qsizetype>, 8> volgnummers;
    volgnummers.reserve(kaarten.size());
    for (qsizetype i = 0; i < kaarten.size(); ++i) {
        if (i != radixIndex && !kaarten[i].VolgnummerOntbreekt)
            volgnummers.emplace_back(kaarten[i].Sequence, i);
    }
    // Pairs sort by number and then by place, so of equal numbers the first in the file comes
    // first and stays valid. Sequences 0, 2, 1, 2 sort as 1, 2, 2, and the chart at index 3 is
    // marked.
    std::sort(volgnummers.begin(), volgnummers.end());
    QVarLengthArray<bool, 8> isDubbel(kaarten.size(), false);
    for (qsizetype k = 0; k < volgnummers.size(); ++k) {
        if (volgnummers[k].first == 0 || (k > 0 && volgnummers[k - 1].first == volgnummers[k].first))
            isDubbel[volgnummers[k].second] = true;
    }
    QList<qint32> dubbele;
    std::vector<Melding> dubbelMeldingen;
    // Walks the charts in file order again, so the notices and the list of numbers follow the file
    // and not the sorting.
    for (qsizetype i = 0; i < kaarten.size(); ++i) {
        if (!isDubbel[i])
            continue;
        const qint32 volgnummer = kaarten[i].Sequence;
        dubbele.append(volgnummer);
        dubbelMeldingen.push_back(
            Maak(S::ZodxSequenceDubbel, d, VolgnummerUitBestand(ids, subject.Id, volgnummer), subject));
    }

    ZodxKaartControle::Gelezen radixGelezen;
    if (!ZodxKaartControle::ToetsKaart(radix, d, subject, kaartControle, &radixGelezen))
        return std::nullopt;
    // Added only after the natal chart passed its checks, so a subject refused there gets no
    // notices about repeated numbers.
    VoegToe(kaartControle, dubbelMeldingen);

    // Visits every chart except the natal one and the repeated ones, with its index in the file.
    // Charts without a usable number are visited as well, so ToetsKaart gets to judge them.
    const auto anderen = [&](auto&& doe) {
        for (qsizetype i = 0; i < kaarten.size(); ++i) {
            if (i != radixIndex && !isDubbel[i])
                doe(static_cast<qint32>(i), kaarten[i]);
        }
    };

    if (radix.JaarBuitenBereik) {
        // The subject is refused in any case, but its other charts are still checked first, so
        // that their problems are reported in the same run.
        anderen([&](qint32, const ZodxChart& kaart) {
            if (ZodxKaartControle::ToetsKaart(kaart, ZodxKaartControle::KaartNaam(kaart), subject, kaartControle))
                MeldKaartsoortOvergeslagen(kaart, subject, overgeslagen);
        });
        kaartControle.push_back(Maak(S::ZodxJaarBuitenBereik, d, radix.JaarBuitenBereik, subject));
        return std::nullopt;
    }

    // A chart at sequence 0 that says it is a horary chart is one, whatever
    // the subject's kind: as a birth chart its question would be lost.
    if (subject.Kind == QStringLiteral("horary") || radix.Type == QStringLiteral("horary")) {
        // Held back until the natal chart is built. Its entry then comes first in the result, and
        // if it fails these notices move to overgeslagen instead of being lost.
        QList<KaartUitvoer> gemeld;
        anderen([&](qint32 index, const ZodxChart& kaart) {
            if (!ZodxKaartControle::ToetsKaart(kaart, ZodxKaartControle::KaartNaam(kaart), subject, kaartControle))
                return;
            KaartUitvoer uitvoer(index, false);
            MeldKaartsoortOvergeslagen(kaart, subject, uitvoer.Meldingen);
            if (!uitvoer.Meldingen.empty())
                gemeld.append(uitvoer);
        });
        auto resultaat = VerwerkLosseUurhoek(subject, radix, radixIndex, kaartControle, context, dubbele);
        if (!resultaat) {
            for (const KaartUitvoer& uitvoer : std::as_const(gemeld))
                VoegToe(overgeslagen, uitvoer.Meldingen);
            return std::nullopt;
        }
        resultaat->Kaarten.append(gemeld);
        return resultaat;
    }

    SubjectResultaat resultaat;
    // Room for every entry, so that each is built where it stays: an entry
    // is large, and moving it costs more than filling it in place.
    resultaat.Kaarten.reserve(kaarten.size());
    anderen([&](qint32 index, const ZodxChart& kaart) {
        // The entry is made before the chart is converted and stays when the chart is refused,
        // because it carries the notices that explain the refusal.
        KaartUitvoer& uitvoer = resultaat.Kaarten.emplaceBack(index, false);
        uitvoer.Horoscoop = VerwerkAfgeleideChart(kaart, subject, kaartControle, uitvoer, context, ids);
        if (uitvoer.Horoscoop) {
            if (kaart.ReferentieMeldingen)
                VoegToe(uitvoer.ReferentieMeldingen, *kaart.ReferentieMeldingen);
            // The links of a relocation name its source, those of other charts their parents, so
            // they go into separate lists. A refused chart gets neither.
            if (kaart.Type == QStringLiteral("relocation"))
                uitvoer.Bronnen = Lijst(kaart.Parents);
            else
                uitvoer.Ouders = Lijst(kaart.Parents);
        }
    });

    // Here the natal chart's entry comes last, unlike in a horary subject. Use its flag and index
    // to recognise it, not its place in the list.
    KaartUitvoer& radixUitvoer = resultaat.Kaarten.emplaceBack(radixIndex, true);
    const auto [afwijking, lokaal] = TijdVan(*radix.Time, &radixGelezen);
    // The natal chart becomes a person record and does not go through BouwGemeenschappelijk, so
    // the same counts and notices are made here. A change to one of the two usually belongs in the
    // other as well.
    if (ZodxKaartControle::HuizenSysteemTelt(radix, d, subject, radixUitvoer.Meldingen, context))
        context.Tel(S::ZodxHuizenSysteemGenegeerd);
    if (ZodxKaartControle::HeeftOnbekendeSleutels(radix))
        context.Tel(S::ZodxSleutelsNietBewaard);
    if (radix.Source)
        context.Tel(S::ZodxBronNietBewaard);
    TelTijdGegevens(radix, d, afwijking, subject, radixUitvoer.Meldingen, context);
    MeldLeden(radix.OnbekendeLeden, radix.GenegeerdeLeden, d, subject.Id, radixUitvoer.Meldingen);
    MeldLeden(subject.OnbekendeLeden, subject.GenegeerdeLeden, d, subject.Id, resultaat.SubjectAccept);
    if (radix.ReferentieMeldingen)
        VoegToe(radixUitvoer.ReferentieMeldingen, *radix.ReferentieMeldingen);
    if (radix.Parents && !radix.Parents->isEmpty())
        radixUitvoer.Meldingen.push_back(
            Maak(S::ZodxOudersNietVanToepassing, d, QString::number(radix.Parents->size()), subject));
    // A subject without a kind counts as a person.
    const bool isPersoon = !subject.Kind || *subject.Kind == u"person";
    if (!isPersoon)
        context.Tel(S::ZodxSubjectSoortGenegeerd);
    if (subject.Extensions && !subject.Extensions->IsLeeg())
        context.Tel(S::ZodxSleutelsNietBewaard);
    // For a person the sex is only counted; for any other kind of subject it gets a notice of its
    // own.
    if (subject.Sex) {
        if (isPersoon)
            context.Tel(S::ZodxGeslachtGenegeerd);
        else
            resultaat.SubjectAccept.push_back(Maak(S::ZodxGeslachtOpNietPersoon, d, std::nullopt, subject));
    }
    // No earlier readings are passed: the only one BouwKaartDetails uses is the age, and that
    // applies to derived charts alone.
    auto details = BouwKaartDetails(radix, std::nullopt, radix.Label, subject, radixUitvoer.Meldingen,
                                    radixUitvoer.NotitieMeldingen, context);

    BronPersoon& persoon = resultaat.Persoon;
    auto [voornaam, achternaam] = NaarNaamdelen(subject);
    persoon.Id = subject.Id;
    persoon.Voornaam = std::move(voornaam);
    persoon.Achternaam = std::move(achternaam);
    persoon.Tussenvoegsels = subject.NamePrefix;
    persoon.MapId = subject.FolderId;
    persoon.LokaleGeboorteTijd = lokaal;
    persoon.Afwijking = afwijking;
    // The place is read without a test, so a natal chart must have been accepted by ToetsKaart
    // before it gets here.
    persoon.Breedtegraad = radix.Location->Latitude;
    persoon.Lengtegraad = radix.Location->Longitude;
    persoon.GeboorteStad = radix.Location->PlaceName;
    persoon.GeboorteLand = radix.Location->Country;
    persoon.Notities = subject.Notes;
    persoon.TijdOnbekend = radix.Time->Unknown;
    persoon.RadixDetails = std::move(details);
    persoon.IsLosseUurhoek = false;

    resultaat.DubbeleVolgnummers = dubbele;
    return resultaat;
}

} // namespace Kern
