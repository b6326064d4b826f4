// Writes a plan of N new persons, each with a natal chart and two derived
// charts, into a new main-program database (the writer's two passes, the
// inserts, the commit and the integrity check), beside its floor in the same
// run: a bare loop of prepared INSERTs of the same rows, with the same ids and
// texts, in one transaction on the same kind of connection, followed by the
// same integrity check. Prints both, their ratio and each side's peak. Run one
// N per process:
//   database_schrijver_bench --benchmark_filter='BM_DatabaseSchrijver/100000'

#include "basis/Sqlite.h"
#include "basis/TijdTekst.h"
#include "target/DatabaseAanmaker.h"
#include "target/DatabaseSchrijver.h"
#include "target/DoelVerbinding.h"
#include "target/GeheugenPlanOpslag.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "BenchHulp.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace Kern;
using Kern::Bench::Meting;
using Kern::Bench::Tijd;

namespace {

constexpr std::size_t Paginagrootte = 1000;
const Moment Schrijftijd = Moment::VanUtc(DatumTijd(2026, 3, 1, 9, 15, 2));

GeplandeHoroscoop Kaart(const QString& soort, const QString& label, qint32 volgnummer, const Moment& moment,
                        double waarde)
{
    GeplandeHoroscoop kaart;
    kaart.Soort = soort;
    kaart.Label = label;
    kaart.MomentUtc = moment;
    kaart.TijdzoneId = QStringLiteral("Europe/Amsterdam");
    kaart.Breedtegraad = 52.37;
    kaart.Lengtegraad = 4.89;
    kaart.Plaatsnaam = QStringLiteral("Amsterdam");
    kaart.DirectieWaarde = waarde;
    kaart.DirectieMethode = QString();
    kaart.Volgnummer = volgnummer;
    return kaart;
}

// Person n (from 1): the same values on both sides.
GeplandePersoon Persoon(qint32 n)
{
    GeplandePersoon persoon;
    persoon.BronId = n;
    persoon.Voornaam = QStringLiteral("Voornaam%1").arg(n % 997);
    persoon.Achternaam = QStringLiteral("Achternaam%1").arg(n);
    persoon.MapIndex = 0;
    const Moment geboren(DatumTijd(1950 + n % 50, 5, 1 + n % 28, 14, 30, 0), Duur::VanUren(2));
    persoon.Radix = Kaart(GeplandeHoroscoop::Geboortekaart(), QStringLiteral("Radix"), 0, geboren, 0.0);
    persoon.Afgeleid = {Kaart(QStringLiteral("ZonneReturn"), QStringLiteral("Zonnereturn 2024"), 1,
                              Moment::VanUtc(DatumTijd(2024, 5, 17, 8, 12, 0)), 0.0),
                        Kaart(QStringLiteral("SecundaireProgressie"), QStringLiteral("Progressie"), 2, geboren, 30.5)};
    return persoon;
}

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

void VerwijderDatabase(const QString& pad)
{
    for (const char* achtervoegsel : {"", "-journal", "-wal", "-shm"})
        QFile::remove(pad + QLatin1String(achtervoegsel));
}

// The floor: the same rows with the same ids, one prepared INSERT each, in one
// immediate transaction under the writer's journal settings.
void KaleLus(const QString& pad, qint32 aantal)
{
    const auto db = DoelVerbinding::Open(pad);
    db->VoerUit(QStringLiteral("PRAGMA journal_mode=TRUNCATE; PRAGMA synchronous=EXTRA;"));
    SqliteTransactie transactie(*db, SqliteTransactie::Soort::Direct);
    db->VoerUit(QStringLiteral("INSERT INTO Mappen (Naam, PincodeMislukt) VALUES ('Import', 0)"));
    const qint64 mapId = db->LaatsteRijId();
    auto persoon = db->Bereid(QStringLiteral(
        "INSERT INTO Personen (Id, Voornaam, Tussenvoegsels, Achternaam, Notities, AangemaaktOp, MapId, "
        "IsTijdOnbekend) VALUES ($id, $voornaam, NULL, $achternaam, NULL, $aangemaakt, $map, 0)"));
    auto kaart = db->Bereid(QStringLiteral(
        "INSERT INTO Horoscopen (Id, PersoonId, Type, Label, GeboorteTijdUtc, TijdzoneId, Latitude, Longitude, "
        "Hoogte, Plaatsnaam, ZodiacSystemeem, Ayanamsa, DirectieWaarde, DirectieMethode, Vraag, "
        "HeersersOverrideJson, HeersersOverrideVersie, OuderRadix1Id, OuderRadix2Id, AangemaaktOp) VALUES ($id, "
        "$persoon, $type, $label, $moment, $zone, $lat, $lon, 0, $plaats, 0, 0, $waarde, '', NULL, NULL, NULL, "
        "$ouder, NULL, $aangemaakt)"));
    const QString aangemaakt = TijdTekst::FormatteerRondreis(Schrijftijd.UtcTijd());
    qint32 kaartId = 1;
    for (qint32 n = 1; n <= aantal; ++n) {
        const GeplandePersoon p = Persoon(n);
        persoon.Bind("$id", n)
            .Bind("$voornaam", *p.Voornaam)
            .Bind("$achternaam", *p.Achternaam)
            .Bind("$aangemaakt", aangemaakt)
            .Bind("$map", mapId)
            .VoerUit();
        const qint32 radix = kaartId;
        const auto voegIn = [&](const GeplandeHoroscoop& k, std::optional<qint32> ouder) {
            kaart.Bind("$id", kaartId++)
                .Bind("$persoon", n)
                .Bind("$type", *k.Soort)
                .Bind("$label", *k.Label)
                .Bind("$moment", TijdTekst::FormatteerRondreis(k.MomentUtc))
                .Bind("$zone", *k.TijdzoneId)
                .Bind("$lat", k.Breedtegraad)
                .Bind("$lon", k.Lengtegraad)
                .Bind("$plaats", k.Plaatsnaam)
                .Bind("$waarde", k.DirectieWaarde)
                .Bind("$ouder", ouder)
                .Bind("$aangemaakt", aangemaakt)
                .VoerUit();
        };
        voegIn(p.Radix, std::nullopt);
        for (const GeplandeHoroscoop& k : p.Afgeleid)
            voegIn(k, radix);
    }
    transactie.Bevestig();
}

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
                    state.SkipWithError("the writer did not write every person and chart");
                return meting;
            },
            [&] {
                VerwijderDatabase(vloer);
                DatabaseAanmaker::MaakVersDatabaseBestand(vloer);
                Meting meting;
                meting.Fasen.emplace_back("schrijven_s", Tijd([&] { KaleLus(vloer, aantal); }));
                QString integriteit;
                meting.Fasen.emplace_back("integriteit_s", Tijd([&] {
                                              integriteit = DatabaseSchrijver({}, vloer).ControleerIntegriteit();
                                          }));
                if (integriteit != u"ok")
                    state.SkipWithError("the floor's database is not sound");
                return meting;
            });
    }
}

BENCHMARK(BM_DatabaseSchrijver)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
