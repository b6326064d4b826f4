// The export side from the main program's database up to the content that every
// export writer reads: the database reader, the selection index, the plan with
// the folder access filter over the database's folder rows (folders unlocked
// through the PIN check), and the selected content.
#include "database/DoelDatabaseLezer.h"
#include "database/PincodeToegangService.h"
#include "model/BronSelecteerder.h"
#include "model/GeselecteerdeBronInhoud.h"
#include "model/MapToegankelijkheid.h"
#include "model/SelectieIndex.h"
#include "testsupport/DoelDatabaseBouwer.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/WerkRoot.h"

#include <QSet>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Kern;
using Kern::Test::DoelDatabaseBouwer;
using Kern::Test::WerkRoot;

namespace {

struct Uitvoer {
    std::vector<qint32> Personen;
    // (person id, sequence number) of every chart, in the order the writers get them.
    std::vector<std::pair<qint32, qint32>> Horoscopen;
    // The plan's notices: kind and subject.
    std::vector<std::pair<MeldingSoort, QString>> Meldingen;
};

// One export request through the whole chain, with the given folders unlocked.
Uitvoer Exporteer(IBronInhoud* inhoud, SelectieIndex* index, const PincodeToegangService& pincodes,
                  const QSet<qint32>& ontgrendeld, const BronSelectieOpdracht& opdracht)
{
    const MapToegankelijkheid filter(pincodes.LeesMappen(), ontgrendeld);
    auto plan = BronSelecteerder::Plan(inhoud, index, &filter, opdracht);
    Uitvoer uitvoer;
    {
        GeselecteerdeBronInhoud selectie(inhoud, index, plan.get(), false);
        // Pages as the writers read them: the next one begins after what came back.
        for (qint64 begin = 0;;) {
            const auto pagina = selectie.Personen(begin, 2);
            if (pagina.empty())
                break;
            for (const BronPersoon& p : pagina)
                uitvoer.Personen.push_back(p.Id);
            begin += static_cast<qint64>(pagina.size());
        }
        for (qint64 begin = 0;;) {
            const auto pagina = selectie.Horoscopen(begin, 5);
            if (pagina.empty())
                break;
            for (const BronHoroscoop& h : pagina)
                uitvoer.Horoscopen.emplace_back(h.PersoonId, h.Volgnummer);
            begin += static_cast<qint64>(pagina.size());
        }
        EXPECT_EQ(static_cast<qint64>(uitvoer.Personen.size()), selectie.AantalPersonen());
        EXPECT_EQ(static_cast<qint64>(uitvoer.Horoscopen.size()), selectie.AantalHoroscopen());
    }
    for (const Melding& m : plan->Meldingen())
        uitvoer.Meldingen.emplace_back(m.Soort, m.Onderwerp.value_or(QString()));
    plan->Dispose();
    return uitvoer;
}

TEST(ExportKeten, BeveiligdeMapVoorEnNaOntgrendelen)
{
    WerkRoot root;
    DoelDatabaseBouwer db;
    const auto v = db.VulMetVoorbeelden();
    // Anna, outside every folder, has a synastry with Hanna, who lies below the
    // protected folder.
    DoelDatabaseBouwer::Kaart synastrie;
    synastrie.Type = QStringLiteral("Synastrie");
    synastrie.Label = QStringLiteral("Anna en Hanna");
    synastrie.OuderRadix1Id = static_cast<qint32>(
        *db.GeheelVan(QStringLiteral("SELECT Id FROM Horoscopen WHERE PersoonId = %1").arg(v.Anna)));
    synastrie.OuderRadix2Id = static_cast<qint32>(
        *db.GeheelVan(QStringLiteral("SELECT Id FROM Horoscopen WHERE PersoonId = %1").arg(v.InBeveiligd)));
    db.VoegKaartToe(v.Anna, synastrie);
    db.Sluit();

    auto inhoud = DoelDatabaseLezer(db.Pad(), root.Pad()).LeesPaginas();
    auto index = SelectieIndex::Bouw(inhoud.get());
    const PincodeToegangService pincodes(db.Pad());
    // Chosen in another order than the source's: the export keeps the source's.
    const BronSelectieOpdracht opdracht{{v.Beveiligd, v.Open}, {v.Anna}, false};

    std::vector<std::pair<qint32, qint32>> keesKaarten;
    for (qint32 volgnummer = 1; volgnummer <= 18; ++volgnummer)
        keesKaarten.emplace_back(v.Kaartenpersoon, volgnummer);

    const Uitvoer dicht = Exporteer(inhoud.get(), index.get(), pincodes, {}, opdracht);
    EXPECT_EQ(dicht.Personen, (std::vector<qint32>{v.Anna, v.Kaartenpersoon, v.TweeRadixen}));
    // The synastry's partner is out of reach: the chart stays behind.
    EXPECT_EQ(dicht.Horoscopen, keesKaarten);
    const std::pair<MeldingSoort, QString> archief{MeldingSoort::MapNietOntgrendeldOvergeslagen,
                                                   QStringLiteral("Archief")};
    const std::pair<MeldingSoort, QString> vergrendeld{MeldingSoort::MapNietOntgrendeldOvergeslagen,
                                                       QStringLiteral("Dicht")};
    // What the database reader said of a chosen person comes along: one of
    // Daan's two natal charts stays behind.
    const std::pair<MeldingSoort, QString> tweeRadixen{MeldingSoort::SpookrecordOvergeslagen,
                                                       QStringLiteral("Daan Visser")};
    EXPECT_EQ(dicht.Meldingen,
              (std::vector<std::pair<MeldingSoort, QString>>{
                  {MeldingSoort::MapNietOntgrendeldOvergeslagen, QStringLiteral("Prive")},
                  archief,
                  vergrendeld,
                  {MeldingSoort::OuderInOntoegankelijkeMapOvergeslagen, QStringLiteral("Anna Jansen #1")},
                  tweeRadixen}));

    // A wrong PIN unlocks nothing; the right one unlocks the folder with its sub-folders.
    EXPECT_EQ(pincodes.ControleerPincode(v.Beveiligd, QStringLiteral("0000")).Status, PincodeControleStatus::Onjuist);
    ASSERT_EQ(pincodes.ControleerPincode(v.Beveiligd, QStringLiteral("1234")).Status, PincodeControleStatus::Juist);
    const Uitvoer open = Exporteer(inhoud.get(), index.get(), pincodes, {v.Beveiligd}, opdracht);
    EXPECT_EQ(open.Personen, (std::vector<qint32>{v.Anna, v.Kaartenpersoon, v.TweeRadixen, v.InBeveiligd}));
    std::vector<std::pair<qint32, qint32>> alle{{v.Anna, 1}};
    alle.insert(alle.end(), keesKaarten.begin(), keesKaarten.end());
    EXPECT_EQ(open.Horoscopen, alle);
    EXPECT_EQ(open.Meldingen, (std::vector<std::pair<MeldingSoort, QString>>{archief, vergrendeld, tweeRadixen}));

    index->Dispose();
}

} // namespace
