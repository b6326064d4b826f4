/*
 * Drives a main view model over a small database through its wizard, its export selection, its
 * languages and its cancellation. No export really runs: ZetIsExportBezig(true) plays its start
 * and ZetIsExportBezig(false) its end. The checks between those two calls show what is put off
 * until the end (disposal, recomputation) and what is refused outright (a reload, another
 * language). The fixture builds a new database and view model for each test, but the language is
 * shared by the whole process and has to be put back.
 */
#include "ViewModels/testhulp/HoofdVoorTests.h"

#include "ViewModels/Kit/ImportTekstenObject.h"

#include "model/SelectiePlan.h"
#include "testsupport/DoelDatabaseBouwer.h"

#include <QMetaProperty>
#include <QPointer>
#include <QSignalSpy>

#include <map>

using namespace Quenvaris::Exchange;
using namespace Quenvaris::Exchange::Test;
using Kern::Test::DoelDatabaseBouwer;

namespace {

// The folder tree counts in the tests: Familie holds Anna and the subfolder Kinderen, and Kinderen
// holds Bart. Ticking Familie therefore selects two persons, one directly and one through the
// subfolder.
class Hoofd : public ::testing::Test {
protected:
    void SetUp() override
    {
        map = bouwer.VoegMapToe(QStringLiteral("Familie"));
        sub = bouwer.VoegMapToe(QStringLiteral("Kinderen"), map);
        persoon = bouwer.VoegPersoonMetRadixToe(QStringLiteral("Anna"), QStringLiteral("Jansen"), map);
        bouwer.VoegPersoonMetRadixToe(QStringLiteral("Bart"), QStringLiteral("Jansen"), sub);
        bouwer.Sluit();
        hoofd = MaakHoofd(bouwer.Pad());
    }
    // The current language outlives the view model, so a test that ends in German or Dutch would
    // otherwise pass it on to the next one.
    void TearDown() override { Kern::Taal::ZetHuidig(Kern::Taal::Engels()); }

    DoelDatabaseBouwer bouwer;
    qint32 map = 0, sub = 0, persoon = 0;
    std::unique_ptr<HoofdViewModel> hoofd;
};

TEST_F(Hoofd, KiesImporterenTweemaalRuimtDeEersteWizardEerstOp)
{
    hoofd->kiesImporterenCommand()->voerUit();
    // A QPointer turns null when its object is destroyed, which is how the test sees below that
    // the first wizard is really gone.
    QPointer<Wizard::WizardViewModel> eerste = hoofd->wizard();
    ASSERT_FALSE(eerste.isNull());
    EXPECT_TRUE(hoofd->isImporteren());
    EXPECT_EQ(eerste->ImportBronnen().size(), 3U);
    EXPECT_TRUE(eerste->kanTerug()) << "its first step goes back to the start screen";

    // The first wizard goes (disposed and no longer shown) before the second is shown.
    std::vector<Wizard::WizardViewModel*> getoond;
    // Records what wizard() returns at the moment of each signal, so the order of the steps can be
    // checked and not just the final state.
    QObject::connect(hoofd.get(), &HoofdViewModel::wizardChanged, hoofd.get(),
                     [&] { getoond.push_back(hoofd->wizard()); });
    hoofd->KiesImporteren();
    ASSERT_EQ(getoond.size(), 2U);
    EXPECT_EQ(getoond[0], nullptr);
    EXPECT_EQ(getoond[1], hoofd->wizard());
    EXPECT_NE(hoofd->wizard(), eerste.data());
    // A deferred delete normally waits for the event loop, which does not run here; sending the
    // posted event carries it out at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(eerste.isNull());

    // The wizard's way back is the main view model's.
    hoofd->wizard()->TerugNaarStart();
    EXPECT_TRUE(hoofd->isRichting());
    EXPECT_EQ(hoofd->wizard(), nullptr);
}

TEST_F(Hoofd, IsWerkBezigVolgtDeWizard)
{
    hoofd->KiesImporteren();
    // The signal is taken from the IWizardWerk interface, through which the view model reports its
    // work.
    QSignalSpy werk(hoofd.get(), &Wizard::IWizardWerk::isWerkBezigChanged);
    EXPECT_FALSE(hoofd->isWerkBezig());
    {
        // The wizard is busy for as long as the object returned by StartBewerking lives, so the
        // end of this block ends the work.
        auto bewerking = hoofd->wizard()->StartBewerking(Wizard::WizardBezigheid::Lezen);
        EXPECT_TRUE(hoofd->isWerkBezig());
        EXPECT_GE(werk.count(), 1);
    }
    EXPECT_FALSE(hoofd->isWerkBezig());
    // Both the start and the end must notify. The counts are lower bounds, as one change may be
    // announced more than once.
    EXPECT_GE(werk.count(), 2);

    // An export counts as work by itself, also while the wizard is idle.
    hoofd->ZetIsExportBezig(true);
    EXPECT_TRUE(hoofd->isWerkBezig());
    hoofd->ZetIsExportBezig(false);
}

TEST_F(Hoofd, DisposeTijdensEenExportWachtEnRekentDaarnaNietsMeerUit)
{
    hoofd->KiesImporteren();
    QPointer<Wizard::WizardViewModel> wizard = hoofd->wizard();
    hoofd->setEenSelectieGekozen(true);
    hoofd->ZetIsExportBezig(true);
    // Disposal during an export is only remembered. The source, the plan and the wizard stay as
    // they are until the export ends.
    hoofd->Dispose();
    EXPECT_NE(hoofd->ExportBron(), nullptr) << "the export still reads it";
    EXPECT_NE(hoofd->Selectie(), nullptr);
    EXPECT_EQ(hoofd->wizard(), wizard.data());
    // A tick during the export only asks for a recomputation later.
    auto* plan = hoofd->Selectie();
    Map(*hoofd, map)->setIsGeselecteerd(true);
    EXPECT_EQ(hoofd->Selectie(), plan);

    // Two things are waiting at this point: the disposal and the recomputation asked for by the
    // tick. The disposal has to win, or a new plan would be made after everything was released.
    hoofd->ZetIsExportBezig(false);
    EXPECT_EQ(hoofd->ExportBron(), nullptr);
    EXPECT_EQ(hoofd->Selectie(), nullptr) << "no recomputation after the deferred disposal";
    EXPECT_EQ(hoofd->wizard(), nullptr);
}

TEST_F(Hoofd, EenUitgesteldeHerberekeningVolgtOpHetEindeVanDeExport)
{
    hoofd->setEenSelectieGekozen(true);
    hoofd->ZetIsExportBezig(true);
    Map(*hoofd, map)->setIsGeselecteerd(true);
    // The tick is already set, but the plan the export works with keeps its old content of zero
    // persons.
    EXPECT_EQ(hoofd->Selectie()->AantalPersonen(), 0);
    hoofd->ZetIsExportBezig(false);
    // The recomputation now runs and counts Anna in Familie and Bart in the subfolder below it.
    EXPECT_EQ(hoofd->Selectie()->AantalPersonen(), 2);
}

TEST_F(Hoofd, HerladenWordtTijdensEenExportGeweigerd)
{
    // Comparing the address shows that the reload was refused: the view model still holds the same
    // source object.
    const auto* bron = hoofd->ExportBron();
    hoofd->ZetIsExportBezig(true);
    hoofd->herlaadBronCommand()->voerUit();
    EXPECT_EQ(hoofd->ExportBron(), bron);
    EXPECT_FALSE(hoofd->exportVorigeCommand()->kanUitvoeren());
    hoofd->ZetIsExportBezig(false);
    EXPECT_TRUE(hoofd->exportVorigeCommand()->kanUitvoeren());
}

TEST_F(Hoofd, IsDuitsZetAlleTekstenOmOokInDeWizard)
{
    hoofd->KiesImporteren();
    hoofd->setIsDuits(true);
    EXPECT_TRUE(hoofd->isDuits());
    // One switch has to reach the process-wide language, the texts of the view model, those of the
    // open wizard and the labels of the folder rows. Each is checked separately because each could
    // lag behind on its own.
    EXPECT_EQ(Kern::Taal::Huidig().TaalCode(), QStringLiteral("de"));
    EXPECT_EQ(hoofd->ExchangeTeksten().TaalCode(), QStringLiteral("de"));
    EXPECT_EQ(hoofd->teksten()->taalCode(), QStringLiteral("de"));
    EXPECT_EQ(hoofd->wizard()->Teksten().TaalCode(), QStringLiteral("de"));
    EXPECT_EQ(Map(*hoofd, map)->vergrendeldLabel(),
              Teksten::ExchangeTaal::VoorCode(QStringLiteral("de")).MapVergrendeldLabel());

    QSignalSpy taal(hoofd.get(), &HoofdViewModel::taalChanged);
    hoofd->setIsDuits(false);
    hoofd->setIsFrans(false);
    EXPECT_TRUE(hoofd->isDuits()) << "switching a toggle off asks for nothing";
    EXPECT_EQ(taal.count(), 0);
    // An unknown language code leaves the current language in place.
    hoofd->KiesTaal(QStringLiteral("xx"));
    EXPECT_TRUE(hoofd->isDuits());
}

TEST_F(Hoofd, TijdensEenExportBlijftDeTaal)
{
    hoofd->ZetIsExportBezig(true);
    hoofd->setIsDuits(true);
    // Refused for the process-wide language as well as for the view model, so the two cannot drift
    // apart during an export.
    EXPECT_TRUE(hoofd->isEngels());
    EXPECT_EQ(Kern::Taal::Huidig().TaalCode(), QStringLiteral("en"));
    hoofd->ZetIsExportBezig(false);
}

// Every text property whose value a language switch changes is notified.
TEST_F(Hoofd, ElkeTaalwisselMeldtElkeTekstDieVerandert)
{
    hoofd->setSluitenTegengehouden(true);
    hoofd->ZetIsExportBezig(true);
    hoofd->ZetIsExportBezig(false);
    auto* rij = Map(*hoofd, map);
    std::vector<QObject*> objecten {hoofd.get(), rij, Map(*hoofd, sub)};
    // The view model starts in English, so each code differs from the one before it and every step
    // is a real switch.
    for (const char* code : {"nl", "de", "fr", "en", "nl"}) {
        // These three lists run in parallel: entry i holds the spy, the old value and the property
        // of the same text. They are filled anew for each language, so a count covers one switch
        // only.
        std::vector<std::pair<std::string, std::unique_ptr<QSignalSpy>>> spionnen;
        std::vector<QVariant> voor;
        std::vector<std::pair<QObject*, QMetaProperty>> teksten;
        for (auto* object : objecten) {
            const auto* meta = object->metaObject();
            for (int i = 0; i < meta->propertyCount(); ++i) {
                const auto eigenschap = meta->property(i);
                // Only texts that can change take part; a constant property has no need to notify.
                if (eigenschap.metaType() != QMetaType::fromType<QString>() || eigenschap.isConstant())
                    continue;
                // Without a notify signal there is nothing to spy on, and a view bound to the text
                // would never refresh.
                ASSERT_TRUE(eigenschap.hasNotifySignal()) << eigenschap.name();
                teksten.emplace_back(object, eigenschap);
                voor.push_back(eigenschap.read(object));
                spionnen.emplace_back(eigenschap.name(),
                                      std::make_unique<QSignalSpy>(object, eigenschap.notifySignal()));
            }
        }
        hoofd->KiesTaal(QString::fromLatin1(code));
        for (std::size_t i = 0; i < teksten.size(); ++i) {
            const auto na = teksten[i].second.read(teksten[i].first);
            // A text that reads the same in both languages may stay silent, but one that differs
            // must have been announced.
            if (na != voor[i]) {
                EXPECT_GE(spionnen[i].second->count(), 1) << code << ": " << spionnen[i].first;
            }
        }
    }
}

TEST_F(Hoofd, DeSluitWachttekstAlleenTijdensEenExport)
{
    QSignalSpy tekst(hoofd.get(), &HoofdViewModel::exportSluitWachtTekstChanged);
    hoofd->setSluitenTegengehouden(true);
    EXPECT_TRUE(hoofd->exportSluitWachtTekst().isEmpty());
    hoofd->ZetIsExportBezig(true);
    EXPECT_EQ(hoofd->exportSluitWachtTekst(), Engels().SluitWachtOpExport());
    hoofd->ZetIsExportBezig(false);
    EXPECT_TRUE(hoofd->exportSluitWachtTekst().isEmpty());
    // The text itself changes twice, when the export starts and when it ends, so a count of three
    // includes a notification that left it empty.
    EXPECT_GE(tekst.count(), 3);

    hoofd->KiesImporteren();
    EXPECT_TRUE(hoofd->wizard()->sluitenTegengehouden()) << "a wizard made while a close is held back";
    hoofd->setSluitenTegengehouden(false);
    // The wizard takes the state over when it is made, and later changes are passed on to it.
    EXPECT_FALSE(hoofd->wizard()->sluitenTegengehouden());
}

TEST_F(Hoofd, AnnulerenRaaktAlleenWatMagWordenAfgebroken)
{
    hoofd->KiesImporteren();
    Kern::AnnuleringsBron export_;
    // The view model gets a plain pointer to a local object, so it must be set back to null before
    // this test returns: the fixture destroys the view model only after that.
    hoofd->ExportAnnulering = &export_;
    auto bewerking = hoofd->wizard()->StartBewerking(Wizard::WizardBezigheid::Lezen);
    ASSERT_NE(bewerking, nullptr);

    // Light work covers the reading of the wizard. The export has to be left alone even though its
    // source is known to the view model.
    hoofd->AnnuleerLichtWerk();
    EXPECT_FALSE(export_.IsAangevraagd()) << "a running export is not light work";
    EXPECT_TRUE(bewerking->Token().IsAangevraagd());

    auto schrijven = hoofd->wizard()->StartBewerking(Wizard::WizardBezigheid::Schrijven);
    ASSERT_NE(schrijven, nullptr);
    // Unlike the call above, this one reaches the export and a write operation too.
    hoofd->AnnuleerWerk();
    EXPECT_TRUE(export_.IsAangevraagd());
    EXPECT_TRUE(schrijven->Token().IsAangevraagd());
    hoofd->ExportAnnulering = nullptr;
}

TEST_F(Hoofd, SchermenEnTerug)
{
    QSignalSpy verslag(hoofd.get(), &HoofdViewModel::exportVerslagChanged);
    hoofd->kiesExporterenCommand()->voerUit();
    EXPECT_TRUE(hoofd->isExporteren());
    hoofd->Terug();
    EXPECT_TRUE(hoofd->isRichting());
    // One notification for opening the export screen and one for leaving it.
    EXPECT_EQ(verslag.count(), 2);
}

} // namespace
