// The solution run: the crossing planner, the tick-driven phase machine that moves persons
// between the two sides and the group, and the port through which the run shows itself.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/EntryList.h"
#include "core/ZUR_definice.h"

namespace zur {

inline constexpr int GroupSize = 2;       // the most persons that cross together
inline constexpr int TicksPerPhase = 50;  // a normal run's step comes on the 51st tick of a phase
inline constexpr int TimerInterval = 10;  // milliseconds between two ticks

// Step kinds of BeforeTunnelStep and BehindTunnelStep.
enum : std::uint8_t { skArrive = 1, skPrepare = 2, skBoard = 3 };

// Phases of a run; the step of a phase runs when the phase ends.
enum : int {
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

// The persons of a run in the order of the roster's walk, newest first. Holding them keeps
// every record valid for the whole run, whatever happens to the roster meanwhile.
using RunPersons = std::vector<std::shared_ptr<TOsoba>>;
using PersonSpan = std::span<const std::shared_ptr<TOsoba>>;

// Sorts ascending by Time with a selection sort through Exchange, so equal times may change their
// order and no entry stays selected.
void SortByTime(EntryList& entries);
void CopySideToTrial(PersonSpan persons);
// The estimate for the candidate whose members have TrialSide sdGroup: its crossing, the return of
// the fastest person then behind the tunnel, and the sum of everybody then before it.
std::int64_t EstimateCost(PersonSpan persons);
// Sorts the start list and leaves the pair to cross selected in it.
void PlanForward(EntryList& start, PersonSpan persons);
// The pace of the group: its slowest member's time, and never below 0.
std::int32_t GroupTime(PersonSpan persons);
void SettleGroup(PersonSpan persons, std::uint8_t side);

enum class PanelBevel : std::uint8_t { Lowered, Raised };

// What the run does to its window. Each front end implements it; the run never calls a toolkit.
class TRunWindow {
public:
    virtual void SetIndicatorBevel(PanelBevel bevel) = 0;  // status panel 0
    virtual void SetTimeText(const std::string& text) = 0;  // status panel 1
    virtual void SetStatusText(const std::string& text) = 0;  // status panel 2
    virtual void SetLabelTime(const std::string& text) = 0;
    // ListBox2's Left minus ListBox1's Left: the length of the group's journey.
    virtual int SideDistance() const = 0;
    virtual void SetGroupLeft(int left) = 0;
    virtual void SetTimerEnabled(bool enabled) = 0;
    // Modal: returns when the user has closed the box.
    virtual void ShowCompletion(const std::string& text) = 0;

protected:
    ~TRunWindow() = default;
};

// One solution run of a roster, played a step at a time by MoveWithGroup.
class TRun {
public:
    explicit TRun(TRunWindow& window) : window_(window) {}
    TRun(const TRun&) = delete;
    TRun& operator=(const TRun&) = delete;

    // Starts over from the roster whose newest person is list (nullptr for an empty roster).
    void StartRun(const std::shared_ptr<TOsoba>& list, bool fast);
    // One timer tick.
    void MoveWithGroup();
    void BeforeTunnelStep(std::uint8_t kind);
    void BehindTunnelStep(std::uint8_t kind);

    EntryList& StartList() { return start_; }
    EntryList& FarList() { return far_; }
    EntryList& GroupList() { return group_; }
    const EntryList& StartList() const { return start_; }
    const EntryList& FarList() const { return far_; }
    const EntryList& GroupList() const { return group_; }

    int Phase() const { return phase_; }
    std::int64_t TotalTime() const { return totalTime_; }
    bool Fast() const { return fast_; }
    const RunPersons& RunList() const { return runList_; }

private:
    void Step();
    void CheckSides() const;

    TRunWindow& window_;
    EntryList start_{EntryList::Selection::Multi};
    EntryList far_{EntryList::Selection::Multi};
    EntryList group_{EntryList::Selection::Single};
    RunPersons runList_;
    int phase_ = phIdle;
    std::int64_t ticks_ = 0;      // while idle it only counts, so it is wide enough never to wrap
    std::int64_t totalTime_ = 0;  // wide, so that a total beyond 32 bits shows true
    bool fast_ = false;
    PanelBevel bevel_ = PanelBevel::Lowered;
};

// "Úkol splněn v čase N minut."
std::string CompletionText(std::int64_t totalTime);

}  // namespace zur
