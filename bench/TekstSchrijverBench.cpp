// Exports N generated persons as delimited text into a file through the atomic
// export writer; beside it, in the same process and alternating round by round,
// its floor: the same persons read page by page from the same content, as every
// export must, and the very same bytes, made once beforehand, written from
// memory into a file through the same atomic writer (temporary file, flush to
// the disk, replacement). What is left between the two is the export's own
// work: making each value safe and encoding the rows.
// Prints both sides, their ratio, each side's peak and growth, and the MB/s of
// both. The notices go as the main window takes them, into the report's list of
// the first 1000; one person in three raises one, so a writer that held them
// would grow with the export (the growth at 10,000, 100,000 and 1,000,000
// persons shows it).
//
// The third argument picks the content: 0 a working file, as the export screen
// exports from, 1 the same persons held in memory, which leaves the writer's own
// cost alone.
//   tekst_schrijver_bench --benchmark_filter='BM_TekstSchrijver/100000/'

#include "basis/GeheugenStroom.h"
#include "exporting/ExportBestandsSchrijver.h"
#include "model/Werkbestand.h"
#include "model/WerkbestandInhoud.h"
#include "textformats/TekstSchrijver.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "BenchHulp.h"
#include "ExportAlsVenster.h"
#include "PaginaVloer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Kern;
using namespace Kern::Bench;

namespace {

constexpr qint32 AantalMappen = 50;

std::vector<BronMap> MaakMappen()
{
    std::vector<BronMap> mappen;
    for (qint32 m = 0; m < AantalMappen; ++m) {
        // Every fifth folder lies below the one before it.
        const std::optional<qint32> ouder = m % 5 ? std::optional<qint32>(m - 1) : std::nullopt;
        mappen.push_back(BronMap{m, QStringLiteral("Map %1").arg(m), ouder, false});
    }
    return mappen;
}

// A person as users keep them: names, a birth moment with its offset, a place
// with coordinates, and for some a note; one value in fifty holds the delimiter.
BronPersoon MaakPersoon(qint32 id)
{
    BronPersoon p;
    p.Id = id;
    p.Voornaam = QStringLiteral("Voornaam%1").arg(id % 997);
    if (id % 4 == 0)
        p.Tussenvoegsels = QStringLiteral("van der");
    p.Achternaam = QStringLiteral("Achternaam%1").arg(id % 7919);
    p.LokaleGeboorteTijd = DatumTijd(1900 + id % 120, 1 + id % 12, 1 + id % 28, id % 24, id % 60, id % 3 ? 0 : id % 60);
    p.TijdOnbekend = id % 17 == 0;
    p.Afwijking = Duur::VanMinuten(60 * (id % 5) - 30 * (id % 3));
    p.Breedtegraad = 30 + (id % 3000) / 97.0;
    p.Lengtegraad = -20 + (id % 4000) / 89.0;
    p.GeboorteStad = id % 50 == 0 ? QStringLiteral("Bergen; Noord-Holland") : QStringLiteral("Plaats%1").arg(id % 503);
    p.GeboorteLand = QStringLiteral("NL");
    if (id % 3 == 0)
        p.Notities = QStringLiteral("Gegevens van de geboorteakte, nagevraagd bij de familie; bron %1").arg(id);
    if (id % 10)
        p.MapId = id % AantalMappen;
    return p;
}

// The persons held in memory, pages handed out as copies as any content does.
class GeheugenInhoud final : public IBronInhoud {
public:
    std::vector<BronMap> mappen;
    std::vector<BronPersoon> personen;

    std::vector<BronMap> Mappen() const override { return mappen; }
    qint64 AantalPersonen() const override { return static_cast<qint64>(personen.size()); }
    qint64 AantalHoroscopen() const override { return 0; }
    bool OudersExpliciet() const override { return false; }
    bool StaatOpSchijf() const override { return false; }
    std::vector<BronPersoon> Personen(qint64 begin, qint32 aantal) const override
    {
        const auto van = std::min<qint64>(begin, AantalPersonen());
        const auto tot = std::min<qint64>(van + aantal, AantalPersonen());
        return {personen.begin() + van, personen.begin() + tot};
    }
    std::vector<BronHoroscoop> Horoscopen(qint64, qint32) const override { return {}; }
    std::vector<BronHoroscoop> HoroscopenVan(qint32) const override { return {}; }
    Reeks<BronHoroscoop> HoroscopenZonderPersoon() const override { return Reeks<BronHoroscoop>::Leeg(); }
    bool IsEchtePersoon(qint32) const override { return true; }
    Reeks<MogelijkeDubbele> MogelijkeDubbelen() const override { return Reeks<MogelijkeDubbele>::Leeg(); }
    Reeks<BronPersoon> LosseUurhoeken() const override { return Reeks<BronPersoon>::Leeg(); }
    Reeks<Melding> Meldingen() const override { return Reeks<Melding>::Leeg(); }
};

struct Invoer {
    QTemporaryDir map;
    std::unique_ptr<IBronInhoud> inhoud;
    // The bytes of the export, for the floor and to check every round against.
    QByteArray bytes;
    qint64 vervangen = 0;
};

std::unique_ptr<Invoer> MaakInvoer(qint32 aantal, bool inGeheugen)
{
    auto invoer = std::make_unique<Invoer>();
    if (inGeheugen) {
        auto inhoud = std::make_unique<GeheugenInhoud>();
        inhoud->mappen = MaakMappen();
        for (qint32 id = 1; id <= aantal; ++id)
            inhoud->personen.push_back(MaakPersoon(id));
        invoer->inhoud = std::move(inhoud);
    } else {
        auto bestand = Werkbestand::InMap(invoer->map.path(), Werkbestand::StandaardMeldingDrempel);
        for (qint32 id = 1; id <= aantal; ++id)
            bestand->VoegPersoonToe(MaakPersoon(id));
        bestand->MaakIndexen();
        invoer->inhoud = std::make_unique<WerkbestandInhoud>(std::move(bestand), MaakMappen(), false);
    }
    TekstSchrijver schrijver(u';');
    GeheugenStroom geheugen;
    schrijver.SchrijfNaarOntvanger(invoer->inhoud.get(), &geheugen, [&invoer](Melding) { ++invoer->vervangen; }, {});
    invoer->bytes = geheugen.Inhoud();
    return invoer;
}

QString Doel(const Invoer& invoer)
{
    return QDir(invoer.map.path()).filePath(QStringLiteral("export.csv"));
}

void ControleerBestand(const Invoer& invoer)
{
    if (QFileInfo(Doel(invoer)).size() != invoer.bytes.size())
        throw std::runtime_error("the export file does not have the expected length");
}

Meting Ons(const Invoer& invoer)
{
    Meting meting;
    TekstSchrijver schrijver(u';');
    qint64 meldingen = 0;
    meting.Fasen.emplace_back("export_s",
                              Tijd([&] { meldingen = ExporteerAlsVenster(schrijver, *invoer.inhoud, Doel(invoer)); }));
    if (meldingen != invoer.vervangen)
        throw std::runtime_error("the export gave other notices than before");
    ControleerBestand(invoer);
    return meting;
}

Meting Vloer(const Invoer& invoer)
{
    Meting meting;
    meting.Fasen.emplace_back("lezen_s", Tijd([&] { LeesAllePaginas(*invoer.inhoud, false); }));
    meting.Fasen.emplace_back("schrijven_s", Tijd([&] {
        ExportBestandsSchrijver::SchrijfAtomair(
            Doel(invoer), [&](Stroom& stroom) { stroom.Schrijf(invoer.bytes.constData(), invoer.bytes.size()); }, {});
    }));
    ControleerBestand(invoer);
    return meting;
}

// Arguments: the number of persons, the number of rounds, the content (0 a
// working file, 1 memory).
void BM_TekstSchrijver(benchmark::State& state)
{
    const auto aantal = static_cast<qint32>(state.range(0));
    const auto rondes = static_cast<int>(state.range(1));
    const bool inGeheugen = state.range(2) != 0;
    for (auto _ : state) {
        try {
            const std::unique_ptr<Invoer> invoer = MaakInvoer(aantal, inGeheugen);
            if (!Vergelijk(state, rondes, [&invoer] { return Ons(*invoer); }, [&invoer] { return Vloer(*invoer); }))
                break;
            const double mb = static_cast<double>(invoer->bytes.size()) / 1e6;
            state.counters["bestand_MB"] = mb;
            state.counters["ons_MB_per_s"] = mb / state.counters["ons_s"];
            state.counters["ons_personen_per_s"] = aantal / state.counters["ons_s"];
            state.counters["vloer_MB_per_s"] = mb / state.counters["vloer_s"];
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
}

BENCHMARK(BM_TekstSchrijver)
    ->Args({10'000, 7, 0})
    ->Args({100'000, 5, 0})
    ->Args({100'000, 5, 1})
    ->Args({1'000'000, 1, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
