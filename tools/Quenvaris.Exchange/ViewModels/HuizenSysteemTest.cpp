/*
 * Checks which house systems the export offers and which choice it finally hands to the writer.
 * The first fixture varies the settings file to test the default; the second sets up four charts
 * to test deviations per chart kind and per chart. Most tests make a choice as the view would and
 * then read the outcome from BouwHuizenSysteemKeuze. The rows per chart are made on a worker, so a
 * test has to wait with KaartenKlaar before it reads or changes them.
 */
#include "ViewModels/testhulp/HoofdVoorTests.h"

#include "exchange/HuizenSysteemKeuze.h"
#include "exchange/ZodxAstronomie.h"
#include "testsupport/DoelDatabaseBouwer.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QTest>

using namespace Quenvaris::Exchange;
using namespace Quenvaris::Exchange::Test;
using Kern::Test::DoelDatabaseBouwer;

namespace {

// The keys in list order; they do not depend on the language, unlike the names.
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
        // Without this, a second call in the same test that passes no settings would still find
        // the file of the first.
        QFile::remove(pad);
        if (instellingen) {
            QFile bestand(pad);
            EXPECT_TRUE(bestand.open(QIODevice::WriteOnly));
            bestand.write(*instellingen);
        }
        // Set before the view model is made, so each one starts from the same language.
        Kern::Taal::ZetHuidig(Kern::Taal::Engels());
        auto hoofd = std::make_unique<HoofdViewModel>(pad, bouwer.Pad());
        WachtOpLezen(*hoofd);
        return hoofd;
    }

    DoelDatabaseBouwer bouwer;
    QTemporaryDir map;
};

} // namespace

TEST_F(HuizenSysteem, ZonderKeuzeIsHetVoorEenTweedeInstallatieZonderHuizenSysteem)
{
    // Without a settings file the export is meant for another installation, and such an export
    // carries no house system: the result is nullopt rather than a default.
    auto hoofd = Maak(std::nullopt);
    EXPECT_TRUE(hoofd->isAndereQuenvarisInstallatie());
    EXPECT_FALSE(hoofd->isAnderProgramma());
    EXPECT_EQ(hoofd->BouwHuizenSysteemKeuze(), std::nullopt);
}

TEST_F(HuizenSysteem, DeZestienSystemenInDeVolgordeVanHetHoofdprogramma)
{
    auto hoofd = Maak(std::nullopt);
    // Checks the model's consistency at each of its signals, so it also covers the refill caused
    // by the language switch below.
    QAbstractItemModelTester tester(hoofd->huizenSystemen(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(Sleutels(*hoofd), Kern::ZodxHouseSystemen::Hoofdprogramma());
    EXPECT_EQ(Sleutels(*hoofd).size(), 16);
    EXPECT_EQ(Sleutels(*hoofd).front(), QStringLiteral("placidus"));
    EXPECT_EQ(static_cast<HuizenSysteemOptieRij*>(hoofd->huizenSystemen()->Rij(1))->naam(),
              Engels().HuizenSysteemNaam(QStringLiteral("koch")));

    hoofd->KiesTaal(QStringLiteral("de"));
    const auto& de = Teksten::ExchangeTaal::VoorCode(QStringLiteral("de"));
    // Row 1 is still koch after the switch; only its name follows the language.
    EXPECT_EQ(static_cast<HuizenSysteemOptieRij*>(hoofd->huizenSystemen()->Rij(1))->naam(),
              de.HuizenSysteemNaam(QStringLiteral("koch")));
    hoofd->KiesTaal(QStringLiteral("en"));
}

TEST_F(HuizenSysteem, ZonderInstellingIsHetPlacidusMetDeNotitieTotDeGebruikerKiest)
{
    // There is a settings file, but it names no house system. That gives placidus together with a
    // visible note that it is a fallback.
    auto hoofd = Maak(QByteArray(R"({"Taal":"nl"})"));
    ASSERT_TRUE(hoofd->GekozenHuizenSysteem().has_value());
    EXPECT_EQ(hoofd->GekozenHuizenSysteem()->Sleutel, QStringLiteral("placidus"));
    EXPECT_TRUE(hoofd->huizenSysteemStandaardTerugvalZichtbaar());

    // Refilling the list is no choice of the user's.
    hoofd->KiesTaal(QStringLiteral("nl"));
    Herlaad(*hoofd);
    EXPECT_TRUE(hoofd->huizenSysteemStandaardTerugvalZichtbaar());

    // An explicit choice removes the note, and from then on both the choice and the absence of the
    // note survive a language switch and a reload.
    hoofd->KiesHuizenSysteem(QStringLiteral("campanus"));
    EXPECT_FALSE(hoofd->huizenSysteemStandaardTerugvalZichtbaar());
    hoofd->KiesTaal(QStringLiteral("en"));
    Herlaad(*hoofd);
    EXPECT_EQ(hoofd->GekozenHuizenSysteem()->Sleutel, QStringLiteral("campanus"));
    EXPECT_FALSE(hoofd->huizenSysteemStandaardTerugvalZichtbaar());
}

TEST_F(HuizenSysteem, DeInstellingVanHetHoofdprogrammaIsDeStandaard)
{
    // The setting is written as "Koch" while the list uses the key "koch", so the value has to be
    // translated and not just copied.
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
    // No table per chart at all, which means the default applies to every chart.
    EXPECT_EQ(keuze->PerKaart, nullptr);

    // Choosing nothing does not leave the default empty: it falls back to placidus.
    hoofd->setGekozenHuizenSysteem(nullptr);
    EXPECT_EQ(hoofd->BouwHuizenSysteemKeuze()->Standaard, QStringLiteral("placidus"));
}

namespace {

// Anna and Bram with natal charts, a composite of the two under Anna and a
// transit chart under Bram.
class HuizenSysteemPerKaart : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The lower-case initial matters for the order test: a case-sensitive sort would put
        // "Bram" before "anna".
        Anna = bouwer.VoegPersoonMetRadixToe(QStringLiteral("anna"), QStringLiteral("Jansen"));
        Bram = bouwer.VoegPersoonMetRadixToe(QStringLiteral("Bram"), QStringLiteral("Smit"));
        // Anna's natal chart was added first and has the lowest number; Bram's is taken to be the
        // next one. If Anna's is 1, the composite gets 1 and 2 as its parents.
        const auto radixAnna = *bouwer.GeheelVan(QStringLiteral("SELECT MIN(Id) FROM Horoscopen"));
        DoelDatabaseBouwer::Kaart composiet;
        composiet.Type = QStringLiteral("Composiet");
        composiet.Label = QStringLiteral("Samen");
        composiet.OuderRadix1Id = static_cast<qint32>(radixAnna);
        composiet.OuderRadix2Id = static_cast<qint32>(radixAnna) + 1;
        bouwer.VoegKaartToe(Anna, composiet);
        DoelDatabaseBouwer::Kaart transit;
        transit.Type = QStringLiteral("Transit");
        transit.Label = QStringLiteral("Nu");
        bouwer.VoegKaartToe(Bram, transit);
        bouwer.Sluit();
        hoofd = MaakHoofd(bouwer.Pad());
        // Needed for all tests below, because an export to another installation has no house
        // system choice to build.
        hoofd->setIsAnderProgramma(true);
    }

    // Passing nullopt asks for the row of the natal chart. The result is null when the selection
    // has no row of that kind.
    HuizenSysteemSoortRij* SoortRij(std::optional<Kern::BronHoroscoopSoort> soort) const
    {
        for (auto* rij : hoofd->huizenSysteemSoorten()->Rijen())
            if (static_cast<HuizenSysteemSoortRij*>(rij)->Soort() == soort)
                return static_cast<HuizenSysteemSoortRij*>(rij);
        return nullptr;
    }

    // Chooses through the row's setters, as the view does. A key that is not in the list leaves
    // the system as it was and only sets the deviation.
    static void Kies(HuizenSysteemRij& rij, const QString& sleutel)
    {
        for (auto* optie : rij.opties()->Rijen())
            if (static_cast<HuizenSysteemOptieRij*>(optie)->Optie().Sleutel == sleutel)
                rij.setGekozenSysteem(static_cast<HuizenSysteemOptieRij*>(optie));
        rij.setWijktAf(true);
    }

    // The per-chart rows are made on a worker.
    bool KaartenKlaar() const
    {
        // qWaitFor keeps the event loop running, which lets the worker's result arrive; it gives
        // up after ten seconds and then returns false.
        return QTest::qWaitFor([&] { return !hoofd->huizenSysteemKaartenLaden(); }, 10000);
    }

    QStringList Weergaven() const
    {
        QStringList weergaven;
        auto* kaarten = hoofd->huizenSysteemKaarten();
        for (int rij = 0; rij < kaarten->aantal(); ++rij)
            weergaven.append(kaarten->data(kaarten->index(rij), HuizenSysteemKaartenModel::WeergaveRol).toString());
        return weergaven;
    }

    // The counterpart of Kies for one chart. It goes through the two methods the view calls, so
    // the model's own write path is tested along with it.
    void KiesKaart(int rij, const QString& sleutel) const
    {
        auto* kaarten = hoofd->huizenSysteemKaarten();
        for (auto* optie : kaarten->opties()->Rijen())
            if (static_cast<HuizenSysteemOptieRij*>(optie)->Optie().Sleutel == sleutel)
                kaarten->kiesSysteem(rij, static_cast<HuizenSysteemOptieRij*>(optie));
        kaarten->zetWijktAf(rij, true);
    }

    DoelDatabaseBouwer bouwer;
    qint32 Anna = 0, Bram = 0;
    std::unique_ptr<HoofdViewModel> hoofd;
};

} // namespace

TEST_F(HuizenSysteemPerKaart, EenAfwijkendeSoortKrijgtZijnSysteemDeRestDeStandaard)
{
    QAbstractItemModelTester tester(hoofd->huizenSysteemSoorten(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    hoofd->setIsPerKaartsoort(true);
    ASSERT_NE(SoortRij(std::nullopt), nullptr);
    auto* composiet = SoortRij(Kern::BronHoroscoopSoort::Composiet);
    ASSERT_NE(composiet, nullptr);
    ASSERT_NE(SoortRij(Kern::BronHoroscoopSoort::Transit), nullptr);
    EXPECT_EQ(composiet->naam(), Engels().HoroscoopSoortNaam(Kern::BronHoroscoopSoort::Composiet));
    Kies(*composiet, QStringLiteral("koch"));
    // Deviating without a system adds nothing.
    SoortRij(Kern::BronHoroscoopSoort::Transit)->setGekozenSysteem(nullptr);
    SoortRij(Kern::BronHoroscoopSoort::Transit)->setWijktAf(true);

    const auto keuze = hoofd->BouwHuizenSysteemKeuze();
    ASSERT_TRUE(keuze.has_value());
    ASSERT_NE(keuze->PerKaart, nullptr);
    // Two kinds are marked as deviating, but only the composite has a system, so one chart ends up
    // in the table.
    EXPECT_EQ(keuze->PerKaart->size(), 1);
    const auto kaart = keuze->PerKaart->keys().front();
    EXPECT_EQ(kaart.PersoonId, Anna);
    EXPECT_EQ(keuze->VoorKaart(kaart), QStringLiteral("koch"));
    // The number 0 stands for the person's natal chart. It is not in the table, so it gets the
    // default.
    EXPECT_EQ(keuze->VoorKaart({Bram, 0}), QStringLiteral("placidus"));

    // A plan change keeps the row's choice by its kind.
    hoofd->HerbereekSelectie();
    // The row is looked up again and not reached through composiet, since the recomputation may
    // have replaced the row objects.
    EXPECT_TRUE(SoortRij(Kern::BronHoroscoopSoort::Composiet)->wijktAf());
    EXPECT_EQ(SoortRij(Kern::BronHoroscoopSoort::Composiet)->GekozenSleutel(), QStringLiteral("koch"));
}

TEST_F(HuizenSysteemPerKaart, KaartrijenVolgenDeNaamZonderHoofdletters)
{
    QAbstractItemModelTester tester(hoofd->huizenSysteemKaarten(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(hoofd->huizenSysteemKaarten()->aantal(), 0) << "built only when asked for";
    hoofd->setIsPerKaart(true);
    ASSERT_TRUE(KaartenKlaar());

    const auto regel = [](const char* persoon, const char* label) {
        return Engels().HuizenSysteemKaartRegel(QString::fromUtf8(persoon), QString::fromUtf8(label));
    };
    // Persons are ordered without regard to case, and within a person the natal chart comes before
    // the others. Its label is "Radix", although no label was given to it when it was added.
    EXPECT_EQ(Weergaven(), (QStringList {regel("anna Jansen", "Radix"), regel("anna Jansen", "Samen"),
                                         regel("Bram Smit", "Radix"), regel("Bram Smit", "Nu")}));
}

TEST_F(HuizenSysteemPerKaart, KaartkeuzesOverlevenVinkjesMaarGeenHerlaad)
{
    QAbstractItemModelTester tester(hoofd->huizenSysteemKaarten(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    hoofd->setIsPerKaart(true);
    ASSERT_TRUE(KaartenKlaar());
    ASSERT_EQ(hoofd->huizenSysteemKaarten()->aantal(), 4);
    // Fixes which chart row 2 is, because the steps below address it by number: two rows for Anna
    // come first, then Bram's natal chart.
    ASSERT_EQ(hoofd->huizenSysteemKaarten()->Sleutel(2), (Kern::BronKaartVerwijzing {Bram, 0}));
    KiesKaart(2, QStringLiteral("equal"));
    EXPECT_TRUE(hoofd->huizenSysteemKaarten()->WijktAf(2));
    EXPECT_EQ(hoofd->huizenSysteemKaarten()->GekozenSleutel(2), QStringLiteral("equal"));

    // Switching to a hand-picked selection and back to everything replaces the rows twice. The
    // wait after each step makes sure that both rebuilds are completed.
    hoofd->setEenSelectieGekozen(true);
    ASSERT_TRUE(KaartenKlaar());
    hoofd->setAllesExporteren(true);
    ASSERT_TRUE(KaartenKlaar());
    EXPECT_TRUE(hoofd->huizenSysteemKaarten()->WijktAf(2)) << "the rebuilt row finds its choice again";
    EXPECT_EQ(hoofd->huizenSysteemKaarten()->GekozenSleutel(2), QStringLiteral("equal"));
    auto keuze = hoofd->BouwHuizenSysteemKeuze();
    ASSERT_NE(keuze->PerKaart, nullptr);
    EXPECT_EQ(keuze->VoorKaart({Bram, 0}), QStringLiteral("equal"));
    EXPECT_EQ(keuze->PerKaart->size(), 1);

    // A reload drops the choices made per chart, so no chart deviates any more and the table is
    // absent, not empty.
    Herlaad(*hoofd);
    keuze = hoofd->BouwHuizenSysteemKeuze();
    EXPECT_EQ(keuze->PerKaart, nullptr);
}

// Plan changes while the rows are being made: the worker reads the plan, so
// it is stopped before the plan goes, and only the latest rebuild shows.
TEST_F(HuizenSysteemPerKaart, EenNieuwPlanTijdensHetBouwenLaatAlleenDeLaatsteRijenZien)
{
    QAbstractItemModelTester tester(hoofd->huizenSysteemKaarten(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    hoofd->setIsPerKaart(true);
    // Alternates between a hand-picked selection and everything without waiting, so a new plan can
    // arrive while the rows of the previous one are still being made.
    for (int keer = 0; keer < 20; ++keer) {
        hoofd->setEenSelectieGekozen(keer % 2 == 0);
        hoofd->setAllesExporteren(keer % 2 == 1);
    }
    hoofd->setAllesExporteren(true);
    ASSERT_TRUE(KaartenKlaar());
    // Everything is selected at the end: two natal charts, the composite and the transit. Another
    // number would mean that rows of an earlier plan were shown or added.
    EXPECT_EQ(hoofd->huizenSysteemKaarten()->aantal(), 4);
    Herlaad(*hoofd);
    ASSERT_TRUE(KaartenKlaar());
    EXPECT_EQ(hoofd->huizenSysteemKaarten()->aantal(), 4);
}

// What a deviating chart writes is the same whether or not its list was ever
// shown again after a plan change.
TEST_F(HuizenSysteemPerKaart, DeKeuzeVoorDeSchrijverVolgtDeKaartkeuzes)
{
    hoofd->setIsPerKaart(true);
    ASSERT_TRUE(KaartenKlaar());
    KiesKaart(0, QStringLiteral("koch"));
    // Row 1 is only ticked and never given a system, so the outcome depends on the first option,
    // which the model fills in.
    hoofd->huizenSysteemKaarten()->zetWijktAf(1, true);
    // Copied before the recomputation, after which row 1 may not be there to ask.
    const auto samen = hoofd->huizenSysteemKaarten()->Sleutel(1);
    // The list is being made again when the writer asks.
    hoofd->HerbereekSelectie();

    const auto keuze = hoofd->BouwHuizenSysteemKeuze();
    ASSERT_NE(keuze->PerKaart, nullptr);
    // Both charts are in the table. The composite counts as deviating even though its system,
    // placidus, is the same as the default.
    EXPECT_EQ(keuze->PerKaart->size(), 2);
    EXPECT_EQ(keuze->VoorKaart({Anna, 0}), QStringLiteral("koch"));
    EXPECT_EQ(keuze->VoorKaart(samen), QStringLiteral("placidus"))
        << "a deviating chart without a choice of its own shows, and writes, the first system";
}
