#include "Views/HoofdVenster.h"

#include "Views/testhulp/NepDialogen.h"

#include "ViewModels/testhulp/HoofdVoorTests.h"

#include "testhulp/ProgrammaSessieVoorTests.h"
#include "testhulp/Schermafdruk.h"
#include "testhulp/WeergaveVoorTests.h"

#include "testsupport/DoelDatabaseBouwer.h"
#include "testsupport/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Quenvaris::Exchange;
using namespace Quenvaris::Exchange::Test;
using Kern::Test::DoelDatabaseBouwer;
using Stap = HoofdViewModel::ExportStap;

namespace {

// So many persons that their write takes long enough for the user to act
// while it runs; QV_TRAGE_EXPORT_PERSONEN changes the number for a slower or
// faster machine.
int AantalPersonen()
{
    const int gevraagd = qEnvironmentVariableIntValue("QV_TRAGE_EXPORT_PERSONEN");
    return gevraagd > 0 ? gevraagd : 40000;
}

// The real window over a large database, its save dialog answered by the
// test, on the export's selection step.
class SchermTrageExport : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        database = std::make_unique<DoelDatabaseBouwer>();
        database->VoerUit(QStringLiteral("BEGIN"));
        const qint32 map = database->VoegMapToe(QStringLiteral("Allen"));
        for (int i = 0, n = AantalPersonen(); i < n; ++i)
            database->VoegPersoonMetRadixToe(QStringLiteral("Persoon%1").arg(i), QStringLiteral("Achter"),
                                             i % 2 ? std::optional<qint32>(map) : std::nullopt);
        database->VoerUit(QStringLiteral("COMMIT"));
        database->Sluit();
    }
    static void TearDownTestSuite() { database.reset(); }

    void SetUp() override
    {
        hoofd = MaakHoofd(database->Pad());
        venster = std::make_unique<HoofdVenster>(hoofd.get(), sessie.get());
        auto bestanden = std::make_unique<NepBestandsDialogen>();
        dialogen = bestanden.get();
        venster->ZetBestandsDialogen(std::move(bestanden));
        venster->ToonTzdbMelding = [](QWindow*) {};
        venster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
        hoofd->KiesExporteren();
        hoofd->KiesFormaat(QStringLiteral("zodx"));
        hoofd->exportVolgendeCommand()->voerUit();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return hoofd->isExportSelectie() && !hoofd->exportVolgendeCommand()->bezig(); }, 60000));
        hoofd->setAllesExporteren(true);
    }

    void TearDown() override
    {
        if (venster)
            venster->close();
        // A window held open by a running export closes by itself after it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !venster || !venster->isVisible(); }, 60000));
        venster.reset();
        hoofd.reset();
        QCoreApplication::processEvents();
        EXPECT_TRUE(opvanger.Waarschuwingen().isEmpty())
            << opvanger.Waarschuwingen().join(QLatin1Char('\n')).toStdString();
    }

    QQuickItem* Zoek(const char* naam) const
    {
        return venster->Weergave()->findChild<QQuickItem*>(QString::fromLatin1(naam));
    }

    // Starts the export to `pad` and waits until its wait panel shows.
    void StartExport(const QString& pad)
    {
        dialogen->Antwoorden = {QUrl::fromLocalFile(pad)};
        hoofd->exportVolgendeCommand()->voerUit();
        auto* paneel = Zoek("WachtPaneel");
        ASSERT_NE(paneel, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return paneel->isVisible(); }, 10000))
            << "the wait panel did not show while the export ran";
        ASSERT_TRUE(hoofd->isExportBezig()) << "the export ended before the test could act; raise "
                                               "QV_TRAGE_EXPORT_PERSONEN";
    }

    QStringList BestandenIn(const QTemporaryDir& map) const
    {
        return QDir(map.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    inline static std::unique_ptr<DoelDatabaseBouwer> database;
    Wizard::Test::WaarschuwingenOpvanger opvanger;
    std::unique_ptr<Wizard::ProgrammaSessie> sessie = Wizard::ProgrammaSessieVoorTests::Maak();
    std::unique_ptr<HoofdViewModel> hoofd;
    std::unique_ptr<HoofdVenster> venster;
    NepBestandsDialogen* dialogen = nullptr;
};

// Cancel in the wait panel stops the write: nothing is left in the target's
// folder, and the export stays on its selection without a report.
TEST_F(SchermTrageExport, AnnulerenInHetWachtpaneelStoptHetSchrijven)
{
    QTemporaryDir map;
    const QString pad = QDir(map.path()).filePath(QStringLiteral("uit.zodx"));
    StartExport(pad);
    auto* knop = Zoek("AnnuleerKnop");
    ASSERT_NE(knop, nullptr);
    Wizard::Test::BewaarSchermafdruk(*venster, QStringLiteral("hoofdvenster-export-bezig"));

    const QPointF midden = knop->mapToScene(QPointF(knop->width() / 2, knop->height() / 2));
    QTest::mouseClick(venster.get(), Qt::LeftButton, {}, midden.toPoint());
    ASSERT_TRUE(hoofd->isExportBezig()) << "the export ended before the click reached it";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hoofd->isExportBezig(); }, 60000));
    QTest::qWait(50);

    EXPECT_FALSE(QFile::exists(pad));
    EXPECT_EQ(BestandenIn(map), QStringList());
    EXPECT_EQ(hoofd->HuidigeExportStap(), Stap::Selectie);
    EXPECT_EQ(hoofd->exportVerslag(), QString());
    EXPECT_FALSE(Zoek("WachtPaneel")->isVisible());
}

// Closing the window during the write holds it open with the wait text; the
// export ends whole and the window then closes by itself.
TEST_F(SchermTrageExport, SluitenTijdensHetSchrijvenWachtEnSluitDaarnaVanzelf)
{
    QTemporaryDir map;
    const QString pad = QDir(map.path()).filePath(QStringLiteral("uit.zodx"));
    StartExport(pad);

    venster->close();
    QCoreApplication::processEvents();
    ASSERT_TRUE(hoofd->isExportBezig()) << "the export ended before the close";
    EXPECT_TRUE(venster->isVisible());
    auto* wachtTekst = Zoek("WachtTekst");
    ASSERT_NE(wachtTekst, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return wachtTekst->isVisible(); }, 5000));
    EXPECT_EQ(wachtTekst->property("text").toString(), hoofd->exportSluitWachtTekst());
    EXPECT_FALSE(hoofd->exportSluitWachtTekst().isEmpty());
    Wizard::Test::BewaarSchermafdruk(*venster, QStringLiteral("hoofdvenster-sluiten-wacht"));

    ASSERT_TRUE(QTest::qWaitFor([&] { return !venster->isVisible(); }, 120000))
        << "the window did not close after the export";
    EXPECT_TRUE(QFile::exists(pad));
    EXPECT_EQ(BestandenIn(map), QStringList {QStringLiteral("uit.zodx")});
}

} // namespace
