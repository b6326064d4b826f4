/*
 * Drives the main view by keyboard alone, checking the order in which Tab reaches controls, what
 * Space does on them and whether focus scrolls them into view. TabVolgorde records one round of
 * focus stops, and Alleen reduces it to the names a test cares about. The longer walks first clear
 * the focus that a step sets on arrival, so that recording starts from no control. The other tests
 * put focus on one control, press Space and read the result from hoofd.
 */
#include "Views/testhulp/HoofdWeergaveVoorTests.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace Quenvaris::Exchange {
namespace {

using Test::HoofdWeergaveTest;

class Toetsenbord : public HoofdWeergaveTest {
protected:
    // The named controls that Tab reaches, in order, from the first, once
    // round; unnamed ones (list items, rows) as "-".
    QStringList TabVolgorde(int maximum = 60)
    {
        QStringList volgorde;
        QQuickItem* eerste = nullptr;
        // The limit ends the walk if focus never returns to its first stop, for example when it is
        // caught in a loop further on.
        for (int i = 0; i < maximum; ++i) {
            Toets(Qt::Key_Tab);
            auto* focus = m_venster.activeFocusItem();
            if (!focus)
                break;
            // Items are compared, not names, so several controls that share a name each count as a
            // stop. With stops A, B and C, the fourth Tab lands on A again and the result is A B
            // C.
            if (focus == eerste)
                break;
            if (!eerste)
                eerste = focus;
            volgorde.append(focus->objectName().isEmpty() ? QStringLiteral("-") : focus->objectName());
        }
        return volgorde;
    }

    // The named entries of `volgorde` that are in `namen`, in their order.
    static QStringList Alleen(const QStringList& volgorde, const QStringList& namen)
    {
        QStringList gevonden;
        // The order and the repeats of `volgorde` are kept, whatever the order of `namen`, so a
        // control reached too early or twice still shows up in the comparison.
        for (const auto& naam : volgorde)
            if (namen.contains(naam))
                gevonden.append(naam);
        return gevonden;
    }
};

TEST_F(Toetsenbord, TabWalksTheStartScreenInReadingOrder)
{
    ASSERT_NE(Laad(), nullptr);
    // The whole walk is compared without a filter, so an extra stop, even an unnamed one shown as
    // "-", fails the test.
    EXPECT_EQ(TabVolgorde(), (QStringList {QStringLiteral("VlagNederlands"), QStringLiteral("VlagEngels"),
                                           QStringLiteral("VlagDuits"), QStringLiteral("VlagFrans"),
                                           QStringLiteral("ExporterenKnop"), QStringLiteral("ImporterenKnop")}));
}

TEST_F(Toetsenbord, TabWalksTheFormatStepInReadingOrder)
{
    ASSERT_NE(Laad(), nullptr);
    NaarExportStap(HoofdViewModel::ExportStap::BronFormaat);
    // These choices are made before the walk because its expected stops include the house system
    // list and the tick boxes per kind.
    hoofd->setGekozenFormaat(Formaat(QStringLiteral("zodx")));
    hoofd->setIsAnderProgramma(true);
    hoofd->setIsPerKaartsoort(true);
    Vernieuw();
    // The step came up on its first control; the walk starts from no control.
    ASSERT_NE(m_venster.activeFocusItem(), nullptr);
    EXPECT_EQ(m_venster.activeFocusItem()->objectName(), QStringLiteral("HerlaadKnop"));
    m_venster.activeFocusItem()->setFocus(false);
    const QStringList namen {QStringLiteral("VlagFrans"),        QStringLiteral("FormaatKeuze"),
                             QStringLiteral("ZodxInformatieKnop"), QStringLiteral("AndereQuenvarisKeuze"),
                             QStringLiteral("AnderProgrammaKeuze"), QStringLiteral("HuizenSysteem"),
                             QStringLiteral("AllesKeuze"),        QStringLiteral("PerSoortKeuze"),
                             QStringLiteral("PerKaartKeuze"),     QStringLiteral("WijktAfVink"),
                             QStringLiteral("VorigeKnop"),        QStringLiteral("VolgendeKnop")};
    // The limit is raised from 60 because every format and every kind is a stop of its own.
    const auto volgorde = TabVolgorde(200);
    QStringList zonderHerhaling;
    // Only neighbouring repeats are merged: FormaatKeuze FormaatKeuze ZodxInformatieKnop becomes
    // FormaatKeuze ZodxInformatieKnop. A name that comes back after another listed one stays in
    // twice and fails the comparison.
    for (const auto& naam : Alleen(volgorde, namen))
        if (zonderHerhaling.isEmpty() || zonderHerhaling.back() != naam)
            zonderHerhaling.append(naam);
    // Counted in the raw walk, since the merged list no longer tells how many stops shared a name.
    EXPECT_EQ(volgorde.count(QStringLiteral("FormaatKeuze")), hoofd->formaten()->aantal()) << "every format";
    EXPECT_EQ(volgorde.count(QStringLiteral("WijktAfVink")), hoofd->huizenSysteemSoorten()->aantal());
    EXPECT_EQ(zonderHerhaling,
              (QStringList {QStringLiteral("VlagFrans"), QStringLiteral("FormaatKeuze"),
                            QStringLiteral("ZodxInformatieKnop"), QStringLiteral("AndereQuenvarisKeuze"),
                            QStringLiteral("AnderProgrammaKeuze"), QStringLiteral("HuizenSysteem"),
                            QStringLiteral("AllesKeuze"), QStringLiteral("PerSoortKeuze"),
                            QStringLiteral("PerKaartKeuze"), QStringLiteral("WijktAfVink"),
                            QStringLiteral("VorigeKnop"), QStringLiteral("VolgendeKnop")}))
        << volgorde.join(QLatin1Char(' ')).toStdString();
}

// The unlock button of a locked folder is reached by Tab and pressed by Space,
// so a folder can be unlocked without the mouse.
TEST_F(Toetsenbord, TabReachesTheSelectionsControlsAndSpaceAsksForAnUnlock)
{
    ASSERT_NE(Laad(), nullptr);
    NaarExportStap(HoofdViewModel::ExportStap::Selectie);
    hoofd->setEenSelectieGekozen(true);
    Vernieuw();
    // The step came up on its first control; the walk starts from no control.
    ASSERT_NE(m_venster.activeFocusItem(), nullptr);
    EXPECT_EQ(m_venster.activeFocusItem()->objectName(), QStringLiteral("AllesKeuze"));
    m_venster.activeFocusItem()->setFocus(false);
    const auto volgorde = TabVolgorde(200);
    QStringList eerste;
    for (const auto& naam : Alleen(volgorde, {QStringLiteral("AllesKeuze"), QStringLiteral("SelectieKeuze"),
                                              QStringLiteral("NamenVervangen"), QStringLiteral("ZoekVeld"),
                                              QStringLiteral("UitklapKnop"), QStringLiteral("MapVink"),
                                              QStringLiteral("OntgrendelKnop"), QStringLiteral("ZonderMapUitklapKnop"),
                                              QStringLiteral("VorigeKnop"), QStringLiteral("VolgendeKnop")}))
        if (eerste.isEmpty() || eerste.back() != naam)
            eerste.append(naam);
    // Only the first six names are fixed, up to the expand button and tick box that come first in
    // the tree. What follows depends on the folders, so the checks below look just for the unlock
    // button and the last two names.
    EXPECT_EQ(eerste.mid(0, 6), (QStringList {QStringLiteral("AllesKeuze"), QStringLiteral("SelectieKeuze"),
                                              QStringLiteral("NamenVervangen"), QStringLiteral("ZoekVeld"),
                                              QStringLiteral("UitklapKnop"), QStringLiteral("MapVink")}))
        << volgorde.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(eerste.contains(QStringLiteral("OntgrendelKnop")));
    // Nothing is ticked yet, so the disabled export button is no stop.
    EXPECT_EQ(eerste.mid(eerste.size() - 2).join(QLatin1Char(' ')), QStringLiteral("ZonderMapUitklapKnop VorigeKnop"))
        << volgorde.join(QLatin1Char(' ')).toStdString();

    while (m_venster.activeFocusItem()->objectName() != QLatin1String("OntgrendelKnop"))
        Toets(Qt::Key_Tab);
    Toets(Qt::Key_Space);
    // One press of Space must give exactly one request.
    ASSERT_EQ(venster.Gevraagd.size(), 1u);
    auto* rij = qobject_cast<SelectieMapRij*>(venster.Gevraagd.front());
    ASSERT_NE(rij, nullptr);
    // The row handed to the window is still locked, so Space asks for the unlock and does not
    // perform it.
    EXPECT_FALSE(rij->isToegankelijk());
}

// Tab brings every control it reaches into view, also below the fold of a
// scroll area and inside a scrolling panel within it.
TEST_F(Toetsenbord, TabScrollsTheFocusedControlIntoView)
{
    // The window is kept small so that the step does not fit and has to scroll.
    ASSERT_NE(Laad(QSize(720, 560)), nullptr);
    NaarExportStap(HoofdViewModel::ExportStap::BronFormaat);
    hoofd->setGekozenFormaat(Formaat(QStringLiteral("zodx")));
    hoofd->setIsAnderProgramma(true);
    hoofd->setIsPerKaartsoort(true);
    Vernieuw();
    auto* stap = Zoek("StapBronFormaat");
    // Taken once, in scene coordinates: scrolling moves the content inside the step, not the step
    // itself.
    const QRectF gebied = stap->mapRectToScene(QRectF(0, 0, stap->width(), stap->height()));
    // If everything fitted, the checks below would pass without any scrolling, so the overflow is
    // required first.
    ASSERT_GT(stap->property("contentHeight").toReal(), stap->height());

    int gezien = 0;
    for (int i = 0; i < 80; ++i) {
        Toets(Qt::Key_Tab);
        // Scrolling may follow the focus change through events, so these are handled before the
        // position is measured.
        QCoreApplication::processEvents();
        Vernieuw();
        auto* focus = m_venster.activeFocusItem();
        ASSERT_NE(focus, nullptr);
        // This button comes after the step's own controls in Tab order, so reaching it ends the
        // walk.
        if (focus->objectName() == QLatin1String("VorigeKnop"))
            break;
        // Stops outside the step, such as the flags, do not scroll with it and are not measured.
        if (!stap->isAncestorOf(focus))
            continue;
        ++gezien;
        const QRectF plek = focus->mapRectToScene(QRectF(0, 0, focus->width(), focus->height()));
        // The control must lie wholly inside the area. With an area from 100 to 400, a control at
        // 380 with height 30 ends at 410 and fails.
        EXPECT_TRUE(gebied.contains(plek)) << focus->objectName().toStdString() << " at " << plek.y() << "+"
                                           << plek.height() << " outside " << gebied.y() << "+" << gebied.height();
    }
    // Guards against a walk that ends early or stays outside the step, which would otherwise pass
    // with few or no controls measured.
    EXPECT_GT(gezien, 20);
}

TEST_F(Toetsenbord, SpaceOnAFlagChoosesItsLanguage)
{
    ASSERT_NE(Laad(), nullptr);
    // The Tab reason gives the flag focus as the keyboard would, without walking there.
    Zoek("VlagDuits")->forceActiveFocus(Qt::TabFocusReason);
    Toets(Qt::Key_Space);
    EXPECT_TRUE(hoofd->isDuits());
    // A flag acts as one choice out of several: a second press must not clear it, as it would on a
    // tick box.
    Toets(Qt::Key_Space);
    EXPECT_TRUE(hoofd->isDuits()) << "the chosen language stays chosen";
    EXPECT_TRUE(Zoek("VlagDuits")->property("checked").toBool());
}

TEST_F(Toetsenbord, SpaceTogglesATickBox)
{
    ASSERT_NE(Laad(), nullptr);
    NaarExportStap(HoofdViewModel::ExportStap::Selectie);
    Zoek("NamenVervangen")->forceActiveFocus(Qt::TabFocusReason);
    Toets(Qt::Key_Space);
    EXPECT_TRUE(hoofd->namenVervangen());
    // Unlike on a flag, the second press undoes the first.
    Toets(Qt::Key_Space);
    EXPECT_FALSE(hoofd->namenVervangen());
}

TEST_F(Toetsenbord, SpaceChoosesAFormat)
{
    ASSERT_NE(Laad(), nullptr);
    NaarExportStap(HoofdViewModel::ExportStap::BronFormaat);
    // Taking the last format means that, with more than one on offer, a choice that merely stayed
    // on the first would not pass.
    auto* laatste = ZoekAlle("FormaatKeuze").back();
    laatste->forceActiveFocus(Qt::TabFocusReason);
    Toets(Qt::Key_Space);
    // Compares the row itself, so the view model must hold the very object that the pressed item
    // shows.
    EXPECT_EQ(hoofd->gekozenFormaat(), laatste->property("rij").value<ExportKeuzeRij*>());
}

} // namespace
} // namespace Quenvaris::Exchange
