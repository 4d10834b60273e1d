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

TimedEntry TimeRuns::At(int i) const {
    ZUR_ASSERT(i >= 0 && i < Count());
    std::int64_t owed = 0;  // by the runs above this one
    for (int t = root_;;) {
        const Run& run = runs_[std::size_t(t)];
        const int left = Size(run.Left);
        if (i < left) {
            owed += run.OwedBelow;
            t = run.Left;
            continue;
        }
        i -= left;
        const std::size_t size = run.Entries.Size();
        if (std::size_t(i) < size) {
            const std::size_t turns = std::size_t((run.Owed + owed) % std::int64_t(size));
            return {run.Time, run.Entries.At((std::size_t(i) + turns) % size)};
        }
        i -= int(size);
        owed += run.OwedBelow;
        t = run.Right;
    }
}

int TimeRuns::RunStart(int i) const {
    ZUR_ASSERT(i >= 0 && i < Count());
    int start = 0;  // of the subtree
    for (int t = root_;;) {
        const Run& run = runs_[std::size_t(t)];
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
    while (runs_[std::size_t(t)].Right >= 0) t = runs_[std::size_t(t)].Right;
    return runs_[std::size_t(t)].Time;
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
    out.reserve(out.size() + std::size_t(Count()));
    // In order, with the turns owed from above carried down the path.
    std::vector<std::pair<int, std::int64_t>> path;
    int t = root_;
    std::int64_t owed = 0;
    while (t >= 0 || !path.empty()) {
        for (; t >= 0; t = runs_[std::size_t(t)].Left) {
            path.emplace_back(t, owed);
            owed += runs_[std::size_t(t)].OwedBelow;
        }
        std::tie(t, owed) = path.back();
        path.pop_back();
        const Run& run = runs_[std::size_t(t)];
        const std::size_t size = run.Entries.Size();
        const std::size_t turns = std::size_t((run.Owed + owed) % std::int64_t(size));
        for (std::size_t j = 0; j < size; ++j) out.push_back({run.Time, run.Entries.At((j + turns) % size)});
        owed += run.OwedBelow;
        t = run.Right;
    }
}

void TimeRuns::PushBack(TimedEntry place) {
    ZUR_ASSERT(root_ < 0 || LastTime() <= place.Time);
    root_ = AppendTo(root_, place);
}

void TimeRuns::Erase(int i) {
    ZUR_ASSERT(i >= 0 && i < Count());
    EraseAt(root_, i);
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
    Owe(high, 1);
    root_ = Merge(AppendTo(low, newcomer), high);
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
    const bool bit = secondSmaller && (between < 0 || [&] {
                         int t = between;
                         while (Node(t).Right >= 0) t = Node(t).Right;
                         return Node(t).Time < larger.Time;
                     }());
    Owe(between, 1);
    Owe(high, 2);
    ApplySwaps(high, bit, 0);
    low = AppendTo(low, smaller);
    if (larger.Time == smaller.Time) {
        low = AppendTo(low, larger);
    } else {
        int below, same;
        Split(between, larger.Time, true, below, same);
        if (same >= 0) {  // a lone run of the larger newcomer's time
            Settle(same);
            Node(same).Entries.PushBack(larger.Entry);
            Ring& entries = Node(same).Entries;
            if (secondSmaller) entries.Swap(entries.Size() - 2, entries.Size() - 1);
            Pull(same);
        } else {
            same = NewRun(larger);
        }
        between = Merge(below, same);
    }
    root_ = Merge(Merge(low, between), high);
    if (rows) {
        // The two places behind the list get the last entries carried, in either order.
        const TimeRuns& sorted = *this;
        if (sorted.At(behind).Entry != first.Entry) rows->push_back(behind);
        if (sorted.At(behind + 1).Entry != second.Entry) rows->push_back(behind + 1);
    }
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

void TimeRuns::Owe(int t, std::int64_t turns) {
    if (t < 0) return;
    Node(t).Owed += turns;
    Node(t).OwedBelow += turns;
}

void TimeRuns::Push(int t) {
    Run& run = Node(t);
    if (run.OwedBelow == 0) return;
    Owe(run.Left, run.OwedBelow);
    Owe(run.Right, run.OwedBelow);
    run.OwedBelow = 0;
}

void TimeRuns::Settle(int t) {
    Run& run = Node(t);
    run.Entries.Turn(std::size_t(run.Owed % std::int64_t(run.Entries.Size())));
    run.Owed = 0;
}

void TimeRuns::Pull(int t) {
    Run& run = Node(t);
    run.Count = Size(run.Left) + int(run.Entries.Size()) + Size(run.Right);
    const bool lone = run.Entries.Size() == 1;
    for (const bool entering : {false, true}) {
        bool bit = entering, swaps = false;
        if (run.Left >= 0) swaps = Node(run.Left).Swaps[bit], bit = Node(run.Left).BitAfter[bit];
        swaps |= !lone && bit;
        bit = lone && !bit;
        if (run.Right >= 0) swaps |= Node(run.Right).Swaps[bit], bit = Node(run.Right).BitAfter[bit];
        run.Swaps[entering] = swaps;
        run.BitAfter[entering] = bit;
    }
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

void TimeRuns::EraseAt(int& t, int i) {
    Push(t);
    Run& run = Node(t);
    const int left = Size(run.Left);
    if (i < left) {
        EraseAt(run.Left, i);
    } else if (std::size_t(i - left) < run.Entries.Size()) {
        Settle(t);
        run.Entries.Erase(std::size_t(i - left));
        if (run.Entries.Size() == 0) {
            const int gone = t;
            t = Merge(run.Left, run.Right);
            unused_.push_back(gone);
            return;
        }
    } else {
        EraseAt(run.Right, i - left - int(run.Entries.Size()));
    }
    Pull(t);
}

int TimeRuns::AppendTo(int t, TimedEntry place) {
    int below, same;
    Split(t, place.Time, true, below, same);
    if (same >= 0) {
        Settle(same);
        Node(same).Entries.PushBack(place.Entry);
        Pull(same);
    } else {
        same = NewRun(place);
    }
    return Merge(below, same);
}

bool TimeRuns::ApplySwaps(int t, bool bit, std::int64_t owedAbove) {
    if (t < 0) return bit;
    Run& run = Node(t);
    if (!run.Swaps[bit]) return run.BitAfter[bit];
    // The turns still owed stay owed: the two entries are found where those turns will put them.
    bit = ApplySwaps(run.Left, bit, owedAbove + run.OwedBelow);
    const std::size_t size = run.Entries.Size();
    if (size == 1) {
        bit = !bit;
    } else {
        if (bit) {
            const std::size_t turns = std::size_t((run.Owed + owedAbove) % std::int64_t(size));
            run.Entries.Swap((size - 2 + turns) % size, (size - 1 + turns) % size);
        }
        bit = false;
    }
    return ApplySwaps(run.Right, bit, owedAbove + run.OwedBelow);
}

void TimeRuns::RunStarts(int t, int first, bool seconds, std::vector<int>& rows) const {
    std::vector<int> path;
    int row = first;
    while (t >= 0 || !path.empty()) {
        for (; t >= 0; t = runs_[std::size_t(t)].Left) path.push_back(t);
        t = path.back();
        path.pop_back();
        const int size = int(runs_[std::size_t(t)].Entries.Size());
        rows.push_back(row);
        if (seconds && size > 1) rows.push_back(row + 1);
        row += size;
        t = runs_[std::size_t(t)].Right;
    }
}

}  // namespace zur
