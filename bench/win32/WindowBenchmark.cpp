// The Windows program's solution window at scale, under wine or Windows: how long StartRun takes
// with a large roster, and how long each tick of a fast run takes in the real window, its list
// updates and the messages that follow included. Prints its figures.
// Usage: zur_win32_window_bench [persons [ticks]] (10,000 persons, the first 2,000 ticks).
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "core/Program.h"
#include "win32/Application.h"
#include "win32/ZUR_reseni.h"

namespace {

double Now() {
    static const double frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return double(f.QuadPart);
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return double(t.QuadPart) * 1000.0 / frequency;
}

void ProcessMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(fraction * double(values.size())))];
}

}  // namespace

int main(int argc, char** argv) {
    const int persons = argc > 1 ? std::atoi(argv[1]) : 10000;
    const std::size_t most = argc > 2 ? std::size_t(std::atol(argv[2])) : 2000;
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    app::Initialize(GetModuleHandleW(nullptr));

    zur::TProgram program;
    std::mt19937 random{unsigned(persons)};
    for (int i = 0; i < persons; ++i) program.Task.Roster.AddPerson(std::to_string(i), 1 + std::int32_t(random() % 1000));
    std::vector<double> ticks;
    double start = 0, run = 0;
    {
        TFormReseni window(program);
        window.ShowInFront();
        ProcessMessages();
        double t = Now();
        program.StartRun(true);
        ProcessMessages();
        start = Now() - t;
        window.SetTimerEnabled(false);  // the ticks come from here, one by one
        const double whole = Now();
        while (program.Run.Phase() != zur::phDone && ticks.size() < most) {
            t = Now();
            window.MoveWithGroup();
            ProcessMessages();
            ticks.push_back(Now() - t);
        }
        run = Now() - whole;
    }
    DestroyWindow(app::Handle());
    std::printf("persons %d\n", persons);
    std::printf("StartRun ms %.3f\n", start);
    std::printf("ticks %zu\n", ticks.size());
    std::printf("tick median ms %.4f\n", Percentile(ticks, 0.5));
    std::printf("tick p99 ms %.4f\n", Percentile(ticks, 0.99));
    std::printf("tick max ms %.4f\n", Percentile(ticks, 1.0));
    std::printf("ticks ms %.1f\n", run);
    return 0;
}
