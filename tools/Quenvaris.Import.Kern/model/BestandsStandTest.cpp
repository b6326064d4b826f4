/*
 * Checks the file snapshot against real files in a temporary folder, and the plain constructors of
 * BronLeesFoutException. The snapshot tests write a file, take its stand, change or remove the
 * file, and then inspect the failure that the comparison raises. Write times are set by hand where
 * they matter, so the outcome does not depend on how fast the test runs.
 */
#include "basis/Fouten.h"
#include "model/BestandsStand.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <filesystem>

using namespace Kern;

namespace {

class BestandsStandTest : public testing::Test {
protected:
    // Leaving the function closes the file, so the full length is visible to the next snapshot. A
    // failed ASSERT ends only this helper, not the calling test.
    void Schrijf(const QByteArray& inhoud)
    {
        QFile bestand(pad);
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bestand.write(inhoud);
    }

    // Call it after Schrijf, since writing sets a new time of its own.
    void ZetSchrijfmoment(std::chrono::seconds naEpoch)
    {
        const auto tijd = std::chrono::file_clock::from_sys(std::chrono::sys_seconds(naEpoch));
        std::filesystem::last_write_time(QFile::encodeName(pad).toStdString(), tijd);
    }

    // The kind-5 failure ControleerOngewijzigd raises, or a test failure.
    BronLeesFoutException Wijziging(const BestandsStand& stand)
    {
        try {
            stand.ControleerOngewijzigd(pad, QStringLiteral("AAF"));
        } catch (const BronLeesFoutException& fout) {
            return fout;
        }
        // Reached only when nothing was raised. A value must still be returned, and its kind 0
        // matches none of the expected kinds.
        ADD_FAILURE() << "geen wijziging gemeld";
        return BronLeesFoutException(QString());
    }

    // Declared before pad, whose initializer uses it; the folder and its contents go when the
    // fixture is destroyed.
    QTemporaryDir map;
    QString pad = map.filePath(QStringLiteral("bron.aaf"));
};

TEST_F(BestandsStandTest, LeestLengteEnSchrijfmomentInUtc)
{
    Schrijf("12345");
    ZetSchrijfmoment(std::chrono::seconds(1'700'000'000));
    const BestandsStand stand = BestandsStand::Van(pad);
    EXPECT_EQ(stand.Lengte, 5);
    // 1,700,000,000 seconds after the epoch is 14 November 2023, 22:13:20 UTC.
    EXPECT_EQ(stand.LaatstGewijzigdUtc, DatumTijd(2023, 11, 14, 22, 13, 20));
    EXPECT_EQ(stand.LaatstGewijzigdUtc.Soort(), DatumTijdSoort::Utc);
    EXPECT_NO_THROW(stand.ControleerOngewijzigd(pad, QStringLiteral("AAF")));
}

TEST_F(BestandsStandTest, GegroeidBestandNoemtBeideLengtes)
{
    Schrijf("12345");
    const BestandsStand stand = BestandsStand::Van(pad);
    // From 5 to 6 bytes. The write time may differ too, but the length is compared first and
    // decides the message.
    Schrijf("123456");
    const auto fout = Wijziging(stand);
    EXPECT_EQ(fout.Soort(), 5);
    EXPECT_EQ(fout.Bericht(), QStringLiteral("Het AAF-bestand is veranderd terwijl het gelezen werd: "
                                             "de lengte was 5 bytes en is 6 bytes"));
    EXPECT_FALSE(fout.Detail().has_value());
    EXPECT_EQ(fout.RecordMib(), 0);
    EXPECT_EQ(fout.GrensMib(), 0);
    EXPECT_FALSE(fout.Binnen());
}

TEST_F(BestandsStandTest, HerschrevenMetDezelfdeLengteNoemtHetSchrijfmoment)
{
    Schrijf("12345");
    ZetSchrijfmoment(std::chrono::seconds(1'700'000'000));
    const BestandsStand stand = BestandsStand::Van(pad);
    Schrijf("54321");
    // Both texts are 5 bytes long, so only this one-second step can reveal the rewrite.
    ZetSchrijfmoment(std::chrono::seconds(1'700'000'001));
    EXPECT_EQ(Wijziging(stand).Bericht(), QStringLiteral("Het AAF-bestand is veranderd terwijl het gelezen werd: "
                                                         "het schrijfmoment van het bestand is veranderd"));
}

TEST_F(BestandsStandTest, VerdwenenBestandDraagtDeLeesfoutAlsOorzaak)
{
    Schrijf("12345");
    const BestandsStand stand = BestandsStand::Van(pad);
    ASSERT_TRUE(QFile::remove(pad));
    const auto fout = Wijziging(stand);
    EXPECT_EQ(fout.Soort(), 5);
    EXPECT_EQ(fout.Bericht(), QStringLiteral("Het AAF-bestand is veranderd terwijl het gelezen werd: "
                                             "het bestand is verdwenen of niet meer te lezen"));
    ASSERT_TRUE(fout.Binnen());
    try {
        // Rethrowing is the way to see the type and kind behind an exception_ptr. The cause is the
        // kind-3 failure from Van, wrapped in the kind-5 one.
        std::rethrow_exception(fout.Binnen());
    } catch (const BronLeesFoutException& binnen) {
        EXPECT_EQ(binnen.Soort(), 3);
    }
}

TEST_F(BestandsStandTest, OnleesbaarBestandIsSoortDrieMetDetail)
{
    try {
        // No file was written in this test, so the size lookup fails.
        BestandsStand::Van(pad);
        FAIL();
    } catch (const BronLeesFoutException& fout) {
        EXPECT_EQ(fout.Soort(), 3);
        ASSERT_TRUE(fout.Detail().has_value());
        // The detail is the inner failure's own message, which names the path; the outer message
        // only puts a prefix before it.
        EXPECT_EQ(fout.Bericht(), QStringLiteral("Kon het bestand niet lezen: ") + *fout.Detail());
        EXPECT_TRUE(fout.Detail()->contains(pad));
        ASSERT_TRUE(fout.Binnen());
        EXPECT_THROW(std::rethrow_exception(fout.Binnen()), InOutFout);
    }
    // A folder is no file to read either.
    EXPECT_THROW(BestandsStand::Van(map.path()), BronLeesFoutException);
    // An unusable path is the caller's mistake and passes unchanged.
    EXPECT_THROW(BestandsStand::Van(QString()), ArgumentFout);
}

TEST(BronLeesFoutException, KorteVormIsAlgemeen)
{
    const BronLeesFoutException fout(QStringLiteral("Regel 3 is onleesbaar."));
    EXPECT_EQ(fout.Soort(), 0);
    EXPECT_EQ(fout.Bericht(), QStringLiteral("Regel 3 is onleesbaar."));
    EXPECT_FALSE(fout.Detail().has_value());

    // The long form carries the record size and the limit in MiB, here 65 against 64.
    const BronLeesFoutException groot(1, QStringLiteral("te groot"), 65, 64, std::nullopt, nullptr);
    EXPECT_EQ(groot.RecordMib(), 65);
    EXPECT_EQ(groot.GrensMib(), 64);
}

} // namespace
