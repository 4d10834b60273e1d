// How long a planning step, a return step and a whole headless fast run take, for rosters from 10
// to 100,000 persons with random and with all-equal times: the program's run beside the plain
// reference written straight from the rules, wherever that finishes in reasonable time.
#include <benchmark/benchmark.h>


#include "../tests/reference/ReferenceRun.h"
#include "Figures.h"
#include "core/ZUR_reseni.h"
#include "core/ZUR_zadani.h"

namespace {

using bench::FillRoster;
using bench::NullWindow;
using bench::Times;

std::vector<zur::reference::Person> People(const std::vector<std::int32_t>& times) {
    std::vector<zur::reference::Person> people;
    for (std::size_t i = times.size(); i-- > 0;) people.push_back({times[i], std::to_string(i)});
    return people;
}

// The roster of a benchmark's persons (its first argument) and times (random or, by its second
// argument, equal), with a run shown nowhere.
struct Scene {
    zur::TRoster roster;
    NullWindow window;
    zur::TRun run{window};
    explicit Scene(const benchmark::State& state) { FillRoster(roster, Times(int(state.range(0)), state.range(1))); }
};

void BM_FastRun(benchmark::State& state) {
    Scene scene(state);
    auto& [roster, window, run] = scene;
    for (auto _ : state) {
        run.StartRun(roster.RosterHead(), true);
        while (window.timerEnabled) run.MoveWithGroup();
        benchmark::DoNotOptimize(run.TotalTime());
    }
    state.SetComplexityN(state.range(0));
}

void BM_FastRunPlain(benchmark::State& state) {
    const auto people = People(Times(int(state.range(0)), state.range(1)));
    for (auto _ : state) {
        zur::reference::Run run;
        run.Start(people, true);
        while (run.timerOn) run.Tick();
        benchmark::DoNotOptimize(run.total);
    }
    state.SetComplexityN(state.range(0));
}

// The first planning of a run: the whole start list unsorted.
void BM_PlanningStep(benchmark::State& state) {
    Scene scene(state);
    auto& [roster, window, run] = scene;
    for (auto _ : state) {
        state.PauseTiming();
        run.StartRun(roster.RosterHead(), true);
        state.ResumeTiming();
        run.BeforeTunnelStep(zur::skPrepare);
    }
    state.SetComplexityN(state.range(0));
}

void BM_PlanningStepPlain(benchmark::State& state) {
    const auto people = People(Times(int(state.range(0)), state.range(1)));
    zur::reference::Run run;
    for (auto _ : state) {
        state.PauseTiming();
        run.Start(people, true);
        state.ResumeTiming();
        run.Plan();
    }
    state.SetComplexityN(state.range(0));
}

// A return step in the middle of a run: the far list sorted but for the two who just arrived.
// Between two steps the run plays on, unmeasured, to its next return step.
void BM_ReturnStep(benchmark::State& state) {
    Scene scene(state);
    auto& [roster, window, run] = scene;
    auto toTheMiddle = [&] {
        run.StartRun(roster.RosterHead(), true);
        while (run.FarList().Count() < int(state.range(0)) / 2) run.MoveWithGroup();
    };
    toTheMiddle();
    for (auto _ : state) {
        state.PauseTiming();
        do {
            run.MoveWithGroup();
            if (!window.timerEnabled) toTheMiddle();
        } while (run.Phase() != zur::phPlanReturn);
        state.ResumeTiming();
        run.BehindTunnelStep(zur::skPrepare);
    }
    state.SetComplexityN(state.range(0));
}

void BM_ReturnStepPlain(benchmark::State& state) {
    zur::reference::Run run;
    run.Start(People(Times(int(state.range(0)), state.range(1))), true);
    while (run.far.size() < std::size_t(state.range(0)) / 2) run.Tick();
    while (run.phase != 5) run.Tick();
    for (auto _ : state) {
        run.Sort(run.far);
        run.far[0].selected = true;
    }
    state.SetComplexityN(state.range(0));
}

void Sizes(benchmark::internal::Benchmark* b, long largest) {
    for (long n : {10L, 100L, 1000L, 10000L, 100000L})
        if (n <= largest)
            for (int equal : {0, 1}) b->Args({n, equal});
    b->ArgNames({"n", "equal"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_FastRun)->Apply([](auto* b) { Sizes(b, 100000); })->Iterations(1);
BENCHMARK(BM_FastRunPlain)->Apply([](auto* b) { Sizes(b, 1000); })->Iterations(1);
BENCHMARK(BM_PlanningStep)->Apply([](auto* b) { Sizes(b, 100000); });
BENCHMARK(BM_PlanningStepPlain)->Apply([](auto* b) { Sizes(b, 10000); });
// The return steps start from a run played half-way, which the plain code takes hours to reach at 10,000.
BENCHMARK(BM_ReturnStep)->Apply([](auto* b) { Sizes(b, 10000); });
BENCHMARK(BM_ReturnStepPlain)->Apply([](auto* b) { Sizes(b, 1000); });

}  // namespace
