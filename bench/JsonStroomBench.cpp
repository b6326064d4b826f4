// The JSON token reader over a generated ZODX file of N MB in memory, beside
// RapidJSON's SAX Reader with a handler that does nothing, over the same bytes in
// the same run. Ours goes through a 64 KiB buffer that grows only for a token
// that does not fit, as the exchange reader runs it; RapidJSON reads the bytes
// in place. Timed: our reader without and with its UTF-8 check of strings (the
// exchange reader leaves that check to the pre-processing stream), the
// pre-processing stream in front of it, and RapidJSON without and with its own
// encoding check. Each is the best of five rounds. The goal is ours with its
// UTF-8 check below RapidJSON with its own (verhouding_utf8 under 1).
//   json_stroom_bench --benchmark_filter='BM_JsonStroom/100'

#include "basis/GeheugenStroom.h"
#include "basis/JsonSchrijver.h"
#include "basis/JsonStroomLezer.h"
#include "exchange/ZodxVoorbewerkteStroom.h"

#include "BenchHulp.h"
#include "ZodxBenchDocument.h"

#include <benchmark/benchmark.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>

using namespace Kern;
using Kern::Bench::PiekMiB;
using Kern::Bench::MaakDocument;
using Kern::Bench::Seconden;

namespace {

// The best time of each job over five rounds; a round runs every job once, so
// a busy moment of the machine does not fall on one job alone.
template <size_t N>
std::array<double, N> Beste(const std::array<std::function<void()>, N>& werk)
{
    std::array<double, N> beste;
    beste.fill(1e300);
    for (int ronde = 0; ronde < 5; ++ronde) {
        for (size_t i = 0; i < N; ++i) {
            const auto van = std::chrono::steady_clock::now();
            werk[i]();
            beste[i] = std::min(beste[i], Seconden(van));
        }
    }
    return beste;
}

qint64 OnzeTokens(const QByteArray& document, bool controleerUtf8, bool voorbewerkt)
{
    GeheugenStroom bron(document);
    ZodxVoorbewerkteStroom voorbewerking(bron, 65536, true);
    JsonTokenizer::Opties opties;
    opties.controleerUtf8 = controleerUtf8;
    JsonStroomLezer lezer(voorbewerkt ? static_cast<Stroom&>(voorbewerking) : bron, 65536, true,
                          JsonStroomLezer::GeenGrens, opties);
    qint64 tokens = 0;
    qint64 laatste = 0;
    lezer.Loop([&](const JsonToken&, qint64 offset) {
        ++tokens;
        laatste = offset;
        return true;
    });
    benchmark::DoNotOptimize(laatste);
    return tokens;
}

template <unsigned Vlaggen>
qint64 RapidJsonTokens(const QByteArray& document)
{
    // Counts the tokens, as our callback does, so both do the same per token.
    struct Teller : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Teller> {
        qint64 tokens = 0;
        bool Default()
        {
            ++tokens;
            return true;
        }
        bool StartObject()
        {
            ++tokens;
            return true;
        }
        bool EndObject(rapidjson::SizeType)
        {
            ++tokens;
            return true;
        }
        bool StartArray()
        {
            ++tokens;
            return true;
        }
        bool EndArray(rapidjson::SizeType)
        {
            ++tokens;
            return true;
        }
        bool Key(const char*, rapidjson::SizeType, bool)
        {
            ++tokens;
            return true;
        }
    } teller;
    rapidjson::Reader reader;
    rapidjson::StringStream stroom(document.constData());
    if (reader.Parse<Vlaggen>(stroom, teller).IsError())
        return -1;
    return teller.tokens;
}

void BM_JsonStroom(benchmark::State& state)
{
    const QByteArray document = MaakDocument(state.range(0) * 1'000'000);
    const double mb = static_cast<double>(document.size()) / 1e6;
    for (auto _ : state) {
        qint64 onze = 0;
        qint64 rapid = 0;
        const auto tijden = Beste<5>({
            [&] { onze = OnzeTokens(document, false, false); },
            [&] { OnzeTokens(document, true, false); },
            [&] { OnzeTokens(document, false, true); },
            [&] { rapid = RapidJsonTokens<rapidjson::kParseDefaultFlags>(document); },
            [&] { RapidJsonTokens<rapidjson::kParseValidateEncodingFlag>(document); },
        });
        const auto [onzeTijd, onzeUtf8Tijd, voorbewerktTijd, rapidTijd, rapidUtf8Tijd] = tijden;
        if (onze != rapid) {
            state.SkipWithError("the two readers counted different tokens");
            break;
        }
        state.counters["MB"] = mb;
        state.counters["tokens"] = static_cast<double>(onze);
        state.counters["onze_MBs"] = mb / onzeTijd;
        state.counters["onze_utf8_MBs"] = mb / onzeUtf8Tijd;
        state.counters["voorbewerkt_MBs"] = mb / voorbewerktTijd;
        state.counters["rapidjson_MBs"] = mb / rapidTijd;
        state.counters["rapidjson_utf8_MBs"] = mb / rapidUtf8Tijd;
        // How many times longer ours takes than RapidJSON. The goal is the
        // comparison of equal work, both checking UTF-8 as a reader of files
        // from elsewhere must: verhouding_utf8 below 1. Without the check
        // RapidJSON reads in place with less to do than our buffered reader;
        // that comparison (verhouding) is shown beside it, with a goal of at
        // most 2.
        state.counters["verhouding"] = onzeTijd / rapidTijd;
        state.counters["verhouding_utf8"] = onzeUtf8Tijd / rapidUtf8Tijd;
        state.counters["piek_MiB"] = PiekMiB();
    }
}

} // namespace

BENCHMARK(BM_JsonStroom)->Arg(1)->Arg(10)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);
