// The Windows program's solution window at scale, under wine or Windows, beside the bare window of
// the same run (BareSolutionWindow.h): how long StartRun takes, and how long each tick of a fast
// run takes in the real window, its list updates and the messages that follow included. The two
// windows stand side by side, each with a roster of the same times, and take a tick in turn, so
// that the machine's load falls on both alike; a run that ends before the ticks asked for starts
// again, so that both take as many. Or how long a normal run of 1, 2, 5, 10 takes on the program
// window's own timer, up to its completion box. Prints its figures.
// Usage: zur_win32_window_bench [persons [ticks [random|different]]] (10,000 persons, 2,000 ticks,
//        times from 1 to 1,000; "different": all times different)
//        zur_win32_window_bench normal
#include <windows.h>

#include <commctrl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <vector>

#include "../Figures.h"
#include "BareSolutionWindow.h"
#include "Messages.h"
#include "win32/Application.h"
#include "win32/Text.h"
#include "win32/Form.h"

namespace {

using bench::ProcessMessages;

// The moment the completion box came up, seen by a timer that keeps running inside the box's own
// message loop; the box is then closed as the user would.
DWORD boxShownAt = 0;

BOOL CALLBACK CloseIfBox(HWND window, LPARAM) {
    wchar_t name[16] = {};
    if (!GetClassNameW(window, name, 16) || std::wcscmp(name, L"#32770") != 0 || !IsWindowVisible(window)) return TRUE;
    if (!boxShownAt) boxShownAt = GetTickCount();
    PostMessageW(window, WM_COMMAND, IDOK, 0);
    return FALSE;
}

void CALLBACK LookForTheBox(HWND, UINT, UINT_PTR, DWORD) { EnumThreadWindows(GetCurrentThreadId(), CloseIfBox, 0); }

int NormalRun(zur::TController& controller) {
    zur::TProgram& program = controller.Program;
    for (const char* time : {"1", "2", "5", "10"}) program.Task.AddTypedPerson(time, time);
    const UINT_PTR looking = SetTimer(nullptr, 0, 5, LookForTheBox);
    {
        TForm window(zur::FormReseniForm, controller);
        bench::ShowSolutionWindow(controller);
        ProcessMessages();
        const DWORD start = GetTickCount();
        program.StartRun(false);
        for (MSG message; !boxShownAt && GetMessageW(&message, nullptr, 0, 0) > 0;) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        std::printf("normal run of 1, 2, 5, 10, seconds %.2f\n", (boxShownAt - start) / 1000.0);
    }
    KillTimer(nullptr, looking);
    return 0;
}

using Clock = std::chrono::steady_clock;

// The work and the messages that follow it, in milliseconds.
template <class Work>
double Timed(Work work) {
    const Clock::time_point t = Clock::now();
    work();
    ProcessMessages();
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

int Ticks(zur::TController& controller, const std::vector<std::int32_t>& times, std::size_t most) {
    zur::TProgram& program = controller.Program;
    bench::FillRoster(program.Task.Roster, times);
    zur::TController bareController("bare");
    zur::TProgram& bare = bareController.Program;
    bench::FillRoster(bare.Task.Roster, times);
    std::vector<double> programTicks, bareTicks;
    double programStart = 0, bareStart = 0;
    {
        TForm window(zur::FormReseniForm, controller);
        // The bare window below the program's, shown first and given time to come up on the
        // display, so that the program's window is the active one, as it is alone.
        RECT stands;
        GetWindowRect(window.Handle(), &stands);
        BareSolutionWindow bareWindow(zur::FormReseniForm, bareController, {stands.left, stands.bottom + 8});
        for (zur::TController* shown : {&bareController, &controller}) {
            bench::ShowSolutionWindow(*shown);
            for (int wait = 0; wait < 10; ++wait) {
                ProcessMessages();
                Sleep(30);
            }
        }
        // The program's ticks come from here: the program port goes, and with it the timer that the
        // run turned on and the completion box, which would wait for the user.
        programStart = Timed([&] { program.StartRun(true); });
        app::Connect(nullptr);
        bareStart = Timed([&] { bare.StartRun(true); });
        // Each tick's list changes drawn once, as the program's timer has them.
        const auto programTick = [&] {
            window.BeginListBatch();
            program.Run.MoveWithGroup();
            window.EndListBatch();
        };
        const auto bareTick = [&] { bare.Run.MoveWithGroup(); };
        const auto again = [](zur::TProgram& run) {
            if (run.Run.Phase() != zur::phDone) return;
            run.StartRun(true);
            ProcessMessages();
        };
        // Which of the two goes first changes every tick, so that neither always finds the other's
        // work in the caches.
        for (bool programFirst = true; programTicks.size() < most || bareTicks.size() < most;
             programFirst = !programFirst)
            for (const bool programNow : {programFirst, !programFirst}) {
                if (programNow && programTicks.size() < most) {
                    again(program);
                    programTicks.push_back(Timed(programTick));
                }
                if (!programNow && bareTicks.size() < most) {
                    again(bare);
                    bareTicks.push_back(Timed(bareTick));
                }
            }
    }
    DestroyWindow(app::Handle());
    std::printf("persons %zu\n", times.size());
    const auto sum = [](const std::vector<double>& ticks) { return std::accumulate(ticks.begin(), ticks.end(), 0.0); };
    bench::PrintTicks("program", programStart, programTicks, sum(programTicks));
    bench::PrintTicks("bare", bareStart, bareTicks, sum(bareTicks));
    std::printf("ratio median %.2f p99 %.2f\n",
                bench::Percentile(programTicks, 0.5) / bench::Percentile(bareTicks, 0.5),
                bench::Percentile(programTicks, 0.99) / bench::Percentile(bareTicks, 0.99));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int persons = argc > 1 ? std::atoi(argv[1]) : 10000;
    const std::size_t most = argc > 2 ? std::size_t(std::atol(argv[2])) : 2000;
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    app::Initialize(GetModuleHandleW(nullptr));
    zur::TController controller(ToUtf8(app::Title()));
    app::Connect(&controller);
    if (argc > 1 && std::strcmp(argv[1], "normal") == 0) {
        const int code = NormalRun(controller);
        app::Connect(nullptr);
        return code;
    }

    const int code = Ticks(controller, bench::RosterTimes(persons, argc > 3 ? argv[3] : nullptr), most);
    app::Connect(nullptr);
    return code;
}
