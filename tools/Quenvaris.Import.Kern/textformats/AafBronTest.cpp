#include "textformats/AafBron.h"

#include "basis/Fouten.h"
#include "model/BronLeesFoutException.h"
#include "model/WerkbestandInhoud.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/VerzamelVoortgang.h"
#include "testsupport/WerkRoot.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Kern;

namespace {

const QString record = QStringLiteral("#A93:M\u00FCller,Zo\u00EB,*,15.3.1990,14:30,K\u00F6ln,DE\n#B93:*,50n56,6e57,1he,0");

class AafBronTest : public testing::Test {
protected:
    QString Schrijf(const QByteArray& inhoud)
    {
        const QString pad = QDir(m_map.path()).filePath(QStringLiteral("bron.aaf"));
        QFile bestand(pad);
        EXPECT_TRUE(bestand.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bestand.write(inhoud);
        return pad;
    }

    std::vector<BronPersoon> Personen(const QByteArray& inhoud, IVoortgang* voortgang = nullptr)
    {
        auto inhoudLezer = m_bron.LeesPaginasAsync(Schrijf(inhoud), voortgang, {});
        auto* werk = dynamic_cast<WerkbestandInhoud*>(inhoudLezer.get());
        return werk->Bestand().PersonenPagina(0, 1000);
    }

    bool WerkRootLeeg() const
    {
        return QDir(m_root.Pad()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty();
    }

    QTemporaryDir m_map;
    Kern::Test::WerkRoot m_root;
    AafBron m_bron{m_root.Pad()};
};

struct BomGeval {
    const char* naam;
    QByteArray bom;
    QStringConverter::Encoding codering;
};
inline void PrintTo(const BomGeval& g, std::ostream* os) { *os << g.naam; }

class AafBronBom : public AafBronTest, public testing::WithParamInterface<BomGeval> {};

} // namespace

TEST_P(AafBronBom, EenMarkeringKiestDeCodering)
{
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

INSTANTIATE_TEST_SUITE_P(
    Geval, AafBronBom,
    testing::Values(BomGeval{"Latijn1", {}, QStringConverter::Latin1},
                    BomGeval{"Utf8", QByteArray("\xEF\xBB\xBF"), QStringConverter::Utf8},
                    BomGeval{"Utf16Le", QByteArray("\xFF\xFE"), QStringConverter::Utf16LE},
                    BomGeval{"Utf16Be", QByteArray("\xFE\xFF"), QStringConverter::Utf16BE},
                    BomGeval{"Utf32Le", QByteArray("\xFF\xFE\x00\x00", 4), QStringConverter::Utf32LE},
                    BomGeval{"Utf32Be", QByteArray("\x00\x00\xFE\xFF", 4), QStringConverter::Utf32BE}),
    [](const auto& info) { return std::string(info.param.naam); });

// Text that the working file keeps on disk and text it keeps in memory (the
// notices below its threshold) must read the same.
TEST_F(AafBronTest, EenLosSurrogaatIsInPersoonEnMeldingHetzelfdeVervangingsteken)
{
    QStringEncoder codeerder(QStringConverter::Utf16LE);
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
    EXPECT_FALSE(m_bron.Herkent(QDir(m_map.path()).filePath(QStringLiteral("weg.aaf"))));
    // A minified JSON file: no line end anywhere, and never read whole.
    EXPECT_FALSE(m_bron.Herkent(Schrijf(QByteArray(8 * 1024 * 1024, '{'))));
}

TEST_F(AafBronTest, LeestLfCrLfCrEnEenLaatsteRegelZonderEinde)
{
    for (const QByteArray& einde : {QByteArray("\n"), QByteArray("\r\n"), QByteArray("\r")}) {
        const auto personen =
            Personen("#A93:A,a,*,1.1.1900\n#B93:2415020.5" + einde + "#A93:B,b,*,1.1.1900" + einde + "#COM:laatste");
        ASSERT_EQ(personen.size(), 2u);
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
    EXPECT_EQ(voortgang.Meldingen.back().Gedaan, inhoud.size());
}

TEST_F(AafBronTest, FoutenLatenGeenWerkbestandAchter)
{
    try {
        m_bron.LeesPaginasAsync(Schrijf("#a93:Doe,John\n"), nullptr, {});
        ADD_FAILURE() << "no failure";
    } catch (const BronLeesFoutException& f) {
        EXPECT_EQ(f.Bericht(), QStringLiteral("Er staan geen AAF-records in dit bestand."));
    }
    EXPECT_TRUE(WerkRootLeeg());

    try {
        m_bron.LeesPaginasAsync(Schrijf("#A93:A\n#COM:" + QByteArray(AafBron::GrootsteRegel, 'x')), nullptr, {});
        ADD_FAILURE() << "no failure";
    } catch (const BronLeesFoutException& f) {
        EXPECT_EQ(f.Soort(), BronLeesFoutException::RegelTeLang);
    }
    EXPECT_TRUE(WerkRootLeeg());

    AnnuleringsBron annulering;
    annulering.Annuleer();
    EXPECT_THROW(m_bron.LeesPaginasAsync(Schrijf("#A93:A\n"), nullptr, annulering.Token()), GeannuleerdFout);
    EXPECT_TRUE(WerkRootLeeg());
}
