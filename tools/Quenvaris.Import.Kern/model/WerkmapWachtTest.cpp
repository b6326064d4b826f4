/*
 * Checks the wait for live work folders at the end of a process. WachtOpOpruimen reports whether
 * the folders under one root are gone within a limit, and WerkmapOpruiming's variant also writes a
 * trace line when they are not. The tests time real waits, so their bounds leave room for a slow
 * machine.
 */
#include "model/Werkmap.h"
#include "model/WerkmapOpruiming.h"

#include "testsupport/QtPrinters.h"
#include "testsupport/SpoorOpvanger.h"
#include "testsupport/WerkRoot.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Kern;
using namespace std::chrono_literals;

namespace {

// Compared in full with the captured trace, so a change to the message must be made here too.
const QString nietOpgeruimd = QStringLiteral(
    "[Werkmap] Een werkmap was bij het einde van het proces nog niet opgeruimd; de volgende start doet dat.");

class WerkmapWachtTest : public ::testing::Test {
protected:
    // Uses the steady clock, because a change of the system time must not affect the measured
    // wait.
    static std::chrono::milliseconds Duur(const std::function<void()>& werk)
    {
        const auto begin = std::chrono::steady_clock::now();
        werk();
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin);
    }

    Kern::Test::WerkRoot m_root;
};

} // namespace

TEST_F(WerkmapWachtTest, ZonderLevendeMapIsHetMeteenKlaar)
{
    bool klaar = false;
    const auto duur = Duur([&] { klaar = WerkmapOpruiming::WachtOpOpruimenBijEinde(m_root.Pad()); });
    EXPECT_TRUE(klaar);
    EXPECT_LT(duur, 500ms);
}

TEST_F(WerkmapWachtTest, DeRootTeltOokMetAfsluitendeScheidingOfAndereLetters)
{
    std::unique_ptr<Werkmap> map = Werkmap::Maak(m_root.Pad());
    // Each spelling names the same root: separators at the end, other case and a detour through
    // ".." must all find the live folder.
    for (const QString& root : {m_root.Pad(), m_root.Pad() + QStringLiteral("/"), m_root.Pad() + QStringLiteral("//"),
                                m_root.Pad().toUpper(), m_root.Pad() + QStringLiteral("/../werk")}) {
        EXPECT_FALSE(Werkmap::WachtOpOpruimen(root, 20ms)) << root.toStdString();
    }
    map->Dispose();
    EXPECT_TRUE(Werkmap::WachtOpOpruimen(m_root.Pad().toUpper(), 0ms));
}

TEST_F(WerkmapWachtTest, EenMapOnderEenAndereRootHoudtNietsOp)
{
    Kern::Test::WerkRoot ander;
    std::unique_ptr<Werkmap> elders = Werkmap::Maak(ander.Pad());
    std::unique_ptr<Werkmap> hier = Werkmap::Maak(m_root.Pad());

    // The parent of a root is a different root, even though a live folder lies somewhere beneath
    // it.
    EXPECT_TRUE(Werkmap::WachtOpOpruimen(QFileInfo(m_root.Pad()).path(), 0ms));
    hier->Dispose();
    EXPECT_TRUE(Werkmap::WachtOpOpruimen(m_root.Pad(), 0ms));
    EXPECT_FALSE(Werkmap::WachtOpOpruimen(ander.Pad(), 0ms));
}

TEST_F(WerkmapWachtTest, EenMapDieLaterGaatBeeindigtHetWachtenMeteen)
{
    std::unique_ptr<Werkmap> map = Werkmap::Maak(m_root.Pad());
    // Captures `map` by reference, so the thread must be joined before the map goes out of scope.
    std::thread later([&map] {
        std::this_thread::sleep_for(1s);
        map->Dispose();
    });
    Kern::Test::SpoorOpvanger spoor;

    bool klaar = false;
    const auto duur = Duur([&] { klaar = WerkmapOpruiming::WachtOpOpruimenBijEinde(m_root.Pad()); });
    later.join();

    EXPECT_TRUE(klaar);
    // Slightly under the second of sleep, because the thread may start sleeping before the clock
    // starts.
    EXPECT_GE(duur, 900ms);
    EXPECT_LT(duur, 3s);
    EXPECT_TRUE(spoor.Regels().isEmpty());
}

TEST_F(WerkmapWachtTest, EenMapDieBlijftGeeftNaDeGrensOnwaarMetEenSpoorregel)
{
    std::unique_ptr<Werkmap> map = Werkmap::Maak(m_root.Pad());
    Kern::Test::SpoorOpvanger spoor;

    // Starts as true, so that only the call's own result can make the check below succeed.
    bool klaar = true;
    const auto duur = Duur([&] { klaar = WerkmapOpruiming::WachtOpOpruimenBijEinde(m_root.Pad(), 1s); });

    EXPECT_FALSE(klaar);
    EXPECT_GE(duur, 1s);
    EXPECT_LT(duur, 3s);
    EXPECT_EQ(spoor.Regels(), QStringList{nietOpgeruimd});
}
