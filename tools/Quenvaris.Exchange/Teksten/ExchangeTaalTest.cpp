#include "Teksten/ExchangeTaal.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace Quenvaris::Exchange::Teksten;
using namespace Qt::StringLiterals;

namespace {

TEST(ExchangeTaal, AlleHoudtDeVierTabellenInVasteVolgorde)
{
    const auto& alle = ExchangeTaal::Alle();
    ASSERT_EQ(alle.size(), 4u);
    const char* codes[] = {"nl", "en", "de", "fr"};
    for (size_t i = 0; i < alle.size(); ++i)
        EXPECT_EQ(alle[i]->TaalCode(), QString::fromLatin1(codes[i]));
    // Built once: every call hands out the same instances.
    EXPECT_EQ(&ExchangeTaal::Alle(), &alle);
}

// Each table is what VoorCode gives for its own code, so no table is out of
// reach and no two tables share a code.
TEST(ExchangeTaal, ElkeTabelIsTeKiezenMetZijnEigenCode)
{
    for (const IExchangeTeksten* tabel : ExchangeTaal::Alle())
        EXPECT_EQ(&ExchangeTaal::VoorCode(tabel->TaalCode()), tabel) << tabel->TaalCode().toStdString();
}

struct CodeGeval {
    const char* naam;
    QString code;
    const char* verwacht;
};

class ExchangeTaalVoorCode : public ::testing::TestWithParam<CodeGeval> {};

TEST_P(ExchangeTaalVoorCode, KiestDeTabelMetPreciesDieCodeOfEngels)
{
    const IExchangeTeksten& tabel = ExchangeTaal::VoorCode(GetParam().code);
    EXPECT_EQ(tabel.TaalCode(), QString::fromLatin1(GetParam().verwacht));
    // Always one of the four, never a table made for the call.
    EXPECT_NE(std::find(ExchangeTaal::Alle().begin(), ExchangeTaal::Alle().end(), &tabel), ExchangeTaal::Alle().end());
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, ExchangeTaalVoorCode,
    ::testing::Values(CodeGeval{"Nederlands", u"nl"_s, "nl"}, CodeGeval{"Engels", u"en"_s, "en"},
                      CodeGeval{"Duits", u"de"_s, "de"}, CodeGeval{"Frans", u"fr"_s, "fr"},
                      CodeGeval{"HoofdlettersTellen", u"DE"_s, "en"}, CodeGeval{"RegioTelt", u"nl-NL"_s, "en"},
                      CodeGeval{"LocaleNaamTelt", u"fr_FR"_s, "en"}, CodeGeval{"SpatiesTellen", u" de"_s, "en"},
                      CodeGeval{"Leeg", u""_s, "en"}, CodeGeval{"Geen", QString(), "en"},
                      CodeGeval{"AndereTaal", u"es"_s, "en"}),
    [](const auto& info) { return std::string(info.param.naam); });

} // namespace
