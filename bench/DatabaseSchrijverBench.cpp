// Writes a plan of N new persons, each with a natal chart and two derived
// charts, into a new main-program database (the writer's two passes, the
// inserts, the commit and the integrity check), beside its floor in the same
// run: a bare loop of prepared INSERTs of the same rows, with the same ids and
// texts, in one transaction on the same kind of connection, followed by the
// same integrity check. Prints both, their ratio and each side's peak. Run one
// N per process:
//   database_schrijver_bench --benchmark_filter='BM_DatabaseSchrijver/100000'

#include "database/DatabaseAanmaker.h"
#include "importing/DatabaseSchrijver.h"
#include "planning/GeheugenPlanOpslag.h"

#include <QDir>
#include <QTemporaryDir>

#include "BenchHulp.h"
#include "DoelSchrijfVloer.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace Kern;
using Kern::Bench::Meting;
using Kern::Bench::Persoon;
using Kern::Bench::Schrijftijd;
using Kern::Bench::Tijd;
using Kern::Bench::VerwijderDatabase;

namespace {

constexpr std::size_t Paginagrootte = 1000;

// The dry run as the writer sees it: one new folder and N persons made page by
// page, never all at once.
class BenchPlan final : public IPlanPaginas {
public:
    explicit BenchPlan(qint32 aantal)
        : m_aantal(aantal)
    {
        m_mappen.push_back(GeplandeMap{0, QStringLiteral("Import"), {}, {}, {}, false, {}});
    }

    const std::vector<GeplandeMap>& Mappen() const override { return m_mappen; }
    IPlanOpslag& Opslag() const override { return *m_opslag; }
    qint64 AantalPersonen() const override { return m_aantal; }

    Reeks<std::vector<GeplandePersoon>> Paginas(const AnnuleringsToken&) const override
    {
        using Pagina = std::vector<GeplandePersoon>;
        const qint32 aantal = m_aantal;
        return Reeks<Pagina>::VanGenerator([aantal]() -> Reeks<Pagina>::Generator {
            auto volgende = std::make_shared<qint32>(1);
            return [aantal, volgende]() -> std::optional<Pagina> {
                if (*volgende > aantal)
                    return std::nullopt;
                Pagina pagina;
                pagina.reserve(Paginagrootte);
                while (*volgende <= aantal && pagina.size() < Paginagrootte)
                    pagina.push_back(Persoon((*volgende)++));
                return pagina;
            };
        });
    }

private:
    qint32 m_aantal;
    std::vector<GeplandeMap> m_mappen;
    std::unique_ptr<IPlanOpslag> m_opslag = std::make_unique<GeheugenPlanOpslag>();
};

void BM_DatabaseSchrijver(benchmark::State& state)
{
    const auto aantal = static_cast<qint32>(state.range(0));
    QTemporaryDir map;
    const QString ons = QDir(map.path()).filePath(QStringLiteral("ons.db"));
    const QString vloer = QDir(map.path()).filePath(QStringLiteral("vloer.db"));

    for (auto _ : state) {
        Bench::Vergelijk(
            state, 3,
            [&] {
                VerwijderDatabase(ons);
                DatabaseAanmaker::MaakVersDatabaseBestand(ons);
                const DatabaseSchrijver schrijver([] { return Schrijftijd; }, ons);
                const BenchPlan plan(aantal);
                Meting meting;
                SchrijfResultaat resultaat;
                meting.Fasen.emplace_back("schrijven_s", Tijd([&] { resultaat = schrijver.Schrijf(&plan); }));
                QString integriteit;
                meting.Fasen.emplace_back("integriteit_s", Tijd([&] { integriteit = schrijver.ControleerIntegriteit(); }));
                if (resultaat.Personen != aantal || resultaat.Horoscopen != 3 * aantal || integriteit != u"ok")
                    Bench::RondeMislukt("the writer did not write every person and chart (integrity: "
                                        + integriteit.toStdString() + ")");
                return meting;
            },
            [&] { return Bench::MeetVloer(vloer, aantal); });
    }
}

BENCHMARK(BM_DatabaseSchrijver)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
