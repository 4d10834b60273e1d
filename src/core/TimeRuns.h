// The sorted part of an entry list, kept as its runs of equal times, so that sorting one or two
// newcomers in costs a logarithm of the list's length however many runs they pass.
//
// What a selection sort by exchanges does to a sorted list with newcomers appended behind it:
//  - One newcomer ends behind every entry whose time is at most its own. Every run of equal
//    times above it turns by one: the run's first entry moves to the run's end. (The sort
//    carries the newcomer to the first place above it and the entry from there on to the next
//    run's first place, and so on to the end.) A run of one entry therefore never changes, and
//    with all times different the sort is a plain insertion.
//  - Two newcomers: the smaller one ends behind every entry up to its time and the larger one
//    behind every entry up to its own. Each run between their times turns by one; each run above
//    both turns by two, its first two entries moving to its end in their order or swapped. They
//    swap where a bit is set: the bit is set at first when the smaller newcomer came second (and
//    differs from the other), flips at every run of one entry and clears after every longer run.
//    The sort carries two entries at a time there, and which of them goes first depends on
//    which of the two places behind the list the smaller one holds.
//  - When the last run between the newcomers has the larger newcomer's time and the smaller one
//    came second, the larger newcomer ends before that run's turned-out entry rather than behind it.
//
// Taken literally, a step would touch every run above the newcomers. Instead the runs are the
// nodes of a tree in the order of their times (a treap: a search tree by time that a random
// priority per node keeps balanced), each node knowing how many entries its subtree holds, which
// finds the run of any place. What a sort owes to all runs above a time is noted at the roots of
// the subtrees that hold them and handed down only when a search passes, and a run is turned for
// real only when it is touched or read. Two kinds of debt are noted:
//  - turns by one, which a run takes in any order;
//  - moves, each a turn by two whose two entries swap where the run's own bit is set. Of all runs
//    above the newcomers but the first longer one, that bit depends only on the runs before it:
//    the parity of the runs of one entry since the last longer run. So a move needs no bit of its
//    own; the first longer run takes its move at once, and before a run of one entry appears,
//    goes or grows, the next longer run behind it is settled with the bit it had.
// Turns never follow moves in a debt: before runs are owed turns, their moves are settled.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zur {

// A place of a list: the time of the entry there and the entry's number.
struct TimedEntry {
    std::int32_t Time;
    std::uint32_t Entry;
};

class TimeRuns {
public:
    int Count() const { return Size(root_); }
    // Reading a run pays what it owes first, which changes no place of the list.
    TimedEntry At(int i) const { return const_cast<TimeRuns*>(this)->Read(i); }
    std::int32_t LastTime() const;  // the list must not be empty
    // The first place of the run that holds place i.
    int RunStart(int i) const;

    void Clear();
    // Takes the places of a list in ascending order of time.
    void Assign(std::span<const TimedEntry> sorted);
    // Appends the places in their order to out.
    void AppendTo(std::vector<TimedEntry>& out) const;
    // Appends a place whose time is not below the last one's.
    void PushBack(TimedEntry place);
    void Erase(int i);

    // Sorts in a newcomer appended behind the list, as the selection sort does. When rows is not
    // null, it receives the rows, counted with the newcomer behind the list, that hold another
    // entry afterwards, ascending.
    void SortInOne(TimedEntry newcomer, std::vector<int>* rows);
    // The same for two newcomers appended behind the list in this order.
    void SortInTwo(TimedEntry first, TimedEntry second, std::vector<int>* rows);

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

    private:
        std::uint32_t& Slot(std::size_t j) { return slots_[(head_ + j) % slots_.size()]; }
        std::vector<std::uint32_t> slots_;
        std::size_t head_ = 0, count_ = 0;
    };

    struct Run {
        std::int32_t Time = 0;
        std::uint32_t Priority = 0;
        Ring Entries;
        std::int64_t Turns = 0, Moves = 0;            // owed to Entries: first the turns, then the moves
        std::int64_t TurnsBelow = 0, MovesBelow = 0;  // owed to every run of both subtrees
        int Count = 0;                                // entries in the subtree
        int Left = -1, Right = -1;
        bool BitAfter[2] = {false, true};  // the bit leaving the subtree, for the bit entering it
        bool HasLong = false;              // a run of two or more entries is in the subtree
        bool OwesMoves = false;            // moves may be owed somewhere in the subtree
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
    // The time of the first run of two or more entries above time, if there is one.
    bool NextLong(std::int32_t time, std::int32_t& at) const;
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
    // The start of each run of t, counting from first, and the second place of each longer run too.
    void RunStarts(int t, int first, bool seconds, std::vector<int>& rows) const;
    TimedEntry Read(int i);

    std::vector<Run> runs_;
    std::vector<int> unused_;
    mutable std::vector<int> path_;  // room for a search's path, kept to spare its allocation
    int root_ = -1;
    std::uint32_t random_ = 2463534242u;  // the priorities' generator: the same tree for the same steps
};

}  // namespace zur
