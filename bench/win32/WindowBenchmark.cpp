// The Windows program's solution window at scale, under wine or Windows: how long StartRun takes
// with a large roster, and how long each tick of a fast run takes in the real window, its list
// updates and the messages that follow included. Or how long a normal run of 1, 2, 5, 10 takes
// on the window's own timer, up to its completion box. Prints its figures.
// Usage: zur_win32_window_bench [persons [ticks [random|different]]] (10,000 persons, the first
//        2,000 ticks, times from 1 to 1,000; "different": all times different)
//        zur_win32_window_bench normal
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "../Figures.h"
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

    zur::TProgram& program = controller.Program;
    bench::FillRoster(program.Task.Roster, bench::RosterTimes(persons, argc > 3 ? argv[3] : nullptr));
    bench::RunFigures figures;
    {
        TForm window(zur::FormReseniForm, controller);
        bench::ShowSolutionWindow(controller);
        ProcessMessages();
        // The ticks come from here: the program port goes, and with it the timer that the run
        // turned on and the completion box, which would wait for the user.
        // Each tick's list changes drawn once, as the program's timer has them.
        window.BeginListBatch();
        figures = bench::TimeFastRun(
            program,
            [&] {
                window.EndListBatch();
                ProcessMessages();
                window.BeginListBatch();
            },
            [&] { app::Connect(nullptr); }, most);
        window.EndListBatch();
    }
    DestroyWindow(app::Handle());
    bench::PrintFigures(persons, figures);
    return 0;
}
