// The sorted part of an entry list, kept as its runs of equal times, so that sorting one or two
// newcomers in costs a logarithm of the list's length however many runs they pass.
//
// What the selection sort by exchanges does to a sorted list with newcomers appended behind it.
// The sort goes through the places in turn; at place i it takes, of the places from i on, the
// first that holds the smallest time, and exchanges it with place i. The sorted list fills the
// places 0 to n - 1, the newcomers n (and n + 1). The cases of the Newcomers table in
// EntryListTest.cpp show each rule below on a few entries.
//
// One newcomer x. A place whose time is at most x's holds the first smallest time from there
// on, so the sort leaves it. At the first place above x, x is the smallest and comes in; the
// entry there goes to place n, where the sort carries it on. Within a run, the place's entry and
// the carried one (from this run's first place) have equal times and the place stands first, so
// the sort leaves it; at the next run's first place the carried entry is smaller and comes in,
// and that run's first entry is carried on. So each run above x moves one place back with its
// first entry at its end: it turns by one (a run of one entry stays as it is), and the last
// run's first entry ends at place n. (OneTurnsEachLongerRunAboveIt, OneEndsBehindItsEquals.)
//
// Two newcomers; s is the smaller (the one at place n when they are equal), l the larger, and
// s's place behind the list is the carrying place.
//  - Up to s's time nothing moves. At the first place above it s comes in, and the entry there
//    goes to the carrying place: the two places behind the list now hold a carried entry and l.
//  - At the first place of each run between the two times (above s and at most l), the carried
//    entry has the time of the run before, below both the run's time and l's, so it comes in and
//    the run's first entry is carried on: these runs turn by one, as above
//    (RunsBetweenTheTwoTurnByOne).
//  - Above both times, the two places behind the list hold two entries below the run's time; the
//    leading one is the smaller, or on equal times the one at place n. At a run's first place the
//    leading one comes in and the run's first entry takes its place; in a run of two or more, at
//    the next place the other one, still below everything of the run, comes in and the run's
//    second entry takes its place. The rest of the run stays, and at the next run's first two
//    places (or behind the list, after the last run) the run's first two entries come back, the
//    one at place n first. So a run of two or more entries turns by two, its first two entries
//    moving to its end in their order, or swapped when its first entry went to place n + 1: the
//    run's bit (TwoInOrderTurnTheRunsAboveBothByTwo).
//  - The bit of a run above both depends only on the runs before it. After a run of two or
//    more, the places behind the list hold two entries of equal time; the one at place n leads,
//    so the next run's first entry goes to place n: the bit is clear (ALongerRunClearsIt). A run
//    of one entry sends its entry to the leading one's place and keeps nothing; at the next place,
//    the next run's first, the other one comes in, so that run's first entry goes to the other
//    place: the bit flips (ARunOfOneFlipsTheSwap). Only the first run above both depends on the
//    sort itself: its leading entry is the carried one, of a time below l's, so its bit is set
//    when the carrying place is n + 1, that is, when the smaller newcomer came second
//    (TheSmallerSecondSwapsTheTwoThatMove); but when the carried entry has l's time (the last run
//    between has it, or the newcomers are equal) the one at place n leads, and the bit is clear.
//  - In that last case, with the smaller newcomer second, l stands at place n and leads: it
//    comes in before the carried entry, its run's turned-out first one, rather than behind it
//    (TheLargerBeforeTheTurnedEntryOfItsTime). Otherwise both newcomers end behind every entry up
//    to their own times.
//
// Taken literally, a sort would touch every run above the newcomers. Instead the runs are the
// nodes of a tree in the order of their times (a treap: a search tree by time that a random
// priority per node keeps balanced). What a sort does to all runs above a time is noted as a debt
// at the roots of the subtrees that hold them, handed down to the children when an operation
// passes a node, and paid, the run's ring really turned, only when the run itself changes.
// Reading pays nothing: the entry at a place is worked out from the ring and the debts found on
// the way down to its run. Two kinds of debt are noted:
//  - turns by one, for the runs above one newcomer or between two;
//  - moves, each a turn by two that swaps where the run's bit is set, for the runs above two.
// A move needs no bit of its own. Runs of one entry do not change, and of the longer runs above
// both newcomers only the first has a bit that depends on the sort; so that run takes its move
// at once, with the sort's bit, and every run behind it is owed a move that it takes, when paid,
// by its own bit: clear behind the longer run before it, flipped by each run of one since. While
// the debt waits, that bit changes only when one of the runs since the longer run before changes
// its kind; so before a run of one entry appears, goes or grows, or a longer run shrinks to one
// entry, the next longer run behind it is paid with the bit it had. A run's debt is always its
// turns first, then its moves (turns by one and swapped turns by two do not commute): before
// runs are owed turns, what they owe in moves is paid.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zur {

// A place of a list: the time of the entry there and the entry's number.
struct TimedEntry {
    std::int32_t Time;
    std::uint32_t Entry;
};

// The rows that a change put other entries into, from the first to the last of them; rows between
// may have kept theirs. None when Last is below First.
struct ChangedRows {
    int First = 0, Last = -1;
    bool Any() const { return First <= Last; }
};

class TimeRuns {
public:
    int Count() const { return Size(root_); }
    // The place i, its entry worked out from what its run owes, which stays owed.
    TimedEntry At(int i) const;
    std::int32_t LastTime() const;  // the list must not be empty
    // The time at place i, which nothing owed changes, and the run that holds it.
    std::int32_t TimeAt(int i) const;
    struct RunPlaces {
        std::int32_t Time;
        int First, Last;  // places
    };
    RunPlaces RunAt(int i) const;
    int RunStart(int i) const { return RunAt(i).First; }
    // How many places hold a time below time, or at most time.
    int CountBelow(std::int64_t time) const;
    int CountUpTo(std::int64_t time) const;
    // The time of the first run of two or more entries above time, if there is one.
    std::optional<std::int32_t> NextLong(std::int32_t time) const;
    // Of the neighbouring runs whose times both lie from low to high: the widest gap between their
    // times (0 when there are no two), and the smaller time of the first or the last two whose
    // gap is at least width.
    std::int64_t WidestGap(std::int32_t low, std::int32_t high) const;
    std::optional<std::int32_t> FirstGap(std::int32_t low, std::int32_t high, std::int64_t width) const;
    std::optional<std::int32_t> LastGap(std::int32_t low, std::int32_t high, std::int64_t width) const;

    void Clear();
    // Takes the places of a list in ascending order of time.
    void Assign(std::span<const TimedEntry> sorted);
    // Appends the places in their order to out.
    void AppendTo(std::vector<TimedEntry>& out) const;
    // Appends a place whose time is not below the last one's.
    void PushBack(TimedEntry place);
    void Erase(int i);

    // Sorts in a newcomer appended behind the list, as the selection sort does, and gives the
    // rows, counted with the newcomer behind the list, that hold another entry afterwards. Only
    // their first and last are worked out, so the cost stays a logarithm however many moved.
    ChangedRows SortInOne(TimedEntry newcomer);
    // The same for two newcomers appended behind the list in this order.
    ChangedRows SortInTwo(TimedEntry first, TimedEntry second);

private:
    // The entries of one run in list order, around a buffer with room to spare.
    class Ring {
    public:
        std::size_t Size() const { return count_; }
        std::uint32_t At(std::size_t j) const { return slots_[(head_ + j) % slots_.size()]; }
        void PushBack(std::uint32_t entry);
        void Erase(std::size_t j);
        // Turns by r: the first r entries move to the end, in their order.
        void Turn(std::size_t r);
        void Swap(std::size_t i, std::size_t j);
        // c times over: the first two entries move to the end, swapped.
        void SwappedTurns(std::int64_t c);
        // The entry that place j would hold after turns turns by one and then moves turns by two,
        // swapped ones when swapped is set.
        std::uint32_t AtOwed(std::int64_t turns, std::int64_t moves, bool swapped, std::size_t j) const;
        // The place, of k, whose entry place j holds after c swapped turns.
        static std::size_t SwappedTurnsSource(std::size_t k, std::int64_t c, std::size_t j);

    private:
        std::uint32_t& Slot(std::size_t j) { return slots_[(head_ + j) % slots_.size()]; }
        // The entries stand in count_ slots from head_ on, wrapping around at the end.
        std::vector<std::uint32_t> slots_;
        std::size_t head_ = 0, count_ = 0;
    };

    // A run of the list and the node of its subtree. What holds for each field between two
    // operations:
    struct Run {
        // The time of every entry of the run. A run is never empty, no two runs have one time,
        // and the tree stands in the order of the times: the left subtree's below, the right's above.
        std::int32_t Time = 0;
        // Not below either child's: the node of the higher priority is the parent.
        std::uint32_t Priority = 0;
        // The run's entries as they stood when its debts were last paid.
        Ring Entries;
        // What the run owes: its entries stand in the list's order once Entries have turned by one
        // Turns times plus the TurnsBelow of every node above it, and then taken Moves plus the
        // MovesBelow of every node above it in moves, swapped by the run's bit. All of its turns
        // came before all of its moves.
        std::int64_t Turns = 0, Moves = 0;
        // Owed to every run of both subtrees and not handed down yet; counted in Turns and Moves.
        std::int64_t TurnsBelow = 0, MovesBelow = 0;
        int Count = 0;  // the entries of the subtree's runs
        // The smallest and largest time of the subtree, and the widest gap between the times of
        // two neighbouring runs in it (0 for a run alone).
        std::int32_t MinTime = 0, MaxTime = 0;
        std::int64_t WidestGap = 0;
        int Left = -1, Right = -1;  // the children's nodes, -1 for none
        // For each bit entering the subtree as its first run's bit, the bit of the run behind it:
        // each run of one entry flips the bit, each longer run clears it.
        bool BitAfter[2] = {false, true};
        bool HasLong = false;  // some run of the subtree has two or more entries
        // Clear only when no run of the subtree owes a move and no node of it holds one below.
        bool OwesMoves = false;
    };

    int Size(int t) const { return t < 0 ? 0 : runs_[std::size_t(t)].Count; }
    Run& Node(int t) { return runs_[std::size_t(t)]; }
    const Run& Node(int t) const { return runs_[std::size_t(t)]; }
    bool BitAfter(int t, bool bit) const { return t < 0 ? bit : Node(t).BitAfter[bit]; }
    // The bit entering the run of that time in subtree t, for the bit entering t.
    bool BitAt(int t, std::int32_t time, bool bit) const;
    // The first run of two or more entries in subtree t, or -1.
    int FirstLong(int t) const;
    // The node of the run of that time, or -1.
    int Find(std::int32_t time) const;
    // The first run of two or more entries above time in subtree t, or -1.
    int NextLong(int t, std::int32_t time) const;
    // The runs of subtree t whose times lie from low to high: the first and last time and the
    // widest gap between neighbours, if there is any such run.
    struct Span {
        bool Any = false;
        std::int32_t First = 0, Last = 0;
        std::int64_t Widest = 0;
    };
    Span Gaps(int t, std::int32_t low, std::int32_t high) const;
    // Walks those runs in order from the run after the time last (when there is one) and gives the
    // smaller time of the first neighbours whose gap is at least width; the same backwards.
    std::optional<std::int32_t> FirstGap(int t, std::int32_t low, std::int32_t high, std::int64_t width,
                                         std::optional<std::int32_t>& last) const;
    std::optional<std::int32_t> LastGap(int t, std::int32_t low, std::int32_t high, std::int64_t width,
                                        std::optional<std::int32_t>& next) const;
    // Changes the run of that time, which must exist, in the tree t: what it owes from above is
    // handed down to it first, and the counts on its path are renewed afterwards.
    template <class Change>
    void AtRun(int& t, std::int32_t time, Change change) {
        Push(t);
        Run& run = Node(t);
        if (time == run.Time)
            change(t);
        else
            AtRun(time < run.Time ? run.Left : run.Right, time, change);
        Pull(t);
    }
    void RemoveRun(int& t, std::int32_t time);
    int NewRun(TimedEntry place);
    void Owe(int t, std::int64_t turns, std::int64_t moves);
    void Push(int t);
    // Gives the run what it owes, with bit: the bit that its moves swap by.
    void Settle(int t, bool bit);
    // Settles every run of t that owes moves, for the bit entering t, and gives the bit after t.
    bool SettleMoves(int t, bool bit);
    // Before the runs at and before time change which are of one entry: the next longer run.
    void SettleNextLong(std::int32_t time);
    void Pull(int t);
    int Merge(int left, int right);
    // Splits t into the runs whose times are at most time (or below it, when strictly) and the rest.
    void Split(int t, std::int32_t time, bool strictly, int& low, int& high);
    // Puts place behind every entry up to its time, or just before the last entry of its time.
    void Insert(TimedEntry place, bool beforeLast);
    // Of the places that a sort carries entries into in subtree t, counting from first: the start
    // of each run, and the second place of each longer run too when seconds is set. The last of them.
    int LastCarriedInto(int t, int first, bool seconds) const;

    std::vector<Run> runs_;      // the nodes of the tree, and unused ones
    std::vector<int> unused_;    // the unused nodes' numbers
    int root_ = -1;              // -1 for an empty list
    std::uint32_t random_ = 2463534242u;  // the priorities' generator: the same tree for the same steps
};

}  // namespace zur
