/*
 * Tries the lock file on real files in a temporary folder that is new for each test: taking,
 * refusing, releasing and handing over by move. Because a lock belongs to one open file
 * description, a second open in this process is refused as well, so the tests need no child
 * process.
 */
#include "platform/SlotBestand.h"

#include "basis/Fouten.h"
#include "testsupport/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Kern;

namespace {

class SlotBestandTest : public ::testing::Test {
protected:
    QString PadVan(const QString& naam) const { return QDir(m_map.path()).filePath(naam); }

    QTemporaryDir m_map;
};

// A failed ASSERT leaves only this helper; the calling test goes on.
void SchrijfBestand(const QString& pad, const QByteArray& inhoud)
{
    QFile bestand(pad);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.write(inhoud);
}

} // namespace

TEST_F(SlotBestandTest, EenGehoudenSlotKanNietNogmaalsWordenGenomenOokNietInDitProces)
{
    const QString pad = PadVan(QStringLiteral("a.lock"));
    SlotBestand houder = SlotBestand::MaakNieuw(pad);
    ASSERT_TRUE(houder.IsOpen());
    EXPECT_TRUE(houder.BestaatNog());

    // MaakNieuw already fails because the file exists; OpenBestaand does open it and then fails on
    // the lock.
    EXPECT_THROW(SlotBestand::MaakNieuw(pad), InOutFout);
    EXPECT_THROW(SlotBestand::OpenBestaand(pad), InOutFout);
    EXPECT_TRUE(QFile::exists(pad));
}

TEST_F(SlotBestandTest, SluitenVerwijdertHetBestandEnGeeftHetSlotVrij)
{
    const QString pad = PadVan(QStringLiteral("a.lock"));
    SlotBestand houder = SlotBestand::MaakNieuw(pad);
    houder.Sluit();
    EXPECT_FALSE(houder.IsOpen());
    EXPECT_FALSE(QFile::exists(pad));
    houder.Sluit();

    // Creation demands that the path is free, so this succeeds only because closing removed the
    // file.
    SlotBestand opnieuw = SlotBestand::MaakNieuw(pad);
    EXPECT_TRUE(opnieuw.IsOpen());
}

TEST_F(SlotBestandTest, EenVrijBestaandSlotWordtGeopendEnBijSluitenVerwijderd)
{
    const QString pad = PadVan(QStringLiteral("vrij.lock"));
    SchrijfBestand(pad, {});
    {
        SlotBestand slot = SlotBestand::OpenBestaand(pad);
        EXPECT_TRUE(slot.IsOpen());
        EXPECT_THROW(SlotBestand::OpenBestaand(pad), InOutFout);
    }
    // The destructor closed the slot at the end of the block, which also removes a file that the
    // slot opened but did not create.
    EXPECT_FALSE(QFile::exists(pad));
}

TEST_F(SlotBestandTest, EenOntbrekendSlotKanNietWordenGeopend)
{
    EXPECT_THROW(SlotBestand::OpenBestaand(PadVan(QStringLiteral("weg.lock"))), InOutFout);
}

TEST_F(SlotBestandTest, SluitenLaatEenAnderBestandOpHetzelfdePadStaan)
{
    const QString pad = PadVan(QStringLiteral("a.lock"));
    SlotBestand houder = SlotBestand::MaakNieuw(pad);
    // The removed file lives on under the open descriptor, so the new file at this path gets
    // another inode and BestaatNog can tell them apart.
    ASSERT_TRUE(QFile::remove(pad));
    SchrijfBestand(pad, "van een ander");
    EXPECT_FALSE(houder.BestaatNog());

    houder.Sluit();

    QFile ander(pad);
    ASSERT_TRUE(ander.open(QIODevice::ReadOnly));
    EXPECT_EQ(ander.readAll(), QByteArray("van een ander"));
}

TEST_F(SlotBestandTest, VerplaatsenGeeftHetSlotDoorZonderHetTeSluiten)
{
    const QString pad = PadVan(QStringLiteral("a.lock"));
    SlotBestand eerste = SlotBestand::MaakNieuw(pad);
    SlotBestand tweede = std::move(eerste);
    // The moved-from object holds -1, so its destructor cannot remove or close what the new owner
    // holds.
    EXPECT_FALSE(eerste.IsOpen());
    EXPECT_TRUE(tweede.BestaatNog());
    EXPECT_THROW(SlotBestand::OpenBestaand(pad), InOutFout);

    SlotBestand derde;
    derde = std::move(tweede);
    EXPECT_TRUE(derde.BestaatNog());
    EXPECT_EQ(derde.Pad(), pad);
}
