// The runs of equal times, their lazy turns, and the tree that finds them.
#include "core/TimeRuns.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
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

std::size_t TimeRuns::Ring::SwappedTurnsSource(std::size_t k, std::int64_t c, std::size_t j) {
    // One swapped turn gives place j the entry of place j + 2, and the last two places those of
    // places 1 and 0. With k even that is one cycle through the even places, then the odd ones:
    // 0, 2, ..., k - 2, 1, 3, ..., k - 1. With k odd the even places and the odd ones form a cycle
    // each. The entry that place j ends with lies c steps on along its cycle.
    const std::uint64_t steps = std::uint64_t(c);
    if (k % 2 == 0) {
        const std::size_t half = k / 2, along = j % 2 == 0 ? j / 2 : half + j / 2;
        const std::size_t to = std::size_t((along + steps % k) % k);
        return to < half ? 2 * to : 2 * (to - half) + 1;
    }
    const std::size_t length = j % 2 == 0 ? (k + 1) / 2 : (k - 1) / 2;
    return 2 * std::size_t((j / 2 + steps % length) % length) + j % 2;
}

std::uint32_t TimeRuns::Ring::AtOwed(std::int64_t turns, std::int64_t moves, bool swapped, std::size_t j) const {
    const std::size_t k = count_;
    const std::size_t moved =
        swapped && k > 1 ? SwappedTurnsSource(k, moves, j) : std::size_t((j + 2 * std::uint64_t(moves) % k) % k);
    return At(std::size_t((moved + std::uint64_t(turns) % k) % k));
}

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
    std::vector<std::uint32_t> before(k);
    for (std::size_t j = 0; j < k; ++j) before[j] = At(j);
    for (std::size_t j = 0; j < k; ++j) Slot(j) = before[SwappedTurnsSource(k, c, j)];
}

TimedEntry TimeRuns::At(int i) const {
    ZUR_ASSERT(i >= 0 && i < Count());
    std::int64_t turns = 0, moves = 0;  // owed by the runs above, not yet handed down
    for (int t = root_;;) {
        const Run& run = Node(t);
        const int left = Size(run.Left);
        if (i < left) {
            turns += run.TurnsBelow, moves += run.MovesBelow;
            t = run.Left;
            continue;
        }
        i -= left;
        const std::size_t size = run.Entries.Size();
        if (std::size_t(i) < size) {
            turns += run.Turns, moves += run.Moves;
            const bool swapped = moves != 0 && size > 1 && BitAt(root_, run.Time, false);
            return {run.Time, run.Entries.AtOwed(turns, moves, swapped, std::size_t(i))};
        }
        i -= int(size);
        turns += run.TurnsBelow, moves += run.MovesBelow;
        t = run.Right;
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
    out.reserve(out.size() + std::size_t(Count()));
    // In order, with what the runs above owe carried down the path, and the bit entering each run.
    struct Owed {
        int run;
        std::int64_t turns, moves;
    };
    std::vector<Owed> path;
    int t = root_;
    std::int64_t turns = 0, moves = 0;
    bool bit = false;
    while (t >= 0 || !path.empty()) {
        for (; t >= 0; t = Node(t).Left) {
            path.push_back({t, turns, moves});
            turns += Node(t).TurnsBelow, moves += Node(t).MovesBelow;
        }
        const Owed at = path.back();
        path.pop_back();
        const Run& run = Node(at.run);
        const std::size_t size = run.Entries.Size();
        const std::int64_t ownTurns = at.turns + run.Turns, ownMoves = at.moves + run.Moves;
        for (std::size_t j = 0; j < size; ++j)
            out.push_back({run.Time, run.Entries.AtOwed(ownTurns, ownMoves, ownMoves != 0 && bit, j)});
        bit = size == 1 && !bit;
        turns = at.turns + run.TurnsBelow, moves = at.moves + run.MovesBelow;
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

ChangedRows TimeRuns::SortInOne(TimedEntry newcomer) {
    int low, high;
    Split(root_, newcomer.Time, false, low, high);
    // The sort carries an entry into the first place of each run above the newcomer, and the
    // last one into the newcomer's place behind the list.
    const ChangedRows changed = high >= 0 ? ChangedRows{Size(low), Size(low) + Size(high)} : ChangedRows{};
    SettleMoves(high, BitAfter(low, false));
    Owe(high, 1, 0);
    root_ = Merge(low, high);
    Insert(newcomer, false);
    return changed;
}

ChangedRows TimeRuns::SortInTwo(TimedEntry first, TimedEntry second) {
    const bool secondSmaller = second.Time < first.Time;
    const TimedEntry smaller = secondSmaller ? second : first, larger = secondSmaller ? first : second;
    const int behind = Count();  // the first newcomer's row
    int low, rest, between, high;
    Split(root_, smaller.Time, false, low, rest);
    Split(rest, larger.Time, false, between, high);
    // The sort carries entries into the first place of each run between the two times and the
    // first two of each run above both, and maybe into the two places behind the list.
    ChangedRows changed;
    if (between >= 0 || high >= 0) {
        changed.First = Size(low);
        changed.Last = high >= 0 ? LastCarriedInto(high, Size(low) + Size(between), true)
                                 : LastCarriedInto(between, Size(low), false);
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
    // The two places behind the list get the last entries carried, in either order.
    for (const int row : {behind, behind + 1})
        if (At(row).Entry != (row == behind ? first : second).Entry) {
            if (!changed.Any()) changed.First = row;
            changed.Last = row;
        }
    return changed;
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
    const std::optional<std::int32_t> at = NextLong(time);
    if (!at) return;
    const bool bit = BitAt(root_, *at, false);
    AtRun(root_, *at, [&](int t) { Settle(t, bit); });
}

int TimeRuns::Find(std::int32_t time) const {
    int t = root_;
    while (t >= 0 && Node(t).Time != time) t = time < Node(t).Time ? Node(t).Left : Node(t).Right;
    return t;
}

std::optional<std::int32_t> TimeRuns::NextLong(std::int32_t time) const {
    const int found = NextLong(root_, time);
    if (found < 0) return std::nullopt;
    return Node(found).Time;
}

int TimeRuns::NextLong(int t, std::int32_t time) const {
    // Where the search turns left, the answer is below on the left, or this run, or the first
    // longer run of the right subtree; FirstLong finds that at once or fails at its root.
    if (t < 0) return -1;
    const Run& run = Node(t);
    if (run.Time <= time) return NextLong(run.Right, time);
    if (const int found = NextLong(run.Left, time); found >= 0) return found;
    return run.Entries.Size() >= 2 ? t : FirstLong(run.Right);
}

std::int32_t TimeRuns::TimeAt(int i) const { return RunAt(i).Time; }

TimeRuns::RunPlaces TimeRuns::RunAt(int i) const {
    ZUR_ASSERT(i >= 0 && i < Count());
    int first = 0;  // of the subtree
    for (int t = root_;;) {
        const Run& run = Node(t);
        const int left = Size(run.Left), size = int(run.Entries.Size());
        if (i < left) {
            t = run.Left;
        } else if (i < left + size) {
            return {run.Time, first + left, first + left + size - 1};
        } else {
            first += left + size;
            i -= left + size;
            t = run.Right;
        }
    }
}

int TimeRuns::CountBelow(std::int64_t time) const {
    int below = 0;
    for (int t = root_; t >= 0;) {
        const Run& run = Node(t);
        if (run.Time < time) {
            below += Size(run.Left) + int(run.Entries.Size());
            t = run.Right;
        } else {
            t = run.Left;
        }
    }
    return below;
}

int TimeRuns::CountUpTo(std::int64_t time) const {
    return time >= std::numeric_limits<std::int32_t>::max() ? Count() : CountBelow(time + 1);
}

std::int64_t TimeRuns::WidestGap(std::int32_t low, std::int32_t high) const { return Gaps(root_, low, high).Widest; }

TimeRuns::Span TimeRuns::Gaps(int t, std::int32_t low, std::int32_t high) const {
    if (t < 0) return {};
    const Run& run = Node(t);
    if (run.MaxTime < low || run.MinTime > high) return {};
    if (low <= run.MinTime && run.MaxTime <= high) return {true, run.MinTime, run.MaxTime, run.WidestGap};
    // Only the runs on the paths of low and high get here.
    auto join = [](const Span& a, const Span& b) -> Span {
        if (!a.Any) return b;
        if (!b.Any) return a;
        return {true, a.First, b.Last, std::max({a.Widest, b.Widest, std::int64_t(b.First) - a.Last})};
    };
    const Span own = low <= run.Time && run.Time <= high ? Span{true, run.Time, run.Time, 0} : Span{};
    return join(join(Gaps(run.Left, low, high), own), Gaps(run.Right, low, high));
}

std::optional<std::int32_t> TimeRuns::FirstGap(std::int32_t low, std::int32_t high, std::int64_t width) const {
    std::optional<std::int32_t> last;
    return FirstGap(root_, low, high, width, last);
}

std::optional<std::int32_t> TimeRuns::FirstGap(int t, std::int32_t low, std::int32_t high, std::int64_t width,
                                               std::optional<std::int32_t>& last) const {
    if (t < 0) return std::nullopt;
    const Run& run = Node(t);
    if (run.MaxTime < low || run.MinTime > high) return std::nullopt;
    if (low <= run.MinTime && run.MaxTime <= high && run.WidestGap < width &&
        !(last && std::int64_t(run.MinTime) - *last >= width)) {
        last = run.MaxTime;  // nothing in this subtree: it is passed in one step
        return std::nullopt;
    }
    if (auto found = FirstGap(run.Left, low, high, width, last)) return found;
    if (low <= run.Time && run.Time <= high) {
        if (last && std::int64_t(run.Time) - *last >= width) return last;
        last = run.Time;
    }
    return FirstGap(run.Right, low, high, width, last);
}

std::optional<std::int32_t> TimeRuns::LastGap(std::int32_t low, std::int32_t high, std::int64_t width) const {
    std::optional<std::int32_t> next;
    return LastGap(root_, low, high, width, next);
}

std::optional<std::int32_t> TimeRuns::LastGap(int t, std::int32_t low, std::int32_t high, std::int64_t width,
                                              std::optional<std::int32_t>& next) const {
    if (t < 0) return std::nullopt;
    const Run& run = Node(t);
    if (run.MaxTime < low || run.MinTime > high) return std::nullopt;
    if (low <= run.MinTime && run.MaxTime <= high && run.WidestGap < width &&
        !(next && std::int64_t(*next) - run.MaxTime >= width)) {
        next = run.MinTime;
        return std::nullopt;
    }
    if (auto found = LastGap(run.Right, low, high, width, next)) return found;
    if (low <= run.Time && run.Time <= high) {
        if (next && std::int64_t(*next) - run.Time >= width) return run.Time;
        next = run.Time;
    }
    return LastGap(run.Left, low, high, width, next);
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
    const bool lone = run.Entries.Size() == 1;
    // The run by itself, then each subtree beside it folded in.
    run.Count = int(run.Entries.Size());
    run.MinTime = run.MaxTime = run.Time;
    run.WidestGap = 0;
    run.HasLong = !lone;
    run.OwesMoves = run.Moves != 0 || run.MovesBelow != 0;
    bool bits[2] = {false, true};  // for each bit entering the subtree, the bit after the run
    if (run.Left >= 0) {
        const Run& left = Node(run.Left);
        run.Count += left.Count;
        run.MinTime = left.MinTime;
        run.WidestGap = std::max(left.WidestGap, std::int64_t(run.Time) - left.MaxTime);
        run.HasLong = run.HasLong || left.HasLong;
        run.OwesMoves = run.OwesMoves || left.OwesMoves;
        bits[0] = left.BitAfter[0], bits[1] = left.BitAfter[1];
    }
    for (bool& bit : bits) bit = lone && !bit;
    if (run.Right >= 0) {
        const Run& right = Node(run.Right);
        run.Count += right.Count;
        run.MaxTime = right.MaxTime;
        run.WidestGap = std::max({run.WidestGap, right.WidestGap, std::int64_t(right.MinTime) - run.Time});
        run.HasLong = run.HasLong || right.HasLong;
        run.OwesMoves = run.OwesMoves || right.OwesMoves;
        for (bool& bit : bits) bit = right.BitAfter[bit];
    }
    run.BitAfter[0] = bits[0], run.BitAfter[1] = bits[1];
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

int TimeRuns::LastCarriedInto(int t, int first, bool seconds) const {
    int last = t;
    while (Node(last).Right >= 0) last = Node(last).Right;
    const int size = int(Node(last).Entries.Size());
    return first + Size(t) - size + (seconds && size > 1 ? 1 : 0);
}

}  // namespace zur
