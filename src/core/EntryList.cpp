// Entry list operations with their selection rules and change notifications.
#include "core/EntryList.h"

#include <algorithm>
#include <utility>

namespace zur {

void EntryList::Append(std::string caption, TOsoba* person) {
    entries_.push_back({std::move(caption), person, false, person ? person->Time : 0});
    if (view_) view_->EntryAppended(Count() - 1);
}

void EntryList::DeleteAt(int i) {
    if (entries_[Position(i)].Selected) --selectedCount_;
    if (i == 0) {
        entries_[front_++] = {};
        if (front_ > 64 && front_ * 2 > entries_.size()) {
            entries_.erase(entries_.begin(), entries_.begin() + std::ptrdiff_t(front_));
            front_ = 0;
        }
    } else {
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(Position(i)));
    }
    if (current_ == i)
        current_ = -1;
    else if (current_ > i)
        --current_;
    if (view_) view_->EntryDeleted(i);
}

void EntryList::Exchange(int i, int j) {
    PersonEntry& a = entries_[Position(i)];
    PersonEntry& b = entries_[Position(j)];
    if (i != j) {
        std::swap(a.Caption, b.Caption);
        std::swap(a.Person, b.Person);
        std::swap(a.Time, b.Time);
        if (view_) view_->EntriesExchanged(i, j);
    }
    SetFlag(i, false);
    SetFlag(j, false);
}

void EntryList::Clear() {
    if (Count() == 0) return;
    entries_.clear();
    front_ = 0;
    current_ = -1;
    selectedCount_ = 0;
    if (view_) view_->EntriesCleared();
}

void EntryList::SetSelected(int i, bool flag) {
    Position(i);
    if (selection_ == Selection::Single && flag && current_ != i && current_ >= 0) SetFlag(current_, false);
    SetFlag(i, flag);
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
    for (int i = 0; i < other.Count(); ++i) Append(other.CaptionAt(i), other.PersonAt(i));
    for (int i = 0; i < other.Count(); ++i)
        if (other.entries_[other.Position(i)].Selected) SetFlag(i, true);
}

void EntryList::Rearrange(int first, const std::vector<int>& order) {
    ZUR_ASSERT(first >= 0 && std::size_t(first) + order.size() == std::size_t(Count()));
    int firstMoved = Count(), lastMoved = -1;
    for (int i = first; i < Count(); ++i)
        if (order[std::size_t(i - first)] != i) firstMoved = std::min(firstMoved, i), lastMoved = i;
    int firstSelected = Count(), lastSelected = -1;
    if (selectedCount_ > 0)
        for (int i = 0; i < Count(); ++i)
            if (entries_[Position(i)].Selected) firstSelected = std::min(firstSelected, i), lastSelected = i;
    // The permutation is carried out cycle by cycle, each entry moved once.
    std::vector<bool> placed(lastMoved >= 0 ? std::size_t(lastMoved - firstMoved + 1) : 0);
    for (int start = firstMoved; start <= lastMoved; ++start) {
        if (placed[std::size_t(start - firstMoved)] || order[std::size_t(start - first)] == start) continue;
        PersonEntry held = std::move(entries_[Position(start)]);
        int place = start;
        for (;;) {
            placed[std::size_t(place - firstMoved)] = true;
            const int from = order[std::size_t(place - first)];
            if (from == start) break;
            entries_[Position(place)] = std::move(entries_[Position(from)]);
            place = from;
        }
        entries_[Position(place)] = std::move(held);
    }
    // A selected entry may have moved anywhere within the moved rows.
    if (lastSelected >= 0)
        for (int i = std::min(firstSelected, firstMoved), last = std::max(lastSelected, lastMoved); i <= last; ++i)
            entries_[Position(i)].Selected = false;
    selectedCount_ = 0;
    if (lastSelected >= 0 && selection_ == Selection::Single) current_ = -1;
    if (!view_) return;
    if (lastMoved >= 0) view_->EntriesChanged(firstMoved, lastMoved);
    if (lastSelected >= 0) view_->SelectionsChanged(firstSelected, lastSelected);
}

void EntryList::SetFlag(int i, bool flag) {
    PersonEntry& entry = entries_[Position(i)];
    if (entry.Selected == flag) return;
    entry.Selected = flag;
    selectedCount_ += flag ? 1 : -1;
    if (selection_ == Selection::Single) current_ = flag ? i : -1;
    if (view_) view_->SelectionChanged(i);
}

}  // namespace zur
