/*
 * Feeds small ZODX files through the header scan and the plan's passes, then compares the
 * rewritten records, as compact JSON, and the maps back to the file's numbers with what is
 * expected. Bestand registers the whole text first and runs the passes on the same bytes through
 * checking streams; Subject and Map parse one record, let the plan rewrite it in place and print
 * it. The expected substitutes count down from 2147483647, or from -1 for negative sequence
 * numbers, past numbers already in use. The last two tests call ZodxGroteGetallen directly,
 * without a file.
 */
#include "basis/Annulering.h"
#include "basis/Fouten.h"
#include "basis/GeheugenStroom.h"
#include "basis/JsonSchrijver.h"
#include "basis/JsonWaarde.h"
#include "exchange/ZodxBronControle.h"
#include "exchange/ZodxGroteGetallen.h"
#include "exchange/ZodxGroteGetallenPlan.h"
#include "exchange/ZodxKopscan.h"
#include "model/BronGrenzen.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

QByteArray Compact(const JsonWaarde& waarde)
{
    JsonSchrijver schrijver;
    schrijver.Waarde(waarde);
    return schrijver.Uitvoer();
}

// A file read as the exchange reader reads it: the header scan registers the
// blocks, and every pass of the plan goes through a checking stream.
class Bestand {
public:
    // m_bron is declared before m_controle and so is built first; the control takes a reference to
    // it, so the order of the two members matters.
    explicit Bestand(QByteArray tekst) : m_bron(std::move(tekst)), m_controle(m_bron, 64)
    {
        ZodxBronControle::RegistreerStroom registratie(m_bron, m_controle);
        kop = ZodxKopscan::Scan(registratie, 64, 64, AnnuleringsToken(), BronGrenzen::GrootsteRecord);
        // Takes in what the scan left unread, so that the registration reaches the end of the file
        // before Plan opens it again.
        registratie.LeesTotHetEinde();
    }

    ZodxGroteGetallenPlan Plan(const AnnuleringsToken& annulering = {})
    {
        // Each pass asks the opener for a stream at an offset and gets a checking one from
        // m_controle, not the bare source.
        auto plan = ZodxGroteGetallenPlan::Bouw(
            kop, [this](qint64 offset) { return m_controle.Open(offset); }, 64, 64, annulering);
        m_controle.WerpOnthouden();
        return plan;
    }

    GeheugenStroom& Bron() { return m_bron; }

    ZodxKop kop;

private:
    GeheugenStroom m_bron;
    ZodxBronControle m_controle;
};

// The plan is not const here, unlike in Map, because rewriting a subject also records its replaced
// sequences in the plan. `vervangen` is the result expected from the rewriting, so a test of an
// untouched record passes false and compares the text as well.
QByteArray Subject(ZodxGroteGetallenPlan& plan, const QByteArray& subject, bool vervangen = true)
{
    JsonWaarde waarde = JsonWaarde::Lees(subject);
    EXPECT_EQ(plan.VervangSubject(waarde), vervangen) << subject.toStdString();
    return Compact(waarde);
}

QByteArray Map(const ZodxGroteGetallenPlan& plan, const QByteArray& map, bool vervangen = true)
{
    JsonWaarde waarde = JsonWaarde::Lees(map);
    EXPECT_EQ(plan.VervangMap(waarde), vervangen) << map.toStdString();
    return Compact(waarde);
}

using IdMap = ZodxGroteIds::IdMap;
using VolgnummerMap = ZodxGroteIds::VolgnummerMap;

TEST(ZodxGroteGetallenPlan, GivesABigFolderIdOneSubstituteForTheFolderAndItsSubjects)
{
    Bestand bestand(R"({"format":"zodx","version":1,"folders":[{"id":5},{"id":3000000000,"parentId":5}],)"
                    R"("subjects":[{"id":1,"folderId":3000000000}]})");
    ASSERT_TRUE(bestand.kop.HeeftGroteGetallen);
    auto plan = bestand.Plan();
    // 3000000000 is the one big folder id and 2147483647 is free among the folders, so it gets
    // that number; 5 fits in 32 bits and stays.
    EXPECT_EQ(Map(plan, R"({"id":3000000000,"parentId":5})"), R"({"id":2147483647,"parentId":5})");
    // This record is not in the file: the plan goes by value, so a big parent id gets its
    // substitute in whatever record it turns up.
    EXPECT_EQ(Map(plan, R"({"id":6,"parentId":3000000000})"), R"({"id":6,"parentId":2147483647})");
    EXPECT_EQ(Map(plan, R"({"id":5})", false), R"({"id":5})");
    EXPECT_EQ(Subject(plan, R"({"id":1,"folderId":3000000000})"), R"({"id":1,"folderId":2147483647})");
    const ZodxGroteIds ids = plan.Ids();
    EXPECT_EQ(*ids.Mappen, (IdMap{{2147483647, 3000000000}}));
    EXPECT_TRUE(ids.Subjects->empty());
}

TEST(ZodxGroteGetallenPlan, NeverGivesANumberTheFileUsesForTheSameKind)
{
    // The folder that already has 2147483647 pushes the substitute for 3000000000 down to
    // 2147483646. The subject with the same number plays no part, since folders and subjects are
    // numbered apart.
    Bestand bestand(R"({"folders":[{"id":2147483647},{"id":3000000000}],"subjects":[{"id":2147483647}]})");
    auto plan = bestand.Plan();
    EXPECT_EQ(*plan.Ids().Mappen, (IdMap{{2147483646, 3000000000}}));
    EXPECT_TRUE(plan.Ids().Subjects->empty()) << "the subject table has no big value";
}

TEST(ZodxGroteGetallenPlan, HandsOutIdSubstitutesInAscendingOrderWithoutKeepingTheSign)
{
    Bestand bestand(R"({"subjects":[{"id":4000000000},{"id":-3000000000}]})");
    auto plan = bestand.Plan();
    // The lowest file id comes first and takes the highest substitute: -3000000000 gets 2147483647
    // and 4000000000 gets 2147483646, whatever their order in the file. A negative id gets a
    // positive substitute, unlike a negative sequence.
    EXPECT_EQ(*plan.Ids().Subjects, (IdMap{{2147483647, -3000000000}, {2147483646, 4000000000}}));
    EXPECT_EQ(Subject(plan, R"({"id":-3000000000})"), R"({"id":2147483647})");
    EXPECT_EQ(Subject(plan, R"({"id":4000000000})"), R"({"id":2147483646})");
}

struct VolgnummerGeval {
    const char* naam;
    QByteArray charts;
    QByteArray verwacht;
};

TEST(ZodxGroteGetallenPlan, KeepsTheSignOfSequenceNumbers)
{
    // Negative sequences count down from -1 and positive ones from 2147483647, each side in
    // ascending order of the file's values. In the last case -6000000000 gets -1 and -5000000000
    // gets -2, while 6000000000 gets 2147483647 and 7000000000 gets 2147483646.
    const std::vector<VolgnummerGeval> gevallen{
        {"een van elk teken", R"([{"sequence":-5000000000},{"sequence":6000000000}])",
         R"([{"sequence":-1},{"sequence":2147483647}])"},
        {"bezette nummers overgeslagen", R"([{"sequence":-5000000000},{"sequence":-1},{"sequence":6000000000},)"
                                         R"({"sequence":2147483647}])",
         R"([{"sequence":-2},{"sequence":-1},{"sequence":2147483646},{"sequence":2147483647}])"},
        {"oplopend", R"([{"sequence":-5000000000},{"sequence":-6000000000},{"sequence":7000000000},)"
                     R"({"sequence":6000000000}])",
         R"([{"sequence":-2},{"sequence":-1},{"sequence":2147483646},{"sequence":2147483647}])"},
    };
    // Every case has its own file and plan, so the numbers taken in one case cannot shift the
    // substitutes of the next.
    for (const auto& geval : gevallen) {
        Bestand bestand(R"({"subjects":[{"id":7,"charts":)" + geval.charts + "}]}");
        auto plan = bestand.Plan();
        EXPECT_EQ(Subject(plan, R"({"id":7,"charts":)" + geval.charts + "}"), R"({"id":7,"charts":)" + geval.verwacht + "}")
            << geval.naam;
    }
}

TEST(ZodxGroteGetallenPlan, GivesAReferenceAndTheChartItNamesTheSameSubstitute)
{
    const QByteArray doel = R"({"id":3000000000,"charts":[{"sequence":5000000000}]})";
    const QByteArray verwijzer = R"({"id":1,"charts":[{"sequence":1,"parents":[{"subject":3000000000,"sequence":5000000000}]}]})";
    // The reference stands before the subject it names, so its substitutes must be known before
    // the first record is rewritten.
    Bestand bestand(R"({"subjects":[)" + verwijzer + "," + doel + "]}");
    auto plan = bestand.Plan();
    EXPECT_EQ(Subject(plan, doel), R"({"id":2147483647,"charts":[{"sequence":2147483647}]})");
    EXPECT_EQ(Subject(plan, verwijzer),
              R"({"id":1,"charts":[{"sequence":1,"parents":[{"subject":2147483647,"sequence":2147483647}]}]})");
    const auto ids = plan.Ids();
    // One entry serves both the chart and the reference to it. Both halves of the key are
    // 2147483647 because ids and sequences are numbered in separate tables.
    EXPECT_EQ(*ids.VolgnummerOorspronkelijk, (VolgnummerMap{{{2147483647, 2147483647}, 5000000000}}));
}

TEST(ZodxGroteGetallenPlan, SubstitutesAReferenceToASubjectTheFileLacks)
{
    // No subject 3000000000 exists here, yet both numbers of the reference must still fit in 32
    // bits, so the passes collect them from the reference itself.
    const QByteArray subject = R"({"id":1,"charts":[{"sequence":1,"parents":[{"subject":3000000000,"sequence":5000000000}]}]})";
    Bestand bestand(R"({"subjects":[)" + subject + "]}");
    auto plan = bestand.Plan();
    EXPECT_EQ(Subject(plan, subject),
              R"({"id":1,"charts":[{"sequence":1,"parents":[{"subject":2147483647,"sequence":2147483647}]}]})");
}

TEST(ZodxGroteGetallenPlan, LeavesWhatIsNoCountingNumberAlone)
{
    // Three values that stay as written: an integer of 2 to the power 53, an id in quotes and a
    // sequence with a fraction. The second subject is there to show that 3000000000.0 does count.
    const QByteArray subject = R"({"id":9007199254740992,"folderId":"3000000000","charts":[{"sequence":3000000000.5}]})";
    Bestand bestand(R"({"subjects":[)" + subject + R"(,{"id":3000000000.0}]})");
    auto plan = bestand.Plan();
    EXPECT_EQ(Subject(plan, subject, false), subject);
    EXPECT_EQ(Subject(plan, R"({"id":3000000000.0})"), R"({"id":2147483647})") << "a zero fraction counts";
    EXPECT_EQ(Subject(plan, R"({"id":3e9})"), R"({"id":2147483647})") << "the same number written otherwise";
    // The two spellings 3000000000.0 and 3e9 share one entry, because substitutes are kept by
    // value and not by text.
    EXPECT_EQ(*plan.Ids().Subjects, (IdMap{{2147483647, 3000000000}}));
}

TEST(ZodxGroteGetallenPlan, RecordsReplacedSequencesInBothMapsAndNegativeOnesInOne)
{
    Bestand bestand(R"({"subjects":[{"id":7,"charts":[{"sequence":10000000000},{"sequence":-10000000000}]}]})");
    auto plan = bestand.Plan();
    // Taken before the rewriting on purpose, to show that the maps in it are shared with the plan
    // and not copies.
    const ZodxGroteIds ids = plan.Ids();
    EXPECT_TRUE(ids.Volgnummers->empty()) << "filled while records are rewritten";
    EXPECT_EQ(Subject(plan, R"({"id":7,"charts":[{"sequence":10000000000},{"sequence":-10000000000}]})"),
              R"({"id":7,"charts":[{"sequence":2147483647},{"sequence":-1}]})");
    // The map handed out before sees the entry made since.
    EXPECT_EQ(*ids.Volgnummers, (VolgnummerMap{{{7, 2147483647}, 10000000000}}));
    // The negative sequence appears here but not in Volgnummers, which holds replaced positive
    // sequences only.
    EXPECT_EQ(*ids.VolgnummerOorspronkelijk,
              (VolgnummerMap{{{7, 2147483647}, 10000000000}, {{7, -1}, -10000000000}}));
}

TEST(ZodxGroteGetallenPlan, KeysSequencesByTheSubjectsSubstituteId)
{
    Bestand bestand(R"({"subjects":[{"id":4000000000,"charts":[{"sequence":10000000000}]}]})");
    auto plan = bestand.Plan();
    EXPECT_EQ(Subject(plan, R"({"id":4000000000,"charts":[{"sequence":10000000000}]})"),
              R"({"id":2147483647,"charts":[{"sequence":2147483647}]})");
    const auto ids = plan.Ids();
    // The key's first half is the substitute 2147483647, not the file's 4000000000, so a lookup
    // must use the subject id as it stands after rewriting.
    EXPECT_EQ(*ids.Volgnummers, (VolgnummerMap{{{2147483647, 2147483647}, 10000000000}}));
    EXPECT_EQ(*ids.VolgnummerOorspronkelijk, (VolgnummerMap{{{2147483647, 2147483647}, 10000000000}}));
}

TEST(ZodxGroteGetallenPlan, ASubjectWithoutANumericIdKeepsItsSequencesButNotItsReferences)
{
    // Without a numeric id the subject has no sequence table, so its own 6000000000 stays. The
    // first reference still gets a substitute subject; the second names no numeric subject, so its
    // sequence becomes -1, the sentinel for negative numbers.
    const QByteArray subject =
        R"({"id":"x","charts":[{"sequence":6000000000,"parents":[{"subject":3000000000,"sequence":1},{"subject":"y","sequence":-10000000000}]}]})";
    Bestand bestand(R"({"subjects":[)" + subject + "]}");
    auto plan = bestand.Plan();
    EXPECT_EQ(Subject(plan, subject),
              R"({"id":"x","charts":[{"sequence":6000000000,"parents":[{"subject":2147483647,"sequence":1},{"subject":"y","sequence":-1}]}]})");
}

TEST(ZodxGroteGetallenPlan, AFileWithoutBigNumbersGivesNoSubstitutes)
{
    Bestand bestand(R"({"folders":[{"id":1}],"subjects":[{"id":2,"charts":[{"sequence":1}]}]})");
    EXPECT_FALSE(bestand.kop.HeeftGroteGetallen);
    auto plan = bestand.Plan();
    EXPECT_TRUE(plan.Ids().Subjects->empty());
    EXPECT_TRUE(plan.Ids().Mappen->empty());
    EXPECT_EQ(Subject(plan, R"({"id":2,"charts":[{"sequence":1}]})", false), R"({"id":2,"charts":[{"sequence":1}]})");
    EXPECT_TRUE(ZodxGroteIds::Leeg().Subjects->empty());
    // Leeg has empty id maps but null pointers for the sequence maps, so a caller must test those
    // before looking anything up.
    EXPECT_FALSE(ZodxGroteIds::Leeg().Volgnummers);
    // Equality compares the pointers and not the contents, so this holds because Leeg gives the
    // same maps each time.
    EXPECT_EQ(ZodxGroteIds::Leeg(), ZodxGroteIds::Leeg());
}

TEST(ZodxGroteGetallenPlan, StopsAtTheNextElementWhenCancelled)
{
    Bestand bestand(R"({"subjects":[{"id":3000000000}]})");
    AnnuleringsBron bron;
    // Cancelled before the passes begin, so the single subject is enough to reach the check.
    bron.Annuleer();
    EXPECT_THROW(bestand.Plan(bron.Token()), GeannuleerdFout);
}

TEST(ZodxGroteGetallenPlan, RefusesAFileChangedBeforeItsPasses)
{
    Bestand bestand(R"({"subjects":[{"id":3000000000},{"id":3000000001}]})");
    // Edits the bytes in place after Bestand has registered them. The new text is as long as the
    // old one, so the content differs but the size does not.
    auto& inhoud = const_cast<QByteArray&>(bestand.Bron().Inhoud());
    inhoud.replace("3000000001", "3000000002");
    try {
        bestand.Plan();
        ADD_FAILURE();
    } catch (const BronLeesFoutException& fout) {
        EXPECT_EQ(fout.Soort(), BronLeesFoutException::Gewijzigd);
    }
}

TEST(ZodxGroteGetallen, SetsASequenceWithoutATargetToASentinel)
{
    // The sign alone picks the sentinel: 2147483647 for positive and -1 for negative. 1e300 lies
    // far outside 64 bits and still gets the positive one, while 5 fits and a quoted number is no
    // number.
    const std::vector<std::pair<QByteArray, QByteArray>> gevallen{
        {R"({"sequence":10000000000})", R"({"sequence":2147483647})"},
        {R"({"sequence":-10000000000})", R"({"sequence":-1})"},
        {R"({"sequence":1e300})", R"({"sequence":2147483647})"},
        {R"({"sequence":5})", R"({"sequence":5})"},
        {R"({"sequence":"10000000000"})", R"({"sequence":"10000000000"})"},
    };
    for (const auto& [voor, na] : gevallen) {
        JsonWaarde verwijzing = JsonWaarde::Lees(voor);
        // A case whose two texts are equal expects no replacement, so `voor != na` doubles as the
        // expected result.
        EXPECT_EQ(ZodxGroteGetallen::VervangVolgnummerZonderDoel(verwijzing), voor != na) << voor.toStdString();
        EXPECT_EQ(Compact(verwijzing), na);
    }
}

TEST(ZodxGroteGetallen, CountsIntegersAndWholeDoublesUpTo2To53)
{
    // Integer text counts up to the top of 64 bits, but text read as a double must stay below 2 to
    // the power 53: from there on doubles cannot tell neighbouring integers apart, as
    // 9007199254740993 rounds to 9007199254740992.
    const std::vector<std::pair<QByteArray, std::optional<qint64>>> gevallen{
        {"5", 5}, {"-3000000000", -3000000000}, {"3e9", 3000000000}, {"3000000000.0", 3000000000},
        {"9223372036854775807", 9223372036854775807}, {"9007199254740992.0", std::nullopt},
        {"1.5", std::nullopt}, {"1e400", std::nullopt},
    };
    for (const auto& [tekst, waarde] : gevallen)
        EXPECT_EQ(ZodxGroteGetallen::WaardeVanTekst(tekst), waarde) << tekst.toStdString();
    const JsonWaarde tekst = JsonWaarde::MaakTekst(QStringLiteral("5"));
    EXPECT_FALSE(ZodxGroteGetallen::Waarde(&tekst));
    EXPECT_FALSE(ZodxGroteGetallen::Waarde(nullptr));
    // Both calls sit on an edge: -2147483648 is the lowest 32-bit number and 2147483648 is one
    // more than the highest.
    EXPECT_TRUE(ZodxGroteGetallen::Past(-2147483648LL));
    EXPECT_FALSE(ZodxGroteGetallen::Past(2147483648LL));
    EXPECT_EQ(ZodxGroteGetallen::Getal(-3000000000).GetalTekst(), QByteArrayLiteral("-3000000000"));
}

} // namespace
