#include "Views/testhulp/HoofdWeergaveVoorTests.h"

#include "testhulp/Schermafdruk.h"

#include <QGuiApplication>
#include <QPalette>

#include <gtest/gtest.h>

namespace Quenvaris::Exchange {
namespace {

using Stap = HoofdViewModel::ExportStap;

class SchermHoofdWeergave : public Test::HoofdWeergaveTest {
protected:
    // A person right in the protected folder, so that an unlocked folder
    // shows persons and a subfolder.
    void VulAan() override
    {
        bouwer.VoegPersoonMetRadixToe(QStringLiteral("Bea"), QStringLiteral("Beveiligd"), v.Beveiligd);
    }

    void Bewaar(const QString& naam, const QString& taal, bool donker)
    {
        // Away from the flags: their tooltips would cover the header.
        Beweeg(QPoint(m_venster.width() / 2, m_venster.height() - 4));
        // The first size has the plain name, the smallest a suffix.
        const QString grootte = m_venster.width() < 860 ? QStringLiteral("-klein") : QString();
        Wizard::Test::BewaarSchermafdruk(
            m_venster, QStringLiteral("hoofd-%1-%2-%3%4")
                           .arg(naam, taal, donker ? QStringLiteral("donker") : QStringLiteral("licht"), grootte));
    }
};

// The start screen and every export step in each language, light and dark,
// at the window's first and its smallest size.
// The language is switched by its flag, and the palette while the view lives,
// so the pictures also show that both take effect in place.
TEST_F(SchermHoofdWeergave, SavesTheStartScreenAndEveryExportStepInEachLanguageLightAndDark)
{
    hoofd->ExportUitvoerder = [this] {
        hoofd->ToonVerslag(QStringLiteral("/tmp/quenvaris-export.zodx"), {}, {QStringLiteral("Extra")});
        return Wizard::Taak<bool>::Klaar(true);
    };
    ASSERT_NE(Laad(), nullptr);
    ASSERT_EQ(hoofd->ProbeerMapPincode(v.Beveiligd, QStringLiteral("1234")).Status,
              Kern::PincodeControleStatus::Juist);

    const QPalette licht = QGuiApplication::palette();
    const std::pair<const char*, const char*> talen[] = {
        {"VlagNederlands", "nl"}, {"VlagEngels", "en"}, {"VlagDuits", "de"}, {"VlagFrans", "fr"}};
    for (const QSize grootte : {QSize(860, 760), QSize(720, 560)}) {
        ZetGrootte(grootte);
        for (const auto& [vlag, code] : talen) {
            Klik(Zoek(vlag));
            ASSERT_EQ(hoofd->Teksten().TaalCode(), QLatin1String(code));
            const QString taal = QLatin1String(code);
            for (const bool donker : {false, true}) {
                QGuiApplication::setPalette(donker ? Wizard::Test::DonkerPalet() : licht);
                hoofd->Terug();
                Bewaar(QStringLiteral("start"), taal, donker);

                NaarExportStap(Stap::BronFormaat);
                hoofd->setGekozenFormaat(Formaat(QStringLiteral("tekst")));
                Bewaar(QStringLiteral("bronformaat-tekst"), taal, donker);
                hoofd->setGekozenFormaat(Formaat(QStringLiteral("zodx")));
                hoofd->setIsAnderProgramma(true);
                hoofd->setIsPerKaartsoort(true);
                Bewaar(QStringLiteral("bronformaat-zodx"), taal, donker);
                // The per-kind list lies below the fold.
                BrengInBeeld(ZoekAlle("KaartsoortRij").back());
                Bewaar(QStringLiteral("bronformaat-zodx-soorten"), taal, donker);
                hoofd->setIsPerKaart(true);
                (void)QTest::qWaitFor([&] { return !hoofd->huizenSysteemKaartenLaden(); }, 5000);
                Vernieuw();
                Bewaar(QStringLiteral("bronformaat-zodx-kaarten"), taal, donker);

                NaarExportStap(Stap::Selectie);
                hoofd->setEenSelectieGekozen(true);
                Quenvaris::Exchange::Test::Map(*hoofd, v.Beveiligd)->setIsUitgeklapt(true);
                hoofd->setZonderMapUitgeklapt(true);
                Bewaar(QStringLiteral("selectie"), taal, donker);
                // The end of the tree: the persons without a folder.
                BrengInBeeld(Zoek("ZonderMapBlok"));
                Bewaar(QStringLiteral("selectie-zondermap"), taal, donker);

                hoofd->setAllesExporteren(true);
                NaarExportStap(Stap::Uitvoeren);
                Bewaar(QStringLiteral("uitvoeren"), taal, donker);
            }
        }
    }
    QGuiApplication::setPalette(licht);
}

} // namespace
} // namespace Quenvaris::Exchange
