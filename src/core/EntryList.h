// The ordered list of persons that a list on screen shows, with its selection, and the view
// interface through which a window follows every change entry by entry.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Assert.h"
#include "core/ZUR_definice.h"

namespace zur {

// One entry: its caption and the person it shows. The entry does not own the person.
struct PersonEntry {
    std::string Caption;
    TOsoba* Person = nullptr;
    bool Selected = false;
    std::int32_t Time = 0;  // the person's, kept beside it for the sorts: a person's time never changes
};

// Told of each change right after the list has made it. Selection changes are reported only
// for entries whose flag really changed.
class EntryListView {
public:
    virtual void EntryAppended(int index) = 0;
    virtual void EntryDeleted(int index) = 0;
    virtual void EntriesExchanged(int i, int j) = 0;  // captions of i and j swapped
    virtual void EntriesCleared() = 0;
    virtual void SelectionChanged(int index) = 0;
    // The captions of the rows first to last changed at once (a sort); the rows stay as many.
    virtual void EntriesChanged(int first, int last) = 0;
    // The flags of the rows first to last may have changed at once.
    virtual void SelectionsChanged(int first, int last) {
        for (int i = first; i <= last; ++i) SelectionChanged(i);
    }

protected:
    ~EntryListView() = default;
};

// A multi-select list carries a selected flag per entry; a single-select list has at most one
// selected entry, its current one. No list sorts itself. Indexes run from 0 to Count() - 1.
class EntryList {
public:
    enum class Selection { Single, Multi };

    explicit EntryList(Selection selection) : selection_(selection) {}
    EntryList(const EntryList&) = delete;
    EntryList& operator=(const EntryList&) = delete;

    int Count() const { return static_cast<int>(entries_.size() - front_); }
    const std::string& CaptionAt(int i) const { return entries_[Position(i)].Caption; }
    TOsoba* PersonAt(int i) const { return entries_[Position(i)].Person; }
    bool IsSelected(int i) const { return entries_[Position(i)].Selected; }
    std::int32_t TimeAt(int i) const { return entries_[Position(i)].Time; }
    Selection SelectionKind() const { return selection_; }

    // The new entry starts unselected; the current entry stays current.
    void Append(std::string caption, TOsoba* person);
    // The entries behind move up and keep their flags; deleting the current entry leaves none.
    void DeleteAt(int i);
    // Swaps caption and person; both entries end unselected, also when i equals j.
    void Exchange(int i, int j);
    void Clear();
    // In a single-select list, selecting an entry makes it the current one.
    void SetSelected(int i, bool flag);
    // The current entry of a single-select list, or -1 when there is none.
    int CurrentIndex() const { return current_; }
    // Takes the flags of every entry as a list on screen now shows them (one per entry; at most
    // one set in a single-select list) and applies, and reports, only those that differ.
    void ApplySelection(const std::vector<bool>& flags);
    // Told of every selection that ApplySelection took from the user, after it has been applied.
    void SetUserSelectionHook(std::function<void(const std::vector<bool>&)> hook) { userSelectionHook_ = std::move(hook); }
    // Puts the entries of other in place of this list's own, flags included, and reports it.
    void ReplaceWith(const EntryList& other);
    // Puts entry order[i - first] at place i for every place from first on (the places from
    // first on are permuted, those before stay), with every entry unselected afterwards, as a sort
    // by exchanges leaves them. Views hear of the range of rows that moved and the range of flags
    // that were set, once each.
    void Rearrange(int first, const std::vector<int>& order);

    // At most one view at a time; nullptr detaches it.
    void SetView(EntryListView* view) { view_ = view; }

private:
    // The place of index i in entries_; an index outside the list stops the program.
    std::size_t Position(int i) const {
        ZUR_ASSERT(i >= 0 && i < Count());
        return front_ + static_cast<std::size_t>(i);
    }
    void SetFlag(int i, bool flag);

    Selection selection_;
    // The entries from front_ on; the run takes entries from the front as often as it appends,
    // so those go by moving front_, and the room before it is given back now and then.
    std::vector<PersonEntry> entries_;
    std::size_t front_ = 0;
    int current_ = -1;  // single-select lists only
    int selectedCount_ = 0;
    EntryListView* view_ = nullptr;
    std::function<void(const std::vector<bool>&)> userSelectionHook_;
};

}  // namespace zur
