/*
 * Checks that a count of 20003 gets the thousands separator of each tested language, both in the
 * report's header lines and in the analysis step's line for a group of notices.
 */
#include "ViewModels/Rapport/ImportRapport.h"
#include "ViewModels/Stappen/AnalyseStap.h"

#include "importing/ImportVerslag.h"
#include "texts/Taal.h"

#include <gtest/gtest.h>

using namespace Wizard;
using namespace Qt::StringLiterals;

namespace {

struct GroeperingGeval {
    const char* taal;
    QString verwacht;
};

class WizardAantallen : public ::testing::TestWithParam<GroeperingGeval> {};

} // namespace

// The progress bar writes 20,003; the report and the lines of grouped
// messages write the same count the same way, in the language's own grouping.
TEST_P(WizardAantallen, RapportEnGroepregelGroeperenAlsDeTaal)
{
    const auto& t = Kern::Taal::KiesVoor(QString::fromLatin1(GetParam().taal));
    Kern::ImportVerslag verslag;
    // Without this record BouwRapportKop leaves out the section with the counts, and there would
    // be no line to test.
    verslag.Geschreven = Kern::SchrijfResultaat {};
    verslag.Geschreven->Personen = 20003;
    verslag.Geschreven->Horoscopen = 20003;
    verslag.Geschreven->Mappen = 20003;
    const QStringList regels = ImportRapport::BouwRapportKop(t, verslag, {});
    QStringList personen;
    for (const QString& regel : regels)
        if (regel.trimmed().startsWith(t.RapportPersonen()))
            personen.append(regel);
    ASSERT_EQ(personen.size(), 1) << regels.join(u'\n').toStdString();
    EXPECT_TRUE(personen.front().endsWith(GetParam().verwacht)) << personen.front().toStdString();
    // Covers the folder and horoscope lines as well, which the check on the persons line does not
    // look at.
    for (const QString& regel : regels)
        EXPECT_FALSE(regel.contains(u"20003"_s)) << regel.toStdString();

    Kern::Melding melding;
    // The count must differ from 1, because GroepRegel writes a single notice without any count.
    const Kern::MeldingGroep groep {melding.Soort, melding, 20003};
    EXPECT_TRUE(AnalyseStap::GroepRegel(t, groep).startsWith(GetParam().verwacht + QChar(0x00D7)));
}

// The language code becomes the name of the test instance, so a failure shows its language. French
// expects the narrow no-break space U+202F.
INSTANTIATE_TEST_SUITE_P(Talen, WizardAantallen,
                         ::testing::Values(GroeperingGeval {"en", u"20,003"_s}, GroeperingGeval {"nl", u"20.003"_s},
                                           GroeperingGeval {"de", u"20.003"_s},
                                           GroeperingGeval {"fr", u"20\u202F003"_s}),
                         [](const auto& info) { return std::string(info.param.taal); });
