/*
 * Decides whether a chart that has been read may be used, and reports what in it is unknown,
 * unsupported or ignored. ToetsKaart runs the refusing checks in a fixed order and stops at the
 * first that fails, adding one notice; on the way it can hand parsed values back through Gelezen.
 * The Meld methods and HuizenSysteemTelt do not refuse a chart: they compare its calculation
 * settings with the known vocabularies and the Leescontext. The remaining methods answer a single
 * question about a chart or a text. The class methods work on their arguments, apart from two
 * fixed word lists that are built once.
 */
#include "exchange/ZodxKaartControle.h"

#include "basis/GetalTekst.h"
#include "basis/TekstRegels.h"
#include "exchange/Leescontext.h"
#include "exchange/QuenvarisRekenwijze.h"
#include "exchange/ZodxAstronomie.h"
#include "exchange/ZodxLeesHulp.h"
#include "exchange/ZodxRecordControle.h"
#include "exchange/ZodxRekenparameters.h"
#include "exchange/ZodxSeizoenspunten.h"
#include "exchange/ZodxTijdHelper.h"

#include <QLocale>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace Kern {

namespace {

using ZodxLeesHulp::Ontbreekt;

Melding Maak(MeldingSoort soort, const QString& onderwerp, const std::optional<QString>& detail,
             const ZodxSubject& subject)
{
    return Melding{soort, onderwerp, detail, subject.Id, std::nullopt};
}

// Compares with '0' to '9' because QChar::isDigit also accepts the digits of other scripts. Empty
// text is refused, which callers rely on before they look at the first character.
bool IsAsciiCijfers(QStringView tekst)
{
    if (tekst.isEmpty())
        return false;
    for (const QChar teken : tekst) {
        if (teken < u'0' || teken > u'9')
            return false;
    }
    return true;
}

// A chart without a type matches no type, so callers need no separate check for its absence.
bool IsType(const ZodxChart& kaart, QStringView type)
{
    return kaart.Type && *kaart.Type == type;
}

bool IsRichtingType(const std::optional<QString>& type)
{
    // Six keys of different lengths: comparing them costs less than hashing
    // the type of every derived chart.
    static constexpr QStringView typen[] = {
        u"solar-arc",
        u"primary-direction",
        u"secondary-progression",
        u"tertiary-progression",
        u"minor-progression",
        u"sidereal-minor-progression",
    };
    return type && std::find(std::begin(typen), std::end(typen), QStringView(*type)) != std::end(typen);
}

// A vocabulary of a few keys, side by side and compared in turn: most charts
// name their node variants, and hashing each name costs more than comparing
// it with two or three keys.
class KleineWoordenlijst {
public:
    explicit KleineWoordenlijst(const QSet<QString>& woorden)
        : m_woorden(woorden.cbegin(), woorden.cend())
    {
    }

    bool Bevat(QStringView woord) const
    {
        return std::find(m_woorden.cbegin(), m_woorden.cend(), woord) != m_woorden.cend();
    }

private:
    // The words are copied out of the set, so the list does not depend on the set after
    // construction.
    QList<QString> m_woorden;
};

// Digits, no leading zero, within a signed 32-bit integer: so 0 is no harmonic.
bool IsHarmonischGetal(QStringView tekst)
{
    // The digit check comes first because it also rules out empty text, on which front() may not
    // be called. The limit of ten digits keeps the conversion below from overflowing: toLongLong
    // gives 0 on failure, and that would pass the comparison. So 2147483647 is accepted and
    // 2147483648 is not.
    if (!IsAsciiCijfers(tekst) || tekst.front() == u'0' || tekst.size() > 10)
        return false;
    return tekst.toLongLong() <= std::numeric_limits<qint32>::max();
}

// Parts of lower-case letters and digits joined by single hyphens. Checked in
// one pass: the text is checked for every derived chart that names a body.
bool IsLichaamSleutel(QStringView tekst)
{
    if (tekst.isEmpty())
        return false;
    // A hyphen first, last or after another would leave an empty part.
    bool naStreepje = true;
    for (const QChar teken : tekst) {
        if (teken == u'-') {
            if (naStreepje)
                return false;
            naStreepje = true;
        } else if ((teken >= u'a' && teken <= u'z') || (teken >= u'0' && teken <= u'9')) {
            naStreepje = false;
        } else {
            return false;
        }
    }
    return !naStreepje;
}

// Where a number text's exponent begins, or its length when it has none.
qsizetype EindeMantisse(QStringView tekst)
{
    // For "1.5e10" the result is 3, the length of "1.5".
    for (qsizetype i = 0; i < tekst.size(); ++i)
        if (tekst[i] == u'E' || tekst[i] == u'e')
            return i;
    return tekst.size();
}

// The digits of a number text that carry its value: no sign, no point, no
// exponent, no zeros before or after.
QString SignificanteCijfers(QStringView tekst)
{
    const qsizetype einde = EindeMantisse(tekst);
    // Taking the point out first leaves the zeros on either side of it in one row. "-0.0120e3"
    // becomes "-00120", then "120" without its sign and leading zeros, then "12". The zeros at the
    // end of a whole number go too, so "1500" gives "15", and zero itself gives an empty text.
    QString cijfers = tekst.left(einde).toString().remove(u'.');
    qsizetype begin = 0;
    while (begin < cijfers.size() && (cijfers[begin] == u'-' || cijfers[begin] == u'0'))
        ++begin;
    qsizetype eind = cijfers.size();
    while (eind > begin && cijfers[eind - 1] == u'0')
        --eind;
    return cijfers.mid(begin, eind - begin);
}

// The number of digits SignificanteCijfers would give, counted in place:
// almost every number has too few to lose any, and then no text is built.
qsizetype AantalSignificanteCijfers(QStringView tekst)
{
    // Has to agree with SignificanteCijfers, because HeeftPrecisieVerlies stops on this count
    // alone. For "-0.0120e3" both ends close in on "12", which gives 2; for "10.5" the point in
    // the middle is passed over, which gives 3.
    qsizetype einde = EindeMantisse(tekst);
    // The point is no digit, so it is passed over where the zeros are.
    qsizetype begin = 0;
    while (begin < einde && (tekst[begin] == u'-' || tekst[begin] == u'0' || tekst[begin] == u'.'))
        ++begin;
    while (einde > begin && (tekst[einde - 1] == u'0' || tekst[einde - 1] == u'.'))
        --einde;
    qsizetype aantal = 0;
    for (qsizetype i = begin; i < einde; ++i) {
        if (tekst[i] != u'.')
            ++aantal;
    }
    return aantal;
}

} // namespace

bool ZodxKaartControle::IsLeegMaarAanwezig(const std::optional<QString>& tekst)
{
    return ZodxRecordControle::IsLeegMaarAanwezig(tekst);
}

bool ZodxKaartControle::IsBekendeParameter(const QString& sleutel)
{
    return ZodxRecordControle::ParameterSleutels().contains(sleutel);
}

// Gives null when the chart has no parameters, lacks the key or holds a null text for it; an empty
// text is still returned. The pointer leads into the chart's own map and may not be used once that
// map is gone or changed.
const QString* ZodxKaartControle::ParameterTekst(const ZodxChart& kaart, QStringView sleutel)
{
    if (!kaart.Parameters)
        return nullptr;
    const QString* waarde = kaart.Parameters->Zoek(sleutel);
    return waarde == nullptr || waarde->isNull() ? nullptr : waarde;
}

// Returns a copy, so unlike the pointer from ParameterTekst the result may outlive the chart.
std::optional<QString> ZodxKaartControle::Parameter(const ZodxChart& kaart, QStringView sleutel)
{
    const QString* waarde = ParameterTekst(kaart, sleutel);
    if (waarde == nullptr)
        return std::nullopt;
    return *waarde;
}

bool ZodxKaartControle::MomentOptioneel(bool afgeleid, const std::optional<QString>& type)
{
    // The record checks and the chart checks must agree on which charts may
    // go without a moment or a place, so both ask the record checks.
    return ZodxRecordControle::MomentOptioneel(afgeleid, type);
}

bool ZodxKaartControle::PlaatsOptioneel(bool afgeleid, const std::optional<QString>& type)
{
    return ZodxRecordControle::PlaatsOptioneel(afgeleid, type);
}

// Returns true when the chart is accepted and false after adding exactly one notice. Gelezen may
// be null. It can be partly filled for a refused chart as well, so its contents say nothing about
// acceptance.
bool ZodxKaartControle::ToetsKaart(const ZodxChart& kaart, const QString& onderwerp, const ZodxSubject& subject,
                                   std::vector<Melding>& meldingen, Gelezen* gelezen)
{
    // Returns false itself, so that each check can add its notice and leave in one statement.
    const auto weiger = [&](MeldingSoort soort, const std::optional<QString>& detail) {
        meldingen.push_back(Maak(soort, onderwerp, detail, subject));
        return false;
    };
    // Sequence 0 is the radix. A negative number counts as derived until it is refused further
    // down.
    const bool afgeleid = kaart.Sequence != 0;

    // A reason the reader already recorded goes first, ahead of the checks on the separate
    // members.
    if (kaart.Afwijzing)
        return weiger(kaart.Afwijzing->Soort, kaart.Afwijzing->Detail);
    if (!kaart.Time && !MomentOptioneel(afgeleid, kaart.Type))
        return weiger(MeldingSoort::ZodxRecordOnleesbaar, Ontbreekt(u"time"));
    if (!kaart.Location && !PlaatsOptioneel(afgeleid, kaart.Type))
        return weiger(MeldingSoort::ZodxRecordOnleesbaar, Ontbreekt(u"location"));
    // The reader lets a null through as a parameter value, so it is refused here, whatever its
    // key. ParameterTekst treats such a value as absent, so without this step it would pass for a
    // parameter that was never given.
    if (kaart.Parameters) {
        for (const auto& [sleutel, waarde] : *kaart.Parameters) {
            if (waarde.isNull())
                return weiger(MeldingSoort::ZodxRecordOnleesbaar,
                              u'\x2018' + QStringLiteral("parameters") + u'\x2019'
                                  + QStringLiteral(" bevat een waarde die geen tekst is"));
        }
    }
    // Empty entries in "parents" and "notes" cannot reach this point: the
    // record contract refuses a list that holds a null.
    if (kaart.Sequence < 0)
        return weiger(MeldingSoort::ZodxWaardeOngeldig, QStringLiteral("sequence"));
    if (kaart.Location) {
        // Written so that a NaN fails as well.
        if (!(kaart.Location->Latitude >= -90.0 && kaart.Location->Latitude <= 90.0))
            return weiger(MeldingSoort::ZodxWaardeOngeldig, QStringLiteral("location.latitude"));
        if (!(kaart.Location->Longitude >= -180.0 && kaart.Location->Longitude <= 180.0))
            return weiger(MeldingSoort::ZodxWaardeOngeldig, QStringLiteral("location.longitude"));
    }
    if (kaart.CustomAyanamsa && !KlopptEigenAyanamsa(*kaart.CustomAyanamsa, kaart.Ayanamsa))
        return weiger(MeldingSoort::ZodxWaardeOngeldig, QStringLiteral("customAyanamsa"));
    // Runs before OngeldigeParameter, so a blank text is reported as an empty field and not as an
    // invalid value.
    if (const auto leeg = EersteLegeKaartVeld(kaart))
        return weiger(MeldingSoort::ZodxVeldLeeg, leeg);
    if (const auto sleutels = OnbekendeModifierExtensieSleutels(kaart))
        return weiger(MeldingSoort::ZodxModifierExtensieOnbekend, sleutels);
    if (afgeleid) {
        if (const auto ongeldig = OngeldigeParameter(kaart, gelezen))
            return weiger(ongeldig->Soort, ongeldig->Detail);
    }

    // A time the reader already rejected is not compared again. A chart without a time, or with
    // JaarBuitenBereik set, skips the comparison too, but is not refused for it; its offset and
    // local time then stay unset in Gelezen.
    bool tijdKlopt = !kaart.TijdAfwijzing;
    if (tijdKlopt && kaart.Time && !kaart.JaarBuitenBereik) {
        const auto afwijking = ZodxTijdHelper::ProbeerOffset(kaart.Time->UtcOffset);
        const auto lokaal = ZodxTijdHelper::ProbeerLokaleTijd(kaart.Time->LocalTime);
        tijdKlopt = ZodxTijdHelper::IsConsistent(*kaart.Time, afwijking, lokaal);
        // Both values are handed over before the outcome is looked at, so the caller gets them for
        // an inconsistent time as well.
        if (gelezen) {
            gelezen->Afwijking = afwijking;
            gelezen->LokaleTijd = lokaal;
        }
    }
    // This notice does not use the given subject line. For the radix it names the person with
    // "radix" as the detail; for a derived chart it names the label, or else the type, with the
    // person as the detail.
    if (!tijdKlopt) {
        if (!afgeleid)
            meldingen.push_back(Maak(MeldingSoort::ZodxTijdInconsistent, subject.DisplayName.value_or(QString()),
                                  QStringLiteral("radix"), subject));
        else
            meldingen.push_back(Maak(MeldingSoort::ZodxTijdInconsistent,
                                  kaart.Label ? *kaart.Label : kaart.Type.value_or(QString()), subject.DisplayName,
                                  subject));
        return false;
    }
    return true;
}

QString ZodxKaartControle::KaartNaam(const ZodxChart& kaart)
{
    // A label that is present but blank is passed over, so the name falls back on the type and
    // finally on a question mark.
    if (kaart.Label && !IsLeegMaarAanwezig(kaart.Label))
        return *kaart.Label;
    if (kaart.Type)
        return *kaart.Type;
    return QStringLiteral("?");
}

// Names one field only, so the order of the checks decides which one is reported. An absent field
// is not an empty one and passes.
std::optional<QString> ZodxKaartControle::EersteLegeKaartVeld(const ZodxChart& kaart)
{
    const bool afgeleid = kaart.Sequence != 0;
    if (afgeleid && IsLeegMaarAanwezig(kaart.Type))
        return QStringLiteral("type");
    // A life event is left out here because OngeldigeParameter reports its blank label as a
    // missing one, and ToetsKaart calls that method later.
    if (!(afgeleid && IsType(kaart, u"life-event")) && IsLeegMaarAanwezig(kaart.Label))
        return QStringLiteral("label");
    if (IsLeegMaarAanwezig(kaart.ZodiacSystem))
        return QStringLiteral("zodiacSystem");
    if (IsLeegMaarAanwezig(kaart.Ayanamsa))
        return QStringLiteral("ayanamsa");
    if (IsLeegMaarAanwezig(kaart.Frame))
        return QStringLiteral("frame");
    // White space alone counts as empty too.
    const auto isLeegeParameter = [&](QStringView sleutel) {
        const QString* waarde = ParameterTekst(kaart, sleutel);
        return waarde != nullptr && TekstRegels::IsLeegOfWit(QStringView(*waarde));
    };
    if (afgeleid && IsType(kaart, u"planet-return") && isLeegeParameter(u"body"))
        return QStringLiteral("parameters.body");
    if (afgeleid && IsType(kaart, u"ingress") && isLeegeParameter(u"point"))
        return QStringLiteral("parameters.point");
    return std::nullopt;
}

// An absent number counts as finite, so that KlopptEigenAyanamsa can judge presence separately for
// each model.
bool ZodxKaartControle::IsEindig(std::optional<double> getal) noexcept
{
    return !getal || std::isfinite(*getal);
}

bool ZodxKaartControle::KlopptEigenAyanamsa(const ZodxCustomAyanamsa& eigen, const std::optional<QString>& ayanamsa)
{
    // A named ayanamsa and one of the chart's own exclude each other, whatever the name says.
    if (ayanamsa)
        return false;
    if (!IsEindig(eigen.EpochJdTt) || !IsEindig(eigen.ValueDeg) || !IsEindig(eigen.RateArcsecPerYear))
        return false;
    if (!eigen.Model)
        return false;
    // Each model asks for an exact set of numbers, and one too many is refused just like one too
    // few. "linear" with epoch 2451545.0, value 23.5 and rate 50.3 fits; the same numbers under
    // "precession" fail because of the rate.
    const bool waarde = eigen.ValueDeg.has_value();
    const bool epoche = eigen.EpochJdTt.has_value();
    const bool snelheid = eigen.RateArcsecPerYear.has_value();
    if (*eigen.Model == u"constant")
        return waarde && !epoche && !snelheid;
    if (*eigen.Model == u"linear")
        return waarde && epoche && snelheid;
    if (*eigen.Model == u"precession")
        return waarde && epoche && !snelheid;
    return false;
}

bool ZodxKaartControle::IsDecimaleLeeftijd(QStringView tekst)
{
    // A second point leaves the part after the first no digits only.
    const qsizetype punt = tekst.indexOf(u'.');
    // Both parts need at least one digit: "34" and "34.5" pass, while ".5", "5.", "-1" and "1e3"
    // do not.
    if (punt < 0)
        return IsAsciiCijfers(tekst);
    return IsAsciiCijfers(tekst.left(punt)) && IsAsciiCijfers(tekst.mid(punt + 1));
}

// Returns the first problem, or nothing when the parameters fit the type. ToetsKaart calls it for
// derived charts only. Types that are not named here have no parameter requirements and pass.
std::optional<ZodxKaartAfwijzing> ZodxKaartControle::OngeldigeParameter(const ZodxChart& kaart, Gelezen* gelezen)
{
    using S = MeldingSoort;
    const auto fout = [](MeldingSoort soort, const QString& detail) {
        return std::optional<ZodxKaartAfwijzing>(ZodxKaartAfwijzing{soort, detail});
    };
    if (IsType(kaart, u"ingress")) {
        const QString* punt = ParameterTekst(kaart, u"point");
        // An ingress without a point passes; only a point that is present has to be a known one.
        if (punt && !ZodxSeizoenspunten::SleutelNaarSeizoenspunt(*punt))
            return fout(S::ZodxPuntOnbekend, *punt);
    } else if (IsType(kaart, u"harmonic")) {
        const QString* getal = ParameterTekst(kaart, u"number");
        if (!getal)
            return fout(S::ZodxParameterOntbreekt, QStringLiteral("number"));
        if (!IsHarmonischGetal(*getal))
            return fout(S::ZodxWaardeOngeldig, QStringLiteral("parameters.number"));
    } else if (IsType(kaart, u"life-event")) {
        // The label is a member of the chart and not a parameter, but its absence is reported with
        // the same kind of notice.
        if (!kaart.Label || IsLeegMaarAanwezig(kaart.Label))
            return fout(S::ZodxParameterOntbreekt, QStringLiteral("label"));
    } else if (IsType(kaart, u"profection")) {
        const QString* leeftijd = ParameterTekst(kaart, u"age");
        if (!leeftijd)
            return fout(S::ZodxParameterOntbreekt, QStringLiteral("age"));
        // "0" is the one age that may start with a zero, so "7" passes and "07" does not. Empty
        // text fails the digit check before front() is reached.
        if (*leeftijd != u"0" && (!IsAsciiCijfers(*leeftijd) || leeftijd->front() == u'0'))
            return fout(S::ZodxWaardeOngeldig, QStringLiteral("age"));
    } else if (IsType(kaart, u"planet-return")) {
        const QString* lichaam = ParameterTekst(kaart, u"body");
        if (!lichaam)
            return fout(S::ZodxParameterOntbreekt, QStringLiteral("body"));
        if (!IsLichaamSleutel(*lichaam))
            return fout(S::ZodxWaardeOngeldig, QStringLiteral("parameters.body"));
    } else if (IsRichtingType(kaart.Type)) {
        const QString* richting = ParameterTekst(kaart, u"direction");
        // An absent direction and a wrong one give the same kind of notice; the detail tells them
        // apart.
        if (!richting || (*richting != u"direct" && *richting != u"converse"))
            return fout(S::ZodxRichtingOngeldig, richting ? *richting : QStringLiteral("(ontbrekend)"));
        const QString* leeftijd = ParameterTekst(kaart, u"age");
        if (!leeftijd)
            return fout(S::ZodxParameterOntbreekt, QStringLiteral("age"));
        // The shape is checked first, so a sign or an exponent does not get as far as the number
        // parser.
        const auto waarde = IsDecimaleLeeftijd(*leeftijd) ? GetalTekst::ProbeerDecimaal(*leeftijd) : std::nullopt;
        if (!waarde)
            return fout(S::ZodxLeeftijdOngeldig, *leeftijd);
        // Stored before the check on decimals, so an age refused as too coarse is handed over as
        // well.
        if (gelezen)
            gelezen->Leeftijd = waarde;
        const qsizetype punt = leeftijd->indexOf(u'.');
        // At least six decimals have to be written. "34.12345" has 8 - 2 - 1 = 5 and is refused;
        // "34.123456" has 6 and passes. Zeros count, so "34.000000" is precise enough.
        if (punt < 0 || leeftijd->size() - punt - 1 < 6)
            return fout(S::ZodxLeeftijdTeGrof, *leeftijd);
    }
    return std::nullopt;
}

// Lists the settings the chart leaves open: a missing one as its key alone, one with an unknown
// value as "key=value". Only settings that apply to this type with these parameters are looked at.
QStringList ZodxKaartControle::NietVastgelegdeRekenparameters(const ZodxChart& kaart)
{
    QStringList teksten;
    // Stays null for a chart without parameters, and the applicable settings are then all listed
    // as missing.
    const ZodxTekstMap* parameters = kaart.Parameters.get();
    const auto bekijk = [&](const ZodxRekenparameters::Parameter& parameter) {
        const QString* waarde = ParameterTekst(kaart, parameter.Sleutel);
        if (!waarde)
            teksten.append(parameter.Sleutel);
        else if (!parameter.Register.contains(*waarde))
            teksten.append(parameter.Sleutel + u'=' + *waarde);
    };
    for (const auto& parameter : ZodxRekenparameters::VoorType(kaart.Type)) {
        if (ZodxRekenparameters::Gebruikt(kaart.Type, parameters, parameter.Sleutel))
            bekijk(parameter);
    }
    // The anchor has its own rule for when it applies, so it is handled apart from the settings of
    // the type.
    if (ZodxRekenparameters::GebruiktAnker(kaart.Type, parameters))
        bekijk(ZodxRekenparameters::Anker());
    return teksten;
}

QList<std::pair<QString, QString>> ZodxKaartControle::NietOndersteundeRekenparameters(const ZodxChart& kaart,
                                                                                     const Leescontext& context)
{
    QList<std::pair<QString, QString>> paren;
    if (!kaart.Parameters)
        return paren;
    const ZodxTekstMap* parameters = kaart.Parameters.get();
    for (const auto& parameter : ZodxRekenparameters::VoorType(kaart.Type)) {
        if (!ZodxRekenparameters::Gebruikt(kaart.Type, parameters, parameter.Sleutel))
            continue;
        const QString* waarde = ParameterTekst(kaart, parameter.Sleutel);
        // Missing and unknown values belong to NietVastgelegdeRekenparameters. Skipping them here
        // keeps a setting from appearing in both lists.
        if (!waarde || !parameter.Register.contains(*waarde))
            continue;
        // Support can depend on the chart type and on the house and midheaven settings of the
        // context, so the same value may be supported in one import and not in another.
        if (!QuenvarisRekenwijze::Ondersteunt(parameter.Sleutel, *waarde, context.CompositeHuizen(), kaart.Type,
                                              context.ZonneboogHuizen(), context.GedirigeerdMc()))
            paren.append({parameter.Sleutel, *waarde});
    }
    if (ZodxRekenparameters::GebruiktAnker(kaart.Type, parameters)) {
        const auto& anker = ZodxRekenparameters::Anker();
        const QString* waarde = ParameterTekst(kaart, anker.Sleutel);
        if (waarde && anker.Register.contains(*waarde)
            && !QuenvarisRekenwijze::Ondersteunt(anker.Sleutel, *waarde, context.CompositeHuizen()))
            paren.append({anker.Sleutel, *waarde});
    }
    return paren;
}

// Can add up to three notices: an unknown zodiac, an unknown ayanamsa, and one that gathers
// everything that is known but calculated differently.
void ZodxKaartControle::MeldEigenRekenwijze(const ZodxChart& kaart, const QString& onderwerp,
                                            const ZodxSubject& subject, std::vector<Melding>& meldingen,
                                            const Leescontext& context)
{
    if (kaart.ZodiacSystem && !ZodxZodiacSystemen::Waarden().contains(*kaart.ZodiacSystem))
        meldingen.push_back(Maak(MeldingSoort::ZodxZodiacSysteemOnbekend, onderwerp, kaart.ZodiacSystem, subject));
    // The ayanamsa matters only in a sidereal chart; in another chart it is passed over without a
    // notice.
    const bool sideraal = kaart.ZodiacSystem && *kaart.ZodiacSystem == u"sidereal";
    if (sideraal && kaart.Ayanamsa && !ZodxAyanamsas::Bekend().contains(*kaart.Ayanamsa))
        meldingen.push_back(Maak(MeldingSoort::ZodxAyanamsaOnbekend, onderwerp, kaart.Ayanamsa, subject));

    // The parts share one notice, joined in the order of the checks, for example "customAyanamsa:
    // linear; frame: heliocentric".
    QStringList onderdelen;
    if (ZodxZodiacSystemen::IsDraconisch(kaart.ZodiacSystem))
        onderdelen.append(QStringLiteral("zodiacSystem: ") + *kaart.ZodiacSystem);
    if (sideraal && kaart.CustomAyanamsa)
        onderdelen.append(QStringLiteral("customAyanamsa: ") + kaart.CustomAyanamsa->Model.value_or(QString()));
    // Only a known ayanamsa without a translation lands here. An unknown one already has its own
    // notice, so the two cases do not overlap.
    if (sideraal && kaart.Ayanamsa && ZodxAyanamsas::Bekend().contains(*kaart.Ayanamsa)
        && !ZodxAstronomieVertaling::AyanamsaVoor(kaart.Ayanamsa))
        onderdelen.append(QStringLiteral("ayanamsa: ") + *kaart.Ayanamsa);
    if (kaart.Frame && *kaart.Frame != u"geocentric")
        onderdelen.append(QStringLiteral("frame: ") + *kaart.Frame);
    // Read through a const list: a non-const one is detached first, which
    // costs even when it is empty, as it is for almost every chart.
    const auto nietOndersteund = NietOndersteundeRekenparameters(kaart, context);
    for (const auto& [sleutel, waarde] : nietOndersteund)
        onderdelen.append(sleutel + QStringLiteral(": ") + waarde);
    if (!onderdelen.isEmpty())
        meldingen.push_back(
            Maak(MeldingSoort::ZodxEigenRekenwijzeGebruikt, onderwerp, onderdelen.join(QStringLiteral("; ")), subject));
}

void ZodxKaartControle::MeldKnoopVarianten(const ZodxChart& kaart, const QString& onderwerp,
                                           const ZodxSubject& subject, std::vector<Melding>& meldingen,
                                           Leescontext& context)
{
    if (!kaart.LunarNode && !kaart.BlackMoon)
        return;
    QStringList onbekend;
    bool afwijkend = false;
    // The setting is read where the context keeps it: a copy for every chart
    // would only be thrown away.
    const auto bekijk = [&](QStringView lid, const std::optional<QString>& waarde,
                            const KleineWoordenlijst& sleutels, const QString* instelling) {
        if (!waarde)
            return;
        if (!sleutels.Bevat(*waarde))
            onbekend.append(lid.toString() + QStringLiteral(": ") + *waarde);
        else if (!instelling || *instelling != *waarde)
            afwijkend = true;
    };
    // Built on the first call and kept for later ones, since the vocabularies are the same for
    // every chart.
    static const KleineWoordenlijst knoopVarianten(ZodxKnoopVarianten::Waarden());
    static const KleineWoordenlijst zwarteMaanVarianten(ZodxZwarteMaanVarianten::Waarden());
    const std::optional<KnoopInstelling>& knopen = context.Knopen();
    bekijk(u"lunarNode", kaart.LunarNode, knoopVarianten, knopen ? &knopen->LunarNode : nullptr);
    bekijk(u"blackMoon", kaart.BlackMoon, zwarteMaanVarianten, knopen ? &knopen->BlackMoon : nullptr);
    // One notice names both members if both are unknown.
    if (!onbekend.isEmpty())
        meldingen.push_back(
            Maak(MeldingSoort::ZodxKnoopVariantOnbekend, onderwerp, onbekend.join(QStringLiteral("; ")), subject));
    // Counted once per chart, even when both variants differ. A chart can get a notice for one
    // member and be counted for the other.
    if (afwijkend)
        context.Tel(MeldingSoort::ZodxKnoopVariantGenegeerd);
}

// True means that the chart names a known house system other than the one in the context, or that
// the context has none.
bool ZodxKaartControle::HuizenSysteemTelt(const ZodxChart& kaart, const QString& onderwerp,
                                          const ZodxSubject& subject, std::vector<Melding>& meldingen,
                                          const Leescontext& context)
{
    if (!kaart.HouseSystem)
        return false;
    // For these frames the house system is ignored before its name is looked up, so an unknown
    // name gives no notice either.
    if (kaart.Frame
        && (*kaart.Frame == u"heliocentric" || *kaart.Frame == u"barycentric" || *kaart.Frame == u"selenocentric"))
        return false;
    if (!ZodxHouseSystemen::Bekend().contains(*kaart.HouseSystem)) {
        meldingen.push_back(Maak(MeldingSoort::ZodxHuizenSysteemOnbekend, onderwerp, kaart.HouseSystem, subject));
        return false;
    }
    return !context.HuisSysteem() || *context.HuisSysteem() != *kaart.HouseSystem;
}

// Stops at the first unknown key, as only its existence matters. Among the extensions just the
// ruler overrides key is known. Modifier extensions are not looked at, because ToetsKaart already
// refuses a chart that has them.
bool ZodxKaartControle::HeeftOnbekendeSleutels(const ZodxChart& kaart)
{
    if (kaart.Parameters) {
        for (const auto& paar : *kaart.Parameters) {
            if (!IsBekendeParameter(paar.first))
                return true;
        }
    }
    if (kaart.Extensions) {
        for (const auto& paar : *kaart.Extensions) {
            if (paar.first != ZodxLeesHulp::RulerOverridesSleutel())
                return true;
        }
    }
    return false;
}

std::optional<QString> ZodxKaartControle::OnbekendeModifierExtensieSleutels(const ZodxChart& kaart)
{
    // No key is recognised here, so a single modifier extension is enough for ToetsKaart to refuse
    // the chart. An empty map counts as having none.
    if (!kaart.ModifierExtensions || kaart.ModifierExtensions->IsLeeg())
        return std::nullopt;
    QStringList sleutels;
    for (const auto& paar : *kaart.ModifierExtensions)
        sleutels.append(paar.first);
    return sleutels.join(QStringLiteral(", "));
}

bool ZodxKaartControle::HeeftPrecisieVerlies(QStringView getalTekst)
{
    // A double keeps any decimal number of up to 15 significant digits, so such a number needs no
    // further work.
    if (AantalSignificanteCijfers(getalTekst) <= 15)
        return false;
    const QString cijfers = SignificanteCijfers(getalTekst);
    if (cijfers.size() <= 15)
        return false;
    const auto waarde = GetalTekst::ProbeerDecimaal(getalTekst);
    // Text that does not parse is reported as having no loss, so a false result does not mean that
    // the number is valid.
    if (!waarde)
        return false;
    // The shortest text that reads back as the same double is compared with the source digits.
    // 9007199254740993 becomes the double 9007199254740992, so its last digit is lost and the
    // result is true; 9007199254740992 itself comes back unchanged. SignificanteCijfers drops the
    // exponent, so it does not matter whether number() writes one.
    const QString terug = QString::number(*waarde, 'g', QLocale::FloatingPointShortest);
    return SignificanteCijfers(terug) != cijfers;
}

} // namespace Kern
