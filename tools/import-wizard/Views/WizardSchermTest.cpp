/*
 * Loads the wizard's view on a filled view model and takes pictures of it. One test runs through
 * the languages, both palettes and the pages, the other opens a drop-down under the dark palette
 * and measures its colours. Both take a wizard from NieuweWizard, put content in it and pass it to
 * Laad, then work on m_venster, which is captured and receives the keys. The palette belongs to
 * the whole application, so both keep the one they found and set it back at the end.
 */
#include "ViewModels/Kit/RijenModel.h"
#include "ViewModels/Stappen/AnalyseStap.h"
#include "ViewModels/Stappen/BeveiligdeMapRij.h"
#include "ViewModels/Stappen/PincodesStap.h"
#include "ViewModels/Stappen/TekstKolomWeergave.h"
#include "ViewModels/Stappen/ToewijzingStap.h"
#include "ViewModels/Stappen/VeldSoortKeuze.h"
#include "ViewModels/Stappen/VragenstellerStap.h"
#include "testhulp/ElkePagina.h"
#include "testhulp/Schermafdruk.h"
#include "testhulp/WeergaveVoorTests.h"

#include "testsupport/BronVoorbeelden.h"
#include "testsupport/LijstInhoud.h"
#include "texts/Taal.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTest>

#include <gtest/gtest.h>

using namespace Wizard;
using Wizard::Test::WizardWeergaveTest;

namespace {

class SchermWizardWeergave : public WizardWeergaveTest {};

// Every page in each language, light and dark; the palette is switched while
// the view lives, so the pictures also show that it recolours in place.
TEST_F(SchermWizardWeergave, SavesEveryPageInEachLanguageLightAndDark)
{
    auto& wizard = NieuweWizard();
    Wizard::Test::VulVoorElkePagina(wizard);
    ASSERT_NE(Laad(wizard), nullptr);

    // The palette found at the start doubles as the light variant.
    const QPalette licht = QGuiApplication::palette();
    for (const auto* taal : Kern::Taal::Alle()) {
        wizard.ZetTeksten(*taal);
        for (const bool donker : {false, true}) {
            QGuiApplication::setPalette(donker ? Wizard::Test::DonkerPalet() : licht);
            for (const auto& [naam, stap] : Wizard::Test::ElkeStap) {
                wizard.ZetStap(stap);
                // Lets pending palette and page changes reach the items first; otherwise the
                // picture could still show the previous state.
                QCoreApplication::processEvents();
                Wizard::Test::BewaarSchermafdruk(m_venster, QStringLiteral("wizard-%1-%2-%3")
                                                                .arg(QLatin1String(naam), taal->TaalCode(),
                                                                     donker ? QStringLiteral("donker")
                                                                            : QStringLiteral("licht")));
            }
        }
    }
    QGuiApplication::setPalette(licht);
    wizard.ZetTeksten(Kern::Taal::Engels());
}

// A drop-down's list opens in a pop-up outside the view's items; it takes the
// dark palette too.
TEST_F(SchermWizardWeergave, AnOpenDropDownIsDarkInTheDarkTheme)
{
    auto& wizard = NieuweWizard();
    auto* opties = qobject_cast<VeldSoortOpties*>(wizard.toewijzing()->veldSoortOpties());
    // Two kinds are enough to fill the list, and one of them is the kind the column below carries.
    opties->Vervang({{Kern::TekstVeldSoort::Negeren, QStringLiteral("Negeren")},
                     {Kern::TekstVeldSoort::Naam, QStringLiteral("Naam")}});
    std::vector<std::unique_ptr<QObject>> kolommen;
    kolommen.push_back(std::make_unique<TekstKolomWeergave>(0, QStringLiteral("Naam"),
                                                            QStringList {QStringLiteral("Jansen")}, opties,
                                                            Kern::TekstVeldSoort::Naam, false));
    wizard.toewijzing()->Kolommen()->Vervang(std::move(kolommen));
    wizard.ZetStap(WizardStap::Toewijzing);
    const QPalette licht = QGuiApplication::palette();
    // Set before Laad, so this view is born dark, while the other test recolours a living one.
    QGuiApplication::setPalette(Wizard::Test::DonkerPalet());
    ASSERT_NE(Laad(wizard), nullptr);

    const auto keuzes = ZoekAlle("VeldSoortKeuze");
    ASSERT_EQ(keuzes.size(), 1u);
    auto* keuze = keuzes.front();
    // A key press goes to the item with active focus, and Space then opens the list.
    QMetaObject::invokeMethod(keuze, "forceActiveFocus");
    QTest::keyClick(&m_venster, Qt::Key_Space);
    QCoreApplication::processEvents();
    auto* popup = keuze->property("popup").value<QObject*>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->property("visible").toBool());
    auto* palet = popup->property("palette").value<QObject*>();
    ASSERT_NE(palet, nullptr);
    // Lightness runs from 0 to 255, so 128 is the middle: a dark base under light text passes
    // whatever the exact shades are.
    EXPECT_LT(palet->property("base").value<QColor>().lightness(), 128);
    EXPECT_GT(palet->property("text").value<QColor>().lightness(), 128);
    Wizard::Test::BewaarSchermafdruk(m_venster, QStringLiteral("wizard-keuzelijst-open-donker"));

    QTest::keyClick(&m_venster, Qt::Key_Escape);
    QCoreApplication::processEvents();
    QGuiApplication::setPalette(licht);
}

} // namespace
