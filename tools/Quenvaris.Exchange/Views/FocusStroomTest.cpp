// Where the keyboard is after a screen or an export step comes up: on its
// first control, so a keyboard user goes on from there and not from a button
// that has gone.

#include "Views/testhulp/HoofdWeergaveVoorTests.h"

#include <gtest/gtest.h>

namespace Quenvaris::Exchange {
namespace {

class FocusStroom : public Test::HoofdWeergaveTest {
protected:
    QQuickItem* Focus() const { return m_venster.activeFocusItem(); }

    // The first control of the item's subtree that Tab reaches.
    QQuickItem* EersteControl(const char* naam) const
    {
        auto* item = Zoek(naam);
        return item ? item->nextItemInFocusChain(true) : nullptr;
    }

    void Druk(const char* knop, Qt::Key toets)
    {
        auto* item = Zoek(knop);
        ASSERT_NE(item, nullptr) << knop;
        item->forceActiveFocus(Qt::TabFocusReason);
        ASSERT_TRUE(item->hasActiveFocus()) << knop;
        Toets(toets);
        WachtOpEinde();
    }

    static std::string Naam(const QQuickItem* item)
    {
        return item ? std::string(item->metaObject()->className()) + " " + item->objectName().toStdString()
                    : std::string("nothing");
    }
};

TEST_F(FocusStroom, EachExportStepTakesTheKeyboardOnItsFirstControl)
{
    ASSERT_NE(Laad(), nullptr);

    Druk("ExporterenKnop", Qt::Key_Return);
    ASSERT_TRUE(hoofd->isExportBronFormaat());
    auto* eerste = EersteControl("StapBronFormaat");
    ASSERT_NE(eerste, nullptr);
    EXPECT_EQ(eerste->objectName(), QStringLiteral("HerlaadKnop"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Focus() == eerste; }, 2000)) << Naam(Focus());

    Druk("VolgendeKnop", Qt::Key_Return);
    ASSERT_TRUE(hoofd->isExportSelectie());
    eerste = EersteControl("StapSelectie");
    ASSERT_NE(eerste, nullptr);
    EXPECT_EQ(eerste->objectName(), QStringLiteral("AllesKeuze"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Focus() == eerste; }, 2000)) << Naam(Focus());

    Druk("VorigeKnop", Qt::Key_Space);
    ASSERT_TRUE(hoofd->isExportBronFormaat());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Focus() == EersteControl("StapBronFormaat"); }, 2000)) << Naam(Focus());
}

TEST_F(FocusStroom, TheImportTakesTheKeyboardOnTheWizardsFirstControl)
{
    ASSERT_NE(Laad(), nullptr);
    Druk("ImporterenKnop", Qt::Key_Return);
    ASSERT_TRUE(hoofd->isImporteren());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Focus() && Focus()->objectName() == QStringLiteral("ProgrammaKeuze"); },
                                5000))
        << Naam(Focus());
}

} // namespace
} // namespace Quenvaris::Exchange
