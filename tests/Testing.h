// What the tests share whatever they drive: every step checked in full, and a window for the
// run that records what the run writes into it. No test framework is needed, so that the fuzz
// targets use them too.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Assert.h"
#include "core/Controller.h"
#include "core/Run.h"

namespace zur::test {

// The tests check every step in full, whatever the build.
inline const bool fullChecks = (SetFullChecks(true), true);

// Holds what the run last wrote into its window, and counts steps by the indicator's flips.
class RecordingWindow : public TRunWindow {
public:
    PanelBevel bevel = PanelBevel::Lowered;
    std::string timeText, statusText, labelTime = "0 min.";
    int groupLeft = 8;  // the frame's designed place
    bool timerEnabled = false;
    int steps = 0;
    int writes = 0;  // every call of the port
    std::vector<std::string> texts;  // every text written, as "panel 1: ...", "panel 2: ...", "label: ..."
    std::vector<std::string> completions;
    std::string clipboard;
    int logShown = 0;  // how often the log window was asked to the front
    int timelineShown = 0;
    std::function<void()> onCompletion;  // runs inside the modal box

    void SetIndicatorRaised(bool raised) override {
        ++writes, ++steps, bevel = raised ? PanelBevel::Raised : PanelBevel::Lowered;
    }
    void SetTimeText(const std::string& t) override { ++writes, timeText = t, texts.push_back("panel 1: " + t); }
    void SetStatusText(const std::string& t) override { ++writes, statusText = t, texts.push_back("panel 2: " + t); }
    void SetLabelTime(const std::string& t) override { ++writes, labelTime = t, texts.push_back("label: " + t); }
    void SetGroupPlace(int walked) override { ++writes, groupLeft = GroupFrameLeft(walked); }
    void SetTimerEnabled(bool on) override { ++writes, timerEnabled = on; }
    void SetClipboardText(const std::string& text) override { ++writes, clipboard = text; }
    void ShowLog() override { ++writes, ++logShown; }
    void ShowTimeline() override { ++writes, ++timelineShown; }
    void ShowCompletion(const std::string& text) override {
        ++writes;
        completions.push_back(text);
        if (onCompletion) onCompletion();
    }
};

// What the random drivers of whole runs do as the user: a selection in a list, drawn from next
// (any source of numbers: a seeded generator, a fuzzer's bytes). A list of single selection gets
// one entry or none, the others any entries.
template <typename Next>
std::vector<bool> UserSelection(const EntryList& list, Next&& next) {
    std::vector<bool> flags(static_cast<std::size_t>(list.Count()));
    if (flags.empty()) return flags;
    if (list.SelectionKind() == EntryList::Selection::Single) {
        if (next() % 4 != 0) flags[next() % flags.size()] = true;
    } else {
        for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = next() % 2;
    }
    return flags;
}

// Lets the run go on alone: tick ticks it once, as its timer would, and reports a failure as a
// non-empty text, which stops it there. A run that is still going after enough ticks for eight
// phases per person (and some to spare) does not end.
template <typename Tick>
std::string TickToEnd(const TRun& run, const RecordingWindow& window, Tick&& tick) {
    const long limit = (TicksPerPhase + 1) * (8 * long(run.RunList().size()) + 16);
    for (long ticks = 0; window.timerEnabled; ++ticks) {
        if (ticks > limit) return "the run does not end";
        if (std::string failure = tick(); !failure.empty()) return failure;
    }
    return {};
}

}  // namespace zur::test
