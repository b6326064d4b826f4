// Reads a main-program database of N persons, each with a natal chart and two
// derived charts that name it as parent (every tenth natal chart with a note),
// into a working file, beside its floor in the same process, alternating round
// by round: a bare loop that steps the same SELECTs on the same kind of
// connection and decodes nothing, plus the working file's own share (the same
// persons and charts, already built, stored through the same calls the reader
// makes, links resolved and indexes made). The sum of both is what the reader
// cannot avoid; the ratio against it shows what the reader's own decoding
// costs. Prints every round, the medians of both sides and of each floor,
// the median ratio in wall-clock and processor time, the ratio balanced for
// the order the sides ran in, and each side's peak, which should stay flat as
// N grows. Run one N per process, largest last:
//   doel_lezer_bench --benchmark_filter='BM_DoelDatabaseLezer/1000000/'

#include "basis/Sqlite.h"
#include "database/DatabaseAanmaker.h"
#include "database/DoelDatabaseLezer.h"
#include "model/Werkbestand.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>

#include "BenchDoelDatabase.h"
#include "BenchHulp.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>
#include <string>

using namespace Kern;
using namespace Kern::Bench;

namespace {

constexpr int AantalMappen = Kern::Bench::DoelMappen;

// The floor: the reader's queries on the same kind of connection, stepped to
// their ends with the persons and charts merged as the reader merges them, and
// the note query run for every chart that has notes; nothing is decoded.
qint64 KaleLus(const QString& pad)
{
    SqliteVerbinding db(pad, SqliteVerbinding::Modus::AlleenLezen);
    db.ZetWachttijd(5000);
    db.VoerUit(QStringLiteral("PRAGMA busy_timeout=5000; PRAGMA foreign_keys=ON;"));
    SqliteTransactie transactie(db);
    qint64 rijen = 0;
    auto mappen = db.Bereid(QStringLiteral(
        "SELECT Id, Naam, ParentMapId, PincodeHash IS NOT NULL AND PincodeHash <> '' FROM Mappen"));
    while (mappen.Stap())
        ++rijen;
    QSet<qint64> metNotities;
    auto distinct = db.Bereid(QStringLiteral("SELECT DISTINCT RadixId FROM Logboeknotities"));
    while (distinct.Stap())
        metNotities.insert(distinct.Geheel(0));
    benchmark::DoNotOptimize(db.GeheelVan(QStringLiteral("SELECT COUNT(*) FROM Personen")));
    auto notities = db.Bereid(QStringLiteral(
        "SELECT Titel, Tekst, AangemaaktOp, LaatstGewijzigdOp FROM Logboeknotities WHERE RadixId = $radix "
        "ORDER BY Id"));
    auto personen = db.Bereid(QStringLiteral(
        "SELECT Id, Voornaam, Tussenvoegsels, Achternaam, MapId, Notities, IsTijdOnbekend FROM Personen ORDER BY Id"));
    auto kaarten = db.Bereid(QStringLiteral(
        "SELECT Id, PersoonId, Type, Label, GeboorteTijdUtc, TijdzoneId, Latitude, Longitude, Hoogte, Plaatsnaam, "
        "DirectieWaarde, DirectieMethode, Vraag, OuderRadix1Id, OuderRadix2Id, HeersersOverrideJson, "
        "HeersersOverrideVersie, ZodiacSystemeem, Ayanamsa FROM Horoscopen ORDER BY PersoonId, Id"));
    bool kaartRij = kaarten.Stap();
    while (personen.Stap()) {
        const qint64 id = personen.Geheel(0);
        ++rijen;
        while (kaartRij && kaarten.Geheel(1) <= id) {
            if (metNotities.contains(kaarten.Geheel(0))) {
                notities.Bind("$radix", kaarten.Geheel(0));
                while (notities.Stap())
                    ++rijen;
            }
            ++rijen;
            kaartRij = kaarten.Stap();
        }
    }
    transactie.Bevestig();
    return rijen;
}

// The working file's share of the reader's work: the persons and charts the
// reader would build from the database above, built here without reading or
// decoding anything, stored with the same calls in the same order, the parent
// links resolved as the reader resolves them, and the indexes made.
qint64 WerkbestandVloer(const QString& root, qint32 aantal)
{
    auto bestand = Werkbestand::InMap(root, Werkbestand::StandaardMeldingDrempel);
    BronPersoon persoon;
    persoon.Afwijking = Duur(2 * Duur::TicksPerUur);
    persoon.Breedtegraad = 52.37;
    persoon.Lengtegraad = 4.89;
    persoon.GeboorteStad = QStringLiteral("Amsterdam");
    BronHoroscoop kaart;
    kaart.Breedtegraad = 52.37;
    kaart.Lengtegraad = 4.89;
    kaart.Stad = QStringLiteral("Amsterdam");
    for (qint32 id = 1; id <= aantal; ++id) {
        const qint32 radix = 3 * id - 2;
        persoon.Id = id;
        persoon.Voornaam = QStringLiteral("Voornaam%1").arg(id % 997);
        persoon.Achternaam = QStringLiteral("Achternaam%1").arg(id % 7919);
        persoon.MapId = id % (AantalMappen + 1) == 0 ? std::nullopt : std::optional<qint32>(id % (AantalMappen + 1));
        persoon.LokaleGeboorteTijd = DatumTijd(1950 + id % 50, 5, 1 + id % 28, 14, 30, 0);
        bestand->VoegPersoonToe(persoon);
        bestand->ZetKaartVerwijzing(radix, BronKaartVerwijzing{id, 0});
        for (qint32 volgnummer = 1; volgnummer <= 2; ++volgnummer) {
            kaart.PersoonId = id;
            kaart.Volgnummer = volgnummer;
            kaart.Soort = volgnummer == 1 ? BronHoroscoopSoort::Solaar : BronHoroscoopSoort::SecundaireDirecties;
            kaart.Label = volgnummer == 1 ? QStringLiteral("Zonnereturn 2024") : QStringLiteral("Progressie");
            kaart.Jaar = volgnummer == 1 ? std::optional<qint32>(2024) : std::nullopt;
            kaart.LokaalMoment = DatumTijd(2024, 5, 17, 10, 12, 0);
            bestand->ZetKaartVerwijzing(radix + volgnummer, BronKaartVerwijzing{id, volgnummer});
            const qint64 plaats = bestand->VoegHoroscoopToe(kaart);
            bestand->VoegTeKoppelenToe(plaats, radix, std::nullopt);
        }
    }
    for (const TeKoppelenRij& rij : bestand->TeKoppelen()) {
        const auto& [plaats, ouder1, ouder2] = rij;
        bestand->ZetOuders(plaats, bestand->ProbeerKaartVerwijzing(*ouder1), std::nullopt);
    }
    bestand->MaakIndexen();
    const qint64 opgeslagen = bestand->AantalPersonen() + bestand->AantalHoroscopen();
    bestand->Dispose();
    return opgeslagen;
}

void BM_DoelDatabaseLezer(benchmark::State& state)
{
    const auto aantal = static_cast<qint32>(state.range(0));
    const auto rondes = static_cast<int>(state.range(1));
    QTemporaryDir map;
    const QString pad = QDir(map.path()).filePath(QStringLiteral("astrologie.db"));
    const auto bouwStart = std::chrono::steady_clock::now();
    Kern::Bench::BouwDoelDatabase(pad, aantal);
    const double bouwen = Seconden(bouwStart);

    for (auto _ : state) {
        const auto ons = [&] {
            Meting meting;
            meting.Fasen.emplace_back("lezen_s", Tijd([&] {
                const auto inhoud = DoelDatabaseLezer(pad, map.path()).LeesPaginas();
                if (inhoud->AantalPersonen() != aantal || inhoud->AantalHoroscopen() != 2LL * aantal)
                    throw std::runtime_error("the reader did not store every person and chart");
            }));
            return meting;
        };
        const auto vloer = [&] {
            Meting meting;
            meting.Fasen.emplace_back("kale_lus_s", Tijd([&] {
                if (KaleLus(pad) != static_cast<qint64>(aantal) * 4 + AantalMappen + aantal / 10)
                    throw std::runtime_error("the bare loop did not see every row");
            }));
            meting.Fasen.emplace_back("werkbestand_s", Tijd([&] {
                if (WerkbestandVloer(map.path(), aantal) != 3LL * aantal)
                    throw std::runtime_error("the working-file floor did not store every person and chart");
            }));
            return meting;
        };
        try {
            Vergelijk(state, rondes, ons, vloer);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
        state.counters["bouwen_s"] = bouwen;
        state.counters["ons_pers_per_s"] = static_cast<double>(aantal) / state.counters["ons_s"];
    }
}

// Five rounds at every size: one round swings by a fifth from run to run.
BENCHMARK(BM_DoelDatabaseLezer)
    ->Args({10'000, 5})
    ->Args({100'000, 5})
    ->Args({1'000'000, 5})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
