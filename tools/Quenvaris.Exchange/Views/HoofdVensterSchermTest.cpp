#include "Views/HoofdVenster.h"

#include "Views/testhulp/NepDialogen.h"

#include "ViewModels/testhulp/HoofdVoorTests.h"

#include "testhulp/ProgrammaSessieVoorTests.h"
#include "testhulp/Schermafdruk.h"
#include "testhulp/WeergaveVoorTests.h"

#include "testsupport/DoelDatabaseBouwer.h"
#include "testsupport/QtPrinters.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>

using namespace Quenvaris::Exchange;
using namespace Quenvaris::Exchange::Test;
using Kern::Test::DoelDatabaseBouwer;

namespace {

// The real window on a (virtual) screen, its dialogs answered by the test.
class SchermHoofdVenster : public ::testing::Test {
protected:
    // Makes the window over the database and shows it; gives the time from
    // the start of the view model to the window's first frame, in ms.
    qint64 Toon(const QString& database)
    {
        QElapsedTimer klok;
        klok.start();
        hoofd = MaakHoofd(database);
        venster = std::make_unique<HoofdVenster>(hoofd.get(), sessie.get());
        auto bestanden = std::make_unique<NepBestandsDialogen>();
        dialogen = bestanden.get();
        venster->ZetBestandsDialogen(std::move(bestanden));
        // Later frames still call the handler after this returns: it owns
        // what it writes.
        auto eersteBeeld = std::make_shared<qint64>(-1);
        QObject::connect(venster.get(), &QQuickWindow::frameSwapped, venster.get(), [eersteBeeld, klok] {
            if (*eersteBeeld < 0)
                *eersteBeeld = klok.elapsed();
        });
        venster->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return *eersteBeeld >= 0; }, 30000));
        return *eersteBeeld;
    }

    // Tabs to the first unlock button in reading order; gives the item that
    // has the focus then.
    QQuickItem* TabNaarOntgrendelKnop()
    {
        for (int stap = 0; stap < 200; ++stap) {
            auto* focus = venster->activeFocusItem();
            if (focus && focus->objectName() == QLatin1String("OntgrendelKnop"))
                break;
            QTest::keyClick(venster.get(), Qt::Key_Tab);
        }
        return venster->activeFocusItem();
    }

    // The PIN dialog once it is shown; none when it did not come.
    static QPointer<QQuickWindow> WachtOpPincodeDialoog()
    {
        QPointer<QQuickWindow> dialoog;
        (void)QTest::qWaitFor([&] {
            for (auto* w : QGuiApplication::topLevelWindows())
                if (w->objectName() == QLatin1String("PincodeInvoerDialog") && w->isVisible())
                    dialoog = qobject_cast<QQuickWindow*>(w);
            return dialoog != nullptr;
        });
        return dialoog;
    }

    // Whether the dialog's PIN box got the focus: it takes it once the dialog
    // is shown, which on a busy machine comes after the window is active.
    static bool PincodeBoxHeeftFocus(QQuickWindow* dialoog)
    {
        return QTest::qWaitFor([&] {
            auto* focus = dialoog->activeFocusItem();
            return focus && focus->objectName() == QLatin1String("PincodeBox");
        });
    }

    void TearDown() override
    {
        if (venster)
            venster->close();
        venster.reset();
        hoofd.reset();
        QCoreApplication::processEvents();
        EXPECT_TRUE(opvanger.Waarschuwingen().isEmpty())
            << opvanger.Waarschuwingen().join(QLatin1Char('\n')).toStdString();
    }

    Wizard::Test::WaarschuwingenOpvanger opvanger;
    std::unique_ptr<Wizard::ProgrammaSessie> sessie = Wizard::ProgrammaSessieVoorTests::Maak();
    std::unique_ptr<HoofdViewModel> hoofd;
    std::unique_ptr<HoofdVenster> venster;
    NepBestandsDialogen* dialogen = nullptr;
};

TEST_F(SchermHoofdVenster, ExporteertUitHetGetoondeVensterNaarHetGekozenBestand)
{
    DoelDatabaseBouwer bouwer;
    bouwer.VulMetVoorbeelden();
    bouwer.Sluit();
    QTemporaryDir map;
    const QString pad = QDir(map.path()).filePath(QStringLiteral("uit.zodx"));
    const qint64 eersteBeeld = Toon(bouwer.Pad());
    std::cout << "first frame with the sample database: " << eersteBeeld << " ms" << std::endl;
    EXPECT_TRUE(venster->isVisible());
    Wizard::Test::BewaarSchermafdruk(*venster, QStringLiteral("hoofdvenster-start"));

    hoofd->KiesExporteren();
    hoofd->KiesFormaat(QStringLiteral("zodx"));
    hoofd->exportVolgendeCommand()->voerUit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return hoofd->isExportSelectie() && !hoofd->exportVolgendeCommand()->bezig(); }));
    Wizard::Test::BewaarSchermafdruk(*venster, QStringLiteral("hoofdvenster-selectie"));
    dialogen->Antwoorden = {QUrl::fromLocalFile(pad)};
    hoofd->exportVolgendeCommand()->voerUit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return hoofd->isExportUitvoeren() && !hoofd->isExportBezig(); }, 10000));

    EXPECT_TRUE(QFile::exists(pad));
    EXPECT_TRUE(hoofd->exportVerslag().contains(pad)) << hoofd->exportVerslag().toStdString();
    Wizard::Test::BewaarSchermafdruk(*venster, QStringLiteral("hoofdvenster-verslag"));
}

TEST_F(SchermHoofdVenster, HetEersteBeeldZonderDatabase)
{
    const qint64 eersteBeeld = Toon(QStringLiteral("/nergens/astrologie.db"));
    std::cout << "first frame without a database: " << eersteBeeld << " ms" << std::endl;
    EXPECT_GE(eersteBeeld, 0);
}

} // namespace

namespace {

// The user's road through the real window and the real PIN dialog, by
// keyboard: Tab to a protected folder's unlock button, Space, the PIN and
// Enter in the dialog; then the export (its save dialog answered by the test)
// takes the unlocked folder along.
TEST_F(SchermHoofdVenster, OntgrendeltEenMapMetHetToetsenbordEnExporteertHem)
{
    DoelDatabaseBouwer bouwer;
    const auto v = bouwer.VulMetVoorbeelden();
    bouwer.Sluit();
    QTemporaryDir map;
    const QString pad = QDir(map.path()).filePath(QStringLiteral("uit.zodx"));
    Toon(bouwer.Pad());
    venster->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(venster.get()));
    hoofd->KiesExporteren();
    hoofd->KiesFormaat(QStringLiteral("zodx"));
    hoofd->exportVolgendeCommand()->voerUit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return hoofd->isExportSelectie() && !hoofd->exportVolgendeCommand()->bezig(); }));
    hoofd->setEenSelectieGekozen(true);
    auto* rij = Map(*hoofd, v.Beveiligd);
    ASSERT_NE(rij, nullptr);
    ASSERT_FALSE(rij->isToegankelijk());
    const QString overgeslagen = QStringLiteral("'%1'").arg(rij->naam());

    // The first unlock button in reading order is the protected folder's.
    auto* knop = TabNaarOntgrendelKnop();
    ASSERT_NE(knop, nullptr);
    ASSERT_EQ(knop->objectName(), QStringLiteral("OntgrendelKnop"));
    QTest::keyClick(venster.get(), Qt::Key_Space);

    // The dialog is deleted soon after it closes.
    const QPointer<QQuickWindow> dialoog = WachtOpPincodeDialoog();
    ASSERT_NE(dialoog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialoog));
    Wizard::Test::BewaarSchermafdruk(*dialoog, QStringLiteral("hoofdvenster-pincodedialoog"));
    ASSERT_TRUE(PincodeBoxHeeftFocus(dialoog));
    for (const char cijfer : {'1', '2', '3', '4'})
        QTest::keyClick(dialoog, cijfer);
    QTest::keyClick(dialoog, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Map(*hoofd, v.Beveiligd)->isToegankelijk(); }, 30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialoog || !dialoog->isVisible(); }));
    // The unlock button went with the lock: the keyboard goes on from the
    // folder's tick box in its place, not from the start of the window.
    // Without a window manager nothing gives the window back its activation.
    venster->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(venster.get()));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        auto* focus = venster->activeFocusItem();
        return focus && focus->objectName() == QLatin1String("MapVink");
    }, 5000)) << (venster->activeFocusItem() ? venster->activeFocusItem()->metaObject()->className() : "nothing");

    hoofd->setAllesExporteren(true);
    dialogen->Antwoorden = {QUrl::fromLocalFile(pad)};
    hoofd->exportVolgendeCommand()->voerUit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return hoofd->isExportUitvoeren() && !hoofd->isExportBezig(); }, 10000));

    EXPECT_TRUE(QFile::exists(pad));
    EXPECT_TRUE(hoofd->exportVerslag().contains(pad));
    EXPECT_FALSE(hoofd->exportVerslag().contains(overgeslagen)) << hoofd->exportVerslag().toStdString();
    Wizard::Test::BewaarSchermafdruk(*venster, QStringLiteral("hoofdvenster-na-ontgrendelen"));
}

// Escape in the PIN dialog leaves the folder locked and the keyboard on the
// unlock button that opened the dialog.
TEST_F(SchermHoofdVenster, EscapeInDePincodedialoogGeeftDeFocusTerugAanDeKnop)
{
    DoelDatabaseBouwer bouwer;
    const auto v = bouwer.VulMetVoorbeelden();
    bouwer.Sluit();
    Toon(bouwer.Pad());
    venster->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(venster.get()));
    hoofd->KiesExporteren();
    hoofd->exportVolgendeCommand()->voerUit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return hoofd->isExportSelectie() && !hoofd->exportVolgendeCommand()->bezig(); }));
    hoofd->setEenSelectieGekozen(true);
    QPointer<QQuickItem> knop = TabNaarOntgrendelKnop();
    ASSERT_NE(knop, nullptr);
    ASSERT_EQ(knop->objectName(), QStringLiteral("OntgrendelKnop"));
    QTest::keyClick(venster.get(), Qt::Key_Space);

    const QPointer<QQuickWindow> dialoog = WachtOpPincodeDialoog();
    ASSERT_NE(dialoog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialoog));
    ASSERT_TRUE(PincodeBoxHeeftFocus(dialoog));
    QTest::keyClick(dialoog, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialoog || !dialoog->isVisible(); }));
    // Without a window manager nothing gives the window back its activation.
    venster->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(venster.get()));
    EXPECT_FALSE(Map(*hoofd, v.Beveiligd)->isToegankelijk());
    EXPECT_TRUE(QTest::qWaitFor([&] { return venster->activeFocusItem() == knop.data(); }, 5000))
        << (venster->activeFocusItem() ? venster->activeFocusItem()->objectName().toStdString() : "nothing");
}

} // namespace
