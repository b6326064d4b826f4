// The exchange reader's first pass over a generated ZODX file of N MB in
// memory, each job beside its floor in the same process, in alternating rounds:
// - the header scan (pre-processing stream, token reader and the scanner's
//   bookkeeping) beside the bare token reader over the same bytes, and beside
//   the token reader behind the pre-processing stream, which shows what the
//   scanner's own bookkeeping costs;
// - the block hashing of the first pass (reading through the registration
//   stream to the end) beside OpenSSL's one-shot SHA-256 over the same bytes;
// - the whole first pass as the reader runs it, the scan through the
//   registration stream, reported beside the bare token reader.
//   zodx_passen_bench --benchmark_filter='/100'

#include "basis/Annulering.h"
#include "basis/Cryptografie.h"
#include "basis/GeheugenStroom.h"
#include "basis/JsonStroomLezer.h"
#include "exchange/ZodxBronControle.h"
#include "exchange/ZodxKopscan.h"
#include "exchange/ZodxVoorbewerkteStroom.h"
#include "model/BronGrenzen.h"

#include "BenchHulp.h"
#include "ZodxBenchDocument.h"

#include <benchmark/benchmark.h>

using namespace Kern;
using Kern::Bench::MaakDocument;
using Kern::Bench::Meting;
using Kern::Bench::Tijd;
using Kern::Bench::Vergelijk;

namespace {

constexpr int Rondes = 5;

const QByteArray& Document(qint64 mb)
{
    static qint64 gemaakt = -1;
    static QByteArray document;
    if (gemaakt != mb) {
        document = MaakDocument(mb * 1'000'000);
        gemaakt = mb;
        // Every page read once before the rounds: the first side to read a
        // fresh document would otherwise pay for bringing it in alone (the
        // first round of ours ran 3-5 times slower).
        quint64 som = 0;
        for (qsizetype i = 0; i < document.size(); i += 64)
            som += static_cast<unsigned char>(document.constData()[i]);
        benchmark::DoNotOptimize(som);
    }
    return document;
}

// The token reader alone, or behind the pre-processing stream as the scan has it.
Meting KaleTokens(const QByteArray& document, bool voorbewerkt = false)
{
    Meting meting;
    qint64 tokens = 0;
    meting.Fasen.emplace_back(voorbewerkt ? "voorbewerkte_tokens_s" : "tokens_s", Tijd([&] {
        GeheugenStroom bron(document);
        ZodxVoorbewerkteStroom voorbewerking(bron, 65536, true);
        JsonTokenizer::Opties opties;
        opties.controleerUtf8 = false;
        JsonStroomLezer lezer(voorbewerkt ? static_cast<Stroom&>(voorbewerking) : bron, 65536, true,
                              BronGrenzen::GrootsteRecord, opties);
        lezer.Loop([&](const JsonToken&, qint64) {
            ++tokens;
            return true;
        });
    }));
    benchmark::DoNotOptimize(tokens);
    return meting;
}

void Zet(benchmark::State& state, const QByteArray& document)
{
    state.counters["MB"] = static_cast<double>(document.size()) / 1e6;
}

Meting Scan(const QByteArray& document)
{
    Meting meting;
    meting.Fasen.emplace_back("scan_s", Tijd([&] {
        GeheugenStroom bron(document);
        const ZodxKop kop = ZodxKopscan::Scan(bron, 65536, 65536, AnnuleringsToken(), BronGrenzen::GrootsteRecord);
        benchmark::DoNotOptimize(kop.AantalSubjects);
    }));
    return meting;
}

void BM_KopscanVoorbewerkt(benchmark::State& state)
{
    const QByteArray& document = Document(state.range(0));
    for (auto _ : state) {
        Vergelijk(state, Rondes, [&] { return Scan(document); }, [&] { return KaleTokens(document, true); });
        Zet(state, document);
    }
}

void BM_Kopscan(benchmark::State& state)
{
    const QByteArray& document = Document(state.range(0));
    for (auto _ : state) {
        Vergelijk(
            state, Rondes,
            [&] { return Scan(document); }, [&] { return KaleTokens(document); });
        Zet(state, document);
    }
}

void BM_BlokHashes(benchmark::State& state)
{
    const QByteArray& document = Document(state.range(0));
    for (auto _ : state) {
        Vergelijk(
            state, Rondes,
            [&] {
                Meting meting;
                meting.Fasen.emplace_back("hashes_s", Tijd([&] {
                    GeheugenStroom bron(document);
                    ZodxBronControle controle(bron, ZodxBronControle::StandaardBlokGrootte);
                    ZodxBronControle::RegistreerStroom registratie(bron, controle);
                    registratie.LeesTotHetEinde();
                    benchmark::DoNotOptimize(controle.Digests().size());
                }));
                return meting;
            },
            [&] {
                Meting meting;
                meting.Fasen.emplace_back("sha256_s", Tijd([&] {
                    const QByteArray digest = Cryptografie::Sha256(document);
                    benchmark::DoNotOptimize(digest.constData());
                }));
                return meting;
            });
        Zet(state, document);
    }
}

void BM_EerstePass(benchmark::State& state)
{
    const QByteArray& document = Document(state.range(0));
    for (auto _ : state) {
        Vergelijk(
            state, Rondes,
            [&] {
                Meting meting;
                meting.Fasen.emplace_back("eerste_pass_s", Tijd([&] {
                    GeheugenStroom bron(document);
                    ZodxBronControle controle(bron, ZodxBronControle::StandaardBlokGrootte);
                    ZodxBronControle::RegistreerStroom registratie(bron, controle);
                    const ZodxKop kop = ZodxKopscan::Scan(registratie, 65536, 65536, AnnuleringsToken(),
                                                          BronGrenzen::GrootsteRecord);
                    registratie.LeesTotHetEinde();
                    benchmark::DoNotOptimize(kop.AantalSubjects);
                }));
                return meting;
            },
            [&] { return KaleTokens(document); });
        Zet(state, document);
    }
}

} // namespace

BENCHMARK(BM_Kopscan)->Arg(1)->Arg(10)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_KopscanVoorbewerkt)->Arg(1)->Arg(10)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_BlokHashes)->Arg(1)->Arg(10)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_EerstePass)->Arg(1)->Arg(10)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);
