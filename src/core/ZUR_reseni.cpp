// The planner's sort and estimate, the run's transfers between the lists, and its phase machine.
#include "core/ZUR_reseni.h"

#include "core/Assert.h"

namespace zur {

void SortByTime(EntryList& entries) {
    const int n = entries.Count();
    for (int i = 0; i < n; ++i) {
        std::int32_t best = entries.PersonAt(i)->Time;
        int bi = i;
        for (int j = i; j < n; ++j) {
            if (entries.PersonAt(j)->Time < best) {
                best = entries.PersonAt(j)->Time;
                bi = j;
            }
        }
        entries.Exchange(i, bi);
    }
}

void CopySideToTrial(PersonSpan persons) {
    for (const auto& p : persons) p->TrialSide = p->Side;
}

std::int64_t EstimateCost(PersonSpan persons) {
    std::int64_t crossing = 0;
    for (const auto& p : persons) {
        if (p->TrialSide != sdGroup) continue;
        if (p->Time > crossing) crossing = p->Time;
        p->TrialSide = sdBehind;
    }
    TOsoba* returner = nullptr;
    for (const auto& p : persons)
        if (p->TrialSide == sdBehind && (!returner || p->Time < returner->Time)) returner = p.get();
    std::int64_t back = 0;
    if (returner) {
        back = returner->Time;
        returner->TrialSide = sdBefore;
    }
    std::int64_t left = 0;
    for (const auto& p : persons)
        if (p->TrialSide == sdBefore) left += p->Time;
    return crossing + back + left;
}

void PlanForward(EntryList& start, PersonSpan persons) {
    SortByTime(start);
    if (start.Count() == 1) {
        start.SetSelected(0, true);  // a single person crosses alone
        return;
    }
    std::int64_t best = 0;  // 0: no candidate taken yet
    for (int w = 0; start.Count() > GroupSize - 1 + w; ++w) {
        CopySideToTrial(persons);
        for (int i = 0; i < start.Count(); ++i) start.PersonAt(i)->PlanMark = start.PersonAt(i)->Side;
        for (int k = 0; k < GroupSize; ++k) {
            TOsoba* member = start.PersonAt(w + k);
            member->TrialSide = sdGroup;
            member->PlanMark = sdGroup;
        }
        const std::int64_t estimate = EstimateCost(persons);
        if (estimate < best || best == 0) {
            for (int i = 0; i < start.Count(); ++i) start.SetSelected(i, start.PersonAt(i)->PlanMark == sdGroup);
            best = estimate;
        }
    }
}

std::int32_t GroupTime(PersonSpan persons) {
    std::int32_t result = 0;
    for (const auto& p : persons)
        if (p->Side == sdGroup && p->Time > result) result = p->Time;
    return result;
}

void SettleGroup(PersonSpan persons, std::uint8_t side) {
    for (const auto& p : persons)
        if (p->Side == sdGroup) p->Side = side;
}

std::string CompletionText(std::int64_t totalTime) {
    return "Úkol splněn v čase " + DecimalText(totalTime) + " minut.";
}

namespace {

// Appends entry i of from, unselected, to the end of to, then deletes it from from.
TOsoba* MoveEntry(EntryList& from, int i, EntryList& to) {
    TOsoba* person = from.PersonAt(i);
    to.Append(from.CaptionAt(i), person);
    from.DeleteAt(i);
    return person;
}

void MoveAll(EntryList& from, EntryList& to) {
    while (from.Count() > 0) MoveEntry(from, 0, to);
}

}  // namespace

void TRun::StartRun(const std::shared_ptr<TOsoba>& list, bool fast) {
    start_.Clear();
    far_.Clear();
    group_.Clear();
    runList_.clear();
    for (std::shared_ptr<TOsoba> p = list; p; p = p->Next) {
        p->Side = sdBefore;
        p->TrialSide = sdBefore;
        runList_.push_back(p);
        start_.Append(PersonCaption(*p), p.get());
    }
    fast_ = fast;
    window_.SetTimerEnabled(true);
    phase_ = phPlanForward;
    ticks_ = 0;
    totalTime_ = 0;
}

void TRun::BeforeTunnelStep(std::uint8_t kind) {
    switch (kind) {
    case skArrive:
        MoveAll(group_, start_);
        SettleGroup(runList_, sdBefore);
        break;
    case skPrepare:
        PlanForward(start_, runList_);
        break;
    case skBoard:
        for (int i = 0; i < start_.Count();) {
            if (!start_.IsSelected(i)) {
                ++i;
                continue;
            }
            MoveEntry(start_, i, group_)->Side = sdGroup;  // the next entry moves up into place i
        }
        break;
    default:
        break;
    }
}

void TRun::BehindTunnelStep(std::uint8_t kind) {
    switch (kind) {
    case skArrive:
        MoveAll(group_, far_);
        SettleGroup(runList_, sdBehind);
        if (start_.Count() == 0) phase_ = phDone;
        break;
    case skPrepare:
        SortByTime(far_);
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
    case phCrossBack: totalTime_ += GroupTime(runList_); break;
    case phArriveBehind: BehindTunnelStep(skArrive); break;
    case phPlanReturn: BehindTunnelStep(skPrepare); break;
    case phBoardReturn: BehindTunnelStep(skBoard); break;
    case phArriveBefore: BeforeTunnelStep(skArrive); break;
    case phDone:
        window_.SetTimerEnabled(false);
        window_.ShowCompletion(CompletionText(totalTime_));
        break;
    default: break;
    }
}

void TRun::MoveWithGroup() {
    ++ticks_;
    if (phase_ != phIdle && (ticks_ > TicksPerPhase || fast_)) {
        bevel_ = bevel_ == PanelBevel::Lowered ? PanelBevel::Raised : PanelBevel::Lowered;
        window_.SetIndicatorBevel(bevel_);
        Step();
        CheckSides();
        if (phase_ != phDone) phase_ = phase_ >= phArriveBefore ? phPlanForward : phase_ + 1;
        const std::string total = DecimalText(totalTime_);
        window_.SetTimeText("čas: " + total);
        window_.SetLabelTime(total + " min.");
        window_.SetStatusText(std::string(StatusTexts[static_cast<std::size_t>(phase_)]));
        ticks_ = 0;
    }
    if (phase_ == phCrossForward || phase_ == phCrossBack) {
        const std::int64_t distance = window_.SideDistance();
        const std::int64_t travelled = phase_ == phCrossForward ? ticks_ : TicksPerPhase - ticks_;
        window_.SetGroupLeft(static_cast<int>(distance * travelled / TicksPerPhase));
    }
}

// Between steps every person's side agrees with the list that holds its entry.
void TRun::CheckSides() const {
    auto check = [](const EntryList& list, std::uint8_t side) {
        for (int i = 0; i < list.Count(); ++i) ZUR_ASSERT(list.PersonAt(i)->Side == side);
    };
    check(start_, sdBefore);
    check(far_, sdBehind);
    check(group_, sdGroup);
}

}  // namespace zur
