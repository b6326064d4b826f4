// The plan file on disk: its folder and its removal.

#include "planning/PlanSqlite.h"
#include "planning/SqlitePlanOpslag.h"

#include "basis/Fouten.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/WerkRoot.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <thread>

using namespace Kern;

namespace {

// Hidden and system entries are listed too, so a leftover of that kind also fails the test; "."
// and ".." are left out because they would make an empty folder look filled.
QStringList Inhoud(const QString& map)
{
    return QDir(map).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

} // namespace

TEST(PlanSqliteTest, DeMapHoudtPlanDbEnIsNaDisposeWeg)
{
    Kern::Test::WerkRoot root;
    std::unique_ptr<PlanSqlite> plan = PlanSqlite::Maak(root.Pad());
    const QString map = plan->MapPad();
    EXPECT_EQ(QFileInfo(map).absolutePath(), QFileInfo(root.Pad()).absoluteFilePath());
    EXPECT_EQ(plan->Pad(), QDir(map).filePath(QStringLiteral("plan.db")));
    EXPECT_TRUE(QFileInfo(plan->Pad()).isFile());
    EXPECT_TRUE(QFileInfo::exists(map + QStringLiteral(".lock")));

    plan->Dispose();
    EXPECT_FALSE(QFileInfo::exists(plan->Pad()));
    EXPECT_FALSE(QFileInfo::exists(map));
    EXPECT_FALSE(QFileInfo::exists(map + QStringLiteral(".lock")));
    // A second call has to pass without an exception.
    plan->Dispose();
    EXPECT_THROW(plan->IsGepland(1, 1), ObjectVerwijderdFout);
}

TEST(PlanSqliteTest, EenMislukteAanmaakLaatGeenMapAchter)
{
    Kern::Test::WerkRoot root;
    std::unique_ptr<Werkmap> map = Werkmap::Maak(root.Pad());
    const QString pad = map->Pad();
    // A folder where the file should be: SQLite cannot open it.
    ASSERT_TRUE(QDir(pad).mkdir(QStringLiteral("plan.db")));

    // Ownership has moved into InMap, so the clean-up checked below can only come from there.
    EXPECT_THROW(PlanSqlite::InMap(std::move(map)), SqliteFout);
    EXPECT_FALSE(QFileInfo::exists(pad));
    EXPECT_FALSE(QFileInfo::exists(pad + QStringLiteral(".lock")));
    // Looks at the whole root, so a leftover under another name is found as well.
    EXPECT_TRUE(Inhoud(root.Pad()).isEmpty()) << Inhoud(root.Pad()).join(u' ').toStdString();
}

TEST(PlanSqliteTest, DeOpslagZonderDisposeRuimtOpBijHetEinde)
{
    Kern::Test::WerkRoot root;
    QString map;
    {
        auto opslag = SqlitePlanOpslag::Maak(root.Pad());
        map = opslag->MapPad();
        opslag->VoegMelding(PlanStroom::Persoon, Melding{MeldingSoort::TijdOnbekend, {}, {}, {}, {}}, -1);
        // A pass still open when the store goes.
        auto teller = opslag->Meldingen(PlanStroom::Persoon).MaakTeller();
        // The first step prepares the query and reads a row, so a statement is open when the store
        // goes.
        ASSERT_TRUE(teller->Volgende());
        opslag.reset();
        // The next step must report the disposal rather than read on from a closed connection.
        EXPECT_THROW(teller->Volgende(), ObjectVerwijderdFout);
    }
    EXPECT_FALSE(QFileInfo::exists(map));
}

TEST(PlanSqliteTest, TweeDradenDelenEenOpslagStapVoorStap)
{
    // One thread walks a stream while another writes and looks up: the lock is
    // taken per step, so both make progress and neither sees a torn state.
    Kern::Test::WerkRoot root;
    auto opslag = SqlitePlanOpslag::Maak(root.Pad());
    // The persons are numbered 0 to 1999 in the order of adding, which the reading loop below
    // compares one by one.
    for (int i = 0; i < 2000; ++i)
        opslag->VoegMelding(PlanStroom::Persoon, Melding{MeldingSoort::TijdOnbekend, {}, {}, i, {}}, -1);

    std::thread schrijver([&opslag] {
        for (qint32 i = 0; i < 2000; ++i) {
            const std::vector<qint32> nummers{0};
            opslag->VoegGeplandePersoonToe(i, QStringLiteral("P"), nummers, 0, {});
            // Goes to another stream than the one being read, so the reader's expected count stays
            // at 2000.
            opslag->VoegMelding(PlanStroom::Valideer, Melding{MeldingSoort::OuderKaartOnvindbaar, {}, {}, i, {}}, -1);
            // Looks up number 0 in the blob this thread stored two calls earlier.
            EXPECT_TRUE(opslag->IsGepland(i, 0));
        }
    });
    qint32 verwacht = 0;
    for (const Melding& m : opslag->Meldingen(PlanStroom::Persoon))
        EXPECT_EQ(m.BronPersoonId, verwacht++);
    // The thread uses opslag by reference, so it must have ended before the final counts and
    // before opslag goes out of scope.
    schrijver.join();
    // Catches a pass that stopped early, which the comparison inside the loop would not notice.
    EXPECT_EQ(verwacht, 2000);
    EXPECT_EQ(opslag->Meldingen(PlanStroom::Valideer).NaarLijst().size(), 2000u);
}
