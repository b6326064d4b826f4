/*
 * Checks the three ways opening the page can end: true without a trace, false with exactly one
 * trace line, or cancellation passed on. TestOpener plays the operating system with a given
 * function, and SpoorOpvanger collects the trace lines to compare.
 */
#include "basis/Fouten.h"
#include "exchange/ZodxInformatie.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/SpoorOpvanger.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Kern;

namespace {

// Notes each address before running `gedrag`, so a call is recorded even when the function refuses
// or throws.
class TestOpener final : public IExterneLinkOpener {
public:
    explicit TestOpener(std::function<bool()> gedrag) : m_gedrag(std::move(gedrag)) {}
    bool OpenAsync(const QString& adres) override
    {
        adressen.append(adres);
        return m_gedrag();
    }
    QStringList adressen;

private:
    std::function<bool()> m_gedrag;
};

TEST(ZodxInformatie, OpensThePageAndTracesNothing)
{
    Kern::Test::SpoorOpvanger spoor;
    TestOpener opener([] { return true; });
    EXPECT_TRUE(ZodxInformatie::OpenAsync(&opener));
    EXPECT_EQ(opener.adressen, QStringList{ZodxInformatie::Adres()});
    EXPECT_TRUE(ZodxInformatie::Adres().startsWith(QStringLiteral("https://")));
    EXPECT_TRUE(spoor.Regels().isEmpty());
}

TEST(ZodxInformatie, GivesFalseWithOneTraceLineWhenThePageDoesNotOpen)
{
    const QString adres = ZodxInformatie::Adres();
    struct Geval {
        const char* naam;
        std::function<bool()> gedrag;
        QString regel;
    };
    // One opener refuses and one throws; the texts differ, since only the thrown failure has a
    // message to add.
    const std::vector<Geval> gevallen{
        {"geweigerd", [] { return false; },
         QStringLiteral("[Zodx] Het besturingssysteem kon ") + adres + QStringLiteral(" niet openen.")},
        {"invoer-uitvoerfout", []() -> bool { throw InOutFout(QStringLiteral("geen browser")); },
         QStringLiteral("[Zodx] ") + adres + QStringLiteral(" openen mislukte: geen browser")},
    };
    for (const auto& geval : gevallen) {
        // A new catcher for each case, so the list compared holds the lines of that case alone.
        Kern::Test::SpoorOpvanger spoor;
        TestOpener opener(geval.gedrag);
        EXPECT_FALSE(ZodxInformatie::OpenAsync(&opener)) << geval.naam;
        EXPECT_EQ(spoor.Regels(), QStringList{geval.regel}) << geval.naam;
    }
    // The missing opener stands outside the table because there is no behaviour to give it.
    Kern::Test::SpoorOpvanger spoor;
    EXPECT_FALSE(ZodxInformatie::OpenAsync(nullptr));
    EXPECT_EQ(spoor.Regels(),
              QStringList{QStringLiteral("[Zodx] Geen opener beschikbaar om ") + adres + QStringLiteral(" te openen.")});
}

TEST(ZodxInformatie, PassesCancellationThroughWithoutATrace)
{
    Kern::Test::SpoorOpvanger spoor;
    TestOpener opener([]() -> bool { throw GeannuleerdFout(); });
    EXPECT_THROW(ZodxInformatie::OpenAsync(&opener), GeannuleerdFout);
    // An empty trace shows that cancellation went past the handlers that log failures.
    EXPECT_TRUE(spoor.Regels().isEmpty());
}

} // namespace
