#include "ViewModels/Stappen/ProgrammaKeuze.h"
#include "ViewModels/Stappen/ProgrammaStap.h"
#include "ViewModels/Stappen/VeldSoortKeuze.h"
#include "ViewModels/Stappen/VragenstellerKandidaat.h"
#include "ViewModels/Stappen/VragenstellerVoorstel.h"
#include "testhulp/Contrast.h"
#include "testhulp/ElkePagina.h"
#include "testhulp/KeuzelijstRand.h"
#include "testhulp/Schermafdruk.h"
#include "testhulp/WeergaveVoorTests.h"
#include "testsupport/Sanitizers.h"

#include <QGuiApplication>
#include <QPalette>
#include <QQmlComponent>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Wizard;
using Wizard::Test::WizardWeergaveTest;

namespace {

struct PaginaGeval {
    const char* naam;
    WizardStap stap;
    bool donker;
};

std::vector<PaginaGeval> ElkePaginaLichtEnDonker()
{
    std::vector<PaginaGeval> gevallen;
    for (const bool donker : {false, true})
        for (const auto& [naam, stap] : Wizard::Test::ElkeStap)
            gevallen.push_back({naam, stap, donker});
    return gevallen;
}

std::string GevalNaam(const ::testing::TestParamInfo<PaginaGeval>& info)
{
    return std::string(info.param.naam) + (info.param.donker ? "Donker" : "Licht");
}

// Each page of the wizard in the light or the dark variant, its program
// chosen (the chosen row is highlighted).
class WizardPagina : public WizardWeergaveTest, public ::testing::WithParamInterface<PaginaGeval> {
protected:
    void SetUp() override
    {
        WizardWeergaveTest::SetUp();
        m_licht = QGuiApplication::palette();
        if (GetParam().donker)
            QGuiApplication::setPalette(Wizard::Test::DonkerPalet());
    }

    void TearDown() override { QGuiApplication::setPalette(m_licht); }

    QQuickItem* LaadPagina()
    {
        auto& wizard = NieuweWizard();
        Wizard::Test::VulVoorElkePagina(wizard);
        auto* programmas = wizard.programma()->programmas();
        if (programmas->rowCount() > 0)
            wizard.programma()->setGekozenProgramma(
                static_cast<ProgrammaKeuze*>(programmas->Rij(0))->sleutel());
        wizard.ZetStap(GetParam().stap);
        // The busy pages show Fusion's progress bar, whose tinted images Qt
        // keeps past their window; that is Qt's to free, not ours.
        const Kern::Test::LekkenGenegeerd vanQt;
        auto* weergave = Laad(wizard);
        if (weergave)
            m_venster.grabWindow();
        return weergave;
    }

    QPalette m_licht;
};

class WizardContrast : public WizardPagina {};

// Every text reads at 4.5:1 against what it is drawn on (3:1 when large), and
// every check box, radio button, text box and drop-down stands out at 3:1, in
// both variants.
TEST_P(WizardContrast, EveryTextAndEveryBoxStandsOut)
{
    auto* weergave = LaadPagina();
    ASSERT_NE(weergave, nullptr);
    const auto teksten = Wizard::Test::TekstenMetTeWeinigContrast(weergave);
    EXPECT_TRUE(teksten.empty()) << Wizard::Test::Beschrijf(teksten).toStdString();
    const auto randen = Wizard::Test::RandenMetTeWeinigContrast(weergave);
    EXPECT_TRUE(randen.empty()) << Wizard::Test::Beschrijf(randen).toStdString();
}

INSTANTIATE_TEST_SUITE_P(ElkePagina, WizardContrast, ::testing::ValuesIn(ElkePaginaLichtEnDonker()), GevalNaam);

class WizardFocusRand : public WizardPagina {};

// Tab walks the page; every control it reaches shows the focus frame, which
// stands out at 3:1 against the control's background (a chosen row's
// highlight included).
TEST_P(WizardFocusRand, EveryControlTabReachesShowsItsFrame)
{
    auto* weergave = LaadPagina();
    ASSERT_NE(weergave, nullptr);
    m_venster.requestActivate();
    QSet<QQuickItem*> gezien;
    QStringList soorten;
    for (int tab = 0; tab < 40; ++tab) {
        QTest::keyClick(&m_venster, Qt::Key_Tab);
        QCoreApplication::processEvents();
        QQuickItem* focus = m_venster.activeFocusItem();
        if (!focus || focus->property("focusReason").isNull() || gezien.contains(focus))
            continue;
        gezien.insert(focus);
        const QString soort = QString::fromLatin1(focus->metaObject()->className());
        soorten << soort;
        QQuickItem* rand = nullptr;
        for (auto* kind : focus->childItems())
            if (kind->objectName() == QLatin1String("FocusRand") && kind->isVisible())
                rand = kind;
        ASSERT_NE(rand, nullptr) << soort.toStdString() << " " << focus->objectName().toStdString()
                                 << " shows no focus frame";
        EXPECT_GE(rand->property("border").value<QObject*>()->property("width").toReal(), 2.0);
        const QColor kleur = Wizard::Test::OpScherm(
            rand, rand->property("border").value<QObject*>()->property("color").value<QColor>());
        const QColor achter = Wizard::Test::AchtergrondAchter(rand);
        EXPECT_GE(Wizard::Test::ContrastVerhouding(kleur, achter), 3.0)
            << soort.toStdString() << " " << focus->objectName().toStdString() << ": " << kleur.name().toStdString()
            << " on " << achter.name().toStdString();
    }
    // While nothing runs the execution page has no control to reach.
    if (GetParam().stap != WizardStap::Uitvoeren) {
        EXPECT_FALSE(gezien.isEmpty());
    }
    // The frame follows the focus: one frame, on the last control only.
    int zichtbaar = 0;
    std::function<void(QQuickItem*)> tel = [&](QQuickItem* item) {
        if (item->objectName() == QLatin1String("FocusRand") && item->isVisible())
            ++zichtbaar;
        for (auto* kind : item->childItems())
            tel(kind);
    };
    tel(weergave);
    EXPECT_EQ(zichtbaar, gezien.isEmpty() ? 0 : 1) << soorten.join(QLatin1Char(' ')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(ElkePagina, WizardFocusRand, ::testing::ValuesIn(ElkePaginaLichtEnDonker()), GevalNaam);

class WizardKeuzelijst : public WizardPagina {};

// The keyboard opens each drop-down list of the page and moves through it:
// the highlighted choice carries the focus frame, which stands out at 3:1
// from the choice, in both variants.
TEST_P(WizardKeuzelijst, TheKeyboardsChoiceInAnOpenListShowsTheFrame)
{
    auto* weergave = LaadPagina();
    ASSERT_NE(weergave, nullptr);
    // The open lists draw Fusion's tinted images, which Qt keeps past their
    // window; that is Qt's to free, not ours.
    const Kern::Test::LekkenGenegeerd vanQt;
    m_venster.requestActivate();
    // A querent's list of people opens once "an existing person" is chosen.
    for (auto* bestaande : ZoekAlle("BestaandeKeuze")) {
        bestaande->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&m_venster, Qt::Key_Space);
    }
    m_venster.grabWindow();
    const auto lijsten = Wizard::Test::ZichtbareKeuzelijsten(weergave);
    ASSERT_FALSE(lijsten.isEmpty());
    // Something to choose from: the kinds of a column's field, the people a
    // querent may be.
    for (auto* lijst : lijsten) {
        QObject* model = lijst->property("model").value<QObject*>();
        if (auto* soorten = qobject_cast<VeldSoortOpties*>(model))
            soorten->Vervang({{Kern::TekstVeldSoort::Negeren, QStringLiteral("Negeren")},
                              {Kern::TekstVeldSoort::Naam, QStringLiteral("Naam")},
                              {Kern::TekstVeldSoort::Notities, QStringLiteral("Notities")}});
        else if (auto* mensen = qobject_cast<KandidatenModel*>(model))
            mensen->Vervang({MaakKandidaat({{}, QStringLiteral("Anna de Vries"), false}, QString()),
                             MaakKandidaat({{}, QStringLiteral("Bram Smit"), true}, QStringLiteral("from this import"))});
        else
            FAIL() << "a list of " << (model ? model->metaObject()->className() : "nothing");
    }
    m_venster.grabWindow();
    for (auto* lijst : lijsten) {
        const QString schermafdruk = lijst == lijsten.front()
                                         ? QStringLiteral("wizard-keuzelijst-%1-%2")
                                               .arg(QString::fromLatin1(GetParam().naam),
                                                    GetParam().donker ? QStringLiteral("donker") : QStringLiteral("licht"))
                                         : QString();
        const auto tekort = Wizard::Test::KeuzeZonderFocusRand(m_venster, lijst, schermafdruk);
        EXPECT_FALSE(tekort.has_value()) << Wizard::Test::Beschrijf({*tekort}).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(PaginasMetKeuzelijsten, WizardKeuzelijst,
                         ::testing::Values(PaginaGeval {"toewijzing", WizardStap::Toewijzing, false},
                                           PaginaGeval {"toewijzing", WizardStap::Toewijzing, true},
                                           PaginaGeval {"vragensteller", WizardStap::Vragensteller, false},
                                           PaginaGeval {"vragensteller", WizardStap::Vragensteller, true}),
                         GevalNaam);

class WizardFocusKlik : public WizardWeergaveTest {};

// A click gives the focus without the frame: the pointer shows where the user is.
TEST_F(WizardFocusKlik, AClickedChoiceShowsNoFrameUntilTheKeyboardMoves)
{
    auto& wizard = NieuweWizard();
    auto* weergave = Laad(wizard);
    ASSERT_NE(weergave, nullptr);
    const auto keuzes = ZoekAlle("ProgrammaKeuze");
    ASSERT_FALSE(keuzes.empty());
    QQuickItem* keuze = keuzes.front();
    QTest::mouseClick(&m_venster, Qt::LeftButton, {}, keuze->mapToScene(QPointF(20, 10)).toPoint());
    QCoreApplication::processEvents();
    ASSERT_EQ(m_venster.activeFocusItem(), keuze);
    for (auto* kind : keuze->childItems())
        EXPECT_FALSE(kind->objectName() == QLatin1String("FocusRand") && kind->isVisible());
    // Tab away and back by keyboard shows it.
    QTest::keyClick(&m_venster, Qt::Key_Tab);
    QTest::keyClick(&m_venster, Qt::Key_Backtab);
    ASSERT_EQ(m_venster.activeFocusItem(), keuze);
    bool getoond = false;
    for (auto* kind : keuze->childItems())
        getoond = getoond || (kind->objectName() == QLatin1String("FocusRand") && kind->isVisible());
    EXPECT_TRUE(getoond);
}

} // namespace
