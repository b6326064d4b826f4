/*
 * Tests recognition and import of Quick*Chart files through real files in a temporary folder. The
 * fixture writes given bytes to disk, lets the source read them and takes the persons from the
 * resulting working file, under a work root of its own that can be checked for leftovers. A
 * second, parameterised part sends generated persons through the writer and the source, with the
 * file optionally rewritten in UTF-8 in between.
 */
#include "textformats/QuickchartBron.h"

#include "basis/Fouten.h"
#include "basis/Tekenset.h"
#include "basis/Windows1252.h"
#include "model/BronLeesFoutException.h"
#include "model/WerkbestandInhoud.h"
#include "testsupport/ExportRondreis.h"
#include "testsupport/GegenereerdePersonen.h"
#include "testsupport/LijstInhoud.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/VerzamelVoortgang.h"
#include "testsupport/WerkRoot.h"
#include "textformats/QuickchartSchrijver.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Kern;

namespace {

// A record of 100 bytes: Jansen, 15 March 1990 14:30 at UTC+1 in Amsterdam.
QByteArray Record(const QByteArray& naam = "Jansen", const QByteArray& plaats = "Amsterdam")
{
    // The middle part is 52 bytes and holds columns 23 to 75: date to 35, time to 47, zone to 50,
    // offset to 56, longitude to 66, latitude to 75. With 23 for the name and 25 for the place
    // that makes 100. The offset is written with the opposite sign: -01:00 means one hour ahead of
    // UTC. leftJustified pads but does not cut, so a longer name would shift the columns after it.
    return naam.leftJustified(23, ' ') + "MAR 15, 199002:30:00 PM CET-01:00004E54'15 52N22'03 " +
           plaats.leftJustified(25, ' ');
}

class QuickchartBronTest : public testing::Test {
protected:
    // Each call overwrites the same file, so only the content of the last call can be read. The
    // QFile closes on return, before a caller opens the path.
    QString Schrijf(const QByteArray& inhoud)
    {
        const QString pad = QDir(m_map.path()).filePath(QStringLiteral("bron.qck"));
        QFile bestand(pad);
        EXPECT_TRUE(bestand.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bestand.write(inhoud);
        return pad;
    }

    // The persons are fetched while the content object still lives. One page of 1000 is enough for
    // these inputs.
    std::vector<BronPersoon> Personen(const QByteArray& inhoud)
    {
        auto inhoudLezer = m_bron.LeesPaginasAsync(Schrijf(inhoud), nullptr, {});
        auto* werk = dynamic_cast<WerkbestandInhoud*>(inhoudLezer.get());
        return werk->Bestand().PersonenPagina(0, 1000);
    }

    bool WerkRootLeeg() const
    {
        return QDir(m_root.Pad()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty();
    }

    QTemporaryDir m_map;
    Kern::Test::WerkRoot m_root;
    // Declared after m_root because its initialiser uses m_root's path; members are initialised in
    // order of declaration.
    QuickchartBron m_bron{m_root.Pad()};
};

} // namespace

TEST_F(QuickchartBronTest, HerkentRegelsVan100En101Tekens)
{
    ASSERT_EQ(Record().size(), 100);
    EXPECT_TRUE(m_bron.Herkent(Schrijf(Record() + "\n" + Record())));
    EXPECT_TRUE(m_bron.Herkent(Schrijf(Record() + " \r\n\r\n" + Record() + " \r\n")));
    EXPECT_FALSE(m_bron.Herkent(Schrijf(Record() + "\n" + Record().left(99))));
    // Two extra spaces make 102 characters, one more than a record may have.
    EXPECT_FALSE(m_bron.Herkent(Schrijf(Record() + "  \n")));
    EXPECT_FALSE(m_bron.Herkent(Schrijf("\n\n")));
    EXPECT_FALSE(m_bron.Herkent(QDir(m_map.path()).filePath(QStringLiteral("weg.qck"))));
    // The UTF-8 mark is not part of the text, so the line keeps its length.
    EXPECT_TRUE(m_bron.Herkent(Schrijf("\xEF\xBB\xBF" + Record())));
}

// The first name takes 11 bytes for 9 characters, yet the record stays 100 bytes because the
// padding counts bytes too. The final e of that name is written as \x65, since a plain e after
// \xA9 would be taken as a further hex digit of the escape.
TEST_F(QuickchartBronTest, HerkentUtf8MetMarkeringEnAccentenOpDeEersteRegel)
{
    // The columns count bytes: a name of UTF-8 takes more of them than it has characters.
    const QByteArray inhoud = "\xEF\xBB\xBF" + Record("Zo\xC3\xAB Ren\xC3\xA9\x65", "M\xC3\xBCnchen") + "\r\n" +
                              Record("J\xC3\xBCrgen") + " \r\n";
    EXPECT_TRUE(m_bron.Herkent(Schrijf(inhoud)));
    const auto personen = Personen(inhoud);
    ASSERT_EQ(personen.size(), 2u);
    EXPECT_EQ(personen[0].Achternaam, QStringLiteral("Zo\u00EB Ren\u00E9e"));
    EXPECT_EQ(personen[0].GeboorteStad, QStringLiteral("M\u00FCnchen"));
    EXPECT_EQ(personen[1].Achternaam, QStringLiteral("J\u00FCrgen"));
    // UTF-16, which the reader does not decode, is no Quick*Chart file.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringEncoder::Flag::WriteBom);
    EXPECT_FALSE(m_bron.Herkent(Schrijf(utf16(QString::fromLatin1(Record())))));
}

TEST_F(QuickchartBronTest, HerkenningKijktNaarTwintigRegels)
{
    QByteArray inhoud;
    for (int i = 0; i < 20; ++i)
        inhoud += Record() + "\n";
    // The line of 50 characters is number 21 and goes unmeasured, as recognition stops after 20.
    EXPECT_TRUE(m_bron.Herkent(Schrijf(inhoud + QByteArray(50, 'x') + "\n")));
    // The 21st line is still read, and only gives the length notice.
    EXPECT_EQ(Personen(inhoud + QByteArray(50, 'x')).size(), 20u);
}

TEST_F(QuickchartBronTest, HerkenningLeestEenBestandZonderRegeleindenNietHeel)
{
    // A minified JSON file: no line end anywhere.
    EXPECT_FALSE(m_bron.Herkent(Schrijf(QByteArray(8 * 1024 * 1024, '['))));
}

TEST_F(QuickchartBronTest, LeestLfCrLfEnEenLaatsteRegelZonderEinde)
{
    // Doubling the line end puts an empty line between the records. It gets no number, so the
    // second person still has Id 2, and the last record ends without any line end.
    for (const QByteArray& einde : {QByteArray("\n"), QByteArray("\r\n"), QByteArray("\r")}) {
        const auto personen = Personen(Record("A") + " " + einde + einde + Record("B"));
        ASSERT_EQ(personen.size(), 2u);
        EXPECT_EQ(personen[0].Achternaam, QStringLiteral("A"));
        EXPECT_EQ(personen[1].Achternaam, QStringLiteral("B"));
        EXPECT_EQ(personen[1].Id, 2);
        EXPECT_EQ(personen[1].LokaleGeboorteTijd, DatumTijd(1990, 3, 15, 14, 30));
        EXPECT_EQ(personen[1].GeboorteStad, QStringLiteral("Amsterdam"));
    }
}

// The encoding is settled for each column of each line: the first record is valid UTF-8, while a
// lone E9 or 80 byte is not and falls back to Windows-1252, where 80 is the euro sign. The date,
// offset and coordinates check that the columns in between have not moved.
TEST_F(QuickchartBronTest, NaamEnPlaatsInUtf8OfWindows1252HoudenDeKolommen)
{
    const auto personen =
        Personen("\xEF\xBB\xBF" + Record("Zo\xC3\xAB", "M\xC3\xBCnchen") + "\n" + Record("Ren\xE9", "\x80rth"));
    ASSERT_EQ(personen.size(), 2u);
    EXPECT_EQ(personen[0].Achternaam, QStringLiteral("Zo\u00EB"));
    EXPECT_EQ(personen[0].GeboorteStad, QStringLiteral("M\u00FCnchen"));
    EXPECT_EQ(personen[1].Achternaam, QStringLiteral("Ren\u00E9"));
    EXPECT_EQ(personen[1].GeboorteStad, QStringLiteral("\u20ACrth"));
    for (const auto& persoon : personen) {
        EXPECT_EQ(persoon.LokaleGeboorteTijd, DatumTijd(1990, 3, 15, 14, 30));
        EXPECT_EQ(persoon.Afwijking, Duur::VanUren(1));
        EXPECT_TRUE(persoon.Breedtegraad && persoon.Lengtegraad);
    }
}

TEST_F(QuickchartBronTest, MeldtVoortgangInBytes)
{
    Kern::Test::VerzamelVoortgang voortgang;
    const QByteArray inhoud = Record() + "\n" + Record();
    m_bron.LeesPaginasAsync(Schrijf(inhoud), &voortgang, {});
    ASSERT_GE(voortgang.Meldingen.size(), 2u);
    EXPECT_EQ(voortgang.Meldingen.front().Gedaan, 0);
    // The content is 100 + 1 + 100 = 201 bytes, and the last report must reach exactly that.
    EXPECT_EQ(voortgang.Meldingen.back().Gedaan, inhoud.size());
    EXPECT_EQ(voortgang.Meldingen.back().Totaal, inhoud.size());
}

TEST_F(QuickchartBronTest, FoutenLatenGeenWerkbestandAchter)
{
    try {
        // A line of four characters only produces a notice, so no person is left and the import
        // has to fail.
        m_bron.LeesPaginasAsync(Schrijf("kort\n\n"), nullptr, {});
        ADD_FAILURE() << "no failure";
    } catch (const BronLeesFoutException& f) {
        EXPECT_EQ(f.Bericht(), QStringLiteral("Er staan geen bruikbare Quick*Chart-regels in dit bestand."));
    }
    EXPECT_TRUE(WerkRootLeeg());

    try {
        // The valid record comes first, so the failure strikes after a person has been read, and
        // the work root must still end up empty.
        m_bron.LeesPaginasAsync(Schrijf(Record() + "\n" + QByteArray(200'000, 'x')), nullptr, {});
        ADD_FAILURE() << "no failure";
    } catch (const BronLeesFoutException& f) {
        EXPECT_EQ(f.Soort(), BronLeesFoutException::RegelTeLang);
    }
    EXPECT_TRUE(WerkRootLeeg());

    AnnuleringsBron annulering;
    // Cancelled before the import starts, so the token is already set at the first check.
    annulering.Annuleer();
    EXPECT_THROW(m_bron.LeesPaginasAsync(Schrijf(Record()), nullptr, annulering.Token()), GeannuleerdFout);
    EXPECT_TRUE(WerkRootLeeg());
}

// ---------------------------------------------------------------------------------------------
// Round trip through our writer, the file also as other programs write it.

namespace {

struct QuickchartSchrijfwijze {
    const char* naam;
    // A UTF-8 byte-order mark first, the name and place columns in UTF-8,
    // padded with spaces to their width in bytes.
    bool utf8 = false;
};
inline void PrintTo(const QuickchartSchrijfwijze& w, std::ostream* os) { *os << w.naam; }

class QuickchartRondreis : public testing::TestWithParam<QuickchartSchrijfwijze> {};

// Converts one padded Windows-1252 column to UTF-8 of the same width in bytes. Trimming first
// frees room for characters that grow to two or three bytes; the expectation reports text that no
// longer fits, which would push later columns aside.
QByteArray KolomInUtf8(const QByteArray& kolom)
{
    const QByteArray utf8 = Windows1252::Decodeer(kolom).trimmed().toUtf8();
    EXPECT_LE(utf8.size(), kolom.size()) << utf8.toStdString();
    return utf8.leftJustified(kolom.size(), ' ');
}

QByteArray AlsGeschreven(const QByteArray& bestand, const QuickchartSchrijfwijze& wijze)
{
    if (!wijze.utf8)
        return bestand;
    QByteArray uit(Bom::Utf8().data(), Bom::Utf8().size());
    for (const QByteArray& regel : bestand.split('\n')) {
        if (regel.isEmpty())
            continue;
        // Only the columns 0 to 23 and 75 to 100 are converted. Whatever follows byte 100 is kept,
        // and each non-empty line must have at least 100 bytes for the slices to be valid.
        uit += KolomInUtf8(regel.first(23)) + regel.sliced(23, 52) + KolomInUtf8(regel.sliced(75, 25)) +
               regel.sliced(100) + '\n';
    }
    return uit;
}

} // namespace

TEST_P(QuickchartRondreis, HoudtNamenMomentEnAfwijkingZoalsGeschreven)
{
    Kern::Test::LijstInhoud inhoud;
    inhoud.PersonenLijst = Kern::Test::GegenereerdePersonenInZones(1000);
    const auto gelezen = Kern::Test::DoorBestand<QuickchartSchrijver, QuickchartBron>(
        inhoud, QStringLiteral("rondreis.qck"),
        [&](const QByteArray& bestand) { return AlsGeschreven(bestand, GetParam()); });
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(gelezen.meldingen.empty()) << gelezen.meldingen.front().DiagnostischeTekst().toStdString();
    ASSERT_EQ(gelezen.personen.size(), inhoud.PersonenLijst.size());

    int fouten = 0;
    // Counts each difference but prints the first ten only, so that a systematic error does not
    // flood the output.
    const auto fout = [&](const BronPersoon& p, const char* wat) {
        if (++fouten <= 10)
            ADD_FAILURE() << wat << " of person " << p.Id;
    };
    for (std::size_t i = 0; i < gelezen.personen.size(); ++i) {
        const BronPersoon& p = inhoud.PersonenLijst[i];
        const BronPersoon& terug = gelezen.personen[i];
        // The format has one name column, and one for the place with its country.
        if (terug.Achternaam != p.VolledigeNaam())
            fout(p, "name");
        // The generated persons need both a town and a country here, as both optionals are
        // dereferenced unchecked.
        if (terug.GeboorteStad != *p.GeboorteStad + QStringLiteral(", ") + *p.GeboorteLand)
            fout(p, "place");
        // The local time and the offset as written, and so the instant.
        if (terug.LokaleGeboorteTijd != p.LokaleGeboorteTijd)
            fout(p, "local time");
        if (terug.Afwijking != p.Afwijking)
            fout(p, "offset");
    }
    EXPECT_EQ(fouten, 0);
}

INSTANTIATE_TEST_SUITE_P(Schrijfwijze, QuickchartRondreis,
                         testing::Values(QuickchartSchrijfwijze{"ZoalsWijSchrijven"},
                                         QuickchartSchrijfwijze{"Utf8MetMarkering", true}),
                         [](const auto& info) { return std::string(info.param.naam); });
