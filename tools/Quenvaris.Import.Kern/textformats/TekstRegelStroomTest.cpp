/*
 * Feeds small byte arrays through LeesRegels from a memory stream and compares the lines that come
 * out. Block sizes of a few bytes are chosen on purpose: they make line ends, byte-order marks and
 * multi-byte characters fall across two reads. Other tests step through the sequence by hand, to
 * see what was read, reported or cancelled between two lines.
 */
#include "textformats/TekstRegelStroom.h"

#include "basis/Fouten.h"
#include "basis/GeheugenStroom.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <string>

using namespace Kern;

namespace {

// The stream is a local that is declared before the sequence and outlives the loop, as LeesRegels
// requires. The empty braces pass a default token.
QStringList Regels(const QByteArray& bytes, int blok, qint64 grootste = 1000, Tekenset tekenset = Tekenset::Utf8)
{
    GeheugenStroom stroom(bytes);
    QStringList regels;
    for (const QString& regel : TekstRegelStroom::LeesRegels(&stroom, tekenset, blok, grootste, {}))
        regels << regel;
    return regels;
}

struct RegelGeval {
    const char* naam;
    QByteArray bytes;
    QStringList regels;
};
inline void PrintTo(const RegelGeval& g, std::ostream* os) { *os << g.naam; }

class RegelEinden : public testing::TestWithParam<RegelGeval> {};

} // namespace

// With blocks of 1 byte there is a boundary between every two bytes, and 32768 takes each of these
// inputs in one read; the result may not depend on which.
TEST_P(RegelEinden, GevenDezelfdeRegelsInElkeBlokgrootte)
{
    for (int blok : {1, 2, 3, 4, 7, 32768})
        EXPECT_EQ(Regels(GetParam().bytes, blok), GetParam().regels) << "blok " << blok;
}

// The literals with a byte-order mark are split in two because a and b are hexadecimal digits and
// would otherwise be taken into the escape before them.
INSTANTIATE_TEST_SUITE_P(
    Geval, RegelEinden,
    testing::Values(RegelGeval{"CrLf", "a\r\nb", {"a", "b"}}, RegelGeval{"LosseCr", "a\rb", {"a", "b"}},
                    RegelGeval{"TweeLf", "a\n\nb", {"a", "", "b"}}, RegelGeval{"CrCrLf", "a\r\r\nb", {"a", "", "b"}},
                    RegelGeval{"SlotEindeGeeftGeenLegeRegel", "a\nb\r\n", {"a", "b"}},
                    RegelGeval{"ZonderSlotEinde", "a\nbc", {"a", "bc"}}, RegelGeval{"Leeg", "", {}},
                    RegelGeval{"AlleenEinde", "\r\n", {""}},
                    RegelGeval{"BomWeg", "\xef\xbb\xbf" "a\nb", {"a", "b"}},
                    RegelGeval{"BomAlleenAanHetBegin", "a\n\xef\xbb\xbf" "b", {"a", QString(QChar(0xFEFF)) + "b"}},
                    RegelGeval{"MeerBytesTekensOverBlokken", "\xe2\x82\xac\r\n\xc3\xa9", {"\u20ac", "\u00e9"}}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(TekstRegelStroom, CrAanHetEindVanEenBlokEnLfInHetVolgendeZijnEenEinde)
{
    // Block size 2: "a\r" then "\nb".
    EXPECT_EQ(Regels("a\r\nb", 2), (QStringList{"a", "b"}));
    // The blocks are "a\r", "\r\n" and "b". The second CR is not an LF, so it ends an empty line
    // of its own, and the LF after it goes with it.
    EXPECT_EQ(Regels("a\r\r\nb", 2), (QStringList{"a", "", "b"}));
}

TEST(TekstRegelStroom, EenAfgekapteReeksAanHetEindeWordtVervangingsteken)
{
    // The last two bytes begin a three-byte character that does not come. The replacement
    // character appears when the decoder is closed and still has to become a line.
    EXPECT_EQ(Regels("ab\n\xe2\x82", 3), (QStringList{"ab", QString(QChar::ReplacementCharacter)}));
}

TEST(TekstRegelStroom, Windows1252DecodeertElkByte)
{
    EXPECT_EQ(Regels("caf\xe9\n\x80", 1, 100, Tekenset::Windows1252), (QStringList{"caf\u00e9", "\u20ac"}));
    // The bytes of a UTF-8 byte-order mark are three ordinary characters here.
    EXPECT_EQ(Regels("\xef\xbb\xbfx", 1, 100, Tekenset::Windows1252), (QStringList{"\u00ef\u00bb\u00bfx"}));
}

TEST(TekstRegelStroom, EenRegelVanPreciesDeGrensMagEenTekenMeerFaalt)
{
    EXPECT_EQ(Regels("12345\n", 2, 5), (QStringList{"12345"}));
    try {
        // The blocks bring 2, 4 and then 6 characters, so the third one passes the limit of 5
        // before any line end is seen.
        Regels("123456\n", 2, 5);
        ADD_FAILURE() << "no failure";
    } catch (const BronLeesFoutException& fout) {
        EXPECT_EQ(fout.Soort(), BronLeesFoutException::RegelTeLang);
        EXPECT_EQ(fout.Bericht(), QStringLiteral("Een regel in het bestand is langer dan 5 tekens."));
        // 5 divided by 1,048,576 gives 0 in whole numbers.
        EXPECT_EQ(fout.GrensMib(), 0);
        EXPECT_FALSE(fout.Detail());
        EXPECT_FALSE(fout.Binnen());
    }
}

TEST(TekstRegelStroom, DeGrensInMibIsAfgerondNaarBeneden)
{
    EXPECT_EQ(TekstRegelStroom::RegelTeGroot(16'777'216).GrensMib(), 16);
    EXPECT_EQ(TekstRegelStroom::RegelTeGroot(16'777'216).Bericht(),
              QStringLiteral("Een regel in het bestand is langer dan 16777216 tekens."));
    // 2,097,151 is one less than two times 1,048,576, so it rounds down to 1.
    EXPECT_EQ(TekstRegelStroom::RegelTeGroot(2'097'151).GrensMib(), 1);
}

TEST(TekstRegelStroom, EenOnafgebrokenStroomFaaltZodraDeGrensIsBereikt)
{
    // Far more bytes than the limit: the read stops at the limit, not at the end.
    const QByteArray bytes(1 << 20, 'x');
    GeheugenStroom stroom(bytes);
    EXPECT_THROW(TekstRegelStroom::LeesRegels(&stroom, Tekenset::Utf8, 64, 100, {}).NaarLijst(),
                 BronLeesFoutException);
    // The first block gives 64 characters and the second would make 128, over the limit of 100, so
    // reading stops after about two blocks of the million bytes.
    EXPECT_LT(stroom.Positie(), 1024);
}

TEST(TekstRegelStroom, ToetstDeArgumentenBijDeAanroep)
{
    GeheugenStroom stroom;
    // Gives the name of the refused argument, or an empty string if the call succeeds. No sequence
    // is stepped through, so the refusal must come from the call itself.
    auto param = [](auto&& f) {
        try {
            f();
        } catch (const ArgumentFout& fout) {
            return fout.ParamNaam();
        }
        return QString();
    };
    EXPECT_EQ(param([&] { TekstRegelStroom::LeesRegels(nullptr, Tekenset::Utf8, 1, 1, {}); }), "stroom");
    EXPECT_EQ(param([&] { TekstRegelStroom::LeesRegels(&stroom, Tekenset::Utf8, 0, 1, {}); }), "blokGrootte");
    EXPECT_EQ(param([&] { TekstRegelStroom::LeesRegels(&stroom, Tekenset::Utf8, 1, 0, {}); }), "grootsteRegel");
}

TEST(TekstRegelStroom, BegintBijDePositieEnEenTweedeRondeGaatVerder)
{
    GeheugenStroom stroom("skip\na\nb\nc");
    // Position 5 is just past "skip" and its LF, so the first line read is a.
    stroom.ZetPositie(5);
    const Reeks<QString> regels = TekstRegelStroom::LeesRegels(&stroom, Tekenset::Utf8, 1, 10, {});
    auto eerste = regels.MaakTeller();
    ASSERT_TRUE(eerste->Volgende());
    EXPECT_EQ(eerste->Huidig(), "a");
    // Dropping the first enumerator does not rewind anything: the shared reader stands after a,
    // and the next pass begins with b.
    eerste.reset();
    EXPECT_EQ(regels.NaarLijst(), (std::vector<QString>{"b", "c"}));
    EXPECT_TRUE(stroom.KanLezen()) << "the stream stays open";
}

TEST(TekstRegelStroom, AnnuleringGeldtBijHetVolgendeBlok)
{
    GeheugenStroom stroom("a\nb\nc\n");
    AnnuleringsBron bron;
    auto teller = TekstRegelStroom::LeesRegels(&stroom, Tekenset::Utf8, 2, 10, bron.Token()).MaakTeller();
    ASSERT_TRUE(teller->Volgende());
    // The first block, "a\n", is used up at this point, so the next step needs a new block and
    // meets the token. Lines already in the buffer would still have come out.
    bron.Annuleer();
    EXPECT_THROW(teller->Volgende(), GeannuleerdFout);
}

TEST(TekstRegelStroom, MeldtElkBlokOokTerwijlEenLangeRegelGroeit)
{
    // Blocks of 4 bytes: "kort\n" then a line of 40 characters and its end.
    const QByteArray bytes = "kort\n" + QByteArray(40, 'x') + "\nslot";
    GeheugenStroom stroom(bytes);
    std::vector<qint64> posities;
    auto teller = TekstRegelStroom::LeesRegels(&stroom, Tekenset::Utf8, 4, 1000, {}, [&] {
                      posities.push_back(stroom.Positie());
                  }).MaakTeller();
    ASSERT_TRUE(teller->Volgende());
    // Two blocks are in by now: "kort", and one with its LF and three x. The long line ends in the
    // twelfth block, which leaves exactly ten reports for it.
    const std::size_t naEerste = posities.size();
    ASSERT_TRUE(teller->Volgende());
    EXPECT_EQ(teller->Huidig(), QString(40, u'x'));
    // The long line spans ten blocks or more: each was reported before the line came out.
    EXPECT_GE(posities.size() - naEerste, 10u);
    ASSERT_TRUE(teller->Volgende());
    EXPECT_FALSE(teller->Volgende());
    // Every block once, the last (empty) read included, at the position it left.
    ASSERT_EQ(posities.size(), static_cast<std::size_t>((bytes.size() + 3) / 4 + 1));
    // The 50 bytes take 13 blocks, at positions 4, 8 and so on to 48 and then 50; the empty
    // fourteenth read reports 50 again.
    for (std::size_t i = 0; i < posities.size(); ++i)
        EXPECT_EQ(posities[i], std::min<qint64>(4 * static_cast<qint64>(i + 1), bytes.size())) << i;
}
