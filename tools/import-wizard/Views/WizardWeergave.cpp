/*
 * Bridges the wizard's C++ objects and its QML view. A one-time registration makes the view models
 * known under one module URI as types that QML may name but not create, and adds two singletons
 * and one helper that QML does create. The theme singleton turns changes of the application
 * palette into a light-or-dark signal that bindings can follow. The helper waits until it holds
 * both a wizard and a visual item, then fills in the wizard's link opener if that is still empty.
 */
#include "Views/WizardWeergave.h"

#include "Host/VensterLinkOpener.h"
#include "ViewModels/Kit/ImportTekstenObject.h"
#include "ViewModels/Kit/Opdracht.h"
#include "ViewModels/Kit/RijenModel.h"
#include "ViewModels/Stappen/AnalyseStap.h"
#include "ViewModels/Stappen/BeveiligdeMapRij.h"
#include "ViewModels/Stappen/BoomRegel.h"
#include "ViewModels/Stappen/BronStap.h"
#include "ViewModels/Stappen/DoelStap.h"
#include "ViewModels/Stappen/PincodesStap.h"
#include "ViewModels/Stappen/ProgrammaKeuze.h"
#include "ViewModels/Stappen/ProgrammaStap.h"
#include "ViewModels/Stappen/TekstDatumVolgordeWeergave.h"
#include "ViewModels/Stappen/TekstKolomWeergave.h"
#include "ViewModels/Stappen/ToewijzingStap.h"
#include "ViewModels/Stappen/UitvoerenStap.h"
#include "ViewModels/Stappen/VragenstellerKandidaat.h"
#include "ViewModels/Stappen/VragenstellerLijst.h"
#include "ViewModels/Stappen/VragenstellerRij.h"
#include "ViewModels/Stappen/VragenstellerStap.h"
#include "ViewModels/WizardViewModel.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlEngine>

namespace Wizard {

namespace {

constexpr const char* ModellenUri = "Quenvaris.Wizard.Modellen";

// T has to be a QObject type with meta-object data. Bindings can then use its properties and
// signals, while an attempt to declare one in QML fails with this message.
template <class T> void RegistreerAlleenLezen(const char* naam)
{
    qmlRegisterUncreatableType<T>(ModellenUri, 1, 0, naam, QStringLiteral("made by the wizard"));
}

} // namespace

QUrl WizardWeergaveAdres()
{
    return QUrl(QStringLiteral("qrc:/Quenvaris/Wizard/WizardStappenControl.qml"));
}

void RegistreerWizardWeergave()
{
    // The initialiser of a local static runs once, even when several threads arrive together, so
    // later calls register nothing twice. The bool exists just to hang that on.
    static const bool geregistreerd = [] {
        RegistreerAlleenLezen<WizardViewModel>("WizardViewModel");
        RegistreerAlleenLezen<ImportTekstenObject>("ImportTekstenObject");
        RegistreerAlleenLezen<Opdracht>("Opdracht");
        RegistreerAlleenLezen<RijenModel>("RijenModel");
        RegistreerAlleenLezen<StapToestand>("StapToestand");
        RegistreerAlleenLezen<ProgrammaStap>("ProgrammaStap");
        RegistreerAlleenLezen<BronStap>("BronStap");
        RegistreerAlleenLezen<ToewijzingStap>("ToewijzingStap");
        RegistreerAlleenLezen<AnalyseStap>("AnalyseStap");
        RegistreerAlleenLezen<PincodesStap>("PincodesStap");
        RegistreerAlleenLezen<VragenstellerStap>("VragenstellerStap");
        RegistreerAlleenLezen<DoelStap>("DoelStap");
        RegistreerAlleenLezen<UitvoerenStap>("UitvoerenStap");
        RegistreerAlleenLezen<ProgrammaKeuze>("ProgrammaKeuze");
        RegistreerAlleenLezen<TekstKolomWeergave>("TekstKolomWeergave");
        RegistreerAlleenLezen<TekstDatumVolgordeWeergave>("TekstDatumVolgordeWeergave");
        RegistreerAlleenLezen<BoomRegel>("BoomRegel");
        RegistreerAlleenLezen<BeveiligdeMapRij>("BeveiligdeMapRij");
        RegistreerAlleenLezen<VragenstellerLijst>("VragenstellerLijst");
        RegistreerAlleenLezen<VragenstellerRij>("VragenstellerRij");
        RegistreerAlleenLezen<VragenstellerKandidaat>("VragenstellerKandidaat");
        RegistreerAlleenLezen<KandidatenModel>("KandidatenModel");
        // The callback runs once per engine and the engine owns what it returns, so two engines
        // have separate instances.
        qmlRegisterSingletonType<ThemaVariant>(ModellenUri, 1, 0, "ThemaVariant",
                                               [](QQmlEngine*, QJSEngine*) -> QObject* { return new ThemaVariant; });
        qmlRegisterSingletonType<Marges>(ModellenUri, 1, 0, "Marges",
                                         [](QQmlEngine*, QJSEngine*) -> QObject* { return new Marges; });
        qmlRegisterType<LinkOpenerRegel>(ModellenUri, 1, 0, "LinkOpenerRegel");
        return true;
    }();
    Q_UNUSED(geregistreerd);
}

ThemaVariant::ThemaVariant(QObject* ouder)
    : QObject(ouder)
{
    if (auto* app = QCoreApplication::instance())
        app->installEventFilter(this);
    Beoordeel();
}

bool ThemaVariant::eventFilter(QObject* object, QEvent* gebeurtenis)
{
    // A filter on the application object also sees events meant for other objects, hence the check
    // on the receiver. The event is passed on either way.
    if (object == QCoreApplication::instance() && gebeurtenis->type() == QEvent::ApplicationPaletteChange)
        Beoordeel();
    return QObject::eventFilter(object, gebeurtenis);
}

QFont ThemaVariant::vasteBreedte() const
{
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

void ThemaVariant::Beoordeel()
{
    // Lightness runs from 0 to 255. A window colour of #202024 has (36 + 32) / 2 = 34 and counts
    // as dark; #F0F0F0 has 240 and counts as light.
    const bool donker = QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
    if (donker == m_donker)
        return;
    m_donker = donker;
    Q_EMIT donkerChanged();
}

LinkOpenerRegel::LinkOpenerRegel(QObject* ouder)
    : QObject(ouder)
{
}

void LinkOpenerRegel::setWizard(WizardViewModel* wizard)
{
    if (m_wizard == wizard)
        return;
    m_wizard = wizard;
    Q_EMIT wizardChanged();
    Pas();
}

void LinkOpenerRegel::setBesturing(QQuickItem* besturing)
{
    if (m_besturing == besturing)
        return;
    m_besturing = besturing;
    Q_EMIT besturingChanged();
    Pas();
}

// Both setters end here, so the order in which QML assigns the properties does not matter. An
// opener that is already there stays, even when the visual item changes later.
void LinkOpenerRegel::Pas()
{
    if (!m_wizard || !m_besturing || m_wizard->LinkOpener)
        return;
    m_wizard->LinkOpener = std::make_shared<VensterLinkOpener>(m_besturing.data());
}

} // namespace Wizard
