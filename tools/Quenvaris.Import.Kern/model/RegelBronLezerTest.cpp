/*
 * Runs the line-based source driver against a small file on disk, and its line splitter against
 * text held in memory. The driver tests pass a lambda as the format's fill routine, which adds
 * records or throws, then compare the resulting content or failure and look at what is left in the
 * work root. The splitter tests pull lines from a QTextStream, either as a whole list or step by
 * step where the moment of a failure matters. Several texts are sized around the splitter's blocks
 * of 4096 characters, so changing that size makes those cases lose their point.
 */
#include "model/RegelBronLezer.h"

#include "basis/Fouten.h"
#include "model/BronLeesFoutException.h"
#include "model/WerkbestandInhoud.h"
#include "testsupport/BronVoorbeelden.h"
#include "testsupport/MapInhoud.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/WerkRoot.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Kern;
using Kern::Test::MapInhoud;

namespace {

const QString foutZin = QStringLiteral("Kon het AAF-bestand niet lezen");
const QString leeg = QStringLiteral("Er staan geen AAF-records in dit bestand.");

class RegelBronLezerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // ASSERT rather than EXPECT: without the folder or the source file every driver test would
        // fail as a missing file and hide the real cause.
        ASSERT_TRUE(m_map.isValid());
        m_bron = QDir(m_map.path()).filePath(QStringLiteral("bron.aaf"));
        QFile bestand(m_bron);
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write("#A93:x\n");
    }

    // An empty path selects the file from SetUp, so a test cannot pass an empty path through this
    // helper. No kind for an empty source is given either, so that failure keeps kind 0.
    std::unique_ptr<IBronInhoud> Lees(const RegelBronLezer::Vul& vul, const QString& pad = {})
    {
        return RegelBronLezer::Lees(pad.isEmpty() ? m_bron : pad, m_root.Pad(), 1000, foutZin, leeg, vul);
    }

    // The source lies outside the work root, so whatever a test finds in the root was put there by
    // the driver.
    QTemporaryDir m_map;
    QString m_bron;
    Kern::Test::WerkRoot m_root;
};

struct FoutGeval {
    const char* naam;
    std::function<void(Werkbestand&)> vul;
    qint32 soort;
    QString bericht;
    bool metBinnen;
};
// GoogleTest finds this by argument-dependent lookup and shows the case name instead of the raw
// bytes of the struct.
inline void PrintTo(const FoutGeval& g, std::ostream* os) { *os << g.naam; }

class RegelBronLezerFout : public RegelBronLezerTest, public testing::WithParamInterface<FoutGeval> {};

} // namespace

TEST_P(RegelBronLezerFout, WordtLeesfoutEnLaatGeenWerkmapAchter)
{
    const auto& g = GetParam();
    try {
        Lees(g.vul);
        ADD_FAILURE() << "no failure";
    } catch (const BronLeesFoutException& f) {
        EXPECT_EQ(f.Soort(), g.soort);
        EXPECT_EQ(f.Bericht(), g.bericht);
        // An inner failure is expected only where the driver translated another exception; a
        // failure it raised itself, or one from the format, carries none.
        EXPECT_EQ(static_cast<bool>(f.Binnen()), g.metBinnen);
    }
    // Looked at after the catch, when the driver has already disposed of the working file and
    // rethrown.
    EXPECT_TRUE(MapInhoud(m_root.Pad()).isEmpty()) << MapInhoud(m_root.Pad()).join(u',').toStdString();
}

// The first case stores a chart but no person: the driver looks at the number of persons alone, so
// the source still counts as empty.
INSTANTIATE_TEST_SUITE_P(
    Geval, RegelBronLezerFout,
    testing::Values(
        FoutGeval{"GeenPersonen", [](Werkbestand& b) { b.VoegHoroscoopToe(Kern::Test::Horoscoop(1, 1)); }, 0, leeg,
                  false},
        FoutGeval{"InOutFoutVanHetFormaat", [](Werkbestand&) { throw InOutFout(QStringLiteral("schijf weg")); }, 0,
                  foutZin + QStringLiteral(": schijf weg"), true},
        FoutGeval{"SqliteFoutVanHetWerkbestand",
                  [](Werkbestand&) { throw SqliteFout(13, 13, QStringLiteral("schijf vol")); }, 6,
                  QStringLiteral("Kon het tijdelijke werkbestand niet maken of beschrijven: schijf vol"), true},
        FoutGeval{"EigenLeesfoutVanHetFormaat",
                  [](Werkbestand& b) {
                      // A person goes in first, so the failure strikes a working file that already
                      // holds data. The format's own failure must come out with its kind 5 and
                      // message intact, not wrapped again.
                      b.VoegPersoonToe(Kern::Test::Persoon(1, QStringLiteral("A")));
                      throw BronLeesFoutException(BronLeesFoutException::Gewijzigd, QStringLiteral("gewijzigd"), 0,
                                                  0, std::nullopt, nullptr);
                  },
                  5, QStringLiteral("gewijzigd"), false}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST_F(RegelBronLezerTest, OntbrekendBestandFaaltVoordatErEenWerkbestandIs)
{
    const QString pad = QDir(m_map.path()).filePath(QStringLiteral("weg.aaf"));
    bool gevuld = false;
    try {
        Lees([&](Werkbestand&) { gevuld = true; }, pad);
        ADD_FAILURE() << "no failure";
    } catch (const BronLeesFoutException& f) {
        EXPECT_EQ(f.Soort(), 0);
        EXPECT_EQ(f.Bericht(), QStringLiteral("Bestand niet gevonden: ") + pad);
    }
    EXPECT_FALSE(gevuld);
    // The root itself is made only along with a working file, so its absence proves that the path
    // was checked first.
    EXPECT_FALSE(QFileInfo::exists(m_root.Pad()));
}

TEST_F(RegelBronLezerTest, AndereFoutenGaanOnveranderdDoorEnRuimenOok)
{
    // Neither type is translated by the driver: its catch-all disposes of the working file and
    // rethrows the same exception.
    EXPECT_THROW(Lees([](Werkbestand&) { throw GeannuleerdFout(); }), GeannuleerdFout);
    EXPECT_THROW(Lees([](Werkbestand&) { throw ToegangGeweigerdFout(QStringLiteral("nee")); }), ToegangGeweigerdFout);
    EXPECT_TRUE(MapInhoud(m_root.Pad()).isEmpty());
}

TEST_F(RegelBronLezerTest, GeeftDeInhoudMetIndexenZonderMappenEnOuders)
{
    auto inhoud = Lees([](Werkbestand& b) {
        b.VoegPersoonToe(Kern::Test::Persoon(1, QStringLiteral("A")));
        b.VoegHoroscoopToe(Kern::Test::Horoscoop(1, 1));
    });
    EXPECT_EQ(inhoud->AantalPersonen(), 1);
    EXPECT_EQ(inhoud->AantalHoroscopen(), 1);
    EXPECT_TRUE(inhoud->Mappen().empty());
    EXPECT_FALSE(inhoud->OudersExpliciet());
    auto* werk = dynamic_cast<WerkbestandInhoud*>(inhoud.get());
    ASSERT_NE(werk, nullptr);
    // Making the indexes a second time fails, which is how the test sees that the driver had made
    // them.
    EXPECT_THROW(werk->Bestand().MaakIndexen(), SqliteFout) << "the indexes were made already";
    EXPECT_EQ(MapInhoud(m_root.Pad()).size(), 2);
    // The content owns the working file, so destroying it must also clear the work root.
    inhoud.reset();
    EXPECT_TRUE(MapInhoud(m_root.Pad()).isEmpty());
}

struct RegelGeval {
    const char* naam;
    QString tekst;
    std::vector<QString> regels;
};
inline void PrintTo(const RegelGeval& g, std::ostream* os) { *os << g.naam; }

class RegelBronLezerRegels : public testing::TestWithParam<RegelGeval> {};

TEST_P(RegelBronLezerRegels, GeeftRegelsZonderRegeleinden)
{
    QString tekst = GetParam().tekst;
    // The stream reads from the string through a pointer, so it needs a modifiable copy that
    // outlives it.
    QTextStream lezer(&tekst);
    EXPECT_EQ(RegelBronLezer::Regels(lezer, {}).NaarLijst(), GetParam().regels);
}

// Lines that cross the reader's blocks, with a CR LF split between two blocks.
const QString lang = QString(4095, u'l');
// Surrogates alone, and a pair.
const QString hoog = QString(QChar(0xD800));
const QString laag = QString(QChar(0xDC2C));
const QString paar = QString::fromUtf16(u"\U0001F600");

// In the empty-lines case LF gives one empty line, the first CR a second, and CR LF a third; after
// "x" and its LF nothing is left, so no fifth line follows. In the last case the high surrogate is
// character 4096 and its partner opens the next block, so replacement has to wait until the line
// is joined.
INSTANTIATE_TEST_SUITE_P(
    Geval, RegelBronLezerRegels,
    testing::Values(
        RegelGeval{"Leeg", QString(), {}},
        RegelGeval{"AlleDrieRegeleinden", QStringLiteral("a\r\nb\nc\rd"),
                   {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}},
        RegelGeval{"LegeRegelsBlijvenMaarGeenNaHetLaatsteEinde", QStringLiteral("\n\r\r\nx\n"),
                   {QString(), QString(), QString(), QStringLiteral("x")}},
        RegelGeval{"CrLfOverDeBlokgrens", lang + QStringLiteral("\r\nz"), {lang, QStringLiteral("z")}},
        RegelGeval{"GeenGrensAanDeRegellengte", QString(100000, u'q') + QStringLiteral("\nq"),
                   {QString(100000, u'q'), QStringLiteral("q")}},
        // A UTF-16 file may hold a surrogate without its partner.
        RegelGeval{"LosseSurrogatenWordenVervangingstekens",
                   QStringLiteral("a") + laag + QStringLiteral("b\n") + hoog + QStringLiteral("\r") + paar + laag,
                   {QStringLiteral("a\uFFFDb"), QStringLiteral("\uFFFD"), paar + QStringLiteral("\uFFFD")}},
        RegelGeval{"SurrogaatpaarOverDeBlokgrens", lang + paar + QStringLiteral("\n"), {lang + paar}}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(RegelBronLezerAnnulering, StoptVoordatDeVolgendeRegelWordtAfgegeven)
{
    QString tekst = QStringLiteral("een\ntwee\ndrie\n");
    QTextStream lezer(&tekst);
    AnnuleringsBron bron;
    auto teller = RegelBronLezer::Regels(lezer, bron.Token()).MaakTeller();
    ASSERT_TRUE(teller->Volgende());
    EXPECT_EQ(teller->Huidig(), QStringLiteral("een"));
    bron.Annuleer();
    // The second line is read from the text, but the token is checked before it is returned, so
    // "twee" never comes out.
    EXPECT_THROW(teller->Volgende(), GeannuleerdFout);
}

TEST(RegelBronLezerMaximum, LaatRegelsTotHetMaximumDoor)
{
    // Exactly at the maximum: the first line arrives as 4096 and 904 characters, and the sum of
    // 5000 is not over the limit. The CR LF does not count towards it.
    QString tekst = QString(5000, u'a') + QStringLiteral("\r\n") + QString(5000, u'b');
    QTextStream lezer(&tekst);
    EXPECT_EQ(RegelBronLezer::Regels(lezer, {}, 5000).NaarLijst(),
              (std::vector<QString>{QString(5000, u'a'), QString(5000, u'b')}));
}

struct TeLangGeval {
    const char* naam;
    QString tekst;
    qsizetype maximum;
    qsizetype regelsVoorDeFout;
};
inline void PrintTo(const TeLangGeval& g, std::ostream* os) { *os << g.naam; }

class RegelBronLezerTeLang : public testing::TestWithParam<TeLangGeval> {};

TEST_P(RegelBronLezerTeLang, FaaltMetDeSoortRegelTeLang)
{
    const auto& g = GetParam();
    QString tekst = g.tekst;
    QTextStream lezer(&tekst);
    auto teller = RegelBronLezer::Regels(lezer, {}, g.maximum).MaakTeller();
    // Lines before the long one must still come out normally, as the limit is applied to each line
    // separately.
    for (qsizetype i = 0; i < g.regelsVoorDeFout; ++i)
        ASSERT_TRUE(teller->Volgende());
    try {
        teller->Volgende();
        ADD_FAILURE() << "no failure";
    } catch (const BronLeesFoutException& f) {
        EXPECT_EQ(f.Soort(), BronLeesFoutException::RegelTeLang);
        EXPECT_EQ(f.Bericht(), QStringLiteral("Een regel in het bestand is langer dan ") + QString::number(g.maximum) +
                                   QStringLiteral(" tekens."));
    }
}

// Eleven characters against a maximum of 10 is the smallest excess. In the last case the first
// block of 4096 already exceeds 102, so the failure comes before anything is appended.
INSTANTIATE_TEST_SUITE_P(
    Geval, RegelBronLezerTeLang,
    testing::Values(TeLangGeval{"EenTekenTeVeel", QStringLiteral("12345678901"), 10, 0},
                    TeLangGeval{"NaEenGoedeRegel", QStringLiteral("kort\n") + QString(11, u'x') + u'\n', 10, 1},
                    // Without a line end the whole file would otherwise become one string.
                    TeLangGeval{"ZonderRegeleindenOverVeleBlokken", QString(1'000'000, u'{'), 102, 0}),
    [](const auto& info) { return std::string(info.param.naam); });
