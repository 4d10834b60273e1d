// How long a planning step, a return step, a whole headless fast run and a run finished at once
// take, for rosters from 10 to 100,000 persons with random and with all-equal times, and the
// planning of whole runs with times from -5 to 5: the program's run beside the plain reference
// written straight from the rules, wherever that finishes in reasonable time.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <random>
#include <span>

#include "../tests/reference/ReferenceRun.h"
#include "Figures.h"
#include "core/Run.h"
#include "core/TaskEntry.h"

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

// Counts what a list on screen would hear.
struct CountingView : zur::EntryListView {
    long calls = 0;
    void EntryAppended(int) override { ++calls; }
    void EntriesAppended(int, int) override { ++calls; }
    void EntryDeleted(int) override { ++calls; }
    void EntriesExchanged(int, int) override { ++calls; }
    void EntriesCleared() override { ++calls; }
    void SelectionChanged(int) override { ++calls; }
    void EntriesChanged(int, int) override { ++calls; }
    void SelectionsChanged(int, int) override { ++calls; }
};

// "Dokončit" right after the start of a normal run: every step of the run at once, up to the
// completion box, with a view on each of the four lists as the windows have them. (How many
// notifications the views hear is the run's tests' to check: a counter here would break the
// figures' table, whose rows must all have the same columns.)
void BM_Finish(benchmark::State& state) {
    Scene scene(state);
    auto& [roster, window, run] = scene;
    std::array<CountingView, 4> views;
    std::array<zur::EntryList*, 4> lists = {&run.StartList(), &run.FarList(), &run.GroupList(), &run.LogList()};
    for (std::size_t k = 0; k < lists.size(); ++k) lists[k]->SetView(&views[k]);
    for (auto _ : state) {
        state.PauseTiming();
        run.StartRun(roster.RosterHead(), false);
        for (CountingView& view : views) view.calls = 0;
        state.ResumeTiming();
        run.Finish();
        benchmark::DoNotOptimize(run.TotalTime());
    }
    for (zur::EntryList* list : lists) list->SetView(nullptr);
    state.SetComplexityN(state.range(0));
}

// Times from -5 to 5, the same for the same n: rosters with zeros, ties and times below 0, which
// the planner rates by the gaps between neighbouring times.
std::vector<std::int32_t> SignedTimes(int n) {
    std::mt19937 random{unsigned(n)};
    std::vector<std::int32_t> times(static_cast<std::size_t>(n));
    for (auto& t : times) t = std::int32_t(random() % 11) - 5;
    return times;
}

// The planning of a whole fast run of such a roster: the ticks that plan, timed alone and added
// up over the run (one planning step for each forward crossing, n - 1 of them).
void BM_PlanningOfRun(benchmark::State& state) {
    zur::TRoster roster;
    FillRoster(roster, SignedTimes(int(state.range(0))));
    NullWindow window;
    zur::TRun run{window};
    for (auto _ : state) {
        run.StartRun(roster.RosterHead(), true);
        std::chrono::steady_clock::duration planning{};
        while (window.timerEnabled) {
            const bool plans = run.Phase() == zur::phPlanForward;
            const auto start = std::chrono::steady_clock::now();
            run.MoveWithGroup();
            if (plans) planning += std::chrono::steady_clock::now() - start;
        }
        state.SetIterationTime(std::chrono::duration<double>(planning).count());
    }
}

void Sizes(benchmark::internal::Benchmark* b, long largest) {
    for (long n : {10L, 100L, 1000L, 10000L, 100000L})
        if (n <= largest)
            for (int equal : {0, 1}) b->Args({n, equal});
    b->ArgNames({"n", "equal"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_FastRun)->Apply([](auto* b) { Sizes(b, 100000); })->Iterations(1);
BENCHMARK(BM_PlanningOfRun)
    ->Args({10000, 1})
    ->Args({100000, 1})
    ->ArgNames({"n", "signed"})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Finish)->ArgsProduct({{10000, 100000}, {0, 1}})->ArgNames({"n", "equal"})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FastRunPlain)->Apply([](auto* b) { Sizes(b, 1000); })->Iterations(1);
BENCHMARK(BM_PlanningStep)->Apply([](auto* b) { Sizes(b, 100000); });
BENCHMARK(BM_PlanningStepPlain)->Apply([](auto* b) { Sizes(b, 10000); });
// The return steps start from a run played half-way, which the plain code takes hours to reach at 10,000.
BENCHMARK(BM_ReturnStep)->Apply([](auto* b) { Sizes(b, 10000); });
BENCHMARK(BM_ReturnStepPlain)->Apply([](auto* b) { Sizes(b, 1000); });

}  // namespace
