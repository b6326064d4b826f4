// One counted PIN check against a main-program database (its own connection,
// an immediate transaction, the read, PBKDF2 over the stored count, the update
// and the commit) beside OpenSSL's own PKCS5_PBKDF2_HMAC over the same input,
// salt and count, in the same run, the two taking turns to go first. The ratio
// shows what the check adds to the one PBKDF2 it must cost; the goal is at most
// 1.05 at 600,000 iterations.
//   pincode_bench --benchmark_filter='BM_Pincode/600000'

#include "basis/Sqlite.h"
#include "database/DatabaseAanmaker.h"
#include "database/PincodeHasher.h"
#include "database/PincodeToegangService.h"

#include <QDir>
#include <QTemporaryDir>

#include "BenchHulp.h"

#include <openssl/evp.h>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace Kern;
using Kern::Bench::Seconden;

namespace {

const QString Pin = QStringLiteral("2468");
const QByteArray Zout = QByteArrayLiteral("0123456789abcdef");

QByteArray Pbkdf2(const QByteArray& invoer, int iteraties)
{
    QByteArray uit(PincodeHasher::HashLengte, '\0');
    PKCS5_PBKDF2_HMAC(invoer.constData(), static_cast<int>(invoer.size()),
                      reinterpret_cast<const unsigned char*>(Zout.constData()), static_cast<int>(Zout.size()),
                      iteraties, EVP_sha256(), PincodeHasher::HashLengte, reinterpret_cast<unsigned char*>(uit.data()));
    return uit;
}

void BM_Pincode(benchmark::State& state)
{
    const auto iteraties = static_cast<int>(state.range(0));
    QTemporaryDir map;
    const QString pad = QDir(map.path()).filePath(QStringLiteral("astrologie.db"));
    DatabaseAanmaker::MaakVersDatabaseBestand(pad);
    qint32 mapId = 0;
    {
        SqliteVerbinding db(pad);
        db.VoerUit(QStringLiteral("PRAGMA journal_mode = WAL"));
        db.VoerUit(QStringLiteral("INSERT INTO Mappen (Naam) VALUES ('Prive')"));
        mapId = static_cast<qint32>(db.LaatsteRijId());
        const QByteArray hash = Pbkdf2(PincodeHasher::HashInvoer(mapId, Pin), iteraties);
        auto opdracht = db.Bereid(QStringLiteral("UPDATE Mappen SET PincodeHash = $hash WHERE Id = $id"));
        opdracht.Bind("$hash", QStringLiteral("pbkdf2$") + QString::number(iteraties) + u'$'
                                   + QString::fromLatin1(Zout.toBase64()) + u'$'
                                   + QString::fromLatin1(hash.toBase64()));
        opdracht.Bind("$id", mapId).VoerUit();
    }
    const PincodeToegangService service(pad);
    const QByteArray invoer = PincodeHasher::HashInvoer(mapId, Pin);

    double controle = 0;
    double openssl = 0;
    bool onsEerst = true;
    bool mislukt = false;
    for (auto _ : state) {
        // The order swaps from iteration to iteration, so that neither side
        // always runs on what the other left behind.
        const auto meetControle = [&] {
            const auto van = std::chrono::steady_clock::now();
            const auto uitkomst = service.ControleerPincode(mapId, Pin);
            controle += Seconden(van);
            return uitkomst.Status == PincodeControleStatus::Juist;
        };
        const auto meetOpenssl = [&] {
            const auto van = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(Pbkdf2(invoer, iteraties));
            openssl += Seconden(van);
        };
        bool juist = false;
        if (onsEerst) {
            juist = meetControle();
            meetOpenssl();
        } else {
            meetOpenssl();
            juist = meetControle();
        }
        onsEerst = !onsEerst;
        // A check that failed did not do the work it is measured for: no ratio.
        if (!juist) {
            state.SkipWithError("the right PIN did not verify");
            mislukt = true;
            break;
        }
    }
    if (mislukt)
        return;
    const auto n = static_cast<double>(state.iterations());
    state.counters["controle_s"] = controle / n;
    state.counters["openssl_s"] = openssl / n;
    state.counters["verhouding"] = controle / openssl;
}

} // namespace

BENCHMARK(BM_Pincode)->Arg(6'000)->Arg(60'000)->Arg(600'000)->Iterations(6)->Unit(benchmark::kSecond);
