/*
 * Exercises the slot against real sockets: taking, releasing, moving, inheritance by a child
 * process and the length limit. Most checks ask whether a second Neem of the same name succeeds,
 * which shows whether the name is still held. The temporaries from successful attempts release
 * their name at the end of the statement, so they do not disturb later checks.
 */
#include "platform/EnkeleInstantieSlot.h"

#include "basis/Fouten.h"
#include "testsupport/QtPrinters.h"

#include <QProcess>
#include <QUuid>

#include <gtest/gtest.h>

using namespace Kern;

namespace {

// Every test its own name: tests of other programs may run at the same time.
QString UniekeNaam()
{
    // The prefix has 8 characters and Id128 gives 32 hexadecimal digits, so a name is 40 bytes
    // long, well under the limit of 107.
    return QStringLiteral("qv-test-") + QUuid::createUuid().toString(QUuid::Id128);
}

} // namespace

TEST(EnkeleInstantieSlot, EenGehoudenNaamKanNietNogmaalsWordenGenomenOokNietInDitProces)
{
    const QString naam = UniekeNaam();
    std::optional<EnkeleInstantieSlot> eerste = EnkeleInstantieSlot::Neem(naam);
    ASSERT_TRUE(eerste.has_value());
    EXPECT_TRUE(eerste->IsOpen());
    EXPECT_EQ(eerste->Naam(), naam);
    EXPECT_FALSE(EnkeleInstantieSlot::Neem(naam).has_value());
    // Another name is free all the same.
    EXPECT_TRUE(EnkeleInstantieSlot::Neem(naam + QStringLiteral("-b")).has_value());

    eerste->Sluit();
    EXPECT_FALSE(eerste->IsOpen());
    // A second Sluit finds -1 and must close nothing.
    eerste->Sluit();
    EXPECT_TRUE(EnkeleInstantieSlot::Neem(naam).has_value());
}

TEST(EnkeleInstantieSlot, VerplaatsenGeeftDeNaamNietVrij)
{
    const QString naam = UniekeNaam();
    std::optional<EnkeleInstantieSlot> genomen = EnkeleInstantieSlot::Neem(naam);
    ASSERT_TRUE(genomen.has_value());
    EnkeleInstantieSlot houder = std::move(*genomen);
    // Destroys the moved-from object; had it kept its descriptor, this would free the name that
    // houder now holds.
    genomen.reset();
    EXPECT_TRUE(houder.IsOpen());
    EXPECT_FALSE(EnkeleInstantieSlot::Neem(naam).has_value());

    // Assigning an empty slot must close the socket that houder held.
    houder = EnkeleInstantieSlot();
    EXPECT_TRUE(EnkeleInstantieSlot::Neem(naam).has_value());
}

TEST(EnkeleInstantieSlot, EenGestartProgrammaErftDeNaamNiet)
{
    const QString naam = UniekeNaam();
    std::optional<EnkeleInstantieSlot> slot = EnkeleInstantieSlot::Neem(naam);
    ASSERT_TRUE(slot.has_value());
    QProcess kind;
    // The child must still be running when the name is taken again below, otherwise its exit would
    // hide an inherited socket.
    kind.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(kind.waitForStarted());

    // An inherited socket would keep the name taken for as long as the child runs.
    slot->Sluit();
    EXPECT_TRUE(EnkeleInstantieSlot::Neem(naam).has_value());
    kind.kill();
    kind.waitForFinished();
}

TEST(EnkeleInstantieSlot, EenTeLangeNaamWordtGeweigerd)
{
    // Pads the 40 characters to 107, which with the leading zero byte fills the 108 bytes of
    // sun_path; one more x must be refused.
    const QString langste = UniekeNaam().leftJustified(107, u'x');
    EXPECT_TRUE(EnkeleInstantieSlot::Neem(langste).has_value());
    try {
        EnkeleInstantieSlot::Neem(langste + u'x');
        FAIL() << "geen fout";
    } catch (const ArgumentBuitenBereikFout& fout) {
        EXPECT_EQ(fout.ParamNaam(), QStringLiteral("naam"));
    }
}

TEST(EnkeleInstantieSlot, DeStandaardDienstNeemtEchteNamen)
{
    const QString naam = UniekeNaam();
    std::optional<EnkeleInstantieSlot> slot = IEnkeleInstantieSloten::Actief().Neem(naam);
    ASSERT_TRUE(slot.has_value());
    // Taking the name directly fails, which shows that the service bound the same real name.
    EXPECT_FALSE(EnkeleInstantieSlot::Neem(naam).has_value());
}
