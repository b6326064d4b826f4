/*
 * Tests the folder rules and the backup name without touching the user's real folders or
 * environment. The fixture puts fakes in place of the two platform interfaces; a test changes a
 * field of a fake and then calls QuenvarisDoel, which reads the fakes during that call. A table of
 * cases covers the choice of data folder under cloud synchronisation. Paths are written with
 * forward slashes and are only computed, so none of the folders has to exist.
 */
#include "model/QuenvarisDoel.h"

#include "basis/Fouten.h"
#include "platform/BekendeMappen.h"
#include "platform/Omgeving.h"
#include "testsupport/QtPrinters.h"

#include <QDir>
#include <QHash>

#include <gtest/gtest.h>

#include <optional>

using namespace Kern;

namespace {

// Known folders as plain fields, so a test can change a single folder and leave the others at
// their defaults. Every default is different, which makes a mix-up of two folders show in the
// result.
struct NepMappen final : IBekendeMappen {
    QString profiel = QStringLiteral("/home/an");
    QString documenten = QStringLiteral("/home/an/Documents");
    QString roaming = QStringLiteral("/home/an/.config");
    QString lokaal = QStringLiteral("/home/an/.local/share");
    QString tijdelijk = QStringLiteral("/tmp/quenvaris-1000");

    QString Profiel() const override { return profiel; }
    QString Documenten() const override { return documenten; }
    QString RoamingGegevens() const override { return roaming; }
    QString LokaleGegevens() const override { return lokaal; }
    QString Tijdelijk() const override { return tijdelijk; }
};

struct NepOmgeving final : IOmgeving {
    QHash<QString, QString> waarden;

    std::optional<QString> Variabele(const QString& naam) const override
    {
        const auto gevonden = waarden.constFind(naam);
        // An unset variable gives no value, while one set to "" gives an empty text. Both cases
        // occur in the table, and both must leave Documents where it is.
        if (gevonden == waarden.cend())
            return std::nullopt;
        return *gevonden;
    }
};

// Puts fixed folders and variables in place of the user's real ones.
class QuenvarisDoelTest : public ::testing::Test {
protected:
    // The fakes are declared before the replacements that refer to them. Members are built in this
    // order and destroyed in reverse, so each fake outlives its replacement; keep the order.
    NepMappen m_mappen;
    NepOmgeving m_omgeving;
    IBekendeMappen::Vervanging m_mappenVervanging{m_mappen};
    IOmgeving::Vervanging m_omgevingVervanging{m_omgeving};
};

struct WolkGeval {
    const char* naam;
    const char* documenten;
    // Variables to set for the case, as name and value; the others stay unset in the fake whatever
    // the real environment holds.
    std::vector<std::pair<const char*, const char*>> variabelen;
    const char* gegevensMap;
};

inline void PrintTo(const WolkGeval& geval, std::ostream* os)
{
    *os << geval.naam;
}

// Takes the parameter interface separately, because TestWithParam would bring in a second Test
// base beside that of the fixture.
class GegevensMapBijWolk : public QuenvarisDoelTest, public ::testing::WithParamInterface<WolkGeval> {};

} // namespace

// Only Documents and the variables vary. The profile stays /home/an, so a case that detects the
// cloud has to end in /home/an/Documents/Quenvaris.
TEST_P(GegevensMapBijWolk, KiestDeDocumentenVanHetProfielAlsDocumentenInDeWolkStaan)
{
    const WolkGeval& geval = GetParam();
    m_mappen.documenten = QString::fromUtf8(geval.documenten);
    for (const auto& [naam, waarde] : geval.variabelen)
        m_omgeving.waarden.insert(QString::fromUtf8(naam), QString::fromUtf8(waarde));

    EXPECT_EQ(QuenvarisDoel::GegevensMap(), QString::fromUtf8(geval.gegevensMap));
}

// The value "/HOME/AN/onedrive//" is normalised to one closing separator and compared ignoring
// case, so it covers /home/an/OneDrive/Documents. When Documents is the cloud folder itself, both
// sides are equal, which counts as inside. The sibling fails because
// "/home/an/OneDrive2/Documents/" does not begin with "/home/an/OneDrive/". An empty Documents is
// never in the cloud and leaves the relative path "Quenvaris".
INSTANTIATE_TEST_SUITE_P(
    Gevallen, GegevensMapBijWolk,
    ::testing::Values(
        WolkGeval{"DocumentenOnderOneDrive", "/home/an/OneDrive/Documents", {{"OneDrive", "/home/an/OneDrive/"}},
                  "/home/an/Documents/Quenvaris"},
        WolkGeval{"AndereHoofdlettersEnDubbeleScheiding",
                  "/home/an/OneDrive/Documents",
                  {{"OneDrive", "/HOME/AN/onedrive//"}},
                  "/home/an/Documents/Quenvaris"},
        WolkGeval{"DocumentenBuitenDeWolk", "/home/an/Documents", {{"OneDrive", "/home/an/OneDrive"}},
                  "/home/an/Documents/Quenvaris"},
        WolkGeval{"DocumentenZijnDeWolkZelf", "/home/an/OneDrive", {{"OneDrive", "/home/an/OneDrive"}},
                  "/home/an/Documents/Quenvaris"},
        WolkGeval{"BroerMetLangereNaamTeltNiet", "/home/an/OneDrive2/Documents", {{"OneDrive", "/home/an/OneDrive"}},
                  "/home/an/OneDrive2/Documents/Quenvaris"},
        WolkGeval{"WitruimteWordtGenegeerd", "/home/an/OneDrive/Documents", {{"OneDrive", "  "}},
                  "/home/an/OneDrive/Documents/Quenvaris"},
        WolkGeval{"LegeWaardeWordtGenegeerd", "/home/an/OneDrive/Documents", {{"OneDrive", ""}},
                  "/home/an/OneDrive/Documents/Quenvaris"},
        WolkGeval{"AlleenCommercialTelt", "/werk/OneDrive - Bedrijf/Documents",
                  {{"OneDriveCommercial", "/werk/OneDrive - Bedrijf"}}, "/home/an/Documents/Quenvaris"},
        WolkGeval{"ConsumerNaEenNietPassendeOneDrive",
                  "/home/an/Prive/Documents",
                  {{"OneDrive", "/home/an/Zakelijk"}, {"OneDriveConsumer", "/home/an/Prive"}},
                  "/home/an/Documents/Quenvaris"},
        WolkGeval{"GeenVariabelen", "/home/an/OneDrive/Documents", {}, "/home/an/OneDrive/Documents/Quenvaris"},
        WolkGeval{"GeenDocumentenMap", "", {{"OneDrive", "/home/an/OneDrive"}}, "Quenvaris"}),
    [](const auto& info) { return std::string(info.param.naam); });

// The variable holds the current directory, so "sub/map" matches only if it is made absolute
// first. The blank path is refused before any comparison.
TEST_F(QuenvarisDoelTest, EenRelatiefPadWordtVanafDeHuidigeMapVergeleken)
{
    m_omgeving.waarden.insert(QStringLiteral("OneDrive"), QDir::currentPath());
    EXPECT_TRUE(QuenvarisDoel::StaatOnderCloudSynchronisatie(QStringLiteral("sub/map")));
    EXPECT_FALSE(QuenvarisDoel::StaatOnderCloudSynchronisatie(QStringLiteral(" ")));
}

// Extra separators are cut and dot segments resolved: in "/a/./c/../b" the step into c is undone,
// leaving "/a/b/". The root must come out as "/" and not as an empty text or "//".
TEST_F(QuenvarisDoelTest, NormaliseerEindigtOpPreciesEenScheiding)
{
    EXPECT_EQ(QuenvarisDoel::Normaliseer(QStringLiteral("/a/b///")), QStringLiteral("/a/b/"));
    EXPECT_EQ(QuenvarisDoel::Normaliseer(QStringLiteral("/a/./c/../b")), QStringLiteral("/a/b/"));
    EXPECT_EQ(QuenvarisDoel::Normaliseer(QStringLiteral("/")), QStringLiteral("/"));
}

// The work folder hangs under the local data and the settings folder under the roaming data; the
// different defaults of the fake show which of them was used.
TEST_F(QuenvarisDoelTest, WerkMapEnInstellingenMapLiggenOnderDeGegevensVanDeGebruiker)
{
    EXPECT_EQ(QuenvarisDoel::WerkMap(), QStringLiteral("/home/an/.local/share/Quenvaris/Import/werk"));
    EXPECT_EQ(QuenvarisDoel::InstellingenMap(), QStringLiteral("/home/an/.config/Quenvaris"));
    EXPECT_EQ(QuenvarisDoel::ProfielMap(), QStringLiteral("/home/an"));
    EXPECT_EQ(QuenvarisDoel::DocumentenMap(), QStringLiteral("/home/an/Documents"));
}

// An empty folder and one of only white space must both lead to the temporary folder, and the work
// folder has to follow because it is built on the same fallback.
TEST_F(QuenvarisDoelTest, ZonderLokaleGegevensMapLigtDeWerkMapInDeTijdelijkeMap)
{
    for (const QString& lokaal : {QString(), QStringLiteral(" \t")}) {
        m_mappen.lokaal = lokaal;
        EXPECT_EQ(QuenvarisDoel::LokaleGegevensMap(), QStringLiteral("/tmp/quenvaris-1000"));
        EXPECT_EQ(QuenvarisDoel::WerkMap(), QStringLiteral("/tmp/quenvaris-1000/Quenvaris/Import/werk"));
    }
}

// An error from the temporary folder must come through WerkMap unchanged instead of being turned
// into some other path.
TEST_F(QuenvarisDoelTest, EenOnveiligeTijdelijkeMapWordtNietGebruikt)
{
    struct WeigerendeMappen final : IBekendeMappen {
        QString Profiel() const override { return {}; }
        QString Documenten() const override { return {}; }
        QString RoamingGegevens() const override { return {}; }
        // An empty local folder forces the fallback, so the throwing function below is reached.
        QString LokaleGegevens() const override { return {}; }
        QString Tijdelijk() const override { throw ToegangGeweigerdFout(QStringLiteral("van een ander")); }
    } weigerend;
    // Replaces the folders a second time, on top of the fixture's fake, for the rest of this test.
    IBekendeMappen::Vervanging vervanging(weigerend);
    EXPECT_THROW(QuenvarisDoel::WerkMap(), ToegangGeweigerdFout);
}

// Needs no fixture, since the name is made from the given moment alone. It covers a zero seconds
// field, a year below 1000 that needs padding, and a moment one tick before the next second, which
// must be cut off and not rounded up to 174502.
TEST(QuenvarisDoel, BackupBestandsnaamVolgtHetMomentTotOpDeSeconde)
{
    EXPECT_EQ(QuenvarisDoel::BackupBestandsnaam(DatumTijd(2024, 1, 31, 14, 25, 0, DatumTijdSoort::Utc)),
              QStringLiteral("astrologie_20240131_142500_VoorImport.db"));
    EXPECT_EQ(QuenvarisDoel::BackupBestandsnaam(DatumTijd(987, 3, 4, 5, 6, 7, DatumTijdSoort::Utc)),
              QStringLiteral("astrologie_09870304_050607_VoorImport.db"));
    // A fraction of a second never reaches the name.
    EXPECT_EQ(QuenvarisDoel::BackupBestandsnaam(DatumTijd::VanTicks(DatumTijd(2026, 12, 15, 17, 45, 1).Ticks() + 9'999'999)),
              QStringLiteral("astrologie_20261215_174501_VoorImport.db"));
}
