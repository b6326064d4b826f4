// Reads a main-program database of N persons, each with a natal chart and two
// derived charts that name it as parent (every tenth natal chart with a note),
// into a working file, beside two floors in the same run: a bare loop that steps
// the same SELECTs on the same kind of connection and decodes nothing, and the
// working file's own share (the same persons and charts, already built, stored
// through the same calls the reader makes, links resolved and indexes made).
// The sum of both floors is what the reader cannot avoid; the ratio against it
// shows what the reader's own decoding costs. Prints the times, both ratios and
// the peak memory of each phase. Run one N per process, largest last:
//   doel_lezer_bench --benchmark_filter='BM_DoelDatabaseLezer/1000000'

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
#include <fstream>
#include <string>

using namespace Kern;
using Kern::Bench::PiekMiB;
using Kern::Bench::ProcessorSeconden;
using Kern::Bench::Seconden;

namespace {

constexpr int AantalMappen = Kern::Bench::DoelMappen;

// Starts a new peak of the resident set (Linux: clear_refs 5 resets VmHWM).
void BeginPiek()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The resident peak since BeginPiek, in MiB; the process's peak where the
// system keeps no other.
double PiekSindsBegin()
{
    std::ifstream status("/proc/self/status");
    std::string regel;
    while (std::getline(status, regel)) {
        if (regel.rfind("VmHWM:", 0) == 0)
            return std::stod(regel.substr(6)) / 1024.0;
    }
    return PiekMiB();
}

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
        if (id % 10 == 0)
            bestand->MarkeerKaartMetNotities(radix);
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
    QTemporaryDir map;
    const QString pad = QDir(map.path()).filePath(QStringLiteral("astrologie.db"));
    const auto bouwStart = std::chrono::steady_clock::now();
    Kern::Bench::BouwDoelDatabase(pad, aantal);
    state.counters["bouwen_s"] = Seconden(bouwStart);

    for (auto _ : state) {
        BeginPiek();
        const auto lusStart = std::chrono::steady_clock::now();
        const double lusProcessorStart = ProcessorSeconden();
        const qint64 rijen = KaleLus(pad);
        const double lus = Seconden(lusStart);
        const double lusProcessor = ProcessorSeconden() - lusProcessorStart;
        const double lusPiek = PiekSindsBegin();
        if (rijen != static_cast<qint64>(aantal) * 4 + AantalMappen + aantal / 10)
            state.SkipWithError("the bare loop did not see every row");

        BeginPiek();
        const auto leesStart = std::chrono::steady_clock::now();
        const double leesProcessorStart = ProcessorSeconden();
        auto inhoud = DoelDatabaseLezer(pad, map.path()).LeesPaginas();
        const double lezen = Seconden(leesStart);
        const double lezenProcessor = ProcessorSeconden() - leesProcessorStart;
        const double leesPiek = PiekSindsBegin();
        if (inhoud->AantalPersonen() != aantal || inhoud->AantalHoroscopen() != 2LL * aantal)
            state.SkipWithError("the reader did not store every person and chart");
        inhoud.reset();

        BeginPiek();
        const auto vloerStart = std::chrono::steady_clock::now();
        const double vloerProcessorStart = ProcessorSeconden();
        const qint64 opgeslagen = WerkbestandVloer(map.path(), aantal);
        const double werkbestand = Seconden(vloerStart);
        const double werkbestandProcessor = ProcessorSeconden() - vloerProcessorStart;
        const double werkbestandPiek = PiekSindsBegin();
        if (opgeslagen != 3LL * aantal)
            state.SkipWithError("the working-file floor did not store every person and chart");

        state.counters["lezer_s"] = lezen;
        state.counters["kale_lus_s"] = lus;
        state.counters["verhouding"] = lezen / lus;
        state.counters["werkbestand_vloer_s"] = werkbestand;
        // Processor time: on a shared machine the wall clock of one phase says little.
        state.counters["lezer_processor_s"] = lezenProcessor;
        state.counters["kale_lus_processor_s"] = lusProcessor;
        state.counters["werkbestand_vloer_processor_s"] = werkbestandProcessor;
        state.counters["verhouding_werkbestand_lus_processor"] = werkbestandProcessor / lusProcessor;
        state.counters["verhouding_beide_vloeren"] = lezen / (lus + werkbestand);
        state.counters["verhouding_beide_vloeren_processor"] =
            lezenProcessor / (lusProcessor + werkbestandProcessor);
        state.counters["lezer_pers_per_s"] = static_cast<double>(aantal) / lezen;
        state.counters["piek_lezer_MiB"] = leesPiek;
        state.counters["piek_lus_MiB"] = lusPiek;
        state.counters["piek_werkbestand_MiB"] = werkbestandPiek;
    }
}

BENCHMARK(BM_DoelDatabaseLezer)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
