/*
 * Tests AafBron from file bytes to persons: the character coding it picks, the files it
 * recognises, the line ends it takes, the progress it reports and what is left on disk after a
 * failure. The fixture writes each content to one temporary file and gives the source a separate
 * root for its working files, so a test can look there for leftovers. A second group sends 1000
 * generated persons through AafSchrijver, rewrites the bytes as another program might, and
 * compares what AafBron reads back with the input. That rewriting pairs records with persons by
 * position, so their order must survive the writing.
 */
#include "textformats/AafBron.h"

#include "basis/Fouten.h"
#include "basis/Latijn1.h"
#include "model/BronLeesFoutException.h"
#include "model/JuliaanseDag.h"
#include "model/WerkbestandInhoud.h"
#include "testsupport/ExportRondreis.h"
#include "testsupport/GegenereerdePersonen.h"
#include "testsupport/LijstInhoud.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/VerzamelVoortgang.h"
#include "testsupport/WerkRoot.h"
#include "textformats/AafSchrijver.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>

using namespace Kern;

namespace {

// The letters ü, ë and ö lie outside ASCII but inside Latin-1, so this one text can be encoded in
// each coding tested and still shows a wrong choice. The last line has no line end.
const QString record = QStringLiteral("#A93:M\u00FCller,Zo\u00EB,*,15.3.1990,14:30,K\u00F6ln,DE\n#B93:*,50n56,6e57,1he,0");

class AafBronTest : public testing::Test {
protected:
    // Each call overwrites the same bron.aaf, so a path from an earlier call shows the latest
    // content. The QFile closes as the function returns, which flushes the bytes before the caller
    // opens the path.
    QString Schrijf(const QByteArray& inhoud)
    {
        const QString pad = QDir(m_map.path()).filePath(QStringLiteral("bron.aaf"));
        QFile bestand(pad);
        EXPECT_TRUE(bestand.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bestand.write(inhoud);
        return pad;
    }

    // Reads through the source as a caller would, then casts the result to get at the working file
    // behind it. The page size of 1000 is far more than the contents in these tests hold.
    std::vector<BronPersoon> Personen(const QByteArray& inhoud, IVoortgang* voortgang = nullptr)
    {
        auto inhoudLezer = m_bron.LeesPaginasAsync(Schrijf(inhoud), voortgang, {});
        auto* werk = dynamic_cast<WerkbestandInhoud*>(inhoudLezer.get());
        return werk->Bestand().PersonenPagina(0, 1000);
    }

    // Files and directories both count as leftovers. Without NoDotAndDotDot the list would hold
    // "." and ".." and so never be empty.
    bool WerkRootLeeg() const
    {
        return QDir(m_root.Pad()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty();
    }

    QTemporaryDir m_map;
    Kern::Test::WerkRoot m_root;
    // Must stay declared after m_root: members are built in order of declaration, and this one
    // takes its path from m_root.
    AafBron m_bron{m_root.Pad()};
};

struct BomGeval {
    const char* naam;
    QByteArray bom;
    QStringConverter::Encoding codering;
};
// GoogleTest prints a parameter through this function, which gives the name of the case instead of
// a dump of its bytes.
inline void PrintTo(const BomGeval& g, std::ostream* os) { *os << g.naam; }

class AafBronBom : public AafBronTest, public testing::WithParamInterface<BomGeval> {};

} // namespace

TEST_P(AafBronBom, EenMarkeringKiestDeCodering)
{
    // An encoder made with the default flags writes no byte-order mark, so the mark from the case
    // is put in front by hand and stands there exactly once.
    QStringEncoder codeerder(GetParam().codering);
    const QByteArray inhoud = GetParam().bom + QByteArray(codeerder(record));
    EXPECT_TRUE(m_bron.Herkent(Schrijf(inhoud)));
    const auto personen = Personen(inhoud);
    ASSERT_EQ(personen.size(), 1u);
    EXPECT_EQ(personen[0].Achternaam, QStringLiteral("M\u00FCller"));
    EXPECT_EQ(personen[0].Voornaam, QStringLiteral("Zo\u00EB"));
    EXPECT_EQ(personen[0].GeboorteStad, QStringLiteral("K\u00F6ln"));
    EXPECT_EQ(personen[0].LokaleGeboorteTijd, DatumTijd(1990, 3, 15, 14, 30));
}

// The UTF-32 marks need their length of 4 spelled out, as QByteArray otherwise stops at the first
// zero byte: the little-endian mark would shrink to FF FE, which is the UTF-16 one, and the
// big-endian mark to nothing.
INSTANTIATE_TEST_SUITE_P(
    Geval, AafBronBom,
    testing::Values(BomGeval{"Latijn1", {}, QStringConverter::Latin1},
                    BomGeval{"Utf8", QByteArray("\xEF\xBB\xBF"), QStringConverter::Utf8},
                    BomGeval{"Utf16Le", QByteArray("\xFF\xFE"), QStringConverter::Utf16LE},
                    BomGeval{"Utf16Be", QByteArray("\xFE\xFF"), QStringConverter::Utf16BE},
                    BomGeval{"Utf32Le", QByteArray("\xFF\xFE\x00\x00", 4), QStringConverter::Utf32LE},
                    BomGeval{"Utf32Be", QByteArray("\x00\x00\xFE\xFF", 4), QStringConverter::Utf32BE}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST_F(AafBronTest, Utf8ZonderMarkeringWordtAlsUtf8Gelezen)
{
    // Far enough from the start that the first block read says nothing.
    const QByteArray vulling = QByteArray("#COM:").append(QByteArray(200, 'x')).append('\n').repeated(400);
    const QByteArray utf8 = QStringLiteral("#A93:Ren\u00E9e,Zo\u00EB,*,1.1.1900,12:00,K\u00F6ln,DE\n").toUtf8();
    // The second content opens with a plain ASCII record and 400 filling lines of 206 bytes, so
    // its first non-ASCII byte comes after more than 82,000 bytes that fit either coding.
    for (const QByteArray& inhoud : {utf8, "#A93:Doe,John,*,1.1.1900\n" + vulling + utf8}) {
        EXPECT_TRUE(m_bron.Herkent(Schrijf(inhoud)));
        const auto personen = Personen(inhoud);
        ASSERT_FALSE(personen.empty());
        // The first content gives one person and the second gives two; the one with the accents is
        // the last in both.
        EXPECT_EQ(personen.back().Achternaam, QStringLiteral("Ren\u00E9e"));
        EXPECT_EQ(personen.back().Voornaam, QStringLiteral("Zo\u00EB"));
        EXPECT_EQ(personen.back().GeboorteStad, QStringLiteral("K\u00F6ln"));
    }
}

TEST_F(AafBronTest, EenBestandDatNietHeelUtf8IsWordtAlsLatijn1Gelezen)
{
    // UTF-8 in the first record, one Latin-1 byte far behind it: the file as a
    // whole is no UTF-8, and every record reads as Latin-1.
    const QByteArray vulling = QByteArray("#COM:").append(QByteArray(200, 'x')).append('\n').repeated(400);
    // The "e" after the two UTF-8 bytes is written as \x65, because a hex escape takes every hex
    // digit that follows and "\xA9e" would be read as one escape.
    const QByteArray inhoud = "#A93:Ren\xC3\xA9\x65,a,*,1.1.1900\n" + vulling + "#A93:M\xFCller,b,*,1.1.1900\n";
    const auto personen = Personen(inhoud);
    ASSERT_EQ(personen.size(), 2u);
    // Read as Latin-1, the bytes C3 and A9 become two letters, Ã and ©, instead of one é.
    EXPECT_EQ(personen[0].Achternaam, QStringLiteral("Ren\u00C3\u00A9e"));
    EXPECT_EQ(personen[1].Achternaam, QStringLiteral("M\u00FCller"));
}

// Text that the working file keeps on disk and text it keeps in memory (the
// notices below its threshold) must read the same.
TEST_F(AafBronTest, EenLosSurrogaatIsInPersoonEnMeldingHetzelfdeVervangingsteken)
{
    QStringEncoder codeerder(QStringConverter::Utf16LE);
    // The bytes 2C DC are the little-endian unit DC2C, a low surrogate with no high one before it.
    // The date 99.99.1990 cannot be read, which raises the notice whose subject is compared with
    // the name below.
    const QByteArray inhoud = QByteArray("\xFF\xFE") + QByteArray(codeerder(QStringLiteral("#A93:M")))
        + QByteArray("\x2C\xDC") + QByteArray(codeerder(QStringLiteral("ller,Zoe,*,99.99.1990\n")));
    const auto gelezen = m_bron.LeesPaginasAsync(Schrijf(inhoud), nullptr, {});
    const auto personen = gelezen->Personen(0, 10);
    ASSERT_EQ(personen.size(), 1u);
    EXPECT_EQ(personen[0].Achternaam, QStringLiteral("M\uFFFDller"));
    const auto meldingen = gelezen->Meldingen().NaarLijst();
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].Soort, MeldingSoort::OnleesbaarMoment);
    EXPECT_EQ(meldingen[0].Onderwerp, personen[0].VolledigeNaam());
}

TEST_F(AafBronTest, HerkentAlleenEenA93InDeEerste100Regels)
{
    QByteArray honderd;
    for (int i = 0; i < 100; ++i)
        honderd += "#COM:x\n";
    EXPECT_FALSE(m_bron.Herkent(Schrijf(honderd + "#A93:Doe,John\n")));
    EXPECT_TRUE(m_bron.Herkent(Schrijf(honderd.left(99 * 7) + "#a93:Doe,John\n")));
    EXPECT_FALSE(m_bron.Herkent(Schrijf("#A93")));
    // A path with no file gives a plain "no" and not an exception.
    EXPECT_FALSE(m_bron.Herkent(QDir(m_map.path()).filePath(QStringLiteral("weg.aaf"))));
    // A minified JSON file: no line end anywhere, and never read whole.
    EXPECT_FALSE(m_bron.Herkent(Schrijf(QByteArray(8 * 1024 * 1024, '{'))));
}

TEST_F(AafBronTest, LeestLfCrLfCrEnEenLaatsteRegelZonderEinde)
{
    for (const QByteArray& einde : {QByteArray("\n"), QByteArray("\r\n"), QByteArray("\r")}) {
        // The first line always ends in LF, so the CR and CR LF rounds also mix two kinds of line
        // end in one file. The closing note has no line end and must still be read.
        const auto personen =
            Personen("#A93:A,a,*,1.1.1900\n#B93:2415020.5" + einde + "#A93:B,b,*,1.1.1900" + einde + "#COM:laatste");
        ASSERT_EQ(personen.size(), 2u);
        // The record has no zone, so this moment can only come from Julian day 2415020.5, midnight
        // on 1 January 1900.
        EXPECT_EQ(personen[0].LokaleGeboorteTijd, DatumTijd(1900, 1, 1));
        EXPECT_EQ(personen[1].Achternaam, QStringLiteral("B"));
        EXPECT_EQ(personen[1].Notities, QStringLiteral("laatste"));
    }
}

TEST_F(AafBronTest, MeldtVoortgangInBytes)
{
    Kern::Test::VerzamelVoortgang voortgang;
    const QByteArray inhoud = "#A93:A,a\n#A93:B,b\n";
    Personen(inhoud, &voortgang);
    ASSERT_GE(voortgang.Meldingen.size(), 2u);
    EXPECT_EQ(voortgang.Meldingen.front().Gedaan, 0);
    // The last report must equal the size of the file in bytes, here 18 for two lines of 9.
    EXPECT_EQ(voortgang.Meldingen.back().Gedaan, inhoud.size());
}

TEST_F(AafBronTest, FoutenLatenGeenWerkbestandAchter)
{
    try {
        // Herkent accepts "#a93", but only an upper-case "A93" opens a record, so reading this
        // file ends without one.
        m_bron.LeesPaginasAsync(Schrijf("#a93:Doe,John\n"), nullptr, {});
        ADD_FAILURE() << "no failure";
    } catch (const BronLeesFoutException& f) {
        EXPECT_EQ(f.Bericht(), QStringLiteral("Er staan geen AAF-records in dit bestand."));
    }
    EXPECT_TRUE(WerkRootLeeg());

    try {
        // The five characters of "#COM:" alone bring this line over GrootsteRegel, and a good
        // record stands before it.
        m_bron.LeesPaginasAsync(Schrijf("#A93:A\n#COM:" + QByteArray(AafBron::GrootsteRegel, 'x')), nullptr, {});
        ADD_FAILURE() << "no failure";
    } catch (const BronLeesFoutException& f) {
        EXPECT_EQ(f.Soort(), BronLeesFoutException::RegelTeLang);
    }
    EXPECT_TRUE(WerkRootLeeg());

    AnnuleringsBron annulering;
    // Cancelled before the read starts, so the outcome does not depend on timing.
    annulering.Annuleer();
    EXPECT_THROW(m_bron.LeesPaginasAsync(Schrijf("#A93:A\n"), nullptr, annulering.Token()), GeannuleerdFout);
    EXPECT_TRUE(WerkRootLeeg());
}

// ---------------------------------------------------------------------------------------------
// Round trip through our writer, the file also as other programs write it.

namespace {

// The defaults stand for the file just as AafSchrijver writes it; each flag changes one thing, and
// they can be combined.
struct AafSchrijfwijze {
    const char* naam;
    // The file in UTF-8, without a byte-order mark.
    bool utf8 = false;
    // "B93" field 0 holding the Julian day of the birth instant.
    bool juliaanseDag = false;
    // The zone as hours, ":" minutes and a letter, with part of the offset in
    // the daylight flag.
    bool zoneMetVlag = false;
};
inline void PrintTo(const AafSchrijfwijze& w, std::ostream* os) { *os << w.naam; }

class AafRondreis : public testing::TestWithParam<AafSchrijfwijze> {};

// The zone in the form without "h": hours, ":" and minutes when there are any, the letter.
QString ZoneZonderH(Duur zone)
{
    // An offset of 330 minutes gives "5:30E" and one of -210 gives "3:30W". The sign goes only
    // into the letter, so the number is taken from the absolute value; zero gives "0E".
    const qint64 minuten = std::abs(zone.Ticks()) / Duur::TicksPerMinuut;
    QString tekst = QString::number(minuten / 60);
    if (minuten % 60 != 0)
        tekst += u':' + QString::number(minuten % 60).rightJustified(2, u'0');
    return tekst + (zone < Duur() ? u'W' : u'E');
}

// The written file as the chosen way of writing has it; record r is person r.
QByteArray AlsGeschreven(const QByteArray& bestand, const std::vector<BronPersoon>& personen,
                         const AafSchrijfwijze& wijze)
{
    struct Vlag {
        const char* tekst;
        Duur erbij;
    };
    // Each daylight flag with the part of the offset it stands for; the zone is then written
    // without that part.
    const Vlag vlaggen[] = {{"0", Duur()},           {"1", Duur::VanUren(1)}, {"W", Duur::VanUren(1)},
                            {"2", Duur::VanUren(2)}, {"D", Duur::VanUren(2)}, {"h", Duur::VanMinuten(30)}};
    QStringList regels = Latijn1::Decodeer(bestand).split(u'\n');
    // Starts at -1 so that the first "#A93:" line makes it 0, the index of the first person.
    qsizetype record = -1;
    for (QString& regel : regels) {
        if (regel.startsWith(u"#A93:"))
            ++record;
        if (!regel.startsWith(u"#B93:"))
            continue;
        const BronPersoon& p = personen.at(static_cast<std::size_t>(record));
        QStringList velden = regel.mid(5).split(u',');
        // The instant is the local time less its offset. Eight decimals of a day are steps of
        // under a millisecond, well within the minute the parser allows between day and clock
        // time.
        if (wijze.juliaanseDag)
            velden[0] = QString::number(JuliaanseDag::Van(*p.LokaleGeboorteTijd - *p.Afwijking), 'f', 8);
        if (wijze.zoneMetVlag) {
            // Going round the six flags by record number mixes them through one file. Person 3
            // gets "2": with an offset of one hour the zone becomes 1 - 2 = -1, written "1W", and
            // both fields together still tell one hour.
            const Vlag& vlag = vlaggen[static_cast<std::size_t>(record) % std::size(vlaggen)];
            velden[3] = ZoneZonderH(*p.Afwijking - vlag.erbij);
            velden[4] = QString::fromLatin1(vlag.tekst);
        }
        regel = QStringLiteral("#B93:") + velden.join(u',');
    }
    const QString tekst = regels.join(u'\n');
    return wijze.utf8 ? tekst.toUtf8() : Latijn1::Codeer(tekst);
}

} // namespace

TEST_P(AafRondreis, HoudtNamenMomentEnAfwijkingZoalsGeschreven)
{
    Kern::Test::LijstInhoud inhoud;
    inhoud.PersonenLijst = Kern::Test::GegenereerdePersonenInZones(1000);
    const auto gelezen = Kern::Test::DoorBestand<AafSchrijver, AafBron>(
        inhoud, QStringLiteral("rondreis.aaf"),
        [&](const QByteArray& bestand) { return AlsGeschreven(bestand, inhoud.PersonenLijst, GetParam()); });
    EXPECT_TRUE(gelezen.geschreven.empty());
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(gelezen.meldingen.empty()) << gelezen.meldingen.front().DiagnostischeTekst().toStdString();
    // Has to stop the test on a difference, because the loop below uses one index for both lists.
    ASSERT_EQ(gelezen.personen.size(), inhoud.PersonenLijst.size());

    int fouten = 0;
    const auto fout = [&](const BronPersoon& p, const char* wat) {
        // Only the first ten differences are printed, while the counter goes on and the last check
        // reports the total.
        if (++fouten <= 10)
            ADD_FAILURE() << wat << " of person " << p.Id;
    };
    for (std::size_t i = 0; i < gelezen.personen.size(); ++i) {
        const BronPersoon& p = inhoud.PersonenLijst[i];
        const BronPersoon& terug = gelezen.personen[i];
        if (terug.Voornaam != p.Voornaam || terug.Achternaam != p.Achternaam)
            fout(p, "name");
        if (terug.GeboorteStad != p.GeboorteStad || terug.GeboorteLand != p.GeboorteLand)
            fout(p, "place");
        // The local time and the offset as written, and so the instant.
        if (terug.LokaleGeboorteTijd != p.LokaleGeboorteTijd || terug.TijdOnbekend)
            fout(p, "local time");
        if (terug.Afwijking != p.Afwijking)
            fout(p, "offset");
    }
    EXPECT_EQ(fouten, 0);
}

// The values after the name are, in order, utf8, juliaanseDag and zoneMetVlag.
INSTANTIATE_TEST_SUITE_P(Schrijfwijze, AafRondreis,
                         testing::Values(AafSchrijfwijze{"ZoalsWijSchrijven"}, AafSchrijfwijze{"Utf8", true},
                                         AafSchrijfwijze{"MetJuliaanseDag", false, true},
                                         AafSchrijfwijze{"ZoneMetZomertijdVlag", false, false, true},
                                         AafSchrijfwijze{"AllesSamen", true, true, true}),
                         [](const auto& info) { return std::string(info.param.naam); });
