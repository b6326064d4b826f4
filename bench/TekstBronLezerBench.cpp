// Reads a generated CSV of N persons (name, date, time, place, latitude,
// longitude, offset) into a working file with the text reader; beside it, in the
// same process and alternating round by round, its floor: the line-and-field
// pass alone over the same file (lines, logical rows, fields) plus the same
// persons stored straight into a working file with its indexes. Prints both
// sides, their ratio, each side's peak, and the reader's MB/s and rows per second.
//   tekst_lezer_bench --benchmark_filter='BM_TekstBronLezer/100000/'

#include "basis/BestandsStroom.h"
#include "model/Werkbestand.h"
#include "textformats/TekstBronLezer.h"
#include "textformats/TekstRegelOntleder.h"
#include "textformats/TekstRegelStroom.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "BenchHulp.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Kern;
using namespace Kern::Bench;

namespace {

constexpr int BlokGrootte = 64 * 1024;
constexpr qint64 GrootsteRegel = 1'048'576;

// Person id (from 1) as the CSV gives it and as the reader should store it. The
// forms vary from row to row so that every branch of the value parsers is used:
// degrees with minutes and a letter or plain decimals, offsets as hours and
// minutes, decimal hours, and a quoted decimal comma.
struct Rij {
    QByteArray csv;
    BronPersoon persoon;
};

Rij MaakRij(qint32 id)
{
    Rij rij;
    BronPersoon& p = rij.persoon;
    p.Id = id;
    const QString naam = QStringLiteral("Voornaam%1 Achternaam%2").arg(id % 997).arg(id % 7919);
    p.Voornaam = QString();
    p.Achternaam = naam;
    const int jaar = 1900 + id % 120;
    const int maand = 1 + id % 12;
    const int dag = 1 + id % 28;
    const int uur = id % 24;
    const int minuut = id % 60;
    p.LokaleGeboorteTijd = DatumTijd(jaar, maand, dag, uur, minuut, 0);
    p.TijdOnbekend = false;
    const int breedteGraden = 30 + id % 30;
    const int breedteMinuten = id % 60;
    const int lengteGraden = id % 20;
    const int lengteMinuten = (id * 7) % 60;
    p.Breedtegraad = breedteGraden + breedteMinuten / 60.0;
    p.Lengtegraad = lengteGraden + lengteMinuten / 60.0;
    p.GeboorteStad = QStringLiteral("Plaats%1").arg(id % 503);
    QString breedte;
    QString lengte;
    if (id % 2) {
        breedte = QStringLiteral("%1°%2'N").arg(breedteGraden).arg(breedteMinuten, 2, 10, QChar(u'0'));
        lengte = QStringLiteral("%1°%2'E").arg(lengteGraden).arg(lengteMinuten, 2, 10, QChar(u'0'));
    } else {
        breedte = QString::number(*p.Breedtegraad, 'f', 6);
        lengte = QString::number(*p.Lengtegraad, 'f', 6);
    }
    QString afwijking;
    switch (id % 3) {
    case 0:
        p.Afwijking = Duur(Duur::TicksPerUur);
        afwijking = QStringLiteral("+01:00");
        break;
    case 1:
        p.Afwijking = Duur(-13 * Duur::TicksPerUur / 4);
        afwijking = QStringLiteral("-3.25");
        break;
    default:
        p.Afwijking = Duur(11 * Duur::TicksPerUur / 2);
        afwijking = QStringLiteral("\"5,5\"");
        break;
    }
    rij.csv = QStringLiteral("%1,%2/%3/%4,%5:%6,%7,%8,%9,%10\r\n")
                  .arg(naam)
                  .arg(dag, 2, 10, QChar(u'0'))
                  .arg(maand, 2, 10, QChar(u'0'))
                  .arg(jaar)
                  .arg(uur, 2, 10, QChar(u'0'))
                  .arg(minuut, 2, 10, QChar(u'0'))
                  .arg(*p.GeboorteStad, breedte, lengte, afwijking)
                  .toUtf8();
    return rij;
}

TekstToewijzing Toewijzing()
{
    using S = TekstVeldSoort;
    TekstToewijzing t;
    t.Indeling = TekstIndeling::MetScheidingsteken(u',');
    t.Tekenset = Tekenset::Utf8;
    t.HeeftKopregel = true;
    t.DatumVolgorde = TekstDatumVolgorde::DagMaandJaar;
    t.Kolommen = {{0, S::Naam},         {1, S::Datum},       {2, S::Tijd},    {3, S::Plaats},
                  {4, S::Breedtegraad}, {5, S::Lengtegraad}, {6, S::Tijdzone}};
    return t;
}

// The file and the persons it holds, made once for all rounds.
struct Invoer {
    QTemporaryDir map;
    QString pad;
    qint64 bytes = 0;
    std::vector<BronPersoon> personen;
};

std::unique_ptr<Invoer> MaakInvoer(qint32 aantal)
{
    auto invoer = std::make_unique<Invoer>();
    invoer->pad = QDir(invoer->map.path()).filePath(QStringLiteral("personen.csv"));
    QFile bestand(invoer->pad);
    if (!bestand.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the CSV file");
    bestand.write("naam,datum,tijd,plaats,breedte,lengte,afwijking\r\n");
    invoer->personen.reserve(static_cast<std::size_t>(aantal));
    for (qint32 id = 1; id <= aantal; ++id) {
        Rij rij = MaakRij(id);
        bestand.write(rij.csv);
        invoer->personen.push_back(std::move(rij.persoon));
    }
    invoer->bytes = bestand.size();
    return invoer;
}

Meting Ons(const Invoer& invoer)
{
    QTemporaryDir root;
    const TekstToewijzing toewijzing = Toewijzing();
    Meting meting;
    std::unique_ptr<IBronInhoud> inhoud;
    meting.Fasen.emplace_back("lezen_s", Tijd([&] {
        auto stroom = BestandsStroom::OpenVoorLezen(invoer.pad);
        inhoud = TekstBronLezer::LeesStroom(stroom.get(), &toewijzing, BlokGrootte, root.path(),
                                            Werkbestand::StandaardMeldingDrempel, GrootsteRegel, {});
    }));
    if (inhoud->AantalPersonen() != static_cast<qint64>(invoer.personen.size()))
        throw std::runtime_error("not every person was read");
    if (inhoud->Meldingen().NaarLijst().size() != 0)
        throw std::runtime_error("a generated cell was unreadable");
    const std::vector<BronPersoon> eerste = inhoud->Personen(0, 1);
    if (eerste.empty() || eerste.front().LokaleGeboorteTijd != invoer.personen.front().LokaleGeboorteTijd
        || eerste.front().Afwijking != invoer.personen.front().Afwijking)
        throw std::runtime_error("the first person was read wrongly");
    return meting;
}

// ---- the floor ------------------------------------------------------------------------
//
// The two passes the reader cannot do without: the same lines, logical rows and
// fields of the same file, and the same persons stored in a working file with its
// indexes. Left out is what joins them: reading the values of the cells and
// making the persons and their notices.

Meting Vloer(const Invoer& invoer)
{
    const TekstToewijzing toewijzing = Toewijzing();
    Meting meting;
    qint64 rijen = 0;
    meting.Fasen.emplace_back("regels_s", Tijd([&] {
        auto stroom = BestandsStroom::OpenVoorLezen(invoer.pad);
        const Reeks<QString> regels = TekstRegelOntleder::SamenvoegLogischeRegelsLui(
            TekstRegelStroom::LeesRegels(stroom.get(), toewijzing.Tekenset, BlokGrootte, GrootsteRegel, {}),
            toewijzing.Indeling, GrootsteRegel);
        for (const QString& regel : regels) {
            if (regel.isEmpty())
                continue;
            const QStringList velden = TekstRegelOntleder::Ontleed(regel, toewijzing.Indeling);
            benchmark::DoNotOptimize(velden.constData());
            ++rijen;
        }
    }));
    if (rijen != static_cast<qint64>(invoer.personen.size()) + 1)
        throw std::runtime_error("not every row was split");

    QTemporaryDir root;
    meting.Fasen.emplace_back("opslag_s", Tijd([&] {
        std::unique_ptr<Werkbestand> bestand = Werkbestand::InMap(root.path(), Werkbestand::StandaardMeldingDrempel);
        for (const BronPersoon& persoon : invoer.personen)
            bestand->VoegPersoonToe(persoon);
        bestand->MaakIndexen();
        bestand->Dispose();
    }));
    return meting;
}

// Arguments: the number of persons and the number of rounds.
void BM_TekstBronLezer(benchmark::State& state)
{
    const auto aantal = static_cast<qint32>(state.range(0));
    const auto rondes = static_cast<int>(state.range(1));
    for (auto _ : state) {
        try {
            const std::unique_ptr<Invoer> invoer = MaakInvoer(aantal);
            Vergelijk(state, rondes, [&invoer] { return Ons(*invoer); }, [&invoer] { return Vloer(*invoer); });
            const double mb = static_cast<double>(invoer->bytes) / 1e6;
            const double ons = state.counters["ons_s"];
            const double regels = state.counters["vloer_regels_s"];
            state.counters["bestand_MB"] = mb;
            state.counters["ons_MB_per_s"] = mb / ons;
            state.counters["ons_rijen_per_s"] = aantal / ons;
            state.counters["regels_MB_per_s"] = mb / regels;
            state.counters["regels_rijen_per_s"] = aantal / regels;
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
}

BENCHMARK(BM_TekstBronLezer)->Args({10'000, 7})->Args({100'000, 5})->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
