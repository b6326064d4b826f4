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
#include "basis/TijdTekst.h"
#include "model/Werkbestand.h"
#include "model/WerkbestandInhoud.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>

#include "BenchDoelDatabase.h"
#include "BenchHulp.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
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

// The persons and charts the reader builds from the database BouwDoelDatabase
// makes, field for field (the first round checks that they match what it read):
// the natal chart's zone, place and label in the person's details, every tenth
// natal chart's note, the derived charts' moments and details. Person n was born
// at 14:30 in summer time, which Amsterdam kept from 1977 on; before, 13:30 in
// winter time.
class VloerRecords {
public:
    VloerRecords()
    {
        m_persoon.Breedtegraad = 52.37;
        m_persoon.Lengtegraad = 4.89;
        m_persoon.GeboorteStad = QStringLiteral("Amsterdam");
        m_radixDetails.TijdzoneId = QStringLiteral("Europe/Amsterdam");
        m_radixDetails.Hoogte = 0.0;
        m_radixDetails.RadixLabel = QStringLiteral("Radix");
        m_notities = std::make_shared<const std::vector<BronNotitie>>(std::vector<BronNotitie>{BronNotitie{
            QStringLiteral("Notitie"), QStringLiteral("Eerste indruk"),
            *TijdTekst::ProbeerMomentSoepel(u"2026-03-01T09:15:02.0000000+00:00"), std::nullopt}});
        m_kaart.Breedtegraad = 52.37;
        m_kaart.Lengtegraad = 4.89;
        m_kaart.Stad = QStringLiteral("Amsterdam");
        m_zonnereturn = *TijdTekst::ProbeerMomentSoepel(u"2024-05-17T08:12:00.0000000+00:00");
    }

    const BronPersoon& Persoon(qint32 id)
    {
        const qint32 jaar = 1950 + id % 50;
        const int zomertijd = jaar >= 1977 ? 1 : 0;
        m_persoon.Id = id;
        m_persoon.Voornaam = QStringLiteral("Voornaam%1").arg(id % 997);
        m_persoon.Achternaam = QStringLiteral("Achternaam%1").arg(id % 7919);
        m_persoon.MapId = id % (AantalMappen + 1) == 0 ? std::nullopt : std::optional<qint32>(id % (AantalMappen + 1));
        m_persoon.LokaleGeboorteTijd = DatumTijd(jaar, 5, 1 + id % 28, 13 + zomertijd, 30, 0);
        m_persoon.Afwijking = Duur((1 + zomertijd) * Duur::TicksPerUur);
        m_radixDetails.Notities = id % 10 == 0 ? m_notities : nullptr;
        m_persoon.RadixDetails = m_radixDetails;
        return m_persoon;
    }

    // Call after Persoon(id): the progression takes the birth moment.
    const BronHoroscoop& Kaart(qint32 id, qint32 volgnummer)
    {
        KaartDetails details;
        details.TijdzoneId = QStringLiteral("Europe/Amsterdam");
        details.Hoogte = 0.0;
        m_kaart.PersoonId = id;
        m_kaart.Volgnummer = volgnummer;
        if (volgnummer == 1) {
            m_kaart.Soort = BronHoroscoopSoort::Solaar;
            m_kaart.Label = QStringLiteral("Zonnereturn 2024");
            m_kaart.Jaar = 2024;
            m_kaart.LokaalMoment = DatumTijd(2024, 5, 17, 10, 12, 0);
            m_kaart.MomentUtc = m_zonnereturn;
        } else {
            m_kaart.Soort = BronHoroscoopSoort::SecundaireDirecties;
            m_kaart.Label = QStringLiteral("Progressie");
            m_kaart.Jaar = std::nullopt;
            m_kaart.LokaalMoment = m_persoon.LokaleGeboorteTijd;
            // The moment as the database holds it: 14:30 at +02:00, every year.
            m_kaart.MomentUtc = Moment(DatumTijd(m_persoon.LokaleGeboorteTijd->Jaar(), 5,
                                                 m_persoon.LokaleGeboorteTijd->Dag(), 14, 30, 0),
                                       Duur(2 * Duur::TicksPerUur));
            details.DirectieWaarde = 30.5;
        }
        m_kaart.Details = details;
        return m_kaart;
    }

private:
    BronPersoon m_persoon;
    KaartDetails m_radixDetails;
    BronNotitieLijst m_notities;
    BronHoroscoop m_kaart;
    Moment m_zonnereturn;
};

// Records compare their notes by the list they share; these compare the notes
// themselves.
bool GelijkeNotities(const std::optional<KaartDetails>& a, const std::optional<KaartDetails>& b)
{
    const auto notities = [](const std::optional<KaartDetails>& d) {
        return d && d->Notities ? *d->Notities : std::vector<BronNotitie>{};
    };
    return notities(a) == notities(b);
}

template <class Record, class Details>
bool GelijkeInhoud(Record a, Record b, Details Record::*details)
{
    if (!GelijkeNotities(a.*details, b.*details))
        return false;
    if (a.*details)
        (a.*details)->Notities = nullptr;
    if (b.*details)
        (b.*details)->Notities = nullptr;
    return a == b;
}

bool GelijkeInhoud(const BronPersoon& a, const BronPersoon& b)
{
    return GelijkeInhoud(a, b, &BronPersoon::RadixDetails);
}

bool GelijkeInhoud(const BronHoroscoop& a, const BronHoroscoop& b)
{
    return GelijkeInhoud(a, b, &BronHoroscoop::Details);
}

// Throws when the first persons and charts the reader stored differ from what
// the floor builds, so that the floor cannot drift from what it stands for.
void ControleerVloerRecords(Werkbestand& gelezen, qint32 aantal)
{
    const int n = std::min<qint32>(aantal, 60);
    VloerRecords records;
    const auto personen = gelezen.PersonenPagina(0, n);
    const auto kaarten = gelezen.HoroscopenPagina(0, 2 * n);
    for (qint32 i = 0; i < n; ++i) {
        if (!GelijkeInhoud(personen.at(i), records.Persoon(i + 1)))
            throw std::runtime_error("the floor builds another person than the reader");
        for (qint32 volgnummer = 1; volgnummer <= 2; ++volgnummer) {
            BronHoroscoop kaart = records.Kaart(i + 1, volgnummer);
            kaart.Ouder1 = BronKaartVerwijzing{i + 1, 0};
            if (!GelijkeInhoud(kaarten.at(2 * i + volgnummer - 1), kaart))
                throw std::runtime_error("the floor builds another chart than the reader");
        }
    }
}

// The working file's share of the reader's work: the persons and charts the
// reader builds from the database above, built here without reading or
// decoding anything, stored with the same calls in the same order, the parent
// links resolved as the reader resolves them, and the indexes made.
qint64 WerkbestandVloer(const QString& root, qint32 aantal)
{
    auto bestand = Werkbestand::InMap(root, Werkbestand::StandaardMeldingDrempel);
    VloerRecords records;
    for (qint32 id = 1; id <= aantal; ++id) {
        const qint32 radix = 3 * id - 2;
        if (id % 10 == 0)
            bestand->MarkeerKaartMetNotities(radix);
        bestand->VoegPersoonToe(records.Persoon(id));
        bestand->ZetKaartVerwijzing(radix, BronKaartVerwijzing{id, 0});
        for (qint32 volgnummer = 1; volgnummer <= 2; ++volgnummer) {
            bestand->ZetKaartVerwijzing(radix + volgnummer, BronKaartVerwijzing{id, volgnummer});
            const qint64 plaats = bestand->VoegHoroscoopToe(records.Kaart(id, volgnummer));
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

    bool gecontroleerd = false;
    for (auto _ : state) {
        const auto ons = [&] {
            Meting meting;
            meting.Fasen.emplace_back("lezen_s", Tijd([&] {
                const auto inhoud = DoelDatabaseLezer(pad, map.path()).LeesPaginas();
                if (inhoud->AantalPersonen() != aantal || inhoud->AantalHoroscopen() != 2LL * aantal)
                    throw std::runtime_error("the reader did not store every person and chart");
                if (!gecontroleerd) {
                    ControleerVloerRecords(inhoud->Bestand(), aantal);
                    gecontroleerd = true;
                }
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
