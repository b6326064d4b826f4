// Reads a generated AAF file and a generated Quick*Chart file of N persons into a
// working file with their import sources; beside each, in the same process and
// alternating round by round, its floor: the line pass alone over the same file
// (the same decoding and bounded lines) plus the same persons stored straight
// into a working file with its indexes. Prints both sides, their ratio, each
// side's peak, and the reader's MB/s and records per second.
//   regel_lezer_bench --benchmark_filter='/100000/'

#include "basis/BestandsStroom.h"
#include "model/RegelBronLezer.h"
#include "model/Werkbestand.h"
#include "textformats/AafBron.h"
#include "textformats/AafOntleder.h"
#include "textformats/QuickchartBron.h"
#include "textformats/QuickchartOntleder.h"
#include "textformats/StroomApparaat.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include "BenchHulp.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Kern;
using namespace Kern::Bench;

namespace {

// Record n of each format. The values vary from record to record so that the
// parsers take their branches: dates before 1582 (Julian), times with and
// without seconds, both hemispheres, local mean time, notes and non-ASCII names.
QByteArray AafRecord(qint32 n)
{
    const int jaar = n % 10 == 0 ? 1400 + n % 180 : 1900 + n % 120;
    const QString naam = QStringLiteral("Achternaam%1,Voornaam%2").arg(n % 7919).arg(n % 997);
    QString record = QStringLiteral("#A93:%1,*,%2.%3.%4,%5:%6,Plaats%7,NL\n")
                         .arg(naam)
                         .arg(1 + n % 28)
                         .arg(1 + n % 12)
                         .arg(jaar)
                         .arg(n % 24)
                         .arg(n % 60, 2, 10, QChar(u'0'))
                         .arg(n % 503);
    record += QStringLiteral("#B93:*,%1%2%3,%4%5%6,%7,0\n")
                  .arg(n % 80)
                  .arg(QChar(n % 3 ? u'n' : u's'))
                  .arg(n % 60, 2, 10, QChar(u'0'))
                  .arg(n % 170)
                  .arg(QChar(n % 2 ? u'e' : u'w'))
                  .arg((n * 7) % 60, 2, 10, QChar(u'0'))
                  .arg(n % 7 == 0 ? QStringLiteral("LMT") : QStringLiteral("%1he").arg(n % 3));
    if (n % 4 == 0)
        record += QStringLiteral("#COM:Geboren thuis, notitie %1 \u00E9\u00E8\n").arg(n);
    return record.toLatin1();
}

QByteArray QuickchartRegel(qint32 n)
{
    static const char* const maanden[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    const auto nullen = [](int waarde, int breedte) {
        return QStringLiteral("%1").arg(waarde, breedte, 10, QChar(u'0'));
    };
    const QString naam = QStringLiteral("Naam%1 Voornaam%2").arg(n % 7919).arg(n % 97);
    const QString tijd = nullen(1 + n % 12, 2) + u':' + nullen(n % 60, 2) + QStringLiteral(":00 ")
        + (n % 2 ? QStringLiteral("PM") : QStringLiteral("AM"));
    const QString lengte = nullen(n % 170, 3) + u'E' + nullen(n % 60, 2) + QStringLiteral("'15");
    const QString breedte = nullen(n % 80, 2) + u'N' + nullen(n % 60, 2) + QStringLiteral("'03");
    const QString regel = naam.leftJustified(23, u' ', true) + QLatin1StringView(maanden[n % 12])
        + QString::number(1 + n % 28).rightJustified(3) + u','
        + QString::number(n % 10 == 0 ? 1400 + n % 180 : 1900 + n % 120).rightJustified(5) + tijd + u' '
        + (n % 7 == 0 ? QStringLiteral("LMT") : QStringLiteral("CET")) + u'-' + nullen(n % 12, 2)
        + QStringLiteral(":00") + lengte.rightJustified(9) + u' ' + breedte.rightJustified(8) + u' '
        + QStringLiteral("Plaats%1").arg(n % 503).leftJustified(25, u' ', true) + u' ';
    return regel.toLatin1() + '\n';
}

// One format: its file, how its source reads it, how its lines are taken, and
// how its lines become persons.
struct Formaat {
    const char* naam;
    QByteArray (*record)(qint32);
    std::function<std::unique_ptr<IBronInhoud>(const QString& pad, const QString& werkRoot)> lees;
    std::function<Reeks<QString>(QTextStream&)> regels;
    std::function<void(const Reeks<QString>&, const std::function<void(const BronPersoon&)>&)> ontleed;
};

Formaat Aaf()
{
    return {"aaf", AafRecord,
            [](const QString& pad, const QString& werkRoot) { return AafBron(werkRoot).Lees(pad, nullptr, {}); },
            [](QTextStream& lezer) {
                lezer.setEncoding(QStringConverter::Latin1);
                lezer.setAutoDetectUnicode(true);
                return RegelBronLezer::Regels(lezer, {}, AafBron::GrootsteRegel);
            },
            [](const Reeks<QString>& regels, const std::function<void(const BronPersoon&)>& persoon) {
                AafOntleder::Ontleed(regels, persoon, [](const std::vector<Melding>&) {});
            }};
}

Formaat Quickchart()
{
    return {"quickchart", QuickchartRegel,
            [](const QString& pad, const QString& werkRoot) { return QuickchartBron(werkRoot).Lees(pad, nullptr, {}); },
            [](QTextStream& lezer) {
                lezer.setEncoding(QStringConverter::Latin1);
                lezer.setAutoDetectUnicode(false);
                return QuickchartOntleder::RegelsUitStroom(lezer, {});
            },
            [](const Reeks<QString>& regels, const std::function<void(const BronPersoon&)>& persoon) {
                QuickchartOntleder::Ontleed(regels, persoon, [](const std::vector<Melding>&) {});
            }};
}

// The file and the persons it holds, made once for all rounds.
struct Invoer {
    QTemporaryDir map;
    QString pad;
    qint64 bytes = 0;
    qint64 regels = 0;
    std::vector<BronPersoon> personen;
};

template <class F>
void LeesRegels(const Formaat& formaat, const QString& pad, F&& doe)
{
    auto stroom = BestandsStroom::OpenVoorLezen(pad);
    StroomApparaat apparaat(*stroom);
    QTextStream lezer(&apparaat);
    doe(formaat.regels(lezer));
    apparaat.WerpAlsMislukt();
}

std::unique_ptr<Invoer> MaakInvoer(const Formaat& formaat, qint32 aantal)
{
    auto invoer = std::make_unique<Invoer>();
    invoer->pad = QDir(invoer->map.path()).filePath(QStringLiteral("personen.") + QLatin1StringView(formaat.naam));
    QFile bestand(invoer->pad);
    if (!bestand.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the file");
    for (qint32 n = 1; n <= aantal; ++n)
        bestand.write(formaat.record(n));
    invoer->bytes = bestand.size();
    bestand.close();
    // The persons the floor stores are the ones the parser makes of the file.
    invoer->personen.reserve(static_cast<std::size_t>(aantal));
    LeesRegels(formaat, invoer->pad, [&](const Reeks<QString>& regels) {
        formaat.ontleed(regels, [&](const BronPersoon& persoon) { invoer->personen.push_back(persoon); });
    });
    if (invoer->personen.size() != static_cast<std::size_t>(aantal))
        throw std::runtime_error("a generated record gave no person");
    LeesRegels(formaat, invoer->pad, [&](const Reeks<QString>& regels) {
        for (const QString& regel : regels) {
            benchmark::DoNotOptimize(regel.constData());
            ++invoer->regels;
        }
    });
    return invoer;
}

Meting Ons(const Formaat& formaat, const Invoer& invoer)
{
    QTemporaryDir root;
    Meting meting;
    std::unique_ptr<IBronInhoud> inhoud;
    meting.Fasen.emplace_back("lezen_s", Tijd([&] { inhoud = formaat.lees(invoer.pad, root.path()); }));
    if (inhoud->AantalPersonen() != static_cast<qint64>(invoer.personen.size()))
        throw std::runtime_error("not every person was read");
    const std::vector<BronPersoon> eerste = inhoud->Personen(0, 1);
    if (eerste.empty() || eerste.front().LokaleGeboorteTijd != invoer.personen.front().LokaleGeboorteTijd)
        throw std::runtime_error("the first person was read wrongly");
    inhoud.reset();
    return meting;
}

// ---- the floor ------------------------------------------------------------------------
//
// The two passes the reader cannot do without: the same lines of the same file,
// decoded and bounded as the reader takes them, and the same persons stored in a
// working file with its indexes. Left out is what joins them: reading the values
// and making the persons and their notices.

Meting Vloer(const Formaat& formaat, const Invoer& invoer)
{
    Meting meting;
    qint64 regels = 0;
    meting.Fasen.emplace_back("regels_s", Tijd([&] {
        LeesRegels(formaat, invoer.pad, [&](const Reeks<QString>& alle) {
            for (const QString& regel : alle) {
                benchmark::DoNotOptimize(regel.constData());
                ++regels;
            }
        });
    }));
    if (regels != invoer.regels)
        throw std::runtime_error("not every line was read");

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

void Meet(benchmark::State& state, const Formaat& formaat)
{
    const auto aantal = static_cast<qint32>(state.range(0));
    const auto rondes = static_cast<int>(state.range(1));
    for (auto _ : state) {
        try {
            const std::unique_ptr<Invoer> invoer = MaakInvoer(formaat, aantal);
            Vergelijk(
                state, rondes, [&] { return Ons(formaat, *invoer); }, [&] { return Vloer(formaat, *invoer); });
            const double mb = static_cast<double>(invoer->bytes) / 1e6;
            const double ons = state.counters["ons_s"];
            const double regels = state.counters["vloer_regels_s"];
            state.counters["bestand_MB"] = mb;
            state.counters["ons_MB_per_s"] = mb / ons;
            state.counters["ons_records_per_s"] = aantal / ons;
            state.counters["regels_records_per_s"] = aantal / regels;
            state.counters["ons_per_regels"] = ons / regels;
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
}

// Arguments: the number of persons and the number of rounds.
void BM_AafBron(benchmark::State& state) { Meet(state, Aaf()); }
void BM_QuickchartBron(benchmark::State& state) { Meet(state, Quickchart()); }

BENCHMARK(BM_AafBron)->Args({10'000, 7})->Args({100'000, 5})->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_QuickchartBron)->Args({10'000, 7})->Args({100'000, 5})->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
