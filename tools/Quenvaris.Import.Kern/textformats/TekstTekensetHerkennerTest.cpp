/*
 * Checks the character set decision by its whole result and by the stream position it leaves
 * behind. A table of inputs runs in several block sizes, so the answer may not depend on where the
 * blocks split. Separate tests pin down how far reading goes and that bad arguments and a
 * cancelled token throw.
 */
#include "textformats/TekstTekensetHerkenner.h"

#include "basis/Fouten.h"
#include "basis/GeheugenStroom.h"

#include <gtest/gtest.h>

#include <string>

using namespace Kern;

namespace {

struct TekensetGeval {
    const char* naam;
    QByteArray bytes;
    TekstTekensetVerkenning verwacht;
};
// GoogleTest finds this by argument-dependent lookup and shows the case name in messages instead
// of a dump of the struct.
inline void PrintTo(const TekensetGeval& g, std::ostream* os) { *os << g.naam; }

class Tekensetherkenning : public testing::TestWithParam<TekensetGeval> {};

// The values follow the field order: character set, assumption, byte-order mark.
constexpr TekstTekensetVerkenning Utf8{Tekenset::Utf8, false, false};
constexpr TekstTekensetVerkenning MetBom{Tekenset::Utf8, false, true};
constexpr TekstTekensetVerkenning Aanname{Tekenset::Windows1252, true, false};

} // namespace

TEST_P(Tekensetherkenning, KiestDeTekensetInElkeBlokgrootte)
{
    // Sizes 1 and 2 split the mark and the three-byte characters over several reads, while 32768
    // holds each input whole.
    for (int blok : {1, 2, 3, 5, 32768}) {
        // Each size needs a new stream, as detection leaves the position where it stopped.
        GeheugenStroom stroom(GetParam().bytes);
        EXPECT_EQ(TekstTekensetHerkenner::HerkenStroom(&stroom, blok, {}), GetParam().verwacht) << "blok " << blok;
    }
}

// C0 AF is an overlong slash and ED A0 80 an encoded surrogate: both have the bit pattern of UTF-8
// yet are ill-formed. The literals with a mark are split before the "a", which would otherwise be
// read as one more hex digit of the escape.
INSTANTIATE_TEST_SUITE_P(
    Geval, Tekensetherkenning,
    testing::Values(TekensetGeval{"Leeg", "", Utf8}, TekensetGeval{"Ascii", "a,b\r\n", Utf8},
                    TekensetGeval{"GeldigeUtf8", "Zo\xc3\xab,\xe2\x82\xac\n", Utf8},
                    TekensetGeval{"Bom", "\xef\xbb\xbf" "a", MetBom},
                    TekensetGeval{"BomMetLaterMisvormd", "\xef\xbb\xbf" "a\xff\xfe", MetBom},
                    TekensetGeval{"AlleenBom", "\xef\xbb\xbf", MetBom},
                    TekensetGeval{"EenLosByte", "caf\xe9", Aanname},
                    TekensetGeval{"TweeBytesAfgekapt", "\xc3", Aanname},
                    TekensetGeval{"AfgekaptAanHetEinde", "abc\xe2\x82", Aanname},
                    TekensetGeval{"Overlang", "\xc0\xaf", Aanname},
                    TekensetGeval{"Surrogaat", "\xed\xa0\x80", Aanname},
                    TekensetGeval{"HalveBom", "\xef\xbb", Aanname}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(TekstTekensetHerkenner, StoptBijDeBomEnBijMisvormdeInvoer)
{
    const QByteArray veel(1 << 20, 'a');
    GeheugenStroom metBom(QByteArray("\xef\xbb\xbf") + veel);
    TekstTekensetHerkenner::HerkenStroom(&metBom, 64, {});
    // The first block of 64 already holds the mark, so the large remainder stays unread.
    EXPECT_EQ(metBom.Positie(), 64);

    GeheugenStroom misvormd(QByteArray("ab\xff") + veel);
    EXPECT_EQ(TekstTekensetHerkenner::HerkenStroom(&misvormd, 64, {}), Aanname);
    EXPECT_EQ(misvormd.Positie(), 64);

    // A malformed first byte still needs the third byte before reading stops.
    GeheugenStroom kort(QByteArray("\xff") + veel);
    TekstTekensetHerkenner::HerkenStroom(&kort, 1, {});
    EXPECT_EQ(kort.Positie(), 3);

    GeheugenStroom geldig(veel);
    EXPECT_EQ(TekstTekensetHerkenner::HerkenStroom(&geldig, 4096, {}), Utf8);
    EXPECT_EQ(geldig.Positie(), veel.size()) << "only valid UTF-8 is read to its end";
}

TEST(TekstTekensetHerkenner, ToetstArgumentenEnAnnulering)
{
    GeheugenStroom stroom("abc");
    EXPECT_THROW(TekstTekensetHerkenner::HerkenStroom(nullptr, 1, {}), ArgumentNullFout);
    EXPECT_THROW(TekstTekensetHerkenner::HerkenStroom(&stroom, 0, {}), ArgumentBuitenBereikFout);
    AnnuleringsBron bron;
    bron.Annuleer();
    // The token is checked before the first read, so a token cancelled beforehand throws even
    // though the arguments are valid.
    EXPECT_THROW(TekstTekensetHerkenner::HerkenStroom(&stroom, 1, bron.Token()), GeannuleerdFout);
}
