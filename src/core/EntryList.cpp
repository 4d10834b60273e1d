// Entry list operations with their selection rules and change notifications, and the sort by time.
#include "core/EntryList.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace zur {

namespace {

// Where a selection sort by exchanges puts the entries of any list: order[i] is the place that
// the entry ending at place i starts from. At place i the sort takes the i-th smallest time, and
// of the places from i on that hold it, the first. Those places are kept per time in a heap of
// its own, so each place costs a logarithm of how many share its time, not a walk.
std::vector<int> SelectionSortOrder(const std::vector<std::int32_t>& times) {
    const std::size_t n = times.size();
    // The places in the order of their times, each time's places ascending (a stable radix sort).
    auto key = [&](int place) { return std::uint32_t(times[std::size_t(place)]) ^ 0x80000000u; };
    std::vector<int> byTime(n), spare(n);
    for (std::size_t p = 0; p < n; ++p) byTime[p] = int(p);
    for (int shift = 0; shift < 32; shift += 8) {
        std::array<std::size_t, 257> start{};
        for (int p : byTime) ++start[((key(p) >> shift) & 0xff) + 1];
        if (std::find(start.begin(), start.end(), n) != start.end()) continue;  // one digit for all
        for (std::size_t d = 1; d < start.size(); ++d) start[d] += start[d - 1];
        for (int p : byTime) spare[start[(key(p) >> shift) & 0xff]++] = p;
        byTime.swap(spare);
    }
    // Each time's places as a min-heap: a sorted run is one already.
    std::vector<int> group(n);               // the time (as its rank) that each place now holds
    std::vector<std::size_t> first, size;  // of each time's heap in byTime
    for (std::size_t k = 0; k < n; ++k) {
        if (k == 0 || key(byTime[k]) != key(byTime[k - 1])) first.push_back(k), size.push_back(0);
        ++size.back();
        group[std::size_t(byTime[k])] = int(first.size() - 1);
    }
    const std::vector<std::size_t> count = size;  // how many places each time fills in the end
    auto siftDown = [&](std::size_t g) {
        int* heap = byTime.data() + first[g];
        const std::size_t m = size[g];
        std::size_t node = 0;
        for (;;) {
            std::size_t child = 2 * node + 1;
            if (child >= m) break;
            if (child + 1 < m && heap[child + 1] < heap[child]) ++child;
            if (heap[node] <= heap[child]) break;
            std::swap(heap[node], heap[child]);
            node = child;
        }
    };
    std::vector<int> order(n);
    for (std::size_t p = 0; p < n; ++p) order[p] = int(p);
    std::size_t taking = 0, taken = 0;  // the time that place i takes, and how many places took it so far
    for (std::size_t i = 0; i < n; ++i) {
        while (taken == count[taking]) ++taking, taken = 0;
        ++taken;
        const std::size_t held = std::size_t(group[i]);
        const int j = byTime[first[taking]];  // the first place from i on holding the time
        byTime[first[taking]] = byTime[first[taking] + --size[taking]];
        siftDown(taking);
        if (held == taking) continue;  // place i holds it itself
        // The exchange: place i's entry goes to j, and i was the first place of its own time.
        byTime[first[held]] = j;
        siftDown(held);
        group[std::size_t(j)] = int(held);
        std::swap(order[i], order[std::size_t(j)]);
    }
    return order;
}

std::vector<std::int32_t> TimesOf(const std::vector<TimedEntry>& places) {
    std::vector<std::int32_t> times(places.size());
    for (std::size_t k = 0; k < places.size(); ++k) times[k] = places[k].Time;
    return times;
}

}  // namespace

void EntryList::Append(std::string caption, TOsoba* person) {
    AppendQuietly(std::move(caption), person);
    if (view_) view_->EntryAppended(Count() - 1);
}

void EntryList::AppendAll(std::vector<PersonEntry> entries) {
    if (entries.empty()) return;
    const int first = Count();
    for (PersonEntry& entry : entries) AppendQuietly(std::move(entry.Caption), entry.Person);
    if (view_) view_->EntriesAppended(first, Count() - 1);
}

void EntryList::AppendQuietly(std::string caption, TOsoba* person) {
    const std::int32_t time = person ? person->Time : 0;
    std::uint32_t entry = std::uint32_t(entries_.size());
    if (unused_.empty()) {
        entries_.push_back({std::move(caption), person, false});
    } else {
        entry = unused_.back();
        unused_.pop_back();
        entries_[entry] = {std::move(caption), person, false};
    }
    tail_.push_back({time, entry});
    timeSum_ += time;
}

void EntryList::DeleteAt(int i) {
    const TimedEntry place = PlaceAt(i);
    PersonEntry& entry = entries_[place.Entry];
    if (entry.Selected) --selectedCount_;
    entry = {};
    unused_.push_back(place.Entry);
    timeSum_ -= place.Time;
    if (i < runs_.Count())
        runs_.Erase(i);
    else
        tail_.erase(tail_.begin() + std::ptrdiff_t(i - runs_.Count()));
    if (i < selectedFirst_) --selectedFirst_;
    if (i <= selectedLast_) --selectedLast_;
    if (current_ == i)
        current_ = -1;
    else if (current_ > i)
        --current_;
    if (view_) view_->EntryDeleted(i);
}

void EntryList::Exchange(int i, int j) {
    if (i != j) {
        // The captions and persons change places; the flags stay with the rows until cleared.
        ZUR_ASSERT(i >= 0 && j >= 0 && i < Count() && j < Count());
        Unsort();
        std::swap(tail_[std::size_t(i)], tail_[std::size_t(j)]);
        std::swap(EntryAt(i).Selected, EntryAt(j).Selected);
        if (view_) view_->EntriesExchanged(i, j);
    }
    SetFlag(i, false);
    SetFlag(j, false);
}

void EntryList::Clear() {
    if (Count() == 0) return;
    runs_.Clear();
    tail_.clear();
    entries_.clear();
    unused_.clear();
    current_ = -1;
    selectedCount_ = 0;
    timeSum_ = 0;
    if (view_) view_->EntriesCleared();
}

std::optional<std::int32_t> EntryList::SmallestTime() const {
    if (Count() == 0) return std::nullopt;
    std::int32_t smallest = TimeAt(0);  // the smallest of the sorted beginning
    for (const TimedEntry& place : tail_) smallest = std::min(smallest, place.Time);
    return smallest;
}

std::vector<TimedEntry> EntryList::AllPlaces() const {
    std::vector<TimedEntry> places;
    runs_.AppendTo(places);
    places.insert(places.end(), tail_.begin(), tail_.end());
    return places;
}

int EntryList::FirstOfTime(int i) const {
    const std::int32_t time = TimeAt(i);
    while (i > runs_.Count() && TimeAt(i - 1) == time) --i;
    if (i == runs_.Count() && i > 0 && TimeAt(i - 1) == time) --i;
    return i < runs_.Count() ? runs_.RunStart(i) : i;
}

int EntryList::NextSelected(int from) const {
    if (selectedCount_ == 0) return -1;
    for (int i = std::max(from, selectedFirst_), last = std::min(selectedLast_, Count() - 1); i <= last; ++i)
        if (EntryAt(i).Selected) return i;
    return -1;
}

void EntryList::SetSelected(int i, bool flag) {
    PlaceAt(i);
    if (selection_ == Selection::Single && flag && current_ != i && current_ >= 0) SetFlag(current_, false);
    SetFlag(i, flag);
}

void EntryList::SelectRange(int first, int last) {
    ZUR_ASSERT(first >= 0 && first <= last && last < Count());
    if (selection_ == Selection::Single) {
        ZUR_ASSERT(first == last);
        SetSelected(first, true);
        return;
    }
    bool changed = false;
    for (int i = first; i <= last; ++i) changed |= SetFlag(i, true, false);
    if (changed && view_) view_->SelectionsChanged(first, last);
}

void EntryList::ApplySelection(const std::vector<bool>& flags) {
    ZUR_ASSERT(flags.size() == std::size_t(Count()));
    // Cleared flags first, so that a single-select list's new current entry is not cleared again.
    for (int i = 0; i < Count(); ++i)
        if (!flags[std::size_t(i)]) SetFlag(i, false);
    for (int i = 0; i < Count(); ++i)
        if (flags[std::size_t(i)]) SetFlag(i, true);
    if (userSelectionHook_) userSelectionHook_(flags);
}

void EntryList::ReplaceWith(const EntryList& other) {
    Clear();
    std::vector<PersonEntry> entries;
    for (int i = 0; i < other.Count(); ++i) entries.push_back({other.CaptionAt(i), other.PersonAt(i)});
    AppendAll(std::move(entries));
    for (int i = 0; i < other.Count(); ++i)
        if (other.IsSelected(i)) SetFlag(i, true);
    // The sorted beginning stays known as such.
    const std::size_t sorted = std::size_t(other.runs_.Count());
    runs_.Assign(std::span(tail_).first(sorted));
    tail_.erase(tail_.begin(), tail_.begin() + std::ptrdiff_t(sorted));
}

void EntryList::Rearrange(int first, const std::vector<int>& order) {
    ZUR_ASSERT(first >= 0 && std::size_t(first) + order.size() == std::size_t(Count()));
    const auto [firstSelected, lastSelected] = ClearFlagsQuietly();
    Unsort();
    std::vector<int> moved;
    for (int i = first; i < Count(); ++i)
        if (order[std::size_t(i - first)] != i) moved.push_back(i);
    // The permutation is carried out cycle by cycle, each entry moved once.
    std::vector<bool> placed(moved.empty() ? 0 : std::size_t(moved.back() - moved.front() + 1));
    for (int start : moved) {
        if (placed[std::size_t(start - moved.front())]) continue;
        const TimedEntry held = tail_[std::size_t(start)];
        int place = start;
        for (;;) {
            placed[std::size_t(place - moved.front())] = true;
            const int from = order[std::size_t(place - first)];
            if (from == start) break;
            tail_[std::size_t(place)] = tail_[std::size_t(from)];
            place = from;
        }
        tail_[std::size_t(place)] = held;
    }
    Report(moved.empty() ? ChangedRows{} : ChangedRows{moved.front(), moved.back()}, firstSelected, lastSelected);
}

void EntryList::SortByTime() {
    // The places behind the sorted beginning that are already in order join it.
    std::size_t ordered = 0;
    for (; ordered < tail_.size(); ++ordered) {
        const std::int32_t before = ordered > 0 ? tail_[ordered - 1].Time : runs_.Count() > 0 ? runs_.LastTime() : tail_[0].Time;
        if (tail_[ordered].Time < before) break;
    }
    for (std::size_t k = 0; k < ordered; ++k) runs_.PushBack(tail_[k]);
    tail_.erase(tail_.begin(), tail_.begin() + std::ptrdiff_t(ordered));
    const auto [firstSelected, lastSelected] = ClearFlagsQuietly();
    ChangedRows moved;
    if (tail_.size() == 1) {
        moved = runs_.SortInOne(tail_[0]);
    } else if (tail_.size() == 2) {
        moved = runs_.SortInTwo(tail_[0], tail_[1]);
    } else if (!tail_.empty()) {
        // Many places out of order: the whole list in one, in a logarithm per place.
        const std::vector<TimedEntry> places = AllPlaces();
        const std::vector<int> order = SelectionSortOrder(TimesOf(places));
        std::vector<TimedEntry> sorted(places.size());
        for (std::size_t k = 0; k < places.size(); ++k) {
            sorted[k] = places[std::size_t(order[k])];
            if (order[k] == int(k)) continue;
            if (!moved.Any()) moved.First = int(k);
            moved.Last = int(k);
        }
        runs_.Assign(sorted);
    }
    tail_.clear();
    Report(moved, firstSelected, lastSelected);
}

void EntryList::Unsort() {
    if (runs_.Count() == 0) return;
    tail_ = AllPlaces();
    runs_.Clear();
}

std::pair<int, int> EntryList::ClearFlagsQuietly() {
    if (selectedCount_ == 0) return {0, -1};
    for (int i = selectedFirst_; i <= selectedLast_; ++i) EntryAt(i).Selected = false;
    selectedCount_ = 0;
    current_ = -1;
    return {selectedFirst_, selectedLast_};
}

void EntryList::Report(ChangedRows moved, int firstSelected, int lastSelected) {
    if (!view_) return;
    if (moved.Any()) view_->EntriesChanged(moved.First, moved.Last);
    if (lastSelected >= 0) view_->SelectionsChanged(firstSelected, lastSelected);
}

bool EntryList::SetFlag(int i, bool flag, bool report) {
    PersonEntry& entry = EntryAt(i);
    if (entry.Selected == flag) return false;
    entry.Selected = flag;
    if (flag) {
        selectedFirst_ = selectedCount_ == 0 ? i : std::min(selectedFirst_, i);
        selectedLast_ = selectedCount_ == 0 ? i : std::max(selectedLast_, i);
    }
    selectedCount_ += flag ? 1 : -1;
    if (selection_ == Selection::Single) current_ = flag ? i : -1;
    if (report && view_) view_->SelectionChanged(i);
    return true;
}

void EntryList::SetView(EntryListView* view) {
    view_ = view;
    if (!view_) return;
    if (Count() > 0) view_->EntriesAppended(0, Count() - 1);
    if (selectedCount_ > 0)
        for (int i = selectedFirst_; i <= selectedLast_; ++i)
            if (IsSelected(i)) view_->SelectionChanged(i);
}

}  // namespace zur
