// The bare page's module, the floor that the page's tick is measured against: the core's run of
// the task in the page's address, played a tick at a time, and what its window shows, read back
// as plain texts. It keeps no views of the lists: the bare page reads the rows it shows.
#include <emscripten/bind.h>

#include <string>

#include "core/Controller.h"
#include "core/Program.h"
#include "core/TaskAddress.h"

namespace {

// What the solution window would show of the run, kept as it comes.
struct BareWindow final : zur::TRunWindow {
    bool raised = false, timerEnabled = false, completed = false;
    std::string timeText, statusText, labelTime = "0 min.";
    int groupLeft = 8;
    void SetIndicatorRaised(bool r) override { raised = r; }
    void SetTimeText(const std::string& text) override { timeText = text; }
    void SetStatusText(const std::string& text) override { statusText = text; }
    void SetLabelTime(const std::string& text) override { labelTime = text; }
    void SetGroupPlace(int walked) override { groupLeft = zur::GroupFrameLeft(walked); }
    void SetTimerEnabled(bool enabled) override { timerEnabled = enabled; }
    void ShowCompletion(const std::string&) override { completed = true; }
    void SetClipboardText(const std::string&) override {}
    void ShowLog() override {}
    void ShowTimeline() override {}
};

zur::TProgram program;
BareWindow window;

// Adds the task's persons as the program adds them from its address, and starts a fast run.
int StartFastRun(const std::string& fragment) {
    for (const auto& [name, time] : zur::TaskOfFragment(fragment)) program.Task.AddTypedPerson(name, time);
    program.Run.SetWindow(&window);
    program.StartRun(true);
    return program.Run.StartList().Count();
}

// One tick; false once the run has ended.
bool Tick() {
    if (window.timerEnabled) program.Run.MoveWithGroup();
    return window.timerEnabled;
}

// The captions of the rows first to first + count - 1 of a list (0 before the tunnel, 1 behind
// it, 2 the group), as far as it has them: one text, a line each.
std::string Rows(int list, int first, int count) {
    const zur::EntryList& entries = program.Run.List(zur::RunListId(list));
    std::string lines;
    for (int i = first; i < first + count && i < entries.Count(); ++i) {
        lines += entries.CaptionAt(i);
        lines += '\n';
    }
    return lines;
}

std::string TimeText() { return window.timeText; }
std::string StatusText() { return window.statusText; }
std::string LabelTime() { return window.labelTime; }
int GroupLeft() { return window.groupLeft; }
bool Raised() { return window.raised; }

}  // namespace

EMSCRIPTEN_BINDINGS(bare) {
    emscripten::function("startFastRun", &StartFastRun);
    emscripten::function("tick", &Tick);
    emscripten::function("rows", &Rows);
    emscripten::function("timeText", &TimeText);
    emscripten::function("statusText", &StatusText);
    emscripten::function("labelTime", &LabelTime);
    emscripten::function("groupLeft", &GroupLeft);
    emscripten::function("raised", &Raised);
}
