#include "Views/testhulp/DialoogVoorTests.h"
#include "Views/testhulp/HoofdWeergaveVoorTests.h"

#include "Views/PincodeInvoerDialog.h"

#include "testhulp/Contrast.h"
#include "testhulp/KeuzelijstRand.h"
#include "testhulp/Schermafdruk.h"

#include <QGuiApplication>
#include <QPalette>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Quenvaris::Exchange;
using namespace Quenvaris::Exchange::Test;
using Stap = HoofdViewModel::ExportStap;

namespace {

// A screen of the main window: the start screen or an export step, with the
// text format chosen (its delimiter list shows, one delimiter highlighted)
// and the folders of the selection shown.
struct SchermGeval {
    const char* naam;
    bool exporteren;
    Stap stap;
    bool donker;
};

std::vector<SchermGeval> ElkSchermLichtEnDonker()
{
    std::vector<SchermGeval> gevallen;
    for (const bool donker : {false, true}) {
        gevallen.push_back({donker ? "StartDonker" : "StartLicht", false, Stap::BronFormaat, donker});
        gevallen.push_back({donker ? "FormaatDonker" : "FormaatLicht", true, Stap::BronFormaat, donker});
        gevallen.push_back({donker ? "SelectieDonker" : "SelectieLicht", true, Stap::Selectie, donker});
    }
    return gevallen;
}

class HoofdScherm : public HoofdWeergaveTest, public ::testing::WithParamInterface<SchermGeval> {
protected:
    void SetUp() override
    {
        m_licht = QGuiApplication::palette();
        if (GetParam().donker)
            QGuiApplication::setPalette(Wizard::Test::DonkerPalet());
        HoofdWeergaveTest::SetUp();
    }

    void TearDown() override
    {
        HoofdWeergaveTest::TearDown();
        QGuiApplication::setPalette(m_licht);
    }

    QQuickItem* LaadScherm()
    {
        auto* weergave = Laad();
        if (!weergave || !GetParam().exporteren)
            return weergave;
        NaarExportStap(Stap::BronFormaat);
        hoofd->setGekozenFormaat(Formaat(QStringLiteral("tekst")));
        Vernieuw();
        if (GetParam().stap == Stap::Selectie) {
            hoofd->setAllesExporteren(false);
            NaarExportStap(Stap::Selectie);
        }
        Vernieuw();
        return weergave;
    }

    QPalette m_licht;
};

class HoofdContrast : public HoofdScherm {};

// Every text reads at 4.5:1 against what it is drawn on (3:1 when large), the
// chosen format's and delimiter's included, and every check box, radio
// button, text box and drop-down stands out at 3:1, in both variants.
TEST_P(HoofdContrast, EveryTextAndEveryBoxStandsOut)
{
    auto* weergave = LaadScherm();
    ASSERT_NE(weergave, nullptr);
    const auto teksten = Wizard::Test::TekstenMetTeWeinigContrast(weergave);
    EXPECT_TRUE(teksten.empty()) << Wizard::Test::Beschrijf(teksten).toStdString();
    const auto randen = Wizard::Test::RandenMetTeWeinigContrast(weergave);
    EXPECT_TRUE(randen.empty()) << Wizard::Test::Beschrijf(randen).toStdString();
}

INSTANTIATE_TEST_SUITE_P(ElkScherm, HoofdContrast, ::testing::ValuesIn(ElkSchermLichtEnDonker()),
                         [](const auto& info) { return std::string(info.param.naam); });

class HoofdFocusRand : public HoofdScherm {};

// Tab walks the screen; every control it reaches shows the focus frame, which
// stands out at 3:1 against what lies under it: a chosen row's highlight and
// the current language's flag included.
TEST_P(HoofdFocusRand, EveryControlTabReachesShowsItsFrame)
{
    auto* weergave = LaadScherm();
    ASSERT_NE(weergave, nullptr);
    m_venster.requestActivate();
    QSet<QQuickItem*> gezien;
    QStringList namen;
    bool gekozenRij = false;
    bool gekozenVlag = false;
    for (int tab = 0; tab < 60; ++tab) {
        Toets(Qt::Key_Tab);
        QQuickItem* focus = m_venster.activeFocusItem();
        if (!focus || focus->property("focusReason").isNull() || gezien.contains(focus))
            continue;
        gezien.insert(focus);
        const std::string naam = std::string(focus->metaObject()->className()) + " " + focus->objectName().toStdString();
        namen << QString::fromStdString(naam);
        gekozenRij = gekozenRij || (focus->property("highlighted").toBool() && focus->inherits("QQuickItemDelegate"));
        gekozenVlag = gekozenVlag || (focus->objectName().startsWith(QLatin1String("Vlag")) && focus->property("checked").toBool());
        QQuickItem* rand = nullptr;
        for (auto* kind : focus->childItems())
            if (kind->objectName() == QLatin1String("FocusRand") && kind->isVisible())
                rand = kind;
        ASSERT_NE(rand, nullptr) << naam << " shows no focus frame";
        auto* lijn = rand->property("border").value<QObject*>();
        EXPECT_GE(lijn->property("width").toReal(), 2.0) << naam;
        const QColor kleur = Wizard::Test::OpScherm(rand, lijn->property("color").value<QColor>());
        // Outside the control (a flag's frame) it lies on what is behind the control.
        const QColor achter = rand->x() < 0 ? Wizard::Test::AchtergrondAchter(focus) : Wizard::Test::AchtergrondAchter(rand);
        EXPECT_GE(Wizard::Test::ContrastVerhouding(kleur, achter), 3.0)
            << naam << ": " << kleur.name().toStdString() << " on " << achter.name().toStdString();
        // A checked flag's own frame is not the focus frame: the focus frame lies around it.
        if (focus->objectName().startsWith(QLatin1String("Vlag"))) {
            EXPECT_LT(rand->x(), 0) << naam;
        }
    }
    EXPECT_TRUE(gekozenVlag) << namen.join(QLatin1Char('\n')).toStdString();
    if (GetParam().exporteren && GetParam().stap == Stap::BronFormaat) {
        EXPECT_TRUE(gekozenRij) << namen.join(QLatin1Char('\n')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(ElkScherm, HoofdFocusRand, ::testing::ValuesIn(ElkSchermLichtEnDonker()),
                         [](const auto& info) { return std::string(info.param.naam); });

// Export step 1 of a ZODX file for another program: its drop-down list of
// house systems, in the light or the dark variant.
class HoofdKeuzelijst : public HoofdWeergaveTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        m_licht = QGuiApplication::palette();
        if (GetParam())
            QGuiApplication::setPalette(Wizard::Test::DonkerPalet());
        HoofdWeergaveTest::SetUp();
    }

    void TearDown() override
    {
        HoofdWeergaveTest::TearDown();
        QGuiApplication::setPalette(m_licht);
    }

    QPalette m_licht;
};

// The keyboard opens each list and moves through it: the highlighted house
// system carries the focus frame, which stands out at 3:1 from it.
TEST_P(HoofdKeuzelijst, TheKeyboardsChoiceInAnOpenListShowsTheFrame)
{
    auto* weergave = Laad();
    ASSERT_NE(weergave, nullptr);
    NaarExportStap(Stap::BronFormaat);
    hoofd->setGekozenFormaat(Formaat(QStringLiteral("zodx")));
    hoofd->setIsAnderProgramma(true);
    Vernieuw();
    m_venster.requestActivate();
    const auto lijsten = Wizard::Test::ZichtbareKeuzelijsten(weergave);
    ASSERT_FALSE(lijsten.isEmpty());
    for (auto* lijst : lijsten) {
        const QString schermafdruk = lijst == lijsten.front()
                                         ? QStringLiteral("hoofd-keuzelijst-huizen-%1")
                                               .arg(GetParam() ? QStringLiteral("donker") : QStringLiteral("licht"))
                                         : QString();
        const auto tekort = Wizard::Test::KeuzeZonderFocusRand(m_venster, lijst, schermafdruk);
        EXPECT_FALSE(tekort.has_value()) << Wizard::Test::Beschrijf({*tekort}).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Thema, HoofdKeuzelijst, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Donker" : "Licht"); });

// The PIN dialog in the light or the dark variant.
class PincodeDialoogInHetThema : public DialoogTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        m_licht = QGuiApplication::palette();
        if (GetParam())
            QGuiApplication::setPalette(Wizard::Test::DonkerPalet());
        DialoogTest::SetUp();
    }

    void TearDown() override
    {
        DialoogTest::TearDown();
        QGuiApplication::setPalette(m_licht);
    }

    QPalette m_licht;
};

// After a wrong PIN every text of the dialog, the error line included, reads
// at 4.5:1 against the dialog's background, and the box has the focus frame.
TEST_P(PincodeDialoogInHetThema, DeFoutregelIsLeesbaarEnHetVakToontZijnFocus)
{
    const auto map = hoofd->ZoekBeveiligingsMap(v.Beveiligd);
    ASSERT_TRUE(map.has_value());
    PincodeInvoerDialog dialoog(engine, *hoofd, *map, hoofd->heeftMasterwachtwoord());
    dialoog.Toon(&eigenaar);
    auto& venster = *dialoog.Venster();
    Toon(venster);
    Typ(venster, QStringLiteral("0000"));
    Klik(venster, "OkKnop");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Zichtbaar(venster, "FoutText"); }, 10000));
    venster.grabWindow();

    QQuickItem* fout = nullptr;
    for (auto* item : venster.findChildren<QQuickItem*>(QStringLiteral("FoutText")))
        fout = item;
    ASSERT_NE(fout, nullptr);
    EXPECT_EQ(Wizard::Test::AchtergrondAchter(fout).lightness() < 128, GetParam())
        << Wizard::Test::AchtergrondAchter(fout).name().toStdString();
    const auto tekorten = Wizard::Test::TekstenMetTeWeinigContrast(venster.contentItem());
    EXPECT_TRUE(tekorten.empty()) << Wizard::Test::Beschrijf(tekorten).toStdString();

    QTest::keyClick(&venster, Qt::Key_Tab);
    QTest::keyClick(&venster, Qt::Key_Backtab);
    QQuickItem* focus = venster.activeFocusItem();
    ASSERT_NE(focus, nullptr);
    bool rand = false;
    for (auto* kind : focus->childItems())
        rand = rand || (kind->objectName() == QLatin1String("FocusRand") && kind->isVisible());
    EXPECT_TRUE(rand) << focus->metaObject()->className() << " " << focus->objectName().toStdString();
    dialoog.annuleer();
}

INSTANTIATE_TEST_SUITE_P(Thema, PincodeDialoogInHetThema, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Donker" : "Licht"); });

} // namespace
