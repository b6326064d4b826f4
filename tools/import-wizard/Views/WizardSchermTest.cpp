#include "ViewModels/Kit/RijenModel.h"
#include "ViewModels/Stappen/AnalyseStap.h"
#include "ViewModels/Stappen/BeveiligdeMapRij.h"
#include "ViewModels/Stappen/PincodesStap.h"
#include "ViewModels/Stappen/TekstKolomWeergave.h"
#include "ViewModels/Stappen/ToewijzingStap.h"
#include "ViewModels/Stappen/VeldSoortKeuze.h"
#include "ViewModels/Stappen/VragenstellerStap.h"
#include "testhulp/Schermafdruk.h"
#include "testhulp/WeergaveVoorTests.h"

#include "testsupport/BronVoorbeelden.h"
#include "testsupport/LijstInhoud.h"
#include "texts/Taal.h"

#include <QGuiApplication>
#include <QPalette>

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
    wizard.analyse()->HerberekenPlanKernAsync = [] { return Taak<Niets>::Klaar({}); };
    auto inhoud = std::make_shared<Kern::Test::LijstInhoud>();
    for (qint32 i = 0; i < 3; ++i)
        inhoud->PersonenLijst.push_back(Kern::Test::Persoon(10001 + i, QStringLiteral("Vrager %1").arg(i), true, true));
    wizard.ZetInhoud(inhoud);
    wizard.vragensteller()->VerversVragenstellerRijenIndienNodig();
    std::vector<std::unique_ptr<QObject>> mappen;
    mappen.push_back(std::make_unique<BeveiligdeMapRij>(QStringLiteral("Klanten"), 0));
    mappen.push_back(std::make_unique<BeveiligdeMapRij>(QStringLiteral("Familie"), 1));
    wizard.pincodes()->beveiligdeMappen()->Vervang(std::move(mappen));
    auto* opties = qobject_cast<VeldSoortOpties*>(wizard.toewijzing()->veldSoortOpties());
    std::vector<std::unique_ptr<QObject>> kolommen;
    kolommen.push_back(std::make_unique<TekstKolomWeergave>(0, QStringLiteral("Naam"),
                                                            QStringList {QStringLiteral("Jansen"), QStringLiteral("Pietersen")},
                                                            opties, Kern::TekstVeldSoort::Naam, false));
    kolommen.push_back(std::make_unique<TekstKolomWeergave>(1, QStringLiteral("Geboren"),
                                                            QStringList {QStringLiteral("01-02-1970")}, opties,
                                                            Kern::TekstVeldSoort::Negeren, false));
    wizard.toewijzing()->Kolommen()->Vervang(std::move(kolommen));
    ASSERT_NE(Laad(wizard), nullptr);

    const QPalette licht = QGuiApplication::palette();
    const std::pair<const char*, WizardStap> stappen[] = {
        {"programma", WizardStap::Programma}, {"bron", WizardStap::Bron},
        {"toewijzing", WizardStap::Toewijzing}, {"analyse", WizardStap::Analyse},
        {"pincodes", WizardStap::Pincodes}, {"vragensteller", WizardStap::Vragensteller},
        {"doel", WizardStap::Doel}, {"uitvoeren", WizardStap::Uitvoeren},
    };
    for (const auto* taal : Kern::Taal::Alle()) {
        wizard.ZetTeksten(*taal);
        for (const bool donker : {false, true}) {
            QGuiApplication::setPalette(donker ? Wizard::Test::DonkerPalet() : licht);
            for (const auto& [naam, stap] : stappen) {
                wizard.ZetStap(stap);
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

} // namespace
