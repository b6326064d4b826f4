#include "ViewModels/testhulp/HoofdVoorTests.h"

#include "basis/Fouten.h"
#include "testsupport/DoelDatabaseBouwer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>

using namespace Quenvaris::Exchange;
using namespace Quenvaris::Exchange::Test;
using Kern::PincodeControleStatus;
using Kern::Test::DoelDatabaseBouwer;

// What the window's close guard asks: whether work runs that the view model
// must outlive. A person search reads the working file on a worker, and an
// unlock check hands its outcome to the tree: both hold the close back.
namespace {

class LopendWerk : public ::testing::Test {
protected:
    void SetUp() override
    {
        v = bouwer.VulMetVoorbeelden();
        bouwer.VoegPersoonMetRadixToe(QStringLiteral("Olga"), QStringLiteral("Open"), v.Open);
        hoofd = MaakHoofd(bouwer.Pad());
        hoofd->ZoekVertraging = std::chrono::milliseconds(0);
        werk = std::make_unique<QSignalSpy>(hoofd.get(), &Wizard::IWizardWerk::isWerkBezigChanged);
    }

    // The close guard only looks again when it is told: every end of work
    // must be told, not just be true.
    bool WachtTotRustigGemeld()
    {
        return QTest::qWaitFor([&] { return !hoofd->isWerkBezig() && werk->count() > gemeld; }, 10000);
    }
    void OnthoudMeldingen() { gemeld = werk->count(); }

    // A search whose query runs until it is cancelled.
    void ZoekTotGeannuleerd()
    {
        hoofd->ZoekPersonen = [this](const Kern::IBronInhoud*, const QString&, qint32,
                                     const std::function<bool(const Kern::PersoonKop&)>&,
                                     const Kern::AnnuleringsToken& token) -> std::vector<Kern::PersoonKop> {
            zoekLoopt = true;
            while (!token.IsAangevraagd())
                QThread::msleep(5);
            token.WerpAlsAangevraagd();
            return {};
        };
    }

    DoelDatabaseBouwer bouwer;
    DoelDatabaseBouwer::Voorbeelden v;
    std::unique_ptr<HoofdViewModel> hoofd;
    std::unique_ptr<QSignalSpy> werk;
    qsizetype gemeld = 0;
    std::atomic<bool> zoekLoopt = false;
};

TEST_F(LopendWerk, EenZoektochtIsWerkTotZijnResultaatGetoondIs)
{
    hoofd->ZoekVertraging = std::chrono::milliseconds(50);
    hoofd->setZoekTekst(QStringLiteral("Olga"));
    EXPECT_TRUE(hoofd->isWerkBezig()) << "already while it waits for its delay";
    EXPECT_GE(werk->count(), 1);
    OnthoudMeldingen();
    ASSERT_TRUE(WachtTotRustigGemeld());
    EXPECT_EQ(hoofd->zoekResultaten()->aantal(), 1);
}

TEST_F(LopendWerk, DeLichteAnnuleringStoptEenLopendeZoektocht)
{
    ZoekTotGeannuleerd();
    hoofd->setZoekTekst(QStringLiteral("Olga"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return zoekLoopt.load(); }, 10000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(hoofd->isWerkBezig()) << "its worker still reads the working file";

    OnthoudMeldingen();
    hoofd->AnnuleerLichtWerk();
    ASSERT_TRUE(WachtTotRustigGemeld());
    EXPECT_EQ(hoofd->zoekResultaten()->aantal(), 0);
    EXPECT_EQ(hoofd->SelectieFoutSoort(), HoofdViewModel::SelectieFout::Geen) << "a cancellation is no failure";
}

TEST_F(LopendWerk, DeLichteAnnuleringVoorDeVertragingLaatDeZoektochtNooitBeginnen)
{
    hoofd->ZoekVertraging = std::chrono::milliseconds(50);
    bool gezocht = false;
    hoofd->ZoekPersonen = [&gezocht](auto&&...) {
        gezocht = true;
        return std::vector<Kern::PersoonKop> {};
    };
    hoofd->setZoekTekst(QStringLiteral("Olga"));
    OnthoudMeldingen();
    hoofd->AnnuleerLichtWerk();
    EXPECT_FALSE(hoofd->isWerkBezig());
    EXPECT_GT(werk->count(), gemeld);
    QTest::qWait(150);
    EXPECT_FALSE(gezocht);
}

TEST_F(LopendWerk, EenControleIsWerkTotZijnUitkomstToegepastIs)
{
    bouwer.Sluit();
    QObject dialoog;
    bool toegankelijkBijRust = false;
    QObject::connect(hoofd.get(), &Wizard::IWizardWerk::isWerkBezigChanged, &dialoog, [&] {
        if (!hoofd->isWerkBezig())
            toegankelijkBijRust = Map(*hoofd, v.Beveiligd)->isToegankelijk();
    });
    auto taak = hoofd->ProbeerMapPincodeAsync(v.Beveiligd, QStringLiteral("1234"));
    EXPECT_TRUE(hoofd->isWerkBezig());
    EXPECT_GE(werk->count(), 1);
    OnthoudMeldingen();
    ASSERT_TRUE(WachtTotRustigGemeld());
    EXPECT_TRUE(toegankelijkBijRust) << "the close may follow only once the tree shows the unlock";
    EXPECT_EQ(taak.Neem().Status, PincodeControleStatus::Juist);
}

// The close guard cancels light work and waits; a check is not light, so the
// master dialog may be gone while its check still runs.
TEST_F(LopendWerk, DisposeWachtOpEenLopendeControle)
{
    // The check waits for this lock; the outcome arrives after Dispose.
    bouwer.VoerUit(QStringLiteral("BEGIN EXCLUSIVE"));
    QTimer::singleShot(200, [this] { bouwer.VoerUit(QStringLiteral("COMMIT")); });
    auto taak = hoofd->ProbeerMasterwachtwoordAsync(v.Beveiligd, QStringLiteral("geheim"));
    hoofd->AnnuleerLichtWerk();
    EXPECT_TRUE(hoofd->isWerkBezig()) << "a check cannot be called back";
    hoofd->Dispose();
    EXPECT_NE(hoofd->ExportBron(), nullptr) << "the check's outcome still changes the tree";

    ASSERT_TRUE(QTest::qWaitFor([&] { return taak.IsKlaar() && hoofd->ExportBron() == nullptr; }, 10000));
    EXPECT_TRUE(hoofd->OntgrendeldeMappen().contains(v.Beveiligd)) << "applied, then disposed";
    EXPECT_FALSE(hoofd->isWerkBezig());
    bouwer.Sluit();
}

TEST_F(LopendWerk, EenMislukteControleOntgrendeltNietsEnEindigtAlsWerk)
{
    bouwer.Sluit();
    // The working file keeps the tree; the check itself finds no database.
    ASSERT_TRUE(QFile::remove(bouwer.Pad()));
    auto taak = hoofd->ProbeerMapPincodeAsync(v.Beveiligd, QStringLiteral("1234"));
    OnthoudMeldingen();
    ASSERT_TRUE(WachtTotRustigGemeld());
    ASSERT_TRUE(QTest::qWaitFor([&] { return taak.IsKlaar(); }, 10000));
    EXPECT_THROW(taak.Neem(), Kern::Fout);
    EXPECT_FALSE(hoofd->OntgrendeldeMappen().contains(v.Beveiligd));
    EXPECT_FALSE(Map(*hoofd, v.Beveiligd)->isToegankelijk());
}

} // namespace
