// The planner's sort and estimate, the run's transfers between the lists, and its phase machine.
#include "core/ZUR_reseni.h"

#include <algorithm>
#include <limits>

#include "core/Assert.h"

namespace zur {

std::string CompletionText(std::int64_t totalTime) {
    return "Úkol splněn v čase " + DecimalText(totalTime) + " minut.";
}

namespace {

// Shows nothing: the window of a run that has not been given one yet.
class NoWindow final : public TRunWindow {
public:
    void SetIndicatorBevel(PanelBevel) override {}
    void SetTimeText(const std::string&) override {}
    void SetStatusText(const std::string&) override {}
    void SetLabelTime(const std::string&) override {}
    void SetGroupLeft(int) override {}
    void SetTimerEnabled(bool) override {}
    void ShowCompletion(const std::string&) override {}
    void SetClipboardText(const std::string&) override {}
};

NoWindow noWindow;

// Appends entry i of from, unselected, to the end of to, then deletes it from from.
TOsoba* MoveEntry(EntryList& from, int i, EntryList& to) {
    TOsoba* person = from.PersonAt(i);
    to.Append(from.CaptionAt(i), person);
    from.DeleteAt(i);
    return person;
}

// The group arrives: its entries move to the side's list, then its members take that side. The
// members of the group are exactly the persons of its list, so nobody else needs a look.
void Arrive(EntryList& group, EntryList& to, std::uint8_t side) {
    std::vector<TOsoba*> members;
    while (group.Count() > 0) members.push_back(MoveEntry(group, 0, to));
    for (TOsoba* member : members)
        if (member->Side == sdGroup) member->Side = side;
}

// The pace of the group in its list: its slowest member's time, and never below 0.
std::int32_t GroupTimeOf(const EntryList& group) {
    std::int32_t result = 0;
    for (int i = 0; i < group.Count(); ++i) result = std::max(result, group.TimeAt(i));
    return result;
}

}  // namespace

TRun::TRun() : window_(&noWindow) {
    // The user's selections are part of the run's course: playing it again repeats them.
    for (int list = 0; list < int(ListNames.size()); ++list)
        List(ListNames[list]).SetUserSelectionHook([this, list](const std::vector<bool>& flags) {
            if (Running()) userSelections_.push_back({StepsDone(), list, flags});
        });
}

void TRun::SetWindow(TRunWindow* window) { window_ = window ? window : &noWindow; }

void TRun::StartRun(const std::shared_ptr<TOsoba>& newest, bool fast) {
    RunPersons persons;
    for (std::shared_ptr<TOsoba> p = newest; p; p = p->Next) persons.push_back(p);
    Begin(persons, fast);
}

void TRun::Begin(const RunPersons& persons, bool fast) {
    ++starts_;
    start_.Clear();
    far_.Clear();
    group_.Clear();
    runList_ = persons;
    std::vector<PersonEntry> entries;
    entries.reserve(runList_.size());
    for (const auto& p : runList_) {
        p->Side = sdBefore;
        entries.push_back({PersonCaption(*p), p.get()});
    }
    start_.AppendAll(std::move(entries));
    fast_ = fast;
    paused_ = false;
    completed_ = false;
    history_.clear();
    userSelections_.clear();
    log_.clear();
    shownAtStart_ = shown_;
    ShowStatus(shown_.statusText);  // a pause note of the run it replaces goes
    window_->SetTimerEnabled(true);
    phase_ = phPlanForward;
    ticks_ = 0;
    totalTime_ = 0;
}

void TRun::BeforeTunnelStep(std::uint8_t kind) {
    switch (kind) {
    case skArrive:
        Arrive(group_, start_, sdBefore);
        break;
    case skPrepare: {
        const std::optional<std::int32_t> fastestBehind = far_.SmallestTime();
        PlanForward(start_, fastestBehind ? *fastestBehind : std::numeric_limits<std::int64_t>::max());
        break;
    }
    case skBoard:
        // The entry after a boarding one moves up into its place.
        for (int i = start_.NextSelected(0); i >= 0; i = start_.NextSelected(i)) MoveEntry(start_, i, group_)->Side = sdGroup;
        break;
    default:
        break;
    }
}

void TRun::BehindTunnelStep(std::uint8_t kind) {
    switch (kind) {
    case skArrive:
        Arrive(group_, far_, sdBehind);
        if (start_.Count() == 0) phase_ = phDone;
        break;
    case skPrepare:
        far_.SortByTime();
        if (far_.Count() > 0) far_.SetSelected(0, true);
        break;
    case skBoard:
        if (far_.Count() > 0) MoveEntry(far_, 0, group_)->Side = sdGroup;
        break;
    default:
        break;
    }
}

void TRun::Step() {
    switch (phase_) {
    case phPlanForward: BeforeTunnelStep(skPrepare); break;
    case phBoardForward: BeforeTunnelStep(skBoard); break;
    case phCrossForward:
    case phCrossBack: {
        const std::int32_t minutes = GroupTimeOf(group_);
        totalTime_ += minutes;
        if (group_.Count() > 0) LogCrossing(phase_ == phCrossForward ? "Tam" : "Zpět", minutes);
        break;
    }
    case phArriveBehind: BehindTunnelStep(skArrive); break;
    case phPlanReturn: BehindTunnelStep(skPrepare); break;
    case phBoardReturn: BehindTunnelStep(skBoard); break;
    case phArriveBefore: BeforeTunnelStep(skArrive); break;
    case phDone:
        completed_ = true;
        paused_ = false;
        log_.push_back(CompletionText(totalTime_));
        window_->SetTimerEnabled(false);
        window_->ShowCompletion(CompletionText(totalTime_));
        break;
    default: break;
    }
}

void TRun::MoveWithGroup() {
    if (paused_) return;  // a tick that was already on its way when the run was paused
    const std::int64_t ticksBefore = ticks_++;
    if (phase_ != phIdle && (ticks_ > TicksPerPhase || fast_)) {
        PerformStep({ticksBefore, shown_.groupLeft});
        return;
    }
    if (phase_ == phCrossForward || phase_ == phCrossBack) {
        const std::int64_t travelled = phase_ == phCrossForward ? ticks_ : TicksPerPhase - ticks_;
        ShowGroupLeft(static_cast<int>(std::int64_t{SideDistance} * travelled / TicksPerPhase));
    }
}

void TRun::PerformStep(StepRecord before) {
    history_.push_back(before);
    shown_.bevel = shown_.bevel == PanelBevel::Lowered ? PanelBevel::Raised : PanelBevel::Lowered;
    window_->SetIndicatorBevel(shown_.bevel);
    const std::uint64_t starts = starts_;
    Step();
    // A run started from inside the completion box replaced this one: it plays from its own
    // first phase, and nothing of the old run's tick is left to do.
    if (starts_ != starts) return;
    CheckSides();
    // The step of phase 4 may have set phase 9 (everybody has crossed), which then stays;
    // after phase 8 the cycle begins again with the next planning.
    if (phase_ != phDone) phase_ = phase_ >= phArriveBefore ? phPlanForward : phase_ + 1;
    ShowTexts();
    ticks_ = 0;
    if (phase_ == phCrossForward) ShowGroupLeft(0);  // a crossing starts at its own side
    if (phase_ == phCrossBack) ShowGroupLeft(SideDistance);
}

void TRun::Pause() {
    if (!Running() || paused_) return;
    paused_ = true;
    window_->SetTimerEnabled(false);
    ShowStatus(shown_.statusText);
}

void TRun::Resume() {
    if (!paused_) return;
    paused_ = false;
    ShowStatus(shown_.statusText);
    window_->SetTimerEnabled(true);
}

void TRun::StepForward() {
    if (!paused_) return;
    const StepRecord before{ticks_, shown_.groupLeft};
    // In a normal run the frame ends its journey before the crossing's step, as the ticks would take it.
    if (!fast_ && phase_ == phCrossForward) ShowGroupLeft(SideDistance);
    if (!fast_ && phase_ == phCrossBack) ShowGroupLeft(0);
    PerformStep(before);
}

void TRun::StepBack() {
    if (!paused_ || history_.empty()) return;
    const int target = StepsDone() - 1;
    const StepRecord before = history_[std::size_t(target)];
    // The run is played again, unseen, from its start to just before that step, with the user's
    // selections where they were made; it then takes this run's place.
    TRun replay;
    replay.shown_ = shownAtStart_;
    replay.Begin(runList_, fast_);
    std::size_t next = 0;
    for (int step = 0; step <= target; ++step) {
        for (; next < userSelections_.size() && userSelections_[next].stepsDone == step; ++next)
            replay.List(ListNames[userSelections_[next].list]).ApplySelection(userSelections_[next].flags);
        if (step < target) replay.PerformStep({replay.ticks_, replay.shown_.groupLeft});
    }
    userSelections_.resize(next);
    history_.resize(std::size_t(target));
    start_.ReplaceWith(replay.start_);
    far_.ReplaceWith(replay.far_);
    group_.ReplaceWith(replay.group_);
    phase_ = replay.phase_;
    ticks_ = before.ticks;
    totalTime_ = replay.totalTime_;
    log_ = std::move(replay.log_);
    Shown restored = replay.shown_;
    restored.groupLeft = before.groupLeft;
    ShowAll(restored);
    CheckSides();
}

EntryList& TRun::List(std::string_view name) {
    if (name == ListNames[0]) return start_;
    if (name == ListNames[1]) return far_;
    ZUR_ASSERT(name == ListNames[2]);
    return group_;
}

void TRun::LogCrossing(std::string_view way, std::int32_t minutes) {
    std::string line(way);
    line += ": ";
    for (int i = 0; i < group_.Count(); ++i) {
        if (i) line += ", ";
        line += group_.PersonAt(i)->Name;
    }
    line += " (" + DecimalText(minutes) + " min), celkem " + DecimalText(totalTime_);
    log_.push_back(std::move(line));
}

std::string TRun::LogText() const {
    std::string text;
    for (const std::string& line : log_) text += line + "\n";
    return text;
}

std::vector<RunMenuItem> TRun::MenuItems() const {
    return {
        {RunCommand::PauseOrResume, paused_ ? "&Pokračovat" : "&Pozastavit", Running()},
        {RunCommand::StepForward, "&Další krok", paused_},
        {RunCommand::StepBack, "Př&edchozí krok", paused_ && !history_.empty()},
        {RunCommand::CopyLog, "&Kopírovat průběh", !log_.empty()},
    };
}

void TRun::Execute(RunCommand command) {
    switch (command) {
    case RunCommand::PauseOrResume: paused_ ? Resume() : Pause(); break;
    case RunCommand::StepForward: StepForward(); break;
    case RunCommand::StepBack: StepBack(); break;
    case RunCommand::CopyLog:
        if (!log_.empty()) window_->SetClipboardText(LogText());
        break;
    }
}

std::string PausedStatusText(std::string_view status) {
    return status.empty() ? "Pozastaveno." : "Pozastaveno: " + std::string(status);
}

namespace {

void ShowIfChanged(std::string& shown, std::string text, TRunWindow& window, void (TRunWindow::*set)(const std::string&)) {
    if (shown == text) return;
    shown = std::move(text);
    (window.*set)(shown);
}

}  // namespace

void TRun::ShowTexts() {
    const std::string total = DecimalText(totalTime_);
    ShowIfChanged(shown_.timeText, "čas: " + total, *window_, &TRunWindow::SetTimeText);
    ShowIfChanged(shown_.labelTime, total + " min.", *window_, &TRunWindow::SetLabelTime);
    ShowStatus(std::string(StatusTexts[static_cast<std::size_t>(phase_)]));
}

void TRun::ShowStatus(std::string text) {
    shown_.statusText = std::move(text);
    ShowIfChanged(shownStatus_, paused_ ? PausedStatusText(shown_.statusText) : shown_.statusText, *window_,
                  &TRunWindow::SetStatusText);
}

void TRun::ShowGroupLeft(int left) {
    if (left == shown_.groupLeft) return;
    shown_.groupLeft = left;
    window_->SetGroupLeft(left);
}

void TRun::ShowAll(const Shown& shown) {
    if (shown.bevel != shown_.bevel) window_->SetIndicatorBevel(shown.bevel);
    shown_.bevel = shown.bevel;
    ShowIfChanged(shown_.timeText, shown.timeText, *window_, &TRunWindow::SetTimeText);
    ShowIfChanged(shown_.labelTime, shown.labelTime, *window_, &TRunWindow::SetLabelTime);
    ShowStatus(shown.statusText);
    ShowGroupLeft(shown.groupLeft);
}

// Between steps every person's side agrees with the list that holds its entry.
void TRun::CheckSides() const {
    if (!FullChecks()) return;
    auto check = [](const EntryList& list, std::uint8_t side) {
        for (int i = 0; i < list.Count(); ++i) ZUR_ASSERT(list.PersonAt(i)->Side == side);
    };
    check(start_, sdBefore);
    check(far_, sdBehind);
    check(group_, sdGroup);
}

}  // namespace zur
