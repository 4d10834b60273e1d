// The run's transfers between the lists, its phase machine, its log, and the steps by hand, back
// and all at once.
#include "core/Run.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

#include "core/Assert.h"

namespace zur {

namespace {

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

// Where the group stands after ticks of a crossing: a crossing starts at its own side and reaches
// the other after TicksPerPhase.
int CrossingPlace(TPhase phase, std::int64_t ticks) {
    return static_cast<int>(phase == phCrossForward ? ticks : TicksPerPhase - ticks);
}

// The pace of the group in its list: its slowest member's time, and never below 0.
std::int32_t GroupTimeOf(const EntryList& group) {
    std::int32_t result = 0;
    for (int i = 0; i < group.Count(); ++i) result = std::max(result, group.TimeAt(i));
    return result;
}

}  // namespace

TRun::TRun() : window_(&nowhere_) {
    // The user's selections are part of the run's course: playing it again repeats them.
    for (int i = 0; i < RunListCount; ++i)
        List(RunListId(i)).SetUserSelectionHook([this, list = RunListId(i)](const std::vector<bool>& flags) {
            if (Running()) userSelections_.push_back({StepsDone(), list, flags});
        });
}

void TRun::SetWindow(TRunWindow* window) { window_ = window ? window : &nowhere_; }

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
    std::vector<std::int32_t> times;
    times.reserve(runList_.size());
    for (const auto& p : runList_) {
        p->Side = sdBefore;
        entries.push_back({PersonCaption(*p), p.get()});
        times.push_back(p->Time);
    }
    shortest_ = zur::ShortestTime(std::move(times));
    start_.AppendAll(std::move(entries));
    fast_ = fast;
    paused_ = false;
    completed_ = false;
    history_.clear();
    userSelections_.clear();
    crossings_.clear();
    logList_.Clear();
    shownAtStart_ = shown_;
    ShowStatus(shown_.statusText);  // a pause note of the run it replaces goes
    window_->SetTimerEnabled(true);
    phase_ = phPlanForward;
    ticks_ = 0;
    totalTime_ = 0;
}

void TRun::BeforeTunnelStep(TStepKind kind) {
    switch (kind) {
    case skArrive:  // the one who brought the torch back joins those waiting before the tunnel
        Arrive(group_, start_, sdBefore);
        break;
    case skPrepare: {  // the planner chooses the pair, or the one person, that crosses next
        const std::optional<std::int32_t> fastestBehind = far_.SmallestTime();
        const PlanRatings ratings =
            PlanForward(start_, fastestBehind ? *fastestBehind : std::numeric_limits<std::int64_t>::max());
        if (!ratings.Shown.empty()) AddLogLine(RatingsText(ratings, start_));
        break;
    }
    case skBoard:
        // Whoever is selected boards: the planner's pair, or what the user chose since; the entry
        // after a boarding one moves up into its place.
        for (int i = start_.NextSelected(0); i >= 0; i = start_.NextSelected(i)) MoveEntry(start_, i, group_)->Side = sdGroup;
        break;
    }
}

void TRun::BehindTunnelStep(TStepKind kind) {
    switch (kind) {
    case skArrive:
        Arrive(group_, far_, sdBehind);
        if (start_.Count() == 0) phase_ = phDone;  // nobody is left before the tunnel: the run is done
        break;
    case skPrepare:
        // The fastest person behind the tunnel brings the torch back: sorted by time, the first.
        far_.SortByTime();
        if (far_.Count() > 0) far_.SetSelected(0, true);
        break;
    case skBoard:
        if (far_.Count() > 0) MoveEntry(far_, 0, group_)->Side = sdGroup;  // alone, with the torch
        break;
    }
}

void TRun::Step() {
    switch (phase_) {
    case phPlanForward: BeforeTunnelStep(skPrepare); break;
    case phBoardForward: BeforeTunnelStep(skBoard); break;
    case phCrossForward:
    case phCrossBack: {
        // The group walks at its slowest member's pace: a crossing adds that member's minutes.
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
        AddLogLine(CompletionText(totalTime_));
        if (shortest_) AddLogLine(ShortestTimeText(*shortest_, totalTime_));
        window_->SetTimerEnabled(false);
        window_->ShowCompletion(CompletionText(totalTime_));
        break;
    case phIdle: break;  // no step while idle
    }
}

void TRun::MoveWithGroup() {
    if (paused_) return;  // a tick that was already on its way when the run was paused
    ++ticks_;
    const bool crossing = phase_ == phCrossForward || phase_ == phCrossBack;
    if (phase_ != phIdle && (ticks_ > TicksPerPhase || fast_)) {
        // The phase has run its length: the run stood, as the user saw it, at the phase's start,
        // and a step back puts it there, so that going on plays the whole phase again.
        PerformStep({0, crossing ? CrossingPlace(phase_, 0) : shown_.groupPlace});
        return;
    }
    if (crossing) ShowGroupPlace(CrossingPlace(phase_, ticks_));
}

void TRun::PerformStep(StepRecord before) {
    history_.push_back(before);
    shown_.raised = !shown_.raised;
    window_->SetIndicatorRaised(shown_.raised);
    const std::uint64_t starts = starts_;
    Step();
    // A run started from inside the completion box replaced this one: it plays from its own
    // first phase, and nothing of the old run's tick is left to do.
    if (starts_ != starts) return;
    CheckSides();
    phase_ = NextPhase(phase_);
    if (!logAhead_) ShowTexts();  // a run that plays ahead shows its texts once, at its end
    ticks_ = 0;
    if (phase_ == phCrossForward || phase_ == phCrossBack) ShowGroupPlace(CrossingPlace(phase_, 0));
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
    const StepRecord before{ticks_, shown_.groupPlace};
    // In a normal run the frame ends its journey before the crossing's step, as the ticks would take it.
    if (!fast_ && phase_ == phCrossForward) ShowGroupPlace(TicksPerPhase);
    if (!fast_ && phase_ == phCrossBack) ShowGroupPlace(0);
    PerformStep(before);
}

void TRun::TakeSidesOf(const TRun& other) {
    start_.ReplaceWith(other.start_);
    far_.ReplaceWith(other.far_);
    group_.ReplaceWith(other.group_);
    phase_ = other.phase_;
    totalTime_ = other.totalTime_;
}

void TRun::Finish() {
    if (!Running()) return;
    // The remaining steps up to the completion are played, as steps by hand would play them, by a
    // run that shows itself nowhere and whose lists nobody watches. It then hands its final state
    // over, so that each list's view hears of it once, not of every step.
    TRun ahead;
    ahead.TakeSidesOf(*this);
    ahead.runList_ = runList_;
    ahead.ticks_ = ticks_;
    ahead.fast_ = fast_;
    ahead.shortest_ = shortest_;
    ahead.shown_ = shown_;
    ahead.paused_ = true;
    ahead.crossingSerial_ = crossingSerial_;
    std::vector<PersonEntry> lines;
    ahead.logAhead_ = &lines;
    while (ahead.phase_ != phDone) ahead.StepForward();
    ahead.ShowTexts();
    history_.insert(history_.end(), ahead.history_.begin(), ahead.history_.end());
    TakeSidesOf(ahead);
    ticks_ = ahead.ticks_;
    crossingSerial_ = ahead.crossingSerial_;
    // The crossings are told of in the lines that come after the log's own.
    for (TCrossing& crossing : ahead.crossings_) {
        crossing.LogLine += logList_.Count();
        crossings_.push_back(std::move(crossing));
    }
    logList_.AppendAll(std::move(lines));
    paused_ = false;  // the box comes over the run's own texts, as at the end of a run left alone
    ShowAll(ahead.shown_);
    PerformStep({ticks_, shown_.groupPlace});
}

void TRun::StepBack() {
    if (!paused_ || history_.empty()) return;
    const int target = StepsDone() - 1;
    const StepRecord before = history_[std::size_t(target)];
    // The run is played again, unseen, from its start to just before that step, with the user's
    // selections where they were made; it then takes this run's place.
    TRun replay;
    replay.shown_ = shownAtStart_;
    replay.crossingSerial_ = crossingSerial_;  // the crossings played again are new ones
    replay.Begin(runList_, fast_);
    std::size_t next = 0;
    for (int step = 0; step <= target; ++step) {
        for (; next < userSelections_.size() && userSelections_[next].stepsDone == step; ++next)
            replay.List(userSelections_[next].list).ApplySelection(userSelections_[next].flags);
        if (step < target) replay.PerformStep({replay.ticks_, replay.shown_.groupPlace});
    }
    userSelections_.resize(next);
    history_.resize(std::size_t(target));
    TakeSidesOf(replay);
    ticks_ = before.ticks;
    // The log of the replay is the beginning of this run's own.
    crossings_ = std::move(replay.crossings_);
    crossingSerial_ = replay.crossingSerial_;
    while (logList_.Count() > replay.logList_.Count()) logList_.DeleteAt(logList_.Count() - 1);
    Shown restored = replay.shown_;
    restored.groupPlace = before.groupPlace;
    ShowAll(restored);
    CheckSides();
}

EntryList& TRun::List(RunListId list) {
    switch (list) {
    case RunListId::Before: return start_;
    case RunListId::Behind: return far_;
    case RunListId::Group: break;
    }
    return group_;
}

void TRun::LogCrossing(std::string_view way, std::int32_t minutes) {
    std::vector<const TOsoba*> walkers;
    walkers.reserve(std::size_t(group_.Count()));
    for (int i = 0; i < group_.Count(); ++i) walkers.push_back(group_.PersonAt(i));
    crossings_.push_back({totalTime_ - minutes, minutes, way == "Tam", std::move(walkers),
                          logAhead_ ? int(logAhead_->size()) : logList_.Count(), crossingSerial_++});
    AddLogLine(CrossingText(way, group_, minutes, totalTime_));
}

void TRun::AddLogLine(std::string line) {
    if (logAhead_)
        logAhead_->push_back({std::move(line), nullptr});
    else
        logList_.Append(std::move(line), nullptr);
}

std::vector<std::string> TRun::Log() const {
    std::vector<std::string> lines;
    for (int i = 0; i < logList_.Count(); ++i) lines.push_back(logList_.CaptionAt(i));
    return lines;
}

std::string TRun::LogText() const {
    std::size_t length = 0;
    for (int i = 0; i < logList_.Count(); ++i) length += logList_.CaptionAt(i).size() + 1;
    std::string text;
    text.reserve(length);
    for (int i = 0; i < logList_.Count(); ++i) {
        text += logList_.CaptionAt(i);
        text += '\n';
    }
    return text;
}

std::vector<RunMenuItem> TRun::MenuItems() const {
    return {
        {RunCommand::PauseOrResume, paused_ ? "&Pokračovat" : "&Pozastavit", Running()},
        {RunCommand::StepForward, "&Další krok", paused_},
        {RunCommand::StepBack, "Př&edchozí krok", paused_ && !history_.empty()},
        {RunCommand::Finish, "D&okončit", Running()},
        {RunCommand::CopyLog, "&Kopírovat průběh", logList_.Count() > 0},
        {RunCommand::CopyTaskLink, "Kopírovat odkaz &na úlohu", true},
        {RunCommand::ShowLog, "&Zobrazit průběh", true},
        {RunCommand::ShowTimeline, "Zobrazit ča&sovou osu", true},
    };
}

void TRun::Execute(RunCommand command) {
    switch (command) {
    case RunCommand::PauseOrResume: paused_ ? Resume() : Pause(); break;
    case RunCommand::StepForward: StepForward(); break;
    case RunCommand::StepBack: StepBack(); break;
    case RunCommand::CopyLog:
        if (logList_.Count() > 0) window_->SetClipboardText(LogText());
        break;
    case RunCommand::Finish: Finish(); break;
    case RunCommand::ShowLog: window_->ShowLog(); break;
    case RunCommand::ShowTimeline: window_->ShowTimeline(); break;
    case RunCommand::CopyTaskLink: break;  // the controller's: the link is to the task, which no run knows
    }
}

std::string PausedStatusText(std::string_view status) {
    return status.empty() ? "Pozastaveno." : "Pozastaveno: " + std::string(status);
}

namespace {

// Whether text is the parts one after another.
bool Spells(std::string_view text, std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) {
        if (!text.starts_with(part)) return false;
        text.remove_prefix(part.size());
    }
    return text.empty();
}

// Every step writes the texts again, and most of them stand already: they are compared in their
// parts, and a changed one is written into the room of the one it replaces.
void ShowIfChanged(std::string& shown, std::initializer_list<std::string_view> parts, TRunWindow& window,
                   void (TRunWindow::*set)(const std::string&)) {
    if (Spells(shown, parts)) return;
    shown.clear();
    for (std::string_view part : parts) shown += part;
    (window.*set)(shown);
}

}  // namespace

void TRun::ShowTexts() {
    const Decimal total(totalTime_);
    ShowIfChanged(shown_.timeText, {"čas: ", total}, *window_, &TRunWindow::SetTimeText);
    ShowIfChanged(shown_.labelTime, {total, " min."}, *window_, &TRunWindow::SetLabelTime);
    ShowStatus(StatusTexts[static_cast<std::size_t>(phase_)]);
}

void TRun::ShowStatus(std::string_view text) {
    shown_.statusText.assign(text);
    if (paused_)
        ShowIfChanged(shownStatus_, {PausedStatusText(shown_.statusText)}, *window_, &TRunWindow::SetStatusText);
    else
        ShowIfChanged(shownStatus_, {shown_.statusText}, *window_, &TRunWindow::SetStatusText);
}

void TRun::ShowGroupPlace(int walked) {
    if (walked == shown_.groupPlace) return;
    shown_.groupPlace = walked;
    window_->SetGroupPlace(walked);
}

void TRun::ShowAll(const Shown& shown) {
    if (shown.raised != shown_.raised) window_->SetIndicatorRaised(shown.raised);
    shown_.raised = shown.raised;
    ShowIfChanged(shown_.timeText, {shown.timeText}, *window_, &TRunWindow::SetTimeText);
    ShowIfChanged(shown_.labelTime, {shown.labelTime}, *window_, &TRunWindow::SetLabelTime);
    ShowStatus(shown.statusText);
    ShowGroupPlace(shown.groupPlace);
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
