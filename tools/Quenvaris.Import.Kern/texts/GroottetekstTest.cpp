/*
 * Checks the text that Groottetekst::Formatteer makes of a byte count, for several cultures and
 * unit lists. Table rows hold an input with its exact expected text, and one parameterised test
 * body runs them. A separate test covers an empty unit list, which must throw.
 */
#include "texts/Groottetekst.h"
#include "basis/Fouten.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

struct GrootteGeval {
    const char* naam;
    qint64 bytes;
    const char* cultuur;
    bool frans;
    QString verwacht;
};

// GoogleTest finds this overload by argument-dependent lookup and shows a case by its name.
inline void PrintTo(const GrootteGeval& geval, std::ostream* os)
{
    *os << geval.naam;
}

class GroottetekstFormatteer : public ::testing::TestWithParam<GrootteGeval> {};

TEST_P(GroottetekstFormatteer, KiestEenheidEnDecimaal)
{
    const GrootteGeval& geval = GetParam();
    // Without a list the expected units are B, KiB, GiB and TiB; the French list gives o, Kio and
    // Gio.
    const std::optional<QStringList> eenheden =
        geval.frans ? std::optional<QStringList>(Groottetekst::FranseEenheden()) : std::nullopt;
    EXPECT_EQ(Groottetekst::Formatteer(geval.bytes, QLocale(QString::fromLatin1(geval.cultuur)), eenheden),
              geval.verwacht);
}

// The 64-bit type carries the products below, up to 2^50 and beyond.
constexpr qint64 KiB = 1024;

// 1100 / 1024 is about 1.07 and reads 1.1. One byte under a MiB rounds to 1024 KiB without moving
// up a unit, and past TiB the number just grows.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, GroottetekstFormatteer,
    ::testing::Values(
        GrootteGeval{"Nul", 0, "en_GB", false, "0 B"},
        GrootteGeval{"NetOnderEenKiB", 1023, "en_GB", false, "1023 B"},
        GrootteGeval{"BytesZonderGroepen", 1023, "fr_FR", true, "1023 o"},
        GrootteGeval{"PreciesEenKiB", KiB, "en_GB", false, "1 KiB"},
        GrootteGeval{"AnderhalfEngels", 1536, "en_GB", false, "1.5 KiB"},
        GrootteGeval{"AnderhalfNederlands", 1536, "nl_NL", false, "1,5 KiB"},
        GrootteGeval{"AnderhalfDuits", 1536, "de_DE", false, "1,5 KiB"},
        GrootteGeval{"AnderhalfFrans", 1536, "fr_FR", true, "1,5 Kio"},
        GrootteGeval{"AfgerondNaarHeel", KiB * KiB - 1, "en_GB", false, "1024 KiB"},
        GrootteGeval{"EenDecimaal", 1100, "en_GB", false, "1.1 KiB"},
        GrootteGeval{"TweeGiB", 2 * KiB * KiB * KiB, "en_GB", false, "2 GiB"},
        GrootteGeval{"TweeGioFrans", 2 * KiB * KiB * KiB, "fr_FR", true, "2 Gio"},
        GrootteGeval{"VoorbijDeLaatsteEenheid", KiB * KiB * KiB * KiB * KiB, "en_GB", false, "1024 TiB"},
        GrootteGeval{"GrootVoorbijLaatsteZonderGroepen", KiB * KiB * KiB * KiB * 12345, "nl_NL", false,
                     "12345 TiB"},
        GrootteGeval{"Negatief", -5, "en_GB", false, "-5 B"}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(Groottetekst, LegeEenhedenlijstIsEenArgumentfout)
{
    EXPECT_THROW(Groottetekst::Formatteer(10, QLocale::c(), QStringList{}), ArgumentFout);
}

} // namespace
