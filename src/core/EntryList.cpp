// Entry list operations with their selection rules and change notifications.
#include "core/EntryList.h"

#include <utility>

namespace zur {

void EntryList::Append(std::string caption, TOsoba* person) {
    entries_.push_back({std::move(caption), person, false});
    if (view_) view_->EntryAppended(Count() - 1);
}

void EntryList::DeleteAt(int i) {
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(Position(i)));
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
        if (view_) view_->EntriesExchanged(i, j);
    }
    SetFlag(i, false);
    SetFlag(j, false);
}

void EntryList::Clear() {
    if (entries_.empty()) return;
    entries_.clear();
    current_ = -1;
    if (view_) view_->EntriesCleared();
}

void EntryList::SetSelected(int i, bool flag) {
    Position(i);
    if (selection_ == Selection::Single && flag && current_ != i && current_ >= 0) SetFlag(current_, false);
    SetFlag(i, flag);
}

void EntryList::ApplySelection(const std::vector<bool>& flags) {
    ZUR_ASSERT(flags.size() == entries_.size());
    // Cleared flags first, so that a single-select list's new current entry is not cleared again.
    for (int i = 0; i < Count(); ++i)
        if (!flags[std::size_t(i)]) SetFlag(i, false);
    for (int i = 0; i < Count(); ++i)
        if (flags[std::size_t(i)]) SetFlag(i, true);
    if (userSelectionHook_) userSelectionHook_(flags);
}

void EntryList::ReplaceWith(const EntryList& other) {
    Clear();
    for (const PersonEntry& entry : other.entries_) Append(entry.Caption, entry.Person);
    for (int i = 0; i < other.Count(); ++i)
        if (other.entries_[std::size_t(i)].Selected) SetFlag(i, true);
}

void EntryList::SetFlag(int i, bool flag) {
    PersonEntry& entry = entries_[static_cast<std::size_t>(i)];
    if (entry.Selected == flag) return;
    entry.Selected = flag;
    if (selection_ == Selection::Single) current_ = flag ? i : -1;
    if (view_) view_->SelectionChanged(i);
}

}  // namespace zur
