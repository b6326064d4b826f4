#pragma once

// A wizard with something to show on every page: three loose charts (querent
// rows), two protected folders and two text columns.

#include "ViewModels/Kit/RijenModel.h"
#include "ViewModels/Stappen/AnalyseStap.h"
#include "ViewModels/Stappen/BeveiligdeMapRij.h"
#include "ViewModels/Stappen/PincodesStap.h"
#include "ViewModels/Stappen/TekstKolomWeergave.h"
#include "ViewModels/Stappen/ToewijzingStap.h"
#include "ViewModels/Stappen/VeldSoortKeuze.h"
#include "ViewModels/Stappen/VragenstellerStap.h"
#include "ViewModels/WizardViewModel.h"

#include "testsupport/BronVoorbeelden.h"
#include "testsupport/LijstInhoud.h"

#include <memory>
#include <utility>
#include <vector>

namespace Wizard::Test {

inline void VulVoorElkePagina(WizardViewModel& wizard)
{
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
}

inline constexpr std::pair<const char*, WizardStap> ElkeStap[] = {
    {"programma", WizardStap::Programma}, {"bron", WizardStap::Bron},
    {"toewijzing", WizardStap::Toewijzing}, {"analyse", WizardStap::Analyse},
    {"pincodes", WizardStap::Pincodes}, {"vragensteller", WizardStap::Vragensteller},
    {"doel", WizardStap::Doel}, {"uitvoeren", WizardStap::Uitvoeren},
};

} // namespace Wizard::Test
