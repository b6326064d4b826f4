/*
 * Gives the resource address of the main window's view and registers the C++ types that view uses
 * in one QML module, version 1.0. Registration goes through a single template, so a further type
 * needs one more line in the list; the wizard's view and the unlock dialogs bring their own
 * registrations.
 */
#include "Views/HoofdWeergave.h"

#include "ViewModels/ExchangeTekstenObject.h"
#include "ViewModels/ExportKeuze.h"
#include "ViewModels/GeleendeRijenModel.h"
#include "ViewModels/HoofdViewModel.h"
#include "ViewModels/HuizenSysteemKaartenModel.h"
#include "ViewModels/HuizenSysteemOptie.h"
#include "ViewModels/HuizenSysteemRijen.h"
#include "ViewModels/ScheidingstekenKeuze.h"
#include "ViewModels/SelectieMapRij.h"
#include "ViewModels/SelectiePersoonRij.h"
#include "Views/OntgrendelDialogen.h"
#include "Views/WizardWeergave.h"

#include <QQmlEngine>

namespace Quenvaris::Exchange {

namespace {

constexpr const char* ModellenUri = "Quenvaris.Exchange.Modellen";

// QML may name T, for instance as the type of a property, but an attempt to create one there fails
// with this message. The instances have to come from C++.
template <class T> void RegistreerAlleenLezen(const char* naam)
{
    qmlRegisterUncreatableType<T>(ModellenUri, 1, 0, naam, QStringLiteral("Made by the program, not by QML."));
}

} // namespace

QUrl HoofdWeergaveAdres()
{
    return QUrl(QStringLiteral("qrc:/Quenvaris/Exchange/HoofdWeergave.qml"));
}

void RegistreerHoofdWeergave()
{
    // The static's initialiser does the work, so a second call skips the whole list, and C++ makes
    // a concurrent caller wait until the first is done.
    static const bool geregistreerd = [] {
        Wizard::RegistreerWizardWeergave();
        // The dialogs are part of the same module.
        RegistreerOntgrendelDialogen();
        RegistreerAlleenLezen<HoofdViewModel>("HoofdViewModel");
        RegistreerAlleenLezen<ExchangeTekstenObject>("ExchangeTekstenObject");
        RegistreerAlleenLezen<GeleendeRijenModel>("GeleendeRijenModel");
        RegistreerAlleenLezen<ExportKeuzeRij>("ExportKeuzeRij");
        RegistreerAlleenLezen<ScheidingstekenKeuze>("ScheidingstekenKeuze");
        RegistreerAlleenLezen<HuizenSysteemOptieRij>("HuizenSysteemOptieRij");
        RegistreerAlleenLezen<HuizenSysteemRij>("HuizenSysteemRij");
        RegistreerAlleenLezen<HuizenSysteemSoortRij>("HuizenSysteemSoortRij");
        RegistreerAlleenLezen<HuizenSysteemKaartenModel>("HuizenSysteemKaartenModel");
        RegistreerAlleenLezen<SelectieMapRij>("SelectieMapRij");
        RegistreerAlleenLezen<SelectiePersoonRij>("SelectiePersoonRij");
        return true;
    }();
    Q_UNUSED(geregistreerd);
}

} // namespace Quenvaris::Exchange
