// The Windows program's solution window at scale, under wine or Windows: how long StartRun takes
// with a large roster, and how long each tick of a fast run takes in the real window, its list
// updates and the messages that follow included. Prints its figures.
// Usage: zur_win32_window_bench [persons [ticks]] (10,000 persons, the first 2,000 ticks).
#include <windows.h>

#include <commctrl.h>

#include <cstdlib>

#include "../Figures.h"
#include "win32/Application.h"
#include "win32/ZUR_reseni.h"

namespace {

void ProcessMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int persons = argc > 1 ? std::atoi(argv[1]) : 10000;
    const std::size_t most = argc > 2 ? std::size_t(std::atol(argv[2])) : 2000;
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    app::Initialize(GetModuleHandleW(nullptr));

    zur::TProgram program;
    bench::FillRoster(program.Task.Roster, bench::Times(persons, false));
    bench::RunFigures figures;
    {
        TFormReseni window(program);
        window.ShowInFront();
        ProcessMessages();
        figures = bench::TimeFastRun(program, ProcessMessages, [&] { window.SetTimerEnabled(false); }, most);
    }
    DestroyWindow(app::Handle());
    bench::PrintFigures(persons, figures);
    return 0;
}
