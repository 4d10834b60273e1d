// The solution run: the tick-driven phase machine that moves persons between the two sides and
// the group, its log, and the port through which the run shows itself. The planner that picks
// each pair, the log's texts, the shortest possible time and the windows' descriptions have files
// of their own.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/EntryList.h"
#include "core/Planner.h"
#include "core/RunLog.h"
#include "core/ShortestRun.h"
#include "core/Person.h"

namespace zur {

inline constexpr int TicksPerPhase = 50;  // a normal run's step comes on the 51st tick of a phase
inline constexpr int TimerInterval = 10;  // milliseconds between two ticks

// Step kinds of BeforeTunnelStep and BehindTunnelStep. The kinds and the phases below are scoped
// types, so that no other number passes for one and a phase is never counted on; their names are
// brought into the namespace, where they read as the run's rules name them.
enum class TStepKind : std::uint8_t { skArrive = 1, skPrepare = 2, skBoard = 3 };
using enum TStepKind;

// Phases of a run; the step of a phase runs when the phase ends.
enum class TPhase : int {
    phIdle = 0,
    phPlanForward = 1,
    phBoardForward = 2,
    phCrossForward = 3,
    phArriveBehind = 4,
    phPlanReturn = 5,
    phBoardReturn = 6,
    phCrossBack = 7,
    phArriveBefore = 8,
    phDone = 9,
};
using enum TPhase;

// The phase that a step leads to: each cycle of eight phases is one forward crossing and one
// return, and after it the next planning comes; a run that is done stays done (the step of phase
// 4 leads there itself when nobody is left before the tunnel).
constexpr TPhase NextPhase(TPhase phase) {
    switch (phase) {
    case phIdle: return phPlanForward;
    case phPlanForward: return phBoardForward;
    case phBoardForward: return phCrossForward;
    case phCrossForward: return phArriveBehind;
    case phArriveBehind: return phPlanReturn;
    case phPlanReturn: return phBoardReturn;
    case phBoardReturn: return phCrossBack;
    case phCrossBack: return phArriveBefore;
    case phArriveBefore: return phPlanForward;
    case phDone: return phDone;
    }
    return phDone;  // not reached: every phase has its case
}

// The status text shown while each phase lasts.
inline constexpr std::array<std::string_view, 10> StatusTexts = {
    "Připraven k řešení.",
    "Příprava na cestu do tunelu",
    "Vytváření skupiny pro průchod tunelem",
    "Průchod tunelem...",
    "Skupina za tunelem",
    "Příprava na cestu do tunelu",
    "Vytváření skupiny pro průchod tunelem",
    "Průchod tunelem...",
    "Skupina před tunelem",
    "Úkol dokončen.",
};

// The time label's text before any run, as the solution window is designed.
inline constexpr std::string_view LabelTimeAtStart = "0 min.";

// Where the group stands on its way: before the first crossing, at rest where the solution window
// was designed; then the ticks it has walked of a crossing from the side before the tunnel, from 0
// at that side to TicksPerPhase at the far one.
inline constexpr int GroupAtRest = -1;

// What the run does to its window; the controller maps it to the window's controls, and the run
// never names a control or calls a toolkit. The run sends a text or a place only when it differs
// from what the window shows, starting from the window's description.
//
// Re-entrancy: ShowCompletion is modal and may run a nested event loop. From inside it the user
// may start a new run (TRun::StartRun), and the front end may then deliver that run's ticks
// (TRun::MoveWithGroup) from the same loop; the run stays sound. What the front end must do is
// deliver ticks only from its timer and only while the timer is enabled, and start no run of its
// own accord.
class TRunWindow {
public:
    virtual void SetIndicatorRaised(bool raised) = 0;         // status panel 0, which flips each step
    virtual void SetTimeText(const std::string& text) = 0;    // status panel 1
    virtual void SetStatusText(const std::string& text) = 0;  // status panel 2
    virtual void SetLabelTime(const std::string& text) = 0;
    virtual void SetGroupPlace(int walked) = 0;  // GroupAtRest or the ticks walked
    virtual void SetTimerEnabled(bool enabled) = 0;
    // The box may still be open when this returns: the run has ended and its timer is off.
    virtual void ShowCompletion(const std::string& text) = 0;
    // Puts plain text on the clipboard; lines end in "\n".
    virtual void SetClipboardText(const std::string& text) = 0;
    // Shows the log window in front of the others.
    virtual void ShowLog() = 0;
    // Shows the timeline window in front of the others.
    virtual void ShowTimeline() = 0;

protected:
    ~TRunWindow() = default;
};

// Shows nothing: the window of a run that has not been given one, and of the benchmarks, which
// measure the run's own work. It keeps only whether its timer is on, which tells whether the run
// goes on.
class TNullRunWindow final : public TRunWindow {
public:
    bool timerEnabled = false;
    void SetIndicatorRaised(bool) override {}
    void SetTimeText(const std::string&) override {}
    void SetStatusText(const std::string&) override {}
    void SetLabelTime(const std::string&) override {}
    void SetGroupPlace(int) override {}
    void SetTimerEnabled(bool enabled) override { timerEnabled = enabled; }
    void ShowCompletion(const std::string&) override {}
    void SetClipboardText(const std::string&) override {}
    void ShowLog() override {}
    void ShowTimeline() override {}
};

// What the run's context menu offers, in the solution window and the log window. Later commands
// were appended, so that a menu that numbers its items by these values keeps its numbers.
enum class RunCommand : std::uint8_t {
    PauseOrResume, StepForward, StepBack, CopyLog, Finish, ShowLog, ShowTimeline, CopyTaskLink,
};
inline constexpr RunCommand LastRunCommand = RunCommand::CopyTaskLink;

struct RunMenuItem {
    RunCommand Command;
    std::string_view Caption;  // "&" stands before the access key
    bool Enabled;
};

// One crossing of a run: who walked, which way, from which minute of the run and for how long.
struct TCrossing {
    std::int64_t Start;
    std::int32_t Minutes;
    bool Forward;                          // to behind the tunnel; otherwise the torch brought back
    std::vector<const TOsoba*> Walkers;    // the group, in its list's order
    int LogLine;                           // the line of the log that tells of it
    std::uint64_t Serial;                  // never the same for two crossings of one run's life
};

// The status text of a paused run: "Pozastaveno: " and the text of its phase.
std::string PausedStatusText(std::string_view status);

// The run's lists: before, behind and inside the tunnel.
enum class RunListId : std::uint8_t { Before, Behind, Group };
inline constexpr int RunListCount = 3;

// One solution run of a roster, played a step at a time by MoveWithGroup.
class TRun {
public:
    TRun();  // shows itself nowhere until SetWindow
    explicit TRun(TRunWindow& window) : TRun() { window_ = &window; }
    TRun(const TRun&) = delete;
    TRun& operator=(const TRun&) = delete;

    // The window that shows the run from now on, which shows its description's initial state;
    // nullptr detaches it.
    void SetWindow(TRunWindow* window);

    // Starts over from the roster whose newest person is newest (nullptr for an empty roster).
    void StartRun(const std::shared_ptr<TOsoba>& newest, bool fast);
    // One timer tick.
    void MoveWithGroup();
    void BeforeTunnelStep(TStepKind kind);
    void BehindTunnelStep(TStepKind kind);

    // A run is going from StartRun until its completion box; it may be paused meanwhile.
    bool Running() const { return phase_ != phIdle && !completed_; }
    bool Paused() const { return paused_; }
    // Stops the run where it stands (the timer goes off; phase and ticks are kept) or lets it go on.
    void Pause();
    void Resume();
    // While paused: performs the next step at once, as the timer would have.
    void StepForward();
    // While paused: puts everything back as it stood before the last step, back to the start at
    // most. Going on then takes as long to the next step as it did when the run first stood there:
    // a whole phase after a step of the timer, the rest of the phase after one by hand.
    void StepBack();
    int StepsDone() const { return int(history_.size()); }
    // While a run is going, paused or not: performs every remaining step at once, up to and with
    // the completion box, and leaves everything as a run that went to its end would.
    void Finish();

    // Every forward planning's ratings and every crossing so far, with who went, its minutes and the
    // running total, then the total and the shortest possible time once the run is complete:
    // "Odhady: 1 a 2 19 (vybráno), 2 a 5 20, 5 a 10 23", "Tam: 1, 2 (2 min), celkem 2",
    // "Zpět: 1 (1 min), celkem 3", ..., "Úkol splněn v čase 17 minut.", "Nejkratší možný čas: 17 min."
    std::vector<std::string> Log() const;
    std::string LogText() const;
    // The log's lines as the entries of a list (caption = line, no person), for the log window.
    EntryList& LogList() { return logList_; }
    const EntryList& LogList() const { return logList_; }

    // The context menu as it now stands, and what its entries do.
    std::vector<RunMenuItem> MenuItems() const;
    void Execute(RunCommand command);

    EntryList& List(RunListId list);

    EntryList& StartList() { return start_; }
    EntryList& FarList() { return far_; }
    EntryList& GroupList() { return group_; }
    const EntryList& StartList() const { return start_; }
    const EntryList& FarList() const { return far_; }
    const EntryList& GroupList() const { return group_; }

    TPhase Phase() const { return phase_; }
    std::int64_t TotalTime() const { return totalTime_; }
    bool Fast() const { return fast_; }
    const RunPersons& RunList() const { return runList_; }
    // The least total in which the run's roster can cross; none when a time is 0 or below.
    std::optional<std::int64_t> ShortestTime() const { return shortest_; }
    // Every crossing so far, in their order; a step back takes its crossing away again.
    const std::vector<TCrossing>& Crossings() const { return crossings_; }
    // The run has come to its end and its completion box.
    bool Completed() const { return completed_; }
    // How many runs have started: a new one tells whoever keeps something of a run's persons.
    std::uint64_t Starts() const { return starts_; }

private:
    // What the window showed and what the run was before a step: enough, with the user's
    // selections, to play the run again up to that point.
    struct StepRecord {
        // The phase's ticks where the run stood: those at which the user made the step by hand,
        // and 0 for the timer's step, whose phase had run its whole length.
        std::int64_t ticks;
        int groupPlace;
    };
    struct UserSelection {
        int stepsDone;  // made after this many steps
        RunListId list;
        std::vector<bool> flags;
    };
    struct Shown {  // the window's texts, indicator and group
        bool raised = false;
        std::string timeText, statusText, labelTime{LabelTimeAtStart};
        int groupPlace = GroupAtRest;
    };

    void Begin(const RunPersons& persons, bool fast);
    // Takes the three lists, the phase and the total of a run played beside this one.
    void TakeSidesOf(const TRun& other);
    void PerformStep(StepRecord before);
    void Step();
    void CheckSides() const;
    void ShowTexts();
    void ShowStatus(std::string_view text);
    void ShowGroupPlace(int walked);
    void ShowAll(const Shown& shown);
    void LogCrossing(std::string_view way, std::int32_t minutes);
    void AddLogLine(std::string line);

    TNullRunWindow nowhere_;
    TRunWindow* window_;
    EntryList start_{EntryList::Selection::Multi};
    EntryList far_{EntryList::Selection::Multi};
    EntryList group_{EntryList::Selection::Single};
    RunPersons runList_;
    TPhase phase_ = phIdle;
    std::int64_t ticks_ = 0;      // while idle it only counts, so it is wide enough never to wrap
    std::int64_t totalTime_ = 0;  // wide, so that a total beyond 32 bits shows true
    std::optional<std::int64_t> shortest_;
    bool fast_ = false;
    std::uint64_t starts_ = 0;  // StartRun calls so far: tells a step that a new run replaced its own
    bool completed_ = false;
    bool paused_ = false;
    Shown shown_;               // what the window shows now, the status text without the pause note
    std::string shownStatus_;   // the status text as shown, with the pause note
    Shown shownAtStart_;        // what it showed when the run started
    std::vector<StepRecord> history_;
    std::vector<UserSelection> userSelections_;
    EntryList logList_{EntryList::Selection::Single};  // the log, a line an entry
    std::vector<TCrossing> crossings_;
    std::uint64_t crossingSerial_ = 0;  // the next crossing's serial
    // Where the steps of a run that plays ahead for another write their lines instead.
    std::vector<PersonEntry>* logAhead_ = nullptr;
};

}  // namespace zur
