#include "ViewModels/testhulp/HoofdVoorTests.h"

#include "exchange/HuizenSysteemKeuze.h"
#include "exchange/ZodxAstronomie.h"
#include "testsupport/DoelDatabaseBouwer.h"

#include <QAbstractItemModelTester>
#include <QFile>

using namespace Quenvaris::Exchange;
using namespace Quenvaris::Exchange::Test;
using Kern::Test::DoelDatabaseBouwer;

namespace {

QStringList Sleutels(const HoofdViewModel& hoofd)
{
    QStringList sleutels;
    for (auto* rij : hoofd.huizenSystemen()->Rijen())
        sleutels.append(static_cast<HuizenSysteemOptieRij*>(rij)->Optie().Sleutel);
    return sleutels;
}

class HuizenSysteem : public ::testing::Test {
protected:
    void SetUp() override
    {
        bouwer.VoegPersoonMetRadixToe(QStringLiteral("Anna"), QStringLiteral("Jansen"));
        bouwer.Sluit();
    }

    // A main view model whose settings file holds `instellingen`, none when absent.
    std::unique_ptr<HoofdViewModel> Maak(const std::optional<QByteArray>& instellingen)
    {
        const QString pad = map.filePath(QStringLiteral("instellingen.json"));
        QFile::remove(pad);
        if (instellingen) {
            QFile bestand(pad);
            EXPECT_TRUE(bestand.open(QIODevice::WriteOnly));
            bestand.write(*instellingen);
        }
        Kern::Taal::ZetHuidig(Kern::Taal::Engels());
        return std::make_unique<HoofdViewModel>(pad, bouwer.Pad());
    }

    DoelDatabaseBouwer bouwer;
    QTemporaryDir map;
};

} // namespace

TEST_F(HuizenSysteem, ZonderKeuzeIsHetVoorEenTweedeInstallatieZonderHuizenSysteem)
{
    auto hoofd = Maak(std::nullopt);
    EXPECT_TRUE(hoofd->isAndereQuenvarisInstallatie());
    EXPECT_FALSE(hoofd->isAnderProgramma());
    EXPECT_EQ(hoofd->BouwHuizenSysteemKeuze(), std::nullopt);
}

TEST_F(HuizenSysteem, DeZestienSystemenInDeVolgordeVanHetHoofdprogramma)
{
    auto hoofd = Maak(std::nullopt);
    QAbstractItemModelTester tester(hoofd->huizenSystemen(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(Sleutels(*hoofd), Kern::ZodxHouseSystemen::Hoofdprogramma());
    EXPECT_EQ(Sleutels(*hoofd).size(), 16);
    EXPECT_EQ(Sleutels(*hoofd).front(), QStringLiteral("placidus"));
    EXPECT_EQ(static_cast<HuizenSysteemOptieRij*>(hoofd->huizenSystemen()->Rij(1))->naam(),
              Engels().HuizenSysteemNaam(QStringLiteral("koch")));

    hoofd->KiesTaal(QStringLiteral("de"));
    const auto& de = Teksten::ExchangeTaal::VoorCode(QStringLiteral("de"));
    EXPECT_EQ(static_cast<HuizenSysteemOptieRij*>(hoofd->huizenSystemen()->Rij(1))->naam(),
              de.HuizenSysteemNaam(QStringLiteral("koch")));
    hoofd->KiesTaal(QStringLiteral("en"));
}

TEST_F(HuizenSysteem, ZonderInstellingIsHetPlacidusMetDeNotitieTotDeGebruikerKiest)
{
    auto hoofd = Maak(QByteArray(R"({"Taal":"nl"})"));
    ASSERT_TRUE(hoofd->GekozenHuizenSysteem().has_value());
    EXPECT_EQ(hoofd->GekozenHuizenSysteem()->Sleutel, QStringLiteral("placidus"));
    EXPECT_TRUE(hoofd->huizenSysteemStandaardTerugvalZichtbaar());

    // Refilling the list is no choice of the user's.
    hoofd->KiesTaal(QStringLiteral("nl"));
    hoofd->HerlaadDatabase();
    EXPECT_TRUE(hoofd->huizenSysteemStandaardTerugvalZichtbaar());

    hoofd->KiesHuizenSysteem(QStringLiteral("campanus"));
    EXPECT_FALSE(hoofd->huizenSysteemStandaardTerugvalZichtbaar());
    hoofd->KiesTaal(QStringLiteral("en"));
    hoofd->HerlaadDatabase();
    EXPECT_EQ(hoofd->GekozenHuizenSysteem()->Sleutel, QStringLiteral("campanus"));
    EXPECT_FALSE(hoofd->huizenSysteemStandaardTerugvalZichtbaar());
}

TEST_F(HuizenSysteem, DeInstellingVanHetHoofdprogrammaIsDeStandaard)
{
    auto hoofd = Maak(QByteArray(R"({"HuisSysteem":"Koch"})"));
    ASSERT_TRUE(hoofd->GekozenHuizenSysteem().has_value());
    EXPECT_EQ(hoofd->GekozenHuizenSysteem()->Sleutel, QStringLiteral("koch"));
    EXPECT_FALSE(hoofd->huizenSysteemStandaardTerugvalZichtbaar());
}

TEST_F(HuizenSysteem, VoorEenAnderProgrammaIsHetEenSysteemVoorAlles)
{
    auto hoofd = Maak(std::nullopt);
    hoofd->setIsAnderProgramma(true);
    EXPECT_FALSE(hoofd->isAndereQuenvarisInstallatie());
    hoofd->setIsAnderProgramma(false);
    EXPECT_TRUE(hoofd->isAnderProgramma()) << "switching a radio choice off asks for nothing";
    hoofd->KiesHuizenSysteem(QStringLiteral("whole-sign"));

    const auto keuze = hoofd->BouwHuizenSysteemKeuze();
    ASSERT_TRUE(keuze.has_value());
    EXPECT_EQ(keuze->Standaard, QStringLiteral("whole-sign"));
    EXPECT_EQ(keuze->PerKaart, nullptr);

    hoofd->setGekozenHuizenSysteem(nullptr);
    EXPECT_EQ(hoofd->BouwHuizenSysteemKeuze()->Standaard, QStringLiteral("placidus"));
}
