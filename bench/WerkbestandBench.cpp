// Loads N synthetic persons, each with a natal chart and two derived charts,
// into a working file, builds its indexes and pages through everything; beside
// it, in the same process and alternating round by round, its floor: the same
// rows, JSON, indexes, connection settings and pages through SQLite's C
// interface directly. Prints both sides, their ratio and each side's peak.
//   werkbestand_bench --benchmark_filter='BM_Werkbestand/1000000/'

#include "basis/TekstRegels.h"
#include "model/BronOpslagJsonContext.h"
#include "model/Werkbestand.h"

#include <QDir>
#include <QTemporaryDir>

#include "BenchHulp.h"
#include "VloerSqlite.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Kern;
using namespace Kern::Bench;

namespace {

// The most rows either side asks for per page. The floor also reserves its two reused vectors to
// this size, so filling a page never reallocates them.
constexpr int PaginaGrootte = 1000;

// Every field follows from id alone, so both sides and every round store identical rows. The name
// moduli share no factor, so a full name first repeats after 997 * 7919 = 7,895,243 ids, well
// above the largest run. Id 1000 becomes Voornaam3 Achternaam1000.
BronPersoon MaakPersoon(qint32 id)
{
    BronPersoon p;
    p.Id = id;
    p.Voornaam = QStringLiteral("Voornaam%1").arg(id % 997);
    p.Achternaam = QStringLiteral("Achternaam%1").arg(id % 7919);
    p.MapId = id % 50;
    // The day stays within 1 to 28, so each combination is a valid date, February included. Id 59
    // gives 1959-12-04 11:59.
    p.LokaleGeboorteTijd = DatumTijd(1900 + id % 120, 1 + id % 12, 1 + id % 28, id % 24, id % 60, 0);
    p.Afwijking = Duur(Duur::TicksPerUur);
    p.Breedtegraad = 52.0 + (id % 100) / 100.0;
    p.Lengtegraad = 4.0 + (id % 100) / 100.0;
    p.GeboorteStad = QStringLiteral("Amsterdam");
    p.GeboorteLand = QStringLiteral("Nederland");
    return p;
}

// Number 1 makes a Solaar, any other number a Lunaar. The number also shifts the day in June, so
// it must stay small enough for a valid date. The parents are left unset, which is why the floor's
// insert can omit the parent columns.
BronHoroscoop MaakHoroscoop(qint32 persoonId, qint32 volgnummer)
{
    BronHoroscoop h;
    h.PersoonId = persoonId;
    h.Volgnummer = volgnummer;
    h.Soort = volgnummer == 1 ? BronHoroscoopSoort::Solaar : BronHoroscoopSoort::Lunaar;
    h.Jaar = 2000 + volgnummer;
    h.LokaalMoment = DatumTijd(2000 + persoonId % 20, 6, 1 + volgnummer, 12, 0, 0);
    h.Breedtegraad = 51.5;
    h.Lengtegraad = 5.5;
    h.Stad = QStringLiteral("Utrecht");
    h.Land = QStringLiteral("Nederland");
    return h;
}

void ControleerAantal(qint32 aantal, qint64 gelezen)
{
    // One person plus two charts: 10,000 persons must give 30,000 rows. The count is widened
    // before multiplying so that the product cannot overflow 32 bits.
    if (gelezen != static_cast<qint64>(aantal) * 3)
        throw std::runtime_error("not every row came back");
}

// Pages as every consumer reads them: the next page starts after what came back.
template <class F>
qint64 Blader(F haalPagina)
{
    // This one number is both the next start and the count of rows so far, which holds because row
    // numbers start at 0 without gaps. Only an empty page ends the loop; a short one does not.
    // With 2,500 rows in full pages the starts are 0, 1000, 2000 and 2500, and the last comes back
    // empty.
    qint64 begin = 0;
    while (true) {
        // Binds to a page returned by value, which then lives until the end of this pass, as well
        // as to the floor's reused vector. That vector is overwritten by the next call, so nothing
        // may point into a page after its pass.
        const auto& pagina = haalPagina(begin);
        if (pagina.empty())
            return begin;
        // Keeps the compiler from treating the page as unused and dropping work that is being
        // timed.
        benchmark::DoNotOptimize(pagina.data());
        begin += static_cast<qint64>(pagina.size());
    }
}

Meting Ons(qint32 aantal)
{
    QTemporaryDir root;
    Meting meting;
    // Declared outside the timed lambdas because all three phases use it, and after root so that
    // it is destroyed before the folder is removed.
    std::unique_ptr<Werkbestand> bestand;
    meting.Fasen.emplace_back("laden_s", Tijd([&] {
        bestand = Werkbestand::InMap(root.path(), Werkbestand::StandaardMeldingDrempel);
        for (qint32 id = 0; id < aantal; ++id) {
            bestand->VoegPersoonToe(MaakPersoon(id));
            bestand->VoegHoroscoopToe(MaakHoroscoop(id, 1));
            bestand->VoegHoroscoopToe(MaakHoroscoop(id, 2));
        }
    }));
    meting.Fasen.emplace_back("indexen_s", Tijd([&] { bestand->MaakIndexen(); }));
    qint64 gelezen = 0;
    meting.Fasen.emplace_back("lezen_s", Tijd([&] {
        gelezen = Blader([&](qint64 begin) { return bestand->PersonenPagina(begin, PaginaGrootte); });
        gelezen += Blader([&](qint64 begin) { return bestand->HoroscopenPagina(begin, PaginaGrootte); });
    }));
    // Disposed outside the timed phases, while the temporary folder still exists.
    bestand->Dispose();
    ControleerAantal(aantal, gelezen);
    return meting;
}

// ---- the floor ------------------------------------------------------------------------
//
// The same work by the shortest path: SQLite's C interface with positional
// parameters and statements prepared once, the working file's connection
// settings, its two tables, the same JSON, its four read indexes, and pages of
// the same size read by the same ranges. Left out is what only the working
// file's callers need: the work folder, the tables this work does not touch,
// the lock, named parameters and the byte budget of a page.

Meting Vloer(qint32 aantal)
{
    QTemporaryDir root;
    const QByteArray pad = QDir(root.path()).filePath(QStringLiteral("vloer.db")).toUtf8();
    Meting meting;
    // Destruction runs in reverse order: statements are finalized first, then the connection
    // closes, then the folder goes. A statement never prepared is still null, which finalizing
    // accepts.
    VloerDb db;
    VloerStmt persoon;
    VloerStmt horoscoop;
    VloerStmt personen;
    VloerStmt horoscopen;
    meting.Fasen.emplace_back("laden_s", Tijd([&] {
        // The check gets no connection, so its message comes from the result code: db.db may be
        // read as an argument before the open call has filled it in.
        Controleer(nullptr, sqlite3_open_v2(pad.constData(), &db.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                            nullptr));
        // A negative cache_size counts KiB instead of pages. The temporary UTF-8 bytes live until
        // the whole call has ended.
        Voer(db.db, QStringLiteral("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA locking_mode=EXCLUSIVE;"
                                   " PRAGMA temp_store=FILE; PRAGMA cache_size=-%1;")
                        .arg(Werkbestand::StandaardCacheKiB)
                        .toUtf8()
                        .constData());
        // One transaction spans all inserts, sparing each its own. The index build and the reads
        // use the same connection and so see its rows. As INTEGER PRIMARY KEY, volg is the table's
        // own key, so paging by it needs no further index.
        Voer(db.db,
             "BEGIN;"
             "CREATE TABLE persoon (volg INTEGER PRIMARY KEY, data BLOB NOT NULL, bron_id INTEGER NOT NULL,"
             " losse INTEGER NOT NULL, naam_hash INTEGER, naam TEXT, map_id INTEGER,"
             " bruikbaar INTEGER NOT NULL DEFAULT 1);"
             "CREATE TABLE horoscoop (volg INTEGER PRIMARY KEY, data BLOB NOT NULL, persoon_id INTEGER NOT NULL,"
             " ouders_gezet INTEGER NOT NULL DEFAULT 0, ouder1_p INTEGER, ouder1_v INTEGER, ouder2_p INTEGER,"
             " ouder2_v INTEGER);");
        Bereid(db.db, persoon,
               "INSERT INTO persoon (volg, data, bron_id, losse, naam_hash, naam, map_id, bruikbaar)"
               " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
        Bereid(db.db, horoscoop, "INSERT INTO horoscoop (volg, data, persoon_id) VALUES (?1, ?2, ?3)");
        // Runs on across persons, so chart rows are numbered without gaps as Blader needs: person
        // 3 gets rows 6 and 7.
        qint64 volgHoroscoop = 0;
        for (qint32 id = 0; id < aantal; ++id) {
            const BronPersoon p = MaakPersoon(id);
            const QByteArray json = BronOpslagJsonContext::Schrijf(p);
            const QString naam = p.VolledigeNaam();
            const QByteArray naamUtf8 = naam.toUtf8();
            sqlite3_bind_int64(persoon.s, 1, id);
            // SQLITE_STATIC makes SQLite keep the pointer without copying, so json must outlive
            // the step below. The same goes for naamUtf8 and kaart.
            sqlite3_bind_blob(persoon.s, 2, json.constData(), static_cast<int>(json.size()), SQLITE_STATIC);
            sqlite3_bind_int(persoon.s, 3, p.Id);
            sqlite3_bind_int(persoon.s, 4, p.IsLosseUurhoek ? 1 : 0);
            // Bindings survive a reset, so the null must be bound explicitly; otherwise the
            // previous person's hash would be stored again.
            if (!p.IsLosseUurhoek && !TekstRegels::IsLeegOfWit(naam))
                sqlite3_bind_int64(persoon.s, 5, TekstRegels::Hash32NegeerHoofdletters(naam));
            else
                sqlite3_bind_null(persoon.s, 5);
            sqlite3_bind_text(persoon.s, 6, naamUtf8.constData(), static_cast<int>(naamUtf8.size()), SQLITE_STATIC);
            // Tests whether a folder is present, not its value: id 50 has folder 0, which is
            // stored as 0 and not as null.
            if (p.MapId)
                sqlite3_bind_int(persoon.s, 7, *p.MapId);
            else
                sqlite3_bind_null(persoon.s, 7);
            sqlite3_bind_int(persoon.s, 8, p.HeeftBruikbareGeboortegegevens() ? 1 : 0);
            Stap(db.db, persoon.s);
            // A stepped statement must be reset before it accepts new bindings for the next
            // person.
            sqlite3_reset(persoon.s);
            for (qint32 v = 1; v <= 2; ++v) {
                const QByteArray kaart = BronOpslagJsonContext::Schrijf(MaakHoroscoop(id, v));
                sqlite3_bind_int64(horoscoop.s, 1, volgHoroscoop++);
                sqlite3_bind_blob(horoscoop.s, 2, kaart.constData(), static_cast<int>(kaart.size()), SQLITE_STATIC);
                sqlite3_bind_int(horoscoop.s, 3, id);
                Stap(db.db, horoscoop.s);
                sqlite3_reset(horoscoop.s);
            }
        }
    }));
    meting.Fasen.emplace_back("indexen_s", Tijd([&] {
        // Built after loading, so the inserts do not have to maintain them. The WHERE clauses keep
        // rows that do not match out of an index.
        Voer(db.db, "CREATE INDEX horoscoop_persoon ON horoscoop (persoon_id, volg);"
                    "CREATE INDEX persoon_echt ON persoon (bron_id) WHERE losse = 0;"
                    "CREATE INDEX persoon_naam ON persoon (naam_hash) WHERE naam_hash IS NOT NULL;"
                    "CREATE INDEX persoon_losse ON persoon (volg) WHERE losse = 1;");
    }));
    qint64 gelezen = 0;
    meting.Fasen.emplace_back("lezen_s", Tijd([&] {
        // Starting from a row number instead of an OFFSET lets SQLite seek straight to the page,
        // so late pages cost no more than early ones.
        Bereid(db.db, personen, "SELECT data FROM persoon WHERE volg >= ?1 ORDER BY volg LIMIT ?2");
        Bereid(db.db, horoscopen,
               "SELECT data, ouders_gezet, ouder1_p, ouder1_v, ouder2_p, ouder2_v FROM horoscoop"
               " WHERE volg >= ?1 ORDER BY volg LIMIT ?2");
        std::vector<BronPersoon> personenPagina;
        std::vector<BronHoroscoop> horoscopenPagina;
        personenPagina.reserve(PaginaGrootte);
        horoscopenPagina.reserve(PaginaGrootte);
        // The explicit reference return type matters: without it the lambda would return a copy of
        // the whole vector for each page.
        gelezen = Blader([&](qint64 begin) -> const std::vector<BronPersoon>& {
            return VloerPagina(db.db, personen.s, begin, PaginaGrootte, personenPagina,
                               [](sqlite3_stmt* s) { return BronOpslagJsonContext::LeesPersoon(BlobVan(s, 0)); });
        });
        gelezen += Blader([&](qint64 begin) -> const std::vector<BronHoroscoop>& {
            return VloerPagina(db.db, horoscopen.s, begin, PaginaGrootte, horoscopenPagina, [](sqlite3_stmt* s) {
                BronHoroscoop h = BronOpslagJsonContext::LeesHoroscoop(BlobVan(s, 0));
                // The insert leaves ouders_gezet at its default 0, so this branch is not taken for
                // these rows, though the column is still read for each one.
                if (sqlite3_column_int(s, 1) == 1) {
                    // A parent takes two adjacent columns, k and k + 1, and a null in the first
                    // means there is none. Parent 1 is read from columns 2 and 3, parent 2 from 4
                    // and 5.
                    const auto ouder = [s](int k) -> std::optional<BronKaartVerwijzing> {
                        if (sqlite3_column_type(s, k) == SQLITE_NULL)
                            return std::nullopt;
                        return BronKaartVerwijzing{sqlite3_column_int(s, k), sqlite3_column_int(s, k + 1)};
                    };
                    h.Ouder1 = ouder(2);
                    h.Ouder2 = ouder(4);
                }
                return h;
            });
        });
    }));
    ControleerAantal(aantal, gelezen);
    return meting;
}

// Arguments: the number of persons and the number of rounds.
void BM_Werkbestand(benchmark::State& state)
{
    const auto aantal = static_cast<qint32>(state.range(0));
    const auto rondes = static_cast<int>(state.range(1));
    for (auto _ : state) {
        try {
            // Each call of either side builds its own temporary folder and database, so no round
            // starts from rows left by another.
            Vergelijk(state, rondes, [aantal] { return Ons(aantal); }, [aantal] { return Vloer(aantal); });
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
}

// The second argument is the number of rounds, lower for larger sizes. Iterations(1) keeps the
// library from repeating the whole comparison, as the rounds already run inside it.
BENCHMARK(BM_Werkbestand)
    ->Args({10'000, 7})
    ->Args({100'000, 5})
    ->Args({1'000'000, 3})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
