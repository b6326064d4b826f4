/*
 * Asks the active service for the free space at an existing and a not yet existing path, then
 * swaps in a fixed answer.
 */
#include "platform/VrijeRuimte.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Kern;

TEST(VrijeRuimte, EenPadDatNogNietBestaatTeltVoorDeSchijfVanZijnOuder)
{
    QTemporaryDir map;
    const qint64 bestaand = IVrijeRuimte::Actief().BeschikbareBytes(map.path());
    const qint64 nieuw = IVrijeRuimte::Actief().BeschikbareBytes(QDir(map.path()).filePath(QStringLiteral("a/b/c")));
    EXPECT_GT(bestaand, 0);
    EXPECT_GT(nieuw, 0);
}

TEST(VrijeRuimte, KanInTestsWordenVervangen)
{
    struct VasteRuimte final : IVrijeRuimte {
        qint64 BeschikbareBytes(const QString&) const override { return 42; }
    } vast;
    {
        IVrijeRuimte::Vervanging vervanging(vast);
        EXPECT_EQ(IVrijeRuimte::Actief().BeschikbareBytes(QStringLiteral("/")), 42);
    }
    // The end of the block destroyed the Vervanging, which put the earlier null pointer back, so
    // Actief falls through to the default.
    EXPECT_EQ(&IVrijeRuimte::Actief(), &IVrijeRuimte::Standaard());
}
