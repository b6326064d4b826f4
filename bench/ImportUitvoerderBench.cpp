// An import end to end through the executor: the planner's dry run over a
// working file of N persons with three charts each (a natal chart, a transit
// and a progression that names the natal chart as its parent), then the
// executor's guard, disk-space check, suitability check, backup, write and
// integrity check, into a new main-program database. Beside it, its floor in
// the same run: the writer benchmark's bare loop of prepared INSERTs of N
// persons with three charts each into the same schema in one transaction,
// followed by the same integrity check. Prints both, their ratio and each
// side's peak. Run one N per process:
//   import_uitvoerder_bench --benchmark_filter='BM_ImportUitvoerder/100000'

#include "database/DatabaseAanmaker.h"
#include "importing/ImportUitvoerder.h"
#include "model/Werkbestand.h"
#include "model/WerkbestandInhoud.h"
#include "planning/ImportPlanner.h"

#include <QDir>
#include <QTemporaryDir>

#include "BenchHulp.h"
#include "DoelSchrijfVloer.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace Kern;
using Kern::Bench::Meting;
using Kern::Bench::Tijd;

namespace {

// Person n (from 1) as a source record: the names, birth and place of the
// floor's person n.
BronPersoon MaakPersoon(qint32 n)
{
    BronPersoon p;
    p.Id = n;
    p.Voornaam = QStringLiteral("Voornaam%1").arg(n % 997);
    p.Achternaam = QStringLiteral("Achternaam%1").arg(n);
    p.MapId = 0;
    p.LokaleGeboorteTijd = DatumTijd(1950 + n % 50, 5, 1 + n % 28, 14, 30, 0);
    p.Afwijking = Duur::VanUren(2);
    p.Breedtegraad = 52.37;
    p.Lengtegraad = 4.89;
    p.GeboorteStad = QStringLiteral("Amsterdam");
    return p;
}

std::vector<BronHoroscoop> MaakHoroscopen(qint32 n)
{
    BronHoroscoop transit;
    transit.PersoonId = n;
    transit.Volgnummer = 1;
    transit.Soort = BronHoroscoopSoort::Transit;
    transit.MomentUtc = Moment::VanUtc(DatumTijd(2024, 5, 17, 8, 12, 0));
    BronHoroscoop progressie;
    progressie.PersoonId = n;
    progressie.Volgnummer = 2;
    progressie.Soort = BronHoroscoopSoort::SecundaireDirecties;
    progressie.LokaalMoment = DatumTijd(1950 + n % 50, 5, 1 + n % 28, 14, 30, 0);
    progressie.Ouder1 = BronKaartVerwijzing{n, 0};
    return {transit, progressie};
}

// No free-space figure: the check itself is measured, its answer is not.
class RuimeSchijf final : public IVrijeRuimte {
public:
    qint64 BeschikbareBytes(const QString&) const override { return qint64(1) << 50; }
};

void BM_ImportUitvoerder(benchmark::State& state)
{
    const auto aantal = static_cast<qint32>(state.range(0));
    QTemporaryDir map;
    const QString ons = QDir(map.path()).filePath(QStringLiteral("ons/astrologie.db"));
    const QString vloer = QDir(map.path()).filePath(QStringLiteral("vloer.db"));
    const QString werk = QDir(map.path()).filePath(QStringLiteral("werk"));
    QDir().mkpath(werk);

    auto bestand = Werkbestand::InMap(werk, Werkbestand::StandaardMeldingDrempel);
    for (qint32 n = 1; n <= aantal; ++n) {
        bestand->VoegPersoonToe(MaakPersoon(n));
        for (const BronHoroscoop& h : MaakHoroscopen(n))
            bestand->VoegHoroscoopToe(h);
    }
    bestand->MaakIndexen();
    WerkbestandInhoud inhoud(std::move(bestand), {BronMap{0, QStringLiteral("Import"), std::nullopt, false}}, false);
    ImportOpties opties;
    opties.NeemAfgeleideHoroscopenMee = true;
    const RuimeSchijf ruimte;

    for (auto _ : state) {
        Bench::Vergelijk(
            state, 6,
            [&] {
                QDir(QFileInfo(ons).path()).removeRecursively();
                // The target exists, empty, so that the backup is part of the run.
                DatabaseAanmaker::MaakVersDatabaseBestand(ons);
                Meting meting;
                auto planner = ImportPlanner::Maak();
                planner->PlanbestandRoot = werk;
                std::unique_ptr<PlanDroogloop> droogloop;
                meting.Fasen.emplace_back("droogloop_s", Tijd([&] {
                    droogloop = planner->Droogloop(&inhoud, {}, opties, DatumTijd(2026, 12, 15), nullptr, {});
                }));
                const ImportUitvoerder uitvoerder(DatabaseSchrijver([] { return Bench::Schrijftijd; }, ons),
                                                  QFileInfo(ons).path() + QStringLiteral("/backups"), &ruimte, werk);
                ImportVerslag verslag;
                meting.Fasen.emplace_back("uitvoeren_s", Tijd([&] {
                    verslag = uitvoerder.Voer(droogloop.get(), DatumTijd(2026, 12, 15, 17, 45, 1), {}, nullptr,
                                              nullptr, 1000);
                }));
                droogloop->Dispose();
                // A refused or failed import (the guard held by another program, a
                // full disk) ends the benchmark with its reason, not with a ratio.
                if (!verslag.IsGeslaagd())
                    Bench::RondeMislukt("the import did not succeed: " + verslag.Toelichting.toStdString());
                if (!verslag.Backup || !verslag.Geschreven || verslag.Geschreven->Personen != aantal
                    || verslag.Geschreven->Horoscopen != 3 * aantal)
                    Bench::RondeMislukt("the import did not write every person and chart");
                return meting;
            },
            [&] { return Bench::MeetVloer(vloer, aantal); });
    }
}

BENCHMARK(BM_ImportUitvoerder)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
