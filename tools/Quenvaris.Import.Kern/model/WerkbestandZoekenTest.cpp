#include "model/WerkbestandOpslag.h"

#include "basis/Fouten.h"
#include "testsupport/BronVoorbeelden.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Kern;
using Kern::Test::Ids;
using Kern::Test::Persoon;
using Kern::Test::PersoonVoorbeeld;

namespace {

class WerkbestandZoeken : public testing::Test {
protected:
    void SetUp() override
    {
        for (const PersoonVoorbeeld& v : std::vector<PersoonVoorbeeld>{
                 {10, QStringLiteral("Piet"), true, false, 1},
                 {11, QStringLiteral("anna"), true, false, 1},
                 {12, QStringLiteral("Anna"), true, false, std::nullopt},
                 {13, QStringLiteral("ANNA"), false, false, 2},
                 {14, QStringLiteral("Anna"), true, true, 1},
                 {15, QStringLiteral("Johanna"), true, false, std::nullopt},
                 {16, QStringLiteral("  "), true, false, 1},
                 {9, QStringLiteral("Anna"), true, false, 2},
             })
            m_opslag.VoegPersoonToe(Persoon(v));
        m_opslag.MaakIndexen();
    }
    WerkbestandOpslag m_opslag{std::nullopt, 1000, nullptr, 1024};
};

} // namespace

TEST_F(WerkbestandZoeken, ZoekPersonenVindtElkeSchrijfwijzeInNaamvolgorde)
{
    const auto gevonden = m_opslag.ZoekPersonen(QStringLiteral("aNn"), 100, {}, {});
    // Byte order puts upper case first; equal names go by id.
    EXPECT_EQ(Ids(gevonden), (std::vector<qint32>{13, 9, 12, 14, 15, 11}));
    EXPECT_EQ(gevonden[0], (PersoonKop{13, QStringLiteral("ANNA"), 2}));
    EXPECT_EQ(Ids(m_opslag.ZoekPersonen(QStringLiteral("ann"), 2, {}, {})), (std::vector<qint32>{13, 9}));
    EXPECT_TRUE(m_opslag.ZoekPersonen(QStringLiteral("ann"), 0, {}, {}).empty());
    EXPECT_EQ(m_opslag.ZoekPersonen(QString(), 100, {}, {}).size(), 8u);
}

TEST_F(WerkbestandZoeken, ZoekPersonenPastHetFilterToeVoorHetMaximum)
{
    const auto inMap1 = [](const PersoonKop& k) { return k.MapId == 1; };
    EXPECT_EQ(Ids(m_opslag.ZoekPersonen(QStringLiteral("a"), 2, inMap1, {})), (std::vector<qint32>{14, 11}));
}

TEST_F(WerkbestandZoeken, ZoekenStoptBijAnnulering)
{
    AnnuleringsBron bron;
    bron.Annuleer();
    EXPECT_THROW(m_opslag.ZoekPersonen(QString(), 10, {}, bron.Token()), GeannuleerdFout);
    EXPECT_THROW(m_opslag.ZoekKandidaten(QString(), 10, bron.Token()), GeannuleerdFout);
}

TEST_F(WerkbestandZoeken, KandidatenZijnEchtEnBruikbaar)
{
    EXPECT_EQ(Ids(m_opslag.ZoekKandidaten(QStringLiteral("ANN"), 100, {})), (std::vector<qint32>{9, 12, 15, 11}));
}

TEST_F(WerkbestandZoeken, EerstePersoonMetNaamNegeertHoofdlettersEnNeemtDeEerstOpgeslagene)
{
    EXPECT_EQ(m_opslag.EerstePersoonMetNaam(QStringLiteral("ANNA")), (PersoonKop{11, QStringLiteral("anna"), 1}));
    EXPECT_EQ(m_opslag.EerstePersoonMetNaam(QStringLiteral("johanna")),
              (PersoonKop{15, QStringLiteral("Johanna"), {}}));
    EXPECT_EQ(m_opslag.EerstePersoonMetNaam(QStringLiteral("Ann")), std::nullopt);
    EXPECT_EQ(m_opslag.EerstePersoonMetNaam(QStringLiteral("  ")), std::nullopt);
    EXPECT_EQ(m_opslag.EerstePersoonMetNaam(QString()), std::nullopt);
}

TEST_F(WerkbestandZoeken, PersonenInMapVolgenDeOpslagvolgorde)
{
    EXPECT_EQ(Ids(m_opslag.PersonenInMap(1, 0, 100)), (std::vector<qint32>{10, 11, 14, 16}));
    EXPECT_EQ(Ids(m_opslag.PersonenInMap(1, 1, 2)), (std::vector<qint32>{11, 14}));
    EXPECT_EQ(Ids(m_opslag.PersonenInMap(std::nullopt, 0, 100)), (std::vector<qint32>{12, 15}));
    EXPECT_TRUE(m_opslag.PersonenInMap(99, 0, 100).empty());
    EXPECT_EQ(m_opslag.PersonenInMap(1, 3, 1), std::vector<PersoonKop>{(PersoonKop{16, QString(), 1})});
}

TEST_F(WerkbestandZoeken, NaamHashAlleenVoorEchtePersonenMetNaam)
{
    SqliteOpdracht o = m_opslag.Verbinding().Bereid(
        QStringLiteral("SELECT bron_id FROM persoon WHERE naam_hash IS NULL ORDER BY bron_id"));
    std::vector<qint32> zonder;
    while (o.Stap())
        zonder.push_back(static_cast<qint32>(o.Geheel(0)));
    EXPECT_EQ(zonder, (std::vector<qint32>{14, 16}));
    EXPECT_EQ(*m_opslag.Verbinding().GeheelVan(QStringLiteral("SELECT COUNT(DISTINCT naam_hash) FROM persoon"
                                                              " WHERE bron_id IN (9, 11, 12, 13)")),
              1);
}

TEST(WerkbestandDubbelen, GroepenPerNaamZonderHoofdlettersEnZonderLosseUurhoeken)
{
    WerkbestandOpslag opslag(std::nullopt, 1000, nullptr, 1024);
    const std::vector<std::pair<QString, bool>> personen{
        {QStringLiteral("Jan"), false},  {QStringLiteral("jan"), false}, {QStringLiteral("Piet"), false},
        {QStringLiteral("JAN"), true},   {QStringLiteral("Piet"), false}, {QStringLiteral("Kees"), false},
        {QString(), false},              {QString(), false},
    };
    qint32 id = 1;
    for (const auto& [naam, losse] : personen)
        opslag.VoegPersoonToe(Persoon(id++, naam, true, losse));
    for (int i = 0; i < 55; ++i)
        opslag.VoegPersoonToe(Persoon(id++, QStringLiteral("Veel")));
    opslag.MaakIndexen();

    auto groepen = opslag.MogelijkeDubbelen().NaarLijst();
    std::sort(groepen.begin(), groepen.end(),
              [](const MogelijkeDubbele& a, const MogelijkeDubbele& b) { return a.EerstePlaats < b.EerstePlaats; });
    QStringList veelIds;
    for (qint32 i = 9; i < 59; ++i)
        veelIds << QString::number(i);
    const std::vector<MogelijkeDubbele> verwacht{{0, QStringLiteral("Jan"), QStringLiteral("1, 2"), 0},
                                                 {2, QStringLiteral("Piet"), QStringLiteral("3, 5"), 0},
                                                 {8, QStringLiteral("Veel"), veelIds.join(QStringLiteral(", ")), 5}};
    EXPECT_EQ(groepen, verwacht);
    EXPECT_EQ(opslag.MogelijkeDubbelen().NaarLijst().size(), 3u) << "every pass runs the query anew";
}
