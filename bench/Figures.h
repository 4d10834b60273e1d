// What the benchmarks share: the rosters they run, the window that shows nothing, and the timing
// and figures of a fast run in a real window.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/Controller.h"
#include "core/Program.h"

namespace bench {

// The window that shows nothing, so that only the run's own work is measured.
using NullWindow = zur::TNullRunWindow;

// Shows the solution window as its run button shows it, so that the controller has it on screen:
// a window out of sight hears nothing of its lists. The run that the button started waits.
inline void ShowSolutionWindow(zur::TController& controller) {
    controller.ButtonPressed(zur::ControlId::ButtonGoFast);
    controller.Program.Run.Execute(zur::RunCommand::PauseOrResume);
}

// The times of a roster of n persons: random from 1 to 1,000 (the same for the same n), or all 5.
inline std::vector<std::int32_t> Times(int n, bool equal) {
    std::mt19937 random{unsigned(n)};
    std::vector<std::int32_t> times(static_cast<std::size_t>(n));
    for (auto& t : times) t = equal ? 5 : 1 + std::int32_t(random() % 1000);
    return times;
}

// The times of a roster of n persons all different: 1 to n in an order shuffled the same for the
// same n, so that a person sorted in moves every entry above it.
inline std::vector<std::int32_t> DifferentTimes(int n) {
    std::vector<std::int32_t> times(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < times.size(); ++i) times[i] = std::int32_t(i + 1);
    std::shuffle(times.begin(), times.end(), std::mt19937{unsigned(n)});
    return times;
}

// The roster that a window benchmark's argument names: "different" for all times different,
// anything else for times from 1 to 1,000.
inline std::vector<std::int32_t> RosterTimes(int n, const char* kind) {
    return kind && std::string(kind) == "different" ? DifferentTimes(n) : Times(n, false);
}

inline void FillRoster(zur::TRoster& roster, const std::vector<std::int32_t>& times) {
    for (std::size_t i = 0; i < times.size(); ++i) roster.AddPerson(std::to_string(i), times[i]);
}

struct RunFigures {
    double start = 0;           // milliseconds of StartRun and the events that follow it
    std::vector<double> ticks;  // milliseconds of each tick and the events that follow it
    double all = 0;             // milliseconds of all the ticks
};

// Starts a fast run of the program's roster in its shown window and times it: StartRun, then each
// tick, each with the events that follow, up to the completion box (which would wait for the
// user) or most ticks. stopTimer stops the window's timer, so that the ticks come from here.
template <class ProcessEvents, class StopTimer>
RunFigures TimeFastRun(zur::TProgram& program, ProcessEvents processEvents, StopTimer stopTimer, std::size_t most) {
    using Clock = std::chrono::steady_clock;
    auto since = [](Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); };
    RunFigures figures;
    Clock::time_point t = Clock::now();
    program.StartRun(true);
    processEvents();
    figures.start = since(t);
    stopTimer();
    const Clock::time_point all = Clock::now();
    while (program.Run.Phase() != zur::phDone && figures.ticks.size() < most) {
        t = Clock::now();
        program.Run.MoveWithGroup();
        processEvents();
        figures.ticks.push_back(since(t));
    }
    figures.all = since(all);
    return figures;
}

// The tick below which this fraction of the ticks lie.
inline double Percentile(std::vector<double> ticks, double fraction) {
    std::sort(ticks.begin(), ticks.end());
    return ticks.empty() ? 0.0 : ticks[std::min(ticks.size() - 1, std::size_t(fraction * double(ticks.size())))];
}

// The figures of a window's ticks; with a name, each line headed by it (one of two windows timed
// side by side). all: the milliseconds of all the ticks.
inline void PrintTicks(const std::string& name, double start, const std::vector<double>& ticks, double all) {
    const std::string head = name.empty() ? "" : name + " ";
    std::printf("%sStartRun ms %.3f\n", head.c_str(), start);
    std::printf("%sticks %zu\n", head.c_str(), ticks.size());
    std::printf("%stick median ms %.4f\n", head.c_str(), Percentile(ticks, 0.5));
    std::printf("%stick p99 ms %.4f\n", head.c_str(), Percentile(ticks, 0.99));
    std::printf("%stick max ms %.4f\n", head.c_str(), Percentile(ticks, 1.0));
    std::printf("%sticks ms %.1f\n", head.c_str(), all);
}

inline void PrintFigures(int persons, const RunFigures& figures) {
    std::printf("persons %d\n", persons);
    PrintTicks("", figures.start, figures.ticks, figures.all);
}

}  // namespace bench
