// Where the keyboard is after the wizard changes its page: on the new page's
// first control, whether Next or Back changed it, so a keyboard user goes on
// from there and not from a button that has gone or been switched off.

#include "testhulp/WeergaveVoorTests.h"

#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace Wizard;
using Wizard::Test::WizardWeergaveTest;

namespace {

class WizardFocus : public WizardWeergaveTest {
protected:
    // The first control that Tab reaches on the page.
    QQuickItem* EersteControl(const char* pagina) const
    {
        auto* item = Zoek(pagina);
        return item ? item->nextItemInFocusChain(true) : nullptr;
    }

    QQuickItem* Focus() const { return m_venster.activeFocusItem(); }

    void Druk(QQuickItem* knop, Qt::Key toets)
    {
        knop->forceActiveFocus(Qt::TabFocusReason);
        ASSERT_TRUE(knop->hasActiveFocus());
        QTest::keyClick(&m_venster, toets);
        QCoreApplication::processEvents();
    }
};

TEST_F(WizardFocus, NextByKeyLeavesTheFocusOnTheNewPagesFirstControl)
{
    auto& wizard = NieuweWizard();
    ASSERT_NE(Laad(wizard), nullptr);
    // A program chosen by key, as a keyboard user chooses it.
    const auto keuzes = ZoekAlle("ProgrammaKeuze");
    ASSERT_FALSE(keuzes.empty());
    Druk(keuzes.front(), Qt::Key_Space);
    auto* vooruit = Zoek("VooruitKnop");
    ASSERT_TRUE(QTest::qWaitFor([&] { return vooruit->isEnabled(); }, 5000));

    Druk(vooruit, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.Stap() == WizardStap::Bron; }, 5000));
    auto* eerste = EersteControl("BronPagina");
    ASSERT_NE(eerste, nullptr);
    EXPECT_EQ(eerste->objectName(), QStringLiteral("BronPad"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Focus() == eerste; }, 2000))
        << "focus on " << (Focus() ? Focus()->metaObject()->className() : "nothing");
}

TEST_F(WizardFocus, BackByKeyLeavesTheFocusOnTheEarlierPagesFirstControl)
{
    auto& wizard = NieuweWizard();
    wizard.ZetStap(WizardStap::Bron);
    ASSERT_NE(Laad(wizard), nullptr);
    auto* terug = Zoek("TerugKnop");
    ASSERT_TRUE(QTest::qWaitFor([&] { return terug->isEnabled(); }, 5000));

    Druk(terug, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.Stap() == WizardStap::Programma; }, 5000));
    auto* eerste = EersteControl("ProgrammaPagina");
    ASSERT_NE(eerste, nullptr);
    EXPECT_EQ(eerste->objectName(), QStringLiteral("ProgrammaKeuze"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Focus() == eerste; }, 2000))
        << "focus on " << (Focus() ? Focus()->metaObject()->className() : "nothing");
}

} // namespace
