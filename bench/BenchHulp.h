#pragma once

// What the benchmark programs share: wall-clock seconds, each side's peak
// memory, and rounds that alternate our code with its floor in one process.
//
// The machine runs at speeds that differ per process and drift within one, so
// a figure is only fair when both sides ran in the same process, close together:
// every round runs both, the order swapping from round to round, and the ratio
// is taken per round before the median is taken over the rounds.

#include <malloc.h>
#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace Kern::Bench {

inline double Seconden(std::chrono::steady_clock::time_point van)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - van).count();
}

// The processor time the process has used so far, user and system, in seconds.
// Other processes on the machine stretch the wall clock far more than this.
inline double ProcessorSeconden()
{
    rusage gebruik{};
    getrusage(RUSAGE_SELF, &gebruik);
    const auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return s(gebruik.ru_utime) + s(gebruik.ru_stime);
}

template <class F>
double Tijd(F&& werk)
{
    const auto start = std::chrono::steady_clock::now();
    werk();
    return Seconden(start);
}

// A line "Naam:   1234 kB" of /proc/self/status in MiB, or a negative value.
inline double StatusMiB(const char* naam)
{
    std::ifstream status("/proc/self/status");
    std::string regel;
    const std::string kop = std::string(naam) + ':';
    while (std::getline(status, regel)) {
        if (regel.rfind(kop, 0) == 0)
            return std::stod(regel.substr(kop.size())) / 1024.0;
    }
    return -1.0;
}

// Starts a new peak: memory the allocator kept from the previous side goes back
// to the system, and the kernel's high-water mark drops to what is resident now.
inline void HerstelPiek()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The peak resident memory since the last HerstelPiek (the process's peak where
// the kernel offers no reset).
inline double PiekMiB()
{
    const double piek = StatusMiB("VmHWM");
    if (piek >= 0)
        return piek;
    rusage gebruik{};
    getrusage(RUSAGE_SELF, &gebruik);
    return static_cast<double>(gebruik.ru_maxrss) / 1024.0;
}

// What one side measured in one round: its phases in seconds, in the order they
// ran, its processor seconds, its peak memory and how far that peak rose above
// what was resident when the side began (its growth: memory the side itself
// took, which stays flat for work that holds a bounded amount). Seconden() is the sum of the
// phases; Los holds figures that are reported but have no counterpart on the
// other side. The processor seconds cover all the side did, Los included.
struct Meting {
    std::vector<std::pair<std::string, double>> Fasen;
    std::vector<std::pair<std::string, double>> Los;
    double Processor = 0;
    double PiekMiB = 0;
    double GroeiMiB = 0;

    double Seconden() const
    {
        double som = 0;
        for (const auto& [naam, s] : Fasen)
            som += s;
        return som;
    }
};

inline double Mediaan(std::vector<double> waarden)
{
    if (waarden.empty())
        return 0;
    std::sort(waarden.begin(), waarden.end());
    const std::size_t midden = waarden.size() / 2;
    return waarden.size() % 2 ? waarden[midden] : (waarden[midden - 1] + waarden[midden]) / 2;
}

// Runs our side and the floor alternately for the given number of rounds, our
// side first in the even rounds, and reports per side the median seconds, the
// median of each phase, the median processor seconds and the highest peak, and
// the medians of the per-round ratios (ours / floor) of the wall clock and of
// the processor time. Every round is also printed as it ends. A benchmark that
// compares more than one job names each one's counters with a prefix.
//
// On a busy machine the side that runs second in a round can be slowed by what
// the first one left behind (dirty pages being written, a cold cache), so the
// ratio also comes balanced for that order: the geometric mean of the median
// ratio of the rounds our side ran first and that of the rounds it ran second
// (verhouding_volgorde); with one round only it is that round's ratio.
//
// A side that cannot do its work (a refused import, a wrong result) throws; the
// round then stops the benchmark with that reason (SkipWithError) and gives no
// ratio, and Vergelijk returns false. No later round runs.
inline bool Vergelijk(benchmark::State& state, int rondes, const std::function<Meting()>& ons,
                      const std::function<Meting()>& vloer, const std::string& voorvoegsel = {})
{
    std::vector<Meting> onze;
    std::vector<Meting> vloeren;
    std::vector<double> verhoudingen;
    std::vector<double> processorVerhoudingen;
    const auto meet = [](const std::function<Meting()>& kant) {
        HerstelPiek();
        const double resident = StatusMiB("VmRSS");
        const double processor = ProcessorSeconden();
        Meting meting = kant();
        meting.Processor = ProcessorSeconden() - processor;
        meting.PiekMiB = PiekMiB();
        meting.GroeiMiB = std::max(0.0, meting.PiekMiB - resident);
        return meting;
    };
    for (int ronde = 0; ronde < rondes; ++ronde) {
        Meting o;
        Meting v;
        try {
            if (ronde % 2 == 0) {
                o = meet(ons);
                v = meet(vloer);
            } else {
                v = meet(vloer);
                o = meet(ons);
            }
        } catch (const std::exception& fout) {
            std::fprintf(stderr, "  %s%lld ronde %d mislukt: %s\n", voorvoegsel.c_str(),
                         static_cast<long long>(state.range(0)), ronde + 1, fout.what());
            state.SkipWithError(fout.what());
            return false;
        }
        verhoudingen.push_back(o.Seconden() / v.Seconden());
        processorVerhoudingen.push_back(o.Processor / v.Processor);
        std::fprintf(stderr,
                     "  %s%lld ronde %d: ons %.3f s (processor %.3f s, %.0f MiB, groei %.1f MiB), vloer %.3f s"
                     " (processor %.3f s, %.0f MiB, groei %.1f MiB), verhouding %.3f (processor %.3f)\n",
                     voorvoegsel.c_str(), static_cast<long long>(state.range(0)), ronde + 1, o.Seconden(), o.Processor,
                     o.PiekMiB, o.GroeiMiB, v.Seconden(), v.Processor, v.PiekMiB, v.GroeiMiB, verhoudingen.back(),
                     processorVerhoudingen.back());
        onze.push_back(std::move(o));
        vloeren.push_back(std::move(v));
    }

    const auto vat = [&state, &voorvoegsel](const char* kant, const std::vector<Meting>& metingen) {
        std::vector<double> totalen;
        std::map<std::string, std::vector<double>> fasen;
        std::vector<double> processor;
        double piek = 0;
        double groei = 0;
        for (const Meting& m : metingen) {
            totalen.push_back(m.Seconden());
            processor.push_back(m.Processor);
            for (const auto& [naam, s] : m.Fasen)
                fasen[naam].push_back(s);
            for (const auto& [naam, s] : m.Los)
                fasen[naam].push_back(s);
            piek = std::max(piek, m.PiekMiB);
            groei = std::max(groei, m.GroeiMiB);
        }
        state.counters[voorvoegsel + kant + "_s"] = Mediaan(totalen);
        for (const auto& [naam, waarden] : fasen)
            state.counters[voorvoegsel + kant + '_' + naam] = Mediaan(waarden);
        state.counters[voorvoegsel + kant + "_processor_s"] = Mediaan(processor);
        state.counters[voorvoegsel + kant + "_piek_MiB"] = piek;
        state.counters[voorvoegsel + kant + "_groei_MiB"] = groei;
    };
    vat("ons", onze);
    vat("vloer", vloeren);
    state.counters[voorvoegsel + "verhouding"] = Mediaan(verhoudingen);
    std::vector<double> onsEerst;
    std::vector<double> vloerEerst;
    for (std::size_t ronde = 0; ronde < verhoudingen.size(); ++ronde)
        (ronde % 2 == 0 ? onsEerst : vloerEerst).push_back(verhoudingen[ronde]);
    state.counters[voorvoegsel + "verhouding_volgorde"]
        = vloerEerst.empty() ? Mediaan(onsEerst) : std::sqrt(Mediaan(onsEerst) * Mediaan(vloerEerst));
    state.counters[voorvoegsel + "verhouding_processor"] = Mediaan(processorVerhoudingen);
    return true;
}

// Ends the round of a side that could not do its work; Vergelijk stops the
// benchmark with the reason.
[[noreturn]] inline void RondeMislukt(const std::string& reden)
{
    throw std::runtime_error(reden);
}

} // namespace Kern::Bench
