/*
 * Checks how UitwisselLezer judges a .zodx header, keeps its construction settings and recognises
 * its own files. Header texts run through ZodxKopscan::Scan and then BeoordeelKop, and tables of
 * rows expect either a refusal with its exact message or a format, a version and notices.
 * Recognition is tested through Herkent on real temporary files and through HerkentInhoud on
 * streams made while they are read, so that gigabyte inputs cost no disk or memory. Those streams
 * also record how much was read and the largest request, which is how the memory bounds are
 * measured.
 */
#include "basis/Annulering.h"
#include "basis/Fouten.h"
#include "basis/JsonWaarde.h"
#include "exchange/UitwisselLezer.h"
#include "exchange/ZodxKopscan.h"
#include "model/BronGrenzen.h"
#include "model/BronLeesFoutException.h"
#include "testsupport/DruppelStroom.h"
#include "testsupport/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace Kern;

namespace {

// ---- the header check ----

UitwisselLezer::KopOordeel Beoordeel(const QByteArray& tekst)
{
    // The stream is a named local because the scan reads from it while it runs; the verdict is
    // drawn from the scanned header and not from the stream.
    DruppelStroom stroom(tekst, 1 << 20);
    const ZodxKop kop = ZodxKopscan::Scan(stroom, 65'536, 65'536, AnnuleringsToken(), BronGrenzen::GrootsteRecord);
    return UitwisselLezer::BeoordeelKop(kop);
}

// Rows hold bare pointers to string literals, which live as long as the program, so the test
// framework may copy rows freely.
struct KopWeigering {
    const char* naam;
    const char* tekst;
    const char16_t* bericht;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing row would be printed as raw bytes.
void PrintTo(const KopWeigering& g, std::ostream* os) { *os << g.naam; }

class UitwisselLezerKopWeigering : public ::testing::TestWithParam<KopWeigering> {};

TEST_P(UitwisselLezerKopWeigering, RefusesTheHeaderWithItsMessage)
{
    const auto& g = GetParam();
    // FAIL returns from the test body and does not go through the catch below. An exception of
    // another type is not caught here either and fails the row on its own.
    try {
        Beoordeel(QByteArray(g.tekst));
        FAIL() << "no failure";
    } catch (const BronLeesFoutException& fout) {
        EXPECT_EQ(fout.Soort(), BronLeesFoutException::Algemeen);
        // The whole text is compared, curly quotes included, so a change of wording in the reader
        // has to be made in the constants below too.
        EXPECT_EQ(fout.Bericht(), QString::fromUtf16(g.bericht));
    }
}

constexpr const char16_t* GeenObject = u"Dit is geen .zodx-bestand: de wortel van het document is geen object.";
constexpr const char16_t* GeenFormaat = u"Dit is geen .zodx-bestand: \u2018format\u2019 ontbreekt of is geen tekst.";
constexpr const char16_t* GeenVersie
    = u"Kon het .zodx-bestand niet lezen: \u2018version\u2019 ontbreekt of is geen geheel getal vanaf 1.";
constexpr const char16_t* GeenSubjects
    = u"Kon het .zodx-bestand niet lezen: \u2018subjects\u2019 ontbreekt of is geen lijst.";
constexpr const char16_t* GeenMappen = u"Kon het .zodx-bestand niet lezen: \u2018folders\u2019 is geen lijst.";

// The rows fix the order of the checks: format, version, subjects, folders. {"subjects":[]} lacks
// format and version and gets the format message; "folders":5 without subjects gets the subjects
// message. A folders member that is present must be a list, so null is refused, while leaving it
// out is accepted in the next table. Version 1e400 is refused, although 1e30 is accepted there as
// the largest 64-bit value. -1e30 is refused with the same message as 0 and 1.5.
INSTANTIATE_TEST_SUITE_P(
    Alle, UitwisselLezerKopWeigering,
    ::testing::Values(
        KopWeigering{"RootIsAnArray", R"([{"format":"zodx","version":1,"subjects":[]}])", GeenObject},
        KopWeigering{"RootIsAString", R"("zodx")", GeenObject},
        KopWeigering{"FormatMissing", R"({"version":1,"subjects":[]})", GeenFormaat},
        KopWeigering{"FormatIsANumber", R"({"format":5,"version":1,"subjects":[]})", GeenFormaat},
        KopWeigering{"FormatIsAnObject", R"({"format":{"a":"zodx"},"version":1,"subjects":[]})", GeenFormaat},
        // Format comes first: a file without either fails on the format.
        KopWeigering{"FormatBeforeVersion", R"({"subjects":[]})", GeenFormaat},
        KopWeigering{"VersionMissing", R"({"format":"zodx","subjects":[]})", GeenVersie},
        KopWeigering{"VersionZero", R"({"format":"zodx","version":0,"subjects":[]})", GeenVersie},
        KopWeigering{"VersionZeroWithFraction", R"({"format":"zodx","version":0.0,"subjects":[]})", GeenVersie},
        KopWeigering{"VersionNegative", R"({"format":"zodx","version":-3,"subjects":[]})", GeenVersie},
        KopWeigering{"VersionFraction", R"({"format":"zodx","version":1.5,"subjects":[]})", GeenVersie},
        KopWeigering{"VersionAsText", R"({"format":"zodx","version":"1","subjects":[]})", GeenVersie},
        KopWeigering{"VersionTrue", R"({"format":"zodx","version":true,"subjects":[]})", GeenVersie},
        KopWeigering{"VersionInfinite", R"({"format":"zodx","version":1e400,"subjects":[]})", GeenVersie},
        KopWeigering{"VersionHugelyNegative", R"({"format":"zodx","version":-1e30,"subjects":[]})", GeenVersie},
        KopWeigering{"SubjectsMissing", R"({"format":"zodx","version":1,"folders":[]})", GeenSubjects},
        KopWeigering{"SubjectsAnObject", R"({"format":"zodx","version":1,"subjects":{}})", GeenSubjects},
        KopWeigering{"SubjectsNull", R"({"format":"zodx","version":1,"subjects":null})", GeenSubjects},
        KopWeigering{"SubjectsBeforeFolders", R"({"format":"zodx","version":1,"folders":5})", GeenSubjects},
        KopWeigering{"FoldersNull", R"({"format":"zodx","version":1,"subjects":[],"folders":null})", GeenMappen},
        KopWeigering{"FoldersAnObject", R"({"format":"zodx","version":1,"folders":{},"subjects":[]})", GeenMappen}),
    [](const auto& info) { return std::string(info.param.naam); });

// A header that must be accepted, with what the check should report about it.
struct KopGeval {
    const char* naam;
    const char* tekst;
    const char* formaat;
    // The value expected after clamping: a version beyond 64 bits is listed as the largest qint64.
    qint64 versie;
    // The detail of the one root-member notice, or none.
    const char* onbekend;
};

void PrintTo(const KopGeval& g, std::ostream* os) { *os << g.naam; }

class UitwisselLezerKopGeval : public ::testing::TestWithParam<KopGeval> {};

TEST_P(UitwisselLezerKopGeval, ReadsFormatVersionAndRootMembers)
{
    const auto& g = GetParam();
    const auto oordeel = Beoordeel(QByteArray(g.tekst));
    EXPECT_EQ(oordeel.Document.Format, QString::fromUtf8(g.formaat));
    EXPECT_EQ(oordeel.Document.Version, g.versie);
    // Stays empty for rows without a detail, so the comparison at the end also fails on a notice
    // nobody expected.
    std::vector<Melding> verwacht;
    // However many members are at fault, one notice is expected, with their names joined in a
    // single detail text.
    if (g.onbekend)
        verwacht.push_back(Melding{MeldingSoort::ZodxWortelSleutelOnbekend, std::nullopt, QString::fromUtf8(g.onbekend),
                                   std::nullopt, std::nullopt});
    EXPECT_EQ(oordeel.Meldingen, verwacht);
}

// The detail lists unknown names in file order, then generator, then generatedAt. In the mixed row
// the file has generatedAt, x, generator, y, and the detail is "x, y, generator, generatedAt".
// Version 2 yields no notice even with such members, since a newer format may define them. Whole
// numbers count however they are written: 10E-1 and 0.1e1 are both 1. A stamp may have seven
// fraction digits and end in Z or +00:00; eight digits, +01:00, year 0000 or 29 February 2023 get
// it named.
INSTANTIATE_TEST_SUITE_P(
    Alle, UitwisselLezerKopGeval,
    ::testing::Values(
        KopGeval{"Plain", R"({"format":"zodx","version":1,"subjects":[]})", "zodx", 1, nullptr},
        KopGeval{"AllKnownMembers",
                 R"({"format":"zodx","version":1,"generatedAt":"2024-02-29T23:59:59.1234567Z","generator":"G",)"
                 R"("folders":[],"subjects":[{"id":1}]})",
                 "zodx", 1, nullptr},
        KopGeval{"StampWithZeroOffset",
                 R"({"format":"zodx","version":1,"generatedAt":"2024-01-02T03:04:05+00:00","subjects":[]})", "zodx",
                 1, nullptr},
        // The format word is the read's to judge, not the header check's.
        KopGeval{"FormatInCapitals", R"({"format":"ZODX","version":1,"subjects":[]})", "ZODX", 1, nullptr},
        KopGeval{"EscapedFormat", R"({"format":"zo\u0064x","version":1,"subjects":[]})", "zodx", 1, nullptr},
        KopGeval{"VersionWithZeroFraction", R"({"format":"zodx","version":1.0,"subjects":[]})", "zodx", 1, nullptr},
        KopGeval{"VersionWithExponent", R"({"format":"zodx","version":1e0,"subjects":[]})", "zodx", 1, nullptr},
        KopGeval{"VersionWithNegativeExponent", R"({"format":"zodx","version":10E-1,"subjects":[]})", "zodx", 1,
                 nullptr},
        KopGeval{"VersionFractionTimesTen", R"({"format":"zodx","version":0.1e1,"subjects":[]})", "zodx", 1,
                 nullptr},
        KopGeval{"VersionHundredWithExponent", R"({"format":"zodx","version":1E+2,"subjects":[]})", "zodx", 100,
                 nullptr},
        KopGeval{"VersionBeyond64Bits", R"({"format":"zodx","version":1e30,"subjects":[]})", "zodx",
                 std::numeric_limits<qint64>::max(), nullptr},
        KopGeval{"VersionPlain64Bits", R"({"format":"zodx","version":9223372036854775807,"subjects":[]})", "zodx",
                 std::numeric_limits<qint64>::max(), nullptr},
        KopGeval{"NewerVersionNamesNoMember",
                 R"({"format":"zodx","version":2,"x":1,"generator":" ","generatedAt":5,"subjects":[]})", "zodx", 2,
                 nullptr},
        KopGeval{"UnknownAndMalformedInThatOrder",
                 R"({"generatedAt":"2024-13-01T00:00:00Z","x":{},"format":"zodx","generator":"   ","version":1,)"
                 R"("y":[1],"subjects":[]})",
                 "zodx", 1, "x, y, generator, generatedAt"},
        KopGeval{"EmptyGenerator", R"({"format":"zodx","version":1,"generator":"","subjects":[]})", "zodx", 1,
                 "generator"},
        KopGeval{"GeneratorNotText", R"({"format":"zodx","version":1,"generator":{},"subjects":[]})", "zodx", 1,
                 "generator"},
        KopGeval{"GeneratorUnicodeSpaces", R"({"format":"zodx","version":1,"generator":"\u00a0\u3000","subjects":[]})",
                 "zodx", 1, "generator"},
        KopGeval{"StampNull", R"({"format":"zodx","version":1,"generatedAt":null,"subjects":[]})", "zodx", 1,
                 "generatedAt"},
        KopGeval{"StampWithOtherOffset",
                 R"({"format":"zodx","version":1,"generatedAt":"2024-01-02T03:04:05+01:00","subjects":[]})", "zodx",
                 1, "generatedAt"},
        KopGeval{"StampYearZero",
                 R"({"format":"zodx","version":1,"generatedAt":"0000-01-02T03:04:05Z","subjects":[]})", "zodx", 1,
                 "generatedAt"},
        KopGeval{"StampNoRealDay",
                 R"({"format":"zodx","version":1,"generatedAt":"2023-02-29T03:04:05Z","subjects":[]})", "zodx", 1,
                 "generatedAt"},
        KopGeval{"StampEightDigitFraction",
                 R"({"format":"zodx","version":1,"generatedAt":"2023-02-28T03:04:05.12345678Z","subjects":[]})",
                 "zodx", 1, "generatedAt"}),
    [](const auto& info) { return std::string(info.param.naam); });

// KopMeldingen puts the version notice in front of the notices it is given. Version 12 gives two
// notices with "12" first, and version 1 adds nothing, so an empty list stays empty.
TEST(UitwisselLezer, PutsTheNewerVersionNoticeFirst)
{
    const Melding onbekend{MeldingSoort::ZodxWortelSleutelOnbekend, std::nullopt, QStringLiteral("x"), std::nullopt,
                           std::nullopt};
    const Melding nieuwer{MeldingSoort::ZodxVersieNieuwer, std::nullopt, QStringLiteral("12"), std::nullopt,
                          std::nullopt};
    EXPECT_EQ(UitwisselLezer::KopMeldingen(12, {onbekend}), (std::vector<Melding>{nieuwer, onbekend}));
    EXPECT_EQ(UitwisselLezer::KopMeldingen(1, {onbekend}), (std::vector<Melding>{onbekend}));
    EXPECT_TRUE(UitwisselLezer::KopMeldingen(1, {}).empty());

    // Goes through both steps: BeoordeelKop accepts 2.0e0 as version 2 without a notice of its
    // own, and KopMeldingen then adds the one with detail "2". The number is written out plainly,
    // not as it stood in the file.
    const auto oordeel = Beoordeel(R"({"format":"zodx","version":2.0e0,"subjects":[]})");
    EXPECT_EQ(UitwisselLezer::KopMeldingen(oordeel.Document.Version, oordeel.Meldingen),
              (std::vector<Melding>{{MeldingSoort::ZodxVersieNieuwer, std::nullopt, QStringLiteral("2"), std::nullopt,
                                     std::nullopt}}));
}

// ProbeerVersie turns a JSON value into a whole number or nothing. It sets no lower limit, so -3
// comes back as -3; the rule that a version starts at 1 belongs to the header check.
TEST(UitwisselLezer, ReadsVersionsOnlyFromNumbers)
{
    const auto versie = [](const char* tekst) {
        const JsonWaarde waarde = JsonWaarde::Lees(QByteArray(tekst));
        // The value is passed by pointer so that an absent member can be given as null, which the
        // last line of this test does.
        return UitwisselLezer::ProbeerVersie(&waarde);
    };
    EXPECT_EQ(versie("3"), 3);
    EXPECT_EQ(versie("-3e0"), -3);
    EXPECT_EQ(versie("-9223372036854775808"), std::numeric_limits<qint64>::min());
    // -1e19 lies below the smallest qint64, about -9.22e18, and is clamped to it instead of giving
    // nothing.
    EXPECT_EQ(versie("-1e19"), std::numeric_limits<qint64>::min());
    // This is 2^63, one more than the largest qint64, and it is clamped down to that.
    EXPECT_EQ(versie("9223372036854775808"), std::numeric_limits<qint64>::max());
    // A number with a real fraction is not rounded; it gives nothing, just as text and null do.
    EXPECT_EQ(versie("2.5"), std::nullopt);
    EXPECT_EQ(versie("\"3\""), std::nullopt);
    EXPECT_EQ(versie("null"), std::nullopt);
    EXPECT_EQ(UitwisselLezer::ProbeerVersie(nullptr), std::nullopt);
}

// ---- construction ----

TEST(UitwisselLezer, NamesItselfAndKeepsItsSettings)
{
    // Counts calls of the text readers made below. It is captured by reference, so it has to be
    // declared before the reader that holds those lambdas.
    int gelezen = 0;
    // Makes a settings reader that returns a fixed text and counts its calls. The inner lambda
    // copies the pointer, because the parameter is gone once the outer call returns.
    const auto tekst = [&](const char* waarde) {
        return [&gelezen, waarde] {
            ++gelezen;
            return std::optional<QString>(QString::fromUtf8(waarde));
        };
    };
    // One moment captured by value in the clock lambda, so that Nu can be compared exactly instead
    // of against running time.
    const Moment vast = Moment::UtcNu();
    const auto bepaler = std::make_shared<const TijdzoneBepaler>();
    const UitwisselLezer lezer(
        bepaler, tekst("derived-from-mc"), tekst("koch"),
        [] {
            return std::optional<KnoopInstelling>(
                KnoopInstelling{QStringLiteral("true"), QStringLiteral("mean-apogee")});
        },
        tekst("from-directed-mc"), tekst("ramc-arc"), [vast] { return vast; });
    EXPECT_EQ(lezer.Sleutel(), QStringLiteral("zodx"));
    EXPECT_EQ(lezer.Naam(), QStringLiteral("Quenvaris (.zodx)"));
    EXPECT_EQ(lezer.Extensies(), std::vector<QString>{QStringLiteral("zodx")});
    // Compares addresses: the reader must hand out the very object it was given, not an equal
    // copy.
    EXPECT_EQ(&lezer.Tijdzones(), bepaler.get());
    // The readers are kept, not called: a read calls them when it starts.
    EXPECT_EQ(gelezen, 0);
    // The first pair of parentheses fetches the kept function and the second calls it. That is why
    // these checks come after the check that the counter is still zero.
    EXPECT_EQ(lezer.CompositeHuizen()(), QStringLiteral("derived-from-mc"));
    EXPECT_EQ(lezer.HuisSysteem()(), QStringLiteral("koch"));
    EXPECT_EQ(lezer.Maanknoop()(), (KnoopInstelling{QStringLiteral("true"), QStringLiteral("mean-apogee")}));
    EXPECT_EQ(lezer.ZonneboogHuizen()(), QStringLiteral("from-directed-mc"));
    EXPECT_EQ(lezer.GedirigeerdMc()(), QStringLiteral("ramc-arc"));
    EXPECT_EQ(lezer.Nu(), vast);

    // Without arguments the setting functions are empty and test as false, so a caller must check
    // them before calling. The clock still works.
    const UitwisselLezer standaard;
    EXPECT_FALSE(standaard.CompositeHuizen());
    EXPECT_FALSE(standaard.Maanknoop());
    // Taken before Nu is called, so the default clock can be at or after this moment but not
    // before it.
    const Moment voor = Moment::UtcNu();
    EXPECT_GE(standaard.Nu(), voor);
    EXPECT_EQ(standaard.LeesStatistiek(), UitwisselLezer::Statistiek{});
    // The reader is const here, so keeping statistics has to remain possible through a const
    // method.
    standaard.OnthoudStatistiek({2, 3, 4000});
    EXPECT_EQ(standaard.LeesStatistiek(), (UitwisselLezer::Statistiek{2, 3, 4000}));

    // The limits are 64 MiB, 8 MiB and 1 MiB, written out in bytes so that a change to a constant
    // shows up here.
    EXPECT_EQ(UitwisselLezer::GrootsteRecord, 67'108'864);
    EXPECT_EQ(UitwisselLezer::BytesPerSubjectPagina, 8'388'608);
    EXPECT_EQ(UitwisselLezer::BlokGrootte, 1'048'576);
}

// ---- recognition ----

class Bestanden {
public:
    QString Schrijf(const QString& naam, const QByteArray& inhoud) const
    {
        const QString pad = QDir(m_map.path()).filePath(naam);
        QFile bestand(pad);
        // EXPECT and not ASSERT, because ASSERT returns without a value and so does not compile in
        // a function that returns a string.
        EXPECT_TRUE(bestand.open(QIODevice::WriteOnly));
        // The data reaches the disk when the QFile is destroyed at the end of this function, so a
        // caller can open the returned path at once.
        bestand.write(inhoud);
        return pad;
    }
    // Builds a path without creating anything, which also serves for files that must not exist. An
    // empty name gives the folder itself.
    QString Pad(const QString& naam) const { return QDir(m_map.path()).filePath(naam); }

private:
    QTemporaryDir m_map;
};

struct HerkenGeval {
    const char* naam;
    // The name matters: accepted rows have no .zodx extension and refused rows do, so the outcome
    // cannot come from the extension.
    const char* bestand;
    const char* inhoud;
    bool herkend;
};

void PrintTo(const HerkenGeval& g, std::ostream* os) { *os << g.naam; }

class UitwisselLezerHerkenGeval : public ::testing::TestWithParam<HerkenGeval> {};

// A default reader is enough, since recognition needs none of the settings.
TEST_P(UitwisselLezerHerkenGeval, RecognisesByTheFirstFormatMember)
{
    const auto& g = GetParam();
    const Bestanden bestanden;
    const QString pad = bestanden.Schrijf(QString::fromUtf8(g.bestand), QByteArray(g.inhoud));
    EXPECT_EQ(UitwisselLezer().Herkent(pad), g.herkend);
}

// Matching is exact and looks at the first "format" directly under the root: "zodx1" followed by
// "zodx" is refused, and one inside "header" does not count. Broken JSON or invalid UTF-8 ahead of
// the format is a plain no, even for a.zodx. The extension decides in other situations, namely a
// token that is too large or a read that fails, as later tests show.
INSTANTIATE_TEST_SUITE_P(
    Alle, UitwisselLezerHerkenGeval,
    ::testing::Values(
        HerkenGeval{"FormatFirst", "a.json", R"({"format":"zodx","version":1,"subjects":[]})", true},
        HerkenGeval{"WithByteOrderMark", "a.txt", "\xEF\xBB\xBF{\"format\":\"zodx\"}", true},
        HerkenGeval{"EscapedNameAndValue", "a", R"({"for\u006dat":"zo\u0064x"})", true},
        HerkenGeval{"FormatAfterTheArrays", "a.json",
                    R"({"subjects":[{"format":"x","charts":[{"format":"no"}]}],"folders":[],"format":"zodx"})", true},
        HerkenGeval{"FormatsThenFormat", "a.json", R"({"formats":"zodx2","format":"zodx"})", true},
        // The read repairs half surrogate pairs; they do not hide the format.
        HerkenGeval{"LoneSurrogateBeforeTheFormat", "a.json", R"({"n\ud800":"\udc00x","format":"zodx"})", true},
        // The loop stops at the decision; what follows is not read.
        HerkenGeval{"CutOffAfterTheFormat", "a.json", R"({"format":"zodx","subjects":[{"id":)", true},
        HerkenGeval{"CapitalsEvenWithTheExtension", "a.zodx", R"({"format":"ZODX","version":1,"subjects":[]})",
                    false},
        HerkenGeval{"TrailingSpace", "a.zodx", R"({"format":"zodx ","version":1})", false},
        HerkenGeval{"FirstFormatCounts", "a.zodx", R"({"format":"zodx1","format":"zodx"})", false},
        HerkenGeval{"FormatNotText", "a.zodx", R"({"format":["zodx"]})", false},
        HerkenGeval{"FormatOnlyDeeper", "a.zodx", R"({"header":{"format":"zodx"},"subjects":[]})", false},
        HerkenGeval{"RootIsAnArray", "a.zodx", R"([{"format":"zodx"}])", false},
        HerkenGeval{"NoFormatAtAll", "a.zodx", R"({"version":1,"subjects":[]})", false},
        HerkenGeval{"JsonFaultBeforeTheFormat", "a.zodx", R"({"version":1,,"format":"zodx"})", false},
        HerkenGeval{"InvalidUtf8BeforeTheFormat", "a.zodx", "{\"v\":\"\xFF\",\"format\":\"zodx\"}", false},
        HerkenGeval{"OtherFormatsText", "a.zodx", "#A93:Jansen,Piet,m,1.2.1950,12:00,Amsterdam,NL\n", false},
        HerkenGeval{"EmptyFile", "a.zodx", "", false}),
    [](const auto& info) { return std::string(info.param.naam); });

// These names end in .zodx and are still refused: the fallback on the extension does not reach a
// path that is missing or is a folder.
TEST(UitwisselLezer, RecognisesNoMissingFileAndNoFolder)
{
    const Bestanden bestanden;
    EXPECT_FALSE(UitwisselLezer().Herkent(bestanden.Pad(QStringLiteral("weg.zodx"))));
    EXPECT_FALSE(UitwisselLezer().Herkent(QString()));
    QDir(bestanden.Pad(QString())).mkdir(QStringLiteral("map.zodx"));
    EXPECT_FALSE(UitwisselLezer().Herkent(bestanden.Pad(QStringLiteral("map.zodx"))));
}

TEST(UitwisselLezer, TellsTheExtensionByAsciiLettersInAnyCase)
{
    // The extension is the end of the name including its dot, so ".zodx" alone counts while "zodx"
    // and "b_zodx" do not.
    const std::vector<std::pair<QString, bool>> gevallen{
        {QStringLiteral("/a/b.zodx"), true},      {QStringLiteral("b.ZODX"), true},
        {QStringLiteral("b.ZoDx"), true},          {QStringLiteral(".zodx"), true},
        {QStringLiteral("b.zodx.bak"), false},     {QStringLiteral("b.zod"), false},
        {QStringLiteral("zodx"), false},           {QStringLiteral("b_zodx"), false},
        {QString::fromUtf16(u"b.zod\u0445"), false}, // a Cyrillic letter that looks like x
        {QString(), false},
    };
    for (const auto& [pad, verwacht] : gevallen)
        EXPECT_EQ(UitwisselLezer::HeeftZodxExtensie(pad), verwacht) << pad.toStdString();
}

// A stream that gives `voor`, then `vulling` over and over up to `lengte` bytes in all,
// made as it is read; it fails with `fout` after `foutNa` bytes when asked.
// It keeps how much was read and the largest read asked for, which is the
// reader's buffer.
class GemaakteStroom final : public Stroom {
public:
    // The filling must not be empty when the length goes beyond the opening bytes, because its
    // size is the divisor in Lees.
    GemaakteStroom(QByteArray voor, QByteArray vulling, qint64 lengte)
        : m_voor(std::move(voor)), m_vulling(std::move(vulling)), m_lengte(lengte)
    {
    }

    // The limit is tested at the start of each read, so a read that begins below it is served in
    // full and the next one throws. With 0 the first read throws.
    void FaalNa(qint64 bytes) { m_foutNa = bytes; }

    bool KanLezen() const override { return true; }
    bool KanZoeken() const override { return false; }
    bool KanSchrijven() const override { return false; }
    qint64 Lees(char* doel, qint64 aantal) override
    {
        // Noted before the request is cut to what is left and before a failure is thrown, so it
        // shows what the reader asked for and not what it got.
        m_grootsteVraag = std::max(m_grootsteVraag, aantal);
        if (m_positie >= m_foutNa)
            throw InOutFout(QStringLiteral("De schijf gaf een leesfout."));
        // At the end this becomes 0, which tells the reader that the stream is finished.
        const qint64 n = std::min(aantal, m_lengte - m_positie);
        for (qint64 i = 0; i < n; ++i) {
            const qint64 p = m_positie + i;
            // Each byte follows from its position, so nothing of the full length is held in
            // memory. After the six bytes {"a":[ with filling "1,", position 6 gives 1, position 7
            // a comma and position 8 a 1 again.
            doel[i] = p < m_voor.size() ? m_voor[p] : m_vulling[(p - m_voor.size()) % m_vulling.size()];
        }
        m_positie += n;
        return n;
    }
    using Stroom::Lees;
    void Schrijf(const char*, qint64) override { throw NietOndersteundFout(QStringLiteral("Alleen lezen.")); }
    void Spoel() override {}
    qint64 Lengte() const override { return m_lengte; }
    qint64 Positie() const override { return m_positie; }
    void ZetPositie(qint64) override { throw NietOndersteundFout(QStringLiteral("Niet zoeken.")); }
    qint64 Zoek(qint64, ZoekOorsprong) override { throw NietOndersteundFout(QStringLiteral("Niet zoeken.")); }
    void Sluit() override {}

    // The position equals the total number of bytes handed out, because seeking is refused.
    qint64 Gelezen() const noexcept { return m_positie; }
    qint64 GrootsteVraag() const noexcept { return m_grootsteVraag; }

private:
    QByteArray m_voor;
    QByteArray m_vulling;
    qint64 m_lengte;
    qint64 m_positie = 0;
    // The largest value stands for no failure, as no stream here grows that long.
    qint64 m_foutNa = std::numeric_limits<qint64>::max();
    qint64 m_grootsteVraag = 0;
};

// The token buffer's cap, and a little for the last read before it is full.
constexpr qint64 Plafond = UitwisselLezer::HerkenTokenGrens + 65'536 + 65'536;

TEST(UitwisselLezer, RecognisesATwoGigabyteTokenWithBoundedMemory)
{
    // One string of 2 GiB before any "format": taking it whole would need a
    // buffer of its size, so recognition gives up after the bound and leaves
    // the decision to the extension.
    constexpr qint64 TweeGiB = 2LL << 30;
    // The same content under two names: the results differ, which shows that the extension
    // decided.
    const std::vector<std::pair<QString, bool>> paden{{QStringLiteral("groot.zodx"), true},
                                                      {QStringLiteral("groot.json"), false}};
    for (const auto& [pad, verwacht] : paden) {
        // Made anew on each pass, because this stream cannot be rewound and its counters must
        // start at zero.
        GemaakteStroom stroom(QByteArrayLiteral("{\"notes\":\""), QByteArrayLiteral("a"), TweeGiB);
        EXPECT_EQ(UitwisselLezer::HerkentInhoud(stroom, pad), verwacht);
        // Two separate bounds: the total read shows that recognition stopped early, and the
        // largest request shows that its buffer stayed small.
        EXPECT_LE(stroom.Gelezen(), Plafond);
        EXPECT_LE(stroom.GrootsteVraag(), Plafond);
    }
}

TEST(UitwisselLezer, ReadsAFileWithoutFormatToItsEndInASmallBuffer)
{
    // 64 MiB of small tokens: read to the end, as a later "format" may still
    // come, but never more than the first buffer at a time.
    constexpr qint64 Lengte = 64LL << 20;
    GemaakteStroom kleine(QByteArrayLiteral("{\"a\":["), QByteArrayLiteral("1,"), Lengte);
    // The input ends inside the array without a format. Reaching the end is a decision in itself,
    // so the answer is no despite the .zodx name.
    EXPECT_FALSE(UitwisselLezer::HerkentInhoud(kleine, QStringLiteral("lang.zodx")));
    EXPECT_EQ(kleine.Gelezen(), Lengte);
    EXPECT_LE(kleine.GrootsteVraag(), 65'536);
    // One number of 64 MiB is too large to be taken: the extension decides.
    GemaakteStroom getal(QByteArrayLiteral("{\"a\":"), QByteArrayLiteral("1"), Lengte);
    // A number has no known end until another character follows, so this one keeps growing until
    // it meets the same bound as a long string.
    EXPECT_TRUE(UitwisselLezer::HerkentInhoud(getal, QStringLiteral("lang.zodx")));
    EXPECT_LE(getal.Gelezen(), Plafond);
}

TEST(UitwisselLezer, FallsBackOnTheExtensionWhenReadingFails)
{
    for (const auto& [pad, verwacht] :
         std::vector<std::pair<QString, bool>>{{QStringLiteral("a.ZODX"), true}, {QStringLiteral("a.json"), false}}) {
        GemaakteStroom stroom(QByteArrayLiteral("{\"version\":1,"), QByteArrayLiteral(" "), 1 << 20);
        // The first read already throws, so no content was seen and the name alone gives the
        // answer. The exception must not leave HerkentInhoud.
        stroom.FaalNa(0);
        EXPECT_EQ(UitwisselLezer::HerkentInhoud(stroom, pad), verwacht);
    }
    // A failure after the decision is never seen.
    GemaakteStroom stroom(QByteArrayLiteral("{\"format\":\"zodx\","), QByteArrayLiteral(" "), 1 << 20);
    // Reads fail from 524,288 bytes on, far behind the format in the opening bytes. The name ends
    // in .json, so the yes has to come from the content.
    stroom.FaalNa(1 << 19);
    EXPECT_TRUE(UitwisselLezer::HerkentInhoud(stroom, QStringLiteral("a.json")));
}

// Shows the same bound through Herkent on real files. A string of 8 MiB must go over it and one of
// 512 KiB must stay under it, so the bound cannot be moved outside that range without changing
// this test.
TEST(UitwisselLezer, RecognisesALargeFileOnDiskByItsExtensionWhenATokenIsTooLarge)
{
    const Bestanden bestanden;
    const QByteArray inhoud = QByteArrayLiteral("{\"notes\":\"") + QByteArray(8 << 20, 'a')
        + QByteArrayLiteral("\",\"format\":\"zodx\",\"version\":1,\"subjects\":[]}");
    EXPECT_TRUE(UitwisselLezer().Herkent(bestanden.Schrijf(QStringLiteral("groot.zodx"), inhoud)));
    // The file does hold a valid format, but behind the large string where recognition has already
    // given up, so the .json name makes the answer no.
    EXPECT_FALSE(UitwisselLezer().Herkent(bestanden.Schrijf(QStringLiteral("groot.json"), inhoud)));
    // Below the bound the token is taken and the format counts.
    const QByteArray klein = QByteArrayLiteral("{\"notes\":\"") + QByteArray(512 << 10, 'a')
        + QByteArrayLiteral("\",\"format\":\"zodx\",\"version\":1,\"subjects\":[]}");
    // Named .json on purpose: the extension would say no, so the yes proves that the format behind
    // the string was read.
    EXPECT_TRUE(UitwisselLezer().Herkent(bestanden.Schrijf(QStringLiteral("klein.json"), klein)));
}

} // namespace
