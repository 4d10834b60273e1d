// The runs of equal times, their lazy turns, and the tree that finds them.
#include "core/TimeRuns.h"

#include <algorithm>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "core/Assert.h"

namespace zur {

void TimeRuns::Ring::PushBack(std::uint32_t entry) {
    if (count_ == slots_.size()) {
        std::vector<std::uint32_t> wider(std::max<std::size_t>(2, 2 * count_));
        for (std::size_t j = 0; j < count_; ++j) wider[j] = At(j);
        slots_.swap(wider);
        head_ = 0;
    }
    Slot(count_++) = entry;
}

void TimeRuns::Ring::Erase(std::size_t j) {
    if (j < count_ / 2) {  // the entries before it move up by one, or those behind it back
        for (std::size_t k = j; k > 0; --k) Slot(k) = Slot(k - 1);
        head_ = (head_ + 1) % slots_.size();
    } else {
        for (std::size_t k = j; k + 1 < count_; ++k) Slot(k) = Slot(k + 1);
    }
    --count_;
}

void TimeRuns::Ring::Turn(std::size_t r) {
    if (count_ == 0) return;
    r %= count_;
    const std::size_t room = slots_.size();
    if (count_ == room) {  // no spare slot: the ring turns by its head alone
        head_ = (head_ + r) % room;
    } else if (r <= count_ / 2) {
        for (; r > 0; --r) {
            slots_[(head_ + count_) % room] = slots_[head_];
            head_ = (head_ + 1) % room;
        }
    } else {
        for (r = count_ - r; r > 0; --r) {
            head_ = (head_ + room - 1) % room;
            slots_[head_] = slots_[(head_ + count_) % room];
        }
    }
}

void TimeRuns::Ring::Swap(std::size_t i, std::size_t j) { std::swap(Slot(i), Slot(j)); }

void TimeRuns::Ring::SwappedTurns(std::int64_t c) {
    const std::size_t k = count_;
    if (k < 2 || c <= 0) return;
    if (std::size_t(c) <= k) {
        for (; c > 0; --c) {
            Turn(2);
            Swap(k - 2, k - 1);
        }
        return;
    }
    // Many at once: place j ends with the entry of place next^c(j), where next takes each place
    // to the one its entry comes from in one step; each cycle of next is walked once.
    auto next = [k](std::size_t j) { return j + 2 < k ? j + 2 : j == k - 2 ? 1 : 0; };
    std::vector<std::uint32_t> before(k), after(k);
    for (std::size_t j = 0; j < k; ++j) before[j] = At(j);
    std::vector<bool> seen(k);
    std::vector<std::size_t> cycle;
    for (std::size_t start = 0; start < k; ++start) {
        if (seen[start]) continue;
        cycle.clear();
        for (std::size_t j = start; !seen[j]; j = next(j)) seen[j] = true, cycle.push_back(j);
        const std::size_t shift = std::size_t(c % std::int64_t(cycle.size()));
        for (std::size_t m = 0; m < cycle.size(); ++m) after[cycle[m]] = before[cycle[(m + shift) % cycle.size()]];
    }
    for (std::size_t j = 0; j < k; ++j) Slot(j) = after[j];
}

TimedEntry TimeRuns::Read(int i) {
    ZUR_ASSERT(i >= 0 && i < Count());
    for (int t = root_;;) {
        Push(t);
        Run& run = Node(t);
        const int left = Size(run.Left);
        if (i < left) {
            t = run.Left;
            continue;
        }
        i -= left;
        const std::size_t size = run.Entries.Size();
        if (std::size_t(i) < size) {
            if (run.Moves != 0 && size > 1) {
                Settle(t, BitAt(root_, run.Time, false));
            } else if (run.Turns % std::int64_t(size) != 0) {
                run.Entries.Turn(std::size_t(run.Turns % std::int64_t(size)));
                run.Turns = 0;
            }
            return {run.Time, run.Entries.At(std::size_t(i))};
        }
        i -= int(size);
        t = run.Right;
    }
}

int TimeRuns::RunStart(int i) const {
    ZUR_ASSERT(i >= 0 && i < Count());
    int start = 0;  // of the subtree
    for (int t = root_;;) {
        const Run& run = Node(t);
        const int left = Size(run.Left);
        if (i < left) {
            t = run.Left;
        } else if (i < left + int(run.Entries.Size())) {
            return start + left;
        } else {
            const int before = left + int(run.Entries.Size());
            start += before;
            i -= before;
            t = run.Right;
        }
    }
}

std::int32_t TimeRuns::LastTime() const {
    ZUR_ASSERT(root_ >= 0);
    int t = root_;
    while (Node(t).Right >= 0) t = Node(t).Right;
    return Node(t).Time;
}

void TimeRuns::Clear() {
    runs_.clear();
    unused_.clear();
    root_ = -1;
}

void TimeRuns::Assign(std::span<const TimedEntry> sorted) {
    Clear();
    for (std::size_t k = 0; k < sorted.size();) {
        const int run = NewRun(sorted[k]);
        while (++k < sorted.size() && sorted[k].Time == sorted[k - 1].Time) Node(run).Entries.PushBack(sorted[k].Entry);
        Pull(run);
        root_ = Merge(root_, run);
    }
}

void TimeRuns::AppendTo(std::vector<TimedEntry>& out) const {
    TimeRuns& runs = const_cast<TimeRuns&>(*this);  // paying the debts changes no place
    runs.SettleMoves(root_, false);
    out.reserve(out.size() + std::size_t(Count()));
    // In order, with the turns owed from above carried down the path.
    std::vector<std::pair<int, std::int64_t>> path;
    int t = root_;
    std::int64_t owed = 0;
    while (t >= 0 || !path.empty()) {
        for (; t >= 0; t = Node(t).Left) {
            path.emplace_back(t, owed);
            owed += Node(t).TurnsBelow;
        }
        std::tie(t, owed) = path.back();
        path.pop_back();
        const Run& run = Node(t);
        const std::size_t size = run.Entries.Size();
        const std::size_t turns = std::size_t((run.Turns + owed) % std::int64_t(size));
        for (std::size_t j = 0; j < size; ++j) out.push_back({run.Time, run.Entries.At((j + turns) % size)});
        owed += run.TurnsBelow;
        t = run.Right;
    }
}

void TimeRuns::PushBack(TimedEntry place) {
    ZUR_ASSERT(root_ < 0 || LastTime() <= place.Time);
    Insert(place, false);
}

void TimeRuns::Erase(int i) {
    const TimedEntry place = At(i);  // its run settled
    const std::size_t within = std::size_t(i - RunStart(i));
    const std::size_t size = Node(Find(place.Time)).Entries.Size();
    // The run becomes one of one entry, or goes: the next longer run is settled with the bit it had.
    if (size <= 2) SettleNextLong(place.Time);
    if (size == 1) {
        RemoveRun(root_, place.Time);
        return;
    }
    const bool bit = BitAt(root_, place.Time, false);
    AtRun(root_, place.Time, [&](int t) {
        Settle(t, bit);
        Node(t).Entries.Erase(within);
    });
}

void TimeRuns::SortInOne(TimedEntry newcomer, std::vector<int>* rows) {
    int low, high;
    Split(root_, newcomer.Time, false, low, high);
    if (rows && high >= 0) {
        // The sort carries an entry into the first place of each run above the newcomer, and
        // the last one into the newcomer's place behind the list.
        RunStarts(high, Size(low), false, *rows);
        rows->push_back(Size(low) + Size(high));
    }
    SettleMoves(high, BitAfter(low, false));
    Owe(high, 1, 0);
    root_ = Merge(low, high);
    Insert(newcomer, false);
}

void TimeRuns::SortInTwo(TimedEntry first, TimedEntry second, std::vector<int>* rows) {
    const bool secondSmaller = second.Time < first.Time;
    const TimedEntry smaller = secondSmaller ? second : first, larger = secondSmaller ? first : second;
    const int behind = Count();  // the first newcomer's row
    int low, rest, between, high;
    Split(root_, smaller.Time, false, low, rest);
    Split(rest, larger.Time, false, between, high);
    if (rows) {
        RunStarts(between, Size(low), false, *rows);
        RunStarts(high, Size(low) + Size(between), true, *rows);
    }
    bool lastBetweenHasLarger = false;
    if (between >= 0) {
        int t = between;
        while (Node(t).Right >= 0) t = Node(t).Right;
        lastBetweenHasLarger = Node(t).Time == larger.Time;
    }
    // The bit of this sort as it enters the runs above both newcomers, and the bit that the runs
    // alone give there.
    const bool bit = secondSmaller && !lastBetweenHasLarger;
    const bool standing = SettleMoves(between, BitAfter(low, false));
    Owe(between, 1, 0);
    // The first longer run above both takes this sort's move at once; every run behind it is owed
    // one, which it takes by its own bit.
    if (const int longRun = FirstLong(high); longRun >= 0) {
        const std::int32_t time = Node(longRun).Time;
        const bool own = BitAt(high, time, standing), now = BitAt(high, time, bit);
        int before, run, after;
        Split(high, time, true, before, run);
        Split(run, time, false, run, after);
        Settle(run, own);
        Ring& entries = Node(run).Entries;
        entries.Turn(2);
        if (now) entries.Swap(entries.Size() - 2, entries.Size() - 1);
        Pull(run);
        Owe(after, 0, 1);
        high = Merge(Merge(before, run), after);
    }
    root_ = Merge(Merge(low, between), high);
    Insert(smaller, false);
    Insert(larger, secondSmaller && lastBetweenHasLarger);
    if (rows) {
        // The two places behind the list get the last entries carried, in either order.
        if (At(behind).Entry != first.Entry) rows->push_back(behind);
        if (At(behind + 1).Entry != second.Entry) rows->push_back(behind + 1);
    }
}

bool TimeRuns::BitAt(int t, std::int32_t time, bool bit) const {
    for (;;) {
        const Run& run = Node(t);
        if (time < run.Time) {
            t = run.Left;
            continue;
        }
        bit = BitAfter(run.Left, bit);
        if (time == run.Time) return bit;
        bit = run.Entries.Size() == 1 && !bit;
        t = run.Right;
    }
}

int TimeRuns::FirstLong(int t) const {
    while (t >= 0) {
        const Run& run = Node(t);
        if (run.Left >= 0 && Node(run.Left).HasLong)
            t = run.Left;
        else if (run.Entries.Size() >= 2)
            return t;
        else if (run.Right >= 0 && Node(run.Right).HasLong)
            t = run.Right;
        else
            return -1;
    }
    return -1;
}

int TimeRuns::NewRun(TimedEntry place) {
    int t;
    if (unused_.empty()) {
        t = int(runs_.size());
        runs_.emplace_back();
    } else {
        t = unused_.back();
        unused_.pop_back();
        runs_[std::size_t(t)] = Run{};
    }
    random_ ^= random_ << 13;  // xorshift
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    Run& run = Node(t);
    run.Time = place.Time;
    run.Priority = random_;
    run.Entries.PushBack(place.Entry);
    Pull(t);
    return t;
}

void TimeRuns::Owe(int t, std::int64_t turns, std::int64_t moves) {
    if (t < 0) return;
    Run& run = Node(t);
    ZUR_ASSERT(turns == 0 || (run.Moves == 0 && run.MovesBelow == 0));  // turns never follow moves
    run.Turns += turns;
    run.Moves += moves;
    run.TurnsBelow += turns;
    run.MovesBelow += moves;
    if (moves) run.OwesMoves = true;
}

void TimeRuns::Push(int t) {
    Run& run = Node(t);
    if (run.TurnsBelow == 0 && run.MovesBelow == 0) return;
    Owe(run.Left, run.TurnsBelow, run.MovesBelow);
    Owe(run.Right, run.TurnsBelow, run.MovesBelow);
    run.TurnsBelow = run.MovesBelow = 0;
}

void TimeRuns::Settle(int t, bool bit) {
    Run& run = Node(t);
    const std::int64_t size = std::int64_t(run.Entries.Size());
    run.Entries.Turn(std::size_t(run.Turns % size));
    if (bit)
        run.Entries.SwappedTurns(run.Moves);
    else
        run.Entries.Turn(std::size_t(2 * run.Moves % size));
    run.Turns = run.Moves = 0;
}

bool TimeRuns::SettleMoves(int t, bool bit) {
    if (t < 0) return bit;
    if (!Node(t).OwesMoves) return Node(t).BitAfter[bit];
    Push(t);
    bit = SettleMoves(Node(t).Left, bit);
    Settle(t, bit);
    bit = Node(t).Entries.Size() == 1 && !bit;
    bit = SettleMoves(Node(t).Right, bit);
    Pull(t);
    return bit;
}

void TimeRuns::SettleNextLong(std::int32_t time) {
    std::int32_t at;
    if (!NextLong(time, at)) return;
    const bool bit = BitAt(root_, at, false);
    AtRun(root_, at, [&](int t) { Settle(t, bit); });
}

int TimeRuns::Find(std::int32_t time) const {
    int t = root_;
    while (t >= 0 && Node(t).Time != time) t = time < Node(t).Time ? Node(t).Left : Node(t).Right;
    return t;
}

bool TimeRuns::NextLong(std::int32_t time, std::int32_t& at) const {
    // Down the path of time; each node above time where the path turns left is, with its right
    // subtree, where the answer lies when nothing between them is longer, the deepest first.
    std::vector<int>& turnedLeft = path_;
    turnedLeft.clear();
    for (int t = root_; t >= 0;) {
        if (Node(t).Time <= time) {
            t = Node(t).Right;
        } else {
            turnedLeft.push_back(t);
            t = Node(t).Left;
        }
    }
    for (auto k = turnedLeft.rbegin(); k != turnedLeft.rend(); ++k) {
        const Run& run = Node(*k);
        const int found = run.Entries.Size() >= 2 ? *k : FirstLong(run.Right);
        if (found >= 0) {
            at = Node(found).Time;
            return true;
        }
    }
    return false;
}

void TimeRuns::RemoveRun(int& t, std::int32_t time) {
    Push(t);
    Run& run = Node(t);
    if (time == run.Time) {
        unused_.push_back(t);
        t = Merge(run.Left, run.Right);
        return;
    }
    RemoveRun(time < run.Time ? run.Left : run.Right, time);
    Pull(t);
}

void TimeRuns::Pull(int t) {
    Run& run = Node(t);
    const int left = run.Left, right = run.Right;
    const bool lone = run.Entries.Size() == 1;
    run.Count = Size(left) + int(run.Entries.Size()) + Size(right);
    for (const bool entering : {false, true}) run.BitAfter[entering] = BitAfter(right, lone && !BitAfter(left, entering));
    run.HasLong = !lone || (left >= 0 && Node(left).HasLong) || (right >= 0 && Node(right).HasLong);
    run.OwesMoves = run.Moves != 0 || run.MovesBelow != 0 || (left >= 0 && Node(left).OwesMoves) ||
                    (right >= 0 && Node(right).OwesMoves);
}

int TimeRuns::Merge(int left, int right) {
    if (left < 0) return right;
    if (right < 0) return left;
    if (Node(left).Priority > Node(right).Priority) {
        Push(left);
        const int merged = Merge(Node(left).Right, right);
        Node(left).Right = merged;
        Pull(left);
        return left;
    }
    Push(right);
    const int merged = Merge(left, Node(right).Left);
    Node(right).Left = merged;
    Pull(right);
    return right;
}

void TimeRuns::Split(int t, std::int32_t time, bool strictly, int& low, int& high) {
    if (t < 0) {
        low = high = -1;
        return;
    }
    Push(t);
    if (strictly ? Node(t).Time < time : Node(t).Time <= time) {
        int right;
        Split(Node(t).Right, time, strictly, right, high);
        Node(t).Right = right;
        low = t;
    } else {
        int left;
        Split(Node(t).Left, time, strictly, low, left);
        Node(t).Left = left;
        high = t;
    }
    Pull(t);
}

void TimeRuns::Insert(TimedEntry place, bool beforeLast) {
    const int found = Find(place.Time);
    // A run of one entry appears or grows: the next longer run is settled with the bit it had.
    if (found < 0 || Node(found).Entries.Size() == 1) SettleNextLong(place.Time);
    if (found < 0) {
        int below, above;
        Split(root_, place.Time, true, below, above);
        root_ = Merge(Merge(below, NewRun(place)), above);
        return;
    }
    const bool bit = BitAt(root_, place.Time, false);
    AtRun(root_, place.Time, [&](int t) {
        Settle(t, bit);
        Ring& entries = Node(t).Entries;
        entries.PushBack(place.Entry);
        if (beforeLast) entries.Swap(entries.Size() - 2, entries.Size() - 1);
    });
}

void TimeRuns::RunStarts(int t, int first, bool seconds, std::vector<int>& rows) const {
    std::vector<int> path;
    int row = first;
    while (t >= 0 || !path.empty()) {
        for (; t >= 0; t = Node(t).Left) path.push_back(t);
        t = path.back();
        path.pop_back();
        const int size = int(Node(t).Entries.Size());
        rows.push_back(row);
        if (seconds && size > 1) rows.push_back(row + 1);
        row += size;
        t = Node(t).Right;
    }
}

}  // namespace zur
