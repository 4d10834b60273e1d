// How long whole runs, planning steps and time texts take, for rosters from small to very large.
#include <benchmark/benchmark.h>

#include "core/ZUR_reseni.h"
#include "core/ZUR_zadani.h"

namespace {

// A window that shows nothing, so that only the run's own work is measured.
class NullWindow : public zur::TRunWindow {
public:
    bool timerEnabled = false;
    void SetIndicatorBevel(zur::PanelBevel) override {}
    void SetTimeText(const std::string&) override {}
    void SetStatusText(const std::string&) override {}
    void SetLabelTime(const std::string&) override {}
    void SetGroupLeft(int) override {}
    void SetTimerEnabled(bool on) override { timerEnabled = on; }
    void ShowCompletion(const std::string&) override {}
    void SetClipboardText(const std::string&) override {}
};

void FillRoster(zur::TRoster& roster, int n) {
    for (int i = 0; i < n; ++i) roster.AddPerson("p" + std::to_string(i), 1 + (i * 7919) % 1000);
}

void BM_FastRun(benchmark::State& state) {
    zur::TRoster roster;
    FillRoster(roster, int(state.range(0)));
    NullWindow window;
    zur::TRun run(window);
    for (auto _ : state) {
        run.StartRun(roster.RosterHead(), true);
        while (window.timerEnabled) run.MoveWithGroup();
        benchmark::DoNotOptimize(run.TotalTime());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FastRun)->RangeMultiplier(4)->Range(4, 256)->Complexity();

void BM_PlanningStep(benchmark::State& state) {
    zur::TRoster roster;
    FillRoster(roster, int(state.range(0)));
    NullWindow window;
    zur::TRun run(window);
    run.StartRun(roster.RosterHead(), true);
    for (auto _ : state) run.BeforeTunnelStep(zur::skPrepare);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PlanningStep)->RangeMultiplier(4)->Range(4, 1024)->Complexity();

void BM_ConvertTimeText(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(zur::ConvertTimeText("   2147483647"));
        benchmark::DoNotOptimize(zur::ConvertTimeText("$80000000"));
        benchmark::DoNotOptimize(zur::ConvertTimeText("7 "));
    }
}
BENCHMARK(BM_ConvertTimeText);

}  // namespace
