// The conversion of exchange subjects into source records, driven by a corpus of
// small subjects: each shows one kind of notice, with the list it lands in, and
// the records that come out.

#include "exchange/ZodxConversie.h"

#include "basis/TijdTekst.h"
#include "exchange/Leescontext.h"
#include "exchange/ZodxChartType.h"
#include "exchange/ZodxJsonContext.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <vector>

#include <map>

using namespace Kern;

namespace {

// Shared by the test suites whose case struct has a naam field, which is why the lambda is
// generic. GoogleTest builds the test name from this text, so a naam must be unique within its
// suite and made of plain letters and digits, without spaces or hyphens.
const auto naamVan = [](const auto& info) { return std::string(info.param.naam); };
using S = MeldingSoort;

// Must equal the "id":7 written into the JSON of the subjects below. G puts it in every notice it
// builds, so a subject read under another id would fail each comparison.
constexpr qint32 SubjectId = 7;

// The three values agree with each other: 12:00 UTC plus one hour is 13:00 local time. Cases that
// leave this macro out write their own time, as the inconsistent case does with 12:00 local at
// +01:00. The converse minor progression of age 1 also starts here: it goes back 29.53059 days,
// from 2000-01-01T13:00 to 1999-12-03T00:15:57.024, both at +01:00.
#define TIJD R"("time":{"utc":"2000-01-01T12:00:00Z","localTime":"2000-01-01T13:00:00","utcOffset":"+01:00"})"
// The place name turns up as "Utrecht" in the record lines. The longitude matters too: local mean
// time runs four minutes per degree, so 5.0 degrees gives UTC+00:20, the value that the deviating
// local mean time case expects to see set against UTC+01:00.
#define PLAATS R"("location":{"latitude":52.0,"longitude":5.0,"placeName":"Utrecht","country":"NL"})"
// Sequence 0 marks the natal chart, and a subject needs exactly one of them. SUBJECT already
// supplies this one, so adding RADIX again gives the "2 kaarten op sequence 0" case, in which the
// whole subject is skipped.
#define RADIX R"({"sequence":0,)" TIJD "," PLAATS "}"
// A subject with a natal chart and the further charts given.
#define SUBJECT(verder) R"({"id":7,"displayName":"Ada","givenName":"Ada","familyName":"Lovelace","charts":[)" RADIX verder "]}"
// Starts with a comma, so several can stand directly behind one another inside SUBJECT. The number
// is turned into text by the preprocessor and the type is joined as a neighbouring literal, so
// both must be written out as literals, not passed as variables. A non-empty third argument needs
// its own leading comma.
#define AFGELEID(seq, type, verder) R"(,{"sequence":)" #seq R"(,"type":")" type R"(",)" TIJD "," PLAATS verder "}"

// Null becomes an absent value and "" becomes a present but empty one. The notices hold optional
// texts, so the two do not compare equal: an expected notice without detail must be given nullptr.
std::optional<QString> T(const char* tekst)
{
    return tekst ? std::optional<QString>(QString::fromUtf8(tekst)) : std::nullopt;
}

// Every setting is pinned, so that what a case expects depends on its JSON alone. Some cases lean
// on the values: a composite with houses "derived-from-mc" matches the setting and draws no
// notice, while a solar arc with "from-directed-mc" differs from "arc-shifted" and is reported.
// Changing a value here can therefore change the expected notices and counters further down.
Leescontext Context()
{
    Leescontext::InstellingLezers lezers;
    lezers.CompositeHuizen = [] { return T("derived-from-mc"); };
    lezers.HuisSysteem = [] { return T("placidus"); };
    lezers.Knopen = [] {
        return std::optional<KnoopInstelling>(KnoopInstelling{QStringLiteral("mean"), QStringLiteral("mean-apogee")});
    };
    lezers.ZonneboogHuizen = [] { return T("arc-shifted"); };
    lezers.GedirigeerdMc = [] { return T("method-mc"); };
    // A fixed clock at offset zero. It shows in the notes case, where the note without "createdAt"
    // comes out stamped 2026-02-03T04:05:06+00:00.
    return Leescontext(lezers, [] { return Moment(DatumTijd(2026, 2, 3, 4, 5, 6), Duur()); });
}

// Reads the JSON in the same way for all tests. The check is an EXPECT because GoogleTest's ASSERT
// macros need a function that returns void. On unreadable JSON the test goes on with an empty
// subject, so the printed JSON is the failure to look at first and later mismatches follow from
// it.
ZodxSubject Subject(const char* json)
{
    const auto subject = ZodxJsonContext::Lees<ZodxSubject>(QByteArray(json));
    EXPECT_TRUE(subject.has_value()) << json;
    return subject.value_or(ZodxSubject{});
}

// One notice and the list it landed in: "K" the chart checks, "O" a skipped
// subject's charts, "S" the subject's own, and "E<index>.<list>" a chart
// entry's (M own, R references, O relocation parents, N notes).
struct Gemeld {
    // The index in an "E" name is the chart's place in the subject's charts, not its sequence
    // number: in the test with large numbers, the chart with sequence 6 stands fourth and is
    // reported under E3.
    QString lijst;
    Melding melding;

    // Compares the list name as well as the whole notice, so the right notice in the wrong list
    // still fails a test.
    bool operator==(const Gemeld&) const = default;
};

// GoogleTest finds this through the namespace of Gemeld and uses it in failure output, so it has
// to stay in the same namespace as the struct.
void PrintTo(const Gemeld& g, std::ostream* os)
{
    *os << g.lijst.toStdString() << ' ' << g.melding.DiagnostischeTekst().toStdString();
}

// Builds an expected notice and fills in SubjectId by itself. A notice that carries no subject
// number, such as the passed-on reference notice further down, cannot be made with it and is
// written out in full.
Gemeld G(const char* lijst, MeldingSoort soort, const char* onderwerp, const char* detail,
         const char* aanvulling = nullptr)
{
    return Gemeld{QString::fromUtf8(lijst), Melding{soort, T(onderwerp), T(detail), SubjectId, T(aanvulling)}};
}

QString Getal(double waarde)
{
    return QString::number(waarde, 'g', 17);
}

// Absent details give an empty text, but details that are present with nothing set give " {}". A
// test can thus see the difference between no details and empty ones. Fields at their default
// leave no trace in the line, and the order of the parts is fixed by the code below, so expected
// texts must follow it.
QString Details(const std::optional<KaartDetails>& d)
{
    if (!d)
        return {};
    QStringList delen;
    if (d->RadixLabel)
        delen << QStringLiteral("label=") + *d->RadixLabel;
    if (d->Vraag)
        delen << QStringLiteral("vraag=") + *d->Vraag;
    if (d->TijdzoneId)
        delen << QStringLiteral("zone=") + *d->TijdzoneId;
    if (d->IsLmt)
        delen << QStringLiteral("lmt");
    // The sign carries the direction: the converse solar arc of age 2.5 appears as -2.5. A value
    // of zero is left out, so a chart with age 0 looks the same here as one without a direction.
    if (d->DirectieWaarde != 0)
        delen << QStringLiteral("directie=") + Getal(d->DirectieWaarde);
    if (d->DirectieMethode)
        delen << QStringLiteral("methode=") + *d->DirectieMethode;
    // Zero is left out. The case with "sidereal" gives zodiac=1; the one with the unknown system
    // "galactic" prints no zodiac part, and so shows that the value stayed at zero.
    if (d->ZodiacSysteem != 0)
        delen << QStringLiteral("zodiac=") + QString::number(d->ZodiacSysteem);
    if (d->Ayanamsa != 0)
        delen << QStringLiteral("ayanamsa=") + QString::number(d->Ayanamsa);
    // The JSON is printed as stored, spacing included, followed by its version. A version that is
    // absent is printed as -1, so that it stands out from a stored number.
    if (d->HeersersOverrideJson)
        delen << QStringLiteral("heersers=") + *d->HeersersOverrideJson + u'@' + QString::number(d->HeersersOverrideVersie.value_or(-1));
    if (d->Hoogte)
        delen << QStringLiteral("hoogte=") + Getal(*d->Hoogte);
    // Each note is printed as title/text@time. The slash stays when one side is absent, which is
    // how "Een/" (only a title) and "/Twee" (only a text) can be told apart.
    if (d->Notities) {
        for (const BronNotitie& n : *d->Notities)
            delen << QStringLiteral("notitie=") + n.Titel.value_or(QString()) + u'/' + n.Tekst.value_or(QString()) + u'@'
                    + TijdTekst::FormatteerCompact(n.AangemaaktOp);
    }
    return QStringLiteral(" {") + delen.join(QStringLiteral(", ")) + u'}';
}

// The records of a result, one line each, the person first.
QStringList Records(const std::optional<ZodxConversie::SubjectResultaat>& resultaat)
{
    // Stays empty for a skipped subject, which is what a corpus case with an empty records list
    // compares against. For a subject that was converted there is at least the person's line.
    QStringList regels;
    if (!resultaat)
        return regels;
    const BronPersoon& p = resultaat->Persoon;
    // An absent name is printed as "-" and an empty one as nothing, so "P 7 /Ada" means a first
    // name that is present but empty. Both names go into a single arg call: with separate calls, a
    // first name containing "%3" would itself be filled in by the next one.
    QString persoon = QStringLiteral("P %1 %2/%3").arg(p.Id).arg(p.Voornaam.value_or(QStringLiteral("-")), p.Achternaam.value_or(QStringLiteral("-")));
    if (p.LokaleGeboorteTijd)
        persoon += u' ' + TijdTekst::FormatteerCompact(*p.LokaleGeboorteTijd);
    // Seconds are added by hand when the offset is not a whole number of minutes. For +00:19:32,
    // that is 1172 seconds, the remainder by 60 is 32. The remainder of a negative number is
    // negative in C++, so abs keeps a second minus sign out of the text.
    if (p.Afwijking)
        persoon += u' ' + TijdTekst::FormatteerAfwijking(*p.Afwijking)
            + (p.Afwijking->Seconden() % 60 != 0 ? QStringLiteral(":") + QString::number(std::abs(p.Afwijking->Seconden() % 60)) : QString());
    if (p.GeboorteStad)
        persoon += u' ' + *p.GeboorteStad;
    if (p.TijdOnbekend)
        persoon += QStringLiteral(" tijd-onbekend");
    if (p.IsLosseUurhoek)
        persoon += QStringLiteral(" los");
    regels << persoon + Details(p.RadixDetails);
    // The lines follow the order in which the converter returned the entries, which need not be
    // that of the sequence numbers: five charts numbered 5, 3, 5, 3, 5 give the line for 5 before
    // the line for 3.
    for (const auto& uitvoer : resultaat->Kaarten) {
        // An entry can hold notices without a chart, for instance when its kind is passed over.
        // Such an entry adds no line here; its notices are still gathered by Verwerk.
        if (!uitvoer.Horoscoop)
            continue;
        const BronHoroscoop& h = *uitvoer.Horoscoop;
        // The kind is printed as the number of its enum value, so the expected texts are tied to
        // that numbering: a transit reads as soort=7. Renumbering the enum would break them
        // although the conversion is unchanged.
        QString kaart = QStringLiteral("K %1 soort=%2").arg(h.Volgnummer).arg(static_cast<int>(h.Soort));
        if (h.Label)
            kaart += QStringLiteral(" \"") + *h.Label + u'"';
        // The composite without a time has no moment at all. Printing that in words keeps it apart
        // from a chart whose moment merely has an unexpected value.
        if (h.MomentUtc)
            kaart += u' ' + TijdTekst::FormatteerCompact(*h.MomentUtc);
        else
            kaart += QStringLiteral(" zonder-moment");
        // Tested for presence and not for zero, so a point with value 0 would be printed as well.
        // The ingress at "cancer" gives punt=1.
        if (h.Seizoenspunt)
            kaart += QStringLiteral(" punt=") + QString::number(*h.Seizoenspunt);
        if (h.Harmonische)
            kaart += QStringLiteral(" harmonisch=") + QString::number(*h.Harmonische);
        if (h.Stad)
            kaart += u' ' + *h.Stad;
        regels << kaart + Details(h.Details);
    }
    return regels;
}

// Everything one conversion leaves behind. The context is kept along with the result because the
// counters are read from it afterwards, and each Uitkomst makes a fresh one, so counts do not
// carry over from one case to the next.
struct Uitkomst {
    std::optional<ZodxConversie::SubjectResultaat> resultaat;
    QList<Gemeld> meldingen;
    Leescontext context = Context();
};

// Runs the converter on one subject and flattens all its notice lists into one, each notice tagged
// with its list. The order is fixed: K, O, S, and then per entry M, R, O and N. Expected lists
// must be written in that order, since they are compared element by element.
Uitkomst Verwerk(const ZodxSubject& subject, const ZodxGroteIds* ids = nullptr)
{
    Uitkomst uitkomst;
    std::vector<Melding> kaartControle;
    std::vector<Melding> overgeslagen;
    // The two vectors have the same type, so exchanging them would still compile and would only
    // show as notices under the wrong letter. The chart checks go in second, the skipped subject's
    // charts last.
    uitkomst.resultaat = ZodxConversie::VerwerkSubject(subject, kaartControle, uitkomst.context, ids, overgeslagen);
    const auto voegToe = [&](const QString& lijst, const std::vector<Melding>& meldingen) {
        for (const Melding& m : meldingen)
            uitkomst.meldingen.append(Gemeld{lijst, m});
    };
    voegToe(QStringLiteral("K"), kaartControle);
    voegToe(QStringLiteral("O"), overgeslagen);
    // Without a result there are no subject or entry lists to read, so a skipped subject can only
    // show notices under K and O.
    if (uitkomst.resultaat) {
        voegToe(QStringLiteral("S"), uitkomst.resultaat->SubjectAccept);
        // Entries are walked in the order in which the converter returned them. The natal chart's
        // entry comes after those of the derived charts, so E0 notices are expected behind E1
        // ones.
        for (const auto& k : uitkomst.resultaat->Kaarten) {
            const QString e = u'E' + QString::number(k.Index) + u'.';
            voegToe(e + u'M', k.Meldingen);
            voegToe(e + u'R', k.ReferentieMeldingen);
            voegToe(e + u'O', k.OuderMeldingen);
            voegToe(e + u'N', k.NotitieMeldingen);
        }
    }
    return uitkomst;
}

const QString Ada = QStringLiteral("P 7 Ada/Lovelace 2000-01-01T13:00:00 +01:00 Utrecht {zone=}");

// ---- The corpus --------------------------------------------------------------------

struct CorpusGeval {
    // Doubles as the test name through naamVan, and as the text printed for the case.
    const char* naam;
    const char* json;
    // The complete list in the order in which Verwerk gathers it. An empty list is a claim too:
    // the case fails if any notice turns up.
    QList<Gemeld> meldingen;
    // Empty when the subject is skipped.
    QStringList records;
    // The summary counters, as "kind=count".
    QStringList tellers = {};
};

// Keeps failure output to the name of the case. Without it GoogleTest would fall back on dumping
// the bytes of the struct.
inline void PrintTo(const CorpusGeval& g, std::ostream* os) { *os << g.naam; }

// Empty because the cases need no shared setup; TEST_P only requires a fixture class that carries
// the parameter type.
class Corpus : public ::testing::TestWithParam<CorpusGeval> {};

// Converts one subject and compares three things in full: the notices with their lists, the record
// lines, and the summary counters. They are EXPECT checks, so one failing case shows all its
// differences at once.
TEST_P(Corpus, GeeftDeMeldingenEnDeRecords)
{
    const CorpusGeval& g = GetParam();
    const Uitkomst uitkomst = Verwerk(Subject(g.json));

    EXPECT_EQ(uitkomst.meldingen, g.meldingen);
    EXPECT_EQ(Records(uitkomst.resultaat), g.records);
    QStringList tellers;
    // Counted kinds are not reported per chart but gathered in the context, with the count held as
    // text in Detail. The key is the number of the enum value: "68=1" means that the kind numbered
    // 68 was counted once.
    for (const Melding& m : uitkomst.context.TellerMeldingen())
        tellers << QString::number(static_cast<int>(m.Soort)) + u'=' + m.Detail.value_or(QString());
    EXPECT_EQ(tellers, g.tellers);
}

// The person as it comes out of the plain natal chart in SUBJECT: local time, offset and city, and
// no braces because there are no details. It is the first record line in every case built on
// SUBJECT whose subject is kept.
const QString AdaZonderZone = QStringLiteral("P 7 Ada/Lovelace 2000-01-01T13:00:00 +01:00 Utrecht");

// A notice under K means that the checks dropped a chart, or the whole subject when it concerns
// the natal chart. With a repeated number the first chart stays: 5, 3, 5, 3, 5 gives notices for
// 5, 3 and 5 and leaves two records. A notice under E1 can go either way: an unknown zodiac system
// keeps the chart without it, a kind that is passed over leaves no record. The minor progression
// of a million years moves 29,530,590 days, about 80,852 years, hence the reported year 82852.
INSTANTIATE_TEST_SUITE_P(
    Meldingen, Corpus,
    ::testing::Values(
        CorpusGeval{"Gewoon", SUBJECT(""), {}, {AdaZonderZone}},
        CorpusGeval{"TweeRadixkaarten", SUBJECT("," RADIX),
                    {G("K", S::ZodxSubjectOvergeslagen, "Ada", "2 kaarten op sequence 0")}, {}},
        CorpusGeval{"GeenRadixkaart",
                    R"({"id":7,"displayName":"Ada","charts":[{"sequence":1,"type":"transit",)" TIJD "," PLAATS "}]}",
                    {G("K", S::ZodxSubjectOvergeslagen, "Ada", "0 kaarten op sequence 0")}, {}},
        CorpusGeval{"RadixZonderTijd",
                    R"({"id":7,"displayName":"Ada","charts":[{"sequence":0,)" PLAATS "}" AFGELEID(1, "transit", "") "]}",
                    {G("K", S::ZodxRecordOnleesbaar, "Ada", "‘time’ ontbreekt")}, {}},
        CorpusGeval{"DubbeleSequence", SUBJECT(AFGELEID(3, "transit", "") AFGELEID(3, "transit", R"(,"label":"B")")),
                    {G("K", S::ZodxSequenceDubbel, "Ada", "3")},
                    {AdaZonderZone, "K 3 soort=7 2000-01-01T13:00:00+01:00 Utrecht"}},
        CorpusGeval{"DubbeleSequencesDoorElkaar",
                    SUBJECT(AFGELEID(5, "transit", "") AFGELEID(3, "transit", "") AFGELEID(5, "transit", "")
                                AFGELEID(3, "transit", "") AFGELEID(5, "transit", "")),
                    {G("K", S::ZodxSequenceDubbel, "Ada", "5"), G("K", S::ZodxSequenceDubbel, "Ada", "3"),
                     G("K", S::ZodxSequenceDubbel, "Ada", "5")},
                    {AdaZonderZone, "K 5 soort=7 2000-01-01T13:00:00+01:00 Utrecht",
                     "K 3 soort=7 2000-01-01T13:00:00+01:00 Utrecht"}},
        CorpusGeval{"BreedteBuitenBereik",
                    SUBJECT(R"(,{"sequence":1,"type":"transit","label":"Reis",)" TIJD
                            R"(,"location":{"latitude":91,"longitude":0}})"),
                    {G("K", S::ZodxWaardeOngeldig, "Reis", "location.latitude")}, {AdaZonderZone}},
        CorpusGeval{"LegeZodiac", SUBJECT(AFGELEID(1, "transit", R"(,"zodiacSystem":"")")),
                    {G("K", S::ZodxVeldLeeg, "transit", "zodiacSystem")}, {AdaZonderZone}},
        CorpusGeval{"ModifierExtensie", SUBJECT(AFGELEID(1, "transit", R"(,"modifierExtensions":{"x.b":true})")),
                    {G("K", S::ZodxModifierExtensieOnbekend, "transit", "x.b")}, {AdaZonderZone}},
        CorpusGeval{"HarmonischZonderGetal", SUBJECT(AFGELEID(1, "harmonic", "")),
                    {G("K", S::ZodxParameterOntbreekt, "harmonic", "number")}, {AdaZonderZone}},
        CorpusGeval{"HarmonischVijf", SUBJECT(AFGELEID(1, "harmonic", R"(,"parameters":{"number":"5"})")), {},
                    {AdaZonderZone, "K 1 soort=3 2000-01-01T13:00:00+01:00 harmonisch=5 Utrecht"}},
        CorpusGeval{"LeeftijdTeGrof",
                    SUBJECT(AFGELEID(1, "secondary-progression", R"(,"parameters":{"direction":"direct","age":"30"})")),
                    {G("K", S::ZodxLeeftijdTeGrof, "secondary-progression", "30")}, {AdaZonderZone}},
        CorpusGeval{"LeeftijdOngeldig",
                    SUBJECT(AFGELEID(1, "solar-arc", R"(,"parameters":{"direction":"direct","age":"3e1"})")),
                    {G("K", S::ZodxLeeftijdOngeldig, "solar-arc", "3e1")}, {AdaZonderZone}},
        CorpusGeval{"RichtingOngeldig", SUBJECT(AFGELEID(1, "tertiary-progression", R"(,"parameters":{"age":"1.000000"})")),
                    {G("K", S::ZodxRichtingOngeldig, "tertiary-progression", "(ontbrekend)")}, {AdaZonderZone}},
        CorpusGeval{"PuntOnbekend", SUBJECT(AFGELEID(1, "ingress", R"(,"parameters":{"point":"leo"})")),
                    {G("K", S::ZodxPuntOnbekend, "ingress", "leo")}, {AdaZonderZone}},
        CorpusGeval{"IngresMetPunt", SUBJECT(AFGELEID(1, "ingress", R"(,"parameters":{"point":"cancer"})")), {},
                    {AdaZonderZone, "K 1 soort=2 2000-01-01T13:00:00+01:00 punt=1 Utrecht"}},
        CorpusGeval{"TijdInconsistent",
                    SUBJECT(R"(,{"sequence":1,"type":"transit","label":"Reis","time":{"utc":"2000-01-01T12:00:00Z",)"
                            R"("localTime":"2000-01-01T12:00:00","utcOffset":"+01:00"},)" PLAATS "}"),
                    {G("K", S::ZodxTijdInconsistent, "Reis", "Ada")}, {AdaZonderZone}},
        CorpusGeval{"ZodiacOnbekend", SUBJECT(AFGELEID(1, "transit", R"(,"zodiacSystem":"galactic")")),
                    {G("E1.M", S::ZodxZodiacSysteemOnbekend, "transit", "galactic")},
                    {AdaZonderZone, "K 1 soort=7 2000-01-01T13:00:00+01:00 Utrecht"}},
        CorpusGeval{"AyanamsaOnbekend",
                    SUBJECT(AFGELEID(1, "transit", R"(,"zodiacSystem":"sidereal","ayanamsa":"eigen")")),
                    {G("E1.M", S::ZodxAyanamsaOnbekend, "transit", "eigen")},
                    {AdaZonderZone, "K 1 soort=7 2000-01-01T13:00:00+01:00 Utrecht {zodiac=1}"}},
        CorpusGeval{"EigenRekenwijze",
                    SUBJECT(AFGELEID(1, "solar-arc",
                                     R"(,"parameters":{"direction":"converse","age":"2.500000","houses":"from-directed-mc"})")),
                    {G("E1.M", S::ZodxEigenRekenwijzeGebruikt, "solar-arc", "houses: from-directed-mc")},
                    {AdaZonderZone, "K 1 soort=6 2000-01-01T13:00:00+01:00 Utrecht {directie=-2.5}"}},
        CorpusGeval{"RekenparameterNietVastgelegd",
                    SUBJECT(AFGELEID(1, "primary-direction",
                                     R"(,"parameters":{"direction":"direct","age":"1.000000","method":"ra-rotation"})")),
                    {G("E1.M", S::ZodxRekenparameterNietVastgelegd, "primary-direction", "key, latitude, angles")},
                    {AdaZonderZone,
                     "K 1 soort=4 2000-01-01T13:00:00+01:00 Utrecht {directie=1, methode=Ptolemaeisch}"}},
        CorpusGeval{"KnoopVariantOnbekend", SUBJECT(AFGELEID(1, "transit", R"(,"lunarNode":"osculating")")),
                    {G("E1.M", S::ZodxKnoopVariantOnbekend, "transit", "lunarNode: osculating")},
                    {AdaZonderZone, "K 1 soort=7 2000-01-01T13:00:00+01:00 Utrecht"}},
        CorpusGeval{"KnoopVariantGenegeerd", SUBJECT(AFGELEID(1, "transit", R"(,"lunarNode":"true")")), {},
                    {AdaZonderZone, "K 1 soort=7 2000-01-01T13:00:00+01:00 Utrecht"}, {"68=1"}},
        CorpusGeval{"HuizenSysteemOnbekend", SUBJECT(AFGELEID(1, "transit", R"(,"houseSystem":"mijn-huizen")")),
                    {G("E1.M", S::ZodxHuizenSysteemOnbekend, "transit", "mijn-huizen")},
                    {AdaZonderZone, "K 1 soort=7 2000-01-01T13:00:00+01:00 Utrecht"}},
        CorpusGeval{"HuizenSysteemEnBronGeteld",
                    SUBJECT(AFGELEID(1, "transit", R"(,"houseSystem":"koch","source":{"rating":"AA"})")), {},
                    {AdaZonderZone, "K 1 soort=7 2000-01-01T13:00:00+01:00 Utrecht"}, {"52=1", "85=1"}},
        CorpusGeval{"PrecisieAfgerond",
                    SUBJECT(AFGELEID(1, "secondary-progression",
                                     R"(,"parameters":{"direction":"direct","age":"30.12345678901234567","angles":"quotidian"})")),
                    {G("E1.M", S::ZodxPrecisieAfgerond, "secondary-progression", "parameters.age")},
                    {AdaZonderZone, "K 1 soort=5 2000-01-01T13:00:00+01:00 Utrecht {directie=30.123456789012344}"}},
        CorpusGeval{"KaartsoortOvergeslagen", SUBJECT(AFGELEID(1, "profection", R"(,"parameters":{"age":"3"})")),
                    {G("E1.M", S::ZodxKaartsoortOvergeslagen, "Ada", "profection")}, {AdaZonderZone}},
        CorpusGeval{"OnbekendLichaam", SUBJECT(AFGELEID(1, "planet-return", R"(,"parameters":{"body":"vulcan"})")),
                    {G("E1.M", S::ZodxKaartsoortOvergeslagen, "Ada", "planet-return (body: vulcan)")},
                    {AdaZonderZone}},
        CorpusGeval{"ZonneterugkeerAlsSolaar",
                    SUBJECT(AFGELEID(1, "planet-return", R"(,"parameters":{"body":"sun"})")), {},
                    {AdaZonderZone, "K 1 soort=0 2000-01-01T13:00:00+01:00 Utrecht"}},
        CorpusGeval{"MarsAlsTransit",
                    SUBJECT(AFGELEID(1, "planet-return",
                                     R"(,"parameters":{"body":"mars"},"zodiacSystem":"draconic-mean-node")")),
                    {G("E1.M", S::ZodxKaartAlsTransit, "Mars-return", "planet-return (body: mars)",
                       "zodiacSystem: draconic-mean-node")},
                    {AdaZonderZone, "K 1 soort=7 \"Mars-return\" 2000-01-01T13:00:00+01:00 Utrecht"}},
        CorpusGeval{"VerhuizingAlsTransit",
                    SUBJECT(AFGELEID(1, "relocation", R"(,"parents":[{"subject":7,"sequence":0,"role":"source"}])")),
                    {G("E1.M", S::ZodxKaartAlsTransit, "relocation", "relocation")},
                    {AdaZonderZone, "K 1 soort=7 \"relocation\" 2000-01-01T13:00:00+01:00 Utrecht"}},
        CorpusGeval{"VerhuizingMetOuder",
                    SUBJECT(AFGELEID(1, "relocation", R"(,"parents":[{"subject":7,"sequence":0,"role":"parent"}])")),
                    {G("E1.O", S::ZodxWaardeOngeldig, "relocation", "parents.role")}, {AdaZonderZone}},
        CorpusGeval{"VerhuizingMetTweeBronnen",
                    SUBJECT(AFGELEID(1, "relocation", R"(,"label":"Weg","parents":[{"subject":7,"sequence":0,)"
                                                      R"("role":"source"},{"subject":8,"sequence":0,"role":"source"}])")),
                    {G("E1.O", S::ZodxOudersAantalOnjuist, "Weg", "2")}, {AdaZonderZone}},
        CorpusGeval{"KleineProgressieBuitenBereik",
                    SUBJECT(AFGELEID(1, "minor-progression",
                                     R"(,"parameters":{"direction":"direct","age":"1000000.000000"})")),
                    {G("E1.M", S::ZodxJaarBuitenBereik, "minor-progression", "82852")}, {AdaZonderZone}},
        CorpusGeval{"KleineProgressie",
                    SUBJECT(AFGELEID(1, "minor-progression",
                                     R"(,"parameters":{"direction":"converse","age":"1.000000","angles":"quotidian"})")),
                    {G("E1.M", S::ZodxKaartAlsTransit, "minor-progression", "minor-progression")},
                    {AdaZonderZone, "K 1 soort=7 \"minor-progression\" 1999-12-03T00:15:57.024+01:00 Utrecht"}},
        CorpusGeval{"TijdOnbekend",
                    SUBJECT(R"(,{"sequence":1,"type":"transit","time":{"utc":"2000-01-01T12:00:00Z",)"
                            R"("localTime":"2000-01-01T13:00:00","utcOffset":"+01:00","unknown":true},)" PLAATS "}"),
                    {G("E1.M", S::ZodxTijdOnbekendGenegeerd, "transit", nullptr)},
                    {AdaZonderZone, "K 1 soort=7 2000-01-01T13:00:00+01:00 Utrecht"}},
        CorpusGeval{"TijdStandaardOnbekend",
                    SUBJECT(R"(,{"sequence":1,"type":"transit","time":{"utc":"2000-01-01T12:00:00Z",)"
                            R"("localTime":"2000-01-01T13:00:00","utcOffset":"+01:00","standard":"tt"},)" PLAATS "}"),
                    {G("E1.M", S::ZodxTijdStandaardOnbekend, "transit", "tt")},
                    {AdaZonderZone, "K 1 soort=7 2000-01-01T13:00:00+01:00 Utrecht"}},
        CorpusGeval{"PlaatselijkeMiddelbareTijdWijktAf",
                    SUBJECT(R"(,{"sequence":1,"type":"transit","time":{"utc":"2000-01-01T12:00:00Z",)"
                            R"("localTime":"2000-01-01T13:00:00","utcOffset":"+01:00","standard":"lmt",)"
                            R"("timeZone":"Europe/Amsterdam","dstOffset":0},)" PLAATS "}"),
                    {G("E1.M", S::ZodxLmtAfwijkendVanPlaats, "transit", "UTC+01:00 \u2260 UTC+00:20")},
                    {AdaZonderZone, "K 1 soort=7 2000-01-01T12:00:00+00:00 Utrecht {lmt}"}, {"96=1"}},
        CorpusGeval{"ZonnetijdGeteld",
                    SUBJECT(R"(,{"sequence":1,"type":"transit","time":{"utc":"2000-01-01T12:00:00Z",)"
                            R"("localTime":"2000-01-01T13:00:00","utcOffset":"+01:00","standard":"lat"},)" PLAATS "}"),
                    {}, {AdaZonderZone, "K 1 soort=7 2000-01-01T13:00:00+01:00 Utrecht"}, {"97=1"}},
        CorpusGeval{"RadixMetOuders",
                    R"({"id":7,"displayName":"Ada","charts":[{"sequence":0,)" TIJD "," PLAATS
                    R"(,"parents":[{"subject":1,"sequence":0,"role":"parent"}]}]})",
                    {G("E0.M", S::ZodxOudersNietVanToepassing, "Ada", "1")},
                    {"P 7 /Ada 2000-01-01T13:00:00 +01:00 Utrecht"}},
        CorpusGeval{"GeslachtOpGebeurtenis",
                    R"({"id":7,"displayName":"Ada","kind":"event","sex":"female","charts":[)" RADIX "]}",
                    {G("S", S::ZodxGeslachtOpNietPersoon, "Ada", nullptr)},
                    {"P 7 /Ada 2000-01-01T13:00:00 +01:00 Utrecht"}, {"43=1"}},
        CorpusGeval{"GeslachtOpPersoon", R"({"id":7,"displayName":"Ada","sex":"female","charts":[)" RADIX "]}", {},
                    {"P 7 /Ada 2000-01-01T13:00:00 +01:00 Utrecht"}, {"83=1"}},
        CorpusGeval{"LosseUurhoek",
                    R"({"id":7,"displayName":"Vraag","kind":"horary","charts":[{"sequence":0,"label":"Waar?",)" TIJD
                    "," PLAATS R"(,"parameters":{"question":"Waar is de sleutel?"}})" AFGELEID(1, "transit", "")
                        AFGELEID(2, "profection", R"(,"parameters":{"age":"3"})") "]}",
                    {G("S", S::ZodxLosseUurhoekAfgeleideOvergeslagen, "Vraag", "2"),
                     G("E2.M", S::ZodxKaartsoortOvergeslagen, "Vraag", "profection")},
                    {"P 7 Vraag/ 2000-01-01T13:00:00 +01:00 Utrecht los {label=Waar?, vraag=Waar is de sleutel?}"}},
        CorpusGeval{"ComposietZonderTijd",
                    SUBJECT(R"(,{"sequence":1,"type":"composite","label":"Wij","parameters":{"houses":"derived-from-mc"}})"),
                    {}, {AdaZonderZone, "K 1 soort=9 \"Wij\" zonder-moment"}},
        CorpusGeval{"GroepscomposietZonderTijd", SUBJECT(R"(,{"sequence":1,"type":"group-composite"})"),
                    {G("E1.M", S::ZodxKaartsoortOvergeslagen, "Ada", "group-composite")}, {AdaZonderZone}},
        CorpusGeval{"OnbekendTypeZonderTijd", SUBJECT(R"(,{"sequence":1,"type":"solar-eclipse-path"})"),
                    {G("E1.M", S::ZodxKaartsoortOvergeslagen, "Ada", "solar-eclipse-path")}, {AdaZonderZone}},
        CorpusGeval{"Uurhoek",
                    SUBJECT(AFGELEID(1, "horary", R"(,"parameters":{"question":"Wanneer?"})")), {},
                    {AdaZonderZone, "K 1 soort=10 2000-01-01T13:00:00+01:00 Utrecht {vraag=Wanneer?}"}},
        CorpusGeval{"Notities",
                    SUBJECT(AFGELEID(1, "transit", R"(,"notes":[{},{"title":"Een","format":"markdown"},)"
                                                   R"({"text":"Twee","createdAt":"2020-05-06T07:08:09Z"}])")),
                    {G("E1.N", S::ZodxNotitieLeeg, "Ada", nullptr),
                     G("E1.N", S::ZodxNotitieFormaatOnbekend, "Een", "markdown")},
                    {AdaZonderZone, "K 1 soort=7 2000-01-01T13:00:00+01:00 Utrecht {notitie=Een/@2026-02-03T04:05:06+00:00, "
                                    "notitie=/Twee@2020-05-06T07:08:09+00:00}"}}),
    naamVan);


// ---- Offsets ---------------------------------------------------------------------

struct AfwijkingGeval {
    const char* naam;
    // The local time must be the UTC time plus the offset. If they disagreed, the chart would be
    // dropped as inconsistent before its offset came into play. The test also expects this text
    // back unchanged as the chart's local moment.
    const char* lokaal;
    const char* utc;
    // Used twice: as the offset in the JSON and as the detail of the expected notice, which
    // repeats it as it stands in the file.
    const char* afwijking;
    // The stored moment in its compact form.
    const char* moment;
    // Whether the stored moment went to UTC. This decides between exactly one expected notice and
    // none.
    bool genormaliseerd;
};

inline void PrintTo(const AfwijkingGeval& g, std::ostream* os) { *os << g.naam; }

class Afwijkingen : public ::testing::TestWithParam<AfwijkingGeval> {};

// A moment carries offsets of whole minutes up to 14 hours; any other offset the
// format allows is stored as the same instant in UTC, with a notice, and never
// fails the chart.
TEST_P(Afwijkingen, BewarenDeAfwijkingOfGaanNaarUtc)
{
    const AfwijkingGeval& g = GetParam();
    // Put together by hand because the time differs per case, so AFGELEID with its fixed TIJD
    // cannot serve. The label "T" is what the expected notice names as its subject.
    const QByteArray json = QByteArray(R"({"id":7,"displayName":"Ada","charts":[)" RADIX
                                       R"(,{"sequence":1,"type":"transit","label":"T","time":{"utc":")")
        + g.utc + R"(","localTime":")" + g.lokaal + R"(","utcOffset":")" + g.afwijking + R"("},)" PLAATS "}]}";
    const Uitkomst uitkomst = Verwerk(Subject(json.constData()));

    ASSERT_TRUE(uitkomst.resultaat);
    // Two entries: the transit and the natal chart. This is an ASSERT because the next line
    // indexes into the list.
    ASSERT_EQ(uitkomst.resultaat->Kaarten.size(), 2);
    // The transit is at place 0 although it is the second chart in the JSON, since the natal
    // chart's entry is returned last.
    const auto& horoscoop = uitkomst.resultaat->Kaarten[0].Horoscoop;
    ASSERT_TRUE(horoscoop);
    ASSERT_TRUE(horoscoop->MomentUtc);
    EXPECT_EQ(TijdTekst::FormatteerCompact(*horoscoop->MomentUtc), QString::fromUtf8(g.moment));
    // The local moment keeps the clock time from the file even when the stored moment has gone to
    // UTC. For +15:00 the moment reads 12:00 on 1 January and the local time still 03:00 on 2
    // January.
    EXPECT_EQ(TijdTekst::FormatteerCompact(*horoscoop->LokaalMoment), QString::fromUtf8(g.lokaal));
    QList<Gemeld> verwacht;
    if (g.genormaliseerd)
        verwacht << G("E1.M", S::AfwijkingGenormaliseerd, "T", g.afwijking);
    EXPECT_EQ(uitkomst.meldingen, verwacht);
}

// Covers both sides of each limit. Exactly 14 hours is kept in either direction, and 15 hours goes
// to UTC. An offset of +05:30 is kept, but +05:30:30 is not: it lies well within 14 hours, yet its
// 30 seconds are not a whole minute. The case at -16:30 also crosses a year boundary, from 19:30
// on 31 December to 12:00 on 1 January.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, Afwijkingen,
    ::testing::Values(
        AfwijkingGeval{"VeertienUurBlijft", "2000-01-02T02:00:00", "2000-01-01T12:00:00Z", "+14:00",
                       "2000-01-02T02:00:00+14:00", false},
        AfwijkingGeval{"MinVeertienUurBlijft", "2000-01-01T00:00:00", "2000-01-01T14:00:00Z", "-14:00",
                       "2000-01-01T00:00:00-14:00", false},
        AfwijkingGeval{"HalfUurBlijft", "2000-01-01T17:30:00", "2000-01-01T12:00:00Z", "+05:30",
                       "2000-01-01T17:30:00+05:30", false},
        AfwijkingGeval{"VijftienUurNaarUtc", "2000-01-02T03:00:00", "2000-01-01T12:00:00Z", "+15:00",
                       "2000-01-01T12:00:00+00:00", true},
        AfwijkingGeval{"MinZestienHalfNaarUtc", "1999-12-31T19:30:00", "2000-01-01T12:00:00Z", "-16:30",
                       "2000-01-01T12:00:00+00:00", true},
        AfwijkingGeval{"AchttienUurNaarUtc", "2000-01-02T06:00:00", "2000-01-01T12:00:00Z", "+18:00",
                       "2000-01-01T12:00:00+00:00", true},
        AfwijkingGeval{"SecondenNaarUtc", "2000-01-01T17:30:30", "2000-01-01T12:00:00Z", "+05:30:30",
                       "2000-01-01T12:00:00+00:00", true},
        AfwijkingGeval{"KleineSecondenNaarUtc", "2000-01-01T12:19:32", "2000-01-01T12:00:00Z", "+00:19:32",
                       "2000-01-01T12:00:00+00:00", true}),
    naamVan);

// The exception to the rule for offsets with seconds: for local mean time the move to UTC draws no
// notice. The offset also has to suit the place. A longitude of 4.8833333 degrees at 240 seconds
// per degree is 1172 seconds, or 00:19:32, exactly the offset given, so no deviation is reported
// either.
TEST(ZodxConversie, PlaatselijkeMiddelbareTijdGaatZonderMeldingNaarUtc)
{
    const Uitkomst uitkomst = Verwerk(Subject(
        R"({"id":7,"displayName":"Ada","charts":[)" RADIX R"(,{"sequence":1,"type":"transit","time":{)"
        R"("utc":"2000-01-01T12:00:00Z","localTime":"2000-01-01T12:19:32","utcOffset":"+00:19:32",)"
        R"("standard":"lmt","timeZone":"Europe/Amsterdam"},"location":{"latitude":52,"longitude":4.8833333}}]})"));

    ASSERT_TRUE(uitkomst.resultaat);
    EXPECT_TRUE(uitkomst.meldingen.empty());
    // The location has no place name, so no city follows the moment. Using value(1) yields an
    // empty text when the record is absent, so the comparison fails instead of reading past the
    // end of the list.
    EXPECT_EQ(Records(uitkomst.resultaat).value(1), QStringLiteral("K 1 soort=7 2000-01-01T12:00:00+00:00 {lmt}"));
}

// ---- Numbers as in the file ---------------------------------------------------------

TEST(ZodxConversie, MeldingenTonenDeNummersUitHetBestand)
{
    // Maps a subject and the sequence number it has here to the number that stood in the file. The
    // chart is handled as 5, and the notice must show 9000000000000.
    auto oorspronkelijk = std::make_shared<ZodxGroteIds::VolgnummerMap>();
    (*oorspronkelijk)[{SubjectId, 5}] = 9'000'000'000'000LL;
    // Holds a number that is itself the problem: 8,000,000,000 does not fit in a qint32, whose
    // maximum is 2,147,483,647. It leads to a notice of its own on the chart.
    auto teGroot = std::make_shared<ZodxGroteIds::VolgnummerMap>();
    (*teGroot)[{SubjectId, 6}] = 8'000'000'000LL;
    // The first two maps are left empty, as this test is about sequence numbers only. The last two
    // have the same type, so their order matters and the compiler will not catch an exchange.
    ZodxGroteIds ids{std::make_shared<const ZodxGroteIds::IdMap>(), std::make_shared<const ZodxGroteIds::IdMap>(),
                     teGroot, oorspronkelijk};

    // The second chart with number 5 is the duplicate, and the chart with number 6 the one out of
    // range. That last one stands at index 3, hence E3 in the expected list.
    const Uitkomst uitkomst = Verwerk(
        Subject(SUBJECT(AFGELEID(5, "transit", "") AFGELEID(5, "transit", "") AFGELEID(6, "transit", ""))), &ids);

    const QList<Gemeld> verwacht{
        G("K", S::ZodxSequenceDubbel, "Ada", "9000000000000"),
        G("E3.M", S::ZodxVolgnummerBuitenBereik, "transit", "8000000000"),
    };
    EXPECT_EQ(uitkomst.meldingen, verwacht);
    // The list of duplicates holds the number used during conversion, 5, and not the one from the
    // file. Only the notices show the original.
    EXPECT_EQ(uitkomst.resultaat->DubbeleVolgnummers, QList<qint32>{5});
}

// ---- What the pre-processing attached ---------------------------------------------

TEST(ZodxConversie, MeldtOnbekendeEnGenegeerdeLedenEnGeeftVerwijzingsmeldingenDoor)
{
    ZodxSubject subject = Subject(SUBJECT(AFGELEID(3, "composite", R"(,"label":"Wij","parents":[)"
                                                                   R"({"subject":8,"sequence":0,"role":"parent"}])")));
    // These lists are set by hand, because this test reads the subject directly from JSON and
    // wants to see only what the converter does with them.
    subject.OnbekendeLeden = ZodxGedeeld(QList<QString>{QStringLiteral("hobby")});
    subject.GenegeerdeLeden = ZodxGedeeld(QList<QString>{QStringLiteral("notes")});
    // A copy of the chart list: index 0 is the natal chart, index 1 the composite. Changes to it
    // have no effect on the subject until the list is put back below.
    QList<ZodxChart> kaarten = *subject.Charts;
    kaarten[0].OnbekendeLeden = ZodxGedeeld(QList<QString>{QStringLiteral("time.tz"), QStringLiteral("x")});
    kaarten[1].GenegeerdeLeden = ZodxGedeeld(QList<QString>{QStringLiteral("location.countryCode")});
    // A notice made earlier, without a subject number. It must come out under R exactly as it went
    // in, which is why the expected one is also written out with an absent subject number.
    kaarten[1].ReferentieMeldingen = ZodxGedeeld(QList<Melding>{
        Melding{S::ZodxVerwijzingOngeldig, QStringLiteral("subjects[1000].charts[1]"),
                QStringLiteral("\u2018role\u2019 ontbreekt"), std::nullopt, std::nullopt}});
    subject.Charts = ZodxGedeeld(kaarten);

    const Uitkomst uitkomst = Verwerk(subject);

    // Several unknown members of one chart are joined into a single notice, "time.tz, x". The
    // composite is named by its label "Wij", the natal chart without a label by the subject's
    // name. The notice about "houses" arises because the composite states no house method.
    const QList<Gemeld> verwacht{
        G("S", S::ZodxLidOnbekend, "Ada", "hobby"),
        G("S", S::ZodxInformatiefLidGenegeerd, "Ada", "notes"),
        G("E1.M", S::ZodxRekenparameterNietVastgelegd, "Wij", "houses"),
        G("E1.M", S::ZodxInformatiefLidGenegeerd, "Wij", "location.countryCode"),
        Gemeld{QStringLiteral("E1.R"),
               Melding{S::ZodxVerwijzingOngeldig, QStringLiteral("subjects[1000].charts[1]"),
                       QStringLiteral("\u2018role\u2019 ontbreekt"), std::nullopt, std::nullopt}},
        G("E0.M", S::ZodxLidOnbekend, "Ada", "time.tz, x"),
    };
    EXPECT_EQ(uitkomst.meldingen, verwacht);
    ASSERT_EQ(uitkomst.resultaat->Kaarten.size(), 2);
    const auto& composiet = uitkomst.resultaat->Kaarten[0];
    // The reference with role "parent" ends up among the parents and leaves the list of sources
    // empty.
    ASSERT_EQ(composiet.Ouders.size(), 1);
    EXPECT_EQ(composiet.Ouders[0].Subject, 8);
    EXPECT_TRUE(composiet.Bronnen.isEmpty());
}

// The natal chart carries the person's birth data, so when its year is out of range nothing of the
// subject is kept. The other charts are still looked at: the profection is reported as a kind that
// is passed over, while the ordinary transit draws no notice.
TEST(ZodxConversie, EenRadixVoorJaarEenSlaatHetSubjectOver)
{
    ZodxSubject subject = Subject(SUBJECT(AFGELEID(1, "transit", "") AFGELEID(2, "profection", R"(,"parameters":{"age":"1"})")));
    QList<ZodxChart> kaarten = *subject.Charts;
    // The mark is a text, and it comes back unchanged as the detail of the notice. Setting it here
    // stands for a year before 1, while the chart's time in the JSON remains a normal one.
    kaarten[0].JaarBuitenBereik = QStringLiteral("-44");
    subject.Charts = ZodxGedeeld(kaarten);

    const Uitkomst uitkomst = Verwerk(subject);

    EXPECT_FALSE(uitkomst.resultaat);
    const QList<Gemeld> verwacht{
        G("O", S::ZodxKaartsoortOvergeslagen, "Ada", "profection"),
        G("K", S::ZodxJaarBuitenBereik, "Ada", "-44"),
    };
    // The skipped charts' notices sit in their own list, after the checks.
    // Compared as the skipped charts' list, then the others, each in its own order.
    QList<Gemeld> gezien;
    // Verwerk puts the K list ahead of the O list. Two passes bring the skipped charts to the
    // front without disturbing the order inside either group.
    for (const bool overgeslagen : {true, false})
        for (const Gemeld& melding : uitkomst.meldingen)
            if ((melding.lijst == QLatin1String("O")) == overgeslagen)
                gezien.append(melding);
    EXPECT_EQ(gezien, verwacht);
}

// The counterpart of the test above: the same mark on a derived chart costs only that chart. The
// notice then sits in the chart's own list, E1.M, and not among the checks, and the person is
// kept.
TEST(ZodxConversie, EenAfgeleideKaartVoorJaarEenVervaltAlleen)
{
    ZodxSubject subject = Subject(SUBJECT(AFGELEID(1, "transit", "")));
    QList<ZodxChart> kaarten = *subject.Charts;
    kaarten[1].JaarBuitenBereik = QStringLiteral("-44");
    subject.Charts = ZodxGedeeld(kaarten);

    const Uitkomst uitkomst = Verwerk(subject);

    EXPECT_EQ(uitkomst.meldingen, QList<Gemeld>{G("E1.M", S::ZodxJaarBuitenBereik, "transit", "-44")});
    EXPECT_EQ(Records(uitkomst.resultaat), QStringList{AdaZonderZone});
}

// ---- Details --------------------------------------------------------------------------

TEST(ZodxConversie, BewaartHeerserInstellingenVanElkeVersie)
{
    // Version 42 shows that any whole number is accepted as a version and stored with the data. In
    // the second chart the version is the text "1" and not a number, and no overrides are kept.
    const Uitkomst uitkomst = Verwerk(Subject(SUBJECT(
        AFGELEID(1, "transit", R"(,"extensions":{"x.quenvaris.rulerOverrides":{"schemaVersion":42,"data":{"a":[1, 2]}}})")
            AFGELEID(2, "transit", R"(,"extensions":{"x.quenvaris.rulerOverrides":{"schemaVersion":"1","data":{}}})"))));

    // The stored JSON keeps the space in "[1, 2]", so it is the text from the file and not a
    // rewritten form.
    const QStringList verwacht{AdaZonderZone,
                               QStringLiteral("K 1 soort=7 2000-01-01T13:00:00+01:00 Utrecht {heersers={\"a\":[1, 2]}@42}"),
                               QStringLiteral("K 2 soort=7 2000-01-01T13:00:00+01:00 Utrecht")};
    EXPECT_EQ(Records(uitkomst.resultaat), verwacht);
}

// A derived chart is built from the offset, local time and age that its
// checks read; built from the chart's texts alone it must come out the same,
// notices and counters included.
struct ZelfGelezenGeval {
    const char* naam;
    // A subject with exactly two charts, the natal one and the derived one under test; the test
    // stops if there are more or fewer.
    const char* json;
};

void PrintTo(const ZelfGelezenGeval& g, std::ostream* os)
{
    *os << g.naam;
}

class MetWatDeControlesLazen : public ::testing::TestWithParam<ZelfGelezenGeval> {};

// Builds the same chart along two paths. VerwerkAfgeleideChart runs the checks and hands on what
// they read; MaakHoroscoop is called directly without those values and has to read them itself.
// Whoever changes how one path reads an offset, local time or age must keep the other in step.
TEST_P(MetWatDeControlesLazen, GeeftDezelfdeKaartAlsZelfGelezen)
{
    const ZodxSubject subject = Subject(GetParam().json);
    ASSERT_TRUE(subject.Charts && subject.Charts->size() == 2);
    const ZodxChart& kaart = subject.Charts->at(1);
    // On the direct path nobody has looked up the kind yet, so the test does so from the chart's
    // type. A type without a kind would stop the test here.
    const auto soort = ZodxChartType::SoortVoor(kaart.Type);
    ASSERT_TRUE(soort.has_value());

    std::vector<Melding> controle;
    Leescontext doorgegevenContext = Context();
    // Each path gets its own entry, made with the same arguments, and its own context. Sharing
    // them would mix the notices and counters that are compared at the end.
    ZodxConversie::KaartUitvoer doorgegeven(1, false);
    const auto metGelezen =
        ZodxConversie::VerwerkAfgeleideChart(kaart, subject, controle, doorgegeven, doorgegevenContext, nullptr);
    Leescontext zelfContext = Context();
    ZodxConversie::KaartUitvoer zelf(1, false);
    // The std::nullopt stands where the values read by the checks would go, and forces
    // MaakHoroscoop to read the chart's texts.
    const auto zelfGelezen =
        ZodxConversie::MaakHoroscoop(kaart, *soort, subject, zelf, zelfContext, std::nullopt, nullptr);

    // Has to come before the comparison: if both paths gave no chart, two empty results would be
    // equal and the test would pass without having compared anything.
    ASSERT_TRUE(metGelezen.has_value());
    EXPECT_TRUE(controle.empty());
    EXPECT_EQ(metGelezen, zelfGelezen);
    EXPECT_EQ(doorgegeven.Meldingen, zelf.Meldingen);
    EXPECT_EQ(doorgegeven.NotitieMeldingen, zelf.NotitieMeldingen);
    EXPECT_EQ(doorgegevenContext.TellerMeldingen(), zelfContext.TellerMeldingen());
}

// Each case turns on a value that both paths must read alike: an age, an age with more digits than
// a double holds, an age of zero, which is a value and not an absent one, an offset with seconds,
// and an offset beyond 14 hours. The last also has a local time of 15:00:00.5 where UTC plus the
// offset gives 15:00:00; the checks are expected to accept that half second.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, MetWatDeControlesLazen,
    ::testing::Values(
        ZelfGelezenGeval{"Progressie", SUBJECT(AFGELEID(1, "secondary-progression",
                                                        R"(,"parameters":{"direction":"direct","age":"30.500000"})"))},
        ZelfGelezenGeval{"TerugwaartseDirectieMetTeVeelCijfers",
                         SUBJECT(AFGELEID(1, "primary-direction",
                                          R"(,"parameters":{"direction":"converse","age":"12.34567890123456789"})"))},
        ZelfGelezenGeval{"ZonneboogMetEenLeeftijdNul",
                         SUBJECT(AFGELEID(1, "solar-arc", R"(,"parameters":{"direction":"direct","age":"0.000000"})"))},
        ZelfGelezenGeval{"PlaatselijkeMiddelbareTijdMetSeconden",
                         SUBJECT(R"(,{"sequence":1,"type":"transit","time":{"utc":"2021-06-01T12:00:00Z",)"
                                 R"("localTime":"2021-06-01T12:19:37","utcOffset":"+00:19:37","standard":"lmt"},)" PLAATS
                                 "}")},
        ZelfGelezenGeval{"OffsetVanVijftienUur",
                         SUBJECT(R"(,{"sequence":1,"type":"transit","time":{"utc":"2000-01-01T00:00:00Z",)"
                                 R"("localTime":"2000-01-01T15:00:00.5","utcOffset":"+15:00"},)" PLAATS "}")}),
    naamVan);

TEST(ZodxConversie, NamenVallenTerugOpDeWeergavenaam)
{
    // Joins both parts with a bar, so that the expected texts show on which side a name landed.
    const auto namen = [](const char* json) {
        const auto [voornaam, achternaam] = ZodxConversie::NaarNaamdelen(Subject(json));
        return voornaam + u'|' + achternaam;
    };
    // With neither name given, the display name goes to the surname and the first name stays
    // empty. The horary subjects in this file show it the other way round, as in "P 7 Vraag/".
    EXPECT_EQ(namen(R"({"id":1,"displayName":"Ada L","charts":[]})"), QStringLiteral("|Ada L"));
    // One given name is enough to leave the display name unused: the surname stays empty and is
    // not filled with "Ada L".
    EXPECT_EQ(namen(R"({"id":1,"displayName":"Ada L","givenName":"Ada","charts":[]})"), QStringLiteral("Ada|"));
    // An empty surname counts as not given, so the fallback still applies.
    EXPECT_EQ(namen(R"({"id":1,"displayName":"Ada L","familyName":"","charts":[]})"), QStringLiteral("|Ada L"));
    EXPECT_EQ(namen(R"({"id":1,"displayName":"Ada L","givenName":"A","familyName":"L","charts":[]})"),
              QStringLiteral("A|L"));
}

// Every type the format knows either becomes one of the main program's 18 kinds
// or is passed over: nothing else reaches the working file.
TEST(ZodxConversie, ElkTypeGeeftEenSoortVanHetHoofdprogrammaOfNiets)
{
    // Walks the format's own list of types, so a type added there is tested without a change here.
    // The JSON gives each type the same set of parameters, so that one needing a body, number, age
    // or direction is not dropped for lack of it.
    for (const QString& type : ZodxChartType::Waarden()) {
        const QByteArray json = QByteArray(R"({"id":7,"displayName":"Ada","charts":[)" RADIX
                                           R"(,{"sequence":1,"label":"L","type":")")
            + type.toUtf8()
            + R"(",)" TIJD "," PLAATS
              R"(,"parameters":{"body":"mars","number":"2","age":"1.000000","direction":"direct"}}]})";
        const Uitkomst uitkomst = Verwerk(Subject(json.constData()));
        // The type goes into the failure message, since all types share a single test and its name
        // does not tell which one failed.
        ASSERT_TRUE(uitkomst.resultaat) << type.toStdString();
        for (const auto& uitvoer : uitkomst.resultaat->Kaarten) {
            // No chart is a valid outcome, so only charts that were made are checked.
            if (uitvoer.Horoscoop) {
                const int soort = static_cast<int>(uitvoer.Horoscoop->Soort);
                EXPECT_GE(soort, 0) << type.toStdString();
                // Kinds count from zero, so the number of kinds is itself already out of range.
                EXPECT_LT(soort, AantalBronHoroscoopSoorten) << type.toStdString();
            }
        }
    }
}

// ---- Loose horary charts ------------------------------------------------------------

// A horary chart whose only detail is its label keeps the label on the person.
TEST(ZodxConversie, LosseUurhoekMetAlleenEenLabelHoudtHetLabel)
{
    const Uitkomst uitkomst = Verwerk(Subject(
        R"({"id":7,"displayName":"Vraag","kind":"horary","charts":[{"sequence":0,"label":"Waar?",)" TIJD "," PLAATS
        "}]}"));

    ASSERT_TRUE(uitkomst.resultaat);
    EXPECT_TRUE(uitkomst.meldingen.empty());
    // All other fields stay at their defaults, so the comparison also proves that nothing but the
    // label was stored. An absent value would not be equal to it either.
    KaartDetails verwacht;
    verwacht.RadixLabel = QStringLiteral("Waar?");
    EXPECT_EQ(uitkomst.resultaat->Persoon.RadixDetails, verwacht);
    EXPECT_TRUE(uitkomst.resultaat->Persoon.IsLosseUurhoek);
}

// A subject whose chart at sequence 0 says it is a horary chart is a loose
// horary chart with its question, whatever its kind says.
class ZodxUurhoekAlsRadix : public testing::TestWithParam<const char*> {};

// The type "horary" on the chart at sequence 0 decides by itself. The parameter is the piece of
// JSON with the subject's kind, and the outcome must be the same without a kind, with "person" and
// with "horary".
TEST_P(ZodxUurhoekAlsRadix, IsEenLosseUurhoekMetZijnVraag)
{
    // The parameter is placed directly before "charts", so a non-empty one must end with its own
    // comma.
    const std::string json = std::string(R"({"id":7,"displayName":"Vraag",)") + GetParam() +
                             R"("charts":[{"sequence":0,"type":"horary",)"
                             R"("parameters":{"question":"Krijg ik de baan?"},)" TIJD "," PLAATS "}]}";
    const Uitkomst uitkomst = Verwerk(Subject(json.c_str()));

    ASSERT_TRUE(uitkomst.resultaat);
    EXPECT_TRUE(uitkomst.meldingen.empty());
    const BronPersoon& persoon = uitkomst.resultaat->Persoon;
    EXPECT_TRUE(persoon.IsLosseUurhoek);
    // An ASSERT, because the question is read through this optional on the next line.
    ASSERT_TRUE(persoon.RadixDetails);
    EXPECT_EQ(persoon.RadixDetails->Vraag, QStringLiteral("Krijg ik de baan?"));
    // The chart's time is used as the person's local time, 13:00 at one hour from UTC, just as
    // with an ordinary natal chart.
    EXPECT_EQ(persoon.LokaleGeboorteTijd, DatumTijd(2000, 1, 1, 13, 0));
    EXPECT_EQ(persoon.Afwijking, Duur::VanUren(1));
}

// The parameters contain quotes and one is empty, neither of which can serve as a test name. The
// lambda therefore derives a readable name from what the piece of JSON contains.
INSTANTIATE_TEST_SUITE_P(Soort, ZodxUurhoekAlsRadix,
                         testing::Values("", R"("kind":"person",)", R"("kind":"horary",)"),
                         [](const auto& info) {
                             const std::string soort = info.param;
                             return soort.empty() ? std::string("ZonderSoort")
                                 : soort.find("person") != std::string::npos ? std::string("Persoon")
                                                                               : std::string("Uurhoek");
                         });

// With nothing to keep, the details are absent altogether and not present with default values.
// Records would print those two differently.
TEST(ZodxConversie, LosseUurhoekZonderLabelEnDetailsHeeftGeenDetails)
{
    const Uitkomst uitkomst = Verwerk(Subject(
        R"({"id":7,"displayName":"Vraag","kind":"horary","charts":[{"sequence":0,)" TIJD "," PLAATS "}]}"));

    ASSERT_TRUE(uitkomst.resultaat);
    EXPECT_EQ(uitkomst.resultaat->Persoon.RadixDetails, std::nullopt);
}

// Combines two oddities in one chart to show that neither notice suppresses the other, and that
// the offset comes before the unknown time. The chart has no label, so its notices name "?" as
// their subject, whereas the notice about the sex names the subject itself and sits in the
// subject's list.
TEST(ZodxConversie, LosseUurhoekMetTijdOnbekendEnVijftienUurMeldtBeide)
{
    const Uitkomst uitkomst = Verwerk(Subject(
        R"({"id":7,"displayName":"Vraag","kind":"horary","sex":"male","charts":[{"sequence":0,"time":{)"
        R"("utc":"2000-01-01T12:00:00Z","localTime":"2000-01-02T03:00:00","utcOffset":"+15:00","unknown":true},)"
        PLAATS "}]}"));

    ASSERT_TRUE(uitkomst.resultaat);
    const QList<Gemeld> verwacht{
        G("S", S::ZodxGeslachtOpNietPersoon, "Vraag", nullptr),
        G("E0.M", S::AfwijkingGenormaliseerd, "?", "+15:00"),
        G("E0.M", S::ZodxTijdOnbekendGenegeerd, "?", nullptr),
    };
    EXPECT_EQ(uitkomst.meldingen, verwacht);
    // The person keeps the file's local time and offset; a loose horary time
    // is never unknown.
    EXPECT_EQ(Records(uitkomst.resultaat),
              QStringList{QStringLiteral("P 7 Vraag/ 2000-01-02T03:00:00 +15:00 Utrecht los")});
}
} // namespace
