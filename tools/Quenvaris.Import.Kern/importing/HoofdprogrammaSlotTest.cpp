// The guard against a running main program. The single-instance name and the
// process list are what processes share, so the main cases run a real second
// process. Each test takes the name with a suffix of its own (EigenSlotNamen), so
// that test programs running at the same time never meet in it.

#include "importing/HoofdprogrammaSlot.h"

#include "basis/Fouten.h"
#include "testsupport/HoofdprogrammaSlotNamen.h"
#include "testsupport/HulpProces.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/SpoorOpvanger.h"

#include <QCoreApplication>
#include <QProcess>
#include <QUuid>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace Kern;
using Kern::Test::EigenSlotNamen;
using Kern::Test::VasteProcessen;

namespace {

class HoofdprogrammaSlotTest : public ::testing::Test {
protected:
    const QString m_achtervoegsel = QUuid::createUuid().toString(QUuid::Id128);
    EigenSlotNamen m_namen{m_achtervoegsel};
    IEnkeleInstantieSloten::Vervanging m_sloten{m_namen};
    Kern::Test::HulpProces m_houder{QStringLiteral(QV_HOOFDPROGRAMMA_HOUDER)};
};

// The main program does not run, as far as the process list tells.
class ZonderHoofdprogramma : public HoofdprogrammaSlotTest {
protected:
    VasteProcessen m_geen;
    IProcesLijst::Vervanging m_processen{m_geen};
};

} // namespace

TEST_F(ZonderHoofdprogramma, NeemtDeEnkeleInstantieNaamVanDeGebruiker)
{
    QProcess id;
    id.start(QStringLiteral("id"), {QStringLiteral("-un")});
    ASSERT_TRUE(id.waitForFinished());
    const QString gebruiker = QString::fromLocal8Bit(id.readAllStandardOutput()).trimmed();

    const std::unique_ptr<HoofdprogrammaSlot> slot = HoofdprogrammaSlot::Probeer();
    EXPECT_EQ(slot->Uitkomst(), SlotUitkomst::Verkregen);
    EXPECT_TRUE(slot->HoudtSlot());
    // The import's own name beside it tells a second import who holds the guard.
    EXPECT_EQ(m_namen.Gevraagd(), (QStringList{QStringLiteral("Quenvaris-Singleton-") + gebruiker,
                                               QStringLiteral("Quenvaris-Import-") + gebruiker}));
}

TEST_F(ZonderHoofdprogramma, EenTweedeProcesMetHetSlotBlokkeertTotHetWordtGedood)
{
    ASSERT_EQ(m_houder.Start({QStringLiteral("slot"), m_achtervoegsel}), QStringLiteral("0"));

    const std::unique_ptr<HoofdprogrammaSlot> geweigerd = HoofdprogrammaSlot::Probeer();
    EXPECT_EQ(geweigerd->Uitkomst(), SlotUitkomst::AndereImport);
    EXPECT_FALSE(geweigerd->HoudtSlot());

    // The kernel frees the name with its holder: no wait, no stale lock.
    m_houder.Dood();
    const std::unique_ptr<HoofdprogrammaSlot> daarna = HoofdprogrammaSlot::Probeer();
    EXPECT_EQ(daarna->Uitkomst(), SlotUitkomst::Verkregen);
    EXPECT_TRUE(daarna->HoudtSlot());
}

TEST_F(ZonderHoofdprogramma, EenTweedeProcesDatStoptGeeftHetSlotVrij)
{
    ASSERT_EQ(m_houder.Start({QStringLiteral("slot"), m_achtervoegsel}), QStringLiteral("0"));
    m_houder.Stop();

    EXPECT_EQ(HoofdprogrammaSlot::Probeer()->Uitkomst(), SlotUitkomst::Verkregen);
}

TEST_F(ZonderHoofdprogramma, EenTweedeProcesKrijgtHetSlotNietZolangWijHetHouden)
{
    const std::unique_ptr<HoofdprogrammaSlot> eerste = HoofdprogrammaSlot::Probeer();
    ASSERT_EQ(eerste->Uitkomst(), SlotUitkomst::Verkregen);
    ASSERT_EQ(m_houder.Start({QStringLiteral("slot"), m_achtervoegsel}),
              QString::number(static_cast<int>(SlotUitkomst::AndereImport)));
}

// The main program holds only its own name: the guard says the main program
// runs, not that another import does; once it has gone, the import may go.
TEST_F(ZonderHoofdprogramma, HetHoofdprogrammaMetAlleenZijnNaamIsGeenAndereImport)
{
    ASSERT_EQ(m_houder.Start({QStringLiteral("hoofdprogramma"), m_achtervoegsel}), QStringLiteral("1"));
    const std::unique_ptr<HoofdprogrammaSlot> geweigerd = HoofdprogrammaSlot::Probeer();
    EXPECT_EQ(geweigerd->Uitkomst(), SlotUitkomst::QuenvarisDraait);
    EXPECT_FALSE(geweigerd->HoudtSlot());

    m_houder.Stop();
    EXPECT_EQ(HoofdprogrammaSlot::Probeer()->Uitkomst(), SlotUitkomst::Verkregen);
}

TEST_F(ZonderHoofdprogramma, TweeSlotenNaElkaarInEenProces)
{
    const std::unique_ptr<HoofdprogrammaSlot> eerste = HoofdprogrammaSlot::Probeer();
    ASSERT_EQ(eerste->Uitkomst(), SlotUitkomst::Verkregen);

    const std::unique_ptr<HoofdprogrammaSlot> tweede = HoofdprogrammaSlot::Probeer();
    EXPECT_EQ(tweede->Uitkomst(), SlotUitkomst::AndereImport);
    // A guard without the name has nothing to give back.
    tweede->Dispose();
    EXPECT_TRUE(eerste->HoudtSlot());

    eerste->Dispose();
    EXPECT_FALSE(eerste->HoudtSlot());
    EXPECT_EQ(eerste->Uitkomst(), SlotUitkomst::Verkregen);
    const std::unique_ptr<HoofdprogrammaSlot> derde = HoofdprogrammaSlot::Probeer();
    EXPECT_EQ(derde->Uitkomst(), SlotUitkomst::Verkregen);

    // A second Dispose of the first guard must not touch the name the third holds.
    eerste->Dispose();
    EXPECT_TRUE(derde->HoudtSlot());
    EXPECT_EQ(HoofdprogrammaSlot::Probeer()->Uitkomst(), SlotUitkomst::AndereImport);
}

TEST_F(ZonderHoofdprogramma, DisposeVanuitMeerdereDradenTegelijkGeeftEenKeerVrij)
{
    const std::unique_ptr<HoofdprogrammaSlot> slot = HoofdprogrammaSlot::Probeer();
    ASSERT_TRUE(slot->HoudtSlot());
    std::vector<std::thread> draden;
    for (int i = 0; i < 8; ++i)
        draden.emplace_back([&] { slot->Dispose(); });
    for (std::thread& draad : draden)
        draad.join();
    EXPECT_FALSE(slot->HoudtSlot());
    EXPECT_EQ(HoofdprogrammaSlot::Probeer()->Uitkomst(), SlotUitkomst::Verkregen);
}

TEST_F(HoofdprogrammaSlotTest, EenProcesGenaamdQuenvarisWordtGevonden)
{
    // Only the name the system keeps for the helper is "Quenvaris"; its program
    // file has another name.
    const QString id = m_houder.Start({QStringLiteral("naam"), QStringLiteral("Quenvaris")});
    ASSERT_EQ(id.toLongLong(), m_houder.Proces().processId());

    const std::unique_ptr<HoofdprogrammaSlot> slot = HoofdprogrammaSlot::Probeer();
    EXPECT_EQ(slot->Uitkomst(), SlotUitkomst::QuenvarisProcesGevonden);
    EXPECT_FALSE(slot->HoudtSlot());
    // The name is not taken when the main program was found first.
    EXPECT_TRUE(m_namen.Gevraagd().isEmpty());

    m_houder.Dood();
    EXPECT_EQ(HoofdprogrammaSlot::Probeer()->Uitkomst(), SlotUitkomst::Verkregen);
}

TEST_F(HoofdprogrammaSlotTest, DitProcesZelfTeltNietAlsHoofdprogramma)
{
    VasteProcessen alleenWij({QCoreApplication::applicationPid()});
    IProcesLijst::Vervanging processen(alleenWij);
    EXPECT_EQ(HoofdprogrammaSlot::Probeer()->Uitkomst(), SlotUitkomst::Verkregen);

    VasteProcessen ookEenAnder({QCoreApplication::applicationPid(), QCoreApplication::applicationPid() + 1});
    IProcesLijst::Vervanging metAnder(ookEenAnder);
    EXPECT_EQ(HoofdprogrammaSlot::Probeer()->Uitkomst(), SlotUitkomst::QuenvarisProcesGevonden);
}

namespace {

// A failure of the process list or of taking the name.
struct Storing {
    std::string naam;
    bool inLijst;
    std::function<void()> werp;
    QString oorzaak;
    QString inSpoor;
};

void PrintTo(const Storing& s, std::ostream* os) { *os << s.naam; }

class WerpendeProcessen final : public IProcesLijst {
public:
    explicit WerpendeProcessen(std::function<void()> werp) : m_werp(std::move(werp)) {}
    QList<qint64> MetNaam(const QString&) const override
    {
        m_werp();
        return {};
    }

private:
    std::function<void()> m_werp;
};

class WerpendeSloten final : public IEnkeleInstantieSloten {
public:
    explicit WerpendeSloten(std::function<void()> werp) : m_werp(std::move(werp)) {}
    std::optional<EnkeleInstantieSlot> Neem(const QString&) const override
    {
        m_werp();
        return std::nullopt;
    }

private:
    std::function<void()> m_werp;
};

class HoofdprogrammaSlotStoringen : public testing::TestWithParam<Storing> {};

} // namespace

// Not knowing whether the main program runs must never let an import write
// unguarded: the guard is not obtained, and it keeps the cause for the user and
// writes it in the trace.
TEST_P(HoofdprogrammaSlotStoringen, GeeftNietNagegaanMetDeOorzaakEnEenSpoorregel)
{
    const Storing& s = GetParam();
    VasteProcessen geen;
    WerpendeProcessen kapotteLijst(s.werp);
    IProcesLijst::Vervanging processen(s.inLijst ? static_cast<IProcesLijst&>(kapotteLijst) : geen);
    EigenSlotNamen namen(QUuid::createUuid().toString(QUuid::Id128));
    WerpendeSloten kapotSlot(s.werp);
    IEnkeleInstantieSloten::Vervanging sloten(s.inLijst ? static_cast<IEnkeleInstantieSloten&>(namen)
                                                        : kapotSlot);
    Kern::Test::SpoorOpvanger spoor;

    const std::unique_ptr<HoofdprogrammaSlot> slot = HoofdprogrammaSlot::Probeer();
    EXPECT_EQ(slot->Uitkomst(), SlotUitkomst::NietNagegaan);
    EXPECT_EQ(slot->Oorzaak(), s.oorzaak);
    EXPECT_FALSE(slot->HoudtSlot());
    ASSERT_EQ(spoor.Regels().size(), 1) << spoor.Regels().join(u'\n').toStdString();
    EXPECT_TRUE(spoor.Regels().front().startsWith(QStringLiteral("[HoofdprogrammaSlot] ")));
    EXPECT_TRUE(spoor.Bevat(s.inSpoor)) << spoor.Regels().front().toStdString();
    // A broken process list ends the attempt before the name is taken.
    if (s.inLijst) {
        EXPECT_TRUE(namen.Gevraagd().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, HoofdprogrammaSlotStoringen,
    testing::Values(
        Storing{"ProceslijstOnleesbaar", true, [] { throw InOutFout(QStringLiteral("geen /proc")); },
                QStringLiteral("geen /proc"), QStringLiteral("InOutFout: geen /proc")},
        Storing{"ProceslijstGeweigerd", true, [] { throw ToegangGeweigerdFout(QStringLiteral("verborgen")); },
                QStringLiteral("verborgen"), QStringLiteral("ToegangGeweigerdFout: verborgen")},
        Storing{"BindMislukt", false, [] { throw InOutFout(QStringLiteral("geen sockets meer")); },
                QStringLiteral("geen sockets meer"), QStringLiteral("InOutFout: geen sockets meer")},
        Storing{"BindGeweigerd", false, [] { throw ToegangGeweigerdFout(QStringLiteral("niet toegestaan")); },
                QStringLiteral("niet toegestaan"), QStringLiteral("ToegangGeweigerdFout: niet toegestaan")}),
    [](const testing::TestParamInfo<Storing>& info) { return info.param.naam; });

TEST(HoofdprogrammaSlot, EenOnverwachteFoutGaatDoor)
{
    WerpendeProcessen kapot([] { throw OngeldigeBewerkingFout(QStringLiteral("fout in het programma")); });
    IProcesLijst::Vervanging processen(kapot);
    EXPECT_THROW(HoofdprogrammaSlot::Probeer(), OngeldigeBewerkingFout);
}
