#pragma once

// A wizard with something to show on every page: loose charts (querent rows),
// protected folders, text columns and, when asked, messages.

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

#include <QStringListModel>

#include <memory>
#include <utility>
#include <vector>

namespace Wizard::Test {

// How much each page shows: a few rows, or as much as a long text file gives
// (thirteen columns, many messages and warnings, a dozen protected folders
// and querents), so that the pictures and the fit checks see full pages.
struct PaginaVulling {
    int vragers = 3;
    int mappen = 2;
    int kolommen = 2;
    int meldingen = 0;
};
inline constexpr PaginaVulling VollePaginas {4, 12, 13, 12};

inline void VulVoorElkePagina(WizardViewModel& wizard, const PaginaVulling& vulling = {})
{
    wizard.analyse()->HerberekenPlanKernAsync = [] { return Taak<Niets>::Klaar({}); };
    auto inhoud = std::make_shared<Kern::Test::LijstInhoud>();
    for (qint32 i = 0; i < vulling.vragers; ++i)
        inhoud->PersonenLijst.push_back(Kern::Test::Persoon(10001 + i, QStringLiteral("Vrager %1").arg(i), true, true));
    wizard.ZetInhoud(inhoud);
    wizard.vragensteller()->VerversVragenstellerRijenIndienNodig();
    std::vector<std::unique_ptr<QObject>> mappen;
    for (int i = 0; i < vulling.mappen; ++i)
        mappen.push_back(std::make_unique<BeveiligdeMapRij>(QStringLiteral("Beschermde map %1").arg(i + 1), i));
    wizard.pincodes()->beveiligdeMappen()->Vervang(std::move(mappen));
    auto* opties = qobject_cast<VeldSoortOpties*>(wizard.toewijzing()->veldSoortOpties());
    std::vector<std::unique_ptr<QObject>> kolommen;
    for (int i = 0; i < vulling.kolommen; ++i)
        kolommen.push_back(std::make_unique<TekstKolomWeergave>(
            i, QStringLiteral("Kolom %1").arg(i + 1),
            QStringList {QStringLiteral("Jansen-Pietersen van den Broek"), QStringLiteral("01-02-1970"),
                         QStringLiteral("Amsterdam")},
            opties, i == 0 ? Kern::TekstVeldSoort::Naam : Kern::TekstVeldSoort::Negeren, false));
    wizard.toewijzing()->Kolommen()->Vervang(std::move(kolommen));
    QStringList meldingen;
    for (int i = 0; i < vulling.meldingen; ++i)
        meldingen << QStringLiteral("Regel %1: de datum \"31-02-1970\" bestaat niet; de persoon is overgeslagen.")
                         .arg(i + 2);
    if (!meldingen.isEmpty()) {
        qobject_cast<QStringListModel*>(wizard.toewijzing()->tekstMeldingen())->setStringList(meldingen);
        wizard.analyse()->waarschuwingen()->setStringList(meldingen);
    }
}

inline constexpr std::pair<const char*, WizardStap> ElkeStap[] = {
    {"programma", WizardStap::Programma}, {"bron", WizardStap::Bron},
    {"toewijzing", WizardStap::Toewijzing}, {"analyse", WizardStap::Analyse},
    {"pincodes", WizardStap::Pincodes}, {"vragensteller", WizardStap::Vragensteller},
    {"doel", WizardStap::Doel}, {"uitvoeren", WizardStap::Uitvoeren},
};

} // namespace Wizard::Test
