/*
 * Writes a large generated exchange file, loads it through the wizard's source step and cancels
 * the load as soon as progress shows. A timer on the test's own thread records the longest pause
 * of the event loop meanwhile, and the cancel is timed apart from it. The cancel has to come while
 * the read still runs, or neither figure would mean anything.
 */
#include "ViewModels/Stappen/BronStap.h"
#include "ViewModels/WizardViewModel.h"
#include "testhulp/NepBron.h"

#include "exchange/UitwisselLezer.h"
#include "exporting/ExportBestandsSchrijver.h"
#include "exporting/ZodxExportFormaat.h"
#include "testsupport/GegenereerdePersonen.h"
#include "testsupport/LijstInhoud.h"
#include "testsupport/WerkRoot.h"
#include "texts/Taal.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Wizard;

// Reading an exchange file of 100,000 persons: the page shows the read's
// progress, a cancel ends the read within a second, and the UI thread keeps up
// with a 10 ms timer throughout.
TEST(BronLaadBelasting, HonderdduizendPersonenTonenVoortgangEnLatenZichAnnuleren)
{
    Kern::Taal::ZetHuidig(Kern::Taal::Engels());
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QString pad = map.filePath(QStringLiteral("groot.zodx"));
    {
        Kern::Test::LijstInhoud inhoud;
        inhoud.PersonenLijst = Kern::Test::GegenereerdePersonenInZones(100'000);
        Kern::ZodxExportFormaat formaat(std::nullopt, {}, {}, {}, {}, true);
        Kern::ExportBestandsSchrijver::Schrijf(&formaat, &inhoud, pad, {});
    }
    ASSERT_GT(QFileInfo(pad).size(), 10'000'000) << "the file is as large as meant";
    // Declared before the reader and the wizard, so it is destroyed after both.
    Kern::Test::WerkRoot root;
    using Lezer = Kern::UitwisselLezer;
    auto lezer = std::make_shared<Lezer>(nullptr, Lezer::TekstInstelling {}, Lezer::TekstInstelling {},
                                         Lezer::KnoopLezer {}, Lezer::TekstInstelling {}, Lezer::TekstInstelling {},
                                         Kern::Klok {}, root.Pad());
    auto wizard = Wizard::Test::MaakWizardMet({lezer});

    qint64 langsteGat = 0;
    QElapsedTimer klok;
    klok.start();
    QTimer tik;
    tik.setInterval(10);
    // restart() gives the time since the previous tick, the 10 ms interval included: a smooth run
    // measures about 10, and a tick that comes 30 ms late measures 40.
    QObject::connect(&tik, &QTimer::timeout, [&] { langsteGat = std::max(langsteGat, klok.restart()); });
    tik.start();

    auto laden = wizard->bron()->LaadBronAsync(pad);
    // qWaitFor runs the event loop while it waits, which the timer needs to tick.
    const bool voortgangGezien = QTest::qWaitFor(
        [&] { return wizard->Voortgang() && wizard->Voortgang()->Gedaan > 0 && !wizard->bezigTekst().isEmpty(); },
        30000);
    ASSERT_TRUE(voortgangGezien);
    EXPECT_FALSE(laden.IsKlaar());
    QElapsedTimer annuleren;
    annuleren.start();
    wizard->annuleerCommand()->voerUit();
    // The wait is longer than the 1000 ms allowed below, so a cancel of 2 seconds still ends with
    // a measured time instead of a bare timeout.
    ASSERT_TRUE(QTest::qWaitFor([&] { return laden.IsKlaar(); }, 5000));
    const qint64 annuleerDuur = annuleren.elapsed();
    tik.stop();

    EXPECT_LT(annuleerDuur, 1000) << "ms from the cancel to the end of the read";
    EXPECT_LT(langsteGat, 50) << "ms between ticks of a 10 ms timer";
    EXPECT_EQ(wizard->bron()->Status(), BronStatus::Geannuleerd);
    EXPECT_EQ(wizard->Inhoud(), nullptr);
    EXPECT_EQ(wizard->Bezigheid(), WizardBezigheid::Geen);
    std::printf("cancel took %lld ms, longest gap %lld ms\n", static_cast<long long>(annuleerDuur),
                static_cast<long long>(langsteGat));
}
