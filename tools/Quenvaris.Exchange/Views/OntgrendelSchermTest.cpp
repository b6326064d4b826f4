/*
 * Saves pictures of both unlock dialogs for each combination of language and light or dark
 * palette. Every round sets the language and palette first and then makes new dialogs, brings each
 * to the wanted state with typed keys, and saves it through Bewaar. The Controleer hook of a
 * dialog gives the scripted answers, while the locked PIN dialog gets its state from a folder in
 * the test data. The assertions here wait for a state to be reached; they compare no pictures.
 */
#include "Views/MasterWachtwoordDialog.h"
#include "Views/PincodeInvoerDialog.h"
#include "Views/testhulp/DialoogVoorTests.h"

#include "testhulp/Schermafdruk.h"

#include "texts/Taal.h"

#include <QGuiApplication>
#include <QPalette>

using namespace Quenvaris::Exchange;
using namespace Quenvaris::Exchange::Test;

namespace {

class SchermOntgrendelDialogen : public DialoogTest {
protected:
    // Runs after a failed assertion too, so neither palette nor language leaks into the next test.
    // The base comes last because hoofd is still used here.
    void TearDown() override
    {
        QGuiApplication::setPalette(m_licht);
        hoofd->KiesTaal(QStringLiteral("en"));
        DialoogTest::TearDown();
    }

    void Bewaar(QQuickWindow& venster, const char* dialoog, const char* toestand, const QString& taal, bool donker)
    {
        // The returned image is dropped; the call is there to render the window before its picture
        // is saved. A name comes out as, for example, pincode-fout-en-donker.
        venster.grabWindow();
        Wizard::Test::BewaarSchermafdruk(
            venster, QStringLiteral("%1-%2-%3-%4")
                         .arg(QLatin1String(dialoog), QLatin1String(toestand), taal,
                              donker ? QStringLiteral("donker") : QStringLiteral("licht")));
    }

    // Read when the fixture is made, before the test body changes the palette.
    const QPalette m_licht = QGuiApplication::palette();
};

// Both dialogs idle, after a wrong entry and locked, in each language, light
// and dark. The answers are scripted, so the database's counters stay as they are.
TEST_F(SchermOntgrendelDialogen, BewaartBeideDialogenPerTaalLichtEnDonker)
{
    using PincodeTaak = Wizard::Taak<Kern::PincodeControleResultaat>;
    using MasterTaak = Wizard::Taak<Kern::MasterControleResultaat>;
    // A fixed moment rather than one counted from now, so the scripted lock is the same in every
    // run.
    const Kern::DatumTijd tot(2026, 3, 1, 12, 0, 30, Kern::DatumTijdSoort::Utc);
    for (const auto* taal : Kern::Taal::Alle()) {
        hoofd->KiesTaal(taal->TaalCode());
        for (const bool donker : {false, true}) {
            QGuiApplication::setPalette(donker ? Wizard::Test::DonkerPalet() : m_licht);
            {
                PincodeInvoerDialog dialoog(engine, *hoofd, *hoofd->ZoekBeveiligingsMap(v.Beveiligd), true);
                dialoog.Controleer = [](qint32, std::optional<QString>) {
                    return PincodeTaak::Klaar({Kern::PincodeControleStatus::Onjuist, std::nullopt});
                };
                dialoog.Toon(&eigenaar);
                Toon(*dialoog.Venster());
                Typ(*dialoog.Venster(), QStringLiteral("12"));
                Bewaar(*dialoog.Venster(), "pincode", "rust", taal->TaalCode(), donker);
                Toets(*dialoog.Venster(), Qt::Key_Return);
                ASSERT_TRUE(QTest::qWaitFor([&] { return Zichtbaar(*dialoog.Venster(), "FoutText"); }, 10000));
                Bewaar(*dialoog.Venster(), "pincode", "fout", taal->TaalCode(), donker);
            }
            {
                // No hook and no typing: the folder is locked already, so the dialog shows that
                // state from the start.
                PincodeInvoerDialog dialoog(engine, *hoofd, *hoofd->ZoekBeveiligingsMap(v.Vergrendeld), true);
                dialoog.Toon(&eigenaar);
                Toon(*dialoog.Venster());
                Bewaar(*dialoog.Venster(), "pincode", "vergrendeld", taal->TaalCode(), donker);
            }
            {
                MasterWachtwoordDialog dialoog(engine, *hoofd, v.Beveiligd, QStringLiteral("Prive"));
                // Counts the checks: the first answers wrong, the second locked until the fixed
                // moment.
                int poging = 0;
                dialoog.Controleer = [&poging, tot](qint32, std::optional<QString>) {
                    return ++poging == 1
                               ? MasterTaak::Klaar({Kern::MasterControleStatus::Onjuist, std::nullopt})
                               : MasterTaak::Klaar({Kern::MasterControleStatus::Vergrendeld, tot});
                };
                dialoog.Toon(&eigenaar);
                Toon(*dialoog.Venster());
                Typ(*dialoog.Venster(), QStringLiteral("wachtwoord"));
                Bewaar(*dialoog.Venster(), "master", "rust", taal->TaalCode(), donker);
                Toets(*dialoog.Venster(), Qt::Key_Return);
                ASSERT_TRUE(QTest::qWaitFor([&] { return Zichtbaar(*dialoog.Venster(), "FoutText"); }, 10000));
                Bewaar(*dialoog.Venster(), "master", "fout", taal->TaalCode(), donker);
                Typ(*dialoog.Venster(), QStringLiteral("wachtwoord"));
                Toets(*dialoog.Venster(), Qt::Key_Return);
                // The error text may still show from the first attempt, so waiting for it could
                // end too early. The counter and the running flag tell that the second check is
                // over.
                ASSERT_TRUE(QTest::qWaitFor([&] { return poging == 2 && !dialoog.controleLoopt(); }, 10000));
                Bewaar(*dialoog.Venster(), "master", "vergrendeld", taal->TaalCode(), donker);
            }
        }
    }
}

} // namespace
