// A corpus of small hand-made records, each showing one thing the record checks,
// the folder and subject pre-processing and the chart references find. Every
// record runs the way the reader runs it: sanitising, the null search,
// pre-processing, reading through the contract and attaching; then the folders'
// parents are repaired. The charts of each subject are stored in a working file
// in memory with their references checked on the page, and resolved once all
// subjects are read. The conversion of charts is a stand-in here: every derived
// chart without a refusal whose type has a kind becomes a chart of that kind
// (a relocation a transit whose references are sources).

#include "basis/JsonSchrijver.h"
#include "basis/JsonWaarde.h"
#include "basis/TijdTekst.h"
#include "exchange/ZodxContractFout.h"
#include "exchange/ZodxChartType.h"
#include "exchange/ZodxInformatieveLeden.h"
#include "exchange/ZodxKaartVerwijzingen.h"
#include "exchange/ZodxMapVoorbewerking.h"
#include "exchange/ZodxRecordControle.h"
#include "exchange/ZodxSubjectVoorbewerking.h"
#include "model/Werkbestand.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

// The two lists are compared whole, so order counts. In records the folders come first, then each
// subject line followed by its charts, then the horoscopes; notices stand in the order in which
// the steps reported them.
struct Uitkomst {
    QStringList meldingen;
    QStringList records;
};

// Writes one notice as "kind subject | detail #person", for example "28 C | subject 9, sequence 4
// #7". The kind is the enum's integer value, so inserting or moving a value in MeldingSoort
// changes the texts the cases expect.
QString Regel(const Melding& m)
{
    QString regel = QString::number(static_cast<int>(m.Soort)) + u' ' + m.Onderwerp.value_or(QStringLiteral("-"))
        + QStringLiteral(" | ") + m.Detail.value_or(QStringLiteral("-"));
    // Folder notices and unreadable records carry no person id; their line ends after the detail.
    if (m.BronPersoonId)
        regel += QStringLiteral(" #") + QString::number(*m.BronPersoonId);
    return regel;
}

// Keeps an absent list ("-") apart from an empty one ("[]"), so a case can tell the two results
// from each other.
QString Lijst(const ZodxLijst<QString>& lijst)
{
    return lijst ? u'[' + lijst->join(u',') + u']' : QStringLiteral("-");
}

// Gives the kind as a number and the detail, such as "46:utc"; without a detail the text ends at
// the colon.
QString Afwijzing(const ZodxKaartAfwijzing& a)
{
    return QString::number(static_cast<int>(a.Soort)) + u':' + a.Detail.value_or(QString());
}

// Each part is written only when its member is set, so an exact match of the line also proves that
// the other refusals and lists are absent. Label, type and place are not printed; a difference
// there does not show in this line.
QString Beschrijf(const ZodxChart& k)
{
    QString uit = QStringLiteral("kaart ") + QString::number(k.Sequence);
    // A composite without a moment has no Time and prints just "kaart 1". A refused chart does
    // have one: the cases expect 2000-01-01T00:00:00 there instead of the time in the record.
    if (k.Time)
        uit += QStringLiteral(" utc=") + TijdTekst::FormatteerCompact(k.Time->Utc);
    if (k.Afwijzing)
        uit += QStringLiteral(" afwijzing=") + Afwijzing(*k.Afwijzing);
    // Stands apart from the general refusal and can occur together with a year out of range: year
    // 0 with a local time five hours ahead and an offset of +01:00 gives "tijd=46:utc jaar=0".
    if (k.TijdAfwijzing)
        uit += QStringLiteral(" tijd=") + Afwijzing(*k.TijdAfwijzing);
    if (k.JaarBuitenBereik)
        uit += QStringLiteral(" jaar=") + *k.JaarBuitenBereik;
    // Without this mark a missing sequence would show only as the number -2147483648 and the text
    // of the refusal.
    if (k.VolgnummerOntbreekt)
        uit += QStringLiteral(" zonderVolgnummer");
    // One list serves the chart and its nested time, place and source, with the path in front of
    // nested names: [z,time.tz,location.h,source.q]. Notes and references hold lists of their own,
    // printed below.
    if (k.OnbekendeLeden)
        uit += QStringLiteral(" onbekend=") + Lijst(k.OnbekendeLeden);
    if (k.GenegeerdeLeden)
        uit += QStringLiteral(" genegeerd=") + Lijst(k.GenegeerdeLeden);
    // An existing but empty list still prints " ouders=". That is how a case sees that the only
    // reference was dropped, as opposed to a chart that never had parents.
    if (k.Parents) {
        uit += QStringLiteral(" ouders=");
        // Role and unknown members are filled in by one arg call, because Qt then replaces both
        // markers in a single pass; a role that itself holds "%4" stays as it is. The role is not
        // trimmed, so a blank one shows its spaces.
        for (const ZodxChartReference& r : *k.Parents)
            uit += QStringLiteral("(%1/%2/%3%4)")
                       .arg(r.Subject)
                       .arg(r.Sequence)
                       .arg(r.Role.value_or(QStringLiteral("-")),
                            r.OnbekendeLeden ? Lijst(r.OnbekendeLeden) : QString());
    }
    if (k.Notes) {
        uit += QStringLiteral(" notities=");
        // The unknown members come first and the set-aside ones second: "([w] -)" has an unknown
        // w, "(- [createdAt])" a set-aside createdAt.
        for (const ZodxNote& n : *k.Notes)
            uit += u'(' + Lijst(n.OnbekendeLeden) + u' ' + Lijst(n.GenegeerdeLeden) + u')';
    }
    return uit;
}

// The element as the reader hands it on: parsed, sanitised and, when that
// changed it, written and parsed again.
template <class Saneer>
std::pair<JsonWaarde, QByteArray> Element(QByteArray bron, Saneer saneer, ZodxSanering& sanering)
{
    JsonWaarde element = JsonWaarde::Lees(bron);
    // The caller gets the outcome through the reference, since the pre-processing and so the later
    // notices need to know what the sanitising did.
    sanering = saneer(element);
    // The value and its bytes go on as a pair to resultaat.Lees, so both must describe the same
    // text. After a change the old bytes still hold what was taken out; writing and parsing again
    // brings the two back in step. An unchanged element keeps its original bytes.
    if (sanering.Gewijzigd) {
        JsonSchrijver schrijver;
        schrijver.Waarde(element);
        bron = schrijver.Uitvoer();
        element = JsonWaarde::Lees(bron);
    }
    return {std::move(element), bron};
}

// Work state of one chart between the passes of SlaOp. The pointer refers into the subject's own
// chart list, so the subject must outlive it. An empty horoscoop means the chart is not converted,
// and rij stays -1 until the row is stored. References land in ouders or in bronnen, never in
// both.
struct KaartInvoer {
    const ZodxChart* kaart = nullptr;
    std::optional<BronHoroscoop> horoscoop;
    QList<ZodxChartReference> ouders;
    QList<ZodxChartReference> bronnen;
    bool vervalt = false;
    qint64 rij = -1;
};

// The stored charts and deferred rows of one subject, with the notices of the
// page stage.
void SlaOp(const ZodxSubject& subject, Werkbestand& opslag, std::vector<Melding>& meldingen)
{
    // ASSERT_TRUE needs a function that returns void and leaves only this one: Lees carries on
    // with the next subject, and the test is marked as failed.
    ASSERT_TRUE(opslag.VoegSubjectIdToe(subject.Id));
    // A horary subject still has its id registered, but none of its charts is stored or listed as
    // surviving. A reference to 5/0 of such a subject is therefore reported as not found, although
    // the subject itself was read.
    const bool losseUurhoek = subject.Kind == u"horary";
    std::vector<KaartInvoer> invoer;
    for (const ZodxChart& kaart : *subject.Charts) {
        KaartInvoer k;
        k.kaart = &kaart;
        // Any one of the four marks keeps the chart from becoming a horoscope; it is still
        // described in the records and still takes part in the page check.
        const bool geweigerd = kaart.Afwijzing || kaart.TijdAfwijzing || kaart.JaarBuitenBereik
            || kaart.VolgnummerOntbreekt;
        const bool relocatie = kaart.Type == u"relocation";
        // A relocation is settled here, without asking the type table. A type without a kind, such
        // as x1, yields an empty optional and so no horoscope.
        const auto soort = relocatie ? std::optional(BronHoroscoopSoort::Transit) : ZodxChartType::SoortVoor(kaart.Type);
        // Sequence 0 is the radix, which is not stored as a horoscope here; only its key is added
        // further on.
        if (kaart.Sequence != 0 && !geweigerd && soort && !losseUurhoek) {
            BronHoroscoop horoscoop;
            horoscoop.PersoonId = subject.Id;
            horoscoop.Volgnummer = kaart.Sequence;
            horoscoop.Label = kaart.Label;
            horoscoop.Soort = *soort;
            k.horoscoop = horoscoop;
            // The references are copied only for a converted chart, so those of a refused chart or
            // of an unknown type never reach the check or the resolving.
            if (kaart.Parents)
                (relocatie ? k.bronnen : k.ouders) = *kaart.Parents;
        }
        // Charts without a horoscope go along too, because the notices that pre-processing left on
        // them must still be passed to the page check.
        invoer.push_back(std::move(k));
    }
    std::vector<Melding> stap5a;
    // All charts are checked before the first one is stored. The check tells per chart whether it
    // lapses: three parents on a synastry give "18 C | 3 #7" and no horoscope line, whereas
    // parents on a transit give "62 T | 2 #7" and the transit stays.
    for (KaartInvoer& k : invoer) {
        std::vector<Melding> referentie;
        if (k.kaart->ReferentieMeldingen)
            referentie.assign(k.kaart->ReferentieMeldingen->begin(), k.kaart->ReferentieMeldingen->end());
        k.vervalt = ZodxKaartVerwijzingen::ToetsOpPagina(k.horoscoop ? &*k.horoscoop : nullptr, k.kaart->Sequence == 0,
                                                         {}, referentie, k.ouders, k.bronnen, stap5a);
    }
    // The radix key is added whether or not the radix itself was refused, so references to
    // sequence 0 of an ordinary subject can be resolved.
    if (!losseUurhoek)
        opslag.VoegOverlevendToe(subject.Id, 0);
    // Only a chart that is really stored gets its key among the survivors. A reference to a lapsed
    // or unconverted chart thus finds no target.
    for (KaartInvoer& k : invoer) {
        if (!k.horoscoop || k.vervalt)
            continue;
        // The row number is needed below to tie the deferred references to this horoscope, so
        // storing has to come before BouwProgramma.
        k.rij = opslag.VoegHoroscoopToe(*k.horoscoop);
        opslag.VoegOverlevendToe(subject.Id, k.horoscoop->Volgnummer);
    }
    // Two separate lists, because one call can add to both while the notices are handed on per
    // list and not per chart.
    std::vector<Melding> eigen;
    std::vector<Melding> verwijzing;
    for (const KaartInvoer& k : invoer) {
        if (!k.horoscoop || k.vervalt)
            continue;
        // An empty result means that nothing has to be deferred for this chart. Otherwise the row
        // waits in the store until LosOp, since its targets may belong to a subject that is read
        // later.
        if (const auto programma =
                ZodxKaartVerwijzingen::BouwProgramma(*k.horoscoop, k.rij, k.ouders, k.bronnen, verwijzing, eigen))
            opslag.VoegProgrammaToe(*programma);
    }
    // Fixes the order within a subject: first the page check of all charts, then eigen, then
    // verwijzing. The cases compare the notices in order, so swapping the lists can make them
    // fail.
    for (const auto* lijst : {&stap5a, &eigen, &verwijzing})
        meldingen.insert(meldingen.end(), lijst->begin(), lijst->end());
}

// Shows a resolved parent as "person/sequence", such as "7/0", and an empty place as "-".
QString Verwijzing(const std::optional<BronKaartVerwijzing>& v)
{
    return v ? QStringLiteral("%1/%2").arg(v->PersoonId).arg(v->Volgnummer) : QStringLiteral("-");
}

// Takes the two arrays as JSON text and returns everything a case compares. A record that is
// refused costs only itself: the loops go on with the next one. The resolving waits until both
// loops are done.
Uitkomst Lees(const char* mappen, const char* subjects, bool versie1, int eerdere)
{
    Uitkomst uit;
    std::vector<Melding> meldingen;
    // The path takes the place of the subject's name and the person id stays empty, because a
    // refused record has not yielded a name or id to report.
    const auto onleesbaar = [&](const QString& pad, const QString& detail) {
        meldingen.push_back(Melding{MeldingSoort::ZodxRecordOnleesbaar, pad, detail, {}, {}});
    };

    std::vector<BronMap> gelezen;
    const JsonWaarde mapLijst = JsonWaarde::Lees(mappen);
    for (size_t i = 0; i < mapLijst.Elementen().size(); ++i) {
        // The index counts over the whole array and not within the page: with eerdere 12 the first
        // record here is number 12. Folders and subjects use the same offset.
        const QString pad = QStringLiteral("folders[%1]").arg(eerdere + static_cast<int>(i));
        ZodxSanering sanering;
        // The bytes are cut from a temporary QByteArray that ends with this statement; toByteArray
        // makes a copy that Element can keep using.
        auto [element, bron] = Element(JsonWaarde::Lees(mappen).Elementen()[i].BronTekst(QByteArray(mappen)).toByteArray(),
                                       &ZodxInformatieveLeden::SaneerMap, sanering);
        // Runs on the sanitised element and before the contract reads it. A null id gives
        // "folders[0].id is null" and drops the folder, while a null parentId in the next folder
        // passes and simply means no parent.
        if (const auto nullPad = ZodxRecordControle::ZoekOngeldigeNull(element, pad, u"folders")) {
            onleesbaar(pad, *nullPad + QStringLiteral(" is null"));
            continue;
        }
        // Pre-processing and reading share one catch, so a contract error from either step refuses
        // this record alone. The notices on members come after Lees, so a refused record does not
        // report them as well.
        try {
            const auto resultaat = ZodxMapVoorbewerking::VoorbewerkMap(element, versie1, sanering);
            const std::optional<ZodxFolder> folder = resultaat.Lees(element, bron);
            // The empty argument is the person id, which a folder does not have. The name is the
            // one after pre-processing: a folder named " " is reported as "?".
            ZodxRecordControle::MeldOnbekendeLeden(folder->OnbekendeLeden, folder->Name, {}, meldingen);
            ZodxRecordControle::MeldGenegeerdeLeden(folder->GenegeerdeLeden, folder->Name, {}, meldingen);
            // An absent protected counts as not protected.
            gelezen.push_back(BronMap{folder->Id, folder->Name, folder->ParentId, folder->Protected.value_or(false)});
        } catch (const ZodxContractFout& fout) {
            // The path in the contract error is relative to the record, for example
            // "charts[1].sequence", unlike the path of the null search, which starts at the array.
            onleesbaar(pad, fout.Pad());
        }
    }
    // Needs all folders at once, since a parent may stand later in the array and a cycle shows
    // only in the whole. With A under 2 and B under 1, A loses its parent ("88 A | 2") and B stays
    // in 1, which breaks the circle with one change.
    for (const BronMap& map : ZodxMapVoorbewerking::HerstelMapOuders(gelezen, meldingen))
        uit.records.append(QStringLiteral("map %1 %2%3")
                               .arg(map.Id)
                               .arg(map.Naam.value_or(QString()),
                                    map.OuderId ? QStringLiteral(" in %1").arg(*map.OuderId) : QString()));

    Werkbestand opslag(std::nullopt, 1000, nullptr, 1024);
    // Kept in a variable of its own because every element is cut out of these same bytes during
    // the loop.
    const QByteArray subjectTekst(subjects);
    const JsonWaarde subjectLijst = JsonWaarde::Lees(subjectTekst);
    for (size_t i = 0; i < subjectLijst.Elementen().size(); ++i) {
        const QString pad = QStringLiteral("subjects[%1]").arg(eerdere + static_cast<int>(i));
        ZodxSanering sanering;
        auto [element, bron] = Element(subjectLijst.Elementen()[i].BronTekst(subjectTekst).toByteArray(),
                                       &ZodxInformatieveLeden::SaneerSubject, sanering);
        // The array name goes along because what may be null differs per kind of record: folderId
        // may be null in a subject, time.utc may not. A null in an unknown member is let through
        // and the member is just listed as unknown.
        if (const auto nullPad = ZodxRecordControle::ZoekOngeldigeNull(element, pad, u"subjects")) {
            onleesbaar(pad, *nullPad + QStringLiteral(" is null"));
            continue;
        }
        try {
            // Unlike a folder, a subject needs its path here: notices on faulty references name
            // the chart by it, as in "89 subjects[12].charts[3]".
            const auto resultaat = ZodxSubjectVoorbewerking::VoorbewerkSubject(element, pad, versie1, sanering);
            const std::optional<ZodxSubject> subject = resultaat.Lees(element, bron);
            // The subject's id goes along as the person, which gives these notices their "#7".
            ZodxRecordControle::MeldOnbekendeLeden(subject->OnbekendeLeden, subject->DisplayName, subject->Id,
                                                   meldingen);
            ZodxRecordControle::MeldGenegeerdeLeden(subject->GenegeerdeLeden, subject->DisplayName, subject->Id,
                                                    meldingen);
            uit.records.append(QStringLiteral("subject %1").arg(subject->Id));
            // Every chart is described before storing, so refused and lapsed charts appear here
            // too; what was stored shows in the horoscope lines at the end.
            for (const ZodxChart& kaart : *subject->Charts)
                uit.records.append(Beschrijf(kaart));
            // The subject lives only in this round. SlaOp must therefore put all that the later
            // resolving needs into the store.
            SlaOp(*subject, opslag, meldingen);
        } catch (const ZodxContractFout& fout) {
            onleesbaar(pad, fout.Pad());
        }
    }
    // Comes after the last id and survivor key has been added and before LosOp looks the
    // references up.
    opslag.SluitSleutelsAf();
    // Only now is a missing target certain: chart 1/1 may point to 2/0 and 3/1, both read after
    // it. A reference without a target gives a notice of kind 28 and the horoscope itself stays.
    ZodxKaartVerwijzingen::LosOp(opslag, meldingen, nullptr);
    // Read after LosOp, which fills in the parents. A missing target leaves its place empty:
    // parents 9/4 and 7/0 give "- 7/0". A reference with an unknown role takes no place, so
    // "mother" followed by a parent 7/0 gives "7/0 -".
    for (const BronHoroscoop& h : opslag.HoroscopenPagina(0, 1000))
        uit.records.append(QStringLiteral("horoscoop %1/%2 %3 %4")
                               .arg(h.PersoonId)
                               .arg(h.Volgnummer)
                               .arg(Verwijzing(h.Ouder1), Verwijzing(h.Ouder2)));
    // The notices become text only here, because LosOp still adds to the list.
    for (const Melding& m : meldingen)
        uit.meldingen.append(Regel(m));
    // Closes the store only after the horoscopes have been read from it.
    opslag.Dispose();
    return uit;
}

// One row of the table: input first, then the expected notices and records. The last two members
// have defaults, so a case names them only for a newer version or a later page, and must give
// versie1 in order to reach eerdere.
struct CorpusGeval {
    const char* naam;
    const char* mappen;
    const char* subjects;
    QStringList meldingen;
    QStringList records;
    bool versie1 = true;
    // Records of the array read before these, on earlier pages.
    int eerdere = 0;
};

// GoogleTest finds this through the namespace of the type; without it a failing case would be
// shown as raw bytes instead of its name.
inline void PrintTo(const CorpusGeval& g, std::ostream* os) { *os << g.naam; }

class ZodxRecordCorpus : public ::testing::TestWithParam<CorpusGeval> {};

// Both comparisons use EXPECT, so when the notices differ the records are still compared and
// shown.
TEST_P(ZodxRecordCorpus, GeeftDeVerwachteMeldingenEnRecords)
{
    const auto& g = GetParam();
    const Uitkomst uit = Lees(g.mappen, g.subjects, g.versie1, g.eerdere);
    EXPECT_EQ(uit.meldingen, g.meldingen);
    EXPECT_EQ(uit.records, g.records);
}

// A radix chart with a complete moment and place, and the same as a snippet.
#define TIJD R"("time":{"timeZone":"Europe/Amsterdam","utc":"2000-06-01T10:00:00Z","localTime":"2000-06-01T12:00:00","utcOffset":"+02:00"})"
// A bare member without braces or comma, to be joined with neighbouring literals; the case
// supplies the separators. Cases that spoil one part of the moment write out the time themselves
// and reuse only this place.
#define PLAATS R"("location":{"latitude":52.1,"longitude":4.3})"
// Has sequence 0 and no type, which is accepted for a radix; a chart with sequence 2 and no type
// is refused.
#define RADIX "{\"sequence\":0," TIJD "," PLAATS "}"
// Wraps charts in an array with the single subject 7, hence "#7" in many expected notices. The
// argument must consist of string literals, as it is pasted between two others. Cases with several
// subjects or extra subject members write the whole array.
#define SUBJECT(kaarten) "[{\"id\":7,\"displayName\":\"S\",\"charts\":[" kaarten "]}]"

// The name becomes part of the test name, so it must be unique in the table and hold only letters,
// digits and underscores.
const auto naamVan = [](const auto& info) { return std::string(info.param.naam); };

// Each case changes as little as possible from the clean one. In VerwijzingVooruitEnAchteruit, 1/1
// points forward to 2/0 and 3/1, and 3/2 points back to 1/1 and 1/0; all four resolve, so no
// notice is expected. Numbers follow their value and not their spelling: 1.0 and 2e0 are read as 1
// and 2, and parentId 1.0e2 is reported as 100, but 3.5 refuses the subject. Unknown members are
// reported for version 1 only; the same kind of input with versie1 false gives neither notices nor
// lists.
INSTANTIATE_TEST_SUITE_P(
    Alle, ZodxRecordCorpus,
    ::testing::Values(
        CorpusGeval{"Schoon", R"([{"id":1,"name":"A"},{"id":2,"name":"B","parentId":1}])", SUBJECT(RADIX),
                    {},
                    {"map 1 A", "map 2 B in 1", "subject 7", "kaart 0 utc=2000-06-01T10:00:00+00:00"}},
        // ---- invalid nulls refuse the whole record ----
        CorpusGeval{"MapIdNull", R"([{"id":null,"name":"A"},{"id":2,"name":"B","parentId":null}])", "[]",
                    {"79 folders[0] | folders[0].id is null"},
                    {"map 2 B"}},
        CorpusGeval{"UtcNull", "[]",
                    SUBJECT(RADIX R"(,{"sequence":1,"type":"transit","time":{"timeZone":"Europe/Amsterdam","utc":null,"localTime":"x","utcOffset":"+00:00"},)" PLAATS "}"),
                    {"79 subjects[0] | subjects[0].charts[1].time.utc is null"},
                    {}},
        CorpusGeval{"MapNullInSubjectMag", "[]", R"([{"id":7,"displayName":"S","folderId":null,"charts":[)" RADIX "]}]",
                    {},
                    {"subject 7", "kaart 0 utc=2000-06-01T10:00:00+00:00"}},
        CorpusGeval{"NullInOnbekendLid", "[]", SUBJECT("{\"sequence\":0,\"x\":null," TIJD "," PLAATS "}"),
                    {},
                    {"subject 7", "kaart 0 utc=2000-06-01T10:00:00+00:00 onbekend=[x]"}},
        // ---- missing chart members ----
        CorpusGeval{"ZonderVolgnummer", "[]", SUBJECT(RADIX ",{\"type\":\"transit\"," TIJD "," PLAATS "}"),
                    {},
                    {"subject 7", "kaart 0 utc=2000-06-01T10:00:00+00:00",
                     "kaart -2147483648 utc=2000-01-01T00:00:00+00:00 afwijzing=79:\u2018sequence\u2019 ontbreekt "
                     "zonderVolgnummer"}},
        CorpusGeval{"ZonderOffset", "[]",
                    SUBJECT(R"({"sequence":0,"time":{"timeZone":"Europe/Amsterdam","utc":"2000-06-01T10:00:00Z","localTime":"2000-06-01T12:00:00"},)" PLAATS "}"),
                    {},
                    {"subject 7",
                     "kaart 0 utc=2000-01-01T00:00:00+00:00 afwijzing=79:\u2018time.utcOffset\u2019 ontbreekt"}},
        CorpusGeval{"AfgeleidZonderType", "[]", SUBJECT(RADIX ",{\"sequence\":2," TIJD "," PLAATS "}"),
                    {},
                    {"subject 7", "kaart 0 utc=2000-06-01T10:00:00+00:00",
                     "kaart 2 utc=2000-01-01T00:00:00+00:00 afwijzing=79:\u2018type\u2019 ontbreekt"}},
        CorpusGeval{"CompositeZonderMoment", "[]", SUBJECT(RADIX R"(,{"sequence":1,"type":"composite"})"),
                    {},
                    {"subject 7", "kaart 0 utc=2000-06-01T10:00:00+00:00", "kaart 1", "horoscoop 7/1 - -"}},
        // ---- time texts ----
        CorpusGeval{"JaarVoorNul", "[]",
                    SUBJECT(R"({"sequence":0,"time":{"timeZone":"Europe/Amsterdam","utc":"-0044-03-15T12:00:00Z","localTime":"-0044-03-15T13:00:00","utcOffset":"+01:00"},)" PLAATS "}"),
                    {},
                    {"subject 7", "kaart 0 utc=2000-01-01T00:00:00+00:00 jaar=-44"}},
        CorpusGeval{"JaarNulOngelijk", "[]",
                    SUBJECT(R"({"sequence":0,"time":{"timeZone":"Europe/Amsterdam","utc":"0000-01-01T00:00:00Z","localTime":"0000-01-01T05:00:00","utcOffset":"+01:00"},)" PLAATS "}"),
                    {},
                    {"subject 7", "kaart 0 utc=2000-01-01T00:00:00+00:00 tijd=46:utc jaar=0"}},
        CorpusGeval{"MinNulJaar", "[]",
                    SUBJECT(R"({"sequence":0,"time":{"timeZone":"Europe/Amsterdam","utc":"-0000-01-01T00:00:00Z","localTime":"x","utcOffset":"y"},)" PLAATS "}"),
                    {},
                    {"subject 7", "kaart 0 utc=2000-01-01T00:00:00+00:00 afwijzing=82:time.utc"}},
        CorpusGeval{"GeenKalenderdag", "[]",
                    SUBJECT(R"({"sequence":0,"time":{"timeZone":"Europe/Amsterdam","utc":"2021-02-30T00:00:00Z","localTime":"2021-02-30T01:00:00","utcOffset":"+01:00"},)" PLAATS "}"),
                    {},
                    {"subject 7", "kaart 0 utc=2000-01-01T00:00:00+00:00 tijd=46:utc"}},
        CorpusGeval{"OffsetZonderVoorloopnul", "[]",
                    SUBJECT(R"({"sequence":0,"time":{"timeZone":"Europe/Amsterdam","utc":"2000-06-01T10:00:00Z","localTime":"2000-06-01T15:30:00","utcOffset":"+5:30"},)" PLAATS "}"),
                    {},
                    {"subject 7", "kaart 0 utc=2000-01-01T00:00:00+00:00 afwijzing=82:time.utcOffset"}},
        CorpusGeval{"LokaleTijdMetZone", "[]",
                    SUBJECT(R"({"sequence":0,"time":{"timeZone":"Europe/Amsterdam","utc":"2000-06-01T10:00:00Z","localTime":"2000-06-01T12:00:00Z","utcOffset":"+02:00"},)" PLAATS "}"),
                    {},
                    {"subject 7", "kaart 0 utc=2000-01-01T00:00:00+00:00 afwijzing=82:time.localTime"}},
        // ---- parent references ----
        CorpusGeval{"OngeldigeVerwijzingen", "[]",
                    SUBJECT(RADIX R"(,{"sequence":1,"type":"x1"},{"sequence":2,"type":"x2"},{"sequence":3,"type":"composite","parents":[{"subject":1,"sequence":0},{"subject":2,"sequence":-1,"role":"parent"},{"subject":3,"sequence":0,"role":"parent"}]})"),
                    {"89 subjects[12].charts[3] | \u2018role\u2019 ontbreekt",
                     "89 subjects[12].charts[3] | sequence onder 0", "28 - | subject 3, sequence 0 #7"},
                    {"subject 7", "kaart 0 utc=2000-06-01T10:00:00+00:00", "kaart 1", "kaart 2",
                     "kaart 3 ouders=(3/0/parent)", "horoscoop 7/3 - -"},
                    true, 12},
        CorpusGeval{"PadTeltOverPaginas", "[]",
                    SUBJECT(RADIX R"(,{"sequence":1,"type":"composite","parents":[{"sequence":0,"role":"parent"}]})"),
                    {"89 subjects[1000].charts[1] | \u2018subject\u2019 ontbreekt"},
                    {"subject 7", "kaart 0 utc=2000-06-01T10:00:00+00:00", "kaart 1 ouders=", "horoscoop 7/1 - -"},
                    true, 1000},
        CorpusGeval{"VerwijzingGetallenAlsFractie", "[]",
                    SUBJECT(RADIX R"(,{"sequence":1.0,"type":"composite","parents":[{"subject":2e0,"sequence":0.0,"role":"parent"}]})"),
                    {"28 - | subject 2, sequence 0 #7"},
                    {"subject 7", "kaart 0 utc=2000-06-01T10:00:00+00:00", "kaart 1 ouders=(2/0/parent)",
                     "horoscoop 7/1 - -"}},
        // A fraction is no integer: the contract refuses the subject.
        CorpusGeval{"VolgnummerMetFractie", "[]", SUBJECT(RADIX R"(,{"sequence":3.5,"type":"composite"})"),
                    {"79 subjects[0] | charts[1].sequence"},
                    {}},
        // ---- unknown and set-aside members ----
        CorpusGeval{"OnbekendeLedenVersie1",
                    R"([{"id":1,"name":"A","colour":"red"}])",
                    R"([{"id":7,"displayName":"S","mood":1,"charts":[{"sequence":0,"z":1,"time":{"timeZone":"Europe/Amsterdam","utc":"2000-06-01T10:00:00Z","localTime":"2000-06-01T12:00:00","utcOffset":"+02:00","tz":1},"location":{"latitude":1,"longitude":2,"h":3},"source":{"text":"boek","q":1},"notes":[{"title":"t","w":1}]},{"sequence":1,"type":"synastry","parents":[{"subject":1,"sequence":0,"role":"parent","why":2}]}]}])",
                    {"104 A | colour", "104 S | mood #7", "104 - | why #7", "28 - | subject 1, sequence 0 #7"},
                    {"map 1 A", "subject 7",
                     "kaart 0 utc=2000-06-01T10:00:00+00:00 onbekend=[z,time.tz,location.h,source.q] notities=([w] -)",
                     "kaart 1 ouders=(1/0/parent[why])", "horoscoop 7/1 - -"}},
        CorpusGeval{"OnbekendeLedenNieuwereVersie",
                    R"([{"id":1,"name":"A","colour":"red"}])",
                    R"([{"id":7,"displayName":"S","mood":1,"charts":[{"sequence":0,"z":1,"time":{"timeZone":"Europe/Amsterdam","utc":"2000-06-01T10:00:00Z","localTime":"2000-06-01T12:00:00","utcOffset":"+02:00","tz":1},"location":{"latitude":1,"longitude":2}}]}])",
                    {},
                    {"map 1 A", "subject 7", "kaart 0 utc=2000-06-01T10:00:00+00:00"},
                    false},
        CorpusGeval{"GenegeerdeLeden", R"([{"id":1,"name":" ","protected":1}])",
                    R"([{"id":7,"displayName":"S","sex":5,"charts":[{"sequence":0,"label":7,"time":{"timeZone":"Europe/Amsterdam","utc":"2000-06-01T10:00:00Z","localTime":"2000-06-01T12:00:00","utcOffset":"+02:00"},"location":{"latitude":1,"longitude":2},"notes":[{"title":"t","createdAt":"gisteren"}]}]}])",
                    {"67 ? | name", "67 ? | protected", "67 S | sex #7"},
                    {"map 1 ?", "subject 7",
                     "kaart 0 utc=2000-06-01T10:00:00+00:00 genegeerd=[label] notities=(- [createdAt])"}},
        // ---- chart references, on the page and after the last page ----
        CorpusGeval{"VerwijzingVooruitEnAchteruit", "[]",
                    R"([{"id":1,"displayName":"A","charts":[)" RADIX R"(,{"sequence":1,"type":"composite","label":"AB","parents":[{"subject":2,"sequence":0,"role":"parent"},{"subject":3,"sequence":1,"role":"parent"}]}]},)"
                    R"({"id":2,"displayName":"B","charts":[)" RADIX R"(]},)"
                    R"({"id":3,"displayName":"C","charts":[)" RADIX R"(,{"sequence":1,"type":"transit","label":"T",)" TIJD "," PLAATS R"(},{"sequence":2,"type":"davison","label":"CA",)" TIJD "," PLAATS R"(,"parents":[{"subject":1,"sequence":1,"role":"parent"},{"subject":1,"sequence":0,"role":"parent"}]}]}])",
                    {},
                    {"subject 1", "kaart 0 utc=2000-06-01T10:00:00+00:00", "kaart 1 ouders=(2/0/parent)(3/1/parent)",
                     "subject 2", "kaart 0 utc=2000-06-01T10:00:00+00:00", "subject 3",
                     "kaart 0 utc=2000-06-01T10:00:00+00:00", "kaart 1 utc=2000-06-01T10:00:00+00:00",
                     "kaart 2 utc=2000-06-01T10:00:00+00:00 ouders=(1/1/parent)(1/0/parent)", "horoscoop 1/1 2/0 3/1",
                     "horoscoop 3/1 - -", "horoscoop 3/2 1/1 1/0"}},
        CorpusGeval{"VerwijzingNaarAfwezigSubject", "[]",
                    SUBJECT(RADIX R"(,{"sequence":1,"type":"composite","label":"C","parents":[{"subject":9,"sequence":4,"role":"parent"},{"subject":7,"sequence":0,"role":"parent"}]})"),
                    {"28 C | subject 9, sequence 4 #7"},
                    {"subject 7", "kaart 0 utc=2000-06-01T10:00:00+00:00", "kaart 1 ouders=(9/4/parent)(7/0/parent)",
                     "horoscoop 7/1 - 7/0"}},
        CorpusGeval{"DrieOuders", "[]",
                    SUBJECT(RADIX R"(,{"sequence":1,"type":"synastry","label":"C","parents":[{"subject":7,"sequence":0,"role":"parent"},{"subject":7,"sequence":0,"role":"parent"},{"subject":7,"sequence":0,"role":"parent","x":1}]})"),
                    {"18 C | 3 #7"},
                    {"subject 7", "kaart 0 utc=2000-06-01T10:00:00+00:00",
                     "kaart 1 ouders=(7/0/parent)(7/0/parent)(7/0/parent[x])"}},
        CorpusGeval{"BronOpComposiet", "[]",
                    SUBJECT(RADIX R"(,{"sequence":1,"type":"composite","label":"C","parents":[{"subject":7,"sequence":0,"role":"source"}]})"),
                    {"82 C | parents.role #7"},
                    {"subject 7", "kaart 0 utc=2000-06-01T10:00:00+00:00", "kaart 1 ouders=(7/0/source)"}},
        CorpusGeval{"OnbekendeRol", "[]",
                    SUBJECT(RADIX R"(,{"sequence":1,"type":"composite","label":"C","parents":[{"subject":7,"sequence":0,"role":"mother"},{"subject":7,"sequence":0,"role":"parent"}]})"),
                    {"47 C | mother #7"},
                    {"subject 7", "kaart 0 utc=2000-06-01T10:00:00+00:00", "kaart 1 ouders=(7/0/mother)(7/0/parent)",
                     "horoscoop 7/1 7/0 -"}},
        CorpusGeval{"LegeRol", "[]",
                    SUBJECT(RADIX R"(,{"sequence":1,"type":"composite","label":"C","parents":[{"subject":7,"sequence":0,"role":"  ","x":1},{"subject":8,"sequence":0,"role":"parent"}]})"),
                    {"16 C | parents.role #7", "28 C | subject 8, sequence 0 #7"},
                    {"subject 7", "kaart 0 utc=2000-06-01T10:00:00+00:00", "kaart 1 ouders=(7/0/  [x])(8/0/parent)",
                     "horoscoop 7/1 - -"}},
        CorpusGeval{"OudersOpTransit", "[]",
                    SUBJECT(RADIX R"(,{"sequence":1,"type":"transit","label":"T",)" TIJD "," PLAATS R"(,"parents":[{"subject":7,"sequence":0,"role":"parent"},{"subject":9,"sequence":0,"role":"parent"}]})"),
                    {"62 T | 2 #7"},
                    {"subject 7", "kaart 0 utc=2000-06-01T10:00:00+00:00",
                     "kaart 1 utc=2000-06-01T10:00:00+00:00 ouders=(7/0/parent)(9/0/parent)", "horoscoop 7/1 - -"}},
        CorpusGeval{"RelocatieZonderBron", "[]",
                    SUBJECT(RADIX R"(,{"sequence":1,"type":"relocation","label":"R",)" TIJD "," PLAATS R"(,"parents":[{"subject":9,"sequence":0,"role":"source","x":1},{"subject":7,"sequence":0,"role":"parent"},{"subject":7,"sequence":0,"role":" "}]})"),
                    {"16 R | parents.role #7", "104 R | x #7", "28 R | subject 9, sequence 0 #7", "47 R | parent #7"},
                    {"subject 7", "kaart 0 utc=2000-06-01T10:00:00+00:00",
                     "kaart 1 utc=2000-06-01T10:00:00+00:00 ouders=(9/0/source[x])(7/0/parent)(7/0/ )",
                     "horoscoop 7/1 - -"}},
        CorpusGeval{"RadixVanLosseUurhoekOnvindbaar", "[]",
                    R"([{"id":5,"displayName":"V","kind":"horary","charts":[)" RADIX R"(]},)"
                    R"({"id":7,"displayName":"S","charts":[)" RADIX R"(,{"sequence":1,"type":"composite","label":"C","parents":[{"subject":5,"sequence":0,"role":"parent"}]}]}])",
                    {"28 C | subject 5, sequence 0 #7"},
                    {"subject 5", "kaart 0 utc=2000-06-01T10:00:00+00:00", "subject 7",
                     "kaart 0 utc=2000-06-01T10:00:00+00:00", "kaart 1 ouders=(5/0/parent)", "horoscoop 7/1 - -"}},
        // ---- folder parents ----
        CorpusGeval{"MapCyclusVanEen", R"([{"id":5,"name":"E","parentId":5}])", "[]",
                    {"88 E | 5"},
                    {"map 5 E"}},
        CorpusGeval{"MapCyclusVanTwee", R"([{"id":1,"name":"A","parentId":2},{"id":2,"name":"B","parentId":1}])", "[]",
                    {"88 A | 2"},
                    {"map 1 A", "map 2 B in 1"}},
        CorpusGeval{"MapOnbekendeOuder", R"([{"id":1,"name":"A","parentId":1.0e2}])", "[]",
                    {"88 A | 100"},
                    {"map 1 A"}}),
    naamVan);

#undef TIJD
#undef PLAATS
#undef RADIX
#undef SUBJECT

} // namespace
