/*
 * Runs the exploration of a text source end to end and checks what it reports. Bytes or a stream
 * go in through the two Verken helpers, which fix the block size and the line limit, and the
 * TekstVerkenning that comes out is compared whole with one built by Verwacht, or field by field.
 * The parameterised cases open files from the test data directory; the other tests spell their
 * bytes out, so that line ends and encodings can be seen in the test. The later tests turn to the
 * stream itself: its starting position, one that cannot seek, the line limit, cancellation, and
 * the memory still held after a call.
 */
#include "textformats/TekstBronVerkenner.h"

#include "basis/BestandsStroom.h"
#include "basis/Fouten.h"
#include "basis/GeheugenStroom.h"
#include "model/BronLeesFoutException.h"
#include "platform/Geheugen.h"
#include "testsupport/Geheugengebruik.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

using namespace Kern;

namespace Kern {

// It stands in namespace Kern because GoogleTest finds a PrintTo by argument-dependent lookup, so
// in the anonymous namespace below it would not be picked up for this type. An absent common line
// length prints as -1.
void PrintTo(const TekstVerkenning& v, std::ostream* os)
{
    *os << "{" << TekensetNaam(v.Tekenset).toStdString() << (v.TekensetIsAanname ? " (aanname)" : "") << ", "
        << (v.VoorgesteldeIndeling ? v.VoorgesteldeIndeling->NaarTekst().toStdString() : "geen indeling")
        << (v.IndelingIsZeker ? " zeker" : " onzeker") << ", kop " << v.VoorgesteldeKopregel << ", gelijke lengte "
        << v.GemeenschappelijkeRegelLengte.value_or(-1) << ", kolommen " << v.KolomAantal << ", rijen [";
    // The bar keeps the cells apart where a comma could not: a cell such as "Den Haag, Zuid" holds
    // one itself.
    for (const QStringList& rij : v.Voorbeeldregels)
        *os << '[' << rij.join(u'|').toStdString() << ']';
    *os << "]}";
}

} // namespace Kern

namespace {

QString Testdata(const QString& naam)
{
    // The macro is joined to "/" as adjacent literals, so the build must define it as a quoted
    // string, not as a bare path.
    return QStringLiteral(QV_TEKSTFORMATEN_TESTDATA "/") + naam;
}

// The default limit leaves room for the longest line used here, 5 + 8 * 1,048,576 = 8,388,613
// characters in the memory test; a test of the limit passes its own.
TekstVerkenning Verken(Stroom& stroom, const std::optional<TekstVerkenOpties>& opties = std::nullopt,
                       qint64 grootste = 16'777'216)
{
    return TekstBronVerkenner::VerkenStroom(&stroom, opties, 32768, grootste, {});
}

// A string literal converts to QByteArray only up to its first null byte, so content with null
// bytes needs a QByteArray made with an explicit size.
TekstVerkenning Verken(const QByteArray& bytes, const std::optional<TekstVerkenOpties>& opties = std::nullopt)
{
    GeheugenStroom stroom(bytes);
    return Verken(stroom, opties);
}

// Naming the element type makes a nested brace list read as rows of cells. The parentheses of the
// call also keep the commas of the list from splitting the arguments of a GoogleTest macro.
std::vector<QStringList> Rijen(std::initializer_list<QStringList> rijen)
{
    return rijen;
}

struct BestandGeval {
    const char* bestand;
    TekstVerkenning verwacht;
};
// Without this GoogleTest would describe a failing case by the raw bytes of the struct.
inline void PrintTo(const BestandGeval& g, std::ostream* os) { *os << g.bestand; }

class VerkenBestand : public testing::TestWithParam<BestandGeval> {};

// Both fields about equal line lengths come from the one argument gelijkeLengte, so an expectation
// cannot contradict itself: 26 gives true and 26, nullopt gives false and no length.
TekstVerkenning Verwacht(Tekenset tekenset, bool aanname, std::optional<QChar> scheiding, bool zeker, bool kop,
                         std::optional<qint64> gelijkeLengte, qint64 kolommen, std::vector<QStringList> rijen)
{
    TekstVerkenning v;
    v.Tekenset = tekenset;
    v.TekensetIsAanname = aanname;
    if (scheiding)
        v.VoorgesteldeIndeling = TekstIndeling::MetScheidingsteken(*scheiding);
    v.IndelingIsZeker = zeker;
    v.VoorgesteldeKopregel = kop;
    v.RegelsHebbenGelijkeLengte = gelijkeLengte.has_value();
    v.GemeenschappelijkeRegelLengte = gelijkeLengte;
    v.KolomAantal = kolommen;
    v.Voorbeeldregels = std::move(rijen);
    return v;
}

} // namespace

// The comparison uses the defaulted operator== of TekstVerkenning, so a field added there takes
// part in each case at once, and Verwacht must then be able to set it.
TEST_P(VerkenBestand, GeeftDeVerwachteVerkenning)
{
    auto stroom = BestandsStroom::OpenVoorLezen(Testdata(QString::fromUtf8(GetParam().bestand)));
    EXPECT_EQ(Verken(*stroom), GetParam().verwacht);
}

// A header is expected only where a digit-free first cell has digits below it. The name and place
// files therefore expect none, and neither does vaste-breedte.txt, whose first row already holds
// digits; its rows are 9 + 1 + 8 + 1 + 5 + 2 = 26 characters long. The en dash in the
// windows1252.csv case tells that character set from Latin-1, which has no such character.
INSTANTIATE_TEST_SUITE_P(
    Geval, VerkenBestand,
    testing::Values(
        BestandGeval{"komma-met-kopregel.csv",
                     Verwacht(Tekenset::Utf8, false, u',', true, true, std::nullopt, 4,
                              Rijen({{"Naam", "Datum", "Tijd", "Plaats"},
                                     {"Jan de Vries", "12/03/1980", "14:30", "Delft"},
                                     {"Anna Bos", "25/12/1975", "08:05", "Den Haag, Zuid"},
                                     {"Piet Smit", "03/04/1981", "", "Utrecht"}}))},
        BestandGeval{"tab-gescheiden.tsv",
                     Verwacht(Tekenset::Utf8, false, u'\t', true, true, std::nullopt, 4,
                              Rijen({{"Naam", "Datum", "Breedte", "Lengte"},
                                     {"Jan", "1980-03-12", "52.01", "4.36"},
                                     {"Anna", "1975-12-25", "52.08", "4.30"}}))},
        BestandGeval{"puntkomma.csv",
                     Verwacht(Tekenset::Utf8, false, u';', true, true, std::nullopt, 3,
                              Rijen({{"Naam", "Datum", "Plaats"},
                                     {"Jan", "12-03-1980", "Delft, NL"},
                                     {"Anna", "25-12-1975", "Gouda, NL"}}))},
        BestandGeval{"vaste-breedte.txt",
                     Verwacht(Tekenset::Utf8, false, std::nullopt, false, false, 26, 1,
                              Rijen({{"Jan Vries 19800312 Delft  "},
                                     {"Anna Bos  19751225 Gouda  "},
                                     {"Piet Smit 19810403 Breda  "}}))},
        BestandGeval{"utf8-met-bom.csv",
                     Verwacht(Tekenset::Utf8, false, u',', true, false, std::nullopt, 2,
                              Rijen({{"Naam", "Plaats"},
                                     {"Zo\u00eb", "Z\u00fcrich"},
                                     {"Ren\u00e9", "Besan\u00e7on"}}))},
        BestandGeval{"windows1252.csv",
                     Verwacht(Tekenset::Windows1252, true, u',', true, false, std::nullopt, 2,
                              Rijen({{"Naam", "Plaats"},
                                     {"Zo\u00eb", "Z\u00fcrich"},
                                     {"Ren\u00e9", "Besan\u00e7on \u2013 Doubs"}}))},
        BestandGeval{"een-kolom.txt",
                     Verwacht(Tekenset::Utf8, false, std::nullopt, false, false, std::nullopt, 1,
                              Rijen({{"Jan de Vries"}, {"Anna Bos"}, {"Piet Smit"}}))},
        BestandGeval{"leeg.txt", Verwacht(Tekenset::Utf8, false, std::nullopt, false, false, std::nullopt, 0, {})}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a case name, so
        // "tab-gescheiden.tsv" becomes "tab_gescheiden_tsv". Two files whose names differ only in
        // punctuation would clash.
        std::string naam;
        // The cast in the loop is needed because std::isalnum is undefined for a negative char
        // other than EOF.
        for (char c : std::string(info.param.bestand))
            naam += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return naam;
    });

TEST(TekstBronVerkenner, AlleenLegeRegelsIsAlsEenLeegBestand)
{
    // The three lines hold nothing, two spaces and a tab. All are blank, so the tab does not count
    // as a delimiter and no row reaches the preview.
    const TekstVerkenning v = Verken("\r\n  \n\t\n");
    EXPECT_EQ(v, Verwacht(Tekenset::Utf8, false, std::nullopt, false, false, std::nullopt, 0, {}));
    // A lone 0xA0 is a continuation byte and so not valid UTF-8, while in Windows-1252 it is a
    // no-break space.
    EXPECT_EQ(Verken("\n\xa0\n").Tekenset, Tekenset::Windows1252) << "the bytes still decide the character set";
}

TEST(TekstBronVerkenner, EenGegevenScheidingstekenOpEenLeegBestandIsZeker)
{
    // The options are filled by position: character set, delimiter, header. Without rows nothing
    // can contradict the given delimiter.
    const TekstVerkenning v = Verken("", TekstVerkenOpties{std::nullopt, u';', std::nullopt});
    EXPECT_EQ(v.VoorgesteldeIndeling, TekstIndeling::MetScheidingsteken(u';'));
    EXPECT_TRUE(v.IndelingIsZeker);
}

TEST(TekstBronVerkenner, EenGegevenScheidingstekenIsZekerBijGelijkeAantallen)
{
    const TekstVerkenOpties puntkomma{std::nullopt, u';', std::nullopt};
    EXPECT_TRUE(Verken("a;b\nc;d\n", puntkomma).IndelingIsZeker);
    // Giving the delimiter does not make it sure by itself: rows of two and three fields still
    // disagree.
    EXPECT_FALSE(Verken("a;b\nc;d;e\n", puntkomma).IndelingIsZeker);
}

// A quoted note with line breaks is one record: its fields are counted once, over
// the whole record, so a file whose records all have the same number of fields
// is sure, with the delimiter given or found.
TEST(TekstBronVerkenner, EenAanhalingMetRegeleindenTeltAlsEenRecord)
{
    // The three records after the heading cover a note over three lines, a quoted note on one
    // line, and a note with an empty line inside the quotes. Counted per physical line, "regel
    // twee" would be a line with a single field and the result would be unsure.
    const QByteArray bytes = "naam;notitie;plaats\nJan;\"regel een\nregel twee\nregel drie\";Delft\n"
                             "Anna;\"kort\";Gouda\nPiet;\"a\n\nb\";Breda\n";
    const TekstVerkenOpties puntkomma{std::nullopt, u';', std::nullopt};
    // The first round passes no options, so the semicolon must be detected; the second gives it.
    for (const auto& opties : {std::optional<TekstVerkenOpties>{}, std::optional(puntkomma)}) {
        SCOPED_TRACE(opties ? "gegeven" : "gevonden");
        const TekstVerkenning v = Verken(bytes, opties);
        EXPECT_EQ(v.VoorgesteldeIndeling, TekstIndeling::MetScheidingsteken(u';'));
        EXPECT_TRUE(v.IndelingIsZeker);
        EXPECT_EQ(v.Voorbeeldregels[1], (QStringList{"Jan", "regel een\nregel twee\nregel drie", "Delft"}));
    }
    // A record that really has a field too many stays unsure.
    EXPECT_FALSE(Verken("a;\"b\nc\"\nd;e;f\n", puntkomma).IndelingIsZeker);
}

TEST(TekstBronVerkenner, GegevenOptiesGaanVoor)
{
    // UTF-8 bytes read as Windows-1252 when the user says so, no header when told.
    const TekstVerkenning v =
        Verken("Naam,Datum\nZo\xc3\xab,1980\n", TekstVerkenOpties{Tekenset::Windows1252, std::nullopt, false});
    EXPECT_EQ(v.Tekenset, Tekenset::Windows1252);
    EXPECT_FALSE(v.TekensetIsAanname);
    // Left to the guess this would be true, since "Datum" has 1980 below it, so the false shows
    // that the option wins.
    EXPECT_FALSE(v.VoorgesteldeKopregel);
    // The bytes C3 AB are one letter in UTF-8 but two characters in Windows-1252.
    EXPECT_EQ(v.Voorbeeldregels.at(1).at(0), QString::fromUtf16(u"Zo\u00c3\u00ab"));
    // The opposite case: without a digit in any cell the guess would be false.
    EXPECT_TRUE(Verken("a,b\nc,d\n", TekstVerkenOpties{std::nullopt, std::nullopt, true}).VoorgesteldeKopregel);
}

TEST(TekstBronVerkenner, BomMetLaterMisvormdeBytesWordtUtf8MetVervangingstekens)
{
    // The literal is split after the byte order mark because a hexadecimal escape takes every hex
    // digit that follows, and the "a" would become part of it. The byte FF never occurs in valid
    // UTF-8; after the mark it turns into a replacement character instead of switching to
    // Windows-1252.
    const TekstVerkenning v = Verken("\xef\xbb\xbf" "a,\xff\n");
    EXPECT_EQ(v.Tekenset, Tekenset::Utf8);
    EXPECT_FALSE(v.TekensetIsAanname);
    EXPECT_EQ(v.Voorbeeldregels, Rijen({{"a", QString(QChar::ReplacementCharacter)}}));
}

TEST(TekstBronVerkenner, LegeRegelsTussenGelijkeRegelsHoudenDeHintVast)
{
    // The line of two spaces would break the equal length if blank lines counted. The length
    // leaves out the line end, so "efgh" before \r\n is also 4, and the last line counts without a
    // line end.
    const TekstVerkenning v = Verken("abcd\n\n  \nefgh\r\nijkl");
    EXPECT_TRUE(v.RegelsHebbenGelijkeLengte);
    EXPECT_EQ(v.GemeenschappelijkeRegelLengte, 4);
    EXPECT_FALSE(Verken("abcd\nefg\n").RegelsHebbenGelijkeLengte);
}

TEST(TekstBronVerkenner, ToontHoogstensTwintigRijen)
{
    QByteArray bytes;
    // Counting from 0, i == 25 is the 26th line, the only one with three fields.
    for (int i = 0; i < 30; ++i)
        bytes += "a,b" + QByteArray(i == 25 ? ",c" : "") + "\n";
    const TekstVerkenning v = Verken(bytes);
    EXPECT_EQ(v.Voorbeeldregels.size(), 20u);
    EXPECT_EQ(v.KolomAantal, 2) << "row 26 lies beyond the preview";
    EXPECT_FALSE(v.IndelingIsZeker) << "while the first pass saw every line";
}

TEST(TekstBronVerkenner, KopregelGok)
{
    EXPECT_TRUE(TekstBronVerkenner::GokKopregel(Rijen({{"Naam", "Datum"}, {"Jan", "12-03-1980"}})));
    // A first row with digits in each cell offers no column that could show a heading.
    EXPECT_FALSE(TekstBronVerkenner::GokKopregel(Rijen({{"1", "2"}, {"3", "4"}})));
    EXPECT_FALSE(TekstBronVerkenner::GokKopregel(Rijen({{"Naam", "Plaats"}, {"Jan", "Delft"}})));
    EXPECT_FALSE(TekstBronVerkenner::GokKopregel(Rijen({{"Naam", "Datum"}})));
    // The second row has no cell under "Datum": a missing cell counts as no digit and must not be
    // read past the end of the row.
    EXPECT_FALSE(TekstBronVerkenner::GokKopregel(Rijen({{"Naam", "Datum"}, {"Jan"}})));
    // The short row in between does not end the search; the Arabic-Indic digits in the third row
    // decide.
    EXPECT_TRUE(TekstBronVerkenner::GokKopregel(Rijen({{"Naam", "Datum"}, {"Jan"}, {"Piet", "\u0661\u0669"}})))
        << "any decimal digit counts";
}

TEST(TekstBronVerkenner, VerkentVanafDePositieEnZetDieTerug)
{
    GeheugenStroom stroom("overslaan\nNaam,Datum\nJan,1980\n");
    // "overslaan" and its line end take 10 bytes, so 10 is the start of the heading. A pass that
    // began at 0 instead would bring "overslaan" into the rows.
    stroom.ZetPositie(10);
    const TekstVerkenning v = Verken(stroom);
    EXPECT_EQ(v.Voorbeeldregels, Rijen({{"Naam", "Datum"}, {"Jan", "1980"}}));
    EXPECT_TRUE(v.VoorgesteldeKopregel);
}

namespace {

// Reads but cannot seek, as a pipe.
class AlleenLezen final : public Stroom {
public:
    bool KanLezen() const override { return true; }
    bool KanZoeken() const override { return false; }
    bool KanSchrijven() const override { return false; }
    qint64 Lees(char*, qint64) override { return 0; }
    void Schrijf(const char*, qint64) override {}
    void Spoel() override {}
    // The members for length and position throw NietOndersteundFout where the test expects an
    // ArgumentFout, so the exploration has to consult KanZoeken before it asks for a position.
    qint64 Lengte() const override { throw NietOndersteundFout(QStringLiteral("lengte")); }
    qint64 Positie() const override { throw NietOndersteundFout(QStringLiteral("positie")); }
    void ZetPositie(qint64) override { throw NietOndersteundFout(QStringLiteral("positie")); }
    qint64 Zoek(qint64, ZoekOorsprong) override { throw NietOndersteundFout(QStringLiteral("zoeken")); }
    void Sluit() override {}
};

} // namespace

TEST(TekstBronVerkenner, WeigertEenStroomDieNietKanZoeken)
{
    AlleenLezen stroom;
    // A try block rather than EXPECT_THROW, because the parameter name and the message are checked
    // too; ADD_FAILURE reports the case in which nothing is thrown.
    try {
        Verken(stroom);
        ADD_FAILURE() << "no failure";
    } catch (const ArgumentFout& fout) {
        EXPECT_EQ(fout.ParamNaam(), "stroom");
        // Only the start is compared, which leaves room for text after the sentence.
        EXPECT_TRUE(fout.Bericht().startsWith(QStringLiteral(
            "De stroom moet leesbaar en zoekbaar zijn: de verkenning leest het bestand meer dan \u00e9\u00e9n keer.")));
    }
    EXPECT_THROW(TekstBronVerkenner::VerkenStroom(nullptr, std::nullopt, 1, 1, {}), ArgumentNullFout);
}

TEST(TekstBronVerkenner, EenTeLangeRegelOfAnnuleringBeeindigtDeVerkenning)
{
    // One line of 100 characters against a limit of 50.
    GeheugenStroom lang(QByteArray(100, 'x') + "\n");
    try {
        Verken(lang, std::nullopt, 50);
        ADD_FAILURE() << "no failure";
    } catch (const BronLeesFoutException& fout) {
        EXPECT_EQ(fout.Soort(), BronLeesFoutException::RegelTeLang);
    }
    // A joined row longer than the limit fails in the preview too.
    GeheugenStroom samengevoegd("a,\"" + QByteArray(30, 'x') + "\n" + QByteArray(30, 'y') + "\"\n");
    // The physical lines are 33 and 31 characters long, each within 50. Only the joined record, 33
    // + 1 + 31 = 65, goes over it.
    EXPECT_THROW(Verken(samengevoegd, std::nullopt, 50), BronLeesFoutException);

    GeheugenStroom stroom("a,b\n");
    AnnuleringsBron bron;
    // Cancelling before the call makes the outcome independent of timing: the token is already set
    // when it is first consulted.
    bron.Annuleer();
    EXPECT_THROW(TekstBronVerkenner::VerkenStroom(&stroom, std::nullopt, 32768, 100, bron.Token()), GeannuleerdFout);
}

// A line of 8 MB after the preview rows: the exploration reads it, keeps nothing
// of it, and must give the memory it took back to the system.
TEST(TekstBronVerkenner, NaEenLangeRegelGaatHetGeheugenTerug)
{
    // A negative figure means that memory cannot be measured here, and the test is skipped rather
    // than passed.
    if (Kern::Test::ResidentMiB() < 0)
        GTEST_SKIP() << "no resident memory of the C library's allocator";
    QByteArray csv;
    // These rows fill the preview exactly, so the long line after them has no reason to stay in
    // the result.
    for (int i = 0; i < TekstBronVerkenner::AantalVoorbeeldregels; ++i)
        csv += "Naam " + QByteArray::number(i) + ",1/1/2000\n";
    csv += "Lang," + QByteArray(8 * 1'048'576, 'n') + "\n";
    // What earlier work left with the allocator goes first, else the exploration
    // could reuse it and hide what it keeps.
    Geheugen::GeefVrijTerug();
    // Taken after csv was built, so that its own 8 MiB is already in the starting figure.
    const double voor = Kern::Test::ResidentMiB();
    GeheugenStroom stroom(csv);
    const TekstVerkenning verkenning = Verken(stroom);
    // The result is still in scope, so whatever it holds is measured as well. The bound of 6 MiB
    // lies well below the 16 MiB that the line would take if its text were kept.
    const double na = Kern::Test::ResidentMiB();
    ASSERT_EQ(verkenning.Voorbeeldregels.size(), static_cast<std::size_t>(TekstBronVerkenner::AantalVoorbeeldregels));
    // The line alone is 16 MiB as text.
    EXPECT_LT(na - voor, 6.0) << "before " << voor << " MiB, after " << na << " MiB";
}
